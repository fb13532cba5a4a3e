// The small dialog in which the user types a phonebook's web address or a local path. It loads
// nothing itself: it hands the text on with NewURL and is told the outcome with ready.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class Ui_ChooseURL;

class ChooseURL : public QDialog {
    Q_OBJECT
public:
    explicit ChooseURL(QWidget* parent = nullptr);
    ~ChooseURL() override;

    void init(QString text);
    // The load's result: 0 stored, 2 unchanged, 1 failed. Only a load that worked closes the
    // dialog and is remembered.
    void ready(int result);
    QString text() const;
    // Keeps `typed` as the address the dialog offers next time, without a user and password
    // typed into it (the settings file is plain text). Also for a load that ended after the
    // dialog was closed.
    static void remember(const QString& typed);
    // The form's texts in the language now installed; the typed address stays.
    void retranslate();

    QRect windowRect;

signals:
    void NewURL(QString url);
    void hideme();

private slots:
    void on_OK_clicked();
    void on_Cancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui_ChooseURL* ui = nullptr;
};
