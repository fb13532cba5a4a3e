// The OMT service's answers (login, catalogue, transaction, history) through every reader.
#include <cstddef>
#include <cstdint>

#include "omtprotocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray answer(reinterpret_cast<const char*>(data), int(size));
    OmtProtocol::Login login;
    OmtProtocol::ReadLogin(answer, &login);
    QStringList values;
    OmtProtocol::ReadStrings(answer, &values);
    OmtProtocol::ReadTransaction(answer, &values);
    QList<OmtProtocol::HistoryRow> rows;
    OmtProtocol::ReadHistory(answer, &rows);
    // Whatever came in goes out again as well-formed data.
    QList<QPair<QString, QString>> items;
    for (const QString& v : values) items << qMakePair(v, login.validUntil);
    OmtProtocol::RegistrationDocument(QString::fromUtf8(answer.left(64)), login.ids.value(0), items);
    return 0;
}
