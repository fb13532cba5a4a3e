#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkProxyFactory>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include "VeskResources.h"
#include "about.h"
#include "addstation.h"
#include "apposx.h"
#include "asktocall.h"
#include "choosename.h"
#include "choosestation.h"
#include "chooseurl.h"
#include "clivelib.h"
#include "edit.h"
#include "handedargument.h"
#include "handedmessage.h"
#include "importgate.h"
#include "installationid.h"
#include "keycommands.h"
#include "livewindow.h"
#include "options.h"
#include "player.h"
#include "programwide.h"
#include "settingsstore.h"
#include "singleinstance.h"
#include "stationpincode.h"
#include "ui_mainwindow.h"
#include "uihelpers.h"
#include "upload.h"
#include "uploaddira.h"
#include "uploadomt.h"
#include "xplatform.h"

Q_LOGGING_CATEGORY(lcInstance, "vesk.instance", QtWarningMsg)

bool MainWindow::m_configLoaded = false;
int MainWindow::appliedLookMode = -2;

namespace {

const char kTitle[] = "VESK Kordanel";
const char kGeometryKey[] = "Geometry/MainWindow";
const char kProxyQueryKey[] = "Network/ProxyQueryURL";
const char kProxyQueryDefault[] = "https://www.quarnell.com/";
const char kLogoScreenStyle[] =
    "QStackedWidget { border-image: url(:/LogoScreen); background-color: black; }";

// The faces bundled under the product's font names, and the family they stand in for.
const char* const kFontFiles[] = {":/files/Neo Sans.ttf", ":/files/Neo Sans Medium.ttf",
                                  ":/files/Neo Sans Bold.ttf"};
const char kFontFamily[] = "Neo Sans";

bool SettingOn(const char* key) {
    return inisettings != nullptr && inisettings->value(QLatin1String(key), false).toBool();
}

QPalette DarkDesktopPalette(const QColor& accent) {
    struct Row {
        QPalette::ColorRole role;
        QColor active, inactive, disabled;
    };
    const QColor gray(Qt::gray);
    const Row rows[] = {
        {QPalette::WindowText, Qt::white, QColor("#cccccc"), gray},
        {QPalette::Button, QColor("#3d3d3f"), QColor("#3d3d3f"), QColor("#2a2a2e")},
        {QPalette::Light, QColor("#3d3d3f"), QColor("#3d3d3f"), QColor("#2a2a2e")},
        {QPalette::Dark, QColor("#050505"), QColor("#050505"), QColor("#2a2a2e")},
        {QPalette::Mid, QColor("#101010"), QColor("#101010"), QColor("#2a2a2e")},
        {QPalette::Text, Qt::white, QColor("#cccccc"), gray},
        {QPalette::BrightText, accent, accent, accent},
        {QPalette::Base, Qt::black, Qt::black, QColor("#101010")},
        {QPalette::Window, QColor("#2a2a2e"), QColor("#2a2a2e"), QColor("#2a2a2e")},
    };
    QPalette palette;
    for (const Row& r : rows) {
        palette.setColor(QPalette::Active, r.role, r.active);
        palette.setColor(QPalette::Inactive, r.role, r.inactive);
        palette.setColor(QPalette::Disabled, r.role, r.disabled);
    }
    return palette;
}

// Hidden first, so that a dialog's own hiding stores what it keeps while the store exists.
template <typename T>
void DeleteShown(T*& dialog) {
    if (dialog != nullptr) dialog->hide();
    delete dialog;
    dialog = nullptr;
}

void RunWarning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    CenterBox(&box);
    box.exec();
}

// The system's own locale where the windows speak its language (it knows the country's way of
// writing dates), else the language's. The windows start in English, and in English on a system
// without a language (the C locale) they keep the system's way, as they do before any switch.
QLocale LocaleOfLanguage(QLocale::Language language) {
    const QLocale system = QLocale::system();
    const bool same =
        language == system.language() || (language == QLocale::English && system.language() == QLocale::C);
    if (language == QLocale::AnyLanguage || same) return system;
    return QLocale(language);
}

}  // namespace

void replacestylesheetpart(QWidget* widget, QString from, QString to) {
    if (widget == nullptr) return;
    QString sheet = widget->styleSheet();
    sheet.replace(from, to, Qt::CaseSensitive);
    widget->setStyleSheet(sheet);
}

QString MainWindow::selectionTextColour(const QColor& accent) {
    const double luminance = 0.2126 * accent.redF() + 0.7152 * accent.greenF() + 0.0722 * accent.blueF();
    return luminance > 0.5 ? QStringLiteral("black") : QStringLiteral("white");
}

MainWindow* MainWindow::instance() {
    return static_winprt;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent, Qt::WindowFlags()), ui(new Ui_MainWindow) {
    VeskInitResources();
    initialPalette = QApplication::palette();
    static_winprt = this;

    ControlLiveLib = new CLiveLib(this);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, &MainWindow::availableGeometryChanged);
    WebUserAgent = QStringLiteral("VESK Kordanel(_%1_)Linux").arg(QLatin1String(version)).toUtf8();

    localServer = new QLocalServer(this);
    connect(localServer, &QLocalServer::newConnection, this, &MainWindow::receiveICPMessage);
    // Queued: the next import starts once the one that ended has left its dialog.
    connect(ImportGate::instance(), &ImportGate::idle, this, &MainWindow::importWaiting,
            Qt::QueuedConnection);
    if (SingleInstance::Listen(localServer))
        qCInfo(lcInstance, "listening as the first instance");
    else
        qCWarning(lcInstance, "cannot listen for later starts: %s", qPrintable(localServer->errorString()));

    currentLanguage = QLocale::English;
    windowLocale = LocaleOfLanguage(currentLanguage);
    translator = nullptr;
    qtTranslator = nullptr;
    loadLanguage(QLocale::English);
    platform.mainWindow = this;
    setAcceptDrops(true);

    inisettings = new QSettings();
    // Written only where its file stays whole: a full disk must never leave an empty one.
    SettingsStore::guard(inisettings);
    inipath =
        QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/VeskKordanel/");
    inisettings->setFallbacksEnabled(false);
    if (!inipath.isEmpty()) QDir().mkpath(inipath);
    MakeSettingsPrivate();
    // Keys the stored credentials: before anything reads an enciphered setting or phonebook.
    LoadInstallationId(inipath);
    // One that could not be kept (a full disk at the first start) is kept before the settings
    // take anything enciphered with it; until then they are not written.
    SettingsStore::writeFirst(inisettings, inipath + QLatin1String(kInstallationIdFile),
                              [] { return StoreInstallationId(inipath); });
    ControlLiveLib->settings = inisettings;
    ControlLiveLib->ReadBuiltInSettings(*inisettings);
    // An editor run that ended without closing may have left its file half way through edits.
    Edit::repairTest();

    setWindowFlags(windowType() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    QDir::setSearchPaths(QStringLiteral("product"), {QStringLiteral(":/")});

    ui->setupUi(this);
    setFixedSize(minimumSize());

    for (const char* file : kFontFiles) QFontDatabase::addApplicationFont(QLatin1String(file));
    QFont::insertSubstitutions(QLatin1String(kFontFamily), VeskFontFamilies());
    fontsize = static_cast<float>(logicalDpiY() / 7.384615384615385);
    QFont font = QApplication::font();
    font.setFamily(QLatin1String(kFontFamily));
    font.setPixelSize(static_cast<int>(fontsize));
    QApplication::setFont(font);

    setWindowTitle(QLatin1String(kTitle));
    ApplyStoredGeometry();
    createMenus();
    ConnectMenuActions();

    const QString proxyQuery =
        inisettings->value(QLatin1String(kProxyQueryKey), QLatin1String(kProxyQueryDefault)).toString();
    proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(proxyQuery)));

    aboutBox = new about(nullptr);
    connect(aboutBox, &about::SwitchToLive, this, &MainWindow::ShowLiveWindow);
    createAudioIO();
    createOptions();
    SetOptions();
    CheckCommandLine(commandline);

    ui->actionFTP->setVisible(SettingOn("Upload/FTP/On"));
    for (QAction* a : {ui->actionOMT, ui->actionDIRA, ui->actionFT, ui->actionSTORY}) a->setVisible(false);
    ui->actionOMT->setText(QStringLiteral("DigaMailbox"));
    ui->actionOMT->setShortcut(QKeySequence(QStringLiteral("D")));

    CreateChooser();
    connect(ControlLiveLib, &CLiveLib::DefaultRecordingFolderError, this,
            &MainWindow::DefaultRecordingFolderError, Qt::QueuedConnection);
    connect(ControlLiveLib, &CLiveLib::LiveActive, this, &MainWindow::LiveActive);

    stack = new QStackedWidget();
    stack->setStyleSheet(QLatin1String(kLogoScreenStyle));
    setCentralWidget(stack);
    createLiveWindow(false);
    createSWUpdate();

    connect(&platform, &xplatform::Open, this, &MainWindow::ActivateMainWindow);
    connect(&platform, &xplatform::Dismiss, ControlLiveLib, &CLiveLib::CallDismiss);
    connect(&platform, &xplatform::Pickup, this, &MainWindow::Pickup, Qt::QueuedConnection);
    ConnectDesktopOpens();

    setWindowIcon(QIcon(QStringLiteral(":/linuxicon")));
    ui->actionAnswering_Machine->setVisible(false);
    createKeyCommands();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    DestroyDialogs();
    clearTranslation();
    // The engine owner outlives the store (it goes with the window's children).
    if (ControlLiveLib != nullptr && ControlLiveLib->settings == inisettings)
        ControlLiveLib->settings = nullptr;
    SettingsStore::close(inisettings);
    inisettings = nullptr;
    MakeSettingsPrivate();
    delete ui;
    ui = nullptr;
    if (static_winprt == this) static_winprt = nullptr;
    if (platform.mainWindow == this) platform.mainWindow = nullptr;
}

// Every window made here goes while the settings store still exists: their destructors and hide
// events store what they keep. A dialog still shown is hidden first, so its own hiding stores
// its place.
void MainWindow::DestroyDialogs() {
    destroyKeyCommands();
    DeleteShown(upload);
    DeleteShown(omtUpload);
    DeleteShown(diraUpload);
    DeleteShown(ftUpload);
    DeleteShown(storyUpload);
    DeleteShown(editor);
    destroySWUpdate();
    delete chooseStation;  // the access-code dialog goes with it
    chooseStation = nullptr;
    pinCode = nullptr;
    destroyAudioIO();
    DeleteShown(chooseUrl);
    delete liveWindow;
    liveWindow = nullptr;
    delete aboutBox;
    aboutBox = nullptr;
    DeleteShown(addStation);
    destroyOptions();
    DeleteShown(chooseName);
    DeleteShown(askToCall);
    destroyPlayer();
    delete localServer;
    localServer = nullptr;
    delete stack;
    stack = nullptr;
}

// The settings file holds credentials: only its user may read it.
void MainWindow::MakeSettingsPrivate() {
    const QString file = inisettings != nullptr ? inisettings->fileName() : QSettings().fileName();
    if (file.isEmpty()) return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.exists() && f.open(QIODevice::WriteOnly)) f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A main window stored where no screen is now means the screens changed since (a monitor gone,
// another arrangement): the other windows' places were stored on those screens too and would
// open them out of sight, so every place goes and each window opens where its form puts it. A
// place that is on a screen is kept with all the others, also when it is where the window opens
// anyway (the top-left corner) or when none was stored yet.
void MainWindow::ApplyStoredGeometry() {
    windowRect = inisettings->value(QLatin1String(kGeometryKey), geometry()).toRect();
    if (QGuiApplication::screenAt(windowRect.topLeft()) == nullptr)
        inisettings->remove(QStringLiteral("Geometry"));
    else if (windowRect != geometry())
        setGeometry(windowRect);
}

void MainWindow::createMenus() {
    fileMenu = menuBar()->addMenu(QString());
    fileMenu->addAction(ui->actionOpen_file_for_playing);
    fileMenu->addAction(ui->actionChoose_file_for_recording);
    fileMenu->addSeparator();
    phonebookMenu = fileMenu->addMenu(QString());
    phonebookMenu->addAction(ui->actionFrom_file);
    phonebookMenu->addAction(ui->actionFrom_internet);
    fileMenu->addAction(ui->actionAdd_Station);
    fileMenu->addSeparator();
    fileMenu->addAction(ui->actionExit);

    toolsMenu = menuBar()->addMenu(QString());
    toolsMenu->addAction(ui->actionSound_file_Player);
    toolsMenu->addAction(ui->actionAudio_Editor);
    toolsMenu->addSeparator();
    for (QAction* a : {ui->actionFTP, ui->actionOMT, ui->actionFT, ui->actionDIRA, ui->actionSTORY})
        toolsMenu->addAction(a);
    toolsMenu->addSeparator();
    for (QAction* a : {ui->actionSelect_a_station, ui->actionSelect_audio_I_O, ui->actionSelect_video_I_O,
                       ui->actionOptions, ui->actionKeyboard_shortcuts})
        toolsMenu->addAction(a);
    toolsMenu->addSeparator();
    toolsMenu->addAction(ui->actionAbout);
    translateMenu();
}

void MainWindow::translateMenu() {
    struct Title {
        QMenu* menu;
        QString text;
    };
    const Title titles[] = {{fileMenu, tr("File")},         {phonebookMenu, tr("Add Phonebook")},
                            {toolsMenu, tr("Tools")},       {settingsMenu, tr("Settings")},
                            {presenceMenu, tr("Presence")}, {hostMenu, tr("Host")}};
    for (const Title& t : titles) {
        if (t.menu != nullptr) t.menu->setTitle(t.text);
    }
}

void MainWindow::ConnectMenuActions() {
    struct Binding {
        QAction* action;
        void (MainWindow::*slot)();
    };
    const Binding bindings[] = {
        {ui->actionOpen_file_for_playing, &MainWindow::FileForPlaying},
        {ui->actionChoose_file_for_recording, &MainWindow::FileForRecording},
        {ui->actionSelect_a_station, &MainWindow::ChooseStations},
        {ui->actionAbout, &MainWindow::ShowAboutWindow},
        {ui->actionFrom_file, &MainWindow::PhonebookFromFile},
        {ui->actionFrom_internet, &MainWindow::PhonebookFromInternetMenu},
        {ui->actionSelect_audio_I_O, &MainWindow::SelectAudioIO},
        {ui->actionAdd_Station, &MainWindow::AddStation},
        {ui->actionOptions, qOverload<>(&MainWindow::ShowOptions)},
        {ui->actionAudio_Editor, &MainWindow::ShowEditor},
        {ui->actionOMT, &MainWindow::ShowOMT},
        {ui->actionFTP, &MainWindow::ShowFTP},
        {ui->actionDIRA, &MainWindow::ShowDIRA},
        {ui->actionFT, &MainWindow::ShowFT},
        {ui->actionSelect_video_I_O, &MainWindow::SelectVideoIO},
        {ui->actionSTORY, &MainWindow::ShowSTORY},
        {ui->actionInvite_guest, &MainWindow::HostInviteGuest},
        {ui->actionMixing_console, &MainWindow::HostMixingConsole},
        {ui->actionLogging, &MainWindow::HostLogging},
        {ui->actionManager, &MainWindow::HostManager},
        {ui->actionSound_file_Player, &MainWindow::ShowPlayer},
        {ui->actionKeyboard_shortcuts, &MainWindow::ShowKeyboardEditor},
    };
    for (const Binding& b : bindings) connect(b.action, &QAction::triggered, this, b.slot);
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
}

// ---- start-up completion and the window's own events ------------------------------------------

void MainWindow::FinishStartup() {
    ActivateMe();
    for (QAction* a : {ui->actionOpen_file_for_playing, ui->actionChoose_file_for_recording,
                       ui->actionSound_file_Player, ui->actionAudio_Editor})
        a->setVisible(true);
    NewOptions();
    ChooserStartup();
    ShowLiveScreenAtStart();
    if (aboutBox != nullptr && aboutBox->isVisible()) aboutBox->retranslate();
    ui->actionSelect_video_I_O->setVisible(false);
    if (firstStart != 0) {
        StartConfigSource();
        doURI();
        firstStart = 0;
    }
}

void MainWindow::ActivateMe() {
    repaint();
    // A window the display does not show yet cannot take the focus (X answers with an error);
    // the window manager activates it when it maps it.
    if (windowHandle() != nullptr && windowHandle()->isExposed()) activateWindow();
    if (stack != nullptr && stack->currentWidget() != nullptr)
        stack->currentWidget()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ActivateMe();
}

void MainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    windowRect = geometry();
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kGeometryKey), windowRect);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    movePlayerAlong(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
}

// ---- links and messages from outside ----------------------------------------------------------

// Each connection is read as it comes, beside the others and the window's own work.
void MainWindow::receiveICPMessage() {
    while (QLocalSocket* socket = localServer != nullptr ? localServer->nextPendingConnection() : nullptr) {
        auto* message = new HandedMessage(socket, handOverLimitMs);
        // Queued: what the message opens (a question, the import dialog) runs from the window's
        // own loop, not from inside the socket's signal.
        connect(message, &HandedMessage::received, this, &MainWindow::takeHandedMessage,
                Qt::QueuedConnection);
        connect(message, &HandedMessage::dropped, this, [limit = handOverLimitMs](HandedMessage::Drop why) {
            if (why == HandedMessage::Drop::TooLong)
                qCWarning(lcInstance, "a handed-over message longer than %d bytes was dropped",
                          SingleInstance::maxBytes);
            else if (why == HandedMessage::Drop::TooSlow)
                qCWarning(lcInstance, "a handed-over message not ended within %d ms was dropped", limit);
            else
                qCWarning(lcInstance, "a handed-over message cut by a failed connection was dropped");
        });
    }
}

void MainWindow::takeHandedMessage(const QByteArray& data) {
    if (!data.isEmpty()) {
        qCInfo(lcInstance, "handed-over message: %d bytes, sha256 %s", data.size(),
               QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().constData());
        if (CheckCommandLine({QCoreApplication::applicationFilePath().toLatin1(), data})) return;
    }
    activateWindow();
    raise();
}

// A file named relative to a folder that its start could not name is told, and not looked for
// in this program's own folder, where a file of that name would be another one.
bool MainWindow::CheckCommandLine(QList<QByteArray> line) {
    if (line.size() >= 2 && !line.at(1).isNull()) {
        const QString text = SingleInstance::TextOfArgument(line.at(1));
        const int unnamed = HandedArgument::FolderError(line.at(1));
        if (unnamed != 0)
            QTimer::singleShot(0, this, [this, text, unnamed] {
                TellFileRefused(text, HandedArgument::FolderRefusal(unnamed, text));
            });
        else if (!text.isEmpty())
            newURL(text);
    }
    return line.size() >= 2;
}

// A file manager may hand a file over as a "file:" address: it is taken as the file's path.
void MainWindow::newURL(QString link) {
    const QUrl url(link);
    if (link.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) && url.isLocalFile())
        link = url.toLocalFile();
    pendingLink = link;
    if (chooseStation != nullptr && firstStart == 0) doURI();
}

bool MainWindow::engineIdle() const {
    return BusyReasons().isEmpty();
}

// Taken only while the engine owner is idle: a station or a file that changed the engine's
// station or opened a dialog now would disturb what runs.
void MainWindow::doURI() {
    const QString link = pendingLink;
    pendingLink.clear();
    if (link.isEmpty()) return;
    const QStringList busy = BusyReasons();
    if (busy.isEmpty())
        onReceiveIntentInfo(link);
    else
        TellNotTaken(link, busy);
}

// A dropped web link is handed on as it is, so that it is told (and not lost as an empty name).
void MainWindow::openDropFile(QUrl file) {
    newURL(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

// Only files and links are taken: a drop of anything else (plain text) would go nowhere,
// so it is refused from the start, as a drop while busy is.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (engineIdle() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    for (const QUrl& url : event->mimeData()->urls()) openDropFile(url);
}

// The desktop's file-open events (a link or file opened with the running program) take the way
// of a second start's argument: the same dispatch, the same refusals while busy.
void MainWindow::ConnectDesktopOpens() {
    auto* app = qobject_cast<AppOSX*>(QCoreApplication::instance());
    if (app == nullptr) return;
    connect(app, &AppOSX::newURL, this, &MainWindow::newURL);
    connect(app, &AppOSX::newPhonebookURL, this, &MainWindow::newURL);
    connect(app, &AppOSX::openDropFile, this, &MainWindow::openDropFile);
}

void MainWindow::PhonebookFromInternetMenu() {
    PhonebookFromInternet(QString());
}
void MainWindow::PhonebookFromInternetOk() {
    QMessageBox box(QMessageBox::Information, tr("Load PhoneBook"), tr("Phone book loaded successfully"),
                    QMessageBox::NoButton, this);
    CenterBox(&box);
    box.exec();
}

// ---- looks and languages -----------------------------------------------------------------------

void MainWindow::nightMode(int mode) {
    if (mode == appliedLookMode) return;
    appliedLookMode = mode;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (mode >= 0) {
        QString sheet = loadStyleSheet(QStringLiteral(":/baseDesktop"));
        sheet += loadStyleSheet(mode == 0 ? QStringLiteral(":/lightStyle%1").arg(QLatin1String("VeskDesk"))
                                          : QStringLiteral(":/darkStyle%1").arg(QLatin1String("VeskDesk")));
        qApp->setStyleSheet(sheet);
        QApplication::restoreOverrideCursor();
        return;
    }
    const bool dark = platform.systemInDarkMode();
    const QColor accent(platform.systemAccentColor());
    const QString selectionText = selectionTextColour(accent);
    QApplication::setPalette(dark ? DarkDesktopPalette(accent) : initialPalette);
    const QString button = QApplication::palette().color(QPalette::Button).lighter(120).name();
    qApp->setStyleSheet(
        QStringLiteral("QWidget { selection-color: %1; selection-background-color: %2;}"
                       "QAbstractItemView::item { min-height: 1.2em; padding: 0.1em; }"
                       "QDialog QAbstractButton{ min-height: 1.2em;  min-width: 1.2em; }"
                       "QCheckBox { spacing: 0.3em;}QRadioButton { spacing: 0.3em;}"
                       "QAbstractItemView::item:selected { outline: none; color: %1; background-color: %2; }"
                       "QAbstractButton[autoRepeatDelay=\"0\"] { border: none; }"
                       "QWidget#scrollAreaWidgetContents{ background-color: %3; }"
                       "QWidget#scrollAreaWidgetContents_2{ background-color: %3; }"
                       "QSlider::handle:vertical:disabled {image:none;}")
            .arg(selectionText, accent.name(), button));
    QApplication::restoreOverrideCursor();
}

QString MainWindow::loadStyleSheet(const QString& path) {
    if (path.isEmpty()) return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QByteArray text = file.readAll();
    const int zero = text.indexOf('\0');
    if (zero >= 0) text.truncate(zero);
    return QString::fromLatin1(text);
}

void MainWindow::retranslate(QLocale::Language language) {
    if (language == currentLanguage) return;
    currentLanguage = language;
    loadLanguage(language == QLocale::AnyLanguage ? QLocale::system().language() : language);
    windowLocale = LocaleOfLanguage(currentLanguage);
    ui->retranslateUi(this);
    setWindowTitle(QLatin1String(kTitle));
    translateMenu();
    // Every window that exists follows, shown or hidden, so that none opens in the old language.
    if (liveWindow != nullptr) liveWindow->retranslate();
    if (player != nullptr) player->retranslate();
    if (aboutBox != nullptr) aboutBox->retranslate();
    if (omtUpload != nullptr) omtUpload->retranslate();
    if (upload != nullptr) upload->retranslate();
    retranslateSetupDialogs();
    if (chooseStation != nullptr) chooseStation->retranslate();
    if (editor != nullptr) editor->retranslate();
    retranslateDira();
    if (addStation != nullptr) addStation->retranslate();
    if (pinCode != nullptr) pinCode->retranslate();
    if (askToCall != nullptr) askToCall->retranslate();
    if (chooseUrl != nullptr) chooseUrl->retranslate();
    if (keyCommands != nullptr) keyCommands->retranslate();
    platform.retranslate();
}

// English has a catalogue too: it holds the singular and plural forms of texts with a count.
void MainWindow::loadLanguage(QLocale::Language language) {
    clearTranslation();
    if (language == QLocale::English) {
        installProgramTranslation(QStringLiteral("en"));
        return;
    }
    if (!installProgramTranslation(QLocale(language).bcp47Name())) {
        if (currentLanguage != QLocale::AnyLanguage)
            RunWarning(this, tr("Language"),
                       tr("Cannot find %1 Translation Resource").arg(QLocale::languageToString(language)));
        currentLanguage = QLocale::English;
        installProgramTranslation(QStringLiteral("en"));
    }
    // Qt's own texts (standard buttons, file dialogs, text field menus). Loaded by locale: Qt
    // ships Portuguese only per country, and of those only Brazil's (qt_pt_BR, the language's
    // default locale) covers Qt 5's standard buttons.
    qtTranslator = new QTranslator(this);
    if (qtTranslator->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator);
    } else {
        delete qtTranslator;
        qtTranslator = nullptr;
    }
}

bool MainWindow::installProgramTranslation(const QString& bcp47) {
    translator = new QTranslator(this);
    if (translator->load(QStringLiteral(":/translation_%1.qm").arg(bcp47))) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    translator = nullptr;
    return false;
}

void MainWindow::clearTranslation() {
    for (QTranslator** t : {&translator, &qtTranslator}) {
        if (*t == nullptr) continue;
        QCoreApplication::removeTranslator(*t);
        delete *t;
        *t = nullptr;
    }
}

// ---- settings hand-over ------------------------------------------------------------------------

// The look, the engine owner, the theme images, the about box and the chooser first; then the
// live screen and an open editor; the language last, so every window it retranslates already
// has its new settings.
void MainWindow::SetOptions() {
    if (options != nullptr)
        SetOptionsFromDialog();
    else
        SetOptionsFromStore();
    SetLiveOptions();
    SetEditorOptions();
    retranslate(LanguageSetting());
    if (ControlLiveLib != nullptr && inisettings != nullptr)
        ControlLiveLib->ReadBuiltInSettings(*inisettings);
}

// Until the settings dialog exists, the look, the theme images and the language come straight
// from the store, with the dialog's defaults.
void MainWindow::SetOptionsFromStore() {
    const auto value = [](const char* key, const QVariant& fallback) {
        return inisettings != nullptr ? inisettings->value(QLatin1String(key), fallback) : fallback;
    };
    nightMode(value("Options/ThemeStyle", 1).toInt());
    SetEngineOptions();
    VeskSelectTheme(value("Options/DisplayTheme", 0).toInt());
    if (aboutBox != nullptr)
        aboutBox->sipUser = Options::decrypt(value("Options/eDefaultUser", QString()).toString());
    ChooserOptions();
}

QLocale::Language MainWindow::LanguageSetting() const {
    if (options != nullptr) return static_cast<QLocale::Language>(options->languageSet);
    const QVariant stored =
        inisettings != nullptr ? inisettings->value(QStringLiteral("Options/LanguageSet"), 31) : QVariant(31);
    return static_cast<QLocale::Language>(stored.toInt());
}

void MainWindow::NewOptions() {
    SetOptions();
    ui->actionFTP->setVisible(SettingOn("Upload/FTP/On"));
    SetEditorSwitches();
    m_configLoaded = true;
}

// ---- dialogs -------------------------------------------------------------------------------------

void MainWindow::ShowDialog(QDialog* dialog, bool unused) {
    Q_UNUSED(unused);
    if (dialog == nullptr) return;
    dialog->show();
    dialog->raise();
}

void MainWindow::hideDialog(QDialog* dialog, bool backToMain) {
    if (dialog != nullptr) dialog->hide();
    if (backToMain) ActivateMe();
}

void MainWindow::ShowAboutWindow() {
    if (aboutBox != nullptr) aboutBox->show();
}

void MainWindow::ShowLiveWindow() {
    if (aboutBox != nullptr) aboutBox->hide();
    ActivateMe();
}

// The platform's "open" and the live screen leave an active player or an open editor in front.
void MainWindow::ActivateMainWindow() {
    if (player != nullptr && player->isVisible()) return;
    if (editor == nullptr) ActivateMe();
}

void MainWindow::AskToCall(QString name) {
    if (askToCall == nullptr) {
        askToCall = new asktocall(this);
        connect(askToCall, &asktocall::hideme, this, &MainWindow::HideAskToCall);
        if (liveWindow != nullptr)
            connect(askToCall, &asktocall::Call, liveWindow, &LiveBase::StartStopMicConnect);
    }
    askToCall->setWindowTitle(QLatin1String(kTitle));
    // Call calls the current station, the one just added; one whose codec this build cannot send
    // would fail, so the question says why and offers Done only.
    std::function<QString()> refusal;
    if (chooseStation != nullptr) {
        const StationProfile added = chooseStation->currentProfile;
        refusal = [added] { return choosestation::SendRefusal(added); };
    }
    askToCall->showStation(name, refusal);
    askToCall->showNormal();
    askToCall->activateWindow();
    askToCall->raise();
}

void MainWindow::HideAskToCall() {
    if (askToCall != nullptr) askToCall->hide();
    ActivateMe();
}

void MainWindow::enableMenus(bool on) {
    // While the editor is shown it keeps the menus as it set them; the live screen's requests
    // would otherwise switch them off under it.
    if (liveWindow != nullptr && sender() == liveWindow && editor != nullptr && editor->isVisible()) return;
    for (QMenu* menu : {fileMenu, toolsMenu, settingsMenu}) {
        if (menu == nullptr) continue;
        for (QAction* a : menu->actions()) a->setEnabled(on);
    }
    for (QAction* a : {ui->actionAudio_Editor, ui->actionOpen_file_for_playing, ui->actionSound_file_Player,
                       ui->actionExit})
        a->setEnabled(true);
}

void MainWindow::SetPresence(QAction* chosen, int code) {
    for (QAction* a :
         {ui->actionAvailable, ui->actionAway, ui->actionOn_the_phone, ui->actionBusy, ui->actionOffline})
        a->setChecked(a == chosen);
    ControlLiveLib->presenceState = static_cast<PresenceStatus>(code);
    if (ControlLiveLib->engine != nullptr)
        ControlLiveLib->engine->setPresence(static_cast<PresenceStatus>(code));
}

void MainWindow::on_actionAvailable_triggered() {
    SetPresence(ui->actionAvailable, PRESENCE_AVAILABLE);
}
void MainWindow::on_actionAway_triggered() {
    SetPresence(ui->actionAway, PRESENCE_AWAY);
}
void MainWindow::on_actionOn_the_phone_triggered() {
    SetPresence(ui->actionOn_the_phone, PRESENCE_ON_THE_PHONE);
}
void MainWindow::on_actionBusy_triggered() {
    SetPresence(ui->actionBusy, PRESENCE_BUSY);
}
void MainWindow::on_actionOffline_triggered() {
    SetPresence(ui->actionOffline, PRESENCE_OFFLINE);
}

// Dialogs of later windows: until they exist their actions do nothing.
void MainWindow::SelectVideoIO() {}
void MainWindow::ShowOptions() {
    ShowOptions(-1, QString());
}
void MainWindow::ShowOptions(int tab) {
    ShowOptions(tab, QString());
}
void MainWindow::ShowOMT() {}
void MainWindow::ShowDIRA() {}
void MainWindow::ShowFT() {}
void MainWindow::ShowSTORY() {}

void MainWindow::HideVideoIO() {
    hideDialog(videoIO, true);
}
void MainWindow::HideFTUpload() {
    hideDialog(ftUpload, false);
    RaiseEditorOrActivate();
}

// After an upload dialog closes, the editor that handed it the file comes back to the front.
void MainWindow::RaiseEditorOrActivate() {
    if (editor == nullptr) return ActivateMe();
    editor->raise();
    editor->activateWindow();
}

int MainWindow::MigrateFrom32bit() {
    return 0;
}
void MainWindow::SetOnThePhone(bool) {}
void MainWindow::LiveShortcut(int) {}
void MainWindow::createSettings() {}
void MainWindow::SettingsClicked(QRect) {}
void MainWindow::HideSettings() {}
void MainWindow::EditPlay(long long) {}
void MainWindow::EditStop() {}
void MainWindow::OpenFT(QString, bool) {}
void MainWindow::OpenSTORY(QString, int) {}
void MainWindow::HideSTORYUpload() {}
void MainWindow::HostInviteGuest() {}
void MainWindow::HostMixingConsole() {}
void MainWindow::HostManager() {}
void MainWindow::HostLogging() {}
void MainWindow::ShowVideoIn(bool) {}
void MainWindow::ShowVideoPlay(bool) {}
void MainWindow::CheckVideoInUpdate() {}
void MainWindow::MigrateAllUsers() {}
void MainWindow::showExpanded() {
    show();
}
