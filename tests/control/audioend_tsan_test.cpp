// The audio thread is joined after its loop has ended: normally the GUI thread waits while the
// loop sees its flag fall, but a failed device ends the loop by itself, and on a busy machine
// the loop may also end between AudioOff's flag and its join. Qt's join is seen by
// ThreadSanitizer only in part (its own mutex is not), so this is the join that once gave the
// sanitizer run a different verdict from run to run; here the thread has ended every time
// before it is joined, and the run must be clean, whichever path joins it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include "ControlTestSupport.h"
#include "PacedAlsa.h"

using namespace vesktest;

namespace {

// Whether a thread of this process carries the name Qt gives a thread after its class.
bool ThreadNamed(const QByteArray& name) {
    const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name) return true;
    }
    return false;
}

// Waits, without turning the event loop (the notice timer must not join it yet), until the
// audio thread has ended by itself: its flag is down and the system thread, which ends only
// after Qt's end of the thread, is gone.
bool AudioThreadEnded(CLiveLib& owner) {
    return waitUntil([&] { return !owner.AudioIsOn.load() && !ThreadNamed("AudioThread"); }, 10000);
}

}  // namespace

TEST(AudioEnd, ALoopThatEndedBeforeItsJoinIsJoinedWithoutARace) {
    QtApp();
    enum class End { DeviceFailedJoinedByTheNotice, DeviceFailedJoinedByTheNextOpen, StoppedJoinedLate };
    const struct Case {
        End end;
        const char* name;
    } cases[] = {
        {End::DeviceFailedJoinedByTheNotice, "a failed device, joined by the notice"},
        {End::DeviceFailedJoinedByTheNextOpen, "a failed device, joined by the next open"},
        {End::StoppedJoinedLate, "stopped, the loop ending before AudioOff's join"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool fails = c.end != End::StoppedJoinedLate;
        PacedAlsaOptions o;
        o.defaultPcm = "paced";
        o.failAfterMs = fails ? 200 : 0;
        PacedAlsa dev(o);
        CLiveLib owner;
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
        owner.NewProfile(&s);
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        owner.Startlivelib(0);
        owner.talking = true;
        QSignalSpy error(&owner, &CLiveLib::OnAudioError);
        ASSERT_EQ(owner.AudioOn(), 0);
        ASSERT_TRUE(waitUntil([] { return ThreadNamed("AudioThread"); }, 10000));
        // AudioOff's first step, taken early: the loop sees the flag and ends before the join,
        // as it does when the GUI thread is held up between the two on a busy machine.
        if (!fails) {
            ASSERT_TRUE(waitUntil([&] { return owner.audioStats().periods.load() > 2; }, 10000));
            owner.AudioIsOn = false;
        }
        ASSERT_TRUE(AudioThreadEnded(owner));
        if (c.end == End::DeviceFailedJoinedByTheNextOpen) {
            ASSERT_EQ(owner.AudioOn(), 0);
            EXPECT_TRUE(owner.AudioIsOn.load());
        }
        if (fails) {
            ASSERT_TRUE(error.wait(10000));
            EXPECT_EQ(error.count(), 1);
        }
        owner.talking = false;
        owner.AudioOff();
        EXPECT_FALSE(ThreadNamed("AudioThread"));
        EXPECT_EQ(owner.rec_handle, nullptr);
    }
}
