// Takes from the calling thread, for one scope, root's power to pass over a file's permissions
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER): a folder's mode then holds for the tests
// as it does for any user. The program writes its files on the thread that asks, so it meets it.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace vesktest {

class WithoutFileOverride {
public:
    WithoutFileOverride() {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct data[2];
        memcpy(data, m_saved, sizeof data);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            data[cap / 32].effective &= ~(1u << (cap % 32));
        syscall(SYS_capset, &m_header, data);
    }
    ~WithoutFileOverride() { syscall(SYS_capset, &m_header, m_saved); }
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

}  // namespace vesktest
