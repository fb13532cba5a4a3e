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
    // A sender or relay held up by a busy machine must not run the receiver dry: that restarts
    // it and forgets losses it was holding, and the figures would count the machine's pace.
    ReceivingEngine rx(rc);
    rx.playoutFollowsArrivals(20 * 48);  // 20 ms packets
    ASSERT_TRUE(rx.start());
    ImpairmentRelay relay(script);
    ASSERT_TRUE(relay.start(rx.port()));
    SendingEngine tx(G711(), relay.port());
    ASSERT_TRUE(tx.start());
    while (relay.received() < 160) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The last impaired packets have played: all six losses have come due (waited for, as a
    // busy machine plays them later; more than six would still show below).
    waitUntil([&] { return rx.quality().missingPackets >= 6; }, 20000);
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

// The receiver run in virtual time: its clock, the arrivals and the audio periods all follow a
// clock of the test's own, so the jitter and latency figures are exact. Minimum latency 10 ms,
// dynamic part up to 100 ms; 20 ms G.711 packets, the first arriving 10 ms after the origin.
//   packets   0- 49: steady.
//   packets  50-149: every odd packet 15 ms late, so the gaps alternate 35 and 5 ms and every
//                    inter-arrival time differs from the one before by 30 ms.
//   packets 150-399: steady again.
// Worked out from the rule, step by step:
// - Calm: the first gap only sets the last inter-arrival time (20); after that every change is
//   0, so the average and the peak stay 0 and the target stays at the minimum, 10 ms.
// - Shaken: packet 51 (gap 35) makes the average 15, packet 52 (gap 5) 30; it stays 30 (a
//   change equal to the average leaves it), the peak is 30 and the dynamic latency
//   (30 - 10) x 256 = 5120, a target of 30 ms.
// - After: packet 151 (gap 20 after 5: change 15) takes the average from 30 by ceil(15/20) = 1
//   to 29; then each steady gap takes ceil(average / 20) off: 27, 25, 23, 21, 19, 18, 17, 16,
//   15 at packet 160, and on to 0. The peak was last raised at packet 52, more than a second
//   before, so it follows the average packet by packet. The dynamic latency falls by 1/256 of
//   itself (rounded up) at most once a second: 5120 - 20 = 5100 (29 ms) at packet 155, and
//   29 ms at the end (5020).
// The jitter shown is 100 x peak / the receive latency in ms (about 60 ms calm and 80 ms from
// then on: the packets held plus three decoded buffers of about 20 ms).
std::atomic<int64_t> gVirtualMs{1000};
int64_t VirtualClock() {
    return gVirtualMs.load();
}

TEST(Impairment, JitterAndLatencyFollowTheRuleExactly) {
    livelib lib;
    initlive s{};
    fillEngineSetup(&s, PROTO_RTP, ENC_NO_ENCODING, 2, 2, 10, 100);
    lib.Init(&s);
    gVirtualMs = 1000;
    lib.Core()->receiver->SetClock(VirtualClock);

    const int count = 400;
    auto arrival = [](int i) { return 20 * i + 10 + (i >= 50 && i < 150 && i % 2 == 1 ? 15 : 0); };
    std::vector<int32_t> period(256 * 2);
    int next = 0;
    int64_t framesOut = 0;
    struct Sample {
        int at;                 // virtual ms
        int latencyMs, peakMs;  // worked out above
        ConnectionQuality q;
        int targetMs;
    } samples[] = {
        {1000, 10, 0, {}, 0},   // calm: packet 49 arrived at 990
        {2006, 30, 30, {}, 0},  // shaken: packet 99 at 2005
        {3211, 29, 15, {}, 0},  // settling: packet 160 at 3210
        {8000, 29, 0, {}, 0},   // after: every packet in
    };
    for (int t = 0; t <= 8000; ++t) {
        gVirtualMs = 1000 + t;
        while (next < count && arrival(next) <= t) {
            std::vector<uint8_t> p =
                rtpPacket(8, next, uint32_t(next * 160), 7, std::vector<uint8_t>(160, 0xD5));
            lib.ReceiveUDP(p.data(), int(p.size()));
            ++next;
        }
        while (framesOut < int64_t(t) * 48) {
            lib.ASIOAudioOut(period.data(), 256);
            framesOut += 256;
        }
        ConnectionQuality send{};
        for (Sample& x : samples)
            if (x.at == t) {
                lib.GetConnectionQuality(&send, &x.q);
                x.targetMs = lib.Core()->receiver->TargetLatencyMs();
            }
    }
    for (const Sample& x : samples) {
        EXPECT_EQ(x.q.latencyMs, x.latencyMs) << "at " << x.at << " ms";
        ASSERT_GT(x.targetMs, 50) << "at " << x.at << " ms";
        EXPECT_EQ(x.q.jitterPercent, 100 * x.peakMs / x.targetMs) << "at " << x.at << " ms";
        EXPECT_EQ(x.q.sequenceErrors, 0) << "at " << x.at << " ms";
        EXPECT_EQ(x.q.missingPackets, 0) << "at " << x.at << " ms";
    }
}

}  // namespace
