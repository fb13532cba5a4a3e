// The output side: monitor and return mixed at their levels through the shared limiter,
// talkback, channel inversion, the return record ring, and the level meters.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "AllocationCounter.h"
#include "Levels.h"
#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveLink.h"
#include "LiveUDP.h"
#include "TestSupport.h"
#include "audiothreads.h"

using namespace vesktest;

namespace {

constexpr int kPeriod = 256;

struct Out {
    livelib lib;
    initlive setup{};
    int seq = 0;
    explicit Out(int outputChannels = 2, int channels = 2) {
        fillEngineSetup(&setup, PROTO_RTP, ENC_NO_ENCODING, channels, outputChannels, 10, 50);
        setup.meterAttackMs = 0;
        setup.meterReleaseMs = 1;
        lib.Init(&setup);
    }
    live2lib* core() { return lib.Core(); }
    // One 256-frame L16 stereo packet (own byte 0xC9) of a 1 kHz sine at `amplitude` (16-bit).
    void sendTone(int amplitude) {
        std::vector<uint8_t> p(1 + kPeriod * 4);
        p[0] = 0xC9;
        for (int i = 0; i < kPeriod; ++i) {
            int16_t v =
                int16_t(std::lround(amplitude * std::sin(2 * M_PI * 1000.0 * (seq * kPeriod + i) / 48000.0)));
            for (int c = 0; c < 2; ++c) {
                p[1 + 4 * i + 2 * c] = uint8_t(uint16_t(v) >> 8);
                p[2 + 4 * i + 2 * c] = uint8_t(v);
            }
        }
        std::vector<uint8_t> d = rtpPacket(22, seq++, 0, 5, p);
        lib.ReceiveUDP(d.data(), int(d.size()));
    }
    // Periods of return audio with one packet sent per period; the output of the last `keep`.
    std::vector<int32_t> play(int periods, int keep, int amplitude) {
        std::vector<int32_t> all, period(size_t(kPeriod) * setup.outputChannels);
        for (int p = 0; p < periods; ++p) {
            sendTone(amplitude);
            lib.ASIOAudioOut(period.data(), kPeriod);
            if (p >= periods - keep) all.insert(all.end(), period.begin(), period.end());
        }
        return all;
    }
};

double AmplitudeDb(const std::vector<int32_t>& x, int channels, int channel) {
    return 20 * std::log10(toneAmplitude(channelOf32(x, channels, channel), 48000, 1000.0) + 1e-12);
}

TEST(Output, LevelConversion) {
    struct Case {
        double db;
        int32_t value;
    } cases[] = {{-100, 0}, {-99.5, 0}, {0, 16777216}, {-6, 8408526}, {6, 33474946}};
    for (const Case& c : cases) EXPECT_EQ(dBToInt(c.db), c.value) << c.db;
    EXPECT_EQ(dBToInt(std::nan("")), 0);
}

// The return level scales the decoded return exactly once; the monitor is silent here.
TEST(Output, ReturnLevelAppliedOnce) {
    struct Case {
        double levelDb;
    } cases[] = {{0.0}, {-6.0}, {-20.0}};
    for (const Case& c : cases) {
        Out o;
        o.lib.SetReturnLevel(c.levelDb, c.levelDb);
        std::vector<int32_t> out = o.play(200, 100, 8192);  // a -12 dBFS tone
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR(AmplitudeDb(out, 2, ch), -12.04 + c.levelDb, 0.05) << c.levelDb;
        ConnectionQuality s{}, r{};
        o.lib.GetConnectionQuality(&s, &r);
        EXPECT_EQ(r.missingPackets, 0);
    }
}

// Talkback mutes the return: for good (1), not at all (-1), or until the latency plus 250 ms
// have passed (0).
TEST(Output, TalkbackMutesTheReturn) {
    struct Case {
        int state;
        bool heardFirst, heardLater;
    } cases[] = {{-1, true, true}, {1, false, false}, {0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Out o;
        o.play(40, 0, 8192);  // the stream runs
        o.lib.Core()->SetTalkback(c.state);
        std::vector<int32_t> first = o.play(10, 10, 8192);
        std::vector<int32_t> later = o.play(100, 40, 8192);
        EXPECT_EQ(AmplitudeDb(first, 2, 0) > -20, c.heardFirst);
        EXPECT_EQ(AmplitudeDb(later, 2, 0) > -20, c.heardLater);
    }
}

// Without decoded audio the output is the monitor at the cue level and the receiver hears of
// the underrun; cue -200 follows the return levels.
TEST(Output, MonitorAtTheCueLevel) {
    struct Case {
        double cueDb, returnDb, expectDb;
    } cases[] = {{0, 0, -6.02}, {-6, 0, -12.04}, {-200, -10, -16.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cueDb);
        Out o;
        o.lib.SetCUELevel(c.cueDb);
        o.lib.SetReturnLevel(c.returnDb, c.returnDb);
        std::vector<int32_t> in = sine32(48000, 2, 1.0, 1000.0, -6.02);
        std::vector<int32_t> out, period(kPeriod * 2);
        for (int p = 0; p < 150; ++p) {
            o.lib.ASIOAudioIn(in.data() + size_t(p) * kPeriod * 2, kPeriod, false);
            o.lib.ASIOAudioOut(period.data(), kPeriod);
            if (p >= 50) out.insert(out.end(), period.begin(), period.end());
        }
        EXPECT_NEAR(AmplitudeDb(out, 2, 0), c.expectDb, 0.05);
        EXPECT_EQ(o.setup.stateBits & 7, RX_NOTHING);
    }
}

TEST(Output, InvertingTheFirstChannel) {
    struct Case {
        int outputChannels;
        bool inverted;
    } cases[] = {{2, true}, {1, false}};
    for (const Case& c : cases) {
        Out o(c.outputChannels);
        InputEQ eq{};
        o.lib.SetProcessing(eq, 0, 0, 1);
        std::vector<int32_t> plain = o.play(60, 1, 8192);
        ASSERT_FALSE(plain.empty());
        Out ref(c.outputChannels);
        std::vector<int32_t> want = ref.play(60, 1, 8192);
        for (size_t i = 0; i < want.size(); ++i) {
            const bool first = i % c.outputChannels == 0;
            ASSERT_EQ(plain[i], first && c.inverted ? -want[i] : want[i]) << i;
        }
    }
}

// Two full-scale signals mixed: the limiter holds the sum inside full scale, no wrap-around.
TEST(Output, LimiterHoldsTheMix) {
    Out o;
    o.lib.SetReturnLevel(6.0, 6.0);
    std::vector<int32_t> out = o.play(100, 60, 32767);
    int32_t peak = 0;
    for (size_t i = 0; i < out.size(); i += 2) peak = std::max(peak, std::abs(out[i]));
    EXPECT_LE(peak, 0x7FFFFF00);
    EXPECT_GT(peak, 0x70000000);
    EXPECT_NEAR(dominantFrequency(channelOf32(out, 2, 0), 48000), 1000.0, 2.0);
}

TEST(Meters, ScaleTable) {
    struct Case {
        int v, pos;
    } cases[] = {{32767, 0}, {32768, 0}, {256 * 64, 12}, {16 * 64, 60}, {4 * 64, 65},
                 {255, 65},  {128, 67},  {1, 79},        {0, 79}};
    for (const Case& c : cases) EXPECT_EQ(CalcVUPix(c.v), c.pos) << c.v;
}

// The meters' division by multiplication gives exactly the quotients of a division.
TEST(Meters, DividerMatchesDivision) {
    const uint32_t divisors[] = {1, 2, 3, 7, 10, 49, 1000, 16000, 48001, 65537, 1u << 31, 0xFFFFFFFFu};
    uint32_t seed = 99;
    for (uint32_t d : divisors) {
        const MeterDivider divide(d);
        std::vector<uint32_t> xs = {0, 1, d - 1, d, d + 1, 2 * d - 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
        for (int i = 0; i < 2000; ++i) xs.push_back(seed = seed * 1664525u + 1013904223u);
        for (uint32_t x : xs) ASSERT_EQ(divide(x), x / d) << x << " / " << d;
    }
    EXPECT_EQ(MeterDivider(0)(12345), 12345u) << "a divisor of 0 counts as 1";
}

TEST(Meters, ReadersPeaksAndSilence) {
    Out o;
    live2lib* core = o.core();
    std::vector<int32_t> full(kPeriod * 2, 0x7FFFFFFF), quiet(kPeriod * 2, 0);
    int levels[8], peaks[8];
    core->CalcMicLevel(full.data(), kPeriod);
    core->GetExtMicLevel(peaks, levels, 0);
    EXPECT_EQ(levels[0], 0);
    EXPECT_EQ(peaks[0], 0);
    EXPECT_EQ(levels[2], 79);  // a channel that carries nothing
    // Reader 1 has not read yet: it still sees the full-scale period after reader 0 read.
    for (int i = 0; i < 20; ++i) core->CalcMicLevel(quiet.data(), kPeriod);
    core->GetExtMicLevel(nullptr, levels, 0);  // the release of the first quiet period
    for (int i = 0; i < 20; ++i) core->CalcMicLevel(quiet.data(), kPeriod);
    core->GetExtMicLevel(nullptr, levels, 1);
    EXPECT_EQ(levels[0], 0);
    core->GetExtMicLevel(nullptr, levels, 0);
    EXPECT_EQ(levels[0], 79);
    // The peak holds for one second of input frames, then follows the periods down.
    o.core()->resetmiclevels();
    core->CalcMicLevel(full.data(), kPeriod);
    for (int f = 0; f < 48000 - 2 * kPeriod; f += kPeriod) core->CalcMicLevel(quiet.data(), kPeriod);
    core->GetExtMicLevel(peaks, levels, 2);
    EXPECT_EQ(peaks[0], 0);
    for (int i = 0; i < 4; ++i) core->CalcMicLevel(quiet.data(), kPeriod);
    core->GetExtMicLevel(peaks, levels, 2);
    EXPECT_EQ(peaks[0], 79);
    // Negative full scale is full scale too, even at the fastest attack.
    o.core()->resetmiclevels();
    std::vector<int32_t> negative(kPeriod * 2, INT32_MIN);
    core->CalcMicLevel(negative.data(), kPeriod);
    core->GetExtMicLevel(peaks, levels, 3);
    EXPECT_EQ(levels[0], 0);
    EXPECT_EQ(peaks[0], 0);
}

// The return meters measure the decoded feed; with record source 3 the record-level scaled one.
TEST(Meters, ReturnMetersAndRecordScaling) {
    struct Case {
        int source;
        double recordDb;
        int expectPos;
    } cases[] = {{0, -20, 24}, {3, -20, 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Out o;
        o.lib.setOption(OPT_RECORD_SOURCE, c.source);
        o.lib.SetRecordLevel(c.recordDb, c.recordDb);
        o.play(100, 0, 8192);  // -12 dBFS
        int levels[8], peaks[8];
        o.lib.GetNetLevel(peaks, levels);
        EXPECT_NEAR(levels[0], c.expectPos, 1);
        EXPECT_NEAR(levels[1], c.expectPos, 1);
    }
}

}  // namespace

namespace {

std::vector<std::vector<unsigned char>>* gCaptured = nullptr;
int Capture(const unsigned char* data, int length) {
    if (gCaptured != nullptr) gCaptured->emplace_back(data, data + length);
    return length;
}

// Once a stream runs, receiving, decoding and mixing allocate nothing, for every decoder that
// works in fixed memory (the AAC decoder is FFmpeg's, which keeps its own frame pools).
TEST(Output, ReceiveAndMixDoNotAllocate) {
    if (!AllocationCounter::available) GTEST_SKIP() << "allocation hooks need the AddressSanitizer build";
    AllocationCounter allocations;
    struct Case {
        int type, channels, rate;
    } cases[] = {{ENC_L16, 2, 48000},  {ENC_G711_U, 1, 48000}, {ENC_G722, 1, 48000},
                 {ENC_ULCC, 2, 48000}, {ENC_ULCC24, 2, 48000}, {ENC_OPUS_AUDIO, 2, 48000},
                 {ENC_MP2, 2, 48000},  {ENC_L24, 2, 96000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Packets made by a sending engine beforehand, so only the receiving side is counted.
        std::vector<std::vector<unsigned char>> packets;
        gCaptured = &packets;
        livelib tx;
        initlive ts{};
        fillEngineSetup(&ts, PROTO_RTP, c.type, c.channels, c.channels, 60, 200);
        ts.networkRate = c.rate;
        ts.bitrate = c.type == ENC_MP2 ? 192000 : c.type == ENC_OPUS_AUDIO ? 128000 : 64000;
        ts.sendDatagram = Capture;
        tx.Init(&ts);
        tx.Core()->encoderThread->stop();
        tx.Core()->encoderThreadUsed = false;
        std::vector<int32_t> in = sine32(48000, c.channels, 3.0, 1000.0, -12.0);
        for (size_t at = 0; at + size_t(kPeriod) * c.channels <= in.size();
             at += size_t(kPeriod) * c.channels)
            tx.ASIOAudioIn(in.data() + at, kPeriod, true);
        gCaptured = nullptr;
        ASSERT_GT(packets.size(), 20u);

        Out o;
        std::vector<int32_t> period(kPeriod * 2);
        // Feed in step with the output: about one period of audio per period.
        const double perPeriod = double(packets.size()) / (in.size() / c.channels / kPeriod);
        double owed = 0;
        size_t next = 0;
        int periods = 0;
        allocations.reset();
        while (next < packets.size()) {
            owed += perPeriod;
            if (periods > 100) allocations.begin();  // decoders are open and the stream runs
            while (owed >= 1.0 && next < packets.size()) {
                o.lib.ReceiveUDP(packets[next].data(), int(packets[next].size()));
                ++next;
                owed -= 1.0;
            }
            o.lib.ASIOAudioOut(period.data(), kPeriod);
            allocations.end();
            ++periods;
        }
        EXPECT_EQ(allocations.count(), 0);
        EXPECT_GT(o.lib.Core()->receiver->DetectedType(), -1);
    }
}

}  // namespace
