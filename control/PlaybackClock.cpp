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

// The clock starts again from the device's count whenever that shows more queued than the clock
// does (a device that counts right and plays a little slower than the clock), and from what was
// just written once the clock says everything before had been played.
void PlaybackClock::Wrote(int frames, int deviceFill, int64_t nowNs) {
    const int64_t written = frames > 0 ? frames : 0;
    const int64_t before = ByClock(nowNs);
    if (anchorNs_ <= 0 || before < 0 || deviceFill >= before + written) {
        const int64_t byClock = written + (anchorNs_ > 0 && before > 0 ? before : 0);
        anchorNs_ = nowNs > 0 ? nowNs : 1;
        anchorFill_ = deviceFill > byClock ? deviceFill : byClock;
        writtenSince_ = 0;
        return;
    }
    writtenSince_ += written;
}

int PlaybackClock::Queued(int deviceFill, int64_t nowNs) const {
    const int64_t byClock = ByClock(nowNs) - reach_;
    const int64_t queued = byClock > deviceFill ? byClock : deviceFill;
    if (queued <= 0) return 0;
    return queued > INT32_MAX ? INT32_MAX : int(queued);
}
