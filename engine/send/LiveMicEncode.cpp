// Encoder set-up and frame encoding of the encoder side: which codec module a station's encoder
// type opens, the frame length the engine then uses, rate conversion in front of the codec, the
// per-frame encoding and the hand-over to the packet, datagram or streaming path.
#include "LiveMic.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "LayerIIOwner.h"
#include "capabilities.h"
#include "codecs/G722enc.h"
#include "codecs/OpusEncDec.h"
#include "codecs/fdkaacenclib.h"
#include "codecs/jmain.h"

namespace {

// The Layer II encoder calls back without context; one encoder side drives it at a time.
livemic* mp2Owner = nullptr;

// Hands the encoder's send buffer to the current owner; output that arrives while there is no
// owner is dropped.
void MP2Write()
{
    if (mp2Owner != nullptr)
        mp2Owner->MP2Append(mpegSendBuf, mpegSendNRB);
}

bool IsMp2(int type) { return type == ENC_MP2 || type == ENC_MP2_DM; }
// The AAC types with an encoder row; the retired AAC types (2, 5) open nothing and send nothing.
bool IsAac(int type)
{
    return type == ENC_AAC_HE || type == ENC_AAC_HEV2 || (type >= ENC_AAC_LC && type <= ENC_AAC_ELDV2);
}
bool IsOpus(int type) { return type >= ENC_OPUS_LOW_DELAY && type <= ENC_OPUS_AUDIO; }

// Layer II rate index: 44100, 48000, 32000 and the half rates 22050, 24000, 16000.
int Mp2RateIndex(int rate)
{
    // Rates outside the list fall back to 48000 (index 1) or, below 32000, to 24000 (index 4).
    if (rate >= 32000)
        return rate == 44100 ? 0 : (rate == 32000 ? 2 : 1);
    return rate == 22050 ? 3 : (rate == 16000 ? 5 : 4);
}

// First table position 1 to 14 whose bitrate reaches the wanted one.
int Mp2BitrateIndex(int rate, int bitrate)
{
    static const int full[14] = {32000, 48000, 56000, 64000, 80000, 96000, 112000,
                                 128000, 160000, 192000, 224000, 256000, 320000, 384000};
    static const int half[14] = {8000, 16000, 24000, 32000, 40000, 48000, 56000,
                                 64000, 80000, 96000, 112000, 128000, 144000, 160000};
    const int* table = rate >= 32000 ? full : half;
    // The result counts from 1. At 48000 Hz a wanted 100000 passes over 96000 and stops at 112000,
    // position 7. Above the last entry the highest position is used.
    for (int i = 1; i <= 14; ++i)
        if (table[i - 1] >= bitrate)
            return i;
    return 14;
}

// Opus accepts 2.5, 5, 10, 20, 40 and 60 ms frames.
bool OpusFrameValid(int frames, int rate)
{
    // Cross-multiplying avoids a rounded division: 480 frames at 48000 Hz give 4800000 on both
    // sides for 10 ms.
    for (int tenthMs : {25, 50, 100, 200, 400, 600})
        if (int64_t(frames) * 10000 == int64_t(tenthMs) * rate)
            return true;
    return false;
}

}  // namespace

// Collects Layer II output in the buffer that EncodeMp2 points mp2Out at. Outside that call mp2Out
// is null, so output is discarded.
void livemic::MP2Append(const unsigned char* data, int length)
{
    if (enc.mp2Out == nullptr || data == nullptr || length <= 0)
        return;
    // Bytes beyond the capacity are cut off, so the caller's frame is never overrun.
    if (length > enc.mp2Capacity - enc.mp2Offset)
        length = enc.mp2Capacity - enc.mp2Offset;
    memcpy(enc.mp2Out + enc.mp2Offset, data, length);
    enc.mp2Offset += length;
}

void livemic::setOption(LibOption option, int value)
{
    // Storing a value does not touch a running codec: OpenCodec picks up the Opus flags and
    // OpenEncoder the time diversity, at their next run. Options not listed are ignored.
    switch (static_cast<int>(option)) {
    case OPT_OPUS_FLAGS: enc.opusFlags.store(value, std::memory_order_relaxed); break;
    case OPT_LINK_REPORT: enc.linkReport.store(value, std::memory_order_relaxed); break;
    case OPT_TIME_DIVERSITY: enc.timeDiversityMs.store(value, std::memory_order_relaxed); break;
    case OPT_RECORDING: enc.recording.store(value, std::memory_order_relaxed); break;
    default: break;
    }
}

void livemic::SetLinkFigures(const ConnectionQuality* receive, const ConnectionQuality* sendRecord)
{
    linkReceive_ = receive;
    linkSendRecord_ = sendRecord;
}

void livemic::SetStreamSink(int (*sink)(void*, const unsigned char*, int), void* context)
{
    streamSink_ = sink;
    streamSinkContext_ = context;
}

// ---------------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------------

// Values that size buffers or name what a codec cannot do are refused with a reason.
int livemic::CheckStation(const initlive* s, char* reason, int reasonSize) const
{
    int type = s->encoderType;
    // The range test comes before the capability lookup, which takes the type as its key.
    if (type < 0 || type >= ENC_TYPE_COUNT) {
        snprintf(reason, reasonSize, "Unknown encoder type %d", type);
        return -1;
    }
    // These two types have no codec behind them, so their channels and rate are not checked here.
    if (type == ENC_FOLLOW_CALLER || type == ENC_NO_ENCODING)
        return 0;
    const EncoderCapabilities* row = GetEncoderCapabilities(type, s->variantCode);
    if (!EncoderOffersChannels(type, s->channels)) {
        snprintf(reason, reasonSize, "%s does not offer %d channels", row->shortName, s->channels);
        return -1;
    }
    if (!EncoderOffersRate(type, s->networkRate)) {
        snprintf(reason, reasonSize, "%s does not offer %d Hz", row->shortName, s->networkRate);
        return -1;
    }
    if (s->framesPerPacket > kRtpMaxAuHeaders) {
        snprintf(reason, reasonSize, "At most %d frames per packet", kRtpMaxAuHeaders);
        return -1;
    }
    return 0;
}

// Checks the record, resets the send state, opens the codec, then sizes the conversion from the
// frame length the codec fixed. Each refusal sets the record's frameSize to 0 and returns -1; Init
// then calls Exit, which releases whatever had been opened. A statusText buffer must hold 256
// characters.
int livemic::OpenEncoder(initlive* s)
{
    char reason[160];
    failure_[0] = 0;
    if (CheckStation(s, reason, sizeof reason) != 0) {
        snprintf(failure_, sizeof failure_, "%s", reason);
        if (s->statusText != nullptr)
            snprintf(s->statusText, 256, "%s", reason);
        s->frameSize = 0;
        return -1;
    }
    if (s->keyText != nullptr && s->keyText[0] != 0)
        scrambler.setKey(reinterpret_cast<const unsigned char*>(s->keyText), strlen(s->keyText));
    else
        scrambler.setKey(reinterpret_cast<const unsigned char*>(""), 0);
    ResetSendState();
    send->mayah = s->mayahMode == 1;
    MakeNewSSRC();
    if (send->mayah)
        initMayah();
    if (s->protocol == PROTO_VESK)
        initPavix();

    // Only a negative length refuses the set-up. A codec module that fails to open still yields
    // its frame length and reports through enc.codecOpen.
    const int fs = OpenCodec(s);
    if (fs < 0) {
        s->frameSize = 0;
        return -1;
    }
    // The limit covers the samples of all channels together, multiplied in 64 bits. Refusing zero
    // also protects the division by fs further down.
    if (int64_t(fs) * s->channels > kMaxFrameSamples || fs <= 0) {
        if (s->statusText != nullptr)
            snprintf(s->statusText, 256, "A frame of %d samples and %d channels is too large", fs, s->channels);
        s->frameSize = 0;
        return -1;
    }
    frameSize = fs;
    s->frameSize = fs;
    // The conversion set-up and the frames-per-second division need a positive rate. Falling back
    // to the input rate leaves conversion off.
    if (s->networkRate < 1)
        s->networkRate = s->inputRate;
    if (SetUpConversion(s) != 0) {
        if (s->statusText != nullptr)
            snprintf(s->statusText, 256, "No rate conversion from %d Hz to %d Hz", s->inputRate, s->networkRate);
        s->frameSize = 0;
        return -1;
    }
    // Whole frames only: 48000 Hz with 1152 samples gives 41, not 41.67.
    int fps = s->networkRate / fs;
    enc.framesPerSecond = fps;
    const int diversityMs = enc.timeDiversityMs.load(std::memory_order_relaxed);
    // Delay in milliseconds times frames per second, rounded to the nearest slot: 1000 ms at 46
    // frames per second gives 46000, hence 46 slots. From 250500, where rounding would reach 251,
    // the maximum applies. A negative delay counts as 0.
    int64_t product = int64_t(diversityMs > 0 ? diversityMs : 0) * fps;
    send->diversityMs = diversityMs;
    send->diversitySlots = product >= 250500 ? kTimeDiversityMaxSlots : static_cast<int>((product + 500) / 1000);
    send->diversityPosition = 0;
    enc.convFill = 0;
    // Set last: Exit left the type at ENC_NO_ENCODING, for which Convert encodes nothing, so the
    // new type takes effect only once codec and conversion are ready.
    encoderType = s->encoderType;
    // The scrambler's buffer takes its size now, not on the first authenticated packet.
    unsigned char warm[12] = {};
    scrambler.encrypt(reinterpret_cast<const char*>(warm), sizeof warm);
    return 0;
}

// Opens the codec module of the station's encoder type, fresh; the frame length it fixes, or -1
// for a frame length the codec cannot code.
int livemic::OpenCodec(initlive* s)
{
    const int type = s->encoderType;
    const bool sip = IsSipProtocol(s->protocol);
    int fs = 1024;
    // Starts as true so that types without a module, such as L16 and L24, count as open; the
    // branches that open a module overwrite it with the outcome.
    enc.codecOpen = true;
    // Every stream's noise starts from the same seed, as a new encoder side's does.
    enc.dither = kDitherSeed;
    if (IsMp2(type)) {
        int rate = s->networkRate;
        int mode = type == ENC_MP2_DM ? 2 : (s->channels == 2 ? 1 : 0);
        mp2Owner = this;
        // With mp2Out null, MP2Append discards what the priming run below produces, so none of it
        // reaches a packet.
        enc.mp2Out = nullptr;
        // The live stream takes the one Layer II encoder, even from a render in progress.
        LayerIIOwner::TakeForLive();
        // The bitrate position counts from 1 and is passed less one: 128000 at 48000 Hz is
        // position 8 and goes in as 7.
        enc.mp2Open = MPegInit(MP2Write, Mp2RateIndex(rate), Mp2BitrateIndex(rate, s->bitrate) - 1, mode) == 0;
        if (enc.mp2Open) {
            // Primes the encoder (its first output is no frame yet) on silence: the input
            // buffer still holds the last frame that anyone encoded, a stopped stream's too.
            memset(mpegCVinBuffers, 0, sizeof mpegCVinBuffers);
            MPegConvert();
        } else
            LayerIIOwner::Release(LayerIIOwner::kLive);
        enc.codecOpen = enc.mp2Open;
        fs = 1152;
    } else if (IsAac(type)) {
        int selector = 0, granule = 0;
        fs = 1024;
        // The HE types run their core coder at half the rate, so 1024 core samples span 2048 input
        // samples.
        if (type == ENC_AAC_HE) { selector = FDKAAC_SEL_HE; fs = 2048; }
        else if (type == ENC_AAC_HEV2) { selector = FDKAAC_SEL_HEV2; fs = 2048; }
        else if (type == ENC_AAC_LD || type == ENC_AAC_LD_SURR) {
            selector = FDKAAC_SEL_LD;
            // Over SIP the record may choose 480 or 512; anything else becomes 480. The value is
            // read before OpenEncoder overwrites it with the result, and on a restart the record
            // holds the length chosen earlier, so the same one comes out again.
            fs = sip ? ((s->frameSize == 480 || s->frameSize == 512) ? s->frameSize : 480) : 512;
            granule = fs;
        } else if (type == ENC_AAC_ELD || type == ENC_AAC_ELD_SURR) {
            selector = FDKAAC_SEL_ELD;
            fs = sip ? 480 : 512;
            granule = fs;
        } else if (type == ENC_AAC_ELDV2) {
            selector = FDKAAC_SEL_ELD_MPS;
            fs = 512;
            granule = 512;
        }
        // HE-AAC v2 codes a stereo pair parametrically, so two channels are requested whatever the
        // record says.
        int channelsArg = type == ENC_AAC_HEV2 ? 2 : s->channels;
        enc.aacOpen = FdkAACEncLibInit(s->networkRate, selector, channelsArg, s->bitrate, granule, sip ? 1 : 0) == 0;
        enc.codecOpen = enc.aacOpen;
        if (!enc.aacOpen)
            snprintf(failure_, sizeof failure_, "%s", FdkAACEncLibError());
        // On success statusText carries the codec's configuration as hex, two digits a byte. The
        // limit of 127 bytes makes 254 digits, which with the closing zero stays inside the 256
        // characters.
        if (enc.aacOpen && sip && type >= ENC_AAC_ELD && s->statusText != nullptr) {
            unsigned char* asc = nullptr;
            int n = FdkAACEncGetASC(&asc);
            s->statusText[0] = 0;
            for (int i = 0; i < n && i < 127 && asc != nullptr; ++i)
                snprintf(s->statusText + 2 * i, 3, "%02X", asc[i]);
        }
    } else if (type == ENC_G711_A || type == ENC_G711_U) {
        enc.g7xx = G711Init(type == ENC_G711_A ? G711_ALAW : G711_ULAW);
        enc.codecOpen = enc.g7xx != nullptr;
        fs = 960;
    } else if (type == ENC_G722) {
        enc.g7xx = G722Init();
        enc.codecOpen = enc.g7xx != nullptr;
        fs = 960;
    } else if (type == ENC_L16 || type == ENC_L16_SURR) {
        // The frame shrinks as channels are added, so the payload stays near 1024 bytes: two
        // channels give 256 frames, and 256 x 2 x 2 bytes is 1024. L24 below does the same with
        // 384 samples of 3 bytes, 1152 bytes.
        fs = 512 / s->channels;
    } else if (type == ENC_L24 || type == ENC_L24_SURR) {
        fs = 384 / s->channels;
    } else if (type == ENC_ULCC) {
        enc.ulcc[0] = ULCCEncInit(s->channels, 16);
        enc.ulccCount = 1;
        int fpp = s->framesPerPacket;
        // More frames per packet go with shorter frames: 2 x 192 is 384 samples, 3 x 96 is 288 and
        // 4 x 64 is 256. Other counts use 512.
        fs = fpp == 2 ? 192 : (fpp == 3 ? 96 : (fpp == 4 ? 64 : 512));
    } else if (type == ENC_ULCC24) {
        if (s->channels <= 2) {
            enc.ulcc[0] = ULCCEncInit(s->channels, 24);
            enc.ulccCount = 1;
            fs = 512;
        } else {
            // Above two channels each channel gets a mono encoder of its own, which is how
            // EncodeUlccGroups splits this type.
            for (int c = 0; c < s->channels && c < kMaxUlccEncoders; ++c)
                enc.ulcc[enc.ulccCount++] = ULCCEncInit(1, 24);
            fs = 256;
        }
    } else if (type == ENC_ULCC24_SURR) {
        // The same channel groups as EncodeUlccGroups and the receiver: front pair, centre,
        // LFE, then the surround pairs.
        static const int groups6[4] = {2, 1, 1, 2};
        static const int groups8[5] = {2, 1, 1, 2, 2};
        const int* g = s->channels == 6 ? groups6 : (s->channels == 8 ? groups8 : nullptr);
        int n = s->channels == 6 ? 4 : (s->channels == 8 ? 5 : 0);
        for (int i = 0; g != nullptr && i < n; ++i)
            enc.ulcc[enc.ulccCount++] = ULCCEncInit(g[i], 24);
        fs = 256;
    } else if (type == ENC_ULCC_S) {
        enc.ulcc[0] = ULCCSpchEncInitL();
        enc.ulccCount = 1;
        fs = 960;
    } else if (IsOpus(type)) {
        // The record's constant-bitrate wish and the bit for the voice or audio type are added to
        // the option flags, never taken away from them.
        int flags = enc.opusFlags.load(std::memory_order_relaxed);
        if (s->opusCbr != 0)
            flags |= kOpusFlagCbr;
        if (type == ENC_OPUS_VOICE)
            flags |= 1;
        if (type == ENC_OPUS_AUDIO)
            flags |= 2;
        fs = type == ENC_OPUS_AUDIO ? 960 : 480;
        // A packet time in the record overrides the type's default: 20 ms at 48000 Hz gives 960
        // frames.
        if (s->ptime != 0)
            fs = static_cast<int>(int64_t(s->ptime) * s->networkRate / 1000);
        // Tested before OpusInit, so a refusal leaves no Opus encoder to close. 15 ms at 48000 Hz,
        // for instance, is 720 frames and matches none of the accepted lengths.
        if (!OpusFrameValid(fs, s->networkRate)) {
            if (s->statusText != nullptr)
                snprintf(s->statusText, 256, "Opus cannot code %d ms frames", s->ptime);
            return -1;
        }
        enc.opusOpen = OpusInit(s->networkRate, s->bitrate, s->channels, flags) == 0;
        enc.codecOpen = enc.opusOpen;
    } else {
        // Without a codec the record's rate is overwritten, so any other input rate is still
        // converted to 48000 Hz.
        s->networkRate = 48000;
        fs = 1024;
    }
    // One missing encoder marks the whole codec as not open, as a frame needs all its groups. The
    // others stay counted and are released by CloseEncoder.
    for (int i = 0; i < enc.ulccCount; ++i)
        if (enc.ulcc[i] == nullptr)
            enc.codecOpen = false;
    return fs;
}

void livemic::RestartCodec() {
    if (setup == nullptr) return;
    // The one Layer II encoder stays the live stream's throughout: no render claims it between.
    const bool layerTwo = enc.mp2Open;
    if (layerTwo) LayerIIOwner::TakeForLive();
    // Closing also empties the conversion input. The conversion is then rebuilt only if the codec
    // returns the old frame length, since frameSize sizes its buffers.
    CloseEncoder();
    // The same station opens as it did at set-up; should it not, nothing is sent.
    if (OpenCodec(setup) != frameSize || SetUpConversion(setup) != 0) CloseEncoder();
    if (layerTwo) LayerIIOwner::Release(LayerIIOwner::kLive);
}

int livemic::SetUpConversion(initlive* s)
{
    // Turned on again only at the very end, so EncodeFrame never uses a converter or buffers that
    // are half set up.
    enc.convert = false;
    if (s->networkRate == s->inputRate)
        return 0;
    if (!enc.src)
        enc.src.reset(new srcconvinst());
    if (InitSRCUni(enc.src.get(), s->inputRate, s->networkRate) != 0)
        return -1;
    // Input frames behind one output frame, plus a margin of 16: 1024 frames from 44100 Hz to
    // 48000 Hz need 940, so the estimate is 956.
    enc.estimate = static_cast<int>(int64_t(frameSize) * s->inputRate / s->networkRate) + 16;
    int needed = SRCInputNeeded(enc.src.get(), frameSize);
    if (needed < 0)
        return -1;
    // Room for what one output frame reads plus one arriving input frame.
    int capacity = (needed > enc.estimate ? needed : enc.estimate) + frameSize + 64;
    // Capacity counts frames, and the arrays hold it once per channel, interleaved.
    enc.convIn.reset(new int32_t[int64_t(capacity) * s->channels]());
    enc.convInCapacity = capacity;
    // Holds one frame at the network rate; Convert then writes the encoded bytes over it.
    enc.convOut.reset(new int32_t[int64_t(frameSize) * s->channels]());
    enc.convert = true;
    return 0;
}

// Releases only what the flags and handles say is open, then resets them, so a second call in a
// row has nothing left to release. Exit and RestartCodec both rely on this.
void livemic::CloseEncoder()
{
    if (enc.mp2Open) {
        // Cleared before MPegExit, so that output produced while closing cannot land in an old
        // frame.
        enc.mp2Out = nullptr;
        MPegExit();
        // Another encoder side may have become the owner meanwhile; its entry must stay.
        if (mp2Owner == this)
            mp2Owner = nullptr;
        LayerIIOwner::Release(LayerIIOwner::kLive);
    }
    if (enc.aacOpen)
        FdkAACEncLibExit();
    if (enc.opusOpen)
        OpusExit();
    if (enc.g7xx != nullptr)
        G711Exit(enc.g7xx);  // the G.722 context has the same shape
    for (int i = 0; i < enc.ulccCount; ++i)
        ULCCEncExit(enc.ulcc[i]);
    for (ulccencoder*& u : enc.ulcc)
        u = nullptr;
    // OpenCodec adds encoders at ulccCount, so the count has to be back at 0 before the next
    // opening.
    enc.ulccCount = 0;
    enc.g7xx = nullptr;
    enc.mp2Open = enc.aacOpen = enc.opusOpen = false;
    enc.codecOpen = false;
    enc.convert = false;
    enc.convFill = 0;
}

// ---------------------------------------------------------------------------------------------
// Per frame
// ---------------------------------------------------------------------------------------------

// A frame at the input rate; with conversion, every complete output frame is encoded and its
// bytes are gathered at the start of the caller's frame, as far as they fit there.
int livemic::EncodeFrame(int* frame)
{
    if (!enc.convert)
        return Convert(frame);
    const int ch = channels;
    if (enc.convFill + frameSize > enc.convInCapacity)
        enc.convFill = 0;  // cannot happen with the sizes of set-up; start over rather than overrun
    memcpy(enc.convIn.get() + int64_t(enc.convFill) * ch, frame, sizeof(int32_t) * frameSize * ch);
    enc.convFill += frameSize;
    // In bytes: the caller's frame has four per sample, so 1024 stereo frames offer 8192.
    const int capacity = frameSize * ch * 4;
    int consumed = 0, total = 0;
    // One call may encode no frame, one or several. From 48000 to 32000 Hz an output frame of 1024
    // takes about 1536 input frames, so some calls only store; from 44100 to 48000 Hz an
    // occasional call yields two.
    while (enc.convFill - consumed >= SRCInputNeeded(enc.src.get(), frameSize)) {
        const int32_t* in = enc.convIn.get() + int64_t(consumed) * ch;
        int32_t* out = enc.convOut.get();
        int used = ch == 1 ? DoSRCUni(in, out, frameSize, enc.src.get())
                 : ch == 2 ? DoSRCUnis(in, out, frameSize, enc.src.get())
                           : DoSRCUniMChn(in, out, frameSize, enc.src.get(), ch);
        if (used < 0)
            break;
        consumed += used;
        int n = Convert(out);
        // Convert has already sent the frame by now. If its bytes do not fit, only the caller's
        // copy lacks them, not the stream.
        if (n > 0 && n <= capacity - total) {
            memcpy(reinterpret_cast<unsigned char*>(frame) + total, out, n);
            total += n;
        }
    }
    if (consumed > 0) {
        // The unread rest moves to the front for the next call; source and target may overlap,
        // hence memmove.
        memmove(enc.convIn.get(), enc.convIn.get() + int64_t(consumed) * ch,
                sizeof(int32_t) * int64_t(enc.convFill - consumed) * ch);
        enc.convFill -= consumed;
    }
    return total;
}

int livemic::EncodeUlccGroups(int* frame)
{
    // Each entry is the first channel and the width of a group. Order and widths must match the
    // encoders OpenCodec created, because group g uses encoder g.
    static const int groups6[4][2] = {{0, 2}, {2, 1}, {3, 1}, {4, 2}};
    static const int groups8[5][2] = {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}};
    const int ch = channels;
    const int(*groups)[2] = nullptr;
    int count = 0;
    if (encoderType == ENC_ULCC24 && ch > 2) {
        count = ch;
    } else if (ch == 6) {
        groups = groups6;
        count = 4;
    } else if (ch == 8) {
        groups = groups8;
        count = 5;
    }
    int total = 0;
    for (int g = 0; g < count && g < enc.ulccCount; ++g) {
        int first = groups != nullptr ? groups[g][0] : g;
        int width = groups != nullptr ? groups[g][1] : 1;
        // Picks one group out of the interleaved frame. With six channels and the group {4, 2},
        // samples 10 and 11 of the frame become entries 2 and 3 here.
        int32_t* work = enc.channelWork;
        for (int i = 0; i < frameSize; ++i)
            for (int c = 0; c < width; ++c)
                work[i * width + c] = frame[i * ch + first + c];
        int n = ULCC24Encode(work, frameSize * width, enc.ulcc[g]);
        // A single failing group drops the whole frame; joined bytes with a group missing are not
        // sent.
        if (n <= 0 || total + n > static_cast<int>(sizeof enc.joined))
            return 0;
        memcpy(enc.joined + total, work, n);
        total += n;
    }
    // The bytes were gathered apart because the frame still held the samples of the later groups;
    // it is overwritten only now.
    memcpy(frame, enc.joined, total);
    return total;
}

int livemic::EncodeAac(int* frame)
{
    const int count = frameSize * channels;
    // The 16-bit samples are packed into the same memory. Entry i is written at byte 2i after byte
    // 4i was read, so no unread sample is overwritten as long as the loop runs upwards.
    int16_t* pcm = reinterpret_cast<int16_t*>(frame);
    for (int i = 0; i < count; ++i)
        pcm[i] = static_cast<int16_t>(DitherTo16(frame[i], NextDither(&enc.dither)));
    unsigned char* au = enc.joined;
    int n = FdkAACEncLibEnc(pcm, count, au);
    if (n <= 0)
        return 0;
    unsigned char* out = reinterpret_cast<unsigned char*>(frame);
    if (IsSipProtocol(setup->protocol)) {
        if (n > 8191 || n + 4 > count * 4)
            return 0;  // the 13-bit AU size cannot say it
        // The AU header section: a length of 16 bits (0x0010), then 13 bits of size and 3 bits of
        // index, which stay zero. An access unit of 300 bytes gives 0x09 and 0x60, and 0x0960
        // shifted right by three is 300 again.
        out[0] = 0x00;
        out[1] = 0x10;
        out[2] = static_cast<unsigned char>(n >> 5);
        out[3] = static_cast<unsigned char>((n << 3) & 0xFF);
        memcpy(out + 4, au, n);
        return n + 4;
    }
    memcpy(out, au, n);
    return n;
}

int livemic::EncodeMp2(int* frame)
{
    for (int i = 0; i < 1152; ++i)
        for (int c = 0; c < channels && c < 2; ++c)
            mpegCVinBuffers[c][i] = static_cast<short>(DitherTo16(frame[i * channels + c], NextDither(&enc.dither)));
    // The samples have been copied out, so the encoder's output may overwrite the frame. Target,
    // offset and capacity must be set before MPegConvert, whose callback writes through them.
    enc.mp2Out = reinterpret_cast<unsigned char*>(frame);
    enc.mp2Offset = 0;
    enc.mp2Capacity = frameSize * channels * 4;
    mp2Owner = this;
    long long bits = MPegConvert();
    enc.mp2Out = nullptr;
    return bits < 0 ? 0 : enc.mp2Offset;
}

// Dispatches on the type that OpenEncoder stored, encodes over the samples and passes the bytes to
// SendFrame. The return value is the encoded length whatever the sending reports.
int livemic::Convert(int* frame)
{
    if (frame == nullptr || setup == nullptr)
        return 0;
    const int type = encoderType;
    const int count = frameSize * channels;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(frame);
    int n = 0;
    // The sample count handed to the packet path. Codecs that reduce the rate lower it: a frame of
    // 960 becomes 160 for G.711, 320 for G.722 and 192 for the ULCC speech type.
    int samples = frameSize;
    if (IsMp2(type)) {
        n = enc.mp2Open ? EncodeMp2(frame) : 0;
    } else if (IsAac(type)) {
        n = EncodeAac(frame);
    } else if (type == ENC_G711_A || type == ENC_G711_U) {
        n = G711Encode(type == ENC_G711_A ? G711_ALAW : G711_ULAW, frame, frameSize, enc.g7xx);
        samples = frameSize / 6;
    } else if (type == ENC_G722) {
        n = G722Encode(frame, frameSize, enc.g7xx);
        samples = frameSize / 3;
    } else if (type == ENC_L16 || type == ENC_L16_SURR) {
        for (int i = 0; i < count; ++i) {
            // Big-endian output keeps the top 16 bits: 0x12345678 becomes 12 34, and L24 below
            // keeps 12 34 56. Each sample is copied before its bytes are written, and the output
            // runs behind the input, so working in place loses nothing.
            uint32_t x = static_cast<uint32_t>(frame[i]);
            bytes[2 * i] = static_cast<unsigned char>(x >> 24);
            bytes[2 * i + 1] = static_cast<unsigned char>(x >> 16);
        }
        n = count * 2;
    } else if (type == ENC_L24 || type == ENC_L24_SURR) {
        for (int i = 0; i < count; ++i) {
            uint32_t x = static_cast<uint32_t>(frame[i]);
            bytes[3 * i] = static_cast<unsigned char>(x >> 24);
            bytes[3 * i + 1] = static_cast<unsigned char>(x >> 16);
            bytes[3 * i + 2] = static_cast<unsigned char>(x >> 8);
        }
        n = count * 3;
    } else if (type == ENC_ULCC) {
        for (int i = 0; i < count; ++i)
            frame[i] = G7xxRound16(frame[i]);
        n = ULCCEncode(reinterpret_cast<int32_t*>(frame), count, enc.ulcc[0]);
    } else if (type == ENC_ULCC24 && channels <= 2) {
        n = ULCC24Encode(reinterpret_cast<int32_t*>(frame), count, enc.ulcc[0]);
    } else if (type == ENC_ULCC24 || type == ENC_ULCC24_SURR) {
        n = EncodeUlccGroups(frame);
    } else if (type == ENC_ULCC_S) {
        n = ULCCSpchEncodeL(frame, count, enc.ulcc[0]);
        samples = frameSize / 5;
    } else if (IsOpus(type)) {
        n = enc.opusOpen ? OpusEncode(frame, frameSize, channels) : 0;
    }
    if (n <= 0)
        return 0;  // a codec error or a type without codec sends nothing
    SendFrame(bytes, n, samples);
    return n;
}

int livemic::SendFrame(const unsigned char* data, int length, int samples)
{
    const int protocol = setup->protocol;
    // RTP transports pass -1 for the encoder type's own payload type, while SIP passes the
    // negotiated one. A streaming protocol without a sink drops the frame and returns 0.
    switch (protocol) {
    case PROTO_RTP: case PROTO_RTP_MC_RECEIVER: case PROTO_RTP_MC_SOURCE: case PROTO_VESK:
    case PROTO_SC_RTP: case PROTO_AV_RTP: case PROTO_AV_SC_RTP: case PROTO_SRT_SEND:
    case PROTO_SRT_RECEIVE:
        return SendRTPAudioMsg(data, length, samples, -1);
    case PROTO_SIP: case PROTO_AV_SIP: case PROTO_SC_SIP:
        return SendRTPAudioMsg(data, length, samples, enc.sipPayloadType.load(std::memory_order_relaxed));
    case PROTO_UDP:
        return SendUDPAudioMsg(data, length);
    default:
        if (protocol >= 0 && protocol < 32 && streamSink_ != nullptr)
            return streamSink_(streamSinkContext_, data, length);
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// ULCC speech variant
// ---------------------------------------------------------------------------------------------

namespace {

constexpr int kSpeechTaps = 27;
constexpr int kSpeechBlock = 96;
constexpr int kSpeechBlockBytes = 64;

// One filter state for the whole program: a second speech encoder would mix its samples into the
// same history, so one stream at a time may use it.
struct SpeechState {
    bool tapsBuilt = false;
    int taps[kSpeechTaps];
    int32_t history[kSpeechTaps];
    int position;                                  // next write; also the oldest entry
    // The extra block leaves room for the zeros that fill up the last block.
    int16_t out[kMaxFrameSamples / 5 + kSpeechBlock];
    uint8_t block[kSpeechBlockBytes];
};
SpeechState speech;

void BuildSpeechTaps()
{
    const double pi = 3.14159265358979323846;
    const double cutoff = static_cast<double>(0.1f);
    for (int n = -13; n <= 13; ++n) {
        // The formula below divides by n, so the centre tap is a fixed value. The others are
        // symmetrical about it, because both window and sine quotient give the same value for n
        // and -n.
        if (n == 0) {
            speech.taps[13] = 3276;
            continue;
        }
        double window = 0.5 + 0.5 * cos(2 * pi * n / 27.0);
        double v = window * 32767.0 * sin(2 * pi * n * cutoff) / (n * pi);
        speech.taps[n + 13] = static_cast<int>(trunc(v));
    }
    speech.tapsBuilt = true;
}

}  // namespace

const int* ULCCSpchTaps()
{
    if (!speech.tapsBuilt)
        BuildSpeechTaps();
    return speech.taps;
}

ulccencoder* ULCCSpchEncInitL()
{
    if (!speech.tapsBuilt)
        BuildSpeechTaps();
    // Clears the filter memory so that a new stream does not begin with the tail of the last one.
    // The taps never change and are kept.
    memset(speech.history, 0, sizeof speech.history);
    speech.position = 0;
    return ULCCSpchEncInit();
}

int ULCCSpchEncodeL(int* samples, int count, ulccencoder* encoder)
{
    if (encoder == nullptr || samples == nullptr || count < 5)
        return 0;
    if (count > kMaxFrameSamples)
        count = kMaxFrameSamples;
    // One output for five inputs; a remainder below five is ignored. A frame of 960 gives 192
    // outputs, which make two blocks and 128 bytes.
    const int outputs = count / 5;
    for (int k = 0; k < outputs; ++k) {
        for (int j = 0; j < 5; ++j) {
            speech.history[speech.position] = G7xxRound16(samples[5 * k + j]);
            speech.position = (speech.position + 1) % kSpeechTaps;
        }
        int64_t sum = 0;
        // After the five writes position points at the oldest entry, so the sum runs from oldest
        // to newest. With symmetrical taps the direction makes no difference.
        for (int t = 0; t < kSpeechTaps; ++t)
            sum += int64_t(speech.history[(speech.position + t) % kSpeechTaps]) * speech.taps[t];
        // Divides by 32768 with rounding: a sum of 49152 (1.5) gives 131072 >> 16, which is 2. The
        // next line limits the result to 16 bits.
        int64_t y = (sum * 2 + 32768) >> 16;
        speech.out[k] = static_cast<int16_t>(y > 32767 ? 32767 : (y < -32768 ? -32768 : y));
    }
    // Rounds up to whole blocks, as the compressor takes 96 samples at a time: 200 outputs need 3
    // blocks and 88 zeros.
    int blocks = (outputs + kSpeechBlock - 1) / kSpeechBlock;
    for (int i = outputs; i < blocks * kSpeechBlock; ++i)
        speech.out[i] = 0;
    // All input has been filtered into speech.out by now, so the compressed blocks can replace the
    // samples.
    unsigned char* dst = reinterpret_cast<unsigned char*>(samples);
    for (int b = 0; b < blocks; ++b) {
        MonoSpchCompress(speech.out + b * kSpeechBlock, speech.block, encoder);
        memcpy(dst + b * kSpeechBlockBytes, speech.block, kSpeechBlockBytes);
    }
    return blocks * kSpeechBlockBytes;
}
