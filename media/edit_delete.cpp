// The editor's remaining file actions: deleting files (with the play lists that refer to them),
// sharing, handing the file to the upload dialogs, and the start-up repair of an editor run
// that ended without closing.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QSlider>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>

#include "control/clivelib.h"
#include "control/xplatform.h"
#include "edit.h"
#include "engine/files/readwavefile.h"
#include "namefit.h"
#include "pathaccess.h"
#include "playlist.h"
#include "playlistmodel.h"
#include "programwide.h"
#include "ui_edit.h"
#include "uihelpers.h"
#include "wholefile.h"

namespace {

// The stored path is a file name; anything longer is not one this editor wrote.
constexpr qint64 kMaxNoteBytes = 16384;

bool isEditableSound(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("wav") || suffix == QLatin1String("bwf");
}

// The play lists in the file's folder that name it; lists with missing items are skipped.
QStringList referringPlaylists(const QString& file) {
    QStringList found;
    const QDir folder = QFileInfo(file).absoluteDir();
    for (const QString& name : folder.entryList({QStringLiteral("*.lpl")}, QDir::Files)) {
        playlist list;
        const QString path = folder.absoluteFilePath(name);
        if (list.LoadFile(path, false) > 0 && list.Contains(file)) found << path;
    }
    return found;
}

// Makes `folder` with every missing parent; 0, or the errno of the step that failed.
int makeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return 0;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder) {
        const int code = makeFolder(parent);
        if (code != 0) return code;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0 || errno == EEXIST) {
        if (QFileInfo(folder).isDir()) return 0;
        return ENOTDIR;
    }
    return errno;
}

QString readNote(const QString& path) {
    QFile note(path);
    if (!note.open(QIODevice::ReadOnly) || note.size() > kMaxNoteBytes) return QString();
    return QString::fromUtf8(note.read(kMaxNoteBytes));
}

// A snapshot worth restoring: a WAV whose header and data are all there.
bool wholeWav(const QString& path) {
    readwavefile reader;
    return reader.parseheader(QFile::encodeName(path).constData()) == 0 && reader.length() > 0;
}

qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Moves `folder` into `kept` under the time (UTC) and a random name, in one step: true when moved.
bool moveAside(const QString& folder, const QString& kept) {
    if (!QDir().mkpath(kept)) return false;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss"));
    QByteArray place = QFile::encodeName(kept + QLatin1Char('/') + stamp + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(place.data()) == nullptr) return false;
    // Renamed over the empty folder just made, which holds the name.
    if (::rename(QFile::encodeName(folder).constData(), place.constData()) == 0) return true;
    ::rmdir(place.constData());
    return false;
}

}  // namespace

QString Edit::undoBasePathFile(const QString& workFolder) {
    return workFolder + QStringLiteral("/undo_0.path");
}

bool Edit::storeUndoBasePath(const QString& workFolder, const QString& path) {
    if (!QDir::isAbsolutePath(workFolder) || !QDir().mkpath(workFolder)) return false;
    const QByteArray bytes = QFileInfo(path).absoluteFilePath().toUtf8();
    // Made as any file of the work folder is: only a path, as the program always wrote it.
    if (WholeFile::replace(undoBasePathFile(workFolder), bytes, WholeFile::kShared) != 0) {
        // A stale note would name the wrong file; no note means no repair.
        QFile::remove(undoBasePathFile(workFolder));
        return false;
    }
    return true;
}

bool Edit::dropUndoBasePath() {
    if (QDir::isAbsolutePath(m_workFolder)) QFile::remove(undoBasePathFile(m_workFolder));
    return false;
}

// A repair worth offering lies in `folder`: the note names an absolute ".wav"/".bwf" path and the
// snapshot is a whole WAV. A note that does not is removed (nothing to repair there any more).
bool Edit::pendingFrom(const QString& folder, bool keptAside, PendingRepair* repair) {
    const QString snapshot = folder + QStringLiteral("/undo_0.wav");
    const QString notePath = undoBasePathFile(folder);
    if (!QFileInfo::exists(snapshot) || !QFileInfo::exists(notePath)) return false;
    const QString target = readNote(notePath);
    // Only the audio file the snapshot was made from, never a play list or a relative name.
    if (!QDir::isAbsolutePath(target) || !isEditableSound(target) || !wholeWav(snapshot)) {
        QFile::remove(notePath);
        return false;
    }
    repair->folder = folder;
    repair->target = target;
    // The note is written when the run's first edit makes the snapshot, and never again.
    repair->made = QFileInfo(notePath).lastModified();
    repair->changedAt = keptAside ? changedSinceKept(folder, target) : QDateTime();
    return true;
}

// Several snapshots of one file (runs interrupted at different starts) are told apart by their
// place, newest first.
void Edit::numberCopies(std::vector<PendingRepair>& pending) {
    const auto same = [](const QString& a, const QString& b) {
        const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
        return a == b || (!ca.isEmpty() && ca == cb);
    };
    for (size_t i = 0; i < pending.size(); ++i) {
        pending[i].copy = 0;
        pending[i].copies = 0;
        for (size_t j = 0; j < pending.size(); ++j) {
            if (!same(pending[i].target, pending[j].target)) continue;
            ++pending[i].copies;
            if (j <= i) ++pending[i].copy;
        }
    }
}

QString Edit::repairQuestion(const PendingRepair& repair) {
    const QString shown = PathAccess::shownPath(repair.target);
    QString text =
        repair.changedAt.isValid()
            ? tr("The editor was not closed while it edited\n%1\nThe file was changed on %2, after its "
                 "copy was kept: restoring the copy loses that later work, and Undo can not bring it "
                 "back.\nRestore the file as it was before those edits ?")
                  .arg(shown, windowLocale.toString(repair.changedAt, QLocale::ShortFormat))
            : tr("The editor was not closed while it edited\n%1\nRestore the file as it was before "
                 "those edits ?")
                  .arg(shown);
    if (repair.copies > 1) {
        const QString made = windowLocale.toString(repair.made.date(), QLocale::ShortFormat) +
                             QLatin1Char(' ') +
                             windowLocale.toString(repair.made.time(), QLocale::LongFormat);
        text += QStringLiteral("\n\n") +
                tr("Copy %1 of the %2 copies kept of this file, the newest first: it holds the file as it "
                   "was before the edits of %3. The copy restored last is the one the file keeps.")
                    .arg(QString::number(repair.copy), QString::number(repair.copies), made);
    }
    return text;
}

// Asks whether to restore the file of `repair`, and restores it on OK.
Edit::Repair Edit::offerRepair(const PendingRepair& repair) {
    const QString snapshot = repair.folder + QStringLiteral("/undo_0.wav");
    const QString notePath = undoBasePathFile(repair.folder);
    const QString& target = repair.target;
    QMessageBox box(QMessageBox::Question, tr("Restore edited file"), repairQuestion(repair),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    // Later work would be lost without a way back: only a deliberate OK restores over it.
    if (repair.changedAt.isValid()) {
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    CenterBox(&box);
    if (box.exec() != QMessageBox::Ok) {
        QFile::remove(notePath);
        return Repair::Declined;
    }
    int code = 0;
    if (FileStack::replaceWithCopy(snapshot, target, {}, &code)) {
        QFile::remove(notePath);
        return Repair::Restored;
    }
    // The snapshot and the note stay, so the next start offers the repair again; the user learns
    // why it failed.
    QMessageBox failed(
        QMessageBox::Critical, tr("Restore edited file"),
        tr("%1 could not be written.\n%2")
            .arg(PathAccess::shownName(QFileInfo(target).fileName()), PathAccess::writeReason(code, target)),
        QMessageBox::Cancel);
    failed.setTextFormat(Qt::PlainText);
    CenterBox(&failed);
    failed.exec();
    return Repair::Failed;
}

// Beside the work folder, which the next editor empties: there the snapshots of a file the repair
// could not restore wait, each earlier work folder under a name of its own, until the repair
// succeeds or the user declines it.
QString Edit::unrestoredFolder(const QString& workFolder) {
    return QFileInfo(workFolder).absolutePath() + QStringLiteral("/VeskUnrestored");
}

// What the file was when its snapshot was kept aside (its modification time in nanoseconds and
// its size), so that a later start sees work done on it since.
QString Edit::keptStateFile(const QString& folder) {
    return folder + QStringLiteral("/undo_0.state");
}

// The file's modification time when it changed after its snapshot was kept aside, else invalid
// (also when the file is not there: nothing of it can be lost).
QDateTime Edit::changedSinceKept(const QString& folder, const QString& target) {
    struct stat now;
    if (::stat(QFile::encodeName(target).constData(), &now) != 0) return {};
    const qint64 mtime = nanoseconds(now.st_mtim);
    bool changed = false;
    QFile state(keptStateFile(folder));
    const QStringList seen = state.open(QIODevice::ReadOnly) && state.size() < 256
                                 ? QString::fromLatin1(state.readAll()).split(QLatin1Char(' '))
                                 : QStringList();
    bool timeOk = false, sizeOk = false;
    const qint64 keptTime = seen.value(0).toLongLong(&timeOk);
    const qint64 keptSize = seen.value(1).trimmed().toLongLong(&sizeOk);
    if (seen.size() == 2 && timeOk && sizeOk) {
        changed = mtime != keptTime || qint64(now.st_size) != keptSize;
    } else {
        // Kept while the file could not be seen (a disk not mounted): the folder's name says when
        // it was kept, to the second, in UTC.
        QDateTime kept =
            QDateTime::fromString(QFileInfo(folder).fileName().left(14), QStringLiteral("yyyyMMddhhmmss"));
        kept.setTimeSpec(Qt::UTC);
        changed = kept.isValid() && qint64(now.st_mtim.tv_sec) > kept.toSecsSinceEpoch();
    }
    return changed ? QDateTime::fromSecsSinceEpoch(now.st_mtim.tv_sec) : QDateTime();
}

void Edit::repairTest() {
    const QString work = platform.WritableLocation(LocationKind::EditorWork, QStringLiteral("VeskShared"));
    if (!QDir::isAbsolutePath(work)) return;
    const QString kept = unrestoredFolder(work);
    // Newest first: the last run's work folder, then those earlier starts kept aside, newest
    // first. Each restore of a file takes it back before an earlier run's edits, so with every
    // one accepted the file ends as it was before all of them.
    std::vector<PendingRepair> pending;
    PendingRepair repair;
    if (pendingFrom(work, false, &repair)) pending.push_back(repair);
    const QStringList earlier =
        QDir(kept).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& name : earlier) {
        const QString folder = kept + QLatin1Char('/') + name;
        if (pendingFrom(folder, true, &repair))
            pending.push_back(repair);
        else
            QDir(folder).removeRecursively();
    }
    numberCopies(pending);
    for (const PendingRepair& p : pending) {
        const Repair done = offerRepair(p);
        if (p.folder == work) {
            if (done == Repair::Failed) keepUnrestored(work, kept, p.target);
        } else if (done != Repair::Failed) {
            QDir(p.folder).removeRecursively();
        }
    }
    QDir().rmdir(kept);
}

// The whole work folder moves in one step, so its snapshots and its note always lie together;
// a folder that cannot move stays as it was. It takes along what the file was at this moment.
void Edit::keepUnrestored(const QString& workFolder, const QString& kept, const QString& target) {
    // Without it (the file not there, a note that cannot be written) the folder's name says when.
    const QString state = keptStateFile(workFolder);
    struct stat now;
    if (::stat(QFile::encodeName(target).constData(), &now) != 0 ||
        WholeFile::replace(
            state,
            QByteArray::number(nanoseconds(now.st_mtim)) + ' ' + QByteArray::number(qint64(now.st_size)),
            WholeFile::kShared) != 0)
        QFile::remove(state);
    if (!moveAside(workFolder, kept)) QFile::remove(state);
}

void Edit::on_TrashcanAction() {
    if (m_clickFocus == 1) deletePlaylistEntries();
    if (m_clickFocus == 0) deleteSelectedFiles();
}

// The last entry of a play list is never removed: with every entry selected the first stays.
void Edit::deletePlaylistEntries() {
    QItemSelectionModel* selection = m_ui->Playlistview->selectionModel();
    if (m_playlistModel == nullptr || selection == nullptr || m_playlistModel->rowCount() == 1) return;
    QList<int> rows;
    for (const QModelIndex& index : selection->selectedIndexes())
        if (!rows.contains(index.row())) rows << index.row();
    if (rows.isEmpty()) return;
    m_playlistGuard = true;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    if (rows.size() == m_playlistModel->rowCount()) rows.removeLast();
    int current = rows.last();
    for (int row : rows) m_playlistModel->removeRow(row);
    PlaylistChanged();
    emit NewPlayFile(QString());
    current = std::min(current, m_playlistModel->rowCount() - 1);
    m_selected = current;
    const QModelIndex index = m_playlistModel->index(current, 0);
    selection->select(index, QItemSelectionModel::ClearAndSelect);
    m_ui->Playlistview->setCurrentIndex(index);
    m_ui->Playlistview->setFocus();
    m_playlistGuard = false;
}

void Edit::deleteSelectedFiles() {
    auto* model = qobject_cast<QFileSystemModel*>(m_ui->fileView->model());
    if (model == nullptr || m_ui->fileView->selectionModel() == nullptr) return;
    const QModelIndexList selected = m_ui->fileView->selectionModel()->selectedIndexes();
    QStringList files;
    for (const QModelIndex& index : selected)
        if (index.column() == 0 && !model->isDir(index)) files << model->filePath(index);
    QStringList deleted;
    for (const QString& path : files) {
        if (isBeingRecorded(path)) continue;
        if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
            const QStringList lists = referringPlaylists(path);
            if (!lists.isEmpty()) {
                const QString text =
                    lists.size() == 1 ? tr("This file is referred to by 1 other file.\nDelete both files ?")
                                      : tr("This file is referred to by %1 other files.\nDelete all files ?")
                                            .arg(lists.size());
                QMessageBox box(QMessageBox::Question, tr("File referral"), text,
                                QMessageBox::Ok | QMessageBox::Cancel, this);
                if (runBox(&box) != QMessageBox::Ok) continue;
                for (const QString& list : lists) {
                    if (model->remove(model->index(list))) deleted << list;
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                }
            }
        }
        QFileInfo file(path);
        const QFileInfo video = CLiveLib::VideoFileInfo(file);
        if (video.exists()) QFile::remove(video.absoluteFilePath());
        if (model->remove(model->index(path))) deleted << path;
    }
    // The user deleted the shown file here: the live screen lets go of it as its play file too
    // (a file that goes from outside stays the play file, to be told missing on Play).
    if (deleted.contains(m_currentFile)) emit NewPlayFile(QString());
    m_ui->fileView->setFocus();
}

void Edit::on_ShareAction() {
    if (!testOnApplyLevel()) return;
    const QString base = QFileInfo(m_currentFile).baseName();
    const int cut = base.lastIndexOf(QLatin1Char('_'));
    const QString name = cut > 0 ? base.left(cut) : base;
    if (name.isEmpty() || m_records == nullptr || m_recordCount <= 0) return;
    const int code = makeFolder(m_workFolder);
    if (code != 0) {
        tellFailure(tr("Share"), tr("The editor's work folder %1 could not be written.\n%2")
                                     .arg(PathAccess::shownPath(m_workFolder),
                                          PathAccess::writeReason(code, m_workFolder)));
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = "_" + now.toString("ddMMyyyy") + "_" + now.toString("hhmmss");
    // The date and time stay whole; a long name gives way to them. A second Share within the same
    // second takes the free name next to the first: stamp_1, stamp_2, ...
    const QString extension = QStringLiteral(".wav");
    QString fitted;
    for (int n = 0;; ++n) {
        const QString number = n == 0 ? QString() : QStringLiteral("_%1").arg(n);
        fitted = NameFit::fit(name, stamp + number + extension, NameFit::maxBytes(m_workFolder));
        fitted.chop(extension.size());
        if (!QFileInfo::exists(QDir(m_workFolder).absoluteFilePath(fitted + extension))) break;
    }
    const QString shared = convertAudioFileHelper(QDir(m_workFolder).absoluteFilePath(fitted), -1);
    if (!shared.isEmpty()) platform.share(shared, QStringLiteral("audio/wav"));
}

void Edit::on_UploadFTPAction() {
    // 1 opens the upload dialog; 0 would only update one that is already open.
    if (testOnApplyLevel()) emit OpenFTP(m_currentFile, 1);
}

void Edit::on_UploadOMTAction() {
    if (testOnApplyLevel()) emit OpenOMT(m_currentFile, 0);
}

void Edit::on_UploadFTAction() {
    if (testOnApplyLevel()) emit OpenFT(m_currentFile, false);
}

void Edit::on_UploadDiraAction() {
    if (testOnApplyLevel()) emit OpenDIRA(m_currentFile, 0);
}
