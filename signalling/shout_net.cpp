#include "shout_net.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int sock_resolve(const char* host, int port, std::vector<SockAddress>* out)
{
    if (host == nullptr || out == nullptr || port <= 0 || port > 65535) return -1;
    out->clear();
    addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    char service[8];
    snprintf(service, sizeof service, "%d", port);
    addrinfo* list = nullptr;
    if (getaddrinfo(host, service, &hints, &list) != 0 || list == nullptr) return -1;
    for (addrinfo* ai = list; ai != nullptr; ai = ai->ai_next) {
        if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
        SockAddress entry;
        memset(&entry, 0, sizeof entry);
        memcpy(&entry.address, ai->ai_addr, ai->ai_addrlen);
        entry.length = ai->ai_addrlen;
        out->push_back(entry);
    }
    freeaddrinfo(list);
    return out->empty() ? -1 : static_cast<int>(out->size());
}

int sock_set_nonblocking(int sock, int nonblocking)
{
    int flags = fcntl(sock, F_GETFL, 0);
    if (flags < 0) return -1;
    flags = nonblocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(sock, F_SETFL, flags) < 0 ? -1 : 0;
}

int sock_connect_nonblocking(const SockAddress& address)
{
    int sock = socket(address.address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (sock < 0) return -1;
    if (connect(sock, reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0) return sock;
    if (errno == EINPROGRESS || errno == EINTR) return sock;
    close(sock);
    return -1;
}

int sock_connected(int sock)
{
    pollfd pfd;
    pfd.fd = sock;
    pfd.events = POLLOUT;
    pfd.revents = 0;
    int n = poll(&pfd, 1, 0);
    if (n < 0) return errno == EINTR ? 0 : -1;
    if (n == 0) return 0;
    int error = 0;
    socklen_t len = sizeof error;
    if (getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) return -1;
    return (pfd.revents & (POLLERR | POLLHUP)) ? -1 : 1;
}

void sock_set_timeouts(int sock, int timeoutMs)
{
    timeval tv;
    tv.tv_sec = timeoutMs / 1000;
    tv.tv_usec = (timeoutMs % 1000) * 1000;
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Waits for one non-blocking connect to settle, at most timeoutMs.
static bool wait_connected(int sock, int timeoutMs)
{
    pollfd pfd;
    pfd.fd = sock;
    pfd.events = POLLOUT;
    pfd.revents = 0;
    int n;
    do {
        n = poll(&pfd, 1, timeoutMs);
    } while (n < 0 && errno == EINTR);
    return n > 0 && sock_connected(sock) == 1;
}

int sock_connect_timed(const char* host, int port, int timeoutMs)
{
    std::vector<SockAddress> addresses;
    if (sock_resolve(host, port, &addresses) < 0) return -1;
    for (const SockAddress& address : addresses) {
        int sock = sock_connect_nonblocking(address);
        if (sock < 0) continue;
        if (wait_connected(sock, timeoutMs) && sock_set_nonblocking(sock, 0) == 0) {
            sock_set_timeouts(sock, timeoutMs);
            return sock;
        }
        close(sock);
    }
    return -1;
}

ssize_t sock_write(int sock, const void* data, size_t length)
{
    return send(sock, data, length, MSG_NOSIGNAL);
}

ssize_t sock_read(int sock, void* data, size_t length)
{
    return recv(sock, data, length, 0);
}

bool sock_recoverable(int error)
{
    return error == EINTR || error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS ||
           error == EALREADY;
}

int sock_peer_gone(int sock)
{
    if (sock < 0) return 1;
    // Bounded, so that a talkative peer cannot keep the caller here.
    for (int round = 0; round < 16; ++round) {
        pollfd pfd;
        pfd.fd = sock;
        pfd.events = POLLIN | POLLRDHUP;
        pfd.revents = 0;
        int n = poll(&pfd, 1, 0);
        if (n < 0) return errno == EINTR ? 0 : 1;
        if (n == 0) return 0;
        if (pfd.revents & (POLLERR | POLLHUP | POLLRDHUP | POLLNVAL)) return 1;
        // A source server says nothing after the login; whatever it sends is dropped.
        char sink[512];
        ssize_t got = recv(sock, sink, sizeof sink, MSG_DONTWAIT);
        if (got == 0) return 1;
        if (got < 0) return sock_recoverable(errno) ? 0 : 1;
    }
    return 0;
}

void sock_close(int sock)
{
    if (sock >= 0) close(sock);
}
