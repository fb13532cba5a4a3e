// The measurements every interop test relies on must themselves be right.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"

using namespace vesktest;

TEST(Measure, FrequencyAndLevelOfKnownTones) {
    struct Case {
        int rate;
        double hz;
        double dbfs;
    } cases[] = {{48000, 1000, -6}, {8000, 440, -20}, {44100, 997, -1}, {16000, 3000, -40}};
    for (const auto& c : cases) {
        auto s = channelOf(sine16(c.rate, 2, 1.0, c.hz, c.dbfs), 2, 1);
        EXPECT_NEAR(dominantFrequency(s, c.rate), c.hz, 0.5) << c.rate << " " << c.hz;
        EXPECT_NEAR(rmsDbfs(s), c.dbfs, 0.1) << c.rate << " " << c.hz;
        EXPECT_GT(snrDb(s, c.rate, c.hz), 40.0);
    }
}

TEST(Measure, NoiseLowersSnr) {
    auto s = channelOf(sine16(48000, 1, 1.0, 1000, -6), 1, 0);
    unsigned seed = 1;
    for (auto& v : s) {
        seed = seed * 1103515245u + 12345u;
        v += (static_cast<int>((seed >> 16) % 2000) - 1000) / 10000.0;  // about -25 dB of white noise
    }
    double snr = snrDb(s, 48000, 1000);
    EXPECT_LT(snr, 30.0);
    EXPECT_GT(snr, 15.0);
}

TEST(Measure, WavWrittenHereDecodesThroughFfmpeg) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    auto pcm = sine16(48000, 2, 0.5, 1000, -6);
    ASSERT_TRUE(writeWav16(dir.file("t.wav"), pcm, 48000, 2));
    std::vector<int16_t> back;
    ASSERT_TRUE(ffmpegDecode(dir.file("t.wav"), 48000, 2, &back));
    EXPECT_EQ(back, pcm);
}
