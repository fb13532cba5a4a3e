// The audio editor window: a recording's waveform with cursor and selection, undo, redo and
// revert as whole-file snapshots, its menus, and a transport that plays through the live screen
// and follows the engine owner's play position.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QItemSelection>
#include <QKeyEvent>
#include <QList>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LiveLib.h"
#include "filestack.h"

class QAction;
class QFile;
class QMessageBox;
class QMenu;
class QToolButton;
class QAbstractButton;
class QStandardItem;
class PlaylistModel;
class fileview;
class playlist;
namespace Ui {
class Edit;
}

class Edit : public QDialog {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
    ~Edit() override;

    void setOMT(bool on);
    void setFT(bool on);
    void setFTP(bool on);
    void setDIRA(bool on);
    void retranslate();
    void reloadTheme(int) {}
    int KeyCmdEvent(int cmd, QKeyEvent* event);
    void reloadFile();
    // Restores the file as it was before its first edit and forgets its history; true when that
    // was done (or nothing was edited). Otherwise nothing changed and `why` says why, in words.
    bool revert(QString* why = nullptr);

    QString workFolder() const { return m_workFolder; }
    bool playing() const { return m_playing; }
    qint64 cursorTime() const { return m_cursorTime; }
    const FileStack& undoStack() const { return *m_undo; }
    const FileStack& redoStack() const { return *m_redo; }
    FileStack& undoStackForEdits() { return *m_undo; }
    QAction* action(const QString& key) const;
    Ui::Edit* form() const { return m_ui.get(); }

    // --- render, save as, new play list, delete, share, publish, repair (edit_render.cpp,
    // edit_delete.cpp)
    QString convertAudioFileHelper(QString basePath, int codec);
    // Renders the records (through a copy of them) into `path`, which it never replaces:
    // 0 written, 1 a file of that name exists, -1 the render failed and left nothing, with the
    // errno in `error` (0 when the audio could not be read or converted).
    int renderRecords(const FileToPublish* records, int count, initpublish job, const QString& path,
                      bool withLevels, int* error = nullptr);
    // Start-up repair: offers to restore the file an interrupted editor run was editing, and again
    // each file an earlier start could not restore (its snapshots are kept aside until then).
    static void repairTest();
    // Notes beside the bottom snapshot which file it was made from; the repair restores only there.
    static bool storeUndoBasePath(const QString& workFolder, const QString& path);
    static QString undoBasePathFile(const QString& workFolder);
    // Forgets the note (no snapshot to restore); false, for the edit that gives up.
    bool dropUndoBasePath();
    // --- end render block

public slots:
    void DisableEditWindow();
    void EditStopped();
    void newPlayingSample(int ms);

    void on_UndoAction();
    void on_RedoAction();
    void on_CancelAction();
    void on_DoneAction();

    void on_Play_pressed();
    void on_Play_released();
    void on_PlayStopAction();
    void on_Stop_pressed();
    void on_Rew_clicked();
    void on_FFwd_clicked();
    void on_KickBack_clicked();
    void on_KickFwd_clicked();
    void on_Previous_clicked();
    void on_Next_clicked();
    void on_SetStart_clicked();
    void on_SetEnd_clicked();
    void on_ZoomIn_pressed();
    void on_ZoomOut_pressed();
    void on_envslider_valueChanged(int value);
    void on_envslider_actionTriggered(int action);
    void on_envslider_sliderMoved(int) {}
    // -- name and import dialogs --
    void on_AddAction();
    // --

    // --- render block
    void on_RenderAction();
    void newRendername(QString name, QString format);
    void on_SaveAction();
    void saveAsname(QString name, QString format);
    void newPlaylistname(QString name, QString format);
    void on_TrashcanAction();
    void on_ShareAction();
    void on_UploadFTPAction();
    void on_UploadOMTAction();
    void on_UploadFTAction();
    void on_UploadDiraAction();
    // --- end render block

    // -- edit operations (edit_ops.cpp) --
    void on_CopyAction();
    void on_CutAction();
    void on_DelAction();
    void on_CropAction();
    void on_InsertAction();
    void on_FadeInAction();
    void on_FadeOutAction();
    void on_ApplyLevelAction();
    void on_sliderAdjustLevel_valueChanged(int value);
    void resetAdjustLevel();

public:
    // Renders the job (its files and fades, gain) into `file` at the current record's rate,
    // channels and bit depth; true only when the whole result was written.
    bool helper_publishToFile(QFile& file, initpublish& job);
    // The current file with the clipboard at the cursor, or in place of the selection, rendered
    // into a new file of the temp stack.
    bool InsertReplace(bool replace);
    void showProgress(initpublish* status);
    // True when no level change waits; otherwise the user is told and false comes back.
    bool testOnApplyLevel();
    void helper_addLevelData(QString path);
    const FileStack& copyStack() const { return *m_copy; }
    // The fade word of a fade over `frames` at `rate`: shape ("Options/FadeType") in the top
    // byte, length in ms below it, capped at what 24 bits hold; 0 (no fade) without a rate.
    static uint32_t fadeWord(qint64 frames, int rate);
    // The question Revert asks while `edits` edits would be lost, in the current language.
    static QString revertQuestion(int edits);
    // Message boxes of the edits go through here: a test answers them by clicking a button.
    static std::function<void(QMessageBox*)> messageBoxHook;
    // Free bytes of a folder's volume; tests replace it. Null asks the file system.
    static std::function<qint64(const QString& folder)> freeSpaceHook;

private:
    enum class Repair { Declined, Restored, Failed };
    // A repair waiting at a start: the snapshot of one interrupted run and the file it restores.
    struct PendingRepair {
        QString folder;       // the work folder, or one kept aside after a repair that failed
        QString target;       // the file the snapshot was made from
        QDateTime made;       // when that run's first edit made the snapshot
        QDateTime changedAt;  // valid when the file was changed after the snapshot was kept aside
        int copy = 1;         // its place among this start's snapshots of that file, newest first
        int copies = 1;
    };
    static bool pendingFrom(const QString& folder, bool keptAside, PendingRepair* repair);
    static void numberCopies(std::vector<PendingRepair>& pending);
    static QString repairQuestion(const PendingRepair& repair);
    static Repair offerRepair(const PendingRepair& repair);
    static QString unrestoredFolder(const QString& workFolder);
    static QString keptStateFile(const QString& folder);
    static QDateTime changedSinceKept(const QString& folder, const QString& target);
    static void keepUnrestored(const QString& workFolder, const QString& kept, const QString& target);

    struct EditJob;
    FileToPublish* currentRecord() const;
    bool editable();
    bool roomFor(const QString& folder, qint64 bytes);
    void tellNoRoom();
    // Runs an edit with the "not enough disk space" box held until it returns.
    bool withRefusalHeld(const std::function<bool()>& edit);
    int runBox(QMessageBox* box);
    bool swapIn(const std::function<bool(QFile&)>& render);
    bool swapInNow(const std::function<bool(QFile&)>& render);
    bool renderRecord(QFile& file, EditJob& job);
    bool fadeEdit(bool fadeIn);
    void connectEditOperations();
    void showAdjustLevel(int value);
    bool deferWhileRendering(const QString& file, int index);
    void takeDeferredFile();
    bool insertInto(QFile& file, bool replace);
    bool m_rendering = false;
    // A refusal for lack of room waits here while an edit takes back what it made.
    bool m_noRoom = false;
    int m_noRoomHeld = 0;
    bool m_deferred = false;
    QString m_deferredFile;
    int m_deferredIndex = 0;
    // -- end edit operations --

    // --- file and play-list pane (edit_files.cpp) ---
public:
    void initModel();
    void setPath(QString path);
    void scrollToPath();
    void NewPlaylistFile(QString path);
    void SavePlayList();
    // Whether `path` is a file the engine owner is recording into now; such a file is never
    // renamed (nor edited or deleted).
    static bool isBeingRecorded(const QString& path);
    PlaylistModel* playlistModel() const { return m_playlistModel; }
    fileview* fileModel() const { return m_fileModel; }
    playlist* playlistFile() const { return m_playlist; }
    int clickFocus() const { return m_clickFocus; }
    int recordCount() const { return m_recordCount; }
    const FileToPublish* records() const { return m_records; }
    int selectedRecord() const { return m_selected; }
    QString currentFile() const { return m_currentFile; }
    // Tests answer the pane's message boxes here instead of running them.
    static std::function<void(QMessageBox*)> paneBoxHook;

public slots:
    void newfileselected(QString file, int index);
    void on_fileView_clicked(const QModelIndex& index);
    void on_fileView_doubleClicked(const QModelIndex& index);
    void on_Playlistview_clicked(const QModelIndex& index);
    void on_BrowseAction();
    void on_RenameAction();
    void on_CreateplaylistAction();
    void onNameRenamed(QString name, QString format);
    void onfileRenamed(QString name, QString format);
    void fileRenamed(const QString& folder, const QString& oldName, const QString& newName);
    void filesdropped(QList<QUrl> urls);
    void PlaylistChanged();
    void PlayListItemChanged(QStandardItem* item);
    void PlaylistselectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void PlayListFileNrUpdated(int n);
    void newFilePublish();

private slots:
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void toBeRemoved(const QModelIndex& parent, int first, int last);
    void followRenamedRow();
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void renameFailed(QString oldPath, QString newPath, QString reason);
    void rowsMoved() {}
    void indexesMoved() {}
    void PlaylistrowsInserted() {}
    void PlaylistLayoutChanged() {}
    void PlayListdataChanged() {}

private:
    void connectPlaylistModel();
    void showNothing();
    bool showSingleFile();
    bool showPlaylist();
    void finishLoaded();
    void fitPlaylistWidth();
    void clearPlaylistRows();
    void bindRecords();
    void dropPlaylist(const QString& path);
    void renamePlaylistEntries(const QString& oldPath, const QString& newPath);
    // True when a path lies in the folder the file list shows.
    bool inShownFolder(const QString& path) const;
    void setFileActionsEnabled(bool on);
    void runPaneBox(QMessageBox* box);
    // Writes the records into the loaded play list's file; a failure is told.
    void storePlaylist();
    // Tells when the play list at `path` could not be written (`code`, an errno; 0 written).
    void playlistWritten(const QString& path, int code);
    // The last failure told by playlistWritten ("<errno>\n<path>"); empty after a good write.
    QString m_playlistFailure;

    fileview* m_fileModel = nullptr;
    PlaylistModel* m_playlistModel = nullptr;
    playlist* m_playlist = nullptr;
    // Set by Save as and Create playlist before they make a file in the shown folder: the file
    // list makes that file, and no other, the play file as soon as it lists it.
    QString m_newFilePath;
    // The shown file's old and new path while the list has not yet dropped the old name's row.
    QString m_renamedFrom, m_renamedTo;
    // Set around changes to the play list that handle their own removed rows.
    bool m_playlistGuard = false;
    // --- end of file and play-list pane ---

signals:
    void EditPlay(qint64 ms);
    void EditShow(qint64 ms);
    void EditStop();
    void NewPlayFile(QString file);
    void OpenFTP(QString file, int kind);
    void OpenOMT(QString file, int kind);
    void OpenFT(QString file, bool flag);
    void OpenDIRA(QString file, int kind);
    void ChooseNewFile();
    void NewPlaylistStart(int index);
    void EnableMenu(bool on);
    // -- name and import dialogs: answered by `member` of `receiver` with (name, format) --
    void ChooseName(QObject* receiver, const char* member, QString title, QString label, QString comment,
                    QString name, QString format);
    // --
    void hideme();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void myfasttimer();
    void Envelope_clicked(qint64 ms);
    void Envelope_NewTime();
    void Envelope_NewLength(qint64 ms);
    void Envelope_DragFinished();
    void NewZoomDisplay(qint64 start, qint64 total, qint64 zoom);

private:
    void createActions();
    void createMenus();
    // Undo (from the undo stack to the redo stack) and Redo (the other way round).
    void stepHistory(FileStack& from, FileStack& to, const QString& title);
    void translateMenuActions();
    void reformEditMenu();
    void closeWindow();
    // Writes the records' parts into their file or the play list; with `announce` the live
    // screen is told to take up its play file again with them.
    void storeParts(bool announce);
    // Stores the parts a drag in the waveform changed and has not stored yet.
    void storeDraggedParts(bool announce = true);
    void setEnvToSelected();
    void clearFTP();
    void CheckPlayingButtons(bool disable);
    void CheckKickColor();
    void startWinding(qint64 ms, int direction);
    QAction* addAction(const QString& key, QAbstractButton* button, const QKeySequence& keys,
                       void (Edit::*slot)());
    static QString timeText(qint64 ms);

    std::unique_ptr<Ui::Edit> m_ui;
    QRect m_windowRect;
    QString m_currentFile = QStringLiteral(".");
    QString m_currentFolder;
    QString m_envPath;
    int m_recordCount = 0;
    FileToPublish* m_records = nullptr;
    int m_selected = 0;
    int m_clickFocus = -1;
    QTimer* m_fastTimer = nullptr;
    QTimer* m_scrollTimer = nullptr;
    int m_windDirection = 0;
    QString m_workFolder;
    qint64 m_cursorTime = 0;
    bool m_playing = false;
    // Set while the waveform view takes up the selected record (Envelope_NewLength stores nothing).
    bool m_showingRecord = false;
    // Set while a drag in the waveform has moved the selection without storing it.
    bool m_partsPending = false;
    qint64 m_lastShown = 0;
    std::unique_ptr<FileStack> m_undo, m_redo, m_copy, m_temp;
    QMap<QString, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_publishMenu = nullptr;

    // --- render block
    void connectRenderActions();
    void deleteSelectedFiles();
    void deletePlaylistEntries();
    QString askForFreeName(const QString& name, const QString& extension);
    bool askOkCancel(const QString& title, const QString& text);
    // renderRecords over the editor's records; a failure is told in a box titled `title`.
    int renderAndTell(const QString& title, initpublish job, const QString& path, bool withLevels);
    // Tells that nothing was written at `path`, and why: the words for the errno `code`, or `why`.
    void tellNotWritten(const QString& title, const QString& path, int code);
    void tellNotWritten(const QString& title, const QString& path, const QString& why);
    // A failure the user must know of, in a box titled `title`.
    void tellFailure(const QString& title, const QString& text);
    // --- end render block
};
