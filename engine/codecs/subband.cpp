// Polyphase analysis: window the last 512 samples, fold by 64, then a 32-point cosine
// matrixing that uses the symmetries of the cosine (16 rows give 32 outputs).
#include "subband.h"

#include <cstring>

#include "tables.h"

namespace mp2enc {

namespace {
// Each history is stored twice so that 512 consecutive samples can be read without wrapping.
int16_t history[2][1024];
int position[2];
}  // namespace

void Initsubband() {
    std::memset(history, 0, sizeof(history));
    position[0] = position[1] = 0;
}

void WindowFilterSubband(const int16_t* pcm, int ch, int32_t* out) {
    int16_t* h = history[ch];
    int pos = (position[ch] - 32) & 511;
    position[ch] = pos;
    // X[0] is the newest sample: the last of the block.
    for (int j = 0; j < 32; ++j) {
        int m = (pos + 31 - j) & 511;
        h[m] = h[m + 512] = pcm[j];
    }
    const int16_t* x = h + pos;
    int64_t y[64] = {0};
    for (int j = 0; j < 512; j += 64) {
        const int32_t* c = enwindowi + j;
        const int16_t* xs = x + j;
        for (int i = 0; i < 64; ++i) y[i] += (int64_t)c[i] * xs[i];
    }
    // Scales: samples 2^15 x window 2^21 = 2^36; folded sums >> 14 give 2^22; x matrix 2^14
    // and >> 6 per product give 2^30; >> 7 at the end gives subband samples at 2^23.
    // Fold the 64 sums onto the 32 cosine arguments n of cos((2k+1) n pi / 64).
    int64_t a[32];
    a[0] = y[16] >> 14;
    for (int n = 1; n < 16; ++n) a[n] = (y[16 + n] + y[16 - n]) >> 14;
    a[16] = (y[32] + y[0]) >> 14;
    for (int n = 17; n < 32; ++n) a[n] = (y[16 + n] - y[80 - n]) >> 14;
    for (int k = 0; k < 16; ++k) {
        const int16_t* row = filteri[k];
        int64_t even = 0, odd = 0;
        for (int n = 0; n < 32; n += 2) {
            even += (row[n] * a[n]) >> 6;
            odd += (row[n + 1] * a[n + 1]) >> 6;
        }
        out[k] = (int32_t)((even + odd) >> 7);
        out[31 - k] = (int32_t)((even - odd) >> 7);
    }
}

}  // namespace mp2enc
