#include "fdkaacdeclib.h"

#include "aacframing.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
}

#include <cmath>
#include <cstdint>
#include <cstring>

AacStreamInfo* fdk_dec_info = nullptr;
int aac_dec_err = 0;

namespace {
constexpr int kMaxConfigDigits = 64;
constexpr int kMaxFrameBytes = 8192;
constexpr int kMaxChannels = 8;
constexpr int kAotSbr = 5;
constexpr int kAotPs = 29;
constexpr int kMaxDrain = 4096;
// Raises every message of the library's context above the highest level it prints, yet
// within the 0..255 range its logger masks the level to (so nothing wraps to "panic").
constexpr int kQuietLog = 190;

AVCodecContext* fdk_dec_handle = nullptr;
AVPacket* decPacket = nullptr;
AVFrame* decFrame = nullptr;
int decMode = 0;
// Object type the configuration signals (raw mode): an explicit SBR (5) or PS (29)
// signal counts even before the stream carries data of that layer.
int configAot = 0;
AacStreamInfo streamInfo;
// One frame with the zero padding the library reads past its end.
uint8_t frameBuf[kMaxFrameBytes + AV_INPUT_BUFFER_PADDING_SIZE];

// Progress of one FdkAACDecLibDec call.
struct DecodeRun {
    int* output;
    int frames;     // per channel, written so far
    int channels;   // of the first frame of this call
    int rate;
    bool failed;    // some frame gave an error below the concealable range
    bool short_;    // some frame was cut short
};

void setError(int code) { aac_dec_err = code; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the configuration text into `out`; returns the byte count or -1.
int parseConfig(const char* text, uint8_t* out) {
    // Bounded: never read further into the text than a valid one can reach.
    const size_t digits = strnlen(text, kMaxConfigDigits + 1);
    if (digits > kMaxConfigDigits || digits % 2 != 0) return -1;
    for (size_t i = 0; i < digits; i += 2) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return -1;
        out[i / 2] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return static_cast<int>(digits / 2);
}

int16_t toInt16(float x) {
    const float scaled = x * 32768.0f;
    if (scaled != scaled) return 0;  // NaN
    if (scaled <= -32768.0f) return -32768;
    if (scaled >= 32767.0f) return 32767;
    return static_cast<int16_t>(lrintf(scaled));
}

int widen(int16_t s) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint16_t>(s)) << 16); }

// Sample `index` of one channel as 16-bit, for the packed layouts and the rarer formats.
int16_t sampleAt(const AVFrame* f, int channel, int index, int channels) {
    const auto fmt = static_cast<AVSampleFormat>(f->format);
    const bool planar = av_sample_fmt_is_planar(fmt);
    const int plane = planar ? channel : 0;
    const int pos = planar ? index : index * channels + channel;
    const uint8_t* p = f->extended_data[plane];
    switch (av_get_packed_sample_fmt(fmt)) {
        case AV_SAMPLE_FMT_FLT: return toInt16(reinterpret_cast<const float*>(p)[pos]);
        case AV_SAMPLE_FMT_S16: return reinterpret_cast<const int16_t*>(p)[pos];
        case AV_SAMPLE_FMT_S32: return static_cast<int16_t>(reinterpret_cast<const int32_t*>(p)[pos] >> 16);
        default: return 0;
    }
}

// Interleaves the frame into `out` as 32-bit samples with the 16-bit signal on top.
void interleave(const AVFrame* f, int channels, int* out) {
    const int frames = f->nb_samples;
    if (f->format == AV_SAMPLE_FMT_FLTP) {  // what the AAC decoders deliver
        for (int c = 0; c < channels; ++c) {
            const float* src = reinterpret_cast<const float*>(f->extended_data[c]);
            int* dst = out + c;
            for (int i = 0; i < frames; ++i, dst += channels) *dst = widen(toInt16(src[i]));
        }
        return;
    }
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) out[i * channels + c] = widen(sampleAt(f, c, i, channels));
    }
}

bool knownFormat(int format) {
    switch (av_get_packed_sample_fmt(static_cast<AVSampleFormat>(format))) {
        case AV_SAMPLE_FMT_FLT:
        case AV_SAMPLE_FMT_S16:
        case AV_SAMPLE_FMT_S32: return true;
        default: return false;
    }
}

// libavcodec's profile numbers are object types less one; it raises the profile to HE
// or HEv2 as soon as the stream carries SBR or PS data (implicit signalling).
int objectTypeOf(int profile) {
    const int fromStream = profile >= 0 ? profile + 1 : 2;
    if (configAot == kAotPs || fromStream == kAotPs) return kAotPs;
    if (configAot == kAotSbr || fromStream == kAotSbr) return kAotSbr;
    return fromStream;
}

// Appends the frame the decoder just returned to the run's output.
void takeFrame(DecodeRun* run) {
    const AVFrame* f = decFrame;
    const int channels = f->ch_layout.nb_channels;
    const int frames = f->nb_samples;
    if (channels < 1 || channels > kMaxChannels || f->sample_rate <= 0 || frames <= 0 ||
        !knownFormat(f->format)) {
        setError(AACDEC_ERR_FORMAT);
        run->failed = true;
        return;
    }
    if (run->frames > 0 && (channels != run->channels || f->sample_rate != run->rate)) {
        setError(AACDEC_ERR_FORMAT_CHANGE);  // the output of one call has one format
        return;
    }
    if ((run->frames + frames) * channels > kAacDecOutputSamples) {
        setError(AACDEC_ERR_FORMAT);
        run->failed = true;
        return;
    }
    interleave(f, channels, run->output + run->frames * channels);
    run->frames += frames;
    run->channels = channels;
    run->rate = f->sample_rate;

    streamInfo.sampleRate = f->sample_rate;
    streamInfo.frameSize = frames;
    streamInfo.numChannels = channels;
    streamInfo.aot = objectTypeOf(fdk_dec_handle->profile);
    streamInfo.flags = streamInfo.aot == kAotPs ? AAC_FLAG_PS : 0;
}

// Hands one whole frame (or access unit) to the library and collects what comes out.
void decodeFrame(DecodeRun* run, const uint8_t* bytes, int size) {
    if (size > kMaxFrameBytes) {
        setError(AACDEC_ERR_FILL);
        run->failed = true;
        return;
    }
    memcpy(frameBuf, bytes, size);
    memset(frameBuf + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    decPacket->data = frameBuf;
    decPacket->size = size;
    const int sent = avcodec_send_packet(fdk_dec_handle, decPacket);
    decPacket->data = nullptr;
    decPacket->size = 0;
    if (sent < 0 && sent != AVERROR(EAGAIN)) {
        setError(AACDEC_ERR_DECODE);
        run->failed = true;
    }
    // Drain everything the packet held (a raw payload may carry several access units),
    // so that nothing of it is left to block the next packet. The bound only guards
    // against a library that keeps answering with errors.
    for (int i = 0; i < kMaxDrain; ++i) {
        const int got = avcodec_receive_frame(fdk_dec_handle, decFrame);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) break;
        if (got < 0) {
            setError(AACDEC_ERR_DECODE);
            run->failed = true;
            continue;
        }
        takeFrame(run);
        av_frame_unref(decFrame);
    }
}

// Walks a payload of ADTS or LOAS frames. Bytes without a frame header are skipped up
// to the next header; a frame that runs past the payload's end is not decoded.
void decodeFramed(DecodeRun* run, const uint8_t* data, int length) {
    int pos = 0;
    bool skipping = false;
    while (pos < length) {
        const size_t left = static_cast<size_t>(length - pos);
        const int frame = decMode == FDKAAC_DEC_ADTS ? AacAdtsFrameLength(data + pos, left)
                                                     : AacLoasFrameLength(data + pos, left);
        if (frame == 0) {
            const size_t headerBytes = decMode == FDKAAC_DEC_ADTS ? 7 : 3;
            if (left < headerBytes && !skipping) {
                setError(AACDEC_ERR_NOT_ENOUGH_BITS);
                run->short_ = true;
                return;
            }
            if (!skipping) setError(AACDEC_ERR_SYNC);
            skipping = true;
            ++pos;
            continue;
        }
        skipping = false;
        if (static_cast<size_t>(frame) > left) {
            setError(AACDEC_ERR_NOT_ENOUGH_BITS);
            run->short_ = true;
            return;
        }
        decodeFrame(run, data + pos, frame);
        pos += frame;
    }
    if (skipping) run->failed = true;
}

// Lost frame: silence of the last frame's size and channel count.
int concealFrame(int* output) {
    const int frames = streamInfo.frameSize;
    const int channels = streamInfo.numChannels;
    if (frames <= 0 || channels <= 0 || frames * channels > kAacDecOutputSamples) return 0;
    memset(output, 0, sizeof(int) * frames * channels);
    return frames;
}
}  // namespace

int FdkAACDecLibInit(int mode, const char* config) {
    FdkAACDecLibExit();
    if (mode > FDKAAC_DEC_RAW) return mode;
    if (mode < 0) return 1;
    uint8_t asc[kMaxConfigDigits / 2];
    int ascSize = 0;
    if (mode == FDKAAC_DEC_RAW && config != nullptr && config[0] != '\0') {
        ascSize = parseConfig(config, asc);
        if (ascSize < 0) return 1;
    }
    const AVCodec* codec = avcodec_find_decoder_by_name(mode == FDKAAC_DEC_LOAS ? "aac_latm" : "aac");
    if (codec == nullptr) return 1;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    decPacket = av_packet_alloc();
    decFrame = av_frame_alloc();
    fdk_dec_handle = ctx;
    if (ctx == nullptr || decPacket == nullptr || decFrame == nullptr) {
        FdkAACDecLibExit();
        return 1;
    }
    ctx->log_level_offset = kQuietLog;  // decoding runs on the audio thread: no logging
    if (ascSize > 0) {
        ctx->extradata = static_cast<uint8_t*>(av_mallocz(ascSize + AV_INPUT_BUFFER_PADDING_SIZE));
        if (ctx->extradata == nullptr) {
            FdkAACDecLibExit();
            return 1;
        }
        memcpy(ctx->extradata, asc, ascSize);
        ctx->extradata_size = ascSize;
    }
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        FdkAACDecLibExit();
        return 1;
    }
    decMode = mode;
    configAot = AacConfigObjectType(asc, static_cast<size_t>(ascSize));
    memset(&streamInfo, 0, sizeof streamInfo);
    fdk_dec_info = &streamInfo;
    return 0;
}

int FdkAACDecLibDec(int* output, const unsigned char* data, int length, int flag) {
    if (fdk_dec_handle == nullptr || output == nullptr || data == nullptr || length <= 0) return 0;
    if (flag == FDKAAC_DEC_CONCEAL) return concealFrame(output);
    if (flag == FDKAAC_DEC_FLUSH) avcodec_flush_buffers(fdk_dec_handle);

    DecodeRun run = {output, 0, 0, 0, false, false};
    if (decMode == FDKAAC_DEC_RAW) {
        decodeFrame(&run, data, length);
    } else {
        decodeFramed(&run, data, length);
    }
    if (run.frames > 0) {
        // What this payload cost per second of the audio it carried.
        streamInfo.bitRate = static_cast<int>(static_cast<int64_t>(length) * 8 * run.rate / run.frames);
        return run.frames;
    }
    if (aac_dec_err == AACDEC_ERR_FILL && run.failed) return -1;
    if (run.short_ && !run.failed) return -2;
    if (run.failed) return -3;
    return 0;
}

int FdkAACDecGetInfo(int* channels, int* sampleRate, int* aot, int* flags, int* bitrate) {
    if (fdk_dec_info == nullptr) return aac_dec_err;
    if (channels != nullptr) *channels = fdk_dec_info->numChannels;
    if (sampleRate != nullptr) *sampleRate = fdk_dec_info->sampleRate;
    if (aot != nullptr) *aot = fdk_dec_info->aot;
    if (flags != nullptr) *flags = fdk_dec_info->flags;
    if (bitrate != nullptr) *bitrate = fdk_dec_info->bitRate;
    return aac_dec_err;
}

void FdkAACDecLibExit() {
    avcodec_free_context(&fdk_dec_handle);  // also frees the configuration bytes
    av_packet_free(&decPacket);
    av_frame_free(&decFrame);
    fdk_dec_info = nullptr;
    decMode = 0;
    configAot = 0;
}
