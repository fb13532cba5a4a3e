// The about box: a frameless picture card with the product logo, the version, a notice line and
// the maker's logo. The product logo toggles between version and build number; every fifth click
// on the maker's logo puts system information into the notice line.
#pragma once

#include <QDialog>
#include <QString>

class Ui_about;
class QKeyEvent;

class about : public QDialog {
    Q_OBJECT
public:
    explicit about(QWidget* parent = nullptr);
    ~about() override;
    about(const about&) = delete;
    about& operator=(const about&) = delete;

    void retranslate();
    Ui_about* form() const { return ui; }
    bool showsBuild() const { return build; }

    // The default SIP user, handed over with the settings; not shown.
    QString sipUser;

    // Clicks on the maker's logo, counted over the whole program run.
    static int makerClicks;
    // The running system's name and version for the system line.
    static QString SystemText();

signals:
    void SwitchToLive();

private slots:
    void on_VeskLogo_clicked();
    void on_QRNLogo_clicked();
    void on_Close_clicked();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AdjustForShow();
    void FitVersionText();
    void FitNotice();

    Ui_about* ui;
    bool build = false;
};
