#include "PlaybackMargin.h"

void PlaybackMargin::Start(int bufferFrames, int periodFrames, bool soundCard, int rate) {
    buffer_ = bufferFrames > 0 ? bufferFrames : 0;
    card_ = soundCard;
    // A device with odd periods (none, or more than half its buffer) is steered frame by frame.
    step_ = periodFrames > 0 && periodFrames <= buffer_ / 2 ? periodFrames : 1;
    int start = buffer_ / 2;
    if (card_ && start > kCardStartFrames) start = kCardStartFrames;
    target_ = WholeSteps(start);
    // A card whose periods are longer than that keeps one period.
    if (target_ < step_) target_ = step_ <= buffer_ / 2 ? step_ : buffer_ / 2;
    start_ = target_;
    // A period either way, but never so much that the fill could run into either end.
    slack_ = periodFrames;
    if (slack_ < 1 || slack_ > buffer_ / 4) slack_ = buffer_ / 4;
    // Frame by frame a raised target would need hours to come back.
    backStep_ = step_;
    if (backStep_ == 1) backStep_ = slack_ < kLoopPeriodFrames ? slack_ : kLoopPeriodFrames;
    if (backStep_ < 1) backStep_ = 1;
    ceiling_ = WholeSteps(buffer_ * 3 / 4 - slack_);
    if (ceiling_ < target_) ceiling_ = target_;
    // A server that ran dry sends it to three quarters of the buffer; the quarter above stays
    // for a capture burst, which the loop answers with no more than brings the fill back.
    dry_ = WholeSteps(buffer_ * 3 / 4);
    if (dry_ < ceiling_) dry_ = ceiling_;
    rises_ = 0;
    drySpells_ = 0;
    armed_ = true;
    // When a stream just started begins to play is not known: only a stream seen playing counts
    // when its queue runs out.
    dryArmed_ = false;
    const long long perSecond = rate > 0 ? rate : 48000;
    quiet_ = 0;
    quietFrames_ = kQuietSeconds * perSecond;
    stepBackFrames_ = kStepBackSeconds * perSecond;
    blockMemoryFrames_ = kBlockMemorySeconds * perSecond;
    // A server's capture may start with a backlog and then leave seconds before its next block
    // (PulseAudio's sine source): until a second of capture has come in cycles, it is taken to.
    blockFrames_ = card_ ? -1 : blockMemoryFrames_ - perSecond;
}

void PlaybackMargin::CaptureCame(int gapFrames) {
    if (card_ || gapFrames < 0) return;
    // Twice the target: a cycle as long as the target, come a little late, is no block.
    if (gapFrames > 2 * target_) {
        blockFrames_ = 0;
    } else if (blockFrames_ >= 0) {
        blockFrames_ += gapFrames;
        if (blockFrames_ > blockMemoryFrames_) blockFrames_ = -1;
    }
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
    // The empty buffer found right after the recovery is the same dip, and the same spell.
    armed_ = false;
    dryArmed_ = false;
    quiet_ = 0;
    return Rise();
}

bool PlaybackMargin::Returned(int leftFill, int playedSince, int frames) {
    if (card_) return false;
    // The plug-in counts as played what the server has taken ahead, up to a cycle.
    const bool ranOut = leftFill >= 0 && playedSince >= leftFill + start_ / 2;
    if (!ranOut) {
        // Still playing (or not known): the spell is over, and the quiet time goes on.
        if (leftFill >= 0) dryArmed_ = true;
        return StepBack(frames);
    }
    quiet_ = 0;
    if (!dryArmed_) return false;
    dryArmed_ = false;
    drySpells_++;
    if (target_ < dry_) {
        target_ = dry_;
        rises_++;
    }
    return true;
}

int PlaybackMargin::PlayOutFrames(int queued) const {
    if (queued < 0) queued = 0;
    if (queued > buffer_) queued = buffer_;
    return queued + (card_ ? slack_ : start_ / 2);
}

bool PlaybackMargin::Rise() {
    if (target_ + step_ > ceiling_) return false;
    target_ += step_;
    rises_++;
    return true;
}

// A raised target goes back a period once the queue has stayed whole for the quiet time, and a
// period every step-back time after that, down to where it started.
bool PlaybackMargin::StepBack(int frames) {
    if (frames > 0) quiet_ += frames;
    if (target_ <= start_ || quiet_ < quietFrames_) return false;
    target_ -= backStep_;
    if (target_ < start_) target_ = start_;
    quiet_ = quietFrames_ - stepBackFrames_;
    return true;
}
