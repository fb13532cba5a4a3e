// Polyphase analysis: window the last 512 samples, fold by 64, then a 32-point cosine
// matrixing that uses the symmetries of the cosine (16 rows give 32 outputs).
//
// The arithmetic is exact integer arithmetic on 64-bit sums. It is carried out on 16-bit
// pieces with 32-bit sums, which fit the vector units' multiply-adds, and recombined exactly:
// - window: each coefficient c = 512 cH + cL (0 <= cL < 512), so sum c x = 512 sum cH x +
//   sum cL x, each part small enough for 32 bits;
// - matrixing: every product r a is shifted right by 6 on its own (floor), which the pieces
//   keep exactly: with a = 64 aH + aL and r = 64 rH + rL (0 <= aL, rL < 64),
//   floor(r a / 64) = r aH + rH aL + floor(rL aL / 64).
// Every path (plain C++, SSE2, AVX2) computes exactly these integers; the widest one the
// processor has is used.
#include "subband.h"

#include <cstring>
#include <mutex>

#include "tables.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VESK_HAVE_AVX2_PATH 1
#endif

namespace mp2enc {

namespace {
// Each history is stored twice so that 512 consecutive samples can be read without wrapping.
alignas(32) int16_t history[2][1024];
int position[2];
int vectorWidth = 2;  // widest allowed: 0 plain, 1 SSE2, 2 AVX2
bool avx2 = false;    // the processor has AVX2

// Window coefficients split as above, for the plain path...
int16_t windowHigh[512];
int16_t windowLow[512];
// ... and interleaved for the vector path: for each pair of rows j, j + 64 of a column i the
// pair (c[j + i], c[j + 64 + i]), high parts and low parts apart.
alignas(16) int16_t windowPairHigh[4][64][2];
alignas(16) int16_t windowPairLow[4][64][2];
// Matrix rows by cosine argument n (even and odd n apart), output k in the inner index:
// (r, rH) pairs, and rL.
alignas(32) int16_t rowPair[2][16][16][2];
alignas(32) int16_t rowLow[2][16][16];
// The window pairs in the order of AVX2's unpacking, which works on 128-bit halves: for each
// block of 16 columns, columns 0-3 and 8-11, then 4-7 and 12-15.
alignas(32) int16_t windowPairHigh256[4][64][2];
alignas(32) int16_t windowPairLow256[4][64][2];

void buildTables() {
    for (int i = 0; i < 512; ++i) {
        windowHigh[i] = (int16_t)(enwindowi[i] >> 9);
        windowLow[i] = (int16_t)(enwindowi[i] & 511);
    }
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 64; ++i)
            for (int h = 0; h < 2; ++h) {
                windowPairHigh[p][i][h] = windowHigh[128 * p + 64 * h + i];
                windowPairLow[p][i][h] = windowLow[128 * p + 64 * h + i];
            }
    static const int kAvxOrder[16] = {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15};
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 64; ++i)
            for (int h = 0; h < 2; ++h) {
                const int column = (i & ~15) + kAvxOrder[i & 15];
                windowPairHigh256[p][i][h] = windowPairHigh[p][column][h];
                windowPairLow256[p][i][h] = windowPairLow[p][column][h];
            }
    for (int parity = 0; parity < 2; ++parity)
        for (int m = 0; m < 16; ++m)
            for (int k = 0; k < 16; ++k) {
                const int r = filteri[k][2 * m + parity];
                rowPair[parity][m][k][0] = (int16_t)r;
                rowPair[parity][m][k][1] = (int16_t)(r >> 6);
                rowLow[parity][m][k] = (int16_t)(r & 63);
            }
}

// The eight windowed sums of each of the 64 columns as their high and low parts.
void windowSumsPlain(const int16_t* x, int32_t* high, int32_t* low) {
    for (int i = 0; i < 64; ++i) high[i] = low[i] = 0;
    for (int j = 0; j < 512; j += 64)
        for (int i = 0; i < 64; ++i) {
            high[i] += windowHigh[j + i] * x[j + i];
            low[i] += windowLow[j + i] * x[j + i];
        }
}

// Sum over the 16 arguments of one parity of floor(row[k][n] * a[n] / 64), for the 16 rows k.
void matrixHalfPlain(int parity, const int16_t* aHigh, const int16_t* aLow, int32_t* sum) {
    for (int k = 0; k < 16; ++k) {
        int32_t acc = 0, rounding = 0;
        for (int m = 0; m < 16; ++m) {
            const int16_t* r = rowPair[parity][m][k];
            acc += r[0] * aHigh[m] + r[1] * aLow[m];
            rounding += (rowLow[parity][m][k] * aLow[m]) >> 6;
        }
        sum[k] = acc + rounding;
    }
}

#if defined(__SSE2__)
// The same sums with SSE2 (every x86-64 processor has it): pmaddwd forms the two products of
// an interleaved pair and their sum in one 32-bit lane.
void windowSumsVector(const int16_t* x, int32_t* high, int32_t* low) {
    for (int i = 0; i < 64; i += 8) {
        __m128i h0 = _mm_setzero_si128(), h1 = h0, l0 = h0, l1 = h0;
        for (int p = 0; p < 4; ++p) {
            const __m128i a = _mm_loadu_si128((const __m128i*)(x + 128 * p + i));
            const __m128i b = _mm_loadu_si128((const __m128i*)(x + 128 * p + 64 + i));
            const __m128i lo = _mm_unpacklo_epi16(a, b), hi = _mm_unpackhi_epi16(a, b);
            const __m128i* ch = (const __m128i*)windowPairHigh[p][i];
            const __m128i* cl = (const __m128i*)windowPairLow[p][i];
            h0 = _mm_add_epi32(h0, _mm_madd_epi16(lo, _mm_load_si128(ch)));
            h1 = _mm_add_epi32(h1, _mm_madd_epi16(hi, _mm_load_si128(ch + 1)));
            l0 = _mm_add_epi32(l0, _mm_madd_epi16(lo, _mm_load_si128(cl)));
            l1 = _mm_add_epi32(l1, _mm_madd_epi16(hi, _mm_load_si128(cl + 1)));
        }
        _mm_storeu_si128((__m128i*)(high + i), h0);
        _mm_storeu_si128((__m128i*)(high + i + 4), h1);
        _mm_storeu_si128((__m128i*)(low + i), l0);
        _mm_storeu_si128((__m128i*)(low + i + 4), l1);
    }
}

void matrixHalfVector(int parity, const int16_t* aHigh, const int16_t* aLow, int32_t* sum) {
    __m128i acc[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
    __m128i round0 = _mm_setzero_si128(), round1 = round0;
    for (int m = 0; m < 16; ++m) {
        const __m128i pair = _mm_set1_epi32((int)(((uint32_t)(uint16_t)aLow[m] << 16) | (uint16_t)aHigh[m]));
        const __m128i al = _mm_set1_epi16(aLow[m]);
        const __m128i* r = (const __m128i*)rowPair[parity][m];
        for (int q = 0; q < 4; ++q)
            acc[q] = _mm_add_epi32(acc[q], _mm_madd_epi16(_mm_load_si128(r + q), pair));
        const __m128i* rl = (const __m128i*)rowLow[parity][m];
        round0 = _mm_add_epi16(round0, _mm_srli_epi16(_mm_mullo_epi16(_mm_load_si128(rl), al), 6));
        round1 = _mm_add_epi16(round1, _mm_srli_epi16(_mm_mullo_epi16(_mm_load_si128(rl + 1), al), 6));
    }
    // The rounding sums stay below 16 x 64: widen them without sign.
    const __m128i zero = _mm_setzero_si128();
    acc[0] = _mm_add_epi32(acc[0], _mm_unpacklo_epi16(round0, zero));
    acc[1] = _mm_add_epi32(acc[1], _mm_unpackhi_epi16(round0, zero));
    acc[2] = _mm_add_epi32(acc[2], _mm_unpacklo_epi16(round1, zero));
    acc[3] = _mm_add_epi32(acc[3], _mm_unpackhi_epi16(round1, zero));
    for (int q = 0; q < 4; ++q) _mm_storeu_si128((__m128i*)(sum + 4 * q), acc[q]);
}
#endif

#if defined(VESK_HAVE_AVX2_PATH)

// floor((e + o) / 128) and floor((e - o) / 128) without a 33-bit sum: the low seven bits are
// added apart.
__attribute__((target("avx2"))) inline __m256i halfSum7(__m256i e, __m256i o, bool difference) {
    const __m256i mask = _mm256_set1_epi32(127);
    const __m256i el = _mm256_and_si256(e, mask), ol = _mm256_and_si256(o, mask);
    const __m256i eh = _mm256_srai_epi32(e, 7), oh = _mm256_srai_epi32(o, 7);
    if (difference)
        return _mm256_add_epi32(_mm256_sub_epi32(eh, oh), _mm256_srai_epi32(_mm256_sub_epi32(el, ol), 7));
    return _mm256_add_epi32(_mm256_add_epi32(eh, oh), _mm256_srai_epi32(_mm256_add_epi32(el, ol), 7));
}

__attribute__((target("avx2"))) inline __m256i reversed(__m256i v) {
    return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}

// The window sums of windowSumsVector sixteen columns at a time, left in registers: eight
// columns per vector in column order. AVX2 unpacks within 128-bit halves, hence the order of
// the window pairs' table and the final exchange of halves.
__attribute__((target("avx2"))) inline void windowSumsInRegisters(const int16_t* x, __m256i* high,
                                                                  __m256i* low) {
    for (int i = 0; i < 64; i += 16) {
        __m256i h0 = _mm256_setzero_si256(), h1 = h0, l0 = h0, l1 = h0;
        for (int p = 0; p < 4; ++p) {
            const __m256i a = _mm256_load_si256((const __m256i*)(x + 128 * p + i));
            const __m256i b = _mm256_load_si256((const __m256i*)(x + 128 * p + 64 + i));
            const __m256i lo = _mm256_unpacklo_epi16(a, b), hi = _mm256_unpackhi_epi16(a, b);
            const __m256i* ch = (const __m256i*)windowPairHigh256[p][i];
            const __m256i* cl = (const __m256i*)windowPairLow256[p][i];
            h0 = _mm256_add_epi32(h0, _mm256_madd_epi16(lo, _mm256_load_si256(ch)));
            h1 = _mm256_add_epi32(h1, _mm256_madd_epi16(hi, _mm256_load_si256(ch + 1)));
            l0 = _mm256_add_epi32(l0, _mm256_madd_epi16(lo, _mm256_load_si256(cl)));
            l1 = _mm256_add_epi32(l1, _mm256_madd_epi16(hi, _mm256_load_si256(cl + 1)));
        }
        high[i / 8] = _mm256_permute2x128_si256(h0, h1, 0x20);
        high[i / 8 + 1] = _mm256_permute2x128_si256(h0, h1, 0x31);
        low[i / 8] = _mm256_permute2x128_si256(l0, l1, 0x20);
        low[i / 8 + 1] = _mm256_permute2x128_si256(l0, l1, 0x31);
    }
}

// (v[7], v[6], ..., v[1]) in lanes 1 ... 7 and w[0] in lane 0.
__attribute__((target("avx2"))) inline __m256i backwardAfter(__m256i v, __m256i w) {
    return _mm256_blend_epi32(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 7, 6, 5, 4, 3, 2, 1)), w,
                              1);
}

// The fold of WindowFilterSubband on the 64 sums y (eight vectors in column order), before
// the final shifts: arguments 0-7 and 8-15 are y[16 + n] + y[16 - n] (argument 0 y[16]
// alone), 16-23 and 24-31 are y[16 + n] - y[80 - n] (argument 16 y[32] + y[0]).
__attribute__((target("avx2"))) inline void fold(const __m256i* y, __m256i* f) {
    const __m256i zero = _mm256_setzero_si256();
    f[0] = _mm256_add_epi32(y[2], backwardAfter(y[1], zero));
    f[1] = _mm256_add_epi32(y[3], backwardAfter(y[0], y[1]));
    f[2] = _mm256_sub_epi32(y[4], backwardAfter(y[7], _mm256_sub_epi32(zero, y[0])));
    f[3] = _mm256_sub_epi32(y[5], backwardAfter(y[6], y[7]));
}

// The whole of WindowFilterSubband in AVX2: the new block into the history with two vector
// stores per copy (which the window sums' loads then read whole), the window sums and the
// fold in registers, the splitting of the arguments, the matrixing reading each argument's
// pieces from memory, and the final sums and differences eight at a time. `x` is the
// history at the block's place (32-byte aligned).
__attribute__((target("avx2"))) void filterAvx2(const int16_t* pcm, int16_t* x, int32_t* out) {
    // X[0] is the newest sample: the block goes in backwards.
    const __m256i reverseWords = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1, 14,
                                                  15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
    for (int half = 0; half < 2; ++half) {
        const __m256i v = _mm256_loadu_si256((const __m256i*)(pcm + 16 * half));
        const __m256i r = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, reverseWords), 0x4E);
        _mm256_store_si256((__m256i*)(x + 16 - 16 * half), r);
        _mm256_store_si256((__m256i*)(x + 512 + 16 - 16 * half), r);
    }
    __m256i high[8], low[8], folded[4], lowFolded[4];
    windowSumsInRegisters(x, high, low);
    fold(high, folded);
    fold(low, lowFolded);
    for (int q = 0; q < 4; ++q)
        folded[q] = _mm256_srai_epi32(_mm256_add_epi32(folded[q], _mm256_srai_epi32(lowFolded[q], 9)), 5);
    const __m256i zero = _mm256_setzero_si256();
    // Each argument a as the pair (a >> 6, a & 63) of 16-bit values, and a & 63 twice.
    alignas(32) int32_t pairs[32], lows[32];
    for (int q = 0; q < 4; ++q) {
        const __m256i l = _mm256_and_si256(folded[q], _mm256_set1_epi32(63));
        const __m256i h = _mm256_and_si256(_mm256_srai_epi32(folded[q], 6), _mm256_set1_epi32(0xFFFF));
        _mm256_store_si256((__m256i*)(pairs + 8 * q), _mm256_or_si256(h, _mm256_slli_epi32(l, 16)));
        _mm256_store_si256((__m256i*)(lows + 8 * q), _mm256_or_si256(l, _mm256_slli_epi32(l, 16)));
    }
    __m256i acc[2][2], round[2];
    for (int parity = 0; parity < 2; ++parity) acc[parity][0] = acc[parity][1] = round[parity] = zero;
    for (int m = 0; m < 16; ++m)
        for (int parity = 0; parity < 2; ++parity) {
            const __m256i pair = _mm256_set1_epi32(pairs[2 * m + parity]);
            const __m256i* r = (const __m256i*)rowPair[parity][m];
            acc[parity][0] = _mm256_add_epi32(acc[parity][0], _mm256_madd_epi16(_mm256_load_si256(r), pair));
            acc[parity][1] =
                _mm256_add_epi32(acc[parity][1], _mm256_madd_epi16(_mm256_load_si256(r + 1), pair));
            const __m256i rl = _mm256_load_si256((const __m256i*)rowLow[parity][m]);
            round[parity] = _mm256_add_epi16(
                round[parity],
                _mm256_srli_epi16(_mm256_mullo_epi16(rl, _mm256_set1_epi32(lows[2 * m + parity])), 6));
        }
    // The rounding sums stay below 16 x 64: widen them without sign.
    __m256i sums[2][2];
    for (int parity = 0; parity < 2; ++parity) {
        sums[parity][0] =
            _mm256_add_epi32(acc[parity][0], _mm256_cvtepu16_epi32(_mm256_castsi256_si128(round[parity])));
        sums[parity][1] = _mm256_add_epi32(acc[parity][1],
                                           _mm256_cvtepu16_epi32(_mm256_extracti128_si256(round[parity], 1)));
    }
    for (int half = 0; half < 2; ++half) {
        _mm256_storeu_si256((__m256i*)(out + 8 * half), halfSum7(sums[0][half], sums[1][half], false));
        _mm256_storeu_si256((__m256i*)(out + 24 - 8 * half),
                            reversed(halfSum7(sums[0][half], sums[1][half], true)));
    }
}
#endif

// (512 high + low) >> 14 of folded sums, in 32 bits (see WindowFilterSubband).
inline int32_t folded(int32_t high, int32_t low) {
    return (high + (low >> 9)) >> 5;
}

void windowSums(const int16_t* x, int32_t* high, int32_t* low) {
#if defined(__SSE2__)
    if (vectorWidth >= 1) return windowSumsVector(x, high, low);
#endif
    windowSumsPlain(x, high, low);
}

void matrixHalf(int parity, const int16_t* aHigh, const int16_t* aLow, int32_t* sum) {
#if defined(__SSE2__)
    if (vectorWidth >= 1) return matrixHalfVector(parity, aHigh, aLow, sum);
#endif
    matrixHalfPlain(parity, aHigh, aLow, sum);
}

// The even and the odd arguments' sums for the 16 rows.
void matrix(const int16_t (*aHigh)[16], const int16_t (*aLow)[16], int32_t* even, int32_t* odd) {
    matrixHalf(0, aHigh[0], aLow[0], even);
    matrixHalf(1, aHigh[1], aLow[1], odd);
}
}  // namespace

void SetVectorWidth(int widest) {
    vectorWidth = widest;
}

int VectorWidth() {
    return vectorWidth >= 2 && !avx2 ? 1 : vectorWidth;
}

void Initsubband() {
    std::memset(history, 0, sizeof(history));
    position[0] = position[1] = 0;
    // The tables are constant: built once per process.
    static std::once_flag tables;
    std::call_once(tables, [] {
        InitTables();
        buildTables();
#if defined(VESK_HAVE_AVX2_PATH)
        avx2 = __builtin_cpu_supports("avx2");
#endif
    });
}

void WindowFilterSubband(const int16_t* pcm, int ch, int32_t* out) {
    int16_t* h = history[ch];
    int pos = (position[ch] - 32) & 511;
    position[ch] = pos;
    // X[0] is the newest sample: the last of the block. The position is a multiple of 32, so
    // a block never wraps.
    int16_t* newest = h + pos;
#if defined(VESK_HAVE_AVX2_PATH)
    if (vectorWidth >= 2 && avx2) return filterAvx2(pcm, newest, out);
#endif
    for (int j = 0; j < 32; ++j) newest[31 - j] = newest[512 + 31 - j] = pcm[j];

    int32_t high[64], low[64];
    windowSums(h + pos, high, low);
    // Scales: samples 2^15 x window 2^21 = 2^36; folded sums >> 14 give 2^22; x matrix 2^14
    // and >> 6 per product give 2^30; >> 7 at the end gives subband samples at 2^23.
    // Fold the 64 sums y = 512 high + low onto the 32 cosine arguments n of
    // cos((2k+1) n pi / 64): a = (y1 +- y2) >> 14. In 32 bits, exactly: with H and L the sums
    // (or differences) of the parts, 512 H + L = 512 (H + (L >> 9)) + (L & 511), and the
    // remainder below 512 never reaches the next multiple of 2^14, so
    // a = (H + (L >> 9)) >> 5. The folded values stay below 2^19 in magnitude.
    int32_t a[32];
    a[0] = folded(high[16], low[16]);
    for (int n = 1; n < 16; ++n) a[n] = folded(high[16 + n] + high[16 - n], low[16 + n] + low[16 - n]);
    a[16] = folded(high[32] + high[0], low[32] + low[0]);
    for (int n = 17; n < 32; ++n) a[n] = folded(high[16 + n] - high[80 - n], low[16 + n] - low[80 - n]);
    alignas(16) int16_t aHigh[2][16], aLow[2][16];
    for (int m = 0; m < 16; ++m) {
        aHigh[0][m] = (int16_t)(a[2 * m] >> 6);
        aLow[0][m] = (int16_t)(a[2 * m] & 63);
        aHigh[1][m] = (int16_t)(a[2 * m + 1] >> 6);
        aLow[1][m] = (int16_t)(a[2 * m + 1] & 63);
    }
    int32_t even[16], odd[16];
    matrix(aHigh, aLow, even, odd);
    for (int k = 0; k < 16; ++k) {
        out[k] = (int32_t)(((int64_t)even[k] + odd[k]) >> 7);
        out[31 - k] = (int32_t)(((int64_t)even[k] - odd[k]) >> 7);
    }
}

}  // namespace mp2enc
