// The send function runs on the engine's threads without a lock while the GUI thread connects
// and disconnects, and the datagram worker drains the same sockets: no send may touch a socket
// set that has been replaced, and nothing of it may race (run under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "NetworkTestSupport.h"

using namespace vesktest;

TEST(SendSwap, ConnectAndDisconnectWhileTheEncoderSendsAndTheWorkerDrains)
{
    QtApp();
    UdpPeer listener("127.0.0.1", 0);
    const std::string server = "127.0.0.1:" + std::to_string(listener.port);
    StationOwner s(NetStation(PROTO_RTP, server.c_str()));
    CLiveLib& owner = s.owner;
    owner.talking = true;
    std::atomic<bool> run{true};
    std::atomic<int64_t> sends{0};
    // Two senders, as the encoder thread and the audio thread of the ULCC types would be.
    auto sender = [&] {
        const std::vector<unsigned char> p = RtpPacket(64, 1);
        while (run) {
            SSendUDP(p.data(), int(p.size()));
            sends++;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    };
    std::thread a(sender);
    std::thread b(sender);
    // A peer answers, so the worker has datagrams to drain from the sockets being replaced.
    UdpPeer answer("127.0.0.1", 0);
    std::thread peer([&] {
        const std::vector<unsigned char> p = RtpPacket(40, 2);
        while (run) {
            answer.SendTo("127.0.0.1", listener.port, p);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    int received = 0;
    std::vector<unsigned char> got;
    for (int round = 0; round < 60; round++) {
        ASSERT_EQ(owner.Connect(true).toStdString(), "") << "round " << round;
        ASSERT_EQ(owner.mediaSockets().size(), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (int i = 0; i < 200 && listener.Receive(&got, 0) > 0; i++)
            received++;
        owner.Connect(false);
        EXPECT_TRUE(owner.mediaSockets().isEmpty());
    }
    run = false;
    a.join();
    b.join();
    peer.join();
    owner.talking = false;
    EXPECT_GT(sends.load(), 0);
    EXPECT_GT(received, 0);
}
