// Shared set-up of the set-up dialog tests: the offscreen application with its own HOME and XDG
// folders and the program's pictures, and a settings file of the test's own as the program's store.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QStringList>

#include "../app/AppTestSupport.h"
#include "VeskResources.h"
#include "matrixselection.h"
#include "programwide.h"

namespace vesktest {

inline QApplication* SetupApp() {
    QApplication* app = GuiApp();
    VeskInitResources();
    VeskSelectTheme(0);
    return app;
}

// The routed cells of a routing matrix, "row>column" each, row by row.
inline QStringList RoutedCells(const matrixSelection* matrix) {
    QStringList cells;
    for (int row = 0; row < matrix->rowCount(); ++row)
        for (int column = 0; column < matrix->columnCount(); ++column)
            if (matrix->isRouted(row, column)) cells << QStringLiteral("%1>%2").arg(row).arg(column);
    return cells;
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
