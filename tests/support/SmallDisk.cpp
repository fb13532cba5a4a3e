/*
 * Reruns the current test under a shell that has first mounted a tmpfs, then turns the child's
 * exit status and printed text into one pass or fail. The mount folder travels in an environment
 * variable, which the rerun reads back to learn that it is already on the small disk.
 */
#include "SmallDisk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "TestSupport.h"

namespace vesktest {

namespace {

const char kVariable[] = "VESK_SMALL_DISK";

// Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one and
// reopens: a'b becomes 'a'\''b'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string smallDisk() {
    const char* disk = getenv(kVariable);
    return disk != nullptr ? disk : "";
}

bool canMakeSmallDisk() {
    return geteuid() == 0 && haveProgram("unshare");
}

// The child gets the folder through its own environment: this process never sets a variable.
bool runCurrentTestOnSmallDisk(int kib, bool tempThere) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return false;
    self[n] = 0;
    TempDir mountPoint;
    const std::string temp = mountPoint.path() + "/tmp";
    // Paths are quoted here and the whole script once more below, one layer for each of the two
    // shells that parse it.
    const std::string script = "mount -t tmpfs -o size=" + std::to_string(kib) + "k tmpfs " +
                               quoted(mountPoint.path()) + (tempThere ? " && mkdir " + quoted(temp) : "") +
                               " && exec env " + kVariable + "=" + quoted(mountPoint.path()) +
                               (tempThere ? " TMPDIR=" + quoted(temp) : "") + " " + quoted(self) +
                               " --gtest_filter=" + filter;
    std::string output;
    const int status = runCommand("unshare -m sh -c " + quoted(script) + " 2>&1", &output);
    std::cout << output;
    // A filter that matches no test can also exit with 0, so the text must show one that passed.
    return status == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos;
}

}  // namespace vesktest
