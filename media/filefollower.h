// Follows sound files that may still be being written (a recording of this program, sox or
// ffmpeg making a file in a watched folder), so that the player's rows show their lengths once
// the writers are done instead of the few bytes there were when the files appeared.
//
// A followed file is checked once a second while it changes (its size or time of change) and
// for a little after. When it has stayed the same for kQuietChecks checks its writer is taken to
// be done: `finished` reports what its header then says and the checking stops. The file keeps
// a watch of the file system, which costs no checking, so that a writer that paused longer and
// goes on (or fixes the header only at its very end) makes the checks start again.
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

class FileFollower : public QObject {
    Q_OBJECT
public:
    static constexpr int kCheckMs = 1000;
    static constexpr int kQuietChecks = 2;
    // A file changed this recently when it is listed may still be open in its writer.
    static constexpr qint64 kRecentMs = 10000;
    // Files followed at once: a folder filled in one go (a batch conversion) must not cost a
    // watch and a check per file.
    static constexpr int kMaxFollowed = 64;

    explicit FileFollower(QObject* parent = nullptr);

    // Follows a listed sound file when it changed so recently that it may still be written.
    bool followIfRecent(const QFileInfo& file);
    // Follows the file (again); false when kMaxFollowed files are checked already.
    bool follow(const QString& path);
    void forget(const QString& path);
    QStringList followed() const { return m_entries.keys(); }
    bool isFollowing(const QString& path) const { return m_entries.contains(path); }
    // Whether a check is due for this file, or for any file.
    bool isChecking(const QString& path) const;
    bool isChecking() const;

signals:
    // The file changed: `ms` is the audio it holds so far, -1 when its header does not tell.
    void grew(const QString& path, qint64 ms, qint64 bytes);
    // The file has stopped changing. With `complete` its header is finished and `ms` its exact
    // length; otherwise `ms` is as for `grew`.
    void finished(const QString& path, qint64 ms, qint64 bytes, bool complete);

private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        int quiet = 0;
        bool checking = true;
        quint64 order = 0;
    };
    void check();
    void fileChanged(const QString& path);
    bool makeRoom();

    QHash<QString, Entry> m_entries;
    QFileSystemWatcher* m_watcher;
    QTimer* m_timer;
    quint64 m_nextOrder = 0;
};
