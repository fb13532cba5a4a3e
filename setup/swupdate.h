// The update check: fetches the published versions file, keeps the answer in the settings store
// and, when a newer version than the running one is known and not skipped, offers its download
// page in a small dialog.
#pragma once

#include <QDialog>
#include <QList>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QUrl;
class Ui_swupdate;

class swupdate : public QDialog {
    Q_OBJECT
public:
    swupdate(QWidget* parent, bool autoCheck);
    ~swupdate() override;
    swupdate(const swupdate&) = delete;
    swupdate& operator=(const swupdate&) = delete;

    Ui_swupdate* form() const { return ui; }
    // The address the versions file is fetched from: the base address (a setting) and the
    // file name. Invalid when the base is not an https address.
    QUrl versionsUrl() const;
    QNetworkAccessManager* network() const { return manager; }
    bool requestPending() const { return pending != nullptr; }

    // The cached answer and the skipped version.
    QString lastversion;
    QString lastdownload;
    QString lasthistory;
    QString lastinstructions;
    QString skipversion;
    const QString running;
    // Descriptions of the TLS errors seen; kept, shown nowhere.
    QString sslErrorText;

    void retranslate();

signals:
    void hideme();
    void quitmain();

public slots:
    void CheckForUpdates();
    void replyFinished(QNetworkReply* reply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    bool TestAndShow();
    int compareversion(QString newv, QString oldv);
    void myTimer();
    void on_Download_clicked();
    void on_Skip_clicked();
    void on_Cancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StoreCache();
    // The offer of the version found: the message and the history.
    void ShowOffer();

    Ui_swupdate* ui;
    QNetworkAccessManager* manager;
    QNetworkReply* pending = nullptr;
    int requestTime = 0;
    QTimer* timer;
    bool offerShown = false;  // the dialog holds an offer, which a change of language tells again
};
