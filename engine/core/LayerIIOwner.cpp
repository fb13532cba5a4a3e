#include "LayerIIOwner.h"

#include <sched.h>

#include <atomic>

namespace {

// Sequentially consistent on purpose: the live side writes the owner and then reads the
// render's inside flag, the render writes its flag and then reads the owner; at least one
// of them sees the other's write.
std::atomic<int> gOwner{LayerIIOwner::kNobody};
std::atomic<bool> gRenderInside{false};
// Live encoders holding it (one per engine; tests may run several): the last one frees it.
std::atomic<int> gLiveHolders{0};

}  // namespace

bool LayerIIOwner::Claim(int owner) {
    int expected = kNobody;
    const bool ok = gOwner.compare_exchange_strong(expected, owner) || expected == owner;
    if (ok && owner == kLive) gLiveHolders.fetch_add(1);
    return ok;
}

void LayerIIOwner::TakeForLive() {
    gLiveHolders.fetch_add(1);
    gOwner.store(kLive);
    while (gRenderInside.load()) sched_yield();
}

void LayerIIOwner::Release(int owner) {
    if (owner == kLive) {
        int n = gLiveHolders.load();
        while (n > 0 && !gLiveHolders.compare_exchange_weak(n, n - 1)) {
        }
        if (n > 1) return;  // another live encoder still holds it
    }
    int expected = owner;
    gOwner.compare_exchange_strong(expected, kNobody);
}

int LayerIIOwner::Owner() {
    return gOwner.load();
}

bool LayerIIOwner::EnterRender() {
    gRenderInside.store(true);
    if (gOwner.load() == kRender) return true;
    gRenderInside.store(false);
    return false;
}

void LayerIIOwner::LeaveRender() {
    gRenderInside.store(false);
}
