// The live screen's costs on the GUI thread. First the level meter: one 30 ms poll (a new
// reading and the repaint of the two strips it asks for), with 2 and 8 channels per strip, at
// 320 x 480 and twice that, printed as a share of the poll period and against repainting the
// whole meter in the same run. Then the GUI thread's CPU share while the screen is connected
// (meters, clock and the 100 ms connection timer) over 60 s, or the seconds given as the
// first argument after the benchmark options.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "BenchTiming.h"
#include "clivelib.h"
#include "levelmeter.h"
#include "livewindow.h"
#include "programwide.h"
#include "ui_livewindow.h"

namespace {

constexpr double kPollSeconds = LevelMeter::kPollMs / 1000.0;
std::map<std::string, double> gStrips;
std::map<std::string, double> gWhole;

void Reading(LevelMeter& meter, int channels, int step) {
    level mic = {};
    level ret = {};
    mic.channels = ret.channels = channels;
    for (int c = 0; c < channels; c++) {
        mic.level[c] = (step * 3 + c * 7) % 80;
        mic.peak[c] = (step + c) % 40;
        ret.level[c] = (step * 5 + c * 3) % 80;
        ret.peak[c] = (step * 2 + c) % 40;
    }
    ConnectionQuality q = {};
    q.jitterPercent = step % 120;
    meter.TakeReading(mic, ret, q, q);
}

// The bands a poll asks to repaint: the two strips, full width.
QRegion StripBands(const LevelMeter& meter) {
    QRegion r(QRect(0, meter.micStrip().top, meter.width(), meter.micStrip().height));
    return r.united(QRect(0, meter.returnStrip().top, meter.width(), meter.returnStrip().height));
}

QSize MeterSizeIn(const QSize& screenSize) {
    static std::map<std::pair<int, int>, QSize> known;
    const auto key = std::make_pair(screenSize.width(), screenSize.height());
    if (known.count(key) == 0) {
        LiveWindow screen;
        screen.resize(screenSize);
        screen.show();
        QCoreApplication::processEvents();
        known[key] = screen.form()->_LevelMeter->size();
    }
    return known[key];
}

void BM_MeterPoll(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    const QSize screenSize(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const bool whole = state.range(3) != 0;
    // The meter at the size it takes in a screen of that size.
    const QSize size = MeterSizeIn(screenSize);
    const int w = size.width();
    const int h = size.height();
    // A shown meter: the repaint goes through the platform's backing store as on screen. The
    // poll's update requests are carried out at once (repaint of the same region).
    LevelMeter meter;
    meter.resize(w, h);
    meter.show();
    QCoreApplication::processEvents();
    meter.repaint();
    int step = 0;
    const double mean = meanSecondsPerIteration(state, [&] {
        Reading(meter, channels, ++step);
        if (whole)
            meter.repaint();
        else
            meter.repaint(StripBands(meter));
    });
    const std::string key = std::to_string(channels) + " ch, screen " + std::to_string(screenSize.width()) +
                            "x" + std::to_string(screenSize.height()) + " (meter " + std::to_string(w) + "x" +
                            std::to_string(h) + ")";
    (whole ? gWhole : gStrips)[key] = mean;
    state.counters["share_of_poll_%"] = 100.0 * mean / kPollSeconds;
}

void MeterArgs(benchmark::internal::Benchmark* b) {
    for (int whole : {0, 1})
        for (int channels : {2, 8})
            for (auto size : {std::pair<int, int>(320, 480), std::pair<int, int>(640, 960)})
                b->Args({channels, size.first, size.second, whole});
}
BENCHMARK(BM_MeterPoll)->Apply(MeterArgs)->Unit(benchmark::kMicrosecond);

double ThreadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The screen connected to an RTP station (a local socket takes the datagrams), with the clock
// on; the GUI thread's CPU time against the wall time.
void ConnectedShare(CLiveLib& owner, int seconds) {
    QUdpSocket sink;
    sink.bind(QHostAddress(QHostAddress::LocalHost), 0);
    StationProfile s;
    memset(&s, 0, sizeof s);
    strcpy_qrn(s.name, "Bench", sizeof s.name);
    const std::string server = "127.0.0.1:" + std::to_string(sink.localPort());
    strcpy_qrn(s.Server, server.c_str(), sizeof s.Server);
    s.Protocol = PROTO_RTP;
    s.Encoder = ENC_G722;
    s.SampleRate = 48000;
    s.Mode = 1;
    s.Bitrate = 64000;
    {
        LiveWindow screen;
        LiveBase::messageBoxHook = [](QMessageBox*) {};
        screen.resize(389, 564);
        screen.show();
        owner.NewProfile(&s);
        screen.NewProfile(&s, 0);
        screen.setShowClock(true);
        screen.form()->ConnectButton->setChecked(true);
        const bool connected = owner.connectionState == ConnState::Sending;
        QObject::connect(&sink, &QUdpSocket::readyRead, [&sink] {
            while (sink.hasPendingDatagrams()) sink.readDatagram(nullptr, 0);
        });
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = ThreadCpuSeconds();
        loop.exec();
        const double cpu = ThreadCpuSeconds() - cpu0;
        std::printf("GUI thread while connected (%s) for %d s: %.3f s CPU, %.2f %% of one core\n",
                    connected ? "sending" : "NOT connected", seconds, cpu,
                    100.0 * cpu / (wall.elapsed() / 1000.0));
        screen.form()->ConnectButton->setChecked(false);
        LiveBase::messageBoxHook = nullptr;
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QSettings store(dir.filePath("settings.ini"), QSettings::IniFormat);
    inisettings = &store;
    CLiveLib owner;
    ControlLiveLib = &owner;
    owner.settings = &store;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nMeter poll (reading + repaint of both strips) against repainting the whole meter:\n");
    for (const auto& s : gStrips) {
        const double whole = gWhole.count(s.first) ? gWhole[s.first] : 0;
        std::printf("  %-44s strips %8.1f us (%.2f %% of 30 ms), whole %8.1f us, strips/whole %.2f\n",
                    s.first.c_str(), s.second * 1e6, 100.0 * s.second / kPollSeconds, whole * 1e6,
                    whole > 0 ? s.second / whole : 0.0);
    }
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    ConnectedShare(owner, seconds > 0 ? seconds : 60);
    ControlLiveLib = nullptr;
    inisettings = nullptr;
    return 0;
}
