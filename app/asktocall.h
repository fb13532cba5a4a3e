// Offers to call a station that has just been added to the station list.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

namespace Ui {
class asktocall;
}

class asktocall : public QDialog {
    Q_OBJECT
public:
    explicit asktocall(QWidget* parent = nullptr);
    ~asktocall() override;
    asktocall(const asktocall&) = delete;
    asktocall& operator=(const asktocall&) = delete;

    // Station names come from links: the label shows them as plain text.
    void setLabel(QString text);
    // A station this build cannot send in is not offered for a call: Call is disabled and Done
    // takes Return.
    void setCallable(bool callable);
    // Tells which station was just added; the text follows a change of language. A station this
    // build cannot send in gets the reason `refusal` gives (asked again in a new language) and is
    // not offered for a call.
    void showStation(const QString& name, std::function<QString()> refusal = {});
    void retranslate();

    Ui::asktocall* form() const { return ui; }

signals:
    void Call(bool on);
    void hideme();

private slots:
    void on_call_clicked();
    void on_reject_clicked();

private:
    Ui::asktocall* ui;
    QString station;                   // the station showStation named; empty while a plain label is shown
    std::function<QString()> refusal;  // why that station cannot be called, or nothing
};
