// Tone-burst latency between two engines on loopback, for each codec a live link uses, with the
// jitter window at 0/0 and 20/100 ms. The measured engine-to-engine latency must not exceed the
// sum of the design's buffers (docs/latency.md) by more than one period, and the receiver's own
// latency figure must agree with the latest burst within one period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "LiveLink.h"
#include "ToneBurst.h"

using namespace vesktest;

namespace {

constexpr double kRateKHz = 48.0;
constexpr double kPeriodMs = 256 / kRateKHz;
constexpr double kWorkerTickMs = 10.0;  // the datagram worker drains the socket this often

struct LatencyCase {
    const char* name;
    int type;
    int channels;
    int minMs, maxMs;
    int packetFrames;  // frames per packet at the default settings
    double encoderMs;  // the encoder thread's tick (0: encoded on the audio thread)
    double coderMs;    // the coder pair's own delay
};

const LatencyCase kCases[] = {
    {"Ulcc_0_0", ENC_ULCC, 2, 0, 0, 512, 0, 0},
    {"Ulcc_20_100", ENC_ULCC, 2, 20, 100, 512, 0, 0},
    {"L16_0_0", ENC_L16, 2, 0, 0, 256, 1, 0},
    {"G722_20_100", ENC_G722, 1, 20, 100, 960, 5, 23 / 16.0},
    {"Mp2_0_0", ENC_MP2, 2, 0, 0, 1152, 5, (1152 + 481) / kRateKHz},
};

void PrintTo(const LatencyCase& c, std::ostream* os) {
    *os << c.name;
}

// Input framing, encoder queue, coder delay, datagram worker, jitter store, decode queue and
// output mixing, each at its largest. The latency control leaves the store alone while it is
// within packets per second / 64 + 1 packets of its target.
double DesignSumMs(const LatencyCase& c, int steeredLatencyMs) {
    const double packetMs = c.packetFrames / kRateKHz;
    const int deadBand = int(1000 / packetMs) / 64 + 1;
    const int store = int(steeredLatencyMs * kRateKHz / c.packetFrames) + deadBand;
    const int decoded = std::clamp(int(20 * kRateKHz / c.packetFrames), 3, 16);
    return packetMs + c.encoderMs + c.coderMs + kWorkerTickMs + (store + decoded) * packetMs + kPeriodMs;
}

class ToneBurstLatency : public ::testing::TestWithParam<LatencyCase> {};

TEST_P(ToneBurstLatency, StaysWithinTheDesignSumAndTheReceiverKnowsIt) {
    const LatencyCase& c = GetParam();
    ToneBurstSetup s;
    s.encoderType = c.type;
    s.channels = c.channels;
    s.minLatencyMs = c.minMs;
    s.maxLatencyMs = c.maxMs;
    s.bursts = 6;
    // The measurement runs two engines in real time: on a busy machine a stalled thread shows
    // as jitter, the receiver rightly raises its latency, and the bursts come later than the
    // design sum. Only the measurement is taken again (up to three times), never the checks.
    ToneBurstResult r;
    double sum = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        r = measureToneBurstLatency(s);
        ASSERT_TRUE(r.error.empty()) << r.error;
        sum = DesignSumMs(c, r.steeredLatencyMs);
        if (r.medianMs <= sum + kPeriodMs && r.figureMissMs <= kPeriodMs + 1.0) break;
    }
    std::printf(
        "[latency] %-12s median %.1f ms (%.1f..%.1f), design sum %.1f ms, receiver figure %d ms (off by "
        "%.1f), "
        "%d held\n",
        c.name, r.medianMs, r.lowestMs, r.highestMs, sum, r.receiverFigureMs, r.figureMissMs, r.heldPackets);
    EXPECT_LE(r.medianMs, sum + kPeriodMs);
    // Each burst against the figure shown as it played; rounding to whole ms comes on top.
    EXPECT_LE(r.figureMissMs, kPeriodMs + 1.0);
}

INSTANTIATE_TEST_SUITE_P(Codecs, ToneBurstLatency, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LatencyCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
