// The settings dialog's backup and restore buttons: they ask for the archive and hand its path to
// the main window, which does the work once this dialog has closed.
#include <QDate>
#include <QFileDialog>
#include <QStandardPaths>

#include "options.h"

void Options::on_BackupData_clicked() {
    emit hideme();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposed =
        documents +
        QStringLiteral("/VESK Kordanel-Backup-%1.zip").arg(QDate::currentDate().toString("yyyy-MM-dd"));
    const QString file = QFileDialog::getSaveFileName(this, tr("Choose File Destination for Backup"),
                                                      proposed, tr("Zip Archive (*.zip)"));
    doBackupData(file);
}

void Options::on_RestoreData_clicked() {
    emit hideme();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getOpenFileName(this, tr("Choose Archive File to Restore"), documents,
                                                      tr("Zip Archive (*.zip)"));
    doRestoreData(file);
}

// A cancelled file dialog gives an empty path: nothing to hand on.
void Options::doBackupData(QString filename) {
    if (!filename.isEmpty()) emit signalBackupData(filename);
}

void Options::doRestoreData(QString filename) {
    if (!filename.isEmpty()) emit signalRestoreData(filename);
}
