// The play tick for tests that drive the engine owner without a live screen: the owner asks for
// it to start (2) and stop (3), and each tick runs `myplayTimer` on the tick's own thread, as the
// program's timer thread does.
#pragma once

#include <QObject>
#include <QSignalSpy>

#include "TimerThread.h"
#include "WaitFor.h"
#include "clivelib.h"

namespace vesktest {

inline void DrivePlayTick(CLiveLib& owner, TimerThread& tick) {
    QObject::connect(
        &tick, &TimerThread::timeout, &owner, [&owner] { owner.myplayTimer(); }, Qt::DirectConnection);
    QObject::connect(&owner, &CLiveLib::StartStopTimer, &owner, [&tick](int which, int ms) {
        if (which == 2) {
            tick.start(ms);
        } else if (which == 3) {
            tick.stop();
            tick.wait();
        }
    });
}

// The play tick and a clip's end wired as the live screen wires them: a tick that finds the
// player done stops its thread, whose end reaches `myplayFileEnd` queued on the owner's thread;
// the owner's StopPlay then takes the live screen's stop path (Play(-2)), and `afterStop` runs
// right after it, as the next thing the user does (still inside the stop).
template <typename AfterStop>
void WireClipEnd(CLiveLib& owner, TimerThread& tick, AfterStop afterStop) {
    QObject::connect(
        &tick, &TimerThread::timeout, &owner,
        [&owner, &tick] {
            if (!owner.myplayTimer()) tick.stop();
        },
        Qt::DirectConnection);
    QObject::connect(&tick, &QThread::finished, &owner, &CLiveLib::myplayFileEnd, Qt::QueuedConnection);
    QObject::connect(&owner, &CLiveLib::StartStopTimer, &owner, [&tick](int which, int ms) {
        if (which == 2) {
            // A tick told to stop may still be in its last sleep.
            if (tick.interval == 0 && tick.isRunning()) tick.wait();
            tick.start(ms);
        } else if (which == 3) {
            tick.stop();
        }
    });
    QObject::connect(&owner, &CLiveLib::StopPlay, &owner, [&owner, afterStop] {
        owner.Play(-2, false);
        afterStop();
    });
}

inline void WireClipEnd(CLiveLib& owner, TimerThread& tick) {
    WireClipEnd(owner, tick, [] {});
}

// Runs `duringTail` on the owner's thread right after the tick's end has reached the owner: the
// clip's end has been found and its last frames are still being played out (wired after
// WireClipEnd, so that it runs after `myplayFileEnd`).
template <typename DuringTail>
void WireTailStep(CLiveLib& owner, TimerThread& tick, DuringTail duringTail) {
    QObject::connect(&tick, &QThread::finished, &owner, duringTail, Qt::QueuedConnection);
}

// The end of a clip the play tick found, as the tick's thread end hands it to the owner, waited
// for: the owner tells it (StopPlay, a play list moving on) once the clip's last frames have been
// heard. True when it was told. (Judged by the telling itself: a tick still running finds the
// ended player again and marks it ended anew, so the mark is cleared only for a moment.)
inline bool EndOfClipTold(CLiveLib& owner) {
    QSignalSpy told(&owner, &CLiveLib::StopPlay);
    owner.myplayFileEnd();
    return WaitFor([&told] { return told.count() > 0; }, 10000);
}

}  // namespace vesktest
