// The main window's side of the OMT upload dialog: created on first use, handed files, hidden
// on its request.
#include "mainwindow.h"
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
        // The settings dialog answers the credential question (Options::GetUploadCredentials,
        // direct connection) once it exists; until then the login goes out with empty ones.
    }
    omtUpload->init(file);
    omtUpload->show();
    omtUpload->raise();
}

void MainWindow::HideOMTUpload() {
    // An open editor stays in front (it raises itself when shown); otherwise back to the window.
    hideDialog(omtUpload, false);
    ActivateMainWindow();
}
