// Station links: a "vesk" URI describing one station, stored in the web-links phonebook and made
// the current station. A link never calls by itself: the caller is told whether it asked to
// connect, and the main window asks the user before any call.
#include <QUrl>
#include <QUrlQuery>

#include "capabilities.h"
#include "choosestation.h"
#include "phonebook.h"

namespace {
constexpr int kWebLinks = 1;
constexpr unsigned long kServerLimit = 200;

void CopyText(char* field, unsigned long size, const QString& text) {
    strcpy_qrn(field, text.toUtf8().constData(), size);
}

// Links of the forms vesk:host and vesk:/host read as vesk://host.
QString Normalised(QString text) {
    const QString slash = QStringLiteral(":/");
    if (!text.contains(slash)) {
        const int colon = text.indexOf(QLatin1Char(':'));
        text.insert(colon + 1, QStringLiteral("//"));
    } else if (!text.contains(QStringLiteral("://"))) {
        text.replace(slash, QStringLiteral("://"));
    }
    return text;
}

// A link that names no codec would get AAC-HE at 32 kbit/s, which this build cannot send: it
// gets the sendable default instead, at a bit rate that codec offers (also right for the G722
// that SIP links get).
StationProfile LinkDefaults() {
    StationProfile s;
    memset(&s, 0, sizeof s);
    s.Protocol = 32;
    s.Encoder = static_cast<int8_t>(kDefaultSendCodec.encoder);
    s.Bitrate = kDefaultSendCodec.bitrate;
    s.Mode = static_cast<int8_t>(kDefaultSendCodec.channels);
    s.SampleRate = kDefaultSendCodec.sampleRate;
    s.ExtraJitter = 100;
    return s;
}

QString NotAStationLink() {
    return choosestation::tr("It is not a station link: station links begin with \"vesk://\".");
}

// Every escape decoded: a pretty-decoded value would keep "%0A" or "%25" in a name or password.
QString ItemValue(const QUrlQuery& query, const char* name) {
    return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

bool KnownProtocol(int code) {
    return code == 0 || code == 2 || (code >= 32 && code <= 44);
}

bool OfferedEncoder(long long type) {
    if (type == 32 || type == 33) return true;
    if (type < 0 || type > 33) return false;
    return GetEncoderCapabilities(static_cast<int>(type), 0)->channels[0] != 0;
}

bool IsSipFamily(int code) {
    return code == 34 || code == 39 || code == 44;
}

// Reads the link's query items into the record. False when an item names no protocol or no
// offered encoder (such a station must not reach the engine), and `refusal` says which.
bool ReadQuery(const QUrlQuery& query, StationProfile& s, QString& refusal) {
    const auto item = [&query](const char* name) { return ItemValue(query, name); };
    if (!item("Protocol").isEmpty()) s.Protocol = item("Protocol").toInt();
    if (!KnownProtocol(s.Protocol)) {
        refusal =
            choosestation::tr("It names protocol %1, which this program does not have.").arg(s.Protocol);
        return false;
    }
    if (IsSipFamily(s.Protocol)) s.Encoder = 9;
    if (!item("Username").isEmpty()) CopyText(s.User, sizeof s.User, item("Username"));
    if (!item("Password").isEmpty()) CopyText(s.Password, sizeof s.Password, item("Password"));
    if (item("Channels") == QLatin1String("2")) s.Mode = 2;
    if (item("Samplerate") == QLatin1String("44100")) s.SampleRate = 44100;
    if (!item("Codec").isEmpty()) {
        const long long codec = item("Codec").toLongLong();
        if (!OfferedEncoder(codec)) {
            refusal = choosestation::tr("It names codec %1, which this program does not offer.").arg(codec);
            return false;
        }
        s.Encoder = static_cast<int8_t>(codec);
    }
    // A bit rate the link names is kept as it comes; without one the station gets one its codec
    // offers at its channels and rate (64000 is not in AAC-LC's stereo list).
    if (!item("Bitrate").isEmpty())
        s.Bitrate = item("Bitrate").toInt();
    else
        s.Bitrate = OfferedBitrate(s.Encoder, s.Mode, s.SampleRate, s.Bitrate);
    if (!item("Jitterbuffer").isEmpty()) {
        const quint32 word = static_cast<quint32>(item("Jitterbuffer").toLongLong());
        s.ExtraJitter = static_cast<uint16_t>(word & 0xffff);
        s.DynamicJitter = static_cast<int16_t>(word >> 16);
    }
    if (!item("Name").isEmpty()) CopyText(s.name, sizeof s.name, item("Name"));
    if (!item("Seed").isEmpty()) CopyText(s.SecureSeed, sizeof s.SecureSeed, item("Seed"));
    // The default SIP account is the owner's; a link may not send it to a server of its choice.
    if (QString::fromUtf8(s.User).compare(QLatin1String("Default user"), Qt::CaseInsensitive) == 0) {
        refusal = choosestation::tr("It asks for the default account.");
        return false;
    }
    return true;
}

// The station a link describes, or false when the link describes none that may be stored.
bool StationFromLink(const QString& link, StationProfile& s, bool* connect, QString& refusal) {
    const QUrl url(link, QUrl::TolerantMode);
    const QUrlQuery query(url);
    *connect = ItemValue(query, "Connect") == QLatin1String("1") ||
               ItemValue(query, "connect") == QLatin1String("1");
    if (!link.startsWith(QLatin1String("vesk:"), Qt::CaseInsensitive)) {
        refusal = NotAStationLink();
        return false;
    }
    s = LinkDefaults();
    QString server = url.host(QUrl::FullyDecoded);
    if (url.port() > 0) server += QLatin1Char(':') + QString::number(url.port());
    const QString host = ItemValue(query, "Host");
    CopyText(s.Server, kServerLimit, host.isEmpty() ? server : host);
    if (s.Server[0] == '\0') {
        refusal = choosestation::tr("It names no server, or one too long to keep.");
        return false;
    }
    CopyText(s.User, sizeof s.User, url.userName(QUrl::FullyDecoded));
    CopyText(s.Password, sizeof s.Password, url.password(QUrl::FullyDecoded));
    strcpy_qrn(s.name, s.Server, sizeof s.name);
    return ReadQuery(query, s, refusal);
}
}  // namespace

bool choosestation::ReadStationLink(const QString& uri, StationProfile* station, bool* connect,
                                    QString* refusal) {
    *connect = false;
    QString why = NotAStationLink();
    const bool read = uri.startsWith(QLatin1String("vesk"), Qt::CaseInsensitive) &&
                      StationFromLink(Normalised(uri), *station, connect, why);
    if (refusal != nullptr) *refusal = read ? QString() : why;
    return read;
}

bool choosestation::AddStationFromURI(QString uri) {
    StationProfile station;
    bool connect = false;
    if (!ReadStationLink(uri, &station, &connect, &linkRefusal)) return false;
    if (nrPhonebooks < 2 || phonebooks[kWebLinks] == nullptr) {
        linkRefusal = tr("The phonebooks are not loaded yet. Please try again in a moment.");
        return false;
    }
    PhoneBook* webLinks = phonebooks[kWebLinks];
    const int found = webLinks->FindProfile(QString::fromUtf8(station.name));
    // A full phonebook cannot take the station; whatever would become current is not the link's.
    if (found < 0 && webLinks->count >= PhoneBook::kMaxStations) {
        linkRefusal =
            tr("The \"Web links\" phonebook is full (%1 stations). Please remove stations from it first.")
                .arg(PhoneBook::kMaxStations);
        return false;
    }
    // The editor's noted station is no business of a link.
    const NotedStation noted = editNoted;
    editNoted = NotedStation();
    AddStation(kWebLinks, station, found);
    editNoted = noted;
    // A link that could not be stored chose nothing: the reason goes to the refusal.
    linkRefusal = storeRefusal;
    if (!linkRefusal.isEmpty()) return false;
    if (connect) return true;
    emit AskToCall(QString::fromUtf8(station.name));
    return false;
}
