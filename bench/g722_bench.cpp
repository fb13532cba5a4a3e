// G.722 encode and decode time per second of audio, ours against FFmpeg's g722 (libavcodec)
// in the same run. Ours encodes from the engine's 48000 Hz input, decimator included; FFmpeg's
// takes 16000 Hz input. After the benchmarks the ratios ours / FFmpeg are printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include "BenchTiming.h"
#include "G722dec.h"
#include "G722enc.h"

namespace {

// Times G.722 encoding and decoding with both implementations and compares them in two ways. The
// registered benchmarks each process one second of a 1000 Hz tone per iteration and store their
// mean here through timed(), under a text key; main looks the keys up in pairs once the run is
// over. interleavedRatio then measures the two encoders again in alternation with its own clock
// and does not use this map. The decoders share the input made by stream(), which comes from our
// encoder.
std::map<std::string, double> g_secondsPerAudioSecond;

// The peak of 1e9 is about 0.47 of the 32-bit range. One second holds exactly 1000 cycles, so
// repeating the buffer continues the wave without a jump.
std::vector<int32_t> tone48k() {
    std::vector<int32_t> v(48000);
    for (int i = 0; i < 48000; ++i)
        v[i] = static_cast<int32_t>(1e9 * std::sin(2 * M_PI * 1000 * i / 48000.0));
    return v;
}
// The same tone at nearly the same level, 15000 of 32768 or about 0.46, and again in whole cycles.
std::vector<int16_t> tone16k() {
    std::vector<int16_t> v(16000);
    for (int i = 0; i < 16000; ++i)
        v[i] = static_cast<int16_t>(15000 * std::sin(2 * M_PI * 1000 * i / 16000.0));
    return v;
}

// Times one second of audio per iteration and records the mean.
template <typename F>
void timed(benchmark::State& state, const char* key, F oneSecond) {
    double mean = meanSecondsPerIteration(state, oneSecond);
    // The key must match the text in main's pairs exactly, or that comparison is left out.
    g_secondsPerAudioSecond[key] = mean;
    state.counters["us_per_audio_s"] = 1e6 * mean;
}

// Returns null both when the codec is missing and when it refuses to open, because
// avcodec_free_context also sets the pointer to null. The caller frees the context.
AVCodecContext* openCodec(bool encoder) {
    const AVCodec* codec =
        encoder ? avcodec_find_encoder(AV_CODEC_ID_ADPCM_G722) : avcodec_find_decoder(AV_CODEC_ID_ADPCM_G722);
    if (!codec) return nullptr;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // Rate, format and layout have to be in place before avcodec_open2.
    ctx->sample_rate = 16000;
    ctx->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&ctx->ch_layout, 1);
    if (avcodec_open2(ctx, codec, nullptr) < 0) avcodec_free_context(&ctx);
    return ctx;
}

// A 16-bit input frame of `samples` samples for FFmpeg's encoder.
AVFrame* inputFrame(const AVCodecContext* ctx, int samples) {
    // The caller owns the frame. Its buffer is sized from the fields set before
    // av_frame_get_buffer.
    AVFrame* frame = av_frame_alloc();
    frame->nb_samples = samples;
    frame->format = AV_SAMPLE_FMT_S16;
    av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
    av_frame_get_buffer(frame, 0);
    return frame;
}

// One second of 16000 Hz input through FFmpeg's encoder in frames of `fs` samples.
void encodeSecondFfmpeg(AVCodecContext* ctx, AVFrame* frame, AVPacket* pkt, const std::vector<int16_t>& input,
                        int fs) {
    // Sends whole frames only: 320 samples give 50 per second, while a size that does not divide
    // 16000 would leave the rest unsent.
    for (int off = 0; off + fs <= 16000; off += fs) {
        // The encoder may still hold a reference to the last buffer. This call can replace the
        // buffer, so frame->data is read only afterwards.
        av_frame_make_writable(frame);
        std::copy(input.begin() + off, input.begin() + off + fs, reinterpret_cast<int16_t*>(frame->data[0]));
        // Packets are fetched after each frame; an encoder whose output is not collected can
        // refuse further input.
        avcodec_send_frame(ctx, frame);
        while (avcodec_receive_packet(ctx, pkt) == 0) av_packet_unref(pkt);
    }
}

void OursEncode(benchmark::State& state) {
    auto input = tone48k();
    std::vector<int32_t> frame(960);
    G7xxContext* ctx = G722Init();
    timed(state, "encode ours", [&] {
        for (int off = 0; off < 48000; off += 960) {
            // G722Encode writes its result over the samples it is given, as stream() relies on, so
            // each 20 ms block is encoded from a fresh copy and the tone stays intact.
            std::copy(input.begin() + off, input.begin() + off + 960, frame.begin());
            benchmark::DoNotOptimize(G722Encode(frame.data(), 960, ctx));
        }
    });
    G722Exit(ctx);
}

// The sub-band coder alone on the same 16000 Hz input FFmpeg's encoder gets (like for like).
void OursEncodeSubBand(benchmark::State& state) {
    auto input = tone16k();
    // G722EncodePair takes no context argument, so this pair of calls is the only set-up before
    // the timed loop.
    G722Exit(G722Init());
    timed(state, "encode ours (sub-band coder only)", [&] {
        // Each call takes two samples, 8000 calls per second of audio. Halving brings the peak
        // from 15000 to 7500.
        for (int i = 0; i < 16000; i += 2)
            benchmark::DoNotOptimize(G722EncodePair(input[i] / 2, input[i + 1] / 2));
    });
}

void FfmpegEncode(benchmark::State& state) {
    AVCodecContext* ctx = openCodec(true);
    if (!ctx) {
        state.SkipWithError("no FFmpeg g722 encoder");
        return;
    }
    // The fallback of 320 samples is 20 ms at 16000 Hz, the same span as the 960 samples per call
    // in OursEncode.
    int fs = ctx->frame_size > 0 ? ctx->frame_size : 320;
    auto input = tone16k();
    AVFrame* frame = inputFrame(ctx, fs);
    AVPacket* pkt = av_packet_alloc();
    timed(state, "encode ffmpeg", [&] { encodeSecondFfmpeg(ctx, frame, pkt, input, fs); });
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
}

std::vector<uint8_t> stream() {
    auto input = tone48k();
    G7xxContext* ctx = G722Init();
    int n = G722Encode(input.data(), 48000, ctx);
    G722Exit(ctx);
    // The encoded bytes lie at the start of the sample buffer and n is their count. They are
    // copied out because input ends with this function.
    auto* b = reinterpret_cast<uint8_t*>(input.data());
    return std::vector<uint8_t>(b, b + n);
}

void OursDecode(benchmark::State& state) {
    auto bytes = stream();
    // 160 bytes are 20 ms at 64 kbit/s and decode to 320 samples, two per byte.
    std::vector<int> out(320);
    // Called once, so the decoder's state runs on from one iteration to the next.
    G722DecInit();
    timed(state, "decode ours", [&] {
        // Reads 160 bytes at each step without checking the rest, so the stream must be a multiple
        // of 160 long. One second at 64 kbit/s is 8000 bytes, or 50 blocks.
        for (size_t off = 0; off < bytes.size(); off += 160)
            benchmark::DoNotOptimize(DoG722Dec(out.data(), 160, bytes.data() + off));
    });
}

void FfmpegDecode(benchmark::State& state) {
    AVCodecContext* ctx = openCodec(false);
    if (!ctx) {
        state.SkipWithError("no FFmpeg g722 decoder");
        return;
    }
    auto bytes = stream();
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // One packet buffer serves all blocks; only its contents change in the loop.
    av_new_packet(pkt, 160);
    timed(state, "decode ffmpeg", [&] {
        for (size_t off = 0; off < bytes.size(); off += 160) {
            std::copy(bytes.begin() + off, bytes.begin() + off + 160, pkt->data);
            avcodec_send_packet(ctx, pkt);
            while (avcodec_receive_frame(ctx, frame) == 0) av_frame_unref(frame);
        }
    });
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
}

// Our encoder (48 kHz in, decimator included) and FFmpeg's (16 kHz in) one after the other,
// `runs` times, so both see the same load of a shared machine; the median of each.
void interleavedRatio(int runs) {
    // Without FFmpeg's encoder there is nothing to compare, and no line is printed.
    AVCodecContext* ctx = openCodec(true);
    if (!ctx) return;
    const int fs = ctx->frame_size > 0 ? ctx->frame_size : 320;
    const auto in48 = tone48k();
    const auto in16 = tone16k();
    std::vector<int32_t> frame(960);
    G7xxContext* ours = G722Init();
    AVFrame* f = inputFrame(ctx, fs);
    AVPacket* pkt = av_packet_alloc();
    std::vector<double> a, b;
    for (int r = 0; r < runs; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        // Ten seconds of audio per measurement make the timed span longer; the division by 10
        // below brings it back to one second.
        for (int rep = 0; rep < 10; ++rep)
            for (int off = 0; off < 48000; off += 960) {
                std::copy(in48.begin() + off, in48.begin() + off + 960, frame.begin());
                benchmark::DoNotOptimize(G722Encode(frame.data(), 960, ours));
            }
        // Ends our span and starts FFmpeg's, so the two follow each other directly.
        auto t1 = std::chrono::steady_clock::now();
        for (int rep = 0; rep < 10; ++rep) encodeSecondFfmpeg(ctx, f, pkt, in16, fs);
        auto t2 = std::chrono::steady_clock::now();
        a.push_back(std::chrono::duration<double>(t1 - t0).count() / 10);
        b.push_back(std::chrono::duration<double>(t2 - t1).count() / 10);
    }
    // Each list is sorted by itself, so the two medians can come from different runs. With 15 runs
    // the index is 7, with seven values on either side; runs must be at least 1, or there is no
    // element to read.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    const double o = a[a.size() / 2], t = b[b.size() / 2];
    std::printf(
        "G.722 encode interleaved, median of %d runs per second of audio: ours %.1f us, FFmpeg %.1f us, "
        "ratio ours/FFmpeg %.2f\n",
        runs, 1e6 * o, 1e6 * t, o / t);
    av_packet_free(&pkt);
    av_frame_free(&f);
    G722Exit(ours);
    avcodec_free_context(&ctx);
}

}  // namespace

BENCHMARK(OursEncode)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursEncodeSubBand)->Unit(benchmark::kMicrosecond);
BENCHMARK(FfmpegEncode)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(FfmpegDecode)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const char* pairs[][2] = {{"encode ours", "encode ffmpeg"},
                              {"encode ours (sub-band coder only)", "encode ffmpeg"},
                              {"decode ours", "decode ffmpeg"}};
    for (const auto& p : pairs) {
        auto ours = g_secondsPerAudioSecond.find(p[0]);
        auto theirs = g_secondsPerAudioSecond.find(p[1]);
        // A benchmark that was filtered out or skipped has no entry, and its comparison is passed
        // over.
        if (ours == g_secondsPerAudioSecond.end() || theirs == g_secondsPerAudioSecond.end()) continue;
        std::printf("G.722 %s per second of audio: %.1f us, FFmpeg %.1f us, ratio ours/FFmpeg %.2f\n", p[0],
                    1e6 * ours->second, 1e6 * theirs->second, ours->second / theirs->second);
    }
    // Runs whatever benchmarks were selected: 15 runs of 10 s are 150 s of audio for each encoder.
    interleavedRatio(15);
    benchmark::Shutdown();
    return 0;
}
