// A classic STUN client (RFC 3489): binding tests against a server with two addresses and
// two ports, and the NAT classification built from them. IPv4 only, as the protocol is.
// Every answer is matched by its 128-bit transaction id; anything else is ignored. Each test
// sends a bounded number of requests (by default five, waiting 100, 200, 400, 800 and 800 ms
// for an answer), so one test blocks for at most 2.3 s.
#pragma once

#include <cstddef>
#include <cstdint>

// An IPv4 address and port in host byte order (addr 0x7F000001 is 127.0.0.1).
struct StunAddress4 {
    uint16_t port;
    uint32_t addr;
};

// The classes of RFC 3489; the numbers are part of the interface.
enum NatType {
    StunTypeUnknown = 0,
    StunTypeOpen = 1,               // open Internet: the mapped address is our own
    StunTypeConeNat = 2,            // full cone
    StunTypeRestrictedNat = 3,      // address restricted
    StunTypePortRestrictedNat = 4,  // port restricted
    StunTypeSymNat = 5,             // symmetric NAT
    StunTypeSymFirewall = 6,        // own address, but filtered
    StunTypeBlocked = 7,            // no answer at all
    StunTypeFailure = 8,            // bad arguments, socket errors or an unusable server
};

// "host", "host:port" or "a.b.c.d[:port]"; port 3478 when none is given. Returns false when
// the text is empty, the port is not a number from 1 to 65535 or the host does not resolve.
bool stunParseServerName(const char* serverName, StunAddress4* address);

// Classifies the NAT between us and the server. port and sAddr choose the local port and
// address (0 or null: any). preservePort (when given) tells whether the mapped port equals
// the local one; hairpin (when given) is always set to false: it is not tested.
NatType stunNatType(StunAddress4* dest, bool verbose, bool* preservePort, bool* hairpin, int port,
                    StunAddress4* sAddr);

// One binding test from srcAddr (addr 0: any address; port 0: any port). testNum 1 is a plain
// request, 2 asks the server to answer from its other address and port, 3 from its other port.
// Writes the mapped and the server's changed address; returns 0 on an answer, -1 without one.
int stunTest(StunAddress4* dest, int testNum, bool verbose, StunAddress4* srcAddr, StunAddress4* mappedAddr,
             StunAddress4* changedAddr);

// Reads a binding response with the given transaction id: 0 and the addresses when it is one,
// -1 for anything else (other ids, error responses, truncated or malformed attributes).
int stunParseResponse(const uint8_t* data, size_t length, const uint8_t transactionId[16],
                      StunAddress4* mapped, StunAddress4* changed);

// Changes the retransmission schedule: the first wait in ms, doubled after every request, and
// the number of requests per test (tests use short schedules against local servers).
void stunSetRetransmissions(int firstWaitMs, int requests);
