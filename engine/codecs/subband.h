// 32-band polyphase analysis filter bank of the Layer II encoder, in fixed point.
#pragma once

#include <cstdint>

namespace mp2enc {

// Chooses between the vector and the plain arithmetic of the filter bank and the transform (vector where the
// processor has it, by default). Both give the same subband samples; the choice is for tests.
void SetVectorPaths(bool on);
bool VectorPaths();
// Clears both channels' histories (and builds the constant tables, the matrixing included, on
// the first call).
void Initsubband();
// Takes 32 new samples of channel `ch` (time order) and writes 32 subband samples
// (2^23 = full scale) to `out`.
void WindowFilterSubband(const int16_t* pcm, int ch, int32_t* out);

}  // namespace mp2enc
