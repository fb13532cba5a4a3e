/*
 * Runs one transfer body on a thread and publishes its percent, status, result and log for others
 * to poll. Run starts Work once; for a running task Cancel only asks the body to stop through
 * control_, and the destructor joins the worker. Atomics carry the numbers, logLock_ guards the
 * texts.
 */
#include "CkTask.h"

#include <chrono>
#include <condition_variable>

namespace {
// One lock and one signal serve all tasks, so an ending task wakes every waiter and each rechecks
// its own finished_.
std::mutex& EndLock() {
    static std::mutex lock;
    return lock;
}
std::condition_variable& EndSignal() {
    static std::condition_variable signal;
    return signal;
}
}  // namespace

CkTask::CkTask(Body body) : body_(std::move(body)) {}

CkTask::~CkTask() {
    Cancel();
    if (worker_.joinable()) worker_.join();
}

bool CkTask::Run() {
    // The exchange lets a single caller through; later calls get false.
    if (!body_ || started_.exchange(true)) return false;
    if (control_.Cancelled()) {
        status_ = kCancelledBeforeStart;
        finished_ = true;
        return false;
    }
    status_ = kRunning;
    worker_ = std::thread([this] { Work(); });
    return true;
}

void CkTask::Work() {
    if (keepLog_) Log(QStringLiteral("transfer started"));
    const int rc = body_(this, &control_);
    result_ = rc;
    // A body that returns 0 counts as completed even when a Cancel came late.
    if (rc == 0) {
        percent_ = 100;
        status_ = kCompleted;
    } else {
        status_ = control_.Cancelled() ? kCancelled : kFailed;
    }
    if (keepLog_)
        Log(QStringLiteral("transfer ended: %1")
                .arg(rc == 0 ? QStringLiteral("completed") : ResultErrorText()));
    {
        // Set last, once result and status are in place, and under the lock so that a waiter about
        // to sleep cannot miss the signal.
        std::lock_guard<std::mutex> hold(EndLock());
        finished_ = true;
    }
    EndSignal().notify_all();
}

void CkTask::Cancel() {
    control_.Cancel();
    if (!started_.load() && !finished_.load()) {
        started_ = true;
        status_ = kCancelledBeforeStart;
        finished_ = true;
    }
}

bool CkTask::Wait(int ms) {
    std::unique_lock<std::mutex> hold(EndLock());
    return EndSignal().wait_for(hold, std::chrono::milliseconds(ms), [this] { return finished_.load(); });
}

// A list of its own for the caller: a shared copy would let the worker's next append touch
// the array the caller is releasing.
QStringList CkTask::ProgressLog() const {
    std::lock_guard<std::mutex> hold(logLock_);
    QStringList copy;
    copy.reserve(log_.size());
    for (const QString& line : log_) copy.append(line);
    return copy;
}

QString CkTask::ResultErrorText() const {
    std::lock_guard<std::mutex> hold(logLock_);
    return errorText_;
}

QString CkTask::ServerAnswer() const {
    std::lock_guard<std::mutex> hold(logLock_);
    return serverAnswer_;
}

void CkTask::SetPercent(int percent) {
    // Clamped to 0..100: -5 becomes 0 and 130 becomes 100.
    percent_ = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    if (keepLog_) Log(QStringLiteral("percent %1").arg(percent_.load()));
}

void CkTask::SetError(const QString& text, const QString& answer) {
    std::lock_guard<std::mutex> hold(logLock_);
    errorText_ = text;
    serverAnswer_ = answer;
}

void CkTask::Log(const QString& line) {
    std::lock_guard<std::mutex> hold(logLock_);
    // Lines past the first 1000 are dropped.
    if (log_.size() < 1000) log_.append(line);
}
