// Psychoacoustic model 1 in integers. The threshold tables (spectral lines of the threshold
// bands, their bark values and thresholds in quiet, and the critical band boundaries) are
// built at start from the formulas the tables were made with: z(f) = 13 atan(0.76 f/kHz) +
// 3.5 atan((f/7.5 kHz)^2) and the threshold in quiet 3.64 (f/kHz)^-0.8 - 6.5 exp(-0.6
// (f/kHz - 3.3)^2) + 0.001 (f/kHz)^4 dB, on the standard's line grid (every line up to 48,
// then every 2nd up to 96, every 4th up to 192 and every 8th above).
#include "psycho_1.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "common.h"
#include "fft.h"
#include "subband.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VESK_HAVE_AVX2_PATH 1
#endif

namespace mp2enc {

namespace {

constexpr int kHistory = 1408;
constexpr int kLines = 512;
constexpr int kMaxEntries = 160;
constexpr int kMaxBands = 32;
constexpr int kMaxComponents = 256;
constexpr int kTonal = 20;
constexpr int kNonTonal = 10;
constexpr int kPad = 24;  // lines of no level kept beyond either end of the spectrum

int16_t history[2][kHistory];
int writePos[2];
int16_t window[kFftSize];
int32_t dbtablei[1000];
int32_t multiplei[64];

// Threshold bands of the current rate.
int entryCount;
int16_t entryLine[kMaxEntries];
// Bark values and thresholds in quiet, padded to whole pairs of groups of eight bands with copies of
// the last band so the vector path reads no more than the tables hold.
constexpr int kGroup = 8;
int32_t entryBark[kMaxEntries + 2 * kGroup];
int32_t entryAth[kMaxEntries + 2 * kGroup];
int16_t lineEntry[kLines];
int bandCount;
int16_t bandFirstLine[kMaxBands];
int16_t bandLastLine[kMaxBands];
int16_t bandEntry[kMaxBands];  // where the band's non-tonal component sits
// The non-tonal sums of the critical bands are each one chain of level additions over the
// band's lines; the bands are dealt to kChains chains of steps that run side by side so
// their additions overlap. Step s of chain c adds line chainLine[c][s] (kLines: a line with
// no level) to the sum of band chainBand[c][s] (kMaxBands: none), which restarts where
// chainStart[c][s] is set.
constexpr int kChains = 4;
int chainSteps;
int16_t chainLine[kChains][kLines];
int8_t chainBand[kChains][kLines];
bool chainStart[kChains][kLines];
int16_t subbandFirst[32], subbandLast[32];
int32_t subbandQuiet[32];  // threshold of subbands without a threshold band

struct Component {
    int16_t entry;
    int16_t type;
    int32_t level;
};

double barkOf(double hz) {
    return 13.0 * std::atan(0.00076 * hz) + 3.5 * std::atan((hz / 7500.0) * (hz / 7500.0));
}

double quietOf(double hz) {
    const double k = hz / 1000.0;
    double v =
        3.64 * std::pow(k, -0.8) - 6.5 * std::exp(-0.6 * (k - 3.3) * (k - 3.3)) + 0.001 * k * k * k * k;
    return std::min(v, 96.0);
}

// Longest band first, each to the chain with the fewest steps so far.
void dealBandsToChains() {
    int order[kMaxBands];
    for (int b = 0; b < bandCount; ++b) order[b] = b;
    const auto length = [](int b) { return bandLastLine[b] - bandFirstLine[b] + 1; };
    // Insertion sort: a stable order without a buffer, for at most 32 bands.
    for (int i = 1; i < bandCount; ++i)
        for (int j = i; j > 0 && length(order[j]) > length(order[j - 1]); --j)
            std::swap(order[j], order[j - 1]);
    int steps[kChains] = {};
    for (int i = 0; i < bandCount; ++i) {
        const int b = order[i];
        const int c = (int)(std::min_element(steps, steps + kChains) - steps);
        for (int k = bandFirstLine[b]; k <= bandLastLine[b]; ++k, ++steps[c]) {
            chainLine[c][steps[c]] = (int16_t)k;
            chainBand[c][steps[c]] = (int8_t)b;
            chainStart[c][steps[c]] = k == bandFirstLine[b];
        }
    }
    chainSteps = *std::max_element(steps, steps + kChains);
    for (int c = 0; c < kChains; ++c)
        for (int s = steps[c]; s < chainSteps; ++s) {
            chainLine[c][s] = kLines;
            chainBand[c][s] = kMaxBands;
            chainStart[c][s] = false;
        }
}

void buildEntries(int sampleRate, int lowerBy) {
    const int lastLine = sampleRate == 48000   ? 432
                         : sampleRate == 44100 ? 464
                         : sampleRate == 32000 ? 480
                                               : 496;
    entryCount = 0;
    for (int line = 1; line <= lastLine && entryCount < kMaxEntries;) {
        const double hz = line * (double)sampleRate / kFftSize;
        entryLine[entryCount] = (int16_t)line;
        entryBark[entryCount] = (int32_t)std::lround(100.0 * barkOf(hz));
        entryAth[entryCount] = (int32_t)std::lround(100.0 * quietOf(hz)) - lowerBy;
        ++entryCount;
        line += line < 48 ? 1 : line < 96 ? 2 : line < 192 ? 4 : 8;
    }
    for (int i = entryCount; i < kMaxEntries + 2 * kGroup; ++i) {
        entryBark[i] = entryBark[entryCount - 1];
        entryAth[i] = entryAth[entryCount - 1];
    }
    // Every spectral line belongs to the nearest threshold band.
    int e = 0;
    for (int k = 0; k < kLines; ++k) {
        while (e + 1 < entryCount && std::abs(entryLine[e + 1] - k) < std::abs(entryLine[e] - k)) ++e;
        lineEntry[k] = (int16_t)e;
    }
    // Critical bands: runs of threshold bands within one whole bark.
    bandCount = 0;
    for (int i = 0; i < entryCount && bandCount < kMaxBands; ++i) {
        if (i == 0 || entryBark[i] / 100 != entryBark[i - 1] / 100) {
            if (bandCount > 0) bandLastLine[bandCount - 1] = (int16_t)(entryLine[i] - 1);
            bandFirstLine[bandCount++] = entryLine[i];
        }
    }
    bandLastLine[bandCount - 1] = entryLine[entryCount - 1];
    for (int b = 0; b < bandCount; ++b) {
        double logSum = 0;
        const int lo = bandFirstLine[b], hi = bandLastLine[b];
        for (int k = lo; k <= hi; ++k) logSum += std::log((double)k);
        const int mean = (int)std::lround(std::exp(logSum / (hi - lo + 1)));
        bandEntry[b] = lineEntry[std::min(std::max(mean, lo), hi)];
    }
    dealBandsToChains();
    for (int sb = 0; sb < 32; ++sb) {
        subbandFirst[sb] = -1;
        subbandLast[sb] = -2;
        for (int i = 0; i < entryCount; ++i) {
            if (entryLine[i] >= 16 * sb && entryLine[i] < 16 * sb + 16) {
                if (subbandFirst[sb] < 0) subbandFirst[sb] = (int16_t)i;
                subbandLast[sb] = (int16_t)i;
            }
        }
        const double hz = (16 * sb + 8) * (double)sampleRate / kFftSize;
        subbandQuiet[sb] = (int32_t)std::lround(100.0 * quietOf(hz)) - lowerBy;
    }
}

// From this level difference (hundredths of a dB) on, the table adds nothing: the weaker level
// is negligible. Found when the table is built (about 29.4 dB).
int32_t negligibleFrom = 9901;

inline int32_t addLevels(int32_t a, int32_t b) {
    if (a <= kNoLevel) return b;
    if (b <= kNoLevel) return a;
    const int32_t d = a - b;
    if (d >= negligibleFrom) return a;
    if (d <= -negligibleFrom) return b;
    if (d >= -9) return a + dbtablei[d / 10];
    return b + dbtablei[-(d / 10)];
}

// What the masking of one component needs, worked out once per frame: its bark value, its
// level plus masking index, and the two level-dependent slopes of the masking function.
struct Masker {
    int32_t bark;
    int32_t base;   // level + masking index
    int32_t below;  // 0.4 X + 6 dB: the slope below the component
    int32_t above;  // 17 - 0.15 X dB: the slope above 1 bark
};

Masker maskerOf(const Component& c) {
    const int32_t x = c.level;
    const int32_t z = entryBark[c.entry];
    const int32_t av = c.type == kTonal ? -603 - ((9011 * z) >> 15) : -203 - ((5734 * z) >> 15);
    return {z, x + av, ((13107 * x) >> 15) + 600, 1700 - ((4915 * x) >> 15)};
}

// What addLevels adds to the first level, by the difference d of the two (first minus second)
// in hundredths of a dB, for |d| <= negligibleFrom; the middle entry is d = 0.
// One entry more than needed: the vector path reads each entry as the low half of 32 bits.
constexpr int kMaxNegligible = 9901;
int16_t increaseBy[2 * kMaxNegligible + 2];

// addLevels for the masking sums, which are long chains of additions onto one level g: one
// table step per addition and no branch on the data. Exactly addLevels(g, t) for a g that is
// a level (the sums start at a threshold in quiet and never fall): beyond the table the weaker
// level is negligible, so the result is g (d large) or t (d very negative), which the clamped
// entry and the final maximum give; an added level is never below t.
inline int32_t addMaskingLevel(int32_t g, int32_t t) {
    const int32_t d = std::min(std::max(g - t, -negligibleFrom), negligibleFrom);
    const int32_t sum = std::max(g + increaseBy[kMaxNegligible + d], t);
    return t <= kNoLevel ? g : sum;
}

// addLevels in general (either level may be none) by the same table step, for the sums of
// the spectral lines, whose branches would follow the spectrum.
inline int32_t addLevelsByTable(int32_t a, int32_t b) {
    const int32_t d = std::min(std::max(a - b, -negligibleFrom), negligibleFrom);
    const int32_t sum = std::max(a + increaseBy[kMaxNegligible + d], b);
    const int32_t withB = b <= kNoLevel ? a : sum;
    return a <= kNoLevel ? b : withB;
}

// Adds the individual thresholds of the maskers within reach of `bark` (from 3 bark above it
// down to 8 bark below it) to `g`, in list order. The list is sorted by bark; `first` is the
// first masker that may still reach and moves on as the barks asked for rise. The distance
// falls along the list, so each piece of the masking function has its own run of maskers.
int32_t addMaskers(int32_t g, int32_t bark, const Masker* m, int count, int* first) {
    while (*first < count && bark - m[*first].bark >= 800) ++*first;
    int j = *first;
    for (int dz; j < count && (dz = bark - m[j].bark) >= 100; ++j)
        g = addMaskingLevel(g, m[j].base - ((dz - 100) * m[j].above) / 100 - 1700);
    for (int dz; j < count && (dz = bark - m[j].bark) >= 0; ++j) g = addMaskingLevel(g, m[j].base - 17 * dz);
    for (int dz; j < count && (dz = bark - m[j].bark) >= -100; ++j)
        g = addMaskingLevel(g, m[j].base + (m[j].below * dz) / 100);
    for (int dz; j < count && (dz = bark - m[j].bark) >= -300; ++j)
        g = addMaskingLevel(g, m[j].base + 17 * (dz + 100) - m[j].below);
    return g;
}

// The level sum of each critical band's lines in `rest` (kLines + 1 values, the last one no
// level), in `sums` (kMaxBands + 1 values, the last one discarded).
void bandSums(const int32_t* rest, int32_t* sums) {
    int32_t sum[kChains];
    for (int c = 0; c < kChains; ++c) sum[c] = kNoLevel;
    for (int s = 0; s < chainSteps; ++s)
        for (int c = 0; c < kChains; ++c) {
            sum[c] = addLevelsByTable(chainStart[c][s] ? kNoLevel : sum[c], rest[chainLine[c][s]]);
            sums[chainBand[c][s]] = sum[c];
        }
}

// The global threshold of every threshold band: its threshold in quiet plus the tonal, then
// the non-tonal maskers.
void globalThresholds(const Masker* tonal, int tonalCount, const Masker* noise, int noiseCount,
                      int32_t* global) {
    int firstTonal = 0, firstNoise = 0;
    for (int i = 0; i < entryCount; ++i) {
        const int32_t g = addMaskers(entryAth[i], entryBark[i], tonal, tonalCount, &firstTonal);
        global[i] = addMaskers(g, entryBark[i], noise, noiseCount, &firstNoise);
    }
}

#if defined(VESK_HAVE_AVX2_PATH)
// The masking term of masker m for eight bands at once (kNoLevel where it does not reach or
// where `valid` is clear).
__attribute__((target("avx2"))) inline __m256i maskingTerm8(__m256i bark, const Masker& m, __m256i valid) {
    const __m256i dz = _mm256_sub_epi32(bark, _mm256_set1_epi32(m.bark));
    const __m256i base = _mm256_set1_epi32(m.base);
    const __m256i below = _mm256_set1_epi32(m.below);
    const __m256i dz17 = _mm256_add_epi32(_mm256_slli_epi32(dz, 4), dz);
    const __m256i far =
        _mm256_mullo_epi32(_mm256_sub_epi32(dz, _mm256_set1_epi32(100)), _mm256_set1_epi32(m.above));
    const __m256i near = _mm256_mullo_epi32(below, dz);
    const __m256 percent = _mm256_set1_ps(100.0f);
    const __m256i farStep = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(far), percent));
    const __m256i nearStep = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(near), percent));
    // The four pieces of the masking function, from far above the masker down to below it.
    const __m256i above1 = _mm256_sub_epi32(_mm256_sub_epi32(base, farStep), _mm256_set1_epi32(1700));
    const __m256i above0 = _mm256_sub_epi32(base, dz17);
    const __m256i below0 = _mm256_add_epi32(base, nearStep);
    const __m256i below1 =
        _mm256_sub_epi32(_mm256_add_epi32(base, _mm256_add_epi32(dz17, _mm256_set1_epi32(1700))), below);
    __m256i t = _mm256_blendv_epi8(below1, below0, _mm256_cmpgt_epi32(dz, _mm256_set1_epi32(-101)));
    t = _mm256_blendv_epi8(t, above0, _mm256_cmpgt_epi32(dz, _mm256_set1_epi32(-1)));
    t = _mm256_blendv_epi8(t, above1, _mm256_cmpgt_epi32(dz, _mm256_set1_epi32(99)));
    const __m256i reach = _mm256_andnot_si256(_mm256_cmpgt_epi32(dz, _mm256_set1_epi32(799)),
                                              _mm256_cmpgt_epi32(dz, _mm256_set1_epi32(-301)));
    return _mm256_blendv_epi8(_mm256_set1_epi32(kNoLevel), t, _mm256_and_si256(reach, valid));
}

// addMaskingLevel in each lane. Without its test for no level: a sum is a level from the start
// (a threshold in quiet) and never falls, so adding no level finds the largest difference, the
// table's 0, and leaves it as it is.
__attribute__((target("avx2"))) inline __m256i addLevel8(__m256i g, __m256i t) {
    const __m256i limit = _mm256_set1_epi32(negligibleFrom), minusLimit = _mm256_set1_epi32(-negligibleFrom);
    const __m256i d = _mm256_min_epi32(_mm256_max_epi32(_mm256_sub_epi32(g, t), minusLimit), limit);
    const __m256i raw =
        _mm256_i32gather_epi32(reinterpret_cast<const int*>(increaseBy + kMaxNegligible), d, 2);
    const __m256i increase = _mm256_srai_epi32(_mm256_slli_epi32(raw, 16), 16);
    return _mm256_max_epi32(_mm256_add_epi32(g, increase), t);
}

// The maskers within reach of a group of bands from `lowest` to `highest` bark: from the
// first one that reaches the lowest to before the first one beyond the highest's reach.
struct Reach {
    int from, to;
};

Reach reachOf(const Masker* m, int count, int from, int lowest, int highest) {
    while (from < count && lowest - m[from].bark >= 800) ++from;
    int to = from;
    while (to < count && highest - m[to].bark >= -300) ++to;
    return {from, to};
}

// Two groups of eight bands (a, then b, the next eight), each lane its own chain of
// additions in the same order as addMaskers: a lane visits every masker within reach of any
// band of its group, and a masker out of its own reach adds no level. The two groups' chains
// run side by side so that their table look-ups overlap. The divisions by 100 truncate like
// the integer ones: a masker's level lies within +-200 dB, so its slopes within +-8600 and the
// products below 2^22 in magnitude, which a float holds exactly; the correctly rounded
// quotient (below 2^15, 0.01 or more from a whole number unless it is one) then truncates to
// the same integer. `first` is where the maskers for the next groups may start.
__attribute__((target("avx2"))) void addMaskers16(__m256i* g, int bands, const Masker* m, int count,
                                                  int* first) {
    const __m256i barkA = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(entryBark + bands));
    const __m256i barkB = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(entryBark + bands + kGroup));
    const Reach a = reachOf(m, count, *first, entryBark[bands], entryBark[bands + kGroup - 1]);
    const Reach b = reachOf(m, count, a.from, entryBark[bands + kGroup], entryBark[bands + 2 * kGroup - 1]);
    *first = b.from;
    const int steps = std::max(a.to - a.from, b.to - b.from);
    for (int s = 0; s < steps; ++s) {
        const int ja = std::min(a.from + s, a.to - 1), jb = std::min(b.from + s, b.to - 1);
        const __m256i validA = _mm256_set1_epi32(-(a.from + s < a.to));
        const __m256i validB = _mm256_set1_epi32(-(b.from + s < b.to));
        const __m256i ta = maskingTerm8(barkA, m[std::max(ja, 0)], validA);
        const __m256i tb = maskingTerm8(barkB, m[std::max(jb, 0)], validB);
        g[0] = addLevel8(g[0], ta);
        g[1] = addLevel8(g[1], tb);
    }
}

// globalThresholds for all bands, sixteen at a time.
__attribute__((target("avx2"))) void globalThresholds16(const Masker* tonal, int tonalCount,
                                                        const Masker* noise, int noiseCount,
                                                        int32_t* global) {
    int firstTonal = 0, firstNoise = 0;
    for (int i = 0; i < entryCount; i += 2 * kGroup) {
        __m256i g[2] = {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(entryAth + i)),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(entryAth + i + kGroup))};
        addMaskers16(g, i, tonal, tonalCount, &firstTonal);
        addMaskers16(g, i, noise, noiseCount, &firstNoise);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(global + i), g[0]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(global + i + kGroup), g[1]);
    }
}
#endif

// How far a tonal line must stand out: lines 2 ... reach away on either side.
inline int tonalReach(int k) {
    return k < 63 ? 2 : k < 127 ? 3 : k < 255 ? 6 : 12;
}

// Tonal lines: local maxima 7 dB above their neighbourhood. Returns their count.
int tonalLines(const int32_t* level, int16_t* tonalLine) {
    // Local maxima first, gathered without a branch on the levels.
    int16_t peakLine[kLines];
    int peaks = 0;
    for (int k = 2; k < 500; ++k) {
        peakLine[peaks] = (int16_t)k;
        peaks += (level[k] > level[k - 1]) & (level[k] >= level[k + 1]);
    }
    int count = 0;
    for (int p = 0; p < peaks; ++p) {
        const int k = peakLine[p];
        const int reach = tonalReach(k);
        bool tonal = true;
        for (int j = 2; j <= reach && tonal; ++j) {
            if (level[k] - level[k - j] < 700) tonal = false;
            if (k + j < kLines && level[k] - level[k + j] < 700) tonal = false;
        }
        if (tonal) tonalLine[count++] = (int16_t)k;
    }
    return count;
}

#if defined(VESK_HAVE_AVX2_PATH)
// For each set of eight lanes, the indices of the set lanes, packed to the front.
int16_t packedLanes[256][8];

// Lanes of eight lines from `from` at `distance` from a peak that are within `reach` (one
// more than the peak's) and above `threshold`.
__attribute__((target("avx2"))) inline __m256i spoils(const int32_t* from, __m256i threshold, __m256i reach,
                                                      __m256i distance) {
    return _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_loadu_si256((const __m256i*)from), threshold),
                            _mm256_cmpgt_epi32(reach, distance));
}

// tonalLines with the levels of kPad lines of no level beyond either end (a line of no level
// never spoils a neighbour, as the lines beyond the spectrum do not count). Local maxima
// eight lines at a time, packed to a list; then each one's 2 x 16 neighbours in four
// comparisons, of which those within its reach count.
__attribute__((target("avx2"))) int tonalLinesAvx2(const int32_t* level, int16_t* tonalLine) {
    int16_t peakLine[kLines + 8];
    int peaks = 0;
    for (int k = 2; k < 500; k += 8) {
        const __m256i c = _mm256_loadu_si256((const __m256i*)(level + k));
        const __m256i rising = _mm256_cmpgt_epi32(c, _mm256_loadu_si256((const __m256i*)(level + k - 1)));
        const __m256i falling = _mm256_cmpgt_epi32(_mm256_loadu_si256((const __m256i*)(level + k + 1)), c);
        const int below500 = (1 << std::min(8, 500 - k)) - 1;
        const int lanes =
            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(falling, rising))) & below500;
        const __m128i offsets = _mm_loadu_si128((const __m128i*)packedLanes[lanes]);
        _mm_storeu_si128((__m128i*)(peakLine + peaks), _mm_add_epi16(offsets, _mm_set1_epi16((int16_t)k)));
        peaks += __builtin_popcount((unsigned)lanes);
    }
    // Lane i of the four comparisons: lines k - 9 + i, k - 17 + i (below), k + 2 + i, k + 10 + i.
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i nearBelow = _mm256_sub_epi32(_mm256_set1_epi32(9), lane);
    const __m256i farBelow = _mm256_sub_epi32(_mm256_set1_epi32(17), lane);
    const __m256i nearAbove = _mm256_add_epi32(_mm256_set1_epi32(2), lane);
    const __m256i farAbove = _mm256_add_epi32(_mm256_set1_epi32(10), lane);
    int count = 0;
    for (int p = 0; p < peaks; ++p) {
        const int k = peakLine[p];
        const __m256i reach = _mm256_set1_epi32(tonalReach(k) + 1);
        const __m256i threshold = _mm256_set1_epi32(level[k] - 700);
        const __m256i any =
            _mm256_or_si256(_mm256_or_si256(spoils(level + k - 9, threshold, reach, nearBelow),
                                            spoils(level + k - 17, threshold, reach, farBelow)),
                            _mm256_or_si256(spoils(level + k + 2, threshold, reach, nearAbove),
                                            spoils(level + k + 10, threshold, reach, farAbove)));
        tonalLine[count] = (int16_t)k;
        count += _mm256_testz_si256(any, any);
    }
    return count;
}
#endif

// The spectrum keeps kExtraBits / 2 more bits per value than the level scale needs, so that
// the rounding floor of the transform lies below the threshold in quiet.
constexpr int kExtraBits = 10;
constexpr int32_t kExtraLevel = 301 * kExtraBits;  // 10 log10(2^kExtraBits), hundredths of a dB

inline int32_t levelOf(uint64_t power) {
    // Without branches on the power: the spectrum decides them at random.
    const int top = 63 - __builtin_clzll(power | 1);
    const int drop = std::max(top - 20, 0);
    const uint64_t q = power >> drop;
    const int qtop = top - drop;
    const uint64_t bit = 1ULL << qtop;
    const int32_t level = (int32_t)(301 * top + (int32_t)((301 * (q - bit)) >> qtop));
    return power < 2 ? kNoLevel : level;
}

int32_t scaledLevel(uint64_t power) {
    const int32_t l = levelOf(power);
    return l == kNoLevel ? kNoLevel : l - kExtraLevel;
}

// The power of line k >= 1: the mean of the squares of the transform's values k and N - k.
inline uint64_t powerOf(const int32_t* data, int k) {
    return (uint64_t)((int64_t)data[k] * data[k] + (int64_t)data[kFftSize - k] * data[kFftSize - k]) >> 1;
}

#if defined(VESK_HAVE_AVX2_PATH)

// powerOf four lines at a time from line 1 on; returns the first line left over.
__attribute__((target("avx2"))) int powersAvx2(const int32_t* data, uint64_t* power) {
    int k = 1;
    for (; k + 3 < kLines; k += 4) {
        const __m256i a = _mm256_cvtepi32_epi64(_mm_loadu_si128((const __m128i*)(data + k)));
        const __m256i b = _mm256_cvtepi32_epi64(
            _mm_shuffle_epi32(_mm_loadu_si128((const __m128i*)(data + kFftSize - k - 3)), 0x1B));
        const __m256i sum = _mm256_add_epi64(_mm256_mul_epi32(a, a), _mm256_mul_epi32(b, b));
        _mm256_storeu_si256((__m256i*)(power + k), _mm256_srli_epi64(sum, 1));
    }
    return k;
}

// scaledLevel of four powers below 2^52 (the model's powers stay below 2^45): such a power
// is exactly a double, whose exponent field is its binary place, and the rest is levelOf's
// own integer arithmetic in 64-bit lanes.
__attribute__((target("avx2"))) __m128i scaledLevels4(__m256i power) {
    const __m256i magic = _mm256_set1_epi64x(0x4330000000000000LL);
    const __m256d asDouble =
        _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(power, magic)), _mm256_castsi256_pd(magic));
    const __m256i top =
        _mm256_sub_epi64(_mm256_srli_epi64(_mm256_castpd_si256(asDouble), 52), _mm256_set1_epi64x(1023));
    const __m256i over = _mm256_sub_epi64(top, _mm256_set1_epi64x(20));
    const __m256i drop = _mm256_and_si256(over, _mm256_cmpgt_epi64(over, _mm256_setzero_si256()));
    const __m256i q = _mm256_srlv_epi64(power, drop);
    const __m256i qtop = _mm256_sub_epi64(top, drop);
    const __m256i bit = _mm256_sllv_epi64(_mm256_set1_epi64x(1), qtop);
    const __m256i fraction =
        _mm256_srlv_epi64(_mm256_mul_epu32(_mm256_sub_epi64(q, bit), _mm256_set1_epi64x(301)), qtop);
    const __m256i level = _mm256_add_epi64(_mm256_mul_epi32(top, _mm256_set1_epi64x(301)), fraction);
    const __m256i scaled = _mm256_sub_epi64(level, _mm256_set1_epi64x(kExtraLevel));
    const __m256i none = _mm256_cmpgt_epi64(_mm256_set1_epi64x(2), power);
    const __m256i result = _mm256_blendv_epi8(scaled, _mm256_set1_epi64x(kNoLevel), none);
    return _mm256_castsi256_si128(
        _mm256_permutevar8x32_epi32(result, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0)));
}

// scaledLevel of every line; false (nothing written) where a power is too large for doubles.
__attribute__((target("avx2"))) bool scaledLevels(const uint64_t* power, int32_t* level) {
    __m256i high = _mm256_setzero_si256();
    for (int k = 0; k < kLines; k += 4)
        high = _mm256_or_si256(high, _mm256_loadu_si256((const __m256i*)(power + k)));
    if (!_mm256_testz_si256(high, _mm256_set1_epi64x((long long)(~0ULL << 52)))) return false;
    for (int k = 0; k < kLines; k += 4)
        _mm_storeu_si128((__m128i*)(level + k),
                         scaledLevels4(_mm256_loadu_si256((const __m256i*)(power + k))));
    return true;
}
#endif

// The window, the level tables and the transform's tables do not depend on the stream: built
// once per process.
void buildConstantTables() {
    for (int i = 0; i < kFftSize; ++i)
        window[i] = (int16_t)std::lround(16384.0 * std::sqrt(8.0 / 3.0) * 0.5 *
                                         (1.0 - std::cos(2.0 * M_PI * i / kFftSize)));
    for (int i = 0; i < 1000; ++i)
        dbtablei[i] = (int32_t)std::lround(1000.0 * std::log10(1.0 + std::pow(10.0, -i / 100.0)));
    // Beyond 99 dB the weaker level never counts; closer, only where the table ends in zeros.
    negligibleFrom = 9901;
    for (int i = 999; i >= 0 && dbtablei[i] == 0; --i) negligibleFrom = std::min(9901, 10 * i);
    for (int d = -negligibleFrom; d <= negligibleFrom; ++d)
        increaseBy[kMaxNegligible + d] = (int16_t)(addLevels(0, -d));
    for (int i = 0; i < 63; ++i)
        multiplei[i] =
            (int32_t)std::floor(100.0 * (20.0 * std::log10(std::pow(2.0, 1.0 - i / 3.0) * 32768.0) - 10.0));
    multiplei[63] = -31969;
#if defined(VESK_HAVE_AVX2_PATH)
    for (int set = 0; set < 256; ++set) {
        int n = 0;
        for (int i = 0; i < 8; ++i)
            if (set & (1 << i)) packedLanes[set][n++] = (int16_t)i;
    }
#endif
    InitFFT();
}

}  // namespace

int32_t plog10i(uint64_t power) {
    return levelOf(power);
}

int32_t add_dbi(int32_t a, int32_t b) {
    return addLevels(a, b);
}

int Initpsycho_1(int sampleRate, int bitratePerChannel) {
    if (sampleRate != 44100 && sampleRate != 48000 && sampleRate != 32000 && sampleRate != 22050 &&
        sampleRate != 24000 && sampleRate != 16000)
        return -1;
    std::memset(history, 0, sizeof(history));
    writePos[0] = writePos[1] = 256;
    static std::once_flag constantTables;
    std::call_once(constantTables, buildConstantTables);
    buildEntries(sampleRate, bitratePerChannel > 95 ? 1200 : 0);
    return 0;
}

void psycho_1(int ch, const int16_t* pcm, const uint8_t* minScale, int sblimit, int32_t* smr) {
    int16_t* hist = history[ch];
    const int start = writePos[ch];
    const int firstPart = std::min(kSamplesPerFrame, kHistory - start);
    std::memcpy(hist + start, pcm, sizeof(int16_t) * (size_t)firstPart);
    std::memcpy(hist, pcm + firstPart, sizeof(int16_t) * (size_t)(kSamplesPerFrame - firstPart));
    writePos[ch] = (start + kSamplesPerFrame) % kHistory;

    int32_t data[kFftSize];
    // The 1024 samples may wrap around the end of the history: two straight runs.
    const int from = (start + 1216) % kHistory;
    const int firstRun = std::min(kFftSize, kHistory - from);
    for (int i = 0; i < firstRun; ++i) data[i] = ((int32_t)hist[from + i] * window[i]) >> 14;
    for (int i = firstRun; i < kFftSize; ++i) data[i] = ((int32_t)hist[i - firstRun] * window[i]) >> 14;
    fht(data);
    for (int i = 0; i < kFftSize; ++i) data[i] >>= 10 - kExtraBits / 2;

    uint64_t power[kLines];
    // Room for a line of no level beyond either end, for the vector path's neighbours.
    int32_t levelStore[kPad + kLines + kPad];
    int32_t* level = levelStore + kPad;
    for (int i = 0; i < kPad; ++i) level[-1 - i] = level[kLines + i] = kNoLevel;
    power[0] = (uint64_t)((int64_t)data[0] * data[0]);
    int k = 1;
#if defined(VESK_HAVE_AVX2_PATH)
    if (VectorWidth() >= 2) k = powersAvx2(data, power);
#endif
    for (; k < kLines; ++k) power[k] = powerOf(data, k);
#if defined(VESK_HAVE_AVX2_PATH)
    if (VectorWidth() < 2 || !scaledLevels(power, level))
#endif
        for (int k = 0; k < kLines; ++k) level[k] = scaledLevel(power[k]);

    int32_t energy[32];
    for (int sb = 0; sb < 32; ++sb) {
        uint64_t sum = 1;
        for (int k = 16 * sb; k < 16 * sb + 16; ++k) sum += power[k];
        energy[sb] = scaledLevel(sum);
    }

    // Tonal components: local maxima 7 dB above their neighbourhood.
    Component comp[kMaxComponents];
    int count = 0;
    int16_t tonalLine[kLines];
    int tonalCount = 0;
#if defined(VESK_HAVE_AVX2_PATH)
    if (VectorWidth() >= 2)
        tonalCount = tonalLinesAvx2(level, tonalLine);
    else
#endif
        tonalCount = tonalLines(level, tonalLine);
    int32_t rest[kLines + 1];
    std::memcpy(rest, level, sizeof(int32_t) * kLines);
    rest[kLines] = kNoLevel;
    for (int t = 0; t < tonalCount && count < kMaxComponents; ++t) {
        const int k = tonalLine[t];
        const int reach = tonalReach(k);
        comp[count++] = {lineEntry[k], kTonal,
                         addLevelsByTable(addLevelsByTable(level[k - 1], level[k]), level[k + 1])};
        for (int j = -reach; j <= reach; ++j)
            if (k + j >= 0 && k + j < kLines) rest[k + j] = kNoLevel;
    }
    // Non-tonal components: what is left of each critical band.
    int32_t bandSum[kMaxBands + 1];
    bandSums(rest, bandSum);
    for (int b = 0; b < bandCount && count < kMaxComponents; ++b)
        if (bandSum[b] > kNoLevel) comp[count++] = {bandEntry[b], kNonTonal, bandSum[b]};
    // Decimation: below the threshold in quiet, or a weaker tonal neighbour within 0.5 bark.
    int prevTonal = -1;
    for (int i = 0; i < count; ++i) {
        if (comp[i].level < entryAth[comp[i].entry]) {
            comp[i].type = 0;
            continue;
        }
        if (comp[i].type != kTonal) continue;
        if (prevTonal >= 0 && entryBark[comp[i].entry] - entryBark[comp[prevTonal].entry] < 50) {
            if (comp[i].level > comp[prevTonal].level) {
                comp[prevTonal].type = 0;
                prevTonal = i;
            } else {
                comp[i].type = 0;
            }
        } else {
            prevTonal = i;
        }
    }
    // The tonal maskers, then the non-tonal ones, each list sorted by bark.
    Masker tonal[kMaxComponents], noise[kMaxComponents];
    int tonalKept = 0, noiseKept = 0;
    for (int i = 0; i < count; ++i) {
        if (comp[i].type == kTonal) tonal[tonalKept++] = maskerOf(comp[i]);
        if (comp[i].type == kNonTonal) noise[noiseKept++] = maskerOf(comp[i]);
    }

    // Global threshold per threshold band, then the smallest one per subband.
    int32_t global[kMaxEntries + 2 * kGroup];
#if defined(VESK_HAVE_AVX2_PATH)
    if (VectorWidth() >= 2)
        globalThresholds16(tonal, tonalKept, noise, noiseKept, global);
    else
#endif
        globalThresholds(tonal, tonalKept, noise, noiseKept, global);
    for (int sb = 0; sb < sblimit; ++sb) {
        int32_t minimum = subbandQuiet[sb];
        if (subbandFirst[sb] >= 0) {
            minimum = global[subbandFirst[sb]];
            for (int i = subbandFirst[sb] + 1; i <= subbandLast[sb]; ++i)
                minimum = std::min(minimum, global[i]);
        }
        smr[sb] = std::max(energy[sb], multiplei[minScale[sb] & 63]) - minimum;
    }
}

}  // namespace mp2enc
