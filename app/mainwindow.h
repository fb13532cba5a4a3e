// The one top-level window. It creates the engine owner, the settings store and the data folder,
// the single-instance server, its form with the menus, every dialog that must exist from the
// start, the central stack with the live screen, and completes the start-up on the first turn of
// the event loop. Dialogs made on first use are null until then; every use is guarded.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>

#include "engine/core/StationProfile.h"
#include "singleinstance.h"

class CLiveLib;
class LiveWindow;
class about;
class choosestation;
class chooseaudioio;
class addstation;
class ChooseURL;
class Options;
class ConfigSource;
class swupdate;
class Edit;
class choosename;
class Upload;
class uploadOMT;
class uploadDIRA;
class asktocall;
class stationpincode;
class Player;
class KeyCommands;
class QDialog;
class QKeyEvent;
class QLocalServer;
class QMenu;
class QMessageBox;
class NoticeBox;
class QStackedWidget;
class QTranslator;
class Ui_MainWindow;
struct presence;
enum class LinkForm;

// Replaces every occurrence of a text in the widget's style sheet.
void replacestylesheetpart(QWidget* widget, QString from, QString to);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    static MainWindow* instance();

    // ---- the window's own state ------------------------------------------------------------
    int firstStart = 1;   // start-up not yet completed
    QString pendingLink;  // a link or file waiting to run
    QRect windowRect;     // as read from or written to "Geometry/MainWindow"

    // ---- windows the main window owns; null while absent ------------------------------------
    LiveWindow* liveWindow = nullptr;
    about* aboutBox = nullptr;
    choosestation* chooseStation = nullptr;
    chooseaudioio* chooseAudioIO = nullptr;
    QDialog* videoIO = nullptr;        // never created
    addstation* addStation = nullptr;  // created on first use
    ChooseURL* chooseUrl = nullptr;    // created on first use, deleted when hidden
    QStackedWidget* stack = nullptr;   // the live screen at index 0
    Ui_MainWindow* ui = nullptr;
    Options* options = nullptr;
    swupdate* swUpdate = nullptr;
    Edit* editor = nullptr;            // created on first use, deleted when hidden
    choosename* chooseName = nullptr;  // recreated for every request
    Upload* upload = nullptr;          // created on first use
    uploadOMT* omtUpload = nullptr;    // the broadcaster upload dialogs: made on first use
    uploadDIRA* diraUpload = nullptr;  // (no menu opens them)
    QDialog* ftUpload = nullptr;       // never created
    QDialog* storyUpload = nullptr;    // never created
    QLocalServer* localServer = nullptr;
    // How long a later start's message may take to arrive whole.
    int handOverLimitMs = SingleInstance::messageLimitMs;
    asktocall* askToCall = nullptr;
    stationpincode* pinCode = nullptr;  // parent: the station chooser
    Player* player = nullptr;           // created on first use
    KeyCommands* keyCommands = nullptr;
    QPalette initialPalette;
    QMenu* fileMenu = nullptr;
    QMenu* phonebookMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* settingsMenu = nullptr;  // never created
    QMenu* presenceMenu = nullptr;  // never created
    QMenu* hostMenu = nullptr;      // never created
    QLocale::Language currentLanguage = QLocale::English;
    QTranslator* translator = nullptr;
    QTranslator* qtTranslator = nullptr;

    static bool m_configLoaded;
    // The look last applied; -2 before the first.
    static int appliedLookMode;

    // ---- menus, looks, settings ----------------------------------------------------------------
    void createMenus();
    void translateMenu();
    QString loadStyleSheet(const QString& path);
    // Text on the accent colour of the desktop-following look: black on a light accent, else white.
    static QString selectionTextColour(const QColor& accent);
    void retranslate(QLocale::Language language);
    void loadLanguage(QLocale::Language language);
    bool installProgramTranslation(const QString& bcp47);
    void clearTranslation();
    void SetOptions();
    void createLiveWindow(bool init);
    void initLiveWindow();
    // The audio device dialog and the update check (mainwindow_setup.cpp).
    void createAudioIO();
    void createSWUpdate();
    void retranslateSetupDialogs();
    void retranslateDira();
    void destroySWUpdate();
    void destroyAudioIO();
    // The settings dialog (mainwindow_options.cpp).
    void createOptions();
    void destroyOptions();
    void SetOptionsFromDialog();

    // ---- provisioning (mainwindow_config.cpp) ---------------------------------------------------
    ConfigSource* configSource = nullptr;
    bool pluginTabsSet = false;
    // Creates the source, wires it to the settings dialog, the chooser and the live screen, and
    // has it deliver the object once.
    void StartConfigSource();
    // The settings dialog's tab set-up, once, when the live screen is first shown.
    void SetPluginTabsOnce();

    // ---- links and messages from outside ---------------------------------------------------------
    bool CheckCommandLine(QList<QByteArray> line);
    // Takes the desktop's file-open events when the application object classifies them.
    void ConnectDesktopOpens();
    void doURI();
    // True when nothing is recorded or played and the engine owner is not on air.
    bool engineIdle() const;
    // What keeps the engine owner busy, in words ("a recording is running", ...); empty when idle.
    QStringList BusyReasons() const;
    void CreateAddStation();
    void TellStationInputKept();
    void openStationLink(const QString& link);
    void ShowLinkRefusal(const QString& text);
    // A link or file handed over while the engine owner is busy is not taken; the user is told
    // why, in a box that leaves the live screen to be worked.
    void TellNotTaken(const QString& link, const QStringList& reasons);
    // Why a file handed over (of the given form) cannot be opened, in words; empty when it can.
    QString HandedFileRefusal(const QString& handed, LinkForm form) const;
    // A file handed over that cannot be opened is told with the reason, in the same box.
    void TellFileRefused(const QString& handed, const QString& reason);
    // Adds a phonebook file to the chooser; one that cannot be added is told with the reason.
    void AddPhonebookFile(const QString& path);
    // Shows the one box for what was handed over and not taken, made on first use.
    void TellHandedOver(const QString& title, const QString& text);
    // The box TellHandedOver shows, while it is open (it deletes itself on close).
    QPointer<NoticeBox> notTakenBox;
    // The box ShowRecordWarning shows, while it is open.
    QPointer<NoticeBox> recordWarningBox;

    // ---- keyboard commands (mainwindow_keys.cpp) --------------------------------------------------
    void createKeyCommands();
    void destroyKeyCommands();
    // The main window is active and shows the live screen.
    bool liveScreenActive() const;
    bool keyDialogActive() const;
    bool playerActive() const;
    int playerKeyCommand(int command, QKeyEvent* event);
    static bool isFirstKeyDelivery(QObject* watched);
    bool claimsShortcut(QKeyEvent* event) const;
    bool routeKeyCommands(QKeyEvent* event);
    int liveKeyCommand(int command, QKeyEvent* event);
    int editorKeyCommand(int command, QKeyEvent* event);
    void connectEditorToLiveScreen();
    // The settings an open editor follows (mainwindow_editor.cpp): the recording folder and the
    // theme from SetOptions, the publish switches from NewOptions.
    QString EditorFolder() const;
    void SetEditorOptions();
    void SetEditorSwitches();
    // After an upload dialog: the editor to the front when there is one, else this window.
    void RaiseEditorOrActivate();

    // ---- settings hand-over and upload (mainwindow_handover.cpp, mainwindow_upload.cpp) -----------
    void SetEngineOptions();
    void SetRecordSource(int source);
    // "Options/RTPPort": the non-zero numbers between ";", or 5004 alone when there are none.
    static QList<int> RtpPortList(const QString& text);
    void createUpload();
    // -- name and import dialogs (mainwindow_names.cpp) --
    // One import at a time: a file handed over while an import runs waits its turn.
    void importFile(const QString& file);
    // A play list handed over becomes the live screen's play file while nothing runs.
    void takePlayList(const QString& file);
    // --

public slots:
    void availableGeometryChanged(const QRect& rect);
    void ActivateMe();
    void FinishStartup();
    void nightMode(int mode);
    void NewOptions();

    void receiveICPMessage();
    void takeHandedMessage(const QByteArray& data);
    void newURL(QString link);
    void onReceiveIntentInfo(QString link);
    void openDropFile(QUrl file);
    void PhonebookFromFile();
    void PhonebookFromInternet(QString url);
    void PhonebookFromInternetMenu();
    void NewPhonebookURL(QString url);
    void PhonebookFromInternetOk();
    void doBackupData(QString file);
    void doRestoreData(QString file);

    void ShowDialog(QDialog* dialog, bool unused = false);
    void hideDialog(QDialog* dialog, bool backToMain);
    void ChooseStations();
    void SelectAudioIO();
    void SelectVideoIO();
    void ShowOptions();
    void ShowOptions(int tab);
    void ShowOptions(int tab, QString objectName);
    void ShowKeyboardEditor();
    void ShowAboutWindow();
    void ShowLiveWindow();
    void ActivateMainWindow();
    void FileForPlaying();
    void FileForRecording();
    void NewPlayFile(QString file);
    void ShowEditor();
    void ShowPlayer();
    void OpenFTP(QString file, int update);
    void ShowFTP();
    void ShowOMT();
    void ShowDIRA();
    void ShowFT();
    void ShowSTORY();
    void AddStation();
    void EditStation(StationProfile* station, int phonebook, int number);
    void AskToCall(QString name);
    void Pickup(QString name);
    bool CheckStationPinCode(QString name, QString seed, QString icon);
    void ChooseName(QObject* receiver, const char* member, QString title, QString label, QString comment,
                    QString name, QString format);
    void LiveActive(bool on);
    void enableMenus(bool on);
    void DefaultRecordingFolderError(QString folder);

    void HideChooseStation();
    void HideKeyboardEditor();
    void HideAudioIO();
    void HideVideoIO();
    void HideOptions();
    void HideEditor();
    void HideChooseURL();
    void HideChooseName();
    void HideFTPUpload();
    void HideOMTUpload();
    void HideFTUpload();
    void HideAddStation();
    void HidePlayer();
    void HideSWUpdate();
    void HideAskToCall();

    int MigrateFrom32bit();
    void NewProfile(StationProfile* station, int presenceState);
    void SetOnThePhone(bool on);
    void LiveShortcut(int command);
    void createSettings();
    void SettingsClicked(QRect rect);
    void HideSettings();
    void EditPlay(long long ms);
    void EditStop();
    void OpenOMT(QString file, int update);
    void OpenDIRA(QString file, int update);
    void OpenFT(QString file, bool update);
    void OpenSTORY(QString file, int update);
    void HideDIRAUpload();
    void HideSTORYUpload();
    void HostInviteGuest();
    void HostMixingConsole();
    void HostManager();
    void HostLogging();
    void ShowVideoIn(bool on);
    void ShowVideoPlay(bool on);
    void CheckVideoInUpdate();
    void MigrateAllUsers();
    void showExpanded();

    void on_actionAvailable_triggered();
    void on_actionAway_triggered();
    void on_actionOn_the_phone_triggered();
    void on_actionBusy_triggered();
    void on_actionOffline_triggered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void movePlayerAlong(QMoveEvent* event);
    void destroyPlayer();
    void connectPlayerToLiveScreen();
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    // A recording problem the engine owner reports, shown in a warning box.
    void ShowRecordWarning(QString text);
    // The files handed over while an import ran, one after the other once none runs.
    void importWaiting();

private:
    QStringList waitingImports;
    // The recording folders whose box is up now.
    QStringList foldersBeingTold;
    // The live screen's part of the settings hand-over (mainwindow_live.cpp).
    void SetLiveOptions();
    // Shows the live screen at the end of the start-up when it is still hidden.
    void ShowLiveScreenAtStart();
    void ConnectMenuActions();
    // The station chooser (mainwindow_chooser.cpp).
    void CreateChooser();
    void ChooserOptions();
    void ChooserStartup();
    void ConnectChooserToLiveScreen();
    void ApplyStoredGeometry();
    void SetPresence(QAction* chosen, int code);
    void MakeSettingsPrivate();
    void SetOptionsFromStore();
    // "Options/LanguageSet" as the settings dialog holds it, or as stored without the dialog.
    QLocale::Language LanguageSetting() const;
    // What the main window made, in the order it goes (before the settings store).
    void DestroyDialogs();
};
