// The main window's side of the live screen: building it and wiring it to the engine owner and
// the main window, the settings it takes, the close question, the incoming-call pick-up, and
// the menu entries that act through it.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include "asktocall.h"
#include "chooseaudioio.h"
#include "clivelib.h"
#include "livestore.h"
#include "choosestation.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "micpopup.h"
#include "noticebox.h"
#include "options.h"
#include "uihelpers.h"
#include "upload.h"
#include "xplatform.h"

namespace {

// The live screen asks the platform for the microphone this long after the window is built.
const int kAudioAccessDelayMs = 1000;

// The stored recording folder, or the music folder when it is unusable (a text of one
// character or less, or a folder that cannot be made).
QString RecordingFolderFromStore() {
    const QString stored = StoredValue("Options/DefaultRecordingFolder", QString()).toString();
    if (stored.size() > 1 && QDir().mkpath(stored)) return stored;
    return platform.WritableLocation(LocationKind::Music, QString());
}

}  // namespace

void MainWindow::createLiveWindow(bool init) {
    if (liveWindow != nullptr) {
        stack->removeWidget(liveWindow);
        delete liveWindow;
        liveWindow = nullptr;
    }
    // Until the audio device dialog hands its choice over, the screen uses the system's default
    // input and output.
    if (ControlLiveLib->audioInput.channels.isEmpty() && ControlLiveLib->audioOutput.channels.isEmpty())
        ControlLiveLib->NewAudioIO(QString(), VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    liveWindow = new LiveWindow(this);
    LiveWindow* w = liveWindow;
    connect(qApp, &QGuiApplication::applicationStateChanged, w, &LiveBase::applicationStateChanged);
    connect(w, &LiveBase::SetOnThePhone, this, &MainWindow::SetOnThePhone);
    connect(w, &LiveBase::SwitchToABout, this, &MainWindow::ShowAboutWindow);
    connect(w, &LiveBase::SettingsClicked, this, &MainWindow::SettingsClicked);
    connect(w, &LiveBase::ChooseStations, this, &MainWindow::ChooseStations);
    connect(w, &LiveBase::AudioEditor, this, &MainWindow::ShowEditor);
    connectEditorToLiveScreen();
    connect(w, &LiveBase::ShowFTPUpload, this, &MainWindow::ShowFTP);
    connect(w, &LiveBase::ShowOMTUpload, this, &MainWindow::ShowOMT);
    connect(w, &LiveBase::ShowDIRAUpload, this, &MainWindow::ShowDIRA);
    connect(w, &LiveBase::ShowFTUpload, this, &MainWindow::ShowFT);
    connect(w, &LiveBase::ShowSTORYUpload, this, &MainWindow::ShowSTORY);
    connect(w, &LiveBase::ActivateMainWindow, this, &MainWindow::ActivateMainWindow);
    // Direct: the signal hands the slot's answer back to the screen.
    connect(w, &LiveBase::CheckStationPinCode, this, &MainWindow::CheckStationPinCode, Qt::DirectConnection);
    connect(w, &LiveBase::ChooseName, this, &MainWindow::ChooseName);
    connect(w, &LiveBase::EnableMenu, this, &MainWindow::enableMenus);

    CLiveLib* owner = ControlLiveLib;
    connect(owner, &CLiveLib::PlayListFileNrUpdated, w, &LiveBase::PlayListFileNrUpdated);
    // Queued: codes also come from the datagram worker.
    connect(owner, &CLiveLib::UpdateCall, w, &LiveBase::UpdateCall, Qt::QueuedConnection);
    connect(owner, &CLiveLib::StopPlay, w, &LiveBase::StopPlay);
    connect(owner, &CLiveLib::redrawPlay, w, &LiveBase::redrawPlay);
    connect(owner, &CLiveLib::redrawRecord, w, &LiveBase::redrawRecord);
    connect(owner, &CLiveLib::RecordFileIncremented, w, &LiveBase::RecordFileIncremented);
    connect(owner, &CLiveLib::OnAudioError, w, &LiveBase::OnAudioError);
    connect(owner, &CLiveLib::RecordWarning, this, &MainWindow::ShowRecordWarning, Qt::UniqueConnection);
    // Direct: the dialog's cue test reads the answer.
    if (chooseAudioIO != nullptr)
        connect(chooseAudioIO, &chooseaudioio::live_cue, w, &LiveBase::on_MicAndCue, Qt::DirectConnection);
    if (askToCall != nullptr) connect(askToCall, &asktocall::Call, w, &LiveBase::StartStopMicConnect);
    if (upload != nullptr) connect(w, &LiveBase::UpdateUploadFile, upload, &Upload::init);
    ConnectChooserToLiveScreen();
    connectPlayerToLiveScreen();

    stack->insertWidget(0, w);
    stack->setCurrentWidget(w);
    if (init) {
        initLiveWindow();
        return;
    }
    w->hide();
    QTimer::singleShot(0, this, &MainWindow::FinishStartup);
    QTimer::singleShot(kAudioAccessDelayMs, this, [this] {
        if (liveWindow != nullptr) liveWindow->RequestAudioAccess();
    });
}

namespace {

// The settings the live screen takes, as the settings dialog holds them or, without it, as the
// store has them with the dialog's defaults.
struct LiveSettings {
    QString folder;
    QString sipServer;
    QString user;
    bool keepScreenOn = true;
    bool buttonGuard = false;
    bool micSliderLock = false;
    bool micMuteNotCue = false;
    bool showClock = false;
    bool xTalk = false;
    bool phoneUI = false;
};

LiveSettings FromDialog(const Options& o) {
    LiveSettings l;
    l.folder = o.recordinglocation();
    if (l.folder.isEmpty()) l.folder = RecordingFolderFromStore();
    l.sipServer = o.defaultSipServer;
    l.user = o.defaultUser;
    l.keepScreenOn = o.keepScreenOn;
    l.buttonGuard = o.buttonGuard;
    l.micSliderLock = o.micSliderLock;
    l.micMuteNotCue = o.micMuteNotCue;
    l.showClock = o.showClock;
    l.xTalk = o.xTalkCompensation;
    l.phoneUI = o.enablePhoneUI;
    return l;
}

LiveSettings FromStore() {
    LiveSettings l;
    l.folder = RecordingFolderFromStore();
    l.sipServer = StoredValue("Options/DefaultSipServer", QString()).toString();
    l.keepScreenOn = StoredValue("Options/KeepScreenOn", true).toBool();
    l.buttonGuard = StoredValue("Options/ButtonGuard", false).toBool();
    l.micSliderLock = StoredValue("Options/MicSliderLock", false).toBool();
    l.micMuteNotCue = StoredValue("Options/MicMuteNotCue", false).toBool();
    l.showClock = StoredValue("Options/ShowClock", false).toBool();
    l.xTalk = StoredValue("Options/XTalkCompensation", false).toBool();
    l.phoneUI = StoredValue("Options/EnablePhoneUI", false).toBool();
    return l;
}

}  // namespace

// The live screen's settings in the order it takes them.
void MainWindow::initLiveWindow() {
    LiveWindow* w = liveWindow;
    if (w == nullptr) return;
    const LiveSettings l = options != nullptr ? FromDialog(*options) : FromStore();
    w->SetDefaultRecordingFolder(l.folder);
    w->defaultSipServer = l.sipServer;
    w->defaultUserName = l.user;
    w->keepScreenOn = l.keepScreenOn;
    w->buttonGuard = l.buttonGuard;
    w->setMicSliderLock(l.micSliderLock);
    w->micMuteNotCue = l.micMuteNotCue;
    if (w->micPopup) w->micPopup->micMuteNotCue = l.micMuteNotCue;
    w->setMicFaderType();
    w->setShowClock(l.showClock);
    w->xTalkCompensation = l.xTalk;
    w->setEnablePhoneUI(l.phoneUI);
}

void MainWindow::SetLiveOptions() {
    if (liveWindow == nullptr) return;
    liveWindow->reloadTheme(options != nullptr ? options->displayTheme
                                               : StoredValue("Options/DisplayTheme", 0).toInt());
    initLiveWindow();
    liveWindow->NewOptions();
}

void MainWindow::ShowLiveScreenAtStart() {
    if (liveWindow == nullptr || !liveWindow->isHidden()) return;
    liveWindow->show();
    SetPluginTabsOnce();
    stack->setStyleSheet(QString());
    // The screen missed the station the chooser handed over while it was hidden.
    if (chooseStation != nullptr)
        chooseStation->SetProfile(chooseStation->currentPhonebook, chooseStation->currentStation);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (liveWindow != nullptr && !liveWindow->askClose())
        event->ignore();
    else
        event->accept();
}

void MainWindow::availableGeometryChanged(const QRect& rect) {
    if (liveWindow != nullptr)
        liveWindow->checkLandscapeView(QSize(rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1));
}

void MainWindow::Pickup(QString) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    if (liveWindow != nullptr) liveWindow->StartStopMic(true);
}

void MainWindow::FileForPlaying() {
    if (liveWindow != nullptr) liveWindow->PlayFileClicked();
}

void MainWindow::FileForRecording() {
    if (liveWindow != nullptr) liveWindow->RecordFileClicked();
}

void MainWindow::NewPlayFile(QString file) {
    if (liveWindow != nullptr) liveWindow->NewPlayName(file);
}

// The recording's troubles come unasked, while the user may be on air: one box that waits for
// no answer and keeps clear of the live screen's controls. A further warning while it is open
// is added to it instead of opening another box over the first.
void MainWindow::ShowRecordWarning(QString text) {
    const bool open = recordWarningBox != nullptr && recordWarningBox->isVisible();
    NoticeBox* box = NoticeBox::Open(recordWarningBox, QStringLiteral("recordWarning"), this);
    if (open && box->text().split(QLatin1Char('\n')).contains(text)) {
        box->raise();
        return;
    }
    box->Tell(QMessageBox::Warning, tr("Recording"), open ? box->text() + QLatin1Char('\n') + text : text);
}
