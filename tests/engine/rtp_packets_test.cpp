// The encoder side's packets on the wire: payload types, timestamps, payload headers, several
// frames per packet, header extensions, Mayah blocks, stop packets, time diversity, bare UDP and
// the own protocol's identity and keep-alive packets. Frames go in through the real encoders;
// datagrams are taken from the send function.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LiveMic.h"
#include "codecs/fdkaacenclib.h"
#include "helpers.h"
#include "TestSupport.h"
#include "scrypt.h"

#include "AllocationCounter.h"

namespace {

// Shared by all tests in the document. The Station constructor empties it, so creating a second
// Station discards what the first one sent; anything to be compared across stations has to be
// copied out first.
std::vector<std::vector<uint8_t>> sent;

// Copies the datagram, because the caller's buffer need not keep its content after the call, and
// returns the full length as a complete send would.
int Capture(const unsigned char* data, int length)
{
    sent.emplace_back(data, data + length);
    return length;
}

// One encoder with its settings and status buffer. The mic is declared last and so destroyed
// first, while the settings and the text buffer that it was given pointers to still exist. Do not
// copy a Station: statusText would still point into the source object.
struct Station {
    initlive s{};
    char status[256] = {};
    std::unique_ptr<livemic> mic{new livemic()};

    // Fills in the settings but does not call Init, so that a test can change fields of s, such as
    // framesPerPacket or keyText, before it calls init().
    Station(int type, int channels, int rate, int protocol = PROTO_RTP)
    {
        s.encoderType = type;
        s.channels = channels;
        s.networkRate = rate;
        s.inputRate = rate;
        s.outputRate = rate;
        s.inputChannels = channels;
        s.outputChannels = channels;
        s.protocol = protocol;
        s.bitrate = 128000;
        s.variantCode = 37;
        s.statusText = status;
        s.sendDatagram = Capture;
        s.user = "";
        s.password = "";
        sent.clear();
    }
    int init() { return mic->Init(&s); }
    // Sends `frames` frames of a 1 kHz tone at -6 dBFS.
    void run(int frames, double hz = 1000.0, double amplitude = 0.5)
    {
        // The frame size comes from the set-up, so init() has to run first. After a refused set-up
        // it is 0 and the buffer holds only the 16 spare zero samples.
        const int n = s.frameSize * s.channels;
        std::vector<int> frame(size_t(n) + 16);
        for (int f = 0; f < frames; ++f) {
            for (int i = 0; i < s.frameSize; ++i) {
                // The time runs on from frame to frame within one call, so the tone has no jump at
                // frame borders. A second call to run() starts again at phase zero.
                double t = double(f * s.frameSize + i) / s.inputRate;
                // Samples span the whole 32-bit range: amplitude 0.5 peaks near 1073741824. An
                // amplitude above 1 would not fit the int.
                int v = int(std::lround(amplitude * 2147483647.0 * std::sin(2 * M_PI * hz * t)));
                // Channels are interleaved and carry the same value: with two channels, sample i
                // lands in entries 2i and 2i + 1.
                for (int c = 0; c < s.channels; ++c)
                    frame[size_t(i) * s.channels + c] = v;
            }
            mic->ReceiveAudio(frame.data());
        }
    }
};

// Byte 1 of the RTP header holds the marker in its top bit and the payload type in the lower
// seven, hence the masks 0x7F here and 0x80 in Marker.
int PayloadType(const std::vector<uint8_t>& p) { return p[1] & 0x7F; }
bool Marker(const std::vector<uint8_t>& p) { return (p[1] & 0x80) != 0; }
int Sequence(const std::vector<uint8_t>& p) { return p[2] << 8 | p[3]; }
uint32_t Timestamp(const std::vector<uint8_t>& p)
{
    // The casts come before the shifts because a uint8_t is promoted to a signed int, where a
    // first byte of 0x80 or more would be shifted into the sign bit. The unsigned result also lets
    // differences wrap correctly.
    return uint32_t(p[4]) << 24 | uint32_t(p[5]) << 16 | uint32_t(p[6]) << 8 | p[7];
}
// Offset of the payload after the header and its extension.
size_t AfterExtension(const std::vector<uint8_t>& p)
{
    // Without the extension bit the payload starts right after the 12 fixed bytes; contributing
    // sources are not taken into account.
    if ((p[0] & 0x10) == 0)
        return 12;
    // 12 fixed bytes plus 4 bytes of extension header, then the length field counted in 32-bit
    // words. A length of 4 puts the payload at 16 + 16 = 32.
    return 16 + 4 * size_t(p[14] << 8 | p[15]);
}
std::string Tag(const std::vector<uint8_t>& p)
{
    if ((p[0] & 0x10) == 0)
        return "";
    // Built with an explicit length because the two bytes need not be text: a Mayah block starts
    // with a zero byte, which would end a C string at once.
    return std::string(reinterpret_cast<const char*>(&p[12]), 2);
}

}  // namespace

// Payload type, timestamp step and payload header per encoder type, protocol and rate.
TEST(RtpPackets, PayloadTypesTimestampsAndPayloadHeaders)
{
    // A sipPt of -1 stands for no negotiated type. The step is the timestamp advance per packet:
    // Layer II counts a 90 kHz clock, so 1152 samples at 48000 Hz give 1152 x 90000 / 48000 =
    // 2160, and at 32000 Hz 3240. The header lists the bytes expected in front of the encoded
    // data; for Opus Audio that is the bitrate in units of 4000, 128000 / 4000 = 32.
    struct Case {
        const char* what;
        int type, channels, rate, protocol, sipPt;
        int pt;
        uint32_t step;
        std::vector<uint8_t> header;
    } cases[] = {
        {"Layer II 48 kHz", ENC_MP2, 2, 48000, PROTO_RTP, -1, 14, 2160, {0, 0, 0, 0}},
        {"Layer II 32 kHz counts 90 kHz", ENC_MP2, 2, 32000, PROTO_RTP, -1, 14, 3240, {0, 0, 0, 0}},
        {"G.722", ENC_G722, 1, 48000, PROTO_RTP, -1, 9, 160, {}},
        {"G.711 A-law", ENC_G711_A, 1, 48000, PROTO_RTP, -1, 8, 160, {}},
        {"G.711 u-law", ENC_G711_U, 1, 48000, PROTO_RTP, -1, 0, 160, {}},
        {"G.711 u-law negotiated", ENC_G711_U, 1, 48000, PROTO_SIP, 0, 0, 160, {}},
        {"ULCC stereo", ENC_ULCC, 2, 48000, PROTO_RTP, -1, 22, 512, {0x09}},
        {"ULCC-24 mono 96 kHz", ENC_ULCC24, 1, 96000, PROTO_RTP, -1, 22, 512, {0x58}},
        {"ULCC-24 four channels", ENC_ULCC24, 4, 48000, PROTO_RTP, -1, 22, 256, {0x4B}},
        {"ULCC-s", ENC_ULCC_S, 1, 48000, PROTO_RTP, -1, 22, 192, {0x0A}},
        {"L16 mono 44.1 kHz", ENC_L16, 1, 44100, PROTO_RTP, -1, 11, 512, {}},
        {"L16 stereo 44.1 kHz", ENC_L16, 2, 44100, PROTO_RTP, -1, 10, 256, {}},
        {"L16 mono 48 kHz", ENC_L16, 1, 48000, PROTO_RTP, -1, 22, 512, {0xC8}},
        {"L16 under SIP", ENC_L16, 2, 48000, PROTO_SIP, -1, 97, 256, {}},
        {"L16 negotiated", ENC_L16, 2, 48000, PROTO_SIP, 96, 96, 256, {}},
        {"L24 stereo 96 kHz", ENC_L24, 2, 96000, PROTO_RTP, -1, 22, 192, {0x99}},
        {"L24 under SIP", ENC_L24, 2, 48000, PROTO_SIP, -1, 97, 192, {}},
        {"Opus Audio", ENC_OPUS_AUDIO, 2, 48000, PROTO_RTP, -1, 21, 960, {128000 / 4000}},
        {"Opus negotiated", ENC_OPUS_AUDIO, 2, 48000, PROTO_SIP, 101, 101, 960, {}},
        {"own protocol", ENC_G722, 1, 48000, PROTO_VESK, -1, 9, 160, {}},
    };
    for (const Case& c : cases) {
        Station st(c.type, c.channels, c.rate, c.protocol);
        ASSERT_EQ(st.init(), 0) << c.what << ": " << st.status;
        // Set after init() here but before it in the AAC test; both go on to check the payload
        // type, so either order has to work.
        st.mic->SetSipPayloadType(c.sipPt);
        st.run(6);
        // Six frames go in but only four packets are demanded, which leaves room for an encoder
        // that holds back its first output.
        ASSERT_GE(sent.size(), 4u) << c.what;
        for (size_t i = 0; i < sent.size(); ++i) {
            const auto& p = sent[i];
            // Checks the version field alone (2 in the top two bits); the extension bit in the
            // same byte may differ from packet to packet.
            EXPECT_EQ(p[0] & 0xC0, 0x80) << c.what;
            EXPECT_EQ(PayloadType(p), c.pt) << c.what;
            EXPECT_EQ(Sequence(p), int(i)) << c.what;
            // The marker is expected on the second packet, index 1, and on no other, the first
            // included.
            EXPECT_EQ(Marker(p), i == 1) << c.what << " packet " << i;
            EXPECT_EQ(memcmp(&p[8], &sent[0][8], 4), 0) << c.what << ": one SSRC";
            size_t at = AfterExtension(p);
            // Has to be fatal: the next check builds a vector from this range. The strict
            // comparison also demands at least one byte of data behind the payload header.
            ASSERT_GT(p.size(), at + c.header.size()) << c.what;
            EXPECT_EQ(std::vector<uint8_t>(p.begin() + at, p.begin() + at + c.header.size()), c.header) << c.what;
            if (i > 0)
                EXPECT_EQ(Timestamp(p) - Timestamp(sent[i - 1]), c.step) << c.what;
        }
        EXPECT_EQ(Timestamp(sent[0]), 0u) << c.what;
    }
}

// Payload sizes of the PCM and sample codecs follow from the frame length.
TEST(RtpPackets, PayloadSizes)
{
    // The PCM sizes are samples x channels x bytes per sample: L16 stereo 256 x 2 x 2 = 1024, L16
    // with four channels 128 x 4 x 2 = 1024, L24 stereo 192 x 2 x 3 = 1152. G.722 and G.711 give
    // 160 bytes for 20 ms at 64 kbit/s.
    struct Case {
        int type, channels, rate;
        size_t payload;
    } cases[] = {
        {ENC_G722, 1, 48000, 160}, {ENC_G711_A, 1, 48000, 160}, {ENC_L16, 2, 48000, 1024},
        {ENC_L24, 2, 48000, 1152}, {ENC_ULCC_S, 1, 48000, 128}, {ENC_L16, 4, 48000, 1024},
    };
    for (const Case& c : cases) {
        Station st(c.type, c.channels, c.rate, PROTO_SIP);
        st.mic->SetSipPayloadType(96);
        ASSERT_EQ(st.init(), 0) << st.status;
        st.run(3);
        ASSERT_EQ(sent.size(), 3u) << c.type;
        for (const auto& p : sent)
            EXPECT_EQ(p.size() - AfterExtension(p), c.payload) << c.type;
    }
}

// Full-scale PCM never wraps: positive full scale stays the largest positive code.
TEST(RtpPackets, PcmSaturatesAtFullScale)
{
    for (int type : {ENC_L16, ENC_L24}) {
        // Bare UDP has no header, so byte 0 of the datagram is the first byte of the first sample.
        Station st(type, 1, 48000, PROTO_UDP);
        ASSERT_EQ(st.init(), 0);
        std::vector<int> frame(size_t(st.s.frameSize), INT32_MAX);
        // The second sample takes the negative extreme, so one datagram shows both ends of the
        // range.
        frame[1] = INT32_MIN;
        st.mic->ReceiveAudio(frame.data());
        ASSERT_EQ(sent.size(), 1u);
        const auto& p = sent[0];
        // The most significant byte comes first. A conversion that rounded up past the top would
        // give 0x80 here, the largest negative value.
        EXPECT_EQ(p[0], 0x7F) << type;
        EXPECT_EQ(p[1], 0xFF) << type;
        // Byte offset of the second sample, which equals the width of one mono sample: 2 for L16,
        // 3 for L24.
        size_t w = type == ENC_L16 ? 2 : 3;
        EXPECT_EQ(p[w], 0x80) << type;
        EXPECT_EQ(p[w + 1], 0x00) << type;
    }
    // The lowest, a middle and the highest value of an 8-bit noise range. Positive full scale has
    // to give exactly 32767 with each, while the negative end may be lifted by up to two codes, to
    // -32766; a wrap would show as a large positive number.
    for (uint32_t noise : {0u, 0x7Fu, 0xFFu}) {
        EXPECT_EQ(DitherTo16(INT32_MAX, noise), 32767);
        EXPECT_LE(DitherTo16(INT32_MIN, noise), -32766) << "no wrap at negative full scale";
    }
}

// Bare UDP carries the encoded frame and nothing else.
TEST(RtpPackets, BareUdpCarriesOnlyTheFrame)
{
    Station st(ENC_L16, 1, 48000, PROTO_UDP);
    ASSERT_EQ(st.init(), 0);
    std::vector<int> frame(size_t(st.s.frameSize));
    // Sample i holds the number i in its upper 16 bits, so the 16-bit output should be i itself
    // and a position in the datagram can be checked against a known value.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = int(i) << 16;
    st.mic->ReceiveAudio(frame.data());
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), frame.size() * 2);
    // Sample 300 is 0x012C, so byte 600 is 0x01 and byte 601 is 0x2C. An index above 255 makes
    // both bytes non-zero and different, and a swapped byte order would show.
    EXPECT_EQ(sent[0][2 * 300 + 1], 300 & 0xFF);
    EXPECT_EQ(sent[0][2 * 300], 300 >> 8);
}

// Several frames share a packet; timestamps and bytes add up; a packet never outgrows its buffer.
TEST(RtpPackets, SeveralFramesPerPacket)
{
    // Three G.722 frames of 160 bytes make 480 bytes and advance the clock by 480. Nine G.711
    // frames at two per packet give four packets; the ninth frame is still waiting for a partner
    // when the test ends. The four-channel L24 frames, 96 x 4 x 3 = 1152 bytes, also go out one by
    // one although two per packet are asked for.
    struct Case {
        int type, channels, fpp, frames;
        size_t packets, payload;
        uint32_t step;
    } cases[] = {
        {ENC_G722, 1, 3, 9, 3, 480, 480},
        {ENC_G711_U, 1, 2, 9, 4, 320, 320},
        {ENC_L16, 1, 3, 6, 6, 1024, 512},   // a second frame would not fit: sent one by one
        {ENC_L24, 4, 2, 4, 4, 1152, 96},
    };
    for (const Case& c : cases) {
        Station st(c.type, c.channels, 48000, PROTO_SIP);
        // Set before init(), which checks this value and may derive the frame length from it.
        st.s.framesPerPacket = uint8_t(c.fpp);
        st.mic->SetSipPayloadType(96);
        ASSERT_EQ(st.init(), 0) << st.status;
        st.run(c.frames);
        ASSERT_EQ(sent.size(), c.packets) << c.type;
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_LE(sent[i].size(), size_t(kRtpPacketMax));
            EXPECT_EQ(sent[i].size() - AfterExtension(sent[i]), c.payload) << c.type;
            if (i > 0)
                EXPECT_EQ(Timestamp(sent[i]) - Timestamp(sent[i - 1]), c.step) << c.type;
        }
    }
    // ULCC sends its shorter frames one per packet.
    Station u(ENC_ULCC, 2, 48000);
    // For ULCC the setting shortens the frame instead of filling the packet: a stereo station gets
    // 192 samples at a value of 2 and 96 at 3, so six frames still make six packets.
    u.s.framesPerPacket = 3;
    ASSERT_EQ(u.init(), 0);
    EXPECT_EQ(u.s.frameSize, 96);
    u.run(6);
    EXPECT_EQ(sent.size(), 6u);
}

// AAC under SIP: each packet starts with one RFC 3640 AU-header section for all its units.
TEST(RtpPackets, AacAccessUnitsUnderSip)
{
    for (int fpp : {1, 2, 3}) {
        Station st(ENC_AAC_LC, 2, 48000, PROTO_SIP);
        st.s.framesPerPacket = uint8_t(fpp);
        st.mic->SetSipPayloadType(96);
        ASSERT_EQ(st.init(), 0) << st.status;
        // 24 frames give at most 8 packets at three frames per packet, so the demand for four
        // leaves room for the encoder's start-up delay.
        st.run(24);
        ASSERT_GE(sent.size(), 4u) << fpp;
        for (size_t i = 0; i < sent.size(); ++i) {
            const auto& p = sent[i];
            EXPECT_TRUE(Marker(p)) << "every AAC packet under SIP";
            EXPECT_EQ(PayloadType(p), 96);
            size_t at = AfterExtension(p);
            // The section opens with the total length of its AU headers in bits, 16 for each unit:
            // three units give 48.
            int bits = p[at] << 8 | p[at + 1];
            ASSERT_EQ(bits, 16 * fpp);
            // Each 16-bit AU header holds the unit's size in its upper 13 bits and an index in the
            // lower 3, so the shift by 3 leaves the size. A unit of 341 bytes is written as
            // 0x0AA8.
            size_t sum = 0;
            for (int k = 0; k < fpp; ++k)
                sum += size_t(p[at + 2 + 2 * k] << 8 | p[at + 3 + 2 * k]) >> 3;
            // The 2 length bytes, 2 bytes per header and all units have to end exactly at the end
            // of the packet, which rules out padding and a second header section between units.
            EXPECT_EQ(at + 2 + 2 * fpp + sum, p.size()) << "AU sizes add up to the payload";
            if (i > 0)
                EXPECT_EQ(Timestamp(p) - Timestamp(sent[i - 1]), uint32_t(1024 * fpp));
        }
    }
}

// The extensions of an authenticated, named stream come in their fixed places; the
// authentication block opens with the key and names this stream.
TEST(RtpPackets, ExtensionsOfAnAuthenticatedStream)
{
    // The key, the name and the password are set before init(), the recording flag after it. One
    // frame goes into each packet, so the packet index below is also the frame index.
    Station st(ENC_G722, 1, 48000);
    st.s.keyText = "deployment-secret";
    st.s.stationNameText = "A station name of forty characters long!";
    st.s.password = "pw";
    ASSERT_EQ(st.init(), 0);
    st.mic->setOption(OPT_RECORDING, 1);
    st.run(40);
    ASSERT_EQ(sent.size(), 40u);
    // Takes the same key bytes as the station, without the terminating zero, and so plays the
    // receiving side.
    SCrypt reader;
    reader.setKey(reinterpret_cast<const unsigned char*>(st.s.keyText), strlen(st.s.keyText));
    for (size_t s = 0; s < sent.size(); ++s) {
        const auto& p = sent[s];
        // Each kind of extension has its own place in a cycle of packets: VK in 1, 9, 17 and so
        // on, VN in 2, 18 and 34, VP in 3, 19 and 35. The places never meet, so a packet needs
        // room for one extension only.
        std::string want = s % 8 == 1 ? "VK" : s % 16 == 2 ? "VN" : s % 16 == 3 ? "VP" : "";
        ASSERT_EQ(Tag(p), want) << s;
        if (want == "VK") {
            // Four words, that is 16 encrypted bytes. Byte 15 is the low byte of the length field.
            ASSERT_EQ(p[15], 4);
            char* plain = reader.decrypt(reinterpret_cast<const char*>(&p[16]), 16);
            ASSERT_NE(plain, nullptr) << s;
            EXPECT_EQ(memcmp(plain, &p[8], 4), 0) << "SSRC";
            // The decrypted block holds the SSRC in bytes 0 to 3, a time value in 4 to 7 and the
            // password's checksum in 8 to 11. memcpy reads the numbers without asking for an
            // aligned address.
            uint32_t ts, check;
            memcpy(&ts, plain + 4, 4);
            memcpy(&check, plain + 8, 4);
            // The time value is this packet's own timestamp plus a constant, which ties the block
            // to the packet that carries it; a block copied into a later packet would not match.
            EXPECT_EQ(ts, Timestamp(p) + kStreamAuthConstant);
            EXPECT_EQ(check, crc(reinterpret_cast<unsigned char*>(const_cast<char*>("pw")), 2));
        } else if (want == "VN") {
            // Eight words make 32 bytes, so the 40-character name is cut after its 32nd character,
            // with no terminating zero in the packet.
            ASSERT_EQ(p[15], 8);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[16]), 32), std::string(st.s.stationNameText, 32));
        } else if (want == "VP") {
            EXPECT_EQ(p[15], 1);
            EXPECT_EQ(p[16], 1);
        }
    }
    // A wrong key does not open the block.
    SCrypt wrong;
    wrong.setKey(reinterpret_cast<const unsigned char*>("other"), 5);
    // There are five VK blocks among the 40 packets, at 1, 9, 17, 25 and 33. One chance success
    // with the wrong key is tolerated, so that the test does not hang on how a particular block
    // happens to decrypt.
    int opened = 0;
    for (size_t s = 1; s < sent.size(); s += 8)
        opened += wrong.decrypt(reinterpret_cast<const char*>(&sent[s][16]), 16) != nullptr;
    EXPECT_LE(opened, 1);
}

// Flags and link reports; Mayah blocks and their precedence.
TEST(RtpPackets, FlagsLinkReportAndMayahBlocks)
{
    {
        Station st(ENC_G722, 1, 48000);
        st.s.flagsOut[0] = 4;
        st.s.flagsOut[3] = 0x30;
        // The mic is given the addresses of both records. The test changes sendRecord further down
        // without another SetLinkFigures call and counts on the new value being seen.
        ConnectionQuality receive{}, sendRecord{};
        // Wider than the 16-bit field in the report, of which the low 16 bits, 0x2345, are
        // expected.
        receive.missingPackets = 0x12345;
        receive.jitterPercent = 250;
        ASSERT_EQ(st.init(), 0);
        st.mic->setOption(OPT_LINK_REPORT, 1);
        st.mic->SetLinkFigures(&receive, &sendRecord);
        // 21 packets, indices 0 to 20, reach the VF places 4 and 20 as well as the VS places 0, 8
        // and 16.
        st.run(21);
        for (size_t s = 0; s < sent.size(); ++s) {
            std::string want = s % 16 == 4 ? "VF" : s % 8 == 0 ? "VS" : "";
            ASSERT_EQ(Tag(sent[s]), want) << s;
        }
        // Two words of flags: flagsOut[0] lands in byte 16 and flagsOut[3] in byte 19, so the
        // bytes keep their order.
        EXPECT_EQ(sent[4][15], 2);
        EXPECT_EQ(sent[4][16], 4);
        EXPECT_EQ(sent[4][19], 0x30);
        const auto& vs = sent[8];
        EXPECT_EQ(vs[16] << 8 | vs[17], 0x2345);
        EXPECT_EQ(vs[18] << 8 | vs[19], 1000) << "jitter load is capped";
        // Mode 2 waits for a report of the far end; no receiver, no report.
        sent.clear();
        // A jitter of -1 stands for no report received from the far end. The 17 packets that
        // follow span two full cycles of 8, so a report sent in spite of it would be caught.
        sendRecord.jitterPercent = -1;
        st.mic->setOption(OPT_LINK_REPORT, 2);
        st.run(17);
        for (const auto& p : sent)
            EXPECT_NE(Tag(p), "VS");
        // Without the records there is nothing to report, even in mode 1, which sent reports at
        // the start of this test.
        st.mic->SetLinkFigures(nullptr, nullptr);
        st.mic->setOption(OPT_LINK_REPORT, 1);
        sent.clear();
        st.run(17);
        for (const auto& p : sent)
            EXPECT_NE(Tag(p), "VS");
    }
    // at2 and at3 are the tags expected on packets 2 and 3. Mayah blocks use both places unless
    // the station's own extensions claim them: a key puts VP on packet 3, and a key with a name
    // also puts VN on packet 2.
    struct Case {
        const char* key;
        const char* name;
        std::string at2, at3;
    };
    // The length is given because the first byte is zero; without it the string would be empty.
    const std::string mayah("\x00\x45", 2);
    const Case cases[] = {{nullptr, nullptr, mayah, mayah}, {"k", "Studio", "VN", "VP"}, {"k", nullptr, mayah, "VP"}};
    for (const Case& c : cases) {
        Station st(ENC_MP2, 2, 48000);
        st.s.mayahMode = 1;
        st.s.mayahCodec = 1;
        st.s.mayahBitrate = 256000;
        st.s.keyText = c.key;
        st.s.stationNameText = c.name;
        ASSERT_EQ(st.init(), 0);
        st.run(6);
        ASSERT_GE(sent.size(), 4u);
        EXPECT_EQ(PayloadType(sent[0]), 97) << "Layer II to a Mayah codec";
        EXPECT_EQ(Tag(sent[2]), c.at2);
        EXPECT_EQ(Tag(sent[3]), c.at3);
        if (Tag(sent[2])[1] == 0x45) {
            // Offsets count from the start of the extension. The tag and the length in bytes 0 to
            // 3 are big-endian as RTP demands, while the block's own fields are read low byte
            // first.
            const uint8_t* a = &sent[2][12];
            EXPECT_EQ(a[3], 9);
            EXPECT_EQ(a[8] | a[9] << 8, 11) << "codec code of mayahCodec 1";
            EXPECT_EQ(a[10] | a[11] << 8, 48000);
            // This block carries mayahBitrate, 256000, whereas the block on packet 3 carries the
            // station's own bitrate, 128000. The different values show a mix-up of the two.
            EXPECT_EQ(uint32_t(a[14] | a[15] << 8 | a[16] << 16 | a[17] << 24), 256000u);
            EXPECT_EQ(a[18] | a[19] << 8, 0x1003);
            EXPECT_EQ(a[23], 1);
        }
        if (Tag(sent[3])[1] == 0x45) {
            const uint8_t* b = &sent[3][12];
            EXPECT_EQ(b[6] | b[7] << 8, 0);
            EXPECT_EQ(b[8] | b[9] << 8, 2) << "Layer II";
            EXPECT_EQ(b[22], 1);
            EXPECT_EQ(uint32_t(b[14] | b[15] << 8 | b[16] << 16 | b[17] << 24), 128000u);
            EXPECT_EQ(b[18], 0) << "two channels";
            EXPECT_EQ(b[23], 0);
        }
    }
}

// Stop packets: the two Mayah blocks with codec 0xFFFF, or one empty packet of payload type 0.
TEST(RtpPackets, StopPackets)
{
    // sizes holds the length of each expected stop packet. 12 bytes is a bare RTP header; an empty
    // list means that the protocol sends no stop packet.
    struct Case {
        int protocol;
        int mayah;
        std::vector<size_t> sizes;
    } cases[] = {
        {PROTO_RTP, 1, {56, 56}}, {PROTO_RTP, 0, {12}}, {PROTO_SC_RTP, 0, {12}},
        {PROTO_SIP, 0, {}}, {PROTO_VESK, 0, {}},
    };
    for (const Case& c : cases) {
        Station st(ENC_G722, 1, 48000, c.protocol);
        st.s.mayahMode = uint8_t(c.mayah);
        ASSERT_EQ(st.init(), 0);
        st.run(5);
        // The stop packet takes the timestamp that the next audio packet would have had, one G.722
        // step of 160 after the last.
        uint32_t ts = Timestamp(sent.back()) + 160;
        size_t before = sent.size();
        st.mic->SendRTPStopMsg();
        std::vector<size_t> sizes;
        for (size_t i = before; i < sent.size(); ++i)
            sizes.push_back(sent[i].size());
        ASSERT_EQ(sizes, c.sizes) << c.protocol;
        for (size_t i = before; i < sent.size(); ++i) {
            const auto& p = sent[i];
            // Five packets used the numbers 0 to 4. In the Mayah case both stop packets carry the
            // same number 5 and the same timestamp.
            EXPECT_EQ(Sequence(p), 5);
            EXPECT_EQ(Timestamp(p), ts);
            if (c.mayah) {
                // 0x90 is version 2 with the extension bit set, 0x0E is payload type 14 without
                // the marker. Bytes 20 and 21 are the block's codec field, 12 header bytes plus
                // offset 8.
                EXPECT_EQ(p[0], 0x90);
                EXPECT_EQ(p[1], 0x0E);
                EXPECT_EQ(p[20] | p[21] << 8, 0xFFFF);
            } else {
                EXPECT_EQ(PayloadType(p), 0);
            }
        }
    }
}

// The stop packets end the stream. Frames still collected for a packet go out before them (the
// stop packet's timestamp covers every frame sent), and no repeat of a packet from before them
// follows, not even when frames flow again without a new set-up (a reconnect with the
// microphone on) and the stream is stopped a second time.
TEST(RtpPackets, NoAudioOfTheStoppedStreamFollowsItsStopPackets)
{
    struct Case {
        const char* what;
        int fpp, diversityMs, mayah;
    } cases[] = {
        {"three frames per packet", 3, 0, 0},
        {"time diversity", 1, 100, 0},
        {"both", 2, 60, 0},
        {"Mayah stop blocks", 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Station st(ENC_G722, 1, 48000);
        st.s.framesPerPacket = uint8_t(c.fpp);
        st.s.mayahMode = uint8_t(c.mayah);
        st.mic->setOption(OPT_TIME_DIVERSITY, c.diversityMs);
        ASSERT_EQ(st.init(), 0);
        std::vector<size_t> stopAt;  // index in `sent` of each stream's first stop packet
        int frames = 0;
        // Neither run fills its last packet: at three frames per packet 7 frames leave one over
        // and 5 leave two, and at two per packet each run leaves one. The stop therefore has
        // frames to flush both times.
        for (int run : {7, 5}) {
            st.run(run);
            frames += run;
            const size_t before = sent.size();
            st.mic->SendRTPStopMsg();
            const size_t stopPackets = c.mayah ? 2 : 1;
            // Not an exact count, because the packet with the remaining frames goes out during the
            // same call. The stop packets are taken from the end of the list, which requires that
            // nothing follows them.
            ASSERT_GE(sent.size(), before + stopPackets);
            stopAt.push_back(sent.size() - stopPackets);
            const auto& stop = sent[stopAt.back()];
            if (!c.mayah) {
                EXPECT_EQ(PayloadType(stop), 0);
                // Compared with the end of the extension and not with 12, since a stop packet that
                // carries an extension is still empty.
                EXPECT_EQ(stop.size(), AfterExtension(stop)) << "no payload";
            }
            // G.722 at 48000 Hz: 160 per frame. Time diversity marks the top byte.
            EXPECT_EQ(Timestamp(stop) & 0xFFFFFF, uint32_t(frames * 160)) << "every frame went out first";
        }
        // After each stop, only packets of the frames that came after it.
        for (size_t k = 0; k < stopAt.size(); ++k) {
            // A repeat keeps the sequence number of its original, so a packet with payload and a
            // number below the stop's must be older audio. An equal number is accepted. The few
            // packets here keep the 16-bit number far from its wrap.
            const int stopSequence = Sequence(sent[stopAt[k]]);
            for (size_t i = stopAt[k] + 1; i < sent.size(); ++i) {
                if (sent[i].size() > AfterExtension(sent[i])) {
                    EXPECT_GE(Sequence(sent[i]), stopSequence)
                        << "packet " << i << " repeats one sent before stop " << k;
                }
            }
        }
    }
}

// Every packet goes out twice, the second time N packets later with bit 0 of byte 4 set.
TEST(RtpPackets, TimeDiversity)
{
    // One slot stands for 20 ms, the length of a G.722 frame here: 100 ms is 5 packets of delay,
    // 40 ms is 2, and 0 turns the repeats off.
    struct Case {
        int ms;
        int slots;
    } cases[] = {{100, 5}, {40, 2}, {0, 0}};
    for (const Case& c : cases) {
        Station st(ENC_G722, 1, 48000);
        st.mic->setOption(OPT_TIME_DIVERSITY, c.ms);
        ASSERT_EQ(st.init(), 0);
        EXPECT_EQ(st.mic->SendState().diversitySlots, c.slots);
        st.run(12);
        if (c.slots == 0) {
            EXPECT_EQ(sent.size(), 12u);
            continue;
        }
        // The last N packets are still waiting for their repeat when the input ends: at 100 ms 12
        // originals and 7 repeats make 19.
        ASSERT_EQ(sent.size(), size_t(12 + 12 - c.slots)) << c.ms;
        // Bit 0 of byte 4, the top byte of the timestamp, separates repeats from originals. That
        // works because timestamps stay below 2000 here and never reach that byte by themselves.
        std::vector<std::vector<uint8_t>> first, again;
        for (const auto& p : sent)
            ((p[4] & 1) ? again : first).push_back(p);
        ASSERT_EQ(first.size(), 12u);
        for (size_t i = 0; i < again.size(); ++i) {
            EXPECT_EQ(Sequence(again[i]), int(i));
            // The delay in packets sits above the two low bits: 100 ms gives 5 x 4 + 1 = 21, 40 ms
            // gives 2 x 4 + 1 = 9.
            EXPECT_EQ(again[i][4], uint8_t((c.ms / 20) * 4 | 1));
            // Bytes 0 to 3 are left out and byte 4 is checked above; from byte 5 on, the lower
            // timestamp bits, the SSRC and the payload have to be identical.
            EXPECT_TRUE(std::equal(again[i].begin() + 5, again[i].end(), first[i].begin() + 5));
        }
        // The repeat of packet i follows packet i + N.
        for (size_t k = 0; k < sent.size(); ++k)
            if (sent[k][4] & 1)
                EXPECT_EQ(Sequence(sent[k - 1]) - Sequence(sent[k]), c.slots);
    }
}

// The own protocol: SSRC from the user number, identity and keep-alive packets.
TEST(RtpPackets, OwnProtocolIdentityAndKeepAlive)
{
    Station st(ENC_G722, 1, 48000, PROTO_VESK);
    // The digits before the @ become the SSRC: 4711 is 0x1267, sent high byte first.
    st.s.user = "4711@vesk.example";
    // The digits before the semicolon are the destination number that the keep-alive packet
    // carries.
    st.s.server = "90210;other";
    st.s.displayName = "Reporter";
    ASSERT_EQ(st.init(), 0);
    st.run(3);
    ASSERT_EQ(sent.size(), 3u);
    const uint8_t ssrc[4] = {0, 0, 0x12, 0x67};
    EXPECT_EQ(memcmp(&sent[0][8], ssrc, 4), 0);
    // An argument of 0 sends the identity: 12 header bytes plus the 8 letters of the display name.
    // The keep-alive below is also 20 bytes long, but made of 12 header bytes, 4 of extension
    // header and one word.
    EXPECT_EQ(st.mic->SendKeepAlive(0), 20);
    const auto& id = sent.back();
    EXPECT_EQ(id[0], 0x80);
    EXPECT_EQ(id[1], 0x60);
    // The number that the next audio packet will use; the check after the following run() expects
    // 3 again.
    EXPECT_EQ(Sequence(id), 3);
    EXPECT_EQ(std::string(id.begin() + 12, id.end()), "Reporter");
    EXPECT_EQ(st.mic->SendKeepAlive(1), 20);
    const auto& ka = sent.back();
    // The tag PI, a length of one word, then the number high byte first: 90210 is 0x00016062.
    const uint8_t want[8] = {'P', 'I', 0, 1, 0, 1, 0x60, 0x62};  // 90210
    EXPECT_EQ(ka[0], 0x90);
    EXPECT_EQ(ka[1], 0x61);
    EXPECT_EQ(memcmp(&ka[12], want, 8), 0);
    // Values other than 0 and 1 are refused; of these, 2 is tried.
    EXPECT_EQ(st.mic->SendKeepAlive(2), -1);
    st.run(1);
    EXPECT_EQ(Sequence(sent.back()), 3) << "identity and keep-alive leave the counters alone";

    // A hello message names a new destination. It is stored first and initPavix() is called after
    // it; the next keep-alive has to carry 31337 in place of 90210.
    VeskHelloMessage hello{};
    hello.mode = 1;
    strcpy(hello.text, "31337@far");
    st.mic->setVHDestination(hello);
    st.mic->initPavix();
    st.mic->SendKeepAlive(1);
    // 31337 is 0x7A69 and fits the low two bytes of the word, at 18 and 19.
    EXPECT_EQ(sent.back()[18] << 8 | sent.back()[19], 31337);
}

// The SSRC never reveals the password: two set-ups with one password differ.
TEST(RtpPackets, SsrcCarriesNoPasswordValue)
{
    // Kept outside the loop because the second Station empties the list of sent packets.
    uint8_t first[4] = {};
    for (int round = 0; round < 2; ++round) {
        Station st(ENC_G722, 1, 48000);
        st.s.password = "secret";
        ASSERT_EQ(st.init(), 0);
        st.run(1);
        uint32_t c = crc(reinterpret_cast<unsigned char*>(const_cast<char*>("secret")), 6);
        // The checksum laid out low byte first, as it would appear if its memory were copied
        // straight into the header.
        uint8_t le[4] = {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)};
        EXPECT_NE(memcmp(&sent[0][8], le, 4), 0);
        // The SSRC bytes are checked one by one: a zero in any position fails, not only an SSRC of
        // 0.
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(sent[0][8 + i], 0) << "no zero byte";
        if (round == 1)
            EXPECT_NE(memcmp(&sent[0][8], first, 4), 0);
        memcpy(first, &sent[0][8], 4);
    }
}

// Station values the buffers or codecs cannot take refuse the set-up with a reason and send
// nothing; a codec that cannot open sends nothing either.
TEST(RtpPackets, StationValuesAreChecked)
{
    // In fpp and ptime a 0 leaves the choice to the set-up, so each row has one setting that is
    // meant to be refused.
    struct Case {
        const char* what;
        int type, channels, rate, fpp, ptime;
    } cases[] = {
        {"G.722 stereo", ENC_G722, 2, 48000, 0, 0},
        {"L16 with 8 channels", ENC_L16, 8, 48000, 0, 0},
        {"Opus with 7 ms packets", ENC_OPUS_VOICE, 1, 48000, 0, 7},
        {"Opus Audio with 2000 ms", ENC_OPUS_AUDIO, 2, 48000, 0, 2000},
        {"too many frames per packet", ENC_G711_A, 1, 48000, 40, 0},
        {"Layer II at 8 kHz", ENC_MP2, 1, 8000, 0, 0},
        {"unknown type", 77, 1, 48000, 0, 0},
    };
    for (const Case& c : cases) {
        Station st(c.type, c.channels, c.rate);
        st.s.framesPerPacket = uint8_t(c.fpp);
        st.s.ptime = c.ptime;
        EXPECT_EQ(st.init(), -1) << c.what;
        // A refused set-up leaves no frame length behind, so that a caller sizing its buffers from
        // it cannot go on with a stale one.
        EXPECT_EQ(st.s.frameSize, 0) << c.what;
        EXPECT_NE(st.status[0], 0) << c.what;
        // Larger than the frames these rows ask for and filled with a loud level, so that an
        // encoder that ran after all would have data to send and the checks below would notice.
        std::vector<int> frame(16384, 1 << 28);
        EXPECT_EQ(st.mic->ReceiveAudio(frame.data()), 0) << c.what;
        EXPECT_TRUE(sent.empty()) << c.what;
    }
    // AAC-HE has no encoder in this build: set-up stands, nothing is sent.
    Station he(ENC_AAC_HE, 2, 48000);
    ASSERT_EQ(he.init(), 0);
    // The frame length is settled although no encoder opens, so the audio side can still deliver
    // frames of the right size.
    EXPECT_EQ(he.s.frameSize, 2048);
    he.run(5);
    EXPECT_TRUE(sent.empty());
    // Types without an encoder row (the retired AAC types among them) open no codec, run at
    // 48000 Hz with 1024-sample frames and send nothing.
    for (int type : {1, 2, 5, 6}) {
        Station st(type, 2, 44100);
        ASSERT_EQ(st.init(), 0) << type << " " << st.status;
        EXPECT_EQ(st.s.frameSize, 1024) << type;
        // The station asked for 44100 Hz. The set-up writes the rate actually used back into the
        // settings, where the caller has to read it.
        EXPECT_EQ(st.s.networkRate, 48000) << type;
        st.run(4);
        EXPECT_TRUE(sent.empty()) << type;
    }
    // Frame lengths that depend on the station.
    struct Length {
        // At 48000 Hz a ptime of 20 gives Opus 960 samples, and 0 gives 480 for voice but 960 for
        // audio. PCM frames shrink as channels are added, so that the bytes stay the same: L16
        // with four channels is 128 x 4 x 2 = 1024, and mono L24 is 384 x 3 = 1152.
        int type, channels, fpp, ptime, frameSize;
    } lengths[] = {
        {ENC_OPUS_VOICE, 1, 0, 20, 960}, {ENC_OPUS_VOICE, 1, 0, 0, 480}, {ENC_OPUS_AUDIO, 2, 0, 0, 960},
        {ENC_ULCC, 2, 3, 0, 96}, {ENC_ULCC, 2, 2, 0, 192}, {ENC_ULCC, 1, 4, 0, 64}, {ENC_ULCC, 1, 0, 0, 512},
        {ENC_ULCC24, 4, 0, 0, 256}, {ENC_L16, 4, 0, 0, 128}, {ENC_L24, 1, 0, 0, 384}, {ENC_MP2, 1, 0, 0, 1152},
        {ENC_NO_ENCODING, 2, 0, 0, 1024},
    };
    for (const Length& l : lengths) {
        Station st(l.type, l.channels, 48000);
        st.s.framesPerPacket = uint8_t(l.fpp);
        st.s.ptime = l.ptime;
        ASSERT_EQ(st.init(), 0) << l.type << " " << st.status;
        EXPECT_EQ(st.s.frameSize, l.frameSize) << l.type;
    }
}

// With an input rate of 44100 Hz and a stream at 48000 Hz the encoder converts: one second in
// gives one second of stream out.
TEST(RtpPackets, RateConversionInFront)
{
    Station st(ENC_G722, 1, 48000);
    st.s.inputRate = 44100;
    ASSERT_EQ(st.init(), 0);
    // The input samples that make one stream frame, 960 x 44100 / 48000 = 882, plus a margin of 16
    // gives 898.
    EXPECT_EQ(st.mic->EncoderState().estimate, 960 * 44100 / 48000 + 16);
    st.run(46);  // 46 x 960 input frames at 44100 Hz: just over one second
    // 46 x 960 = 44160 input samples become about 48065 at 48000 Hz, which fills 50 frames of 960.
    // Up to two fewer are accepted for samples still held in the converter.
    ASSERT_GE(sent.size(), 48u);
    EXPECT_LE(sent.size(), 50u);
    // Conversion must not show in the clock: each packet still stands for 160 ticks, however many
    // input samples it took.
    for (size_t i = 1; i < sent.size(); ++i)
        EXPECT_EQ(Timestamp(sent[i]) - Timestamp(sent[i - 1]), 160u);
}

// The speech low-pass: its taps follow the windowed-sinc rule with a centre of 3276.
TEST(RtpPackets, SpeechLowPassTaps)
{
    const int* taps = ULCCSpchTaps();
    EXPECT_EQ(taps[13], 3276);
    // Index 13 is the middle of 27 taps. Symmetry around it gives all frequencies the same delay.
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(taps[13 + n], taps[13 - n]) << n;
    // The rule for the first neighbour of the centre: window x 32767 x sin(2 pi 0.1) / pi, about
    // 6048. The cut-off is written as a float widened to double so that its rounding matches
    // before the value is truncated.
    double expect1 = (0.5 + 0.5 * std::cos(2 * M_PI / 27)) * 32767 * std::sin(2 * M_PI * double(0.1f)) / M_PI;
    EXPECT_EQ(taps[14], int(std::trunc(expect1)));
    EXPECT_GT(taps[14], 0);
    EXPECT_LT(taps[13 + 13], 50);
}

namespace {
int datagrams = 0;
// Stands in for Capture during the measurement, because storing each packet in a vector would
// itself allocate.
int CountOnly(const unsigned char*, int length)
{
    ++datagrams;
    return length;
}
}  // namespace

// Encoding and sending a frame allocates nothing, whatever the codec, the packing, the
// extensions, time diversity or rate conversion; only the set-up does.
TEST(RtpPackets, EncodingAFrameDoesNotAllocate)
{
    if (!vesktest::AllocationCounter::available) GTEST_SKIP() << "allocation hooks need the AddressSanitizer build";
    struct Case {
        int type, channels, protocol, fpp, inputRate;
    } cases[] = {
        {ENC_G711_A, 1, PROTO_RTP, 1, 48000}, {ENC_G722, 1, PROTO_RTP, 3, 44100}, {ENC_L16, 2, PROTO_SIP, 2, 48000},
        {ENC_L24, 2, PROTO_RTP, 1, 96000}, {ENC_ULCC, 2, PROTO_RTP, 1, 48000}, {ENC_ULCC24, 4, PROTO_RTP, 1, 48000},
        {ENC_ULCC_S, 1, PROTO_RTP, 1, 48000}, {ENC_MP2, 2, PROTO_RTP, 1, 48000}, {ENC_OPUS_AUDIO, 2, PROTO_SIP, 1, 48000},
        {ENC_L16, 1, PROTO_UDP, 1, 48000},
    };
    for (const Case& c : cases) {
        Station st(c.type, c.channels, 48000, c.protocol);
        st.s.inputRate = c.inputRate;
        st.s.framesPerPacket = uint8_t(c.fpp);
        st.s.keyText = "key";
        st.s.stationNameText = "Name";
        st.s.flagsOut[0] = 1;
        // Adds the path that keeps and repeats packets. With the key, the name and the flags set
        // above, the extension code runs inside the measured calls as well.
        st.mic->setOption(OPT_TIME_DIVERSITY, 60);
        st.mic->SetSipPayloadType(96);
        ASSERT_EQ(st.init(), 0) << c.type << st.status;
        st.run(3);  // codec libraries may set up on their first frame
        std::vector<int> frame(size_t(st.s.frameSize) * c.channels, 1 << 28);
        // All input is built before counting starts, so the measured stretch holds nothing but the
        // ReceiveAudio call.
        std::vector<std::vector<int>> frames(20, frame);
        // Replaces the send function on a station that is already set up. The mic has to pick it
        // up from the settings at send time; otherwise the counter stays at 0 and the last check
        // fails.
        st.s.sendDatagram = CountOnly;
        datagrams = 0;
        vesktest::AllocationCounter allocations;
        for (auto& f : frames) {
            allocations.begin();
            st.mic->ReceiveAudio(f.data());
            allocations.end();
        }
        EXPECT_EQ(allocations.count(), 0) << "encoder type " << c.type;
        // Guards the result above: an encoder that sent nothing could pass the allocation check
        // without having done the work.
        EXPECT_GT(datagrams, 0) << "encoder type " << c.type;
    }
}

// Layer II frames carry the rate and bitrate chosen from the station: the first table bitrate
// that reaches the station's, the rate's own index, stereo or single channel.
TEST(RtpPackets, LayerTwoHeaderFollowsTheStation)
{
    // Bitrates in kbit/s by the 4-bit index in the frame header, the first table for 32000 Hz and
    // above, the second for the low sampling rates. Index 0 names no fixed bitrate.
    static const int full[15] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    static const int half[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    struct Case {
        // bitrate is what the station asks for in bit/s, kbit what the frame should say. 100000 at
        // 24000 Hz moves up from 96 to 112, 1 gives the smallest entry, 32, and 1000000 stays at
        // the largest, 160.
        int type, channels, rate, bitrate;
        int kbit;
        bool lsf;
        int mode;  // 0 stereo, 3 single channel
    } cases[] = {
        {ENC_MP2, 2, 48000, 64000, 64, false, 0},   {ENC_MP2, 1, 24000, 100000, 112, true, 3},
        {ENC_MP2, 2, 44100, 256000, 256, false, 0}, {ENC_MP2, 1, 16000, 1000000, 160, true, 3},
        {ENC_MP2, 2, 32000, 1, 32, false, 0},      {ENC_MP2_DM, 2, 48000, 192000, 192, false, 0},
    };
    for (const Case& c : cases) {
        Station st(c.type, c.channels, c.rate);
        st.s.bitrate = c.bitrate;
        ASSERT_EQ(st.init(), 0) << st.status;
        st.run(4);
        ASSERT_GE(sent.size(), 3u);
        const auto& p = sent[2];
        // Skips the 4-byte payload header that Layer II carries under RTP, so h points at the
        // frame's own header.
        const uint8_t* h = &p[AfterExtension(p) + 4];
        ASSERT_EQ(h[0], 0xFF);
        // The mask keeps the rest of the sync word and the two layer bits, where binary 10 means
        // Layer II. It leaves out bit 3, which tells the low sampling rates and is checked next,
        // and bit 0, the protection flag.
        ASSERT_EQ(h[1] & 0xF6, 0xF4) << "Layer II";
        EXPECT_EQ((h[1] & 0x08) == 0, c.lsf) << c.rate;
        EXPECT_EQ((c.lsf ? half : full)[h[2] >> 4], c.kbit) << c.rate << " " << c.bitrate;
        // The same two-bit index means different rates in the two tables; bit 3 of the second byte
        // decides which one applies.
        static const int rates1[3] = {44100, 48000, 32000}, rates2[3] = {22050, 24000, 16000};
        EXPECT_EQ((c.lsf ? rates2 : rates1)[(h[2] >> 2) & 3], c.rate);
        EXPECT_EQ(h[3] >> 6, c.mode) << c.type;
    }
}

// The AAC profiles without an encoder here run on the adapter's stand-in: the configuration of
// ELD under SIP reaches the status text, AAC-HE units under SIP share one AU-header section.
TEST(RtpPackets, AacProfilesUnderSip)
{
    // A switch for the whole process, set before any station opens its encoder. It is turned off
    // at the end because StationValuesAreChecked expects AAC-HE to have no encoder.
    FdkAACEncSetFake(true);
    struct Case {
        int type, protocol;
        // Whether the codec configuration should appear in the status text as hex digits. It is
        // expected for ELD and ELDv2 under the SIP protocols, but not for ELD under plain RTP or
        // for the other profiles.
        bool ascInStatus;
        int frameSize;
    } cases[] = {
        {ENC_AAC_ELD, PROTO_SIP, true, 480}, {ENC_AAC_ELD, PROTO_RTP, false, 512},
        {ENC_AAC_ELDV2, PROTO_SC_SIP, true, 512}, {ENC_AAC_LD, PROTO_SIP, false, 480},
        {ENC_AAC_LD, PROTO_RTP, false, 512}, {ENC_AAC_HE, PROTO_SIP, false, 2048},
    };
    for (const Case& c : cases) {
        Station st(c.type, 2, 48000, c.protocol);
        ASSERT_EQ(st.init(), 0) << c.type << st.status;
        EXPECT_EQ(st.s.frameSize, c.frameSize) << c.type;
        std::string status = st.status;
        if (c.ascInStatus) {
            unsigned char* asc = nullptr;
            int n = FdkAACEncGetASC(&asc);
            ASSERT_GT(n, 0);
            std::string hex;
            // Two hex digits and the terminating zero. The digits are upper case and leading zeros
            // are kept, since the whole text is compared.
            char b[3];
            for (int i = 0; i < n; ++i) {
                snprintf(b, sizeof b, "%02X", asc[i]);
                hex += b;
            }
            EXPECT_EQ(status, hex) << c.type;
        } else {
            EXPECT_EQ(status, "") << c.type;
        }
    }
    for (int type : {ENC_AAC_HE, ENC_AAC_HEV2}) {
        Station st(type, 2, 48000, PROTO_SIP);
        st.s.framesPerPacket = 2;
        st.mic->SetSipPayloadType(96);
        ASSERT_EQ(st.init(), 0) << st.status;
        st.run(6);
        ASSERT_EQ(sent.size(), 3u) << type;
        for (const auto& p : sent) {
            size_t at = AfterExtension(p);
            EXPECT_EQ(p[at], 0);
            EXPECT_EQ(p[at + 1], 32) << "two AU headers";
            // Two sizes from the two AU headers, each shifted right by 3 to drop the index bits.
            // The data starts at offset 6, after 2 length bytes and 2 x 2 header bytes.
            size_t a = size_t(p[at + 2] << 8 | p[at + 3]) >> 3, b = size_t(p[at + 4] << 8 | p[at + 5]) >> 3;
            EXPECT_EQ(at + 6 + a + b, p.size());
        }
    }
    FdkAACEncSetFake(false);
}

// The ULCC family's packets decode with the ULCC decoders to the tone that went in: the
// 16-bit rounding, the per-channel encoders of ULCC-24 and the speech low-pass and decimation.
TEST(RtpPackets, UlccPayloadsDecodeToTheTone)
{
    // bits is the sample width of the decoder to use. The speech codec comes out decimated to 9600
    // Hz and is held to a lower signal-to-noise ratio, 25 dB against 40.
    struct Case {
        int type, channels, bits, decodeRate;
        double minSnr;
    } cases[] = {
        {ENC_ULCC, 2, 16, 48000, 40}, {ENC_ULCC, 1, 16, 48000, 40}, {ENC_ULCC24, 2, 24, 48000, 40},
        {ENC_ULCC24, 4, 24, 48000, 40}, {ENC_ULCC_S, 1, 16, 9600, 25},
    };
    for (const Case& c : cases) {
        Station st(c.type, c.channels, 48000);
        ASSERT_EQ(st.init(), 0) << st.status;
        // About one second of audio: a frame of 512 samples gives 93 whole frames, 0.992 s.
        st.run(48000 / st.s.frameSize, 1000.0, 0.25);
        ASSERT_FALSE(sent.empty());
        const bool speech = c.type == ENC_ULCC_S;
        // With more than two channels ULCC-24 carries one mono stream per channel, placed one
        // after the other in the packet. With one or two channels there is a single stream that
        // holds them all.
        const bool perChannel = c.type == ENC_ULCC24 && c.channels > 2;
        const int streams = perChannel ? c.channels : 1;
        const int streamChannels = perChannel ? 1 : c.channels;
        std::vector<std::vector<double>> decoded(size_t(c.channels));
        // One decoder per stream, kept over all packets because decoding depends on what came
        // before. They are plain pointers and are released with ULCCDecExit after the last packet.
        std::vector<ulccdecoder*> decoders;
        for (int d = 0; d < streams; ++d)
            decoders.push_back(speech ? ULCCSpchDecInit() : ULCCDecInit(streamChannels, c.bits));
        for (const auto& p : sent) {
            size_t at = AfterExtension(p) + 1;  // past the descriptor byte
            // The streams share the payload equally, so stream d starts d x bytes after the
            // descriptor byte.
            const int bytes = int(p.size() - at) / streams;
            for (int d = 0; d < streams; ++d) {
                const uint8_t* data = &p[at + size_t(d * bytes)];
                std::vector<int32_t> out32(size_t(ULCCDecodedSamples(bytes, decoders[size_t(d)])) + 16);
                std::vector<int16_t> out16(out32.size());
                int n;
                if (c.bits == 24) {
                    // The decoder returns samples per channel, so the count is multiplied to cover
                    // the interleaved output. The speech decoder below is mono and needs no
                    // factor.
                    n = ULCC24Decode(data, out32.data(), bytes, decoders[size_t(d)]) * streamChannels;
                    for (int i = 0; i < n; ++i)
                        decoded[size_t(d + i % streamChannels)].push_back(out32[size_t(i)] / (16 * 8388608.0));  // 16 x the 24-bit scale
                } else {
                    n = speech ? ULCCSpchDecode(data, out16.data(), bytes, decoders[size_t(d)])
                               : ULCCDecode(data, out16.data(), bytes, decoders[size_t(d)]) * streamChannels;
                    for (int i = 0; i < n; ++i)
                        decoded[size_t(i % streamChannels)].push_back(out16[size_t(i)] / 32768.0);
                }
            }
        }
        for (ulccdecoder* d : decoders)
            ULCCDecExit(d);
        for (int ch = 0; ch < c.channels; ++ch) {
            // Leaves out the first quarter second, where the codec and filters are still settling:
            // 12000 samples at 48000 Hz, 2400 at 9600 Hz.
            std::vector<double> s(decoded[size_t(ch)].begin() + c.decodeRate / 4, decoded[size_t(ch)].end());
            ASSERT_GT(s.size(), size_t(c.decodeRate / 2)) << c.type;
            EXPECT_NEAR(vesktest::dominantFrequency(s, c.decodeRate), 1000.0, 3.0) << c.type << " ch " << ch;
            // The level to expect is that of the input tone, 20 log10(0.25) = -12.04 dB, so a
            // wrong scale factor in the encoder shows even when the frequency is right.
            EXPECT_NEAR(vesktest::rmsDbfs(s), 20 * std::log10(0.25), 1.5) << c.type << " ch " << ch;
            EXPECT_GT(vesktest::snrDb(s, c.decodeRate, 1000.0), c.minSnr) << c.type << " ch " << ch;
        }
    }
}

// Streaming stations hand each encoded frame, without any header, to the streaming sink; without
// a sink nothing leaves.
TEST(RtpPackets, StreamingStationsFeedTheStreamSink)
{
    // The sink is registered as a plain function with a context pointer, so Take is static and
    // finds its object through that pointer.
    struct Sink {
        std::vector<std::vector<uint8_t>> frames;
        static int Take(void* context, const unsigned char* data, int length)
        {
            static_cast<Sink*>(context)->frames.emplace_back(data, data + length);
            return length;
        }
    };
    for (int protocol : {PROTO_ICECAST, PROTO_SHOUTCAST}) {
        // Declared before the station so that it is destroyed after it; the mic holds its address.
        Sink sink;
        Station st(ENC_MP2, 2, 48000, protocol);
        ASSERT_EQ(st.init(), 0);
        // These two frames are encoded with no sink set and are lost, not queued: the four frames
        // sent afterwards must give exactly four entries.
        st.run(2);
        EXPECT_TRUE(sent.empty());
        st.mic->SetStreamSink(&Sink::Take, &sink);
        st.run(4);
        EXPECT_TRUE(sent.empty()) << "no datagrams for a streaming station";
        ASSERT_EQ(sink.frames.size(), 4u);
        for (const auto& f : sink.frames) {
            EXPECT_EQ(f[0], 0xFF) << "a bare Layer II frame";
            // One frame lasts 1152 / 48000 = 24 ms, and 128000 bit/s over 24 ms is 3072 bits or
            // 384 bytes. An added header would make the frame longer.
            EXPECT_EQ(f.size(), 384u) << "128 kbit/s at 48 kHz";
        }
    }
}
