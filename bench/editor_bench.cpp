// The editor on a one-hour 48 kHz stereo recording written by the recorder (with its level
// data): first draw after choosing the file, paint time per frame while zooming and scrolling,
// and what one undo snapshot costs (time against cp, resident memory, work-folder bytes).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "envelope.h"
#include "filestack.h"
#include "readwavefile.h"
#include "recordfile.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Hour {
    QTemporaryDir dir;
    QString path;
    FileToPublish record{};
    std::vector<unsigned char> levels;

    Hour() {
        constexpr int kPeriod = 4800;
        recordfile rec(dir.path(), "hour", -1, "%b_%n");
        initplay p = {};
        p.channels = 2;
        p.sampleRate = 48000;
        p.bitsPerSample = 16;
        rec.StartFile(&p);
        std::vector<int> block(kPeriod * 2);
        for (int period = 0; period < 3600 * 10; ++period) {
            for (int f = 0; f < kPeriod; ++f) {
                // A level that wanders over the hour, so the curve has shape at every zoom.
                const double t = (period * kPeriod + f) / 48000.0;
                const double a = 0.5 + 0.45 * std::sin(t * 0.05) * std::sin(t * 1.3);
                const int s = static_cast<int>(std::sin(t * 6283.0) * a * 2.0e9);
                block[f * 2] = s;
                block[f * 2 + 1] = -s;
            }
            rec.newdata(block.data(), kPeriod, 2);
            if (period % 8 == 7) rec.writeBuff();
        }
        rec.writeBuff();
        rec.StopFile();
        path = rec.FullFileName();
        readwavefile reader;
        if (reader.parseheader(QFile::encodeName(path).constData()) != 0 || reader.levelBytes() == 0) {
            std::fprintf(stderr, "recording unreadable or without levels: %s\n", qPrintable(path));
            std::exit(1);
        }
        levels.assign(reader.levels(), reader.levels() + reader.levelBytes());
        std::memset(&record, 0, sizeof record);
        record.sampleCount = static_cast<uint32_t>(reader.length());
        record.sampleRate = reader.sampleRate();
        record.channels = reader.channels();
        record.levels = levels.data();
        record.levelCount = static_cast<int32_t>(levels.size());
    }
    ~Hour() { free(record.parts); }
};

Hour& hour() {
    static Hour* h = new Hour;
    return *h;
}

void BM_FirstDraw(benchmark::State& state) {
    Envelope view;
    view.resize(1012, 312);
    view.show();
    FileToPublish& r = hour().record;
    QPixmap target(view.size());
    double worst = 0;
    const double mean = meanSecondsPerIteration(state, [&] {
        const auto t0 = Clock::now();
        free(r.parts);
        r.parts = nullptr;
        r.partCount = 0;
        view.SetFile(&r, 1, 0);
        view.render(&target);
        worst = std::max(worst, secondsSince(t0));
    });
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["worst_ms"] = worst * 1e3;
}

void BM_PaintZoomAndScroll(benchmark::State& state) {
    Envelope view;
    view.resize(1012, 312);
    view.show();
    view.SetFile(&hour().record, 1, 0);
    view.SetCurrentTime(30LL * 60 * 1000);
    QPixmap target(view.size());
    std::vector<double> frames;
    auto frame = [&] {
        const auto t0 = Clock::now();
        view.render(&target);
        frames.push_back(secondsSince(t0));
    };
    for (auto _ : state) {
        for (qint64 last = -1; last != view.zoom();) {
            last = view.zoom();
            view.setZoom(1);
            frame();
        }
        for (qint64 start = 0; start + view.zoom() <= view.total(); start += view.zoom()) {
            view.setDisplayStart(start);
            frame();
        }
        for (qint64 last = -1; last != view.zoom();) {
            last = view.zoom();
            view.setZoom(-1);
            frame();
        }
    }
    double sum = 0, worst = 0;
    for (double f : frames) {
        sum += f;
        worst = std::max(worst, f);
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["mean_ms"] = frames.empty() ? 0 : sum / frames.size() * 1e3;
    state.counters["worst_ms"] = worst * 1e3;
}

void BM_UndoSnapshots(benchmark::State& state) {
    QTemporaryDir work;
    const QString edited = work.path() + "/edited.wav";
    QFile::copy(hour().path, edited);
    const qint64 bytes = QFileInfo(edited).size();
    double push = 0, pop = 0, revert = 0, cp = 0;
    long rssBefore = peakRssKb();
    for (auto _ : state) {
        FileStack undo(work.path() + "/VeskShared", "undo_%1.wav");
        undo.setCurrentFile(edited);
        auto t0 = Clock::now();
        undo.push();
        push = secondsSince(t0);
        undo.push();
        t0 = Clock::now();
        undo.pop();
        pop = secondsSince(t0);
        undo.push();
        t0 = Clock::now();
        undo.revert();
        revert = secondsSince(t0);
        const std::string copyTo = (work.path() + "/cp.wav").toStdString();
        t0 = Clock::now();
        std::system(("cp '" + edited.toStdString() + "' '" + copyTo + "' && sync '" + copyTo + "'").c_str());
        cp = secondsSince(t0);
        std::remove(copyTo.c_str());
    }
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["work_bytes_per_edit_MB"] = bytes / 1e6;
    state.counters["push_s"] = push;
    state.counters["pop_s"] = pop;
    state.counters["revert_s"] = revert;
    state.counters["cp_sync_s"] = cp;
    state.counters["push_over_cp"] = cp > 0 ? push / cp : 0;
    state.counters["peak_rss_growth_MB"] = (peakRssKb() - rssBefore) / 1e3;
}

}  // namespace

BENCHMARK(BM_FirstDraw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaintZoomAndScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UndoSnapshots)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    hour();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
