// The record tap kept while a recording is being set up: what is handed to the recording once it
// runs is the kept audio captured from the press on, in order, and never a frame from before it.
#include "KeptTap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kRate = 1000;  // a frame a millisecond keeps the times readable
constexpr int64_t kMs = 1000000;
constexpr int64_t kRunMs = 1000;  // the times below count from a second into the run

// Mono blocks numbered by frame: frame n carries the value n.
std::vector<int> Numbered(int from, int frames) {
    std::vector<int> v(static_cast<size_t>(frames));
    for (int i = 0; i < frames; i++) v[size_t(i)] = from + i;
    return v;
}

// Keeps `frames` frames numbered from `from`, the first captured at `from` ms (a gap moves them).
void KeepAt(KeptTap& kept, int from, int frames, int64_t startMs, int channels = 1, int rate = kRate) {
    std::vector<int> block(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; i++)
        for (int c = 0; c < channels; c++) block[size_t(i * channels + c)] = from + i;
    startMs += kRunMs;
    kept.Keep(block.data(), frames, channels, rate, startMs * kMs,
              startMs * kMs + int64_t(frames) * kMs * 1000 / rate);
}

std::vector<int> TakenFrom(KeptTap& kept, int64_t fromMs) {
    std::vector<int> got;
    kept.TakeFrom((kRunMs + fromMs) * kMs, [&](const int* samples, int frames, int channels) {
        for (int i = 0; i < frames; i++) got.push_back(samples[i * channels]);
    });
    return got;
}

TEST(KeptTap, HandsOverWhatWasCapturedFromThePressOnInOrder) {
    const struct {
        const char* what;
        int blocks, blockFrames;
        int64_t pressMs;
        int first, count;  // the frames handed over: numbered first .. first + count - 1
    } cases[] = {
        {"the press within the kept frames", 5, 100, 320, 320, 180},
        {"the press before the kept frames", 5, 100, 0, 0, 500},
        {"the press after the last kept frame", 5, 100, 600, 0, 0},
        {"wrapped around: the newest two seconds", 30, 100, 1500, 1500, 1500},
        {"wrapped around, the press before what is kept", 30, 100, 100, 1000, 2000},
        {"a block longer than the store", 1, 2500, 0, 500, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptTap kept(1 << 16);
        for (int b = 0; b < c.blocks; b++) KeepAt(kept, b * c.blockFrames, c.blockFrames, b * c.blockFrames);
        EXPECT_EQ(TakenFrom(kept, c.pressMs), Numbered(c.first, c.count));
        EXPECT_EQ(kept.frames(), 0) << "what was handed over is gone";
    }
}

// What does not follow the kept frames (a gap in capture, a device started anew, another rate or
// channel count) starts the store anew: frames from before it are never timed as after it.
TEST(KeptTap, WhatDoesNotFollowStartsTheStoreAnew) {
    const struct {
        const char* what;
        int64_t secondStartMs;
        int channels, rate;
        int kept;  // frames kept after the second block
    } cases[] = {
        {"follows", 100, 1, kRate, 200},
        {"follows within the clock's wobble", 115, 1, kRate, 200},
        {"a gap in capture", 400, 1, kRate, 100},
        {"capture that went back", 20, 1, kRate, 100},
        {"another channel count", 100, 2, kRate, 100},
        {"another rate", 100, 1, 2 * kRate, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptTap kept(1 << 16);
        KeepAt(kept, 0, 100, 0);
        KeepAt(kept, 100, 100, c.secondStartMs, c.channels, c.rate);
        EXPECT_EQ(kept.frames(), c.kept);
    }
    // Output made in bursts carries no start time: it always follows.
    KeptTap kept(1 << 16);
    const std::vector<int> block = Numbered(0, 100);
    kept.Keep(block.data(), 100, 1, kRate, 0, 100 * kMs);
    kept.Keep(block.data(), 100, 1, kRate, 0, 110 * kMs);
    EXPECT_EQ(kept.frames(), 200);
}

TEST(KeptTap, AWrongBlockOrAClearEmptiesIt) {
    KeptTap kept(1 << 16);
    KeepAt(kept, 0, 100, 0);
    kept.Keep(nullptr, 100, 1, kRate, 100 * kMs, 200 * kMs);
    EXPECT_EQ(kept.frames(), 0);
    KeepAt(kept, 0, 100, 0);
    kept.Clear();
    EXPECT_TRUE(TakenFrom(kept, 0).empty());
}

}  // namespace
