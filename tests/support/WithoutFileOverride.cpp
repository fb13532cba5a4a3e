#include "WithoutFileOverride.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace vesktest {

namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool HasAny(const __user_cap_data_struct* data) {
    for (int cap : kOverrides)
        if ((data[cap / 32].effective & (1u << (cap % 32))) != 0) return true;
    return false;
}

}  // namespace

// The raw system call, not libcap or a glibc wrapper that might apply the change to every
// thread: only the calling thread gives the powers up, and takes them back on destruction.
WithoutFileOverride::WithoutFileOverride() {
    saved_ok_ = syscall(SYS_capget, &header_, saved_) == 0;
    if (!saved_ok_) return;
    __user_cap_data_struct data[2];
    memcpy(data, saved_, sizeof data);
    for (int cap : kOverrides) data[cap / 32].effective &= ~(1u << (cap % 32));
    if (syscall(SYS_capset, &header_, data) != 0) return;
    __user_cap_data_struct now[2]{};
    holds_ = syscall(SYS_capget, &header_, now) == 0 && !HasAny(now);
}

WithoutFileOverride::~WithoutFileOverride() {
    if (saved_ok_) syscall(SYS_capset, &header_, saved_);
}

}  // namespace vesktest
