#include "audiothreads.h"

#include <unistd.h>

#include <cstring>

#include "LiveMic.h"

namespace {

int EncodeOnEncoderSide(void* context, int* frame, int) { return static_cast<livemic*>(context)->ReceiveAudio(frame); }

}  // namespace

Threads::Threads() {
    for (int i = 0; i < kQueueSlots; ++i) {
        slot_[i] = new int32_t[kSlotSamples]();
        slotSamples_[i] = 0;
        slotGeneration_[i] = 0;
    }
}

Threads::~Threads() {
    stop();
    for (int i = 0; i < kQueueSlots; ++i) delete[] slot_[i];
}

bool Threads::init(livemic* encoder, initlive* setup) {
    if (encoder == nullptr || setup == nullptr) {
        stop();
        return false;
    }
    return initWork(EncodeOnEncoderSide, encoder, setup->encoderType);
}

bool Threads::initWork(FrameWork work, void* context, int encoderType) {
    // The work and its context change only while no thread can read them.
    stop();
    intervalMs_ = 5;
    work_ = work;
    context_ = context;
    if (work == nullptr || !useThreadFor(encoderType)) return false;
    return start();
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
        running_.store(true, std::memory_order_release);
        return true;
    }
    running_.store(true, std::memory_order_release);
    if (pthread_create(&thread_, nullptr, threadsfunc, this) != 0) {
        running_.store(false, std::memory_order_release);
        return false;
    }
    alive_ = true;
    return true;
}

void Threads::stop() {
    running_.store(false, std::memory_order_release);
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
    if (frame == nullptr || samples < 0 || samples > kSlotSamples) return false;
    const Reservation slot = reserve();
    if (!slot.valid) return false;
    commit(slot, frame, samples);
    return true;
}

Threads::Reservation Threads::reserve() {
    Reservation slot;
    // The generation before the running flag: see stop().
    slot.generation = generation_.load(std::memory_order_acquire);
    if (!running_.load(std::memory_order_acquire)) return slot;
    const uint32_t w = write_.load(std::memory_order_relaxed);
    if (w - read_.load(std::memory_order_acquire) >= uint32_t(kQueueSlots)) {
        lost_.fetch_add(1, std::memory_order_relaxed);
        return slot;
    }
    slot.index = w;
    slot.valid = true;
    return slot;
}

// Only the writer commits, and only the slot of its latest reservation.
void Threads::commit(const Reservation& slot, const int* frame, int samples) {
    if (!slot.valid || frame == nullptr || samples < 0 || samples > kSlotSamples) return;
    const int s = int(slot.index % kQueueSlots);
    std::memcpy(slot_[s], frame, sizeof(int32_t) * size_t(samples));
    slotSamples_[s] = samples;
    slotGeneration_[s] = slot.generation;
    write_.store(slot.index + 1, std::memory_order_release);
}

void Threads::ThreadFunc() {
    // Started after the latest stop(): a frame of an earlier generation was queued before it.
    const uint32_t generation = generation_.load(std::memory_order_acquire);
    uint32_t r = read_.load(std::memory_order_relaxed);
    while (running_.load(std::memory_order_acquire)) {
        usleep(useconds_t(intervalMs_) * 1000);
        while (running_.load(std::memory_order_acquire)) {
            if (r == write_.load(std::memory_order_acquire)) break;
            int s = int(r % kQueueSlots);
            if (slotGeneration_[s] == generation)
                work_(context_, slot_[s], slotSamples_[s]);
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
