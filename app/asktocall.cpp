#include "asktocall.h"

#include "ui_asktocall.h"

asktocall::asktocall(QWidget* parent) : QDialog(parent), ui(new Ui::asktocall) {
    ui->setupUi(this);
}

asktocall::~asktocall() {
    delete ui;
}

void asktocall::setLabel(QString text) {
    station.clear();
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(text);
}

void asktocall::showStation(const QString& name) {
    setLabel(tr("Added to station list:\n") + name);
    station = name;
}

// The form's own texts would come back in the new language and the label stay in the old one.
void asktocall::retranslate() {
    const QString title = windowTitle();
    const QString shown = ui->label->text();
    ui->retranslateUi(this);
    setWindowTitle(title);
    if (!station.isEmpty())
        showStation(station);
    else
        ui->label->setText(shown);
}

// Hidden first, so that the call's own windows are not covered by this one.
void asktocall::on_call_clicked() {
    emit hideme();
    emit Call(true);
}

void asktocall::on_reject_clicked() {
    emit hideme();
}
