// Whether capture has come faster than the time that passed allows.
//
// A capture device delivers at its own pace: period by period, or in blocks of up to two seconds
// from a sound server whose source hands out audio so (PulseAudio's sine source), with a backlog
// of as much at the start, and a block that may come soon after it. A device that delivers
// everything at once (ALSA's "null") would have the loop read as fast as it can. Such capture is
// read no further ahead of the time that passed than such a backlog and block with a second to
// spare (held back any sooner, a server's capture would overflow); then the loop waits on its own
// clock. The clock allows a thousandth more than the rate, more than any device's clock runs
// ahead of the system's.
//
// Plain integers, used by the audio thread alone.
#pragma once

#include <cstdint>

class CaptureClock {
public:
    // How far capture may run ahead of the time that passed.
    static constexpr int kLeadMs = 5000;

    // Capture (re)starts at `nowNs` at `rate`.
    void Start(int64_t nowNs, int rate);
    void Took(int frames) { taken_ += frames > 0 ? frames : 0; }
    // Milliseconds until capture is due again; 0 while it is.
    int AheadMs(int64_t nowNs) const;

private:
    int rate_ = 48000;
    int64_t startNs_ = 0;
    int64_t taken_ = 0;
};
