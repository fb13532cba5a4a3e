#include "KeptTap.h"

#include <algorithm>
#include <cstring>

KeptTap::KeptTap(int samples)
    : buffer_(new int32_t[samples > 0 ? samples : 1]),
      samples_(samples > 0 ? samples : 1),
      blocks_(new Block[kBlocks]) {}

KeptTap::~KeptTap() {
    delete[] buffer_;
    delete[] blocks_;
}

void KeptTap::Clear() {
    frames_ = 0;
    firstBlock_ = 0;
    blockCount_ = 0;
}

void KeptTap::Keep(const int* samples, int frames, int channels, int rate, int64_t startNs) {
    if (samples == nullptr || frames <= 0 || channels < 1 || rate < 1 || startNs <= 0) {
        Clear();
        return;
    }
    // At most two seconds, and no more than the buffer holds.
    const int capacity = int(std::min<int64_t>(samples_ / channels, 2 * int64_t(rate)));
    if (capacity < 1) {
        Clear();
        return;
    }
    if (channels != channels_ || rate != rate_ || capacity != capacity_) {
        capacity_ = capacity;
        channels_ = channels;
        rate_ = rate;
        write_ = 0;
        Clear();
    }
    // Only the newest frames of a block longer than the store.
    const int skip = std::max(0, frames - capacity_);
    const int kept = frames - skip;
    DropOldest(std::max(0, frames_ + kept - capacity_));
    for (int done = skip; done < frames;) {
        const int piece = std::min(frames - done, capacity_ - write_);
        memcpy(buffer_ + int64_t(write_) * channels, samples + int64_t(done) * channels,
               sizeof(int32_t) * size_t(piece) * size_t(channels));
        write_ = (write_ + piece) % capacity_;
        done += piece;
    }
    const int64_t keptStartNs = startNs + int64_t(skip) * 1000000000 / rate;
    frames_ += kept;
    if (blockCount_ > 0) {
        Block& last = blocks_[(firstBlock_ + blockCount_ - 1) % kBlocks];
        const int64_t lastEndNs = last.startNs + int64_t(last.frames) * 1000000000 / rate;
        if (keptStartNs > lastEndNs - kJoinNs && keptStartNs < lastEndNs + kJoinNs) {
            last.frames += kept;
            return;
        }
    }
    if (blockCount_ == kBlocks) DropOldest(blocks_[firstBlock_].frames);
    blocks_[(firstBlock_ + blockCount_) % kBlocks] = {keptStartNs, kept};
    blockCount_++;
}

// The oldest `frames` frames are overwritten next: their blocks lose them from the front.
void KeptTap::DropOldest(int frames) {
    while (frames > 0 && blockCount_ > 0) {
        Block& b = blocks_[firstBlock_];
        const int n = std::min(frames, b.frames);
        b.frames -= n;
        b.startNs += int64_t(n) * 1000000000 / rate_;
        frames_ -= n;
        frames -= n;
        if (b.frames == 0) {
            firstBlock_ = (firstBlock_ + 1) % kBlocks;
            blockCount_--;
        }
    }
}

// The frames of a block captured before `fromNs`: frame i was captured i frames of the rate after
// its first; the first one at or after `fromNs` is the recording's.
int KeptTap::LateFrames(const Block& b, int64_t fromNs) const {
    if (fromNs <= b.startNs) return 0;
    const int64_t length = int64_t(b.frames) * 1000000000 / rate_;
    if (fromNs - b.startNs > length) return b.frames;
    return int(std::min<int64_t>(b.frames, ((fromNs - b.startNs) * rate_ + 999999999) / 1000000000));
}
