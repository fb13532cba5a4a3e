// A relay between a sending and a receiving engine impairs the stream by script: the receiver's
// figures must report exactly what was done, and its latency target must follow jitter.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "LiveLink.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

// G.711 sends one 20 ms packet at a time: 50 packets a second.
SendingEngine::Config G711() {
    SendingEngine::Config c;
    c.encoderType = ENC_G711_A;
    c.channels = 1;
    c.networkRate = 48000;
    return c;
}

TEST(Impairment, FiguresReportExactlyWhatTheRelayDid) {
    // Losses (one, a burst of three, two), duplicates and swapped pairs, well apart.
    const int drops[] = {60, 90, 91, 92, 120, 121};
    const int duplicates[] = {70, 100};
    const int swaps[] = {80, 110};
    auto script = [&](int i) {
        RelayAction a;
        for (int d : drops) a.drop = a.drop || d == i;
        for (int d : duplicates) a.duplicate = a.duplicate || d == i;
        for (int s : swaps) a.swapWithNext = a.swapWithNext || s == i;
        return a;
    };
    ReceivingEngine::Config rc;
    rc.minLatencyMs = 100;
    rc.maxLatencyMs = 100;
    ReceivingEngine rx(rc);
    ASSERT_TRUE(rx.start());
    ImpairmentRelay relay(script);
    ASSERT_TRUE(relay.start(rx.port()));
    SendingEngine tx(G711(), relay.port());
    ASSERT_TRUE(tx.start());
    while (relay.received() < 160) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the last impaired packet played
    const ConnectionQuality q = rx.quality();
    tx.stop();
    relay.stop();
    rx.stop();

    EXPECT_EQ(relay.dropped(), 6);
    EXPECT_EQ(relay.duplicated(), 2);
    EXPECT_EQ(relay.swapped(), 2);
    EXPECT_EQ(q.missingPackets, 6);
    // Every missing packet is concealed; so is every filler slot the latency control added.
    EXPECT_EQ(rx.receiver()->Concealed(), 6 + rx.receiver()->FillersAdded());
    // A gap counts once; a swapped pair breaks the sequence three times (n+1, n, n+2).
    EXPECT_EQ(q.sequenceErrors, 3 + 2 * 3);
    EXPECT_EQ(rx.receiver()->Malformed(), 0);
}

// The same relay script run in virtual time: the receiver's clock, the arrivals and the audio
// periods all follow a clock of the test's own, so jitter and latency figures are exact.
std::atomic<int64_t> gVirtualMs{1000};
int64_t VirtualClock() { return gVirtualMs.load(); }

TEST(Impairment, LatencyFollowsJitterAndSettlesBack) {
    livelib lib;
    initlive s{};
    fillEngineSetup(&s, PROTO_RTP, ENC_NO_ENCODING, 2, 2, 20, 300);
    lib.Init(&s);
    lib.Core()->receiver->SetClock(VirtualClock);

    // 20 ms G.711 packets; from 1.5 s to 3.5 s held back by a triangle of 0 to 60 ms in steps of
    // 20 ms: arrival gaps of 40, 40, 40, 0, 0, 0 ms, never out of order.
    const int count = 400;
    const int kTriangle[6] = {0, 20, 40, 60, 40, 20};
    auto arrival = [&](int i) { return 20 * i + (i >= 72 && i < 174 ? kTriangle[i % 6] : 0); };
    std::vector<int32_t> period(256 * 2);
    int next = 0;
    int64_t framesOut = 0;
    ConnectionQuality calm{}, shaken{}, after{}, send{};
    for (int t = 0; t < 20 * count; ++t) {
        gVirtualMs = 1000 + t;
        while (next < count && arrival(next) <= t) {
            std::vector<uint8_t> p = rtpPacket(8, next, uint32_t(next * 160), 7, std::vector<uint8_t>(160, 0xD5));
            lib.ReceiveUDP(p.data(), int(p.size()));
            ++next;
        }
        while (framesOut < int64_t(t) * 48) {
            lib.ASIOAudioOut(period.data(), 256);
            framesOut += 256;
        }
        if (t == 1400) lib.GetConnectionQuality(&send, &calm);
        if (t == 3400) lib.GetConnectionQuality(&send, &shaken);
        if (t == 20 * count - 100) lib.GetConnectionQuality(&send, &after);
    }
    EXPECT_EQ(calm.latencyMs, 20);
    EXPECT_EQ(calm.missingPackets, 0);
    EXPECT_GE(shaken.latencyMs, 34);  // the target follows the 40 ms arrival jitter
    EXPECT_LE(shaken.latencyMs, 40);
    EXPECT_GT(shaken.bufferMs, calm.bufferMs);
    EXPECT_GT(shaken.jitterPercent, calm.jitterPercent);
    EXPECT_LT(after.latencyMs, shaken.latencyMs);  // 1/256 of itself a second back down
    EXPECT_GT(after.latencyMs, calm.latencyMs);
    EXPECT_LT(after.jitterPercent, shaken.jitterPercent);
    EXPECT_EQ(after.sequenceErrors, 0);
    EXPECT_EQ(after.missingPackets, 0);
}

}  // namespace
