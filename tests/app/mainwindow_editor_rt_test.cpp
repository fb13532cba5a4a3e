// The editor's transport through the real main window, live screen and engine owner on the paced
// test device: Play at a cursor of 10 s sounds the file's samples from 10 s on (as sox's "trim"
// gives them), the cursor follows the owner's play positions, Stop toggles between where playback
// stopped and where it started, and winding restarts 2 s ahead or behind every 500 ms.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUdpSocket>
#include <cstring>
#include <memory>
#include <vector>

#include "../control/OnAirSupport.h"
#include "AppTestSupport.h"
#include "clivelib.h"
#include "edit.h"
#include "envelope.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "programwide.h"
#include "ui_edit.h"

using namespace vesktest;

namespace {

const int kRate = 48000;
const size_t kFrameBytes = 2 * 4;  // the paced device's playback: stereo, 32-bit

std::vector<int32_t> LeftChannel(const std::vector<uint8_t>& raw, size_t fromFrame) {
    std::vector<int32_t> left;
    for (size_t f = fromFrame; f + 1 <= raw.size() / kFrameBytes; ++f) {
        int32_t v;
        memcpy(&v, raw.data() + f * kFrameBytes, 4);
        left.push_back(v);
    }
    return left;
}

struct EditorTransport : WindowTest {
    std::unique_ptr<PacedAlsa> device;
    QUdpSocket far;
    TempDir dir;
    QString file;
    Edit* editor = nullptr;

    void SetUp() override {
        WindowTest::SetUp();
        if (!haveProgram("sox")) GTEST_SKIP() << "needs sox";
        PacedAlsaOptions o = OnAirDevice();
        o.levelDb = -120;  // a silent microphone: the playback holds the file alone
        device = std::make_unique<PacedAlsa>(o);
        // A rising sweep: every stretch of it is different, so a match places it exactly.
        file = QString::fromStdString(dir.file("sweep.wav"));
        ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + file.toStdString() +
                             "' synth 20 sine 100-6000 gain -3 2>/dev/null"),
                  0);
        MainWindow* w = Make();
        ASSERT_NE(w->liveWindow, nullptr);
        ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, kRate, 2);
        strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(far.localPort())).c_str(), sizeof s.Server);
        ControlLiveLib->NewProfile(&s);
        w->liveWindow->NewProfile(&s, 0);
        w->ShowEditor();
        editor = w->editor;
        ASSERT_NE(editor, nullptr);
        // Chosen in the file list: the live screen makes it the play file, the owner announces it.
        editor->setPath(QString::fromStdString(dir.path()));
        emit editor->NewPlayFile(file);
        ASSERT_TRUE(WaitFor([this] { return editor->currentFile() == file && editor->recordCount() == 1; }));
        ASSERT_EQ(editor->form()->env->total(), 1000);
    }
    void TearDown() override {
        if (editor != nullptr && editor->playing()) editor->on_Stop_pressed();
        WindowTest::TearDown();
        device.reset();
    }
    Envelope* env() const { return editor->form()->env; }
    qint64 cursorMs() const { return env()->cursor() * 20; }
    size_t playedFrames() const { return readFile(device->playbackFile()).size() / kFrameBytes; }
    bool idle() {
        return WaitFor([] { return !ControlLiveLib->playing.load(); });
    }
    // The file's left channel from `seconds` on, 32-bit as the device plays it.
    std::vector<int32_t> Reference(double seconds) {
        const std::string raw = dir.file("ref.raw");
        EXPECT_EQ(runCommand("sox '" + file.toStdString() + "' -t raw -e signed -b 32 -c 2 '" + raw +
                             "' trim " + std::to_string(seconds) + " 2>/dev/null"),
                  0);
        return LeftChannel(readFile(raw), 0);
    }
};

}  // namespace

TEST_F(EditorTransport, PlayAtTenSecondsSoundsTheFileFromTenSeconds) {
    env()->SetCurrentTime(10000);
    ASSERT_EQ(cursorMs(), 10000);
    const size_t from = playedFrames();
    QSignalSpy positions(ControlLiveLib, &CLiveLib::newPlayingSample);
    editor->on_Play_pressed();
    ASSERT_TRUE(editor->playing());
    // The cursor follows the owner's positions.
    ASSERT_TRUE(WaitFor([this] { return cursorMs() >= 11000; }, 30000));
    ASSERT_FALSE(positions.isEmpty());
    const int reported = positions.last()[0].toInt();
    EXPECT_GE(reported, 10000);
    EXPECT_NEAR(double(cursorMs()), double(positions.last()[0].toInt()), 40.0);
    ASSERT_TRUE(WaitFor([this, from] { return playedFrames() >= from + kRate; }, 30000));
    editor->on_Stop_pressed();
    ASSERT_TRUE(idle());
    const qint64 stoppedAt = cursorMs();
    EXPECT_GT(stoppedAt, 10000);

    // The first sound after the press is the file from 10 s: its first 1024 frames are found in
    // the file (from 9 s on) exactly one second in, sample for sample.
    const std::vector<int32_t> played = LeftChannel(readFile(device->playbackFile()), from);
    size_t start = 0;
    while (start < played.size() && std::abs(played[start]) < (1 << 20)) ++start;
    ASSERT_LT(start + 48000, played.size());
    const std::vector<int32_t> ref = Reference(9.0);
    const size_t n = 1024;
    long best = -1;
    double bestError = 1e300;
    for (size_t at = 0; at + n < ref.size() && at < size_t(2 * kRate); ++at) {
        double error = 0;
        for (size_t i = 0; i < n && error < bestError; ++i)
            error += std::abs(double(played[start + i]) - ref[at + i]);
        if (error < bestError) {
            bestError = error;
            best = long(at);
        }
    }
    // The first loud sample is the first played one (the sweep at 10 s is far from a zero).
    EXPECT_NEAR(double(best), double(kRate), 16.0) << "played from " << best << " frames after 9 s";
    EXPECT_LT(bestError / n, double(1 << 16)) << "within one 16-bit step per sample";
    // And the whole second that followed is the file's second from 10 s.
    double error = 0;
    for (size_t i = 0; i < size_t(kRate) - 2048; ++i)
        error += std::abs(double(played[start + i]) - ref[best + i]);
    EXPECT_LT(error / (kRate - 2048), double(1 << 16));

    // Stop, Stop, Stop: where playback started, where it stopped, where it started.
    editor->on_Stop_pressed();
    EXPECT_EQ(cursorMs(), 10000);
    editor->on_Stop_pressed();
    EXPECT_EQ(cursorMs(), stoppedAt);
    editor->on_Stop_pressed();
    EXPECT_EQ(cursorMs(), 10000);
}

TEST_F(EditorTransport, WindingRestartsTwoSecondsAheadOrBehind) {
    QSignalSpy asked(editor, &Edit::EditPlay);
    QSignalSpy positions(ControlLiveLib, &CLiveLib::newPlayingSample);
    env()->SetCurrentTime(1000);
    editor->on_FFwd_clicked();
    ASSERT_TRUE(WaitFor([&] { return asked.size() >= 4; }, 30000));
    editor->on_Stop_pressed();
    ASSERT_TRUE(idle());
    // Each restart lies 2 s beyond where the owner had got to.
    ASSERT_EQ(asked[0][0].toLongLong(), 3000);
    for (int i = 1; i < asked.size(); ++i) {
        const qint64 step = asked[i][0].toLongLong() - asked[i - 1][0].toLongLong();
        EXPECT_GE(step, 2000) << i;
        EXPECT_LT(step, 4000) << i;
    }
    // The owner played from the requested places: its positions lie in the requested stretches.
    for (const QList<QVariant>& p : positions) EXPECT_GE(p[0].toInt(), 3000);

    asked.clear();
    env()->SetCurrentTime(18000);
    editor->on_Rew_clicked();
    ASSERT_TRUE(WaitFor([&] { return asked.size() >= 4; }, 30000));
    editor->on_Stop_pressed();
    ASSERT_TRUE(idle());
    ASSERT_EQ(asked[0][0].toLongLong(), 16000);
    for (int i = 1; i < asked.size(); ++i) {
        const qint64 step = asked[i][0].toLongLong() - asked[i - 1][0].toLongLong();
        EXPECT_GE(step, -2000) << i;
        EXPECT_LT(step, 0) << i;
    }
}
