// The key filter of the main window: what it adds to every event that is not a key (measured
// against the same window with the filter removed), and the time from a key press entering the
// application to the key table's answer. Offscreen; prints the ratio after the run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "BenchTiming.h"
#include "keycommands.h"
#include "mainwindow.h"
#include "programwide.h"

namespace {

QApplication* App() {
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "keyfilter_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (app == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("TMPDIR", home.path().toUtf8());
        app = new QApplication(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Quarnell"));
        QCoreApplication::setApplicationName(QStringLiteral("VESK Kordanel"));
        commandline = {QByteArray("keyfilter_bench")};
    }
    return app;
}

std::unique_ptr<MainWindow> window;

MainWindow* Window() {
    if (!window) {
        App();
        window = std::make_unique<MainWindow>();
        window->show();
        while (window->firstStart != 0) QCoreApplication::processEvents();
    }
    return window.get();
}

double withFilter = 0, withoutFilter = 0;

// A non-key event sent to a widget inside the main window, as paint and timer traffic is.
void SendNonKeyEvents(benchmark::State& state, bool filtered) {
    MainWindow* w = Window();
    if (!filtered) qApp->removeEventFilter(w);
    QWidget* target = w->centralWidget();
    const double mean = meanSecondsPerIteration(state, [&] {
        for (int i = 0; i < 100; ++i) {
            QEvent e(QEvent::StatusTip);
            QCoreApplication::sendEvent(target, &e);
        }
    });
    (filtered ? withFilter : withoutFilter) = mean / 100;
    if (!filtered) qApp->installEventFilter(w);
}

void BM_NonKeyEventWithFilter(benchmark::State& state) {
    SendNonKeyEvents(state, true);
}
void BM_NonKeyEventWithoutFilter(benchmark::State& state) {
    SendNonKeyEvents(state, false);
}

// One key press through the filter to the table's answer, the key editor not active.
void BM_KeyLookup(benchmark::State& state) {
    MainWindow* w = Window();
    for (auto _ : state) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        benchmark::DoNotOptimize(w->keyCommands->KeyPress(&e));
    }
}

BENCHMARK(BM_NonKeyEventWithFilter);
BENCHMARK(BM_NonKeyEventWithoutFilter);
BENCHMARK(BM_KeyLookup);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (withoutFilter > 0)
        std::printf("filter: %.1f ns added per non-key event (%.1f vs %.1f ns, ratio %.2f)\n",
                    (withFilter - withoutFilter) * 1e9, withFilter * 1e9, withoutFilter * 1e9,
                    withFilter / withoutFilter);
    std::fflush(stdout);
    // The window goes before the application and Qt's own statics.
    window.reset();
    delete qApp;
    return 0;
}
