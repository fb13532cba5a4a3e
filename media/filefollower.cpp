#include "filefollower.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QVector>

#include "wavprobe.h"

FileFollower::FileFollower(QObject* parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_timer(new QTimer(this)) {
    m_timer->setInterval(kCheckMs);
    connect(m_timer, &QTimer::timeout, this, &FileFollower::check);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileFollower::fileChanged);
}

bool FileFollower::followIfRecent(const QFileInfo& file) {
    const QString suffix = file.suffix().toLower();
    if (suffix != QLatin1String("wav") && suffix != QLatin1String("bwf")) return false;
    // Either way round: a file server's clock may run ahead of ours.
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    if (qAbs(age) > kRecentMs) return false;
    return follow(file.absoluteFilePath());
}

bool FileFollower::follow(const QString& path) {
    auto known = m_entries.find(path);
    if (known != m_entries.end()) {
        known->checking = true;
        known->quiet = 0;
    } else {
        if (m_entries.size() >= kMaxFollowed && !makeRoom()) return false;
        Entry entry;
        entry.order = m_nextOrder++;
        m_entries.insert(path, entry);
        // Without a watch (the system's limit reached) the file is still checked while it changes.
        m_watcher->addPath(path);
    }
    if (!m_timer->isActive()) m_timer->start();
    return true;
}

// Drops the longest-followed file that is no longer checked: only its watch goes.
bool FileFollower::makeRoom() {
    auto oldest = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (!it->checking && (oldest == m_entries.end() || it->order < oldest->order)) oldest = it;
    if (oldest == m_entries.end()) return false;
    forget(oldest.key());
    return true;
}

void FileFollower::forget(const QString& path) {
    if (m_entries.remove(path) == 0) return;
    if (m_watcher->files().contains(path)) m_watcher->removePath(path);
    if (!isChecking()) m_timer->stop();
}

bool FileFollower::isChecking(const QString& path) const {
    const auto it = m_entries.constFind(path);
    return it != m_entries.constEnd() && it->checking;
}

bool FileFollower::isChecking() const {
    for (const Entry& entry : m_entries)
        if (entry.checking) return true;
    return false;
}

void FileFollower::fileChanged(const QString& path) {
    if (!m_entries.contains(path)) return;
    if (!QFileInfo::exists(path)) {
        forget(path);
        return;
    }
    // A file replaced by a rename is a new file to the watch, which then has to be made again.
    if (!m_watcher->files().contains(path)) m_watcher->addPath(path);
    follow(path);
}

void FileFollower::check() {
    struct Report {
        QString path;
        WavProbe::Result probe;
        bool done;
    };
    QVector<Report> reports;
    QStringList gone;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!it->checking) continue;
        const QFileInfo info(it.key());
        if (!info.exists()) {
            gone << it.key();
            continue;
        }
        const QDateTime modified = info.lastModified();
        if (info.size() != it->size || modified != it->modified) {
            it->size = info.size();
            it->modified = modified;
            it->quiet = 0;
            reports.append({it.key(), WavProbe::ofFile(it.key()), false});
        } else if (++it->quiet >= kQuietChecks) {
            it->checking = false;
            reports.append({it.key(), WavProbe::ofFile(it.key()), true});
        }
    }
    for (const QString& path : gone) forget(path);
    if (!isChecking()) m_timer->stop();
    // The receivers may forget files: they hear of them only after the walk over the entries.
    for (const Report& r : reports) {
        if (r.done)
            emit finished(r.path, r.probe.ms, r.probe.bytes, r.probe.complete);
        else
            emit grew(r.path, r.probe.ms, r.probe.bytes);
    }
}
