// Psychoacoustic model 1 of the Layer II encoder, in integers: levels in hundredths of a
// decibel (-20000 = no level), bark values in hundredths of a bark.
#pragma once

#include <cstdint>

namespace mp2enc {

constexpr int kNoLevel = -20000;

// Loads the threshold tables of a sample rate (Hz, one of the six Layer II rates) and clears
// the histories. bitratePerChannel in kbit/s lowers the threshold in quiet above 95.
// Returns 0, or -1 for an unknown rate.
int Initpsycho_1(int sampleRate, int bitratePerChannel);
// One frame of one channel: 1152 new samples, the smallest scale factor index per subband,
// the signal-to-mask ratios (hundredths of a dB) of the `sblimit` lowest subbands.
void psycho_1(int ch, const int16_t* pcm, const uint8_t* minScale, int sblimit, int32_t* smr);

// Level helpers, exposed for tests.
int32_t plog10i(uint64_t power);
int32_t add_dbi(int32_t a, int32_t b);

}  // namespace mp2enc
