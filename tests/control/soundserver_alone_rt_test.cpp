// The program's playback alone on a sound server, as users route it into a mixer or a streaming
// program: a null sink with nothing else playing into it (no low-latency stream that would hold
// the sink at low latency), on a private PulseAudio and on a private PipeWire whose graph cycle
// is at least 1024 frames (as inside virtual machines). ALSA's pulse plug-in is the device, the
// sink's monitor the capture, as on such a desktop.
//
// A 20 s clip is played from the file player while the audio thread is held up for 15 ms every
// two seconds, as a busy machine wakes it late; a plain parec (no latency asked, so it holds
// nothing low) records the monitor. The clip must come out whole: no silence over 10 ms inside
// it, its length kept, and the playback stream created once (an underrun makes the plug-in
// rebuild its stream, and a null sink then plays up to 2 s of silence).
//
// Before the clip, the round trip from the engine's output through the server back to the
// engine's input is measured with tone bursts and printed: the output margin's cost.
//
// Then a hold-up longer than any margin, in a clip whose frames carry their own numbers: the
// program tells it in its log, and the recording shows what the server lost of the clip there.
//
// Last, clips that end by themselves, as the live screen ends them: each is heard to its last
// frame, as aplay plays it out.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AudioHolder.h"
#include "AudioThreadCpu.h"
#include "LogCapture.h"
#include "NetworkTestSupport.h"
#include "NumberedClips.h"
#include "PlayTick.h"
#include "PlaybackMargin.h"
#include "SoundServers.h"
#include "TimerThread.h"
#include "WavFiles.h"

using namespace vesktest;

namespace {

constexpr int kRate = 48000;
constexpr int kClipSeconds = 20;
// A silence longer than this inside the clip is a gap.
constexpr int kGapFrames = kRate / 100;
// The clip's tone and the threshold under which a recorded frame counts as silent.
constexpr int kToneHz = 1000;
constexpr int kQuiet = 328;  // 1 % of full scale; the tone is at half of it
// How the audio thread is held up during the clip.
constexpr int kStallEveryFrames = 2 * kRate;
constexpr int kStallMs = 15;
// Round trips measured before the clip.
constexpr int kBursts = 6;

// Holds the audio thread up for kStallMs once every kStallEveryFrames captured frames.
struct Staller {
    AudioPathHooks hooks;
    int64_t frames = 0;
    std::atomic<int> stalls{0};
    Staller() {
        hooks.context = this;
        hooks.engineInput = [](void* c, const int*, int frames, int) {
            auto* s = static_cast<Staller*>(c);
            s->frames += frames;
            if (s->frames < kStallEveryFrames) return;
            s->frames -= kStallEveryFrames;
            s->stalls++;
            QThread::msleep(kStallMs);
        };
    }
};

// Tone bursts in place of the engine's output, found again in its input: the frames between
// the capture position when a burst's first frame was handed to the device and the capture
// frame where it came back. Runs on the audio thread with fixed storage only.
struct RoundTrip {
    static constexpr int kBurstFrames = kRate / 20;
    static constexpr int kEveryFrames = kRate / 2;
    AudioPathHooks hooks;
    int64_t captured = 0;  // frames the engine's input has had
    int64_t produced = 0;  // frames of output made
    int64_t sentAt = -1;   // capture position at which the current burst begins to play
    int64_t quiet = 0;     // input frames below the threshold since the last loud one
    int64_t found[kBursts] = {};
    std::atomic<int> count{0};
    RoundTrip() {
        hooks.context = this;
        hooks.engineOutput = [](void* c, int* s, int frames, int channels) {
            auto* r = static_cast<RoundTrip*>(c);
            const double amplitude = 2147483647.0 * std::pow(10.0, -12.0 / 20.0);
            for (int f = 0; f < frames; f++, r->produced++) {
                const int64_t phase = r->produced % kEveryFrames;
                const bool on = r->produced >= kEveryFrames && phase < kBurstFrames;
                if (on && phase == 0 && r->sentAt < 0) r->sentAt = r->captured + f;
                const int v = on ? int(amplitude * std::sin(2.0 * M_PI * kToneHz * phase / kRate)) : 0;
                for (int ch = 0; ch < channels; ch++) s[f * channels + ch] = v;
            }
        };
        hooks.engineInput = [](void* c, const int* s, int frames, int channels) {
            auto* r = static_cast<RoundTrip*>(c);
            for (int f = 0; f < frames; f++, r->captured++) {
                const bool loud = std::abs(s[f * channels] / 65536) > 800;  // a tenth of the burst
                if (!loud) {
                    r->quiet++;
                    continue;
                }
                const int n = r->count;
                if (r->sentAt >= 0 && r->quiet > kRate / 50 && n < kBursts) {
                    r->found[n] = r->captured - r->sentAt;
                    r->count = n + 1;
                    r->sentAt = -1;
                }
                r->quiet = 0;
            }
        };
    }
    double MedianMs() const {
        std::vector<int64_t> v(found, found + count.load());
        if (v.empty()) return -1;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2] * 1000.0 / kRate;
    }
};

// What the monitor's recording holds: where the clip starts and ends (after the round trip's
// bursts), and the silences inside.
struct Recording {
    int64_t frames = 0, first = -1, last = -1;
    int gaps = 0;
    int64_t longestGap = 0, silentFrames = 0;
    // The clip has ended and a quarter second of silence follows it.
    bool ClipEnded() const { return last >= 0 && frames - last > kRate / 4; }
};

Recording Analyse(const std::string& path) {
    const std::vector<uint8_t> raw = readFile(path);
    Recording r;
    r.frames = int64_t(raw.size() / 4);
    // Stretches of sound, split at silences over kGapFrames (a tone's zero crossings are not).
    struct Stretch {
        int64_t first, last;
    };
    std::vector<Stretch> stretches;
    for (int64_t f = 0; f < r.frames; f++) {
        int16_t left, right;
        memcpy(&left, raw.data() + f * 4, 2);
        memcpy(&right, raw.data() + f * 4 + 2, 2);
        if (std::abs(int(left)) <= kQuiet && std::abs(int(right)) <= kQuiet) continue;
        if (stretches.empty() || f - stretches.back().last - 1 > kGapFrames)
            stretches.push_back({f, f});
        else
            stretches.back().last = f;
    }
    // The clip begins with the first stretch longer than the round trip's bursts.
    size_t i = 0;
    while (i < stretches.size() && stretches[i].last - stretches[i].first < RoundTrip::kBurstFrames * 4) i++;
    if (i == stretches.size()) return r;
    r.first = stretches[i].first;
    r.last = stretches.back().last;
    for (size_t j = i + 1; j < stretches.size(); j++) {
        const int64_t gap = stretches[j].first - stretches[j - 1].last - 1;
        r.gaps++;
        r.silentFrames += gap;
        r.longestGap = std::max(r.longestGap, gap);
    }
    return r;
}

// The scheduling policies of this process's threads of that name.
std::vector<int> PoliciesOf(const std::string& name) {
    std::vector<int> policies;
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return policies;
    while (dirent* e = readdir(tasks)) {
        const int tid = atoi(e->d_name);
        if (tid <= 0) continue;
        const std::vector<uint8_t> comm = readFile("/proc/self/task/" + std::string(e->d_name) + "/comm");
        if (std::string(comm.begin(), comm.end()) == name + "\n") policies.push_back(sched_getscheduler(tid));
    }
    closedir(tasks);
    return policies;
}

// What one run showed.
struct Outcome {
    std::string skip;  // why the server could not run here
    const char* server = "";
    double roundTripMs = -1;
    int bursts = 0, stalls = 0, streams = 0;
    // The policy of the audio thread and of the threads ALSA's pulse plug-in runs (libpulse's).
    std::vector<int> audioPolicy, pluginPolicies;
    int64_t xruns = 0, dropped = 0, target = 0, rises = 0;
    Recording recording;
    bool Whole() const {
        const Recording& r = recording;
        return r.first >= 0 && r.gaps == 0 &&
               std::llabs(r.last - r.first + 1 - kClipSeconds * kRate) <= kRate / 100 && streams == 1 &&
               xruns == 0 && dropped == 0;
    }
    void Print() const {
        const Recording& r = recording;
        printf(
            "%s: round trip %.1f ms (%d bursts), playback target %lld frames (%lld rises), %d stalls of %d "
            "ms; clip %.3f s recorded of %d s, %d gaps over 10 ms (longest %.1f ms, %.3f s silent), %lld "
            "xruns, %lld frames dropped, %d playback streams\n",
            server, roundTripMs, bursts, static_cast<long long>(target), static_cast<long long>(rises),
            stalls, kStallMs, r.last >= 0 ? double(r.last - r.first + 1) / kRate : 0.0, kClipSeconds, r.gaps,
            r.longestGap * 1000.0 / kRate, double(r.silentFrames) / kRate, static_cast<long long>(xruns),
            static_cast<long long>(dropped), streams);
    }
};

void PlayAClipAlone(SoundServerKind kind, int minQuantum, Outcome* o) {
    SoundServerOptions options;
    options.keepAlive = false;
    options.minQuantum = minQuantum;
    PrivateSoundServer server(kind, options);
    o->server = server.name();
    if (!server.start()) {
        o->skip = server.failure();
        return;
    }
    if (minQuantum > 0) {
        std::string settings;
        ASSERT_EQ(server.Run("pw-metadata -n settings", &settings), 0);
        ASSERT_NE(settings.find("key:'clock.min-quantum' value:'" + std::to_string(minQuantum) + "'"),
                  std::string::npos)
            << "PipeWire runs with a smaller quantum:\n"
            << settings;
    }
    const std::string clip = server.file("clip.wav");
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + clip + "' synth " + std::to_string(kClipSeconds) +
                         " sine " + std::to_string(kToneHz) + " vol 0.5"),
              0);
    // Every stream the server makes from here on, and the monitor as a plain recorder hears it.
    std::unique_ptr<ChildProcess> events = WatchServer(server, "events.log");
    ASSERT_NE(events, nullptr);
    const std::string recorded = server.file("monitor.raw");
    std::unique_ptr<ChildProcess> recorder = RecordMonitor(server, recorded);
    ASSERT_NE(recorder, nullptr);

    StationOwner s(NetStation(PROTO_RTP, "127.0.0.1:9"), SoundDevice::AsConfigured);
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner.Startlivelib(0);
    ASSERT_NE(owner.engine, nullptr);
    TimerThread playTick;
    DrivePlayTick(owner, playTick);

    // The round trip, with the microphone open so that the engine's input hears the monitor.
    RoundTrip trip;
    owner.setAudioPathHooks(&trip.hooks);
    owner.talking = true;
    ASSERT_EQ(owner.AudioOn(), 0);
    WaitFor([&] { return !PoliciesOf("AudioThread").empty(); }, 5000);
    o->audioPolicy = PoliciesOf("AudioThread");
    o->pluginPolicies = PoliciesOf("threaded-ml");
    WaitFor([&] { return trip.count.load() >= kBursts; }, 20000);
    owner.talking = false;
    Staller staller;
    owner.setAudioPathHooks(&staller.hooks);

    // The clip, from the player as the live screen starts it, to its end.
    ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clip)), 0);
    ASSERT_EQ(owner.Play(-1, false), 0);
    EXPECT_TRUE(WaitFor([&] { return owner.playEnded; }, (kClipSeconds + 30) * 1000))
        << "the clip did not end";
    // The plain recorder gets the monitor in blocks of up to two seconds.
    EXPECT_TRUE(WaitFor(
        [&] {
            o->recording = Analyse(recorded);
            return o->recording.ClipEnded();
        },
        20000))
        << "the end of the clip was not recorded";
    const AudioLoopStats& st = owner.audioStats();
    o->xruns = st.playbackXruns.load();
    o->dropped = st.droppedFrames.load();
    o->target = st.playbackTarget.load();
    o->rises = st.playbackRises.load();
    owner.Play(-2, false);
    owner.setAudioPathHooks(nullptr);
    owner.AudioOff();
    recorder->stop(SIGINT, 3000);
    events->stop(SIGTERM, 3000);
    o->streams = CountNew(server.file("events.log"), "sink-input");
    o->roundTripMs = trip.MedianMs();
    o->bursts = trip.count.load();
    o->stalls = staller.stalls.load();
}

// A machine loaded far beyond its cores can hold the sound server itself up for longer than any
// sane margin (its protocol thread runs at normal priority): a run that did not come out whole
// runs once more on a fresh server. With the margin of old, every run breaks up.
void ClipComesOutWhole(SoundServerKind kind, int minQuantum) {
    if (!haveProgram("sox") || !haveProgram("parec") || !haveProgram("stdbuf"))
        GTEST_SKIP() << "sox, parec or stdbuf missing";
    QtApp();
    Outcome o;
    for (int run = 0; run < 2; run++) {
        o = Outcome();
        PlayAClipAlone(kind, minQuantum, &o);
        if (::testing::Test::HasFatalFailure()) return;
        if (!o.skip.empty()) GTEST_SKIP() << o.skip;
        o.Print();
        if (o.Whole()) break;
    }
    ::testing::Test::RecordProperty("round_trip_ms", std::to_string(o.roundTripMs));
    const Recording& r = o.recording;
    EXPECT_GE(o.stalls, kClipSeconds / 2 - 1) << "the loop was held up through the clip";
    ASSERT_GE(r.first, 0) << "nothing of the clip was recorded";
    EXPECT_EQ(r.gaps, 0) << "silences inside the clip";
    // Whole: as long as the clip, neither cut nor stretched by silence.
    EXPECT_NEAR(double(r.last - r.first + 1), double(kClipSeconds * kRate), kRate / 100.0);
    EXPECT_EQ(o.streams, 1) << "the playback stream was made anew";
    EXPECT_EQ(o.xruns, 0);
    EXPECT_EQ(o.dropped, 0);
    EXPECT_EQ(o.bursts, kBursts) << "the bursts did not come back";
    // The plug-in's threads, which deliver the capture that clocks the loop and take its
    // playback, run as the audio thread does (real-time where the system grants it), so a busy
    // desktop does not hold them up.
    ASSERT_EQ(o.audioPolicy.size(), 1u);
    EXPECT_GE(o.pluginPolicies.size(), 2u) << "one for capture, one for playback";
    for (int policy : o.pluginPolicies) EXPECT_EQ(policy, o.audioPolicy[0]);
}

TEST(SoundServerAlone, AClipPlaysWholeThroughAPulseAudioNullSink) {
    ClipComesOutWhole(SoundServerKind::PulseAudio, 0);
}

TEST(SoundServerAlone, AClipPlaysWholeThroughPipeWireAtQuantum1024) {
    ClipComesOutWhole(SoundServerKind::PipeWire, 1024);
}

// The numbered frames found in a recording of the monitor: how many, how many of the clip's are
// missing between them (frames the server dropped), and samples that are neither silence nor a
// number (a mixed or altered frame).
struct Numbers {
    int64_t found = 0, missing = 0, garbled = 0;
    int64_t trailingSilence = 0;  // silent frames after the last numbered one
};

Numbers ReadNumbers(const std::string& path) {
    const std::vector<uint8_t> raw = readFile(path);
    Numbers n;
    int previous = -1;
    for (size_t f = 0; f + 4 <= raw.size(); f += 4) {
        int16_t left, right;
        memcpy(&left, raw.data() + f, 2);
        memcpy(&right, raw.data() + f + 2, 2);
        if (left == 0 && right == 0) {
            n.trailingSilence++;
            continue;
        }
        n.trailingSilence = 0;
        const int low = Digit(left), high = Digit(right);
        if (low < 0 || high < 0) {
            n.garbled++;
            continue;
        }
        const int number = high * 200 + low;
        if (previous >= 0) n.missing += (number - previous - 1 + kNumberWrap) % kNumberWrap;
        previous = number;
        n.found++;
    }
    return n;
}

struct HoldOutcome {
    std::string skip;
    int64_t underruns = 0, drySpells = 0, dropped = 0;
    std::vector<std::pair<long long, long long>> told;
    Numbers numbers;
};

constexpr int kHoldClipFrames = 4 * kRate;
constexpr int kHoldMs = 150;

void HoldUpANumberedClip(SoundServerKind kind, int minQuantum, HoldOutcome* o) {
    SoundServerOptions options;
    options.keepAlive = false;
    options.minQuantum = minQuantum;
    PrivateSoundServer server(kind, options);
    if (!server.start()) {
        o->skip = server.failure();
        return;
    }
    const std::string clip = server.file("numbered.wav");
    WriteNumberedClip(clip, kHoldClipFrames);
    const std::string recorded = server.file("monitor.raw");
    std::unique_ptr<ChildProcess> recorder = RecordMonitor(server, recorded);
    ASSERT_NE(recorder, nullptr);

    LogCapture log;
    StationOwner s(NetStation(PROTO_RTP, "127.0.0.1:9"), SoundDevice::AsConfigured);
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner.Startlivelib(0);
    ASSERT_NE(owner.engine, nullptr);
    TimerThread playTick;
    DrivePlayTick(owner, playTick);
    AudioHolder holder;
    owner.setAudioPathHooks(&holder.hooks);
    ASSERT_EQ(owner.AudioOn(), 0);
    const AudioLoopStats& st = owner.audioStats();
    ASSERT_TRUE(WaitFor([&] { return st.framesRead.load() > kRate / 2; }, 10000)) << "no capture";
    ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clip)), 0);
    ASSERT_EQ(owner.Play(-1, false), 0);
    // A second into the clip, once.
    WaitFor([&] { return ReadNumbers(recorded).found > kRate; }, 10000);
    holder.holdMs = kHoldMs;
    EXPECT_TRUE(WaitFor([&] { return owner.playEnded; }, 30000)) << "the clip did not end";
    EXPECT_TRUE(WaitFor(
        [&] {
            o->numbers = ReadNumbers(recorded);
            return o->numbers.found > 0 && o->numbers.trailingSilence > kRate / 4;
        },
        20000))
        << "the end of the clip was not recorded";
    // The log is told from the notice timer, within a tick or two.
    WaitFor([&] { return !log.DryCounts().empty(); }, 2000);
    o->underruns = st.playbackXruns.load();
    o->drySpells = st.playbackDrySpells.load();
    o->dropped = st.droppedFrames.load();
    owner.Play(-2, false);
    owner.setAudioPathHooks(nullptr);
    owner.AudioOff();
    recorder->stop(SIGINT, 3000);
    o->told = log.DryCounts();
}

// The hold-up is seen (the plug-in reports an underrun, or the loop finds by its clock that its
// queue ran out) and told in the log with the run's counts, and it stays one: the stream the
// plug-in rebuilds starts again only with the target queued. What the server lost of the clip
// meanwhile is invisible to the program; the recording shows how much: PipeWire nothing (10 ms at
// most), PulseAudio at most what its sink could not play while it ran dry, the hold-up less the
// queue (85.3 ms in the server's 1024-frame cycles: 64.7 ms of a 150 ms hold-up), and 20 ms more
// (measured: nothing, or 20 ms with one underrun). (With 2048 frames queued in 256-frame periods
// it dropped about 5 ms, but also ran dry without a hold-up: a minute's clip lost 944 frames.
// Each rebuilt stream started with a period queued ran dry at once: one hold-up went on as 16 to
// 38 underruns and lost 300 to 760 ms.) A machine too busy for the server itself can drop more of
// its own accord: such a run is run once more.
void AHoldUpIsToldAndLosesLittle(SoundServerKind kind, int minQuantum) {
    if (!haveProgram("parec")) GTEST_SKIP() << "parec missing";
    QtApp();
    const int64_t mostMissing =
        kind == SoundServerKind::PipeWire
            ? kRate / 100
            : int64_t(kHoldMs) * kRate / 1000 - PlaybackMargin::kServerBufferFrames / 2 + kRate / 50;
    constexpr int64_t kMostUnderruns = 2;
    HoldOutcome o;
    for (int run = 0; run < 2; run++) {
        o = HoldOutcome();
        HoldUpANumberedClip(kind, minQuantum, &o);
        if (::testing::Test::HasFatalFailure()) return;
        if (!o.skip.empty()) GTEST_SKIP() << o.skip;
        printf(
            "hold-up of %d ms: %lld underruns, %lld queues run out, %lld of %d frames recorded, %lld missing "
            "(%.1f ms), %lld garbled\n",
            kHoldMs, static_cast<long long>(o.underruns), static_cast<long long>(o.drySpells),
            static_cast<long long>(o.numbers.found), kHoldClipFrames,
            static_cast<long long>(o.numbers.missing), o.numbers.missing * 1000.0 / kRate,
            static_cast<long long>(o.numbers.garbled));
        if (o.numbers.missing <= mostMissing && o.underruns <= kMostUnderruns) break;
    }
    EXPECT_GE(o.underruns + o.drySpells, 1) << "the hold-up went unseen";
    EXPECT_LE(o.underruns, kMostUnderruns) << "one hold-up went on as a chain of underruns";
    ASSERT_FALSE(o.told.empty()) << "nothing told in the log";
    EXPECT_EQ(o.told.back(),
              std::make_pair(static_cast<long long>(o.underruns), static_cast<long long>(o.drySpells)));
    EXPECT_EQ(o.dropped, 0);
    // Every frame of the clip came out once and unaltered, but for the few the server lost.
    EXPECT_EQ(o.numbers.garbled, 0);
    EXPECT_EQ(o.numbers.found + o.numbers.missing, kHoldClipFrames);
    EXPECT_LE(o.numbers.missing, mostMissing);
}

TEST(SoundServerAlone, AHoldUpIsToldAndLosesLittleThroughAPulseAudioNullSink) {
    AHoldUpIsToldAndLosesLittle(SoundServerKind::PulseAudio, 0);
}

TEST(SoundServerAlone, AHoldUpIsToldAndLosesLittleThroughPipeWireAtQuantum1024) {
    AHoldUpIsToldAndLosesLittle(SoundServerKind::PipeWire, 1024);
}

// Busy threads at normal priority, as other programs keep a desktop busy.
struct BusyThreads {
    std::vector<std::unique_ptr<ChildProcess>> workers;
    explicit BusyThreads(int threads) {
        for (int i = 0; i < threads; i++) {
            workers.push_back(std::make_unique<ChildProcess>());
            workers.back()->start({"sh", "-c", "while :; do :; done"});
        }
    }
    ~BusyThreads() {
        for (auto& w : workers) w->stop(SIGKILL, 3000);
    }
};

// Each clip in a recording of the monitor: its frames count up from 0, and a count that starts
// again is the next clip. The first and last number heard of each, and how many of the numbers
// between them are missing.
struct Heard {
    int first = -1, last = -1;
    int64_t missing = 0;
};

std::vector<Heard> ReadClips(const std::string& path) {
    const std::vector<uint8_t> raw = readFile(path);
    std::vector<Heard> clips;
    for (size_t f = 0; f + 4 <= raw.size(); f += 4) {
        int16_t left, right;
        memcpy(&left, raw.data() + f, 2);
        memcpy(&right, raw.data() + f + 2, 2);
        const int low = Digit(left), high = Digit(right);
        if (low < 0 || high < 0) continue;
        const int number = high * 200 + low;
        if (clips.empty() || number < clips.back().last) {
            clips.push_back({number, number, 0});
            continue;
        }
        clips.back().missing += number - clips.back().last - 1;
        clips.back().last = number;
    }
    return clips;
}

// Clips of more than one of the player's chunks, whose end is seen at the next play tick, a
// third of that tick apart: wherever the tick falls, most end soon after it.
constexpr int kEndingLengths[] = {24000, 24800, 25600};

// The engine owner on the sound server's default devices, its play tick wired to a clip's end as
// the live screen wires it, with a spy on the clip ends it announces.
// A recorder of the monitor that takes it in small pieces, at real-time priority where it may so
// that a busy machine does not make it lose any; returned once it records (null when it does not).
std::unique_ptr<ChildProcess> RecordMonitorInSmallPieces(PrivateSoundServer& server, const std::string& path) {
    const std::string parec = "parec --latency-msec=20";
    std::unique_ptr<ChildProcess> recorder =
        RecordMonitor(server, path, runCommand("chrt -f 30 true") == 0 ? "chrt -f 30 " + parec : parec);
    if (recorder == nullptr || !WaitFor([&] { return readFile(path).size() > size_t(kRate); }, 20000)) return nullptr;
    return recorder;
}

struct ServerClipPlayer {
    StationOwner s{NetStation(PROTO_RTP, "127.0.0.1:9"), SoundDevice::AsConfigured};
    CLiveLib& owner = s.owner;
    TimerThread playTick;
    QSignalSpy stops{&owner, &CLiveLib::StopPlay};
    ServerClipPlayer() {
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        WireClipEnd(owner, playTick);
    }
};

// aplay plays a numbered clip to its end through the sound server; then the program plays clips
// that end by themselves, the end taken as the live screen takes it (the tick that finds the
// player done, StopPlay, the live screen's stop), with the devices closing after each, all on a
// busy machine. The monitor's recording holds the last frame of each. (Closing the devices as
// soon as the player ran out cut the clip's last frames that were still queued.)
void ClipsEndWhole(SoundServerKind kind, int minQuantum) {
    if (!haveProgram("parec") || !haveProgram("aplay")) GTEST_SKIP() << "parec or aplay missing";
    QtApp();
    SoundServerOptions options;
    options.keepAlive = false;
    options.minQuantum = minQuantum;
    PrivateSoundServer server(kind, options);
    if (!server.start()) GTEST_SKIP() << server.failure();
    std::vector<std::string> clips;
    for (const int length : kEndingLengths) {
        clips.push_back(server.file("clip" + std::to_string(length) + ".wav"));
        WriteNumberedClip(clips.back(), length);
    }
    // A recorder that takes the monitor in small pieces, at real-time priority where it may so
    // that the load does not make it lose any, and is heard recording before aplay starts; then
    // the machine gets busy.
    const std::string recorded = server.file("monitor.raw");
    std::unique_ptr<ChildProcess> recorder = RecordMonitorInSmallPieces(server, recorded);
    ASSERT_NE(recorder, nullptr) << "parec records nothing";
    BusyThreads load(2 * int(sysconf(_SC_NPROCESSORS_ONLN)));
    // The recorder hands the monitor on in blocks: until the last frame of the last clip is in.
    const auto allIn = [&](size_t count, int lastLength) {
        const std::vector<Heard> heard = ReadClips(recorded);
        return heard.size() >= count && heard[count - 1].last == lastLength - 1;
    };

    std::unique_ptr<ChildProcess> aplay =
        server.Client({"aplay", "-q", "-D", "pulse", clips[0]}, "aplay.log");
    ASSERT_NE(aplay, nullptr);
    EXPECT_EQ(aplay->wait(30000), 0) << "aplay did not play the clip";

    ServerClipPlayer player;
    CLiveLib& owner = player.owner;
    TimerThread& playTick = player.playTick;
    QSignalSpy& stops = player.stops;
    for (size_t i = 0; i < clips.size(); i++) {
        ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clips[i])), 0);
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return stops.count() == int(i) + 1; }, 30000)) << "the clip did not end";
        ASSERT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }, 10000)) << "the devices stayed open";
    }
    WaitFor([&] { return allIn(clips.size() + 1, kEndingLengths[clips.size() - 1]); }, 20000);
    recorder->stop(SIGINT, 3000);
    playTick.stop();
    playTick.wait();

    const std::vector<Heard> heard = ReadClips(recorded);
    ASSERT_EQ(heard.size(), clips.size() + 1);
    for (size_t i = 0; i < heard.size(); i++) {
        const int length = kEndingLengths[i == 0 ? 0 : i - 1];
        SCOPED_TRACE(i == 0 ? std::string("aplay")
                            : "the program's clip of " + std::to_string(length) + " frames");
        printf("%s: frames %d to %d of %d heard, %lld missing between\n", i == 0 ? "aplay" : "program",
               heard[i].first, heard[i].last, length, static_cast<long long>(heard[i].missing));
        EXPECT_EQ(heard[i].last, length - 1) << "the clip's end was cut";
    }
}

TEST(SoundServerAlone, AClipThatEndsByItselfIsHeardToItsLastFrameThroughPulseAudio) {
    ClipsEndWhole(SoundServerKind::PulseAudio, 0);
}

// PulseAudio with a null sink and a sine source as the default source, as a desktop set up for
// testing has it: the sine source hands out capture in blocks of two seconds. A clip played as
// the live screen plays it runs at its own pace, its count-down with it, to its end. (Before, the
// loop answered each block with no more than its playback target: the clip moved on by some
// 60 ms per block, Play stayed lit over silence with the counter all but stopped and only "ran
// dry" in the log, and these four seconds would have taken two minutes.)
TEST(SoundServerAlone, AClipPlaysAtItsPaceThroughPulseAudioWithASineSource) {
    QtApp();
    SoundServerOptions options;
    options.keepAlive = false;
    options.sineSource = true;
    PrivateSoundServer server(SoundServerKind::PulseAudio, options);
    if (!server.start()) GTEST_SKIP() << server.failure();
    const std::string clip = server.file("clip.wav");
    WriteNumberedClip(clip, 4 * kRate);
    ServerClipPlayer player;
    CLiveLib& owner = player.owner;
    TimerThread& playTick = player.playTick;
    QSignalSpy& stops = player.stops;
    ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clip)), 0);
    ASSERT_EQ(owner.Play(-1, false), 0);
    // Half of it gone within twice its length (the server takes a moment to start).
    EXPECT_TRUE(WaitFor([&] { return owner.remainingSamples <= 2 * kRate; }, 8000))
        << "the count-down stood at " << owner.remainingSamples << " frames";
    EXPECT_TRUE(WaitFor([&] { return stops.count() == 1; }, 20000)) << "the clip did not end";
    owner.Play(-2, false);
    playTick.stop();
    playTick.wait();
}

// A minute-long clip played alone (nothing sent or recorded) through PulseAudio with its sine
// source as the default source, which hands out capture in blocks of two seconds: it is heard
// once, whole and at its pace, every frame once and in order, sixty seconds to within 20 ms. (The
// output side, which the clip follows there, was fed faster than the server played after each
// block and parts were heard twice: 64.956 s of tone with 31 jumps in a minute.)
TEST(SoundServerAlone, AMinuteLongClipIsHeardOnceWholeThroughPulseAudioWithASineSource) {
    if (!haveProgram("parec")) GTEST_SKIP() << "parec missing";
    QtApp();
    SoundServerOptions options;
    options.keepAlive = false;
    options.sineSource = true;
    PrivateSoundServer server(SoundServerKind::PulseAudio, options);
    if (!server.start()) GTEST_SKIP() << server.failure();
    constexpr int kFrames = 60 * kRate;
    const std::string clip = server.file("minute.wav");
    WriteNumberedClip(clip, kFrames);
    const std::string recorded = server.file("monitor.raw");
    std::unique_ptr<ChildProcess> recorder = RecordMonitorInSmallPieces(server, recorded);
    ASSERT_NE(recorder, nullptr) << "parec records nothing";
    ServerClipPlayer player;
    CLiveLib& owner = player.owner;
    ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clip)), 0);
    ASSERT_EQ(owner.Play(-1, false), 0);
    ASSERT_TRUE(WaitFor([&] { return player.stops.count() == 1; }, 90000)) << "the clip did not end";
    const size_t end = readFile(recorded).size();
    WaitFor([&] { return readFile(recorded).size() > end + size_t(kRate) * 4; }, 10000);
    recorder->stop(SIGINT, 3000);
    player.playTick.stop();
    player.playTick.wait();
    const HeardClip heard = ReadHeardClip(recorded, kGapFrames);
    const AudioLoopStats& stats = owner.audioStats();
    printf("a minute alone through PulseAudio with its sine source: %s; %.4f s from the first frame to the last; "
           "%lld xruns, %lld dry spells\n",
           heard.Describe(kFrames).c_str(), double(heard.lastAt - heard.firstAt + 1) / kRate,
           static_cast<long long>(stats.playbackXruns.load()), static_cast<long long>(stats.playbackDrySpells.load()));
    EXPECT_TRUE(heard.Whole(kFrames)) << heard.Describe(kFrames);
    EXPECT_NEAR(double(heard.lastAt - heard.firstAt + 1) / kRate, 60.0, 0.02);
}

// The program's stream's latency as the server took it ("1024/48000"), read while it plays; empty
// when the server names none.
std::string StreamLatency(PrivateSoundServer& server) {
    std::string out;
    if (server.Pactl("list sink-inputs", &out) != 0) return "";
    const size_t at = out.find("node.latency = \"");
    if (at == std::string::npos) return "";
    const size_t from = at + 16, to = out.find('"', from);
    return to == std::string::npos ? "" : out.substr(from, to - from);
}

// PipeWire as a desktop runs it, at its own quantum (1024 frames at 48 kHz): a plain client (aplay
// asking for the server's cycle as its period and keeping as much queued as the program, 4096
// frames) and the program play the same clip at the same time, each on a server of its own with a
// null sink, so that whatever holds up the machine holds up both. The program asks for no period
// shorter than the server's cycle, so its stream leaves the graph at its quantum, and its clip
// comes out as whole as the plain client's. (It asked every device for 256-frame periods; its
// stream carried node.latency 256/48000, which pulled the whole graph down to 256 frames, and
// every clip lost 21-176 ms in 256- and 512-frame silences.)
TEST(SoundServerAlone, AClipThroughPipeWireAtItsDefaultsIsAsWholeAsAPlainClients) {
    if (!haveProgram("parec") || !haveProgram("aplay")) GTEST_SKIP() << "parec or aplay missing";
    QtApp();
    SoundServerOptions options;
    options.keepAlive = false;
    // The plain client's server first: the last one started is the program's.
    PrivateSoundServer plainServer(SoundServerKind::PipeWire, options);
    if (!plainServer.start()) GTEST_SKIP() << plainServer.failure();
    PrivateSoundServer server(SoundServerKind::PipeWire, options);
    if (!server.start()) GTEST_SKIP() << server.failure();
    constexpr int kFrames = 10 * kRate;
    const std::string clip = server.file("clip.wav");
    WriteNumberedClip(clip, kFrames);
    const std::string plainRecorded = plainServer.file("monitor.raw"), recorded = server.file("monitor.raw");
    std::unique_ptr<ChildProcess> plainRecorder = RecordMonitorInSmallPieces(plainServer, plainRecorded);
    std::unique_ptr<ChildProcess> recorder = RecordMonitorInSmallPieces(server, recorded);
    ASSERT_NE(plainRecorder, nullptr) << "parec records nothing";
    ASSERT_NE(recorder, nullptr) << "parec records nothing";
    const auto recordedFrames = [](const std::string& path) { return int64_t(readFile(path).size() / 4); };
    const int64_t plainFrom = recordedFrames(plainRecorded), mineFrom = recordedFrames(recorded);

    std::unique_ptr<ChildProcess> aplay = plainServer.Client(
        {"aplay", "-q", "-D", "pulse", "--period-size=1024", "--buffer-size=4096", clip}, "aplay.log");
    ASSERT_NE(aplay, nullptr);
    ServerClipPlayer player;
    CLiveLib& owner = player.owner;
    ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clip)), 0);
    ASSERT_EQ(owner.Play(-1, false), 0);
    std::string latency;
    WaitFor([&] { return !(latency = StreamLatency(server)).empty(); }, 5000);
    ASSERT_TRUE(WaitFor([&] { return player.stops.count() == 1; }, 30000)) << "the clip did not end";
    EXPECT_EQ(aplay->wait(30000), 0) << "aplay did not play the clip";
    const int64_t plainEnd = recordedFrames(plainRecorded), mineEnd = recordedFrames(recorded);
    WaitFor(
        [&] {
            return recordedFrames(plainRecorded) > plainEnd + kRate && recordedFrames(recorded) > mineEnd + kRate;
        },
        10000);
    plainRecorder->stop(SIGINT, 3000);
    recorder->stop(SIGINT, 3000);
    player.playTick.stop();
    player.playTick.wait();

    const HeardClip plain = ReadHeardClip(plainRecorded, kGapFrames, plainFrom);
    const HeardClip mine = ReadHeardClip(recorded, kGapFrames, mineFrom);
    printf("PipeWire at its defaults: aplay %s\n", plain.Describe(kFrames).c_str());
    printf("PipeWire at its defaults: program %s; its stream's latency %s\n", mine.Describe(kFrames).c_str(),
           latency.c_str());
    const int asked = atoi(latency.c_str());
    EXPECT_TRUE(asked >= 1024 || latency.empty()) << "the stream asked for cycles of " << latency;
    EXPECT_EQ(plain.first, 0) << "aplay's clip was not heard";
    EXPECT_EQ(mine.first, 0);
    EXPECT_EQ(mine.last, kFrames - 1);
    EXPECT_EQ(mine.back, 0) << "frames heard twice";
    EXPECT_LE(mine.missing, plain.missing) << mine.Describe(kFrames);
    EXPECT_LE(mine.gaps, plain.gaps) << mine.Describe(kFrames);
}

// A sink suspended for three seconds while a clip plays on it (pactl suspend-sink, as a desktop
// does to a sink it parks, or moves a stream off): the program's stream takes nothing meanwhile and
// reports no error, and the loop waits on its devices, using a few per cent of a core, whether
// capture goes on in blocks (the sine source) or stops with the sink (its monitor); once the sink
// runs again the clip goes on and ends. (The loop polled without waiting: 2,880-3,060 ms of CPU in
// 3.07-3.24 s.)
TEST(SoundServerAlone, TheLoopWaitsWhileItsSinkIsSuspended) {
    QtApp();
    for (const bool sine : {true, false}) {
        SCOPED_TRACE(sine ? "the sine source as capture" : "the sink's monitor as capture");
        SoundServerOptions options;
        options.keepAlive = false;
        options.sineSource = sine;
        PrivateSoundServer server(SoundServerKind::PulseAudio, options);
        if (!server.start()) GTEST_SKIP() << server.failure();
        const std::string clip = server.file("clip.wav");
        WriteNumberedClip(clip, 8 * kRate);
        ServerClipPlayer player;
        CLiveLib& owner = player.owner;
        ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clip)), 0);
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= kRate; }, 10000)) << "the clip did not start";
        ASSERT_EQ(server.Pactl("suspend-sink vesk 1"), 0);
        QThread::msleep(300);
        const int64_t cpuBefore = AudioThreadCpuMs();
        QElapsedTimer wall;
        wall.start();
        QThread::msleep(2500);
        const int64_t cpuMs = AudioThreadCpuMs() - cpuBefore, wallMs = wall.elapsed();
        ASSERT_EQ(server.Pactl("suspend-sink vesk 0"), 0);
        printf("%s: %lld ms of CPU in %lld ms with the sink suspended\n",
               sine ? "the sine source" : "the monitor", static_cast<long long>(cpuMs),
               static_cast<long long>(wallMs));
        EXPECT_LE(cpuMs, wallMs / 10) << "the loop spun: " << cpuMs << " ms of CPU in " << wallMs << " ms";
        EXPECT_TRUE(owner.AudioIsOn.load());
        EXPECT_TRUE(WaitFor([&] { return player.stops.count() == 1; }, 30000)) << "the clip did not end";
        owner.Play(-2, false);
        player.playTick.stop();
        player.playTick.wait();
    }
}

TEST(SoundServerAlone, AClipThatEndsByItselfIsHeardToItsLastFrameThroughPipeWireAtQuantum1024) {
    ClipsEndWhole(SoundServerKind::PipeWire, 1024);
}

}  // namespace
