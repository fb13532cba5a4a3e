/*
 * Finds each value by searching the raw bytes for its key, so the order of the entries and the
 * line breaks between them do not matter. ParseVersionsFile reads the three single values through
 * Entry, then walks the history entries and keeps those that CompareVersions ranks above the
 * running version. The parser does not apply IsOfferedDownload to the address it returns; that
 * check is a separate call.
 */
#include "versionsfile.h"

#include <QStringList>
#include <QUrl>

namespace {

// The quoted value that starts right after `from` (blanks allowed before the quote). False when
// there is no opening or no closing quote.
bool QuotedValue(const QByteArray& text, int from, QString* value) {
    while (from < text.size() && (text.at(from) == ' ' || text.at(from) == '\t')) ++from;
    if (from >= text.size() || text.at(from) != '"') return false;
    const int end = text.indexOf('"', from + 1);
    if (end < 0) return false;
    *value = QString::fromUtf8(text.constData() + from + 1, end - from - 1);
    return true;
}

// The first occurrence of `key` only counts.
bool Entry(const QByteArray& text, const char* key, QString* value) {
    const int at = text.indexOf(key);
    if (at < 0) return false;
    return QuotedValue(text, at + static_cast<int>(qstrlen(key)), value);
}

qlonglong Part(const QStringList& parts, int i) {
    if (i >= parts.size()) return 0;
    bool ok = false;
    const qlonglong n = parts.at(i).toLongLong(&ok);
    return ok ? n : 0;
}

}  // namespace

int CompareVersions(const QString& newv, const QString& oldv) {
    const QStringList a = newv.split(QLatin1Char('.'));
    const QStringList b = oldv.split(QLatin1Char('.'));
    // 1.10 against 1.9 ends at the second part with 1, because 10 > 9 as numbers. 1.2 against
    // 1.2.0 runs on to the longer length and gives 0.
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qlonglong x = Part(a, i), y = Part(b, i);
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

VersionsFile ParseVersionsFile(const QByteArray& text, const QString& running) {
    VersionsFile f;
    // The flags tell a quoted empty value (true) from a missing or unclosed one (false); the
    // string is empty in both cases.
    f.hasVersion = Entry(text, "version=", &f.version);
    f.hasDownload = Entry(text, "download=", &f.download);
    f.hasInstructions = Entry(text, "instructions=", &f.instructions);
    static const char kHistory[] = "history_";
    int from = 0;
    for (;;) {
        // A file that begins with a history entry yields no history.
        const int at = text.indexOf(kHistory, from);
        if (at <= 0) break;
        const int equals = text.indexOf('=', at);
        if (equals < 0) break;
        // sizeof counts the terminator, hence the - 1: the version starts 8 bytes after `at` and
        // ends before the equals sign.
        const int start = at + static_cast<int>(sizeof kHistory) - 1;
        const QString version = QString::fromUtf8(text.constData() + start, equals - start);
        QString entry;
        if (QuotedValue(text, equals + 1, &entry) && CompareVersions(version, running) == 1)
            f.history += version + entry;
        from = equals + 1;
    }
    return f;
}

bool IsOfferedDownload(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
