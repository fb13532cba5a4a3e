// VESK_IN_OWN_MOUNTS() at the top of a test runs that test once more in a child process inside a
// new mount namespace (as root), where it may mount small file systems of its own (a full disk, a
// read-only one) that no other process sees and that vanish with it. Skipped without root.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "TestSupport.h"

namespace vesktest {

inline bool InOwnMounts() {
    return getenv("VESK_IN_OWN_MOUNTS") != nullptr;
}

// The variable that marks the rerun is given to the process started, never set in this one.
inline int RunCurrentTestInOwnMounts(std::string* output) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = 0;
    return runCommand("unshare -m --propagation private env VESK_IN_OWN_MOUNTS=1 '" + std::string(self) +
                          "' --gtest_filter=" + filter + " 2>&1",
                      output);
}

}  // namespace vesktest

#define VESK_IN_OWN_MOUNTS()                                                                          \
    do {                                                                                              \
        if (!vesktest::InOwnMounts()) {                                                               \
            if (geteuid() != 0 || !vesktest::haveProgram("unshare"))                                  \
                GTEST_SKIP() << "needs root with unshare for small file systems of its own";          \
            std::string out_;                                                                         \
            const int status_ = vesktest::RunCurrentTestInOwnMounts(&out_);                           \
            std::cout << out_;                                                                        \
            EXPECT_EQ(status_, 0) << "the test failed inside its mount namespace";                    \
            EXPECT_NE(out_.find("[  PASSED  ] 1 test"), std::string::npos) << "the test did not run"; \
            return;                                                                                   \
        }                                                                                             \
    } while (0)
