#include "filemove.h"

#include <fcntl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "engine/files/stagedfile.h"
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
    const int code = StagedFile::renameNoReplace(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                                                 QFile::encodeName(to).constData());
    if (code != 0 && error != nullptr) *error = code;
    return code == 0;
}

QString FileMove::copyInto(const QString& from, const QString& folder, const QString& name, int* error,
                           const std::function<void(int)>& progress) {
    int code = 0;
    const QFileInfo wanted(name);
    if (!QDir().mkpath(folder)) code = EACCES;
    // Hidden, so that no list offers the copy before it is whole.
    StagingFile staging;
    const int limit = NameFit::maxBytes(folder);
    if (code == 0)
        staging.create(folder + QLatin1Char('/') + wanted.fileName(), QStringLiteral("import"), &code);
    errno = 0;
    if (code == 0 && !FileStack::copyToFile(from, staging.file(), progress)) code = errno != 0 ? errno : EIO;
    QString placed;
    for (int number = 1; code == 0 && placed.isEmpty() && number <= kMaxNumber; ++number) {
        const QString target = folder + QLatin1Char('/') + numberedName(wanted, number, limit);
        if (staging.placeAt(target, &code)) placed = target;
        if (code == EEXIST) code = 0;
    }
    if (placed.isEmpty() && code == 0) code = EEXIST;
    if (error != nullptr) *error = code;
    return placed;
}
