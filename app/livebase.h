// The abstract base of the live screen: the state and logic any live screen needs (the play and
// record tick threads, the connection timer, the clock, the microphone pop-up, the selected
// station, the recording set-up and the play file), while the concrete screen supplies the
// widgets. Runs on the GUI thread, except myplayTimer, which runs on the play tick thread.
#pragma once

#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "engine/core/StationProfile.h"
#include "keycmd.h"

class MicPopup;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class TimerThread;

class LiveBase : public QWidget {
    Q_OBJECT
public:
    // What the screen has running (activeFlags).
    enum : unsigned { Playing = 1, Recording = 2, Connected = 4, MicOn = 8 };

    explicit LiveBase(QWidget* parent = nullptr);
    ~LiveBase() override;

    void Init();
    // Why a play file or play list cannot be played, in words: `result` is what the engine
    // owner's SetPlayFile answered for it.
    QString PlayFailure(const QString& file, int result) const;

    // Fader positions to gains and back, by micFaderType.
    double MicValuetodB(int v) const;
    int MicdBtoValue(double dB) const;
    // Places a floating dB label beside a fader's handle and shows it for 1500 ms.
    void setValueLabel(QSlider* slider, QLabel* label, double dB);
    void showValueLabel(QLabel* label);
    // The one timer that hides the floating dB labels, made on first use.
    static QTimer* valueLabelTimer();
    void setButtonText(QPushButton* button, const QString& text);
    // True when the action (the activeFlags bit: 4 disconnect, 8 microphone off, 0 close) may
    // go ahead; asks the "Button Guard" question when a live stream would stop.
    bool testButtonGuard(unsigned what);

    void SetDefaultRecordingFolder(QString folder);
    void UpdatePlayRecFile();
    // The text the play file button shows: the play file's name and, in a list, the item's.
    QString PlayLabelText() const;

    unsigned activeFlags = 0;
    QString stationName;
    QString stationSeed;
    QString stationIcon;
    QString recordingFolder;
    QString recordFormat = QStringLiteral("%b_%n");
    bool buttonGuard = false;
    bool compatMode3 = false;
    bool ownProtocol = false;
    bool micMuteNotCue = false;
    int micFaderType = 0;
    QPointer<MicPopup> micPopup;
    QString antennaStyles[7];
    bool showClock = false;
    float scale = 1.0f;
    float sliderScale = 1.0f;
    QString recordConnectStyles[3];
    QString playMicStyles[3];
    QString headphoneStyle;
    QString cueStyles[4];
    QString displayColour;
    QString textColour;
    QString meterColour;
    // Kept for the main window; nothing else here uses them.
    QString defaultSipServer;
    QString defaultUserName;
    bool keepScreenOn = true;
    bool xTalkCompensation = false;
    bool enablePhoneUI = false;

    TimerThread* playTick = nullptr;
    TimerThread* recordTick = nullptr;
    QTimer* connectionTimer = nullptr;

    // Every message box of the live screen goes through here: a test replaces the modal run by
    // a function that reads the box and answers it (by clicking one of its buttons, or not).
    static std::function<void(QMessageBox*)> messageBoxHook;
    // Prepares and runs a modal box; the clicked button.
    QAbstractButton* RunBox(QMessageBox* box);
    // A modal box with a title and a text from outside shown as plain text.
    void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text, bool plainText = true);

signals:
    void SetOnThePhone(bool on);
    void StopEditPlay();
    void DisableEditWindow();
    void SwitchToABout();
    void ChooseStations();
    void SettingsClicked(QRect where);
    void UpdateUploadFile(QString file);
    void UpdateLastUsed();
    void ActivateMainWindow();
    void EnableMenu(bool on);
    void ChooseName(QObject* receiver, const char* member, QString title, QString label, QString comment,
                    QString name, QString format);
    bool CheckStationPinCode(QString name, QString seed, QString icon);
    void AudioEditor();
    void ShowFTPUpload();
    void ShowOMTUpload();
    void ShowDIRAUpload();
    void ShowFTUpload();
    void ShowSTORYUpload();

public slots:
    virtual void retranslate();
    virtual void setMicSliderLock(bool on) = 0;
    virtual void setMicFaderType() = 0;
    virtual void setShowClock(bool show) = 0;
    virtual void showPhoneUI(bool) {}
    virtual bool askClose() { return true; }
    virtual void setEnablePhoneUI(bool on) { enablePhoneUI = on; }
    virtual void checkLandscapeView(QSize) {}
    virtual void NewOptions() {}
    virtual bool KeyCmdEvent(KeyCmd cmd, QKeyEvent* event) = 0;
    virtual void CheckDisplayIndicators() = 0;
    virtual void UpdatePlayFileName(const QString& text) = 0;
    virtual void UpdateRecFileName(const QString& text) = 0;
    virtual void UpdateStationName(const QString& text) = 0;
    virtual void updateCueButton() = 0;
    virtual void AutoSizeFont(QPushButton* button);
    virtual void startShowClock(bool on);
    virtual void reloadTheme(int) {}
    virtual void newsize(QRect rect) = 0;
    virtual void PlayFileClicked() = 0;
    virtual void RecordFileClicked() = 0;
    virtual void StartStopMic(bool on) = 0;
    virtual void StartStopMicConnect(bool on) = 0;
    virtual void StartStopRecording(bool on) = 0;
    virtual void AutoConnectOnStart() = 0;
    virtual bool on_MicAndCue(bool on) = 0;
    virtual void NewPlayName(QString file);
    virtual void OnAudioError(int inorout);
    virtual void CueButtonToggled(bool on);
    virtual void DrawLED(int state) = 0;
    virtual void NewProfile(StationProfile* station, int presence);
    virtual void StartEditPlay(qint64 ms) = 0;
    virtual void StartPlay(qint64 ms) = 0;
    virtual void StopPlay() = 0;
    virtual void redrawPlay() = 0;
    virtual void redrawRecord() = 0;
    virtual void redrawConnectionTime() = 0;
    virtual void RecordFileIncremented(int number);
    virtual void clibTimer();
    virtual void UpdateCall(QString text, int code) = 0;
    virtual void NewRecordName(QString name, QString format);
    virtual void PlayListFileNrUpdated(int index);
    virtual void setPresenceLiveWindow(int state) = 0;
    virtual void UpdateStatusLabel(QStringList lines) = 0;
    virtual void showTime() = 0;

    void StartStopTimer(int which, int ms);
    void myplayTimer();
    void StartStopLibTimer(int ms);
    void on_Mute(bool mute);
    void on_Cue(bool cue);
    void CueButtonLongpressed();
    void on_micContextMenu(const QPoint& where);
    void on_About_clicked();
    void updateWithJSON(QJsonObject config);
    void applicationStateChanged(Qt::ApplicationState) {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Stops recording and playback, then both ticks, waiting until they have left their loops.
    void StopEverything();

private:
    void StartTick(TimerThread* tick, int ms);
    void StopTick(TimerThread* tick);
    // Clears the engine owner's play file and the stored one; the button shows the prompt.
    void ClearPlayFile();
    void ShowPlayFailure(const QString& file, int result);
    QString PlayListFailure(const QString& list, const QString& reason) const;
};

// The timer that drives the live screen's clock; one for the program (null while the clock is
// off or after its screen is gone).
extern QPointer<QTimer> liveClockTimer;
