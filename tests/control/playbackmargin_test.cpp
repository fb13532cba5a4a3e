// The playback fill the audio loop keeps: where it starts on a sound card and behind a sound
// server, when it rises and where it stops.
#include "PlaybackMargin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Behind a sound server a queue that ran out is a dry spell the plug-in may not report: the loop
// came back later than the fill it left lasts, granting the server a cycle (half the start
// target) it may have taken ahead of the plug-in's count. The target goes at once to three
// quarters of the buffer, 64 ms, above where underruns stop, and each spell is counted once
// however many looks it lasts. When a stream starts to play is not known, at the start and after
// an underrun: only a queue seen playing once counts when it runs out.
TEST(PlaybackMargin, AServerQueueThatRanOutRaisesTheTargetToThreeQuartersOncePerSpell) {
    PlaybackMargin server;
    server.Start(4096, 256, false);
    const struct {
        int left, played;
        bool changed;
        int target, spells;
    } looks[] = {
        {2048, 4000, false, 2048, 0},  // just started: not known to play yet
        {-1, 0, false, 2048, 0},       // nothing written since: no sign either way
        {2048, 256, false, 2048, 0},   // playing
        {2048, 3071, false, 2048, 0},  // late, but within what the server may hold ahead
        {2048, 3072, true, 3072, 1},   // ran out: straight to three quarters of the buffer
        {1024, 5000, false, 3072, 1},  // the same spell
        {-1, 0, false, 3072, 1},       // not known: the spell goes on
        {3072, 512, false, 3072, 1},   // playing again: the next time it runs out is a new spell
        {3072, 4096, true, 3072, 2},   // counted, though the target cannot rise further
    };
    for (const auto& l : looks) {
        SCOPED_TRACE("left " + std::to_string(l.left) + ", played " + std::to_string(l.played));
        EXPECT_EQ(server.Returned(l.left, l.played, 256), l.changed);
        EXPECT_EQ(server.Target(), l.target);
        EXPECT_EQ(server.DrySpells(), l.spells);
    }
    EXPECT_EQ(server.Rises(), 1);
    // An underrun cannot raise it further, and the stream the recovery starts anew is not known
    // to play until it has been seen to.
    EXPECT_FALSE(server.Underrun());
    EXPECT_EQ(server.Target(), 3072);
    EXPECT_FALSE(server.Returned(3072, 9000, 256));
    EXPECT_FALSE(server.Returned(3072, 256, 256));
    EXPECT_TRUE(server.Returned(3072, 9000, 256));
    EXPECT_EQ(server.DrySpells(), 3);

    // From where underruns stopped it goes on up to the same place.
    PlaybackMargin risen;
    risen.Start(4096, 256, false);
    for (int i = 0; i < 5; i++) risen.Underrun();
    ASSERT_EQ(risen.Target(), 2816);
    risen.Returned(2816, 256, 256);
    EXPECT_TRUE(risen.Returned(2816, 4000, 256));
    EXPECT_EQ(risen.Target(), 3072);

    // A card's free space is exact: its own rules apply.
    PlaybackMargin card;
    card.Start(4096, 256, true);
    card.Returned(1024, 256, 256);
    EXPECT_FALSE(card.Returned(1024, 9000, 256));
    EXPECT_EQ(card.Target(), 1024);
    EXPECT_EQ(card.DrySpells(), 0);
}

// A raised target behind a server steps back a period once the queue has stayed whole for two
// minutes, then a period every ten seconds, down to where it started; any sign of trouble starts
// the quiet time again. The time is the device's frames at its own rate.
TEST(PlaybackMargin, StepsBackAfterTwoQuietMinutesDownToWhereItStarted) {
    for (const int rate : {48000, 44100, 96000}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        PlaybackMargin m;
        m.Start(4096, 256, false, rate);
        m.Returned(2048, 256, 0);
        m.Returned(2048, 4000, 256);
        ASSERT_EQ(m.Target(), 3072);
        double elapsed = 0;
        // Whole looks of a tenth of a second each, until `seconds` after the dry spell.
        auto playUntil = [&](double seconds) {
            for (; elapsed + 0.05 < seconds; elapsed += 0.1) m.Returned(2048, 256, rate / 10);
        };
        const struct {
            double seconds;
            int target;
        } steps[] = {
            {119.9, 3072}, {120.1, 2816},               // two quiet minutes: a period back
            {129.9, 2816}, {130.1, 2560},               // then a period every ten seconds
            {140.1, 2304}, {150.1, 2048}, {400, 2048},  // never below where it started
        };
        for (const auto& s : steps) {
            playUntil(s.seconds);
            EXPECT_EQ(m.Target(), s.target) << "after " << s.seconds << " s";
        }
        EXPECT_EQ(m.Rises(), 1);
    }

    // An underrun or another dry spell on the way down starts the two minutes again.
    for (const bool underrun : {true, false}) {
        SCOPED_TRACE(underrun ? "underrun" : "dry spell");
        PlaybackMargin m;
        m.Start(4096, 256, false);
        m.Returned(2048, 256, 0);
        m.Returned(2048, 4000, 256);
        for (int i = 0; i < 1310; i++) m.Returned(2048, 256, 4800);  // 131 s: two periods back
        ASSERT_EQ(m.Target(), 2560);
        if (underrun)
            m.Underrun();  // a period up
        else
            m.Returned(2048, 4000, 4800);  // 3/4 of the buffer again
        const int raised = underrun ? 2816 : 3072;
        EXPECT_EQ(m.Target(), raised);
        for (int i = 0; i < 1190; i++) m.Returned(2048, 256, 4800);  // 119 s
        EXPECT_EQ(m.Target(), raised);
        for (int i = 0; i < 20; i++) m.Returned(2048, 256, 4800);
        EXPECT_EQ(m.Target(), raised - 256);
    }

    // A card keeps what it rose to.
    PlaybackMargin card;
    card.Start(4096, 256, true);
    card.Underrun();
    for (int i = 0; i < 3000; i++) card.Returned(1024, 256, 4800);
    EXPECT_EQ(card.Target(), 1280);
}

// A server's plug-in that reports no usable period (none, or more than half its buffer) is
// steered frame by frame; its raised target still steps back as anyone's does, a loop period at
// a time, and is where it started two and a half minutes after the dry spell, not hours later.
TEST(PlaybackMargin, ADeviceWithoutUsablePeriodsStepsBackAsSoonAsAnyOther) {
    const struct {
        int buffer, period;
        int raised, afterTwoMinutes, start;
    } cases[] = {
        {4096, 256, 3072, 2816, 2048},   // the usual periods, for comparison
        {4096, 0, 3072, 2816, 2048},     // no period reported
        {4096, 3000, 3072, 2816, 2048},  // one period longer than half the buffer
        {4096, 4096, 3072, 2816, 2048},  // the whole buffer one period
        {512, 0, 384, 256, 256},         // a small buffer: a quarter of it at a time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buffer) + "/" + std::to_string(c.period));
        PlaybackMargin m;
        m.Start(c.buffer, c.period, false);
        ASSERT_EQ(m.Target(), c.start);
        m.Returned(c.start, 256, 0);
        m.Returned(c.start, c.buffer * 2, 256);
        ASSERT_EQ(m.Target(), c.raised);
        for (int i = 0; i < 1201; i++) m.Returned(c.start, 256, 4800);  // 120.1 s
        EXPECT_EQ(m.Target(), c.afterTwoMinutes);
        for (int i = 0; i < 300; i++) m.Returned(c.start, 256, 4800);  // 30 s more
        EXPECT_EQ(m.Target(), c.start);
    }
}

// When a clip ends, the devices close once the queue and what a device holds beyond its count
// have been heard: a period more on a card, a server's cycle (half the start target) behind a
// server; never more than a buffer and that.
TEST(PlaybackMargin, APlayOutLastsTheQueueAndWhatTheDeviceHoldsBeyondIt) {
    PlaybackMargin card, server;
    card.Start(4096, 256, true);
    server.Start(4096, 256, false);
    const struct {
        int queued, card, server;
    } cases[] = {
        {0, 256, 1024}, {1792, 2048, 2816}, {2048, 2304, 3072}, {-5, 256, 1024}, {9000, 4352, 5120},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(card.PlayOutFrames(c.queued), c.card) << c.queued;
        EXPECT_EQ(server.PlayOutFrames(c.queued), c.server) << c.queued;
    }
}

}  // namespace

// Where the loop, with no capture come, tops the queue up. While capture comes in cycles shorter
// than the target (a card's periods, a server's cycles) it is due long before the queue runs down
// to a quarter of the target: topping up any sooner took output, and the microphone's monitor in
// it, ahead of its capture (on PipeWire at 1024 frames, 171 times in 20 s). Behind a server whose
// capture came in a block of more than twice the target within ten seconds, a whole cycle stays
// queued: down to a quarter, capture in blocks of seconds left 10 ms queued between them, and the
// server ran dry. The first second of a server's capture is taken to be such: the sine source
// hands out a backlog at once and then nothing for two seconds, and at a quarter PulseAudio ran
// dry within the clip's first 20 ms.
TEST(PlaybackMargin, TopsUpWithoutCaptureWhileAServerCycleIsStillQueuedWhenCaptureComesInBlocks) {
    const int second = 48000;
    const struct {
        const char* name;
        bool card;
        std::vector<int> gaps;  // frames between one capture and the next
        int cyclesAfter;        // then this many server cycles of 1024 frames
        int lowWater;
    } cases[] = {
        {"a card", true, {256, 256, 256}, 0, 256},
        {"a card with a block of capture", true, {256, 2 * second, 256}, 0, 256},
        {"a server just started", false, {}, 0, 1024},
        {"a server whose backlog came at the start", false, {0, 0, 0, 0}, 0, 1024},
        {"a server delivering in cycles for most of a second", false, {}, 40, 1024},
        {"a server delivering every cycle", false, {1024, 1024, 2048}, 100, 512},
        {"a server after a block of two seconds", false, {1024, 2 * second, 0, 0}, 3, 1024},
        {"a server delivering in cycles for nine seconds after a block",
         false,
         {2 * second},
         9 * second / 1024,
         1024},
        {"a server delivering in cycles for ten seconds after a block",
         false,
         {2 * second},
         10 * second / 1024 + 1,
         512},
        {"a server after a block just over twice the target", false, {2 * 2048 + 1}, 0, 1024},
        {"a server whose cycle as long as the target came late", false, {2 * 2048}, 50, 512},
    };
    for (const auto& c : cases) {
        PlaybackMargin m;
        m.Start(4096, 256, c.card);
        for (int gap : c.gaps) m.CaptureCame(gap);
        for (int i = 0; i < c.cyclesAfter; i++) m.CaptureCame(1024);
        EXPECT_EQ(m.LowWater(), c.lowWater) << c.name;
    }
    // A raised target keeps a server cycle below it while capture comes in blocks.
    PlaybackMargin server;
    server.Start(4096, 256, false);
    server.CaptureCame(2 * second);
    server.Underrun();
    EXPECT_EQ(server.LowWater(), server.Target() - 1024);
}
