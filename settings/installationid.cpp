#include "installationid.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cstring>

unsigned char UUIDbuf[16] = {};

namespace {

void FreshIdentifier() {
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(UUIDbuf),
                                          sizeof UUIDbuf / sizeof(quint32));
}

// A fresh identifier written through a temporary file renamed into place, readable by the
// user only from its first byte on.
bool StoreIdentifier(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) return false;
    file.write(reinterpret_cast<const char*>(UUIDbuf), sizeof UUIDbuf);
    return file.commit();
}

}  // namespace

bool LoadInstallationId(const QString& dataFolder) {
    const QString path = QDir(dataFolder).filePath(QString::fromLatin1(kInstallationIdFile));
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            // Unreadable but present: never replace an identifier that may still be the right one.
            FreshIdentifier();
            return false;
        }
        const QByteArray bytes = file.read(sizeof UUIDbuf + 1);
        if (bytes.size() == static_cast<int>(sizeof UUIDbuf)) {
            memcpy(UUIDbuf, bytes.constData(), sizeof UUIDbuf);
            return true;
        }
    }
    FreshIdentifier();
    QDir().mkpath(dataFolder);
    return StoreIdentifier(path);
}
