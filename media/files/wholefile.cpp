#include "wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "pathaccess.h"
#include "stagingfile.h"

namespace {

// Writes every byte straight to the descriptor: 0, or the error the write met.
int WriteAll(int fd, const QByteArray& data) {
    for (qint64 done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

}  // namespace

int WholeFile::replace(const QString& path, const QByteArray& data, mode_t newMode) {
    return write(path, data, newMode, true);
}

int WholeFile::replaceSecret(const QString& path, const QByteArray& data) {
    return write(path, data, kPrivate, false);
}

QString WholeFile::linkTarget(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
}

int WholeFile::write(const QString& path, const QByteArray& data, mode_t newMode, bool keepMode) {
    const QString target = linkTarget(path);
    // A file the user made read-only keeps its text, as the save through Qt kept it.
    if (PathAccess::readOnly(target)) return EACCES;
    struct stat old;
    const bool exists = keepMode && ::stat(QFile::encodeName(target).constData(), &old) == 0;
    StagingFile staging;
    int code = 0;
    // Readable by the user only until it has the old file's mode: the text may be private.
    if (!staging.create(target, QStringLiteral("part"), &code, exists ? S_IRUSR | S_IWUSR : newMode))
        return code != 0 ? code : EIO;
    const int fd = staging.file().handle();
    if (exists) code = ::fchmod(fd, old.st_mode & 0777) == 0 ? 0 : errno;
    if (code == 0) code = WriteAll(fd, data);
    // Where the file system reserves its space late, a full disk shows only here.
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    if (code != 0) {
        staging.discard();
        return code;
    }
    if (!staging.replaceTarget(&code)) return code != 0 ? code : EIO;
    return 0;
}
