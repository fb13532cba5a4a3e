// The audio device dialog's headphone (cue) test through the real main window and live screen on
// the paced test device: ticking the box switches the microphone and the cue on through the live
// screen, opens the sound device and brings the captured tone to the headphones; unticking it, or
// closing the dialog at the window, switches it all off again. On a station of the program's own
// protocol the engine owner also learns that the microphone serves only the cue test.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QUdpSocket>
#include <cstring>
#include <memory>
#include <vector>

#include "../control/OnAirSupport.h"
#include "AppTestSupport.h"
#include "chooseaudioio.h"
#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "programwide.h"
#include "ui_chooseaudioio.h"
#include "ui_livewindow.h"

using namespace vesktest;

namespace {

const int kRate = 48000;
const size_t kFrameBytes = 2 * 4;  // the paced device's playback: stereo, 32-bit

size_t PlaybackBytes(const PacedAlsa& dev) {
    return readFile(dev.playbackFile()).size();
}

// The level and dominant frequency of the left channel over the last `seconds` of playback.
struct Heard {
    double dbfs = -200, hz = 0;
};
Heard LastPlayback(const PacedAlsa& dev, double seconds) {
    const std::vector<uint8_t> raw = readFile(dev.playbackFile());
    std::vector<int32_t> samples(raw.size() / 4);
    if (!samples.empty()) memcpy(samples.data(), raw.data(), samples.size() * 4);
    const size_t want = static_cast<size_t>(seconds * kRate) * 2;
    Heard h;
    if (samples.size() < want) return h;
    const std::vector<int32_t> tail(samples.end() - static_cast<long>(want), samples.end());
    const std::vector<double> left = channelOf32(tail, 2, 0);
    h.dbfs = rmsDbfs(left);
    h.hz = h.dbfs < -60 ? 0 : dominantFrequency(left, kRate);
    return h;
}

struct DialogCue : WindowTest {
    std::unique_ptr<PacedAlsa> device;
    QUdpSocket far;

    // The main window on the paced device (capturing 1000 Hz), an RTP station towards a local
    // socket on the live screen, and the audio device dialog opened from the window with its
    // lists filled and its cue box ready.
    Ui_chooseaudioio* Open(int protocol = PROTO_RTP) {
        device = std::make_unique<PacedAlsa>(OnAirDevice());
        MainWindow* w = Make();
        EXPECT_NE(w->liveWindow, nullptr);
        EXPECT_NE(w->chooseAudioIO, nullptr);
        if (w->liveWindow == nullptr || w->chooseAudioIO == nullptr) return nullptr;
        EXPECT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
        StationProfile s = MakeStation(protocol, ENC_G722, kRate, 1);
        strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(far.localPort())).c_str(), sizeof s.Server);
        ControlLiveLib->NewProfile(&s);
        w->liveWindow->NewProfile(&s, 0);
        w->SelectAudioIO();
        EXPECT_TRUE(w->chooseAudioIO->isVisible());
        Ui_chooseaudioio* f = w->chooseAudioIO->form();
        if (f == nullptr) return nullptr;
        EXPECT_TRUE(WaitFor([f] {
            return f->inputdevices->topLevelItemCount() > 0 && f->outputdevices->topLevelItemCount() > 0 &&
                   f->checkCue->isEnabled() && QApplication::overrideCursor() == nullptr;
        }));
        return f;
    }
    Ui_LiveWindow* Live() const { return window->liveWindow->form(); }

    // What the cue test running through the live screen shows.
    void ExpectRunning(Ui_chooseaudioio* f) {
        EXPECT_TRUE(f->checkCue->isChecked());
        EXPECT_FALSE(f->Cancel->isEnabled());
        EXPECT_FALSE(f->OK->isEnabled());
        EXPECT_TRUE(ControlLiveLib->isCueOn());
        EXPECT_TRUE(ControlLiveLib->talking.load());
        EXPECT_TRUE(ControlLiveLib->AudioIsOn.load());
        EXPECT_TRUE(Live()->MicButton->isChecked());
        EXPECT_TRUE(Live()->CueButton->isChecked()) << "the live screen's cue button follows";
        EXPECT_FALSE(Live()->HeadPhoneButton->isChecked());
        // The captured tone reaches the headphones: a second of fresh playback carries it.
        const size_t from = PlaybackBytes(*device);
        EXPECT_TRUE(WaitFor([&] { return PlaybackBytes(*device) >= from + kRate * kFrameBytes; }, 30000));
        const Heard h = LastPlayback(*device, 0.5);
        EXPECT_NEAR(h.hz, 1000.0, 5.0);
        EXPECT_GT(h.dbfs, -40.0);
    }
    // Everything the cue test switched on is off again, and the device stays closed.
    void ExpectEnded(Ui_chooseaudioio* f) {
        EXPECT_FALSE(f->checkCue->isChecked());
        EXPECT_FALSE(ControlLiveLib->isCueOn());
        EXPECT_FALSE(ControlLiveLib->talking.load());
        EXPECT_FALSE(Live()->MicButton->isChecked());
        EXPECT_FALSE(Live()->CueButton->isChecked());
        EXPECT_TRUE(WaitFor([] { return !ControlLiveLib->AudioIsOn.load(); }));
        const size_t closed = PlaybackBytes(*device);
        WaitFor([] { return false; }, 500);
        EXPECT_EQ(PlaybackBytes(*device), closed) << "nothing is played once the test ended";
    }
};

}  // namespace

TEST_F(DialogCue, TickedAndUntickedRunsTheTestThroughTheLiveScreen) {
    Ui_chooseaudioio* f = Open();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(ControlLiveLib->isCueOn());
    ASSERT_FALSE(ControlLiveLib->AudioIsOn.load());
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ExpectRunning(f);
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ExpectEnded(f);
    EXPECT_TRUE(f->Cancel->isEnabled());
    EXPECT_TRUE(f->OK->isEnabled());
    EXPECT_TRUE(window->chooseAudioIO->isVisible());
    // A second run works as the first.
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ExpectRunning(f);
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ExpectEnded(f);
}

TEST_F(DialogCue, ClosingTheDialogAtTheWindowEndsTheTest) {
    Ui_chooseaudioio* f = Open();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    ExpectRunning(f);
    // Cancel waits while the test runs; the user's close at the window cancels the dialog.
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(window->chooseAudioIO, &close);
    ASSERT_TRUE(WaitFor([this] { return window->chooseAudioIO->isHidden(); }));
    ExpectEnded(f);
    // Shown again, the box is ready for a new test.
    window->SelectAudioIO();
    EXPECT_TRUE(WaitFor([f] { return f->checkCue->isEnabled() && !f->checkCue->isChecked(); }));
}

// On a station of the program's own protocol the engine owner is told that the microphone only
// serves the cue test, and is told again when it ends.
TEST_F(DialogCue, OwnProtocolMarksTheMicrophoneAsCueOnly) {
    Ui_chooseaudioio* f = Open(PROTO_VESK);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    EXPECT_TRUE(ControlLiveLib->micAndCue);
    ExpectRunning(f);
    QTest::mouseClick(f->checkCue, Qt::LeftButton);
    EXPECT_FALSE(ControlLiveLib->micAndCue);
    ExpectEnded(f);
}
