// Marking of the media sockets with the station's QoS value.
#include <netinet/in.h>
#include <netinet/ip.h>
#include <sys/socket.h>

#include <QUdpSocket>

#include "clivelib.h"

// The TOS or traffic-class byte of a station's QoS value: 0 marks nothing, 64 and 128 are the
// two named classes, anything else is a DSCP value shifted into place. The header field is one
// byte, so only the low byte of larger products is kept (IPv6 refuses anything wider).
int QosTosByte(int q)
{
    if (q <= 0)
        return 0;
    if (q == 64)
        return 160;
    if (q == 128)
        return 184;
    return (4 * q) & 0xFF;
}

void CLiveLib::SetQOS(QUdpSocket* socket, QHostAddress)
{
    const int tos = QosTosByte(initLive.qos);
    if (tos == 0 || socket == nullptr)
        return;
    const int fd = int(socket->socketDescriptor());
    if (fd < 0)
        return;
    sockaddr_storage local{};
    socklen_t len = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0)
        return;
    // The IPv4 option does not reach packets of an IPv6 socket: those carry the traffic class.
    // A dual-stack socket also sends IPv4, which takes the TOS option.
    if (local.ss_family == AF_INET6)
        setsockopt(fd, IPPROTO_IPV6, IPV6_TCLASS, &tos, sizeof tos);
    setsockopt(fd, IPPROTO_IP, IP_TOS, &tos, sizeof tos);
}
