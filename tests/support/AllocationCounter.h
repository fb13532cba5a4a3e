// Counts heap allocations made by the current thread between begin() and end(), through the
// AddressSanitizer allocator hooks, so a test can prove that a real-time path allocates nothing.
// Without AddressSanitizer `available` is false and the test should skip.
#pragma once

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_ALLOCATION_HOOKS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace vesktest {

class AllocationCounter {
public:
#ifdef VESK_ALLOCATION_HOOKS
    static constexpr bool available = true;
    AllocationCounter() {
        count_() = 0;
        __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
    }
    ~AllocationCounter() { __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr); }
#else
    static constexpr bool available = false;
    AllocationCounter() = default;
#endif
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Only this thread's allocations between begin() and end() are counted.
    void begin() { counting_() = true; }
    void end() { counting_() = false; }
    void reset() { count_() = 0; }
    int count() const { return count_().load(); }

private:
    static bool& counting_() {
        static thread_local bool on = false;
        return on;
    }
    static std::atomic<int>& count_() {
        static std::atomic<int> n{0};
        return n;
    }
    static void OnMalloc(const volatile void*, size_t) {
        if (counting_()) count_()++;
    }
    static void OnFree(const volatile void*) {}
};

}  // namespace vesktest
