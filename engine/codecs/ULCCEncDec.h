// ULCC: the system's own low-delay block-adaptive differential codec, in three variants:
// ULCC (16-bit samples, mono or stereo), ULCC-24 (24-bit samples) and ULCC-s (speech, mono
// at 9600 Hz, 5-bit codes). A block carries 32 samples per channel (speech: 96) and one step
// size, start value and pre-emphasis mode per channel; encoder and decoder carry state from
// block to block, so blocks are coded and decoded in order.
#pragma once

#include <cstdint>

struct ulccencoder {
    int channels;       // 1 or 2 (speech: 1)
    int bits;           // 16 or 24 (speech: 16)
    int speech;         // non-zero for ULCC-s
    int n;              // samples per block per channel
    int bytesPerBlock;
    int32_t error[2];   // error carried into the next block's start value
    int32_t last[2];    // last input sample of the previous block
    int32_t mode[2];    // pre-emphasis mode: 0 or 7 (1 at start, which counts as not 0)
    int32_t peak[2];    // peak follower of the limiting 32-bit entry
};

struct ulccdecoder {
    int channels;
    int bits;
    int speech;
    int n;
    int bytesPerBlock;
    int64_t z[2];       // de-emphasis value
    int64_t w[2];       // smoothing value
};

// Encoders: null for a bit depth other than 16 or 24. Any channel count but 2 codes mono blocks.
ulccencoder* ULCCEncInit(int channels, int bits);
ulccencoder* ULCCSpchEncInit();
void ULCCEncExit(ulccencoder* encoder);

// Each codes ceil(count / samples per block) blocks and writes them over the start of the
// sample buffer; a final partial block is coded as if filled up with zeros (left out when a
// call holds so few samples that its bytes would not fit in their space). `count` counts
// samples over all channels. Returns the byte count (0 without an encoder or of the wrong kind).
int ULCCEncode(int16_t* samples, int count, ulccencoder* encoder);
int ULCC24Encode(int32_t* samples, int count, ulccencoder* encoder);  // 24 bits in the top of each word
int ULCCSpchEncode(int16_t* samples, int count, ulccencoder* encoder);
// 96 samples at 9600 Hz into one 64-byte speech block (`in` and `out` may not overlap).
int MonoSpchCompress(const int16_t* in, uint8_t* out, ulccencoder* encoder);
// The same 16-bit blocks from 32-bit words holding 16-bit values; out-of-range words are
// first brought back in range by a peak-following limiter.
int ULCCEncode(int32_t* samples, int count, ulccencoder* encoder);

// Decoders: null for a bit depth other than 16 or 24.
ulccdecoder* ULCCDecInit(int channels, int bits);
ulccdecoder* ULCCSpchDecInit();
void ULCCDecExit(ulccdecoder* decoder);

// Each decodes consecutive blocks while a block's start offset is below length - 1; bytes
// missing from a final partial block read as zeros. `out` must hold
// ULCCDecodedSamples(length, decoder) values. ULCCDecode and ULCC24Decode return frames per
// channel, ULCCSpchDecode samples; 0 without a decoder, of the wrong kind, or without data.
int ULCCDecode(const uint8_t* data, int16_t* out, int length, ulccdecoder* decoder);
int ULCC24Decode(const uint8_t* data, int32_t* out, int length, ulccdecoder* decoder);  // 16 x 24-bit scale
int ULCCSpchDecode(const uint8_t* data, int16_t* out, int length, ulccdecoder* decoder);
int ULCCDecode(const uint8_t* data, int32_t* out, int length, ulccdecoder* decoder);   // 16-bit values
// Output values (over all channels) a decode of `length` bytes produces.
int ULCCDecodedSamples(int length, const ulccdecoder* decoder);
