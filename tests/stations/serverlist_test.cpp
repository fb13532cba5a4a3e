// XML server lists (codec profiles with SDP, user agents naming them) and filter lists,
// including the SDP that ffmpeg writes for the streams it sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GetServerList.h"
#include "TestSupport.h"

namespace {

struct Agent {
    std::string sipId;
    std::vector<std::string> refs;
    std::string connectedTo;
};

std::string Profile(const std::string& name, const std::string& sdp) {
    return "<profile name=\"" + name + "\">\n<sdp>" + sdp + "</sdp>\n</profile>\n";
}

std::string ServerList(const std::string& profiles, const std::vector<Agent>& agents) {
    std::string text =
        "<?xml version=\"1.0\"?>\n<server-list>\n<profiles>\n" + profiles + "</profiles>\n<user-agents>\n";
    for (const Agent& a : agents) {
        text += "<user-agent sip-id=\"" + a.sipId + "\"";
        if (!a.connectedTo.empty()) text += " connected-to=\"" + a.connectedTo + "\"";
        text += ">\n<profile-rec>\n";
        for (const std::string& r : a.refs) text += "<profile-ref name=\"" + r + "\"/>\n";
        text += "</profile-rec>\n</user-agent>\n";
    }
    return text + "</user-agents>\n</server-list>\n";
}

std::vector<StationProfile> Read(const std::string& text, int lockedDefault = 1) {
    int count = -1;
    StationProfile** table =
        KQParseStationList(text.data(), static_cast<int>(text.size()), &count, lockedDefault);
    std::vector<StationProfile> out;
    for (int i = 0; i < count; ++i) out.push_back(*table[i]);
    return out;
}

std::string Sdp(const std::string& media, const std::string& attributes, const char* eol = "\n") {
    std::string s = std::string("v=0") + eol + "o=- 0 0 IN IP4 127.0.0.1" + eol + "s=x" + eol +
                    "c=IN IP4 127.0.0.1" + eol + "t=0 0" + eol + media + eol;
    return s + attributes;
}

// The SDP file ffmpeg writes when it sends a short tone with these codec options.
std::string FfmpegSdp(const std::string& codecOptions) {
    vesktest::TempDir dir;
    const std::string sdp = dir.file("out.sdp");
    std::string out;
    int rc = vesktest::runCommand(
        "ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
        "sine=frequency=1000:duration=0.1 -c:a " +
            codecOptions + " -f rtp -sdp_file " + sdp +
            " rtp://127.0.0.1:" + std::to_string(vesktest::freeUdpPort()),
        &out);
    EXPECT_EQ(rc, 0) << out;
    std::vector<uint8_t> bytes = vesktest::readFile(sdp);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(ServerList, FfmpegSdpGivesTheCodecFields) {
    if (!vesktest::haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    struct Case {
        const char* options;
        int encoder, rate, channels, bitrate;
    } cases[] = {
        {"libopus -ac 2 -ar 48000", 22, 48000, 2, 0},
        {"pcm_s24be -ac 2 -ar 48000 -payload_type 96", 23, 48000, 2, 48000 * 2 * 24},
        {"mp2 -ac 2 -ar 48000", 0, 48000, 1, 64000},
    };
    std::string profiles;
    std::vector<Agent> agents;
    for (const Case& c : cases) {
        std::string sdp = FfmpegSdp(c.options);
        ASSERT_NE(sdp.find("m=audio"), std::string::npos) << c.options;
        profiles += Profile(c.options, sdp);
        agents.push_back(
            {std::string(c.options) + "&lt;sip:" + std::to_string(agents.size()) + "@example.org&gt;",
             {c.options},
             ""});
    }
    std::vector<StationProfile> rows = Read(ServerList(profiles, agents));
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(rows[i].Encoder, c.encoder) << c.options;
        EXPECT_EQ(rows[i].SampleRate, c.rate) << c.options;
        EXPECT_EQ(rows[i].Mode, c.channels) << c.options;
        EXPECT_EQ(rows[i].Bitrate, c.bitrate) << c.options;
        EXPECT_EQ(rows[i].Protocol, 34);
        EXPECT_STREQ(rows[i].User, "Default user");
        EXPECT_STREQ(rows[i].name, c.options);
    }
}

TEST(ServerList, UserAgentsTakeTheirFirstRetainedProfile) {
    const std::string opus = Profile(
        "Opus", Sdp("m=audio 5004 RTP/AVP 111",
                    "a=rtpmap:111 opus/48000/2\na=fmtp:111 sprop-stereo=1; maxaveragebitrate=128000; cbr=1\n"
                    "a=ptime:20\n"));
    const std::string pcmu = Profile("PCMU", Sdp("m=audio 5004 RTP/AVP 0", "a=rtpmap:0 PCMU/8000\n"));
    const std::string mpa =
        Profile("MPA", Sdp("m=audio 5004 RTP/AVP 14", "a=rtpmap:14 MPA/90000\na=fmtp:14 samplerate=32000\n"));
    const std::string bare = Profile("Bare", Sdp("m=audio 5004 RTP/AVP 96", "a=rtpmap:96 opus/48000/2\n"));
    const std::string l24mono = Profile("L24", Sdp("m=audio 5004 RTP/AVP 97", "a=rtpmap:97 L24/96000\n"));
    const std::string crlf = Profile(
        "CRLF", Sdp("m=audio 5004 RTP/AVP 9",
                    "a=rtpmap:9 G722/8000\r\na=ebuacip:jb 0\r\na=ebuacip:jbdef 0 fixed 100\r\n", "\r\n"));
    std::vector<Agent> agents = {
        {"Studio A &lt;sip:a@example.org&gt;", {"Nobody", "Opus"}, "Desk 1"},
        {"Studio B &lt;sip:b@example.org&gt;", {"Opus"}, ""},
        {"Dropped &lt;sip:c@example.org&gt;", {"PCMU"}, ""},
        {"Mpa &lt;sip:d@example.org&gt;", {"MPA"}, ""},
        {"Bare &lt;sip:e@example.org&gt;", {"Bare"}, ""},
        {"L24 &lt;sip:f@example.org&gt;", {"L24"}, ""},
        {"Crlf &lt;sip:g@example.org&gt;", {"CRLF"}, ""},
    };
    std::vector<StationProfile> rows = Read(ServerList(opus + pcmu + mpa + bare + l24mono + crlf, agents), 1);
    ASSERT_EQ(rows.size(), 6u) << "PCMU is dropped";
    EXPECT_STREQ(rows[0].name, "Studio A ");
    EXPECT_STREQ(rows[0].Server, "sip:a@example.org");
    EXPECT_STREQ(rows[0].Mount, "Desk 1");
    EXPECT_STREQ(rows[1].Mount, "") << "the next user agent's attribute is not this one's";
    for (int i : {0, 1}) {
        EXPECT_EQ(rows[i].Encoder, 22);
        EXPECT_EQ(rows[i].Mode, 2);
        EXPECT_EQ(rows[i].Bitrate, 128000);
        EXPECT_EQ(rows[i].OpusCbr, 1);
        EXPECT_EQ(rows[i].ptime, 20);
    }
    EXPECT_EQ(rows[2].Encoder, 0);
    EXPECT_EQ(rows[2].SampleRate, 32000);
    EXPECT_EQ(rows[3].Bitrate, 0) << "Opus without maxaveragebitrate";
    EXPECT_EQ(rows[3].Mode, 1);
    EXPECT_EQ(rows[4].Encoder, 23);
    EXPECT_EQ(rows[4].Mode, 1) << "L24 without a channel count is mono";
    EXPECT_EQ(rows[4].Bitrate, 96000 * 24);
    EXPECT_EQ(rows[5].Encoder, 9);
    EXPECT_STREQ(rows[5].SdpExtra, "a=ebuacip:jb 0\r\na=ebuacip:jbdef 0 fixed 100\r\n");
    for (const StationProfile& s : rows) {
        EXPECT_EQ(s.Locked, 1);
        EXPECT_EQ(s.AnswerMode, 0);
        EXPECT_EQ(s.ReqCodec, 255);
        EXPECT_EQ(s.ExtraJitter, 100);
        EXPECT_STREQ(s.User, "Default user");
    }
}

TEST(ServerList, BoundsHoldForLongTextsAndManyStations) {
    const std::string opus = Profile("Opus", Sdp("m=audio 5004 RTP/AVP 96", "a=rtpmap:96 opus/48000/2\n"));
    std::vector<Agent> agents;
    for (int i = 0; i < 4100; ++i)
        agents.push_back(
            {"S" + std::to_string(i) + " &lt;sip:" + std::to_string(i) + "@x&gt;", {"Opus"}, ""});
    EXPECT_EQ(Read(ServerList(opus, agents)).size(), 4096u);

    std::string longName;
    while (longName.size() < 300) longName += "é";
    std::string attrs = "a=rtpmap:96 opus/48000/2\n";
    for (int i = 0; i < 40; ++i) attrs += "a=ebuacip:plength 96 " + std::string(40, '0' + i % 10) + "\n";
    const std::string big = Profile("Big", Sdp("m=audio 5004 RTP/AVP 96", attrs));
    agents = {{"Studio &lt;sip:" + std::string(300, 'a') + "@x&gt;", {"Big"}, ""},
              {"Name &lt;sip:b@x&gt;", {"Big"}, std::string(400, 'm')}};
    std::vector<StationProfile> rows = Read(ServerList(big, agents));
    ASSERT_EQ(rows.size(), 1u) << "an address that does not fit gives no station";
    EXPECT_EQ(strlen(rows[0].Mount), 255u);
    const std::string extra = rows[0].SdpExtra;
    EXPECT_LE(extra.size(), 255u);
    EXPECT_EQ(extra.back(), '\n') << "only whole attribute lines";

    agents = {{longName + " &lt;sip:c@x&gt;", {"Big"}, ""}};
    rows = Read(ServerList(big, agents));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_LE(strlen(rows[0].name), 255u);
    EXPECT_EQ(std::string(rows[0].name), longName.substr(0, strlen(rows[0].name)))
        << "cut between characters";
    EXPECT_EQ(strlen(rows[0].name) % 2, 0u);

    KQProfile profile{};
    std::string sdp = Sdp("m=audio 5004 RTP/AVP 96", attrs);
    EXPECT_EQ(FillProfileFromSDP(&profile, sdp.data()), 0);
    EXPECT_LE(strlen(profile.attributes), 1023u);
    EXPECT_EQ(profile.attributes[strlen(profile.attributes) - 1], '\n');

    const std::string longProfile(300, 'p');
    agents = {{"Long&lt;sip:l@x&gt;", {longProfile}, ""}};
    rows = Read(
        ServerList(Profile(longProfile, Sdp("m=audio 5004 RTP/AVP 9", "a=rtpmap:9 G722/8000\n")), agents));
    ASSERT_EQ(rows.size(), 1u) << "a long profile name is cut and still found";
    EXPECT_EQ(rows[0].Encoder, 9);
    std::string filters = "<filter name=\"" + std::string(400, 'f') + "\"><option name=\"o\"/>";
    KQFilter* list = nullptr;
    ASSERT_EQ(ParseKQFilters(filters.data(), static_cast<int>(filters.size()), &list), 1);
    EXPECT_EQ(strlen(list[0].name), 255u);
    EXPECT_EQ(list[0].optionCount, 1);
    FreeKQFilters();

    for (const char* broken : {"", "<profiles", "<profiles><profile name=\"x", "<user-agents><profiles>",
                               "<profiles><profile name=x><sdp>rtpmap:96 opus</sdp><user-agents>"
                               "<user-agent sip-id=\"a &lt;b&gt;\"><profile-ref name=\"x"})
        EXPECT_TRUE(Read(broken).empty()) << broken;
}

TEST(ServerList, FilterListsKeepEveryOptionOfEachFilter) {
    std::string text =
        "<filters>\n<filter name=\"Region\">\n<option name=\"North\"/>\n<option name=South/>\n"
        "</filter>\n<filter name=Codec>\n<option name=\"Opus\"/>\n<option name=a\"b/>\n"
        "<option name=\"L24\"/>\n</filter>\n</filters>\n";
    KQFilter* list = nullptr;
    ASSERT_EQ(ParseKQFilters(text.data(), static_cast<int>(text.size()), &list), 2);
    ASSERT_EQ(list, KQFilters);
    EXPECT_STREQ(list[0].name, "Region");
    ASSERT_EQ(list[0].optionCount, 2);
    EXPECT_STREQ(list[0].options[1], "South");
    EXPECT_STREQ(list[1].name, "Codec");
    ASSERT_EQ(list[1].optionCount, 3) << "the last filter keeps all options after its marker";
    EXPECT_STREQ(list[1].options[1], "a\"b");
    EXPECT_STREQ(list[1].options[2], "L24");
    EXPECT_STREQ(list[2].name, "") << "the list ends with an empty entry";

    std::string none = "<filters></filters>";
    EXPECT_EQ(ParseKQFilters(none.data(), static_cast<int>(none.size()), &list), 0);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(KQFilters, nullptr);
    std::string cut = "<filter name=\"x\"><option name=\"never closed";
    EXPECT_EQ(ParseKQFilters(cut.data(), static_cast<int>(cut.size()), &list), 1);
    EXPECT_EQ(list[0].optionCount, 0);
    FreeKQFilters();
}
