// Shared set-up of the engine-owner tests: one Qt application per test program, with its own
// HOME and XDG folders and the offscreen platform, and small station builders.
#pragma once

#include <QCoreApplication>
#include <QSignalSpy>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "clivelib.h"

namespace vesktest {

// The test program's own HOME and XDG folders and the offscreen platform; once per program.
inline TempDir* QtTestHome()
{
    // Never destroyed: Qt's own globals are gone by the time static destructors run.
    static TempDir* home = nullptr;
    if (home == nullptr) {
        home = new TempDir();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home->file("config").c_str(), 1);
        setenv("XDG_DATA_HOME", home->file("data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home->path().c_str(), 1);
    }
    return home;
}

// The application object of a test program, made once by `make` (a QCoreApplication, a
// QApplication or the program's own application class).
template <typename App>
App* QtAppOf()
{
    static App* app = nullptr;
    if (app == nullptr) {
        QtTestHome();
        static int argc = 1;
        static char name[] = "control_test";
        static char* argv[] = {name, nullptr};
        app = new App(argc, argv);
    }
    return app;
}

inline QCoreApplication* QtApp()
{
    return QtAppOf<QCoreApplication>();
}

// The first member of a fixture that owns a CLiveLib: the Qt application (and its environment)
// must exist before the owner starts its worker thread, which reads the environment.
struct QtAppFirst {
    QtAppFirst() { QtApp(); }
};

inline StationProfile MakeStation(int protocol, int encoder, int rate, int channels, const char* user = "")
{
    StationProfile s;
    memset(&s, 0, sizeof s);
    strcpy_qrn(s.name, "Test station", sizeof s.name);
    strcpy_qrn(s.Server, "127.0.0.1:5004", sizeof s.Server);
    strcpy_qrn(s.User, user, sizeof s.User);
    s.Protocol = protocol;
    s.Encoder = static_cast<int8_t>(encoder);
    s.SampleRate = rate;
    s.Mode = static_cast<int8_t>(channels);
    s.Bitrate = 128000;
    return s;
}

}  // namespace vesktest
