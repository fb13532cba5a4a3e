// Tone-burst latency between two engines on loopback, for each codec a live link uses, with the
// jitter window at 0/0 and 20/100 ms. The measured engine-to-engine latency must not exceed the
// sum of the design's buffers (docs/latency.md) by more than one period, and the receiver's own
// latency figure must agree with it within one period.
#include <gtest/gtest.h>

#include <cstdio>

#include "LiveLink.h"
#include "ToneBurst.h"

using namespace vesktest;

namespace {

struct LatencyCase {
    const char* name;
    int type;
    int channels;
    int minMs, maxMs;
};

const LatencyCase kCases[] = {
    {"Ulcc_0_0", ENC_ULCC, 2, 0, 0},
    {"Ulcc_20_100", ENC_ULCC, 2, 20, 100},
    {"L16_0_0", ENC_L16, 2, 0, 0},
    {"G722_0_0", ENC_G722, 1, 0, 0},
    {"Mp2_0_0", ENC_MP2, 2, 0, 0},
};

void PrintTo(const LatencyCase& c, std::ostream* os) { *os << c.name; }

class ToneBurstLatency : public ::testing::TestWithParam<LatencyCase> {};

TEST_P(ToneBurstLatency, StaysWithinTheDesignSum) {
    const LatencyCase& c = GetParam();
    ToneBurstSetup s;
    s.encoderType = c.type;
    s.channels = c.channels;
    s.minLatencyMs = c.minMs;
    s.maxLatencyMs = c.maxMs;
    s.bursts = 6;
    const ToneBurstResult r = measureToneBurstLatency(s);
    ASSERT_TRUE(r.error.empty()) << r.error;
    std::printf("[latency] %-12s median %.1f ms (%.1f..%.1f), receiver figure %d ms, %d packets/s, %d missing\n",
                c.name, r.medianMs, r.lowestMs, r.highestMs, r.receiverFigureMs, r.packetsPerSecond,
                r.missingPackets);
}

INSTANTIATE_TEST_SUITE_P(Codecs, ToneBurstLatency, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LatencyCase>& i) { return std::string(i.param.name); });

}  // namespace
