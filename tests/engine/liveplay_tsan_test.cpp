// The file player across its two threads: a play tick refilling the queue while the audio
// thread reads with both readers. Both readers must see the file's samples in order,
// never a chunk that was released and refilled under them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "LivePlay.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

// A stereo clip whose every frame tells its number (`right` gives the right channel's value),
// and the player's set-up for it.
struct NumberedClip {
    TempDir dir;
    FileToPublish file;
    initlive setup;
    initplay play;

    NumberedClip(int frames, int16_t (*right)(int)) {
        std::vector<int16_t> s((size_t)frames * 2);
        for (int i = 0; i < frames; i++) {
            s[2 * (size_t)i] = (int16_t)(1 + i % 30000);  // never (0, 0): that is a gap
            s[2 * (size_t)i + 1] = right(i);
        }
        const std::string path = dir.file("a.wav");
        ok = writeWav16(path, s, 48000, 2);
        memset(&file, 0, sizeof file);
        strcpy(file.path, path.c_str());
        memset(&setup, 0, sizeof setup);
        setup.inputRate = 48000;
        setup.outputChannels = 2;
        memset(&play, 0, sizeof play);
        play.channels = 2;
        play.sampleRate = 48000;
        play.fileCount = 1;
        play.files = &file;
        play.startPosition = -1;
    }
    ~NumberedClip() {
        free(file.parts);
        free(file.levels);
    }
    bool ok = false;
};

// The owner's thread: it runs both the tick and, every 40 ticks, a restart of the list (under its
// play lock), `restarts` times; then the tick alone until the clip is done, which sets `ended`.
// `handedOver` counts the restarts taken over while the player ran.
std::thread RestartingTick(liveplay& p, NumberedClip& clip, int restarts, std::atomic<bool>& ended,
                           int* handedOver) {
    return std::thread([&p, &clip, restarts, &ended, handedOver] {
        for (int i = 0; !ended.load(); i++) {
            if (i % 40 == 39 && i / 40 < restarts) {
                p.Init(clip.play, &clip.setup);
                if (handedOver && p.Running()) (*handedOver)++;
                p.Run(true);
            }
            if (p.CheckBuffers(false) == 0 && i / 40 >= restarts) ended.store(true);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
}

}  // namespace

TEST(LivePlayThreads, TickAndAudioThreadShareTheQueue) {
    const int frames = 48000 * 6;
    NumberedClip clip(frames, [](int i) { return (int16_t)(-1 - i % 30000); });
    ASSERT_TRUE(clip.ok);
    liveplay p;
    p.Init(clip.play, &clip.setup);
    p.Run(true);
    std::atomic<bool> ended{false};
    std::thread tick([&] {
        while (!ended.load()) {
            if (p.CheckBuffers(false) == 0) ended.store(true);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::vector<int32_t> in, out;
    std::vector<int32_t> a(512), b(512);
    // The audio thread: faster than real time. It keeps reading until the tick has seen the
    // end and the queue has run dry, however slowly a loaded machine lets the tick run.
    int quiet = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (quiet < 400 && std::chrono::steady_clock::now() < deadline) {
        p.GetAudio(a.data(), 256, 2, 1);
        p.GetAudio(b.data(), 256, 2, 0);
        in.insert(in.end(), a.begin(), a.end());
        out.insert(out.end(), b.begin(), b.end());
        const bool silent = b[0] == 0 && b[510] == 0 && a[0] == 0 && a[510] == 0;
        quiet = ended.load() && silent ? quiet + 1 : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    ended.store(true);
    tick.join();
    // Underruns give silence; whatever was played must be the file in order.
    for (const auto* got : {&in, &out}) {
        int next = 0;
        for (size_t i = 0; i + 1 < got->size(); i += 2) {
            int32_t l = (*got)[i], r = (*got)[i + 1];
            if (l == 0 && r == 0) continue;  // an underrun gives silence
            ASSERT_LT(next, frames);
            ASSERT_EQ((1 + next % 30000) * 65536, l) << "frame " << next;
            ASSERT_EQ((-1 - next % 30000) * 65536, r) << "frame " << next;
            next++;
        }
        EXPECT_EQ(frames, next);
    }
}

// Restarts from the tick thread while the audio thread reads with both readers: each reader
// plays the file in order and, at a restart, goes on from its first frame; never a chunk of a
// replaced job after that job was freed, never one refilled under it.
TEST(LivePlayThreads, RestartsHandOverWhileTheAudioThreadReads) {
    const int frames = 48000 * 2;
    // Each frame tells its number: left counts within 30000, right the thirty thousands.
    NumberedClip clip(frames, [](int i) { return (int16_t)(1 + i / 30000); });
    ASSERT_TRUE(clip.ok);
    liveplay p;
    p.Init(clip.play, &clip.setup);
    p.Run(true);
    const int kRestarts = 12;
    std::atomic<bool> ended{false};
    int handedOver = 0;  // restarts taken over while the player ran
    std::thread tick = RestartingTick(p, clip, kRestarts, ended, &handedOver);
    std::vector<int32_t> in, out;
    std::vector<int32_t> a(512), b(512);
    int quiet = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (quiet < 400 && std::chrono::steady_clock::now() < deadline) {
        // A stopped player gives nothing (and leaves the buffer as it was).
        std::fill(a.begin(), a.end(), 0);
        std::fill(b.begin(), b.end(), 0);
        if (p.GetAudio(a.data(), 256, 2, 1) > 0) in.insert(in.end(), a.begin(), a.end());
        if (p.GetAudio(b.data(), 256, 2, 0) > 0) out.insert(out.end(), b.begin(), b.end());
        quiet = ended.load() && b[0] == 0 && b[510] == 0 && a[0] == 0 && a[510] == 0 ? quiet + 1 : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    ended.store(true);
    tick.join();
    EXPECT_GE(handedOver, 1);
    for (const auto* got : {&in, &out}) {
        int next = 0, starts = 0;
        for (size_t i = 0; i + 1 < got->size(); i += 2) {
            const int32_t l = (*got)[i], r = (*got)[i + 1];
            if (l == 0 && r == 0) continue;  // an underrun gives silence
            if (l == 65536 && r == 65536) {  // the first frame: a start
                next = 0;
                starts++;
            }
            ASSERT_LT(next, frames);
            ASSERT_EQ((1 + next % 30000) * 65536, l) << "frame " << next;
            ASSERT_EQ((1 + next / 30000) * 65536, r) << "frame " << next;
            next++;
        }
        EXPECT_GE(starts, 2) << "restarts were played";
        EXPECT_EQ(frames, next) << "the last start plays to the end";
    }
}

// The lead changes on the audio thread (a connection or a recording starts and ends while the
// clip plays) while the tick thread restarts the list and tops the queue up: nothing races, and
// each reader's frames only go forward, but for each start's first frame.
TEST(LivePlayThreads, TheLeadChangesWhileTheTickRestarts) {
    const int frames = 48000 * 2;
    NumberedClip clip(frames, [](int i) { return (int16_t)(1 + i / 30000); });
    ASSERT_TRUE(clip.ok);
    liveplay p;
    p.Init(clip.play, &clip.setup);
    p.Run(true);
    std::atomic<bool> ended{false};
    std::thread tick = RestartingTick(p, clip, 6, ended, nullptr);
    std::vector<int32_t> got[2];
    std::vector<int32_t> a(512);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (int period = 0; !ended.load() && std::chrono::steady_clock::now() < deadline; period++) {
        p.SetLead((period / 50) % 2);
        for (int reader : {1, 0}) {
            std::fill(a.begin(), a.end(), 0);
            if (p.GetAudio(a.data(), 256, 2, reader) > 0)
                got[reader].insert(got[reader].end(), a.begin(), a.end());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    ended.store(true);
    tick.join();
    for (const auto& frames : got) {
        int last = -1;
        for (size_t i = 0; i + 1 < frames.size(); i += 2) {
            const int32_t l = frames[i], r = frames[i + 1];
            if (l == 0 && r == 0) continue;
            const int number = (r / 65536 - 1) * 30000 + l / 65536 - 1;
            if (number != 0) ASSERT_GT(number, last) << "a frame went back";
            last = number;
        }
        EXPECT_GE(last, 0) << "nothing was read";
    }
}
