// Send-side records of the encoder side: the RTP counters and identity, the packet being built,
// the frames waiting to share one packet, the codec-control blocks for Mayah studio codecs, the
// own protocol's block and the time-diversity ring. Plain data, sized once, so that building and
// sending a packet never allocates.
#pragma once

#include <cstdint>

constexpr int kRtpHeaderSize = 12;
// A whole packet: header, one extension, payload header and payload.
constexpr int kRtpPacketMax = 2008;
// Collected frames of one packet before they are packed.
constexpr int kRtpPendingMax = 3000;
constexpr int kRtpMaxAuHeaders = 16;
constexpr int kMayahBlockSize = 40;
constexpr int kOwnBlockSize = 24;
constexpr int kHelloTextSize = 288;
// Ring of packets sent a second time; a slot holds a packet and its length.
constexpr int kTimeDiversityRing = 256;
constexpr int kTimeDiversitySlotSize = kRtpPacketMax + 8;
constexpr int kTimeDiversityMaxSlots = 250;
// The largest extension (a Mayah block, 40 bytes) and payload header (RFC 2250, 4 bytes) always
// fit beside a payload of this size.
constexpr int kRtpMaxPayload = kRtpPacketMax - kRtpHeaderSize - kMayahBlockSize - 4;
// Added to the timestamp in the stream-authentication record: marks the record as ours.
// Both ends must use the same value.
constexpr uint32_t kStreamAuthConstant = 0x564B3533u;
// Longest station name carried in a "VN" extension.
constexpr int kStationNameMax = 32;

// The far end named by the own protocol (mode 1: the text starts with its number).
struct VeskHelloMessage {
    int32_t mode;
    char text[kHelloTextSize];
};

// Extension ids chosen per packet.
enum RtpExtension : int {
    RTP_EXT_NONE = 0,
    RTP_EXT_AUTH,          // "VK"
    RTP_EXT_NAME,          // "VN"
    RTP_EXT_RECORDING,     // "VP"
    RTP_EXT_FLAGS,         // "VF"
    RTP_EXT_LINK,          // "VS"
    RTP_EXT_MAYAH_A,
    RTP_EXT_MAYAH_B,
};

struct MicSendState {
    int32_t sequence;
    uint32_t timestamp;
    unsigned char ssrc[4];          // as it stands in the packet
    uint32_t passwordCheck;         // CRC-32 of the password, for the authentication record

    unsigned char packet[kRtpPacketMax];

    unsigned char pending[kRtpPendingMax];
    int pendingFrames;
    int pendingBytes;
    int pendingSamples;
    uint16_t auHeaders[kRtpMaxAuHeaders];

    bool mayah;
    unsigned char mayahA[kMayahBlockSize];
    unsigned char mayahB[kMayahBlockSize];
    unsigned char ownBlock[kOwnBlockSize];
    VeskHelloMessage hello;

    int diversitySlots;             // 0: off
    int diversityPosition;
    int diversityMs;                // option 18 at set-up
    unsigned char diversity[kTimeDiversityRing][kTimeDiversitySlotSize];

    // Counted, never reported on the sending thread: frames too large for any packet.
    uint32_t oversizeFrames;
};
