// Shared helpers of the station tests: records in the form the CSV writer keeps exactly, texts
// that try every quoting rule, and field-by-field record comparison.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "GetServerList.h"
#include "StationProfile.h"
#include "capabilities.h"

namespace stationtest {

// Pieces that hostile station texts are made of: separators, quotes, both line ends in both
// orders, and UTF-8 of two, three and four bytes.
inline std::string HostileText(std::mt19937& rng, size_t maxBytes) {
    static const char* pieces[] = {",", "\"",  "\r", "\n",   "\r\n", "\n\r",       "\"\"", "a", "Z",
                                   " ", "x,y", "é",  "日本", "🎙", "Studio 1.5", "'",    ";", "\t"};
    // Both ends of the distribution are inclusive, hence the - 1: with 18 pieces the index runs
    // from 0 to 17.
    std::uniform_int_distribution<size_t> pick(0, sizeof pieces / sizeof pieces[0] - 1);
    std::uniform_int_distribution<size_t> len(1, 24);
    std::string s;
    // At most 24 pieces of at most 10 bytes ("Studio 1.5") make 240 bytes, so the cut below
    // matters for the limits of 31 and 63, not for 255.
    for (size_t n = len(rng); n > 0; --n) {
        std::string p = pieces[pick(rng)];
        // Pieces are added whole or not at all, so a UTF-8 sequence is never split. With a limit
        // of 31, three times "Studio 1.5" gives 30 bytes, and "x,y" would make 33 and ends the
        // text.
        if (s.size() + p.size() > maxBytes) break;
        s += p;
    }
    // At least one piece is drawn, so the text is empty only when the first one exceeds maxBytes.
    // The fallback keeps the result non-empty, which CanonicalStation needs for texts such as name
    // and Server.
    return s.empty() ? std::string("x") : s;
}

// The encoder types a station file keeps by name.
inline std::vector<int> StoredEncoderTypes() {
    std::vector<int> types;
    // A first channel count of 0 marks a type without lists; 32 and 33 are kept regardless. The
    // row is read before t >= 32 is tested, so the lookup has to return a valid pointer for the
    // whole range.
    for (int t = 0; t <= 33; ++t)
        if (GetEncoderCapabilities(t, 0)->channels[0] != 0 || t >= 32) types.push_back(t);
    return types;
}

// N is deduced from the array itself, so a plain char pointer does not compile and the bound
// always matches the field.
template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
    // Strictly less leaves room for the terminator: 255 bytes fit a field of 256. On failure the
    // assertion returns from this function only, leaving the field untouched while the caller goes
    // on; it also requires a void return type.
    ASSERT_LT(text.size(), N);
    memcpy(field, text.c_str(), text.size() + 1);
}

// A record whose every field has the value the writer writes and the reader reads back as is:
// no empty text that has a default, no bitrate the reader would scale, no Global RTP/UDP reset.
inline StationProfile CanonicalStation(std::mt19937& rng) {
    StationProfile s;
    // Has to come before the setters. SdpExtra, GlobalRtpUdp and SpareFlag are not set below and
    // keep the zero from here.
    memset(&s, 0, sizeof s);
    // Every draw advances the caller's generator, so a seed fixes the whole series of records.
    // Adding, removing or reordering a draw changes all that follows for that seed.
    auto any = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto oneOf = [&](std::initializer_list<int> v) { return *(v.begin() + any(0, int(v.size()) - 1)); };
    // any(0, 2) is 0 in one of three draws, so about a third of the records have no folder.
    SetText(s.Folder, any(0, 2) ? HostileText(rng, 255) : "");
    SetText(s.name, HostileText(rng, 255));
    SetText(s.Server, HostileText(rng, 255));
    SetText(s.User, HostileText(rng, 255));
    SetText(s.Password, HostileText(rng, 255));
    SetText(s.Mount, HostileText(rng, 255));
    SetText(s.Description, HostileText(rng, 255));
    SetText(s.StreamTitle, HostileText(rng, 255));
    SetText(s.SecureSeed, any(0, 1) ? HostileText(rng, 255) : "");
    SetText(s.StunServer, any(0, 1) ? HostileText(rng, 255) : "");
    SetText(s.StreamIcon, any(0, 1) ? HostileText(rng, 255) : "");
    SetText(s.RecName, any(0, 1) ? HostileText(rng, 255) : "");
    SetText(s.StartTime, HostileText(rng, 31));
    SetText(s.Duration, HostileText(rng, 31));
    SetText(s.Hostcode, HostileText(rng, 63));
    static const std::vector<int> encoders = StoredEncoderTypes();
    s.Protocol = oneOf({0, 2, 32, 33, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44});
    // One record in ten gets -1, the others a type from StoredEncoderTypes.
    s.Encoder = static_cast<int8_t>(any(0, 9) == 0 ? -1 : encoders[any(0, int(encoders.size()) - 1)]);
    s.SendPassword = static_cast<uint8_t>(any(0, 1));
    s.FilterOnPassword = static_cast<uint8_t>(any(0, 1));
    s.ExtraJitter = static_cast<uint16_t>(any(0, 65535));
    s.DynamicJitter = static_cast<int16_t>(any(-32768, 32767));
    s.Bitrate = oneOf({0, -1, 1000, 64000, 1411200, INT32_MAX, INT32_MIN});
    s.CompMode = static_cast<uint8_t>(any(0, 3));
    s.CompCodec = static_cast<uint8_t>(oneOf({0, 2, 3}));
    s.CompBitrate = oneOf({1000, 64000, 256000, -1});
    s.Mode = static_cast<int8_t>(oneOf({1, 2, 4, 16, -1, -128}));
    s.SampleRate = oneOf({8000, 44100, 48000, 96000, -1, INT32_MAX});
    s.ReqCodec = static_cast<uint8_t>(any(0, 4) == 0 ? 255 : encoders[any(0, int(encoders.size()) - 1)]);
    s.ReqChannels = static_cast<uint8_t>(any(1, 2));
    s.ReqBitrate = oneOf({1000, 64000, 384000, INT32_MIN});
    s.ReqSampleRate = oneOf({32000, 48000, 192000});
    s.AnswerMode = static_cast<uint8_t>(oneOf({0, 255}));
    s.QOS = static_cast<uint8_t>(any(0, 255));
    s.Frames = static_cast<uint8_t>(any(0, 4));
    s.Locked = any(0, 1);
    s.VideoWidth = static_cast<int16_t>(any(-32768, 32767));
    s.VideoHeight = static_cast<int16_t>(any(-32768, 32767));
    // Two independent draws over 65536 values would practically never both be 0, so a quarter of
    // the records get the 0 x 0 pair on purpose.
    if (any(0, 3) == 0) s.VideoWidth = s.VideoHeight = 0;
    s.VideoBitrate = oneOf({256, 512, 1000, 2000, 4000});
    s.VideoFFInterval = any(INT32_MIN, INT32_MAX);
    s.VideoFramerate = any(0, 120);
    s.ptime = any(-5, 200);
    s.Pushtotalk = static_cast<uint8_t>(any(0, 1));
    s.AutoRecord = static_cast<uint8_t>(any(0, 1));
    s.OpusCbr = any(0, 1);
    s.StreamCloning = static_cast<uint8_t>(any(0, 1));
    s.ClearMode = static_cast<uint8_t>(any(0, 1));
    s.Hidden = static_cast<uint8_t>(any(0, 1));
    s.Redial = static_cast<uint8_t>(any(0, 1));
    return s;
}

// Field-by-field comparison with the field's name in the message.
inline void ExpectSameStation(const StationProfile& a, const StationProfile& b, const std::string& where) {
// Compares contents up to the terminator, so leftover bytes behind it do not count. EXPECT rather
// than ASSERT lets one run report every differing field.
#define VESK_SAME_TEXT(f) EXPECT_STREQ(a.f, b.f) << where << " " #f
#define VESK_SAME(f) EXPECT_EQ(a.f, b.f) << where << " " #f
    VESK_SAME_TEXT(Folder);
    VESK_SAME_TEXT(name);
    VESK_SAME_TEXT(Server);
    VESK_SAME_TEXT(User);
    VESK_SAME_TEXT(Password);
    VESK_SAME_TEXT(Mount);
    VESK_SAME_TEXT(Description);
    VESK_SAME_TEXT(StreamTitle);
    VESK_SAME_TEXT(SdpExtra);
    VESK_SAME_TEXT(SecureSeed);
    VESK_SAME(Protocol);
    // Zero in every record from CanonicalStation, so there this checks that a round trip does not
    // set it. A field added to StationProfile needs its own line in this list, or differences in
    // it go unnoticed.
    VESK_SAME(GlobalRtpUdp);
    VESK_SAME(SpareFlag);
    VESK_SAME(SendPassword);
    VESK_SAME(FilterOnPassword);
    VESK_SAME(ExtraJitter);
    VESK_SAME(DynamicJitter);
    VESK_SAME(Bitrate);
    VESK_SAME(CompMode);
    VESK_SAME(CompCodec);
    VESK_SAME(CompBitrate);
    VESK_SAME(Encoder);
    VESK_SAME(Mode);
    VESK_SAME(SampleRate);
    VESK_SAME(ReqCodec);
    VESK_SAME(ReqChannels);
    VESK_SAME(ReqBitrate);
    VESK_SAME(ReqSampleRate);
    VESK_SAME_TEXT(StunServer);
    VESK_SAME(AnswerMode);
    VESK_SAME(QOS);
    VESK_SAME(Frames);
    VESK_SAME(Locked);
    VESK_SAME(VideoHeight);
    VESK_SAME(VideoWidth);
    VESK_SAME(VideoBitrate);
    VESK_SAME(VideoFFInterval);
    VESK_SAME(VideoFramerate);
    VESK_SAME(ptime);
    VESK_SAME(Pushtotalk);
    VESK_SAME(AutoRecord);
    VESK_SAME(OpusCbr);
    VESK_SAME(StreamCloning);
    VESK_SAME(ClearMode);
    VESK_SAME_TEXT(StreamIcon);
    VESK_SAME_TEXT(RecName);
    VESK_SAME(Hidden);
    VESK_SAME_TEXT(StartTime);
    VESK_SAME_TEXT(Duration);
    VESK_SAME_TEXT(Hostcode);
    VESK_SAME(Redial);
#undef VESK_SAME_TEXT
#undef VESK_SAME
}

inline std::string WriteCsv(const std::vector<StationProfile>& rows) {
    std::vector<StationProfile*> table;
    // The writer takes pointers to non-const records, so it gets a copy. The pointers are taken
    // once the copy is complete; growing it afterwards could move the records and leave them
    // dangling.
    std::vector<StationProfile> copy = rows;
    for (StationProfile& s : copy) table.push_back(&s);
    std::string out;
    WriteStationsToCSV(kStationCsvMode, table.data(), static_cast<int>(table.size()), &out);
    return out;
}

inline std::vector<StationProfile> ReadCsv(const std::string& text, int lockedDefault = 0) {
    // If the parser leaves the count alone, -1 keeps the loop below from touching the table, and
    // the result is empty.
    int count = -1;
    StationProfile** table =
        ParseStationList(text.data(), static_cast<int>(text.size()), &count, lockedDefault);
    std::vector<StationProfile> rows;
    // Records are copied by value, so the returned rows do not depend on the parser's table.
    for (int i = 0; i < count; ++i) rows.push_back(*table[i]);
    return rows;
}

}  // namespace stationtest
