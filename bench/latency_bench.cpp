// The ULCC link's latency by jitter window: two engines on loopback in real time, a tone burst
// every half second, the onset timed from the sender's input to the receiver's output. Each
// window is measured in five interleaved rounds; the table prints the medians, the spread and
// the receiver's own figure. Also L16, G.722 and Layer II at 0/0 and at the stations' default
// window (100/0). The sound devices come on top (docs/latency.md): the capture period and the
// playback fill the audio loop keeps, which differ between a sound card opened directly and a
// sound server's plug-in; the last two columns add them.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "LiveLib.h"
#include "PlaybackMargin.h"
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

constexpr int kPeriod = 256;
constexpr double kRate = 48000.0;

// The capture period and the playback fill the loop starts with, in ms.
double DeviceShareMs(bool soundCard) {
    PlaybackMargin m;
    m.Start(PlaybackMargin::kBufferFrames, kPeriod, soundCard);
    return (kPeriod + m.Target()) * 1000.0 / kRate;
}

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
    const double card = DeviceShareMs(true), server = DeviceShareMs(false);
    std::printf("\nsound devices on top: %.1f ms with a sound card, %.1f ms through a sound server\n", card,
                server);
    std::printf("%-9s %-9s %12s %16s %16s %14s %10s %10s\n", "codec", "window", "latency ms", "rounds min..max",
                "receiver fig. ms", "fig. - burst", "+ card", "+ server");
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const Row& r = kRows[i];
        const std::vector<double>& m = medians[i];
        if (m.empty()) continue;
        const std::string window = std::to_string(r.minMs) + "/" + std::to_string(r.maxMs);
        const double median = vesktest::medianOf(m);
        std::printf("%-9s %-9s %12.1f %7.1f..%-7.1f %16.0f %14.1f %10.1f %10.1f\n", r.codec, window.c_str(), median,
                    *std::min_element(m.begin(), m.end()), *std::max_element(m.begin(), m.end()),
                    vesktest::medianOf(figures[i]), vesktest::medianOf(errors[i]), median + card, median + server);
    }
    return 0;
}
