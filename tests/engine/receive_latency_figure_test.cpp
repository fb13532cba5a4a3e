// The receiver's latency figure against the audio path, in virtual time: 20 ms G.711 packets
// arrive on a clock of the test's own and the output runs period by period on the same clock,
// so the moment a burst's first packet is played out is exact. The figure (receive figure 2)
// must equal that path plus the packet the sender filled and its encoder's half tick, within
// one period, whatever the jitter window; the link report's jitter load keeps its own base.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "LiveLink.h"

using namespace vesktest;

namespace {

std::atomic<int64_t> gNowMs{1000};
int64_t Now() {
    return gNowMs.load();
}

struct WindowCase {
    int minMs, maxMs;
};

void PrintTo(const WindowCase& w, std::ostream* os) {
    *os << w.minMs << "/" << w.maxMs;
}

class LatencyFigure : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LatencyFigure, AgreesWithThePlayedBurst) {
    const WindowCase w = GetParam();
    livelib lib;
    initlive s{};
    fillEngineSetup(&s, PROTO_RTP, ENC_NO_ENCODING, 2, 2, w.minMs, w.maxMs);
    lib.Init(&s);
    gNowMs = 1000;
    lib.Core()->receiver->SetClock(Now);

    constexpr int kBurstFirst = 100, kBurstPackets = 5, kPackets = 200;
    auto arrival = [](int i) { return 20 * i + 7; };
    // A-law: 0xD5 is silence, 0xAA and 0x2A the loudest positive and negative values (2 kHz).
    std::vector<uint8_t> quiet(160, 0xD5), loud(160);
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = (i / 2) % 2 ? 0x2A : 0xAA;

    std::vector<int32_t> period(256 * 2);
    int next = 0;
    int64_t framesOut = 0, onsetFrame = -1;
    int figureAtOnset = 0;
    for (int t = 0; t <= arrival(kPackets) && onsetFrame < 0; ++t) {
        gNowMs = 1000 + t;
        while (next < kPackets && arrival(next) <= t) {
            const bool burst = next >= kBurstFirst && next < kBurstFirst + kBurstPackets;
            std::vector<uint8_t> p = rtpPacket(8, next, uint32_t(next * 160), 7, burst ? loud : quiet);
            lib.ReceiveUDP(p.data(), int(p.size()));
            ++next;
        }
        while (framesOut < int64_t(t) * 48 && onsetFrame < 0) {
            lib.ASIOAudioOut(period.data(), 256);
            for (int i = 0; i < 256 && onsetFrame < 0; ++i)
                if (std::abs(int64_t(period[size_t(i) * 2])) > (int64_t(1) << 28)) onsetFrame = framesOut + i;
            framesOut += 256;
        }
        if (onsetFrame >= 0) {
            ConnectionQuality send{}, receive{};
            lib.GetConnectionQuality(&send, &receive);
            figureAtOnset = receive.bufferMs;
        }
    }
    ASSERT_GE(onsetFrame, 0) << "the burst never played";
    // Output frame m plays m / 48 ms after the origin; the packet arrived at its arrival time.
    const double pathMs = double(onsetFrame) / 48.0 - arrival(kBurstFirst);
    const double senderMs = 20.0 + 2.5;  // the packet's own 20 ms and the encoder's half tick
    EXPECT_NEAR(figureAtOnset, pathMs + senderMs, 256 / 48.0 + 1.0) << "path " << pathMs << " ms";
    EXPECT_GE(pathMs, w.minMs) << "the jitter store holds the window's minimum";
    // The link report's jitter load is still measured against the steered target.
    EXPECT_GT(lib.Core()->receiver->TargetLatencyMs(), 0);
    lib.Exit();
}

INSTANTIATE_TEST_SUITE_P(Windows, LatencyFigure,
                         ::testing::Values(WindowCase{0, 0}, WindowCase{60, 0}, WindowCase{100, 200}),
                         [](const ::testing::TestParamInfo<WindowCase>& i) {
                             return "min" + std::to_string(i.param.minMs) + "max" +
                                    std::to_string(i.param.maxMs);
                         });

}  // namespace
