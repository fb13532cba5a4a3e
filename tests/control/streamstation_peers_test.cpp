// An Icecast station through the engine owner on the paced sound device, with the connection
// tick running as the live screen runs it: ten seconds of MPEG audio to icecast2 that a
// listener (ffprobe) reads back, the mount gone after Connect off, a server that goes away
// while streaming reported as lost once, every time in one program run, refused logins that
// say what the server answered, stations of other protocols chosen while the microphone or a
// recording keeps the engine alive, and a capture that arrives in blocks of seconds reaching the
// server whole.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <memory>
#include <vector>

#include "../signalling/ShoutTestSupport.h"
#include "ControlTestSupport.h"
#include "Live2Lib.h"
#include "NetworkTestSupport.h"
#include "OnAirSupport.h"
#include "PlayTick.h"
#include "TimerThread.h"
#include "WavFiles.h"
#include "audiothreads.h"

using namespace vesktest;

namespace {

struct StreamStation {
    PacedAlsa dev;
    std::unique_ptr<CLiveLib> owner;
    std::vector<std::pair<int, QString>> codes;
    std::vector<int> leds;
    int bitrate;
    int protocol;

    StreamStation(int port, const std::string& password, const PacedAlsaOptions& device = OnAirDevice(),
                  int kbits = 128, int protocolCode = PROTO_ICECAST)
        : dev(device), bitrate(kbits * 1000), protocol(protocolCode)
    {
        QtApp();
        owner = std::make_unique<CLiveLib>();
        ControlLiveLib = owner.get();
        owner->SetDefaultUser("source", QString::fromStdString(password), "");
        Choose(port);
        owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        QObject::connect(owner.get(), &CLiveLib::UpdateCall, [this](QString text, int code) { codes.push_back({code, text}); });
        QObject::connect(owner.get(), &CLiveLib::DrawLED, [this](int v) { leds.push_back(v); });
    }
    ~StreamStation()
    {
        owner->Mic(false);
        owner->Connect(false);
        ControlLiveLib = nullptr;
        owner.reset();
    }
    // The station as the chooser hands it over: MPEG Layer II to the server on `port`.
    void Choose(int port)
    {
        StationProfile s = MakeStation(protocol, ENC_MP2, 48000, 2, "Default user");
        strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(port)).c_str(), sizeof s.Server);
        s.Bitrate = bitrate;
        strcpy_qrn(s.Mount, "live", sizeof s.Mount);
        owner->NewProfile(&s);
    }
    QString GoLive()
    {
        owner->InitTimer(100);
        const QString r = owner->Connect(true);
        if (!r.isEmpty())
            return r;
        return owner->Mic(true);
    }
    bool Tick(int ms, const std::function<bool()>& done = nullptr) { return RunConnectionTicks(*owner, ms, done); }
    int Count(int code) const
    {
        int n = 0;
        for (const auto& c : codes)
            n += c.first == code ? 1 : 0;
        return n;
    }
};

const char kMount[] = "/live";

// Nothing waits in the encoder queue: every frame of the microphone is encoded and sent.
bool QueueEmpty(CLiveLib& owner)
{
    return owner.engine->Core()->encoderThread->queuedFrames() == 0;
}

TEST(StreamStationPeers, TenSecondsToIcecastThenOff)
{
    if (!haveProgram("icecast2") || !haveProgram("ffprobe"))
        GTEST_SKIP() << "icecast2 or ffprobe missing";
    shouttest::Icecast ice(true, "hackme");
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;
    StreamStation st(ice.port(), "hackme");
    ASSERT_TRUE(st.GoLive().isEmpty()) << ice.log();
    EXPECT_EQ(st.owner->connectionState, ConnState::Sending);
    EXPECT_EQ(st.Count(CallCode::Connected), 1);

    st.Tick(5000);
    ASSERT_FALSE(ice.mountStatus(kMount).empty()) << ice.log();
    // A listener reads the stream back: MPEG audio Layer II, stereo, 48 kHz, 128 kbit/s.
    std::string probe;
    ASSERT_EQ(runCommand("timeout 20 ffprobe -v error -show_entries stream=codec_name,sample_rate,channels,bit_rate "
                         "-of compact=p=0:nk=1 " + ice.url(kMount), &probe), 0) << probe;
    EXPECT_NE(probe.find("mp2|48000|2|128000"), std::string::npos) << probe;
    st.Tick(5000);
    EXPECT_EQ(st.Count(CallCode::CannotConnect), 0) << "a standing stream is not reported";
    EXPECT_GT(st.owner->connectionTimeMs, 8000);

    st.owner->Mic(false);
    st.owner->Connect(false);
    EXPECT_EQ(st.owner->connectionState, ConnState::Idle);
    QElapsedTimer t;
    t.start();
    while (!ice.mountStatus(kMount).empty() && t.elapsed() < 5000)
        QThread::msleep(100);
    EXPECT_TRUE(ice.mountStatus(kMount).empty()) << "the source left the server";
}

TEST(StreamStationPeers, ServerThatGoesAwayIsReportedOnce)
{
    if (!haveProgram("icecast2"))
        GTEST_SKIP() << "icecast2 missing";
    shouttest::Icecast ice(true, "hackme");
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;
    StreamStation st(ice.port(), "hackme");
    ASSERT_TRUE(st.GoLive().isEmpty()) << ice.log();
    st.Tick(2000);
    ASSERT_FALSE(ice.mountStatus(kMount).empty()) << ice.log();
    ice.stop();
    st.Tick(15000, [&] { return st.Count(CallCode::UncheckConnect) > 0; });
    ASSERT_EQ(st.Count(CallCode::CannotConnect), 1);
    EXPECT_EQ(st.Count(CallCode::UncheckConnect), 1);
    for (const auto& c : st.codes)
        if (c.first == CallCode::CannotConnect)
            EXPECT_EQ(c.second, QStringLiteral("127.0.0.1:%1").arg(ice.port()));
    ASSERT_FALSE(st.leds.empty());
    EXPECT_EQ(st.leds.back(), 4);
    st.Tick(1000);
    EXPECT_EQ(st.Count(CallCode::CannotConnect), 1) << "told once";
}

// MPEG audio frames in a stream as a listener's decoder reads them (ffprobe), or -1.
int Mp2FramesIn(const std::string& path)
{
    std::string out;
    if (runCommand("timeout 60 ffprobe -v error -select_streams a:0 -count_frames -show_entries "
                   "stream=codec_name,nb_read_frames -of csv=p=0 '" + path + "'",
                   &out) != 0)
        return -1;
    const size_t comma = out.find("mp2,");
    return comma == std::string::npos ? -1 : atoi(out.c_str() + comma + 4);
}

// A microphone whose sound server hands out capture in blocks of one or two seconds, streamed
// at 64 kbit/s: the server takes as many MP2 frames as the audio loop captured while the
// microphone was on (1152 samples each, give or take the frame being cut at either end), none
// is reported dropped, and the stream's playing time matches the time the microphone was on.
// icecast2 writes its dump in blocks of 1400 bytes and leaves out the last unfinished one when
// the source goes: up to seven frames of 192 bytes at the end.
TEST(StreamStationPeers, CaptureInBlocksReachesTheServerWhole)
{
    if (!haveProgram("icecast2") || !haveProgram("ffprobe"))
        GTEST_SKIP() << "icecast2 or ffprobe missing";
    for (int blockMs : {1000, 2000}) {
        SCOPED_TRACE(std::to_string(blockMs) + " ms blocks");
        shouttest::Icecast ice(true, "hackme");
        ice.dumpMount = kMount;
        std::string why;
        ASSERT_TRUE(ice.start(&why)) << why;
        PacedAlsaOptions device = OnAirDevice();
        device.burstMs = blockMs;
        StreamStation st(ice.port(), "hackme", device, 64);
        st.owner->qualityOn = true;
        st.owner->InitTimer(100);
        ASSERT_TRUE(st.owner->Connect(true).isEmpty()) << ice.log();
        ASSERT_TRUE(st.owner->Mic(true).isEmpty());
        const int64_t micOn = st.owner->audioStats().framesRead.load();
        QElapsedTimer onAir;
        onAir.start();
        // Long enough for several blocks, each far more than the eight frames RTP keeps.
        st.Tick(9000);
        ASSERT_TRUE(st.owner->Mic(false).isEmpty());
        const int64_t captured = st.owner->audioStats().framesRead.load() - micOn;
        const double micSeconds = onAir.elapsed() / 1000.0;
        ASSERT_GT(captured, 2 * 48000) << "the device delivered";
        // Everything queued is encoded and sent before the source leaves.
        ASSERT_TRUE(waitUntil([&] { return QueueEmpty(*st.owner); }, 20000));
        ConnectionQuality send = {}, receive = {};
        st.owner->GetConnectionQuality(&send, &receive);
        EXPECT_EQ(send.missingPackets, 0) << "no frame dropped";
        EXPECT_EQ(st.Count(CallCode::CannotConnect), 0) << ice.log();
        st.owner->Connect(false);
        ASSERT_TRUE(waitUntil([&] { return ice.mountStatus(kMount).empty(); }, 20000)) << "the source left";
        // The server closes its dump when the source has gone.
        const int sent = int(captured / 1152);
        const int serverBlock = 1400 / 192 + 1;
        int frames = -1;
        waitUntil([&] { return (frames = Mp2FramesIn(ice.dumpFile())) >= sent - 2 - serverBlock; }, 20000);
        EXPECT_GE(frames, sent - 2 - serverBlock) << "captured " << captured << " frames";
        EXPECT_LE(frames, sent + 2) << "captured " << captured << " frames";
        // Blocks arrive whole or not at all: the stream is the time the microphone was on,
        // less at most the block still held by the device when it went off.
        EXPECT_GT(frames * 0.024, micSeconds - blockMs / 1000.0 - 0.5) << "on for " << micSeconds << " s";
        EXPECT_LT(frames * 0.024, micSeconds + 0.5);
    }
}

// The stretches of a loud tone in what a listener decodes from a stream (mono, 48 kHz): where
// the first and the last loud sample lie, and every quiet stretch between them longer than a
// millisecond (a tone at -6 dBFS is never that long below a tenth of full scale).
struct ToneInStream {
    int64_t first = -1, last = -1, samples = 0;
    std::vector<std::pair<int64_t, int64_t>> gaps;  // where, how long, in samples
};

ToneInStream FindTone(const std::string& stream, const std::string& pcmPath) {
    ToneInStream t;
    if (runCommand("ffmpeg -v error -y -i '" + stream + "' -f s16le -ac 1 -ar 48000 '" + pcmPath + "'") != 0) return t;
    const std::vector<uint8_t> raw = readFile(pcmPath);
    t.samples = int64_t(raw.size() / 2);
    for (int64_t i = 0; i < t.samples; i++) {
        int16_t v;
        memcpy(&v, raw.data() + i * 2, 2);
        if (std::abs(int(v)) < 3277) continue;
        if (t.last >= 0 && i - t.last - 1 > 48) t.gaps.push_back({t.last + 1, i - t.last - 1});
        if (t.first < 0) t.first = i;
        t.last = i;
    }
    return t;
}

// What goes out on air holds the clip once, whole and at its own length, when capture comes in
// blocks of two seconds (a sound server whose source hands out audio so): a 5 s tone played with
// the microphone on (faint, far below the tone) reaches the server as 5 s of tone with no
// silence inside, also when Connect is pressed while the clip plays (then the rest of it from
// where it went on air). Before, the player kept 0.68 s of the clip queued: each block carried
// 0.68 s of the clip and 1.3 s of silence, and a clip went out at a third of its speed.
TEST(StreamStationPeers, AClipGoesOutWholeWhenCaptureComesInBlocks)
{
    if (!haveProgram("icecast2") || !haveProgram("ffmpeg")) GTEST_SKIP() << "icecast2 or ffmpeg missing";
    for (const bool connectMidClip : {false, true}) {
        SCOPED_TRACE(connectMidClip ? "Connect pressed while the clip plays" : "the clip played on air");
        shouttest::Icecast ice(true, "hackme");
        ice.dumpMount = kMount;
        std::string why;
        ASSERT_TRUE(ice.start(&why)) << why;
        PacedAlsaOptions device;
        device.defaultPcm = "paced";
        device.levelDb = -60;
        device.burstMs = 2000;
        StreamStation st(ice.port(), "hackme", device, 192);
        TempDir dir;
        const std::string clip = dir.file("tone.wav");
        ASSERT_TRUE(writeWav16(clip, sine16(5 * 48000, 2, 1.0, 1000, -6), 48000, 2));
        TimerThread playTick;
        WireClipEnd(*st.owner, playTick);
        QSignalSpy stops(st.owner.get(), &CLiveLib::StopPlay);
        ASSERT_EQ(st.owner->SetPlayFile(QString::fromStdString(clip)), 0);
        st.owner->InitTimer(100);
        ASSERT_TRUE(st.owner->Mic(true).isEmpty());
        if (!connectMidClip) {
            ASSERT_TRUE(st.owner->Connect(true).isEmpty()) << ice.log();
            st.Tick(1000);
        }
        ASSERT_EQ(st.owner->Play(-1, false), 0);
        if (connectMidClip) {
            st.Tick(1500);
            ASSERT_TRUE(st.owner->Connect(true).isEmpty()) << ice.log();
        }
        ASSERT_TRUE(st.Tick(30000, [&] { return stops.count() == 1; })) << "the clip did not end";
        st.Tick(2500);  // the microphone after it, brought by the next block
        st.owner->Mic(false);
        ASSERT_TRUE(waitUntil([&] { return QueueEmpty(*st.owner); }, 20000));
        st.owner->Connect(false);
        ASSERT_TRUE(waitUntil([&] { return ice.mountStatus(kMount).empty(); }, 20000)) << "the source left";
        playTick.stop();
        playTick.wait();
        ToneInStream tone;
        waitUntil([&] {
            tone = FindTone(ice.dumpFile(), dir.file("sent.raw"));
            return tone.last >= 0 && tone.samples - tone.last > 48000;
        }, 20000);
        ASSERT_GE(tone.first, 0) << "no clip went out";
        const double seconds = double(tone.last - tone.first + 1) / 48000;
        std::string gaps;
        for (const auto& g : tone.gaps) gaps += " " + std::to_string(g.first) + "/" + std::to_string(g.second);
        EXPECT_TRUE(tone.gaps.empty()) << "silence inside the clip at (sample/length):" << gaps;
        if (connectMidClip) {
            EXPECT_GT(seconds, 1.0) << "the rest of the clip";
            EXPECT_LT(seconds, 5.0 + 0.02);
        } else {
            EXPECT_NEAR(seconds, 5.0, 0.02) << "the clip at another length";
            EXPECT_GT(tone.first, 0) << "no microphone before the clip";
        }
        EXPECT_GT(tone.samples - tone.last, 24000) << "no microphone after the clip";
    }
}

// The same blocks on an RTP station, which holds its latency: the frames of a block beyond its
// eight-frame queue are dropped, and every frame captured while the microphone was on is
// either a packet at the far end or counted as dropped in the connection's quality figures.
TEST(StreamStationPeers, AnRtpStationCountsTheFramesItDrops)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    int big = 8 << 20;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    sockaddr_in at = shouttest::loopback(0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    socklen_t length = sizeof at;
    getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length);
    int packets = 0;
    auto drain = [&] {
        char buf[2048];
        while (recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0)
            packets++;
    };
    PacedAlsaOptions device = OnAirDevice();
    device.burstMs = 2000;
    StreamStation st(ntohs(at.sin_port), "", device, 128, PROTO_RTP);
    st.owner->qualityOn = true;
    ASSERT_TRUE(st.owner->Connect(true).isEmpty());
    ASSERT_TRUE(st.owner->Mic(true).isEmpty());
    const int64_t micOn = st.owner->audioStats().framesRead.load();
    waitUntil([&] {
        drain();
        QCoreApplication::processEvents();
        return st.owner->audioStats().framesRead.load() - micOn > 4 * 96000;
    }, 30000);
    // The loop reads a block in one go: frames read just before Mic off, and up to a block's
    // more while it switches off; every frame read while the microphone was on lies between.
    const int framedBefore = int((st.owner->audioStats().framesRead.load() - micOn) / 1152);
    ASSERT_TRUE(st.owner->Mic(false).isEmpty());
    const int framed = int((st.owner->audioStats().framesRead.load() - micOn) / 1152);
    ASSERT_TRUE(waitUntil([&] { return QueueEmpty(*st.owner); }, 20000));
    ASSERT_EQ(st.owner->connectionState, ConnState::Sending);
    ConnectionQuality send = {}, receive = {};
    st.owner->GetConnectionQuality(&send, &receive);
    const int dropped = send.missingPackets;
    EXPECT_GE(dropped, 0);
    waitUntil([&] {
        drain();
        return packets + dropped >= framedBefore - 2;
    }, 20000);
    // What is still on its way on loopback.
    waitUntil(
        [&] {
            drain();
            return false;
        },
        300);
    printf("%d packets, %d dropped; %d to %d frames read while the microphone was on\n", packets, dropped,
           framedBefore, framed);
    EXPECT_GE(packets + dropped, framedBefore - 2) << packets << " packets, " << dropped << " dropped";
    EXPECT_LE(packets + dropped, framed + 2) << packets << " packets, " << dropped << " dropped";
    close(fd);
}

// One program run as the live screen drives it: a loss is told with code 8, the screen answers
// with Connect off and stops its tick (no tick runs between two connections), the user connects
// again and switches the microphone on. Every server lost in the run is told once, however it
// went: ended, killed, or dropping a source that sent nothing for its source time-out. Each
// server is a station of its own, chosen while the microphone keeps the engine alive: Connect
// goes to the station chosen, not to the last one's server.
TEST(StreamStationPeers, EveryLostServerInARunIsToldOnce)
{
    if (!haveProgram("icecast2"))
        GTEST_SKIP() << "icecast2 missing";
    struct Loss {
        const char* how;
        int signal;  // 0: the server drops the silent source
    };
    const Loss losses[] = {{"SIGTERM", 15}, {"SIGKILL", 9}, {"source time-out", 0}, {"SIGTERM again", 15}};
    std::unique_ptr<StreamStation> st;
    int told = 0;
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.how);
        shouttest::Icecast ice(true, "hackme");
        ice.sourceTimeoutSeconds = loss.signal == 0 ? 2 : 10;
        std::string why;
        ASSERT_TRUE(ice.start(&why)) << why;
        if (!st)
            st = std::make_unique<StreamStation>(ice.port(), "hackme");
        else
            st->Choose(ice.port());
        // Connect, then the microphone, except where the source is to stay silent.
        st->owner->InitTimer(100);
        ASSERT_TRUE(st->owner->Connect(true).isEmpty()) << ice.log();
        if (loss.signal != 0)
            ASSERT_TRUE(st->owner->Mic(true).isEmpty());
        else
            st->owner->Mic(false);
        ASSERT_TRUE(st->Tick(20000, [&] { return !ice.mountStatus(kMount).empty(); })) << ice.log();
        if (loss.signal != 0)
            ice.stop(loss.signal);
        ASSERT_TRUE(st->Tick(30000, [&] { return st->Count(CallCode::CannotConnect) > told; }))
            << "the loss is told; codes so far: " << st->codes.size();
        told++;
        st->Tick(1000);
        EXPECT_EQ(st->Count(CallCode::CannotConnect), told) << "told once";
        EXPECT_EQ(st->Count(CallCode::UncheckConnect), told);
        // The screen takes the connection off and stops its tick: no tick runs until the next
        // Connect. The microphone pressed meanwhile puts nothing on air, and stays on into the
        // next connection, as the screen leaves it.
        st->owner->Connect(false);
        EXPECT_EQ(st->owner->connectionState, ConnState::Idle);
        st->owner->Mic(false);
        ASSERT_TRUE(st->owner->Mic(true).isEmpty());
        EXPECT_EQ(st->owner->connectionState, ConnState::Idle);
    }
}

// A wrong password and a mount another source holds are both refused with -13; the message
// names the server's own answer beside the number, so the user can tell which it was. Nothing
// is on air after either.
TEST(StreamStationPeers, RefusedLoginNamesTheServersAnswer) {
    if (!haveProgram("icecast2")) GTEST_SKIP() << "icecast2 missing";
    shouttest::Icecast ice(true, "hackme");
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;
    struct Case {
        const char* name;
        const char* password;
        bool mountTaken;
        const char* status;
    } cases[] = {
        {"wrong password", "wrong", false, " 401 "},
        {"mount in use", "hackme", true, " 403 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another source holds the mount: a plain login on a socket of the test's own.
        int holder = -1;
        if (c.mountTaken) {
            holder = shouttest::connectLoopback(ice.port());
            ASSERT_GE(holder, 0);
            const std::string login = "SOURCE /live HTTP/1.0\r\nAuthorization: Basic " +
                                      base64_encode(std::string("source:hackme")) +
                                      "\r\nContent-Type: audio/mpeg\r\nice-name: holder\r\n\r\n";
            ASSERT_EQ(send(holder, login.data(), login.size(), MSG_NOSIGNAL), ssize_t(login.size()));
            ASSERT_TRUE(waitUntil([&] { return !ice.mountStatus(kMount).empty(); }, 20000)) << ice.log();
        }
        {
            StreamStation st(ice.port(), c.password);
            st.owner->InitTimer(100);
            const QString message = st.owner->Connect(true);
            const std::string shown = message.toStdString();
            EXPECT_EQ(shown.rfind("Can not logon to: Test station\nError nr:-13 (HTTP/1.", 0), 0u) << shown;
            EXPECT_NE(shown.find(c.status), std::string::npos) << shown;
            EXPECT_EQ(shown.back(), ')') << shown;
            EXPECT_EQ(shown.find_first_of("\r\t\x1b"), std::string::npos) << shown;
            EXPECT_EQ(st.owner->connectionState, ConnState::Idle);
            EXPECT_EQ(st.Count(CallCode::Connected), 0) << "nothing on air";
        }
        if (holder >= 0) close(holder);
    }
}

// A station chosen while the microphone or a recording keeps the engine alive (by a link or
// "Add Station..." the chooser's restriction does not hold back) connects with its own
// protocol: the first station goes on air and off again, the second is chosen, and Connect
// puts the second one's protocol on the wire, and only that: no RTP datagram reaches a
// streaming server's port, and no source login reaches an RTP peer's address.
TEST(StreamStationPeers, StationChosenWhileTheEngineLivesUsesItsOwnProtocol) {
    if (!haveProgram("icecast2")) GTEST_SKIP() << "icecast2 missing";
    enum Kind { Rtp, Icecast, Shoutcast };
    // What keeps the engine alive when the second station is chosen: the microphone, a
    // recording, or the first station's connection itself (the station is chosen during it,
    // and the next Connect after Connect off uses it).
    enum Keeper { Microphone, Recording, Connection };
    struct Case {
        const char* name;
        Kind first;
        Kind second;
        Keeper keeper;
    } cases[] = {
        {"RTP, then Icecast, microphone on", Rtp, Icecast, Microphone},
        {"Icecast, then RTP, microphone on", Icecast, Rtp, Microphone},
        {"Icecast, then SHOUTcast, microphone on", Icecast, Shoutcast, Microphone},
        {"RTP, then Icecast, recording", Rtp, Icecast, Recording},
        {"RTP, then Icecast, chosen while connected", Rtp, Icecast, Connection},
        {"Icecast, then RTP, chosen while connected", Icecast, Rtp, Connection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shouttest::Icecast ice(true, "hackme");
        std::string why;
        ASSERT_TRUE(ice.start(&why)) << why;
        // The RTP peer: datagrams counted on a UDP port, any TCP login caught on the same number.
        shouttest::ScriptedServer tcpAtRtp("", shouttest::ScriptedServer::Read);
        UdpPeer rtpPeer("127.0.0.1", tcpAtRtp.port());
        ASSERT_TRUE(rtpPeer.bound);
        // Datagrams that would go to the streaming server's ports.
        UdpPeer atIcecast("127.0.0.1", ice.port());
        UdpPeer atShoutcast("127.0.0.1", ice.icyPort());
        ASSERT_TRUE(atIcecast.bound && atShoutcast.bound);

        auto station = [&](Kind k) {
            StationProfile s = MakeStation(k == Rtp       ? PROTO_RTP
                                           : k == Icecast ? PROTO_ICECAST
                                                          : PROTO_SHOUTCAST,
                                           ENC_MP2, 48000, 2, "Default user");
            const int port = k == Rtp ? rtpPeer.port : k == Icecast ? ice.port() : ice.icyPort();
            strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(port)).c_str(), sizeof s.Server);
            strcpy_qrn(s.Mount, "live", sizeof s.Mount);
            return s;
        };
        const char* mountOf[] = {"", kMount, "/sc"};
        TempDir dir;
        StreamStation st(ice.port(), "hackme");
        StationProfile first = station(c.first);
        st.owner->NewProfile(&first);
        if (c.keeper == Recording) {
            ASSERT_EQ(st.owner->SetRecordFile(QString::fromStdString(dir.path()), "take", -1, "%b_%n"), 0);
            QString message;
            ASSERT_EQ(st.owner->Record(true, &message), 0) << message.toStdString();
        }

        // The first station on air, then off; the microphone or the recording keeps the engine.
        ASSERT_TRUE(st.GoLive().isEmpty());
        if (c.first == Rtp) {
            std::vector<unsigned char> datagram;
            ASSERT_TRUE(waitUntil([&] { return rtpPeer.Receive(&datagram, 100) > 12; }, 20000));
        } else {
            ASSERT_TRUE(st.Tick(20000, [&] { return !ice.mountStatus(mountOf[c.first]).empty(); }))
                << ice.log();
        }
        StationProfile second = station(c.second);
        if (c.keeper == Connection) st.owner->NewProfile(&second);
        st.owner->Connect(false);
        if (c.keeper == Recording) st.owner->Mic(false);
        ASSERT_NE(st.owner->engine, nullptr) << "the engine stays alive";
        ASSERT_TRUE(st.Tick(
            20000, [&] { return ice.mountStatus(kMount).empty() && ice.mountStatus("/sc").empty(); }));
        std::vector<unsigned char> datagram;
        while (rtpPeer.Receive(&datagram, 200) > 0) {
        }
        const int loginsBefore = tcpAtRtp.connections();

        // The second station, chosen while the engine lives, then "Call".
        if (c.keeper != Connection) st.owner->NewProfile(&second);
        const int connectedBefore = st.Count(CallCode::Connected);
        ASSERT_TRUE(st.GoLive().isEmpty());
        EXPECT_EQ(st.owner->connectionState, ConnState::Sending);
        EXPECT_EQ(st.Count(CallCode::Connected), connectedBefore + 1);
        if (c.second == Rtp) {
            int received = 0;
            ASSERT_TRUE(waitUntil(
                [&] {
                    if (rtpPeer.Receive(&datagram, 100) > 12 && (datagram[0] & 0xC0) == 0x80) received++;
                    return received >= 10;
                },
                20000))
                << "RTP reaches the RTP station";
            st.Tick(1000);
            EXPECT_EQ(tcpAtRtp.connections(), loginsBefore) << "no source login at the RTP address";
            EXPECT_TRUE(ice.mountStatus(kMount).empty());
        } else {
            ASSERT_TRUE(st.Tick(20000, [&] { return !ice.mountStatus(mountOf[c.second]).empty(); }))
                << "the new station's own login; " << ice.log();
            st.Tick(1000);
            const UdpPeer& serverPort = c.second == Icecast ? atIcecast : atShoutcast;
            EXPECT_LT(serverPort.Receive(&datagram, 0), 0) << "no datagram at the streaming server's port";
            EXPECT_LT(rtpPeer.Receive(&datagram, 0), 0) << "nothing to the last station";
        }
        st.owner->Mic(false);
        st.owner->Connect(false);
        if (c.keeper == Recording) EXPECT_EQ(st.owner->Record(false), 0);
    }
}

}  // namespace
