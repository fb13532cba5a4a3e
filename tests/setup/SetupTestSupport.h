// Shared set-up of the set-up dialog tests: the offscreen application with its own HOME and XDG
// folders, a settings file of the test's own as the program's store, and waiting on conditions.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "../control/GuiTestSupport.h"
#include "VeskResources.h"
#include "programwide.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vesktest {

inline QApplication* SetupApp() {
    QApplication* app = GuiApp();
    VeskInitResources();
    VeskSelectTheme(0);
    return app;
}

// Runs the event loop until the condition holds or the deadline passes.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// The program's settings store, as an INI file in a folder of the test's own.
class TestStore {
public:
    TestStore() {
        SetupApp();
        inisettings = new QSettings(QString::fromStdString(dir.file("settings.ini")), QSettings::IniFormat);
    }
    ~TestStore() {
        delete inisettings;
        inisettings = nullptr;
    }
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;
    QSettings& operator*() const { return *inisettings; }
    TempDir dir;
};

}  // namespace vesktest
