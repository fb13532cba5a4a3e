// The receive path's threads together, as the owner runs them: the datagram worker stores
// packets (and decodes while the receiver starts or refills), the audio thread mixes and
// decodes, the GUI thread reads figures and meters and changes the latency window, which asks
// the worker for filler slots. Run under ThreadSanitizer, any unordered access is a failure.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveLink.h"

using namespace vesktest;

namespace {

// 5.33 ms of L16 stereo at 48 kHz (own byte 0xC9): 256 frames of a sine.
std::vector<uint8_t> L16Payload(int seq) {
    std::vector<uint8_t> p(1 + 256 * 4);
    p[0] = 0xC9;
    for (int i = 0; i < 256; ++i) {
        int16_t v = int16_t(8000 * std::sin(2 * M_PI * 1000.0 * (seq * 256 + i) / 48000.0));
        for (int c = 0; c < 2; ++c) {
            p[1 + 4 * i + 2 * c] = uint8_t(uint16_t(v) >> 8);
            p[2 + 4 * i + 2 * c] = uint8_t(v);
        }
    }
    return p;
}

std::atomic<int> gSent{0};
int CountDatagram(const unsigned char*, int length) {
    gSent.fetch_add(1);
    return length;
}

TEST(ReceiverThreads, WorkerAudioAndOwnerTogether) {
    livelib lib;
    initlive s{};
    // The engine also sends L16: its encoder thread reads the receiver's figures for the link
    // report while the audio thread updates them.
    fillEngineSetup(&s, PROTO_RTP, ENC_L16, 2, 2, 30, 100);
    s.sendDatagram = CountDatagram;
    lib.Init(&s);
    std::atomic<bool> run{true};
    std::atomic<int64_t> loud{0};

    std::thread worker([&] {
        // Every 10 ms the packets of 10 ms, now and then one dropped, doubled or swapped.
        int seq = 0;
        while (run) {
            for (int k = 0; k < 2; ++k, ++seq) {
                if (seq % 37 == 5) continue;
                std::vector<uint8_t> p = rtpPacket(22, seq & 0xFFFF, uint32_t(seq * 256), 9, L16Payload(seq));
                lib.ReceiveUDP(p.data(), int(p.size()));
                if (seq % 23 == 0) lib.ReceiveUDP(p.data(), int(p.size()));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::thread audio([&] {
        std::vector<int32_t> period(512);
        std::vector<int32_t> in(512, 0);
        while (run) {
            lib.ASIOAudioIn(in.data(), 256, true);
            lib.ASIOAudioOut(period.data(), 256);
            for (int32_t v : period)
                if (std::abs(int64_t(v)) > (int64_t(1) << 28)) ++loud;
            std::this_thread::sleep_for(std::chrono::microseconds(5333));
        }
    });
    for (int i = 0; i < 60; ++i) {
        ConnectionQuality send{}, receive{};
        lib.GetConnectionQuality(&send, &receive);
        int levels[8], peaks[8];
        lib.GetNetLevel(peaks, levels);
        lib.GetMicLevel(peaks, levels, 1);
        lib.SetReturnLevel(i % 2 ? -3.0 : 0.0, 0.0);
        lib.SetCUELevel(-6.0);
        if (i % 10 == 3) lib.setOption(OPT_LATENCY_WINDOW, (30 + (i % 20) * 5) | (100 << 16));
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    run = false;
    worker.join();
    audio.join();
    EXPECT_GT(loud.load(), 0);  // the tone came through
    EXPECT_GT(gSent.load(), 0);
    ConnectionQuality send{}, receive{};
    lib.GetConnectionQuality(&send, &receive);
    EXPECT_GT(receive.missingPackets, 0);
}

}  // namespace
