#include "AacLcFileEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <cstring>

#include "aacframing.h"

namespace {
constexpr int kFrame = 1024;
constexpr int kAdtsHeader = 7;
constexpr int kQuietLog = 190;  // the program writes no log
}  // namespace

AacLcFileEncoder::~AacLcFileEncoder() {
    Close();
}

void AacLcFileEncoder::Close() {
    avcodec_free_context(&ctx_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    channels_ = 0;
    fill_ = 0;
    pts_ = 0;
}

int AacLcFileEncoder::Open(int sampleRate, int channels, int bitrate) {
    Close();
    rateIndex_ = AacRateIndex(sampleRate);
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (rateIndex_ < 0 || channels < 1 || channels > 2 || codec == nullptr) return -1;
    ctx_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!ctx_ || !frame_ || !packet_) return -1;
    ctx_->log_level_offset = kQuietLog;
    ctx_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    ctx_->sample_rate = sampleRate;
    ctx_->bit_rate = bitrate > 0 ? bitrate : 0;
    ctx_->profile = FF_PROFILE_AAC_LOW;
    ctx_->time_base = AVRational{1, sampleRate};
    av_channel_layout_from_mask(&ctx_->ch_layout, channels == 1 ? AV_CH_LAYOUT_MONO : AV_CH_LAYOUT_STEREO);
    if (avcodec_open2(ctx_, codec, nullptr) < 0 || ctx_->frame_size != kFrame) return -1;
    frame_->nb_samples = kFrame;
    frame_->format = AV_SAMPLE_FMT_FLTP;
    frame_->sample_rate = sampleRate;
    if (av_channel_layout_copy(&frame_->ch_layout, &ctx_->ch_layout) < 0 ||
        av_frame_get_buffer(frame_, 0) < 0)
        return -1;
    channels_ = channels;
    return 0;
}

int AacLcFileEncoder::sendFrame() {
    frame_->pts = pts_;
    pts_ += kFrame;
    fill_ = 0;
    return avcodec_send_frame(ctx_, frame_);
}

// Writes every packet the encoder has ready as an ADTS frame; packets that do not fit are lost
// (the caller's room is sized for many frames).
int AacLcFileEncoder::drain(unsigned char* out, int room) {
    int bytes = 0;
    while (avcodec_receive_packet(ctx_, packet_) == 0) {
        const int total = packet_->size + kAdtsHeader;
        if (total <= room - bytes &&
            AacWriteAdtsHeader(out + bytes, 1, rateIndex_, channels_, total, true) == kAdtsHeader) {
            memcpy(out + bytes + kAdtsHeader, packet_->data, (size_t)packet_->size);
            bytes += total;
        }
        av_packet_unref(packet_);
    }
    return bytes;
}

int AacLcFileEncoder::Encode(const int32_t* samples, int frames, unsigned char* out, int room) {
    if (!ctx_ || !samples || frames <= 0) return 0;
    const float scale = 1.0f / 2147483648.0f;
    int bytes = 0;
    for (int i = 0; i < frames;) {
        if (av_frame_make_writable(frame_) < 0) return bytes;
        const int n = frames - i < kFrame - fill_ ? frames - i : kFrame - fill_;
        for (int c = 0; c < channels_; ++c) {
            float* dst = reinterpret_cast<float*>(frame_->extended_data[c]) + fill_;
            for (int k = 0; k < n; ++k) dst[k] = (float)samples[(i + k) * channels_ + c] * scale;
        }
        fill_ += n;
        i += n;
        if (fill_ == kFrame) {
            sendFrame();
            bytes += drain(out + bytes, room - bytes);
        }
    }
    return bytes;
}

int AacLcFileEncoder::Flush(unsigned char* out, int room) {
    if (!ctx_) return 0;
    int bytes = 0;
    if (fill_ > 0 && av_frame_make_writable(frame_) >= 0) {
        for (int c = 0; c < channels_; ++c)
            memset(reinterpret_cast<float*>(frame_->extended_data[c]) + fill_, 0,
                   sizeof(float) * (size_t)(kFrame - fill_));
        sendFrame();
        bytes += drain(out, room);
    }
    avcodec_send_frame(ctx_, nullptr);
    bytes += drain(out + bytes, room - bytes);
    return bytes;
}
