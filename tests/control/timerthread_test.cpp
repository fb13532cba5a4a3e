// The tick thread drives the datagram worker and the play and record ticks: a tick after a stop
// or a thread that never ends would touch freed sockets or files.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>

#include "ControlTestSupport.h"
#include "TimerThread.h"

using namespace vesktest;

namespace {

struct TickCounter {
    std::atomic<int> ticks{0};
    void attach(TimerThread& t)
    {
        QObject::connect(&t, &TimerThread::timeout, [this] { ticks++; });
    }
};

}  // namespace

TEST(TimerThread, StartWithZeroEndsAtOnceWithoutTick)
{
    QtApp();
    TimerThread t;
    TickCounter c;
    c.attach(t);
    t.start(0);
    ASSERT_TRUE(t.wait(1000));
    EXPECT_EQ(c.ticks.load(), 0);
}

TEST(TimerThread, TicksAtTheIntervalOnItsOwnThreadAndStopsWithinOneInterval)
{
    QtApp();
    TimerThread t;
    std::atomic<int> ticks{0};
    std::atomic<bool> onOwnThread{true};
    QObject::connect(&t, &TimerThread::timeout, [&] {
        ticks++;
        if (QThread::currentThread() != &t)
            onOwnThread = false;
    });
    t.start(10);
    QThread::msleep(205);
    t.stop();
    QElapsedTimer e;
    e.start();
    ASSERT_TRUE(t.wait(1000));
    EXPECT_LT(e.elapsed(), 100);
    // About 20 ticks in 205 ms; sleeps never catch up, so fewer under load but never more.
    EXPECT_GE(ticks.load(), 5);
    EXPECT_LE(ticks.load(), 21);
    EXPECT_TRUE(onOwnThread.load());
}

TEST(TimerThread, StopDuringTheSleepSuppressesTheNextTickAndRestartWorks)
{
    QtApp();
    TimerThread t;
    TickCounter c;
    c.attach(t);
    t.start(300);
    QThread::msleep(50);
    t.stop();
    ASSERT_TRUE(t.wait(2000));
    EXPECT_EQ(c.ticks.load(), 0);
    t.start(5);
    // A loaded machine may start the thread late; the first tick still comes.
    QElapsedTimer started;
    started.start();
    while (c.ticks.load() == 0 && started.elapsed() < 2000)
        QThread::msleep(5);
    t.stop();
    ASSERT_TRUE(t.wait(1000));
    EXPECT_GT(c.ticks.load(), 0);
}

// Waits up to ten seconds for a condition; true when it held.
template <typename Condition>
bool WaitFor(Condition holds)
{
    QElapsedTimer waited;
    waited.start();
    while (!holds()) {
        if (waited.elapsed() > 10000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

TEST(TimerThread, StartingARunningThreadOnlyChangesTheInterval)
{
    QtApp();
    TimerThread t;
    TickCounter c;
    c.attach(t);
    QElapsedTimer sinceStart;
    sinceStart.start();
    t.start(1000);
    // The thread has taken its one-second interval and sleeps, however late it started.
    ASSERT_TRUE(WaitFor([&] { return t.sleepsBegun.load() == 1; }));
    t.start(5);  // seen after the current one-second sleep
    ASSERT_TRUE(WaitFor([&] { return c.ticks.load() > 0; }));
    // A sleep never ends early, so the first tick cannot come before the first second is out.
    EXPECT_GE(sinceStart.elapsed(), 1000);
    // And it goes on ticking.
    ASSERT_TRUE(WaitFor([&] { return c.ticks.load() >= 3; }));
    t.stop();
    ASSERT_TRUE(t.wait(10000));
}
