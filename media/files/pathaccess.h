// Why the system refuses a file, in words a user can act on: every window that opens a file
// the user chose (play file, editor, upload) tells the reason instead of a bare error number.
#pragma once

#include <QCoreApplication>
#include <QString>

class PathAccess {
    Q_DECLARE_TR_FUNCTIONS(PathAccess)

public:
    // 0 when the file at `path` opens for reading; otherwise the system's error (an errno value;
    // EISDIR for a folder). Opening does not block on a pipe or a device and changes nothing.
    static int openError(const QString& path);
    // Empty when the file opens for reading; otherwise the reason, in words.
    static QString readRefusal(const QString& path);

    // The words for the error `code` (an errno value) that the system gave for `path`. A name
    // too long is told with its lengths and the system's limits.
    static QString reason(int code, const QString& path);
    // The same for a file the program tried to write at `path` (create, fill, put in place): a
    // folder that may not be written, a full disk, a size limit, a read-only disk.
    static QString writeReason(int code, const QString& path);
    // True when a file lies at `path` that the user made read-only: its mode lets no one write
    // it, or it does not let this user. The program never replaces such a file (it refuses with
    // EACCES), although its folder would let it put another file in its place.
    static bool readOnly(const QString& path);

    // A name as a message shows it on a line of its own: a name of a few hundred bytes would run
    // past the box's edge (a name has no spaces to wrap at), so its start and end stand for it.
    static QString shownName(const QString& name);
    // A path as a message shows it: each of its names as shownName shows it (the line may wrap
    // after each "/").
    static QString shownPath(const QString& path);
};
