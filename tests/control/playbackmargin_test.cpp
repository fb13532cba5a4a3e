// The playback fill the audio loop keeps: where it starts on a sound card and behind a sound
// server, when it rises and where it stops.
#include "PlaybackMargin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlaybackMargin, StartsLowOnACardAndAboveAServerCycleBehindAServer) {
    const struct {
        int buffer, period;
        bool card;
        int target, slack;
    } cases[] = {
        {4096, 256, true, 1024, 256},   // a card keeps four periods, 21.3 ms at 48 kHz
        {4096, 256, false, 2048, 256},  // a server's plug-in half its buffer, 42.7 ms
        {2048, 256, true, 1024, 256},   // a card that grants only 2048 frames as before
        {1024, 256, true, 512, 256},    // a card with a small buffer keeps half of it
        {1024, 256, false, 512, 256},   {4096, 300, false, 1800, 300},  // whole periods
        {4096, 2048, true, 2048, 1024},  // a card with two long periods keeps one
        {4096, 0, false, 2048, 1024},    // no period: frame by frame
        {0, 256, true, 0, 0},            // nothing granted: nothing kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buffer) + "/" + std::to_string(c.period) +
                     (c.card ? " card" : " server"));
        PlaybackMargin m;
        m.Start(c.buffer, c.period, c.card);
        EXPECT_EQ(m.Target(), c.target);
        EXPECT_EQ(m.Slack(), c.slack);
        EXPECT_EQ(m.Rises(), 0);
    }
}

// On a card a look that finds less than a period queued raises the target by a period, once
// per dip; behind a server the plug-in's free count runs a cycle ahead of the sound and says
// nothing, so only an underrun raises it there.
TEST(PlaybackMargin, RisesByAPeriodOncePerDipAndAtEachUnderrun) {
    PlaybackMargin card;
    card.Start(4096, 256, true);
    const struct {
        int fill;
        int target;
    } looks[] = {
        {768, 1024},  // a period played since the last write
        {256, 1024},  // a period left: no danger yet
        {255, 1280},  // nearly empty: a period more
        {0, 1280},    // the same dip
        {300, 1280},  // refilled: the next dip counts again
        {10, 1536},
    };
    for (const auto& l : looks) {
        card.Look(l.fill);
        EXPECT_EQ(card.Target(), l.target) << "fill " << l.fill;
    }
    EXPECT_EQ(card.Rises(), 2);
    // An underrun rises, and the empty buffer found right after it is the same dip.
    EXPECT_TRUE(card.Underrun());
    EXPECT_FALSE(card.Look(0));
    EXPECT_EQ(card.Target(), 1792);

    PlaybackMargin server;
    server.Start(4096, 256, false);
    for (int fill : {0, 1, 255, 2048, 0}) EXPECT_FALSE(server.Look(fill)) << fill;
    EXPECT_EQ(server.Target(), 2048);
    EXPECT_TRUE(server.Underrun());
    EXPECT_EQ(server.Target(), 2304);
    EXPECT_EQ(server.Rises(), 1);
}

// The target stops where the fill and its slack would pass three quarters of the buffer, which
// leaves room for a capture burst of several periods.
TEST(PlaybackMargin, StopsRisingAtThreeQuartersOfTheBuffer) {
    for (const bool card : {true, false}) {
        SCOPED_TRACE(card ? "card" : "server");
        PlaybackMargin m;
        m.Start(4096, 256, card);
        for (int i = 0; i < 40; i++) m.Underrun();
        EXPECT_EQ(m.Target(), 2816);
        EXPECT_LE(m.Target() + m.Slack(), 4096 * 3 / 4);
        EXPECT_EQ(m.Rises(), card ? 7 : 3);
        // Start begins a new run from the start again.
        m.Start(4096, 256, card);
        EXPECT_EQ(m.Target(), card ? 1024 : 2048);
        EXPECT_EQ(m.Rises(), 0);
    }
}

}  // namespace
