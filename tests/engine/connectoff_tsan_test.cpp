// Disconnecting a plain RTP stream sends its stop packet on the owner's thread while the audio
// thread keeps handing frames to the engine: the encoder side must have one user at a time, for
// a codec served by the encoder thread (Layer II) as for one encoded on the audio thread (ULCC).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "TestSupport.h"
#include "audiothreads.h"

namespace {

std::atomic<int> packets{0};
std::atomic<int> stopPackets{0};

int Count(const unsigned char* data, int length) {
    packets++;
    const int header = 12 + ((data[0] & 0x10) ? 4 + 4 * data[15] : 0);
    if (length == header) stopPackets++;
    return length;
}

// A plain RTP stream at 48 kHz and 192 kbit/s whose datagrams go to `send`.
initlive PlainRtp(int type, int channels, int (*send)(const unsigned char*, int)) {
    initlive setup{};
    setup.encoderType = type;
    setup.protocol = PROTO_RTP;
    setup.networkRate = 48000;
    setup.bitrate = 192000;
    setup.channels = channels;
    setup.inputChannels = channels;
    setup.outputChannels = 2;
    setup.inputRate = 48000;
    setup.outputRate = 48000;
    setup.sendDatagram = send;
    setup.user = "";
    setup.password = "";
    setup.displayName = "Field";
    return setup;
}

}  // namespace

TEST(ConnectOffRace, StopPacketsWhileTheAudioThreadRuns) {
    struct Case {
        int type;
        bool threaded;
    } cases[] = {{ENC_MP2, true}, {ENC_ULCC, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        initlive setup = PlainRtp(c.type, 2, Count);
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

// What a receiver of the stream gets, in order.
namespace {

std::mutex wireLock;
std::vector<std::vector<uint8_t>> wire;

int Receive(const unsigned char* data, int length) {
    std::lock_guard<std::mutex> g(wireLock);
    wire.emplace_back(data, data + length);
    return length;
}

size_t PayloadOffset(const std::vector<uint8_t>& p) {
    return (p[0] & 0x10) ? 16 + 4 * size_t(p[14] << 8 | p[15]) : 12;
}

// The stop packet: payload type 0 and nothing after the header.
bool IsStopPacket(const std::vector<uint8_t>& p) {
    return (p[1] & 0x7F) == 0 && p.size() == PayloadOffset(p);
}

}  // namespace

// The audio thread has passed its check and is about to queue a frame when the owner
// disconnects: the owner stops the encoder thread, sends the stop packet and starts the thread
// again, and only then does the frame land in the queue. The restarted thread must drop it
// (and count it): a receiver gets no audio after the stop packet. Fresh frames still flow.
TEST(ConnectOffRace, AFrameQueuedWhileTheThreadStopsIsNotSentAfterTheStopPacket) {
    struct Case {
        int type, channels;
    } cases[] = {{ENC_L16, 2}, {ENC_G722, 1}, {ENC_MP2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        initlive setup = PlainRtp(c.type, c.channels, Receive);
        {
            std::lock_guard<std::mutex> g(wireLock);
            wire.clear();
        }
        livelib lib;
        ASSERT_EQ(lib.Init(&setup), 0);
        live2lib* core = lib.Core();
        Threads* thread = core->encoderThread;
        ASSERT_TRUE(core->encoderThreadUsed.load());
        // This test's thread is the audio thread: the engine has one writer to its queue.
        std::vector<int32_t> period(256 * size_t(c.channels), 1 << 28);
        auto play = [&](int periods) {
            for (int p = 0; p < periods; ++p) {
                for (size_t i = 0; i < period.size(); ++i) period[i] = (p * 7 + int(i)) % 64 * (1 << 24);
                core->ASIOAudioIn(period.data(), 256, true);
                ASSERT_TRUE(vesktest::waitUntil([&] { return thread->queuedFrames() < 4; }, 20000));
            }
        };
        auto sent = [&] {
            std::lock_guard<std::mutex> g(wireLock);
            return wire.size();
        };
        play(60);
        ASSERT_TRUE(vesktest::waitUntil([&] { return thread->queuedFrames() == 0 && sent() > 3; }, 20000));

        const Threads::Reservation held = thread->reserve();
        ASSERT_TRUE(held.valid);
        const uint32_t droppedBefore = thread->droppedAtStop();
        lib.ConnectOff();
        std::vector<int32_t> frame(size_t(setup.frameSize) * size_t(c.channels), 1 << 28);
        thread->commit(held, frame.data(), int(frame.size()));
        // The restarted thread takes the frame out of the queue, one way or the other.
        ASSERT_TRUE(vesktest::waitUntil([&] { return thread->queuedFrames() == 0; }, 20000));
        EXPECT_EQ(thread->droppedAtStop(), droppedBefore + 1);
        {
            std::lock_guard<std::mutex> g(wireLock);
            ASSERT_FALSE(wire.empty());
            EXPECT_TRUE(IsStopPacket(wire.back())) << "the stop packet is the last packet";
            size_t stops = 0;
            for (const auto& p : wire) stops += IsStopPacket(p) ? 1 : 0;
            EXPECT_EQ(stops, 1u);
        }

        // Frames that the audio thread queues after the restart are sent again.
        const size_t afterStop = sent();
        play(60);
        EXPECT_TRUE(vesktest::waitUntil([&] { return sent() > afterStop + 2; }, 20000));
        lib.Exit();
    }
}

// A stream that stops while the microphone stays on (the audio keeps coming, part of an encoder
// frame is collected) and starts again without a new set-up: what a receiver gets after the stop
// packet is, byte for byte, what a fresh engine sends for the same audio. Nothing of the stopped
// stream rides along: not the partly filled frame, not the send delay line, not the input the
// rate converter holds, not the codec's memory of the frames before.
namespace {

// A tone of its own per stream: interleaved periods of 256 frames, `first` counted from the
// stream's start.
void Tone(std::vector<int32_t>& period, int channels, int first, double hz, double level) {
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < channels; ++c)
            period[size_t(i) * channels + c] = int32_t(
                level * 2147483647.0 * std::sin(2 * M_PI * (hz + 50 * c) * (first * 256 + i) / 48000));
}

// Plays `periods` periods of the tone as sent (or not), as the audio thread would, one frame
// at most queued ahead of the encoder thread.
void Play(livelib& lib, int channels, int periods, double hz, double level, bool sending) {
    std::vector<int32_t> period(256 * size_t(channels));
    for (int p = 0; p < periods; ++p) {
        Tone(period, channels, p, hz, level);
        lib.Core()->ASIOAudioIn(period.data(), 256, sending);
        ASSERT_TRUE(
            vesktest::waitUntil([&] { return lib.Core()->encoderThread->queuedFrames() < 2; }, 20000));
    }
    ASSERT_TRUE(vesktest::waitUntil([&] { return lib.Core()->encoderThread->queuedFrames() == 0; }, 20000));
}

// The payloads of the audio packets that follow the last stop packet on the wire.
std::vector<std::vector<uint8_t>> AudioAfterLastStop() {
    std::lock_guard<std::mutex> g(wireLock);
    size_t from = 0;
    for (size_t i = 0; i < wire.size(); ++i)
        if (IsStopPacket(wire[i])) from = i + 1;
    std::vector<std::vector<uint8_t>> payloads;
    for (size_t i = from; i < wire.size(); ++i)
        if (wire[i].size() > PayloadOffset(wire[i]))
            payloads.emplace_back(wire[i].begin() + long(PayloadOffset(wire[i])), wire[i].end());
    return payloads;
}

}  // namespace

TEST(ConnectOff, TheNextStreamStartsWithNothingOfTheStoppedOne) {
    struct Case {
        const char* what;
        int type, channels, networkRate, sendDelay, gapPeriods;
    } cases[] = {
        {"L16: the partly filled frame, reconnected at once", ENC_L16, 1, 48000, 0, 0},
        {"L16: the send delay line", ENC_L16, 2, 48000, 3000, 1},
        {"L16 at 44100 Hz: the rate converter's input", ENC_L16, 2, 44100, 0, 1},
        {"G.722: the codec state", ENC_G722, 1, 48000, 0, 1},
        {"Layer II: the codec's frames in hand", ENC_MP2, 2, 48000, 0, 1},
        {"AAC-LC: the codec's frames in hand", ENC_AAC_LC, 2, 48000, 0, 2},
        {"Opus", ENC_OPUS_AUDIO, 2, 48000, 0, 1},
        {"ULCC, encoded on the audio thread", ENC_ULCC, 2, 48000, 0, 1},
    };
    constexpr int kSecondStream = 48;  // periods: several frames of every codec
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        initlive setup = PlainRtp(c.type, c.channels, Receive);
        setup.networkRate = c.networkRate;
        setup.bitrate = c.type == ENC_OPUS_AUDIO ? 128000 : 192000;

        // What follows the last stop packet when a connected engine first runs `before` (nothing
        // for a fresh engine), then the second stream.
        auto secondStream = [&](const std::function<void(livelib&)>& before) {
            {
                std::lock_guard<std::mutex> g(wireLock);
                wire.clear();
            }
            livelib lib;
            EXPECT_EQ(lib.Init(&setup), 0);
            lib.setOption(OPT_SEND_DELAY, c.sendDelay);
            EXPECT_EQ(lib.Connect(), 0);
            before(lib);
            Play(lib, c.channels, kSecondStream, 440, 0.25, true);
            const std::vector<std::vector<uint8_t>> payloads = AudioAfterLastStop();
            lib.Exit();
            return payloads;
        };
        // The stream that stops with 256 frames of its last encoder frame collected (11 periods
        // never fill whole frames of 512, 960, 1024 or 1152 samples), and starts again.
        const auto again = secondStream([&](livelib& lib) {
            Play(lib, c.channels, 11, 1000, 0.5, true);
            lib.ConnectOff();
            Play(lib, c.channels, c.gapPeriods, 1000, 0.5, false);
            ASSERT_EQ(lib.Connect(), 0);
        });
        // A fresh engine sends the second stream's audio alone.
        const auto fresh = secondStream([](livelib&) {});
        EXPECT_GE(fresh.size(), 3u);
        EXPECT_EQ(again.size(), fresh.size());
        for (size_t i = 0; i < std::min(again.size(), fresh.size()); ++i)
            EXPECT_EQ(again[i], fresh[i]) << "audio packet " << i << " after the stop";
    }
}
