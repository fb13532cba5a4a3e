// The pieces of the OMT web-service client that need no network: request addresses, the device
// identity, the readers of the service's XML answers and the writer of the registration
// document. Kept apart from the dialog so that outside answers can be fuzzed and tested alone.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

class OmtProtocol {
public:
    // Answers larger than this are refused: the service sends short catalogues.
    static constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;
    static constexpr qint64 kChunkBytes = 16384;

    // The service's base address from its setting: http or https with a host, ending in "/".
    // Empty when the text is no such address.
    static QString BaseAddress(const QString& setting);
    // Base address plus the path segments, each percent-encoded as one segment, and the query
    // pairs, each value encoded as one value. An empty base gives an invalid address.
    static QUrl Address(const QString& base, const QStringList& segments,
                        const QList<QPair<QString, QString>>& query = {});

    // The 24-character identity the login path carries: Base64 of 16 bytes with "+", "/" and
    // "=" as "_". The bytes come from a hash of the installation identifier, which itself keys
    // the credential cipher and so must never leave the machine.
    static QString DeviceIdentity(const unsigned char installationId[16]);

    // "Basic " and the Base64 of "user:password" in UTF-8.
    static QByteArray BasicAuthorization(const QString& user, const QString& password);

    // The readers return false for an answer that is not well-formed XML; their outputs then
    // hold what came before the fault.
    struct Login {
        QStringList ids;  // every "Id" element, in order
        QString validUntil;
        bool hasValidUntil = false;
    };
    static bool ReadLogin(const QByteArray& answer, Login* login);
    // Every "string" element's text, in document order.
    static bool ReadStrings(const QByteArray& answer, QStringList* values);
    // Every "TransactionId" element's text, in order.
    static bool ReadTransaction(const QByteArray& answer, QStringList* ids);
    struct HistoryRow {
        QString title;
        QString uploadDate;  // as sent: ISO 8601
        QString status;
    };
    static bool ReadHistory(const QByteArray& answer, QList<HistoryRow>* rows);

    // The registration document: one line, no declaration, "xmlns" only when the namespace is
    // not empty. Texts stay data; characters XML cannot carry are dropped.
    static QByteArray RegistrationDocument(const QString& xmlNamespace, const QString& transactionId,
                                           const QList<QPair<QString, QString>>& items);
    // A local file's base name made fit for the converted file's name and the "mbFilename"
    // header: no folder separators, no control characters (a line break would end the header),
    // never "." or "..".
    static QString SafeFileName(const QString& name);
    // Removes the characters XML 1.0 cannot carry (controls other than tab, CR and LF, lone
    // surrogates, U+FFFE and U+FFFF).
    static QString XmlSafe(const QString& text);
};
