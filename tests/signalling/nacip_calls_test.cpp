// Calls between two agents on loopback (direct mode): codec choice from the offer, answer,
// ACK, hang-up from either side, decline, busy while ringing, requests within and outside a
// call, re-INVITE with another codec; and hand-written requests the agent must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "NacipTestSupport.h"
#include "SipTestHelpers.h"
#include "SipUtil.h"

using namespace siptest;

namespace {

struct Codec {
    const char* name;
    int encoder, rate, channels, bitrate;
};

// B listens first; A calls B's port.
struct Pair {
    AgentSetup bSetup{"127.0.0.1:9"};
    std::unique_ptr<NACIP> b;
    AgentSetup aSetup;
    std::unique_ptr<NACIP> a;
    explicit Pair(const Codec& offer, int bAnswerMode = 2)
    {
        bSetup.rec.localMedia[0] = 6000;
        b.reset(new NACIP(bSetup.bind()));
        b->setOption(OPT_ANSWER_MODE, bAnswerMode);
        EXPECT_EQ(0, b->Init());
        aSetup.server = "127.0.0.1:" + std::to_string(b->ListenPort());
        aSetup.station = "Studio A";
        aSetup.rec.encoderType = offer.encoder;
        aSetup.rec.networkRate = offer.rate;
        aSetup.rec.channels = offer.channels;
        aSetup.rec.bitrate = offer.bitrate;
        a.reset(new NACIP(aSetup.bind()));
    }
    // A calls, B rings (result 2), B answers, A gets the answer (7), B the ACK (12).
    bool Establish()
    {
        if (a->Connect(nullptr) != 0)
            return false;
        if (pollBoth(*b, 2, *a, 3000) < 0)
            return false;
        char* text = nullptr;
        int* ports = b->TakeCall(&text);
        if (ports == nullptr)
            return false;
        if (pollBoth(*a, 7, *b, 3000) < 0)
            return false;
        return pollBoth(*b, 12, *a, 3000) >= 0;
    }
};

TEST(NacipCalls, AnswerFollowsTheCallersCodecAndHangUpFromEitherSide)
{
    const Codec codecs[] = {
        {"G722", ENC_G722, 16000, 1, 64000},     {"PCMA", ENC_G711_A, 8000, 1, 64000},
        {"PCMU", ENC_G711_U, 8000, 1, 64000},    {"Opus", ENC_OPUS_AUDIO, 48000, 2, 96000},
        {"L16", ENC_L16, 48000, 2, 1536000},     {"MPA", ENC_MP2, 48000, 2, 192000},
    };
    bool hangUpByCaller = true;
    for (const Codec& c : codecs) {
        SCOPED_TRACE(c.name);
        Pair p(c);
        ASSERT_TRUE(p.Establish());
        // The callee follows the caller ("Follow caller" with the symmetric answer mode)...
        EXPECT_EQ(c.encoder, p.bSetup.rec.encoderType);
        EXPECT_EQ(c.encoder, p.bSetup.rec.farEncoderType);
        EXPECT_EQ(c.channels, p.bSetup.rec.farChannels);
        // ... and the caller reads the same format from the answer.
        EXPECT_EQ(c.encoder, p.aSetup.rec.farEncoderType);
        EXPECT_EQ(6000, p.a->RemoteMediaPorts()[0]);
        EXPECT_STREQ("127.0.0.1", p.a->RemoteMediaAddress());
        EXPECT_EQ(5004, p.b->RemoteMediaPorts()[0]);
        EXPECT_TRUE(p.a->InCall());
        EXPECT_TRUE(p.b->InCall());
        char name[256], text[256], user[256];
        p.b->GetStatus(name, text, user);
        EXPECT_STREQ("Studio A", name);  // the name as a person reads it
        // Hang-up alternates between the two sides.
        NACIP& ender = hangUpByCaller ? *p.a : *p.b;
        NACIP& other = hangUpByCaller ? *p.b : *p.a;
        ender.CallOff();
        EXPECT_GE(pollFor(other, 21, 3000), 0);
        EXPECT_FALSE(other.InCall());
        EXPECT_FALSE(ender.InCall());
        hangUpByCaller = !hangUpByCaller;
        EXPECT_EQ(0, p.a->ConnectOff());
        EXPECT_EQ(0, p.b->ConnectOff());
    }
}

TEST(NacipCalls, AnswerModeZeroKeepsTheOwnCodec)
{
    Pair p({"Opus", ENC_OPUS_AUDIO, 48000, 2, 96000}, 0);
    ASSERT_TRUE(p.Establish());
    EXPECT_EQ(ENC_G722, p.bSetup.rec.encoderType);        // own codec kept
    EXPECT_EQ(ENC_OPUS_AUDIO, p.bSetup.rec.farEncoderType);  // the caller's is received
    std::string answer = p.b->LastSdp();
    EXPECT_NE(std::string::npos, answer.find("a=sendonly")) << answer;
    EXPECT_NE(std::string::npos, answer.find("a=recvonly")) << answer;
    // Each line under its own payload type: the own G.722 under 9, the caller's Opus under the
    // type its offer gave it; the encoder sends with the own stream's.
    EXPECT_NE(std::string::npos, answer.find("m=audio 6000 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendonly"))
        << answer;
    EXPECT_NE(std::string::npos, answer.find("m=audio 6000 RTP/AVP 96\r\na=rtpmap:96 OPUS/48000/2"))
        << answer;
    EXPECT_EQ(9, p.b->PayloadTypeInUse());
}

TEST(NacipCalls, DeclineReachesTheCallerAs603)
{
    Pair p({"G722", ENC_G722, 16000, 1, 64000});
    ASSERT_EQ(0, p.a->Connect(nullptr));
    ASSERT_GE(pollBoth(*p.b, 2, *p.a, 3000), 0);
    p.b->CallDecline();
    // A 6xx is a global failure.
    int r = pollBoth(*p.a, 11, *p.b, 3000);
    ASSERT_GE(r, 0);
    EXPECT_EQ(603, r);
    EXPECT_FALSE(p.b->Ringing());
}

TEST(NacipCalls, SecondCallWhileRingingIsBusyAndTheFirstGoesOn)
{
    Pair p({"G722", ENC_G722, 16000, 1, 64000});
    ASSERT_EQ(0, p.a->Connect(nullptr));
    ASSERT_GE(pollBoth(*p.b, 2, *p.a, 3000), 0);
    AgentSetup cSetup("127.0.0.1:" + std::to_string(p.b->ListenPort()));
    NACIP c(cSetup.bind());
    ASSERT_EQ(0, c.Connect(nullptr));
    std::vector<int> bSeen;
    int r = pollBoth(c, 9, *p.b, 3000, &bSeen);
    ASSERT_GE(r, 0);
    EXPECT_EQ(486, r);
    // The refused INVITE never showed as a new call (-1 in the low half).
    EXPECT_EQ(0, std::count(bSeen.begin(), bSeen.end(), 2));
    // The first call still rings and can be answered.
    EXPECT_TRUE(p.b->Ringing());
    char* text = nullptr;
    ASSERT_NE(nullptr, p.b->TakeCall(&text));
    EXPECT_GE(pollBoth(*p.a, 7, *p.b, 3000), 0);
    EXPECT_GE(pollBoth(*p.b, 12, *p.a, 3000), 0);
    EXPECT_EQ(6000, p.a->RemoteMediaPorts()[0]);
}

// An agent that placed a call and then answers one hangs up the answered call: the earlier
// call's id (still known to the stack for a while) must not stand in for the current dialog.
TEST(NacipCalls, AnsweredCallAfterAnOwnCallIsHungUpAndDisconnected)
{
    for (bool byDisconnect : {false, true}) {
        SCOPED_TRACE(byDisconnect ? "ConnectOff" : "CallOff");
        Pair p({"G722", ENC_G722, 16000, 1, 64000});
        ASSERT_TRUE(p.Establish());
        p.a->CallOff();
        ASSERT_GE(pollFor(*p.b, 21, 3000), 0);
        // C calls A, A answers.
        AgentSetup cSetup("127.0.0.1:" + std::to_string(p.a->ListenPort()));
        NACIP c(cSetup.bind());
        ASSERT_EQ(0, c.Connect(nullptr));
        ASSERT_GE(pollBoth(*p.a, 2, c, 3000), 0);
        char* text = nullptr;
        ASSERT_NE(nullptr, p.a->TakeCall(&text));
        ASSERT_GE(pollBoth(c, 7, *p.a, 3000), 0);
        ASSERT_GE(pollBoth(*p.a, 12, c, 3000), 0);
        if (byDisconnect)
            EXPECT_EQ(0, p.a->ConnectOff());
        else
            p.a->CallOff();
        EXPECT_GE(pollFor(c, 21, 3000), 0);
        EXPECT_FALSE(c.InCall());
    }
}

// A call that arrives while the agent waits for its BYE's answer is refused as busy, not left
// without any answer.
TEST(NacipCalls, CallArrivingDuringHangUpIsRefusedAsBusy)
{
    Pair p({"G722", ENC_G722, 16000, 1, 64000});
    ASSERT_TRUE(p.Establish());
    AgentSetup cSetup("127.0.0.1:" + std::to_string(p.b->ListenPort()));
    NACIP c(cSetup.bind());
    ASSERT_EQ(0, c.Connect(nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // queued before the hang-up
    p.b->CallOff();
    EXPECT_EQ(486, pollFor(c, 9, 3000));
    EXPECT_GE(pollFor(*p.a, 21, 3000), 0);
}

// A far end whose BYE answer is a failure (the dialog is gone there, or it fails) still lets
// the disconnect take the registration off the registrar, and without waiting out its time.
TEST(NacipCalls, DisconnectUnregistersWhenTheByeFails)
{
    for (const char* byeAnswer : {"481 Call/Transaction Does Not Exist", "500 Server Internal Error",
                                  "603 Decline"}) {
        SCOPED_TRACE(byeAnswer);
        RawUdp raw;  // registrar and far end in one
        AgentSetup s("studio");
        s.user = "alice";
        s.password = "pw";
        s.sipServerText = "127.0.0.1:" + std::to_string(raw.port);
        NACIP a(s.bind());
        ASSERT_EQ(0, a.Register());
        std::atomic<bool> stop{false}, unregistered{false};
        std::thread far([&] {
            while (!stop) {
                std::string m = raw.receive(20);
                if (m.empty())
                    continue;
                std::string contact = "Contact: <sip:far@127.0.0.1:" + std::to_string(raw.port) + ">\r\n";
                if (m.compare(0, 9, "REGISTER ") == 0) {
                    std::string expires = HeaderLine(m, "Expires:");
                    if (expires == "Expires: 0")
                        unregistered = true;
                    raw.sendTo(a.ListenPort(), RawAnswer(m, "200 OK", expires + "\r\n"));
                } else if (m.compare(0, 7, "INVITE ") == 0) {
                    raw.sendTo(a.ListenPort(),
                               RawAnswer(m, "200 OK", contact,
                                         "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                                         "m=audio 6000 RTP/AVP 9\r\n"));
                } else if (m.compare(0, 4, "BYE ") == 0) {
                    raw.sendTo(a.ListenPort(), RawAnswer(m, byeAnswer, ""));
                }
            }
        });
        EXPECT_EQ(200, pollFor(a, 0, 3000));
        ASSERT_EQ(0, a.Connect(nullptr));
        EXPECT_GE(pollFor(a, 7, 3000), 0);
        auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(0, a.ConnectOff());
        auto tookMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
        far.join();
        EXPECT_TRUE(unregistered);
        EXPECT_LT(tookMs, 2000);
        EXPECT_FALSE(a.Started());
    }
}

TEST(NacipCalls, ReInviteWithAnotherCodecIsAnsweredWithIt)
{
    Pair p({"G722", ENC_G722, 16000, 1, 64000});
    ASSERT_TRUE(p.Establish());
    p.aSetup.rec.encoderType = ENC_G711_A;
    p.aSetup.rec.networkRate = 8000;
    ASSERT_EQ(0, p.a->sendReInvite());
    int r = pollBoth(*p.b, 3, *p.a, 3000);
    ASSERT_GE(r, 0);
    EXPECT_TRUE(p.b->TakeCodecChange());
    EXPECT_EQ(ENC_G711_A, p.bSetup.rec.encoderType);
    EXPECT_EQ(ENC_G711_A, p.bSetup.rec.farEncoderType);
    EXPECT_NE(std::string::npos, std::string(p.b->LastSdp()).find("a=rtpmap:8 PCMA/8000")) << p.b->LastSdp();
    // The caller acknowledges the answer in its dialog (result 7 again).
    ASSERT_GE(pollBoth(*p.a, 7, *p.b, 3000), 0);
    // The same codec again changes nothing.
    ASSERT_EQ(0, p.a->sendReInvite());
    ASSERT_GE(pollBoth(*p.b, 3, *p.a, 3000), 0);
    EXPECT_FALSE(p.b->TakeCodecChange());
}

TEST(NacipCalls, RequestsWithinTheCallAreAllAnswered)
{
    Pair p({"G722", ENC_G722, 16000, 1, 64000});
    ASSERT_TRUE(p.Establish());
    struct Case {
        const char* method;
        int status;
    } cases[] = {{"OPTIONS", 200}, {"INFO", 200}, {"UPDATE", 200}, {"MESSAGE", 501}, {"REFER", 501}};
    eXosip_t* ctx = p.a->Context();
    // The call's dialog on A's side: the one its answer came in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Find A's dialog through a request it can build.
        osip_message_t* req = nullptr;
        int did = -1;
        for (int d = 1; d < 200 && did < 0; ++d) {
            if (eXosip_call_build_request(ctx, d, c.method, &req) == 0 && req != nullptr)
                did = d;
        }
        ASSERT_GT(did, 0);
        ASSERT_GE(eXosip_call_send_request(ctx, did, req), 0);
        int status = 0;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (status == 0 && std::chrono::steady_clock::now() < end) {
            char name[256], text[256], user[256];
            p.b->GetStatus(name, text, user);
            eXosip_event_t* ev = eXosip_event_wait(ctx, 0, 20);
            if (ev != nullptr && ev->response != nullptr && ev->response->status_code >= 200 &&
                ev->type >= EXOSIP_CALL_MESSAGE_ANSWERED && ev->type <= EXOSIP_CALL_MESSAGE_GLOBALFAILURE)
                status = ev->response->status_code;
            eXosip_event_free(ev);
        }
        EXPECT_EQ(c.status, status);
    }
}

std::string RawInvite(const RawUdp& from, int toPort, const std::string& callId, const std::string& body)
{
    std::string port = std::to_string(from.port);
    std::string m = "INVITE sip:b@127.0.0.1:" + std::to_string(toPort) +
                    " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + port + ";branch=z9hG4bK" + callId +
                    "\r\nMax-Forwards: 70\r\nFrom: <sip:raw@127.0.0.1:" + port + ">;tag=r1\r\nTo: <sip:b@127.0.0.1>\r\n"
                    "Call-ID: " + callId + "\r\nCSeq: 1 INVITE\r\nContact: <sip:raw@127.0.0.1:" + port + ">\r\n";
    if (!body.empty())
        m += "Content-Type: application/sdp\r\n";
    m += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return m;
}

TEST(NacipCalls, OffersWithoutAudioAreRefusedAndOptionsAnswered)
{
    AgentSetup s("127.0.0.1:9");
    NACIP b(s.bind());
    ASSERT_EQ(0, b.Init());
    RawUdp raw;
    const std::string kAudioOffer =
        "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=audio 6000 RTP/AVP 9\r\n";
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"no SDP at all", ""},
        {"no audio medium",
         "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=video 6000 "
         "RTP/AVP 96\r\n"},
        {"no connection address",
         "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nt=0 0\r\nm=audio 6000 RTP/AVP 9\r\n"},
        // The answer repeats every offered m= line; one it cannot hold or repeat is no offer to answer.
        {"more media lines than an answer can mirror",
         kAudioOffer +
             [] {
                 std::string more;
                 for (int i = 0; i < 16; ++i)
                     more += "m=video " + std::to_string(6002 + 2 * i) + " RTP/AVP 96\r\n";
                 return more;
             }()},
        {"a media line with a format too long to repeat",
         kAudioOffer + "m=application 6002 UDP/BFCP " + std::string(200, 'x') + "\r\n"},
        // Codecs it does not know are not G.722, which the far end never listed.
        {"only codecs the agent does not know",
         "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=audio 6000 RTP/AVP 18 "
         "3 97\r\na=rtpmap:97 speex/16000\r\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raw.sendTo(b.ListenPort(), RawInvite(raw, b.ListenPort(), "raw-call-" + std::to_string(n++), c.body));
        int r = pollFor(b, 9, 3000);
        ASSERT_GE(r, 0);
        EXPECT_EQ(488, r);
        std::string answer = raw.receiveStarting("SIP/2.0 488", 2000);
        EXPECT_FALSE(answer.empty());
        EXPECT_FALSE(b.Ringing());
    }
    // OPTIONS outside a call: 200 and result 23.
    std::string port = std::to_string(raw.port);
    raw.sendTo(b.ListenPort(), "OPTIONS sip:b@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + port +
                                   ";branch=z9hG4bKopt1\r\nMax-Forwards: 70\r\nFrom: <sip:raw@127.0.0.1>;tag=o1\r\n"
                                   "To: <sip:b@127.0.0.1>\r\nCall-ID: opt-1\r\nCSeq: 1 OPTIONS\r\nContent-Length: 0\r\n\r\n");
    EXPECT_GE(pollFor(b, 23, 3000), 0);
    EXPECT_FALSE(raw.receiveStarting("SIP/2.0 200", 2000).empty());
    // A good offer still rings afterwards.
    std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=audio 6000 RTP/AVP "
                      "9\r\na=ebuacip:jbdef 0 auto 40-200\r\n";
    raw.sendTo(b.ListenPort(), RawInvite(raw, b.ListenPort(), "raw-good", sdp));
    ASSERT_GE(pollFor(b, 2, 3000), 0);
    EXPECT_TRUE(b.Ringing());
    EXPECT_EQ((160u << 16) | 40u, s.rec.latency);
    EXPECT_FALSE(raw.receiveStarting("SIP/2.0 180", 2000).empty());
}

// Incoming offers answered by a raw far end: the codec the answer adopts, the redundant streams
// it answers, and the 200's SDP.
TEST(NacipCalls, IncomingOffersShapeTheAnswer)
{
    const std::string head = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n";
    struct Case {
        const char* name;
        std::string body;
        int encoder;       // own encoder after the offer (answer mode 2)
        int frameSize;     // 0: not checked
        std::vector<std::string> inAnswer;
        std::vector<int> remotePorts;
    } cases[] = {
        // This build cannot send AAC-ELD: the offer's next format is taken.
        {"AAC-ELD mono 480, then G.722",
         head + "m=audio 6000 RTP/AVP 96 9\r\na=rtpmap:96 mpeg4-generic/48000/1\r\n"
                "a=fmtp:96 streamtype=5; profile-level-id=24; config=F8F0212C00BC00; mode=AAC-hbr; "
                "constantDuration=480; bitrate=64000\r\n",
         ENC_G722,
         0,
         {"m=audio 7000 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\n"},
         {6000}},
        // FFmpeg's AAC-LC: no constantDuration, the config says AAC-LC; answered in its payload
        // type and format.
        {"AAC-LC as FFmpeg writes it",
         head + "m=audio 6000 RTP/AVP 97\r\nb=AS:128\r\na=rtpmap:97 MPEG4-GENERIC/48000/2\r\n"
                "a=fmtp:97 profile-level-id=1;mode=AAC-hbr;sizelength=13;indexlength=3;"
                "indexdeltalength=3; config=119056E500\r\n",
         ENC_AAC_LC,
         0,
         {"m=audio 7000 RTP/AVP 97\r\n", "a=rtpmap:97 mpeg4-generic/48000/2\r\n",
          "profile-level-id=41; config=1190;", "constantDuration=1024;"},
         {6000}},
        {"L16 and MPA under the far end's types",
         head + "m=audio 6000 RTP/AVP 98 99\r\na=rtpmap:98 L16/48000/2\r\n"
                "a=rtpmap:99 MPA/90000\r\n",
         ENC_L16,
         0,
         {"m=audio 7000 RTP/AVP 98\r\na=rtpmap:98 L16/48000/2\r\n"},
         {6000}},
        {"G.722 under a dynamic type",
         head + "m=audio 6000 RTP/AVP 101\r\na=rtpmap:101 G722/8000\r\n",
         ENC_G722,
         0,
         {"m=audio 7000 RTP/AVP 101\r\na=rtpmap:101 G722/8000\r\n"},
         {6000}},
        {"redundant streams",
         head + "a=group:DUP 1 2\r\nm=audio 6000 RTP/AVP 9\r\na=mid:1\r\nm=audio 6002 "
                "RTP/AVP 9\r\na=mid:2\r\n",
         ENC_G722,
         0,
         {"a=group:DUP 1 2\r\nm=audio 7000 RTP/AVP 9", "a=mid:1\r\nm=audio 7002 RTP/AVP 9", "a=mid:2"},
         {6000, 6002}},
        {"opus stereo",
         head + "m=audio 6000 RTP/AVP 111 0\r\na=rtpmap:111 opus/48000/2\r\na=fmtp:111 "
                "sprop-stereo=1; maxaveragebitrate=128000\r\n",
         ENC_OPUS_AUDIO,
         0,
         {"m=audio 7000 RTP/AVP 111\r\na=rtpmap:111 OPUS/48000/2", "maxaveragebitrate=128000"},
         {6000}},
        // Streams beyond our ports, and lines other than audio, are refused with port 0 in their
        // places; the station's own lines follow the last stream answered.
        {"three redundant streams for two ports, and a video line",
         head + "a=group:DUP 1 2 3\r\nm=audio 6000 RTP/AVP 9\r\na=mid:1\r\n"
                "m=audio 6002 RTP/AVP 9\r\na=mid:2\r\nm=video 6010 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                "m=audio 6004 RTP/AVP 9\r\na=mid:3\r\n",
         ENC_G722,
         0,
         {"t=0 0\r\na=group:DUP 1 2\r\nm=audio 7000 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\n"
          "a=mid:1\r\nm=audio 7002 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\na=mid:2\r\n"
          "a=x-station:1\r\n"
          "m=video 0 RTP/AVP 96\r\nm=audio 0 RTP/AVP 9\r\n"},
         {6000, 6002, 6004}},
        // A line it does not take is refused alone, whatever its format says.
        {"a data channel beside the audio",
         head + "m=audio 6000 RTP/AVP 9\r\nm=application 6004 UDP/DTLS/SCTP webrtc-datachannel\r\n",
         ENC_G722,
         0,
         {"m=audio 7000 RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\na=sendrecv\r\na=x-station:1\r\n"
          "m=application 0 UDP/DTLS/SCTP webrtc-datachannel\r\n"},
         {6000}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentSetup s("127.0.0.1:9");
        s.rec.localMedia[0] = 7000;
        s.rec.localMedia[1] = 7002;
        s.rec.encoderType = ENC_MP2;
        s.rec.stationSdp = "a=x-station:1\r\n";
        NACIP b(s.bind());
        ASSERT_EQ(0, b.Init());
        RawUdp raw;
        raw.sendTo(b.ListenPort(), RawInvite(raw, b.ListenPort(), "offer-" + std::to_string(n++), c.body));
        ASSERT_GE(pollFor(b, 2, 3000), 0);
        EXPECT_EQ(c.encoder, s.rec.encoderType);
        if (c.frameSize != 0)
            EXPECT_EQ(c.frameSize, s.rec.frameSize);
        char* text = nullptr;
        int* ports = b.TakeCall(&text);
        ASSERT_NE(nullptr, ports);
        for (size_t i = 0; i < c.remotePorts.size(); ++i)
            EXPECT_EQ(c.remotePorts[i], ports[i]);
        EXPECT_EQ(0, ports[c.remotePorts.size()]);
        std::string ok = raw.receiveStarting("SIP/2.0 200", 3000);
        for (const std::string& want : c.inAnswer)
            EXPECT_NE(std::string::npos, ok.find(want)) << want << "\n" << ok;
        EXPECT_EQ(std::string::npos, ok.find("ebuacip")) << ok;
        // The encoder sends in the payload type the answer names.
        const std::string& first = c.inAnswer.front();
        EXPECT_EQ(std::stoi(first.substr(first.find("RTP/AVP ") + 8)), b.PayloadTypeInUse());
        EXPECT_NE(std::string::npos, ok.find("a=x-station:1\r\n")) << ok;
    }
}

// Offers of nothing but codecs this build cannot send (AAC-HE, AAC-HEv2, AAC-LD, AAC-ELD) are
// refused with 488 and never ring, with the codecs named for the engine owner; so are offers of
// codecs the agent does not know at all, in every answer mode and direction, named as the offer
// names them; an offer without audio is refused alike, naming none, and one with more m= lines
// than an answer can mirror says so. A station that only receives the far end's format (answer
// mode 0, or a far end that only sends) takes codecs it can decode.
TEST(NacipCalls, OffersOfOnlyCodecsThisBuildCannotSendAreRefused) {
    constexpr OfferRefusal kCodecs = OfferRefusal::NotSendable;
    const std::string head = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n";
    auto aac = [](int pt, const char* config, const char* duration) {
        return "a=rtpmap:" + std::to_string(pt) + " mpeg4-generic/48000/2\r\na=fmtp:" + std::to_string(pt) +
               " streamtype=5; mode=AAC-hbr; config=" + config +
               (duration[0] != 0 ? "; constantDuration=" : "") + duration + "\r\n";
    };
    struct Case {
        const char* name;
        std::string body;
        int answerMode;
        const char* refused;  // null: rings
        OfferRefusal reason;
    } cases[] = {
        {"AAC-HE", head + "m=audio 6000 RTP/AVP 97\r\n" + aac(97, "2B118800", "2048"), 2, "AAC-HE", kCodecs},
        {"AAC-HE without constantDuration", head + "m=audio 6000 RTP/AVP 97\r\n" + aac(97, "2B118800", ""), 2,
         "AAC-HE", kCodecs},
        {"AAC-HEv2 and AAC-LD",
         head + "m=audio 6000 RTP/AVP 96 97\r\n" + aac(96, "EB098800", "") + aac(97, "B99100", "512"), 2,
         "AAC-HEv2, AAC-LD", kCodecs},
        {"AAC-ELD", head + "m=audio 6000 RTP/AVP 96\r\n" + aac(96, "F8E640", ""), 2, "AAC-ELD", kCodecs},
        {"no audio", head + "m=video 6000 RTP/AVP 96\r\n", 2, "", OfferRefusal::NoAudio},
        {"G729, GSM and speex",
         head + "m=audio 6000 RTP/AVP 18 3 97 101\r\na=rtpmap:97 speex/16000\r\n"
                "a=rtpmap:101 telephone-event/8000\r\n",
         2, "G729, GSM, speex", kCodecs},
        {"AMR-WB alone in answer mode 0", head + "m=audio 6000 RTP/AVP 96\r\na=rtpmap:96 AMR-WB/16000\r\n", 0,
         "AMR-WB", kCodecs},
        {"G729 from a far end that only sends", head + "m=audio 6000 RTP/AVP 18\r\na=sendonly\r\n", 2, "G729",
         kCodecs},
        {"17 media lines",
         head + "m=audio 6000 RTP/AVP 9\r\n" +
             [] {
                 std::string more;
                 for (int i = 0; i < 16; ++i)
                     more += "m=video " + std::to_string(6002 + 2 * i) + " RTP/AVP 96\r\n";
                 return more;
             }(),
         2, "", OfferRefusal::TooManyLines},
        {"AAC-HE received in answer mode 0",
         head + "m=audio 6000 RTP/AVP 97\r\n" + aac(97, "2B118800", "2048"), 0, nullptr, kCodecs},
        {"AAC-HE from a far end that only sends",
         head + "m=audio 6000 RTP/AVP 97\r\n" + aac(97, "2B118800", "2048") + "a=sendonly\r\n", 2, nullptr,
         kCodecs},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentSetup s("127.0.0.1:9");
        NACIP b(s.bind());
        b.setOption(OPT_ANSWER_MODE, c.answerMode);
        ASSERT_EQ(0, b.Init());
        RawUdp raw;
        raw.sendTo(b.ListenPort(),
                   RawInvite(raw, b.ListenPort(), "unsendable-" + std::to_string(n++), c.body));
        char codecs[128] = "unset";
        if (c.refused == nullptr) {
            ASSERT_GE(pollFor(b, 2, 3000), 0);
            EXPECT_TRUE(b.Ringing());
            EXPECT_EQ(ENC_G722, s.rec.encoderType) << "the own stream stays";
            if (c.answerMode == 0) EXPECT_EQ(ENC_AAC_HE, s.rec.farEncoderType);
            EXPECT_FALSE(b.TakeOfferRefusal(codecs, sizeof codecs));
            continue;
        }
        EXPECT_EQ(488, pollFor(b, 9, 3000));
        EXPECT_FALSE(raw.receiveStarting("SIP/2.0 488", 2000).empty());
        EXPECT_FALSE(b.Ringing());
        OfferRefusal reason = OfferRefusal::NoAudio;
        ASSERT_TRUE(b.TakeOfferRefusal(codecs, sizeof codecs, &reason));
        EXPECT_STREQ(c.refused, codecs);
        EXPECT_EQ(c.reason, reason);
        EXPECT_FALSE(b.TakeOfferRefusal(codecs, sizeof codecs)) << "told once";
        char name[256], text[256], user[256];
        b.GetStatus(name, text, user);
        EXPECT_STREQ("raw", user) << "the caller is known";
    }
}

}  // namespace

namespace {

// The m= lines of an SDP, each as "media port format [direction] [mid:x]" with our ports written
// P (the first local port) and P2 (the second), and its group line.
struct AnswerShape {
    std::vector<std::string> lines;
    std::string group;
    std::string originId, originVersion;
};

AnswerShape ShapeOf(const std::string& message, int ours) {
    AnswerShape shape;
    const size_t body = message.find("\r\n\r\n");
    std::istringstream in(body == std::string::npos ? std::string() : message.substr(body + 4));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, 2, "o=") == 0) {
            std::istringstream o(line.substr(2));
            std::string user;
            o >> user >> shape.originId >> shape.originVersion;
        } else if (line.compare(0, 8, "a=group:") == 0) {
            shape.group = line.substr(2);
        } else if (line.compare(0, 2, "m=") == 0) {
            std::istringstream m(line.substr(2));
            std::string media, port, proto, format;
            m >> media >> port >> proto >> format;
            if (port == std::to_string(ours)) port = "P";
            if (port == std::to_string(ours + 2)) port = "P2";
            shape.lines.push_back(media + " " + port + " " + format);
        } else if (!shape.lines.empty() && (line == "a=sendrecv" || line == "a=sendonly" ||
                                            line == "a=recvonly" || line == "a=inactive")) {
            shape.lines.back() += " " + line.substr(2);
        } else if (!shape.lines.empty() && line.compare(0, 6, "a=mid:") == 0) {
            shape.lines.back() += " mid:" + line.substr(6);
        }
    }
    return shape;
}

// The final answer to the raw far end's INVITE with this CSeq (retransmissions of an earlier
// one are passed over).
std::string FinalFor(RawUdp& raw, int cseq, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        const std::string m = raw.receive(100);
        if (m.compare(0, 8, "SIP/2.0 ") == 0 && m[8] != '1' &&
            HeaderLine(m, "CSeq:") == "CSeq: " + std::to_string(cseq) + " INVITE")
            return m;
    }
    return std::string();
}

// Hangs up the agent's call and disconnects, the raw far end answering the BYE meanwhile (the
// hang-up waits for that answer).
void HangUpAnswered(NACIP& agent, RawUdp& raw) {
    const int port = agent.ListenPort();
    std::thread far([&raw, port] {
        const std::string bye = raw.receiveStarting("BYE ", 5000);
        if (!bye.empty()) raw.sendTo(port, RawAnswer(bye, "200 OK", ""));
    });
    agent.CallOff();
    far.join();
    EXPECT_EQ(0, agent.ConnectOff());
}

const char kRawHead[] = "v=0\r\no=raw 7 7 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n";

// One offer of the far end (the first, then re-INVITEs in the call) and the answer it must get.
struct OfferStep {
    std::string media;               // what follows the session head
    std::vector<std::string> lines;  // the answer's m= lines (ShapeOf)
    std::string group;               // its group line, empty for none
    int version;                     // its origin version
    bool codecChange;                // a re-INVITE set the encoder and receiver up again
};

struct RawCallCase {
    const char* name;
    int answerMode, encoder;  // the station's
    std::vector<OfferStep> steps;
    int sends, receives;  // encoder types of the call after the first answer (-1: not checked)
    int sendPort;         // where the call sends after the first answer
};

}  // namespace

// Answers keep one line per offered line in every answer mode, each offered audio line answered
// for itself, the offer's mid values and a group of the lines answered; the origin keeps its id
// for the call and raises its version with each changed answer; hold and resume change no codec.
TEST(NacipCalls, AnswersKeepEveryOfferedLineAndTheCallsOrigin) {
    const std::string video = "m=video 6010 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
    const std::string opus = "m=audio 6000 RTP/AVP 96\r\na=rtpmap:96 opus/48000/2\r\n";
    const std::string split =
        "m=audio 6000 RTP/AVP 8\r\na=sendonly\r\nm=audio 6002 RTP/AVP 9\r\na=recvonly\r\n";
    auto grouped = [](const std::string& a, const std::string& b) {
        return "a=group:DUP " + a + " " + b + "\r\nm=audio 6000 RTP/AVP 9\r\na=mid:" + a +
               "\r\nm=audio 6002 RTP/AVP 9\r\na=mid:" + b + "\r\n";
    };
    const std::string dup = grouped("a", "b");
    // Mids are tokens of any length (RFC 5888); the reader keeps one as long as the longest word
    // of a line it keeps (127 characters). A longer one it cannot keep: the line is numbered.
    auto mid = [](char first, size_t length) {
        std::string m(1, first);
        while (m.size() < length) m += "-studio.Main_0123456789"[m.size() % 23];
        return m;
    };
    const std::string mid40a = mid('a', 40), mid40b = mid('b', 40);
    const std::string mid127a = mid('a', 127), mid127b = mid('b', 127);
    // clang-format off
    const RawCallCase cases[] = {
        {"split directions, answer mode 2", 2, ENC_MP2,
         {{split, {"audio P 8 recvonly", "audio P 9 sendonly"}, "", 0, false}}, ENC_G722, ENC_G711_A, 6002},
        {"split directions, answer mode 0", 0, ENC_MP2,
         {{split, {"audio P 8 recvonly", "audio P 9 sendonly"}, "", 0, false}}, ENC_G722, ENC_G711_A, 6002},
        {"split the other way round, with video between", 0, ENC_MP2,
         {{"m=audio 6002 RTP/AVP 9\r\na=recvonly\r\n" + video + "m=audio 6000 RTP/AVP 8\r\na=sendonly\r\n",
           {"audio P 9 sendonly", "video 0 96", "audio P 8 recvonly"}, "", 0, false}}, ENC_G722, ENC_G711_A, 6002},
        {"answer mode 0 with video: the video refusal in the third place", 0, ENC_G722,
         {{"m=audio 6000 RTP/AVP 8\r\n" + video, {"audio P 9 sendonly", "audio P 8 recvonly", "video 0 96"}, "", 0,
           false}}, ENC_G722, ENC_G711_A, 6000},
        {"a data channel in answer mode 0", 0, ENC_G722,
         {{"m=audio 6000 RTP/AVP 8\r\nm=application 6004 UDP/DTLS/SCTP webrtc-datachannel\r\n",
           {"audio P 9 sendonly", "audio P 8 recvonly", "application 0 webrtc-datachannel"}, "", 0, false}},
         ENC_G722, ENC_G711_A, 6000},
        {"mids a and b", 2, ENC_G722,
         {{dup, {"audio P 9 sendrecv mid:a", "audio P2 9 sendrecv mid:b"}, "group:DUP a b", 0, false}},
         ENC_G722, ENC_G722, 6000},
        {"mids of 40 characters", 2, ENC_G722,
         {{grouped(mid40a, mid40b), {"audio P 9 sendrecv mid:" + mid40a, "audio P2 9 sendrecv mid:" + mid40b},
           "group:DUP " + mid40a + " " + mid40b, 0, false}}, ENC_G722, ENC_G722, 6000},
        {"mids of 127 characters, the longest the reader keeps", 0, ENC_MP2,
         {{grouped(mid127a, mid127b), {"audio P 9 sendrecv mid:" + mid127a, "audio P2 9 sendrecv mid:" + mid127b},
           "group:DUP " + mid127a + " " + mid127b, 0, false}}, ENC_G722, ENC_G722, 6000},
        {"mids longer than the reader keeps are numbered", 2, ENC_G722,
         {{grouped(mid127a + "x", mid127b + "y"), {"audio P 9 sendrecv mid:1", "audio P2 9 sendrecv mid:2"},
           "group:DUP 1 2", 0, false}}, ENC_G722, ENC_G722, 6000},
        {"mids a and b in answer mode 0", 0, ENC_MP2,
         {{dup, {"audio P 9 sendrecv mid:a", "audio P2 9 sendrecv mid:b"}, "group:DUP a b", 0, false}},
         ENC_G722, ENC_G722, 6000},
        {"a re-INVITE drops the redundant stream", 2, ENC_G722,
         {{"a=group:DUP 1 2\r\nm=audio 6000 RTP/AVP 9\r\na=mid:1\r\nm=audio 6002 RTP/AVP 9\r\na=mid:2\r\n",
           {"audio P 9 sendrecv mid:1", "audio P2 9 sendrecv mid:2"}, "group:DUP 1 2", 0, false},
          {"m=audio 6000 RTP/AVP 9\r\n", {"audio P 9 sendrecv"}, "", 1, false}}, -1, -1, 6000},
        {"hold and resume in answer mode 0", 0, ENC_G722,
         {{opus, {"audio P 9 sendonly", "audio P 96 recvonly"}, "", 0, false},
          {opus + "a=sendonly\r\n", {"audio P 96 recvonly"}, "", 1, false},
          {opus + "a=sendonly\r\n", {"audio P 96 recvonly"}, "", 1, false},
          {opus + "a=sendrecv\r\n", {"audio P 9 sendonly", "audio P 96 recvonly"}, "", 2, false}},
         ENC_G722, ENC_OPUS_AUDIO, 6000},
        {"hold and resume in answer mode 2", 2, ENC_MP2,
         {{"m=audio 6000 RTP/AVP 8\r\n", {"audio P 8 sendrecv"}, "", 0, false},
          {"m=audio 6000 RTP/AVP 8\r\na=inactive\r\n", {"audio P 8 inactive"}, "", 1, false},
          {"m=audio 6000 RTP/AVP 8\r\n", {"audio P 8 sendrecv"}, "", 2, false}},
         ENC_G711_A, ENC_G711_A, 6000},
        {"a re-INVITE to another codec", 2, ENC_G722,
         {{"m=audio 6000 RTP/AVP 9\r\n", {"audio P 9 sendrecv"}, "", 0, false},
          {"m=audio 6000 RTP/AVP 8\r\n", {"audio P 8 sendrecv"}, "", 1, true}}, -1, -1, 6000},
    };
    // clang-format on
    int n = 0;
    for (const RawCallCase& c : cases) {
        SCOPED_TRACE(c.name);
        AgentSetup s("127.0.0.1:9");
        s.rec.localMedia[0] = 7000;
        s.rec.localMedia[1] = 7002;
        s.rec.encoderType = c.encoder;
        NACIP b(s.bind());
        b.setOption(OPT_ANSWER_MODE, c.answerMode);
        ASSERT_EQ(0, b.Init());
        RawUdp raw;
        const std::string callId = "shape-" + std::to_string(n++);
        std::string tag, id;
        int cseq = 1;
        for (const OfferStep& step : c.steps) {
            SCOPED_TRACE("offer " + std::to_string(cseq));
            const std::string body = kRawHead + step.media;
            if (cseq == 1) {
                raw.sendTo(b.ListenPort(), RawInvite(raw, b.ListenPort(), callId, body));
                ASSERT_GE(pollFor(b, 2, 3000), 0);
                char* text = nullptr;
                ASSERT_NE(nullptr, b.TakeCall(&text));
            } else {
                raw.sendTo(b.ListenPort(),
                           RawRequest(raw, b.ListenPort(), "INVITE", cseq, callId, tag, body));
                ASSERT_GE(pollFor(b, 3, 3000), 0);
            }
            const std::string final = FinalFor(raw, cseq, 3000);
            ASSERT_EQ(0u, final.find("SIP/2.0 200")) << final;
            if (tag.empty()) tag = TagOf(final, "To:");
            raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "ACK", cseq, callId, tag, ""));
            if (cseq == 1) ASSERT_GE(pollFor(b, 12, 3000), 0);
            const AnswerShape shape = ShapeOf(final, 7000);
            EXPECT_EQ(step.lines, shape.lines) << final;
            EXPECT_EQ(step.group, shape.group) << final;
            if (id.empty()) id = shape.originId;
            EXPECT_EQ(id, shape.originId) << "one session id for the call";
            EXPECT_EQ(std::to_string(step.version), shape.originVersion) << final;
            if (cseq == 1) {
                if (c.sends >= 0) EXPECT_EQ(c.sends, s.rec.encoderType);
                if (c.receives >= 0) EXPECT_EQ(c.receives, s.rec.farEncoderType);
                EXPECT_EQ(c.sendPort, b.RemoteMediaPorts()[0]);
            } else {
                EXPECT_EQ(step.codecChange, b.TakeCodecChange());
            }
            ++cseq;
        }
        HangUpAnswered(b, raw);
    }
}

namespace {

// The body of a raw SIP message, and whether Content-Length says its length.
std::string BodyOf(const std::string& message, bool* lengthMatches) {
    const size_t at = message.find("\r\n\r\n");
    const std::string body = at == std::string::npos ? std::string() : message.substr(at + 4);
    *lengthMatches = rawHeader(message, "Content-Length") == std::to_string(body.size());
    return body;
}

// Every line ends in CR LF, the last one too, and no line holds a lone CR or LF.
bool WholeLines(const std::string& body) {
    if (body.size() < 2 || body.compare(body.size() - 2, 2, "\r\n") != 0) return false;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r' && (i + 1 >= body.size() || body[i + 1] != '\n')) return false;
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) return false;
    }
    return true;
}

}  // namespace

// The widest offer the agent takes: 16 m= lines, seven of them audio streams of a group (AAC-LC,
// the widest format answered), the other nine with the longest media, protocol and format words
// the reader keeps, every line with a mid of 127 characters; the station with eight ports, a
// long User-Agent and its own SDP lines. The answer comes whole in one datagram over UDP: one
// m= line per offered line with its mid, the group of the streams answered, every line ended by
// CR LF, Content-Length its length, and oSIP2 reads it back.
TEST(NacipCalls, TheWidestOfferIsAnsweredWhole) {
    auto word = [](char first, size_t length) {
        std::string w(1, first);
        while (w.size() < length) w += "abcdefghijklmnopqrstuvwxyz0123456789-._"[w.size() % 39];
        return w;
    };
    std::vector<std::string> mids;
    for (int i = 0; i < 16; ++i) mids.push_back(word(static_cast<char>('A' + i), 127));
    std::string group = "a=group:DUP";
    for (int i = 0; i < 7; ++i) group += " " + mids[i];
    std::string offer = std::string(kRawHead) + group + "\r\n";
    std::vector<std::string> expected;
    for (int i = 0; i < 7; ++i) {
        offer += "m=audio " + std::to_string(6000 + 2 * i) +
                 " RTP/AVP 97\r\na=rtpmap:97 mpeg4-generic/48000/2\r\na=fmtp:97 streamtype=5; "
                 "profile-level-id=41; config=1190; mode=AAC-hbr; constantDuration=1024; "
                 "bitrate=128000\r\na=mid:" +
                 mids[i] + "\r\n";
        expected.push_back("audio " + std::to_string(7000 + 2 * i) + " 97 sendrecv mid:" + mids[i]);
    }
    for (int i = 7; i < 16; ++i) {
        const std::string media = word('x', 31), protocol = word('P', 63), format = word('f', 127);
        offer += "m=" + media + " " + std::to_string(6100 + 2 * i) + " " + protocol + " " + format +
                 "\r\na=mid:" + mids[i] + "\r\n";
        expected.push_back(media + " 0 " + format + " mid:" + mids[i]);
    }
    std::string stationLines;
    while (stationLines.size() + 40 < 255) stationLines += "a=x-station:" + word('s', 24) + "\r\n";
    const std::string userAgent = word('U', 255);

    AgentSetup s("127.0.0.1:9");
    for (int i = 0; i < 8; ++i) s.rec.localMedia[i] = 7000 + 2 * i;
    s.rec.encoderType = ENC_MP2;
    s.rec.stationSdp = stationLines.c_str();
    s.rec.userAgent = userAgent.c_str();
    NACIP b(s.bind());
    ASSERT_EQ(0, b.Init());
    RawUdp raw;
    raw.sendTo(b.ListenPort(), RawInvite(raw, b.ListenPort(), "widest", offer));
    ASSERT_GE(pollFor(b, 2, 3000), 0);
    char* text = nullptr;
    ASSERT_NE(nullptr, b.TakeCall(&text));
    const std::string final = FinalFor(raw, 1, 3000);
    ASSERT_EQ(0u, final.find("SIP/2.0 200")) << final;

    bool lengthMatches = false;
    const std::string body = BodyOf(final, &lengthMatches);
    EXPECT_TRUE(lengthMatches) << "Content-Length " << rawHeader(final, "Content-Length") << " for "
                               << body.size();
    EXPECT_GT(body.size(), 4096u) << "wider than the buffer the agent used to have";
    std::printf("the widest answer: %zu bytes\n", body.size());
    EXPECT_TRUE(WholeLines(body)) << body;
    EXPECT_EQ(body, std::string(b.LastSdp()));
    const AnswerShape shape = ShapeOf(final, 1);  // every port as its number
    EXPECT_EQ(expected, shape.lines) << body;
    EXPECT_EQ(group.substr(2), shape.group);
    EXPECT_NE(std::string::npos, body.find("\r\ns=" + userAgent + "\r\n"));
    EXPECT_NE(std::string::npos, body.find("a=mid:" + mids[6] + "\r\n" + stationLines + "m=")) << body;

    // oSIP2 reads it back as the far end would: 16 media, seven of them answered audio streams.
    sdp_message_t* parsed = sipstack::parseSdpText(body);
    ASSERT_NE(nullptr, parsed);
    EXPECT_EQ(16, osip_list_size(&parsed->m_medias));
    RemoteAudio read;
    EXPECT_EQ(0, ReadRemoteAudio(parsed, true, &read));
    sdp_message_free(parsed);
    EXPECT_EQ(kMediaSends | kMediaReceives, read.direction);
    EXPECT_EQ(7000, read.ports[0]);
    EXPECT_STREQ("mpeg4-generic", read.media[0].name);
    raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "ACK", 1, "widest", TagOf(final, "To:"), ""));
    ASSERT_GE(pollFor(b, 12, 3000), 0);
    HangUpAnswered(b, raw);
}

// A description that does not fit the agent's buffer (only station lines longer than their field
// of the station record make one) is never sent cut: the offer of an INVITE is refused with 488
// when the call is taken, a re-INVITE's too and the call goes on as answered; an own INVITE or
// re-INVITE is not sent.
TEST(NacipCalls, DescriptionsThatDoNotFitAreNeverSentCut) {
    std::string tooLong;
    while (tooLong.size() <= kNacipSdpSize) tooLong += "a=x-station:" + std::string(60, 'z') + "\r\n";
    const std::string body = std::string(kRawHead) + "m=audio 6000 RTP/AVP 9\r\n";
    {
        SCOPED_TRACE("the answer to an INVITE");
        AgentSetup s("127.0.0.1:9");
        s.rec.stationSdp = tooLong.c_str();
        NACIP b(s.bind());
        ASSERT_EQ(0, b.Init());
        RawUdp raw;
        raw.sendTo(b.ListenPort(), RawInvite(raw, b.ListenPort(), "too-long", body));
        ASSERT_GE(pollFor(b, 2, 3000), 0);
        char* text = nullptr;
        EXPECT_EQ(nullptr, b.TakeCall(&text));
        const std::string final = FinalFor(raw, 1, 3000);
        EXPECT_EQ(0u, final.find("SIP/2.0 488")) << final;
        EXPECT_FALSE(b.Ringing());
        EXPECT_FALSE(b.InCall());
    }
    {
        SCOPED_TRACE("the answer to a re-INVITE");
        AgentSetup s("127.0.0.1:9");
        s.rec.stationSdp = "a=x-station:1\r\n";
        NACIP b(s.bind());
        ASSERT_EQ(0, b.Init());
        RawUdp raw;
        raw.sendTo(b.ListenPort(), RawInvite(raw, b.ListenPort(), "too-long-re", body));
        ASSERT_GE(pollFor(b, 2, 3000), 0);
        char* text = nullptr;
        ASSERT_NE(nullptr, b.TakeCall(&text));
        const std::string first = FinalFor(raw, 1, 3000);
        ASSERT_EQ(0u, first.find("SIP/2.0 200")) << first;
        const std::string tag = TagOf(first, "To:");
        raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "ACK", 1, "too-long-re", tag, ""));
        ASSERT_GE(pollFor(b, 12, 3000), 0);
        const std::string answered = b.LastSdp();
        s.rec.stationSdp = tooLong.c_str();
        raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "INVITE", 2, "too-long-re", tag,
                                              std::string(kRawHead) + "m=audio 6000 RTP/AVP 8\r\n"));
        std::string final;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (final.empty() && std::chrono::steady_clock::now() < end) {
            char name[256], text2[256], user[256];
            b.GetStatus(name, text2, user);
            final = FinalFor(raw, 2, 50);
        }
        EXPECT_EQ(0u, final.find("SIP/2.0 488")) << final;
        EXPECT_TRUE(b.InCall());
        EXPECT_EQ(answered, b.LastSdp()) << "the last SDP sent stays";
        HangUpAnswered(b, raw);
    }
    {
        SCOPED_TRACE("an own INVITE");
        RawUdp raw;
        AgentSetup s("127.0.0.1:" + std::to_string(raw.port));
        s.rec.stationSdp = tooLong.c_str();
        NACIP a(s.bind());
        EXPECT_EQ(-1, a.Connect(nullptr));
        EXPECT_TRUE(raw.receiveStarting("INVITE", 1000).empty()) << "nothing sent";
        EXPECT_STREQ("", a.LastSdp());
        EXPECT_EQ(0, a.ConnectOff());
    }
}

// The program's own two-line offer (a station in answer mode 0 once it has a far format: its
// own codec sent on one line, the far format received on the other) answered by a second agent
// in either answer mode: each line for itself, and the caller sends and receives as answered.
TEST(NacipCalls, TwoLineOfferBetweenTwoAgentsGoesBothWays) {
    for (int mode : {2, 0}) {
        SCOPED_TRACE("answer mode " + std::to_string(mode));
        Pair p({"PCMA", ENC_G711_A, 8000, 1, 64000}, mode);
        p.bSetup.rec.encoderType = ENC_MP2;
        p.aSetup.rec.farEncoderType = ENC_G722;
        p.aSetup.rec.farRate = 16000;
        p.aSetup.rec.farChannels = 1;
        p.aSetup.rec.farBitrate = 64000;
        p.a->setOption(OPT_ANSWER_MODE, 0);
        ASSERT_TRUE(p.Establish());
        const std::string offer = p.a->LastSdp(), answer = p.b->LastSdp();
        EXPECT_EQ((std::vector<std::string>{"audio P 8 sendonly", "audio P 9 recvonly"}),
                  ShapeOf("\r\n\r\n" + offer, 5004).lines)
            << offer;
        EXPECT_EQ((std::vector<std::string>{"audio P 8 recvonly", "audio P 9 sendonly"}),
                  ShapeOf("\r\n\r\n" + answer, 6000).lines)
            << answer;
        // The callee receives PCMA and sends G.722 to the caller's port, both ways.
        EXPECT_EQ(ENC_G711_A, p.bSetup.rec.farEncoderType);
        EXPECT_EQ(ENC_G722, p.bSetup.rec.encoderType);
        EXPECT_EQ(9, p.b->PayloadTypeInUse());
        EXPECT_EQ(5004, p.b->RemoteMediaPorts()[0]);
        EXPECT_EQ(kMediaSends | kMediaReceives, p.b->MediaDirection());
        // The caller reads the answer the same way: G.722 received, PCMA sent to the callee.
        EXPECT_EQ(ENC_G722, p.aSetup.rec.farEncoderType);
        EXPECT_EQ(ENC_G711_A, p.aSetup.rec.encoderType);
        EXPECT_EQ(6000, p.a->RemoteMediaPorts()[0]);
        EXPECT_EQ(kMediaSends | kMediaReceives, p.a->MediaDirection());
        p.a->CallOff();
        EXPECT_GE(pollFor(*p.b, 21, 3000), 0);
        EXPECT_EQ(0, p.a->ConnectOff());
        EXPECT_EQ(0, p.b->ConnectOff());
    }
}
