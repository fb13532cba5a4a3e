// Versions files as the update check receives them: the reader, and the version comparison on
// every version text it finds, must cope with any bytes.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "versionsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(kMaxVersionsFileBytes)) return 0;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const VersionsFile f = ParseVersionsFile(text, QStringLiteral("5.3.0"));
    const int a = CompareVersions(f.version, QStringLiteral("5.3.0"));
    const int b = CompareVersions(QStringLiteral("5.3.0"), f.version);
    if (a != -b) __builtin_trap();  // the comparison is antisymmetric
    if (CompareVersions(f.version, f.version) != 0) __builtin_trap();
    IsOfferedDownload(f.download);
    return 0;
}
