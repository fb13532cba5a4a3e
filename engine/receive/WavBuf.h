// The decoded-audio buffers between the receiver, which fills them from stored packets, and the
// output side, which mixes them into the playback: a fixed pool of 32 buffers and a ready queue.
//
// The queue has one writer (the receiver, on whichever thread holds its decode token) and one
// reader (the output side). A buffer's state is set by the filling thread and cleared with a
// release store by the audio thread once it has mixed every frame, so the filler never writes a
// buffer that is still being played.
#pragma once

#include <cstdint>

#include "LiveLib.h"

class liveudp;

constexpr int kWavBufCount = 32;
// Samples of one decoded buffer (0x20000 bytes).
constexpr int kWavBufSamples = 32768;

class WavBufPool {
public:
    WavBufPool();
    ~WavBufPool();
    WavBufPool(const WavBufPool&) = delete;
    WavBufPool& operator=(const WavBufPool&) = delete;

    // Frees every record, clears every sample area and queue entry (indices stay).
    void InitWavBuf();
    // Decodes the next stored packet into record `index`; returns the frames decoded.
    int LoadUdp(int index, liveudp* receiver);
    // Queues record `index` when it holds frames.
    void PlayWriteUdp(int index);
    int PlayUdp(int index, liveudp* receiver);
    void LoadUnprepare(int index);
    // Moves every queued record into `list` (room for 32) in queue order; returns the count.
    int GetWavBuf(WavBuf** list);

    // Records with state 1 (decoded, queued or being played).
    int InUse() const;
    // First record with state 0 among the first `limit`, or -1.
    int FirstFree(int limit = kWavBufCount) const;
    WavBuf& Record(int index) { return bufs_[index]; }

private:
    WavBuf bufs_[kWavBufCount];
    WavBuf* queue_[kWavBufCount];
    int read_ = 0;
    int write_ = 0;
};
