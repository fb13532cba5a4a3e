// The engine's input side driven with synthetic 256-frame periods at 48000 Hz: channel
// arrangement, processing (DC removal, gain, low cut, limiter), monitor ring, send delay,
// tones, time limits, framing into encoder frames and the input record tap.
#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <cstring>
#include <vector>

#include "Limiter.h"
#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveMic.h"
#include "TestSupport.h"
#include "audiothreads.h"

#include "AllocationCounter.h"

using vesktest::channelOf32;
using vesktest::rmsDbfs;
using vesktest::toneAmplitude;

namespace {

constexpr int kRate = 48000;
constexpr int kPeriod = 256;

// One engine with its owner's record; ULCC encodes on the audio thread, so every frame the
// input side hands on reaches the tap before ASIOAudioIn returns.
struct Engine {
    initlive setup{};
    livelib lib;
    std::vector<int32_t> sent;  // every encoder frame, in order
    int frameSamples = 0;

    explicit Engine(int deviceChannels = 2, int encoderChannels = 2, int monoMode = 0, int encoderType = ENC_ULCC) {
        setup.encoderType = encoderType;
        setup.protocol = PROTO_RTP;
        setup.networkRate = kRate;
        setup.channels = encoderChannels;
        setup.inputChannels = deviceChannels;
        setup.outputChannels = 2;
        setup.inputRate = kRate;
        setup.outputRate = kRate;
        setup.monoMode = monoMode;
        setup.monitorDelayed = 20;
        EXPECT_EQ(lib.Init(&setup), 0);
        if (core()->encoder != nullptr) {
            core()->encoder->frameTap = &Engine::Tap;
            core()->encoder->frameTapContext = this;
        }
    }
    // The encoder thread writes into `sent` through the tap: stop it before the members go.
    ~Engine() { lib.Exit(); }
    live2lib* core() { return lib.Core(); }
    livemic* mic() { return core()->encoder; }

    static void Tap(void* context, const int* frame, int samples) {
        auto* e = static_cast<Engine*>(context);
        e->frameSamples = samples;
        e->sent.insert(e->sent.end(), frame, frame + samples);
    }

    void processing(bool eqOn, bool processOn, double left = 0, double right = 0, int lowCutHz = 0) {
        InputEQ eq;
        std::memset(&eq, 0, sizeof eq);
        eq.eqOn = eqOn;
        eq.processOn = processOn;
        if (lowCutHz > 0) {
            eq.type[0] = kLowCutType;
            eq.frequency[0] = uint16_t(lowCutHz);
        }
        lib.SetProcessing(eq, left, right, 0);
    }

    // Runs interleaved device audio through in periods; returns what the record tap gave.
    std::vector<int32_t> run(const std::vector<int32_t>& in, bool sending, int period = kPeriod) {
        std::vector<int32_t> out;
        const int d = setup.inputChannels;
        std::vector<int32_t> buf;
        for (size_t pos = 0; pos < in.size(); pos += size_t(period) * d) {
            size_t n = std::min(in.size() - pos, size_t(period) * d);
            buf.assign(in.begin() + pos, in.begin() + pos + n);
            RecordBuffer* r = core()->ASIOAudioIn(buf.data(), int(n / d), sending);
            out.insert(out.end(), r->samples, r->samples + size_t(r->frames) * r->channels);
        }
        return out;
    }
};

// Device audio: channel c carries a sine of 500 x (c + 1) Hz at -6 dBFS.
std::vector<int32_t> DeviceSines(int channels, double seconds) {
    size_t frames = size_t(kRate * seconds);
    std::vector<int32_t> v(frames * channels);
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            v[f * channels + c] = int32_t(std::lround(0.5 * 2147483647.0 * std::sin(2 * M_PI * 500.0 * (c + 1) * f / kRate)));
        }
    }
    return v;
}

double LevelDb(const std::vector<double>& s, int rate, double hz) { return 20 * std::log10(toneAmplitude(s, rate, hz) + 1e-12); }

}  // namespace

// Each output channel carries the device channel the arrangement names, at its level;
// channels without a source stay silent.
TEST(InputSide, ChannelArrangement) {
    struct Case {
        int d, e;
        int source[4];  // device channel per encoder channel, -1 silent
    } cases[] = {
        {2, 2, {0, 1}},       {1, 2, {0, 0}},         {1, 4, {0, 0, -1, -1}}, {2, 4, {0, 1, -1, -1}},
        {4, 2, {0, 1}},       {4, 1, {0}},            {4, 3, {0, 1, 2}},      {3, 3, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        Engine e(c.d, c.e);
        auto rec = e.run(DeviceSines(c.d, 0.5), false);
        ASSERT_EQ(rec.size(), size_t(0.5 * kRate) * c.e) << c.d << "->" << c.e;
        for (int ch = 0; ch < c.e; ++ch) {
            auto s = channelOf32(rec, c.e, ch);
            s.erase(s.begin(), s.begin() + 4800);  // past the DC filter's start
            if (c.source[ch] < 0) {
                EXPECT_LT(rmsDbfs(s), -120) << c.d << "->" << c.e << " channel " << ch;
            } else {
                double hz = 500.0 * (c.source[ch] + 1);
                EXPECT_NEAR(LevelDb(s, kRate, hz), -6.02, 0.1) << c.d << "->" << c.e << " channel " << ch;
                for (int other = 0; other < c.d; ++other) {
                    if (other != c.source[ch]) EXPECT_LT(LevelDb(s, kRate, 500.0 * (other + 1)), -100) << ch;
                }
            }
        }
    }
}

// Two device channels into a one-channel encoder, by mono mode, with processing off: exact.
TEST(InputSide, StereoToMonoModes) {
    struct Case {
        int mode;
        int expected;
    } cases[] = {{3, (1000000 >> 1) + (-300001 >> 1)}, {2, -300001}, {0, 1000000}, {1, 1000000}};
    for (const auto& c : cases) {
        Engine e(2, 1, c.mode);
        std::vector<int32_t> in(kPeriod * 2);
        for (int f = 0; f < kPeriod; ++f) {
            in[2 * f] = 1000000;
            in[2 * f + 1] = -300001;
        }
        auto rec = e.run(in, false);
        ASSERT_EQ(rec.size(), size_t(kPeriod));
        for (int v : rec) ASSERT_EQ(v, c.expected) << "mode " << c.mode;
    }
}

TEST(InputSide, SwitchesOffPassBitExactWithoutClip) {
    Engine e(2, 2);
    std::vector<int32_t> in(kPeriod * 2);
    for (size_t i = 0; i < in.size(); ++i) in[i] = int32_t(i * 7919u * 104729u);  // anything, full scale included
    in[0] = INT32_MAX;
    in[1] = INT32_MIN;
    EXPECT_EQ(e.run(in, false), in);
    EXPECT_EQ(e.mic()->ClipHold(0), 0);
    EXPECT_EQ(e.mic()->ClipHold(1), 0);
}

// Input gain in dB: each row gives the level a -6 dBFS tone leaves with.
TEST(InputSide, GainAndLimiter) {
    struct Case {
        double left, right;
        double expectLeft, expectRight;  // dBFS; -200 for silence
    } cases[] = {{0, 0, -6.02, -6.02}, {-6, -12, -12.02, -18.02}, {-60, -20, -200, -26.05}, {-100, 3, -200, -3.02}};
    for (const auto& c : cases) {
        Engine e(2, 2);
        e.processing(false, true, c.left, c.right);
        auto rec = e.run(DeviceSines(2, 0.5), false);
        for (int ch = 0; ch < 2; ++ch) {
            auto s = channelOf32(rec, 2, ch);
            s.erase(s.begin(), s.begin() + 4800);
            double want = ch == 0 ? c.expectLeft : c.expectRight;
            if (want < -199) EXPECT_LT(rmsDbfs(s), -190) << c.left;
            else EXPECT_NEAR(LevelDb(s, kRate, 500.0 * (ch + 1)), want, 0.05) << c.left << "/" << c.right << " ch " << ch;
        }
    }
    // Gains far beyond full scale: the limiter holds the output inside full scale, the table
    // index stays inside the table, and nothing wraps round.
    for (double db : {20.0, 60.0, 84.0, 500.0}) {
        Engine e(2, 2);
        e.processing(false, true, db, db);
        auto rec = e.run(DeviceSines(2, 0.3), false);
        int64_t peak = 0;
        for (size_t i = 4800; i < rec.size(); ++i) peak = std::max<int64_t>(peak, std::llabs(int64_t(rec[i])));
        EXPECT_LE(peak, 0x7FFFFF00) << db;
        auto s = channelOf32(rec, 2, 0);
        s.erase(s.begin(), s.begin() + 9600);
        EXPECT_GT(rmsDbfs(s), -3.0) << db;  // loud, not wrapped into noise or silence
    }
    EXPECT_EQ(kLimiterTable.v[0], 2078146560);
    EXPECT_EQ(kLimiterTable.v[1], 2013265920);
    EXPECT_EQ(kLimiterTable.v[2], 1952251904);
}

// While the equaliser is on its gain offset joins the input gain.
TEST(InputSide, EqualiserGainOffset) {
    Engine e(2, 2);
    InputEQ eq;
    std::memset(&eq, 0, sizeof eq);
    eq.eqOn = 1;
    eq.eqGainDb = 3;
    e.lib.SetProcessing(eq, 0, -6, 0);
    auto rec = e.run(DeviceSines(2, 0.5), false);
    auto l = channelOf32(rec, 2, 0), r = channelOf32(rec, 2, 1);
    l.erase(l.begin(), l.begin() + 4800);
    r.erase(r.begin(), r.begin() + 4800);
    EXPECT_NEAR(LevelDb(l, kRate, 500), -3.02, 0.05);
    EXPECT_NEAR(LevelDb(r, kRate, 1000), -9.02, 0.05);
    // The microphone switch mutes and opens again.
    e.lib.SetTalkback(0);
    rec = e.run(DeviceSines(2, 0.1), false);
    for (size_t i = 512; i < rec.size(); ++i) ASSERT_EQ(rec[i], 0);
    e.lib.SetTalkback(-1);
    rec = e.run(DeviceSines(2, 0.1), false);
    EXPECT_GT(rmsDbfs(channelOf32(rec, 2, 0)), -3.5);
}

// A constant input decays to nothing, even one close to full scale held for seconds (the DC
// filter's sum needs more than 32 bits there).
TEST(InputSide, DcRemoval) {
    for (int32_t dc : {0x20000000, 0x7F000000, -0x7F000000}) {
        Engine e(1, 1);
        e.processing(false, true);
        auto rec = e.run(std::vector<int32_t>(kRate * 3, dc), false);
        int64_t tail = 0;
        for (size_t i = rec.size() - kPeriod; i < rec.size(); ++i) tail = std::max<int64_t>(tail, std::llabs(int64_t(rec[i])));
        EXPECT_LT(tail, 1 << 12) << dc;
    }
}

TEST(InputSide, ClipHoldLastsOneSecond) {
    Engine e(2, 2);
    e.processing(false, true);
    std::vector<int32_t> in(kPeriod * 2, 0);
    in[10] = 0x73000000;  // left, above the clip level
    e.run(in, false);
    EXPECT_EQ(e.mic()->ClipHold(0), kRate);
    EXPECT_EQ(e.mic()->ClipHold(1), 0);
    e.run(std::vector<int32_t>(kRate * 2 - kPeriod * 2, 0), false);  // 0.99 s more
    EXPECT_GT(e.mic()->ClipHold(0), 0);
    e.run(std::vector<int32_t>(kPeriod * 4, 0), false);
    EXPECT_EQ(e.mic()->ClipHold(0), 0);
}

TEST(InputSide, LowCut) {
    EXPECT_EQ(LowCutCoefficient(80, 48000), 2810966);
    struct Case {
        double hz;
        double minDb, maxDb;
    } cases[] = {{20, -33, -28}, {80, -10, -8}, {1000, -6.3, -5.8}, {5000, -6.2, -5.9}};  // input at -6 dBFS
    for (const auto& c : cases) {
        Engine e(1, 1);
        e.processing(true, false, 0, 0, 80);
        std::vector<int32_t> in(kRate);
        for (int n = 0; n < kRate; ++n) in[n] = int32_t(std::lround(0.5 * 2147483647.0 * std::sin(2 * M_PI * c.hz * n / kRate)));
        auto rec = e.run(in, false);
        std::vector<double> s = channelOf32(rec, 1, 0);
        s.erase(s.begin(), s.begin() + kRate / 2);
        double db = LevelDb(s, kRate, c.hz);
        EXPECT_GT(db, c.minDb) << c.hz;
        EXPECT_LT(db, c.maxDb) << c.hz;
    }
}

// Frames of frameSize x channels samples cut from the sent audio, whatever the period size.
TEST(InputSide, FramingIntoEncoderFrames) {
    for (int period : {256, 300, 1024, 1500, 17}) {
        Engine e(2, 2);
        const int frames = 10 * 1024 + 500;
        std::vector<int32_t> in(size_t(frames) * 2);
        for (size_t i = 0; i < in.size(); ++i) in[i] = int32_t(i * 256);
        e.run(in, true, period);
        ASSERT_EQ(e.frameSamples, 512 * 2) << period;  // ULCC stereo frames
        ASSERT_EQ(e.sent.size(), size_t(10 * 1024 * 2)) << period;
        EXPECT_TRUE(std::equal(e.sent.begin(), e.sent.end(), in.begin())) << period;
    }
    // Not sending: nothing is framed.
    Engine quiet(2, 2);
    quiet.run(std::vector<int32_t>(4096 * 2, 5), false);
    EXPECT_TRUE(quiet.sent.empty());
}

// The send delay in samples is kept to whole frames: the channels never change places.
TEST(InputSide, SendDelayKeepsChannels) {
    struct Case {
        int channels;
        int delaySamples;
        int expectFrames;
    } cases[] = {{2, 961, 480}, {2, 960, 480}, {1, 100, 100}, {2, 1, 0}};
    for (const auto& c : cases) {
        Engine e(c.channels, c.channels);
        e.lib.setOption(OPT_SEND_DELAY, c.delaySamples);
        const int frames = 4096;
        std::vector<int32_t> in(size_t(frames) * c.channels);
        for (int f = 0; f < frames; ++f) {
            for (int ch = 0; ch < c.channels; ++ch) in[size_t(f) * c.channels + ch] = (f + 1) * 16 + ch;
        }
        auto rec = e.run(in, true);
        for (int f = 0; f < frames; ++f) {
            for (int ch = 0; ch < c.channels; ++ch) {
                int want = f < c.expectFrames ? 0 : (f - c.expectFrames + 1) * 16 + ch;
                ASSERT_EQ(rec[size_t(f) * c.channels + ch], want) << c.delaySamples << " frame " << f << " ch " << ch;
            }
        }
    }
}

TEST(InputSide, MonitorRingStartsAfterTheMonitorDelay) {
    Engine e(2, 2);
    live2lib* core = e.core();
    EXPECT_EQ(core->monitorDelay, kRate / 200);
    auto in = DeviceSines(2, double(kPeriod) / kRate);
    e.run(in, false);
    EXPECT_EQ(core->monitorWrite, kRate / 200 + kPeriod);
    EXPECT_TRUE(std::equal(in.begin(), in.end(), core->monitorRing + (kRate / 200) * 2));
}

// DTMF key 1 for 800 ms: 38400 frames of 697 + 1209 Hz are sent and 38400 play locally.
TEST(InputSide, DtmfTone) {
    EXPECT_EQ(ToneStep(697, 48000), 5979);
    EXPECT_EQ(ToneStep(1209, 48000), 10371);
    Engine e(2, 2);
    e.lib.StartDTMFTone(1, 800);
    e.run(std::vector<int32_t>(size_t(kRate) * 2, 0), true);  // one second of silence, sending
    auto left = channelOf32(e.sent, 2, 0), right = channelOf32(e.sent, 2, 1);
    ASSERT_GE(left.size(), 38400u + 1000);
    size_t lastTone = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i] != 0) lastTone = i;
    }
    EXPECT_NEAR(double(lastTone), 38399, 2);  // the two sines may sum to exactly 0 at the end
    for (size_t i = 38400; i < left.size(); ++i) ASSERT_EQ(left[i], 0.0) << i;
    std::vector<double> tone(left.begin(), left.begin() + 38400);
    EXPECT_GT(LevelDb(tone, kRate, 697), -15);
    EXPECT_GT(LevelDb(tone, kRate, 1209), -15);
    EXPECT_LT(LevelDb(tone, kRate, 941), -50);
    EXPECT_EQ(left, right);

    // The local direction on an output buffer (levels Q16).
    Engine local(2, 2);
    local.lib.StartDTMFTone(5, 800);
    std::vector<int32_t> out(size_t(kRate) * 2, 0);
    for (int f = 0; f < kRate; f += kPeriod) {
        local.core()->AddDTMF(out.data() + size_t(f) * 2, std::min(kPeriod, kRate - f), 1, 2, 65536, 32768);
    }
    auto l = channelOf32(out, 2, 0), r = channelOf32(out, 2, 1);
    std::vector<double> lt(l.begin(), l.begin() + 38400), rt(r.begin(), r.begin() + 38400);
    EXPECT_GT(LevelDb(lt, kRate, 770), -20);
    EXPECT_GT(LevelDb(lt, kRate, 1336), -20);
    EXPECT_NEAR(LevelDb(lt, kRate, 770) - LevelDb(rt, kRate, 770), 6.02, 0.1);
    for (size_t i = 38400; i < l.size(); ++i) ASSERT_EQ(l[i], 0.0);
}

// Receive time-out after option 3 seconds of sending with nothing received; the alert tone
// after option 20 seconds, repeating once per second while the condition holds.
TEST(InputSide, TimeLimits) {
    Engine e(2, 2);
    live2lib* core = e.core();
    e.lib.setOption(OPT_RECEIVE_TIMEOUT, 10);
    e.setup.stateBits = 1;  // nothing received
    std::vector<int32_t> period(kPeriod * 2, 0);
    for (int p = 0; p < 480000 / kPeriod; ++p) core->ASIOAudioIn(period.data(), kPeriod, true);
    EXPECT_EQ(e.setup.stateBits & 7, 1);  // exactly 480000 frames: not yet beyond
    core->ASIOAudioIn(period.data(), kPeriod, true);
    EXPECT_EQ(e.setup.stateBits & 7, 4);  // the receiver's time-out state
    core->ASIOAudioIn(period.data(), kPeriod, false);
    EXPECT_EQ(core->receiveTimeoutCounter, 0);

    Engine a(2, 2);
    a.lib.setOption(OPT_ALERT_TIME, 2);
    a.setup.stateBits = 1;
    std::vector<int32_t> out(kPeriod * 2);
    int onsets = 0;
    bool sounding = false;
    const int periods = 6 * kRate / kPeriod;
    int firstOnset = -1;
    for (int p = 0; p < periods; ++p) {
        a.core()->ASIOAudioIn(period.data(), kPeriod, true);
        std::fill(out.begin(), out.end(), 0);
        a.core()->AddDTMF(out.data(), kPeriod, 1, 2, 65536, 65536);
        bool now = std::any_of(out.begin(), out.end(), [](int v) { return v != 0; });
        if (now && !sounding) {
            ++onsets;
            if (firstOnset < 0) firstOnset = p;
        }
        sounding = now;
    }
    EXPECT_EQ(firstOnset, 2 * kRate / kPeriod);  // the first period beyond two seconds
    EXPECT_EQ(onsets, 4);                        // at 2, 3, 4 and 5 seconds

    // Counters stop at their largest value instead of wrapping.
    a.core()->receiveTimeoutCounter = INT32_MAX - 10;
    a.core()->ASIOAudioIn(period.data(), kPeriod, true);
    EXPECT_EQ(a.core()->receiveTimeoutCounter, INT32_MAX);
}

TEST(InputSide, RecordSources) {
    struct Case {
        int source;
        int channels;
        int32_t left, right;  // expected first frame with input (L, R) = (1000, 2000) and return 600
    } cases[] = {{0, 2, 1000, 2000}, {6, 2, 1000, 2000}, {2, 2, 600, 600},
                 {1, 2, 800, 1300},  {4, 2, 1500, 600}};
    for (const auto& c : cases) {
        Engine e(2, 2);
        e.lib.setOption(OPT_RECORD_SOURCE, c.source);
        live2lib* core = e.core();
        // Return audio waiting in the return ring: well above the low-water mark.
        for (int i = 0; i < 2 * kCoreBufferFrames; ++i) core->returnRing[i] = 600;
        core->returnWrite = core->returnLowWater;
        core->returnRead = 0;
        std::vector<int32_t> in(kPeriod * 2);
        for (int f = 0; f < kPeriod; ++f) {
            in[2 * f] = 1000;
            in[2 * f + 1] = 2000;
        }
        RecordBuffer* r = core->ASIOAudioIn(in.data(), kPeriod, false);
        ASSERT_EQ(r->frames, kPeriod) << c.source;
        ASSERT_EQ(r->channels, c.channels) << c.source;
        EXPECT_EQ(r->samples[0], c.left) << c.source;
        EXPECT_EQ(r->samples[1], c.right) << c.source;
    }
}

TEST(InputSide, BadSetUpIsRefused) {
    struct Case {
        int channels, inputChannels, outputChannels, inputRate, outputRate;
    } bad[] = {{9, 2, 2, 48000, 48000},  {2, 0, 2, 48000, 48000}, {2, 9, 2, 48000, 48000},
               {2, 2, 0, 48000, 48000},  {2, 2, 9, 48000, 48000},  {2, 2, 2, 0, 48000},     {2, 2, 2, -48000, 48000},
               {2, 2, 2, 48000, 0},      {2, 2, 2, 48000, -1}};
    for (const auto& c : bad) {
        initlive setup{};
        setup.encoderType = ENC_ULCC;
        setup.protocol = PROTO_RTP;
        setup.channels = c.channels;
        setup.inputChannels = c.inputChannels;
        setup.outputChannels = c.outputChannels;
        setup.inputRate = c.inputRate;
        setup.outputRate = c.outputRate;
        livelib lib;
        int channelsBefore = setup.channels;
        EXPECT_EQ(lib.Init(&setup), -1) << c.channels << " " << c.inputChannels << " " << c.inputRate;
        std::vector<int32_t> period(kPeriod * 16, 77);
        RecordBuffer* r = lib.Core()->ASIOAudioIn(period.data(), kPeriod, true);
        EXPECT_EQ(r->frames, 0);
        (void)channelsBefore;
    }
    // Periods the buffers cannot hold are left alone.
    Engine e(2, 2);
    std::vector<int32_t> big(size_t(kCoreBufferFrames + 1) * 2, 1);
    for (int frames : {0, -1, kCoreBufferFrames + 1}) {
        EXPECT_EQ(e.core()->ASIOAudioIn(big.data(), frames, true)->frames, 0) << frames;
    }
    EXPECT_EQ(e.core()->ASIOAudioIn(nullptr, kPeriod, true)->frames, 0);
    EXPECT_EQ(e.core()->ASIOAudioIn(big.data(), kCoreBufferFrames, true)->frames, kCoreBufferFrames);
}

// The audio thread's whole input path (processing, tones, delay, framing, hand-off, record tap)
// allocates nothing per period.
TEST(InputSide, AudioPathDoesNotAllocate) {
    if (!vesktest::AllocationCounter::available) GTEST_SKIP() << "allocation hooks need the AddressSanitizer build";
    vesktest::AllocationCounter allocations;
    for (int type : {ENC_ULCC, ENC_MP2}) {
        Engine e(2, 2, 0, type);
        e.processing(true, true, 3, 3, 80);
        e.lib.setOption(OPT_SEND_DELAY, 4800);
        e.lib.setOption(OPT_RECORD_SOURCE, 1);
        e.setup.stateBits = 1;
        e.lib.setOption(OPT_ALERT_TIME, 1);
        e.sent.reserve(size_t(kRate) * 4);  // the test's own tap stores frames: room made beforehand
        auto in = DeviceSines(2, 2.0);
        e.lib.StartDTMFTone(3, 500);
        std::vector<int32_t> out(kPeriod * 2);
        allocations.reset();
        for (size_t pos = 0; pos + kPeriod * 2 <= in.size(); pos += kPeriod * 2) {
            allocations.begin();
            e.core()->ASIOAudioIn(in.data() + pos, kPeriod, true);
            e.core()->AddDTMF(out.data(), kPeriod, 1, 2, 65536, 65536);
            allocations.end();
        }
        EXPECT_EQ(allocations.count(), 0) << type;
    }
}
