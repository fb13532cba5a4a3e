// Station links from anywhere: any text gives a refusal or a station whose texts are terminated
// inside their fields, with a known protocol, an offered encoder and never the default account.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "choosestation.h"

namespace {
template <size_t N>
void RequireTerminated(const char (&field)[N]) {
    if (strnlen(field, N) == N) abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    QString link = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // Most inputs should reach the parser rather than the scheme check.
    if (size > 0 && (data[0] & 1)) link.prepend(QStringLiteral("vesk://"));
    StationProfile s;
    bool connect = false;
    if (!choosestation::ReadStationLink(link, &s, &connect)) return 0;
    RequireTerminated(s.Server);
    RequireTerminated(s.name);
    RequireTerminated(s.User);
    RequireTerminated(s.Password);
    RequireTerminated(s.SecureSeed);
    if (s.Server[0] == 0 || strlen(s.Server) >= 200) abort();
    if (!(s.Protocol == 0 || s.Protocol == 2 || (s.Protocol >= 32 && s.Protocol <= 44))) abort();
    if (s.Encoder < 0 || s.Encoder > 33) abort();
    if (QString::fromUtf8(s.User).compare(QStringLiteral("default user"), Qt::CaseInsensitive) == 0) abort();
    return 0;
}
