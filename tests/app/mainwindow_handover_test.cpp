// The real main window handing over between its windows: the menus stay as the open editor set
// them, an active player or editor keeps the front, the upload dialog gives the front back to the
// editor, the settings reach an open editor (and the about box) before the language changes, a
// language change reaches the upload dialog, and the window takes down its dialogs before the
// settings store, in a fixed order.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocalServer>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTreeView>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "about.h"
#include "addstation.h"
#include "asktocall.h"
#include "chooseaudioio.h"
#include "choosename.h"
#include "choosestation.h"
#include "chooseurl.h"
#include "clivelib.h"
#include "edit.h"
#include "keycommands.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "player.h"
#include "swupdate.h"
#include "ui_edit.h"
#include "ui_mainwindow.h"
#include "ui_options.h"
#include "ui_upload.h"
#include "upload.h"

using namespace vesktest;

namespace {

// A short mono WAV the editor can show.
void WriteWav(const QString& path) {
    QByteArray bytes(
        "RIFF\x24\x10\0\0WAVEfmt "
        "\x10\0\0\0\x01\0\x01\0\x80\xbb\0\0\0\x77\x01\0\x02\0\x10\0data\0\x10\0\0",
        44);
    bytes.append(QByteArray(4096, 0));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString ShownFolder(Edit* editor) {
    QTreeView* view = editor->form()->fileView;
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    return model != nullptr ? QDir::cleanPath(model->filePath(view->rootIndex())) : QString();
}

bool Active(QWidget* window) {
    return WaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

// Runs `seen` when the application is told of a new language: that happens inside the
// language step, so it sees what the steps before it handed over.
class LanguageChangeSpy : public QObject {
public:
    explicit LanguageChangeSpy(std::function<void()> seen) : m_seen(std::move(seen)) {
        qApp->installEventFilter(this);
    }
    ~LanguageChangeSpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LanguageChange) m_seen();
        return false;
    }

private:
    std::function<void()> m_seen;
};

struct Handover : WindowTest {
    QString Folder(const char* name) {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/handover/" + name;
        QDir().mkpath(folder);
        return QDir::cleanPath(folder);
    }
};

}  // namespace

TEST_F(Handover, LiveScreenLeavesTheMenusToAVisibleEditor) {
    MainWindow* w = Make();
    QAction* select = w->ui->actionSelect_a_station;
    w->ShowEditor();
    ASSERT_NE(w->editor, nullptr);
    emit w->liveWindow->EnableMenu(false);
    EXPECT_TRUE(select->isEnabled()) << "the live screen switched the menus off under the editor";
    // The editor's own request still acts, keeping its four entries.
    emit w->editor->EnableMenu(false);
    EXPECT_FALSE(select->isEnabled());
    EXPECT_TRUE(w->ui->actionAudio_Editor->isEnabled());
    emit w->editor->EnableMenu(true);
    EXPECT_TRUE(select->isEnabled());
    // Without a visible editor the live screen's request acts.
    w->editor->hide();
    emit w->liveWindow->EnableMenu(false);
    EXPECT_FALSE(select->isEnabled());
    emit w->liveWindow->EnableMenu(true);
    EXPECT_TRUE(select->isEnabled());
}

TEST_F(Handover, ActivatingTheWindowLeavesAnActivePlayerInFront) {
    MainWindow* w = Make();
    w->ShowPlayer();
    ASSERT_NE(w->player, nullptr);
    ASSERT_TRUE(Active(w->player));
    w->ActivateMainWindow();
    QTest::qWait(200);
    EXPECT_EQ(QApplication::activeWindow(), w->player) << "the main window took the focus from the player";
    w->player->hide();
    w->ActivateMainWindow();
    EXPECT_TRUE(Active(w));
}

TEST_F(Handover, ClosingTheUploadDialogGivesTheFrontBackToTheEditor) {
    MainWindow* w = Make();
    // Without an editor the main window comes back.
    w->OpenFTP(QString(), 1);
    ASSERT_NE(w->upload, nullptr);
    w->upload->activateWindow();
    ASSERT_TRUE(Active(w->upload));
    emit w->upload->hideme();
    EXPECT_TRUE(Active(w));

    w->ShowEditor();
    ASSERT_TRUE(Active(w->editor));
    w->OpenFTP(QString(), 1);
    w->upload->activateWindow();
    ASSERT_TRUE(Active(w->upload));
    emit w->upload->hideme();
    EXPECT_TRUE(WaitFor([w] { return !w->upload->isVisible(); }));
    EXPECT_TRUE(Active(w->editor)) << "active: "
                                   << (QApplication::activeWindow() != nullptr
                                           ? QApplication::activeWindow()->metaObject()->className()
                                           : "none");
}

// OK in the settings dialog reaches an editor that was left open: its file list shows the new
// recording folder (the file it shows stays its current file) and its publish menu follows the
// FTP switch.
TEST_F(Handover, SettingsOkReachesAnOpenEditor) {
    MainWindow* w = Make();
    const QString before = Folder("before"), after = Folder("after");
    const QString take = before + "/take.wav";
    WriteWav(take);
    w->options->form()->recordinglocation->setText(before);
    w->options->form()->FTP->setChecked(true);
    w->options->form()->OK->click();
    ControlLiveLib->playFile = take;
    ControlLiveLib->playItem = 0;
    w->ShowEditor();
    Edit* editor = w->editor;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentFile(), take);
    EXPECT_TRUE(editor->action("ftp")->isVisible());

    w->ui->actionOptions->trigger();
    ASSERT_TRUE(WaitFor([w] { return w->options->isVisible(); }));
    w->options->form()->recordinglocation->setText(after);
    w->options->form()->FTP->setChecked(false);
    w->options->form()->OK->click();
    EXPECT_EQ(w->editor, editor);
    EXPECT_EQ(ShownFolder(editor), after);
    EXPECT_FALSE(editor->action("ftp")->isVisible()) << "the publish menu kept FTP";
    EXPECT_EQ(editor->currentFile(), take) << "the shown file is still the one edits announce";

    w->ShowOptions();
    ASSERT_TRUE(WaitFor([w] { return w->options->isVisible(); }));
    w->options->form()->FTP->setChecked(true);
    w->options->form()->OK->click();
    EXPECT_TRUE(editor->action("ftp")->isVisible());
}

// The language is the last step: the about box, the live screen and the editor have their new
// values when the new language reaches the windows.
TEST_F(Handover, SettingsReachTheWindowsBeforeTheLanguage) {
    MainWindow* w = Make();
    w->ShowEditor();
    const QString folder = Folder("recordings");
    w->options->defaultRecordingFolder = folder;
    w->options->defaultSipServer = "sip.new.example";
    w->options->defaultUser = "new user";
    w->options->languageSet = QLocale::German;
    QString server, user, editorFolder;
    int changes = 0;
    {
        LanguageChangeSpy spy([&] {
            if (changes++ > 0) return;
            server = w->liveWindow->defaultSipServer;
            user = w->aboutBox->sipUser;
            editorFolder = ShownFolder(w->editor);
        });
        w->SetOptions();
    }
    EXPECT_GE(changes, 1);
    EXPECT_EQ(server, "sip.new.example");
    EXPECT_EQ(user, "new user");
    EXPECT_EQ(editorFolder, folder);
    EXPECT_EQ(w->currentLanguage, QLocale::German);
    w->options->languageSet = QLocale::English;
    w->SetOptions();
    EXPECT_EQ(w->currentLanguage, QLocale::English);
}

TEST_F(Handover, LanguageChangeRetranslatesAnOpenUploadDialog) {
    MainWindow* w = Make();
    w->OpenFTP(QString(), 1);
    ASSERT_NE(w->upload, nullptr);
    QLabel* label = w->upload->form()->label_2;
    EXPECT_EQ(label->text(), "file name");
    w->retranslate(QLocale::German);
    EXPECT_EQ(label->text(), "Dateiname");
    EXPECT_EQ(w->upload->windowTitle(), "FTP");
    w->retranslate(QLocale::English);
    EXPECT_EQ(label->text(), "file name");
}

// Every dialog goes before the settings store, in the order the window keeps.
TEST_F(Handover, DestructorTakesDownTheDialogsBeforeTheStore) {
    MainWindow* w = Make();
    w->ShowEditor();
    w->OpenFTP(QString(), 1);
    w->AddStation();
    w->PhonebookFromInternet(QString());
    w->ChooseName(nullptr, nullptr, "title", "label", "comment", "name", "%b");
    w->AskToCall("station");
    w->ShowPlayer();
    std::vector<std::string> order;
    const std::vector<std::pair<QObject*, std::string>> watched = {
        {w->keyCommands, "keyboard commands"},
        {w->upload, "upload dialog"},
        {w->editor, "editor"},
        {w->swUpdate, "update dialog"},
        {w->chooseStation, "station chooser"},
        {w->chooseAudioIO, "audio device dialog"},
        {w->chooseUrl, "URL dialog"},
        {w->liveWindow, "live screen"},
        {w->aboutBox, "about box"},
        {w->addStation, "station editor"},
        {w->options, "settings dialog"},
        {w->chooseName, "naming dialog"},
        {w->askToCall, "ask-to-call dialog"},
        {w->player, "player"},
        {w->localServer, "local server"},
        {w->stack, "central stack"},
        {inisettings, "settings store"},
    };
    std::vector<std::string> expected;
    for (const auto& [object, name] : watched) {
        ASSERT_NE(object, nullptr) << name;
        expected.push_back(name);
        QObject::connect(object, &QObject::destroyed, [&order, name = name] { order.push_back(name); });
    }
    window.reset();
    EXPECT_EQ(order, expected);
}
