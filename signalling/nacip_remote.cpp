// Reading the far end's SDP: the session level and the first audio medium only, every value
// into a bounded field, any number of payload types on the m= line.
#include <arpa/inet.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "capabilities.h"
#include "nacip.h"
#include "naciptext.h"

namespace {

struct RtpMap {
    int pt;
    char name[32];
    int rate;
    int channels;
};

// A payload type number of the m= line: 0 to 127, else -1.
int PayloadNumber(const char* text)
{
    if (text == nullptr || *text == 0)
        return -1;
    char* end = nullptr;
    long v = strtol(text, &end, 10);
    return *end == 0 && v >= 0 && v <= 127 ? static_cast<int>(v) : -1;
}

bool KnownDynamicName(const char* name)
{
    static const char* const names[] = {"mpeg4-generic", "opus", "L16", "L24", "ULCCS", "ULCC", "ULCC24",
                                        "MPA", "G722", "PCMU", "PCMA", "clearmode"};
    for (const char* n : names)
        if (strcasecmp(name, n) == 0)
            return true;
    return false;
}

bool UsableStatic(int pt)
{
    return pt == 0 || pt == 8 || pt == 9 || pt == 10 || pt == 11 || pt == 14;
}

// The RFC 3551 formats a static payload type stands for without an rtpmap line.
void StaticFormat(int pt, SdpMedia* m)
{
    static const struct {
        int pt;
        const char* name;
        int rate;
        int channels;
    } kStatic[] = {{0, "PCMU", 8000, 1}, {8, "PCMA", 8000, 1}, {9, "G722", 8000, 1},
                   {10, "L16", 44100, 2}, {11, "L16", 44100, 1}, {14, "MPA", 48000, 1}};
    for (const auto& f : kStatic) {
        if (f.pt == pt) {
            CopyText(m->name, sizeof m->name, f.name);
            m->rate = f.rate;
            m->channels = f.channels;
        }
    }
}

// "PT name/rate[/channels]" with bounded fields.
bool ParseRtpmap(const char* value, RtpMap* out)
{
    out->channels = 1;
    out->rate = 0;
    out->name[0] = 0;
    int n = sscanf(value, "%d %31[^/ ]/%d/%d", &out->pt, out->name, &out->rate, &out->channels);
    if (n < 2)
        return false;
    // A channel count given out of range stays as given: the medium is then refused as a
    // whole instead of being decoded as something the far end does not send.
    if (n < 4)
        out->channels = 1;
    if (out->rate < 0)
        out->rate = 0;
    if (strcasecmp(out->name, "OPUS") == 0)
        out->channels = 1;
    // MPEG audio runs on the 90 kHz RTP clock: its audio rate comes from the fmtp
    // "samplerate", 48 kHz when none is given.
    if (strcasecmp(out->name, "MPA") == 0)
        out->rate = 48000;
    return true;
}

void SetField(char* field, size_t size, const std::string& value)
{
    CopyText(field, size, value.c_str());
}

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Bits of a hexadecimal text, most significant first.
class HexBits {
public:
    explicit HexBits(const char* hex) : text_(hex) {}
    // The next n bits (at most 24); false once the text ends or holds no hexadecimal digit.
    bool Read(int n, unsigned* value) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i, ++bit_) {
            // Digits are taken in order: the one before was a digit, so this one is at most the end.
            const char c = text_[bit_ / 4];
            if (!isxdigit(static_cast<unsigned char>(c))) return false;
            const unsigned digit = static_cast<unsigned>(
                isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
            v = v << 1 | ((digit >> (3 - bit_ % 4)) & 1u);
        }
        *value = v;
        return true;
    }

private:
    const char* text_;
    int bit_ = 0;
};

// The AAC frame length an AudioSpecificConfig (ISO/IEC 14496-3, 1.6.2.1) in hexadecimal
// stands for, in the words of constantDuration: object type 2 (AAC-LC) "1024", 5 and 29 (HE-AAC
// and HE-AACv2 with SBR signalled) "2048", 23 (AAC-LD) and 39 (AAC-ELD) "512" or "480" by their
// frame-length flag. Null for another object type or a text that is cut short or no hexadecimal.
const char* FrameLengthOfConfig(const char* hex) {
    HexBits b(hex);
    unsigned v = 0;
    auto objectType = [&b, &v](unsigned* type) {
        if (!b.Read(5, type)) return false;
        if (*type == 31) {
            if (!b.Read(6, &v)) return false;
            *type = 32 + v;
        }
        return true;
    };
    auto samplingFrequency = [&b, &v]() {
        unsigned index = 0;
        return b.Read(4, &index) && (index != 15 || b.Read(24, &v));
    };
    unsigned type = 0, core = 0, frameLengthFlag = 0;
    if (!objectType(&type) || !samplingFrequency() || !b.Read(4, &v))  // v: channel configuration
        return nullptr;
    core = type;
    if (type == 5 || type == 29) {
        if (!samplingFrequency() || !objectType(&core)) return nullptr;
    }
    // The first bit of the core's specific configuration is its frame-length flag.
    if ((core == 2 || core == 23 || core == 39) && !b.Read(1, &frameLengthFlag)) return nullptr;
    if (type == 5 || type == 29) return core == 2 ? "2048" : nullptr;
    if (type == 2)
        return "1024";  // a 960-sample stream is AAC-LC too; its decoder takes the length from the config
    if (type == 23 || type == 39) return frameLengthFlag != 0 ? "480" : "512";
    return nullptr;
}

// The frame length an MPEG-4 audio profile-and-level (decimal, RFC 3640) stands for: the AAC
// profile "1024", the HE-AAC and HE-AACv2 profiles "2048", the Low Delay Audio profile "512".
const char* FrameLengthOfProfile(const std::string& text) {
    char* end = nullptr;
    const long level = strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0) return nullptr;
    if (level >= 0x28 && level <= 0x2B) return "1024";
    if (level >= 0x2C && level <= 0x33) return "2048";
    if (level >= 0x16 && level <= 0x1D) return "512";
    return nullptr;
}

// fmtp parameters "k=v; k2=v2; flag" of one record.
void ApplyFmtp(SdpMedia& m, const char* params, bool forAnswer, int* opusCbr)
{
    std::string all(params);
    size_t pos = 0;
    bool opus = strcasecmp(m.name, "OPUS") == 0;
    bool mpa = strcasecmp(m.name, "MPA") == 0;
    std::string profileLevel;
    while (pos <= all.size()) {
        size_t semi = all.find(';', pos);
        std::string item = Trim(all.substr(pos, semi == std::string::npos ? std::string::npos : semi - pos));
        pos = semi == std::string::npos ? all.size() + 1 : semi + 1;
        size_t eq = item.find('=');
        std::string key = Trim(item.substr(0, eq));
        std::string value = eq == std::string::npos ? std::string() : Trim(item.substr(eq + 1));
        const char* k = key.c_str();
        if (strcasecmp(k, "constantDuration") == 0)
            SetField(m.constantDuration, sizeof m.constantDuration, value);
        else if (strcasecmp(k, "config") == 0)
            SetField(m.config, sizeof m.config, value);
        else if (strcasecmp(k, "bitrate") == 0 || strcasecmp(k, "maxaveragebitrate") == 0)
            SetField(m.bitrate, sizeof m.bitrate, value);
        else if (strcasecmp(k, "channel-order") == 0)
            SetField(m.channelOrder, sizeof m.channelOrder, value);
        else if (strcasecmp(k, "mode") == 0) {
            SetField(m.mode, sizeof m.mode, value);
            if (mpa)
                m.channels = value == "stereo" || value == "joint_stereo" || value == "dual_channel" ? 2 : 1;
        } else if (strcasecmp(k, "sprop-stereo") == 0 && opus)
            m.channels = value == "1" ? 2 : 1;
        else if (strcasecmp(k, "cbr") == 0 && opus && !forAnswer)
            *opusCbr = value.compare(0, 1, "1") == 0 ? 1 : 0;
        else if (strcasecmp(k, "samplerate") == 0 && mpa) {
            long rate = strtol(value.c_str(), nullptr, 10);
            if (rate > 0 && rate <= 384000)
                m.rate = static_cast<int>(rate);
        } else if (strcasecmp(k, "sbr") == 0 && forAnswer && eq == std::string::npos)
            SetField(m.constantDuration, sizeof m.constantDuration, "2048");
        else if (strcasecmp(k, "profile-level-id") == 0)
            profileLevel = value;
    }
    // constantDuration is optional (RFC 3640); many senders (FFmpeg among them) leave it out.
    // The frame length, and with it the AAC profile, then comes from the AudioSpecificConfig,
    // and only where that is missing or unreadable from the profile-level-id.
    if (strcasecmp(m.name, "mpeg4-generic") == 0 && m.constantDuration[0] == 0) {
        const char* length = FrameLengthOfConfig(m.config);
        if (length == nullptr) length = FrameLengthOfProfile(profileLevel);
        if (length != nullptr) SetField(m.constantDuration, sizeof m.constantDuration, length);
    }
}

// "... jbdef IDX KIND A[-B]" of an ebuacip/proaudio attribute.
void ApplyJitterProfile(const char* value, RemoteAudio* out)
{
    const char* p = strstr(value, "jbdef ");
    if (p == nullptr)
        return;
    int index = -1, first = 0, second = -1;
    char kind[31] = "";
    int n = sscanf(p + 6, "%d %30s %d-%d", &index, kind, &first, &second);
    // Values are milliseconds of a 16-bit latency word; anything else is not a profile (and
    // would overflow the window computed from it).
    if (n < 3 || index < 0 || first < 0 || first > 0xFFFF || (n == 4 && (second < 0 || second > 0xFFFF)))
        return;
    if (index > 31)
        index = 31;
    int k = strcmp(kind, "fixed") == 0 ? 0 : strcmp(kind, "auto") == 0 ? 1 : -1;
    if (k < 0)
        return;
    out->jitterProfiles[index][0] = k;
    out->jitterProfiles[index][1] = first;
    out->jitterProfiles[index][2] = n == 4 ? second : -1;
}

void ReadDirection(const char* name, int* direction)
{
    if (strcasecmp(name, "sendrecv") == 0)
        *direction = 3;
    else if (strcasecmp(name, "sendonly") == 0)
        *direction = 1;
    else if (strcasecmp(name, "recvonly") == 0)
        *direction = 2;
    else if (strcasecmp(name, "inactive") == 0)
        *direction = 0;
}

int PortOf(sdp_media_t* m)
{
    if (m == nullptr || m->m_port == nullptr)
        return 0;
    char* end = nullptr;
    long v = strtol(m->m_port, &end, 10);
    return end != m->m_port && v > 0 && v < 65536 ? static_cast<int>(v) : 0;
}

sdp_media_t* MediaAt(sdp_message_t* sdp, int i) {
    return static_cast<sdp_media_t*>(osip_list_get(&sdp->m_medias, i));
}

bool IsAudio(sdp_media_t* m) {
    return m != nullptr && m->m_media != nullptr && strcasecmp(m->m_media, "audio") == 0;
}

// The direction of one medium: its own attribute, else the session's, else both ways.
int LineDirection(sdp_message_t* sdp, sdp_media_t* m) {
    int direction = 3;
    for (int i = 0; i < osip_list_size(&sdp->a_attributes); ++i) {
        auto* a = static_cast<sdp_attribute_t*>(osip_list_get(&sdp->a_attributes, i));
        if (a != nullptr && a->a_att_field != nullptr) ReadDirection(a->a_att_field, &direction);
    }
    for (int i = 0; m != nullptr && i < osip_list_size(&m->a_attributes); ++i) {
        auto* a = static_cast<sdp_attribute_t*>(osip_list_get(&m->a_attributes, i));
        if (a != nullptr && a->a_att_field != nullptr) ReadDirection(a->a_att_field, &direction);
    }
    return direction;
}

// Redundant streams: the ports of the audio media after the main one, when the session groups
// them (a=group:DUP, or FID). True when it does.
bool ReadGroups(sdp_message_t* sdp, int firstAudio, RemoteAudio* out) {
    bool grouped = false;
    for (int i = 0; i < osip_list_size(&sdp->a_attributes); ++i) {
        auto* a = static_cast<sdp_attribute_t*>(osip_list_get(&sdp->a_attributes, i));
        if (a == nullptr || a->a_att_field == nullptr || a->a_att_value == nullptr ||
            strcasecmp(a->a_att_field, "group") != 0)
            continue;
        if (strncmp(a->a_att_value, "DUP", 3) == 0) {
            grouped = true;
            break;
        }
        if (strncmp(a->a_att_value, "FID", 3) == 0) {
            grouped = true;
            out->fid = true;
        }
    }
    int count = 1;
    if (grouped) {
        for (int i = firstAudio + 1; i < osip_list_size(&sdp->m_medias) && count < 7; ++i) {
            sdp_media_t* m = MediaAt(sdp, i);
            if (!IsAudio(m)) continue;
            int port = PortOf(m);
            if (port <= 0)
                continue;
            if (i < out->lineCount)
                out->lines[i].stream = count + 1;
            out->ports[count++] = port;
        }
    }
    out->ports[count] = 0;
    return grouped;
}

// A word of an offered m= line that the answer can repeat: it fits and has no blank or control
// character.
bool TakeWord(char* field, size_t size, const char* word) {
    if (word == nullptr || word[0] == 0 || strlen(word) >= size) return false;
    for (const char* p = word; *p != 0; ++p)
        if (!isgraph(static_cast<unsigned char>(*p))) return false;
    CopyText(field, size, word);
    return true;
}

const char* MidOf(sdp_media_t* m) {
    for (int i = 0; i < osip_list_size(&m->a_attributes); ++i) {
        auto* a = static_cast<sdp_attribute_t*>(osip_list_get(&m->a_attributes, i));
        if (a != nullptr && a->a_att_field != nullptr && a->a_att_value != nullptr &&
            strcasecmp(a->a_att_field, "mid") == 0)
            return a->a_att_value;
    }
    return nullptr;
}

// Every m= line (at most kNacipOfferedLines), each refused until the reader takes it. False
// when one of them cannot be repeated in an answer (a word too long for its field, a mid that
// does not fit is dropped instead).
bool ReadLines(sdp_message_t* sdp, RemoteAudio* out) {
    const int count = std::min(osip_list_size(&sdp->m_medias), kNacipOfferedLines);
    bool repeatable = true;
    for (int i = 0; i < count; ++i) {
        sdp_media_t* m = MediaAt(sdp, i);
        OfferedLine& line = out->lines[i];
        if (m == nullptr) return false;
        repeatable = TakeWord(line.media, sizeof line.media, m->m_media) &&
                     TakeWord(line.protocol, sizeof line.protocol, m->m_proto) &&
                     TakeWord(line.format, sizeof line.format,
                              static_cast<const char*>(osip_list_get(&m->m_payloads, 0))) &&
                     repeatable;
        if (!TakeWord(line.mid, sizeof line.mid, MidOf(m))) line.mid[0] = 0;
        line.port = PortOf(m);
        line.direction = LineDirection(sdp, m);
        line.stream = 0;
        line.role = 0;
    }
    out->lineCount = count;
    return repeatable;
}

// Names of formats the agent does not know, for the user: RFC 3551's static audio types that
// need no rtpmap line.
const char* StaticName(int pt) {
    switch (pt) {
        case 3:
            return "GSM";
        case 4:
            return "G723";
        case 5:
        case 6:
        case 16:
        case 17:
            return "DVI4";
        case 7:
            return "LPC";
        case 12:
            return "QCELP";
        case 15:
            return "G728";
        case 18:
            return "G729";
        default:
            return nullptr;
    }
}

// Formats that travel beside the audio and are no codec of their own.
bool CompanionFormat(const char* name) {
    static const char* const names[] = {"CN", "telephone-event", "red", "rtx", "ulpfec", "comfort-noise"};
    for (const char* n : names)
        if (strcasecmp(name, n) == 0) return true;
    return false;
}

void NoteUnknown(RemoteAudio* out, const char* name) {
    if (name == nullptr || name[0] == 0 || CompanionFormat(name)) return;
    // Each name once, as long as the list has room for it whole.
    std::string list(out->unknownCodecs);
    const std::string item(name);
    size_t at = 0;
    while (at <= list.size()) {
        const size_t end = std::min(list.find(", ", at), list.size());
        if (strcasecmp(list.substr(at, end - at).c_str(), name) == 0) return;
        at = end + 2;
    }
    const std::string grown = list.empty() ? item : list + ", " + item;
    if (grown.size() < sizeof out->unknownCodecs)
        CopyText(out->unknownCodecs, sizeof out->unknownCodecs, grown.c_str());
}

// The formats of one audio medium into list (ended by -1), with the rtpmap and fmtp lines of the
// session and the medium; an offer's jitter profiles, ptime and Opus cbr into *out.
void ReadFormats(sdp_message_t* sdp, sdp_media_t* audio, bool forAnswer, SdpMedia* list, RemoteAudio* out) {
    // Session-level attributes first, then the medium's own (which win).
    std::vector<sdp_attribute_t*> attributes;
    for (int i = 0; i < osip_list_size(&sdp->a_attributes); ++i)
        attributes.push_back(static_cast<sdp_attribute_t*>(osip_list_get(&sdp->a_attributes, i)));
    for (int i = 0; i < osip_list_size(&audio->a_attributes); ++i)
        attributes.push_back(static_cast<sdp_attribute_t*>(osip_list_get(&audio->a_attributes, i)));

    std::vector<RtpMap> maps;
    for (sdp_attribute_t* a : attributes) {
        if (a == nullptr || a->a_att_field == nullptr)
            continue;
        const char* name = a->a_att_field;
        const char* value = a->a_att_value != nullptr ? a->a_att_value : "";
        RtpMap map;
        if (strcasecmp(name, "rtpmap") == 0 && ParseRtpmap(value, &map))
            maps.push_back(map);
        else if (forAnswer)
            continue;
        else if (strcasecmp(name, "ebuacip") == 0 || strcasecmp(name, "proaudio") == 0)
            ApplyJitterProfile(value, out);
        else if (strcasecmp(name, "ptime") == 0)
            out->ptime = atoi(value);
    }

    // The formats of the m= line in order; as many as the line has, keeping the usable ones.
    int count = 0;
    for (int i = 0; i < osip_list_size(&audio->m_payloads) && count < kNacipMaxMedia; ++i) {
        int pt = PayloadNumber(static_cast<const char*>(osip_list_get(&audio->m_payloads, i)));
        if (pt < 0)
            continue;
        SdpMedia m;
        memset(&m, 0, sizeof m);
        m.payloadType = pt;
        m.channels = 1;
        StaticFormat(pt, &m);
        bool mapped = false;
        for (const RtpMap& map : maps) {
            if (map.pt != pt)
                continue;
            CopyText(m.name, sizeof m.name, map.name);
            m.rate = map.rate;
            m.channels = map.channels;
            mapped = true;
            break;
        }
        if (pt < 96 ? !UsableStatic(pt) : !KnownDynamicName(m.name)) {
            NoteUnknown(out, mapped ? m.name : pt < 96 ? StaticName(pt) : nullptr);
            continue;
        }
        list[count++] = m;
    }
    list[count].payloadType = -1;

    for (sdp_attribute_t* a : attributes) {
        if (a == nullptr || a->a_att_field == nullptr || a->a_att_value == nullptr ||
            strcasecmp(a->a_att_field, "fmtp") != 0)
            continue;
        int pt = -1, used = 0;
        if (sscanf(a->a_att_value, "%d %n", &pt, &used) < 1)
            continue;
        for (int i = 0; i < count; ++i)
            if (list[i].payloadType == pt)
                ApplyFmtp(list[i], a->a_att_value + used, forAnswer, &out->opusCbr);
    }
}

// The first audio line from `from` on that is not disabled (port 0) and on which the SDP's
// author does `what` (kMediaSends, kMediaReceives); -1 when none.
int AudioLineDoing(sdp_message_t* sdp, const RemoteAudio& read, int from, int what) {
    for (int i = from; i < read.lineCount; ++i)
        if (IsAudio(MediaAt(sdp, i)) && read.lines[i].port > 0 && (read.lines[i].direction & what) != 0)
            return i;
    return -1;
}

// An offer that sends on one audio line and receives on the next one outside any group: the
// index of the line the far end receives on, the main line being the one it sends on (or the
// reverse); -1 when the offer is not shaped so.
int SplitPartner(sdp_message_t* sdp, const RemoteAudio& read, int main) {
    const int d = read.lines[main].direction;
    if (read.lines[main].port <= 0 || (d != kMediaSends && d != kMediaReceives)) return -1;
    for (int i = main + 1; i < read.lineCount; ++i) {
        if (!IsAudio(MediaAt(sdp, i)) || read.lines[i].port <= 0) continue;
        return read.lines[i].direction == (kMediaSends | kMediaReceives) - d ? i : -1;
    }
    return -1;
}

}  // namespace

int ReadRemoteAudio(sdp_message_t* sdp, bool forAnswer, RemoteAudio* out) {
    memset(out, 0, sizeof *out);
    out->media[0].payloadType = -1;
    out->sendMedia[0].payloadType = -1;
    out->direction = 3;
    out->opusCbr = -1;
    for (auto& p : out->jitterProfiles) p[0] = -1;
    if (sdp == nullptr) return kSdpNoAudio;
    if (!forAnswer && osip_list_size(&sdp->m_medias) > kNacipOfferedLines) return kSdpTooManyLines;
    const bool repeatable = ReadLines(sdp, out);
    if (!forAnswer && !repeatable) return kSdpNoAudio;
    int first = -1;
    for (int i = 0; i < out->lineCount && first < 0; ++i)
        if (IsAudio(MediaAt(sdp, i))) first = i;
    if (first < 0) return kSdpNoAudio;
    // formats: the line whose formats we read; main: the line we send to.
    int formats = first, main = first;
    if (forAnswer) {
        const int sends = AudioLineDoing(sdp, *out, first, kMediaSends);
        const int receives = AudioLineDoing(sdp, *out, first, kMediaReceives);
        if (sends >= 0 || receives >= 0) {
            formats = sends >= 0 ? sends : receives;
            main = receives >= 0 ? receives : sends;
            out->direction = (sends >= 0 ? kMediaSends : 0) | (receives >= 0 ? kMediaReceives : 0);
        } else {
            out->direction = out->lines[first].direction;
        }
    } else {
        out->direction = out->lines[first].direction;
    }
    int partner = -1;
    if (!forAnswer && !ReadGroups(sdp, first, out)) {
        partner = SplitPartner(sdp, *out, first);
        if (partner >= 0) {
            out->split = true;
            const bool firstSends = out->lines[first].direction == kMediaSends;
            formats = firstSends ? first : partner;
            main = firstSends ? partner : first;
            out->lines[formats].role = kMediaReceives;
            out->lines[main].role = kMediaSends;
            out->lines[partner].stream = 1;
            out->direction = kMediaSends | kMediaReceives;
        }
    }
    sdp_media_t* audio = MediaAt(sdp, main);
    sdp_connection_t* conn = nullptr;
    if (osip_list_size(&audio->c_connections) > 0)
        conn = static_cast<sdp_connection_t*>(osip_list_get(&audio->c_connections, 0));
    if (conn == nullptr || conn->c_addr == nullptr) conn = sdp->c_connection;
    if (conn == nullptr || conn->c_addr == nullptr) return kSdpNoAudio;
    CopyText(out->address, sizeof out->address, conn->c_addr);
    out->ports[0] = PortOf(audio);
    ReadFormats(sdp, MediaAt(sdp, formats), forAnswer, out->media, out);
    if (out->split) ReadFormats(sdp, audio, forAnswer, out->sendMedia, out);
    if (!forAnswer) out->lines[first].stream = 1;
    if (forAnswer) ReadGroups(sdp, main, out);
    return 0;
}

int MediumEncoderType(const SdpMedia& m, int ownType) {
    const char* n = m.name;
    const bool order = m.channelOrder[0] != 0;
    if (strcasecmp(n, "clearmode") == 0) return ownType;
    if (strcasecmp(n, "mpeg4-generic") == 0) {
        const char* d = m.constantDuration;
        if (strcmp(d, "1024") == 0) return ENC_AAC_LC;
        if (strcmp(d, "512") == 0 || strcmp(d, "480") == 0) {
            if (strncasecmp(m.config, "F8", 2) == 0) return m.channels > 2 ? ENC_AAC_ELD_SURR : ENC_AAC_ELD;
            return m.channels > 2 ? ENC_AAC_LD_SURR : ENC_AAC_LD;
        }
        return m.config[0] == 'E' || m.config[0] == 'e' ? ENC_AAC_HEV2 : ENC_AAC_HE;
    }
    if (strcasecmp(n, "opus") == 0) return ENC_OPUS_AUDIO;
    if (strcasecmp(n, "L16") == 0) return order ? ENC_L16_SURR : ENC_L16;
    if (strcasecmp(n, "L24") == 0) return order ? ENC_L24_SURR : ENC_L24;
    if (strcasecmp(n, "ULCC") == 0) return ENC_ULCC;
    if (strcasecmp(n, "ULCCS") == 0) return ENC_ULCC_S;
    if (strcasecmp(n, "ULCC24") == 0) return order ? ENC_ULCC24_SURR : ENC_ULCC24;
    if (strcasecmp(n, "MPA") == 0) return strcmp(m.mode, "dual_channel") == 0 ? ENC_MP2_DM : ENC_MP2;
    if (strcasecmp(n, "G722") == 0) return ENC_G722;
    if (strcasecmp(n, "PCMU") == 0) return ENC_G711_U;
    if (strcasecmp(n, "PCMA") == 0) return ENC_G711_A;
    return -1;
}

namespace {

// A record the agent knows: a static type it decodes, or a dynamic one it knows by name. A
// static record gets its fixed name, rate and channels.
bool KnownMedium(SdpMedia& m) {
    const int pt = m.payloadType;
    if (pt >= 96) return KnownDynamicName(m.name);
    auto fixed = [&m](int rate, int channels, const char* name, const char* bitrate) {
        m.rate = rate;
        m.channels = channels;
        CopyText(m.name, sizeof m.name, name);
        if (bitrate != nullptr) CopyText(m.bitrate, sizeof m.bitrate, bitrate);
    };
    switch (pt) {
        case 0:
            fixed(8000, 1, "PCMU", "64000");
            return true;
        case 8:
            fixed(8000, 1, "PCMA", "64000");
            return true;
        case 9:
            fixed(8000, 1, "G722", "64000");
            return true;
        case 10:
            fixed(44100, 2, "L16", nullptr);
            return true;
        case 11:
            fixed(44100, 1, "L16", nullptr);
            return true;
        case 14:
            CopyText(m.name, sizeof m.name, "MPA");
            return true;
        default:
            return false;
    }
}

enum class Send { Yes, NoEncoder, NotThisFormat };

// Whether a call can open its encoder for a known format, with what the call would set up:
// G.711 and G.722 run mono at their own rate, clearmode keeps the station's own codec, every
// other format takes the medium's channels and rate.
Send Sendable(const SdpMedia& m, int ownType) {
    const int type = MediumEncoderType(m, ownType);
    if (type < 0 || !EncoderAvailable(type)) return Send::NoEncoder;
    if (type == ENC_G722 || type == ENC_G711_A || type == ENC_G711_U || strcasecmp(m.name, "clearmode") == 0)
        return Send::Yes;
    return EncoderOffersChannels(type, m.channels) && EncoderOffersRate(type, m.rate) ? Send::Yes
                                                                                      : Send::NotThisFormat;
}

}  // namespace

int SuitableMediaIndex(SdpMedia* list, bool sending, int ownType) {
    for (int i = 0; i < kNacipMaxMedia && list[i].payloadType != -1; ++i) {
        if (!KnownMedium(list[i])) continue;
        // A call that sends in the chosen format passes over what this build cannot encode.
        if (!sending || Sendable(list[i], ownType) == Send::Yes) return i;
    }
    return -1;
}

void OfferedCodecNames(const SdpMedia* list, int ownType, char* out, size_t size) {
    std::string names;
    std::vector<std::string> seen;
    for (int i = 0; i < kNacipMaxMedia && list[i].payloadType != -1; ++i) {
        SdpMedia m = list[i];
        const int type = KnownMedium(m) ? MediumEncoderType(m, ownType) : -1;
        if (type < 0) continue;
        const EncoderCapabilities* row = GetEncoderCapabilities(type, 0);
        std::string name(row->shortName, strnlen(row->shortName, sizeof row->shortName));
        // A codec this build sends, offered at a rate or channel count it does not: named as
        // an rtpmap names it, so the user sees which of its formats was meant.
        if (Sendable(m, ownType) == Send::NotThisFormat)
            name += "/" + std::to_string(m.rate) + "/" + std::to_string(m.channels);
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        names += (names.empty() ? "" : ", ") + name;
    }
    CopyText(out, size, names.c_str());
}

namespace {

// A host name as DNS writes it: labels of letters, digits and hyphens, 1 to 63 long. A text of
// digits and dots only is a broken IPv4 literal, not a name.
bool HostNameSyntax(const char* a)
{
    size_t length = strlen(a);
    if (length == 0 || length > 253)
        return false;
    bool onlyDigits = true;
    size_t label = 0;
    for (const char* p = a; *p != 0; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '.') {
            if (label == 0 || p[-1] == '-')
                return false;
            label = 0;
            continue;
        }
        if (!isalnum(c) && c != '-')
            return false;
        if (label == 0 && c == '-')
            return false;
        if (!isdigit(c))
            onlyDigits = false;
        if (++label > 63)
            return false;
    }
    return !onlyDigits;
}

} // namespace

bool UsableConnectionAddress(const char* address)
{
    if (address == nullptr || address[0] == 0)
        return false;
    unsigned char buffer[sizeof(in6_addr)];
    if (inet_pton(AF_INET, address, buffer) == 1 || inet_pton(AF_INET6, address, buffer) == 1)
        return true;
    if (!HostNameSyntax(address))
        return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address, nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    freeaddrinfo(found);
    return true;
}

bool UsableFormats(const SdpMedia* media, int keepPayloadType, bool sending, int ownType) {
    SdpMedia list[kNacipMaxMedia + 1];
    memcpy(list, media, sizeof list);
    int index = -1;
    for (int i = 0; keepPayloadType >= 0 && i < kNacipMaxMedia && list[i].payloadType != -1; ++i)
        if (list[i].payloadType == keepPayloadType)
            index = i;
    if (index < 0) index = SuitableMediaIndex(list, sending, ownType);
    if (index < 0) return false;
    const SdpMedia& m = list[index];
    return m.rate > 0 && m.channels >= 1 && m.channels <= 8;
}

bool UsableMedium(const RemoteAudio& audio, int keepPayloadType, bool sending, int ownType) {
    if (audio.ports[0] <= 0 || audio.ports[0] > 65535 || !UsableConnectionAddress(audio.address))
        return false;
    return UsableFormats(audio.media, keepPayloadType, sending, ownType);
}
