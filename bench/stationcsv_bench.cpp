// Station CSV read and write speed (1000 stations, and the reader's 4096-row maximum) against
// Python's csv module on the same files in the same run, and the chooser's full load of ten
// 1000-station phonebooks stored plain and enciphered. Ratios are printed after the run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GetServerList.h"
#include "choosestation.h"
#include "installationid.h"
#include "programwide.h"

namespace {

std::map<std::string, double> g_mbPerSecond;

// Stations as a phonebook holds them: names and descriptions with commas and quotes now and then.
std::vector<StationProfile> Stations(int n) {
    std::vector<StationProfile> rows(n);
    for (int i = 0; i < n; ++i) {
        StationProfile& s = rows[i];
        memset(&s, 0, sizeof s);
        snprintf(s.name, sizeof s.name, "Studio %d, \"Desk\" %d", i, i % 7);
        snprintf(s.Server, sizeof s.Server, "codec%d.example.org:5004", i);
        snprintf(s.User, sizeof s.User, "user%d", i);
        snprintf(s.Password, sizeof s.Password, "secret-%d", i * 31);
        snprintf(s.Description, sizeof s.Description, "Remote contribution line %d", i);
        snprintf(s.StreamTitle, sizeof s.StreamTitle, "Live from studio %d", i);
        snprintf(s.Folder, sizeof s.Folder, "%s", i % 3 ? "" : "Sport");
        s.Protocol = i % 2 ? 34 : 32;
        s.Encoder = static_cast<int8_t>(i % 2 ? 22 : 0);
        s.Mode = 2;
        s.Bitrate = 128000;
        s.SampleRate = 48000;
        s.ReqCodec = 255;
        s.ExtraJitter = 100;
        s.AnswerMode = 255;
    }
    return rows;
}

std::string Csv(int n) {
    std::vector<StationProfile> rows = Stations(n);
    std::vector<StationProfile*> table;
    for (StationProfile& s : rows) table.push_back(&s);
    std::string out;
    WriteStationsToCSV(kStationCsvMode, table.data(), n, &out);
    return out;
}

const std::string& File(int n) {
    static std::map<int, std::string> files;
    auto it = files.find(n);
    if (it == files.end()) it = files.emplace(n, Csv(n)).first;
    return it->second;
}

void Rate(benchmark::State& state, const std::string& key, size_t bytes, double seconds) {
    if (seconds <= 0) return;
    g_mbPerSecond[key] = bytes / seconds / 1e6;
    state.counters["MB_per_s"] = g_mbPerSecond[key];
}

void CsvRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string& text = File(n);
    int count = 0;
    double s = meanSecondsPerIteration(state, [&] {
        ParseStationList(text.data(), static_cast<int>(text.size()), &count, 0);
        benchmark::DoNotOptimize(count);
    });
    Rate(state, "read " + std::to_string(n), text.size(), s);
}

void CsvWrite(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<StationProfile> rows = Stations(n);
    std::vector<StationProfile*> table;
    for (StationProfile& st : rows) table.push_back(&st);
    size_t bytes = 0;
    double s = meanSecondsPerIteration(state, [&] {
        std::string out;
        out.reserve(1 << 20);
        WriteStationsToCSV(kStationCsvMode, table.data(), n, &out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    });
    Rate(state, "write " + std::to_string(n), bytes, s);
}

// Python's csv module reading and writing the same files, timed inside Python.
void PythonRates(const QString& folder) {
    const char script[] = R"(import csv, io, sys, time
data = open(sys.argv[1], encoding='utf-8', newline='').read()
def timed(work):
    n, t0 = 0, time.perf_counter()
    while time.perf_counter() - t0 < 0.5:
        work(); n += 1
    return len(data.encode()) * n / (time.perf_counter() - t0) / 1e6
rows = [r for r in csv.reader(io.StringIO(data, newline='')) if r]
print(timed(lambda: [r for r in csv.reader(io.StringIO(data, newline='')) if r]))
print(timed(lambda: csv.writer(io.StringIO()).writerows(rows)))
)";
    const QString py = folder + "/rates.py";
    QFile f(py);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(script);
    f.close();
    for (int n : {1000, 4096}) {
        const QString csvPath = folder + QString("/s%1.csv").arg(n);
        QFile c(csvPath);
        if (!c.open(QIODevice::WriteOnly)) continue;
        c.write(File(n).data(), static_cast<qint64>(File(n).size()));
        c.close();
        const std::string command = "python3 " + py.toStdString() + " " + csvPath.toStdString();
        FILE* p = popen(command.c_str(), "r");
        double read = 0, write = 0;
        if (p != nullptr && fscanf(p, "%lf %lf", &read, &write) == 2) {
            g_mbPerSecond["python read " + std::to_string(n)] = read;
            g_mbPerSecond["python write " + std::to_string(n)] = write;
        }
        if (p != nullptr) pclose(p);
    }
}

// A data folder holding the local phonebook and ten 1000-station phonebooks.
void FullLoad(benchmark::State& state) {
    const bool enciphered = state.range(0) != 0;
    QTemporaryDir dir;
    inipath = dir.path() + "/";
    QSettings settings(inipath + "settings.ini", QSettings::IniFormat);
    inisettings = &settings;
    LoadInstallationId(inipath);
    {
        choosestation writer;
        writer.LoadAllPhonebooks();
        const QByteArray csv = QByteArray::fromStdString(File(1000));
        for (int i = 0; i < 10; ++i) {
            const QString name = QString("book%1.csv").arg(i);
            const QString source = enciphered ? "https://example.org/" + name : "/tmp/" + name;
            writer.WritePhonebookFile(name, source, csv);
            settings.setValue("Phonebooks/" + name, source);
        }
    }
    choosestation chooser;
    double s = meanSecondsPerIteration(state, [&] { chooser.LoadAllPhonebooks(); });
    state.counters["ms_per_load"] = 1e3 * s;
    state.counters["phonebooks"] = chooser.nrPhonebooks;
    inisettings = nullptr;
}

}  // namespace

BENCHMARK(CsvRead)->Arg(1000)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvWrite)->Arg(1000)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(FullLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    QTemporaryDir dir;
    PythonRates(dir.path());
    for (const char* what : {"read", "write"})
        for (int n : {1000, 4096}) {
            const std::string ours = std::string(what) + " " + std::to_string(n);
            auto o = g_mbPerSecond.find(ours);
            auto p = g_mbPerSecond.find("python " + ours);
            if (o == g_mbPerSecond.end() || p == g_mbPerSecond.end()) continue;
            std::printf("CSV %s, %d rows: ours %.1f MB/s, Python csv %.1f MB/s, ratio ours/Python %.1f\n",
                        what, n, o->second, p->second, o->second / p->second);
        }
    benchmark::Shutdown();
    return 0;
}
