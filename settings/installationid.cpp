#include "installationid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>

#include "wholefile.h"

unsigned char UUIDbuf[16] = {};

namespace {

void FreshIdentifier() {
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(UUIDbuf),
                                          sizeof UUIDbuf / sizeof(quint32));
}

// A fresh identifier, readable by the user only, put in place only once all of it is on the
// disk: a file cut short would give another identifier at the next start, and every value
// enciphered with this one could no longer be read.
bool StoreIdentifier(const QString& path) {
    return WholeFile::replace(path, QByteArray(reinterpret_cast<const char*>(UUIDbuf), sizeof UUIDbuf)) == 0;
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
