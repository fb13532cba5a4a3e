// The main window makes the audio editor on each opening, hands it the play file and the
// publish switches, and deletes it (later, outside the editor's own slot) once it has closed;
// the editor's work folder is empty again afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QToolButton>

#include "AppTestSupport.h"
#include "edit.h"
#include "keycmd.h"
#include "mainwindow.h"
#include "ui_edit.h"

using namespace vesktest;

TEST_F(WindowTest, EditorMadeOnOpeningAndDeletedAfterDone) {
    MainWindow* w = Make();
    w->ShowEditor();
    ASSERT_NE(w->editor, nullptr);
    QPointer<Edit> first = w->editor;
    EXPECT_EQ(first->parent(), w);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "VESK EDIT");
    EXPECT_TRUE(QDir::isAbsolutePath(first->workFolder()));
    EXPECT_TRUE(first->workFolder().endsWith("/VeskShared"));
    // Publish entries follow the settings dialog's switches: FTP on by default, the rest off.
    EXPECT_TRUE(first->action("ftp")->isVisible());
    EXPECT_FALSE(first->action("omt")->isVisible());
    w->ShowEditor();
    EXPECT_EQ(w->editor, first);

    QFile leftover(first->workFolder() + "/copy.wav");
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    first->form()->DoneEdit->click();
    EXPECT_TRUE(WaitFor([&] { return first.isNull(); }));
    EXPECT_EQ(w->editor, nullptr);

    w->ShowEditor();
    ASSERT_NE(w->editor, nullptr);
    EXPECT_TRUE(QDir(w->editor->workFolder()).entryList(QDir::Files).isEmpty());
    // With an editor, its key commands reach it before the live screen's.
    EXPECT_EQ(w->editorKeyCommand(KeyCmds::PlayStop, nullptr), 0);
    EXPECT_EQ(w->editorKeyCommand(KeyCmds::Stop, nullptr), 1);
    w->editor->close();
    EXPECT_TRUE(WaitFor([w] { return w->editor == nullptr; }));
}
