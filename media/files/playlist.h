// A play list: an ordered list of audio files with the parts of each that are to be played or
// rendered, kept in a ".lpl" file in Qt's INI format with paths relative to the list's folder.
#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "LiveLib.h"

class QDir;
class QSettings;

class playlist {
public:
    playlist();
    ~playlist();
    playlist(const playlist&) = delete;
    playlist& operator=(const playlist&) = delete;

    // Reads the list; returns its item count, or 0 when it has none or cannot be read whole
    // (an item whose file is missing fails the load unless keepMissing is set).
    int LoadFile(QString path, bool keepMissing);
    // Writes every item with every part; 0 when the file was written, -1 otherwise, with the
    // system's reason (an errno value) in `error` when one is given. A list that cannot be
    // written keeps its old file whole.
    int SaveFile(int* error = nullptr);
    // Replaces the items by copies of the given ones and saves.
    int WriteNewParts(const FileToPublish* items, int count, int* error = nullptr);
    // Makes path the list's file and writes the given items into it.
    int NewFile(QString path, int count, const FileToPublish* items, int* error = nullptr);
    bool Contains(QString path) const;
    // Points every item of oldPath at newPath; true when any matched. Does not save.
    bool Rename(QString oldPath, QString newPath);

    // The absolute paths of the files a list names, in its order, as LoadFile finds them; empty
    // when the list cannot be read.
    static QStringList FileNames(const QString& path);

    int Count() const { return count; }
    // The items; parts and levels are malloc'ed and belong to the list.
    const FileToPublish* Items() const { return items; }
    QString FilePath() const;

    // Copies a text into a record's fixed fields. A path is held up to the system's limit; a
    // longer one, which the system would refuse to open, is stored empty and answers false. A
    // friendly name is cut at 256 characters.
    static bool SetPath(FileToPublish* item, const QString& path);
    static QString Path(const FileToPublish* item);
    static void SetFriendlyName(FileToPublish* item, const QString& name);
    static QString FriendlyName(const FileToPublish* item);
    // Frees the parts and levels of count records and the array itself.
    static void FreeItems(FileToPublish* items, int count);
    // A new array of count records copying path, friendly name, parts and length.
    static FileToPublish* CopyItems(const FileToPublish* items, int count);

private:
    void Clear();
    // Every key the file gets, with its value, for the list's file in `folder`.
    QVector<QPair<QString, QVariant>> Entries(const QDir& folder) const;
    // Replaces the file at `path` with the list, whole: 0, or the errno; the file then stays as
    // it was.
    int WriteWhole(const QString& path) const;
    static QString ItemFile(const QDir& folder, const QString& name);

    int count = 0;
    FileToPublish* items = nullptr;
    QSettings* settings = nullptr;
};
