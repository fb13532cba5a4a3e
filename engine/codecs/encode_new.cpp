#include "encode_new.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "subband.h"
#include "tables.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VESK_HAVE_AVX2_PATH 1
#endif

namespace mp2enc {

namespace {

constexpr int kSilentScale = 63;
constexpr int kLargestSentScale = 62;

// For each binary place b of a peak, the largest index whose scale factor is at least 2^(b+1)
// (0 when none is): every peak of that place lies at or after it, and the scale factors fall by
// a third of a binary place per index, so the answer is at most four indices further on.
struct ScaleStarts {
    int32_t from[32];
    ScaleStarts() {
        for (int b = 0; b < 32; ++b) {
            from[b] = 0;
            for (int i = 0; i < 64; ++i)
                if ((int64_t)scalefactori[i] >= (int64_t(1) << (b + 1))) from[b] = i;
        }
    }
};
const ScaleStarts kScaleStarts;

int scaleIndexOf(int32_t peak) {
    // Largest i with scalefactori[i] >= peak (0 when none is); the table falls with i. The
    // comparisons are independent of each other and have no branch on the data.
    const int place = 31 - __builtin_clz((uint32_t)peak | 1u);
    const int start = kScaleStarts.from[place];
    int i = start;
    for (int t = 1; t <= 4; ++t) i += (start + t <= 63) & (scalefactori[std::min(start + t, 63)] >= peak);
    return i;
}

int classOf(int d) {
    if (d <= -3) return 0;
    if (d < 0) return 1;
    if (d == 0) return 2;
    if (d < 3) return 3;
    return 4;
}

// Selection information and the scale factors used for parts 1..3 ('4': the largest of the
// three, i.e. the smallest index), by the classes of the two index differences.
struct Pattern {
    uint8_t scfsi;
    char use[4];
};
const Pattern kPatterns[5][5] = {
    {{0, "123"}, {3, "122"}, {3, "122"}, {3, "133"}, {0, "123"}},
    {{1, "113"}, {2, "111"}, {2, "111"}, {2, "444"}, {1, "113"}},
    {{2, "111"}, {2, "111"}, {2, "111"}, {2, "333"}, {1, "113"}},
    {{2, "222"}, {2, "222"}, {2, "222"}, {2, "333"}, {0, "123"}},
    {{0, "123"}, {3, "122"}, {3, "122"}, {3, "133"}, {0, "123"}},
};

// n / s rounded towards zero, as the division gives it, without dividing per sample.
#if defined(__SIZEOF_INT128__)
// Multiplication by a rounded-up reciprocal: for |n| < 2^N and 2^(l-1) < s <= 2^l, with
// m = floor(2^(N+l) / s) + 1, floor(|n| / s) = floor(|n| m / 2^(N+l)) exactly (the error of m
// stays below 1/s of a unit). Subband samples stay below 2^26, so |n| = |sample| 2^16 < 2^42.
struct Divisor {
    uint64_t m;
    int shift;
};

Divisor divisorOf(int64_t s) {
    constexpr int kBits = 42;
    int l = 0;
    while ((int64_t(1) << l) < s) ++l;
    const unsigned __int128 one = 1;
    return {(uint64_t)((one << (kBits + l)) / (unsigned __int128)s + 1), kBits + l};
}

inline int64_t quotient(int64_t n, const Divisor& d) {
    const uint64_t u = (uint64_t)(n < 0 ? -n : n);
    const int64_t q = (int64_t)(((unsigned __int128)u * d.m) >> d.shift);
    return n < 0 ? -q : q;
}
#else
// A multiplication by the reciprocal as a double: the estimate is off by at most one and
// corrected.
struct Divisor {
    int64_t s;
    double inverse;
};

Divisor divisorOf(int64_t s) {
    return {s, 1.0 / (double)s};
}

inline int64_t quotient(int64_t n, const Divisor& d) {
    const int64_t u = n < 0 ? -n : n;
    int64_t q = (int64_t)((double)u * d.inverse);
    q -= q * d.s > u ? 1 : 0;
    q += (q + 1) * d.s <= u ? 1 : 0;
    return n < 0 ? -q : q;
}
#endif

// The divisors of the 64 scale factors, made once.
const Divisor* scaleDivisors() {
    static const struct Table {
        Divisor d[64];
        Table() {
            for (int i = 0; i < 64; ++i) d[i] = divisorOf(scalefactori[i]);
        }
    } table;
    return table.d;
}

int sentScaleFactors(int scfsi) {
    return scfsi == 0 ? 3 : scfsi == 2 ? 1 : 2;
}

bool silent(const ScaleIndices& scalar, int ch, int sb) {
    return scalar[ch][0][sb] == kSilentScale && scalar[ch][1][sb] == kSilentScale &&
           scalar[ch][2][sb] == kSilentScale;
}

}  // namespace

#if defined(VESK_HAVE_AVX2_PATH)
namespace {
// scaleIndexOf for the peaks of eight subbands, by the same steps. The binary place comes from
// the exponent of the peak as a float, one too high where the conversion rounded up to the
// next power of two, which the comparison with that power finds.
__attribute__((target("avx2"))) __m256i scaleIndices8(__m256i peak) {
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i p = _mm256_or_si256(peak, one);
    __m256i place = _mm256_sub_epi32(_mm256_srli_epi32(_mm256_castps_si256(_mm256_cvtepi32_ps(p)), 23),
                                     _mm256_set1_epi32(127));
    place = _mm256_min_epi32(place, _mm256_set1_epi32(30));  // peaks stay below 2^31
    place = _mm256_add_epi32(place, _mm256_cmpgt_epi32(_mm256_sllv_epi32(one, place), p));
    const __m256i start = _mm256_i32gather_epi32(kScaleStarts.from, place, 4);
    __m256i index = start;
    for (int t = 1; t <= 4; ++t) {
        const __m256i candidate = _mm256_add_epi32(start, _mm256_set1_epi32(t));
        const __m256i inTable = _mm256_cmpgt_epi32(_mm256_set1_epi32(64), candidate);
        const __m256i scale =
            _mm256_i32gather_epi32(scalefactori, _mm256_min_epi32(candidate, _mm256_set1_epi32(63)), 4);
        const __m256i atLeast = _mm256_andnot_si256(_mm256_cmpgt_epi32(peak, scale), inTable);
        index = _mm256_sub_epi32(index, atLeast);
    }
    return index;
}

// scalefactor_calc_new of one channel and part, eight subbands at a time.
__attribute__((target("avx2"))) void scaleIndicesAvx2(const int32_t (*rows)[kSbLimit], uint8_t* out,
                                                      int sblimit) {
    alignas(32) int32_t index[kSbLimit];
    for (int first = 0; first < sblimit; first += 8) {
        __m256i peak = _mm256_setzero_si256();
        for (int j = 0; j < 12; ++j)
            peak = _mm256_max_epi32(peak,
                                    _mm256_abs_epi32(_mm256_loadu_si256((const __m256i*)(rows[j] + first))));
        _mm256_store_si256((__m256i*)(index + first), scaleIndices8(peak));
    }
    for (int sb = 0; sb < sblimit; ++sb) out[sb] = (uint8_t)index[sb];
}
}  // namespace
#endif

void scalefactor_calc_new(const SubbandSamples& samples, ScaleIndices& scalar, int nch, int sblimit) {
#if defined(VESK_HAVE_AVX2_PATH)
    if (VectorWidth() >= 2) {
        for (int ch = 0; ch < nch; ++ch)
            for (int part = 0; part < kParts; ++part)
                scaleIndicesAvx2(samples[ch][part], scalar[ch][part], sblimit);
        return;
    }
#endif
    for (int ch = 0; ch < nch; ++ch)
        for (int part = 0; part < kParts; ++part)
            for (int sb = 0; sb < sblimit; ++sb) {
                int32_t peak = 0;
                for (int j = 0; j < 12; ++j) peak = std::max(peak, std::abs(samples[ch][part][j][sb]));
                scalar[ch][part][sb] = (uint8_t)scaleIndexOf(peak);
            }
}

void sf_transmission_pattern(ScaleIndices& scalar, uint8_t scfsi[2][kSbLimit], int nch, int sblimit) {
    for (int ch = 0; ch < nch; ++ch)
        for (int sb = 0; sb < sblimit; ++sb) {
            const int s[3] = {scalar[ch][0][sb], scalar[ch][1][sb], scalar[ch][2][sb]};
            const Pattern& p = kPatterns[classOf(s[0] - s[1])][classOf(s[1] - s[2])];
            int smallest = s[0];
            if (s[1] < smallest) smallest = s[1];
            if (s[2] < smallest) smallest = s[2];
            for (int part = 0; part < 3; ++part) {
                const char u = p.use[part];
                int v = u == '4' ? smallest : s[u - '1'];
                // Index 63 is not a valid scale factor in the stream.
                if (v > kLargestSentScale) v = kLargestSentScale;
                scalar[ch][part][sb] = (uint8_t)v;
            }
            if (s[0] == kSilentScale && s[1] == kSilentScale && s[2] == kSilentScale)
                for (int part = 0; part < 3; ++part) scalar[ch][part][sb] = kSilentScale;
            scfsi[ch][sb] = p.scfsi;
        }
}

int pick_table(int sampleRate, int version, int bitrateKbps, int nch) {
    if (!version) return 4;
    const int b = bitrateKbps / (nch > 1 ? nch : 1);
    if ((sampleRate == 48000 && b >= 56) || (b >= 56 && b <= 80)) return 0;
    if (sampleRate != 48000 && b >= 96) return 1;
    if (sampleRate != 32000 && b <= 48) return 2;
    return 3;
}

namespace {

// The subbands still in the race, each as one key: mask-to-noise ratio x 64 + id (id =
// channel x 32 + subband, below 64). The smallest key is the smallest ratio and, among equal
// ratios, the first in channel-then-subband order, as a scan in that order picks it; the key
// carries its id in its low six bits. Ratios stay far inside +-2^24.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
int32_t
smallestKey(const int32_t* keys) {
    int32_t best = INT32_MAX;
    for (int i = 0; i < 2 * kSbLimit; ++i) best = std::min(best, keys[i]);
    return best;
}

class AllocationRace {
public:
    AllocationRace() { std::fill(keys_, keys_ + 2 * kSbLimit, kOut); }
    void enter(int id, int32_t mnr) { keys_[id] = mnr * 64 + id; }
    void leave(int id) { keys_[id] = kOut; }
    // The id with the smallest key, or -1 when none is left.
    int first() const {
        const int32_t best = smallestKey(keys_);
        return best == kOut ? -1 : best & 63;
    }

private:
    static constexpr int32_t kOut = INT32_MAX;
    alignas(32) int32_t keys_[2 * kSbLimit];
};

}  // namespace

int a_bit_allocation_new(const int32_t smr[2][kSbLimit], const uint8_t scfsi[2][kSbLimit],
                         const ScaleIndices& scalar, uint8_t bitAlloc[2][kSbLimit], int available,
                         const frame_info& info) {
    const int nch = info.nch;
    int fixed = 32 + (info.header->error_protection ? 16 : 0);
    for (int sb = 0; sb < info.sblimit; ++sb) fixed += info.nbal[sb] * nch;
    int remaining = available - fixed;
    AllocationRace race;
    std::memset(bitAlloc, 0, sizeof(uint8_t) * 2 * kSbLimit);
    for (int ch = 0; ch < nch; ++ch)
        for (int sb = 0; sb < info.sblimit; ++sb)
            if (!silent(scalar, ch, sb)) race.enter(ch * kSbLimit + sb, -smr[ch][sb]);
    for (int id; (id = race.first()) >= 0;) {
        const int bestCh = id / kSbLimit, bestSb = id % kSbLimit;
        const int ba = bitAlloc[bestCh][bestSb];
        const int next = ba + 1;
        if (next >= (1 << info.nbal[bestSb]) || info.alloc[bestSb][next].steps == 0) {
            race.leave(id);
            continue;
        }
        const al_entry& n = info.alloc[bestSb][next];
        int cost = 12 * n.bits * n.group;
        if (ba) {
            const al_entry& o = info.alloc[bestSb][ba];
            cost -= 12 * o.bits * o.group;
        } else {
            cost += 2 + 6 * sentScaleFactors(scfsi[bestCh][bestSb]);
        }
        if (cost > remaining) {
            race.leave(id);
            continue;
        }
        remaining -= cost;
        bitAlloc[bestCh][bestSb] = (uint8_t)next;
        race.enter(id, SNRi[n.quant + 1] - smr[bestCh][bestSb]);
    }
    return available - remaining;
}

namespace {
// The code of sample x / s (x = quotient(sample 2^16, s)) in class c: q = A x + B with one bit
// more than the class keeps, then the class's bits of q (the sign bit inverted).
struct Quantiser {
    int64_t a, b, top, maxCode;
    int shift;
};

Quantiser quantiserOf(int c) {
    return {ai[c], 2 * bi[c], steps2n[c], steps[c] - 1, shift2n[c] + 1};
}

inline uint16_t codeOf(int64_t x, const Quantiser& k) {
    const int64_t q = ((x * k.a + 16384) >> 15) + k.b;
    const int64_t negative = (q + 65536) >> k.shift, positive = (q >> k.shift) | k.top;
    const int64_t sign = q >> 63;  // all ones for q < 0, without a branch
    const int64_t code = (negative & sign) | (positive & ~sign);
    return (uint16_t)std::min(std::max(code, (int64_t)0), k.maxCode);
}

void quantiseSubband(const ScaleIndices& scalar, const SubbandSamples& samples, int ch, int sb,
                     const Quantiser& k, uint16_t codes[2][12][3][kSbLimit]) {
    const Divisor* divisors = scaleDivisors();
    // Granule gr, sample k of part p is sample 3 gr + k = 12 p + j of the frame: the codes run
    // through the same 36 sample slots as the subband samples.
    uint16_t* out = &codes[ch][0][0][sb];
    for (int part = 0; part < kParts; ++part) {
        const Divisor& scale = divisors[scalar[ch][part][sb]];
        for (int j = 0; j < 12; ++j)
            // One bit more than the 16-bit classes need, so that their codes are rounded
            // rather than cut.
            out[(12 * part + j) * kSbLimit] =
                codeOf(quotient((int64_t)samples[ch][part][j][sb] * 65536, scale), k);
    }
}

#if defined(VESK_HAVE_AVX2_PATH)
// The scale factors / 2^16 as doubles, for the vector path (exact: a power of two apart).
// Built with the program, not on the audio thread.
struct ScaleDoubles {
    double scale[64];
    ScaleDoubles() {
        for (int i = 0; i < 64; ++i) scale[i] = (double)scalefactori[i] / 65536.0;
    }
};
const ScaleDoubles kScaleDoubles;

// The scale factors / 2^16 of four subbands.
__attribute__((target("avx2"))) __m256d scales4(__m128i index) {
    const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi32(-1));
    return _mm256_mask_i32gather_pd(_mm256_setzero_pd(), kScaleDoubles.scale, index, all, 8);
}

// floor(|n| 2^16 / s) for four samples, at most 2^20, from the correctly rounded quotient
// |n| / (s / 2^16) (s / 2^16 is exact). Below 2^21 its error is under 2^-32, while a quotient
// that is not whole lies at least 1/s > 2^-25 below the next whole number: truncation gives
// the floor. Quotients of 2^20 and more give the largest (or, negative, the smallest) code of
// every class, as 2^20 does.
__attribute__((target("avx2"))) __m128i quotient4(__m128i samples, __m256d scale) {
    const __m256d u = _mm256_andnot_pd(_mm256_set1_pd(-0.0), _mm256_cvtepi32_pd(samples));
    return _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_div_pd(u, scale), _mm256_set1_pd(1 << 20)));
}

// codeOf for eight subbands of each sample slot, the same integers in 32-bit lanes: the
// quotient x is at most 2^20 in magnitude, and with x = 2^15 xH + xL (0 <= xL < 2^15)
// (x A + 16384) >> 15 = xH A + ((xL A + 16384) >> 15), every term within 32 bits.
__attribute__((target("avx2"))) void quantiseEight(const ScaleIndices& scalar, const SubbandSamples& samples,
                                                   int ch, int first, const Quantiser* k,
                                                   uint16_t codes[2][12][3][kSbLimit]) {
    int32_t la[8], lb[8], ltop[8], lmax[8], lshift[8];
    for (int l = 0; l < 8; ++l) {
        la[l] = (int32_t)k[l].a;
        lb[l] = (int32_t)k[l].b;
        ltop[l] = (int32_t)k[l].top;
        lmax[l] = (int32_t)k[l].maxCode;
        lshift[l] = k[l].shift;
    }
    const __m256i a = _mm256_loadu_si256((const __m256i*)la), b = _mm256_loadu_si256((const __m256i*)lb);
    const __m256i top = _mm256_loadu_si256((const __m256i*)ltop);
    const __m256i maxCode = _mm256_loadu_si256((const __m256i*)lmax);
    const __m256i shift = _mm256_loadu_si256((const __m256i*)lshift);
    const __m256i zero = _mm256_setzero_si256(), offset = _mm256_set1_epi32(65536);
    const __m256i lowMask = _mm256_set1_epi32(32767), half = _mm256_set1_epi32(16384);
    uint16_t* out = &codes[ch][0][0][first];
    for (int part = 0; part < kParts; ++part) {
        uint64_t indices;
        std::memcpy(&indices, &scalar[ch][part][first], 8);
        // Subbands at and above the limit have no index of their own: any in-table one will do.
        const __m256i index = _mm256_and_si256(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128((long long)indices)),
                                               _mm256_set1_epi32(63));
        const __m256d low = scales4(_mm256_castsi256_si128(index));
        const __m256d high = scales4(_mm256_extracti128_si256(index, 1));
        for (int j = 0; j < 12; ++j) {
            const __m256i n = _mm256_loadu_si256((const __m256i*)&samples[ch][part][j][first]);
            const __m256i magnitude = _mm256_set_m128i(quotient4(_mm256_extracti128_si256(n, 1), high),
                                                       quotient4(_mm256_castsi256_si128(n), low));
            const __m256i x = _mm256_sign_epi32(magnitude, n);
            const __m256i scaled = _mm256_add_epi32(
                _mm256_mullo_epi32(_mm256_srai_epi32(x, 15), a),
                _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(x, lowMask), a), half),
                                  15));
            const __m256i q = _mm256_add_epi32(scaled, b);
            const __m256i negative = _mm256_srav_epi32(_mm256_add_epi32(q, offset), shift);
            const __m256i positive = _mm256_or_si256(_mm256_srav_epi32(q, shift), top);
            __m256i code = _mm256_blendv_epi8(positive, negative, _mm256_srai_epi32(q, 31));
            code = _mm256_min_epi32(_mm256_max_epi32(code, zero), maxCode);
            const __m128i packed =
                _mm_packus_epi32(_mm256_castsi256_si128(code), _mm256_extracti128_si256(code, 1));
            _mm_storeu_si128((__m128i*)(out + (12 * part + j) * kSbLimit), packed);
        }
    }
}
#endif
}  // namespace

void subband_quantization_new(const ScaleIndices& scalar, const SubbandSamples& samples,
                              const uint8_t bitAlloc[2][kSbLimit], uint16_t codes[2][12][3][kSbLimit],
                              const frame_info& info) {
    for (int ch = 0; ch < info.nch; ++ch) {
        // Subbands without bits get a class that codes everything as 0 (their codes are not sent).
        Quantiser k[kSbLimit];
        for (int sb = 0; sb < kSbLimit; ++sb) {
            const int ba = sb < info.sblimit ? bitAlloc[ch][sb] : 0;
            k[sb] = ba ? quantiserOf(info.alloc[sb][ba].quant) : Quantiser{0, 0, 0, 0, 1};
        }
#if defined(VESK_HAVE_AVX2_PATH)
        if (VectorWidth() >= 2) {
            for (int first = 0; first < info.sblimit; first += 8) {
                bool any = false;
                for (int sb = first; sb < first + 8; ++sb) any |= k[sb].maxCode > 0;
                if (any) quantiseEight(scalar, samples, ch, first, k + first, codes);
            }
            continue;
        }
#endif
        for (int sb = 0; sb < info.sblimit; ++sb)
            if (k[sb].maxCode > 0) quantiseSubband(scalar, samples, ch, sb, k[sb], codes);
    }
}

void write_samples_new(const uint16_t codes[2][12][3][kSbLimit], const uint8_t bitAlloc[2][kSbLimit],
                       const frame_info& info, BitWriter& bw) {
    // The allocated subbands in stream order, found once for the twelve granules.
    struct Sent {
        const uint16_t* code;  // sample 0 of granule 0; the samples lie kSbLimit apart
        int bits;
        uint32_t steps;  // 0: one code per sample
    } sent[2 * kSbLimit];
    int count = 0;
    for (int sb = 0; sb < info.sblimit; ++sb)
        for (int ch = 0; ch < info.nch; ++ch) {
            const int ba = bitAlloc[ch][sb];
            if (!ba) continue;
            const al_entry& e = info.alloc[sb][ba];
            sent[count++] = {&codes[ch][0][0][sb], e.bits, e.group == 3 ? 0u : (uint32_t)e.steps};
        }
    for (int gr = 0; gr < 12; ++gr)
        for (int i = 0; i < count; ++i) {
            const Sent& e = sent[i];
            const uint16_t* c = e.code + 3 * kSbLimit * gr;
            if (e.steps == 0) {
                for (int k = 0; k < 3; ++k) putbits(bw, c[k * kSbLimit], e.bits);
            } else {
                putbits(bw, (c[2 * kSbLimit] * e.steps + c[kSbLimit]) * e.steps + c[0], e.bits);
            }
        }
}

}  // namespace mp2enc
