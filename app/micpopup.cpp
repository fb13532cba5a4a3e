#include "micpopup.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QUrl>

#include "clivelib.h"
#include "livestore.h"
#include "ui_micpopup.h"

namespace {

const char kLoCutKey[] = "Buttons/LoCut";
const char kFixedCueKey[] = "Buttons/FixedCue";
const char kCueLevelKey[] = "Buttons/CueLevel";
// The controller maker's page, opened when its set-up program is missing; empty opens nothing.
const char kControllerPageKey[] = "Options/ControllerSetupPage";

}  // namespace

MicPopup::MicPopup(QWidget* parent) : QDialog(parent, Qt::Popup), ui(new Ui::MicPopup) {
    ui->setupUi(this);
    setModal(false);
    const int s = static_cast<int>(fontsize * 0.75);
    ui->frameDefLayout->setSpacing(s);
    setStyleSheet(QStringLiteral("QWidget { font: %1px; }"
                                 "QSlider::groove:vertical{ border-image:url(theme:SliderGroove); }"
                                 "QSlider::handle:vertical {border: 0; height: 36px; width: 24px; "
                                 "image:url(theme:SliderKnob);  margin: 0 -20px;}"
                                 "QSlider::handle:vertical:disabled {image:none;}")
                      .arg(s));
    ui->dialMonitor->setRange(-60, 0);
    const bool loCut = StoredValue(kLoCutKey, false).toBool();
    ui->LoCut->setChecked(loCut);
    ControlLiveLib->setLoCut(loCut);
    const bool fixedCue = StoredValue(kFixedCueKey, false).toBool();
    ControlLiveLib->setFixedCue(fixedCue);
    ui->FixedCue->setChecked(fixedCue);
    ControlLiveLib->setCueLevel(StoredValue(kCueLevelKey, 0).toInt());
    presetChanged();
}

MicPopup::~MicPopup() {
    delete ui;
}

void MicPopup::updateButtons() {
    // The check boxes follow the engine owner; their own signals would only echo the change back.
    {
        const QSignalBlocker b1(ui->MicCue);
        const QSignalBlocker b2(ui->MicMute);
        const QSignalBlocker b3(ui->FixedCue);
        ui->MicCue->setChecked(ControlLiveLib->isCueOn());
        ui->MicMute->setChecked(ControlLiveLib->inputMuted);
        ui->FixedCue->setChecked(ControlLiveLib->isFixedCue());
    }
    ui->frameMon->setEnabled(ControlLiveLib->isFixedCue());
    ui->dialMonitor->setValue(ControlLiveLib->cueLevel());
    ui->editMonitor->setText(QString::number(ui->dialMonitor->value()));
}

void MicPopup::retranslate() {
    ui->retranslateUi(this);
}

void MicPopup::presetChanged() {
    resize(minimumSize());
    ui->tavoPreset->hide();
    ui->pushButtonTAVOD->hide();
    ui->FixedCue->show();
    ui->labelFixedCue->show();
    updateButtons();
}

void MicPopup::updateStereoControl() {
    ui->StereoIn->hide();
    ui->labelStereoIn->hide();
}

void MicPopup::on_MicMute_toggled(bool on) {
    emit live_mute(on);
}

void MicPopup::on_MicCue_toggled(bool on) {
    emit live_cue(on);
}

void MicPopup::on_FixedCue_toggled(bool on) {
    ControlLiveLib->setFixedCue(on);
    ui->frameMon->setEnabled(ControlLiveLib->isFixedCue());
}

void MicPopup::on_dialMonitor_valueChanged(int value) {
    ui->editMonitor->setText(QString::number(value));
    ControlLiveLib->setCueLevel(value);
}

void MicPopup::on_LoCut_toggled(bool on) {
    ControlLiveLib->setLoCut(on);
}

void MicPopup::on_pushButtonTAVOD_clicked() {
    const QString app = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
                        QStringLiteral("/Tavo-D Control.app");
    if (controllerSetup == nullptr) controllerSetup = new QProcess(this);
    controllerSetup->start(app, {QStringLiteral("vesk")}, QIODevice::ReadWrite);
    if (controllerSetup->waitForStarted(30000)) return;
    const QString page = StoredValue(kControllerPageKey, QString()).toString();
    const QUrl url(page);
    if (!page.isEmpty() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

void MicPopup::showEvent(QShowEvent* event) {
    updateStereoControl();
    if (QWidget* p = parentWidget()) {
        const QRect g = p->geometry();
        move(g.right() - width(), g.bottom() - height());
    }
    QDialog::showEvent(event);
}

void MicPopup::hideEvent(QHideEvent* event) {
    StoreValue(kLoCutKey, ui->LoCut->isChecked());
    StoreValue(kFixedCueKey, ui->FixedCue->isChecked());
    // The cue level is kept only while the fixed cue uses it.
    if (ui->tavoPreset->isHidden() && ui->FixedCue->isChecked())
        StoreValue(kCueLevelKey, ui->dialMonitor->value());
    QDialog::hideEvent(event);
}

void MicPopup::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}
