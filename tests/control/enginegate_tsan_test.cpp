// The engine is rebuilt and freed on the GUI thread while the audio thread and the datagram
// worker use it. A callback that slips past the busy flag into an engine being freed is a
// use-after-free on air; under ThreadSanitizer (and AddressSanitizer) this test shows it. The
// same holds for a clip's player handed from engine to engine.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ControlTestSupport.h"
#include "TimerThread.h"
#include "WavFiles.h"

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

// A station chosen while a clip plays hands the clip's player from the old engine to the new one
// (and keeps it through a re-initialisation) while the audio thread reads it on both sides and
// the play tick refills it; the input captured meanwhile is held and handed on. Nothing of it may
// race the audio thread or the tick, and the clip is still playing afterwards.
TEST(EngineGate, AClipsPlayerChangesEnginesWhileTheAudioThreadReadsIt)
{
    QtApp();
    TempDir dir;
    std::vector<int16_t> pcm(size_t(10 * 48000) * 2);
    for (size_t i = 0; i < pcm.size(); i++)
        pcm[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
    ASSERT_TRUE(RiffBuilder().fmt(1, 2, 48000, 16).data16(pcm).write(dir.file("clip.wav")));
    CLiveLib owner;
    StationProfile rtp = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    StationProfile icecast = MakeStation(PROTO_ICECAST, ENC_MP2, 48000, 2);
    owner.NewProfile(&rtp);
    owner.Startlivelib(0);
    owner.talking = true;
    owner.initLive.monitorDelayed = 0;
    owner.AudioIsOn = true;  // callbacks run without devices, and Play opens none
    ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(dir.file("clip.wav"))), 0);
    ASSERT_EQ(owner.Play(-1, false), 0);

    std::atomic<bool> stop{false};
    std::thread audio([&] {
        std::vector<int32_t> buf(256 * 2);
        while (!stop) {
            owner.AudioInputBuffer(buf.data(), static_cast<int>(buf.size() * 4), 0);
            owner.AudioOutputBuffer(buf.data(), static_cast<int>(buf.size() * 4));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::thread tick([&] {
        while (!stop) {
            owner.myplayTimer();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (int round = 0; round < 40; round++) {
        if (round % 4 == 3) {
            owner.connectionState = ConnState::Sending;  // a choice during a connection
            owner.NewProfile(round % 8 == 3 ? &icecast : &rtp);
            owner.connectionState = ConnState::Idle;
        } else {
            owner.NewProfile(round % 2 == 0 ? &icecast : &rtp);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stop = true;
    audio.join();
    tick.join();
    EXPECT_TRUE(owner.playing.load());
    ASSERT_NE(owner.engine, nullptr);
    EXPECT_NE(owner.engine->PlayStatus(), nullptr) << "the clip's player did not reach the last engine";
    owner.Play(-2, false);
    owner.AudioIsOn = false;
}
