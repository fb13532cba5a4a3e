// Playback alone on a sound server while the machine is busy: the program's clip beside a plain
// ALSA client (aplay) keeping as much queued as the program does (85.3 ms, in the server's
// 1024-frame cycles) and one keeping what the program keeps after the server ran dry (128 ms),
// each on a private server of the same kind (PulseAudio with a null sink; PipeWire at its
// defaults, and at quantum 1024 at least), all three at once under one load of busy threads at
// normal priority, twice as many as the machine has cores. A plain parec on each monitor counts
// the silences over 10 ms inside each 60 s clip.
//
// A measurement of a few minutes, run with VESK_LONG_TESTS=1 (VESK_BUSY_ROUNDS rounds, default
// one; VESK_BUSY_THREADS load threads). It prints what each player did, and judges the program
// beside the plain client at its own latency in the same rounds: over all rounds no more silences
// than it, but for one a round (at these loads the server itself drops cycles of every stream now
// and then, one client's or the other's by chance: 2-9 a minute for aplay on PipeWire). It asserts
// what the program answers for itself too: no frame dropped by the loop, and every underrun and
// every queue it saw run out told in the log. VESK_BUSY_NO_RT=1 takes the
// right to real-time priority from the program (the servers keep theirs), as a desktop user
// without that right has it.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "NetworkTestSupport.h"
#include "PlayTick.h"
#include "SoundServers.h"
#include "TimerThread.h"

using namespace vesktest;

namespace {

constexpr int kRate = 48000;
constexpr int kClipSeconds = 60;
constexpr int kGapFrames = kRate / 100;
constexpr int kQuiet = 328;  // 1 % of full scale; the clip's tone is at half of it

// The silences over 10 ms between the first and the last sound of a monitor's recording.
struct Silences {
    int64_t first = -1, last = -1, frames = 0;
    std::vector<std::pair<double, double>> gaps;  // seconds into the clip, milliseconds long
    bool Ended() const { return last >= 0 && frames - last > kRate / 4; }
    double ClipSeconds() const { return last >= 0 ? double(last - first + 1) / kRate : 0; }
};

Silences FindSilences(const std::string& path) {
    const std::vector<uint8_t> raw = readFile(path);
    Silences s;
    s.frames = int64_t(raw.size() / 4);
    for (int64_t f = 0; f < s.frames; f++) {
        int16_t left, right;
        memcpy(&left, raw.data() + f * 4, 2);
        memcpy(&right, raw.data() + f * 4 + 2, 2);
        if (std::abs(int(left)) <= kQuiet && std::abs(int(right)) <= kQuiet) continue;
        if (s.first < 0)
            s.first = f;
        else if (f - s.last - 1 > kGapFrames)
            s.gaps.push_back({double(s.last + 1 - s.first) / kRate, (f - s.last - 1) * 1000.0 / kRate});
        s.last = f;
    }
    return s;
}

void Print(const char* server, const std::string& who, const Silences& s) {
    printf("[busy] %s, %s: %zu silences over 10 ms in %.3f s of a %d s clip:", server, who.c_str(),
           s.gaps.size(), s.ClipSeconds(), kClipSeconds);
    for (const auto& g : s.gaps) printf(" %.2fs/%.1fms", g.first, g.second);
    printf("\n");
    fflush(stdout);
}

int EnvNumber(const char* name, int fallback) {
    const char* v = getenv(name);
    return v != nullptr && atoi(v) > 0 ? atoi(v) : fallback;
}

// Busy threads at normal priority, as other programs keep a desktop busy.
struct Load {
    std::vector<std::unique_ptr<ChildProcess>> workers;
    explicit Load(int threads) {
        for (int i = 0; i < threads; i++) {
            workers.push_back(std::make_unique<ChildProcess>());
            workers.back()->start({"sh", "-c", "while :; do :; done"});
        }
    }
    ~Load() {
        for (auto& w : workers) w->stop(SIGKILL, 3000);
    }
};

// This thread (and the audio threads it starts) may no longer ask for real-time priority.
void GiveUpRealTime() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    const uint32_t nice = 1u << CAP_SYS_NICE;
    data[0].effective &= ~nice;
    data[0].permitted &= ~nice;
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
}

// A private server with parec recording its monitor.
struct RecordedServer {
    std::unique_ptr<PrivateSoundServer> server;
    std::unique_ptr<ChildProcess> recorder;
    std::string recording;
    bool Start(SoundServerKind kind, int minQuantum, std::string* why) {
        SoundServerOptions options;
        options.keepAlive = false;
        options.minQuantum = minQuantum;
        server = std::make_unique<PrivateSoundServer>(kind, options);
        if (!server->start()) {
            *why = server->failure();
            return false;
        }
        recording = server->file("monitor.raw");
        recorder =
            server->Client({"sh", "-c",
                            "exec parec -d vesk.monitor --rate=48000 --channels=2 --format=s16le --raw > '" +
                                recording + "'"},
                           "parec.log");
        return recorder != nullptr && WaitFor(
                                          [&] {
                                              std::string out;
                                              return server->Pactl("list short source-outputs", &out) == 0 &&
                                                     out.find('\t') != std::string::npos;
                                          },
                                          10000);
    }
    // Until the recording holds the clip's end; what it holds then.
    Silences Finish() {
        Silences s;
        WaitFor(
            [&] {
                s = FindSilences(recording);
                return s.Ended();
            },
            20000);
        recorder->stop(SIGINT, 3000);
        return s;
    }
};

// Silences over 10 ms in a round: the program's and the plain client's at its latency.
struct RoundSilences {
    size_t program = 0, plain = 0;
};

void OneRound(SoundServerKind kind, int minQuantum, int loadThreads, RoundSilences* counted) {
    // The plain clients' servers first: the last server started is the program's ALSA default.
    const int kBuffers[] = {85333, 128000};
    RecordedServer plain[2], mine;
    std::string why;
    for (RecordedServer& p : plain)
        if (!p.Start(kind, minQuantum, &why)) GTEST_SKIP() << why;
    if (!mine.Start(kind, minQuantum, &why)) GTEST_SKIP() << why;
    const std::string clip = mine.server->file("clip.wav");
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + clip + "' synth " + std::to_string(kClipSeconds) +
                         " sine 1000 vol 0.5"),
              0);

    LogCapture log;
    StationOwner s(NetStation(PROTO_RTP, "127.0.0.1:9"), SoundDevice::AsConfigured);
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner.Startlivelib(0);
    TimerThread playTick;
    DrivePlayTick(owner, playTick);
    Load load(loadThreads);
    ASSERT_EQ(owner.AudioOn(), 0);
    const AudioLoopStats& st = owner.audioStats();
    ASSERT_TRUE(WaitFor([&] { return st.framesRead.load() > kRate / 2; }, 10000)) << "no capture";

    std::unique_ptr<ChildProcess> players[2];
    for (int i = 0; i < 2; i++)
        players[i] = plain[i].server->Client(
            {"aplay", "-q", "-D", "pulse", "--buffer-time=" + std::to_string(kBuffers[i]), "--period-time=21333",
             clip},
            "aplay.log");
    ASSERT_EQ(owner.SetPlayFile(QString::fromStdString(clip)), 0);
    ASSERT_EQ(owner.Play(-1, false), 0);
    EXPECT_TRUE(WaitFor([&] { return owner.playEnded; }, (kClipSeconds + 60) * 1000))
        << "the clip did not end";
    for (auto& p : players) p->wait((kClipSeconds + 60) * 1000);
    const Silences program = mine.Finish();
    WaitFor(
        [&] {
            return st.playbackXruns.load() + st.playbackDrySpells.load() == 0 || !log.DryCounts().empty();
        },
        2000);
    const long long underruns = st.playbackXruns.load(), dry = st.playbackDrySpells.load();
    printf(
        "[busy] %s, program: %lld underruns reported, %lld queues run out, target %lld frames at the end, "
        "%lld "
        "frames dropped\n",
        mine.server->name(), underruns, dry, static_cast<long long>(st.playbackTarget.load()),
        static_cast<long long>(st.droppedFrames.load()));
    Print(mine.server->name(), "program", program);
    Silences plainOnes[2];
    for (int i = 0; i < 2; i++) {
        char who[64];
        snprintf(who, sizeof who, "aplay keeping %.1f ms", kBuffers[i] / 1000.0);
        plainOnes[i] = plain[i].Finish();
        Print(plain[i].server->name(), who, plainOnes[i]);
    }
    EXPECT_NEAR(program.ClipSeconds(), kClipSeconds, 0.5) << "the clip was not heard whole";
    counted->program += program.gaps.size();
    counted->plain += plainOnes[0].gaps.size();
    EXPECT_EQ(st.droppedFrames.load(), 0);
    if (underruns + dry > 0) {
        ASSERT_FALSE(log.DryCounts().empty()) << "running dry was not told";
        EXPECT_EQ(log.DryCounts().back(), std::make_pair(underruns, dry));
    }
    owner.Play(-2, false);
    owner.AudioOff();
}

void Measure(SoundServerKind kind, int minQuantum) {
    if (getenv("VESK_LONG_TESTS") == nullptr) GTEST_SKIP() << "a measurement of minutes: VESK_LONG_TESTS=1";
    for (const char* p : {"sox", "parec", "aplay"})
        if (!haveProgram(p)) GTEST_SKIP() << p << " missing";
    QtApp();
    if (getenv("VESK_BUSY_NO_RT") != nullptr) GiveUpRealTime();
    const int threads = EnvNumber("VESK_BUSY_THREADS", 2 * int(sysconf(_SC_NPROCESSORS_ONLN)));
    const int rounds = EnvNumber("VESK_BUSY_ROUNDS", 1);
    RoundSilences all;
    int done = 0;
    for (; done < rounds && !::testing::Test::HasFatalFailure() && !::testing::Test::IsSkipped(); done++)
        OneRound(kind, minQuantum, threads, &all);
    if (::testing::Test::IsSkipped()) return;
    printf("[busy] over %d rounds: program %zu silences, aplay keeping as much %zu\n", done, all.program, all.plain);
    EXPECT_LE(all.program, all.plain + size_t(done)) << "more silences than a plain client keeping as much queued";
}

TEST(SoundServerBusy, AClipBesidePlainClientsOnPulseAudio) {
    Measure(SoundServerKind::PulseAudio, 0);
}

TEST(SoundServerBusy, AClipBesidePlainClientsOnPipeWireAtItsDefaults) {
    Measure(SoundServerKind::PipeWire, 0);
}

TEST(SoundServerBusy, AClipBesidePlainClientsOnPipeWireAtQuantum1024) {
    Measure(SoundServerKind::PipeWire, 1024);
}

}  // namespace
