#include "filemove.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "filestack.h"
#include "namefit.h"
#include "stagingfile.h"

namespace {

// A folder full of "take_2" .. "take_999" is not worth walking further.
constexpr int kMaxNumber = 999;

// The name itself, or "<base>_<number>.<suffix>" from 2 on; the base is shortened as far as the
// file system's `limit` needs, so that a long name gets its "_2" too.
QString numberedName(const QFileInfo& name, int number, int limit) {
    const QString suffix = name.suffix();
    const QString base = suffix.isEmpty() ? name.fileName() : name.completeBaseName();
    const QString tail = (number < 2 ? QString() : QStringLiteral("_%1").arg(number)) +
                         (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    return NameFit::fit(base, tail, limit);
}

}  // namespace

bool FileMove::noReplace(const QString& from, const QString& to, int* error) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
    int code = errno;
    if (code == EINVAL || code == ENOSYS) {
        // File systems without the no-replace flag: a hard link fails on an existing name too.
        if (link(a.constData(), b.constData()) == 0) {
            if (unlink(a.constData()) == 0) return true;
            code = errno;
            unlink(b.constData());
        } else {
            code = errno;
        }
    }
    if (error != nullptr) *error = code;
    return false;
}

QString FileMove::copyInto(const QString& from, const QString& folder, const QString& name, int* error,
                           const std::function<void(int)>& progress) {
    int code = 0;
    const QFileInfo wanted(name);
    if (!QDir().mkpath(folder)) code = EACCES;
    // Hidden, so that no list offers the copy before it is whole.
    QFile out;
    const int limit = NameFit::maxBytes(folder);
    const QString staging = code == 0 ? StagingFile::create(folder + QLatin1Char('/') + wanted.fileName(),
                                                            QStringLiteral("import"), out, &code)
                                      : QString();
    errno = 0;
    if (code == 0 && !FileStack::copyToFile(from, out, progress)) code = errno != 0 ? errno : EIO;
    out.close();
    if (code == 0 && out.error() != QFileDevice::NoError) code = EIO;
    QString placed;
    for (int number = 1; code == 0 && placed.isEmpty() && number <= kMaxNumber; ++number) {
        const QString target = folder + QLatin1Char('/') + numberedName(wanted, number, limit);
        if (noReplace(staging, target, &code)) placed = target;
        if (code == EEXIST) code = 0;
    }
    if (placed.isEmpty() && code == 0) code = EEXIST;
    if (placed.isEmpty() && !staging.isEmpty()) QFile::remove(staging);
    if (error != nullptr) *error = code;
    return placed;
}
