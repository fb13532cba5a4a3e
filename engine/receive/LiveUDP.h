// The receiver of the return feed: checks each datagram, keeps the payloads in a store of 512
// slots, measures arrival jitter, steers a latency target between the configured minimum and
// maximum, decodes the payloads in sequence order into decoded-audio buffers (Decode.cpp) and
// hands those to the output side. It also keeps the receive state and the receive figures.
//
// Threads. Datagrams arrive on the datagram worker; the output side runs on the audio thread;
// the owner reads figures and sets options from the GUI thread.
//  - The store has one writer, the datagram worker: it fills a slot and then publishes its key
//    with a release store. Whoever decodes claims a slot by exchanging its key for a busy mark,
//    copies it and frees it with a release store of 0; the writer claims the oldest slot the
//    same way before it overwrites a full store. Filler slots that the audio or GUI thread asks
//    for are counted in an atomic and added by the writer with its next datagram.
//  - Decoding (packet order, decoders, buffer pool) belongs to whoever holds the decode token,
//    an atomic flag that the audio thread only ever tries to take: when the worker holds it,
//    the audio thread mixes what is queued and decodes a period later.
//  - Figures and flags shared between threads are relaxed atomics; nothing here allocates,
//    locks or waits per packet.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "LiveLib.h"
#include "RateConv.h"
#include "SdpMedia.h"
#include "WavBuf.h"

struct ulccdecoder;

constexpr int kStoreSlots = 512;
constexpr int kSlotBytes = 2048;
// The working packet buffer: a payload longer than this is dropped on arrival.
constexpr int kWorkBytes = 1504;
// Decoded samples of one payload at the stream rate, and of the concealment copy.
constexpr int kDecodeSamples = 32768;
// Frames waiting for the rate converter, in samples.
constexpr int kResampleSamples = 65536;
constexpr int kMaxStoredLatency = 507;
constexpr int kHistory = 5;

// Results of ReceiveUDP besides 0 (stored).
enum : int {
    RECV_SHORT = -1,         // below 12 bytes
    RECV_VERSION_OR_EMPTY = 1,  // RTP version not 2, or a payload of 0 bytes (stored)
    RECV_HEADER = 2,         // header, extension or padding longer than the datagram
    RECV_TOO_LONG = 3,       // 2048 bytes or more, or a payload beyond the working buffer
    RECV_OWN_STOP = 4,
    RECV_SSRC = 5,
    RECV_PAYLOAD_TYPE = 6,   // a payload type the SIP call did not settle (dropped, counted)
};

// Receive state codes (low three bits of stateBits).
enum : int {
    RX_OK = 0,
    RX_NOTHING = 1,
    RX_CONCEALED = 2,
    RX_LATENCY = 3,
    RX_TIMEOUT = 4,
    RX_LOSSES = 6,
};

// A relaxed atomic int for figures shared between threads.
struct SharedInt {
    std::atomic<int32_t> v{0};
    int32_t get() const { return v.load(std::memory_order_relaxed); }
    void set(int32_t x) { v.store(x, std::memory_order_relaxed); }
    void add(int32_t x) { v.fetch_add(x, std::memory_order_relaxed); }
};

class liveudp {
public:
    liveudp(initlive* setup, int flag);
    ~liveudp();
    liveudp(const liveudp&) = delete;
    liveudp& operator=(const liveudp&) = delete;

    // Datagram worker.
    int ReceiveUDP(const unsigned char* data, int length);
    // Audio thread: decodes into free buffers, steers the latency; the ready buffers.
    int SendAudio(WavBuf** list);
    void SetError(int code);
    void ResetReceiver(int reason);
    // Owner's thread, with datagrams and audio kept away: a new stream.
    void ReInitPayload();
    void setOption(LibOption option, int value);
    void AudioAlarm();
    // The output side's test of the alarm flag: true (and cleared) when buffers wait.
    bool TakeAlarm();
    // The output side, before it asks for buffers: the frames it will play before the first
    // frame of a buffer handed over now (what its queue holds, plus a period already mixed).
    void SetOutputAhead(int frames) { outputAhead_.store(frames, std::memory_order_relaxed); }
    // The negotiated media of a SIP call (null: none) and the clear-mode option. The receiver
    // keeps a copy of its own: the owner's thread hands a new format over between two decodes
    // (it waits for the decode token), so the decoder never reads a record half rewritten.
    void SetNegotiatedMedia(const SdpMedia* media, int clearMode);
    // The payload type this end named for its own stream in the call's offer or answer (-1
    // none); a far end may answer in it, so it is settled too.
    void SetOwnPayloadType(int payloadType) { ownPayloadType_.store(payloadType, std::memory_order_relaxed); }
    // Datagrams of a SIP call dropped for a payload type the call did not settle, since set-up.
    int StrayPayloads() const { return strayPayloads_.get(); }
    // Receive figures and the far end's reported figures (send record 0 and 1).
    void Quality(ConnectionQuality* send, ConnectionQuality* receive) const;
    // Latency window in force: minimum ms in the low 16 bits, maximum above.
    int LatencyWord() const;
    // The total latency the control steers to (store and decode queue), in ms; the link
    // report's jitter load is measured against it.
    int TargetLatencyMs() const { return iLatency_.get(); }
    // Datagrams dropped as malformed (bad version, header, padding, length) since set-up.
    int Malformed() const { return malformed_.get(); }
    // Frames concealed: missing packets and filler slots of the latency control alike.
    int Concealed() const { return concealedCount_.get(); }
    int FillersAdded() const { return fillersAdded_.get(); }
    int DetectedType() const { return detectedType_.get(); }
    int StreamChannels() const { return streamChannels_.get(); }
    int StreamRate() const { return streamRate_.get(); }

    // Decoding (Decode.cpp); run by the holder of the decode token.
    int WavLoadUdp(int32_t* out);
    int AllMPDecInit(int type, int channels, int length, const unsigned char* payload);
    void AllMPDecExit();
    int AllDoMPDec(int32_t* out, int length, const unsigned char* payload);
    void CheckDynamicPayload();
    void CheckLatency(int frames);
    void MeasureAACBitrate(int bitsPerSecond);
    void SetDecoderInfo();

    // The millisecond clock of arrival times and receive states (monotonic; a test may run
    // the receiver on a clock of its own). Set before datagrams arrive.
    void SetClock(int64_t (*clock)());
    static int64_t (*const kSystemClock)();

    // The decode token: whoever holds it may order and decode packets. The audio thread and
    // the worker only try; a test holds it to look at the store undisturbed.
    bool TryDecodeToken();
    void ReleaseDecodeToken();

    // Packet order (reader side).
    int GetOldestMsg() const;
    int RecMsg(unsigned char* buffer);
    int StoredPackets() const;

private:
    void MeasureReceivePath(int aheadFrames, int64_t arrivalMs);
    int ReceiveFigureMs() const;
    struct Slot {
        std::atomic<int32_t> key{0};
        int32_t size = 0;
        int32_t payloadType = 0;
        int64_t arrivalMs = 0;
        unsigned char data[kSlotBytes];
    };
    // Where the payload of an RTP datagram lies, once the header has been checked.
    struct Parsed {
        int offset;
        int size;
        int payloadType;
        int sequence;
    };

    int CheckNewRTP(const unsigned char* data, int length, Parsed* out);
    void ReadExtension(const unsigned char* ext, int words);
    int StoreSlot(const unsigned char* payload, int size, int key, int payloadType);
    bool IsDuplicate(int key);
    void CountDuplicate(int key);
    void AddFillers(int count);
    void TakeFillerRequests();
    void CheckJitter(int sequence);
    void WomDoneMsg();
    void ClearStoreAndHistory();
    void ResetDecodeState();
    void ResetWriterState();
    int32_t NowMs();
    void StoreField(int32_t* field, int32_t value);
    int32_t LoadField(const int32_t* field) const;

    // Decoding helpers (Decode.cpp).
    int DetectPayload(const unsigned char* p, int length, int payloadType);
    int DetectHeader(const unsigned char* p, int length);
    int DetectOwnDescriptor(unsigned char b0);
    int DecodeMp2(int32_t* out, int length, const unsigned char* p);
    int DecodeAac(int32_t* out, int length, const unsigned char* p);
    int DecodeAacFrame(int32_t* out, int room, const unsigned char* p, int length);
    int DecodeUlcc(int32_t* out, int length, const unsigned char* p);
    int DecodePcm(int32_t* out, int length, const unsigned char* p, int bytes);
    int Conceal(int32_t* out);
    void CrossFade(int32_t* out, int frames);
    void KeepForConcealment(const int32_t* out, int frames);
    int ConvertAndAdapt(const int32_t* in, int frames, int32_t* out);
    int AdaptChannels(const int32_t* in, int frames, int32_t* out, int maxFrames);
    void ReportFarFormat();
    bool SipFamily() const;
    bool SettledPayloadType(int payloadType) const;

    initlive* setup_;
    int64_t (*clock_)() = kSystemClock;
    int protocol_;
    int outputRate_;
    int outputChannels_;

    // The store (writer: datagram worker).
    Slot slots_[kStoreSlots];
    uint16_t history_[kHistory] = {};
    unsigned char work_[kWorkBytes];
    int arrivalCounter_ = 0;
    std::atomic<int32_t> fillerRequest_{0};
    std::atomic<bool> writerReset_{false};

    // Latency control.
    SharedInt minLatency_, maxLatency_, dynLatency_;
    SharedInt buflatency_, womlatency_, packetsPerSecond_, averageScnt_, iLatency_;
    SharedInt latencyCounter_, buffersInUse_, held_;

    // Jitter (writer side).
    int32_t origin_ = 0;
    int64_t originBase_ = 0;
    bool haveArrival_ = false;  // a packet has been measured since the last reset
    int32_t lastArrival_ = 0;
    int32_t lastSequence_ = 0;
    int32_t lastInterArrival_ = 0;
    bool haveInterArrival_ = false;  // the first interval has been measured
    int32_t jitterAverage_ = 0;
    SharedInt jitterPeak_;
    int32_t peakTime_ = 0;
    int32_t decreaseTime_ = 0;
    SharedInt sequenceErrors_;

    // Duplicates (writer side).
    int32_t watchedKey_ = -1;
    int32_t duplicatesRunning_ = 0;
    SharedInt duplicatesLast_;
    int32_t duplicateCountdown_ = 0;

    // Far-end figures.
    SharedInt farFigure0_, farFigure1_, farByte_;

    // Flags.
    std::atomic<bool> starting_{true};
    std::atomic<bool> warned_{false};
    std::atomic<bool> payloadPending_{true};
    std::atomic<bool> alarm_{false};
    std::atomic<bool> decoding_{false};
    SharedInt misses_, lost_, malformed_, concealedCount_, fillersAdded_, strayPayloads_;
    std::atomic<int> ownPayloadType_{-1};

    // Receive state timer.
    std::atomic<int64_t> raisedAt_{0};
    std::atomic<bool> shown_{false};
    std::atomic<int64_t> lossRunStart_{0};

    // Stream format and decoder (decode side).
    SharedInt detectedType_, streamChannels_, streamRate_;
    int streamBitrateKbit_ = 0;
    int streamBits_ = 16;
    int openType_ = -1;
    ulccdecoder* ulcc_[5] = {};
    ulccdecoder* ulccPerChannel_[16] = {};
    std::unique_ptr<srcconvinst> src_;
    bool srcActive_ = false;
    std::unique_ptr<int32_t[]> resampleIn_;
    int resampleFill_ = 0;  // frames
    std::unique_ptr<int32_t[]> decoded_;
    std::unique_ptr<int32_t[]> converted_;
    std::unique_ptr<int32_t[]> conceal_;
    std::unique_ptr<int16_t[]> pcm16_;
    int concealFrames_ = 1024;
    int concealChannels_ = 1;
    bool concealedLast_ = false;
    int aacBitrate_ = 64000;
    int aacFrames_ = 0;
    unsigned char mp2Header_[4] = {};
    int mp2FrameBytes_ = 0;
    int mp2BitrateHz_ = 0;
    int lastPayloadType_ = -1;
    // The receive path as packets actually take it: arrival of the packet last delivered for
    // decoding (-1: a filler or loss), and the smoothed wait from arrival to its first frame
    // played, in ms x 256 (-1: not measured yet).
    int64_t deliveredArrivalMs_ = -1;
    int convertHeldFrames_ = 0;  // stream frames the rate converter held before the last packet
    std::atomic<int32_t> outputAhead_{-1};
    SharedInt receivePath_;

    std::atomic<SdpMedia*> media_{nullptr};  // &negotiated_ during a SIP call, else null
    SdpMedia negotiated_{};
    int clearMode_ = 0;

    WavBufPool pool_;
};

// The payload type range of the SIP family and other protocol tests used by the receiver.
bool ReceiverTakesRtp(int protocol);
