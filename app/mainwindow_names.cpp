// The main window's side of the file-name dialog (one at a time, answering the slot that asked)
// and of the import dialog for audio files handed to the program.
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include "choosename.h"
#include "clivelib.h"
#include "importfile.h"
#include "importgate.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "noticebox.h"
#include "options.h"
#include "outsidelink.h"
#include "programsettings.h"
#include "uihelpers.h"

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

// Only a file that opens is offered: a name handed over by a second start or a drop that the
// system refuses (missing, a name too long, not allowed, a folder) opens no question and is told
// with the reason instead; a file that waited its turn may have gone meanwhile. A file of a kind
// the import cannot take would get a question with nothing to choose, so it is told instead,
// and a play list becomes the play file, as "Play from..." would make it. Nothing else here
// shows what an import made, so the user is told where the file went (a failure the dialog
// reports itself). While another import runs (its progress lets the hand-over in) or asks, the
// file waits for its turn: two at once would work over each other's files, and a file handed
// over must not be lost.
void MainWindow::importFile(const QString& file) {
    const QString refusal = HandedFileRefusal(file, LinkForm::Import);
    if (!refusal.isEmpty()) {
        TellFileRefused(file, refusal);
        return;
    }
    const bool playList = QFileInfo(file).suffix().compare(QLatin1String("lpl"), Qt::CaseInsensitive) == 0;
    if (!playList && !ImportFile::isAudioFile(file)) {
        TellFileRefused(file, tr("The program imports WAV, BWF, MP2, MP3 and MUS files, plays play lists "
                                 "(.lpl) and loads phonebooks (.csv) and backup archives."));
        return;
    }
    if (ImportGate::instance()->busy()) {
        waitingImports.append(file);
        return;
    }
    if (playList) {
        takePlayList(file);
        return;
    }
    const ImportGate::Hold oneAtATime;
    const QString folder =
        options != nullptr
            ? options->defaultRecordingFolder
            : ProgramSettings()->value(QStringLiteral("Options/DefaultRecordingFolder")).toString();
    QPointer<ImportFile> dialog = new ImportFile(this);
    const int choice = dialog->askOptions(file, folder, options != nullptr && options->ftOn);
    const QString imported = dialog != nullptr ? dialog->result() : QString();
    delete dialog;
    if (choice != 1 || imported.isEmpty()) return;
    const bool there = QFileInfo(imported) == QFileInfo(file);
    // Placed as the boxes for other files handed over are: clear of the live screen's controls.
    NoticeBox::TellAndWait(this, QStringLiteral("importedBox"), QMessageBox::Information,
                           tr("Import to Recordings"),
                           (there ? tr("The file lies in the recording folder already:")
                                  : tr("The file was imported into the recording folder as:")) +
                               QLatin1Char('\n') + QDir::toNativeSeparators(imported));
}

// A play list that waited for an import may find a clip playing or a recording running by now:
// the play file is then left alone, as for anything handed over while busy.
// A list that cannot be played is told in the notice box and leaves the play file as it was: it
// came unasked, and the live screen's own box for a list it cannot load stands over its buttons
// and waits for an answer.
void MainWindow::takePlayList(const QString& file) {
    const QStringList busy = BusyReasons();
    if (!busy.isEmpty()) {
        TellNotTaken(file, busy);
        return;
    }
    const int result = CLiveLib::ProbePlayFile(file);
    if (result != 0 && liveWindow != nullptr) {
        TellFileRefused(file, liveWindow->PlayFailure(file, result));
        return;
    }
    NewPlayFile(file);
}

void MainWindow::importWaiting() {
    while (!ImportGate::instance()->busy() && !waitingImports.isEmpty())
        importFile(waitingImports.takeFirst());
}
