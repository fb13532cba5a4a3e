// Chunked upload of the OMT dialog against the curl command line: both send the same 256 MB file
// as 16384-byte POST requests with the same headers over one kept-alive connection to the same
// scripted service (tests/tools/omt_mock.py, Python) on 127.0.0.1 in the same run; and the
// peak resident memory growth while the dialog uploads 1 GB (chunks stream from the file).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "programwide.h"
#include "uploadomt.h"

namespace {

long RssKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// A 48 kHz stereo 16-bit WAVE file of `bytes` data bytes (a quiet ramp, not silence).
bool WriteWav(const QString& path, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    auto le = [&](quint32 v, int n) {
        for (int i = 0; i < n; i++) f.putChar(char((v >> (8 * i)) & 0xff));
    };
    f.write("RIFF");
    le(quint32(36 + bytes), 4);
    f.write("WAVEfmt ");
    le(16, 4), le(1, 2), le(2, 2), le(48000, 4), le(192000, 4), le(4, 2), le(16, 2);
    f.write("data");
    le(quint32(bytes), 4);
    QByteArray block(1 << 20, 0);
    for (int i = 0; i < block.size(); i += 2) block[i] = char(i & 0x7f);
    for (qint64 done = 0; done < bytes; done += block.size())
        if (f.write(block.constData(), std::min<qint64>(block.size(), bytes - done)) < 0) return false;
    return true;
}

// Runs the event loop until `done`; `each` runs every 20 ms meanwhile.
bool WaitFor(const std::function<bool()>& done, int ms, const std::function<void()>& each = {}) {
    QElapsedTimer t;
    t.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (each) each();
    });
    tick.start(20);
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

qint64 MegaBytes(const char* name, qint64 fallback) {
    const qint64 mb = qEnvironmentVariableIntValue(name);
    return (mb > 0 ? mb : fallback) * 1000 * 1000;
}

struct Service {
    QTemporaryDir dir;
    QProcess process;
    int port = 0;
    Service() {
        QFile s(dir.filePath("script.json"));
        s.open(QIODevice::WriteOnly);
        s.write(R"({"loginId": "L1", "transactionId": "T1"})");
        s.close();
        process.start("python3", {QStringLiteral(VESK_SOURCE_DIR "/tests/tools/omt_mock.py"), dir.path()});
        if (process.waitForStarted(10000) && process.waitForReadyRead(10000)) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("PORT ")) port = line.mid(5).toInt();
        }
    }
    ~Service() {
        process.kill();
        process.waitForFinished(5000);
    }
    QString base() const { return QString("http://127.0.0.1:%1/omt/").arg(port); }
};

struct Result {
    double seconds = 0;
    long rssGrowthKb = 0;
    bool ok = false;
};

// Renders and uploads `bytes` of audio through the dialog; times the chunk phase.
Result DialogUpload(Service& service, qint64 bytes) {
    Result r;
    QTemporaryDir dir;
    const QString wav = dir.filePath("bench.wav");
    if (!WriteWav(wav, bytes)) return r;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    inisettings = &settings;
    settings.setValue("Upload/URL", service.base());
    settings.setValue("Upload/codec", 10);
    {
        uploadOMT d;
        d.show();
        if (!WaitFor([&] { return !d.loginId().isEmpty(); }, 30000)) return r;
        d.init(wav);
        QMetaObject::invokeMethod(&d, "on_Send_clicked", Qt::QueuedConnection);
        if (!WaitFor([&] { return d.state() == uploadOMT::kUploading; }, 600000)) return r;
        const long base = RssKb();
        long peak = base;
        QElapsedTimer t;
        t.start();
        r.ok = WaitFor([&] { return d.state() == uploadOMT::kIdle; }, 1800000,
                       [&] { peak = std::max(peak, RssKb()); });
        r.seconds = t.elapsed() / 1000.0;
        r.rssGrowthKb = peak - base;
        r.ok = r.ok && QFile(service.dir.filePath("upload-T1.bin")).size() == bytes + 44;
        if (!r.ok) std::fprintf(stderr, "dialog upload ended with: %s\n", qPrintable(d.statusText()));
    }
    inisettings = nullptr;
    return r;
}

// The same requests by curl: one configuration, one process, one connection.
double CurlUpload(Service& service, const QString& file) {
    QTemporaryDir dir;
    if (QProcess::execute("split", {"-b", "16384", "-d", "-a", "6", file, dir.filePath("c")}) != 0) return 0;
    QFile config(dir.filePath("curl.conf"));
    config.open(QIODevice::WriteOnly);
    const QStringList pieces = QDir(dir.path()).entryList({"c0*"}, QDir::Files, QDir::Name);
    qint64 offset = 0;
    for (int i = 0; i < pieces.size(); i++) {
        const qint64 size = QFileInfo(dir.filePath(pieces[i])).size();
        config.write(
            QString("url = \"%1Upload/L1/T2\"\nrequest = \"POST\"\noutput = \"/dev/null\"\n"
                    "header = \"Content-Type: application/octet-stream\"\nheader = \"User-Agent: bench\"\n"
                    "header = \"mbFilename: bench.wav\"\nheader = \"mbOffset: %2\"\nheader = \"mbMode: %3\"\n"
                    "data-binary = \"@%4\"\n")
                .arg(service.base())
                .arg(offset)
                .arg(i == 0 ? 0 : 1)
                .arg(dir.filePath(pieces[i]))
                .toUtf8());
        if (i + 1 < pieces.size()) config.write("next\n");
        offset += size;
    }
    config.close();
    QElapsedTimer t;
    t.start();
    const int rc = QProcess::execute("curl", {"-s", "-S", "-K", config.fileName()});
    const double seconds = t.elapsed() / 1000.0;
    return rc == 0 ? seconds : 0;
}

void OmtUpload(benchmark::State& state) {
    const qint64 mb = MegaBytes("OMT_BENCH_MB", 256);
    Service service;
    if (service.port == 0) {
        state.SkipWithError("the scripted service did not start");
        return;
    }
    Result dialog;
    double curl = 0;
    for (auto _ : state) {
        dialog = DialogUpload(service, mb);
        QFile::rename(service.dir.filePath("upload-T1.bin"), service.dir.filePath("sent.bin"));
        curl = CurlUpload(service, service.dir.filePath("sent.bin"));
    }
    const bool same =
        QFile(service.dir.filePath("upload-T2.bin")).size() == QFile(service.dir.filePath("sent.bin")).size();
    if (!dialog.ok || curl <= 0 || !same) {
        std::fprintf(stderr, "dialog %d, curl %.2f s, same size %d\n", dialog.ok, curl, same);
        state.SkipWithError("an upload failed");
        return;
    }
    state.counters["dialog_MBps"] = mb / 1e6 / dialog.seconds;
    state.counters["curl_MBps"] = mb / 1e6 / curl;
    state.counters["ratio_dialog_vs_curl"] = curl / dialog.seconds;
    std::printf("%.0f MB in 16384-byte requests: dialog %.2f s, curl %.2f s, speed ratio %.2f\n", mb / 1e6,
                dialog.seconds, curl, curl / dialog.seconds);
    std::fflush(stdout);
}

void OmtMemory(benchmark::State& state) {
    Service service;
    Result r;
    const qint64 bytes = MegaBytes("OMT_BENCH_MEMORY_MB", 1000);
    for (auto _ : state) r = DialogUpload(service, bytes);
    if (!r.ok) {
        state.SkipWithError("the upload failed");
        return;
    }
    state.counters["rss_growth_MB"] = r.rssGrowthKb / 1024.0;
    state.counters["MBps"] = bytes / 1e6 / r.seconds;
    std::printf("%.0f MB upload: peak RSS growth %.1f MB, %.1f s\n", bytes / 1e6, r.rssGrowthKb / 1024.0,
                r.seconds);
    std::fflush(stdout);
}

BENCHMARK(OmtUpload)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(OmtMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
