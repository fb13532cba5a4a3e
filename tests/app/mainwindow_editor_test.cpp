// The main window makes the audio editor on each opening, hands it the play file and the
// publish switches, and deletes it (later, outside the editor's own slot) once it has closed;
// the editor's work folder is empty again afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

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

// An open editor follows a language change at once: its own texts and the file list's headers,
// which are Qt's texts, redrawn.
TEST_F(WindowTest, OpenEditorFollowsALanguageChange) {
    MainWindow* w = Make();
    w->ShowEditor();
    ASSERT_NE(w->editor, nullptr);
    QAbstractItemModel* files = w->editor->form()->fileView->model();
    ASSERT_NE(files, nullptr);
    auto modified = [files] { return files->headerData(3, Qt::Horizontal).toString(); };
    ASSERT_EQ(modified(), "Date Modified");
    // A level change waits to be applied: the language change keeps showing it.
    w->editor->form()->sliderAdjustLevel->setValue(3);
    const struct {
        QLocale::Language language;
        const char* import;
        const char* modified;
    } cases[] = {
        {QLocale::German, "Importieren", "Änderungsdatum"},
        {QLocale::English, "Import", "Date Modified"},
    };
    for (const auto& c : cases) {
        QSignalSpy headers(files, &QAbstractItemModel::headerDataChanged);
        w->retranslate(c.language);
        EXPECT_EQ(w->editor->action("import")->text(), QString::fromUtf8(c.import));
        EXPECT_EQ(modified(), QString::fromUtf8(c.modified));
        EXPECT_GE(headers.count(), 1) << "the header was not told to redraw";
        EXPECT_TRUE(w->editor->form()->labelAdjustLevel->text().contains("3 dB"))
            << w->editor->form()->labelAdjustLevel->text().toStdString();
    }
    w->editor->form()->sliderAdjustLevel->setValue(0);
    w->editor->close();
    EXPECT_TRUE(WaitFor([w] { return w->editor == nullptr; }));
}

// A snapshot left by an editor that never closed is offered back while the main window starts.
TEST_F(WindowTest, StartOffersToRestoreTheFileAnInterruptedEditorChanged) {
    const QString work = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                                         "/VeskKordanel/VeskShared");
    QDir().mkpath(work);
    const QString take = QDir::cleanPath(work + "/../take.wav");
    auto wav = [](const QString& path, char fill) {
        QByteArray bytes(
            "RIFF\x24\x10\0\0WAVEfmt "
            "\x10\0\0\0\x01\0\x01\0\x80\xbb\0\0\0\x77\x01\0\x02\0\x10\0data\0\x10\0\0",
            44);
        bytes.append(QByteArray(4096, fill));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    wav(work + "/undo_0.wav", 'a');
    wav(take, 'b');
    ASSERT_TRUE(Edit::storeUndoBasePath(work, take));

    QStringList asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->windowTitle() != "Restore edited file") return;
        asked << box->text();
        box->done(QMessageBox::Ok);
    });
    answer.start(20);
    Make();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(take));
    QFile restored(take);
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    // Reading the snapshot may give it the level chunk every opened file gets; the audio is whole.
    EXPECT_EQ(restored.readAll().mid(44, 4096), QByteArray(4096, 'a'));
}
