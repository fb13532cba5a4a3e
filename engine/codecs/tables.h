// Constant tables of the Layer II encoder: analysis window, matrixing, scale factors,
// quantisation classes and the allocation tables.
#pragma once

#include "common.h"

namespace mp2enc {

extern const int32_t enwindowi[512];       // analysis window C[i] x 2^21 (exact)
extern int16_t filteri[16][32];             // round(16384 cos((2i+1) k pi / 64))
extern const int32_t scalefactori[64];      // round(2^(1-i/3) x 2^23)
extern const int32_t ai[kQuantClasses];     // quantiser factor A x 32768
extern const int32_t bi[kQuantClasses];     // quantiser offset B x 32768 (+1)
extern const int shift2n[kQuantClasses];    // right shift keeping the class's bits
extern const int steps2n[kQuantClasses];    // the class's most significant code bit
extern const int steps[kQuantClasses];
extern const int bits[kQuantClasses];       // bits per code (grouped: per group of three)
extern const int group[kQuantClasses];      // 3 one code per sample, 1 grouped
extern const int SNRi[kQuantClasses + 1];   // dB x 100; entry 0 = no allocation

// Fills the matrixing table (once, at encoder start).
void InitTables();
// Parses allocation table `table` (0..4) into `info` (nbal, alloc, sblimit).
// Returns 0, or -1 for an unknown table or a malformed table text.
int read_bit_alloc(int table, frame_info* info);

}  // namespace mp2enc
