#include "KeptTap.h"

#include <algorithm>
#include <cstring>

KeptTap::KeptTap(int samples)
    : buffer_(new int32_t[samples > 0 ? samples : 1]), samples_(samples > 0 ? samples : 1) {}

KeptTap::~KeptTap() {
    delete[] buffer_;
}

void KeptTap::Keep(const int* samples, int frames, int channels, int rate, int64_t startNs, int64_t endNs) {
    if (samples == nullptr || frames <= 0 || channels < 1 || rate < 1 || endNs <= 0) {
        frames_ = 0;
        return;
    }
    // At most two seconds, and no more than the buffer holds.
    const int capacity = int(std::min<int64_t>(samples_ / channels, 2 * int64_t(rate)));
    const bool follows = startNs <= 0 || (startNs > endNs_ - kGapNs && startNs < endNs_ + kGapNs);
    if (capacity < 1 || channels != channels_ || rate != rate_ || capacity != capacity_ || !follows) {
        capacity_ = std::max(capacity, 1);
        channels_ = channels;
        rate_ = rate;
        write_ = 0;
        frames_ = 0;
    }
    // Only the newest frames of a block longer than the store.
    const int skip = std::max(0, frames - capacity_);
    for (int done = skip; done < frames;) {
        const int piece = std::min(frames - done, capacity_ - write_);
        memcpy(buffer_ + int64_t(write_) * channels, samples + int64_t(done) * channels,
               sizeof(int32_t) * size_t(piece) * size_t(channels));
        write_ = (write_ + piece) % capacity_;
        done += piece;
    }
    frames_ = std::min(capacity_, frames_ + frames - skip);
    endNs_ = endNs;
}

// Frame i of the kept ones (0 the oldest) was captured (frames_ - i) frames of the rate before
// endNs_; the first one at or after `fromNs` and those after it are the recording's.
void KeptTap::Since(int64_t fromNs, int* at, int* count) const {
    *at = 0;
    *count = 0;
    if (frames_ <= 0 || fromNs <= 0) return;
    const int64_t firstNs = endNs_ - int64_t(frames_) * 1000000000 / rate_;
    const int late =
        fromNs <= firstNs
            ? 0
            : int(std::min<int64_t>(frames_, ((fromNs - firstNs) * rate_ + 999999999) / 1000000000));
    *count = frames_ - late;
    *at = (write_ - frames_ + late + capacity_) % capacity_;
}
