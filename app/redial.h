// A countdown before the next attempt of a failed call, with a limited number of tries.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

namespace Ui {
class Redial;
}

class Redial : public QDialog {
    Q_OBJECT
public:
    explicit Redial(QWidget* parent = nullptr);
    ~Redial() override;
    Redial(const Redial&) = delete;
    Redial& operator=(const Redial&) = delete;

    // Countdown length in seconds (at least 1) and the number of tries.
    void Init(int seconds, int tries);
    // Starts one countdown and returns 1, or, with no tries left, gives up (as Cancel) and
    // returns 0.
    int WaitNext(QString text, QString name);

    int secondsLeft() const { return secondsLeft_; }
    int triesLeft() const { return triesLeft_; }
    bool counting() const { return timer.isActive(); }
    Ui::Redial* form() const { return ui; }

signals:
    void timeout();

public slots:
    void sectimer();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void ShowCountdown();

    Ui::Redial* ui;
    QString name_;
    int seconds_ = 1;
    int tries_ = 0;
    int secondsLeft_ = 0;
    int triesLeft_ = 0;
    QTimer timer;
};
