// Shared set-up of the set-up dialog tests: the offscreen application with its own HOME and XDG
// folders and the program's pictures, and a settings file of the test's own as the program's store.
#pragma once

#include <QApplication>
#include <QSettings>

#include "../app/AppTestSupport.h"
#include "VeskResources.h"
#include "programwide.h"

namespace vesktest {

inline QApplication* SetupApp() {
    QApplication* app = GuiApp();
    VeskInitResources();
    VeskSelectTheme(0);
    return app;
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
