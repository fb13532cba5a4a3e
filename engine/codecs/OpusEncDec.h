// Opus adapter: one libopus encoder and one decoder for the process, converting between
// the engine's 32-bit left-justified samples and the library's 16-bit samples.
//
// Results: a negative value is a libopus error code (OPUS_BAD_ARG, OPUS_INVALID_PACKET...),
// never a length. Callers send an encoded packet only when OpusEncode returned more than 0
// and treat an OpusDecInit result of 0 or below as a failed decoder set-up.
#pragma once

// Frames of the staging buffers: 120 ms of stereo at 48000 Hz.
constexpr int kOpusMaxFrames = 5760;
constexpr int kOpusMaxSamples = kOpusMaxFrames * 2;
// Largest packet one encode call writes.
constexpr int kOpusMaxPacket = 1276;

// Flag word of OpusInit.
constexpr int kOpusFlagApplicationMask = 0x3;  // 0 restricted low delay, 1 VoIP, 2/3 audio
constexpr int kOpusFlagDtx = 0x4;              // bit 2
constexpr int kOpusFlagLossShift = 3;          // bits 3-9: expected packet loss in percent
constexpr int kOpusFlagLossMask = 0x7F;
constexpr int kOpusFlagCbr = 0x400;            // bit 10: constant bitrate

// Replaces the encoder. Returns 0, or the negative libopus error of a failed creation
// (which leaves no encoder).
int OpusInit(int sampleRate, int bitrate, int channels, int flags);
// Encodes frameSize frames of `channels` interleaved samples and writes the packet over
// the start of `samples`. Returns the packet length, 0 without an encoder, or a negative
// libopus error. The packet never exceeds 1276 bytes nor the bytes the frame occupied.
int OpusEncode(int* samples, int frameSize, int channels);
void OpusExit();

// Replaces the decoder with one for the channel count of `packet` (48000 Hz). Returns
// that count (1 or 2), or a negative libopus error (no usable decoder then).
int OpusDecInit(const unsigned char* packet, int length);
// Decodes one packet into `output` (room for frames x channels samples, at most 11520).
// Returns frames per channel, 0 for a corrupt packet, a missing decoder or a channel
// count other than the decoder's.
int OpusDecode(int* output, int length, int channels, const unsigned char* packet);
void OpusDecExit();
