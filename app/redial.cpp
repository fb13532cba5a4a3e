#include "redial.h"

#include <QPushButton>

#include "ui_redial.h"

Redial::Redial(QWidget* parent) : QDialog(parent), ui(new Ui::Redial) {
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Redial now"));
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &Redial::sectimer);
}

Redial::~Redial() {
    delete ui;
}

void Redial::Init(int seconds, int tries) {
    seconds_ = seconds;
    tries_ = tries;
    triesLeft_ = tries;
}

int Redial::WaitNext(QString text, QString name) {
    name_ = name;
    secondsLeft_ = seconds_;
    if (triesLeft_ <= 0) {
        on_buttonBox_rejected();
        return 0;
    }
    ui->errortext->setText(text);
    ShowCountdown();
    ui->triescount->setText(tr("Number of tries left : %1\nCalling:%2").arg(triesLeft_).arg(name_));
    triesLeft_--;
    timer.start();
    show();
    return 1;
}

void Redial::ShowCountdown() {
    ui->redialcount->setText(tr("Redialing in %1 seconds...").arg(secondsLeft_, 2, 10, QLatin1Char('0')));
}

void Redial::sectimer() {
    secondsLeft_--;
    if (secondsLeft_ > 0)
        ShowCountdown();
    else
        on_buttonBox_accepted();
}

void Redial::on_buttonBox_accepted() {
    timer.stop();
    hide();
    emit timeout();
}

void Redial::on_buttonBox_rejected() {
    timer.stop();
    hide();
    triesLeft_ = tries_;
}
