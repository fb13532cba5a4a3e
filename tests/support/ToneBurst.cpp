#include "ToneBurst.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "LiveLink.h"

namespace vesktest {

namespace {

constexpr int kRate = 48000;
constexpr int kCycleFrames = 94 * 256;  // a whole number of periods: each onset opens a period
constexpr int kBurstFrames = 4800;
constexpr double kToneDbfs = -12.0;

// The onset's delay behind the last burst the sender started before it.
double OnsetLatencyMs(int64_t rxStartNs, int64_t txStartNs, int64_t frame) {
    const double cycleNs = 1e9 * kCycleFrames / kRate;
    const double rel = double(rxStartNs - txStartNs) + 1e9 * double(frame) / kRate;
    return (rel - std::floor(rel / cycleNs) * cycleNs) / 1e6;
}

// Appends the output's first channel captured since the last call.
void TakeFirstChannel(ReceivingEngine& rx, std::vector<int>* first) {
    const std::vector<int32_t> out = rx.outputAfter(first->size());
    const size_t channels = size_t(rx.outputChannels());
    for (size_t i = 0; i + channels <= out.size(); i += channels) first->push_back(out[i]);
}

// The figure the receiver showed first at or after a moment (the last one shown if none).
int FigureAt(const std::vector<std::pair<int64_t, int>>& figures, int64_t ns) {
    for (const auto& f : figures)
        if (f.first >= ns) return f.second;
    return figures.empty() ? 0 : figures.back().second;
}

}  // namespace

double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::vector<long> burstOnsets(const std::vector<int>& channel, int threshold, int quietFrames) {
    std::vector<long> onsets;
    long quiet = 0;
    for (size_t i = 0; i < channel.size(); ++i) {
        if (std::abs(int64_t(channel[i])) < threshold) {
            ++quiet;
            continue;
        }
        if (quiet >= quietFrames) onsets.push_back(long(i));
        quiet = 0;
    }
    return onsets;
}

ToneBurstResult measureToneBurstLatency(const ToneBurstSetup& s) {
    ToneBurstResult r;
    ReceivingEngine::Config rc;
    rc.outputChannels = s.channels > 2 ? s.channels : 2;
    rc.minLatencyMs = s.minLatencyMs;
    rc.maxLatencyMs = s.maxLatencyMs;
    ReceivingEngine rx(rc);
    if (!rx.start()) {
        r.error = "receiver did not start";
        return r;
    }
    SendingEngine::Config sc;
    sc.encoderType = s.encoderType;
    sc.channels = s.channels;
    sc.framesPerPacket = s.framesPerPacket;
    sc.toneDbfs = kToneDbfs;
    sc.burstCycleFrames = kCycleFrames;
    sc.burstFrames = kBurstFrames;
    SendingEngine tx(sc, rx.port());
    if (!tx.start()) {
        r.error = std::string("encoder set-up refused: ") + tx.setup.statusText;
        return r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(s.settleMs));
    rx.clearOutput();

    const int threshold = int(std::pow(10.0, kToneDbfs / 20.0) * 2147483647.0 * 0.1);
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(int64_t(s.bursts) * kCycleFrames * 1000 / kRate * 3 + 5000);
    std::vector<long> onsets;
    std::vector<int> first;
    std::vector<std::pair<int64_t, int>> figures;  // (monotonic ns, the receiver's figure)
    for (int poll = 1; onsets.size() < size_t(s.bursts) && std::chrono::steady_clock::now() < deadline;
         ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        figures.emplace_back(monotonicNs(), rx.quality().bufferMs);
        if (poll % 10 != 0) continue;
        TakeFirstChannel(rx, &first);
        onsets = burstOnsets(first, threshold, kRate / 50);
    }
    const ConnectionQuality q = rx.quality();
    const int64_t base = rx.outputBaseFrame();
    tx.stop();
    rx.stop();
    r.packetsPerSecond = q.packetsPerSecond;
    r.missingPackets = q.missingPackets;
    r.heldPackets = q.queued;
    r.steeredLatencyMs = q.latencyMs;
    for (size_t i = 0; i < onsets.size() && i < size_t(s.bursts); ++i) {
        const int64_t frame = base + onsets[i];
        r.latenciesMs.push_back(OnsetLatencyMs(rx.clockStartNs(), tx.clockStartNs(), frame));
        r.figuresMs.push_back(FigureAt(figures, rx.clockStartNs() + frame * 1000000000LL / kRate));
    }
    if (r.latenciesMs.size() < size_t(s.bursts)) {
        r.error = "only " + std::to_string(r.latenciesMs.size()) + " bursts arrived";
        return r;
    }
    std::vector<double> misses, errors, shown(r.figuresMs.begin(), r.figuresMs.end());
    for (size_t i = 0; i < r.latenciesMs.size(); ++i) {
        errors.push_back(r.figuresMs[i] - r.latenciesMs[i]);
        misses.push_back(std::abs(errors.back()));
    }
    r.receiverFigureMs = int(std::lround(medianOf(shown)));
    r.figureMissMs = medianOf(misses);
    r.figureErrorMs = medianOf(errors);
    r.medianMs = medianOf(r.latenciesMs);
    r.lowestMs = *std::min_element(r.latenciesMs.begin(), r.latenciesMs.end());
    r.highestMs = *std::max_element(r.latenciesMs.begin(), r.latenciesMs.end());
    return r;
}

}  // namespace vesktest
