// Whether the far end of a connection hung up within a time limit, judged beside the window's
// thread. The window's thread reads a handed-over message on signals and may be busy elsewhere
// when the limit runs out; asked then whether the sender has closed, the connection answers for
// now, not for the moment the limit ran out, and a sender that paused past the limit and closed
// afterwards would pass for one that ended in time. A small thread of its own waits on the
// connection until the limit (in the system, woken by the hang-up, never polling in a circle)
// and keeps what it saw.
#pragma once

#include <thread>

class HangUpWatch {
public:
    // Watches the connected stream socket `fd` for `limitMs` from now. It watches a copy of the
    // descriptor, so the caller may close its own at any time.
    HangUpWatch(int fd, int limitMs);
    // Stops watching at once.
    ~HangUpWatch();
    HangUpWatch(const HangUpWatch&) = delete;
    HangUpWatch& operator=(const HangUpWatch&) = delete;

    // True when the far end hung up before the limit ran out. The answer is due at once once
    // the far end has hung up or the limit has passed, and the call waits for it otherwise; a
    // watch that could not be started answers false, so that nothing of unknown end is taken.
    bool hungUpInTime();
    // Whether the far end has hung up by now; never waits.
    bool farEndHungUp() const;

private:
    void watch(long long deadlineNs);
    void stop();

    int fd_ = -1;
    int wake_ = -1;  // an event counter that ends the watch early
    std::thread thread_;
    // Written by the watching thread before it ends, read only after it has been joined.
    bool inTime_ = false;
};
