// A full disk for a test: the test runs once more, as root, in a private mount namespace with a
// small tmpfs of its own mounted on a fresh folder, so that a write there runs out of room as on
// a real disk, and nothing outside the namespace sees the mount.
//
//   const std::string disk = vesktest::smallDisk();
//   if (disk.empty()) {  // the first run: start the run on the small disk and report its result
//       ...GTEST_SKIP() unless vesktest::canMakeSmallDisk()...
//       EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(64));
//       return;
//   }
//   ... the test proper, writing below `disk` ...
#pragma once

#include <string>

namespace vesktest {

// The folder of the small file system this run of the test has, or empty outside such a run.
std::string smallDisk();
// True where a private mount namespace can be made (root with unshare).
bool canMakeSmallDisk();
// Runs the current test again on a tmpfs of `kib` KiB; prints its output and true when it ran
// and passed there. With `tempThere` that run's temporary folder (TMPDIR) is the folder "tmp" on
// the small disk, so that what the program writes there meets the full disk too.
bool runCurrentTestOnSmallDisk(int kib, bool tempThere = false);

}  // namespace vesktest
