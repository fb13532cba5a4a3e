#include "asktocall.h"

#include <QLayout>

#include "ui_asktocall.h"

asktocall::asktocall(QWidget* parent) : QDialog(parent), ui(new Ui::asktocall) {
    ui->setupUi(this);
}

asktocall::~asktocall() {
    delete ui;
}

void asktocall::setLabel(QString text) {
    ui->label->setTextFormat(Qt::PlainText);
    ui->label->setText(text);
    // A long name or a reason not to call needs more lines: the window grows to show them all.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (needed > height()) resize(width(), needed);
}

void asktocall::setCallable(bool callable) {
    ui->call->setEnabled(callable);
    ui->call->setDefault(callable);
    ui->reject->setDefault(!callable);
}

// Hidden first, so that the call's own windows are not covered by this one.
void asktocall::on_call_clicked() {
    emit hideme();
    emit Call(true);
}

void asktocall::on_reject_clicked() {
    emit hideme();
}
