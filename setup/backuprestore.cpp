#include "backuprestore.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/files/stagedfile.h"
#include "pathcontainment.h"
#include "settingsstore.h"
#include "unzip.h"
#include "zip.h"

const char migrateSettingsFileName[] = "settings.ini.bak";

namespace {

constexpr qint64 kCopyBlock = 10000;
const QString kNotBackup = QStringLiteral("Not a vesk backup archive !");
const QString kCorrupt = QStringLiteral("Corrupt zip archive");

QByteArray nativeName(const QString& path) {
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

bool isFolderEntry(const ZIPENTRY& ze) {
    return (ze.attr & 0xF000) == 0x4000;
}

// Regular files only: an entry of no Unix type comes from a system that has none.
bool isPlainFileEntry(const ZIPENTRY& ze) {
    const unsigned long type = ze.attr & 0xF000;
    return type == 0 || type == 0x8000;
}

// Copies a file's bytes into a new private file; false when any byte did not arrive.
bool copyInto(const QString& from, QFile* to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) return false;
        if (to->write(block) != block.size()) return false;
    }
    return to->flush();
}

}  // namespace

BackupRestore::BackupRestore(const QString& filter) {
    filters_ = filter.split(';', Qt::SkipEmptyParts);
    filters_.append(QStringLiteral("*.bak"));
}

bool BackupRestore::matchesFilters(const QString& fileName) const {
    return QDir::match(filters_, fileName);
}

void BackupRestore::closeArchive(HZIP__* hz) {
    if (hz == nullptr) return;
    if (IsZipHandleU(hz))
        CloseZipU(hz);
    else
        CloseZipZ(hz);
}

bool BackupRestore::addFile(const QString& path, const QString& archiveName, HZIP__* hz) {
    const ZRESULT r = ZipAdd(hz, nativeName(archiveName).constData(), nativeName(path).constData());
    if (r == ZR_OK) return true;
    error_ = QStringLiteral("Archive error %1, ").arg(r);
    return false;
}

bool BackupRestore::addFilesFromDir(const QString& folder, HZIP__* hz) {
    QDir dir(folder);
    if (!dir.exists()) return true;
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (visited_.contains(real)) return true;
    visited_.insert(real);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (!addFilesFromDir(folder + sub + '/', hz)) return false;
    dir.setNameFilters(filters_);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted))
        if (!addFile(folder + name, base_.relativeFilePath(folder + name), hz)) return false;
    return true;
}

bool BackupRestore::copySettings(QSettings* from, QSettings* to) {
    const QStringList keys = from->allKeys();
    if (keys.isEmpty()) return false;
    for (const QString& key : keys) to->setValue(key, from->value(key));
    // Written only with room for all of it: a copy cut short would pass for the settings.
    return SettingsStore::save(to, QFileInfo(from->fileName()).size()) == 0;
}

bool BackupRestore::backupTo(const QString& archive) {
    error_.clear();
    if (inisettings == nullptr) {
        error_ = QStringLiteral("SET inisettings actpath FIRST");
        return false;
    }
    // The archive grows under a private name beside the target and replaces it only when whole,
    // so a failed backup keeps the archive that was there. The name is short and made from the
    // folder: a target whose name or path takes all the system allows still gets it. Readable by
    // the user only, as the settings it holds.
    const QFileInfo target(archive);
    QDir().mkpath(target.absolutePath());
    StagedFile partial;
    const bool made = QFile::encodeName(archive).size() < PATH_MAX &&
                      partial.create(
                          nativeName(target.absolutePath()).toStdString(),
                          [](const std::string& token) { return ".vesk-backup-" + token; }, 0600) == 0;
    // The archive's own stream, so that closing it leaves the file to `partial`.
    FILE* out = made ? fdopen(dup(partial.fd()), "wb") : nullptr;
    HZIP__* hz = out != nullptr ? CreateZipHandle(out, nullptr) : nullptr;
    if (hz == nullptr) {
        if (out != nullptr) fclose(out);
        error_ = QStringLiteral("Cannot create archive %1").arg(archive);
        return false;
    }
    base_ = QDir(actpath);
    visited_.clear();
    if (!addFilesFromDir(actpath, hz)) error_ += QStringLiteral("Cannot backup settings to %1").arg(archive);

    QTemporaryDir privateDir;
    const QString copyPath = privateDir.path() + '/' + migrateSettingsFileName;
    {
        QSettings copy(copyPath, QSettings::IniFormat);
        if (!privateDir.isValid() || !copySettings(inisettings, &copy))
            error_ = QStringLiteral("Cannot create settings %1").arg(copyPath);
    }
    QFile::setPermissions(copyPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!addFile(copyPath, migrateSettingsFileName, hz))
        error_ += QStringLiteral("Cannot backup %1").arg(copyPath);
    QFile::remove(copyPath);

    const ZRESULT closed = IsZipHandleU(hz) ? CloseZipU(hz) : CloseZipZ(hz);
    // The rename must not publish an archive whose bytes never reached the disk.
    const bool written = fflush(out) == 0 && fsync(fileno(out)) == 0;
    if (fclose(out) != 0 || closed != ZR_OK || !written) error_ += QStringLiteral("Cannot close the archive");
    if (!error_.isEmpty()) return false;
    if (partial.replace(nativeName(archive).toStdString()) != 0) {
        error_ = QStringLiteral("Cannot create archive %1").arg(archive);
        return false;
    }
    return true;
}

bool BackupRestore::checkArchive(HZIP__* hz, int* entries) {
    ZIPENTRY ze;
    if (hz == nullptr || GetZipItem(hz, -1, &ze) != ZR_OK || ze.index < 1) return false;
    *entries = ze.index;
    for (int i = 0; i < *entries; ++i) {
        if (GetZipItem(hz, i, &ze) != ZR_OK) return false;
        if (QByteArray(ze.name).contains("Phonebooks")) return true;
    }
    return false;
}

bool BackupRestore::unpackChecked(HZIP__* hz, int entries, const QString& staging, QList<Restored>* items) {
    for (int i = 0; i < entries; ++i) {
        ZIPENTRY ze;
        char stored[ZIP_MAX_NAME + 1];
        if (GetZipItem(hz, i, &ze) != ZR_OK || GetZipItemRawName(hz, i, stored, sizeof stored) != ZR_OK) {
            error_ = kCorrupt;
            return false;
        }
        const QString name = QFile::decodeName(ze.name);
        // A name that needed cleaning (absolute, with a drive, climbing up) was made to escape.
        const bool cleanAsStored = strcmp(stored, ze.name) == 0;
        const bool folder = isFolderEntry(ze);
        const QString target = containedPath(actpath, name);
        const QString staged = containedPath(staging, name);
        const bool allowed = folder || (isPlainFileEntry(ze) && matchesFilters(QFileInfo(name).fileName()));
        if (!allowed || !cleanAsStored || target.isEmpty() || staged.isEmpty()) {
            error_ = QStringLiteral("Unsafe entry in archive: %1").arg(name);
            return false;
        }
        if (folder) {
            QDir().mkpath(staged);
            items->append({target, QString()});
            continue;
        }
        if (UnzipItem(hz, i, nativeName(staged).constData()) != ZR_OK) {
            error_ = kCorrupt;
            return false;
        }
        if (name != migrateSettingsFileName) items->append({target, staged});
    }
    return true;
}

bool BackupRestore::makeFolders(const QString& path, QStringList* created) {
    if (QFileInfo(path).isDir()) return true;
    if (!makeFolders(QFileInfo(path).path(), created)) return false;
    if (!QDir().mkdir(path)) return false;
    created->append(path);
    return true;
}

bool BackupRestore::moveIn(const QList<Restored>& items) {
    // Every file is first copied beside its target under a private name; only when all of them
    // are there do they replace their targets, so a failure on the way changes nothing.
    QStringList created;
    QList<QTemporaryFile*> staged;
    QStringList targets;
    QString failed;
    for (const Restored& item : items) {
        const QFileInfo info(item.target);
        if (!makeFolders(item.staged.isEmpty() ? item.target : info.path(), &created)) {
            failed = item.target;
            break;
        }
        if (item.staged.isEmpty()) continue;
        if (info.isDir() && !info.isSymLink()) {
            failed = item.target;
            break;
        }
        auto* copy = new QTemporaryFile(info.path() + "/.restore.XXXXXX");
        staged.append(copy);
        if (!copy->open() || !copyInto(item.staged, copy)) {
            failed = item.target;
            break;
        }
        copy->close();
        targets.append(item.target);
    }
    if (failed.isEmpty()) {
        for (int i = 0; i < staged.size(); ++i) {
            // rename replaces a link standing at the target instead of writing through it.
            if (std::rename(nativeName(staged[i]->fileName()).constData(),
                            nativeName(targets[i]).constData()) == 0)
                staged[i]->setAutoRemove(false);
            else
                error_ += QStringLiteral("Cannot restore %1").arg(targets[i]);
        }
    }
    qDeleteAll(staged);
    if (failed.isEmpty()) return error_.isEmpty();
    for (int i = created.size() - 1; i >= 0; --i) QDir().rmdir(created[i]);
    error_ = QStringLiteral("Cannot restore %1").arg(failed);
    return false;
}

bool BackupRestore::restoreFrom(const QString& archive) {
    error_.clear();
    if (inisettings == nullptr) {
        error_ = QStringLiteral("SET inisettings datapath actpath FIRST");
        return false;
    }
    QDir().mkpath(actpath);
    base_ = QDir(actpath);
    HZIP__* hz = OpenZip(nativeName(archive).constData(), nullptr);
    int entries = 0;
    if (!checkArchive(hz, &entries)) {
        closeArchive(hz);
        error_ = kNotBackup;
        return false;
    }
    // Everything is unpacked and checked in a private folder before anything is changed.
    QTemporaryDir staging;
    QList<Restored> items;
    const bool unpacked = staging.isValid() && unpackChecked(hz, entries, staging.path(), &items);
    closeArchive(hz);
    if (!unpacked) {
        if (error_.isEmpty()) error_ = kCorrupt;
        return false;
    }
    const QString copyPath = staging.path() + '/' + migrateSettingsFileName;
    QSettings copy(copyPath, QSettings::IniFormat);
    if (!QFileInfo(copyPath).isFile() || copy.allKeys().isEmpty()) {
        error_ = QStringLiteral("Cannot restore settings from %1").arg(archive);
        return false;
    }
    if (!moveIn(items)) return false;
    // Cleared and filled in memory and written once: the file never holds the empty store.
    inisettings->clear();
    if (!copySettings(&copy, inisettings))
        error_ = QStringLiteral("Cannot restore settings from %1").arg(archive);
    return error_.isEmpty();
}

bool BackupRestore::copyFile(const QString& from, const QString& to) {
    if (from == to) return true;
    if (keepExisting && QFile::exists(to)) return true;
    QFile in(from), out(to);
    const bool inOpen = in.open(QIODevice::ReadOnly);
    // Unbuffered: every block reaches the file before the next is read, so a write cut short
    // (a full disk) is seen at once and not lost in a buffer flushed by the destructor.
    const bool outOpen = inOpen && out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!inOpen || !outOpen) {
        error_ = in.errorString() + '\n' + out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(kCopyBlock);
        if ((block.isEmpty() && in.error() != QFileDevice::NoError) || out.write(block) != block.size()) {
            error_ = in.errorString() + '\n' + out.errorString();
            // A half copy is never left to pass for the whole file.
            out.remove();
            return false;
        }
    }
    return true;
}

bool BackupRestore::CopyDirContents(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QString real = QFileInfo(from).canonicalFilePath();
    if (visited_.contains(real)) return true;
    visited_.insert(real);
    // The target itself may lie inside the source: it is not copied into itself.
    visited_.insert(QFileInfo(to).canonicalFilePath());
    QDir dir(from);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (!CopyDirContents(dir.filePath(sub), QDir(to).filePath(sub))) return false;
    dir.setNameFilters(filters_);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted))
        if (!copyFile(dir.filePath(name), QDir(to).filePath(name))) return false;
    return true;
}

bool BackupRestore::doMigrate(const QString& from, const QString& to) {
    if (!QDir(from).exists()) return true;
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return true;
    visited_.clear();
    return CopyDirContents(from, to);
}

bool BackupRestore::InstanceTo(const QString& path) {
    error_.clear();
    if (inisettings == nullptr) {
        error_ = QStringLiteral("SET inisettings FIRST");
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    visited_.clear();
    if (!CopyDirContents(actpath, folder)) error_ = QStringLiteral("Cannot copy files to %1").arg(folder);
    SettingsStore::save(inisettings);
    if (!copyFile(inisettings->fileName(), path))
        error_ = QStringLiteral("Cannot copy settings to %1").arg(path);
    return error_.isEmpty();
}

bool BackupRestore::restartProgram(const QString& program, const std::function<void()>& giveUpInstance) {
    if (giveUpInstance) giveUpInstance();
    // No arguments: the old ones may hold the archive just restored, which would run again.
    if (!QProcess::startDetached(program, QStringList())) return false;
    QCoreApplication::quit();
    return true;
}
