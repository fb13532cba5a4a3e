// Shared set-up of the application-shell tests: the program's names, an isolated temporary
// folder (the single-instance segment and socket live there), a UTF-8 C locale, and the
// keyfile back end of the desktop settings inside the test's own XDG folder.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "../control/GuiTestSupport.h"

// Readable failure messages for texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vesktest {

inline QApplication* ShellApp() {
    static QApplication* app = nullptr;
    if (app == nullptr) {
        TempDir* home = QtTestHome();
        const std::string tmp = home->file("tmp");
        QDir().mkpath(QString::fromStdString(tmp));
        setenv("TMPDIR", tmp.c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        app = GuiApp();
        QCoreApplication::setOrganizationName(QStringLiteral("Quarnell"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("quarnell.com"));
        QCoreApplication::setApplicationName(QStringLiteral("VESK Kordanel"));
    }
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

}  // namespace vesktest
