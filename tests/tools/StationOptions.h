// Station description shared by the interop tools (rtpsend, rtpsdp): command-line options into
// an engine set-up record, and the encoder side set up from it.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LiveMic.h"

namespace stationopts {

struct Options {
    int protocol = PROTO_RTP;
    int type = ENC_L16;
    int channels = 2;
    int rate = 48000;
    int inputRate = 0;              // 0: the stream rate
    int bitrate = 128000;
    int fpp = 1;
    int payloadType = -1;           // negotiated under SIP
    int ptime = 0;
    std::string key;                // stream authentication
    std::string stationName;
    int flags = 0;                  // byte 0 of the far-end flags
    int mayahCodec = -1;            // -1: no Mayah codec control
    std::string displayName = "rtpsend";
    std::string user;
    std::string host = "127.0.0.1";
    int port = 0;
    std::string wav;
    std::string out;
    double tailMs = 300;
    bool fast = false;
};

inline const char* StationHelp()
{
    return "Station description:\n"
           "  --protocol P      rtp (32), sip (34: RTP with the negotiated payload type), udp (33),\n"
           "                    vesk (37) or a protocol code               [rtp]\n"
           "  --type T          encoder type number or name: mp2, mp2-dm, aac-lc, aac-he, g711a,\n"
           "                    g711u, g722, l16, l24, ulcc, ulcc24, ulcc-s, opus-low, opus-voice,\n"
           "                    opus-audio                                 [l16]\n"
           "  --channels N      channels of the stream                     [2]\n"
           "  --rate HZ         stream sample rate                         [48000]\n"
           "  --bitrate BPS     bitrate in bit/s                           [128000]\n"
           "  --fpp N           frames per packet                          [1]\n"
           "  --pt N            payload type negotiated under SIP          [the type's own]\n"
           "  --ptime MS        Opus packet time in ms (0 keeps the codec's)\n"
           "  --key TEXT        stream-authentication key: adds the VK/VN/VP header extensions\n"
           "  --station-name T  station name sent in the VN extension\n"
           "  --flags N         byte 0 of the far-end flags: adds the VF extension\n"
           "  --mayah CODEC     codec control for Mayah codecs (0 to 3): adds the Mayah blocks\n"
           "  --user TEXT       user (the own protocol takes its SSRC from the leading number)\n";
}

inline int TypeByName(const std::string& t)
{
    static const struct {
        const char* name;
        int type;
    } names[] = {{"mp2", ENC_MP2}, {"mp2-dm", ENC_MP2_DM}, {"aac-lc", ENC_AAC_LC}, {"aac-he", ENC_AAC_HE},
                 {"g711a", ENC_G711_A}, {"g711u", ENC_G711_U}, {"g722", ENC_G722}, {"l16", ENC_L16},
                 {"l24", ENC_L24}, {"ulcc", ENC_ULCC}, {"ulcc24", ENC_ULCC24}, {"ulcc-s", ENC_ULCC_S},
                 {"opus-low", ENC_OPUS_LOW_DELAY}, {"opus-voice", ENC_OPUS_VOICE}, {"opus-audio", ENC_OPUS_AUDIO}};
    for (const auto& n : names)
        if (t == n.name)
            return n.type;
    char* end = nullptr;
    long v = strtol(t.c_str(), &end, 10);
    return (end != t.c_str() && *end == 0 && v >= 0 && v < ENC_TYPE_COUNT) ? int(v) : -1;
}

inline int ProtocolByName(const std::string& p)
{
    if (p == "rtp") return PROTO_RTP;
    if (p == "sip") return PROTO_SIP;
    if (p == "udp") return PROTO_UDP;
    if (p == "vesk") return PROTO_VESK;
    char* end = nullptr;
    long v = strtol(p.c_str(), &end, 10);
    return (end != p.c_str() && *end == 0 && v >= 0 && v < 256) ? int(v) : -1;
}

inline bool ToInt(const char* text, int* out)
{
    char* end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 0);
    if (end == text || *end != 0 || errno != 0 || v < -2147483647L || v > 2147483647L)
        return false;
    *out = int(v);
    return true;
}

inline bool WantsHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

// Parses argv; unknown options and bad values are errors. Returns false with a message.
inline bool Parse(int argc, char** argv, Options* o, std::string* error)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--fast") {
            o->fast = true;
            continue;
        }
        if (i + 1 >= argc) {
            *error = "missing value after " + a;
            return false;
        }
        const char* v = argv[++i];
        int n = 0;
        bool isInt = ToInt(v, &n);
        bool ok = true;
        if (a == "--protocol") ok = (o->protocol = ProtocolByName(v)) >= 0;
        else if (a == "--type") ok = (o->type = TypeByName(v)) >= 0;
        else if (a == "--channels") ok = isInt && (o->channels = n) >= 1 && n <= 8;
        else if (a == "--rate") ok = isInt && (o->rate = n) > 0;
        else if (a == "--input-rate") ok = isInt && (o->inputRate = n) > 0;
        else if (a == "--bitrate") ok = isInt && (o->bitrate = n) > 0;
        else if (a == "--fpp") ok = isInt && (o->fpp = n) >= 0 && n <= 255;
        else if (a == "--pt") ok = isInt && (o->payloadType = n) >= 0 && n <= 127;
        else if (a == "--ptime") ok = isInt && (o->ptime = n) >= 0;
        else if (a == "--key") o->key = v;
        else if (a == "--station-name") o->stationName = v;
        else if (a == "--flags") ok = isInt && (o->flags = n) >= 0 && n <= 255;
        else if (a == "--mayah") ok = isInt && (o->mayahCodec = n) >= 0 && n <= 255;
        else if (a == "--user") o->user = v;
        else if (a == "--host") o->host = v;
        else if (a == "--port") ok = isInt && (o->port = n) > 0 && n < 65536;
        else if (a == "--wav") o->wav = v;
        else if (a == "--out") o->out = v;
        else if (a == "--tail-ms") ok = isInt && (o->tailMs = n) >= 0;
        else {
            *error = "unknown option " + a;
            return false;
        }
        if (!ok) {
            *error = "bad value for " + a + ": " + v;
            return false;
        }
    }
    return true;
}

// The set-up record and the encoder side of one station description.
struct Station {
    initlive setup{};
    char status[256] = {};
    std::unique_ptr<livemic> mic{new livemic()};

    // 0, or -1 with the engine's reason in `status`.
    int Open(const Options& o, int (*send)(const unsigned char*, int))
    {
        setup.encoderType = o.type;
        setup.protocol = o.protocol;
        setup.channels = o.channels;
        setup.networkRate = o.rate;
        setup.inputRate = o.inputRate > 0 ? o.inputRate : o.rate;
        setup.outputRate = setup.inputRate;
        setup.inputChannels = o.channels;
        setup.outputChannels = o.channels;
        setup.bitrate = o.bitrate;
        setup.framesPerPacket = uint8_t(o.fpp);
        setup.ptime = o.ptime;
        setup.variantCode = 37;
        setup.statusText = status;
        setup.sendDatagram = send;
        setup.user = o.user.c_str();
        setup.password = "";
        setup.server = o.host.c_str();
        setup.displayName = o.displayName.c_str();
        setup.keyText = o.key.empty() ? nullptr : o.key.c_str();
        setup.stationNameText = o.stationName.empty() ? nullptr : o.stationName.c_str();
        setup.flagsOut[0] = uint8_t(o.flags);
        if (o.mayahCodec >= 0) {
            setup.mayahMode = 1;
            setup.mayahCodec = uint8_t(o.mayahCodec);
            setup.mayahBitrate = o.bitrate;
        }
        mic->SetSipPayloadType(o.payloadType);
        return mic->Init(&setup);
    }
};

}  // namespace stationopts
