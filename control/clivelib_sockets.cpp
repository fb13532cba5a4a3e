// The engine owner's media sockets: building and closing them, the send function, the hand-over
// of received datagrams to the engine, the SIP media sockets and the receive-state check.
//
// Qt socket objects are made, bound, joined and deleted on the GUI thread only. The datagram
// worker and the encoder thread see plain descriptors through an immutable SocketSet that is
// swapped as a whole; a replaced set's sockets are closed only after every send has left it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QMutexLocker>
#include <QUdpSocket>

#include <cstring>
#include <ctime>

#include "SocketLock.h"
#include "TimerThread.h"
#include "clivelib.h"
#include "xplatform.h"

namespace {

// Ports tried upwards from the wanted one before a bind is given up.
constexpr int kBindAttempts = 256;
// Receive buffer asked for on every media socket: a worker tick that comes late (a busy
// machine) must find the datagrams still queued, not dropped by the kernel. The system caps
// it at net.core.rmem_max.
constexpr int kMediaReceiveBuffer = 1 << 20;

int SocketFamily(int fd)
{
    sockaddr_storage local{};
    socklen_t len = sizeof local;
    if (fd < 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0)
        return AF_UNSPEC;
    return local.ss_family;
}

// The socket address of (address, port) as a socket of `family` writes to it; false when the
// address cannot be reached from such a socket.
bool ToSockaddr(const QHostAddress& address, int port, int family, sockaddr_storage* out)
{
    memset(out, 0, sizeof *out);
    if (port < 0 || port > 65535)
        return false;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (family == AF_INET) {
        if (!isV4)
            return false;
        auto* a = reinterpret_cast<sockaddr_in*>(out);
        a->sin_family = AF_INET;
        a->sin_port = htons(uint16_t(port));
        a->sin_addr.s_addr = htonl(v4);
        return true;
    }
    if (family == AF_INET6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(out);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(uint16_t(port));
        if (isV4) {
            a->sin6_addr.s6_addr[10] = 0xFF;
            a->sin6_addr.s6_addr[11] = 0xFF;
            const uint32_t n = htonl(v4);
            memcpy(a->sin6_addr.s6_addr + 12, &n, 4);
        } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            const Q_IPV6ADDR v6 = address.toIPv6Address();
            memcpy(a->sin6_addr.s6_addr, v6.c, 16);
            a->sin6_scope_id = uint32_t(address.scopeId().toUInt());
        } else {
            return false;
        }
        return true;
    }
    return false;
}

QHostAddress FromSockaddr(const sockaddr_storage& s)
{
    return QHostAddress(reinterpret_cast<const sockaddr*>(&s));
}

}  // namespace

int SSendUDP(const unsigned char* data, int length)
{
    CLiveLib* owner = ControlLiveLib;
    if (owner != nullptr)
        owner->SendUDP(data, length);
    return 0;
}

int CLiveLib::SendUDP(const unsigned char* data, int length)
{
    return socketSlot.Send(data, length, connectionState.load() == ConnState::Sending);
}

// ---------------------------------------------------------------------------------------------
// Building and publishing the socket set (GUI thread, or the worker in server mode)
// ---------------------------------------------------------------------------------------------

void CLiveLib::PublishSockets()
{
    auto set = std::make_unique<SocketSet>();
    bool anyReceiveOnly = false;
    for (const rtpSocket& s : sockets) {
        SocketSet::Entry e;
        e.fd = s.fd;
        e.sends = !s.receiveOnly && sipCallSends.load();
        anyReceiveOnly = anyReceiveOnly || s.receiveOnly;
        const int family = SocketFamily(s.fd);
        for (const DestinationAddress& d : s.destinations) {
            sockaddr_storage target;
            if (ToSockaddr(d.address, d.port, family, &target))
                e.targets.push_back(target);
            sockaddr_storage host;
            const int hostFamily = d.address.protocol() == QAbstractSocket::IPv6Protocol ? AF_INET6 : AF_INET;
            if (ToSockaddr(d.address, d.port, hostFamily, &host))
                set->allowedSources.push_back(host);
        }
        set->entries.push_back(std::move(e));
    }
    set->sendInAnyState = initLive.protocol == PROTO_VESK;
    set->latchFirstSource = anyReceiveOnly || serverMode || set->allowedSources.empty();
    if (set->latchFirstSource)
        set->allowedSources.clear();
    socketSlot.Publish(std::move(set));
}

QUdpSocket* CLiveLib::NewBoundSocket(const QHostAddress& address, int port, bool share)
{
    auto* socket = new QUdpSocket();
    const QAbstractSocket::BindMode mode =
        share ? QAbstractSocket::ShareAddress : QAbstractSocket::DontShareAddress;
    if (!socket->bind(address, quint16(port), mode)) {
        delete socket;
        return nullptr;
    }
    return socket;
}

// Binds `socket` at *port, moving up by `step` while the port is taken; -1 (with *port left at
// the last port tried) when no port in reach was free.
int CLiveLib::BindUpwards(QUdpSocket* socket, const QHostAddress& address, int* port, int step)
{
    for (int i = 0; i < kBindAttempts && *port <= 65535; i++) {
        if (socket->bind(address, quint16(*port), QAbstractSocket::DontShareAddress))
            return 0;
        *port += step;
    }
    return -1;
}

void CLiveLib::AppendSocket(QUdpSocket* socket, const QList<DestinationAddress>& destinations,
                            bool receiveOnlySocket)
{
    rtpSocket r;
    r.socket = socket;
    r.fd = socket != nullptr ? int(socket->socketDescriptor()) : -1;
    r.receiveOnly = receiveOnlySocket;
    r.destinations = destinations;
    if (r.fd >= 0)
        setsockopt(r.fd, SOL_SOCKET, SO_RCVBUF, &kMediaReceiveBuffer, sizeof kMediaReceiveBuffer);
    if (socket != nullptr)
        connect(socket, &QAbstractSocket::errorOccurred, this, &CLiveLib::udperror, Qt::DirectConnection);
    sockets.append(r);
    PublishSockets();
}

void CLiveLib::clearSockets()
{
    QMutex* lock = workerPending != nullptr ? workerPending->mutex : nullptr;
    SocketLock locker(lock);
    QList<rtpSocket> first;
    QList<rtpSocket> video;
    first.swap(sockets);
    video.swap(videoSockets);
    // Senders leave the old set before any of its sockets is closed.
    socketSlot.Publish(nullptr);
    sourceLatched = false;
    sipCallSends = true;
    for (rtpSocket& s : first) {
        if (initLive.protocol == PROTO_RTP_MC_RECEIVER && s.socket != nullptr && !s.destinations.isEmpty()) {
            if (nic.isValid())
                s.socket->leaveMulticastGroup(s.destinations.first().address, nic);
            else
                s.socket->leaveMulticastGroup(s.destinations.first().address);
        }
        delete s.socket;
    }
    for (rtpSocket& s : video)
        delete s.socket;
}

// ---------------------------------------------------------------------------------------------
// Datagram worker
// ---------------------------------------------------------------------------------------------

// Reads every socket of the current set and hands the datagrams over in arrival order; the set
// stays current while the worker holds the socket lock.
void CLiveLib::DrainSockets(bool engineThere)
{
    const SocketSet* set = socketSlot.Current();
    if (set == nullptr)
        return;
    auto visit = [&](DatagramRing::Slot& slot) {
        if (!engineThere) {
            workerFigures.noEngine.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        HandOver(slot, *set);
    };
    datagramRing.Drain(*set, visit);
    datagramRing.ForEach(visit);
}

// SRT has no socket of ours: the engine is polled while a connection stands.
void CLiveLib::PollSrt()
{
    while (connectionState != ConnState::Idle) {
        const int result = engine->ReceiveUDP(datagramBuffers[0], 0);
        if (result == 0)
            continue;
        if (result == 2)
            Startlivelib(1);
        break;
    }
}

int64_t WorkerClockNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void CLiveLib::NoteWorkerCpu(int64_t tickStartNs)
{
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        workerFigures.cpuNs.store(int64_t(t.tv_sec) * 1000000000 + t.tv_nsec, std::memory_order_relaxed);
    const int64_t now = WorkerClockNs();
    if (now - tickStartNs > workerFigures.worstTickNs.load(std::memory_order_relaxed))
        workerFigures.worstTickNs.store(now - tickStartNs, std::memory_order_relaxed);
    if (lastDrainNs != 0 && tickStartNs - lastDrainNs > workerFigures.worstGapNs.load(std::memory_order_relaxed))
        workerFigures.worstGapNs.store(tickStartNs - lastDrainNs, std::memory_order_relaxed);
    lastDrainNs = tickStartNs;
}

void CLiveLib::HandOver(DatagramRing::Slot& slot, const SocketSet& set)
{
    // Media is taken only from the peer: the destinations' hosts, or the first valid source
    // of a receive-only or listening station.
    if (set.latchFirstSource) {
        if (sourceLatched && !netaddr::SameHost(latchedSource, slot.source)) {
            workerFigures.foreign.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    } else if (!set.Allows(slot.source)) {
        workerFigures.foreign.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    const int protocol = initLive.protocol;
    if (slot.size >= 24 && !(talking || playing || serverMode || receiveOnly || protocol == PROTO_VESK)) {
        workerFigures.unheard.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    const int result = engine->ReceiveUDP(slot.bytes, slot.size);
    workerFigures.handed.fetch_add(1, std::memory_order_relaxed);
    if (result == 0) {
        workerFigures.stored.fetch_add(1, std::memory_order_relaxed);
        if (set.latchFirstSource && !sourceLatched) {
            latchedSource = slot.source;
            sourceLatched = true;
        }
    }
    if (!serverMode) {
        if (result == 1 && protocol == PROTO_VESK)
            emit UpdateCall(QString(), CallCode::Ended);
        return;
    }
    ServerModeReceived(result, slot);
}

void CLiveLib::ServerModeReceived(int result, const DatagramRing::Slot& slot)
{
    const QHostAddress sender = FromSockaddr(slot.source);
    const int port = netaddr::PortOf(slot.source);
    if (result == 5) {
        if (scheduledRTPStop < 0) {
            SendStop(sender, port);
            scheduledRTPStop = 5;
        }
        return;
    }
    if (scheduledRTPStop >= 0)
        scheduledRTPStop--;
    if (result != 0 || slot.socketIndex >= sockets.size())
        return;
    rtpSocket& s = sockets[slot.socketIndex];
    if (s.destinations.isEmpty()) {
        engine->setOption(OPT_SSRC_FILTER, 1);
        s.destinations.append(DestinationAddress{sender, port});
        returnStreamText = QStringLiteral("%1:%2").arg(sender.toString()).arg(port);
        connectionState = ConnState::Sending;
        if (!talking)
            emit UpdateCall(sender.toString(), CallCode::TakenAutomatically);
    } else {
        for (const DestinationAddress& d : s.destinations)
            if (d.address.isEqual(sender, QHostAddress::TolerantConversion) && d.port == port)
                return;
        s.destinations.append(DestinationAddress{sender, port});
    }
    PublishSockets();
}

// ---------------------------------------------------------------------------------------------
// Sending state and the SIP media sockets
// ---------------------------------------------------------------------------------------------

void CLiveLib::StartSendingUDP(int event)
{
    connectionState = ConnState::Sending;
    if (IsSipProtocol(initLive.protocol) && initLive.sendAddress[0] >= 0) {
        mediaPorts.clear();
        for (int i = 0; i < 8 && initLive.sendAddress[i] != 0; i++)
            mediaPorts.append(initLive.sendAddress[i]);
        destination = QHostAddress(QString::fromUtf8(initLive.remoteMediaText != nullptr ? initLive.remoteMediaText : ""));
        DoNACIPSocket(true, event);
    }
    if (dndWhileLive)
        platform.setDoNotDisturb(true);
    emit UpdateCall(QString(), CallCode::SendingStarted);
    if (IsSipProtocol(initLive.protocol) && !sipCallSends.load())
        TellListeningOnly();
}

void CLiveLib::DoNACIPSocket(bool on, int event)
{
    if (!on) {
        StopQOS();
        clearSockets();
        // Between the calls of a connected SIP station its advertised ports stay bound.
        if (IsSipProtocol(initLive.protocol) && connectionState != ConnState::Idle)
            ReserveMediaPorts(true);
        else
            ReleaseReservedMedia();
        if (dndWhileLive)
            platform.setDoNotDisturb(false);
        emit UpdateCall(QString(), CallCode::SipSocketsClosed);
        return;
    }
    clearSockets();
    SocketLock locker(workerPending != nullptr ? workerPending->mutex : nullptr);
    // Set before the first socket is published: not one datagram goes to a far end that does
    // not receive.
    sipCallSends = SipCallSends();
    const bool v6 = destination.protocol() == QAbstractSocket::IPv6Protocol;
    int stream = 0;
    auto bindOne = [&](const QHostAddress& local, int port, int destinationPort) {
        // The socket bound at Connect carries the stream whose port was advertised.
        QUdpSocket* socket = TakeReservedMedia(stream++, local);
        if (socket == nullptr) {
            socket = new QUdpSocket();
            // Without the wanted port the socket still sends, from a port the system picks.
            if (!socket->bind(local, quint16(port)))
                socket->bind(local, 0);
        }
        SetQOS(socket, destination);
        AppendSocket(socket, {DestinationAddress{destination, destinationPort}});
    };
    if (station.Protocol == PROTO_SC_SIP) {
        // Bound per interface address at the advertised ports: the reserved any-address
        // sockets give their ports up first.
        ReleaseReservedMedia();
        FillInterfaces();
        const QList<QHostAddress>& locals = v6 ? localIpv6Addresses : localIpv4Addresses;
        if (locals.isEmpty())
            return;
        for (int i = 0; i < mediaPorts.size() && i < rtpPorts.size() && i < 8; i++)
            bindOne(locals.at(i % locals.size()), initLive.localMedia[i], mediaPorts.at(i));
        return;
    }
    const QHostAddress& local = v6 ? bindAddress6 : bindAddress4;
    // Each stream from the local port the SDP advertised for it.
    const int count = event == SipEvent::CallAnswered ? int(mediaPorts.size())
                                                       : qMin(int(mediaPorts.size()), qMax(1, int(rtpPorts.size())));
    for (int i = 0; i < count && i < 8; i++) {
        const int advertised = initLive.localMedia[i] > 0 ? initLive.localMedia[i] : localPort;
        bindOne(local, advertised, mediaPorts.at(i));
    }
    ReleaseReservedMedia();
}

void CLiveLib::SendStop(QHostAddress address, int port)
{
    static const unsigned char kStop[12] = {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const rtpSocket& s : sockets) {
        sockaddr_storage target;
        if (s.receiveOnly || !ToSockaddr(address, port, SocketFamily(s.fd), &target))
            continue;
        for (int i = 0; i < s.destinations.size(); i++)
            ::sendto(s.fd, kStop, sizeof kStop, MSG_DONTWAIT | MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&target), netaddr::LengthOf(target));
    }
}

void CLiveLib::StopServerReturnStream()
{
    if (connectionState != ConnState::Sending)
        return;
    SocketLock locker(workerPending != nullptr ? workerPending->mutex : nullptr);
    for (rtpSocket& s : sockets)
        s.destinations.clear();
    for (rtpSocket& s : videoSockets)
        s.destinations.clear();
    PublishSockets();
    if (station.Encoder == ENC_FOLLOW_CALLER) {
        initLive.encoderType = ENC_FOLLOW_CALLER;
        Startlivelib(2);
    }
    connectionState = ConnState::Receiving;
    if (talking)
        emit UpdateCall(QString(), CallCode::Ended);
}

// ---------------------------------------------------------------------------------------------
// Receive state of the connection tick
// ---------------------------------------------------------------------------------------------

void CLiveLib::TestUDPError(bool reset)
{
    if (reset) {
        lasterr = 1;
        emit DrawLED(1);
        return;
    }
    int v = 1;
    if (!AudioIsOn || engine == nullptr) {
        // Automatic recording follows talking live on every tick, with or without audio.
        TestAutoRecord();
        if (lasterr == 1)
            return;
        lasterr = 1;
    } else {
        v = initLive.stateBits & 7;
        TestAutoRecord();
        if (v == lasterr)
            return;
        lasterr = v;
    }
    if (connectionState == ConnState::Sending) {
        emit DrawLED(v);
    } else {
        emit DrawLED(1);
        lasterr = 1;
    }
    if (v != 4)
        return;
    if (serverMode) {
        StopServerReturnStream();
    } else if (redialFlag != 0 || rtpTimeout != 0) {
        initLive.stateBits = 1;
        emit UpdateCall(QString(), CallCode::ReceiveTimeout);
    }
}
