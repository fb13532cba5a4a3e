// The context's life cycle, its sockets and stack thread, the receive path and the glue to
// oSIP2's transaction machines.
#include "SipCore.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "SipUtil.h"

namespace sipstack {

namespace {

// Largest message taken from the network; a bigger datagram or TCP message is dropped.
constexpr size_t kMaxMessage = 65535;
// Largest unread TCP backlog of one connection before it is closed.
constexpr size_t kMaxTcpBuffer = 2 * kMaxMessage;
// Inbound and outbound connections share this limit, as acceptTcp() and connectTcp() both test
// conns_. It also sizes the poll list: 3 + 64 = 67 entries cover the pipe, the two possible
// listening sockets and a full table.
constexpr int kMaxTcpConnections = 64;

// oSIP2 takes plain C function pointers, so no object travels with a call-back. The way back leads
// from the transaction's config to its osip_t, whose application context the constructor set to
// the SipCore.
SipCore* coreOf(osip_transaction_t* tr) {
    osip_t* osip = tr ? static_cast<osip_t*>(tr->config) : nullptr;
    return osip ? static_cast<SipCore*>(osip_get_application_context(osip)) : nullptr;
}

// The socket argument goes unused because the Tx holds the peer and its connection. A result of -1
// tells oSIP2 that the send failed, which leads it to the transport error call-back.
int sendTrampoline(osip_transaction_t* tr, osip_message_t* msg, char* host, int port, int) {
    SipCore* core = coreOf(tr);
    return core ? core->onSend(tr, msg, host, port) : -1;
}

void messageTrampoline(int type, osip_transaction_t* tr, osip_message_t* msg) {
    if (SipCore* core = coreOf(tr)) core->onMessage(type, tr, msg);
}

void killTrampoline(int, osip_transaction_t* tr) {
    if (SipCore* core = coreOf(tr)) core->onKill(tr);
}

void transportErrorTrampoline(int, osip_transaction_t* tr, int) {
    if (SipCore* core = coreOf(tr)) core->onTransportError(tr);
}

// The present flags are read first and O_NONBLOCK is added to them, since F_SETFL replaces the
// whole set.
bool setNonBlocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

void silentTrace(const char*, int, osip_trace_level_t, const char*, va_list) {}

}  // namespace

// The steady clock does not jump when the system time is set, so time-outs stay correct. Its
// values make sense as differences, not as dates.
int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SipCore::SipCore() {
    parser_init();
    // oSIP2's own traces would write every refused message to stderr.
    osip_trace_initialize_func(OSIP_FATAL, &silentTrace);
    for (int level = 0; level < END_TRACE_LEVEL; ++level)
        osip_trace_disable_level(static_cast<osip_trace_level_t>(level));
    // A null osip_ marks a context without a working stack; listen(), receive() and runOsip() test
    // for it.
    if (osip_init(&osip_) != 0) {
        osip_ = nullptr;
        return;
    }
    osip_set_application_context(osip_, this);
    osip_set_cb_send_message(osip_, sendTrampoline);
    // This relies on the enumerators being consecutive. One function serves the whole range, and
    // types without a case in onMessage() end in its default branch.
    for (int t = OSIP_ICT_INVITE_SENT; t <= OSIP_NICT_STATUS_TIMEOUT; ++t) {
        osip_set_message_callback(osip_, t, messageTrampoline);
    }
    for (int t = OSIP_ICT_KILL_TRANSACTION; t <= OSIP_NIST_KILL_TRANSACTION; ++t) {
        osip_set_kill_transaction_callback(osip_, t, killTrampoline);
    }
    for (int t = OSIP_ICT_TRANSPORT_ERROR; t <= OSIP_NIST_TRANSPORT_ERROR; ++t) {
        osip_set_transport_error_callback(osip_, t, transportErrorTrampoline);
    }
    // The pipe lets stop() interrupt poll(). The read end must not block, or draining it in
    // threadLoop() would hang once it is empty; the write end must not block, so that stop()
    // cannot get stuck.
    if (pipe(wakePipe_) == 0) {
        setNonBlocking(wakePipe_[0]);
        setNonBlocking(wakePipe_[1]);
    }
}

SipCore::~SipCore() {
    stop();
    // The pipe may be closed only after stop() has joined the thread, which polls one end while
    // stop() writes to the other.
    if (wakePipe_[0] >= 0) close(wakePipe_[0]);
    if (wakePipe_[1] >= 0) close(wakePipe_[1]);
}

// Fills out with the first address the resolver returns, in the listening socket's family and
// socket type. The fd of -1 makes sendRaw() look for or open a connection when TCP is in use. On
// failure out is left untouched.
bool SipCore::resolve(const std::string& host, int port, Peer& out) {
    std::string h = host;
    // IPv6 literals in SIP URIs carry brackets that getaddrinfo() does not accept: "[2001:db8::5]"
    // becomes "2001:db8::5".
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    if (h.empty()) return false;
    addrinfo hints{};
    hints.ai_family = family_;  // what the listening socket can reach
    hints.ai_socktype = tcp_ ? SOCK_STREAM : SOCK_DGRAM;
    addrinfo* res = nullptr;
    // A port outside 1 to 65535 falls back to the SIP default, so both 0 and 70000 become 5060.
    std::string service = std::to_string(port > 0 && port < 65536 ? port : 5060);
    if (getaddrinfo(h.c_str(), service.c_str(), &hints, &res) != 0 || !res) return false;
    std::memcpy(&out.addr, res->ai_addr, res->ai_addrlen);
    out.len = res->ai_addrlen;
    out.fd = -1;
    freeaddrinfo(res);
    return true;
}

// Opens the one listening socket and starts the stack thread; returns 0, or -1 with no socket left
// open. Port 0 lets the system choose, and port_ then holds the real number. After stop() osip_ is
// null, so a context cannot listen again.
int SipCore::listen(int transport, const char* addr, int port, int family, int secure) {
    if (!osip_ || secure || (transport != IPPROTO_UDP && transport != IPPROTO_TCP)) return -1;
    if (family != AF_INET && family != AF_INET6) return -1;
    if (udpFd_ >= 0 || tcpListenFd_ >= 0) return -1;  // one listening transport per context
    if (port < 0 || port > 65535) return -1;
    tcp_ = transport == IPPROTO_TCP;
    family_ = family;
    std::string a = addr && *addr ? addr : (family == AF_INET ? "0.0.0.0" : "::");
    sockaddr_storage ss{};
    socklen_t len = 0;
    if (family == AF_INET) {
        auto* sin = reinterpret_cast<sockaddr_in*>(&ss);
        sin->sin_family = AF_INET;
        sin->sin_port = htons(static_cast<uint16_t>(port));
        if (inet_pton(AF_INET, a.c_str(), &sin->sin_addr) != 1) return -1;
        len = sizeof(sockaddr_in);
    } else {
        auto* sin6 = reinterpret_cast<sockaddr_in6*>(&ss);
        sin6->sin6_family = AF_INET6;
        sin6->sin6_port = htons(static_cast<uint16_t>(port));
        if (inet_pton(AF_INET6, a.c_str(), &sin6->sin6_addr) != 1) return -1;
        len = sizeof(sockaddr_in6);
    }
    int fd = socket(family, tcp_ ? SOCK_STREAM : SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (dscp > 0) {
        // The DSCP fills the upper six bits of the traffic class byte, hence the shift: 46 becomes
        // 184.
        int tos = (dscp & 0x3F) << 2;
        if (family == AF_INET)
            setsockopt(fd, IPPROTO_IP, IP_TOS, &tos, sizeof tos);
        else
            setsockopt(fd, IPPROTO_IPV6, IPV6_TCLASS, &tos, sizeof tos);
    }
    // The global qualifier is needed because the member function listen() hides the socket call.
    if (bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || (tcp_ && ::listen(fd, 16) != 0)) {
        close(fd);
        return -1;
    }
    setNonBlocking(fd);
    sockaddr_storage bound{};
    socklen_t blen = sizeof bound;
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &blen);
    port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                    : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
    // A wildcard is not an address a peer could reply to, so it is stored as empty and
    // localIpFor() then works out an address for the destination.
    bindAddr_ = (a == "0.0.0.0" || a == "::") ? std::string() : a;
    if (tcp_)
        tcpListenFd_ = fd;
    else
        udpFd_ = fd;
    // The socket fields and running_ must be set before the thread starts: the thread reads the
    // descriptors without the lock, and it would leave its loop at once if running_ were still
    // false.
    running_ = true;
    thread_ = std::thread([this] { threadLoop(); });
    return 0;
}

// Writes a terminated address into out and returns 0. It returns -1 for an unusable or too small
// buffer; with a usable pointer and size, out is then an empty string.
int SipCore::guessLocalIp(int family, char* out, int size) {
    if (!out || size <= 0) return -1;
    out[0] = '\0';
    // A connected datagram socket reveals the address the system would send from; connecting
    // sends nothing. Without a default route the loopback address is the honest answer.
    int fd = socket(family == AF_INET6 ? AF_INET6 : AF_INET, SOCK_DGRAM, 0);
    std::string result = family == AF_INET6 ? "::1" : "127.0.0.1";
    if (fd >= 0) {
        sockaddr_storage ss{};
        socklen_t len = 0;
        if (family == AF_INET6) {
            auto* s6 = reinterpret_cast<sockaddr_in6*>(&ss);
            s6->sin6_family = AF_INET6;
            s6->sin6_port = htons(9);
            // This address and its IPv4 counterpart below come from the ranges reserved for
            // documentation. They merely steer the route lookup, as nothing is sent.
            inet_pton(AF_INET6, "2001:db8::1", &s6->sin6_addr);
            len = sizeof(sockaddr_in6);
        } else {
            auto* s4 = reinterpret_cast<sockaddr_in*>(&ss);
            s4->sin_family = AF_INET;
            s4->sin_port = htons(9);
            inet_pton(AF_INET, "192.0.2.1", &s4->sin_addr);
            len = sizeof(sockaddr_in);
        }
        if (connect(fd, reinterpret_cast<sockaddr*>(&ss), len) == 0) {
            sockaddr_storage local{};
            socklen_t llen = sizeof local;
            char buf[INET6_ADDRSTRLEN] = {0};
            if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &llen) == 0) {
                const void* src =
                    family == AF_INET6
                        ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&local)->sin6_addr)
                        : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&local)->sin_addr);
                if (inet_ntop(family == AF_INET6 ? AF_INET6 : AF_INET, src, buf, sizeof buf)) result = buf;
            }
        }
        close(fd);
    }
    if (static_cast<int>(result.size()) >= size) return -1;
    std::memcpy(out, result.c_str(), result.size() + 1);
    return 0;
}

// Picks the address to present to this peer: the configured masquerade host first, then an
// explicit bind address, then the source address the routing table gives for the destination. The
// last step is done per peer because a host with several interfaces may use a different one for
// another peer. If the lookup fails, loopback is returned.
std::string SipCore::localIpFor(const Peer& to) {
    if (!masqueradeHost.empty()) return masqueradeHost;
    if (!bindAddr_.empty()) return bindAddr_;
    int fd = socket(to.addr.ss_family, SOCK_DGRAM, 0);
    std::string result = to.addr.ss_family == AF_INET6 ? "::1" : "127.0.0.1";
    if (fd >= 0) {
        if (connect(fd, reinterpret_cast<const sockaddr*>(&to.addr), to.len) == 0) {
            sockaddr_storage local{};
            socklen_t llen = sizeof local;
            char buf[INET6_ADDRSTRLEN] = {0};
            if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &llen) == 0) {
                const void* src =
                    local.ss_family == AF_INET6
                        ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&local)->sin6_addr)
                        : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&local)->sin_addr);
                if (inet_ntop(local.ss_family, src, buf, sizeof buf)) result = buf;
            }
        }
        close(fd);
    }
    return result;
}

// Shuts down in a fixed order: end the thread, free the stack's objects, close the sockets,
// release oSIP2. A second call finds everything already reset. It must not run on the stack
// thread, because a thread cannot join itself.
void SipCore::stop() {
    running_ = false;
    // The byte makes poll() return at once instead of at its next time-out.
    if (wakePipe_[1] >= 0) {
        char c = 1;
        ssize_t ignored = write(wakePipe_[1], &c, 1);
        (void)ignored;
    }
    // The join comes before the lock is taken here. A caller may already hold the lock, and the
    // thread still gets out because lockWhileRunning() gives up once running_ is false.
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::recursive_mutex> guard(lock);
    // This must precede osip_release(), since live transactions are removed from osip_ while they
    // are freed.
    stopping_free();
    for (auto& c : conns_) close(c.first);
    conns_.clear();
    if (udpFd_ >= 0) close(udpFd_);
    if (tcpListenFd_ >= 0) close(tcpListenFd_);
    udpFd_ = tcpListenFd_ = -1;
    port_ = -1;
    if (osip_) {
        osip_release(osip_);
        osip_ = nullptr;
    }
}

// Takes the context lock, giving up when the stack is being stopped (a caller that quits
// while it holds the lock must not make the stack thread wait for ever).
bool SipCore::lockWhileRunning(std::unique_lock<std::recursive_mutex>& guard) {
    // Retries every 2 ms instead of blocking, so a cleared running_ is noticed soon. On false the
    // guard owns nothing, and the caller must not touch shared state.
    while (running_) {
        if (guard.try_lock()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Each round collects the descriptors, waits without the lock, then takes it to read sockets and
// drive the transaction machines. Other threads can use the context during the wait.
void SipCore::threadLoop() {
    // One list for the thread's life, with room for every socket (see pollList_).
    std::vector<pollfd>& fds = pollList_;
    fds.reserve(3 + kMaxTcpConnections);
    while (running_) {
        fds.clear();
        fds.push_back({wakePipe_[0], POLLIN, 0});
        if (udpFd_ >= 0) fds.push_back({udpFd_, POLLIN, 0});
        if (tcpListenFd_ >= 0) fds.push_back({tcpListenFd_, POLLIN, 0});
        {
            std::unique_lock<std::recursive_mutex> guard(lock, std::defer_lock);
            if (lockWhileRunning(guard)) {
                for (auto& c : conns_) fds.push_back({c.first, POLLIN, 0});
            }
        }
        // The 20 ms limit keeps oSIP2's timers and periodic() running when no traffic arrives.
        poll(fds.data(), fds.size(), 20);
        if (!running_) break;
        std::unique_lock<std::recursive_mutex> guard(lock, std::defer_lock);
        if (!lockWhileRunning(guard)) break;
        for (const pollfd& p : fds) {
            // Errors and hang-ups go to the read functions as well, where recv() reports the
            // condition and the connection is closed.
            if (!(p.revents & (POLLIN | POLLERR | POLLHUP))) continue;
            if (p.fd == wakePipe_[0]) {
                char buf[64];
                // The pipe is emptied completely; a byte left behind would make the next poll()
                // return at once.
                while (read(wakePipe_[0], buf, sizeof buf) > 0) {
                }
            } else if (p.fd == udpFd_) {
                readUdp();
            } else if (p.fd == tcpListenFd_) {
                acceptTcp();
            } else if (conns_.count(p.fd)) {
                // The conns_ test before this call is needed because the connection may have been
                // closed since the list was built, by another thread during the wait or by a
                // failed send earlier in this round.
                readTcp(p.fd);
            }
        }
        // The first run handles what the sockets delivered, the second whatever periodic() has
        // queued, which would otherwise wait for the next round.
        runOsip();
        periodic();
        runOsip();
    }
}

void SipCore::readUdp() {
    // The extra byte exposes oversized datagrams: one above 65535 bytes reads as 65536 and is
    // dropped, where an exact buffer would pass it on cut short. Static storage keeps the buffer
    // off the stack.
    static thread_local char buf[kMaxMessage + 1];
    // At most 64 datagrams are taken per round, so a flood cannot hold back the timers or keep the
    // lock indefinitely. The rest stay queued for the next poll().
    for (int i = 0; i < 64; ++i) {
        Peer from;
        from.len = sizeof from.addr;
        ssize_t n = recvfrom(udpFd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from.addr), &from.len);
        if (n <= 0) return;
        if (static_cast<size_t>(n) > kMaxMessage) continue;
        receive(buf, static_cast<size_t>(n), from);
    }
}

void SipCore::acceptTcp() {
    for (;;) {
        Peer p;
        p.len = sizeof p.addr;
        int fd = accept(tcpListenFd_, reinterpret_cast<sockaddr*>(&p.addr), &p.len);
        if (fd < 0) return;
        // Surplus connections are accepted and closed at once. Left in the backlog, they would
        // keep the listening socket readable and make the poll loop spin.
        if (static_cast<int>(conns_.size()) >= kMaxTcpConnections) {
            close(fd);
            continue;
        }
        setNonBlocking(fd);
        p.fd = fd;
        // The peer carries its own fd, so replies to a request from this connection go back over
        // it.
        conns_[fd] = Conn{p, std::string(), nowMs()};
    }
}

// Connections nobody used for three minutes are closed, so that idle or abandoned peers
// cannot hold every connection slot.
void SipCore::closeIdleConnections() {
    int64_t now = nowMs();
    // erase() returns the next entry, so the iterator is advanced by hand only when an entry
    // stays. lastMs is renewed by received data and by sendRaw().
    for (auto it = conns_.begin(); it != conns_.end();) {
        if (now - it->second.lastMs > 180000) {
            close(it->first);
            it = conns_.erase(it);
        } else {
            ++it;
        }
    }
}

// The descriptor and its entry must go together, because the system reuses the number and a new
// connection would otherwise meet the old one's buffered bytes. References into the entry are
// invalid afterwards.
void SipCore::closeConn(int fd) {
    close(fd);
    conns_.erase(fd);
}

// First drains the socket into the connection's buffer, then cuts whole messages out of it. A
// message may arrive in pieces, or several at once, so the remainder stays buffered for the next
// call.
void SipCore::readTcp(int fd) {
    char buf[8192];
    for (;;) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            closeConn(fd);
            return;
        }
        if (n < 0) break;
        Conn& c = conns_[fd];
        c.lastMs = nowMs();
        c.in.append(buf, static_cast<size_t>(n));
        // The limit is 2 * 65535 = 131070 bytes. After closeConn() the reference c dangles, hence
        // the immediate return.
        if (c.in.size() > kMaxTcpBuffer) {
            closeConn(fd);
            return;
        }
    }
    for (;;) {
        // The entry is looked up again on every pass, because receive() may send a reply, and a
        // failed send closes this connection and erases it.
        auto it = conns_.find(fd);
        if (it == conns_.end()) return;
        std::string msg;
        bool ping = false;
        int taken = takeTcpMessage(it->second.in, kMaxMessage, &msg, &ping);
        if (ping) {
            // A keep-alive ping is answered with a single CRLF. MSG_NOSIGNAL prevents a SIGPIPE if
            // the peer has gone.
            ssize_t ignored = ::send(fd, "\r\n", 2, MSG_NOSIGNAL);
            (void)ignored;
        }
        if (taken < 0) {
            closeConn(fd);
            return;
        }
        // Zero means that the buffer holds no complete message yet, so the rest is left for later
        // data; a negative result above ends the connection.
        if (taken == 0) return;
        // The peer is copied because receive() keeps using it even if the entry is erased
        // meanwhile.
        Peer from = it->second.peer;
        receive(msg.data(), msg.size(), from);
    }
}

// Returns a connection to exactly this address and port, reusing an open one where possible, or
// -1. A connection the peer opened itself usually has another source port and does not match;
// replies reach it through Peer::fd instead.
int SipCore::connectTcp(const Peer& to) {
    for (auto& c : conns_) {
        if (c.second.peer.len == to.len && std::memcmp(&c.second.peer.addr, &to.addr, to.len) == 0)
            return c.first;
    }
    if (static_cast<int>(conns_.size()) >= kMaxTcpConnections) return -1;
    int fd = socket(to.addr.ss_family, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    if (dscp > 0) {
        int tos = (dscp & 0x3F) << 2;
        setsockopt(fd, IPPROTO_IP, IP_TOS, &tos, sizeof tos);
    }
    // Set before connect(), so that the attempt returns with EINPROGRESS and the wait below is
    // limited to two seconds.
    setNonBlocking(fd);
    int rc = connect(fd, reinterpret_cast<const sockaddr*>(&to.addr), to.len);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int err = 0;
        socklen_t elen = sizeof err;
        // A failed attempt also makes the socket writable, so SO_ERROR decides whether the
        // connection stands.
        if (poll(&p, 1, 2000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &elen) == 0 && err == 0)
            rc = 0;
    }
    if (rc != 0) {
        close(fd);
        return -1;
    }
    Peer p = to;
    p.fd = fd;
    conns_[fd] = Conn{p, std::string(), nowMs()};
    return fd;
}

// Returns 0 once the whole message is handed to the system. With TCP, to.fd is updated to the
// connection used, or to -1 on failure, so callers that keep a Peer should store it back.
int SipCore::sendRaw(const std::string& data, Peer& to) {
    if (!tcp_) {
        if (udpFd_ < 0) return -1;
        ssize_t n =
            sendto(udpFd_, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to.addr), to.len);
        return n == static_cast<ssize_t>(data.size()) ? 0 : -1;
    }
    // A remembered fd counts only while conns_ still lists it; otherwise a connection is looked up
    // or opened.
    if (to.fd < 0 || !conns_.count(to.fd)) to.fd = connectTcp(to);
    if (to.fd < 0) return -1;
    conns_[to.fd].lastMs = nowMs();
    size_t off = 0;
    int64_t deadline = nowMs() + 2000;
    // send() may take part of the data: of 5000 bytes it might accept 3000, and the next pass
    // sends the remaining 2000 from offset 3000. A full socket buffer is waited out in steps of
    // 100 ms until the deadline.
    while (off < data.size()) {
        ssize_t n = ::send(to.fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
        if (n > 0) {
            off += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && nowMs() < deadline) {
            pollfd p{to.fd, POLLOUT, 0};
            poll(&p, 1, 100);
            continue;
        }
        // Part of the message may already be on the stream, and a later message would be read as
        // its continuation, so the connection is given up.
        closeConn(to.fd);
        to.fd = -1;
        return -1;
    }
    return 0;
}

// Parses one message and hands it to its transaction, creating a server transaction for a new
// request. Once oSIP2 accepts the event it owns event and message; on the other paths they are
// freed here. The socket readers call this with the context lock held.
int SipCore::receive(const char* data, size_t length, const Peer& from) {
    if (!osip_ || !data || length == 0 || length > kMaxMessage) return -1;
    size_t i = 0;
    while (i < length &&
           (data[i] == '\r' || data[i] == '\n' || data[i] == ' ' || data[i] == '\t' || data[i] == '\0'))
        ++i;
    if (i == length) return 0;  // keep-alive
    osip_event_t* evt = osip_parse(data, length);
    if (!evt) return -1;
    osip_message_t* msg = evt->sip;
    if (!msg || !wellFormed(msg)) {
        // A request we can still answer is told why it was refused (RFC 3261 8.2).
        if (msg && MSG_IS_REQUEST(msg) && msg->sip_method && strcmp(msg->sip_method, "ACK") != 0 &&
            osip_list_size(&msg->vias) > 0 && msg->from && msg->to && msg->call_id && msg->cseq) {
            osip_message_t* bad = buildResponse(msg, 400, newTag());
            std::string text = messageText(bad);
            if (bad) osip_message_free(bad);
            // sendRaw() may change the fd, while from is const, so the reply uses a copy.
            Peer to = from;
            if (!text.empty()) sendRaw(text, to);
        }
        osip_event_free(evt);
        return -1;
    }
    if (MSG_IS_REQUEST(msg)) {
        char host[INET6_ADDRSTRLEN] = {0};
        int port = 0;
        if (from.addr.ss_family == AF_INET) {
            auto* s = reinterpret_cast<const sockaddr_in*>(&from.addr);
            inet_ntop(AF_INET, &s->sin_addr, host, sizeof host);
            port = ntohs(s->sin_port);
        } else if (from.addr.ss_family == AF_INET6) {
            auto* s = reinterpret_cast<const sockaddr_in6*>(&from.addr);
            inet_ntop(AF_INET6, &s->sin6_addr, host, sizeof host);
            port = ntohs(s->sin6_port);
        }
        // Notes the real source in the top Via, which responses copy, so this must happen before
        // the request reaches a transaction. It helps replies through address translation.
        if (host[0]) osip_message_fix_last_via_header(msg, host, port);
    }
    if (MSG_IS_RESPONSE(msg)) {
        if (osip_find_transaction_and_add_event(osip_, evt) != 0) {
            // The INVITE client transaction ends with the first 2xx, so a repeated one finds no
            // match. It still needs an ACK, or the other side keeps resending; other unmatched
            // responses are dropped.
            if (MSG_IS_STATUS_2XX(msg) && strcmp(msg->cseq->method, "INVITE") == 0) onStray2xx(msg);
            osip_event_free(evt);
        }
        runOsip();
        return 0;
    }
    if (MSG_IS_ACK(msg)) {
        if (osip_find_transaction_and_add_event(osip_, evt) != 0) {
            // The ACK to a failure response belongs to the INVITE transaction and matches above.
            // The ACK to a 2xx is a transaction of its own and ends up here.
            onAck(msg);
            osip_event_free(evt);
        }
        runOsip();
        return 0;
    }
    if (osip_find_transaction_and_add_event(osip_, evt) == 0) {  // a retransmission
        runOsip();
        return 0;
    }
    osip_transaction_t* tr = nullptr;
    if (osip_transaction_init(&tr, MSG_IS_INVITE(msg) ? IST : NIST, osip_, msg) != 0 || !tr) {
        osip_event_free(evt);
        return -1;
    }
    Tx* tx = new Tx;
    tx->tid = newId();
    tx->kind = TxKind::Server;
    tx->tr = tr;
    tx->peer = from;
    // The source of the request becomes the destination of its responses, so onSend() needs no
    // name lookup for them.
    tx->hasPeer = true;
    tx->method = msg->sip_method;
    txs_[tx->tid] = tx;
    // The Tx must be attached before runOsip(), because onMessage() ignores transactions without
    // one.
    osip_transaction_set_your_instance(tr, tx);
    evt->transactionid = tr->transactionid;
    osip_transaction_add_event(tr, evt);
    runOsip();
    return 0;
}

// Refuses messages lacking the parts that later code dereferences without a test, such as the CSeq
// method in receive().
bool SipCore::wellFormed(osip_message_t* m) {
    if (!m->call_id || !m->call_id->number || !m->from || !m->from->url || !m->to || !m->to->url)
        return false;
    if (!m->cseq || !m->cseq->number || !m->cseq->method) return false;
    if (osip_list_size(&m->vias) < 1) return false;
    osip_via_t* via = static_cast<osip_via_t*>(osip_list_get(&m->vias, 0));
    if (!via || !via->host || !via->protocol) return false;
    const char* n = m->cseq->number;
    // Ten digits are enough for the largest 32-bit number, 4294967295. An empty number or one like
    // "12a" is refused.
    if (!*n || strlen(n) > 10) return false;
    for (const char* p = n; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
    }
    if (MSG_IS_REQUEST(m)) {
        if (!m->sip_method || !m->req_uri || !m->req_uri->scheme) return false;
        // An INVITE whose CSeq reads "1 BYE" contradicts itself and is refused.
        if (strcmp(m->sip_method, m->cseq->method) != 0) return false;
    } else if (m->status_code < 100 || m->status_code > 699) {
        return false;
    }
    return true;
}

Tx* SipCore::txOf(osip_transaction_t* tr) {
    return tr ? static_cast<Tx*>(osip_transaction_get_your_instance(tr)) : nullptr;
}

// A killed transaction stays in txs_ until collectGarbage() runs, but is reported as absent here.
Tx* SipCore::findTx(int tid) {
    auto it = txs_.find(tid);
    return it == txs_.end() || it->second->dead ? nullptr : it->second;
}

void SipCore::runOsip() {
    // Call-backs run inside the machines and may send; the outer run picks their work up, and
    // transactions are freed only once no machine is running.
    if (!osip_ || osipDepth_ > 0) return;
    ++osipDepth_;
    // A call-back may queue work for a machine that has already had its turn; further passes pick
    // it up in the same call. The limit of four keeps the call finite, and leftovers wait for the
    // next run.
    for (int pass = 0; pass < 4; ++pass) {
        // The timers go first because they queue the time-out events that the execute calls below
        // consume.
        osip_timers_ict_execute(osip_);
        osip_timers_ist_execute(osip_);
        osip_timers_nict_execute(osip_);
        osip_timers_nist_execute(osip_);
        osip_ict_execute(osip_);
        osip_ist_execute(osip_);
        osip_nict_execute(osip_);
        osip_nist_execute(osip_);
    }
    --osipDepth_;
    collectGarbage();
}

// Frees what onKill() set aside. The Tx is fetched through the transaction, so it has to go before
// the transaction itself.
void SipCore::collectGarbage() {
    for (osip_transaction_t* tr : garbage_) {
        Tx* tx = txOf(tr);
        if (tx) {
            txs_.erase(tx->tid);
            delete tx;
        }
        osip_transaction_free(tr);
    }
    garbage_.clear();
}

int SipCore::onSend(osip_transaction_t* tr, osip_message_t* msg, const char* host, int port) {
    Tx* tx = txOf(tr);
    Peer dest;
    if (tx && tx->hasPeer) {
        dest = tx->peer;
    } else {
        if (!host || !resolve(host, port, dest)) return -1;
        // The resolved address is kept, so retransmissions go to the same place without another
        // lookup.
        if (tx) {
            tx->peer = dest;
            tx->hasPeer = true;
        }
    }
    if (tr && tr->ctx_type == ICT && MSG_IS_ACK(msg)) completeFailureAck(tr, msg);
    char* buf = nullptr;
    size_t len = 0;
    // oSIP2 caches a message's text; without this mark it could send the text from before the
    // latest change.
    osip_message_force_update(msg);
    if (osip_message_to_str(msg, &buf, &len) != 0 || !buf) return -1;
    std::string data(buf, len);
    osip_free(buf);
    int rc = sendRaw(data, dest);
    // sendRaw() may have opened a new connection or dropped the old one, so the result is kept for
    // the next send.
    if (tx && tcp_) tx->peer.fd = dest.fd;
    return rc;
}

// The machine that calls this is still using the transaction, so it is only unlinked and queued
// here. runOsip() frees it when the outermost run is over.
void SipCore::onKill(osip_transaction_t* tr) {
    Tx* tx = txOf(tr);
    if (tx) tx->dead = true;
    osip_remove_transaction(osip_, tr);
    garbage_.push_back(tr);
}

void SipCore::onTransportError(osip_transaction_t* tr) {
    // A message that cannot be sent ends its transaction like a time-out would.
    Tx* tx = txOf(tr);
    // finalSeen is shared with onMessage(), so a send failure followed by a time-out reports one
    // end, not two. Server transactions have no response to wait for.
    if (tx && !tx->finalSeen && tx->kind != TxKind::Server) {
        tx->finalSeen = true;
        onResponse(tx, nullptr);
    }
}

// Passes the machines' notifications to onRequest(), onResponse() and onStray2xx(). A null message
// given to onResponse() means that no final response came.
void SipCore::onMessage(int type, osip_transaction_t* tr, osip_message_t* msg) {
    Tx* tx = txOf(tr);
    if (!tx) return;
    switch (type) {
        case OSIP_IST_INVITE_RECEIVED:
        case OSIP_NIST_REGISTER_RECEIVED:
        case OSIP_NIST_BYE_RECEIVED:
        case OSIP_NIST_OPTIONS_RECEIVED:
        case OSIP_NIST_INFO_RECEIVED:
        case OSIP_NIST_CANCEL_RECEIVED:
        case OSIP_NIST_NOTIFY_RECEIVED:
        case OSIP_NIST_SUBSCRIBE_RECEIVED:
        case OSIP_NIST_UNKNOWN_REQUEST_RECEIVED:
            if (msg) onRequest(tx, msg);
            break;
        case OSIP_ICT_STATUS_1XX_RECEIVED:
        case OSIP_NICT_STATUS_1XX_RECEIVED:
            if (msg) onResponse(tx, msg);
            break;
        case OSIP_ICT_STATUS_2XX_RECEIVED:
        case OSIP_ICT_STATUS_3XX_RECEIVED:
        case OSIP_ICT_STATUS_4XX_RECEIVED:
        case OSIP_ICT_STATUS_5XX_RECEIVED:
        case OSIP_ICT_STATUS_6XX_RECEIVED:
        case OSIP_NICT_STATUS_2XX_RECEIVED:
        case OSIP_NICT_STATUS_3XX_RECEIVED:
        case OSIP_NICT_STATUS_4XX_RECEIVED:
        case OSIP_NICT_STATUS_5XX_RECEIVED:
        case OSIP_NICT_STATUS_6XX_RECEIVED:
            if (msg && !tx->finalSeen) {
                // Set before the call, so that anything onResponse() sets off already sees the
                // transaction as answered.
                tx->finalSeen = true;
                onResponse(tx, msg);
            }
            break;
        case OSIP_ICT_STATUS_2XX_RECEIVED_AGAIN:
            if (msg) onStray2xx(msg);
            break;
        case OSIP_ICT_STATUS_TIMEOUT:
        case OSIP_NICT_STATUS_TIMEOUT:
            if (!tx->finalSeen) {
                tx->finalSeen = true;
                onResponse(tx, nullptr);
            }
            break;
        default:
            break;
    }
}

// Takes ownership of request, which is freed even on failure, so the caller must not touch it
// afterwards. Returns the new transaction's tid or OSIP_UNDEFINED_ERROR.
int SipCore::startClientTx(osip_message_t* request, TxKind kind, int owner, int did, int authTries,
                           bool reinvite) {
    osip_transaction_t* tr = nullptr;
    if (osip_transaction_init(&tr, MSG_IS_INVITE(request) ? ICT : NICT, osip_, request) != 0 || !tr) {
        osip_message_free(request);
        return OSIP_UNDEFINED_ERROR;
    }
    Tx* tx = new Tx;
    tx->tid = newId();
    tx->kind = kind;
    tx->owner = owner;
    tx->did = did;
    tx->tr = tr;
    tx->authTries = authTries;
    tx->reinvite = reinvite;
    tx->method = request->sip_method;
    txs_[tx->tid] = tx;
    osip_transaction_set_your_instance(tr, tx);
    Peer dest;
    // A missing destination is no error yet: onSend() then tries the host and port that oSIP2
    // derives from the message.
    if (requestDestination(request, dest)) {
        tx->peer = dest;
        tx->hasPeer = true;
    }
    osip_event_t* evt = osip_new_outgoing_sipmessage(request);
    evt->transactionid = tr->transactionid;
    osip_transaction_add_event(tr, evt);
    // The tid is saved first, because runOsip() may finish the transaction and delete tx before it
    // returns.
    int tid = tx->tid;
    runOsip();
    return tid;
}

// Frees the queued events and every stack object. stop() calls it with the thread joined and the
// lock held, so no machine can be running.
void SipCore::stopping_free() {
    std::deque<eXosip_event_t*> pending;
    {
        std::lock_guard<std::mutex> g(eventMutex_);
        // Swapping the queue out keeps eventMutex_ locked only briefly, and the events are freed
        // without it.
        pending.swap(events_);
    }
    for (eXosip_event_t* ev : pending) {
        if (ev->stack_link) {
            // stack_link holds a heap-allocated weak_ptr, which is deleted under its real type
            // here because a void pointer cannot run its destructor.
            delete static_cast<std::weak_ptr<SipCore>*>(ev->stack_link);
            ev->stack_link = nullptr;
        }
        eXosip_event_free(ev);
    }
    if (osip_) {
        // Killed transactions are freed first, together with their Tx; the loop below then handles
        // those still linked in osip_.
        collectGarbage();
        for (auto& t : txs_) {
            Tx* tx = t.second;
            if (!tx->dead && tx->tr) {
                osip_remove_transaction(osip_, tx->tr);
                osip_transaction_free(tx->tr);
            }
            delete tx;
        }
        txs_.clear();
    }
    // Dialogs, calls, registrations and subscriptions own the oSIP2 object they point to, so that
    // object is freed before its holder.
    for (auto& d : dialogs_) {
        if (d.second->d) osip_dialog_free(d.second->d);
        delete d.second;
    }
    dialogs_.clear();
    for (auto& c : calls_) {
        if (c.second->invite) osip_message_free(c.second->invite);
        delete c.second;
    }
    calls_.clear();
    for (auto& r : regs_) {
        if (r.second->tmpl) osip_message_free(r.second->tmpl);
        delete r.second;
    }
    regs_.clear();
    for (auto& s : subs_) {
        if (s.second->tmpl) osip_message_free(s.second->tmpl);
        delete s.second;
    }
    subs_.clear();
    for (auto& s : insubs_) delete s.second;
    insubs_.clear();
}

}  // namespace sipstack
