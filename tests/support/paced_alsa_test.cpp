// The paced virtual sound device must behave like hardware, or every audio-thread test that
// uses it proves nothing: real pacing, the configured capture tone, playback kept intact,
// xruns when the application falls behind, and a clean device failure.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "PacedAlsa.h"

using namespace vesktest;
using Clock = std::chrono::steady_clock;

namespace {

snd_pcm_t* openPcm(snd_pcm_stream_t stream, snd_pcm_format_t format, unsigned rate, unsigned channels,
                   snd_pcm_uframes_t bufferFrames = 2048) {
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, PacedAlsa::pcmName(), stream, 0) < 0) return nullptr;
    snd_pcm_hw_params_t* hw;
    snd_pcm_hw_params_alloca(&hw);
    snd_pcm_hw_params_any(pcm, hw);
    snd_pcm_uframes_t period = 256, buffer = bufferFrames;
    bool ok = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) == 0 &&
              snd_pcm_hw_params_set_format(pcm, hw, format) == 0 &&
              snd_pcm_hw_params_set_channels(pcm, hw, channels) == 0 &&
              snd_pcm_hw_params_set_rate(pcm, hw, rate, 0) == 0 &&
              snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, nullptr) == 0 &&
              snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer) == 0 && snd_pcm_hw_params(pcm, hw) == 0;
    if (!ok) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

}  // namespace

TEST(PacedAlsa, CaptureIsPacedAndCarriesTheTone) {
    struct Case {
        snd_pcm_format_t format;
        unsigned rate, channels;
        double hz, db;
    } cases[] = {{SND_PCM_FORMAT_S32_LE, 48000, 2, 1000, -6}, {SND_PCM_FORMAT_S16_LE, 44100, 1, 440, -20}};
    for (const auto& c : cases) {
        PacedAlsaOptions o;
        o.frequency = c.hz;
        o.levelDb = c.db;
        PacedAlsa dev(o);
        // A generous buffer: a loaded test machine must not turn this into an overrun test.
        snd_pcm_t* pcm = openPcm(SND_PCM_STREAM_CAPTURE, c.format, c.rate, c.channels, 16384);
        ASSERT_NE(pcm, nullptr);
        const int bytes = snd_pcm_format_width(c.format) / 8;
        std::vector<uint8_t> buf(256 * c.channels * bytes);
        std::vector<int16_t> got;
        auto t0 = Clock::now();
        ASSERT_EQ(snd_pcm_start(pcm), 0);
        size_t frames = 0;
        while (frames < c.rate / 2) {
            snd_pcm_sframes_t n = snd_pcm_readi(pcm, buf.data(), 256);
            if (n == -EPIPE) {  // still overran: start again rather than measure a phase jump
                ASSERT_EQ(snd_pcm_recover(pcm, static_cast<int>(n), 1), 0);
                got.clear();
                frames = 0;
                t0 = Clock::now();
                continue;
            }
            ASSERT_GT(n, 0) << snd_strerror(static_cast<int>(n));
            for (long i = 0; i < n * static_cast<long>(c.channels); ++i) {
                int32_t s;
                if (bytes == 4) {
                    memcpy(&s, &buf[i * 4], 4);
                    s >>= 16;
                } else {
                    int16_t v;
                    memcpy(&v, &buf[i * 2], 2);
                    s = v;
                }
                got.push_back(static_cast<int16_t>(s));
            }
            frames += n;
        }
        double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        snd_pcm_close(pcm);
        // Half a second of audio cannot arrive much faster than half a second.
        EXPECT_GT(seconds, 0.4);
        EXPECT_LT(seconds, 2.0);
        auto ch = channelOf(got, c.channels, static_cast<int>(c.channels) - 1);
        EXPECT_NEAR(dominantFrequency(ch, c.rate), c.hz, 1.0);
        EXPECT_NEAR(rmsDbfs(ch), c.db, 0.3);
    }
}

TEST(PacedAlsa, PlaybackLandsInTheFileAndAStalledReaderOverruns) {
    PacedAlsa dev;
    snd_pcm_t* play = openPcm(SND_PCM_STREAM_PLAYBACK, SND_PCM_FORMAT_S16_LE, 48000, 2);
    ASSERT_NE(play, nullptr);
    auto tone = sine16(48000, 2, 0.25, 1500, -10);
    size_t done = 0;
    while (done < tone.size() / 2) {
        snd_pcm_sframes_t n = snd_pcm_writei(play, &tone[done * 2], tone.size() / 2 - done);
        if (n == -EAGAIN) continue;
        // The device plays at the clock's pace: a busy machine that holds this loop up for more
        // than the buffer runs it dry, as it would a sound card. Every frame a write took has
        // been played by then, so only the write is taken up again after the recovery.
        if (n == -EPIPE) {
            ASSERT_EQ(snd_pcm_recover(play, static_cast<int>(n), 1), 0);
            continue;
        }
        ASSERT_GT(n, 0) << snd_strerror(static_cast<int>(n));
        done += n;
    }
    // The file holds what the device has played: the end of the tone once it has played out.
    snd_pcm_drain(play);
    snd_pcm_close(play);
    auto raw = readFile(dev.playbackFile());
    ASSERT_EQ(raw.size(), tone.size() * 4);
    for (size_t i = 0; i < tone.size(); i += 997) {
        int32_t s;
        memcpy(&s, &raw[i * 4], 4);
        ASSERT_EQ(s >> 16, tone[i]) << i;
    }

    snd_pcm_t* cap = openPcm(SND_PCM_STREAM_CAPTURE, SND_PCM_FORMAT_S32_LE, 48000, 2);
    ASSERT_NE(cap, nullptr);
    ASSERT_EQ(snd_pcm_start(cap), 0);
    usleep(150000);  // more than the 2048-frame buffer at 48 kHz
    std::vector<int32_t> buf(512);
    EXPECT_EQ(snd_pcm_readi(cap, buf.data(), 256), -EPIPE);
    snd_pcm_close(cap);
}

// As on a sound card, what is still queued when the stream is dropped or closed is never heard:
// the file holds the frames the hardware position passed, in whole periods, and not one more.
TEST(PacedAlsa, PlaybackStillQueuedWhenDroppedOrClosedIsNeverHeard) {
    for (const bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "dropped" : "closed");
        PacedAlsa dev;
        snd_pcm_t* play = openPcm(SND_PCM_STREAM_PLAYBACK, SND_PCM_FORMAT_S16_LE, 48000, 2);
        ASSERT_NE(play, nullptr);
        auto tone = sine16(48000, 2, 0.04, 1500, -10);
        const size_t frames = tone.size() / 2;
        ASSERT_LT(frames, 2048u) << "the tone fits the buffer";
        const auto before = Clock::now();
        ASSERT_EQ(snd_pcm_writei(play, tone.data(), frames), snd_pcm_sframes_t(frames));
        // A write starts the stream at its start threshold.
        if (snd_pcm_state(play) != SND_PCM_STATE_RUNNING) ASSERT_EQ(snd_pcm_start(play), 0);
        usleep(10000);
        if (drop) snd_pcm_drop(play);
        snd_pcm_close(play);
        // The device cannot have played more than the time since the write allows.
        const double seconds = std::chrono::duration<double>(Clock::now() - before).count();
        const size_t playable = size_t(seconds * 48000);
        auto raw = readFile(dev.playbackFile());
        const size_t heard = raw.size() / 8;
        EXPECT_EQ(heard % 256, 0u) << "whole periods";
        EXPECT_LE(heard, playable);
        if (playable + 256 <= frames) EXPECT_LT(heard, frames) << "what was queued was heard";
        for (size_t f = 0; f < heard; f += 97) {
            int32_t s;
            memcpy(&s, &raw[f * 8], 4);
            ASSERT_EQ(s >> 16, tone[f * 2]) << f;
        }
    }
}

TEST(PacedAlsa, UnpluggedDeviceFailsAndCannotBeRecovered) {
    PacedAlsaOptions o;
    o.failAfterMs = 100;
    PacedAlsa dev(o);
    snd_pcm_t* cap = openPcm(SND_PCM_STREAM_CAPTURE, SND_PCM_FORMAT_S32_LE, 48000, 2);
    ASSERT_NE(cap, nullptr);
    ASSERT_EQ(snd_pcm_start(cap), 0);
    std::vector<int32_t> buf(512);
    snd_pcm_sframes_t n = 0;
    auto end = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < end) {
        snd_pcm_wait(cap, 100);
        n = snd_pcm_readi(cap, buf.data(), 256);
        if (n < 0 && n != -EAGAIN) break;
    }
    EXPECT_EQ(n, -ENODEV);
    EXPECT_LT(snd_pcm_recover(cap, static_cast<int>(n), 1), 0);
    snd_pcm_close(cap);
}

// A device that delivers in blocks, as a sound server whose source hands out audio in blocks:
// nothing between two blocks, then a whole block far larger than the buffer, read in pieces
// without an overrun. Whenever the device has nothing more to give, everything read so far is
// whole blocks, and the tone runs on without a break.
TEST(PacedAlsa, CaptureInBlocksArrivesWholeWithoutOverrun) {
    PacedAlsaOptions o;
    o.frequency = 1000;
    o.levelDb = -6;
    o.burstMs = 500;
    PacedAlsa dev(o);
    snd_pcm_t* pcm = openPcm(SND_PCM_STREAM_CAPTURE, SND_PCM_FORMAT_S32_LE, 48000, 2);
    ASSERT_NE(pcm, nullptr);
    snd_pcm_uframes_t buffer = 0, period = 0;
    ASSERT_EQ(snd_pcm_get_params(pcm, &buffer, &period), 0);
    ASSERT_EQ(period, 256u);
    const size_t block = 24000 / period * period + (24000 % period != 0 ? period : 0);
    ASSERT_GT(block, size_t(buffer)) << "a block does not fit the buffer";
    ASSERT_EQ(snd_pcm_start(pcm), 0);
    std::vector<int32_t> buf(size_t(buffer) * 2);
    std::vector<int16_t> got;
    size_t frames = 0;
    int emptyLooks = 0;
    double longestGap = 0;
    auto last = Clock::now();
    while (frames < 3 * block) {
        snd_pcm_wait(pcm, 1000);
        snd_pcm_sframes_t avail = snd_pcm_avail(pcm);
        ASSERT_GE(avail, 0) << "no overrun: " << snd_strerror(static_cast<int>(avail));
        if (avail == 0) continue;
        EXPECT_LT(size_t(avail), size_t(buffer)) << "at most a buffer shows at a time";
        const auto now = Clock::now();
        longestGap = std::max(longestGap, std::chrono::duration<double>(now - last).count());
        last = now;
        snd_pcm_sframes_t n = snd_pcm_readi(pcm, buf.data(), snd_pcm_uframes_t(avail));
        ASSERT_EQ(n, avail) << snd_strerror(static_cast<int>(n));
        for (long i = 0; i < n * 2; i += 2) got.push_back(static_cast<int16_t>(buf[size_t(i)] >> 16));
        frames += size_t(n);
        if (snd_pcm_avail(pcm) == 0) {
            EXPECT_EQ(frames % block, 0u) << "the device gives whole blocks";
            emptyLooks++;
        }
    }
    snd_pcm_close(pcm);
    EXPECT_GT(emptyLooks, 0);
    EXPECT_GT(longestGap, 0.3) << "nothing arrives between two blocks";
    const std::vector<double> tone = channelOf(got, 1, 0);
    EXPECT_NEAR(dominantFrequency(tone, 48000), 1000.0, 1.0);
    EXPECT_NEAR(rmsDbfs(tone), -6.0, 0.3);
}
