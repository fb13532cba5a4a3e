// Onset finding of the latency harness: only a rise after enough quiet counts, so a tone's own
// zero crossings and a short dip inside a burst start nothing.
#include "ToneBurst.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vesktest;

namespace {

std::vector<int> Bursts(const std::vector<std::pair<int, int>>& spans, int length) {
    std::vector<int> x(size_t(length), 0);
    for (auto [from, to] : spans)
        for (int i = from; i < to; ++i) x[size_t(i)] = int(1e6 * std::sin(2 * M_PI * (i - from) / 48.0));
    return x;
}

TEST(ToneBurstOnsets, RiseAfterQuietOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> spans;
        std::vector<long> onsets;
    } cases[] = {
        {"two bursts", {{1000, 2000}, {4000, 5000}}, {1001, 4001}},
        {"burst at the start has no quiet before it", {{0, 500}, {3000, 3500}}, {3001}},
        {"a short gap is no new onset", {{1000, 2000}, {2100, 2500}}, {1001}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        // Index 0 of each burst is sin(0) = 0: the first loud sample is the next one.
        EXPECT_EQ(burstOnsets(Bursts(c.spans, 6000), 100000, 960), c.onsets) << c.name;
    }
}

TEST(ToneBurstOnsets, MedianOfOddAndEvenCounts) {
    EXPECT_EQ(medianOf({}), 0);
    EXPECT_EQ(medianOf({3, 1, 2}), 2);
    EXPECT_EQ(medianOf({4, 1, 3, 2}), 2.5);
}

}  // namespace
