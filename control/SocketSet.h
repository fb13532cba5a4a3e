// The media sockets as the sending and receiving threads see them: plain descriptors and
// socket addresses, never the Qt socket objects, which belong to the GUI thread.
//
// A SocketSet is built on the GUI thread (or by the datagram worker under the socket lock) and
// never changed once published. SocketSlot swaps sets: the encoder or audio thread sends on
// whatever set is current without taking a lock, and a replaced set is freed (and its sockets
// may be closed) only after every send that could still use it has left.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace netaddr {

// True when both addresses name the same host (an IPv4-mapped IPv6 address equals its IPv4
// form); ports are not compared.
bool SameHost(const sockaddr_storage& a, const sockaddr_storage& b);
// True when address and port are the same.
bool SameEndpoint(const sockaddr_storage& a, const sockaddr_storage& b);
// Port of an IPv4 or IPv6 address in host order; 0 for anything else.
int PortOf(const sockaddr_storage& a);
// Length of the address structure for its family.
socklen_t LengthOf(const sockaddr_storage& a);

}  // namespace netaddr

struct SocketSet {
    struct Entry {
        int fd = -1;
        bool sends = true;                          // false: receives only (multicast receiver)
        std::vector<sockaddr_storage> targets;      // every datagram goes to each
    };
    std::vector<Entry> entries;
    // Send whatever the connection state (the system's own protocol).
    bool sendInAnyState = false;
    // Host addresses datagrams are accepted from; empty with `latchFirstSource`.
    std::vector<sockaddr_storage> allowedSources;
    // A receive-only or listening station takes the first valid source and then only that host.
    bool latchFirstSource = false;

    bool Allows(const sockaddr_storage& source) const;
};

class SocketSlot {
public:
    SocketSlot() = default;
    ~SocketSlot();
    SocketSlot(const SocketSlot&) = delete;
    SocketSlot& operator=(const SocketSlot&) = delete;

    // Makes `next` (may be null) the current set, waits until no send uses the previous one and
    // frees it. Callers keep publishers apart (the socket lock); senders need nothing.
    void Publish(std::unique_ptr<SocketSet> next);
    // The current set, for the socket-lock holder only (it alone may replace it).
    const SocketSet* Current() const { return current_.load(); }

    // Writes one datagram on every sending socket to each of its targets when `stateAllows`
    // or the set sends in any state. Allocates nothing, takes no lock. Returns the number of
    // datagrams the kernel took.
    int Send(const unsigned char* data, int length, bool stateAllows);

private:
    std::atomic<SocketSet*> current_{nullptr};
    // Senders inside Send, counted per phase; each Publish starts a new phase.
    std::atomic<unsigned> phase_{0};
    std::atomic<int> inside_[2] = {{0}, {0}};
};

// The datagrams of one worker tick, 32 slots. When more arrive in one tick the full ring is
// handed on before reading goes on, so a late tick delays datagrams but never loses them.
class DatagramRing {
public:
    static constexpr int kSlots = 32;
    static constexpr int kSlotBytes = 1700;

    struct Slot {
        int socketIndex = 0;
        int size = 0;                   // 0: empty
        sockaddr_storage source{};
        unsigned char bytes[kSlotBytes];
    };

    struct Stats {
        std::atomic<int64_t> read{0};           // datagrams taken from the sockets
        std::atomic<int64_t> fullRings{0};      // times a tick filled the ring and handed it on early
        std::atomic<int64_t> oversize{0};       // longer than a slot: dropped
    };

    DatagramRing();
    ~DatagramRing();
    DatagramRing(const DatagramRing&) = delete;
    DatagramRing& operator=(const DatagramRing&) = delete;

    // Empties the ring and reads everything pending on every socket of `set` (without waiting).
    // Whenever the ring is full, `visit` gets its datagrams first (see ForEach).
    template <typename F>
    void Drain(const SocketSet& set, F&& visit)
    {
        Clear();
        const int count = int(set.entries.size());
        for (int s = 0; s < count; s++) {
            while (ReadOne(set.entries[size_t(s)].fd, s)) {
                if (filled_ == kSlots) {
                    stats_.fullRings.fetch_add(1, std::memory_order_relaxed);
                    ForEach(visit);
                    Clear();
                }
            }
        }
    }
    // Visits the filled slots in arrival order.
    template <typename F>
    void ForEach(F&& visit)
    {
        for (int i = 0; i < filled_; i++)
            visit(slots_[i]);
    }
    const Stats& stats() const { return stats_; }

private:
    void Clear();
    // Reads one datagram of `fd` into the next slot; false when nothing more is pending.
    bool ReadOne(int fd, int socketIndex);

    Slot* slots_;
    int filled_ = 0;
    Stats stats_;
};
