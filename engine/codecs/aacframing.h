// Bit-level pieces shared by the AAC adapters: the sampling-frequency index of
// ISO/IEC 14496-3, the 7-byte ADTS header, the 3-byte LOAS sync header and a small
// MSB-first bit writer for AudioSpecificConfig bytes. No state, no allocation.
#pragma once

#include <cstddef>
#include <cstdint>

// Index of a sampling rate in the 13-entry frequency table, -1 when the rate has none.
int AacRateIndex(int sampleRate);
// Rate of an index 0..12, 0 otherwise.
int AacIndexRate(int index);

// ADTS header without CRC. `profile` is the two-bit profile field (1 = LC), `mpeg2`
// sets the ID bit, `channelConfig` 1..7, `frameLength` counts the header too.
// Returns 7, or 0 when a field does not fit.
int AacWriteAdtsHeader(uint8_t* out, int profile, int rateIndex, int channelConfig, int frameLength,
                       bool mpeg2);

// Parses the fixed fields of an ADTS header at `data` (at least 7 bytes). Returns the
// whole frame length in bytes (header included), 0 when the bytes are no valid header.
int AacAdtsFrameLength(const uint8_t* data, size_t available);

// LOAS AudioSyncStream header: 0x2B7 sync (11 bits) and a 13-bit length. Returns the
// whole frame length (3 + payload), 0 when no sync is present.
int AacLoasFrameLength(const uint8_t* data, size_t available);
// Writes the 3-byte LOAS header for `payload` bytes; returns 3, or 0 when too long.
int AacWriteLoasHeader(uint8_t* out, int payload);

// Audio object type that an AudioSpecificConfig starts with (escape 31 read on), 0 when
// the bytes are too few.
int AacConfigObjectType(const uint8_t* asc, size_t size);

// MSB-first bit writer over a caller's buffer; bits beyond the buffer are dropped
// and `overflow` set.
struct AacBitWriter {
    uint8_t* buf;
    size_t capacity;
    size_t bitPos;
    bool overflow;
};
void AacBitsInit(AacBitWriter* w, uint8_t* buf, size_t capacity);
void AacBitsPut(AacBitWriter* w, uint32_t value, int bits);
// Bytes used so far (a started byte counts).
size_t AacBitsBytes(const AacBitWriter* w);
