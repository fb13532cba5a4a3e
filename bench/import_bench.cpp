// MP3 import speed: a 60-minute 128 kbit/s stereo MP3 (made once by ffmpeg with libmp3lame and
// kept in the temporary folder) imported by the engine owner's ConvertFile into a WAV in a
// recording folder, against `ffmpeg -i in.mp3 out.wav` on the same file in the same run. The
// ratio ours / ffmpeg is printed at the end (goal: at most 1.5), in wall-clock time and, since
// the machine may be shared, in CPU time too (ours: this process; ffmpeg: its child process).
// VESK_IMPORT_BENCH_MINUTES shortens the file for a quick look.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "BenchTiming.h"
#include "clivelib.h"

namespace {

double oursSeconds = 0, ffmpegSeconds = 0;
double oursCpu = 0, ffmpegCpu = 0;

double processCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double childrenCpu() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int minutes() {
    const char* text = std::getenv("VESK_IMPORT_BENCH_MINUTES");
    const int m = text ? std::atoi(text) : 60;
    return m > 0 ? m : 60;
}

// The MP3 under test, made on the first run.
const std::string& input() {
    static std::string path;
    if (!path.empty()) return path;
    path = QDir::tempPath().toStdString() + "/vesk-import-bench-" + std::to_string(minutes()) + "min.mp3";
    if (!QFile::exists(QString::fromStdString(path))) {
        const std::string made = path + ".part.mp3";
        const std::string cmd =
            "ffmpeg -nostdin -v error -y -f lavfi -i "
            "'anoisesrc=color=pink:amplitude=0.2:sample_rate=44100:duration=" +
            std::to_string(minutes() * 60) + "' -ac 2 -c:a libmp3lame -b:a 128k '" + made + "' && mv '" +
            made + "' '" + path + "'";
        std::printf("making %s ...\n", path.c_str());
        if (std::system(cmd.c_str()) != 0) std::abort();
    }
    return path;
}

void BM_ImportConvertFile(benchmark::State& state) {
    CLiveLib owner;
    QTemporaryDir folder;
    owner.SetRecordFile(folder.path(), "x", -1, "%b_%n");
    const QString source = QString::fromStdString(input());
    const double cpu0 = processCpu();
    oursSeconds = meanSecondsPerIteration(state, [&] {
        const QString wav = owner.ConvertFile(source);
        if (wav == source) state.SkipWithError("not imported");
        QFile::remove(wav);
    });
    oursCpu = (processCpu() - cpu0) / double(state.iterations());
}

void BM_ImportFfmpegCli(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string out = folder.path().toStdString() + "/out.wav";
    const std::string cmd = "ffmpeg -nostdin -v error -y -i '" + input() + "' '" + out + "'";
    const double cpu0 = childrenCpu();
    ffmpegSeconds = meanSecondsPerIteration(state, [&] {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("ffmpeg failed");
    });
    ffmpegCpu = (childrenCpu() - cpu0) / double(state.iterations());
}

BENCHMARK(BM_ImportConvertFile)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ImportFfmpegCli)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The import runs on the GUI thread and lets the event loop run between blocks.
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    char* qtArgs[] = {argv[0], platform, offscreen, nullptr};
    int qtCount = 3;
    QApplication app(qtCount, qtArgs);
    benchmark::Initialize(&argc, argv);
    input();
    benchmark::RunSpecifiedBenchmarks();
    if (ffmpegSeconds > 0 && ffmpegCpu > 0)
        std::printf(
            "\n%d-minute 128 kbit/s MP3 to WAV: wall ours %.2f s, ffmpeg %.2f s, ratio %.2f; "
            "CPU ours %.2f s, ffmpeg %.2f s, ratio %.2f (goal <= 1.5)\n",
            minutes(), oursSeconds, ffmpegSeconds, oursSeconds / ffmpegSeconds, oursCpu, ffmpegCpu,
            oursCpu / ffmpegCpu);
    return 0;
}
