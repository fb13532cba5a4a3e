// Render engine and WAV reader speed, on one hour of 48 kHz stereo made on the fly:
//  - render to 16-bit WAV with a gain and fades, against sox doing the same job;
//  - level data of the hour (the reader's level computation), against sox measuring peaks;
//  - render to MP2 at 128 kbit/s, against ffmpeg's mp2 encoder on the same file.
// Each figure is printed as a multiple of real time, with the ratio to the peer.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "filepublish.h"
#include "publish.h"
#include "readwavefile.h"

namespace {

const int kRate = 48000;
const int kSeconds = 3600;

std::string g_dir;
std::string g_pristine;  // never parsed: no level data
std::string g_source;    // what the renders read (gains level data on first parse)

void Put32(FILE* f, uint32_t v) { fwrite(&v, 4, 1, f); }
void Put16(FILE* f, uint16_t v) { fwrite(&v, 2, 1, f); }

// One hour of a two-tone stereo signal with a little noise, 16-bit, without level data.
void MakeSource() {
    char tmpl[] = "/tmp/render_bench.XXXXXX";
    g_dir = mkdtemp(tmpl);
    g_pristine = g_dir + "/hour.wav";
    g_source = g_dir + "/source.wav";
    FILE* f = fopen(g_pristine.c_str(), "wb");
    const uint32_t data = (uint32_t)kRate * kSeconds * 4;
    fwrite("RIFF", 1, 4, f);
    Put32(f, data + 36);
    fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, 2);
    Put32(f, kRate);
    Put32(f, kRate * 4);
    Put16(f, 4);
    Put16(f, 16);
    fwrite("data", 1, 4, f);
    Put32(f, data);
    std::vector<int16_t> block((size_t)kRate * 2);
    unsigned seed = 1;
    for (int s = 0; s < kSeconds; s++) {
        for (int i = 0; i < kRate; i++) {
            const double t = (double)i / kRate;
            const int noise = (int)(rand_r(&seed) % 512) - 256;
            block[2 * (size_t)i] = (int16_t)(8000 * sin(2 * M_PI * 440 * t) + noise);
            block[2 * (size_t)i + 1] = (int16_t)(8000 * sin(2 * M_PI * 1000 * t) + noise);
        }
        fwrite(block.data(), 2, block.size(), f);
    }
    fclose(f);
    std::string cmd = "cp '" + g_pristine + "' '" + g_source + "'";
    if (system(cmd.c_str()) != 0) g_source = g_pristine;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double RunPeer(const std::string& command) {
    auto t0 = std::chrono::steady_clock::now();
    if (system(command.c_str()) != 0) return -1;
    return Seconds(t0);
}

// A fresh copy of the source for each level measurement (parsing appends the level chunk).
std::string FreshCopy() {
    std::string copy = g_dir + "/copy.wav";
    std::string cmd = "cp --reflink=auto '" + g_pristine + "' '" + copy + "'";
    if (system(cmd.c_str()) != 0) return "";
    return copy;
}

void Report(benchmark::State& state, double ours, double peer) {
    state.counters["x_realtime"] = kSeconds / ours;
    if (peer > 0) {
        state.counters["peer_x_realtime"] = kSeconds / peer;
        state.counters["ours_vs_peer_speed"] = peer / ours;
    }
}

initpublish Job(FileToPublish* f, int codec, int bitrate) {
    initpublish j;
    memset(&j, 0, sizeof j);
    j.codec = codec;
    j.bitrate = bitrate;
    j.outputRate = kRate;
    j.gainDb = 3;
    j.fadeIn = 2000;
    j.fadeOut = 5000;
    j.startItem = -1;
    j.startPosition = -1;
    j.fileCount = 1;
    j.files = f;
    return j;
}

void Render(benchmark::State& state, int codec, const char* out, const std::string& peerCommand) {
    for (auto _ : state) {
        FileToPublish f;
        memset(&f, 0, sizeof f);
        strcpy(f.path, g_source.c_str());
        initpublish job = Job(&f, codec, 128000);
        auto t0 = std::chrono::steady_clock::now();
        {
            filepublish fp(&job);
            if (fp.WriteFile((g_dir + out).c_str(), true) != 0) state.SkipWithError("render failed");
        }
        const double ours = Seconds(t0);
        state.SetIterationTime(ours);
        free(f.parts);
        free(f.levels);
        Report(state, ours, RunPeer(peerCommand));
    }
}

void BM_RenderWavGainFades(benchmark::State& state) {
    Render(state, publish::kCodecL16, "/out.wav",
           "sox '" + g_source + "' '" + g_dir + "/sox.wav' gain 3 fade t 2 3600 5");
}

void BM_RenderMp2_128k(benchmark::State& state) {
    Render(state, publish::kCodecMp2, "/out.mp2",
           "ffmpeg -nostdin -v error -y -i '" + g_source + "' -c:a mp2 -b:a 128k -threads 1 '" + g_dir +
               "/ffmpeg.mp2'");
}

void BM_LevelDataOneHour(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = FreshCopy();
        auto t0 = std::chrono::steady_clock::now();
        readwavefile r(copy.c_str());
        const double ours = Seconds(t0);
        if (r.levelCount() == 0) state.SkipWithError("no level data");
        state.SetIterationTime(ours);
        Report(state, ours, RunPeer("sox '" + g_pristine + "' -n stats 2>/dev/null"));
    }
}

}  // namespace

BENCHMARK(BM_RenderWavGainFades)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LevelDataOneHour)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RenderMp2_128k)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MakeSource();
    benchmark::RunSpecifiedBenchmarks();
    std::string clean = "rm -rf '" + g_dir + "'";
    return system(clean.c_str()) == 0 ? 0 : 1;
}
