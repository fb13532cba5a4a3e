// The play tick for tests that drive the engine owner without a live screen: the owner asks for
// it to start (2) and stop (3), and each tick runs `myplayTimer` on the tick's own thread, as the
// program's timer thread does.
#pragma once

#include <QObject>

#include "TimerThread.h"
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

}  // namespace vesktest
