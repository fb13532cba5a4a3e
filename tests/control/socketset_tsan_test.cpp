// The descriptor sets of the media sockets: sends never use a set after its replacement has
// been published (so its sockets may be closed), the tick ring keeps the last 32 datagrams in
// arrival order and drops oversized ones whole, and sources are compared by host.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "NetworkTestSupport.h"
#include "SocketSet.h"

namespace {

sockaddr_storage V4(const char* text, int port)
{
    return vesktest::SockAddr(text, port);
}

sockaddr_storage V6(const char* text, int port)
{
    return vesktest::SockAddr(text, port);
}

// A UDP socket on 127.0.0.1 at a port the system picks.
struct Udp : vesktest::UdpPeer {
    Udp() : UdpPeer("127.0.0.1", 0) {}
    void SendTo(int to, const std::vector<unsigned char>& bytes) const { UdpPeer::SendTo("127.0.0.1", to, bytes); }
};

}  // namespace

TEST(SocketSet, HostsCompareAcrossMappedFormsAndIgnorePorts)
{
    struct Case {
        sockaddr_storage a, b;
        bool sameHost, sameEndpoint;
    } cases[] = {
        {V4("127.0.0.1", 5004), V4("127.0.0.1", 6000), true, false},
        {V4("127.0.0.1", 5004), V4("127.0.0.1", 5004), true, true},
        {V4("127.0.0.1", 5004), V4("127.0.0.2", 5004), false, false},
        {V4("10.0.0.1", 5004), V6("::ffff:10.0.0.1", 5004), true, true},
        {V6("::1", 1), V6("::1", 2), true, false},
        {V6("::1", 1), V4("127.0.0.1", 1), false, false},
        {V6("2001:db8::1", 1), V6("2001:db8::2", 1), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(netaddr::SameHost(c.a, c.b), c.sameHost);
        EXPECT_EQ(netaddr::SameHost(c.b, c.a), c.sameHost);
        EXPECT_EQ(netaddr::SameEndpoint(c.a, c.b), c.sameEndpoint);
    }
    SocketSet set;
    set.allowedSources = {V4("127.0.0.1", 5004), V6("2001:db8::1", 0)};
    EXPECT_TRUE(set.Allows(V4("127.0.0.1", 40000)));
    EXPECT_TRUE(set.Allows(V6("::ffff:127.0.0.1", 1)));
    EXPECT_TRUE(set.Allows(V6("2001:db8::1", 9)));
    EXPECT_FALSE(set.Allows(V4("127.0.0.2", 5004)));
    EXPECT_FALSE(set.Allows(V6("2001:db8::2", 9)));
}

// More datagrams than slots in one tick (a late tick): the full ring is handed on and reading
// goes on, so all of them arrive, in order.
TEST(SocketSet, ALateTickLosesNothingAndKeepsArrivalOrder)
{
    struct Case {
        int count, fullRings;
    } cases[] = {{0, 0}, {1, 0}, {31, 0}, {32, 1}, {40, 1}, {100, 3}};
    for (const Case& c : cases) {
        Udp receiver;
        Udp sender;
        for (int i = 0; i < c.count; i++)
            sender.SendTo(receiver.port, std::vector<unsigned char>(size_t(12 + i % 50), static_cast<unsigned char>(i)));
        SocketSet set;
        set.entries.push_back(SocketSet::Entry{receiver.fd, true, {}});
        DatagramRing ring;
        std::vector<int> seen;
        auto visit = [&](DatagramRing::Slot& s) {
            EXPECT_EQ(s.size, 12 + s.bytes[0] % 50);
            EXPECT_EQ(netaddr::PortOf(s.source), sender.port);
            seen.push_back(s.bytes[0]);
        };
        ring.Drain(set, visit);
        ring.ForEach(visit);
        std::vector<int> expected;
        for (int i = 0; i < c.count; i++)
            expected.push_back(i);
        EXPECT_EQ(seen, expected) << c.count;
        EXPECT_EQ(ring.stats().fullRings.load(), c.fullRings) << c.count;
        // The next tick starts empty.
        seen.clear();
        ring.Drain(set, visit);
        ring.ForEach(visit);
        EXPECT_TRUE(seen.empty());
    }
}

TEST(SocketSet, OversizedAndEmptyDatagramsAreDroppedWholeAndSpoilNothing)
{
    Udp receiver;
    Udp sender;
    struct Case {
        int size;
        bool kept;
    } cases[] = {{12, true}, {1700, true}, {1701, false}, {0, false}, {9000, false}, {30, true}};
    for (const Case& c : cases)
        sender.SendTo(receiver.port, std::vector<unsigned char>(size_t(c.size), 0xA5));
    SocketSet set;
    set.entries.push_back(SocketSet::Entry{receiver.fd, true, {}});
    DatagramRing ring;
    std::vector<int> sizes;
    auto visit = [&](DatagramRing::Slot& s) {
        sizes.push_back(s.size);
        for (int i = 0; i < s.size; i++)
            ASSERT_EQ(s.bytes[i], 0xA5);
    };
    ring.Drain(set, visit);
    ring.ForEach(visit);
    std::vector<int> expected;
    for (const Case& c : cases)
        if (c.kept)
            expected.push_back(c.size);
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(ring.stats().oversize.load(), 2);
}

TEST(SocketSet, SendsOnlyOnSendingSocketsAndOnlyInTheAllowedState)
{
    Udp out;
    Udp listenA;
    Udp listenB;
    auto set = std::make_unique<SocketSet>();
    set->entries.push_back(SocketSet::Entry{out.fd, true, {V4("127.0.0.1", listenA.port), V4("127.0.0.1", listenB.port)}});
    set->entries.push_back(SocketSet::Entry{out.fd, false, {V4("127.0.0.1", listenA.port)}});
    SocketSlot slot;
    slot.Publish(std::move(set));
    const unsigned char data[20] = {0x80};
    EXPECT_EQ(slot.Send(data, sizeof data, false), 0);
    EXPECT_EQ(slot.Send(data, sizeof data, true), 2);
    EXPECT_EQ(slot.Send(nullptr, 20, true), 0);
    EXPECT_EQ(slot.Send(data, 0, true), 0);
    auto always = std::make_unique<SocketSet>();
    always->sendInAnyState = true;
    always->entries.push_back(SocketSet::Entry{out.fd, true, {V4("127.0.0.1", listenA.port)}});
    slot.Publish(std::move(always));
    EXPECT_EQ(slot.Send(data, sizeof data, false), 1);
    slot.Publish(nullptr);
    EXPECT_EQ(slot.Send(data, sizeof data, true), 0);
}

// Two sender threads write all the time while the publisher replaces the set and closes the
// replaced set's socket as soon as Publish returns. Loopback delivers a datagram before sendto
// returns, so once Publish has returned and the listener is drained, a datagram from the
// replaced socket's port can only come from a send that used the set too late. (A freed set
// used late is also found by the sanitizers.)
TEST(SocketSet, ReplacedSetsAreNeverUsedOnceTheSwapReturns)
{
    Udp listener;
    SocketSlot slot;
    std::atomic<bool> run{true};
    std::atomic<int64_t> sent{0};
    auto sender = [&] {
        const unsigned char data[16] = {0x80};
        while (run)
            sent += slot.Send(data, sizeof data, true);
    };
    std::vector<bool> retired(65536, false);
    int late = 0;
    unsigned char buffer[64];
    auto drain = [&](bool judge) {
        for (;;) {
            sockaddr_storage from{};
            socklen_t len = sizeof from;
            ssize_t r = recvfrom(listener.fd, buffer, sizeof buffer, MSG_DONTWAIT,
                                 reinterpret_cast<sockaddr*>(&from), &len);
            if (r < 0)
                return;
            if (judge && retired[size_t(netaddr::PortOf(from))])
                late++;
        }
    };
    std::thread a(sender);
    std::thread b(sender);
    for (int round = 0; round < 300; round++) {
        Udp* out = new Udp();
        // A port the system hands out again is current once more.
        retired[size_t(out->port)] = false;
        auto set = std::make_unique<SocketSet>();
        // Many targets: a send spans many writes, so a set freed under it is read after the free.
        set->entries.push_back(SocketSet::Entry{out->fd, true, std::vector<sockaddr_storage>(16, V4("127.0.0.1", listener.port))});
        slot.Publish(std::move(set));
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        slot.Publish(round % 2 == 0 ? nullptr : std::make_unique<SocketSet>());
        drain(true);
        retired[size_t(out->port)] = true;
        delete out;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    drain(true);
    run = false;
    a.join();
    b.join();
    EXPECT_EQ(late, 0);
    EXPECT_GT(sent.load(), 0);
}
