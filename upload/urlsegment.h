// Puts a value that came from outside into a URL as exactly one path segment.
#pragma once

#include <QByteArray>
#include <QString>

// The value percent-encoded so that "/", "?", "#" and "%" stay inside the segment; empty
// when the value cannot be one segment at all (empty, "." or "..", which would move the
// request to another path).
QString EncodePathSegment(const QString& value);
