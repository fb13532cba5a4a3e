// A SIP call's receive format handed to the receiver while it runs: the owner's thread moves it
// to another format (a re-INVITE answered in a new one) while the datagram worker filters and
// stores packets by the settled payload type and the decoding side detects the stream from the
// format. Run under ThreadSanitizer, any unordered access is a failure.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "LiveLib.h"
#include "LiveLink.h"
#include "LiveUDP.h"

using namespace vesktest;

namespace {

SdpMedia Format(const char* name, int rate, int channels) {
    SdpMedia m{};
    m.payloadType = 96;
    m.rate = rate;
    m.channels = channels;
    snprintf(m.name, sizeof m.name, "%s", name);
    return m;
}

TEST(ReceiveFormat, HandedOverWhileTheReceiverRuns) {
    initlive s{};
    fillEngineSetup(&s, PROTO_SIP, ENC_G722, 1, 2, 30, 100);
    liveudp rx(&s, 0);
    const SdpMedia l16 = Format("L16", 48000, 2), pcma = Format("PCMA", 8000, 1);
    rx.SetNegotiatedMedia(&l16, 0);
    std::atomic<bool> run{true};
    std::thread worker([&] {
        int seq = 0;
        while (run) {
            std::vector<uint8_t> p =
                rtpPacket(96, seq & 0xFFFF, uint32_t(seq * 160), 7, std::vector<uint8_t>(160, uint8_t(seq)));
            rx.ReceiveUDP(p.data(), int(p.size()));
            ++seq;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    std::thread decoder([&] {
        while (run) {
            if (rx.TryDecodeToken()) {
                rx.CheckDynamicPayload();
                rx.ReleaseDecodeToken();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < 300; ++i) {
        rx.SetNegotiatedMedia(i % 2 == 0 ? &pcma : &l16, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    rx.SetNegotiatedMedia(&pcma, 0);
    run = false;
    worker.join();
    decoder.join();
    // The last format handed over is the one the stream is decoded by.
    ASSERT_TRUE(rx.TryDecodeToken());
    rx.CheckDynamicPayload();
    rx.ReleaseDecodeToken();
    EXPECT_EQ(ENC_G711_A, rx.DetectedType());
    EXPECT_EQ(8000, rx.StreamRate());
}

}  // namespace
