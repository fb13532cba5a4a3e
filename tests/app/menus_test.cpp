// The key table and its editor, the application-wide key filter, the dispatch of texts from
// outside, drops, the FTP upload dialog and the settings hand-over to a real engine owner, all
// on the offscreen platform with the test's own settings file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractSlider>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

#include "../control/ControlTestSupport.h"
#include "AppTestSupport.h"
#include "Live2Lib.h"
#include "LiveLib.h"
#include "WithoutFileOverride.h"
#include "asktocall.h"
#include "choosestation.h"
#include "clivelib.h"
#include "importfile.h"
#include "importgate.h"
#include "installationid.h"
#include "keycommands.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "noticebox.h"
#include "options.h"
#include "outsidelink.h"
#include "pathaccess.h"
#include "phonebook.h"
#include "programwide.h"
#include "ui_asktocall.h"
#include "ui_keycommands.h"
#include "ui_livewindow.h"
#include "ui_mainwindow.h"
#include "ui_upload.h"
#include "upload.h"

using namespace vesktest;

namespace {

QString SettingsFile() {
    return QSettings().fileName();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QList<KeyCmd> Cmds(KeyCmd player, KeyCmd editor, KeyCmd live) {
    return {player, editor, live};
}

// Answers every modal message box and keeps what it showed.
struct BoxCatcher {
    QStringList texts;
    QList<Qt::TextFormat> formats;
    QMessageBox::StandardButton answer;
    QTimer timer;
    explicit BoxCatcher(QMessageBox::StandardButton a = QMessageBox::No) : answer(a) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            texts << box->text();
            formats << box->textFormat();
            QAbstractButton* b = box->button(answer);
            if (b == nullptr) b = box->buttons().value(0);
            if (b != nullptr) b->click();
        });
        timer.start(20);
    }
};

// Closes every modal window (a question, a dialog) as soon as it is up, and counts them.
struct ModalCloser {
    int closed = 0;
    QTimer timer;
    ModalCloser() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                closed++;
                modal->close();
            }
        });
        timer.start(20);
    }
};

struct Keys : ::testing::Test {
    void SetUp() override {
        ShellApp();
        QFile::remove(SettingsFile());
        settings = std::make_unique<QSettings>();
    }
    void TearDown() override {
        dialog.reset();
        settings.reset();
    }
    KeyCommands* Make() {
        settings->sync();
        dialog = std::make_unique<KeyCommands>(nullptr, settings.get());
        return dialog.get();
    }
    // Shows the editor, makes it the active window and its given row's key cell current.
    void Activate(int row) {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(WaitFor([this] { return QApplication::activeWindow() == dialog.get(); }));
        dialog->form()->matrix->setCurrentCell(row, 0);
    }
    QList<KeyCmd> Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        return dialog->KeyPress(&e);
    }
    QString KeyLabel(int row) {
        auto* l = qobject_cast<QLabel*>(dialog->form()->matrix->cellWidget(row, 0));
        return l != nullptr ? l->text() : QStringLiteral("<none>");
    }
    QComboBox* Combo(int row, int column) {
        return qobject_cast<QComboBox*>(dialog->form()->matrix->cellWidget(row, column));
    }
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<KeyCommands> dialog;
};

}  // namespace

TEST_F(Keys, FirstStartHasTheThirteenDefaultRows) {
    KeyCommands* k = Make();
    const int want[][5] = {{Qt::Key_MediaPlay, 0, 2, 2, 0},
                           {Qt::Key_Period, Qt::KeypadModifier, 4, 4, 4},
                           {Qt::Key_Enter, Qt::KeypadModifier, 2, 2, 3},
                           {Qt::Key_X, 0, 0, 0, 3},
                           {Qt::Key_Space, 0, 0, 0, 5},
                           {Qt::Key_C, 0, 0, 0, 6},
                           {Qt::Key_R, 0, 0, 0, 7},
                           {Qt::Key_Up, 0, 12, 0, 8},
                           {Qt::Key_Down, 0, 13, 0, 9},
                           {Qt::Key_Left, 0, 0, 0, 11},
                           {Qt::Key_Right, 0, 0, 0, 10},
                           {Qt::Key_MediaPrevious, 0, 14, 0, 0},
                           {Qt::Key_MediaNext, 0, 15, 0, 0}};
    ASSERT_EQ(k->table().size(), 13);
    for (int i = 0; i < 13; ++i) {
        const KeyCmdDef& r = k->table().at(i);
        EXPECT_EQ(QList<int>({r.key, r.modifiers, r.player, r.editor, r.live}),
                  QList<int>({want[i][0], want[i][1], want[i][2], want[i][3], want[i][4]}))
            << "row " << i;
    }
    EXPECT_EQ(k->form()->matrix->rowCount(), 13);
    EXPECT_EQ(k->form()->matrix->horizontalHeaderItem(3)->text(), "Live Window");
}

TEST_F(Keys, LookupComparesKeyAndModifiersExactly) {
    Make();
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QList<KeyCmd> want;
    } cases[] = {
        {Qt::Key_X, Qt::NoModifier, Cmds(0, 0, 3)},      {Qt::Key_Period, Qt::KeypadModifier, Cmds(4, 4, 4)},
        {Qt::Key_Period, Qt::NoModifier, Cmds(0, 0, 0)}, {Qt::Key_C, Qt::NoModifier, Cmds(0, 0, 6)},
        {Qt::Key_C, Qt::ShiftModifier, Cmds(0, 0, 0)},   {Qt::Key_L, Qt::NoModifier, Cmds(0, 0, 0)},
        {Qt::Key_Up, Qt::NoModifier, Cmds(12, 0, 8)},    {Qt::Key_Enter, Qt::KeypadModifier, Cmds(2, 2, 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(Press(c.key, c.mods), c.want) << std::hex << c.key;
}

TEST_F(Keys, KeyTexts) {
    struct Case {
        int key, mods;
        const char* want;
    } cases[] = {
        {Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+P"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Keypad Enter"},
        {Qt::Key_Period, Qt::KeypadModifier, "Keypad ."},
        {Qt::Key_Space, 0, "Space-bar"},
        {Qt::Key_MediaPlay, 0, "Media play"},
        {Qt::Key_C, Qt::ShiftModifier | Qt::MetaModifier, "C"},
        {Qt::Key_PageDown, Qt::AltModifier, "Alt+Page down"},
        {0x61, 0, "A"},
        {Qt::Key_F1, 0, "0"},  // other special keys give the low byte as a character
        {0, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCommands::GetKeyText(c.key, c.mods), c.want) << c.want;
}

TEST_F(Keys, CaptureStoresNewKeysAndRefusesDuplicatesAndModifiersAlone) {
    KeyCommands* k = Make();
    Activate(0);
    // While the editor is active every key is taken: the caller swallows it.
    EXPECT_TRUE(Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier).isEmpty());
    EXPECT_EQ(k->table().at(0).key, Qt::Key_P);
    EXPECT_EQ(k->table().at(0).modifiers, int(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_EQ(KeyLabel(0), "Ctrl+Alt+P");

    for (int alone : {Qt::Key_Escape, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
        EXPECT_TRUE(Press(alone).isEmpty());
        EXPECT_EQ(k->table().at(0).key, Qt::Key_P) << std::hex << alone;
    }
    // "X" belongs to row 3 already: that row is selected and nothing changes.
    EXPECT_TRUE(Press(Qt::Key_X).isEmpty());
    EXPECT_EQ(k->form()->matrix->currentRow(), 3);
    EXPECT_EQ(k->table().at(0).key, Qt::Key_P);
    EXPECT_EQ(k->table().at(3).key, Qt::Key_X);
    // A column other than the key column captures nothing.
    k->form()->matrix->setCurrentCell(1, 2);
    EXPECT_TRUE(Press(Qt::Key_Q).isEmpty());
    EXPECT_EQ(k->table().at(1).key, Qt::Key_Period);
    // Ctrl+R is not R (row 6): it is a key of its own.
    k->form()->matrix->setCurrentCell(1, 0);
    EXPECT_TRUE(Press(Qt::Key_R, Qt::ControlModifier).isEmpty());
    EXPECT_EQ(k->form()->matrix->currentRow(), 1);
    EXPECT_EQ(k->table().at(1).key, Qt::Key_R);
    EXPECT_EQ(k->table().at(1).modifiers, int(Qt::ControlModifier));
    EXPECT_EQ(k->table().at(6).key, Qt::Key_R);
    EXPECT_EQ(k->table().at(6).modifiers, 0);
    EXPECT_EQ(KeyLabel(1), "Ctrl+R");
    // ...and back: plain P is not Ctrl+Alt+P (row 0).
    k->form()->matrix->setCurrentCell(2, 0);
    EXPECT_TRUE(Press(Qt::Key_P).isEmpty());
    EXPECT_EQ(k->table().at(2).key, Qt::Key_P);
    EXPECT_EQ(k->table().at(2).modifiers, 0);
}

TEST_F(Keys, SaveWritesKeyedRowsAndCountsAllRows) {
    KeyCommands* k = Make();
    Activate(0);
    QSignalSpy hidden(k, &KeyCommands::hideme);
    Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    Combo(0, 3)->setCurrentIndex(2);  // Live Window: "Mic"
    k->on_Add_pressed();
    EXPECT_EQ(k->form()->matrix->currentRow(), 13);
    EXPECT_EQ(k->form()->matrix->currentColumn(), 0);
    k->on_Ok_pressed();
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(k->table().size(), 13) << "the row without a key is dropped";

    settings->sync();
    QSettings file(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("KeyboardCommands/Size").toInt(), 14);
    EXPECT_EQ(file.value("KeyboardCommands/List/size").toInt(), 13);
    EXPECT_EQ(file.value("KeyboardCommands/List/1/key").toInt(), int(Qt::Key_P));
    EXPECT_EQ(file.value("KeyboardCommands/List/1/modifiers").toUInt(),
              uint(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_EQ(file.value("KeyboardCommands/List/1/live").toInt(), int(KeyCmds::Mic));
    EXPECT_EQ(file.value("KeyboardCommands/List/1/player").toInt(), int(KeyCmds::PlayPause));
    EXPECT_EQ(file.value("KeyboardCommands/List/13/key").toInt(), int(Qt::Key_MediaNext));

    // A new editor reads the stored table back.
    dialog.reset();
    Make();
    ASSERT_EQ(dialog->table().size(), 13);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialog->KeyPress(&e), Cmds(2, 2, 5));
}

TEST_F(Keys, CancelResetDefaultAndDeleteUndoWhatWasNotSaved) {
    KeyCommands* k = Make();
    Activate(2);
    Press(Qt::Key_F5);
    k->on_Reset_pressed();
    EXPECT_EQ(k->table().at(2).key, Qt::Key_Enter) << "Reset restores the table of the last show";

    k->form()->matrix->selectRow(0);
    k->on_Delete_pressed();
    EXPECT_EQ(k->table().size(), 12);
    EXPECT_EQ(k->form()->matrix->rowCount(), 12);
    EXPECT_EQ(k->table().at(0).key, Qt::Key_Period);
    k->on_Default_pressed();
    EXPECT_EQ(k->table().size(), 13);

    k->form()->matrix->selectRow(4);
    k->on_Delete_pressed();
    k->on_Cancel_pressed();
    EXPECT_EQ(k->table().size(), 13) << "Cancel drops unsaved edits";
    EXPECT_FALSE(settings->contains("KeyboardCommands/Size"));

    // Drop-down changes made without Save are gone at the next show.
    Combo(3, 3)->setCurrentIndex(0);
    k->hide();
    k->show();
    EXPECT_EQ(Combo(3, 3)->currentText(), "Play/Stop");
    EXPECT_TRUE(settings->value("Geometry/KeyboardEditor").toRect().isValid());
}

TEST_F(Keys, StoredRowsAreCleanedAndDamagedTablesLoadSafely) {
    settings->setValue("KeyboardCommands/Size", 5);
    settings->beginWriteArray("KeyboardCommands/List");
    const QVariant rows[][5] = {
        {int(Qt::Key_A), 0u, 2, 0, 16},   // player offered: kept, live 16 still answered
        {int(Qt::Key_B), 0u, 0, 0, 16},   // binds nothing offered: dropped
        {"x", "y", "z", "", QVariant()},  // nothing numeric: dropped
        {int(Qt::Key_D), 0u, 0, 1, 0},    // editor "Play"
    };
    for (int i = 0; i < 4; ++i) {
        settings->setArrayIndex(i);
        const char* names[] = {"key", "modifiers", "player", "editor", "live"};
        for (int f = 0; f < 5; ++f)
            if (rows[i][f].isValid()) settings->setValue(names[f], rows[i][f]);
    }
    settings->endArray();
    KeyCommands* k = Make();
    ASSERT_EQ(k->table().size(), 2);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(k->KeyPress(&a), Cmds(2, 0, 16));
    EXPECT_EQ(Combo(0, 3)->currentText(), "None");
    EXPECT_EQ(k->table().at(1).editor, 1);

    // A huge or negative array size neither stalls nor fills memory.
    for (int size : {2000000000, -5}) {
        dialog.reset();
        settings->setValue("KeyboardCommands/List/size", size);
        k = Make();
        EXPECT_LE(k->table().size(), KeyCommands::kMaxStoredRows);
        EXPECT_EQ(k->table().size(), 2 * (size > 0)) << size;
    }
}

// ---- outside texts ---------------------------------------------------------------------------

TEST(OutsideLinks, FormByText) {
    struct Case {
        const char* text;
        LinkForm want;
    } cases[] = {
        {"", LinkForm::Nothing},
        {"vesk://studio", LinkForm::Station},
        {"VESK://studio?x.csv", LinkForm::Station},
        {"VeSk:studio", LinkForm::Station},
        {"/home/a/LIST.CSV", LinkForm::Phonebook},
        {"/home/a/backup.zip", LinkForm::Import},
        {"/home/a/Backup-1.zip", LinkForm::Backup},
        {"/home/a/Backup.csv.zip", LinkForm::Phonebook},
        {"/home/a/take.wav", LinkForm::Import},
    };
    for (const Case& c : cases) EXPECT_EQ(FormOfLink(QString::fromUtf8(c.text)), c.want) << c.text;
}

TEST(OutsideLinks, DefaultAccountIsFoundInEveryForm) {
    struct Case {
        const char* link;
        bool defaultAccount;
    } cases[] = {
        {"vesk://studio", false},
        {"vesk://Default%20User:pw@studio", true},
        {"VESK://x@studio?Username=DEFAULT%20USER", true},
        {"vesk:studio?Username=default user", true},
        {"vesk:/studio?Username=Default+user", false},  // a plus stays a plus
        {"vesk://Default%20user@studio?Username=alice", false},
        {"vesk://alice@studio", false},
        {"vesk", false},
        {"vesk://%zz@[::1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StationLinkUsesDefaultAccount(QString::fromUtf8(c.link)), c.defaultAccount) << c.link;
}

// ---- the main window ----------------------------------------------------------------------------

namespace {

struct Window : ::testing::Test {
    void SetUp() override {
        ShellApp();
        QFile::remove(SettingsFile());
        commandline = {QByteArray("vesk-kordanel")};
        MainWindow::appliedLookMode = -2;
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MainWindow* MakeStarted() {
        window = std::make_unique<MainWindow>();
        window->show();
        EXPECT_TRUE(WaitFor([this] { return window->firstStart == 0; }));
        return window.get();
    }
    void Store(const char* key, const QVariant& value) { inisettings->setValue(QLatin1String(key), value); }
    std::unique_ptr<MainWindow> window;
};

// The box that tells of a link or file handed over while busy, while it is shown.
QMessageBox* NotTakenBox(MainWindow* w) {
    for (QMessageBox* box : w->findChildren<QMessageBox*>(QStringLiteral("notTakenBox")))
        if (box->isVisible()) return box;
    return nullptr;
}

bool Drag(MainWindow* w, const QList<QUrl>& urls, QEvent::Type type) {
    QMimeData data;
    data.setUrls(urls);
    if (type == QEvent::DragEnter) {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        e.ignore();
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    }
    QDropEvent e(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    return true;
}

}  // namespace

TEST_F(Window, KeyEditorFromTheToolsMenuCapturesThroughTheFilter) {
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->keyCommands, nullptr);
    EXPECT_EQ(w->keyCommands->parent(), nullptr);
    w->ui->actionKeyboard_shortcuts->trigger();
    ASSERT_TRUE(w->keyCommands->isVisible());
    QApplication::setActiveWindow(w->keyCommands);
    ASSERT_TRUE(WaitFor([w] { return QApplication::activeWindow() == w->keyCommands; }));
    w->keyCommands->form()->matrix->setCurrentCell(0, 0);

    QSignalSpy recordChosen(w->ui->actionChoose_file_for_recording, &QAction::triggered);
    QTest::keyClick(w->keyCommands, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(w->keyCommands->table().at(0).key, Qt::Key_P);
    QTest::keyClick(w->keyCommands, Qt::Key_Escape);
    EXPECT_TRUE(w->keyCommands->isVisible()) << "Esc does not close the editor";
    QTest::keyClick(w->keyCommands, Qt::Key_R);
    EXPECT_EQ(recordChosen.count(), 0) << "a captured letter fires no menu shortcut";

    QTest::mousePress(w->keyCommands->form()->Ok, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([w] { return !w->keyCommands->isVisible(); }));
    EXPECT_EQ(inisettings->value("KeyboardCommands/List/1/key").toInt(), int(Qt::Key_P));
    EXPECT_EQ(inisettings->value("KeyboardCommands/List/7/key").toInt(), int(Qt::Key_R))
        << "R only selected its own row";
}

// Keys go where the window system sends them: to the focus widget.
QWidget* Focus() {
    return nullptr;
}

// The live screen as the start-up shows it; message boxes of the screen and the owner are
// recorded instead of run.
LiveWindow* ShownLiveScreen(MainWindow* w) {
    LiveBase::messageBoxHook = [](QMessageBox*) {};
    CLiveLib::messageBoxHook = [](QMessageBox*) {};
    if (w->liveWindow == nullptr) {
        w->liveWindow = new LiveWindow(w);
        w->stack->insertWidget(0, w->liveWindow);
    }
    w->stack->setCurrentWidget(w->liveWindow);
    w->liveWindow->show();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(WaitFor([w] { return QApplication::activeWindow() == w; }));
    return w->liveWindow;
}

TEST_F(Window, BoundKeysDriveTheLiveScreenAndOthersKeepTheirMenuShortcuts) {
    MainWindow* w = MakeStarted();
    LiveWindow* live = ShownLiveScreen(w);
    Ui::LiveWindow* ui = live->form();
    QSignalSpy recordFile(w->ui->actionChoose_file_for_recording, &QAction::triggered);
    QSignalSpy station(w->ui->actionSelect_a_station, &QAction::triggered);
    QSignalSpy mic(ui->MicButton, &QAbstractButton::toggled);
    QSignalSpy record(ui->RecordButton, &QAbstractButton::toggled);

    const int fader = ui->MicLevel->value();
    QTest::keyClick(Focus(), Qt::Key_Up);
    EXPECT_EQ(ui->MicLevel->value(), fader + 1);
    QTest::keyClick(Focus(), Qt::Key_Down);
    EXPECT_EQ(ui->MicLevel->value(), fader);

    // "R" is bound to Record for the live screen: the menu's R (choose a recording file) stays quiet.
    QTest::keyClick(Focus(), Qt::Key_R);
    EXPECT_GE(record.count(), 1);
    EXPECT_EQ(recordFile.count(), 0);
    QTest::keyClick(Focus(), Qt::Key_Space);
    EXPECT_GE(mic.count(), 1);

    // "S" is bound to nothing: its menu shortcut still selects a station.
    QTest::keyClick(Focus(), Qt::Key_S);
    EXPECT_EQ(station.count(), 1);
    // Shift+Up is no binding of "Up": the fader stays.
    QTest::keyClick(Focus(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(ui->MicLevel->value(), fader);

    // An open menu keeps its keys: Up moves through the menu, not the fader, even where the
    // window system hands the key to the main window's focus widget (as Xvfb does without a
    // window manager).
    w->toolsMenu->popup(w->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(ui->MicLevel->value(), fader);
    w->toolsMenu->close();
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));

    // Hidden behind the logo screen the live screen takes no keys.
    live->hide();
    QTest::keyClick(Focus(), Qt::Key_Up);
    EXPECT_EQ(ui->MicLevel->value(), fader);
    LiveBase::messageBoxHook = nullptr;
    CLiveLib::messageBoxHook = nullptr;
}

TEST_F(Window, PhonebookQuestionShowsThePathAsPlainText) {
    MainWindow* w = MakeStarted();
    BoxCatcher boxes(QMessageBox::No);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("<b>list<br>.CSV"));
    ASSERT_TRUE(WriteFile(path, "profile,Server\n"));
    w->onReceiveIntentInfo(path);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts.at(0), "Load as Phonebook: " + path);
    EXPECT_EQ(boxes.formats.at(0), Qt::PlainText);
}

TEST_F(Window, StationLinkForTheDefaultAccountIsRefusedWithAMessage) {
    MainWindow* w = MakeStarted();
    BoxCatcher boxes;
    w->onReceiveIntentInfo(QStringLiteral("VESK://studio?Username=Default%20USER&Connect=1"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.at(0).contains("default account"));
    EXPECT_EQ(w->askToCall, nullptr) << "a refused link asks nothing more";
    // Any other station link shows no message: the chooser stores it, and a link that asks to
    // connect gets the call question instead of a call.
    w->onReceiveIntentInfo(QStringLiteral("VESK://studio?Connect=1"));
    EXPECT_EQ(boxes.texts.size(), 1);
    if (w->chooseStation == nullptr) return;
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "studio");
    ASSERT_NE(w->askToCall, nullptr);
    EXPECT_TRUE(vesktest::WaitFor([w] { return w->askToCall->isVisible(); }));
}

// A link the program refuses, handed over as a browser hands it (the argument of a start or a
// second start's message), says in the main window why, without showing the link (it may carry
// a password); nothing is stored and the current station stays.
TEST_F(Window, ARefusedStationLinkSaysWhyAndStoresNothing) {
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->chooseStation, nullptr);
    const QString uriFile = inipath + "Phonebooks/URI.csv";
    auto stored = [&] {
        QFile f(uriFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = stored();
    const StationProfile current = w->chooseStation->currentProfile;
    const struct {
        const char* link;
        const char* why;
    } cases[] = {
        {"vesk://s9?Protocol=99", "It names protocol 99, which this program does not have."},
        {"vesk://user:secret@s9?Codec=77", "It names codec 77, which this program does not offer."},
        {"vesk://", "It names no server"},
        {"VESK:?Name=nothing", "It names no server"},
    };
    BoxCatcher boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        boxes.texts.clear();
        w->CheckCommandLine({QByteArray("vesk-kordanel"), QByteArray(c.link)});
        ASSERT_TRUE(WaitFor([&] { return !boxes.texts.isEmpty(); }));
        EXPECT_TRUE(boxes.texts.at(0).startsWith("The station link was not added.\n"))
            << boxes.texts.at(0).toStdString();
        EXPECT_TRUE(boxes.texts.at(0).contains(c.why)) << boxes.texts.at(0).toStdString();
        EXPECT_FALSE(boxes.texts.at(0).contains("secret"));
        EXPECT_EQ(boxes.formats.last(), Qt::PlainText);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(memcmp(&current, &w->chooseStation->currentProfile, sizeof current), 0);
        EXPECT_TRUE(w->askToCall == nullptr || !w->askToCall->isVisible());
    }
}

// The call question after a link offers Call only for a station this build can send in: a link
// without a codec gets a sendable one; one that names AAC-HE is stored, and the question says
// why it cannot be called and offers Done alone.
TEST_F(Window, TheCallQuestionOffersCallOnlyForAStationThisBuildCanSend) {
    // Earlier tests of this program store links of their own: this one starts from an empty
    // web-links phonebook and counts only what it adds.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                  "/VeskKordanel/Phonebooks/URI.csv");
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->chooseStation, nullptr);
    auto storedNames = [w] {
        const PhoneBook* webLinks = w->chooseStation->phonebooks[1];
        QStringList names;
        for (int i = 0; i < webLinks->count; ++i) names << webLinks->profileNameKey(i);
        return names;
    };
    const QStringList before = storedNames();
    const struct {
        const char* link;
        bool callable;
    } cases[] = {{"vesk://127.0.0.1:5014?Name=Plain", true},
                 {"vesk://127.0.0.1:5016?Name=Hev1&Codec=3", false},
                 {"vesk://127.0.0.1:5018?Name=Lc&Codec=25&Connect=1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        w->onReceiveIntentInfo(QString::fromLatin1(c.link));
        ASSERT_NE(w->askToCall, nullptr);
        ASSERT_TRUE(WaitFor([w] { return w->askToCall->isVisible(); }));
        auto* ui = w->askToCall->form();
        EXPECT_EQ(ui->call->isEnabled(), c.callable);
        EXPECT_EQ(ui->call->isDefault(), c.callable);
        EXPECT_EQ(ui->reject->isDefault(), !c.callable);
        EXPECT_TRUE(ui->reject->isEnabled());
        EXPECT_EQ(ui->label->text().contains("AAC-HE cannot be sent by this build"), !c.callable)
            << ui->label->text().toStdString();
        QTest::mouseClick(ui->reject, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([w] { return !w->askToCall->isVisible(); }));
    }
    QStringList after = storedNames(), want = before + QStringList({"Plain", "Hev1", "Lc"});
    after.sort();
    want.sort();
    EXPECT_EQ(after, want) << "every link is stored";
}

TEST_F(Window, DropsRunInOrderWhileIdleAndAreRefusedWhileBusy) {
    MainWindow* w = MakeStarted();
    if (w->chooseStation == nullptr) w->chooseStation = new choosestation(w);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QList<QUrl> files;
    for (const char* name : {"a.csv", "b.csv", "c.csv", "d.csv"}) {
        ASSERT_TRUE(WriteFile(folder.filePath(QLatin1String(name)), "profile,Server\n"));
        files << QUrl::fromLocalFile(folder.filePath(QLatin1String(name)));
    }
    const QUrl last = files.takeLast();
    EXPECT_TRUE(Drag(w, files, QEvent::DragEnter));
    BoxCatcher boxes(QMessageBox::No);
    Drag(w, files, QEvent::Drop);
    const QString question = QStringLiteral("Load as Phonebook: ") + folder.path();
    EXPECT_EQ(boxes.texts, QStringList({question + "/a.csv", question + "/b.csv", question + "/c.csv"}));

    ControlLiveLib->recording = true;
    EXPECT_FALSE(Drag(w, files, QEvent::DragEnter)) << "no drop while a recording runs";
    Drag(w, {last}, QEvent::Drop);
    EXPECT_EQ(boxes.texts.size(), 3) << "a link that arrives while busy is not taken";
    EXPECT_TRUE(w->pendingLink.isEmpty());
    // A drag that entered while idle and drops once a recording has started is not taken
    // either, and says so.
    ControlLiveLib->recording = false;
    EXPECT_TRUE(Drag(w, files, QEvent::DragEnter));
    ControlLiveLib->recording = true;
    Drag(w, {last}, QEvent::Drop);
    EXPECT_EQ(boxes.texts.size(), 3);
    QMessageBox* told = NotTakenBox(w);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text(),
              "The file was not opened: a recording is running.\n"
              "It can be opened again once that has ended.\n\nd.csv");
    told->close();
    ControlLiveLib->recording = false;
}

// A station link or a file handed over (a second start, a browser) while the program records,
// plays a clip or is on air is not taken: nothing is stored, imported or asked, and a box in the
// main window says why and that it can be opened again. The box waits for no answer: the live
// screen stays in reach. Once idle, the same link and file are taken as before.
TEST_F(Window, ALinkOrFileHandedWhileBusyIsNotTakenAndSaysWhy) {
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->chooseStation, nullptr);
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString clip = outside.filePath(QStringLiteral("Interview take 3.wav"));
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() + "' synth 0.2 sine 500"), 0);
    const QString link = QStringLiteral("vesk://reporter:secret@127.0.0.1:5020?Name=Handed");
    const QString uriFile = inipath + "Phonebooks/URI.csv";
    auto stored = [&] {
        QFile f(uriFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = stored();
    const StationProfile current = w->chooseStation->currentProfile;
    // Every import question that opens is counted and cancelled.
    int importAsked = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<ImportFile*>(QApplication::activeModalWidget())) {
            importAsked++;
            dialog->reject();
        }
    });
    poll.start(20);
    auto hand = [w](const QString& text) {
        w->CheckCommandLine({QByteArray("vesk-kordanel"), text.toLocal8Bit()});
    };
    CLiveLib* owner = ControlLiveLib;
    const struct {
        const char* state;
        std::function<void(bool)> set;
        const char* why;
    } cases[] = {
        {"recording", [owner](bool on) { owner->recording = on; }, "a recording is running"},
        {"playing a clip", [owner](bool on) { owner->playing = on; }, "a clip is playing"},
        {"on air",
         [owner](bool on) {
             owner->connectionState = on ? ConnState::Sending : ConnState::Idle;
             owner->talking = on;
         },
         "a connection is on air"},
        {"on air, receiving only",
         [owner](bool on) {
             owner->connectionState = on ? ConnState::Sending : ConnState::Idle;
             owner->receiveOnly = on;
         },
         "a connection is on air"},
        {"recording while a clip plays",
         [owner](bool on) {
             owner->recording = on;
             owner->playing = on;
         },
         "a recording is running, a clip is playing"},
    };
    // Each row is handed over in one go while busy; one box tells of the last.
    const struct {
        QStringList handed;
        const char* title;
        QString said;
    } handedOver[] = {
        {{link},
         "Station link",
         QStringLiteral("The station link was not added: %1.\nIt can be opened again once that has ended.")},
        {{clip},
         "File",
         QStringLiteral("The file was not opened: %1.\nIt can be opened again once that has "
                        "ended.\n\nInterview take 3.wav")},
        {{link, link, clip},
         "File",
         QStringLiteral("The file was not opened: %1.\nIt can be opened again once that has "
                        "ended.\n\nInterview take 3.wav")},
        {{QStringLiteral("https://reader:pw@files.example/lists/book.csv?token=s3cret#top")},
         "File",
         QStringLiteral("The file was not opened: %1.\nIt can be opened again once that has "
                        "ended.\n\nbook.csv")},
    };
    auto shownBoxes = [w] {
        int shown = 0;
        for (QMessageBox* box : w->findChildren<QMessageBox*>(QStringLiteral("notTakenBox")))
            shown += box->isVisible() ? 1 : 0;
        return shown;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        c.set(true);
        for (const auto& h : handedOver) {
            SCOPED_TRACE(h.handed.join(QLatin1Char(' ')).toStdString());
            for (const QString& handed : h.handed) hand(handed);
            ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
            EXPECT_EQ(shownBoxes(), 1);
            QMessageBox* box = NotTakenBox(w);
            EXPECT_EQ(box->windowTitle(), h.title);
            EXPECT_EQ(box->text(), h.said.arg(c.why));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->windowModality(), Qt::NonModal);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            box->close();
            ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));
            EXPECT_TRUE(w->pendingLink.isEmpty());
            EXPECT_EQ(stored(), before);
            EXPECT_EQ(memcmp(&current, &w->chooseStation->currentProfile, sizeof current), 0);
            EXPECT_TRUE(w->askToCall == nullptr || !w->askToCall->isVisible());
            EXPECT_EQ(importAsked, 0);
        }
        c.set(false);
    }
    // Idle: the file is offered for import and the link stored and offered for a call.
    hand(clip);
    EXPECT_TRUE(WaitFor([&] { return importAsked == 1; }));
    hand(link);
    EXPECT_NE(stored(), before);
    EXPECT_TRUE(stored().contains("Handed"));
    EXPECT_STREQ(w->chooseStation->currentProfile.name, "Handed");
    ASSERT_NE(w->askToCall, nullptr);
    EXPECT_TRUE(WaitFor([w] { return w->askToCall->isVisible(); }));
    EXPECT_EQ(NotTakenBox(w), nullptr);
}

// A file handed over (a second start, a drop, a "file:" address from a file manager) that the
// system refuses is not dropped in silence: the same box as for a busy program says that it was
// not opened, why (the reasons the play-file boxes give) and which file, and nothing is asked
// about it (no import, phonebook or restore question). Handed over one after another, the
// refusals update one box.
TEST_F(Window, AFileTheSystemRefusesIsToldWithItsReasonInOneBox) {
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->chooseStation, nullptr);
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString base = outside.path();
    const QString folderClip = base + "/Interview.wav";
    ASSERT_TRUE(QDir().mkpath(folderClip));
    ASSERT_TRUE(WriteFile(base + "/notes.txt", "x"));
    ASSERT_EQ(mkfifo(QFile::encodeName(base + "/pipe.wav").constData(), 0600), 0);
    const QString longName = QString(300, 'n') + ".wav";
    QString tooLong = base;
    while (QFile::encodeName(tooLong).size() < PATH_MAX) tooLong += "/" + QString(200, 'd');
    tooLong += "/clip.wav";
    const QString longShown = QString(24, 'n') + QChar(0x2026) + QString(20, 'n') + ".wav";
    const QString web = "https://reader:pw@files.example/lists/take.wav?token=s3cret#top";
    const QString address = "This is an address, not a file on this computer.";
    ModalCloser modals;
    const int& asked = modals.closed;
    auto second = [w](const QString& text) {
        w->CheckCommandLine({QByteArray("vesk-kordanel"), text.toLocal8Bit()});
    };
    // As a person drops: the drag enters (and is taken) before the drop.
    auto drop = [w](const QUrl& url) {
        EXPECT_TRUE(Drag(w, {url}, QEvent::DragEnter));
        Drag(w, {url}, QEvent::Drop);
    };
    const struct {
        const char* what;
        std::function<void()> hand;
        QString reason, name;
    } cases[] = {
        // A file that is not there is named by the whole path it was looked for at.
        {"a missing audio file", [&] { second(base + "/gone.wav"); }, "File not found", base + "/gone.wav"},
        {"a missing phonebook", [&] { second(base + "/gone.csv"); }, "File not found", base + "/gone.csv"},
        {"a missing backup", [&] { second(base + "/Backup_2026.zip"); }, "File not found",
         base + "/Backup_2026.zip"},
        {"a missing file as a file manager's address",
         [&] { second(QUrl::fromLocalFile(base + "/gone take.wav").toString()); }, "File not found",
         base + "/gone take.wav"},
        {"a missing file dropped", [&] { drop(QUrl::fromLocalFile(base + "/dropped.wav")); },
         "File not found", base + "/dropped.wav"},
        {"a folder named like a clip", [&] { second(folderClip); }, "This is a folder, not a file.",
         "Interview.wav"},
        {"a folder dropped", [&] { drop(QUrl::fromLocalFile(folderClip)); }, "This is a folder, not a file.",
         "Interview.wav"},
        {"a file below a file", [&] { second(base + "/notes.txt/take.wav"); },
         "A part of the path is not a folder.", "take.wav"},
        {"a pipe", [&] { second(base + "/pipe.wav"); }, "This is a device, a pipe or a socket, not a file.",
         "pipe.wav"},
        {"a name longer than the file system takes", [&] { second(base + "/" + longName); },
         QString::fromUtf8(
             "The name \"%1\u2026%2\" is 304 bytes long; the system takes names of at most 255 bytes.")
             .arg(QString(24, 'n'), QString(20, 'n') + ".wav"),
         longShown},
        {"a path longer than the system takes", [&] { second(tooLong); },
         QString("The path is %1 bytes long; the system takes paths of at most %2 bytes.")
             .arg(QFile::encodeName(tooLong).size())
             .arg(PATH_MAX - 1),
         "clip.wav"},
        {"a web link", [&] { second(web); }, address, "take.wav"},
        {"a web link dropped", [&] { drop(QUrl(web)); }, address, "take.wav"},
        {"a phonebook's address of another kind", [&] { second("ftp://files.example/book.csv"); },
         address + "\nA phonebook from the web is loaded with File, \"Add Phonebook\", \"From a URL\".",
         "book.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.hand();
        const QString told = "The file was not opened.\n" + c.reason + "\n\n" + c.name;
        ASSERT_TRUE(WaitFor([&] { return NotTakenBox(w) != nullptr && NotTakenBox(w)->text() == told; }))
            << (NotTakenBox(w) != nullptr ? NotTakenBox(w)->text().toStdString() : "no box");
        QMessageBox* box = NotTakenBox(w);
        EXPECT_EQ(box->windowTitle(), "File");
        EXPECT_FALSE(box->text().contains("s3cret") || box->text().contains(":pw"))
            << "a link's secrets stay hidden";
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowModality(), Qt::NonModal);
        EXPECT_EQ(w->findChildren<QMessageBox*>(QStringLiteral("notTakenBox")).size(), 1)
            << "one box, reused";
        EXPECT_EQ(asked, 0) << "nothing is asked about a file that cannot be opened";
        EXPECT_TRUE(w->pendingLink.isEmpty());
    }
    NotTakenBox(w)->close();
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));

    // A file that is there is taken as before, also as a file manager's address.
    const QString clip = base + "/Take 1.wav";
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() + "' synth 0.2 sine 500"), 0);
    second(QUrl::fromLocalFile(clip).toString());
    EXPECT_TRUE(WaitFor([&] { return asked == 1; })) << "the import question";
    EXPECT_EQ(NotTakenBox(w), nullptr);

    // A file that waited for another import and is gone when its turn comes is told too.
    const QString later = base + "/later.wav";
    ASSERT_TRUE(QFile::copy(clip, later));
    {
        const ImportGate::Hold otherImport;
        second(later);
        ASSERT_TRUE(QFile::remove(later));
    }
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
    EXPECT_EQ(NotTakenBox(w)->text(), "The file was not opened.\nFile not found\n\n" + later);
    EXPECT_EQ(asked, 1);

    // A drag that carries no file or link goes nowhere: it is refused from the start.
    QMimeData text;
    text.setText(QStringLiteral("some words"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(w, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// Without a permission on the path the reason is told too. As root (CI runs as root) the test
// thread gives up root's power to pass over a file's mode; the hand-over is checked on the GUI
// thread, which is this one, so the check meets the file's mode as any user would.
TEST_F(Window, AFileWithoutPermissionIsToldWithItsReason) {
    MainWindow* w = MakeStarted();
    ASSERT_EQ(QThread::currentThread(), w->thread())
        << "the check runs on the thread that gave up root's power";
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const struct {
        const char* what;
        QString handed;
        QFileDevice::Permissions file, folder;
        QString name;
    } cases[] = {
        {"a file that may not be read", outside.filePath("locked.wav"), QFileDevice::Permissions(),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner, "locked.wav"},
        {"a folder that may not be entered", outside.filePath("closed/take.wav"),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner, QFileDevice::ReadOwner | QFileDevice::WriteOwner,
         "take.wav"},
        {"a phonebook that may not be read", outside.filePath("book.csv"), QFileDevice::Permissions(),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner, "book.csv"},
    };
    ModalCloser modals;
    const int& asked = modals.closed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QFileInfo(c.handed).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteFile(c.handed, "RIFF"));
        ASSERT_TRUE(QFile::setPermissions(c.handed, c.file));
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        {
            const WithoutFileOverride asUser;
            ASSERT_TRUE(asUser.holds());
            ASSERT_EQ(PathAccess::openError(c.handed), EACCES) << "the file's mode holds for this thread";
            w->CheckCommandLine({QByteArray("vesk-kordanel"), c.handed.toLocal8Bit()});
            ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
        }
        EXPECT_EQ(NotTakenBox(w)->text(),
                  "The file was not opened.\nPermission denied: the file or a folder on its path may not be "
                  "read.\n\n" +
                      c.name);
        EXPECT_EQ(asked, 0) << "nothing is asked about a file that cannot be read";
        NotTakenBox(w)->close();
        ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));
        ASSERT_TRUE(QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
}

// A phonebook handed over and accepted with Yes that cannot be added (no stations in it, a
// phonebook folder that may not be written) says so in the box for what was handed over, with
// the reason and the file's name, and the phonebooks stay as they were.
TEST_F(Window, AHandedOverPhonebookThatCannotBeAddedSaysWhy) {
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->chooseStation, nullptr);
    ASSERT_EQ(QThread::currentThread(), w->thread())
        << "the copy is written on the thread that gave up root's power";
    const QString folder = w->chooseStation->phonebookFolder;
    const QByteArray folderName = QFile::encodeName(folder);
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const struct {
        const char* what;
        const char* name;
        QByteArray contents;
        QString reason;
        bool otherOwner;
    } cases[] = {
        {"a file without stations", "empty.csv", "profile,Server\r\n",
         "The file holds no station this program can read.", false},
        {"a phonebook folder of another owner", "list.csv", "profile,Server\r\nStudio,127.0.0.1:5004\r\n",
         "Its copy in " + folder +
             " could not be written.\nPermission denied: the folder may not be written.",
         true},
    };
    BoxCatcher yes(QMessageBox::Yes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only root can give the folder to another user; the program makes its own folder
        // private again on each add, so a mode alone would be no refusal.
        if (c.otherOwner && geteuid() != 0) continue;
        const QString source = outside.filePath(c.name);
        ASSERT_TRUE(WriteFile(source, c.contents));
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        const int nodes = w->chooseStation->nrPhonebooks;
        const int asked = yes.texts.size();
        if (c.otherOwner) ASSERT_EQ(chown(folderName.constData(), 65534, 65534), 0);
        {
            const WithoutFileOverride asUser;
            ASSERT_TRUE(asUser.holds());
            w->CheckCommandLine({QByteArray("vesk-kordanel"), source.toLocal8Bit()});
            ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
        }
        if (c.otherOwner) ASSERT_EQ(chown(folderName.constData(), getuid(), getgid()), 0);
        EXPECT_EQ(yes.texts.size(), asked + 1) << "the question was asked and answered Yes";
        QMessageBox* box = NotTakenBox(w);
        EXPECT_EQ(box->windowTitle(), "Phonebook");
        EXPECT_EQ(box->text(), "The phonebook was not added.\n" + c.reason + "\n\n" + c.name);
        EXPECT_EQ(box->windowModality(), Qt::NonModal);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        EXPECT_EQ(w->chooseStation->nrPhonebooks, nodes);
        EXPECT_FALSE(inisettings->contains(QStringLiteral("Phonebooks/") + c.name));
        box->close();
        ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));
    }
}

// A play list handed over (a second start, a drop) while nothing runs becomes the play file, as
// the live screen's "Play from..." makes it, with no import question; one that cannot be played
// is told in the box for what was handed over and leaves the play file as it was, and one that
// waited for an import while a clip started is not taken. A file of another kind the import
// cannot take opens no question with nothing to choose: the box for what was handed over says
// what the program takes.
TEST_F(Window, APlayListBecomesThePlayFileAndOtherKindsAreTold) {
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->liveWindow, nullptr);
    QStringList played;
    LiveBase::messageBoxHook = [&played](QMessageBox* box) {
        played << box->windowTitle() + ": " + box->text();
    };
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString clip = outside.filePath("Jingle.wav");
    ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() + "' synth 0.3 sine 500"), 0);
    auto writeList = [&](const QString& name, const QString& item) {
        QSettings list(outside.filePath(name), QSettings::IniFormat);
        list.setValue("size/size", 1);
        list.setValue("item_0/name", item);
        return outside.filePath(name);
    };
    const QString show = writeList("Morning show.lpl", "Jingle.wav");
    const QString dropped = writeList("Dropped.LPL", "Jingle.wav");
    const QString broken = writeList("Broken.lpl", "gone.wav");
    ModalCloser modals;
    const int& asked = modals.closed;
    CLiveLib* owner = ControlLiveLib;

    w->CheckCommandLine({QByteArray("vesk-kordanel"), show.toLocal8Bit()});
    ASSERT_TRUE(WaitFor([&] { return owner->playFile == show; }));
    EXPECT_TRUE(w->liveWindow->form()->PlayFile->text().contains("Morning show"))
        << w->liveWindow->form()->PlayFile->text().toStdString();
    EXPECT_TRUE(Drag(w, {QUrl::fromLocalFile(dropped)}, QEvent::DragEnter));
    Drag(w, {QUrl::fromLocalFile(dropped)}, QEvent::Drop);
    ASSERT_TRUE(WaitFor([&] { return owner->playFile == dropped; }));
    EXPECT_EQ(asked, 0) << "no import question for a play list";
    EXPECT_EQ(NotTakenBox(w), nullptr);
    EXPECT_TRUE(played.isEmpty()) << played.join('\n').toStdString();

    // A list that cannot be played is told in the box for what was handed over, which waits for
    // no answer, and the play file stays.
    w->CheckCommandLine({QByteArray("vesk-kordanel"), broken.toLocal8Bit()});
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
    EXPECT_EQ(NotTakenBox(w)->text(),
              "The file was not opened.\nThe play list names a file that cannot be opened:\ngone.wav\n"
              "File not found\n\nBroken.lpl");
    EXPECT_EQ(owner->playFile, dropped);
    EXPECT_TRUE(played.isEmpty()) << played.join('\n').toStdString();
    NotTakenBox(w)->close();
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));

    // Waiting for an import, the list finds a clip playing when its turn comes.
    w->NewPlayFile(show);
    ASSERT_EQ(owner->playFile, show);
    {
        const ImportGate::Hold otherImport;
        w->CheckCommandLine({QByteArray("vesk-kordanel"), dropped.toLocal8Bit()});
        owner->playing = true;
    }
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
    owner->playing = false;
    EXPECT_EQ(NotTakenBox(w)->text(),
              "The file was not opened: a clip is playing.\nIt can be opened again once that has ended.\n\n"
              "Dropped.LPL");
    EXPECT_EQ(owner->playFile, show);
    NotTakenBox(w)->close();
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));

    const QString takes =
        "The program imports WAV, BWF, MP2, MP3 and MUS files, plays play lists (.lpl) and loads "
        "phonebooks (.csv) and backup archives.";
    for (const char* name : {"notes.txt", "take.flac", "Interview"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteFile(outside.filePath(name), "RIFF"));
        w->CheckCommandLine({QByteArray("vesk-kordanel"), outside.filePath(name).toLocal8Bit()});
        ASSERT_TRUE(
            WaitFor([&] { return NotTakenBox(w) != nullptr && NotTakenBox(w)->text().endsWith(name); }));
        EXPECT_EQ(NotTakenBox(w)->text(), "The file was not opened.\n" + takes + "\n\n" + name);
        EXPECT_EQ(NotTakenBox(w)->windowTitle(), "File");
    }
    EXPECT_EQ(asked, 0) << "no import question with nothing to choose";
    EXPECT_EQ(owner->playFile, show);
    LiveBase::messageBoxHook = nullptr;
}

// The box for what was handed over stands where a click meant for the live screen cannot land
// on it: beside the main window where the screen has room, else in a free part of the screen.
// Its frame meets none of the live screen's buttons and faders nor the menu bar, at every window
// size tried on a 1600 x 1000 screen (the window small in a corner, as wide or as high as the
// screen, filling it), shown anew or updated while open.
TEST_F(Window, TheHandedOverBoxCoversNoControlOfTheLiveScreen) {
    MainWindow* w = MakeStarted();
    ASSERT_NE(w->liveWindow, nullptr);
    const QRect screen(0, 0, 1600, 1000);
    NoticeBox::screenAreaHook = [screen](const QWidget*) { return screen; };
    const QRect windows[] = {QRect(0, 0, 320, 480),     QRect(0, 0, 1600, 1000), QRect(1280, 500, 320, 480),
                             QRect(0, 0, 1600, 480),    QRect(0, 0, 800, 1000),  QRect(0, 0, 1024, 768),
                             QRect(300, 100, 1300, 900)};
    int handed = 0;
    for (const QRect& place : windows) {
        SCOPED_TRACE(("window at " + Described(place)).toStdString());
        ASSERT_TRUE(PlaceWindow(w, place));
        // A new name each time: the open box takes the new text and its place anew.
        const QString name = QString("gone take %1.wav").arg(++handed);
        w->CheckCommandLine({QByteArray("vesk-kordanel"), ("/nonexistent/" + name).toLocal8Bit()});
        ASSERT_TRUE(
            WaitFor([&] { return NotTakenBox(w) != nullptr && NotTakenBox(w)->text().endsWith(name); }));
        const QRect frame = NotTakenBox(w)->frameGeometry();
        ExpectClearOfControls(w, frame, screen);
        // Every other size shows the box anew.
        if (handed % 2 == 0) {
            NotTakenBox(w)->close();
            ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));
        }
    }
    NoticeBox::screenAreaHook = nullptr;
}

TEST_F(Window, UploadDialogOpensOnlyWhenAsked) {
    MainWindow* w = MakeStarted();
    w->OpenFTP(QStringLiteral("/tmp/none.wav"), 0);
    EXPECT_EQ(w->upload, nullptr) << "0 only updates an existing dialog";
    Store("Upload/FTP/On", false);
    w->ShowFTP();
    EXPECT_EQ(w->upload, nullptr) << "FTP upload is off";
    Store("Upload/FTP/On", true);
    w->ShowFTP();
    ASSERT_NE(w->upload, nullptr);
    EXPECT_TRUE(w->upload->isVisible());
    w->upload->hide();
    w->OpenFTP(QString(), 0);
    EXPECT_FALSE(w->upload->isVisible());
    EXPECT_TRUE(w->upload->form()->filename->text().isEmpty());
    emit w->upload->hideme();
    ASSERT_TRUE(WaitFor([w] { return !w->upload->isVisible(); }));
}

TEST(RtpPorts, ListFromTheSettingText) {
    struct Case {
        const char* text;
        QList<int> want;
    } cases[] = {
        {"5004;5006", {5004, 5006}}, {"5004;;x", {5004}}, {"", {5004}}, {"0", {5004}}, {"x;y", {5004}},
        {"6000; 6002", {6000, 6002}}};
    for (const Case& c : cases) EXPECT_EQ(MainWindow::RtpPortList(c.text), c.want) << c.text;
}

// The program's data folder, where the key of the stored credentials lives.
QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/VeskKordanel/");
}

TEST_F(Window, SettingsReachTheEngineOwner) {
    QDir().mkpath(DataFolder());
    ASSERT_TRUE(LoadInstallationId(DataFolder()));
    {
        QSettings s;
        s.setValue("Options/RTPPort", "5004;5006");
        s.setValue("Options/SipTransport", 1);
        s.setValue("Options/AutoAnswer", true);
        s.setValue("Options/SipDscp", 46);
        s.setValue("Options/DefaultSipServer", "127.0.0.1:5090");
        s.setValue("Options/eDefaultUser", Options::encrypt(QStringLiteral("alice")));
        s.setValue("Options/eDefaultPassword", Options::encrypt(QStringLiteral("s3cret")));
        s.setValue("Options/SipDisplayname", "Alice");
        s.setValue("Options/AutoConnectAtStartup", true);  // the dialog starts with it off
        s.setValue("Options/ReturnStreamRecording", 5);
    }
    MainWindow* w = MakeStarted();
    CLiveLib* o = ControlLiveLib;
    EXPECT_EQ(o->rtpPorts, QList<int>({5004, 5006}));
    EXPECT_EQ(o->sipTransport, 1);
    EXPECT_TRUE(o->autoAnswer);
    EXPECT_EQ(o->sipDscp, 46);
    EXPECT_EQ(o->sipRegistrar, QByteArray("127.0.0.1:5090"));
    EXPECT_EQ(o->defaultUser, QByteArray("alice"));
    EXPECT_EQ(o->defaultPassword, QByteArray("s3cret"));
    EXPECT_EQ(o->defaultDisplayName, QByteArray("Alice"));
    EXPECT_EQ(o->registerRetries, 3);
    EXPECT_FALSE(o->presenceOn);
    EXPECT_EQ(o->recordSource, 5);

    // With a running engine: a changed source reaches it (5 as 0); an unchanged OK calls no
    // setOption.
    StationProfile st = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    o->NewProfile(&st);
    o->Startlivelib(0);
    ASSERT_NE(o->engine, nullptr);
    o->engine->setOption(OPT_RECORD_SOURCE, 3);  // a marker only a new setOption would change
    w->NewOptions();
    EXPECT_EQ(o->engine->Core()->Option(OPT_RECORD_SOURCE), 3);
    struct Case {
        int source, engineGets;
    } cases[] = {{2, 2}, {5, 0}, {0, 0}};
    for (const Case& c : cases) {
        w->options->returnStreamRecording = c.source;
        w->NewOptions();
        EXPECT_EQ(o->recordSource, c.source);
        EXPECT_EQ(o->engine->Core()->Option(OPT_RECORD_SOURCE), c.engineGets) << c.source;
    }
    o->Stoplivelib();

    // Without the dialog the store is read, with the dialog's defaults.
    w->destroyOptions();
    inisettings->setValue("Options/RTPPort", "x;;6000");
    inisettings->remove("Options/SipDscp");
    w->SetOptions();
    EXPECT_EQ(o->rtpPorts, QList<int>({6000}));
    EXPECT_EQ(o->sipDscp, 34);
    EXPECT_EQ(o->defaultUser, QByteArray("alice"));
}
