// Root passes over a file's permission bits (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER),
// so a test that runs as root (as CI does) would never see a folder that may not be written or
// a file that may not be read. While a WithoutFileOverride lives, the thread that made it has
// given up those powers, and a file's mode holds for it as it does for any user.
//
// Capabilities belong to a thread, not to the process: only what this thread opens is refused.
// Code that checks a path on another thread (a worker, a thread pool) still passes over the
// mode, so a test must make sure the check it looks at runs on the thread that made this.
#pragma once

#include <linux/capability.h>

namespace vesktest {

class WithoutFileOverride {
public:
    WithoutFileOverride();
    ~WithoutFileOverride();
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

    // True when the calling thread is now held to permission bits: the powers were given up,
    // or it never had them (not root).
    bool holds() const { return holds_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool saved_ok_ = false;
    bool holds_ = false;
};

}  // namespace vesktest
