// Records that the engine core keeps for its audio paths: the tone generators and the send
// delay line. The audio functions themselves are members of live2lib (ASIO.cpp).
#pragma once

#include <cstdint>

// A sine generator by recursion: x and y chase each other, k = 2 pi f 65536 / rate.
struct ToneOscillator {
    int32_t x;
    int32_t y;
    int32_t k;
};

// DTMF tone towards the far end and the local tone (DTMF or the alert tone) at the outputs.
struct ToneState {
    int32_t sendRemaining;   // frames
    ToneOscillator send[2];
    int32_t localRemaining;  // frames
    int32_t localSilentTail; // frames at the end of the local tone that stay silent
    ToneOscillator local[2];
};

constexpr int kSendDelaySamples = 131072;
constexpr int kDtmfKeys = 12;

// Oscillator step for a frequency at a rate: trunc(2 pi f 65536 / rate).
int32_t ToneStep(double hz, int rate);
