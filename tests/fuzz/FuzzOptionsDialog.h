// One settings dialog for a fuzz program's whole run, on the offscreen platform with its own
// HOME and settings file.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "installationid.h"
#include "options.h"
#include "programwide.h"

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
