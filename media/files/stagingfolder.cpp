#include "stagingfolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>

#include "namefit.h"
#include "stagingfile.h"

namespace {

// Random names: a hundred taken ones in a row mean something else is wrong.
constexpr int kAttempts = 100;

QString Token() {
    return QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, QLatin1Char('0'));
}

}  // namespace

StagingFolder::~StagingFolder() {
    remove();
}

int StagingFolder::create(const QString& target) {
    remove();
    m_target = target;
    if (QFile::encodeName(target).size() >= PATH_MAX) return ENAMETOOLONG;
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    m_parent = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_parent < 0) return errno;
    const int limit = NameFit::maxBytes(folder);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString name = NameFit::fit(QLatin1Char('.') + info.fileName(),
                                          QLatin1Char('.') + Token() + QStringLiteral(".save"), limit);
        const QByteArray local = QFile::encodeName(name);
        if (::mkdirat(m_parent, local.constData(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        m_name = name;
        m_folder = ::openat(m_parent, local.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folder >= 0) return 0;
        const int code = errno;
        remove();
        return code;
    }
    return EEXIST;
}

// Through the descriptor of the target's folder: the path stays short, and the folder's random
// name makes it one no earlier save had (Qt keeps what it read of a path in memory). Without
// /proc (a bare container) the folder's own path serves, which any but the longest paths fit.
QString StagingFolder::filePath(const QString& name) const {
    const QString viaDescriptor = QStringLiteral("/proc/self/fd/%1/").arg(m_parent) + m_name;
    const QString folder = ::access(QFile::encodeName(viaDescriptor).constData(), X_OK) == 0
                               ? viaDescriptor
                               : QFileInfo(m_target).absolutePath() + QLatin1Char('/') + m_name;
    return folder + QLatin1Char('/') + name;
}

int StagingFolder::replaceTarget(const QString& name) {
    if (m_folder < 0) return ENOENT;
    const QByteArray local = QFile::encodeName(name);
    const int fd = ::openat(m_folder, local.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The old file's mode where the file system takes one: one that keeps no modes of files (FAT,
    // mounted for another user) refuses any change, and the file is as whole without it.
    struct stat old;
    if (::stat(QFile::encodeName(m_target).constData(), &old) == 0) ::fchmod(fd, old.st_mode & 0777);
    int code = 0;
    if (::fsync(fd) != 0) code = errno;
    ::close(fd);
    if (code == 0 &&
        ::renameat(m_folder, local.constData(), AT_FDCWD, QFile::encodeName(m_target).constData()) != 0)
        code = errno;
    if (code == 0) StagingFile::syncFolder(QFileInfo(m_target).absolutePath());
    return code;
}

void StagingFolder::remove() {
    if (m_folder >= 0) {
        // Whatever the writer left in it (a temporary file, a lock) goes with it.
        if (DIR* dir = ::fdopendir(::dup(m_folder))) {
            while (const dirent* entry = ::readdir(dir)) {
                const QByteArray name(entry->d_name);
                if (name != "." && name != "..") ::unlinkat(m_folder, name.constData(), 0);
            }
            ::closedir(dir);
        }
        ::close(m_folder);
        m_folder = -1;
    }
    if (m_parent >= 0) {
        if (!m_name.isEmpty()) ::unlinkat(m_parent, QFile::encodeName(m_name).constData(), AT_REMOVEDIR);
        ::close(m_parent);
        m_parent = -1;
    }
    m_name.clear();
}
