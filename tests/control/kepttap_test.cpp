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

std::vector<int> Numbered(int from, int frames) {
    std::vector<int> v;
    for (int i = 0; i < frames; i++) v.push_back(from + i);
    return v;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Keeps `frames` frames numbered from `from` (in every channel), the first captured at `startMs`.
void KeepAt(KeptTap& kept, int from, int frames, int64_t startMs, int channels = 1, int rate = kRate) {
    std::vector<int> block;
    for (int i = 0; i < frames; i++)
        for (int c = 0; c < channels; c++) block.push_back(from + i);
    kept.Keep(block.data(), frames, channels, rate, (kRunMs + startMs) * kMs);
}

// The first channel of what is handed over.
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
        {"blocks wrapping around the store's end", 10, 300, 0, 1000, 2000},
        {"blocks wrapping around, the press inside one cut at the front", 10, 300, 1150, 1150, 1850},
        {"a press hours after what is kept", 5, 100, 60 * 3600 * 1000LL, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptTap kept(1 << 16);
        for (int b = 0; b < c.blocks; b++) KeepAt(kept, b * c.blockFrames, c.blockFrames, b * c.blockFrames);
        EXPECT_EQ(TakenFrom(kept, c.pressMs), Numbered(c.first, c.count));
        EXPECT_EQ(kept.frames(), 0) << "what was handed over is gone";
    }
}

// Each block is judged by its own time: frames captured before a gap, a late block or capture
// that went back are never taken for frames after the press, and none after it is lost.
TEST(KeptTap, EachBlockIsJudgedByItsOwnTime) {
    const struct {
        const char* what;
        int64_t secondStartMs;
        int64_t pressMs;
        std::vector<int> taken;
    } cases[] = {
        {"following blocks", 100, 150, Numbered(150, 50)},
        {"a gap in capture", 400, 150, Numbered(100, 100)},
        {"a late second block", 130, 50, Numbered(50, 150)},
        {"capture that went back", 20, 60, Joined(Numbered(60, 40), Numbered(140, 60))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptTap kept(1 << 16);
        KeepAt(kept, 0, 100, 0);
        KeepAt(kept, 100, 100, c.secondStartMs);
        EXPECT_EQ(TakenFrom(kept, c.pressMs), c.taken);
    }
}

// Blocks that follow each other join; apart, each is one of the blocks kept, and beyond their
// number the oldest go (single frames 3 ms apart at 10 kHz: two of them never join).
TEST(KeptTap, KeepsAtMostItsNumberOfBlocksApart) {
    KeptTap kept(1 << 16);
    const int blocks = KeptTap::kBlocks + 100;
    for (int b = 0; b < blocks; b++) {
        const int value = b;
        kept.Keep(&value, 1, 1, 10 * kRate, (kRunMs + 3 * b) * kMs);
    }
    EXPECT_EQ(kept.frames(), KeptTap::kBlocks);
    EXPECT_EQ(TakenFrom(kept, 0), Numbered(100, KeptTap::kBlocks));
}

// Another channel count or rate starts the store anew; a wrong block or a clear empties it.
TEST(KeptTap, AnotherFormatStartsAnewAndAWrongBlockEmptiesIt) {
    const struct {
        const char* what;
        int channels, rate;
        int kept;
    } cases[] = {
        {"the same format", 1, kRate, 200},
        {"another channel count", 2, kRate, 100},
        {"another rate", 1, 2 * kRate, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptTap kept(1 << 16);
        KeepAt(kept, 0, 100, 0);
        KeepAt(kept, 100, 100, 100, c.channels, c.rate);
        EXPECT_EQ(kept.frames(), c.kept);
        if (c.channels == 2) EXPECT_EQ(TakenFrom(kept, 0), Numbered(100, 100));
    }
    KeptTap kept(1 << 16);
    KeepAt(kept, 0, 100, 0);
    kept.Keep(nullptr, 100, 1, kRate, (kRunMs + 100) * kMs);
    EXPECT_EQ(kept.frames(), 0);
    KeepAt(kept, 0, 100, 0);
    kept.Clear();
    EXPECT_TRUE(TakenFrom(kept, 0).empty());
    KeepAt(kept, 100, 100, 100);
    EXPECT_EQ(TakenFrom(kept, 0), Numbered(100, 100)) << "kept again after a clear";
}

}  // namespace
