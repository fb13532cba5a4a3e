// Input processing of the encoder side: gains, the low-cut filter, DC removal, the limiter and
// the stereo-to-mono fold-down. Integer arithmetic per sample: Q10 gains, Q28 filter
// coefficients, Q31 limiter factors; the signal runs on a 24-bit scale inside.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Limiter.h"
#include "LiveMic.h"

namespace {

constexpr int32_t kClipLevel = 0x72FF0000;
constexpr int32_t kLowCutDamping = 0x16666660;  // 1.4 in Q28
constexpr double kMuteDb = -60.0;
constexpr int32_t kLargestGain = 1 << 24;  // +84 dB: keeps every product inside 64 bits

inline int32_t Saturate32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

// p x c with c in Q28, computed as the filter was tuned: the low 32 bits go, then x 16.
inline int64_t MulQ28(int64_t p, int32_t c) { return ((p * c) >> 32) * 16; }

int32_t GainFromDb(double db, double offset) {
    if (!(db > kMuteDb)) return 0;  // also NaN
    double g = std::trunc(kInputGainUnity * std::pow(10.0, (db + offset) / 20.0));
    if (!(g < kLargestGain)) return kLargestGain;
    return int32_t(g);
}

}  // namespace

int32_t LowCutCoefficient(int frequency, int rate) {
    if (rate <= 0 || frequency <= 0) return 0;
    float w = float(double(frequency) * 6.283 / rate);
    return int32_t(w * 268435456.0f);
}

void livemic::InitPreProcessing(InputEQ eq, double left, double right) {
    eqOn_.store(eq.eqOn != 0, std::memory_order_relaxed);
    processOn_.store(eq.processOn != 0, std::memory_order_relaxed);
    eqGainDb_.store(eq.eqGainDb, std::memory_order_relaxed);
    for (int b = 0; b < kEqBands; ++b) {
        bandType_[b].store(eq.type[b], std::memory_order_relaxed);
        bandCoef_[b].store(eq.type[b] == kLowCutType ? LowCutCoefficient(eq.frequency[b], inputRate) : 0,
                           std::memory_order_relaxed);
    }
    // The states belong to the audio thread: it clears them at its next period.
    resetRequest_.fetch_add(1, std::memory_order_release);
    SetInputGain(left, right);
}

void livemic::SetInputGain(double left, double right) {
    gainDb_[0] = left;
    gainDb_[1] = right;
    ApplyGains();
}

void livemic::SetTalkback(int on) {
    micOn_.store(on != 0, std::memory_order_relaxed);
    ApplyGains();
}

void livemic::ApplyGains() {
    double offset = eqOn_.load(std::memory_order_relaxed) ? eqGainDb_.load(std::memory_order_relaxed) : 0;
    bool mic = micOn_.load(std::memory_order_relaxed);
    for (int c = 0; c < 2; ++c) gain_[c].store(mic ? GainFromDb(gainDb_[c], offset) : 0, std::memory_order_relaxed);
}

void livemic::TakeResetRequest() {
    uint32_t r = resetRequest_.load(std::memory_order_acquire);
    if (r == resetSeen_) return;
    resetSeen_ = r;
    std::memset(dc_, 0, sizeof dc_);
    std::memset(envelope_, 0, sizeof envelope_);
    std::memset(bandA_, 0, sizeof bandA_);
    std::memset(bandB_, 0, sizeof bandB_);
}

int livemic::ClipHold(int channel) const {
    if (channel < 0 || channel >= kMaxChannels) return 0;
    return clipHold_[channel].load(std::memory_order_relaxed);
}

void livemic::StereoToMono(const int* in, int frames, int* out) {
    int mode = setup != nullptr ? setup->monoMode : 0;
    for (int n = 0; n < frames; ++n) {
        int l = in[2 * n], r = in[2 * n + 1];
        out[n] = mode == 3 ? (l >> 1) + (r >> 1) : mode == 2 ? r : l;
    }
    // The channel that is sent carries its clip indication into the mono channel's place.
    if (mode == 2) clipHold_[0].store(clipHold_[1].load(std::memory_order_relaxed), std::memory_order_relaxed);
    else if (mode != 3) clipHold_[1].store(clipHold_[0].load(std::memory_order_relaxed), std::memory_order_relaxed);
}

int32_t livemic::GainAndLimit(int64_t y, int32_t gain, int channel) {
    int64_t v = (y * gain) >> 10;
    int64_t e = v < 0 ? -v : v;
    if (e > INT32_MAX) e = INT32_MAX;
    int32_t& env = envelope_[channel];
    if (e > env) env = int32_t(e);
    else env -= env >> 13;
    return LimitSample(v, env) * 256;
}

// State-variable high pass: h = x - damping a - b, a += f h, b += f a.
void livemic::LowCut(int band, int* samples, int frames, int channelCount) {
    const int32_t f = bandCoef_[band].load(std::memory_order_relaxed);
    for (int c = 0; c < channelCount && c < 2; ++c) {
        int64_t a = bandA_[band][c], b = bandB_[band][c];
        for (int n = 0; n < frames; ++n) {
            int32_t& x = samples[size_t(n) * channelCount + c];
            int64_t h = Saturate32(x - MulQ28(a, kLowCutDamping) - b);
            x = int32_t(h);
            a = Saturate32(a + MulQ28(h, f));
            b = Saturate32(b + MulQ28(a, f));
        }
        bandA_[band][c] = int32_t(a);
        bandB_[band][c] = int32_t(b);
    }
}

// Clip detection and DC removal on the 24-bit scale: y = x/256 - s/1024, s += y.
static inline int32_t RemoveDc(int32_t x, int64_t& s, std::atomic<int32_t>& clipHold, int rate) {
    if (x > kClipLevel || x < -kClipLevel) clipHold.store(rate, std::memory_order_relaxed);
    int64_t y = int64_t(x >> 8) - (s >> 10);
    s += y;
    return int32_t(y);
}

void livemic::PreProcess(const int* in, int frames, int* out) {
    TakeResetRequest();
    const int ch = channels == 1 ? 1 : 2;
    for (int c = 0; c < kMaxChannels; ++c) {
        int32_t h = clipHold_[c].load(std::memory_order_relaxed);
        clipHold_[c].store(h > frames ? h - frames : 0, std::memory_order_relaxed);
    }
    const bool eq = eqOn_.load(std::memory_order_relaxed);
    if (!eq && !processOn_.load(std::memory_order_relaxed)) {
        if (in != out) std::memmove(out, in, sizeof(int) * size_t(frames) * ch);
        return;
    }
    const size_t count = size_t(frames) * ch;
    for (size_t i = 0; i < count; ++i) out[i] = RemoveDc(in[i], dc_[i % ch], clipHold_[i % ch], inputRate);
    if (eq) {
        for (int b = 0; b < kEqBands; ++b) {
            if (bandType_[b].load(std::memory_order_relaxed) == kLowCutType) LowCut(b, out, frames, ch);
        }
    }
    const int32_t gain[2] = {gain_[0].load(std::memory_order_relaxed), gain_[1].load(std::memory_order_relaxed)};
    for (size_t i = 0; i < count; ++i) out[i] = GainAndLimit(out[i], gain[i % ch], int(i % ch));
    if (ch == 1) clipHold_[1].store(clipHold_[0].load(std::memory_order_relaxed), std::memory_order_relaxed);
}

// More than two channels: clip detection, DC removal, the left gain and the limiter on each.
void livemic::MChnPreProcess(const int* in, int frames, int* out) {
    TakeResetRequest();
    const int ch = channels < 1 ? 1 : channels > kMaxChannels ? kMaxChannels : channels;
    for (int c = 0; c < kMaxChannels; ++c) {
        int32_t h = clipHold_[c].load(std::memory_order_relaxed);
        clipHold_[c].store(h > frames ? h - frames : 0, std::memory_order_relaxed);
    }
    const int32_t gain = gain_[0].load(std::memory_order_relaxed);
    const size_t count = size_t(frames) * ch;
    for (size_t i = 0; i < count; ++i) {
        int c = int(i % ch);
        out[i] = GainAndLimit(RemoveDc(in[i], dc_[c], clipHold_[c], inputRate), gain, c);
    }
}
