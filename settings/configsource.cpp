// The configuration source: one JSON object from an https address or a local file.
#include "configsource.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTextCodec>

#include "programwide.h"
#include "uihelpers.h"

// Turns the "Options/ConfigURL" setting into one JSON object and hands it to the registered
// receivers. reloadConfig picks the route: an empty setting delivers an empty object at once, a
// file is read on the spot, and an https address is fetched and carries on in replyFinished once
// the reply ends. File and network data meet in deliverData, which parses them and then either
// delivers the object or emits failed. `pending` is the one fetch whose answer still counts. A
// receiver must be added before the delivery it is to take part in.
Q_LOGGING_CATEGORY(lcConfig, "vesk.config", QtWarningMsg)

namespace {

// Every key some part of the program reads: the settings dialog, the station chooser, the live
// screen and the upload-service dialog.
const char* const kKnownKeys[] = {"omt_url",
                                  "omt_user",
                                  "omt_pw",
                                  "omt_author",
                                  "omt_on",
                                  "sip_srv",
                                  "sip_uri",
                                  "sip_pw",
                                  "sip_rtp_port",
                                  "sip_autoanswer",
                                  "pb_url",
                                  "pb_user",
                                  "pb_pw",
                                  "opt_rec_location",
                                  "opt_disp_jitter",
                                  "opt_rec_returnstream",
                                  "opt_rec_nrbits",
                                  "opt_discon_warning",
                                  "opt_autoload_rec",
                                  "opt_fwd_auto",
                                  "opt_fwd_on",
                                  "opt_fwd_off",
                                  "omt_dst_tab",
                                  "omt_lang",
                                  "omt_src",
                                  "omt_recordplace",
                                  "pb_nelo_url",
                                  "opt_rec_name",
                                  "omt_informat",
                                  "omt_dst_rpl"};

// A key from outside, fit for the log: short and without control characters.
QString Printable(QString key) {
    // Cut first, so the loop below sees at most 67 characters: a key of 70 becomes its first 64
    // and three dots.
    if (key.size() > 64) key = key.left(64) + QStringLiteral("...");
    // deliver logs the key with noquote, so a line break left in it would split the log entry.
    for (QChar& c : key)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char('?');
    return key;
}

}  // namespace

ConfigSource::ConfigSource(QObject* parent) : QObject(parent) {}

// An answer arriving now would be handed to receivers that may be gone already.
ConfigSource::~ConfigSource() {
    if (!pending) return;
    // Disconnected before the abort, because abort emits finished and that would run replyFinished
    // on an object being destroyed.
    disconnect(pending, nullptr, this, nullptr);
    pending->abort();
}

void ConfigSource::addReceiver(std::function<void(const QJsonObject&)> receiver) {
    receivers.push_back(std::move(receiver));
}

QString ConfigSource::address() {
    // Read anew at each call, so a changed setting counts from the next reload. A setting of
    // blanks only is trimmed to empty.
    return inisettings != nullptr
               ? inisettings->value(QStringLiteral("Options/ConfigURL")).toString().trimmed()
               : QString();
}

bool ConfigSource::parse(const QByteArray& data, QJsonObject* obj, QString* error) {
    // The limit itself passes: 1048576 bytes are accepted, 1048577 are refused.
    if (data.size() > kMaxBytes) {
        *error = tr("The configuration is larger than %1 KiB.").arg(kMaxBytes >> 10);
        return false;
    }
    QTextCodec::ConverterState state;
    // The decoded text is dropped; only the state matters. remainingChars catches a character cut
    // off at the end of the data.
    QTextCodec::codecForName("UTF-8")->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        *error = tr("The configuration is not valid UTF-8 text.");
        return false;
    }
    QJsonParseError result;
    const QJsonDocument document = QJsonDocument::fromJson(data, &result);
    if (result.error != QJsonParseError::NoError) {
        *error = tr("The configuration is not valid JSON (%1 at byte %2).")
                     .arg(result.errorString())
                     .arg(result.offset);
        return false;
    }
    if (!document.isObject()) {
        *error = tr("The configuration is not one JSON object.");
        return false;
    }
    *obj = document.object();
    return true;
}

QStringList ConfigSource::unknownKeys(const QJsonObject& obj) {
    QStringList unknown;
    // Only the top level is looked at, and the comparison is exact, so "OMT_URL" counts as
    // unknown.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* k : kKnownKeys) known = known || it.key() == QLatin1String(k);
        if (!known) unknown << it.key();
    }
    return unknown;
}

void ConfigSource::reloadConfig() {
    const QString source = address();
    if (source.isEmpty()) return deliver(QJsonObject());
    const QUrl url(source, QUrl::StrictMode);
    if (url.scheme() == QLatin1String("https") && !url.host().isEmpty()) return fetch(url);
    if (url.isLocalFile()) return readFile(url.toLocalFile());
    // A bare path such as /data/config.json has no scheme and is no file URL, so the text itself
    // is the path. A relative path ends in failed.
    if (QDir::isAbsolutePath(source) && url.scheme().isEmpty()) return readFile(source);
    // Plain http would carry the accounts of the object readable to anyone on the way.
    emit failed(tr("\"Options/ConfigURL\" is neither an https address nor a file."));
}

void ConfigSource::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit failed(tr("The file %1 can not be read.").arg(path));
        return;
    }
    // One byte over the limit is enough for parse to refuse a larger file without loading all of
    // it.
    deliverData(file.read(kMaxBytes + 1));
}

// A reload while a fetch runs replaces it: only the newest answer is delivered.
void ConfigSource::fetch(const QUrl& url) {
    if (manager == nullptr) {
        manager = new QNetworkAccessManager(this);
        AddNetWorkProxy(manager);
    }
    if (pending) {
        // abort emits finished at once; still connected, the replaced fetch would be reported as a
        // failure. replyFinished therefore never runs for it, so it is deleted here.
        disconnect(pending, nullptr, this, nullptr);
        pending->abort();
        pending->deleteLater();
    }
    QNetworkReply* reply = GetOverHttps(manager, url, kMaxRedirects, kIdleMs, kMaxBytes);
    pending = reply;
    // The lambda carries its own reply, so replyFinished can compare it with `pending`.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replyFinished(reply); });
}

void ConfigSource::replyFinished(QNetworkReply* reply) {
    // The deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    if (reply != pending) return;
    // Cleared before delivery: a receiver may start a reload, which must not find this finished
    // reply.
    pending = nullptr;
    // Without any HTTP answer the attribute is missing and the status is 0, which the range check
    // below treats as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->property("veskTooLarge").toBool())
        return emit failed(tr("The configuration is larger than %1 KiB.").arg(kMaxBytes >> 10));
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        QString reason = status != 0 ? tr("the server answered %1").arg(status) : reply->errorString();
        // A cancelled reply gets this text even when a status had already arrived.
        if (reply->error() == QNetworkReply::OperationCanceledError)
            reason = tr("no answer, or a redirect that does not stay on https");
        // The address may carry an account; the label and log show it without.
        reason.replace(reply->url().toString(), reply->url().toString(QUrl::RemoveUserInfo));
        return emit failed(tr("The configuration could not be fetched (%1).").arg(reason));
    }
    deliverData(reply->read(kMaxBytes + 1));
}

void ConfigSource::deliverData(const QByteArray& data) {
    QJsonObject obj;
    QString error;
    if (!parse(data, &obj, &error)) {
        qCWarning(lcConfig) << "configuration not applied:" << error;
        emit failed(error);
        return;
    }
    deliver(obj);
}

// A receiver may wait in an event loop (the chooser's downloads), during which this source can
// be asked again or go away.
void ConfigSource::deliver(const QJsonObject& obj) {
    for (const QString& key : unknownKeys(obj))
        qCWarning(lcConfig).noquote() << "configuration key ignored:" << Printable(key);
    // A copy, because a receiver may add another one during its call, and because the function
    // being run must outlive this object if the receiver deletes it.
    const auto targets = receivers;
    QPointer<ConfigSource> self(this);
    for (const auto& receiver : targets) {
        receiver(obj);
        // Once the source is gone, no member may be touched and no signal emitted.
        if (!self) return;
    }
    emit delivered();
}
