/*
 * Looks up and records servers' public keys in a text file with one "host type base64-key" entry
 * per line. Checking and adding build the host field with the same helper and read the key type
 * out of the key blob itself, so an added entry is found again by a later check. File access is
 * serialised by one process-wide mutex, which is not recursive.
 */
#include "knownhosts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QStringList>
#include <mutex>

namespace {

// Every reader and writer of the file in this process takes turns.
std::mutex& FileLock() {
    // One mutex serves all KnownHosts objects, whatever their path; a lock per object would let
    // two of them interleave on the same file.
    static std::mutex lock;
    return lock;
}

constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

}  // namespace

KnownHosts::KnownHosts(const QString& path) : path_(path) {}

bool KnownHosts::Ensure() const {
    std::lock_guard<std::mutex> hold(FileLock());
    if (path_.isEmpty()) return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray native = QFile::encodeName(path_);
    // Nothing is truncated, so existing entries survive. O_NOFOLLOW makes the open fail when the
    // file itself is a symbolic link.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The mode given to open counts only when the file is created; this also narrows one that
    // already existed.
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

QString KnownHosts::KeyType(const QByteArray& key) {
    if (key.size() < 4) return QString();
    const auto* p = reinterpret_cast<const unsigned char*>(key.constData());
    // The blob starts with a big-endian length and the type name: 00 00 00 0B gives 11, the length
    // of "ssh-ed25519".
    const quint32 len = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
    if (len == 0 || len > 64 || len > quint32(key.size() - 4)) return QString();
    const QByteArray name = key.mid(4, int(len));
    for (char c : name) {
        // Blanks and control characters are refused because Add writes the name as one field of a
        // blank-separated line.
        if (c <= ' ' || c > '~') return QString();
    }
    return QString::fromLatin1(name);
}

QString KnownHosts::Fingerprint(const QByteArray& key) {
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return QStringLiteral("SHA256:") +
           QString::fromLatin1(digest.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

QString KnownHosts::HostField(const QString& host, int port) {
    // Port 22 leaves the bare name, while Example.org on port 2222 gives "[example.org]:2222".
    // Lower case matters for hashed entries, whose comparison is exact.
    if (port == 22) return host.toLower();
    return QStringLiteral("[%1]:%2").arg(host.toLower()).arg(port);
}

// A field is a comma-separated list of names or one hashed name ("|1|salt|hash").
bool KnownHosts::HostMatches(const QString& field, const QString& wanted) {
    if (field.startsWith(QLatin1String("|1|"))) {
        const QStringList parts = field.split('|');
        // The leading bar yields an empty first part: "", "1", salt, hash.
        if (parts.size() != 4) return false;
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        const QByteArray hash = QByteArray::fromBase64(parts[3].toLatin1());
        // The salt is the HMAC key and the host field the message.
        const QByteArray mine =
            QMessageAuthenticationCode::hash(wanted.toUtf8(), salt, QCryptographicHash::Sha1);
        return !hash.isEmpty() && mine == hash;
    }
    for (const QString& name : field.split(',')) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

int KnownHosts::Check(const QString& host, int port, const QByteArray& key) const {
    const QString type = KeyType(key);
    if (type.isEmpty()) return kError;
    std::lock_guard<std::mutex> hold(FileLock());
    QFile file(path_);
    if (!file.exists()) return kUnknown;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return kError;
    const QString wanted = HostField(host, port);
    bool seen = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        QStringList fields = line.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        bool revoked = false;
        if (!fields.isEmpty() && fields[0].startsWith('@')) {
            // Certificate authorities are not used here; a revoked key is never trusted.
            revoked = fields[0] == QLatin1String("@revoked");
            if (!revoked) continue;
            fields.removeFirst();
        }
        if (fields.size() < 3 || !HostMatches(fields[0], wanted)) continue;
        const QByteArray stored = QByteArray::fromBase64(fields[2].toLatin1());
        if (revoked) {
            if (stored == key) return kChanged;
            continue;
        }
        seen = true;
        // A differing key does not end the search, since a host may have several lines, for
        // instance one per key type. Only when none of them matches does the result become
        // kChanged.
        if (fields[1] == type && stored == key) return kKnown;
    }
    return seen ? kChanged : kUnknown;
}

bool KnownHosts::Add(const QString& host, int port, const QByteArray& key) const {
    const QString type = KeyType(key);
    // Ensure takes the file lock itself, so it must return before the lock below is taken; calling
    // it under that lock would deadlock.
    if (type.isEmpty() || !Ensure()) return false;
    std::lock_guard<std::mutex> hold(FileLock());
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray line =
        HostField(host, port).toUtf8() + ' ' + type.toLatin1() + ' ' + key.toBase64() + '\n';
    // The write may only fill QFile's buffer; flushing here lets a failed write show in the
    // result.
    return file.write(line) == line.size() && file.flush();
}
