// The main window's side of the station editor and the access-code check, in-process on the
// offscreen platform: the chooser's add and edit requests open the editor, its OK stores the
// station in the right phonebook, Edit then OK stores the first start's stations unchanged, a
// refused code falls back to the first local station, and a clip plays on when a station is
// added from the File menu.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../control/OnAirSupport.h"
#include "../stations/StationTestSupport.h"
#include "AppTestSupport.h"
#include "addstation.h"
#include "choosestation.h"
#include "clivelib.h"
#include "livewindow.h"
#include "phonebook.h"
#include "stationpincode.h"
#include "ui_livewindow.h"

using namespace vesktest;

namespace {

struct EditorWindow : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        folder = WriteLocalPhonebook(
            "profile,Server,Protocol,Encoder,Locked,Secure Seed\r\n"
            "Echo test,127.0.0.1:5042,rtp,G722,no,\r\n"
            "Studio Hamburg,127.0.0.1:5006,rtp,G722,no,\r\n"
            "Locked studio,127.0.0.1:5008,rtp,G722,no,s33d\r\n");
    }
    static QString LocalFile(const QString& folder) {
        QFile f(folder + "local.csv");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A 440 Hz clip of `seconds` in a folder of the music folder, stored as the play file and the
    // recording folder before the window starts.
    static void ClipToPlay(const QString& folder, int seconds) {
        const QString music =
            QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/" + folder);
        QDir(music).removeRecursively();
        QDir().mkpath(music);
        const QString clip = music + "/clip.wav";
        const std::string cmd = "sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() + "' synth " +
                                std::to_string(seconds) + " sine 440 vol 0.5";
        ASSERT_EQ(runCommand(cmd), 0) << cmd;
        QSettings s;
        s.setValue("Options/DefaultRecordingFolder", music);
        s.setValue("Files/Play", clip);
    }
    QString folder;
};

TEST_F(EditorWindow, AddAndEditStoreInTheRightPlace) {
    MainWindow* w = Make();
    ASSERT_NE(w->chooseStation, nullptr);
    w->chooseStation->NewSelection(0, 1);
    emit w->chooseStation->AddNewStation();
    ASSERT_NE(w->addStation, nullptr);
    EXPECT_EQ(w->addStation->parent(), w);
    ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
    EXPECT_EQ(w->addStation->windowTitle(), "Add a station");
    auto* name = w->addStation->findChild<QLineEdit*>("Name");
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(w->addStation->findChild<QLineEdit*>("Server")->text(), "127.0.0.1:5006");
    QTest::keyClicks(name, "Added studio");
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    PhoneBook* local = w->chooseStation->phonebooks[0];
    ASSERT_EQ(local->count, 4);
    EXPECT_STREQ(local->profiles[3]->name, "Added studio");
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Added studio");
    EXPECT_TRUE(LocalFile(folder).contains("Added studio"));

    emit w->chooseStation->EditStation(local->profiles[1], 0, 1);
    ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
    EXPECT_EQ(w->addStation->windowTitle(), "Edit station");
    EXPECT_EQ(name->text(), "Studio Hamburg");
    name->setText("Studio Berlin");
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    ASSERT_EQ(local->count, 4);
    EXPECT_STREQ(local->profiles[1]->name, "Studio Berlin");
    EXPECT_FALSE(LocalFile(folder).contains("Studio Hamburg"));
}

// The first start writes its default phonebook; each of its stations opened in the editor and
// closed with OK stays as it was, in memory and byte for byte in local.csv.
struct FirstStartEditor : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        folder = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/VeskKordanel/Phonebooks/";
        QDir(folder).removeRecursively();
    }
    QByteArray LocalFile() const {
        QFile f(folder + "local.csv");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString folder;
};

TEST_F(FirstStartEditor, EditThenOkStoresEveryDefaultStationUnchanged) {
    MainWindow* w = Make();
    ASSERT_NE(w->chooseStation, nullptr);
    PhoneBook* local = w->chooseStation->phonebooks[0];
    ASSERT_EQ(local->count, 2);
    const QByteArray before = LocalFile();
    ASSERT_EQ(before.count("\n\r"), 3) << before.constData();
    for (int i = 0; i < local->count; ++i) {
        const StationProfile stored = *local->profiles[i];
        SCOPED_TRACE(stored.name);
        w->chooseStation->EditPhonebookEntry(0, i);
        ASSERT_NE(w->addStation, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->addStation->isVisible(); }));
        QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
        ASSERT_EQ(local->count, 2);
        stationtest::ExpectSameStation(*local->profiles[i], stored, stored.name);
        EXPECT_EQ(LocalFile(), before);
    }
}

using FullDiskEditor = OnSmallConfigDisk<EditorWindow>;

// File, "Add Station...", Ok on a full disk keeps local.csv byte for byte, says why in a box,
// and leaves the editor open with the station; the chooser shows what is stored. Once there is
// room the same Ok stores it, and a new start shows it among the user's stations.
TEST_F(FullDiskEditor, AddingAStationOnAFullDiskKeepsThePhonebookAndTellsWhy) {
    if (smallDisk().empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    MainWindow* w = Make();
    const QString before = LocalFile(folder);
    const QStringList mine{"Echo test", "Studio Hamburg", "Locked studio"};
    const auto shown = [&w] {
        QStringList names;
        const PhoneBook* local = w->chooseStation->phonebooks[0];
        for (int i = 0; i < local->count; ++i) {
            names << local->profileNameKey(i);
            EXPECT_NE(w->chooseStation->getItem(0, i), nullptr) << i;
        }
        EXPECT_EQ(w->chooseStation->getItem(0, local->count), nullptr) << "a row for no stored station";
        return names;
    };
    ASSERT_EQ(shown(), mine);
    ASSERT_TRUE(TmpfsMount::fill(config.toStdString(), "filler"));

    ModalBoxAnswers boxes;
    QStringList& told = boxes.told;
    w->findChild<QAction*>("actionAdd_Station")->trigger();
    ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
    auto* name = w->addStation->findChild<QLineEdit*>("Name");
    QTest::keyClicks(name, "Added studio");
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_EQ(LocalFile(folder), before);
    EXPECT_EQ(shown(), mine);
    ASSERT_TRUE(WaitFor([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QStringList{"Phonebook: The phonebook " + folder +
                                "local.csv could not be written, so it keeps the stations it had.\n"
                                "The disk is full."});
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Echo test");
    // A queued request to hide the editor would be delivered here.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(w->addStation->isVisible()) << "the station the user typed is not lost";
    EXPECT_EQ(name->text(), "Added studio");

    ASSERT_TRUE(QFile::remove(config + "/filler"));
    told.clear();
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
    EXPECT_EQ(shown(), mine + QStringList{"Added studio"});
    EXPECT_TRUE(LocalFile(folder).contains("Added studio"));

    window.reset();
    w = Make();
    EXPECT_EQ(shown(), mine + QStringList{"Added studio"});
}

// File, "Add Station...", Ok with a local phonebook the user made read-only (0444): the phonebook
// keeps its bytes and its mode, the box says why, and the editor stays open with the station, as
// the save through Qt refused such a file. A phonebook the user let others read (0644) takes the
// station and keeps its mode.
TEST_F(EditorWindow, AReadOnlyPhonebookIsRefusedAndEveryPhonebookKeepsItsMode) {
    MainWindow* w = Make();
    const QString file = folder + "local.csv";
    const auto mode = [&file] {
        struct stat st;
        return stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    const struct {
        const char* what;
        int mode;
        const char* name;
        bool stored;
    } cases[] = {
        {"read-only", 0444, "Refused studio", false},
        {"readable by others", 0644, "Added studio", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), mode_t(c.mode)), 0);
        const QString before = LocalFile(folder);
        ModalBoxAnswers boxes;
        w->findChild<QAction*>("actionAdd_Station")->trigger();
        ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
        auto* name = w->addStation->findChild<QLineEdit*>("Name");
        name->clear();
        QTest::keyClicks(name, c.name);
        QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
        EXPECT_EQ(mode(), c.mode);
        if (c.stored) {
            EXPECT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
            EXPECT_TRUE(LocalFile(folder).contains(c.name));
            EXPECT_TRUE(boxes.told.isEmpty()) << boxes.told.join("\n").toStdString();
            continue;
        }
        ASSERT_TRUE(WaitFor([&] { return !boxes.told.isEmpty(); }));
        EXPECT_EQ(boxes.told, QStringList{"Phonebook: The phonebook " + file +
                                          " could not be written, so it keeps the stations it had.\n"
                                          "Permission denied: the file is read-only."});
        EXPECT_EQ(LocalFile(folder), before);
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(w->addStation->isVisible()) << "the station the user typed is lost";
        QTest::mouseClick(w->addStation->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    }
}

// A local phonebook that holds all the stations it can, and one web link to edit.
struct FullPhonebookEditor : EditorWindow {
    void SetUp() override {
        WindowTest::SetUp();
        QByteArray rows = "profile,Server,Protocol,Encoder,Locked,Secure Seed\r\n";
        for (int i = 0; i < PhoneBook::kMaxStations; ++i)
            rows += QByteArray("Station ") + QByteArray::number(i) + ",127.0.0.1:5042,rtp,G722,no,\r\n";
        folder = WriteLocalPhonebook(rows.constData());
        QFile links(folder + "URI.csv");
        ASSERT_TRUE(links.open(QIODevice::WriteOnly));
        links.write(
            "profile,Server,Protocol,Encoder,Locked,Secure Seed\r\n"
            "Linked studio,127.0.0.1:5006,rtp,G722,no,\r\n");
    }
};

// A station the full local phonebook cannot take, new from File, "Add Station...", or an edit
// whose station went away meanwhile (kept as a new local station): the "Phonebook" box says so,
// local.csv stays byte for byte, nothing else is chosen, and the editor stays open with what was
// typed.
TEST_F(FullPhonebookEditor, AStationAFullPhonebookCannotTakeIsToldAndKeptInTheEditor) {
    MainWindow* w = Make();
    choosestation* chooser = w->chooseStation;
    ASSERT_EQ(chooser->phonebooks[0]->count, PhoneBook::kMaxStations);
    ASSERT_EQ(chooser->phonebooks[1]->count, 1);
    const QString before = LocalFile(folder);
    const QByteArray chosen = chooser->currentProfile.name;
    ModalBoxAnswers boxes;
    QStringList& told = boxes.told;
    const struct {
        const char* what;
        std::function<void()> open;
        const char* typed;
    } cases[] = {
        {"a new station", [w] { w->findChild<QAction*>("actionAdd_Station")->trigger(); }, "Added studio"},
        {"an edit of a station that went away",
         [chooser] {
             chooser->EditPhonebookEntry(1, 0);
             chooser->RemovePhonebookEntry(1, 0);
         },
         " 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        c.open();
        ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
        auto* name = w->addStation->findChild<QLineEdit*>("Name");
        name->end(false);
        QTest::keyClicks(name, c.typed);
        const QString typed = name->text();
        QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return !told.isEmpty(); })) << "nothing was told";
        EXPECT_EQ(told,
                  QStringList{"Phonebook: The phonebook \"local\" holds the most stations it can (1000), "
                              "so the station was not added. Please remove stations from it first."});
        EXPECT_EQ(LocalFile(folder), before);
        EXPECT_EQ(chooser->phonebooks[0]->count, PhoneBook::kMaxStations);
        EXPECT_EQ(QByteArray(chooser->currentProfile.name), chosen) << "another station was chosen";
        // A queued request to hide the editor would be delivered here.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(w->addStation->isVisible()) << "the station the user typed is lost";
        EXPECT_EQ(name->text(), typed);
        QTest::mouseClick(w->addStation->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    }
}

// File, "Add Station..." opens the station editor; then the live screen plays a clip (the menus
// are greyed meanwhile, so the editor must have been opened before), and the editor's OK adds
// and chooses the station: the clip plays on to its end, Play lit and its counter running, and
// the device plays the whole clip once, never falling silent with Play lit.
TEST_F(EditorWindow, AClipPlaysOnWhenAStationIsAddedInAnEditorOpenedBefore) {
    PacedAlsaOptions o = OnAirDevice();
    o.levelDb = -120;
    PacedAlsa device(o);
    ASSERT_NO_FATAL_FAILURE(ClipToPlay("clip", 3));
    MainWindow* w = Make();
    LiveWindow* live = w->liveWindow;
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->form()->PlayFile->text(), "clip");
    QAction* add = w->findChild<QAction*>("actionAdd_Station");
    ASSERT_TRUE(add->isEnabled());
    add->trigger();
    ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
    const size_t before = readFile(device.playbackFile()).size() / 8;
    QTest::mouseClick(live->form()->PlayButton, Qt::LeftButton);
    ASSERT_TRUE(
        WaitFor([] { return ControlLiveLib->playing.load() && ControlLiveLib->playedSamples > 24000; }));
    EXPECT_FALSE(add->isEnabled()) << "the menus are greyed while a clip plays";

    QTest::keyClicks(w->addStation->findChild<QLineEdit*>("Name"), "Added studio");
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Added studio");
    EXPECT_TRUE(ControlLiveLib->playing.load());
    EXPECT_TRUE(live->form()->PlayButton->isChecked());
    const QString shown = live->form()->playcounter->text();
    EXPECT_TRUE(WaitFor([&] { return live->form()->playcounter->text() != shown; }, 5000))
        << "the counter stopped at " << shown.toStdString();
    // The clip ends by itself, and only then does Play go off.
    ASSERT_TRUE(
        WaitFor([&] { return !ControlLiveLib->playing.load() && !live->form()->PlayButton->isChecked(); }));
    const std::vector<uint8_t> raw = readFile(device.playbackFile());
    int64_t tone = 0;
    for (size_t i = before; i < raw.size() / 8; i++) {
        int32_t left;
        memcpy(&left, raw.data() + i * 8, 4);
        if (std::abs(left / 2147483648.0) > 0.005) tone++;
    }
    // Every frame of the 3 s clip once, but for the few samples of each wave near zero.
    EXPECT_NEAR(double(tone), 144000.0, 1440.0);
}

// With the menus open while the sound runs, Tools, "Select a station..." shows the chooser
// locked: New, Edit, Delete and Sort greyed and its list closed to clicks, so that a click on
// another station chooses nothing; File, "Add Station..." adds the station and chooses it.
void ExpectOnlyAddStationChooses(MainWindow* w) {
    choosestation* chooser = w->chooseStation;
    ASSERT_NE(chooser, nullptr);
    const QString chosen = QString::fromUtf8(chooser->currentProfile.name);
    w->findChild<QAction*>("actionSelect_a_station")->trigger();
    ASSERT_TRUE(WaitFor([chooser] { return chooser->isVisible(); }));
    for (const char* name : {"AddNew", "Edit", "Trashcan", "Sort", "StationList"})
        EXPECT_FALSE(chooser->findChild<QWidget*>(name)->isEnabled()) << name << " is open in the chooser";
    EXPECT_TRUE(chooser->findChild<QWidget*>("done")->isEnabled());
    auto* tree = chooser->findChild<QTreeWidget*>("StationList");
    QTreeWidgetItem* other = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && other == nullptr; ++i)
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
            if (tree->topLevelItem(i)->child(j)->text(0) == "Studio Hamburg") {
                other = tree->topLevelItem(i)->child(j);
                tree->expandItem(tree->topLevelItem(i));
                break;
            }
    ASSERT_NE(other, nullptr);
    const QRect place = tree->visualItemRect(other);
    ASSERT_FALSE(place.isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTest::qWait(100);
    EXPECT_EQ(QString::fromUtf8(chooser->currentProfile.name), chosen)
        << "a click in the locked chooser chose";
    QTest::mouseClick(chooser->findChild<QPushButton*>("done"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([chooser] { return !chooser->isVisible(); }));

    w->findChild<QAction*>("actionAdd_Station")->trigger();
    ASSERT_TRUE(WaitFor([w] { return w->addStation != nullptr && w->addStation->isVisible(); }));
    QTest::keyClicks(w->addStation->findChild<QLineEdit*>("Name"), "Added while recording");
    QTest::mouseClick(w->addStation->findChild<QPushButton*>("OK"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([w] { return !w->addStation->isVisible(); }));
    EXPECT_STREQ(chooser->currentProfile.name, "Added while recording");
}

// While the sound runs only some ways of choosing a station stay open, as the user guide says:
// the station line opens the chooser only while nothing runs; with only the microphone on a
// station link is taken; during a recording or a clip links are refused, and while a clip plays
// or the microphone is on the menus are greyed, so that during a recording with the microphone
// off only the menus' "Add Station..." still chooses.
TEST_F(EditorWindow, OnlySomeWaysOfChoosingAStationStayOpenWhileTheSoundRuns) {
    PacedAlsaOptions o = OnAirDevice();
    o.levelDb = -120;
    PacedAlsa device(o);
    ASSERT_NO_FATAL_FAILURE(ClipToPlay("ways", 30));
    MainWindow* w = Make();
    LiveWindow* live = w->liveWindow;
    ASSERT_NE(live, nullptr);
    Ui::LiveWindow* ui = live->form();
    QAction* add = w->findChild<QAction*>("actionAdd_Station");
    QAction* select = w->findChild<QAction*>("actionSelect_a_station");
    const struct {
        const char* what;
        QAbstractButton* button;
        bool linkTaken;
        bool menus;
    } cases[] = {
        {"the microphone alone", ui->MicButton, true, false},
        {"a clip", ui->PlayButton, false, false},
        {"a recording with the microphone off", ui->RecordButton, false, true},
    };
    int port = 5030;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(add->isEnabled() && select->isEnabled()) << "nothing runs yet";
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return c.button->isChecked() && ControlLiveLib->AudioIsOn.load(); }));
        EXPECT_EQ(add->isEnabled(), c.menus);
        EXPECT_EQ(select->isEnabled(), c.menus);
        QSignalSpy chooser(live, &LiveBase::ChooseStations);
        QTest::mouseClick(ui->Station, Qt::LeftButton);
        EXPECT_EQ(chooser.count(), 0) << "the station line opened the chooser while the sound runs";
        const QString name = QStringLiteral("Linked %1").arg(port);
        w->CheckCommandLine(
            {QByteArray("vesk-kordanel"),
             QStringLiteral("vesk://127.0.0.1:%1?Name=%2").arg(port++).arg(name).toLocal8Bit()});
        if (c.linkTaken) {
            EXPECT_TRUE(
                WaitFor([&] { return QString::fromUtf8(w->chooseStation->currentProfile.name) == name; }));
        } else {
            EXPECT_TRUE(WaitFor([w] {
                for (QMessageBox* box : w->findChildren<QMessageBox*>("notTakenBox"))
                    if (box->isVisible()) return true;
                return false;
            }));
            EXPECT_NE(QString::fromUtf8(w->chooseStation->currentProfile.name), name);
        }
        if (QApplication::activeModalWidget() != nullptr) QApplication::activeModalWidget()->close();
        for (QMessageBox* box : w->findChildren<QMessageBox*>()) box->close();
        if (c.menus) ExpectOnlyAddStationChooses(w);
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return !c.button->isChecked() && !ControlLiveLib->AudioIsOn.load(); }));
    }
}

TEST_F(EditorWindow, RefusedCodeFallsBackToTheFirstLocalStation) {
    MainWindow* w = Make();
    ASSERT_NE(w->chooseStation, nullptr);
    // The user cancels the code dialog as soon as it is up.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [w] {
        auto* dialog = w->chooseStation->findChild<stationpincode*>();
        if (dialog != nullptr && dialog->isVisible())
            QTest::mouseClick(dialog->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    });
    poll.start(20);
    EXPECT_FALSE(w->CheckStationPinCode("Locked studio", "s33d", QString()));
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Echo test");
    EXPECT_EQ(w->chooseStation->currentPhonebook, 0);

    // The daily code opens it.
    poll.stop();
    auto* dialog = w->chooseStation->findChild<stationpincode*>();
    ASSERT_NE(dialog, nullptr);
    dialog->generateCodes("s33d");
    const QString daily = dialog->dailyCode;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [dialog, daily] {
        if (!dialog->isVisible()) return;
        dialog->findChild<QLineEdit*>("pincode")->setText(daily);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Ok"), Qt::LeftButton);
    });
    answer.start(20);
    EXPECT_TRUE(w->CheckStationPinCode("Locked studio", "s33d", QString()));
}

}  // namespace
