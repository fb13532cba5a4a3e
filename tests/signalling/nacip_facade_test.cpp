// The engine facade's SIP operations: the agent exists only for the SIP family, is replaced by
// a set-up with another protocol, and the neutral answers without one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "nacip.h"

namespace {

struct Engine {
    initlive setup{};
    livelib lib;
    char sipServer[8] = "";
    explicit Engine(int protocol)
    {
        setup.protocol = protocol;
        setup.encoderType = ENC_G722;
        setup.channels = 1;
        setup.networkRate = 48000;
        setup.bitrate = 64000;
        setup.inputRate = setup.outputRate = 48000;
        setup.inputChannels = setup.outputChannels = 2;
        setup.variantCode = 37;
        setup.server = "127.0.0.1:9";
        setup.sipServer = sipServer;
        setup.user = "";
        setup.password = "";
        setup.localAddress = "127.0.0.1";
    }
};

TEST(NacipFacade, AgentFollowsTheProtocol)
{
    Engine e(PROTO_SIP);
    ASSERT_EQ(0, e.lib.Init(&e.setup));
    ASSERT_NE(nullptr, e.lib.Core()->sipAgent);
    // Without a poll text the agent is not polled; not started yet it answers -1.
    char name[256] = "x", text[256] = "y", user[256] = "z";
    EXPECT_EQ(-1, e.lib.GetStatus(name, text, user));
    EXPECT_EQ(0, e.lib.Register());  // no user: listens, registers nothing
    EXPECT_EQ(static_cast<int>(0xFFFFFFFFu), e.lib.GetStatus(name, text, user));  // no event
    std::vector<std::string> names = {"bob@example.org", "carol@example.org"};
    char* list[] = {&names[0][0], &names[1][0], nullptr};
    e.lib.SetSubscriptionNames(list, nullptr);
    presence* records = nullptr;
    ASSERT_EQ(2, e.lib.getPresence(&records));
    EXPECT_STREQ("carol@example.org", records[1].destination);
    e.lib.setPresence(PRESENCE_BUSY);
    EXPECT_EQ(-1, records[0].notifyPending);
    // Each poll clears one pending mark (no watcher: nothing is sent).
    e.lib.GetStatus(name, text, user);
    EXPECT_EQ(0, records[0].notifyPending);
    EXPECT_EQ(-1, records[1].notifyPending);
    // Without a call and without registration the stack stops at once.
    auto start = std::chrono::steady_clock::now();
    e.lib.ConnectOff();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(e.lib.Core()->sipAgent->Started());

    // Another protocol: the agent goes, the SIP operations give their neutral answers.
    e.setup.protocol = PROTO_RTP;
    ASSERT_EQ(0, e.lib.Init(&e.setup));
    EXPECT_EQ(nullptr, e.lib.Core()->sipAgent);
    strcpy(name, "x");
    EXPECT_EQ(-1, e.lib.GetStatus(name, text, user));
    EXPECT_STREQ("", name);
    EXPECT_STREQ("", text);
    EXPECT_STREQ("", user);
    EXPECT_EQ(-1, e.lib.Register());
    EXPECT_EQ(-1, e.lib.TakeCall());
    EXPECT_EQ(0, e.lib.getPresence(&records));
    EXPECT_EQ(nullptr, records);
    e.lib.CallOff();
    e.lib.CallDecline();
    EXPECT_EQ(0, e.lib.Connect());
    EXPECT_EQ(-1, e.setup.sendAddress[0]);
}

}  // namespace
