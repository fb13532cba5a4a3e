// The SIP agent against outside implementations on loopback: kamailio as registrar with
// digest authentication (and as a far end that refuses calls), baresip as far end of calls in
// both directions for each codec family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaresipPeer.h"
#include "KamailioPeer.h"
#include "NacipTestSupport.h"
#include "TestSupport.h"

using namespace siptest;

namespace {

// alice registers with a fixed password (403 for a wrong one), anyone else is unknown (404);
// INVITEs to busy and decline are refused with 486 and 603.
const char kRegistrarRoute[] =
    "  if (!mf_process_maxfwd_header(\"10\")) { sl_send_reply(\"483\", \"Too Many Hops\"); exit; }\n"
    "  if (is_method(\"REGISTER\")) {\n"
    "    xlog(\"L_INFO\", \"REGISTER from $fU expires $hdr(Expires) contact $hdr(Contact) allow $hdr(Allow)\\n\");\n"
    "    if ($fU == \"alice\") {\n"
    "      $var(rc) = pv_www_authenticate(\"$td\", \"alice-secret\", \"0\");\n"
    "      if ($var(rc) == -2) { sl_send_reply(\"403\", \"Forbidden\"); exit; }\n"
    "      if ($var(rc) < 0) { www_challenge(\"$td\", \"1\"); exit; }\n"
    "    } else { sl_send_reply(\"404\", \"Not Found\"); exit; }\n"
    "    if (!save(\"location\")) { sl_reply_error(); }\n"
    "    exit;\n"
    "  }\n"
    "  if (is_method(\"ACK\")) { exit; }\n"
    "  if (is_method(\"INVITE\")) {\n"
    "    xlog(\"L_INFO\", \"INVITE to $rU subject $hdr(Subject)\\n\");\n"
    "    if ($rU == \"busy\") { sl_send_reply(\"486\", \"Busy Here\"); exit; }\n"
    "    if ($rU == \"decline\") { sl_send_reply(\"603\", \"Decline\"); exit; }\n"
    "  }\n"
    "  if (is_method(\"SUBSCRIBE\")) {\n"
    "    xlog(\"L_INFO\", \"SUBSCRIBE to $rU event $hdr(Event) accept $hdr(Accept)\\n\");\n"
    "  }\n"
    "  sl_send_reply(\"404\", \"Not Found\");\n";

struct Registered {
    AgentSetup s;
    explicit Registered(int port, const char* user, const char* password, const char* target = "busy")
        : s(target)
    {
        s.sipServerText = "127.0.0.1:" + std::to_string(port);
        s.user = user;
        s.password = password;
        s.bind();
    }
};

TEST(NacipPeers, KamailioRegistrationRefreshCallRefusalsAndRemoval)
{
    if (!vesktest::haveProgram("kamailio"))
        GTEST_SKIP() << "kamailio missing";
    KamailioPeer k;
    ASSERT_TRUE(k.start("", kRegistrarRoute)) << k.log();
    Registered r(k.port, "alice", "alice-secret");
    NACIP agent(&r.s.rec);
    std::string watched = "bob@127.0.0.1:" + std::to_string(k.port);
    char* names[] = {&watched[0], nullptr};
    agent.SetSubscriptionNames(names, nullptr);

    ASSERT_EQ(0, agent.Register());
    EXPECT_EQ(1, agent.RegistrationState());
    std::vector<int> seen;
    int status = pollFor(agent, 0, 5000, &seen);
    ASSERT_EQ(200, status) << k.log();
    EXPECT_EQ(2, agent.RegistrationState());
    // The registrar's challenge was answered by the stack (reported once as a failure).
    EXPECT_EQ(1, std::count(seen.begin(), seen.end(), 1));
    // After the first registration the watched contacts are subscribed to.
    presence* records = nullptr;
    ASSERT_EQ(1, agent.getPresence(&records));
    EXPECT_GE(records[0].subscriptionState, 0);

    // A refresh is answered and keeps the state.
    agent.UpdateRegister();
    EXPECT_EQ(200, pollFor(agent, 0, 5000)) << k.log();
    EXPECT_EQ(2, agent.RegistrationState());

    // Calls through the registrar: busy and decline come back with their codes.
    ASSERT_EQ(0, agent.Connect(nullptr));
    EXPECT_EQ(486, pollFor(agent, 9, 5000)) << k.log();
    r.s.server = "decline";
    r.s.bind();
    ASSERT_EQ(0, agent.initCallUserData());
    EXPECT_STREQ("sip:decline@127.0.0.1", agent.CallTarget());
    ASSERT_EQ(0, agent.Connect(nullptr));
    EXPECT_EQ(603, pollFor(agent, 11, 5000)) << k.log();

    EXPECT_EQ(0, agent.ConnectOff());
    EXPECT_FALSE(agent.Started());
    EXPECT_EQ(0, agent.RegistrationState());
    std::string log = k.log();
    EXPECT_NE(std::string::npos, log.find("REGISTER from alice expires 600")) << log;
    EXPECT_NE(std::string::npos, log.find("REGISTER from alice expires 0")) << log;
    EXPECT_NE(std::string::npos, log.find("MESSSAGE")) << log;
    EXPECT_NE(std::string::npos, log.find("INVITE to busy subject This is a N/ACIP call")) << log;
    EXPECT_NE(std::string::npos, log.find("SUBSCRIBE to bob event presence accept application/pidf+xml")) << log;
    // The contact names our own listening address.
    EXPECT_NE(std::string::npos, log.find("contact <sip:alice@127.0.0.1:")) << log;
}

TEST(NacipPeers, KamailioRefusalsMapToTheirStates)
{
    if (!vesktest::haveProgram("kamailio"))
        GTEST_SKIP() << "kamailio missing";
    KamailioPeer k;
    ASSERT_TRUE(k.start("", kRegistrarRoute)) << k.log();
    struct Case {
        const char* user;
        const char* password;
        int status;
        int stateAfter;
    } cases[] = {{"alice", "wrong", 403, 1}, {"nobody", "x", 404, 0}, {"alice", "", 403, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        Registered r(k.port, c.user, c.password);
        NACIP agent(&r.s.rec);
        ASSERT_EQ(0, agent.Register());
        int status = -1;
        for (int i = 0; i < 3 && status != c.status; ++i)
            status = pollFor(agent, 1, 3000);
        EXPECT_EQ(c.status, status) << k.log();
        EXPECT_EQ(c.stateAfter, agent.RegistrationState());
        EXPECT_EQ(0, agent.ConnectOff());
    }
}

struct BaresipCodec {
    const char* name;      // baresip's codec name
    const char* codec;     // its codec list entry (name/rate/channels)
    int toneRate;          // rate of baresip's audio source for that codec
    const char* module;    // baresip module, empty when loaded by default
    int encoder;
    int rate;
    int channels;
    int bitrate;
};

class NacipWithBaresip : public ::testing::TestWithParam<BaresipCodec> {};

TEST_P(NacipWithBaresip, CallsBothWaysWithTheCodec)
{
    if (!vesktest::haveProgram("baresip"))
        GTEST_SKIP() << "baresip missing";
    const BaresipCodec& c = GetParam();
    Baresip peer;
    peer.codecs = c.codec;
    peer.toneRate = c.toneRate;
    peer.toneChannels = c.channels;
    if (c.module[0] != 0)
        peer.modules.push_back(c.module);
    ASSERT_TRUE(peer.start()) << peer.log();

    // We call baresip (auto-answer) with the codec and hang up.
    {
        AgentSetup s("b@127.0.0.1:" + std::to_string(peer.sipPort));
        s.rec.encoderType = c.encoder;
        s.rec.networkRate = c.rate;
        s.rec.channels = c.channels;
        s.rec.bitrate = c.bitrate;
        NACIP agent(s.bind());
        ASSERT_EQ(0, agent.Connect(nullptr));
        ASSERT_GE(pollFor(agent, 7, 8000), 0) << peer.log();
        EXPECT_EQ(c.encoder, s.rec.farEncoderType) << agent.ReceiveFormat()->name;
        EXPECT_EQ(c.rate, s.rec.farRate);
        EXPECT_GT(agent.RemoteMediaPorts()[0], 0);
        EXPECT_STREQ("127.0.0.1", agent.RemoteMediaAddress());
        agent.CallOff();
        EXPECT_FALSE(agent.InCall());
        EXPECT_EQ(0, agent.ConnectOff());
    }
    // Baresip calls us; we follow its codec, answer, and it hangs up.
    {
        AgentSetup s("127.0.0.1:9");
        NACIP agent(s.bind());
        ASSERT_EQ(0, agent.Init());
        peer.command("dial", "sip:vesk@127.0.0.1:" + std::to_string(agent.ListenPort()));
        ASSERT_GE(pollFor(agent, 2, 8000), 0) << peer.log();
        char* text = nullptr;
        ASSERT_NE(nullptr, agent.TakeCall(&text));
        ASSERT_GE(pollFor(agent, 12, 8000), 0) << peer.log();
        EXPECT_EQ(c.encoder, s.rec.encoderType) << agent.SendFormat()->name << peer.log();
        EXPECT_EQ(c.encoder, s.rec.farEncoderType);
        EXPECT_EQ(c.rate, s.rec.farRate);
        EXPECT_NE(std::string::npos, std::string(agent.LastSdp()).find(c.name == std::string("opus") ? "OPUS" : c.name))
            << agent.LastSdp();
        peer.command("hangup");
        EXPECT_GE(pollFor(agent, 21, 8000), 0) << peer.log();
        EXPECT_FALSE(agent.InCall());
        EXPECT_EQ(0, agent.ConnectOff());
    }
    peer.command("quit");
    peer.proc.wait(2000);
}

INSTANTIATE_TEST_SUITE_P(Codecs, NacipWithBaresip,
                         ::testing::Values(
        BaresipCodec{"G722", "G722/16000/1", 16000, "", ENC_G722, 16000, 1, 64000},
        BaresipCodec{"PCMA", "PCMA/8000/1", 8000, "", ENC_G711_A, 8000, 1, 64000},
        BaresipCodec{"PCMU", "PCMU/8000/1", 8000, "", ENC_G711_U, 8000, 1, 64000},
        BaresipCodec{"opus", "opus/48000/2", 48000, "opus.so", ENC_OPUS_AUDIO, 48000, 2, 96000},
        BaresipCodec{"L16", "L16/48000/2", 48000, "l16.so", ENC_L16, 48000, 2, 1536000},
        BaresipCodec{"MPA", "MPA/48000/2", 48000, "mpa.so", ENC_MP2, 48000, 2, 128000}),
                         [](const ::testing::TestParamInfo<BaresipCodec>& info) { return std::string(info.param.name); });

// A registrar that also proxies calls between its users (no authentication).
const char kProxyRoute[] =
    "  if (!mf_process_maxfwd_header(\"10\")) { sl_send_reply(\"483\", \"Too Many Hops\"); exit; }\n"
    "  if (has_totag()) {\n"
    "    if (loose_route()) { xlog(\"L_INFO\", \"IN-DIALOG $rm\\n\"); t_relay(); exit; }\n"
    "    if (is_method(\"ACK\")) { if (t_check_trans()) { t_relay(); } exit; }\n"
    "    sl_send_reply(\"404\", \"Not here\"); exit;\n"
    "  }\n"
    "  if (is_method(\"CANCEL\")) { if (t_check_trans()) { t_relay(); } exit; }\n"
    "  if (is_method(\"REGISTER\")) {\n"
    "    xlog(\"L_INFO\", \"REGISTER from $fU expires $hdr(Expires)\\n\");\n"
    "    save(\"location\"); exit;\n"
    "  }\n"
    "  if (is_method(\"INVITE\")) {\n"
    "    record_route();\n"
    "    if (!lookup(\"location\")) { sl_send_reply(\"404\", \"Not Found\"); exit; }\n"
    "    xlog(\"L_INFO\", \"INVITE relayed to $rU\\n\"); t_relay(); exit;\n"
    "  }\n"
    "  sl_send_reply(\"404\", \"Not Found\");\n";

// Two registered agents call each other through kamailio; disconnecting during the call sends
// the BYE first and un-registers only once it is answered.
TEST(NacipPeers, RegisteredCallThroughKamailioAndDisconnectDuringTheCall)
{
    if (!vesktest::haveProgram("kamailio"))
        GTEST_SKIP() << "kamailio missing";
    KamailioPeer k;
    ASSERT_TRUE(k.start("", kProxyRoute)) << k.log();
    Registered alice(k.port, "alice", "", "bob");
    Registered bob(k.port, "bob", "", "alice");
    bob.s.rec.localMedia[0] = 6200;
    NACIP a(&alice.s.rec), b(&bob.s.rec);
    ASSERT_EQ(0, a.Register());
    ASSERT_EQ(0, b.Register());
    ASSERT_EQ(200, pollFor(a, 0, 5000)) << k.log();
    ASSERT_EQ(200, pollFor(b, 0, 5000)) << k.log();
    // Registered: Connect sends the INVITE through the proxy.
    ASSERT_EQ(0, a.Connect(nullptr));
    ASSERT_GE(pollBoth(b, 2, a, 5000), 0) << k.log();
    char* text = nullptr;
    ASSERT_NE(nullptr, b.TakeCall(&text));
    ASSERT_GE(pollBoth(a, 7, b, 5000), 0) << k.log();
    ASSERT_GE(pollBoth(b, 12, a, 5000), 0) << k.log();
    EXPECT_EQ(6200, a.RemoteMediaPorts()[0]);
    EXPECT_EQ(0, a.ConnectOff());
    EXPECT_GE(pollFor(b, 21, 3000), 0);
    std::string log = k.log();
    size_t bye = log.find("IN-DIALOG BYE");
    size_t unregister = log.find("REGISTER from alice expires 0");
    ASSERT_NE(std::string::npos, bye) << log;
    ASSERT_NE(std::string::npos, unregister) << log;
    EXPECT_LT(bye, unregister);
    EXPECT_EQ(0, b.ConnectOff());
}

}  // namespace
