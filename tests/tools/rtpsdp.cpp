// rtpsdp: writes the SDP description a standard receiver needs for the stream that rtpsend sends
// with the same station options: the payload type the engine actually puts on the wire, with the
// standard rtpmap and fmtp of the codec.
#include <algorithm>
#include <cstdio>
#include <string>

#include "StationOptions.h"
#include "codecs/fdkaacenclib.h"

namespace {

int firstPayloadType = -1;

int Capture(const unsigned char* data, int length)
{
    if (firstPayloadType < 0 && length >= 12)
        firstPayloadType = data[1] & 0x7F;
    return length;
}

void Usage()
{
    printf("usage: rtpsdp --port N [--host 127.0.0.1] [--out FILE] [station options]\n\n"
           "Writes the SDP for the stream rtpsend sends with the same station options (to FILE or\n"
           "standard output): PCMU, PCMA, G722, L16, L24, MPA (payload type 14), opus (RFC 7587),\n"
           "mpeg4-generic (RFC 3640, AAC-hbr with the encoder's AudioSpecificConfig, under SIP).\n"
           "Streams a standard receiver cannot decode get no SDP: payload types 21 and 22 (the\n"
           "system's own leading byte under plain RTP), ULCC, MPEG audio on another payload type\n"
           "and AAC under plain RTP.\n\n%s"
           "\nExit status: 0 written, 1 bad arguments, 2 the engine refused the station or the\n"
           "stream has no form a standard receiver decodes.\n",
           stationopts::StationHelp());
}

std::string Hex(const unsigned char* p, int n)
{
    std::string s;
    char b[3];
    for (int i = 0; i < n; ++i) {
        snprintf(b, sizeof b, "%02X", p[i]);
        s += b;
    }
    return s;
}

// Why a standard receiver could not decode the stream as it leaves the engine, or null when it
// can: what the payload type on the wire and the payload carry must be what the SDP names.
const char* Undecodable(const stationopts::Options& o, int pt)
{
    if (pt == 22)
        return "under plain RTP, L16, L24 and ULCC streams on payload type 22 begin every payload with the "
               "system's own format byte";
    if (pt == 21)
        return "under plain RTP, Opus on payload type 21 begins every payload with the system's own bitrate byte";
    if (o.type == ENC_ULCC || o.type == ENC_ULCC_S || o.type == ENC_ULCC24 || o.type == ENC_ULCC24_SURR)
        return "ULCC is the system's own codec; no standard receiver decodes it";
    if ((o.type == ENC_MP2 || o.type == ENC_MP2_DM) && pt != 14)
        return "MPEG audio carries its RFC 2250 header on payload type 14 only";
    const bool aac = o.type == ENC_AAC_LC || o.type == ENC_AAC_HE || o.type == ENC_AAC_HEV2 ||
                     (o.type >= ENC_AAC_LD && o.type <= ENC_AAC_ELDV2);
    if (aac && !IsSipProtocol(o.protocol))
        return "under plain RTP, AAC frames travel without the AU headers of RFC 3640";
    return nullptr;
}

// rtpmap and fmtp lines of the stream; false when the type has no RTP form.
bool MediaLines(const stationopts::Options& o, int pt, std::string* lines)
{
    char b[512];
    const int ch = o.channels;
    switch (o.type) {
    case ENC_G711_U: snprintf(b, sizeof b, "a=rtpmap:%d PCMU/8000\r\n", pt); break;
    case ENC_G711_A: snprintf(b, sizeof b, "a=rtpmap:%d PCMA/8000\r\n", pt); break;
    case ENC_G722: snprintf(b, sizeof b, "a=rtpmap:%d G722/8000\r\n", pt); break;
    case ENC_L16: case ENC_L16_SURR: snprintf(b, sizeof b, "a=rtpmap:%d L16/%d/%d\r\n", pt, o.rate, ch); break;
    case ENC_L24: case ENC_L24_SURR: snprintf(b, sizeof b, "a=rtpmap:%d L24/%d/%d\r\n", pt, o.rate, ch); break;
    case ENC_MP2: case ENC_MP2_DM: snprintf(b, sizeof b, "a=rtpmap:%d MPA/90000\r\n", pt); break;
    case ENC_OPUS_LOW_DELAY: case ENC_OPUS_VOICE: case ENC_OPUS_AUDIO:
        snprintf(b, sizeof b, "a=rtpmap:%d opus/48000/2\r\na=fmtp:%d stereo=%d;sprop-stereo=%d\r\n", pt, pt,
                 ch == 2, ch == 2);
        break;
    case ENC_ULCC: snprintf(b, sizeof b, "a=rtpmap:%d ULCC/%d/%d\r\n", pt, o.rate, ch); break;
    case ENC_ULCC_S: snprintf(b, sizeof b, "a=rtpmap:%d ULCCS/%d/%d\r\n", pt, o.rate, ch); break;
    case ENC_ULCC24: snprintf(b, sizeof b, "a=rtpmap:%d ULCC24/%d/%d\r\n", pt, o.rate, ch); break;
    default:
        if (o.type == ENC_AAC_LC || o.type == ENC_AAC_HE || o.type == ENC_AAC_HEV2 ||
            (o.type >= ENC_AAC_LD && o.type <= ENC_AAC_ELDV2)) {
            unsigned char* asc = nullptr;
            int n = FdkAACEncGetASC(&asc);
            if (n <= 0 || asc == nullptr)
                return false;
            snprintf(b, sizeof b,
                     "a=rtpmap:%d mpeg4-generic/%d/%d\r\n"
                     "a=fmtp:%d streamtype=5;profile-level-id=1;mode=AAC-hbr;sizelength=13;indexlength=3;"
                     "indexdeltalength=3;config=%s\r\n",
                     pt, o.rate, ch, pt, Hex(asc, n).c_str());
            break;
        }
        return false;
    }
    *lines = b;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (stationopts::WantsHelp(argc, argv)) {
        Usage();
        return 0;
    }
    stationopts::Options o;
    std::string error;
    if (!stationopts::Parse(argc, argv, &o, &error) || o.port == 0) {
        fprintf(stderr, "rtpsdp: %s\n", error.empty() ? "--port is needed (see --help)" : error.c_str());
        return 1;
    }
    stationopts::Station st;
    if (st.Open(o, Capture) != 0) {
        fprintf(stderr, "rtpsdp: the engine refused the station: %s\n", st.status);
        return 2;
    }
    // The payload type is the one the engine writes: encode silence until a packet leaves.
    std::vector<int> frame(size_t(st.setup.frameSize) * o.channels + 64);
    for (int i = 0; i < 64 && firstPayloadType < 0; ++i) {
        std::fill(frame.begin(), frame.end(), 0);
        st.mic->ReceiveAudio(frame.data());
    }
    std::string media;
    if (o.protocol == PROTO_UDP || firstPayloadType < 0 || !MediaLines(o, firstPayloadType, &media)) {
        fprintf(stderr, "rtpsdp: this station sends no RTP stream a standard receiver can describe\n");
        return 2;
    }
    if (const char* why = Undecodable(o, firstPayloadType)) {
        // An SDP for such a stream would only lead a receiver to decode noise.
        fprintf(stderr, "rtpsdp: no SDP written: %s (payload type %d); use --protocol sip with a negotiated --pt\n",
                why, firstPayloadType);
        return 2;
    }
    const bool v6 = o.host.find(':') != std::string::npos;
    std::string sdp = "v=0\r\no=- 0 0 IN " + std::string(v6 ? "IP6 " : "IP4 ") + o.host +
                      "\r\ns=VESK Kordanel stream\r\nc=IN " + (v6 ? "IP6 " : "IP4 ") + o.host +
                      "\r\nt=0 0\r\nm=audio " + std::to_string(o.port) + " RTP/AVP " +
                      std::to_string(firstPayloadType) + "\r\n" + media;
    if (o.out.empty()) {
        fputs(sdp.c_str(), stdout);
        return 0;
    }
    FILE* f = fopen(o.out.c_str(), "wb");
    if (f == nullptr || fwrite(sdp.data(), 1, sdp.size(), f) != sdp.size()) {
        fprintf(stderr, "rtpsdp: cannot write %s\n", o.out.c_str());
        if (f != nullptr)
            fclose(f);
        return 1;
    }
    fclose(f);
    return 0;
}
