// The main window's dispatch of texts from outside: station links, phonebook files, backup
// archives and audio files to import.
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QUrl>

#include "choosestation.h"
#include "clivelib.h"
#include "mainwindow.h"
#include "outsidelink.h"
#include "uihelpers.h"

namespace {

// Runs a question box with plain text (the path comes from outside) and answers Yes or No.
bool AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    CenterBox(&box);
    return box.exec() == QMessageBox::Yes;
}

// The name a file handed over is shown by. A link is cut to its path's last part: its query,
// fragment and user part may carry a token or a password. A local path keeps its whole name,
// even when it holds a '?' or a colon.
QString HandedFileName(const QString& handed) {
    const QUrl url(handed);
    if (!url.scheme().isEmpty() && !QFileInfo::exists(handed)) return url.fileName();
    return QFileInfo(handed).fileName();
}

}  // namespace

void MainWindow::onReceiveIntentInfo(QString link) {
    switch (FormOfLink(link)) {
        case LinkForm::Nothing:
            return;
        case LinkForm::Station:
            openStationLink(link);
            return;
        case LinkForm::Phonebook:
            if (!AskYesNo(this, tr("Load as Phonebook: ") + link)) return;
            ChooseStations();
            if (chooseStation != nullptr) chooseStation->AddPhonebookFromFile(link);
            return;
        case LinkForm::Backup:
            doRestoreData(link);
            return;
        case LinkForm::Import:
            importFile(link);
            return;
    }
}

// A link may carry a station but never the owner's default account, and it never switches the
// microphone on by itself: a link that asks to connect gets the call question for the stored
// station instead. A link that is not stored says why (it came from a browser or a second
// start, where nothing else would show).
void MainWindow::openStationLink(const QString& link) {
    if (StationLinkUsesDefaultAccount(link)) {
        ShowLinkRefusal(tr("This station link asks for the default account and was not added."));
        return;
    }
    if (chooseStation == nullptr) return;
    bool connectAsked = false;
    // The chooser reads links once its link reader is built; until then nothing is stored.
    if (!QMetaObject::invokeMethod(chooseStation, "AddStationFromURI", Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, connectAsked), Q_ARG(QString, link)))
        return;
    const QString refusal = chooseStation->LinkRefusal();
    if (!refusal.isEmpty()) {
        ShowLinkRefusal(tr("The station link was not added.") + QLatin1Char('\n') + refusal);
        return;
    }
    if (connectAsked) {
        const char* name = chooseStation->currentProfile.name;
        AskToCall(QString::fromUtf8(
            name, static_cast<int>(qstrnlen(name, sizeof chooseStation->currentProfile.name))));
    }
}

// On air: connected, and sending (the microphone), serving or receiving only.
QStringList MainWindow::BusyReasons() const {
    const CLiveLib* owner = ControlLiveLib;
    if (owner == nullptr) return {};
    QStringList reasons;
    if (owner->recording.load()) reasons << tr("a recording is running");
    if (owner->playing.load()) reasons << tr("a clip is playing");
    const bool live = owner->talking.load() || owner->serverMode || owner->receiveOnly.load();
    if (owner->connectionState.load() > 9 && live) reasons << tr("a connection is on air");
    return reasons;
}

// The box does not wait for an answer: it comes unasked (from a browser or a second start)
// while the user works the live screen, whose buttons and keys stay in reach. The link is not
// shown (it may carry a password); a file is named by its name. One box at a time: a browser
// that hands the link over again updates the open box instead of piling up more.
void MainWindow::TellNotTaken(const QString& link, const QStringList& reasons) {
    const QString why = reasons.join(tr(", "));
    QString title, text;
    if (FormOfLink(link) == LinkForm::Station) {
        title = tr("Station link");
        text =
            tr("The station link was not added: %1.\nIt can be opened again once that has ended.").arg(why);
    } else {
        title = tr("File");
        text = tr("The file was not opened: %1.\nIt can be opened again once that has ended.").arg(why);
        const QString name = HandedFileName(link);
        if (!name.isEmpty()) text += QStringLiteral("\n\n") + name;
    }
    if (notTakenBox != nullptr) {
        notTakenBox->setWindowTitle(title);
        notTakenBox->setText(text);
        notTakenBox->show();
        notTakenBox->raise();
        return;
    }
    notTakenBox = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::NoButton, this);
    notTakenBox->setObjectName(QStringLiteral("notTakenBox"));
    notTakenBox->setTextFormat(Qt::PlainText);
    notTakenBox->setAttribute(Qt::WA_DeleteOnClose);
    notTakenBox->setWindowModality(Qt::NonModal);
    CenterBox(notTakenBox);
    notTakenBox->show();
}

// The link itself is not shown: it may carry a password.
void MainWindow::ShowLinkRefusal(const QString& text) {
    QMessageBox box(QMessageBox::Warning, tr("Station link"), text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    CenterBox(&box);
    box.exec();
}
