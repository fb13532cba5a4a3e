// The main window's part in the box-service upload dialog: made on first use and kept.
#include "mainwindow.h"
#include "options.h"
#include "uploaddira.h"

// A zero show flag only hands a new file to a dialog that already exists.
void MainWindow::OpenDIRA(QString file, int update) {
    if (update == 0) {
        if (diraUpload != nullptr) diraUpload->init(file);
        return;
    }
    if (diraUpload == nullptr) {
        diraUpload = new uploadDIRA(this);
        connect(diraUpload, &uploadDIRA::hideme, this, &MainWindow::HideDIRAUpload, Qt::QueuedConnection);
        // The settings dialog answers with the stored account before the emission returns.
        if (options != nullptr)
            connect(diraUpload, &uploadDIRA::GetUploadCredentials, options,
                    &Options::GetDIRAUploadCredentials, Qt::DirectConnection);
    }
    diraUpload->init(file);
    diraUpload->show();
    diraUpload->raise();
}

void MainWindow::HideDIRAUpload() {
    if (diraUpload != nullptr) diraUpload->hide();
    ActivateMe();
}

void MainWindow::retranslateDira() {
    if (diraUpload != nullptr) diraUpload->retranslate();
}
