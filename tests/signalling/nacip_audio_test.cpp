// Audio both ways through a SIP call set up by the engine's own agent: the engine (encoder,
// receiver and SIP agent behind the livelib facade) calls baresip, sends a 1 kHz tone and
// plays baresip's 440 Hz tone; baresip records what it decodes. Each side's tone is measured.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <dirent.h>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "BaresipPeer.h"
#include "Live2Lib.h"
#include "SipTestHelpers.h"
#include "LiveLib.h"
#include "TestSupport.h"
#include "nacip.h"

using namespace siptest;

namespace {

constexpr int kPeriod = 256;

// The send function has no context: the engine's datagrams leave from the call's socket.
std::atomic<int> gFd{-1};
std::atomic<int> gFarPort{0};

int SendDatagram(const unsigned char* data, int length)
{
    int port = gFarPort.load();
    if (port <= 0)
        return length;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    sendto(gFd.load(), data, static_cast<size_t>(length), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return length;
}

void Advance(timespec* t, long ns)
{
    t->tv_nsec += ns;
    while (t->tv_nsec >= 1000000000L) {
        t->tv_nsec -= 1000000000L;
        ++t->tv_sec;
    }
}

// A SIP station's engine run the way its owner runs it: one RTP socket drained every 10 ms,
// a real-time audio loop feeding a tone in and taking the return audio out.
struct SipEngine {
    initlive setup{};
    livelib lib;
    char sipServer[8] = "";
    std::string server;
    RawUdp rtp;  // the call's RTP socket
    int fd;
    int port;
    std::atomic<bool> running{false};
    std::atomic<bool> sending{false};
    std::atomic<bool> busy{false};    // the owner's busy flag: audio periods pass the engine by
    std::atomic<bool> inAudio{false};
    std::thread worker, audio;
    std::mutex outLock;
    std::vector<int32_t> out;

    SipEngine(const std::string& target, int encoder, int channels, int rate, int bitrate)
        : server(target), fd(rtp.fd), port(rtp.port)
    {
        gFd = fd;
        gFarPort = 0;
        setup.protocol = PROTO_SIP;
        setup.encoderType = encoder;
        setup.channels = channels;
        setup.networkRate = rate;
        setup.bitrate = bitrate;
        setup.inputRate = setup.outputRate = 48000;
        setup.inputChannels = setup.outputChannels = 2;
        setup.variantCode = 37;
        setup.meterAttackMs = 1;
        setup.meterReleaseMs = 300;
        setup.latency = 60u | (200u << 16);
        setup.server = server.c_str();
        setup.sipServer = sipServer;
        setup.user = "";
        setup.password = "";
        setup.localAddress = "127.0.0.1";
        setup.userAgent = "VeskTest/1.0";
        setup.localMedia[0] = port;
        setup.sendDatagram = SendDatagram;
        lib.Init(&setup);
    }
    ~SipEngine() { stop(); }
    void start()
    {
        running = true;
        worker = std::thread([this] { Worker(); });
        audio = std::thread([this] { Audio(); });
    }
    void stop()
    {
        if (!running.exchange(false))
            return;
        worker.join();
        audio.join();
    }
    void Worker()
    {
        std::vector<unsigned char> buf(65536);
        while (running) {
            for (;;) {
                ssize_t n = recv(fd, buf.data(), buf.size(), MSG_DONTWAIT);
                if (n < 0)
                    break;
                lib.ReceiveUDP(buf.data(), static_cast<int>(n));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void Audio()
    {
        std::vector<int32_t> in(kPeriod * 2), period(kPeriod * 2);
        timespec next;
        clock_gettime(CLOCK_MONOTONIC, &next);
        long n = 0;
        while (running) {
            for (int i = 0; i < kPeriod; ++i, ++n)
                in[2 * i] = in[2 * i + 1] =
                    static_cast<int32_t>(0.25 * 2147483647.0 * std::sin(2 * M_PI * 1000.0 * n / 48000.0));
            inAudio = true;
            if (!busy) {
                lib.ASIOAudioIn(in.data(), kPeriod, sending.load());
                lib.ASIOAudioOut(period.data(), kPeriod);
            }
            inAudio = false;
            {
                std::lock_guard<std::mutex> g(outLock);
                out.insert(out.end(), period.begin(), period.end());
            }
            Advance(&next, static_cast<long>(1e9 * kPeriod / 48000));
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        }
    }
    // As the owner does: keeps the audio thread out while the encoder is rebuilt.
    void restartEncoder()
    {
        busy = true;
        while (inAudio)
            std::this_thread::yield();
        lib.RestartEncoder();
        busy = false;
    }
    // Polls the SIP layer like the owner's tick until the event arrives: 0, or -1 on time-out.
    int pollFor(int event, int ms)
    {
        char name[256], text[256], user[256];
        for (int waited = 0; waited < ms; waited += 20) {
            int r = lib.GetStatus(name, text, user);
            if ((r & 0xFFFF) == event)
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    std::vector<double> lastSecond()
    {
        std::lock_guard<std::mutex> g(outLock);
        size_t frames = out.size() / 2;
        size_t from = frames > 48000 ? frames - 48000 : 0;
        std::vector<int32_t> tail(out.begin() + static_cast<long>(2 * from), out.end());
        return vesktest::channelOf32(tail, 2, 0);
    }
};

std::string FindDump(const std::string& dir)
{
    DIR* d = opendir(dir.c_str());
    std::string found;
    while (dirent* e = d != nullptr ? readdir(d) : nullptr) {
        std::string name = e->d_name;
        if (name.find("-dec.wav") != std::string::npos)
            found = dir + "/" + name;
    }
    if (d != nullptr)
        closedir(d);
    return found;
}

struct FlowCase {
    const char* name;
    const char* codec;  // baresip's codec list entry
    const char* module;
    int toneRate, toneChannels;
    int encoder, channels, networkRate, bitrate;
};

// The codec, and whether baresip calls us (we answer) or we call baresip.
class NacipAudio : public ::testing::TestWithParam<std::tuple<FlowCase, bool>> {};

TEST_P(NacipAudio, TonesCrossBothWays)
{
    if (!vesktest::haveProgram("baresip") || !vesktest::haveProgram("ffmpeg"))
        GTEST_SKIP() << "baresip or ffmpeg missing";
    const FlowCase& c = std::get<0>(GetParam());
    const bool theyCall = std::get<1>(GetParam());
    vesktest::TempDir rec;
    Baresip peer;
    peer.codecs = c.codec;
    peer.toneRate = c.toneRate;
    peer.toneChannels = c.toneChannels;
    peer.toneHz = 440;
    peer.modules.push_back("sndfile.so");
    if (c.module[0] != 0)
        peer.modules.push_back(c.module);
    peer.extraConfig = "snd_path " + rec.path() + "\n";
    ASSERT_TRUE(peer.start()) << peer.log();

    SipEngine engine("b@127.0.0.1:" + std::to_string(peer.sipPort), c.encoder, c.channels, c.networkRate, c.bitrate);
    ASSERT_NE(nullptr, engine.lib.Core()->sipAgent);
    engine.start();
    if (theyCall) {
        // Listening without a user registers nothing; baresip offers only the codec.
        ASSERT_EQ(0, engine.lib.Register());
        NACIP* agent = engine.lib.Core()->sipAgent;
        peer.command("dial", "sip:vesk@127.0.0.1:" + std::to_string(agent->ListenPort()));
        ASSERT_GE(engine.pollFor(2, 8000), 0) << peer.log();
        ASSERT_EQ(0, engine.lib.TakeCall());
        engine.setup.remoteMediaText = agent->RemoteMediaAddress();
        // Picking up switches the microphone on, which restarts the encoder with the format
        // the answer adopted.
        engine.restartEncoder();
        ASSERT_GE(engine.pollFor(12, 8000), 0) << peer.log();
        EXPECT_EQ(c.encoder, engine.setup.encoderType);  // the answer followed the caller
    } else {
        ASSERT_EQ(0, engine.lib.Connect());
        ASSERT_GE(engine.pollFor(7, 8000), 0) << peer.log();
    }
    // The engine core handed the far end's media port and address over.
    ASSERT_GT(engine.setup.sendAddress[0], 0);
    ASSERT_NE(nullptr, engine.setup.remoteMediaText);
    EXPECT_STREQ("127.0.0.1", engine.setup.remoteMediaText);
    EXPECT_EQ(c.encoder, engine.setup.farEncoderType);
    gFarPort = engine.setup.sendAddress[0];
    engine.sending = true;
    // A loaded machine can start the far end's stream late: wait until the last second holds
    // its tone (generous deadline), then judge that second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1800));
    std::vector<double> heard = engine.lastSecond();
    for (int i = 0; i < 40 && vesktest::toneAmplitude(heard, 48000, 440.0) <= 0.03; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        heard = engine.lastSecond();
    }
    if (theyCall) {
        peer.command("hangup");
        EXPECT_GE(engine.pollFor(21, 5000), 0) << peer.log();
    } else {
        engine.lib.CallOff();
    }
    engine.sending = false;
    engine.stop();

    // We hear baresip's 440 Hz (-12 dBFS sent; our own 1 kHz is in the output as monitor).
    ASSERT_FALSE(heard.empty());
    EXPECT_GT(vesktest::toneAmplitude(heard, 48000, 440.0), 0.03) << peer.log();
    EXPECT_LT(vesktest::toneAmplitude(heard, 48000, 300.0), 0.003);

    // Baresip heard our 1 kHz (its recording is finished at hang-up).
    peer.command("quit");
    peer.proc.wait(3000);
    std::string dump = FindDump(rec.path());
    ASSERT_FALSE(dump.empty()) << peer.log();
    std::vector<int16_t> theirs;
    ASSERT_TRUE(vesktest::ffmpegDecode(dump, 48000, 1, &theirs));
    ASSERT_GT(theirs.size(), 24000u);
    std::vector<double> tail(theirs.end() - 24000, theirs.end());
    for (double& v : tail)
        v /= 32768.0;
    EXPECT_GT(vesktest::rmsDbfs(tail), -40.0);
    EXPECT_NEAR(1000.0, vesktest::dominantFrequency(tail, 48000), 5.0)
        << "rate " << engine.setup.networkRate << " bitrate " << engine.setup.bitrate << "\n" << peer.log();
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, NacipAudio,
    ::testing::Combine(
        ::testing::Values(FlowCase{"G722", "G722/16000/1", "", 16000, 1, ENC_G722, 1, 48000, 64000},
                          FlowCase{"PCMA", "PCMA/8000/1", "", 8000, 1, ENC_G711_A, 1, 48000, 64000},
                          FlowCase{"PCMU", "PCMU/8000/1", "", 8000, 1, ENC_G711_U, 1, 48000, 64000},
                          FlowCase{"Opus", "opus/48000/2", "opus.so", 48000, 2, ENC_OPUS_AUDIO, 2, 48000, 96000},
                          FlowCase{"L16", "L16/48000/2", "l16.so", 48000, 2, ENC_L16, 2, 48000, 1536000},
                          FlowCase{"MPA", "MPA/48000/2", "mpa.so", 48000, 2, ENC_MP2, 2, 48000, 192000}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<FlowCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_TheyCall" : "_WeCall");
    });

}  // namespace
