// Frame size of the Layer II encoder: padding is never used, so every frame has the same size.
#pragma once

#include "common.h"

namespace mp2enc {

// Frame length in bytes: 144 x bitrate / sample rate, rounded down.
int frame_bytes(const frame_header& header);
// Bits of one frame: the frame length in whole bytes x 8.
int available_bits(const frame_header& header);
int sample_rate(const frame_header& header);
int bitrate_kbps(const frame_header& header);

}  // namespace mp2enc
