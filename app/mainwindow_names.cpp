// The main window's side of the file-name dialog (one at a time, answering the slot that asked)
// and of the import dialog for audio files handed to the program.
#include <QFileInfo>
#include <QPointer>
#include <QSettings>

#include "choosename.h"
#include "importfile.h"
#include "mainwindow.h"
#include "options.h"

// A new request replaces the dialog of an unanswered one; its answer is then never sent.
void MainWindow::ChooseName(QObject* receiver, const char* member, QString title, QString label,
                            QString comment, QString name, QString format) {
    delete chooseName;
    chooseName = new choosename(this, title, label, name, format);
    chooseName->SetComment(comment);
    // Queued through the dialog itself: a request to hide that is still on its way when the next
    // request replaces the dialog goes with it, instead of hiding the new one.
    connect(
        chooseName, &choosename::hideme, chooseName, [this] { HideChooseName(); }, Qt::QueuedConnection);
    if (receiver != nullptr && member != nullptr)
        connect(chooseName, SIGNAL(newText(QString, QString)), receiver, member, Qt::QueuedConnection);
    chooseName->show();
}

void MainWindow::HideChooseName() {
    if (chooseName != nullptr) chooseName->hide();
}

// Only a file that is there is offered: a name handed over by a second start or a drop that
// names nothing (or a folder) opens no question.
void MainWindow::importFile(const QString& file) {
    if (!QFileInfo(file).isFile()) return;
    const QString folder =
        options != nullptr ? options->defaultRecordingFolder
                           : QSettings().value(QStringLiteral("Options/DefaultRecordingFolder")).toString();
    QPointer<ImportFile> dialog = new ImportFile(this);
    dialog->askOptions(file, folder, options != nullptr && options->ftOn);
    delete dialog;
}
