#include "OpusEncDec.h"

#include <opus/opus.h>

#include <cstdint>
#include <cstring>

namespace {
OpusEncoder* encoder = nullptr;
int encoderChannels = 0;
OpusDecoder* decoder = nullptr;
int decoderChannels = 0;
// Module-level so that the per-frame calls neither allocate nor use large stack frames.
int16_t stagingIn[kOpusMaxSamples];
int16_t decodedOut[kOpusMaxSamples];

int applicationOf(int flags) {
    switch (flags & kOpusFlagApplicationMask) {
        case 0: return OPUS_APPLICATION_RESTRICTED_LOWDELAY;
        case 1: return OPUS_APPLICATION_VOIP;
        default: return OPUS_APPLICATION_AUDIO;
    }
}
}  // namespace

int OpusInit(int sampleRate, int bitrate, int channels, int flags) {
    OpusExit();
    int error = OPUS_OK;
    OpusEncoder* enc = opus_encoder_create(sampleRate, channels, applicationOf(flags), &error);
    if (enc == nullptr || error != OPUS_OK) {
        if (enc != nullptr) opus_encoder_destroy(enc);
        return error != OPUS_OK ? error : OPUS_ALLOC_FAIL;
    }
    opus_encoder_ctl(enc, OPUS_SET_BITRATE(bitrate));
    opus_encoder_ctl(enc, OPUS_SET_DTX((flags & kOpusFlagDtx) ? 1 : 0));
    opus_encoder_ctl(enc, OPUS_SET_PACKET_LOSS_PERC((flags >> kOpusFlagLossShift) & kOpusFlagLossMask));
    opus_encoder_ctl(enc, OPUS_SET_VBR((flags & kOpusFlagCbr) ? 0 : 1));
    encoder = enc;
    encoderChannels = channels;
    return 0;
}

int OpusEncode(int* samples, int frameSize, int channels) {
    if (encoder == nullptr) return 0;
    if (samples == nullptr || frameSize <= 0 || channels != encoderChannels ||
        frameSize > kOpusMaxSamples / channels) {
        return OPUS_BAD_ARG;
    }
    const int count = frameSize * channels;
    for (int i = 0; i < count; ++i) stagingIn[i] = static_cast<int16_t>(samples[i] >> 16);
    // The packet lands on the caller's frame: never let it outgrow what the frame held.
    int room = count * static_cast<int>(sizeof(int));
    if (room > kOpusMaxPacket) room = kOpusMaxPacket;
    return opus_encode(encoder, stagingIn, frameSize, reinterpret_cast<unsigned char*>(samples), room);
}

void OpusExit() {
    if (encoder != nullptr) opus_encoder_destroy(encoder);
    encoder = nullptr;
    encoderChannels = 0;
}

int OpusDecInit(const unsigned char* packet, int length) {
    OpusDecExit();
    if (packet == nullptr || length < 1) return OPUS_BAD_ARG;
    const int channels = opus_packet_get_nb_channels(packet);
    if (channels <= 0) return channels;
    int error = OPUS_OK;
    OpusDecoder* dec = opus_decoder_create(48000, channels, &error);
    if (dec == nullptr || error != OPUS_OK) {
        if (dec != nullptr) opus_decoder_destroy(dec);
        return error != OPUS_OK ? error : OPUS_ALLOC_FAIL;
    }
    decoder = dec;
    decoderChannels = channels;
    return channels;
}

int OpusDecode(int* output, int length, int channels, const unsigned char* packet) {
    if (decoder == nullptr || output == nullptr || packet == nullptr || length <= 0) return 0;
    if (channels != decoderChannels) return 0;
    const int frames = opus_decode(decoder, packet, length, decodedOut, kOpusMaxFrames, 0);
    if (frames <= 0) return 0;
    const int count = frames * channels;
    for (int i = 0; i < count; ++i) output[i] = static_cast<int>(static_cast<uint32_t>(decodedOut[i]) << 16);
    return frames;
}

void OpusDecExit() {
    if (decoder != nullptr) opus_decoder_destroy(decoder);
    decoder = nullptr;
    decoderChannels = 0;
}
