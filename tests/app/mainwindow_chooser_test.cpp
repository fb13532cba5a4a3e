// The main window's side of the station chooser, in-process on the offscreen platform: it is
// made with the window, the last station comes back at start, the menu action and its key show
// it, the engine owner's live state restricts it, and presence reaches it through the engine
// owner's signals.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTreeWidget>

#include "AppTestSupport.h"
#include "LiveLib.h"
#include "choosestation.h"
#include "clivelib.h"
#include "livewindow.h"
#include "options.h"
#include "phonebook.h"

using namespace vesktest;

namespace {

struct ChooserWindow : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        folder = WriteLocalPhonebook(
            "profile,Server,Protocol,Encoder,Locked\r\n"
            "Echo test,127.0.0.1:5042,rtp,G722,no\r\n"
            "Studio Hamburg,127.0.0.1:5006,rtp,G722,no\r\n"
            "Sip desk,desk@127.0.0.1,sip,G722,no\r\n");
    }
    QString folder;
};

TEST_F(ChooserWindow, MadeWithTheWindowRestoresTheLastStationAndOpensByKey) {
    QSettings().setValue("Stations/lastphonebook", "local.csv");
    QSettings().setValue("Stations/laststation", "Studio Hamburg");
    MainWindow* w = Make();
    ASSERT_NE(w->chooseStation, nullptr);
    EXPECT_EQ(w->chooseStation->parent(), w);
    EXPECT_TRUE(QFile::exists(inipath + "installation.id")) << "the cipher's key exists before the chooser";
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Studio Hamburg");
    EXPECT_TRUE(ControlLiveLib->HasStation());

    QAction* select = nullptr;
    for (QAction* a : w->findChildren<QAction*>())
        if (a->objectName() == "actionSelect_a_station") select = a;
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->shortcut(), QKeySequence("S"));
    select->trigger();
    ASSERT_TRUE(WaitFor([w] { return w->chooseStation->isVisible(); }));
    emit w->chooseStation->hideme();
    EXPECT_TRUE(WaitFor([w] { return !w->chooseStation->isVisible(); })) << "hideme hides it (queued)";
}

TEST_F(ChooserWindow, LiveStateAndPresenceReachTheChooser) {
    MainWindow* w = Make();
    auto* tree = w->chooseStation->findChild<QTreeWidget*>("StationList");
    emit ControlLiveLib->LiveActive(true);
    EXPECT_FALSE(tree->isEnabled());
    emit ControlLiveLib->LiveActive(false);
    EXPECT_TRUE(tree->isEnabled());

    ASSERT_NE(w->options, nullptr);
    w->options->presenceOn = true;
    w->options->presenceLimit = 0;
    w->options->defaultSipServer = "127.0.0.1:5060";
    w->SetOptions();
    QStringList names;
    emit ControlLiveLib->getSubscriptionNames(&names, "me@127.0.0.1");
    EXPECT_EQ(names, QStringList{"desk@127.0.0.1"});

    QByteArray desk("desk@127.0.0.1");
    presence record{};
    record.destination = desk.constData();
    record.presenceState = 2;
    emit ControlLiveLib->displayPresence(&record, 1);
    PhoneBook* local = w->chooseStation->phonebooks[0];
    EXPECT_EQ(local->presence[local->FindProfile("Sip desk")], 2);
}

// Each chosen station reaches the live screen, also after a theme change rebuilt the screen, and
// a connection the screen reports is recorded as the station's last use.
TEST_F(ChooserWindow, ChosenStationsReachTheLiveScreenAndItsConnectionsComeBack) {
    QSettings().setValue("Stations/lastphonebook", "local.csv");
    QSettings().setValue("Stations/laststation", "Studio Hamburg");
    MainWindow* w = Make();
    ASSERT_NE(w->liveWindow, nullptr);
    ASSERT_TRUE(WaitFor([w] { return w->liveWindow->stationName == "Studio Hamburg"; }))
        << "the screen shows the restored station, got " << w->liveWindow->stationName.toStdString();

    for (int rebuilt = 0; rebuilt < 2; ++rebuilt) {
        if (rebuilt == 1) w->createLiveWindow(true);
        const int echo = w->chooseStation->phonebooks[0]->FindProfile("Echo test");
        w->chooseStation->SetProfile(0, echo);
        EXPECT_EQ(w->liveWindow->stationName, "Echo test") << "screen rebuilt: " << rebuilt;
        emit w->liveWindow->UpdateLastUsed();
        EXPECT_FALSE(w->chooseStation->phonebooks[0]->lastUsed[echo].isEmpty())
            << "screen rebuilt: " << rebuilt;
        w->chooseStation->phonebooks[0]->lastUsed[echo].clear();
    }
}

}  // namespace
