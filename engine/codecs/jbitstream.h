// Bit writer of the Layer II encoder. Whole bytes are held back until a buffer of one frame
// plus `minimum` bytes is full, so every hand-over carries exactly one complete frame, one
// frame late; the last frame follows when the writer is closed.
#pragma once

#include <cstdint>

namespace mp2enc {

using FlushFn = void (*)(const uint8_t* data, int count);

struct BitWriter {
    uint8_t* buf = nullptr;
    int size = 0;      // capacity in bytes
    int filled = 0;    // complete bytes held
    uint64_t acc = 0;  // bits not yet in the buffer (the low accBits, fewer than 32)
    int accBits = 0;
    int64_t totbit = 0;
    int minimum = 4;  // bytes held back at each hand-over
    FlushFn flush = nullptr;
};

// Opens the writer with `size` bytes of buffer; returns 0, or -1 when it cannot allocate.
int open_bit_stream_w(BitWriter& bw, int size, FlushFn flush);
// Hands every complete byte to the flush function and frees the buffer.
void close_bit_stream_w(BitWriter& bw);
// Appends one whole byte (hands the buffer over first when it is full).
void emitByte(BitWriter& bw, uint8_t byte);
// Moves the whole bytes of the accumulator into the buffer (after a hand-over when it is full).
void drainBytes(BitWriter& bw);
// Writes the low n bits of value (n 0..32), most significant first. Inline: the sample
// output calls it for every code. Whole bytes move on four at a time, once 32 bits are held.
inline void putbits(BitWriter& bw, uint32_t value, int n) {
    if (n <= 0) return;
    bw.acc = (bw.acc << n) | (value & ((n >= 32) ? 0xFFFFFFFFu : ((1u << n) - 1)));
    bw.accBits += n;
    bw.totbit += n;
    if (bw.accBits < 32) return;
    bw.accBits -= 32;
    const uint32_t word = (uint32_t)(bw.acc >> bw.accBits);
    if (bw.filled + 4 <= bw.size) {
        uint8_t* out = bw.buf + bw.filled;
        out[0] = (uint8_t)(word >> 24);
        out[1] = (uint8_t)(word >> 16);
        out[2] = (uint8_t)(word >> 8);
        out[3] = (uint8_t)word;
        bw.filled += 4;
    } else {
        for (int shift = 24; shift >= 0; shift -= 8) emitByte(bw, (uint8_t)(word >> shift));
    }
}
inline int64_t sstell(const BitWriter& bw) {
    return bw.totbit;
}

}  // namespace mp2enc
