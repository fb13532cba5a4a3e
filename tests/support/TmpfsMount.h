// A further small file system (tmpfs) mounted over a folder for one scope, for a test that runs
// on its small disk (SmallDisk.h: as root, in a private mount namespace), where it may mount
// more: filled up it is a full disk, remounted a read-only one. Unmounted on destruction, so that
// the folder beneath can be removed. The static helpers work on any mount, the small disk too.
#pragma once

#include <sys/statvfs.h>

#include <string>

#include "TestSupport.h"

namespace vesktest {

class TmpfsMount {
public:
    TmpfsMount(const std::string& folder, int kib) : m_folder(folder) {
        m_mounted = runCommand("mkdir -p '" + folder + "' && mount -t tmpfs -o size=" + std::to_string(kib) +
                               "k tmpfs '" + folder + "'") == 0;
    }
    ~TmpfsMount() {
        if (m_mounted) runCommand("umount -l '" + m_folder + "'");
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }

    // Remounts the file system mounted at `top` read-only or writable again.
    static bool setReadOnly(const std::string& top, bool readOnly) {
        return runCommand(std::string("mount -o remount,") + (readOnly ? "ro" : "rw") + " '" + top + "'") ==
               0;
    }
    // Lets the file system mounted at `top` hold only `spare` more files or folders, its room for
    // data left as it is: a disk whose names are used up refuses a new file as a full one does.
    static bool leaveNames(const std::string& top, unsigned long spare) {
        struct statvfs st {};
        if (statvfs(top.c_str(), &st) != 0) return false;
        const unsigned long used = st.f_files - st.f_ffree;
        return runCommand("mount -o remount,nr_inodes=" + std::to_string(used + spare) + " '" + top + "'") ==
               0;
    }
    // Fills what is left of the file system mounted at `top` with the file `name` below it; true
    // when nothing is left.
    static bool fill(const std::string& top, const std::string& name) {
        runCommand("cat /dev/zero > '" + top + "/" + name + "' 2>/dev/null");
        std::string out;
        return runCommand("df --output=avail -B1 '" + top + "' | tail -n 1", &out) == 0 &&
               out.find_first_not_of("0 \n") == std::string::npos;
    }

private:
    std::string m_folder;
    bool m_mounted = false;
};

}  // namespace vesktest
