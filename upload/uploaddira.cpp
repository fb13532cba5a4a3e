/*
 * Renders the loaded recordings into one file and posts it to an HTTP service as a "box". The
 * upload is a chain of requests: Send renders the file and posts the box, and each reply, routed
 * by replyFinished, starts the next step: file metadata, the chunks one after another, then the
 * closing PUT. state_ is 0 when idle, 1 from the click on Send and 2 while chunks go out. init
 * must have loaded the records, and showEvent must have read the server address and credentials,
 * before Send can succeed. Destinations and history are fetched beside this chain.
 */
#include "uploaddira.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <climits>

#include "capabilities.h"
#include "chunkview.h"
#include "dirareplies.h"
#include "pathaccess.h"
#include "playlist.h"
#include "programwide.h"
#include "ui_uploaddira.h"
#include "uihelpers.h"
#include "uploadcodecs.h"
#include "urlsegment.h"

namespace {

// The largest stretch of the file sent in one request; a file up to this size goes out in one
// piece.
constexpr qint64 kChunkBytes = 1048576;
// Name of the property watchSize sets on a reply it aborts for its size, so that the handlers can
// tell this abort from a network failure.
constexpr char kTooLarge[] = "veskTooLarge";
const char kDefaultBase[] = "http://localhost:8081/";

// "AAC-HE", "MP2", "Wave" are rows 0, 1, 2 of the codec list. AAC-HE has no encoder in this
// build, so AAC-LC, which it can send, follows as row 3.
constexpr int kAacHe = 3;
constexpr int kAacLc = 25;

// A row outside the list, such as -1 for no selection, counts as Wave (10).
int CodecOfRow(int row) {
    static const int kCodecs[] = {kAacHe, 0, 10, kAacLc};
    return row >= 0 && row < 4 ? kCodecs[row] : 10;
}

// The inverse of CodecOfRow; a codec that has no row is shown as Wave.
int RowOfCodec(int codec) {
    return codec == kAacHe ? 0 : codec == 0 ? 1 : codec == kAacLc ? 3 : 2;
}

QSettings& Settings() {
    if (inisettings) return *inisettings;
    static QSettings fallback;
    return fallback;
}

// The format itself writes no zone, so the time is turned to UTC first and the "Z" is added by
// hand.
QString UtcText(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")) + QLatin1Char('Z');
}

QByteArray Compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Other slots can run inside this call, so a caller has to set its state before it and must not
// take that state for unchanged afterwards.
void Pause40() {
    QThread::msleep(40);
    QApplication::processEvents();
}

}  // namespace

// Shared by all dialogs of this class. A new value applies to requests built after the change, not
// to those already running.
int uploadDIRA::idleTimeoutMs_ = 60000;

void uploadDIRA::setIdleTimeout(int ms) {
    idleTimeoutMs_ = ms;
}

uploadDIRA::uploadDIRA(QWidget* parent) : QDialog(parent), ui(new Ui_uploadDIRA) {
    ui->setupUi(this);
    ui->Stop->setEnabled(false);
    setWindowTitle(QStringLiteral("Daveve"));
    QSettings& s = Settings();
    geometry_ = s.value("Geometry/DIRA", geometry()).toRect();
    filename_ = s.value("Upload/DIRA/filename", "").toString();
    box_ = s.value("Upload/DIRA/box", "").toString();
    description_ = s.value("Upload/DIRA/description", "").toString();
    remarks_ = s.value("Upload/DIRA/remarks", "").toString();
    bwf_ = s.value("Upload/DIRA/BWF", false).toBool();
    // AAC-HE by default would be refused by the render in this build: a new installation starts
    // on the sendable default. A stored codec is taken as it is.
    codec_ = s.value("Upload/DIRA/codec", kDefaultSendCodec.encoder).toInt();
    bitrate_ = s.value("Upload/DIRA/bitrate", kDefaultSendCodec.bitrate).toInt();
    title_ = s.value("Upload/DIRA/title", "").toString();
    // The chosen destinations as one text with ";" after each name, as getFields writes it. The
    // rows are selected from it when the service has sent its list.
    selection_ = s.value("Upload/DIRA/destinations", "").toString();
    ui->progressBar->reset();
    // Created without a parent, so the destructor deletes it itself and can choose the moment.
    manager_ = new QNetworkAccessManager;
    manager_->setProxy(QNetworkProxy::NoProxy);
    ui->codec->addItems(
        {QStringLiteral("AAC-HE"), QStringLiteral("MP2"), QStringLiteral("Wave"), QStringLiteral("AAC-LC")});
    MarkUnsendableCodecs(ui->codec, CodecOfRow);
    ui->destinations->setHeaderLabels({QStringLiteral("Destinations")});
    ui->bwf->setChecked(bwf_);
    // Replies of all kinds end in this one slot, which tells them apart by the member that holds
    // them.
    connect(manager_, &QNetworkAccessManager::finished, this, &uploadDIRA::replyFinished);
    ui->tabWidgetDira->setCurrentIndex(0);
    ui->filename->setEnabled(false);
    ui->boxes->hide();
    ui->boxes_label->hide();
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(200);
    connect(progressTimer_, &QTimer::timeout, this, &uploadDIRA::progressCallback);
}

uploadDIRA::~uploadDIRA() {
    // Aborting emits finished at once; nothing of this dialog may answer it any more.
    disconnect(manager_, nullptr, this, nullptr);
    for (QNetworkReply* reply :
         {chunkReply_, finishReply_, boxReply_, fileReply_, destinationsReply_, historyReply_})
        if (reply) reply->abort();
    delete manager_;  // deletes the replies and the chunk bodies they own
    setWaitCursor(false);
    // Comes after the manager is gone, so no chunk body still reads the rendered file when it is
    // discarded.
    freeFiles();
    render_.Discard();
    delete ui;
}

// The form's own texts come back in the new language; what the dialog filled in itself is told
// again in it.
void uploadDIRA::retranslate() {
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral("Daveve"));
    ui->destinations->setHeaderLabels({QStringLiteral("Destinations")});
    ui->History->setHeaderLabels({tr("Title"), tr("Upload date"), tr("Status")});
    MarkUnsendableCodecs(ui->codec, CodecOfRow);
    // The stored function runs again and calls tr() in the new language, which a stored text could
    // not do.
    if (statusMaker_) ui->statustext->setText(statusMaker_());
}

// Covers the four requests of an upload. Those for destinations and history are left out, so they
// do not hold up Send.
bool uploadDIRA::uploadRequestOutstanding() const {
    return boxReply_ || fileReply_ || chunkReply_ || finishReply_;
}

void uploadDIRA::status(const StatusText& text) {
    statusMaker_ = text;
    ui->statustext->setText(text ? text() : QString());
}

// A text that is no translation (empty, or from outside) is shown as it is in every language.
void uploadDIRA::status(const QString& text) {
    status(StatusText([text] { return text; }));
}

void uploadDIRA::setWaitCursor(bool on) {
    // Override cursors are stacked by Qt. The flag makes sure that this dialog pushes one at most
    // and takes back no cursor that it did not set.
    if (on == waitCursor_) return;
    waitCursor_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void uploadDIRA::freeFiles() {
    // The count must still be the one the records were loaded with; pointer and count are reset
    // together below, so a second call does nothing.
    if (files_) playlist::FreeItems(files_, fileCount_);
    files_ = nullptr;
    fileCount_ = 0;
    channels_ = 1;
}

void uploadDIRA::init(QString path) {
    // A running attempt reads files_ and the fields, so a new path is ignored until it is over.
    if (state_ != 0) return;
    // An empty path clears the name and blocks Send; the records loaded before stay in memory
    // until the next real path or the destructor.
    if (path.isEmpty()) {
        ui->filename->clear();
        filename_.clear();
        ui->Send->setEnabled(false);
        return;
    }
    freeFiles();
    files_ = UploadRender::LoadRecords(path, &fileCount_);
    // The channel count decides which bitrates are offered, so it has to be known before
    // on_codec_activated is called below.
    channels_ = UploadRender::CheckHeaders(files_, fileCount_);
    if (fileCount_ > 0) {
        inputRate_ = files_[0].sampleRate;
    } else {
        inputRate_ = 48000;
        channels_ = 1;
    }
    const QFileInfo info(path);
    // Cut at the first dot, not the last: "news.evening.wav" becomes "news".
    filename_ = info.fileName().section(QLatin1Char('.'), 0, 0);
    // -1 stands for no choice by the user: the codec stays and only the fields and the bitrate
    // list are brought up to date.
    on_codec_activated(-1);
    showFileName();
    ui->Send->setEnabled(!filename_.isEmpty());
    // Not every file system keeps a creation time; the last change is the nearest there is.
    const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    creationTime_ = UtcText(created);
}

// A name longer than the field shows its beginning, where people read it from; a line edit
// otherwise keeps its view at the end of a text it is given.
void uploadDIRA::showFileName() {
    ui->filename->setText(filename_);
    ui->filename->setCursorPosition(0);
}

void uploadDIRA::on_codec_activated(int index) {
    // Another index keeps the current codec, which init and showEvent use to refresh the form.
    if (index >= 0 && index < 4) codec_ = CodecOfRow(index);
    const bool known = codec_ == kAacHe || codec_ == 0 || codec_ == 10 || codec_ == kAacLc;
    if (known) {
        // BWF is offered for MP2 (0) alone, and a bitrate for everything but Wave (10).
        ui->bwf->setVisible(codec_ == 0);
        ui->bwf_label->setVisible(codec_ == 0);
        ui->bitrate->setVisible(codec_ != 10);
        ui->bitrate_label->setVisible(codec_ != 10);
        if (codec_ != 0) ui->bwf->setChecked(false);  // clears the flag through on_bwf_toggled
    }
    int list[kMaxEncoderBitrates] = {0};
    const int n = GetEncoderBitrates(list, codec_, channels_ > 0 ? channels_ : 1, 48000);
    // The list is rebuilt for the codec and channel count. The row equal to bitrate_ is selected
    // again; if the new codec lacks that rate, the first row is. bitrate_ itself changes when the
    // user picks a rate or getFields reads the box.
    ui->bitrate->clear();
    int selected = 0;
    for (int i = 0; i < n && i < kMaxEncoderBitrates; i++) {
        ui->bitrate->addItem(QString::number(list[i]));
        if (list[i] == bitrate_) selected = i;
    }
    ui->bitrate->setCurrentIndex(selected);
    setFocus();
    raise();
}

void uploadDIRA::on_bwf_toggled(bool checked) {
    bwf_ = checked;
}

void uploadDIRA::on_bitrate_activated(const QString& text) {
    bitrate_ = text.toInt();
    setFocus();
    raise();
}

void uploadDIRA::on_Exit_clicked() {
    emit hideme();
}

void uploadDIRA::on_tabWidgetDira_currentChanged(int index) {
    // Tab 1 holds the history. The wait cursor set here is taken back by onHistoryReply, or by
    // getUploadHistory if no request can go out.
    if (index != 1) return;
    setWaitCursor(true);
    getUploadHistory();
}

// Copies the form into the members and stores them in the settings. It runs on Send, so that the
// render and the requests see what is on the form, and on hiding, so that the entries survive.
void uploadDIRA::getFields() {
    filename_ = ui->filename->text();
    remarks_ = ui->remarks->text();
    description_ = ui->description->toPlainText();
    bwf_ = ui->bwf->isChecked();
    codec_ = CodecOfRow(ui->codec->currentIndex());
    bitrate_ = ui->bitrate->currentText().toInt();
    box_ = ui->boxes->currentText();
    title_ = ui->title->text();
    // The service's own names, not the texts shown with ", default".
    selection_.clear();
    for (int i = 0; i < ui->destinations->topLevelItemCount(); i++) {
        QTreeWidgetItem* item = ui->destinations->topLevelItem(i);
        // Two selected rows give "Studio;Archive;"; the empty piece after the last ";" is skipped
        // when sendBox splits the text.
        if (item->isSelected()) selection_ += item->data(0, Qt::UserRole).toString() + QLatin1Char(';');
    }
    QSettings& s = Settings();
    s.setValue("Upload/DIRA/filename", filename_);
    s.setValue("Upload/DIRA/box", box_);
    s.setValue("Upload/DIRA/description", description_);
    s.setValue("Upload/DIRA/remarks", remarks_);
    s.setValue("Upload/DIRA/BWF", bwf_);
    s.setValue("Upload/DIRA/codec", codec_);
    s.setValue("Upload/DIRA/bitrate", bitrate_);
    s.setValue("Upload/DIRA/title", title_);
    s.setValue("Upload/DIRA/destinations", selection_);
}

void uploadDIRA::showEvent(QShowEvent* event) {
    ui->History->setHeaderLabels({tr("Title"), tr("Upload date"), tr("Status")});
    setWaitCursor(false);
    base_ = Settings().value("Upload/DIRA/URL", kDefaultBase).toString();
    if (!base_.endsWith(QLatin1Char('/'))) base_ += QLatin1Char('/');
    const QUrl base(base_, QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    baseValid_ = base.isValid() && (scheme == "http" || scheme == "https") && !base.host().isEmpty() &&
                 base.userInfo().isEmpty() && !base.hasQuery() && !base.hasFragment();
    // While a file is being rendered or sent, the form is left as it is; otherwise it is filled
    // from the members.
    if (state_ == 0) {
        showFileName();
        ui->description->setPlainText(description_);
        ui->remarks->setText(remarks_);
        ui->bwf->setChecked(bwf_);
        ui->codec->setCurrentIndex(RowOfCodec(codec_));
        on_codec_activated(-1);
        ui->title->setText(title_);
    }
    if (geometry_.width() >= 0) AdjustWindowPosition(this, &geometry_);
    QString user, password;
    // The receiver has to fill both strings before emit returns, because they are read on the next
    // line; this needs a direct connection.
    emit GetUploadCredentials(&user, &password);
    // Joined with a colon as HTTP Basic authentication wants it. request() encodes this text anew
    // for each header, so it stays in memory after the two local strings are overwritten.
    credentials_ = user + QLatin1Char(':') + password;
    user.fill(QChar(0));
    password.fill(QChar(0));
    ui->destinations->clear();
    sendDestinations();
    QDialog::showEvent(event);
}

void uploadDIRA::hideEvent(QHideEvent* event) {
    // Hiding does not stop an upload; the replies go on arriving while the dialog is out of sight.
    getFields();
    geometry_ = getWindowPosition(this);
    Settings().setValue("Geometry/DIRA", geometry_);
    QDialog::hideEvent(event);
}

// ---- requests

QNetworkRequest uploadDIRA::request(const QString& path, const char* contentType) const {
    // base_ ends with a slash, so a path starts without one. Ids inside the path must already be
    // encoded as path segments.
    QNetworkRequest r(QUrl(base_ + path, QUrl::TolerantMode));
    r.setRawHeader("User-Agent", WebUserAgent);
    r.setRawHeader("Authorization", "Basic " + credentials_.toUtf8().toBase64());
    r.setRawHeader("Content-Type", contentType);
    // A redirect would carry the credentials elsewhere; the service has no reason to send one.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Counts the time in which no data moves, not the length of the whole request, so a slow but
    // steady upload is not cut off. When it runs out, the reply ends with OperationCanceledError.
    r.setTransferTimeout(idleTimeoutMs_);
    return r;
}

// A reply body beyond the cap is not kept: the request is aborted as soon as it grows past it.
void uploadDIRA::watchSize(QNetworkReply* reply) {
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        if (reply->bytesAvailable() > DiraReplies::kMaxBytes && !reply->property(kTooLarge).toBool()) {
            // Marked before the abort, because abort emits finished at once and the handler
            // already asks for the mark. The mark also keeps this slot from aborting twice.
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
}

// The caller must put the returned reply into its member before control goes back to the event
// loop; replyFinished finds the handler through that member.
QNetworkReply* uploadDIRA::sendJson(const QByteArray& verb, const QString& path, const QByteArray& body) {
    QNetworkRequest r = request(path, "application/json");
    r.setRawHeader("Content-Length", QByteArray::number(body.size()));
    QNetworkReply* reply = manager_->sendCustomRequest(r, verb, body);
    watchSize(reply);
    return reply;
}

void uploadDIRA::sendDestinations() {
    if (destinationsReply_) {
        QNetworkReply* old = destinationsReply_;
        destinationsReply_ = nullptr;  // its end is no longer ours to handle
        old->abort();
        // replyFinished no longer recognises this reply and so will not delete it; that has to be
        // done here.
        old->deleteLater();
    }
    if (!baseValid_) {
        status([] { return tr("Server address not valid"); });
        return;
    }
    destinationsReply_ =
        manager_->get(request(QStringLiteral("configuration/destinations"), "application/json"));
    watchSize(destinationsReply_);
}

void uploadDIRA::getUploadHistory() {
    ui->History->clear();
    // A placeholder row, cleared when the history arrives.
    ui->History->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Getting history...")}));
    ui->History->resizeColumnToContents(0);
    if (historyReply_) {
        QNetworkReply* old = historyReply_;
        // Emptied before the abort for the same reason as in sendDestinations: the finished signal
        // comes at once and must not be taken for the new request's answer.
        historyReply_ = nullptr;
        old->abort();
        old->deleteLater();
    }
    if (!baseValid_) {
        // No reply will come to take back the wait cursor, so it is done here.
        setWaitCursor(false);
        status([] { return tr("Server address not valid"); });
        return;
    }
    historyReply_ = manager_->get(request(QStringLiteral("boxes/"), "application/json"));
    watchSize(historyReply_);
}

void uploadDIRA::sendBox() {
    author_ = Settings().value("Upload/DIRA/author", "").toString();
    QJsonObject box;
    box.insert("author", author_);
    box.insert("description", description_);
    QJsonArray destinations;
    for (const QString& name : selection_.split(QLatin1Char(';')))
        if (!name.isEmpty()) destinations.append(QJsonObject{{"name", name}});
    // With nothing selected the key is left out altogether instead of sending an empty list.
    if (!destinations.isEmpty()) box.insert("destinations", destinations);
    box.insert("name", title_);
    box.insert("remark", remarks_);
    box.insert("uploadStatus", "new");
    box.insert("userCreationTime", UtcText(QDateTime::currentDateTimeUtc()));
    boxReply_ = sendJson("POST", QStringLiteral("boxes"), Compact(box));
    // From here on there is a request that Stop can abort.
    ui->Stop->setEnabled(true);
    status([] { return tr("Creating box..."); });
}

// Announces the file inside the box just created; the id in the answer is needed for the address
// the chunks are posted to.
void uploadDIRA::postFileMetaData() {
    QJsonObject file;
    file.insert("addedTime", UtcText(QDateTime::currentDateTimeUtc()));
    file.insert("author", author_);
    file.insert("description", description_);
    // JSON has no integer type of its own; a double holds whole numbers exactly up to 2^53, far
    // beyond the size of a recording.
    file.insert("fileSize", double(fileSize_));
    file.insert("name", filename_);
    file.insert("remark", remarks_);
    file.insert("uploadStatus", "new");
    file.insert("userCreationTime", creationTime_);
    fileReply_ =
        sendJson("POST", QStringLiteral("boxes/") + boxId_ + QStringLiteral("/files"), Compact(file));
    status([] { return tr("Send file metadata..."); });
}

void uploadDIRA::startUpload() {
    const QString path = render_.OutputPath();
    QFile check(path);
    if (!check.open(QIODevice::ReadOnly)) {
        endAttempt();
        return;
    }
    // Measured again, because the chunk count and the end of the upload are worked out from this
    // value.
    fileSize_ = check.size();
    check.close();
    state_ = 2;
    ui->Stop->setEnabled(true);
    Pause40();
    if (state_ != 2) return;  // stopped meanwhile
    status([] { return tr("Connecting"); });
    setProgressRange(fileSize_);
    sent_ = 0;
    chunkIndex_ = 0;
    // Rounded up: 2500000 bytes give (2500000 + 1048575) / 1048576 = 3 chunks, the last of 402848
    // bytes. 0 means that the file fits into one request and no chunk header is sent; exactly
    // 1048576 bytes still count as that.
    chunkCount_ = fileSize_ > kChunkBytes ? (fileSize_ + kChunkBytes - 1) / kChunkBytes : 0;
    // On failure sendChunk has already ended the attempt, so neither the status nor the timer may
    // be started after it.
    if (!sendChunk()) return;
    status([] { return tr("Uploading"); });
    progressTimer_->start();
}

// Posts the next stretch of the converted file, read from disk as the request goes out.
bool uploadDIRA::sendChunk() {
    // The last stretch is shorter than the others. onChunkReply adds this length to sent_ once the
    // service has accepted it.
    chunkLength_ = qMin(kChunkBytes, fileSize_ - sent_);
    if (chunkCount_ == 0) chunkLength_ = fileSize_;
    auto* body = new ChunkView(render_.OutputPath(), sent_, chunkLength_);
    if (!body->open(QIODevice::ReadOnly)) {
        // No reply owns the body yet, so it has to be deleted here.
        delete body;
        status([] { return tr("Error at uploading"); });
        endAttempt();
        return false;
    }
    QNetworkRequest r = request(QStringLiteral("boxes/") + boxId_ + QStringLiteral("/files/") + fileId_,
                                "application/octet-stream");
    r.setRawHeader("Content-Length", QByteArray::number(chunkLength_));
    // The header carries the chunk's index from 0 and the number of chunks, not byte positions: a
    // file in three chunks sends "0/3", "1/3" and "2/3".
    if (chunkCount_ > 0)
        r.setRawHeader("Content-Range",
                       QByteArray::number(chunkIndex_) + '/' + QByteArray::number(chunkCount_));
    chunkReply_ = manager_->post(r, body);
    // The body must live as long as the request reads from it; as a child of the reply it is
    // deleted together with it.
    body->setParent(chunkReply_);
    chunkBody_ = body;
    watchSize(chunkReply_);
    return true;
}

// Sent after the last chunk was accepted; it changes the box from "new" to "uploaded".
void uploadDIRA::finishUpload() {
    QJsonObject finish;
    finish.insert("name", title_);
    finish.insert("uploadStatus", "uploaded");
    finishReply_ = sendJson("PUT", QStringLiteral("boxes/") + boxId_, Compact(finish));
    status([] { return tr("Finishing upload..."); });
}

void uploadDIRA::progressCallback() {
    // Adds what the network side has read of the current chunk to the chunks already accepted.
    // Between two chunks there is no body and the bar stays where it is.
    if (chunkBody_ && chunkBody_->isOpen()) setProgress(sent_ + chunkBody_->pos());
}

void uploadDIRA::setProgressRange(qint64 total) {
    // A progress bar counts in int. 3 GiB (3221225472) is above INT_MAX, so the shift becomes 1
    // and the range ends at 1610612736; smaller files keep shift 0.
    progressShift_ = 0;
    while ((total >> progressShift_) > INT_MAX) progressShift_++;
    ui->progressBar->setRange(0, int(total >> progressShift_));
}

void uploadDIRA::setProgress(qint64 value) {
    // Must use the shift of the last setProgressRange, or value and range would be in different
    // units.
    ui->progressBar->setValue(int(value >> progressShift_));
}

// ---- sending

bool uploadDIRA::convert() {
    // Renders in the calling thread: Begin, then Next step by step, then Finish. It returns true
    // once the output file is complete; on false the reason is already in the status line, and the
    // caller ends the attempt.
    UploadRender::Settings settings;
    settings.codec = codec_;
    settings.bitrate = bitrate_;
    // The flag is passed on for MP2 alone, even if it is still set from an earlier choice.
    settings.bwf = bwf_ && codec_ == 0;
    settings.reporter = author_;
    settings.description = description_;
    settings.organisation = organisation_;
    int rc = render_.Begin(files_, fileCount_, settings, filename_);
    if (rc == UploadRender::kNothing) {
        status([] { return tr("No file to send"); });
        return false;
    }
    if (rc == UploadRender::kCreateFailed || rc == UploadRender::kWriteFailed) {
        // Error and path are copied into the function, because it may run again after a language
        // change, when render_ no longer holds them.
        status([error = render_.Error(), path = render_.FailedPath()] {
            return UploadRender::WithReason(tr("Can not create the file to transfer"), error, path);
        });
        return false;
    }
    if (rc != UploadRender::kOk) {
        status([rc] { return UploadRender::ResultText(rc); });
        return false;
    }
    status([name = render_.UploadName()] { return tr("Creating the file: ") + PathAccess::shownName(name); });
    ui->progressBar->setRange(0, 1000);
    // At least 1, as it is the divisor below.
    const qint64 total = render_.Total() > 0 ? render_.Total() : 1;
    // Next returns 1 while there is more to do, 0 at the end and another value on failure.
    while ((rc = render_.Next()) == 1) {
        // In thousandths: 30 of 120 done gives 250. The cap keeps the value inside the range if
        // more is done than was announced.
        ui->progressBar->setValue(int(qMin<qint64>(1000, render_.Done() * 1000 / total)));
        // Keeps the window painted during the render. Clicks and keys wait until later, so the
        // user cannot change the form or close the dialog in the middle of it.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (rc == 0) rc = render_.Finish();
    if (rc != UploadRender::kOk) {
        status([rc, error = render_.Error(), path = render_.FailedPath()] {
            return rc == UploadRender::kWriteFailed
                       ? UploadRender::WithReason(tr("Can not create the file to transfer"), error, path)
                       : UploadRender::ResultText(rc);
        });
        return false;
    }
    return true;
}

void uploadDIRA::on_Send_clicked() {
    // state_ is already back at 0 while the closing request is still open, so the second test is
    // needed to keep a new upload from starting too early.
    if (state_ != 0 || uploadRequestOutstanding()) return;
    // Set before Pause40, which lets events through: a second click arriving there is turned away
    // by the test above.
    state_ = 1;
    ui->progressBar->setValue(0);
    ui->Send->setEnabled(false);
    ui->Send->repaint();
    Pause40();
    getFields();
    // Read before convert, which hands both values to the render.
    author_ = Settings().value("Upload/DIRA/author", "").toString();
    organisation_ = Settings().value("Upload/DIRA/organisation", "").toString();
    if (filename_.isEmpty() || fileCount_ <= 0) {
        status([] { return tr("No file to send"); });
        endAttempt();
        return;
    }
    if (!baseValid_) {
        status([] { return tr("Server address not valid"); });
        endAttempt();
        return;
    }
    if (!convert()) {
        endAttempt();
        return;
    }
    // The metadata request carries the size, and it goes out before startUpload measures the file.
    fileSize_ = QFileInfo(render_.OutputPath()).size();
    // The rest of the upload runs from the replies; this slot returns while the box is being
    // created.
    sendBox();
}

// Every end of an attempt but the last chunk's (whose finish reply frees the buttons) comes
// here; the converted file never outlives the attempt.
void uploadDIRA::endAttempt() {
    progressTimer_->stop();
    state_ = 0;
    ui->Stop->setEnabled(false);
    ui->Send->setEnabled(true);
    render_.Discard();
}

void uploadDIRA::on_Stop_clicked() {
    // An abort delivers its reply to replyFinished at once, which empties the handle.
    for (QNetworkReply* reply : {chunkReply_, fileReply_, boxReply_, finishReply_})
        if (reply) reply->abort();
}

// ---- replies

// Only a 2xx answer counts; a body cut off for its size is the step's own kind of failure.
static bool HttpFailed(QNetworkReply* reply) {
    // Told as no failure here, so that the handler goes on to BodyOf, gets an empty body and
    // reports the error of its own step.
    if (reply->property(kTooLarge).toBool()) return false;
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an answer the status code is 0 and falls outside the range as well.
    return reply->error() != QNetworkReply::NoError || code < 200 || code >= 300;
}

// Also writes the failure to the status line, so a handler that gets true has just to end its
// step.
bool uploadDIRA::networkFailed(QNetworkReply* reply) {
    if (!HttpFailed(reply)) return false;
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    status([error = int(reply->error()), code] {
        return tr("Error at upload:%1, status:%2").arg(error).arg(code);
    });
    return true;
}

// The body unless it grew past the cap.
static QByteArray BodyOf(QNetworkReply* reply) {
    if (reply->property(kTooLarge).toBool() || reply->bytesAvailable() > DiraReplies::kMaxBytes)
        return QByteArray();
    return reply->readAll();
}

// Handles in the order replies are matched; a reply that matches none is left alone.
void uploadDIRA::replyFinished(QNetworkReply* reply) {
    // Pairs the member that holds a pending reply with the method that handles it; a new kind of
    // request needs a row here.
    struct Route {
        QNetworkReply* uploadDIRA::*handle;
        void (uploadDIRA::*handler)(QNetworkReply*);
    };
    static const Route routes[] = {
        {&uploadDIRA::chunkReply_, &uploadDIRA::onChunkReply},
        {&uploadDIRA::finishReply_, &uploadDIRA::onFinishReply},
        {&uploadDIRA::boxReply_, &uploadDIRA::onBoxReply},
        {&uploadDIRA::fileReply_, &uploadDIRA::onFileReply},
        {&uploadDIRA::destinationsReply_, &uploadDIRA::onDestinationsReply},
        {&uploadDIRA::historyReply_, &uploadDIRA::onHistoryReply},
    };
    for (const Route& route : routes) {
        if (this->*route.handle != reply) continue;
        // Emptied before the handler runs, because the handler may store the next request in the
        // same member: onChunkReply does so through sendChunk. Clearing it afterwards would lose
        // that request.
        this->*route.handle = nullptr;
        (this->*route.handler)(reply);
        // Deleted later, since the reply is still emitting the signal that led here.
        reply->deleteLater();
        return;
    }
}

void uploadDIRA::onBoxReply(QNetworkReply* reply) {
    if (networkFailed(reply)) return endAttempt();
    // Encoded once here and then put into the addresses as it is. Without the encoding an id with
    // a "/" in it would change the path.
    boxId_ = EncodePathSegment(DiraReplies::Id(BodyOf(reply)));
    if (boxId_.isEmpty()) {
        status([] { return tr("Error at creating box"); });
        return endAttempt();
    }
    postFileMetaData();
}

void uploadDIRA::onFileReply(QNetworkReply* reply) {
    if (networkFailed(reply)) return endAttempt();
    // Kept for all chunks of this file; each is posted to the same box and file address.
    fileId_ = EncodePathSegment(DiraReplies::Id(BodyOf(reply)));
    if (fileId_.isEmpty()) {
        status([] { return tr("Error at post file metadata"); });
        return endAttempt();
    }
    startUpload();
}

void uploadDIRA::onChunkReply(QNetworkReply* reply) {
    // The body belongs to the reply, which is deleted after this handler, so progressCallback must
    // not find it any more.
    chunkBody_ = nullptr;
    if (networkFailed(reply)) return endAttempt();
    if (!DiraReplies::Result(BodyOf(reply))) {
        status([] { return tr("Error at uploading"); });
        return endAttempt();
    }
    // Counted after the service has confirmed the chunk. With 2500000 bytes sent_ goes to 1048576,
    // 2097152 and 2500000, and the last value leads to finishUpload.
    sent_ += chunkLength_;
    if (sent_ < fileSize_) {
        chunkIndex_++;
        // The result needs no check: on failure sendChunk has ended the attempt itself, and there
        // is nothing more to do here.
        sendChunk();
        return;
    }
    setProgress(fileSize_);
    finishUpload();
    // The transfer is over; Send waits for the finish reply.
    progressTimer_->stop();
    state_ = 0;
    // All chunks are confirmed and the closing request needs no file, so the rendered file can go
    // now.
    render_.Discard();
}

void uploadDIRA::onFinishReply(QNetworkReply* reply) {
    if (!networkFailed(reply)) {
        if (DiraReplies::Result(BodyOf(reply)))
            status([] { return tr("Ready !"); });
        else
            status([] { return tr("Error at finishing box"); });
    }
    // The buttons are freed whether or not the box was closed properly. State, timer and rendered
    // file were already dealt with after the last chunk, so endAttempt is not called.
    ui->Stop->setEnabled(false);
    ui->Send->setEnabled(true);
}

void uploadDIRA::onDestinationsReply(QNetworkReply* reply) {
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status code means that the service answered, though not with 2xx; its own reason phrase
    // can then be shown.
    if (HttpFailed(reply) && code != 0) {
        status([reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), code] {
            return tr("Error at getting destinations:%1, status:%2").arg(reason).arg(code);
        });
    } else if (HttpFailed(reply)) {
        // No answer came: a reason phrase and a status do not exist, so the failure itself is told
        // ("Connection refused", "Host ... not found"). An aborted request is one that waited too
        // long for the service.
        const bool waited = reply->error() == QNetworkReply::OperationCanceledError;
        status([waited, why = reply->errorString()] {
            return waited ? tr("Error at getting destinations: the service did not answer")
                          : tr("Error at getting destinations: %1").arg(why);
        });
    } else {
        // Taken from the stored selection, because the rows were cleared before the request and
        // hold no selection of their own.
        const QStringList stored = selection_.split(QLatin1Char(';'));
        QList<DiraReplies::Destination> list;
        const bool isArray = DiraReplies::Destinations(BodyOf(reply), &list);
        ui->destinations->clear();
        for (const DiraReplies::Destination& d : list) {
            const QString shown = d.isDefault ? d.name + QStringLiteral(", default") : d.name;
            auto* item = new QTreeWidgetItem(QStringList{shown});
            // The plain name travels with the row; getFields reads it from here, so ", default"
            // does not get into the request.
            item->setData(0, Qt::UserRole, d.name);
            // The default destination goes to the top. Either way the row is put into the tree
            // before it is selected, since an item outside a tree ignores setSelected.
            if (d.isDefault)
                ui->destinations->insertTopLevelItem(0, item);
            else
                ui->destinations->addTopLevelItem(item);
            // Older settings kept the shown text; both forms select the row.
            item->setSelected(stored.contains(d.name) || stored.contains(shown));
        }
        // Clears an earlier message, such as a failed fetch, but leaves it standing if the body
        // was not a list.
        if (isArray) status(QString());
    }
    ui->destinations->resizeColumnToContents(0);
    ui->destinations->setMaximumWidth(QWIDGETSIZE_MAX);
    // Fits the list to its longest entry, with 20 pixels to spare; the width is worked out again
    // after each answer, failed or not.
    ui->destinations->setFixedWidth(ui->destinations->columnWidth(0) + 20);
}

void uploadDIRA::onHistoryReply(QNetworkReply* reply) {
    // Taken back before the result is looked at, so that a failed request does not leave the wait
    // cursor on.
    setWaitCursor(false);
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (HttpFailed(reply)) {
        status([error = int(reply->error()), code] {
            return tr("Error at history:%1, status:%2").arg(error).arg(code);
        });
        return;
    }
    // Removes the placeholder row that getUploadHistory put in.
    ui->History->clear();
    QList<DiraReplies::Box> boxes;
    DiraReplies::History(BodyOf(reply), &boxes);
    for (const DiraReplies::Box& box : boxes)
        ui->History->addTopLevelItem(
            new QTreeWidgetItem(QStringList{box.name, DiraReplies::LocalTime(box.modified), box.status}));
    ui->History->resizeColumnToContents(0);
    ui->History->resizeColumnToContents(1);
}
