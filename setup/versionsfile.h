// The versions file that the update check fetches: plain text holding "version=",
// "download=", "instructions=" and any number of "history_<version>=" entries, each followed by
// a value in double quotes. Also the comparison of dotted version numbers.
#pragma once

#include <QByteArray>
#include <QString>

// Larger replies are refused: the file holds a few lines of text.
constexpr qint64 kMaxVersionsFileBytes = 64 * 1024;

struct VersionsFile {
    QString version;       // empty when the file names none
    QString download;      // empty when the file names none
    QString instructions;  // empty when the file has none
    bool hasVersion = false;
    bool hasDownload = false;
    bool hasInstructions = false;
    // Every history entry newer than the running version: its version followed by its text.
    QString history;
};

// Reads a versions file; `running` is the version whose newer history entries are collected.
VersionsFile ParseVersionsFile(const QByteArray& text, const QString& running);

// 1 when `newv` is newer than `oldv`, -1 when older, 0 when equal. The dotted parts are compared
// as numbers from the left; a missing part counts as 0 and so does a part that is no number.
int CompareVersions(const QString& newv, const QString& oldv);

// Whether an address may be offered for download: a valid https address with a host.
bool IsOfferedDownload(const QString& address);
