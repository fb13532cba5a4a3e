// Holds the audio thread up once, for the asked time, at its next period: a stand-in for a
// computer too busy to run it. Fixed storage only, as the audio thread's hooks must be.
#pragma once

#include <QThread>
#include <atomic>

#include "clivelib.h"

namespace vesktest {

struct AudioHolder {
    AudioPathHooks hooks;
    std::atomic<int> holdMs{0};
    AudioHolder() {
        hooks.context = this;
        hooks.engineInput = [](void* c, const int*, int, int) {
            const int ms = static_cast<AudioHolder*>(c)->holdMs.exchange(0);
            if (ms > 0) QThread::msleep(ms);
        };
    }
};

}  // namespace vesktest
