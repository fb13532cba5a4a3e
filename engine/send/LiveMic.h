// The encoder side: input processing of the captured audio (channel fold-down, DC removal,
// gain, low cut, limiter) and the per-frame encoding that the encoder thread or the audio
// thread runs.
//
// The setters run on the owner's thread while the audio thread processes: settings travel as
// relaxed atomics, and a reset of the filter states is requested and then carried out by the
// audio thread at its next period, so no state is written from two threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "LiveLib.h"
#include "LiveMicEncode.h"
#include "LiveMicSend.h"
#include "scrypt.h"

constexpr int kMaxChannels = 8;
constexpr int kEqBands = 3;
constexpr int kLowCutType = 10;
// Input gains: 1024 = 1.0.
constexpr int kInputGainUnity = 1024;

class livemic {
public:
    // Keyed for stream authentication at set-up.
    SCrypt scrambler;

    livemic() = default;
    ~livemic() { Exit(); }
    livemic(const livemic&) = delete;
    livemic& operator=(const livemic&) = delete;

    // Encoder set-up: keeps the record, resets the input processing (all-zero equaliser,
    // 0 dB, microphone open) and fixes frameSize in the record. 0, or -1 for a record whose
    // channel counts or input rate cannot be processed.
    int Init(initlive* setup);
    int Exit();
    // One frame of frameSize x channels samples: encodes it (in place) and sends it.
    // Returns the encoded bytes.
    int ReceiveAudio(int* frame);

    // Encoding and sending (LiveMicEncode.cpp, LiveMicSend.cpp).
    // Encodes one frame at the stream rate in place and sends it; the encoded length.
    int Convert(int* frame);
    // Options 13, 17, 18 and 21.
    void setOption(LibOption option, int value);
    // Payload type the SIP agent negotiated (-1: the encoder type's own).
    void SetSipPayloadType(int payloadType) { enc.sipPayloadType.store(payloadType, std::memory_order_relaxed); }
    // Where the link report ("VS") reads from: the receiver's figures and its send record;
    // null while there is no receiver.
    void SetLinkFigures(const ConnectionQuality* receive, const ConnectionQuality* sendRecord);
    // The streaming client's send function for protocols below 32.
    void SetStreamSink(int (*sink)(void* context, const unsigned char* data, int length), void* context);

    int SendRTPAudioMsg(const unsigned char* data, int length, int samples, int payloadType);
    int SendUDPAudioMsg(const unsigned char* data, int length);
    void SendRTPStopMsg();
    // After a stop, before the next stream: the codec module opens afresh and the rate
    // conversion starts empty, so the next stream's first frame holds nothing of the stopped
    // one. The send state (SSRC, counters) goes on. Only while nobody else encodes.
    void RestartCodec();
    void MakeNewSSRC();
    void initMayah();
    void initPavix();
    void setVHDestination(const VeskHelloMessage& hello);
    int SendKeepAlive(int mode);
    // The Layer II encoder's output callback target.
    void MP2Append(const unsigned char* data, int length);
    const MicSendState& SendState() const { return *send; }
    const MicEncoderState& EncoderState() const { return enc; }
    // Whether the last set-up left a working encoder for the station's type (a type without a
    // codec counts as open). When not, EncoderFailure() says why.
    bool EncoderOpen() const { return setup != nullptr && enc.codecOpen; }
    const char* EncoderFailure() const { return failure_; }

    // Input processing settings (owner's thread).
    void InitPreProcessing(InputEQ eq, double left, double right);
    void SetInputGain(double left, double right);
    void SetTalkback(int on);

    // Audio thread.
    void StereoToMono(const int* in, int frames, int* out);
    void PreProcess(const int* in, int frames, int* out);
    void MChnPreProcess(const int* in, int frames, int* out);
    // Frames left in the channel's clip hold (one second after a sample near full scale).
    int ClipHold(int channel) const;

    // Test and diagnostics tap: sees every frame before it is encoded, on the encoding thread.
    void (*frameTap)(void* context, const int* frame, int samples) = nullptr;
    void* frameTapContext = nullptr;

    initlive* setup = nullptr;
    int encoderType = ENC_NO_ENCODING;
    int channels = 1;
    int inputRate = 48000;
    int frameSize = 0;

private:
    int OpenEncoder(initlive* s);
    int OpenCodec(initlive* s);
    void CloseEncoder();
    int CheckStation(const initlive* s, char* reason, int reasonSize) const;
    int SetUpConversion(initlive* s);
    void ResetSendState();
    int EncodeFrame(int* frame);
    int EncodeUlccGroups(int* frame);
    int EncodeAac(int* frame);
    int EncodeMp2(int* frame);
    int SendFrame(const unsigned char* data, int length, int samples);
    int PackPending(int payloadType);
    int BuildPacket(const unsigned char* payload, int length, int samples, int payloadType,
                    const uint16_t* auHeaders, int auCount, unsigned char* p);
    int WriteExtension(unsigned char* at);
    RtpExtension ChooseExtension() const;
    int LinkReportMode() const { return enc.linkReport.load(std::memory_order_relaxed); }
    void Transmit(int length);
    void Deliver(const unsigned char* data, int length);
    void SendStopPackets();
    void ForgetDiversityRing();

    MicEncoderState enc;
    char failure_[160] = {};
    std::unique_ptr<MicSendState> send{new MicSendState()};
    int (*streamSink_)(void*, const unsigned char*, int) = nullptr;
    void* streamSinkContext_ = nullptr;
    const ConnectionQuality* linkReceive_ = nullptr;
    const ConnectionQuality* linkSendRecord_ = nullptr;

    void ApplyGains();
    void TakeResetRequest();
    void LowCut(int band, int* samples, int frames, int channelCount);
    int32_t GainAndLimit(int64_t y, int32_t gain, int channel);

    // Settings, written by the owner's thread.
    std::atomic<int32_t> gain_[2] = {{kInputGainUnity}, {kInputGainUnity}};
    std::atomic<int32_t> bandType_[kEqBands] = {{0}, {0}, {0}};
    std::atomic<int32_t> bandCoef_[kEqBands] = {{0}, {0}, {0}};
    std::atomic<bool> eqOn_{false};
    std::atomic<bool> processOn_{false};
    std::atomic<bool> micOn_{true};
    std::atomic<int32_t> eqGainDb_{0};
    std::atomic<uint32_t> resetRequest_{0};
    double gainDb_[2] = {0, 0};

    // Processing state, audio thread only.
    uint32_t resetSeen_ = 0;
    int64_t dc_[kMaxChannels] = {};  // 64 bits: the sum holds 1024 x the DC level
    int32_t envelope_[kMaxChannels] = {};
    std::atomic<int32_t> clipHold_[kMaxChannels] = {};
    int32_t bandA_[kEqBands][2] = {};
    int32_t bandB_[kEqBands][2] = {};
};

// Low-cut frequency coefficient (Q28) for a band: frequency x 2 pi / rate, rounded through
// single precision as the filter was tuned with.
int32_t LowCutCoefficient(int frequency, int rate);
