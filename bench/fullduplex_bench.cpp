// One full-duplex audio period (256 frames at 48 kHz, stereo where the codec allows): input
// processing, encoding and packing on the sending engine, then storing, decoding, rate
// conversion and mixing on the receiving engine, all on one thread. Printed per encoder type
// as the share of the period's real time (5.33 ms; the goal is below 5 % of one core), and
// against FFmpeg encoding and decoding the same audio with its own codec in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Live2Lib.h"
#include "LiveLib.h"
#include "audiothreads.h"
#include "capabilities.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

namespace {

// Measures, for each row of kCodecs, what one audio period costs in the engine and, where the row
// names an FFmpeg codec, in FFmpeg. main registers the benchmarks and runs them; FullDuplex and
// FfmpegPeer leave their mean seconds per period in gOurs and gPeer under the codec's name, and
// main then prints the table from those maps. Inside FullDuplex the sending engine's datagrams
// reach the receiving one through Capture and the global gPackets, so only one such benchmark can
// run at a time.
constexpr int kPeriod = 256;
constexpr double kPeriodSeconds = kPeriod / 48000.0;

// rate goes to the engine as its network rate, while ffmpegRate is what FFmpeg's contexts run at;
// for G711 these are 48000 and 8000. A bitrate of 0 leaves FFmpeg's default in place. Rows with
// null codec names may hold ffmpegRate 0, since main registers no FFmpeg benchmark for them.
struct Codec {
    const char* name;
    int type, channels, rate;
    const char* ffmpegEncoder;  // null: FFmpeg has none
    const char* ffmpegDecoder;
    int ffmpegRate, bitrate;
};

const Codec kCodecs[] = {
    {"MP2", ENC_MP2, 2, 48000, "mp2", "mp2", 48000, 192000},
    {"G711-A", ENC_G711_A, 1, 48000, "pcm_alaw", "pcm_alaw", 8000, 64000},
    {"G711-u", ENC_G711_U, 1, 48000, "pcm_mulaw", "pcm_mulaw", 8000, 64000},
    {"G722", ENC_G722, 1, 48000, "g722", "g722", 16000, 64000},
    {"L16", ENC_L16, 2, 48000, "pcm_s16be", "pcm_s16be", 48000, 0},
    {"ULCC", ENC_ULCC, 2, 48000, nullptr, nullptr, 0, 0},
    {"ULCC-24", ENC_ULCC24, 2, 48000, nullptr, nullptr, 0, 0},
    {"ULCC-s", ENC_ULCC_S, 1, 48000, nullptr, nullptr, 0, 0},
    {"Opus", ENC_OPUS_AUDIO, 2, 48000, "libopus", "libopus", 48000, 128000},
    {"L24", ENC_L24, 2, 48000, "pcm_s24be", "pcm_s24be", 48000, 0},
    {"AAC-LC", ENC_AAC_LC, 2, 48000, "aac", "aac", 48000, 128000},
};

// The send callback has no context argument, so the destination is passed through this pointer. It
// refers to a local of FullDuplex and is set only while that function runs.
std::vector<std::vector<unsigned char>>* gPackets = nullptr;

// Copies the bytes, so a packet outlives the sender's call, and returns the full length as the
// number sent. With no destination set the datagram is dropped.
int Capture(const unsigned char* data, int length) {
    if (gPackets != nullptr) gPackets->emplace_back(data, data + length);
    return length;
}

// Clears the whole structure first, so anything the caller wants on top, such as sendDatagram,
// must be set after this call.
void Fill(initlive* s, int protocol, int type, int channels, int rate) {
    std::memset(s, 0, sizeof *s);
    s->protocol = protocol;
    s->encoderType = type;
    s->channels = channels;
    s->networkRate = rate;
    s->inputRate = s->outputRate = 48000;
    s->inputChannels = s->outputChannels = channels;
    s->monitorDelayed = 20;
    s->variantCode = 37;
    // Two numbers in one field: 20 in the low 16 bits and 100 above them, 6553620 in all.
    s->latency = 20 | (100u << 16);
    s->user = s->password = "";
    int list[kMaxEncoderBitrates + 1] = {};
    int n = GetEncoderBitrates(list, type, channels, rate);
    // Takes the middle entry of the list: with 5 rates that is list[2]. An encoder that reports
    // none gets 64000.
    s->bitrate = n > 0 ? list[n / 2] : 64000;
}

// Seconds per period by codec name. A repeated run of a benchmark overwrites its earlier value,
// and a benchmark that didn't run has no entry.
std::map<std::string, double> gOurs, gPeer;

void FullDuplex(benchmark::State& state, Codec c) {
    std::vector<std::vector<unsigned char>> packets;
    gPackets = &packets;
    livelib tx, rx;
    initlive ts, rs;
    Fill(&ts, PROTO_RTP, c.type, c.channels, c.rate);
    ts.sendDatagram = Capture;
    // The receiver only plays, so it gets no encoder and no send callback.
    Fill(&rs, PROTO_RTP, ENC_NO_ENCODING, c.channels, 48000);
    tx.Init(&ts);
    rx.Init(&rs);
    // Encode on this thread, so the period's whole cost is timed here.
    tx.Core()->encoderThread->stop();
    tx.Core()->encoderThreadUsed = false;
    std::vector<int32_t> in(size_t(kPeriod) * c.channels), out(size_t(kPeriod) * c.channels);
    // Counts frames across periods. The tone has 48 samples per cycle and a period holds 5.33
    // cycles, so starting again from 0 would put a jump at each period's edge.
    int64_t n = 0;
    auto period = [&] {
        for (int i = 0; i < kPeriod; ++i, ++n)
            for (int ch = 0; ch < c.channels; ++ch)
                in[size_t(i) * c.channels + ch] = int32_t(0.25 * 2147483647.0 * std::sin(2 * M_PI * 1000.0 * double(n) / 48000.0));
        // Capture fills packets during this call, which is why the receiver can be fed straight
        // afterwards. A codec whose frame is longer than the period leaves packets empty in some
        // periods.
        tx.ASIOAudioIn(in.data(), kPeriod, true);
        for (auto& p : packets) rx.ReceiveUDP(p.data(), int(p.size()));
        // Without this the next period would deliver the same packets again.
        packets.clear();
        rx.ASIOAudioIn(in.data(), kPeriod, false);
        rx.ASIOAudioOut(out.data(), kPeriod);
    };
    // 200 periods are 51200 frames, about 1.07 s of audio.
    for (int i = 0; i < 200; ++i) period();  // the stream runs before it is timed
    double s = meanSecondsPerIteration(state, period);
    gOurs[c.name] = s;
    state.counters["share_of_period_%"] = 100.0 * s / kPeriodSeconds;
    // Reset before the locals are destroyed, so a datagram sent while the engines shut down cannot
    // land in a dead vector.
    gPackets = nullptr;
}

// FFmpeg's own codec on the same audio: resampled input is not counted, only encode + decode.
void FfmpegPeer(benchmark::State& state, Codec c) {
    av_log_set_level(AV_LOG_QUIET);
    const AVCodec* e = avcodec_find_encoder_by_name(c.ffmpegEncoder);
    const AVCodec* d = avcodec_find_decoder_by_name(c.ffmpegDecoder);
    // Nothing is allocated yet, so there is nothing to free. No gPeer entry is made, and the table
    // shows a dash.
    if (e == nullptr || d == nullptr) {
        state.SkipWithError("codec missing");
        return;
    }
    AVCodecContext* ec = avcodec_alloc_context3(e);
    AVCodecContext* dc = avcodec_alloc_context3(d);
    av_channel_layout_default(&ec->ch_layout, c.channels);
    av_channel_layout_default(&dc->ch_layout, c.channels);
    ec->sample_rate = dc->sample_rate = c.ffmpegRate;
    ec->sample_fmt = e->sample_fmts != nullptr ? e->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    if (c.bitrate > 0) ec->bit_rate = c.bitrate;
    if (avcodec_open2(ec, e, nullptr) < 0 || avcodec_open2(dc, d, nullptr) < 0) {
        state.SkipWithError("codec refused");
        avcodec_free_context(&ec);
        avcodec_free_context(&dc);
        return;
    }
    // Encoders that accept any length, such as PCM, report 0 and get one period's worth: 256 *
    // 8000 / 48000 = 42 samples for G711, rounded down from 42.67.
    const int frameSize = ec->frame_size > 0 ? ec->frame_size : kPeriod * c.ffmpegRate / 48000;
    AVFrame* f = av_frame_alloc();
    f->nb_samples = frameSize;
    f->format = ec->sample_fmt;
    f->sample_rate = ec->sample_rate;
    av_channel_layout_copy(&f->ch_layout, &ec->ch_layout);
    // Sizes the buffer from the sample count, format and layout, so those must be set first.
    av_frame_get_buffer(f, 0);
    av_frame_make_writable(f);
    const int bytes = av_get_bytes_per_sample(ec->sample_fmt);
    // Planar formats have one plane per channel with frameSize values each; interleaved ones have
    // a single plane with frameSize * channels values.
    for (int p = 0; p < (av_sample_fmt_is_planar(ec->sample_fmt) ? c.channels : 1); ++p)
        for (int i = 0; i < frameSize * (av_sample_fmt_is_planar(ec->sample_fmt) ? 1 : c.channels); ++i) {
            double v = 0.25 * std::sin(2 * M_PI * 1000.0 * i / c.ffmpegRate);
            if (ec->sample_fmt == AV_SAMPLE_FMT_FLTP || ec->sample_fmt == AV_SAMPLE_FMT_FLT)
                reinterpret_cast<float*>(f->data[p])[i] = float(v);
            else if (bytes == 2)
                reinterpret_cast<int16_t*>(f->data[p])[i] = int16_t(v * 32767);
            else
                reinterpret_cast<int32_t*>(f->data[p])[i] = int32_t(v * 2147483647.0);
        }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* got = av_frame_alloc();
    // Frames of the codec per 256-frame period at 48 kHz.
    const double framesPerPeriod = double(kPeriod) * c.ffmpegRate / 48000.0 / frameSize;
    // Fractions of a frame carried from period to period. AAC with 1024 samples is owed 0.25 per
    // period and so encodes in every fourth one; G711 with 42 samples is owed 1.016, which makes
    // up for the rounding with an occasional second frame.
    double owed = 0;
    int64_t pts = 0;
    auto period = [&] {
        owed += framesPerPeriod;
        while (owed >= 1.0) {
            owed -= 1.0;
            f->pts = pts;
            pts += frameSize;
            avcodec_send_frame(ec, f);
            // One frame can yield no packet yet, or several, so both codecs are read until they
            // have nothing more to give.
            while (avcodec_receive_packet(ec, pkt) == 0) {
                avcodec_send_packet(dc, pkt);
                while (avcodec_receive_frame(dc, got) == 0) av_frame_unref(got);
                av_packet_unref(pkt);
            }
        }
    };
    double s = meanSecondsPerIteration(state, period);
    gPeer[c.name] = s;
    state.counters["share_of_period_%"] = 100.0 * s / kPeriodSeconds;
    av_frame_free(&got);
    av_packet_free(&pkt);
    av_frame_free(&f);
    avcodec_free_context(&ec);
    avcodec_free_context(&dc);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Codec& c : kCodecs) {
        benchmark::RegisterBenchmark((std::string("FullDuplexPeriod/") + c.name).c_str(), FullDuplex, c);
        // Rows without an FFmpeg codec must be left out here, because FfmpegPeer looks the names
        // up and divides by ffmpegRate.
        if (c.ffmpegEncoder != nullptr)
            benchmark::RegisterBenchmark((std::string("FfmpegEncodeDecode/") + c.name).c_str(), FfmpegPeer, c);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-8s %14s %16s %18s\n", "codec", "ours % period", "FFmpeg % period", "ours / FFmpeg");
    for (const Codec& c : kCodecs) {
        // count() comes first because operator[] would insert an entry. 0 stands for not measured.
        const double ours = gOurs.count(c.name) ? gOurs[c.name] : 0;
        const double peer = gPeer.count(c.name) ? gPeer[c.name] : 0;
        std::printf("%-8s %13.3f%% ", c.name, 100.0 * ours / kPeriodSeconds);
        // Also keeps the ratio from dividing by zero.
        if (peer > 0)
            std::printf("%15.3f%% %18.2f\n", 100.0 * peer / kPeriodSeconds, ours / peer);
        else
            std::printf("%16s %18s\n", "-", "-");
    }
    benchmark::Shutdown();
    return 0;
}
