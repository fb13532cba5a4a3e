// What the program counts and tells when playback runs dry. The audio thread is held up longer
// than the paced device's queue lasts, so the device reports an underrun, as a sound card or a
// sound server's plug-in does when a busy machine wakes the loop late: the run's count rises,
// and the log gets a warning naming the count, once per new underrun and not again at the end;
// playback starts again with the loop's target queued, no more.
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <vector>

#include "AudioHolder.h"
#include "ControlTestSupport.h"
#include "LogCapture.h"
#include "PacedAlsa.h"
#include "WaitFor.h"

using namespace vesktest;

namespace {

// The last warning names `underruns`.
bool Tells(const LogCapture& log, long long underruns) {
    const auto counts = log.DryCounts();
    return !counts.empty() && counts.back().first == underruns;
}

TEST(PlaybackGaps, EachUnderrunIsCountedAndToldInTheLog) {
    QtApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    LogCapture log;
    CLiveLib owner;
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&s);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner.Startlivelib(0);
    AudioHolder holder;
    owner.setAudioPathHooks(&holder.hooks);
    ASSERT_EQ(owner.AudioOn(), 0);
    const AudioLoopStats& st = owner.audioStats();
    ASSERT_TRUE(WaitFor([&] { return st.periods.load() > 200; }, 20000)) << "the loop did not run";
    // Each hold is longer than the fill the loop keeps (42.7 ms here) and its next rise. A busy
    // machine may add an underrun of its own; each is told all the same.
    for (int hold = 0; hold < 2; hold++) {
        SCOPED_TRACE("hold " + std::to_string(hold + 1));
        const int64_t before = st.playbackXruns.load();
        holder.holdMs = 150;
        ASSERT_TRUE(WaitFor([&] { return st.playbackXruns.load() > before; }, 20000)) << "no underrun";
        EXPECT_TRUE(WaitFor([&] { return Tells(log, st.playbackXruns.load()); }, 5000))
            << "not told: " << log.Lines().join(QLatin1Char('\n')).toStdString();
    }
    // Each time, playback started again only with the target queued, and the loop then knew all
    // it held: the device never held more than the target and its slack. (Counting only the
    // write that started it, the loop filled the whole buffer, 4096 frames, 85 ms late.)
    QThread::msleep(1000);
    EXPECT_LE(st.fullestPlayback.load(), st.playbackTarget.load() + st.playbackBuffer.load() / 4);
    // Told once per new count, each line with a higher count than the one before; the paced
    // device reports every underrun at once, so no queue runs out without one.
    const auto told = log.DryCounts();
    for (size_t i = 0; i < told.size(); i++) {
        EXPECT_EQ(told[i].second, 0);
        if (i > 0) {
            EXPECT_GT(told[i].first, told[i - 1].first);
        }
    }
    // The device took every frame the loop handed it: nothing counted as dropped.
    EXPECT_EQ(st.droppedFrames.load(), 0);
    owner.AudioOff();
    owner.setAudioPathHooks(nullptr);
    EXPECT_EQ(log.DryCounts(), told) << "told again at the end";
}

}  // namespace
