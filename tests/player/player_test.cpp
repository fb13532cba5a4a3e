// The player window with the real engine owner: containers, listing and sorting, the folder
// watcher, pinning, play files announced back, the play modes, the counter and the commands.
#include <QAction>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUrl>

#include "PlayerTestSupport.h"

using namespace vesktest;

namespace {

class PlayerTest : public PlayerFixture {
protected:
    // Announces a file through the owner, as the live screen's play-name handling does.
    void announce(Player* p, const QString& path) {
        QSignalSpy shown(owner.get(), &CLiveLib::NewPlayFileEditor);
        ASSERT_EQ(owner->SetPlayFile(path), 0);
        ASSERT_EQ(shown.count(), 1);
        p->newfileselected(shown.at(0).at(0).toString(), shown.at(0).at(1).toInt());
    }
    // The player with its NewPlayFile wired straight to the owner, and the owner's announcements
    // back to the player, as the live screen and the main window wire them.
    Player* wiredPlayer() {
        Player* p = makePlayer();
        QObject::connect(p, &Player::NewPlayFile, owner.get(),
                         [this](const QString& path) { owner->SetPlayFile(path); });
        QObject::connect(owner.get(), &CLiveLib::NewPlayFileEditor, p, &Player::newfileselected);
        return p;
    }
    QString pinnedValue(const QString& path) {
        return inisettings->value(Player::pinnedSettingsKey(path)).toString();
    }
};

TEST_F(PlayerTest, FirstStartListsTheRecordingFolderAndReadsStoredContainersLater) {
    sox(QStringLiteral("b.wav"), 0.2);
    sox(QStringLiteral("A.WAV"), 0.2);
    sox(QStringLiteral("c.bwf"), 0.2);
    QFile(music + QStringLiteral("/d.lpl")).open(QIODevice::WriteOnly);
    QFile(music + QStringLiteral("/e.mp3")).open(QIODevice::WriteOnly);
    QFile(music + QStringLiteral("/.hidden.wav")).open(QIODevice::WriteOnly);
    QDir(music).mkdir(QStringLiteral("folder.wav"));
    Player* p = makePlayer();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Sound File Player"));
    ASSERT_EQ(p->form()->ContainerTable->rowCount(), 1);
    EXPECT_EQ(p->form()->ContainerTable->item(0, 0)->text(), QStringLiteral("clips"));
    EXPECT_EQ(rowNames(p->form()->PlayerTable),
              QStringList({QStringLiteral("A.WAV"), QStringLiteral("b.wav"), QStringLiteral("c.bwf"),
                           QStringLiteral("d.lpl")}));
    EXPECT_FALSE(p->removeContainerAction()->isEnabled());
    EXPECT_EQ(inisettings->value(Player::containerSettingsKey(music)).toString(), music);

    // Stored containers: a vanished folder is skipped; the last one is current but not listed.
    inisettings->setValue(Player::containerSettingsKey(QStringLiteral("/no/such/folder")),
                          QStringLiteral("/no/such/folder"));
    player.reset();
    p = makePlayer();
    EXPECT_EQ(p->form()->ContainerTable->rowCount(), 1);
    EXPECT_EQ(p->form()->PlayerTable->rowCount(), 0);
    p->on_ContainerTable_currentItemChanged();
    EXPECT_EQ(p->form()->PlayerTable->rowCount(), 4);
}

TEST_F(PlayerTest, ContainersAddSelectRemoveAndSkipGreetings) {
    Player* p = makePlayer();
    const QString other = root + QStringLiteral("/other #1?");
    QDir().mkpath(other);
    sox(QStringLiteral("o.wav"), 0.2, 44100, 2, other);
    QTableWidget* containers = p->form()->ContainerTable;
    p->on_ContainerTable_currentItemChanged();
    EXPECT_EQ(containers->rowCount(), 1);
    p->newfileselected(other + QStringLiteral("/o.wav"), 0);
    EXPECT_EQ(containers->rowCount(), 2);
    EXPECT_TRUE(p->removeContainerAction()->isEnabled());
    EXPECT_EQ(rowNames(p->form()->PlayerTable), QStringList(QStringLiteral("o.wav")));
    // The file manager gets a proper file URL, also for "#" and "?" in the name.
    const QUrl url = Player::containerUrl(other);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), other);
    // A folder inside the data folder's greetings is never a container.
    const QString greetings = inipath + QStringLiteral("Greetings/sub");
    QDir().mkpath(greetings);
    sox(QStringLiteral("g.wav"), 0.2, 44100, 2, greetings);
    p->newfileselected(greetings + QStringLiteral("/g.wav"), 0);
    EXPECT_EQ(containers->rowCount(), 2);
    // Removing: the key goes with the row; the last one cannot be removed by the button.
    containers->setCurrentCell(1, 0);
    p->removeContainerAction()->trigger();
    EXPECT_EQ(containers->rowCount(), 1);
    EXPECT_FALSE(inisettings->contains(Player::containerSettingsKey(other)));
    EXPECT_FALSE(p->removeContainerAction()->isEnabled());
}

TEST_F(PlayerTest, SortEntriesOrderTheListing) {
    const QString big = sox(QStringLiteral("a-big.wav"), 2.0);
    sox(QStringLiteral("c-small.wav"), 0.1);
    sox(QStringLiteral("b-mid.wav"), 1.0);
    Player* p = makePlayer();
    QTableWidget* files = p->form()->PlayerTable;
    EXPECT_EQ(rowNames(files), QStringList({QStringLiteral("a-big.wav"), QStringLiteral("b-mid.wav"),
                                            QStringLiteral("c-small.wav")}));
    p->sortAction(QDir::Reversed)->trigger();
    EXPECT_EQ(rowNames(files).first(), QStringLiteral("c-small.wav"));
    p->sortAction(QDir::Reversed)->trigger();
    p->sortAction(QDir::Size)->trigger();
    EXPECT_EQ(rowNames(files), QStringList({QStringLiteral("a-big.wav"), QStringLiteral("b-mid.wav"),
                                            QStringLiteral("c-small.wav")}));
    p->sortAction(QDir::Reversed)->trigger();
    EXPECT_EQ(rowNames(files).first(), QStringLiteral("c-small.wav"));
    // A renamed row re-sorts a name-sorted table.
    p->sortAction(QDir::Reversed)->trigger();
    p->sortAction(QDir::Size)->trigger();
    rowWidget(files, big)->setName(QStringLiteral("zz last"));
    EXPECT_EQ(rowNames(files).last(), QStringLiteral("zz last"));
    player.reset();
    EXPECT_EQ(inisettings->value(QStringLiteral("Player/SortFiles")).toInt(), 0);
}

TEST_F(PlayerTest, WatcherFollowsFilesThatSoxMvAndRmAddAndRemove) {
    const QString first = sox(QStringLiteral("first.wav"), 0.2);
    Player* p = makePlayer();
    QTableWidget* files = p->form()->PlayerTable;
    ASSERT_EQ(files->rowCount(), 1);
    const QString added = sox(QStringLiteral("added.wav"), 0.2);
    ASSERT_TRUE(waitFor([&] { return files->rowCount() == 2; }));
    QProcess mv;
    mv.start(QStringLiteral("mv"), {added, music + QStringLiteral("/moved.wav")});
    ASSERT_TRUE(mv.waitForFinished(kWaitMs));
    EXPECT_TRUE(waitFor([&] {
        return rowPaths(files).contains(music + QStringLiteral("/moved.wav")) &&
               !rowPaths(files).contains(added);
    }));
    QProcess rm;
    rm.start(QStringLiteral("rm"), {first});
    ASSERT_TRUE(rm.waitForFinished(kWaitMs));
    EXPECT_TRUE(waitFor([&] { return rowPaths(files) == QStringList(music + QStringLiteral("/moved.wav")); }))
        << rowPaths(files).join(QLatin1Char(' ')).toStdString();
}

// The play file removed from its folder (rm, another program) loses its row, in the file table
// and in the pinned table alike, and nothing else: no neighbour becomes the play file or the
// current row, and the owner keeps the file the user chose, so that Play can say it is gone.
// A row the user then chooses is taken as ever.
TEST_F(PlayerTest, AVanishedPlayFileStaysThePlayFileAndNoNeighbourTakesItsPlace) {
    for (const bool pinned : {false, true}) {
        SCOPED_TRACE(pinned ? "pinned rows" : "file rows");
        const QString before = sox(QStringLiteral("a before.wav"), 0.3);
        const QString chosen = sox(QStringLiteral("t6.wav"), 0.3);
        const QString after = sox(QStringLiteral("tone.wav"), 0.3);
        Player* p = wiredPlayer();
        p->on_ContainerTable_currentItemChanged();
        QTableWidget* table = pinned ? p->form()->PinnedTable : p->form()->PlayerTable;
        if (pinned) {
            for (const QString& path : {before, chosen, after}) {
                p->form()->PlayerTable->setCurrentItem(Player::rowOf(p->form()->PlayerTable, path));
                p->on_AddPinned();
            }
            ASSERT_EQ(table->rowCount(), 3);
        }
        table->setCurrentItem(Player::rowOf(table, chosen));
        ASSERT_EQ(owner->playFile, chosen);
        ASSERT_EQ(p->currentFile(), chosen);
        QSignalSpy asked(p, &Player::NewPlayFile);
        ASSERT_TRUE(QFile::remove(chosen));
        ASSERT_TRUE(waitFor([&] { return Player::rowOf(table, chosen) == nullptr; }));
        // Late notices of the watcher change nothing either.
        QTest::qWait(300);
        EXPECT_EQ(asked.count(), 0) << (asked.isEmpty() ? "" : asked.at(0).at(0).toString().toStdString());
        EXPECT_EQ(owner->playFile, chosen);
        EXPECT_EQ(p->currentFile(), chosen);
        EXPECT_EQ(table->currentItem(), nullptr) << "a neighbour shows as the play file";
        EXPECT_EQ(rowPaths(table), QStringList({before, after}));
        table->setCurrentItem(Player::rowOf(table, after));
        ASSERT_EQ(asked.count(), 1);
        EXPECT_EQ(asked.at(0).at(0).toString(), after);
        EXPECT_EQ(owner->playFile, after);
        player.reset();
        for (const QString& path : {before, after}) {
            QFile::remove(path);
            inisettings->remove(Player::pinnedSettingsKey(path));
        }
    }
}

TEST_F(PlayerTest, RefreshKeepsPinsOfOtherFoldersAndDropsPinsOfVanishedFiles) {
    const QString elsewhere = root + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    const QString far = sox(QStringLiteral("far.wav"), 0.2, 44100, 2, elsewhere);
    const QString near = sox(QStringLiteral("near.wav"), 0.2);
    inisettings->setValue(Player::pinnedSettingsKey(far), far);
    inisettings->setValue(Player::pinnedSettingsKey(QStringLiteral("/gone/x.wav")),
                          QStringLiteral("/gone/x.wav"));
    Player* p = makePlayer();
    QTableWidget* pinned = p->form()->PinnedTable;
    EXPECT_EQ(rowPaths(pinned), QStringList(far));
    EXPECT_FALSE(pinned->isHidden());
    // Pin a file of the current folder, then a new recording arrives there.
    p->form()->PlayerTable->setCurrentItem(Player::rowOf(p->form()->PlayerTable, near));
    p->on_AddPinned();
    EXPECT_EQ(pinnedValue(near), near);
    EXPECT_EQ(p->form()->PlayerTable->rowCount(), 0);
    sox(QStringLiteral("new recording.wav"), 0.2);
    ASSERT_TRUE(waitFor([&] { return p->form()->PlayerTable->rowCount() == 1; }));
    EXPECT_EQ(pinned->rowCount(), 2);
    EXPECT_EQ(pinnedValue(far), far);
    // A pinned file that is removed loses its pin.
    QFile::remove(near);
    EXPECT_TRUE(waitFor([&] { return rowPaths(pinned) == QStringList(far); }))
        << rowPaths(pinned).join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(inisettings->contains(Player::pinnedSettingsKey(near)));
    // Unpinning puts the file into the file table whatever its folder.
    pinned->setCurrentCell(0, 0);
    p->on_RemovePinned();
    EXPECT_TRUE(rowPaths(p->form()->PlayerTable).contains(far));
    EXPECT_TRUE(pinned->isHidden());
    EXPECT_FALSE(inisettings->contains(Player::pinnedSettingsKey(far)));
}

// Rows show their files' lengths by the header before they are played (the size taken as 16-bit
// stereo at 44.1 kHz would say 0:32 for the mono file, 0:19 for the 24-bit one, 0:17 for the
// float one); the play file's exact length agrees and is kept over a restart.
TEST_F(PlayerTest, AnnouncedPlayFileBecomesCurrentWithItsExactLength) {
    const QString mono = sox(QStringLiteral("mono48.wav"), 60.0, 48000, 1);
    const QString deep = music + QStringLiteral("/deep24.wav");
    const QString real = music + QStringLiteral("/float32.wav");
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 24 '" + deep.toStdString() + "' synth 12 sine 440"), 0);
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -e floating-point -b 32 '" + real.toStdString() +
                         "' synth 8 sine 440"),
              0);
    Player* p = wiredPlayer();
    QTableWidget* files = p->form()->PlayerTable;
    EXPECT_EQ(rowWidget(files, mono)->lengthText(), QStringLiteral("1:00"));
    EXPECT_EQ(rowWidget(files, deep)->lengthText(), QStringLiteral("0:12"));
    EXPECT_EQ(rowWidget(files, real)->lengthText(), QStringLiteral("0:08"));
    announce(p, deep);
    EXPECT_EQ(p->currentLength(), 12000);
    EXPECT_EQ(rowWidget(files, deep)->lengthText(), QStringLiteral("0:12"));
    announce(p, mono);
    EXPECT_EQ(p->currentFile(), mono);
    EXPECT_EQ(p->currentLength(), 60000);
    EXPECT_EQ(files->currentItem(), Player::rowOf(files, mono));
    EXPECT_EQ(rowWidget(files, mono)->lengthText(), QStringLiteral("1:00"));
    // After a restart the stored exact length is shown at once.
    player.reset();
    p = makePlayer();
    p->on_ContainerTable_currentItemChanged();
    EXPECT_EQ(rowWidget(p->form()->PlayerTable, mono)->lengthText(), QStringLiteral("1:00"));
    // Placeholder and missing names clear the current file and select nothing.
    p->newfileselected(mono, 0);
    p->newfileselected(QStringLiteral("nonexistentfile.wav"), 0);
    EXPECT_TRUE(p->currentFile().isEmpty());
    EXPECT_EQ(p->form()->PlayerTable->currentItem(), nullptr);
}

TEST_F(PlayerTest, SelectingARowAsksForItAsPlayFileAndStopsPlayback) {
    const QString a = sox(QStringLiteral("a.wav"), 0.5);
    const QString b = sox(QStringLiteral("b.wav"), 0.5);
    Player* p = wiredPlayer();
    QSignalSpy asked(p, &Player::NewPlayFile);
    QSignalSpy stops(p, &Player::PlayerStop);
    QTableWidget* files = p->form()->PlayerTable;
    files->setCurrentItem(Player::rowOf(files, a));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(p->currentFile(), a);
    p->PlayerStarted();
    files->setCurrentItem(Player::rowOf(files, b));
    EXPECT_EQ(stops.count(), 1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->currentFile(), b);
    // Pinning clears the current file: the moved row announces its file again.
    p->on_AddPinned();
    EXPECT_EQ(asked.count(), 3);
    EXPECT_EQ(p->currentFile(), b);
    EXPECT_EQ(p->form()->PinnedTable->currentItem(), Player::rowOf(p->form()->PinnedTable, b));
}

// The requests each path sends in each mode: 'P' a start from the beginning, 'S' a stop.
TEST_F(PlayerTest, PressAndDoubleClickInEveryMode) {
    sox(QStringLiteral("clip.wav"), 0.5);
    Player* p = wiredPlayer();
    QTableWidget* files = p->form()->PlayerTable;
    files->setCurrentCell(0, 0);
    QString log;
    QObject::connect(p, &Player::PlayerPlay, p, [&log](long long ms) { log += ms == -1 ? 'P' : 'R'; });
    QObject::connect(p, &Player::PlayerStop, p, [&log] { log += 'S'; });
    const struct {
        Player::e_playmode mode;
        const char* press;
        const char* twoPresses;
        const char* doubleClick;
    } cases[] = {
        {Player::DoubleClick, "", "", "P"},
        {Player::PlayStop, "P", "PS", "PS"},
        {Player::PlayOnHit, "P", "PP", "PP"},
        {Player::LoopStop, "P", "PS", "PS"},
    };
    for (const auto& c : cases) {
        p->playModeAction(c.mode)->trigger();
        ASSERT_EQ(p->playMode(), c.mode);
        auto settle = [&] {
            if (p->isPlaying()) p->form()->StopButton->pressed();
            log.clear();
        };
        settle();
        emit files->itemPressed(files->currentItem());
        EXPECT_EQ(log, QLatin1String(c.press)) << c.mode;
        settle();
        emit files->itemPressed(files->currentItem());
        emit files->itemPressed(files->currentItem());
        EXPECT_EQ(log, QLatin1String(c.twoPresses)) << c.mode;
        settle();
        // A double click arrives after the press of its first click.
        emit files->itemPressed(files->currentItem());
        emit files->itemDoubleClicked(files->currentItem());
        EXPECT_EQ(log, QLatin1String(c.doubleClick)) << c.mode;
        settle();
    }
    player.reset();
    EXPECT_EQ(inisettings->value(QStringLiteral("Player/Playmode")).toInt(), int(Player::LoopStop));
}

TEST_F(PlayerTest, PlayButtonPausesAndResumesAtTheLastReportedPosition) {
    sox(QStringLiteral("clip.wav"), 0.5);
    Player* p = wiredPlayer();
    p->form()->PlayerTable->setCurrentCell(0, 0);
    QSignalSpy plays(p, &Player::PlayerPlay);
    QSignalSpy stops(p, &Player::PlayerStop);
    QPushButton* play = p->form()->PlayButton;
    QTest::mouseClick(play, Qt::LeftButton);
    ASSERT_EQ(plays.count(), 1);
    EXPECT_EQ(plays.at(0).at(0).toLongLong(), -1);
    EXPECT_TRUE(play->isChecked());
    EXPECT_EQ(play->styleSheet(), QStringLiteral("image: url(:/EditPause);"));
    p->newPlayingSample(61005);
    EXPECT_EQ(p->form()->playcounter->text(), QStringLiteral("1:01.005"));
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(stops.count(), 1);
    EXPECT_FALSE(play->isChecked());
    // A position that arrives after the pause still counts.
    p->newPlayingSample(61025);
    QTest::mouseClick(play, Qt::LeftButton);
    ASSERT_EQ(plays.count(), 2);
    EXPECT_EQ(plays.at(1).at(0).toLongLong(), 61025);
    // The stop button forgets the position; later reports are ignored.
    QTest::mouseClick(p->form()->StopButton, Qt::LeftButton);
    EXPECT_EQ(stops.count(), 2);
    EXPECT_EQ(p->playPosition(), -1);
    p->newPlayingSample(5000);
    EXPECT_EQ(p->playPosition(), -1);
    EXPECT_EQ(p->form()->playcounter->text(), QStringLiteral("0:00.000"));
}

TEST_F(PlayerTest, LoopStopRestartsOnlyWhileShown) {
    sox(QStringLiteral("clip.wav"), 0.5);
    Player* p = wiredPlayer();
    p->form()->PlayerTable->setCurrentCell(0, 0);
    p->playModeAction(Player::LoopStop)->trigger();
    QSignalSpy plays(p, &Player::PlayerPlay);
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    p->PlayCurrent(Player::LoopStop);
    p->PlayerStopped();  // the clip ended
    EXPECT_EQ(plays.count(), 2);
    EXPECT_TRUE(p->isPlaying());
    p->hide();
    p->PlayerStopped();
    EXPECT_EQ(plays.count(), 2);
    EXPECT_FALSE(p->isPlaying());
    // Started by the live screen: the player follows.
    p->PlayerStarted();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(p->form()->PlayButton->isChecked());
}

// The live screen refuses a start (no sound device) by reporting a stop while it answers the
// request: the player is stopped again, its button up, and "Loop - Stop" does not start over.
TEST_F(PlayerTest, AStartRefusedWhileAskingStopsWithoutLooping) {
    sox(QStringLiteral("clip.wav"), 0.5);
    Player* p = wiredPlayer();
    p->form()->PlayerTable->setCurrentCell(0, 0);
    int asked = 0;
    QObject::connect(p, &Player::PlayerPlay, p, [&asked, p](long long) {
        ++asked;
        if (asked < 100) p->PlayerStopped();
    });
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    QPushButton* play = p->form()->PlayButton;
    for (int mode : {Player::PlayStop, Player::PlayOnHit, Player::LoopStop}) {
        SCOPED_TRACE(mode);
        p->playModeAction(mode)->trigger();
        asked = 0;
        QTest::mouseClick(play, Qt::LeftButton);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(p->isPlaying());
        EXPECT_FALSE(play->isChecked());
        EXPECT_EQ(play->styleSheet(), QStringLiteral("image: url(:/EditPlay);"));
        asked = 0;
        p->PlayCurrent(static_cast<Player::e_playmode>(mode));
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(p->isPlaying());
        EXPECT_FALSE(play->isChecked());
    }
    // A stop that comes later, the clip's end, still starts "Loop - Stop" over.
    QObject::disconnect(p, &Player::PlayerPlay, p, nullptr);
    QSignalSpy plays(p, &Player::PlayerPlay);
    p->PlayCurrent(Player::LoopStop);
    p->PlayerStopped();
    EXPECT_EQ(plays.count(), 2);
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(PlayerTest, LevelAndSoloReachTheOwnerAndTheSettings) {
    owner->playLevelDb = 35.7;  // out of range: clamped and written back
    owner->playFlag = false;
    Player* p = makePlayer();
    EXPECT_EQ(p->form()->PlayLevel->value(), 20);
    EXPECT_EQ(owner->playLevelDb, 20.0);
    EXPECT_FALSE(p->form()->SoloButton->isChecked());
    const struct {
        KeyCmd command;
        int start;
        int level;
    } cases[] = {{KeyCmds::PlayVolumeUp, 20, 20},
                 {KeyCmds::PlayVolumeDown, -20, -20},
                 {KeyCmds::PlayVolumeDown, 3, 2},
                 {KeyCmds::PlayVolumeUp, -6, -5}};
    for (const auto& c : cases) {
        p->form()->PlayLevel->setValue(c.start);
        EXPECT_EQ(p->KeyCmdEvent(c.command, nullptr), 1);
        EXPECT_EQ(owner->playLevelDb, double(c.level)) << c.start;
        EXPECT_EQ(p->form()->PlayLevel->toolTip(), QStringLiteral("Play level\n%1 dB").arg(c.level, 3));
    }
    p->form()->SoloButton->setChecked(true);
    EXPECT_TRUE(owner->playFlag);
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    p->form()->PlayLevel->setValue(-6);
    EXPECT_EQ(p->valueLabel()->text(), QStringLiteral("-6 dB"));
    EXPECT_TRUE(p->valueLabel()->isVisible());
    EXPECT_TRUE(waitFor([&] { return !p->valueLabel()->isVisible(); }));
    player.reset();
    EXPECT_EQ(inisettings->value(QStringLiteral("Buttons/PlayLevel")).toDouble(), -6.0);
    EXPECT_TRUE(inisettings->value(QStringLiteral("Buttons/Solo")).toBool());
}

TEST_F(PlayerTest, CommandsAndRowShortcuts) {
    const QString a = sox(QStringLiteral("a.wav"), 0.3);
    const QString b = sox(QStringLiteral("b.wav"), 0.3);
    const QString c = sox(QStringLiteral("c.wav"), 0.3);
    Player* p = wiredPlayer();
    QTableWidget* files = p->form()->PlayerTable;
    QSignalSpy plays(p, &Player::PlayerPlay);
    QSignalSpy stops(p, &Player::PlayerStop);
    // Previous and Next with no selection: nothing, still handled.
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Next, nullptr), 1);
    EXPECT_TRUE(p->currentFile().isEmpty());
    files->setCurrentItem(Player::rowOf(files, a));
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Next, nullptr), 1);
    EXPECT_EQ(p->currentFile(), b);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Next, nullptr), 1);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Next, nullptr), 1);
    EXPECT_EQ(p->currentFile(), c);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Previous, nullptr), 1);
    EXPECT_EQ(p->currentFile(), b);
    // Play/Pause, Play/Stop and Stop act as the buttons.
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::PlayPause, nullptr), 1);
    EXPECT_EQ(plays.count(), 1);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::PlayStop, nullptr), 1);
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::PlayStop, nullptr), 1);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Stop, nullptr), 1);
    EXPECT_EQ(stops.count(), 2);
    // A row shortcut plays its row as a double click; a key no row carries is passed on.
    rowWidget(files, c)->setKey(QStringLiteral("F7"));
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::None, &f7), 1);
    EXPECT_EQ(p->currentFile(), c);
    EXPECT_EQ(plays.count(), 3);
    EXPECT_EQ(plays.last().at(0).toLongLong(), -1);
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::Mic, &f6), 0);
    // A shortcut with a modifier never matches the bare key code.
    rowWidget(files, a)->setKey(QStringLiteral("Ctrl+F6"));
    QKeyEvent ctrlF6(QEvent::KeyPress, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(p->KeyCmdEvent(KeyCmds::None, &ctrlF6), 0);
}

}  // namespace

namespace {

// Not a pass/fail check: listing a container of 2,000 sound files with stored per-file
// settings, and refreshing it after one file is added, for the test report.
TEST_F(PlayerTest, ListingTwoThousandFilesWithStoredSettings)
{
    const QString one = sox(QStringLiteral("seed.wav"), 0.05);
    QFile seed(one);
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    const QByteArray bytes = seed.readAll();
    seed.close();
    QFile::remove(one);
    for (int i = 0; i < 2000; ++i) {
        const QString path = music + QStringLiteral("/clip %1.wav").arg(i, 4, 10, QLatin1Char('0'));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        const QString group = QStringLiteral("Player/Files/") + playerWidget::settingsName(path);
        inisettings->setValue(group + QStringLiteral("/name"), QStringLiteral("Clip %1").arg(i));
        inisettings->setValue(group + QStringLiteral("/tag"), QStringLiteral("Teal"));
        inisettings->setValue(group + QStringLiteral("/key"), QString());
        inisettings->setValue(group + QStringLiteral("/size"), QStringLiteral("0:00"));
    }
    inisettings->sync();
    QElapsedTimer clock;
    clock.start();
    Player* p = makePlayer();
    const qint64 listMs = clock.elapsed();
    ASSERT_EQ(p->form()->PlayerTable->rowCount(), 2000);
    clock.restart();
    sox(QStringLiteral("zz new.wav"), 0.05);
    EXPECT_TRUE(waitFor([&] { return p->form()->PlayerTable->rowCount() == 2001; }, 60000));
    const qint64 refreshMs = clock.elapsed();
    RecordProperty("list_2000_ms", std::to_string(listMs));
    RecordProperty("refresh_after_one_ms", std::to_string(refreshMs));
    std::printf("listing 2000 files: %lld ms; refresh after one added (sox included): %lld ms\n",
                static_cast<long long>(listMs), static_cast<long long>(refreshMs));
}

}  // namespace
