// Radix-2 decimation-in-time Hartley transform in integers: after the bit-reversal
// permutation each stage merges two half-size transforms, which needs the mirrored
// element of the odd half; both halves are updated in place. The butterflies of the larger
// stages run eight at a time with AVX2 or four with SSE2 where the processor has them,
// computing the same integers as the 64-bit products of the plain path.
#include "fft.h"

#include <cmath>

#include "subband.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VESK_HAVE_AVX2_PATH 1
#endif

namespace mp2enc {

namespace {
int16_t costab[kFftSize / 2];
int16_t sintab[kFftSize / 2];
uint16_t swapPairs[kFftSize][2];
int swapCount = 0;

// The twiddle factors of each stage m (k = 0 .. m/2 - 1 from offset m/2 - 1), as 16-bit pairs
// for pmaddwd: (cos, sin) and (sin, -cos).
alignas(16) uint32_t cosSinPairs[kFftSize / 2];
alignas(16) uint32_t sinCosPairs[kFftSize / 2];

uint32_t pairOf(int low, int high) {
    return (uint32_t)(uint16_t)low | ((uint32_t)(uint16_t)high << 16);
}

// One butterfly of stage m on the odd values o[k], o[m - k], in 64-bit products.
inline void butterfly(int32_t* e, int32_t* o, int m, int k, int64_t c, int64_t sn) {
    const int64_t a = o[k], b = o[m - k];
    const int32_t tk = (int32_t)((a * c + b * sn + 8192) >> 14);
    const int32_t tm = (int32_t)((a * sn - b * c + 8192) >> 14);
    const int32_t ek = e[k], em = e[m - k];
    e[k] = ek + tk;
    o[k] = ek - tk;
    e[m - k] = em + tm;
    o[m - k] = em - tm;
}

#if defined(__SSE2__)
// (x c + y s + 8192) >> 14 for four lanes, exactly, in 32 bits: with x = 2^13 xH + xL and
// y = 2^13 yH + yL (0 <= xL, yL < 2^13) the sum is 2^13 P + Q, P = xH c + yH s and
// Q = xL c + yL s (each one pmaddwd), and floor((2^13 P + Q + 8192) / 2^14) =
// (P + ((Q + 8192) >> 13)) >> 1. The transform's values stay below 2^28 in magnitude, so
// xH and yH fit 16 bits.
inline __m128i rotate(__m128i high, __m128i low, __m128i coefficients) {
    const __m128i p = _mm_madd_epi16(high, coefficients);
    const __m128i q = _mm_madd_epi16(low, coefficients);
    return _mm_srai_epi32(_mm_add_epi32(p, _mm_srai_epi32(_mm_add_epi32(q, _mm_set1_epi32(8192)), 13)), 1);
}

// Butterflies k .. k + 3 of stage m.
inline void butterflies4(int32_t* e, int32_t* o, int m, int k, const uint32_t* cs, const uint32_t* sc) {
    const __m128i lowMask = _mm_set1_epi32(8191), wordMask = _mm_set1_epi32(0xFFFF);
    const __m128i a = _mm_loadu_si128((const __m128i*)(o + k));
    const __m128i b = _mm_shuffle_epi32(_mm_loadu_si128((const __m128i*)(o + m - k - 3)), 0x1B);
    const __m128i high = _mm_or_si128(_mm_and_si128(_mm_srai_epi32(a, 13), wordMask),
                                      _mm_slli_epi32(_mm_srai_epi32(b, 13), 16));
    const __m128i low =
        _mm_or_si128(_mm_and_si128(a, lowMask), _mm_slli_epi32(_mm_and_si128(b, lowMask), 16));
    const __m128i tk = rotate(high, low, _mm_loadu_si128((const __m128i*)(cs + k)));
    const __m128i tm = rotate(high, low, _mm_loadu_si128((const __m128i*)(sc + k)));
    const __m128i ek = _mm_loadu_si128((const __m128i*)(e + k));
    const __m128i em = _mm_shuffle_epi32(_mm_loadu_si128((const __m128i*)(e + m - k - 3)), 0x1B);
    _mm_storeu_si128((__m128i*)(e + k), _mm_add_epi32(ek, tk));
    _mm_storeu_si128((__m128i*)(o + k), _mm_sub_epi32(ek, tk));
    _mm_storeu_si128((__m128i*)(e + m - k - 3), _mm_shuffle_epi32(_mm_add_epi32(em, tm), 0x1B));
    _mm_storeu_si128((__m128i*)(o + m - k - 3), _mm_shuffle_epi32(_mm_sub_epi32(em, tm), 0x1B));
}
#endif

#if defined(VESK_HAVE_AVX2_PATH)
__attribute__((target("avx2"))) inline __m256i rotate8(__m256i high, __m256i low, __m256i coefficients) {
    const __m256i p = _mm256_madd_epi16(high, coefficients);
    const __m256i q = _mm256_madd_epi16(low, coefficients);
    return _mm256_srai_epi32(
        _mm256_add_epi32(p, _mm256_srai_epi32(_mm256_add_epi32(q, _mm256_set1_epi32(8192)), 13)), 1);
}

// The butterflies of one block eight at a time, as butterflies4 does four; returns the first
// k left over.
__attribute__((target("avx2"))) int butterflies8(int32_t* e, int32_t* o, int m, int half, const uint32_t* cs,
                                                 const uint32_t* sc) {
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i lowMask = _mm256_set1_epi32(8191), wordMask = _mm256_set1_epi32(0xFFFF);
    int k = 1;
    for (; k + 7 < half; k += 8) {
        const __m256i a = _mm256_loadu_si256((const __m256i*)(o + k));
        const __m256i b =
            _mm256_permutevar8x32_epi32(_mm256_loadu_si256((const __m256i*)(o + m - k - 7)), reverse);
        const __m256i high = _mm256_or_si256(_mm256_and_si256(_mm256_srai_epi32(a, 13), wordMask),
                                             _mm256_slli_epi32(_mm256_srai_epi32(b, 13), 16));
        const __m256i low = _mm256_or_si256(_mm256_and_si256(a, lowMask),
                                            _mm256_slli_epi32(_mm256_and_si256(b, lowMask), 16));
        const __m256i tk = rotate8(high, low, _mm256_loadu_si256((const __m256i*)(cs + k)));
        const __m256i tm = rotate8(high, low, _mm256_loadu_si256((const __m256i*)(sc + k)));
        const __m256i ek = _mm256_loadu_si256((const __m256i*)(e + k));
        const __m256i em =
            _mm256_permutevar8x32_epi32(_mm256_loadu_si256((const __m256i*)(e + m - k - 7)), reverse);
        _mm256_storeu_si256((__m256i*)(e + k), _mm256_add_epi32(ek, tk));
        _mm256_storeu_si256((__m256i*)(o + k), _mm256_sub_epi32(ek, tk));
        _mm256_storeu_si256((__m256i*)(e + m - k - 7),
                            _mm256_permutevar8x32_epi32(_mm256_add_epi32(em, tm), reverse));
        _mm256_storeu_si256((__m256i*)(o + m - k - 7),
                            _mm256_permutevar8x32_epi32(_mm256_sub_epi32(em, tm), reverse));
    }
    return k;
}
#endif
}  // namespace

void InitFFT() {
    for (int i = 0; i < kFftSize / 2; ++i) {
        costab[i] = (int16_t)std::lround(16384.0 * std::cos(2.0 * M_PI * i / kFftSize));
        sintab[i] = (int16_t)std::lround(16384.0 * std::sin(2.0 * M_PI * i / kFftSize));
    }
    for (int m = 2; m < kFftSize; m <<= 1) {
        const int step = kFftSize / (2 * m);
        for (int k = 0; k < m / 2; ++k) {
            cosSinPairs[m / 2 - 1 + k] = pairOf(costab[k * step], sintab[k * step]);
            sinCosPairs[m / 2 - 1 + k] = pairOf(sintab[k * step], -costab[k * step]);
        }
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
    const bool vector = VectorWidth() >= 1;
    const bool wide = VectorWidth() >= 2;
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
            int k = 1;
#if defined(__SSE2__)
            if (vector) {
                const uint32_t* cs = cosSinPairs + half - 1;
                const uint32_t* sc = sinCosPairs + half - 1;
#if defined(VESK_HAVE_AVX2_PATH)
                if (wide && half >= 16) k = butterflies8(e, o, m, half, cs, sc);
#endif
                for (; k + 3 < half; k += 4) butterflies4(e, o, m, k, cs, sc);
            }
#endif
            for (; k < half; ++k) butterfly(e, o, m, k, costab[k * step], sintab[k * step]);
        }
    }
}

}  // namespace mp2enc
