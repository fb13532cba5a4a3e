// Edit operations on a one-hour 48 kHz stereo 16-bit file: Delete and Cut of ten minutes
// through the editor (snapshot, render, replace, reload), the render alone, and sox doing the
// same delete (`trim 0 =600 =1200`, with and without a sync) in the same run, as means of
// three runs; with the peak resident memory they add.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BenchTiming.h"
#include "edit.h"
#include "filepublish.h"
#include "programwide.h"
#include "ui_edit.h"

namespace {

using Clock = std::chrono::steady_clock;

int run(const std::string& command) {
    return std::system(command.c_str());
}

struct Hour {
    QTemporaryDir dir;
    QString source;
    Hour() : source(dir.path() + "/hour.wav") {
        if (run("sox -n -r 48000 -c 2 -b 16 '" + source.toStdString() + "' synth 3600 sine 440 gain -6") !=
            0) {
            std::fprintf(stderr, "sox could not make the hour\n");
            std::exit(1);
        }
    }
};

Hour& hour() {
    static Hour h;
    return h;
}

void selectSeconds(Edit& edit, qint64 from, qint64 to) {
    Envelope& env = *edit.form()->env;
    env.SetCurrentTime(from * 1000);
    edit.on_SetStart_clicked();
    env.SetCurrentTime(to * 1000);
    edit.on_SetEnd_clicked();
}

void BM_DeleteAndCutTenMinutes(benchmark::State& state) {
    const QString edited = hour().dir.path() + "/edited.wav";
    const QString soxOut = hour().dir.path() + "/sox.wav";
    double del = 0, cut = 0, render = 0, sox = 0, soxSync = 0;
    long rssGrowth = 0;
    for (auto _ : state) {
        QFile::remove(edited);
        QFile::copy(hour().source, edited);
        Edit edit;
        edit.newfileselected(edited, 0);
        selectSeconds(edit, 600, 1200);
        const long rssBefore = peakRssKb();

        // The render alone: the same job into a file of its own.
        {
            initpublish job;
            std::memset(&job, 0, sizeof job);
            FileToPublish record;
            std::memset(&record, 0, sizeof record);
            std::strcpy(record.path, QFile::encodeName(edited).constData());
            FilePart parts[2] = {{0, 600LL * 48000}, {1200LL * 48000, 3600LL * 48000}};
            record.parts = parts;
            record.partCount = 2;
            job.startItem = job.startPosition = -1;
            job.codec = 10;
            job.channels = 2;
            job.inputRate = job.outputRate = 48000;
            job.fileCount = 1;
            job.files = &record;
            auto t0 = Clock::now();
            filepublish fp(&job);
            fp.WriteFile(QFile::encodeName(hour().dir.path() + "/render.wav").constData(), true);
            render += secondsSince(t0);
            record.parts = nullptr;
            free(record.levels);
            QFile::remove(hour().dir.path() + "/render.wav");
        }

        auto t0 = Clock::now();
        edit.on_DelAction();
        del += secondsSince(t0);
        edit.on_UndoAction();
        selectSeconds(edit, 600, 1200);
        t0 = Clock::now();
        edit.on_CutAction();
        cut += secondsSince(t0);
        rssGrowth = std::max(rssGrowth, peakRssKb() - rssBefore);

        t0 = Clock::now();
        run("sox '" + hour().source.toStdString() + "' '" + soxOut.toStdString() + "' trim 0 =600 =1200");
        sox += secondsSince(t0);
        QFile::remove(soxOut);
        // Every render is flushed to the disk before it is published; sox's file is not.
        t0 = Clock::now();
        run("sox '" + hour().source.toStdString() + "' '" + soxOut.toStdString() +
            "' trim 0 =600 =1200 && sync '" + soxOut.toStdString() + "'");
        soxSync += secondsSince(t0);
        QFile::remove(soxOut);
    }
    // Means over the iterations: the machine is shared, single runs scatter.
    const double n = static_cast<double>(state.iterations());
    del /= n, cut /= n, render /= n, sox /= n, soxSync /= n;
    state.counters["file_MB"] = QFileInfo(hour().source).size() / 1e6;
    state.counters["delete_s"] = del;
    state.counters["cut_s"] = cut;
    state.counters["render_s"] = render;
    state.counters["sox_trim_s"] = sox;
    state.counters["delete_over_sox"] = sox > 0 ? del / sox : 0;
    state.counters["cut_over_sox"] = sox > 0 ? cut / sox : 0;
    state.counters["render_over_sox"] = sox > 0 ? render / sox : 0;
    state.counters["sox_trim_sync_s"] = soxSync;
    state.counters["render_over_sox_sync"] = soxSync > 0 ? render / soxSync : 0;
    state.counters["peak_rss_growth_MB"] = rssGrowth / 1e3;
    state.counters["peak_rss_MB"] = peakRssKb() / 1e3;
}

}  // namespace

BENCHMARK(BM_DeleteAndCutTenMinutes)->Unit(benchmark::kSecond)->Iterations(3);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    inipath = hour().dir.path() + "/data/";
    QDir().mkpath(inipath);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
