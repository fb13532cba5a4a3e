// The caller of an incoming INVITE as the user reads it: a scripted far end on loopback calls
// with From headers written in each form a peer may use, and the agent's event loop reports
// the name without the quotes and escapes of the header, falling back to the user name, then
// to "Unknown".
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NacipTestSupport.h"
#include "SipTestHelpers.h"
#include "naciptext.h"

using namespace siptest;

namespace {

struct CallerCase {
    const char* name;
    std::string from;  // the From header's value up to its tag; %P stands for the caller's port
    std::string shown;
};

std::vector<CallerCase> CallerCases() {
    const std::string longName(300, 'x');
    return {
        {"quoted name", "\"Far End\" <sip:raw@127.0.0.1:%P>", "Far End"},
        {"escaped quotes inside", "\"Far \\\"End\\\"\" <sip:raw@127.0.0.1:%P>", "Far \"End\""},
        {"escaped backslash", "\"Back\\\\slash\" <sip:raw@127.0.0.1:%P>", "Back\\slash"},
        {"token name", "Studio <sip:raw@127.0.0.1:%P>", "Studio"},
        {"UTF-8 name", "\"Zo\xC3\xAB M\xC3\xBCller\" <sip:raw@127.0.0.1:%P>", "Zo\xC3\xAB M\xC3\xBCller"},
        {"empty quoted name", "\"\" <sip:raw@127.0.0.1:%P>", "raw"},
        {"no name", "<sip:raw@127.0.0.1:%P>", "raw"},
        {"a name too long to keep", "\"" + longName + "\" <sip:raw@127.0.0.1:%P>", "raw"},
        {"neither name nor user", "<sip:127.0.0.1:%P>", "Unknown"},
    };
}

TEST(NacipCaller, TheCallersNameIsShownWithoutTheHeadersQuotes) {
    for (const CallerCase& c : CallerCases()) {
        SCOPED_TRACE(c.name);
        AgentSetup s("127.0.0.1:9");
        NACIP agent(s.bind());
        ASSERT_EQ(0, agent.Init());
        RawUdp raw;
        std::string from = c.from;
        from.replace(from.find("%P"), 2, std::to_string(raw.port));
        std::string invite = RawRequest(raw, agent.ListenPort(), "INVITE", 1, "caller", "",
                                        "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\n"
                                        "t=0 0\r\nm=audio 6000 RTP/AVP 9\r\n");
        const size_t at = invite.find("From: ") + 6;
        invite.replace(at, invite.find(";tag=", at) - at, from);
        raw.sendTo(agent.ListenPort(), invite);
        ASSERT_GE(pollFor(agent, 2, 5000), 0) << invite;
        char name[256] = "", text[256] = "", user[256] = "";
        agent.GetStatus(name, text, user);
        EXPECT_EQ(std::string(name), c.shown);
    }
}

// The unquoting itself, at the edges a header parser may leave: an unterminated quoted string
// ends with the text, a lone backslash at the end stays, and the output never runs past its size.
TEST(NacipCaller, UnquotingKeepsWithinItsBuffer) {
    struct Edge {
        const char* in;
        size_t size;
        const char* out;
    };
    const Edge edges[] = {
        {"\"open end", 32, "open end"},
        {"\"tail\\", 32, "tail\\"},
        {"  \"lead\"", 32, "lead"},
        {"\"abcd\"", 4, ""},
        {"\"abc\"", 4, "abc"},
        {nullptr, 8, ""},
        {"", 8, ""},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.in != nullptr ? e.in : "(null)");
        char out[64];
        memset(out, '#', sizeof out);
        UnquoteDisplayName(out, e.size, e.in);
        EXPECT_STREQ(out, e.out);
        EXPECT_EQ(out[e.size], '#') << "written past the buffer";
    }
}

}  // namespace
