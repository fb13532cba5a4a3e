// The dialog "Daveve": converts a recording or a play list into one AAC, MP2 (optionally BWF)
// or WAVE file and delivers it to a box service over its REST interface: a box addressed to
// the chosen destinations, the file registered in it, its bytes in 1 MiB chunks, the box
// closed. A second page lists the boxes sent so far. Progress and failures go to the status
// line; everything runs on the GUI thread.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

#include "LiveLib.h"
#include "capabilities.h"
#include "statustext.h"
#include "uploadrender.h"

class ChunkView;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;
class Ui_uploadDIRA;

class uploadDIRA : public QDialog {
    Q_OBJECT
public:
    explicit uploadDIRA(QWidget* parent = nullptr);
    // Aborts every outstanding request and removes the converted file.
    ~uploadDIRA() override;

    void retranslate();

    // A request that moves no bytes for this long fails (60 s; tests shorten it).
    static void setIdleTimeout(int ms);

    // For the opener and tests.
    Ui_uploadDIRA* form() const { return ui; }
    int state() const { return state_; }
    // True while any upload request (box, file, chunk, finish) is outstanding.
    bool uploadRequestOutstanding() const;
    bool listRequestOutstanding() const { return destinationsReply_ || historyReply_; }

signals:
    // Through a direct connection, the receiver fills in the service's user name and password.
    void GetUploadCredentials(QString* user, QString* password);
    void hideme();

public slots:
    void init(QString path);
    void on_bwf_toggled(bool checked);
    void on_bitrate_activated(const QString& text);
    void on_codec_activated(int index);
    void on_Exit_clicked();
    void on_Send_clicked();
    void on_Stop_clicked();
    void on_tabWidgetDira_currentChanged(int index);
    void replyFinished(QNetworkReply* reply);
    void progressCallback();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void getFields();
    void getUploadHistory();
    void postFileMetaData();
    void startUpload();
    void finishUpload();

    bool convert();
    void sendBox();
    bool sendChunk();
    void sendDestinations();
    QNetworkRequest request(const QString& path, const char* contentType) const;
    QNetworkReply* sendJson(const QByteArray& verb, const QString& path, const QByteArray& body);
    void watchSize(QNetworkReply* reply);
    bool networkFailed(QNetworkReply* reply);
    void endAttempt();
    void freeFiles();
    void showFileName();
    void setWaitCursor(bool on);
    void setProgressRange(qint64 total);
    void setProgress(qint64 value);
    void status(const StatusText& text);
    void status(const QString& text);

    void onBoxReply(QNetworkReply* reply);
    void onFileReply(QNetworkReply* reply);
    void onChunkReply(QNetworkReply* reply);
    void onFinishReply(QNetworkReply* reply);
    void onDestinationsReply(QNetworkReply* reply);
    void onHistoryReply(QNetworkReply* reply);

    Ui_uploadDIRA* ui;
    StatusText statusMaker_;
    QNetworkAccessManager* manager_;
    QTimer* progressTimer_;
    QNetworkReply* destinationsReply_ = nullptr;
    QNetworkReply* historyReply_ = nullptr;
    QNetworkReply* boxReply_ = nullptr;
    QNetworkReply* fileReply_ = nullptr;
    QNetworkReply* chunkReply_ = nullptr;
    QNetworkReply* finishReply_ = nullptr;
    QPointer<ChunkView> chunkBody_;

    FileToPublish* files_ = nullptr;
    int fileCount_ = 0;
    int channels_ = 1;
    int inputRate_ = 48000;
    UploadRender render_;

    QString filename_, creationTime_, description_, remarks_, title_, box_, selection_;
    QString author_, organisation_;
    int codec_ = kDefaultSendCodec.encoder;
    int bitrate_ = kDefaultSendCodec.bitrate;
    bool bwf_ = false;
    QRect geometry_;

    QString base_;
    bool baseValid_ = false;
    QString credentials_;
    QString boxId_, fileId_;  // already encoded as path segments
    qint64 fileSize_ = 0;
    qint64 sent_ = 0;  // bytes of the chunks answered so far
    qint64 chunkLength_ = 0;
    qint64 chunkIndex_ = 0;
    qint64 chunkCount_ = 0;
    int progressShift_ = 0;
    int state_ = 0;
    bool waitCursor_ = false;

    static int idleTimeoutMs_;
};
