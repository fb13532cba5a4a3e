// Engine file player: plays a list exactly, ends after its silent tail, pauses and resumes
// in place, converts the rate, and releases a chunk only when every active reader is done.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>

#include "AllocationCounter.h"

#include "LivePlay.h"
#include "TestSupport.h"
#include "WavFiles.h"
#include "WithoutFileOverride.h"

using namespace vesktest;

namespace {

initlive deviceSetup(int rate, int outputChannels) {
    initlive s;
    memset(&s, 0, sizeof s);
    s.inputRate = rate;
    s.outputRate = rate;
    s.outputChannels = outputChannels;
    return s;
}

initplay playList(FileToPublish* files, int count, int rate, int channels) {
    initplay p;
    memset(&p, 0, sizeof p);
    p.channels = channels;
    p.sampleRate = rate;
    p.fileCount = count;
    p.files = files;
    p.startItem = count > 1 ? -1 : 0;
    p.startPosition = -1;
    return p;
}

// Drives the player like the engine does: one tick per period, input side then output side.
// Returns the output side's frames until playing ends (bounded).
std::vector<int32_t> playToEnd(liveplay& p, int channels, bool withInput, int maxPeriods = 100000) {
    std::vector<int32_t> out, in((size_t)256 * channels), frame((size_t)256 * channels);
    for (int i = 0; i < maxPeriods; i++) {
        if (p.CheckBuffers(false) == 0) break;
        if (withInput) p.GetAudio(in.data(), 256, channels, 1);
        EXPECT_EQ(256, p.GetAudio(frame.data(), 256, channels, 0));
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

}  // namespace

// Equal rates: the output side receives the file exactly, then silence; playing ends after
// two silent end steps; the channel count is converted as asked.
TEST(LivePlay, PlaysTheListExactlyAndEnds) {
    struct Case {
        const char* name;
        int fileChannels, askChannels;
        bool withInput;
    };
    const Case cases[] = {{"mono to two", 1, 2, true},
                          {"stereo", 2, 2, true},
                          {"stereo to mono", 2, 1, false},
                          {"stereo, output side only", 2, 2, false}};
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int frames = 40000;
        std::vector<int16_t> s((size_t)frames * c.fileChannels);
        for (size_t i = 0; i < s.size(); i++) s[i] = (int16_t)((i * 37) % 60000 - 30000);
        std::string path = dir.file("a.wav");
        ASSERT_TRUE(writeWav16(path, s, 48000, c.fileChannels));
        FileToPublish f = fileRecord(path);
        initlive setup = deviceSetup(48000, 1);
        liveplay p;
        p.Init(playList(&f, 1, 48000, 1), &setup);
        ASSERT_TRUE(p.HasJob());
        EXPECT_EQ(c.fileChannels, p.Channels());
        p.Run(true);
        auto out = playToEnd(p, c.askChannels, c.withInput);
        ASSERT_GE(out.size(), (size_t)frames * c.askChannels);
        for (int i = 0; i < frames; i++) {
            for (int ch = 0; ch < c.askChannels; ch++) {
                int32_t want;
                if (c.fileChannels == c.askChannels) want = s[(size_t)i * c.fileChannels + ch] * 65536;
                else if (c.fileChannels == 1) want = s[(size_t)i] * 65536;
                else want = ((s[2 * (size_t)i] * 65536) >> 1) + ((s[2 * (size_t)i + 1] * 65536) >> 1);
                ASSERT_EQ(want, out[(size_t)i * c.askChannels + ch]) << "frame " << i;
            }
        }
        for (size_t i = (size_t)frames * c.askChannels; i < out.size(); i++) ASSERT_EQ(0, out[i]);
        EXPECT_EQ(0, p.CheckBuffers(false));
        initplay* st = p.Status();
        ASSERT_TRUE(st);
        EXPECT_EQ(frames, st->length);
        EXPECT_EQ(frames, st->position);
        freeRecords(&f, 1);
    }
}

// A list without samples makes no job: nothing to play, no status.
TEST(LivePlay, EmptyListHasNoJob) {
    TempDir dir;
    std::string bad = dir.file("bad.wav");
    ASSERT_TRUE(RiffBuilder().fmt(1, 1, 48000, 16).chunk("data", {}).write(bad));
    FileToPublish f = fileRecord(bad);
    initlive setup = deviceSetup(48000, 2);
    liveplay p;
    p.Init(playList(&f, 1, 48000, 2), &setup);
    EXPECT_FALSE(p.HasJob());
    EXPECT_EQ(nullptr, p.Status());
    EXPECT_EQ(0, p.CheckBuffers(false));
    p.Init(playList(nullptr, 0, 48000, 2), &setup);
    EXPECT_EQ(nullptr, p.Status());
    freeRecords(&f, 1);
}

// Pausing takes nothing from the queue; resuming continues at the same sample.
TEST(LivePlay, PauseAndResumeContinueInPlace) {
    TempDir dir;
    std::vector<int16_t> s(20000);
    for (size_t i = 0; i < s.size(); i++) s[i] = (int16_t)(i + 1);
    std::string path = dir.file("a.wav");
    ASSERT_TRUE(writeWav16(path, s, 48000, 1));
    FileToPublish f = fileRecord(path);
    initlive setup = deviceSetup(48000, 1);
    liveplay p;
    p.Init(playList(&f, 1, 48000, 1), &setup);
    p.Run(true);
    std::vector<int32_t> got, frame(256, 7);
    for (int i = 0; i < 10; i++) {
        p.CheckBuffers(false);
        p.GetAudio(frame.data(), 256, 1, 0);
        got.insert(got.end(), frame.begin(), frame.end());
    }
    p.Run(false);
    std::fill(frame.begin(), frame.end(), 7);
    EXPECT_EQ(0, p.GetAudio(frame.data(), 256, 1, 0));
    EXPECT_EQ(7, frame[0]) << "a paused player leaves the buffer alone";
    p.Run(true);
    for (int i = 0; i < 10; i++) {
        p.CheckBuffers(false);
        p.GetAudio(frame.data(), 256, 1, 0);
        got.insert(got.end(), frame.begin(), frame.end());
    }
    for (size_t i = 0; i < got.size(); i++) ASSERT_EQ((int32_t)(i + 1) * 65536, got[i]) << i;
    EXPECT_EQ(20 * 256, p.PlayedFrames());
    freeRecords(&f, 1);
}

// A list given again while the player runs (a clip restarted from its beginning) plays from
// the next period on, without waiting for the owner's Run: the owner's thread may be held up
// on a busy machine, and the output must not fall silent meanwhile. Restarts in a row before
// the audio thread reads again play the last one once; a list of another shape (channels,
// rate) stops the player until Run, as it cannot go through the running converters.
TEST(LivePlay, RestartWhilePlayingGoesOnWithoutAPause) {
    struct Case {
        const char* name;
        int restarts;
        int restartChannels;  // of the list given while playing
        bool handedOver;
    };
    const Case cases[] = {{"one restart", 1, 1, true},
                          {"two restarts before the next period", 2, 1, true},
                          {"more restarts than jobs kept for the audio thread", 5, 1, false},
                          {"another channel count", 1, 2, false}};
    TempDir dir;
    const int frames = 40000;
    std::vector<int16_t> mono(frames), stereo((size_t)frames * 2);
    for (int i = 0; i < frames; i++) {
        mono[(size_t)i] = (int16_t)(1 + i % 30000);  // never 0: silence is a gap
        stereo[2 * (size_t)i] = stereo[2 * (size_t)i + 1] = mono[(size_t)i];
    }
    const std::string monoPath = dir.file("mono.wav"), stereoPath = dir.file("stereo.wav");
    ASSERT_TRUE(writeWav16(monoPath, mono, 48000, 1));
    ASSERT_TRUE(writeWav16(stereoPath, stereo, 48000, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileToPublish first = fileRecord(monoPath);
        FileToPublish again = fileRecord(c.restartChannels == 1 ? monoPath : stereoPath);
        initlive setup = deviceSetup(48000, 1);
        liveplay p;
        p.Init(playList(&first, 1, 48000, 1), &setup);
        p.Run(true);
        std::vector<int32_t> in(256), out(256);
        for (int i = 0; i < 30; i++) {
            p.CheckBuffers(false);
            p.GetAudio(in.data(), 256, 1, 1);
            ASSERT_EQ(256, p.GetAudio(out.data(), 256, 1, 0));
        }
        ASSERT_EQ((30 * 256 % 30000) * 65536, out[255]);
        for (int k = 0; k < c.restarts; k++) p.Init(playList(&again, 1, 48000, 1), &setup);
        EXPECT_EQ(c.handedOver, p.Running());
        std::fill(out.begin(), out.end(), 7);
        std::fill(in.begin(), in.end(), 7);
        p.GetAudio(in.data(), 256, 1, 1);
        p.GetAudio(out.data(), 256, 1, 0);
        if (!c.handedOver) {
            EXPECT_EQ(7, out[0]) << "a stopped player leaves the buffer alone";
            p.Run(true);
            p.GetAudio(in.data(), 256, 1, 1);
            p.GetAudio(out.data(), 256, 1, 0);
        }
        // Both sides play the list from its first frame, then the whole of it.
        std::vector<int32_t> played(out), fed(in);
        p.Run(true);  // what the owner does afterwards changes nothing
        for (int i = 0; i < 400 && p.CheckBuffers(false) != 0; i++) {
            p.GetAudio(in.data(), 256, 1, 1);
            p.GetAudio(out.data(), 256, 1, 0);
            played.insert(played.end(), out.begin(), out.end());
            fed.insert(fed.end(), in.begin(), in.end());
        }
        ASSERT_GE(played.size(), (size_t)frames);
        for (const auto* got : {&played, &fed})
            for (int i = 0; i < frames; i++)
                ASSERT_EQ((1 + i % 30000) * 65536, (*got)[(size_t)i]) << "frame " << i;
        EXPECT_EQ(0, played[(size_t)frames]);
        EXPECT_EQ((int64_t)played.size(), p.PlayedFrames()) << "counted from the restart";
        freeRecords(&first, 1);
        freeRecords(&again, 1);
    }
}

// Files at 44100 Hz on a 48000 Hz device: each reader converts, the tone keeps its pitch
// and the played length grows by the rate ratio.
TEST(LivePlay, ConvertsTheRatePerReader) {
    TempDir dir;
    std::string path = dir.file("a.wav");
    ASSERT_TRUE(writeWav16(path, sine16(44100, 2, 1.0, 1000, -10), 44100, 2));
    FileToPublish f = fileRecord(path);
    initlive setup = deviceSetup(48000, 2);
    liveplay p;
    p.Init(playList(&f, 1, 44100, 2), &setup);
    p.Run(true);
    auto out = playToEnd(p, 2, true);
    size_t last = 0;
    for (size_t i = 0; i < out.size(); i++)
        if (std::abs(out[i]) > (1 << 20)) last = i;
    EXPECT_NEAR(48000.0, (double)last / 2, 64.0);
    std::vector<int16_t> s16(out.size());
    for (size_t i = 0; i < out.size(); i++) s16[i] = (int16_t)(out[i] >> 16);
    auto left = channelOf(s16, 2, 0);
    std::vector<double> mid(left.begin() + 4000, left.begin() + 44000);
    EXPECT_NEAR(1000.0, dominantFrequency(mid, 48000), 0.5);
    EXPECT_NEAR(-10.0, rmsDbfs(mid), 0.3);
    freeRecords(&f, 1);
}

// A chunk is released only after every active reader has finished it; a reader that stops
// reading no longer holds chunks back.
TEST(LivePlay, ReleasesAChunkOnlyWhenEveryActiveReaderIsDone) {
    initlive setup = deviceSetup(48000, 1);
    liveplay p;
    p.Init(playList(nullptr, 0, 48000, 1), &setup);
    std::vector<int32_t> a(512, 1), b(512, 2), c(512, 3);
    WavBuf ba, bb, bc;
    for (WavBuf* w : {&ba, &bb, &bc}) {
        w->state = 0;
        w->frameCount = 512;
        w->readOffset = 0;
    }
    ba.samples = a.data();
    bb.samples = b.data();
    bc.samples = c.data();
    p.AddBuf(&ba);
    p.AddBuf(&bb);
    p.AddBuf(&bc);
    EXPECT_EQ(1u, ba.state.load());
    p.Run(true);
    std::vector<int32_t> out(512);
    p.GetAudio(out.data(), 256, 1, 1);  // input side half way through the first chunk
    p.GetAudio(out.data(), 512, 1, 0);  // output side finishes it
    EXPECT_EQ(1, out[511]);
    EXPECT_EQ(1u, ba.state.load()) << "the input side still reads it";
    p.GetAudio(out.data(), 256, 1, 1);
    EXPECT_EQ(1, out[255]);
    EXPECT_EQ(0u, ba.state.load());
    // The input side goes quiet; the output side alone now releases what it finishes.
    for (int i = 0; i < liveplay::kIdlePeriods + 2; i++) p.GetAudio(out.data(), 64, 1, 0);
    EXPECT_EQ(0u, bb.state.load());
    EXPECT_EQ(1u, bc.state.load());
    // The input side comes back where the output side is, not at its old position.
    p.GetAudio(out.data(), 8, 1, 1);
    EXPECT_EQ(3, out[0]);
}

// Through the engine facade: no player before the first PlayInit, a status while a job
// runs, chunks queued ahead, and the player destroyed with the engine.
TEST(LivePlay, FacadeDrivesThePlayer) {
    TempDir dir;
    std::string path = dir.file("a.wav");
    ASSERT_TRUE(writeWav16(path, std::vector<int16_t>(3000 * 2, 100), 48000, 2));
    initlive setup = deviceSetup(48000, 2);
    setup.inputChannels = 2;
    setup.variantCode = 37;
    livelib lib;
    ASSERT_EQ(0, lib.Init(&setup));
    EXPECT_EQ(nullptr, lib.PlayStatus());
    EXPECT_EQ(0, lib.PlayCheck(false));
    FileToPublish f = fileRecord(path);
    lib.PlayInit(playList(&f, 1, 48000, 2));
    initplay* st = lib.PlayStatus();
    ASSERT_TRUE(st);
    EXPECT_EQ(3000, st->length);
    lib.PlayRun(true);
    EXPECT_EQ(1, lib.PlayCheck(false)) << "two chunks are queued ahead";
    EXPECT_EQ(1, lib.PlayCheck(true));
    lib.Exit();
    EXPECT_EQ(nullptr, lib.PlayStatus()) << "the player goes with the engine";
    freeRecords(&f, 1);
}

// The audio thread's side of the player (both readers, with and without rate conversion)
// allocates nothing, a restart taken over while playing included.
TEST(LivePlay, AudioThreadDoesNotAllocate) {
    if (!AllocationCounter::available) GTEST_SKIP() << "allocation hooks need the AddressSanitizer build";
    TempDir dir;
    std::string path = dir.file("a.wav");
    ASSERT_TRUE(writeWav16(path, sine16(44100, 2, 1.0, 1000, -10), 44100, 2));
    for (int device : {44100, 48000}) {
        FileToPublish f = fileRecord(path);
        initlive setup = deviceSetup(device, 2);
        liveplay p;
        p.Init(playList(&f, 1, 44100, 2), &setup);
        p.Run(true);
        std::vector<int32_t> a(512), b(512);
        AllocationCounter allocations;
        for (int i = 0; i < 200; i++) {
            p.CheckBuffers(false);  // the play tick may allocate; it is not counted
            if (i == 100) p.Init(playList(&f, 1, 44100, 2), &setup);  // a restart: the same
            allocations.begin();
            p.GetAudio(a.data(), 256, 2, 1);
            p.GetAudio(b.data(), 256, 2, 0);
            allocations.end();
        }
        EXPECT_EQ(0, allocations.count()) << device;
        freeRecords(&f, 1);
    }
}

namespace {

// A stereo clip whose every frame names its place: the left channel the low 14 bits around
// zero, the right 1000 times one more than the rest; silence is none of its frames.
constexpr int kNumberedFrames = 96000;
std::string WriteNumbered(TempDir& dir) {
    std::vector<int16_t> pcm((size_t)kNumberedFrames * 2);
    for (int f = 0; f < kNumberedFrames; f++) {
        pcm[(size_t)f * 2] = (int16_t)((f & 0x3FFF) - 8192);
        pcm[(size_t)f * 2 + 1] = (int16_t)(1000 * (1 + (f >> 14)));
    }
    const std::string path = dir.file("numbered.wav");
    EXPECT_TRUE(writeWav16(path, pcm, 48000, 2));
    return path;
}

// The clip frames in what a reader took, in order; -1 for a frame of silence.
std::vector<int> NumbersOf(const std::vector<int32_t>& got) {
    std::vector<int> frames;
    for (size_t i = 0; i + 1 < got.size(); i += 2) {
        const int left = got[i] >> 16, right = got[i + 1] >> 16;
        frames.push_back(right == 0 ? -1 : (right / 1000 - 1) * 16384 + left + 8192);
    }
    return frames;
}

// The numbered clip playing in a player on a 48 kHz stereo device.
struct NumberedPlaying {
    TempDir dir;
    FileToPublish f = fileRecord(WriteNumbered(dir));
    initlive setup = deviceSetup(48000, 2);
    liveplay p;
    NumberedPlaying() {
        p.Init(playList(&f, 1, 48000, 2), &setup);
        p.Run(true);
    }
    ~NumberedPlaying() { freeRecords(&f, 1); }
};

// Each side of the loop, as a reader of the player: a period of 256 frames at a time.
struct Side {
    liveplay& player;
    int reader;
    std::vector<int32_t> took;
    void Period() {
        std::vector<int32_t> out(512);
        player.GetAudio(out.data(), 256, 2, reader);
        took.insert(took.end(), out.begin(), out.end());
    }
};

}  // namespace

// The lead takes the clip once and whole, whatever the other side does: the input side reading
// long before the output side first does (capture arriving with a backlog as the clip starts)
// takes nothing of it from the output side, which then plays it from its first frame. (The
// input side used to free the chunks it had read, and the output side lost the clip's first
// 683 ms.)
TEST(LivePlay, TheLeadTakesTheClipWholeWhateverTheFollowerDoes) {
    NumberedPlaying clip;
    liveplay& p = clip.p;
    Side input{p, 1}, output{p, 0};
    for (int i = 0; i < 200; i++) {
        p.CheckBuffers(false);
        input.Period();
    }
    while (p.CheckBuffers(false) != 0) {
        input.Period();
        output.Period();
    }
    std::vector<int> heard = NumbersOf(output.took);
    while (!heard.empty() && heard.back() < 0) heard.pop_back();
    ASSERT_EQ(heard.size(), (size_t)kNumberedFrames);
    for (int i = 0; i < kNumberedFrames; i++) ASSERT_EQ(heard[(size_t)i], i) << "frame " << i;
}

// While what the input carries is sent, the input side leads: it takes every frame once even
// when its device delivers late and then all at once. The output side follows: it never plays a
// frame twice, runs no more than a call ahead of the input side (then it falls silent), and
// after the input side's burst it goes on in step with it instead of lagging behind for good.
TEST(LivePlay, TheOutputFollowsTheInputSideInStepWhileItLeads) {
    NumberedPlaying clip;
    liveplay& p = clip.p;
    p.SetLead(1);
    Side input{p, 1}, output{p, 0};
    constexpr int kStall = 80;  // periods of 256 frames: 427 ms without capture
    int period = 0;
    size_t afterBurst = 0;
    while (p.CheckBuffers(false) != 0 && period < 2000) {
        const bool stalled = period >= 40 && period < 40 + kStall;
        if (period == 40 + kStall) {
            for (int k = 0; k < kStall; k++) input.Period();
            afterBurst = output.took.size() / 2;
        }
        if (!stalled) input.Period();
        output.Period();
        period++;
    }
    std::vector<int> sent = NumbersOf(input.took);
    while (!sent.empty() && sent.back() < 0) sent.pop_back();
    ASSERT_EQ(sent.size(), (size_t)kNumberedFrames);
    for (int i = 0; i < kNumberedFrames; i++) ASSERT_EQ(sent[(size_t)i], i) << "sent frame " << i;

    const std::vector<int> heard = NumbersOf(output.took);
    int last = -1;
    size_t silentInStall = 0;
    for (size_t i = 0; i < heard.size(); i++) {
        if (heard[i] < 0) {
            if (i >= 40 * 256 && i < (40 + kStall) * 256) silentInStall++;
            continue;
        }
        ASSERT_GT(heard[i], last) << "heard frame " << i << " repeats or goes back";
        last = heard[i];
    }
    EXPECT_EQ(last, kNumberedFrames - 1);
    // During the stall the output plays at most a call's worth past the input side, then nothing.
    EXPECT_GE(silentInStall, (size_t)(kStall * 256 - 48000 * liveplay::kFollowerLeadMs / 1000));
    // Right after the burst it is in step again: within the lag allowed of the input side.
    ASSERT_LT(afterBurst, heard.size());
    EXPECT_GE(heard[afterBurst], (40 + kStall) * 256 - 48000 * liveplay::kMostFollowerLagMs / 1000);
    // From there on it plays on without a gap to the clip's end.
    for (size_t i = afterBurst; i < heard.size() && heard[i] >= 0 && heard[i] < kNumberedFrames - 1; i++)
        ASSERT_EQ(heard[i + 1], heard[i] + 1) << "heard frame " << i;
}

namespace {

// A numbered clip of `frames` frames (at most 2^20) at `rate`, played on a device of that rate
// with `channels` channels (the clip's two first, the others silent): the left channel holds the
// frame's low 14 bits around zero, the right 500 times one more than the next 6.
struct LongClip {
    TempDir dir;
    FileToPublish f;
    initlive setup;
    liveplay p;
    LongClip(int frames, int rate, int channels) : setup(deviceSetup(rate, channels)) {
        std::vector<int16_t> pcm((size_t)frames * 2);
        for (int i = 0; i < frames; i++) {
            pcm[(size_t)i * 2] = (int16_t)((i & 0x3FFF) - 8192);
            pcm[(size_t)i * 2 + 1] = (int16_t)(500 * (1 + (i >> 14 & 63)));
        }
        const std::string path = dir.file("long.wav");
        EXPECT_TRUE(writeWav16(path, pcm, rate, 2));
        f = fileRecord(path);
        p.Init(playList(&f, 1, rate, 2), &setup);
        p.Run(true);
    }
    ~LongClip() { freeRecords(&f, 1); }
};

// A side of the loop reading `frames` at a time, keeping the clip's numbers it took (-1 for
// silence) and what GetAudio said of the clip's end.
struct Reader {
    liveplay& player;
    int reader;
    int channels;
    std::vector<int> numbers;
    int64_t clipFrames = 0;
    bool endSeen = false;
    void Read(int frames) {
        std::vector<int32_t> out((size_t)frames * channels);
        int clip = 0;
        player.GetAudio(out.data(), frames, channels, reader, &clip);
        if (clip < frames) endSeen = true;
        clipFrames += clip;
        for (int i = 0; i < frames; i++) {
            const int left = out[(size_t)i * channels] >> 16, right = out[(size_t)i * channels + 1] >> 16;
            numbers.push_back(right == 0 ? -1 : (right / 500 - 1) * 16384 + left + 8192);
        }
    }
};

// The numbers up to the last clip frame taken.
std::vector<int> UpToLastClipFrame(std::vector<int> numbers) {
    while (!numbers.empty() && numbers.back() < 0) numbers.pop_back();
    return numbers;
}

}  // namespace

// An input side that leads takes seconds of the clip at once when its device delivers in blocks:
// a first block of 5 s (a sound server's backlog and block, as much as the loop lets capture lead
// by), then 2 s every 2 s. What it takes is the clip, every frame once and in order, with no
// silence inside, however many channels a chunk is shared out to and at a high rate too. (Two
// chunks were kept queued ahead, 0.68 s of stereo and 85 ms of eight channels: the rest of a
// block was silence, and the clip went out stretched.)
TEST(LivePlay, ALeadThatTakesSecondsAtOnceTakesTheClipWhole) {
    const struct {
        int rate, channels;
    } cases[] = {{48000, 2}, {48000, 8}, {96000, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate) + " Hz");
        const int frames = 10 * c.rate;
        LongClip clip(frames, c.rate, c.channels);
        liveplay& p = clip.p;
        p.SetLead(1);
        Reader input{p, 1, c.channels}, output{p, 0, c.channels};
        const int period = 256, tick = c.rate / 20;  // the owner's tick: every 50 ms
        int64_t now = 0, nextTick = tick;
        for (int guard = 0; guard < 1000000 && !input.endSeen; guard++) {
            // Capture 5 s ahead of the time that passed, coming 2 s at a time, read in the loop's
            // reads of at most 20 ms.
            const int64_t delivered = 5 * int64_t(c.rate) + now / (2 * c.rate) * (2 * int64_t(c.rate));
            while ((int64_t)input.numbers.size() < delivered && !input.endSeen) input.Read(c.rate / 50);
            output.Read(period);
            now += period;
            if (now >= nextTick) {
                ASSERT_NE(p.CheckBuffers(false), 0) << "ended before the lead had the clip";
                nextTick += tick;
            }
        }
        const std::vector<int> sent = UpToLastClipFrame(input.numbers);
        ASSERT_EQ(sent.size(), (size_t)frames);
        for (int i = 0; i < frames; i++) ASSERT_EQ(sent[(size_t)i], i) << "sent frame " << i;
        EXPECT_EQ(input.clipFrames, frames);
    }
}

// The lead's calls alone say when a reader has stopped reading: an output side whose device
// stopped taking audio for good lets go of its chunks, the input side that leads takes the whole
// clip, and the end comes at the clip's length. (Its stale chunk held the ring: a recording got
// 12.3 s of a 20 s clip and then only the microphone, and the clip's end never came.)
TEST(LivePlay, AnOutputSideThatStopsReadingHoldsNothingBack) {
    const int frames = 2 * 48000;
    LongClip clip(frames, 48000, 2);
    liveplay& p = clip.p;
    p.SetLead(1);
    Reader input{p, 1, 2}, output{p, 0, 2};
    int periods = 0;
    for (; periods < 2000 && p.CheckBuffers(false) != 0; periods++) {
        input.Read(256);
        if (periods < 100) output.Read(256);  // the playback device stops after 0.53 s
    }
    EXPECT_LT(periods, frames / 256 + 20) << "the end came late or never";
    const std::vector<int> sent = UpToLastClipFrame(input.numbers);
    ASSERT_EQ(sent.size(), (size_t)frames);
    for (int i = 0; i < frames; i++) ASSERT_EQ(sent[(size_t)i], i) << "sent frame " << i;
}

// Each side learns at which of its frames the clip ends, to the frame where the rates agree and
// within what a rate converter holds where they do not; after it, no frame is the clip's.
TEST(LivePlay, EachSideKnowsWhereTheClipEnds) {
    for (const int fileRate : {48000, 44100}) {
        SCOPED_TRACE(std::to_string(fileRate) + " Hz on a 48000 Hz device");
        TempDir dir;
        const std::string path = dir.file("end.wav");
        ASSERT_TRUE(writeWav16(path, sine16(fileRate / 2, 2, 1.0, 1000, -10), fileRate, 2));
        FileToPublish f = fileRecord(path);
        initlive setup = deviceSetup(48000, 2);
        liveplay p;
        p.Init(playList(&f, 1, fileRate, 2), &setup);
        p.Run(true);
        int64_t clipFrames[2] = {0, 0};
        int lastClip[2] = {0, 0};
        std::vector<int32_t> out(300 * 2);
        for (int i = 0; i < 2000 && p.CheckBuffers(false) != 0; i++) {
            for (int reader : {1, 0}) {
                int clip = -1;
                p.GetAudio(out.data(), 300, 2, reader, &clip);
                ASSERT_TRUE(clip == 300 || lastClip[reader] == 300 || clip == 0) << "the clip came back";
                lastClip[reader] = clip;
                clipFrames[reader] += clip;
            }
        }
        const double due = 24000.0;  // half a second at the device's rate
        for (int reader : {0, 1}) {
            EXPECT_NEAR(double(clipFrames[reader]), due, fileRate == 48000 ? 0.0 : 64.0) << "reader " << reader;
            int clip = -1;
            p.GetAudio(out.data(), 300, 2, reader, &clip);
            EXPECT_EQ(clip, 0) << "reader " << reader << " after the end";
        }
        freeRecords(&f, 1);
    }
}

// Each item of a list is heard once and in order, however the next item's reading goes while the
// last one's chunks wait to be played: items shorter than a chunk, and a read-only next item
// without level data, which the reader scans for its levels as it opens it. (Each new item's
// reader began again at the first slot, overwriting chunks still queued: a short item was lost,
// and the scan of a read-only item overwrote up to six seconds of the one before.)
TEST(LivePlay, EveryItemOfAListIsHeardOnce) {
    const struct {
        const char* name;
        std::vector<int> items;  // their lengths in frames
        bool lastReadOnly;
    } cases[] = {
        {"four items shorter than a chunk", {4800, 4800, 4800, 4800}, false},
        {"a read-only item without level data after a long one", {3 * 48000, 48000}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<FileToPublish> files;
        int total = 0;
        for (size_t k = 0; k < c.items.size(); k++) {
            std::vector<int16_t> pcm((size_t)c.items[k] * 2);
            for (int i = 0; i < c.items[k]; i++) {
                const int n = total + i;
                pcm[(size_t)i * 2] = (int16_t)((n & 0x3FFF) - 8192);
                pcm[(size_t)i * 2 + 1] = (int16_t)(500 * (1 + (n >> 14 & 63)));
            }
            total += c.items[k];
            const std::string path = dir.file("item" + std::to_string(k) + ".wav");
            ASSERT_TRUE(writeWav16(path, pcm, 48000, 2));
            if (c.lastReadOnly && k + 1 == c.items.size()) ASSERT_EQ(chmod(path.c_str(), 0444), 0);
            files.push_back(fileRecord(path));
        }
        // The mode holds for this thread, which reads the items, as for any user.
        WithoutFileOverride user;
        ASSERT_TRUE(!c.lastReadOnly || user.holds());
        initlive setup = deviceSetup(48000, 2);
        liveplay p;
        p.Init(playList(files.data(), (int)files.size(), 48000, 2), &setup);
        p.Run(true);
        Reader input{p, 1, 2}, output{p, 0, 2};
        for (int i = 0; i < 4000 && p.CheckBuffers(false) != 0; i++) {
            input.Read(256);
            output.Read(256);
        }
        for (const Reader* side : {&input, &output}) {
            const std::vector<int> heard = UpToLastClipFrame(side->numbers);
            ASSERT_EQ(heard.size(), (size_t)total) << "reader " << side->reader;
            for (size_t i = 0; i < heard.size(); i++) ASSERT_EQ(heard[i], (int)i) << "reader " << side->reader;
        }
        freeRecords(files.data(), (int)files.size());
    }
}
