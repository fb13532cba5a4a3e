// A stream to icecast2 from PulseAudio's sine source, which hands out its audio in blocks of
// seconds: the server gets every frame the audio loop captured.
//
// The return feed through ALSA's pulse plug-in, the sound path of desktop users, in front of a
// private PulseAudio and a private PipeWire: the engine owner runs an RTP station whose far end
// answers with a tone, start after start; the sink's monitor is the capture, so the tone played
// comes back to the input. Playback must stay whole (no frame dropped), no audio error may end
// the run, the tone must show on the return and the input meters, and the datagrams must leave
// at the audio's pace.
//
// Ten starts per server: the first runs 10 s, the other nine 1 s each (start-up is where the
// plug-in's capture backlog arrives); VESK_LONG_TESTS=1 runs every start for 10 s. A start runs
// on past that until the tone shows on both meters and the stream has come back, which a busy
// machine only reaches later.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "../signalling/ShoutTestSupport.h"
#include "Live2Lib.h"
#include "NetworkTestSupport.h"
#include "OnAirSupport.h"
#include "SoundServers.h"
#include "audiothreads.h"

using namespace vesktest;

namespace {

constexpr int kRate = 48000;
constexpr int kStarts = 10;
constexpr int kLongRunMs = 10000;
constexpr int kShortRunMs = 1000;
constexpr int kSettleMs = 2000;
// How much longer than its length a start may take until the tone is heard.
constexpr int kHeardDeadlineMs = 20000;
// The loudest meter positions that count as the -12 dBFS tone being heard (two per dB).
constexpr int kInputHeard = 36;
constexpr int kReturnHeard = 40;
// How often the 10 s start's pace is measured at most (see RunStarts).
constexpr int kPaceTries = 3;

// The far end: answers every datagram of the station's L16 stream with one of the same form
// whose samples are a 1000 Hz tone at -12 dBFS (48 samples a cycle), so the return feed is
// the tone at the station's own pace; notes when each datagram arrived and the RTP timestamp it
// carried while `noting` is raised.
class FarEnd {
public:
    FarEnd() : peer_("127.0.0.1", 0) {
        const double amplitude = 32767.0 * std::pow(10.0, kToneDb / 20.0);
        for (int i = 0; i < 48; i++)
            cycle_[i] = int16_t(std::lround(amplitude * std::sin(2.0 * M_PI * i / 48.0)));
        thread_ = std::thread([this] { Run(); });
    }
    ~FarEnd() {
        running_ = false;
        thread_.join();
    }
    int port() const { return peer_.port; }
    void StartNoting() {
        std::lock_guard<std::mutex> lock(mutex_);
        arrivals_.clear();
        noting_ = true;
    }
    int Noted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return int(arrivals_.size());
    }
    // Frames the noted datagrams carry (from their timestamps) per second of arrival time;
    // 0 with fewer than two.
    double FramesPerSecond(int* datagrams) {
        std::lock_guard<std::mutex> lock(mutex_);
        noting_ = false;
        *datagrams = int(arrivals_.size());
        if (arrivals_.size() < 2) return 0.0;
        const Arrival& a = arrivals_.front();
        const Arrival& b = arrivals_.back();
        const double seconds = std::chrono::duration<double>(b.at - a.at).count();
        return seconds > 0 ? double(uint32_t(b.timestamp - a.timestamp)) / seconds : 0.0;
    }

private:
    static constexpr double kToneDb = -12.0;
    struct Arrival {
        std::chrono::steady_clock::time_point at;
        uint32_t timestamp;
    };
    UdpPeer peer_;
    int16_t cycle_[48];
    int64_t toneFrame_ = 0;
    std::thread thread_;
    std::atomic<bool> running_{true};
    std::mutex mutex_;
    bool noting_ = false;
    std::vector<Arrival> arrivals_;

    // The station's L16 datagrams: a 12-byte header, one leading byte, then big-endian stereo
    // frames to the end.
    void PutTone(std::vector<unsigned char>* p) {
        for (size_t at = 13; at + 4 <= p->size(); at += 4, toneFrame_++) {
            const uint16_t v = uint16_t(cycle_[toneFrame_ % 48]);
            for (size_t b = 0; b < 4; b += 2) {
                (*p)[at + b] = uint8_t(v >> 8);
                (*p)[at + b + 1] = uint8_t(v);
            }
        }
    }

    void Run() {
        std::vector<unsigned char> bytes;
        while (running_) {
            int from = 0;
            if (peer_.Receive(&bytes, 50, &from) < 13) continue;
            const uint32_t timestamp =
                uint32_t(bytes[4]) << 24 | uint32_t(bytes[5]) << 16 | uint32_t(bytes[6]) << 8 | bytes[7];
            PutTone(&bytes);
            peer_.SendTo("127.0.0.1", from, bytes);
            std::lock_guard<std::mutex> lock(mutex_);
            if (noting_) arrivals_.push_back({std::chrono::steady_clock::now(), timestamp});
        }
    }
};

// What one start showed.
struct StartResult {
    int64_t dropped = 0, playbackXruns = 0, captureXruns = 0, largestRead = 0, fullestPlayback = 0,
            buffer = 0;
    int errors = 0;
    int inputLevel = 79, returnLevel = 79;  // the loudest meter positions after the first half second
    int datagrams = 0;
    double framesPerSecond = 0;
    double capturedPerSecond = 0;  // frames the audio loop read, for the whole start
};

StartResult RunOneStart(CLiveLib& owner, FarEnd& farEnd, int runMs) {
    StartResult r;
    EXPECT_EQ(owner.Connect(true).toStdString(), "");
    owner.talking = true;
    QSignalSpy errors(&owner, &CLiveLib::OnAudioError);
    EXPECT_EQ(owner.AudioOn(), 0);
    QElapsedTimer clock;
    clock.start();
    bool noting = false;
    const auto heard = [&] {
        return r.inputLevel <= kInputHeard && r.returnLevel <= kReturnHeard && farEnd.Noted() > 0;
    };
    // The meters are polled every 30 ms, as the live screen does.
    while (clock.elapsed() < runMs || (!heard() && clock.elapsed() < runMs + kHeardDeadlineMs)) {
        QSignalSpy idle(&owner, &CLiveLib::reloadCurrentStation);
        idle.wait(30);
        if (clock.elapsed() < 500) continue;
        if (!noting) {
            farEnd.StartNoting();
            noting = true;
        }
        level in, ret;
        owner.GetLevels(&in, &ret);
        r.inputLevel = std::min(r.inputLevel, std::max(in.level[0], in.level[1]));
        r.returnLevel = std::min(r.returnLevel, std::max(ret.level[0], ret.level[1]));
    }
    r.framesPerSecond = farEnd.FramesPerSecond(&r.datagrams);
    const AudioLoopStats& st = owner.audioStats();
    r.capturedPerSecond = double(st.framesRead.load()) * 1000.0 / double(clock.elapsed());
    r.dropped = st.droppedFrames.load();
    r.playbackXruns = st.playbackXruns.load();
    r.captureXruns = st.captureXruns.load();
    r.largestRead = st.largestRead.load();
    r.fullestPlayback = st.fullestPlayback.load();
    r.buffer = st.playbackBuffer.load();
    r.errors = errors.count();
    owner.AudioOff();
    owner.talking = false;
    owner.Connect(false);
    return r;
}

void Print(const char* server, int start, int runMs, const StartResult& r) {
    printf("%s: %5d %5d %8lld %5lld/%-5lld %5d %6d %9d %9.0f %10.0f %5lld %5lld\n", server, start, runMs,
           static_cast<long long>(r.dropped), static_cast<long long>(r.captureXruns),
           static_cast<long long>(r.playbackXruns), r.inputLevel, r.returnLevel, r.datagrams,
           r.framesPerSecond, r.capturedPerSecond, static_cast<long long>(r.largestRead),
           static_cast<long long>(r.fullestPlayback));
}

// What every start must show, however the machine's pace went.
void CheckStart(const StartResult& r, const std::string& where) {
    EXPECT_EQ(r.dropped, 0) << where;
    // Playback is kept near half full, never close to overflowing, whatever capture does: at most
    // three quarters of the buffer (where a server that ran dry sends the target) and a period.
    EXPECT_GT(r.buffer, 0) << where;
    EXPECT_LE(r.fullestPlayback, r.buffer * 3 / 4 + 256) << where;
    EXPECT_EQ(r.errors, 0) << where;
    // The -12 dBFS tone: meter positions are two per dB down to -30 dB.
    EXPECT_GE(r.inputLevel, 14) << where;
    EXPECT_LE(r.inputLevel, kInputHeard) << where;
    // The stream came back and is heard on the return meter.
    EXPECT_LE(r.returnLevel, kReturnHeard) << where;
    EXPECT_GT(r.datagrams, 0) << where;
}

bool PaceRight(const StartResult& r) {
    return std::abs(r.framesPerSecond - kRate) <= kRate * 0.03;
}

void RunStarts(SoundServerKind kind) {
    QtApp();
    PrivateSoundServer server(kind);
    if (!server.start()) GTEST_SKIP() << server.failure();
    // The server settles before the first start, as on a desktop that has been running.
    WaitFor([] { return false; }, kSettleMs);

    FarEnd farEnd;
    const std::string address = "127.0.0.1:" + std::to_string(farEnd.port());
    StationOwner s(NetStation(PROTO_RTP, address.c_str()), SoundDevice::AsConfigured);
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);

    const bool longRuns = getenv("VESK_LONG_TESTS") != nullptr;
    printf("%s: start    ms  dropped xruns(c/p) input return datagrams  frames/s captured/s  read  fill\n",
           server.name());
    for (int i = 0; i < kStarts; i++) {
        const int runMs = (i == 0 || longRuns) ? kLongRunMs : kShortRunMs;
        StartResult r = RunOneStart(owner, farEnd, runMs);
        Print(server.name(), i, runMs, r);
        const std::string where = std::string(server.name()) + " start " + std::to_string(i);
        CheckStart(r, where);
        if (runMs < kLongRunMs) continue;
        // The datagrams leave at the audio's pace, measured against the wall clock through a
        // real sound server, which a busy machine can hold up for long enough (or make drop a
        // starved client's capture) to skew it: this measurement alone depends on the machine's
        // pace, so a long start whose pace is off runs again, up to kPaceTries times, and every
        // run must still pass all the other checks.
        for (int again = 1; again < kPaceTries && !PaceRight(r); again++) {
            printf("%s: the pace was off; start %d runs again\n", server.name(), i);
            r = RunOneStart(owner, farEnd, runMs);
            Print(server.name(), i, runMs, r);
            CheckStart(r, where + ", run again");
        }
        EXPECT_NEAR(r.framesPerSecond, kRate, kRate * 0.03) << where;
    }
}

// The samples of a decoded stream that carry a 1000 Hz tone, judged in 1 ms windows, a whole
// period of the tone each: a window carries the tone when its level is at least half the tone's,
// the tone's level being the median of the windows that are not silent. Silence, and the weak
// pre-echo an MP2 encoder spreads before an onset, stay below that; a window cut by the tone's
// start or end may count or not, so the count is right to a window at either end.
struct ToneCount {
    int64_t tone = 0;
    int64_t all = 0;
};

ToneCount ToneOf(const std::vector<double>& samples) {
    constexpr size_t kWindow = kRate / 1000;
    std::vector<double> levels;
    for (size_t i = 0; i + kWindow <= samples.size(); i += kWindow) {
        double power = 0;
        for (size_t j = i; j < i + kWindow; j++) power += samples[j] * samples[j];
        levels.push_back(std::sqrt(power / kWindow));
    }
    ToneCount count;
    count.all = int64_t(samples.size());
    std::vector<double> sounding;
    for (double l : levels)
        if (l > 1e-3) sounding.push_back(l);
    if (sounding.empty()) return count;
    std::nth_element(sounding.begin(), sounding.begin() + sounding.size() / 2, sounding.end());
    const double threshold = sounding[sounding.size() / 2] / 2;
    for (double l : levels)
        if (l >= threshold) count.tone += kWindow;
    return count;
}

// The tone in icecast2's dump of a mount (its left channel).
bool ToneInDump(const std::string& dump, ToneCount* count) {
    std::vector<int16_t> pcm;
    if (!ffmpegDecode(dump, kRate, 2, &pcm)) return false;
    *count = ToneOf(channelOf(pcm, 2, 0));
    return true;
}

// PulseAudio's sine source hands out its audio in blocks of about two seconds. An Icecast
// station streaming it at 64 kbit/s: the server takes every frame the audio loop captured while
// the microphone was on, each once, and no frame is reported dropped. The server may take more
// than the microphone's frames (silence, at the decoder's start and whatever the station sends
// while a loaded machine keeps the test waiting), so what is counted is the tone: the samples of
// the decoded dump that carry it must match the frames captured, to two MP2 frames (1152 samples
// each) for the reads under way as the microphone went on and off. icecast2 writes its dump in
// blocks of 1400 bytes and leaves out the last unfinished one, which may hold the tone's end.
TEST(SoundServer, AStreamCarriesAllOfABlockwiseMicrophone) {
    if (!haveProgram("icecast2") || !haveProgram("ffmpeg")) GTEST_SKIP() << "icecast2 or ffmpeg missing";
    QtApp();
    PrivateSoundServer server(SoundServerKind::PulseAudio);
    if (!server.start()) GTEST_SKIP() << server.failure();
    ASSERT_EQ(server.Pactl("load-module module-sine-source source_name=sine rate=48000 frequency=1000"), 0);
    ASSERT_EQ(server.Pactl("set-default-source sine"), 0);
    shouttest::Icecast ice(true, "hackme");
    ice.dumpMount = "/live";
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;

    StationProfile station =
        NetStation(PROTO_ICECAST, ("127.0.0.1:" + std::to_string(ice.port())).c_str(), 0, ENC_MP2);
    station.Bitrate = 64000;
    strcpy_qrn(station.Mount, "live", sizeof station.Mount);
    strcpy_qrn(station.User, "Default user", sizeof station.User);
    StationOwner s(station, SoundDevice::AsConfigured);
    CLiveLib& owner = s.owner;
    owner.SetDefaultUser("source", "hackme", "");
    owner.NewProfile(&station);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner.qualityOn = true;
    owner.InitTimer(100);
    ASSERT_TRUE(owner.Connect(true).isEmpty()) << ice.log();
    ASSERT_TRUE(owner.Mic(true).isEmpty());
    const int64_t micOn = owner.audioStats().framesRead.load();
    // Several of the source's blocks.
    RunConnectionTicks(owner, 10000);
    ASSERT_TRUE(owner.Mic(false).isEmpty());
    const int64_t captured = owner.audioStats().framesRead.load() - micOn;
    ASSERT_GT(captured, 4 * kRate) << "the sound server delivered";
    ASSERT_TRUE(WaitFor([&] { return owner.engine->Core()->encoderThread->queuedFrames() == 0; }, 20000));
    ConnectionQuality send = {}, receive = {};
    owner.GetConnectionQuality(&send, &receive);
    EXPECT_EQ(send.missingPackets, 0) << "no frame dropped";
    owner.Connect(false);
    ASSERT_TRUE(WaitFor([&] { return ice.mountStatus("/live").empty(); }, 20000)) << "the source left";
    const int64_t slack = 2 * 1152;
    const int64_t lastBlock = (1400 / 192 + 1) * 1152;
    ToneCount count;
    WaitFor([&] { return ToneInDump(ice.dumpFile(), &count) && count.tone >= captured - slack - lastBlock; },
            20000);
    printf("captured %lld frames with the microphone on; the dump carries %lld samples, %lld of the tone\n",
           static_cast<long long>(captured), static_cast<long long>(count.all),
           static_cast<long long>(count.tone));
    EXPECT_GE(count.tone, captured - slack - lastBlock) << "frames of the microphone are missing";
    EXPECT_LE(count.tone, captured + slack) << "frames of the microphone were sent twice";
}

TEST(SoundServer, ReturnFeedStaysWholeThroughPulseAudio) {
    RunStarts(SoundServerKind::PulseAudio);
}

TEST(SoundServer, ReturnFeedStaysWholeThroughPipeWire) {
    RunStarts(SoundServerKind::PipeWire);
}

}  // namespace
