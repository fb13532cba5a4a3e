// Encoding plus packetising cost of every encoder type: one second of 48 kHz audio (stereo where
// the type offers it) through the encoder side into RTP packets, against libavcodec encoding the
// same codec alone (no packets) where it has one. Prints one table: the cost per 20 ms, the share
// of real time and the ratio to libavcodec.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "LiveMic.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

namespace {

constexpr int kRate = 48000;

struct Kind {
    const char* name;
    int type;
    int channels;
    int bitrate;
    const char* peer;           // libavcodec encoder, or null
    AVSampleFormat peerFormat;
    int peerRate;
};

const Kind kKinds[] = {
    {"G711-A", ENC_G711_A, 1, 64000, "pcm_alaw", AV_SAMPLE_FMT_S16, 8000},
    {"G711-u", ENC_G711_U, 1, 64000, "pcm_mulaw", AV_SAMPLE_FMT_S16, 8000},
    {"G722", ENC_G722, 1, 64000, "g722", AV_SAMPLE_FMT_S16, 16000},
    {"L16", ENC_L16, 2, 1536000, "pcm_s16be", AV_SAMPLE_FMT_S16, kRate},
    {"L24", ENC_L24, 2, 2304000, "pcm_s24be", AV_SAMPLE_FMT_S32, kRate},
    {"ULCC", ENC_ULCC, 2, 492000, nullptr, AV_SAMPLE_FMT_S16, kRate},
    {"ULCC-24", ENC_ULCC24, 2, 540000, nullptr, AV_SAMPLE_FMT_S16, kRate},
    {"ULCC-s", ENC_ULCC_S, 1, 51200, nullptr, AV_SAMPLE_FMT_S16, kRate},
    {"ULCC24-SURR", ENC_ULCC24_SURR, 6, 1632000, nullptr, AV_SAMPLE_FMT_S16, kRate},
    {"L16-SURR", ENC_L16_SURR, 6, 4608000, nullptr, AV_SAMPLE_FMT_S16, kRate},
    {"MP2", ENC_MP2, 2, 256000, "mp2", AV_SAMPLE_FMT_S16, kRate},
    {"MP2-DM", ENC_MP2_DM, 2, 256000, "mp2", AV_SAMPLE_FMT_S16, kRate},
    {"Opus LowDelay", ENC_OPUS_LOW_DELAY, 1, 64000, "libopus", AV_SAMPLE_FMT_S16, kRate},
    {"Opus Voice", ENC_OPUS_VOICE, 1, 64000, "libopus", AV_SAMPLE_FMT_S16, kRate},
    {"Opus Audio", ENC_OPUS_AUDIO, 2, 128000, "libopus", AV_SAMPLE_FMT_S16, kRate},
    {"AAC-LC", ENC_AAC_LC, 2, 128000, "aac", AV_SAMPLE_FMT_FLTP, kRate},
};

std::map<std::string, double> ours, theirs;

int Discard(const unsigned char*, int length) { return length; }

std::vector<int32_t> Second(int channels, int rate)
{
    std::vector<int32_t> v(size_t(rate) * channels);
    for (int i = 0; i < rate; ++i)
        for (int c = 0; c < channels; ++c)
            v[size_t(i) * channels + c] = int32_t(0.3 * 2147483647.0 * std::sin(2 * M_PI * (440.0 + 560 * c) * i / rate));
    return v;
}

void Ours(benchmark::State& state, const Kind* k)
{
    initlive s{};
    s.encoderType = k->type;
    s.channels = k->channels;
    s.networkRate = kRate;
    s.inputRate = kRate;
    s.outputRate = kRate;
    s.protocol = PROTO_RTP;
    s.bitrate = k->bitrate;
    s.variantCode = 37;
    s.sendDatagram = Discard;
    s.user = "";
    s.password = "";
    char status[256] = {};
    s.statusText = status;
    std::unique_ptr<livemic> mic(new livemic());
    if (mic->Init(&s) != 0) {
        state.SkipWithError(status);
        return;
    }
    const std::vector<int32_t> second = Second(k->channels, kRate);
    const int n = s.frameSize * k->channels;
    std::vector<int> frame(static_cast<size_t>(n));
    ours[k->name] = meanSecondsPerIteration(state, [&] {
        for (size_t at = 0; at + size_t(n) <= second.size(); at += size_t(n)) {
            std::copy(second.begin() + long(at), second.begin() + long(at) + n, frame.begin());
            benchmark::DoNotOptimize(mic->ReceiveAudio(frame.data()));
        }
    });
}

// The same tones as ours, in the peer's sample format.
void FillTone(AVFrame* frame, int channels, int rate)
{
    for (int i = 0; i < frame->nb_samples; ++i)
        for (int c = 0; c < channels; ++c) {
            double v = 0.3 * std::sin(2 * M_PI * (440.0 + 560 * c) * i / rate);
            switch (frame->format) {
            case AV_SAMPLE_FMT_S16:
                reinterpret_cast<int16_t*>(frame->data[0])[i * channels + c] = int16_t(v * 32767);
                break;
            case AV_SAMPLE_FMT_S32:
                reinterpret_cast<int32_t*>(frame->data[0])[i * channels + c] = int32_t(v * 2147483647.0);
                break;
            case AV_SAMPLE_FMT_FLTP:
                reinterpret_cast<float*>(frame->data[c])[i] = float(v);
                break;
            default:
                break;
            }
        }
}

void Theirs(benchmark::State& state, const Kind* k)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(k->peer);
    AVCodecContext* ctx = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    if (ctx == nullptr) {
        state.SkipWithError("no such libavcodec encoder");
        return;
    }
    ctx->sample_rate = k->peerRate;
    ctx->sample_fmt = k->peerFormat;
    ctx->bit_rate = k->bitrate;
    av_channel_layout_default(&ctx->ch_layout, k->channels);
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        state.SkipWithError("libavcodec encoder did not open");
        return;
    }
    const int frameSize = ctx->frame_size > 0 ? ctx->frame_size : k->peerRate / 50;
    AVFrame* frame = av_frame_alloc();
    frame->nb_samples = frameSize;
    frame->format = ctx->sample_fmt;
    av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
    av_frame_get_buffer(frame, 0);
    av_frame_make_writable(frame);
    FillTone(frame, k->channels, k->peerRate);
    AVPacket* packet = av_packet_alloc();
    const int frames = k->peerRate / frameSize;
    int64_t pts = 0;
    theirs[k->name] = meanSecondsPerIteration(state, [&] {
        for (int f = 0; f < frames; ++f) {
            frame->pts = pts;
            pts += frameSize;
            avcodec_send_frame(ctx, frame);
            while (avcodec_receive_packet(ctx, packet) == 0)
                av_packet_unref(packet);
        }
    });
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
}

void PrintTable()
{
    printf("\nEncoding + packetising one second of 48 kHz audio (stereo unless the type is mono-only or a\n"
           "surround type, which runs six channels; the AAC profiles other than LC have no encoder here).\n"
           "libavcodec encodes the codec alone, G.711 and G.722 from 8000 / 16000 Hz input (ours includes\n"
           "the decimation from 48000 Hz).\n");
    printf("%-14s %4s %14s %14s %14s %12s\n", "type", "ch", "per 20 ms (us)", "share of RT", "libavcodec",
           "ours/theirs");
    for (const Kind& k : kKinds) {
        auto o = ours.find(k.name);
        if (o == ours.end())
            continue;
        auto t = theirs.find(k.name);
        char peer[32] = "-", ratio[32] = "-";
        if (t != theirs.end() && t->second > 0) {
            snprintf(peer, sizeof peer, "%.2f us", t->second * 1e6 / 50);
            snprintf(ratio, sizeof ratio, "%.2f", o->second / t->second);
        }
        printf("%-14s %4d %14.2f %13.4f%% %14s %12s\n", k.name, k.channels, o->second * 1e6 / 50, o->second * 100,
               peer, ratio);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    av_log_set_level(AV_LOG_QUIET);
    for (const Kind& k : kKinds) {
        benchmark::RegisterBenchmark((std::string("ours/") + k.name).c_str(), Ours, &k)->Unit(benchmark::kMicrosecond);
        if (k.peer != nullptr)
            benchmark::RegisterBenchmark((std::string("libavcodec/") + k.name).c_str(), Theirs, &k)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable();
    return 0;
}
