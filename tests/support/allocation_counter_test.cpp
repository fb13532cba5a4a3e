// The real-time tests prove "no allocation" with this counter: it must see an allocation made
// between begin() and end() on this thread, and nothing else.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "AllocationCounter.h"

using vesktest::AllocationCounter;

TEST(AllocationCounter, SeesOnlyThisThreadsAllocationsInsideTheWindow) {
    if (!AllocationCounter::available) GTEST_SKIP() << "allocation hooks need the AddressSanitizer build";
    std::atomic<bool> go{false}, done{false};
    std::thread other([&] {
        while (!go) std::this_thread::yield();
        auto elsewhere = std::make_unique<int[]>(100);
        done = true;
    });
    AllocationCounter counter;
    auto before = std::make_unique<int[]>(100);  // outside the window
    counter.begin();
    go = true;
    while (!done) std::this_thread::yield();
    counter.end();
    other.join();
    EXPECT_EQ(counter.count(), 0) << "another thread's allocation was counted";

    counter.begin();
    auto inside = std::make_unique<int[]>(100);
    counter.end();
    EXPECT_EQ(counter.count(), 1);
    auto after = std::make_unique<int[]>(100);
    EXPECT_EQ(counter.count(), 1);
}
