#include "edit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <cstdlib>
#include <cstring>

#include "control/xplatform.h"
#include "fileview.h"
#include "keycmd.h"
#include "pathaccess.h"
#include "playlist.h"
#include "playlistmodel.h"
#include "programsettings.h"
#include "ui_edit.h"
#include "uihelpers.h"

namespace {

constexpr int kWindMs = 2000;
constexpr int kWindIntervalMs = 500;
// The file list scrolls to a loaded file once the list has had time to read its folder.
constexpr int kScrollDelayMs = 1000;
constexpr qint64 kLabelStepMs = 200;

const char* const kKickBackGreen =
    "QPushButton { image: url(:/EditKickBack); }QPushButton { border-image: url(:/pushbuttongreen) stretch;}";
const char* const kKickFwdGreen =
    "QPushButton { image: url(:/EditKickFwd); }QPushButton { border-image: url(:/pushbuttongreen) stretch;}";

}  // namespace

Edit::Edit(QWidget* parent) : QDialog(parent), m_ui(new Ui::Edit) {
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    m_ui->sliderAdjustLevel->setStyleSheet(
        QStringLiteral(
            "QSlider::groove:vertical { border-image:url(theme:SliderGroove); }QSlider::handle:vertical { "
            "border: 0; height: %1px; image:url(theme:SliderKnob); }")
            .arg(36));
    const ProgramSettings settings;
    m_windowRect =
        settings->value(QStringLiteral("Geometry/Editor"), QRect(QPoint(0, 20), QPoint(800, 600))).toRect();

    // A fresh editor starts from an empty work folder: whatever an earlier run left is gone (the
    // snapshots of a file the start-up repair could not restore wait beside it, see repairTest).
    m_workFolder = platform.WritableLocation(LocationKind::EditorWork, QStringLiteral("VeskShared"));
    // Before the data folder is known the name is relative: never empty a folder of that name
    // wherever the program happens to run.
    if (QDir::isAbsolutePath(m_workFolder)) QDir(m_workFolder).removeRecursively();
    m_undo.reset(new FileStack(m_workFolder, QStringLiteral("undo_%1.wav")));
    m_redo.reset(new FileStack(m_workFolder, QStringLiteral("redo_%1.wav")));
    m_copy.reset(new FileStack(m_workFolder, QStringLiteral("copy.wav")));
    m_temp.reset(new FileStack(m_workFolder, QStringLiteral("temp.wav")));

    createActions();
    createMenus();
    connectRenderActions();  // render block
    m_ui->fileView->setDropIndicatorShown(false);
    m_ui->Playlistview->hide();
    // --- file and play-list pane ---
    m_playlistModel = new PlaylistModel(this);
    initModel();
    connectPlaylistModel();
    // One scroll a second after the last load: loads in quick succession (a list whose rows
    // are dropped, moved and renamed) leave no queue of scrolls behind them.
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setSingleShot(true);
    m_scrollTimer->setInterval(kScrollDelayMs);
    connect(m_scrollTimer, &QTimer::timeout, this, &Edit::scrollToPath);
    // --- end of file and play-list pane ---

    connect(m_ui->env, &Envelope::Clicked, this, &Edit::Envelope_clicked);
    connect(m_ui->env, &Envelope::NewTime, this, &Edit::Envelope_NewTime);
    connect(m_ui->env, &Envelope::NewLength, this, &Edit::Envelope_NewLength);
    connect(m_ui->env, &Envelope::DragFinished, this, &Edit::Envelope_DragFinished);
    connect(m_ui->env, &Envelope::NewZoomDisplay, this, &Edit::NewZoomDisplay);

    m_fastTimer = new QTimer(this);
    connect(m_fastTimer, &QTimer::timeout, this, &Edit::myfasttimer);
    m_ui->Csplitter->restoreState(settings->value(QStringLiteral("Geometry/CSplitter")).toByteArray());
}

Edit::~Edit() {
    // The view goes after this body: its end of a drag must not reach a half-destroyed editor.
    disconnect(m_ui->env, nullptr, this, nullptr);
    const ProgramSettings settings;
    if (auto* header = m_ui->fileView->header(); header != nullptr && m_ui->fileView->model() != nullptr) {
        settings->setValue(QStringLiteral("Editor/sortColumn"), header->sortIndicatorSection());
        settings->setValue(QStringLiteral("Editor/sortOrder"),
                           static_cast<int>(header->sortIndicatorOrder()));
    }
    // Closed mid-drag (the program ends): the selection still goes into its file, but nobody
    // is told of it any more.
    storeDraggedParts(false);
    delete m_playlist;
    clearFTP();
    dropUndoBasePath();  // render block: a closed editor leaves nothing for the start-up repair
    m_ui->fileView->setModel(nullptr);
    delete m_fileModel;
    if (m_undo->depth() > 1) {
        m_undo->clear();
        m_redo->clear();
    }
}

QAction* Edit::action(const QString& key) const {
    return m_actions.value(key, nullptr);
}

QAction* Edit::addAction(const QString& key, QAbstractButton* button, const QKeySequence& keys,
                         void (Edit::*slot)()) {
    auto* a = new QAction(this);
    m_actions.insert(key, a);
    connect(a, &QAction::triggered, this, slot);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutVisibleInContextMenu(true);
    }
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        tool->setDefaultAction(a);
    } else if (button != nullptr) {
        button->addAction(a);
        button->setToolTip(keys.toString(QKeySequence::PortableText));
    }
    return a;
}

void Edit::createActions() {
    Ui::Edit& f = *m_ui;
    addAction("setstart", f.SetStart, Qt::Key_Home, &Edit::on_SetStart_clicked);
    addAction("setend", f.SetEnd, Qt::Key_End, &Edit::on_SetEnd_clicked);
    addAction("previous", f.Previous, Qt::Key_BracketLeft, &Edit::on_Previous_clicked);
    addAction("next", f.Next, Qt::Key_BracketRight, &Edit::on_Next_clicked);
    addAction("kickfwd", f.KickFwd, Qt::Key_Right, &Edit::on_KickFwd_clicked);
    addAction("kickback", f.KickBack, Qt::Key_Left, &Edit::on_KickBack_clicked);
    addAction("ffwd", f.FFwd, Qt::Key_F, &Edit::on_FFwd_clicked);
    addAction("rew", f.Rew, Qt::Key_R, &Edit::on_Rew_clicked);
    addAction("stop", f.Stop, QKeySequence(Qt::SHIFT + Qt::Key_Space), &Edit::on_Stop_pressed);
    addAction("playstop", f.Play, Qt::Key_Space, &Edit::on_PlayStopAction);
    addAction("zoomin", f.ZoomIn, QKeySequence::ZoomIn, &Edit::on_ZoomIn_pressed);
    addAction("zoomout", f.ZoomOut, QKeySequence::ZoomOut, &Edit::on_ZoomOut_pressed);
    // Their slots come with the file, edit and publish operations; the entries exist already.
    for (const char* key : {"open",   "rename",  "import", "saveas", "createplaylist", "deletefile", "accept",
                            "fadein", "fadeout", "cut",    "copy",   "insert",         "delete",     "crop",
                            "render", "ftp",     "omt",    "ft",     "dira",           "share"})
        m_actions.insert(key, new QAction(this));
    addAction("done", f.DoneEdit, {}, &Edit::on_DoneAction);
    connect(m_actions.value("import"), &QAction::triggered, this, &Edit::on_AddAction);  // import dialog
    addAction("undo", nullptr, QKeySequence::Undo, &Edit::on_UndoAction);
    addAction("redo", nullptr, QKeySequence::Redo, &Edit::on_RedoAction);
    addAction("revert", nullptr, QKeySequence::Cancel, &Edit::on_CancelAction);
    const struct {
        const char* key;
        QAbstractButton* button;
        QKeySequence keys;
    } placed[] = {
        {"open", f.Browse, {}},
        {"rename", f.Rename, {}},
        {"import", f.Import, {}},
        {"createplaylist", f.createplaylist, {}},
        {"deletefile", f.Trashcan, {}},
        {"accept", f.toolApplyLevel, {}},
        {"render", f.Render, {}},
        {"ftp", f.UploadFTP, {}},
        {"omt", f.UploadOMT, {}},
        {"ft", f.UploadFT, {}},
        {"dira", f.UploadDIRA, {}},
        {"share", f.Share, {}},
        {"fadein", nullptr, Qt::Key_F1},
        {"fadeout", nullptr, Qt::Key_F4},
        {"cut", nullptr, QKeySequence::Cut},
        {"copy", nullptr, QKeySequence::Copy},
        {"insert", nullptr, QKeySequence::Paste},
        {"delete", nullptr, QKeySequence::Delete},
        {"crop", nullptr, QKeySequence(Qt::CTRL + Qt::Key_Delete)},
    };
    for (const auto& p : placed) {
        QAction* a = m_actions.value(p.key);
        if (auto* tool = qobject_cast<QToolButton*>(p.button)) tool->setDefaultAction(a);
        if (!p.keys.isEmpty()) {
            a->setShortcut(p.keys);
            a->setShortcutVisibleInContextMenu(true);
        }
    }
    for (const char* key : {"ftp", "omt", "ft", "dira", "share"}) m_actions.value(key)->setVisible(false);
    connectEditOperations();  // edit operations
}

void Edit::createMenus() {
    auto menu = [this](QToolButton* button, std::initializer_list<const char*> keys) {
        auto* m = new QMenu(this);
        m->setToolTipsVisible(true);
        for (const char* key : keys) {
            if (key == nullptr)
                m->addSeparator();
            else
                m->addAction(m_actions.value(key));
        }
        button->setMenu(m);
        return m;
    };
    m_fileMenu = menu(m_ui->toolFile, {"open", "import", nullptr, "saveas", nullptr, "createplaylist",
                                       nullptr, "rename", "deletefile"});
    m_editMenu = menu(m_ui->toolEdit, {"undo", "redo", nullptr, "crop", "delete", "cut", "copy", "insert",
                                       nullptr, "fadein", "fadeout", nullptr, "revert"});
    m_publishMenu =
        menu(m_ui->toolPublish, {"ftp", "omt", "ft", "dira", nullptr, "share", "render", nullptr});
    for (QToolButton* b :
         {m_ui->Browse, m_ui->Rename, m_ui->Import, m_ui->createplaylist, m_ui->Trashcan, m_ui->UploadFTP,
          m_ui->UploadOMT, m_ui->UploadFT, m_ui->UploadDIRA, m_ui->Render, m_ui->Share})
        b->hide();
    reformEditMenu();
}

void Edit::translateMenuActions() {
    m_fileMenu->setTitle(tr("File"));
    m_editMenu->setTitle(tr("Edit"));
    m_publishMenu->setTitle(tr("Publish"));
    const struct {
        const char* key;
        QString text;
        QString tip;
    } texts[] = {
        {"open", tr("Open ..."), {}},
        {"rename", tr("Rename"), {}},
        {"import", tr("Import"), {}},
        {"saveas", tr("Save as..."), {}},
        {"createplaylist", tr("Create playlist"), {}},
        {"deletefile", tr("Delete file"), {}},
        {"done", tr("Done"), {}},
        {"accept", tr("Accept"), QStringLiteral("[---]")},
        {"fadein", tr("Fade In"), QStringLiteral("x[/]..")},
        {"fadeout", tr("Fade Out"), QStringLiteral("..[\\]x")},
        {"cut", tr("Cut"), QStringLiteral("..[x].. -> C")},
        {"copy", tr("Copy"), QStringLiteral("[..] -> C")},
        {"insert", tr("Insert"), QStringLiteral("..|C..")},
        {"delete", tr("Delete"), QStringLiteral("..[x]..")},
        {"crop", tr("Crop"), QStringLiteral("x[..]x")},
        {"revert", tr("Revert"), tr("to original file")},
        {"render", tr("Render"), {}},
        {"ftp", tr("FTP"), {}},
        {"omt", tr("OMT"), {}},
        {"ft", tr("FT"), {}},
        {"dira", tr("Daveve"), {}},
        {"share", tr("Share"), {}},
    };
    for (const auto& t : texts) {
        QAction* a = m_actions.value(t.key);
        a->setText(t.text);
        if (!t.tip.isEmpty()) a->setToolTip(t.tip);
    }
    reformEditMenu();
}

void Edit::reformEditMenu() {
    for (const char* key :
         {"accept", "fadein", "fadeout", "cut", "copy", "delete", "crop", "insert", "undo", "redo"})
        m_actions.value(key)->setEnabled(true);
    m_actions.value("revert")->setVisible(m_undo->depth() >= 1);
    m_actions.value("undo")->setText(tr("Undo (%1)").arg(m_undo->depth() - 1));
    m_actions.value("undo")->setVisible(m_undo->depth() >= 2);
    m_actions.value("redo")->setText(tr("Redo (%1)").arg(m_redo->depth()));
    m_actions.value("redo")->setVisible(m_redo->depth() >= 1);
    m_actions.value("insert")->setVisible(m_copy->depth() >= 1);
    // edit operations: a level change is accepted only while it is set and would not clip
    m_actions.value("accept")->setEnabled(m_ui->sliderAdjustLevel->value() != 0 && !m_ui->env->clipped());
}

void Edit::retranslate() {
    m_ui->retranslateUi(this);
    translateMenuActions();
    if (m_fileModel != nullptr) m_fileModel->retranslate();
    // The form's texts and pictures came back as designed: show the pending level change and the
    // kick buttons' marker colour again.
    showAdjustLevel(m_ui->sliderAdjustLevel->value());
    CheckKickColor();
}

void Edit::setOMT(bool on) {
    m_actions.value("omt")->setVisible(on);
}
void Edit::setFT(bool on) {
    m_actions.value("ft")->setVisible(on);
}
void Edit::setFTP(bool on) {
    m_actions.value("ftp")->setVisible(on);
}
void Edit::setDIRA(bool on) {
    m_actions.value("dira")->setVisible(on);
}

void Edit::setEnvToSelected() {
    if (m_selected >= m_recordCount) m_selected = 0;
    if (m_recordCount == 0) return;
    const QString path = QString::fromLocal8Bit(m_records[m_selected].path);
    const bool changed = path != m_envPath;
    m_envPath = path;
    // The view takes its selection from the record: that is no edit, even when it reports a
    // length of 0 (an empty first part, a file shorter than one point), so nothing is stored.
    m_showingRecord = true;
    m_ui->env->SetFile(m_records, m_recordCount, m_selected);
    m_showingRecord = false;
    m_ui->env->MoveToChg(0);
    if (changed) {
        m_cursorTime = m_ui->env->cursor() * 20;
        m_undo->clear();
    } else {
        m_ui->env->SetCurrentTime(m_cursorTime);
    }
    const QString missing = QStringLiteral("File Stack for none existing file");
    const bool exists = QFileInfo::exists(path);
    auto bind = [&](FileStack& stack, bool clear) {
        if (clear) stack.clear();
        stack.setCurrentFile(path);
        if (!exists) stack.setErrorText(missing);
    };
    bind(*m_undo, false);
    bind(*m_redo, changed);
    bind(*m_temp, changed);
    reformEditMenu();
    Envelope_NewTime();
}

void Edit::reloadFile() {
    m_cursorTime = m_ui->env->cursor() * 20;
    m_ui->sliderAdjustLevel->setValue(0);
    m_ui->env->SetLevel(0);
    emit NewPlayFile(m_currentFile);
    newfileselected(m_currentFile, m_selected);
}

void Edit::on_UndoAction() {
    stepHistory(*m_undo, *m_redo, tr("Undo"));
}

void Edit::on_RedoAction() {
    stepHistory(*m_redo, *m_undo, tr("Redo"));
}

// What the edited file is now becomes the newest snapshot of `to`, and the newest snapshot of
// `from` takes its place. A step that cannot be taken whole is not taken at all: a half step
// would lose a version (a Redo without its snapshot) or show one the file does not hold. The
// file, both stacks and the work folder stay as they were, and the box says why.
void Edit::stepHistory(FileStack& from, FileStack& to, const QString& title) {
    if (from.depth() == 0) return;
    const QString file = from.currentFile(), work = from.folder();
    int code = PathAccess::openError(file);
    if (code != 0) {
        tellFailure(title, tr("%1 could not be read.\n%2")
                               .arg(PathAccess::shownName(QFileInfo(file).fileName()),
                                    PathAccess::reason(code, file)));
        return;
    }
    code = PathAccess::openError(from.topFile());
    if (code != 0) {
        tellFailure(title, tr("The copy kept in the editor's work folder %1 could not be read.\n%2")
                               .arg(PathAccess::shownPath(work), PathAccess::reason(code, from.topFile())));
        return;
    }
    if (!to.snapshot(&code)) {
        tellFailure(title, tr("The editor's work folder %1 could not be written.\n%2")
                               .arg(PathAccess::shownPath(work), PathAccess::writeReason(code, work)));
        return;
    }
    if (!from.restoreTop(&code)) {
        to.dropTop();
        tellNotWritten(title, file, code);
        return;
    }
    reloadFile();
}

// The original comes back whole or not at all: a revert that cannot be made (a full disk, the
// kept copy gone) leaves the file, its edits and both histories as they were, so that it can be
// tried again, and `why` says what stood in the way.
bool Edit::revert(QString* why) {
    if (m_undo->depth() == 0) return true;
    const QString file = m_undo->currentFile(), original = m_undo->bottomFile();
    QString reason;
    int code = PathAccess::openError(original);
    if (code != 0) {
        reason = tr("The copy kept in the editor's work folder %1 could not be read.\n%2")
                     .arg(PathAccess::shownPath(m_undo->folder()), PathAccess::reason(code, original));
    } else if (!m_undo->restoreBottom(&code)) {
        reason =
            tr("%1 could not be written.\n%2")
                .arg(PathAccess::shownName(QFileInfo(file).fileName()), PathAccess::writeReason(code, file));
    }
    if (!reason.isEmpty()) {
        if (why != nullptr)
            *why = reason + QLatin1Char('\n') + tr("The edited file keeps its edits and their history.");
        return false;
    }
    m_redo->clear();
    dropUndoBasePath();  // no snapshot is left for the start-up repair
    reformEditMenu();
    return true;
}

QString Edit::revertQuestion(int edits) {
    return tr(
        "Revert to the original file?\nThe %n edit(s) made since the file was opened will be "
        "lost; Undo can not bring them back.",
        nullptr, edits);
}

// Escape is an easy key to hit: every edit would be gone, Undo and Redo with them, so the user
// is asked first while there is an edit to lose.
void Edit::on_CancelAction() {
    const int edits = m_undo->depth() - 1;
    if (edits >= 1) {
        QMessageBox box(QMessageBox::Question, tr("Revert"), revertQuestion(edits),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        if (runBox(&box) != QMessageBox::Ok) return;
    }
    QString why;
    if (!revert(&why)) {
        tellFailure(tr("Revert"), why);
        return;
    }
    reloadFile();
}

int Edit::KeyCmdEvent(int cmd, QKeyEvent*) {
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr) return -1;
    switch (cmd) {
        case KeyCmds::Play:
            on_Play_pressed();
            return 1;
        case KeyCmds::PlayPause:
            m_playing ? on_Stop_pressed() : on_Play_pressed();
            return 1;
        case KeyCmds::Stop:
            on_Stop_pressed();
            return 1;
        default:
            return 0;
    }
}

void Edit::closeWindow() {
    // Closed with the mouse button still down: the dragged selection is not lost.
    storeDraggedParts();
    if (!isMaximized()) {
        m_windowRect = getWindowPosition(this);
        const ProgramSettings settings;
        settings->setValue(QStringLiteral("Geometry/Editor"), m_windowRect);
        settings->setValue(QStringLiteral("Geometry/CSplitter"), m_ui->Csplitter->saveState());
        settings->setValue(QStringLiteral("Geometry/AVSplitter"), m_ui->AVsplitter->saveState());
    }
    if (m_playing) on_Stop_pressed();
    emit EditShow(-1);
    disconnect(this, &Edit::EditShow, nullptr, nullptr);
}

void Edit::on_DoneAction() {
    closeWindow();
    emit hideme();
}

void Edit::closeEvent(QCloseEvent* event) {
    closeWindow();
    if (isVisible()) {
        event->ignore();
        emit hideme();
    } else {
        event->accept();
    }
}

void Edit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    translateMenuActions();
    AdjustWindowPosition(this, &m_windowRect);
    m_newFilePath.clear();  // file and play-list pane
    m_ui->sliderAdjustLevel->setValue(0);
    m_ui->env->SetLevel(0);
}

// --- transport ---

void Edit::CheckPlayingButtons(bool disable) {
    m_ui->controlbuttons->setEnabled(!disable);
    if (m_ui->fileView->model() != nullptr) m_ui->fileView->setEnabled(!disable);
    if (m_ui->Playlistview->model() != nullptr) m_ui->Playlistview->setEnabled(!disable);
    for (QWidget* w : {static_cast<QWidget*>(m_ui->KickBack), static_cast<QWidget*>(m_ui->KickFwd),
                       static_cast<QWidget*>(m_ui->Previous), static_cast<QWidget*>(m_ui->Next)})
        w->setEnabled(!disable);
    if (!m_ui->Play->isDown()) m_ui->Play->setChecked(disable);
}

// Runs on every cursor move: a style sheet is parsed and the button restyled only when the
// colour really changes.
void Edit::CheckKickColor() {
    const Envelope& env = *m_ui->env;
    const bool onMarker = env.cursor() == env.selectionStart() || env.cursor() == env.selectionEnd();
    auto restyle = [](QWidget* button, const QString& sheet) {
        if (button->styleSheet() != sheet) button->setStyleSheet(sheet);
    };
    restyle(m_ui->KickBack, QString::fromLatin1(onMarker ? kKickBackGreen : "image: url(:/EditKickBack);"));
    restyle(m_ui->KickFwd, QString::fromLatin1(onMarker ? kKickFwdGreen : "image: url(:/EditKickFwd);"));
}

// The playing state is taken before the live screen is asked: a start it refuses reports its
// stop while it answers, and that report must be the last word.
void Edit::on_Play_pressed() {
    if (m_ui->env->total() <= m_ui->env->cursor()) return;
    m_cursorTime = m_ui->env->cursor() * 20;
    m_playing = true;
    m_windDirection = 0;
    CheckPlayingButtons(true);
    emit EditPlay(m_cursorTime);
}

// The release has toggled the button; it shows whether playback runs.
void Edit::on_Play_released() {
    if (!m_ui->Play->isDown()) m_ui->Play->setChecked(m_playing);
}

void Edit::on_PlayStopAction() {
    if (!m_playing) {
        on_Play_pressed();
        on_Play_released();
    } else {
        on_Stop_pressed();
    }
}

void Edit::on_Stop_pressed() {
    CheckPlayingButtons(false);
    m_windDirection = 0;
    m_fastTimer->stop();
    if (m_playing) {
        m_playing = false;
        m_ui->env->KickTime(0);
    } else {
        // Each further Stop toggles between where playback stopped and where it started.
        const qint64 was = m_ui->env->cursor() * 20;
        m_ui->env->SetCurrentTime(m_cursorTime);
        m_cursorTime = was;
        Envelope_NewTime();
    }
    emit EditStop();
}

void Edit::startWinding(qint64 ms, int direction) {
    m_fastTimer->start(kWindIntervalMs);
    m_playing = true;
    m_windDirection = direction;
    CheckPlayingButtons(true);
    emit EditPlay(ms);
}

void Edit::on_Rew_clicked() {
    const qint64 t = m_ui->env->cursor() * 20 - kWindMs;
    if (t < 0) return;
    startWinding(t, -1);
}

void Edit::on_FFwd_clicked() {
    const qint64 former = m_ui->env->cursor() * 20;
    m_ui->env->NewCurrentTime(former + kWindMs);
    if (m_ui->env->cursor() >= m_ui->env->total()) return;
    startWinding(former + kWindMs, 1);
}

void Edit::myfasttimer() {
    if (m_windDirection == 0) return;
    const qint64 t = m_ui->env->cursor() * 20 + m_windDirection * kWindMs;
    if ((m_windDirection < 0 && t < 0) || (m_windDirection > 0 && t / 20 >= m_ui->env->total())) {
        on_Stop_pressed();
        return;
    }
    emit EditPlay(t);
}

void Edit::newPlayingSample(int ms) {
    if (!m_playing) return;
    m_ui->env->NewCurrentTime(ms);
    if (std::abs(ms - m_lastShown) > kLabelStepMs) {
        m_lastShown = ms;
        Envelope_NewTime();
    }
}

void Edit::EditStopped() {
    CheckPlayingButtons(false);
    m_playing = false;
    m_windDirection = 0;
    m_fastTimer->stop();
    if (m_records != nullptr && m_selected < m_recordCount) {
        const FileToPublish& r = m_records[m_selected];
        // A rate below 50 Hz shows nothing; there is no end marker to snap to.
        if (r.sampleRate >= 50 && r.partCount > 0 && r.parts != nullptr) {
            const qint64 R = r.sampleRate;
            const qint64 E = r.parts[0].end;
            if (std::abs(E - m_ui->env->cursor() * 20 * R / 1000) < R / 5)
                m_ui->env->SetCurrentTime(E * 1000 / R);
        }
    }
    m_ui->env->KickTime(0);
    setFocus();
}

void Edit::DisableEditWindow() {
    CheckPlayingButtons(true);
    m_playing = true;
}

void Edit::on_KickBack_clicked() {
    m_ui->env->KickTime(-1);
    CheckKickColor();
}

void Edit::on_KickFwd_clicked() {
    m_ui->env->KickTime(1);
    CheckKickColor();
}

void Edit::on_Previous_clicked() {
    m_ui->env->MoveToChg(-1);
    CheckKickColor();
}

void Edit::on_Next_clicked() {
    m_ui->env->MoveToChg(1);
    CheckKickColor();
}

void Edit::on_SetStart_clicked() {
    m_ui->env->SetStartAtCursor();
    CheckKickColor();
    setFocus();
}

void Edit::on_SetEnd_clicked() {
    m_ui->env->SetEndAtCursor();
    CheckKickColor();
}

void Edit::on_ZoomIn_pressed() {
    m_ui->env->setZoom(1);
}
void Edit::on_ZoomOut_pressed() {
    m_ui->env->setZoom(-1);
}

// --- waveform glue ---

void Edit::NewZoomDisplay(qint64 start, qint64 total, qint64 zoom) {
    QScrollBar* bar = m_ui->envslider;
    const QSignalBlocker quiet(bar);
    bar->setPageStep(static_cast<int>(std::clamp<qint64>(zoom, 1, INT32_MAX)));
    bar->setMaximum(static_cast<int>(std::clamp<qint64>(total - zoom, 1, INT32_MAX)));
    bar->setValue(static_cast<int>(std::clamp<qint64>(start, 0, INT32_MAX)));
}

void Edit::on_envslider_valueChanged(int value) {
    m_ui->env->setDisplayStart(value);
}

void Edit::on_envslider_actionTriggered(int action) {
    if (action == QAbstractSlider::SliderSingleStepAdd) m_ui->env->setZoom(1);
    if (action == QAbstractSlider::SliderSingleStepSub) m_ui->env->setZoom(-1);
}

void Edit::Envelope_clicked(qint64 ms) {
    m_ui->env->setFocus();
    Envelope_NewTime();
    if (m_playing) emit EditPlay(ms);
}

QString Edit::timeText(qint64 t) {
    const qint64 h = t / 3600000, m = (t % 3600000) / 60000, s = (t % 60000) / 1000, c = (t % 1000) / 10;
    if (h > 0) return QString::asprintf("%lldh:%02lldm:%02llds.%02lld", h, m, s, c);
    if (m > 0) return QString::asprintf("%lldm:%02llds.%02lld", m, s, c);
    return QString::asprintf("%llds.%02lld", s, c);
}

void Edit::Envelope_NewTime() {
    const Envelope& env = *m_ui->env;
    const qint64 t = env.cursor() * 20;
    m_ui->CursorTime->setText(timeText(t));
    const qint64 total = env.total();
    if (total == 0)
        m_ui->sliderback->setMarks(0, 0, 0);
    else
        m_ui->sliderback->setMarks(
            static_cast<int>(env.selectionStart() * 1000 / total),
            static_cast<int>((env.selectionEnd() - env.selectionStart()) * 1000 / total),
            static_cast<int>(env.cursor() * 1000 / total));
    CheckKickColor();
    if (!m_playing) emit EditShow(t);
}
