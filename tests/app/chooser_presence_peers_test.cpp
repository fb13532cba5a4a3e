// Presence in the station chooser against real peers, inside a private network namespace so that
// kamailio can take 127.0.0.1:5060 (watched names carry no port): kamailio is registrar and
// presence server, baresip instances are SIP stations of the phonebook and publish their state
// there. With presence on, the engine owner watches the five stations used last (the one going
// live counts as used now, never-used ones are left out) and what baresip publishes shows as
// icons in the chooser's tree, also when it changes while watched.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTreeWidget>
#include <memory>

#include "../control/ControlTestSupport.h"
#include "../control/NetnsSupport.h"
#include "../control/OnAirSupport.h"
#include "../signalling/BaresipPeer.h"
#include "../signalling/KamailioPeer.h"
#include "AppTestSupport.h"
#include "LiveLib.h"
#include "choosestation.h"
#include "clivelib.h"
#include "installationid.h"
#include "mainwindow.h"
#include "mytreewidgetitem.h"
#include "options.h"
#include "phonebook.h"
#include "programwide.h"

using namespace vesktest;

namespace {

struct Desk {
    const char* name;
    const char* user;
    int daysAgo;  // -1: never used
    bool running;
};

// Desk A is the oldest of six used ones and falls off the list of five; Desk C goes live.
const Desk kDesks[] = {
    {"Desk A", "deska", 400, false},     {"Desk B", "deskb", 200, true}, {"Desk C", "deskc", 300, true},
    {"Desk D", "deskd", 40, true},       {"Desk E", "deske", 9, true},   {"Desk F", "deskf", 1, true},
    {"Never used", "nevers", -1, false},
};

bool SameIcon(const QIcon& a, const char* resource) {
    return !a.isNull() && a.pixmap(16).toImage() == QIcon(resource).pixmap(16).toImage();
}

QTreeWidgetItem* Entry(choosestation* chooser, const char* name) {
    auto* tree = chooser->findChild<QTreeWidget*>("StationList");
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

bool HavePresencePeers() {
    return haveProgram("kamailio") && haveProgram("baresip") &&
           QFile::exists("/usr/lib/x86_64-linux-gnu/kamailio/modules/presence_xml.so");
}

}  // namespace

TEST(ChooserPresencePeers, WatchesTheFiveUsedLastAndShowsWhatBaresipPublishes) {
    if (!HavePresencePeers()) GTEST_SKIP() << "kamailio, its presence modules or baresip missing";
    VESK_IN_OWN_NETNS_WITH(ShellApp());
    PacedAlsa dev(OnAirDevice());
    QFile::remove(QSettings().fileName());
    commandline = {QByteArray("vesk-kordanel")};

    siptest::KamailioPeer k;
    k.fixedPort = 5060;
    k.presenceServer = true;
    ASSERT_TRUE(k.startRegistrar()) << k.log();
    std::vector<std::unique_ptr<siptest::Baresip>> peers;
    for (const Desk& d : kDesks) {
        if (!d.running) continue;
        peers.push_back(std::make_unique<siptest::Baresip>());
        siptest::Baresip& b = *peers.back();
        b.user = d.user;
        b.registrar = "127.0.0.1:5060";
        // Publications only, no registration (nothing here calls a desk): baresip publishes
        // at start on a short timer and again once a registration succeeds, and when the
        // answer to the first comes after that timer, as on a busy machine, the second goes
        // without the first's entity tag and the server keeps two publications of the user.
        // Unregistered, it publishes once, an unknown state; each desk then says its state.
        b.accountParams = ";regint=0;pubint=60;answermode=manual";
        ASSERT_TRUE(b.start("", true)) << b.log();
    }
    auto peer = [&](const char* user) -> siptest::Baresip& {
        for (auto& b : peers)
            if (b->user == user) return *b;
        return *peers.front();
    };
    // Each one's first publication is in and answered before anyone watches, and before a
    // change: a change sent while the first is unanswered goes without its entity tag and
    // makes a second publication beside it.
    const auto published = [](const siptest::Baresip& b, int count) {
        return WaitFor([&] { return b.publishedAndAnswered(count); }, 20000);
    };
    for (auto& b : peers) {
        ASSERT_TRUE(published(*b, 1)) << b->log() << k.log();
        b->command(b->user == "deskb" ? "presence_offline" : "presence_online");
        ASSERT_TRUE(published(*b, 2)) << b->log() << k.log();
    }

    // The phonebook and its history, as the user's store holds them.
    // Stations through the registrar with the default account.
    std::string rows =
        "profile,Server,User,Protocol,Encoder,Locked\r\n"
        "Elsewhere,deskx@example.org,Default user,sip,G722,no\r\n";
    for (const Desk& d : kDesks) rows += std::string(d.name) + "," + d.user + ",Default user,sip,G722,no\r\n";
    WindowTest::WriteLocalPhonebook(rows.c_str());
    const QString data = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/VeskKordanel/";
    ASSERT_TRUE(LoadInstallationId(data));
    {
        QSettings store;
        for (const Desk& d : kDesks)
            if (d.daysAgo >= 0)
                store.setValue(
                    QString("LastUsed/") + d.name,
                    myTreeWidgetItem::LastUsedText(QDateTime::currentDateTime().addDays(-d.daysAgo)));
        store.setValue("Options/DefaultSipServer", "127.0.0.1");
        store.setValue("Options/eDefaultUser", Options::encrypt(QStringLiteral("alice")));
        store.setValue("Options/eDefaultPassword", Options::encrypt(QStringLiteral("alice-secret")));
        store.setValue("Options/RTPPort", QString::number(freeUdpPort()));
        store.setValue("Network/UpdateBaseURL", "https://127.0.0.1:9/");
        store.setValue("Update check/last", QDate::currentDate());
    }
    auto window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(WaitFor([&] { return window->firstStart == 0; }));
    ASSERT_NE(window->options, nullptr);
    window->options->presenceOn = true;
    window->options->presenceLimit = 5;
    window->SetOptions();
    choosestation* chooser = window->chooseStation;
    CLiveLib* owner = ControlLiveLib;
    QStringList handedOver;
    QObject::connect(
        owner, &CLiveLib::getSubscriptionNames, owner,
        [&](QStringList* names, QString) { handedOver = *names; }, Qt::DirectConnection);

    // The user picks Desk C and goes live: the registration, then the subscriptions.
    PhoneBook* book = chooser->phonebooks[0];
    chooser->SetProfile(0, book->FindProfile("Desk C"));
    owner->localIpv4Text = "127.0.0.1";
    owner->bindAddress4 = QHostAddress(QHostAddress::LocalHost);
    QList<int> codes;
    QObject::connect(owner, &CLiveLib::UpdateCall, [&codes](QString, int code) { codes << code; });
    owner->InitTimer(100);
    ASSERT_TRUE(owner->Connect(true).isEmpty());
    EXPECT_EQ(handedOver, QStringList({"deskb@127.0.0.1", "deskd@127.0.0.1", "deske@127.0.0.1",
                                       "deskf@127.0.0.1", "deskc@127.0.0.1"}))
        << "oldest first, the live one as used now, cut at five";
    presence* records = nullptr;
    ASSERT_EQ(owner->engine->getPresence(&records), 5);
    EXPECT_STREQ(records[0].destination, "deskb@127.0.0.1");
    EXPECT_STREQ(records[4].destination, "deskc@127.0.0.1");

    const auto shows = [&](const char* name, const char* icon) {
        QTreeWidgetItem* item = Entry(chooser, name);
        return item != nullptr && SameIcon(item->icon(1), icon);
    };
    // What the tree and the phonebook hold for each station, for a failure's message.
    const auto described = [&] {
        std::string text;
        for (const Desk& d : kDesks) {
            QTreeWidgetItem* item = Entry(chooser, d.name);
            const char* icon = item == nullptr                                  ? "no entry"
                               : item->icon(1).isNull()                         ? "no icon"
                               : SameIcon(item->icon(1), ":/PresenceAvailable") ? "available"
                               : SameIcon(item->icon(1), ":/PresenceOffline")   ? "offline"
                                                                                : "another icon";
            text += std::string(d.name) + ": " + icon + " (state " +
                    std::to_string(book->presence[book->FindProfile(d.name)]) + "); ";
        }
        return text;
    };
    const auto showsAll = [&](std::initializer_list<std::pair<const char*, const char*>> expected) {
        return RunConnectionTicks(*owner, 20000, [&] {
            for (const auto& e : expected)
                if (!shows(e.first, e.second)) return false;
            return true;
        });
    };
    EXPECT_TRUE(showsAll({{"Desk B", ":/PresenceOffline"},
                          {"Desk C", ":/PresenceAvailable"},
                          {"Desk D", ":/PresenceAvailable"},
                          {"Desk E", ":/PresenceAvailable"},
                          {"Desk F", ":/PresenceAvailable"}}))
        << described() << k.log();
    EXPECT_TRUE(codes.contains(CallCode::Connected)) << "registered at kamailio";
    EXPECT_EQ(book->presence[book->FindProfile("Desk D")], 1);
    for (const char* unwatched : {"Desk A", "Never used", "Elsewhere"})
        EXPECT_TRUE(Entry(chooser, unwatched)->icon(1).isNull()) << unwatched;
    const std::string log = k.log();
    EXPECT_NE(log.find("SUBSCRIBE to deskf"), std::string::npos) << log;
    EXPECT_EQ(log.find("SUBSCRIBE to deska"), std::string::npos) << "the sixth used one is not watched";
    EXPECT_EQ(log.find("SUBSCRIBE to nevers"), std::string::npos) << "never used, not watched";
    EXPECT_EQ(log.find("SUBSCRIBE to deskx"), std::string::npos) << "another domain, not watched";

    // Changes while watched reach the tree.
    peer("deske").command("presence_offline");
    peer("deskb").command("presence_online");
    EXPECT_TRUE(showsAll({{"Desk B", ":/PresenceAvailable"}, {"Desk E", ":/PresenceOffline"}}))
        << described() << k.log();
    EXPECT_TRUE(shows("Desk D", ":/PresenceAvailable"));

    owner->Connect(false);
    window.reset();
    for (auto& b : peers) b->command("quit");
}
