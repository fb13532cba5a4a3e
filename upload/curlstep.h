// One step of a client (connect, log in, change folder) run while the caller stays responsive;
// the Stop button can end it from the GUI thread.
#pragma once

#include <QString>
#include <mutex>

#include "curltransfer.h"

class CurlStep {
public:
    // Runs the session; returns libcurl's result and its message in `error` (empty on success).
    int Run(const CurlTransfer::Request& request, QString* error);
    // Ends the running step, if any.
    void Abort();
    // The control of the running step; null between steps.
    TransferControl* Current();

private:
    std::mutex lock_;
    TransferControl* current_ = nullptr;
};
