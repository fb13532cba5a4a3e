// A streaming station end to end inside the engine: the engine creates the streaming client
// for an Icecast station, connect starts the source, the encoder's MP2 or AAC-LC (ADTS) frames
// reach a real icecast2, a listener decodes the tone, and disconnect ends the source.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "LiveLib.h"
#include "Live2Lib.h"
#include "ShoutLib.h"
#include "ShoutTestSupport.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

struct StreamingEngine {
    explicit StreamingEngine(shouttest::Icecast& ice, int encoderType)
        : server("127.0.0.1:" + std::to_string(ice.port())), password(ice.password()), mount("live")
    {
        setup.protocol = 0;  // Icecast
        setup.encoderType = encoderType;
        setup.bitrate = 128000;
        setup.networkRate = 48000;
        setup.channels = 2;
        setup.inputRate = 48000;
        setup.outputRate = 48000;
        setup.inputChannels = 2;
        setup.outputChannels = 2;
        setup.server = server.c_str();
        setup.password = password.c_str();
        setup.mount = mount.c_str();
    }
    // Pushes captured periods of a 1 kHz tone in real time until told to stop.
    void feed(std::atomic<bool>& run)
    {
        auto tone = sine32(48000, 2, 1.0, 1000, -6);
        size_t pos = 0;
        auto next = std::chrono::steady_clock::now();
        while (run) {
            if (pos + 512 > tone.size()) pos = 0;
            lib.Core()->ASIOAudioIn(tone.data() + pos, 256, true);
            pos += 512;
            next += std::chrono::microseconds(256 * 1000000 / 48000);
            std::this_thread::sleep_until(next);
        }
    }
    std::string server, password, mount;
    initlive setup{};
    livelib lib;
};

}  // namespace

struct EngineStreamCase {
    const char* name;
    int encoderType;
    const char* contentType;   // what the server announces
    const char* codec;         // what a listener sees
};

class EngineStreamCodec : public ::testing::TestWithParam<EngineStreamCase> {};

TEST_P(EngineStreamCodec, IcecastStationStreamsTheToneAndDisconnects)
{
    const EngineStreamCase& c = GetParam();
    if (!haveProgram("icecast2") || !haveProgram("ffmpeg") || !haveProgram("ffprobe"))
        GTEST_SKIP() << "icecast2, ffmpeg or ffprobe missing";
    shouttest::Icecast ice;
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;

    StreamingEngine e(ice, c.encoderType);
    ASSERT_EQ(e.lib.Init(&e.setup), 0);
    ASSERT_NE(e.lib.Core()->streamer, nullptr);
    ASSERT_EQ(e.lib.Connect(), 0) << ice.log();

    std::atomic<bool> run{true};
    std::thread feeder([&] { e.feed(run); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_NE(ice.mountStatus("/live").find(std::string("\"server_type\":\"") + c.contentType + "\""),
              std::string::npos)
        << ice.mountStatus("/live");

    std::string probe;
    runCommand("timeout 20 ffprobe -v error -show_entries stream=codec_name,sample_rate,channels "
               "-of compact=p=0:nk=1 " + ice.url("/live"), &probe);
    EXPECT_NE(probe.find(std::string(c.codec) + "|48000|2"), std::string::npos) << probe;

    std::vector<int16_t> heard;
    std::string log;
    bool decoded = ffmpegDecode(ice.url("/live"), 48000, 2, &heard, "-t 2", &log);
    run = false;
    feeder.join();
    ASSERT_TRUE(decoded) << log;
    ASSERT_GT(heard.size(), 48000u * 2);
    auto left = channelOf(heard, 2, 0);
    EXPECT_NEAR(dominantFrequency(left, 48000), 1000.0, 2.0);
    EXPECT_NEAR(rmsDbfs(left), -6.0, 1.5);
    EXPECT_EQ(e.lib.Core()->streamer->ShoutStatus(), 0);

    e.lib.ConnectOff();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ice.mountStatus("/live").empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(ice.mountStatus("/live").empty()) << "the source stayed after disconnect";
}

// The engine's own encoders: MPEG Layer II and AAC-LC in ADTS.
INSTANTIATE_TEST_SUITE_P(Codecs, EngineStreamCodec,
                         ::testing::Values(EngineStreamCase{"Mp2", ENC_MP2, "audio/mpeg", "mp2"},
                                           EngineStreamCase{"AacLc", ENC_AAC_LC, "audio/aacp", "aac"}),
                         [](const ::testing::TestParamInfo<EngineStreamCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(EngineStream, CodecThatCannotStreamIsRefusedAtConnect)
{
    if (!haveProgram("icecast2")) GTEST_SKIP() << "icecast2 missing";
    shouttest::Icecast ice;
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;
    StreamingEngine e(ice, 9);  // G.722 is neither MPEG audio nor ADTS
    e.setup.channels = 1;
    ASSERT_EQ(e.lib.Init(&e.setup), 0);
    EXPECT_LT(e.lib.Connect(), 0);
    EXPECT_TRUE(ice.mountStatus("/live").empty());
}
