// The main window's part in the audio device dialog and the update check: both are made at
// start-up and kept for the life of the window.
#include <QSettings>

#include "chooseaudioio.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
#include "swupdate.h"

namespace {
const char kAutoCheckKey[] = "Options/AutoCheckUpdates";
}

// The stored devices reach the engine owner while the dialog is constructed.
void MainWindow::createAudioIO() {
    chooseAudioIO = new chooseaudioio(this);
    connect(chooseAudioIO, &chooseaudioio::hideme, this, &MainWindow::HideAudioIO, Qt::QueuedConnection);
}

void MainWindow::createSWUpdate() {
    const bool autoCheck = inisettings->value(QLatin1String(kAutoCheckKey), true).toBool();
    swUpdate = new swupdate(this, autoCheck);
    connect(swUpdate, &swupdate::hideme, this, &MainWindow::HideSWUpdate, Qt::QueuedConnection);
    connect(swUpdate, &swupdate::quitmain, this, &QWidget::close);
    if (options != nullptr) connect(options, &Options::CheckForUpdates, swUpdate, &swupdate::CheckForUpdates);
}

void MainWindow::retranslateSetupDialogs() {
    if (chooseAudioIO != nullptr) chooseAudioIO->retranslate();
    if (swUpdate != nullptr) swUpdate->retranslate();
    if (options != nullptr) options->retranslate();
}

// Before the settings store goes.
void MainWindow::destroySWUpdate() {
    delete swUpdate;
    swUpdate = nullptr;
}

// A dialog still open is hidden first, as its own hiding stores its place and ends a running cue
// test.
void MainWindow::destroyAudioIO() {
    if (chooseAudioIO != nullptr) chooseAudioIO->hide();
    delete chooseAudioIO;
    chooseAudioIO = nullptr;
}

void MainWindow::SelectAudioIO() {
    ShowDialog(chooseAudioIO);
}

void MainWindow::HideAudioIO() {
    hideDialog(chooseAudioIO, true);
}

void MainWindow::HideSWUpdate() {
    hideDialog(swUpdate, true);
}
