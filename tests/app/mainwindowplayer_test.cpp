// The main window's side of the sound-file player: made on first use from the menu, shown with
// the engine owner's play file, wired to the live screen, moved along and hidden on request.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMoveEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "../control/OnAirSupport.h"
#include "AppTestSupport.h"
#include "WavFiles.h"
#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "player.h"
#include "playeritem.h"
#include "programwide.h"
#include "readwavefile.h"
#include "ui_livewindow.h"
#include "ui_mainwindow.h"
#include "ui_player.h"

using namespace vesktest;

namespace {

QString SoxClip(const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name;
    const std::string cmd = "sox -n -r 48000 -c 2 -b 16 '" + path.toStdString() + "' synth 0.3 sine 500";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return path;
}

// A WAV file of `frames` silent frames; a ".bwf" one carries a "bext" chunk before its audio.
// Both get their level chunk behind the audio from the engine's reader, as a played file does.
void WriteClip(const QString& path, int rate, int channels, int64_t frames) {
    RiffBuilder riff;
    if (path.endsWith(QLatin1String(".bwf"))) riff.chunk("bext", std::vector<uint8_t>(602, 0));
    riff.fmt(1, channels, rate, 16).data16(std::vector<int16_t>(size_t(frames * channels), 0));
    ASSERT_TRUE(riff.write(path.toStdString()));
    readwavefile levels(QFile::encodeName(path).constData());
    ASSERT_EQ(levels.errorCode(), 0);
    const std::vector<uint8_t> bytes = readFile(path.toStdString());
    const char levl[] = "levl";
    ASSERT_NE(std::search(bytes.begin(), bytes.end(), levl, levl + 4), bytes.end()) << path.toStdString();
}

// A clip whose right channel (or `channel`) is never silent, so that what the device plays of it
// can be counted, apart from a clip marked on the other channel.
void WriteSteadyClip(const QString& path, int64_t frames, int channel = 1) {
    std::vector<int16_t> pcm(size_t(frames * 2), 0);
    for (int64_t f = 0; f < frames; f++) pcm[size_t(f * 2 + channel)] = 8000;
    ASSERT_TRUE(RiffBuilder().fmt(1, 2, 48000, 16).data16(pcm).write(path.toStdString()));
}

// What a window test that plays clips needs beside the main window: the paced device, silent on
// capture, so that what it plays is the clip, and a record of the live screen's message boxes.
struct PlayingDevice {
    PacedAlsa dev{SilentCapture()};
    std::vector<QString> boxes;
    PlayingDevice() {
        LiveBase::messageBoxHook = [this](QMessageBox* b) {
            boxes.push_back(b->windowTitle() + ": " + b->text());
        };
    }
    ~PlayingDevice() { LiveBase::messageBoxHook = nullptr; }
    PlayingDevice(const PlayingDevice&) = delete;
    PlayingDevice& operator=(const PlayingDevice&) = delete;

    static PacedAlsaOptions SilentCapture() {
        PacedAlsaOptions quiet;
        quiet.defaultPcm = "paced";
        quiet.levelDb = -120;
        return quiet;
    }
};

// The engine owner on the paced device and the live screen on a stereo L16 station at 48 kHz.
void ChooseAStereoStation(LiveWindow* live) {
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    ControlLiveLib->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ControlLiveLib->NewProfile(&s);
    live->NewProfile(&s, 0);
}

// m:ss of a length rounded up to whole seconds.
QString Shown(int64_t frames, int rate) {
    const int64_t seconds = (frames + rate - 1) / rate;
    return QString::asprintf("%lld:%02lld", (long long)(seconds / 60), (long long)(seconds % 60));
}

}  // namespace

// What the live screen's count-down starts at and what the player lists for a clip is its audio's
// length, from the frames of its data chunk (the level chunk after them is no audio), rounded up
// to whole seconds as a count-down shows it: a clip of exactly 90 s shows 1:30 in both places,
// one frame more 1:31. An MP2 file imported for playing shows the length of its frames.
TEST_F(WindowTest, TheLengthShownIsTheAudiosLength) {
    TempDir clips;
    const QString folder = QString::fromStdString(clips.path());
    const struct {
        const char* name;
        int rate;
        int channels;
        int64_t frames;
    } cases[] = {
        {"ninety.bwf", 44100, 2, 90 * 44100},
        {"ninety.wav", 48000, 1, 90 * 48000},
        {"fiftythree.bwf", 48000, 2, 53 * 48000},
        {"fiftythree.wav", 44100, 1, 53 * 44100},
        {"three.wav", 44100, 2, 3 * 44100},
        {"three.bwf", 48000, 1, 3 * 48000},
        {"threeandaframe.wav", 48000, 2, 3 * 48000 + 1},
    };
    for (const auto& c : cases) WriteClip(folder + '/' + c.name, c.rate, c.channels, c.frames);
    MainWindow* w = Make();
    // An MP2 file is imported into the recording folder as a WAV file of its decoded frames.
    const std::string mp2 = clips.file("import.mp2");
    ASSERT_EQ(
        runCommand("ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:sample_rate=48000:duration=3 "
                   "-ac 2 -c:a mp2 -b:a 192k '" +
                   mp2 + "'"),
        0);
    std::string packets;
    ASSERT_EQ(
        runCommand(
            "ffprobe -v error -count_packets -show_entries stream=nb_read_packets -of csv=p=0 '" + mp2 + "'",
            &packets),
        0);
    const int64_t mp2Frames = std::stoll(packets) * 1152;
    ASSERT_EQ(ControlLiveLib->SetRecordFile(folder, "x", -1, "%b_%n"), 0);
    const QString imported = ControlLiveLib->ConvertFile(QString::fromStdString(mp2));
    ASSERT_EQ(imported, folder + "/import.wav");

    ASSERT_EQ(ControlLiveLib->SetPlayFile(folder + "/three.wav"), 0);
    w->ui->actionSound_file_Player->trigger();
    Player* p = w->player;
    ASSERT_NE(p, nullptr);
    QTableWidget* files = p->form()->PlayerTable;
    ASSERT_TRUE(WaitFor([files] { return files->rowCount() == 8; }));
    std::vector<std::pair<QString, QString>> expected;
    for (const auto& c : cases) expected.push_back({folder + '/' + c.name, Shown(c.frames, c.rate)});
    expected.push_back({imported, Shown(mp2Frames, 48000)});
    for (const auto& e : expected) {
        SCOPED_TRACE(e.first.toStdString());
        playerWidgetItem* row = Player::rowOf(files, e.first);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->widget()->lengthText(), e.second) << "listed";
        files->setCurrentItem(row);
        ASSERT_TRUE(WaitFor([p, &e] { return p->currentFile() == e.first; }));
        EXPECT_EQ(w->liveWindow->form()->playcounter->text(), e.second) << "counted down from";
        EXPECT_EQ(row->widget()->lengthText(), e.second) << "listed once chosen";
    }
}

TEST_F(WindowTest, PlayerMadeOnFirstUseFollowsTheLiveScreenAndTheWindow) {
    TempDir clips;
    const QString folder = QString::fromStdString(clips.path());
    const QString a = SoxClip(folder, QStringLiteral("a.wav"));
    const QString b = SoxClip(folder, QStringLiteral("b.wav"));
    MainWindow* w = Make();
    ASSERT_EQ(ControlLiveLib->SetPlayFile(a), 0);
    ASSERT_EQ(w->player, nullptr);
    w->ui->actionSound_file_Player->trigger();
    Player* p = w->player;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), w);
    EXPECT_TRUE(WaitFor([p] { return p->isVisible(); }));
    // Shown with the owner's play file, whose folder became a container.
    EXPECT_EQ(p->currentFile(), a);
    QTableWidget* files = p->form()->PlayerTable;
    ASSERT_EQ(files->rowCount(), 2);
    // A chosen row becomes the play file through the live screen, and is announced back.
    files->setCurrentItem(Player::rowOf(files, b));
    EXPECT_TRUE(WaitFor([] {
        return ControlLiveLib->playFile == QFileInfo(ControlLiveLib->playFile).absoluteFilePath() &&
               ControlLiveLib->playFile.endsWith(QLatin1String("/b.wav"));
    }));
    EXPECT_TRUE(WaitFor([p, b] { return p->currentFile() == b; }));
    // The live screen's own start and stop reach the player.
    emit w->liveWindow->DisableEditWindow();
    EXPECT_TRUE(p->isPlaying());
    emit w->liveWindow->StopEditPlay();
    EXPECT_FALSE(p->isPlaying());
    // Key commands: the player is offered its command first while shown; a key the table does not
    // bind for it looks for a row shortcut, also while the main window is the active one.
    if (w->keyCommands != nullptr) {
        QSignalSpy plays(p, &Player::PlayerPlay);
        QApplication::setActiveWindow(p);
        EXPECT_TRUE(WaitFor([p] { return QApplication::activeWindow() == p; }));
        const int level = p->form()->PlayLevel->value();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : p, Qt::Key_Down);
        EXPECT_EQ(p->form()->PlayLevel->value(), level - 1);
        Player::rowOf(files, a)->widget()->setKey(QStringLiteral("F9"));
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(WaitFor([w] { return QApplication::activeWindow() == w; }));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F9);
        EXPECT_TRUE(WaitFor([p, a] { return p->currentFile() == a; }));
        EXPECT_GE(plays.count(), 1);
        emit w->liveWindow->StopEditPlay();
    }
    // The player moves with the main window.
    const QPoint before = p->pos();
    QMoveEvent move(w->pos() + QPoint(30, 12), w->pos());
    QCoreApplication::sendEvent(w, &move);
    EXPECT_EQ(p->pos(), before + QPoint(30, 12));
    // Closing asks the main window to hide it; the next use shows the same window again.
    p->close();
    EXPECT_TRUE(WaitFor([p] { return !p->isVisible(); }));
    w->ui->actionSound_file_Player->trigger();
    EXPECT_EQ(w->player, p);
    EXPECT_TRUE(WaitFor([p] { return p->isVisible(); }));
    // A rebuilt live screen is wired to the player again.
    w->createLiveWindow(true);
    emit w->liveWindow->DisableEditWindow();
    EXPECT_TRUE(p->isPlaying());
    // Its settings are stored before the store goes.
    window.reset();
    QSettings s;
    EXPECT_TRUE(s.contains(QStringLiteral("Geometry/Player")));
    EXPECT_EQ(s.value(Player::containerSettingsKey(folder)).toString(), folder);
}

// The play file is the one the user chose, as it is now, with the player open. A play file
// deleted from its folder stays the play file (no neighbour takes its place) and Play says it is
// not found. A clip played and then written over by a longer one plays whole at its new length:
// the count-down starts there, the player's row shows it, and the device gets all of it. The two
// clips sound on different channels, and the new one is played once the first one's tail has
// been played out (the devices close then), so that neither is counted as the other.
TEST_F(WindowTest, ThePlayFileIsTheOneChosenAsItIsNow) {
    PlayingDevice playing;
    const PacedAlsa& dev = playing.dev;
    std::vector<QString>& boxes = playing.boxes;
    TempDir clips;
    const QString folder = QString::fromStdString(clips.path());
    const QString a = SoxClip(folder, QStringLiteral("a.wav"));
    const QString t6 = SoxClip(folder, QStringLiteral("t6.wav"));
    const QString tone = folder + QStringLiteral("/tone.wav");
    WriteSteadyClip(tone, 48000, 0);
    MainWindow* w = Make();
    LiveWindow* live = w->liveWindow;
    ChooseAStereoStation(live);
    ASSERT_EQ(ControlLiveLib->SetPlayFile(a), 0);
    w->ui->actionSound_file_Player->trigger();
    Player* p = w->player;
    ASSERT_NE(p, nullptr);
    QTableWidget* files = p->form()->PlayerTable;
    ASSERT_TRUE(WaitFor([files] { return files->rowCount() == 3; }));

    files->setCurrentItem(Player::rowOf(files, t6));
    ASSERT_TRUE(WaitFor([t6] { return ControlLiveLib->playFile == t6; }));
    ASSERT_TRUE(QFile::remove(t6));
    ASSERT_TRUE(WaitFor([files, t6] { return Player::rowOf(files, t6) == nullptr; }));
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(ControlLiveLib->playFile, t6) << "another file took the vanished one's place";
    EXPECT_EQ(live->form()->PlayFile->text(), QStringLiteral("t6"));
    QTest::mouseClick(live->form()->PlayButton, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&boxes] { return !boxes.empty(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Play error: ")) &&
                boxes[0].contains(QStringLiteral("t6.wav")) &&
                boxes[0].contains(QStringLiteral("File not found")))
        << boxes[0].toStdString();
    EXPECT_FALSE(ControlLiveLib->playing.load());
    EXPECT_FALSE(live->form()->PlayButton->isChecked());

    files->setCurrentItem(Player::rowOf(files, tone));
    ASSERT_TRUE(WaitFor([tone] { return ControlLiveLib->playFile == tone; }));
    EXPECT_EQ(Player::rowOf(files, tone)->widget()->lengthText(), QStringLiteral("0:01"));
    QTest::mouseClick(p->form()->PlayButton, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return ControlLiveLib->playing.load(); }));
    ASSERT_TRUE(WaitFor([p] { return !ControlLiveLib->playing.load() && !p->isPlaying(); }));
    // Play goes off at the clip's end, while its last frames are still being played out.
    ASSERT_TRUE(WaitFor([] { return !ControlLiveLib->AudioIsOn.load(); }));
    EXPECT_EQ(AudibleFrames(dev, 0, 0), 48000) << "the first clip, heard whole and once";
    WriteSteadyClip(tone, 3 * 48000);
    const size_t before = readFile(dev.playbackFile()).size() / 8;
    QTest::mouseClick(p->form()->PlayButton, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return ControlLiveLib->playing.load(); }));
    EXPECT_EQ(live->form()->playcounter->text(), QStringLiteral("0:03"));
    EXPECT_TRUE(WaitFor([&] { return Player::rowOf(files, tone)->widget()->lengthText() == "0:03"; }))
        << Player::rowOf(files, tone)->widget()->lengthText().toStdString();
    ASSERT_TRUE(WaitFor([] { return !ControlLiveLib->playing.load(); }));
    WaitFor([&] { return AudibleFrames(dev, before) >= 3 * 48000; }, 5000);
    EXPECT_NEAR(AudibleFrames(dev, before), 3 * 48000, 100);
    EXPECT_EQ(boxes.size(), 1u) << boxes.back().toStdString();
}

// A play file that Play refused stays the play file the screens name, and plays once it can: one
// that went away and came back, and one that held only a header, another program writing it, when
// Play was pressed, once that program has finished it. Every Play meanwhile, from the live screen
// or the player, tells the same reason, never that no file is chosen; the clip then plays whole.
TEST_F(WindowTest, APlayFileThatPlayRefusedPlaysOnceItCan) {
    PlayingDevice playing;
    const PacedAlsa& dev = playing.dev;
    std::vector<QString>& boxes = playing.boxes;
    TempDir clips;
    const QString clip = QString::fromStdString(clips.file("clip.wav"));
    MainWindow* w = Make();
    LiveWindow* live = w->liveWindow;
    ChooseAStereoStation(live);
    w->ui->actionSound_file_Player->trigger();
    Player* p = w->player;
    ASSERT_NE(p, nullptr);
    QAbstractButton* livePlay = live->form()->PlayButton;
    QAbstractButton* playerPlay = p->form()->PlayButton;
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* told;
        QAbstractButton* playsIt;
    } cases[] = {
        {"a file that went away and came back", [&clip] { ASSERT_TRUE(QFile::remove(clip)); },
         "File not found", livePlay},
        {"a file another program was writing",
         [&clip] { ASSERT_TRUE(RiffBuilder().fmt(1, 2, 48000, 16).data16({}).write(clip.toStdString())); },
         "It holds no audio", playerPlay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSteadyClip(clip, 48000);
        live->NewPlayName(clip);
        ASSERT_EQ(ControlLiveLib->playFile, clip);
        c.spoil();
        boxes.clear();
        int told = 0;
        for (QAbstractButton* play : {livePlay, playerPlay, livePlay}) {
            QTest::mouseClick(play, Qt::LeftButton);
            ASSERT_TRUE(WaitFor([&] { return int(boxes.size()) > told; }));
            EXPECT_TRUE(boxes[size_t(told)].startsWith(QStringLiteral("Play error: ")) &&
                        boxes[size_t(told)].contains(QStringLiteral("clip.wav")) &&
                        boxes[size_t(told)].contains(QString::fromLatin1(c.told)))
                << "Play " << told << ": " << boxes[size_t(told)].toStdString();
            told++;
            EXPECT_FALSE(ControlLiveLib->playing.load());
            EXPECT_FALSE(livePlay->isChecked());
            EXPECT_TRUE(WaitFor([p] { return !p->isPlaying(); }));
            EXPECT_EQ(live->form()->PlayFile->text(), QStringLiteral("clip"));
            EXPECT_EQ(ControlLiveLib->playFile, clip);
        }
        EXPECT_TRUE(WaitFor([] { return !ControlLiveLib->AudioIsOn.load(); }));

        WriteSteadyClip(clip, 3 * 48000);
        const size_t before = readFile(dev.playbackFile()).size() / 8;
        QTest::mouseClick(c.playsIt, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([] { return ControlLiveLib->playing.load(); })) << boxes.back().toStdString();
        EXPECT_EQ(live->form()->playcounter->text(), QStringLiteral("0:03"));
        ASSERT_TRUE(WaitFor([&] { return !ControlLiveLib->playing.load() && !livePlay->isChecked(); }));
        EXPECT_TRUE(WaitFor([] { return !ControlLiveLib->AudioIsOn.load(); })) << "the devices stayed open";
        EXPECT_EQ(AudibleFrames(dev, before), 3 * 48000);
        EXPECT_EQ(boxes.size(), size_t(told)) << boxes.back().toStdString();
    }
}
