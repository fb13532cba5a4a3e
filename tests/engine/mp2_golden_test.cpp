// The Layer II encoder's output, frame for frame, against digests recorded from the encoder
// before its speed work: a minute of music-like sound and noise at 48 kHz stereo at the four
// broadcast bitrates, and a few seconds of every other rate and channel count. Any change to
// the filter bank, the psychoacoustic model, the allocation or the quantiser that moves a
// single bit shows up here, with the group of frames where it first happened.
//
// To record the digests anew (only when a change of output is intended and its quality has
// been measured), run the test with VESK_PRINT_MP2_DIGESTS=1 and paste what it prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Mp2Support.h"
#include "TestSupport.h"
#include "subband.h"

using namespace vesktest;

namespace {

constexpr int kFramesPerDigest = 50;

// Deterministic sound: plucked harmonic notes over a chord progression with vibrato and
// panning, a bass line, white and low-passed noise, silences, full-scale clipped bursts and
// clicks, changing every few seconds so the allocation sees every kind of frame.
class MusicLike {
public:
    explicit MusicLike(int rate) : rate_(rate) {
        for (int i = 0; i < kTable; ++i)
            sine_[i] = (int32_t)std::lround(32767.0 * std::sin(2.0 * M_PI * i / kTable));
    }

    std::vector<int16_t> make(int seconds, int channels) {
        const int64_t n = (int64_t)seconds * rate_;
        std::vector<int16_t> pcm((size_t)(n * channels));
        for (int64_t i = 0; i < n; ++i) {
            int32_t left = 0, right = 0;
            sample(i, &left, &right);
            if (channels == 1) {
                pcm[(size_t)i] = clip((left + right) / 2);
            } else {
                pcm[(size_t)(2 * i)] = clip(left);
                pcm[(size_t)(2 * i + 1)] = clip(right);
            }
        }
        return pcm;
    }

private:
    static constexpr int kTable = 4096;

    static int16_t clip(int32_t v) { return (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v); }

    uint32_t random() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return seed_;
    }
    int32_t white() { return (int32_t)(random() >> 16) - 32768; }

    // Sine of a phase in 1/2^32 of a turn.
    int32_t sine(uint32_t phase) const { return sine_[phase >> 20]; }
    uint32_t step(int32_t milliHz) const { return (uint32_t)((int64_t)milliHz * 4294967 / rate_); }

    void sample(int64_t i, int32_t* left, int32_t* right) {
        const int64_t ms = i * 1000 / rate_;
        const int section = (int)(ms / 4000) % 6;
        const int64_t inNote = (i % (rate_ / 4));
        const int note = (int)((i / (rate_ / 4)) % 16);
        // A chord progression over two octaves (milli-Hz), notes every quarter second.
        static const int32_t kNotes[16] = {220000, 277183, 329628, 440000, 196000, 246942, 293665, 392000,
                                           174614, 220000, 261626, 349228, 164814, 207652, 246942, 329628};
        const int32_t vibrato = sine(lfo_) / 16;  // about +-2 Hz
        lfo_ += step(5500);
        const int32_t envelope = (int32_t)(32767 * 64 / (64 + inNote / 64));  // pluck decay
        int32_t melody = 0;
        for (int h = 1; h <= 6; ++h) {
            phase_[h] += step((kNotes[note] + vibrato) * h);
            melody += sine(phase_[h]) / (h * h + 1);
        }
        melody = (int32_t)((int64_t)melody * envelope >> 15);
        bass_ += step(kNotes[note & 12] / 4);
        const int32_t bass = sine(bass_) / 3;
        const int32_t pan = sine(panPhase_) / 2 + 16384;  // 0 .. 32767
        panPhase_ += step(300);
        lowpass_ += (white() - lowpass_) / 16;
        switch (section) {
            case 0:  // music, panned
                *left = (int32_t)((int64_t)melody * pan >> 15) + bass;
                *right = (int32_t)((int64_t)melody * (32767 - pan) >> 15) + bass;
                break;
            case 1:  // music with a little hiss, both channels apart
                *left = melody + white() / 64;
                *right = bass + melody / 3 + white() / 64;
                break;
            case 2:  // white noise, then low-passed noise
                *left = ms % 4000 < 2000 ? white() / 2 : lowpass_ * 2;
                *right = ms % 4000 < 2000 ? white() / 3 : lowpass_;
                break;
            case 3:  // music with silences between the phrases
                *left = *right = (ms % 1000) < 600 ? melody + bass : 0;
                break;
            case 4:  // clipped full-scale bursts and clicks over quiet music
                *left = (ms % 500) < 120 ? (melody + bass) * 4 : melody / 8;
                *right = (i % (rate_ / 10)) == 0 ? 32767 : melody / 8;
                break;
            default:  // very quiet music and noise: the smallest scale factors
                *left = melody / 512 + white() / 4096;
                *right = bass / 256;
                break;
        }
    }

    int rate_;
    int32_t sine_[kTable];
    uint32_t seed_ = 12345;
    uint32_t phase_[7] = {0};
    uint32_t bass_ = 0, lfo_ = 0, panPhase_ = 0;
    int32_t lowpass_ = 0;
};

uint64_t fnv1a(const uint8_t* data, size_t size) {
    uint64_t h = 1469598103934665603ULL;
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 1099511628211ULL;
    }
    return h;
}

// One digest per kFramesPerDigest frames (the last group may be shorter).
std::vector<uint64_t> digests(const std::vector<uint8_t>& stream, size_t frameBytes) {
    std::vector<uint64_t> out;
    const size_t group = frameBytes * kFramesPerDigest;
    for (size_t pos = 0; pos < stream.size(); pos += group)
        out.push_back(fnv1a(stream.data() + pos, std::min(group, stream.size() - pos)));
    return out;
}

struct GoldenCase {
    int rate;
    int channels;
    int kbps;
    int seconds;
    std::vector<uint64_t> expected;
};

#include "mp2_golden_digests.inc"

// Encodes the case's sound and compares every group of frames with the recorded digests.
void expectRecordedFrames(const GoldenCase& c) {
    const std::vector<int16_t> pcm = MusicLike(c.rate).make(c.seconds, c.channels);
    std::vector<uint8_t> stream;
    ASSERT_TRUE(encodeOurs(pcm, c.rate, c.kbps * 1000, c.channels, &stream));
    const size_t frameBytes = (size_t)(144000LL * c.kbps / c.rate);
    const size_t frames = ((size_t)c.seconds * (size_t)c.rate + 1151) / 1152;
    ASSERT_EQ(stream.size(), frames * frameBytes);
    const std::vector<uint64_t> got = digests(stream, frameBytes);
    if (std::getenv("VESK_PRINT_MP2_DIGESTS")) {
        std::printf("    {%d, %d, %d, %d, {", c.rate, c.channels, c.kbps, c.seconds);
        for (size_t i = 0; i < got.size(); ++i)
            std::printf("%s0x%016llxULL", i ? ", " : "", (unsigned long long)got[i]);
        std::printf("}},\n");
        return;
    }
    // Outside decoders take every frame of it without a complaint.
    TempDir dir;
    const std::string path = dir.file("golden.mp2");
    ASSERT_TRUE(writeFile(path, stream.data(), stream.size()));
    std::string log;
    EXPECT_TRUE(mpg123DecodesCleanly(path, &log)) << log;
    std::vector<int16_t> decoded;
    ASSERT_TRUE(ffmpegDecode(path, c.rate, c.channels, &decoded, "", &log)) << log;
    EXPECT_EQ(log, "") << "ffmpeg complained about the stream";
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], c.expected[i])
            << "frames " << i * kFramesPerDigest << " to " << (i + 1) * kFramesPerDigest - 1
            << " differ from the recorded ones";
}

class Layer2Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Layer2Golden, EveryFrameAsRecorded) {
    expectRecordedFrames(GetParam());
}

// The plain arithmetic, used where the processor has no vector unit, gives the same frames
// (one long case is enough).
class Layer2GoldenPlain : public ::testing::TestWithParam<GoldenCase> {};

std::vector<GoldenCase> plainCases() {
    std::vector<GoldenCase> out;
    for (const GoldenCase& c : kGoldenCases)
        if (c.seconds <= 8 || c.kbps == 192) out.push_back(c);
    return out;
}

TEST_P(Layer2GoldenPlain, PlainArithmeticGivesTheSameFrames) {
    mp2enc::SetVectorWidth(0);
    expectRecordedFrames(GetParam());
    mp2enc::SetVectorWidth(2);
}

// And so does the narrower vector arithmetic where the processor has a wider one.
TEST_P(Layer2GoldenPlain, Sse2ArithmeticGivesTheSameFrames) {
    mp2enc::SetVectorWidth(1);
    expectRecordedFrames(GetParam());
    mp2enc::SetVectorWidth(2);
}

std::string caseName(const ::testing::TestParamInfo<GoldenCase>& info) {
    return std::to_string(info.param.rate) + "Hz_" + (info.param.channels == 2 ? "stereo_" : "mono_") +
           std::to_string(info.param.kbps) + "k";
}

INSTANTIATE_TEST_SUITE_P(Layer2, Layer2Golden, ::testing::ValuesIn(kGoldenCases), caseName);
INSTANTIATE_TEST_SUITE_P(Layer2, Layer2GoldenPlain, ::testing::ValuesIn(plainCases()), caseName);

}  // namespace
