// The microphone pop-up of the live screen: microphone mute, cue, fixed cue with its own level
// and the low-cut filter. It writes its state into the engine owner or hands it to the live
// screen by signals, and keeps three settings under "Buttons/".
#pragma once

#include <QDialog>

class QProcess;
namespace Ui {
class MicPopup;
}

class MicPopup : public QDialog {
    Q_OBJECT
public:
    explicit MicPopup(QWidget* parent = nullptr);
    ~MicPopup() override;

    Ui::MicPopup* form() const { return ui; }
    // Sets the switches and the cue level from the engine owner.
    void updateButtons();
    void retranslate();
    void presetChanged();
    void updateStereoControl();

    // "Options/MicMuteNotCue", set by the settings hand-over; nothing here depends on it.
    bool micMuteNotCue = false;

signals:
    void live_mute(bool on);
    void live_cue(bool on);

private slots:
    void on_MicMute_toggled(bool on);
    void on_MicCue_toggled(bool on);
    void on_FixedCue_toggled(bool on);
    void on_dialMonitor_valueChanged(int value);
    void on_LoCut_toggled(bool on);
    void on_StereoIn_toggled(bool) {}
    void on_pushButtonTAVOD_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Ui::MicPopup* ui;
    QProcess* controllerSetup = nullptr;
};
