// The editor's renders into new files: Render (the selection or the whole play list), Save as,
// new play lists and the conversion behind Share. None of them ever puts a file in the place of
// an existing one without the user's word, none leaves a partial file behind, and each tells
// why it wrote nothing. The names they propose and write under fit the folder's file system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>
#include <cerrno>
#include <cstring>

#include "control/clivelib.h"
#include "edit.h"
#include "engine/files/filepublish.h"
#include "filemove.h"
#include "namefit.h"
#include "pathaccess.h"
#include "playlist.h"
#include "programwide.h"
#include "stagingfile.h"
#include "ui_edit.h"
#include "uihelpers.h"

namespace {

constexpr int kRenderBitrate = 64000;
// What Render and Share write: uncompressed wave files.
const char kRenderExtension[] = ".wav";

// The job the editor renders its records with: every record from its first part on.
initpublish renderJob(const FileToPublish* first, int channels, int codec) {
    initpublish job;
    memset(&job, 0, sizeof job);
    job.channels = channels;
    job.codec = codec;
    job.bitrate = kRenderBitrate;
    job.inputRate = job.outputRate = first->sampleRate;
    job.startItem = -1;
    job.startPosition = -1;
    return job;
}

// The channel count to render with: the engine owner asks the user about mixed lists; without
// one the job takes the largest count among the files.
int outputChannels(FileToPublish* records, int count) {
    if (records == nullptr || count <= 0) return 0;
    return ControlLiveLib != nullptr ? ControlLiveLib->CheckChannels(records, count) : 0;
}

QString extensionOf(initpublish job, FileToPublish* records, int count) {
    FileToPublish* copy = playlist::CopyItems(records, count);
    job.fileCount = count;
    job.files = copy;
    QString extension;
    {
        filepublish fp(&job);
        int length = 0;
        char ext[16] = {0};
        fp.GetHeaderForFiles(&length, ext, false);
        extension = QString::fromLatin1(ext);
    }
    playlist::FreeItems(copy, count);
    return extension;
}

// `stem` + `tail`, with `stem` shortened by whole characters until the name with `extension`
// fits `folder`'s file system: a name proposed or chosen beside a long one can be written.
QString fittedStem(const QString& folder, const QString& stem, const QString& tail,
                   const QString& extension) {
    const QString name = NameFit::fit(stem, tail + extension, NameFit::maxBytes(folder));
    return name.left(name.size() - extension.size());
}

// What Save as proposes: "<base>_copy" with the file's complete suffix, fitted into a name the
// folder takes. A suffix that leaves less room than "_copy" needs (a long name with an early dot)
// keeps the name's start and lets "_copy" give way; the proposal never names the file itself.
QString copyProposal(const QFileInfo& current) {
    const QString base = current.baseName(), tail = QStringLiteral("_copy");
    const QString suffix = "." + current.completeSuffix();
    const int room = NameFit::maxBytes(current.absolutePath()) - QFile::encodeName(suffix).size();
    const QString proposal = NameFit::fit(base, tail, room);
    if (proposal.size() > tail.size() && QFile::encodeName(proposal).size() <= room) return proposal;
    const QString start = NameFit::fit(base + tail, QString(), room);
    return start != base ? start : NameFit::fit(base, QStringLiteral("_"), room);
}

// 0 when nothing lies at `path`; otherwise EEXIST, or the errno of a path the system refuses
// (a name too long is refused here before anything is rendered).
int pathState(const QString& path) {
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0) return EEXIST;
    return errno == ENOENT ? 0 : errno;
}

}  // namespace

void Edit::connectRenderActions() {
    const struct {
        const char* key;
        void (Edit::*slot)();
    } wiring[] = {
        {"render", &Edit::on_RenderAction},       {"saveas", &Edit::on_SaveAction},
        {"deletefile", &Edit::on_TrashcanAction}, {"share", &Edit::on_ShareAction},
        {"ftp", &Edit::on_UploadFTPAction},       {"omt", &Edit::on_UploadOMTAction},
        {"ft", &Edit::on_UploadFTAction},         {"dira", &Edit::on_UploadDiraAction},
    };
    for (const auto& s : wiring) connect(m_actions.value(s.key), &QAction::triggered, this, s.slot);
}

int Edit::renderRecords(const FileToPublish* records, int count, initpublish job, const QString& path,
                        bool withLevels, int* error) {
    int code = pathState(path);
    if (error != nullptr) *error = code == EEXIST ? 0 : code;
    if (code == EEXIST) return 1;
    if (code != 0 || records == nullptr || count <= 0) return -1;
    // The render lets events through; the records it reads must not change under it.
    FileToPublish* copy = playlist::CopyItems(records, count);
    if (copy == nullptr) {
        if (error != nullptr) *error = ENOMEM;
        return -1;
    }
    job.fileCount = count;
    job.files = copy;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    m_rendering = true;
    int result = -1;
    // Hidden until it is whole, under a name that fits beside any name the user's file has.
    StagingFile staging;
    if (staging.create(path, QStringLiteral("render"), &code)) {
        QPointer<Edit> self(this);
        filepublish fp(&job);
        const int written = fp.WriteTo(
            staging.file().handle(), withLevels,
            [self](initpublish* s) {
                if (self) self->showProgress(s);
            },
            &code);
        // WriteTo has synced the data; a close the system refuses still means a render not whole.
        if (written == 0 && staging.placeAt(path, &code))
            result = 0;
        else if (written == 0 && code == EEXIST)
            result = 1;
    }
    if (error != nullptr) *error = result == -1 ? code : 0;
    playlist::FreeItems(copy, count);
    m_rendering = false;
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    showProgress(nullptr);
    takeDeferredFile();
    return result;
}

int Edit::renderAndTell(const QString& title, initpublish job, const QString& path, bool withLevels) {
    int code = 0;
    const int result = renderRecords(m_records, m_recordCount, job, path, withLevels, &code);
    if (result < 0) tellNotWritten(title, path, code);
    return result;
}

void Edit::tellNotWritten(const QString& title, const QString& path, int code) {
    tellNotWritten(
        title, path,
        code != 0 ? PathAccess::writeReason(code, path) : tr("The audio could not be read or converted."));
}

void Edit::tellNotWritten(const QString& title, const QString& path, const QString& why) {
    tellFailure(
        title,
        tr("%1 could not be written.\n%2").arg(PathAccess::shownName(QFileInfo(path).fileName()), why));
}

void Edit::tellFailure(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    runBox(&box);
}

bool Edit::askOkCancel(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    return runBox(&box) == QMessageBox::Ok;
}

// A free name beside `name`: name_0, name_1, ... with the extension (the name shortened where the
// number would make it too long); empty when the user declines it.
QString Edit::askForFreeName(const QString& name, const QString& extension) {
    QString candidate;
    for (int n = 0;; ++n) {
        candidate = fittedStem(m_currentFolder, name, QStringLiteral("_%1").arg(n), extension);
        if (!QFileInfo::exists(m_currentFolder + "/" + candidate + extension)) break;
    }
    if (!askOkCancel(tr("File exists"),
                     tr("Use ") + PathAccess::shownName(candidate + extension) + tr(" instead ?")))
        return QString();
    return candidate;
}

void Edit::on_RenderAction() {
    if (!testOnApplyLevel()) return;
    const QString base = fittedStem(m_currentFolder, QFileInfo(m_currentFile).baseName(),
                                    QStringLiteral("_final"), QLatin1String(kRenderExtension));
    const QString comment = m_recordCount < 2
                                ? tr("Save the selected area to a new uncompressed wave file.")
                                : tr("Save the whole playlist to a new uncompressed wave file.");
    emit ChooseName(this, SLOT(newRendername(QString, QString)), m_ui->Render->text(), tr("Name"), comment,
                    base, QString());
}

void Edit::newRendername(QString name, QString) {
    if (name.isEmpty() || m_records == nullptr || m_recordCount <= 0) return;
    const int channels = outputChannels(m_records, m_recordCount);
    if (channels == 0 && ControlLiveLib != nullptr) return;
    const initpublish job = renderJob(m_records, channels, -1);
    const QString extension = extensionOf(job, m_records, m_recordCount);
    name = NameFit::withoutTypedSuffix(name, extension);
    if (name.isEmpty()) return;
    QString path = m_currentFolder + "/" + name + extension;
    // Each question may be answered while another render or a recording takes the name: ask
    // again rather than replace anything.
    for (;;) {
        if (QFileInfo::exists(path)) {
            const QString candidate = askForFreeName(name, extension);
            if (candidate.isEmpty()) return;
            path = m_currentFolder + "/" + candidate + extension;
        }
        if (renderAndTell(tr("Render"), job, path, false) != 1) return;
    }
}

void Edit::on_SaveAction() {
    if (!testOnApplyLevel()) return;
    emit ChooseName(this, SLOT(saveAsname(QString, QString)), m_actions.value("saveas")->text(), tr("Name"),
                    tr("Save the edited file to new file."), copyProposal(QFileInfo(m_currentFile)),
                    QString());
}

void Edit::saveAsname(QString name, QString) {
    const QFileInfo source(m_currentFile);
    const QString suffix = "." + source.completeSuffix();
    name = NameFit::withoutTypedSuffix(name, suffix);
    if (name.isEmpty() || m_currentFile.isEmpty() || source.isDir()) return;
    if (!source.isFile()) {
        // The file went away (or cannot be reached) while the name was asked for.
        int code = PathAccess::openError(m_currentFile);
        if (code == 0) code = ENOENT;  // something that is not a file any more
        tellFailure(tr("File error"), tr("%1 could not be read.\n%2")
                                          .arg(PathAccess::shownName(source.fileName()),
                                               PathAccess::reason(code, m_currentFile)));
        return;
    }
    const QString destination = source.absolutePath() + "/" + name + suffix;
    const bool exists = QFileInfo::exists(destination);
    if (exists && !askOkCancel(tr("File exists"), tr("File Exists, Overwrite ?"))) return;
    if (QFileInfo(destination) == source) {
        // The edits stay where they are: only the history goes.
        m_undo->clear();
        m_redo->clear();
        m_temp->clear();
        reloadFile();
        return;
    }
    // The file list makes a new destination the play file as soon as it lists it; one it does
    // not show is announced at once.
    const bool listed = m_fileModel != nullptr && !exists && inShownFolder(destination);
    m_newFilePath = listed ? QFileInfo(destination).absoluteFilePath() : QString();
    if (isBeingRecorded(destination)) {
        m_newFilePath.clear();
        tellNotWritten(tr("File error"), destination, tr("A recording is being written into this file."));
        return;
    }
    int code = 0;
    if (!FileStack::replaceWithCopy(source.absoluteFilePath(), destination, {}, &code)) {
        m_newFilePath.clear();
        tellNotWritten(tr("File error"), destination, code);
        return;
    }
    QString why;
    if (!revert(&why)) {
        // The editor stays with the edited file: moving on to the copy would drop the history,
        // and with it the only copy of the original.
        m_newFilePath.clear();
        const QString shown = PathAccess::shownName(QFileInfo(destination).fileName());
        // A new copy goes again, so that nothing changed; one the user agreed to replace stays.
        const bool removed = !exists && QFile::remove(destination);
        const QString what =
            removed
                ? tr("%1 was not saved: the edited file could not be returned to its original.").arg(shown)
                : tr("%1 was saved, but the edited file could not be returned to its original.").arg(shown);
        tellFailure(tr("File error"), what + QLatin1Char('\n') + why);
        return;
    }
    if (!listed) emit NewPlayFile(QFileInfo(destination).absoluteFilePath());
}

void Edit::newPlaylistname(QString name, QString) {
    const QString extension = QStringLiteral(".lpl");
    name = NameFit::withoutTypedSuffix(name, extension);
    if (name.isEmpty()) return;
    QString path = m_currentFolder + "/" + name + extension;
    if (QFileInfo::exists(path)) {
        const QString candidate = askForFreeName(name, extension);
        if (candidate.isEmpty()) return;
        path = m_currentFolder + "/" + candidate + extension;
    }
    QStringList files, names;
    auto* model = qobject_cast<QFileSystemModel*>(m_ui->fileView->model());
    if (model != nullptr && m_ui->fileView->selectionModel() != nullptr) {
        for (const QModelIndex& index : m_ui->fileView->selectionModel()->selectedIndexes()) {
            if (index.column() != 0 || model->isDir(index)) continue;
            files << model->filePath(index);
            names << index.data(Qt::DisplayRole).toString();
        }
    } else {
        for (int i = 0; i < m_recordCount; ++i) {
            files << playlist::Path(&m_records[i]);
            names << playlist::FriendlyName(&m_records[i]);
        }
    }
    const int count = static_cast<int>(files.size());
    FileToPublish* items =
        count > 0 ? static_cast<FileToPublish*>(calloc(static_cast<size_t>(count), sizeof(FileToPublish)))
                  : nullptr;
    if (count > 0 && items == nullptr) return;
    for (int i = 0; i < count; ++i) {
        playlist::SetPath(&items[i], files[i]);
        playlist::SetFriendlyName(&items[i], names[i]);
    }
    if (items != nullptr) {
        initpublish job = renderJob(items, 0, -1);
        job.outputKind = -1;
        job.fileCount = count;
        job.files = items;
        delete new filepublish(&job);
    }
    // The editor's own records and play-list object stay with what it shows until the new list
    // comes back as the play file.
    const bool listed = model != nullptr && count > 0;
    m_newFilePath = listed ? QFileInfo(path).absoluteFilePath() : QString();
    // Made exclusively: a file that took the name after the question is never truncated.
    const QByteArray local = QFile::encodeName(path);
    const int fd = ::open(local.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    int code = fd >= 0 ? 0 : errno;
    if (fd >= 0) {
        ::close(fd);
        playlist list;
        if (list.NewFile(path, count, items, &code) != 0) {
            if (code == 0) code = EIO;
            // Nothing half made stays under the name.
            QFile::remove(path);
        }
    }
    playlist::FreeItems(items, count);
    if (code != 0) {
        m_newFilePath.clear();
        tellNotWritten(tr("Create playlist"), path, code);
        return;
    }
    if (count > 0 && !listed) emit NewPlayFile(path);
}

QString Edit::convertAudioFileHelper(QString basePath, int codec) {
    if (basePath.isEmpty() || m_records == nullptr || m_recordCount <= 0) return QString();
    const int channels = outputChannels(m_records, m_recordCount);
    if (channels == 0 && ControlLiveLib != nullptr) return QString();
    const initpublish job = renderJob(m_records, channels, codec);
    const bool withLevels = codec == -1 || codec == 10 || codec == 23;
    const QString path = basePath + extensionOf(job, m_records, m_recordCount);
    return renderAndTell(tr("Share"), job, path, withLevels) == 0 ? path : QString();
}
