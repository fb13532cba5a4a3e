// The key filter of the main window:
// - what it adds to every event that is not a key, against the same window without the filter;
// - the time from a key press entering the application to the live screen's call into the
//   engine owner ("Up" moves the microphone fader, which sets the owner's input gain): median
//   and worst of 1000 presses, in-process (the key sent to the window as Qt's input layer does,
//   shortcut check included) and, under Xvfb, through the X server with XTest, the mechanism
//   xdotool uses (without a display the program runs itself under xvfb-run -a).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "XTestKeys.h"
#include "clivelib.h"
#include "keycommands.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "programwide.h"
#include "ui_livewindow.h"

namespace {

std::unique_ptr<MainWindow> window;
double withFilter = 0, withoutFilter = 0;

QApplication* App(bool offscreen) {
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "keyfilter_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (app == nullptr) {
        qputenv("QT_QPA_PLATFORM", offscreen ? "offscreen" : "xcb");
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

// The started main window showing its live screen, active.
MainWindow* Window(bool offscreen = true) {
    if (!window) {
        App(offscreen);
        LiveBase::messageBoxHook = [](QMessageBox*) {};
        CLiveLib::messageBoxHook = [](QMessageBox*) {};
        window = std::make_unique<MainWindow>();
        window->show();
        while (window->firstStart != 0) QCoreApplication::processEvents();
        if (window->liveWindow == nullptr) {
            window->liveWindow = new LiveWindow(window.get());
            window->stack->insertWidget(0, window->liveWindow);
        }
        window->stack->setCurrentWidget(window->liveWindow);
        window->liveWindow->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QElapsedTimer t;
        t.start();
        while (QApplication::activeWindow() != window.get() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return window.get();
}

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

// The key table's answer alone.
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

void PrintLatencies(const char* how, std::vector<double> us) {
    if (us.empty()) {
        std::printf("%s: no press reached the live screen\n", how);
        return;
    }
    std::sort(us.begin(), us.end());
    std::printf("%s: key to engine owner, %zu presses: median %.1f us, worst %.1f us\n", how, us.size(),
                us[us.size() / 2], us.back());
}

// Alternating Up and Down keeps the fader inside its range.
int KeyFor(int i) {
    return i % 2 == 0 ? Qt::Key_Up : Qt::Key_Down;
}

void InProcessLatency() {
    MainWindow* w = Window();
    QSlider* fader = w->liveWindow->form()->MicLevel;
    fader->setValue((fader->minimum() + fader->maximum()) / 2);
    std::vector<double> us;
    for (int i = 0; i < 1000; ++i) {
        const double before = ControlLiveLib->inputGainDb;
        QElapsedTimer t;
        t.start();
        QTest::keyPress(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(KeyFor(i)));
        const double elapsed = t.nsecsElapsed() / 1000.0;
        QTest::keyRelease(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(KeyFor(i)));
        if (ControlLiveLib->inputGainDb != before) us.push_back(elapsed);
    }
    PrintLatencies("in-process", us);
}

void XTestLatency() {
    MainWindow* w = Window(false);
    QSlider* fader = w->liveWindow->form()->MicLevel;
    fader->setValue((fader->minimum() + fader->maximum()) / 2);
    XTestKeys* keys = OpenXTestKeys();
    if (keys == nullptr) return;
    std::vector<double> us;
    for (int i = 0; i < 1000; ++i) {
        const char* key = i % 2 == 0 ? "Up" : "Down";
        const double before = ControlLiveLib->inputGainDb;
        QElapsedTimer t;
        t.start();
        SendXTestKey(keys, key, true);
        while (ControlLiveLib->inputGainDb == before && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (ControlLiveLib->inputGainDb != before) us.push_back(t.nsecsElapsed() / 1000.0);
        SendXTestKey(keys, key, false);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    CloseXTestKeys(keys);
    PrintLatencies("through the X server (XTest, Xvfb)", us);
}

void Finish() {
    std::fflush(stdout);
    // The window goes before the application and Qt's own statics.
    window.reset();
    delete qApp;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--xtest") {
        if (getenv("DISPLAY") == nullptr) {
            execlp("xvfb-run", "xvfb-run", "-a", argv[0], "--xtest", static_cast<char*>(nullptr));
            perror("xvfb-run");
            return 1;
        }
        XTestLatency();
        Finish();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (withoutFilter > 0)
        std::printf("filter: %.1f ns added per non-key event (%.1f vs %.1f ns, ratio %.2f)\n",
                    (withFilter - withoutFilter) * 1e9, withFilter * 1e9, withoutFilter * 1e9,
                    withFilter / withoutFilter);
    InProcessLatency();
    Finish();
    std::fflush(stdout);
    // Then the same presses through a real X server, in a process of its own.
    execl(argv[0], argv[0], "--xtest", static_cast<char*>(nullptr));
    return 0;
}
