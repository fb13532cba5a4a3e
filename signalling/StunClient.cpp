// The RFC 3489 binding tests and NAT classification.
#include "StunClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr uint16_t kBindingRequest = 0x0001;
constexpr uint16_t kBindingResponse = 0x0101;
constexpr uint16_t kMappedAddress = 0x0001;
constexpr uint16_t kChangeRequest = 0x0003;
constexpr uint16_t kChangedAddress = 0x0005;
constexpr uint16_t kXorMappedAddress = 0x8020;
constexpr uint32_t kChangeIp = 0x04;
constexpr uint32_t kChangePort = 0x02;

std::atomic<int> gFirstWaitMs{100};
std::atomic<int> gRequests{5};

void newTransactionId(uint8_t id[16]) {
    if (RAND_bytes(id, 16) != 1) {
        static thread_local std::mt19937 gen{std::random_device{}()};
        for (int i = 0; i < 16; ++i) id[i] = static_cast<uint8_t>(gen());
    }
}

uint16_t get16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
uint32_t get32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

bool readAddress(const uint8_t* v, size_t len, StunAddress4* out) {
    if (len < 8 || v[1] != 0x01) return false;  // IPv4 family only
    out->port = get16(v + 2);
    out->addr = get32(v + 4);
    return true;
}

sockaddr_in toSockaddr(const StunAddress4& a) {
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_port = htons(a.port);
    s.sin_addr.s_addr = htonl(a.addr);
    return s;
}

int openSocket(int port, uint32_t addr) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    StunAddress4 local{static_cast<uint16_t>(port > 0 && port < 65536 ? port : 0), addr};
    sockaddr_in s = toSockaddr(local);
    if (bind(fd, reinterpret_cast<sockaddr*>(&s), sizeof s) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Sends a binding request from fd to dest with the change flags and waits for its answer.
bool bindingTest(int fd, const StunAddress4& dest, uint32_t changeFlags, StunAddress4* mapped,
                 StunAddress4* changed) {
    uint8_t req[28];
    uint8_t tid[16];
    newTransactionId(tid);
    req[0] = kBindingRequest >> 8;
    req[1] = kBindingRequest & 0xFF;
    req[2] = 0;
    req[3] = 8;
    std::memcpy(req + 4, tid, 16);
    req[20] = kChangeRequest >> 8;
    req[21] = kChangeRequest & 0xFF;
    req[22] = 0;
    req[23] = 4;
    req[24] = req[25] = req[26] = 0;
    req[27] = static_cast<uint8_t>(changeFlags);
    sockaddr_in to = toSockaddr(dest);
    int wait = gFirstWaitMs;
    int requests = gRequests;
    for (int i = 0; i < requests; ++i) {
        if (sendto(fd, req, sizeof req, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) !=
            static_cast<ssize_t>(sizeof req))
            return false;
        int64_t end = nowMs() + wait;
        for (int64_t left = wait; left > 0; left = end - nowMs()) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) != 1) break;
            uint8_t buf[1500];
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) continue;
            StunAddress4 m{}, c{};
            if (stunParseResponse(buf, static_cast<size_t>(n), tid, &m, &c) == 0) {
                if (mapped) *mapped = m;
                if (changed) *changed = c;
                return true;
            }
        }
        wait = wait * 2 > 800 ? 800 : wait * 2;
    }
    return false;
}

// The local address the system uses towards dest (the socket's own when it is bound to one).
uint32_t localAddressToward(const StunAddress4& dest, uint32_t bound) {
    if (bound) return bound;
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    uint32_t result = 0;
    if (fd >= 0) {
        sockaddr_in to = toSockaddr(dest);
        if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
            sockaddr_in local{};
            socklen_t len = sizeof local;
            if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) == 0)
                result = ntohl(local.sin_addr.s_addr);
        }
        close(fd);
    }
    return result;
}

int boundPort(int fd) {
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0) return 0;
    return ntohs(local.sin_port);
}

}  // namespace

int stunParseResponse(const uint8_t* data, size_t length, const uint8_t transactionId[16],
                      StunAddress4* mapped, StunAddress4* changed) {
    if (!data || length < 20 || !transactionId) return -1;
    if (get16(data) != kBindingResponse) return -1;
    size_t bodyLen = get16(data + 2);
    if (20 + bodyLen > length) return -1;
    if (std::memcmp(data + 4, transactionId, 16) != 0) return -1;
    bool haveMapped = false;
    StunAddress4 m{}, c{}, x{};
    bool haveXor = false;
    size_t pos = 20, end = 20 + bodyLen;
    while (pos + 4 <= end) {
        uint16_t type = get16(data + pos);
        size_t len = get16(data + pos + 2);
        pos += 4;
        if (pos + len > end) return -1;
        const uint8_t* v = data + pos;
        if (type == kMappedAddress)
            haveMapped = readAddress(v, len, &m);
        else if (type == kChangedAddress)
            readAddress(v, len, &c);
        else if (type == kXorMappedAddress && readAddress(v, len, &x)) {
            // RFC 5389 servers: the port and address are XORed with the magic cookie's bits.
            x.port ^= get16(data + 4);
            x.addr ^= get32(data + 4);
            haveXor = true;
        }
        pos += (len + 3) & ~static_cast<size_t>(3);
    }
    if (!haveMapped && !haveXor) return -1;
    if (mapped) *mapped = haveMapped ? m : x;
    if (changed) *changed = c;
    return 0;
}

bool stunParseServerName(const char* serverName, StunAddress4* address) {
    if (!serverName || !address || !*serverName || std::strlen(serverName) > 255) return false;
    std::string text = serverName;
    int port = 3478;
    size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        std::string digits = text.substr(colon + 1);
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        port = std::atoi(digits.c_str());
        if (port < 1 || port > 65535) return false;
        text = text.substr(0, colon);
    }
    if (text.empty()) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &res) != 0 || !res) return false;
    address->addr = ntohl(reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr.s_addr);
    address->port = static_cast<uint16_t>(port);
    freeaddrinfo(res);
    return true;
}

int stunTest(StunAddress4* dest, int testNum, bool verbose, StunAddress4* srcAddr, StunAddress4* mappedAddr,
             StunAddress4* changedAddr) {
    if (!dest || !dest->addr || !dest->port) return -1;
    uint32_t flags = testNum == 2 ? (kChangeIp | kChangePort) : testNum == 3 ? kChangePort : 0;
    int fd = openSocket(srcAddr ? srcAddr->port : 0, srcAddr ? srcAddr->addr : 0);
    if (fd < 0) return -1;
    StunAddress4 m{}, c{};
    bool ok = bindingTest(fd, *dest, flags, &m, &c);
    close(fd);
    if (!ok) return -1;
    if (mappedAddr) *mappedAddr = m;
    if (changedAddr) *changedAddr = c;
    if (verbose) {
        std::fprintf(stderr, "stun test %d: mapped %u.%u.%u.%u:%u\n", testNum, m.addr >> 24,
                     (m.addr >> 16) & 255, (m.addr >> 8) & 255, m.addr & 255, m.port);
    }
    return 0;
}

NatType stunNatType(StunAddress4* dest, bool verbose, bool* preservePort, bool* hairpin, int port,
                    StunAddress4* sAddr) {
    if (hairpin) *hairpin = false;
    if (preservePort) *preservePort = false;
    if (!dest || !dest->addr || !dest->port) return StunTypeFailure;
    uint32_t bound = sAddr ? sAddr->addr : 0;
    int fd = openSocket(port, bound);
    if (fd < 0) return StunTypeFailure;
    NatType result = StunTypeFailure;
    StunAddress4 mapped1{}, changed{};
    if (!bindingTest(fd, *dest, 0, &mapped1, &changed)) {
        result = StunTypeBlocked;
    } else {
        uint32_t localAddr = localAddressToward(*dest, bound);
        int localPort = boundPort(fd);
        if (preservePort) *preservePort = mapped1.port == localPort;
        bool behindNat = mapped1.addr != localAddr || mapped1.port != localPort;
        bool answersChanged = bindingTest(fd, *dest, kChangeIp | kChangePort, nullptr, nullptr);
        if (!behindNat) {
            result = answersChanged ? StunTypeOpen : StunTypeSymFirewall;
        } else if (answersChanged) {
            result = StunTypeConeNat;
        } else if (!changed.addr || !changed.port) {
            result = StunTypeFailure;  // the server did not say where its other address is
        } else {
            StunAddress4 mapped2{};
            if (!bindingTest(fd, changed, 0, &mapped2, nullptr)) {
                result = StunTypeFailure;
            } else if (mapped2.addr != mapped1.addr || mapped2.port != mapped1.port) {
                result = StunTypeSymNat;
            } else {
                result = bindingTest(fd, *dest, kChangePort, nullptr, nullptr) ? StunTypeRestrictedNat
                                                                               : StunTypePortRestrictedNat;
            }
        }
    }
    close(fd);
    if (verbose) std::fprintf(stderr, "stun: NAT class %d\n", static_cast<int>(result));
    return result;
}

void stunSetRetransmissions(int firstWaitMs, int requests) {
    gFirstWaitMs = firstWaitMs > 0 ? firstWaitMs : 100;
    gRequests = requests > 0 && requests <= 16 ? requests : 5;
}
