/*
 * Carries decoded audio through a fixed set of reusable buffers. Loading decodes one packet into a
 * record and marks it 1, queueing passes its pointer on, and draining hands the pointers out in
 * order. Draining leaves the state at 1, so a record becomes free only when its state is set back
 * to 0.
 */
#include "WavBuf.h"

#include <cstring>

#include "LiveUDP.h"

WavBufPool::WavBufPool()
{
    for (WavBuf& b : bufs_) {
        b.state.store(0, std::memory_order_relaxed);
        b.samples = nullptr;
        b.frameCount = 0;
        b.readOffset = 0;
    }
    for (WavBuf*& q : queue_)
        q = nullptr;
    InitWavBuf();
}

// Records handed out by GetWavBuf point into this memory, so none may be used after the pool is
// gone.
WavBufPool::~WavBufPool()
{
    for (WavBuf& b : bufs_)
        delete[] b.samples;
}

void WavBufPool::InitWavBuf()
{
    for (WavBuf& b : bufs_) {
        b.state.store(0, std::memory_order_release);
        b.frameCount = 0;
        b.readOffset = 0;
        if (b.samples == nullptr)
            b.samples = new int32_t[kWavBufSamples];
        std::memset(b.samples, 0, sizeof(int32_t) * kWavBufSamples);
    }
    for (WavBuf*& q : queue_)
        q = nullptr;
}

int WavBufPool::LoadUdp(int index, liveudp* receiver)
{
    if (index < 0 || index >= kWavBufCount || receiver == nullptr)
        return 0;
    WavBuf& b = bufs_[index];
    // The old state is not checked, so the caller must pick a record that is free.
    b.state.store(0, std::memory_order_relaxed);
    b.frameCount = 0;
    b.readOffset = 0;
    int frames = receiver->WavLoadUdp(b.samples);
    // With no frames the record stays free, and its zero frameCount makes PlayWriteUdp skip it.
    if (frames > 0) {
        b.frameCount = static_cast<uint32_t>(frames);
        b.state.store(1, std::memory_order_relaxed);
    }
    return frames;
}

void WavBufPool::PlayWriteUdp(int index)
{
    if (index < 0 || index >= kWavBufCount || bufs_[index].frameCount == 0)
        return;
    // A full queue cannot be told from an empty one: such a buffer is given back instead.
    if ((write_ + 1) % kWavBufCount == read_) {
        bufs_[index].state.store(0, std::memory_order_release);
        return;
    }
    queue_[write_] = &bufs_[index];
    write_ = (write_ + 1) % kWavBufCount;
}

int WavBufPool::PlayUdp(int index, liveudp* receiver)
{
    int frames = LoadUdp(index, receiver);
    PlayWriteUdp(index);
    return frames;
}

void WavBufPool::LoadUnprepare(int index)
{
    if (index >= 0 && index < kWavBufCount)
        bufs_[index].state.store(0, std::memory_order_release);
}

int WavBufPool::GetWavBuf(WavBuf** list)
{
    int n = 0;
    // With read_ 30 and write_ 1 this takes entries 30, 31 and 0 and returns 3. A null list still
    // empties the queue.
    while (read_ != write_) {
        if (list != nullptr)
            list[n] = queue_[read_];
        ++n;
        queue_[read_] = nullptr;
        read_ = (read_ + 1) % kWavBufCount;
    }
    return n;
}

int WavBufPool::InUse() const
{
    int n = 0;
    for (const WavBuf& b : bufs_)
        n += b.state.load(std::memory_order_acquire) == 1 ? 1 : 0;
    return n;
}

int WavBufPool::FirstFree(int limit) const
{
    for (int i = 0; i < limit && i < kWavBufCount; ++i)
        if (bufs_[i].state.load(std::memory_order_acquire) == 0)
            return i;
    return -1;
}
