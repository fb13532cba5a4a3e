#include "G722enc.h"

#include <cstring>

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
const int kIln[31] = {0,  63, 62, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19,
                      18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4};
const int kIlp[31] = {0,  61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47,
                      46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32};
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
const int kIhn[3] = {0, 1, 0};
const int kIhp[3] = {0, 3, 2};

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

// Block 4 of G.722: reconstruction, pole and zero coefficient updates, prediction. Signs are
// compared through the sign bit of an exclusive or (sign16 equal <=> same sign bit), and the
// doubled, saturated history values the filters read are kept beside the history.
void updatePredictor(G722Band* bd, int d) {
    const int r0 = sat16(bd->s + d);   // RECONS
    const int p0 = sat16(bd->sz + d);  // PARREC
    const bool same1 = (p0 ^ bd->p[1]) >= 0, same2 = (p0 ^ bd->p[2]) >= 0;
    // UPPOL2
    const int wd1 = sat16(bd->a[1] * 4);
    int wd2 = same1 ? -wd1 : wd1;
    if (wd2 > 32767) wd2 = 32767;
    int ap2 = (wd2 >> 7) + (same2 ? 128 : -128) + ((bd->a[2] * 32512) >> 15);
    ap2 = ap2 > 12288 ? 12288 : (ap2 < -12288 ? -12288 : ap2);
    // UPPOL1
    int ap1 = sat16((same1 ? 192 : -192) + ((bd->a[1] * 32640) >> 15));
    const int lim = 15360 - ap2;
    ap1 = ap1 > lim ? lim : (ap1 < -lim ? -lim : ap1);
    // UPZERO
    const int step = d == 0 ? 0 : 128;
    for (int i = 1; i <= 6; ++i) {
        const int w = (bd->d[i] ^ d) >= 0 ? step : -step;
        bd->b[i] = sat16(w + ((bd->b[i] * 32640) >> 15));
    }
    // DELAYZ / DELAYA
    for (int i = 6; i > 1; --i) {
        bd->d[i] = bd->d[i - 1];
        bd->d2[i] = bd->d2[i - 1];
    }
    bd->d[1] = bd->d[0] = d;
    bd->d2[1] = sat16(d + d);
    bd->r2[2] = bd->r2[1];
    bd->r2[1] = sat16(r0 + r0);
    bd->r[2] = bd->r[1];
    bd->r[1] = bd->r[0] = r0;
    bd->p[2] = bd->p[1];
    bd->p[1] = bd->p[0] = p0;
    bd->a[1] = ap1;
    bd->a[2] = ap2;
    // FILTEP, FILTEZ, PREDIC
    bd->sp = sat16(((ap1 * bd->r2[1]) >> 15) + ((ap2 * bd->r2[2]) >> 15));
    int sz = 0;
    for (int i = 1; i <= 6; ++i) sz += (bd->b[i] * bd->d2[i]) >> 15;
    bd->sz = sat16(sz);
    bd->s = sat16(bd->sp + bd->sz);
}

// QUANTL's decision: the first of the 29 decision levels (scaled by det) above the magnitude
// wd, 30 when none is. The levels rise, so the answer is one more than the number of levels
// at or below wd, found by halving steps without a branch on the data.
int lowBandLevel(int wd, int det) {
    int i = 1;
    for (int step = 16; step > 0; step >>= 1) {
        const int m = i + step - 1;
        const bool below = m <= 29 && wd >= ((kQ6[m & 31] * det) >> 12);
        i += below ? step : 0;
    }
    return i;
}

// Module-level encoder state: one G.722 encoder per process.
struct EncoderState {
    G722Band low, high;
    int x[24];  // transmit QMF history, newest first
} enc;

void resetEncoder() {
    std::memset(&enc, 0, sizeof enc);
    G722BandReset(&enc.low, 32);
    G722BandReset(&enc.high, 8);
}

}  // namespace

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
    std::memmove(enc.x + 2, enc.x, 22 * sizeof(int));
    enc.x[1] = xin1;
    enc.x[0] = xin2;
    int sumEven = 0, sumOdd = 0;
    for (int i = 0; i < 24; i += 2) {
        sumEven += enc.x[i] * G722qmf[i];
        sumOdd += enc.x[i + 1] * G722qmf[i + 1];
    }
    int xl = (sumEven + sumOdd) >> 13;
    int xh = (sumEven - sumOdd) >> 13;

    // Low band: SUBTRA, QUANTL against the 30 decision levels.
    int el = sat16(xl - enc.low.s);
    int wd = el >= 0 ? el : -(el + 1);
    const int i = lowBandLevel(wd, enc.low.det);
    int ilow = el < 0 ? kIln[i] : kIlp[i];
    G722LowUpdate(&enc.low, ilow, G722LowDifference(&enc.low, ilow));

    // High band: SUBTRA, QUANTH.
    int eh = sat16(xh - enc.high.s);
    wd = eh >= 0 ? eh : -(eh + 1);
    int mih = wd >= ((564 * enc.high.det) >> 12) ? 2 : 1;
    int ihigh = eh < 0 ? kIhn[mih] : kIhp[mih];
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

// Pushes three rounded input samples and returns one 16000 Hz value.
static int pushThree(G7xxContext* c, const int* in) {
    for (int i = 0; i < 3; ++i) G7xxPush(c, G7xxRound16(in[i]));
    // The filter is symmetric: pairs of values share a tap. The taps' magnitudes add to
    // 57 239, so 16-bit values cannot overflow, summed in any order.
    const int32_t* h = G7xxHistory(c);
    int32_t sum = h[13] * G722firtab[13];
    for (int k = 0; k < 13; ++k) sum += (h[k] + h[26 - k]) * G722firtab[k];
    return sum >> 16;
}

int G722Encode(int* samples, int count, G7xxContext* context) {
    if (!context || context->length != 27 || !samples || count < 6) return 0;
    int n = count / 6;
    uint8_t* out = reinterpret_cast<uint8_t*>(samples);
    for (int g = 0; g < n; ++g) {
        int x1 = pushThree(context, samples + 6 * g);
        int x2 = pushThree(context, samples + 6 * g + 3);
        out[g] = G722EncodePair(x1, x2);  // byte g lies within samples already consumed
    }
    return n;
}
