// Level meters of one direction (input or return): per channel an envelope follower, a peak
// hold and four reader slots, each keeping the largest envelope since that reader's last read.
// The audio thread measures, the owner's timers read: every field is a relaxed atomic, so a
// read racing a measurement sees a value at most one period old.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int kMeterChannels = 8;
constexpr int kMeterReaders = 4;
constexpr int kMeterSilence = 79;

struct MeterChannel {
    std::atomic<int32_t> envelope{0};
    std::atomic<int32_t> hold{0};
    std::atomic<int32_t> holdCountdown{0};
    std::atomic<bool> fresh[kMeterReaders] = {{true}, {true}, {true}, {true}};
    std::atomic<int32_t> value[kMeterReaders] = {{0}, {0}, {0}, {0}};
};

struct MeterSet {
    MeterChannel ch[kMeterChannels];
    std::atomic<int32_t> attack{1};
    std::atomic<int32_t> release{1000};
    std::atomic<int32_t> holdFrames{48000};
};

// Division of 32-bit unsigned values by a divisor fixed for a period, without a division per
// sample: a multiplication by floor(2^32 / d) gives the quotient or one less, which one
// comparison corrects. A divisor of 0 counts as 1.
struct MeterDivider {
    explicit MeterDivider(uint32_t divisor) : d(divisor < 1 ? 1 : divisor), m((uint64_t(1) << 32) / d) {}
    uint32_t operator()(uint32_t x) const {
        uint32_t q = static_cast<uint32_t>((x * m) >> 32);
        if (x - q * d >= d) ++q;
        return q;
    }
    uint32_t d;
    uint64_t m;
};

// Meter position of a level's top 16 bits: 0 full scale ... 79 silence.
int CalcVUPix(int v);
// The position tables are built before main runs; kept for callers that ask for it.
void InitVUTable();
// out = (in x gain) >> 24 per sample.
void LevelAudio(int* in, int* out, int count, int gain);
