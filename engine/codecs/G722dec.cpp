#include "G722dec.h"

#include <cstring>

#include "G722enc.h"

namespace {

// 6-bit inverse quantiser of the low band (mode 1).
const int kQm6[64] = {-136,   -136,   -136,   -136,   -24808, -21904, -19008, -16704, -14984, -13512, -12280,
                      -11192, -10232, -9360,  -8576,  -7856,  -7192,  -6576,  -6000,  -5456,  -4944,  -4464,
                      -4008,  -3576,  -3168,  -2776,  -2400,  -2032,  -1688,  -1360,  -1040,  -728,   24808,
                      21904,  19008,  16704,  14984,  13512,  12280,  11192,  10232,  9360,   8576,   7856,
                      7192,   6576,   6000,   5456,   4944,   4464,   4008,   3576,   3168,   2776,   2400,
                      2032,   1688,   1360,   1040,   728,    432,    136,    -432,   -136};
const int kQm2[4] = {-7408, -1616, 7408, 1616};

inline int limit15(int v) { return v > 16383 ? 16383 : (v < -16384 ? -16384 : v); }

// Module-level decoder state: one G.722 decoder per process.
struct DecoderState {
    G722Band low, high;
    int xd[12];  // receive QMF histories (rl - rh and rl + rh), newest first
    int xs[12];
} dec;

}  // namespace

void G722DecInit() {
    std::memset(&dec, 0, sizeof dec);
    G722BandReset(&dec.low, 32);
    G722BandReset(&dec.high, 8);
}

int DoG722Dec(int* out, int count, const uint8_t* data) {
    if (!out || !data || count <= 0) return 0;
    for (int n = 0; n < count; ++n) {
        int ilow = data[n] & 0x3F;
        int ihigh = data[n] >> 6;
        // The output uses the full 6-bit code; adaptation only its top 4 bits.
        int rl = limit15(dec.low.s + ((dec.low.det * kQm6[ilow]) >> 15));
        G722LowUpdate(&dec.low, ilow, G722LowDifference(&dec.low, ilow));
        int rh = limit15(dec.high.s + ((dec.high.det * kQm2[ihigh]) >> 15));
        G722HighUpdate(&dec.high, ihigh, G722HighDifference(&dec.high, ihigh));

        // Receive QMF: the difference feeds the even taps (first output sample), the sum
        // the odd taps (second). The 2x of the filter is folded into the shift.
        std::memmove(dec.xd + 1, dec.xd, 11 * sizeof(int));
        std::memmove(dec.xs + 1, dec.xs, 11 * sizeof(int));
        dec.xd[0] = rl - rh;
        dec.xs[0] = rl + rh;
        int acc1 = 0, acc2 = 0;
        for (int i = 0; i < 12; ++i) {
            acc1 += dec.xd[i] * G722qmf[2 * i];
            acc2 += dec.xs[i] * G722qmf[2 * i + 1];
        }
        out[2 * n] = static_cast<int>(static_cast<uint32_t>(limit15(acc1 >> 12)) << 17);
        out[2 * n + 1] = static_cast<int>(static_cast<uint32_t>(limit15(acc2 >> 12)) << 17);
    }
    return 2 * count;
}
