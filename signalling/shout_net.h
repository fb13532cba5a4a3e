// Socket helpers of the streaming source client: name resolution, non-blocking and bounded
// connects, and byte I/O that never raises SIGPIPE.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <cstddef>
#include <vector>

// One resolved server address.
struct SockAddress {
    sockaddr_storage address;
    socklen_t length;
};

// Resolves a host name or a literal IPv4/IPv6 address (without brackets) through the system
// resolver; fills `out` with every TCP address in the resolver's order. Returns the count, or -1.
int sock_resolve(const char* host, int port, std::vector<SockAddress>* out);

// Starts a non-blocking TCP connect; returns the socket (left non-blocking) or -1.
int sock_connect_nonblocking(const SockAddress& address);

// Asks without waiting whether a non-blocking connect has finished:
// 1 connected, 0 not yet, -1 failed.
int sock_connected(int sock);

// Connects to host:port, trying each resolved address, waiting at most timeoutMs for each.
// The socket returned is blocking, with reads and writes bounded by timeoutMs. -1 on failure.
int sock_connect_timed(const char* host, int port, int timeoutMs);

// Switches a socket between blocking (0) and non-blocking (1) mode; 0 on success, -1 on failure.
int sock_set_nonblocking(int sock, int nonblocking);

// Bounds blocking reads and writes of a socket to timeoutMs.
void sock_set_timeouts(int sock, int timeoutMs);

// One send (MSG_NOSIGNAL) or receive; the result and errno as the system call left them.
ssize_t sock_write(int sock, const void* data, size_t length);
ssize_t sock_read(int sock, void* data, size_t length);

// True when the error of the last call only means "try again later".
bool sock_recoverable(int error);

// Asks without waiting whether the peer closed or reset the connection; any bytes the peer sent
// are read and dropped. 1 when the connection is gone, 0 while it stands.
int sock_peer_gone(int sock);

void sock_close(int sock);
