// Shared records and constants of the Layer II encoder (jmain and its helpers).
#pragma once

#include <cstdint>

namespace mp2enc {

constexpr int kSbLimit = 32;        // subbands of the filter bank
constexpr int kSamplesPerFrame = 1152;
constexpr int kBlocks = 36;         // blocks of 32 samples per frame
constexpr int kParts = 3;           // scale factor parts of 12 blocks
constexpr int kQuantClasses = 17;

// Fields in the order of the bit stream header.
struct frame_header {
    int version;          // 1 MPEG-1, 0 MPEG-2 half sample rate
    int lay;              // 2
    int error_protection; // 1 when a CRC follows the header
    int dab_extension;
    int dab_length;
    int bitrate_index;
    int sampling_frequency;
    int padding;
    int extension;        // private bit
    int mode;             // 0 stereo, 3 single channel
    int mode_ext;
    int copyright;
    int original;
    int emphasis;
};

// One allocation value of one subband: the quantisation class it selects.
struct al_entry {
    int steps;   // 0 when the value is unused
    int bits;    // code bits: per sample, or per group of three for grouped classes
    int group;   // 3: one code per sample, 1: three samples share one code
    int quant;   // quantisation class 0..16
};

struct frame_info {
    frame_header* header;
    int actual_mode;
    int tab_num;       // allocation table 0..4
    int nch;
    int jsbound;       // no joint stereo: equals sblimit
    int sblimit;
    int nbal[kSbLimit];            // allocation field width per subband
    al_entry alloc[kSbLimit][16];  // the loaded table
};

using SubbandSamples = int32_t[2][kParts][12][kSbLimit];
using ScaleIndices = uint8_t[2][kParts][kSbLimit];

// Bitrates in kbit/s by version (0 half rate, 1 MPEG-1) and index 0..14.
extern const int kBitrateKbps[2][15];
extern const int kSampleRates[6];  // by rate index of MPegInit

}  // namespace mp2enc
