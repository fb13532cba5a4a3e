/*
 * Runs one session and lends its control to other threads through current_, guarded by lock_, so
 * Abort can cancel it.
 */
#include "curlstep.h"

int CurlStep::Run(const CurlTransfer::Request& request, QString* error) {
    TransferControl control;
    {
        std::lock_guard<std::mutex> hold(lock_);
        current_ = &control;
    }
    std::string message;
    const int rc = CurlTransfer::RunResponsive(request, &control, &message);
    {
        // Cleared before the local control goes out of scope, so Abort cannot reach a dead one.
        std::lock_guard<std::mutex> hold(lock_);
        current_ = nullptr;
    }
    *error = rc == 0 ? QString() : QString::fromUtf8(message.c_str());
    return rc;
}

void CurlStep::Abort() {
    std::lock_guard<std::mutex> hold(lock_);
    if (current_) current_->Cancel();
}

TransferControl* CurlStep::Current() {
    std::lock_guard<std::mutex> hold(lock_);
    return current_;
}
