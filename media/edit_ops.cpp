// The Edit menu's operations and the level control. Every edit renders the changed file through
// the engine's file renderer into a scratch file and swaps it in behind an undo snapshot, so the
// edited file is only ever replaced whole and each change can be undone.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QStorageInfo>
#include <cstdlib>
#include <cstring>

#include "control/clivelib.h"
#include "edit.h"
#include "engine/files/filepublish.h"
#include "engine/files/publish.h"
#include "engine/files/readwavefile.h"
#include "playlist.h"
#include "programsettings.h"
#include "ui_edit.h"
#include "uihelpers.h"
#include "wholefile.h"

std::function<void(QMessageBox*)> Edit::messageBoxHook;
std::function<qint64(const QString&)> Edit::freeSpaceHook;

namespace {

// The fade word keeps the length in its low 24 bits.
constexpr qint64 kMaxFadeMs = 0xFFFFFF;
// Headers, chunks a file may carry beside its data, and the file system's own bookkeeping.
constexpr qint64 kSpaceMargin = qint64(1) << 20;
constexpr qint64 kProgressIntervalMs = 40;

FilePart selectionOf(const FileToPublish& r) {
    if (r.partCount > 0 && r.parts != nullptr) return r.parts[0];
    return FilePart{0, static_cast<int64_t>(r.sampleCount)};
}

bool wholeFileSelected(const FileToPublish& r) {
    const FilePart s = selectionOf(r);
    return s.start == 0 && s.end == static_cast<int64_t>(r.sampleCount);
}

// Recordings of more than 16 bits stay 24-bit: a 16-bit render would silently cut them down.
int codecFor(const char* path) {
    readwavefile reader;
    if (reader.parseheader(path) != 0) return publish::kCodecL16;
    return reader.bitsPerSample() > 16 ? publish::kCodecL24 : publish::kCodecL16;
}

// Read through the program's store: a QSettings made here would write the store's pending
// changes to the shared file unchecked, cutting it on a nearly full disk.
int fadeShape() {
    const int shape = ProgramSettings()->value(QStringLiteral("Options/FadeType"), 0).toInt();
    return shape >= 0 && shape <= 2 ? shape : 0;
}

qint64 sizeOf(const QString& path) {
    return QFileInfo(path).size();
}

bool sameVolume(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

qint64 freeBytes(const QString& folder) {
    if (Edit::freeSpaceHook) return Edit::freeSpaceHook(folder);
    QStorageInfo volume(folder);
    return volume.isValid() ? volume.bytesAvailable() : -1;
}

}  // namespace

// A longer fade would spill its length into the shape byte.
uint32_t Edit::fadeWord(qint64 frames, int rate) {
    if (rate <= 0 || frames <= 0) return 0;
    const qint64 ms = std::min(frames * 1000 / rate, kMaxFadeMs);
    return (static_cast<uint32_t>(fadeShape()) << 24) | static_cast<uint32_t>(ms);
}

namespace {

// Runs `f` when the scope ends, whichever way the edit returns.
struct AtExit {
    std::function<void()> f;
    ~AtExit() { f(); }
};

}  // namespace

// A render job and its file records. The renderer completes records it is given without parts
// or levels with malloc'd copies from the file; the job frees whatever its records hold.
struct Edit::EditJob {
    initpublish init;
    std::vector<FileToPublish> files;

    EditJob() { memset(&init, 0, sizeof init); }
    ~EditJob() {
        for (FileToPublish& f : files) {
            free(f.parts);
            free(f.levels);
        }
    }
    EditJob(const EditJob&) = delete;
    EditJob& operator=(const EditJob&) = delete;

    // One record of `path` with these parts; none lets the renderer take the file's own.
    void add(const char* path, const std::vector<FilePart>& parts) {
        FileToPublish f;
        memset(&f, 0, sizeof f);
        strcpy_qrn(f.path, path, sizeof f.path);  // never cut: a path too long stays empty
        if (!parts.empty()) {
            f.parts = static_cast<FilePart*>(malloc(sizeof(FilePart) * parts.size()));
            if (f.parts != nullptr) {
                memcpy(f.parts, parts.data(), sizeof(FilePart) * parts.size());
                f.partCount = static_cast<int32_t>(parts.size());
            }
        }
        files.push_back(f);
    }
    // A record as the editor holds it: its file with all its parts (the first is the selection).
    void add(const FileToPublish& r) {
        add(r.path, r.parts != nullptr ? std::vector<FilePart>(r.parts, r.parts + std::max(r.partCount, 0))
                                       : std::vector<FilePart>{});
    }
    initpublish& ready() {
        init.fileCount = static_cast<int32_t>(files.size());
        init.files = files.data();
        return init;
    }
};

void Edit::connectEditOperations() {
    const struct {
        const char* key;
        void (Edit::*slot)();
    } wiring[] = {
        {"copy", &Edit::on_CopyAction},       {"cut", &Edit::on_CutAction},
        {"delete", &Edit::on_DelAction},      {"crop", &Edit::on_CropAction},
        {"insert", &Edit::on_InsertAction},   {"fadein", &Edit::on_FadeInAction},
        {"fadeout", &Edit::on_FadeOutAction}, {"accept", &Edit::on_ApplyLevelAction},
    };
    for (const auto& s : wiring) connect(m_actions.value(s.key), &QAction::triggered, this, s.slot);
    connect(m_ui->labelAdjustLevel, &QLabel::linkActivated, this, &Edit::resetAdjustLevel);
    showAdjustLevel(m_ui->sliderAdjustLevel->value());
}

FileToPublish* Edit::currentRecord() const {
    if (m_records == nullptr || m_selected < 0 || m_selected >= m_recordCount) return nullptr;
    return m_records[m_selected].path[0] != 0 ? &m_records[m_selected] : nullptr;
}

int Edit::runBox(QMessageBox* box) {
    CenterBox(box);
    if (messageBoxHook) {
        messageBoxHook(box);
        return box->result();
    }
    return box->exec();
}

bool Edit::isBeingRecorded(const QString& path) {
    if (ControlLiveLib == nullptr) return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QString& file : ControlLiveLib->RecordingFiles())
        if (file == path || (!canonical.isEmpty() && QFileInfo(file).canonicalFilePath() == canonical))
            return true;
    return false;
}

// Whether the current record may be changed now: it exists, the stacks follow it, no render
// runs, and it is not the file being recorded (the recorder keeps writing into it).
bool Edit::editable() {
    // An edit replaces the file: a selection still being dragged is stored in it first.
    storeDraggedParts();
    const FileToPublish* r = currentRecord();
    if (m_rendering || r == nullptr) return false;
    const QString path = QString::fromLocal8Bit(r->path);
    // The stacks follow a link to its file (FileStack::setCurrentFile).
    if (!QFileInfo(path).isFile() || m_undo->currentFile() != WholeFile::linkTarget(path)) return false;
    if (!isBeingRecorded(path)) return true;
    QMessageBox box(QMessageBox::Warning, tr("Recording"),
                    tr("This file is being recorded. It can be edited when the recording has ended."),
                    QMessageBox::Cancel, this);
    runBox(&box);
    return false;
}

// Free space for `bytes` in `folder`: an edit that cannot fit is refused before it writes.
bool Edit::roomFor(const QString& folder, qint64 bytes) {
    const bool fits = freeBytes(folder) >= bytes + kSpaceMargin;
    if (fits) return true;
    m_noRoom = true;
    if (m_noRoomHeld == 0) tellNoRoom();
    return false;
}

void Edit::tellNoRoom() {
    if (!m_noRoom) return;
    m_noRoom = false;
    QMessageBox box(QMessageBox::Warning, tr("Not enough disk space"),
                    tr("There is not enough free disk space for this edit. The file was not changed."),
                    QMessageBox::Cancel, this);
    runBox(&box);
}

// A refusal is told once the edit has taken back what it made (a snapshot, a scratch file):
// while the box waits for the user nothing of the refused edit lies in the work folder, so a
// program ended meanwhile leaves nothing for the start-up repair to offer.
bool Edit::withRefusalHeld(const std::function<bool()>& edit) {
    ++m_noRoomHeld;
    const bool done = edit();
    if (--m_noRoomHeld == 0) tellNoRoom();
    return done;
}

bool Edit::deferWhileRendering(const QString& file, int index) {
    if (!m_rendering) return false;
    m_deferred = true;
    m_deferredFile = file;
    m_deferredIndex = index;
    return true;
}

void Edit::takeDeferredFile() {
    if (!m_deferred) return;
    m_deferred = false;
    newfileselected(m_deferredFile, m_deferredIndex);
}

bool Edit::helper_publishToFile(QFile& file, initpublish& job) {
    const FileToPublish* r = currentRecord();
    if (r == nullptr) return false;
    job.startItem = -1;
    job.startPosition = -1;
    job.codec = codecFor(r->path);
    job.bitrate = 64000;
    job.channels = r->channels;
    job.inputRate = r->sampleRate;
    job.outputRate = r->sampleRate;
    filepublish render(&job);
    if (job.errorCode != 0 || job.length <= 0) return false;
    const int bytesPerSample = job.codec == publish::kCodecL24 ? 3 : 2;
    const qint64 bytes = qint64(job.length) * std::max(job.channels, 1) * bytesPerSample;
    if (!roomFor(QFileInfo(file.fileName()).absolutePath(), bytes)) return false;

    // Events are processed while the render runs (the progress paints): a file announced
    // meanwhile waits until the edit is over, so the records the job was built from stay put.
    m_rendering = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    // With its levels: the reader would otherwise measure the file again on the next look and
    // append them to it in place.
    const int rc = render.WriteFile(QFile::encodeName(file.fileName()).constData(), true,
                                    [this](initpublish* status) { showProgress(status); });
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    showProgress(nullptr);
    m_rendering = false;
    return rc == 0 && file.exists();
}

void Edit::showProgress(initpublish* status) {
    static QElapsedTimer lastShown;
    slideback* strip = m_ui->sliderback;
    if (status == nullptr) {
        strip->setProgress(0, 0);
        strip->repaint();
        lastShown.invalidate();
        return;
    }
    // A long render hands out tens of thousands of chunks: paint a few times a second.
    if (lastShown.isValid() && lastShown.elapsed() < kProgressIntervalMs) return;
    lastShown.start();
    strip->setProgress(status->partLength, status->partPosition);
    strip->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Snapshot, render into the temp stack, snapshot again and move the result over the edited
// file. Whatever fails leaves the file, the history and the work folder as they were.
bool Edit::swapIn(const std::function<bool(QFile&)>& render) {
    return withRefusalHeld([&] { return swapInNow(render); });
}

bool Edit::swapInNow(const std::function<bool(QFile&)>& render) {
    if (!editable()) return false;
    const QString target = m_undo->currentFile();
    const qint64 size = sizeOf(target);
    const bool bottom = m_undo->depth() == 0;
    if (!roomFor(m_workFolder, size * (bottom ? 2 : 1))) return false;
    // The snapshots are second names for the edited file's data where the work folder shares its
    // file system: the file itself is only ever replaced by a rename below, never written in
    // place meanwhile (a file announced during the render waits), so they keep the old data.
    if (bottom) {
        // render block: the start-up repair restores the bottom snapshot only to this file.
        storeUndoBasePath(m_workFolder, target);
        m_undo->pushLinked();
        if (m_undo->depth() == 0) return dropUndoBasePath();
    }
    QFile scratch;
    m_temp->getNewFile(scratch);
    bool ok = render(scratch);
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (ok && !sameVolume(m_workFolder, targetFolder)) ok = roomFor(targetFolder, sizeOf(scratch.fileName()));
    const int depth = m_undo->depth();
    if (ok) {
        m_undo->pushLinked();
        ok = m_undo->depth() == depth + 1;
    }
    if (ok && !m_temp->moveTopToCurrent()) {
        m_undo->dropTop();
        ok = false;
    }
    if (!ok) {
        m_temp->clear();
        if (bottom) {
            m_undo->dropTop();
            dropUndoBasePath();  // render block
        }
        reformEditMenu();
        return false;
    }
    reloadFile();
    resetAdjustLevel();
    return true;
}

bool Edit::renderRecord(QFile& file, EditJob& job) {
    return helper_publishToFile(file, job.ready());
}

void Edit::on_CopyAction() {
    AtExit done{[this] { takeDeferredFile(); }};
    if (!editable()) return;
    withRefusalHeld([this] {
        QFile clip;
        m_copy->getNewFile(clip);
        EditJob job;
        job.add(*currentRecord());
        const bool done = renderRecord(clip, job);
        if (!done) m_copy->clear();
        reformEditMenu();
        return done;
    });
}

void Edit::on_CutAction() {
    on_CopyAction();
    if (m_copy->depth() > 0) on_DelAction();
}

void Edit::on_DelAction() {
    AtExit done{[this] { takeDeferredFile(); }};
    const FileToPublish* r = currentRecord();
    if (r == nullptr) return;
    const FilePart s = selectionOf(*r);
    const int64_t length = r->sampleCount;
    // At least a tenth of a second stays.
    if (length - (s.end - s.start) < r->sampleRate / 10) return;
    std::vector<FilePart> parts;
    if (s.start != 0) parts.push_back({0, s.start});
    parts.push_back({s.end, length});
    const QByteArray path(r->path);
    swapIn([&](QFile& file) {
        EditJob job;
        job.add(path.constData(), parts);
        return renderRecord(file, job);
    });
}

void Edit::on_CropAction() {
    AtExit done{[this] { takeDeferredFile(); }};
    const FileToPublish* r = currentRecord();
    if (r == nullptr || wholeFileSelected(*r)) return;
    swapIn([&](QFile& file) {
        EditJob job;
        job.add(*r);
        return renderRecord(file, job);
    });
}

bool Edit::fadeEdit(bool fadeIn) {
    const FileToPublish* r = currentRecord();
    // A record without a rate has no time to fade over.
    if (r == nullptr || r->sampleRate <= 0) return false;
    const FilePart s = selectionOf(*r);
    if (s.end == s.start) return false;
    const uint32_t word = fadeWord(s.end - s.start, r->sampleRate);
    const FilePart kept =
        fadeIn ? FilePart{s.start, static_cast<int64_t>(r->sampleCount)} : FilePart{0, s.end};
    const QByteArray path(r->path);
    return swapIn([&](QFile& file) {
        EditJob job;
        job.add(path.constData(), {kept});
        job.init.fadeIn = fadeIn ? word : 0;
        job.init.fadeOut = fadeIn ? 0 : word;
        return renderRecord(file, job);
    });
}

void Edit::on_FadeInAction() {
    AtExit done{[this] { takeDeferredFile(); }};
    fadeEdit(true);
}

void Edit::on_FadeOutAction() {
    AtExit done{[this] { takeDeferredFile(); }};
    fadeEdit(false);
}

bool Edit::insertInto(QFile& file, bool replace) {
    const FileToPublish* r = currentRecord();
    if (r == nullptr || m_copy->depth() == 0) return false;
    const QString clipboard = m_copy->topFile();
    if (!QFileInfo::exists(clipboard)) return false;
    const FilePart s = selectionOf(*r);
    const int64_t cursor = m_ui->env->cursor() * 20 * static_cast<int64_t>(r->sampleRate) / 1000;
    const int64_t a = replace ? s.start : cursor;
    const int64_t b = replace ? s.end : cursor;
    const int64_t length = r->sampleCount;
    const QByteArray clip = QFile::encodeName(clipboard);
    EditJob job;
    if (a != 0) job.add(r->path, {FilePart{0, a}});
    job.add(clip.constData(), {});
    job.add(r->path, {FilePart{b, length}});
    return renderRecord(file, job);
}

bool Edit::InsertReplace(bool replace) {
    if (currentRecord() == nullptr || m_copy->depth() == 0) return false;
    QFile scratch;
    m_temp->getNewFile(scratch);
    return insertInto(scratch, replace);
}

void Edit::on_InsertAction() {
    AtExit done{[this] { takeDeferredFile(); }};
    if (m_copy->depth() == 0) return;
    swapIn([this](QFile& file) { return insertInto(file, false); });
}

void Edit::on_ApplyLevelAction() {
    AtExit done{[this] { takeDeferredFile(); }};
    const FileToPublish* r = currentRecord();
    const int level = m_ui->sliderAdjustLevel->value();
    if (r == nullptr || level == 0) return;
    if (wholeFileSelected(*r)) {
        swapIn([&](QFile& file) {
            EditJob job;
            job.add(*r);
            job.init.gainDb = level;
            return renderRecord(file, job);
        });
        return;
    }
    // Part of the file: the selection at its new level goes into the clipboard and replaces
    // the selection; the clipboard is empty afterwards.
    swapIn([&](QFile& file) {
        QFile clip;
        m_copy->getNewFile(clip);
        EditJob job;
        job.add(*r);
        job.init.gainDb = level;
        const bool ok = renderRecord(clip, job) && insertInto(file, true);
        m_copy->clear();
        return ok;
    });
    reformEditMenu();
}

void Edit::on_sliderAdjustLevel_valueChanged(int value) {
    if (ControlLiveLib != nullptr) {
        ControlLiveLib->playLevelDb = value;
        ControlLiveLib->playFlag = false;
        if (ControlLiveLib->engine != nullptr) ControlLiveLib->engine->SetPlayLevel(value, value, false);
    }
    showAdjustLevel(value);
}

void Edit::showAdjustLevel(int value) {
    m_ui->sliderAdjustLevel->setToolTip(tr("Adjust level\n%1 dB").arg(double(value), 3, 'f', 0));
    if (value != 0)
        m_ui->labelAdjustLevel->setText(tr("Level<br><a href=\"level=0\"><span style=\" text-decoration: "
                                           "none; color:#0000ff;\">%1 dB</span></a>")
                                            .arg(value));
    else
        m_ui->labelAdjustLevel->setText(tr("Level\n%1 dB").arg(value));
    const bool clips = m_ui->env->SetLevel(value);
    m_actions.value("accept")->setEnabled(value != 0 && !clips);
}

void Edit::resetAdjustLevel() {
    m_ui->sliderAdjustLevel->setValue(0);
    on_sliderAdjustLevel_valueChanged(m_ui->sliderAdjustLevel->value());
}

bool Edit::testOnApplyLevel() {
    if (m_ui->sliderAdjustLevel->value() == 0) return true;
    QMessageBox box(QMessageBox::Warning, tr("Action needed"),
                    tr("You have not applied the level-change yet"), QMessageBox::Cancel, this);
    runBox(&box);
    return false;
}

void Edit::Envelope_NewLength(qint64 ms) {
    m_ui->LengthTime->setText(timeText(std::abs(ms)));
    const Envelope& env = *m_ui->env;
    const qint64 n = env.total();
    if (n == 0)
        m_ui->sliderback->setMarks(0, 0, 0);
    else
        m_ui->sliderback->setMarks(static_cast<int>(env.selectionStart() * 1000 / n),
                                   static_cast<int>((env.selectionEnd() - env.selectionStart()) * 1000 / n),
                                   env.cursor() > 0 ? static_cast<int>(env.cursor() * 1000 / n) : 0);
    m_ui->sliderback->repaint();
    if (ms < 0 || m_showingRecord || m_recordCount == 0 || m_rendering) return;
    // A drag reports every mouse move: writing the file (or play list) and having the live
    // screen read it back each time would make a drag crawl; the release stores it once.
    if (env.dragging()) {
        m_partsPending = true;
        return;
    }
    storeParts(true);
}

void Edit::Envelope_DragFinished() {
    storeDraggedParts();
}

void Edit::storeDraggedParts(bool announce) {
    if (!m_partsPending) return;
    m_partsPending = false;
    if (m_recordCount > 0 && !m_rendering) storeParts(announce);
}

void Edit::storeParts(bool announce) {
    m_partsPending = false;
    const FileToPublish* r = currentRecord();
    if (r != nullptr && isBeingRecorded(QString::fromLocal8Bit(r->path))) return;
    if (m_currentFile.endsWith(QLatin1String(".lpl"), Qt::CaseInsensitive)) {
        playlist list;
        int code = 0;
        if (list.LoadFile(m_currentFile, true) > 0)
            playlistWritten(m_currentFile,
                            list.WriteNewParts(m_records, m_recordCount, &code) == 0 ? 0 : code);
    } else {
        filepublish store(nullptr);
        store.WriteNewParts(m_records, m_recordCount);
    }
    if (announce) emit NewPlayFile(QString());
}

void Edit::helper_addLevelData(QString path) {
    const QByteArray local = path.toLocal8Bit();
    EditJob job;
    job.add(local.constData(), {});
    filepublish headers(&job.ready());
}
