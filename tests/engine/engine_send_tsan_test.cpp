// The whole send path through the engine facade: device audio into livelib, framed, handed to
// the encoder thread (or encoded on the audio thread), packed and given to the owner's send
// function; options that reach the encoder; stop packets and keep-alive through the facade.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveMic.h"
#include "TestSupport.h"
#include "audiothreads.h"

namespace {

std::mutex sentLock;
std::vector<std::vector<uint8_t>> sent;

int Capture(const unsigned char* data, int length)
{
    std::lock_guard<std::mutex> g(sentLock);
    sent.emplace_back(data, data + length);
    return length;
}

size_t SentCount()
{
    std::lock_guard<std::mutex> g(sentLock);
    return sent.size();
}

struct Engine {
    initlive setup{};
    livelib lib;

    Engine(int type, int protocol, int channels = 1)
    {
        setup.encoderType = type;
        setup.protocol = protocol;
        setup.networkRate = 48000;
        setup.channels = channels;
        setup.inputChannels = channels;
        setup.outputChannels = 2;
        setup.inputRate = 48000;
        setup.outputRate = 48000;
        setup.variantCode = 37;
        setup.sendDatagram = Capture;
        setup.user = "";
        setup.password = "";
        setup.displayName = "Field";
        std::lock_guard<std::mutex> g(sentLock);
        sent.clear();
    }

    // One second of a 1 kHz tone in 256-frame periods; waits for the encoder thread.
    void Play(size_t wantPackets)
    {
        std::vector<int32_t> period(256 * size_t(setup.channels));
        for (int p = 0; p < 48000 / 256; ++p) {
            for (int i = 0; i < 256; ++i)
                for (int c = 0; c < setup.channels; ++c)
                    period[size_t(i) * setup.channels + c] =
                        int32_t(0.25 * 2147483647.0 * std::sin(2 * M_PI * 1000.0 * (p * 256 + i) / 48000));
            lib.Core()->ASIOAudioIn(period.data(), 256, true);  // the facade waits for a receiver
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Faster than real time, but never faster than the encoder thread takes the frames:
            // on a busy machine a full queue would drop them.
            const Threads* encoder = lib.Core()->encoderThread;
            if (encoder != nullptr)
                vesktest::waitUntil([&] { return encoder->queuedFrames() < uint32_t(kQueueSlots / 2); }, 20000);
        }
        for (int i = 0; i < 200 && SentCount() < wantPackets; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
};

}  // namespace

// Every encoder type reaches the wire through the facade: threaded ones and those encoded on
// the audio thread, in order and without gaps.
TEST(EngineSend, FramesLeaveTheEngineAsPackets)
{
    struct Case {
        int type, channels;
        size_t packetsPerSecond;
        int pt;
    } cases[] = {
        {ENC_G722, 1, 50, 9}, {ENC_G711_U, 1, 50, 0}, {ENC_L16, 2, 187, 22},
        {ENC_ULCC, 2, 93, 22}, {ENC_MP2, 2, 42, 14}, {ENC_OPUS_AUDIO, 2, 50, 21},
    };
    for (const Case& c : cases) {
        Engine e(c.type, PROTO_RTP, c.channels);
        ASSERT_EQ(e.lib.Init(&e.setup), 0);
        e.Play(c.packetsPerSecond - 2);
        e.lib.Exit();
        std::lock_guard<std::mutex> g(sentLock);
        // A busy machine may make the queue drop a frame; the stream must stay whole.
        ASSERT_GE(sent.size(), c.packetsPerSecond * 9 / 10) << c.type;
        EXPECT_LE(sent.size(), c.packetsPerSecond) << c.type;
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i][1] & 0x7F, c.pt) << c.type;
            EXPECT_EQ(sent[i][2] << 8 | sent[i][3], int(i)) << c.type << ": in order, no gaps";
        }
    }
}

// Options given to the facade reach the encoder; ConnectOff sends the stop packet; the own
// protocol's keep-alive leaves through the facade.
TEST(EngineSend, OptionsStopPacketsAndKeepAlive)
{
    {
        Engine e(ENC_G722, PROTO_RTP);
        e.setup.keyText = "k";
        e.lib.setOption(OPT_RECORDING, 1);
        ASSERT_EQ(e.lib.Init(&e.setup), 0);
        // The owner changes options while the encoder thread sends.
        std::atomic<bool> playing{true};
        std::thread owner([&] {
            for (int i = 0; playing; ++i) {
                e.lib.setOption(OPT_LINK_REPORT, i & 1);
                e.lib.setOption(OPT_OPUS_FLAGS, i & 4);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        e.Play(40);
        playing = false;
        owner.join();
        e.lib.ConnectOff();
        std::lock_guard<std::mutex> g(sentLock);
        ASSERT_GE(sent.size(), 40u);
        const auto& vp = sent[3];
        ASSERT_EQ(vp[0] & 0x10, 0x10);
        EXPECT_EQ(vp[12], 'V');
        EXPECT_EQ(vp[13], 'P');
        EXPECT_EQ(vp[16], 1) << "recording state from option 21";
        const auto& stop = sent.back();
        size_t header = 12 + ((stop[0] & 0x10) ? 4 + 4 * size_t(stop[15]) : 0);
        EXPECT_EQ(stop.size(), header) << "stop packet: no payload";
        EXPECT_EQ(stop[1] & 0x7F, 0);
        for (size_t i = 1; i < sent.size(); ++i)
            EXPECT_EQ(sent[i][2] << 8 | sent[i][3], (sent[i - 1][2] << 8 | sent[i - 1][3]) + 1) << "stop packet last";
    }
    {
        // After a stop the encoder thread serves frames again.
        Engine e(ENC_G722, PROTO_RTP);
        ASSERT_EQ(e.lib.Init(&e.setup), 0);
        e.Play(40);
        e.lib.ConnectOff();
        size_t before = SentCount();
        e.Play(before + 40);
        EXPECT_GE(SentCount(), before + 40);
    }
    {
        Engine e(ENC_G722, PROTO_SIP);
        ASSERT_EQ(e.lib.Init(&e.setup), 0);
        e.lib.ConnectOff();
        EXPECT_EQ(SentCount(), 0u) << "SIP calls end by signalling";
    }
    {
        Engine e(ENC_G722, PROTO_VESK);
        e.setup.user = "55@x";
        ASSERT_EQ(e.lib.Init(&e.setup), 0);
        EXPECT_EQ(e.lib.KeepAlive(0), 12 + 5);
        std::lock_guard<std::mutex> g(sentLock);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][1], 0x60);
        EXPECT_EQ(sent[0][11], 55);
    }
    {
        Engine e(ENC_G722, PROTO_RTP);
        e.lib.setOption(OPT_TIME_DIVERSITY, 60);
        ASSERT_EQ(e.lib.Init(&e.setup), 0);
        EXPECT_EQ(e.lib.Core()->encoder->SendState().diversitySlots, 3);
    }
}
