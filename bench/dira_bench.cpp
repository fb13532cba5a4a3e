// Chunk upload of the box-service dialog against the curl command line: both send the same
// 256 MB file as the same 1 MiB chunk requests (same headers, one keep-alive connection) to
// the same scripted mock service on 127.0.0.1 in the same run; the time runs from the first
// to the last chunk the service received. Then the peak resident memory growth of the dialog
// while it sends 1 GB (the chunks are streamed from disk, never held whole).
// Run: build-bench/bin/dira_bench (needs python3 and curl).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "programwide.h"
#include "ui_uploaddira.h"
#include "uploaddira.h"

namespace {

constexpr qint64 kChunk = 1048576;

qint64 RssKb() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// A mono 48 kHz 16-bit WAV of `bytes` bytes: its WAVE conversion has the same bytes.
bool MakeWav(const QString& path, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const quint32 data = quint32(bytes - 44);
    QByteArray h("RIFF");
    auto le32 = [&h](quint32 v) {
        for (int i = 0; i < 4; i++) h.append(char(v >> (8 * i)));
    };
    auto le16 = [&h](quint16 v) { h.append(char(v)).append(char(v >> 8)); };
    le32(data + 36);
    h.append("WAVEfmt ");
    le32(16), le16(1), le16(1), le32(48000), le32(96000), le16(2), le16(16);
    h.append("data");
    le32(data);
    f.write(h);
    QByteArray block(kChunk, '\0');
    for (int i = 0; i < block.size(); i++) block[i] = char((i * 31) & 0x7f);
    for (qint64 left = bytes - 44; left > 0; left -= block.size())
        f.write(block.constData(), qMin<qint64>(left, block.size()));
    return f.error() == QFile::NoError;
}

struct Service {
    QTemporaryDir dir;
    QProcess mock;
    int port = 0;
    bool Start() {
        QFile script(dir.filePath("script.json"));
        script.open(QIODevice::WriteOnly);
        script.write(R"({"discard":true})");
        script.close();
        mock.start("python3", {VESK_SOURCE_DIR "/tests/tools/dira_mock.py", dir.path()});
        if (!mock.waitForStarted(20000) || !mock.waitForReadyRead(20000)) return false;
        port = mock.readLine().trimmed().toInt();
        return port > 0;
    }
    ~Service() {
        mock.kill();
        mock.waitForFinished(10000);
    }
    // Seconds from the first to the last chunk received, and the chunk count; clears the record.
    std::pair<double, int> ChunkSpan() {
        QFile f(dir.filePath("requests.jsonl"));
        double first = -1, last = -1;
        int n = 0;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n')) {
                const QJsonObject r = QJsonDocument::fromJson(line).object();
                if (r["step"].toString() != "chunk") continue;
                if (first < 0) first = r["time"].toDouble();
                last = r["time"].toDouble();
                n++;
            }
        f.remove();
        return {last - first, n};
    }
};

// Sends through the dialog; the peak RSS growth (kB) while chunks go out.
qint64 SendWithDialog(const QString& wav, int port) {
    QSettings settings(QDir::temp().filePath("dira_bench.ini"), QSettings::IniFormat);
    inisettings = &settings;
    settings.setValue("Upload/DIRA/URL", QString("http://127.0.0.1:%1/").arg(port));
    qint64 base = -1, peak = 0;
    {
        uploadDIRA d;
        d.show();
        d.init(wav);
        d.form()->codec->setCurrentIndex(2);
        d.on_codec_activated(2);
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (d.state() != 2) return;
            const qint64 rss = RssKb();
            if (base < 0) base = rss;
            peak = qMax(peak, rss);
        });
        sampler.start(20);
        d.on_Send_clicked();
        while (d.state() != 0 || d.uploadRequestOutstanding())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        fprintf(stderr, "dialog: %s\n", qPrintable(d.form()->statustext->text()));
    }
    inisettings = nullptr;
    return base < 0 ? -1 : peak - base;
}

// The same chunk requests with curl, one process, one connection.
bool SendWithCurl(const QString& wav, int port, QTemporaryDir& parts) {
    QProcess split;
    split.start("split", {"-b", QString::number(kChunk), "-d", "-a", "5", wav, parts.filePath("c.")});
    split.waitForFinished(-1);
    const qint64 size = QFileInfo(wav).size();
    const qint64 count = (size + kChunk - 1) / kChunk;
    const QString url = QString("http://127.0.0.1:%1/boxes/box-1/files/file-1").arg(port);
    QStringList args;
    for (qint64 i = 0; i < count; i++) {
        if (i) args << "--next";
        args << "-s"
             << "-o"
             << "/dev/null"
             << "-H"
             << "Content-Type: application/octet-stream"
             << "-H" << QString("Content-Range: %1/%2").arg(i).arg(count) << "-H"
             << "Expect:"
             << "-H"
             << "User-Agent: " + QString::fromLatin1(WebUserAgent) << "-H"
             << "Authorization: Basic Og=="
             << "--data-binary"
             << "@" + parts.filePath(QString("c.%1").arg(i, 5, 10, QChar('0'))) << url;
    }
    QProcess curl;
    curl.start("curl", args);
    return curl.waitForFinished(-1) && curl.exitCode() == 0;
}

void ChunkUpload(benchmark::State& state) {
    Service service;
    QTemporaryDir work;
    const QString wav = work.filePath("bench.wav");
    if (!service.Start() || !MakeWav(wav, 256 * kChunk)) {
        state.SkipWithError("mock or file not made");
        return;
    }
    double dialog = 0, curl = 0;
    int chunks = 0;
    for (auto _ : state) {
        SendWithDialog(wav, service.port);
        std::tie(dialog, chunks) = service.ChunkSpan();
        QTemporaryDir parts;
        SendWithCurl(wav, service.port, parts);
        curl = service.ChunkSpan().first;
    }
    const double mb = 256.0 * kChunk / 1e6;
    state.counters["chunks"] = chunks;
    state.counters["dialog_MBps"] = mb / dialog;
    state.counters["curl_MBps"] = mb / curl;
    state.counters["ratio"] = curl / dialog;
}
BENCHMARK(ChunkUpload)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void PeakMemoryOneGB(benchmark::State& state) {
    Service service;
    QTemporaryDir work;
    const QString wav = work.filePath("big.wav");
    const qint64 mib = qEnvironmentVariableIsSet("DIRA_BENCH_MIB") ? qgetenv("DIRA_BENCH_MIB").toLongLong() : 1024;
    if (!service.Start() || !MakeWav(wav, mib * kChunk)) {
        state.SkipWithError("mock or file not made");
        return;
    }
    qint64 growth = 0;
    for (auto _ : state) growth = SendWithDialog(wav, service.port);
    state.counters["chunks"] = service.ChunkSpan().second;
    state.counters["peak_rss_growth_MB"] = growth / 1024.0;
}
BENCHMARK(PeakMemoryOneGB)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WebUserAgent = "VESK Kordanel(_5.3.0_)Linux";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
