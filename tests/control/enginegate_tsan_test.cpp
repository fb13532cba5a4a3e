// The engine is rebuilt and freed on the GUI thread while the audio thread and the datagram
// worker use it. A callback that slips past the busy flag into an engine being freed is a
// use-after-free on air; under ThreadSanitizer (and AddressSanitizer) this test shows it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ControlTestSupport.h"
#include "TimerThread.h"

using namespace vesktest;

TEST(EngineGate, RebuildsNeverOverlapTheAudioCallbacksOrTheWorker)
{
    QtApp();
    CLiveLib owner;
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&s);
    owner.Startlivelib(0);
    owner.talking = true;
    owner.initLive.monitorDelayed = 0;
    owner.worker()->interval = 1;     // the worker ticks as fast as it can
    owner.AudioIsOn = true;           // callbacks run without devices

    std::atomic<bool> stop{false};
    std::atomic<int64_t> entered{0};
    std::thread audio([&] {
        std::vector<int32_t> buf(256 * 2);
        while (!stop) {
            for (size_t i = 0; i < buf.size(); i++)
                buf[i] = static_cast<int32_t>(i * 1000);
            int in = owner.AudioInputBuffer(buf.data(), static_cast<int>(buf.size() * 4), 0);
            int out = owner.AudioOutputBuffer(buf.data(), static_cast<int>(buf.size() * 4));
            if (in > 0 && out > 0)
                entered++;
        }
    });

    for (int round = 0; round < 150; round++) {
        switch (round % 5) {
        case 0: owner.Startlivelib(0); break;
        case 1: owner.Startlivelib(2); break;
        case 2: owner.Startlivelib(1); break;
        case 3: owner.NewProfile(&s); break;
        case 4:
            owner.Stoplivelib();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            owner.Startlivelib(0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    stop = true;
    audio.join();
    owner.AudioIsOn = false;
    EXPECT_GT(entered.load(), 0);
    EXPECT_FALSE(owner.busy.load());
    ASSERT_NE(owner.engine, nullptr);
}

// Destruction with the worker ticking stops and joins it before anything is freed.
TEST(EngineGate, DestructionStopsTheWorkerBeforeFreeingTheEngine)
{
    QtApp();
    for (int round = 0; round < 5; round++) {
        auto* owner = new CLiveLib();
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
        owner->NewProfile(&s);
        owner->Startlivelib(0);
        owner->worker()->interval = 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        delete owner;
    }
    SUCCEED();
}
