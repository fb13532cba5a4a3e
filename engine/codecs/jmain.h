// MPEG audio Layer II encoder (ISO/IEC 11172-3, and ISO/IEC 13818-3 half sample rates) in
// fixed point. One encoder per process; the engine drives it from one thread.
#pragma once

#include <cstdint>

// Input of one frame: two planar channels of 1152 samples (only channel 0 when single channel).
extern short mpegCVinBuffers[2][1152];
// Bytes handed to the send callback, and their count.
extern unsigned char mpegSendBuf[8196];
extern int mpegSendNRB;

// Called with finished bytes in mpegSendBuf / mpegSendNRB (one whole frame, one frame late).
typedef void (*MPegSendFn)();

// rateIndex 0..5: 44100, 48000, 32000 (MPEG-1), 22050, 24000, 16000 (half rates);
// bitrateIndexMinus1 0..13 selects 32..384 kbit/s (MPEG-1) or 8..160 kbit/s (half rates);
// channelFlag 0 single channel, anything else stereo. Returns 0, or -1 for bad arguments or
// when memory cannot be had (the encoder is then closed).
int MPegInit(MPegSendFn send, int rateIndex, int bitrateIndexMinus1, int channelFlag);
// Encodes mpegCVinBuffers into one frame; returns the bits written since MPegInit, or -1 when
// no encoder is open or the frame could not be assembled.
long long MPegConvert();
// Hands over the last frame and closes the encoder (nothing happens when closed).
void MPegExit();
