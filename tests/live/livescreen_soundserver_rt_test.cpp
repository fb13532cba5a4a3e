// The live screen's Play on a private sound server whose default source hands out capture in
// blocks of seconds (PulseAudio's sine source; a PipeWire source of 1.37 s cycles), as a desktop
// set up for testing has it: a clip played with nothing sent or recorded is heard once, whole, at
// its own pace, through one stream, whatever the capture does. The program's stream is alone on a
// null sink; parec records the sink's monitor, and every frame of the clip carries its own number,
// so the recording shows each frame heard, missed, heard twice or late. (While the capture side
// led the clip, the source's first block freed the clip's first 16384 or 32768 frames before the
// output side had played them, and Play went off that much early.)
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../control/NumberedClips.h"
#include "../control/SoundServers.h"
#include "LiveScreenSupport.h"

using namespace vesktest;

namespace {

constexpr int kRate = kNumberedClipRate;
constexpr int kClipSeconds = 10;
constexpr int kClipFrames = kClipSeconds * kRate;
// A silence longer than this between the clip's first and last frame is a gap.
constexpr int kGapFrames = kRate / 100;
// Play is lit at least this much less than the clip's length (the server's clock and the test's
// differ a little) and at most this much longer (the stream's start and the play-out of the last
// frames).
constexpr qint64 kEarlyMs = 50;
constexpr qint64 kLateMs = 2000;
// The capture blocks of the PipeWire source, in frames.
constexpr int kBlockFrames = 65536;
// Plays of the clip, one right after the other: each begins with the source's backlog again.
constexpr int kPlays = 2;

// What one press of Play showed.
struct PlayOutcome {
    HeardClip heard;       // from the press on, in the recording
    qint64 litMs = -1;     // from the press until Play went off by itself (-1: it stayed on)
    qint64 closedMs = -1;  // until the devices had closed (-1: they stayed open)
    int streams = 0;       // playback streams the server made meanwhile
    int64_t xruns = 0, drySpells = 0, dropped = 0;

    bool Paced() const {
        return litMs >= kClipSeconds * 1000 - kEarlyMs && litMs <= kClipSeconds * 1000 + kLateMs;
    }
    bool Good() const { return heard.Whole(kClipFrames) && streams == 1 && Paced() && closedMs >= 0; }
    void Print(const char* server, int attempt, int play) const {
        printf(
            "%s, attempt %d, play %d: %s; heard from %.3f s to %.3f s after the press; Play lit %.3f s, "
            "devices closed after %.3f s; %d playback streams; %lld xruns, %lld dry spells, %lld frames "
            "dropped\n",
            server, attempt + 1, play + 1, heard.Describe(kClipFrames).c_str(), double(heard.firstAt) / kRate,
            double(heard.lastAt) / kRate, litMs / 1000.0, closedMs / 1000.0, streams,
            static_cast<long long>(xruns), static_cast<long long>(drySpells),
            static_cast<long long>(dropped));
    }
};

// The frames recorded so far.
int64_t RecordedFrames(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0 ? int64_t(s.st_size / 4) : 0;
}

// A recorder of the monitor that takes it in small pieces, so that what it has written tells
// when it was heard, at real-time priority where it may, so that a busy machine does not make
// it late; returned once it records steadily (null when it does not). A stream that starts
// within about two seconds of the server's start, or of a recorder asking for two seconds at a
// time, is held back that long (aplay's too), which would count against Play.
std::unique_ptr<ChildProcess> RecordSteadily(PrivateSoundServer& server, const std::string& path) {
    const std::string parec = "parec --latency-msec=20";
    std::unique_ptr<ChildProcess> recorder =
        RecordMonitor(server, path, runCommand("chrt -f 30 true") == 0 ? "chrt -f 30 " + parec : parec);
    if (recorder == nullptr) return nullptr;
    // Once it has written anything, a second more must come in as it is played.
    if (!WaitFor([&] { return RecordedFrames(path) > 0; }, 10000)) {
        ADD_FAILURE() << "the monitor recorded nothing";
        return nullptr;
    }
    QElapsedTimer clock;
    clock.start();
    const int64_t from = RecordedFrames(path);
    if (!WaitFor([&] { return clock.elapsed() >= 1000; }, 2000)) return nullptr;
    const int64_t grown = RecordedFrames(path) - from;
    if (grown < kRate / 2 || grown > 2 * kRate) {
        ADD_FAILURE() << "the monitor recorded " << grown << " frames in a second";
        return nullptr;
    }
    return recorder;
}

// The screen wired to the owner as the main window wires it: a clip's end stops Play, the
// count-down is redrawn, a failing device is told. The "System default" devices (the pulse
// plug-in in front of the server) and an RTP station, nothing connected, the microphone off.
void WireAsTheMainWindowDoes(LiveScreen& t) {
    QObject::connect(t.owner.get(), &CLiveLib::StopPlay, t.screen.get(), &LiveBase::StopPlay);
    QObject::connect(t.owner.get(), &CLiveLib::redrawPlay, t.screen.get(), &LiveBase::redrawPlay);
    QObject::connect(t.owner.get(), &CLiveLib::OnAudioError, t.screen.get(), &LiveBase::OnAudioError);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(MakeStation(PROTO_RTP, ENC_L16, 48000, 2));
}

// Presses Play and waits for the clip to end by itself and the devices to close; then for the
// recording to hold a quarter second of silence after the clip.
PlayOutcome PlayOnce(LiveScreen& t, PrivateSoundServer& server, const std::string& recorded) {
    PlayOutcome o;
    const int streamsBefore = CountNew(server.file("events.log"), "sink-input");
    QElapsedTimer clock;
    const int64_t pressedAt = RecordedFrames(recorded);
    clock.start();
    QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
    EXPECT_TRUE(t.ui()->PlayButton->isChecked()) << "Play did not start: " << t.BoxTexts().toStdString();
    if (WaitUntil([&] { return !t.ui()->PlayButton->isChecked(); }, (kClipSeconds + 30) * 1000))
        o.litMs = clock.elapsed();
    else
        QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
    if (WaitUntil([&] { return !t.owner->AudioIsOn.load(); }, 10000)) o.closedMs = clock.elapsed();
    const AudioLoopStats& st = t.owner->audioStats();
    o.xruns = st.playbackXruns.load();
    o.drySpells = st.playbackDrySpells.load();
    o.dropped = st.droppedFrames.load();
    WaitFor(
        [&] {
            o.heard = ReadHeardClip(recorded, kGapFrames, pressedAt);
            return o.heard.found > 0 && o.heard.trailingSilence > kRate / 4;
        },
        20000);
    o.streams = CountNew(server.file("events.log"), "sink-input") - streamsBefore;
    return o;
}

// A fresh server (made ready by `prepare`, which says why it could not), the screen, and the
// clip played kPlays times with the Play button.
void PlayOnAFreshServer(SoundServerKind kind, const SoundServerOptions& options,
                        const std::function<std::string(PrivateSoundServer&)>& prepare,
                        std::vector<PlayOutcome>* plays, std::string* skip) {
    PrivateSoundServer server(kind, options);
    if (!server.start()) {
        *skip = server.failure();
        return;
    }
    *skip = prepare(server);
    if (!skip->empty()) return;
    const std::string clip = server.file("clip.wav");
    WriteNumberedClip(clip, kClipFrames);
    std::unique_ptr<ChildProcess> events = WatchServer(server, "events.log");
    ASSERT_NE(events, nullptr);
    const std::string recorded = server.file("monitor.raw");
    std::unique_ptr<ChildProcess> recorder = RecordSteadily(server, recorded);
    ASSERT_NE(recorder, nullptr);
    LiveScreen t;
    WireAsTheMainWindowDoes(t);
    ASSERT_FALSE(t.ui()->MicButton->isChecked());
    ASSERT_FALSE(t.owner->talking.load());
    t.screen->NewPlayName(QString::fromStdString(clip));
    ASSERT_EQ(t.owner->playItemCount(), 1) << t.BoxTexts().toStdString();
    for (int play = 0; play < kPlays; play++) plays->push_back(PlayOnce(t, server, recorded));
    recorder->stop(SIGINT, 3000);
    events->stop(SIGTERM, 3000);
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
    EXPECT_TRUE(OwnerBoxes().empty());
}

// The sound server and libpulse's thread in this process run at normal priority: a machine
// loaded far beyond its cores can hold them up long enough to break a stream up (an underrun, a
// rebuilt stream, some 35 ms of silence). A run whose plays did not all come out whole runs once
// more on a fresh server; a fault of the program's (the clip's start lost, frames repeated)
// spoils both.
void HeardOnceWholeAtItsPace(SoundServerKind kind, const SoundServerOptions& options,
                             const std::function<std::string(PrivateSoundServer&)>& prepare) {
    if (!haveProgram("parec") || !haveProgram("stdbuf")) GTEST_SKIP() << "parec or stdbuf missing";
    std::vector<PlayOutcome> plays;
    const char* server = kind == SoundServerKind::PulseAudio ? "PulseAudio" : "PipeWire";
    for (int attempt = 0; attempt < 2; attempt++) {
        plays.clear();
        std::string skip;
        PlayOnAFreshServer(kind, options, prepare, &plays, &skip);
        if (::testing::Test::HasFatalFailure()) return;
        if (!skip.empty()) GTEST_SKIP() << skip;
        bool good = true;
        for (size_t i = 0; i < plays.size(); i++) {
            plays[i].Print(server, attempt, int(i));
            good = good && plays[i].Good();
        }
        if (good) break;
    }
    ASSERT_EQ(plays.size(), size_t(kPlays));
    for (size_t i = 0; i < plays.size(); i++) {
        const PlayOutcome& o = plays[i];
        SCOPED_TRACE("play " + std::to_string(i + 1));
        EXPECT_TRUE(o.heard.Whole(kClipFrames)) << o.heard.Describe(kClipFrames);
        EXPECT_EQ(o.streams, 1) << "playback streams made for the clip";
        EXPECT_GE(o.litMs, kClipSeconds * 1000 - kEarlyMs) << "Play went off before the clip was heard";
        EXPECT_LE(o.litMs, kClipSeconds * 1000 + kLateMs) << "Play stayed lit past the clip";
        EXPECT_GE(o.closedMs, 0) << "the devices stayed open";
    }
}

TEST(LiveScreenSoundServer, AClipIsHeardOnceWholeAndAtItsPaceWithASineSourceOnPulseAudio) {
    SoundServerOptions options;
    options.keepAlive = false;
    options.sineSource = true;
    HeardOnceWholeAtItsPace(SoundServerKind::PulseAudio, options, [](PrivateSoundServer&) { return ""; });
}

// A PipeWire source whose graph cycle is kBlockFrames (1.37 s), made the default source: it hands
// out capture in blocks of that size. (PipeWire's streams hold no more than the quantum limit,
// 8192 frames unless raised for pipewire-pulse too: a larger cycle would lose the rest. A pipe or
// tunnel source delivers every cycle of the graph, however its own input comes.) Empty when it
// does; else why not.
std::string MakeABlockSource(PrivateSoundServer& server) {
    if (!haveProgram("pw-cli")) return "pw-cli missing";
    if (server.Run("pw-cli create-node adapter '{ factory.name=support.null-audio-sink node.name=veskblocks "
                   "media.class=Audio/Source/Virtual audio.position=[FL FR] audio.rate=48000 "
                   "object.linger=true node.force-quantum=" +
                   std::to_string(kBlockFrames) + " }'") != 0)
        return "the block source could not be made";
    if (!WaitFor([&] { return server.Pactl("set-default-source veskblocks") == 0; }, 15000))
        return "the block source could not be made the default";
    // What a recorder of it gets at a time, over two cycles.
    const std::string path = server.file("blocks.raw");
    std::unique_ptr<ChildProcess> recorder = server.Client(
        {"sh", "-c",
         "exec parec -d veskblocks --latency-msec=20 --rate=48000 --channels=2 --format=s16le --raw > '" +
             path + "'"},
        "blocks.log");
    int64_t largest = 0, last = 0;
    QElapsedTimer clock;
    clock.start();
    while (recorder != nullptr && clock.elapsed() < 2 * kBlockFrames * 1000 / kRate + 500) {
        const int64_t now = RecordedFrames(path);
        if (now - last > largest) largest = now - last;
        last = now;
        QThread::msleep(2);
    }
    if (recorder != nullptr) recorder->stop(SIGINT, 3000);
    printf("PipeWire's block source hands out up to %lld frames at a time\n",
           static_cast<long long>(largest));
    if (largest < kBlockFrames / 2) {
        ADD_FAILURE() << "the block source hands out " << largest << " frames at a time";
        return "no blocks";
    }
    return "";
}

TEST(LiveScreenSoundServer, AClipIsHeardOnceWholeAndAtItsPaceWithABlockSourceOnPipeWire) {
    SoundServerOptions options;
    options.keepAlive = false;
    options.quantumLimit = kBlockFrames;
    HeardOnceWholeAtItsPace(SoundServerKind::PipeWire, options, MakeABlockSource);
}

}  // namespace
