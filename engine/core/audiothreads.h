// The encoder thread and its frame queue. The audio thread copies finished input frames into
// the queue's slots; the encoder thread takes them out in order and encodes them, so the audio
// thread never runs a codec that the thread serves.
//
// The queue's depth follows what the stream is for. RTP and SIP keep eight frames: after a stall
// of the audio loop the catch-up frames beyond them are dropped (and counted), which holds the
// link's latency. A stream to a server (Icecast, SHOUTcast) buffers at the server, and a late
// frame is still worth sending there: its queue holds kStreamHoldMs of audio, so every frame of
// a burst or stall of up to two seconds reaches the encoder. The queue is sized by init() on the
// owner's thread; the audio thread never allocates.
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
// A stream to a server keeps this much audio queued: a stall of up to 2 s and a margin.
constexpr int kStreamHoldMs = 3000;
// The deepest queue any set-up gets (a power of two).
constexpr int kMaxQueueSlots = 1024;

// The per-frame work of the encoder thread: encode `samples` samples of `frame` in place.
typedef int (*FrameWork)(void* context, int* frame, int samples);

// How many frames the encoder queue holds and the most samples one frame may have.
struct QueueShape {
    int depth = kQueueSlots;  // frames, a power of two
    int slotSamples = kSlotSamples;
};

class Threads {
public:
    // The shape for a set-up whose encoder is set up (frameSize known): eight slots, or for a
    // streaming protocol enough whole frames for kStreamHoldMs of input, rounded up to a power
    // of two.
    static QueueShape ShapeFor(const initlive& setup);

    Threads();
    ~Threads();
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    // Stops any running thread, empties the queue, shapes it for the set-up (ShapeFor) and
    // decides by the encoder type whether the thread is used; when it is, starts it and returns
    // whether it runs.
    bool init(livemic* encoder, initlive* setup);
    // The same with any per-frame work in place of the encoder side. A new shape is allocated
    // here, on the caller's thread, once no push is under way.
    bool initWork(FrameWork work, void* context, int encoderType, QueueShape shape = QueueShape());
    // Starts a fresh thread when none is alive; true when one runs.
    bool start();
    // Lets the thread finish the frame it is encoding and joins it; empties the queue.
    void stop();

    // Audio thread: copies one frame into the next slot. False (frame dropped) when the
    // thread is not running, the frame does not fit a slot or the queue is full (counted in
    // lostFrames()).
    bool push(const int* frame, int samples);

    // push() in its two halves, public so that a test can hold a push between its check and
    // its publication. reserve() checks that the thread runs and that a slot is free (a full
    // queue counts the frame as lost); commit() fills the reserved slot and publishes it. A
    // valid reservation must be committed before the next initWork(), which waits for it.
    struct Reservation {
        uint32_t index = 0;
        uint32_t generation = 0;
        bool valid = false;
    };
    Reservation reserve();
    bool commit(const Reservation& slot, const int* frame, int samples);

    bool running() const { return running_.load(std::memory_order_acquire); }
    bool alive() const { return alive_; }
    int interval() const { return intervalMs_; }
    // The queue's shape now.
    QueueShape shape() const { return QueueShape{int(slots_), slotSamples_}; }
    // Frames dropped because the queue was full. Written by the audio thread alone.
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
    void Reshape(QueueShape shape);
    int32_t* Slot(uint32_t index) const {
        return storage_ + size_t(index & (slots_ - 1)) * size_t(slotSamples_);
    }

    // The slots, one block of slots_ x slotSamples_ samples. Changed only by initWork() while
    // no thread runs and no push is under way.
    int32_t* storage_ = nullptr;
    uint32_t slots_ = kQueueSlots;  // a power of two
    int slotSamples_ = kSlotSamples;
    int32_t frameSamples_[kMaxQueueSlots];
    // The generation each slot's frame belongs to; written before the slot is published.
    uint32_t slotGeneration_[kMaxQueueSlots];
    // Set by the audio thread from the start of a push to its end; initWork() waits for it to
    // clear before it replaces the slots.
    std::atomic<bool> pushing_{false};
    // Free-running frame counters; a slot is counter % slots_.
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
