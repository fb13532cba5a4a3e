// The main window's settings dialog: made at start-up with the window as parent, opened from the
// Tools menu, hidden by OK and Cancel, its held values applied after OK, and a recording folder
// error that opens it on the recording tab.
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <memory>

#include "AppTestSupport.h"
#include "WindowContrast.h"
#include "WithoutFileOverride.h"
#include "choosestation.h"
#include "clivelib.h"
#include "installationid.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
#include "settingsstore.h"
#include "ui_mainwindow.h"
#include "ui_options.h"

using namespace vesktest;

namespace {

qint64 freeBytes = 0;
qint64 FreeBytes(const QString&) {
    return freeBytes;
}

struct SettingsDialog : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        QSettings().setValue("Options/ThemeStyle", 1);
    }
    // Options from the menu, "Large Clock Display" switched to `on`, Ok; what Ok told is in `told`
    // (answered by a ModalBoxAnswers), cleared first.
    static void OkWithTheClock(MainWindow* w, bool on, QStringList& told) {
        w->ui->actionOptions->trigger();
        ASSERT_TRUE(WaitFor([&] { return w->options->isVisible(); }));
        w->options->form()->rt_clock->setChecked(on);
        told.clear();
        w->options->form()->OK->click();
        ASSERT_TRUE(WaitFor([&] { return !w->options->isVisible(); }));
    }
};

using FullDiskSettings = OnSmallConfigDisk<SettingsDialog>;

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Options, General, "Large Clock Display", Ok on a full disk: the settings file stays whole (the
// store alone would write an empty one where a little room is left, and on a disk without any
// drop the change for good), the user is told why, and the change is in use. Once there is room
// it is saved, and a new start has it. A program that ends while the disk is still full leaves
// the file as it was.
TEST_F(FullDiskSettings, OkOnAFullDiskTellsWhyAndTheFileStaysWhole) {
    if (smallDisk().empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    MainWindow* w = Make();
    const QString file = inisettings->fileName();
    inisettings->sync();
    const std::string filler = config.toStdString() + "/filler";
    ModalBoxAnswers boxes;
    QStringList& told = boxes.told;
    const QString why =
        "Settings: The settings could not be saved in " + file +
        ".\nThe disk is full.\nThey are in use, and they are saved as soon as the file can be "
        "written; if the program is closed before, they are lost.";
    // Ok with the clock switched to `on`, on a full disk, or on one with a page of room left: room
    // enough for the store's lock file, so that the store itself would go on to write the file.
    const auto clockOnAFullDisk = [&](bool on, bool pageLeft) {
        const QByteArray before = Bytes(file);
        ASSERT_FALSE(before.isEmpty());
        const std::string page = config.toStdString() + "/page";
        ASSERT_TRUE(writeFile(page, std::string(4096, 'p').data(), 4096));
        ASSERT_TRUE(TmpfsMount::fill(config.toStdString(), "filler"));
        if (pageLeft) ASSERT_EQ(unlink(page.c_str()), 0);
        ASSERT_NO_FATAL_FAILURE(OkWithTheClock(w, on, told));
        EXPECT_EQ(told, QStringList{why});
        EXPECT_EQ(w->options->showClock, on) << "the change is in use";
        // The program's own writes meanwhile (the chosen station, the window's place) keep it whole too.
        w->chooseStation->NewSelection(0, 0);
        w->hide();
        w->show();
        // The store's own request to write itself, delivered now rather than waited for.
        QCoreApplication::sendPostedEvents(inisettings);
        EXPECT_EQ(Bytes(file), before);
    };
    ASSERT_NO_FATAL_FAILURE(clockOnAFullDisk(true, true));
    ASSERT_EQ(unlink(filler.c_str()), 0);
    EXPECT_TRUE(WaitFor([&] { return Bytes(file).contains("ShowClock=true"); }))
        << "saved once there is room";
    const QByteArray saved = Bytes(file);

    ASSERT_NO_FATAL_FAILURE(clockOnAFullDisk(false, false));
    told.clear();
    window.reset();
    EXPECT_EQ(Bytes(file), saved) << "the end of the program leaves the file whole";
    EXPECT_TRUE(told.isEmpty()) << "no box at the end";
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(file).fileName()})
        << "nothing is left beside the file";
    // What a new start reads is the file as it is on the disk (a window made again in this
    // process would share the store's memory of its own changes).
    const QString copy = QString::fromStdString(smallDisk()) + "/copy.conf";
    ASSERT_TRUE(QFile::copy(file, copy));
    EXPECT_TRUE(QSettings(copy, QSettings::IniFormat).value("Options/ShowClock").toBool());
}

// A settings file that is a symbolic link to a file on another disk (a synced or shared folder)
// is written on that disk, whose room is what counts: Ok while that disk is full keeps the file
// whole, keeps the link, and says why; once there is room the change is saved through the link.
TEST_F(FullDiskSettings, ASettingsFileLinkedToAFullDiskStaysWhole) {
    if (smallDisk().empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    const QString file = QSettings().fileName();
    const std::string elsewhere = smallDisk() + "/elsewhere";
    TmpfsMount other(elsewhere, 256);
    ASSERT_TRUE(other.mounted());
    const QString target = QString::fromStdString(elsewhere) + "/settings.conf";
    ASSERT_TRUE(QFile::copy(file, target));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::link(target, file));

    MainWindow* w = Make();
    ASSERT_EQ(SettingsStore::save(inisettings), 0);
    const QByteArray before = Bytes(target);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(TmpfsMount::fill(elsewhere, "filler"));

    ModalBoxAnswers boxes;
    const QStringList& told = boxes.told;
    w->ui->actionOptions->trigger();
    ASSERT_TRUE(WaitFor([&] { return w->options->isVisible(); }));
    w->options->form()->rt_clock->setChecked(true);
    w->options->form()->OK->click();
    ASSERT_TRUE(WaitFor([&] { return !w->options->isVisible(); }));
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(told.join("|").contains("\nThe disk is full.\n")) << told.join("|").toStdString();
    QCoreApplication::sendPostedEvents(inisettings);
    EXPECT_EQ(Bytes(target), before) << Bytes(target).size() << " bytes instead of " << before.size();
    EXPECT_TRUE(QFileInfo(file).isSymLink());

    ASSERT_EQ(unlink((elsewhere + "/filler").c_str()), 0);
    EXPECT_TRUE(WaitFor([&] { return Bytes(target).contains("ShowClock=true"); }))
        << "saved once there is room";
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    window.reset();
}

// Ok twice in a row where the settings file refuses the write after the disk showed room for it
// (here the disk's names run out: the store's lock file takes the last one, and the new file
// finds none): each Ok is told, the file stays whole, and once there is room the retry saves the
// change by itself. (The store keeps the first error it met: judged by it, the second refusal
// passed for a write, was not told, and ended the retry.)
TEST_F(FullDiskSettings, TwoRefusedWritesInARowAreEachToldAndSavedOnceThereIsRoom) {
    if (smallDisk().empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    MainWindow* w = Make();
    const QString file = inisettings->fileName();
    ASSERT_EQ(SettingsStore::save(inisettings), 0);
    const QByteArray before = Bytes(file);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_FALSE(before.contains("ShowClock=true"));
    ModalBoxAnswers boxes;
    QStringList& told = boxes.told;
    ASSERT_TRUE(TmpfsMount::leaveNames(config.toStdString(), 1));
    for (int ok = 1; ok <= 2; ++ok) {
        SCOPED_TRACE(ok);
        ASSERT_NO_FATAL_FAILURE(OkWithTheClock(w, true, told));
        EXPECT_EQ(told.size(), 1) << "the refused write was not told";
        EXPECT_TRUE(told.value(0).startsWith("Settings: The settings could not be saved in " + file + ".\n"))
            << told.value(0).toStdString();
        EXPECT_TRUE(w->options->showClock) << "the change is in use";
        EXPECT_EQ(Bytes(file), before);
    }
    ASSERT_TRUE(TmpfsMount::leaveNames(config.toStdString(), 100000));
    EXPECT_TRUE(WaitFor([&] { return Bytes(file).contains("ShowClock=true"); }))
        << "saved once there is room";
    EXPECT_EQ(told.size(), 1) << told.join("\n").toStdString();
    window.reset();
}

// A first start on a full disk cannot keep its fresh installation identifier. A password typed
// into Options then Ok is told as not saved, and the settings file takes nothing enciphered with
// that identifier before the identifier itself is kept: once there is room both are saved by
// themselves, and the next start deciphers the password the user typed.
TEST_F(FullDiskSettings, APasswordTypedBeforeTheIdentifierCouldBeKeptIsReadAtTheNextStart) {
    if (smallDisk().empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    const QString identifier = config + "/VeskKordanel/installation.id";
    ASSERT_TRUE(QDir(config + "/VeskKordanel").removeRecursively());
    const QString file = QSettings().fileName();
    const QByteArray before = Bytes(file);
    ASSERT_FALSE(before.isEmpty());
    ModalBoxAnswers boxes;
    QStringList& told = boxes.told;
    const std::string filler = config.toStdString() + "/filler";
    ASSERT_TRUE(TmpfsMount::fill(config.toStdString(), "filler"));
    MainWindow* w = Make();
    ASSERT_FALSE(QFile::exists(identifier)) << "the disk had room for the identifier";

    w->ui->actionOptions->trigger();
    ASSERT_TRUE(WaitFor([&] { return w->options->isVisible(); }));
    const QString typed = QStringLiteral("s3cret pass!");
    w->options->form()->Password->clear();
    QTest::keyClicks(w->options->form()->Password, typed);
    told.clear();
    w->options->form()->OK->click();
    ASSERT_TRUE(WaitFor([&] { return !w->options->isVisible(); }));
    // The file that refused is named: the identifier's, not the settings file, which is whole.
    EXPECT_EQ(told,
              QStringList{"Settings: The settings could not be saved in " + file +
                          ".\nThe key that enciphers their passwords could not be kept in " + identifier +
                          ".\nThe disk is full.\nThey are in use, and they are saved as soon as "
                          "the file can be written; if the program is closed before, they are lost."});
    EXPECT_EQ(w->options->defaultPassword, typed) << "the password is in use";
    QCoreApplication::sendPostedEvents(inisettings);
    EXPECT_EQ(Bytes(file), before);

    ASSERT_EQ(unlink(filler.c_str()), 0);
    EXPECT_TRUE(WaitFor([&] { return Bytes(file).contains("eDefaultPassword"); }))
        << "saved once there is room";
    EXPECT_TRUE(QFile::exists(identifier));
    EXPECT_EQ(told.size(), 1) << told.join("\n").toStdString();
    window.reset();

    // What a new start reads: the file on the disk, with the identifier on the disk.
    const QString copy = QString::fromStdString(smallDisk()) + "/copy.conf";
    ASSERT_TRUE(QFile::copy(file, copy));
    memset(UUIDbuf, 0, sizeof UUIDbuf);
    w = Make();
    EXPECT_EQ(w->options->defaultPassword, typed);
    EXPECT_EQ(
        Options::decrypt(QSettings(copy, QSettings::IniFormat).value("Options/eDefaultPassword").toString()),
        typed);
}

TEST_F(SettingsDialog, FromTheMenuThroughOkToTheAppliedLook) {
    MainWindow* w = Make();
    ASSERT_NE(w->options, nullptr);
    EXPECT_EQ(w->options->parent(), w);
    EXPECT_EQ(MainWindow::appliedLookMode, 1);
    w->ui->actionOptions->trigger();
    ASSERT_TRUE(WaitFor([&] { return w->options->isVisible(); }));
    Ui_Options* u = w->options->form();
    u->radioLightTheme->setChecked(true);
    u->OK->click();
    EXPECT_TRUE(WaitFor([&] { return !w->options->isVisible(); })) << "hideme hides the dialog";
    EXPECT_EQ(MainWindow::appliedLookMode, 0) << "the held value is applied";
    EXPECT_EQ(QSettings().value("Options/ThemeStyle").toInt(), 0);

    w->ShowOptions(3, QString());
    ASSERT_TRUE(WaitFor([&] { return w->options->isVisible(); }));
    EXPECT_EQ(u->tabWidget->currentIndex(), 3);
    u->Cancel->click();
    EXPECT_TRUE(WaitFor([&] { return !w->options->isVisible(); }));
    EXPECT_TRUE(QSettings().contains("Geometry/Options"));
}

TEST_F(SettingsDialog, FolderErrorOpensTheRecordingTab) {
    MainWindow* w = Make();
    bool boxSeen = false;
    // The box is modal: close it from the event loop it runs.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // A folder's name is shown as it is, never read as markup.
            boxSeen =
                box->text().contains("/no/such/&lt;b&gt;place &amp; co") && !box->text().contains("<b>place");
            box->accept();
        }
    });
    closer.start(50);
    emit ControlLiveLib->DefaultRecordingFolderError("/no/such/<b>place & co");
    ASSERT_TRUE(WaitFor([&] { return w->options->isVisible(); }));
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(w->options->form()->tabWidget->currentWidget(), w->options->form()->tab_Recording);
}

// A start with a recording folder the user may not write: the folder is checked three times on
// the way (the chooser's station, the live screen shown, the station chosen again), yet the user
// is told once, and its Ok opens the settings dialog at its recording tab, with no box left under
// it.
TEST_F(SettingsDialog, AStartWithARecordingFolderThatMayNotBeWrittenTellsOnce) {
    const QString folder = QString::fromStdString(QtTestHome()->file("locked-recordings"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QSettings().setValue("Options/DefaultRecordingFolder", folder);
    // Every box shown is answered Ok, also one under another modal window, where the user would
    // find it once that one is closed.
    QStringList told;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&told] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || !box->isVisible() || box->result() == QDialog::Accepted) continue;
            told << box->windowTitle() + ": " + box->text();
            box->accept();
        }
    });
    answer.start(20);
    {
        const WithoutFileOverride asUser;
        ASSERT_TRUE(asUser.holds());
        ASSERT_EQ(QThread::currentThread(), qApp->thread()) << "the folder is checked on this thread";
        window = std::make_unique<MainWindow>();
        MainWindow* w = window.get();
        w->show();
        // The start-up completion checks the folder; its reports are queued by the time it ends.
        ASSERT_TRUE(WaitFor([w] { return w->firstStart == 0; }));
        ASSERT_TRUE(WaitFor([w] { return w->options->isVisible(); }));
        QCoreApplication::sendPostedEvents();
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
    EXPECT_EQ(told.first(),
              "Error: Due to current system policies,<br>a recording can not be created at this "
              "location:<br><b>" +
                  folder.toHtmlEscaped() + "</b><br>Please choose a different recording location in Options");
    EXPECT_EQ(QApplication::activeModalWidget(), window->options);
    EXPECT_EQ(window->options->form()->tabWidget->currentWidget(), window->options->form()->tab_Recording);
}

// The remaining recording time reads in both looks, with room to spare and with too little: the
// rich text that comes with one fixed green or red is shown plain and coloured by the look.
TEST_F(SettingsDialog, RemainingRecordingTimeReadsInBothLooks) {
    MainWindow* w = Make();
    ControlLiveLib->freeSpaceHook = FreeBytes;
    w->ShowOptions(w->options->ixTabRecording(), QString());
    ASSERT_TRUE(WaitFor([&] { return w->options->isVisible(); }));
    QLabel* label = w->options->form()->labelRecRemain;
    const struct {
        qint64 bytes;
        const char* starts;
        QVariant low;
    } cases[] = {{qint64(1) << 40, "Remaining: ", false},
                 {0, "Remaining: 0h:0m", true},
                 {-1, "no size info", QVariant()}};
    for (const int look : {1, 0}) {
        w->nightMode(look);
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("look %1, %2 bytes").arg(look).arg(c.bytes).toStdString());
            freeBytes = c.bytes;
            w->options->on_RecordingFormatChanged();
            QCoreApplication::processEvents();
            EXPECT_TRUE(label->text().startsWith(QLatin1String(c.starts))) << label->text().toStdString();
            EXPECT_EQ(label->property("low"), c.low);
            const Ink ink = MeasureText(
                w->options, ShownRect(w->options, label),
                [label, text = label->text()](bool hide) { label->setText(hide ? QString() : text); });
            EXPECT_GE(ink.contrast, WindowContrast::kText) << ink.Describe().toStdString();
        }
    }
    ControlLiveLib->freeSpaceHook = nullptr;
}
