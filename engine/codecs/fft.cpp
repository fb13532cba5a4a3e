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
    // First stage (m = 1): plain sums and differences.
    for (int i = 0; i < kFftSize; i += 2) {
        const int32_t a = data[i], b = data[i + 1];
        data[i] = a + b;
        data[i + 1] = a - b;
    }
    for (int m = 2; m < kFftSize; m <<= 1) {
        const int step = kFftSize / (2 * m);  // table index step for the angle pi k / m
        const int half = m >> 1;
        for (int base = 0; base < kFftSize; base += 2 * m) {
            int32_t* e = data + base;
            int32_t* o = data + base + m;
            // k = 0 and k = m/2 need no multiplication.
            int32_t ev = e[0], od = o[0];
            e[0] = ev + od;
            o[0] = ev - od;
            ev = e[half];
            od = o[half];
            e[half] = ev + od;
            o[half] = ev - od;
            // k and m - k use the same two odd values: cos(pi (m-k)/m) = -cos, sin equal.
            for (int k = 1; k < half; ++k) {
                const int idx = k * step;
                const int64_t c = costab[idx], sn = sintab[idx];
                const int64_t a = o[k], b = o[m - k];
                const int32_t tk = (int32_t)((a * c + b * sn + 8192) >> 14);
                const int32_t tm = (int32_t)((a * sn - b * c + 8192) >> 14);
                const int32_t ek = e[k], em = e[m - k];
                e[k] = ek + tk;
                o[k] = ek - tk;
                e[m - k] = em + tm;
                o[m - k] = em - tm;
            }
        }
    }
}

}  // namespace mp2enc
