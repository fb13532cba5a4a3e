// The dialog "FTP": renders a recording or a play list into one AAC, MP2 (optionally BWF) or
// WAVE file and uploads it by FTP or SFTP into the chosen server's folder, with progress, Stop
// and a status line; the transfer goes on while the dialog is hidden.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <memory>

#include "LiveLib.h"
#include "capabilities.h"
#include "statustext.h"
#include "uploadrender.h"

class CkFtp2;
class CkSFtp;
class CkTask;
class QPushButton;
class Ui_Upload;
class ftpProgress;

class Upload : public QDialog {
    Q_OBJECT
public:
    explicit Upload(QWidget* parent = nullptr);
    // Cancels a running transfer and waits for its worker.
    ~Upload() override;

    void retranslate();

    // For the main window and tests.
    Ui_Upload* form() const { return ui; }
    int busyState() const { return busy_; }
    bool transferRunning() const { return task_ != nullptr; }
    // Where trusted SFTP server keys are kept (the data folder by default).
    static QString knownHostsPath();

signals:
    // Asks, through a direct connection, for the plain user name and password of the chosen
    // server: both come in as stored (enciphered or empty) and go back in plain text. The
    // address tells the answering side which server they are for.
    void GetUploadCredentials(QString* user, QString* password, QString address);
    void hideme();

public slots:
    void init(QString path);
    void on_Send_clicked();
    void on_Stop_clicked();
    void on_Exit_clicked();
    void on_codec_activated(int index);
    void on_bitrate_activated(QString text);
    void on_bwf_toggled(bool checked);
    void on_server_activated(int index);
    void ckupdate();
    void finished();
    void dataTransferProgress(qint64 done, qint64 total);
    void commandFinished(int id, bool error);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool convertAudioFile(int codec);
    void reserveExitWidth();
    void showFileName(const QString& name);
    void takeFields();
    void freeFiles();
    void updateSend();
    void restoreIdle();
    void disableButton(QPushButton* button, QPushButton* next);
    void disableStop();
    void waitAndProcess(int ms);
    void status(const StatusText& text);
    void status(const QString& text);
    bool stoppedAfterStep();
    bool askHostKey(const QString& host, int port, const QString& type, const QString& fingerprint);
    CkTask* startSftp(const QString& address, const QString& directory, const QString& user,
                      const QString& password);
    CkTask* startFtp(const QString& address, const QString& directory, const QString& user,
                     const QString& password);
    static int codecOfRow(int row);
    static int rowOfCodec(int codec);
    static QString codecName(int codec);
    void markUnavailableCodecs();

    Ui_Upload* ui;
    StatusText statusMaker_;
    FileToPublish* files_ = nullptr;
    int fileCount_ = 0;
    int channels_ = 0;
    QString filename_, description_, country_, reporter_, organisation_, department_;
    QString serverAddress_;
    QString path_;  // the file or play list last handed in
    int codec_ = kDefaultSendCodec.encoder;
    int bitrate_ = kDefaultSendCodec.bitrate;
    bool bwf_ = false;
    UploadRender render_;
    int busy_ = 0;
    bool connecting_ = false;
    bool stopped_ = false;
    CkFtp2* ftp_ = nullptr;
    CkSFtp* sftp_ = nullptr;
    CkTask* task_ = nullptr;
    ftpProgress* progress_ = nullptr;
    QTimer timer_;
    QRect geometry_;
};
