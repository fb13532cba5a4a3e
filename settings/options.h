// The settings dialog. It is also the in-memory copy of the settings that the main window
// applies: construction reads every key once, each show fills the form from the held values,
// OK writes the form back into them and into the store.
//
// Its cipher for stored credentials is static: every part of the program that keeps a user
// name, password, access code or downloaded phonebook calls it, whether or not the dialog exists.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QSet>
#include <QString>

class QComboBox;
class QLineEdit;
class Ui_Options;

class Options : public QDialog {
    Q_OBJECT
public:
    explicit Options(QWidget* parent);
    ~Options() override;
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    // Enciphers bytes with the installation's key; `base64` gives Base64 text. Empty in, empty
    // out; empty also when the scrambler refuses.
    static QByteArray encrypt(QByteArray data, bool base64);
    // The stored text of a settings value (its UTF-8 bytes enciphered, as Base64).
    static QString encrypt(QString text);
    // The plain bytes of an enciphered value, up to the first zero byte; values of the older
    // digit form are read too and raise resaveIniSettings. Empty for anything unreadable.
    static QByteArray decrypt(QByteArray data, bool base64);
    static QString decrypt(QString text);

    // Set when a value was read that should be stored again in the current form; readers clear it.
    static bool resaveIniSettings;

    void retranslate();
    // The language list's entry that follows the desktop, with the system language's own name
    // in brackets; a system without a language name (the C locale) gets no empty brackets.
    static QString systemLocaleLabel(const QLocale& system);
    int ixTabRecording() const;
    int ixTabNetWork() const { return -1; }
    void showTab(int index, QString text);
    void setRecordinglocation(QString folder);
    QString recordinglocation() const;
    void initNICList();
    void initSIPIdentitiesList();
    void saveSIPIdentities();
    static QString decryptCSV(QString record);
    void initFTPServerList();
    void getFTPServers();
    void copyFTPServerSToryList();
    void CheckFT() {}
    QString EmberTagColor() const { return QString(); }
    void changeEmberName(QString name, int groupTag);
    Ui_Options* form() const { return ui; }
    // Provisioning and the Config tab's actions (options_json.cpp)
    void SetUIforPlugins();
    // The text "Options/ConfigLoaded" holds; also shown on the Config tab.
    QString lastLoadedText() const;
    // Shows the Config tab's reload button and its label (only where a source is set up).
    void setReloadOffered(bool on);

    // ---- the held values, read by the main window after construction and every NewOptions ----
    // General
    int displayTheme = 0;               // "Options/DisplayTheme"
    int themeStyle = 1;                 // "Options/ThemeStyle"
    bool showClock = false;             // "Options/ShowClock"
    bool showStatusLight = false;       // "Options/ShowStatusLight"
    bool micSliderLock = false;         // "Options/MicSliderLock"
    bool micFaderAsLevel = false;       // "Options/MicFaderAsLevel"
    bool micMuteNotCue = false;         // "Options/MicMuteNotCue"
    bool tavoDIntegration = false;      // "Options/TavoDIntegration"
    bool buttonGuard = false;           // "Options/ButtonGuard"
    bool showConnectionQuality = true;  // "Options/ShowConnectionQuality"
    int rtpTimeOutAlarm = 0;            // "Options/RtpTimeOutAlarm"
    int nic = -1;                       // "Options/Nic"
    bool autoConnectAtStartup = false;  // "Options/AutoConnectAtStartup"
    bool autoCallForward = false;       // "Options/AutoCallForward"
    QString cfNumber, cfNumberOff;      // "Options/CFNumber", "Options/CFNumberOff"
    bool autoDND = false;               // "Options/AutoDND"
    bool keepScreenOn = true;           // "Options/KeepScreenOn"
    bool screenProxLock = true;         // "Options/ScreenProxLock"
    bool xTalkCompensation = false;     // "Options/XTalkCompensation"
    int loggingLevel = 0;               // "Options/LoggingLevel"
    int loggingDays = 0;                // "Options/LoggingDays"
    QString logDir;                     // "Options/LogDir"
    bool controllerBell = false;        // stored negated as "Buttons/MuteBell"
    // Config
    int languageSet = 31;               // "Options/LanguageSet"
    bool autoCheckUpdates = true;       // "Options/AutoCheckUpdates"
    QString pbURL, pbUser, pbPassword;  // "Options/pbURL", "Options/epbUser", "Options/epbPassword"
    bool pbAutoLoad = false;            // "Options/pbAutoLoad"
    QString configLoaded;               // "Options/ConfigLoaded"
    // Recording
    QString defaultRecordingFolder;  // "Options/DefaultRecordingFolder"
    int returnStreamRecording = 0;   // "Options/ReturnStreamRecording"
    int recordNrChannels = 0;        // "Options/RecordNrChannels"
    int recordNrBits = 16;           // "Options/RecordNrBits"
    bool autoRecordOn = false;       // "Options/AutoRecordOn"
    bool autoLoadRecording = true;   // "Options/AutoLoadRecording"
    bool autoPlayFile = false;       // "Options/AutoPlayFile"
    int fadeType = 0;                // "Options/FadeType"
    // SIP
    QString defaultSipServer;                  // "Options/DefaultSipServer"
    QString defaultUser, defaultPassword;      // "Options/eDefaultUser", "Options/eDefaultPassword"
    QString sipDisplayname;                    // "Options/SipDisplayname"
    QString veskUser, veskPassword;            // "Options/eDefaultVeskUser", "Options/eDefaultVeskPassword"
    QString veskDisplayname;                   // "Options/VeskDisplayname"
    QString rtpPort = QStringLiteral("5004");  // "Options/RTPPort"
    int enableIPV6 = 0;                        // "Options/EnableIPV6"
    bool autoAnswer = false;                   // "Options/AutoAnswer"
    bool enablePhoneUI = false;                // "Options/EnablePhoneUI"
    int rtpTimeOut = 0;                        // "Options/RtpTimeOut"
    int sipTransport = 0;                      // "Options/SipTransport"
    int sipSessiontimer = 0;                   // "Options/SipSessiontimer"
    int sipDscp = 34;                          // "Options/SipDscp"
    int rtpDscp = 34;                          // "Options/RtpDscp"
    int extraIDOn = 0;                         // "Options/SIP/ExtraIDOn"
    bool presenceOn = false;
    int presenceLimit = 0;              // 5: the last five connected stations, 0: all
    QList<QByteArray> extraIdentities;  // engine records of the extra SIP identities, plain
    // Upload
    bool ftpOn = true;                                   // "Upload/FTP/On"
    QString ftpURL, ftpDirectory, ftpUser, ftpPassword;  // the default FTP destination, plain
    QString ftpReporter, ftpCountry, ftpOrganisation, ftpDepartments, ftpDepartment;
    bool omtOn = false;                             // "Options/OMT"
    bool omtDisable = true;                         // "Options/OMT_Disable" (provisioning)
    QString uploadURL, uploadUser, uploadPassword;  // "Upload/URL", "Upload/euser", "Upload/epassword"
    QString reporter, organisation;                 // "Options/Reporter", "Options/Organisation"
    bool diraOn = false;                            // "Upload/DIRA/On"
    QString diraURL, diraUser, diraPassword, diraAuthor, diraOrganisation;
    bool ftOn = false;  // "Options/FT"
    QString ftPassword;
    bool storyOn = false;  // "Options/STORY"
    int storyOutput = 0;   // "Upload/STORY/Output"
    QString storyCloud, storyAuthor, storyOrganisation;
    // Instance
    QString emberName;              // "Options/Ember/Name"
    int emberPort = 9000;           // "Options/Ember/Port"
    bool emberNameAsTitle = false;  // "Options/Ember/NameAsTitle"
    bool emberNameAsTag = false;    // "Options/Ember/NameAsTag"
    int emberGroupTag = 0;          // "Options/Ember/GroupTag"
    int autoGrid = 0;               // "Options/AutoGrid"

    QRect windowRect;

signals:
    void NewOptions();
    void SetXTalkCompensation(bool on);
    void CheckForUpdates();
    void reloadConfig();
    void signalBackupData(QString folder);
    void signalRestoreData(QString folder);
    void NewPbURL(QString url);
    void hideme();

public slots:
    void on_RecordingFormatChanged();
    void on_RecordingComboChanged(int index);
    void GetPhonebookCredentials(QString& url, QString* user, QString* pw);
    void GetFTPUploadCredentials(QString* user, QString* pw, QString address);
    void GetUploadCredentials(QString* user, QString* pw);
    void GetDIRAUploadCredentials(QString* user, QString* pw);
    void GetFTCredentials(QString* pw);
    // Provisioning (options_json.cpp)
    void updateWithJSON(QJsonObject obj);
    void updateWithJSON_KQ(QJsonObject obj);
    void updateWithJSON_Defaults(QJsonObject obj);
    // The configuration source could not deliver; the reason is shown on the Config tab.
    void configFailed(QString reason);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_OK_clicked();
    void on_Cancel_clicked();
    void on_ChooseLocation_Log_clicked();
    void on_AutoCallForward_toggled(bool on);
    void on_ChooseLocation_clicked();
    void on_autoloadrec_clicked(bool) {}
    void on_autoplayfile_clicked(bool) {}
    void on_presence_toggled(bool on);
    void on_update_config_clicked();
    void on_BackupData_clicked();
    void on_RestoreData_clicked();
    void on_LoadPhonebook_clicked();
    void on_extra_id_on_clicked(bool on);
    void on_add_id_clicked();
    void on_remove_id_clicked();
    void on_extra_ids_currentIndexChanged(int index);
    void on_extra_id_name_textEdited(QString text);
    void on_FTP_toggled(bool on);
    void on_OMT_toggled(bool on);
    void on_DIRA_on_toggled(bool on);
    void on_STORY_on_toggled(bool on);
    void on_FT_toggled(bool on);
    void on_servers_currentIndexChanged(int index);
    void on_newServer_clicked();
    void on_removeServer_clicked();
    void on_FTPservername_textEdited(QString text);
    void on_FTPservername_editingFinished();
    void on_StoryDir_clicked();
    void NewDefaultFolder(QString folder);
    void on_SelectEmberTagColor() {}
    void doBackupData(QString filename);
    void doRestoreData(QString filename);

private:
    void placeWindow();
    void fillForm();
    // Provisioning steps (options_json.cpp)
    void applyUploadService(const QJsonObject& obj);
    void applySip(const QJsonObject& obj);
    void applyPhonebook(const QJsonObject& obj);
    void applyRecordingFolder(const QJsonObject& obj);
    void applyOptionFlags(const QJsonObject& obj);
    void applyCallForward(const QJsonObject& obj);
    void stampAndFinish();
    void storeKQServers(const QJsonObject& obj);
    void takeSecret(const QJsonObject& obj, const char* jsonKey, const char* storeKey, QString* value);
    void readGeneral();
    void readConfig();
    void readRecording();
    void readSip();
    void readUpload();
    void convertPlainPair(const char* plainUser, const char* plainPw, const char* eUser, const char* ePw,
                          QString* user, QString* pw);
    QString readSecret(const char* key);
    void writeSecret(const char* key, const QString& plain, const QLineEdit* field = nullptr);
    void restoreSecrets();
    void fixConstructionValues();
    void fillLanguageList();
    void showUpload();
    void showValues();
    void showLook();
    void takeValues();
    void writeValues();
    void chooseFolder(QString title, QLineEdit* field);
    void showRecord(const QString& record, QLineEdit* const* fields, QStringList* ciphers);
    static QString joinRecord(QLineEdit* const* fields, const QStringList& ciphers);
    static QString cipherOf(const QLineEdit* field, const QString& stored);
    void sipFields(QLineEdit** fields) const;
    void ftpFields(QLineEdit** fields) const;
    void writeBackFTP();
    bool ftpServersFixed() const;

    Ui_Options* ui = nullptr;
    int sipEditIndex = -1;
    int ftpEditIndex = -1;
    // Stored enciphered texts that did not decipher here (another installation, damage): kept
    // as they are until the user types into their field.
    QSet<QString> keptCiphers;
    // The stored user and password parts of the records being edited, for the same reason.
    QStringList sipCiphers, ftpCiphers;
};
