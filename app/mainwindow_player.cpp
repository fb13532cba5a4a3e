// The main window's side of the sound-file player: created on first use, wired to the live
// screen and the engine owner, shown with the current play file, moved along with the window.
#include <QApplication>
#include <QMoveEvent>

#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "player.h"

void MainWindow::ShowPlayer() {
    if (player == nullptr) {
        player = new Player(this);
        CLiveLib* owner = ControlLiveLib;
        connect(player, &Player::hideme, this, &MainWindow::HidePlayer, Qt::QueuedConnection);
        connect(owner, &CLiveLib::NewPlayFileEditor, player, &Player::newfileselected);
        connect(owner, &CLiveLib::redrawPlay, player, &Player::redrawPlay);
        connect(owner, &CLiveLib::newPlayingSample, player, &Player::newPlayingSample);
        connect(owner, &CLiveLib::ClipHandedOver, player, &Player::ClipHandedOver);
        connectPlayerToLiveScreen();
    }
    player->newfileselected(ControlLiveLib->playFile, ControlLiveLib->playItem);
    player->show();
    player->raise();
    player->activateWindow();
}

// Also run when the live screen is rebuilt: the links to the old screen went with it.
void MainWindow::connectPlayerToLiveScreen() {
    if (player == nullptr || liveWindow == nullptr) return;
    connect(player, &Player::NewPlayFile, liveWindow, &LiveWindow::NewPlayName, Qt::UniqueConnection);
    connect(player, &Player::PlayerPlay, liveWindow, &LiveWindow::StartPlay, Qt::UniqueConnection);
    connect(player, &Player::PlayerStop, liveWindow, &LiveWindow::StopPlay, Qt::UniqueConnection);
    connect(liveWindow, &LiveBase::DisableEditWindow, player, &Player::PlayerStarted, Qt::UniqueConnection);
    connect(liveWindow, &LiveBase::StopEditPlay, player, &Player::PlayerStopped, Qt::UniqueConnection);
}

void MainWindow::HidePlayer() {
    if (player != nullptr) player->hide();
    ActivateMe();
}

void MainWindow::movePlayerAlong(QMoveEvent* event) {
    if (player == nullptr) return;
    QPoint delta = event->pos() - event->oldPos();
    player->movePlayer(delta);
}

// Before the settings store goes: the player stores its settings when it is destroyed.
void MainWindow::destroyPlayer() {
    delete player;
    player = nullptr;
}

bool MainWindow::playerActive() const {
    return player != nullptr && QApplication::activePopupWidget() == nullptr &&
           QApplication::activeWindow() == player;
}

// The player is offered its command first while it exists and is not hidden.
int MainWindow::playerKeyCommand(int command, QKeyEvent* event) {
    if (player == nullptr || player->isHidden()) return 0;
    return player->KeyCmdEvent(command, event);
}
