// Layer II speed: encoding one second of 48 kHz stereo at 128, 192, 256 and 384 kbit/s with
// our encoder, libtwolame and FFmpeg's mp2 encoder (libavcodec), and decoding one second with
// our frame decoder (libmad) and FFmpeg's mp2 decoder. Ratios against the peers of the same
// run are printed at the end (above 1: ours is faster).
#include <benchmark/benchmark.h>
#include <twolame.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "jmad.h"
#include "jmain.h"
#include "subband.h"

namespace {

constexpr int kRate = 48000;
constexpr int kFrames = kRate / 1152 + 1;  // a little over one second

std::map<std::string, double> secondsPerRun;

const std::vector<int16_t>& music() {
    static std::vector<int16_t> pcm;
    if (pcm.empty()) {
        pcm.resize((size_t)kFrames * 1152 * 2);
        uint32_t seed = 1;
        for (size_t i = 0; i < pcm.size() / 2; ++i) {
            const double t = (double)i / kRate;
            seed = seed * 1664525u + 1013904223u;
            const double hiss = ((int)(seed >> 16) % 2001 - 1000) * 2.0;
            const double v =
                7000 * std::sin(2 * M_PI * 220 * t) + 3000 * std::sin(2 * M_PI * 3300 * t) + hiss;
            pcm[2 * i] = (int16_t)v;
            pcm[2 * i + 1] = (int16_t)(v * 0.7 + 2000 * std::sin(2 * M_PI * 660 * t));
        }
    }
    return pcm;
}

struct Timer {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void record(const std::string& name, benchmark::State& state, double seconds) {
    if (state.iterations() > 0) secondsPerRun[name] = seconds / (double)state.iterations();
}

std::vector<uint8_t>* sink = nullptr;
void collect() {
    if (sink) sink->insert(sink->end(), mpegSendBuf, mpegSendBuf + mpegSendNRB);
}

int bitrateIndex(int kbps) {
    const int table[14] = {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    for (int i = 0; i < 14; ++i)
        if (table[i] == kbps) return i;
    return -1;
}

std::vector<uint8_t> encodeOurs(int kbps) {
    std::vector<uint8_t> out;
    sink = &out;
    MPegInit(collect, 1, bitrateIndex(kbps), 1);
    const auto& pcm = music();
    for (int f = 0; f < kFrames; ++f) {
        const int16_t* p = &pcm[(size_t)f * 1152 * 2];
        for (int i = 0; i < 1152; ++i) {
            mpegCVinBuffers[0][i] = p[2 * i];
            mpegCVinBuffers[1][i] = p[2 * i + 1];
        }
        MPegConvert();
    }
    MPegExit();
    sink = nullptr;
    return out;
}

void BM_EncodeOurs(benchmark::State& state) {
    const int kbps = (int)state.range(0);
    Timer t;
    size_t bytes = 0;
    for (auto _ : state) bytes += encodeOurs(kbps).size();
    record("encode ours " + std::to_string(kbps), state, t.seconds());
    benchmark::DoNotOptimize(bytes);
}

void BM_EncodeTwolame(benchmark::State& state) {
    const int kbps = (int)state.range(0);
    const auto& pcm = music();
    std::vector<unsigned char> out(1 << 20);
    std::vector<short> copy(pcm.begin(), pcm.end());
    Timer t;
    for (auto _ : state) {
        twolame_options* o = twolame_init();
        twolame_set_num_channels(o, 2);
        twolame_set_in_samplerate(o, kRate);
        twolame_set_out_samplerate(o, kRate);
        twolame_set_bitrate(o, kbps);
        twolame_set_mode(o, TWOLAME_STEREO);
        twolame_init_params(o);
        int n =
            twolame_encode_buffer_interleaved(o, copy.data(), kFrames * 1152, out.data(), (int)out.size());
        n += twolame_encode_flush(o, out.data(), (int)out.size());
        twolame_close(&o);
        benchmark::DoNotOptimize(n);
    }
    record("encode twolame " + std::to_string(kbps), state, t.seconds());
}

// One encoded second with FFmpeg's mp2 encoder; the byte count, or 0 without the encoder.
size_t encodeFfmpegOnce(int kbps) {
    const auto& pcm = music();
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP2);
    if (!codec) return 0;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->sample_fmt = AV_SAMPLE_FMT_S16;
    ctx->sample_rate = kRate;
    av_channel_layout_default(&ctx->ch_layout, 2);
    ctx->bit_rate = kbps * 1000;
    avcodec_open2(ctx, codec, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    frame->nb_samples = 1152;
    frame->format = AV_SAMPLE_FMT_S16;
    av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
    av_frame_get_buffer(frame, 0);
    size_t bytes = 0;
    for (int f = 0; f < kFrames; ++f) {
        av_frame_make_writable(frame);
        std::memcpy(frame->data[0], &pcm[(size_t)f * 1152 * 2], 1152 * 4);
        avcodec_send_frame(ctx, frame);
        while (avcodec_receive_packet(ctx, pkt) == 0) {
            bytes += (size_t)pkt->size;
            av_packet_unref(pkt);
        }
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return bytes;
}

void BM_EncodeFfmpeg(benchmark::State& state) {
    const int kbps = (int)state.range(0);
    if (!avcodec_find_encoder(AV_CODEC_ID_MP2)) {
        state.SkipWithError("no mp2 encoder in libavcodec");
        return;
    }
    Timer t;
    for (auto _ : state) benchmark::DoNotOptimize(encodeFfmpegOnce(kbps));
    record("encode ffmpeg " + std::to_string(kbps), state, t.seconds());
}

// Ours and FFmpeg's one after the other, `runs` times, so both see the same load of a shared
// machine; the median of each.
void interleavedRatios(int runs) {
    printf(
        "\nInterleaved, median of %d runs per second of 48 kHz stereo (ours / FFmpeg, below 1: ours "
        "faster)\n",
        runs);
    for (int kbps : {128, 192, 256, 384}) {
        std::vector<double> ours, theirs;
        for (int r = 0; r < runs; ++r) {
            Timer a;
            benchmark::DoNotOptimize(encodeOurs(kbps).size());
            ours.push_back(a.seconds());
            Timer b;
            benchmark::DoNotOptimize(encodeFfmpegOnce(kbps));
            theirs.push_back(b.seconds());
        }
        std::sort(ours.begin(), ours.end());
        std::sort(theirs.begin(), theirs.end());
        const double o = ours[ours.size() / 2], t = theirs[theirs.size() / 2];
        printf("encode %3d kbit/s: ours %.2f ms, ffmpeg %.2f ms, ours/ffmpeg %.2f\n", kbps, o * 1e3, t * 1e3,
               o / t);
    }
}

// The encoder's narrower arithmetic (plain C++, SSE2), for processors without AVX2: the same
// bytes (checked here) at a different cost, interleaved with FFmpeg's as above.
void narrowerPaths(int runs) {
    printf("\nNarrower arithmetic, median of %d runs (ours / FFmpeg)\n", runs);
    for (int width : {1, 0}) {
        for (int kbps : {128, 384}) {
            mp2enc::SetVectorWidth(2);
            const auto widest = encodeOurs(kbps);
            mp2enc::SetVectorWidth(width);
            std::vector<double> ours, theirs;
            bool same = true;
            for (int r = 0; r < runs; ++r) {
                Timer a;
                same = same && encodeOurs(kbps) == widest;
                ours.push_back(a.seconds());
                Timer b;
                benchmark::DoNotOptimize(encodeFfmpegOnce(kbps));
                theirs.push_back(b.seconds());
            }
            mp2enc::SetVectorWidth(2);
            std::sort(ours.begin(), ours.end());
            std::sort(theirs.begin(), theirs.end());
            printf("encode %3d kbit/s, %s: ours/ffmpeg %.2f, bytes %s the widest path's\n", kbps,
                   width ? "SSE2" : "plain C++", ours[ours.size() / 2] / theirs[theirs.size() / 2],
                   same ? "equal to" : "DIFFERENT from");
        }
    }
}

// Frames of one encoded second, for the decoders.
std::vector<std::vector<uint8_t>> frames(int kbps) {
    const auto stream = encodeOurs(kbps);
    const size_t length = (size_t)(144 * kbps * 1000 / kRate);
    std::vector<std::vector<uint8_t>> out;
    for (size_t pos = 0; pos + length <= stream.size(); pos += length)
        out.emplace_back(stream.begin() + (long)pos, stream.begin() + (long)(pos + length));
    return out;
}

void BM_DecodeOurs(benchmark::State& state) {
    const int kbps = (int)state.range(0);
    const auto f = frames(kbps);
    static MPDecoder dec;
    short pcm[2304];
    Timer t;
    for (auto _ : state) {
        dec.bitrateHz = kbps * 1000;
        dec.Init(f[0].data());
        for (size_t i = 0; i < f.size(); ++i) {
            std::memcpy(dec.input(), f[i].data(), f[i].size());
            if (i + 1 < f.size()) std::memcpy(dec.input() + f[i].size(), f[i + 1].data(), 4);
            dec.Decode(pcm);
        }
        dec.Exit();
        benchmark::DoNotOptimize(pcm[0]);
    }
    record("decode ours " + std::to_string(kbps), state, t.seconds());
}

void BM_DecodeFfmpeg(benchmark::State& state) {
    const int kbps = (int)state.range(0);
    const auto f = frames(kbps);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MP2);
    Timer t;
    for (auto _ : state) {
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        avcodec_open2(ctx, codec, nullptr);
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        for (const auto& fr : f) {
            av_new_packet(pkt, (int)fr.size());
            std::memcpy(pkt->data, fr.data(), fr.size());
            avcodec_send_packet(ctx, pkt);
            av_packet_unref(pkt);
            while (avcodec_receive_frame(ctx, frame) == 0) av_frame_unref(frame);
        }
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
    }
    record("decode ffmpeg " + std::to_string(kbps), state, t.seconds());
}

}  // namespace

BENCHMARK(BM_EncodeOurs)->Arg(128)->Arg(192)->Arg(256)->Arg(384)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTwolame)->Arg(128)->Arg(192)->Arg(256)->Arg(384)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFfmpeg)->Arg(128)->Arg(192)->Arg(256)->Arg(384)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOurs)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFfmpeg)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printf("\nPer second of 48 kHz stereo (ratio > 1: ours faster)\n");
    for (int kbps : {128, 192, 256, 384}) {
        const std::string k = std::to_string(kbps);
        const double ours = secondsPerRun["encode ours " + k];
        if (ours <= 0) continue;
        printf("encode %3d kbit/s: ours %.2f ms, twolame %.2f ms (x%.2f), ffmpeg %.2f ms (x%.2f)\n", kbps,
               ours * 1e3, secondsPerRun["encode twolame " + k] * 1e3,
               secondsPerRun["encode twolame " + k] / ours, secondsPerRun["encode ffmpeg " + k] * 1e3,
               secondsPerRun["encode ffmpeg " + k] / ours);
    }
    for (int kbps : {128, 256}) {
        const std::string k = std::to_string(kbps);
        const double ours = secondsPerRun["decode ours " + k];
        if (ours <= 0) continue;
        printf("decode %3d kbit/s: ours %.2f ms, ffmpeg %.2f ms (x%.2f)\n", kbps, ours * 1e3,
               secondsPerRun["decode ffmpeg " + k] * 1e3, secondsPerRun["decode ffmpeg " + k] / ours);
    }
    interleavedRatios(15);
    narrowerPaths(7);
    benchmark::Shutdown();
    return 0;
}
