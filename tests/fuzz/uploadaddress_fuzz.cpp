// Server addresses and known-hosts files from outside: never a crash, and an accepted
// address always yields a host without separators and a port in range.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "knownhosts.h"
#include "uploadaddress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    UploadAddress a;
    if (a.Parse(QString::fromUtf8(bytes)) == UploadAddress::kOk) {
        if (a.Host().isEmpty() || a.Host().contains('/') || a.Host().contains('@') || a.Port() < 1 ||
            a.Port() > 65535 || a.Host().contains('\n') || a.Path().contains('\r') || a.Path().contains('\n'))
            __builtin_trap();
        (void)a.RemoteFolder(QStringLiteral("dir"));
    }
    static QTemporaryDir* dir = new QTemporaryDir;
    const QString path = dir->filePath(QStringLiteral("known_hosts"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(bytes);
        f.close();
        KnownHosts store(path);
        store.Check(QStringLiteral("host"), 2222, bytes.left(64));
        store.Check(QStringLiteral("host"), 22, QByteArray("\0\0\0\x0bssh-ed25519", 15));
    }
    return 0;
}
