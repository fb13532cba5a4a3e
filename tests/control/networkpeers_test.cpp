// The engine owner's sockets against outside peers: tshark reads the TOS and traffic-class byte
// of each QoS value off the wire, ffmpeg decodes the engine's stream after the port bump, and
// the datagram worker keeps up with 2000 datagrams a second without loss; a bare UDP station
// moves its encoded frames both ways.
#include <gtest/gtest.h>

#include <QUdpSocket>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "NetworkTestSupport.h"
#include "PacedAlsa.h"

using namespace vesktest;

// Each QoS value gives its byte on IPv4 (TOS) and on IPv6 (traffic class), as captured.
TEST(NetworkPeers, TosAndTrafficClassBytesOnTheWire)
{
    VESK_IN_OWN_NETNS();
    if (!haveProgram("tshark"))
        GTEST_SKIP() << "tshark is not installed";
    TempDir dir;
    ChildProcess capture;
    const std::string log = dir.file("tshark.txt");
    ASSERT_TRUE(capture.start({"tshark", "-i", "lo", "-f", "udp dst port 7000", "-l", "-T", "fields", "-e",
                               "udp.length", "-e", "ip.dsfield", "-e", "ipv6.tclass"},
                              log));
    // Captured datagrams: payload length -> TOS or traffic-class byte.
    std::map<int, int> seen;
    auto readCapture = [&] {
        std::ifstream f(log);
        std::string line;
        seen.clear();
        while (std::getline(f, line)) {
            std::vector<std::string> fields;
            std::stringstream in(line);
            std::string field;
            while (std::getline(in, field, '\t'))
                fields.push_back(field);
            if (fields.size() < 2 || fields[0].empty() || !isdigit(static_cast<unsigned char>(fields[0][0])))
                continue;
            const std::string& v = !fields[1].empty() ? fields[1] : (fields.size() > 2 ? fields[2] : "");
            seen[atoi(fields[0].c_str()) - 8] = int(strtol(v.c_str(), nullptr, 0));
        }
    };
    // The capture runs once it sees a probe. tshark loads its dissectors first, which takes
    // many seconds on a machine busy with other tests.
    UdpPeer prober("127.0.0.1", 0);
    ASSERT_TRUE(WaitFor([&] {
        prober.SendTo("127.0.0.1", 7000, std::vector<unsigned char>(50, 0));
        QThread::msleep(50);
        readCapture();
        return seen.count(50) == 1;
    }, 60000)) << "tshark did not start capturing: " << [&] {
        const std::vector<uint8_t> text = readFile(log);
        return std::string(text.begin(), text.end());
    }();

    struct Case {
        int qos;
        const char* server;
        const char* listen;
        int tos;
    } cases[] = {
        {0, "127.0.0.1:7000", "127.0.0.1", 0},     {46, "127.0.0.1:7000", "127.0.0.1", 184},
        {64, "127.0.0.1:7000", "127.0.0.1", 160},  {128, "127.0.0.1:7000", "127.0.0.1", 184},
        {10, "127.0.0.1:7000", "127.0.0.1", 40},   {0, "[::1]:7000", "::1", 0},
        {46, "[::1]:7000", "::1", 184},            {64, "[::1]:7000", "::1", 160},
        {128, "[::1]:7000", "::1", 184},           {10, "[::1]:7000", "::1", 40},
    };
    // Case i sends one datagram of 100 + i bytes, so the capture tells the cases apart.
    int index = 0;
    for (const Case& c : cases) {
        UdpPeer listener(c.listen, 7000);
        ASSERT_TRUE(listener.bound);
        StationOwner s(NetStation(PROTO_RTP, c.server, c.qos));
        ASSERT_EQ(s.owner.Connect(true).toStdString(), "") << c.server;
        const std::vector<unsigned char> p = RtpPacket(100 + index, index);
        s.owner.SendUDP(p.data(), int(p.size()));
        std::vector<unsigned char> got;
        ASSERT_EQ(listener.Receive(&got, 1000), 100 + index) << c.server;
        index++;
    }
    ASSERT_TRUE(WaitFor([&] {
        readCapture();
        return seen.count(100 + index - 1) == 1;
    }, 10000)) << "captured " << seen.size();
    capture.stop(2);
    index = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(seen.count(100 + index), 1u) << c.server << " QoS " << c.qos;
        EXPECT_EQ(seen[100 + index], c.tos) << c.server << " QoS " << c.qos;
        index++;
    }
}

// ffmpeg listens on 127.0.0.1:5004; the station's socket moves to 5008 and the engine's MPEG
// audio stream, encoded from the paced device's 1 kHz tone, decodes to that tone.
TEST(NetworkPeers, FfmpegDecodesTheEnginesStreamAfterThePortBump)
{
    VESK_IN_OWN_NETNS();
    if (!haveProgram("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    TempDir dir;
    const std::string sdp = dir.file("stream.sdp");
    const std::string text = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=vesk\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                             "m=audio 5004 RTP/AVP 14\r\na=rtpmap:14 MPA/90000\r\n";
    ASSERT_TRUE(writeFile(sdp, text.data(), text.size()));
    const std::string raw = dir.file("decoded.raw");
    ChildProcess ffmpeg;
    ASSERT_TRUE(ffmpeg.start({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-protocol_whitelist",
                              "file,udp,rtp", "-localaddr", "127.0.0.1", "-i", sdp, "-t", "2", "-f", "s16le",
                              "-ac", "2", "-ar", "48000", raw},
                             dir.file("ffmpeg.log")));
    ASSERT_TRUE(waitForUdpPort(5004, 10000));

    StationOwner s(NetStation(PROTO_RTP, "127.0.0.1", 46, ENC_MP2));  // the paced 1000 Hz tone at -6 dB
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(owner.Connect(true).toStdString(), "");
    EXPECT_EQ(owner.localPort, 5008);
    owner.talking = true;
    ASSERT_EQ(owner.AudioOn(), 0);
    const int status = ffmpeg.wait(20000);
    owner.talking = false;
    owner.AudioOff();
    ASSERT_EQ(status, 0) << "ffmpeg did not finish";
    std::vector<uint8_t> bytes = readFile(raw);
    std::vector<int16_t> pcm(bytes.size() / 2);
    memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    ASSERT_GT(pcm.size(), size_t(48000 * 2));
    // Skip the first half second (encoder start), measure the rest.
    std::vector<int16_t> steady(pcm.begin() + 48000, pcm.end());
    for (int ch = 0; ch < 2; ch++) {
        const std::vector<double> x = channelOf(steady, 2, ch);
        EXPECT_NEAR(dominantFrequency(x, 48000), 1000.0, 2.0) << "channel " << ch;
        EXPECT_NEAR(rmsDbfs(x), -6.0, 1.0) << "channel " << ch;
    }
}

// A bare UDP station connects like plain RTP (its own socket, the port bump) and sends each
// encoded frame of the paced device's tone as one datagram without RTP header to a plain
// socket. The same datagrams sent back from the peer's host reach the engine, which identifies
// and decodes the stream; another host's datagrams are not accepted.
TEST(NetworkPeers, BareUdpStationMovesEncodedFramesBothWays)
{
    QtApp();
    struct Case {
        const char* name;
        int encoder;
        int channels;
        int frameBytes;  // one encoder frame, encoded
    } cases[] = {
        {"L16 stereo", ENC_L16, 2, 256 * 2 * 2},
        {"G.711 A-law mono", ENC_G711_A, 1, 960 / 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UdpPeer far("127.0.0.1", 0);
        UdpPeer stranger("127.0.0.2", 0);
        const std::string server = "127.0.0.1:" + std::to_string(far.port);
        StationProfile station = NetStation(PROTO_UDP, server.c_str(), 0, c.encoder);
        station.Mode = int8_t(c.channels);
        StationOwner s(station);  // the paced 1000 Hz tone at -6 dB
        CLiveLib& owner = s.owner;
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        ASSERT_EQ(owner.Connect(true).toStdString(), "");
        EXPECT_EQ(owner.connectionState.load(), int(ConnState::Sending));
        ASSERT_EQ(owner.mediaSockets().size(), 1);
        EXPECT_EQ(owner.mediaPorts, QList<int>{far.port});
        // The peer holds its port on 127.0.0.1, so the any-address bind moves up in steps of 4.
        EXPECT_GT(owner.localPort, far.port);
        EXPECT_EQ((owner.localPort - far.port) % 4, 0);
        owner.talking = true;
        ASSERT_EQ(owner.AudioOn(), 0);

        std::vector<std::vector<unsigned char>> frames(10);
        for (auto& f : frames) {
            int from = 0;
            ASSERT_EQ(far.Receive(&f, 5000, &from), c.frameBytes);
            EXPECT_EQ(from, owner.localPort);
        }

        const WorkerStats& w = owner.workerStats();
        const int64_t foreign = w.foreign, stored = w.stored;
        for (const auto& f : frames)
            ASSERT_TRUE(stranger.SendTo("127.0.0.1", owner.localPort, f));
        ASSERT_TRUE(WaitFor([&] { return w.foreign >= foreign + 10; }, 3000));
        EXPECT_EQ(w.stored.load(), stored);
        EXPECT_EQ(__atomic_load_n(&owner.initLive.farEncoderType, __ATOMIC_RELAXED), -1);

        for (const auto& f : frames)
            ASSERT_TRUE(far.SendTo("127.0.0.1", owner.localPort, f));
        ASSERT_TRUE(WaitFor([&] { return w.stored >= stored + 10; }, 3000))
            << "stored " << w.stored - stored << ", handed " << w.handed << ", unheard " << w.unheard;
        EXPECT_TRUE(WaitFor([&] { return __atomic_load_n(&owner.initLive.streamState, __ATOMIC_RELAXED) & 1; }, 3000));
        EXPECT_EQ(__atomic_load_n(&owner.initLive.farEncoderType, __ATOMIC_RELAXED), c.encoder);
        EXPECT_EQ(__atomic_load_n(&owner.initLive.farChannels, __ATOMIC_RELAXED), c.channels);

        owner.Connect(false);
        EXPECT_EQ(owner.connectionState.load(), int(ConnState::Idle));
        EXPECT_TRUE(owner.mediaSockets().isEmpty());
    }
}

namespace {

// Sends `rate` RTP datagrams a second for `seconds` from 127.0.0.1 to port, paced by the clock.
int64_t PacedSend(int port, int rate, int seconds)
{
    UdpPeer peer("127.0.0.1", 0);
    const int64_t total = int64_t(rate) * seconds;
    const int64_t stepNs = 1000000000LL / rate;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    int64_t sent = 0;
    for (int64_t i = 0; i < total; i++) {
        next.tv_nsec += stepNs;
        while (next.tv_nsec >= 1000000000L) {
            next.tv_nsec -= 1000000000L;
            next.tv_sec++;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        sent += peer.SendTo("127.0.0.1", port, RtpPacket(12 + 192, int(i & 0xFFFF), 96)) ? 1 : 0;
    }
    return sent;
}

int64_t WallNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

// 2000 datagrams a second reach the engine without loss, by the worker's own counters; 5 s
// normally, 60 s with VESK_LONG_TESTS=1. The worker's CPU share is printed.
TEST(NetworkPeers, WorkerDrainsTwoThousandDatagramsPerSecondWithoutLoss)
{
    QtApp();
    const int seconds = getenv("VESK_LONG_TESTS") != nullptr ? 60 : 5;
    const int port = freeUdpPort();
    const std::string server = "127.0.0.1:" + std::to_string(port);
    StationOwner s(NetStation(PROTO_RTP, server.c_str()));
    CLiveLib& owner = s.owner;
    ASSERT_EQ(owner.Connect(true).toStdString(), "");
    ASSERT_EQ(owner.localPort, port);
    owner.talking = true;
    const WorkerStats& w = owner.workerStats();
    const int64_t cpu0 = w.cpuNs, wall0 = WallNs(), ticks0 = w.ticks;
    int64_t sent = 0;
    std::atomic<bool> done{false};
    std::thread sender([&] {
        sent = PacedSend(port, 2000, seconds);
        done = true;
    });
    // The GUI thread goes on processing events meanwhile, as it would.
    WaitFor([&] { return done.load(); }, (seconds + 30) * 1000);
    sender.join();
    ASSERT_TRUE(WaitFor([&] { return w.handed >= sent; }, 3000))
        << "sent " << sent << ", handed " << w.handed << ", full rings " << owner.ringStats().fullRings
        << ", read " << owner.ringStats().read << ", foreign " << w.foreign << ", unheard " << w.unheard
        << ", no engine " << w.noEngine << ", worst tick " << w.worstTickNs / 1000 << " us, worst gap "
        << w.worstGapNs / 1000 << " us";
    const double wall = double(WallNs() - wall0) / 1e9;
    const double cpu = double(w.cpuNs - cpu0) / 1e9;
    owner.talking = false;
    EXPECT_EQ(sent, int64_t(2000) * seconds);
    EXPECT_EQ(w.handed.load(), sent);
    EXPECT_EQ(w.foreign.load() + w.unheard.load() + w.noEngine.load(), 0);
    ConnectionQuality send{}, receive{};
    owner.engine->GetConnectionQuality(&send, &receive);
    printf("[ figures ] %lld datagrams in %.1f s; worker: %lld handed, %lld stored by the engine, "
           "%lld ticks (%lld filled the ring), worst tick %lld us, worst gap %lld us, CPU %.2f %% of one core\n",
           static_cast<long long>(sent), wall, static_cast<long long>(w.handed.load()),
           static_cast<long long>(w.stored.load()), static_cast<long long>(w.ticks - ticks0),
           static_cast<long long>(owner.ringStats().fullRings.load()), static_cast<long long>(w.worstTickNs / 1000),
           static_cast<long long>(w.worstGapNs / 1000), 100.0 * cpu / wall);
}
