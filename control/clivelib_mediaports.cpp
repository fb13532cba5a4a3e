// The local RTP ports of a SIP station. Connect binds them before the SIP agent writes its SDP,
// the agent advertises exactly the ports that were bound, and the bound sockets carry the call:
// no other program can take a port between the offer and the call, and the far end's audio
// always reaches the socket that was advertised.
#include <QUdpSocket>

#include "clivelib.h"

namespace {

constexpr int kPortStep = 2;
constexpr int kPortAttempts = 256;

} // namespace

// Binds one socket per configured RTP port (at least one), each from its configured port (or,
// with `samePorts`, from the port advertised so far) upward in steps of 2, and writes the bound
// ports into the set-up record. -1 when a port could not be bound at all.
int CLiveLib::ReserveMediaPorts(bool samePorts)
{
    ReleaseReservedMedia();
    const int count = qBound(1, static_cast<int>(rtpPorts.size()), 8);
    int result = 0;
    for (int i = 0; i < count; i++) {
        int port = rtpPorts.isEmpty() ? 5004 : rtpPorts.at(i);
        if (samePorts && initLive.localMedia[i] > 0)
            port = initLive.localMedia[i];
        auto* socket = new QUdpSocket();
        bool bound = false;
        for (int k = 0; k < kPortAttempts && port <= 65535 && !bound; k++) {
            bound = !PortReserved(port) && socket->bind(bindAddress4, quint16(port), QAbstractSocket::DontShareAddress);
            if (!bound)
                port += kPortStep;
        }
        if (!bound) {
            delete socket;
            result = -1;
            break;
        }
        reservedMedia.append(socket);
        initLive.localMedia[i] = port;
    }
    for (int i = reservedMedia.size(); i < 8; i++)
        initLive.localMedia[i] = 0;
    if (!reservedMedia.isEmpty())
        localPort = initLive.localMedia[0];
    return result;
}

bool CLiveLib::PortReserved(int port) const
{
    for (const QUdpSocket* s : reservedMedia)
        if (s != nullptr && s->localPort() == port)
            return true;
    return false;
}

// The reserved socket of media stream i, handed over to the caller, when it can serve a
// destination bound through `local`; otherwise null (and a reserved socket of another address
// family gives up its port, so that the caller can bind it).
QUdpSocket* CLiveLib::TakeReservedMedia(int i, const QHostAddress& local)
{
    if (i < 0 || i >= reservedMedia.size() || reservedMedia.at(i) == nullptr)
        return nullptr;
    QUdpSocket* socket = reservedMedia.at(i);
    reservedMedia[i] = nullptr;
    if (local.protocol() == QAbstractSocket::IPv4Protocol && socket->localAddress() == local)
        return socket;
    delete socket;
    return nullptr;
}

void CLiveLib::ReleaseReservedMedia()
{
    qDeleteAll(reservedMedia);
    reservedMedia.clear();
}
