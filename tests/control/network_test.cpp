// Connecting stations and moving their datagrams: server texts to destinations, QoS bytes,
// connect error texts, the drop rule of the datagram worker, media accepted only from the peer,
// the send function per state, port bumps and bounded binds, SRT refused, the SRV look-up
// against a local dnsmasq, and the multicast receiver that never transmits. Tests that need
// fixed ports, interfaces or a DNS server run in a network namespace of their own.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTimer>
#include <QUdpSocket>

#include <net/if.h>

#include <algorithm>
#include <fstream>

#include "AllocationCounter.h"
#include "NetworkTestSupport.h"
#include "OnAirSupport.h"
#include "PacedAlsa.h"
#include "TimerThread.h"

using namespace vesktest;

namespace {

struct Expected {
    const char* address;    // "" for a null address
    int port;
};

void ExpectDestinations(const QList<DestinationAddress>& got, const std::vector<Expected>& want,
                        const std::string& text)
{
    ASSERT_EQ(size_t(got.size()), want.size()) << text;
    for (size_t i = 0; i < want.size(); i++) {
        const QHostAddress expected(QString::fromLatin1(want[i].address));
        if (want[i].address[0] == 0)
            EXPECT_TRUE(got[int(i)].address.isNull()) << text << " entry " << i;
        else
            EXPECT_TRUE(got[int(i)].address.isEqual(expected)) << text << " entry " << i << ": "
                                                               << got[int(i)].address.toString().toStdString();
        EXPECT_EQ(got[int(i)].port, want[i].port) << text << " entry " << i;
    }
}

// Sends `count` datagrams of `size` bytes from `peer` to host:port and waits until the worker
// has dealt with them (handed over or dropped).
void Feed(const CLiveLib& owner, const UdpPeer& peer, const char* host, int port, int size, int count)
{
    const WorkerStats& w = owner.workerStats();
    auto dealt = [&] { return w.handed + w.foreign + w.unheard + w.noEngine; };
    const int64_t before = dealt();
    for (int i = 0; i < count; i++)
        ASSERT_TRUE(peer.SendTo(host, port, RtpPacket(size, i)));
    ASSERT_TRUE(WaitFor([&] { return dealt() >= before + count; }, 3000));
}

}  // namespace

TEST(Network, QosValuesGiveTheirTosBytes)
{
    struct Case {
        int q, tos;
    } cases[] = {{0, 0}, {46, 184}, {64, 160}, {128, 184}, {1, 4}, {10, 40}, {63, 252}, {65, 4}, {255, 252}};
    for (const Case& c : cases)
        EXPECT_EQ(QosTosByte(c.q), c.tos) << "QoS " << c.q;
}

TEST(Network, ConnectErrorTextsFollowTheProtocolKind)
{
    QtApp();
    CLiveLib o;
    struct Case {
        int protocol, result;
        const char* text;
    } cases[] = {
        {PROTO_RTP, -8, "Codec busy."},
        {PROTO_SIP, -7, "Codec refused."},
        {PROTO_RTP, -6, "No response from server: Studio"},
        {PROTO_SIP, -5, "Can not Register to SIP server.\nUsername or password wrong ?"},
        {PROTO_RTP, -4, "No answer."},
        {PROTO_RTP, -19, "Connect error: -19"},
        {PROTO_ICECAST, -19, "Unsupported settings."},
        {PROTO_SHOUTCAST, -16, "Error in metadata."},
        {PROTO_ICECAST, -15, "Not enough memory."},
        {PROTO_ICECAST, -14, "Can not logon to: Studio\nError nr:-14"},
        {PROTO_SHOUTCAST, -13, "Can not logon to: Studio\nError nr:-13"},
        {PROTO_ICECAST, -11, "Wrong parameter in server settings."},
        {PROTO_ICECAST, -8, "Connect error: -8"},
    };
    for (const Case& c : cases) {
        o.initLive.protocol = c.protocol;
        EXPECT_EQ(o.GetLibConnectError(c.result, QStringLiteral("Studio")).toStdString(), c.text);
    }
}

// Literal addresses only: nothing here asks a name server.
TEST(Network, ServerTextsWithLiteralAddressesGiveTheirDestinations)
{
    QtApp();
    CLiveLib o;
    struct Case {
        const char* text;
        std::vector<Expected> want;
    } cases[] = {
        {"127.0.0.1", {{"127.0.0.1", 5004}}},
        {"127.0.0.1:6000", {{"127.0.0.1", 6000}}},
        {"127.0.0.1:abc", {{"127.0.0.1", 0}}},
        {"127.0.0.1:99999", {{"127.0.0.1", 0}}},
        {"127.0.0.1:-5", {{"127.0.0.1", 0}}},
        {"[::1]:6000", {{"::1", 6000}}},
        {"[::1]", {{"::1", 5004}}},
        {"[2001:db8::7]:7000", {{"2001:db8::7", 7000}}},
        // An IPv6 address without brackets is an address (it cannot carry a port).
        {"::1", {{"::1", 5004}}},
        {"2001:db8::7", {{"2001:db8::7", 5004}}},
        {"fe80::1:6000", {{"fe80::1:6000", 5004}}},
        {"127.0.0.1;[::1]:7000;;10.0.0.1:9", {{"127.0.0.1", 5004}, {"::1", 7000}, {"10.0.0.1", 9}}},
        {"[zz]:5", {{"", 5}}},
        {"]", {{"", 5004}}},
        {"[g::1]", {{"", 5004}}},
        {";;;", {}},
        {":", {}},
        {"", {}},
        {"SRV:", {}},
    };
    for (const Case& c : cases)
        ExpectDestinations(o.GetIPAndPort(QString::fromLatin1(c.text)), c.want, c.text);
}

TEST(Network, ConnectRefusesWhatCannotWorkWithAClearText)
{
    QtApp();
    {
        CLiveLib o;
        EXPECT_EQ(o.Connect(true), NoStationMessage());
    }
    struct Case {
        int protocol;
        const char* server;
        const char* part;
    } cases[] = {
        {PROTO_SRT_SEND, "127.0.0.1:9000", "SRT"},
        {PROTO_SRT_RECEIVE, "127.0.0.1:9000", "SRT"},
        {PROTO_RTP, ":5004", "<b>:5004</b>"},
        {PROTO_RTP, "", "No server address filled in."},
        {PROTO_RTP, "[zz]", "Can not find any free server"},
    };
    for (const Case& c : cases) {
        StationOwner s(NetStation(c.protocol, c.server));
        const QString text = s.owner.Connect(true);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.part))) << c.server << ": " << text.toStdString();
        EXPECT_NE(s.owner.connectionState.load(), int(ConnState::Sending)) << c.server;
        EXPECT_TRUE(s.owner.mediaSockets().isEmpty()) << c.server;
    }
}

// Without working sound devices no station that sends goes on air: Connect says so in the
// microphone's words (the input and output it tried) and leaves no engine, no open device, no
// socket and nothing sent. The multicast receiver and SIP stations said so before.
TEST(Network, StationsThatSendSayAtConnectThatTheSoundDevicesDoNotOpen)
{
    QtApp();
    PacedAlsa none(NoSoundCard());
    UdpPeer far("127.0.0.1", 0);
    const std::string server = "127.0.0.1:" + std::to_string(far.port);
    struct Case {
        int protocol;
        const char* server;
        int encoder;
    } cases[] = {
        {PROTO_RTP, server.c_str(), ENC_L16},          {PROTO_AV_RTP, server.c_str(), ENC_L16},
        {PROTO_UDP, server.c_str(), ENC_L24},          {PROTO_RTP_MC_SOURCE, "239.77.0.1:5004", ENC_MP2},
        {PROTO_SC_RTP, server.c_str(), ENC_ULCC},      {PROTO_VESK, "anything", ENC_ULCC},
        {PROTO_ICECAST, "127.0.0.1:9/live", ENC_MP2},  {PROTO_SHOUTCAST, "127.0.0.1:9", ENC_AAC_LC},
        {PROTO_SIP, "studio@127.0.0.1", ENC_L16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        StationOwner s(NetStation(c.protocol, c.server, 0, c.encoder), SoundDevice::AsConfigured);
        s.owner.SetDefaultVeskUser(QStringLiteral("reporter"), QStringLiteral("pw"), QStringLiteral("Reporter"));
        s.owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        const QString text = s.owner.Connect(true);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Can not start audio"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Input: System default"))) << text.toStdString();
        EXPECT_LT(s.owner.connectionState.load(), int(ConnState::Ready));
        EXPECT_EQ(s.owner.engine, nullptr);
        EXPECT_FALSE(s.owner.AudioIsOn.load());
        EXPECT_TRUE(s.owner.mediaSockets().isEmpty());
        s.owner.Connect(false);
    }
    std::vector<unsigned char> got;
    EXPECT_EQ(far.Receive(&got, 300), -1) << "nothing was sent";
}

// A station that sends keeps its sound devices open while it is connected, the microphone on or
// off (the return feed stays in the headphones), sends nothing while the microphone is off, and
// closes them with the engine at Connect off.
TEST(Network, TheSoundDevicesStayOpenWhileConnected)
{
    QtApp();
    UdpPeer far("127.0.0.1", 0);
    const std::string server = "127.0.0.1:" + std::to_string(far.port);
    StationOwner s(NetStation(PROTO_RTP, server.c_str()));
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(owner.Connect(true).toStdString(), "");
    EXPECT_TRUE(owner.AudioIsOn.load());
    ASSERT_EQ(owner.Mic(true).toStdString(), "");
    std::vector<unsigned char> got;
    EXPECT_GT(far.Receive(&got, 10000), 12) << "the microphone is on air";
    ASSERT_EQ(owner.Mic(false).toStdString(), "");
    EXPECT_TRUE(owner.AudioIsOn.load());
    EXPECT_NE(owner.engine, nullptr);
    for (int inFlight = 0; inFlight < 200 && far.Receive(&got, 300) >= 0; inFlight++) {
    }
    EXPECT_EQ(far.Receive(&got, 300), -1) << "nothing goes out with the microphone off";
    owner.Connect(false);
    EXPECT_FALSE(owner.AudioIsOn.load());
    EXPECT_EQ(owner.engine, nullptr);
}

// A return stream of 30-byte packets is not handed to the engine while nobody listens; 12-byte
// packets always are; once the microphone is on everything from the peer goes in. Datagrams
// from any other host are dropped, whatever their size.
TEST(Network, WorkerHandsOnlyThePeersDatagramsThatSomeoneListensTo)
{
    QtApp();
    const int port = freeUdpPort();
    const std::string server = "127.0.0.1:" + std::to_string(port);
    StationOwner s(NetStation(PROTO_RTP, server.c_str()));
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    ASSERT_EQ(s.owner.localPort, port);
    UdpPeer peer("127.0.0.1", 0);
    UdpPeer stranger("127.0.0.2", 0);
    const WorkerStats& w = s.owner.workerStats();

    struct Case {
        const UdpPeer* from;
        int size;
        bool talking;
        int handed, unheard, foreign;
    } cases[] = {
        {&peer, 30, false, 0, 5, 0},
        {&peer, 12, false, 5, 0, 0},
        {&peer, 23, false, 5, 0, 0},
        {&peer, 24, false, 0, 5, 0},
        {&peer, 30, true, 5, 0, 0},
        {&stranger, 30, true, 0, 0, 5},
        {&stranger, 12, false, 0, 0, 5},
    };
    for (const Case& c : cases) {
        s.owner.talking = c.talking;
        const int64_t h = w.handed, u = w.unheard, f = w.foreign;
        Feed(s.owner, *c.from, "127.0.0.1", port, c.size, 5);
        EXPECT_EQ(w.handed - h, c.handed) << c.size << " bytes";
        EXPECT_EQ(w.unheard - u, c.unheard) << c.size << " bytes";
        EXPECT_EQ(w.foreign - f, c.foreign) << c.size << " bytes";
    }
    s.owner.talking = false;
}

// The send function writes only in the sending state; Connect off closes the sockets, and a
// send racing the close is harmless.
TEST(Network, SendFunctionWritesOnlyWhileSending)
{
    QtApp();
    UdpPeer listener("127.0.0.1", 0);
    const std::string server = "127.0.0.1:" + std::to_string(listener.port);
    StationOwner s(NetStation(PROTO_RTP, server.c_str()));
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    ASSERT_EQ(s.owner.connectionState.load(), int(ConnState::Sending));
    // The media socket queues a burst of datagrams for a late worker tick: its receive buffer
    // is raised above the system's default as far as the system allows.
    {
        int rcvbuf = 0;
        socklen_t len = sizeof rcvbuf;
        ASSERT_EQ(getsockopt(s.owner.mediaSockets().first().fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, &len), 0);
        std::ifstream maxFile("/proc/sys/net/core/rmem_max");
        int rmemMax = 0;
        maxFile >> rmemMax;
        EXPECT_GE(rcvbuf, 2 * std::min(1 << 20, rmemMax));
    }
    const std::vector<unsigned char> p = RtpPacket(40, 1);
    std::vector<unsigned char> got;
    EXPECT_EQ(SSendUDP(p.data(), int(p.size())), 0);
    ASSERT_EQ(listener.Receive(&got, 1000), 40);
    EXPECT_EQ(got, p);
    // The send path of the encoder thread allocates nothing.
    if (AllocationCounter::available) {
        AllocationCounter counter;
        counter.begin();
        for (int i = 0; i < 100; i++)
            SSendUDP(p.data(), int(p.size()));
        counter.end();
        EXPECT_EQ(counter.count(), 0);
        for (int i = 0; i < 100; i++)
            listener.Receive(&got, 1000);
    }
    s.owner.connectionState = ConnState::Ready;
    SSendUDP(p.data(), int(p.size()));
    EXPECT_EQ(listener.Receive(&got, 200), -1);
    s.owner.connectionState = ConnState::Sending;
    s.owner.Connect(false);
    EXPECT_EQ(s.owner.connectionState.load(), int(ConnState::Idle));
    EXPECT_TRUE(s.owner.mediaSockets().isEmpty());
    EXPECT_EQ(s.owner.SendUDP(p.data(), int(p.size())), 0);
}

// ---------------------------------------------------------------------------------------------
// In a network namespace of the test's own
// ---------------------------------------------------------------------------------------------

// A listener holds 5004 on 127.0.0.1: the station's socket moves to 5008 and the stream reaches
// the listener from there.
TEST(NetworkNs, RtpPortMovesUpByFourWhenTaken)
{
    VESK_IN_OWN_NETNS();
    UdpPeer listener("127.0.0.1", 5004);
    ASSERT_TRUE(listener.bound);
    StationOwner s(NetStation(PROTO_RTP, "127.0.0.1"));
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    EXPECT_EQ(s.owner.localPort, 5008);
    EXPECT_EQ(s.owner.mediaPorts, QList<int>{5004});
    const std::vector<unsigned char> p = RtpPacket(100, 7);
    s.owner.SendUDP(p.data(), int(p.size()));
    std::vector<unsigned char> got;
    int from = 0;
    ASSERT_EQ(listener.Receive(&got, 1000, &from), 100);
    EXPECT_EQ(from, 5008);
}

// With every port from the wanted one up to the end taken, Connect gives up with a text.
TEST(NetworkNs, BindRetriesEndWithAnErrorText)
{
    VESK_IN_OWN_NETNS();
    std::vector<std::unique_ptr<UdpPeer>> taken;
    for (int port = 65527; port <= 65535; port += 4)
        taken.push_back(std::make_unique<UdpPeer>("0.0.0.0", port));
    StationOwner s(NetStation(PROTO_RTP, "127.0.0.1:65527"));
    const QString text = s.owner.Connect(true);
    EXPECT_TRUE(text.contains(QStringLiteral("No free local port"))) << text.toStdString();
    EXPECT_TRUE(s.owner.mediaSockets().isEmpty());
    EXPECT_NE(s.owner.connectionState.load(), int(ConnState::Sending));
}

// The peer is 10.77.0.1: datagrams from 10.77.0.2 and from loopback are not the peer's.
TEST(NetworkNs, ForeignHostsDatagramsAreNotAccepted)
{
    VESK_IN_OWN_NETNS();
    StationOwner s(NetStation(PROTO_RTP, "10.77.0.1:6000"));
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    s.owner.talking = true;
    UdpPeer peer("10.77.0.1", 0);
    UdpPeer other("10.77.0.2", 0);
    UdpPeer local("127.0.0.1", 0);
    const WorkerStats& w = s.owner.workerStats();
    Feed(s.owner, other, "10.77.0.1", 6000, 60, 10);
    Feed(s.owner, local, "127.0.0.1", 6000, 60, 10);
    EXPECT_EQ(w.foreign.load(), 20);
    EXPECT_EQ(w.handed.load(), 0);
    Feed(s.owner, peer, "10.77.0.1", 6000, 60, 10);
    EXPECT_EQ(w.handed.load(), 10);
    s.owner.talking = false;
}

// dnsmasq answers SRV and host records for the namespace's resolver.
struct LocalDns {
    TempDir dir;
    ChildProcess dns;
    bool Start()
    {
        if (!haveProgram("dnsmasq"))
            return false;
        return dns.start({"dnsmasq", "--no-daemon", "--conf-file=/dev/null", "--no-resolv", "--no-hosts",
                          "--listen-address=127.0.0.1", "--bind-interfaces", "--port=53", "--user=root",
                          "--pid-file=" + dir.file("pid"), "--local=/studio.test/",
                          "--srv-host=_vesk._udp.studio.test,media.studio.test,5010",
                          "--srv-host=_six._udp.studio.test,six.studio.test,6010",
                          "--host-record=media.studio.test,127.0.0.1",
                          "--host-record=six.studio.test,::1",
                          "--host-record=other.studio.test,10.77.0.1"},
                         dir.file("dnsmasq.log")) &&
               waitForUdpPort(53, 5000);
    }
};

TEST(NetworkNs, SrvAndHostNamesResolveThroughTheSystemResolver)
{
    VESK_IN_OWN_NETNS();
    LocalDns dns;
    if (!dns.Start())
        GTEST_SKIP() << "dnsmasq could not start";
    CLiveLib o;
    struct Case {
        const char* text;
        std::vector<Expected> want;
    } cases[] = {
        {"SRV:_vesk._udp.studio.test", {{"127.0.0.1", 5010}}},
        {"SRV:_six._udp.studio.test", {{"::1", 6010}}},
        {"media.studio.test:6000", {{"127.0.0.1", 6000}}},
        {"other.studio.test", {{"10.77.0.1", 5004}}},
        {"media.studio.test;SRV:_vesk._udp.studio.test;[::1]:9", {{"127.0.0.1", 5004}, {"127.0.0.1", 5010}, {"::1", 9}}},
        // A failed SRV look-up ends the list there, even before further parts.
        {"SRV:_none._udp.studio.test;127.0.0.1", {}},
        {"127.0.0.1;SRV:_none._udp.studio.test;[::1]", {{"127.0.0.1", 5004}}},
        // So does a host name without an address.
        {"nohost.studio.test;127.0.0.1", {}},
        {"10.77.0.2;nohost.studio.test", {{"10.77.0.2", 5004}}},
    };
    for (const Case& c : cases)
        ExpectDestinations(o.GetIPAndPort(QString::fromLatin1(c.text)), c.want, c.text);

    // A station behind an SRV name connects to the record's target and port.
    UdpPeer listener("127.0.0.1", 5010);
    StationOwner s(NetStation(PROTO_RTP, "SRV:_vesk._udp.studio.test"));
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    EXPECT_TRUE(s.owner.destination.isEqual(QHostAddress(QStringLiteral("127.0.0.1"))));
    EXPECT_EQ(s.owner.mediaPorts, QList<int>{5010});
    const std::vector<unsigned char> p = RtpPacket(50, 3);
    s.owner.SendUDP(p.data(), int(p.size()));
    std::vector<unsigned char> got;
    EXPECT_EQ(listener.Receive(&got, 1000), 50);
}

// A name server that never answers keeps the SRV wait running; a Connect started meanwhile (by
// a timer, as a reconnect would be) is refused instead of rebuilding the sockets under it.
TEST(NetworkNs, SrvWaitCannotBeEnteredAgain)
{
    VESK_IN_OWN_NETNS();
    UdpPeer silentDns("127.0.0.1", 53);
    ASSERT_TRUE(silentDns.bound);
    StationOwner s(NetStation(PROTO_RTP, "SRV:_vesk._udp.studio.test;127.0.0.1"));
    QString nested = QStringLiteral("not run");
    QTimer::singleShot(200, [&] { nested = s.owner.Connect(true); });
    const QString outer = s.owner.Connect(true);
    EXPECT_TRUE(nested.contains(QStringLiteral("being set up"))) << nested.toStdString();
    // The look-up timed out with an error: nothing to connect to.
    EXPECT_FALSE(outer.isEmpty());
    EXPECT_TRUE(s.owner.mediaSockets().isEmpty());
}

namespace {

// A socket on the group's port beside the receiver's (both share it), joined to the group on
// vk0: it hears everything sent to the group there.
int GroupWatcher(const char* group, int port)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage a = SockAddr("0.0.0.0", port);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(sockaddr_in));
    ip_mreqn m{};
    inet_pton(AF_INET, group, &m.imr_multiaddr);
    m.imr_ifindex = int(if_nametoindex("vk0"));
    setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &m, sizeof m);
    return fd;
}

// The source side of the multicast test below, which runs it in a process of its own: an MPEG
// audio station sending the paced device's tone to the group for the given seconds. It exists
// only in that process (registered below when VESK_MC_SOURCE_SECONDS is set), so a plain run
// of the suite neither lists nor skips it.
void RunMulticastSourceStation()
{
    const char* seconds = getenv("VESK_MC_SOURCE_SECONDS");
    ASSERT_NE(seconds, nullptr);
    ASSERT_TRUE(InTestNetns()) << "the source side runs inside the receiver's network namespace";
    QtApp();
    // The paced device's 1000 Hz tone at -6 dB.
    StationOwner source(NetStation(PROTO_RTP_MC_SOURCE, "239.77.0.1:5004", 46, ENC_MP2));
    CLiveLib& tx = source.owner;
    tx.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(tx.Connect(true).toStdString(), "");
    // One socket per local IPv4 address (vk0 and vk1).
    ASSERT_EQ(tx.mediaSockets().size(), 2);
    tx.talking = true;
    ASSERT_EQ(tx.AudioOn(), 0);
    WaitFor([] { return false; }, atoi(seconds) * 1000);
    tx.talking = false;
    tx.AudioOff();
}

class MulticastSourceStation : public ::testing::Test {
public:
    void TestBody() override { RunMulticastSourceStation(); }
};

[[maybe_unused]] const bool multicastSourceRegistered = [] {
    if (getenv("VESK_MC_SOURCE_SECONDS") == nullptr)
        return false;
    ::testing::RegisterTest("NetworkNs", "MulticastSourceStation", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new MulticastSourceStation; });
    return true;
}();

}  // namespace

// A multicast source and a receiver: two engines in two processes on one host. The receiver's
// engine decodes the source's stream; it runs on a paced sound device and encodes too (a
// receive-only station is in the sending state), yet nothing leaves its socket; it takes the
// stream from the first source it hears and no other host's datagrams after that.
TEST(NetworkNs, MulticastReceiverTakesOneSourceAndNeverTransmits)
{
    VESK_IN_OWN_NETNS();
    const int watcher = GroupWatcher("239.77.0.1", 5004);
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.frequency = 440;
    PacedAlsa device(o);
    StationOwner receiver(NetStation(PROTO_RTP_MC_RECEIVER, "239.77.0.1:5004"), SoundDevice::AsConfigured);
    CLiveLib& rx = receiver.owner;
    rx.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(rx.Connect(true).toStdString(), "");
    ASSERT_EQ(rx.mediaSockets().size(), 1);
    EXPECT_TRUE(rx.mediaSockets().first().receiveOnly);
    EXPECT_TRUE(rx.receiveOnly);
    ASSERT_EQ(rx.connectionState.load(), int(ConnState::Sending));

    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    TempDir dir;
    ChildProcess source;
    // The receiver's threads run: the source learns its part through its own environment.
    ASSERT_TRUE(source.start({self, "--gtest_filter=NetworkNs.MulticastSourceStation"},
                             dir.file("source.log"), {"VESK_MC_SOURCE_SECONDS=4"}));

    const WorkerStats& w = rx.workerStats();
    level in{}, ret{};
    ASSERT_TRUE(WaitFor(
        [&] {
            rx.GetLevels(&in, &ret);
            return w.stored > 50 && ret.level[0] < 40;
        },
        10000))
        << "stored " << w.stored << ", return level " << ret.level[0] << "; the source's log:\n"
        << [&] {
               const std::vector<uint8_t> log = readFile(dir.file("source.log"));
               return std::string(log.begin(), log.end());
           }();
    EXPECT_EQ(w.foreign.load(), 0);

    // Another host sends to the group on the same link: not taken.
    UdpPeer stranger("10.77.0.2", 0);
    ip_mreqn out{};
    out.imr_ifindex = int(if_nametoindex("vk0"));
    ASSERT_EQ(setsockopt(stranger.fd, IPPROTO_IP, IP_MULTICAST_IF, &out, sizeof out), 0);
    for (int i = 0; i < 10; i++)
        stranger.SendTo("239.77.0.1", 5004, RtpPacket(60, 100 + i, 14));
    ASSERT_TRUE(WaitFor([&] { return w.foreign >= 10; }, 3000)) << "foreign " << w.foreign;

    // The receiver's engine has been encoding all along; its send function writes nothing.
    const std::vector<unsigned char> p = RtpPacket(60, 99);
    EXPECT_EQ(rx.SendUDP(p.data(), int(p.size())), 0);
    EXPECT_GT(rx.audioStats().periods.load(), 10);
    EXPECT_EQ(source.wait(10000), 0) << "the source station failed; see its log";
    int fromReceiver = 0;
    int fromSource = 0;
    unsigned char buffer[2048];
    for (;;) {
        sockaddr_storage from{};
        socklen_t len = sizeof from;
        if (recvfrom(watcher, buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len) < 0)
            break;
        const int port = ntohs(reinterpret_cast<sockaddr_in&>(from).sin_port);
        fromReceiver += port == 5004;
        // The receiver holds 5004, so the source's sockets moved up by 2.
        fromSource += port == 5006;
    }
    close(watcher);
    EXPECT_EQ(fromReceiver, 0);
    EXPECT_GT(fromSource, 50);
}

// The own protocol reaches its rendezvous server (a setting) from every local address, on port
// 5052, and sends in any connection state; without an own user it does nothing.
TEST(NetworkNs, OwnProtocolSendsToTheRendezvousServerInAnyState)
{
    VESK_IN_OWN_NETNS();
    UdpPeer server("127.0.0.1", 5052);
    ASSERT_TRUE(server.bound);
    TempDir dir;
    QSettings settings(QString::fromStdString(dir.file("settings.ini")), QSettings::IniFormat);
    settings.setValue(kRendezvousServerKey, QStringLiteral("127.0.0.1"));
    {
        StationOwner s(NetStation(PROTO_VESK, "anything"));
        s.owner.ReadBuiltInSettings(settings);
        EXPECT_EQ(s.owner.Connect(true).toStdString(), "");
        EXPECT_TRUE(s.owner.mediaSockets().isEmpty());
        EXPECT_EQ(s.owner.connectionState.load(), int(ConnState::Idle));
    }
    StationOwner s(NetStation(PROTO_VESK, "anything"));
    s.owner.ReadBuiltInSettings(settings);
    s.owner.SetDefaultVeskUser(QStringLiteral("reporter"), QStringLiteral("pw"), QStringLiteral("Reporter"));
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    EXPECT_EQ(s.owner.connectionState.load(), int(ConnState::Ready));
    EXPECT_EQ(s.owner.mediaPorts, QList<int>{5052});
    // vk0 and vk1 are the local addresses outside loopback.
    ASSERT_EQ(s.owner.mediaSockets().size(), 2);
    const std::vector<unsigned char> p = RtpPacket(30, 5);
    EXPECT_EQ(s.owner.SendUDP(p.data(), int(p.size())), 2);
    std::vector<unsigned char> got;
    EXPECT_EQ(server.Receive(&got, 1000), 30);
    EXPECT_EQ(server.Receive(&got, 1000), 30);
}

// A SIP station without an account works in direct mode: its RTP port probe moves up by 2 past
// a taken port, and when the far end's SDP names its address and ports, the media sockets send
// there (and accept media only from there).
TEST(NetworkNs, SipDirectModeAndTheCallsMediaSockets)
{
    VESK_IN_OWN_NETNS();
    UdpPeer taken("127.0.0.1", 5004);
    UdpPeer farEnd("127.0.0.1", 7000);
    StationOwner s(NetStation(PROTO_SIP, "studio@127.0.0.1"));
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(owner.Connect(true).toStdString(), "");
    EXPECT_EQ(owner.connectionState.load(), int(ConnState::Ready));
    EXPECT_EQ(owner.localPort, 5006);
    EXPECT_EQ(owner.callParties, QStringList({QStringLiteral("studio"), QStringLiteral("127.0.0.1")}));
    EXPECT_TRUE(owner.mediaSockets().isEmpty());

    static const char farAddress[] = "127.0.0.1";
    owner.initLive.sendAddress[0] = 7000;
    owner.initLive.sendAddress[1] = 0;
    owner.initLive.remoteMediaText = farAddress;
    owner.StartSendingUDP(SipEvent::CallAnswered);
    ASSERT_EQ(owner.mediaSockets().size(), 1);
    EXPECT_EQ(owner.mediaSockets().first().socket->localPort(), 5006);
    const std::vector<unsigned char> p = RtpPacket(44, 1);
    owner.SendUDP(p.data(), int(p.size()));
    std::vector<unsigned char> got;
    int from = 0;
    ASSERT_EQ(farEnd.Receive(&got, 1000, &from), 44);
    EXPECT_EQ(from, 5006);
    owner.talking = true;
    UdpPeer stranger("10.77.0.2", 0);
    Feed(owner, stranger, "127.0.0.1", 5006, 44, 3);
    Feed(owner, farEnd, "127.0.0.1", 5006, 44, 3);
    EXPECT_EQ(owner.workerStats().foreign.load(), 3);
    EXPECT_EQ(owner.workerStats().handed.load(), 3);
    owner.talking = false;
    owner.DoNACIPSocket(false, -1);
    EXPECT_TRUE(owner.mediaSockets().isEmpty());
}

// A station that would send with an encoder this build cannot open is refused with a text that
// names the codec and the way out; the same codec on a receive-only station, and on a SIP
// station whose call settles its codec later, connects; AAC-LC connects and sends.
TEST(NetworkNs, ConnectRefusesASendingStationWhoseEncoderDidNotOpen)
{
    VESK_IN_OWN_NETNS();
    struct Case {
        int protocol;
        int encoder;
        const char* server;
        const char* codec;  // nullptr: connects
    } cases[] = {
        {PROTO_RTP, ENC_AAC_HE, "127.0.0.1:5004", "AAC-HE"},
        {PROTO_RTP, ENC_AAC_HEV2, "127.0.0.1:5004", "AAC-HEv2"},
        {PROTO_UDP, ENC_AAC_LD, "127.0.0.1:5004", "AAC-LD"},
        {PROTO_ICECAST, ENC_AAC_HE, "127.0.0.1:8000/live", "AAC-HE"},
        {PROTO_RTP, ENC_AAC_LC, "127.0.0.1:5004", nullptr},
        {PROTO_RTP_MC_RECEIVER, ENC_AAC_HE, "239.77.0.1:5004", nullptr},
        // A SIP station's own calls go out in its codec; one that follows the caller has none.
        {PROTO_SIP, ENC_AAC_HE, "studio@127.0.0.1", "AAC-HE"},
        {PROTO_SIP, ENC_FOLLOW_CALLER, "studio@127.0.0.1", nullptr},
    };
    for (const Case& c : cases) {
        StationOwner s(NetStation(c.protocol, c.server, 0, c.encoder));
        s.owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        const QString text = s.owner.Connect(true);
        const std::string what = std::to_string(c.protocol) + "/" + std::to_string(c.encoder);
        if (c.codec == nullptr) {
            EXPECT_EQ(text.toStdString(), "") << what;
            EXPECT_TRUE(c.protocol == PROTO_SIP || !s.owner.mediaSockets().isEmpty()) << what;
            continue;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("The %1 encoder can not be opened").arg(QLatin1String(c.codec))))
            << what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("encoding is not available in this build"))) << what;
        EXPECT_TRUE(text.contains(QStringLiteral("Please choose another codec"))) << what;
        EXPECT_NE(s.owner.connectionState.load(), int(ConnState::Sending)) << what;
        EXPECT_TRUE(s.owner.mediaSockets().isEmpty()) << what;
    }
}

// An audio/video RTP station also holds a video socket (port 2 above the media port), which
// carries nothing of the audio; Connect off closes it with the rest.
TEST(Network, AudioVideoRtpHoldsAVideoSocketBesideTheMediaSocket)
{
    QtApp();
    UdpPeer listener("127.0.0.1", 0);
    const std::string server = "127.0.0.1:" + std::to_string(listener.port);
    StationOwner s(NetStation(PROTO_AV_RTP, server.c_str(), 46));
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    ASSERT_EQ(s.owner.mediaSockets().size(), 1);
    ASSERT_EQ(s.owner.mediaVideoSockets().size(), 1);
    const rtpSocket& video = s.owner.mediaVideoSockets().first();
    EXPECT_EQ(video.destinations.first().port, listener.port + 2);
    EXPECT_GE(video.socket->socketOption(QAbstractSocket::SendBufferSizeSocketOption).toInt(), 131072);
    const std::vector<unsigned char> p = RtpPacket(40, 1);
    EXPECT_EQ(s.owner.SendUDP(p.data(), int(p.size())), 1);
    s.owner.Connect(false);
    EXPECT_TRUE(s.owner.mediaVideoSockets().isEmpty());
}

// Compatibility mode 3 only mutes the microphone while connected; Connect off then switches it
// off for good, so that no open microphone and no audio device outlive the connection.
TEST(Network, ConnectOffSwitchesAMutedMicrophoneOff)
{
    QtApp();
    UdpPeer listener("127.0.0.1", 0);
    const std::string server = "127.0.0.1:" + std::to_string(listener.port);
    StationOwner s(NetStation(PROTO_RTP, server.c_str()));
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(owner.Connect(true).toStdString(), "");
    ASSERT_EQ(owner.Mic(true).toStdString(), "");
    owner.initLive.mayahMode = 3;
    ASSERT_EQ(owner.Mic(false).toStdString(), "");
    ASSERT_TRUE(owner.inputMuted);
    ASSERT_TRUE(owner.talking);
    EXPECT_EQ(owner.Connect(false).toStdString(), "");
    EXPECT_FALSE(owner.inputMuted);
    EXPECT_FALSE(owner.talking);
    EXPECT_FALSE(owner.AudioIsOn);
    EXPECT_EQ(owner.engine, nullptr);
    EXPECT_EQ(owner.connectionState.load(), int(ConnState::Idle));
    owner.initLive.mayahMode = 0;
}

// Connect off ends the stream with its stop packet while the microphone stays on and the audio
// thread keeps running (the engine is kept, so each new connect continues its stream): the far
// end gets no audio after the stop packet, neither from a period in progress nor from frames
// collected for a packet, nor from the periods that run while Connect off, slowed down as on a
// busy machine, has sent the stop packet and not yet left the live state.
TEST(Network, NoAudioFollowsTheStopPacketOfConnectOff)
{
    QtApp();
    UdpPeer listener("127.0.0.1", 0);
    const std::string server = "127.0.0.1:" + std::to_string(listener.port);
    StationProfile station = NetStation(PROTO_RTP, server.c_str(), 0, ENC_G722);
    station.Mode = 1;
    station.Frames = 3;
    StationOwner s(station);
    CLiveLib& owner = s.owner;
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    auto payloadOffset = [](const std::vector<unsigned char>& p) {
        return (p[0] & 0x10) ? 16 + 4 * size_t(p[14] << 8 | p[15]) : size_t(12);
    };
    auto isStop = [&](const std::vector<unsigned char>& p) {
        return p.size() >= 12 && (p[1] & 0x7F) == 0 && p.size() == payloadOffset(p);
    };
    AudioPathHooks slowStop;
    slowStop.streamEnded = [](void*) { QThread::msleep(200); };  // ten G.722 frames of audio
    owner.setAudioPathHooks(&slowStop);
    ASSERT_EQ(owner.Connect(true).toStdString(), "");
    ASSERT_EQ(owner.Mic(true).toStdString(), "");
    for (int round = 0; round < 6; round++) {
        SCOPED_TRACE(round);
        if (round > 0) {
            ASSERT_EQ(owner.Connect(true).toStdString(), "");
        }
        std::vector<unsigned char> got;
        for (int audio = 0; audio < 4;) {
            const int length = listener.Receive(&got, 10000);
            ASSERT_GE(length, 0) << "no audio reaches the far end";
            if (length > 12)
                audio++;
        }
        ASSERT_EQ(owner.Connect(false).toStdString(), "");
        ASSERT_TRUE(owner.talking);
        std::vector<std::vector<unsigned char>> rest;
        while (listener.Receive(&got, 300) >= 0)
            rest.push_back(got);
        ASSERT_FALSE(rest.empty());
        EXPECT_TRUE(isStop(rest.back())) << "the stop packet is the last packet";
        EXPECT_EQ(std::count_if(rest.begin(), rest.end(), isStop), 1);
    }
    owner.Mic(false);
    owner.setAudioPathHooks(nullptr);
}

// The usable local addresses leave out loopback; the chosen network card gives the bind
// addresses (its last IPv4 address), a card without addresses falls back to the first card
// with the any-addresses, and choosing the card already chosen changes nothing.
TEST(NetworkNs, InterfacesAndTheChosenNetworkCard)
{
    VESK_IN_OWN_NETNS();
    ASSERT_EQ(runCommand("ip link add vk2 type veth peer name vk3"), 0);
    ASSERT_EQ(runCommand("ip addr add 10.77.0.3/24 dev vk1"), 0);
    CLiveLib o;
    o.FillInterfaces();
    QStringList v4;
    for (const QHostAddress& a : o.localIpv4Addresses)
        v4.append(a.toString());
    v4.sort();
    EXPECT_EQ(v4, QStringList({"10.77.0.1", "10.77.0.2", "10.77.0.3"}));

    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    auto position = [&](const char* name) {
        for (int i = 0; i < all.size(); i++)
            if (all.at(i).name() == QLatin1String(name))
                return i;
        return -1;
    };
    ASSERT_GE(position("vk0"), 0);
    ASSERT_GE(position("vk2"), 0);
    struct Case {
        const char* what;
        int index;
        const char* nic;        // the card chosen afterwards; null: the first card
        const char* bind4;      // "" for the any-address
    } cases[] = {
        {"vk0", position("vk0"), "vk0", "10.77.0.1"},
        {"vk1: its last IPv4 address", position("vk1"), "vk1", "10.77.0.3"},
        {"no addresses: the first card", position("vk2"), nullptr, ""},
        {"negative counts as 0, the card already chosen", -5, nullptr, ""},
        {"vk0 again", position("vk0"), "vk0", "10.77.0.1"},
    };
    const std::string first = all.first().name().toStdString();
    for (Case c : cases) {
        if (c.nic == nullptr)
            c.nic = first.c_str();
        o.SetNIC(c.index, false);
        EXPECT_EQ(o.nic.name().toStdString(), c.nic) << c.what;
        if (c.bind4[0] == 0) {
            EXPECT_EQ(o.bindAddress4, QHostAddress(QHostAddress::AnyIPv4)) << c.what;
            EXPECT_TRUE(o.localIpv4Text.isEmpty()) << c.what;
        } else {
            EXPECT_EQ(o.bindAddress4.toString().toStdString(), c.bind4) << c.what;
            EXPECT_EQ(o.localIpv4Text.toStdString(), c.bind4) << c.what;
        }
    }
    // Choosing the chosen card again keeps whatever was set.
    o.bindAddress4 = QHostAddress(QStringLiteral("10.77.0.2"));
    o.SetNIC(position("vk0"), false);
    EXPECT_EQ(o.bindAddress4.toString(), "10.77.0.2");

    // An RTP station's socket binds the chosen card's address.
    o.SetNIC(position("vk1"), false);
    UdpPeer listener("10.77.0.1", 6000);
    StationOwner s(NetStation(PROTO_RTP, "10.77.0.1:6000"));
    s.owner.SetNIC(position("vk1"), false);
    ASSERT_EQ(s.owner.Connect(true).toStdString(), "");
    const std::vector<unsigned char> p = RtpPacket(40, 1);
    EXPECT_EQ(s.owner.SendUDP(p.data(), int(p.size())), 1);
    std::vector<unsigned char> got;
    ASSERT_EQ(listener.Receive(&got, 1000), 40);
    EXPECT_EQ(s.owner.mediaSockets().first().socket->localAddress().toString(), "10.77.0.3");
}

// The SIP-server switch restores only what it remembered; a station is the current one when its
// server text, protocol and bitrate match.
TEST(Network, SipServerSwitchAndTheCurrentStation)
{
    QtApp();
    StationOwner s(NetStation(PROTO_RTP, "studio.example:5004"));
    CLiveLib& o = s.owner;
    o.station.Bitrate = 128000;
    o.ensureSIPServer(false);
    EXPECT_EQ(o.station.Protocol, PROTO_RTP) << "nothing remembered: nothing changes";
    o.ensureSIPServer(true);
    EXPECT_EQ(o.station.Protocol, PROTO_SIP);
    EXPECT_STREQ(o.station.User, "Default user");
    o.ensureSIPServer(false);
    EXPECT_EQ(o.station.Protocol, PROTO_RTP);
    EXPECT_STREQ(o.station.User, "");

    StationProfile same = o.station;
    struct Case {
        const char* what;
        void (*change)(StationProfile&);
        bool current;
    } cases[] = {
        {"same", [](StationProfile&) {}, true},
        {"other server", [](StationProfile& p) { p.Server[0] = 'x'; }, false},
        {"other protocol", [](StationProfile& p) { p.Protocol = PROTO_SIP; }, false},
        {"other bitrate", [](StationProfile& p) { p.Bitrate = 64000; }, false},
        {"other name only", [](StationProfile& p) { p.name[0] = 'x'; }, true},
    };
    for (const Case& c : cases) {
        StationProfile p = same;
        c.change(p);
        EXPECT_EQ(o.isCurrentStationProfile(&p), c.current) << c.what;
    }
    EXPECT_FALSE(o.isCurrentStationProfile(nullptr));
}
