#include "GetServerList.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "capabilities.h"

// clang-format off
const char* const ReadCSVHeader[49] = {
    "profile", "Server", "User", "Password", "Mount", "Description", "Protocol", "Encoder", "Mode",
    "Bitrate", "Global RTP/UDP", "Send Password", "Filter on Password", "Extra jitter buffer",
    "Comp mode", "Comp Codec", "Comp bitrate", "QOS", "Flow", "Sample-rate", "Stream Title",
    "req codec", "req bitrate", "req channels", "req sample-rate", "STUN server", "Answer mode",
    "Frames", "Folder", "Locked", "Dynamic jitter buffer", "Video resolution", "Video bitrate",
    "ptime", "Secure Seed", "Video FF interval", "Video Framerate", "Pushtotalk", "AutoRecord",
    "opus cbr", "Stream cloning", "ClearMode", "Redial", "StreamIcon", "RecName", "Hidden",
    "StartTime", "Duration", "Hostcode"};

const char* const LiveCSVHeader[43] = {
    "profile", "Server", "User", "Password", "Mount", "Description", "Protocol", "Encoder", "Mode",
    "Bitrate", "Global RTP/UDP", "Send Password", "Filter on Password", "Extra jitter buffer",
    "Comp mode", "Comp Codec", "Comp bitrate", "QOS", "Flow", "Sample-rate", "Stream Title",
    "req codec", "req bitrate", "req channels", "req sample-rate", "STUN server", "Answer mode",
    "Frames", "Folder", "Locked", "Dynamic jitter buffer", "Video resolution", "Video bitrate",
    "ptime", "Secure Seed", "Video FF interval", "Video Framerate", "Pushtotalk", "AutoRecord",
    "opus cbr", "Stream cloning", "ClearMode", "Redial"};

const char* const VantosCSVHeader[41] = {
    "profile", "Server", "User", "Password", "Mount", "Description", "Protocol", "Encoder", "Mode",
    "Bitrate", "Global RTP/UDP", "Send Password", "Filter on Password", "Extra jitter buffer",
    "QOS", "Sample-rate", "Stream Title", "STUN server", "Answer mode", "Frames", "Folder",
    "Locked", "Dynamic jitter buffer", "Video resolution", "Video bitrate", "ptime", "Secure Seed",
    "Video FF interval", "Video Framerate", "Pushtotalk", "AutoRecord", "opus cbr",
    "Stream cloning", "ClearMode", "Redial", "StreamIcon", "RecName", "Hidden", "StartTime",
    "Duration", "Hostcode"};
// clang-format on

StationProfile iProfiles[kMaxStationRecords];
StationProfile* Profiles[kMaxStationRecords];

KQFilter* KQFilters = nullptr;
int nrKQfilters = 0;

namespace {

// Column numbers of ReadCSVHeader the rules below refer to.
// clang-format off
enum Column {
    kProfile, kServer, kUser, kPassword, kMount, kDescription, kProtocol, kEncoder, kMode,
    kBitrate, kGlobal, kSendPassword, kFilterPassword, kExtraJitter, kCompMode, kCompCodec,
    kCompBitrate, kQos, kFlow, kSampleRate, kStreamTitle, kReqCodec, kReqBitrate, kReqChannels,
    kReqSampleRate, kStun, kAnswerMode, kFrames, kFolder, kLocked, kDynamicJitter, kVideoRes,
    kVideoBitrate, kPtime, kSeed, kVideoFF, kVideoFramerate, kPushtotalk, kAutoRecord, kOpusCbr,
    kCloning, kClearMode, kRedial, kStreamIcon, kRecName, kHidden, kStartTime, kDuration,
    kHostcode, kColumnCount
};
// clang-format on

// How each column's field is stored: texts (written quoted or plain) and yes/no flags by their
// place in the record; every other column has a rule of its own.
enum FieldKind { kOtherField, kTextField, kFlagField };
struct FieldOfColumn {
    FieldKind kind;
    size_t offset;
    size_t size;
    bool quoted;
};
#define VESK_TEXT(f, quoted) \
    { kTextField, offsetof(StationProfile, f), sizeof(StationProfile::f), quoted }
#define VESK_FLAG(f) \
    { kFlagField, offsetof(StationProfile, f), sizeof(StationProfile::f), false }
#define VESK_OTHER \
    { kOtherField, 0, 0, false }
// clang-format off
const FieldOfColumn kFields[kColumnCount] = {
    VESK_TEXT(name, true), VESK_TEXT(Server, false), VESK_TEXT(User, false),
    VESK_TEXT(Password, false), VESK_TEXT(Mount, false), VESK_TEXT(Description, true),
    VESK_OTHER, VESK_OTHER, VESK_OTHER, VESK_OTHER,                    // Protocol, Encoder, Mode, Bitrate
    VESK_FLAG(GlobalRtpUdp), VESK_FLAG(SendPassword), VESK_FLAG(FilterOnPassword),
    VESK_OTHER, VESK_OTHER, VESK_OTHER, VESK_OTHER, VESK_OTHER, VESK_OTHER, VESK_OTHER,
    VESK_TEXT(StreamTitle, true),
    VESK_OTHER, VESK_OTHER, VESK_OTHER, VESK_OTHER,                    // req codec .. req sample-rate
    VESK_TEXT(StunServer, false), VESK_OTHER, VESK_OTHER,              // Answer mode, Frames
    VESK_TEXT(Folder, true), VESK_FLAG(Locked),
    VESK_OTHER, VESK_OTHER, VESK_OTHER, VESK_OTHER,                    // jitter, resolution, video bitrate, ptime
    VESK_TEXT(SecureSeed, true), VESK_OTHER, VESK_OTHER,               // FF interval, frame rate
    VESK_FLAG(Pushtotalk), VESK_FLAG(AutoRecord), VESK_FLAG(OpusCbr), VESK_FLAG(StreamCloning),
    VESK_FLAG(ClearMode), VESK_FLAG(Redial), VESK_TEXT(StreamIcon, true), VESK_TEXT(RecName, true),
    VESK_FLAG(Hidden), VESK_TEXT(StartTime, true), VESK_TEXT(Duration, true), VESK_TEXT(Hostcode, true)};
// clang-format on
#undef VESK_TEXT
#undef VESK_FLAG
#undef VESK_OTHER

// Flags are one byte or a 32-bit number in the record.
bool Flag(const char* at, size_t size) {
    if (size == 1) return *at != 0;
    int32_t v;
    memcpy(&v, at, sizeof v);
    return v != 0;
}

void SetFlag(char* at, size_t size, bool set) {
    if (size == 1) {
        *at = set ? 1 : 0;
        return;
    }
    int32_t v = set ? 1 : 0;
    memcpy(at, &v, sizeof v);
}

// The stored station columns the phonebook column list leaves out: written after it so that a
// phonebook written back keeps its icons and hosted-room values.
const int kStationExtraColumns[] = {kStreamIcon, kRecName, kHidden, kStartTime, kDuration, kHostcode};

struct Keyword {
    const char* text;
    int code;
};

// Read in this order; the first equal text wins.
// clang-format off
const Keyword kProtocolKeywords[] = {
    {"shoutcast", 2}, {"icecast", 0}, {"udp", 33}, {"rtp", 32}, {"sc-rtp", 38}, {"mc-src", 36},
    {"mc-rcv", 35}, {"nacip", 34}, {"sc-nacip", 44}, {"sip", 34}, {"sc-sip", 44}, {"avsip", 39},
    {"avrtp", 40}, {"sc-avrtp", 41}, {"vesk", 37}, {"srt-tx", 42}, {"srt-rx", 43}};
// clang-format on

// What the writer writes for each code; every other code is written "rtp".
// clang-format off
const Keyword kProtocolNames[] = {
    {"icecast", 0}, {"shoutcast", 2}, {"udp", 33}, {"nacip", 34}, {"mc-rcv", 35}, {"mc-src", 36},
    {"vesk", 37}, {"sc-rtp", 38}, {"avsip", 39}, {"avrtp", 40}, {"sc-avrtp", 41}, {"srt-tx", 42},
    {"srt-rx", 43}, {"sc-sip", 44}};
// clang-format on

const char* ProtocolName(int code) {
    for (const Keyword& k : kProtocolNames)
        if (k.code == code) return k.text;
    return "rtp";
}

constexpr int kFollowCaller = 32;
constexpr int kNoEncoding = 33;
constexpr int kLastEncoderType = 33;

bool lastReadComplete = true;

bool Same(const char* a, const char* b) {
    return strcasecmp(a, b) == 0;
}

bool IsYes(const char* f) {
    return Same(f, "yes");
}

// The C library's base-10 reading (leading space and sign, stops at the first non-digit, 0 for
// no digits), held to the range of the field it goes into.
long long Number(const char* f, long long lo, long long hi) {
    long long v = strtoll(f, nullptr, 10);
    return std::min(std::max(v, lo), hi);
}

int32_t Int32(const char* f) {
    return static_cast<int32_t>(Number(f, INT32_MIN, INT32_MAX));
}

// Bitrates from 1 to 999 are written in kbit/s.
int32_t Bitrate(const char* f) {
    int32_t v = Int32(f);
    return (v >= 1 && v <= 999) ? v * 1000 : v;
}

// The encoder type whose short name equals the text, or 255 when no offered type carries it.
// "Follow caller" and "No encoding" have no channel list but are stored choices all the same.
uint8_t EncoderType(const char* f) {
    for (int t = 0; t <= kLastEncoderType; ++t) {
        const EncoderCapabilities* row = GetEncoderCapabilities(t, 0);
        if (!Same(f, row->shortName)) continue;
        bool offered = row->channels[0] != 0 || t == kFollowCaller || t == kNoEncoding;
        return offered ? static_cast<uint8_t>(t) : 255;
    }
    return 255;
}

uint8_t QosValue(const char* f) {
    if (Same(f, "Audio/Video")) return 64;
    if (Same(f, "Voice")) return 128;
    if (Same(f, "EF")) return 46;
    if (strncasecmp(f, "0x", 2) == 0) return static_cast<uint8_t>(strtoull(f + 2, nullptr, 16) & 0xFF);
    return 0;
}

int32_t VideoBitrate(const char* f) {
    if (*f == 0) return 256;
    int32_t v = Int32(f);
    if (v <= 383) return 256;
    if (v <= 767) return 512;
    if (v <= 1499) return 1000;
    if (v <= 2999) return 2000;
    return 4000;
}

// "%dx%d"; anything but two numbers gives no resolution.
void VideoResolution(StationProfile* s, const char* f) {
    char* end = nullptr;
    long long w = strtoll(f, &end, 10);
    if (end == f || *end != 'x') return void(s->VideoWidth = s->VideoHeight = 0);
    const char* second = end + 1;
    long long h = strtoll(second, &end, 10);
    if (end == second) return void(s->VideoWidth = s->VideoHeight = 0);
    s->VideoWidth = static_cast<int16_t>(std::min<long long>(std::max<long long>(w, INT16_MIN), INT16_MAX));
    s->VideoHeight = static_cast<int16_t>(std::min<long long>(std::max<long long>(h, INT16_MIN), INT16_MAX));
}

void ExtraJitter(StationProfile* s, const char* f) {
    if (*f == 0) {
        s->ExtraJitter = 100;
        s->DynamicJitter = 0;
        return;
    }
    // The number is the whole jitter word; a small one has no dynamic half.
    uint32_t word = static_cast<uint32_t>(Number(f, INT32_MIN, UINT32_MAX));
    s->ExtraJitter = static_cast<uint16_t>(word & 0xFFFF);
    s->DynamicJitter = static_cast<int16_t>(word >> 16);
}

int ProtocolCode(const char* f) {
    for (const Keyword& k : kProtocolKeywords)
        if (Same(f, k.text)) return k.code;
    return 32;
}

int8_t ModeValue(const char* f) {
    if (Same(f, "mono")) return 1;
    if (Same(f, "stereo")) return 2;
    long long n = Number(f, INT8_MIN, INT8_MAX);
    return (n == 0 || n > 16) ? 1 : static_cast<int8_t>(n);
}

uint8_t CompCodec(const char* f) {
    if (Same(f, "mp2")) return 0;
    if (Same(f, "aac") || Same(f, "AAC-LC")) return 2;
    return 3;
}

uint8_t CompMode(const char* f) {
    if (Same(f, "mayah")) return 1;
    if (Same(f, "prodys")) return 2;
    if (Same(f, "comrex")) return 3;
    return 0;
}

void ApplyNumber(StationProfile* s, int column, const char* f) {
    bool empty = *f == 0;
    switch (column) {
        case kProtocol:
            s->Protocol = ProtocolCode(f);
            return;
        case kEncoder:
            s->Encoder = static_cast<int8_t>(EncoderType(f));
            return;
        case kMode:
            s->Mode = ModeValue(f);
            return;
        case kBitrate:
            s->Bitrate = Bitrate(f);
            return;
        case kExtraJitter:
            return ExtraJitter(s, f);
        case kCompMode:
            s->CompMode = CompMode(f);
            return;
        case kCompCodec:
            s->CompCodec = CompCodec(f);
            return;
        case kCompBitrate:
            s->CompBitrate = empty ? 64000 : Bitrate(f);
            return;
        case kQos:
            s->QOS = QosValue(f);
            return;
        case kSampleRate:
            s->SampleRate = empty ? 48000 : Int32(f);
            return;
        case kReqCodec:
            s->ReqCodec = EncoderType(f);
            return;
        case kReqBitrate:
            s->ReqBitrate = empty ? 64000 : Bitrate(f);
            return;
        case kReqChannels:
            s->ReqChannels = Same(f, "stereo") ? 2 : 1;
            return;
        case kReqSampleRate:
            s->ReqSampleRate = empty ? 48000 : Int32(f);
            return;
        case kAnswerMode:
            s->AnswerMode = Same(f, "symmetric") ? 255 : 0;
            return;
        case kFrames:
            s->Frames = static_cast<uint8_t>(std::min<long long>(Number(f, 0, 255), 4));
            return;
        case kDynamicJitter:
            s->DynamicJitter = static_cast<int16_t>(Number(f, INT16_MIN, INT16_MAX));
            return;
        case kVideoRes:
            if (!empty) VideoResolution(s, f);
            return;
        case kVideoBitrate:
            s->VideoBitrate = VideoBitrate(f);
            return;
        case kPtime:
            s->ptime = Int32(f);
            return;
        case kVideoFF:
            s->VideoFFInterval = Int32(f);
            return;
        case kVideoFramerate:
            s->VideoFramerate = Int32(f);
            return;
        default:
            return;
    }
}

void ApplyField(StationProfile* s, int column, const char* f) {
    const FieldOfColumn& field = kFields[column];
    char* at = reinterpret_cast<char*>(s) + field.offset;
    if (field.kind == kTextField) {
        // Empty texts with a default of their own.
        if (*f == 0 && column == kDescription) f = s->name;
        if (*f == 0 && column == kStreamTitle) f = "Vesk Live";
        return strcpy_qrn(at, f, field.size);
    }
    if (field.kind == kFlagField) {
        bool set = column == kGlobal ? !Same(f, "no") : IsYes(f);
        return SetFlag(at, field.size, set);
    }
    ApplyNumber(s, column, f);
}

void NewRow(StationProfile* s, int lockedDefault) {
    memset(s, 0, sizeof *s);
    s->ReqCodec = 255;
    s->ExtraJitter = 100;
    s->AnswerMode = 255;
    s->SampleRate = 48000;
    s->Locked = lockedDefault;
}

void FinishRow(StationProfile* s) {
    if (s->Protocol == 35) s->Encoder = kNoEncoding;
    if (s->GlobalRtpUdp == 0) return;
    s->ExtraJitter = 100;
    s->DynamicJitter = 0;
    s->SpareFlag = 0;
    s->SendPassword = 0;
    s->FilterOnPassword = 0;
    s->CompMode = 0;
    s->CompCodec = 0;
    s->CompBitrate = 0;
}

int ColumnNumber(const char* name) {
    for (int c = 0; c < kColumnCount; ++c)
        if (Same(name, ReadCSVHeader[c])) return c;
    return -1;
}

// Line and field buffers of the reader: one line, and one field of it at most.
char lineBuffer[kMaxStationLine + 1];
char fieldBuffer[kMaxStationLine + 1];

// Reads the header into `map`; returns the number of known names.
int ReadHeader(const char* line, int n, int* map, int* columns) {
    int known = 0, pos = 0;
    *columns = 0;
    while (pos <= n && *columns < kMaxStationColumns) {
        GetNext(line, &pos, fieldBuffer, n);
        int c = ColumnNumber(fieldBuffer);
        map[(*columns)++] = c;
        if (c >= 0) ++known;
    }
    return known;
}

void ReadRow(const char* line, int n, const int* map, int columns, StationProfile* s) {
    // A comma at the end of a line ends a last, empty field (RFC 4180); the writer's own rows
    // end that way, and that field lies beyond their header's columns.
    int pos = 0;
    for (int k = 0; pos <= n; ++k) {
        GetNext(line, &pos, fieldBuffer, n);
        if (k >= columns || map[k] < 0 || map[k] == kFlow) continue;
        ApplyField(s, map[k], fieldBuffer);
    }
    FinishRow(s);
}

// True when anything but line ends follows: rows after an empty line, after a zero byte or
// beyond the 4096th, which a read does not take.
bool RowsLeft(const char* from, const char* end) {
    for (const char* p = from; p < end; ++p)
        if (*p != '\r' && *p != '\n' && *p != 0) return true;
    return false;
}

StationProfile** ParseWith(int (*reader)(char*, int, int), const char* text, int length, int* count,
                           int lockedDefault) {
    std::fill(std::begin(Profiles), std::end(Profiles), nullptr);
    int n = 0;
    if (text != nullptr && length > 0) {
        std::vector<char> copy(static_cast<size_t>(length) + 10, 0);
        memcpy(copy.data(), text, static_cast<size_t>(length));
        n = reader(copy.data(), length, lockedDefault);
    }
    if (count != nullptr) *count = n;
    return Profiles;
}

int KQReader(char* text, int, int lockedDefault) {
    return KQGetServerList(text, lockedDefault);
}

}  // namespace

int ReadLine(char** cursor, char* line) {
    const char* p = *cursor;
    int n = 0;
    bool inQuotes = false, fieldStart = true;
    while (n < kMaxStationLine) {
        char c = *p;
        if (c == 0) break;
        if (inQuotes) {
            // A doubled quote stays inside the field; a single one closes it.
            if (c == '"' && p[1] == '"' && n + 1 < kMaxStationLine) {
                line[n++] = *p++;
            } else if (c == '"') {
                inQuotes = false;
            }
            line[n++] = *p++;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++p;
            if (*p == '\r' || *p == '\n') ++p;
            break;
        }
        inQuotes = c == '"' && fieldStart;
        fieldStart = c == ',';
        line[n++] = *p++;
    }
    if (n == kMaxStationLine) lastReadComplete = false;
    line[n] = 0;
    *cursor = const_cast<char*>(p);
    return n;
}

int GetNext(const char* line, int* position, char* field, int length) {
    int p = *position, n = 0;
    if (p >= length) {
        field[0] = 0;
        *position = p + 1;
        return 0;
    }
    if (line[p] != '"') {
        for (; p < length && line[p] != ','; ++p)
            if (line[p] != '"') field[n++] = line[p];
    } else {
        for (++p; p < length; ++p) {
            if (line[p] == '"' && (p + 1 >= length || line[p + 1] != '"')) {
                ++p;
                break;
            }
            if (line[p] == '"') ++p;
            field[n++] = line[p];
        }
        while (p < length && line[p] != ',') ++p;
    }
    field[n] = 0;
    *position = p < length ? p + 1 : length + 1;
    return n;
}

int GetServerList(char* text, int length, int lockedDefault) {
    lastReadComplete = true;
    if (text == nullptr || length <= 0) return 0;
    text[length] = 0;
    char* cursor = text;
    // A UTF-8 byte-order mark is no part of the first column's name.
    if (length >= 3 && memcmp(text, "\xEF\xBB\xBF", 3) == 0) cursor += 3;
    int map[kMaxStationColumns];
    int columns = 0;
    int n = ReadLine(&cursor, lineBuffer);
    if (n == 0 || ReadHeader(lineBuffer, n, map, &columns) <= 3) return 0;
    int count = 0;
    while (count < kMaxStationRecords) {
        n = ReadLine(&cursor, lineBuffer);
        if (n == 0) break;
        StationProfile* s = &iProfiles[count];
        Profiles[count] = s;
        NewRow(s, lockedDefault);
        ReadRow(lineBuffer, n, map, columns, s);
        ++count;
    }
    if (RowsLeft(cursor, text + length)) lastReadComplete = false;
    return count;
}

bool StationListComplete() {
    return lastReadComplete;
}

StationProfile** ParseStationList(const char* text, int length, int* count, int lockedDefault) {
    lastReadComplete = true;
    return ParseWith(GetServerList, text, length, count, lockedDefault);
}

// ---------------------------------------------------------------------------------------------
// Writer

namespace {

void Append(std::string* out, const char* text) {
    out->append(text);
}

// A quoted field; a double quote inside is doubled.
void AppendQuoted(std::string* out, const char* text) {
    out->push_back('"');
    for (const char* p = text; *p; ++p) {
        if (*p == '"') out->push_back('"');
        out->push_back(*p);
    }
    out->push_back('"');
}

// A plain field, quoted only when it holds a separator, a quote or a line end.
void AppendPlain(std::string* out, const char* text) {
    if (strpbrk(text, ",\"\r\n") != nullptr)
        AppendQuoted(out, text);
    else
        Append(out, text);
}

void AppendNumber(std::string* out, long long v) {
    char b[32];
    snprintf(b, sizeof b, "%lld", v);
    Append(out, b);
}

void AppendNonZero(std::string* out, long long v) {
    if (v != 0) AppendNumber(out, v);
}

void AppendYesNo(std::string* out, long long v) {
    Append(out, v != 0 ? "yes" : "no");
}

// The short name of an encoder type 0 to 33; anything else is written empty and so reads back
// as "not found" rather than as some other codec.
void AppendEncoder(std::string* out, unsigned type) {
    if (type <= kLastEncoderType) Append(out, GetEncoderCapabilities(static_cast<int>(type), 0)->shortName);
}

void AppendQos(std::string* out, uint8_t qos) {
    char b[8];
    switch (qos) {
        case 0:
            return;
        case 64:
            return Append(out, "Audio/Video");
        case 128:
            return Append(out, "Voice");
        case 46:
            return Append(out, "EF");
        default:
            snprintf(b, sizeof b, "0x%x", qos);
            return Append(out, b);
    }
}

void AppendMode(std::string* out, int8_t mode) {
    if (mode == 1) return Append(out, "mono");
    if (mode == 2) return Append(out, "stereo");
    AppendNumber(out, mode);
}

const char* CompModeName(uint8_t v) {
    switch (v) {
        case 1:
            return "Mayah";
        case 2:
            return "Prodys";
        case 3:
            return "Comrex";
        default:
            return "";
    }
}

const char* CompCodecName(uint8_t v) {
    switch (v) {
        case 0:
            return "MP2";
        case 2:
        case 25:
            return "AAC-LC";
        case 3:
            return "AAC-HE";
        default:
            return "";
    }
}

void AppendVideoResolution(std::string* out, const StationProfile& s) {
    if (s.VideoWidth == 0 && s.VideoHeight == 0) return;
    char b[32];
    snprintf(b, sizeof b, "%dx%d", s.VideoWidth, s.VideoHeight);
    Append(out, b);
}

void AppendNumberColumn(std::string* out, const StationProfile& s, int column) {
    switch (column) {
        case kProtocol:
            return Append(out, ProtocolName(s.Protocol));
        case kEncoder:
            return AppendEncoder(out, static_cast<uint8_t>(s.Encoder));
        case kMode:
            return AppendMode(out, s.Mode);
        case kBitrate:
            return AppendNumber(out, s.Bitrate);
        case kExtraJitter:
            return AppendNumber(out, s.ExtraJitter);
        case kCompMode:
            return Append(out, CompModeName(s.CompMode));
        case kCompCodec:
            return Append(out, CompCodecName(s.CompCodec));
        case kCompBitrate:
            return AppendNonZero(out, s.CompBitrate);
        case kQos:
            return AppendQos(out, s.QOS);
        case kSampleRate:
            return AppendNonZero(out, s.SampleRate);
        case kReqCodec:
            return AppendEncoder(out, s.ReqCodec);
        case kReqBitrate:
            return AppendNonZero(out, s.ReqBitrate);
        case kReqChannels:
            return Append(out, s.ReqChannels == 2 ? "stereo" : "mono");
        case kReqSampleRate:
            return AppendNonZero(out, s.ReqSampleRate);
        case kAnswerMode:
            return Append(out, s.AnswerMode == 255 ? "symmetric" : "force format");
        case kFrames:
            return AppendNonZero(out, (s.Frames >= 1 && s.Frames <= 9) ? s.Frames : 0);
        case kDynamicJitter:
            return AppendNumber(out, s.DynamicJitter);
        case kVideoRes:
            return AppendVideoResolution(out, s);
        case kVideoBitrate:
            return AppendNonZero(out, s.VideoBitrate);
        case kPtime:
            return AppendNonZero(out, s.ptime);
        case kVideoFF:
            return AppendNonZero(out, s.VideoFFInterval);
        case kVideoFramerate:
            return AppendNonZero(out, s.VideoFramerate);
        default:
            return;
    }
}

void AppendColumn(std::string* out, const StationProfile& s, int column) {
    const FieldOfColumn& field = kFields[column];
    const char* at = reinterpret_cast<const char*>(&s) + field.offset;
    if (field.kind == kTextField && field.quoted)
        AppendQuoted(out, at);
    else if (field.kind == kTextField)
        AppendPlain(out, at);
    else if (field.kind == kFlagField)
        AppendYesNo(out, Flag(at, field.size));
    else
        AppendNumberColumn(out, s, column);
    out->push_back(',');
}

// The column numbers a mode writes, in order.
std::vector<int> WrittenColumns(int mode) {
    std::vector<int> columns;
    if (mode == kHostedRoomCsvMode) {
        for (const char* name : VantosCSVHeader) columns.push_back(ColumnNumber(name));
        return columns;
    }
    for (const char* name : LiveCSVHeader) columns.push_back(ColumnNumber(name));
    columns.insert(columns.end(), std::begin(kStationExtraColumns), std::end(kStationExtraColumns));
    return columns;
}

}  // namespace

void WriteStationsToCSV(int mode, StationProfile* const* table, int count, std::string* out) {
    if (out == nullptr) return;
    const std::vector<int> columns = WrittenColumns(mode);
    for (int c : columns) {
        out->append(ReadCSVHeader[c]);
        out->push_back(',');
    }
    out->append("\n\r");
    for (int i = 0; table != nullptr && i < count; ++i) {
        if (table[i] == nullptr) continue;
        const StationProfile s = *table[i];
        for (int c : columns) AppendColumn(out, s, c);
        out->append("\n\r");
    }
}

// ---------------------------------------------------------------------------------------------
// XML server lists

namespace {

const char kProfileMarker[] = "<profile name=";
const char kAgentMarker[] = "<user-agent sip-id=";
const char kConnectedMarker[] = "connected-to=\"";
const char kRefMarker[] = "profile-ref name=\"";

size_t Count(const char* text, const char* marker) {
    size_t n = 0;
    for (const char* p = strstr(text, marker); p != nullptr; p = strstr(p + 1, marker)) ++n;
    return n;
}

// Cuts a text to `limit` bytes without splitting a UTF-8 character.
void CopyCut(char* dst, const char* src, size_t limit) {
    size_t n = strnlen(src, limit + 1);
    if (n > limit) {
        n = limit;
        while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
    }
    memcpy(dst, src, n);
    dst[n] = 0;
}

// Whole attribute lines only, as many as fit in `limit` bytes.
void CopyWholeLines(char* dst, const char* src, size_t limit) {
    size_t used = 0;
    for (const char* p = src; *p;) {
        const char* lf = strchr(p, '\n');
        size_t len = lf ? static_cast<size_t>(lf - p) + 1 : strlen(p);
        if (used + len > limit) break;
        memcpy(dst + used, p, len);
        used += len;
        p += len;
    }
    dst[used] = 0;
}

// The value after a marker: quoted up to the next double quote, else up to `plainEnd`. The end
// is overwritten by a zero byte when it lies before `limit` (null: no limit). Null when the value
// has no end there.
char* MarkedValue(char* marker, size_t markerLength, const char* plainEnd, const char* limit, char** after) {
    char* v = marker + markerLength;
    bool quoted = *v == '"';
    if (quoted) ++v;
    char* end = quoted ? strchr(v, '"') : strstr(v, plainEnd);
    if (end == nullptr || (limit != nullptr && end >= limit)) return nullptr;
    *end = 0;
    *after = end + (quoted ? 1 : strlen(plainEnd));
    return v;
}

// A number after the first `key` at or after `from`, or `fallback`.
long long NumberAfter(const char* from, const char* key, long long fallback) {
    if (from == nullptr) return fallback;
    const char* p = strstr(from, key);
    return p ? strtoll(p + strlen(key), nullptr, 10) : fallback;
}

int Clamp32(long long v) {
    return static_cast<int>(std::min<long long>(std::max<long long>(v, INT32_MIN), INT32_MAX));
}

struct StaticType {
    int payload, encoder, bitrate, rate, channels;
};

const StaticType kStaticTypes[] = {{8, 7, 64000, 8000, 1},
                                   {9, 9, 64000, 48000, 1},
                                   {10, 10, 1411200, 44100, 2},
                                   {11, 10, 705600, 44100, 1},
                                   {14, 0, 64000, 48000, 1}};

// The format parameters of a payload type: "fmtp:" and the type, not a longer number.
const char* FormatParameters(const char* from, int payload) {
    char key[32];
    snprintf(key, sizeof key, "fmtp:%d", payload);
    size_t n = strlen(key);
    for (const char* p = strstr(from, key); p != nullptr; p = strstr(p + 1, key))
        if (p[n] < '0' || p[n] > '9') return p;
    return nullptr;
}

int FillStaticType(KQProfile* pr, int payload, const char* fmtp) {
    for (const StaticType& t : kStaticTypes) {
        if (t.payload != payload) continue;
        pr->encoder = t.encoder;
        pr->bitrate = t.bitrate;
        pr->samplerate = t.rate;
        pr->channels = t.channels;
        if (payload == 14 && fmtp != nullptr) {
            if (strstr(fmtp, "mode=stereo") != nullptr) pr->channels = 2;
            pr->bitrate = Clamp32(NumberAfter(fmtp, "bitrate=", pr->bitrate));
            pr->samplerate = Clamp32(NumberAfter(fmtp, "samplerate=", pr->samplerate));
        }
        return 0;
    }
    return -1;
}

int FillDynamicType(KQProfile* pr, const char* encoding, const char* fmtp) {
    char name[256] = {};
    long long rate = 0, channels = 0;
    const char* p = encoding;
    size_t n = strcspn(p, "/");
    memcpy(name, p, std::min<size_t>(n, sizeof name - 1));
    if (p[n] == '/') {
        char* end = nullptr;
        rate = std::min<long long>(std::max<long long>(strtoll(p + n + 1, &end, 10), 0), INT32_MAX);
        if (*end == '/') channels = strtoll(end + 1, nullptr, 10);
    }
    if (Same(name, "opus")) {
        pr->encoder = 22;
        pr->samplerate = Clamp32(rate);
        pr->channels = (fmtp && strstr(fmtp, "sprop-stereo=1")) ? 2 : 1;
        pr->bitrate = Clamp32(NumberAfter(fmtp, "maxaveragebitrate=", 0));
        pr->cbr = (fmtp && strstr(fmtp, "cbr=1")) ? 1 : 0;
        return 0;
    }
    if (Same(name, "L24")) {
        // Without a channel count an L24 stream is mono (its RTP default).
        channels = channels > 0 ? std::min<long long>(channels, 64) : 1;
        pr->encoder = 23;
        pr->samplerate = Clamp32(rate);
        pr->channels = static_cast<int>(channels);
        pr->bitrate = Clamp32(rate * channels * 24);
        return 0;
    }
    return -1;
}

// A static payload type may come without rtpmap: then the media line's first format names it.
int FillFromMediaLine(KQProfile* pr, const char* sdp) {
    const char* m = strstr(sdp, "m=audio ");
    if (m == nullptr) return 0;
    char* end = nullptr;
    const char* p = m + 8;
    strtoll(p, &end, 10);  // port
    p = end + strspn(end, " \t");
    p += strcspn(p, " \t\r\n");  // transport
    p += strspn(p, " \t");
    long long payload = strtoll(p, &end, 10);
    if (end == p || payload < 0 || payload >= 96) return -1;
    return FillStaticType(pr, static_cast<int>(payload), FormatParameters(sdp, static_cast<int>(payload)));
}

int FillCodec(KQProfile* pr, const char* rtpmap) {
    const char* p = rtpmap + 7;
    char* end = nullptr;
    long long payload = strtoll(p, &end, 10);
    if (end == p || payload < 0 || payload > 127) return -1;
    while (*end == ' ' || *end == '\t') ++end;
    char encoding[256] = {};
    size_t n = strcspn(end, " \t\r\n");
    memcpy(encoding, end, std::min<size_t>(n, sizeof encoding - 1));
    const char* fmtp = FormatParameters(rtpmap, static_cast<int>(payload));
    if (payload < 96) return FillStaticType(pr, static_cast<int>(payload), fmtp);
    return FillDynamicType(pr, encoding, fmtp);
}

const char* NextAttributeLine(const char* sdp, const char* after) {
    const char* from = after ? after + 1 : sdp;
    const char* p = strstr(from, "a=ebuacip");
    return p ? p : strstr(from, "a=proaudio");
}

void FillAttributeLines(KQProfile* pr, const char* sdp) {
    size_t used = 0;
    const size_t room = sizeof pr->attributes - 1;
    for (const char* s = NextAttributeLine(sdp, nullptr); s; s = NextAttributeLine(sdp, s)) {
        size_t len = strcspn(s, "\n");
        if (used + len + 1 > room) continue;
        memcpy(pr->attributes + used, s, len);
        used += len;
        pr->attributes[used++] = '\n';
    }
    pr->attributes[used] = 0;
}

// The profiles of the list that fill from their SDP.
std::vector<KQProfile> ReadProfiles(char* profiles) {
    std::vector<KQProfile> list(Count(profiles, kProfileMarker));
    size_t retained = 0;
    char* p = profiles;
    while (retained < list.size()) {
        char* m = strstr(p, kProfileMarker);
        if (m == nullptr) break;
        KQProfile& pr = list[retained];
        memset(&pr, 0, sizeof pr);
        char* name = MarkedValue(m, sizeof kProfileMarker - 1, ">", nullptr, &p);
        if (name == nullptr) break;
        CopyCut(pr.name, name, sizeof pr.name - 1);
        char* sdp = strstr(p, "<sdp>");
        if (sdp == nullptr) continue;
        sdp += 5;
        char* sdpEnd = strstr(sdp, "</sdp>");
        if (sdpEnd != nullptr) {
            *sdpEnd = 0;
            p = sdpEnd + 6;
        } else {
            p = sdp + strlen(sdp);
        }
        if (FillProfileFromSDP(&pr, sdp) == 0) ++retained;
    }
    list.resize(retained);
    return list;
}

void NewServerListStation(StationProfile* s, const char* name, const char* address, const char* mount,
                          int lockedDefault) {
    memset(s, 0, sizeof *s);
    CopyCut(s->name, name, sizeof s->name - 1);
    strcpy_qrn(s->Server, address, sizeof s->Server);
    s->ReqCodec = 255;
    s->ExtraJitter = 100;
    s->Locked = lockedDefault;
    s->SampleRate = 48000;
    s->Bitrate = 64000;
    s->Protocol = 34;
    if (mount != nullptr) CopyCut(s->Mount, mount, sizeof s->Mount - 1);
    strcpy_qrn(s->User, "Default user", sizeof s->User);
}

void TakeProfile(StationProfile* s, const KQProfile& pr) {
    CopyWholeLines(s->SdpExtra, pr.attributes, sizeof s->SdpExtra - 1);
    s->Encoder = static_cast<int8_t>(pr.encoder);
    s->Bitrate = pr.bitrate;
    s->SampleRate = pr.samplerate;
    s->Mode = static_cast<int8_t>(std::min(pr.channels, 127));
    s->ptime = pr.ptime;
    s->OpusCbr = pr.cbr;
}

// Profile names are held cut to their field; a reference is cut the same way to find its profile.
const KQProfile* FindProfile(const std::vector<KQProfile>& list, const char* name) {
    char cut[sizeof list[0].name];
    CopyCut(cut, name, sizeof cut - 1);
    for (const KQProfile& pr : list)
        if (strcmp(pr.name, cut) == 0) return &pr;
    return nullptr;
}

// One user agent from `m` (its marker); `*next` is where the search for the next one goes on.
// Its attributes and references are looked for before the next user agent only.
bool ReadUserAgent(char* m, const std::vector<KQProfile>& list, int lockedDefault, int index, char** next) {
    char* v = m + sizeof kAgentMarker - 1;
    *next = v;
    char* limit = strstr(v, kAgentMarker);
    if (limit == nullptr) limit = v + strlen(v);
    if (*v == '"') ++v;
    char* lt = strstr(v, "&lt;");
    char* gt = lt && lt < limit ? strstr(lt + 4, "&gt;") : nullptr;
    if (gt == nullptr || gt >= limit) return false;
    *lt = 0;
    *gt = 0;
    *next = gt + 4;
    const char* name = v;
    const char* address = lt + 4;
    // A name is cut to its field below; a cut address would call someone else.
    if (strlen(address) >= sizeof(StationProfile::Server)) return false;
    char* after = *next;
    char* c = strstr(after, kConnectedMarker);
    const char* mount = nullptr;
    if (c != nullptr && c < limit) mount = MarkedValue(c, sizeof kConnectedMarker - 2, "\"", limit, &after);
    // Values end in place with zero bytes: the next search starts after the last one written.
    *next = after;
    char* end = strstr(after, "</profile-rec>");
    if (end == nullptr || end > limit) return false;
    *next = end;
    StationProfile* s = &iProfiles[index];
    for (char* r = strstr(after, kRefMarker); r != nullptr && r < end; r = strstr(r, kRefMarker)) {
        const char* ref = MarkedValue(r, sizeof kRefMarker - 2, "\"", end, &r);
        if (ref == nullptr) break;
        NewServerListStation(s, name, address, mount, lockedDefault);
        const KQProfile* pr = FindProfile(list, ref);
        if (pr != nullptr) {
            TakeProfile(s, *pr);
            Profiles[index] = s;
            return true;
        }
    }
    return false;
}

}  // namespace

int FillProfileFromSDP(KQProfile* profile, char* sdp) {
    if (profile == nullptr || sdp == nullptr) return -1;
    const char* rtpmap = strstr(sdp, "rtpmap:");
    int codec = rtpmap != nullptr ? FillCodec(profile, rtpmap) : FillFromMediaLine(profile, sdp);
    if (codec != 0) return -1;
    profile->attributes[0] = 0;
    profile->ptime = Clamp32(NumberAfter(sdp, "a=ptime:", 0));
    FillAttributeLines(profile, sdp);
    return 0;
}

int KQGetServerList(char* text, int lockedDefault) {
    if (text == nullptr) return 0;
    char* profiles = strstr(text, "<profiles");
    char* agents = strstr(text, "<user-agents");
    if (profiles == nullptr || agents == nullptr) return 0;
    const std::vector<KQProfile> list = ReadProfiles(profiles);
    int count = 0;
    char* p = agents;
    while (count < kMaxStationRecords) {
        char* m = strstr(p, kAgentMarker);
        if (m == nullptr) break;
        if (ReadUserAgent(m, list, lockedDefault, count, &p)) ++count;
    }
    return count;
}

StationProfile** KQParseStationList(const char* text, int length, int* count, int lockedDefault) {
    return ParseWith(KQReader, text, length, count, lockedDefault);
}

// ---------------------------------------------------------------------------------------------
// Filter lists

namespace {

const char kFilterMarker[] = "<filter name=";
const char kOptionMarker[] = "<option name=";

// The options of one filter, between `from` and `limit`; one rule finds and ends each value.
std::vector<char*> ReadOptions(char* from, const char* limit) {
    std::vector<char*> options;
    char* p = from;
    for (char* m = strstr(p, kOptionMarker); m != nullptr && m < limit; m = strstr(p, kOptionMarker)) {
        const char* v = MarkedValue(m, sizeof kOptionMarker - 1, "/>", limit, &p);
        if (v == nullptr) break;
        size_t n = strlen(v);
        char* copy = new char[n + 1];
        memcpy(copy, v, n + 1);
        options.push_back(copy);
    }
    return options;
}

void ReadFilter(KQFilter* f, char* m, char* limit) {
    char* after = m + sizeof kFilterMarker - 1;
    const char* name = MarkedValue(m, sizeof kFilterMarker - 1, ">", limit, &after);
    if (name != nullptr) CopyCut(f->name, name, sizeof f->name - 1);
    std::vector<char*> options = ReadOptions(after, limit);
    f->optionCount = static_cast<int>(options.size());
    f->options = new char*[options.size() + 1];
    std::copy(options.begin(), options.end(), f->options);
    f->options[options.size()] = nullptr;
}

}  // namespace

void FreeKQFilters() {
    for (int i = 0; KQFilters != nullptr && i < nrKQfilters; ++i) {
        for (int k = 0; k < KQFilters[i].optionCount; ++k) delete[] KQFilters[i].options[k];
        delete[] KQFilters[i].options;
    }
    delete[] KQFilters;
    KQFilters = nullptr;
    nrKQfilters = 0;
}

int ParseKQFilters(char* text, int length, KQFilter** list) {
    if (list != nullptr) *list = nullptr;
    FreeKQFilters();
    if (text == nullptr || length <= 0) return 0;
    text[length - 1] = 0;
    std::vector<char*> markers;
    for (char* p = strstr(text, kFilterMarker); p != nullptr; p = strstr(p + 1, kFilterMarker))
        markers.push_back(p);
    if (markers.empty()) return 0;
    const int n = static_cast<int>(markers.size());
    KQFilters = new KQFilter[n + 1]();
    nrKQfilters = n;
    for (int i = 0; i < n; ++i) {
        char* limit = i + 1 < n ? markers[i + 1] : text + length - 1;
        ReadFilter(&KQFilters[i], markers[i], limit);
    }
    if (list != nullptr) *list = KQFilters;
    return n;
}
