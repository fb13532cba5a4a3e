// A slow uplink in front of a server on 127.0.0.1: a TCP relay that passes what the client sends
// at a fixed rate and the server's answers at once. Its own receive buffer is small, so what
// the link cannot carry yet waits in the client's send queue, as in front of a mobile uplink.
#pragma once

#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

namespace vesktest {

class SlowLink {
public:
    SlowLink(int serverPort, int bytesPerSecond) : serverPort_(serverPort), rate_(bytesPerSecond) {}
    ~SlowLink() { stop(); }
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;

    // Listens on 127.0.0.1; false when that fails.
    bool start() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener_ < 0) return false;
        const int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // Accepted sockets take it over: the link holds little of what the client sent.
        const int small = 16384;
        ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return false;
        port_ = ntohs(a.sin_port);
        accepter_ = std::thread([this] { Accept(); });
        return true;
    }
    int port() const { return port_; }

    void stop() {
        done_ = true;
        if (accepter_.joinable()) accepter_.join();
        std::lock_guard<std::mutex> hold(lock_);
        for (std::thread& t : pumps_) t.join();
        pumps_.clear();
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }

private:
    void Accept() {
        while (!done_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            const int server = Connect();
            if (server < 0) {
                ::close(client);
                continue;
            }
            std::lock_guard<std::mutex> hold(lock_);
            pumps_.emplace_back([this, client, server] { Pump(client, server); });
        }
    }
    int Connect() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(serverPort_));
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
        if (fd >= 0) ::close(fd);
        return -1;
    }
    // Passes bytes both ways until either side closes; the client's at no more than the rate.
    void Pump(int client, int server) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point begin = Clock::now();
        long long passedUp = 0;
        char buffer[16384];
        while (!done_) {
            const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            const long long allowed = static_cast<long long>(seconds * rate_) - passedUp;
            pollfd p[2] = {{client, short(allowed > 0 ? POLLIN : 0), 0}, {server, POLLIN, 0}};
            if (::poll(p, 2, 10) < 0) break;
            if (allowed > 0 && (p[0].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::read(client, buffer, size_t(std::min<long long>(allowed, sizeof buffer)));
                if (n <= 0 || !WriteAll(server, buffer, n)) break;
                passedUp += n;
            }
            if (p[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(server, buffer, sizeof buffer);
                if (n <= 0 || !WriteAll(client, buffer, n)) break;
            }
        }
        ::close(client);
        ::close(server);
    }
    // A stopped server takes nothing: the write waits, but never past stop().
    bool WriteAll(int fd, const char* data, ssize_t n) {
        while (n > 0 && !done_) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t w = ::send(fd, data, size_t(n), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (w < 0 && errno == EAGAIN) continue;
            if (w <= 0) return false;
            data += w;
            n -= w;
        }
        return n == 0;
    }

    const int serverPort_;
    const int rate_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> done_{false};
    std::thread accepter_;
    std::mutex lock_;
    std::list<std::thread> pumps_;
};

}  // namespace vesktest
