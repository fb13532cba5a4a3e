// The main window's side of the audio editor: made on each opening, wired to the live screen
// and the engine owner, handed the play file and the publish switches; hidden and deleted later
// when it has closed.
#include "clivelib.h"
#include "edit.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "programsettings.h"

void MainWindow::ShowEditor() {
    if (editor == nullptr) {
        editor = new Edit(this);
        CLiveLib* owner = ControlLiveLib;
        connect(editor, &Edit::EditShow, owner, &CLiveLib::PlayShow);
        connect(editor, &Edit::NewPlaylistStart, owner, &CLiveLib::NewPlaylistStart, Qt::DirectConnection);
        connect(editor, &Edit::OpenDIRA, this, &MainWindow::OpenDIRA);
        connect(editor, &Edit::OpenFTP, this, &MainWindow::OpenFTP);
        connect(editor, &Edit::OpenOMT, this, &MainWindow::OpenOMT);
        connect(editor, &Edit::OpenFT, this, &MainWindow::OpenFT);
        connect(owner, &CLiveLib::newPlayingSample, editor, &Edit::newPlayingSample);
        connect(editor, &Edit::ChooseNewFile, this, &MainWindow::FileForPlaying);
        connect(editor, &Edit::ChooseName, this, &MainWindow::ChooseName);  // name dialog
        connect(editor, &Edit::hideme, this, &MainWindow::HideEditor, Qt::QueuedConnection);
        connect(owner, &CLiveLib::NewPlayFileEditor, editor, &Edit::newfileselected);
        // --- file and play-list pane ---
        connect(owner, &CLiveLib::PlayListFileNrUpdated, editor, &Edit::PlayListFileNrUpdated);
        // --- end of file and play-list pane ---
        connect(editor, &Edit::EnableMenu, this, &MainWindow::enableMenus);
        connectEditorToLiveScreen();
        editor->setPath(EditorFolder());
        editor->newfileselected(owner->playFile, owner->playItem);
        editor->setOMT(options != nullptr && options->omtOn);
        editor->setFT(options != nullptr && options->ftOn);
        SetEditorSwitches();
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
}

QString MainWindow::EditorFolder() const {
    if (options != nullptr) return options->defaultRecordingFolder;
    return ProgramSettings()->value(QStringLiteral("Options/DefaultRecordingFolder")).toString();
}

// An editor left open while the settings change follows the new recording folder.
void MainWindow::SetEditorOptions() {
    if (editor == nullptr) return;
    editor->setPath(EditorFolder());
    editor->reloadTheme(options != nullptr
                            ? options->displayTheme
                            : ProgramSettings()->value(QStringLiteral("Options/DisplayTheme"), 0).toInt());
}

// The publish entries that the settings switch on and off while the editor is open.
void MainWindow::SetEditorSwitches() {
    if (editor == nullptr) return;
    editor->setDIRA(options != nullptr && options->diraOn);
    editor->setFTP(options != nullptr
                       ? options->ftpOn
                       : ProgramSettings()->value(QStringLiteral("Upload/FTP/On"), true).toBool());
}

// Also run when the live screen is rebuilt: the links to the old screen went with it.
void MainWindow::connectEditorToLiveScreen() {
    if (editor == nullptr || liveWindow == nullptr) return;
    connect(editor, &Edit::EditPlay, liveWindow, &LiveWindow::StartEditPlay, Qt::UniqueConnection);
    connect(editor, &Edit::EditStop, liveWindow, &LiveWindow::StopPlay, Qt::UniqueConnection);
    connect(editor, &Edit::NewPlayFile, liveWindow, &LiveWindow::NewPlayName,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(liveWindow, &LiveBase::StopEditPlay, editor, &Edit::EditStopped, Qt::UniqueConnection);
    connect(liveWindow, &LiveBase::DisableEditWindow, editor, &Edit::DisableEditWindow, Qt::UniqueConnection);
}

// Reached queued from the editor's own close: the editor is never deleted inside its slot.
void MainWindow::HideEditor() {
    if (editor == nullptr) return;
    editor->hide();
    editor->deleteLater();
    editor = nullptr;
    ActivateMe();
}

// The editor is offered its command while it exists.
int MainWindow::editorKeyCommand(int command, QKeyEvent* event) {
    return editor != nullptr ? editor->KeyCmdEvent(command, event) : 0;
}
