/*
 * Carries the update check from request to offer. CheckForUpdates sends the request, replyFinished
 * copies the parsed answer into the last* strings and the settings, and TestAndShow decides
 * whether the dialog appears. The constructor loads the same strings from the settings first, so
 * an offer known from an earlier run needs no network. A null inisettings is tolerated throughout:
 * the check still works but remembers nothing.
 */
#include "swupdate.h"

#include <QDate>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include "programwide.h"
#include "ui_swupdate.h"
#include "uihelpers.h"
#include "versionsfile.h"

namespace {

const char kLastKey[] = "Update check/last";
const char kVersionKey[] = "Update check/lastversion";
const char kDownloadKey[] = "Update check/lastdownload";
const char kHistoryKey[] = "Update check/lasthistory";
const char kInstructionsKey[] = "Update check/lastinstructions";
const char kSkipKey[] = "Update check/skipversion";
// The base address of the versions file; a setting, so that a mirror can be used.
const char kBaseKey[] = "Network/UpdateBaseURL";
const char kBaseDefault[] = "https://www.quarnell.com/downloads/";
const char kVersionsFile[] = "VESK Kordanel_Linux_versions.txt";
const int kMaxRedirects = 5;

// A null store and a missing key both give an empty text, so callers need not tell them apart.
QString Stored(const char* key) {
    return inisettings != nullptr ? inisettings->value(QLatin1String(key)).toString() : QString();
}

int TimeOfDayMs() {
    return QTime::currentTime().msecsSinceStartOfDay();
}

}  // namespace

swupdate::swupdate(QWidget* parent, bool autoCheck)
    : QDialog(parent),
      running(QLatin1String(version)),
      ui(new Ui_swupdate),
      manager(new QNetworkAccessManager(this)) {
    ui->setupUi(this);
    AddNetWorkProxy(manager);
    // Connected on the manager, not on one reply, so a request started elsewhere through network()
    // ends in replyFinished as well.
    connect(manager, &QNetworkAccessManager::finished, this, &swupdate::replyFinished);
    connect(manager, &QNetworkAccessManager::sslErrors, this, &swupdate::sslErrors);

    lastversion = Stored(kVersionKey);
    lastdownload = Stored(kDownloadKey);
    lasthistory = Stored(kHistoryKey);
    lastinstructions = Stored(kInstructionsKey);
    skipversion = Stored(kSkipKey);
    QDate last = inisettings != nullptr ? inisettings->value(QLatin1String(kLastKey)).toDate() : QDate();
    // Without a valid stored date today becomes the starting point, so the automatic check below
    // counts 0 days and sends nothing on a first run.
    if (!last.isValid()) {
        last = QDate::currentDate();
        if (inisettings != nullptr) inisettings->setValue(QLatin1String(kLastKey), last);
    }

    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &swupdate::myTimer);

    if (autoCheck) {
        TestAndShow();
        const qint64 days = last.daysTo(QDate::currentDate());
        // A date stored yesterday gives 1 and sends nothing; one from the day before gives 2 and
        // does. A negative count means the stored date lies in the future, and checking replaces
        // it with today's.
        if (days >= 2 || days < 0) CheckForUpdates();
    }
}

swupdate::~swupdate() {
    if (pending != nullptr) {
        QNetworkReply* reply = pending;
        // Cleared before abort(), because abort() emits finished at once and replyFinished runs
        // inside this destructor. The cancelled reply carries an error, so that slot returns
        // before it touches the widgets.
        pending = nullptr;
        reply->abort();
        delete reply;
    }
    delete ui;
}

QUrl swupdate::versionsUrl() const {
    const QString base =
        inisettings != nullptr
            ? inisettings->value(QLatin1String(kBaseKey), QLatin1String(kBaseDefault)).toString()
            : QString::fromLatin1(kBaseDefault);
    // The two parts are joined as plain text, so a configured base has to bring its own trailing
    // slash.
    const QUrl url(base + QLatin1String(kVersionsFile));
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return QUrl();
    return url;
}

int swupdate::compareversion(QString newv, QString oldv) {
    return CompareVersions(newv, oldv);
}

void swupdate::myTimer() {
    CheckForUpdates();
}

// The form's own texts would put the placeholder back over the offer.
void swupdate::retranslate() {
    ui->retranslateUi(this);
    if (offerShown) ShowOffer();
}

// ---- the request ---------------------------------------------------------------------------------

void swupdate::CheckForUpdates() {
    // Saved before the request goes out, so a failed attempt also counts as a check for the
    // automatic interval.
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kLastKey), QDate::currentDate());
    requestTime = TimeOfDayMs();
    if (pending != nullptr) {
        QNetworkReply* old = pending;
        pending = nullptr;
        old->abort();
        old->deleteLater();
    }
    const QUrl url = versionsUrl();
    if (!url.isValid()) return;
    pending = GetOverHttps(manager, url, kMaxRedirects, 0, kMaxVersionsFileBytes);
}

void swupdate::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors) {
    Q_UNUSED(reply);
    // Never ignored: the reply ends with an error and changes nothing.
    for (const QSslError& e : errors) sslErrorText += e.errorString() + QLatin1Char('\n');
}

void swupdate::replyFinished(QNetworkReply* reply) {
    // A late reply that has already been superseded must not clear the pointer to the newer one.
    if (reply == pending) pending = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) return;
    // Reading one byte past the limit is what lets the next line tell a file of exactly the limit
    // from a longer one.
    const QByteArray text = reply->read(kMaxVersionsFileBytes + 1);
    if (text.size() > kMaxVersionsFileBytes) return;
    const VersionsFile file = ParseVersionsFile(text, running);
    // Version and download address keep their cached values when the file lacks them; instructions
    // and history are replaced each time.
    if (file.hasVersion) lastversion = file.version;
    if (file.hasDownload) lastdownload = file.download;
    lastinstructions = file.hasInstructions
                           ? file.instructions
                           : tr("After downloading, just install the new version over the old one.");
    lasthistory = file.history;
    StoreCache();
    const int elapsed = TimeOfDayMs() - requestTime;
    // Only a quick answer opens the dialog. One that takes 450 ms is shown; one that takes 1200 ms
    // is just cached, for a later TestAndShow to offer.
    if (elapsed <= 999) TestAndShow();
}

void swupdate::StoreCache() {
    if (inisettings == nullptr) return;
    inisettings->setValue(QLatin1String(kVersionKey), lastversion);
    inisettings->setValue(QLatin1String(kDownloadKey), lastdownload);
    inisettings->setValue(QLatin1String(kHistoryKey), lasthistory);
    inisettings->setValue(QLatin1String(kInstructionsKey), lastinstructions);
}

// ---- the dialog ----------------------------------------------------------------------------------

bool swupdate::TestAndShow() {
    if (compareversion(lastversion, skipversion) == 0) return false;
    if (compareversion(lastversion, running) != 1) return false;
    ShowOffer();
    show();
    return true;
}

void swupdate::ShowOffer() {
    const QString product = QStringLiteral("VESK Kordanel");
    // The arg() overload with several texts fills all places in one pass, so a "%1" inside the
    // fetched texts stays as it is.
    const QString message =
        lastinstructions.isEmpty()
            ? tr("A newer version of %1 is available: %2\nVersion history since your version %3:")
                  .arg(product, lastversion, running)
            : tr("A newer version of %1 is available: %2\n%3\nVersion history since your version %4:")
                  .arg(product, lastversion, lastinstructions, running);
    // Everything here came from the web: shown as it is, never as markup.
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(message);
    ui->historyText->setPlainText(lasthistory);
    offerShown = true;
}

void swupdate::showEvent(QShowEvent* event) {
    ui->Download->setVisible(IsOfferedDownload(lastdownload));
    QDialog::showEvent(event);
}

void swupdate::on_Download_clicked() {
    // Tested again although showEvent hides the button, because a reply may have replaced
    // lastdownload while the dialog was open.
    if (!IsOfferedDownload(lastdownload)) return;
    QDesktopServices::openUrl(QUrl(lastdownload, QUrl::StrictMode));
    emit quitmain();
}

void swupdate::on_Skip_clicked() {
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kSkipKey), lastversion);
    // The dialog does not hide itself here; that is left to whoever receives the signal.
    emit hideme();
}

void swupdate::on_Cancel_clicked() {
    emit hideme();
}
