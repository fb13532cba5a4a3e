/*
 * Turns settings, identifiers and texts into request parts, and XML answers into plain values.
 * BaseAddress checks the setting, and Address appends to its result without checking it again. The
 * readers share WalkStarts, which hands start elements to a callback; the callback takes the text
 * with TextOf, which moves the reader on. Texts for the registration document pass through
 * XmlSafe. Nothing is kept between calls.
 */
#include "omtprotocol.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace {

// Fixed label mixed into the identity hash, so that the identity cannot be matched with any
// other use of the installation identifier.
constexpr char kIdentityLabel[] = "VESK Kordanel upload service device identity v1";

// Calls `onStart` for each start element with its name; stops at the end or at an error.
bool WalkStarts(const QByteArray& answer, const std::function<void(QXmlStreamReader&)>& onStart) {
    // Checked before parsing, so a refused answer leaves the caller's output as it was; exactly 4
    // MiB still passes.
    if (answer.size() > OmtProtocol::kMaxAnswerBytes) return false;
    QXmlStreamReader reader(answer);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) onStart(reader);
    }
    return !reader.hasError();
}

// The text of the current start element, also when it holds children (their texts joined),
// so that a hostile answer cannot make the reader stop with an error.
QString TextOf(QXmlStreamReader& reader) {
    // Leaves the reader on the matching end tag, so elements inside a taken one are not reported:
    // an "Id" holding "a" and a nested "Id" holding "b" gives the single value "ab".
    return reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

}  // namespace

QString OmtProtocol::BaseAddress(const QString& setting) {
    QUrl url(setting.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) return {};
    // Address adds the path at the end of this text, so after a query or fragment the segments
    // would land in the wrong part.
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return {};
    QString text = url.toString(QUrl::FullyEncoded);
    // A base path "/api" and a segment "Login" would otherwise join as "/apiLogin".
    if (!text.endsWith('/')) text += '/';
    return text;
}

QUrl OmtProtocol::Address(const QString& base, const QStringList& segments,
                          const QList<QPair<QString, QString>>& query) {
    if (base.isEmpty()) return {};
    QString path;
    for (const QString& segment : segments) {
        if (!path.isEmpty()) path += '/';
        path += QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    QString text = base + path;
    if (!query.isEmpty()) {
        QStringList pairs;
        for (const auto& pair : query)
            pairs << QString::fromLatin1(QUrl::toPercentEncoding(pair.first)) + '=' +
                         QString::fromLatin1(QUrl::toPercentEncoding(pair.second));
        text += '?' + pairs.join('&');
    }
    return QUrl(text, QUrl::StrictMode);
}

QString OmtProtocol::DeviceIdentity(const unsigned char installationId[16]) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(kIdentityLabel, sizeof kIdentityLabel - 1);
    hash.addData(reinterpret_cast<const char*>(installationId), 16);
    // 16 bytes make 22 Base64 characters and "==", so the result always ends in "__".
    QString id = QString::fromLatin1(hash.result().left(16).toBase64());
    for (QChar& c : id)
        if (c == '+' || c == '/' || c == '=') c = '_';
    return id;
}

QByteArray OmtProtocol::BasicAuthorization(const QString& user, const QString& password) {
    return "Basic " + (user + ':' + password).toUtf8().toBase64();
}

bool OmtProtocol::ReadLogin(const QByteArray& answer, Login* login) {
    return WalkStarts(answer, [login](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("Id"))
            login->ids << TextOf(r);
        else if (r.name() == QLatin1String("ValidUntil")) {
            // A repeated element overwrites the earlier value; the flag tells an empty element
            // from a missing one.
            login->validUntil = TextOf(r);
            login->hasValidUntil = true;
        }
    });
}

bool OmtProtocol::ReadStrings(const QByteArray& answer, QStringList* values) {
    return WalkStarts(answer, [values](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("string")) *values << TextOf(r);
    });
}

bool OmtProtocol::ReadTransaction(const QByteArray& answer, QStringList* ids) {
    return WalkStarts(answer, [ids](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("TransactionId")) *ids << TextOf(r);
    });
}

bool OmtProtocol::ReadHistory(const QByteArray& answer, QList<HistoryRow>* rows) {
    // A row is the set of "Title", "UploadDate" and "Status" elements that follow an
    // "UploadHistory" start; a row without any of them is not listed.
    HistoryRow row;
    bool open = false, filled = false;
    // WalkStarts reports no end tags, so a row is finished only by the next "UploadHistory" start
    // or by the end of the walk. The first call finds `open` false and adds nothing.
    auto close = [&] {
        if (open && filled) *rows << row;
        row = HistoryRow();
        filled = false;
    };
    const bool ok = WalkStarts(answer, [&](QXmlStreamReader& r) {
        // A view into the reader's own data: TextOf moves the reader on, so the name must be
        // compared before the text is taken.
        const auto name = r.name();
        if (name == QLatin1String("UploadHistory")) {
            close();
            open = true;
        } else if (open && name == QLatin1String("Title")) {
            row.title = TextOf(r), filled = true;
        } else if (open && name == QLatin1String("UploadDate")) {
            row.uploadDate = TextOf(r), filled = true;
        } else if (open && name == QLatin1String("Status")) {
            row.status = TextOf(r), filled = true;
        }
    });
    // The last row has no later start to close it; after a fault this also keeps the row read so
    // far.
    close();
    return ok;
}

QString OmtProtocol::SafeFileName(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) c = '_';
    if (out == QLatin1String(".") || out == QLatin1String("..")) out.fill('_');
    return out;
}

QString OmtProtocol::XmlSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    // Whole code points are needed: a character above U+FFFF is two QChars, and either half alone
    // would fail the range test below.
    const auto codes = text.toUcs4();
    for (uint c : codes) {
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                             (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (allowed) out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QByteArray OmtProtocol::RegistrationDocument(const QString& xmlNamespace, const QString& transactionId,
                                             const QList<QPair<QString, QString>>& items) {
    QByteArray body;
    QXmlStreamWriter w(&body);
    w.setAutoFormatting(false);
    w.writeStartElement(QStringLiteral("UploadData"));
    // The attribute has to come before the first child, while the start tag is still open. The
    // writer escapes "&" and "<" itself, but XML 1.0 has no escape for most control characters,
    // hence XmlSafe on the texts.
    if (!xmlNamespace.isEmpty()) w.writeAttribute(QStringLiteral("xmlns"), XmlSafe(xmlNamespace));
    w.writeTextElement(QStringLiteral("TransactionId"), XmlSafe(transactionId));
    w.writeStartElement(QStringLiteral("Items"));
    for (const auto& item : items) {
        w.writeStartElement(QStringLiteral("MetadataItem"));
        w.writeTextElement(QStringLiteral("Name"), XmlSafe(item.first));
        w.writeTextElement(QStringLiteral("Value"), XmlSafe(item.second));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    return body;
}
