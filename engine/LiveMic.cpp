// The encoder side's life cycle and its per-frame entry.
#include "LiveMic.h"

#include <cstring>

namespace {

// Frame length of the encoder types that open no codec module.
constexpr int kPlainFrameSize = 1024;

}  // namespace

int livemic::Init(initlive* s) {
    Exit();
    if (s == nullptr || s->channels < 1 || s->channels > kMaxChannels || s->inputRate <= 0) return -1;
    setup = s;
    channels = s->channels;
    inputRate = s->inputRate;
    micOn_.store(true, std::memory_order_relaxed);
    for (auto& h : clipHold_) h.store(0, std::memory_order_relaxed);
    InputEQ flat;
    std::memset(&flat, 0, sizeof flat);
    InitPreProcessing(flat, 0.0, 0.0);
    // Codec modules open here by encoder type and set their own frame length.
    frameSize = kPlainFrameSize;
    s->frameSize = frameSize;
    encoderType = s->encoderType;
    return 0;
}

int livemic::Exit() {
    encoderType = ENC_NO_ENCODING;
    setup = nullptr;
    return 0;
}

int livemic::ReceiveAudio(int* frame) {
    if (frame == nullptr || setup == nullptr) return 0;
    if (frameTap != nullptr) frameTap(frameTapContext, frame, frameSize * channels);
    return 0;
}
