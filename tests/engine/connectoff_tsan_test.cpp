// Disconnecting a plain RTP stream sends its stop packet on the owner's thread while the audio
// thread keeps handing frames to the engine: the encoder side must have one user at a time, for
// a codec served by the encoder thread (Layer II) as for one encoded on the audio thread (ULCC).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"

namespace {

std::atomic<int> packets{0};
std::atomic<int> stopPackets{0};

int Count(const unsigned char* data, int length) {
    packets++;
    const int header = 12 + ((data[0] & 0x10) ? 4 + 4 * data[15] : 0);
    if (length == header) stopPackets++;
    return length;
}

}  // namespace

TEST(ConnectOffRace, StopPacketsWhileTheAudioThreadRuns) {
    struct Case {
        int type;
        bool threaded;
    } cases[] = {{ENC_MP2, true}, {ENC_ULCC, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        initlive setup{};
        setup.encoderType = c.type;
        setup.protocol = PROTO_RTP;
        setup.networkRate = 48000;
        setup.bitrate = 192000;
        setup.channels = 2;
        setup.inputChannels = 2;
        setup.outputChannels = 2;
        setup.inputRate = 48000;
        setup.outputRate = 48000;
        setup.sendDatagram = Count;
        setup.user = "";
        setup.password = "";
        setup.displayName = "Field";
        packets = 0;
        stopPackets = 0;
        livelib lib;
        ASSERT_EQ(lib.Init(&setup), 0);
        ASSERT_EQ(lib.Core()->encoderThreadUsed.load(), c.threaded);

        std::atomic<bool> run{true};
        std::thread audio([&] {
            std::vector<int32_t> period(256 * 2);
            for (int p = 0; run; ++p) {
                for (int i = 0; i < 256; ++i)
                    period[size_t(i) * 2] = period[size_t(i) * 2 + 1] =
                        int32_t(0.25 * 2147483647.0 * std::sin(2 * M_PI * 1000.0 * (p * 256 + i) / 48000));
                lib.Core()->ASIOAudioIn(period.data(), 256, true);
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
        const int rounds = 40;
        for (int i = 0; i < rounds; ++i) {
            // Audio flows between the disconnects (the machine may be slow: wait for it).
            const int before = packets - stopPackets;
            for (int w = 0; w < 2000 && packets - stopPackets < before + 2; ++w)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            lib.ConnectOff();
            EXPECT_EQ(lib.Connect(), 0);
        }
        run = false;
        audio.join();
        lib.Exit();
        EXPECT_EQ(stopPackets.load(), rounds);
        EXPECT_GE(packets - stopPackets, rounds * 2);
    }
}
