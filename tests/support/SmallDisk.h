// A file system of a given size (tmpfs) mounted over a folder for one scope, inside a test's own
// mount namespace (PrivateMounts.h): filled up it is a full disk, remounted it is a read-only
// one. Unmounted on destruction, so that the folder beneath can be removed.
#pragma once

#include <string>

#include "TestSupport.h"

namespace vesktest {

class SmallDisk {
public:
    SmallDisk(const std::string& folder, int kib) : m_folder(folder) {
        m_mounted = runCommand("mkdir -p '" + folder + "' && mount -t tmpfs -o size=" + std::to_string(kib) +
                               "k tmpfs '" + folder + "'") == 0;
    }
    ~SmallDisk() {
        if (m_mounted) runCommand("umount -l '" + m_folder + "'");
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    bool setReadOnly(bool readOnly) {
        return runCommand(std::string("mount -o remount,") + (readOnly ? "ro" : "rw") + " '" + m_folder +
                          "'") == 0;
    }
    // Fills what is left with the file `name` (in the disk's top folder); false when it is not full.
    bool fill(const std::string& name) {
        runCommand("cat /dev/zero > '" + m_folder + "/" + name + "' 2>/dev/null");
        std::string out;
        return runCommand("df --output=avail -B1 '" + m_folder + "' | tail -n 1", &out) == 0 &&
               std::stoll(out) == 0;
    }

private:
    std::string m_folder;
    bool m_mounted = false;
};

}  // namespace vesktest
