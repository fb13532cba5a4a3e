// The encoder thread and its frame queue. The audio thread copies finished input frames into
// one of eight slots; the encoder thread takes them out in order and encodes them, so the
// audio thread never runs a codec that the thread serves.
//
// One writer (audio thread) and one reader (encoder thread) share the queue without a lock:
// each index is written by one side only, a slot is filled before the write index that shows
// it is published, and a slot is released only after it has been encoded, so the writer never
// overwrites a frame that is being encoded. A full queue drops the new frame and counts it.
//
// A stop ends what was queued: every stop() starts a new generation, and each slot carries the
// generation its push saw before it checked that the thread runs. A push that passed that check
// just before a stop may publish its frame after the stop has emptied the queue; the thread
// started next sees the old generation on it and releases the slot without encoding it, so
// nothing queued before a stop is encoded after it (the stop packet stays the last packet).
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "LiveLib.h"

class livemic;
struct livelib_thread;

constexpr int kQueueSlots = 8;
constexpr int kSlotSamples = 16384;  // 64 KiB of int32 per slot

// The per-frame work of the encoder thread: encode `samples` samples of `frame` in place.
typedef int (*FrameWork)(void* context, int* frame, int samples);

class Threads {
public:
    Threads();
    ~Threads();
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    // Stops any running thread, empties the queue and decides by the encoder type whether
    // the thread is used; when it is, starts it and returns whether it runs.
    bool init(livemic* encoder, initlive* setup);
    // The same with any per-frame work in place of the encoder side.
    bool initWork(FrameWork work, void* context, int encoderType);
    // Starts a fresh thread when none is alive; true when one runs.
    bool start();
    // Lets the thread finish the frame it is encoding and joins it; empties the queue.
    void stop();

    // Audio thread: copies one frame into the next slot. False (frame dropped) when the
    // thread is not running, the frame does not fit a slot or the queue is full.
    bool push(const int* frame, int samples);

    // push() in its two halves, public so that a test can hold a push between its check and
    // its publication. reserve() checks that the thread runs and that a slot is free (a full
    // queue counts the frame as lost); commit() fills the reserved slot and publishes it.
    struct Reservation {
        uint32_t index = 0;
        uint32_t generation = 0;
        bool valid = false;
    };
    Reservation reserve();
    void commit(const Reservation& slot, const int* frame, int samples);

    bool running() const { return running_.load(std::memory_order_acquire); }
    bool alive() const { return alive_; }
    int interval() const { return intervalMs_; }
    // Frames dropped because the queue was full.
    uint32_t lostFrames() const { return lost_.load(std::memory_order_relaxed); }
    // Frames a stop left behind, none of them encoded: those still queued when the thread
    // stopped, and those published afterwards by a push that had begun before the stop.
    uint32_t droppedAtStop() const { return droppedAtStop_.load(std::memory_order_relaxed); }
    // Frames waiting in the queue (or being encoded).
    uint32_t queuedFrames() const
    {
        return write_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
    }

    static int thread_join(livelib_thread*) { return 0; }
    static int thread_set_priority(livelib_thread*, int) { return 0; }
    static void thread_exit();

    void ThreadFunc();

private:
    bool useThreadFor(int encoderType);
    void drain();

    int32_t* slot_[kQueueSlots];
    int32_t slotSamples_[kQueueSlots];
    // The generation each slot's frame belongs to; written before the slot is published.
    uint32_t slotGeneration_[kQueueSlots];
    // Free-running frame counters; a slot is counter % kQueueSlots.
    std::atomic<uint32_t> read_{0};
    std::atomic<uint32_t> write_{0};
    std::atomic<uint32_t> lost_{0};
    std::atomic<uint32_t> droppedAtStop_{0};
    // Advanced by every stop(), after the running flag is cleared.
    std::atomic<uint32_t> generation_{0};
    int intervalMs_ = 5;
    FrameWork work_ = nullptr;
    void* context_ = nullptr;
    bool alive_ = false;  // owner's thread only: a thread exists and must be joined
    std::atomic<bool> running_{false};
    pthread_t thread_{};
};

// Entry of the encoder thread; returns 0 at once for a null argument.
void* threadsfunc(void* arg);
