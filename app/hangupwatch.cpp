#include "hangupwatch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <system_error>

namespace {

// A peer that closed or shut its sending side down, or a connection that failed: its end is known.
constexpr short kHungUp = POLLRDHUP | POLLHUP | POLLERR;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What is left until the deadline, in whole milliseconds rounded up, so that a wait never ends
// before it.
int MsUntil(long long deadlineNs) {
    const long long left = deadlineNs - NowNs();
    return left <= 0 ? 0 : static_cast<int>((left + 999999) / 1000000);
}

}  // namespace

HangUpWatch::HangUpWatch(int fd, int limitMs) {
    const long long deadline = NowNs() + static_cast<long long>(limitMs) * 1000000;
    fd_ = fd >= 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    wake_ = eventfd(0, EFD_CLOEXEC);
    if (fd_ < 0 || wake_ < 0) return;
    try {
        thread_ = std::thread([this, deadline] { watch(deadline); });
    } catch (const std::system_error&) {
        // No thread to be had: the answer stays false.
    }
}

HangUpWatch::~HangUpWatch() {
    stop();
    if (fd_ >= 0) ::close(fd_);
    if (wake_ >= 0) ::close(wake_);
}

bool HangUpWatch::hungUpInTime() {
    if (thread_.joinable()) thread_.join();
    return inTime_;
}

bool HangUpWatch::farEndHungUp() const {
    pollfd end{fd_, POLLRDHUP, 0};
    return fd_ >= 0 && ::poll(&end, 1, 0) == 1 && (end.revents & kHungUp) != 0;
}

// Only a hang-up wakes the wait (the data that comes is not asked for), or the deadline, or stop.
// A wait cut short by a signal goes on to the same deadline.
void HangUpWatch::watch(long long deadlineNs) {
    pollfd ends[2] = {{fd_, POLLRDHUP, 0}, {wake_, POLLIN, 0}};
    int ready;
    do ready = ::poll(ends, 2, MsUntil(deadlineNs));
    while (ready < 0 && errno == EINTR);
    inTime_ = ready > 0 && (ends[0].revents & kHungUp) != 0;
}

void HangUpWatch::stop() {
    if (!thread_.joinable()) return;
    const std::uint64_t one = 1;
    // The counter cannot be full after one write: the wait ends.
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    thread_.join();
}
