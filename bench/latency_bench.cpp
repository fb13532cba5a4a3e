// The ULCC link's latency by jitter window: two engines on loopback in real time, a tone burst
// every half second, the onset timed from the sender's input to the receiver's output (the
// sound card's capture period and playback buffer come on top, docs/latency.md). Each window
// is measured in five interleaved rounds; the table prints the medians, the spread and the
// receiver's own figure. Also L16, G.722 and Layer II at 0/0 and at the stations' default
// window (100/0).
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "LiveLib.h"
#include "ToneBurst.h"

namespace {

struct Row {
    const char* codec;
    int type;
    int channels;
    int minMs, maxMs;
};

const Row kRows[] = {
    {"ULCC", ENC_ULCC, 2, 0, 0},    {"ULCC", ENC_ULCC, 2, 0, 50},     {"ULCC", ENC_ULCC, 2, 20, 100},
    {"ULCC", ENC_ULCC, 2, 60, 200}, {"ULCC", ENC_ULCC, 2, 100, 0},    {"L16", ENC_L16, 2, 0, 0},
    {"L16", ENC_L16, 2, 100, 0},    {"G.722", ENC_G722, 1, 0, 0},     {"G.722", ENC_G722, 1, 100, 0},
    {"Layer II", ENC_MP2, 2, 0, 0}, {"Layer II", ENC_MP2, 2, 100, 0},
};

}  // namespace

int main() {
    constexpr int kRounds = 5;
    std::map<int, std::vector<double>> medians, figures, errors;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < int(std::size(kRows)); ++i) {
            const Row& r = kRows[i];
            vesktest::ToneBurstSetup s;
            s.encoderType = r.type;
            s.channels = r.channels;
            s.minLatencyMs = r.minMs;
            s.maxLatencyMs = r.maxMs;
            s.bursts = 5;
            const vesktest::ToneBurstResult x = vesktest::measureToneBurstLatency(s);
            if (!x.error.empty()) {
                std::printf("%s %d/%d: %s\n", r.codec, r.minMs, r.maxMs, x.error.c_str());
                continue;
            }
            medians[i].push_back(x.medianMs);
            figures[i].push_back(x.receiverFigureMs);
            errors[i].push_back(x.figureErrorMs);
        }
    }
    std::printf("\n%-9s %-9s %12s %16s %16s %14s\n", "codec", "window", "latency ms", "rounds min..max",
                "receiver fig. ms", "fig. - burst");
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const Row& r = kRows[i];
        const std::vector<double>& m = medians[i];
        if (m.empty()) continue;
        const std::string window = std::to_string(r.minMs) + "/" + std::to_string(r.maxMs);
        std::printf("%-9s %-9s %12.1f %7.1f..%-7.1f %16.0f %14.1f\n", r.codec, window.c_str(),
                    vesktest::medianOf(m), *std::min_element(m.begin(), m.end()),
                    *std::max_element(m.begin(), m.end()), vesktest::medianOf(figures[i]),
                    vesktest::medianOf(errors[i]));
    }
    return 0;
}
