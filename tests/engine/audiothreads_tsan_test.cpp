// The hand-over of input frames from the audio thread to the encoder thread. This file also
// runs under ThreadSanitizer: any data race between the two threads fails the run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveMic.h"
#include "audiothreads.h"

namespace {

constexpr int kFrameSamples = 2048;

// What the encoder thread saw: frames in order, each intact from start to end of its work.
struct Sink {
    std::atomic<int> frames{0};
    std::atomic<int> corrupt{0};
    std::atomic<int> outOfOrder{0};
    std::atomic<int> afterStop{0};
    std::atomic<bool> stopped{false};
    int lastSeq = -1;  // encoder thread only
    int workMicros = 0;
};

void FillFrame(int* f, int samples, int seq) {
    for (int i = 0; i < samples; ++i) f[i] = seq * 65536 + i;
}

bool FrameIntact(const int* f, int samples, int seq) {
    for (int i = 0; i < samples; ++i) {
        if (f[i] != seq * 65536 + i) return false;
    }
    return true;
}

int CheckFrame(void* context, int* frame, int samples) {
    Sink* s = static_cast<Sink*>(context);
    if (s->stopped.load()) s->afterStop++;
    int seq = frame[0] / 65536;
    if (samples != kFrameSamples || !FrameIntact(frame, samples, seq)) s->corrupt++;
    if (s->workMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(s->workMicros));
    // Still intact after the "encoding": nobody wrote into the slot meanwhile.
    if (!FrameIntact(frame, samples, seq)) s->corrupt++;
    if (seq <= s->lastSeq) s->outOfOrder++;
    s->lastSeq = seq;
    s->frames++;
    return 0;
}

// Pushes `count` frames from a thread of its own, like the audio thread does every period.
int PushFrames(Threads& t, int count, int pauseMicros) {
    int accepted = 0;
    std::thread audio([&] {
        std::vector<int> f(kFrameSamples);
        for (int seq = 0; seq < count; ++seq) {
            FillFrame(f.data(), kFrameSamples, seq);
            if (t.push(f.data(), kFrameSamples)) accepted++;
            if (pauseMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros));
        }
    });
    audio.join();
    return accepted;
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    for (int i = 0; i < ms; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace

TEST(EncoderThread, FramesArriveIntactAndInOrder) {
    Threads t;
    Sink sink;
    ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_L16));
    int accepted = PushFrames(t, 400, 300);
    EXPECT_TRUE(WaitFor([&] { return sink.frames.load() == accepted; }, 3000));
    t.stop();
    EXPECT_EQ(sink.frames.load() + int(t.lostFrames()), 400);
    EXPECT_EQ(sink.corrupt.load(), 0);
    EXPECT_EQ(sink.outOfOrder.load(), 0);
}

// A writer far ahead of a slow encoder never overwrites a frame that is being encoded: the
// new frame is dropped and counted instead.
TEST(EncoderThread, FullQueueDropsNewFramesInsteadOfOverwriting) {
    Threads t;
    Sink sink;
    sink.workMicros = 2000;
    ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_MP2));
    int accepted = PushFrames(t, 200, 0);
    EXPECT_GT(t.lostFrames(), 0u);
    EXPECT_EQ(accepted + int(t.lostFrames()), 200);
    EXPECT_TRUE(WaitFor([&] { return sink.frames.load() == accepted; }, 5000));
    t.stop();
    EXPECT_EQ(sink.corrupt.load(), 0);
    EXPECT_EQ(sink.outOfOrder.load(), 0);
}

// stop() returns only after the thread has left: no work runs on state freed after it.
// A later start makes a fresh thread, and frames flow again.
TEST(EncoderThread, StopJoinsAndStartMakesAFreshThread) {
    for (int round = 0; round < 5; ++round) {
        Threads t;
        auto sink = std::make_unique<Sink>();
        sink->workMicros = 500;
        ASSERT_TRUE(t.initWork(CheckFrame, sink.get(), ENC_OPUS_AUDIO));
        PushFrames(t, 30, 100);
        t.stop();
        EXPECT_FALSE(t.alive());
        EXPECT_FALSE(t.running());
        sink->stopped = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(sink->afterStop.load(), 0);
        EXPECT_FALSE(t.push(std::vector<int>(kFrameSamples).data(), kFrameSamples));  // not running: dropped
        sink->stopped = false;
        int before = sink->frames.load();
        ASSERT_TRUE(t.start());
        EXPECT_TRUE(t.alive());
        int accepted = PushFrames(t, 20, 200);
        EXPECT_TRUE(WaitFor([&] { return sink->frames.load() == before + accepted; }, 3000));
        t.stop();
        sink.reset();  // freed while t still exists: nothing may touch it now
    }
}

// A push that has passed its check when the owner stops the thread publishes its frame after
// the stop has emptied the queue. That frame belongs to the stopped thread: the next thread
// releases its slot without working on it, whether the push lands before or after the restart,
// and the frames pushed after the restart are worked on as usual.
TEST(EncoderThread, AFramePushedAcrossAStopIsDroppedNotWorkedOn) {
    struct Case {
        const char* what;
        bool restartBeforePublish;
    } cases[] = {{"published after the restart", true}, {"published before the restart", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Threads t;
        Sink sink;
        ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_L16));
        std::vector<int> f(kFrameSamples);
        for (int seq = 0; seq < 3; ++seq) {
            FillFrame(f.data(), kFrameSamples, seq);
            ASSERT_TRUE(t.push(f.data(), kFrameSamples));
        }
        ASSERT_TRUE(WaitFor([&] { return sink.frames.load() == 3; }, 20000));

        const Threads::Reservation held = t.reserve();
        ASSERT_TRUE(held.valid);
        t.stop();
        EXPECT_FALSE(t.reserve().valid) << "a push after the stop is refused at once";
        if (c.restartBeforePublish) {
            ASSERT_TRUE(t.start());
        }
        FillFrame(f.data(), kFrameSamples, 3);
        t.commit(held, f.data(), kFrameSamples);
        if (!c.restartBeforePublish) {
            ASSERT_TRUE(t.start());
        }
        for (int seq = 4; seq < 7; ++seq) {
            FillFrame(f.data(), kFrameSamples, seq);
            ASSERT_TRUE(t.push(f.data(), kFrameSamples));
        }
        ASSERT_TRUE(WaitFor([&] { return t.queuedFrames() == 0; }, 20000));
        t.stop();
        EXPECT_EQ(t.droppedAtStop(), 1u);
        EXPECT_EQ(sink.frames.load(), 6) << "frames 0-2 and 4-6, never 3";
        EXPECT_EQ(sink.lastSeq, 6);
        EXPECT_EQ(sink.corrupt.load(), 0);
        EXPECT_EQ(sink.outOfOrder.load(), 0);
    }
}

// The owner stops and starts the thread again and again while the audio thread pushes and
// the work is slow, so that stops find frames queued. Every accepted frame is either worked on
// once or dropped at a stop, intact and in order.
TEST(EncoderThread, EveryAcceptedFrameIsWorkedOnOrDroppedAtAStop) {
    Threads t;
    Sink sink;
    sink.workMicros = 300;
    ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_L16));
    std::atomic<bool> run{true};
    std::atomic<int> accepted{0};
    std::thread audio([&] {
        std::vector<int> f(kFrameSamples);
        for (int seq = 0; run; ++seq) {
            FillFrame(f.data(), kFrameSamples, seq);
            if (t.push(f.data(), kFrameSamples)) accepted++;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    for (int round = 0; round < 60; ++round) {
        const int before = sink.frames.load();
        WaitFor([&] { return sink.frames.load() > before; }, 20000);
        t.stop();
        ASSERT_TRUE(t.start());
    }
    run = false;
    audio.join();
    t.stop();
    EXPECT_GT(sink.frames.load(), 60);
    EXPECT_EQ(sink.frames.load() + int(t.droppedAtStop()), accepted.load());
    EXPECT_EQ(sink.corrupt.load(), 0);
    EXPECT_EQ(sink.outOfOrder.load(), 0);
}

TEST(EncoderThread, EncoderTypeDecidesWhetherTheThreadRuns) {
    struct Case {
        int type;
        bool threaded;
        int interval;
    } cases[] = {{ENC_L16, true, 1},      {ENC_L16_SURR, true, 1}, {ENC_L24, true, 1},  {ENC_L24_SURR, true, 1},
                 {ENC_ULCC, false, 1},    {ENC_ULCC24, false, 1},  {ENC_ULCC24_SURR, false, 1},
                 {ENC_ULCC_S, false, 1},  {ENC_AAC_HE, false, 5},  {ENC_AAC_HEV2, false, 5},
                 {ENC_MP2, true, 5},      {ENC_G722, true, 5},     {ENC_OPUS_VOICE, true, 5},
                 {ENC_NO_ENCODING, true, 5}};
    Threads t;
    Sink sink;
    for (const auto& c : cases) {
        EXPECT_EQ(t.initWork(CheckFrame, &sink, c.type), c.threaded) << c.type;
        EXPECT_EQ(t.running(), c.threaded) << c.type;
        EXPECT_EQ(t.interval(), c.interval) << c.type;
    }
    t.stop();
    Threads never;
    auto start = std::chrono::steady_clock::now();
    never.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    // A frame larger than a slot never reaches the queue.
    ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_MP2));
    std::vector<int> big(kSlotSamples + 1);
    EXPECT_FALSE(t.push(big.data(), int(big.size())));
    EXPECT_FALSE(t.push(nullptr, 16));
    t.stop();
}

// The engine's own path: the audio thread runs the input side, whose finished frames reach the
// encoder side on the encoder thread.
namespace {

struct TapCount {
    std::atomic<int> frames{0};
    std::atomic<int> wrongSize{0};
};

void CountFrame(void* context, const int*, int samples) {
    auto* t = static_cast<TapCount*>(context);
    if (samples != 1024 * 2) t->wrongSize++;
    t->frames++;
}

// A stereo 48 kHz set-up whose frames the encoder thread takes without a codec.
initlive StereoUnencoded(int protocol) {
    initlive setup{};
    setup.encoderType = ENC_NO_ENCODING;
    setup.protocol = protocol;
    setup.networkRate = 48000;
    setup.channels = 2;
    setup.inputChannels = 2;
    setup.outputChannels = 2;
    setup.inputRate = 48000;
    setup.outputRate = 48000;
    return setup;
}

}  // namespace

TEST(EncoderThread, AudioThreadHandsFramesToTheEncoderThread) {
    initlive setup = StereoUnencoded(PROTO_RTP);
    livelib lib;
    ASSERT_EQ(lib.Init(&setup), 0);
    live2lib* core = lib.Core();
    ASSERT_TRUE(core->encoderThreadUsed);
    TapCount tap;
    core->encoder->frameTap = CountFrame;
    core->encoder->frameTapContext = &tap;
    const int periods = 400;  // 102400 frames: 100 encoder frames of 1024
    std::thread audio([&] {
        std::vector<int> period(256 * 2, 1000);
        for (int p = 0; p < periods; ++p) {
            core->ASIOAudioIn(period.data(), 256, true);
            if (p % 4 == 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    audio.join();
    EXPECT_TRUE(WaitFor([&] { return tap.frames.load() + int(core->encoderThread->lostFrames()) == 100; }, 3000));
    EXPECT_EQ(tap.wrongSize.load(), 0);
    lib.Exit();  // joins the encoder thread before the encoder side goes
    EXPECT_FALSE(core->encoderThread->alive());
}

// The queue's depth by what the stream is for: eight frames for RTP and SIP, which drop to hold
// their latency; for a stream to a server, whole frames for three seconds of input and eight
// more, as a power of two. A set-up the deep queue cannot serve keeps the eight large slots.
TEST(EncoderThread, QueueDepthFollowsTheProtocol) {
    struct Case {
        const char* what;
        int protocol, frameSize, channels, inputRate;
        int depth, slotSamples;
    } cases[] = {
        {"RTP", PROTO_RTP, 1152, 2, 48000, kQueueSlots, kSlotSamples},
        {"SIP", PROTO_SIP, 960, 1, 48000, kQueueSlots, kSlotSamples},
        {"Icecast MP2 48 kHz", PROTO_ICECAST, 1152, 2, 48000, 256, 2304},            // 125 + 8 frames
        {"SHOUTcast AAC 44.1 kHz", PROTO_SHOUTCAST, 1024, 2, 44100, 256, 2048},      // 130 + 8
        {"Icecast from a 192 kHz card", PROTO_ICECAST, 1152, 2, 192000, 512, 2304},  // 500 + 8
        {"Icecast mono 16 kHz", PROTO_ICECAST, 1152, 1, 16000, 64, 1152},            // 42 + 8
        {"no frame length yet", PROTO_ICECAST, 0, 2, 48000, kQueueSlots, kSlotSamples},
        {"a frame larger than a slot", PROTO_ICECAST, 4096, 8, 48000, kQueueSlots, kSlotSamples},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        initlive setup{};
        setup.protocol = c.protocol;
        setup.frameSize = c.frameSize;
        setup.channels = c.channels;
        setup.inputRate = c.inputRate;
        const QueueShape shape = Threads::ShapeFor(setup);
        EXPECT_EQ(shape.depth, c.depth);
        EXPECT_EQ(shape.slotSamples, c.slotSamples);
        if (c.protocol == PROTO_ICECAST && c.frameSize > 0 && shape.depth != kQueueSlots)
            EXPECT_GE(int64_t(shape.depth) * c.frameSize * 1000, int64_t(kStreamHoldMs) * c.inputRate)
                << "the queue holds the whole hold time";
    }
}

// A burst of two seconds of frames while the encoder is held up: a stream to a server queues
// every one of them, RTP keeps eight and counts the rest as dropped (send figure 6 of the
// connection's quality). Frames arrive intact and in order either way, and the queue can be
// shaped again and again (the thread stopped each time) while nothing is lost or corrupted.
TEST(EncoderThread, AStreamToAServerQueuesAWholeBurst) {
    struct Case {
        const char* what;
        int protocol;
        bool keepsAll;
    } cases[] = {{"Icecast", PROTO_ICECAST, true},
                 {"SHOUTcast", PROTO_SHOUTCAST, true},
                 {"RTP", PROTO_RTP, false},
                 {"Icecast again", PROTO_ICECAST, true}};
    Threads t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        initlive setup{};
        setup.protocol = c.protocol;
        setup.frameSize = kFrameSamples / 2;
        setup.channels = 2;
        setup.inputRate = 48000;
        Sink sink;
        std::atomic<bool> hold{true};
        struct Held {
            Sink* sink;
            std::atomic<bool>* hold;
        } held{&sink, &hold};
        auto work = [](void* context, int* frame, int samples) {
            auto* h = static_cast<Held*>(context);
            while (h->hold->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return CheckFrame(h->sink, frame, samples);
        };
        const uint32_t lostBefore = t.lostFrames();
        ASSERT_TRUE(t.initWork(work, &held, ENC_MP2, Threads::ShapeFor(setup)));
        const int burst = 2 * 48000 / (kFrameSamples / 2);  // two seconds of 1024-frame frames
        const int accepted = PushFrames(t, burst, 0);
        const int lost = int(t.lostFrames() - lostBefore);
        EXPECT_EQ(accepted + lost, burst);
        if (c.keepsAll) {
            EXPECT_EQ(lost, 0);
        } else {
            // The frame being worked on keeps its slot until it is done.
            EXPECT_EQ(accepted, kQueueSlots);
        }
        hold = false;
        EXPECT_TRUE(WaitFor([&] { return sink.frames.load() == accepted; }, 20000));
        t.stop();
        EXPECT_EQ(sink.corrupt.load(), 0);
        EXPECT_EQ(sink.outOfOrder.load(), 0);
    }
}

// The owner shapes the queue again and again (a station of another protocol chosen while the
// microphone keeps the engine alive) while the audio thread pushes without pause: the slots are
// replaced only once no push is writing into them, and every frame worked on is intact and in
// order.
TEST(EncoderThread, ReshapingWhileTheAudioThreadPushesIsSafe) {
    Threads t;
    Sink sink;
    initlive stream{};
    stream.protocol = PROTO_ICECAST;
    stream.frameSize = kFrameSamples / 2;
    stream.channels = 2;
    stream.inputRate = 48000;
    const QueueShape shapes[] = {Threads::ShapeFor(stream), QueueShape()};
    ASSERT_NE(shapes[0].depth, shapes[1].depth);
    ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_MP2, shapes[0]));
    std::atomic<bool> run{true};
    std::thread audio([&] {
        std::vector<int> f(kFrameSamples);
        // A frame refused (the thread stopped, the queue full) is offered again.
        for (int seq = 0; run;) {
            FillFrame(f.data(), kFrameSamples, seq);
            if (t.push(f.data(), kFrameSamples)) seq++;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    for (int round = 0; round < 40; ++round) {
        const int before = sink.frames.load();
        WaitFor([&] { return sink.frames.load() > before; }, 20000);
        ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_MP2, shapes[round % 2 == 0 ? 1 : 0]));
        EXPECT_EQ(t.shape().depth, shapes[round % 2 == 0 ? 1 : 0].depth);
    }
    run = false;
    audio.join();
    t.stop();
    EXPECT_GT(sink.frames.load(), 40);
    EXPECT_EQ(sink.corrupt.load(), 0);
    EXPECT_EQ(sink.outOfOrder.load(), 0);

    // A push caught between its check and its copy holds the reshaping off until it is done;
    // its frame belongs to the stopped thread and is never worked on.
    ASSERT_TRUE(t.initWork(CheckFrame, &sink, ENC_MP2, shapes[0]));
    const int before = sink.frames.load();
    const Threads::Reservation held = t.reserve();
    ASSERT_TRUE(held.valid);
    std::atomic<bool> reshaped{false};
    std::thread owner([&] {
        t.initWork(CheckFrame, &sink, ENC_MP2, shapes[1]);
        reshaped = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(reshaped.load()) << "the slots stay while a push writes into them";
    std::vector<int> f(kFrameSamples);
    FillFrame(f.data(), kFrameSamples, 1 << 14);
    EXPECT_TRUE(t.commit(held, f.data(), kFrameSamples));
    owner.join();
    EXPECT_TRUE(reshaped.load());
    EXPECT_EQ(t.shape().depth, shapes[1].depth);
    EXPECT_EQ(t.queuedFrames(), 0u) << "dropped with the old slots";
    t.stop();
    EXPECT_EQ(sink.frames.load(), before);
}

// The engine's own path: two seconds of capture arriving at once (a stall of the audio loop, or
// a sound server that hands out audio in blocks) while the encoder is held up. For Icecast
// every frame reaches the encoder; for RTP the frames the queue had no room for are the
// connection's dropped-frame figure, counted from the connection's start.
TEST(EncoderThread, EngineKeepsEveryFrameOfABurstForAStream) {
    struct Case {
        const char* what;
        int protocol;
        bool keepsAll;
    } cases[] = {{"Icecast", PROTO_ICECAST, true}, {"RTP", PROTO_RTP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        initlive setup = StereoUnencoded(c.protocol);
        livelib lib;
        ASSERT_EQ(lib.Init(&setup), 0);
        live2lib* core = lib.Core();
        ASSERT_TRUE(core->encoderThreadUsed);
        ASSERT_EQ(setup.frameSize, 1024);
        struct Gate {
            TapCount count;
            std::atomic<bool> hold{true};
        } gate;
        core->encoder->frameTap = [](void* context, const int* frame, int samples) {
            auto* g = static_cast<Gate*>(context);
            while (g->hold.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            CountFrame(&g->count, frame, samples);
        };
        core->encoder->frameTapContext = &gate;
        // The figure counts from the connection's start. (Icecast has no server here: the
        // stream is not connected and drops the encoded frames, which it is not asked about.)
        lib.Connect();
        ConnectionQuality send = {}, receive = {};
        lib.GetConnectionQuality(&send, &receive);
        EXPECT_EQ(send.missingPackets, 0);

        const int periods = 375;  // 96000 frames, two seconds: 93 whole encoder frames
        std::vector<int> period(256 * 2, 1000);
        std::thread audio([&] {
            for (int p = 0; p < periods; ++p) core->ASIOAudioIn(period.data(), 256, true);
        });
        audio.join();
        const int framed = periods * 256 / 1024;
        lib.GetConnectionQuality(&send, &receive);
        const int dropped = send.missingPackets;
        if (c.keepsAll)
            EXPECT_EQ(dropped, 0);
        else
            EXPECT_EQ(dropped, framed - kQueueSlots);
        gate.hold = false;
        EXPECT_TRUE(WaitFor([&] { return gate.count.frames.load() == framed - dropped; }, 20000));
        EXPECT_EQ(gate.count.wrongSize.load(), 0);
        lib.ConnectOff();
        lib.Exit();
    }
}
