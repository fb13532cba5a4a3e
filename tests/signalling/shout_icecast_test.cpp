// The streaming client against a real icecast2 started on loopback: Icecast and SHOUTcast
// logins, MP2 and AAC-LC streams that a listener (ffprobe, ffmpeg) reads back and decodes,
// the stream title, refused logins, and streams the server ends.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ShoutLib.h"
#include "ShoutTestSupport.h"
#include "TestSupport.h"

namespace {

using shouttest::Clock;
using shouttest::Icecast;
using shouttest::Station;
using shouttest::msSince;

// Feeds an encoded file to the client on a thread of its own, cut into uneven pieces, a little
// faster than real time (as an encoder that has caught up after a pause), over and over.
class Feeder {
public:
    Feeder(shoutlib* client, std::vector<uint8_t> stream, int bytesPerSecond)
        : client_(client), stream_(std::move(stream)), rate_(bytesPerSecond)
    {
        thread_ = std::thread([this] { run(); });
    }
    ~Feeder() { stop(); }
    void stop()
    {
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }

private:
    void run()
    {
        const size_t cuts[] = {417, 1, 2, 900, 33, 1500, 5, 384};
        auto start = Clock::now();
        size_t total = 0, pos = 0;
        for (size_t i = 0; !done_; ++i) {
            size_t n = std::min(cuts[i % 8], stream_.size() - pos);
            client_->ShoutSend(stream_.data() + pos, static_cast<int>(n));
            pos = (pos + n) % stream_.size();
            total += n;
            int64_t dueMs = static_cast<int64_t>(total) * 1000 / (rate_ * 5 / 4);
            int64_t wait = dueMs - msSince(start);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        }
    }
    shoutlib* client_;
    std::vector<uint8_t> stream_;
    int rate_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// Waits until the mount's status holds text; returns the last status seen on failure.
bool waitForStatus(const Icecast& server, const std::string& mount, const std::string& text, std::string* last)
{
    auto start = Clock::now();
    while (msSince(start) < 20000) {
        *last = server.mountStatus(mount);
        if (last->find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Synthetic MP2 frames (128 kbit/s, 48 kHz) for tests whose listener does not decode.
std::vector<uint8_t> silentFrames(int count)
{
    std::vector<uint8_t> f = shouttest::frame(shouttest::mpegHeader(3, 2, 8, 1, 0), 384), out;
    for (int i = 0; i < count; ++i) out.insert(out.end(), f.begin(), f.end());
    return out;
}

std::string probe(const std::string& url)
{
    std::string out;
    vesktest::runCommand("timeout 20 ffprobe -v error -show_entries stream=codec_name,sample_rate,channels "
                         "-of default=nw=1 '" + url + "'", &out);
    return out;
}

struct StreamCase {
    const char* name;
    int protocol;
    int encoderType;
    const char* codec;      // ffmpeg encoder making the frames, and what the listener must see
    const char* mount;      // the mount a listener reads
    const char* contentType;
};

class IcecastStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(IcecastStream, ListenerHearsTheTone)
{
    const StreamCase& c = GetParam();
    Icecast server;
    std::string why;
    ASSERT_TRUE(server.start(&why)) << why;
    vesktest::TempDir dir;
    std::string file = dir.file("tone");
    ASSERT_TRUE(shouttest::makeStream(file, c.codec, 128, 6.0));

    int port = c.protocol == PROTO_SHOUTCAST ? server.icyPort() : server.port();
    Station station(c.protocol, c.encoderType, "127.0.0.1:" + std::to_string(port), server.password(), "live");
    station.record.streamTitle = "Morning Show";
    shoutlib client(station.get());
    ASSERT_EQ(0, client.ShoutStart()) << server.log();
    Feeder feeder(&client, vesktest::readFile(file), 128000 / 8);

    std::string url = server.url(c.mount);
    std::string info = probe(url);
    EXPECT_NE(std::string::npos, info.find(std::string("codec_name=") + c.codec)) << info;
    EXPECT_NE(std::string::npos, info.find("sample_rate=48000")) << info;
    EXPECT_NE(std::string::npos, info.find("channels=2")) << info;

    std::vector<int16_t> pcm;
    std::string log;
    ASSERT_TRUE(vesktest::ffmpegDecode(url, 48000, 2, &pcm, "-t 2", &log)) << log;
    ASSERT_GT(pcm.size(), 48000u * 2u);
    std::vector<double> left = vesktest::channelOf(pcm, 2, 0);
    EXPECT_NEAR(1000.0, vesktest::dominantFrequency(left, 48000), 5.0);
    EXPECT_GT(vesktest::rmsDbfs(left), -30.0);

    std::string status = server.mountStatus(c.mount);
    EXPECT_NE(std::string::npos, status.find(std::string("\"server_type\":\"") + c.contentType + "\"")) << status;
    if (c.protocol == PROTO_ICECAST)
        EXPECT_NE(std::string::npos, status.find("\"title\":\"Morning Show\"")) << status;
    EXPECT_EQ(0, client.ShoutStatus());
    feeder.stop();
    client.ShoutStop();
}

INSTANTIATE_TEST_SUITE_P(
    Streams, IcecastStream,
    ::testing::Values(StreamCase{"IcecastMp2", PROTO_ICECAST, ENC_MP2, "mp2", "/live", "audio/mpeg"},
                      StreamCase{"IcecastAacLc", PROTO_ICECAST, ENC_AAC_LC, "aac", "/live", "audio/aacp"},
                      StreamCase{"ShoutcastMp2", PROTO_SHOUTCAST, ENC_MP2, "mp2", "/sc", "audio/mpeg"},
                      StreamCase{"ShoutcastAacLc", PROTO_SHOUTCAST, ENC_AAC_LC, "aac", "/sc", "audio/aacp"}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

TEST(IcecastLogin, AcceptedAndRefusedLogins)
{
    Icecast server;
    std::string why;
    ASSERT_TRUE(server.start(&why)) << why;
    std::string v4 = "127.0.0.1:" + std::to_string(server.port());
    std::string icy = "127.0.0.1:" + std::to_string(server.icyPort());

    // The mount "busy" is taken first, so a second source for it is refused.
    Station holder(PROTO_ICECAST, ENC_MP2, v4, server.password(), "busy");
    shoutlib holding(holder.get());
    ASSERT_EQ(0, holding.ShoutStart()) << server.log();

    struct Case {
        const char* name;
        int protocol;
        std::string server;
        const char* password;
        const char* user;
        const char* mount;
        int expect;
    } cases[] = {
        {"Icecast, user source", PROTO_ICECAST, v4, "hackme", "source", "a", 0},
        {"Icecast, empty user logs in as source", PROTO_ICECAST, v4, "hackme", "", "b", 0},
        {"Icecast, wrong password", PROTO_ICECAST, v4, "wrong", nullptr, "c", -13},
        {"Icecast, wrong user", PROTO_ICECAST, v4, "hackme", "someone", "d", -13},
        {"Icecast, mount busy", PROTO_ICECAST, v4, "hackme", nullptr, "busy", -13},
        {"SHOUTcast on port + 1", PROTO_SHOUTCAST, icy, "hackme", nullptr, "", 0},
        // icecast2 just closes an ICY login with a wrong password.
        {"SHOUTcast, wrong password", PROTO_SHOUTCAST, icy, "wrong", nullptr, "", -14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Station station(c.protocol, ENC_MP2, c.server, c.password, c.mount);
        station.record.user = c.user;
        shoutlib client(station.get());
        int rc = client.ShoutStart();
        // icecast2 closes a refused login at once. On a busy machine the close can reach the
        // client as a reset that overtakes the answer, which the client's kernel then drops: the
        // client sees a broken connection (-14) instead of the refusal. Only that outcome of a
        // refused login is tried again; a refusal must still come out as a refusal.
        for (int again = 0; again < 3 && c.expect == -13 && rc == -14; ++again) {
            client.ShoutStop();
            rc = client.ShoutStart();
        }
        EXPECT_EQ(c.expect, rc);
        client.ShoutStop();
    }
    holding.ShoutStop();
}

TEST(IcecastLogin, BracketedIpv6AddressConnects)
{
    if (!Icecast::haveIpv6Loopback()) GTEST_SKIP() << "no ::1 on this machine";
    Icecast server;
    std::string why;
    ASSERT_TRUE(server.start(&why)) << why;
    Station station(PROTO_ICECAST, ENC_MP2, "[::1]:" + std::to_string(server.port()), server.password(), "six");
    shoutlib client(station.get());
    ASSERT_EQ(0, client.ShoutStart()) << server.log();
    Feeder feeder(&client, silentFrames(50), 128000 / 8);
    std::string status;
    EXPECT_TRUE(waitForStatus(server, "/six", "\"server_type\":\"audio/mpeg\"", &status)) << status;
    EXPECT_EQ(0, client.ShoutStatus());
    feeder.stop();
    client.ShoutStop();
}

TEST(IcecastLogin, TitleCanChange)
{
    Icecast server;
    std::string why;
    ASSERT_TRUE(server.start(&why)) << why;
    Station station(PROTO_ICECAST, ENC_MP2, "127.0.0.1:" + std::to_string(server.port()), server.password());
    shoutlib client(station.get());
    ASSERT_EQ(0, client.ShoutStart());
    // The server applies a new title as the stream flows.
    Feeder feeder(&client, silentFrames(50), 128000 / 8);
    std::string status;
    // Without a stream title the station streams as "Vesk Live".
    EXPECT_TRUE(waitForStatus(server, "/live", "\"title\":\"Vesk Live\"", &status)) << status;
    char title[] = "News & Weather = 100%";
    client.ShoutSetTitle(title);
    EXPECT_TRUE(waitForStatus(server, "/live", "\"title\":\"News & Weather = 100%\"", &status)) << status;
    feeder.stop();
    client.ShoutStop();
}

TEST(IcecastLost, ServerEndingTheStreamIsReported)
{
    struct Case {
        const char* name;
        bool killServer;   // false: the admin ends the source; true: the server process dies
    } cases[] = {{"source killed by the admin", false}, {"server process ends", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Icecast server;
        std::string why;
        ASSERT_TRUE(server.start(&why)) << why;
        vesktest::TempDir dir;
        std::string file = dir.file("tone.mp2");
        ASSERT_TRUE(shouttest::makeStream(file, "mp2", 128, 3.0));
        Station station(PROTO_ICECAST, ENC_MP2, "127.0.0.1:" + std::to_string(server.port()), server.password());
        shoutlib client(station.get());
        ASSERT_EQ(0, client.ShoutStart()) << server.log();
        Feeder feeder(&client, vesktest::readFile(file), 128000 / 8);
        // The stream flows: the server lists the source with its type.
        std::string mount;
        ASSERT_TRUE(waitForStatus(server, "/live", "\"server_type\":\"audio/mpeg\"", &mount)) << mount;
        ASSERT_EQ(0, client.ShoutStatus());
        // The server's end is complete when its process has gone or the mount is no longer listed.
        if (c.killServer) {
            server.stop();
        } else {
            server.adminGet("/admin/killsource?mount=/live");
            ASSERT_TRUE(vesktest::waitUntil([&] { return server.mountStatus("/live").empty(); }, 20000));
        }
        // From then on the owner's tick (every 100 ms) reports the loss within a couple of
        // seconds of ticks, counted rather than timed, so that a busy machine's slower ticks do
        // not count against it; -14 (closed by the server), not the backlog running full.
        int status = 0;
        int ticks = 0;
        const auto start = Clock::now();
        while (status == 0 && msSince(start) < 20000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ++ticks;
            status = client.ShoutStatus();
        }
        EXPECT_EQ(-14, status);
        EXPECT_LE(ticks, 20);
        feeder.stop();
        client.ShoutStop();
    }
}

}  // namespace
