// Network tests of the engine owner: a private network namespace per test (NetnsSupport.h),
// plain UDP peers and an owner with a chosen station.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ControlTestSupport.h"
#include "NetnsSupport.h"
#include "PacedAlsa.h"
#include "TestSupport.h"
#include "WaitFor.h"

namespace vesktest {

inline sockaddr_storage SockAddr(const char* host, int port)
{
    sockaddr_storage s{};
    if (strchr(host, ':') != nullptr) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&s);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(uint16_t(port));
        inet_pton(AF_INET6, host, &a->sin6_addr);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&s);
        a->sin_family = AF_INET;
        a->sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, host, &a->sin_addr);
    }
    return s;
}

// A plain UDP peer bound to host:port (port 0: any free one).
struct UdpPeer {
    int fd = -1;
    int port = 0;
    bool bound = false;
    UdpPeer(const char* host, int wantedPort)
    {
        sockaddr_storage a = SockAddr(host, wantedPort);
        fd = socket(a.ss_family, SOCK_DGRAM, 0);
        socklen_t len = a.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        bound = bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0;
        len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = a.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in&>(a).sin_port)
                                      : ntohs(reinterpret_cast<sockaddr_in6&>(a).sin6_port);
        int big = 1 << 21;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    }
    ~UdpPeer() { close(fd); }
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;
    bool SendTo(const char* host, int to, const std::vector<unsigned char>& bytes) const
    {
        sockaddr_storage a = SockAddr(host, to);
        socklen_t len = a.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        return sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), len) ==
               ssize_t(bytes.size());
    }
    // One datagram within `ms`; its size, or -1. *fromPort gets the sender's port.
    int Receive(std::vector<unsigned char>* bytes, int ms, int* fromPort = nullptr) const
    {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) != 1)
            return -1;
        bytes->resize(65536);
        sockaddr_storage from{};
        socklen_t len = sizeof from;
        ssize_t r = recvfrom(fd, bytes->data(), bytes->size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (r < 0)
            return -1;
        bytes->resize(size_t(r));
        if (fromPort != nullptr)
            *fromPort = from.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in&>(from).sin_port)
                                                  : ntohs(reinterpret_cast<sockaddr_in6&>(from).sin6_port);
        return int(r);
    }
};

// An RTP version-2 packet of `size` bytes (at least 12) with the given sequence number.
inline std::vector<unsigned char> RtpPacket(int size, int sequence, int payloadType = 96)
{
    std::vector<unsigned char> p(size_t(size < 12 ? 12 : size), 0);
    p[0] = 0x80;
    p[1] = uint8_t(payloadType & 0x7F);
    p[2] = uint8_t(sequence >> 8);
    p[3] = uint8_t(sequence);
    const uint32_t ts = uint32_t(sequence) * 480u;
    p[4] = uint8_t(ts >> 24);
    p[5] = uint8_t(ts >> 16);
    p[6] = uint8_t(ts >> 8);
    p[7] = uint8_t(ts);
    p[8] = 0x12;
    p[9] = 0x34;
    p[10] = 0x56;
    p[11] = 0x78;
    return p;
}

// Where a station's sound devices lead: a station that sends opens them at Connect.
enum class SoundDevice {
    Paced,         // ALSA's "default" becomes the paced test device while the owner lives
    AsConfigured,  // whatever the test has put in force (its own paced device, a sound server)
};

// The engine owner with a station, registered as the program's one owner so that the engine's
// send function reaches it.
struct StationOwner {
    std::unique_ptr<PacedAlsa> device;  // made before the owner, gone after it
    CLiveLib owner;
    explicit StationOwner(StationProfile station, SoundDevice sound = SoundDevice::Paced)
        : device(sound == SoundDevice::Paced ? NewPacedDefault() : nullptr)
    {
        ControlLiveLib = &owner;
        owner.NewProfile(&station);
    }
    static std::unique_ptr<PacedAlsa> NewPacedDefault()
    {
        PacedAlsaOptions o;
        o.defaultPcm = "paced";
        return std::make_unique<PacedAlsa>(o);
    }
    ~StationOwner()
    {
        owner.Connect(false);
        owner.talking = false;
        owner.AudioOff();
    }
};

inline StationProfile NetStation(int protocol, const char* server, int qos = 0, int encoder = ENC_L16)
{
    StationProfile s = MakeStation(protocol, encoder, 48000, 2);
    strcpy_qrn(s.Server, server, sizeof s.Server);
    s.QOS = uint8_t(qos);
    return s;
}

}  // namespace vesktest
