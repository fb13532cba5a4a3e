#include "stagingfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>

#include "namefit.h"

namespace {

// Names are random: a hundred taken ones in a row mean something else is wrong.
constexpr int kAttempts = 100;

}  // namespace

QString StagingFile::create(const QString& target, const QString& kind, QFile& out, int* error) {
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // Within the folder's longest name, and within the system's longest path for a folder that
    // already takes most of it.
    const int room = PATH_MAX - 1 - QFile::encodeName(folder).size() - 1;
    const int limit = std::min(NameFit::maxBytes(folder), room);
    int code = EEXIST;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString token = QString::number(QRandomGenerator::global()->generate(), 16);
        const QString name = NameFit::fit(QLatin1Char('.') + info.fileName(),
                                          QLatin1Char('.') + token + QLatin1Char('.') + kind, limit);
        const QString path = folder + QLatin1Char('/') + name;
        // Exclusive: two writers of one name at once never write into or remove each other's file.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            code = errno;
            break;
        }
        if (out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            if (error != nullptr) *error = 0;
            return path;
        }
        ::close(fd);
        ::unlink(QFile::encodeName(path).constData());
        code = EIO;
        break;
    }
    if (error != nullptr) *error = code;
    return QString();
}
