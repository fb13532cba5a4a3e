// The encoder thread's sends against the GUI thread's start, status and stop: a send never runs
// on a connection that is being closed or freed (AddressSanitizer and ThreadSanitizer watch).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ShoutLib.h"
#include "ShoutTestSupport.h"

namespace {

using shouttest::ScriptedServer;
using shouttest::Station;

TEST(ShoutClientRace, SendsAndStopsNeverOverlap)
{
    const int rounds = 15;
    // Each round makes two connections: the source and its title update.
    ScriptedServer server("HTTP/1.0 200 OK\r\n\r\n", ScriptedServer::Read, false, 2 * rounds);
    Station station(PROTO_ICECAST, ENC_MP2, "127.0.0.1:" + std::to_string(server.port()), "pw");
    shoutlib client(station.get());
    std::atomic<bool> done{false};
    std::atomic<long> sends{0};
    std::thread encoder([&] {
        std::vector<uint8_t> f = shouttest::frame(shouttest::mpegHeader(3, 2, 8, 1, 0), 384);
        while (!done) {
            client.ShoutSend(f.data(), 200);
            client.ShoutSend(f.data() + 200, static_cast<int>(f.size()) - 200);
            sends++;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < rounds; ++i) {
        ASSERT_EQ(0, client.ShoutStart()) << "round " << i;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_LE(client.ShoutStatus(), 0);
        client.ShoutStop();
    }
    done = true;
    encoder.join();
    EXPECT_GT(sends.load(), 0);
}

}  // namespace
