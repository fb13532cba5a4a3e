#include "SocketSet.h"

#include <arpa/inet.h>
#include <errno.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace netaddr {

namespace {

// The IPv4 address (network order) an address stands for, when it is IPv4 or IPv4-mapped.
bool AsIpv4(const sockaddr_storage& a, uint32_t* out)
{
    if (a.ss_family == AF_INET) {
        *out = reinterpret_cast<const sockaddr_in&>(a).sin_addr.s_addr;
        return true;
    }
    if (a.ss_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(a).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&v6)) {
            memcpy(out, v6.s6_addr + 12, 4);
            return true;
        }
    }
    return false;
}

}  // namespace

bool SameHost(const sockaddr_storage& a, const sockaddr_storage& b)
{
    uint32_t a4 = 0;
    uint32_t b4 = 0;
    const bool isA4 = AsIpv4(a, &a4);
    const bool isB4 = AsIpv4(b, &b4);
    if (isA4 || isB4)
        return isA4 && isB4 && a4 == b4;
    if (a.ss_family != AF_INET6 || b.ss_family != AF_INET6)
        return false;
    const auto& a6 = reinterpret_cast<const sockaddr_in6&>(a);
    const auto& b6 = reinterpret_cast<const sockaddr_in6&>(b);
    return memcmp(&a6.sin6_addr, &b6.sin6_addr, sizeof a6.sin6_addr) == 0;
}

int PortOf(const sockaddr_storage& a)
{
    if (a.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
    if (a.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
    return 0;
}

bool SameEndpoint(const sockaddr_storage& a, const sockaddr_storage& b)
{
    return SameHost(a, b) && PortOf(a) == PortOf(b);
}

socklen_t LengthOf(const sockaddr_storage& a)
{
    if (a.ss_family == AF_INET)
        return sizeof(sockaddr_in);
    if (a.ss_family == AF_INET6)
        return sizeof(sockaddr_in6);
    return 0;
}

}  // namespace netaddr

bool SocketSet::Allows(const sockaddr_storage& source) const
{
    for (const sockaddr_storage& a : allowedSources)
        if (netaddr::SameHost(a, source))
            return true;
    return false;
}

SocketSlot::~SocketSlot()
{
    delete current_.exchange(nullptr);
}

void SocketSlot::Publish(std::unique_ptr<SocketSet> next)
{
    SocketSet* old = current_.exchange(next.release());
    // Senders that may still hold the old set counted themselves under the phase that was
    // current before the exchange. Later senders count under the new phase, so the old phase's
    // count only falls: the wait ends however busy the senders are.
    const unsigned phase = phase_.load();
    phase_.store(phase + 1);
    while (inside_[phase & 1].load() != 0)
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    delete old;
}

int SocketSlot::Send(const unsigned char* data, int length, bool stateAllows)
{
    if (data == nullptr || length <= 0)
        return 0;
    // Count in under the current phase; when the phase moved meanwhile, count in again, so a
    // sender is always counted under a phase that was current after it counted in.
    unsigned phase = 0;
    for (;;) {
        phase = phase_.load();
        inside_[phase & 1].fetch_add(1);
        if (phase_.load() == phase)
            break;
        inside_[phase & 1].fetch_sub(1);
    }
    const SocketSet* set = current_.load();
    int sent = 0;
    if (set != nullptr && (stateAllows || set->sendInAnyState)) {
        for (const SocketSet::Entry& e : set->entries) {
            if (!e.sends || e.fd < 0)
                continue;
            for (const sockaddr_storage& t : e.targets) {
                ssize_t r = ::sendto(e.fd, data, size_t(length), MSG_DONTWAIT | MSG_NOSIGNAL,
                                     reinterpret_cast<const sockaddr*>(&t), netaddr::LengthOf(t));
                if (r == length)
                    sent++;
            }
        }
    }
    inside_[phase & 1].fetch_sub(1);
    return sent;
}

DatagramRing::DatagramRing() : slots_(new Slot[kSlots + 1]) {}

DatagramRing::~DatagramRing()
{
    delete[] slots_;
}

void DatagramRing::Clear()
{
    for (int i = 0; i < filled_; i++)
        slots_[i].size = 0;
    filled_ = 0;
}

bool DatagramRing::ReadOne(int fd, int socketIndex)
{
    if (fd < 0)
        return false;
    // Datagrams land in the spare slot first, so one that is dropped never spoils a kept one.
    Slot& spare = slots_[kSlots];
    for (;;) {
        socklen_t len = sizeof spare.source;
        // MSG_TRUNC reports the datagram's real length, so one too long for a slot is seen and
        // dropped rather than handed on cut short.
        ssize_t r = ::recvfrom(fd, spare.bytes, sizeof spare.bytes, MSG_DONTWAIT | MSG_TRUNC,
                               reinterpret_cast<sockaddr*>(&spare.source), &len);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;   // EAGAIN: drained; anything else: nothing more to read now
        }
        stats_.read.fetch_add(1, std::memory_order_relaxed);
        if (r == 0 || r > kSlotBytes) {
            if (r > kSlotBytes)
                stats_.oversize.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        Slot& slot = slots_[filled_++];
        slot.size = int(r);
        slot.socketIndex = socketIndex;
        slot.source = spare.source;
        memcpy(slot.bytes, spare.bytes, size_t(r));
        return true;
    }
}
