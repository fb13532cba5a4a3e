/*
 * Turns errno codes from opening or writing a path into translated sentences for the user. Reading
 * goes through one chain: the path is opened as a trial, the resulting code is put into words, and
 * an empty text means that it opened. Write errors get their own wording first and fall back to
 * the read wording for the rest. Nothing is kept between calls, so an answer holds only for the
 * moment it was asked.
 */
#include "pathaccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <cstring>

#include "namefit.h"

namespace {

// ENAMETOOLONG does not tell whether the whole path or one name in it was too long, so both are
// measured here in encoded bytes, not characters.
QString tooLong(const QString& path) {
    const int bytes = QFile::encodeName(path).size();
    // PATH_MAX counts the terminating zero byte: with 4096, a path of 4095 bytes still fits and
    // one of 4096 does not.
    if (bytes >= PATH_MAX)
        return PathAccess::tr("The path is %1 bytes long; the system takes paths of at most %2 bytes.")
            .arg(bytes)
            .arg(PATH_MAX - 1);
    // The first name on the path that its folder's file system cannot hold.
    const QStringList names = path.split(QLatin1Char('/'));
    QString folder = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString& name : names) {
        if (name.isEmpty()) continue;
        // Asked anew for each folder, since a path can cross into a file system with another
        // limit.
        const int limit = NameFit::maxBytes(folder);
        const int nameBytes = QFile::encodeName(name).size();
        if (nameBytes > limit)
            return PathAccess::tr(
                       "The name \"%1\" is %2 bytes long; the system takes names of at most %3 bytes.")
                .arg(PathAccess::shownName(name))
                .arg(nameBytes)
                .arg(limit);
        folder = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    }
    return PathAccess::tr("The path is too long for the system.");
}

}  // namespace

QString PathAccess::reason(int code, const QString& path) {
    switch (code) {
        case ENOENT:
            return PathAccess::tr("File not found");
        case ENAMETOOLONG:
            return tooLong(path);
        case EACCES:
        case EPERM:
            return PathAccess::tr("Permission denied: the file or a folder on its path may not be read.");
        case ENOTDIR:
            return PathAccess::tr("A part of the path is not a folder.");
        case ELOOP:
            return PathAccess::tr("The path holds too many symbolic links, or a link that leads to itself.");
        case EISDIR:
            return PathAccess::tr("This is a folder, not a file.");
        default:
            // The system's own words, in the language the program runs in where the system
            // has them.
            return QString::fromLocal8Bit(strerror(code));
    }
}

QString PathAccess::writeReason(int code, const QString& path) {
    switch (code) {
        case ENOENT:
            return PathAccess::tr("The folder does not exist.");
        case EACCES:
        case EPERM:
            // A missing file or a folder is not read-only here, so the blame then falls on the
            // folder.
            if (readOnly(path)) return PathAccess::tr("Permission denied: the file is read-only.");
            return PathAccess::tr("Permission denied: the folder may not be written.");
        case ENOSPC:
            return PathAccess::tr("The disk is full.");
        case EDQUOT:
            return PathAccess::tr("The disk quota is used up.");
        case EFBIG:
            return PathAccess::tr("The file would be larger than the system allows.");
        case EROFS:
            return PathAccess::tr("The disk is read-only.");
        default:
            return reason(code, path);
    }
}

// Root may write any file, so the mode is asked too: a file without any write permission was
// made read-only on purpose. The effective ids are asked, as opening the file would.
bool PathAccess::readOnly(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    struct stat info;
    if (path.isEmpty() || ::stat(local.constData(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    // EROFS is left out because there the whole disk refuses writing, not this file.
    return ::faccessat(AT_FDCWD, local.constData(), W_OK, AT_EACCESS) != 0 && errno != EROFS;
}

// A whole character is never split: a surrogate pair stays together, so the text stays valid.
QString PathAccess::shownName(const QString& name) {
    const int keep = 24;
    // A name of 49 units stays as it is; one of 50 becomes 24 + the ellipsis + 24, which is 49.
    if (name.size() <= 2 * keep + 1) return name;
    int head = keep, tail = keep;
    if (name.at(head - 1).isHighSurrogate()) --head;
    if (name.at(name.size() - tail).isLowSurrogate()) --tail;
    return name.left(head) + QChar(0x2026) + name.right(tail);
}

// Empty parts survive the split, so a leading or doubled slash comes back in the joined text.
QString PathAccess::shownPath(const QString& path) {
    QStringList names = path.split(QLatin1Char('/'));
    for (QString& name : names) name = shownName(name);
    return names.join(QLatin1Char('/'));
}

int PathAccess::openError(const QString& path) {
    if (path.isEmpty()) return ENOENT;
    const QByteArray local = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang.
    const int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno;
    struct stat info;
    // A folder opens for reading without an error, so its type has to be asked separately.
    const bool folder = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    return folder ? EISDIR : 0;
}

QString PathAccess::readRefusal(const QString& path) {
    const int code = openError(path);
    return code != 0 ? reason(code, path) : QString();
}
