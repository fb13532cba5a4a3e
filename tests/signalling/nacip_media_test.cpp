// A scripted far end on loopback offers and answers audio media that cannot carry sound: a
// rejected stream (port 0), a port beyond 65535, a connection address that is no address, a
// rate of 0, a channel count outside 1..8. The agent refuses each like an offer without
// audio: 488 to an INVITE or re-INVITE, ACK then BYE for the answer to its own INVITE.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "NacipTestSupport.h"
#include "SipTestHelpers.h"
#include "TestSupport.h"

using namespace siptest;

namespace {

struct Bad {
    const char* name;
    std::string address;  // c= line address
    std::string port;     // m= line port
    std::string formats;  // payload types of the m= line
    std::string attributes;
};

const std::vector<Bad>& BadMedia() {
    static const std::vector<Bad> cases = {
        {"rejected stream (port 0)", "127.0.0.1", "0", "9", ""},
        {"port beyond 65535", "127.0.0.1", "70000", "9", ""},
        {"broken IPv4 literal", "999.1.1.1", "6000", "9", ""},
        {"no host name", "bad_host!", "6000", "9", ""},
        {"IPv6 text that is none", "::zz::1", "6000", "9", ""},
        {"rate 0", "127.0.0.1", "6000", "96", "a=rtpmap:96 L16/0/2\r\n"},
        {"no channels", "127.0.0.1", "6000", "96", "a=rtpmap:96 L24/48000/0\r\n"},
        {"nine channels", "127.0.0.1", "6000", "96", "a=rtpmap:96 L16/48000/9\r\n"},
        {"a hundred channels", "127.0.0.1", "6000", "96", "a=rtpmap:96 L16/48000/100\r\n"},
    };
    return cases;
}

std::string Sdp(const std::string& address, const std::string& port, const std::string& formats,
                const std::string& attributes) {
    std::string family = address.find(':') != std::string::npos ? "IP6" : "IP4";
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN " + family + " " + address +
           "\r\nt=0 0\r\nm=audio " + port + " RTP/AVP " + formats + "\r\n" + attributes;
}

std::string GoodSdp() {
    return Sdp("127.0.0.1", "6000", "9", "");
}

TEST(NacipMedia, UnusableOffersAreRefusedWith488) {
    AgentSetup s("127.0.0.1:9");
    NACIP b(s.bind());
    ASSERT_EQ(0, b.Init());
    RawUdp raw;
    int n = 0;
    for (const Bad& c : BadMedia()) {
        SCOPED_TRACE(c.name);
        std::string callId = "bad-offer-" + std::to_string(n++);
        raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "INVITE", 1, callId, "",
                                              Sdp(c.address, c.port, c.formats, c.attributes)));
        EXPECT_EQ(488, pollFor(b, 9, 5000));
        std::string refusal = raw.receiveStarting("SIP/2.0 488", 3000);
        EXPECT_FALSE(refusal.empty());
        EXPECT_FALSE(b.Ringing());
        // The refusal is acknowledged, as a caller does.
        raw.sendTo(b.ListenPort(), "ACK sip:b@127.0.0.1 SIP/2.0\r\n" + HeaderLine(refusal, "Via:") + "\r\n" +
                                       HeaderLine(refusal, "From:") + "\r\n" + HeaderLine(refusal, "To:") +
                                       "\r\n" + HeaderLine(refusal, "Call-ID:") +
                                       "\r\nCSeq: 1 ACK\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n");
    }
    // A host name that resolves, and an IPv6 literal, are addresses: those calls ring.
    for (const std::string& address : {std::string("localhost"), std::string("::1")}) {
        SCOPED_TRACE(address);
        AgentSetup t("127.0.0.1:9");
        NACIP c(t.bind());
        ASSERT_EQ(0, c.Init());
        raw.sendTo(c.ListenPort(), RawRequest(raw, c.ListenPort(), "INVITE", 1, "good-" + address, "",
                                              Sdp(address, "6000", "9", "")));
        EXPECT_GE(pollFor(c, 2, 5000), 0);
        EXPECT_TRUE(c.Ringing());
    }
}

// Runs the agent's event loop until a final answer reaches the raw far end (5 s at most).
std::string FinalAnswer(NACIP& agent, const RawUdp& raw) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    char name[256], text[256], user[256];
    while (std::chrono::steady_clock::now() < end) {
        agent.GetStatus(name, text, user);
        std::string m = raw.receive(20);
        if (m.compare(0, 8, "SIP/2.0 ") == 0 && m.compare(8, 1, "1") != 0) return m;
    }
    return std::string();
}

// A call from the raw far end (GoodSdp), answered by the agent and acknowledged: the agent's tag,
// empty when the call did not come up.
std::string AnsweredCall(NACIP& b, const RawUdp& raw, const std::string& callId) {
    raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "INVITE", 1, callId, "", GoodSdp()));
    char* text = nullptr;
    if (pollFor(b, 2, 5000) < 0 || b.TakeCall(&text) == nullptr) return std::string();
    const std::string ok = raw.receiveStarting("SIP/2.0 200", 3000);
    const std::string tag = TagOf(ok, "To:");
    if (ok.empty()) return std::string();
    raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "ACK", 1, callId, tag, ""));
    return pollFor(b, 12, 3000) >= 0 ? tag : std::string();
}

// An agent with a call from the raw far end answered and acknowledged; tag is empty when the
// call did not come up.
struct RawCall {
    AgentSetup s{"127.0.0.1:9"};
    NACIP b{s.bind()};
    RawUdp raw;
    std::string tag;
    explicit RawCall(const std::string& callId) {
        if (b.Init() == 0) tag = AnsweredCall(b, raw, callId);
    }
};

TEST(NacipMedia, UnusableReInviteOffersAreRefusedAndTheCallGoesOn) {
    RawCall call("reinv");
    NACIP& b = call.b;
    const RawUdp& raw = call.raw;
    const std::string& tag = call.tag;
    ASSERT_FALSE(tag.empty());
    ASSERT_TRUE(b.InCall());
    int cseq = 2;
    for (const Bad& c : BadMedia()) {
        SCOPED_TRACE(c.name);
        raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "INVITE", cseq, "reinv", tag,
                                              Sdp(c.address, c.port, c.formats, c.attributes)));
        std::string refusal = FinalAnswer(b, raw);
        EXPECT_EQ(0u, refusal.find("SIP/2.0 488")) << refusal;
        raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "ACK", cseq, "reinv", tag, ""));
        ++cseq;
        EXPECT_TRUE(b.InCall());
    }
    // A good re-INVITE is still answered 200.
    raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "INVITE", cseq, "reinv", tag, GoodSdp()));
    EXPECT_EQ(0u, FinalAnswer(b, raw).find("SIP/2.0 200"));
}

// A re-INVITE that would move the call to a codec this build cannot send is refused (488) and
// the call goes on in its format; one it can send moves the call.
TEST(NacipMedia, ReInviteToACodecThisBuildCannotSendIsRefused) {
    RawCall call("move");
    NACIP& b = call.b;
    const RawUdp& raw = call.raw;
    const std::string& tag = call.tag;
    const initlive& rec = call.s.rec;
    ASSERT_FALSE(tag.empty());
    auto aac = [](const std::string& config, const std::string& duration) {
        return Sdp("127.0.0.1", "6000", "97",
                   "a=rtpmap:97 mpeg4-generic/48000/2\r\na=fmtp:97 streamtype=5; mode=AAC-hbr; config=" +
                       config + (duration.empty() ? "" : "; constantDuration=" + duration) + "\r\n");
    };
    struct Case {
        const char* name;
        std::string body;
        const char* answer;
        int encoder;  // the own stream afterwards
    } cases[] = {
        {"AAC-HE", aac("2B118800", "2048"), "SIP/2.0 488", ENC_G722},
        {"AAC-LD", aac("B99100", ""), "SIP/2.0 488", ENC_G722},
        {"AAC-LC", aac("1190", ""), "SIP/2.0 200", ENC_AAC_LC},
    };
    int cseq = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "INVITE", cseq, "move", tag, c.body));
        std::string answer = FinalAnswer(b, raw);
        EXPECT_EQ(0u, answer.find(c.answer)) << answer;
        raw.sendTo(b.ListenPort(), RawRequest(raw, b.ListenPort(), "ACK", cseq, "move", tag, ""));
        ++cseq;
        EXPECT_TRUE(b.InCall());
        EXPECT_EQ(c.encoder, rec.encoderType);
        EXPECT_EQ(c.encoder == ENC_AAC_LC, b.TakeCodecChange());
    }
    EXPECT_EQ(97, b.PayloadTypeInUse());
}

TEST(NacipMedia, UnusableAnswersAreAcknowledgedThenHungUp) {
    for (const Bad& c : BadMedia()) {
        SCOPED_TRACE(c.name);
        RawUdp raw;
        AgentSetup a("127.0.0.1:" + std::to_string(raw.port));
        NACIP agent(a.bind());
        ASSERT_EQ(0, agent.Connect(nullptr));
        std::string invite = raw.receiveStarting("INVITE ", 5000);
        ASSERT_FALSE(invite.empty());
        std::string me = std::to_string(raw.port);
        std::string body = Sdp(c.address, c.port, c.formats, c.attributes);
        raw.sendTo(agent.ListenPort(),
                   RawAnswer(invite, "200 OK", "Contact: <sip:b@127.0.0.1:" + me + ">\r\n", body));
        EXPECT_EQ(400, pollFor(agent, 9, 5000));
        std::string ack = raw.receiveStarting("ACK ", 3000);
        ASSERT_FALSE(ack.empty());
        std::string bye = raw.receiveStarting("BYE ", 3000);
        ASSERT_FALSE(bye.empty());
        EXPECT_EQ(HeaderLine(invite, "Call-ID:"), HeaderLine(bye, "Call-ID:"));
        raw.sendTo(agent.ListenPort(), RawAnswer(bye, "200 OK", ""));
        EXPECT_FALSE(agent.InCall());
    }
}

// The same refusals against a far end of its own process: tests/tools/sip_far_end.py answers
// our INVITE with the medium, or offers it to us.
TEST(NacipMedia, PythonFarEndSeesTheRefusals) {
    if (!vesktest::haveProgram("python3")) GTEST_SKIP() << "python3 missing";
    const std::string script = std::string(VESK_SOURCE_DIR) + "/tests/tools/sip_far_end.py";
    const Bad* picks[] = {&BadMedia()[0], &BadMedia()[3], &BadMedia()[5], &BadMedia()[7]};
    vesktest::TempDir dir;
    auto text = [](const std::string& path) {
        std::vector<uint8_t> b = vesktest::readFile(path);
        return std::string(b.begin(), b.end());
    };
    auto ready = [&](const std::string& log) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (text(log).find("ready") == std::string::npos && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return text(log).find("ready") != std::string::npos;
    };
    int n = 0;
    for (const Bad* c : picks) {
        SCOPED_TRACE(c->name);
        const std::string tag = std::to_string(n++);  // fresh logs: a child truncates its own late
        const std::string sdp = dir.file("medium" + tag + ".sdp");
        std::ofstream(sdp, std::ios::binary) << Sdp(c->address, c->port, c->formats, c->attributes);

        // Our INVITE answered with the medium: ACK, then BYE.
        const int farPort = vesktest::freeUdpPort();
        const std::string answerLog = dir.file("answer" + tag + ".log");
        vesktest::ChildProcess answerer;
        ASSERT_TRUE(answerer.start({"python3", script, "answer", std::to_string(farPort), sdp}, answerLog));
        ASSERT_TRUE(ready(answerLog)) << text(answerLog);
        AgentSetup a("127.0.0.1:" + std::to_string(farPort));
        NACIP caller(a.bind());
        ASSERT_EQ(0, caller.Connect(nullptr));
        EXPECT_EQ(400, pollFor(caller, 9, 10000));
        EXPECT_EQ(0, answerer.wait(15000)) << text(answerLog);
        const std::string answered = text(answerLog);
        EXPECT_LT(answered.find("got ACK"), answered.find("got BYE")) << answered;
        EXPECT_FALSE(caller.InCall());

        // The medium offered to us: 488.
        AgentSetup s("127.0.0.1:9");
        NACIP callee(s.bind());
        ASSERT_EQ(0, callee.Init());
        const std::string offerLog = dir.file("offer" + tag + ".log");
        vesktest::ChildProcess offerer;
        ASSERT_TRUE(offerer.start({"python3", script, "offer", std::to_string(vesktest::freeUdpPort()),
                                   "127.0.0.1:" + std::to_string(callee.ListenPort()), sdp},
                                  offerLog));
        EXPECT_EQ(488, pollFor(callee, 9, 10000)) << text(offerLog);
        EXPECT_EQ(0, offerer.wait(15000)) << text(offerLog);
        EXPECT_NE(std::string::npos, text(offerLog).find("final 488")) << text(offerLog);
        EXPECT_FALSE(callee.Ringing());
    }
}

}  // namespace
