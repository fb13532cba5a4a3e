// Presence: PIDF documents written for every own state (well-formed XML checked by xmllint)
// and read back; one agent watching another through SUBSCRIBE/NOTIFY with each activity; a
// stranger refused; and baresip's notifier watched.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BaresipPeer.h"
#include "KamailioPeer.h"
#include "NacipTestSupport.h"
#include "TestSupport.h"

using namespace siptest;

namespace {

TEST(NacipPresence, DocumentsForEachStateAreWellFormedAndReadBack)
{
    struct Case {
        PresenceStatus state;
        int readBack;
        const char* marker;
    } cases[] = {
        {PRESENCE_AVAILABLE, 1, "<basic>open</basic>"},
        {PRESENCE_BUSY, 2, "<rpid:busy/>"},
        {PRESENCE_BUSY_2, 2, "<rpid:busy/>"},
        {PRESENCE_IN_TRANSIT, 3, "<rpid:in-transit/>"},
        {PRESENCE_AWAY, 4, "<rpid:away/>"},
        {PRESENCE_AWAY_2, 4, "<rpid:away/>"},
        {PRESENCE_ON_THE_PHONE, 5, "<rpid:on-the-phone/>"},
        {PRESENCE_MEAL, 6, "<rpid:note>Out to lunch</rpid:note>"},
        {PRESENCE_OFFLINE, 0, "<rpid:permanent-absence/>"},
        {static_cast<PresenceStatus>(42), 0, "<basic>closed</basic>"},
    };
    vesktest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // An entity with XML specials stays well-formed (escaped).
        char doc[4096];
        int n = BuildPidfDocument(doc, sizeof doc, "sip:a&b<c>@example.org", c.state);
        ASSERT_GT(n, 0);
        std::string text(doc, static_cast<size_t>(n));
        EXPECT_NE(std::string::npos, text.find(c.marker)) << text;
        EXPECT_NE(std::string::npos, text.find("entity=\"sip:a&amp;b&lt;c&gt;@example.org\"")) << text;
        EXPECT_EQ(c.readBack, PidfPresenceState(doc, static_cast<size_t>(n)));
        if (vesktest::haveProgram("xmllint")) {
            std::string path = dir.file("doc.xml");
            std::ofstream(path) << text;
            std::string out;
            EXPECT_EQ(0, vesktest::runCommand("xmllint --noout " + path, &out)) << out << text;
        }
    }
    // A long entity is never cut into broken XML: the document is refused when it does not fit.
    char small[300];
    EXPECT_EQ(-1, BuildPidfDocument(small, sizeof small, std::string(400, 'u').c_str(), PRESENCE_BUSY));
    EXPECT_STREQ("", small);
}

TEST(NacipPresence, ForeignDocumentsMapToStates)
{
    struct Case {
        const char* body;
        int state;
    } cases[] = {
        {"<rpid:activities><rpid:on-the-phone/></rpid:activities>", 5},
        {"<status><basic>open</basic></status>", 1},
        {"<status><basic> closed </basic></status>", 0},
        {"<rpid:activities><rpid:lunch/></rpid:activities>", 6},
        {"<rpid:activities><rpid:holiday/></rpid:activities>", 10},
        {"<rpid:activities>\n  <rpid:away />\n</rpid:activities><basic>open</basic>", 4},
        {"<dm:person><rpid:activities/></dm:person><basic>open</basic>", 1},  // baresip's empty list
        {"<rpid:activities><rpid:", 10},
        {"<basic>", 10},
        {"", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(c.state, PidfPresenceState(c.body, strlen(c.body)));
    }
}

// B knows alice as a contact and notifies her; alice's agent watches B.
struct Watch {
    AgentSetup bSetup{"127.0.0.1:9"};
    std::unique_ptr<NACIP> b;
    AgentSetup aSetup{"x"};
    std::unique_ptr<NACIP> a;
    std::string bName, aName = "alice@127.0.0.1";
    Watch(const char* user = "alice")
    {
        b.reset(new NACIP(bSetup.bind()));
        EXPECT_EQ(0, b->Init());
        char* watchers[] = {&aName[0], nullptr};
        b->SetSubscriptionNames(watchers, nullptr);
        bName = "b@127.0.0.1:" + std::to_string(b->ListenPort());
        aSetup.user = user;
        aSetup.sipServerText = "127.0.0.1:" + std::to_string(b->ListenPort());
        a.reset(new NACIP(aSetup.bind()));
        char* watched[] = {&bName[0], nullptr};
        a->SetSubscriptionNames(watched, nullptr);
        // B is no registrar: the REGISTER is refused, but the agent now speaks as alice.
        EXPECT_EQ(0, a->Register());
        pollBoth(*a, 1, *b, 2000);
    }
    presence& watchedRecord()
    {
        presence* records = nullptr;
        a->getPresence(&records);
        return records[0];
    }
    bool waitPresence(int state, int ms)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            char n[256], t[256], u[256];
            a->GetStatus(n, t, u);
            b->GetStatus(n, t, u);
            if (watchedRecord().presenceState == state && watchedRecord().subscriptionState == 2)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST(NacipPresence, WatchedAgentNotifiesEachActivity)
{
    Watch w;
    w.watchedRecord().presenceState = 99;
    w.a->SendOutSubscriptionRequests();
    EXPECT_EQ(1, w.watchedRecord().subscriptionState);
    // The first NOTIFY carries B's presence as it stands: offline.
    ASSERT_TRUE(w.waitPresence(0, 3000));
    presence* bRecords = nullptr;
    ASSERT_EQ(1, w.b->getPresence(&bRecords));
    EXPECT_EQ(1, bRecords[0].watcherActive);
    struct Case {
        PresenceStatus own;
        int seen;
    } cases[] = {{PRESENCE_AVAILABLE, 1}, {PRESENCE_BUSY, 2},         {PRESENCE_IN_TRANSIT, 3}, {PRESENCE_AWAY, 4},
                 {PRESENCE_ON_THE_PHONE, 5}, {PRESENCE_MEAL, 6},      {PRESENCE_AWAY_2, 4},     {PRESENCE_OFFLINE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        w.b->setPresence(c.own);
        EXPECT_TRUE(w.waitPresence(c.seen, 3000));
    }
    // Disconnecting ends the subscription with an un-subscribe.
    EXPECT_EQ(0, w.a->ConnectOff());
    EXPECT_EQ(0, w.watchedRecord().subscriptionState);
}

TEST(NacipPresence, StrangersCannotWatch)
{
    Watch w("mallory");
    w.a->SendOutSubscriptionRequests();
    std::vector<int> seen;
    pollBoth(*w.a, EXOSIP_SUBSCRIPTION_REQUESTFAILURE, *w.b, 3000);
    EXPECT_EQ(0, w.watchedRecord().subscriptionState);
    presence* bRecords = nullptr;
    ASSERT_EQ(1, w.b->getPresence(&bRecords));
    EXPECT_EQ(0, bRecords[0].watcherActive);
}

TEST(NacipPresence, BaresipNotifierIsWatched)
{
    if (!vesktest::haveProgram("baresip"))
        GTEST_SKIP() << "baresip missing";
    Baresip peer;
    ASSERT_TRUE(peer.start("", true)) << peer.log();
    AgentSetup s("x");
    s.user = "alice";
    s.sipServerText = "127.0.0.1:" + std::to_string(peer.sipPort);
    NACIP agent(s.bind());
    std::string name = "b@127.0.0.1:" + std::to_string(peer.sipPort);
    char* names[] = {&name[0], nullptr};
    agent.SetSubscriptionNames(names, nullptr);
    ASSERT_EQ(0, agent.Register());
    agent.SendOutSubscriptionRequests();
    presence* records = nullptr;
    ASSERT_EQ(1, agent.getPresence(&records));
    auto waitFor = [&](int state) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end && records[0].presenceState != state) {
            char n[256], t[256], u[256];
            agent.GetStatus(n, t, u);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return records[0].presenceState == state;
    };
    // An unregistered baresip names no status ("?"): another state; then it goes online and
    // offline through its own commands.
    EXPECT_TRUE(waitFor(10)) << peer.log();
    EXPECT_EQ(2, records[0].subscriptionState);
    peer.command("presence_online");
    EXPECT_TRUE(waitFor(1)) << peer.log();
    peer.command("presence_offline");
    EXPECT_TRUE(waitFor(0)) << peer.log();
    EXPECT_EQ(0, agent.ConnectOff());
    peer.command("quit");
    peer.proc.wait(2000);
}

// Baresip (registered with kamailio) watches us as a peer-to-peer contact: our NOTIFY with
// each activity reaches it and its presence module reads the state from our document.
TEST(NacipPresence, BaresipWatchesUs)
{
    if (!vesktest::haveProgram("baresip") || !vesktest::haveProgram("kamailio"))
        GTEST_SKIP() << "baresip or kamailio missing";
    KamailioPeer k;
    ASSERT_TRUE(k.start("", "  if (is_method(\"REGISTER\")) { save(\"location\"); exit; }\n"
                            "  sl_send_reply(\"404\", \"Not Found\");\n"))
        << k.log();
    AgentSetup s("127.0.0.1:9");
    NACIP agent(s.bind());
    std::string watcher = "carol@127.0.0.1";
    char* names[] = {&watcher[0], nullptr};
    agent.SetSubscriptionNames(names, nullptr);
    ASSERT_EQ(0, agent.Init());
    Baresip peer;
    peer.accountParams = ";regint=60;answermode=auto";
    // baresip's account registers at kamailio; its contact is us.
    std::string contacts = "\"Vesk\" <sip:alice@127.0.0.1:" + std::to_string(agent.ListenPort()) + ">;presence=p2p\n";
    peer.registrar = "127.0.0.1:" + std::to_string(k.port);
    ASSERT_TRUE(peer.start(contacts, true)) << peer.log();
    presence* records = nullptr;
    ASSERT_EQ(1, agent.getPresence(&records));
    auto pollUntil = [&](const std::function<bool()>& done, int ms) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end && !done()) {
            char n[256], t[256], u[256];
            agent.GetStatus(n, t, u);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    };
    ASSERT_TRUE(pollUntil([&] { return records[0].watcherActive == 1; }, 8000)) << peer.log() << k.log();
    // Baresip shows three states: Busy (busy, on the phone), Online (open), Offline (closed,
    // away). Neighbouring cases differ, so each NOTIFY must have arrived and been read.
    struct Case {
        PresenceStatus own;
        const char* shown;
    } cases[] = {{PRESENCE_BUSY, "Busy"},        {PRESENCE_AVAILABLE, "Online"},    {PRESENCE_AWAY, "Offline"},
                 {PRESENCE_ON_THE_PHONE, "Busy"}, {PRESENCE_AVAILABLE, "Online"}, {PRESENCE_OFFLINE, "Offline"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        agent.setPresence(c.own);
        std::string list;
        EXPECT_TRUE(pollUntil(
            [&] {
                list = peer.command("contacts");
                return list.find(std::string(c.shown) + "\\u001B[;m Vesk") != std::string::npos;
            },
            5000))
            << list;
    }
    EXPECT_EQ(0, agent.ConnectOff());
    peer.command("quit");
    peer.proc.wait(2000);
}

}  // namespace
