// Sample-rate conversion: our fixed-point polyphase converter against FFmpeg's libswresample
// and libsoxr (default settings each, interleaved int32 stereo), timed in the same run.
// Each benchmark iteration converts one second of stereo noise in 1024-frame pieces, the way
// the receiver feeds its converter. After the timings a table shows the time per second of
// audio, the ratio ours/theirs and each converter's measured stop-band rejection: the worst
// level of what a stop-band tone leaves in the output (aliases of tones at or above 0.7 x
// the lower rate when converting down; images of tones up to 0.3 x the input rate when
// converting up), relative to the tone.
#include <benchmark/benchmark.h>
#include <soxr.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RateConv.h"

namespace {

constexpr int kChannels = 2;
constexpr int kPiece = 1024;

struct Pair {
    int in, out;
};
const Pair kPairs[] = {{48000, 16000}, {16000, 48000}, {44100, 48000}, {48000, 96000}};

std::string Label(const Pair& p) { return std::to_string(p.in) + "->" + std::to_string(p.out); }

// One converter of each kind behind the same two calls: set up, then convert a piece.
class Converter {
public:
    virtual ~Converter() = default;
    // Converts `frames` interleaved stereo frames; appends the output.
    virtual void convert(const int32_t* in, int frames, std::vector<int32_t>* out) = 0;
    virtual void flush(std::vector<int32_t>*) {}
};

class Ours : public Converter {
public:
    Ours(int in, int out) : s_(new srcconvinst()) { InitSRCDown(s_.get(), in, out); }
    void convert(const int32_t* in, int frames, std::vector<int32_t>* out) override {
        pending_.insert(pending_.end(), in, in + size_t(frames) * kChannels);
        int avail = int(pending_.size() / kChannels);
        size_t at = out->size();
        out->resize(at + size_t(SRCOutputMax(s_.get(), avail)) * kChannels);
        int produced = 0;
        int used = DoSRCDownrs(pending_.data(), out->data() + at, avail, &produced, s_.get());
        out->resize(at + size_t(produced) * kChannels);
        pending_.erase(pending_.begin(), pending_.begin() + size_t(used) * kChannels);
    }

private:
    std::unique_ptr<srcconvinst> s_;
    std::vector<int32_t> pending_;
};

class Swr : public Converter {
public:
    Swr(int in, int out) : out_(out), in_(in) {
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        swr_alloc_set_opts2(&swr_, &stereo, AV_SAMPLE_FMT_S32, out, &stereo, AV_SAMPLE_FMT_S32, in, 0, nullptr);
        swr_init(swr_);
    }
    ~Swr() override { swr_free(&swr_); }
    void convert(const int32_t* in, int frames, std::vector<int32_t>* out) override {
        int room = int(int64_t(frames) * out_ / in_) + 64;
        size_t at = out->size();
        out->resize(at + size_t(room) * kChannels);
        uint8_t* o = reinterpret_cast<uint8_t*>(out->data() + at);
        const uint8_t* i = reinterpret_cast<const uint8_t*>(in);
        int n = swr_convert(swr_, &o, room, in != nullptr ? &i : nullptr, frames);
        out->resize(at + size_t(n > 0 ? n : 0) * kChannels);
    }
    void flush(std::vector<int32_t>* out) override { convert(nullptr, 0, out); }

private:
    SwrContext* swr_ = nullptr;
    int out_, in_;
};

class Soxr : public Converter {
public:
    Soxr(int in, int out) : out_(out), in_(in) {
        soxr_io_spec_t io = soxr_io_spec(SOXR_INT32_I, SOXR_INT32_I);
        soxr_error_t err = nullptr;
        soxr_ = soxr_create(in, out, kChannels, &err, &io, nullptr, nullptr);
    }
    ~Soxr() override { soxr_delete(soxr_); }
    void convert(const int32_t* in, int frames, std::vector<int32_t>* out) override {
        size_t room = size_t(int64_t(frames) * out_ / in_) + 64;
        size_t at = out->size();
        out->resize(at + room * kChannels);
        size_t done = 0, made = 0;
        soxr_process(soxr_, in, size_t(frames), &done, out->data() + at, room, &made);
        out->resize(at + made * kChannels);
    }
    void flush(std::vector<int32_t>* out) override {
        size_t at = out->size();
        out->resize(at + 8192 * kChannels);
        size_t made = 0;
        soxr_process(soxr_, nullptr, 0, nullptr, out->data() + at, 8192, &made);
        out->resize(at + made * kChannels);
    }

private:
    soxr_t soxr_ = nullptr;
    int out_, in_;
};

enum Kind { OURS, SWR, SOXR };
const char* kKindName[] = {"ours", "libswresample", "libsoxr"};

std::unique_ptr<Converter> Make(Kind k, const Pair& p) {
    switch (k) {
    case OURS: return std::make_unique<Ours>(p.in, p.out);
    case SWR: return std::make_unique<Swr>(p.in, p.out);
    default: return std::make_unique<Soxr>(p.in, p.out);
    }
}

void Convert(benchmark::State& state, Kind k, Pair p) {
    std::mt19937 rng(1);
    std::vector<int32_t> noise(size_t(p.in) * kChannels);
    for (auto& v : noise) v = int32_t(rng()) >> 2;
    auto conv = Make(k, p);
    std::vector<int32_t> out;
    out.reserve(size_t(p.out) * kChannels * 2);
    for (auto _ : state) {
        out.clear();
        for (int pos = 0; pos < p.in; pos += kPiece) {
            conv->convert(noise.data() + size_t(pos) * kChannels, std::min(kPiece, p.in - pos), &out);
        }
        benchmark::DoNotOptimize(out.data());
    }
}

// Amplitude of the component at hz in one channel (Blackman-Harris window).
double Amplitude(const std::vector<int32_t>& x, size_t from, size_t count, int rate, double hz) {
    double re = 0, im = 0, wsum = 0;
    for (size_t n = 0; n < count; ++n) {
        double t = 2 * M_PI * n / (count - 1);
        double w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
        double v = x[(from + n) * kChannels];
        re += w * v * std::cos(2 * M_PI * hz * n / rate);
        im += w * v * std::sin(2 * M_PI * hz * n / rate);
        wsum += w;
    }
    return 2 * std::hypot(re, im) / wsum;
}

std::vector<int32_t> RunTone(Kind k, const Pair& p, double hz, double amplitude) {
    const int frames = p.in;  // one second
    std::vector<int32_t> in(size_t(frames) * kChannels);
    for (int n = 0; n < frames; ++n) {
        int32_t v = int32_t(std::lround(amplitude * std::sin(2 * M_PI * hz * n / p.in)));
        in[size_t(n) * kChannels] = in[size_t(n) * kChannels + 1] = v;
    }
    auto conv = Make(k, p);
    std::vector<int32_t> out;
    for (int pos = 0; pos < frames; pos += kPiece) {
        conv->convert(in.data() + size_t(pos) * kChannels, std::min(kPiece, frames - pos), &out);
    }
    return out;
}

// Worst stop-band leak in dB (more negative is better).
double StopBandDb(Kind k, const Pair& p) {
    const double amplitude = 1 << 30;
    const int lower = std::min(p.in, p.out);
    double worst = -300;
    for (int step = 0; step < 12; ++step) {
        double hz, at;
        if (p.in > p.out) {  // down: tones in the stop band alias to |hz - out|
            hz = 0.7 * lower + (0.49 * p.in - 0.7 * lower) * step / 11.0;
            at = std::fabs(hz - p.out * std::round(hz / p.out));
        } else {  // up: a pass-band tone's first image at in - hz
            hz = 0.02 * p.in + 0.28 * p.in * step / 11.0;
            at = p.in - hz;
        }
        auto out = RunTone(k, p, hz, amplitude);
        size_t frames = out.size() / kChannels;
        if (frames < size_t(p.out) / 2) continue;
        size_t from = frames / 4, count = frames / 2;
        double level = 20 * std::log10(Amplitude(out, from, count, p.out, at) / amplitude + 1e-15);
        worst = std::max(worst, level);
    }
    return worst;
}

class Capture : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.run_type == Run::RT_Iteration) ms[r.benchmark_name()] = r.GetAdjustedRealTime();  // in the benchmarks' unit: ms
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ms;
};

std::string Name(Kind k, const Pair& p) { return std::string("SRC/") + kKindName[k] + "/" + Label(p); }

}  // namespace

int main(int argc, char** argv) {
    ConvertSRCTables();
    for (const auto& p : kPairs) {
        for (Kind k : {OURS, SWR, SOXR}) {
            benchmark::RegisterBenchmark(Name(k, p).c_str(), Convert, k, p)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    Capture reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nStereo int32, time per second of audio; stop band: worst leak relative to the tone\n");
    std::printf("%-13s | %9s %9s %9s | %8s %8s | %8s %8s %8s\n", "pair", "ours ms", "swr ms", "soxr ms", "ours/swr",
                "ours/sox", "ours dB", "swr dB", "soxr dB");
    for (const auto& p : kPairs) {
        double t[3], db[3];
        for (Kind k : {OURS, SWR, SOXR}) {
            auto it = reporter.ms.find(Name(k, p));
            t[k] = it != reporter.ms.end() ? it->second : NAN;
            db[k] = StopBandDb(k, p);
        }
        std::printf("%-13s | %9.3f %9.3f %9.3f | %8.2f %8.2f | %8.1f %8.1f %8.1f\n", Label(p).c_str(), t[OURS], t[SWR],
                    t[SOXR], t[OURS] / t[SWR], t[OURS] / t[SOXR], db[OURS], db[SWR], db[SOXR]);
    }
    benchmark::Shutdown();
    return 0;
}
