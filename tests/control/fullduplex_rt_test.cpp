// Ten seconds of full duplex on the paced device, as on air: the capture tone reaches the
// engine's input, the engine's output reaches the playback file frame for frame, the loop keeps
// pace without xruns once running, and the cost of each period's callbacks is reported.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ControlTestSupport.h"
#include "PacedAlsa.h"

using namespace vesktest;

namespace {

constexpr int kRate = 48000;
constexpr int kRunMs = 10000;

// Runs on the audio thread with fixed storage only.
struct DuplexTap {
    // Engine input of one second, taken once `take` is raised.
    std::vector<int> input = std::vector<int>(kRate * 2);
    std::atomic<bool> take{false};
    std::atomic<int> inputFill{0};
    // The engine output: a 440 Hz sine (exactly 440 cycles per second of samples), left at
    // -10 dBFS and right inverted, continued frame by frame.
    std::vector<int> table = std::vector<int>(kRate);
    int64_t outFrame = 0;
    AudioPathHooks hooks;
    DuplexTap()
    {
        const double amplitude = 2147483647.0 * std::pow(10.0, -10.0 / 20.0);
        for (int i = 0; i < kRate; i++)
            table[i] = static_cast<int>(amplitude * std::sin(2.0 * M_PI * 440.0 * i / kRate));
        hooks.context = this;
        hooks.engineInput = [](void* c, const int* s, int frames, int channels) {
            auto* t = static_cast<DuplexTap*>(c);
            if (!t->take || channels != 2)
                return;
            int fill = t->inputFill;
            int n = frames * 2;
            if (fill + n > static_cast<int>(t->input.size()))
                n = static_cast<int>(t->input.size()) - fill;
            memcpy(&t->input[fill], s, sizeof(int) * n);
            t->inputFill = fill + n;
        };
        hooks.engineOutput = [](void* c, int* s, int frames, int channels) {
            auto* t = static_cast<DuplexTap*>(c);
            for (int f = 0; f < frames; f++, t->outFrame++) {
                int v = t->table[t->outFrame % kRate];
                s[f * channels] = v;
                if (channels > 1)
                    s[f * channels + 1] = -v;
            }
        };
    }
};

}  // namespace

TEST(FullDuplex, TenSecondsOnThePacedDevice)
{
    QtApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.frequency = 1000;
    o.levelDb = -6;
    PacedAlsa dev(o);

    CLiveLib owner;
    DuplexTap tap;
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, kRate, 2);
    owner.NewProfile(&s);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner.Startlivelib(0);
    owner.talking = true;
    owner.connectionState = ConnState::Sending;
    owner.setAudioPathHooks(&tap.hooks);
    ASSERT_EQ(owner.AudioOn(), 0);

    // The meters poll every 30 ms while the audio runs, as the live screen does.
    QElapsedTimer clock;
    clock.start();
    int64_t periodsAtHalfSecond = -1;
    int polls = 0;
    while (clock.elapsed() < kRunMs) {
        QSignalSpy idle(&owner, &CLiveLib::reloadCurrentStation);
        idle.wait(30);
        level in, ret;
        ASSERT_TRUE(owner.GetLevels(&in, &ret));
        for (int i = 0; i < 8; i++)
            ASSERT_TRUE(in.level[i] >= 0 && in.level[i] <= 79);
        polls++;
        if (periodsAtHalfSecond < 0 && clock.elapsed() >= 500)
            periodsAtHalfSecond = owner.audioStats().periods.load();
        if (clock.elapsed() >= kRunMs / 2)
            tap.take = true;
    }
    const AudioLoopStats& st = owner.audioStats();
    const int64_t periods = st.periods.load();
    const int64_t lastXrun = st.lastXrunPeriod.load();
    owner.AudioOff();
    owner.setAudioPathHooks(nullptr);
    EXPECT_GT(polls, 100);

    // Pace: about 48000 frames a second in periods of 256.
    const double seconds = clock.elapsed() / 1000.0;
    EXPECT_NEAR(st.framesRead.load() / seconds, kRate, kRate * 0.05);
    EXPECT_GT(periods, static_cast<int64_t>(seconds * kRate / 256 * 0.9));
    // No xrun and no dropped frame once the loop is running.
    EXPECT_TRUE(lastXrun < 0 || lastXrun <= periodsAtHalfSecond)
        << "xrun at period " << lastXrun << " of " << periods << " (capture " << st.captureXruns.load()
        << ", playback " << st.playbackXruns.load() << ")";
    EXPECT_EQ(st.droppedFrames.load(), 0);

    // The capture tone arrived at the engine's input on both channels.
    ASSERT_EQ(tap.inputFill.load(), kRate * 2);
    std::vector<int16_t> in16(tap.input.size());
    for (size_t i = 0; i < in16.size(); i++)
        in16[i] = static_cast<int16_t>(tap.input[i] >> 16);
    for (int ch = 0; ch < 2; ch++) {
        std::vector<double> x = channelOf(in16, 2, ch);
        EXPECT_NEAR(dominantFrequency(x, kRate), 1000.0, 1.0);
        EXPECT_NEAR(rmsDbfs(x), -6.0, 0.2);
    }

    // Every frame the engine produced is in the playback file, in order, after the silence
    // that primes the device.
    std::vector<uint8_t> raw = readFile(dev.playbackFile());
    const size_t frames = raw.size() / 8;
    ASSERT_GT(frames, static_cast<size_t>(seconds * kRate * 0.95));
    std::vector<int32_t> played(frames * 2);
    memcpy(played.data(), raw.data(), frames * 8);
    const size_t lead = 1024;  // half the 2048-frame buffer
    for (size_t f = 0; f < lead; f++)
        ASSERT_EQ(played[f * 2], 0) << f;
    for (size_t f = lead; f < frames; f++) {
        int32_t want = tap.table[(f - lead) % kRate];
        if (played[f * 2] != want || played[f * 2 + 1] != -want)
            FAIL() << "frame " << f << " of " << frames << " breaks the sequence: " << played[f * 2] << " for "
                   << want;
    }

    // The callbacks' cost per period (engine owner in and out), against the 256-frame period.
    const double periodNs = 256.0 * 1e9 / kRate;
    const double meanNs = static_cast<double>(st.callbackNsTotal.load()) / static_cast<double>(periods);
    const double worstNs = static_cast<double>(st.callbackNsWorst.load());
    printf("audio callbacks per 256-frame period: mean %.1f us (%.2f %% of the period), worst %.1f us "
           "(%.2f %%), %lld periods, xruns %lld/%lld\n",
           meanNs / 1000.0, 100.0 * meanNs / periodNs, worstNs / 1000.0, 100.0 * worstNs / periodNs,
           static_cast<long long>(periods), static_cast<long long>(st.captureXruns.load()),
           static_cast<long long>(st.playbackXruns.load()));
    RecordProperty("callback_mean_us", static_cast<int>(meanNs / 1000.0));
    RecordProperty("callback_worst_us", static_cast<int>(worstNs / 1000.0));
}
