// The main window's dispatch of texts from outside: station links, phonebook files, backup
// archives and audio files to import.
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QUrl>
#include <cerrno>

#include "choosestation.h"
#include "clivelib.h"
#include "mainwindow.h"
#include "noticebox.h"
#include "outsidelink.h"
#include "pathaccess.h"
#include "ui_mainwindow.h"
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
// even when it holds a '?' or a colon; a long name is shown by its start and end, so that the box
// stays within the screen.
QString HandedFileName(const QString& handed) {
    const QUrl url(handed);
    if (!url.scheme().isEmpty() && !QFileInfo::exists(handed)) return PathAccess::shownName(url.fileName());
    return PathAccess::shownName(QFileInfo(QDir::cleanPath(handed)).fileName());
}

// The name a refused file is shown by. A file of this computer that is not there is shown by its
// whole path: its name alone would not say which folder it was looked for in.
QString RefusedFileName(const QString& handed) {
    if (!IsAddress(handed) && QDir::isAbsolutePath(handed) && PathAccess::openError(handed) == ENOENT)
        return PathAccess::shownPath(QDir::toNativeSeparators(QDir::cleanPath(handed)));
    return HandedFileName(handed);
}

}  // namespace

void MainWindow::onReceiveIntentInfo(QString link) {
    const LinkForm form = FormOfLink(link);
    if (form == LinkForm::Nothing) return;
    if (form == LinkForm::Station) {
        openStationLink(link);
        return;
    }
    // A phonebook on the web is offered in the address dialog, where Ok loads it. A user and
    // password in the link are left out: the dialog shows its address and keeps the last one.
    const QUrl web(link);
    if (form == LinkForm::Phonebook &&
        (web.scheme() == QLatin1String("https") || web.scheme() == QLatin1String("http"))) {
        PhonebookFromInternet(web.adjusted(QUrl::RemoveUserInfo).toString());
        return;
    }
    // A file the system refuses is told with its reason before anything is asked about it.
    const QString refusal = HandedFileRefusal(link, form);
    if (!refusal.isEmpty()) {
        TellFileRefused(link, refusal);
        return;
    }
    switch (form) {
        case LinkForm::Phonebook:
            if (!AskYesNo(this, tr("Load as Phonebook: ") + link)) return;
            ChooseStations();
            AddPhonebookFile(link);
            return;
        case LinkForm::Backup:
            doRestoreData(link);
            return;
        case LinkForm::Import:
            importFile(link);
            return;
        case LinkForm::Nothing:
        case LinkForm::Station:
            return;
    }
}

// A web link is no file of this computer (a phonebook from the web has its own way in); a path
// the system refuses is told by the system's reason; a device, pipe or socket is no file either.
QString MainWindow::HandedFileRefusal(const QString& handed, LinkForm form) const {
    if (IsAddress(handed)) {
        const QString why = tr("This is an address, not a file on this computer.");
        if (form != LinkForm::Phonebook) return why;
        return why + QLatin1Char('\n') +
               tr("A phonebook from the web is loaded with %1, \"%2\", \"%3\".")
                   .arg(tr("File"), tr("Add Phonebook"), ui->actionFrom_internet->text());
    }
    const int code = PathAccess::openError(handed);
    if (code != 0) return PathAccess::reason(code, handed);
    if (!QFileInfo(handed).isFile()) return tr("This is a device, a pipe or a socket, not a file.");
    return QString();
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
// shown (it may carry a password); a file is named by its name.
void MainWindow::TellNotTaken(const QString& link, const QStringList& reasons) {
    const QString why = reasons.join(tr(", "));
    if (FormOfLink(link) == LinkForm::Station) {
        TellHandedOver(
            tr("Station link"),
            tr("The station link was not added: %1.\nIt can be opened again once that has ended.").arg(why));
        return;
    }
    QString text = tr("The file was not opened: %1.\nIt can be opened again once that has ended.").arg(why);
    const QString name = HandedFileName(link);
    if (!name.isEmpty()) text += QStringLiteral("\n\n") + name;
    TellHandedOver(tr("File"), text);
}

void MainWindow::TellFileRefused(const QString& handed, const QString& reason) {
    QString text = tr("The file was not opened.") + QLatin1Char('\n') + reason;
    const QString name = RefusedFileName(handed);
    if (!name.isEmpty()) text += QStringLiteral("\n\n") + name;
    TellHandedOver(tr("File"), text);
}

// A phonebook that could not be added says why in the box for what was handed over: the
// question was answered long before, and the chooser shows no change by which it could be seen.
void MainWindow::AddPhonebookFile(const QString& path) {
    if (chooseStation == nullptr || path.isEmpty()) return;
    const QString why = chooseStation->AddPhonebookFromFile(path);
    if (why.isEmpty()) return;
    QString text = tr("The phonebook was not added.") + QLatin1Char('\n') + why;
    const QString name = HandedFileName(path);
    if (!name.isEmpty()) text += QStringLiteral("\n\n") + name;
    TellHandedOver(tr("Phonebook"), text);
}

// One box at a time: a browser that hands the link over again, or a drop of several files,
// updates the open box instead of piling up more.
void MainWindow::TellHandedOver(const QString& title, const QString& text) {
    NoticeBox::Open(notTakenBox, QStringLiteral("notTakenBox"), this)
        ->Tell(QMessageBox::Warning, title, text);
}

// The link itself is not shown: it may carry a password.
void MainWindow::ShowLinkRefusal(const QString& text) {
    QMessageBox box(QMessageBox::Warning, tr("Station link"), text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    CenterBox(&box);
    box.exec();
}
