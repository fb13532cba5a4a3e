// A scripted RFC 3489 server on 127.0.0.1 and 127.0.0.2 (two ports each) that plays each kind
// of NAT, and a few liars, for the STUN client and the SIP agent's NAT check.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace stuntest {

constexpr uint32_t kLoop1 = 0x7F000001;  // 127.0.0.1
constexpr uint32_t kLoop2 = 0x7F000002;  // 127.0.0.2

inline int boundUdp(uint32_t addr, int port) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_addr.s_addr = htonl(addr);
    s.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&s), sizeof s) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline int portOf(int fd) {
    sockaddr_in s{};
    socklen_t len = sizeof s;
    getsockname(fd, reinterpret_cast<sockaddr*>(&s), &len);
    return ntohs(s.sin_port);
}

struct Script {
    bool silent = false;
    bool fakeNat = false;             // report a mapped address that is not the client's
    bool symmetric = false;           // the mapped port differs per server address
    bool answerChangeBoth = true;     // answers requests asking for the other address and port
    bool answerChangePort = true;     // answers requests asking for the other port
    bool wrongTransactionId = false;  // answers with a different id
    bool truncated = false;           // answers with an attribute running past the end
};

class FakeStunServer {
public:
    explicit FakeStunServer(const Script& s) : script_(s) {
        for (int i = 0; i < 50 && fds_.empty(); ++i) {
            int a = boundUdp(kLoop1, 0);
            int port = portOf(a);
            int b = boundUdp(kLoop1, port + 1);
            int c = boundUdp(kLoop2, port);
            int d = boundUdp(kLoop2, port + 1);
            if (a >= 0 && b >= 0 && c >= 0 && d >= 0 && port < 65000) {
                fds_ = {a, b, c, d};
                port_ = port;
            } else {
                for (int fd : {a, b, c, d}) {
                    if (fd >= 0) close(fd);
                }
            }
        }
        thread_ = std::thread([this] { run(); });
    }
    ~FakeStunServer() {
        stop_ = true;
        thread_.join();
        for (int fd : fds_) close(fd);
    }
    int port() const { return port_; }

private:
    static void put16(uint8_t* p, uint16_t v) {
        p[0] = static_cast<uint8_t>(v >> 8);
        p[1] = static_cast<uint8_t>(v);
    }
    static void putAddress(uint8_t* p, uint16_t type, uint32_t addr, uint16_t port) {
        put16(p, type);
        put16(p + 2, 8);
        p[4] = 0;
        p[5] = 1;
        put16(p + 6, port);
        p[8] = static_cast<uint8_t>(addr >> 24);
        p[9] = static_cast<uint8_t>(addr >> 16);
        p[10] = static_cast<uint8_t>(addr >> 8);
        p[11] = static_cast<uint8_t>(addr);
    }
    void run() {
        while (!stop_) {
            std::vector<pollfd> p;
            for (int fd : fds_) p.push_back({fd, POLLIN, 0});
            if (poll(p.data(), p.size(), 20) <= 0) continue;
            for (size_t i = 0; i < p.size(); ++i) {
                if (p[i].revents & POLLIN) answer(static_cast<int>(i));
            }
        }
    }
    void answer(int index) {
        uint8_t req[1500];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = recvfrom(fds_[index], req, sizeof req, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 20 || script_.silent) return;
        uint32_t flags = n >= 28 ? req[27] : 0;
        bool changeIp = flags & 0x04, changePort = flags & 0x02;
        if (changeIp && !script_.answerChangeBoth) return;
        if (!changeIp && changePort && !script_.answerChangePort) return;
        // Which socket answers: the other address and/or the other port of the one asked.
        int addrIndex = (index >> 1) ^ (changeIp ? 1 : 0);
        int portIndex = (index & 1) ^ (changePort ? 1 : 0);
        int out = fds_[addrIndex * 2 + portIndex];
        uint32_t mappedAddr = script_.fakeNat ? 0xCB007105 : ntohl(from.sin_addr.s_addr);  // 203.0.113.5
        uint16_t mappedPort = script_.fakeNat ? 40000 : ntohs(from.sin_port);
        if (script_.symmetric) mappedPort = static_cast<uint16_t>(mappedPort + (index >> 1) * 2 + 1);
        uint8_t resp[64];
        put16(resp, 0x0101);
        put16(resp + 2, 24);
        std::memcpy(resp + 4, req + 4, 16);
        if (script_.wrongTransactionId) resp[10] ^= 0x5A;
        putAddress(resp + 20, 0x0001, mappedAddr, mappedPort);
        putAddress(resp + 32, 0x0005, kLoop2, static_cast<uint16_t>(port_ + 1));
        if (script_.truncated) put16(resp + 34, 40);
        sendto(out, resp, 44, 0, reinterpret_cast<sockaddr*>(&from), len);
    }
    Script script_;
    std::vector<int> fds_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace stuntest
