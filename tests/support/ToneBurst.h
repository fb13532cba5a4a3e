// Tone-burst latency measuring between two engines on loopback: the sending engine plays a
// 100 ms burst every 24064 frames (about half a second), the receiving engine plays the link
// out period by period, and each burst's onset in the output is timed against the frame at
// which the sender handed it to its engine. Both audio loops run on the monotonic clock, so
// the latency is the engine-to-engine path: input framing, encoder queue, packet, network,
// datagram worker, jitter store, decode queue and output mixing. The capture period and the
// playback buffer of a sound card come on top (docs/latency.md).
#pragma once

#include <string>
#include <vector>

namespace vesktest {

struct ToneBurstSetup {
    int encoderType = 0;
    int channels = 2;
    int framesPerPacket = 1;
    int minLatencyMs = 0;
    int maxLatencyMs = 0;
    int bursts = 8;       // onsets to time after the link has settled
    int settleMs = 1500;  // the receiver's start-up fill and first steering
};

struct ToneBurstResult {
    std::string error;                // empty when every burst was timed
    std::vector<double> latenciesMs;  // one per timed burst, in order
    double medianMs = 0;
    double lowestMs = 0, highestMs = 0;
    std::vector<int> figuresMs;  // the receiver's own latency figure as each burst played
    int receiverFigureMs = 0;    // their median
    double figureMissMs = 0;     // the median distance between figure and measured burst
    double figureErrorMs = 0;    // the median of figure minus measured burst (signed)
    int packetsPerSecond = 0;
    int missingPackets = 0;
    int heldPackets = 0;       // decoded buffers in use plus stored packets
    int steeredLatencyMs = 0;  // minimum plus dynamic latency of the jitter store
};

ToneBurstResult measureToneBurstLatency(const ToneBurstSetup& setup);

// The median (0 for none).
double medianOf(std::vector<double> values);

// Frame indices (in one channel of `out`) where a burst starts: a sample at or above the
// threshold after at least `quietFrames` below it.
std::vector<long> burstOnsets(const std::vector<int>& channel, int threshold, int quietFrames);

}  // namespace vesktest
