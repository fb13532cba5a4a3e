// The editor's file and play-list pane: the file list of the current folder, loading a sound
// file or a play list into the editor's file records, clicks, renaming, drops into the play list
// and keeping the records in step with the play list's rows.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "clivelib.h"
#include "droplist.h"
#include "edit.h"
#include "engine/files/filepublish.h"
#include "engine/files/readwavefile.h"
#include "fileview.h"
#include "namefit.h"
#include "pathaccess.h"
#include "playlist.h"
#include "playlistmodel.h"
#include "programsettings.h"
#include "recordfile.h"
#include "ui_edit.h"
#include "uihelpers.h"

std::function<void(QMessageBox*)> Edit::paneBoxHook;

namespace {

bool hasSuffix(const QString& path, const char* suffix) {
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

bool isPlaylistName(const QString& path) {
    return hasSuffix(path, ".lpl");
}

bool isSoundName(const QString& path) {
    return hasSuffix(path, ".wav") || hasSuffix(path, ".bwf");
}

// Records are one malloc'ed block, so that play-list copies and the editor's own records are
// freed the same way (playlist::FreeItems).
FileToPublish* allocRecords(int count) {
    return static_cast<FileToPublish*>(
        calloc(static_cast<size_t>(std::max(count, 1)), sizeof(FileToPublish)));
}

// The name a record shows in the play list: its friendly name, or its file name.
QString shownName(const FileToPublish& record) {
    const QString name = playlist::FriendlyName(&record);
    return name.isEmpty() ? QFileInfo(playlist::Path(&record)).fileName() : name;
}

// Levels for files without a "levl" chunk (sox and most other tools write none): measured from
// the samples, so the waveform shows for them too.
void measureMissingLevels(FileToPublish* records, int count) {
    for (int i = 0; i < count; ++i) {
        FileToPublish& r = records[i];
        if (r.levelCount > 0 || r.sampleRate == 0 || r.path[0] == 0) continue;
        readwavefile reader;
        if (reader.parseheader(r.path) != 0 || reader.StartFile(false) != 0 || reader.MakeLevels() != 0)
            continue;
        const int bytes = reader.levelBytes();
        if (bytes <= 0 || reader.levels() == nullptr) continue;
        r.levels = static_cast<unsigned char*>(malloc(static_cast<size_t>(bytes)));
        if (r.levels == nullptr) continue;
        memcpy(r.levels, reader.levels(), static_cast<size_t>(bytes));
        r.levelCount = bytes;
    }
}

}  // namespace

// --- the file list ---

void Edit::initModel() {
    auto* model = new fileview();
    model->setReadOnly(false);
    model->setRootPath(QStringLiteral(":/"));
    model->setNameFilters({QStringLiteral("*.wav"), QStringLiteral("*.bwf"), QStringLiteral("*.lpl")});
    model->setNameFilterDisables(false);
    model->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    model->locked = &Edit::isBeingRecorded;
    QItemSelectionModel* oldSelection = m_ui->fileView->selectionModel();
    m_ui->fileView->setModel(model);
    delete oldSelection;
    m_ui->fileView->hideColumn(1);
    m_ui->fileView->hideColumn(2);
    // The names get all the room the dates do not need: a fixed name column cut long names
    // while the date column stretched into empty space.
    QHeaderView* header = m_ui->fileView->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(fileview::kDateColumn, QHeaderView::ResizeToContents);
    const ProgramSettings settings;
    m_ui->fileView->sortByColumn(
        settings->value(QStringLiteral("Editor/sortColumn"), 3).toInt(),
        static_cast<Qt::SortOrder>(settings->value(QStringLiteral("Editor/sortOrder"), 1).toInt()));
    delete m_fileModel;
    m_fileModel = model;
    connect(model, &QFileSystemModel::fileRenamed, this, &Edit::fileRenamed);
    connect(model, &QFileSystemModel::rowsAboutToBeRemoved, this, &Edit::toBeRemoved);
    connect(model, &QFileSystemModel::rowsInserted, this, &Edit::rowsInserted);
    connect(model, &QFileSystemModel::rowsRemoved, this, &Edit::followRenamedRow, Qt::QueuedConnection);
    connect(model, &QFileSystemModel::layoutChanged, this, &Edit::followRenamedRow, Qt::QueuedConnection);
    connect(model, &fileview::renameFailed, this, &Edit::renameFailed);
}

void Edit::setPath(QString path) {
    if (path.isEmpty()) path = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const QFileInfo info(path);
    // A folder may have a dot in its name ("take.2024"): only what is not a folder names a file.
    const bool isFile = !info.isDir() && !info.suffix().isEmpty();
    m_currentFolder = isFile ? info.absolutePath() : path;
    initModel();
    m_ui->fileView->setRootIndex(m_fileModel->setRootPath(m_currentFolder));
    if (isFile) {
        const QModelIndex file = m_fileModel->index(path);
        m_ui->fileView->setCurrentIndex(file);
        m_ui->fileView->scrollTo(file);
        if (path != m_currentFile) newfileselected(path, 0);
        return;
    }
    if (!m_currentFile.contains(m_currentFolder)) {
        // A file that is shown stays the current file when only the list changes folder (a new
        // recording folder from the settings): edits go on announcing it, never the folder.
        if (m_recordCount == 0 || !QFileInfo(m_currentFile).isFile()) m_currentFile = m_currentFolder;
    } else {
        const QModelIndex file = m_fileModel->index(m_currentFile);
        m_ui->fileView->setCurrentIndex(file);
        m_ui->fileView->scrollTo(file);
    }
}

void Edit::scrollToPath() {
    if (m_fileModel == nullptr || !QFileInfo::exists(m_currentFile)) return;
    m_ui->fileView->scrollTo(m_fileModel->index(m_currentFile));
}

void Edit::clearFTP() {
    playlist::FreeItems(m_records, m_recordCount);
    m_records = nullptr;
    m_recordCount = 0;
    m_selected = 0;
}

void Edit::newFilePublish() {
    if (m_recordCount <= 0 || m_records == nullptr) return;
    // A play list may name anything: a pipe or a device would block the reader or never end, so
    // only regular files are read; the others keep their paths and show empty.
    QVector<QByteArray> hidden(m_recordCount);
    for (int i = 0; i < m_recordCount; ++i) {
        if (m_records[i].path[0] == 0 || QFileInfo(playlist::Path(&m_records[i])).isFile()) continue;
        hidden[i] = QByteArray(m_records[i].path);
        m_records[i].path[0] = 0;
    }
    initpublish scan = filepublish::HeaderCheck(m_records, m_recordCount);
    { filepublish headers(&scan); }
    measureMissingLevels(m_records, m_recordCount);
    for (int i = 0; i < m_recordCount; ++i)
        if (!hidden[i].isEmpty())
            memcpy(m_records[i].path, hidden[i].constData(), static_cast<size_t>(hidden[i].size()));
}

// --- choosing what is shown ---

void Edit::newfileselected(QString file, int index) {
    if (deferWhileRendering(file, index)) return;  // edit operations
    // The records about to go may hold a dragged selection not stored yet.
    storeDraggedParts();
    // Another file shown: a play list that cannot be written is told again on its next visit,
    // where the change told before is gone.
    if (file != m_currentFile) m_playlistFailure.clear();
    m_ui->sliderAdjustLevel->setValue(0);
    m_ui->env->SetLevel(0);
    m_selected = index;
    m_currentFile = file;
    const QFileInfo info(file);
    if (m_currentFolder.isEmpty() ||
        (info.exists() &&
         info.absolutePath() != QDir::cleanPath(QFileInfo(m_currentFolder).absoluteFilePath())))
        setPath(file);
    delete m_playlist;
    m_playlist = nullptr;
    clearFTP();
    // The view pointed into the records: it lets go of them before any event can reach it.
    m_ui->env->SetFile(nullptr, 0, 0);
    m_selected = index;
    const bool loaded = info.isFile() &&
                        ((isPlaylistName(file) && showPlaylist()) || (isSoundName(file) && showSingleFile()));
    if (loaded)
        finishLoaded();
    else
        showNothing();
    if (m_selected >= m_recordCount) m_selected = m_recordCount - 1;
    if (m_selected < 0) m_selected = 0;
    setEnvToSelected();
    m_playing = false;
    CheckKickColor();
    if (m_recordCount >= 2) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_ui->Playlistview->setCurrentIndex(m_playlistModel->index(m_selected, 0));
        m_clickFocus = 1;
    }
}

bool Edit::showSingleFile() {
    m_actions.value("createplaylist")->setVisible(true);
    m_actions.value("createplaylist")->setEnabled(true);
    m_ui->filename->setText(QFileInfo(m_currentFile).completeBaseName());
    m_records = allocRecords(1);
    if (m_records == nullptr) return false;
    playlist::SetPath(&m_records[0], m_currentFile);
    m_recordCount = 1;
    m_ui->Playlistview->hide();
    clearPlaylistRows();
    newFilePublish();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool Edit::showPlaylist() {
    m_actions.value("createplaylist")->setVisible(false);
    m_actions.value("createplaylist")->setEnabled(false);
    m_ui->filename->setText(QFileInfo(m_currentFile).completeBaseName());
    m_ui->Playlistview->show();
    clearPlaylistRows();
    m_playlist = new playlist;
    const int count = m_playlist->LoadFile(m_currentFile, false);
    if (count <= 0) {
        delete m_playlist;
        m_playlist = nullptr;
        m_ui->Playlistview->hide();
        return false;
    }
    m_records = playlist::CopyItems(m_playlist->Items(), count);
    m_recordCount = m_records != nullptr ? count : 0;
    newFilePublish();
    for (int i = 0; i < m_recordCount; ++i)
        m_playlistModel->appendEntry(shownName(m_records[i]), playlist::Path(&m_records[i]));
    fitPlaylistWidth();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return m_recordCount > 0;
}

void Edit::showNothing() {
    m_actions.value("createplaylist")->setVisible(true);
    m_actions.value("createplaylist")->setEnabled(false);
    setFileActionsEnabled(false);
    m_ui->filename->clear();
    clearFTP();
    m_ui->Playlistview->hide();
    clearPlaylistRows();
    m_ui->fileView->setCurrentIndex(QModelIndex());
    m_clickFocus = -1;
    m_envPath.clear();
    m_ui->env->SetFile(nullptr, 0, 0);
}

void Edit::finishLoaded() {
    setFileActionsEnabled(true);
    if (m_fileModel != nullptr) {
        const QModelIndex file = m_fileModel->index(m_currentFile);
        if (file.isValid()) {
            m_ui->fileView->setCurrentIndex(file);
            m_scrollTimer->start();
        }
    }
    m_clickFocus = 0;
}

void Edit::setFileActionsEnabled(bool on) {
    for (const char* key : {"render", "rename", "saveas", "ftp", "omt", "ft", "dira", "deletefile"})
        m_actions.value(key)->setEnabled(on);
}

void Edit::clearPlaylistRows() {
    m_playlistGuard = true;
    m_playlistModel->clear();
    m_playlistGuard = false;
}

void Edit::fitPlaylistWidth() {
    m_ui->Playlistview->setMaximumWidth(
        std::max(m_ui->Playlistview->sizeHintForColumn(0) * 5 / 4, m_ui->Playlistview->minimumWidth()));
}

// --- clicks ---

void Edit::on_fileView_clicked(const QModelIndex& index) {
    m_newFilePath.clear();
    m_renamedFrom.clear();
    m_renamedTo.clear();
    m_clickFocus = 0;
    if (!m_playing) emit NewPlayFile(m_fileModel->filePath(index));
}

void Edit::on_fileView_doubleClicked(const QModelIndex& index) {
    m_clickFocus = 0;
    emit NewPlayFile(m_fileModel->filePath(index));
}

void Edit::on_Playlistview_clicked(const QModelIndex&) {
    m_clickFocus = 1;
}

void Edit::on_BrowseAction() {
    emit ChooseNewFile();
}

// Only the file Save as or Create playlist made becomes the play file when it is listed: another
// file that appears meanwhile (a recording starting, a copy from outside) is listed, nothing more.
void Edit::rowsInserted(const QModelIndex& parent, int first, int last) {
    for (int row = first; row <= last && !m_newFilePath.isEmpty(); ++row) {
        const QString path = m_fileModel->filePath(m_fileModel->index(row, 0, parent));
        if (QFileInfo(path).absoluteFilePath() != m_newFilePath) continue;
        m_newFilePath.clear();
        emit NewPlayFile(path);
    }
}

bool Edit::inShownFolder(const QString& path) const {
    return QFileInfo(path).absolutePath() == QFileInfo(m_currentFolder).absoluteFilePath();
}

// The shown file going from the folder (deleted or moved by another program) leaves the editor
// with nothing loaded, but it is no choice of a play file: the live screen keeps the file the
// user chose and says it is gone when Play is pressed. (The editor's own Delete says so itself.)
void Edit::toBeRemoved(const QModelIndex& parent, int first, int last) {
    for (int row = first; row <= last; ++row) {
        const QString path = m_fileModel->filePath(m_fileModel->index(row, 0, parent));
        if (path != m_currentFile) continue;
        QTimer::singleShot(0, this, [this, path] {
            if (m_currentFile == path && !QFileInfo::exists(path)) newfileselected(path, 0);
        });
        break;
    }
    m_ui->fileView->setFocus();
}

// The list learns of a rename from the file system a moment later: it adds the new name's row,
// sorts it in and drops the old name's row, and with the list sorted in descending order its
// highlight and current row may then land on a neighbour while the editor holds the renamed file.
// Until the old row has gone, the highlight is put back on the new name after each change.
void Edit::followRenamedRow() {
    if (m_renamedTo.isEmpty() || m_fileModel == nullptr) return;
    const QModelIndex renamed = m_fileModel->index(m_renamedTo);
    QItemSelectionModel* selection = m_ui->fileView->selectionModel();
    if (renamed.isValid() && selection != nullptr &&
        (selection->currentIndex() != renamed || !selection->isRowSelected(renamed.row(), renamed.parent())))
        m_ui->fileView->setCurrentIndex(renamed);
    if (!renamed.isValid() || !m_fileModel->index(m_renamedFrom).isValid()) {
        m_renamedFrom.clear();
        m_renamedTo.clear();
    }
}

// --- renaming ---

void Edit::on_RenameAction() {
    if (m_clickFocus == 1) {
        const QModelIndex row = m_ui->Playlistview->currentIndex();
        if (!row.isValid()) return;
        emit ChooseName(this, "1onNameRenamed(QString,QString)", m_ui->Rename->text(), tr("New Name"),
                        tr("Rename the playlist item"), m_playlistModel->textAt(row.row()), QString());
    } else if (m_clickFocus == 0) {
        emit ChooseName(this, "1onfileRenamed(QString,QString)", m_ui->Rename->text(), tr("New Name"),
                        tr("Rename the file"), QFileInfo(m_currentFile).completeBaseName(), QString());
    }
}

void Edit::onNameRenamed(QString name, QString) {
    const QModelIndex row = m_ui->Playlistview->currentIndex();
    if (name.isEmpty() || !row.isValid()) return;
    m_playlistModel->setData(row, name, Qt::DisplayRole);
}

void Edit::onfileRenamed(QString name, QString) {
    const QFileInfo current(m_currentFile);
    // The proposal answered as it was is no rename (see fileview::setData).
    if (name == current.completeBaseName()) return;
    const QString suffix = QLatin1Char('.') + current.suffix();
    name = NameFit::withoutTypedSuffix(name, suffix);
    if (name.isEmpty() || !current.isFile()) return;
    const QString newName = name + suffix;
    const QString newPath = current.absolutePath() + QLatin1Char('/') + newName;
    if (newPath == m_currentFile) return;
    const QString reason = fileview::renameFile(current.absoluteFilePath(), newPath, &Edit::isBeingRecorded);
    if (!reason.isEmpty()) {
        renameFailed(m_currentFile, newPath, reason);
        return;
    }
    fileRenamed(current.absolutePath(), current.fileName(), newName);
}

void Edit::fileRenamed(const QString& folder, const QString& oldName, const QString& newName) {
    const QString oldPath = folder + QLatin1Char('/') + oldName,
                  newPath = folder + QLatin1Char('/') + newName;
    if (m_currentFile == oldPath) {
        // The highlight goes with the file to its new name (see followRenamedRow).
        m_renamedFrom = oldPath;
        m_renamedTo = newPath;
        const QModelIndex renamed = m_fileModel->index(newPath);
        if (renamed.isValid()) m_ui->fileView->setCurrentIndex(renamed);
        emit NewPlayFile(newPath);
    }
    if (hasSuffix(oldName, ".wav")) renamePlaylistEntries(oldPath, newPath);
    m_ui->fileView->setFocus();
}

// Every play list beside the current file that names the renamed file follows it; a loaded
// play list is announced again so that it is read back with the new name.
void Edit::renamePlaylistEntries(const QString& oldPath, const QString& newPath) {
    const QDir folder = QFileInfo(m_currentFile).absoluteDir();
    for (const QString& name : folder.entryList({QStringLiteral("*.lpl")}, QDir::Files)) {
        playlist list;
        const QString path = folder.absoluteFilePath(name);
        list.LoadFile(path, true);
        int code = 0;
        if (list.Rename(oldPath, newPath)) playlistWritten(path, list.SaveFile(&code) == 0 ? 0 : code);
    }
    bool loadedHasIt = false;
    for (int i = 0; i < m_recordCount && m_playlist != nullptr; ++i)
        loadedHasIt = loadedHasIt || playlist::Path(&m_records[i]) == oldPath;
    if (loadedHasIt) {
        delete m_playlist;
        m_playlist = nullptr;
        emit NewPlayFile(m_currentFile);
    }
}

void Edit::renameFailed(QString oldPath, QString newPath, QString reason) {
    QMessageBox box(QMessageBox::Warning, tr("Rename"),
                    tr("%1 could not be renamed to %2.\n%3")
                        .arg(QFileInfo(oldPath).fileName(), QFileInfo(newPath).fileName(), reason),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    runPaneBox(&box);
}

void Edit::runPaneBox(QMessageBox* box) {
    CenterBox(box);
    if (paneBoxHook)
        paneBoxHook(box);
    else
        box->exec();
}

// --- the play list ---

void Edit::connectPlaylistModel() {
    DropList* view = m_ui->Playlistview;
    view->setModel(m_playlistModel);
    connect(view, &QListView::indexesMoved, this, &Edit::indexesMoved);
    connect(m_playlistModel, &QStandardItemModel::rowsRemoved, this, &Edit::rowsRemoved);
    connect(m_playlistModel, &QStandardItemModel::rowsMoved, this, &Edit::rowsMoved);
    connect(m_playlistModel, &QStandardItemModel::rowsInserted, this, &Edit::PlaylistrowsInserted);
    connect(m_playlistModel, &QStandardItemModel::itemChanged, this, &Edit::PlayListItemChanged);
    connect(m_playlistModel, &QStandardItemModel::dataChanged, this, &Edit::PlayListdataChanged);
    connect(m_playlistModel, &QStandardItemModel::layoutChanged, this, &Edit::PlaylistLayoutChanged);
    connect(view, &DropList::filesdropped, this, &Edit::filesdropped);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Edit::PlaylistselectionChanged);
    connect(m_actions.value("open"), &QAction::triggered, this, &Edit::on_BrowseAction);
    connect(m_actions.value("rename"), &QAction::triggered, this, &Edit::on_RenameAction);
    connect(m_actions.value("createplaylist"), &QAction::triggered, this, &Edit::on_CreateplaylistAction);
}

void Edit::filesdropped(QList<QUrl> urls) {
    if (m_playlist == nullptr) return;
    for (const QUrl& url : urls) {
        // Only files on this machine that exist: links to servers and vanished files add nothing.
        if (!url.isLocalFile()) continue;
        const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
        if (!QFileInfo(path).isFile()) continue;
        if (isPlaylistName(path)) {
            dropPlaylist(path);
        } else if (isSoundName(path)) {
            m_playlistModel->appendEntry(m_playlistModel->uniqueName(QFileInfo(path).fileName()), path);
            PlaylistChanged();
        }
    }
    fitPlaylistWidth();
    emit NewPlayFile(QString());
}

void Edit::dropPlaylist(const QString& path) {
    playlist dropped;
    const int count = dropped.LoadFile(path, false);
    if (count <= 0) return;
    auto* grown = static_cast<FileToPublish*>(
        realloc(m_records, sizeof(FileToPublish) * static_cast<size_t>(m_recordCount + count)));
    if (grown == nullptr) return;
    m_records = grown;
    FileToPublish* copies = playlist::CopyItems(dropped.Items(), count);
    if (copies == nullptr) {
        bindRecords();  // the array may have moved
        return;
    }
    // The copies' parts now belong to the editor's records; only their block goes.
    memcpy(m_records + m_recordCount, copies, sizeof(FileToPublish) * static_cast<size_t>(count));
    free(copies);
    for (int i = m_recordCount; i < m_recordCount + count; ++i) {
        const QString name = m_playlistModel->uniqueName(shownName(m_records[i]));
        playlist::SetFriendlyName(&m_records[i], name);
        m_playlistModel->appendEntry(name, playlist::Path(&m_records[i]));
    }
    m_recordCount += count;
    PlaylistChanged();
}

void Edit::PlaylistChanged() {
    if (m_playlist == nullptr) return;
    const int rows = m_playlistModel->rowCount();
    FileToPublish* fresh = allocRecords(rows);
    if (fresh == nullptr) return;
    QVector<bool> filled(rows, false);
    for (int i = 0; i < m_recordCount; ++i) {
        // Names need not be unique (a renamed row may repeat one): a record keeps its parts only in
        // a row that shows its name for its own file.
        const QString name = shownName(m_records[i]), path = playlist::Path(&m_records[i]);
        int row = -1;
        for (int r = 0; r < rows && row < 0; ++r)
            if (!filled[r] && m_playlistModel->textAt(r) == name && m_playlistModel->pathAt(r) == path)
                row = r;
        if (row >= 0) {
            fresh[row] = m_records[i];
            filled[row] = true;
        } else {
            // A record without a row is gone with its parts and levels.
            free(m_records[i].parts);
            free(m_records[i].levels);
        }
    }
    for (int r = 0; r < rows; ++r) {
        if (filled[r]) continue;
        playlist::SetPath(&fresh[r], m_playlistModel->pathAt(r));
        playlist::SetFriendlyName(&fresh[r], m_playlistModel->textAt(r));
    }
    free(m_records);
    m_records = fresh;
    m_recordCount = rows;
    newFilePublish();
    storePlaylist();
    bindRecords();
}

// The waveform view and the stacks point into the records: after a new array they follow it.
void Edit::bindRecords() {
    if (m_recordCount == 0) {
        m_envPath.clear();
        m_ui->env->SetFile(nullptr, 0, 0);
        return;
    }
    m_selected = std::clamp(m_selected, 0, m_recordCount - 1);
    setEnvToSelected();
}

void Edit::PlayListItemChanged(QStandardItem* item) {
    if (item == nullptr || m_playlist == nullptr) return;
    const int row = item->row();
    if (row < 0 || row >= m_recordCount) return;
    if (item->data(PlaylistModel::PathRole).toString() != playlist::Path(&m_records[row])) return;
    playlist::SetFriendlyName(&m_records[row], item->text());
    storePlaylist();
    emit NewPlayFile(QString());
}

void Edit::rowsRemoved(const QModelIndex&, int, int) {
    if (m_playlistGuard) return;
    PlaylistChanged();
    emit NewPlayFile(QString());
    if (m_selected >= m_recordCount) m_selected = std::max(m_recordCount - 1, 0);
    m_ui->Playlistview->setCurrentIndex(m_playlistModel->index(m_selected, 0));
}

void Edit::PlaylistselectionChanged(const QItemSelection&, const QItemSelection&) {
    if (m_playlist == nullptr || m_playing) return;
    const QModelIndexList rows = m_ui->Playlistview->selectionModel()->selectedRows();
    if (rows.size() == 1 && rows.first().row() < m_recordCount) {
        m_selected = rows.first().row();
        setEnvToSelected();
        emit NewPlaylistStart(m_selected);
    } else {
        m_ui->env->FileSelectionChanged(rows);
    }
}

void Edit::PlayListFileNrUpdated(int n) {
    if (n >= 0 && n < m_recordCount) m_ui->Playlistview->setCurrentIndex(m_playlistModel->index(n, 0));
}

void Edit::on_CreateplaylistAction() {
    if (isPlaylistName(m_currentFile)) return;
    const QString base = QFileInfo(m_currentFile).completeBaseName();
    emit ChooseName(this, "1newPlaylistname(QString,QString)", m_ui->createplaylist->text(), tr("Name"),
                    tr("Create a new playlist starting with ") + base, base, QString());
}

void Edit::NewPlaylistFile(QString path) {
    if (!path.isEmpty()) filesdropped({QUrl::fromLocalFile(path)});
}

void Edit::SavePlayList() {
    int code = 0;
    if (m_playlist != nullptr)
        playlistWritten(m_playlist->FilePath(), m_playlist->SaveFile(&code) == 0 ? 0 : code);
}

void Edit::storePlaylist() {
    int code = 0;
    const bool written = m_playlist->WriteNewParts(m_records, m_recordCount, &code) == 0;
    playlistWritten(m_playlist->FilePath(), written ? 0 : code);
}

// A play list that could not be written is told with the reason; what the editor shows stays,
// and the next write of the list takes it all. The same failure of the same list is told once,
// not again with every click in the waveform, until a write of that list succeeds.
void Edit::playlistWritten(const QString& path, int code) {
    const QString failure = code == 0 ? QString() : QStringLiteral("%1\n%2").arg(code).arg(path);
    if (code == 0 || failure == m_playlistFailure) {
        if (code == 0 && m_playlistFailure.endsWith(QLatin1Char('\n') + path)) m_playlistFailure.clear();
        return;
    }
    m_playlistFailure = failure;
    QMessageBox box(
        QMessageBox::Warning, tr("Playlist not saved"),
        tr("%1 could not be written.\n%2")
                .arg(PathAccess::shownName(QFileInfo(path).fileName()), PathAccess::writeReason(code, path)) +
            QLatin1Char('\n') +
            tr("The editor keeps the change; the next change of the playlist that can be written "
               "saves it too."),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    runPaneBox(&box);
}
