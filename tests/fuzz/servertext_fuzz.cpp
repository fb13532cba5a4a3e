// Station server texts from phonebooks and links into destinations. Name look-ups are answered
// by stand-ins (nothing leaves the process): SRV names with an "x" fail, others become
// "media.test:<length>"; host names beginning with "n" have no address.
#include <QHostAddress>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "clivelib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    ServerTextResolver resolver;
    resolver.srv = [](QString& part) {
        if (part.contains(QLatin1Char('x')))
            return false;
        part = QStringLiteral("media.test:%1").arg(part.size());
        return true;
    };
    resolver.host = [](const QString& name) {
        return name.startsWith(QLatin1Char('n')) ? QHostAddress() : QHostAddress(QHostAddress::LocalHost);
    };
    const QList<DestinationAddress> list = ParseServerText(text, resolver);
    for (const DestinationAddress& d : list) {
        if (d.port < 0 || d.port > 65535)
            __builtin_trap();
    }
    if (list.size() > text.count(QLatin1Char(';')) + 1)
        __builtin_trap();
    return 0;
}
