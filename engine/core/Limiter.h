// The gain-reduction table of the engine's limiters (input processing and output mixers).
// Entry i is the factor (2^31 = 1.0) for an envelope of 0x7C0000 + i x 2^18 on the 24-bit
// scale: floor(3932160 / (124 + 4 i)) x 65536, 0.968 at the threshold falling to 0.007.
#pragma once

#include <cstdint>

constexpr int kLimiterEntries = 4096;
constexpr int32_t kLimiterThreshold = 0x7C0000;
constexpr int kLimiterShift = 18;

struct LimiterTableData {
    int32_t v[kLimiterEntries];
};

constexpr LimiterTableData BuildLimiterTable() {
    LimiterTableData t{};
    for (int i = 0; i < kLimiterEntries; ++i) t.v[i] = int32_t(3932160 / (124 + 4 * i)) * 65536;
    return t;
}

// Built by the compiler, so every thread finds it ready.
inline constexpr LimiterTableData kLimiterTable = BuildLimiterTable();

// Limits one sample on the 24-bit scale against its envelope; the index is clamped so any
// envelope, however loud, stays inside the table, and the result is held inside 24 bits.
inline int32_t LimitSample(int64_t v, int32_t envelope) {
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < -INT32_MAX) v = -INT32_MAX;
    if (envelope > kLimiterThreshold) {
        int64_t index = (int64_t(envelope) - kLimiterThreshold) >> kLimiterShift;
        if (index >= kLimiterEntries) index = kLimiterEntries - 1;
        v = ((v * kLimiterTable.v[index]) >> 32) * 2;
    }
    if (v > 0x7FFFFF) v = 0x7FFFFF;
    if (v < -0x7FFFFF) v = -0x7FFFFF;
    return int32_t(v);
}
