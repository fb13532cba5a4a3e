#include "wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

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

// Best effort: a rename is only durable once its folder is on the disk too; a folder that cannot
// be opened or flushed does not make the file less whole.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int WholeFile::replace(const QString& path, const QByteArray& data) {
    const QFileInfo info(path);
    const QString target =
        info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    StagingFile staging;
    int code = 0;
    if (!staging.create(target, QStringLiteral("part"), &code)) return code != 0 ? code : EIO;
    const int fd = staging.file().handle();
    code = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? 0 : errno;
    if (code == 0) code = WriteAll(fd, data);
    // Where the file system reserves its space late, a full disk shows only here.
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    if (code != 0) {
        staging.discard();
        return code;
    }
    if (!staging.replaceTarget(&code)) return code != 0 ? code : EIO;
    SyncFolder(QFileInfo(target).absolutePath());
    return 0;
}
