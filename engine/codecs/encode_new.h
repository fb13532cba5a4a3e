// Scale factors, transmission patterns, bit allocation, quantisation and sample output of
// the Layer II encoder.
#pragma once

#include "common.h"
#include "jbitstream.h"

namespace mp2enc {

// Scale factor index per channel, part and subband below sblimit (63 for silence).
void scalefactor_calc_new(const SubbandSamples& samples, ScaleIndices& scalar, int nch, int sblimit);
// Chooses the selection information per subband and replaces the part indices by the
// transmitted ones. A silent part next to louder ones is sent with index 62, the smallest
// scale factor a decoder accepts.
void sf_transmission_pattern(ScaleIndices& scalar, uint8_t scfsi[2][kSbLimit], int nch, int sblimit);
// Allocation table 0..4 for a rate (Hz), version, total bitrate (kbit/s) and channel count.
int pick_table(int sampleRate, int version, int bitrateKbps, int nch);
// Distributes `available` bits; returns the bits used (header and allocation included).
int a_bit_allocation_new(const int32_t smr[2][kSbLimit], const uint8_t scfsi[2][kSbLimit],
                         const ScaleIndices& scalar, uint8_t bitAlloc[2][kSbLimit], int available,
                         const frame_info& info);
// Codes of the allocated samples: [ch][granule][sample of granule][subband].
void subband_quantization_new(const ScaleIndices& scalar, const SubbandSamples& samples,
                              const uint8_t bitAlloc[2][kSbLimit], uint16_t codes[2][12][3][kSbLimit],
                              const frame_info& info);
void write_samples_new(const uint16_t codes[2][12][3][kSbLimit], const uint8_t bitAlloc[2][kSbLimit],
                       const frame_info& info, BitWriter& bw);

}  // namespace mp2enc
