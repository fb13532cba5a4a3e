#define _FILE_OFFSET_BITS 64  // 64-bit file positions on every platform
#include "LayerIIIFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#include <cstdarg>
#include <cstring>
#include <mutex>

namespace {

constexpr int kIoBuffer = 32768;
constexpr int kMaxErrorsInARow = 64;
// Raises the decoder's messages above every level it prints: damaged frames are expected here
// and the program writes no log.
constexpr int kQuietLog = 190;

// The demuxer reports damaged files on stderr, and its context has no log level of its own. The
// program writes no log, and nothing else in it demuxes: messages of demuxer and I/O contexts are
// dropped, every other message goes to FFmpeg's own handler as before.
void dropDemuxerMessages(void* context, int level, const char* format, va_list args) {
    const AVClass* cls = context ? *static_cast<const AVClass* const*>(context) : nullptr;
    if (cls && cls->class_name &&
        (std::strcmp(cls->class_name, "AVFormatContext") == 0 ||
         std::strcmp(cls->class_name, "AVIOContext") == 0))
        return;
    av_log_default_callback(context, level, format, args);
}

int readPacket(void* opaque, uint8_t* buffer, int size) {
    return static_cast<LayerIIIFile*>(opaque)->Read(buffer, size);
}

int64_t seekStream(void* opaque, int64_t offset, int whence) {
    return static_cast<LayerIIIFile*>(opaque)->Seek(offset, whence);
}

// Rounds to the nearest 16-bit value (ties to even, as lrintf and ffmpeg's s16 output do) and
// puts it in the upper half.
inline int32_t toSample(float v) {
    float x = v * 32768.0f;
    x = x > 32767.0f ? 32767.0f : (x < -32768.0f ? -32768.0f : x);
#if defined(__SSE__)
    const int s = _mm_cvt_ss2si(_mm_set_ss(x));
#else
    const int s = (int)lrintf(x);
#endif
    return (int32_t)((uint32_t)s << 16);
}

inline int32_t toSample(int16_t v) {
    return (int32_t)((uint32_t)(int32_t)v << 16);
}

// One channel of a frame into every `step`-th output sample.
template <typename T>
void convertChannel(const T* in, int count, int32_t* out, int step) {
    for (int i = 0; i < count; ++i) out[(size_t)i * step] = toSample(in[i]);
}

}  // namespace

LayerIIIFile::~LayerIIIFile() {
    close();
}

void LayerIIIFile::close() {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    if (io_) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    file_ = nullptr;
}

int LayerIIIFile::Read(uint8_t* buffer, int size) {
    const int64_t left = end_ - start_ - position_;
    if (left <= 0 || size <= 0) return AVERROR_EOF;
    const size_t want = (size_t)(left < size ? left : size);
    if (fseeko(file_, start_ + position_, SEEK_SET) != 0) return AVERROR(EIO);
    const size_t got = fread(buffer, 1, want, file_);
    if (got == 0) return ferror(file_) ? AVERROR(EIO) : AVERROR_EOF;
    position_ += (int64_t)got;
    return (int)got;
}

int64_t LayerIIIFile::Seek(int64_t offset, int whence) {
    const int64_t length = end_ - start_;
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return length;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += position_;
            break;
        case SEEK_END:
            offset += length;
            break;
        default:
            return -1;
    }
    if (offset < 0 || offset > length) return -1;
    position_ = offset;
    return offset;
}

int LayerIIIFile::Open(FILE* file, int64_t start, int64_t end, int channels) {
    close();
    if (!file || start < 0 || end <= start || channels < 1 || channels > 2) return -1;
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_callback(dropDemuxerMessages); });
    file_ = file;
    start_ = start;
    end_ = end;
    position_ = 0;
    channels_ = channels;
    finished_ = false;
    draining_ = false;
    haveFrame_ = false;
    errorsInARow_ = 0;
    offset_ = 0;

    // The demuxer reads through our own callbacks: the file name never reaches FFmpeg, so no
    // protocol or other container can be chosen by it.
    unsigned char* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
    if (!buffer) return -1;
    io_ = avio_alloc_context(buffer, kIoBuffer, 0, this, readPacket, nullptr, seekStream);
    if (!io_) {
        av_free(buffer);
        return -1;
    }
    format_ = avformat_alloc_context();
    if (!format_) return -1;
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    const AVInputFormat* mp3 = av_find_input_format("mp3");
    if (!mp3 || avformat_open_input(&format_, nullptr, mp3, nullptr) < 0) {
        format_ = nullptr;  // freed by avformat_open_input
        return -1;
    }
    // The demuxer makes one stream; its rate and channels are known only once frames decode.
    stream_ = 0;
    if (format_->nb_streams < 1 || format_->streams[0]->codecpar->codec_id != AV_CODEC_ID_MP3) return -1;
    const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_MP3);
    if (!decoder) return -1;
    codec_ = avcodec_alloc_context3(decoder);
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!codec_ || !packet_ || !frame_) return -1;
    if (avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar) < 0) return -1;
    codec_->log_level_offset = kQuietLog;
    codec_->pkt_timebase = format_->streams[stream_]->time_base;
    if (avcodec_open2(codec_, decoder, nullptr) < 0) return -1;
    return 0;
}

bool LayerIIIFile::receive() {
    for (;;) {
        const int got = avcodec_receive_frame(codec_, frame_);
        if (got == 0) {
            if (frame_->nb_samples > 0) return true;
            av_frame_unref(frame_);
            continue;
        }
        if (got == AVERROR_EOF) return false;
        if (got != AVERROR(EAGAIN)) {
            // A frame that does not decode is passed over; the decoder has dropped its packet.
            // An error that keeps coming without new input ends the stream.
            if (++errorsInARow_ > kMaxErrorsInARow) return false;
            continue;
        }
        errorsInARow_ = 0;
        if (draining_) return false;
        // Feed the next packet; a damaged one is passed over, the end drains the decoder.
        const int read = av_read_frame(format_, packet_);
        if (read < 0) {
            draining_ = true;
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

int LayerIIIFile::Next(int32_t* out, int maxFrames) {
    if (!codec_ || finished_ || !out || maxFrames <= 0) return 0;
    if (!haveFrame_) {
        if (!receive()) {
            finished_ = true;
            return 0;
        }
        haveFrame_ = true;
        offset_ = 0;
    }
    const int have = frame_->nb_samples - offset_;
    const int n = have < maxFrames ? have : maxFrames;
    const int frameChannels = frame_->ch_layout.nb_channels > 0 ? frame_->ch_layout.nb_channels : 1;
    const bool planar = av_sample_fmt_is_planar((AVSampleFormat)frame_->format) != 0;
    const AVSampleFormat packed = av_get_packed_sample_fmt((AVSampleFormat)frame_->format);
    for (int ch = 0; ch < channels_; ++ch) {
        // A frame with fewer channels than the stream repeats its first one.
        const int from = ch < frameChannels ? ch : 0;
        const uint8_t* data = frame_->extended_data[planar ? from : 0];
        if (planar && packed == AV_SAMPLE_FMT_FLT) {
            convertChannel(reinterpret_cast<const float*>(data) + offset_, n, out + ch, channels_);
            continue;
        }
        const int step = planar ? 1 : frameChannels;
        const int first = planar ? 0 : from;
        for (int i = 0; i < n; ++i) {
            const int at = (offset_ + i) * step + first;
            int32_t v = 0;
            if (packed == AV_SAMPLE_FMT_FLT)
                v = toSample(reinterpret_cast<const float*>(data)[at]);
            else if (packed == AV_SAMPLE_FMT_S16)
                v = toSample(reinterpret_cast<const int16_t*>(data)[at]);
            out[i * channels_ + ch] = v;
        }
    }
    offset_ += n;
    if (offset_ >= frame_->nb_samples) {
        av_frame_unref(frame_);
        haveFrame_ = false;
    }
    return n;
}
