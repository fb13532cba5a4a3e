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

// The program's own HOME. Its LLVMFuzzerInitialize calls this, before the fuzzer starts its
// threads: the environment is never written while a thread may read it.
inline QTemporaryDir* FuzzOptionsDialogHome() {
    static QTemporaryDir* home = nullptr;
    if (home == nullptr) {
        home = new QTemporaryDir();
        setenv("HOME", home->path().toLocal8Bit().constData(), 1);
    }
    return home;
}

inline Options* FuzzOptionsDialog(const char* program) {
    static Options* dialog = nullptr;
    if (dialog == nullptr) {
        QTemporaryDir* home = FuzzOptionsDialogHome();
        static int argc = 3;
        static char option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {const_cast<char*>(program), option, platform, nullptr};
        new QApplication(argc, argv);
        inisettings = new QSettings(home->path() + "/fuzz.conf", QSettings::IniFormat);
        for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(i * 5 + 1);
        dialog = new Options(nullptr);
    }
    return dialog;
}
