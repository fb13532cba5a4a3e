// The audio loop's own clocks: what the playback device still holds when its count can be
// trusted and when it cannot, and when capture has come faster than time passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "CaptureClock.h"
#include "PlaybackClock.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 4096;
constexpr int kTarget = 2048;
constexpr int64_t kMs = 1000000;

// A playback device as the loop sees it: how much it has played by a time, and what it counts
// as queued.
enum class Kind { Card, FastCard, SlowCard, Server, Stale, TakesAll };

struct Device {
    Kind kind;
    int64_t written = 0;
    // Frames played by `ns`: the device's own clock, which may run a little off the system's.
    int64_t Played(int64_t ns) const {
        double rate = kRate;
        if (kind == Kind::FastCard) rate *= 1.0005;
        if (kind == Kind::SlowCard) rate *= 0.9995;
        return std::min<int64_t>(written, int64_t(double(ns) * rate / 1e9));
    }
    // A card counts what it has not played; a server's plug-in counts as free the whole cycle
    // the server has taken ahead of playing it; one whose thread runs only every 20 ms, and now
    // and then not for 60 ms, counts as still queued what was played since; a device that takes
    // everything counts nothing.
    int Fill(int64_t ns) const {
        const int64_t left = written - Played(ns);
        if (kind == Kind::TakesAll) return 0;
        if (kind == Kind::Server) return int(std::max<int64_t>(0, left - 1024 + Played(ns) % 1024));
        if (kind == Kind::Stale) {
            int64_t seen = ns / (20 * kMs) * (20 * kMs);
            if (ns % (2000 * kMs) < 60 * kMs) seen = ns / (2000 * kMs) * (2000 * kMs);
            return int(written - Played(seen));
        }
        return int(left);
    }
};

// Ten minutes: long enough for a device whose clock runs half a thousandth fast to have played
// more than a buffer beyond what the system's clock counts.
constexpr int64_t kRunMs = 600000;

// The loop every 5 ms: it tops the queue up to the target as the clock counts it.
// On every device the queue never runs dry; a device that takes everything is given what the
// time that passed has played, no more than a thousandth faster, after a head start of a buffer.
TEST(PlaybackClock, KeepsEveryDeviceFedAtTheRatesPace) {
    for (const Kind kind :
         {Kind::Card, Kind::FastCard, Kind::SlowCard, Kind::Server, Kind::Stale, Kind::TakesAll}) {
        SCOPED_TRACE("device kind " + std::to_string(int(kind)));
        Device d{kind};
        PlaybackClock clock;
        clock.Start(kRate, kBuffer);
        int64_t leastLeft = INT64_MAX, mostLeft = 0, mostAhead = INT64_MIN;
        for (int64_t ns = kMs; ns <= kRunMs * kMs; ns += 5 * kMs) {
            if (d.written > 0) leastLeft = std::min(leastLeft, d.written - d.Played(ns));
            const int fill = d.Fill(ns);
            const int queued = clock.Queued(fill, ns);
            if (kind == Kind::TakesAll) EXPECT_GE(queued, fill);
            if (kind == Kind::Card || kind == Kind::SlowCard)
                ASSERT_NEAR(queued, fill, 2) << "at " << ns / kMs << " ms";
            const int room = kBuffer - fill;
            const int want = std::min(room, std::max(0, kTarget - queued));
            d.written += want;
            if (want > 0) clock.Wrote(want, d.Fill(ns), ns);
            mostLeft = std::max(mostLeft, d.written - d.Played(ns));
            mostAhead = std::max(mostAhead, d.written - ns * kRate / 1000000000);
        }
        if (kind == Kind::TakesAll) {
            EXPECT_LE(mostAhead, kTarget + kBuffer + kRunMs * kRate / 1000000 + 256)
                << "fed faster than time passes";
            EXPECT_GE(d.written, kRunMs * kRate / 1000) << "fed slower than time passes";
        } else {
            EXPECT_GT(leastLeft, 0) << "the device ran dry";
            EXPECT_LE(mostLeft, kBuffer) << "given more than it holds";
        }
    }
}

// What was queued is gone after the device was put right: the clock counts nothing until the
// next write, and a new run starts from nothing.
TEST(PlaybackClock, ForgetsWhatARecoveryOrANewRunDropped) {
    PlaybackClock clock;
    clock.Start(kRate, kBuffer);
    EXPECT_EQ(clock.Queued(0, 10 * kMs), 0);
    clock.Wrote(kBuffer + kTarget, 0, 10 * kMs);
    EXPECT_EQ(clock.Queued(0, 10 * kMs), kTarget);
    EXPECT_EQ(clock.Queued(0, 10 * kMs + 500 * kMs), 0) << "half a second later all has been played";
    clock.Wrote(kBuffer + kTarget, 0, 20 * kMs);
    clock.Restart();
    EXPECT_EQ(clock.Queued(100, 21 * kMs), 100);
    clock.Wrote(kBuffer + kTarget, 0, 30 * kMs);
    clock.Start(kRate, kBuffer);
    EXPECT_EQ(clock.Queued(0, 31 * kMs), 0);
}

// Capture period by period or in blocks of two seconds after a backlog is always due; capture
// that comes as fast as it is read is held to the time that passed once it has run ahead by
// the lead.
TEST(CaptureClock, HoldsBackOnlyCaptureThatComesFasterThanTimePasses) {
    const struct {
        const char* name;
        int64_t everyMs;  // a delivery this often (0: as fast as it is read, every millisecond)
        int frames;       // of this many frames
        int backlog;      // and this many at the start
        bool heldBack;
    } cases[] = {
        {"period by period", 0, 0, 0, false},
        {"blocks of two seconds after a backlog", 2000, 2 * kRate, 2 * kRate, false},
        {"a backlog of two seconds and a block soon after it", 2000, 2 * kRate, 4 * kRate, false},
        {"a device that delivers everything at once", 1, 2016, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureClock clock;
        const int64_t start = 5 * kMs;
        clock.Start(start, kRate);
        clock.Took(c.backlog);
        bool held = false;
        int64_t read = c.backlog;
        for (int64_t ms = 1; ms <= 20000; ms++) {
            const int64_t ns = start + ms * kMs;
            const int ahead = clock.AheadMs(ns);
            held = held || ahead > 0;
            if (ahead > 0) {
                EXPECT_LE(ahead, CaptureClock::kLeadMs + 1);
                continue;
            }
            int frames = 0;
            if (c.everyMs == 0 && ms % 16 == 0) frames = 768;  // 256 frames every 5.33 ms
            if (c.everyMs > 0 && ms % c.everyMs == 0) frames = c.frames;
            clock.Took(frames);
            read += frames;
            if (c.heldBack)
                EXPECT_LE(read, (ms * kRate / 1000) * 1001 / 1000 + kRate * CaptureClock::kLeadMs / 1000 +
                                    c.frames);
        }
        EXPECT_EQ(held, c.heldBack);
        if (c.heldBack) EXPECT_GE(read, 20 * kRate) << "held back more than the time that passed";
    }
}

}  // namespace
