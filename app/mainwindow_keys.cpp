// The main window's keyboard commands: the key table's editor, and the application-wide filter
// that hands single keys to the player, the editor and the live screen.
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QStackedWidget>

#include "keycommands.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "uihelpers.h"

void MainWindow::createKeyCommands() {
    keyCommands = new KeyCommands(nullptr);
    connect(keyCommands, &KeyCommands::hideme, this, &MainWindow::HideKeyboardEditor);
}

void MainWindow::destroyKeyCommands() {
    delete keyCommands;
    keyCommands = nullptr;
}

void MainWindow::ShowKeyboardEditor() {
    if (keyCommands != nullptr) ShowDialog(keyCommands);
}

void MainWindow::HideKeyboardEditor() {
    hideDialog(keyCommands, true);
}

// An open menu or drop-down list keeps its keys (Up and Down move through it).
bool MainWindow::liveScreenActive() const {
    return QApplication::activePopupWidget() == nullptr && liveWindow != nullptr && stack != nullptr &&
           stack->currentWidget() == liveWindow && !liveWindow->isHidden() && isVisible() &&
           QApplication::activeWindow() == this;
}

bool MainWindow::keyDialogActive() const {
    return keyCommands != nullptr && QApplication::activeWindow() == keyCommands;
}

// A key press goes first to the focus widget (or the active window when nothing has the focus)
// and then climbs to its parents; only that first delivery is looked at, so that one press is
// never routed twice.
bool MainWindow::isFirstKeyDelivery(QObject* watched) {
    if (watched == nullptr || !watched->isWidgetType()) return false;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) first = QApplication::activeWindow();
    return watched == first;
}

// Menu actions carry bare-letter shortcuts (R, L, S ...) that Qt would fire before the key ever
// reaches the filter. A key that the table binds for the active target, or that the open key
// editor captures, is claimed here so that it arrives as a key press instead.
bool MainWindow::claimsShortcut(QKeyEvent* event) const {
    if (keyDialogActive()) return true;
    if (!liveScreenActive() && !playerActive()) return false;
    const KeyCmdDef* row = keyCommands->Find(event->key(), KeyCommands::modifiersOf(event));
    if (row == nullptr) return false;
    return playerActive() ? row->player != KeyCmds::None : row->live != KeyCmds::None;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && qobject_cast<QFileDialog*>(watched) != nullptr)
        FitFileDialogColumns(static_cast<QWidget*>(watched));
    if (keyCommands == nullptr || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) ||
        !isFirstKeyDelivery(watched))
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        if (!claimsShortcut(key)) return QMainWindow::eventFilter(watched, event);
        key->accept();
        return true;
    }
    if (!keyDialogActive() && !liveScreenActive() && !playerActive())
        return QMainWindow::eventFilter(watched, event);
    if (routeKeyCommands(key)) {
        key->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// True when the key was taken. The player and the editor are offered their commands first once
// they exist; each answers -1 (pass the key on), 0 (not mine) or anything else (taken).
bool MainWindow::routeKeyCommands(QKeyEvent* event) {
    const QList<KeyCmd> commands = keyCommands->KeyPress(event);
    if (commands.isEmpty()) return true;
    if (commands.size() != 3) return false;
    const int offered = playerKeyCommand(commands.at(0), event);
    if (offered == -1) return false;
    if (offered != 0) return true;
    const int editorAnswer = editorKeyCommand(commands.at(1), event);
    if (editorAnswer == -1) return false;
    if (editorAnswer != 0) return true;
    // The live screen's commands act while it is the active window.
    if (!liveScreenActive()) return false;
    const int answer = liveKeyCommand(commands.at(2), event);
    return answer != -1 && answer != 0;
}

// The live screen answers taken or not; it never lets a key pass on unhandled.
int MainWindow::liveKeyCommand(KeyCmd command, QKeyEvent* event) {
    if (liveWindow == nullptr) return 0;
    return liveWindow->KeyCmdEvent(command, event) ? 1 : 0;
}
