// Backup of the data folder and the settings into one ZIP archive, and their restore from one.
// One object serves one operation; its result is true exactly when the error text stays empty.
#pragma once

#include <QDir>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "zipcommon.h"

class QSettings;

// The settings copy's name in the archive and in the folders it passes through.
extern const char migrateSettingsFileName[];

class BackupRestore {
public:
    // `filter`: name patterns separated by ";" ("*.ini;*.csv;"); "*.bak" is always added.
    explicit BackupRestore(const QString& filter);

    bool backupTo(const QString& archive);
    bool restoreFrom(const QString& archive);
    bool addFilesFromDir(const QString& folder, HZIP__* hz);
    bool addFile(const QString& path, const QString& archiveName, HZIP__* hz);
    bool copySettings(QSettings* from, QSettings* to);

    bool copyFile(const QString& from, const QString& to);
    bool CopyDirContents(const QString& from, const QString& to);
    bool doMigrate(const QString& from, const QString& to);
    bool InstanceTo(const QString& path);

    const QString& errorText() const { return error_; }

    // Set by the caller before an operation: the data folder (ending in "/") and the settings
    // store.
    QString actpath;
    QSettings* inisettings = nullptr;
    // The copy helpers leave a target that exists alone.
    bool keepExisting = false;

    // Starts `program` again as a new detached process without arguments, after
    // `giveUpInstance` has released the single-instance key (so the new process does not hand
    // over to this one), and tells the event loop to end. False when the process did not start;
    // the event loop then goes on.
    static bool restartProgram(const QString& program, const std::function<void()>& giveUpInstance);

private:
    struct Restored {
        QString target;
        QString staged;  // empty for a folder
    };

    bool matchesFilters(const QString& fileName) const;
    bool checkArchive(HZIP__* hz, int* entries);
    bool unpackChecked(HZIP__* hz, int entries, const QString& staging, QList<Restored>* items);
    bool moveIn(const QList<Restored>& items);
    bool makeFolders(const QString& path, QStringList* created);
    void closeArchive(HZIP__* hz);

    QString error_;
    QStringList filters_;
    QDir base_;
    // Canonical folders already walked: a link back up the tree is not followed round again.
    QSet<QString> visited_;
};
