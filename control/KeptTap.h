// The last seconds of a record tap while nothing is recorded.
//
// Record takes a while to set up: the file is opened (on a slow disk or share), the window shows
// the number it moved on to. What is captured, or made for the return file, meanwhile is already
// the recording's: the audio thread keeps the tap's newest frames here, each block with the time
// its first frame was captured (or made), and hands those from the press on to the recording
// first. Each block keeps its own time, so that a gap in capture, a late timestamp or output made
// in bursts times no frame before the press as one after it. Another rate or channel count
// starts the store anew.
//
// The buffers are allocated with the owner; Keep and TakeFrom neither allocate nor lock, and are
// used by the audio thread alone.
#pragma once

#include <cstdint>

class KeptTap {
public:
    explicit KeptTap(int samples);
    ~KeptTap();
    KeptTap(const KeptTap&) = delete;
    KeptTap& operator=(const KeptTap&) = delete;

    // A block of `frames` frames, the first captured at `startNs` (monotonic), the others a frame
    // of the rate apart.
    void Keep(const int* samples, int frames, int channels, int rate, int64_t startNs);
    void Clear();
    int frames() const { return frames_; }

    // Hands the kept frames captured from `fromNs` on to `take(samples, frames, channels)`, in
    // the order they were kept, and empties the store.
    template <typename Take>
    void TakeFrom(int64_t fromNs, Take take) {
        if (fromNs <= 0) blockCount_ = 0;
        int at = (write_ - frames_ + capacity_) % (capacity_ > 0 ? capacity_ : 1);
        for (int i = 0; i < blockCount_; i++) {
            const Block& b = blocks_[(firstBlock_ + i) % kBlocks];
            const int late = LateFrames(b, fromNs);
            at = (at + late) % capacity_;
            for (int left = b.frames - late; left > 0;) {
                const int piece = left < capacity_ - at ? left : capacity_ - at;
                take(buffer_ + int64_t(at) * channels_, piece, channels_);
                at = (at + piece) % capacity_;
                left -= piece;
            }
        }
        Clear();
    }

    // Blocks kept at most: more, and the oldest frames go. A block that follows the last one
    // within a millisecond joins it.
    static constexpr int kBlocks = 8192;
    static constexpr int64_t kJoinNs = 1000000;

private:
    struct Block {
        int64_t startNs;
        int frames;
    };
    int LateFrames(const Block& b, int64_t fromNs) const;
    void DropOldest(int frames);

    int32_t* buffer_;
    int samples_;
    Block* blocks_;
    int firstBlock_ = 0;
    int blockCount_ = 0;
    int capacity_ = 0;
    int channels_ = 0;
    int rate_ = 0;
    int write_ = 0;
    int frames_ = 0;
};
