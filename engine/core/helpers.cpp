/*
 * Converts and mixes blocks of interleaved int samples, swaps byte order, computes CRC-32 and
 * sleeps. Mixing scales each sample down before adding, which trades the lowest bits for sums that
 * cannot overflow. The functions keep no state between calls; the CRC table is a constant, so no
 * set-up call has to come first.
 */
#include "helpers.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/select.h>

namespace {

// Sum of one frame's samples, each divided by the channel count first so nothing overflows.
int MixDownFrame(const int* frame, int channels)
{
    if (channels == 1)
        return frame[0];
    // The shift rounds down while the division below rounds toward zero: -3 >> 1 is -2, but -3 / 3
    // is -1.
    if (channels == 2)
        return (frame[0] >> 1) + (frame[1] >> 1);
    int sum = 0;
    for (int c = 0; c < channels; c++)
        sum += frame[c] / channels;
    return sum;
}

constexpr std::array<uint32_t, 256> BuildCrcTable()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        // One step per bit of the index, lowest first. For 128 the first seven steps only shift it
        // down to 1, and the eighth yields 0xEDB88320.
        for (int k = 0; k < 8; k++)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

// Built by the compiler, so the first caller on any thread finds it ready.
constexpr std::array<uint32_t, 256> kCrcTable = BuildCrcTable();

} // namespace

void CopyAudio(int* dst, int dstChannels, int* src, int srcChannels, int frames)
{
    if (dst == nullptr || src == nullptr || dstChannels < 1 || srcChannels < 1 || frames < 1)
        return;
    size_t n = size_t(frames);
    if (dstChannels == srcChannels) {
        memmove(dst, src, sizeof(int) * n * size_t(dstChannels));
    } else if (srcChannels == 1 && dstChannels == 2) {
        for (size_t i = n; i-- > 0;) {      // backwards, so dst may start where src does
            int s = src[i];
            dst[2 * i] = s;
            dst[2 * i + 1] = s;
        }
    } else if (srcChannels == 2 && dstChannels == 1) {
        for (size_t i = 0; i < n; i++)
            dst[i] = (src[2 * i] >> 1) + (src[2 * i + 1] >> 1);
    } else if (dstChannels < srcChannels) {
        for (size_t i = 0; i < n; i++)
            for (int c = 0; c < dstChannels; c++)
                dst[i * dstChannels + c] = src[i * srcChannels + c];
    } else {
        // Clears the channels the source lacks, so they play silence. It wipes dst before src is
        // read, so unlike the branches above this one needs separate buffers.
        memset(dst, 0, sizeof(int) * n * size_t(dstChannels));
        for (size_t i = 0; i < n; i++)
            for (int c = 0; c < srcChannels; c++)
                dst[i * dstChannels + c] = src[i * srcChannels + c];
    }
}

void MixAudio(int* dst, int* a, int* b, int channels, int frames)
{
    if (dst == nullptr || a == nullptr || b == nullptr || channels < 1 || frames < 1)
        return;
    size_t n = size_t(channels) * size_t(frames);
    for (size_t i = 0; i < n; i++)
        dst[i] = (a[i] >> 1) + (b[i] >> 1);
}

void MixAudio2(int* dst, int* a, int aChannels, int* b, int bChannels, int frames)
{
    if (dst == nullptr || a == nullptr || b == nullptr || aChannels < 1 || bChannels < 1 || frames < 1)
        return;
    for (size_t i = 0; i < size_t(frames); i++) {
        // A mono input must not share its start with dst: frame 0 also writes dst[1], which would
        // be that input's frame 1.
        int left = MixDownFrame(a + i * aChannels, aChannels);
        int right = MixDownFrame(b + i * bChannels, bChannels);
        dst[2 * i] = left;
        dst[2 * i + 1] = right;
    }
}

unsigned int xchg32(unsigned int v)
{
    return ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
}

unsigned int xchg16(unsigned int v)
{
    // Bits above the low 16 are dropped: 0xABCD1234 gives 0x3412.
    return ((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu);
}

void make_crc_table()
{
    // The table is a compile-time constant; nothing is left to build.
}

unsigned long update_crc(unsigned long c, unsigned char* data, int length)
{
    // Works on the raw register, without the start value or final complement, so a long block can
    // be fed in pieces by passing each result back in. Null data returns the register's low 32
    // bits unchanged.
    uint32_t r = static_cast<uint32_t>(c);
    if (data != nullptr)
        for (int i = 0; i < length; i++)
            r = kCrcTable[(r ^ data[i]) & 0xFF] ^ (r >> 8);
    return r;
}

unsigned int crc(unsigned char* data, int length)
{
    return static_cast<unsigned int>(update_crc(0xFFFFFFFFul, data, length) ^ 0xFFFFFFFFul);
}

void mysleep(int ms)
{
    if (ms <= 0)
        return;
    using clock = std::chrono::steady_clock;
    // The end is fixed once, so waking early does not lengthen the wait; each pass works out
    // afresh what is left, split into whole seconds and microseconds below 1000000.
    const auto end = clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - clock::now()).count();
        if (left <= 0)
            return;
        timeval tv;
        tv.tv_sec = static_cast<time_t>(left / 1000000);
        tv.tv_usec = static_cast<suseconds_t>(left % 1000000);
        // A signal ends select early; the loop waits for the rest.
        if (select(0, nullptr, nullptr, nullptr, &tv) == 0)
            return;
    }
}
