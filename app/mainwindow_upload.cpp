// The main window's side of the FTP/SFTP upload dialog.
#include <QSettings>

#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
#include "upload.h"

// A non-zero flag opens the dialog (creating it on first use); 0 only hands a new file to a
// dialog that is already there, so that a changed play file never pops the dialog up.
void MainWindow::OpenFTP(QString file, int show) {
    if (show == 0) {
        if (upload != nullptr) upload->init(file);
        return;
    }
    if (upload == nullptr) createUpload();
    upload->init(file);
    ShowDialog(upload);
}

void MainWindow::createUpload() {
    upload = new Upload(this);
    connect(upload, &Upload::hideme, this, &MainWindow::HideFTPUpload, Qt::QueuedConnection);
    if (liveWindow != nullptr) connect(liveWindow, &LiveBase::UpdateUploadFile, upload, &Upload::init);
    if (options != nullptr) {
        connect(upload, &Upload::GetUploadCredentials, options, &Options::GetFTPUploadCredentials,
                Qt::DirectConnection);
        return;
    }
    // Without the settings dialog, stored credentials are at least deciphered, so that the
    // enciphered text is never sent as a password.
    connect(
        upload, &Upload::GetUploadCredentials, this,
        [](QString* user, QString* password, QString) {
            for (QString* value : {user, password}) {
                if (value != nullptr && !value->isEmpty()) *value = Options::decrypt(*value);
            }
        },
        Qt::DirectConnection);
}

void MainWindow::ShowFTP() {
    if (inisettings == nullptr || !inisettings->value(QStringLiteral("Upload/FTP/On"), false).toBool())
        return;
    // The whole path of the play file (as the live window hands it over), not its shown name.
    OpenFTP(ControlLiveLib != nullptr ? ControlLiveLib->playFile : QString(), 1);
}

void MainWindow::HideFTPUpload() {
    hideDialog(upload, false);
    RaiseEditorOrActivate();
}
