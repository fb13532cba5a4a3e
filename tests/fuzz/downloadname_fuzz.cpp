// Content-Disposition values and names from web servers: whatever comes, the name kept is empty
// or a plain base name that stays inside the phonebook folder and is none of the fixed files.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "choosestation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray header(reinterpret_cast<const char*>(data), static_cast<int>(size));
    for (const QString& raw : {choosestation::ContentDispositionName(header), QString::fromUtf8(header)}) {
        const QString name = choosestation::DownloadFileName(raw);
        if (name.isEmpty()) continue;
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String("..") || name == QLatin1String(".") ||
            name.compare(QLatin1String("local.csv"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("uri.csv"), Qt::CaseInsensitive) == 0)
            abort();
        for (const QChar c : name)
            if (c.unicode() < 0x20) abort();
    }
    return 0;
}
