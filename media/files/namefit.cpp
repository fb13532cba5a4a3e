#include "namefit.h"

#include <unistd.h>

#include <QFile>
#include <QTextBoundaryFinder>
#include <climits>

int NameFit::maxBytes(const QString& folder) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 && limit < NAME_MAX ? int(limit) : NAME_MAX;
}

QString NameFit::fit(const QString& stem, const QString& tail, int limit) {
    const int tailBytes = QFile::encodeName(tail).size();
    if (QFile::encodeName(stem).size() + tailBytes <= limit) return stem + tail;
    // The longest start of the stem that ends between two characters as a reader sees them (a
    // letter and its accents stay together; a surrogate pair is never split).
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    int kept = 0;
    for (int at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        if (QFile::encodeName(stem.left(at)).size() + tailBytes > limit) break;
        kept = at;
    }
    return stem.left(kept) + tail;
}

QString NameFit::withoutTypedSuffix(const QString& name, const QString& suffix) {
    if (suffix.size() < 2) return name;
    if (name.endsWith(suffix, Qt::CaseInsensitive)) return name.left(name.size() - suffix.size());
    // The extension alone of a suffix of several parts: the suffix is added whole.
    const int last = suffix.lastIndexOf(QLatin1Char('.'));
    return last > 0 ? withoutTypedSuffix(name, suffix.mid(last)) : name;
}
