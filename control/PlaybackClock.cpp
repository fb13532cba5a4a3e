#include "PlaybackClock.h"

namespace {

// The clock plays this many frames in a thousand more than the rate.
constexpr int64_t kFastPerMille = 1;

}  // namespace

void PlaybackClock::Start(int rate, int bufferFrames) {
    rate_ = rate > 0 ? rate : 48000;
    reach_ = bufferFrames > 0 ? bufferFrames : 0;
    anchorNs_ = 0;
    anchorFill_ = 0;
    writtenSince_ = 0;
}

// Frames played by the clock since the anchor; counted from the anchor each time, so that no
// rounding adds up over many writes.
int64_t PlaybackClock::PlayedSinceAnchor(int64_t nowNs) const {
    if (nowNs <= anchorNs_) return 0;
    const int64_t us = (nowNs - anchorNs_) / 1000;
    const int64_t played = us / 1000000 * rate_ + us % 1000000 * rate_ / 1000000;
    return played + played * kFastPerMille / 1000;
}

int64_t PlaybackClock::ByClock(int64_t nowNs) const {
    if (anchorNs_ <= 0) return 0;
    return anchorFill_ + writtenSince_ - PlayedSinceAnchor(nowNs);
}

// The clock starts again from the device's count whenever that shows at least as much queued as
// the clock does (a device that counts right and plays a little slower than the clock), and from
// what was just written once the clock says everything before had been played. A count higher
// than the clock allows by more than the clock's own error is one the device has not yet brought
// up to date for what it played meanwhile (a server's plug-in whose thread has not run): the clock
// keeps its own.
void PlaybackClock::Wrote(int frames, int deviceFill, int64_t nowNs) {
    const int64_t written = frames > 0 ? frames : 0;
    const int64_t before = ByClock(nowNs);
    const int64_t byClock = written + (anchorNs_ > 0 && before > 0 ? before : 0);
    if (anchorNs_ > 0 && before >= 0 && deviceFill < byClock) {
        writtenSince_ += written;
        return;
    }
    anchorNs_ = nowNs > 0 ? nowNs : 1;
    anchorFill_ = deviceFill > byClock && deviceFill <= byClock + kStaleFrames ? deviceFill : byClock;
    writtenSince_ = 0;
}

// The device's count where it lies between the clock's count less a buffer (a server's plug-in
// counts a cycle taken ahead as free) and the clock's count (a count not yet brought up to date);
// outside that, the nearer bound.
int PlaybackClock::Queued(int deviceFill, int64_t nowNs) const {
    // Nothing written since the start or since a recovery: the device's count is all there is.
    if (anchorNs_ <= 0) return deviceFill > 0 ? deviceFill : 0;
    int64_t clock = ByClock(nowNs);
    if (clock < 0) clock = 0;
    int64_t queued = deviceFill < clock ? deviceFill : clock;
    if (clock - reach_ > queued) queued = clock - reach_;
    if (queued <= 0) return 0;
    return queued > INT32_MAX ? INT32_MAX : int(queued);
}
