// The settings dialog's backup and restore buttons: the file dialogs they show, and the paths
// they hand on (nothing when the dialog is cancelled).
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "options.h"
#include "programwide.h"
#include "ui_options.h"

using namespace vesktest;

namespace {

// Answers the next file dialog: keeps what it proposed, then chooses `choice` or cancels.
struct FileDialogAnswer {
    // These stay empty if no file dialog appeared. The title also marks that the dialog has been
    // answered once.
    QString title, proposed, filter;
    QTimer timer;
    // Must be constructed before the click that opens the dialog: the click returns only after the
    // dialog closes, and the timer fires inside the dialog's own event loop.
    explicit FileDialogAnswer(const QString& choice) {
        QObject::connect(&timer, &QTimer::timeout, [this, choice] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Nothing is open yet, or another window is in front; the repeating timer looks again
            // at its next tick.
            if (dialog == nullptr) return;
            if (!title.isEmpty()) {  // still open after the choice: it was not taken
                dialog->reject();
                return;
            }
            title = dialog->windowTitle();
            // value(0) gives an empty text when nothing is selected, where an index would be out
            // of range.
            proposed = dialog->selectedFiles().value(0);
            filter = dialog->nameFilters().join(';');
            if (choice.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as a person would; the dialog takes what the field holds.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            // Without the field the dialog stays open, and the next tick rejects it because the
            // title is set by then.
            if (name == nullptr) return;
            name->setText(choice);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer.start(20);
    }
};

// The store must exist before the dialog is constructed and outlive it, so TearDown destroys the
// dialog first and only then deletes the store.
struct BackupButtons : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Options> dialog;
    QString documents;
    void SetUp() override {
        GuiApp();
        inisettings = new QSettings(QString::fromStdString(dir.file("settings.conf")), QSettings::IniFormat);
        dialog.reset(new Options(nullptr));
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The folder may be missing on a fresh machine, and both buttons are expected to start
        // there.
        QDir().mkpath(documents);
    }
    void TearDown() override {
        dialog.reset();
        delete inisettings;
        inisettings = nullptr;
    }
};

}  // namespace

TEST_F(BackupButtons, BackupProposesTodaysArchiveInTheDocuments) {
    const QString chosen = QString::fromStdString(dir.file("mine.zip"));
    for (const QString& choice : {chosen, QString()}) {
        QSignalSpy hidden(dialog.get(), &Options::hideme);
        QSignalSpy backup(dialog.get(), &Options::signalBackupData);
        FileDialogAnswer answer(choice);
        dialog->form()->BackupData->click();
        // Hiding is asked for in both rounds, so also when the person cancels.
        EXPECT_EQ(hidden.count(), 1);
        EXPECT_EQ(answer.title, "Choose File Destination for Backup");
        EXPECT_EQ(answer.proposed, documents + "/VESK Kordanel-Backup-" +
                                       QDate::currentDate().toString("yyyy-MM-dd") + ".zip");
        EXPECT_EQ(answer.filter, "Zip Archive (*.zip)");
        // The assertion stops the test before at(0) is read from an empty spy.
        ASSERT_EQ(backup.count(), choice.isEmpty() ? 0 : 1);
        if (!choice.isEmpty()) EXPECT_EQ(backup.at(0).at(0).toString(), chosen);
    }
}

TEST_F(BackupButtons, RestoreOffersTheDocuments) {
    const QString chosen = documents + "/VESK Kordanel-Backup-2024-05-06.zip";
    // The temporary QFile creates an empty archive and closes it at the end of the statement, so
    // the name chosen below belongs to an existing file.
    QFile(chosen).open(QIODevice::WriteOnly);
    for (const QString& choice : {chosen, QString()}) {
        QSignalSpy restore(dialog.get(), &Options::signalRestoreData);
        FileDialogAnswer answer(choice);
        dialog->form()->RestoreData->click();
        EXPECT_EQ(answer.title, "Choose Archive File to Restore");
        EXPECT_EQ(answer.filter, "Zip Archive (*.zip)");
        ASSERT_EQ(restore.count(), choice.isEmpty() ? 0 : 1);
        if (!choice.isEmpty()) EXPECT_EQ(restore.at(0).at(0).toString(), chosen);
    }
}
