// Ten seconds of full duplex on the paced device, as on air: the capture tone reaches the
// engine's input, the engine's output reaches the playback file frame for frame, the loop keeps
// pace without xruns once running, and the cost of each period's callbacks is reported.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
    // Half the 4096-frame buffer: the paced device is a plug-in that names no card, as a sound
    // server's is, and gets the margin such a device gets.
    const size_t lead = 2048;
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

// The cost of the audio callbacks per 256-frame period with each codec encoding what is
// captured, on the paced device: mean and worst case as shares of the period. The codecs of
// the ULCC family encode inside the callback; the others on the encoder thread. A report, not a
// speed target: each codec runs one second, ten with VESK_LONG_TESTS=1.
TEST(FullDuplex, CallbackCostWithEachCodecActive)
{
    QtApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    const int runMs = getenv("VESK_LONG_TESTS") != nullptr ? kRunMs : 1000;
    struct Codec {
        const char* name;
        int type, channels, bitrate;
    } codecs[] = {
        {"MP2", ENC_MP2, 2, 192000},    {"G.711 A", ENC_G711_A, 1, 64000}, {"G.722", ENC_G722, 1, 64000},
        {"L16", ENC_L16, 2, 0},         {"L24", ENC_L24, 2, 0},            {"ULCC", ENC_ULCC, 2, 0},
        {"ULCC-24", ENC_ULCC24, 2, 0},  {"ULCC-s", ENC_ULCC_S, 1, 0},      {"Opus", ENC_OPUS_AUDIO, 2, 128000},
        {"AAC-LC", ENC_AAC_LC, 2, 128000},
    };
    const double periodNs = 256.0 * 1e9 / kRate;
    printf("%-8s %10s %10s %10s %8s\n", "codec", "mean us", "% period", "worst %", "xruns");
    for (const Codec& c : codecs) {
        CLiveLib owner;
        StationProfile s = MakeStation(PROTO_RTP, c.type, kRate, c.channels);
        s.Bitrate = c.bitrate;
        owner.NewProfile(&s);
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        owner.Startlivelib(0);
        owner.talking = true;
        owner.connectionState = ConnState::Sending;
        ASSERT_EQ(owner.AudioOn(), 0) << c.name;
        // The run is counted in periods, not timed: a busy machine only takes longer for them.
        const int64_t wanted = static_cast<int64_t>(runMs / 1000.0 * kRate / 256);
        QElapsedTimer waited;
        waited.start();
        while (owner.audioStats().periods.load() < wanted && waited.elapsed() < runMs + 60000) {
            QSignalSpy idle(&owner, &CLiveLib::reloadCurrentStation);
            idle.wait(20);
        }
        const AudioLoopStats& st = owner.audioStats();
        const int64_t periods = st.periods.load();
        const int64_t xruns = st.captureXruns.load() + st.playbackXruns.load();
        const double meanNs = periods > 0 ? static_cast<double>(st.callbackNsTotal.load()) / periods : 0.0;
        const double worstNs = static_cast<double>(st.callbackNsWorst.load());
        owner.AudioOff();
        owner.talking = false;
        owner.connectionState = ConnState::Idle;
        owner.Stoplivelib();
        // The loop went on running with this codec.
        EXPECT_GE(periods, wanted) << c.name;
        printf("%-8s %10.1f %9.2f%% %9.2f%% %8lld\n", c.name, meanNs / 1000.0, 100.0 * meanNs / periodNs,
               100.0 * worstNs / periodNs, static_cast<long long>(xruns));
    }
}
