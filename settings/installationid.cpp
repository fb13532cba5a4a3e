#include "installationid.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "wholefile.h"

unsigned char UUIDbuf[16] = {};

namespace {

// Why the identifier in use is not the one on disk (an errno value), 0 once it is: the error of
// the write that failed, or of reading a file that is there and may not be replaced.
int notStored = 0;
bool unreadable = false;

void FreshIdentifier() {
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(UUIDbuf),
                                          sizeof UUIDbuf / sizeof(quint32));
}

// A fresh identifier, readable by the user only, put in place only once all of it is on the
// disk: a file cut short would give another identifier at the next start, and every value
// enciphered with this one could no longer be read.
int StoreIdentifier(const QString& path) {
    notStored =
        WholeFile::replaceSecret(path, QByteArray(reinterpret_cast<const char*>(UUIDbuf), sizeof UUIDbuf));
    return notStored;
}

QString IdentifierPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QString::fromLatin1(kInstallationIdFile));
}

}  // namespace

bool LoadInstallationId(const QString& dataFolder) {
    const QString path = IdentifierPath(dataFolder);
    unreadable = false;
    notStored = 0;
    QFile file(path);
    if (file.exists()) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Unreadable but present: never replace an identifier that may still be the right one.
            notStored = errno;
            unreadable = true;
            FreshIdentifier();
            return false;
        }
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        const QByteArray bytes = file.read(sizeof UUIDbuf + 1);
        if (bytes.size() == static_cast<int>(sizeof UUIDbuf)) {
            memcpy(UUIDbuf, bytes.constData(), sizeof UUIDbuf);
            return true;
        }
        file.close();
    }
    FreshIdentifier();
    QDir().mkpath(dataFolder);
    return StoreIdentifier(path) == 0;
}

int StoreInstallationId(const QString& dataFolder) {
    if (notStored == 0 || unreadable) return notStored;
    QDir().mkpath(dataFolder);
    return StoreIdentifier(IdentifierPath(dataFolder));
}
