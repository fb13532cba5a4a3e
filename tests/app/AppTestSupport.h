// Shared set-up of the application-shell tests: the program's names, an isolated temporary
// folder (the single-instance segment and socket live there), a UTF-8 C locale, and the
// keyfile back end of the desktop settings inside the test's own XDG folder.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

#include "../control/GuiTestSupport.h"
#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "clivelib.h"
#include "livebase.h"
#include "mainwindow.h"
#include "programwide.h"

// Readable failure messages for texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vesktest {

// The application object of a shell test, made once: a QApplication, or the program's own
// application class (which takes the desktop's file-open events). A test program makes one kind.
template <typename App = QApplication>
inline App* ShellAppOf() {
    static App* app = nullptr;
    if (app == nullptr) {
        TempDir* home = QtTestHome();
        const std::string tmp = home->file("tmp");
        QDir().mkpath(QString::fromStdString(tmp));
        setenv("TMPDIR", tmp.c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        app = QtAppOf<App>();
        QCoreApplication::setOrganizationName(QStringLiteral("Quarnell"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("quarnell.com"));
        QCoreApplication::setApplicationName(QStringLiteral("VESK Kordanel"));
    }
    return app;
}

inline QApplication* ShellApp() {
    return ShellAppOf<QApplication>();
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

// Answers each modal box the program shows, as the user pressing its default button, and keeps
// "title: text" of each in `told`, while it lives.
// Puts the main window at `place` on the offscreen screen, its fixed size lifted, and waits
// until it stands there (it keeps the height its menu bar and live screen need, a few pixels
// more).
inline bool PlaceWindow(QWidget* w, const QRect& place) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->setGeometry(place);
    const bool there = WaitFor([&] {
        const QRect g = w->geometry();
        return g.topLeft() == place.topLeft() && g.width() == place.width() &&
               std::abs(g.height() - place.height()) <= 4;
    });
    QCoreApplication::processEvents();
    return there;
}

// A rectangle as "x,y wxh".
inline QString Described(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Expects a box's frame (global) on `screen` and meeting none of the controls of the window `w`:
// its visible buttons, sliders and menu bar (Record, Play, the microphone, Connect, the faders,
// cue), where a click meant for them would land on the box.
inline void ExpectClearOfControls(QWidget* w, const QRect& frame, const QRect& screen) {
    EXPECT_TRUE(screen.contains(frame)) << "the box at " << Described(frame).toStdString();
    QStringList covered;
    int checked = 0;
    for (QWidget* control : w->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != w) continue;
        if (qobject_cast<QAbstractButton*>(control) == nullptr &&
            qobject_cast<QAbstractSlider*>(control) == nullptr && qobject_cast<QMenuBar*>(control) == nullptr)
            continue;
        ++checked;
        const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (frame.intersects(r)) covered << control->objectName() + " at " + Described(r);
    }
    EXPECT_TRUE(covered.isEmpty()) << covered.join("; ").toStdString() << "; the box at "
                                   << Described(frame).toStdString();
    EXPECT_GE(checked, 9) << "Record, Play, microphone, Connect, the faders, cue and the menu bar";
}

struct ModalBoxAnswers {
    QStringList told;
    QTimer timer;
    ModalBoxAnswers() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told << box->windowTitle() + ": " + box->text();
                box->accept();
            }
        });
        timer.start(50);
    }
};

// Hands the engine owner and the live screen an RTP G.722 station that sends to 127.0.0.1:port,
// over the system default devices.
inline void UseLocalRtpStation(LiveBase* live, quint16 port) {
    StationProfile s = MakeStation(PROTO_RTP, ENC_G722, 48000, 1);
    strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(port)).c_str(), sizeof s.Server);
    ControlLiveLib->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ControlLiveLib->NewProfile(&s);
    live->NewProfile(&s, 0);
}

// A fresh store for each test, with the update check kept on this machine (its base address is
// a closed local port, and today's check already done), and the main window made on request.
struct WindowTest : ::testing::Test {
    void SetUp() override {
        ShellApp();
        QFile::remove(QSettings().fileName());
        commandline = {QByteArray("vesk-kordanel")};
        QSettings s;
        s.setValue("Network/UpdateBaseURL", "https://127.0.0.1:9/");
        s.setValue("Update check/last", QDate::currentDate());
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MainWindow* Make() {
        window = std::make_unique<MainWindow>();
        window->show();
        EXPECT_TRUE(WaitFor([this] { return window->firstStart == 0; }));
        return window.get();
    }
    // Empties the program's phonebook folder and writes local.csv with `rows` (a header line and
    // station lines); returns the folder with its trailing slash.
    static QString WriteLocalPhonebook(const char* rows) {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/VeskKordanel/Phonebooks/";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile f(folder + "local.csv");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rows);
        return folder;
    }
    std::unique_ptr<MainWindow> window;
};

// A window test whose program keeps its configuration folder (the settings file and the data
// folder with the phonebooks) on a disk of its own of 1 MB, as a user may: mounted in the test's
// run on its small disk (SmallDisk.h), before the window test's own set-up writes the settings
// there, and unmounted once the window is gone. `config` names the folder.
template <typename Base>
struct OnSmallConfigDisk : Base {
    void SetUp() override {
        if (!smallDisk().empty()) {
            ShellApp();
            config = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
            disk = std::make_unique<TmpfsMount>(config.toStdString(), 1024);
            ASSERT_TRUE(disk->mounted());
        }
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        disk.reset();
    }
    QString config;
    std::unique_ptr<TmpfsMount> disk;
};

}  // namespace vesktest
