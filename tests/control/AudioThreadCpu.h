// The CPU time the program's audio thread has used, read from the kernel's figures for this
// process's threads: what tests of a loop that must wait rather than spin judge it by.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace vesktest {

// CPU time the audio thread has used so far, in milliseconds (0 while it does not run).
inline int64_t AudioThreadCpuMs() {
    int64_t ticks = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return 0;
    while (dirent* e = readdir(tasks)) {
        if (atoi(e->d_name) <= 0) continue;
        const std::string task = "/proc/self/task/" + std::string(e->d_name);
        const std::vector<uint8_t> comm = readFile(task + "/comm");
        if (std::string(comm.begin(), comm.end()) != "AudioThread\n") continue;
        const std::vector<uint8_t> raw = readFile(task + "/stat");
        const std::string stat(raw.begin(), raw.end());
        const size_t end = stat.rfind(')');
        if (end == std::string::npos) continue;
        std::istringstream fields(stat.substr(end + 2));
        std::string field;
        long long utime = 0, stime = 0;
        // After the name: state is field 3; utime and stime are fields 14 and 15.
        for (int i = 3; i <= 15 && fields >> field; i++) {
            if (i == 14) utime = atoll(field.c_str());
            if (i == 15) stime = atoll(field.c_str());
        }
        ticks += utime + stime;
    }
    closedir(tasks);
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

}  // namespace vesktest
