// The packets the encoder side puts on the wire: RTP with its payload headers and header
// extensions, several frames per packet, the codec-control blocks for Mayah studio codecs, stop
// packets, time diversity, bare UDP datagrams and the own protocol's identity and keep-alive.
// Everything is built in the send state's fixed buffers; nothing allocates per packet.
#include "LiveMic.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "helpers.h"

namespace {

void Put16(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

void Put32(unsigned char* p, uint32_t v)
{
    Put16(p, v >> 16);
    Put16(p + 2, v);
}

void PutLE16(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void PutLE32(unsigned char* p, uint32_t v)
{
    PutLE16(p, v);
    PutLE16(p + 2, v >> 16);
}

bool IsMpegRow(int type)
{
    switch (type) {
    case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 18:
    case 20: case 21: case 22: case 23: case 24:
        return false;
    default:
        return true;  // Layer II, the AAC types and every type without a row of its own
    }
}

bool IsAacType(int type) { return (type >= 2 && type <= 5) || (type >= 25 && type <= 30); }

bool IsPlainRtp(int protocol)
{
    return protocol == PROTO_RTP || protocol == PROTO_RTP_MC_RECEIVER || protocol == PROTO_RTP_MC_SOURCE ||
           protocol == PROTO_SC_RTP || protocol == PROTO_AV_RTP || protocol == PROTO_AV_SC_RTP;
}

// The decimal number a text starts with, up to "@", at most 63 characters.
uint32_t LeadingNumber(const char* text)
{
    uint32_t v = 0;
    for (int i = 0; text != nullptr && i < 63 && text[i] >= '0' && text[i] <= '9'; ++i)
        v = v * 10 + static_cast<uint32_t>(text[i] - '0');
    return v;
}

// Bits 5-3 of the own descriptor byte.
int RateCode(int rate)
{
    switch (rate) {
    case 44100: return 0;
    case 88200: return 2;
    case 96000: return 3;
    case 176400: return 4;
    case 192000: return 5;
    case 384000: return 6;
    default: return 1;
    }
}

}  // namespace

void livemic::ResetSendState()
{
    MicSendState& s = *send;
    s.sequence = 0;
    s.timestamp = 0;
    s.passwordCheck = 0;
    s.pendingFrames = s.pendingBytes = s.pendingSamples = 0;
    s.mayah = false;
    memset(s.mayahA, 0, sizeof s.mayahA);
    memset(s.mayahB, 0, sizeof s.mayahB);
    memset(s.ownBlock, 0, sizeof s.ownBlock);
    s.diversitySlots = 0;
    ForgetDiversityRing();
    s.oversizeFrames = 0;
}

// The SSRC never carries a value derived from the password: a CRC-32 of a password in every
// packet would give it away to anyone on the path.
void livemic::MakeNewSSRC()
{
    MicSendState& s = *send;
    const initlive* st = setup;
    if (st->protocol == PROTO_VESK) {
        uint32_t v = (st->user != nullptr && st->user[0] != 0) ? LeadingNumber(st->user)
                                                                : static_cast<uint32_t>(clock());
        Put32(s.ssrc, v);
        return;
    }
    if (st->keyText != nullptr && st->keyText[0] != 0 && st->password != nullptr && st->password[0] != 0) {
        s.passwordCheck = crc(reinterpret_cast<unsigned char*>(const_cast<char*>(st->password)),
                              static_cast<int>(strlen(st->password)));
    }
    uint32_t seed = static_cast<uint32_t>(clock()) ^ static_cast<uint32_t>(time(nullptr));
    PutLE32(s.ssrc, seed);
    for (unsigned char& b : s.ssrc)
        while (b == 0)
            b = static_cast<unsigned char>(rand());
}

void livemic::initMayah()
{
    MicSendState& s = *send;
    const initlive* st = setup;
    unsigned char* a = s.mayahA;
    memset(a, 0, kMayahBlockSize);
    a[1] = 0x45;
    a[3] = 0x09;
    PutLE16(a + 4, 1);
    PutLE16(a + 6, 1);
    static const int codes[4] = {2, 11, 0, 12};
    PutLE16(a + 8, st->mayahCodec < 4 ? codes[st->mayahCodec] : 0);
    PutLE16(a + 10, 48000);
    PutLE32(a + 14, static_cast<uint32_t>(st->mayahBitrate));
    PutLE16(a + 18, 0x1003);
    a[20] = 1;
    a[22] = st->mayahCodec == 0 ? 1 : 0;
    a[23] = 1;

    unsigned char* b = s.mayahB;
    memcpy(b, a, kMayahBlockSize);
    PutLE16(b + 6, 0);
    switch (st->encoderType) {
    case 0: PutLE16(b + 8, 2); b[22] = 1; break;
    case 1: PutLE16(b + 8, 11); b[22] = 0; break;
    case 2: PutLE16(b + 8, 12); break;
    case 3: case 4: case 5: PutLE16(b + 8, 0); break;
    default: break;
    }
    PutLE32(b + 14, static_cast<uint32_t>(st->bitrate));
    b[18] = st->channels == 2 ? 0 : 3;
    b[23] = 0;
}

void livemic::initPavix()
{
    MicSendState& s = *send;
    const initlive* st = setup;
    unsigned char* p = s.ownBlock;
    memset(p, 0, kOwnBlockSize);
    p[0] = 'P';
    p[1] = 'X';
    Put16(p + 2, 1);
    uint32_t number = 0;
    if (s.hello.mode == 1)
        number = LeadingNumber(s.hello.text);
    else if (st->server != nullptr)
        number = LeadingNumber(st->server);
    Put32(p + 4, number);
}

void livemic::setVHDestination(const VeskHelloMessage& hello)
{
    send->hello = hello;
    send->hello.text[kHelloTextSize - 1] = 0;
}

// ---------------------------------------------------------------------------------------------
// Header extensions
// ---------------------------------------------------------------------------------------------

RtpExtension livemic::ChooseExtension() const
{
    const MicSendState& s = *send;
    const initlive* st = setup;
    const int seq = s.sequence;
    const bool auth = st->keyText != nullptr && st->keyText[0] != 0;
    const bool named = st->stationNameText != nullptr && st->stationNameText[0] != 0;
    if (s.mayah && seq == 2)
        return auth && named ? RTP_EXT_NAME : RTP_EXT_MAYAH_A;
    if (s.mayah && seq == 3)
        return auth ? RTP_EXT_RECORDING : RTP_EXT_MAYAH_B;
    if (auth) {
        if (seq % 8 == 1)
            return RTP_EXT_AUTH;
        if (seq % 16 == 2 && named)
            return RTP_EXT_NAME;
        if (seq % 16 == 3)
            return RTP_EXT_RECORDING;
    }
    if (seq % 16 == 4 && st->flagsOut[0] != 0)
        return RTP_EXT_FLAGS;
    if (seq % 8 == 0 && linkReceive_ != nullptr &&
        (LinkReportMode() == 1 ||
         (LinkReportMode() == 2 && linkSendRecord_ != nullptr &&
          __atomic_load_n(&linkSendRecord_->jitterPercent, __ATOMIC_RELAXED) >= 0)))
        return RTP_EXT_LINK;
    return RTP_EXT_NONE;
}

// Writes the packet's extension at `at`; returns its length in bytes (0 for none).
int livemic::WriteExtension(unsigned char* at)
{
    const MicSendState& s = *send;
    const initlive* st = setup;
    switch (ChooseExtension()) {
    case RTP_EXT_AUTH: {
        unsigned char record[12];
        memcpy(record, s.ssrc, 4);
        PutLE32(record + 4, s.timestamp + kStreamAuthConstant);
        PutLE32(record + 8, s.passwordCheck);
        const char* sealed = scrambler.encrypt(reinterpret_cast<const char*>(record), sizeof record);
        if (sealed == nullptr)
            return 0;
        const int n = sizeof record + 4;
        const int words = (n + 3) / 4;
        at[0] = 'V';
        at[1] = 'K';
        Put16(at + 2, words);
        memset(at + 4, 0, words * 4);
        memcpy(at + 4, sealed, n);
        return 4 + words * 4;
    }
    case RTP_EXT_NAME: {
        int n = static_cast<int>(strnlen(st->stationNameText, kStationNameMax));
        const int words = (n + 3) / 4;
        at[0] = 'V';
        at[1] = 'N';
        Put16(at + 2, words);
        memset(at + 4, 0, words * 4);
        memcpy(at + 4, st->stationNameText, n);
        return 4 + words * 4;
    }
    case RTP_EXT_RECORDING:
        at[0] = 'V';
        at[1] = 'P';
        Put16(at + 2, 1);
        Put32(at + 4, 0);
        at[4] = enc.recording.load(std::memory_order_relaxed) != 0 ? 1 : 0;
        return 8;
    case RTP_EXT_FLAGS:
        at[0] = 'V';
        at[1] = 'F';
        Put16(at + 2, 2);
        memcpy(at + 4, st->flagsOut, 8);
        return 12;
    case RTP_EXT_LINK: {
        // The audio thread updates these figures while the encoding thread reads them.
        int jitter = __atomic_load_n(&linkReceive_->jitterPercent, __ATOMIC_RELAXED);
        int missing = __atomic_load_n(&linkReceive_->missingPackets, __ATOMIC_RELAXED);
        int64_t load = int64_t(jitter < 0 ? 0 : jitter) * 10;
        at[0] = 'V';
        at[1] = 'S';
        Put16(at + 2, 1);
        Put16(at + 4, static_cast<uint32_t>(missing) & 0xFFFF);
        Put16(at + 6, static_cast<uint32_t>(load > 1000 ? 1000 : load));
        return 8;
    }
    case RTP_EXT_MAYAH_A:
        memcpy(at, s.mayahA, kMayahBlockSize);
        return kMayahBlockSize;
    case RTP_EXT_MAYAH_B:
        memcpy(at, s.mayahB, kMayahBlockSize);
        return kMayahBlockSize;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// RTP packets
// ---------------------------------------------------------------------------------------------

int livemic::SendRTPAudioMsg(const unsigned char* data, int length, int samples, int payloadType)
{
    if (setup == nullptr || length < 0 || (length > 0 && data == nullptr))
        return 0;
    MicSendState& s = *send;
    const int fpp = setup->framesPerPacket;
    // ULCC's shorter frames go out one per packet; a packet without payload is never collected.
    if (fpp < 2 || encoderType == ENC_ULCC || length == 0) {
        if (s.pendingFrames > 0)
            PackPending(payloadType);
        return BuildPacket(data, length, samples, payloadType, nullptr, 0, s.packet);
    }
    const bool splitAu = IsAacType(encoderType) && IsSipProtocol(setup->protocol);
    if (splitAu) {
        if (length < 4)
            return 0;
        data += 4;  // the section is rebuilt for the whole packet
        length -= 4;
    }
    const int headerRoom = splitAu ? 2 + 2 * kRtpMaxAuHeaders : 0;
    const int room = (kRtpMaxPayload - headerRoom < kRtpPendingMax ? kRtpMaxPayload - headerRoom : kRtpPendingMax);
    if (length > room) {
        ++s.oversizeFrames;
        return 0;
    }
    // A frame that would overfill the packet sends what is collected first.
    if (s.pendingBytes + length > room)
        PackPending(payloadType);
    memcpy(s.pending + s.pendingBytes, data, length);
    if (splitAu)
        s.auHeaders[s.pendingFrames] = static_cast<uint16_t>(length << 3);
    s.pendingBytes += length;
    s.pendingSamples += samples;
    ++s.pendingFrames;
    // Full, or a further frame of this size would not fit: the packet goes now.
    if (s.pendingFrames < fpp && s.pendingBytes + length <= room)
        return 0;
    return PackPending(payloadType);
}

int livemic::PackPending(int payloadType)
{
    MicSendState& s = *send;
    const bool splitAu = IsAacType(encoderType) && IsSipProtocol(setup->protocol);
    int n = BuildPacket(s.pending, s.pendingBytes, s.pendingSamples, payloadType,
                        splitAu ? s.auHeaders : nullptr, splitAu ? s.pendingFrames : 0, s.packet);
    s.pendingFrames = s.pendingBytes = s.pendingSamples = 0;
    return n;
}

// Builds one packet in `p` and sends it; returns its length (0 when it was not built). Only the
// encoding thread's own packet buffer takes part in time diversity.
int livemic::BuildPacket(const unsigned char* payload, int length, int samples, int payloadType,
                         const uint16_t* auHeaders, int auCount, unsigned char* p)
{
    MicSendState& s = *send;
    const initlive* st = setup;
    const int type = encoderType;
    const bool sip = IsSipProtocol(st->protocol);

    int pt = payloadType;
    if (pt < 0) {
        switch (type) {
        case 7: pt = 8; break;
        case 8: pt = 0; break;
        case 9: pt = 9; break;
        case 10: case 11:
            pt = sip ? 97 : (st->networkRate == 44100 && st->channels == 1 ? 11
                            : st->networkRate == 44100 && st->channels == 2 ? 10 : 22);
            break;
        case 12: case 13: case 14: case 18: pt = 22; break;
        case 20: case 21: case 22: pt = 21; break;
        case 23: case 24: pt = sip ? 97 : 22; break;
        default: pt = s.mayah ? 97 : 14; break;
        }
    }
    pt &= 0x7F;
    // MPEG audio counts a 90 kHz clock; the frame's samples are at the stream rate.
    int64_t increment = samples;
    if (type == ENC_G722)
        increment = samples / 2;
    else if (IsMpegRow(type) && (payloadType < 0 || (payloadType >= 1 && payloadType <= 95)) && st->networkRate > 0)
        increment = int64_t(samples) * 90000 / st->networkRate;

    int at = kRtpHeaderSize;
    int ext = WriteExtension(p + at);
    at += ext;
    if (pt == 14) {
        Put32(p + at, 0);
        at += 4;
    } else if (pt == 22) {
        int format = (type == 12 || type == 18) ? 0 : (type == 13 || type == 14) ? 1 : (type == 23 || type == 24) ? 2 : 3;
        int code = (type == 18) ? 2 : (type == 11 || type == 14 || type == 24) ? st->channels - 2 : st->channels - 1;
        p[at++] = static_cast<unsigned char>(format << 6 | RateCode(st->networkRate) << 3 | (code & 7));
    } else if (pt == 21) {
        p[at++] = static_cast<unsigned char>(st->bitrate / 4000);
    }
    if (auHeaders != nullptr && auCount > 0) {
        p[at++] = 0;
        p[at++] = static_cast<unsigned char>(16 * auCount);
        for (int i = 0; i < auCount; ++i) {
            Put16(p + at, auHeaders[i]);
            at += 2;
        }
    }
    if (length > kRtpPacketMax - at) {
        ++s.oversizeFrames;
        return 0;
    }
    if (length > 0)
        memcpy(p + at, payload, length);
    at += length;

    const bool marker = s.sequence == 1 || (sip && IsAacType(type));
    p[0] = static_cast<unsigned char>(0x80 | (ext > 0 ? 0x10 : 0));
    p[1] = static_cast<unsigned char>((marker ? 0x80 : 0) | pt);
    Put16(p + 2, static_cast<uint32_t>(s.sequence) & 0xFFFF);
    Put32(p + 4, s.timestamp);
    memcpy(p + 8, s.ssrc, 4);
    if (p == s.packet)
        Transmit(at);
    else
        Deliver(p, at);
    ++s.sequence;
    s.timestamp += static_cast<uint32_t>(increment);
    return at;
}

// Sends the packet; with time diversity also the one sent N packets ago, and keeps this one.
void livemic::Transmit(int length)
{
    MicSendState& s = *send;
    if (s.diversitySlots <= 0) {
        if (setup->protocol != PROTO_SRT_SEND && setup->protocol != PROTO_SRT_RECEIVE)
            Deliver(s.packet, length);
        return;
    }
    s.packet[4] = static_cast<unsigned char>((s.diversityMs / 20) * 4);
    Deliver(s.packet, length);
    unsigned char* slot = s.diversity[s.diversityPosition];
    if (slot[0] != 0 || slot[1] != 0) {
        int32_t old;
        memcpy(&old, slot + kRtpPacketMax, sizeof old);
        if (old > 0 && old <= kRtpPacketMax)
            Deliver(slot, old);
    }
    s.packet[4] |= 1;
    memcpy(slot, s.packet, length);
    int32_t kept = length;
    memcpy(slot + kRtpPacketMax, &kept, sizeof kept);
    s.diversityPosition = (s.diversityPosition + 1) % s.diversitySlots;
}

void livemic::Deliver(const unsigned char* data, int length)
{
    if (setup != nullptr && setup->sendDatagram != nullptr)
        setup->sendDatagram(data, length);
}

int livemic::SendUDPAudioMsg(const unsigned char* data, int length)
{
    if (data == nullptr || length <= 0)
        return 0;
    Deliver(data, length);
    return length;
}

// The stream ends here; the caller has the encoder side to itself. Frames still collected for
// a packet go out first, and the time-diversity ring is emptied afterwards, so that no audio of
// this stream follows its stop packets, not even after a later connect without a new set-up.
void livemic::SendRTPStopMsg()
{
    if (setup == nullptr)
        return;
    MicSendState& s = *send;
    if (s.pendingFrames > 0)
        PackPending(IsSipProtocol(setup->protocol) ? enc.sipPayloadType.load(std::memory_order_relaxed) : -1);
    SendStopPackets();
    ForgetDiversityRing();
}

void livemic::SendStopPackets()
{
    MicSendState& s = *send;
    if (s.mayah) {
        for (const unsigned char* block : {s.mayahA, s.mayahB}) {
            unsigned char p[kRtpHeaderSize + kMayahBlockSize + 4] = {};
            p[0] = 0x90;
            p[1] = 0x0E;
            Put16(p + 2, static_cast<uint32_t>(s.sequence) & 0xFFFF);
            Put32(p + 4, s.timestamp);
            memcpy(p + 8, s.ssrc, 4);
            memcpy(p + kRtpHeaderSize, block, kMayahBlockSize);
            PutLE16(p + kRtpHeaderSize + 8, 0xFFFF);
            Deliver(p, sizeof p);
        }
        return;
    }
    // Its own buffer: only the shared one takes part in time diversity, and no repeat of an
    // earlier packet may follow the stop packet.
    unsigned char p[kRtpHeaderSize + kMayahBlockSize + 4];
    if (IsPlainRtp(setup->protocol))
        BuildPacket(nullptr, 0, 0, 0, nullptr, 0, p);
}

void livemic::ForgetDiversityRing()
{
    MicSendState& s = *send;
    s.diversityPosition = 0;
    for (auto& slot : s.diversity) {
        slot[0] = 0;
        slot[1] = 0;
    }
}

int livemic::SendKeepAlive(int mode)
{
    if (setup == nullptr)
        return -1;
    MicSendState& s = *send;
    unsigned char p[kRtpPacketMax];
    Put16(p + 2, static_cast<uint32_t>(s.sequence) & 0xFFFF);
    Put32(p + 4, s.timestamp);
    memcpy(p + 8, s.ssrc, 4);
    int length = kRtpHeaderSize;
    if (mode == 0) {
        p[0] = 0x80;
        p[1] = 0x60;
        const char* name = setup->displayName;
        int n = name != nullptr ? static_cast<int>(strnlen(name, kRtpPacketMax - kRtpHeaderSize)) : 0;
        if (n > 0)
            memcpy(p + length, name, n);
        length += n;
    } else if (mode == 1) {
        p[0] = 0x90;
        p[1] = 0x61;
        p[12] = 'P';
        p[13] = 'I';
        Put16(p + 14, 1);
        memcpy(p + 16, s.ownBlock + 4, 4);
        length = 20;
    } else {
        return -1;
    }
    Deliver(p, length);
    return length;
}
