// Sample-rate conversion: one polyphase windowed-sinc filter in fixed point.
//
// Two families share the filter: the "uni" converters produce a wanted number of output
// frames (file player, encoder input), the "down" converters consume the input at hand
// (receiver). Samples are interleaved signed 32-bit with the signal in the top bits.
//
// Each instance builds its own polyphase bank from the shared prototype table:
//  - the cutoff follows the lower of the two rates, so neither images nor aliases pass;
//  - every phase is normalised, so the DC gain is exactly 1.0 at every rate pair;
//  - the phase steps through the exact reduced ratio of the two rates, so rates that are
//    not multiples of 100 Hz (22050, 11025, 7350) never drift.
// Nothing here allocates: the bank lives inside the instance, which the caller owns.
#pragma once

#include <cstdint>

constexpr int SRC_TABLE_SIZE = 7681;    // prototype entries 0..7680, symmetric about 3840
constexpr int SRC_TABLE_CENTRE = 3840;
constexpr int SRC_HOLD_SAMPLES = 16384;  // holding area the uni users keep their input in
constexpr int SRC_BANK_SIZE = 49152;     // polyphase coefficients of one instance
constexpr int SRC_MAX_CHANNELS = 8;
constexpr int SRC_MIN_RATE = 4000;
constexpr int SRC_MAX_RATE = 384000;
constexpr int SRC_MAX_RATIO = 48;        // larger rate / smaller rate

// The prototype filter (a sinc shaped by a raised-cosine window), filled by ConvertSRCTables.
extern int src_table_ori[SRC_TABLE_SIZE];

struct srcconvinst {
    int32_t phase;    // position between two input frames, 0 <= phase < outStep
    int32_t inRate;   // Hz; 0 while the instance is not set up
    int32_t outRate;  // Hz
    int32_t inStep;   // inRate / gcd: added to phase per output frame
    int32_t outStep;  // outRate / gcd: one input frame consumed each time phase passes it
    int32_t phases;   // branches in the bank (outStep, or fewer for very odd rate pairs)
    int32_t taps;     // input frames each output frame reads: the look-ahead margin
    int32_t table[SRC_BANK_SIZE];  // phases x taps coefficients, each branch summing to 2^27
    // Input frames not yet consumed, kept here by the users of a uni converter.
    int32_t hold[SRC_HOLD_SAMPLES];
    int32_t holdFill;
};

// Builds the prototype table once per process; safe to call again. Returns 0.
int ConvertSRCTables();

// Set-up: 0 on success, -1 for rates outside SRC_MIN_RATE..SRC_MAX_RATE, a ratio above
// SRC_MAX_RATIO or a null instance (the instance is then left unusable).
// Uni also empties the holding area.
int InitSRCUni(srcconvinst* inst, int inputRate, int outputRate);
int InitSRCDown(srcconvinst* inst, int inputRate, int outputRate);

// Produce exactly `outFrames` output frames; return the input frames consumed, or -1 for a
// bad call (instance not set up, negative count, channels outside 1..8, null buffers).
// The input must hold SRCInputNeeded(inst, outFrames) frames.
int DoSRCUni(const int* in, int* out, int outFrames, srcconvinst* inst);
int DoSRCUnis(const int* in, int* out, int outFrames, srcconvinst* inst);
int DoSRCUniMChn(const int* in, int* out, int outFrames, srcconvinst* inst, int channels);

// Convert while more than `taps` input frames remain (the filter's reach); the frames
// produced go to *outCount, the return value is the input frames consumed (-1 for a bad
// call). The output needs room for SRCOutputMax(inst, inFrames) frames.
int DoSRCDownr(const int* in, int* out, int inFrames, int* outCount, srcconvinst* inst);
int DoSRCDownrs(const int* in, int* out, int inFrames, int* outCount, srcconvinst* inst);
int DoSRCDownrMchn(const int* in, int* out, int inFrames, int* outCount, srcconvinst* inst, int channels);

// Input frames a uni converter reads to produce `outFrames` from its present phase
// (consumed frames plus the look-ahead); -1 when the instance is not set up.
int SRCInputNeeded(const srcconvinst* inst, int outFrames);
// Largest number of frames a down converter can produce from `inFrames` input frames.
int SRCOutputMax(const srcconvinst* inst, int inFrames);
