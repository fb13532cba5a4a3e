// Opus and AAC-LC through our adapters against the same libraries called directly:
// encode and decode time per second of 48 kHz stereo, and the adapters' overhead as a
// ratio (adapter time / direct time) printed at the end.
#include <benchmark/benchmark.h>
#include <opus/opus.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "OpusEncDec.h"
#include "fdkaacdeclib.h"
#include "fdkaacenclib.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

namespace {
constexpr int kRate = 48000;
constexpr int kChannels = 2;

// One second of a two-tone stereo signal, 16-bit.
const std::vector<int16_t>& second16() {
    static std::vector<int16_t> s = [] {
        std::vector<int16_t> v(kRate * kChannels);
        for (int i = 0; i < kRate; ++i) {
            v[2 * i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / kRate));
            v[2 * i + 1] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 1000.0 * i / kRate));
        }
        return v;
    }();
    return s;
}

std::vector<std::vector<uint8_t>> opusPackets() {
    std::vector<std::vector<uint8_t>> out;
    int err = 0;
    OpusEncoder* enc = opus_encoder_create(kRate, kChannels, OPUS_APPLICATION_AUDIO, &err);
    opus_encoder_ctl(enc, OPUS_SET_BITRATE(128000));
    unsigned char buf[1276];
    for (int f = 0; f < 50; ++f) {
        const int n = opus_encode(enc, second16().data() + f * 960 * kChannels, 960, buf, sizeof buf);
        out.emplace_back(buf, buf + (n > 0 ? n : 0));
    }
    opus_encoder_destroy(enc);
    return out;
}

// --- Opus ---
void OpusEncodeAdapter(benchmark::State& state) {
    OpusInit(kRate, 128000, kChannels, 2);
    std::vector<int> frame(960 * kChannels);
    for (auto _ : state) {
        for (int f = 0; f < 50; ++f) {
            const int16_t* src = second16().data() + f * 960 * kChannels;
            for (int i = 0; i < 960 * kChannels; ++i) frame[i] = src[i] << 16;
            benchmark::DoNotOptimize(OpusEncode(frame.data(), 960, kChannels));
        }
    }
    OpusExit();
}

void OpusEncodeDirect(benchmark::State& state) {
    int err = 0;
    OpusEncoder* enc = opus_encoder_create(kRate, kChannels, OPUS_APPLICATION_AUDIO, &err);
    opus_encoder_ctl(enc, OPUS_SET_BITRATE(128000));
    opus_encoder_ctl(enc, OPUS_SET_DTX(0));
    opus_encoder_ctl(enc, OPUS_SET_PACKET_LOSS_PERC(0));
    opus_encoder_ctl(enc, OPUS_SET_VBR(1));
    unsigned char buf[1276];
    for (auto _ : state) {
        for (int f = 0; f < 50; ++f) {
            benchmark::DoNotOptimize(
                opus_encode(enc, second16().data() + f * 960 * kChannels, 960, buf, sizeof buf));
        }
    }
    opus_encoder_destroy(enc);
}

void OpusDecodeAdapter(benchmark::State& state) {
    const auto packets = opusPackets();
    OpusDecInit(packets[0].data(), static_cast<int>(packets[0].size()));
    std::vector<int> out(kOpusMaxSamples);
    for (auto _ : state) {
        for (const auto& p : packets) {
            benchmark::DoNotOptimize(OpusDecode(out.data(), static_cast<int>(p.size()), kChannels, p.data()));
        }
    }
    OpusDecExit();
}

void OpusDecodeDirect(benchmark::State& state) {
    const auto packets = opusPackets();
    int err = 0;
    OpusDecoder* dec = opus_decoder_create(kRate, kChannels, &err);
    std::vector<int16_t> out(kOpusMaxSamples);
    for (auto _ : state) {
        for (const auto& p : packets) {
            benchmark::DoNotOptimize(opus_decode(dec, p.data(), static_cast<int>(p.size()), out.data(), 5760, 0));
        }
    }
    opus_decoder_destroy(dec);
}

// --- AAC-LC ---
constexpr int kAacFrames = kRate / 1024;  // 46 frames, 0.98 s: per-second figures scale by 1024*46/48000

void AacEncodeAdapter(benchmark::State& state) {
    FdkAACEncLibInit(kRate, 0, kChannels, 128000, 0, 0);
    std::vector<int16_t> in(1024 * kChannels);
    std::vector<uint8_t> out(1024 * kChannels);
    for (auto _ : state) {
        for (int f = 0; f < kAacFrames; ++f) {
            memcpy(in.data(), second16().data() + f * 1024 * kChannels, in.size() * 2);
            benchmark::DoNotOptimize(FdkAACEncLibEnc(in.data(), static_cast<int>(in.size()), out.data()));
        }
    }
    FdkAACEncLibExit();
}

AVCodecContext* openAacEncoder() {
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    ctx->sample_rate = kRate;
    ctx->bit_rate = 128000;
    ctx->time_base = AVRational{1, kRate};
    av_channel_layout_from_mask(&ctx->ch_layout, AV_CH_LAYOUT_STEREO);
    avcodec_open2(ctx, codec, nullptr);
    return ctx;
}

void AacEncodeDirect(benchmark::State& state) {
    AVCodecContext* ctx = openAacEncoder();
    AVFrame* frame = av_frame_alloc();
    frame->nb_samples = 1024;
    frame->format = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
    av_frame_get_buffer(frame, 0);
    AVPacket* pkt = av_packet_alloc();
    int64_t pts = 0;
    for (auto _ : state) {
        for (int f = 0; f < kAacFrames; ++f) {
            av_frame_make_writable(frame);
            const int16_t* src = second16().data() + f * 1024 * kChannels;
            for (int c = 0; c < kChannels; ++c) {
                float* dst = reinterpret_cast<float*>(frame->extended_data[c]);
                for (int i = 0; i < 1024; ++i) dst[i] = src[i * kChannels + c] / 32768.0f;
            }
            frame->pts = pts;
            pts += 1024;
            avcodec_send_frame(ctx, frame);
            while (avcodec_receive_packet(ctx, pkt) == 0) av_packet_unref(pkt);
        }
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
}

// ADTS frames of one second, from our encoder (the decoders get identical input).
std::vector<std::vector<uint8_t>> adtsFrames() {
    std::vector<std::vector<uint8_t>> out;
    FdkAACEncLibInit(kRate, 0, kChannels, 128000, 0, 0);
    std::vector<int16_t> in(1024 * kChannels);
    std::vector<uint8_t> buf(1024 * kChannels);
    for (int f = 0; f < kAacFrames + 2; ++f) {
        if (f < kAacFrames) memcpy(in.data(), second16().data() + f * 1024 * kChannels, in.size() * 2);
        const int n = FdkAACEncLibEnc(in.data(), static_cast<int>(in.size()), buf.data());
        if (n > 0) out.emplace_back(buf.begin(), buf.begin() + n);
    }
    FdkAACEncLibExit();
    return out;
}

void AacDecodeAdapter(benchmark::State& state) {
    const auto frames = adtsFrames();
    FdkAACDecLibInit(FDKAAC_DEC_ADTS, nullptr);
    std::vector<int> out(kAacDecOutputSamples);
    for (auto _ : state) {
        for (const auto& f : frames) {
            benchmark::DoNotOptimize(FdkAACDecLibDec(out.data(), f.data(), static_cast<int>(f.size()), 0));
        }
    }
    FdkAACDecLibExit();
}

void AacDecodeDirect(benchmark::State& state) {
    const auto frames = adtsFrames();
    const AVCodec* codec = avcodec_find_decoder_by_name("aac");
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    avcodec_open2(ctx, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<int16_t> out(4096);
    for (auto _ : state) {
        for (const auto& f : frames) {
            av_new_packet(pkt, static_cast<int>(f.size()));
            memcpy(pkt->data, f.data(), f.size());
            avcodec_send_packet(ctx, pkt);
            av_packet_unref(pkt);
            while (avcodec_receive_frame(ctx, frame) == 0) {
                // The same 16-bit interleaving the adapter does, so only the wrapping differs.
                for (int c = 0; c < frame->ch_layout.nb_channels; ++c) {
                    const float* src = reinterpret_cast<const float*>(frame->extended_data[c]);
                    for (int i = 0; i < frame->nb_samples; ++i) {
                        out[i * 2 + c] = static_cast<int16_t>(lrintf(src[i] * 32767.0f));
                    }
                }
                benchmark::DoNotOptimize(out.data());
                av_frame_unref(frame);
            }
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
}

BENCHMARK(OpusEncodeAdapter)->Unit(benchmark::kMillisecond);
BENCHMARK(OpusEncodeDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(OpusDecodeAdapter)->Unit(benchmark::kMillisecond);
BENCHMARK(OpusDecodeDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(AacEncodeAdapter)->Unit(benchmark::kMillisecond);
BENCHMARK(AacEncodeDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(AacDecodeAdapter)->Unit(benchmark::kMillisecond);
BENCHMARK(AacDecodeDirect)->Unit(benchmark::kMillisecond);

// Keeps each run's CPU time per iteration, by name, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> cpu;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};
}  // namespace

int main(int argc, char** argv) {
    av_log_set_level(AV_LOG_QUIET);  // the direct encoder's closing statistics
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double aacScale = static_cast<double>(kRate) / (kAacFrames * 1024.0);
    printf("\nPer second of 48 kHz stereo (ms of CPU), adapter / direct:\n");
    const char* pairs[][3] = {{"Opus encode", "OpusEncodeAdapter", "OpusEncodeDirect"},
                              {"Opus decode", "OpusDecodeAdapter", "OpusDecodeDirect"},
                              {"AAC-LC encode", "AacEncodeAdapter", "AacEncodeDirect"},
                              {"AAC-LC decode", "AacDecodeAdapter", "AacDecodeDirect"}};
    for (const auto& p : pairs) {
        if (!reporter.cpu.count(p[1]) || !reporter.cpu.count(p[2]) || reporter.cpu[p[2]] <= 0) continue;
        const double scale = p[0][0] == 'A' ? aacScale : 1.0;
        printf("  %-14s adapter %8.3f  direct %8.3f  overhead ratio %.3f\n", p[0], reporter.cpu[p[1]] * scale,
               reporter.cpu[p[2]] * scale, reporter.cpu[p[1]] / reporter.cpu[p[2]]);
    }
    benchmark::Shutdown();
    return 0;
}
