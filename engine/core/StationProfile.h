// One station: a phonebook row, the record the station editor edits and the record the
// engine owner hands to the audio engine. A plain record of fixed-size texts and small
// integers, copied by whole-record assignment; a record of zero bytes is a valid empty station.
// Plain C++ (no Qt) so that the engine can include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct StationProfile {
    char Folder[256];           // sub-phonebook the station is shown under; empty for none
    char name[256];             // the station's name, the key phonebooks find it by
    char Server[256];           // destination, "SRV:" name, multicast group or SIP address
    char User[256];             // "Default user" (any case) stands for the owner's default account
    char Password[256];
    char Mount[256];            // streaming mount point
    char Description[256];      // description sent with a stream
    char StreamTitle[256];      // stream title; the station name is used when empty
    char SdpExtra[256];         // extra SDP lines of the station's SIP calls (server lists only)
    char SecureSeed[256];       // seed of the station's access code; empty for none
    int32_t Protocol;           // protocol code (0, 2, 32 to 44)
    uint8_t GlobalRtpUdp;       // 1: the readers reset the station's jitter and compatibility values
    uint8_t SpareFlag;          // set by nothing; always 0
    uint8_t SendPassword;
    uint8_t FilterOnPassword;
    uint16_t ExtraJitter;       // low half of the jitter word: extra jitter buffer in ms
    int16_t DynamicJitter;      // high half of the jitter word: dynamic jitter buffer in ms
    int32_t Bitrate;            // encoder bitrate, bit/s
    uint8_t CompMode;           // studio-codec compatibility: 0 none, 1 Mayah, 2 Prodys, 3 Comrex
    uint8_t CompCodec;          // codec of the compatibility mode
    int32_t CompBitrate;        // bitrate of the compatibility mode, bit/s
    int8_t Encoder;             // encoder type 0 to 33; -1 for an encoder name that was not found
    int8_t Mode;                // encoder channel count; negative means one channel
    int32_t SampleRate;         // network sample rate, Hz
    uint8_t ReqCodec;           // encoder type requested from the far end; 255 for none
    uint8_t ReqChannels;
    int32_t ReqBitrate;
    int32_t ReqSampleRate;
    char StunServer[256];       // STUN server of SIP stations; empty for none
    uint8_t AnswerMode;         // 255 symmetric, 0 force format
    uint8_t QOS;                // QoS value the TOS byte of the media sockets is derived from
    uint8_t Frames;             // encoder frames per RTP packet
    int32_t Locked;             // non-zero: cannot be edited or removed in the chooser
    int16_t VideoHeight;
    int16_t VideoWidth;
    int32_t VideoBitrate;
    int32_t VideoFFInterval;
    int32_t VideoFramerate;
    int32_t ptime;              // packet time, ms
    uint8_t Pushtotalk;
    uint8_t AutoRecord;
    int32_t OpusCbr;
    uint8_t StreamCloning;
    uint8_t ClearMode;
    char StreamIcon[256];       // icon file name in the phonebook icon map
    char RecName[256];          // recording-name text
    uint8_t Hidden;
    char StartTime[32];         // hosted room start time
    char Duration[32];          // hosted room duration
    char Hostcode[64];          // hosted room host code
    uint8_t Redial;
};

// Phonebook files and the engine depend on this exact layout.
static_assert(sizeof(StationProfile) == 3540, "StationProfile layout changed");
static_assert(offsetof(StationProfile, Protocol) == 2560, "StationProfile layout changed");
static_assert(offsetof(StationProfile, StunServer) == 2604, "StationProfile layout changed");
static_assert(offsetof(StationProfile, Redial) == 3539, "StationProfile layout changed");

// The jitter word as the engine takes it: extra jitter (minimum) in the low 16 bits,
// dynamic jitter (range above it) in the high 16 bits.
inline uint32_t StationLatencyWord(const StationProfile& s)
{
    return static_cast<uint32_t>(s.ExtraJitter) |
           (static_cast<uint32_t>(static_cast<uint16_t>(s.DynamicJitter)) << 16);
}

// Bounded copy into a fixed text field: a text shorter than the field is copied whole with its
// terminator; a text that does not fit leaves the field empty rather than cut. A null source
// also leaves the field empty; a field of size 0 is not written.
inline void strcpy_qrn(char* dst, const char* src, unsigned long size)
{
    if (dst == nullptr || size == 0)
        return;
    if (src == nullptr) {
        dst[0] = 0;
        return;
    }
    size_t len = strnlen(src, size);
    if (len < size)
        memmove(dst, src, len + 1);
    else
        dst[0] = 0;
}
