// The main window's backup and restore. The archive work is BackupRestore's; this side asks the
// user, reports the outcome and, after a restore, starts the program again.
#include <QCoreApplication>
#include <QLocalServer>
#include <QMessageBox>
#include <QSharedMemory>

#include "backuprestore.h"
#include "mainwindow.h"
#include "programwide.h"
#include "singleinstance.h"
#include "uihelpers.h"

namespace {

// The data folder's files that a backup holds ("*.bak" is always added).
const char kBackupFilters[] = "*.ini;*.csv;";

int ShowBackupBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton) {
    QMessageBox box(icon, title, text, buttons, nullptr);
    box.setTextFormat(Qt::PlainText);
    CenterBox(&box);
    return box.exec();
}

}  // namespace

void MainWindow::doBackupData(QString file) {
    if (file.isEmpty()) return;
    BackupRestore backup(QString::fromLatin1(kBackupFilters));
    backup.actpath = inipath;
    backup.inisettings = inisettings;
    if (backup.backupTo(file))
        ShowBackupBox(QMessageBox::Information, tr("Backup data done"),
                      tr("All Data Saved to:\n%1").arg(file));
    else
        ShowBackupBox(QMessageBox::Critical, tr("Backup data error"), backup.errorText());
}

void MainWindow::doRestoreData(QString file) {
    if (file.isEmpty()) return;
    const int answer = ShowBackupBox(QMessageBox::Question, tr("Restore data"),
                                     tr("Are you sure to restore all data from:\n%1").arg(file),
                                     QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    BackupRestore restore(QString::fromLatin1(kBackupFilters));
    restore.actpath = inipath;
    restore.inisettings = inisettings;
    if (!restore.restoreFrom(file)) {
        ShowBackupBox(QMessageBox::Critical, tr("Restore data error"), restore.errorText());
        return;
    }
    ShowBackupBox(QMessageBox::Information, tr("Restore data done"),
                  tr("All Data Restored\n\nApplication needs to restart"));
    // The new process must not find this one still holding the single-instance key, or it would
    // hand over to it and end.
    const bool started = BackupRestore::restartProgram(QCoreApplication::applicationFilePath(), [this] {
        if (localServer != nullptr) localServer->close();
        QLocalServer::removeServer(SingleInstance::Key());
        smem.detach();
    });
    if (!started) {
        ShowBackupBox(QMessageBox::Warning, tr("Restore data"),
                      tr("The program could not be started again. Please start it yourself."));
        QCoreApplication::quit();
    }
}
