// The agent's SDP: offers and answers for each codec family, jitter-buffer attributes,
// redundant streams; and the reader of the far end's SDP.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "NacipTestSupport.h"

using namespace siptest;

namespace {

std::string AudioBlock(NACIP& agent, int rate, int encoder, int bitrate, int channels, int port = 5004)
{
    char out[kNacipSdpSize] = "";
    agent.SetPayloadTypeInUse(-1);
    agent.GetAudioSDP(out, rate, encoder, bitrate, channels, "a=sendrecv\r\n", port);
    return out;
}

TEST(NacipSdp, MediaDescriptionPerCodec)
{
    struct Case {
        const char* name;
        int encoder, rate, channels, bitrate, frameSize, networkRate, cbr;
        const char* expected;  // the whole block
        int payloadType;       // stored as in use
    } cases[] = {
        {"AAC-LC", ENC_AAC_LC, 48000, 2, 128000, 1024, 48000, 0,
         "m=audio 5004 RTP/AVP 97\r\nb=TIAS:128000\r\na=rtpmap:97 mpeg4-generic/48000/2\r\na=fmtp:97 streamtype=5; "
         "profile-level-id=41; config=1190; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; "
         "constantDuration=1024; bitrate=128000\r\na=sendrecv\r\n",
         97},
        {"AAC-LC odd rate", ENC_AAC_LC, 24000, 1, 64000, 1024, 24000, 0,
         "m=audio 5004 RTP/AVP 97\r\nb=TIAS:64000\r\na=rtpmap:97 mpeg4-generic/24000/1\r\na=fmtp:97 streamtype=5; "
         "profile-level-id=41; config=; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; "
         "constantDuration=1024; bitrate=64000\r\na=sendrecv\r\n",
         97},
        {"AAC-LD stereo", ENC_AAC_LD, 48000, 2, 128000, 512, 48000, 0,
         "m=audio 5004 RTP/AVP 97\r\nb=TIAS:128000\r\na=rtpmap:97 mpeg4-generic/48000/2\r\na=fmtp:97 streamtype=5; "
         "profile-level-id=25; config=B99100; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; "
         "constantDuration=512; bitrate=128000\r\na=sendrecv\r\n",
         97},
        {"AAC-LD mono 480", ENC_AAC_LD, 48000, 1, 64000, 480, 48000, 0,
         "m=audio 5004 RTP/AVP 97\r\nb=TIAS:64000\r\na=rtpmap:97 mpeg4-generic/48000/1\r\na=fmtp:97 streamtype=5; "
         "profile-level-id=24; config=B98D00; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; "
         "constantDuration=480; bitrate=64000\r\na=sendrecv\r\n",
         97},
        {"Opus audio", ENC_OPUS_AUDIO, 48000, 2, 96000, 960, 48000, 0,
         "m=audio 5004 RTP/AVP 96\r\na=rtpmap:96 OPUS/48000/2\r\na=fmtp:96 cbr=0; useinbandfec=0; stereo=1; "
         "sprop-stereo=1; maxaveragebitrate=96000\r\na=ptime:20\r\na=sendrecv\r\n",
         96},
        {"Opus voice, no network rate", ENC_OPUS_VOICE, 48000, 1, 32000, 480, 0, 1,
         "m=audio 5004 RTP/AVP 96\r\na=rtpmap:96 OPUS/48000/2\r\na=fmtp:96 cbr=1; useinbandfec=0; sprop-stereo=0; "
         "maxaveragebitrate=32000\r\na=ptime:20\r\na=sendrecv\r\n",
         96},
        {"MPA stereo", ENC_MP2, 48000, 2, 192000, 1152, 48000, 0,
         "m=audio 5004 RTP/AVP 14\r\na=rtpmap:14 MPA/90000\r\na=fmtp:14 layer=2; samplerate=48000; bitrate=192000; "
         "mode=stereo\r\na=sendrecv\r\n",
         14},
        {"MPA dual mono", ENC_MP2_DM, 48000, 2, 192000, 1152, 48000, 0,
         "m=audio 5004 RTP/AVP 14\r\na=rtpmap:14 MPA/90000\r\na=fmtp:14 layer=2; samplerate=48000; bitrate=192000; "
         "mode=dual_channel\r\na=sendrecv\r\n",
         14},
        {"G.722", ENC_G722, 16000, 1, 64000, 320, 16000, 0,
         "m=audio 5004 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\n", 9},
        {"PCMA", ENC_G711_A, 8000, 1, 64000, 160, 8000, 0,
         "m=audio 5004 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\na=sendrecv\r\n", 8},
        {"PCMU", ENC_G711_U, 8000, 1, 64000, 160, 8000, 0,
         "m=audio 5004 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\na=sendrecv\r\n", 0},
        {"L16", ENC_L16, 48000, 2, 1536000, 240, 48000, 0,
         "m=audio 5004 RTP/AVP 97\r\na=rtpmap:97 L16/48000/2\r\na=sendrecv\r\n", 97},
        {"L16 surround", ENC_L16_SURR, 48000, 6, 4608000, 240, 48000, 0,
         "m=audio 5004 RTP/AVP 97\r\na=rtpmap:97 L16/48000/6\r\na=fmtp:97 channel-order=SVIP.(L,R,C,LFE,Ls,Rs)\r\n"
         "a=sendrecv\r\n",
         97},
        {"ULCC-24", ENC_ULCC24, 48000, 2, 256000, 128, 48000, 0,
         "m=audio 5004 RTP/AVP 97\r\na=rtpmap:97 ULCC24/48000/2\r\na=fmtp:97 bitrate=256000\r\na=sendrecv\r\n", 97},
        {"Follow caller writes nothing", ENC_FOLLOW_CALLER, 48000, 2, 64000, 960, 48000, 0, "a=sendrecv\r\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentSetup s("127.0.0.1");
        s.rec.frameSize = c.frameSize;
        s.rec.networkRate = c.networkRate;
        s.rec.opusCbr = c.cbr;
        NACIP agent(s.bind());
        EXPECT_EQ(c.expected, AudioBlock(agent, c.rate, c.encoder, c.bitrate, c.channels));
        EXPECT_EQ(c.payloadType, agent.PayloadTypeInUse());
    }
}

TEST(NacipSdp, ClearmodeHasNoDirection)
{
    AgentSetup s("127.0.0.1");
    NACIP agent(s.bind());
    agent.setOption(OPT_CLEAR_MODE, 1);
    EXPECT_EQ("m=audio 5004 RTP/AVP 96\r\na=rtpmap:96 clearmode/8000\r\n", AudioBlock(agent, 48000, ENC_G722, 64000, 1));
}

TEST(NacipSdp, WholeDescriptions)
{
    struct Case {
        const char* name;
        bool offer;
        int answerMode;
        uint32_t latency;
        const char* sdpExtra;
        const char* stationSdp;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"offer with dynamic jitter", true, 2, 40u | (200u << 16), nullptr, nullptr,
         {"v=0\r\no=- ", " 0 IN IP4 127.0.0.1\r\ns=VeskTest/1.0\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n",
          "m=audio 5004 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\na=ebuacip:jb 0\r\na=ebuacip:jbdef 0 auto "
          "40-240\r\n"},
         {}},
        {"offer with fixed jitter", true, 2, 40u, nullptr, nullptr, {"a=ebuacip:jbdef 0 fixed 40\r\n"}, {"auto"}},
        {"answer never carries jitter", false, 2, 40u, nullptr, nullptr, {"a=sendrecv\r\n"}, {"ebuacip"}},
        {"answer mode 0: own send, far format received", true, 0, 0, nullptr, nullptr,
         {"m=audio 5004 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendonly\r\nm=audio 5004 RTP/AVP 8\r\na=rtpmap:8 "
          "PCMA/8000\r\na=recvonly\r\n"},
         {}},
        {"send-only extra media lines", true, 2, 40u, "a=x-extra:1\r\n", nullptr,
         {"a=sendrecv\r\na=x-extra:1\r\na=sendonly\r\na=ebuacip:jb 0\r\n"}, {}},
        {"station lines at the end, no jitter", true, 2, 40u, nullptr, "a=x-station:1\r\n",
         {"a=sendrecv\r\na=x-station:1\r\n"}, {"ebuacip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentSetup s("127.0.0.1");
        s.rec.announceJitter = 1;
        s.rec.latency = c.latency;
        s.rec.sdpExtra = c.sdpExtra;
        s.rec.stationSdp = c.stationSdp;
        s.rec.farEncoderType = ENC_G711_A;
        s.rec.farRate = 8000;
        s.rec.farChannels = 1;
        s.rec.farBitrate = 64000;
        NACIP agent(s.bind());
        agent.setOption(OPT_ANSWER_MODE, c.answerMode);
        char out[kNacipSdpSize];
        agent.GetSDP(out, c.offer);
        for (const std::string& p : c.present)
            EXPECT_NE(std::string::npos, std::string(out).find(p)) << p << "\n" << out;
        for (const std::string& a : c.absent)
            EXPECT_EQ(std::string::npos, std::string(out).find(a)) << a << "\n" << out;
    }
}

TEST(NacipSdp, RedundantStreamsOfAnScSipStation)
{
    AgentSetup s("127.0.0.1:5999");
    s.rec.protocol = PROTO_SC_SIP;
    s.rec.localMedia[0] = 5004;
    s.rec.localMedia[1] = 5006;
    s.rec.localMedia[2] = 5008;
    NACIP agent(s.bind());
    ASSERT_EQ(0, agent.Init());
    char out[kNacipSdpSize];
    agent.GetSDP(out, true);
    std::string sdp(out);
    EXPECT_NE(std::string::npos, sdp.find("a=group:DUP 1 2 3\r\nm=audio 5004 RTP/AVP 9\r\n")) << sdp;
    EXPECT_NE(std::string::npos, sdp.find("a=sendrecv\r\na=mid:1\r\nm=audio 5006 RTP/AVP 9\r\n")) << sdp;
    EXPECT_NE(std::string::npos, sdp.find("m=audio 5008 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\na=mid:3\r\n"))
        << sdp;
}

sdp_message_t* Parse(const std::string& text)
{
    sdp_message_t* sdp = nullptr;
    sdp_message_init(&sdp);
    if (sdp_message_parse(sdp, text.c_str()) != 0) {
        sdp_message_free(sdp);
        return nullptr;
    }
    return sdp;
}

const char kHead[] = "v=0\r\no=- 1 1 IN IP4 192.0.2.5\r\ns=-\r\nc=IN IP4 192.0.2.5\r\nt=0 0\r\n";

TEST(NacipSdp, FarEndOffersAreReadFromTheAudioMediumOnly)
{
    std::string manyTypes = "m=audio 7000 RTP/AVP";
    std::string maps;
    for (int pt = 100; pt < 127; ++pt) {
        manyTypes += " " + std::to_string(pt);
        maps += "a=rtpmap:" + std::to_string(pt) + " X-UNKNOWN/8000\r\n";
    }
    manyTypes += " 3 4 5 18 9\r\n";
    struct Case {
        const char* name;
        std::string body;
        int rc;
        int firstPt;
        const char* firstName;
        int firstChannels;
        const char* address;
        std::vector<int> ports;
    } cases[] = {
        {"opus mono unless sprop-stereo", "m=audio 6000 RTP/AVP 96 0\r\na=rtpmap:96 opus/48000/2\r\n", 0, 96, "opus", 1,
         "192.0.2.5", {6000}},
        {"opus stereo", "m=audio 6000 RTP/AVP 96\r\na=rtpmap:96 opus/48000/2\r\na=fmtp:96 sprop-stereo=1; cbr=1\r\n", 0,
         96, "opus", 2, "192.0.2.5", {6000}},
        {"medium connection wins", "m=audio 6002 RTP/AVP 9\r\nc=IN IP4 198.51.100.9\r\n", 0, 9, "G722", 1, "198.51.100.9",
         {6002}},
        {"video attributes are not read",
         "m=video 6004 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\nm=audio 6006 RTP/AVP 96\r\na=rtpmap:96 L16/48000/2\r\n", 0,
         96, "L16", 2, "192.0.2.5", {6006}},
        {"redundant streams",
         "a=group:DUP 1 2\r\nm=audio 5004 RTP/AVP 9\r\na=mid:1\r\nm=audio 5006 RTP/AVP 9\r\na=mid:2\r\n", 0, 9, "G722", 1,
         "192.0.2.5", {5004, 5006}},
        {"many payload types, the usable one last", manyTypes + maps, 0, 9, "G722", 1, "192.0.2.5", {7000}},
        {"overlong name is bounded",
         "m=audio 6000 RTP/AVP 96 8\r\na=rtpmap:96 " + std::string(300, 'N') + "/48000/2\r\n", 0, 8, "PCMA", 1,
         "192.0.2.5", {6000}},
        {"no audio", "m=video 6000 RTP/AVP 96\r\n", -1, -1, "", 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdp_message_t* sdp = Parse(kHead + c.body);
        ASSERT_NE(nullptr, sdp);
        RemoteAudio audio;
        EXPECT_EQ(c.rc, ReadRemoteAudio(sdp, false, &audio));
        sdp_message_free(sdp);
        if (c.rc != 0)
            continue;
        EXPECT_EQ(c.firstPt, audio.media[0].payloadType);
        EXPECT_STREQ(c.firstName, audio.media[0].name);
        EXPECT_EQ(c.firstChannels, audio.media[0].channels);
        EXPECT_STREQ(c.address, audio.address);
        for (size_t i = 0; i < c.ports.size(); ++i)
            EXPECT_EQ(c.ports[i], audio.ports[i]);
        EXPECT_EQ(0, audio.ports[c.ports.size()]);
    }
}

TEST(NacipSdp, FmtpAndJitterProfiles)
{
    std::string body =
        "m=audio 6000 RTP/AVP 97 14\r\na=rtpmap:97 mpeg4-generic/48000/2\r\na=fmtp:97 streamtype=5; "
        "config=" + std::string(40, 'A') + "; constantDuration=480; bitrate=96000; mode=AAC-hbr\r\n"
        "a=fmtp:14 layer=2; samplerate=32000; bitrate=128000; mode=joint_stereo\r\n"
        "a=ebuacip:jbdef 0 auto 40-200\r\na=ebuacip:jbdef 99 fixed 80\r\na=ebuacip:jbdef 2 weird 1\r\n"
        "a=ebuacip:jbdef 3 auto 1--2147483648\r\na=ebuacip:jbdef 4 fixed -5\r\na=ebuacip:jbdef 5 auto 2147483647-1\r\n"
        "a=ptime:10\r\na=recvonly\r\n";
    sdp_message_t* sdp = Parse(kHead + body);
    ASSERT_NE(nullptr, sdp);
    RemoteAudio audio;
    ASSERT_EQ(0, ReadRemoteAudio(sdp, false, &audio));
    sdp_message_free(sdp);
    EXPECT_STREQ("", audio.media[0].config);  // too long for its field: left empty
    EXPECT_STREQ("480", audio.media[0].constantDuration);
    EXPECT_STREQ("96000", audio.media[0].bitrate);
    EXPECT_STREQ("AAC-hbr", audio.media[0].mode);
    EXPECT_EQ(14, audio.media[1].payloadType);
    EXPECT_EQ(32000, audio.media[1].rate);
    EXPECT_EQ(2, audio.media[1].channels);
    EXPECT_EQ(-1, audio.media[2].payloadType);
    EXPECT_EQ(1, audio.jitterProfiles[0][0]);
    EXPECT_EQ(40, audio.jitterProfiles[0][1]);
    EXPECT_EQ(200, audio.jitterProfiles[0][2]);
    EXPECT_EQ(0, audio.jitterProfiles[31][0]);
    EXPECT_EQ(80, audio.jitterProfiles[31][1]);
    EXPECT_EQ(-1, audio.jitterProfiles[2][0]);
    // Values outside a 16-bit latency word are no profile.
    for (int i : {3, 4, 5})
        EXPECT_EQ(-1, audio.jitterProfiles[i][0]) << i;
    EXPECT_EQ(10, audio.ptime);
    EXPECT_EQ(2, audio.direction);
}

// mpeg4-generic without constantDuration (RFC 3640 makes it optional): the AudioSpecificConfig
// decides the profile and frame length, the profile-level-id only where the config is missing or
// unreadable; a constantDuration given stays what decides.
TEST(NacipSdp, AacFormatFromTheConfigWhereTheFrameLengthIsLeftOut) {
    struct Case {
        const char* name;
        std::string fmtp;  // after "a=fmtp:97 "
        int channels;
        const char* duration;
        int type;
    } cases[] = {
        {"AAC-LC as FFmpeg writes it",
         "profile-level-id=1;mode=AAC-hbr;sizelength=13;indexlength=3;indexdeltalength=3; config=119056E500",
         2, "1024", ENC_AAC_LC},
        {"HE-AAC signalled in the config", "streamtype=5; profile-level-id=44; config=2B098800; mode=AAC-hbr",
         1, "2048", ENC_AAC_HE},
        {"HE-AACv2", "config=EB098800; mode=AAC-hbr", 2, "2048", ENC_AAC_HEV2},
        {"AAC-LD 512", "profile-level-id=25; config=B99100; mode=AAC-hbr", 2, "512", ENC_AAC_LD},
        {"AAC-LD 480", "config=b98d00", 1, "480", ENC_AAC_LD},
        {"AAC-ELD 480", "config=F8E630", 1, "480", ENC_AAC_ELD},
        {"AAC-ELD 512", "config=F8E640", 2, "512", ENC_AAC_ELD},
        {"no config: the AAC profile", "profile-level-id=41; mode=AAC-hbr", 2, "1024", ENC_AAC_LC},
        {"unreadable config: the HE-AAC profile", "profile-level-id=45; config=zz11", 2, "2048", ENC_AAC_HE},
        {"config cut short: the Low Delay profile", "profile-level-id=24; config=B9", 1, "512", ENC_AAC_LD},
        {"neither: as before, HE-AAC", "mode=AAC-hbr", 2, "", ENC_AAC_HE},
        {"another object type (AAC Main)", "config=0990", 2, "", ENC_AAC_HE},
        {"constantDuration decides", "config=1190; constantDuration=2048", 2, "2048", ENC_AAC_HE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdp_message_t* sdp =
            Parse(std::string(kHead) + "m=audio 6000 RTP/AVP 97\r\na=rtpmap:97 MPEG4-GENERIC/48000/" +
                  std::to_string(c.channels) + "\r\na=fmtp:97 " + c.fmtp + "\r\n");
        ASSERT_NE(nullptr, sdp);
        for (bool forAnswer : {false, true}) {
            RemoteAudio audio;
            ASSERT_EQ(0, ReadRemoteAudio(sdp, forAnswer, &audio));
            EXPECT_STREQ(c.duration, audio.media[0].constantDuration);
            EXPECT_EQ(c.type, MediumEncoderType(audio.media[0], ENC_G722));
        }
        sdp_message_free(sdp);
    }
}

// The format a call takes: the first of the far end's list, in its order, that this build can
// decode and, when the call sends it, encode at its rate and channel count. A list of known
// formats none of which it can send gives -1 (the offer is refused); a list of nothing known
// still gets G.722 assumed.
TEST(NacipSdp, SuitableFormatPassesOverWhatThisBuildCannotSend) {
    auto record = [](int pt, const char* name, const char* duration, const char* config = "") {
        SdpMedia m{};
        m.payloadType = pt;
        m.rate = 48000;
        m.channels = 2;
        snprintf(m.name, sizeof m.name, "%s", name);
        snprintf(m.constantDuration, sizeof m.constantDuration, "%s", duration);
        snprintf(m.config, sizeof m.config, "%s", config);
        return m;
    };
    const SdpMedia he = record(97, "mpeg4-generic", "2048"),
                   ld = record(98, "mpeg4-generic", "480", "B98D00");
    const SdpMedia lc = record(96, "mpeg4-generic", "1024"), g722 = record(9, "", "");
    const SdpMedia eld = record(99, "mpeg4-generic", "480", "F8E630"), opus = record(100, "opus", "");
    // Codecs this build sends, at a rate or channel count their encoder does not offer.
    SdpMedia lc32 = lc, l16at16k = record(101, "L16", ""), lc6 = lc;
    lc32.rate = 32000;
    l16at16k.rate = 16000;
    lc6.channels = 6;
    struct Case {
        const char* name;
        std::vector<SdpMedia> list;
        int sending, receiving;  // the index chosen
        const char* names;       // OfferedCodecNames
    } cases[] = {
        {"AAC-HE first, G.722 second", {he, g722}, 1, 0, "AAC-HE, G722"},
        {"AAC-LD, AAC-ELD, then AAC-LC", {ld, eld, lc}, 2, 0, "AAC-LD, AAC-ELD, AAC-LC"},
        {"the far end's order counts", {opus, lc}, 0, 0, "Opus Audio, AAC-LC"},
        {"only AAC-HE", {he}, -1, 0, "AAC-HE"},
        {"AAC-HE and AAC-LD", {he, ld, he}, -1, 0, "AAC-HE, AAC-LD"},
        {"nothing known: nothing chosen", {record(3, "GSM", "")}, -1, -1, ""},
        {"AAC-LC at 32 kHz, then G.722", {lc32, g722}, 1, 0, "AAC-LC/32000/2, G722"},
        {"L16 at 16 kHz and AAC-LC in six channels",
         {l16at16k, lc6, lc},
         2,
         0,
         "L16/16000/2, AAC-LC/48000/6, AAC-LC"},
        {"only AAC-LC at 32 kHz", {lc32}, -1, 0, "AAC-LC/32000/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SdpMedia> list = c.list;
        list.push_back(record(-1, "", ""));
        char names[128] = "";
        OfferedCodecNames(list.data(), ENC_G722, names, sizeof names);
        EXPECT_STREQ(c.names, names);
        std::vector<SdpMedia> copy = list;
        EXPECT_EQ(c.sending, SuitableMediaIndex(copy.data(), true, ENC_G722));
        copy = list;
        EXPECT_EQ(c.receiving, SuitableMediaIndex(copy.data(), false, ENC_G722));
    }
}

// What an answer must mirror of an offer: each m= line with its first format and its part in
// the call (1 the audio line taken, k the k-th redundant stream, 0 refused), and the direction,
// the medium's own winning over the session's.
TEST(NacipSdp, OfferedLinesAndDirection) {
    struct Case {
        const char* name;
        std::string session, media;  // before and from the first m= line
        std::vector<std::string> lines;
        int direction;
    } cases[] = {
        // clang-format off
        {"audio and video", "", "m=audio 6000 RTP/AVP 9 0\r\nm=video 6002 RTP/AVP 96 97\r\n",
         {"audio RTP/AVP 9 1", "video RTP/AVP 96 0"}, 3},
        {"video first", "", "m=video 6002 RTP/AVP 96\r\nm=audio 6000 RTP/AVP 9\r\nm=audio 6004 RTP/AVP 8\r\n",
         {"video RTP/AVP 96 0", "audio RTP/AVP 9 1", "audio RTP/AVP 8 0"}, 3},
        {"redundant streams around a video line", "a=group:DUP 1 2 3\r\n",
         "m=audio 6000 RTP/AVP 9\r\nm=audio 6002 RTP/AVP 9\r\nm=video 6010 RTP/AVP 96\r\n"
         "m=audio 6004 RTP/AVP 9\r\n",
         {"audio RTP/AVP 9 1", "audio RTP/AVP 9 2", "video RTP/AVP 96 0", "audio RTP/AVP 9 3"}, 3},
        {"inactive", "", "m=audio 6000 RTP/AVP 9\r\na=inactive\r\n", {"audio RTP/AVP 9 1"}, 0},
        {"send-only at session level", "a=sendonly\r\n", "m=audio 6000 RTP/AVP 9\r\n",
         {"audio RTP/AVP 9 1"}, 1},
        {"the medium's direction wins", "a=sendonly\r\n", "m=audio 6000 RTP/AVP 9\r\na=recvonly\r\n",
         {"audio RTP/AVP 9 1"}, 2},
        {"another medium's direction is not the audio's", "",
         "m=audio 6000 RTP/AVP 9\r\nm=video 6002 RTP/AVP 96\r\na=inactive\r\n",
         {"audio RTP/AVP 9 1", "video RTP/AVP 96 0"}, 3},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdp_message_t* sdp = Parse(std::string(kHead) + c.session + c.media);
        ASSERT_NE(nullptr, sdp);
        RemoteAudio audio;
        ASSERT_EQ(0, ReadRemoteAudio(sdp, false, &audio));
        sdp_message_free(sdp);
        std::vector<std::string> lines;
        for (int i = 0; i < audio.lineCount; ++i)
            lines.push_back(std::string(audio.lines[i].media) + " " + audio.lines[i].protocol + " " +
                            audio.lines[i].format + " " + std::to_string(audio.lines[i].stream));
        EXPECT_EQ(c.lines, lines);
        EXPECT_EQ(c.direction, audio.direction);
    }
}

}  // namespace
