#include "aacframing.h"

#include <cstring>

namespace {
const int kRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                        22050, 16000, 12000, 11025, 8000,  7350};
}

int AacRateIndex(int sampleRate) {
    for (int i = 0; i < 13; ++i) {
        if (kRates[i] == sampleRate) return i;
    }
    return -1;
}

int AacIndexRate(int index) { return index >= 0 && index < 13 ? kRates[index] : 0; }

int AacWriteAdtsHeader(uint8_t* out, int profile, int rateIndex, int channelConfig, int frameLength,
                       bool mpeg2) {
    if (profile < 0 || profile > 3 || rateIndex < 0 || rateIndex > 12 || channelConfig < 0 ||
        channelConfig > 7 || frameLength < 7 || frameLength > 8191) {
        return 0;
    }
    const int fullness = 0x7FF;  // variable bitrate
    out[0] = 0xFF;
    out[1] = static_cast<uint8_t>(0xF0 | (mpeg2 ? 0x08 : 0x00) | 0x01);  // layer 0, no CRC
    out[2] = static_cast<uint8_t>((profile << 6) | (rateIndex << 2) | ((channelConfig >> 2) & 1));
    out[3] = static_cast<uint8_t>(((channelConfig & 3) << 6) | ((frameLength >> 11) & 3));
    out[4] = static_cast<uint8_t>((frameLength >> 3) & 0xFF);
    out[5] = static_cast<uint8_t>(((frameLength & 7) << 5) | ((fullness >> 6) & 0x1F));
    out[6] = static_cast<uint8_t>((fullness & 0x3F) << 2);  // one raw data block
    return 7;
}

int AacAdtsFrameLength(const uint8_t* data, size_t available) {
    if (data == nullptr || available < 7) return 0;
    if (data[0] != 0xFF || (data[1] & 0xF6) != 0xF0) return 0;  // sync and layer 0
    if (((data[2] >> 2) & 15) > 12) return 0;
    const bool crc = (data[1] & 1) == 0;
    const int length = ((data[3] & 3) << 11) | (data[4] << 3) | (data[5] >> 5);
    const int header = crc ? 9 : 7;
    if (length <= header) return 0;
    return length;
}

int AacLoasFrameLength(const uint8_t* data, size_t available) {
    if (data == nullptr || available < 3) return 0;
    if (data[0] != 0x56 || (data[1] & 0xE0) != 0xE0) return 0;
    const int length = ((data[1] & 0x1F) << 8) | data[2];
    if (length == 0) return 0;
    return length + 3;
}

int AacWriteLoasHeader(uint8_t* out, int payload) {
    if (payload < 0 || payload > 0x1FFF) return 0;
    out[0] = 0x56;
    out[1] = static_cast<uint8_t>(0xE0 | (payload >> 8));
    out[2] = static_cast<uint8_t>(payload & 0xFF);
    return 3;
}

int AacConfigObjectType(const uint8_t* asc, size_t size) {
    if (asc == nullptr || size < 1) return 0;
    const int aot = asc[0] >> 3;
    if (aot != 31) return aot;
    if (size < 2) return 0;
    return 32 + (((asc[0] & 7) << 3) | (asc[1] >> 5));
}

void AacBitsInit(AacBitWriter* w, uint8_t* buf, size_t capacity) {
    w->buf = buf;
    w->capacity = capacity;
    w->bitPos = 0;
    w->overflow = false;
    if (buf != nullptr && capacity > 0) memset(buf, 0, capacity);
}

void AacBitsPut(AacBitWriter* w, uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
        const size_t byte = w->bitPos >> 3;
        if (byte >= w->capacity) {
            w->overflow = true;
            return;
        }
        if ((value >> i) & 1) w->buf[byte] |= static_cast<uint8_t>(0x80 >> (w->bitPos & 7));
        ++w->bitPos;
    }
}

size_t AacBitsBytes(const AacBitWriter* w) { return (w->bitPos + 7) >> 3; }
