// 32-band polyphase analysis filter bank of the Layer II encoder, in fixed point.
#pragma once

#include <cstdint>

namespace mp2enc {

// The widest vector arithmetic the filter bank and the model's transform may use: 0 plain
// C++, 1 SSE2, 2 AVX2 (the default; each where the processor has it). Every choice gives the
// same results; the choice is for tests.
void SetVectorWidth(int widest);
// The width in use: the allowed one, where the processor has it.
int VectorWidth();
// Clears both channels' histories (and builds the constant tables, the matrixing included, on
// the first call).
void Initsubband();
// Takes 32 new samples of channel `ch` (time order) and writes 32 subband samples
// (2^23 = full scale) to `out`.
void WindowFilterSubband(const int16_t* pcm, int ch, int32_t* out);

}  // namespace mp2enc
