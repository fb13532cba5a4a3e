// Sample-rate converters: the prototype table, measured pass band and stop band per rate
// pair against the response the table itself predicts, DC gain, drift, look-ahead and the
// refusal of bad set-up values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "RateConv.h"
#include "TestSupport.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<srcconvinst> makeConverter(int in, int out, bool uni = true) {
    auto s = std::make_unique<srcconvinst>();
    std::memset(s.get(), 0, sizeof(srcconvinst));
    int r = uni ? InitSRCUni(s.get(), in, out) : InitSRCDown(s.get(), in, out);
    EXPECT_EQ(r, 0) << in << "->" << out;
    return s;
}

// The designed response of the prototype at `nu` cycles per table entry, relative to DC.
double designDb(double nu) {
    ConvertSRCTables();
    double sum = 0, dc = 0;
    for (int i = 0; i < SRC_TABLE_SIZE; ++i) {
        sum += src_table_ori[i] * std::cos(2 * kPi * nu * (i - SRC_TABLE_CENTRE));
        dc += src_table_ori[i];
    }
    return 20 * std::log10(std::fabs(sum / dc) + 1e-12);
}

// The converter stretches the prototype so that one frame of the lower rate spans 480
// entries: a tone of f Hz sees the prototype at f / (480 x lower rate) cycles per entry.
double designDbAt(double hz, int in, int out) { return designDb(hz / (480.0 * std::min(in, out))); }

std::vector<int> sine(int rate, double hz, int frames, double amplitude = 1 << 30) {
    std::vector<int> v(frames);
    for (int n = 0; n < frames; ++n) v[n] = int(std::lround(amplitude * std::sin(2 * kPi * hz * n / rate)));
    return v;
}

double amplitudeAt(const std::vector<int>& x, size_t from, size_t count, int rate, double hz) {
    std::vector<double> part(x.begin() + from, x.begin() + from + count);
    return vesktest::toneAmplitude(part, rate, hz);
}

double rms(const std::vector<int>& x, size_t from, size_t count) {
    double s = 0;
    for (size_t n = 0; n < count; ++n) s += double(x[from + n]) * x[from + n];
    return std::sqrt(s / count);
}

// Mono uni conversion of a whole signal: produces `outFrames` frames.
std::vector<int> convertUni(int in, int out, const std::vector<int>& input, int outFrames) {
    auto s = makeConverter(in, out);
    std::vector<int> o(outFrames);
    EXPECT_LE(SRCInputNeeded(s.get(), outFrames), int(input.size()));
    EXPECT_GE(DoSRCUni(input.data(), o.data(), outFrames, s.get()), 0);
    return o;
}

struct Pair {
    int in, out;
};
const Pair kPairs[] = {
    {48000, 16000}, {48000, 24000},  {48000, 32000},  {48000, 44100},  {44100, 48000}, {16000, 48000},
    {24000, 48000}, {32000, 48000},  {22050, 48000},  {11025, 48000},  {7350, 48000},  {48000, 8000},
    {8000, 48000},  {96000, 48000},  {48000, 96000},  {192000, 48000}, {48000, 192000}, {44100, 22050},
    {88200, 44100}, {176400, 48000}, {44100, 16000},  {48000, 11025},  {48000, 48000},
};

}  // namespace

TEST(RateConvTable, PrototypeHasTheReferenceShape) {
    ConvertSRCTables();
    struct Row {
        int index, value;
    } rows[] = {{3840, 27658}, {3700, 24425}, {3500, 11807}, {3099, -5469}, {3000, -4578},
                {2000, -1328}, {1000, -251},  {450, 45},     {100, 0}};
    for (const auto& r : rows) {
        EXPECT_EQ(src_table_ori[r.index], r.value) << r.index;
        EXPECT_EQ(src_table_ori[2 * SRC_TABLE_CENTRE - r.index], r.value) << "mirror of " << r.index;
    }
    int largest = 0, smallest = 0;
    for (int i = 0; i < SRC_TABLE_SIZE; ++i) {
        ASSERT_EQ(src_table_ori[i], src_table_ori[SRC_TABLE_SIZE - 1 - i]) << i;
        largest = std::max(largest, src_table_ori[i]);
        smallest = std::min(smallest, src_table_ori[i]);
        if (i < 102 || i > 7578) EXPECT_EQ(src_table_ori[i], 0) << i;
    }
    EXPECT_NE(src_table_ori[102], 0);
    EXPECT_NE(src_table_ori[7578], 0);
    EXPECT_EQ(largest, 27658);
    EXPECT_EQ(smallest, -5469);
}

// Tones in the pass band keep the level the design predicts (flat within 0.05 dB up to 0.7
// of the cutoff at 0.459 x the lower rate); tones whose images or aliases fall into the
// stop band are rejected at least as well as the design says (60 dB from 1.5 x the cutoff,
// 67 dB from 1.6x, 79 dB from 2x), allowing 3 dB for the fixed-point arithmetic.
TEST(RateConvQuality, PassBandAndStopBandFollowTheDesign) {
    // Normalising every branch to a DC gain of exactly 1 evens out the branches' own ripple,
    // which is the design's response at 1/480 cycles per entry (2.18 x cutoff, about -82 dB):
    // below that the design's figure is not reachable.
    const double kFloorDb = -80.0;
    const double amplitude = 1 << 30;
    for (const auto& p : kPairs) {
        const int lower = std::min(p.in, p.out);
        const double cutoff = 0.4594 * lower;
        const int outFrames = 16384, settle = 2048, count = outFrames - settle;
        // Pass band: 0.1, 0.4 and 0.7 of the cutoff.
        for (double rel : {0.1, 0.4, 0.7}) {
            double hz = rel * cutoff;
            auto in = sine(p.in, hz, int(double(outFrames) * p.in / p.out) + 1000);
            auto out = convertUni(p.in, p.out, in, outFrames);
            double gain = 20 * std::log10(amplitudeAt(out, settle, count, p.out, hz) / amplitude);
            EXPECT_NEAR(gain, designDbAt(hz, p.in, p.out), 0.05) << p.in << "->" << p.out << " at " << hz;
            EXPECT_NEAR(gain, 0.0, 0.1) << p.in << "->" << p.out << " at " << hz;
        }
        if (p.in > p.out) {
            // Down: input tones above 1.5 x cutoff alias back; the whole output is the alias.
            for (double rel : {1.5, 1.8, 2.0}) {
                double hz = rel * cutoff;
                if (hz >= p.in / 2.0 * 0.98) continue;
                auto in = sine(p.in, hz, int(double(outFrames) * p.in / p.out) + 1000);
                auto out = convertUni(p.in, p.out, in, outFrames);
                double leak = 20 * std::log10(rms(out, settle, count) * std::sqrt(2.0) / amplitude + 1e-15);
                double design = std::max(designDbAt(hz, p.in, p.out), kFloorDb);
                EXPECT_LT(leak, design + 3) << p.in << "->" << p.out << " at " << hz;
                EXPECT_LT(leak, -60.0) << p.in << "->" << p.out << " at " << hz;
            }
        } else if (p.out > p.in) {
            // Up: a pass-band tone f has its first image at in - f.
            for (double rel : {0.3, 0.6}) {
                double hz = rel * cutoff;
                double image = p.in - hz;
                if (image > p.out / 2.0) continue;
                auto in = sine(p.in, hz, int(double(outFrames) * p.in / p.out) + 1000);
                auto out = convertUni(p.in, p.out, in, outFrames);
                double level = 20 * std::log10(amplitudeAt(out, settle, count, p.out, image) / amplitude + 1e-15);
                double design = std::max(designDbAt(image, p.in, p.out), kFloorDb);
                EXPECT_LT(level, design + 3) << p.in << "->" << p.out << " image of " << hz;
                EXPECT_LT(level, -60.0) << p.in << "->" << p.out << " image of " << hz;
            }
        }
    }
}

// Timing: every output frame is the input band-limited signal at exactly its own instant.
// Three pass-band tones are converted and compared with the same tones computed at the output
// instants (n x in / out, plus the filter's fixed look-ahead of 3840 / entries-per-frame - 1
// input frames). A wrong branch, a phase slip or a rounded step would show as error here.
TEST(RateConvQuality, OutputFramesLieAtTheirExactInstants) {
    for (const auto& p : kPairs) {
        const int lower = std::min(p.in, p.out);
        const double tones[3] = {0.05 * lower, 0.13 * lower, 0.21 * lower};
        auto signal = [&](double t) {  // t in input frames
            double v = 0;
            for (double hz : tones) v += 0.25 * std::sin(2 * kPi * hz * t / p.in);
            return v;
        };
        const int outFrames = 12000;
        auto s = makeConverter(p.in, p.out);
        std::vector<int> in(SRCInputNeeded(s.get(), outFrames));
        for (size_t n = 0; n < in.size(); ++n) in[n] = int(std::lround(signal(double(n)) * 2147483647.0));
        std::vector<int> out(outFrames);
        ASSERT_GE(DoSRCUni(in.data(), out.data(), outFrames, s.get()), 0);
        const double entriesPerFrame = 480.0 * std::min(p.in, p.out) / p.in;
        const double lookAhead = SRC_TABLE_CENTRE / entriesPerFrame - 1;
        double sig = 0, err = 0;
        for (int n = 100; n < outFrames; ++n) {
            double ideal = signal(double(n) * p.in / p.out + lookAhead);
            double got = out[n] / 2147483647.0;
            sig += ideal * ideal;
            err += (got - ideal) * (got - ideal);
        }
        // About 65 dB is what the pass band's own ripple (a few thousandths of a dB) leaves; an
        // output frame off by one branch (1/160 frame at 44100->48000) would leave about 42 dB.
        EXPECT_GT(10 * std::log10(sig / err), 60.0) << p.in << "->" << p.out;
    }
}

TEST(RateConvQuality, DcGainIsOneAtEveryRate) {
    const int rates[] = {8000, 11025, 16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000, 176400, 192000};
    const int level = 1 << 30;
    for (int in : rates) {
        for (int out : rates) {
            if (std::max(in, out) > std::min(in, out) * SRC_MAX_RATIO) continue;
            auto s = makeConverter(in, out);
            const int frames = 2000;
            std::vector<int> input(SRCInputNeeded(s.get(), frames), level), output(frames);
            ASSERT_GE(DoSRCUni(input.data(), output.data(), frames, s.get()), 0);
            // Every output frame sees a full window of constant input: every phase must give 1.0.
            for (int n = 0; n < frames; ++n) {
                ASSERT_NEAR(output[n], level, 64) << in << "->" << out << " frame " << n;
            }
        }
    }
}

// Over a long run the input consumed is exactly output x in / out: no step is rounded.
TEST(RateConvQuality, NoDriftOverALongRun) {
    const Pair pairs[] = {{22050, 48000}, {11025, 48000}, {7350, 48000}, {48000, 22050}, {44100, 48000}, {48000, 7350}};
    for (const auto& p : pairs) {
        auto s = makeConverter(p.in, p.out);
        const int chunk = 960;
        const int64_t seconds = 120;
        std::vector<int> input(SRCInputNeeded(s.get(), chunk) + 64, 1 << 20), output(chunk);
        int64_t produced = 0, consumed = 0;
        while (produced < seconds * p.out) {
            int used = DoSRCUni(input.data(), output.data(), chunk, s.get());
            ASSERT_GE(used, 0);
            consumed += used;
            produced += chunk;
        }
        EXPECT_EQ(consumed, produced * p.in / p.out) << p.in << "->" << p.out;
    }
    // A tone keeps its exact frequency through a converter with an inexact 100 Hz step.
    const int outFrames = 48000;
    auto in = sine(22050, 1000.0, 30000);
    auto out = convertUni(22050, 48000, in, outFrames);
    double at1000 = amplitudeAt(out, 4000, 40000, 48000, 1000.0);
    double at1002 = amplitudeAt(out, 4000, 40000, 48000, 1002.0);
    EXPECT_NEAR(20 * std::log10(at1000 / (1 << 30)), 0.0, 0.05);
    EXPECT_LT(at1002, at1000 * 0.5);
}

// 48000 -> 16000 reads 48 input frames ahead, so a down converter keeps 48 frames back
// (not 30): 960 input frames give 304 output frames and consume 912.
TEST(RateConvDown, KeepsTheFilterReachBack) {
    auto s = makeConverter(48000, 16000, false);
    EXPECT_EQ(s->taps, 48);
    std::vector<int> in(960);  // exactly the frames at hand: AddressSanitizer catches any read beyond
    for (int n = 0; n < 960; ++n) in[n] = int(n * 1000);
    std::vector<int> out(SRCOutputMax(s.get(), 960));
    int count = -1;
    EXPECT_EQ(DoSRCDownr(in.data(), out.data(), 960, &count, s.get()), 912);
    EXPECT_EQ(count, 304);
    EXPECT_EQ(int(out.size()), 304);

    // What lies after the frames at hand never reaches the output.
    std::vector<int> poisoned(in);
    poisoned.resize(1200, 0x7fffffff);
    auto t = makeConverter(48000, 16000, false);
    std::vector<int> out2(400);
    int count2 = -1;
    EXPECT_EQ(DoSRCDownr(poisoned.data(), out2.data(), 960, &count2, t.get()), 912);
    ASSERT_EQ(count2, 304);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), out2.begin()));

    // With the reach or fewer frames nothing is produced.
    int none = -1;
    EXPECT_EQ(DoSRCDownr(in.data(), out.data(), 48, &none, s.get()), 0);
    EXPECT_EQ(none, 0);
}

// Converting a stream in uneven pieces, carrying the unconsumed frames over as the receiver
// does, gives exactly what one call over the whole stream gives.
TEST(RateConvDown, PiecewiseEqualsWhole) {
    const Pair pairs[] = {{48000, 16000}, {16000, 48000}, {44100, 48000}, {22050, 48000}, {96000, 44100}};
    for (const auto& p : pairs) {
        auto whole = makeConverter(p.in, p.out, false);
        std::mt19937 rng(7);
        std::vector<int> in(40000);
        for (auto& v : in) v = int(rng()) >> 2;
        std::vector<int> all(SRCOutputMax(whole.get(), int(in.size())));
        int allCount = 0;
        ASSERT_GE(DoSRCDownrs(in.data(), all.data(), int(in.size()) / 2, &allCount, whole.get()), 0);
        all.resize(size_t(allCount) * 2);

        auto piece = makeConverter(p.in, p.out, false);
        std::vector<int> pending, got, out(8000);
        size_t pos = 0;
        const size_t frames = in.size() / 2;
        while (pos < frames) {
            size_t n = std::min<size_t>(frames - pos, 37 + rng() % 700);
            pending.insert(pending.end(), in.begin() + 2 * pos, in.begin() + 2 * (pos + n));
            pos += n;
            int count = 0;
            int used = DoSRCDownrs(pending.data(), out.data(), int(pending.size() / 2), &count, piece.get());
            ASSERT_GE(used, 0);
            got.insert(got.end(), out.begin(), out.begin() + 2 * count);
            pending.erase(pending.begin(), pending.begin() + 2 * used);
        }
        EXPECT_EQ(got.size(), all.size()) << p.in << "->" << p.out;
        EXPECT_TRUE(got == all) << p.in << "->" << p.out;
    }
}

// Every channel of an interleaved block is converted as if it stood alone.
TEST(RateConvChannels, InterleavedChannelsMatchMono) {
    for (int channels : {2, 3, 8}) {
        const int outFrames = 700;
        auto m = makeConverter(44100, 48000);
        int need = SRCInputNeeded(m.get(), outFrames);
        std::vector<std::vector<int>> mono(channels);
        std::vector<int> inter(size_t(need) * channels);
        for (int c = 0; c < channels; ++c) {
            mono[c] = sine(44100, 300.0 * (c + 1), need, 1e9);
            for (int n = 0; n < need; ++n) inter[size_t(n) * channels + c] = mono[c][n];
        }
        std::vector<int> outInter(size_t(outFrames) * channels);
        auto s = makeConverter(44100, 48000);
        int used = channels == 2 ? DoSRCUnis(inter.data(), outInter.data(), outFrames, s.get())
                                 : DoSRCUniMChn(inter.data(), outInter.data(), outFrames, s.get(), channels);
        for (int c = 0; c < channels; ++c) {
            auto ref = makeConverter(44100, 48000);
            std::vector<int> outMono(outFrames);
            EXPECT_EQ(DoSRCUni(mono[c].data(), outMono.data(), outFrames, ref.get()), used);
            for (int n = 0; n < outFrames; ++n) ASSERT_EQ(outInter[size_t(n) * channels + c], outMono[n]) << c;
        }
    }
}

TEST(RateConvEdges, EqualRatesDelaySevenFramesAndSaturate) {
    auto s = makeConverter(48000, 48000);
    EXPECT_EQ(s->taps, 16);
    // Each output frame looks 7 frames ahead: an impulse at input frame 20 peaks at output 13.
    std::vector<int> in(64, 0), out(32);
    in[20] = 1 << 30;
    EXPECT_EQ(DoSRCUni(in.data(), out.data(), 32, s.get()), 32);
    int peak = 0;
    for (int n = 0; n < 32; ++n) {
        if (std::abs(out[n]) > std::abs(out[peak])) peak = n;
    }
    EXPECT_EQ(peak, 13);

    // A full-scale step overshoots and is held at the limits exactly.
    auto t = makeConverter(48000, 48000);
    std::vector<int> step(200);
    for (int n = 0; n < 200; ++n) step[n] = (n / 40) % 2 ? 0x7fffffff : int(0x80000000);
    std::vector<int> o(150);
    DoSRCUni(step.data(), o.data(), 150, t.get());
    EXPECT_EQ(*std::max_element(o.begin(), o.end()), 2147483616);
    EXPECT_EQ(*std::min_element(o.begin(), o.end()), -2147483616);

    // No output frames: nothing consumed, phase unchanged.
    auto u = makeConverter(44100, 48000);
    std::vector<int> x(100, 5);
    DoSRCUni(x.data(), o.data(), 3, u.get());
    int phase = u->phase;
    EXPECT_EQ(DoSRCUni(x.data(), o.data(), 0, u.get()), 0);
    EXPECT_EQ(u->phase, phase);
}

TEST(RateConvEdges, BadSetUpIsRefused) {
    auto s = std::make_unique<srcconvinst>();
    std::memset(s.get(), 0, sizeof(srcconvinst));
    struct Rates {
        int in, out;
    } bad[] = {{0, 48000}, {48000, 0}, {-48000, 48000}, {48000, -1}, {100, 48000},
               {48000, 1000000}, {192000, 3000}, {4000, 384000}};
    for (const auto& b : bad) {
        EXPECT_EQ(InitSRCUni(s.get(), b.in, b.out), -1) << b.in << "->" << b.out;
        EXPECT_EQ(InitSRCDown(s.get(), b.in, b.out), -1) << b.in << "->" << b.out;
    }
    EXPECT_EQ(InitSRCUni(nullptr, 48000, 16000), -1);
    int buf[64] = {}, out[64] = {}, count = 7;
    // A refused set-up leaves the instance unusable rather than half built.
    EXPECT_EQ(DoSRCUni(buf, out, 4, s.get()), -1);
    EXPECT_EQ(DoSRCDownr(buf, out, 64, &count, s.get()), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(SRCInputNeeded(s.get(), 4), -1);

    ASSERT_EQ(InitSRCDown(s.get(), 48000, 16000), 0);
    EXPECT_EQ(DoSRCUniMChn(buf, out, 2, s.get(), 0), -1);
    EXPECT_EQ(DoSRCUniMChn(buf, out, 2, s.get(), 9), -1);
    EXPECT_EQ(DoSRCDownrMchn(buf, out, 64, &count, s.get(), -1), -1);
    EXPECT_EQ(DoSRCUni(buf, out, -1, s.get()), -1);
    EXPECT_EQ(DoSRCDownr(buf, out, -5, &count, s.get()), -1);
    EXPECT_EQ(DoSRCDownr(buf, out, 64, nullptr, s.get()), -1);
    EXPECT_EQ(DoSRCUni(nullptr, out, 2, s.get()), -1);
}
