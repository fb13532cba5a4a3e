// Phonebooks from web addresses (and local paths typed as addresses): the GET with the phonebook
// account, redirects, the file-name rules and storing. A load waits in a nested event loop, so
// everything here must cope with the chooser's tables changing, a second load being asked for,
// and the chooser itself being deleted while the wait runs.
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPointer>
#include <QSettings>
#include <QSslError>
#include <QSslSocket>
#include <QUrl>
#include <algorithm>

#include "GetServerList.h"
#include "choosestation.h"
#include "phonebook.h"
#include "programwide.h"
#include "uihelpers.h"
#include "unzip.h"
#include "wholefile.h"
#include "zip.h"

namespace {

const char kHopsProperty[] = "veskHops";
const char kAuthProperty[] = "veskAuth";
const char kLimitProperty[] = "veskLimit";
const char kTooLargeProperty[] = "veskTooLarge";
const char kNameProperty[] = "veskPhonebookName";
constexpr int kWaitSliceMs = 100;

bool IsWebScheme(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

bool SameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

bool NamesPhonebook(const QString& name) {
    return name.endsWith(QLatin1String(".csv")) || name.endsWith(QLatin1String(".txt"));
}

bool IsReservedName(const QString& name) {
    return name.compare(QLatin1String("local.csv"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("URI.csv"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void choosestation::CreateNetwork() {
    networkManager = new QNetworkAccessManager(this);
    AddNetWorkProxy(networkManager);
    connect(networkManager, &QNetworkAccessManager::finished, this, &choosestation::replyFinished);
    connect(networkManager, &QNetworkAccessManager::sslErrors, this, &choosestation::sslErrors);
}

// Aborting emits finished; the chooser is going away, so nobody may handle it.
void choosestation::AbortDownloads() {
    if (networkManager == nullptr) return;
    disconnect(networkManager, nullptr, this, nullptr);
    for (QNetworkReply** slot :
         {&phonebookReply, &iconsReply, &filterListReply, &filterReply, &allAgentsReply}) {
        if (*slot == nullptr) continue;
        (*slot)->abort();
        (*slot)->deleteLater();
        *slot = nullptr;
    }
}

void choosestation::ShowBox(int icon, const QString& title, const QString& text) {
    if (showBox) return showBox(icon, title, text);
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text, QMessageBox::NoButton, nullptr);
    // Server texts and addresses are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    CenterBox(&box);
    box.exec();
}

bool choosestation::HasCredentials(const QString& url, QString* header) {
    QString source = url, user, password;
    emit GetPhonebookCredentials(source, &user, &password);
    if (user.isEmpty()) return false;
    *header = QStringLiteral("Basic ") +
              QString::fromLatin1((user + QLatin1Char(':') + password).toUtf8().toBase64());
    return true;
}

QNetworkReply* choosestation::Get(const QString& url, bool withCredentials, qint64 limit) {
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    QString auth;
    if (withCredentials && HasCredentials(currentUrl, &auth))
        request.setRawHeader("Authorization", auth.toLatin1());
    QNetworkReply* reply = Send(request, limit, nullptr);
    reply->setProperty(kAuthProperty, !auth.isEmpty());
    return reply;
}

// Every request: our User-Agent, redirects left to FollowRedirect (credentials must not travel to
// another origin), an end after a silence, and a bound on the answer's size.
QNetworkReply* choosestation::Send(QNetworkRequest request, qint64 limit, const QByteArray* form) {
    request.setRawHeader("User-Agent", WebUserAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kRequestIdleMs);
    QNetworkReply* reply =
        form != nullptr ? networkManager->post(request, *form) : networkManager->get(request);
    reply->setProperty(kHopsProperty, 0);
    reply->setProperty(kLimitProperty, limit);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
        if (received <= limit) return;
        reply->setProperty(kTooLargeProperty, true);
        reply->abort();
    });
    return reply;
}

int choosestation::AddPhonebookFromInternet(QString url) {
    // One load at a time: a second one would overwrite the first's address and file name.
    if (downloadState > 0) return kLoadFailed;
    downloadState = -1;
    if (url.isEmpty()) return kLoadFailed;
    downloadState = 1;
    currentUrl = url;
    loadResult = kLoadFailed;
    if (!url.startsWith(QLatin1String("http"))) {
        QFile file(url);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPhonebookBytes) {
            ShowBox(QMessageBox::Critical, tr("Open error"),
                    QStringLiteral("Can not load phonebook\n") + url);
            downloadState = -1;
            return kLoadFailed;
        }
        const QByteArray data = file.readAll();
        file.close();
        loadResult = writephonebookfromurl(data, url.section(QLatin1Char('/'), -1));
        downloadState = 0;
        return loadResult;
    }
    const QUrl address(url, QUrl::TolerantMode);
    if (!IsWebScheme(address) || address.host().isEmpty()) {
        ShowBox(QMessageBox::Critical, tr("Download error"),
                tr("Only http and https addresses can be loaded."));
        downloadState = -1;
        return kLoadFailed;
    }
    phonebookReply = Get(url, true, kMaxPhonebookBytes);
    phonebookReply->setProperty(kHopsProperty, 0);
    QPointer<choosestation> self(this);
    while (self && downloadState > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitSliceMs);
    // The chooser was deleted during the wait: nothing of it may be touched.
    if (!self) return kLoadFailed;
    return downloadState == 0 ? loadResult : kLoadFailed;
}

void choosestation::replyFinished(QNetworkReply* reply) {
    if (SlotOf(reply) == nullptr) {
        // Not ours any more (a load that was given up): never stored under another address.
        reply->deleteLater();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) return DownloadFailed(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        if (FollowRedirect(reply)) return;
        return DownloadFailed(reply);
    }
    if (reply == filterListReply) return FilterListArrived(reply);
    if (reply == filterReply || reply == allAgentsReply) return AgentListArrived(reply);
    if (reply == iconsReply) return IconsArrived(reply);
    PhonebookArrived(reply);
}

QNetworkReply** choosestation::SlotOf(QNetworkReply* reply) {
    for (QNetworkReply** slot :
         {&phonebookReply, &iconsReply, &filterListReply, &filterReply, &allAgentsReply})
        if (*slot == reply) return slot;
    return nullptr;
}

void choosestation::DownloadFailed(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply == iconsReply) {
        iconsReply = nullptr;
        return;
    }
    const bool phonebook = reply == phonebookReply;
    *SlotOf(reply) = nullptr;
    QString text = reply->errorString();
    // Qt's text names the address whole, with a password typed into it: shown without one.
    for (const QUrl& asked : {reply->request().url(), reply->url()})
        if (!asked.userInfo().isEmpty())
            text.replace(asked.toString(), asked.adjusted(QUrl::RemoveUserInfo).toString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->property(kTooLargeProperty).toBool())
        text =
            tr("The answer is larger than %1 MiB.").arg(reply->property(kLimitProperty).toLongLong() >> 20);
    else if (reply->error() == QNetworkReply::OperationCanceledError)
        text = tr("No answer for %1 seconds.").arg(kRequestIdleMs / 1000);
    else if (status >= 300 && status < 400)
        text = tr("The redirect could not be followed (at most %1 hops, http and https only).")
                   .arg(kMaxRedirects);
    if (reply->error() == QNetworkReply::SslHandshakeFailedError)
        text += sslErrorText + QStringLiteral("\nCheck SSL libs") + QStringLiteral("\nSupport SSL:  ") +
                (QSslSocket::supportsSsl() ? QStringLiteral("true") : QStringLiteral("false")) +
                QStringLiteral("\nLib Version: ") + QSslSocket::sslLibraryVersionString() +
                QStringLiteral("\nLib Build Version: ") + QSslSocket::sslLibraryBuildVersionString();
    text.replace(QStringLiteral("Host"), tr("Phonebook URL"), Qt::CaseInsensitive);
    if (phonebook) downloadState = -1;
    ShowBox(QMessageBox::Critical, tr("Download error"), text);
}

// A hop goes out only to http(s), at most kMaxRedirects times; the account goes along only to the
// same origin, which also keeps it off a hop from https to http.
bool choosestation::FollowRedirect(QNetworkReply* reply) {
    const int hops = reply->property(kHopsProperty).toInt() + 1;
    const QUrl target =
        reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    if (hops > kMaxRedirects || !IsWebScheme(target) || target.host().isEmpty()) return false;
    QString unused;
    const bool hadAccount = reply == phonebookReply ? HasCredentials(currentUrl, &unused)
                                                    : reply->property(kAuthProperty).toBool();
    const bool withAccount = hadAccount && SameOrigin(reply->url(), target);
    QNetworkReply* next = Get(target.toString(), withAccount, reply->property(kLimitProperty).toLongLong());
    next->setProperty(kHopsProperty, hops);
    next->setProperty(kNameProperty, reply->property(kNameProperty));
    if (reply == phonebookReply) currentUrl = target.toString();
    *SlotOf(reply) = next;
    reply->deleteLater();
    return true;
}

QString choosestation::ContentDispositionName(const QByteArray& header) {
    QString name;
    for (QString part : QString::fromLatin1(header).split(QLatin1Char(';'))) {
        part.remove(QLatin1Char('"'));
        const QStringList pieces = part.simplified().split(QLatin1Char('='));
        if (pieces.size() == 2 && pieces[0].compare(QLatin1String("filename"), Qt::CaseInsensitive) == 0 &&
            NamesPhonebook(pieces[1]))
            name = pieces[1];
    }
    return name;
}

QString choosestation::DownloadFileName(const QString& name) {
    QString base = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..") || IsReservedName(base))
        return QString();
    for (const QChar c : base)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return QString();
    return base;
}

void choosestation::PhonebookArrived(QNetworkReply* reply) {
    phonebookReply = nullptr;
    reply->deleteLater();
    // The address's path, not its query: "list.php?file=a.csv" names no file.
    const QString path = QUrl(currentUrl, QUrl::TolerantMode).path();
    QString name;
    if (NamesPhonebook(path))
        name = path.section(QLatin1Char('/'), -1);
    else
        name = ContentDispositionName(reply->rawHeader("Content-Disposition"));
    const QByteArray data = reply->readAll();
    if (name.isEmpty()) {
        ShowBox(QMessageBox::Critical, tr("Download error"), tr("Incorrect Phonebook type"));
        loadResult = kLoadFailed;
    } else if (data.size() > kMaxPhonebookBytes) {
        ShowBox(QMessageBox::Critical, tr("Download error"),
                tr("The answer is larger than %1 MiB.").arg(kMaxPhonebookBytes >> 20));
        loadResult = kLoadFailed;
    } else {
        loadResult = writephonebookfromurl(data, name);
    }
    downloadState = 0;
}

int choosestation::StoredPhonebook(const QString& fileName) const {
    for (int i = nrPhonebooks - 1; i >= 0; --i)
        if (phonebooks[i] != nullptr && phonebooks[i]->fileName == fileName) return i;
    return -1;
}

int choosestation::writephonebookfromurl(const QByteArray& data, const QString& fileName) {
    const QString source = currentUrl;
    const QString name = DownloadFileName(fileName);
    if (name.isEmpty()) {
        ShowBox(QMessageBox::Critical, tr("Filename error"),
                IsReservedName(fileName.section(QLatin1Char('/'), -1))
                    ? tr("Can not overwrite local phonebook.\nPlease rename it on your webserver.")
                    : tr("The file name \"%1\" can not be used for a phonebook.").arg(fileName));
        // Asked for as after every load; WriteIconsFile never stores it under a refused name.
        UploadIconsFile(source, fileName);
        return kLoadFailed;
    }
    const int result = StoreDownloadedPhonebook(data, name, source);
    // The pictures are asked for at every load, also when the text is unchanged: the server may
    // have changed only its archive.
    UploadIconsFile(source, name);
    return result;
}

int choosestation::StoreDownloadedPhonebook(const QByteArray& data, const QString& name,
                                            const QString& source) {
    // Read before anything stored is touched: a text without stations keeps the old phonebook.
    int count = 0;
    ParseStationList(data.constData(), data.size(), &count, 1);
    if (count == 0) {
        ShowBox(QMessageBox::Critical, tr("Download error"), tr("The answer holds no phonebook stations."));
        return kLoadFailed;
    }
    const int index = StoredPhonebook(name);
    if (index > 0) {
        QByteArray old;
        QFile stored(FolderPath(name));
        if (stored.open(QIODevice::ReadOnly)) old = stored.readAll();
        stored.close();
        const QByteArray plain = DecryptPhonebookData(old);
        if ((plain.isEmpty() ? old : plain) == data && phonebooks[index]->source == source)
            return kLoadUnchanged;
    }
    const int code = ReplacePhonebook(data, name, source);
    if (code == 0) {
        if (inisettings != nullptr) inisettings->setValue(QStringLiteral("Phonebooks/") + name, source);
        emit PhonebookFromInternetOk();
    }
    if (index > 0) updateLastStation();
    InitStationList(true);
    if (code != 0 && code != kNothingLoaded)
        ShowBox(QMessageBox::Critical, tr("Download error"), WriteRefusal(name, code));
    return code == 0 ? kLoadStored : kLoadFailed;
}

void choosestation::sslErrors(QNetworkReply*, const QList<QSslError>& errors) {
    sslErrorText.clear();
    for (const QSslError& e : errors) sslErrorText += e.errorString() + QLatin1Char('\n');
}

void choosestation::reloadDefaultUrl() {
    if (inisettings == nullptr || !inisettings->value(QStringLiteral("Options/pbAutoLoad"), false).toBool())
        return;
    const QString url = inisettings->value(QStringLiteral("Options/pbURL")).toString();
    if (!url.isEmpty()) AddPhonebookFromInternet(url);
}

void choosestation::on_Reload_clicked() {
    currentUrl.clear();
    QPointer<choosestation> self(this);
    QStringList sources;
    for (int i = 0; i < nrPhonebooks; ++i) {
        const QString s = phonebooks[i]->source;
        if (s.startsWith(QLatin1String("http")) && !sources.contains(s)) sources << s;
    }
    for (const QString& s : sources) {
        if (!self) return;
        AddPhonebookFromInternet(s);
    }
}

QString choosestation::csv2icons(const QString& name) {
    QString result = name;
    return result.replace(QLatin1String(".csv"), QLatin1String("-icons.zip"));
}

// Only a web phonebook named ".csv" has an archive of its own; any other name would derive the
// phonebook's own address (or file) and overwrite it with the archive.
void choosestation::UploadIconsFile(const QString& url, const QString& fileName) {
    const QString address = csv2icons(url);
    if (!fileName.endsWith(QLatin1String(".csv")) || address == url ||
        !IsWebScheme(QUrl(url, QUrl::TolerantMode)))
        return;
    if (iconsReply != nullptr) {
        // Aborting emits finished at once: with the slot emptied first, replyFinished sees a
        // request that is no longer ours and only lets it go (it used to empty the slot itself,
        // leaving a null pointer here to be deleted).
        QNetworkReply* previous = iconsReply;
        iconsReply = nullptr;
        disconnect(previous, nullptr, this, nullptr);
        previous->abort();
        previous->deleteLater();
    }
    // The account goes with the archive when it went with its phonebook.
    const QString previous = currentUrl;
    currentUrl = url;
    iconsReply = Get(address, true, kMaxIconArchiveBytes);
    currentUrl = previous;
    iconsReply->setProperty(kHopsProperty, 0);
    // Carried with the request: the answer belongs to this phonebook whatever loads meanwhile.
    iconsReply->setProperty(kNameProperty, fileName);
}

void choosestation::IconsArrived(QNetworkReply* reply) {
    iconsReply = nullptr;
    reply->deleteLater();
    const QByteArray data = reply->readAll();
    if (data.size() <= kMaxIconArchiveBytes) WriteIconsFile(reply->property(kNameProperty).toString(), data);
}

// Kept only when the archive reader opens it, so a login page or an error text never replaces
// the pictures a phonebook had.
void choosestation::WriteIconsFile(const QString& name, const QByteArray& data) {
    const QString archive = csv2icons(name);
    if (!name.endsWith(QLatin1String(".csv")) || DownloadFileName(name) != name || data.isEmpty()) return;
    HZIP__* hz = OpenZip(data.constData(), static_cast<unsigned>(data.size()), nullptr);
    if (hz == nullptr) return;
    CloseZipU(hz);
    // Pictures anyone may see, made as the program always made them.
    if (WholeFile::replace(FolderPath(archive), data, WholeFile::kShared) != 0) return;
    LoadIcons(name);
    InitStationList(true);
    const int presence = ValidPhonebook(currentPhonebook) && currentStation >= 0 &&
                                 currentStation < phonebooks[currentPhonebook]->count
                             ? phonebooks[currentPhonebook]->presence[currentStation]
                             : PhoneBook::kNotWatched;
    emit NewProfile(&currentProfile, presence);
}

void choosestation::LoadIcons(const QString& name) {
    if (!name.endsWith(QLatin1String(".csv")) || DownloadFileName(name) != name) return;
    QFile file(FolderPath(csv2icons(name)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIconArchiveBytes) return;
    RegisterIcons(file.readAll());
}

// Entries are decoded in memory and registered under their base name; nothing is unpacked to
// disk, so no entry name can lead anywhere. Bounded in count, bytes and pixels.
int choosestation::RegisterIcons(const QByteArray& archive) {
    if (archive.isEmpty()) return 0;
    HZIP__* hz = OpenZip(archive.constData(), static_cast<unsigned>(archive.size()), nullptr);
    if (hz == nullptr) return 0;
    int registered = 0;
    ZIPENTRY summary;
    if (GetZipItem(hz, -1, &summary) == ZR_OK) {
        const int count = std::min(summary.index, kMaxIcons);
        QByteArray buffer;
        for (int i = 0; i < count; ++i) {
            ZIPENTRY ze;
            if (GetZipItem(hz, i, &ze) != ZR_OK) continue;
            if (ze.uncompressed_size <= 0 || ze.uncompressed_size > kMaxIconBytes) continue;
            const QString base = DownloadFileName(QString::fromLatin1(ze.name));
            if (base.isEmpty()) continue;
            buffer.resize(static_cast<int>(ze.uncompressed_size));
            if (UnzipItem(hz, i, buffer.data(), static_cast<unsigned>(buffer.size())) != ZR_OK) continue;
            QBuffer device(&buffer);
            QImageReader reader(&device);
            const QSize size = reader.size();
            if (!size.isValid() || size.width() > kMaxIconSide || size.height() > kMaxIconSide) continue;
            const QImage image = reader.read();
            if (image.isNull()) continue;
            PhoneBook::mappedIcons.insert(base, QIcon(QPixmap::fromImage(image)));
            ++registered;
        }
    }
    if (IsZipHandleU(hz))
        CloseZipU(hz);
    else
        CloseZipZ(hz);
    return registered;
}
