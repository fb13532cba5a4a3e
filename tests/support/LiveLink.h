// Engines wired the way their owner runs them, for receive-path tests over loopback:
//  - ReceivingEngine: a UDP socket on 127.0.0.1 drained every 10 ms into livelib::ReceiveUDP
//    (the datagram worker) and an audio loop pulling 256-frame periods from ASIOAudioOut in
//    real time (the audio thread); the output is kept for measuring.
//  - SendingEngine: an audio loop feeding a sine into ASIOAudioIn in real time; its encoder
//    sends every datagram to 127.0.0.1:port.
//  - ImpairmentRelay: a UDP relay that drops, duplicates, reorders and delays packets by a
//    script over the packet index.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Live2Lib.h"
#include "LiveLib.h"
#include "LiveUDP.h"

namespace vesktest {

class ReceivingEngine {
public:
    struct Config {
        int protocol = PROTO_RTP;
        int outputChannels = 2;
        int outputRate = 48000;
        int minLatencyMs = 60;
        int maxLatencyMs = 200;
    };
    explicit ReceivingEngine(const Config& config);
    ~ReceivingEngine();
    ReceivingEngine(const ReceivingEngine&) = delete;
    ReceivingEngine& operator=(const ReceivingEngine&) = delete;

    int port() const { return port_; }
    bool start();
    void stop();
    // From now on the audio loop plays no further than the RTP stream has arrived, each packet
    // carrying this many output frames: a sender, relay or worker held up by a busy machine then
    // delays the playout instead of running the receiver dry, which restarts it and counts the
    // late packets as lost. Figures that must not depend on the machine's pace use it.
    void playoutFollowsArrivals(double outputFramesPerPacket) {
        followFramesPerPacket_.store(outputFramesPerPacket);
    }
    // The same for a sender whose packets may carry any number of frames (an outside peer):
    // the playout goes no further than the RTP timestamps that arrived, counted at the stream's
    // RTP clock (its sample rate, 8000 for G.722, 90000 for MPEG audio).
    void playoutFollowsTimestamps(int clockRate) { followClock_.store(clockRate); }
    // Output samples captured so far (interleaved, outputChannels).
    std::vector<int32_t> output();
    // The output captured after its first `frames` frames.
    std::vector<int32_t> outputAfter(size_t frames);
    // Forgets the output captured so far.
    void clearOutput();
    // The absolute output frame index of output()[0] (frames forgotten before it).
    int64_t outputBaseFrame();
    // The monotonic clock (ns) at which the audio loop rendered output frame 0.
    int64_t clockStartNs() const { return startNs_.load(); }
    ConnectionQuality quality();
    liveudp* receiver() { return lib.Core()->receiver; }
    int outputChannels() const { return config_.outputChannels; }

    livelib lib;
    initlive setup{};

private:
    void Worker();
    void Audio();
    void NoteArrival(const unsigned char* data, long n);
    void WaitForArrivals(int64_t* framesSinceFirst);

    Config config_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> running_{false};
    std::thread worker_, audio_;
    std::mutex outputLock_;
    std::vector<int32_t> output_;
    int64_t outputBase_ = 0;
    std::atomic<int64_t> startNs_{0};
    std::atomic<double> followFramesPerPacket_{0.0};
    // The RTP stream the worker has handed on: the packets from the first to the highest
    // sequence number (unwrapped), and that number.
    std::atomic<bool> haveArrival_{false};
    std::atomic<int64_t> arrivedSpan_{0};
    int highestSequence_ = 0;
    // The RTP clock the playout follows (0: none), and the timestamps from the first packet to
    // the end of the one with the highest sequence number.
    std::atomic<int> followClock_{0};
    uint32_t firstTimestamp_ = 0, highestTimestamp_ = 0;
    std::atomic<int64_t> arrivedTicks_{0};
};

class SendingEngine {
public:
    struct Config {
        int encoderType = ENC_L16;
        int channels = 2;
        int networkRate = 48000;
        int bitrate = 0;        // 0: the first bitrate the type offers
        int protocol = PROTO_RTP;
        double toneHz = 1000.0;
        double toneDbfs = -12.0;
        int framesPerPacket = 1;
        // With a cycle (frames, a multiple of 256), the tone sounds only for the first
        // burstFrames of every cycle, starting at phase 0: a tone burst for latency measuring.
        int burstCycleFrames = 0;
        int burstFrames = 0;
    };
    SendingEngine(const Config& config, int port);
    ~SendingEngine();
    SendingEngine(const SendingEngine&) = delete;
    SendingEngine& operator=(const SendingEngine&) = delete;

    bool start();
    void stop();
    int sent() const;
    // The monotonic clock (ns) at which the audio loop handed input frame 0 to the engine.
    int64_t clockStartNs() const { return startNs_.load(); }

    livelib lib;
    initlive setup{};

private:
    void Audio();
    Config config_;
    std::atomic<bool> running_{false};
    std::atomic<int64_t> startNs_{0};
    std::thread audio_;
};

// What the relay does with one packet (by its index in arrival order).
struct RelayAction {
    bool drop = false;
    bool duplicate = false;
    bool swapWithNext = false;  // held back and sent after the next packet
    int delayMs = 0;            // sent this much later (later packets are not held up)
};

class ImpairmentRelay {
public:
    explicit ImpairmentRelay(std::function<RelayAction(int index)> script);
    ~ImpairmentRelay();
    // Listens on a free port and forwards to 127.0.0.1:target.
    bool start(int target);
    void stop();
    int port() const { return port_; }
    int received() const { return received_.load(); }
    int dropped() const { return dropped_.load(); }
    int duplicated() const { return duplicated_.load(); }
    int swapped() const { return swapped_.load(); }

private:
    void Run();
    std::function<RelayAction(int)> script_;
    int in_ = -1, out_ = -1, port_ = 0, target_ = 0;
    std::atomic<bool> running_{false};
    std::atomic<int> received_{0}, dropped_{0}, duplicated_{0}, swapped_{0};
    std::thread thread_;
};

// A set-up record as the owner fills it for a 48 kHz engine: the protocol, encoder type, encoder
// and output channel counts (input as many as the encoder) and the latency window.
void fillEngineSetup(initlive* s, int protocol, int encoderType, int channels, int outputChannels,
                     int minLatencyMs, int maxLatencyMs);

// The monotonic clock in nanoseconds.
int64_t monotonicNs();

// Sends one datagram from `fd` to 127.0.0.1:port.
bool sendTo(int fd, int port, const void* data, size_t size);
// Big-endian RTP packet: version 2, the payload type, sequence, timestamp, SSRC, then payload.
std::vector<uint8_t> rtpPacket(int payloadType, int sequence, uint32_t timestamp, uint32_t ssrc,
                               const std::vector<uint8_t>& payload);

}  // namespace vesktest
