// An audio run that a failed device ended has a thread that is already over when the GUI thread
// joins it. Qt's thread end is seen by ThreadSanitizer only in part (its own mutex is not), so
// this is the join that once gave the sanitizer run a different verdict from run to run; here it
// happens every time, and the run must be clean, whichever path joins it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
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
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (!owner.AudioIsOn.load() && !ThreadNamed("AudioThread")) return true;
        QThread::msleep(1);
    }
    return false;
}

}  // namespace

TEST(AudioEnd, ARunThatTheDeviceEndedIsJoinedWithoutARace) {
    QtApp();
    enum class Join { ByTheNotice, ByTheNextOpen };
    for (Join join : {Join::ByTheNotice, Join::ByTheNextOpen}) {
        SCOPED_TRACE(join == Join::ByTheNotice ? "joined by the notice" : "joined by the next open");
        PacedAlsaOptions o;
        o.defaultPcm = "paced";
        o.failAfterMs = 200;
        PacedAlsa dev(o);
        CLiveLib owner;
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
        owner.NewProfile(&s);
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        owner.Startlivelib(0);
        owner.talking = true;
        QSignalSpy error(&owner, &CLiveLib::OnAudioError);
        ASSERT_EQ(owner.AudioOn(), 0);
        ASSERT_TRUE(ThreadNamed("AudioThread"));
        ASSERT_TRUE(AudioThreadEnded(owner));
        if (join == Join::ByTheNextOpen) {
            ASSERT_EQ(owner.AudioOn(), 0);
            EXPECT_TRUE(owner.AudioIsOn.load());
        }
        ASSERT_TRUE(error.wait(10000));
        EXPECT_EQ(error.count(), 1);
        owner.talking = false;
        owner.AudioOff();
        EXPECT_FALSE(ThreadNamed("AudioThread"));
    }
}
