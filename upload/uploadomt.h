// The dialog "uploadOMT": sends a recording or a play list with its catalogue data to an OMT
// web service. It logs in, fills the catalogue lists from the service, converts the file,
// uploads it in chunks, registers it and lists earlier uploads; progress and failures go to
// its status line.
#pragma once

#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QString>

#include "LiveLib.h"
#include "capabilities.h"
#include "statustext.h"
#include "uploadrender.h"

class QComboBox;
class QNetworkAccessManager;
class QNetworkRequest;
class Ui_uploadOMT;

// Network replies arrive in later turns of the event loop, so whatever an attempt needs between
// two steps is kept in members, not in locals. The methods ending in Answer take the finished
// reply of a step, while those without a reply argument, such as sendLogin or sendChunk, have only
// these members to work from. A change to one step must therefore leave the members that the next
// one reads in order.
class uploadOMT : public QDialog {
    Q_OBJECT
public:
    enum State { kIdle = 0, kPreparing = 1, kUploading = 2, kRegistering = 3 };

    explicit uploadOMT(QWidget* parent = nullptr);
    ~uploadOMT() override;

    void retranslate();
    void insending_ui(bool sending);
    void CheckSendEnable();
    void getFields();

    // For the opener and tests.
    Ui_uploadOMT* form() const { return ui; }
    int state() const { return state_; }
    // This getter and the two below return references to members. Copy a value that has to outlast
    // the dialog or a later change of the member.
    const QString& loginId() const { return loginId_; }
    const QString& deviceIdentity() const { return deviceId_; }
    const QString& uploadPath() const { return uploadPath_; }
    QString statusText() const;
    // A request that moves no bytes for this long fails through its step's failure path.
    void setIdleTimeout(int ms) { idleTimeoutMs_ = ms; }

signals:
    // The receiver answers by writing through the two pointers, so the connection must be direct.
    // A queued one would write after the emit has returned, when the strings may be gone. With no
    // receiver both strings keep what they held.
    void GetUploadCredentials(QString* user, QString* pw);
    void ChooseNewFile();
    void hideme();

public slots:
    // Slots named on_object_signal are tied to the form's widgets by Qt's connectSlotsByName.
    // Renaming a widget or a slot still compiles, but the slot is then no longer called.
    void on_bwf_toggled(bool checked);
    void on_bitrate_activated(const QString& text);
    void on_codec_activated(int index);
    void on_Exit_clicked();
    void on_Send_clicked();
    void on_Stop_clicked();
    void updateWithJSON(QJsonObject object);
    void reLogIn();
    void init(QString name);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void replyFinished(QNetworkReply* reply);
    // The chosen text is not used; the choice only causes a new check of the whole form. A combo
    // box emits activated for a choice by the user, not when code sets the index, so code that
    // fills a box has to call CheckSendEnable itself.
    void on_tables_activated(const QString&) { CheckSendEnable(); }
    void on_types_activated(const QString&) { CheckSendEnable(); }
    void on_themes_activated(const QString&) { CheckSendEnable(); }
    void on_department_activated(const QString&) { CheckSendEnable(); }
    void on_language_activated(const QString&) { CheckSendEnable(); }
    void on_priority_activated(const QString&) { CheckSendEnable(); }
    void on_tabWidgetOMT_currentChanged(int index);
    // editingFinished comes on Return or when the field loses focus, not with each key, so the
    // check runs once per edit.
    void on_title_editingFinished() { CheckSendEnable(); }
    void on_source_editingFinished() { CheckSendEnable(); }
    void on_city_editingFinished() { CheckSendEnable(); }
    void on_informat_editingFinished() { CheckSendEnable(); }
    void on_filename_editingFinished() { CheckSendEnable(); }
    // Picking the file is left to the receiver of ChooseNewFile; without one a click has no
    // effect.
    void on_filename_clicked() { emit ChooseNewFile(); }
    void on_replicators_itemSelectionChanged();
    void on_ClearTable_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QNetworkRequest request(const QUrl& url, const char* contentType) const;
    QNetworkReply* watch(QNetworkReply* reply);
    bool answerOk(QNetworkReply* reply) const;
    int answerError(QNetworkReply* reply) const;
    // Taken by reference so that the member handle itself can be changed, not a copy of it.
    void releaseReply(QPointer<QNetworkReply>& handle);
    static bool dropReply(QPointer<QNetworkReply>& handle);

    void sendLogin();
    void getDefiniton(const QString& field, const QString& selector);
    void sendTransaction();
    void startUpload();
    void sendChunk();
    void registerUpload();
    void getUploadHistory();
    // A list of pairs keeps the order of the entries and allows a name to occur twice, which a map
    // would not.
    static void addXMLMeta(QList<QPair<QString, QString>>* document, const QString& name,
                           const QString& value);

    void loginAnswer(QNetworkReply* reply);
    bool definitionsAnswer(QNetworkReply* reply);
    void fillReplicationTargets(const QStringList& values);
    void transactionAnswer(QNetworkReply* reply);
    bool chunkAnswer(QNetworkReply* reply);
    void registrationAnswer(QNetworkReply* reply);
    void historyAnswer(QNetworkReply* reply);

    bool convert();
    void endAttempt(const StatusText& text);
    void discardUploadFile();
    void freeFiles();
    void setProgressRange(qint64 total);
    void setProgress(qint64 value);
    void status(const StatusText& text);
    void status(const QString& text);
    void fillCombo(QComboBox* box, const QStringList& values, const QString& stored);
    QString selectedReplicators() const;
    static QString setting(const char* key);

    Ui_uploadOMT* ui;
    // Held as something that makes the text, not as the text itself, so the message can be worded
    // again after a change of language.
    StatusText statusMaker_;
    QNetworkAccessManager* manager_ = nullptr;
    // UploadRender::Begin stores the pointer it is given in its job, so an array handed to it must
    // stay allocated until Finish or Discard.
    FileToPublish* files_ = nullptr;
    int fileCount_ = 0;
    int channels_ = 0;
    qint64 totalFrames_ = 0;
    // Its destructor deletes the rendered file. Members are destroyed in reverse order, so
    // uploadFile_, declared further down, is closed before that happens.
    UploadRender render_;

    // Web-service values.
    QString base_;
    QString deviceId_;
    QString loginId_;
    QString loginValidity_;
    QString definitionField_;
    QString replicator_;
    QString transactionId_;
    QFile uploadFile_;
    QString uploadPath_;
    QString uploadName_;
    qint64 uploadSize_ = 0;
    qint64 sent_ = 0;
    QByteArray body_;
    QBuffer bodyDevice_;
    QString sslErrorText_;
    int state_ = kIdle;
    int progressShift_ = 0;
    int idleTimeoutMs_ = 60000;
    // A QPointer turns null by itself when its reply is deleted, so test a handle before each use.
    QPointer<QNetworkReply> login_, definitions_, transaction_, chunk_, registration_, history_;

    // Form values.
    QString baseName_, dateOfRecording_, duration_;
    QString title_, type_, theme_, source_, city_, informat_, priority_, language_, department_;
    QString editor_, owner_, comment_, table_;
    bool vsat_ = false;
    // Codec and bitrate start from the same default entry; change them together, or the bitrate
    // may not suit the encoder.
    int codec_ = kDefaultSendCodec.encoder;
    int bitrate_ = kDefaultSendCodec.bitrate;
    bool bwf_ = false;
    QString replicationTargets_;
    QString tableSelection_;
    QRect geometry_;
};
