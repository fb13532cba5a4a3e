// The recording writer's cost: the audio thread's half (newdata) per 256-frame period against
// a plain copy of the block and against libswresample packing the same samples to 16 bits, and
// the whole writer (newdata and the record tick) against plain writes of the same bytes.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchTiming.h"
#include "recordfile.h"

namespace {

constexpr int kPeriod = 256;

struct Shape {
    int channels;
    int rate;
    int bits;
};
const Shape kShapes[] = {{2, 48000, 16}, {2, 48000, 24}, {8, 96000, 24}};

double ours[3], copyTime[3], swrTime[3];
double writerSeconds = 0, plainSeconds = 0;

std::vector<int32_t> block(int channels)
{
    std::vector<int32_t> b(size_t(kPeriod) * channels);
    for (size_t i = 0; i < b.size(); i++)
        b[i] = int32_t(std::sin(i * 0.01) * 1.5e9);
    return b;
}

void BM_Newdata(benchmark::State& state)
{
    const Shape s = kShapes[state.range(0)];
    QTemporaryDir dir;
    recordfile rec(dir.path(), "bench", -1, "%b_%n");
    initplay p = {};
    p.channels = s.channels;
    p.sampleRate = s.rate;
    p.bitsPerSample = s.bits;
    rec.StartFile(&p);
    const auto b = block(s.channels);
    long n = 0;
    ours[state.range(0)] = meanSecondsPerIteration(state, [&] {
        rec.newdata(b.data(), kPeriod, s.channels);
        // The tick drains the ring outside the timed part of most periods; here it runs inline
        // every 16 periods so the ring never overruns.
        if (++n % 16 == 0) {
            state.PauseTiming();
            rec.writeBuff();
            state.ResumeTiming();
        }
    });
    rec.StopFile();
}

void BM_PlainCopy(benchmark::State& state)
{
    const Shape s = kShapes[state.range(0)];
    const auto b = block(s.channels);
    std::vector<unsigned char> out(b.size() * 4);
    copyTime[state.range(0)] = meanSecondsPerIteration(state, [&] {
        memcpy(out.data(), b.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_SwrTo16(benchmark::State& state)
{
    const Shape s = kShapes[state.range(0)];
    const auto b = block(s.channels);
    std::vector<int16_t> out(b.size());
    SwrContext* swr = swr_alloc();
    av_opt_set_int(swr, "in_channel_count", s.channels, 0);
    av_opt_set_int(swr, "out_channel_count", s.channels, 0);
    av_opt_set_int(swr, "in_sample_rate", s.rate, 0);
    av_opt_set_int(swr, "out_sample_rate", s.rate, 0);
    av_opt_set_sample_fmt(swr, "in_sample_fmt", AV_SAMPLE_FMT_S32, 0);
    av_opt_set_sample_fmt(swr, "out_sample_fmt", AV_SAMPLE_FMT_S16, 0);
    swr_init(swr);
    swrTime[state.range(0)] = meanSecondsPerIteration(state, [&] {
        const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(b.data())};
        uint8_t* o[1] = {reinterpret_cast<uint8_t*>(out.data())};
        swr_convert(swr, o, kPeriod, in, kPeriod);
        benchmark::DoNotOptimize(out.data());
    });
    swr_free(&swr);
}

// Ten seconds of 8 channels at 96 kHz, 24 bits, through the writer and as plain writes.
void BM_WriterTenSeconds(benchmark::State& state)
{
    const auto b = block(8);
    const int periods = 10 * 96000 / kPeriod;
    writerSeconds = meanSecondsPerIteration(state, [&] {
        QTemporaryDir dir;
        recordfile rec(dir.path(), "bench", -1, "%b_%n");
        initplay p = {};
        p.channels = 8;
        p.sampleRate = 96000;
        p.bitsPerSample = 24;
        rec.StartFile(&p);
        for (int i = 0; i < periods; i++) {
            rec.newdata(b.data(), kPeriod, 8);
            if (i % 37 == 36)
                rec.writeBuff();
        }
        rec.StopFile();
    });
}

void BM_PlainWriteTenSeconds(benchmark::State& state)
{
    const auto b = block(8);
    std::vector<unsigned char> packed(size_t(kPeriod) * 8 * 3);
    recordfile::copy32to24(packed.data(), b.data(), kPeriod * 8, 24);
    const int periods = 10 * 96000 / kPeriod;
    plainSeconds = meanSecondsPerIteration(state, [&] {
        QTemporaryDir dir;
        FILE* f = fopen(QDir(dir.path()).filePath("plain.raw").toLocal8Bit().constData(), "wb");
        for (int i = 0; i < periods; i++)
            fwrite(packed.data(), 1, packed.size(), f);
        fclose(f);
    });
}

}  // namespace

BENCHMARK(BM_Newdata)->DenseRange(0, 2);
BENCHMARK(BM_PlainCopy)->DenseRange(0, 2);
BENCHMARK(BM_SwrTo16)->DenseRange(0, 2);
BENCHMARK(BM_WriterTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainWriteTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printf("\nAudio thread, per 256-frame period (newdata: levels, mapping, packing into the ring):\n");
    printf("%-18s %10s %10s %10s %12s %12s %14s\n", "format", "ours us", "memcpy us", "swr16 us", "ours/memcpy",
           "ours/swr16", "share of period");
    for (int i = 0; i < 3; i++) {
        const Shape s = kShapes[i];
        const double period = double(kPeriod) / s.rate;
        printf("%dch %6d Hz %2d-bit %8.2f %10.2f %10.2f %12.1f %12.2f %13.3f%%\n", s.channels, s.rate, s.bits,
               ours[i] * 1e6, copyTime[i] * 1e6, swrTime[i] * 1e6, ours[i] / copyTime[i], ours[i] / swrTime[i],
               100.0 * ours[i] / period);
    }
    printf("\nTen seconds of 8ch 96 kHz 24-bit: writer %.1f ms (%.0fx real time), plain writes %.1f ms, "
           "writer/plain %.2f\n",
           writerSeconds * 1e3, 10.0 / writerSeconds, plainSeconds * 1e3, writerSeconds / plainSeconds);
    return 0;
}
