#include "CaptureClock.h"

void CaptureClock::Start(int64_t nowNs, int rate) {
    if (rate > 0) rate_ = rate;
    startNs_ = nowNs;
    taken_ = 0;
}

int CaptureClock::AheadMs(int64_t nowNs) const {
    if (startNs_ <= 0 || nowNs < startNs_) return 0;
    const int64_t passed = (nowNs - startNs_) / 1000 * rate_ / 1000000;
    const int64_t allowed = passed + passed / 1000 + int64_t(rate_) * kLeadMs / 1000;
    if (taken_ < allowed) return 0;
    return int((taken_ - allowed) * 1000 / rate_) + 1;
}
