#include "callwarning.h"

#include "ui_callwarning.h"

callwarning::callwarning(QWidget* parent) : QDialog(parent), ui(new Ui::callwarning) {
    ui->setupUi(this);
    // A ringing call must not hide behind the main window.
    setWindowFlags(Qt::WindowStaysOnTopHint);
}

callwarning::~callwarning() {
    delete ui;
}

void callwarning::setLabel(QString text) {
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(text);
}

void callwarning::retranslate() {
    const QString title = windowTitle();
    const QString caller = ui->label->text();
    ui->retranslateUi(this);
    setWindowTitle(title);
    ui->label->setText(caller);
}

void callwarning::hideButton(QString name) {
    if (name == QLatin1String("pickup"))
        ui->pickup->hide();
    else if (name == QLatin1String("ignore"))
        ui->ignore->hide();
    else if (name == QLatin1String("reject"))
        ui->reject->hide();
}

void callwarning::on_pickup_clicked() {
    emit cwbutton(QStringLiteral("pickup"));
}

void callwarning::on_ignore_clicked() {
    emit cwbutton(QStringLiteral("ignore"));
}

void callwarning::on_reject_clicked() {
    emit cwbutton(QStringLiteral("reject"));
}
