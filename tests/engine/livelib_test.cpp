// The engine facade: creation, set-up from a station, re-initialisation, options, and the
// neutral answers of parts a set-up does not have.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "nacip.h"

namespace {

// The owner's side of a set-up: its record and the texts the record points at.
struct Owner {
    initlive setup{};
    StationProfile station{};
    char sipServer[256] = "sip.example.org";
    const char* ownUser = "owner";
    const char* ownPassword = "owner-pw";
    const char* ownDisplay = "Owner Name";

    Owner()
    {
        setup.user = ownUser;
        setup.password = ownPassword;
        setup.displayName = ownDisplay;
        setup.sipServer = sipServer;
        setup.inputRate = 48000;
        setup.outputRate = 48000;
        setup.inputChannels = 2;
        setup.outputChannels = 2;
        setup.monitorDelayed = 20;
        setup.variantCode = 37;
        strcpy_qrn(station.name, "Studio A", sizeof station.name);
        strcpy_qrn(station.Server, "192.0.2.10:5004", sizeof station.Server);
        strcpy_qrn(station.User, "reporter", sizeof station.User);
        strcpy_qrn(station.Password, "pw", sizeof station.Password);
        strcpy_qrn(station.Mount, "/live", sizeof station.Mount);
        strcpy_qrn(station.Description, "desc", sizeof station.Description);
        strcpy_qrn(station.StunServer, "stun.example.org", sizeof station.StunServer);
        strcpy_qrn(station.SdpExtra, "a=x-test:1", sizeof station.SdpExtra);
        station.Protocol = PROTO_RTP;
        station.Encoder = ENC_L16;
        station.Mode = 2;
        station.SampleRate = 48000;
        station.Bitrate = 128000;
        station.ExtraJitter = 100;
        station.DynamicJitter = 40;
        station.QOS = 46;
        station.Frames = 3;
        station.ReqCodec = 255;
        station.ReqChannels = 2;
        station.ReqBitrate = 96000;
        station.ReqSampleRate = 44100;
        station.CompMode = 1;
        station.CompCodec = 3;
        station.CompBitrate = 64000;
        station.ptime = 20;
        station.OpusCbr = 1;
        station.AnswerMode = 255;
        setup.profile = &station;
    }
};

TEST(LiveLib, CreatedEngineAnswersNeutrallyBeforeInit)
{
    livelib lib;
    EXPECT_STREQ(lib.version(), "2.5.20");
    unsigned char packet[64] = {0x80, 0x60};
    EXPECT_EQ(lib.ReceiveUDP(packet, sizeof packet), -1);
    char name[8] = "x", text[8] = "y", user[8] = "z";
    EXPECT_EQ(lib.GetStatus(name, text, user), -1);
    EXPECT_EQ(name[0] | text[0] | user[0], 0);
    EXPECT_EQ(lib.Connect(), -1);
    EXPECT_EQ(lib.Register(), -1);
    EXPECT_EQ(lib.TakeCall(), -1);
    EXPECT_EQ(lib.PlayStatus(), nullptr);
    EXPECT_EQ(lib.PlayCheck(false), 0);
    presence* records = reinterpret_cast<presence*>(1);
    EXPECT_EQ(lib.getPresence(&records), 0);
    EXPECT_EQ(records, nullptr);
    EXPECT_EQ(lib.ReInit(), -1);
    EXPECT_EQ(lib.RestartEncoder(), -1);
    EXPECT_EQ(lib.RestartDecoder(), -1);
    int samples[512] = {};
    RecordBuffer* tap = lib.ASIOAudioIn(samples, 256, true);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->frames, 0);
    EXPECT_EQ(tap->reserved, 0);
    EXPECT_NE(lib.ASIOAudioOut(samples, 256), nullptr);
    lib.ConnectOff();
    lib.CallOff();
    lib.CallDecline();
    lib.setPresence(PRESENCE_BUSY);
    lib.SetSubscriptionNames(nullptr, nullptr);
    EXPECT_EQ(lib.Exit(), 0);
}

TEST(LiveLib, InitCopiesTheStation)
{
    Owner o;
    livelib lib;
    ASSERT_EQ(lib.Init(&o.setup), 0);
    const initlive& s = o.setup;
    const StationProfile& p = o.station;
    EXPECT_EQ(s.protocol, PROTO_RTP);
    EXPECT_EQ(s.server, p.Server);
    EXPECT_EQ(s.encoderType, ENC_L16);
    EXPECT_EQ(s.bitrate, 128000);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.networkRate, 48000);
    EXPECT_EQ(s.ptime, 20);
    EXPECT_EQ(s.opusCbr, 1);
    EXPECT_EQ(s.qos, 46);
    EXPECT_EQ(s.framesPerPacket, 3);
    EXPECT_EQ(s.latency, (40u << 16) | 100u);
    EXPECT_EQ(s.mayahMode, 1);
    EXPECT_EQ(s.mayahCodec, 3);
    EXPECT_EQ(s.mayahBitrate, 64000);
    EXPECT_EQ(s.stunServer, p.StunServer);
    EXPECT_EQ(s.stationSdp, p.SdpExtra);
    EXPECT_EQ(s.mount, p.Mount);
    EXPECT_EQ(s.description, p.Description);
    EXPECT_EQ(s.farChannels, 2);
    EXPECT_EQ(s.farBitrate, 96000);
    EXPECT_EQ(s.farRate, 44100);
    EXPECT_EQ(s.farEncoderType, -1);   // unknown until a stream is identified
    EXPECT_EQ(s.stateBits, 1);
    ASSERT_NE(s.statusText, nullptr);
    EXPECT_EQ(s.statusText[0], 0);
    EXPECT_EQ(s.statusText, lib.Core()->statusText);
}

// A station's own user replaces the owner's account; "Default user" in any case keeps it.
TEST(LiveLib, DefaultUserKeepsTheOwnersAccount)
{
    struct Case {
        const char* user;
        bool keepsOwner;
    };
    const Case cases[] = {
        {"Default user", true}, {"default USER", true}, {"DEFAULT USER", true},
        {"reporter", false},    {"Default user2", false}, {"", false},
    };
    for (const Case& c : cases) {
        Owner o;
        strcpy_qrn(o.station.User, c.user, sizeof o.station.User);
        livelib lib;
        ASSERT_EQ(lib.Init(&o.setup), 0);
        if (c.keepsOwner) {
            EXPECT_EQ(o.setup.user, o.ownUser) << c.user;
            EXPECT_EQ(o.setup.password, o.ownPassword) << c.user;
            EXPECT_STREQ(o.sipServer, "sip.example.org") << c.user;
            EXPECT_EQ(o.setup.displayName, o.ownDisplay) << c.user;
        } else {
            EXPECT_EQ(o.setup.user, o.station.User) << c.user;
            EXPECT_EQ(o.setup.password, o.station.Password) << c.user;
            EXPECT_EQ(o.sipServer[0], 0) << c.user;
            EXPECT_EQ(o.setup.displayName, nullptr) << c.user;
        }
    }
}

TEST(LiveLib, EmptyStreamTitleStreamsUnderTheStationName)
{
    Owner o;
    livelib lib;
    lib.Init(&o.setup);
    EXPECT_STREQ(o.setup.streamTitle, "Studio A");
    strcpy_qrn(o.station.StreamTitle, "Morning Show", sizeof o.station.StreamTitle);
    lib.Init(&o.setup);
    EXPECT_STREQ(o.setup.streamTitle, "Morning Show");
}

TEST(LiveLib, LowerBoundsWithAndWithoutStation)
{
    struct Case {
        const char* what;
        bool withStation;
        int mode, rate, bitrate;
        int channels, networkRate, expectedBitrate;
    };
    const Case cases[] = {
        {"negative mode means one channel", true, -2, 48000, 64000, 1, 48000, 64000},
        {"zero everything", true, 0, 0, 0, 1, 48000, 64000},
        {"negative rate and bitrate", true, 1, -44100, -5, 1, 48000, 64000},
        {"values kept", true, 4, 96000, 256000, 4, 96000, 256000},
        {"no station, zero record", false, 0, 0, 0, 1, 48000, 64000},
    };
    for (const Case& c : cases) {
        Owner o;
        if (c.withStation) {
            o.station.Mode = static_cast<int8_t>(c.mode);
            o.station.SampleRate = c.rate;
            o.station.Bitrate = c.bitrate;
        } else {
            o.setup.profile = nullptr;
        }
        livelib lib;
        ASSERT_EQ(lib.Init(&o.setup), 0) << c.what;
        EXPECT_EQ(o.setup.channels, c.channels) << c.what;
        EXPECT_EQ(o.setup.networkRate, c.networkRate) << c.what;
        EXPECT_EQ(o.setup.bitrate, c.expectedBitrate) << c.what;
        EXPECT_EQ(o.setup.farEncoderType, -1) << c.what;
    }
}

TEST(LiveLib, EncoderTypeIsSignExtended)
{
    Owner o;
    o.station.Encoder = -1;   // an encoder name that was not found
    livelib lib;
    lib.Init(&o.setup);
    EXPECT_EQ(o.setup.encoderType, -1);
}

TEST(LiveLib, ShortDatagramsAreRefused)
{
    Owner o;
    livelib lib;
    lib.Init(&o.setup);
    unsigned char packet[12] = {0x80, 0x08};
    EXPECT_EQ(lib.ReceiveUDP(packet, 11), -1);
    EXPECT_EQ(lib.ReceiveUDP(packet, 0), -1);
    EXPECT_EQ(lib.ReceiveUDP(packet, -4), -1);
    EXPECT_EQ(lib.ReceiveUDP(nullptr, 12), -1);
    EXPECT_EQ(lib.ReceiveUDPV(packet, 11), -1);
}

struct OwnCase {
    const char* what;
    std::vector<unsigned char> packet;
    int result;
    const char* name;       // expected far-end name afterwards; null: unchanged
    bool sending;
};

std::vector<unsigned char> Packet(unsigned char type, const std::string& payload, uint32_t ssrc = 0x01020304)
{
    std::vector<unsigned char> p = {0x80, type, 0, 1, 0, 0, 0, 0,
                                    uint8_t(ssrc >> 24), uint8_t(ssrc >> 16), uint8_t(ssrc >> 8), uint8_t(ssrc)};
    p.insert(p.end(), payload.begin(), payload.end());
    return p;
}

TEST(OwnProtocol, IdentityKeepAliveAndStopPackets)
{
    const std::string longName(300, 'n');
    const OwnCase cases[] = {
        {"12-byte identity names the far end by its SSRC", Packet(0x60, ""), 0, "16909060", false},
        {"identity with an empty name uses the SSRC", Packet(0x60, std::string("\0abc", 4), 0xFFFFFFFF),
         0, "4294967295", false},
        {"identity with a name", Packet(0x60, "Studio B"), 0, "Studio B", false},
        {"name ends at its terminator", Packet(0x60, std::string("Car\0rest", 8)), 0, "Car", false},
        {"long name is cut at 255 bytes", Packet(0x60, longName), 0, nullptr, false},
        {"keep-alive is answered without storing", Packet(0x61, "PI...."), 0, nullptr, false},
        {"stop packet", Packet(0x16, ""), 4, nullptr, false},
        {"anything else is audio", Packet(0x08, "audio"), OWN_PACKET_AUDIO, nullptr, true},
    };
    for (const OwnCase& c : cases) {
        OwnProtocolPeer peer{};
        strcpy_qrn(peer.name, "before", sizeof peer.name);
        int r = TakeOwnProtocolPacket(c.packet.data(), static_cast<int>(c.packet.size()), &peer);
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_EQ(peer.sending, c.sending) << c.what;
        if (c.name != nullptr) {
            EXPECT_STREQ(peer.name, c.name) << c.what;
            EXPECT_TRUE(peer.identified) << c.what;
        } else if (c.packet[1] == 0x60) {
            EXPECT_EQ(std::string(peer.name), longName.substr(0, 255)) << c.what;
        } else {
            EXPECT_STREQ(peer.name, "before") << c.what;
        }
    }
    OwnProtocolPeer peer{};
    unsigned char eleven[11] = {0x80, 0x60};
    EXPECT_EQ(TakeOwnProtocolPacket(eleven, 11, &peer), -1);
}

TEST(LiveLib, GetStatusWithoutSipAgentEmptiesTheTexts)
{
    for (int protocol : {PROTO_RTP, PROTO_SIP, PROTO_ICECAST, PROTO_VESK}) {
        Owner o;
        o.station.Protocol = protocol;
        livelib lib;
        lib.Init(&o.setup);
        char name[32] = "old name", text[32] = "old text", user[32] = "old user";
        EXPECT_EQ(lib.GetStatus(name, text, user), -1) << protocol;
        EXPECT_STREQ(name, "") << protocol;
        EXPECT_STREQ(text, "") << protocol;
        EXPECT_STREQ(user, "") << protocol;
        EXPECT_EQ(lib.GetStatus(nullptr, nullptr, nullptr), -1);
    }
}

struct ConnectCase {
    int protocol;
    int result;
    int port0;      // sendAddress[0] afterwards
    int port1;
};

TEST(LiveLib, ConnectByProtocol)
{
    const ConnectCase cases[] = {
        {PROTO_RTP, 0, -1, 0},           {PROTO_UDP, 0, -1, 0},
        {PROTO_VESK, 0, -1, 0},          {PROTO_RTP_MC_RECEIVER, 0, -1, 0},
        {PROTO_RTP_MC_SOURCE, 0, -1, 0}, {PROTO_SC_RTP, 0, -1, 0},
        {PROTO_AV_RTP, 0, -1, 0},        {PROTO_AV_SC_RTP, 0, -1, 0},
        {PROTO_SRT_SEND, 0, 77, 78},     {PROTO_SRT_RECEIVE, 0, 77, 78},
        // Without their SIP agent these cannot connect.
        {PROTO_SIP, -1, 77, 78},         {PROTO_AV_SIP, -1, 77, 78},
        {PROTO_SC_SIP, -1, 77, 78},
        // The streaming client refuses the station's linear PCM before it connects anywhere.
        {PROTO_ICECAST, -19, 77, 78},    {PROTO_SHOUTCAST, -19, 77, 78},
    };
    for (const ConnectCase& c : cases) {
        Owner o;
        o.station.Protocol = c.protocol;
        livelib lib;
        lib.Init(&o.setup);
        o.setup.sendAddress[0] = 77;
        o.setup.sendAddress[1] = 78;
        EXPECT_EQ(lib.Connect(), c.result) << c.protocol;
        EXPECT_EQ(o.setup.sendAddress[0], c.port0) << c.protocol;
        EXPECT_EQ(o.setup.sendAddress[1], c.port1) << c.protocol;
        lib.ConnectOff();
    }
}

TEST(LiveLib, SecondInitWithAnotherProtocolFollowsTheNewProtocol)
{
    Owner o;
    livelib lib;
    ASSERT_EQ(lib.Init(&o.setup), 0);
    EXPECT_EQ(lib.Connect(), 0);
    o.station.Protocol = PROTO_SIP;
    o.setup.sendAddress[0] = 5004;
    ASSERT_EQ(lib.Init(&o.setup), 0);
    EXPECT_EQ(o.setup.protocol, PROTO_SIP);
    EXPECT_EQ(lib.Connect(), -1);
    EXPECT_EQ(o.setup.sendAddress[0], 5004);
    EXPECT_EQ(lib.Register(), -1);
    o.station.Protocol = PROTO_ICECAST;
    ASSERT_EQ(lib.Init(&o.setup), 0);
    EXPECT_NE(lib.Core()->streamer, nullptr);
    EXPECT_EQ(lib.Connect(), -19);  // linear PCM cannot be streamed
    o.station.Protocol = PROTO_RTP;
    ASSERT_EQ(lib.Init(&o.setup), 0);
    EXPECT_EQ(lib.Core()->streamer, nullptr);
    EXPECT_EQ(lib.Connect(), 0);
    EXPECT_EQ(o.setup.sendAddress[0], -1);
}

TEST(LiveLib, ReInitAndRestartsKeepTheRecord)
{
    Owner o;
    livelib lib;
    lib.Init(&o.setup);
    o.setup.stateBits = 5;
    EXPECT_EQ(lib.ReInit(), 0);
    EXPECT_EQ(o.setup.stateBits, 1);
    o.setup.stateBits = 6;
    EXPECT_EQ(lib.RestartDecoder(), 0);
    EXPECT_EQ(o.setup.stateBits, 1);
    EXPECT_EQ(lib.RestartEncoder(), 0);
    EXPECT_EQ(o.setup.protocol, PROTO_RTP);
    EXPECT_EQ(o.setup.server, o.station.Server);
    EXPECT_EQ(lib.Exit(), 0);
    EXPECT_EQ(lib.Exit(), 0);   // a second clean-up is harmless
    EXPECT_EQ(lib.Init(&o.setup), 0);
}

TEST(LiveLib, MonitorDelayAtSetUp)
{
    for (int delayed : {20, 0}) {
        Owner o;
        o.setup.monitorDelayed = delayed;
        livelib lib;
        lib.Init(&o.setup);
        EXPECT_EQ(lib.Core()->monitorDelay, delayed ? 240 : 0);
        EXPECT_EQ(lib.Core()->returnLowWater, 4800);
    }
}

struct OptionCase {
    const char* what;
    int option;
    int value;
    int stored;
};

TEST(LiveLib, OptionsAreStoredAsDocumented)
{
    const OptionCase cases[] = {
        {"send delay 0 stores 0", OPT_SEND_DELAY, 0, 0},
        {"send delay 1 is kept", OPT_SEND_DELAY, 1, 1},
        {"send delay 131071 is kept", OPT_SEND_DELAY, 131071, 131071},
        {"send delay 131072 stores 0", OPT_SEND_DELAY, 131072, 0},
        {"negative send delay stores 0", OPT_SEND_DELAY, -48, 0},
        {"receive time-out is kept", OPT_RECEIVE_TIMEOUT, 30, 30},
        {"SIP transport is kept", OPT_SIP_TRANSPORT, 1, 1},
        {"recording source is kept", OPT_RECORD_SOURCE, 5, 5},
        {"alert time is kept", OPT_ALERT_TIME, 8, 8},
        {"recording state is kept", OPT_RECORDING, 1, 1},
        {"answer mode is not kept", OPT_ANSWER_MODE, 2, 0},
        {"option 10 is ignored", OPT_IGNORED_10, 9, 0},
        {"latency window is not kept", OPT_LATENCY_WINDOW, 0x00C80032, 0},
        {"call-last-caller is not kept", OPT_CALL_LAST_CALLER, 1, 0},
        {"monitor delay is not kept as an option", OPT_MONITOR_DELAY, 10, 0},
    };
    for (const OptionCase& c : cases) {
        Owner o;
        livelib lib;
        lib.Init(&o.setup);
        lib.setOption(static_cast<LibOption>(c.option), c.value);
        EXPECT_EQ(lib.Core()->Option(c.option), c.stored) << c.what;
    }
}

TEST(LiveLib, OptionDefaultsAndLinkReport)
{
    livelib lib;
    live2lib* core = lib.Core();
    for (int o = 0; o < OPT_COUNT; o++) {
        int expected = (o == OPT_SIP_DNS_CACHE || o == OPT_REINVITE_ANSWER || o == OPT_LINK_REPORT) ? 1 : 0;
        EXPECT_EQ(core->Option(o), expected) << "option " << o;
    }
    EXPECT_EQ(core->EncoderLinkReport(), 1);
    lib.setOption(OPT_CLEAR_MODE, 1);
    lib.setOption(OPT_LINK_REPORT, 2);
    EXPECT_EQ(core->EncoderLinkReport(), 0);   // transparent media: no link report
    EXPECT_EQ(core->Option(OPT_LINK_REPORT), 2);
    lib.setOption(OPT_CLEAR_MODE, 0);
    EXPECT_EQ(core->EncoderLinkReport(), 2);
    // Options set before Init survive it.
    Owner o;
    lib.setOption(OPT_RECEIVE_TIMEOUT, 12);
    lib.Init(&o.setup);
    EXPECT_EQ(core->Option(OPT_RECEIVE_TIMEOUT), 12);
    // Unknown option numbers change nothing.
    for (int bad : {-1, 23, 1000})
        lib.setOption(static_cast<LibOption>(bad), 99);
    EXPECT_EQ(core->Option(23), 0);
    EXPECT_EQ(core->Option(-1), 0);
}

// The owner sets the SIP options right after Init: the agent that Init made must receive them
// before its stack starts.
TEST(LiveLib, SipOptionsReachTheAgentThatExists)
{
    Owner o;
    o.station.Protocol = PROTO_SIP;
    strcpy_qrn(o.station.Server, "studio@127.0.0.1", sizeof o.station.Server);
    livelib lib;
    ASSERT_EQ(lib.Init(&o.setup), 0);
    NACIP* agent = lib.Core()->sipAgent;
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->AddressFamily(), AF_INET);
    lib.setOption(OPT_IPV6, 1);
    EXPECT_EQ(agent->AddressFamily(), AF_INET6);
    lib.setOption(OPT_IPV6, 0);

    char sdp[4096] = "";
    agent->GetAudioSDP(sdp, 48000, ENC_G722, 64000, 1, "a=sendrecv\r\n", 5004);
    EXPECT_EQ(std::string(sdp).find("clearmode"), std::string::npos) << sdp;
    lib.setOption(OPT_CLEAR_MODE, 1);
    agent->GetAudioSDP(sdp, 48000, ENC_G722, 64000, 1, "a=sendrecv\r\n", 5004);
    EXPECT_NE(std::string(sdp).find("clearmode/8000"), std::string::npos) << sdp;
    EXPECT_EQ(lib.Core()->EncoderLinkReport(), 0);

    // A secure transport makes the stack's start fail, so nothing is registered.
    lib.setOption(OPT_SIP_TRANSPORT, 2);
    EXPECT_EQ(lib.Register(), -1);
    EXPECT_FALSE(agent->Started());
}

TEST(LiveLib, MonitorDelayOption)
{
    struct Case {
        int rate, ms, frames;
    };
    const Case cases[] = {{48000, 10, 480}, {44100, 10, 441}, {48000, 0, 0},
                          {48000, -20, 0}, {192000, 100000, kCoreBufferFrames - 1}};
    for (const Case& c : cases) {
        Owner o;
        o.setup.inputRate = c.rate;
        livelib lib;
        lib.Init(&o.setup);
        lib.setOption(OPT_MONITOR_DELAY, c.ms);
        EXPECT_EQ(lib.Core()->monitorDelay, c.frames) << c.rate << " Hz " << c.ms << " ms";
    }
}

TEST(LiveLib, OutputLevels)
{
    Owner o;
    livelib lib;
    lib.Init(&o.setup);
    live2lib* core = lib.Core();
    lib.SetReturnLevel(0.0, -6.0);
    EXPECT_EQ(core->returnLevel[0], kUnityLevel);
    EXPECT_EQ(core->returnLevel[1], static_cast<int32_t>(std::pow(10.0, -6.0 / 20.0) * 16777216.0));
    lib.SetPlayLevel(-100.0, 6.0, false);
    EXPECT_EQ(core->playLevel[0], 0);
    EXPECT_EQ(core->playLevel[1], static_cast<int32_t>(std::pow(10.0, 6.0 / 20.0) * 16777216.0));
    EXPECT_FALSE(core->playSolo);
    lib.SetRecordLevel(-99.0, -99.5);
    EXPECT_GT(core->recordLevel[0], 0);
    EXPECT_EQ(core->recordLevel[1], 0);
    lib.SetCUELevel(-200.0);
    EXPECT_EQ(core->cueLevel, -1);   // follow the return levels
    lib.SetCUELevel(NAN);
    EXPECT_EQ(core->cueLevel, 0);
    lib.SetCUELevel(1000.0);
    EXPECT_EQ(core->cueLevel, 2147483647);
    // A new set-up returns every level to unity and the player to solo.
    lib.Init(&o.setup);
    EXPECT_EQ(core->returnLevel[1], kUnityLevel);
    EXPECT_EQ(core->playLevel[0], kUnityLevel);
    EXPECT_EQ(core->recordLevel[1], kUnityLevel);
    EXPECT_EQ(core->cueLevel, kUnityLevel);
    EXPECT_TRUE(core->playSolo);
    EXPECT_EQ(core->talkbackCounter, -1);
    EXPECT_EQ(core->talkbackLimit, -1);
}

TEST(LiveLib, TalkbackStates)
{
    Owner o;
    livelib lib;
    lib.Init(&o.setup);   // extra jitter 100 ms, output 48000 Hz
    live2lib* core = lib.Core();
    lib.SetTalkback(1);
    EXPECT_EQ(core->talkbackCounter, 0);
    EXPECT_EQ(core->talkbackLimit, 1);
    lib.SetTalkback(0);
    EXPECT_EQ(core->talkbackCounter, 1);
    EXPECT_EQ(core->talkbackLimit, (100 + 250) * 48000 / 1000);
    lib.SetTalkback(-1);
    EXPECT_EQ(core->talkbackCounter, -1);
    EXPECT_EQ(core->talkbackLimit, -1);
}

TEST(LiveLib, QualityMetersAndAudioBeforeAnythingArrived)
{
    Owner o;
    livelib lib;
    ConnectionQuality send, receive;
    memset(&receive, 0x11, sizeof receive);
    lib.GetConnectionQuality(&send, &receive);
    EXPECT_EQ(receive.jitterPercent, -1);  // no receiver yet
    EXPECT_EQ(receive.sequenceErrors, 0);
    lib.Init(&o.setup);
    memset(&send, 0x11, sizeof send);
    memset(&receive, 0x11, sizeof receive);
    lib.GetConnectionQuality(&send, &receive);
    EXPECT_EQ(send.jitterPercent, -1);
    EXPECT_EQ(send.sequenceErrors, 0);
    EXPECT_EQ(receive.jitterPercent, 0);
    EXPECT_EQ(receive.sequenceErrors, 0);
    EXPECT_EQ(receive.packetsPerSecond, 20);
    EXPECT_EQ(receive.missingPackets, 0);
    lib.GetConnectionQuality(nullptr, nullptr);

    int levels[8], peaks[8];
    lib.GetMicLevel(peaks, levels, 0);
    lib.GetNetLevel(nullptr, levels);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(levels[i], 79);
        EXPECT_EQ(peaks[i], 79);
    }

    // The device gets silence, never what was left in its buffer.
    std::vector<int> device(256 * 2, 12345);
    int* tap = lib.ASIOAudioOut(device.data(), 256);
    ASSERT_NE(tap, nullptr);
    for (int v : device)
        ASSERT_EQ(v, 0);
    EXPECT_EQ(tap[0], 0);
    EXPECT_EQ(lib.GetCurrentJitterBuffer(), static_cast<int>(o.setup.latency & 0x7FFFFFFF));
    EXPECT_EQ(lib.ReceiveAudio(device.data(), 256), 0);
    EXPECT_EQ(lib.KeepAlive(0), 12);  // an identity packet without a display name
}

} // namespace
