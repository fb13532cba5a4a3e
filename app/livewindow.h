// The live screen: connect, microphone, record and play buttons, cue, headphone and talkback,
// the two faders, the file and station buttons, the display (station, antenna, connection
// time, status line, LED, counters, clock, meters) and its four looks in both orientations.
#pragma once

#include "livebase.h"

class NoticeBox;
class QAbstractButton;
class QFileDialog;
class QToolButton;
namespace Ui {
class LiveWindow;
}

class LiveWindow : public LiveBase {
    Q_OBJECT
public:
    explicit LiveWindow(QWidget* parent = nullptr);
    ~LiveWindow() override;

    Ui::LiveWindow* form() const { return ui; }
    void setupWindow();

    bool pushToTalk = false;

    // Colours of the level meter that the look keeps for the whole program.
    static QString meterLitColour;
    static QString meterTopColour;
    // The play-file chooser goes through here when set: a test answers it with a path (or an
    // empty text for a cancel) instead of the modal run.
    static std::function<QString(QFileDialog*)> fileDialogHook;

public slots:
    void retranslate() override;
    void setMicSliderLock(bool on) override;
    void setMicFaderType() override;
    void setShowClock(bool show) override;
    bool askClose() override;
    void checkLandscapeView(QSize size) override;
    void NewOptions() override {}
    bool KeyCmdEvent(KeyCmd cmd, QKeyEvent* event) override;
    void CheckDisplayIndicators() override;
    void UpdatePlayFileName(const QString& text) override;
    void UpdateRecFileName(const QString& text) override;
    void UpdateStationName(const QString& text) override;
    void updateCueButton() override;
    void startShowClock(bool on) override;
    void reloadTheme(int theme) override;
    void newsize(QRect rect) override;
    void PlayFileClicked() override;
    void RecordFileClicked() override;
    void StartStopMic(bool on) override;
    void StartStopMicConnect(bool on) override;
    void StartStopRecording(bool on) override;
    void AutoConnectOnStart() override;
    bool on_MicAndCue(bool on) override;
    void NewPlayName(QString file) override;
    void DrawLED(int state) override;
    void NewProfile(StationProfile* station, int presence) override;
    void StartEditPlay(qint64 ms) override;
    void StartPlay(qint64 ms) override;
    void StopPlay() override;
    void redrawPlay() override;
    void redrawRecord() override;
    void redrawConnectionTime() override;
    void RecordFileIncremented(int number) override;
    void UpdateCall(QString text, int code) override;
    void setPresenceLiveWindow(int state) override;
    void UpdateStatusLabel(QStringList lines) override;
    void showTime() override;

    void AlwaysConnectedCheck();
    void setPushToTalk(bool show, bool talk);
    void PushToTalk_toggle();
    void unTalkDelayed();
    void AutoAnswer();
    void RequestAudioAccess();
    void presetChanged() {}

    // The connection time as the display shows it.
    static QString ConnectionTimeText(quint64 ms);
    // The antenna frame (index into antennaStyles) for a connection time while sending.
    static int AntennaFrame(quint64 ms);

private slots:
    void on_ConnectButton_toggled(bool on);
    void on_MicButton_toggled(bool on);
    void on_RecordButton_toggled(bool on);
    void on_PlayButton_toggled(bool on);
    void on_HeadPhoneButton_toggled(bool on);
    void on_MicLevel_valueChanged(int v);
    void on_HeadPhoneLevel_valueChanged(int v);
    void on_Station_clicked();
    void on_Settings_clicked();
    void on_PushToTalk_pressed();
    void on_PushToTalk_released() {}
    void on_DirButton_toggled(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void LogButtonPlaces();
    // The trying look, painted at once, before the engine owner is called.
    void ShowTrying(QToolButton* button, const QString* styles);
    void SetLook(QToolButton* button, const QString* styles, int look);
    void SetChecked(QAbstractButton* button, bool on);
    void SetCheckedQuietly(QAbstractButton* button, bool on);
    void ConnectOn();
    void ConnectOff();
    // Microphone on; the trying look first unless the screen answers a call by itself.
    void MicOnStart(bool trying);
    bool BeginSwitchOff(QToolButton* button, const QString* styles, unsigned flag);
    void MicOff();
    void ReportMicRefusal(const QString& e);
    void StopPath();
    void StartOwnerPlay(qint64 ms, bool editor);
    void ReportPlayRefusal(const QString& e);
    // Shows what the owner said of a recording that takes nothing; `waiting` marks the notice
    // that Record waits for the microphone, which goes once it is on or Record is off.
    void TellRecordNotice(const QString& text, bool waiting);
    void EndRecordWait();
    void ShowIdle();
    // The play and recording names of what runs, in place of the form's placeholders.
    void ShowRunningNames();
    void StoreFaders();
    void SetReturnLevel(double dB);
    void ShowFaderTips();
    void ApplySizes(float s);
    void ApplyStyles(float s);
    void KeepLedBesideIn(float s);
    int MeterNamesPixels(float s) const;
    void FitDisplayLines(float s);
    void ApplyButtonLooks();
    int StationProtocol() const;
    void CallMessage(QMessageBox::Icon icon, const QString& text, bool activate = false);
    void CallRefused(const QString& text, const char* second);
    void ReconnectOverIpv4();

    Ui::LiveWindow* ui;
    // The box TellRecordNotice shows, while it is open (it deletes itself on close).
    QPointer<NoticeBox> recordNotice;
    bool recordNoticeWaits = false;
};
