// One settings dialog for a fuzz program's whole run, on the offscreen platform with its own
// HOME and settings file. Include in one source of the program only: it defines the program's
// leak-check suppressions.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "installationid.h"
#include "options.h"
#include "programwide.h"

// fontconfig keeps a cache it never frees; the offscreen platform keeps its screen. Qt's JSON
// parser loses the array or object of a key that a later duplicate of that key replaces (a few
// bytes per duplicate, inside Qt; the document itself is read correctly).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\nleak:QJsonDocument::fromJson\n";
}

inline Options* FuzzOptionsDialog(const char* program) {
    static Options* dialog = nullptr;
    if (dialog == nullptr) {
        static QTemporaryDir* home = new QTemporaryDir();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home->path().toLocal8Bit().constData(), 1);
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(program), nullptr};
        new QApplication(argc, argv);
        inisettings = new QSettings(home->path() + "/fuzz.conf", QSettings::IniFormat);
        for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(i * 5 + 1);
        dialog = new Options(nullptr);
    }
    return dialog;
}
