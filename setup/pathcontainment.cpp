/*
 * Joins a relative name to a folder, returning an empty string as refusal, which callers must
 * check for. The name is first judged as text, then the folders it passes through are resolved on
 * disk; nothing is created.
 */
#include "pathcontainment.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

bool insideOrSame(const QString& path, const QString& root) {
    // The added slash keeps /a/bc from counting as inside /a/b.
    return path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
}

}  // namespace

QString containedPath(const QString& folder, const QString& name) {
    if (name.isEmpty() || name.startsWith('/') || name.startsWith('\\')) return QString();
    if (name.size() >= 2 && name.at(1) == ':') return QString();
    if (name.contains(QChar(0))) return QString();
    QStringList parts;
    for (const QString& part : name.split(QRegularExpression("[/\\\\]"), Qt::SkipEmptyParts)) {
        if (part == "..") return QString();
        if (part != ".") parts.append(part);
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (parts.isEmpty() || root.isEmpty()) return QString();
    // Every folder on the way that exists already must resolve inside the root.
    QString path = root;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        path += '/' + parts[i];
        const QFileInfo step(path);
        // A missing folder ends the walk, since nothing can exist below it. A dangling link also
        // reports as not existing, so it is tested separately and then refused for its empty
        // canonical path.
        if (!step.exists() && !step.isSymLink()) break;
        const QString real = step.canonicalFilePath();
        if (real.isEmpty() || !insideOrSame(real, root) || !step.isDir()) return QString();
    }
    return root + '/' + parts.join('/');
}
