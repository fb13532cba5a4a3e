// The agent's SDP: the whole description of an offer or answer, and one m=audio block per
// encoder type with the rtpmap/fmtp conventions of N/ACIP.
#include <cstdio>
#include <cstring>
#include <string>

#include "nacip.h"

namespace {

constexpr size_t kSdpSize = kNacipSdpSize;
constexpr size_t kOriginUserSize = 128;  // a longer user name gives the origin "-"

// Whole lines only: a text that does not fit after what `out` holds is not appended at all.
bool Append(char* out, const char* text)
{
    const size_t used = strnlen(out, kSdpSize);
    const size_t length = strlen(text);
    if (used >= kSdpSize || length >= kSdpSize - used)
        return false;
    memcpy(out + used, text, length + 1);
    return true;
}

// What snprintf wrote into a buffer of `size` bytes was whole.
bool Whole(int written, size_t size)
{
    return written >= 0 && static_cast<size_t>(written) < size;
}

struct AacConfigRow {
    int rate;
    const char* lcMono;
    const char* lcStereo;
    const char* heMono;
    const char* heStereo;
    const char* heV2;
};

const AacConfigRow kAacConfigs[] = {
    {48000, "1188", "1190", "2B098800", "2B118800", "EB098800"},
    {44100, "1208", "1210", "2B8A0800", "2B920800", "EB8A0800"},
    {32000, "1288", "1290", "2C0A8800", "2C128800", "EC0A8800"},
};

const AacConfigRow* AacRow(int rate)
{
    for (const AacConfigRow& row : kAacConfigs)
        if (row.rate == rate)
            return &row;
    return nullptr;
}

// AudioSpecificConfig of AAC-LD: object type 23, rate index, channels, frame-length flag and
// the extension bit, as hexadecimal cut to six digits.
void AacLdConfig(char* out, size_t size, int rate, int channels, int frameSize)
{
    unsigned index = rate == 96000 ? 0 : rate == 44100 ? 4 : rate == 32000 ? 5 : 3;
    uint32_t v = (23u << 27) | (index << 23) | ((static_cast<uint32_t>(channels) & 15u) << 19) |
                 (frameSize == 480 ? 1u << 18 : 0u) | (1u << 16);
    char hex[16];
    snprintf(hex, sizeof hex, "%X", v);
    hex[6] = 0;
    snprintf(out, size, "%s", hex);
}

const char kSurround6[] = "SVIP.(L,R,C,LFE,Ls,Rs)";
const char kSurround8[] = "SVIP.(L,R,C,LFE,Lss,Rss,Lrs,Rrs)";

const char* SurroundOrder(int channels)
{
    return channels == 6 ? kSurround6 : channels == 8 ? kSurround8 : nullptr;
}

}  // namespace

void NACIP::GetAudioSDP(char* out, int rate, int encoder, int bitrate, int channels, const char* direction, int port)
{
    char block[512];
    block[0] = 0;
    int written = 0;  // what the block's text needs; more than the block holds refuses it
    int frameSize = setup->frameSize;
    int ptime = setup->networkRate != 0 ? frameSize * 1000 / setup->networkRate : 20;
    // The receiver expects exactly the AAC configuration that this end offers.
    auto offeredConfig = [this](const char* config) {
        if (receiveFormat.payloadType == -2)
            snprintf(receiveFormat.config, sizeof receiveFormat.config, "%s", config);
    };
    // A dynamic codec never takes a static number (one left by a codec that has it): its own
    // default then. A codec with a static number keeps a dynamic one the far end gave it.
    auto dynamicPt = [this](int fallback) {
        if (payloadTypeInUse < 96) payloadTypeInUse = fallback;
        return payloadTypeInUse;
    };
    auto staticPt = [this](int own) {
        if (payloadTypeInUse < 96) payloadTypeInUse = own;
        return payloadTypeInUse;
    };
    // Linear audio keeps the static number an offer gave the format it stands for (RFC 3551:
    // 10 is L16 at 44100 Hz in two channels, 11 in one), else a dynamic one.
    auto linearPt = [this, rate, channels](bool l16) {
        const bool named = l16 && rate == 44100 &&
                           ((payloadTypeInUse == 10 && channels == 2) ||
                            (payloadTypeInUse == 11 && channels == 1));
        if (payloadTypeInUse < 96 && !named) payloadTypeInUse = 97;
        return payloadTypeInUse;
    };
    if (optClearmode != 0) {
        // Clear mode carries the own codec under the type the far end chose, whatever its number.
        if (payloadTypeInUse < 0) payloadTypeInUse = 96;
        int pt = payloadTypeInUse;
        snprintf(block, sizeof block, "m=audio %d RTP/AVP %d\r\na=rtpmap:%d clearmode/8000\r\n", port, pt, pt);
        Put(out, block);
        return;
    }
    const AacConfigRow* aac = AacRow(rate);
    const char* lc = aac == nullptr ? "" : channels == 1 ? aac->lcMono : aac->lcStereo;
    const char* he = aac == nullptr ? "" : channels == 1 ? aac->heMono : aac->heStereo;
    const char* heV2 = aac == nullptr ? "" : aac->heV2;
    const char* mpaMode = channels == 2 ? "stereo" : "single_channel";
    const char* order = SurroundOrder(channels);
    int p;
    switch (encoder) {
    case ENC_MP2:
    case ENC_MP2_DM:
        p = staticPt(14);
        written = snprintf(
            block, sizeof block,
            "m=audio %d RTP/AVP %d\r\na=rtpmap:%d MPA/90000\r\na=fmtp:%d layer=2; samplerate=%d; bitrate=%d; "
            "mode=%s\r\n",
            port, p, p, p, rate, bitrate, encoder == ENC_MP2_DM ? "dual_channel" : mpaMode);
        break;
    case ENC_AAC_LC:
    case 2:
        p = dynamicPt(97);
        written = snprintf(block, sizeof block,
                           "m=audio %d RTP/AVP %d\r\nb=TIAS:%d\r\na=rtpmap:%d mpeg4-generic/%d/%d\r\na=fmtp:%d streamtype=5; "
                           "profile-level-id=41; config=%s; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; "
                           "constantDuration=1024; bitrate=%d\r\n",
                           port, p, bitrate, p, rate, channels, p, lc, bitrate);
        offeredConfig(lc);
        break;
    case ENC_AAC_HE:
    case ENC_AAC_HEV2:
        p = dynamicPt(97);
        written = snprintf(block, sizeof block,
                           "m=audio %d RTP/AVP %d\r\nb=TIAS:%d\r\na=rtpmap:%d mpeg4-generic/%d/%d\r\na=fmtp:%d streamtype=5; "
                           "profile-level-id=44; config=%s; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; "
                           "constantDuration=2048; bitrate=%d\r\n",
                           port, p, bitrate, p, rate, channels, p, encoder == ENC_AAC_HE ? he : heV2, bitrate);
        offeredConfig(encoder == ENC_AAC_HE ? he : heV2);
        break;
    case ENC_AAC_LD:
    case ENC_AAC_LD_SURR:
    case 1: {
        p = dynamicPt(97);
        char config[16];
        AacLdConfig(config, sizeof config, rate, channels, frameSize);
        written = snprintf(block, sizeof block,
                           "m=audio %d RTP/AVP %d\r\nb=TIAS:%d\r\na=rtpmap:%d mpeg4-generic/%d/%d\r\na=fmtp:%d streamtype=5; "
                           "profile-level-id=%d; config=%6s; mode=AAC-hbr; sizeLength=13; indexLength=3; "
                           "indexDeltaLength=3; constantDuration=%d; bitrate=%d\r\n",
                           port, p, bitrate, p, rate, channels, p, channels == 2 ? 25 : 24, config, frameSize, bitrate);
        offeredConfig(config);
        break;
    }
    case ENC_AAC_ELD:
    case ENC_AAC_ELD_SURR:
    case ENC_AAC_ELDV2: {
        p = dynamicPt(97);
        char config[256] = "";
        if (setup->statusText != nullptr)
            snprintf(config, sizeof config, "%s", setup->statusText);
        written = snprintf(block, sizeof block,
                           "m=audio %d RTP/AVP %d\r\nb=TIAS:%d\r\na=rtpmap:%d mpeg4-generic/%d/%d\r\na=fmtp:%d streamtype=5; "
                           "profile-level-id=%d; config=%s;mode=AAC-hbr; sizeLength=13; indexLength=3;indexDeltaLength=3; "
                           "constantDuration=480; bitrate=%d\r\n",
                           port, p, bitrate, p, rate, channels, p, channels == 2 ? 25 : 24, config, bitrate);
        offeredConfig(config);
        break;
    }
    case ENC_G711_A:
    case ENC_G711_U:
    case ENC_G722: {
        const char* name = encoder == ENC_G722 ? "G722" : encoder == ENC_G711_A ? "PCMA" : "PCMU";
        p = staticPt(encoder == ENC_G722 ? 9 : encoder == ENC_G711_A ? 8 : 0);
        written = snprintf(block, sizeof block, "m=audio %d RTP/AVP %d\r\na=rtpmap:%d %s/8000\r\n", port, p, p, name);
        break;
    }
    case ENC_L16:
    case ENC_L16_SURR:
    case ENC_L24:
    case ENC_L24_SURR: {
        const bool l16 = encoder == ENC_L16 || encoder == ENC_L16_SURR;
        p = linearPt(l16);
        const char* name = l16 ? "L16" : "L24";
        bool surround = (encoder == ENC_L16_SURR || encoder == ENC_L24_SURR) && order != nullptr;
        written = snprintf(block, sizeof block, "m=audio %d RTP/AVP %d\r\na=rtpmap:%d %s/%d/%d\r\n", port, p, p,
                           name, rate, channels);
        if (surround && Whole(written, sizeof block)) {
            const size_t n = static_cast<size_t>(written);
            const int more = snprintf(block + n, sizeof block - n, "a=fmtp:%d channel-order=%s\r\n", p, order);
            written = more < 0 ? more : written + more;
        }
        break;
    }
    case ENC_ULCC:
    case ENC_ULCC24:
    case ENC_ULCC24_SURR:
    case ENC_ULCC_S: {
        p = dynamicPt(97);
        const char* name = encoder == ENC_ULCC ? "ULCC" : encoder == ENC_ULCC_S ? "ULCCS" : "ULCC24";
        if (encoder == ENC_ULCC24_SURR && order != nullptr)
            written = snprintf(
                block, sizeof block,
                "m=audio %d RTP/AVP %d\r\na=rtpmap:%d %s/%d/%d\r\na=fmtp:%d bitrate=%d; channel-order=%s\r\n",
                port, p, p, name, rate, channels, p, bitrate, order);
        else
            written = snprintf(block, sizeof block,
                               "m=audio %d RTP/AVP %d\r\na=rtpmap:%d %s/%d/%d\r\na=fmtp:%d bitrate=%d\r\n", port, p, p,
                               name, rate, channels, p, bitrate);
        break;
    }
    case ENC_OPUS_LOW_DELAY:
    case ENC_OPUS_VOICE:
        p = dynamicPt(96);
        written = snprintf(block, sizeof block,
                           "m=audio %d RTP/AVP %d\r\na=rtpmap:%d OPUS/48000/2\r\na=fmtp:%d cbr=%d; useinbandfec=0; "
                           "sprop-stereo=0; maxaveragebitrate=%d\r\na=ptime:%d\r\n",
                           port, p, p, p, setup->opusCbr != 0 ? 1 : 0, bitrate, ptime);
        break;
    case ENC_OPUS_AUDIO: {
        p = dynamicPt(96);
        int stereo = channels == 2 ? 1 : 0;
        written = snprintf(block, sizeof block,
                           "m=audio %d RTP/AVP %d\r\na=rtpmap:%d OPUS/48000/2\r\na=fmtp:%d cbr=%d; useinbandfec=0; stereo=%d; "
                           "sprop-stereo=%d; maxaveragebitrate=%d\r\na=ptime:%d\r\n",
                           port, p, p, p, setup->opusCbr != 0 ? 1 : 0, stereo, stereo, bitrate, ptime);
        break;
    }
    default:
        payloadTypeInUse = -1;
        break;
    }
    if (!Whole(written, sizeof block)) {
        sdpTooLong = true;
        return;
    }
    Put(out, block);
    Put(out, direction);
}

bool NACIP::GetSDP(char* out, bool offer)
{
    // The widest description the agent builds, from the fields it is built of (a text at most
    // its field less the terminator, a number at most 20 digits, a media block at most what its
    // 512-byte buffer holds; anything longer is refused, never cut):
    //   head:   "v=0" 5, o= 2 + user 127 + 1 + id 20 + 1 + version 20 + " IN " 4 + "IP4" 3 + 1 +
    //           contact 127 + 2, s= 2 + User-Agent 255 + 2, c= "c=IN " 5 + 3 + 1 + contact 127 + 2,
    //           "t=0 0" 7                                                                 = 717
    //   group:  "a=group:FID" 11 + a blank and a mid of 127 per stream answered (at most one per
    //           local port, kNacipPorts 8) + 2                                            = 1037
    //   lines:  per offered line (kNacipOfferedLines 16) the larger of a refused line (m= 2 +
    //           media 31 + " 0 " 3 + protocol 63 + 1 + format 127 + 2 = 229) and an answered one
    //           (at most two blocks of 511 with their direction of 12 = 1046), and its a=mid line
    //           (6 + 127 + 2 = 135)                                          16 x 1181 = 18896
    //   tail:   the station's lines, their field of 255                                   = 255
    // An offer is narrower: the head, a group of our port numbers, a block, direction and
    // numbered mid per port, the extra lines of the set-up (another 255) and the tail.
    constexpr size_t kUser = kOriginUserSize - 1;
    constexpr size_t kNumber = 20;
    constexpr size_t kContact = sizeof contactAddress - 1;
    constexpr size_t kHead = 5 + (2 + kUser + 1 + kNumber + 1 + kNumber + 4 + 3 + 1 + kContact + 2) +
                             (2 + sizeof userAgent - 1 + 2) + (5 + 3 + 1 + kContact + 2) + 7;
    constexpr size_t kMid = sizeof(OfferedLine::mid) - 1;
    constexpr size_t kBlock = 511, kDirection = 12;
    constexpr size_t kGroup = 11 + kNacipPorts * (1 + kMid) + 2;
    constexpr size_t kRefused = 2 + sizeof(OfferedLine::media) - 1 + 3 + sizeof(OfferedLine::protocol) - 1 +
                                1 + sizeof(OfferedLine::format) - 1 + 2;
    constexpr size_t kAnswered = 2 * (kBlock + kDirection);
    constexpr size_t kLine = (kRefused > kAnswered ? kRefused : kAnswered) + 6 + kMid + 2;
    constexpr size_t kStationLines = sizeof(StationProfile::SdpExtra) - 1;
    constexpr size_t kWidestAnswer = kHead + kGroup + kNacipOfferedLines * kLine + kStationLines;
    constexpr size_t kWidestOffer = kHead + 64 + kNacipPorts * (kBlock + kDirection + 32) + kStationLines +
                                    kDirection + kStationLines;
    static_assert(kHead == 717 && kGroup == 1037 && kLine == 1181, "the arithmetic above");
    static_assert(kWidestAnswer < kNacipSdpSize && kWidestOffer < kNacipSdpSize,
                  "the SDP buffer holds the widest description the agent builds");
    sdpTooLong = false;
    out[0] = 0;
    const bool named =
        accounts != nullptr && accounts[0].user[0] != 0 && strlen(accounts[0].user) < kOriginUserSize;
    const char* user = named ? accounts[0].user : "-";
    const char* addrType = strchr(contactAddress, ':') != nullptr ? "IP6" : "IP4";
    const int written =
        snprintf(out, kSdpSize, "v=0\r\no=%s %lu %lu IN %s %s\r\ns=%s\r\nc=IN %s %s\r\nt=0 0\r\n", user,
                 sessionId, sessionVersion, addrType, contactAddress, userAgent, addrType, contactAddress);
    if (!Whole(written, kSdpSize))
        sdpTooLong = true;
    int ports = 0;
    while (ports < kNacipPorts && localPorts[ports] != 0)
        ++ports;
    if (!sdpTooLong && offer)
        OfferMedia(out, ports);
    else if (!sdpTooLong)
        AnswerMedia(out, ports);
    if (sdpTooLong)
        out[0] = 0;
    return !sdpTooLong;
}

// Appends a whole text, or nothing once the description has outgrown its buffer.
void NACIP::Put(char* out, const char* text)
{
    if (sdpTooLong || !Append(out, text))
        sdpTooLong = true;
}

// The station's own lines, after the audio streams; an offer without them announces its jitter
// buffer.
void NACIP::StationTail(char* out, bool offer)
{
    if (setup->stationSdp != nullptr && setup->stationSdp[0] != 0) {
        Put(out, setup->stationSdp);
        return;
    }
    if (offer && setup->announceJitter != 0) {
        Put(out, "a=ebuacip:jb 0\r\n");
        unsigned low = setup->latency & 0xFFFF;
        int dyn = static_cast<int16_t>(setup->latency >> 16);
        char line[80];
        if (dyn != 0)
            snprintf(line, sizeof line, "a=ebuacip:jbdef 0 auto %d-%d\r\n", static_cast<int>(low),
                     static_cast<int>(low) + dyn);
        else
            snprintf(line, sizeof line, "a=ebuacip:jbdef 0 fixed %d\r\n", static_cast<int>(low));
        Put(out, line);
    }
}

void NACIP::OfferMedia(char* out, int ports)
{
    const int rate = setup->networkRate, enc = setup->encoderType;
    const int bits = setup->bitrate, ch = setup->channels;
    if (setup->sdpExtra != nullptr) {
        GetAudioSDP(out, rate, enc, bits, ch, "a=sendrecv\r\n", localPorts[0]);
        Put(out, setup->sdpExtra);
        Put(out, "a=sendonly\r\n");
    } else if (answerMode != 1 && answerMode != 2) {
        GetAudioSDP(out, rate, enc, bits, ch, "a=sendonly\r\n", localPorts[0]);
        const int own = payloadTypeInUse;
        payloadTypeInUse = -1;
        GetAudioSDP(out, setup->farRate, setup->farEncoderType, setup->farBitrate, setup->farChannels,
                    "a=recvonly\r\n", localPorts[0]);
        payloadTypeInUse = own;
    } else if (setup->protocol == PROTO_SC_SIP && ports > 1) {
        // Redundant streams: all our ports (SC-SIP only).
        char group[64];
        int n = snprintf(group, sizeof group, "a=group:DUP");
        for (int k = 1; k <= ports && n < 56; ++k)
            n += snprintf(group + n, sizeof group - static_cast<size_t>(n), " %d", k);
        Put(out, group);
        Put(out, "\r\n");
        for (int k = 1; k <= ports; ++k) {
            GetAudioSDP(out, rate, enc, bits, ch, "a=sendrecv\r\n", localPorts[k - 1]);
            char mid[32];
            snprintf(mid, sizeof mid, "a=mid:%d\r\n", k);
            Put(out, mid);
        }
    } else {
        GetAudioSDP(out, rate, enc, bits, ch, "a=sendrecv\r\n", localPorts[0]);
    }
    StationTail(out, true);
}

// One answered stream at `port`, in the direction the call takes: the own stream where we send,
// the format we receive where we only receive (or neither end sends).
void NACIP::AnswerStream(char* out, int port)
{
    const char* direction = ownDirection == kMediaSends      ? "a=sendonly\r\n"
                            : ownDirection == kMediaReceives ? "a=recvonly\r\n"
                            : ownDirection == 0              ? "a=inactive\r\n"
                                                             : "a=sendrecv\r\n";
    if ((ownDirection & kMediaSends) != 0) {
        GetAudioSDP(out, setup->networkRate, setup->encoderType, setup->bitrate, setup->channels, direction,
                    port);
    } else {
        // The far end's format under its payload type; the one the call sends with stays (a
        // call put on hold and back goes on in it).
        const int own = payloadTypeInUse;
        payloadTypeInUse = receiveFormat.payloadType;
        GetAudioSDP(out, setup->farRate, setup->farEncoderType, setup->farBitrate, setup->farChannels,
                    direction, port);
        payloadTypeInUse = own;
    }
    // Clear mode writes no direction of its own: a call that is not both ways still says its way.
    if (optClearmode != 0 && ownDirection != (kMediaSends | kMediaReceives))
        Put(out, direction);
}

// One answered line: the own stream and the far end's format in mode 0's two-line form, one half
// of an offer that splits its directions, or a stream in the call's direction.
void NACIP::AnswerLine(char* out, const OfferedLine& line, int k, bool twoLine) {
    if (twoLine || line.role == kMediaSends)
        GetAudioSDP(out, setup->networkRate, setup->encoderType, setup->bitrate, setup->channels,
                    "a=sendonly\r\n", localPorts[0]);
    if (twoLine || line.role == kMediaReceives) {
        // The far end's format under the payload type its offer gave it; the own stream keeps
        // the one it sends with.
        const int own = payloadTypeInUse;
        payloadTypeInUse = receiveFormat.payloadType;
        GetAudioSDP(out, setup->farRate, setup->farEncoderType, setup->farBitrate, setup->farChannels,
                    "a=recvonly\r\n", localPorts[0]);
        payloadTypeInUse = own;
    }
    if (!twoLine && line.role == 0) AnswerStream(out, localPorts[k - 1]);
}

// The answer mirrors the offer's m= lines (RFC 3264): one line per offered line in its order,
// each audio line taken answered for itself, the redundant streams we have ports for in the
// call's direction, every other line refused with port 0. Offered mid values come back on their
// lines and the group names only the streams answered (RFC 5888). Answer mode 0 answers an
// offer of one audio line both ways with two lines in its place: the own stream sent, the far
// end's format received.
void NACIP::AnswerMedia(char* out, int ports)
{
    const bool both = ownDirection == (kMediaSends | kMediaReceives);
    const bool twoLine =
        both && !splitOffer && answerMode != 1 && answerMode != 2 && OfferedAudioLines() == 1;
    // Without an offer read (none has come yet) the answer is the audio line alone.
    OfferedLine alone = {};
    alone.stream = 1;
    const int count = offerLineCount > 0 ? offerLineCount : 1;
    const OfferedLine* lines = offerLineCount > 0 ? offerLines : &alone;
    int offered = 1;
    for (int i = 0; i < count; ++i) offered = lines[i].stream > offered ? lines[i].stream : offered;
    const int streams = twoLine ? 1 : offered < ports ? offered : ports < 1 ? 1 : ports;
    auto answered = [streams](const OfferedLine& l) { return l.stream >= 1 && l.stream <= streams; };
    // The offer's mid as it came; a number only where it gave none the reader could keep.
    auto midOf = [](const OfferedLine& l) {
        return l.mid[0] != 0 ? std::string(l.mid) : std::to_string(l.stream);
    };
    if (streams > 1) {
        std::string group = fidFlag ? "a=group:FID" : "a=group:DUP";
        for (int i = 0; i < count; ++i)
            if (answered(lines[i])) group += " " + midOf(lines[i]);
        Put(out, (group + "\r\n").c_str());
    }
    int last = 0;  // the station's lines follow the last stream answered
    for (int i = 0; i < count; ++i)
        if (answered(lines[i])) last = i;
    for (int i = 0; i < count; ++i) {
        const OfferedLine& line = lines[i];
        if (!answered(line)) {
            char refused[320];
            snprintf(refused, sizeof refused, "m=%s 0 %s %s\r\n", line.media, line.protocol, line.format);
            Put(out, refused);
        } else {
            AnswerLine(out, line, line.stream, twoLine);
        }
        if (line.mid[0] != 0 || (streams > 1 && answered(line)))
            Put(out, ("a=mid:" + midOf(line) + "\r\n").c_str());
        if (i == last)
            StationTail(out, false);
    }
    if (streams > 1 && streams < kNacipPorts)
        localPorts[streams] = 0;
}
