#include "G722enc.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// 27-tap symmetric low-pass for 48000 -> 16000 Hz; the DC gain 31091 / 65536 also brings the
// 16-bit input to the coder's 15-bit working range.
const int G722firtab[27] = {-480,  -869,  -585, 260,  1066, 1134, 204,  -1222, -2069,
                            -1312, 1321,  5034, 8280, 9567, 8280, 5034, 1321,  -1312,
                            -2069, -1222, 204,  1134, 1066, 260,  -585, -869,  -480};

const int G722qmf[24] = {3,    -11, -11,  53,   12,  -156, 32,   362, -210, -805, 951, 3876,
                         3876, 951, -805, -210, 362, 32,   -156, 12,  53,   -11,  -11, 3};

namespace {

// ITU-T G.722 tables.
// Padded to 32 entries for the branch-free search (entries 30 and 31 are never used).
const int kQ6[32] = {0,    35,   72,   110,  150,  190,  233,  276,  323,  370,  422,
                     473,  530,  587,  650,  714,  786,  858,  940,  1023, 1121, 1219,
                     1339, 1458, 1612, 1765, 1980, 2195, 2557, 2919, 0,    0};
// Low-band codes by decision level: [0] for a positive difference, [1] for a negative one.
const int kIl[2][31] = {{0,  61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47,
                         46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32},
                        {0,  63, 62, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19,
                         18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4}};
const int kQm4[16] = {0,     -20456, -12896, -8968, -6288, -4240, -2584, -1200,
                      20456, 12896,  8968,   6288,  4240,  2584,  1200,  0};
const int kRl42[16] = {0, 7, 6, 5, 4, 3, 2, 1, 7, 6, 5, 4, 3, 2, 1, 0};
const int kWl[8] = {-60, -30, 58, 172, 334, 538, 1198, 3042};
const int kIlb[32] = {2048, 2093, 2139, 2186, 2233, 2282, 2332, 2383, 2435, 2489, 2543,
                      2599, 2656, 2714, 2774, 2834, 2896, 2960, 3025, 3091, 3158, 3228,
                      3298, 3371, 3444, 3520, 3597, 3676, 3756, 3838, 3922, 4008};
const int kQm2[4] = {-7408, -1616, 7408, 1616};
const int kRh2[4] = {2, 1, 2, 1};
const int kWh[3] = {0, -214, 798};
// High-band codes by decision: [0] positive, [1] negative difference.
const int kIh[2][3] = {{0, 3, 2}, {0, 1, 0}};

inline int sat16(int v) {
    return v > 32767 ? 32767 : (v < -32768 ? -32768 : v);
}

// SCALEL / SCALEH: scale factor from the logarithmic one through the antilog table.
int scaleFactor(int nb, int offset) {
    int wd1 = (nb >> 6) & 31;
    int wd2 = offset - (nb >> 11);
    int wd3 = wd2 < 0 ? kIlb[wd1] << -wd2 : kIlb[wd1] >> wd2;
    return wd3 << 2;
}

bool vectorPath = true;

// UPZERO, DELAYZ and FILTEZ: the zero coefficients leak by 1/256 and step by 128 towards the
// sign agreement of the new difference d with each older one; the delay line takes d; the
// output is the sum of the coefficients times the doubled differences, each product >> 15.
int zeroSectionPlain(G722Band* bd, int d) {
    const int step = d == 0 ? 0 : 128;
    for (int i = 0; i < 6; ++i) {
        const int w = (bd->zd[i] ^ d) >= 0 ? step : -step;
        bd->zb[i] = (int16_t)sat16(w + ((bd->zb[i] * 32640) >> 15));
    }
    for (int i = 5; i > 0; --i) bd->zd[i] = bd->zd[i - 1];
    bd->zd[0] = (int16_t)sat16(d + d);
    int sz = 0;
    for (int i = 0; i < 6; ++i) sz += (bd->zb[i] * bd->zd[i]) >> 15;
    return sz;
}

#if defined(__SSE2__)
// The same six lanes at once. The leak (b x 32640) >> 15 = b + floor(-256 b / 65536) is one
// high-half multiplication; the saturating add is sat16. The differences fit 16 bits (the
// scale factors stay below 2^15), so the sign agreement is the sign of their exclusive or.
int zeroSectionVector(G722Band* bd, int d) {
    const __m128i lanes = _mm_setr_epi16(-1, -1, -1, -1, -1, -1, 0, 0);
    __m128i b = _mm_load_si128((const __m128i*)bd->zb);
    __m128i z = _mm_load_si128((const __m128i*)bd->zd);
    const __m128i differ = _mm_srai_epi16(_mm_xor_si128(z, _mm_set1_epi16((int16_t)d)), 15);
    const __m128i step = _mm_set1_epi16(d == 0 ? 0 : 128);
    const __m128i w = _mm_sub_epi16(_mm_xor_si128(step, differ), differ);
    const __m128i leaked = _mm_add_epi16(b, _mm_mulhi_epi16(b, _mm_set1_epi16(-256)));
    b = _mm_and_si128(_mm_adds_epi16(w, leaked), lanes);
    z = _mm_and_si128(_mm_insert_epi16(_mm_slli_si128(z, 2), sat16(d + d), 0), lanes);
    _mm_store_si128((__m128i*)bd->zb, b);
    _mm_store_si128((__m128i*)bd->zd, z);
    const __m128i lo = _mm_mullo_epi16(b, z), hi = _mm_mulhi_epi16(b, z);
    __m128i sum = _mm_add_epi32(_mm_srai_epi32(_mm_unpacklo_epi16(lo, hi), 15),
                                _mm_srai_epi32(_mm_unpackhi_epi16(lo, hi), 15));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    return _mm_cvtsi128_si32(sum);
}
#endif

int zeroSection(G722Band* bd, int d) {
#if defined(__SSE2__)
    if (vectorPath) return zeroSectionVector(bd, d);
#endif
    return zeroSectionPlain(bd, d);
}

// Block 4 of G.722: reconstruction, pole and zero coefficient updates, prediction. Signs are
// compared through the sign bit of an exclusive or (sign16 equal <=> same sign bit), and the
// doubled, saturated values the filters read are kept beside the history.
void updatePredictor(G722Band* bd, int d) {
    const int r0 = sat16(bd->s + d);   // RECONS
    const int p0 = sat16(bd->sz + d);  // PARREC
    // -1 where the signs differ, 0 where they agree: arithmetic instead of branches, whose
    // outcome follows the signal and cannot be predicted.
    const int differ1 = (p0 ^ bd->p[1]) >> 31, differ2 = (p0 ^ bd->p[2]) >> 31;
    // UPPOL2
    const int wd1 = sat16(bd->a[1] * 4);
    int wd2 = (wd1 ^ ~differ1) - ~differ1;  // -wd1 where the signs agree
    if (wd2 > 32767) wd2 = 32767;
    int ap2 = (wd2 >> 7) + 128 + 256 * differ2 + ((bd->a[2] * 32512) >> 15);
    ap2 = ap2 > 12288 ? 12288 : (ap2 < -12288 ? -12288 : ap2);
    // UPPOL1
    int ap1 = sat16(192 + 384 * differ1 + ((bd->a[1] * 32640) >> 15));
    const int lim = 15360 - ap2;
    ap1 = ap1 > lim ? lim : (ap1 < -lim ? -lim : ap1);
    // UPZERO, DELAYZ, FILTEZ
    bd->sz = sat16(zeroSection(bd, d));
    // DELAYA
    bd->r2[2] = bd->r2[1];
    bd->r2[1] = sat16(r0 + r0);
    bd->p[2] = bd->p[1];
    bd->p[1] = p0;
    bd->a[1] = ap1;
    bd->a[2] = ap2;
    // FILTEP, PREDIC
    bd->sp = sat16(((ap1 * bd->r2[1]) >> 15) + ((ap2 * bd->r2[2]) >> 15));
    bd->s = sat16(bd->sp + bd->sz);
}

// QUANTL's decision: the first of the 29 decision levels (scaled by det) above the magnitude
// wd, 30 when none is. The levels rise, so the answer is one more than the number of levels
// at or below wd, found by halving steps without a branch on the data.
int lowBandLevel(int wd, int det) {
    int i = 1;
    for (int step = 16; step > 0; step >>= 1) {
        const int m = i + step - 1;
        const int below = (m <= 29) & (wd >= ((kQ6[m & 31] * det) >> 12));
        i += step & -below;
    }
    return i;
}

// Module-level encoder state: one G.722 encoder per process.
struct EncoderState {
    G722Band low, high;
    alignas(16) int16_t x[24];  // transmit QMF history, newest first
} enc;

// The transmit QMF's coefficients as 16-bit lanes, and the same with the odd taps negated:
// one multiply-add of pairs gives even + odd, the other even - odd.
struct QmfLanes {
    alignas(16) int16_t sum[24];
    alignas(16) int16_t difference[24];
};

QmfLanes makeQmfLanes() {
    QmfLanes q{};
    for (int i = 0; i < 24; ++i) {
        q.sum[i] = (int16_t)G722qmf[i];
        q.difference[i] = (int16_t)(i % 2 ? -G722qmf[i] : G722qmf[i]);
    }
    return q;
}

const QmfLanes kQmfLanes = makeQmfLanes();

// Pushes the pair into the history and returns even + odd and even - odd tap sums.
void transmitQmf(int xin1, int xin2, int* sum, int* difference) {
#if defined(__SSE2__)
    if (vectorPath) {
        __m128i* x = (__m128i*)enc.x;
        const __m128i x0 = _mm_load_si128(x), x1 = _mm_load_si128(x + 1), x2 = _mm_load_si128(x + 2);
        // Two lanes further back each; the newest pair enters at the front.
        const __m128i n2 = _mm_or_si128(_mm_slli_si128(x2, 4), _mm_srli_si128(x1, 12));
        const __m128i n1 = _mm_or_si128(_mm_slli_si128(x1, 4), _mm_srli_si128(x0, 12));
        const __m128i n0 = _mm_insert_epi16(_mm_insert_epi16(_mm_slli_si128(x0, 4), xin2, 0), xin1, 1);
        _mm_store_si128(x, n0);
        _mm_store_si128(x + 1, n1);
        _mm_store_si128(x + 2, n2);
        const __m128i* qs = (const __m128i*)kQmfLanes.sum;
        const __m128i* qd = (const __m128i*)kQmfLanes.difference;
        __m128i s = _mm_add_epi32(
            _mm_add_epi32(_mm_madd_epi16(n0, _mm_load_si128(qs)), _mm_madd_epi16(n1, _mm_load_si128(qs + 1))),
            _mm_madd_epi16(n2, _mm_load_si128(qs + 2)));
        __m128i d = _mm_add_epi32(
            _mm_add_epi32(_mm_madd_epi16(n0, _mm_load_si128(qd)), _mm_madd_epi16(n1, _mm_load_si128(qd + 1))),
            _mm_madd_epi16(n2, _mm_load_si128(qd + 2)));
        // Horizontal sums: s in the low half, d in the high half, then lane by lane.
        __m128i both = _mm_add_epi32(_mm_unpacklo_epi64(s, d), _mm_unpackhi_epi64(s, d));
        both = _mm_add_epi32(both, _mm_shuffle_epi32(both, 0xB1));
        *sum = _mm_cvtsi128_si32(both);
        *difference = _mm_cvtsi128_si32(_mm_srli_si128(both, 8));
        return;
    }
#endif
    std::memmove(enc.x + 2, enc.x, 22 * sizeof(int16_t));
    enc.x[1] = (int16_t)xin1;
    enc.x[0] = (int16_t)xin2;
    int sumEven = 0, sumOdd = 0;
    for (int i = 0; i < 24; i += 2) {
        sumEven += enc.x[i] * G722qmf[i];
        sumOdd += enc.x[i + 1] * G722qmf[i + 1];
    }
    *sum = sumEven + sumOdd;
    *difference = sumEven - sumOdd;
}

void resetEncoder() {
    std::memset(&enc, 0, sizeof enc);
    G722BandReset(&enc.low, 32);
    G722BandReset(&enc.high, 8);
}

}  // namespace

void G722UseVectorPath(bool on) {
    vectorPath = on;
}

void G722BandReset(G722Band* band, int det) {
    std::memset(band, 0, sizeof *band);
    band->det = det;
}

int G722LowDifference(const G722Band* band, int code6) {
    return (band->det * kQm4[(code6 >> 2) & 15]) >> 15;
}

void G722LowUpdate(G722Band* band, int code6, int difference) {
    // LOGSCL: leak the log scale factor by 127/128 and add the code's multiplier.
    int nb = ((band->nb * 127) >> 7) + kWl[kRl42[(code6 >> 2) & 15]];
    band->nb = nb < 0 ? 0 : (nb > 18432 ? 18432 : nb);
    band->det = scaleFactor(band->nb, 8);
    updatePredictor(band, difference);
}

int G722HighDifference(const G722Band* band, int code2) {
    return (band->det * kQm2[code2 & 3]) >> 15;
}

void G722HighUpdate(G722Band* band, int code2, int difference) {
    int nb = ((band->nb * 127) >> 7) + kWh[kRh2[code2 & 3]];
    band->nb = nb < 0 ? 0 : (nb > 22528 ? 22528 : nb);
    band->det = scaleFactor(band->nb, 10);
    updatePredictor(band, difference);
}

uint8_t G722EncodePair(int xin1, int xin2) {
    // Transmit QMF: the even taps meet the newer sample's phase, the odd taps the older's.
    int sum, difference;
    transmitQmf(xin1, xin2, &sum, &difference);
    int xl = sum >> 13;
    int xh = difference >> 13;

    // Low band: SUBTRA, QUANTL against the 30 decision levels.
    int el = sat16(xl - enc.low.s);
    int wd = el >= 0 ? el : -(el + 1);
    const int i = lowBandLevel(wd, enc.low.det);
    int ilow = kIl[el < 0][i];
    G722LowUpdate(&enc.low, ilow, G722LowDifference(&enc.low, ilow));

    // High band: SUBTRA, QUANTH.
    int eh = sat16(xh - enc.high.s);
    wd = eh >= 0 ? eh : -(eh + 1);
    int mih = wd >= ((564 * enc.high.det) >> 12) ? 2 : 1;
    int ihigh = kIh[eh < 0][mih];
    G722HighUpdate(&enc.high, ihigh, G722HighDifference(&enc.high, ihigh));

    return static_cast<uint8_t>((ihigh << 6) | ilow);
}

G7xxContext* G722Init() {
    resetEncoder();
    G7xxContext* c = new G7xxContext();
    c->writeIndex = 0;
    c->length = 27;
    return c;
}

void G722Exit(G7xxContext* context) {
    G711Exit(context);
}

namespace {

// The decimation filter as 16-bit lanes, padded to 32 taps with zeros.
struct FirLanes {
    alignas(16) int16_t taps[32];
};

FirLanes makeFirLanes() {
    FirLanes f{};
    for (int k = 0; k < 27; ++k) f.taps[k] = (int16_t)G722firtab[k];
    return f;
}

const FirLanes kFirLanes = makeFirLanes();

// Input samples handled per pass; with the 26 values of history they sit in one local run.
constexpr int kChunk = 960;

// One 16000 Hz value from the 27 rounded values at `h`, oldest first. The taps' magnitudes add
// to 57 239, so 16-bit values cannot overflow 32 bits, summed in any order.
int decimate(const int16_t* h) {
#if defined(__SSE2__)
    if (vectorPath) {
        const __m128i* t = (const __m128i*)kFirLanes.taps;
        __m128i sum = _mm_madd_epi16(_mm_loadu_si128((const __m128i*)h), _mm_load_si128(t));
        for (int q = 1; q < 4; ++q)
            sum = _mm_add_epi32(
                sum, _mm_madd_epi16(_mm_loadu_si128((const __m128i*)(h + 8 * q)), _mm_load_si128(t + q)));
        sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
        sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
        return _mm_cvtsi128_si32(sum) >> 16;
    }
#endif
    int32_t sum = 0;
    for (int k = 0; k < 27; ++k) sum += h[k] * G722firtab[k];
    return sum >> 16;
}

}  // namespace

int G722Encode(int* samples, int count, G7xxContext* context) {
    if (!context || context->length != 27 || !samples || count < 6) return 0;
    const int n = count / 6;
    uint8_t* out = reinterpret_cast<uint8_t*>(samples);
    // The 27 values of the filter's history, oldest first, then this pass's rounded input (and
    // room for the padded taps to read past the end). After pushing the input up to run[p - 1]
    // the filter reads run[p - 27 .. p - 1].
    int16_t run[27 + kChunk + 8] = {0};
    const int32_t* history = G7xxHistory(context);
    for (int k = 0; k < 27; ++k) run[k] = (int16_t)history[k];
    int g = 0;
    for (int done = 0; done < 6 * n; done += kChunk) {
        const int length = std::min(kChunk, 6 * n - done);
        for (int i = 0; i < length; ++i) run[27 + i] = (int16_t)G7xxRound16(samples[done + i]);
        // Byte g lies within input already taken into the run.
        for (int j = 0; j + 6 <= length; j += 6, ++g)
            out[g] = G722EncodePair(decimate(run + j + 3), decimate(run + j + 6));
        std::memmove(run, run + length, 27 * sizeof(int16_t));
    }
    context->writeIndex = 0;
    for (int k = 0; k < 27; ++k) context->buffer[k] = context->buffer[k + 27] = run[k];
    return n;
}
