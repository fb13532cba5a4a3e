/*
 * Shows a form whose window place outlives it: the constructor loads the rectangle from the
 * settings, a show applies it, and a hide captures and stores it again. Both buttons just emit
 * hideme, so the dialog stays up until a listener hides it.
 */
#include "choosevideoio.h"

#include <QSettings>

#include "programwide.h"
#include "ui_choosevideoio.h"
#include "uihelpers.h"

namespace {
const char kGeometryKey[] = "Geometry/ChooseVideoIO";
}

choosevideoio::choosevideoio(QWidget* parent) : QDialog(parent), ui(new Ui_choosevideoio) {
    ui->setupUi(this);
    // Serves as the fallback when there is no settings object or no stored value, so it is read
    // only once setupUi has built the form.
    windowRect = geometry();
    if (inisettings != nullptr)
        windowRect = inisettings->value(QLatin1String(kGeometryKey), windowRect).toRect();
    for (QWidget* w : {static_cast<QWidget*>(ui->driver_i_frame), static_cast<QWidget*>(ui->format_i_frame),
                       static_cast<QWidget*>(ui->driver_o_frame), static_cast<QWidget*>(ui->VideoInput),
                       static_cast<QWidget*>(ui->VideoOutput)})
        w->hide();
}

choosevideoio::~choosevideoio() {
    delete ui;
}

void choosevideoio::Place() {
    ui->VideoInput->setHeaderLabels({tr("Input")});
    ui->VideoOutput->setHeaderLabels({tr("Output")});
    AdjustWindowPosition(this, &windowRect);
}

void choosevideoio::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Place();
}

void choosevideoio::hideEvent(QHideEvent* event) {
    windowRect = getWindowPosition(this);
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kGeometryKey), windowRect);
    QDialog::hideEvent(event);
}

void choosevideoio::retranslate() {
    ui->retranslateUi(this);
    // The tree headers are set in Place, not by the form, so a visible dialog needs them redone
    // here; a hidden one gets them at its next show.
    if (isVisible()) Place();
}

void choosevideoio::on_OK_clicked() {
    emit hideme();
}

void choosevideoio::on_Cancel_clicked() {
    emit hideme();
}
