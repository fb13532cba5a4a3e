// A file the program writes beside a user's file before it takes that file's place (a copy, a
// render, an import): hidden, made new under a name no one else uses, and short enough for the
// folder's file system however long the user's file name is, so that a name the system took
// for the user's file is never refused for the program's own.
#pragma once

#include <QFile>
#include <QString>

class StagingFile {
public:
    // Creates and opens for writing a new file in the folder of `target`, named
    // "." + target's name + "." + a random part + "." + `kind` ("part", "render", "import"):
    // the name's start is only there to be recognised, so it gives way by whole characters
    // (NameFit) to the random part, the folder's longest name and the system's longest path.
    // Never opens a file that exists. The path, or an empty text with the errno in `error`.
    static QString create(const QString& target, const QString& kind, QFile& out, int* error);
};
