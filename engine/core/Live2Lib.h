// The engine core behind livelib: owns the engine's parts and sample buffers, builds them from
// the owner's set-up record and tears them down again. Takes no lock: the owner keeps audio
// callbacks and datagrams away while Init, ReInit and Exit run.
#pragma once

#include <atomic>
#include <cstdint>

#include "ASIO.h"
#include "Levels.h"
#include "LiveLib.h"

class liveudp;
class livemic;
class liveplay;
class shoutlib;
class NACIP;
class Threads;

// Samples in each of the core's sample buffers: 16384 frames of up to 8 channels.
constexpr int kCoreBufferSamples = 131072;
constexpr int kCoreBufferFrames = 16384;
constexpr int kDecodedQueueSize = 32;
constexpr int kStatusTextSize = 256;
constexpr int kFarNameSize = 256;
// Level settings in fixed point: 1.0 on the output side.
constexpr int32_t kUnityLevel = 16777216;

// dB to the output side's fixed point (2^24 = 1.0); 0 below -99 dB.
int32_t dBToInt(double db);

// What the own protocol's receiver knows about the far end.
struct OwnProtocolPeer {
    bool identified;                // an identity packet has arrived
    bool sending;                   // audio has arrived
    char name[kFarNameSize];        // from the identity packet, or its SSRC in decimal
};

// Results of TakeOwnProtocolPacket.
enum : int {
    OWN_PACKET_IDENTITY = 0,        // identity or keep-alive: answered 0, nothing stored
    OWN_PACKET_STOP = 4,            // 0x16: answered 4, nothing stored
    OWN_PACKET_AUDIO = -2,          // anything else: to be stored as audio
};

// Handles one datagram of the own protocol (at least 12 bytes) before the packet store sees it.
int TakeOwnProtocolPacket(const unsigned char* data, int length, OwnProtocolPeer* peer);

class live2lib {
public:
    live2lib();
    ~live2lib();
    live2lib(const live2lib&) = delete;
    live2lib& operator=(const live2lib&) = delete;

    int Init(initlive* setup);
    int ReInit();
    int RestartEncoder();
    int RestartDecoder();
    void Exit();

    int ReceiveUDP(unsigned char* data, int length);
    int ReceiveUDPV(unsigned char* data, int length);
    int ReceiveAudio(int* samples, int frames);
    RecordBuffer* ASIOAudioIn(int* samples, int frames, bool sending, int withClip = kClipGoesOn);
    int* ASIOAudioOut(int* samples, int frames);
    int GetCurrentJitterBuffer();
    int KeepAlive(int mode);

    void setOption(LibOption option, int value);
    int Option(int option) const;
    // Link report value the encoder receives: off while transparent media is on.
    int EncoderLinkReport() const;

    void InitProcessing(InputEQ eq, double left, double right, OutputProcessing out);
    void SetInputGain(double left, double right);
    void SetCUELevel(double db);
    void SetReturnLevel(double left, double right);
    void SetRecordLevel(double left, double right);
    void SetPlayLevel(double left, double right, bool solo);
    void SetTalkback(int state);
    void GetExtMicLevel(int* peaks, int* levels, int reader);
    void GetExtUDPLevel(int* peaks, int* levels, int reader);
    // Meters (Levels.cpp).
    void CalcMicLevel(int* samples, int frames);
    void CalcUDPLevel(int* samples, int frames);
    void SetmicLevelTCs();
    void SetudpLevelTCs();
    void resetmiclevels();
    void resetudplevels();

    // Output side (ASIO.cpp): decoded return audio, monitor and player into the outputs.
    int ASIOGetAudio(int mixedFrames);
    int FramesAhead(int mixedFrames) const;
    int SendMeAudio(WavBuf** list);
    void MixOutput(int* a, int* b, int* dst, int frames, int gainA, int gainB);
    void StereoMixOutput(int* a, int* b, int* dst, int frames, int gainAL, int gainAR, int gainBL, int gainBR);
    void MChnMixOutput(int* a, int* b, int* dst, int frames, int gainA, int gainB, int channels);
    void ApplyRecAudioLevel(int* dst, int* src, int frames, int gain);
    void StereoApplyRecAudioLevel(int* dst, int* src, int frames, int gainL, int gainR);
    // The clip player's audio for the outputs; 0 frames while no player runs.
    int PlayerAudio(int* dst, int frames, int channels);
    void MixPlayerIntoInput(int frames, int withClip);
    // Send figure 6 (missingPackets): frames dropped for want of room in the encoder queue since
    // the connection began (RTP and SIP drop to hold their latency; a stream to a server keeps
    // two seconds and more).
    void GetConnectionQuality(ConnectionQuality* send, ConnectionQuality* receive);
    int32_t DroppedSendFrames() const;
    void StartDTMFTone(int key, int ms);
    void AlertTone(int ms, int silentMs);
    void AddDTMF(int* samples, int frames, int direction, int channels, int levelL, int levelR);

    // Input side (ASIO.cpp): channel arrangement, send delay, framing and hand-off.
    void ChannelProcess(int* in, int frames, int* out);
    void DelayAudio(int* samples, int frames);
    void ReceiveAudioInThread(int* frame);
    // Advances the receive time-out and alert counters by one period (sending only).
    void RunTimeLimits(int frames, bool sendingNow);

    void PlayInit(initplay play);
    // Whether the input side leads the clip (what it carries is sent or recorded) or the output
    // side does (the clip is only heard); audio thread, before the period's sides run.
    void SetClipLead(bool inputLeads) { clipLeadIn = inputLeads; }
    initplay* PlayStatus();
    void PlayRun(bool run);
    void PlayAddBuf(WavBuf* buffer);
    int PlayCheck(bool peek);
    liveplay* ReleasePlayer();
    bool AdoptPlayer(liveplay* p);
    // False when the set-up failed: no output side reads a player then.
    bool CanPlay() const { return setup != nullptr && receiver != nullptr; }

    int ConnectOn();
    void ConnectOff();
    int Register();
    int GetStatus(char* name, char* text, char* user);
    int TakeCall();
    void HandReceiveFormat();
    void CallOff();
    void CallDecline();
    void SetSubscriptionNames(char** names, char** second);
    int getPresence(presence** records);
    void setPresence(PresenceStatus state);

    // Parts; each may be absent (null).
    liveudp* receiver = nullptr;
    livemic* encoder = nullptr;
    // Created by the owner's thread while the audio thread may look for it: published only
    // once it is set up.
    std::atomic<liveplay*> player{nullptr};
    bool clipLeadIn = false;  // audio thread
    shoutlib* streamer = nullptr;
    NACIP* sipAgent = nullptr;
    Threads* encoderThread = nullptr;
    // The encoder queue's lost-frame count at the connection's start (owner's thread only).
    uint32_t droppedSendBase = 0;
    // Whether the encoder type uses the encoder thread; decided by each encoder set-up, which
    // runs while the owner keeps the audio thread out. For such a type the audio thread never
    // encodes itself: while the thread is stopped its frames are dropped, so the encoder side
    // has one user at any time (the encoder thread, or the owner's thread while it is stopped).
    std::atomic<bool> encoderThreadUsed{false};
    // Types encoded on the audio thread: set while a thread encodes or sends on the encoder
    // side. The audio thread drops a frame rather than wait for it; the owner's thread waits.
    std::atomic<bool> encoderClaimed{false};

    initlive* setup = nullptr;
    char statusText[kStatusTextSize] = {};

    // Framing of input audio into encoder frames.
    int32_t* framingBuffer = nullptr;
    int framingSamples = 0;
    int framingFill = 0;
    // Raised by ConnectOff: the audio thread starts the next stream from an empty frame and
    // send delay line at its next period (both are its own).
    std::atomic<bool> newStream{false};

    // The seven sample buffers, allocated once by the constructor.
    int32_t* monitorRing = nullptr;
    int32_t* returnRing = nullptr;
    int32_t* inputRecord = nullptr;
    int32_t* outputRecord = nullptr;
    int32_t* playerBuffer = nullptr;
    int32_t* playerConvBuffer = nullptr;
    int32_t* decoderWork = nullptr;

    int monitorWrite = -1;
    int monitorRead = 0;
    int monitorDelay = 0;           // frames
    int returnWrite = -1;
    int returnRead = 0;
    int returnLowWater = 0;         // frames

    WavBuf* decodedQueue[kDecodedQueueSize] = {};
    int decodedWrite = 0;
    int decodedRead = 0;
    int decodedOffset = 0;

    int options[OPT_COUNT] = {};
    OutputProcessing outputProcessing = 0;
    std::atomic<int> ssrcFilter{0}; // option 14; belongs to the current receiver

    // Levels and the talkback state are set on the owner's thread and read by the audio
    // thread: single values, so relaxed atomics are all they need.
    std::atomic<int32_t> cueLevel{kUnityLevel};  // -1: follow the return levels
    std::atomic<int32_t> returnLevel[2] = {kUnityLevel, kUnityLevel};
    std::atomic<int32_t> recordLevel[2] = {kUnityLevel, kUnityLevel};
    std::atomic<int32_t> playLevel[2] = {kUnityLevel, kUnityLevel};
    std::atomic<bool> playSolo{true};
    std::atomic<bool> playing{false};
    std::atomic<int32_t> talkbackCounter{-1};  // (-1, -1) is "off"
    std::atomic<int32_t> talkbackLimit{-1};
    int32_t receiveTimeoutCounter = 0;
    int32_t alertCounter = 0;
    bool sending = false;

    RecordBuffer recordBuffer = {};

    // Input side: the period in the encoder's layout, the send delay line and the tones.
    int32_t* arrangedBuffer = nullptr;
    int32_t* recordScratch = nullptr;   // return audio read for the input record tap
    int32_t* sendDelayLine = nullptr;
    int sendDelayWrite = 0;
    ToneState tone = {};
    // A DTMF tone asked for by the owner's thread: key << 32 | ms, bit 63 set while pending;
    // the audio thread starts it at its next tone call.
    std::atomic<uint64_t> toneRequest{0};
    // The receiver's figures for the encoder's link report ("VS"): written by the audio thread,
    // read by the encoding thread, field by field with atomic accesses.
    ConnectionQuality linkReceive = {};
    ConnectionQuality linkSend = {};
    void UpdateLinkFigures();

    // Meters of the input and of the return feed.
    MeterSet* micMeters = nullptr;
    MeterSet* udpMeters = nullptr;
    // Limiter envelopes of the output mixers and of the record-level scaler (24-bit scale).
    int32_t outputEnvelope = 0;
    int32_t recordEnvelope = 0;
    OwnProtocolPeer farPeer = {};

    // Received bytes for the receive-rate measurement of ReceiveUDPV.
    int64_t rateBytes = 0;
    int64_t rateStartMs = -1;

private:
    void CopyStation();
    void ClearSampleBuffers(bool keepPlayerConversion);
    void ResetRings();
    void AllocateFraming();
    void ResetLevels();
    void HandEncoderOptions();
    void HandSipOptions();

    void CreateReceiver();
    void DestroyReceiver();
    void ReinitReceiverPayload();
    void CreateOrExitEncoder();
    void SetUpEncoder();
    void DestroyEncoder();
    void DestroyPlayer();
    void CreateStreamer();
    void DestroyStreamer();
    void CreateSipAgent();
    void DestroySipAgent();
    int RebuildSipCallTarget();
    void StartEncoderThread();
    void StopEncoderThread();
    // Runs `work` while nobody else encodes: the encoder thread stopped, or the claim held.
    template <class Work>
    void WithEncoderSide(Work work);
    void StartNewStream();
    void ResetInputMeters();
    void ResetReturnMeters();
    bool InputSetupValid() const;
    void ArrangeChannels(const int* in, int frames);
    void WriteMonitor(int frames);
    void FillRecordBuffer(const int* raw, int frames);
    bool ReadMonitor(int* dst, int frames);
    void MixReturn(int* samples, int frames, const int* monitor, int gainML, int gainMR, int gainRL, int gainRR,
                   bool* usedUp);
    void MixChannels(const int* a, const int* b, int* dst, int frames, int channels, int gainAL, int gainAR,
                     int gainBL, int gainBR);
    void MixPart(const int* monitor, const int* ret, int* dst, int frames, int gainML, int gainMR, int gainRL,
                 int gainRR);
    void WriteReturnRing(WavBuf* buffer);
    void TakeToneRequest();
};
