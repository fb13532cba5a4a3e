// Sample helpers, byte swaps, CRC-32 (checked against zlib) and the millisecond sleep.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <random>
#include <vector>
#include <zlib.h>

#include "helpers.h"

namespace {

TEST(Crc32, CheckValueAndEmptyInput)
{
    unsigned char digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(crc(digits, 9), 0xCBF43926u);
    EXPECT_EQ(crc(digits, 0), 0u);
    EXPECT_EQ(crc(nullptr, 0), 0u);
    make_crc_table();   // harmless at any time
    EXPECT_EQ(crc(digits, 9), 0xCBF43926u);
}

TEST(Crc32, AgreesWithZlib)
{
    std::mt19937 gen(7);
    for (int size : {1, 2, 3, 4, 7, 8, 15, 16, 63, 255, 256, 1000, 4096, 65537}) {
        std::vector<unsigned char> data(size);
        for (auto& b : data)
            b = static_cast<unsigned char>(gen());
        uLong ref = crc32(0L, data.data(), static_cast<uInt>(data.size()));
        EXPECT_EQ(crc(data.data(), size), ref) << size;
        // Chaining update_crc over two pieces gives the same result as one pass.
        int half = size / 2;
        unsigned long c = update_crc(0xFFFFFFFFul, data.data(), half);
        c = update_crc(c, data.data() + half, size - half);
        EXPECT_EQ(c ^ 0xFFFFFFFFul, ref) << size;
    }
}

TEST(ByteSwap, Values)
{
    EXPECT_EQ(xchg32(0x11223344u), 0x44332211u);
    EXPECT_EQ(xchg32(0x80000001u), 0x01000080u);
    EXPECT_EQ(xchg16(0x1234u), 0x3412u);
    EXPECT_EQ(xchg16(0xABCD1234u), 0x3412u);   // only the low two bytes count
}

struct CopyCase {
    const char* what;
    int srcChannels;
    int dstChannels;
    std::vector<int> src;
    std::vector<int> expected;
};

TEST(CopyAudio, ChannelConversions)
{
    const int big = INT_MAX;
    const CopyCase cases[] = {
        {"equal counts copy", 2, 2, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"mono to stereo", 1, 2, {5, -6}, {5, 5, -6, -6}},
        {"stereo to mono halves both", 2, 1, {100, 50, -8, 4}, {75, -2}},
        {"stereo to mono at full scale never overflows", 2, 1, {big, big}, {big - 1}},
        {"stereo to mono at negative full scale", 2, 1, {INT_MIN, INT_MIN}, {INT_MIN}},
        {"four to two keeps the first channels", 4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 5, 6}},
        {"three to one keeps the first channel", 3, 1, {9, 8, 7, 6, 5, 4}, {9, 6}},
        {"two to four clears the rest", 2, 4, {1, 2, 3, 4}, {1, 2, 0, 0, 3, 4, 0, 0}},
        {"one to three clears the rest", 1, 3, {7, 8}, {7, 0, 0, 8, 0, 0}},
    };
    for (const CopyCase& c : cases) {
        int frames = static_cast<int>(c.src.size()) / c.srcChannels;
        std::vector<int> src = c.src;
        std::vector<int> dst(frames * c.dstChannels + 1, 0x55);
        CopyAudio(dst.data(), c.dstChannels, src.data(), c.srcChannels, frames);
        EXPECT_EQ(std::vector<int>(dst.begin(), dst.end() - 1), c.expected) << c.what;
        EXPECT_EQ(dst.back(), 0x55) << c.what << ": wrote past the frames";
    }
}

TEST(CopyAudio, BadCountsWriteNothing)
{
    int src[4] = {1, 2, 3, 4};
    int dst[4] = {9, 9, 9, 9};
    CopyAudio(dst, 0, src, 2, 2);
    CopyAudio(dst, 2, src, -1, 2);
    CopyAudio(dst, 2, src, 2, 0);
    CopyAudio(dst, 2, src, 2, -5);
    CopyAudio(nullptr, 2, src, 2, 2);
    for (int v : dst)
        EXPECT_EQ(v, 9);
}

TEST(MixAudio, HalvesBothInputs)
{
    int a[4] = {INT_MAX, INT_MIN, 10, -3};
    int b[4] = {INT_MAX, INT_MIN, 20, -3};
    int dst[4];
    MixAudio(dst, a, b, 2, 2);
    EXPECT_EQ(dst[0], INT_MAX - 1);
    EXPECT_EQ(dst[1], INT_MIN);
    EXPECT_EQ(dst[2], 15);
    EXPECT_EQ(dst[3], -4);   // arithmetic shift rounds toward minus infinity
}

struct MixCase {
    const char* what;
    int aChannels;
    std::vector<int> a;
    int bChannels;
    std::vector<int> b;
    std::vector<int> expected;
};

TEST(MixAudio2, EachSideMixedDownToOneChannel)
{
    const MixCase cases[] = {
        {"mono sides pass unchanged", 1, {7, -7}, 1, {3, 4}, {7, 3, -7, 4}},
        {"stereo side halves", 2, {100, 50, 1, 1}, 1, {0, 0}, {75, 0, 0, 0}},
        {"three channels: sum of each divided by three", 3, {10, 11, 12, 300, 3, -3}, 2,
         {4, 4, 8, 8}, {3 + 3 + 4, 4, 100 + 1 - 1, 8}},
        {"eight channels at full scale stay in range", 8,
         std::vector<int>(8, INT_MAX), 1, {0}, {8 * (INT_MAX / 8), 0}},
    };
    for (const MixCase& c : cases) {
        int frames = static_cast<int>(c.a.size()) / c.aChannels;
        std::vector<int> a = c.a, b = c.b;
        std::vector<int> dst(frames * 2 + 1, 0x55);
        MixAudio2(dst.data(), a.data(), c.aChannels, b.data(), c.bChannels, frames);
        EXPECT_EQ(std::vector<int>(dst.begin(), dst.end() - 1), c.expected) << c.what;
        EXPECT_EQ(dst.back(), 0x55) << c.what;
    }
}

TEST(MySleep, WaitsAtLeastTheTime)
{
    using clock = std::chrono::steady_clock;
    for (int ms : {0, 1, 20}) {
        auto t0 = clock::now();
        mysleep(ms);
        auto waited = std::chrono::duration_cast<std::chrono::microseconds>(clock::now() - t0).count();
        EXPECT_GE(waited, ms * 1000) << ms;
    }
    auto t0 = clock::now();
    mysleep(-100);   // a negative time returns at once
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - t0).count(), 50);
}

} // namespace
