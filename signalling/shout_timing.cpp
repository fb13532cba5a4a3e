#include "shout_timing.h"

#include <cerrno>
#include <ctime>

uint64_t timing_get_time()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void timing_sleep(uint64_t ms)
{
    timespec left;
    left.tv_sec = static_cast<time_t>(ms / 1000);
    left.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}
