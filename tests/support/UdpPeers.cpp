// UDP helpers of TestSupport.h for peers that receive datagrams (RTP receivers).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "TestSupport.h"

namespace vesktest {

bool udpPortBound(int port) {
    std::ifstream in("/proc/net/udp");
    std::string line;
    std::getline(in, line);  // column titles
    char local[16];
    snprintf(local, sizeof local, ":%04X", port);
    while (std::getline(in, line)) {
        // "  sl  local_address rem_address ...": the local address is the second field.
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t start = line.find_first_not_of(' ', colon + 1);
        const size_t end = line.find(' ', start);
        if (start == std::string::npos || end == std::string::npos) continue;
        const std::string address = line.substr(start, end - start);  // "0100007F:1F90"
        if (address.size() > 5 && address.compare(address.size() - 5, 5, local) == 0) {
            const std::string host = address.substr(0, address.size() - 5);
            if (host == "0100007F" || host == "00000000") return true;
        }
    }
    return false;
}

bool waitForUdpPort(int port, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (udpPortBound(port)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool sendUdp(int port, const void* data, size_t size) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = sendto(fd, data, size, 0, reinterpret_cast<sockaddr*>(&a), sizeof a) == static_cast<ssize_t>(size);
    close(fd);
    return ok;
}

}  // namespace vesktest
