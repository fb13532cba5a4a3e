// Radix-2 decimation-in-time Hartley transform in integers: after the bit-reversal
// permutation each stage merges two half-size transforms, which needs the mirrored
// element of the odd half, so each odd half is copied before it is overwritten.
#include "fft.h"

#include <cmath>

namespace mp2enc {

namespace {
int16_t costab[kFftSize / 2];
int16_t sintab[kFftSize / 2];
uint16_t swapPairs[kFftSize][2];
int swapCount = 0;
}  // namespace

void InitFFT() {
    for (int i = 0; i < kFftSize / 2; ++i) {
        costab[i] = (int16_t)std::lround(16384.0 * std::cos(2.0 * M_PI * i / kFftSize));
        sintab[i] = (int16_t)std::lround(16384.0 * std::sin(2.0 * M_PI * i / kFftSize));
    }
    swapCount = 0;
    for (int i = 0; i < kFftSize; ++i) {
        int r = 0;
        for (int b = 0; b < 10; ++b)
            if (i & (1 << b)) r |= 1 << (9 - b);
        if (r > i) {
            swapPairs[swapCount][0] = (uint16_t)i;
            swapPairs[swapCount][1] = (uint16_t)r;
            ++swapCount;
        }
    }
}

void fht(int32_t* data) {
    for (int i = 0; i < swapCount; ++i) {
        int32_t t = data[swapPairs[i][0]];
        data[swapPairs[i][0]] = data[swapPairs[i][1]];
        data[swapPairs[i][1]] = t;
    }
    int32_t odd[kFftSize / 2];
    for (int m = 1; m < kFftSize; m <<= 1) {
        const int step = kFftSize / (2 * m);  // table index step for angle pi k / m
        for (int base = 0; base < kFftSize; base += 2 * m) {
            int32_t* e = data + base;
            int32_t* o = data + base + m;
            for (int k = 0; k < m; ++k) odd[k] = o[k];
            for (int k = 0; k < m; ++k) {
                const int idx = k * step;
                const int64_t t = ((int64_t)odd[k] * costab[idx] +
                                   (int64_t)odd[(m - k) & (m - 1)] * sintab[idx] + 8192) >> 14;
                const int32_t ev = e[k];
                e[k] = ev + (int32_t)t;
                o[k] = ev - (int32_t)t;
            }
        }
    }
}

}  // namespace mp2enc
