// ULCC, ULCC-24 and ULCC-s: every block layout against golden vectors worked out from the
// block rules, the mode switching rules, decoder bounds, and the mends (64-bit intermediates,
// start values limited to their field, zero-padded final blocks).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "ULCCEncDec.h"
#include "ulcc_golden.h"

using namespace vesktest;

namespace {

enum Variant { V16, V24, VS };

std::vector<int32_t> sine(int n, double amp, double period, double phase = 0) {
    std::vector<int32_t> v(n);
    for (int i = 0; i < n; ++i) v[i] = static_cast<int32_t>(std::floor(amp * std::sin(2 * M_PI * i / period + phase) + 0.5));
    return v;
}
std::vector<int32_t> constant(int n, int32_t value) { return std::vector<int32_t>(n, value); }
std::vector<int32_t> square(int n, int32_t top, int half) {
    std::vector<int32_t> v(n);
    for (int i = 0; i < n; ++i) v[i] = (i / half) % 2 == 0 ? top : -top - 1;
    return v;
}
std::vector<int32_t> interleave(const std::vector<int32_t>& l, const std::vector<int32_t>& r) {
    std::vector<int32_t> v;
    for (size_t i = 0; i < l.size(); ++i) {
        v.push_back(l[i]);
        v.push_back(r[i]);
    }
    return v;
}

ulccencoder* newEncoder(Variant v, int channels) {
    return v == VS ? ULCCSpchEncInit() : ULCCEncInit(channels, v == V24 ? 24 : 16);
}
ulccdecoder* newDecoder(Variant v, int channels) {
    return v == VS ? ULCCSpchDecInit() : ULCCDecInit(channels, v == V24 ? 24 : 16);
}

// Encodes a whole signal in one call, in place, on a buffer of exactly the input's size (so
// the address sanitizer sees any read past it). 24-bit values go in the top of the word.
std::vector<uint8_t> encode(Variant v, ulccencoder* enc, const std::vector<int32_t>& x) {
    int n;
    std::vector<uint8_t> out;
    if (v == V24) {
        std::vector<int32_t> buf(x.size());
        for (size_t i = 0; i < x.size(); ++i) buf[i] = static_cast<int32_t>(static_cast<uint32_t>(x[i]) << 8);
        n = ULCC24Encode(buf.data(), static_cast<int>(buf.size()), enc);
        out.assign(reinterpret_cast<uint8_t*>(buf.data()), reinterpret_cast<uint8_t*>(buf.data()) + n);
    } else {
        std::vector<int16_t> buf(x.begin(), x.end());
        n = v == VS ? ULCCSpchEncode(buf.data(), static_cast<int>(buf.size()), enc)
                    : ULCCEncode(buf.data(), static_cast<int>(buf.size()), enc);
        out.assign(reinterpret_cast<uint8_t*>(buf.data()), reinterpret_cast<uint8_t*>(buf.data()) + n);
    }
    return out;
}

std::vector<int32_t> decode(Variant v, ulccdecoder* dec, const std::vector<uint8_t>& bytes, int* frames = nullptr) {
    int len = static_cast<int>(bytes.size());
    std::vector<int32_t> out(ULCCDecodedSamples(len, dec));
    int f;
    if (v == V24) {
        f = ULCC24Decode(bytes.data(), out.data(), len, dec);
    } else {
        std::vector<int16_t> s(out.size());
        f = v == VS ? ULCCSpchDecode(bytes.data(), s.data(), len, dec) : ULCCDecode(bytes.data(), s.data(), len, dec);
        out.assign(s.begin(), s.end());
    }
    if (frames) *frames = f;
    return out;
}

struct Signal {
    const char* name;
    Variant variant;
    int channels;
    std::vector<int32_t> input;
};

std::vector<Signal> goldenSignals() {
    const int f24 = 0x7FFFFF;
    return {
        {"Constant16Mono", V16, 1, constant(64, 1000)},
        {"Constant16Stereo", V16, 2, interleave(constant(64, 1000), constant(64, -1000))},
        {"Constant24Mono", V24, 1, constant(64, 1000 << 8)},
        {"Constant24Stereo", V24, 2, interleave(constant(64, 1000 << 8), constant(64, -(1000 << 8)))},
        {"ConstantSpeech", VS, 1, constant(192, 1000)},
        {"Sine16Mono", V16, 1, sine(64, 10000, 48)},
        {"Sine16Stereo", V16, 2, interleave(sine(64, 10000, 48), sine(64, 20000, 20, 1.0))},
        {"Sine24Mono", V24, 1, sine(64, 3000000, 48)},
        {"Sine24Stereo", V24, 2, interleave(sine(64, 3000000, 48), sine(64, 5000000, 20, 1.0))},
        {"SineSpeech", VS, 1, sine(192, 10000, 19.2)},
        {"Square16Mono", V16, 1, square(96, 32767, 4)},
        {"Square16Stereo", V16, 2, interleave(square(96, 32767, 32), square(96, 32767, 4))},
        {"Square24Mono", V24, 1, square(96, f24, 32)},
        {"Square24Stereo", V24, 2, interleave(square(96, f24, 32), square(96, f24, 4))},
        {"SquareSpeech", VS, 1, square(192, 32767, 96)},
        {"Partial16Mono", V16, 1, sine(40, 10000, 48)},
        {"Partial16Stereo", V16, 2, interleave(sine(20, 10000, 48), sine(20, -10000, 48))},
        {"Partial24Mono", V24, 1, sine(40, 3000000, 48)},
        {"Partial24Stereo", V24, 2, interleave(sine(40, 3000000, 48), sine(40, 5000000, 20, 1.0))},
        {"PartialSpeech", VS, 1, sine(100, 10000, 19.2)},
    };
}

const UlccGolden* golden(const std::string& name) {
    for (const auto& g : ulccGoldens())
        if (name == g.name) return &g;
    return nullptr;
}

// Block sizes: 21/41 bytes for 16 bits, 23/45 for 24 bits, 64 for speech.
int blockBytes(Variant v, int channels) {
    if (v == VS) return 64;
    return v == V24 ? (channels == 2 ? 45 : 23) : (channels == 2 ? 41 : 21);
}
int blockFrames(Variant v) { return v == VS ? 96 : 32; }

}  // namespace

TEST(Ulcc, EncodesAndDecodesGoldenVectors) {
    for (const auto& s : goldenSignals()) {
        const UlccGolden* g = golden(s.name);
        ASSERT_NE(g, nullptr) << s.name;
        ulccencoder* enc = newEncoder(s.variant, s.channels);
        EXPECT_EQ(encode(s.variant, enc, s.input), g->bytes) << s.name;
        ULCCEncExit(enc);
        ulccdecoder* dec = newDecoder(s.variant, s.channels);
        int frames = 0;
        EXPECT_EQ(decode(s.variant, dec, g->bytes, &frames), g->decoded) << s.name;
        EXPECT_EQ(frames * s.channels, static_cast<int>(g->decoded.size())) << s.name;
        ULCCDecExit(dec);
    }
}

// The first block of a constant 1000 from a fresh encoder, by hand: the largest magnitude
// (1000) is not below the largest step (0), so the mode is 7; y[0] = 1000 + 7 * (1000 - 0)
// = 8000 = s; S = |y[1] - s| = 7000, D' = 7000/8 + 7000/32 = 875 + 218 = 1093 (0x445);
// code 1 = trunc((0 + 1000 + 0 - 8000 + 547) / 1094) = -5. Decoding its first sample:
// z = (16 * 8000) / 8 = 16000, w = 215 * 16000 = 3440000, output (3440000 + 2048) >> 12 = 840.
TEST(Ulcc, ConstantBlockByHand) {
    ulccencoder* enc = ULCCEncInit(1, 16);
    auto bytes = encode(V16, enc, constant(32, 1000));
    ULCCEncExit(enc);
    ASSERT_EQ(bytes.size(), 21u);
    const uint8_t head[] = {0x00, 0x1F, 0x40, 0x04, 0x45, 0x7B};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6), std::vector<uint8_t>(head, head + 6));
    ulccdecoder* dec = ULCCDecInit(1, 16);
    EXPECT_EQ(decode(V16, dec, bytes).at(0), 840);
    ULCCDecExit(dec);
}

// Silence after silence: s = 0, D' = 0, mode 7, codes 0 in every layout; decodes to silence.
TEST(Ulcc, SilenceInEveryLayout) {
    struct Case {
        Variant v;
        int channels;
        int modeByte;
        uint8_t modeValue;
    } cases[] = {{V16, 1, 5, 0x70}, {V16, 2, 9, 0x77}, {V24, 1, 7, 0x70}, {V24, 2, 13, 0x77}, {VS, 1, 4, 0xE0}};
    for (const auto& c : cases) {
        ulccencoder* enc = newEncoder(c.v, c.channels);
        int perBlock = blockFrames(c.v) * c.channels;
        auto bytes = encode(c.v, enc, std::vector<int32_t>(3 * perBlock, 0));
        ULCCEncExit(enc);
        int bb = blockBytes(c.v, c.channels);
        ASSERT_EQ(static_cast<int>(bytes.size()), 3 * bb);
        for (int i = 0; i < 3 * bb; ++i)
            EXPECT_EQ(bytes[i], i % bb == c.modeByte ? c.modeValue : 0) << c.v << "/" << c.channels << " byte " << i;
        ulccdecoder* dec = newDecoder(c.v, c.channels);
        for (int32_t s : decode(c.v, dec, bytes)) ASSERT_EQ(s, 0);
        ULCCDecExit(dec);
    }
}

// Mode 7 switches to 0 when the largest step exceeds the largest magnitude; from mode 0 it
// returns to 7 only when the largest magnitude reaches ten times the largest step. The speech
// variant compares 0.75 (after mode 7) or 1.25 (after mode 0) times the largest step instead.
TEST(Ulcc, ModeSwitchingRules) {
    auto ramp = [](int n, int base, int step) {
        std::vector<int32_t> v(n);
        for (int i = 0; i < n; ++i) v[i] = base + (i % 2) * step;
        return v;
    };
    struct Case {
        const char* what;
        Variant v;
        std::vector<int32_t> first, second;
        int firstMode, secondMode;
    } cases[] = {
        {"steps beyond magnitude", V16, constant(32, 0), ramp(32, -100, 200), 7, 0},
        {"steps equal to magnitude", V16, constant(32, 0), ramp(32, 0, 100), 7, 7},
        {"back at exactly ten times", V16, ramp(32, -100, 200), ramp(32, 900, 100), 0, 7},
        {"just under ten times", V16, ramp(32, -100, 200), ramp(32, 899, 100), 0, 0},
        {"speech: 0.75 of the step beyond magnitude", VS, constant(96, 0), ramp(96, -60, 134), 7, 0},
        {"speech: 0.75 of the step at magnitude", VS, constant(96, 0), ramp(96, -25, 100), 7, 7},
        {"speech: back when 1.25 of the step reaches magnitude", VS, ramp(96, -100, 200), ramp(96, 25, 100), 0, 7},
        {"speech: stays when 1.25 of the step exceeds it", VS, ramp(96, -100, 200), ramp(96, 24, 100), 0, 0},
    };
    for (const auto& c : cases) {
        ulccencoder* enc = newEncoder(c.v, 1);
        auto a = encode(c.v, enc, c.first);
        auto b = encode(c.v, enc, c.second);
        ULCCEncExit(enc);
        int modeOf = c.v == VS ? 4 : 5, shift = c.v == VS ? 5 : 4;
        EXPECT_EQ(a[modeOf] >> shift, c.firstMode) << c.what;
        EXPECT_EQ(b[modeOf] >> shift, c.secondMode) << c.what;
    }
}

// A decode covers each block whose start lies below length - 1; a block cut short is read
// with zeros in place of the missing bytes, never past the data.
TEST(Ulcc, DecoderBlockCountsAndShortData) {
    const auto& g = golden("Sine16Mono")->bytes;  // two 21-byte blocks
    struct Case {
        int length, frames;
    } cases[] = {{0, 0}, {1, 0}, {2, 32}, {20, 32}, {21, 32}, {22, 32}, {23, 64}, {42, 64}};
    for (const auto& c : cases) {
        std::vector<uint8_t> data(g.begin(), g.begin() + c.length);  // exactly `length` bytes
        ulccdecoder* dec = ULCCDecInit(1, 16);
        int frames = -1;
        auto out = decode(V16, dec, data, &frames);
        EXPECT_EQ(frames, c.frames) << c.length;
        EXPECT_EQ(static_cast<int>(out.size()), c.frames) << c.length;
        if (c.length >= 21) {
            const auto& expected = golden("Sine16Mono")->decoded;
            EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + 32),
                      std::vector<int32_t>(expected.begin(), expected.begin() + 32));
        }
        ULCCDecExit(dec);
    }
}

TEST(Ulcc, WrongKindOrMissingStateDoesNothing) {
    int16_t s16[64] = {};
    int32_t s32[64] = {};
    uint8_t data[64] = {};
    ulccencoder* e16 = ULCCEncInit(1, 16);
    ulccencoder* e24 = ULCCEncInit(1, 24);
    ulccencoder* es = ULCCSpchEncInit();
    ulccdecoder* d16 = ULCCDecInit(1, 16);
    ulccdecoder* d24 = ULCCDecInit(2, 24);
    ulccdecoder* ds = ULCCSpchDecInit();
    EXPECT_EQ(ULCCEncInit(1, 20), nullptr);
    EXPECT_EQ(ULCCDecInit(2, 8), nullptr);
    EXPECT_EQ(ULCCEncode(s16, 64, e24), 0);
    EXPECT_EQ(ULCCEncode(s16, 64, es), 0);
    EXPECT_EQ(ULCC24Encode(s32, 64, e16), 0);
    EXPECT_EQ(ULCCSpchEncode(s16, 64, e16), 0);
    EXPECT_EQ(ULCCEncode(s16, 64, nullptr), 0);
    EXPECT_EQ(ULCCEncode(s16, 0, e16), 0);
    EXPECT_EQ(ULCCDecode(data, s16, 21, d24), 0);
    EXPECT_EQ(ULCC24Decode(data, s32, 45, d16), 0);
    EXPECT_EQ(ULCCSpchDecode(data, s16, 64, d16), 0);
    EXPECT_EQ(ULCCDecode(data, s16, 21, nullptr), 0);
    EXPECT_EQ(ULCCDecode(nullptr, s16, 21, d16), 0);
    EXPECT_EQ(ULCCDecode(data, s16, -5, d16), 0);
    EXPECT_EQ(ULCCDecodedSamples(100, nullptr), 0);
    // Channel counts other than 2 code mono blocks.
    ulccencoder* e3 = ULCCEncInit(3, 16);
    EXPECT_EQ(ULCCEncode(s16, 64, e3), 42);
    for (auto* e : {e16, e24, es, e3}) ULCCEncExit(e);
    for (auto* d : {d16, d24, ds}) ULCCDecExit(d);
    ULCCEncExit(nullptr);
    ULCCDecExit(nullptr);
}

// A call of only a few samples: the zero-padded block would not fit over them, so nothing is
// written beyond the caller's samples.
TEST(Ulcc, TinyCallNeverWritesPastItsSamples) {
    struct Case {
        Variant v;
        int channels, count, bytes;
    } cases[] = {{V16, 1, 10, 0}, {V16, 1, 11, 21}, {V16, 2, 20, 0}, {V16, 2, 21, 41},
                 {V24, 1, 5, 0},  {V24, 1, 6, 23},  {V24, 2, 11, 0}, {V24, 2, 12, 45}, {VS, 1, 31, 0}, {VS, 1, 32, 64}};
    for (const auto& c : cases) {
        ulccencoder* enc = newEncoder(c.v, c.channels);
        EXPECT_EQ(static_cast<int>(encode(c.v, enc, sine(c.count, 1000, 7)).size()), c.bytes)
            << c.v << "/" << c.channels << " " << c.count;
        ULCCEncExit(enc);
    }
}

// Round trips keep the signal: a 1 kHz tone at 48000 Hz through every layout (speech at 9600
// Hz). Block companding with error feedback keeps the tone far above the noise.
TEST(Ulcc, RoundTripKeepsATone) {
    struct Case {
        Variant v;
        int channels, rate;
        double minSnr;
    } cases[] = {{V16, 1, 48000, 40}, {V16, 2, 48000, 40}, {V24, 1, 48000, 40}, {V24, 2, 48000, 40}, {VS, 1, 9600, 30}};
    for (const auto& c : cases) {
        int frames = c.rate;
        double full = c.v == V24 ? 8388607 : 32767;
        auto tone = sine(frames, full / 4, c.rate / 1000.0);
        std::vector<int32_t> x;
        for (int32_t s : tone)
            for (int ch = 0; ch < c.channels; ++ch) x.push_back(s);
        ulccencoder* enc = newEncoder(c.v, c.channels);
        ulccdecoder* dec = newDecoder(c.v, c.channels);
        auto out = decode(c.v, dec, encode(c.v, enc, x));
        ULCCEncExit(enc);
        ULCCDecExit(dec);
        for (int ch = 0; ch < c.channels; ++ch) {
            std::vector<double> s;
            double scale = c.v == V24 ? 16.0 * 8388608 : 32768;
            for (size_t i = 512 * c.channels + ch; i < out.size(); i += c.channels) s.push_back(out[i] / scale);
            EXPECT_NEAR(dominantFrequency(s, c.rate), 1000, 1) << c.v << "/" << c.channels;
            EXPECT_NEAR(rmsDbfs(s), 20 * std::log10(0.25), 0.3) << c.v << "/" << c.channels;
            EXPECT_GT(snrDb(s, c.rate, 1000), c.minSnr) << c.v << "/" << c.channels;
        }
    }
}

// A full-scale square wave whose edges fall on block starts drives the start value past a
// 20-bit (16-bit stereo) or 28-bit (24-bit stereo) field after a dozen blocks. The start is
// held at the field's limit instead of wrapping, so the decoded wave keeps following the input.
TEST(Ulcc, FullScaleSquareKeepsStartValuesInTheirFields) {
    for (Variant v : {V16, V24}) {
        int32_t top = v == V24 ? 0x7FFFFF : 32767;
        auto wave = square(32 * 24, top, 32);
        ulccencoder* enc = newEncoder(v, 2);
        ulccdecoder* dec = newDecoder(v, 2);
        auto bytes = encode(v, enc, interleave(wave, wave));
        auto out = decode(v, dec, bytes);
        ULCCEncExit(enc);
        ULCCDecExit(dec);
        double scale = v == V24 ? 16.0 * 8388608 : 32768;
        ASSERT_EQ(out.size(), 2 * wave.size());
        // Inside each half period, away from the edge, the output stays within a quarter of
        // full scale of the input (a wrapped start value would invert a whole block).
        for (size_t i = 0; i < wave.size(); ++i) {
            if (i % 32 < 8) continue;
            for (int ch = 0; ch < 2; ++ch)
                ASSERT_NEAR(out[2 * i + ch] / scale, wave[i] / double(top + 1), 0.3) << v << " frame " << i;
        }
    }
}

// Hostile 24-bit blocks: the largest step with all codes at +7 takes the reconstruction far
// beyond 32 bits; the decoder computes in 64 bits and limits its output.
TEST(Ulcc, DecoderSaturatesHostileBlocks) {
    struct Case {
        Variant v;
        int channels;
        uint8_t fill;
        int32_t limit;
    } cases[] = {{V24, 1, 0x77, 0x7FFF000}, {V24, 2, 0x77, 0x7FFF000}, {V16, 1, 0x77, 32767},
                 {V16, 2, 0x77, 32767},     {VS, 1, 0x7B, 32767},       {V24, 1, 0x88, 0x7FFF000}};
    for (const auto& c : cases) {
        int bb = blockBytes(c.v, c.channels);
        std::vector<uint8_t> data(4 * bb, c.fill);
        ulccdecoder* dec = newDecoder(c.v, c.channels);
        auto out = decode(c.v, dec, data);
        ULCCDecExit(dec);
        ASSERT_FALSE(out.empty());
        for (int32_t s : out) ASSERT_LE(std::abs(static_cast<long>(s)), c.limit) << c.v << "/" << c.channels;
    }
}

// The 32-bit entry point writes the same blocks for in-range values and brings out-of-range
// words back under full scale.
TEST(Ulcc, ThirtyTwoBitEntryPoint) {
    auto tone = sine(256, 12000, 48);
    ulccencoder* a = ULCCEncInit(1, 16);
    ulccencoder* b = ULCCEncInit(1, 16);
    std::vector<int32_t> wide(tone);
    int n = ULCCEncode(wide.data(), 256, b);
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(wide.data()), reinterpret_cast<uint8_t*>(wide.data()) + n),
              encode(V16, a, tone));
    ULCCEncExit(a);

    auto loud = sine(512, 60000, 48);  // beyond 16 bits
    std::vector<int32_t> buf(loud);
    n = ULCCEncode(buf.data(), 512, b);
    ULCCEncExit(b);
    ASSERT_EQ(n, 16 * 21);
    ulccdecoder* dec = ULCCDecInit(1, 16);
    std::vector<int32_t> out(512);
    EXPECT_EQ(ULCCDecode(reinterpret_cast<uint8_t*>(buf.data()), out.data(), n, dec), 512);
    ULCCDecExit(dec);
    std::vector<double> s;
    for (size_t i = 96; i < out.size(); ++i) s.push_back(out[i] / 32768.0);
    EXPECT_GT(rmsDbfs(s), -1.5);  // limited near full scale rather than wrapped
    EXPECT_NEAR(dominantFrequency(s, 48000), 1000, 20);
}
