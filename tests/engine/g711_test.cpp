// G.711: the coding rules against FFmpeg's pcm_alaw / pcm_mulaw for every input, and the
// 48000 Hz path (decimation, in-place output, saturation) through FFmpeg's decoder.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <complex>
#include <vector>

#include "G711.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

struct Law {
    int law;
    const char* codec;   // FFmpeg encoder
    const char* format;  // FFmpeg raw container
};
const Law kLaws[] = {{G711_ALAW, "pcm_alaw", "alaw"}, {G711_ULAW, "pcm_mulaw", "mulaw"}};

uint8_t encodeOne(int law, int16_t v) { return law == G711_ALAW ? G711LinearToALaw(v) : G711LinearToULaw(v); }
int16_t decodeOne(int law, uint8_t c) { return law == G711_ALAW ? G711ALawToLinear(c) : G711ULawToLinear(c); }

// Gain of the 48000 -> 8000 Hz filter at a frequency, in dB.
double filterGainDb(double hz) {
    std::complex<double> h = 0;
    for (int k = 0; k < 51; ++k) h += double(G711firtab[k]) * std::polar(1.0, -2 * M_PI * hz * k / 48000);
    return 20 * std::log10(std::abs(h) / 32768);
}

// Runs G711Encode over a whole signal in 960-sample frames, as the engine does.
std::vector<uint8_t> encodeStream(int law, std::vector<int32_t> pcm) {
    G7xxContext* ctx = G711Init(law);
    std::vector<uint8_t> out;
    for (size_t off = 0; off + 960 <= pcm.size(); off += 960) {
        int n = G711Encode(law, pcm.data() + off, 960, ctx);
        auto* bytes = reinterpret_cast<uint8_t*>(pcm.data() + off);
        out.insert(out.end(), bytes, bytes + n);
    }
    G711Exit(ctx);
    return out;
}

}  // namespace

// True when no other code of the law expands to a value strictly between the two codes'.
bool neighbours(int law, uint8_t a, uint8_t b) {
    int va = decodeOne(law, a), vb = decodeOne(law, b);
    if (va == vb) return false;
    for (int c = 0; c < 256; ++c) {
        int v = decodeOne(law, static_cast<uint8_t>(c));
        if (v > std::min(va, vb) && v < std::max(va, vb)) return false;
    }
    return true;
}

// Our rule is the 16-bit reference coder's: segment decision levels as G.711 sets them, and a
// negative value coded from its ones' complement. FFmpeg's encoders look values up in a
// 14-bit table built by nearest reconstruction level instead, so they differ in narrow runs
// right at decision levels: at the start of each segment (where G.711's decision level is not
// the midpoint between the two levels) and, for negative values, in runs of 4 where the
// 14-bit rounding goes the other way. Everywhere else the bytes must be equal, and where
// they differ the two codes must be neighbouring levels; about 1.5 % of inputs are such.
TEST(G711, EveryLinearInputCodesLikeFfmpeg) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    std::vector<int16_t> all(65536);
    for (int i = 0; i < 65536; ++i) all[i] = static_cast<int16_t>(i - 32768);
    ASSERT_TRUE(writeFile(dir.file("all.raw"), all.data(), all.size() * 2));
    for (const auto& l : kLaws) {
        std::string out = dir.file(std::string("all.") + l.format), log;
        ASSERT_TRUE(ffmpegConvert("-f s16le -ar 8000 -ac 1", dir.file("all.raw"),
                                  std::string("-c:a ") + l.codec + " -f " + l.format, out, &log))
            << log;
        auto theirs = readFile(out);
        ASSERT_EQ(theirs.size(), all.size());
        int edgeSteps = 0, failures = 0;
        for (int i = 0; i < 65536; ++i) {
            uint8_t ours = encodeOne(l.law, all[i]);
            if (ours == theirs[i]) continue;
            bool allowed = neighbours(l.law, ours, theirs[i]);
            edgeSteps += allowed;
            if (!allowed && failures++ < 5)
                ADD_FAILURE() << l.codec << " input " << all[i] << ": ours 0x" << std::hex << int(ours)
                              << " ffmpeg 0x" << int(theirs[i]);
        }
        EXPECT_EQ(failures, 0) << l.codec;
        EXPECT_LT(edgeSteps, 1000) << l.codec << ": more than the decision-level runs differ";
    }
}

TEST(G711, EveryCodeExpandsLikeFfmpeg) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    std::vector<uint8_t> codes(256);
    for (int i = 0; i < 256; ++i) codes[i] = static_cast<uint8_t>(i);
    for (const auto& l : kLaws) {
        std::string in = dir.file(std::string("codes.") + l.format);
        ASSERT_TRUE(writeFile(in, codes.data(), codes.size()));
        std::vector<int16_t> theirs;
        std::string log;
        ASSERT_TRUE(ffmpegDecode(in, 8000, 1, &theirs, std::string("-f ") + l.format + " -ar 8000 -ac 1", &log))
            << log;
        ASSERT_EQ(theirs.size(), 256u);
        std::vector<int> ours(256);
        ASSERT_EQ(DoG711Dec(ours.data(), 256, codes.data(), l.law), 256);
        for (int i = 0; i < 256; ++i) {
            EXPECT_EQ(decodeOne(l.law, codes[i]), theirs[i]) << l.codec << " code " << i;
            EXPECT_EQ(ours[i], theirs[i] * 65536) << l.codec << " code " << i;
        }
    }
}

TEST(G711, ExpandThenCodeGivesTheSameByteExceptMuLawNegativeZero) {
    for (const auto& l : kLaws) {
        for (int c = 0; c < 256; ++c) {
            uint8_t back = encodeOne(l.law, decodeOne(l.law, static_cast<uint8_t>(c)));
            uint8_t expected = (l.law == G711_ULAW && c == 0x7F) ? 0xFF : static_cast<uint8_t>(c);
            EXPECT_EQ(back, expected) << l.codec << " code " << c;
        }
    }
}

TEST(G711, ByteCountIsOnePerSixInputSamples) {
    struct Case {
        int count, bytes;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {960, 160}, {965, 160}, {-6, 0}};
    for (const auto& c : cases) {
        std::vector<int32_t> pcm(std::max(c.count, 1), 1 << 20);
        G7xxContext* ctx = G711Init(0);
        EXPECT_EQ(G711Encode(G711_ALAW, pcm.data(), c.count, ctx), c.bytes) << c.count;
        G711Exit(ctx);
    }
    std::vector<int32_t> pcm(960, 0);
    EXPECT_EQ(G711Encode(G711_ALAW, pcm.data(), 960, nullptr), 0);
    G7xxContext* ctx = G711Init(0);
    EXPECT_EQ(G711Encode(7, pcm.data(), 960, ctx), 0) << "unknown law";
    G711Exit(ctx);
    G711Exit(nullptr);
    uint8_t data[4] = {1, 2, 3, 4};
    int out[4];
    EXPECT_EQ(DoG711Dec(out, 4, data, 2), 0) << "unknown law";
    EXPECT_EQ(DoG711Dec(out, 0, data, 0), 0);
    EXPECT_EQ(DoG711Dec(out, -3, data, 1), 0);
}

// A full-scale positive input must not wrap to a negative value when rounded to 16 bits.
TEST(G711, FullScaleConstantKeepsItsSign) {
    struct Case {
        int32_t level;
        int sign;
    } cases[] = {{INT32_MAX, 1}, {INT32_MAX - 100, 1}, {INT32_MIN, -1}};
    for (const auto& l : kLaws) {
        for (const auto& c : cases) {
            auto bytes = encodeStream(l.law, std::vector<int32_t>(960, c.level));
            ASSERT_EQ(bytes.size(), 160u);
            // After the 51-tap history has filled, every value is the filtered constant,
            // 31270 / 32768 of full scale.
            for (size_t i = 10; i < bytes.size(); ++i) {
                int v = decodeOne(l.law, bytes[i]);
                EXPECT_GT(v * c.sign, 28000) << l.codec << " level " << c.level << " byte " << i;
            }
        }
    }
}

// Tones at 48000 Hz through our encoder and FFmpeg's decoder: frequency, level (filter gain
// included) and noise. A-law and µ-law keep about 38 dB SNR on a -10 dBFS tone; a wrong
// filter, wrong law or misplaced output bytes fall far below 30 dB.
TEST(G711, TonesDecodedByFfmpeg) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    const double tones[] = {400, 1000, 3000};
    for (const auto& l : kLaws) {
        for (double hz : tones) {
            auto bytes = encodeStream(l.law, sine32(48000, 1, 1.0, hz, -10));
            ASSERT_EQ(bytes.size(), 8000u);
            std::string file = dir.file(std::string("tone.") + l.format);
            ASSERT_TRUE(writeFile(file, bytes.data(), bytes.size()));
            std::vector<int16_t> pcm;
            ASSERT_TRUE(ffmpegDecode(file, 8000, 1, &pcm, std::string("-f ") + l.format + " -ar 8000 -ac 1"));
            auto s = channelOf(std::vector<int16_t>(pcm.begin() + 400, pcm.end()), 1, 0);
            EXPECT_NEAR(dominantFrequency(s, 8000), hz, 1.0) << l.codec << " " << hz;
            EXPECT_NEAR(rmsDbfs(s), -10 + filterGainDb(hz), 0.3) << l.codec << " " << hz;
            EXPECT_GT(snrDb(s, 8000, hz), 30.0) << l.codec << " " << hz;
        }
    }
}

// Above 4 kHz the filter must keep aliases out: a 6 kHz tone (alias at 2 kHz) comes out
// more than 40 dB down.
TEST(G711, DecimationSuppressesAliases) {
    auto bytes = encodeStream(G711_ALAW, sine32(48000, 1, 0.5, 6000, -1));
    std::vector<int16_t> pcm;
    for (size_t i = 20; i < bytes.size(); ++i) pcm.push_back(G711ALawToLinear(bytes[i]));
    EXPECT_LT(rmsDbfs(channelOf(pcm, 1, 0)), -41.0);
}

// A second outside reference: Python's audioop, the classic 16-bit reference coder that
// compares magnitudes against the segment ends. A-law must agree on every input. For µ-law
// it agrees on every non-negative input; a negative input is coded from its ones' complement
// on the 14-bit grid, which is the reference coder's answer for the magnitude
// -(floor(v / 4) * 4 + 4), and -1..-4 give the negative zero 0x7F.
TEST(G711, EveryLinearInputCodesLikeTheReferenceCoder) {
    TempDir dir;
    std::string script = dir.file("ref.py");
    std::string py =
        "import sys, struct, warnings\n"
        "warnings.simplefilter('ignore')\n"
        "import audioop\n"
        "pcm = b''.join(struct.pack('<h', v) for v in range(-32768, 32768))\n"
        "open(sys.argv[1], 'wb').write(audioop.lin2alaw(pcm, 2))\n"
        "open(sys.argv[2], 'wb').write(audioop.lin2ulaw(pcm, 2))\n";
    ASSERT_TRUE(writeFile(script, py.data(), py.size()));
    std::string out;
    if (runCommand("python3 '" + script + "' '" + dir.file("a.bin") + "' '" + dir.file("u.bin") + "'", &out) != 0)
        GTEST_SKIP() << "python3 with audioop missing: " << out;
    auto alaw = readFile(dir.file("a.bin")), ulaw = readFile(dir.file("u.bin"));
    ASSERT_EQ(alaw.size(), 65536u);
    ASSERT_EQ(ulaw.size(), 65536u);
    int failures = 0;
    for (int v = -32768; v <= 32767 && failures < 5; ++v) {
        uint8_t a = G711LinearToALaw(static_cast<int16_t>(v));
        if (a != alaw[v + 32768]) {
            ++failures;
            ADD_FAILURE() << "A-law " << v << ": ours 0x" << std::hex << int(a) << " ref 0x" << int(alaw[v + 32768]);
        }
        uint8_t u = G711LinearToULaw(static_cast<int16_t>(v));
        uint8_t expected;
        if (v >= 0)
            expected = ulaw[v + 32768];
        else if (v >= -4)
            expected = 0x7F;
        else
            expected = ulaw[(v & ~3) + 4 + 32768];
        if (u != expected) {
            ++failures;
            ADD_FAILURE() << "mu-law " << v << ": ours 0x" << std::hex << int(u) << " expected 0x" << int(expected);
        }
    }
    EXPECT_EQ(failures, 0);
}
