// A small file of the program's own that is replaced whole (a phonebook, an icon archive, the
// installation identifier, the editor's note of the file it works on). The new text is written
// beside the old file under a hidden staging name, every write is checked and the data flushed to
// the disk, and only then does it take the old file's place. A disk that is full, a quota or a
// size limit fails the save at the write that meets it: the old file stays as it was and no
// staging file is left behind. (A buffered writer would meet such a failure only when its buffer
// is flushed, after the point where it can still refuse, and publish a cut or empty file.)
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

class WholeFile {
public:
    // The mode of a file only its user may read, and of one others may read too (less the umask).
    static constexpr mode_t kPrivate = 0600;
    static constexpr mode_t kShared = 0666;

    // Replaces the file at `path` with `data`, or creates it with `newMode`. A file that exists
    // keeps its mode, and one the user made read-only is not replaced (EACCES, see
    // PathAccess::readOnly). A symbolic link at `path` keeps pointing to its file, which is the
    // one replaced. Returns 0, or the system's error (an errno value) for PathAccess::writeReason.
    static int replace(const QString& path, const QByteArray& data, mode_t newMode = kPrivate);
    // The same for a key: the new file is readable by the user only, whatever the old one allowed.
    static int replaceSecret(const QString& path, const QByteArray& data);
    // The file that takes new contents for `path`: where `path` is a symbolic link, the file it
    // points to (so the link stays a link), else `path` itself.
    static QString linkTarget(const QString& path);

private:
    static int write(const QString& path, const QByteArray& data, mode_t newMode, bool keepMode);
};
