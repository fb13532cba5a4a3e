// The receiver's payload side: what a new stream carries (payload type, our own descriptor
// byte, ADTS/MPEG/LOAS headers, the SIP call's negotiated media), the decoder of that type,
// loss concealment with a cross-fade back, rate conversion to the output rate, channel
// adaptation and the latency figures that follow the decoded packet size.
// Runs only for the holder of the receiver's decode token.
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "LiveUDP.h"
#include "capabilities.h"
#include "codecs/G711.h"
#include "codecs/G722dec.h"
#include "codecs/OpusEncDec.h"
#include "codecs/ULCCEncDec.h"
#include "codecs/fdkaacdeclib.h"
#include "codecs/jmad.h"

namespace {

// Indexed by the four-bit rate field of an ADTS header. All 16 values have an entry, so
// DetectHeader needs no range check; indexes 13 to 15 fall back to 48000.
const int kAdtsRates[16] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050,
                            16000, 12000, 11025, 8000,  7350,  48000, 48000, 48000};
// kbit/s by bitrate index.
const int kMpeg1Layer2[16] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0};
// Entries 0 and 15 hold no usable bitrate in this and the other two bitrate tables. Both readers
// turn those indexes away before the lookup, so a frame length is not computed from 0 kbit/s.
const int kMpeg1Layer3[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
const int kMpeg2Low[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
const int kOwnRates[8] = {44100, 48000, 88200, 96000, 176400, 192000, 384000, 48000};
// Three entries for a two-bit index: value 3 has to be refused before either of these tables is
// read.
const int kMpeg1Rates[3] = {44100, 48000, 32000};
const int kMpeg2Rates[3] = {22050, 24000, 16000};

// The range test leans on the numeric order of the ENC_AAC constants. A constant added between
// ENC_AAC_LC and ENC_AAC_ELDV2 counts as AAC at once; HE and HEv2 are named separately.
bool IsAacType(int t) { return t == ENC_AAC_HE || t == ENC_AAC_HEV2 || (t >= ENC_AAC_LC && t <= ENC_AAC_ELDV2); }
// Subset of the AAC types that AllMPDecInit opens with LOAS framing; the other AAC types get ADTS
// unless the call supplies raw frames.
bool IsLoasType(int t) { return t >= ENC_AAC_LD && t <= ENC_AAC_ELDV2; }
bool IsMp2Type(int t) { return t == ENC_MP2 || t == ENC_MP2_DM; }
bool IsOpusType(int t) { return t >= ENC_OPUS_LOW_DELAY && t <= ENC_OPUS_AUDIO; }

// Frames of these codecs start with coded audio, which may be 0xFF by chance (u-law silence is
// nothing else): on bare UDP such a byte is no frame header.
bool FramesStartWithAudio(int t)
{
    return t == ENC_G711_A || t == ENC_G711_U || t == ENC_G722 || t == ENC_L16 || t == ENC_L16_SURR ||
           t == ENC_L24 || t == ENC_L24_SURR || t == ENC_ULCC || t == ENC_ULCC24 || t == ENC_ULCC24_SURR ||
           t == ENC_ULCC_S || IsOpusType(t);
}

// Frame length of a Layer II header from its own fields (padding included); 0 when invalid.
int Mp2FrameLength(const unsigned char* h)
{
    if (h[0] != 0xFF)
        return 0;
    // The lowest bit only tells whether a checksum follows, so it is masked out: 0xFC and 0xFD are
    // both MPEG-1 Layer II, 0xF4 and 0xF5 the MPEG-2 half rates.
    const int b1 = h[1] & 0xFE;
    const bool mpeg1 = b1 == 0xFC;
    if (!mpeg1 && b1 != 0xF4)
        return 0;
    const int rateIndex = (h[2] >> 2) & 3;
    const int bitIndex = h[2] >> 4;
    if (rateIndex == 3 || bitIndex == 0 || bitIndex == 15)
        return 0;
    const int rate = mpeg1 ? kMpeg1Rates[rateIndex] : kMpeg2Rates[rateIndex];
    const int kbit = mpeg1 ? kMpeg1Layer2[bitIndex] : kMpeg2Low[bitIndex];
    // A frame is 1152 samples. At 128 kbit/s and 44100 Hz, 128000 * 1152 / 44100 / 8 gives 417
    // bytes after integer division, and 418 when the padding bit is set. The length therefore
    // changes from frame to frame within one stream.
    return kbit * 1000 * 1152 / rate / 8 + ((h[2] & 2) ? 1 : 0);
}

} // namespace

bool liveudp::SipFamily() const
{
    return IsSipProtocol(protocol_);
}

// ---------------------------------------------------------------------------------------------
// The next buffer
// ---------------------------------------------------------------------------------------------

int liveudp::WavLoadUdp(int32_t* out)
{
    if (out == nullptr)
        return 0;
    // The result steers the whole call: -1 is a lost packet, which goes on with a negative length
    // so that AllDoMPDec conceals it; 0 ends the call without output; a positive value is the
    // payload size in work_.
    int r = RecMsg(work_);
    const unsigned char* p = work_;
    int length = r;
    if (r == -1) {
        lost_.add(1);
        misses_.add(1);
        const int pps = packetsPerSecond_.get();
        // About a quarter of a second of packets: at 100 packets per second 25 misses in a row
        // restart detection. Slow streams use 5, so that one or two losses don't reset them.
        const int limit = pps <= 20 ? 5 : pps / 4;
        if (misses_.get() >= limit) {
            // A long run of misses: the stream may have changed; detect it afresh.
            payloadPending_.store(true);
            starting_.store(true);
            misses_.set(0);
            ClearStoreAndHistory();
        }
    } else {
        misses_.set(0);
        if (r == 0)
            return 0;
        // Nothing is decoded until detection has opened a decoder. When it fails, the flag stays
        // set and the next packet is tried in the same way.
        if (r > 0 && payloadPending_.load()) {
            if (DetectPayload(p, r, lastPayloadType_) <= 0)
                return 0;
        }
        // Payload type 21 puts a bitrate byte ahead of the Opus packet. DetectPayload has read it,
        // and the decoder must not see it. The descriptor byte of type 22 is skipped later, in the
        // decoding methods.
        if (r > 0 && lastPayloadType_ == 21) {
            ++p;
            --length;
        }
    }
    int frames = AllDoMPDec(decoded_.get(), length, p);
    if (frames <= 0)
        return 0;
    int produced = ConvertAndAdapt(decoded_.get(), frames, out);
    // The latency figures follow the packet size after rate conversion, so they are updated only
    // when output was produced.
    if (produced > 0)
        CheckLatency(produced);
    return produced;
}

// Detection of a new stream; 1 when a decoder opened, 0 when detection stays pending.
int liveudp::DetectPayload(const unsigned char* p, int length, int pt)
{
    int type = -1;
    int channels = 1;
    int rate = 48000;
    // Zero makes CheckLatency start its average from the next packet instead of easing over from
    // the old stream's packet size.
    averageScnt_.set(0);
    const unsigned char b0 = p[0];
    // The branches run from the most specific source of knowledge to the least: the negotiated
    // call, a header in the payload, our own descriptor, fixed payload types, and at last the
    // local setup.
    if (pt > 95 && SipFamily() && media_ != nullptr) {
        CheckDynamicPayload();
        type = detectedType_.get();
        channels = streamChannels_.get();
        rate = streamRate_.get();
    } else if (pt == 14 || (pt == 97 && !SipFamily()) ||
               (protocol_ == PROTO_UDP && length >= 4 && p[0] == 0xFF &&
                (setup_ == nullptr || !FramesStartWithAudio(setup_->encoderType)))) {
        type = DetectHeader(p, length);
        channels = streamChannels_.get();
        rate = streamRate_.get();
    } else if (pt == 22) {
        type = DetectOwnDescriptor(b0);
        channels = streamChannels_.get();
        rate = streamRate_.get();
    } else if (pt == 21) {
        // One bitrate byte and at least one byte of Opus are needed.
        if (length < 2)
            return 0;
        // The byte counts in steps of 4 kbit/s: 32 means 128 kbit/s.
        streamBitrateKbit_ = b0 * 4;
        // Opus is opened here and not at the common call below, because the decoder has to start
        // one byte further on. The channel count comes from the packet itself, hence the 0 passed
        // in.
        int ch = AllMPDecInit(ENC_OPUS_AUDIO, 0, length - 1, p + 1);
        if (ch <= 0)
            return 0;
        type = ENC_OPUS_AUDIO;
        channels = ch;
        rate = 48000;
    } else if (pt == 11 || pt == 10) {
        type = ENC_L16;
        channels = pt == 11 ? 1 : 2;
        rate = 44100;
        // 44100 Hz at 16 bits is 705.6 kbit/s per channel, held as a whole number; stereo is twice
        // the rounded value.
        streamBitrateKbit_ = pt == 11 ? 705 : 1410;
    } else if (pt == 0 || pt == 8) {
        type = pt == 0 ? ENC_G711_U : ENC_G711_A;
        rate = 8000;
        streamBitrateKbit_ = 64;
    } else if (pt == 9) {
        type = ENC_G722;
        // The rate of the decoded audio, not the 8000 Hz RTP clock under which G.722 is announced.
        rate = 16000;
        streamBitrateKbit_ = 64;
    } else if (protocol_ == PROTO_UDP && setup_ != nullptr) {
        // Bare datagrams name nothing: both ends are set up alike.
        type = setup_->encoderType;
        channels = setup_->channels;
        // G.722 and G.711 have fixed audio rates, so the configured network rate counts only for
        // the other codecs.
        rate = type == ENC_G722 ? 16000 : (type == ENC_G711_A || type == ENC_G711_U) ? 8000 : setup_->networkRate;
    }
    if (type < 0) {
        detectedType_.set(-1);
        SetDecoderInfo();
        return 0;
    }
    // These have to be stored before AllMPDecInit runs: its AAC branch reads detectedType_ back,
    // and may replace type and rate with what the decoder reports.
    detectedType_.set(type);
    streamChannels_.set(channels);
    streamRate_.set(rate);
    if (pt != 21) {
        int ch = AllMPDecInit(type, channels, length, p);
        if (ch <= 0) {
            detectedType_.set(-1);
            SetDecoderInfo();
            return 0;
        }
        streamChannels_.set(ch);
    }
    payloadPending_.store(false);
    // Frames still waiting for conversion belong to the previous stream, perhaps with another rate
    // or channel count.
    resampleFill_ = 0;
    // Read again because opening an AAC decoder may have corrected the rate: HE-AAC's ADTS header,
    // for one, can name half the rate that is played.
    rate = streamRate_.get();
    // False both when no conversion is needed and when the converter failed to open.
    // ConvertAndAdapt tells the two apart by comparing the rates again.
    srcActive_ = rate != outputRate_ && InitSRCDown(src_.get(), rate, outputRate_) == 0;
    // AllMPDecInit has already reported once, but for Opus under type 21 that came before the new
    // type and rate were stored. This report carries the final values.
    ReportFarFormat();
    SetDecoderInfo();
    return srcActive_ || rate == outputRate_ ? 1 : 0;
}

// ADTS, MPEG audio and LOAS headers; returns the type or -1.
int liveudp::DetectHeader(const unsigned char* p, int length)
{
    if (length < 4)
        return -1;
    const int b0 = p[0], b1 = p[1], b2 = p[2], b3 = p[3];
    // The first byte lands in the low half and the second, without its checksum bit, in the high
    // half. The bytes FF F1 become 0xF0FF (ADTS), FF FD becomes 0xFCFF (MPEG-1 Layer II).
    const int h = b0 | (b1 & 0xFE) << 8;
    if (h == 0xF8FF || h == 0xF0FF) {
        // The three-bit channel field straddles two bytes: the last bit of b2 and the top two of
        // b3. With b2 = 0x50 and b3 = 0x80 it is 2, and the rate index is 4, so 44100 Hz. Code 7
        // stands for eight channels; code 0 names no layout and starts as stereo.
        int ch = ((b2 & 1) << 2) + (b3 >> 6);
        if (ch == 7)
            ch = 8;
        if (ch == 0)
            ch = 2;
        streamChannels_.set(ch);
        streamRate_.set(kAdtsRates[(b2 >> 2) & 15]);
        streamBitrateKbit_ = 64;
        return ENC_AAC_LC;   // the decoder's stream information refines it
    }
    if (h == 0xF4FF || h == 0xFAFF || h == 0xFCFF) {
        const bool half = h == 0xF4FF;
        const int rateIndex = (b2 >> 2) & 3;
        if (rateIndex == 3)
            return -1;
        const int rate = half ? kMpeg2Rates[rateIndex] : kMpeg1Rates[rateIndex];
        const int bitIndex = b2 >> 4;
        // Index 0 (free format) and 15 (invalid) give no bitrate from which a frame length could
        // be worked out.
        if (bitIndex == 0 || bitIndex == 15)
            return -1;
        const int kbit = half ? kMpeg2Low[bitIndex] : (h == 0xFAFF ? kMpeg1Layer3[bitIndex] : kMpeg1Layer2[bitIndex]);
        mp2BitrateHz_ = kbit * 1000;
        // Length without the padding byte. DecodeMp2 measures each frame from its own header
        // instead of relying on this.
        mp2FrameBytes_ = mp2BitrateHz_ * 1152 / rate / 8;
        // Mode 3 is a single channel. Mode 2 is two independent channels, kept as two and reported
        // as ENC_MP2_DM; modes 0 and 1 are the stereo forms.
        const int mode = b3 >> 6;
        streamChannels_.set(mode == 3 ? 1 : 2);
        streamRate_.set(rate);
        streamBitrateKbit_ = kbit;
        std::memcpy(mp2Header_, p, 4);
        return mode == 2 ? ENC_MP2_DM : ENC_MP2;
    }
    // The eleven-bit LOAS sync word: 0x56 and then three set bits. The rest of the header isn't
    // parsed here, so the values below are provisional until AllMPDecInit has asked the decoder.
    if (b0 == 0x56 && (b1 & 0xE0) == 0xE0) {
        streamChannels_.set(1);
        streamRate_.set(48000);
        streamBitrateKbit_ = 64;
        return ENC_AAC_LD;
    }
    return -1;
}

// Our own descriptor byte (payload type 22): format, rate and channel code.
int liveudp::DetectOwnDescriptor(unsigned char b0)
{
    // The byte splits into channel code (low three bits), rate index (next three) and codec (top
    // two). 0x89 is codec 2, rate index 1, code 1: 24-bit linear, 48000 Hz, stereo, 2304 kbit/s.
    int ch = (b0 & 7) + 1;
    bool surround = false;
    // True for codes 4 and 6, which mean six and eight channels in a surround layout. Codes 5 and
    // 7 give the same counts by the plain rule above, without the surround type.
    if ((b0 & 5) == 4) {
        ch = (b0 & 7) + 2;
        surround = true;
    }
    int rate = kOwnRates[(b0 >> 3) & 7];
    const int codec = b0 >> 6;
    // Code 2 would be three channels; it marks the speech codec instead. That is mono at 9600 Hz
    // whatever the rate and codec bits say.
    if (ch == 3) {
        streamChannels_.set(1);
        streamRate_.set(9600);
        streamBits_ = 16;
        streamBitrateKbit_ = 51;
        return ENC_ULCC_S;
    }
    int type;
    switch (codec) {
    case 0:
        type = ENC_ULCC;
        streamBits_ = 16;
        // Scales with the rate from a figure at 32000 Hz: stereo at 48000 Hz gives 48000 * 328 /
        // 32000 = 492 kbit/s.
        streamBitrateKbit_ = rate * (ch == 2 ? 328 : 168) / 32000;
        break;
    case 1: {
        type = surround ? ENC_ULCC24_SURR : ENC_ULCC24;
        streamBits_ = 24;
        int list[kMaxEncoderBitrates + 1] = {};
        GetEncoderBitrates(list, type, ch, rate);
        // The list starts zeroed, so an entry left unfilled falls back to the scaled estimate, for
        // instance 540 kbit/s for stereo at 48000 Hz.
        streamBitrateKbit_ = list[0] > 0 ? list[0] / 1000 : rate * (ch == 2 ? 360 : 184) / 32000;
        break;
    }
    case 2:
        type = surround ? ENC_L24_SURR : ENC_L24;
        streamBits_ = 24;
        streamBitrateKbit_ = rate * ch * 24 / 1000;
        break;
    default:
        type = surround ? ENC_L16_SURR : ENC_L16;
        streamBits_ = 16;
        streamBitrateKbit_ = rate * ch * 16 / 1000;
        break;
    }
    streamChannels_.set(ch);
    streamRate_.set(rate);
    return type;
}

// The SIP call's negotiated receive format.
void liveudp::CheckDynamicPayload()
{
    // Set first, so that an early return leaves "unknown" for DetectPayload, which then keeps
    // detection pending.
    detectedType_.set(-1);
    // Loaded once, so every check and read below uses the same media object even if the pointer is
    // exchanged meanwhile.
    SdpMedia* m = media_.load(std::memory_order_acquire);
    if (m == nullptr)
        return;
    // No format to take from the call: the stream is assumed to match the local encoder's setup,
    // with the same fixed rates as on bare UDP.
    if (clearMode_ != 0 || m->payloadType == -2) {
        if (setup_ == nullptr)
            return;
        int type = setup_->encoderType;
        int rate = type == ENC_G722 ? 16000 : (type == ENC_G711_A || type == ENC_G711_U) ? 8000 : setup_->networkRate;
        detectedType_.set(type);
        streamBitrateKbit_ = setup_->bitrate / 1000;
        streamChannels_.set(setup_->channels);
        streamRate_.set(rate);
        // The first stream settles the type; the datagram worker filters by it meanwhile.
        if (m->payloadType == -2 && lastPayloadType_ >= 0)
            __atomic_store_n(&m->payloadType, lastPayloadType_, __ATOMIC_RELAXED);
        return;
    }
    // The field may fill all 32 bytes without a terminator, hence the extra byte. The duration and
    // bitrate texts are copied in the same way.
    char name[33];
    std::memcpy(name, m->name, 32);
    name[32] = 0;
    int type = -1;
    int ch = m->channels > 0 ? m->channels : 1;
    int rate = m->rate > 0 ? m->rate : 48000;
    char duration[33];
    std::memcpy(duration, m->constantDuration, 32);
    duration[32] = 0;
    // The codec is told by samples per frame: 2048 is HE, 1024 is LC, 512 or 480 a low-delay type.
    // ELD is object type 39, written as the escape 11111 and then 000111, so its configuration
    // begins with the byte F8; otherwise LD is taken. Other durations leave the type at -1.
    if (strcasecmp(name, "mpeg4-generic") == 0) {
        // Without a constant duration (many senders leave it out) the frames are AAC-LC's 1024.
        if (strcmp(duration, "2048") == 0)
            type = ENC_AAC_HE;
        else if (strcmp(duration, "1024") == 0 || duration[0] == 0)
            type = ENC_AAC_LC;
        else if (strcmp(duration, "512") == 0 || strcmp(duration, "480") == 0)
            type = strncasecmp(m->config, "F8", 2) == 0 ? (ch > 2 ? ENC_AAC_ELD_SURR : ENC_AAC_ELD)
                                                         : (ch > 2 ? ENC_AAC_LD_SURR : ENC_AAC_LD);
    } else if (strcasecmp(name, "MPA") == 0) {
        type = ENC_MP2;
        char text[33];
        std::memcpy(text, m->bitrate, 32);
        text[32] = 0;
        long bits = strtol(text, nullptr, 10);
        // Missing or unreadable text converts to 0 and so also ends at 64000, which at 48000 Hz
        // makes frames of 192 bytes.
        if (bits < 1 || bits > 384000)
            bits = 64000;
        mp2BitrateHz_ = int(bits);
        mp2FrameBytes_ = int(bits * 1152 / rate / 8);
    } else if (strcasecmp(name, "OPUS") == 0) {
        type = ENC_OPUS_AUDIO;
    } else if (strcasecmp(name, "L16") == 0) {
        // A channel order in the negotiated description is what marks a surround stream, not the
        // number of channels.
        type = m->channelOrder[0] != 0 ? ENC_L16_SURR : ENC_L16;
    } else if (strcasecmp(name, "L24") == 0) {
        type = m->channelOrder[0] != 0 ? ENC_L24_SURR : ENC_L24;
    } else if (strcasecmp(name, "ULCC") == 0) {
        type = ENC_ULCC;
    } else if (strcasecmp(name, "ULCC24") == 0) {
        type = m->channelOrder[0] != 0 ? ENC_ULCC24_SURR : ENC_ULCC24;
    } else if (strcasecmp(name, "ULCCS") == 0) {
        type = ENC_ULCC_S;
        ch = 1;
        rate = 9600;
    } else if (strcasecmp(name, "G722") == 0) {
        type = ENC_G722;
        ch = 1;
        rate = 16000;
    } else if (strcasecmp(name, "PCMA") == 0 || strcasecmp(name, "PCMU") == 0) {
        type = strcasecmp(name, "PCMA") == 0 ? ENC_G711_A : ENC_G711_U;
        ch = 1;
        rate = 8000;
    }
    detectedType_.set(type);
    streamChannels_.set(ch);
    streamRate_.set(rate);
}

// ---------------------------------------------------------------------------------------------
// Decoders
// ---------------------------------------------------------------------------------------------

int liveudp::AllMPDecInit(int type, int channels, int length, const unsigned char* p)
{
    // Closes whatever was open, so at most one stream's decoder exists. It also leaves openType_
    // at -1, which stays if opening fails, and AllDoMPDec then decodes nothing.
    AllMPDecExit();
    concealedLast_ = false;
    aacBitrate_ = 64000;
    aacFrames_ = 0;
    int result = channels;
    if (IsMp2Type(type)) {
        if (p == nullptr || length < 4)
            return 0;
        // RTP may put a four-byte MPEG audio header before the frame. It begins with 0 here,
        // whereas a frame begins with 0xFF.
        const unsigned char* h = p[0] == 0 && length >= 8 ? p + 4 : p;
        mp2bitratehz = mp2BitrateHz_;
        mp2framenrbyte = mp2FrameBytes_;
        // Layer I and III headers are refused here: such a stream stays silent.
        if (MPDecInit(h) != 0)
            return 0;
    } else if (IsAacType(type)) {
        StoreField(&setup_->streamState, LoadField(&setup_->streamState) & ~1);
        const bool raw = SipFamily() && media_ != nullptr;
        char config[33] = {};
        if (raw) std::memcpy(config, media_.load(std::memory_order_acquire)->config, 32);
        // Under a SIP call the frames have no header, so the decoder needs the negotiated
        // configuration. Otherwise the framing in the stream describes it, LOAS for the low-delay
        // types and ADTS for the rest.
        const int mode = raw ? FDKAAC_DEC_RAW : IsLoasType(type) ? FDKAAC_DEC_LOAS : FDKAAC_DEC_ADTS;
        if (FdkAACDecLibInit(mode, raw ? config : nullptr) != 0)
            return 0;
        if (!raw && p != nullptr && length > 0) {
            // The stream's own description: rate after SBR, channels, object type.
            int frames = FdkAACDecLibDec(decoded_.get(), p, length, 0);
            int ch = 0, rate = 0, aot = 0, flags = 0, bitrate = 0;
            FdkAACDecGetInfo(&ch, &rate, &aot, &flags, &bitrate);
            if (frames <= 0 || ch <= 0 || rate <= 0) {
                FdkAACDecLibExit();
                return 0;
            }
            // MPEG-4 object types: 5 is spectral band replication, 29 adds parametric stereo, 23
            // is LD and 39 is ELD. Parametric stereo may also show only as a flag.
            int t = aot == 5 ? ENC_AAC_HE : aot == 29 || (flags & AAC_FLAG_PS) ? ENC_AAC_HEV2
                  : aot == 23 ? (ch > 2 ? ENC_AAC_LD_SURR : ENC_AAC_LD)
                  : aot == 39 ? ((flags & AAC_FLAG_MPS) ? ENC_AAC_ELDV2 : ch > 2 ? ENC_AAC_ELD_SURR : ENC_AAC_ELD)
                  : ENC_AAC_LC;
            detectedType_.set(t);
            streamRate_.set(rate);
            streamBitrateKbit_ = (bitrate + 500) / 1000;
            result = ch;
            // Start the stream afresh, so its first payload is not heard twice.
            FdkAACDecLibExit();
            if (FdkAACDecLibInit(mode, nullptr) != 0)
                return 0;
        }
        // Takes over the refined type, so openType_ matches the decoder's report. In raw mode this
        // is simply the type the caller stored beforehand.
        type = detectedType_.get();
    } else if (type == ENC_G711_A || type == ENC_G711_U) {
        result = 1;
    } else if (type == ENC_G722) {
        G722DecInit();
        result = 1;
    } else if (type == ENC_ULCC) {
        ulcc_[0] = ULCCDecInit(channels, 16);
        if (ulcc_[0] == nullptr)
            return 0;
    } else if (type == ENC_ULCC24 && channels < 3) {
        ulcc_[0] = ULCCDecInit(channels, 24);
        if (ulcc_[0] == nullptr)
            return 0;
    } else if (type == ENC_ULCC24) {
        if (channels > 16)
            return 0;
        for (int c = 0; c < channels; ++c)
            if ((ulccPerChannel_[c] = ULCCDecInit(1, 24)) == nullptr)
                return 0;
    } else if (type == ENC_ULCC24_SURR) {
        if (channels != 6 && channels != 8)
            return 0;
        // Channels per decoder: 2+1+1+2 makes six, and the fifth entry brings it to eight. The
        // group tables in DecodeUlcc must keep the same widths in the same order.
        const int widths[5] = {2, 1, 1, 2, 2};
        for (int g = 0; g < (channels == 6 ? 4 : 5); ++g)
            if ((ulcc_[g] = ULCCDecInit(widths[g], 24)) == nullptr)
                return 0;
    } else if (type == ENC_ULCC_S) {
        ulcc_[0] = ULCCSpchDecInit();
        if (ulcc_[0] == nullptr)
            return 0;
        result = 1;
    } else if (IsOpusType(type)) {
        int ch = OpusDecInit(p, length);
        if (ch <= 0)
            return 0;
        result = ch;
    } else if (type == ENC_L16 || type == ENC_L16_SURR || type == ENC_L24 || type == ENC_L24_SURR) {
        if (channels < 1 || channels > 8)
            return 0;
    } else {
        return 0;
    }
    // Set before the range check, because AllMPDecExit uses it to know which library decoder to
    // close.
    openType_ = type;
    if (result < 1 || result > 8) {
        AllMPDecExit();
        return 0;
    }
    streamChannels_.set(result);
    ReportFarFormat();
    return result;
}

void liveudp::AllMPDecExit()
{
    // Bit 0 of streamState is set once a stream is decoding. Closing the decoder takes it back.
    if (setup_ != nullptr)
        StoreField(&setup_->streamState, LoadField(&setup_->streamState) & ~1);
    if (IsMp2Type(openType_))
        MPDecExit();
    else if (IsAacType(openType_))
        FdkAACDecLibExit();
    else if (IsOpusType(openType_))
        OpusDecExit();
    // Both arrays are cleared whatever openType_ says: when one of several channel decoders failed
    // to open, the type was not yet recorded but the earlier ones exist.
    for (ulccdecoder*& d : ulcc_) {
        ULCCDecExit(d);
        d = nullptr;
    }
    for (ulccdecoder*& d : ulccPerChannel_) {
        ULCCDecExit(d);
        d = nullptr;
    }
    openType_ = -1;
}

// The far end's format, for the RTP protocols outside the SIP family.
void liveudp::ReportFarFormat()
{
    if (setup_ == nullptr || SipFamily() || (!ReceiverTakesRtp(protocol_) && protocol_ != PROTO_UDP))
        return;
    StoreField(&setup_->farChannels, streamChannels_.get());
    StoreField(&setup_->farEncoderType, detectedType_.get());
    StoreField(&setup_->farRate, streamRate_.get());
    // In bits per second, the same unit MeasureAACBitrate writes to this field.
    StoreField(&setup_->farBitrate, streamBitrateKbit_ * 1000);
}

void liveudp::SetDecoderInfo()
{
    if (setup_ != nullptr && !SipFamily())
        StoreField(&setup_->farChannels, streamChannels_.get());
}

int liveudp::AllDoMPDec(int32_t* out, int length, const unsigned char* p)
{
    // Checked before openType_, so a loss is still bridged with the last kept output when no
    // decoder is open.
    if (length < 0)
        return Conceal(out);
    if (length == 0 || p == nullptr || openType_ < 0)
        return 0;
    const int type = openType_;
    const int ch = streamChannels_.get();
    int frames = 0;
    if (IsMp2Type(type)) {
        frames = DecodeMp2(out, length, p);
    } else if (IsAacType(type)) {
        frames = DecodeAac(out, length, p);
    } else if (type == ENC_G711_A || type == ENC_G711_U) {
        frames = DoG711Dec(out, length, p, type == ENC_G711_A ? G711_ALAW : G711_ULAW);
    } else if (type == ENC_G722) {
        frames = DoG722Dec(out, length, p);
    } else if (type == ENC_L16 || type == ENC_L16_SURR) {
        // 16-bit linear also arrives bare, as payload types 10 and 11 or under a negotiated type.
        // Only type 22 carries the descriptor byte.
        if (lastPayloadType_ == 22) {
            ++p;
            --length;
        }
        frames = DecodePcm(out, length, p, 2);
    } else if (type == ENC_L24 || type == ENC_L24_SURR) {
        if (!SipFamily()) {
            ++p;
            --length;
        }
        frames = DecodePcm(out, length, p, 3);
    } else if (type == ENC_ULCC || type == ENC_ULCC24 || type == ENC_ULCC24_SURR || type == ENC_ULCC_S) {
        frames = DecodeUlcc(out, length, p);
    } else if (IsOpusType(type)) {
        frames = OpusDecode(out, length, ch, p);
    }
    if (frames <= 0)
        return 0;
    // One decoded packet is enough proof for these codecs. AAC is left out here because DecodeAac
    // applies a longer test of its own.
    if (!IsAacType(type) && setup_ != nullptr)
        StoreField(&setup_->streamState, LoadField(&setup_->streamState) | 1);
    // The fade must come before KeepForConcealment, which overwrites the buffer the fade reads.
    // What is kept is then the faded audio that was really handed out.
    if (concealedLast_)
        CrossFade(out, frames);
    KeepForConcealment(out, frames);
    return frames;
}

// Layer II: every frame of the payload at its own length (the padding byte included).
int liveudp::DecodeMp2(int32_t* out, int length, const unsigned char* p)
{
    // Skips the same four-byte RTP header that AllMPDecInit allows for.
    if (p[0] == 0 && length > 4) {
        p += 4;
        length -= 4;
    }
    const int ch = streamChannels_.get() == 1 ? 1 : 2;
    unsigned char firstHeader[4];
    if (length < 4)
        return 0;
    std::memcpy(firstHeader, p, 4);
    int frames = 0;
    int at = 0;
    short* pcm = pcm16_.get();
    while (at + 4 <= length && (frames + 1152) * ch <= kDecodeSamples) {
        int n = Mp2FrameLength(p + at);
        // An invalid header or a frame running past the payload ends the loop; the frames decoded
        // so far are still returned.
        if (n <= 4 || n > kMPDecMaxFrame || at + n > length)
            break;
        std::memcpy(mpdecinbuf, p + at, static_cast<size_t>(n));
        // The decoder's input is the frame followed by the next frame's header. The last frame has
        // none after it, so the payload's first header stands in.
        const unsigned char* next = at + n + 4 <= length ? p + at + n : firstHeader;
        std::memcpy(mpdecinbuf + n, next, 4);
        mp2bitratehz = mp2BitrateHz_;
        mp2framenrbyte = n;
        if (DoMPDec(pcm) >= 0) {
            // Moves 16 bits to the top of the 32-bit sample. The shift is done unsigned because
            // the value may be negative: -1 becomes 0xFFFF0000, which is -65536.
            for (int i = 0; i < 1152 * ch; ++i)
                out[frames * ch + i] = int32_t(uint32_t(uint16_t(pcm[i])) << 16);
            frames += 1152;
        }
        at += n;
    }
    return frames;
}

// AAC: RFC 3640 access units under SIP, ADTS or LOAS otherwise.
int liveudp::DecodeAac(int32_t* out, int length, const unsigned char* p)
{
    int frames = 0;
    if (SipFamily() && media_ != nullptr && length >= 2) {
        // RFC 3640 begins with the length of the unit headers in bits, 16 per unit here. The bytes
        // 00 20 mean 32 bits, so two units and six header bytes in all. Only the low byte is read,
        // which allows up to 15 units.
        const int count = p[1] >> 4;
        const int headerBytes = 2 + 2 * count;
        int total = 0;
        if (headerBytes <= length)
            for (int i = 0; i < count; ++i)
                total += (p[2 + 2 * i] << 5) + (p[3 + 2 * i] >> 3);
        if (count == 0 && length == 2)
            return 0;
        // The sizes, 13 bits each (0B 98 is 371), must add up exactly to the rest of the payload.
        // If not, the payload is taken as one frame without headers.
        if (headerBytes <= length && total == length - headerBytes && count > 0) {
            int at = headerBytes;
            for (int i = 0; i < count; ++i) {
                int size = (p[2 + 2 * i] << 5) + (p[3 + 2 * i] >> 3);
                // The channel count is read afresh for each unit, since DecodeAacFrame may change
                // it when the decoder reports another layout.
                int room = kDecodeSamples - frames * streamChannels_.get();
                frames += DecodeAacFrame(out + frames * streamChannels_.get(), room, p + at, size);
                at += size;
            }
        } else {
            frames = DecodeAacFrame(out, kDecodeSamples, p, length);
        }
    } else {
        frames = DecodeAacFrame(out, kDecodeSamples, p, length);
        ++aacFrames_;
        // AAC counts as running only after more than about one second of packets.
        if (aacFrames_ > packetsPerSecond_.get() && setup_ != nullptr)
            StoreField(&setup_->streamState, LoadField(&setup_->streamState) | 1);
    }
    return frames;
}

// One decoder call; follows the rate, channels and profile the decoder reports.
int liveudp::DecodeAacFrame(int32_t* out, int room, const unsigned char* p, int length)
{
    // Decoded into a scratch buffer first: the size is known only afterwards, and the copy below
    // is then cut to the room left in the output.
    int32_t* scratch = converted_.get();
    int frames = FdkAACDecLibDec(scratch, p, length, 0);
    if (frames <= 0)
        return 0;
    int ch = 0, rate = 0, aot = 0, flags = 0, bitrate = 0;
    FdkAACDecGetInfo(&ch, &rate, &aot, &flags, &bitrate);
    if (ch < 1 || ch > 8)
        return 0;
    MeasureAACBitrate(bitrate);
    int type = detectedType_.get();
    if ((flags & AAC_FLAG_PS) != 0 && type == ENC_AAC_HE)
        type = ENC_AAC_HEV2;
    else if (aot == 23)
        type = ch > 2 ? ENC_AAC_LD_SURR : ENC_AAC_LD;
    else if (aot == 39)
        type = (flags & AAC_FLAG_MPS) ? ENC_AAC_ELDV2 : ch > 2 ? ENC_AAC_ELD_SURR : ENC_AAC_ELD;
    if (type != detectedType_.get() || ch != streamChannels_.get() || rate != streamRate_.get()) {
        // The decoder's own description decides how its output is converted.
        detectedType_.set(type);
        // Waiting frames are interleaved by the old channel count and can't be joined to new ones.
        // The pending cross-fade is dropped for the same reason.
        if (ch != streamChannels_.get()) {
            streamChannels_.set(ch);
            resampleFill_ = 0;
            concealedLast_ = false;
        }
        if (rate != streamRate_.get() && rate >= 4000 && rate <= 384000) {
            streamRate_.set(rate);
            resampleFill_ = 0;
            srcActive_ = rate != outputRate_ && InitSRCDown(src_.get(), rate, outputRate_) == 0;
        }
        ReportFarFormat();
    }
    const int samples = frames * ch;
    // Whole frames are dropped at the end, so channels stay aligned.
    if (samples > room)
        frames = room / ch;
    std::memcpy(out, scratch, sizeof(int32_t) * size_t(frames) * size_t(ch));
    return frames;
}

int liveudp::DecodePcm(int32_t* out, int length, const unsigned char* p, int bytes)
{
    const int ch = streamChannels_.get();
    if (length <= 0 || ch < 1)
        return 0;
    // Bytes of an incomplete last frame are ignored. 24-bit stereo takes 6 bytes per frame, so
    // 1440 bytes are 240 frames.
    int frames = length / (bytes * ch);
    if (frames * ch > kDecodeSamples)
        frames = kDecodeSamples / ch;
    const int n = frames * ch;
    for (int i = 0; i < n; ++i) {
        // Samples arrive in network byte order and are aligned to the top: 12 34 56 becomes
        // 0x12345600, and 16-bit audio leaves the low half zero.
        const unsigned char* s = p + i * bytes;
        uint32_t v = (uint32_t(s[0]) << 24) | (uint32_t(s[1]) << 16);
        if (bytes == 3)
            v |= uint32_t(s[2]) << 8;
        out[i] = int32_t(v);
    }
    return frames;
}

int liveudp::DecodeUlcc(int32_t* out, int length, const unsigned char* p)
{
    if (!SipFamily()) {
        ++p;
        --length;
    }
    if (length <= 0)
        return 0;
    const int type = openType_;
    const int ch = streamChannels_.get();
    if (type == ENC_ULCC || type == ENC_ULCC_S) {
        // Asked before decoding, because the decoder writes straight into a buffer of
        // kDecodeSamples.
        if (ULCCDecodedSamples(length, ulcc_[0]) > kDecodeSamples)
            return 0;
        int16_t* s = pcm16_.get();
        // ULCCDecode's count is per channel and is multiplied up for the copy, then divided again
        // for the return. The speech codec is mono, so its count serves as both.
        int n = type == ENC_ULCC ? ULCCDecode(p, s, length, ulcc_[0]) * ch : ULCCSpchDecode(p, s, length, ulcc_[0]);
        for (int i = 0; i < n; ++i)
            out[i] = int32_t(uint32_t(uint16_t(s[i])) << 16);
        return type == ENC_ULCC ? n / ch : n;
    }
    if (type == ENC_ULCC24 && ch < 3) {
        if (ULCCDecodedSamples(length, ulcc_[0]) > kDecodeSamples)
            return 0;
        int frames = ULCC24Decode(p, out, length, ulcc_[0]);
        for (int i = 0; i < frames * ch; ++i)
            out[i] = int32_t(uint32_t(out[i]) << 4);
        return frames;
    }
    // Several runs of blocks, each carrying one group of channels, decoded and interleaved.
    // Every group codes the same frames, so the payload splits by the groups' block sizes.
    static const int kGroups6[4][2] = {{0, 2}, {2, 1}, {3, 1}, {4, 2}};
    // Each pair is the first channel and the width of a group. Entry g belongs to the decoder
    // AllMPDecInit opened as ulcc_[g].
    static const int kGroups8[5][2] = {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}};
    int groups = 0;
    const int(*table)[2] = nullptr;
    ulccdecoder** decs = ulcc_;
    int perChannel[16][2];
    if (type == ENC_ULCC24) {
        for (int c = 0; c < ch; ++c) {
            perChannel[c][0] = c;
            perChannel[c][1] = 1;
        }
        table = perChannel;
        groups = ch;
        decs = ulccPerChannel_;
    } else {
        table = ch == 6 ? kGroups6 : kGroups8;
        groups = ch == 6 ? 4 : 5;
    }
    int blockSet = 0;
    for (int g = 0; g < groups; ++g) {
        if (decs[g] == nullptr)
            return 0;
        // A set is one block from each group. With blocks of, say, 40, 20, 20 and 40 bytes a set
        // is 120; a payload of 1200 then holds 10 sets, with the first group in bytes 0 to 399 and
        // the second in the next 200.
        blockSet += decs[g]->bytesPerBlock;
    }
    if (blockSet <= 0 || length < blockSet)
        return 0;
    const int blocks = length / blockSet;
    int32_t* block = converted_.get();
    int at = 0;
    int frames = 0;
    for (int g = 0; g < groups; ++g) {
        const int first = table[g][0], width = table[g][1];
        const int bytes = blocks * decs[g]->bytesPerBlock;
        if (ULCCDecodedSamples(bytes, decs[g]) > kDecodeSamples)
            return 0;
        int f = ULCC24Decode(p + at, block, bytes, decs[g]);
        if (f * ch > kDecodeSamples)
            return 0;
        // Groups of different length could not be interleaved into whole frames, so the packet
        // yields nothing.
        if (g > 0 && f != frames)
            return 0;
        frames = f;
        for (int i = 0; i < f; ++i)
            for (int c = 0; c < width; ++c)
                out[i * ch + first + c] = int32_t(uint32_t(block[i * width + c]) << 4);
        at += bytes;
    }
    return frames;
}

// ---------------------------------------------------------------------------------------------
// Concealment
// ---------------------------------------------------------------------------------------------

// A lost packet: the last output played backwards, so it joins without a step.
int liveudp::Conceal(int32_t* out)
{
    SetError(RX_CONCEALED);
    concealedCount_.add(1);
    concealedLast_ = true;
    // The layout of the kept audio counts here, not that of the stream, which may have changed
    // since.
    const int ch = concealChannels_;
    const int n = concealFrames_;
    const int32_t* last = conceal_.get();
    // Frames a b c come out as c b a, starting where the sound stopped, and a second loss turns
    // them round again. With more than two channels the last output is repeated forwards.
    if (ch == 1 || ch == 2) {
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < ch; ++c)
                out[i * ch + c] = last[(n - 1 - i) * ch + c];
    } else {
        std::memcpy(out, last, sizeof(int32_t) * size_t(n) * size_t(ch));
    }
    // The new last output, kept for the next loss or the cross-fade.
    std::memcpy(conceal_.get(), out, sizeof(int32_t) * size_t(n) * size_t(ch));
    // The output is in the kept layout, and ConvertAndAdapt reads the channel count from
    // streamChannels_.
    if (ch != streamChannels_.get())
        streamChannels_.set(ch);
    return n;
}

// The first packet after a loss fades in over the concealment read backwards; 64-bit products.
void liveudp::CrossFade(int32_t* out, int frames)
{
    // Cleared even when the layouts differ and no fade is possible, so that a later packet isn't
    // faded over stale audio.
    concealedLast_ = false;
    const int ch = streamChannels_.get();
    if ((ch != 1 && ch != 2) || ch != concealChannels_)
        return;
    const int n = frames;
    const int m = concealFrames_;
    const int32_t* prev = conceal_.get();
    for (int i = 0; i < n; ++i) {
        // Starts at the frame played last, so the join has no step. If the new packet is longer
        // than the concealment, the index turns negative and the rest blends with silence.
        const int j = m - 1 - i;   // the concealment read backwards
        for (int c = 0; c < ch; ++c) {
            int64_t before = j >= 0 ? prev[j * ch + c] : 0;
            // The new audio's weight grows from 0 to (n-1)/n: with 480 frames, frame 120 is one
            // quarter new and three quarters concealment.
            int64_t v = (int64_t(out[i * ch + c]) * i + before * (n - i)) / n;
            out[i * ch + c] = int32_t(v);
        }
    }
}

void liveudp::KeepForConcealment(const int32_t* out, int frames)
{
    const int ch = streamChannels_.get();
    if (ch < 1 || frames * ch > kDecodeSamples)
        return;
    std::memcpy(conceal_.get(), out, sizeof(int32_t) * size_t(frames) * size_t(ch));
    concealFrames_ = frames;
    concealChannels_ = ch;
}

// ---------------------------------------------------------------------------------------------
// Rate conversion and channels
// ---------------------------------------------------------------------------------------------

int liveudp::ConvertAndAdapt(const int32_t* in, int frames, int32_t* out)
{
    const int ch = streamChannels_.get();
    const int widest = ch > outputChannels_ ? ch : outputChannels_;
    // The wider of the two layouts sets the limit, so the frames fit the buffer size both before
    // and after the channels are adapted.
    const int maxFrames = kWavBufSamples / widest;
    convertHeldFrames_ = 0;
    if (!srcActive_) {
        // Rates that differ without a converter mean it could not be opened. Nothing is played
        // rather than audio at the wrong pitch.
        if (streamRate_.get() != outputRate_)
            return 0;
        return AdaptChannels(in, frames, out, maxFrames);
    }
    // Waiting frames first, then this packet's, bounded by the input buffer.
    if ((resampleFill_ + frames) * ch > kResampleSamples)
        resampleFill_ = 0;
    if (frames * ch > kResampleSamples)
        frames = kResampleSamples / ch;
    int32_t* waiting = resampleIn_.get();
    // Frames left over from earlier packets, noted before this packet's are added.
    convertHeldFrames_ = resampleFill_;
    std::memcpy(waiting + size_t(resampleFill_) * ch, in, sizeof(int32_t) * size_t(frames) * ch);
    resampleFill_ += frames;
    // Only as much input as the output can hold.
    int take = resampleFill_;
    // Shrinks by a quarter until the output must fit, for example 1000, 750, 562. Input not taken
    // stays in the waiting buffer for the next call.
    while (take > 0 && SRCOutputMax(src_.get(), take) > maxFrames)
        take = take * 3 / 4;
    int produced = 0;
    int used;
    int32_t* conv = converted_.get();
    if (ch == 1)
        used = DoSRCDownr(waiting, conv, take, &produced, src_.get());
    else if (ch == 2)
        used = DoSRCDownrs(waiting, conv, take, &produced, src_.get());
    else
        used = DoSRCDownrMchn(waiting, conv, take, &produced, src_.get(), ch);
    if (used < 0)
        return 0;
    if (used > 0) {
        // The unused tail moves to the front, where the next packet is appended. Source and
        // destination may overlap, hence memmove.
        std::memmove(waiting, waiting + size_t(used) * ch, sizeof(int32_t) * size_t(resampleFill_ - used) * ch);
        resampleFill_ -= used;
    }
    return AdaptChannels(conv, produced, out, maxFrames);
}

int liveudp::AdaptChannels(const int32_t* in, int frames, int32_t* out, int maxFrames)
{
    const int s = streamChannels_.get();
    const int o = outputChannels_;
    if (frames > maxFrames)
        frames = maxFrames;
    if (frames <= 0)
        return 0;
    if (s == o) {
        std::memcpy(out, in, sizeof(int32_t) * size_t(frames) * o);
    } else if (s == 2 && o == 1) {
        // Each side is halved before adding, so two full-scale samples cannot overflow 32 bits.
        for (int i = 0; i < frames; ++i)
            out[i] = (in[2 * i] >> 1) + (in[2 * i + 1] >> 1);
    } else if (s == 1 && o == 2) {
        // Runs from the end, so that widening would also work in place: a write at 2i never lands
        // on an input sample still to be read.
        for (int i = frames - 1; i >= 0; --i)
            out[2 * i] = out[2 * i + 1] = in[i];
    } else if (s < o) {
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < o; ++c)
                out[i * o + c] = c < s ? in[i * s + c] : 0;
    } else {
        // Surplus channels are dropped, not mixed in: six to two keeps the first two.
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < o; ++c)
                out[i * o + c] = in[i * s + c];
    }
    return frames;
}

// ---------------------------------------------------------------------------------------------
// Latency figures
// ---------------------------------------------------------------------------------------------

void liveudp::CheckLatency(int frames)
{
    if (frames <= 0)
        return;
    const int64_t fs = outputRate_;
    int avg = averageScnt_.get();
    // A running average with a weight of one eighth: from 480, a packet of 960 frames moves it to
    // 540. The first packet after detection sets it directly.
    avg = avg == 0 ? frames : avg + ((frames - avg) >> 3);
    if (avg < 1)
        avg = 1;
    averageScnt_.set(avg);
    int64_t monitorMs = setup_ != nullptr ? setup_->monitorDelayed : 20;
    // The monitor delay expressed in packets, held between 3 and 16. 20 ms at 48000 Hz is 8
    // packets of 120 frames; with 480 frames it would be 2 and is raised to 3.
    int64_t wom = monitorMs * fs / (int64_t(avg) * 1000);
    wom = wom < 3 ? 3 : wom > 16 ? 16 : wom;
    if (setup_ != nullptr && setup_->encoderType == ENC_ULCC && setup_->framesPerPacket >= 3)
        wom = 4;
    womlatency_.set(int32_t(wom));
    // Also sets the miss limit in WavLoadUdp and the pace of the AAC tests: 48000 / 480 is 100
    // packets per second.
    packetsPerSecond_.set(int32_t(fs / avg));
    // The dynamic part is held in 1/256 ms.
    int64_t ms = minLatency_.get() + dynLatency_.get() / 256;
    int64_t buf = ms * fs / (int64_t(avg) * 1000);
    if (buf > kMaxStoredLatency)
        buf = kMaxStoredLatency;
    if (buf < 0)
        buf = 0;
    buflatency_.set(int32_t(buf));
    // Both packet counts turned back into milliseconds: 4 stored and 3 for monitoring, of 480
    // frames each at 48000 Hz, are 70 ms.
    iLatency_.set(int32_t((buf + wom) * avg * 1000 / fs));
}

void liveudp::MeasureAACBitrate(int b)
{
    int p = packetsPerSecond_.get();
    int divisor = p / 4, bias = p / 8;
    // Below four packets per second there is nothing to average over, and the new value is taken
    // as it is.
    if (divisor == 0) {
        divisor = 1;
        bias = 0;
    }
    // Smooths over about a quarter of a second. At 100 packets per second the divisor is 25, so a
    // jump from 64000 to 96000 first gives 65280.
    aacBitrate_ += (b - aacBitrate_ + bias) / divisor;
    int step = aacBitrate_ <= 32000 ? 4000 : aacBitrate_ <= 96000 ? 8000 : 16000;
    // Rounds to the nearest step so the shown figure stays steady: 65280 with a step of 8000 is
    // still reported as 64000. The unrounded average is kept for the next call.
    int rounded = (aacBitrate_ + step / 2) / step * step;
    if (setup_ != nullptr)
        StoreField(&setup_->farBitrate, rounded);
}
