// The receiver on its own: datagram checks, the packet store and its order, duplicates, filler
// slots, receive states, payload detection, concealment and the surround block layout.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveLink.h"
#include "LiveUDP.h"
#include "TestSupport.h"
#include "codecs/ULCCEncDec.h"

using namespace vesktest;

namespace {

struct Rx {
    livelib lib;
    initlive setup{};
    explicit Rx(int protocol = PROTO_RTP, uint32_t latency = 60 | (200u << 16), int encoder = ENC_NO_ENCODING,
                int channels = 2) {
        fillEngineSetup(&setup, protocol, encoder, channels, 2, int(latency & 0xFFFF), int(latency >> 16));
        lib.Init(&setup);
    }
    liveudp* r() { return lib.Core()->receiver; }
    ConnectionQuality quality() {
        ConnectionQuality send{}, receive{};
        lib.GetConnectionQuality(&send, &receive);
        return receive;
    }
    int send(const std::vector<uint8_t>& p) {
        std::vector<uint8_t> copy(p);
        return lib.ReceiveUDP(copy.data(), int(copy.size()));
    }
};

// A clock of the test's own for the receiver (its arrival times and receive states), set with
// SetClock: time moves only when the test moves it.
std::atomic<int64_t> gVirtualMs{1000};
int64_t VirtualClock() { return gVirtualMs.load(); }

std::vector<uint8_t> Payload(size_t n, uint8_t fill = 0x11) { return std::vector<uint8_t>(n, fill); }

// A datagram with its header bytes changed after it was built.
std::vector<uint8_t> Mangled(std::vector<uint8_t> p, std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
    for (auto& b : bytes) {
        if (b.first >= p.size()) p.resize(b.first + 1);
        p[b.first] = b.second;
    }
    return p;
}

struct ResultCase {
    const char* name;
    std::vector<uint8_t> datagram;
    int result;
    bool stored;
};

TEST(Receiver, DatagramResultsAndTheStoreSurvivesMalformedOnes) {
    const std::vector<uint8_t> good = rtpPacket(96, 100, 0, 0x1234, Payload(40));
    std::vector<uint8_t> csrcTooLong = rtpPacket(96, 100, 0, 1, Payload(8));
    csrcTooLong[0] = 0x80 | 0x0F;  // 15 CSRC entries announced, 8 bytes present
    std::vector<uint8_t> extBeyond = rtpPacket(96, 100, 0, 1, {'V', 'S', 0, 9, 0, 0, 0, 0});
    extBeyond[0] |= 0x10;
    std::vector<uint8_t> extHeadCut = rtpPacket(96, 100, 0, 1, {'V', 'S'});
    extHeadCut[0] |= 0x10;
    std::vector<uint8_t> padZero = rtpPacket(96, 100, 0, 1, Payload(8, 0));
    padZero[0] |= 0x20;
    std::vector<uint8_t> padBeyond = rtpPacket(96, 100, 0, 1, Payload(8, 200));
    padBeyond[0] |= 0x20;
    const ResultCase cases[] = {
        {"eleven bytes", std::vector<uint8_t>(good.begin(), good.begin() + 11), -1, false},
        {"header only", rtpPacket(96, 100, 0, 1, {}), 1, true},
        {"version 1", Mangled(good, {{0, 0x40}}), 1, false},
        {"CSRC list beyond the end", csrcTooLong, 2, false},
        {"extension beyond the end", extBeyond, 2, false},
        {"extension head cut", extHeadCut, 2, false},
        {"padding of zero", padZero, 2, false},
        {"padding beyond the header", padBeyond, 2, false},
        {"MPEG header cut", rtpPacket(14, 100, 0, 1, {0, 0}), 2, false},
        {"2048 bytes", rtpPacket(96, 100, 0, 1, Payload(2036)), 3, false},
        {"payload beyond the working buffer", rtpPacket(96, 100, 0, 1, Payload(1505)), 3, false},
        {"largest payload", rtpPacket(96, 100, 0, 1, Payload(1504)), 0, true},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rx rx;
        ASSERT_TRUE(rx.r()->TryDecodeToken());  // nothing decodes while the store is looked at
        // Five good packets wait in the store; a bad datagram must not empty it.
        for (int s = 0; s < 5; ++s) ASSERT_EQ(rx.send(rtpPacket(96, 10 + s, 0, 1, Payload(40))), 0);
        ASSERT_EQ(rx.r()->StoredPackets(), 5);
        EXPECT_EQ(rx.send(c.datagram), c.result);
        EXPECT_EQ(rx.r()->StoredPackets(), 5 + (c.stored ? 1 : 0));
        const bool malformed = !c.stored && c.result > 0;
        EXPECT_EQ(rx.r()->Malformed(), malformed ? 1 : 0);
    }
}

// The extension follows the CSRC list; the far end's figures come out of it.
TEST(Receiver, ExtensionAfterTheContributingSources) {
    struct Case {
        const char* name;
        std::vector<uint8_t> ext;
        int figure0, figure1, farByte;
    } cases[] = {
        {"link report", {'V', 'S', 0, 1, 0x01, 0x02, 0x03, 0x04}, 0x0304, 0x0102, 0},
        {"own block", {'P', 'X', 0, 2, 0, 0, 0, 0, 0x00, 0x05, 0x00, 0x07}, 7, 5, 0},
        {"recording state", {'V', 'P', 0, 1, 1, 0, 0, 0}, -1, 0, 1},
        {"unknown tag skipped", {'Z', 'Z', 0, 1, 9, 9, 9, 9}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rx rx;
        std::vector<uint8_t> body = {0xAA, 0xAA, 0xAA, 0xAA, 0xBB, 0xBB, 0xBB, 0xBB};  // two CSRC
        body.insert(body.end(), c.ext.begin(), c.ext.end());
        body.push_back(0x42);
        std::vector<uint8_t> p = rtpPacket(96, 1, 0, 1, body);
        p[0] = 0x80 | 0x10 | 2;
        ASSERT_EQ(rx.send(p), 0);
        ConnectionQuality send{}, receive{};
        rx.setup.encoderType = ENC_L16;
        rx.lib.GetConnectionQuality(&send, &receive);
        EXPECT_EQ(send.jitterPercent, c.figure0);
        EXPECT_EQ(send.sequenceErrors, c.figure1);
        EXPECT_EQ(receive.farRecording, c.farByte);
        unsigned char first = 0;
        EXPECT_EQ(rx.r()->RecMsg(&first), 1);
        EXPECT_EQ(first, 0x42);  // the payload starts right after the extension
    }
}

std::vector<int> Delivered(liveudp* r, int count) {
    std::vector<int> got;
    for (int i = 0; i < count; ++i) {
        unsigned char b[kWorkBytes];
        int n = r->RecMsg(b);
        got.push_back(n > 0 ? b[0] : n);
    }
    return got;
}

TEST(Receiver, PacketOrderAcrossTheWrapLossesAndLatePackets) {
    {
        Rx rx;
        ASSERT_TRUE(rx.r()->TryDecodeToken());
        const int seqs[] = {0, 65534, 1, 65533, 65535};
        for (int s : seqs) rx.send(rtpPacket(96, s, 0, 1, {uint8_t(s & 0xFF)}));
        EXPECT_EQ(Delivered(rx.r(), 6), (std::vector<int>{0xFD, 0xFE, 0xFF, 0x00, 0x01, 0}));
    }
    {
        Rx rx;
        ASSERT_TRUE(rx.r()->TryDecodeToken());
        for (int s = 0; s < 5; ++s) rx.send(rtpPacket(96, s, 0, 1, {uint8_t(s)}));
        EXPECT_EQ(Delivered(rx.r(), 5), (std::vector<int>{0, 1, 2, 3, 4}));
        rx.send(rtpPacket(96, 7, 0, 1, {7}));
        // Two sequence numbers missing: two losses before the packet that follows them.
        EXPECT_EQ(Delivered(rx.r(), 3), (std::vector<int>{-1, -1, 7}));
        rx.send(rtpPacket(96, 6, 0, 1, {6}));  // after its turn
        rx.send(rtpPacket(96, 8, 0, 1, {8}));
        EXPECT_EQ(Delivered(rx.r(), 2), (std::vector<int>{8, 0}));
    }
}

// A stream running in order through the 16-bit wrap: the order check and the jitter
// measurement take 65535 -> 0 as the next packet, and a missing packet right at the wrap counts
// as exactly one loss and one sequence error. The stream runs on the real clock, where a fast
// machine hands all of it over within a millisecond, and on a virtual one with every packet at
// the same instant: at the receiver's time origin (a burst right after it was built or reset)
// and seconds later (a burst after a network stall). No arrival time may be taken for "no
// packet yet", or the next packet restarts the measurement and the count of errors is lost.
TEST(Receiver, SequenceChecksAcrossTheWrap) {
    struct Case {
        const char* name;
        int first, count, missing;  // sequence numbers first.. (mod 65536), one of them left out
        std::vector<int> delivered;  // the low byte of each packet handed on, -1 for a loss
        int sequenceErrors;
    } cases[] = {
        {"in order", 65530, 12, -1, {0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}, 0},
        {"0 lost", 65530, 12, 0, {0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, -1, 0x01, 0x02, 0x03, 0x04, 0x05}, 1},
        {"65535 lost", 65530, 12, 65535, {0xFA, 0xFB, 0xFC, 0xFD, 0xFE, -1, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}, 1},
    };
    struct Clock {
        const char* name;
        bool virtualTime;
        int64_t afterOriginMs;  // virtual time: when the whole stream arrives
    } clocks[] = {
        {"real clock", false, 0},
        {"every packet at the origin", true, 0},
        {"every packet at one instant after a stall", true, 5000},
    };
    for (const Clock& clock : clocks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(clock.name) + ": " + c.name);
            Rx rx;
            if (clock.virtualTime) {
                gVirtualMs = 1000;
                rx.r()->SetClock(VirtualClock);
                gVirtualMs = 1000 + clock.afterOriginMs;
            }
            ASSERT_TRUE(rx.r()->TryDecodeToken());
            for (int i = 0; i < c.count; ++i) {
                const int seq = (c.first + i) & 0xFFFF;
                if (seq != c.missing) rx.send(rtpPacket(96, seq, uint32_t(i * 48), 1, {uint8_t(seq & 0xFF)}));
            }
            EXPECT_EQ(Delivered(rx.r(), int(c.delivered.size())), c.delivered);
            const ConnectionQuality q = rx.quality();
            EXPECT_EQ(q.sequenceErrors, c.sequenceErrors);
            // Packets that all arrive at once show no jitter.
            if (clock.virtualTime) EXPECT_EQ(q.jitterPercent, 0);
        }
    }
}

TEST(Receiver, DuplicatesAreDroppedAndTheWatchedOneCounted) {
    Rx rx;
    ASSERT_TRUE(rx.r()->TryDecodeToken());
    EXPECT_EQ(rx.send(rtpPacket(96, 1, 0, 1, {1})), 0);
    EXPECT_EQ(rx.send(rtpPacket(96, 1, 0, 1, {1})), 0);  // the watched key: counted
    EXPECT_EQ(rx.r()->StoredPackets(), 1);
    EXPECT_EQ(rx.send(rtpPacket(96, 2, 0, 1, {2})), 0);  // a new period starts: last period had one
    EXPECT_EQ(rx.quality().duplicates, 1);
    EXPECT_EQ(rx.send(rtpPacket(96, 1, 0, 1, {1})), 0);  // no longer watched
    EXPECT_EQ(rx.r()->StoredPackets(), 2);
    ConnectionQuality q = rx.quality();
    EXPECT_EQ(q.sequenceErrors, 0);
}

// 20 ms G.711 packets: 50 packets per second once decoded.
void StartG711(Rx& rx, int packets) {
    for (int s = 0; s < packets; ++s) rx.send(rtpPacket(8, s, uint32_t(s * 160), 1, Payload(160, 0xD5)));
}

TEST(Receiver, RaisingTheMinimumLatencyAddsFillerSlots) {
    struct Case {
        int raiseMs;
        int fillers;
    } cases[] = {{100, 5}, {10, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raiseMs);
        Rx rx(PROTO_RTP, 60 | (200u << 16));
        StartG711(rx, 8);
        ASSERT_EQ(rx.r()->DetectedType(), ENC_G711_A);
        const int pps = rx.quality().packetsPerSecond;  // near 50: the converter's start shortens one
        ASSERT_GE(pps, 45);
        ASSERT_LE(pps, 60);
        ASSERT_TRUE(rx.r()->TryDecodeToken());
        rx.lib.setOption(OPT_LATENCY_WINDOW, (60 + c.raiseMs) | (200 << 16));
        const int before = rx.r()->StoredPackets();
        rx.send(rtpPacket(8, 8, 0, 1, Payload(160, 0xD5)));  // the worker adds what was asked for
        EXPECT_EQ(rx.r()->StoredPackets(), before + 1 + c.fillers);
        rx.r()->ReleaseDecodeToken();
        EXPECT_EQ(rx.lib.GetCurrentJitterBuffer(), (60 + c.raiseMs) | (200 << 16));
        EXPECT_EQ(rx.quality().latencyMs, 60 + c.raiseMs);
    }
}

// The receive state on a virtual clock, at the edges of its 500 ms times.
TEST(Receiver, ReceiveStateTimes) {
    Rx rx;
    liveudp* r = rx.r();
    gVirtualMs = 1000;
    r->SetClock(VirtualClock);
    auto state = [&] { return rx.setup.stateBits & 7; };
    EXPECT_EQ(state(), RX_NOTHING);
    r->SetError(RX_OK);
    EXPECT_EQ(state(), RX_OK);  // nothing shown: at once
    // Losses go on: shown as 2, as 6 once the run (from the second loss) is older than 500 ms.
    const struct {
        int64_t at;
        int state;
    } losses[] = {{1000, RX_CONCEALED}, {1300, RX_CONCEALED}, {1800, RX_CONCEALED}, {1801, RX_LOSSES}};
    for (const auto& loss : losses) {
        gVirtualMs = loss.at;
        r->SetError(RX_CONCEALED);
        EXPECT_EQ(state(), loss.state) << loss.at;
    }
    gVirtualMs = 2300;
    r->SetError(RX_OK);
    EXPECT_EQ(state(), RX_LOSSES);  // shown for at least 500 ms after the last raise
    gVirtualMs = 2301;
    r->SetError(RX_OK);
    EXPECT_EQ(state(), RX_OK);
    r->SetError(RX_TIMEOUT);
    r->SetError(RX_NOTHING);
    EXPECT_EQ(state(), RX_TIMEOUT);  // an underrun does not hide the time-out
    r->SetError(RX_OK);
    EXPECT_EQ(state(), RX_OK);
}

struct DetectCase {
    const char* name;
    int payloadType;
    std::vector<uint8_t> payload;
    int type, channels, rate;
};

std::vector<uint8_t> WithFirst(std::vector<uint8_t> head, size_t total) {
    head.resize(total, 0);
    return head;
}

TEST(Receiver, PayloadDetection) {
    // 2 ms of a ULCC-24 stereo block set and of a speech block are enough for the decoders.
    const DetectCase cases[] = {
        {"G.722 by payload type", 9, Payload(160, 0x5A), ENC_G722, 1, 16000},
        {"G.711 u-law", 0, Payload(160, 0xFF), ENC_G711_U, 1, 8000},
        {"G.711 A-law", 8, Payload(160, 0xD5), ENC_G711_A, 1, 8000},
        {"L16 stereo 44.1 kHz", 10, Payload(400, 0), ENC_L16, 2, 44100},
        {"L16 mono 44.1 kHz", 11, Payload(400, 0), ENC_L16, 1, 44100},
        {"own byte: L16 mono 48 kHz", 22, WithFirst({0xC8}, 513), ENC_L16, 1, 48000},
        {"own byte: L24 four channels 96 kHz", 22, WithFirst({0x9B}, 1 + 12 * 20), ENC_L24, 4, 96000},
        {"own byte 0x49: ULCC-24 stereo", 22, WithFirst({0x49}, 200), ENC_ULCC24, 2, 48000},
        {"own byte 0x4A: ULCC speech", 22, WithFirst({0x4A}, 65), ENC_ULCC_S, 1, 9600},
        {"MPEG-2 half rate Layer II, mode 0", 14, WithFirst({0, 0, 0, 0, 0xFF, 0xF4, 0x44, 0x00}, 436), ENC_MP2, 2, 24000},
        {"MPEG-1 Layer II mono", 14, WithFirst({0, 0, 0, 0, 0xFF, 0xFD, 0x84, 0xC0}, 388), ENC_MP2, 1, 48000},
    };
    for (const DetectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rx rx;
        ASSERT_EQ(rx.send(rtpPacket(c.payloadType, 1, 0, 1, c.payload)), 0);
        std::vector<int32_t> out(kWavBufSamples);
        rx.r()->WavLoadUdp(out.data());
        EXPECT_EQ(rx.r()->DetectedType(), c.type);
        EXPECT_EQ(rx.r()->StreamChannels(), c.channels);
        EXPECT_EQ(rx.r()->StreamRate(), c.rate);
        EXPECT_EQ(rx.setup.farEncoderType, c.type);
        EXPECT_EQ(rx.setup.farChannels, c.channels);
        EXPECT_EQ(rx.setup.farRate, c.rate);
    }
}

// Bare UDP names nothing: a sample codec's frame is taken as the station's own format even when
// its first bytes look like an MPEG or ADTS header (or are u-law silence); a station sending
// Layer II still finds the frame header.
TEST(Receiver, BareUdpStreamsAreTakenInTheStationsFormat) {
    struct UdpCase {
        const char* name;
        int stationType, stationChannels;
        std::vector<uint8_t> frame;
        int type, channels, rate;
    } cases[] = {
        {"L16 frame opening like Layer II", ENC_L16, 2, WithFirst({0xFF, 0xFD, 0x84, 0xC0}, 1024), ENC_L16, 2, 48000},
        {"L16 frame opening like ADTS", ENC_L16, 2, WithFirst({0xFF, 0xF9, 0x4C, 0x80}, 1024), ENC_L16, 2, 48000},
        {"L16 mono", ENC_L16, 1, Payload(512), ENC_L16, 1, 48000},
        {"u-law silence", ENC_G711_U, 1, Payload(160, 0xFF), ENC_G711_U, 1, 8000},
        {"A-law", ENC_G711_A, 1, Payload(160, 0xD5), ENC_G711_A, 1, 8000},
        {"Layer II frame", ENC_MP2, 2, WithFirst({0xFF, 0xFD, 0x84, 0xC0}, 384), ENC_MP2, 1, 48000},
    };
    for (const UdpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rx rx(PROTO_UDP, 60 | (200u << 16), c.stationType, c.stationChannels);
        ASSERT_EQ(rx.send(c.frame), 0);
        std::vector<int32_t> out(kWavBufSamples);
        rx.r()->WavLoadUdp(out.data());
        EXPECT_EQ(rx.r()->DetectedType(), c.type);
        EXPECT_EQ(rx.r()->StreamChannels(), c.channels);
        EXPECT_EQ(rx.r()->StreamRate(), c.rate);
        EXPECT_EQ(rx.setup.farEncoderType, c.type);
    }
}

// Layer III, reserved rates and a payload type nobody names are refused: no decoder, no audio,
// detection stays pending for the next payload.
TEST(Receiver, UndecodableStreamsStaySilent) {
    const DetectCase cases[] = {
        {"MPEG-1 Layer III", 14, WithFirst({0, 0, 0, 0, 0xFF, 0xFB, 0x94, 0x00}, 421), -1, 0, 0},
        {"reserved rate index", 14, WithFirst({0, 0, 0, 0, 0xFF, 0xFD, 0x8C, 0x00}, 404), -1, 0, 0},
        {"free-format bitrate", 14, WithFirst({0, 0, 0, 0, 0xFF, 0xFD, 0x04, 0x00}, 404), -1, 0, 0},
        {"dynamic type outside SIP", 111, Payload(100), -1, 0, 0},
    };
    for (const DetectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rx rx;
        for (int s = 0; s < 3; ++s) {
            ASSERT_EQ(rx.send(rtpPacket(c.payloadType, s, 0, 1, c.payload)), 0);
            std::vector<int32_t> out(kWavBufSamples);
            EXPECT_EQ(rx.r()->WavLoadUdp(out.data()), 0);
        }
        EXPECT_EQ(rx.r()->DetectedType(), -1);
        EXPECT_EQ(rx.setup.streamState & 1, 0);
    }
}

// L16 mono at 48 kHz (own byte 0xC8), 256 frames a packet, each packet a loud ramp.
std::vector<uint8_t> RampPacketPayload(int seq) {
    std::vector<uint8_t> p(1 + 512);
    p[0] = 0xC8;
    for (int i = 0; i < 256; ++i) {
        int16_t v = int16_t(20000 + (seq % 2 ? -i * 40 : i * 40));
        p[1 + 2 * i] = uint8_t(uint16_t(v) >> 8);
        p[2 + 2 * i] = uint8_t(v);
    }
    return p;
}

TEST(Receiver, LossesAreConcealedBackwardsAndCrossFadedBack) {
    Rx rx;
    liveudp* r = rx.r();
    std::vector<int32_t> out(kWavBufSamples);
    std::vector<int32_t> last;
    auto channel0 = [&](int frames) {
        std::vector<int32_t> x(frames);
        for (int i = 0; i < frames; ++i) x[i] = out[2 * i];  // output is stereo
        return x;
    };
    for (int s = 0; s < 5; ++s) {
        rx.send(rtpPacket(22, s, 0, 1, RampPacketPayload(s)));
        ASSERT_EQ(r->WavLoadUdp(out.data()), 256);
        last = channel0(256);
    }
    rx.send(rtpPacket(22, 8, 0, 1, RampPacketPayload(8)));
    // Three missing packets: three concealed frames, each the previous one backwards.
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(r->WavLoadUdp(out.data()), 256);
        std::vector<int32_t> c = channel0(256);
        for (int i = 0; i < 256; ++i) ASSERT_EQ(c[i], last[255 - i]) << k << " " << i;
        last = c;
    }
    EXPECT_EQ(r->Concealed(), 3);
    EXPECT_EQ(rx.quality().missingPackets, 3);
    EXPECT_NE(rx.setup.stateBits & 7, RX_OK);
    // The packet after the gap fades in over the concealment read backwards (64-bit products:
    // these samples times 255 do not fit 32 bits).
    ASSERT_EQ(r->WavLoadUdp(out.data()), 256);
    std::vector<int32_t> faded = channel0(256);
    for (int i = 0; i < 256; ++i) {
        int32_t fresh = int32_t(uint32_t(uint16_t(int16_t(20000 + i * 40))) << 16);
        int64_t want = (int64_t(fresh) * i + int64_t(last[255 - i]) * (256 - i)) / 256;
        ASSERT_EQ(faded[i], int32_t(want)) << i;
    }
}

// ULCC-24 surround: one block run per channel group (0-1 stereo, 2, 3, 4-5 stereo), each
// channel its own tone.
TEST(Receiver, SurroundBlocksGoToTheirChannels) {
    const int frames = 256, ch = 6;
    const double hz[ch] = {500, 750, 1000, 1500, 2000, 3000};
    std::vector<int32_t> pcm(size_t(frames) * ch);
    const int groups[4][2] = {{0, 2}, {2, 1}, {3, 1}, {4, 2}};
    std::vector<ulccencoder*> enc;
    for (auto& g : groups) enc.push_back(ULCCEncInit(g[1], 24));
    Rx rx;
    rx.setup.outputChannels = ch;
    rx.lib.Init(&rx.setup);
    std::vector<std::vector<double>> got(ch);
    for (int s = 0; s < 12; ++s) {
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < ch; ++c)
                pcm[size_t(i) * ch + c] = int32_t(0.25 * 2147483647.0 * std::sin(2 * M_PI * hz[c] * (s * frames + i) / 48000.0));
        std::vector<uint8_t> payload = {0x4C};  // ULCC-24, 48 kHz, surround of six
        for (int g = 0; g < 4; ++g) {
            std::vector<int32_t> part(size_t(frames) * groups[g][1]);
            for (int i = 0; i < frames; ++i)
                for (int c = 0; c < groups[g][1]; ++c) part[size_t(i) * groups[g][1] + c] = pcm[size_t(i) * ch + groups[g][0] + c];
            int n = ULCC24Encode(part.data(), int(part.size()), enc[g]);
            const uint8_t* b = reinterpret_cast<const uint8_t*>(part.data());
            payload.insert(payload.end(), b, b + n);
        }
        ASSERT_EQ(rx.send(rtpPacket(22, s, 0, 1, payload)), 0);
        std::vector<int32_t> out(kWavBufSamples);
        int n = rx.r()->WavLoadUdp(out.data());
        ASSERT_EQ(n, frames);
        for (int c = 0; c < ch; ++c)
            for (int i = 0; i < n; ++i) got[c].push_back(out[size_t(i) * ch + c] / 2147483648.0);
    }
    EXPECT_EQ(rx.r()->DetectedType(), ENC_ULCC24_SURR);
    for (int c = 0; c < ch; ++c) EXPECT_NEAR(dominantFrequency(got[c], 48000), hz[c], 2.0) << c;
    for (ulccencoder* e : enc) ULCCEncExit(e);
}

}  // namespace
