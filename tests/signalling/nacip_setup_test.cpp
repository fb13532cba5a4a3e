// The SIP agent's set-up: accounts, domains, ports, registrar and route texts, call target,
// User-Agent and display names; the contact of a direct call names the port we listen on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "FakeStunServer.h"
#include "NacipTestSupport.h"
#include "StunClient.h"
#include "SipTestHelpers.h"
#include "TestSupport.h"

using namespace siptest;

namespace {

TEST(NacipSetup, AccountsDomainsAndTargets)
{
    struct Case {
        const char* name;
        const char* server;
        const char* sipServer;
        const char* user;
        int port;
        const char* domain;     // account 0's domain
        const char* registrar;  // empty: not registering
        const char* route;
        const char* authUser;
        const char* target;
    } cases[] = {
        {"direct with port", "10.0.0.5:5070", "", "", 5070, "10.0.0.5", "sip:10.0.0.5:5070", "<sip:10.0.0.5:5070;lr>", "",
         "sip:anonymous@10.0.0.5:5070"},
        {"proxy with user", "studio", "proxy@192.0.2.1:5080", "alice", 5080, "192.0.2.1", "sip:192.0.2.1:5080",
         "<sip:192.0.2.1:5080;lr>", "alice", "sip:studio@192.0.2.1"},
        {"user in another domain", "studio", "proxy@192.0.2.1:5080", "alice@198.51.100.7", 5080, "198.51.100.7",
         "sip:198.51.100.7", "<sip:192.0.2.1:5080;lr>", "proxy", "sip:studio@192.0.2.1"},
        {"target with domain", "bob@example.org", "192.0.2.9", "carol", 5060, "192.0.2.9", "sip:192.0.2.9",
         "<sip:192.0.2.9;lr>", "carol", "sip:bob@example.org"},
        {"domain from the server text", "bob@192.0.2.3:5062", "", "dave", 5062, "192.0.2.3", "sip:192.0.2.3:5062",
         "<sip:192.0.2.3:5062;lr>", "dave", "sip:bob@192.0.2.3:5062"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentSetup s(c.server);
        s.sipServerText = c.sipServer;
        s.user = c.user;
        NACIP agent(s.bind());
        ASSERT_EQ(0, agent.Init());
        EXPECT_EQ(c.port, agent.SipPort());
        const NacipAccount* a0 = agent.Account(0);
        ASSERT_NE(nullptr, a0);
        EXPECT_STREQ(c.domain, a0->domain);
        EXPECT_STREQ(c.registrar, a0->registrar);
        EXPECT_STREQ(c.route, a0->route);
        EXPECT_STREQ(c.authUser, a0->authUser);
        EXPECT_STREQ(c.target, agent.CallTarget());
    }
}

// Calling back the last caller: the target comes from the far end's From header and is only
// taken when it cannot break out of a Request-URI.
TEST(NacipSetup, CallBackTargetFromTheLastCaller)
{
    RawUdp caller;
    AgentSetup s("127.0.0.1:9");
    NACIP agent(s.bind());
    ASSERT_EQ(0, agent.Init());
    std::string port = std::to_string(caller.port);
    std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=audio 6000 RTP/AVP 9\r\n";
    caller.sendTo(agent.ListenPort(),
                  "INVITE sip:b@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + port +
                      ";branch=z9hG4bKcb1\r\nMax-Forwards: 70\r\nFrom: \"Studio\" <sip:desk@127.0.0.1:" + port +
                      ">;tag=c1\r\nTo: <sip:b@127.0.0.1>\r\nCall-ID: cb-1\r\nCSeq: 1 INVITE\r\nContact: <sip:desk@127.0.0.1:" +
                      port + ">\r\nContent-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) +
                      "\r\n\r\n" + sdp);
    ASSERT_GE(pollFor(agent, 2, 3000), 0);
    char name[256], text[256], user[256];
    agent.GetStatus(name, text, user);
    EXPECT_STREQ("Studio", name);  // the name as a person reads it
    EXPECT_STREQ("desk", user);
    agent.setOption(OPT_CALL_LAST_CALLER, 1);
    ASSERT_EQ(0, agent.initCallUserData());
    EXPECT_STREQ("sip:anonymous@desk", agent.CallTarget());
    agent.CallDecline();
}

TEST(NacipSetup, ServerTextsWithPortsAndFamilies)
{
    struct Case {
        const char* text;
        const char* address;
        int port;
        int family;
    } cases[] = {
        {"[2001:db8::1]:5062", "2001:db8::1", 5062, AF_INET6},
        {"[2001:db8::2]", "2001:db8::2", 5060, AF_INET6},
        {"192.0.2.1:5080", "192.0.2.1", 5080, AF_INET},
        {"example.org", "example.org", 5060, AF_INET},
        {"[2001:db8::3", "[2001:db8::3", 5060, AF_INET},  // unclosed: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AgentSetup s("x");
        NACIP agent(s.bind());
        char text[512];
        snprintf(text, sizeof text, "%s", c.text);
        agent.GetSipPort(text);
        EXPECT_STREQ(c.address, text);
        EXPECT_EQ(c.port, agent.SipPort());
        EXPECT_EQ(c.family, agent.AddressFamily());
    }
}

TEST(NacipSetup, ExtraIdentityRegistersWithItsOwnServer)
{
    AgentSetup s("studio");
    s.sipServerText = "192.0.2.1";
    s.user = "alice";
    s.extras = {"second,192.0.2.20:5090,Ignored,bob,bob-secret", "new,,,,"};
    NACIP agent(s.bind());
    ASSERT_EQ(0, agent.Init());
    ASSERT_EQ(3, agent.AccountCount());
    const NacipAccount* b = agent.Account(1);
    EXPECT_STREQ("bob", b->user);
    EXPECT_STREQ("192.0.2.20", b->domain);
    EXPECT_STREQ("bob-secret", b->password);
    EXPECT_STREQ("sip:192.0.2.20:5090", b->registrar);
    EXPECT_STREQ("<sip:192.0.2.20:5090;lr>", b->route);
    EXPECT_STREQ("<sip:bob@192.0.2.20>", b->from);
    // The agent's SIP port is the main server's.
    EXPECT_EQ(5060, agent.SipPort());
}

TEST(NacipSetup, UserAgentAndDisplayNamesAreSafeInHeaders)
{
    struct Case {
        const char* display;
        const char* userAgent;
        const char* from;  // From text of direct mode
        const char* agentText;
    } cases[] = {
        {"Studio A", "A,B,C", "\"Studio A\"<sip:127.0.0.1>", "A.B.C"},
        {"Say \"hi\" \\o/", "UA", "\"Say \\\"hi\\\" \\\\o/\"<sip:127.0.0.1>", "UA"},
        {"Evil\r\nX-Injected: 1", "UA", "<sip:127.0.0.1>", "UA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        AgentSetup s("127.0.0.1:5070");
        s.display = c.display;
        s.rec.userAgent = c.userAgent;
        NACIP agent(s.bind());
        ASSERT_EQ(0, agent.Init());
        EXPECT_STREQ(c.from, agent.FromText());
        EXPECT_STREQ(c.agentText, agent.UserAgentText());
    }
    // A user name with a line break would write headers of its own: the station does not start.
    AgentSetup bad("studio");
    bad.sipServerText = "192.0.2.1";
    bad.user = "alice\r\nX: y";
    NACIP agent(bad.bind());
    EXPECT_EQ(-1, agent.Register());
    EXPECT_FALSE(agent.Started());
}

TEST(NacipSetup, SecureTransportsFailToStart)
{
    for (int transport : {2, 3}) {
        AgentSetup s("studio");
        s.sipServerText = "127.0.0.1:5999";
        s.user = "alice";
        NACIP agent(s.bind());
        agent.setOption(OPT_SIP_TRANSPORT, transport);
        EXPECT_EQ(-1, agent.Register());
        EXPECT_FALSE(agent.Started());
        EXPECT_EQ(-1, agent.Connect(nullptr));
    }
}

TEST(NacipSetup, AddressHelpers)
{
    struct V4 {
        const char* text;
        int ipv4;
        int isPublic;
    } cases[] = {
        {"192.0.2.1", 1, 1},   {"1..2.3", 1, 1},       {"1.2.3", 0, 1},         {"1.2.3.4.5", 0, 1},
        {"1.2.3.a", 0, 1},     {"172.20.1.1", 1, 0},   {"192.1689", 0, 0},      {"172.32.0.1", 1, 1},
        {"172.16.0.1", 1, 0},  {"172.31.9.9", 1, 0},   {"10.1.2.3", 1, 0},      {"169.254.1.1", 1, 0},
        {"", 0, 1},
    };
    for (const V4& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.ipv4, isipv4addr(c.text));
        EXPECT_EQ(c.isPublic, is_public_address(c.text));
    }
}

// A direct call announces where our stack listens (the far end's port is not ours); the
// Session-Expires option adds its two headers.
TEST(NacipSetup, DirectInviteContactAndSessionTimer)
{
    struct Case {
        int sessionExpires;
        bool timerHeaders;
    } cases[] = {{0, false}, {1800, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sessionExpires);
        RawUdp peer;
        AgentSetup s("127.0.0.1:" + std::to_string(peer.port));
        NACIP agent(s.bind());
        agent.setOption(OPT_SESSION_EXPIRES, c.sessionExpires);
        ASSERT_EQ(0, agent.Connect(nullptr));
        int listen = agent.ListenPort();
        ASSERT_GT(listen, 0);
        std::string invite = peer.receiveStarting("INVITE ", 3000);
        ASSERT_FALSE(invite.empty());
        EXPECT_NE(std::string::npos, invite.find("Contact: <sip:127.0.0.1:" + std::to_string(listen) + ">"))
            << invite;
        EXPECT_NE(std::string::npos, invite.find("Subject: This is a N/ACIP call")) << invite;
        EXPECT_NE(std::string::npos, invite.find("m=audio 5004 RTP/AVP 9")) << invite;
        EXPECT_NE(std::string::npos,
                  invite.find("Allow: INVITE, ACK, BYE, OPTIONS, CANCEL, INFO, UPDATE, REFER, NOTIFY, MESSAGE"));
        EXPECT_EQ(c.timerHeaders, invite.find("Session-Expires: 1800") != std::string::npos) << invite;
        EXPECT_EQ(c.timerHeaders, invite.find("Supported: timer") != std::string::npos) << invite;
        EXPECT_EQ(0, agent.ConnectOff());
    }
}

// Behind a NAT (a STUN server that reports another mapped address) the offer names the mapped
// address and port of the media socket, and the contact the mapped address with the port the
// stack listens on; an open Internet keeps the local address and every media port.
TEST(NacipSetup, StunMappingReachesTheOfferAndTheContact)
{
    stunSetRetransmissions(20, 3);
    struct Case {
        bool nat;
        const char* address;
        const char* mediaLine;
    } cases[] = {{true, "203.0.113.5", "m=audio 40000 RTP/AVP 9"}, {false, "127.0.0.1", "m=audio @RTP@ RTP/AVP 9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        stuntest::Script script;
        script.fakeNat = c.nat;
        stuntest::FakeStunServer stun(script);
        ASSERT_GT(stun.port(), 0);
        RawUdp peer, media;
        AgentSetup s("127.0.0.1:" + std::to_string(peer.port));
        s.stun = "127.0.0.1:" + std::to_string(stun.port());
        // The media port is checked from a socket of its own: a port nobody holds right now.
        int rtp = vesktest::freeUdpPort();
        s.rec.localMedia[0] = rtp;
        s.rec.localMedia[1] = rtp + 2;
        NACIP agent(s.bind());
        ASSERT_EQ(0, agent.Connect(nullptr));
        EXPECT_STREQ(c.address, agent.ContactAddress());
        std::string invite = peer.receiveStarting("INVITE ", 3000);
        ASSERT_FALSE(invite.empty());
        std::string line = c.mediaLine;
        size_t at = line.find("@RTP@");
        if (at != std::string::npos)
            line.replace(at, 5, std::to_string(rtp));
        EXPECT_NE(std::string::npos, invite.find(line)) << invite;
        EXPECT_NE(std::string::npos, invite.find(std::string("c=IN IP4 ") + c.address)) << invite;
        EXPECT_NE(std::string::npos, invite.find("Contact: <sip:" + std::string(c.address) + ":" +
                                                 std::to_string(agent.ListenPort()) + ">"))
            << invite;
    }
}

// A silent STUN server makes the NAT check after the first registration wait; the stack goes on
// answering meanwhile (here a BYE for a dialog it does not know gets its 481 at once).
TEST(NacipSetup, StackAnswersWhileTheNatCheckWaits)
{
    stunSetRetransmissions(400, 3);  // 2 s per binding test
    RawUdp registrar, silentStun, stranger;
    AgentSetup s("studio");
    s.user = "alice";
    s.sipServerText = "127.0.0.1:" + std::to_string(registrar.port);
    s.stun = "127.0.0.1:" + std::to_string(silentStun.port);
    NACIP agent(s.bind());
    ASSERT_EQ(0, agent.Register());
    std::string reg = registrar.receiveStarting("REGISTER ", 3000);
    ASSERT_FALSE(reg.empty());
    registrar.sendTo(agent.ListenPort(), RawAnswer(reg, "200 OK", "Expires: 600\r\n"));
    int port = agent.ListenPort();
    std::thread poller([&] { EXPECT_EQ(200, pollFor(agent, 0, 10000)); });
    // The first binding request shows that the check has begun.
    EXPECT_FALSE(silentStun.receive(3000).empty());
    std::string p = std::to_string(stranger.port);
    stranger.sendTo(port, "BYE sip:alice@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + p +
                              ";branch=z9hG4bKstray1\r\nMax-Forwards: 70\r\nFrom: <sip:x@127.0.0.1>;tag=x1\r\n"
                              "To: <sip:alice@127.0.0.1>;tag=unknown\r\nCall-ID: stray-1\r\nCSeq: 2 BYE\r\n"
                              "Content-Length: 0\r\n\r\n");
    EXPECT_FALSE(stranger.receiveStarting("SIP/2.0 481", 1000).empty());
    poller.join();
    stunSetRetransmissions(100, 5);
}

}  // namespace
