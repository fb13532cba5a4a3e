#include "LayerIIOwner.h"

#include <sched.h>

#include <atomic>

namespace {

// Sequentially consistent on purpose: the live side writes the owner and then reads the
// render's inside flag, the render writes its flag and then reads the owner; at least one
// of them sees the other's write.
std::atomic<int> gOwner{LayerIIOwner::kNobody};
std::atomic<bool> gRenderInside{false};

}  // namespace

bool LayerIIOwner::Claim(int owner) {
    int expected = kNobody;
    return gOwner.compare_exchange_strong(expected, owner) || expected == owner;
}

void LayerIIOwner::TakeForLive() {
    gOwner.store(kLive);
    while (gRenderInside.load()) sched_yield();
}

void LayerIIOwner::Release(int owner) {
    int expected = owner;
    gOwner.compare_exchange_strong(expected, kNobody);
}

int LayerIIOwner::Owner() { return gOwner.load(); }

bool LayerIIOwner::EnterRender() {
    gRenderInside.store(true);
    if (gOwner.load() == kRender) return true;
    gRenderInside.store(false);
    return false;
}

void LayerIIOwner::LeaveRender() { gRenderInside.store(false); }
