// The encoder side's life cycle and its per-frame entry.
#include "LiveMic.h"

#include <cstdio>
#include <cstring>

int livemic::Init(initlive* s) {
    // Init may run again on an object that is already set up, so the old codec handles are
    // released first. This also clears setup, and a refused record therefore leaves EncoderOpen()
    // false.
    Exit();
    failure_[0] = 0;
    if (s == nullptr || s->channels < 1 || s->channels > kMaxChannels || s->inputRate <= 0) {
        snprintf(failure_, sizeof failure_, "the channels or the input rate cannot be processed");
        return -1;
    }
    setup = s;
    channels = s->channels;
    inputRate = s->inputRate;
    micOn_.store(true, std::memory_order_relaxed);
    for (auto& h : clipHold_) h.store(0, std::memory_order_relaxed);
    InputEQ flat;
    std::memset(&flat, 0, sizeof flat);
    InitPreProcessing(flat, 0.0, 0.0);
    // The codec module of the type fixes the frame length; values the buffers cannot hold
    // refuse the set-up.
    if (OpenEncoder(s) != 0) {
        // OpenEncoder puts only some of its refusals into failure_; for the others the text comes
        // from the record's statusText.
        if (failure_[0] == 0)
            snprintf(failure_, sizeof failure_, "%s",
                     s->statusText != nullptr && s->statusText[0] != 0 ? s->statusText : "the set-up was refused");
        Exit();
        return -1;
    }
    // A codec that does not open is no refusal: Init still returns 0 and EncoderOpen() tells the
    // difference.
    if (!enc.codecOpen && failure_[0] == 0)
        snprintf(failure_, sizeof failure_, "the codec could not be opened");
    return 0;
}

int livemic::Exit() {
    CloseEncoder();
    encoderType = ENC_NO_ENCODING;
    setup = nullptr;
    return 0;
}

int livemic::ReceiveAudio(int* frame) {
    // After Exit a late frame ends here, before the tap and the codec.
    if (frame == nullptr || setup == nullptr) return 0;
    if (frameTap != nullptr) frameTap(frameTapContext, frame, frameSize * channels);
    return EncodeFrame(frame);
}
