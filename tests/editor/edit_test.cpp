// The editor window on the offscreen platform: a fresh work folder, undo, redo and revert over
// sox-made versions of a recording, the Edit menu that follows the stacks, the transport's
// signals to the live screen, and key commands.
#include "edit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "../media/MediaTestSupport.h"
#include "ShownToolTip.h"
#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "WithoutFileOverride.h"
#include "choosename.h"
#include "control/xplatform.h"
#include "elidedlabel.h"
#include "keycmd.h"
#include "programwide.h"
#include "ui_choosename.h"
#include "ui_edit.h"

namespace {

using mediatest::fileSha256;

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        vesktest::GuiApp();
        inipath = QString::fromStdString(vesktest::QtTestHome()->file("data")) + "/";
        if (!vesktest::haveProgram("sox") || !vesktest::haveProgram("ffprobe"))
            GTEST_SKIP() << "needs sox and ffprobe";
        m_file = QString::fromStdString(m_dir.file("take.wav"));
        ASSERT_EQ(sox("-n -r 48000 -c 2 -b 16 '" + m_file.toStdString() + "' synth 10 sine 440 gain -6"), 0);
        m_work = platform.WritableLocation(LocationKind::EditorWork, QStringLiteral("VeskShared"));
    }
    static int sox(const std::string& args) { return vesktest::runCommand("sox " + args + " 2>/dev/null"); }
    // What an edit does to the stacks and the file: snapshot, change the file, reload.
    void soxEdit(Edit& edit, const std::string& effect) {
        if (edit.undoStack().depth() == 0) edit.undoStackForEdits().push();
        edit.undoStackForEdits().push();
        const std::string tmp = m_dir.file("edit.wav");
        ASSERT_EQ(sox("'" + m_file.toStdString() + "' '" + tmp + "' " + effect), 0);
        ASSERT_TRUE(QFile::remove(m_file));
        ASSERT_TRUE(QFile::rename(QString::fromStdString(tmp), m_file));
        edit.reloadFile();
    }
    bool shown(Edit& edit, const char* key) { return edit.action(key)->isVisible(); }

    vesktest::TempDir m_dir;
    QString m_file;
    QString m_work;
};

TEST_F(EditTest, UndoRedoAndRevertRestoreEachVersionAndTheMenuFollows) {
    QDir().mkpath(m_work);
    QFile stale(m_work + "/undo_7.wav");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    {
        Edit edit;
        EXPECT_TRUE(QDir(m_work).entryList(QDir::Files).isEmpty());
        edit.newfileselected(m_file, 0);
        EXPECT_EQ(edit.form()->env->total(), 500);
        const QByteArray original = fileSha256(m_file);
        EXPECT_FALSE(shown(edit, "revert"));

        soxEdit(edit, "gain -3");
        const QByteArray first = fileSha256(m_file);
        soxEdit(edit, "trim 1");
        const QByteArray second = fileSha256(m_file);
        EXPECT_EQ(edit.undoStack().depth(), 3);
        EXPECT_TRUE(shown(edit, "undo"));
        EXPECT_EQ(edit.action("undo")->text(), QStringLiteral("Undo (2)"));
        EXPECT_FALSE(shown(edit, "redo"));

        edit.on_UndoAction();
        EXPECT_EQ(fileSha256(m_file), first);
        edit.on_UndoAction();
        EXPECT_EQ(fileSha256(m_file), original);
        EXPECT_TRUE(mediatest::ffprobe(m_file.toStdString()).ok);
        EXPECT_FALSE(shown(edit, "undo"));
        EXPECT_TRUE(shown(edit, "revert"));
        EXPECT_EQ(edit.action("redo")->text(), QStringLiteral("Redo (2)"));

        edit.on_RedoAction();
        EXPECT_EQ(fileSha256(m_file), first);
        edit.on_RedoAction();
        EXPECT_EQ(fileSha256(m_file), second);
        EXPECT_EQ(edit.form()->env->total(), 450);
        EXPECT_FALSE(shown(edit, "redo"));

        // Edits would be lost: the question is answered yes.
        Edit::messageBoxHook = [](QMessageBox* box) { box->done(QMessageBox::Ok); };
        edit.on_CancelAction();
        Edit::messageBoxHook = nullptr;
        EXPECT_EQ(fileSha256(m_file), original);
        EXPECT_TRUE(mediatest::ffprobe(m_file.toStdString()).ok);
        EXPECT_EQ(edit.undoStack().depth(), 0);
        EXPECT_EQ(edit.redoStack().depth(), 0);
        EXPECT_FALSE(shown(edit, "revert"));
        // Revert with nothing to revert keeps the redo snapshots.
        soxEdit(edit, "gain -1");
        edit.on_UndoAction();
        edit.undoStackForEdits().clear();
        edit.revert();
        EXPECT_EQ(edit.redoStack().depth(), 1);
    }
    EXPECT_TRUE(QDir(m_work).entryList(QDir::Files).isEmpty());
}

// An Undo or a Redo that cannot be done whole is not done at all and says why: the file's disk
// full or read-only, its folder closed to writing, the work folder's disk full or read-only
// (small file systems of the test's own in a private mount namespace, as root), the file or the
// kept copies gone. The file, both histories, the work folder and the menu stay as they were, and
// once the cause is gone Undo and Redo bring back each version.
TEST_F(EditTest, AnUndoOrRedoThatFailsIsToldAndChangesNothing) {
    // The take lies on the small disk; the work folder gets a disk of its own.
    const std::string disk = vesktest::smallDisk();
    if (disk.empty()) {
        if (!vesktest::canMakeSmallDisk())
            GTEST_SKIP() << "needs root with unshare for small disks of its own";
        EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(16 * 1024));
        return;
    }
    vesktest::TmpfsMount work(m_work.toStdString(), 64 * 1024);
    ASSERT_TRUE(work.mounted());
    const std::string workTop = m_work.toStdString();
    const QString source = m_file, aside = QString::fromStdString(m_dir.file("aside"));
    ASSERT_TRUE(QDir().mkpath(aside));
    QStringList titles, texts;
    Edit::messageBoxHook = [&](QMessageBox* box) {
        titles << box->windowTitle();
        texts << box->text();
        box->done(QMessageBox::Cancel);
    };
    struct Case {
        const char* what;
        std::function<void(Edit&, const QString&folder)> breakIt, mendIt;
        QString why;  // "{work}" stands for the work folder
        bool asUser;
    };
    const QString notWritten = "take.wav could not be written.\n";
    const QString workNotWritten = "The editor's work folder {work} could not be written.\n";
    const auto moveTops = [&](Edit& edit, bool away) {
        for (const FileStack* stack : {&edit.undoStack(), &edit.redoStack()}) {
            const QString top = stack->topFile(), moved = aside + "/" + QFileInfo(top).fileName();
            ASSERT_TRUE(away ? QFile::rename(top, moved) : QFile::rename(moved, top));
        }
    };
    const Case cases[] = {
        {"the file's disk is full",
         [&](Edit&, const QString&) { ASSERT_TRUE(vesktest::TmpfsMount::fill(disk, "0/filler")); },
         [&](Edit&, const QString& f) { QFile::remove(f + "/filler"); }, notWritten + "The disk is full.",
         false},
        {"the file's disk is read-only",
         [&](Edit&, const QString&) { ASSERT_TRUE(vesktest::TmpfsMount::setReadOnly(disk, true)); },
         [&](Edit&, const QString&) { ASSERT_TRUE(vesktest::TmpfsMount::setReadOnly(disk, false)); },
         notWritten + "The disk is read-only.", false},
        {"the file's folder may not be written",
         [](Edit&, const QString& f) { ASSERT_EQ(chmod(QFile::encodeName(f).constData(), 0555), 0); },
         [](Edit&, const QString& f) { ASSERT_EQ(chmod(QFile::encodeName(f).constData(), 0755), 0); },
         notWritten + "Permission denied: the folder may not be written.", true},
        {"the work folder's disk is full",
         [&](Edit&, const QString&) { ASSERT_TRUE(vesktest::TmpfsMount::fill(workTop, "filler")); },
         [&](Edit&, const QString&) { QFile::remove(m_work + "/filler"); },
         workNotWritten + "The disk is full.", false},
        {"the work folder's disk is read-only",
         [&](Edit&, const QString&) { ASSERT_TRUE(vesktest::TmpfsMount::setReadOnly(workTop, true)); },
         [&](Edit&, const QString&) { ASSERT_TRUE(vesktest::TmpfsMount::setReadOnly(workTop, false)); },
         workNotWritten + "The disk is read-only.", false},
        {"the file is gone",
         [&](Edit&, const QString& f) { ASSERT_TRUE(QFile::rename(f + "/take.wav", aside + "/take.wav")); },
         [&](Edit&, const QString& f) { ASSERT_TRUE(QFile::rename(aside + "/take.wav", f + "/take.wav")); },
         "take.wav could not be read.\nFile not found", false},
        {"the kept copies are gone", [&](Edit& e, const QString&) { moveTops(e, true); },
         [&](Edit& e, const QString&) { moveTops(e, false); },
         "The copy kept in the editor's work folder {work} could not be read.\nFile not found", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own on the small disk, the disk's first folder for the one that fills it.
        const QString folder = QString::fromStdString(disk + "/0");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString take = folder + "/take.wav";
        ASSERT_TRUE(QFile::copy(source, take));
        m_file = take;  // what soxEdit edits
        {
            Edit edit;
            edit.newfileselected(take, 0);
            const QByteArray original = fileSha256(take);
            soxEdit(edit, "gain -3");
            const QByteArray first = fileSha256(take);
            soxEdit(edit, "trim 1");
            const QByteArray second = fileSha256(take);
            edit.on_UndoAction();
            ASSERT_EQ(fileSha256(take), first);
            ASSERT_TRUE(titles.isEmpty()) << texts.join('|').toStdString();
            QMap<QString, QByteArray> kept;
            for (const QString& name : QDir(m_work).entryList(QDir::Files | QDir::Hidden))
                kept[name] = fileSha256(m_work + "/" + name);

            c.breakIt(edit, folder);
            {
                std::unique_ptr<vesktest::WithoutFileOverride> asUser(
                    c.asUser ? new vesktest::WithoutFileOverride : nullptr);
                if (asUser) ASSERT_TRUE(asUser->holds());
                edit.on_UndoAction();
                edit.on_RedoAction();
            }
            c.mendIt(edit, folder);
            const QString why = QString(c.why).replace("{work}", edit.undoStack().folder());
            EXPECT_EQ(titles, (QStringList{"Undo", "Redo"}));
            EXPECT_EQ(texts, (QStringList{why, why}));
            EXPECT_EQ(fileSha256(take), first);
            EXPECT_EQ(edit.undoStack().depth(), 2);
            EXPECT_EQ(edit.redoStack().depth(), 1);
            EXPECT_EQ(edit.action("undo")->text(), QStringLiteral("Undo (1)"));
            EXPECT_EQ(edit.action("redo")->text(), QStringLiteral("Redo (1)"));
            QMap<QString, QByteArray> after;
            for (const QString& name : QDir(m_work).entryList(QDir::Files | QDir::Hidden))
                after[name] = fileSha256(m_work + "/" + name);
            EXPECT_EQ(after, kept);
            EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden) == QStringList{"take.wav"})
                << QDir(folder).entryList(QDir::Files | QDir::Hidden).join('|').toStdString();

            // The history is whole: every version comes back.
            titles.clear();
            texts.clear();
            edit.on_UndoAction();
            EXPECT_EQ(fileSha256(take), original);
            edit.on_RedoAction();
            edit.on_RedoAction();
            EXPECT_EQ(fileSha256(take), second);
            EXPECT_TRUE(texts.isEmpty()) << texts.join('|').toStdString();
        }
        titles.clear();
        texts.clear();
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
    Edit::messageBoxHook = nullptr;
}

// The name dialog as the main window opens it for the editor: `typed` replaces the proposal (a
// null text keeps it), OK is clicked, and the answer reaches the editor as a queued call.
class NameDialog {
public:
    NameDialog(Edit& edit, const QString& typed) {
        m_link = QObject::connect(&edit, &Edit::ChooseName, &edit,
                                  [this, typed](QObject* receiver, const char* member, QString title,
                                                QString label, QString, QString name, QString format) {
                                      proposed = name;
                                      m_dialog.reset(new choosename(nullptr, title, label, name, format));
                                      QObject::connect(m_dialog.get(), SIGNAL(newText(QString, QString)),
                                                       receiver, member, Qt::QueuedConnection);
                                      m_dialog->show();
                                      if (!typed.isNull()) m_dialog->form()->name->setText(typed);
                                      QTest::mouseClick(m_dialog->form()->OK, Qt::LeftButton);
                                  });
    }
    ~NameDialog() { QObject::disconnect(m_link); }
    QString proposed;

private:
    QMetaObject::Connection m_link;
    std::unique_ptr<choosename> m_dialog;
};

// The take's disk fills up after two edits. Revert (Escape, the question answered OK) and Save as
// (a disk with room for the copy but not for the revert) cannot bring the original back: each
// says so and why, and the take keeps its edits, its Undo and Redo and every kept copy. Once
// there is room, Revert brings the original back byte for byte and Save as moves the edits into
// the copy.
TEST_F(EditTest, RevertAndSaveAsOnAFullDiskKeepTheOriginal) {
    const std::string disk = vesktest::smallDisk();
    if (disk.empty()) {
        if (!vesktest::canMakeSmallDisk())
            GTEST_SKIP() << "needs root with unshare for small disks of its own";
        EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(8 * 1024));
        return;
    }
    const QString folder = QString::fromStdString(disk + "/takes"), take = folder + "/take.wav",
                  copy = folder + "/take_copy.wav", filler = QString::fromStdString(disk + "/filler");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(m_file, take));
    QStringList titles, texts;
    Edit::messageBoxHook = [&](QMessageBox* box) {
        titles << box->windowTitle();
        texts << box->text();
        // The question before a revert is answered OK, every report is closed.
        box->done(box->standardButtons().testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel);
    };
    Edit edit;
    // The live screen hands every file the editor announces back to it.
    QObject::connect(&edit, &Edit::NewPlayFile, &edit, [&edit](const QString& file) {
        if (!file.isEmpty()) edit.newfileselected(file, 0);
    });
    edit.setPath(folder);
    edit.newfileselected(take, 0);
    Envelope& env = *edit.form()->env;
    const auto select = [&](qint64 from, qint64 to) {
        env.SetCurrentTime(from);
        edit.on_SetStart_clicked();
        env.SetCurrentTime(to);
        edit.on_SetEnd_clicked();
    };
    select(2000, 8000);
    // The take as the first edit finds it (a selection is stored in the file itself).
    const QByteArray original = fileSha256(take);
    edit.action("crop")->trigger();
    select(0, 1000);
    edit.action("fadein")->trigger();
    edit.on_UndoAction();
    edit.on_RedoAction();
    ASSERT_TRUE(texts.isEmpty()) << texts.join('|').toStdString();
    const QByteArray edited = fileSha256(take);
    ASSERT_NE(edited, original);
    ASSERT_EQ(edit.undoStack().depth(), 3);
    const auto kept = [&] {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(m_work).entryList(QDir::Files | QDir::Hidden))
            files[name] = fileSha256(m_work + "/" + name);
        return files;
    };
    const QMap<QString, QByteArray> history = kept();
    const auto unchanged = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(fileSha256(take), edited);
        EXPECT_EQ(edit.currentFile(), take);
        EXPECT_EQ(edit.undoStack().depth(), 3);
        EXPECT_EQ(edit.redoStack().depth(), 0);
        EXPECT_TRUE(shown(edit, "revert"));
        EXPECT_EQ(edit.action("undo")->text(), QStringLiteral("Undo (2)"));
        EXPECT_EQ(kept(), history);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"take.wav"});
    };
    const QString why =
        "take.wav could not be written.\nThe disk is full.\n"
        "The edited file keeps its edits and their history.";

    ASSERT_TRUE(vesktest::TmpfsMount::fill(disk, "filler"));
    edit.action("revert")->trigger();
    EXPECT_EQ(titles, (QStringList{"Revert", "Revert"}));
    EXPECT_EQ(texts.value(1), why);
    unchanged("a revert on a full disk");

    // Room for the copy of the edited take, not for the original besides it.
    const qint64 room = QFileInfo(take).size() + 256 * 1024;
    ASSERT_LT(room, QFileInfo(take).size() + QFileInfo(m_file).size());
    ASSERT_TRUE(QFile::resize(filler, QFileInfo(filler).size() - room));
    titles.clear();
    texts.clear();
    {
        NameDialog dialog(edit, QString());
        edit.action("saveas")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty(); }, 30000));
        EXPECT_EQ(dialog.proposed, "take_copy");
    }
    EXPECT_EQ(titles, QStringList{"File error"});
    EXPECT_EQ(texts.value(0),
              "take_copy.wav was not saved: the edited file could not be returned to its original.\n" + why);
    unchanged("a Save as whose revert does not fit");

    // With room again both work.
    ASSERT_TRUE(QFile::remove(filler));
    titles.clear();
    texts.clear();
    edit.action("revert")->trigger();
    EXPECT_EQ(fileSha256(take), original);
    EXPECT_EQ(edit.undoStack().depth(), 0);
    EXPECT_EQ(edit.redoStack().depth(), 0);
    EXPECT_TRUE(QDir(m_work).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(titles, QStringList{"Revert"});  // the question only
    select(2000, 8000);
    const QByteArray selected = fileSha256(take);
    edit.action("crop")->trigger();
    const QByteArray cropped = fileSha256(take);
    {
        NameDialog dialog(edit, QString());
        edit.action("saveas")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.currentFile() == copy; }, 30000));
    }
    EXPECT_EQ(fileSha256(copy), cropped);
    EXPECT_EQ(fileSha256(take), selected);
    EXPECT_EQ(titles, QStringList{"Revert"}) << texts.join('|').toStdString();
    Edit::messageBoxHook = nullptr;
}

TEST_F(EditTest, TransportAsksTheLiveScreenAndStopTogglesTheCursor) {
    Edit edit;
    edit.newfileselected(m_file, 0);
    Envelope& env = *edit.form()->env;
    QSignalSpy plays(&edit, &Edit::EditPlay);
    QSignalSpy stops(&edit, &Edit::EditStop);

    env.SetCurrentTime(2000);
    edit.on_Play_pressed();
    ASSERT_EQ(plays.size(), 1);
    EXPECT_EQ(plays.last().at(0).toLongLong(), 2000);
    EXPECT_TRUE(edit.playing());
    EXPECT_FALSE(edit.form()->KickBack->isEnabled());
    // No other row can be chosen than the one playing.
    EXPECT_FALSE(edit.form()->Playlistview->isEnabled());
    edit.newPlayingSample(5000);
    EXPECT_EQ(env.cursor(), 250);
    edit.on_Stop_pressed();
    EXPECT_FALSE(edit.playing());
    EXPECT_TRUE(edit.form()->Playlistview->isEnabled());
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(env.cursor(), 250);
    edit.on_Stop_pressed();
    EXPECT_EQ(env.cursor(), 100);
    edit.on_Stop_pressed();
    EXPECT_EQ(env.cursor(), 250);
    EXPECT_TRUE(edit.form()->KickBack->isEnabled());

    // Winding: rewinding restarts 2 s behind every 500 ms; within the first 2 s nothing happens.
    plays.clear();
    env.SetCurrentTime(1000);
    edit.on_Rew_clicked();
    EXPECT_TRUE(plays.isEmpty());
    env.SetCurrentTime(6000);
    edit.on_Rew_clicked();
    ASSERT_EQ(plays.size(), 1);
    EXPECT_EQ(plays.last().at(0).toLongLong(), 4000);
    edit.newPlayingSample(3000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return plays.size() >= 2; }, 20000));
    EXPECT_EQ(plays.last().at(0).toLongLong(), 1000);
    edit.on_Stop_pressed();
    // Fast forward within the last 2 s moves to the end and plays nothing.
    plays.clear();
    env.SetCurrentTime(9000);
    edit.on_FFwd_clicked();
    EXPECT_EQ(env.cursor(), 500);
    EXPECT_TRUE(plays.isEmpty());
    edit.on_Play_pressed();
    EXPECT_TRUE(plays.isEmpty());
}

// The live screen refuses a start (no sound device) by reporting the stop while it answers
// EditPlay: the transport is stopped again, its navigation enabled and Play up.
TEST_F(EditTest, AStartRefusedWhileAskingLeavesTheTransportStopped) {
    Edit edit;
    edit.newfileselected(m_file, 0);
    Envelope& env = *edit.form()->env;
    int asked = 0;
    QObject::connect(&edit, &Edit::EditPlay, &edit, [&asked, &edit](qint64) {
        ++asked;
        edit.EditStopped();
    });
    env.SetCurrentTime(4000);
    const auto stopped = [&edit] {
        EXPECT_FALSE(edit.playing());
        EXPECT_FALSE(edit.form()->Play->isChecked());
        EXPECT_TRUE(edit.form()->controlbuttons->isEnabled());
        EXPECT_TRUE(edit.form()->KickBack->isEnabled());
        EXPECT_TRUE(edit.form()->Playlistview->isEnabled());
    };
    QTest::mouseClick(edit.form()->Play, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    stopped();
    edit.on_PlayStopAction();
    EXPECT_EQ(asked, 2);
    stopped();
    // Winding is refused at its first request and winds no further.
    edit.on_Rew_clicked();
    edit.on_FFwd_clicked();
    EXPECT_EQ(asked, 4);
    stopped();
    // A wind tick that was already due asks nothing either.
    ASSERT_TRUE(QMetaObject::invokeMethod(&edit, "myfasttimer"));
    EXPECT_EQ(asked, 4);
}

TEST_F(EditTest, PlaybackEndingNearTheSelectionEndSnapsToIt) {
    Edit edit;
    edit.newfileselected(m_file, 0);
    Envelope& env = *edit.form()->env;
    env.SetCurrentTime(3000);
    env.SetEndAtCursor();
    env.SetCurrentTime(1000);
    edit.on_Play_pressed();
    edit.newPlayingSample(2900);
    edit.EditStopped();
    EXPECT_FALSE(edit.playing());
    EXPECT_EQ(env.cursor(), 150);
    EXPECT_TRUE(edit.form()->KickFwd->styleSheet().contains("pushbuttongreen"));
}

TEST_F(EditTest, KeyCommandsAndFilesThatCannotBeShown) {
    Edit edit;
    edit.newfileselected(m_file, 0);
    EXPECT_EQ(edit.KeyCmdEvent(KeyCmds::PlayStop, nullptr), 0);
    EXPECT_FALSE(edit.playing());
    EXPECT_EQ(edit.KeyCmdEvent(KeyCmds::Play, nullptr), 1);
    EXPECT_TRUE(edit.playing());
    EXPECT_EQ(edit.KeyCmdEvent(KeyCmds::PlayPause, nullptr), 1);
    EXPECT_FALSE(edit.playing());
    EXPECT_EQ(edit.KeyCmdEvent(KeyCmds::Stop, nullptr), 1);

    const QString bad = QString::fromStdString(m_dir.file("noise.wav"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF\x10\0\0\0WAVEjunk", 16);
    f.close();
    for (const QString& path : {bad, QString::fromStdString(m_dir.file("missing.wav")), QString(),
                                QString::fromStdString(m_dir.path())}) {
        edit.newfileselected(path, 3);
        EXPECT_EQ(edit.form()->env->total(), 0);
        edit.on_Play_pressed();
        edit.EditStopped();
        edit.on_FFwd_clicked();
        EXPECT_FALSE(edit.playing());
    }
}

}  // namespace

namespace {

// A name of 255 bytes in UTF-8 ending in ".wav": `unit` as often as it fits, "x" for the rest.
QString nameOf255Bytes(const QString& unit) {
    QString base;
    while (base.toUtf8().size() + unit.toUtf8().size() + 4 <= 255) base += unit;
    while (base.toUtf8().size() + 4 < 255) base += QLatin1Char('x');
    return base + ".wav";
}

}  // namespace

// A name of the system's 255 bytes, in any script, is shown under the waveform with its middle
// left out and whole in the tool tip; the window asks for no more room than for a short name, so
// it and its transport stay on a 1600-pixel screen, and a wider window shows more of the name.
TEST_F(EditTest, ALongNameIsShortenedUnderTheWaveAndNeverWidensTheWindow) {
    Edit edit;
    edit.resize(900, 600);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.newfileselected(m_file, 0);
    QCoreApplication::processEvents();
    const int shortWidth = edit.minimumSizeHint().width();
    ElidedLabel* label = edit.form()->filename;
    EXPECT_EQ(label->text(), "take");
    EXPECT_FALSE(label->isElided());
    EXPECT_TRUE(label->toolTip().isEmpty());

    const struct {
        const char* what;
        QString unit;
    } cases[] = {
        {"255 bytes of letters", "a"},
        {"255 bytes of three-byte characters", QString::fromUtf8("\u20ac")},
        {"255 bytes of four-byte characters", QString::fromUtf8("\U0001F399")},
        {"255 bytes of wide letters", "W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QString::fromStdString(m_dir.path()) + "/" + nameOf255Bytes(c.unit);
        ASSERT_EQ(QFile::encodeName(QFileInfo(file).fileName()).size(), 255);
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(m_file, file));
        const QString base = QFileInfo(file).completeBaseName();
        for (const int width : {900, 1600, 0}) {
            SCOPED_TRACE(width);
            edit.resize(width > 0 ? width : edit.minimumSizeHint().width(), 600);
            edit.newfileselected(file, 0);
            QCoreApplication::processEvents();
            // No more than a short start of the name needs.
            const int least = label->fontMetrics().horizontalAdvance(base.left(24) + QChar(0x2026));
            EXPECT_LE(edit.minimumSizeHint().width(), shortWidth + least);
            EXPECT_LE(edit.width(), std::max(width, edit.minimumSizeHint().width()));
            EXPECT_LE(edit.width(), 1600);
            // The transport's last button lies inside the window.
            const QRect next(edit.form()->Next->mapTo(&edit, QPoint(0, 0)), edit.form()->Next->size());
            EXPECT_LE(next.right(), edit.width());
            EXPECT_EQ(label->fullText(), base);
            const QString shown = label->text();
            if (label->fontMetrics().horizontalAdvance(base) <= label->contentsRect().width()) {
                EXPECT_EQ(shown, base);
                EXPECT_TRUE(label->toolTip().isEmpty());
                continue;
            }
            EXPECT_TRUE(label->isElided());
            EXPECT_EQ(vesktest::shownToolTip(label->toolTip()), base);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
            const int cut = shown.indexOf(QChar(0x2026));
            ASSERT_GE(cut, 1) << shown.toStdString();
            // The start and the end of the name, whole characters, enough of them to tell it apart.
            EXPECT_TRUE(base.startsWith(shown.left(cut)));
            EXPECT_TRUE(base.endsWith(shown.mid(cut + 1)));
            EXPECT_TRUE(shown.isValidUtf16());
            EXPECT_GE(shown.size() - 1, 20);
        }
        // In the file list the name keeps its start and its end too, and shows whole in its tool tip.
        EXPECT_EQ(edit.form()->fileView->textElideMode(), Qt::ElideMiddle);
        const QModelIndex row = edit.form()->fileView->currentIndex();
        EXPECT_EQ(vesktest::shownToolTip(row.data(Qt::ToolTipRole).toString()), QFileInfo(file).fileName());
        const int narrow = label->text().size();
        ASSERT_TRUE(label->isElided());
        edit.resize(1600, 600);
        QCoreApplication::processEvents();
        EXPECT_GT(label->text().size(), narrow) << "a wider window shows more of the name";
        QFile::remove(file);
    }
    // A file that cannot be shown clears the name and its tool tip.
    edit.newfileselected(QString::fromStdString(m_dir.path()) + "/gone.wav", 0);
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(label->toolTip().isEmpty());
}
