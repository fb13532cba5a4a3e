// Radix-2 decimation-in-time Hartley transform in integers: after the bit-reversal
// permutation each stage merges two half-size transforms, which needs the mirrored
// element of the odd half; both halves are updated in place. The butterflies of the larger
// stages run eight at a time with AVX2 or four with SSE2 where the processor has them,
// computing the same integers as the 64-bit products of the plain path. With AVX2 the
// permutation and the five smallest stages run on eight 32-point pieces at once, one piece
// per lane (see firstStages8).
#include "fft.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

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
int reverse5[32];  // five-bit reversal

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

// The transposition of an 8 x 8 block of 32-bit values.
__attribute__((target("avx2"))) void transpose8(__m256i* v) {
    __m256i t[8], u[8];
    for (int i = 0; i < 8; i += 2) {
        t[i] = _mm256_unpacklo_epi32(v[i], v[i + 1]);
        t[i + 1] = _mm256_unpackhi_epi32(v[i], v[i + 1]);
    }
    for (int i = 0; i < 8; i += 4) {
        u[i] = _mm256_unpacklo_epi64(t[i], t[i + 2]);
        u[i + 1] = _mm256_unpackhi_epi64(t[i], t[i + 2]);
        u[i + 2] = _mm256_unpacklo_epi64(t[i + 1], t[i + 3]);
        u[i + 3] = _mm256_unpackhi_epi64(t[i + 1], t[i + 3]);
    }
    for (int i = 0; i < 4; ++i) {
        v[i] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x20);
        v[i + 4] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x31);
    }
}

// After the bit-reversal permutation the transform's first five stages (m = 1 ... 16) work
// within pieces of 32 values. Value j of piece c is x[rev5(j) 32 + rev5(c)], so the eight
// pieces c = rev5(8 group + l), l = 0 ... 7, read eight neighbouring inputs for each j: one
// load gives value j of all eight pieces, every butterfly is one lane-wise operation with the
// same twiddle in all lanes, and a transposition puts each piece back in its place in `out`.
__attribute__((target("avx2"))) void firstStages8(const int32_t* x, int32_t* out, int group) {
    const __m256i lowMask = _mm256_set1_epi32(8191), wordMask = _mm256_set1_epi32(0xFFFF);
    __m256i v[32];
    for (int j = 0; j < 32; ++j)
        v[j] = _mm256_loadu_si256((const __m256i*)(x + reverse5[j] * 32 + 8 * group));
    for (int i = 0; i < 32; i += 2) {
        const __m256i a = v[i], b = v[i + 1];
        v[i] = _mm256_add_epi32(a, b);
        v[i + 1] = _mm256_sub_epi32(a, b);
    }
    for (int m = 2; m < 32; m <<= 1) {
        const int half = m >> 1;
        for (int base = 0; base < 32; base += 2 * m) {
            __m256i* e = v + base;
            __m256i* o = v + base + m;
            for (int k : {0, half}) {
                const __m256i ev = e[k], od = o[k];
                e[k] = _mm256_add_epi32(ev, od);
                o[k] = _mm256_sub_epi32(ev, od);
            }
            for (int k = 1; k < half; ++k) {
                const __m256i a = o[k], b = o[m - k];
                const __m256i high = _mm256_or_si256(_mm256_and_si256(_mm256_srai_epi32(a, 13), wordMask),
                                                     _mm256_slli_epi32(_mm256_srai_epi32(b, 13), 16));
                const __m256i low = _mm256_or_si256(_mm256_and_si256(a, lowMask),
                                                    _mm256_slli_epi32(_mm256_and_si256(b, lowMask), 16));
                const __m256i tk = rotate8(high, low, _mm256_set1_epi32((int)cosSinPairs[half - 1 + k]));
                const __m256i tm = rotate8(high, low, _mm256_set1_epi32((int)sinCosPairs[half - 1 + k]));
                const __m256i ek = e[k], em = e[m - k];
                e[k] = _mm256_add_epi32(ek, tk);
                o[k] = _mm256_sub_epi32(ek, tk);
                e[m - k] = _mm256_add_epi32(em, tm);
                o[m - k] = _mm256_sub_epi32(em, tm);
            }
        }
    }
    for (int j = 0; j < 32; j += 8) {
        transpose8(v + j);
        for (int l = 0; l < 8; ++l)
            _mm256_storeu_si256((__m256i*)(out + reverse5[8 * group + l] * 32 + j), v[j + l]);
    }
}
#endif

// Stages m = from ... 512 on the permuted values.
void laterStages(int32_t* data, int from) {
    const bool vector = VectorWidth() >= 1;
    const bool wide = VectorWidth() >= 2;
    for (int m = from; m < kFftSize; m <<= 1) {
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
    for (int i = 0; i < 32; ++i) {
        reverse5[i] = 0;
        for (int b = 0; b < 5; ++b)
            if (i & (1 << b)) reverse5[i] |= 1 << (4 - b);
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
#if defined(VESK_HAVE_AVX2_PATH)
    if (VectorWidth() >= 2) {
        int32_t input[kFftSize];
        std::memcpy(input, data, sizeof(input));
        for (int group = 0; group < 4; ++group) firstStages8(input, data, group);
        laterStages(data, 32);
        return;
    }
#endif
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
    laterStages(data, 2);
}

}  // namespace mp2enc
