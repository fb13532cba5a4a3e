// The main window's side of the sound-file player: made on first use from the menu, shown with
// the engine owner's play file, wired to the live screen, moved along and hidden on request.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMoveEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>

#include "AppTestSupport.h"
#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "player.h"
#include "playeritem.h"
#include "programwide.h"
#include "ui_mainwindow.h"
#include "ui_player.h"

using namespace vesktest;

namespace {

QString SoxClip(const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name;
    const std::string cmd = "sox -n -r 48000 -c 2 -b 16 '" + path.toStdString() + "' synth 0.3 sine 500";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return path;
}

}  // namespace

TEST_F(WindowTest, PlayerMadeOnFirstUseFollowsTheLiveScreenAndTheWindow) {
    TempDir clips;
    const QString folder = QString::fromStdString(clips.path());
    const QString a = SoxClip(folder, QStringLiteral("a.wav"));
    const QString b = SoxClip(folder, QStringLiteral("b.wav"));
    MainWindow* w = Make();
    ASSERT_EQ(ControlLiveLib->SetPlayFile(a), 0);
    ASSERT_EQ(w->player, nullptr);
    w->ui->actionSound_file_Player->trigger();
    Player* p = w->player;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), w);
    EXPECT_TRUE(WaitFor([p] { return p->isVisible(); }));
    // Shown with the owner's play file, whose folder became a container.
    EXPECT_EQ(p->currentFile(), a);
    QTableWidget* files = p->form()->PlayerTable;
    ASSERT_EQ(files->rowCount(), 2);
    // A chosen row becomes the play file through the live screen, and is announced back.
    files->setCurrentItem(Player::rowOf(files, b));
    EXPECT_TRUE(WaitFor([] {
        return ControlLiveLib->playFile == QFileInfo(ControlLiveLib->playFile).absoluteFilePath() &&
               ControlLiveLib->playFile.endsWith(QLatin1String("/b.wav"));
    }));
    EXPECT_TRUE(WaitFor([p, b] { return p->currentFile() == b; }));
    // The live screen's own start and stop reach the player.
    emit w->liveWindow->DisableEditWindow();
    EXPECT_TRUE(p->isPlaying());
    emit w->liveWindow->StopEditPlay();
    EXPECT_FALSE(p->isPlaying());
    // Key commands: the player is offered its command first while shown; a key the table does not
    // bind for it looks for a row shortcut, also while the main window is the active one.
    if (w->keyCommands != nullptr) {
        QSignalSpy plays(p, &Player::PlayerPlay);
        QApplication::setActiveWindow(p);
        EXPECT_TRUE(WaitFor([p] { return QApplication::activeWindow() == p; }));
        const int level = p->form()->PlayLevel->value();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : p, Qt::Key_Down);
        EXPECT_EQ(p->form()->PlayLevel->value(), level - 1);
        Player::rowOf(files, a)->widget()->setKey(QStringLiteral("F9"));
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(WaitFor([w] { return QApplication::activeWindow() == w; }));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F9);
        EXPECT_TRUE(WaitFor([p, a] { return p->currentFile() == a; }));
        EXPECT_GE(plays.count(), 1);
        emit w->liveWindow->StopEditPlay();
    }
    // The player moves with the main window.
    const QPoint before = p->pos();
    QMoveEvent move(w->pos() + QPoint(30, 12), w->pos());
    QCoreApplication::sendEvent(w, &move);
    EXPECT_EQ(p->pos(), before + QPoint(30, 12));
    // Closing asks the main window to hide it; the next use shows the same window again.
    p->close();
    EXPECT_TRUE(WaitFor([p] { return !p->isVisible(); }));
    w->ui->actionSound_file_Player->trigger();
    EXPECT_EQ(w->player, p);
    EXPECT_TRUE(WaitFor([p] { return p->isVisible(); }));
    // A rebuilt live screen is wired to the player again.
    w->createLiveWindow(true);
    emit w->liveWindow->DisableEditWindow();
    EXPECT_TRUE(p->isPlaying());
    // Its settings are stored before the store goes.
    window.reset();
    QSettings s;
    EXPECT_TRUE(s.contains(QStringLiteral("Geometry/Player")));
    EXPECT_EQ(s.value(Player::containerSettingsKey(folder)).toString(), folder);
}
