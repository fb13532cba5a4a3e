// The main window on the offscreen platform: construction and start-up completion, the stored
// window rectangle, the menus, the about box, the looks (style sheets, the desktop-following
// palette driven by the real gsettings), the six translations, and the single-instance
// hand-over received over a real local socket.
#include "mainwindow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "about.h"
#include "choosestation.h"
#include "clivelib.h"
#include "edit.h"
#include "livewindow.h"
#include "options.h"
#include "programwide.h"
#include "singleinstance.h"
#include "ui_about.h"
#include "ui_mainwindow.h"

using namespace vesktest;

namespace {

QString SettingsFile() {
    return QSettings().fileName();
}

QString ResourceText(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Answers the next modal message box by closing it and keeps its title and text.
struct BoxCatcher {
    QString title, text;
    QStringList buttons;  // as shown, without their mnemonic marks
    int seen = 0;
    QTimer timer;
    BoxCatcher() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            title = box->windowTitle();
            text = box->text();
            buttons.clear();
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
                if (QAbstractButton* button = box->button(b)) buttons << button->text().remove('&');
            ++seen;
            box->done(0);
        });
        timer.start(20);
    }
};

struct Shell : ::testing::Test {
    void SetUp() override {
        ShellApp();
        QFile::remove(SettingsFile());
        commandline = {QByteArray("vesk-kordanel")};
        MainWindow::appliedLookMode = -2;
        qApp->setStyleSheet(QString());
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MainWindow* Make() {
        window = std::make_unique<MainWindow>();
        return window.get();
    }
    MainWindow* MakeStarted() {
        Make();
        window->show();
        EXPECT_TRUE(WaitFor([this] { return window->firstStart == 0; })) << "start-up completion did not run";
        return window.get();
    }
    std::unique_ptr<MainWindow> window;
};

TEST_F(Shell, ConstructionThenStartupCompletion) {
    commandline.append(QByteArray("vesk://station?name=A"));
    MainWindow* w = Make();
    EXPECT_EQ(MainWindow::instance(), w);
    EXPECT_EQ(static_winprt, w);
    ASSERT_NE(ControlLiveLib, nullptr);
    EXPECT_EQ(ControlLiveLib->parent(), w);
    EXPECT_EQ(WebUserAgent, QByteArray("VESK Kordanel(_5.3.0_)Linux"));
    EXPECT_TRUE(inipath.endsWith(QLatin1String("/VeskKordanel/")));
    EXPECT_TRUE(QFileInfo(inipath).isDir()) << "the data folder is created";
    ASSERT_NE(inisettings, nullptr);
    EXPECT_EQ(w->windowTitle(), "VESK Kordanel");
    EXPECT_EQ(w->size(), QSize(320, 480));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    ASSERT_NE(w->stack, nullptr);
    EXPECT_EQ(w->centralWidget(), w->stack);
    EXPECT_TRUE(w->stack->styleSheet().contains("url(:/LogoScreen)"));
    EXPECT_FALSE(w->windowIcon().isNull());
    ASSERT_NE(w->aboutBox, nullptr);
    EXPECT_EQ(w->aboutBox->parent(), nullptr);
    // The live screen waits hidden at index 0 of the stack until the start-up completes.
    ASSERT_NE(w->liveWindow, nullptr);
    EXPECT_EQ(w->stack->widget(0), static_cast<QWidget*>(w->liveWindow));
    EXPECT_TRUE(w->liveWindow->isHidden());
    EXPECT_FALSE(w->ui->actionAnswering_Machine->isVisible());
    // The link of the command line waits for the start-up completion.
    EXPECT_EQ(w->firstStart, 1);
    EXPECT_EQ(w->pendingLink, "vesk://station?name=A");

    w->show();
    ASSERT_TRUE(WaitFor([w] { return w->firstStart == 0; }));
    EXPECT_TRUE(w->pendingLink.isEmpty()) << "the completion runs the pending link once";
    EXPECT_FALSE(w->ui->actionSelect_video_I_O->isVisible());
    for (QAction* a : {w->ui->actionOpen_file_for_playing, w->ui->actionChoose_file_for_recording,
                       w->ui->actionSound_file_Player, w->ui->actionAudio_Editor})
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(MainWindow::m_configLoaded);
    EXPECT_FALSE(w->liveWindow->isHidden()) << "the completion shows the live screen";
    EXPECT_TRUE(w->stack->styleSheet().isEmpty()) << "and the logo goes";
}

TEST_F(Shell, SettingsFileReadableByItsUserOnly) {
    MakeStarted();
    inisettings->setValue("Options/Probe", 1);
    window.reset();
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(SettingsFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QSettings().value("Options/Probe").toInt(), 1) << "the store was written on destruction";
}

// The main window's stored place is applied when a screen lies under its corner. Only a place on
// no screen (the screens changed since) takes the other windows' places with it; a place where
// the window opens anyway, or none yet, keeps them.
TEST_F(Shell, StoredWindowRectangle) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placement = Make()->geometry();  // where the form opens the window
    window.reset();
    const QRect other(1, 2, 3, 4);
    struct Case {
        const char* what;
        bool store;
        QRect stored;
        QRect shown;
        bool kept;  // else the whole "Geometry" group is gone
    } cases[] = {
        {"nothing stored", false, QRect(), placement, true},
        {"on a screen, elsewhere", true, QRect(screen.left() + 40, screen.top() + 30, 320, 480),
         QRect(screen.left() + 40, screen.top() + 30, 320, 480), true},
        {"where the window opens", true, placement, placement, true},
        {"no screen under the corner", true, QRect(-30000, -30000, 320, 480), placement, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(SettingsFile());
        {
            QSettings s;
            s.setValue("Geometry/Other", other);
            if (c.store) s.setValue("Geometry/MainWindow", c.stored);
        }
        MainWindow* w = Make();
        EXPECT_EQ(w->geometry(), c.shown);
        EXPECT_EQ(inisettings->contains("Geometry/Other"), c.kept);
        EXPECT_EQ(inisettings->contains("Geometry/MainWindow"), c.kept && c.store);
        window.reset();
        // What the start decided is what its store left in the file.
        EXPECT_EQ(QSettings().value("Geometry/Other").toRect(), c.kept ? other : QRect());
    }
}

// A run that ends with the main window where it opens (the screen's top-left corner, where a
// small window is often kept) stores that place like any other, and the next start opens the
// settings dialog and the station chooser where the user left them.
TEST_F(Shell, EveryWindowKeepsItsPlaceWhenTheMainWindowEndsWhereItOpens) {
    const QRect placement = Make()->geometry();  // where the form opens the window
    ASSERT_NE(QGuiApplication::screenAt(placement.topLeft()), nullptr);
    window.reset();
    MainWindow* w = MakeStarted();
    const QRect opened = w->geometry();
    const struct {
        const char* key;
        std::function<QWidget*(MainWindow*)> dialog;
        std::function<void(MainWindow*)> open;
    } windows[] = {
        {"Geometry/Options", [](MainWindow* m) -> QWidget* { return m->options; },
         [](MainWindow* m) { m->ShowOptions(0, QString()); }},
        {"Geometry/ChooseStation", [](MainWindow* m) -> QWidget* { return m->chooseStation; },
         [](MainWindow* m) { m->ChooseStations(); }},
    };
    std::vector<QRect> left;
    for (const auto& d : windows) {
        SCOPED_TRACE(d.key);
        d.open(w);
        QWidget* dialog = d.dialog(w);
        ASSERT_TRUE(WaitFor([dialog] { return dialog->isVisible(); }));
        // Within the screen, where the dialog opens as it was left.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        dialog->setGeometry(screen.left() + 30 + 10 * int(left.size()), screen.top() + 40,
                            qMax(dialog->minimumWidth(), screen.width() / 2),
                            qMax(dialog->minimumHeight(), screen.height() / 2));
        ASSERT_TRUE(screen.contains(dialog->geometry(), true));
        left.push_back(dialog->geometry());
        dialog->hide();
    }
    w->setGeometry(placement);
    w->ui->actionExit->trigger();
    ASSERT_TRUE(WaitFor([w] { return !w->isVisible(); }));
    window.reset();
    ASSERT_EQ(QSettings().value("Geometry/MainWindow").toRect(), placement);

    w = MakeStarted();
    EXPECT_EQ(w->geometry(), opened);
    EXPECT_EQ(inisettings->value("Geometry/MainWindow").toRect(), placement);
    for (size_t i = 0; i < std::size(windows); ++i) {
        SCOPED_TRACE(windows[i].key);
        EXPECT_EQ(inisettings->value(windows[i].key).toRect(), left[i]);
        windows[i].open(w);
        ASSERT_TRUE(WaitFor([&] { return windows[i].dialog(w)->isVisible(); }));
        EXPECT_EQ(windows[i].dialog(w)->geometry(), left[i]);
        windows[i].dialog(w)->hide();
    }
}

TEST_F(Shell, HidingStoresTheRectangle) {
    MainWindow* w = MakeStarted();
    w->move(50, 60);
    w->hide();
    EXPECT_EQ(inisettings->value("Geometry/MainWindow").toRect(), w->geometry());
    EXPECT_EQ(w->windowRect, w->geometry());
}

TEST_F(Shell, MenusAndTheirEntries) {
    MainWindow* w = MakeStarted();
    auto texts = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QString("-") : a->menu() ? "[" + a->text() + "]" : a->text());
        return out;
    };
    ASSERT_NE(w->fileMenu, nullptr);
    ASSERT_NE(w->toolsMenu, nullptr);
    EXPECT_EQ(w->settingsMenu, nullptr);
    EXPECT_EQ(w->presenceMenu, nullptr);
    EXPECT_EQ(w->hostMenu, nullptr);
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"File", "Tools"}));
    EXPECT_EQ(texts(w->fileMenu), QStringList({"Open file for playing...", "Choose file to record to...", "-",
                                               "[Add Phonebook]", "Add Station...", "-", "Exit"}));
    EXPECT_EQ(texts(w->phonebookMenu), QStringList({"From a file", "From a URL"}));
    EXPECT_EQ(texts(w->toolsMenu),
              QStringList({"Sound file Player", "Audio Editor", "-", "FTP", "DigaMailbox", "FT", "Daveve",
                           "STORY", "-", "Select a station...", "Select audio I/O...", "Select video ...",
                           "Options...", "Keyboard shortcuts ...", "-", "About"}));
    // The settings dialog stores the FTP switch, on by default, when it is built.
    struct Hidden {
        QAction* action;
        bool visible;
    } visibility[] = {{w->ui->actionFTP, true},     {w->ui->actionOMT, false},
                      {w->ui->actionFT, false},     {w->ui->actionDIRA, false},
                      {w->ui->actionSTORY, false},  {w->ui->actionAbout, true},
                      {w->ui->actionOptions, true}, {w->ui->actionSelect_a_station, true}};
    for (const Hidden& h : visibility)
        EXPECT_EQ(h.action->isVisible(), h.visible) << h.action->objectName().toStdString();
    EXPECT_EQ(w->ui->actionOMT->shortcut(), QKeySequence("D"));
    EXPECT_EQ(w->ui->actionExit->menuRole(), QAction::QuitRole);
    EXPECT_EQ(w->ui->actionAbout->menuRole(), QAction::AboutRole);
    EXPECT_TRUE(w->ui->actionAvailable->isChecked());

    // Actions of windows not in this build do nothing and break nothing; the play file is chosen
    // through the live screen, whose file dialog is cancelled here.
    QString startFolder;
    LiveWindow::fileDialogHook = [&startFolder](QFileDialog* d) {
        startFolder = d->directory().absolutePath();
        return QString();
    };
    for (QAction* a :
         {w->ui->actionOpen_file_for_playing, w->ui->actionSelect_a_station, w->ui->actionOptions,
          w->ui->actionAudio_Editor, w->ui->actionSound_file_Player, w->ui->actionAdd_Station,
          w->ui->actionSelect_audio_I_O, w->ui->actionKeyboard_shortcuts})
        a->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(startFolder.isEmpty()) << "the play file is chosen on the live screen";
    LiveWindow::fileDialogHook = nullptr;
}

TEST_F(Shell, FtpActionFollowsItsSetting) {
    QSettings().setValue("Upload/FTP/On", true);
    MainWindow* w = MakeStarted();
    EXPECT_TRUE(w->ui->actionFTP->isVisible());
    inisettings->setValue("Upload/FTP/On", false);
    w->NewOptions();
    EXPECT_FALSE(w->ui->actionFTP->isVisible());
}

TEST_F(Shell, MenusSwitchedOffKeepTheirAlwaysOnEntries) {
    MainWindow* w = MakeStarted();
    w->enableMenus(false);
    const QList<QAction*> alwaysOn = {w->ui->actionAudio_Editor, w->ui->actionOpen_file_for_playing,
                                      w->ui->actionSound_file_Player, w->ui->actionExit};
    for (QMenu* m : {w->fileMenu, w->toolsMenu}) {
        for (QAction* a : m->actions()) {
            if (!a->isSeparator()) EXPECT_EQ(a->isEnabled(), alwaysOn.contains(a)) << a->text().toStdString();
        }
    }
    w->enableMenus(true);
    EXPECT_TRUE(w->ui->actionOptions->isEnabled());
}

TEST_F(Shell, PresenceActionsCheckOneAndStoreTheCode) {
    MainWindow* w = MakeStarted();
    struct Case {
        QAction* action;
        int code;
    } cases[] = {{w->ui->actionBusy, PRESENCE_BUSY},
                 {w->ui->actionAway, PRESENCE_AWAY},
                 {w->ui->actionOn_the_phone, PRESENCE_ON_THE_PHONE},
                 {w->ui->actionOffline, PRESENCE_OFFLINE},
                 {w->ui->actionAvailable, PRESENCE_AVAILABLE}};
    const QList<QAction*> all = {w->ui->actionAvailable, w->ui->actionAway, w->ui->actionOn_the_phone,
                                 w->ui->actionBusy, w->ui->actionOffline};
    for (const Case& c : cases) {
        c.action->trigger();
        for (QAction* a : all) EXPECT_EQ(a->isChecked(), a == c.action) << c.action->text().toStdString();
        EXPECT_EQ(static_cast<int>(ControlLiveLib->presenceState), c.code);
        EXPECT_EQ(ControlLiveLib->engine, nullptr) << "no engine is made for a presence change";
    }
}

TEST_F(Shell, AboutBoxFromTheMenuAndBackToTheWindow) {
    MainWindow* w = MakeStarted();
    about* box = w->aboutBox;
    w->ui->actionAbout->trigger();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->size(), QSize(600, 600));
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(box->form()->VersionNr->text(), "VESK Kordanel V 5.3.0");
    EXPECT_TRUE(box->form()->Notice->text().contains(QT_VERSION_STR)) << "the Qt the program was built with";
    EXPECT_TRUE(box->form()->VeskLogo->styleSheet().contains("product:ButtonAbout"));

    QTest::mouseClick(box->form()->VeskLogo, Qt::LeftButton);
    EXPECT_EQ(box->form()->VersionNr->text(), "VESK Kordanel Build 5030");
    QTest::mouseClick(box->form()->VeskLogo, Qt::LeftButton);
    EXPECT_EQ(box->form()->VersionNr->text(), "VESK Kordanel V 5.3.0");

    QTest::mouseClick(box->form()->VeskLogo, Qt::LeftButton);
    QSignalSpy back(box, &about::SwitchToLive);
    QTest::mouseClick(box->form()->Close, Qt::LeftButton);
    EXPECT_EQ(back.count(), 1);
    EXPECT_FALSE(box->isVisible()) << "the main window hides it";
    EXPECT_FALSE(box->showsBuild());
    w->ShowAboutWindow();
    EXPECT_EQ(box->form()->VersionNr->text(), "VESK Kordanel V 5.3.0") << "Close went back to the version";
    box->hide();
}

TEST_F(Shell, EveryFifthClickOnTheMakersLogoShowsTheSystemLine) {
    about box;
    box.show();
    const QString notice = box.form()->Notice->text();
    const int before = about::makerClicks;
    int written = 0;
    for (int click = 1; click <= 10; ++click) {
        box.form()->Notice->setText(notice);
        QTest::mouseClick(box.form()->QRNLogo, Qt::LeftButton);
        const QString now = box.form()->Notice->text();
        if ((before + click) % 5 == 0) {
            ++written;
            EXPECT_TRUE(now.contains(" Dpi/") && now.contains("Qt " QT_VERSION_STR "-64r OS "))
                << now.toStdString();
            // Qt has no version numbers for Linux: the distribution and the kernel stand in.
            EXPECT_FALSE(now.contains("OS -1.-1.-1")) << now.toStdString();
            EXPECT_TRUE(now.contains(QSysInfo::productType() + " " + QSysInfo::productVersion()))
                << now.toStdString();
            EXPECT_TRUE(now.contains(QSysInfo::kernelVersion())) << now.toStdString();
            // Wrapped within the card, not cut.
            QLabel* label = box.form()->Notice;
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << now.toStdString();
            EXPECT_LE(label->geometry().bottom(), box.height());
            if (written == 1) box.grab().save(QString::fromStdString(QtTestHome()->file("about-system.png")));
        } else {
            EXPECT_EQ(now, notice) << "click " << click;
        }
    }
    EXPECT_EQ(written, 2);
}

TEST_F(Shell, AboutVersionTextIsFittedToItsLabel) {
    about box;
    QLabel* label = box.form()->VersionNr;
    QFont font = label->font();
    font.setPixelSize(60);
    label->setFont(font);
    box.show();
    box.retranslate();
    const int width = QFontMetrics(font).horizontalAdvance(label->text());
    ASSERT_GT(width, label->width());
    const int expected = ((((label->width() * 256) / width) * 60) >> 8) - 1;
    EXPECT_EQ(label->styleSheet(), QString("font: %1px; min-height: 1.0em;").arg(expected));

    about fits;
    QFont small = fits.form()->VersionNr->font();
    small.setPixelSize(10);
    fits.form()->VersionNr->setFont(small);
    fits.show();
    EXPECT_TRUE(fits.form()->VersionNr->styleSheet().isEmpty()) << "a text that fits is left alone";
}

TEST_F(Shell, LightAndDarkStyleSheets) {
    MainWindow* w = MakeStarted();  // the default look is the dark one
    const QString base = ResourceText(":/baseDesktop");
    const QString light = ResourceText(":/lightStyleVeskDesk");
    const QString dark = ResourceText(":/darkStyleVeskDesk");
    ASSERT_FALSE(base.isEmpty());
    for (const char* colour : {"#101010", "#66b4f0", "#038cea", "white", "#cecece"})
        EXPECT_TRUE(light.contains(colour)) << colour;
    // The dark selection runs between two blues deep enough for white text to read on both ends
    // (at least 4.5:1; lighter blues such as #317aff to #7faaff measured 3.9:1 and 2.3:1).
    for (const char* colour : {"#2159c8", "#3b6dd5", "#fbd17a", "black", "#5a5a5a", "#646464"})
        EXPECT_TRUE(dark.contains(colour)) << colour;
    EXPECT_TRUE(light.contains("Neo Sans") && dark.contains("Neo Sans"));
    EXPECT_EQ(qApp->styleSheet(), base + dark);
    w->nightMode(0);
    EXPECT_EQ(qApp->styleSheet(), base + light);
    qApp->setStyleSheet("probe");
    w->nightMode(0);
    EXPECT_EQ(qApp->styleSheet(), "probe") << "the look applied last is not applied again";
    w->nightMode(3);
    EXPECT_EQ(qApp->styleSheet(), base + dark);
    EXPECT_EQ(w->loadStyleSheet(QString()), QString());
    EXPECT_EQ(w->loadStyleSheet(":/noSuchSheet"), QString());

    QWidget probe;
    probe.setStyleSheet("QLabel{ color: red; } QFrame{ color: red; }");
    replacestylesheetpart(&probe, "color: red", "color: blue");
    EXPECT_EQ(probe.styleSheet(), "QLabel{ color: blue; } QFrame{ color: blue; }");
    replacestylesheetpart(&probe, "COLOR: BLUE", "x");
    EXPECT_EQ(probe.styleSheet(), "QLabel{ color: blue; } QFrame{ color: blue; }") << "letter case counts";
}

TEST_F(Shell, FirstLookIsAlwaysApplied) {
    QSettings().setValue("Options/ThemeStyle", 0);
    Make();
    EXPECT_EQ(qApp->styleSheet(), ResourceText(":/baseDesktop") + ResourceText(":/lightStyleVeskDesk"));
}

TEST_F(Shell, AccentLuminanceChoosesTheSelectionText) {
    struct Case {
        const char* accent;
        const char* text;
    } cases[] = {{"#ffff00", "black"}, {"#0078d7", "white"}, {"#ffffff", "black"}, {"#000000", "white"}};
    for (const Case& c : cases)
        EXPECT_EQ(MainWindow::selectionTextColour(QColor(c.accent)), c.text) << c.accent;
}

// The desktop-following look asks the real gsettings (keyfile back end in the test's folder).
TEST_F(Shell, DesktopFollowingLookFromGsettings) {
    if (QStandardPaths::findExecutable("gsettings").isEmpty()) GTEST_SKIP() << "gsettings is not installed";
    auto setTheme = [](const char* theme) {
        return QProcess::execute("gsettings", {"set", "org.gnome.desktop.interface", "gtk-theme", theme});
    };
    MainWindow* w = MakeStarted();
    const QColor initialWindow = w->initialPalette.color(QPalette::Active, QPalette::Window);

    ASSERT_EQ(setTheme("Adwaita-dark"), 0);
    w->nightMode(-1);
    QPalette p = QApplication::palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Window), QColor("#2a2a2e"));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::WindowText), QColor("#cccccc"));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(Qt::gray));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::BrightText), QColor("#0078d7"));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), QColor("#101010"));
    const QString button = QColor("#3d3d3f").lighter(120).name();
    EXPECT_TRUE(qApp->styleSheet().startsWith(
        "QWidget { selection-color: white; selection-background-color: #0078d7;}"));
    EXPECT_TRUE(qApp->styleSheet().contains("QWidget#scrollAreaWidgetContents{ background-color: " + button));

    // Light sheets over the dark desktop keep the dark palette underneath.
    w->nightMode(0);
    EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor("#2a2a2e"));

    ASSERT_EQ(setTheme("Adwaita"), 0);
    w->nightMode(-1);
    EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Window), initialWindow);
}

TEST_F(Shell, EveryTranslationLoadsAndTranslates) {
    MainWindow* w = MakeStarted();
    struct Case {
        QLocale::Language language;
        const char* file;       // the word for "File"
        const char* exit;       // the word for "Exit"
        const char* recording;  // the settings dialog's tab "Recording"
        // Qt's own texts: a question box's Yes and No, and Undo in a text field's menu
        const char* yes;
        const char* no;
        const char* undo;
    } cases[] = {
        {QLocale::German, "Datei", "Beenden", "Aufnahme", "Ja", "Nein", "Rückgängig"},
        {QLocale::Spanish, "Archivo", "Salir", "Grabación", "Sí", "No", "Deshacer"},
        {QLocale::French, "Fichier", "Quitter", "Enregistrement", "Oui", "Non", "Annuler"},
        {QLocale::Italian, "File", "Esci", "Registrazione", "Sì", "No", "Annulla"},
        {QLocale::Dutch, "Bestand", "Afsluiten", "Opname", "Ja", "Nee", "Ongedaan maken"},
        {QLocale::Portuguese, "Ficheiro", "Sair", "Gravação", "Sim", "Não", "Desfazer"},
    };
    // The first item of a text field's context menu, without its mnemonic mark and shortcut.
    auto undoText = [] {
        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        return menu->actions().value(0)->text().section('\t', 0, 0).remove('&');
    };
    // A phonebook file handed to the program is asked about (a missing one would be refused).
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString list = outside.filePath(QStringLiteral("list.csv"));
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("profile,Server\n");
    }
    for (const Case& c : cases) {
        BoxCatcher boxes;
        w->retranslate(c.language);
        EXPECT_EQ(boxes.seen, 0) << QLocale::languageToString(c.language).toStdString();
        EXPECT_NE(w->qtTranslator, nullptr) << "Qt's own translation did not load";
        // The phonebook question of a file handed to the program (answered No by the catcher).
        w->onReceiveIntentInfo(list);
        EXPECT_EQ(boxes.seen, 1);
        EXPECT_EQ(boxes.buttons, QStringList({QString::fromUtf8(c.yes), QString::fromUtf8(c.no)}));
        EXPECT_EQ(undoText(), QString::fromUtf8(c.undo));
        EXPECT_EQ(w->currentLanguage, c.language);
        EXPECT_NE(w->translator, nullptr);
        EXPECT_EQ(w->fileMenu->title(), c.file);
        EXPECT_EQ(w->ui->actionExit->text(), c.exit);
        EXPECT_EQ(QCoreApplication::translate("Options", "Recording"), QString::fromUtf8(c.recording))
            << "texts of the later windows are in the same file";
        EXPECT_EQ(w->windowTitle(), "VESK Kordanel");
        EXPECT_EQ(w->ui->actionOpen_file_for_playing->shortcut(), QKeySequence("L")) << "shortcuts stay";
    }
    w->retranslate(QLocale::English);
    // English's own catalogue holds only the texts with a count; Qt's texts are English anyway.
    EXPECT_NE(w->translator, nullptr);
    EXPECT_TRUE(Edit::revertQuestion(2).contains("The 2 edits")) << Edit::revertQuestion(2).toStdString();
    EXPECT_EQ(w->qtTranslator, nullptr);
    EXPECT_EQ(w->fileMenu->title(), "File");
    EXPECT_EQ(w->aboutBox->form()->Close->text(), "Close");
    EXPECT_EQ(undoText(), "Undo");
}

TEST_F(Shell, LanguageWithoutTranslationWarnsAndStaysEnglish) {
    MainWindow* w = MakeStarted();
    BoxCatcher boxes;
    w->retranslate(QLocale::Czech);
    EXPECT_EQ(boxes.seen, 1);
    EXPECT_EQ(boxes.title, "Language");
    EXPECT_EQ(boxes.text, "Cannot find Czech Translation Resource");
    EXPECT_EQ(w->currentLanguage, QLocale::English);
    EXPECT_TRUE(Edit::revertQuestion(1).contains("\n1 edit made")) << "English's counted texts stay";
    EXPECT_EQ(w->fileMenu->title(), "File");

    // The system's language (here C, which Qt names "en") reads English, silently, with
    // English's catalogue of counted texts.
    w->retranslate(QLocale::AnyLanguage);
    EXPECT_EQ(boxes.seen, 1);
    EXPECT_EQ(w->fileMenu->title(), "File");
    EXPECT_TRUE(Edit::revertQuestion(2).contains("The 2 edits")) << Edit::revertQuestion(2).toStdString();
}

TEST_F(Shell, LanguageAndThemeFromTheStore) {
    {
        QSettings s;
        s.setValue("Options/LanguageSet", static_cast<int>(QLocale::German));
        s.setValue("Options/DisplayTheme", 2);
    }
    MainWindow* w = MakeStarted();
    EXPECT_EQ(w->currentLanguage, QLocale::German);
    EXPECT_EQ(w->fileMenu->title(), "Datei");
    EXPECT_EQ(QDir::searchPaths("theme"), QStringList(":/VESKLive-gold"));
    inisettings->setValue("Options/DisplayTheme", 7);
    w->NewOptions();
    EXPECT_EQ(QDir::searchPaths("theme"), QStringList(":/VESKLive-gold"))
        << "an unknown theme keeps the images";
    w->retranslate(QLocale::English);
}

TEST_F(Shell, PicturesAndFontsUnderTheirNames) {
    MainWindow* w = MakeStarted();
    Q_UNUSED(w);
    const char* const common[] = {":/About",
                                  ":/LogoQRN",
                                  ":/LogoScreen",
                                  ":/linuxicon",
                                  "product:ButtonAbout",
                                  ":/LEDGreen",
                                  ":/LEDRed",
                                  ":/LEDAmber",
                                  ":/LEDGray",
                                  ":/DisplayAntenna-Off",
                                  ":/DisplayAntenna-Full",
                                  ":/DisplayAntenna-0",
                                  ":/DisplayAntenna-1",
                                  ":/DisplayAntenna-2",
                                  ":/DisplayAntenna-3",
                                  ":/DisplayAntenna-4",
                                  ":/DisplayPlay",
                                  ":/DisplayPlayOff",
                                  ":/DisplayPlaylist",
                                  ":/DisplayPlaylistOff",
                                  ":/DisplayRecord",
                                  ":/DisplayRecordOff",
                                  ":/TalkBackOn",
                                  ":/TalkBackOff",
                                  ":/sliderValueUp",
                                  ":/PresenceAvailable",
                                  ":/PresenceAway",
                                  ":/PresenceBusy",
                                  ":/PresenceOffline",
                                  ":/PresenceOnthephone",
                                  ":/RecordButton",
                                  ":/PlayButton",
                                  ":/MicButton",
                                  ":/ConnectButton",
                                  ":/DirButton"};
    for (const char* name : common) EXPECT_FALSE(QImage(name).isNull()) << name;
    const char* const themed[] = {"BackGround", "ButtonOff",    "ButtonOn",   "ButtonTrying",   "CueOff",
                                  "CueOffMute", "CueOn",        "CueOnMute",  "HeadPhoneOff",   "HeadPhoneOn",
                                  "Settings",   "SliderGroove", "SliderKnob", "SliderKnobLock", "ScreenShot"};
    for (const char* folder : {":/classic", ":/VESKLive-grey", ":/VESKLive-gold", ":/VESKLive-grey3D"}) {
        for (const char* name : themed)
            EXPECT_FALSE(QImage(QString("%1/%2").arg(folder, name)).isNull()) << folder << "/" << name;
    }
    inisettings->setValue("Options/DisplayTheme", 3);
    window->NewOptions();
    EXPECT_FALSE(QImage("theme:SliderKnobLock").isNull());
    EXPECT_TRUE(QFile::exists(":/files/ringtone.wav"));

    for (const char* file :
         {":/files/Neo Sans.ttf", ":/files/Neo Sans Medium.ttf", ":/files/Neo Sans Bold.ttf"})
        EXPECT_TRUE(QFile::exists(file)) << file;
    EXPECT_EQ(QApplication::font().family(), "Neo Sans");
    EXPECT_TRUE(QFontInfo(QFont("Neo Sans")).family().startsWith("DejaVu Sans"))
        << QFontInfo(QFont("Neo Sans")).family().toStdString();
    EXPECT_GT(QApplication::font().pixelSize(), 0);
}

// ---- single-instance hand-over, received over a real local socket ------------------------------

TEST_F(Shell, HandedOverArgumentBecomesThePendingLink) {
    MainWindow* w = MakeStarted();
    // With the station chooser present a link runs at once once start-up is complete; marked
    // as still starting, it stays pending where the test can read it.
    w->firstStart = 1;
    const QByteArray cases[] = {
        QByteArray("vesk://call?name=Studio One"),
        QByteArray("/home/user/Müsic/Räume mit Blanks.wav"),
        QByteArray(SingleInstance::maxBytes, 'x'),
    };
    for (const QByteArray& bytes : cases) {
        w->pendingLink.clear();
        ASSERT_TRUE(SingleInstance::HandOver(bytes, 5000));
        ASSERT_TRUE(WaitFor([w] { return !w->pendingLink.isEmpty(); })) << bytes.left(40).constData();
        EXPECT_EQ(w->pendingLink.toUtf8(), bytes);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->localServer->findChildren<QLocalSocket*>().isEmpty()) << "each socket is freed after use";
}

TEST_F(Shell, OverlongOrEmptyMessagesLeaveThePendingLink) {
    MainWindow* w = MakeStarted();
    w->pendingLink = "kept";
    ASSERT_TRUE(SingleInstance::HandOver(QByteArray(SingleInstance::maxBytes + 1, 'y'), 5000));
    // An empty connection afterwards proves the long one was served first.
    QLocalSocket empty;
    empty.connectToServer(SingleInstance::Key());
    ASSERT_TRUE(empty.waitForConnected(5000));
    empty.disconnectFromServer();
    ASSERT_TRUE(WaitFor([w] {
        return w->localServer->findChildren<QLocalSocket*>().isEmpty() &&
               !w->localServer->hasPendingConnections();
    }));
    QTest::qWait(200);
    EXPECT_EQ(w->pendingLink, "kept");
}

// A later start as another program may send: it connects to the window's socket, sends the
// texts in `steps` and sleeps the pauses (in ms) between them, then closes. A write the window
// refuses because it gave up on the message ends the sender quietly.
QProcess* StartSender(QObject* parent, const QString& socket, const QStringList& steps) {
    static const char script[] =
        "import socket, sys, time\n"
        "s = socket.socket(socket.AF_UNIX)\n"
        "s.connect(sys.argv[1])\n"
        "try:\n"
        "    for i, step in enumerate(sys.argv[2:]):\n"
        "        if i % 2 == 0: s.sendall(step.encode())\n"
        "        else: time.sleep(int(step) / 1000)\n"
        "    s.close()\n"
        "except OSError:\n"
        "    pass\n";
    auto* sender = new QProcess(parent);
    sender->start("python3", QStringList{"-c", script, socket} + steps);
    EXPECT_TRUE(sender->waitForStarted(10000));
    return sender;
}

bool NoConnectionLeft(MainWindow* w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w->localServer->findChildren<QLocalSocket*>().isEmpty() &&
           !w->localServer->hasPendingConnections();
}

// The window takes a message only when its sender closed within the time limit: a sender that
// pauses half way through a path for longer (the part that came names another file) or that
// stays connected after its last byte has nothing opened. A sender that pauses within the limit
// is read whole. It is the close within the limit that counts, not a close found when the
// window's thread comes to the message: with the thread busy (another slot of the same signal,
// standing in for the window's work) until the sender has ended and the limit has run out, a
// sender that closed after the limit is still dropped, and one that closed within it is taken.
TEST_F(Shell, AMessageNotEndedWithinTheTimeLimitIsDropped) {
    MainWindow* w = MakeStarted();
    w->firstStart = 1;  // links stay pending, where the test reads them
    ASSERT_EQ(w->handOverLimitMs, 1000);
    TempDir folder;
    const QString shorter = QString::fromStdString(folder.file("Interview"));
    const QString path = shorter + " Teil 2.wav";
    ASSERT_TRUE(writeFile(shorter.toStdString(), "RIFF", 4));
    ASSERT_TRUE(writeFile(path.toStdString(), "RIFF", 4));
    const struct {
        const char* what;
        int limitMs;
        QStringList steps;
        bool busy;
        QString taken;
    } cases[] = {
        {"a pause of 1.5 s within the path", 1000, {shorter, "1500", " Teil 2.wav"}, false, QString()},
        {"the whole path, closed 2.5 s later", 1000, {path, "2500"}, false, QString()},
        {"a pause within the limit", 20000, {shorter, "300", " Teil 2.wav"}, false, path},
        {"part of the path, closed 2.5 s later, the window busy", 1000, {shorter, "2500"}, true, QString()},
        {"a pause of 1.5 s within the path, the window busy",
         1000,
         {shorter, "1500", " Teil 2.wav"},
         true,
         QString()},
        {"a pause within the limit, the window busy past it",
         3000,
         {shorter, "300", " Teil 2.wav"},
         true,
         path},
    };
    // Connected after the window's own slot, so the connection is taken and its limit runs
    // before the window's thread is held.
    QProcess* sender = nullptr;
    bool holdThread = false;
    QObject::connect(w->localServer, &QLocalServer::newConnection, w, [&] {
        if (!holdThread) return;
        holdThread = false;
        QElapsedTimer taken;
        taken.start();
        EXPECT_TRUE(sender->waitForFinished(60000));
        const qint64 rest = w->handOverLimitMs + 200 - taken.elapsed();
        if (rest > 0) QThread::msleep(static_cast<unsigned long>(rest));
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->pendingLink.clear();
        w->handOverLimitMs = c.limitMs;
        holdThread = c.busy;
        sender = StartSender(w, w->localServer->fullServerName(), c.steps);
        ASSERT_TRUE(
            WaitFor([&] { return sender->state() == QProcess::NotRunning && NoConnectionLeft(w); }, 60000));
        EXPECT_FALSE(holdThread) << "the window's thread was not held";
        // A message taken is on its way to the window before its connection goes.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(w->pendingLink, c.taken);
        delete sender;
        sender = nullptr;
    }
}

// The window reads a message as it comes: while a slow sender is connected (here within a
// minute's limit), the window's thread goes on with its work, and another start's message is
// taken at once.
TEST_F(Shell, TheWindowAnswersWhileASlowSenderIsConnected) {
    MainWindow* w = MakeStarted();
    w->firstStart = 1;
    w->handOverLimitMs = 60000;
    QProcess* slow = StartSender(w, w->localServer->fullServerName(), {"/home/user/Inter", "600000"});
    ASSERT_TRUE(WaitFor([w] { return !w->localServer->findChildren<QLocalSocket*>().isEmpty(); }, 10000))
        << "the slow sender's connection was not taken";
    bool ran = false;
    QTimer::singleShot(0, w, [&ran] { ran = true; });
    EXPECT_TRUE(WaitFor([&ran] { return ran; }, 10000)) << "the window's thread waited for the sender";
    const QByteArray other("/home/user/Other take.wav");
    ASSERT_TRUE(SingleInstance::HandOver(other, 5000));
    EXPECT_TRUE(WaitFor([&] { return w->pendingLink.toUtf8() == other; }, 10000));
    EXPECT_EQ(slow->state(), QProcess::Running);
    EXPECT_FALSE(w->localServer->findChildren<QLocalSocket*>().isEmpty()) << "the slow sender is still read";
    slow->kill();
    slow->waitForFinished(10000);
}

// A window that ends while a later start is half way through its message (here within a minute's
// limit) ends at once: the connection it closes itself is no sender's close to wait for.
TEST_F(Shell, TheWindowEndsAtOnceWhileASenderIsConnected) {
    MainWindow* w = MakeStarted();
    w->firstStart = 1;
    w->handOverLimitMs = 60000;
    QProcess* slow = StartSender(nullptr, w->localServer->fullServerName(), {"/home/user/Inter", "600000"});
    ASSERT_TRUE(WaitFor([w] { return !w->localServer->findChildren<QLocalSocket*>().isEmpty(); }, 10000))
        << "the slow sender's connection was not taken";
    QElapsedTimer ending;
    ending.start();
    window.reset();
    EXPECT_LT(ending.elapsed(), 30000) << "the window waited for the sender";
    slow->kill();
    slow->waitForFinished(10000);
    delete slow;
}

// A later start that handed its whole message over and closed at once has handed it over, even
// when the window's thread is busy (here another slot of the same signal, standing in for the
// window's work on a message before it) from the moment the connection is taken until past the
// time limit: the message is taken, not dropped as a sender that never ended.
TEST_F(Shell, AMessageClosedInTimeIsTakenWhenTheWindowWasBusyPastTheLimit) {
    MainWindow* w = MakeStarted();
    w->firstStart = 1;  // links stay pending, where the test reads them
    bool busy = false;
    QObject::connect(w->localServer, &QLocalServer::newConnection, w, [&busy] {
        if (busy) return;
        busy = true;
        QThread::msleep(1500);
    });
    const QByteArray path("/home/user/Interview Teil 2.wav");
    ASSERT_TRUE(SingleInstance::HandOver(path, 5000));
    ASSERT_TRUE(WaitFor([&] { return busy && NoConnectionLeft(w); }, 20000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w->pendingLink.toUtf8(), path) << "the message was dropped";
}

TEST_F(Shell, ServerKeyAndAccess) {
    MainWindow* w = MakeStarted();
    const QString key = SingleInstance::Key();
    EXPECT_TRUE(key.startsWith("com.quarnell.")) << key.toStdString();
    EXPECT_TRUE(key.endsWith(QString::number(getuid())));
    ASSERT_TRUE(w->localServer->isListening());
    EXPECT_EQ(w->localServer->serverName(), key);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(w->localServer->fullServerName()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "only the user may connect";
}

TEST_F(Shell, CommandLineTakesOnlyTheSecondElement) {
    MainWindow* w = MakeStarted();
    w->firstStart = 1;  // links stay pending, as before start-up completes
    struct Case {
        QList<QByteArray> line;
        bool result;
        QString pending;
    } cases[] = {
        {{"prog"}, false, "before"},
        {{"prog", QByteArray()}, true, "before"},
        {{"prog", ""}, true, "before"},
        {{"prog", QByteArray("a\0b", 3)}, true, "a"},
        {{"prog", "first", "second"}, true, "first"},
    };
    for (const Case& c : cases) {
        w->pendingLink = "before";
        EXPECT_EQ(w->CheckCommandLine(c.line), c.result);
        EXPECT_EQ(w->pendingLink, c.pending);
    }
}

}  // namespace
