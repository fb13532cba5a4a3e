#include "filestack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "stagingfile.h"
#include "wholefile.h"

namespace {

constexpr qint64 kCopyChunk = 1 << 20;

bool writeAll(QFile& out, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 n = out.write(data, size);
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

// Streams `in` into `out`, checking every read and write; a short write (full disk, file size
// limit) fails the copy instead of leaving a cut file that looks complete.
bool copyContents(QFile& in, QFile& out, const std::function<void(int)>& progress) {
    std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    const qint64 size = in.size();
    qint64 total = 0;
    for (;;) {
        const qint64 n = in.read(buffer.get(), kCopyChunk);
        if (n < 0) return false;
        if (n == 0) break;
        if (!writeAll(out, buffer.get(), n)) return false;
        total += n;
        if (progress && size > 0) progress(int(qMin<qint64>(total, size) * 100 / size));
    }
    if (!out.flush()) return false;
    // The rename that follows must not be able to publish a name whose data never reached the
    // disk, or a crash right after it would leave an empty or cut file behind.
    if (::fsync(out.handle()) != 0) return false;
    return total == in.size();
}

}  // namespace

FileStack::FileStack(const QString& folder, const QString& pattern)
    : m_pattern(pattern.isEmpty() ? QStringLiteral("temp_%1.bin") : pattern), m_folder(folder) {
    if (!m_folder.exists()) m_folder.mkpath(QStringLiteral("."));
}

FileStack::~FileStack() {
    clear();
}

bool FileStack::copyToFile(const QString& from, QFile& out, const std::function<void(int)>& progress) {
    QFile in(from);
    return in.open(QIODevice::ReadOnly) && copyContents(in, out, progress);
}

bool FileStack::replaceWithCopy(const QString& from, const QString& to,
                                const std::function<void(int)>& progress, int* error) {
    StagingFile part;
    int code = 0;
    if (part.create(to, QStringLiteral("part"), &code)) {
        keepMode(to, part.file().handle());
        errno = 0;
        if (!copyToFile(from, part.file(), progress)) code = errno != 0 ? errno : EIO;
        // The rename swaps the name over in one step, so `to` is always either the old or the new file.
        if (code == 0) part.replaceTarget(&code);
    }
    if (error != nullptr) *error = code;
    return code == 0;
}

void FileStack::setCurrentFile(const QString& path) {
    m_current.setFileName(WholeFile::linkTarget(path));
}

void FileStack::getNewFile(QFile& file) {
    const QString name = m_pattern.contains(QStringLiteral("%1")) ? m_pattern.arg(depth()) : m_pattern;
    const QString path = m_folder.absolutePath() + QLatin1Char('/') + name;
    file.setFileName(path);
    QFile::remove(path);
    m_entries.push_back(path);
}

void FileStack::push() {
    QFile entry;
    getNewFile(entry);
    if (!replaceWithCopy(m_current.fileName(), entry.fileName())) {
        m_entries.pop_back();
        m_errorText = QStringLiteral("push current failed");
    }
}

bool FileStack::pop() {
    if (m_entries.empty()) return false;
    const QString top = m_entries.back();
    m_entries.pop_back();
    if (!QFile::exists(top)) {
        m_errorText = QStringLiteral("copy top stack item none existing file");
    } else if (replaceWithCopy(top, m_current.fileName())) {
        QFile::remove(top);
    } else {
        m_errorText = QStringLiteral("copy top stack item to the current failed");
        pop();
    }
    return m_errorText.isEmpty();
}

// The original is restored whole before any snapshot goes: a copy that fails (a full disk)
// leaves the file, every entry and every snapshot as they were, so the revert can be tried again.
bool FileStack::revert() {
    if (m_entries.empty()) return false;
    // A newest snapshot gone behind the stack's back only drops its entry.
    if (!QFile::exists(m_entries.back())) {
        m_entries.pop_back();
        return m_errorText.isEmpty();
    }
    int code = 0;
    if (!restoreBottom(&code)) m_errorText = QStringLiteral("copy last stack item to the current failed");
    return m_errorText.isEmpty();
}

void FileStack::clear() {
    while (!m_entries.empty()) {
        QFile::remove(m_entries.back());
        m_entries.pop_back();
    }
    m_errorText.clear();
}

// Best effort: a file system that keeps no modes of files (FAT, mounted for another user) refuses
// any change of one, and its files are as whole without it.
void FileStack::keepMode(const QString& file, int fd) {
    struct stat old;
    if (::stat(QFile::encodeName(file).constData(), &old) == 0) ::fchmod(fd, old.st_mode & 0777);
}

// -- edit operations --
bool FileStack::moveTopToCurrent() {
    if (m_entries.empty()) return false;
    const QString top = m_entries.back();
    const QString current = m_current.fileName();
    bool ok = false;
    {
        QFile made(top);
        ok = made.open(QIODevice::ReadOnly);
        if (ok) keepMode(current, made.handle());
    }
    // A rename within one file system publishes the finished file without copying it again.
    if (ok) ok = std::rename(QFile::encodeName(top).constData(), QFile::encodeName(current).constData()) == 0;
    if (ok) StagingFile::syncFolder(QFileInfo(current).absolutePath());
    if (!ok && errno == EXDEV) ok = replaceWithCopy(top, current);
    if (!ok) return false;
    QFile::remove(top);
    m_entries.pop_back();
    return true;
}

void FileStack::pushLinked() {
    QFile entry;
    getNewFile(entry);
    if (::link(QFile::encodeName(m_current.fileName()).constData(),
               QFile::encodeName(entry.fileName()).constData()) == 0)
        return;
    m_entries.pop_back();
    push();
}

void FileStack::dropTop() {
    if (m_entries.empty()) return;
    QFile::remove(m_entries.back());
    m_entries.pop_back();
}
// -- end edit operations --

// -- undo and redo --
bool FileStack::snapshot(int* error) {
    QFile entry;
    getNewFile(entry);
    if (replaceWithCopy(m_current.fileName(), entry.fileName(), {}, error)) return true;
    m_entries.pop_back();
    return false;
}

bool FileStack::restoreBottom(int* error) {
    if (m_entries.empty()) {
        *error = ENOENT;
        return false;
    }
    if (!replaceWithCopy(m_entries.front(), m_current.fileName(), {}, error)) return false;
    while (!m_entries.empty()) dropTop();
    return true;
}

bool FileStack::restoreTop(int* error) {
    if (m_entries.empty()) {
        *error = ENOENT;
        return false;
    }
    if (!replaceWithCopy(m_entries.back(), m_current.fileName(), {}, error)) return false;
    dropTop();
    return true;
}
// -- end undo and redo --
