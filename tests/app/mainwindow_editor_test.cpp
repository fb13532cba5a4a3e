// The main window makes the audio editor on each opening, hands it the play file and the
// publish switches, and deletes it (later, outside the editor's own slot) once it has closed;
// the editor's work folder is empty again afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVector>
#include <QtEndian>
#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "WithoutFileOverride.h"
#include "edit.h"
#include "envelope.h"
#include "keycmd.h"
#include "mainwindow.h"
#include "programwide.h"
#include "settingsstore.h"
#include "ui_edit.h"

using namespace vesktest;

namespace {

// A 48 kHz mono 16-bit WAV of `bytes` bytes of audio, each byte `fill`.
void WriteWav(const QString& path, char fill, int bytes = 4096) {
    QByteArray wav(
        "RIFF\0\0\0\0WAVEfmt "
        "\x10\0\0\0\x01\0\x01\0\x80\xbb\0\0\0\x77\x01\0\x02\0\x10\0data\0\0\0\0",
        44);
    qToLittleEndian<quint32>(quint32(36 + bytes), wav.data() + 4);
    qToLittleEndian<quint32>(quint32(bytes), wav.data() + 40);
    wav.append(QByteArray(bytes, fill));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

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
    WriteWav(work + "/undo_0.wav", 'a');
    WriteWav(take, 'b');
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

// A start's repair that cannot restore the file, its folder one that may not be written or one
// that is not there (a disk not mounted): the user is told, and the snapshot and its note are
// kept through an editor opened and used meanwhile (which empties its work folder for its own
// edits). The next start offers the repair again, and once the folder is back it restores the
// file; a start after that asks nothing.
TEST_F(WindowTest, ARepairThatFailedIsOfferedAgainAfterTheEditorWasUsed) {
    const QString work = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                                         "/VeskKordanel/VeskShared");
    TempDir disk;
    const QString top = QString::fromStdString(disk.path());
    const QString other = top + "/other.wav";
    WriteWav(other, 'o', 96000);
    const struct {
        const char* what;
        std::function<void(const QString&)> block, unblock;
    } cases[] = {
        {"a folder that may not be written",
         [](const QString& f) { ASSERT_EQ(chmod(QFile::encodeName(f).constData(), 0555), 0); },
         [](const QString& f) { ASSERT_EQ(chmod(QFile::encodeName(f).constData(), 0755), 0); }},
        {"a folder not mounted", [](const QString& f) { ASSERT_TRUE(QDir().rename(f, f + ".away")); },
         [](const QString& f) { ASSERT_TRUE(QDir().rename(f + ".away", f)); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = top + QStringLiteral("/show%1").arg(n++);
        const QString take = folder + "/take.wav";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(work));
        WriteWav(work + "/undo_0.wav", 'a');
        WriteWav(take, 'b');
        const QByteArray edited = Bytes(take);
        ASSERT_TRUE(Edit::storeUndoBasePath(work, take));
        c.block(folder);

        QStringList asked, told;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->windowTitle() != "Restore edited file") return;
            (box->icon() == QMessageBox::Question ? asked : told) << box->text();
            box->done(box->icon() == QMessageBox::Question ? QMessageBox::Ok : QMessageBox::Cancel);
        });
        answer.start(20);
        for (const int start : {1, 2}) {
            SCOPED_TRACE(start);
            asked.clear();
            told.clear();
            {
                WithoutFileOverride asUser;
                ASSERT_TRUE(asUser.holds());
                Make();
            }
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked[0].contains(take));
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].startsWith("take.wav could not be written.\n")) << told[0].toStdString();
            // The editor as the main window opens it, with an edit of another file, then closed.
            window->ShowEditor();
            Edit* editor = window->editor;
            ASSERT_NE(editor, nullptr);
            editor->newfileselected(other, 0);
            editor->form()->env->SetCurrentTime(0);
            editor->on_SetStart_clicked();
            editor->form()->env->SetCurrentTime(200);
            editor->on_SetEnd_clicked();
            editor->action("fadein")->trigger();
            EXPECT_GT(editor->undoStack().depth(), 0) << "the fade was not made";
            editor->form()->DoneEdit->click();
            ASSERT_TRUE(WaitFor([this] { return window->editor == nullptr; }));
            window.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        c.unblock(folder);
        EXPECT_EQ(Bytes(take), edited);

        asked.clear();
        told.clear();
        Make();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
        EXPECT_EQ(Bytes(take).mid(44, 4096), QByteArray(4096, 'a')) << "the take was not restored";
        window.reset();
        asked.clear();
        Make();
        EXPECT_TRUE(asked.isEmpty()) << "asked again after the file was restored";
        window.reset();
    }
}

// The samples of a WAV file: its "data" chunk, wherever the header puts it.
QByteArray Audio(const QString& path) {
    const QByteArray wav = Bytes(path);
    for (int at = 12; at + 8 <= wav.size();) {
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == "data") return wav.mid(at + 8, int(size));
        at += 8 + int(size) + int(size & 1);
    }
    return QByteArray();
}

// Answers every message box the program shows while it lives: "Restore edited file" questions
// with `restore` (Return presses the box's default button), every other question with OK, a
// report with its only button; it keeps what each box said.
struct BoxAnswers {
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        bool cancelFirst;  // Cancel is the default button
    };
    QVector<Seen> seen;
    std::function<void(QMessageBox*)> restore = [](QMessageBox* box) { box->done(QMessageBox::Ok); };
    QTimer timer;
    BoxAnswers() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            const bool cancelFirst =
                box->defaultButton() != nullptr && box->defaultButton() == box->button(QMessageBox::Cancel);
            seen.push_back({box->windowTitle(), box->text(), box->icon(), cancelFirst});
            if (box->icon() != QMessageBox::Question)
                box->done(QMessageBox::Cancel);
            else if (box->windowTitle() == "Restore edited file")
                restore(box);
            else
                box->done(QMessageBox::Ok);
        });
        timer.start(20);
    }
    QStringList texts(QMessageBox::Icon icon, const QString& title = "Restore edited file") const {
        QStringList found;
        for (const Seen& s : seen)
            if (s.icon == icon && s.title == title) found << s.text;
        return found;
    }
};

// Repairs at a start after editors that never closed, as a program killed with its editor open
// leaves them, on takes of 1 s (48 kHz mono 16-bit) in the test's own folders.
struct StartRepairTest : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        top = QString::fromStdString(disk.path());
        work = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                               "/VeskKordanel/VeskShared");
    }
    void TearDown() override {
        WindowTest::TearDown();
        QDir(work).removeRecursively();
        QDir(QFileInfo(work).absolutePath() + "/VeskUnrestored").removeRecursively();
    }
    // The editor as the main window opens it, showing the play file `file`, with `fromMs` to
    // `toMs` selected.
    Edit* Open(const QString& file, int fromMs, int toMs) {
        window->ShowEditor();
        Edit* editor = window->editor;
        EXPECT_TRUE(
            WaitFor([&] { return editor->currentFile() == file && editor->form()->env->total() > 0; }));
        editor->form()->env->SetCurrentTime(fromMs);
        editor->on_SetStart_clicked();
        editor->form()->env->SetCurrentTime(toMs);
        editor->on_SetEnd_clicked();
        return editor;
    }
    // An edit through the Edit menu, waited for until the editor shows the file again.
    void Fade(Edit* editor, const char* action) {
        const int depth = editor->undoStack().depth();
        editor->action(action)->trigger();
        EXPECT_GT(editor->undoStack().depth(), depth) << action << " was not made";
        const QString file = editor->currentFile();
        EXPECT_TRUE(
            WaitFor([&] { return editor->currentFile() == file && editor->form()->env->total() > 0; }));
    }
    // The program ends while its editor is open, as when it is killed: the editor's work folder
    // keeps its snapshots and its note. The editor is taken from the window and never closes;
    // it is deleted once the next start has dealt with what it left.
    std::unique_ptr<Edit> Crash() {
        std::unique_ptr<Edit> left(window->editor);
        window->editor = nullptr;
        left->hide();
        left->setParent(nullptr);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return left;
    }
    // A start whose restore fails (the take's folder may not be written): OK is answered, the
    // failure told, and the snapshot kept aside for a later start.
    void FailingStart(const QString& folder) {
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
        BoxAnswers boxes;
        {
            WithoutFileOverride asUser;
            ASSERT_TRUE(asUser.holds());
            Make();
        }
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
        EXPECT_EQ(boxes.texts(QMessageBox::Question).size(), 1);
        EXPECT_EQ(boxes.texts(QMessageBox::Critical).size(), 1) << "the failed restore was not told";
        EXPECT_FALSE(QFileInfo::exists(work + "/undo_0.wav")) << "the snapshot was not kept aside";
    }
    TempDir disk;
    QString top, work;
};

// A snapshot kept aside after a restore that failed is offered at a later start. When the take
// was changed after it was kept (an edit in an editor that closed normally), the question says
// so, with the take's modification date as the file list shows it, and Cancel is its default
// button: Return keeps the later work. Without later work the question is the one a fresh
// repair asks, and Return restores. Either way the next start asks nothing.
TEST_F(StartRepairTest, AKeptRepairOverLaterWorkSaysSoAndDefaultsToCancel) {
    const struct {
        const char* what;
        bool laterWork;
    } cases[] = {{"nothing done since", false}, {"a fade made since", true}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = top + QStringLiteral("/show%1").arg(n++), take = folder + "/take.wav";
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteWav(take, 'b', 96000);
        const QByteArray original = Audio(take);
        // The take is the play file, which the editor opens with.
        QSettings().setValue("Files/Play", take);
        Make();
        Fade(Open(take, 0, 200), "fadein");
        std::unique_ptr<Edit> crashed = Crash();
        FailingStart(folder);
        crashed.reset();
        if (c.laterWork) {
            Edit* editor = Open(take, 0, 500);
            Fade(editor, "fadeout");
            editor->form()->DoneEdit->click();
            ASSERT_TRUE(WaitFor([this] { return window->editor == nullptr; }));
        }
        window.reset();
        const QByteArray before = Audio(take);
        const QString changed = windowLocale.toString(QFileInfo(take).lastModified(), QLocale::ShortFormat);

        BoxAnswers boxes;
        boxes.restore = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); };
        Make();
        const QStringList asked = boxes.texts(QMessageBox::Question);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(boxes.texts(QMessageBox::Critical).isEmpty());
        EXPECT_TRUE(asked[0].contains(take + "\n")) << asked[0].toStdString();
        EXPECT_EQ(asked[0].contains("The file was changed on " + changed + ", after its copy was kept"),
                  c.laterWork)
            << asked[0].toStdString();
        EXPECT_EQ(boxes.seen[0].cancelFirst, c.laterWork);
        EXPECT_EQ(Audio(take), c.laterWork ? before : original)
            << (c.laterWork ? "the later work was lost" : "the take was not restored");
        window.reset();
        BoxAnswers again;
        Make();
        EXPECT_TRUE(again.seen.isEmpty()) << again.seen[0].text.toStdString();
        window.reset();
    }
}

// Two runs edited one take and neither closed: the first one's repair failed and was kept aside,
// the second one's lies in the work folder. Both are offered, the newest first, each naming when
// its edits began and its place among the copies; OK to both leaves the take as it was before
// all those edits.
TEST_F(StartRepairTest, TwoRepairsOfOneTakeLeaveItAsItWasBeforeBoth) {
    const QString folder = top + "/show", take = folder + "/take.wav";
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteWav(take, 'b', 96000);
    const QByteArray original = Audio(take);
    QSettings().setValue("Files/Play", take);
    Make();
    Fade(Open(take, 0, 200), "fadein");
    const qint64 firstRun = QDateTime::currentSecsSinceEpoch();
    std::unique_ptr<Edit> crashed = Crash();
    FailingStart(folder);
    crashed.reset();
    // The second run begins in a later second, so the two runs' times differ where they are shown.
    ASSERT_TRUE(WaitFor([&] { return QDateTime::currentSecsSinceEpoch() > firstRun; }));
    Fade(Open(take, 0, 500), "fadeout");
    ASSERT_NE(Audio(take), original);
    crashed = Crash();

    const QString keptFolder = QFileInfo(work).absolutePath() + "/VeskUnrestored";
    const QStringList kept = QDir(keptFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    const auto began = [](const QString& note) {
        const QDateTime t = QFileInfo(note).lastModified();
        return windowLocale.toString(t.date(), QLocale::ShortFormat) + " " +
               windowLocale.toString(t.time(), QLocale::LongFormat);
    };
    const QString second = began(Edit::undoBasePathFile(work)),
                  first = began(Edit::undoBasePathFile(keptFolder + "/" + kept[0]));
    ASSERT_NE(first, second);

    BoxAnswers boxes;
    Make();
    const QStringList asked = boxes.texts(QMessageBox::Question);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(boxes.texts(QMessageBox::Critical).isEmpty());
    EXPECT_TRUE(asked[0].contains("Copy 1 of the 2 copies kept of this file, the newest first") &&
                asked[0].contains("before the edits of " + second + "."))
        << asked[0].toStdString();
    EXPECT_TRUE(asked[1].contains("Copy 2 of the 2 copies kept of this file, the newest first") &&
                asked[1].contains("before the edits of " + first + "."))
        << asked[1].toStdString();
    // The first run's copy was kept before the second run changed the take.
    EXPECT_TRUE(asked[1].contains("The file was changed on ")) << asked[1].toStdString();
    EXPECT_EQ(Audio(take), original) << "the take is not as it was before both runs";
    crashed.reset();
    window.reset();
    BoxAnswers again;
    Make();
    EXPECT_TRUE(again.seen.isEmpty()) << again.seen[0].text.toStdString();
}

// A take reached through a relative link from another folder (today/take.wav ->
// ../archive/take.wav), opened in the editor as the main window opens it: edits go to the file
// the link points to and the link stays; Undo down to the unedited take, Redo, Revert and the
// repair after an editor that never closed each bring back what they stand for, telling no
// failure, and nothing is left beside the link.
TEST_F(StartRepairTest, ALinkedTakeStaysALinkThroughEditsUndoRevertAndTheRepair) {
    const QString archive = top + "/archive", today = top + "/today";
    const QString file = archive + "/take.wav", link = today + "/take.wav";
    ASSERT_TRUE(QDir().mkpath(archive));
    ASSERT_TRUE(QDir().mkpath(today));
    WriteWav(file, 'b', 96000);
    ASSERT_EQ(symlink("../archive/take.wav", QFile::encodeName(link).constData()), 0);
    const QByteArray original = Audio(file);
    const auto linked = [&] {
        char text[64] = {};
        return readlink(QFile::encodeName(link).constData(), text, sizeof text - 1) > 0 &&
               QByteArray(text) == "../archive/take.wav";
    };
    BoxAnswers boxes;
    QSettings().setValue("Files/Play", link);
    Make();
    Edit* editor = Open(link, 0, 200);
    Fade(editor, "fadein");
    const QByteArray faded = Audio(file);
    editor->form()->env->SetCurrentTime(500);
    editor->on_SetEnd_clicked();
    Fade(editor, "fadeout");
    EXPECT_TRUE(linked()) << "the edit replaced the link";
    EXPECT_NE(Audio(file), faded);

    const struct {
        const char* what;
        const char* action;
        const QByteArray& after;
    } steps[] = {
        {"undo", "undo", faded},
        {"undo to the unedited take", "undo", original},
        {"redo", "redo", faded},
        {"revert", "revert", original},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        editor->action(s.action)->trigger();
        EXPECT_TRUE(WaitFor([&] { return Audio(file) == s.after && editor->form()->env->total() > 0; }));
        EXPECT_TRUE(linked());
    }
    EXPECT_EQ(editor->undoStack().depth(), 0);

    Fade(Open(link, 0, 200), "fadein");
    std::unique_ptr<Edit> left = Crash();
    Make();
    const QStringList asked = boxes.texts(QMessageBox::Question);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("/archive/take.wav\n")) << asked[0].toStdString();
    EXPECT_EQ(Audio(file), original) << "the repair did not restore the take";
    EXPECT_TRUE(linked());
    left.reset();
    for (const auto& b : boxes.seen)
        EXPECT_EQ(b.icon, QMessageBox::Question) << (b.title + ": " + b.text).toStdString();
    EXPECT_EQ(QDir(today).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"take.wav"});
}

// A window test whose settings file lies on a small disk of its own, as a user's may: its folder
// is mounted in the test's run on its small disk before the window test writes the settings
// there. The data folder, with the editor's work folder, stays on the test's disk.
struct SettingsOnASmallDisk : WindowTest {
    void SetUp() override {
        if (!smallDisk().empty()) {
            ShellApp();
            folder = QFileInfo(QSettings().fileName()).absolutePath();
            disk = std::make_unique<TmpfsMount>(folder.toStdString(), 1024);
            ASSERT_TRUE(disk->mounted());
        }
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        disk.reset();
    }
    QString folder;
    std::unique_ptr<TmpfsMount> disk;
};

// Fades Out in the editor, opened as the main window opens it, while the settings file's disk
// has too little room for the store to write its changes (it holds one it could not write yet),
// from a few pages less than the file takes to a page more: each fade reads its shape through
// the store, so the file keeps every byte (a QSettings made on the spot wrote the store's pending
// change unchecked, and where the room ran out only at the last of Qt's writes it put a cut file
// in the place of the settings). Once there is room the store writes its changes.
TEST_F(SettingsOnASmallDisk, FadesLeaveASettingsFileTheStoreCannotWriteWhole) {
    if (smallDisk().empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    TempDir takes;
    const QString take = QString::fromStdString(takes.file("take.wav"));
    WriteWav(take, 'f', 192000);
    // The take is the play file, which the editor opens with.
    QSettings().setValue("Files/Play", take);
    MainWindow* w = Make();
    const QString file = inisettings->fileName();
    ASSERT_TRUE(file.startsWith(folder + "/"));
    // As many keys as a settings file that has seen years of use.
    for (int i = 0; i < 2400; ++i)
        inisettings->setValue(QStringLiteral("Kept/key%1").arg(i, 4, 10, QLatin1Char('0')), QString(60, 'k'));
    ASSERT_EQ(SettingsStore::save(inisettings), 0);
    const QByteArray before = Bytes(file);
    ASSERT_GT(before.size(), 150000);

    w->ShowEditor();
    Edit* editor = w->editor;
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->currentFile(), take);
    const std::string room = folder.toStdString() + "/room", filler = folder.toStdString() + "/filler";
    const int pages = (before.size() + 4095) / 4096;
    for (int left = pages - 4; left <= pages + 1; ++left) {
        SCOPED_TRACE(std::to_string(left) + " pages left");
        unlink(filler.c_str());
        ASSERT_TRUE(writeFile(room, std::string(size_t(left) * 4096, 'r').data(), size_t(left) * 4096));
        ASSERT_TRUE(TmpfsMount::fill(folder.toStdString(), "filler"));
        ASSERT_EQ(unlink(room.c_str()), 0);
        inisettings->setValue("Options/FadeType", left % 3);
        // The store's own request to write itself, delivered now: refused, the change stays pending.
        QCoreApplication::sendPostedEvents(inisettings);
        ASSERT_TRUE(Bytes(file) == before);
        const int depth = editor->undoStack().depth();
        editor->form()->env->SetCurrentTime(600);
        editor->on_SetStart_clicked();
        editor->form()->env->SetCurrentTime(800);
        editor->on_SetEnd_clicked();
        editor->action("fadeout")->trigger();
        ASSERT_GT(editor->undoStack().depth(), depth) << "the fade was not made";
        const QByteArray now = Bytes(file);
        EXPECT_TRUE(now == before) << "the settings file was written unchecked: " << now.size() << " bytes, "
                                   << before.size() << " before";
        // The whole take again for the next fade, once the live screen has handed it back.
        editor->on_UndoAction();
        ASSERT_TRUE(
            WaitFor([&] { return editor->currentFile() == take && editor->form()->env->total() > 0; }));
    }
    editor->close();
    ASSERT_TRUE(WaitFor([w] { return w->editor == nullptr; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Bytes(file) == before) << "the editor's close";

    ASSERT_EQ(unlink(filler.c_str()), 0);
    // Read on the disk: a QSettings of the file in this process would answer from the store's memory.
    const QByteArray last = "\nFadeType=" + QByteArray::number((pages + 1) % 3);
    EXPECT_TRUE(WaitFor([&] { return Bytes(file).contains(last); })) << "saved once there is room";
    EXPECT_TRUE(Bytes(file).contains("\nkey2399=")) << "a key was lost";
}
