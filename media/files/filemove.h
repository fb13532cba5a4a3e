// Puts a finished file under a name only while that name is free: a file that lies there, or
// appears there meanwhile (a recording, a render, another import), is never replaced.
#pragma once

#include <QString>
#include <functional>

class FileMove {
public:
    // Renames `from` to `to` unless something lies at `to`; the kernel decides atomically.
    // False with the errno in `error` (EEXIST when the name is taken).
    static bool noReplace(const QString& from, const QString& to, int* error = nullptr);

    // Copies `from` into `folder` as `name`, or as "<base>_2.<suffix>", "_3", ... when that is
    // taken (a base too long for "_2" within the file system's longest name loses characters at
    // its end). The copy is written whole under a hidden name of its own first (every read and write
    // checked, flushed to disk), so a failure leaves no partial file, two copies at once never
    // touch each other's file, and the source is only read.
    // `progress` hears the percentage copied. The new path, or an empty text with the errno in
    // `error`.
    static QString copyInto(const QString& from, const QString& folder, const QString& name,
                            int* error = nullptr, const std::function<void(int percent)>& progress = {});
};
