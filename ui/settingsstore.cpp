#include "settingsstore.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cerrno>

#include "pathaccess.h"
#include "stagingfile.h"

namespace {

// Takes `bytes` of room beside `file` and gives it back: 0 when the disk had it, else the error
// (a full disk, a quota, a folder that may not be written, a read-only disk).
int RoomFor(const QString& file, qint64 bytes) {
    StagingFile probe;
    int code = 0;
    if (!probe.create(file, QStringLiteral("room"), &code)) return code != 0 ? code : EIO;
    code = posix_fallocate(probe.file().handle(), 0, bytes);
    probe.discard();
    return code;
}

// The store refuses a file it cannot open for writing, whatever its folder allows.
int Writable(const QString& file) {
    if (!QFileInfo::exists(file)) return 0;
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

// Writes the store's changes: 0, or EIO when the file did not take them. The store keeps the
// first error it ever met, so after one failed write its status says nothing of the next. What
// a write could not put on the disk stays pending in the file's state, which every settings
// object on that file shares: one made now writes it once more as it is made (the room for it
// was just shown), and its own status tells whether the file took it.
int WriteChanges(QSettings* store) {
    store->sync();
    const QSettings check(store->fileName(), store->format());
    return check.status() == QSettings::AccessError ? EIO : 0;
}

}  // namespace

SettingsStore::SettingsStore(QSettings* store) : QObject(store), store_(store) {
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &SettingsStore::retry);
}

void SettingsStore::guard(QSettings* store) {
    if (store == nullptr || store->findChild<SettingsStore*>() != nullptr) return;
    store->installEventFilter(new SettingsStore(store));
}

void SettingsStore::writeFirst(QSettings* store, const QString& firstFile, std::function<int()> first) {
    if (store == nullptr) return;
    guard(store);
    SettingsStore* g = store->findChild<SettingsStore*>();
    g->first_ = std::move(first);
    g->firstFile_ = firstFile;
}

// The store asks to write itself after a change; the write is made here, where the disk is
// asked first.
bool SettingsStore::eventFilter(QObject* watched, QEvent* event) {
    if (watched != store_ || event->type() != QEvent::UpdateRequest) return false;
    save(store_);
    return true;
}

void SettingsStore::retry() {
    if (save(store_) == 0) retry_.stop();
}

int SettingsStore::save(QSettings* store, qint64 expectedBytes) {
    if (store == nullptr) return 0;
    // Where the name is a symbolic link the store writes the file it points to, beside that file:
    // the room that counts is on that file's disk.
    const QFileInfo named(store->fileName());
    const QString file = named.isSymLink() && !named.canonicalFilePath().isEmpty() ? named.canonicalFilePath()
                                                                                   : named.filePath();
    const QFileInfo info(file);
    SettingsStore* guard = store->findChild<SettingsStore*>();
    int code = guard != nullptr && guard->first_ ? guard->first_() : 0;
    if (guard != nullptr) guard->firstRefused_ = code != 0;
    QDir().mkpath(info.absolutePath());
    if (code == 0) code = Writable(file);
    if (code == 0) code = RoomFor(file, 2 * std::max(info.size(), expectedBytes) + kHeadroom);
    if (code == 0) code = WriteChanges(store);
    // Until written, the store asks for no write of its own: it is tried again from here.
    if (guard != nullptr) {
        if (code != 0)
            guard->retry_.start();
        else
            guard->retry_.stop();
    }
    return code;
}

QString SettingsStore::refusal(const QSettings* store, int code) {
    const QString file = store != nullptr ? store->fileName() : QString();
    const SettingsStore* guard = store != nullptr ? store->findChild<SettingsStore*>() : nullptr;
    // Where the file they need first refused, the reason is that file's, and it is named: the
    // settings file itself may be fine.
    QString why = PathAccess::writeReason(code, file);
    if (guard != nullptr && guard->firstRefused_)
        why = tr("The key that enciphers their passwords could not be kept in %1.\n%2")
                  .arg(PathAccess::shownPath(QDir::toNativeSeparators(guard->firstFile_)),
                       PathAccess::writeReason(code, guard->firstFile_));
    return tr("The settings could not be saved in %1.\n%2\nThey are in use, and they are saved as soon "
              "as the file can be written; if the program is closed before, they are lost.")
        .arg(PathAccess::shownPath(QDir::toNativeSeparators(file)), why);
}

void SettingsStore::close(QSettings* store) {
    if (store == nullptr) return;
    if (save(store) == 0) {
        delete store;
        return;
    }
    // The store writes its changes as it goes, unchecked: the file as it is now is kept under a
    // second name (a link takes no room) and put back afterwards.
    // The file itself, where the name is a link: the store writes through the link.
    const QFileInfo named(store->fileName());
    const QFileInfo info(named.canonicalFilePath().isEmpty() ? named.filePath() : named.canonicalFilePath());
    const QByteArray file = QFile::encodeName(info.filePath());
    const QByteArray kept = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                              QStringLiteral(".kept"));
    ::unlink(kept.constData());
    const bool linked = ::link(file.constData(), kept.constData()) == 0;
    delete store;
    if (!linked) return;
    // Where the store wrote nothing, the file is still the one kept and the rename does nothing:
    // the second name goes either way.
    ::rename(kept.constData(), file.constData());
    ::unlink(kept.constData());
}
