// A push button that cancels its own press when it is held for 200 ms and then reports the long
// press: a checkable button keeps its state, and the release produces no click.
#pragma once

#include <QPushButton>
#include <QTimer>

class ButtonLongPress : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonLongPress(QWidget* parent = nullptr) : QPushButton(parent) {
        connect(this, &QPushButton::pressed, this, &ButtonLongPress::on_pressed);
        connect(this, &QPushButton::released, this, &ButtonLongPress::on_released);
        connect(&timer, &QTimer::timeout, this, &ButtonLongPress::on_timeout);
        timer.setSingleShot(true);
        timer.setInterval(kLongPressMs);
    }

    static constexpr int kLongPressMs = 200;

signals:
    void longpressed();

private slots:
    void on_pressed() {
        if (!timer.isActive()) timer.start();
    }
    void on_released() { timer.stop(); }
    void on_timeout() {
        // A press that left the button (pointer dragged off) is no long press.
        if (!isDown()) return;
        setDown(false);
        emit longpressed();
    }

private:
    QTimer timer;
};
