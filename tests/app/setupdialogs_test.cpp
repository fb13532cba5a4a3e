// The main window's audio device dialog and update check: made at start-up, the stored devices
// handed to the engine owner, the Tools menu entry, hiding on OK, the cached update offered at
// start, and the window's end while the dialogs are open.
#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "AppTestSupport.h"
#include "chooseaudioio.h"
#include "clivelib.h"
#include "mainwindow.h"
#include "programwide.h"
#include "swupdate.h"
#include "ui_chooseaudioio.h"
#include "ui_mainwindow.h"
#include "ui_swupdate.h"

using namespace vesktest;

namespace {

using SetupDialogs = WindowTest;

}  // namespace

TEST_F(SetupDialogs, AudioDialogFromTheToolsMenu) {
    {
        QSettings s;
        s.setValue("Audio/Output", "Card: Gone (hw:5,0)");
        s.setValue("Audio/MonoInput", 3);
    }
    MainWindow* w = Make();
    ASSERT_NE(w->chooseAudioIO, nullptr);
    EXPECT_EQ(w->chooseAudioIO->parent(), w);
    // The stored choice reached the engine owner while the window was built.
    EXPECT_EQ(ControlLiveLib->audioOutput.name, "Card: Gone (hw:5,0)");
    EXPECT_EQ(ControlLiveLib->monoInput, 3);
    EXPECT_FALSE(w->chooseAudioIO->isVisible());
    w->ui->actionSelect_audio_I_O->trigger();
    ASSERT_TRUE(w->chooseAudioIO->isVisible());
    Ui_chooseaudioio* f = w->chooseAudioIO->form();
    ASSERT_TRUE(WaitFor([f] { return f->inputdevices->topLevelItemCount() > 0; }));
    EXPECT_EQ(f->inputdevices->topLevelItem(0)->text(0), "System default");
    ASSERT_TRUE(f->OK->isEnabled());
    QTest::mouseClick(f->OK, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([w] { return !w->chooseAudioIO->isVisible(); }));
    EXPECT_EQ(QSettings().value("Audio/Output").toString(), "Card: Gone (hw:5,0)");
    EXPECT_EQ(QSettings().value("Audio/Interface").toString(), "");
    // Shown again and left open while the window ends: its place is stored, nothing breaks.
    w->SelectAudioIO();
    ASSERT_TRUE(w->chooseAudioIO->isVisible());
    w->chooseAudioIO->setGeometry(30, 40, 760, 500);
    window.reset();
    EXPECT_EQ(QSettings().value("Geometry/ChooseAudioIO").toRect(), QRect(30, 40, 760, 500));
}

TEST_F(SetupDialogs, CachedNewerVersionIsOfferedAtStart) {
    struct Case {
        const char* what;
        bool autoCheck;
        const char* cached;
        bool shown;
    } cases[] = {
        {"newer, automatic checks on", true, "9.0.0", true},
        {"newer, automatic checks off", false, "9.0.0", false},
        {"not newer", true, "5.3.0", false},
    };
    for (const Case& c : cases) {
        {
            QSettings s;
            s.setValue("Options/AutoCheckUpdates", c.autoCheck);
            s.setValue("Update check/lastversion", c.cached);
            s.setValue("Update check/lastdownload", "https://www.example.org/vesk");
        }
        MainWindow* w = Make();
        ASSERT_NE(w->swUpdate, nullptr);
        EXPECT_EQ(w->swUpdate->isVisible(), c.shown) << c.what;
        EXPECT_FALSE(w->swUpdate->requestPending()) << c.what;
        if (c.shown) {
            QTest::mouseClick(w->swUpdate->form()->Cancel, Qt::LeftButton);
            EXPECT_TRUE(WaitFor([w] { return !w->swUpdate->isVisible(); })) << c.what;
        }
        window.reset();
    }
}
