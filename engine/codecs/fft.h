// Integer fast Hartley transform of 1024 points for the psychoacoustic model.
#pragma once

#include <cstdint>

namespace mp2enc {

constexpr int kFftSize = 1024;

// Fills the bit-reversal pairs and the cosine/sine table (units of 1/16384).
void InitFFT();
// In-place transform: H[k] = sum x[n] (cos + sin)(2 pi n k / 1024).
void fht(int32_t* data);

}  // namespace mp2enc
