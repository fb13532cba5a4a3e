#include "PlaybackMargin.h"

void PlaybackMargin::Start(int bufferFrames, int periodFrames, bool soundCard) {
    buffer_ = bufferFrames > 0 ? bufferFrames : 0;
    card_ = soundCard;
    // A device with odd periods (none, or more than half its buffer) is steered frame by frame.
    step_ = periodFrames > 0 && periodFrames <= buffer_ / 2 ? periodFrames : 1;
    int start = buffer_ / 2;
    if (card_ && start > kCardStartFrames) start = kCardStartFrames;
    target_ = WholeSteps(start);
    // A card whose periods are longer than that keeps one period.
    if (target_ < step_) target_ = step_ <= buffer_ / 2 ? step_ : buffer_ / 2;
    // A period either way, but never so much that the fill could run into either end.
    slack_ = periodFrames;
    if (slack_ < 1 || slack_ > buffer_ / 4) slack_ = buffer_ / 4;
    ceiling_ = WholeSteps(buffer_ * 3 / 4 - slack_);
    if (ceiling_ < target_) ceiling_ = target_;
    rises_ = 0;
    armed_ = true;
}

bool PlaybackMargin::Look(int fill) {
    if (!card_) return false;
    if (fill >= step_) {
        armed_ = true;
        return false;
    }
    if (!armed_) return false;
    armed_ = false;
    return Rise();
}

bool PlaybackMargin::Underrun() {
    // The empty buffer found right after the recovery is the same dip.
    armed_ = false;
    return Rise();
}

bool PlaybackMargin::Rise() {
    if (target_ + step_ > ceiling_) return false;
    target_ += step_;
    rises_++;
    return true;
}
