// The audio engine's public face: the records that cross between the engine and its owner,
// the option numbers, the code tables' records and the facade class livelib.
// Plain records without constructors or virtual functions; texts are not copied into them:
// a record points at zero-terminated texts that its owner keeps alive while the engine runs.
#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "engine/core/StationProfile.h"

class live2lib;
class liveplay;
class liveudp;
struct udphost;

// ---------------------------------------------------------------------------------------------
// Code tables shared by every subsystem
// ---------------------------------------------------------------------------------------------

// Protocol codes of a station.
enum : int {
    PROTO_ICECAST = 0,
    PROTO_SHOUTCAST = 2,
    PROTO_RTP = 32,
    PROTO_UDP = 33,
    PROTO_SIP = 34,
    PROTO_RTP_MC_RECEIVER = 35,
    PROTO_RTP_MC_SOURCE = 36,
    PROTO_VESK = 37,
    PROTO_SC_RTP = 38,
    PROTO_AV_SIP = 39,
    PROTO_AV_RTP = 40,
    PROTO_AV_SC_RTP = 41,
    PROTO_SRT_SEND = 42,
    PROTO_SRT_RECEIVE = 43,
    PROTO_SC_SIP = 44,
};

inline bool IsSipProtocol(int protocol)
{
    return protocol == PROTO_SIP || protocol == PROTO_AV_SIP || protocol == PROTO_SC_SIP;
}

// Codes below 32 are streaming-server protocols.
inline bool IsStreamingProtocol(int protocol) { return protocol < 32; }

// Encoder types: the index into the capability table.
enum : int {
    ENC_MP2 = 0,
    ENC_AAC_HE = 3,
    ENC_AAC_HEV2 = 4,
    ENC_G711_A = 7,
    ENC_G711_U = 8,
    ENC_G722 = 9,
    ENC_L16 = 10,
    ENC_L16_SURR = 11,
    ENC_ULCC = 12,
    ENC_ULCC24 = 13,
    ENC_ULCC24_SURR = 14,
    ENC_ULCC_S = 18,
    ENC_OPUS_LOW_DELAY = 20,
    ENC_OPUS_VOICE = 21,
    ENC_OPUS_AUDIO = 22,
    ENC_L24 = 23,
    ENC_L24_SURR = 24,
    ENC_AAC_LC = 25,
    ENC_AAC_LD = 26,
    ENC_AAC_LD_SURR = 27,
    ENC_AAC_ELD = 28,
    ENC_AAC_ELD_SURR = 29,
    ENC_AAC_ELDV2 = 30,
    ENC_MP2_DM = 31,
    ENC_FOLLOW_CALLER = 32,
    ENC_NO_ENCODING = 33,
    ENC_TYPE_COUNT = 34,
};

// Engine option numbers of livelib::setOption.
enum LibOption : int {
    OPT_SIP_TRANSPORT = 0,      // 0 UDP, 1 TCP, 2 TLS, 3 DTLS
    OPT_IPV6 = 1,
    OPT_SIP_2 = 2,              // stored by the SIP agent only
    OPT_RECEIVE_TIMEOUT = 3,    // seconds
    OPT_ANSWER_MODE = 4,        // 2 symmetric, 0 the station's codec
    OPT_SIP_DSCP = 5,
    OPT_SIP_DNS_SRV = 6,
    OPT_SESSION_EXPIRES = 7,    // seconds
    OPT_RECORD_SOURCE = 8,
    OPT_MONITOR_DELAY = 9,      // ms
    OPT_IGNORED_10 = 10,
    OPT_SIP_DNS_CACHE = 11,
    OPT_REINVITE_ANSWER = 12,
    OPT_OPUS_FLAGS = 13,
    OPT_SSRC_FILTER = 14,
    OPT_SEND_DELAY = 15,        // samples
    OPT_LATENCY_WINDOW = 16,    // low 16 bits minimum ms, high 16 bits maximum ms
    OPT_LINK_REPORT = 17,       // 0 off, 1 always, 2 only while a stream is received
    OPT_TIME_DIVERSITY = 18,    // ms, 0 off
    OPT_CLEAR_MODE = 19,
    OPT_ALERT_TIME = 20,        // seconds
    OPT_RECORDING = 21,
    OPT_CALL_LAST_CALLER = 22,
    OPT_COUNT = 23,
};

// Own presence state; a watched contact uses 0 to 6 in the same sense and 10 for other activities.
enum PresenceStatus : int {
    PRESENCE_OFFLINE = 0,
    PRESENCE_AVAILABLE = 1,
    PRESENCE_BUSY = 2,
    PRESENCE_IN_TRANSIT = 3,
    PRESENCE_AWAY = 4,
    PRESENCE_ON_THE_PHONE = 5,
    PRESENCE_MEAL = 6,
    PRESENCE_BUSY_2 = 7,
    PRESENCE_AWAY_2 = 8,
    PRESENCE_OTHER_ACTIVITY = 10,
};

// Non-zero inverts the first channel of a two-channel output (cross-talk compensation).
typedef int32_t OutputProcessing;

// ---------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------

// The engine's set-up record. The owner embeds one and fills it; livelib::Init keeps a pointer.
struct initlive {
    StationProfile* profile;        // station of this set-up; null for none
    int32_t encoderType;            // 0 to 33; 33 sends nothing
    int32_t bitrate;                // bit/s; below 1 becomes 64000
    int32_t protocol;
    const char* server;
    const char* stunServer;
    const char* user;
    const char* password;
    int32_t localMedia[8];          // local RTP ports of a SIP station, 0 ends the list
    const char* mount;
    const char* description;
    const char* streamTitle;
    uint8_t mayahMode;              // 1: codec control for Mayah studio codecs
    uint8_t mayahCodec;
    int32_t mayahBitrate;
    int32_t networkRate;            // Hz; below 1 becomes 48000
    int32_t channels;               // below 1 becomes 1
    uint32_t latency;               // low 16 bits extra jitter ms, high 16 bits (signed) dynamic ms
    uint8_t qos;
    uint8_t framesPerPacket;        // 0 and 1 both mean one
    int32_t sipPort;
    const char* sdpExtra;           // appended to the audio description; the stream is then send-only
    const char* stationSdp;         // the station's extra SDP lines
    const char* displayName;
    int32_t ptime;                  // Opus packet time in ms, 0 keeps the encoder's
    int32_t opusCbr;
    int32_t inputRate;
    int32_t outputRate;
    int32_t monoMode;
    int32_t inputChannels;
    int32_t outputChannels;
    int32_t monitorDelayed;
    int (*sendDatagram)(const unsigned char* data, int length);
    void (*alarmCallback)(liveudp* receiver);
    int32_t variantCode;            // always 37
    const char* userAgent;
    char* sipServer;                // emptied by the engine when the station carries its own user
    int32_t extraIdentityCount;
    const char** extraIdentities;   // comma-separated identity texts
    int32_t announceJitter;
    int16_t meterAttackMs;
    int16_t meterReleaseMs;
    const char* localAddress;
    const char* localAddress6;
    char* statusText;               // 256-byte buffer inside the engine
    const char* keyText;            // stream-authentication key; null or empty: off
    const char* stationNameText;
    uint8_t flagsOut[8];            // flags reported to the far end
    // Written by the engine:
    int32_t streamState;            // bit 0: decoding an identified stream
    int32_t frameSize;              // samples per channel of one encoder frame
    int32_t farRate;
    int32_t farEncoderType;         // -1 until the far end's stream is identified
    int32_t farBitrate;
    int32_t farChannels;
    uint32_t farSsrc;               // in the byte order of the packet
    int32_t stateBits;              // low three bits: receive state
    int32_t sendAddress[8];         // far end's RTP ports, 0 ends the list; -1 first when none
    int32_t receiveRateKbit;
    const char* remoteMediaText;
    uint8_t flagsIn[8];             // flags received from the far end
};

// One part of a file: sample frames [start, end).
struct FilePart {
    int64_t start;
    int64_t end;
};

// One audio file of a play list or render job.
struct FileToPublish {
    // Local 8-bit encoding, zero-terminated. Holds every path the system can open (PATH_MAX
    // counts the terminator); a longer one, which no file call would take, is stored empty.
    char path[PATH_MAX];
    wchar_t friendlyName[256];      // UCS-4; not terminated when all 256 are used
    int32_t partCount;              // 0: the parts are taken from the file
    FilePart* parts;                // owned by the owner of the FileToPublish array
    int32_t levelCount;             // bytes in levels; 0: taken from the file
    unsigned char* levels;          // one byte per channel per 256 frames, interleaved
    uint32_t sampleCount;           // frames of the file
    int32_t sampleRate;
    int32_t channels;
};
static_assert(sizeof(wchar_t) == 4, "friendly names are UCS-4");

// A render job's set-up; the job keeps its own copy with the status fields.
struct initpublish {
    int32_t outputKind;             // 1 BWF header (MPEG), 0 header by codec, negative no audio
    const char* originator;         // null keeps the template text
    const char* description;
    const char* countryCode;
    const char* organisationCode;
    char serialNumber[12];          // no terminator
    int32_t inputRate;              // written back: the output rate
    int32_t outputRate;
    int32_t gainDb;                 // 0: no gain stage
    int32_t channels;               // 0: largest among the files; written back
    int32_t length;                 // written back: input frames to render
    uint8_t originationTime[6];     // hour, minute, second, year - 2000, month, day
    int32_t codec;                  // encoder type; -1 PCM by source width; 34 plain samples
    int32_t bitrate;
    int32_t position;               // status: frames rendered in the whole job
    int32_t startItem;              // -1 the whole list; status: current item
    int32_t partPosition;           // status
    int32_t partLength;             // status
    int32_t partIndex;              // status
    int32_t partDone;               // status: same as partPosition
    int32_t startPosition;          // ms; negative starts at the first part
    uint32_t fadeIn;                // bits 0-23 ms, bits 24-31 shape
    uint32_t fadeOut;
    int32_t fileCount;
    FileToPublish* files;           // read and updated, not owned
    int32_t errorCode;              // written back: first reader error, 0 for none
};

// Player and recorder parameters.
struct initplay {
    int32_t channels;
    int32_t sampleRate;
    int32_t bitsPerSample;          // 0 for playback
    int32_t fileCount;
    FileToPublish* files;
    int32_t currentItem;            // written by livelib::PlayStatus
    int32_t startItem;              // -1 the whole list
    int32_t startPosition;          // ms
    int32_t partPosition;           // written by livelib::PlayStatus
    int32_t partLength;             // written by livelib::PlayStatus
    int32_t position;               // written by livelib::PlayStatus
    int32_t length;                 // written by the player
    int32_t videoHeight;
    int32_t videoWidth;
    int32_t videoRate;
};

// One buffer of decoded network audio. The filling thread sets state, the audio thread clears it.
struct WavBuf {
    std::atomic<uint32_t> state;    // 0 free, 1 filled
    int32_t* samples;               // 32768 interleaved samples, left-justified
    uint32_t frameCount;            // frames per channel; 0 nothing decoded
    uint32_t readOffset;
};

// One watched SIP contact.
struct presence {
    const char* destination;        // user@domain, owned by the SIP agent
    int32_t callId;
    int32_t dialogId;
    int32_t transactionId;
    int32_t notifyId;
    int32_t watcherActive;
    int32_t notifyPending;          // negative: a NOTIFY with the own presence is due
    int32_t subscriptionDialogId;
    int32_t subscriptionId;
    int32_t subscriptionState;      // 0 none, 1 SUBSCRIBE sent, 2 active
    int32_t presenceState;          // 0 to 6, 10 any other activity
};

// Nine link figures. Receive direction as named; the send record uses the first two for the
// far end's reported jitter load (tenths of a percent) and missing-packet count, and figure 6
// (missingPackets) for the frames of this connection that this end dropped before encoding.
struct ConnectionQuality {
    int32_t jitterPercent;
    int32_t sequenceErrors;
    int32_t bufferMs;
    int32_t duplicates;
    int32_t packetsPerSecond;
    int32_t queued;
    int32_t missingPackets;
    int32_t latencyMs;
    int32_t farRecording;
};

// Meter values of one direction: positions 0 (full scale) to 79 (silence).
struct level {
    int32_t level[8];
    int32_t peak[8];                // bit 16: clipped since the last read
    int32_t channels;
};

// Input equaliser settings, passed by value.
struct InputEQ {
    uint16_t frequency[3];          // Hz
    int16_t gain[3];                // tenths of a dB
    uint16_t q[3];                  // tenths
    int32_t type[3];                // 0 off, 1 to 10 filter shapes, 10 low cut
    int32_t eqGainDb;               // added to both input gains while eqOn is set
    uint8_t eqOn;
    uint8_t processOn;
};

// One row of the encoder capability table.
struct EncoderCapabilities {
    int32_t channels[32];           // ended by 0
    int32_t samplerates[32];        // ended by 0
    char shortName[16];
    char longName[32];              // "NI": not offered
};

// One entry of the protocol list; the list ends with code -1.
struct ProtocolEntry {
    int32_t code;
    char name[64];
};

// What a block of input carries of the clip that plays (ASIOAudioIn's `withClip`): captured while
// the clip stood still (input held through an engine rebuild: the clip's send side stands still
// too, and solo sends silence), captured while it plays, or captured before it was started (as a
// device that delivers in blocks hands it over after Play): the input is the microphone's, and
// the clip waits for the first frame captured after Play.
enum ClipInInput : int { kClipStandsStill = 0, kClipGoesOn = 1, kClipNotYet = 2 };

// The input record tap that ASIOAudioIn returns.
struct RecordBuffer {
    int64_t reserved;               // always 0
    int32_t* samples;
    int32_t channels;
    int32_t frames;
};

static_assert(sizeof(EncoderCapabilities) == 304, "capability row layout");
static_assert(sizeof(ProtocolEntry) == 68, "protocol entry layout");
static_assert(sizeof(ConnectionQuality) == 36, "nine int32 figures");
static_assert(sizeof(level) == 68, "seventeen int32");
static_assert(sizeof(FilePart) == 16, "two int64");

// ---------------------------------------------------------------------------------------------
// The facade
// ---------------------------------------------------------------------------------------------

class livelib {
public:
    livelib();
    ~livelib();
    livelib(const livelib&) = delete;
    livelib& operator=(const livelib&) = delete;

    // Set-up and life cycle.
    int Init(initlive* setup);
    int ReInit();
    int RestartEncoder();
    int RestartDecoder();
    int Exit();

    // Audio and datagrams.
    // `withClip`: a ClipInInput.
    RecordBuffer* ASIOAudioIn(int* samples, int frames, bool sending, int withClip = kClipGoesOn);
    int* ASIOAudioOut(int* samples, int frames);
    int ReceiveUDP(unsigned char* data, int length);
    int ReceiveAudio(int* samples, int frames);
    int ReceiveUDPV(unsigned char* data, int length);
    int readDatagram(char* data, int* length, udphost* host);
    int GetCurrentJitterBuffer();
    const char* version();
    int KeepAlive(int mode);

    // Levels and processing.
    void SetInputGain(double left, double right);
    void SetProcessing(InputEQ eq, double left, double right, OutputProcessing out);
    void SetCUELevel(double db);
    void SetReturnLevel(double left, double right);
    void SetRecordLevel(double left, double right);
    void SetPlayLevel(double left, double right, bool solo);
    void SetTalkback(int state);
    void GetMicLevel(int* peaks, int* levels, int reader);
    void GetNetLevel(int* peaks, int* levels);
    void GetConnectionQuality(ConnectionQuality* send, ConnectionQuality* receive);
    void StartDTMFTone(int key, int ms);
    void setOption(LibOption option, int value);

    // File player.
    void PlayInit(initplay play);
    // On the audio thread: true while what the input carries is sent or recorded, so that the
    // clip keeps the input's pace there and the outputs follow it; false while the clip is only
    // heard, at the output device's pace.
    void SetClipLead(bool inputLeads);
    initplay* PlayStatus();
    void PlayRun(bool run);
    void PlayAddBuf(WavBuf* buffer);
    int PlayCheck(bool peek);
    // The file player leaves this engine whole (its job, queue and position) for another engine
    // to take up, so that a clip plays on through a rebuild; null when there is none. The owner
    // keeps the audio thread out while the player changes hands.
    liveplay* ReleasePlayer();
    // Takes up a released player as it stands, running or not, playing on at this engine's
    // device rate; false (and the player deleted) when this engine is not set up to play anything.
    bool AdoptPlayer(liveplay* player);
    // True when the player set up by PlayInit is there and will be heard: an engine whose
    // set-up failed has no output side that reads it.
    bool PlayerReady();

    // Calls and streams.
    int Connect();
    void ConnectOff();
    int Register();
    int GetStatus(char* name, char* text, char* user);
    int TakeCall();
    void CallOff();
    void CallDecline();
    void SetSubscriptionNames(char** names, char** second);
    int getPresence(presence** records);
    void setPresence(PresenceStatus state);

    // The engine core, for the engine's own parts and tests.
    live2lib* Core() { return core; }

private:
    live2lib* core;
};
