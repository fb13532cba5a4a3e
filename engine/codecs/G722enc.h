// G.722 at 64 kbit/s (mode 1), encoder side: the engine's 48000 Hz, 32-bit samples are
// decimated to 16000 Hz and coded by the sub-band ADPCM of ITU-T G.722. This header also
// holds the ADPCM band state and its adaptation, which the decoder shares.
#pragma once

#include <cstdint>

#include "G711.h"

extern const int G722firtab[27];

// Resets the encoder state and returns a context with an empty filter history.
G7xxContext* G722Init();
// Codes `count` samples (a multiple of 6; a remainder is ignored) at 48000 Hz into count / 6
// octets written over the start of `samples`: high band in bits 7-6, low band in bits 5-0.
// Returns the byte count (0 without a context).
int G722Encode(int* samples, int count, G7xxContext* context);
// Frees the context (the G.711 encoder's context has the same shape).
void G722Exit(G7xxContext* context);

// One sub-band's adaptive predictor and scale factor (the variables of ITU-T G.722's blocks).
struct G722Band {
    int s;      // predictor output: sp + sz
    int sp;     // pole section output
    int sz;     // zero section output
    int r2[3];  // reconstructed signal one and two samples back, doubled and saturated as the
                // pole section reads it (index 0 unused)
    int a[3];   // pole coefficients a1, a2 (index 0 unused)
    int p[3];   // partially reconstructed signal one and two back (index 0 unused)
    // Zero section in 16-bit lanes 0-5 (lanes 6 and 7 stay 0): the coefficients b1..b6, and
    // the quantised differences one to six samples back, doubled and saturated as the section
    // reads them (their signs are the differences' signs).
    alignas(16) int16_t zb[8];
    alignas(16) int16_t zd[8];
    int nb;   // logarithmic scale factor
    int det;  // quantiser scale factor
};

// Whether the predictor's zero section uses SSE2 where the processor has it (the default) or
// plain C++; both give the same values. The choice is for tests.
void G722UseVectorPath(bool on);

// Standard reset: everything 0 except the scale factor (32 low band, 8 high band).
void G722BandReset(G722Band* band, int det);
// Low band: difference signal of a 6-bit code through the 4-bit inverse quantiser, then the
// scale factor and predictor updates with that difference.
int G722LowDifference(const G722Band* band, int code6);
void G722LowUpdate(G722Band* band, int code6, int difference);
// High band: the same for a 2-bit code.
int G722HighDifference(const G722Band* band, int code2);
void G722HighUpdate(G722Band* band, int code2, int difference);

// Transmit quadrature mirror filter coefficients h0..h23 (scaled by 8192).
extern const int G722qmf[24];

// The sub-band coder on core-scale 16000 Hz values (older sample first, each within 16 bits,
// as the decimator makes them): one octet.
uint8_t G722EncodePair(int xin1, int xin2);
