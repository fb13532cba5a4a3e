// The audio device dialog: the capture and playback devices, the channel mode of each side, the
// routing of device channels to stream channels, and a cue test (microphone to headphones). The
// stored choice reaches the engine owner when the dialog is constructed; OK applies and stores a
// new one, Cancel restores the one the dialog was shown with.
#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "CAudioL.h"

class QComboBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Ui_chooseaudioio;
class matrixSelection;

class chooseaudioio : public QDialog {
    Q_OBJECT
public:
    explicit chooseaudioio(QWidget* parent = nullptr);
    ~chooseaudioio() override;
    chooseaudioio(const chooseaudioio&) = delete;
    chooseaudioio& operator=(const chooseaudioio&) = delete;

    // The choice the dialog holds and hands to the engine owner.
    struct Choice {
        QString interfaceName;
        VeskAudioDevice input{true};
        VeskAudioDevice output{true};
        int monoInput = 0;
        int monoOutput = 0;
        int latency = -10;
        int inputsMode = 0;
        int outputsMode = 0;
    };
    const Choice& choice() const { return now; }
    const QList<VeskAudioDevice>& inputEntries() const { return inEntries; }
    const QList<VeskAudioDevice>& outputEntries() const { return outEntries; }
    // Null until the first show.
    Ui_chooseaudioio* form() const { return setUp ? ui : nullptr; }

    // Where the device records come from; the engine owner's walk unless replaced (tests hand
    // the dialog the records of devices this machine does not have).
    std::function<QList<VeskAudioDevice>(int direction, QString driver, QString device)> deviceSource;

    void retranslate();

signals:
    // Asks the live screen to switch microphone and cue on or off; true when the cue state
    // afterwards is the one asked for. Needs a direct connection; false when nobody listens.
    bool live_cue(bool on);
    void hideme();

public slots:
    void scheduleUpdate();
    void updatedevices();
    void SetAudioIO();
    void SaveToIniSettings();
    void testOk();
    void testAll();
    void testOnMonitor();
    void CheckOVA();
    void ShowSelectionInfo();

    void on_OK_clicked();
    void on_Cancel_clicked();
    void on_checkCue_toggled(bool checked);
    void on_RadioButtonToggled(bool checked);
    void on_valueLatency_editingFinished();
    void on_asio_currentIndexChanged(const QString& text);
    void on_asiodevices_itemSelectionChanged();
    void on_pushButtonTAVOD_clicked();
    void on_pushButtonOVA_clicked();
    void on_UseInputsModes_activated(int index);
    void on_UseOutputsModes_activated(int index);
    void on_inputdevices_itemSelectionChanged();
    void on_outputdevices_itemSelectionChanged();
    void on_AudioInput_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_AudioOutput_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void DeviceChanged(QString pwstrId, QString name, int dwNewState);
    void DefaultDeviceChanged(int flow, int role);
    void presetChanged();
    void on_asiocontrolpanel_clicked();
    void on_InputMatrix_itemSelectionChanged();
    void on_OutputMatrix_itemSelectionChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The widgets and records of one side (input or output).
    struct Side {
        int direction;
        QTreeWidget* devices;
        QComboBox* modes;
        matrixSelection* matrix;
        QList<VeskAudioDevice>* entries;
        VeskAudioDevice* device;
        int* mode;
        QStringList* names;
    };
    Side input();
    Side output();

    void ShowHandler();
    void FirstShow();
    void FillModes(QComboBox* modes, int mode);
    void RefreshSide(const Side& side);
    void SideSelected(const Side& side);
    void CollectSide(const Side& side);
    bool SideComplete(const Side& side) const;
    QList<VeskAudioDevice> ListDevices(int direction, const QString& device);
    void HandOver();
    void ReadChannels(const char* key, VeskAudioDevice* device);
    void WriteChannels(const char* key, const VeskAudioDevice& device, const char* oldPrefix);

    Ui_chooseaudioio* ui;
    Choice now;
    Choice snapshot;
    QList<VeskAudioDevice> inEntries;
    QList<VeskAudioDevice> outEntries;
    QStringList inputNames;
    QStringList outputNames;
    QRect windowRect;
    QTimer* refresh = nullptr;
    bool setUp = false;
};
