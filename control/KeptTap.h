// The last seconds of a record tap while nothing is recorded.
//
// Record takes a while to set up: the file is opened (on a slow disk or share), the window shows
// the number it moved on to. What is captured, or made for the return file, meanwhile is already
// the recording's: the audio thread keeps the tap's newest frames here, with the time just after
// the last of them, and hands those from the press on to the recording first. Frames kept follow
// each other: a block that does not follow the kept ones in time (a gap in capture, a device
// started anew) or comes at another rate or channel count starts the store anew, so that no frame
// from before the press is taken for one after it.
//
// The buffer is allocated with the owner; Keep and TakeFrom neither allocate nor lock, and are
// used by the audio thread alone.
#pragma once

#include <cstdint>

class KeptTap {
public:
    explicit KeptTap(int samples);
    ~KeptTap();
    KeptTap(const KeptTap&) = delete;
    KeptTap& operator=(const KeptTap&) = delete;

    // A block of `frames` frames whose first frame was captured at `startNs` and whose last ends
    // at `endNs`; a `startNs` of 0 says the block follows the kept ones (output made as the device
    // asks, in bursts).
    void Keep(const int* samples, int frames, int channels, int rate, int64_t startNs, int64_t endNs);
    void Clear() { frames_ = 0; }
    int frames() const { return frames_; }

    // Hands the kept frames from `fromNs` on to `take(samples, frames, channels)`, in order, in up
    // to two pieces, and empties the store.
    template <typename Take>
    void TakeFrom(int64_t fromNs, Take take) {
        int at = 0, count = 0;
        Since(fromNs, &at, &count);
        frames_ = 0;
        while (count > 0) {
            const int piece = count < capacity_ - at ? count : capacity_ - at;
            take(buffer_ + int64_t(at) * channels_, piece, channels_);
            at = (at + piece) % capacity_;
            count -= piece;
        }
    }

    // Frames further apart than this from the kept ones do not follow them.
    static constexpr int64_t kGapNs = 20000000;

private:
    void Since(int64_t fromNs, int* at, int* count) const;

    int32_t* buffer_;
    int samples_;
    int capacity_ = 0;
    int channels_ = 0;
    int rate_ = 0;
    int write_ = 0;
    int frames_ = 0;
    int64_t endNs_ = 0;
};
