// File names that the folder's file system takes: a name the program makes longer than the one
// it was given (a hidden copy's name, "_2" for a taken name) is shortened by whole characters
// until it fits, so that every name the user's file has can be imported.
#pragma once

#include <QString>

class NameFit {
public:
    // The longest file name, in bytes, that `folder`'s file system takes: its own answer, never
    // more than NAME_MAX (255).
    static int maxBytes(const QString& folder);

    // `stem` followed by `tail`, with `stem` shortened at its end by whole characters (never
    // inside one, so a UTF-8 name stays valid) until the name takes at most `limit` bytes in the
    // file-name encoding. The tail is kept whole: a tail longer than `limit` alone stays too long,
    // and the file system then refuses the name.
    static QString fit(const QString& stem, const QString& tail, int limit);

    // A name the user typed for a file that gets `suffix` (".wav") added: typed with that suffix
    // already (in any letter case), the name is taken without it, so the file keeps one. A suffix
    // of several parts (".out.wav", the side of a two-file recording) typed with its extension
    // alone ("Interview.wav") loses that extension: the whole suffix follows it once.
    static QString withoutTypedSuffix(const QString& name, const QString& suffix);
};
