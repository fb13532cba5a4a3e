#include "audiothreads.h"

#include <sched.h>
#include <unistd.h>

#include <cstring>

#include "LiveMic.h"

namespace {

int EncodeOnEncoderSide(void* context, int* frame, int) { return static_cast<livemic*>(context)->ReceiveAudio(frame); }

uint32_t PowerOfTwoAtLeast(int64_t n) {
    uint32_t p = 1;
    while (p < n && p < uint32_t(kMaxQueueSlots)) p <<= 1;
    return p;
}

}  // namespace

QueueShape Threads::ShapeFor(const initlive& setup) {
    QueueShape shape;
    const int64_t frame = int64_t(setup.frameSize) * setup.channels;
    if (!IsStreamingProtocol(setup.protocol) || setup.frameSize <= 0 || setup.channels <= 0 ||
        setup.inputRate <= 0 || frame > kSlotSamples)
        return shape;
    // Whole frames of input for the hold time, and the usual eight on top.
    const int64_t held = (int64_t(kStreamHoldMs) * setup.inputRate + 1000LL * setup.frameSize - 1) /
                         (1000LL * setup.frameSize);
    shape.depth = int(PowerOfTwoAtLeast(held + kQueueSlots));
    shape.slotSamples = int(frame);
    return shape;
}

Threads::Threads() {
    Reshape(QueueShape());
    for (int i = 0; i < kMaxQueueSlots; ++i) {
        frameSamples_[i] = 0;
        slotGeneration_[i] = 0;
    }
}

Threads::~Threads() {
    stop();
    delete[] storage_;
}

bool Threads::init(livemic* encoder, initlive* setup) {
    if (encoder == nullptr || setup == nullptr) {
        stop();
        return false;
    }
    return initWork(EncodeOnEncoderSide, encoder, setup->encoderType, ShapeFor(*setup));
}

bool Threads::initWork(FrameWork work, void* context, int encoderType, QueueShape shape) {
    // The work and its context change only while no thread can read them.
    stop();
    // A push that saw the thread running before the stop is still writing into a slot: the
    // slots stay until it is done. One that begins now sees the thread stopped.
    while (pushing_.load(std::memory_order_seq_cst)) sched_yield();
    // What such a push published belongs to the stopped thread and to the old slots.
    drain();
    Reshape(shape);
    intervalMs_ = 5;
    work_ = work;
    context_ = context;
    if (work == nullptr || !useThreadFor(encoderType)) return false;
    return start();
}

// Only while no thread runs and no push is under way.
void Threads::Reshape(QueueShape shape) {
    if (shape.depth < 1 || shape.depth > kMaxQueueSlots || (shape.depth & (shape.depth - 1)) != 0 ||
        shape.slotSamples < 1 || shape.slotSamples > kSlotSamples)
        shape = QueueShape();
    if (storage_ != nullptr && uint32_t(shape.depth) == slots_ && shape.slotSamples == slotSamples_) return;
    delete[] storage_;
    storage_ = new int32_t[size_t(shape.depth) * size_t(shape.slotSamples)]();
    slots_ = uint32_t(shape.depth);
    slotSamples_ = shape.slotSamples;
}

// Linear PCM frames are short: poll every millisecond. The ULCC family and AAC-HE(v2)
// encode on the audio thread.
bool Threads::useThreadFor(int encoderType) {
    switch (encoderType) {
    case ENC_L16:
    case ENC_L16_SURR:
    case ENC_L24:
    case ENC_L24_SURR:
        intervalMs_ = 1;
        return true;
    case ENC_ULCC:
    case ENC_ULCC24:
    case ENC_ULCC24_SURR:
    case ENC_ULCC_S:
        intervalMs_ = 1;
        return false;
    case ENC_AAC_HE:
    case ENC_AAC_HEV2:
        return false;
    default:
        return true;
    }
}

bool Threads::start() {
    if (work_ == nullptr) return false;
    if (alive_) {
        running_.store(true, std::memory_order_seq_cst);
        return true;
    }
    running_.store(true, std::memory_order_seq_cst);
    if (pthread_create(&thread_, nullptr, threadsfunc, this) != 0) {
        running_.store(false, std::memory_order_seq_cst);
        return false;
    }
    alive_ = true;
    return true;
}

void Threads::stop() {
    running_.store(false, std::memory_order_seq_cst);
    // After the flag: a push that sees the new generation also sees the thread stopped, so a
    // frame published after this point by a push that passed its check carries the old one.
    generation_.fetch_add(1, std::memory_order_acq_rel);
    if (alive_) {
        // The thread finishes the frame it is encoding and leaves within one interval.
        pthread_join(thread_, nullptr);
        alive_ = false;
    }
    drain();
}

// Only while no thread runs: the caller is the queue's reader now.
void Threads::drain() {
    const uint32_t w = write_.load(std::memory_order_acquire);
    droppedAtStop_.fetch_add(w - read_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    read_.store(w, std::memory_order_release);
}

bool Threads::push(const int* frame, int samples) {
    if (frame == nullptr || samples < 0) return false;
    const Reservation slot = reserve();
    if (!slot.valid) return false;
    return commit(slot, frame, samples);
}

Threads::Reservation Threads::reserve() {
    Reservation slot;
    // Announced before the running flag is read: initWork() stops the thread first and then
    // waits for the announcement to clear, so either it waits or this push sees the stop.
    pushing_.store(true, std::memory_order_seq_cst);
    // The generation before the running flag: see stop().
    slot.generation = generation_.load(std::memory_order_acquire);
    if (!running_.load(std::memory_order_seq_cst)) {
        pushing_.store(false, std::memory_order_release);
        return slot;
    }
    const uint32_t w = write_.load(std::memory_order_relaxed);
    if (w - read_.load(std::memory_order_acquire) >= slots_) {
        // One writer: a plain increment, which the owner's thread only reads.
        lost_.store(lost_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        pushing_.store(false, std::memory_order_release);
        return slot;
    }
    slot.index = w;
    slot.valid = true;
    return slot;
}

// Only the writer commits, and only the slot of its latest reservation. A frame larger than a
// slot is dropped (false); the reservation ends either way.
bool Threads::commit(const Reservation& slot, const int* frame, int samples) {
    if (!slot.valid) return false;
    const bool fits = frame != nullptr && samples >= 0 && samples <= slotSamples_;
    if (fits) {
        const uint32_t s = slot.index & (slots_ - 1);
        std::memcpy(Slot(slot.index), frame, sizeof(int32_t) * size_t(samples));
        frameSamples_[s] = samples;
        slotGeneration_[s] = slot.generation;
        write_.store(slot.index + 1, std::memory_order_release);
    }
    pushing_.store(false, std::memory_order_release);
    return fits;
}

void Threads::ThreadFunc() {
    // Started after the latest stop(): a frame of an earlier generation was queued before it.
    const uint32_t generation = generation_.load(std::memory_order_acquire);
    uint32_t r = read_.load(std::memory_order_relaxed);
    while (running_.load(std::memory_order_acquire)) {
        usleep(useconds_t(intervalMs_) * 1000);
        while (running_.load(std::memory_order_acquire)) {
            if (r == write_.load(std::memory_order_acquire)) break;
            const uint32_t s = r & (slots_ - 1);
            if (slotGeneration_[s] == generation)
                work_(context_, Slot(r), frameSamples_[s]);
            else
                droppedAtStop_.fetch_add(1, std::memory_order_relaxed);
            // Released only now: the writer may refill the slot once it is encoded.
            read_.store(++r, std::memory_order_release);
        }
    }
}

void Threads::thread_exit() { pthread_exit(nullptr); }

void* threadsfunc(void* arg) {
    if (arg == nullptr) return nullptr;
    static_cast<Threads*>(arg)->ThreadFunc();
    return nullptr;
}
