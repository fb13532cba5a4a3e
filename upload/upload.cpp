#include "upload.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

#include "CkFtp2.h"
#include "CkSFtp.h"
#include "CkTask.h"
#include "capabilities.h"
#include "ftpProgress.h"
#include "pathaccess.h"
#include "playlist.h"
#include "programwide.h"
#include "ui_upload.h"
#include "uihelpers.h"
#include "uploadaddress.h"
#include "uploadcodecs.h"

namespace {

constexpr int kTimeoutMs = 15000;
constexpr int kAacHe = 3;
constexpr int kAacLc = 25;

QSettings& Settings() {
    if (inisettings) return *inisettings;
    static QSettings fallback;
    return fallback;
}

bool HasLineBreak(const QString& text) {
    return text.contains('\r') || text.contains('\n');
}

}  // namespace

Upload::Upload(QWidget* parent) : QDialog(parent), ui(new Ui_Upload) {
    ui->setupUi(this);
    // The program's style sheet lets dialog buttons shrink to 1.5em; in this narrow window that
    // cut "Done" and "Send" short. Their own rule keeps the labels whole.
    for (QPushButton* b : {ui->Exit, ui->Stop, ui->Send}) b->setStyleSheet(QStringLiteral("min-width: 4em;"));
    ui->Stop->setEnabled(false);
    setWindowTitle(tr("FTP"));
    reserveExitWidth();
    progress_ = new ftpProgress(ui, this);
    QSettings& s = Settings();
    geometry_ = s.value("Geometry/FTP", QRect()).toRect();
    // Nothing stored yet: the form's own size, as the other upload dialogs do. An empty
    // rectangle would shrink the window to its least size, which shows little of a file name.
    if (!geometry_.isValid()) geometry_ = geometry();
    filename_ = s.value("Upload/FTP/filename", "").toString();
    serverAddress_ = s.value("Upload/FTP/URL", "").toString();
    description_ = s.value("Upload/FTP/description", "").toString();
    bwf_ = s.value("Upload/FTP/BWF", false).toBool();
    // AAC-HE by default would be refused by the render in this build: a new installation starts
    // on the sendable default. A stored codec is taken as it is.
    codec_ = s.value("Upload/FTP/codec", kDefaultSendCodec.encoder).toInt();
    bitrate_ = s.value("Upload/FTP/bitrate", kDefaultSendCodec.bitrate).toInt();
    ui->progressBar->setValue(0);
    ui->codec->addItems({tr("AAC-HE"), tr("MP2"), tr("WAVE"), tr("AAC-LC")});
    FollowUnavailableItems(ui->codec);
    markUnavailableCodecs();
    for (QWidget* w :
         {static_cast<QWidget*>(ui->reporter), static_cast<QWidget*>(ui->country),
          static_cast<QWidget*>(ui->organisation), static_cast<QWidget*>(ui->department),
          static_cast<QWidget*>(ui->reporter_label), static_cast<QWidget*>(ui->country_label),
          static_cast<QWidget*>(ui->organisation_label), static_cast<QWidget*>(ui->department_label)})
        w->hide();
    ui->description->setVisible(bwf_);
    ui->description_label->setVisible(bwf_);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Upload::ckupdate);
    updateSend();
}

Upload::~Upload() {
    timer_.stop();
    if (ftp_) ftp_->AbortCurrent();
    if (sftp_) sftp_->AbortCurrent();
    delete task_;  // cancels and joins
    task_ = nullptr;
    delete ftp_;
    delete sftp_;
    freeFiles();
    render_.Discard();
    delete ui;
}

QString Upload::knownHostsPath() {
    QString folder = inipath;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/VeskKordanel/";
    return QDir(folder).filePath(QStringLiteral("sftp_known_hosts"));
}

// The form's own texts would put back its placeholder title "Dialog" and "Done" on a button that
// says "Hide" while a transfer runs: both are set again as they were. The entries and the status
// line the dialog filled in itself are told again in the new language.
void Upload::retranslate() {
    ui->retranslateUi(this);
    setWindowTitle(tr("FTP"));
    reserveExitWidth();
    ui->codec->setItemText(0, tr("AAC-HE"));
    ui->codec->setItemText(1, tr("MP2"));
    ui->codec->setItemText(2, tr("WAVE"));
    if (task_ != nullptr) ui->Exit->setText(tr("Hide"));
    ui->codec->setItemText(3, tr("AAC-LC"));
    markUnavailableCodecs();
    if (ui->server->count() > 0 && ui->server->itemData(0).toString().startsWith(QLatin1String("Default,")))
        ui->server->setItemText(0, tr("Default"));
    if (statusMaker_) ui->statustext->setText(statusMaker_());
}

// The button says "Hide" while a transfer runs and "Done" otherwise. It keeps the width of the
// longer of the two: the text that comes during a transfer would be cut in a window laid out for
// the other, and the row of buttons does not jump.
void Upload::reserveExitWidth() {
    const QString shown = ui->Exit->text();
    int widest = 0;
    for (const QString& text : {tr("Done"), tr("Hide")}) {
        ui->Exit->setText(text);
        widest = std::max(widest, ui->Exit->sizeHint().width());
    }
    ui->Exit->setText(shown);
    ui->Exit->setMinimumWidth(widest);
}

// A name longer than the field shows its beginning, where people read it from; a line edit
// otherwise keeps its cursor, and so its view, at the end of a text it is given.
void Upload::showFileName(const QString& name) {
    ui->filename->setText(name);
    ui->filename->setCursorPosition(0);
}

int Upload::codecOfRow(int row) {
    static const int kCodecs[] = {kAacHe, 0, 10, kAacLc};
    return row >= 0 && row < 4 ? kCodecs[row] : 10;
}

int Upload::rowOfCodec(int codec) {
    return codec == kAacHe ? 0 : codec == 0 ? 1 : codec == kAacLc ? 3 : 2;
}

QString Upload::codecName(int codec) {
    return UploadCodecName(codec);
}

void Upload::markUnavailableCodecs() {
    MarkUnsendableCodecs(ui->codec, codecOfRow);
}

void Upload::freeFiles() {
    if (files_) playlist::FreeItems(files_, fileCount_);
    files_ = nullptr;
    fileCount_ = 0;
    channels_ = 0;
}

void Upload::status(const StatusText& text) {
    statusMaker_ = text;
    ui->statustext->setText(text ? text() : QString());
}

// A text that is no translation (empty, or from outside) is shown as it is in every language.
void Upload::status(const QString& text) {
    status(StatusText([text] { return text; }));
}

void Upload::waitAndProcess(int ms) {
    QThread::msleep(ms);
    QApplication::processEvents();
}

// Send needs a server, a name and a file record, and no render or transfer under way (a new
// file handed in during a transfer must not offer a second one).
void Upload::updateSend() {
    const bool idle = busy_ == 0 && !connecting_ && task_ == nullptr;
    if (idle && !serverAddress_.isEmpty() && !ui->filename->text().isEmpty() && fileCount_ > 0)
        ui->Send->setEnabled(true);
    else
        disableButton(ui->Send, ui->Exit);
}

void Upload::init(QString path) {
    if (busy_ != 0 || connecting_) return;
    freeFiles();
    // What the status line and the bar say belongs to the file sent before: another file starts
    // clean. A transfer still running keeps them, as it goes on while the dialog is hidden.
    if (path != path_ && task_ == nullptr) {
        status(QString());
        ui->progressBar->setValue(0);
    }
    path_ = path;
    if (path.isEmpty()) {
        ui->filename->clear();
        filename_.clear();
        disableButton(ui->Send, ui->Exit);
        return;
    }
    files_ = UploadRender::LoadRecords(path, &fileCount_);
    channels_ = UploadRender::CheckHeaders(files_, fileCount_);
    filename_ = QFileInfo(path).fileName().section('.', 0, 0);
    on_codec_activated(-1);
    showFileName(filename_);
    updateSend();
}

void Upload::showEvent(QShowEvent* event) {
    AdjustWindowPosition(this, &geometry_);
    QSettings& s = Settings();
    if (busy_ == 0 && !connecting_ && !task_) {
        showFileName(filename_);
        ui->description->setPlainText(description_);
        ui->bwf->setChecked(bwf_);
        ui->codec->setCurrentIndex(rowOfCodec(codec_));
        ui->country->setText(s.value("Upload/FTP/Country", "").toString());
        ui->reporter->setText(s.value("Upload/FTP/Reporter", "").toString());
        ui->organisation->setText(s.value("Upload/FTP/Organisation", "").toString());
        const int row = ui->server->currentIndex();
        ui->server->clear();
        ui->server->addItem(tr("Default"), QStringLiteral("Default,") +
                                               s.value("Upload/FTP/URL", "").toString() + "," +
                                               s.value("Upload/FTP/Directory", "").toString() + "," +
                                               s.value("Upload/FTP/User", "").toString() + "," +
                                               s.value("Upload/FTP/Password", "").toString());
        const int extra = s.value("Upload/FTP/NrServers", 0).toInt();
        for (int i = 0; i < extra && i < 1000; i++) {
            const QString entry = s.value(QStringLiteral("Upload/FTP/Server%1").arg(i), "").toString();
            ui->server->addItem(entry.section(',', 0, 0), entry);
        }
        ui->server->setVisible(extra > 0);
        ui->server_label->setVisible(extra > 0);
        ui->server->setCurrentIndex(row >= 0 && row < ui->server->count() ? row : 0);
        on_server_activated(-1);
        on_codec_activated(-1);
    }
    QDialog::showEvent(event);
}

void Upload::hideEvent(QHideEvent* event) {
    takeFields();
    geometry_ = getWindowPosition(this);
    Settings().setValue("Geometry/FTP", geometry_);
    QDialog::hideEvent(event);
}

void Upload::takeFields() {
    filename_ = ui->filename->text();
    description_ = ui->description->toPlainText();
    bwf_ = ui->bwf->isChecked();
    codec_ = codecOfRow(ui->codec->currentIndex());
    bitrate_ = ui->bitrate->currentText().toInt();
    country_ = ui->country->text();
    reporter_ = ui->reporter->text();
    organisation_ = ui->organisation->text();
    department_ = ui->department->currentText();
    QSettings& s = Settings();
    s.setValue("Upload/FTP/filename", filename_);
    s.setValue("Upload/FTP/description", description_);
    s.setValue("Upload/FTP/BWF", bwf_);
    s.setValue("Upload/FTP/codec", codec_);
    s.setValue("Upload/FTP/bitrate", bitrate_);
    s.setValue("Upload/FTP/Country", country_);
    s.setValue("Upload/FTP/Reporter", reporter_);
    s.setValue("Upload/FTP/Organisation", organisation_);
    s.setValue("Upload/FTP/Department", department_);
}

void Upload::on_codec_activated(int index) {
    if (index >= 0) {
        codec_ = codecOfRow(index);
        // A refusal of the previous codec no longer applies.
        if (busy_ == 0 && !connecting_ && task_ == nullptr) status(QString());
    }
    if (codec_ == 0) {
        ui->bwf->setEnabled(true);
    } else {
        ui->bwf->setChecked(false);
        ui->bwf->setEnabled(false);
        bwf_ = false;
        ui->description->hide();
        ui->description_label->hide();
    }
    int list[kMaxEncoderBitrates] = {0};
    const int n = GetEncoderBitrates(list, codec_, channels_ > 0 ? channels_ : 1, 48000);
    ui->bitrate->clear();
    int selected = -1;
    for (int i = 0; i < n && i < kMaxEncoderBitrates; i++) {
        ui->bitrate->addItem(QString::number(list[i]));
        if (list[i] == bitrate_) selected = i;
    }
    // The stored bitrate stays until the user picks one.
    ui->bitrate->setCurrentIndex(selected >= 0 ? selected : 0);
    setFocus();
    raise();
}

void Upload::on_bitrate_activated(QString text) {
    bitrate_ = text.toInt();
    setFocus();
    raise();
}

void Upload::on_bwf_toggled(bool checked) {
    if (checked == bwf_ && ui->description->isVisible() == checked) return;
    bwf_ = checked;
    ui->description->setVisible(checked);
    ui->description_label->setVisible(checked);
}

void Upload::on_server_activated(int) {
    serverAddress_ = ui->server->currentData().toString().section(',', 1, 1);
    updateSend();
}

void Upload::on_Exit_clicked() {
    emit hideme();
}

void Upload::restoreIdle() {
    busy_ = 0;
    connecting_ = false;
    updateSend();
    disableStop();
    render_.Discard();
}

// A button disabled while it has the focus passes it on to the next field, which then selects
// its text and scrolls to its end (a long file name showed only its end while it was sent): the
// focus goes to `next`, the button a person goes on with, instead.
void Upload::disableButton(QPushButton* button, QPushButton* next) {
    if (button->hasFocus()) next->setFocus();
    button->setEnabled(false);
}

void Upload::disableStop() {
    disableButton(ui->Stop, ui->Send->isEnabled() ? ui->Send : ui->Exit);
}

void Upload::on_Send_clicked() {
    if (busy_ != 0 || connecting_ || task_) return;
    const QStringList entry = ui->server->currentData().toString().split(',');
    const QString address = entry.value(1);
    const QString directory = entry.value(2);
    QString user = entry.value(3);
    QString password = entry.value(4);

    ui->Stop->setEnabled(true);
    disableButton(ui->Send, ui->Stop);
    repaint();
    waitAndProcess(40);
    takeFields();

    // The typed name becomes a plain base name; line breaks would end an FTP command early.
    const QString name = QFileInfo(QString(filename_).replace('\\', '/')).fileName();
    if (HasLineBreak(filename_) || HasLineBreak(directory) || name.isEmpty() || name == "." || name == "..") {
        status(
            [] { return tr("Line breaks and empty names are not allowed in the file name or directory"); });
        restoreIdle();
        return;
    }
    UploadAddress parsed;
    if (parsed.Parse(address) != UploadAddress::kOk) {
        status([] { return tr("Server address not valid"); });
        restoreIdle();
        return;
    }
    if (fileCount_ <= 0) {
        status([] { return UploadRender::ResultText(UploadRender::kNothing); });
        restoreIdle();
        return;
    }
    filename_ = name;
    emit GetUploadCredentials(&user, &password, address);

    if (!convertAudioFile(codec_)) {
        restoreIdle();
        return;
    }
    if (busy_ == 0) {
        status([] { return tr("Stopped"); });
        ui->progressBar->setValue(0);
        restoreIdle();
        return;
    }
    // The file was made a moment ago; one that is gone (a cleaner emptied the temporary folder)
    // is told, never sent as nothing.
    const int unreadable = PathAccess::openError(render_.OutputPath());
    if (unreadable != 0) {
        status([unreadable, path = render_.OutputPath()] {
            return tr("Can not read the file to transfer") + QLatin1Char('\n') +
                   PathAccess::reason(unreadable, path);
        });
        restoreIdle();
        return;
    }

    busy_ = 2;
    waitAndProcess(40);
    status([] { return tr("Connecting..."); });
    ui->progressBar->setValue(0);
    busy_ = 0;
    connecting_ = true;
    stopped_ = false;
    serverAddress_ = address;
    CkTask* task = parsed.IsSftp() ? startSftp(address, directory, user, password)
                                   : startFtp(address, directory, user, password);
    user.fill(QChar(0));
    password.fill(QChar(0));
    connecting_ = false;
    if (!task) return;  // the step that failed has set the status and returned to idle
    task->put_KeepProgressLog(true);
    if (!task->Run()) {
        delete task;
        if (ftp_) ftp_->Disconnect();
        if (sftp_) sftp_->Disconnect();
        status([] { return tr("Can not start uploading"); });
        finished();
        return;
    }
    task_ = task;
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    timer_.start();
    status([name = render_.UploadName()] { return tr("Uploading: ") + PathAccess::shownName(name); });
    ui->Exit->setText(tr("Hide"));
}

CkTask* Upload::startSftp(const QString& address, const QString& directory, const QString& user,
                          const QString& password) {
    UploadAddress parsed;
    parsed.Parse(address);
    if (!sftp_) sftp_ = new CkSFtp;
    sftp_->put_ConnectTimeoutMs(kTimeoutMs);
    sftp_->put_IdleTimeoutMs(kTimeoutMs);
    sftp_->put_Utf8(true);
    sftp_->put_KnownHostsPath(knownHostsPath());
    sftp_->put_AskHostKey(
        [this](const QString& host, int port, const QString& type, const QString& fingerprint) {
            return askHostKey(host, port, type, fingerprint);
        });
    if (!sftp_->Connect(parsed.Host(), parsed.Port())) {
        if (stopped_) {
            status([] { return tr("Stopped"); });
        } else if (sftp_->get_HostKeyResult() == CkSFtp::kKeyDeclined) {
            status([] { return tr("Host key not accepted"); });
        } else if (sftp_->get_HostKeyResult() == CkSFtp::kKeyChanged) {
            status(
                [host = parsed.Host()] { return tr("Host key of %1 has changed: not connected").arg(host); });
        } else {
            status([] { return tr("Can not connect"); });
        }
        finished();
        return nullptr;
    }
    if (!sftp_->AuthenticatePw(user, password)) {
        status(stopped_ ? StatusText([] { return tr("Stopped"); })
                        : StatusText([] { return tr("Can not log in"); }));
        sftp_->Disconnect();
        finished();
        return nullptr;
    }
    if (!sftp_->InitializeSftp()) {
        if (stopped_) status([] { return tr("Stopped"); });
        sftp_->Disconnect();
        finished();
        return nullptr;
    }
    if (stoppedAfterStep()) {
        sftp_->Disconnect();
        return nullptr;
    }
    const QString path = UploadAddress::JoinPath(parsed.RemoteFolder(directory), render_.UploadName());
    CkTask* task = sftp_->UploadFileByNameAsync(path, render_.OutputPath());
    if (!task) {
        sftp_->Disconnect();
        status([] { return tr("Can not start uploading"); });
        finished();
    }
    return task;
}

CkTask* Upload::startFtp(const QString& address, const QString& directory, const QString& user,
                         const QString& password) {
    UploadAddress parsed;
    parsed.Parse(address);
    delete ftp_;
    ftp_ = new CkFtp2;
    ftp_->put_Utf8(true);
    ftp_->put_EventCallbackObject(progress_);
    ftp_->put_Hostname(parsed.Host());
    ftp_->put_Port(parsed.Port());
    ftp_->put_Username(user);
    ftp_->put_Password(password);
    ftp_->put_ConnectTimeoutMs(kTimeoutMs);
    ftp_->put_IdleTimeoutMs(kTimeoutMs);
    if (!ftp_->Connect()) {
        status(stopped_ ? StatusText([] { return tr("Stopped"); })
                        : StatusText([] { return tr("Can not connect"); }));
        finished();
        return nullptr;
    }
    const QString folder = parsed.RemoteFolder(directory);
    if (stoppedAfterStep()) {
        ftp_->Disconnect();
        return nullptr;
    }
    if (!folder.isEmpty() && !ftp_->ChangeRemoteDir(folder)) {
        status(stopped_ ? StatusText([] { return tr("Stopped"); })
                        : StatusText([folder] { return tr("Can not change to directory ") + folder; }));
        finished();
        ftp_->Disconnect();
        return nullptr;
    }
    if (stoppedAfterStep()) {
        ftp_->Disconnect();
        return nullptr;
    }
    CkTask* task = ftp_->PutFileAsync(render_.OutputPath(), render_.UploadName());
    if (!task) {
        ftp_->Disconnect();
        status([] { return tr("Can not start uploading"); });
        finished();
    }
    return task;
}

// A Stop that came while a step was finishing anyway ends the send before the next step.
bool Upload::stoppedAfterStep() {
    if (!stopped_) return false;
    status([] { return tr("Stopped"); });
    finished();
    return true;
}

bool Upload::askHostKey(const QString& host, int port, const QString& type, const QString& fingerprint) {
    QMessageBox box(QMessageBox::Question, tr("FTP"),
                    tr("Unknown host key for %1:%2\n%3 %4\nTrust this server and remember its key?")
                        .arg(host)
                        .arg(port)
                        .arg(type, fingerprint),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("hostKeyQuestion"));
    CenterBox(&box);
    return box.exec() == QMessageBox::Ok;
}

bool Upload::convertAudioFile(int codec) {
    ui->progressBar->setValue(0);
    busy_ = 1;
    UploadRender::Settings settings;
    settings.codec = codec;
    settings.bitrate = bitrate_;
    settings.bwf = codec == 0 && bwf_;
    settings.reporter = reporter_;
    settings.description = description_;
    settings.country = country_;
    settings.organisation = organisation_;
    const int begun = render_.Begin(files_, fileCount_, settings, filename_);
    if (begun == UploadRender::kNoEncoder) {
        status([codec] { return tr("No encoder for %1 in this program").arg(codecName(codec)); });
        busy_ = 0;
        return false;
    }
    if (begun != UploadRender::kOk) {
        status(render_.FailureStatus(begun));
        busy_ = 0;
        return false;
    }
    status([name = render_.UploadName()] { return tr("Creating the file: ") + PathAccess::shownName(name); });
    // Progress covers the whole play list; the bar counts in thousandths to stay in range.
    ui->progressBar->setRange(0, 1000);
    const qint64 total = render_.Total() > 0 ? render_.Total() : 1;
    int rc = 1;
    while (busy_ == 1 && (rc = render_.Next()) == 1) {
        ui->progressBar->setValue(int(render_.Done() * 1000 / total));
        QApplication::processEvents(QEventLoop::AllEvents);
    }
    if (rc < 0) {
        status(render_.FailureStatus(rc));
        busy_ = 0;
        return false;
    }
    if (busy_ == 0) return true;  // stopped: the caller reports it
    const int done = render_.Finish();
    if (done != UploadRender::kOk) {
        status(render_.FailureStatus(done));
        busy_ = 0;
        return false;
    }
    ui->progressBar->setValue(1000);
    return true;
}

void Upload::ckupdate() {
    if (!task_) {
        timer_.stop();
        return;
    }
    if (!task_->get_Finished()) {
        ui->progressBar->setValue(task_->get_PercentDone() * ui->progressBar->maximum() / 100);
        return;
    }
    const int result = task_->get_StatusInt();
    if (result == CkTask::kCompleted) {
        status([name = render_.UploadName()] { return tr("Upload ready: ") + PathAccess::shownName(name); });
        ui->progressBar->setValue(ui->progressBar->maximum());
    } else if (result == CkTask::kCancelled || result == CkTask::kCancelledBeforeStart) {
        status([] { return tr("FTP cancelled"); });
    } else {
        // A server that refused the file says why ("552 Quota exceeded"), in its own words.
        status([answer = task_->ServerAnswer()] {
            return answer.isEmpty() ? tr("FTP error") : tr("FTP error") + QStringLiteral(": ") + answer;
        });
    }
    delete task_;
    task_ = nullptr;
    if (ftp_) ftp_->Disconnect();
    if (sftp_) sftp_->Disconnect();
    timer_.stop();
    finished();
}

void Upload::finished() {
    busy_ = 0;
    connecting_ = false;
    ui->Exit->setText(tr("Done"));
    updateSend();
    disableStop();
    render_.Discard();
}

void Upload::on_Stop_clicked() {
    if (busy_ == 1) busy_ = 0;
    if (connecting_) {
        stopped_ = true;
        if (ftp_) ftp_->AbortCurrent();
        if (sftp_) sftp_->AbortCurrent();
    }
    if (task_) task_->Cancel();
}

void Upload::dataTransferProgress(qint64 done, qint64) {
    ui->progressBar->setValue(int(done));
}

void Upload::commandFinished(int, bool) {}
