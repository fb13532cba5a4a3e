// VESK_IN_OWN_NETNS() at the top of a test runs that test once more in a child process inside a
// new network and mount namespace (as root): loopback up, a veth pair vk0 (10.77.0.1) and vk1
// (10.77.0.2) with the multicast route on vk0, and /etc/resolv.conf bind-mounted to name
// 127.0.0.1 as the only DNS server (the test may start its own there). Nothing reaches any
// network outside the namespace.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "ControlTestSupport.h"
#include "TestSupport.h"

namespace vesktest {

inline bool InTestNetns() {
    return getenv("VESK_IN_NETNS") != nullptr;
}

inline int RunCurrentTestInNetns(std::string* output) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = 0;
    TempDir dir;
    const std::string resolv = dir.file("resolv.conf");
    const std::string text = "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n";
    writeFile(resolv, text.data(), text.size());
    const std::string script =
        "set -e; ip link set lo up; "
        "ip link add vk0 type veth peer name vk1; "
        "ip addr add 10.77.0.1/24 dev vk0; ip addr add 10.77.0.2/24 dev vk1; "
        "ip link set vk0 up; ip link set vk1 up; "
        "ip route add 224.0.0.0/4 dev vk0; "
        "mount --bind " +
        resolv +
        " /etc/resolv.conf; "
        "exec env VESK_IN_NETNS=1 " +
        std::string(self) + " --gtest_filter=" + filter;
    return runCommand("unshare -n --mount sh -c '" + script + "'", output);
}

}  // namespace vesktest

// Runs the rest of the test in a fresh network namespace; skipped where that cannot be made.
#define VESK_IN_OWN_NETNS() VESK_IN_OWN_NETNS_WITH(vesktest::QtApp())

// The same, making the test's application object with `makeApp` inside the namespace.
#define VESK_IN_OWN_NETNS_WITH(makeApp)                                                              \
    do {                                                                                             \
        if (!vesktest::InTestNetns()) {                                                              \
            if (geteuid() != 0 || !vesktest::haveProgram("unshare") || !vesktest::haveProgram("ip")) \
                GTEST_SKIP() << "needs root with unshare and ip for a private network namespace";    \
            std::string out_;                                                                        \
            const int status_ = vesktest::RunCurrentTestInNetns(&out_);                              \
            std::cout << out_;                                                                       \
            EXPECT_EQ(status_, 0) << "the test failed inside its network namespace";                 \
            EXPECT_NE(out_.find("1 test"), std::string::npos) << "the test did not run";             \
            return;                                                                                  \
        }                                                                                            \
        makeApp;                                                                                     \
    } while (0)
