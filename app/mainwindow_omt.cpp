// The main window's side of the OMT upload dialog: created on first use, handed files, hidden
// on its request.
#include "mainwindow.h"
#include "options.h"
#include "uploadomt.h"

void MainWindow::OpenOMT(QString file, int update) {
    if (update == 0) {
        if (omtUpload != nullptr) omtUpload->init(file);
        return;
    }
    if (omtUpload == nullptr) {
        omtUpload = new uploadOMT(this);
        connect(omtUpload, &uploadOMT::hideme, this, &MainWindow::HideOMTUpload, Qt::QueuedConnection);
        connect(omtUpload, &uploadOMT::ChooseNewFile, this, &MainWindow::FileForPlaying);
        // The settings dialog answers at once with the service's user name and password;
        // without it the login goes out with empty ones.
        if (options != nullptr)
            connect(omtUpload, &uploadOMT::GetUploadCredentials, options, &Options::GetUploadCredentials,
                    Qt::DirectConnection);
    }
    omtUpload->init(file);
    omtUpload->show();
    omtUpload->raise();
}

void MainWindow::HideOMTUpload() {
    hideDialog(omtUpload, false);
    RaiseEditorOrActivate();
}
