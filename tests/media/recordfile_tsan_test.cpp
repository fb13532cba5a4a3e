// The ring hand-over between the audio thread (newdata) and the record tick (writeBuff) on two
// real threads, with a tick that stalls now and then until the ring is full: every block is
// either in the file intact and in order, or counted as dropped; never half of one, never one
// twice.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "MediaTestSupport.h"
#include "recordfile.h"

using namespace mediatest;

TEST(RecordFileThreads, AudioThreadAndTickShareTheRing)
{
    vesktest::TempDir dir;
    recordfile rec(QString::fromStdString(dir.path()), "race", -1, "%b_%n");
    initplay p = {};
    p.channels = 2;
    p.sampleRate = 48000;
    p.bitsPerSample = 24;
    ASSERT_EQ(rec.StartFile(&p), 0);
    std::atomic<bool> running{true};
    std::thread tick([&] {
        for (int i = 0; running.load(); i++) {
            rec.writeBuff();
            // Every tenth tick stalls until the audio thread has found the ring full (or has
            // finished), so the overrun is met however fast or slow the two threads run.
            if (i % 10 == 9) {
                const int64_t seen = rec.Overruns();
                while (running.load() && rec.Overruns() == seen)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    });
    // Block i carries frames [i * 512, i * 512 + 512) of the signal; which ones got in is noted.
    const int blocks = 1200;
    std::vector<char> taken(blocks, 0);
    std::thread audio([&] {
        for (int i = 0; i < blocks; i++) {
            const auto block = signalBlock(int64_t(i) * 512, 512, 2, 48000);
            const int64_t before = rec.FramesTaken();
            rec.newdata(block.data(), 512, 2);
            taken[i] = rec.FramesTaken() > before;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    audio.join();
    running.store(false);
    tick.join();
    ASSERT_EQ(rec.StopFile(), 1);
    int kept = 0;
    for (char t : taken) kept += t;
    EXPECT_EQ(rec.DroppedFrames(), int64_t(blocks - kept) * 512);
    EXPECT_GT(rec.Overruns(), 0) << "the stalls should have filled the ring at least once";
    std::vector<int32_t> decoded;
    ASSERT_TRUE(ffmpegSamples32(rec.FullFileName().toStdString(), &decoded, dir.file("raw")));
    ASSERT_EQ(decoded.size(), size_t(kept) * 512 * 2);
    int64_t wrong = 0;
    size_t at = 0;
    for (int i = 0; i < blocks; i++) {
        if (!taken[i]) continue;
        for (int f = 0; f < 512; f++, at++)
            for (int c = 0; c < 2; c++)
                wrong += decoded[at * 2 + c] != truncated(signalSample(int64_t(i) * 512 + f, c, 48000), 24);
    }
    EXPECT_EQ(wrong, 0);
}
