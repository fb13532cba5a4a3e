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
    station.clear();
    refusal = nullptr;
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

void asktocall::showStation(const QString& name, std::function<QString()> why) {
    const QString reason = why ? why() : QString();
    QString text = tr("Added to station list:\n") + name;
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason + QStringLiteral(".\n") +
                tr("To call it, choose another codec in the station editor.");
    setLabel(text);
    setCallable(reason.isEmpty());
    station = name;
    refusal = std::move(why);
}

// The form's own texts would come back in the new language and the label stay in the old one.
void asktocall::retranslate() {
    const QString title = windowTitle();
    const QString shown = ui->label->text();
    ui->retranslateUi(this);
    setWindowTitle(title);
    if (!station.isEmpty()) {
        // Copies: showing a station first forgets the one it showed, which these are.
        const QString name = station;
        const std::function<QString()> why = refusal;
        showStation(name, why);
    } else {
        ui->label->setText(shown);
    }
}

// Hidden first, so that the call's own windows are not covered by this one.
void asktocall::on_call_clicked() {
    emit hideme();
    emit Call(true);
}

void asktocall::on_reject_clicked() {
    emit hideme();
}
