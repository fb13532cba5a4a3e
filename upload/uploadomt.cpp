/*
 * Turns the loaded recording or play list into one audio file and delivers it to a service over
 * HTTP, with metadata taken from the form. A login yields the id that later requests carry in
 * their address, and its answer starts a chain of definition requests that fill the form's lists.
 * Send renders the file, asks for a transaction id, posts the file chunk by chunk and closes with
 * a registration document. Answers arrive in replyFinished, which tells them apart by comparing
 * the reply with the stored handles, so a handle must be cleared or replaced exactly when its
 * request ends. state_ goes from kIdle through kPreparing, kUploading and kRegistering back to
 * kIdle; code that lets events run has to check it again afterwards. Form values are mirrored in
 * members and in the settings.
 */
#include "uploadomt.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSettings>
#include <QThread>
#include <QTimeZone>

#include "capabilities.h"
#include "installationid.h"
#include "omtchunk.h"
#include "omtprotocol.h"
#include "pathaccess.h"
#include "playlist.h"
#include "programwide.h"
#include "tcplowdelay.h"
#include "ui_uploadomt.h"
#include "uihelpers.h"
#include "uploadcodecs.h"

namespace {

// Remaining validity a login must exceed to be reused. With a login valid until 14:00 UTC, showing
// the dialog at 12:30 leaves 5400 s, so it logs in again.
constexpr qint64 kLoginReuseSeconds = 7200;
// Name of the dynamic property that marks a reply as already aborted for its size.
const char* const kTooLarge = "omtTooLarge";

// The program-wide settings win; the fallback is built only when there are none, and then lives
// until the program ends.
QSettings& Settings() {
    if (inisettings) return *inisettings;
    static QSettings fallback;
    return fallback;
}

// Blocks the GUI thread and then runs the pending events, so slots such as Stop can run inside
// this call. Callers must look at state_ again when it returns.
void Pause40() {
    QThread::msleep(40);
    QApplication::processEvents();
}

// "AAC-HE", "MP2", "WAVE" are rows 0, 1, 2 of the codec list. AAC-HE has no encoder in this
// build, so AAC-LC, which it can send, follows as row 3.
constexpr int kAacHe = 3;
constexpr int kAacLc = 25;

// Works on the untranslated names the constructor puts into the list. Whatever is not one of the
// three names, WAVE and an empty text included, becomes 10.
int CodecOfText(const QString& text) {
    if (text == QLatin1String("AAC-HE")) return kAacHe;
    if (text == QLatin1String("AAC-LC")) return kAacLc;
    if (text == QLatin1String("MP2")) return 0;
    return 10;
}

// Must match the order of addItems in the constructor and the table in CodecOfRow. A codec number
// unknown here lands on row 2, WAVE.
int RowOfCodec(int codec) {
    return codec == kAacHe ? 0 : codec == 0 ? 1 : codec == kAacLc ? 3 : 2;
}

// A row outside 0 to 3, such as the -1 of an empty selection, gives 0, the MP2 codec.
int CodecOfRow(int row) {
    static const int kCodecs[] = {kAacHe, 0, 10, kAacLc};
    return row >= 0 && row < 4 ? kCodecs[row] : 0;
}

}  // namespace

uploadOMT::uploadOMT(QWidget* parent) : QDialog(parent), ui(new Ui_uploadOMT) {
    ui->setupUi(this);
    QSettings& s = Settings();
    // The default is the size the form has just received, so this has to follow setupUi.
    geometry_ = s.value("Geometry/OMT", geometry()).toRect();
    baseName_ = s.value("Upload/filename", "").toString();
    table_ = s.value("Upload/table", "default").toString();
    type_ = s.value("Upload/type", "").toString();
    theme_ = s.value("Upload/theme", "").toString();
    source_ = s.value("Upload/source", "").toString();
    city_ = s.value("Upload/city", "").toString();
    informat_ = s.value("Upload/informat", "").toString();
    language_ = s.value("Upload/language", "").toString();
    priority_ = s.value("Upload/priority", "").toString();
    department_ = s.value("Upload/department", "").toString();
    editor_ = s.value("Upload/editor", "").toString();
    owner_ = s.value("Upload/owner", "").toString();
    comment_ = s.value("Upload/description", "").toString();
    const bool bwf = s.value("Upload/BWF", false).toBool();
    // AAC-HE by default would be refused by the render in this build: a new installation starts
    // on the sendable default. A stored codec is taken as it is.
    codec_ = s.value("Upload/codec", kDefaultSendCodec.encoder).toInt();
    bitrate_ = s.value("Upload/bitrate", kDefaultSendCodec.bitrate).toInt();
    title_ = s.value("Upload/title", "").toString();
    vsat_ = s.value("Upload/vsat", false).toBool();
    replicationTargets_ = s.value("Upload/replicatortargets", "").toString();
    tableSelection_ = s.value("Upload/zielen", "").toString();

    // The status line carries service and file names: never read as markup.
    ui->statustext->setTextFormat(Qt::PlainText);
    ui->progressBar->reset();
    // Has no parent: the destructor deletes it itself, after the outstanding replies are dropped.
    manager_ = new QNetworkAccessManager();
    manager_->setProxy(QNetworkProxy::NoProxy);
    ui->codec->addItems(
        {QStringLiteral("AAC-HE"), QStringLiteral("MP2"), QStringLiteral("WAVE"), QStringLiteral("AAC-LC")});
    MarkUnsendableCodecs(ui->codec, CodecOfRow);
    ui->vsat->setChecked(vsat_);
    // on_bwf_toggled returns at once when nothing changes. Starting from the opposite value forces
    // it to run, so the description field is shown or hidden to match the stored setting.
    bwf_ = !bwf;
    on_bwf_toggled(bwf);
    connect(manager_, &QNetworkAccessManager::finished, this, &uploadOMT::replyFinished);
    connect(manager_, &QNetworkAccessManager::sslErrors, this, &uploadOMT::sslErrors);
    deviceId_ = OmtProtocol::DeviceIdentity(UUIDbuf);
    ui->tabWidgetOMT->setCurrentIndex(0);
    // Disables Stop first, because CheckSendEnable derives the Send button from the state of Stop.
    insending_ui(false);
    CheckSendEnable();
    grabGesture(Qt::TapAndHoldGesture);
}

uploadOMT::~uploadOMT() {
    // Aborted replies would otherwise come back into a half-destroyed dialog.
    manager_->disconnect(this);
    // These four kinds hold no waiting cursor, so dropping them needs no restore.
    for (QPointer<QNetworkReply>* h : {&definitions_, &transaction_, &chunk_, &registration_}) dropReply(*h);
    // The login and the history hold the waiting cursor until their answer.
    for (QPointer<QNetworkReply>* h : {&login_, &history_})
        if (dropReply(*h)) QApplication::restoreOverrideCursor();
    // From here on no request is running any more, so nothing reads the upload file or the records
    // while they go away.
    freeFiles();
    discardUploadFile();
    delete manager_;
    delete ui;
}

// The form's own texts come back in the new language; what the dialog filled in itself is told
// again in it, or put back where the form would reset it.
void uploadOMT::retranslate() {
    ui->retranslateUi(this);
    ui->filename->setText(baseName_);
    ui->History->setHeaderLabels({tr("Title"), tr("Date"), tr("Time"), tr("Status")});
    MarkUnsendableCodecs(ui->codec, CodecOfRow);
    // The status is kept as a function, so calling it again runs tr() in the language now
    // installed.
    if (statusMaker_) ui->statustext->setText(statusMaker_());
}

// Reads the settings on each call, so a changed value counts from the next request on. A missing
// key gives an empty text.
QString uploadOMT::setting(const char* key) {
    return Settings().value(QLatin1String(key), "").toString();
}

QString uploadOMT::statusText() const {
    return ui->statustext->text();
}

// Keeps the function besides showing its text, since retranslate calls it again later. Whatever it
// captures must therefore be held by value and not refer to locals or to the render's current
// state.
void uploadOMT::status(const StatusText& text) {
    statusMaker_ = text;
    ui->statustext->setText(text ? text() : QString());
}

// A text that is no translation (empty, or from outside) is shown as it is in every language.
void uploadOMT::status(const QString& text) {
    status(StatusText([text] { return text; }));
}

// ---------------------------------------------------------------- the file

void uploadOMT::freeFiles() {
    // Also returns the derived values to zero. A channel count of 0 means nothing is loaded, and
    // on_codec_activated then counts it as one channel.
    if (files_) playlist::FreeItems(files_, fileCount_);
    files_ = nullptr;
    fileCount_ = 0;
    channels_ = 0;
    totalFrames_ = 0;
}

// Ignored unless idle: convert lets events run between its steps, and replacing files_ there would
// pull the records away from under the render.
void uploadOMT::init(QString name) {
    if (state_ != kIdle) return;
    if (name.isEmpty()) {
        ui->filename->setText(QString());
        return;
    }
    freeFiles();
    files_ = UploadRender::LoadRecords(name, &fileCount_);
    // Fills totalFrames_ as well, which the duration below needs.
    channels_ = UploadRender::CheckHeaders(files_, fileCount_, &totalFrames_);
    const QFileInfo info(name);
    baseName_ = info.baseName();
    ui->filename->setText(baseName_);
    CheckSendEnable();
    // Where the file system reports no creation time, the date is invalid and the text empty; the
    // registration then carries an empty DateOfRecording.
    dateOfRecording_ = info.birthTime().toString(QStringLiteral("yyyy-MM-dd HH:mm.ss"));
    const qint64 rate = fileCount_ > 0 ? files_[0].sampleRate : 0;
    // Length in milliseconds at the rate of the first record: 480000 frames at 48000 Hz give
    // 480000 * 1000 / 48000 = 10000. Without records or with a zero rate it is "0".
    duration_ = QString::number(rate > 0 ? totalFrames_ * 1000 / rate : 0);
    // The bit rates on offer depend on the channel count, which may have changed with the new
    // file. -1 keeps the codec.
    on_codec_activated(-1);
    status([] { return tr("File loaded"); });
    ui->progressBar->reset();
}

// ---------------------------------------------------------------- show, hide, fields

void uploadOMT::showEvent(QShowEvent* event) {
    ui->History->setHeaderLabels({tr("Title"), tr("Date"), tr("Time"), tr("Status")});
    for (int c = 0; c < 4; c++) ui->History->resizeColumnToContents(c);
    if (geometry_.width() >= 0) AdjustWindowPosition(this, &geometry_);
    // Only an idle dialog takes its fields back from the members; during an attempt the form is
    // left alone.
    if (state_ == kIdle) {
        ui->filename->setText(baseName_);
        ui->description->setPlainText(comment_);
        ui->bwf->setChecked(bwf_);
        ui->informat->setText(informat_);
        ui->city->setText(city_);
        ui->source->setText(source_);
        ui->title->setText(title_);
        ui->editor->setText(editor_);
        ui->owner->setText(owner_);
        ui->codec->setCurrentIndex(RowOfCodec(codec_));
        // Setting the row from code does not send activated(), so the bit rate list has to be
        // rebuilt by hand.
        on_codec_activated(-1);
    }
    // An empty or unreadable validity counts as expired. A time without a zone is read as local
    // time before it is turned into UTC.
    const QDateTime valid = QDateTime::fromString(loginValidity_, Qt::ISODate).toUTC();
    const bool loginFresh = !loginValidity_.isEmpty() && valid.isValid() &&
                            QDateTime::currentDateTimeUtc().secsTo(valid) > kLoginReuseSeconds;
    if (!loginFresh) sendLogin();
    // reLogIn calls this function with a null event just to refresh and log in; the base class
    // must not see that.
    if (event) QDialog::showEvent(event);
}

void uploadOMT::hideEvent(QHideEvent* event) {
    // Hiding the dialog saves the input even when nothing was sent.
    getFields();
    geometry_ = getWindowPosition(this);
    Settings().setValue("Geometry/OMT", geometry_);
    QDialog::hideEvent(event);
}

// Each name is followed by ';', the last one too: A and B give "A;B;". Splitting this text again
// yields an extra empty entry at the end.
QString uploadOMT::selectedReplicators() const {
    QString text;
    for (QTreeWidgetItem* item : ui->replicators->selectedItems()) text += item->text(0) + ';';
    return text;
}

// Takes the form into the members and stores them. Send calls it before convert, which reads
// codec, bit rate and description from the members.
void uploadOMT::getFields() {
    baseName_ = ui->filename->text();
    comment_ = ui->description->toPlainText();
    bwf_ = ui->bwf->isChecked();
    codec_ = CodecOfText(ui->codec->currentText());
    // An empty bit rate list gives 0 here.
    bitrate_ = ui->bitrate->currentText().toInt();
    table_ = ui->tables->currentText();
    type_ = ui->types->currentText();
    theme_ = ui->themes->currentText();
    title_ = ui->title->text();
    city_ = ui->city->text();
    source_ = ui->source->text();
    informat_ = ui->informat->text();
    vsat_ = ui->vsat->isChecked();
    language_ = ui->language->currentText();
    priority_ = ui->priority->currentText();
    department_ = ui->department->currentText();
    editor_ = ui->editor->text();
    owner_ = ui->owner->text();
    replicationTargets_ = selectedReplicators();
    const auto tables = ui->Zieltabelle->selectedItems();
    // Only the first selected table is remembered.
    tableSelection_ = tables.isEmpty() ? QString() : tables.first()->text(0);

    QSettings& s = Settings();
    s.setValue("Upload/replicatortargets", replicationTargets_);
    s.setValue("Upload/zielen", tableSelection_);
    s.setValue("Upload/language", language_);
    s.setValue("Upload/priority", priority_);
    s.setValue("Upload/department", department_);
    s.setValue("Upload/editor", editor_);
    s.setValue("Upload/owner", owner_);
    s.setValue("Upload/filename", baseName_);
    s.setValue("Upload/table", table_);
    s.setValue("Upload/type", type_);
    s.setValue("Upload/theme", theme_);
    s.setValue("Upload/city", city_);
    s.setValue("Upload/source", source_);
    s.setValue("Upload/informat", informat_);
    s.setValue("Upload/description", comment_);
    s.setValue("Upload/BWF", bwf_);
    s.setValue("Upload/codec", codec_);
    s.setValue("Upload/bitrate", bitrate_);
    s.setValue("Upload/title", title_);
    s.setValue("Upload/vsat", vsat_);
}

// A negative index means: keep codec_ and rebuild what depends on it. The bit rate list is filled
// anew and the row equal to bitrate_ is chosen, or the first row when the codec does not offer it.
// bitrate_ itself stays as it was, so going back to the former codec before the fields are read
// finds the old rate again.
void uploadOMT::on_codec_activated(int index) {
    if (index < 0) index = RowOfCodec(codec_);
    codec_ = CodecOfRow(index);
    // Broadcast wave headers carry MP2 or PCM, never AAC.
    if (codec_ == kAacHe || codec_ == kAacLc) {
        // Updates bwf_ and hides the description before the box changes, so a toggled signal
        // caused by the next line finds nothing to do. The box must be cleared too, because
        // convert reads it directly.
        on_bwf_toggled(false);
        ui->bwf->setChecked(false);
        ui->bwf->hide();
    } else {
        ui->bwf->show();
    }
    // One entry more than the encoder maximum, all zero; the loop below is bounded by both the
    // returned count and the maximum.
    int list[kMaxEncoderBitrates + 1] = {0};
    const int n = GetEncoderBitrates(list, codec_, channels_ > 0 ? channels_ : 1, 48000);
    ui->bitrate->clear();
    int current = 0;
    for (int i = 0; i < n && i < kMaxEncoderBitrates; i++) {
        ui->bitrate->addItem(QString::number(list[i]));
        if (list[i] == bitrate_) current = i;
    }
    if (ui->bitrate->count() > 0) ui->bitrate->setCurrentIndex(current);
}

void uploadOMT::on_bitrate_activated(const QString& text) {
    bitrate_ = text.toInt();
}

void uploadOMT::on_bwf_toggled(bool checked) {
    // Besides saving work, this makes repeated calls with the same value harmless. The description
    // belongs to the broadcast wave header and is visible only with it.
    if (checked == bwf_) return;
    bwf_ = checked;
    ui->description->setVisible(checked);
    ui->description_label->setVisible(checked);
}

void uploadOMT::on_Exit_clicked() {
    emit hideme();
}

// The enabled state of Stop doubles as the mark for a running attempt, which CheckSendEnable
// reads. Call this one first, then CheckSendEnable.
void uploadOMT::insending_ui(bool sending) {
    ui->Stop->setEnabled(sending);
    for (QWidget* frame : {ui->frame_1, ui->frame_2, ui->frame_3, ui->frame_4}) frame->setEnabled(!sending);
}

void uploadOMT::CheckSendEnable() {
    ui->Send->setEnabled(!ui->Stop->isEnabled());
}

void uploadOMT::on_tabWidgetOMT_currentChanged(int index) {
    if (index != 1) return;
    // Page 1 is the history. This cursor is given back by historyAnswer, or by getUploadHistory
    // when no request can be sent; each override needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    getUploadHistory();
}

// ---------------------------------------------------------------- send and convert

void uploadOMT::setProgressRange(qint64 total) {
    // The bar counts in int: large totals are shown in coarser steps.
    progressShift_ = 0;
    while ((total >> progressShift_) > INT_MAX) progressShift_++;
    ui->progressBar->setRange(0, int(total >> progressShift_));
}

void uploadOMT::setProgress(qint64 value) {
    // Uses the shift of the last setProgressRange, so the range has to be set before the first
    // value.
    ui->progressBar->setValue(int(value >> progressShift_));
}

// The common end of an attempt that failed or was stopped: shows the reason, frees the form,
// returns to idle and drops the rendered file. It may also run when no file has been made yet.
void uploadOMT::endAttempt(const StatusText& text) {
    status(text);
    insending_ui(false);
    CheckSendEnable();
    state_ = kIdle;
    discardUploadFile();
}

void uploadOMT::discardUploadFile() {
    // The handle goes first, since Windows normally refuses to remove a file that is still open.
    uploadFile_.close();
    render_.Discard();
    uploadPath_.clear();
}

void uploadOMT::on_Send_clicked() {
    if (state_ != kIdle) return;
    // Without a record the render would have no input rate, and without a login id no
    // transaction could follow: both end here rather than leave the dialog preparing.
    if (fileCount_ <= 0) {
        status([] { return tr("No file to send"); });
        return;
    }
    if (loginId_.isEmpty()) {
        status([] { return tr("Not logged in"); });
        return;
    }
    // Set before the pause, so that a Stop during it has a state to change back.
    state_ = kPreparing;
    ui->progressBar->setValue(0);
    insending_ui(true);
    CheckSendEnable();
    Pause40();
    // Stop may have come during the pause.
    if (state_ != kPreparing) {
        endAttempt([] { return tr("Stopped"); });
        return;
    }
    // Comes after the pause, which may have run events that altered the form.
    getFields();
    // On false convert has already ended the attempt, so there is nothing to tidy up here.
    if (!convert()) return;
    sendTransaction();
}

// Renders the file into the private temporary folder; false when the attempt ended.
bool uploadOMT::convert() {
    UploadRender::Settings settings;
    settings.codec = codec_;
    settings.bitrate = bitrate_;
    settings.bwf = ui->bwf->isChecked();
    settings.description = comment_;
    int rc = render_.Begin(files_, fileCount_, settings, OmtProtocol::SafeFileName(baseName_));
    // Read before the result is checked, since the status names the file even when Begin fails.
    uploadName_ = render_.UploadName();
    status([name = uploadName_] { return tr("Creating the file: ") + PathAccess::shownName(name); });
    if (rc != UploadRender::kOk) {
        // The reason and path are copied into the function, because endAttempt discards the render
        // and the text may be built again after a language change.
        endAttempt([rc, error = render_.Error(), path = render_.FailedPath()] {
            return rc == UploadRender::kCreateFailed
                       ? UploadRender::WithReason(tr("Can not create the file to transfer"), error, path)
                       : UploadRender::WithReason(UploadRender::ResultText(rc), error, path);
        });
        return false;
    }
    setProgressRange(render_.Total());
    // Next gives 1 while there is more to render, 0 at the end and another value on failure. The
    // state is tested first, so after a Stop no further step is made.
    while (state_ == kPreparing && (rc = render_.Next()) == 1) {
        setProgress(render_.Done());
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The call before leaves user input waiting; this one delivers it, and so a click on Stop.
        QApplication::processEvents();
    }
    // Has to come before rc is judged: after a Stop rc still holds the 1 of the last step, which
    // is no result.
    if (state_ != kPreparing) {
        endAttempt([] { return tr("Stopped"); });
        ui->progressBar->setValue(0);
        return false;
    }
    // Only a render that reached its end is finished; a failure code skips this and is reported
    // below.
    if (rc == 0) rc = render_.Finish();
    if (rc != UploadRender::kOk) {
        endAttempt(render_.FailureStatus(rc));
        return false;
    }
    // Set only after a successful Finish. startUpload opens this path once the transaction id has
    // come.
    uploadPath_ = render_.OutputPath();
    return true;
}

void uploadOMT::on_Stop_clicked() {
    // Preparing, or uploading before the first chunk went out.
    if (state_ == kPreparing || (state_ == kUploading && !chunk_)) state_ = kIdle;
    // Aborting the transaction too: otherwise its answer would start an upload after Stop.
    for (QPointer<QNetworkReply>* h : {&transaction_, &chunk_, &registration_})
        if (*h && (*h)->isRunning()) (*h)->abort();
}

// ---------------------------------------------------------------- requests

QNetworkRequest uploadOMT::request(const QUrl& url, const char* contentType) const {
    QNetworkRequest r(url);
    r.setRawHeader("User-Agent", WebUserAgent);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(contentType));
    // A redirect is an answer of its own and fails; the service answers in place.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Counts the time without any byte moving, not the whole duration, so a slow but steady
    // transfer is not cut off.
    r.setTransferTimeout(idleTimeoutMs_);
    return r;
}

// Limits the size of an answer while it is still arriving, since the readers take the whole of it
// with readAll. An oversized reply is aborted and then takes the normal error path of its kind.
QNetworkReply* uploadOMT::watch(QNetworkReply* reply) {
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > OmtProtocol::kMaxAnswerBytes && !reply->property(kTooLarge).toBool()) {
            // Set before the abort, so that a progress signal arriving during it does not abort a
            // second time.
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
    return reply;
}

// Joins network and HTTP failures into one number. Because redirects are not followed, a 302 can
// arrive without a network error; it lies outside 200 to 299 and becomes ProtocolFailure. A reply
// without any status code counts as 0 and fails as well.
int uploadOMT::answerError(QNetworkReply* reply) const {
    if (reply->error() != QNetworkReply::NoError) return reply->error();
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return code >= 200 && code < 300 ? QNetworkReply::NoError : QNetworkReply::ProtocolFailure;
}

bool uploadOMT::answerOk(QNetworkReply* reply) const {
    return answerError(reply) == QNetworkReply::NoError;
}

// For answered requests: nothing is aborted. The deletion is deferred because this usually runs
// inside the reply's own finished signal.
void uploadOMT::releaseReply(QPointer<QNetworkReply>& handle) {
    if (handle) handle->deleteLater();
    handle = nullptr;
}

// Ends an outstanding request of a kind without running its answer; true when there was one.
bool uploadOMT::dropReply(QPointer<QNetworkReply>& handle) {
    if (!handle) return false;
    QNetworkReply* old = handle;
    // Cleared before the abort, whose finished signal would otherwise match the handle in
    // replyFinished and run the answer. So it falls through to the last branch there; asking twice
    // for the deletion does no harm.
    handle = nullptr;
    old->abort();
    old->deleteLater();
    return true;
}

void uploadOMT::sendLogin() {
    status([] { return tr("Logging in..."); });
    QString user, password;
    // The receiver writes into these locals, so it must be done before emit returns. If nobody is
    // connected, both stay empty.
    emit GetUploadCredentials(&user, &password);
    // The address is taken from the settings at each login and then used by the other requests, so
    // a changed one takes effect with the next login.
    base_ = OmtProtocol::BaseAddress(setting("Upload/URL"));
    QNetworkRequest r = request(OmtProtocol::Address(base_, {deviceId_}), "application/xml");
    r.setRawHeader("Authorization", OmtProtocol::BasicAuthorization(user, password));
    // Each outstanding login owns one waiting cursor. The dropped one gives its cursor back here,
    // and the new one sets its own below.
    if (dropReply(login_)) QApplication::restoreOverrideCursor();
    login_ = watch(manager_->get(r));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void uploadOMT::reLogIn() {
    // Without a validity showEvent finds the login stale and sends a new one. A hidden dialog does
    // so the next time it is shown.
    loginValidity_.clear();
    if (isVisible()) showEvent(nullptr);
}

void uploadOMT::getDefiniton(const QString& field, const QString& selector) {
    // The answer does not say here which list it belongs to, so the name is remembered. This works
    // because only one definition request is kept at a time: a new one drops the old.
    definitionField_ = field;
    QList<QPair<QString, QString>> query{{QStringLiteral("field"), field}};
    if (!selector.isEmpty()) query << qMakePair(QStringLiteral("selektor"), selector);
    const QUrl url = OmtProtocol::Address(base_, {QStringLiteral("Definitions"), loginId_, QString()}, query);
    dropReply(definitions_);
    definitions_ = watch(manager_->get(request(url, "application/xml")));
}

// state_ stays kPreparing while this is out; transactionAnswer starts the upload only if it still
// is.
void uploadOMT::sendTransaction() {
    const QUrl url = OmtProtocol::Address(base_, {QStringLiteral("Transaction"), loginId_});
    dropReply(transaction_);
    transaction_ = watch(manager_->get(request(url, "application/xml")));
}

// Runs inside transactionAnswer. It reports failure through state_ alone: anything but kUploading
// on return makes the caller end the attempt.
void uploadOMT::startUpload() {
    uploadFile_.setFileName(uploadPath_);
    if (uploadPath_.isEmpty() || !uploadFile_.open(QIODevice::ReadOnly)) {
        CheckSendEnable();
        state_ = kIdle;
        return;
    }
    state_ = kUploading;
    insending_ui(true);
    CheckSendEnable();
    Pause40();
    // A Stop during the pause: the transaction's failure path ends the attempt.
    if (state_ != kUploading) return;
    status([] { return tr("Connecting"); });
    uploadSize_ = uploadFile_.size();
    sent_ = 0;
    // Replaces the range of the render, and with it the shift that setProgress uses.
    setProgressRange(uploadSize_);
    sendChunk();
    status([] { return tr("Uploading"); });
}

// Posts the next part of the file and advances sent_ at once, so sent_ counts the bytes handed
// over, including those not yet answered. A file of two and a half chunks makes three posts with
// mbMode 0, 1 and 1, the last one half as long. An empty file still makes one post of length 0.
void uploadOMT::sendChunk() {
    const qint64 length = std::min(uploadSize_ - sent_, OmtProtocol::kChunkBytes);
    const QUrl url = OmtProtocol::Address(base_, {QStringLiteral("Upload"), loginId_, transactionId_});
    QNetworkRequest r = request(url, "application/octet-stream");
    r.setHeader(QNetworkRequest::ContentLengthHeader, length);
    r.setRawHeader("mbFilename", uploadName_.toUtf8());
    r.setRawHeader("mbOffset", QByteArray::number(sent_));
    r.setRawHeader("mbMode", sent_ == 0 ? "0" : "1");
    auto* body = new OmtChunk(&uploadFile_, sent_, length);
    // chunkAnswer leaves the answered reply in the handle when it goes on, so it is released here,
    // before the new one takes its place.
    releaseReply(chunk_);
    chunk_ = watch(manager_->post(r, body));
    // The body must outlive the transfer that reads from it; as a child of the reply it is deleted
    // together with it.
    body->setParent(chunk_);
    sent_ += length;
}

void uploadOMT::addXMLMeta(QList<QPair<QString, QString>>* document, const QString& name,
                           const QString& value) {
    document->append(qMakePair(name, value));
}

void uploadOMT::registerUpload() {
    state_ = kRegistering;
    QList<QPair<QString, QString>> items;
    // Without a title the upload name up to its first dot is used: "news.mp2" gives "news".
    addXMLMeta(&items, "Title", title_.isEmpty() ? uploadName_.section('.', 0, 0) : title_);
    addXMLMeta(&items, "Author", QString());
    addXMLMeta(&items, "Filename", uploadName_);
    addXMLMeta(&items, "Theme", theme_);
    addXMLMeta(&items, "Type", type_);
    addXMLMeta(&items, "Comment", comment_);
    addXMLMeta(&items, "PlaceOfRecording", city_);
    addXMLMeta(&items, "Source", source_);
    addXMLMeta(&items, "Id", QString());
    addXMLMeta(&items, "Informat", informat_);
    addXMLMeta(&items, "Priority", priority_);
    addXMLMeta(&items, "Table", table_);
    addXMLMeta(&items, "Department", department_);
    addXMLMeta(&items, "Owner", owner_);
    addXMLMeta(&items, "Editor", editor_);
    addXMLMeta(&items, "Language", language_);
    addXMLMeta(&items, "DateOfRecording", dateOfRecording_);
    addXMLMeta(&items, "Duration", duration_);
    addXMLMeta(&items, "VSAT", vsat_ ? "1" : "0");
    addXMLMeta(&items, "Replicator", replicator_);
    addXMLMeta(&items, "Class", "NEWS");
    // Taken from the current selection and not from replicationTargets_; without a selection the
    // element is left out altogether.
    const QString targets = selectedReplicators();
    if (!targets.isEmpty()) addXMLMeta(&items, "ReplicationTargets", targets);
    // Text and device are members because the request goes on reading them after this function has
    // returned.
    body_ = OmtProtocol::RegistrationDocument(setting("Upload/OMT/Namespace"), transactionId_, items);
    // QBuffer accepts a new buffer only while it is closed.
    bodyDevice_.close();
    bodyDevice_.setBuffer(&body_);
    bodyDevice_.open(QIODevice::ReadOnly);
    QNetworkRequest r =
        request(OmtProtocol::Address(base_, {QStringLiteral("Transaction"), loginId_}), "application/xml");
    r.setHeader(QNetworkRequest::ContentLengthHeader, body_.size());
    r.setRawHeader("Accept", "application/xml");
    releaseReply(registration_);
    registration_ = watch(manager_->post(r, &bodyDevice_));
}

// Expects the caller to have set one waiting cursor, which passes to the request sent here.
void uploadOMT::getUploadHistory() {
    ui->History->clear();
    ui->History->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Getting history...")}));
    ui->History->resizeColumnToContents(0);
    if (loginId_.isEmpty()) {
        // No request means no answer that could give the cursor back.
        QApplication::restoreOverrideCursor();
        return;
    }
    const QUrl url = OmtProtocol::Address(base_, {QStringLiteral("History"), loginId_});
    // Restores the cursor of the dropped request; the one just set by the caller stays for the new
    // request.
    if (dropReply(history_)) QApplication::restoreOverrideCursor();
    history_ = watch(manager_->get(request(url, "application/xml")));
}

// ---------------------------------------------------------------- answers

void uploadOMT::replyFinished(QNetworkReply* reply) {
    // chunkAnswer and definitionsAnswer return true when their handle already holds the follow-up
    // request; the buttons need no change then. A reply that matches no handle was dropped earlier
    // and is only deleted.
    if (reply == registration_) {
        registrationAnswer(reply);
    } else if (reply == chunk_) {
        if (chunkAnswer(reply)) return;
    } else if (reply == transaction_) {
        transactionAnswer(reply);
    } else if (reply == history_) {
        historyAnswer(reply);
    } else if (reply == login_) {
        loginAnswer(reply);
    } else if (reply == definitions_) {
        if (definitionsAnswer(reply)) return;
    } else {
        reply->deleteLater();
    }
    CheckSendEnable();
}

void uploadOMT::loginAnswer(QNetworkReply* reply) {
    QApplication::restoreOverrideCursor();
    OmtProtocol::Login login;
    // Asked before the general failure, so that the certificate errors collected by sslErrors are
    // shown instead of the plain message.
    if (reply->error() == QNetworkReply::SslHandshakeFailedError) {
        status([errors = sslErrorText_] { return tr("SSL certificate error:\n") + errors; });
    } else if (!answerOk(reply) || !OmtProtocol::ReadLogin(reply->readAll(), &login)) {
        status([] { return tr("Can not log in"); });
    } else {
        if (login.hasValidUntil) loginValidity_ = login.validUntil;
        for (const QString& id : login.ids) {
            // Must be set before getDefiniton, which puts it into the address. With several ids
            // each replaces the one before and drops its request, so the last one counts.
            loginId_ = id;
            CheckSendEnable();
            getDefiniton(QStringLiteral("Table"), QString());
            status([] { return tr("Logged in"); });
        }
    }
    releaseReply(login_);
}

// Fills the list and chooses the stored value, or the first row when the service no longer offers
// it.
void uploadOMT::fillCombo(QComboBox* box, const QStringList& values, const QString& stored) {
    box->clear();
    box->addItems(values);
    const int index = values.indexOf(stored);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

// True when the next field was asked for (the dispatcher then returns at once).
bool uploadOMT::definitionsAnswer(QNetworkReply* reply) {
    QStringList values;
    const bool ok = answerOk(reply) && OmtProtocol::ReadStrings(reply->readAll(), &values);
    // Released before the next request is sent: getDefiniton stores its reply in the same handle,
    // and releasing later would delete the new one.
    releaseReply(definitions_);
    // A failed answer ends the chain here; the lists after it keep what they had.
    if (!ok) return false;
    struct Step {
        const char* field;
        QComboBox* box;
        const QString* stored;
        const char* next;
    };
    // One row per list, with the field to ask for next. The chain runs from Table through Type,
    // Theme, Priority, Language and Department to Replicator, and closes with ReplicationTargets.
    const Step steps[] = {
        {"Table", ui->tables, &table_, "Type"},
        {"Type", ui->types, &type_, "Theme"},
        {"Theme", ui->themes, &theme_, "Priority"},
        {"Priority", ui->priority, &priority_, "Language"},
        {"Language", ui->language, &language_, "Department"},
        {"Department", ui->department, &department_, "Replicator"},
    };
    for (const Step& step : steps) {
        if (definitionField_ != QLatin1String(step.field)) continue;
        fillCombo(step.box, values, *step.stored);
        getDefiniton(QLatin1String(step.next), QString());
        return true;
    }
    if (definitionField_ == QLatin1String("Replicator")) {
        // The last replicator is used, both as the selector for the targets and later in the
        // registration.
        if (!values.isEmpty()) replicator_ = values.last();
        getDefiniton(QStringLiteral("ReplicationTargets"), replicator_);
        return true;
    }
    if (definitionField_ == QLatin1String("ReplicationTargets")) fillReplicationTargets(values);
    return false;
}

// Lists the targets and selects those stored from before, compared by their exact text. Both lists
// then get the same fixed width, so they line up.
void uploadOMT::fillReplicationTargets(const QStringList& values) {
    const QStringList stored = replicationTargets_.split(';');
    ui->replicators->clear();
    for (const QString& value : values) {
        auto* item = new QTreeWidgetItem(ui->replicators, QStringList{value});
        if (stored.contains(value)) item->setSelected(true);
    }
    ui->replicators->resizeColumnToContents(0);
    const int width = ui->replicators->columnWidth(0) + 20;
    ui->replicators->setFixedWidth(width);
    ui->Zieltabelle->resizeColumnToContents(0);
    ui->Zieltabelle->setFixedWidth(width);
    const auto selected = ui->replicators->selectedItems();
    if (!selected.isEmpty()) ui->replicators->scrollToItem(selected.first());
}

void uploadOMT::transactionAnswer(QNetworkReply* reply) {
    QStringList ids;
    if (answerOk(reply) && OmtProtocol::ReadTransaction(reply->readAll(), &ids)) {
        for (const QString& id : ids) {
            // startUpload leaves kPreparing whether it succeeds or not, so at most one id is
            // tried, and none after a Stop.
            if (state_ != kPreparing) break;
            transactionId_ = id;
            startUpload();
        }
    }
    // Covers a failed answer, an answer without ids, a file that would not open and a Stop during
    // the pause in startUpload.
    if (state_ != kUploading) endAttempt([] { return tr("Can not get transaction ID"); });
    releaseReply(transaction_);
}

// True when the next chunk went out.
bool uploadOMT::chunkAnswer(QNetworkReply* reply) {
    const int error = answerError(reply);
    if (error != QNetworkReply::NoError) {
        // Stays 0 when the connection failed before any HTTP answer came.
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        endAttempt([error, code] { return tr("Error at upload:%1, status:%2").arg(error).arg(code); });
        releaseReply(chunk_);
        return false;
    }
    // One chunk is outstanding at a time, so this answer confirms all bytes up to sent_. Equality
    // means the last chunk has arrived.
    if (sent_ < uploadSize_) {
        setProgress(sent_);
        // The connection is up and idle now: the next chunks leave without waiting.
        const QUrl base(base_);
        // An address without an explicit port gets the default of its scheme: 443 for https,
        // otherwise 80.
        SetLowDelayToPeerPort(quint16(base.port(base.scheme() == QLatin1String("https") ? 443 : 80)));
        sendChunk();
        return true;
    }
    setProgress(uploadSize_);
    status([] { return tr("Registering upload"); });
    // Closed before Discard below; the registration needs only the names and fields, not the file.
    uploadFile_.close();
    registerUpload();
    // The converted file is no longer needed once every byte is on the service.
    render_.Discard();
    uploadPath_.clear();
    releaseReply(chunk_);
    return false;
}

// Does not go through endAttempt, since the rendered file was already discarded after the last
// chunk. A failure is only reported; the upload is not repeated.
void uploadOMT::registrationAnswer(QNetworkReply* reply) {
    if (answerOk(reply))
        status([] { return tr("Ready !"); });
    else
        status([] { return tr("Error at registering upload"); });
    insending_ui(false);
    CheckSendEnable();
    releaseReply(registration_);
    // Only now has the request finished reading the registration document.
    bodyDevice_.close();
    state_ = kIdle;
}

void uploadOMT::historyAnswer(QNetworkReply* reply) {
    QApplication::restoreOverrideCursor();
    QList<OmtProtocol::HistoryRow> rows;
    if (answerOk(reply) && OmtProtocol::ReadHistory(reply->readAll(), &rows)) {
        ui->History->clear();
        const QLocale locale = QLocale::system();
        for (const auto& row : rows) {
            // Shown in local time. A date that can not be read leaves the date and time columns
            // empty, but the row still appears.
            const QDateTime when = QDateTime::fromString(row.uploadDate, Qt::ISODate).toLocalTime();
            const QString date =
                when.isValid() ? locale.toString(when.date(), QLocale::ShortFormat) : QString();
            const QString time =
                when.isValid() ? locale.toString(when.time(), QLocale::ShortFormat) : QString();
            ui->History->addTopLevelItem(new QTreeWidgetItem(QStringList{row.title, date, time, row.status}));
        }
        if (ui->History->topLevelItemCount() > 0)
            for (int c = 0; c < 4; c++) ui->History->resizeColumnToContents(c);
    }
    releaseReply(history_);
}

// Only collects the errors and does not tell the reply to ignore them, so the handshake fails and
// loginAnswer shows the text.
void uploadOMT::sslErrors(QNetworkReply*, const QList<QSslError>& errors) {
    for (const QSslError& error : errors)
        sslErrorText_ += QString::number(int(error.error())) + ',' + error.errorString() + '\n';
}

// ---------------------------------------------------------------- catalogue rules

void uploadOMT::on_replicators_itemSelectionChanged() {
    // Deselecting rows further down changes the selection again; the guard keeps that from running
    // this function inside itself.
    static bool guard = false;
    if (guard) return;
    const auto selected = ui->replicators->selectedItems();
    QStringList tables;
    for (int i = 0; i < ui->tables->count(); i++) tables << ui->tables->itemText(i);
    const QString network = setting("Upload/OMT/NetworkReplicator");
    const QString allStations = setting("Upload/OMT/AllStationsTable");
    const QString bilateral = setting("Upload/OMT/BilateralTable");
    // Adding the row to the list comes first, as an item can be selected only once it belongs to a
    // tree.
    auto addRow = [this](const QString& text, bool select) {
        auto* item = new QTreeWidgetItem(ui->Zieltabelle, QStringList{text});
        item->setSelected(select);
    };
    // Without a target there is nothing to offer, and the selection mode goes back to several rows
    // in case the network rule had narrowed it.
    if (selected.isEmpty()) {
        ui->Zieltabelle->clear();
        ui->replicators->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return;
    }
    // Decides which tables the selected targets allow. The network replicator outranks the others
    // and ends the loop; a "mobil" or "pool" row offers the tables except the one for all
    // stations; other rows offer only the bilateral table. Once a pool row was seen, later
    // ordinary rows do not replace its list, so the order of the rows does not matter.
    bool poolRow = false;
    for (QTreeWidgetItem* row : selected) {
        const QString text = row->text(0);
        // An empty setting switches the network rule off.
        if (!network.isEmpty() && text.compare(network, Qt::CaseInsensitive) == 0) {
            ui->Zieltabelle->clear();
            if (!allStations.isEmpty() && tables.contains(allStations)) {
                addRow(allStations, true);
                ui->replicators->setSelectionMode(QAbstractItemView::SingleSelection);
                guard = true;
                for (QTreeWidgetItem* other : ui->replicators->selectedItems())
                    if (other != row) other->setSelected(false);
                guard = false;
            }
            break;
        }
        ui->replicators->setSelectionMode(QAbstractItemView::ExtendedSelection);
        if (text.contains("mobil", Qt::CaseInsensitive) || text.contains("pool", Qt::CaseInsensitive)) {
            ui->Zieltabelle->clear();
            const QStringList chosen = tableSelection_.split(';');
            for (const QString& table : tables)
                if (table != allStations) addRow(table, chosen.contains(table) || chosen.size() == 1);
            poolRow = true;
        } else if (!poolRow) {
            ui->Zieltabelle->clear();
            if (!bilateral.isEmpty() && tables.contains(bilateral)) addRow(bilateral, true);
        }
    }
    // No row is left when the table a rule calls for is not among those the service offered at
    // login.
    if (ui->Zieltabelle->topLevelItemCount() == 0) {
        QMessageBox box(QMessageBox::Warning, QString(),
                        tr("No permission for this table.<br>Please contact support."), QMessageBox::NoButton,
                        this);
        box.setObjectName(QStringLiteral("omtNoPermission"));
        CenterBox(&box);
        box.exec();
    } else {
        // The height is measured on the first row, which exists in this branch, and makes room for
        // five.
        const int rowHeight = ui->Zieltabelle->visualItemRect(ui->Zieltabelle->topLevelItem(0)).height();
        ui->Zieltabelle->setFixedHeight(5 * rowHeight);
    }
}

void uploadOMT::on_ClearTable_clicked() {
    // Emptied before the request, so that the targets arriving at the end of the chain come up
    // with none selected.
    replicationTargets_.clear();
    getDefiniton(QStringLiteral("Replicator"), QString());
}

// ---------------------------------------------------------------- provisioning

void uploadOMT::updateWithJSON(QJsonObject object) {
    // Takes over preset values from outside. A key that is absent leaves its member alone; one
    // that is present but holds no string empties it.
    if (object.isEmpty()) return;
    const struct {
        const char* key;
        QString* member;
    } keys[] = {{"omt_dst_tab", &tableSelection_},
                {"omt_informat", &informat_},
                {"omt_lang", &language_},
                {"omt_src", &source_},
                {"omt_dst_rpl", &replicationTargets_},
                {"omt_recordplace", &city_}};
    for (const auto& k : keys)
        if (object.contains(QLatin1String(k.key))) *k.member = object.value(QLatin1String(k.key)).toString();
    ui->informat->setText(informat_);
    ui->source->setText(source_);
    // A language not in the list, or a list not filled yet, falls back to row 0; language_ keeps
    // the value and is matched again when the definitions arrive.
    const int index = ui->language->findText(language_, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->language->setCurrentIndex(index >= 0 ? index : 0);
    ui->city->setText(city_);
    QSettings& s = Settings();
    s.setValue("Upload/language", language_);
    s.setValue("Upload/zielen", tableSelection_);
    s.setValue("Upload/source", source_);
    s.setValue("Upload/city", city_);
    s.setValue("Upload/informat", informat_);
    s.setValue("Upload/replicatortargets", replicationTargets_);
    CheckSendEnable();
    // Comes last: the new login asks for the definitions again, and their answers select language
    // and targets from the members set above.
    reLogIn();
}
