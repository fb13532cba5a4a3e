// The STUN client against stund on two loopback addresses, and against a scripted responder
// that plays each kind of NAT (and a few liars) so that every class is reached.
#include "StunClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "FakeStunServer.h"
#include "TestSupport.h"

namespace {

using namespace stuntest;

TEST(StunClient, StundReportsOpenInternetAndTheMappedAddress) {
    if (!vesktest::haveProgram("stund")) GTEST_SKIP() << "stund missing";
    // stund binds both ports on both addresses: find two ports free on both.
    int p1 = 0, p2 = 0;
    for (int i = 0; i < 50 && !p2; ++i) {
        int a = boundUdp(kLoop1, 0);
        int port = portOf(a);
        int b = boundUdp(kLoop2, port);
        int c = boundUdp(kLoop1, port + 1);
        int d = boundUdp(kLoop2, port + 1);
        if (a >= 0 && b >= 0 && c >= 0 && d >= 0 && port < 65000) {
            p1 = port;
            p2 = port + 1;
        }
        for (int fd : {a, b, c, d}) {
            if (fd >= 0) close(fd);
        }
    }
    ASSERT_GT(p2, 0);
    vesktest::TempDir dir;
    vesktest::ChildProcess stund;
    ASSERT_TRUE(stund.start(
        {"stund", "-h", "127.0.0.1", "-a", "127.0.0.2", "-p", std::to_string(p1), "-o", std::to_string(p2)},
        dir.file("stund.log")));
    StunAddress4 server{};
    ASSERT_TRUE(stunParseServerName(("127.0.0.1:" + std::to_string(p1)).c_str(), &server));
    EXPECT_EQ(kLoop1, server.addr);
    EXPECT_EQ(p1, server.port);

    // stund needs a moment to bind: the first test retries until it answers.
    StunAddress4 src{0, kLoop1}, mapped{}, changed{};
    int rc = -1;
    for (int i = 0; i < 20 && rc != 0; ++i) rc = stunTest(&server, 1, false, &src, &mapped, &changed);
    ASSERT_EQ(0, rc);
    EXPECT_EQ(kLoop1, mapped.addr);
    EXPECT_NE(0, mapped.port);
    EXPECT_EQ(kLoop2, changed.addr);
    EXPECT_EQ(p2, changed.port);

    // A binding test from a chosen port reports that port as the mapped one.
    int fd = boundUdp(kLoop1, 0);
    int chosen = portOf(fd);
    close(fd);
    StunAddress4 fromChosen{static_cast<uint16_t>(chosen), kLoop1};
    ASSERT_EQ(0, stunTest(&server, 1, false, &fromChosen, &mapped, &changed));
    EXPECT_EQ(chosen, mapped.port);

    bool preserve = false, hairpin = true;
    EXPECT_EQ(StunTypeOpen, stunNatType(&server, false, &preserve, &hairpin, 0, nullptr));
    EXPECT_TRUE(preserve);
    EXPECT_FALSE(hairpin);
    stund.stop();
}

// A scripted server on 127.0.0.1 and 127.0.0.2 (two ports each) that answers as a server
// behind which the client seems to sit in a given kind of NAT.
TEST(StunClient, EveryNatClassFromAScriptedServer) {
    stunSetRetransmissions(20, 3);
    struct Case {
        const char* name;
        Script script;
        NatType expected;
    };
    auto make = [](auto fn) {
        Script s;
        fn(s);
        return s;
    };
    const Case cases[] = {
        {"open", make([](Script&) {}), StunTypeOpen},
        {"symmetric firewall", make([](Script& s) { s.answerChangeBoth = false; }), StunTypeSymFirewall},
        {"full cone", make([](Script& s) { s.fakeNat = true; }), StunTypeConeNat},
        {"restricted", make([](Script& s) {
             s.fakeNat = true;
             s.answerChangeBoth = false;
         }),
         StunTypeRestrictedNat},
        {"port restricted", make([](Script& s) {
             s.fakeNat = true;
             s.answerChangeBoth = false;
             s.answerChangePort = false;
         }),
         StunTypePortRestrictedNat},
        {"symmetric", make([](Script& s) {
             s.fakeNat = true;
             s.symmetric = true;
             s.answerChangeBoth = false;
         }),
         StunTypeSymNat},
        {"blocked", make([](Script& s) { s.silent = true; }), StunTypeBlocked},
        {"answers with another transaction id", make([](Script& s) { s.wrongTransactionId = true; }),
         StunTypeBlocked},
        {"answers with a truncated attribute", make([](Script& s) { s.truncated = true; }), StunTypeBlocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeStunServer server(c.script);
        ASSERT_GT(server.port(), 0);
        StunAddress4 dest{static_cast<uint16_t>(server.port()), kLoop1};
        StunAddress4 src{0, kLoop1};
        EXPECT_EQ(c.expected, stunNatType(&dest, false, nullptr, nullptr, 0, &src));
    }
    stunSetRetransmissions(100, 5);
}

TEST(StunClient, ServerNamesAndBadArguments) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t addr;
        uint16_t port;
    } cases[] = {
        {"127.0.0.1", true, kLoop1, 3478},
        {"127.0.0.2:3479", true, kLoop2, 3479},
        {"localhost:19302", true, kLoop1, 19302},
        {"", false, 0, 0},
        {"127.0.0.1:", false, 0, 0},
        {"127.0.0.1:0", false, 0, 0},
        {"127.0.0.1:70000", false, 0, 0},
        {"127.0.0.1:12ab", false, 0, 0},
        {":3478", false, 0, 0},
        {"no.such.host.invalid", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StunAddress4 a{0, 0};
        EXPECT_EQ(c.ok, stunParseServerName(c.text, &a));
        if (c.ok) {
            EXPECT_EQ(c.addr, a.addr);
            EXPECT_EQ(c.port, a.port);
        }
    }
    EXPECT_FALSE(stunParseServerName(nullptr, nullptr));
    StunAddress4 none{0, 0};
    EXPECT_EQ(StunTypeFailure, stunNatType(&none, false, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(StunTypeFailure, stunNatType(nullptr, false, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(-1, stunTest(&none, 1, false, nullptr, nullptr, nullptr));
    const uint8_t tid[16] = {0};
    uint8_t shortMsg[10] = {1, 1};
    EXPECT_EQ(-1, stunParseResponse(shortMsg, sizeof shortMsg, tid, nullptr, nullptr));
    EXPECT_EQ(-1, stunParseResponse(nullptr, 0, tid, nullptr, nullptr));
}

}  // namespace
