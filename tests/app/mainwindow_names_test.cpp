// The main window's file-name dialog (one at a time, answering the slot that asked, queued) for
// the live screen and the editor, and the import question for audio files handed to the program
// (one import at a time).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "../editor/ModalAnswer.h"
#include "../media/MediaTestSupport.h"
#include "AppTestSupport.h"
#include "choosename.h"
#include "clivelib.h"
#include "edit.h"
#include "importfile.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "noticebox.h"
#include "settingsstore.h"
#include "singleinstance.h"
#include "ui_choosename.h"
#include "ui_importfile.h"

using namespace vesktest;

namespace {

// The message that tells where an import went: its text, answered with OK.
struct Told {
    Told()
        : box([this](QMessageBox* m) {
              title = m->windowTitle();
              text = m->text();
              m->button(QMessageBox::Ok)->click();
          }) {}
    QString title, text;
    OnModal<QMessageBox> box;
};

struct Names : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        recordings = QString::fromStdString(folder.file("rec"));
        QDir().mkpath(recordings);
        QSettings().setValue("Options/DefaultRecordingFolder", recordings);
    }
    // Types a name into the shown dialog and presses OK.
    static void Answer(choosename* dialog, const QString& name) {
        dialog->form()->name->clear();
        QTest::keyClicks(dialog->form()->name, name);
        QTest::mouseClick(dialog->form()->OK, Qt::LeftButton);
    }
    // The editor asks for the name of a render, answered into the receiver.
    static void AskForRenderName(MainWindow* w, QLineEdit& receiver) {
        emit w->editor->ChooseName(&receiver, SLOT(setText(QString)), "Render", "New Name", "Render the file",
                                   "take", QString());
    }
    TempDir folder;
    QString recordings;
};

using FullDiskNames = OnSmallConfigDisk<Names>;

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Names, TheLiveScreensRecordingNameIsChosenInTheDialog) {
    MainWindow* w = Make();
    ASSERT_NE(w->liveWindow, nullptr);
    w->liveWindow->RecordFileClicked();
    ASSERT_NE(w->chooseName, nullptr);
    choosename* dialog = w->chooseName;
    EXPECT_EQ(dialog->parent(), w);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Choose file to record to...");
    EXPECT_EQ(dialog->form()->labelName->text(), "Project Name");
    EXPECT_EQ(dialog->form()->statustext->text(), "Construct a name for your new recordings:");
    EXPECT_TRUE(dialog->form()->statustext->isVisible());
    EXPECT_EQ(dialog->form()->name->text(), ControlLiveLib->recordName);
    EXPECT_TRUE(dialog->form()->frameFormat->isVisible());

    Answer(dialog, "Morning Show?");
    // The answer arrives queued, after OK has returned.
    EXPECT_NE(ControlLiveLib->recordName, "Morning Show");
    ASSERT_TRUE(WaitFor([] { return ControlLiveLib->recordName == "Morning Show"; }));
    EXPECT_EQ(ControlLiveLib->recordTemplate, dialog->nameFormat());
    EXPECT_TRUE(WaitFor([dialog] { return !dialog->isVisible(); }));
    EXPECT_EQ(w->chooseName, dialog) << "hidden, kept until the next request";
}

TEST_F(Names, ANewRequestReplacesTheDialogAndOnlyItsAnswerArrives) {
    MainWindow* w = Make();
    QLineEdit first, second;
    w->ChooseName(&first, SLOT(setText(QString)), "One", "Name", "c1", "a", QString());
    QPointer<choosename> old = w->chooseName;
    w->ChooseName(&second, SLOT(setText(QString)), "Two", "Name", "c2", "b", QString());
    EXPECT_TRUE(old.isNull()) << "the unanswered dialog is gone";
    ASSERT_NE(w->chooseName, nullptr);
    EXPECT_EQ(w->chooseName->windowTitle(), "Two");
    Answer(w->chooseName, "Mix");
    ASSERT_TRUE(WaitFor([&] { return second.text() == "Mix"; }));
    EXPECT_TRUE(first.text().isEmpty());

    // A request made while the answer of the one before is still on its way keeps its dialog: the
    // old dialog's request to be hidden goes with it.
    w->ChooseName(&first, SLOT(setText(QString)), "Four", "Name", "c4", "d", QString());
    QTest::mouseClick(w->chooseName->form()->OK, Qt::LeftButton);
    w->ChooseName(&second, SLOT(setText(QString)), "Five", "Name", "c5", "e", QString());
    choosename* fifth = w->chooseName;
    ASSERT_TRUE(WaitFor([&] { return first.text() == "d"; }));
    QTest::qWait(100);
    EXPECT_TRUE(fifth->isVisible());
    QTest::mouseClick(fifth->form()->Cancel, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([fifth] { return !fifth->isVisible(); }));

    // Cancel answers nothing and hides the dialog; the object stays.
    w->ChooseName(&second, SLOT(setText(QString)), "Three", "Name", "c3", "c", QString());
    choosename* third = w->chooseName;
    QTest::mouseClick(third->form()->Cancel, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([third] { return !third->isVisible(); }));
    EXPECT_EQ(w->chooseName, third);
    EXPECT_EQ(second.text(), "Mix");
}

TEST_F(Names, TheEditorAsksThroughTheMainWindow) {
    MainWindow* w = Make();
    w->ShowEditor();
    ASSERT_NE(w->editor, nullptr);
    QLineEdit receiver;
    AskForRenderName(w, receiver);
    ASSERT_NE(w->chooseName, nullptr);
    EXPECT_FALSE(w->chooseName->form()->frameFormat->isVisible());
    Answer(w->chooseName, "take rendered");
    ASSERT_TRUE(WaitFor([&] { return receiver.text() == "take rendered"; }));
    w->editor->close();
    EXPECT_TRUE(WaitFor([w] { return w->editor == nullptr; }));
}

TEST_F(Names, AnAudioFileHandedToTheProgramIsOfferedForImport) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "needs ffmpeg";
    MainWindow* w = Make();
    const std::string mp2 = folder.file("song.mp2");
    ASSERT_EQ(runCommand("ffmpeg -nostdin -v error -y " + ffmpegToneInput(44100, 1, 440, 2.0, -12) +
                         " -c:a mp2 -b:a 128k '" + mp2 + "'"),
              0);
    QString title;
    bool ftShown = true;
    OnModal<ImportFile> press([&](ImportFile* d) {
        title = d->windowTitle();
        ftShown = d->form()->pushButton_FT->isVisible();
        EXPECT_EQ(d->parent(), w);
        QTest::mouseClick(d->form()->pushButton_PLAYEDIT, Qt::LeftButton);
    });
    const Told told;
    w->onReceiveIntentInfo(QString::fromStdString(mp2));
    EXPECT_TRUE(press.seen);
    EXPECT_EQ(title, "Audio file import");
    EXPECT_FALSE(ftShown);
    EXPECT_EQ(QDir(recordings).entryList(QDir::Files), QStringList({"song.wav"}));
    EXPECT_EQ(told.text, "The file was imported into the recording folder as:\n" + recordings + "/song.wav");
    EXPECT_TRUE(w->findChildren<ImportFile*>().isEmpty()) << "the dialog lives for one question";

    // Names of nothing, and folders, ask nothing.
    for (const std::string& none : {folder.file("missing.mp2"), folder.path(), std::string("relative.wav")}) {
        OnModal<ImportFile> never([](ImportFile* d) { d->reject(); });
        w->onReceiveIntentInfo(QString::fromStdString(none));
        EXPECT_FALSE(never.seen) << none;
    }
}

// A WAV file handed over by a second start, as a file manager or a browser hands it: "Import to
// Recordings" copies it into the recording folder, byte for byte, and says where it went. A file
// of that name in the recording folder stays as it was (the copy is named "_2"), and the source
// is only read.
TEST_F(Names, AWavHandedToTheProgramIsCopiedIntoTheRecordingsAndTheUserToldWhere) {
    if (!haveProgram("sox")) GTEST_SKIP() << "needs sox";
    MainWindow* w = Make();
    const QString source = QString::fromStdString(folder.file("Interview Ü.wav"));
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 24 '" + source.toStdString() + "' synth 2 sine 440"), 0);
    const QString taken = recordings + "/Interview Ü.wav";
    ASSERT_EQ(runCommand("sox -n -r 44100 -c 1 -b 16 '" + taken.toStdString() + "' synth 1 sine 880"), 0);
    const QByteArray sourceBefore = mediatest::fileSha256(source), takenBefore = mediatest::fileSha256(taken);
    const qint64 sourceSize = QFileInfo(source).size();

    OnModal<ImportFile> press(
        [](ImportFile* d) { QTest::mouseClick(d->form()->pushButton_PLAYEDIT, Qt::LeftButton); });
    const Told told;
    ASSERT_TRUE(SingleInstance::HandOver(QFile::encodeName(source), 5000));
    ASSERT_TRUE(WaitFor([&] { return told.box.seen; })) << "nothing said where the file went";
    EXPECT_TRUE(press.seen);
    const QString copy = recordings + "/Interview Ü_2.wav";
    EXPECT_EQ(told.title, "Import to Recordings");
    EXPECT_EQ(told.text, "The file was imported into the recording folder as:\n" + copy);
    EXPECT_EQ(mediatest::fileSha256(copy), sourceBefore);
    EXPECT_EQ(mediatest::fileSha256(taken), takenBefore) << "a file of the recording folder was replaced";
    EXPECT_EQ(mediatest::fileSha256(source), sourceBefore) << "the source was changed";
    EXPECT_EQ(QFileInfo(source).size(), sourceSize);
    EXPECT_EQ(QDir(recordings).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // One that lies in the recording folder is taken where it is, and the user is told so.
    OnModal<ImportFile> again(
        [](ImportFile* d) { QTest::mouseClick(d->form()->pushButton_PLAYEDIT, Qt::LeftButton); });
    const Told there;
    w->onReceiveIntentInfo(copy);
    EXPECT_TRUE(there.box.seen);
    EXPECT_EQ(there.text, "The file lies in the recording folder already:\n" + copy);
    EXPECT_EQ(QDir(recordings).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The box that says where an import went stands where the boxes for other files handed over
// stand: beside the main window where the screen has room, else in a free part of the screen,
// its frame meeting none of the live screen's buttons and faders nor the menu bar (it stood over
// Record, Play and the microphone). Each file is handed over by a second start and imported.
TEST_F(Names, TheBoxThatSaysWhereAnImportWentCoversNoControlOfTheLiveScreen) {
    if (!haveProgram("sox")) GTEST_SKIP() << "needs sox";
    MainWindow* w = Make();
    const QString source = QString::fromStdString(folder.file("Interview.wav"));
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + source.toStdString() + "' synth 0.2 sine 440"), 0);
    const QRect screen(0, 0, 1600, 1000);
    NoticeBox::screenAreaHook = [screen](const QWidget*) { return screen; };
    const QRect places[] = {QRect(0, 0, 320, 480), QRect(1280, 500, 320, 480), QRect(0, 0, 1600, 1000),
                            QRect(300, 100, 1300, 900)};
    for (const QRect& place : places) {
        SCOPED_TRACE(("window at " + Described(place)).toStdString());
        ASSERT_TRUE(PlaceWindow(w, place));
        OnModal<ImportFile> press(
            [](ImportFile* d) { QTest::mouseClick(d->form()->pushButton_PLAYEDIT, Qt::LeftButton); });
        QRect frame;
        QString text;
        OnModal<QMessageBox> told([&](QMessageBox* m) {
            frame = m->frameGeometry();
            text = m->text();
            m->button(QMessageBox::Ok)->click();
        });
        ASSERT_TRUE(SingleInstance::HandOver(QFile::encodeName(source), 5000));
        ASSERT_TRUE(WaitFor([&] { return told.seen; })) << "nothing said where the file went";
        EXPECT_TRUE(text.startsWith("The file was imported into the recording folder as:\n"))
            << text.toStdString();
        ExpectClearOfControls(w, frame, screen);
    }
    NoticeBox::screenAreaHook = nullptr;
}

// An import handed over while another one copies (the copy's progress lets the hand-over of a
// second start or a drop in) waits for its turn: both files arrive whole, each under its own
// name although both are called take.wav, the sources stay as they were, and each import is
// reported with its own result.
TEST_F(Names, AFileHandedOverDuringAnImportIsImportedAfterIt) {
    if (!haveProgram("sox")) GTEST_SKIP() << "needs sox";
    MainWindow* w = Make();
    QDir().mkpath(folder.file("one").c_str());
    QDir().mkpath(folder.file("two").c_str());
    // Long enough for the copy to report its progress between chunks.
    const QString first = QString::fromStdString(folder.file("one/take.wav"));
    const QString second = QString::fromStdString(folder.file("two/take.wav"));
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + first.toStdString() + "' synth 40 sine 440"), 0);
    ASSERT_EQ(runCommand("sox -n -r 44100 -c 1 -b 16 '" + second.toStdString() + "' synth 5 sine 880"), 0);
    const QByteArray firstSha = mediatest::fileSha256(first), secondSha = mediatest::fileSha256(second);

    // Every import question is answered with "Import to Recordings", every message with OK. The
    // answer is queued, so that the watch goes on inside whatever the answer starts. A window
    // answered is marked on itself: the next one may be made where a deleted one stood, and a
    // list of addresses would leave it unanswered.
    int answered = 0;
    QStringList told;
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        ++answered;
        if (auto* question = qobject_cast<ImportFile*>(modal)) {
            QTimer::singleShot(0, question->form()->pushButton_PLAYEDIT, [question] {
                QTest::mouseClick(question->form()->pushButton_PLAYEDIT, Qt::LeftButton);
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            told << box->text();
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        }
    });
    person.start();
    bool handedOver = false;
    const QMetaObject::Connection during =
        QObject::connect(ControlLiveLib, &CLiveLib::convertProgress, [&](int percent) {
            if (handedOver || percent >= 100) return;
            handedOver = true;
            w->onReceiveIntentInfo(second);
        });
    w->onReceiveIntentInfo(first);
    EXPECT_TRUE(handedOver) << "the copy reported no progress";
    ASSERT_TRUE(WaitFor([&] { return told.size() >= 2; })) << told.join('|').toStdString();
    QObject::disconnect(during);
    EXPECT_EQ(
        told,
        QStringList({"The file was imported into the recording folder as:\n" + recordings + "/take.wav",
                     "The file was imported into the recording folder as:\n" + recordings + "/take_2.wav"}));
    EXPECT_EQ(answered, 4) << "two questions, two messages";
    EXPECT_EQ(mediatest::fileSha256(recordings + "/take.wav"), firstSha);
    EXPECT_EQ(mediatest::fileSha256(recordings + "/take_2.wav"), secondSha);
    EXPECT_EQ(mediatest::fileSha256(first), firstSha) << "a source was changed";
    EXPECT_EQ(mediatest::fileSha256(second), secondSha) << "a source was changed";
    EXPECT_EQ(QDir(recordings).entryList(QDir::Files | QDir::Hidden),
              QStringList({"take.wav", "take_2.wav"}));
}

// The editor, its name dialog and its Import, and the import question for a file handed to the
// program, opened and closed as the main window opens them while the settings file's disk has a
// page of room left: the places and folders they keep go into the program's store, which writes
// only where the file stays whole, so the file keeps its bytes (a QSettings made on the spot
// wrote the shared file unchecked and left it empty). Once there is room they are all saved.
TEST_F(FullDiskNames, TheEditorAndItsDialogsLeaveAFullDisksSettingsFileWhole) {
    if (smallDisk().empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    const QString song = QString::fromStdString(folder.file("song.wav"));
    ASSERT_TRUE(writeFile(song.toStdString(), "RIFF", 4));
    MainWindow* w = Make();
    const QString file = inisettings->fileName();
    ASSERT_EQ(SettingsStore::save(inisettings), 0);
    const QByteArray before = Bytes(file);
    ASSERT_FALSE(before.isEmpty());
    const std::string page = config.toStdString() + "/page", filler = config.toStdString() + "/filler";
    ASSERT_TRUE(writeFile(page, std::string(4096, 'p').data(), 4096));
    ASSERT_TRUE(TmpfsMount::fill(config.toStdString(), "filler"));
    ASSERT_EQ(unlink(page.c_str()), 0);

    w->ShowEditor();
    ASSERT_NE(w->editor, nullptr);
    QLineEdit receiver;
    AskForRenderName(w, receiver);
    ASSERT_NE(w->chooseName, nullptr);
    choosename* named = w->chooseName;
    QTest::mouseClick(named->form()->Cancel, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([named] { return !named->isVisible(); }));
    EXPECT_EQ(Bytes(file), before) << "the name dialog";
    {
        OnModal<QFileDialog> pick([song](QFileDialog* d) {
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(song);
            static_cast<QDialog*>(d)->accept();
        });
        OnModal<ImportFile> closed([](ImportFile* d) { d->close(); });
        w->editor->action("import")->trigger();
        EXPECT_TRUE(pick.seen);
        EXPECT_TRUE(closed.seen);
    }
    EXPECT_EQ(Bytes(file), before) << "the editor's Import";
    w->editor->close();
    ASSERT_TRUE(WaitFor([w] { return w->editor == nullptr; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Bytes(file), before) << "the editor";
    {
        OnModal<ImportFile> closed([](ImportFile* d) { d->close(); });
        w->onReceiveIntentInfo(song);
        EXPECT_TRUE(closed.seen);
    }
    // The store's own request to write itself, delivered now rather than waited for.
    QCoreApplication::sendPostedEvents(inisettings);
    EXPECT_EQ(Bytes(file), before) << "the import question";

    ASSERT_EQ(unlink(filler.c_str()), 0);
    // Read on the disk: a QSettings of the file in this process would answer from the store's memory.
    for (const char* line : {"\nChooseName=", "\nImportFile=", "\nEditor=", "\nsortColumn=", "\nMusicDir="}) {
        EXPECT_TRUE(WaitFor([&] { return Bytes(file).contains(line); }))
            << line << " is saved once there is room";
    }
}

}  // namespace
