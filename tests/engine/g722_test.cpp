// G.722: interoperation both ways with FFmpeg's g722 encoder and decoder, the 48000 Hz
// decimation and output scaling, saturation and state resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "G722dec.h"
#include "G722enc.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

// Gain in dB of the 48000 -> 16000 Hz filter (including its 31091 / 65536 DC gain).
double filterGainDb(double hz) {
    std::complex<double> h = 0;
    for (int k = 0; k < 27; ++k) h += double(G722firtab[k]) * std::polar(1.0, -2 * M_PI * hz * k / 48000);
    return 20 * std::log10(std::abs(h) / 65536);
}

// Our encoder over a 48000 Hz signal in 960-sample frames, as the engine drives it.
std::vector<uint8_t> encodeOurs(std::vector<int32_t> pcm) {
    G7xxContext* ctx = G722Init();
    std::vector<uint8_t> out;
    for (size_t off = 0; off + 960 <= pcm.size(); off += 960) {
        int n = G722Encode(pcm.data() + off, 960, ctx);
        auto* bytes = reinterpret_cast<uint8_t*>(pcm.data() + off);
        out.insert(out.end(), bytes, bytes + n);
    }
    G722Exit(ctx);
    return out;
}

// Our decoder over a whole stream, in RTP-sized pieces of 160 octets.
std::vector<int> decodeOurs(const std::vector<uint8_t>& bytes) {
    G722DecInit();
    std::vector<int> out(bytes.size() * 2);
    for (size_t off = 0; off < bytes.size(); off += 160) {
        int n = static_cast<int>(std::min<size_t>(160, bytes.size() - off));
        EXPECT_EQ(DoG722Dec(out.data() + 2 * off, n, bytes.data() + off), 2 * n);
    }
    return out;
}

std::vector<int16_t> ffmpegDecodeG722(const TempDir& dir, const std::vector<uint8_t>& bytes) {
    std::string file = dir.file("stream.g722");
    EXPECT_TRUE(writeFile(file, bytes.data(), bytes.size()));
    std::vector<int16_t> pcm;
    std::string log;
    EXPECT_TRUE(ffmpegDecode(file, 16000, 1, &pcm, "-f g722", &log)) << log;
    return pcm;
}

std::vector<uint8_t> ffmpegEncodeG722(const TempDir& dir, const std::vector<int16_t>& pcm16k) {
    EXPECT_TRUE(writeFile(dir.file("in.raw"), pcm16k.data(), pcm16k.size() * 2));
    std::string log;
    EXPECT_TRUE(ffmpegConvert("-f s16le -ar 16000 -ac 1", dir.file("in.raw"), "-c:a g722 -f g722",
                              dir.file("theirs.g722"), &log))
        << log;
    return readFile(dir.file("theirs.g722"));
}

// Largest difference between our decoded samples (as 16-bit values) and FFmpeg's decode.
int maxDifference(const std::vector<int>& ours, const std::vector<int16_t>& theirs) {
    int worst = 0;
    size_t n = std::min(ours.size(), theirs.size());
    for (size_t i = 0; i < n; ++i) worst = std::max(worst, std::abs((ours[i] >> 16) - theirs[i]));
    return worst;
}

TEST(G722, OneOctetPerSixInputSamples) {
    struct Case {
        int count, bytes;
    } cases[] = {{960, 160}, {6, 1}, {5, 0}, {0, 0}, {965, 160}, {-12, 0}};
    for (const auto& c : cases) {
        std::vector<int32_t> pcm(std::max(c.count, 1), 0);
        G7xxContext* ctx = G722Init();
        EXPECT_EQ(G722Encode(pcm.data(), c.count, ctx), c.bytes) << c.count;
        G722Exit(ctx);
    }
    std::vector<int32_t> pcm(960, 0);
    EXPECT_EQ(G722Encode(pcm.data(), 960, nullptr), 0);
    int out[2];
    uint8_t byte = 0;
    EXPECT_EQ(DoG722Dec(out, 0, &byte), 0);
    EXPECT_EQ(DoG722Dec(out, -1, &byte), 0);
    EXPECT_EQ(DoG722Dec(out, 1, nullptr), 0);
}

// FFmpeg decodes our stream: the tone's frequency, its level (input level plus the
// decimator's gain, doubled by the usual 16-bit scaling of G.722 decoders, whose working range
// is 15 bits) and its SNR. The SNR must come within 3 dB of what FFmpeg's own encoder reaches
// on the same tone at the same level: the 6-bit low band keeps about 40 dB, the 2-bit high
// band (above 4 kHz) far less. A wrong table, sign, QMF phase or octet layout falls well
// below either.
TEST(G722, FfmpegDecodesOurStream) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    struct Case {
        double hz, dbfs;
    } cases[] = {{400, -6}, {1000, -20}, {1000, 0}, {3000, -10}, {5500, -10}, {6500, -12}};
    for (const auto& c : cases) {
        double level = c.dbfs + filterGainDb(c.hz) + 20 * std::log10(2.0);
        auto pcm = ffmpegDecodeG722(dir, encodeOurs(sine32(48000, 1, 1.0, c.hz, c.dbfs)));
        ASSERT_GE(pcm.size(), 15000u);
        auto s = channelOf(std::vector<int16_t>(pcm.begin() + 800, pcm.end()), 1, 0);
        EXPECT_NEAR(dominantFrequency(s, 16000), c.hz, 1.0) << c.hz;
        EXPECT_NEAR(rmsDbfs(s), level, 0.3) << c.hz << " " << c.dbfs;

        auto peer = ffmpegDecodeG722(dir, ffmpegEncodeG722(dir, sine16(16000, 1, 1.0, c.hz, level)));
        ASSERT_GE(peer.size(), 15000u);
        double peerSnr =
            snrDb(channelOf(std::vector<int16_t>(peer.begin() + 800, peer.end()), 1, 0), 16000, c.hz);
        double snr = snrDb(s, 16000, c.hz);
        EXPECT_GT(snr, peerSnr - 3.0) << c.hz << " " << c.dbfs;
        EXPECT_GT(snr, c.hz < 4000 ? 35.0 : 20.0) << c.hz << " " << c.dbfs;
    }
}

// Our decoder on FFmpeg's encoding of the same tones gives FFmpeg's own decode within 1 LSB:
// the sub-band decoders agree exactly, and our output keeps 15 bits where FFmpeg's keeps 16.
// This includes a full-scale tone that FFmpeg decodes at the top of its range.
TEST(G722, WeDecodeFfmpegsStreamLikeFfmpeg) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    struct Case {
        double hz, dbfs;
    } cases[] = {{300, -30}, {1000, -6}, {2500, -12}, {5000, -10}, {7000, -20}, {1000, 0}};
    for (const auto& c : cases) {
        auto bytes = ffmpegEncodeG722(dir, sine16(16000, 1, 1.0, c.hz, c.dbfs));
        ASSERT_GE(bytes.size(), 7900u);
        auto reference = ffmpegDecodeG722(dir, bytes);
        auto ours = decodeOurs(bytes);
        ASSERT_EQ(reference.size(), ours.size());
        EXPECT_LE(maxDifference(ours, reference), 1) << c.hz << " " << c.dbfs;
    }
    // Speech-like material: a sweep with noise bursts exercises the adaptation far more.
    std::vector<int16_t> mixed(32000);
    unsigned seed = 7;
    for (size_t i = 0; i < mixed.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        double t = i / 16000.0;
        double v = 12000 * std::sin(2 * M_PI * (100 + 3000 * t) * t);
        if ((i / 1600) % 3 == 1) v += static_cast<int>((seed >> 16) % 16001) - 8000;
        mixed[i] = static_cast<int16_t>(std::max(-32768.0, std::min(32767.0, v)));
    }
    auto bytes = ffmpegEncodeG722(dir, mixed);
    auto reference = ffmpegDecodeG722(dir, bytes);
    auto ours = decodeOurs(bytes);
    ASSERT_EQ(reference.size(), ours.size());
    EXPECT_LE(maxDifference(ours, reference), 1) << "sweep and noise";
}

// The sub-band encoder itself, fed FFmpeg's 16000 Hz input at the coder's 15-bit scale (even
// input values, so halving them loses nothing), writes FFmpeg's octets exactly.
TEST(G722, SubBandEncoderWritesFfmpegsOctets) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    std::vector<int16_t> signal = sine16(16000, 1, 0.5, 1300, -3);
    auto noise = sine16(16000, 1, 0.5, 5100, -12);
    unsigned seed = 3;
    for (size_t i = 0; i < signal.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        int v = signal[i] / 2 + noise[i] / 2 + static_cast<int>((seed >> 16) % 2001) - 1000;
        signal[i] = static_cast<int16_t>(v & ~1);
    }
    auto theirs = ffmpegEncodeG722(dir, signal);
    G722Exit(G722Init());  // resets the encoder state
    std::vector<uint8_t> ours;
    for (size_t i = 0; i + 1 < signal.size(); i += 2)
        ours.push_back(G722EncodePair(signal[i] / 2, signal[i + 1] / 2));
    ASSERT_EQ(ours.size(), theirs.size());
    size_t firstDiff = 0;
    while (firstDiff < ours.size() && ours[firstDiff] == theirs[firstDiff]) ++firstDiff;
    EXPECT_EQ(firstDiff, ours.size()) << "first differing octet";
}

// Our decoder and FFmpeg's agree on our own stream as well: our encoder's embedded decoder
// state therefore matches a real decoder's.
TEST(G722, OurStreamDecodesAlikeInBothDecoders) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    auto bytes = encodeOurs(sine32(48000, 1, 0.5, 1200, -3));
    EXPECT_LE(maxDifference(decodeOurs(bytes), ffmpegDecodeG722(dir, bytes)), 1);
}

// Full-scale material that FFmpeg encodes decodes at our 15-bit limits, never beyond, and
// every output keeps its low 17 bits clear.
TEST(G722, DecodedFullScaleSaturatesAt15Bits) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    std::vector<int16_t> square(16000);
    for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 20) % 2 ? -32768 : 32767;
    const std::vector<int16_t> signals[] = {square, sine16(16000, 1, 1.0, 1000, 0)};
    for (const auto& signal : signals) {
        auto ours = decodeOurs(ffmpegEncodeG722(dir, signal));
        auto [lo, hi] = std::minmax_element(ours.begin(), ours.end());
        EXPECT_EQ(*hi, 16383 << 17);
        EXPECT_EQ(*lo, -16384 * 131072);
        for (int v : ours) ASSERT_EQ(v & 0x1FFFF, 0);
    }
}

// A positive full-scale input must stay positive after rounding to 16 bits.
TEST(G722, FullScaleInputKeepsItsSign) {
    struct Case {
        int32_t level;
        int sign;
    } cases[] = {{INT32_MAX, 1}, {INT32_MIN, -1}, {INT32_MAX - 20000, 1}};
    for (const auto& c : cases) {
        auto out = decodeOurs(encodeOurs(std::vector<int32_t>(48000, c.level)));
        // DC passes only the low band; after the adaptation settles it sits near 0.95 of full scale.
        double mean = 0;
        for (size_t i = 8000; i < out.size(); ++i) mean += out[i] / 2147483648.0;
        mean /= out.size() - 8000;
        EXPECT_GT(mean * c.sign, 0.85) << c.level;
    }
}

// Init and DecInit start fresh streams: coding the same signal twice gives the same bytes and
// the same samples.
TEST(G722, InitResetsState) {
    auto tone = sine32(48000, 1, 0.2, 800, -6);
    auto first = encodeOurs(tone);
    auto second = encodeOurs(tone);
    EXPECT_EQ(first, second);
    EXPECT_EQ(decodeOurs(first), decodeOurs(second));
}

// Speech-like tones, noise, silence and clipped full scale through the whole encoder
// (decimator and sub-band coder), and back through our decoder: octets and samples must stay
// exactly as recorded before the coder's speed work. Renew the digests only for an intended
// change of output (VESK_PRINT_G722_DIGESTS=1 prints them).
std::vector<int32_t> mixedSignal(int seconds) {
    // Integer oscillators over a rounded sine table, so the signal is the same everywhere.
    static int32_t table[4096];
    for (int i = 0; i < 4096; ++i) table[i] = (int32_t)std::lround(16383.0 * std::sin(2 * M_PI * i / 4096));
    auto sine = [](uint32_t phase) { return table[phase >> 20]; };
    std::vector<int32_t> pcm((size_t)seconds * 48000);
    uint32_t seed = 777, vibrato = 0, voice = 0, second = 0, third = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int32_t noise = (int32_t)seed >> 4;
        vibrato += 268435;                                                       // 3 Hz
        voice += (uint32_t)(16106127 + sine(vibrato) * 328);                     // 180 Hz +- 60 Hz
        second += 214748365;                                                     // 2400 Hz
        third += 545818760;                                                      // 6100 Hz
        const int32_t v = sine(voice) + sine(second) * 2 / 5 + sine(third) / 5;  // about 15 bits
        switch ((i / 24000) % 5) {
            case 0:
                pcm[i] = v * 36000;
                break;
            case 1:
                pcm[i] = noise;
                break;
            case 2:
                pcm[i] = 0;
                break;
            case 3:
                pcm[i] = (i / 40) % 2 ? INT32_MAX : INT32_MIN;
                break;
            default:
                pcm[i] = v * 120 + noise / 4096;
                break;
        }
    }
    return pcm;
}

uint64_t fnv1a(const void* data, size_t size) {
    uint64_t h = 1469598103934665603ULL;
    for (size_t i = 0; i < size; ++i) {
        h ^= static_cast<const uint8_t*>(data)[i];
        h *= 1099511628211ULL;
    }
    return h;
}

TEST(G722, OctetsAndSamplesAsRecorded) {
    // The vector and the plain arithmetic of the predictor give the same octets and samples.
    for (bool vector : {true, false}) {
        SCOPED_TRACE(vector ? "vector arithmetic" : "plain arithmetic");
        G722UseVectorPath(vector);
        const auto octets = encodeOurs(mixedSignal(20));
        ASSERT_EQ(octets.size(), 20u * 8000u);
        const auto samples = decodeOurs(octets);
        const uint64_t encoded = fnv1a(octets.data(), octets.size());
        const uint64_t decoded = fnv1a(samples.data(), samples.size() * sizeof(int));
        if (std::getenv("VESK_PRINT_G722_DIGESTS"))
            printf("0x%016llxULL, 0x%016llxULL\n", (unsigned long long)encoded, (unsigned long long)decoded);
        EXPECT_EQ(encoded, 0xcdf76e1192d32fd7ULL);
        EXPECT_EQ(decoded, 0x032d0402fc1320f1ULL);
    }
    G722UseVectorPath(true);
}

}  // namespace
