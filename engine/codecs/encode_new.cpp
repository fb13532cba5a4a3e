#include "encode_new.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "tables.h"

namespace mp2enc {

namespace {

constexpr int kSilentScale = 63;
constexpr int kLargestSentScale = 62;

// For each binary place b of a peak, the largest index whose scale factor is at least 2^(b+1)
// (0 when none is): every peak of that place lies at or after it, and the scale factors fall by
// a third of a binary place per index, so the answer is at most four indices further on.
struct ScaleStarts {
    uint8_t from[32];
    ScaleStarts() {
        for (int b = 0; b < 32; ++b) {
            from[b] = 0;
            for (int i = 0; i < 64; ++i)
                if ((int64_t)scalefactori[i] >= (int64_t(1) << (b + 1))) from[b] = (uint8_t)i;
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

void scalefactor_calc_new(const SubbandSamples& samples, ScaleIndices& scalar, int nch, int sblimit) {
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

void subband_quantization_new(const ScaleIndices& scalar, const SubbandSamples& samples,
                              const uint8_t bitAlloc[2][kSbLimit], uint16_t codes[2][12][3][kSbLimit],
                              const frame_info& info) {
    const Divisor* divisors = scaleDivisors();
    for (int ch = 0; ch < info.nch; ++ch)
        for (int sb = 0; sb < info.sblimit; ++sb) {
            const int ba = bitAlloc[ch][sb];
            if (!ba) continue;
            const int c = info.alloc[sb][ba].quant;
            const int64_t maxCode = steps[c] - 1, a = ai[c], b = 2 * bi[c], top = steps2n[c];
            const int shift = shift2n[c] + 1;
            // Granule gr, sample k of part p is sample 3 gr + k = 12 p + j of the frame: the
            // codes run through the same 36 sample slots as the subband samples.
            uint16_t* out = &codes[ch][0][0][sb];
            for (int part = 0; part < kParts; ++part) {
                const Divisor& scale = divisors[scalar[ch][part][sb]];
                for (int j = 0; j < 12; ++j) {
                    // One bit more than the 16-bit classes need, so that their codes are
                    // rounded rather than cut.
                    const int64_t x = quotient((int64_t)samples[ch][part][j][sb] * 65536, scale);
                    const int64_t q = ((x * a + 16384) >> 15) + b;
                    const int64_t negative = (q + 65536) >> shift, positive = (q >> shift) | top;
                    const int64_t sign = q >> 63;  // all ones for q < 0, without a branch
                    const int64_t code = (negative & sign) | (positive & ~sign);
                    out[(12 * part + j) * kSbLimit] = (uint16_t)std::min(std::max(code, (int64_t)0), maxCode);
                }
            }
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
