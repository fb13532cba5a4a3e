// The clip player reaches both directions through the engine: the outputs (at the play level,
// or alone in solo mode) and what is sent to the far end (replacing the microphone in solo
// mode, mixed with it otherwise).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveMic.h"
#include "TestSupport.h"
#include "WavFiles.h"

using namespace vesktest;

namespace {

constexpr int kRate = 48000;
constexpr int kPeriod = 256;

struct PlayingEngine {
    initlive setup{};
    livelib lib;
    std::vector<int32_t> sent;

    PlayingEngine() {
        setup.encoderType = ENC_ULCC;  // encodes on the calling thread: frames reach the tap at once
        setup.protocol = PROTO_RTP;
        setup.networkRate = kRate;
        setup.channels = 2;
        setup.inputChannels = 2;
        setup.outputChannels = 2;
        setup.inputRate = kRate;
        setup.outputRate = kRate;
        EXPECT_EQ(lib.Init(&setup), 0);
        sent.reserve(size_t(kRate) * 4);
        lib.Core()->encoder->frameTap = &PlayingEngine::Tap;
        lib.Core()->encoder->frameTapContext = this;
    }
    ~PlayingEngine() { lib.Exit(); }
    static void Tap(void* context, const int* frame, int samples) {
        auto* e = static_cast<PlayingEngine*>(context);
        e->sent.insert(e->sent.end(), frame, frame + samples);
    }
    // Runs `periods` periods with a microphone tone; returns the outputs (interleaved stereo).
    std::vector<int32_t> run(int periods, double micHz) {
        auto mic = sine32(kRate, 2, double(periods) * kPeriod / kRate + 0.01, micHz, -20);
        std::vector<int32_t> out, period(kPeriod * 2);
        for (int p = 0; p < periods; ++p) {
            lib.PlayCheck(false);  // the play tick
            lib.Core()->ASIOAudioIn(mic.data() + size_t(p) * kPeriod * 2, kPeriod, true);
            lib.Core()->ASIOAudioOut(period.data(), kPeriod);
            out.insert(out.end(), period.begin(), period.end());
        }
        return out;
    }
};

std::vector<int16_t> to16(const std::vector<int32_t>& v, size_t from) {
    std::vector<int16_t> r;
    for (size_t i = from; i < v.size(); ++i) r.push_back(int16_t(v[i] >> 16));
    return r;
}

}  // namespace

TEST(PlayerMix, ClipReachesOutputsAndSendInSoloAndMixedMode) {
    TempDir dir;
    std::string path = dir.file("clip.wav");
    ASSERT_TRUE(writeWav16(path, sine16(kRate, 2, 3.0, 1500, -6), kRate, 2));
    for (bool solo : {true, false}) {
        SCOPED_TRACE(solo ? "solo" : "mixed");
        PlayingEngine e;
        e.lib.SetPlayLevel(-6.0, -6.0, solo);
        FileToPublish f = fileRecord(path);
        initplay play{};
        play.channels = 2;
        play.sampleRate = kRate;
        play.fileCount = 1;
        play.files = &f;
        play.startItem = 0;
        play.startPosition = -1;
        e.lib.PlayInit(play);
        e.lib.PlayRun(true);
        auto out = e.run(300, 440);  // 1.6 s
        // Skip the first half second: the player queues its first chunks.
        auto out16 = to16(out, size_t(kRate) / 2 * 2);
        auto left = channelOf(out16, 2, 0);
        EXPECT_NEAR(dominantFrequency(left, kRate), 1500.0, 2.0);
        auto sent16 = to16(e.sent, std::min(e.sent.size(), size_t(kRate) / 2 * 2));
        ASSERT_GT(sent16.size(), size_t(kRate) / 2);
        auto sentLeft = channelOf(sent16, 2, 0);
        if (solo) {
            // The clip alone goes out, at its own level; the microphone's 440 Hz is gone.
            EXPECT_NEAR(dominantFrequency(sentLeft, kRate), 1500.0, 2.0);
            EXPECT_LT(snrDb(sentLeft, kRate, 440.0), -30.0);
        } else {
            // Both are in what is sent: the clip at -6 dB (-12 dBFS) over the microphone at -20.
            EXPECT_NEAR(dominantFrequency(sentLeft, kRate), 1500.0, 2.0);
            EXPECT_GT(snrDb(sentLeft, kRate, 440.0), -30.0);
        }
        freeRecords(&f, 1);
    }
}

// Input held while the engine was rebuilt reaches it afterwards in one catch-up, while the clip
// stood still on the output side: the clip's send side must stand still for it too. Were the
// clip mixed into the held periods, its send side would run ahead of the chunks the player
// queues (two, 341 ms), and what is sent would lose a stretch of the clip once per chunk.
TEST(PlayerMix, HeldInputLeavesTheClipsSendSideWhereTheOutputsAre) {
    TempDir dir;
    std::string path = dir.file("clip.wav");
    ASSERT_TRUE(writeWav16(path, sine16(kRate, 2, 3.0, 1500, -6), kRate, 2));
    PlayingEngine e;
    e.lib.SetPlayLevel(0.0, 0.0, true);
    FileToPublish f = fileRecord(path);
    initplay play{};
    play.channels = 2;
    play.sampleRate = kRate;
    play.fileCount = 1;
    play.files = &f;
    play.startItem = 0;
    play.startPosition = -1;
    e.lib.PlayInit(play);
    e.lib.PlayRun(true);
    e.run(60, 440);
    // A 400 ms rebuild: the periods captured meanwhile come at once, without the clip.
    constexpr int kHeld = 75;
    std::vector<int32_t> silence(kPeriod * 2, 0);
    for (int p = 0; p < kHeld; ++p) e.lib.Core()->ASIOAudioIn(silence.data(), kPeriod, true, false);
    e.run(300, 440);
    // The sent clip has one gap, the held stretch; a longer silence anywhere else is a loss.
    std::vector<int> gaps;
    int run = 0;
    bool started = false;
    for (size_t i = 0; i < e.sent.size() / 2; ++i) {
        if (std::abs(e.sent[i * 2]) < (1 << 16)) {
            run++;
            continue;
        }
        if (run >= 32 && started) gaps.push_back(run);
        started = true;
        run = 0;
    }
    ASSERT_EQ(gaps.size(), 1u) << "the clip as sent breaks " << gaps.size() << " times";
    EXPECT_NEAR(gaps[0], kHeld * kPeriod, 64);
    freeRecords(&f, 1);
}
