// Payload types within a SIP call: the receiver takes only the types the offer and answer
// settled; a stray stream of another type from the far end's host is dropped and counted and
// leaves the decoded audio exactly as it was. Plain RTP stations still detect every type.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveLink.h"
#include "LiveUDP.h"
#include "SdpMedia.h"

using namespace vesktest;

namespace {

std::atomic<int64_t> gNowMs{1000};
int64_t FixedClock() {
    return gNowMs.load();
}

SdpMedia Settled(int payloadType, const char* name, int rate) {
    SdpMedia m;
    std::memset(&m, 0, sizeof m);
    m.payloadType = payloadType;
    m.rate = rate;
    m.channels = 1;
    std::strncpy(m.name, name, sizeof m.name - 1);
    return m;
}

// G.722 payloads of a slowly changing pattern, so that every packet decodes differently.
std::vector<uint8_t> G722Payload(int seq) {
    std::vector<uint8_t> p(160);
    for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t((seq * 7 + int(i) * 13) & 0xFF);
    return p;
}

struct SipRx {
    livelib lib;
    initlive setup{};
    SdpMedia media;
    explicit SipRx(int protocol, const SdpMedia& settled) : media(settled) {
        fillEngineSetup(&setup, protocol, ENC_NO_ENCODING, 1, 2, 20, 200);
        lib.Init(&setup);
        r()->SetClock(FixedClock);
        r()->SetNegotiatedMedia(&media, 0);
    }
    liveudp* r() { return lib.Core()->receiver; }
    int send(const std::vector<uint8_t>& p) {
        std::vector<uint8_t> copy(p);
        return lib.ReceiveUDP(copy.data(), int(copy.size()));
    }
    // Sends `count` G.722 packets, each preceded by `strays` A-law packets of a sequence of
    // their own when strayType >= 0, and returns everything decoded.
    std::vector<int32_t> run(int count, int strayType, int strays) {
        std::vector<int32_t> all, out(kWavBufSamples);
        int straySeq = 30000;
        for (int i = 0; i < count; ++i) {
            for (int k = 0; strayType >= 0 && k < strays; ++k)
                send(rtpPacket(strayType, straySeq++, 0, 99, std::vector<uint8_t>(160, 0x2A)));
            EXPECT_EQ(0, send(rtpPacket(9, i + 1, uint32_t(i * 160), 7, G722Payload(i))));
            int n = r()->WavLoadUdp(out.data());
            all.insert(all.end(), out.begin(), out.begin() + (n > 0 ? n * 2 : 0));
        }
        return all;
    }
};

TEST(ReceiverPayloadTypes, StrayTypesInASipCallAreDroppedAndCounted) {
    std::vector<int32_t> clean;
    {
        SipRx rx(PROTO_SIP, Settled(9, "G722", 8000));
        clean = rx.run(40, -1, 0);
        EXPECT_EQ(ENC_G722, rx.r()->DetectedType());
        EXPECT_EQ(0, rx.r()->StrayPayloads());
    }
    ASSERT_FALSE(clean.empty());
    SipRx rx(PROTO_SIP, Settled(9, "G722", 8000));
    std::vector<int32_t> hit = rx.run(40, 8, 2);
    EXPECT_EQ(80, rx.r()->StrayPayloads());
    EXPECT_EQ(ENC_G722, rx.r()->DetectedType());
    EXPECT_EQ(0, rx.r()->Malformed());
    EXPECT_EQ(clean, hit) << "stray packets changed the decoded audio";
}

TEST(ReceiverPayloadTypes, WhatCountsAsSettled) {
    struct Case {
        const char* name;
        int protocol;
        int settledType;  // the receive format's payload type
        int ownType;      // the type this end named for its own stream (-1 none)
        int arriving;
        bool taken;
    } cases[] = {
        {"the receive format's type", PROTO_SIP, 9, -1, 9, true},
        {"another static type", PROTO_SIP, 9, -1, 8, false},
        {"a dynamic type", PROTO_SIP, 9, -1, 111, false},
        {"telephone events were not agreed", PROTO_SIP, 9, -1, 101, false},
        {"the type this end answered with", PROTO_SIP, 8, 9, 9, true},
        {"neither", PROTO_SIP, 8, 9, 0, false},
        {"far end takes our offer: first stream settles", PROTO_SIP, -2, -1, 8, true},
        {"plain RTP detects every type", PROTO_RTP, 9, -1, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SipRx rx(c.protocol, Settled(c.settledType, "G722", 8000));
        rx.r()->SetOwnPayloadType(c.ownType);
        int result = rx.send(rtpPacket(c.arriving, 1, 0, 7, std::vector<uint8_t>(160, 0x55)));
        EXPECT_EQ(c.taken ? 0 : int(RECV_PAYLOAD_TYPE), result);
        EXPECT_EQ(c.taken ? 0 : 1, rx.r()->StrayPayloads());
        EXPECT_EQ(c.taken ? 1 : 0, rx.r()->StoredPackets());
    }
}

}  // namespace
