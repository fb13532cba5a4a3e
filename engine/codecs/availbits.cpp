#include "availbits.h"

namespace mp2enc {

int sample_rate(const frame_header& header) {
    return kSampleRates[header.sampling_frequency + (header.version ? 0 : 3)];
}

int bitrate_kbps(const frame_header& header) { return kBitrateKbps[header.version ? 1 : 0][header.bitrate_index]; }

int frame_bytes(const frame_header& header) {
    // 1152 samples per frame: 1152 / 8 = 144 bytes per bit/s and Hz.
    // The half sample rates carry the same 1152 samples per frame in Layer II.
    return (int)(144000LL * bitrate_kbps(header) / sample_rate(header));
}

int available_bits(const frame_header& header) { return frame_bytes(header) * 8; }

}  // namespace mp2enc
