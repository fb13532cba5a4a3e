// Stored credentials from a settings file anyone may have edited: any text deciphers to a value
// or to nothing (the current form, the older digit form, or neither), never a crash.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "installationid.h"
#include "options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int i = 0; i < 16; ++i) UUIDbuf[i] = static_cast<unsigned char>(i * 11 + 3);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    (void)Options::decrypt(bytes, true);
    (void)Options::decrypt(bytes, false);
    const QString text = Options::decrypt(QString::fromLatin1(bytes));
    if (text.contains(QChar(0))) abort();
    if (!text.isEmpty() && Options::decrypt(Options::encrypt(text)) != text) abort();
    Options::resaveIniSettings = false;
    return 0;
}
