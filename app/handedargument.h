// The program's argument as the window takes it, from the first start or handed over by a later
// one. A file named by a relative path means the file in the folder where that start was given
// it, so the start makes it absolute before anything else sees it: the running program has a
// working folder of its own, and a path it keeps (a play file, a phonebook's source) must still
// mean the same file when the program is next started elsewhere.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class HandedArgument {
    Q_DECLARE_TR_FUNCTIONS(HandedArgument)

public:
    // What a start hands on for `argument` (the bytes of its first argument). A station link, a
    // web or "file:" address and an absolute path stay byte for byte as they are; a relative
    // path becomes this process's working folder, "/" and the argument, byte for byte: symbolic
    // links and ".." are left for the system to follow, as they would have been here. When the
    // working folder cannot be named (it was deleted), the argument is followed by a NUL byte and
    // a note with the system's error; a reader that stops at the first NUL still sees the
    // argument alone.
    static QByteArray Message(const QByteArray& argument);

    // True when the running program would take `argument` as the path of a local file that is
    // not absolute.
    static bool IsRelativeFile(const QByteArray& argument);

    // The system's error (an errno value) for a working folder that could not be named, read
    // from the note of a message; 0 when the message carries none.
    static int FolderError(const QByteArray& message);

    // Why the file `handed` was not opened when its folder could not be named.
    static QString FolderRefusal(int code, const QString& handed);
};
