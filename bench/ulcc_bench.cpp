// ULCC encode and decode time per second of stereo 48000 Hz audio, as a fraction of real
// time, for the 16-bit and the 24-bit variant (512-frame packets as the engine sends them).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchTiming.h"
#include "ULCCEncDec.h"

namespace {

const int kFrames = 512;

std::vector<int32_t> stereoTone(int shift) {
    std::vector<int32_t> v(2 * 48000);
    for (int i = 0; i < 48000; ++i) {
        v[2 * i] = static_cast<int32_t>(0.5 * std::sin(2 * M_PI * 1000 * i / 48000.0) * (1 << (shift + 15)));
        v[2 * i + 1] = static_cast<int32_t>(0.3 * std::sin(2 * M_PI * 440 * i / 48000.0) * (1 << (shift + 15)));
    }
    return v;
}

// One second of audio per iteration; reports the share of real time it took.
template <typename F>
void perSecond(benchmark::State& state, F oneSecond) {
    state.counters["fraction_of_real_time"] = meanSecondsPerIteration(state, oneSecond);
}

void Encode(benchmark::State& state) {
    const bool wide = state.range(0) == 24;
    auto tone = stereoTone(wide ? 16 : 0);
    std::vector<int16_t> b16(2 * kFrames);
    std::vector<int32_t> b32(2 * kFrames);
    ulccencoder* enc = ULCCEncInit(2, wide ? 24 : 16);
    perSecond(state, [&] {
        for (int f = 0; f + kFrames <= 48000; f += kFrames) {
            if (wide) {
                std::copy(tone.begin() + 2 * f, tone.begin() + 2 * (f + kFrames), b32.begin());
                benchmark::DoNotOptimize(ULCC24Encode(b32.data(), 2 * kFrames, enc));
            } else {
                std::copy(tone.begin() + 2 * f, tone.begin() + 2 * (f + kFrames), b16.begin());
                benchmark::DoNotOptimize(ULCCEncode(b16.data(), 2 * kFrames, enc));
            }
        }
    });
    ULCCEncExit(enc);
}

void Decode(benchmark::State& state) {
    const bool wide = state.range(0) == 24;
    auto tone = stereoTone(wide ? 16 : 0);
    ulccencoder* enc = ULCCEncInit(2, wide ? 24 : 16);
    std::vector<std::vector<uint8_t>> packets;
    for (int f = 0; f + kFrames <= 48000; f += kFrames) {
        std::vector<int32_t> b32(tone.begin() + 2 * f, tone.begin() + 2 * (f + kFrames));
        std::vector<int16_t> b16(b32.begin(), b32.end());
        int n = wide ? ULCC24Encode(b32.data(), 2 * kFrames, enc) : ULCCEncode(b16.data(), 2 * kFrames, enc);
        auto* p = wide ? reinterpret_cast<uint8_t*>(b32.data()) : reinterpret_cast<uint8_t*>(b16.data());
        packets.emplace_back(p, p + n);
    }
    ULCCEncExit(enc);
    ulccdecoder* dec = ULCCDecInit(2, wide ? 24 : 16);
    std::vector<int16_t> o16(2 * kFrames);
    std::vector<int32_t> o32(2 * kFrames);
    perSecond(state, [&] {
        for (const auto& p : packets) {
            int len = static_cast<int>(p.size());
            benchmark::DoNotOptimize(wide ? ULCC24Decode(p.data(), o32.data(), len, dec) : ULCCDecode(p.data(), o16.data(), len, dec));
        }
    });
    ULCCDecExit(dec);
}

}  // namespace

BENCHMARK(Encode)->Arg(16)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(Decode)->Arg(16)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
