// The incoming-call window: "Pickup call", "Ignore" and "Reject". It only reports the button
// pressed; whoever shows it decides what happens and closes it.
#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class callwarning;
}

class callwarning : public QDialog {
    Q_OBJECT
public:
    explicit callwarning(QWidget* parent = nullptr);
    ~callwarning() override;
    callwarning(const callwarning&) = delete;
    callwarning& operator=(const callwarning&) = delete;

    // The caller's name comes from the network: the label shows it as plain text.
    void setLabel(QString text);
    // Hides "pickup", "ignore" or "reject" (exact words); no operation shows it again.
    void hideButton(QString name);
    // The buttons in the language now installed; the title and the caller stay.
    void retranslate();

    Ui::callwarning* form() const { return ui; }

signals:
    void cwbutton(QString button);

private slots:
    void on_pickup_clicked();
    void on_ignore_clicked();
    void on_reject_clicked();

private:
    Ui::callwarning* ui;
};
