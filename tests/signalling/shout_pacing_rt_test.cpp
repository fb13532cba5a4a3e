// Pacing: a file streamed through the client as fast as its own clock allows reaches a listener
// of a real icecast2 at the nominal byte rate, without bursts. The normal run streams 12 s;
// VESK_LONG_TESTS=1 streams 60 s.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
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

// Enters a folder for the life of the object.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path)
    {
        if (getcwd(previous_, sizeof previous_) != nullptr) entered_ = chdir(path.c_str()) == 0;
    }
    ~WorkingFolder()
    {
        if (entered_ && chdir(previous_) != 0) perror("chdir");
    }
    bool entered() const { return entered_; }

private:
    char previous_[4096];
    bool entered_ = false;
};

struct Arrival {
    double seconds;   // since the listener's first byte
    double bytes;     // received so far
};

// Reads a mount over HTTP for the given time and notes when each piece arrived.
std::vector<Arrival> listen(int port, const std::string& mount, double seconds)
{
    std::vector<Arrival> out;
    int fd = shouttest::connectLoopback(port);
    if (fd < 0) return out;
    std::string get = "GET " + mount + " HTTP/1.0\r\n\r\n";
    send(fd, get.data(), get.size(), MSG_NOSIGNAL);
    timeval tv{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string head;
    bool inBody = false;
    double total = 0;
    Clock::time_point first;
    for (;;) {
        char buf[8192];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        size_t body = 0;
        if (!inBody) {
            head.append(buf, static_cast<size_t>(n));
            size_t end = head.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            inBody = true;
            body = head.size() - (end + 4);
        } else {
            body = static_cast<size_t>(n);
        }
        if (body == 0) continue;
        if (out.empty()) first = Clock::now();
        total += static_cast<double>(body);
        double t = std::chrono::duration<double>(Clock::now() - first).count();
        out.push_back({t, total});
        if (t >= seconds) break;
    }
    close(fd);
    return out;
}

TEST(ShoutPacing, ListenerReceivesTheNominalRate)
{
    const double seconds = getenv("VESK_LONG_TESTS") != nullptr ? 60.0 : 12.0;
    const int bitrate = 128000;
    const double nominal = bitrate / 8.0;

    Icecast server(false);   // no burst to new listeners: they see the source's own pace
    std::string why;
    ASSERT_TRUE(server.start(&why)) << why;
    vesktest::TempDir dir;
    ASSERT_TRUE(shouttest::makeStream(dir.file(shoutlib::kTestFile), "mp2", bitrate / 1000, seconds + 3));

    // The diagnostic stream reads its file from the working folder.
    WorkingFolder here(dir.path());
    ASSERT_TRUE(here.entered());
    Station station(PROTO_ICECAST, ENC_MP2, "127.0.0.1:" + std::to_string(server.port()), server.password(),
                    "live", bitrate);
    shoutlib client(station.get());
    ASSERT_EQ(0, client.ShoutStart());
    std::thread streamer([&client] { client.ShoutSend(); });

    std::vector<Arrival> arrivals = listen(server.port(), "/live", seconds);
    client.ShoutStop();
    streamer.join();
    ASSERT_GT(arrivals.size(), 20u);
    ASSERT_GE(arrivals.back().seconds, seconds - 0.5);

    // The rate is the slope of bytes over time, fitted after the first second.
    double n = 0, st = 0, sb = 0, stt = 0, stb = 0;
    for (const Arrival& a : arrivals) {
        if (a.seconds < 1.0) continue;
        n += 1;
        st += a.seconds;
        sb += a.bytes;
        stt += a.seconds * a.seconds;
        stb += a.seconds * a.bytes;
    }
    double slope = (n * stb - st * sb) / (n * stt - st * st);
    EXPECT_NEAR(1.0, slope / nominal, 0.01) << "received " << slope << " B/s, nominal " << nominal;

    // No burst: nothing arrives ahead of the fitted line by more than a quarter of a second of
    // stream (the client writes reads of 1600 bytes, 0.1 s each; icecast2 forwards 1400-byte pieces).
    double intercept = (sb - slope * st) / n;
    double worstLead = 0;
    for (const Arrival& a : arrivals)
        if (a.seconds >= 1.0) worstLead = std::max(worstLead, a.bytes - (intercept + slope * a.seconds));
    EXPECT_LT(worstLead, nominal / 4) << "bytes ahead of the steady rate";
}

}  // namespace
