/*
 * Refuses dot segments, then percent-encodes the value as UTF-8.
 */
#include "urlsegment.h"

#include <QUrl>

QString EncodePathSegment(const QString& value) {
    // Encoding leaves dots unchanged, so ".." would survive it.
    if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String("..")) return QString();
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
