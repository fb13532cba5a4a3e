// The video device dialog: a form for input and output drivers, resolution, frame rate and
// flipping. Nothing opens it on this platform and it hands no choice on; it keeps its place.
#pragma once

#include <QDialog>
#include <QRect>

class Ui_choosevideoio;

class choosevideoio : public QDialog {
    Q_OBJECT
public:
    explicit choosevideoio(QWidget* parent = nullptr);
    ~choosevideoio() override;
    choosevideoio(const choosevideoio&) = delete;
    choosevideoio& operator=(const choosevideoio&) = delete;

    Ui_choosevideoio* form() const { return ui; }
    void retranslate();

signals:
    void hideme();

public slots:
    void on_OK_clicked();
    void on_Cancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Place();

    Ui_choosevideoio* ui;
    QRect windowRect;
};
