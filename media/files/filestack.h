// A stack of whole-file snapshots of one file, kept in one folder: the editor's undo and redo
// history, its clipboard and its scratch file are each one of these.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <functional>
#include <vector>

class FileStack {
public:
    // Creates `folder` (with its parents) when missing. An empty pattern becomes "temp_%1.bin";
    // "%1" in the pattern stands for the depth at which a file is made.
    FileStack(const QString& folder, const QString& pattern);
    ~FileStack();
    FileStack(const FileStack&) = delete;
    FileStack& operator=(const FileStack&) = delete;

    // Names the next stack file, deletes whatever lies at that path and hands the path to the
    // caller, who writes the file.
    void getNewFile(QFile& file);
    // Snapshots the current file on top of the stack.
    void push();
    // Restores the newest snapshot into the current file and drops it; older snapshots are tried
    // when a copy fails. True while no error was recorded.
    bool pop();
    // Restores the oldest snapshot into the current file and drops every entry. A copy that
    // fails changes nothing (the error text is set); a missing newest snapshot drops only its
    // entry.
    bool revert();
    // Drops every entry, deleting its file, and forgets the last error.
    void clear();
    // -- edit operations --
    // Moves the newest snapshot over the current file and drops it: renamed in one step when
    // both lie on one file system, else copied as `pop` does; either way it takes the current
    // file's mode. True when the current file was replaced; on failure the current file is
    // unchanged and the entry stays for `dropTop`.
    bool moveTopToCurrent();
    // Drops the newest entry, deleting its file (an edit that failed takes back its snapshot).
    void dropTop();
    // Snapshots the current file as a second name (hard link) for its data where the file system
    // allows, else as `push` does. Only for a caller that next replaces the current file whole
    // (rename): an in-place write to the current file would also change the snapshot.
    void pushLinked();
    QString topFile() const { return m_entries.empty() ? QString() : m_entries.back(); }
    QString bottomFile() const { return m_entries.empty() ? QString() : m_entries.front(); }
    // -- end edit operations --

    // -- undo and redo: a step either happens whole or changes nothing --
    // Snapshots the current file on top of the stack as `push` does. On failure nothing is added,
    // the recorded error stays as it was and the errno comes back in `error`.
    bool snapshot(int* error);
    // Copies the newest snapshot over the current file (replaced whole) and drops it. On failure
    // the current file and every entry stay as they were and the errno comes back in `error`.
    bool restoreTop(int* error);
    // Copies the oldest snapshot over the current file (replaced whole), then drops every entry.
    // On failure the current file and every entry stay as they were and the errno comes back in
    // `error`.
    bool restoreBottom(int* error);
    // -- end undo and redo --

    // A symbolic link is followed: the stack snapshots and replaces the file it points to, and
    // the link stays a link (a relative one would also point nowhere from the stack's folder).
    void setCurrentFile(const QString& path);
    QString currentFile() const { return m_current.fileName(); }
    int depth() const { return static_cast<int>(m_entries.size()); }
    const QString& errorText() const { return m_errorText; }
    void setErrorText(const QString& text) { m_errorText = text; }
    QString folder() const { return m_folder.absolutePath(); }

    // Copies `from` over `to` so that `to` is only ever replaced whole: the copy is written under
    // a hidden name of its own beside `to` (StagingFile: it fits however long `to`'s name or path is),
    // checked, flushed to disk and renamed, with the mode `to` had (a take the user made
    // read-only stays so), and `to`'s folder is synced: a snapshot removed afterwards can never
    // outlive the rename after a power loss. On failure `to` is left as it was, the temporary file
    // is removed and `error` holds the errno. `progress`, when given, hears the percentage copied
    // after each chunk.
    static bool replaceWithCopy(const QString& from, const QString& to,
                                const std::function<void(int percent)>& progress = {}, int* error = nullptr);
    // Copies `from` into `out`, which the caller opened for writing: every read and write
    // checked, flushed to disk. `progress` as above.
    static bool copyToFile(const QString& from, QFile& out,
                           const std::function<void(int percent)>& progress = {});

private:
    // Gives the open file `fd` the mode of `file`, where there is one and the file system takes it.
    static void keepMode(const QString& file, int fd);

    QString m_errorText;
    QString m_pattern;
    QFile m_current;
    QDir m_folder;
    std::vector<QString> m_entries;
};
