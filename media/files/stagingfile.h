// A file the program writes beside a user's file before it takes that file's place (a copy, a
// render, an import): hidden, made new under a name no one else uses, short enough for the
// folder's file system however long the user's file name is, and reached from its folder, so
// that a name or a path the system took for the user's file is never refused for the program's
// own.
#pragma once

#include <sys/types.h>

#include <QFile>
#include <QString>

#include "engine/files/stagedfile.h"

class StagingFile {
public:
    StagingFile() = default;
    // Removes the file unless it was put in place.
    ~StagingFile() = default;
    StagingFile(const StagingFile&) = delete;
    StagingFile& operator=(const StagingFile&) = delete;

    // Creates and opens for writing a new file in the folder of `target`, named
    // "." + target's name + "." + a random part + "." + `kind` ("part", "render", "import"):
    // the name's start is only there to be recognised, so it gives way by whole characters
    // (NameFit) to the random part and the folder's longest name. Never opens a file that
    // exists. A target whose path is longer than the system takes is refused (ENAMETOOLONG)
    // before anything is written. The file is made with `mode` less the umask. False with the
    // errno in `error`.
    bool create(const QString& target, const QString& kind, int* error, mode_t mode = 0666);
    // The file, open for writing once created.
    QFile& file() { return m_out; }
    // Closes the file and renames it over the target in one step, so that the target is always
    // the old file or the new one, and puts the rename on the disk (syncs the folder): a copy
    // the new file stands in for may go once this returns. False with the errno in `error`; the
    // file is then removed.
    bool replaceTarget(int* error);
    // Closes the file and puts it at `path`, in the target's folder, only while nothing lies
    // there. False with the errno in `error`: EEXIST when the name is taken (the file stays, for
    // another name), else the file is removed.
    bool placeAt(const QString& path, int* error);
    // Closes and removes the file.
    void discard();

    // Puts what was renamed into or out of `folder` on the disk. Best effort: a folder that
    // cannot be opened or flushed does not make a file in it less whole.
    static void syncFolder(const QString& folder);

private:
    int finish();

    StagedFile m_staged;
    QFile m_out;  // over the staged file's descriptor, which it leaves open; closed first
    QString m_target;
};
