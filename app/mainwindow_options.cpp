// The main window's part in the settings dialog: it is made once at start-up, right after the
// audio device dialog, and its held values are what the window applies.
#include <QMessageBox>

#include "VeskResources.h"
#include "about.h"
#include "clivelib.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
#include "uihelpers.h"

void MainWindow::createOptions() {
    options = new Options(this);
    connect(options, &Options::NewOptions, this, &MainWindow::NewOptions);
    connect(options, &Options::hideme, this, &MainWindow::HideOptions, Qt::QueuedConnection);
    connect(options, &Options::signalBackupData, this, &MainWindow::doBackupData, Qt::QueuedConnection);
    connect(options, &Options::signalRestoreData, this, &MainWindow::doRestoreData, Qt::QueuedConnection);
    connect(options, &Options::NewPbURL, this, &MainWindow::NewPhonebookURL, Qt::QueuedConnection);
}

// Hidden first, so that its place is stored while the store still exists.
void MainWindow::destroyOptions() {
    if (options != nullptr) options->hide();
    delete options;
    options = nullptr;
}

// What the dialog holds, not what the store says: the two differ after a provisioning change
// that was not yet written, and reading the dialog spares a round through the file.
void MainWindow::SetOptionsFromDialog() {
    nightMode(options->themeStyle);
    SetEngineOptions();
    VeskSelectTheme(options->displayTheme);
    if (aboutBox != nullptr) aboutBox->sipUser = options->defaultUser;
    ChooserOptions();
}

void MainWindow::ShowOptions(int tab, QString objectName) {
    if (options == nullptr) return;
    options->showTab(tab, objectName);
    ShowDialog(options);
}

void MainWindow::HideOptions() {
    hideDialog(options, true);
}

// One step of the program may check the folder several times (a start checks it when the settings
// reach the engine owner and again as the live screen and the chosen station set the recording
// up): the reports that come while the folder's box is up are that same refusal and are told by
// that box, and its Ok opens the settings dialog once.
void MainWindow::DefaultRecordingFolderError(QString folder) {
    if (foldersBeingTold.contains(folder)) return;
    foldersBeingTold.append(folder);
    QMessageBox box(
        QMessageBox::Critical, tr("Error"),
        tr("Due to current system policies,<br>a recording can not be created at this location:<br><b>%1</b>"
           "<br>Please choose a different recording location in Options")
            .arg(folder.toHtmlEscaped()),
        QMessageBox::NoButton, this);
    CenterBox(&box);
    box.exec();
    foldersBeingTold.removeOne(folder);
    if (options != nullptr) ShowOptions(options->ixTabRecording(), QString());
}
