/*
 * Walks the process's open descriptors, keeps the stream sockets whose peer has the given port and
 * sets the option on those where it is still off. It reaches only connections that exist at the
 * time of the call.
 */
#include "tcplowdelay.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QDir>

namespace {

quint16 PeerPort(int fd) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return 0;
    if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&peer)->sin_port);
    if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&peer)->sin6_port);
    return 0;
}

}  // namespace

int SetLowDelayToPeerPort(quint16 port) {
    // PeerPort answers 0 for a socket without an IP peer, so port 0 would match those.
    if (port == 0) return 0;
    int changed = 0;
    const QStringList entries =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files);
    for (const QString& entry : entries) {
        bool number = false;
        const int fd = entry.toInt(&number);
        if (!number) continue;
        int type = 0;
        socklen_t length = sizeof type;
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) continue;
        if (PeerPort(fd) != port) continue;
        int on = 0;
        length = sizeof on;
        // Sockets already switched are not counted, so a repeated call can return 0.
        if (getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &length) == 0 && on) continue;
        on = 1;
        if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0) changed++;
    }
    return changed;
}
