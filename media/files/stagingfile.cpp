#include "stagingfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <climits>

#include "namefit.h"

bool StagingFile::create(const QString& target, const QString& kind, int* error, mode_t mode) {
    discard();
    // The folder and the name as given: the file goes where the target's own path leads.
    m_target = target;
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : target.left(slash);
    const QString name = target.mid(slash + 1);
    int code = QFile::encodeName(m_target).size() >= PATH_MAX ? ENAMETOOLONG : 0;
    // Only the folder's longest name counts: the file is made from the folder, so the folder's
    // own path may take all the rest the system allows.
    const int limit = NameFit::maxBytes(folder);
    const auto namer = [&](const std::string& token) {
        const QString tail = QLatin1Char('.') + QString::fromLatin1(token.c_str()) + QLatin1Char('.') + kind;
        return QFile::encodeName(NameFit::fit(QLatin1Char('.') + name, tail, limit)).toStdString();
    };
    if (code == 0) code = m_staged.create(QFile::encodeName(folder).toStdString(), namer, mode);
    if (code == 0 && !m_out.open(m_staged.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        code = EIO;
    if (code != 0) discard();
    if (error != nullptr) *error = code;
    return code == 0;
}

// Everything written reaches the descriptor, and the descriptor is closed.
int StagingFile::finish() {
    bool written = m_out.error() == QFileDevice::NoError && (!m_out.isOpen() || m_out.flush());
    m_out.close();
    written = written && m_out.error() == QFileDevice::NoError;
    const int code = m_staged.close();
    return written ? code : EIO;
}

bool StagingFile::replaceTarget(int* error) {
    int code = finish();
    if (code == 0) code = m_staged.replace(QFile::encodeName(m_target).toStdString());
    if (code != 0) discard();
    // Until its folder is on the disk a power loss may forget the rename while it keeps a later
    // removal elsewhere (a snapshot on another file system): the old file would be all that is left.
    if (code == 0) syncFolder(QFileInfo(m_target).absolutePath());
    if (error != nullptr) *error = code;
    return code == 0;
}

bool StagingFile::placeAt(const QString& path, int* error) {
    int code = finish();
    if (code == 0) code = m_staged.placeAt(QFile::encodeName(path).toStdString());
    if (code != 0 && code != EEXIST) discard();
    if (error != nullptr) *error = code;
    return code == 0;
}

void StagingFile::syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void StagingFile::discard() {
    m_out.close();
    m_staged.discard();
}
