#include "fdkaacenclib.h"

#include "aacframing.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <cstring>

AacEncInfo fdk_enc_info;

namespace {
constexpr int kLcFrame = 1024;
// Raises every message of the library's context above the highest level it prints, yet
// within the 0..255 range its logger masks the level to (so nothing wraps to "panic").
constexpr int kQuietLog = 190;
constexpr int kMaxChannels = 6;
// Input not yet encoded: up to four frames of six channels.
constexpr int kFifoFrames = 4 * kLcFrame;

AVCodecContext* fdk_enc_handle = nullptr;
AVFrame* encFrame = nullptr;
AVPacket* encPacket = nullptr;
int encChannels = 0;
int encRateIndex = -1;
bool encRaw = false;
int16_t fifo[kFifoFrames * kMaxChannels];
int fifoFrames = 0;
int64_t nextPts = 0;
const char* lastError = "";

// The stand-in for profiles without a real encoder.
bool fakeEnabled = false;
bool fakeOpen = false;
int fakeSelector = 0;
int fakeRate = 0;
int fakeChannels = 0;
int fakeBitrate = 0;
uint32_t fakeCounter = 0;

// WAV channel order for one to six channels; the encoder reorders into AAC order itself.
uint64_t layoutMask(int channels) {
    switch (channels) {
        case 1: return AV_CH_LAYOUT_MONO;
        case 2: return AV_CH_LAYOUT_STEREO;
        case 3: return AV_CH_LAYOUT_SURROUND;
        case 4: return AV_CH_LAYOUT_4POINT0;
        case 5: return AV_CH_LAYOUT_5POINT0_BACK;
        default: return AV_CH_LAYOUT_5POINT1_BACK;
    }
}

// AudioSpecificConfig of a plain AAC-LC stream: object type 2, rate index, channel
// configuration and a GASpecificConfig of 1024-sample frames without extensions.
int writeLcAsc(uint8_t* out, size_t room, int rateIndex, int channels) {
    AacBitWriter w;
    AacBitsInit(&w, out, room);
    AacBitsPut(&w, 2, 5);
    AacBitsPut(&w, static_cast<uint32_t>(rateIndex), 4);
    AacBitsPut(&w, static_cast<uint32_t>(channels), 4);
    AacBitsPut(&w, 0, 3);
    return w.overflow ? 0 : static_cast<int>(AacBitsBytes(&w));
}

void putObjectType(AacBitWriter* w, int aot) {
    if (aot < 31) {
        AacBitsPut(w, static_cast<uint32_t>(aot), 5);
    } else {
        AacBitsPut(w, 31, 5);
        AacBitsPut(w, static_cast<uint32_t>(aot - 32), 6);
    }
}

// AudioSpecificConfig of the stand-in profiles, as a real encoder of them signals it:
// HE and HEv2 hierarchically (extension object type, core at half the rate), LD and
// ELD with their error-resilient specific configs.
int writeFakeAsc(uint8_t* out, size_t room, int selector, int rate, int channels, int frameLength) {
    AacBitWriter w;
    AacBitsInit(&w, out, room);
    const bool shortFrame = frameLength == 480;
    switch (selector) {
        case FDKAAC_SEL_HE:
        case FDKAAC_SEL_HEV2: {
            putObjectType(&w, selector == FDKAAC_SEL_HE ? AACENC_AOT_SBR : AACENC_AOT_PS);
            AacBitsPut(&w, static_cast<uint32_t>(AacRateIndex(rate / 2)), 4);
            AacBitsPut(&w, selector == FDKAAC_SEL_HE ? static_cast<uint32_t>(channels) : 1, 4);
            AacBitsPut(&w, static_cast<uint32_t>(AacRateIndex(rate)), 4);
            putObjectType(&w, 2);
            AacBitsPut(&w, 0, 3);
            break;
        }
        case FDKAAC_SEL_LD:
            putObjectType(&w, AACENC_AOT_ER_LD);
            AacBitsPut(&w, static_cast<uint32_t>(AacRateIndex(rate)), 4);
            AacBitsPut(&w, static_cast<uint32_t>(channels), 4);
            AacBitsPut(&w, shortFrame ? 1 : 0, 1);  // frame length flag
            AacBitsPut(&w, 0, 1);                   // depends on core coder
            AacBitsPut(&w, 1, 1);                   // extension flag
            AacBitsPut(&w, 0, 3);                   // resilience flags
            AacBitsPut(&w, 0, 1);                   // extension flag 3
            AacBitsPut(&w, 0, 2);                   // epConfig
            break;
        default:  // ELD; the 2-1-2 stand-in signals its mono core
            putObjectType(&w, AACENC_AOT_ER_ELD);
            AacBitsPut(&w, static_cast<uint32_t>(AacRateIndex(rate)), 4);
            AacBitsPut(&w, selector == FDKAAC_SEL_ELD_MPS ? 1 : static_cast<uint32_t>(channels), 4);
            AacBitsPut(&w, shortFrame ? 1 : 0, 1);
            AacBitsPut(&w, 0, 3);  // resilience flags
            AacBitsPut(&w, 0, 1);  // no low-delay SBR
            AacBitsPut(&w, 0, 4);  // extension list terminator
            AacBitsPut(&w, 0, 2);  // epConfig
            break;
    }
    return w.overflow ? 0 : static_cast<int>(AacBitsBytes(&w));
}

const char* profileMissing(int selector) {
    switch (selector) {
        case FDKAAC_SEL_LD: return "AAC-LD encoding is not available in this build";
        case FDKAAC_SEL_HE: return "AAC-HE encoding is not available in this build";
        case FDKAAC_SEL_HEV2: return "AAC-HEv2 encoding is not available in this build";
        case FDKAAC_SEL_ELD: return "AAC-ELD encoding is not available in this build";
        default: return "AAC-ELD with MPEG Surround encoding is not available in this build";
    }
}

int initFake(int sampleRate, int selector, int channels, int bitrate, int granuleLength) {
    const bool lowDelay = selector == FDKAAC_SEL_LD || selector >= FDKAAC_SEL_ELD;
    int frameLength = 2048;
    if (lowDelay) {
        frameLength = granuleLength == 0 ? 512 : granuleLength;
        if (frameLength != 480 && frameLength != 512) {
            lastError = "AAC-LD and AAC-ELD need a granule length of 480 or 512";
            return 1;
        }
    } else if (granuleLength != 0 && granuleLength != 1024) {
        lastError = "AAC-HE needs the default granule length";
        return 1;
    }
    const int coreRate = lowDelay ? sampleRate : sampleRate / 2;
    if (AacRateIndex(sampleRate) < 0 || AacRateIndex(coreRate) < 0) {
        lastError = "AAC sample rate not supported";
        return 1;
    }
    const int size = writeFakeAsc(fdk_enc_info.asc, sizeof fdk_enc_info.asc, selector, sampleRate,
                                  channels, frameLength);
    if (size == 0) {
        lastError = "AAC configuration does not fit";
        return 1;
    }
    fdk_enc_info.ascSize = size;
    fdk_enc_info.frameLength = frameLength;
    fdk_enc_info.delay = 0;
    fakeOpen = true;
    fakeSelector = selector;
    fakeRate = sampleRate;
    fakeChannels = channels;
    fakeBitrate = bitrate;
    fakeCounter = 0;
    return 0;
}

int encodeFake(int sampleCount, unsigned char* output) {
    const bool adts = fakeSelector == FDKAAC_SEL_HE || fakeSelector == FDKAAC_SEL_HEV2;
    const int header = encRaw ? 0 : (adts ? 7 : 3);
    int64_t size = static_cast<int64_t>(fakeBitrate) * fdk_enc_info.frameLength / fakeRate / 8;
    if (size < 8) size = 8;
    if (size > 6000) size = 6000;
    if (size + header > sampleCount) return 0;
    unsigned char* au = output + header;
    for (int64_t i = 0; i < size; ++i) au[i] = static_cast<unsigned char>(fakeCounter * 7 + i);
    au[0] = static_cast<unsigned char>(fakeCounter >> 24);
    au[1] = static_cast<unsigned char>(fakeCounter >> 16);
    au[2] = static_cast<unsigned char>(fakeCounter >> 8);
    au[3] = static_cast<unsigned char>(fakeCounter);
    ++fakeCounter;
    const int total = static_cast<int>(size) + header;
    if (encRaw) return total;
    if (adts) {
        const int coreIndex = AacRateIndex(fakeRate / 2);
        const int config = fakeSelector == FDKAAC_SEL_HEV2 ? 1 : fakeChannels;
        if (AacWriteAdtsHeader(output, 1, coreIndex, config, total, true) == 0) return 0;
    } else if (AacWriteLoasHeader(output, static_cast<int>(size)) == 0) {
        return 0;
    }
    return total;
}

void toPlanarFloat(const int16_t* in, int channels, AVFrame* frame) {
    const float scale = 1.0f / 32768.0f;
    for (int c = 0; c < channels; ++c) {
        float* dst = reinterpret_cast<float*>(frame->extended_data[c]);
        for (int i = 0; i < kLcFrame; ++i) dst[i] = in[i * channels + c] * scale;
    }
}

int openLc(int sampleRate, int channels, int bitrate) {
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (codec == nullptr) {
        lastError = "AAC encoder missing from libavcodec";
        return 1;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    encFrame = av_frame_alloc();
    encPacket = av_packet_alloc();
    if (ctx == nullptr || encFrame == nullptr || encPacket == nullptr) {
        avcodec_free_context(&ctx);
        lastError = "out of memory";
        return 1;
    }
    fdk_enc_handle = ctx;
    ctx->log_level_offset = kQuietLog;  // the encoder runs on a real-time thread: no logging
    ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    ctx->sample_rate = sampleRate;
    ctx->bit_rate = bitrate > 0 ? bitrate : 0;
    ctx->profile = FF_PROFILE_AAC_LOW;
    ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ctx->time_base = AVRational{1, sampleRate};
    av_channel_layout_from_mask(&ctx->ch_layout, layoutMask(channels));
    if (avcodec_open2(ctx, codec, nullptr) < 0 || ctx->frame_size != kLcFrame) {
        lastError = "AAC-LC encoder refused the rate, channels or bitrate";
        return 1;
    }
    encFrame->nb_samples = kLcFrame;
    encFrame->format = AV_SAMPLE_FMT_FLTP;
    encFrame->sample_rate = sampleRate;
    if (av_channel_layout_copy(&encFrame->ch_layout, &ctx->ch_layout) < 0 ||
        av_frame_get_buffer(encFrame, 0) < 0) {
        lastError = "out of memory";
        return 1;
    }
    return 0;
}
}  // namespace

int FdkAACEncLibInit(int sampleRate, int selector, int channels, int bitrate, int granuleLength, int raw) {
    FdkAACEncLibExit();
    lastError = "";
    if (selector < 0 || selector > 5) {
        lastError = "unknown AAC encoder selector";
        return 1;
    }
    if (channels < 1 || channels > kMaxChannels) {
        lastError = "AAC encoder takes one to six channels";
        return 1;
    }
    encRaw = raw != 0;
    if (selector != FDKAAC_SEL_LC) {
        if (!fakeEnabled) {
            lastError = profileMissing(selector);
            return 1;
        }
        return initFake(sampleRate, selector, channels, bitrate, granuleLength);
    }
    if (granuleLength != 0 && granuleLength != kLcFrame) {
        lastError = "AAC-LC frames are 1024 samples long";
        return 1;
    }
    encRateIndex = AacRateIndex(sampleRate);
    if (encRateIndex < 0) {
        lastError = "AAC sample rate not supported";
        return 1;
    }
    if (openLc(sampleRate, channels, bitrate) != 0) {
        FdkAACEncLibExit();
        return 1;
    }
    encChannels = channels;
    fdk_enc_info.frameLength = kLcFrame;
    fdk_enc_info.delay = fdk_enc_handle->initial_padding;
    fdk_enc_info.ascSize = writeLcAsc(fdk_enc_info.asc, sizeof fdk_enc_info.asc, encRateIndex, channels);
    return 0;
}

int FdkAACEncLibEnc(int16_t* input, int sampleCount, unsigned char* output) {
    if (input == nullptr || output == nullptr || sampleCount <= 0) return 0;
    if (fakeOpen) return encodeFake(sampleCount, output);
    if (fdk_enc_handle == nullptr) return 0;

    // Queue the new input; more than the queue holds is dropped (the engine passes one
    // frame per call, so this only guards against a misbehaving caller).
    int frames = sampleCount / encChannels;
    if (frames > kFifoFrames - fifoFrames) frames = kFifoFrames - fifoFrames;
    memcpy(fifo + fifoFrames * encChannels, input, sizeof(int16_t) * frames * encChannels);
    fifoFrames += frames;

    if (fifoFrames >= kLcFrame && av_frame_make_writable(encFrame) >= 0) {
        toPlanarFloat(fifo, encChannels, encFrame);
        encFrame->pts = nextPts;
        nextPts += kLcFrame;
        fifoFrames -= kLcFrame;
        memmove(fifo, fifo + kLcFrame * encChannels, sizeof(int16_t) * fifoFrames * encChannels);
        if (avcodec_send_frame(fdk_enc_handle, encFrame) < 0) return 0;
    }
    if (avcodec_receive_packet(fdk_enc_handle, encPacket) < 0) return 0;
    const int header = encRaw ? 0 : 7;
    const int total = encPacket->size + header;
    int written = 0;
    if (total <= sampleCount &&
        (encRaw || AacWriteAdtsHeader(output, 1, encRateIndex, encChannels, total,
                                      true) == 7)) {
        memcpy(output + header, encPacket->data, encPacket->size);
        written = total;
    }
    av_packet_unref(encPacket);
    return written;
}

int FdkAACEncGetASC(unsigned char** asc) {
    if (asc != nullptr) *asc = nullptr;
    if ((fdk_enc_handle == nullptr && !fakeOpen) || asc == nullptr) return 0;
    *asc = fdk_enc_info.asc;
    return fdk_enc_info.ascSize;
}

void FdkAACEncLibExit() {
    avcodec_free_context(&fdk_enc_handle);
    av_frame_free(&encFrame);
    av_packet_free(&encPacket);
    encChannels = 0;
    encRateIndex = -1;
    fifoFrames = 0;
    nextPts = 0;
    fakeOpen = false;
    memset(&fdk_enc_info, 0, sizeof fdk_enc_info);
}

const char* FdkAACEncLibError() { return lastError; }

bool FdkAACEncLibAvailable(int selector) { return selector == FDKAAC_SEL_LC; }

void FdkAACEncSetFake(bool on) { fakeEnabled = on; }
