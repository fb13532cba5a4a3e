// The station CSV reader and writer: line ends, header matching, every column's reading rule,
// RFC 4180 quoting, bounds, and the round trip of written phonebooks.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StationTestSupport.h"

using namespace stationtest;

namespace {

const std::string kHeader = "profile,Server,User,Protocol\n";

StationProfile ReadOne(const std::string& header, const std::string& row, int lockedDefault = 0) {
    std::vector<StationProfile> rows = ReadCsv(header + "\n" + row + "\n", lockedDefault);
    EXPECT_EQ(rows.size(), 1u) << header << " / " << row;
    if (rows.empty()) {
        StationProfile s;
        memset(&s, 0, sizeof s);
        return s;
    }
    return rows[0];
}

}  // namespace

TEST(StationCsv, LineEndsEndOneLineEachAndAnEmptyLineEndsTheList) {
    struct Case {
        const char* between;
        size_t rows;
    } cases[] = {{"\r\n", 2}, {"\n\r", 2},   {"\n\n", 2},    {"\r\r", 2},
                 {"\n", 2},   {"\n\n\n", 1}, {"\r\n\r\n", 1}};
    for (const Case& c : cases) {
        std::string text = kHeader + "a,h,u,rtp" + c.between + "b,h,u,rtp\n";
        EXPECT_EQ(ReadCsv(text).size(), c.rows) << "separator of " << strlen(c.between) << " bytes";
    }
    int count = -1;
    EXPECT_EQ(ParseStationList("", 0, &count, 0)[0], nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(ReadCsv("\nprofile,server,user,protocol\na,b,c,rtp\n").empty()) << "empty first line";
}

TEST(StationCsv, HeaderNeedsFourKnownNamesInAnyCaseAndSkipsAByteOrderMark) {
    EXPECT_TRUE(ReadCsv("PROFILE,SERVER,USER\na,b,c\n").empty());
    std::vector<StationProfile> rows = ReadCsv("PROFILE,SERVER,USER,pRoToCoL,unknown\na,b,c,sip,zzz\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].name, "a");
    EXPECT_STREQ(rows[0].User, "c");
    EXPECT_EQ(rows[0].Protocol, 34);

    rows = ReadCsv("\xEF\xBB\xBFprofile,Server,User,Protocol\r\nStudio,h:5004,u,rtp\r\n");
    ASSERT_EQ(rows.size(), 1u) << "a UTF-8 byte-order mark is not part of the first name";
    EXPECT_STREQ(rows[0].name, "Studio");
}

TEST(StationCsv, NewRowsStartFromTheirDefaults) {
    StationProfile s = ReadOne(kHeader, "a,h,u", 1);
    EXPECT_EQ(s.Protocol, 0) << "a row without its Protocol field stays Icecast";
    EXPECT_EQ(s.ReqCodec, 255);
    EXPECT_EQ(s.ExtraJitter, 100);
    EXPECT_EQ(s.DynamicJitter, 0);
    EXPECT_EQ(s.AnswerMode, 255);
    EXPECT_EQ(s.SampleRate, 48000);
    EXPECT_EQ(s.Locked, 1);
    EXPECT_EQ(ReadOne(kHeader, "a,h,u,").Protocol, 32) << "an empty Protocol field";
}

// One column's reading rule: header name, field text, and what the record must hold.
struct ColumnCase {
    const char* column;
    const char* field;
    std::function<bool(const StationProfile&)> holds;
    const char* what;
};

TEST(StationCsv, EveryColumnReadsByItsRule) {
    const std::string t31(31, 't'), h64(64, 'h');
    const ColumnCase cases[] = {
        {"Bitrate", "64", [](auto& s) { return s.Bitrate == 64000; }, "kbit/s"},
        {"Bitrate", "999", [](auto& s) { return s.Bitrate == 999000; }, "kbit/s"},
        {"Bitrate", "1000", [](auto& s) { return s.Bitrate == 1000; }, "bit/s"},
        {"Bitrate", "-1", [](auto& s) { return s.Bitrate == -1; }, "negative stays"},
        {"Bitrate", "0", [](auto& s) { return s.Bitrate == 0; }, "zero stays"},
        {"Bitrate", "99999999999999999999", [](auto& s) { return s.Bitrate == INT32_MAX; }, "clamped"},
        {"Bitrate", "-99999999999999999999", [](auto& s) { return s.Bitrate == INT32_MIN; }, "clamped"},
        {"Mode", "2", [](auto& s) { return s.Mode == 2; }, ""},
        {"Mode", "16", [](auto& s) { return s.Mode == 16; }, ""},
        {"Mode", "17", [](auto& s) { return s.Mode == 1; }, "above 16"},
        {"Mode", "0", [](auto& s) { return s.Mode == 1; }, "zero"},
        {"Mode", "Stereo", [](auto& s) { return s.Mode == 2; }, ""},
        {"Mode", "MONO", [](auto& s) { return s.Mode == 1; }, ""},
        {"Mode", "junk", [](auto& s) { return s.Mode == 1; }, "no number"},
        {"Encoder", "Opus Audio", [](auto& s) { return s.Encoder == 22; }, ""},
        {"Encoder", "g722", [](auto& s) { return s.Encoder == 9; }, "any case"},
        {"Encoder", "AAC", [](auto& s) { return s.Encoder == -1; }, "not offered"},
        {"Encoder", "L16-SURR", [](auto& s) { return s.Encoder == -1; }, "no channel list"},
        {"Encoder", "Follow caller", [](auto& s) { return s.Encoder == 32; }, "stored choice"},
        {"Encoder", "No encoding", [](auto& s) { return s.Encoder == 33; }, "stored choice"},
        {"Encoder", "", [](auto& s) { return s.Encoder == -1; }, "empty"},
        {"req codec", "", [](auto& s) { return s.ReqCodec == 255; }, "empty"},
        {"req codec", "L24", [](auto& s) { return s.ReqCodec == 23; }, ""},
        {"Global RTP/UDP", "", [](auto& s) { return s.GlobalRtpUdp == 1; }, "empty sets it"},
        {"Global RTP/UDP", "NO", [](auto& s) { return s.GlobalRtpUdp == 0; }, ""},
        {"Send Password", "Yes", [](auto& s) { return s.SendPassword == 1; }, ""},
        {"Send Password", "1", [](auto& s) { return s.SendPassword == 0; }, "only yes"},
        {"Extra jitter buffer", "", [](auto& s) { return s.ExtraJitter == 100 && s.DynamicJitter == 0; }, ""},
        {"Extra jitter buffer", "250", [](auto& s) { return s.ExtraJitter == 250 && s.DynamicJitter == 0; },
         ""},
        {"Extra jitter buffer", "6553700",
         [](auto& s) { return s.ExtraJitter == 100 && s.DynamicJitter == 100; }, "whole word"},
        {"Dynamic jitter buffer", "-40",
         [](auto& s) { return s.DynamicJitter == -40 && s.ExtraJitter == 100; }, ""},
        {"Dynamic jitter buffer", "99999", [](auto& s) { return s.DynamicJitter == 32767; }, "clamped"},
        {"Comp mode", "Comrex", [](auto& s) { return s.CompMode == 3; }, ""},
        {"Comp Codec", "mp2", [](auto& s) { return s.CompCodec == 0; }, ""},
        {"Comp Codec", "AAC", [](auto& s) { return s.CompCodec == 2; }, ""},
        {"Comp Codec", "AAC-LC", [](auto& s) { return s.CompCodec == 2; }, "what the writer writes for 2"},
        {"Comp Codec", "AAC-HE", [](auto& s) { return s.CompCodec == 3; }, ""},
        {"Comp bitrate", "", [](auto& s) { return s.CompBitrate == 64000; }, ""},
        {"Comp bitrate", "128", [](auto& s) { return s.CompBitrate == 128000; }, ""},
        {"QOS", "voice", [](auto& s) { return s.QOS == 128; }, ""},
        {"QOS", "0x22", [](auto& s) { return s.QOS == 34; }, ""},
        {"QOS", "0x1ff", [](auto& s) { return s.QOS == 0xff; }, "low 8 bits"},
        {"QOS", "22", [](auto& s) { return s.QOS == 0; }, "no prefix"},
        {"Sample-rate", "", [](auto& s) { return s.SampleRate == 48000; }, ""},
        {"Sample-rate", "44100", [](auto& s) { return s.SampleRate == 44100; }, ""},
        {"Stream Title", "", [](auto& s) { return strcmp(s.StreamTitle, "Vesk Live") == 0; }, ""},
        {"req bitrate", "", [](auto& s) { return s.ReqBitrate == 64000; }, ""},
        {"req channels", "stereo", [](auto& s) { return s.ReqChannels == 2; }, ""},
        {"req channels", "2", [](auto& s) { return s.ReqChannels == 1; }, ""},
        {"req sample-rate", "", [](auto& s) { return s.ReqSampleRate == 48000; }, ""},
        {"Answer mode", "Symmetric", [](auto& s) { return s.AnswerMode == 255; }, ""},
        {"Answer mode", "force format", [](auto& s) { return s.AnswerMode == 0; }, ""},
        {"Frames", "9", [](auto& s) { return s.Frames == 4; }, ""},
        {"Frames", "3", [](auto& s) { return s.Frames == 3; }, ""},
        {"Frames", "-1", [](auto& s) { return s.Frames == 0; }, "clamped to the field"},
        {"Locked", "yes", [](auto& s) { return s.Locked == 1; }, ""},
        {"Video resolution", "1280x720", [](auto& s) { return s.VideoWidth == 1280 && s.VideoHeight == 720; },
         ""},
        {"Video resolution", "1280", [](auto& s) { return s.VideoWidth == 0 && s.VideoHeight == 0; },
         "one number"},
        {"Video resolution", "99999x-99999",
         [](auto& s) { return s.VideoWidth == 32767 && s.VideoHeight == -32768; }, "clamped"},
        {"Video bitrate", "", [](auto& s) { return s.VideoBitrate == 256; }, ""},
        {"Video bitrate", "383", [](auto& s) { return s.VideoBitrate == 256; }, ""},
        {"Video bitrate", "767", [](auto& s) { return s.VideoBitrate == 512; }, ""},
        {"Video bitrate", "1499", [](auto& s) { return s.VideoBitrate == 1000; }, ""},
        {"Video bitrate", "2999", [](auto& s) { return s.VideoBitrate == 2000; }, ""},
        {"Video bitrate", "3000", [](auto& s) { return s.VideoBitrate == 4000; }, ""},
        {"opus cbr", "yes", [](auto& s) { return s.OpusCbr == 1; }, ""},
        {"Hidden", "yes", [](auto& s) { return s.Hidden == 1; }, ""},
        {"StartTime", t31.c_str(), [](auto& s) { return strlen(s.StartTime) == 31; }, ""},
        {"Hostcode", h64.c_str(), [](auto& s) { return s.Hostcode[0] == 0; }, "too long"},
        {"Protocol", "mc-rcv", [](auto& s) { return s.Protocol == 35 && s.Encoder == 33; },
         "receiver encodes nothing"},
        {"Protocol", "SC-SIP", [](auto& s) { return s.Protocol == 44; }, ""},
        {"Protocol", "whatever", [](auto& s) { return s.Protocol == 32; }, ""},
    };
    for (const ColumnCase& c : cases) {
        std::string field = c.field;
        StationProfile s = ReadOne(std::string("profile,Server,User,Mount,") + c.column, "n,h,u,m," + field);
        EXPECT_TRUE(c.holds(s)) << c.column << " = '" << field << "' " << c.what;
    }
}

TEST(StationCsv, TextsGoInWholeOrNotAtAllAndDescriptionFollowsTheName) {
    const std::string fits(255, 'n'), tooLong(256, 'n');
    EXPECT_EQ(std::string(ReadOne(kHeader, fits + ",h,u,rtp").name), fits);
    EXPECT_STREQ(ReadOne(kHeader, tooLong + ",h,u,rtp").name, "");
    EXPECT_STREQ(ReadOne("profile,Description,User,Protocol", "Name,,u,rtp").Description, "Name");
    EXPECT_STREQ(ReadOne("Description,profile,User,Protocol", ",Name,u,rtp").Description, "")
        << "the name is not known yet";
}

TEST(StationCsv, GlobalRtpUdpResetsJitterAndCompatibility) {
    StationProfile s = ReadOne(
        "profile,Global RTP/UDP,Extra jitter buffer,Comp mode,Comp Codec,"
        "Comp bitrate,Send Password,Filter on Password",
        "n,yes,300,mayah,mp2,128000,yes,yes");
    EXPECT_EQ(s.GlobalRtpUdp, 1);
    EXPECT_EQ(s.ExtraJitter, 100);
    EXPECT_EQ(s.CompMode, 0);
    EXPECT_EQ(s.CompCodec, 0);
    EXPECT_EQ(s.CompBitrate, 0);
    EXPECT_EQ(s.SendPassword, 0);
    EXPECT_EQ(s.FilterOnPassword, 0);
}

TEST(StationCsv, QuotedFieldsFollowRfc4180) {
    struct Case {
        const char* row;
        const char* name;
        const char* server;
    } cases[] = {
        {"\"a \"\"quoted\"\" name\",h", "a \"quoted\" name", "h"},
        {"\"comma, inside\",h", "comma, inside", "h"},
        {"\"two\r\nlines\",h", "two\r\nlines", "h"},
        {"\"lf\ncr\r\",h", "lf\ncr\r", "h"},
        {"\"\",h", "", "h"},
        {"\"\"\"\",h", "\"", "h"},
        {"\"closed\"junk,h", "closed", "h"},
        {"\"closed\" ,h", "closed", "h"},
        {"plain\"quote,h", "plainquote", "h"},
        {"\"open quote,h", "open quote,h,u,sip\r\nnext,h2,u,rtp\r\n", ""},
    };
    for (const Case& c : cases) {
        std::vector<StationProfile> rows =
            ReadCsv(std::string("profile,Server,User,Protocol\r\n") + c.row + ",u,sip\r\nnext,h2,u,rtp\r\n");
        ASSERT_FALSE(rows.empty()) << c.row;
        EXPECT_STREQ(rows[0].name, c.name) << c.row;
        EXPECT_STREQ(rows[0].Server, c.server) << c.row << ": no column shift";
        if (strcmp(c.server, "h") == 0) {
            EXPECT_EQ(rows[0].Protocol, 34) << c.row;
            ASSERT_EQ(rows.size(), 2u) << c.row;
            EXPECT_STREQ(rows[1].name, "next");
        }
    }
}

TEST(StationCsv, BoundsHoldForLongLinesWideRowsAndManyRows) {
    // A line longer than the reader takes, full of quotes, and more columns than it maps.
    std::string text = "profile,Server,User,Protocol";
    for (int i = 0; i < 100; ++i) text += ",Extra" + std::to_string(i);
    text += "\n\"" + std::string(70000, '"') + "\n" + std::string(200000, 'x') + ",h,u,rtp\n";
    std::vector<StationProfile> rows = ReadCsv(text);
    EXPECT_FALSE(StationListComplete()) << "a line was cut";
    for (const StationProfile& s : rows) EXPECT_LT(strlen(s.name), sizeof s.name);

    std::string wide = "profile,Server,User,Protocol";
    for (int i = 0; i < 70; ++i) wide += ",x";
    wide += ",Mount\nn,h,u,rtp";
    for (int i = 0; i < 70; ++i) wide += ",y";
    wide += ",mount\n";
    rows = ReadCsv(wide);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].Mount, "") << "a column beyond the 64th is ignored";
    EXPECT_TRUE(StationListComplete());

    std::string many = kHeader;
    for (int i = 0; i < 4097; ++i) many += "s" + std::to_string(i) + ",h,u,rtp\n";
    rows = ReadCsv(many);
    EXPECT_EQ(rows.size(), 4096u);
    EXPECT_FALSE(StationListComplete()) << "row 4097 was not read";
    rows = ReadCsv(many.substr(0, many.rfind("s4096")));
    EXPECT_EQ(rows.size(), 4096u);
    EXPECT_TRUE(StationListComplete()) << "exactly 4096 rows is the whole file";

    std::string nul = kHeader + "a,h,u,rtp\n";
    nul += '\0';
    nul += "b,h,u,rtp\n";
    EXPECT_EQ(ReadCsv(nul).size(), 1u) << "a zero byte ends the text";
    EXPECT_FALSE(StationListComplete()) << "rows after the zero byte were not read";
    EXPECT_EQ(ReadCsv(kHeader + "a,h,u,rtp\n\n\nb,h,u,rtp\n").size(), 1u);
    EXPECT_FALSE(StationListComplete()) << "rows after an empty line were not read";
    EXPECT_EQ(ReadCsv(kHeader + "a,h,u,rtp\r\n\r\n\n\r").size(), 1u);
    EXPECT_TRUE(StationListComplete()) << "empty lines at the end hold nothing";
}

TEST(StationCsv, WriterKeepsPlainBytesAndQuotesWhatNeedsIt) {
    StationProfile s;
    memset(&s, 0, sizeof s);
    std::string zero = WriteCsv({s});
    const std::string header = zero.substr(0, zero.find("\n\r") + 2);
    std::string expectedHeader;
    for (const char* name : LiveCSVHeader) expectedHeader += std::string(name) + ",";
    expectedHeader += "StreamIcon,RecName,Hidden,StartTime,Duration,Hostcode,\n\r";
    EXPECT_EQ(header, expectedHeader);
    EXPECT_EQ(zero.substr(header.size()),
              "\"\",,,,,\"\",icecast,MP2,0,0,no,no,no,0,,MP2,,,,,\"\",MP2,,mono,,,force format,,"
              "\"\",no,0,,,,\"\",,,no,no,no,no,no,no,\"\",\"\",no,\"\",\"\",\"\",\n\r");

    strcpy(s.name, "Studio \"A\"");
    strcpy(s.Server, "host:5004");
    strcpy(s.User, "a,b");
    strcpy(s.Password, "p\"w");
    strcpy(s.Mount, "line\nbreak");
    s.Protocol = 34;
    s.Encoder = -1;
    s.QOS = 0x22;
    s.ReqCodec = 255;
    s.Mode = 2;
    std::string row = WriteCsv({s}).substr(header.size());
    EXPECT_EQ(row.substr(0, row.find(",nacip,")),
              "\"Studio \"\"A\"\"\",host:5004,\"a,b\",\"p\"\"w\",\"line\nbreak\",\"\"");
    EXPECT_NE(row.find(",nacip,,stereo,"), std::string::npos) << "an unknown encoder is written empty";
    EXPECT_NE(row.find(",0x22,"), std::string::npos);
    EXPECT_EQ(ReadCsv(header + row)[0].QOS, 0x22);
}

TEST(StationCsv, WrittenPhonebooksReadBackToTheSameRecords) {
    std::mt19937 rng(2214);
    std::vector<StationProfile> rows;
    for (int i = 0; i < 1000; ++i) rows.push_back(CanonicalStation(rng));
    const std::string text = WriteCsv(rows);
    std::vector<StationProfile> back = ReadCsv(text);
    ASSERT_EQ(back.size(), rows.size());
    EXPECT_TRUE(StationListComplete());
    for (size_t i = 0; i < rows.size(); ++i) {
        ExpectSameStation(back[i], rows[i], "row " + std::to_string(i));
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(WriteCsv(back), text);
}

TEST(StationCsv, DocumentedDefaultsAreWhatChangesOnTheWayBack) {
    StationProfile s;
    memset(&s, 0, sizeof s);
    strcpy(s.name, "n");
    s.GlobalRtpUdp = 1;
    s.ExtraJitter = 300;
    s.CompMode = 1;
    s.Encoder = 32;
    s.ReqCodec = 33;
    s.Frames = 9;
    s.CompCodec = 25;
    StationProfile back = ReadCsv(WriteCsv({s}))[0];
    EXPECT_STREQ(back.Description, "n");
    EXPECT_STREQ(back.StreamTitle, "Vesk Live");
    EXPECT_EQ(back.SampleRate, 48000);
    EXPECT_EQ(back.ExtraJitter, 100) << "Global RTP/UDP reset";
    EXPECT_EQ(back.CompMode, 0) << "Global RTP/UDP reset";
    EXPECT_EQ(back.Encoder, 32);
    EXPECT_EQ(back.ReqCodec, 33);
    EXPECT_EQ(back.Frames, 4);
    EXPECT_EQ(back.VideoBitrate, 256);
    s.GlobalRtpUdp = 0;
    EXPECT_EQ(ReadCsv(WriteCsv({s}))[0].CompCodec, 2) << "AAC-LC of type 25";
}
