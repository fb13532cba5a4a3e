// Encoder-side codec state: the open codec module, the rate conversion in front of it and the
// work buffers of one frame. Sized at set-up, so a frame is encoded without allocating.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "RateConv.h"
#include "codecs/G711.h"
#include "codecs/ULCCEncDec.h"

// One encoder frame of every channel never exceeds one encoder-queue slot.
constexpr int kMaxFrameSamples = 16384;
constexpr int kMaxUlccEncoders = 8;
// Results of livemic::Init beside 0.
constexpr int kEncoderRefused = -1;
// Where the encoders' dither noise starts, at every set-up and every new stream.
constexpr uint32_t kDitherSeed = 0x9E3779B9u;

struct MicEncoderState {
    G7xxContext* g7xx = nullptr;
    ulccencoder* ulcc[kMaxUlccEncoders] = {};
    int ulccCount = 0;
    bool mp2Open = false;
    bool aacOpen = false;
    bool opusOpen = false;
    bool codecOpen = false;          // the type's codec module opened (or needs none)

    // Layer II output: MP2Write appends here.
    unsigned char* mp2Out = nullptr;
    int mp2Offset = 0;
    int mp2Capacity = 0;

    // Rate conversion from the input rate to the stream rate.
    bool convert = false;
    std::unique_ptr<srcconvinst> src;
    std::unique_ptr<int32_t[]> convIn;   // input frames waiting for conversion
    int convInCapacity = 0;              // frames
    int convFill = 0;                    // frames
    int estimate = 0;                    // input frames per output frame, plus margin
    std::unique_ptr<int32_t[]> convOut;  // one output frame

    int framesPerSecond = 0;
    uint32_t dither = kDitherSeed;  // per-encoder noise source

    // Options handed down by the engine core; the owner's thread may change them while the
    // encoder thread reads them.
    std::atomic<int> recording{0};       // 21
    std::atomic<int> sipPayloadType{-1}; // negotiated by the SIP agent (on an answer); -1 none
    std::atomic<int> opusFlags{0};       // 13
    std::atomic<int> linkReport{0};      // 17
    std::atomic<int> timeDiversityMs{0}; // 18

    // Work buffers of one frame: joined encoder outputs, one gathered channel, 16-bit input.
    unsigned char joined[kMaxFrameSamples * 4];
    int32_t channelWork[kMaxFrameSamples];
};

// Speech variant of ULCC: low-pass and decimation from 48000 Hz to 9600 Hz, then 64-byte blocks
// of 96 samples. One speech encoder per process.
ulccencoder* ULCCSpchEncInitL();
// Codes count / 5 decimated samples from `count` 32-bit samples; the bytes are written over the
// start of `samples`. Returns 64 per started block of 96 outputs, 0 without an encoder.
int ULCCSpchEncodeL(int* samples, int count, ulccencoder* encoder);
// The low-pass taps (27, centre at index 13).
const int* ULCCSpchTaps();

// Left-justified 32-bit sample to 16 bits with the encoders' dither: saturates at both ends.
inline int32_t DitherTo16(int32_t x, uint32_t noise)
{
    int64_t v = (static_cast<int64_t>(x) + 32768 + ((noise & 0xFF) << 9)) >> 16;
    return v > 32767 ? 32767 : (v < -32768 ? -32768 : static_cast<int32_t>(v));
}

// The noise source of the dither: a xorshift step (rand() takes a lock).
inline uint32_t NextDither(uint32_t* state)
{
    uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    *state = x;
    return x >> 8;
}
