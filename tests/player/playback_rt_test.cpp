// Clips fired from the player reach the paced virtual sound device through the real engine
// owner: every mode and path, pause and resume, looping, and the time from a press to sound.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <vector>

#include "PacedAlsa.h"
#include "PlayerTestSupport.h"

using namespace vesktest;

namespace {

constexpr int kRate = 48000;

// One stretch of sound in the device's playback: first frame and frame count.
struct Stretch {
    int64_t first;
    int64_t frames;
};

class PlaybackTest : public PlayerFixture {
protected:
    void SetUp() override {
        PacedAlsaOptions o;
        o.defaultPcm = "paced";
        o.levelDb = -120;  // a near-silent microphone: the playback holds the clips alone
        device = std::make_unique<PacedAlsa>(o);
        PlayerFixture::SetUp();
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, kRate, 2);
        owner->NewProfile(&s);
        owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        wireLiveScreen();
    }
    void TearDown() override {
        playTick.stop();
        if (owner->playing) owner->Play(-2, false);
        PlayerFixture::TearDown();
        device.reset();
    }
    // What the live screen does for the player: play file, start, stop, and its reports.
    void wireLiveScreen() {
        Player* p = makePlayer();
        CLiveLib* o = owner.get();
        QObject::connect(p, &Player::NewPlayFile, o, [this, o](const QString& path) {
            if (o->playing) stopLive();
            o->SetPlayFile(path);
        });
        QObject::connect(o, &CLiveLib::NewPlayFileEditor, p, &Player::newfileselected);
        QObject::connect(p, &Player::PlayerPlay, o, [o](long long ms) { o->Play(int(ms), false); });
        QObject::connect(p, &Player::PlayerStop, o, [this] { stopLive(); });
        QObject::connect(o, &CLiveLib::StopPlay, o, [this] { stopLive(); });
        QObject::connect(o, &CLiveLib::newPlayingSample, p, &Player::newPlayingSample);
        QObject::connect(o, &CLiveLib::redrawPlay, p, &Player::redrawPlay);
        QObject::connect(o, &CLiveLib::ClipHandedOver, p, &Player::ClipHandedOver);
        QObject::connect(o, &CLiveLib::newPlayingSample, o, [this](int ms) { reported << ms; });
        QObject::connect(o, &CLiveLib::StartStopTimer, o, [this](int which, int ms) {
            if (which == 2)
                playTick.start(ms);
            else if (which == 3)
                playTick.stop();
        });
        QObject::connect(&playTick, &QTimer::timeout, o, [o] {
            if (!o->myplayTimer()) o->myplayFileEnd();
        });
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
        QApplication::setActiveWindow(p);
    }
    void stopLive() {
        owner->Play(-2, false);
        player->PlayerStopped();
    }
    QString clip(const QString& name, double seconds, int hz, int rate = kRate) {
        const QString path = music + QLatin1Char('/') + name;
        const std::string cmd = "sox -n -r " + std::to_string(rate) + " -c 2 -b 16 '" + path.toStdString() +
                                "' synth " + std::to_string(seconds) + " sine " + std::to_string(hz) +
                                " vol 0.5";
        EXPECT_EQ(runCommand(cmd), 0) << cmd;
        return path;
    }
    size_t playedFrames() const { return readFile(device->playbackFile()).size() / 8; }
    // The same from the file's size alone, without reading it.
    qint64 playedFramesBySize() const {
        return QFileInfo(QString::fromStdString(device->playbackFile())).size() / 8;
    }
    // The stretches of sound after a frame, split at gaps of more than splitFrames of silence
    // (20 ms unless told).
    std::vector<Stretch> stretchesFrom(size_t from, int64_t splitFrames = kRate / 50) const {
        const std::vector<uint8_t> raw = readFile(device->playbackFile());
        std::vector<Stretch> found;
        int64_t silent = 0;
        for (size_t f = from; f < raw.size() / 8; ++f) {
            int32_t left;
            memcpy(&left, raw.data() + f * 8, 4);
            const bool loud = std::abs(left / 2147483648.0) > 0.01;
            if (!loud) {
                ++silent;
                continue;
            }
            if (found.empty() || silent > splitFrames) found.push_back({int64_t(f), 0});
            found.back().frames = int64_t(f) - found.back().first + 1;
            silent = 0;
        }
        return found;
    }
    static std::string describe(const std::vector<Stretch>& stretches) {
        std::string text;
        for (const Stretch& s : stretches)
            text += "; sound at " + std::to_string(s.first) + " for " + std::to_string(s.frames) + " frames";
        return text;
    }
    double toneOf(const Stretch& s) const {
        const std::vector<uint8_t> raw = readFile(device->playbackFile());
        std::vector<int32_t> part(size_t(s.frames) * 2);
        memcpy(part.data(), raw.data() + s.first * 8, part.size() * 4);
        return dominantFrequency(channelOf32(part, 2, 0), kRate);
    }
    bool waitFor(const std::function<bool()>& done, int ms = kWaitMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        return true;
    }
    // Waits until the player is done and the device has played out the last periods.
    void waitIdle() {
        ASSERT_TRUE(waitFor([this] { return !owner->playing && !player->isPlaying(); }));
        // The device closes when playback ends: wait until its file stops growing.
        size_t last = playedFrames();
        QElapsedTimer still;
        still.start();
        ASSERT_TRUE(waitFor([this, &last, &still] {
            const size_t now = playedFrames();
            if (now != last) {
                last = now;
                still.restart();
            }
            return still.elapsed() > 300;
        }));
    }
    // The whole clip, once, from its start.
    void expectWholeClip(size_t from, int64_t frames, int hz) {
        const std::vector<Stretch> s = stretchesFrom(from);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_NEAR(double(s[0].frames), double(frames), 16.0);
        EXPECT_NEAR(toneOf(s[0]), hz, 3.0);
    }
    QTableWidget* files() const { return player->form()->PlayerTable; }

    std::unique_ptr<PacedAlsa> device;
    QTimer playTick;
    QList<int> reported;
};

TEST_F(PlaybackTest, EveryPathPlaysTheWholeClipFromItsStart) {
    const QString a = clip(QStringLiteral("a.wav"), 0.4, 500);
    const QString b = clip(QStringLiteral("b.wav"), 0.3, 900);
    const QString c = clip(QStringLiteral("c.wav"), 0.25, 1500);
    player->on_ContainerTable_currentItemChanged();
    ASSERT_EQ(files()->rowCount(), 3);
    player->playModeAction(Player::PlayStop)->trigger();
    // A press on a row.
    size_t from = playedFrames();
    files()->setCurrentItem(Player::rowOf(files(), a));
    emit files()->itemPressed(files()->currentItem());
    waitIdle();
    expectWholeClip(from, 19200, 500);
    // A double click in "Double click" mode.
    player->playModeAction(Player::DoubleClick)->trigger();
    from = playedFrames();
    files()->setCurrentItem(Player::rowOf(files(), b));
    emit files()->itemPressed(files()->currentItem());
    emit files()->itemDoubleClicked(files()->currentItem());
    waitIdle();
    expectWholeClip(from, 14400, 900);
    // Space, the play button's key.
    from = playedFrames();
    QTest::keyClick(player.get(), Qt::Key_Space);
    waitIdle();
    expectWholeClip(from, 14400, 900);
    // A row shortcut through the key commands, and the row's own shortcut object.
    Player::rowOf(files(), c)->widget()->setKey(QStringLiteral("F5"));
    from = playedFrames();
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    ASSERT_EQ(player->KeyCmdEvent(KeyCmds::None, &f5), 1);
    waitIdle();
    expectWholeClip(from, 12000, 1500);
    from = playedFrames();
    Player::rowOf(files(), a)->widget()->setKey(QStringLiteral("F6"));
    QTest::keyClick(player.get(), Qt::Key_F6);
    waitIdle();
    expectWholeClip(from, 19200, 500);
    // Commands 15 and 14 move the selection; 2 starts it; 4 stops it.
    ASSERT_EQ(player->KeyCmdEvent(KeyCmds::Next, nullptr), 1);
    EXPECT_EQ(player->currentFile(), b);
    ASSERT_EQ(player->KeyCmdEvent(KeyCmds::Previous, nullptr), 1);
    EXPECT_EQ(player->currentFile(), a);
    from = playedFrames();
    ASSERT_EQ(player->KeyCmdEvent(KeyCmds::PlayPause, nullptr), 1);
    waitIdle();
    expectWholeClip(from, 19200, 500);
    from = playedFrames();
    ASSERT_EQ(player->KeyCmdEvent(KeyCmds::PlayStop, nullptr), 1);
    ASSERT_TRUE(waitFor([this, from] { return !stretchesFrom(from).empty(); }));
    ASSERT_EQ(player->KeyCmdEvent(KeyCmds::Stop, nullptr), 1);
    waitIdle();
    const std::vector<Stretch> cut = stretchesFrom(from);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_LT(cut[0].frames, 19200 - 1000);
}

TEST_F(PlaybackTest, PauseResumesAtTheReportedPositionAndPlayOnHitRestarts) {
    const QString longer = clip(QStringLiteral("long.wav"), 2.0, 700);
    player->newfileselected(QString(), 0);
    files()->setCurrentItem(nullptr);
    player->on_ContainerTable_currentItemChanged();
    files()->setCurrentItem(Player::rowOf(files(), longer));
    ASSERT_EQ(player->currentFile(), longer);
    size_t from = playedFrames();
    QTest::mouseClick(player->form()->PlayButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor([this] { return player->playPosition() >= 600; }));
    QTest::mouseClick(player->form()->PlayButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor([this] { return !owner->playing; }));
    QTest::qWait(300);
    const qint64 pausedAt = player->playPosition();
    EXPECT_EQ(player->form()->playcounter->text(), QStringLiteral("0:%1.%2")
                                                       .arg(pausedAt / 1000, 2, 10, QLatin1Char('0'))
                                                       .arg(pausedAt % 1000, 3, 10, QLatin1Char('0')));
    QTest::mouseClick(player->form()->PlayButton, Qt::LeftButton);
    waitIdle();
    std::vector<Stretch> parts = stretchesFrom(from);
    ASSERT_EQ(parts.size(), 2u);
    // The resumed part is the clip from the paused position on, within one period.
    EXPECT_NEAR(double(parts[1].frames), double(96000 - pausedAt * kRate / 1000), 256.0);

    // "Play on Hit": a second press restarts the clip without a stop between.
    player->playModeAction(Player::PlayOnHit)->trigger();
    from = playedFrames();
    emit files()->itemPressed(files()->currentItem());
    ASSERT_TRUE(waitFor([this, from] {
        const std::vector<Stretch> s = stretchesFrom(from);
        return !s.empty() && s[0].frames >= 400 * kRate / 1000;
    }));
    const int64_t firstHit = stretchesFrom(from)[0].frames;
    emit files()->itemPressed(files()->currentItem());
    waitIdle();
    parts = stretchesFrom(from);
    // A gap with no xrun and no dropped frame is silence the engine produced.
    ASSERT_EQ(parts.size(), 1u) << "no silence between the hits; " << firstHit
                                << " frames played at the second hit" << describe(parts)
                                << ", playback xruns " << owner->audioStats().playbackXruns.load()
                                << ", capture xruns " << owner->audioStats().captureXruns.load()
                                << ", dropped frames " << owner->audioStats().droppedFrames.load();
    EXPECT_GE(parts[0].frames, 96000 + firstHit - 256);
}

// Each round of "Loop - Stop" starts as soon as the last one's last frame has gone to the device,
// behind what is still queued there, on the open devices: the last round's end (told once its tail
// has been heard, and followed by the devices closing) never comes, and the rounds follow within
// the owner's 20 ms notice and the start of the next round (15 to 40 ms; up to 90 ms in the
// sanitizer build with its two cores kept busy by three other programs; the bound is 100 ms).
// Before, each round waited for the last one's end to be found, its tail to be heard and the
// devices to close and open again: 420 to 505 ms between rounds. Every round is the whole clip, at the device's rate and converted to it. Hidden, the
// player plays the clip once.
TEST_F(PlaybackTest, LoopStopRepeatsWhileShownAndPlaysOnceWhenHidden) {
    // The tone itself is never silent for more than a sample, so rounds are told apart by any
    // silence longer than a millisecond.
    constexpr int64_t kRoundGap = kRate / 1000;
    constexpr int64_t kMostGap = kRate / 10;
    player->playModeAction(Player::LoopStop)->trigger();
    QSignalSpy ends(owner.get(), &CLiveLib::StopPlay);
    for (const int rate : {kRate, 44100}) {
        SCOPED_TRACE(rate);
        const QString loop = clip(QStringLiteral("loop%1.wav").arg(rate), 0.3, 1100, rate);
        player->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(player.get()));
        player->on_ContainerTable_currentItemChanged();
        files()->setCurrentItem(Player::rowOf(files(), loop));
        ASSERT_EQ(owner->playFile, loop);
        ends.clear();
        size_t from = playedFrames();
        emit files()->itemPressed(files()->currentItem());
        // Four rounds and the gaps allowed between them, waited for by the file's size alone: reading
        // and scanning the growing file at every look would hold up the GUI thread that starts
        // each round.
        const qint64 fourRounds = qint64(from) + 4 * (14400 + kMostGap) + kRate / 10;
        ASSERT_TRUE(waitFor([this, fourRounds] { return playedFramesBySize() >= fourRounds; }));
        EXPECT_EQ(ends.count(), 0) << "a round waited for the end of the last one";
        emit files()->itemPressed(files()->currentItem());  // the stop
        waitIdle();
        std::vector<Stretch> rounds = stretchesFrom(from, kRoundGap);
        ASSERT_GE(rounds.size(), 4u);
        for (size_t i = 0; i + 1 < rounds.size(); ++i) {
            EXPECT_NEAR(double(rounds[i].frames), 14400.0, 16.0) << i << describe(rounds);
            const int64_t gap = rounds[i + 1].first - (rounds[i].first + rounds[i].frames);
            EXPECT_LT(gap, kMostGap) << "rounds follow each other: " << i << describe(rounds);
        }
        player->hide();
        from = playedFrames();
        player->PlayCurrent(Player::LoopStop);
        waitIdle();
        expectWholeClip(from, 14400, 1100);
    }
}

// Not a pass/fail check: the time from a press or a row shortcut to the clip's first sample in
// the device's playback, for the test report.
TEST_F(PlaybackTest, TimeFromPressToFirstSample) {
    const QString hit = clip(QStringLiteral("hit.wav"), 0.15, 1000);
    player->on_ContainerTable_currentItemChanged();
    files()->setCurrentItem(Player::rowOf(files(), hit));
    Player::rowOf(files(), hit)->widget()->setKey(QStringLiteral("F8"));
    player->playModeAction(Player::PlayOnHit)->trigger();
    for (const bool byKey : {false, true}) {
        double sum = 0, worst = 0;
        for (int i = 0; i < 20; ++i) {
            const size_t from = playedFrames();
            QElapsedTimer clock;
            clock.start();
            if (byKey)
                QTest::keyClick(player.get(), Qt::Key_F8);
            else
                emit files()->itemPressed(files()->currentItem());
            ASSERT_TRUE(waitFor([this, from] { return !stretchesFrom(from).empty(); }));
            const double ms = clock.nsecsElapsed() / 1e6;
            sum += ms;
            worst = std::max(worst, ms);
            stopLive();
            waitIdle();
        }
        const std::string what = byKey ? "shortcut" : "press";
        RecordProperty(what + "_mean_ms", std::to_string(sum / 20));
        RecordProperty(what + "_worst_ms", std::to_string(worst));
        std::printf("%s to first sample: mean %.1f ms, worst %.1f ms (20 times)\n", what.c_str(), sum / 20,
                    worst);
    }
}

}  // namespace
