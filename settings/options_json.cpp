// Provisioning: a configuration object from outside sets the accounts, the upload service,
// recording and call-forward options; and the Config tab's actions that take effect at once.
//
// The object comes from outside, so every value is read by one rule (a text is a JSON string, a
// number a whole JSON number within 32 bits, anything else counts as empty or 0) and credentials
// from it are only ever stored enciphered and never logged.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>
#include <QSettings>
#include <QThread>
#include <climits>
#include <cmath>

#include "configsource.h"
#include "options.h"
#include "programwide.h"
#include "settingsstore.h"
#include "ui_options.h"
#include "xplatform.h"

namespace {

// A key that holds JSON null counts as present, so the Take helpers then overwrite the value with
// an empty text, false or 0 instead of keeping it.
bool Has(const QJsonObject& obj, const char* key) {
    return obj.contains(QLatin1String(key));
}

QString Text(const QJsonObject& obj, const char* key) {
    const QJsonValue v = obj.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// The range is tested before any cast, because converting a double outside the int range is
// undefined behaviour. 5060 and 5060.0 pass; 5060.5, 3000000000 and the text "5060" do not.
bool IsWholeNumber(const QJsonValue& v) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d == std::floor(d) && d >= double(INT_MIN) && d <= double(INT_MAX);
}

int Number(const QJsonObject& obj, const char* key) {
    const QJsonValue v = obj.value(QLatin1String(key));
    return IsWholeNumber(v) ? int(v.toDouble()) : 0;
}

// An absent key leaves the value as it was, but a key of the wrong type clears it: {"sip_srv": 5}
// empties the server.
void TakeText(const QJsonObject& obj, const char* key, QString* value) {
    if (Has(obj, key)) *value = Text(obj, key);
}

// A whole number other than 0 switches on. JSON true is not a number, so it reads as 0 and
// switches off; the object has to send 1.
void TakeFlag(const QJsonObject& obj, const char* key, bool* value) {
    if (Has(obj, key)) *value = Number(obj, key) != 0;
}

void TakeNumber(const QJsonObject& obj, const char* key, int* value) {
    if (Has(obj, key)) *value = Number(obj, key);
}

// Changes the settings object only. The provisioning methods make all their Put calls first and
// then write the store once through SyncStore. Without a settings object the call does nothing.
void Put(const char* key, const QVariant& value) {
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(key), value);
}

// The store is written once per object; a failure is told, not hidden.
bool SyncStore() {
    return SettingsStore::save(inisettings) == 0;
}

// canonicalFilePath follows links and gives an empty text for a path that does not exist, which
// fails here. The added slash keeps a neighbour out: with root /m/Music, /m/Music2/a fails, and so
// does the root itself.
bool ResolvesUnder(const QString& path, const QString& root) {
    const QString real = QFileInfo(path).canonicalFilePath();
    return !real.isEmpty() && real.startsWith(root + QLatin1Char('/'));
}

// A recording folder from outside: a relative path without "..", below the music folder even
// through links; created when missing. Empty when the text does not qualify.
QString ProvisionedFolder(const QString& relative) {
    if (relative.isEmpty() || !QDir::isRelativePath(relative)) return QString();
    // The text is split so that ".." is refused only as a whole segment: "a/../b" is rejected,
    // while a folder named "take..2" is allowed.
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral(".."))) return QString();
    const QString music = QDir::cleanPath(platform.WritableLocation(LocationKind::Music, QString()));
    const QString target = QDir::cleanPath(music + QLatin1Char('/') + relative);
    // A text such as "." cleans to the music folder itself and is refused. The music folder must
    // exist before the next line, since a missing folder has no canonical path.
    if (target == music || !QDir().mkpath(music)) return QString();
    const QString root = QFileInfo(music).canonicalFilePath();
    // The part that exists already must not lead out of the music folder before anything is made.
    QString probe = target;
    while (probe != music && !QFileInfo::exists(probe)) probe = QFileInfo(probe).path();
    // For "a/b/c" with only "a" present, the loop climbs from c over b to a. If a is a link to a
    // place outside the music folder, its real path fails the test and nothing is created there.
    // If the climb reaches the music folder, no existing part is left to test.
    if (probe != music && !ResolvesUnder(probe, root)) return QString();
    // Once created, the whole path can be resolved, so the test is repeated on the complete
    // target. The caller gets the cleaned path, not the canonical one.
    if (!QDir().mkpath(target) || !ResolvesUnder(target, root)) return QString();
    return target;
}

}  // namespace

QString Options::lastLoadedText() const {
    return tr("Last loaded:") + QLatin1Char(' ') + configLoaded;
}

// A credential from the object replaces whatever cipher was kept, readable or not.
void Options::takeSecret(const QJsonObject& obj, const char* jsonKey, const char* storeKey, QString* value) {
    // Without the key, both the value and the cipher kept for it stay untouched.
    if (!Has(obj, jsonKey)) return;
    *value = Text(obj, jsonKey);
    // This has to happen before writeSecret runs for the same store key, so that no cipher from
    // before still stands for the credential just replaced.
    keptCiphers.remove(QLatin1String(storeKey));
}

// Each apply step moves its keys into the members, the form and the settings object;
// stampAndFinish then writes the store once and emits NewOptions. An empty object changes only the
// label and emits nothing.
void Options::updateWithJSON(QJsonObject obj) {
    ui->config_lastloaded->setTextFormat(Qt::PlainText);
    if (obj.isEmpty()) {
        ui->config_lastloaded->setText(tr("No configuration available"));
        return;
    }
    applyUploadService(obj);
    applySip(obj);
    applyPhonebook(obj);
    applyRecordingFolder(obj);
    applyOptionFlags(obj);
    applyCallForward(obj);
    // These four have no member or field here and go straight to the settings. A key that is
    // absent keeps the stored value.
    const struct {
        const char* json;
        const char* key;
    } details[] = {{"omt_dst_tab", "Upload/table"},
                   {"omt_lang", "Upload/language"},
                   {"omt_src", "Upload/source"},
                   {"omt_recordplace", "Upload/city"}};
    for (const auto& d : details)
        if (Has(obj, d.json)) Put(d.key, Text(obj, d.json));
    // Has to come last: it writes out what the steps above put into the settings and tells the
    // listeners, who would otherwise see a half-applied object.
    stampAndFinish();
}

void Options::applyUploadService(const QJsonObject& obj) {
    TakeText(obj, "omt_url", &uploadURL);
    takeSecret(obj, "omt_user", "Upload/euser", &uploadUser);
    takeSecret(obj, "omt_pw", "Upload/epassword", &uploadPassword);
    TakeText(obj, "omt_author", &reporter);
    // Unlike TakeFlag, a missing "omt_on" does not keep the old state but switches on, even for an
    // object with nothing but SIP keys. Only a present key that reads as 0 switches off.
    omtOn = !Has(obj, "omt_on") || Number(obj, "omt_on") != 0;
    // omtDisable is always the opposite of omtOn here, and both are stored below, so they must be
    // changed together.
    omtDisable = !omtOn;
    ui->uploadURL->setText(uploadURL);
    ui->reporter->setText(reporter);
    ui->uploadUser->setText(uploadUser);
    ui->uploadPassword->setText(uploadPassword);
    ui->OMT_exportgroup->setVisible(omtOn);
    ui->OMT->setChecked(omtOn);
    Put("Upload/URL", uploadURL);
    writeSecret("Upload/euser", uploadUser);
    writeSecret("Upload/epassword", uploadPassword);
    Put("Options/OMT", omtOn);
    Put("Options/Reporter", reporter);
    // The organisation is not read from the object; the held value is written back unchanged.
    Put("Options/Organisation", organisation);
    Put("Options/OMT_Disable", omtDisable);
    ui->FT->setChecked(ftOn);
}

// A port text that reads as one non-zero number is rewritten in plain decimal; a list stays.
void Options::applySip(const QJsonObject& obj) {
    // Starts from the held text so that an absent key can still normalise it: "05004" gives 5004
    // and is rewritten as "5004". A list such as "5004,5006" does not convert, gives 0 and is left
    // alone below.
    int port = rtpPort.toInt();
    TakeText(obj, "sip_srv", &defaultSipServer);
    takeSecret(obj, "sip_uri", "Options/eDefaultUser", &defaultUser);
    takeSecret(obj, "sip_pw", "Options/eDefaultPassword", &defaultPassword);
    TakeNumber(obj, "sip_rtp_port", &port);
    TakeFlag(obj, "sip_autoanswer", &autoAnswer);
    // A port of 0, or one that is not a whole number, also ends here as 0, so the previous text
    // survives a bad value from the object.
    if (port != 0) rtpPort = QString::number(port);
    ui->Password->setText(defaultPassword);
    ui->User->setText(defaultUser);
    ui->sipserveredit->setText(defaultSipServer);
    ui->rtpportedit->setText(rtpPort);
    ui->autoanswer->setChecked(autoAnswer);
    writeSecret("Options/eDefaultUser", defaultUser);
    writeSecret("Options/eDefaultPassword", defaultPassword);
    Put("Options/DefaultSipServer", defaultSipServer);
    Put("Options/RTPPort", rtpPort);
    Put("Options/AutoAnswer", autoAnswer);
}

// The phonebook itself is fetched by the station chooser, which asks for this account.
void Options::applyPhonebook(const QJsonObject& obj) {
    // GetPhonebookCredentials hands out the account only for the address in pbURL, so address and
    // account are updated together here.
    TakeText(obj, "pb_url", &pbURL);
    takeSecret(obj, "pb_user", "Options/epbUser", &pbUser);
    takeSecret(obj, "pb_pw", "Options/epbPassword", &pbPassword);
    ui->pbURL->setText(pbURL);
    ui->pbuser->setText(pbUser);
    ui->pbpassword->setText(pbPassword);
    Put("Options/pbURL", pbURL);
    writeSecret("Options/epbUser", pbUser);
    writeSecret("Options/epbPassword", pbPassword);
}

void Options::applyRecordingFolder(const QJsonObject& obj) {
    // Without the key the current recording folder stays, and nothing is created or logged.
    if (!Has(obj, "opt_rec_location")) return;
    const QString folder = ProvisionedFolder(Text(obj, "opt_rec_location"));
    if (folder.isEmpty()) {
        // The message names the key but not the rejected text.
        qCWarning(lcConfig)
            << "configuration: \"opt_rec_location\" ignored (not a folder below the music folder)";
        return;
    }
    // Reached only with a folder that exists and passed both link tests. A refused text leaves the
    // member, the form and the store as they were.
    defaultRecordingFolder = folder;
    setRecordinglocation(folder);
    Put("Options/DefaultRecordingFolder", defaultRecordingFolder);
}

void Options::applyOptionFlags(const QJsonObject& obj) {
    TakeFlag(obj, "opt_disp_jitter", &showConnectionQuality);
    if (Has(obj, "opt_disp_jitter")) ui->connectionquality->setChecked(showConnectionQuality);
    if (Has(obj, "opt_rec_returnstream")) {
        returnStreamRecording = Number(obj, "opt_rec_returnstream");
        // findData gives -1 for a number the box does not offer, which leaves the box without a
        // selection; the number itself is still kept and stored.
        ui->comboRecord->setCurrentIndex(ui->comboRecord->findData(returnStreamRecording));
    }
    TakeNumber(obj, "opt_rec_nrbits", &recordNrBits);
    TakeFlag(obj, "opt_discon_warning", &buttonGuard);
    TakeFlag(obj, "opt_autoload_rec", &autoLoadRecording);
    // All five are written whether or not their key was present; for an absent key this stores the
    // held value again.
    Put("Options/ShowConnectionQuality", showConnectionQuality);
    Put("Options/ReturnStreamRecording", returnStreamRecording);
    Put("Options/RecordNrBits", recordNrBits);
    Put("Options/ButtonGuard", buttonGuard);
    Put("Options/AutoLoadRecording", autoLoadRecording);
    // Loading a recording automatically excludes playing it automatically. This works one way
    // only: switching autoLoadRecording off does not bring autoPlayFile back.
    if (autoLoadRecording) autoPlayFile = false;
}

// The forwarding number "0" means no forwarding at all.
void Options::applyCallForward(const QJsonObject& obj) {
    TakeFlag(obj, "opt_fwd_auto", &autoCallForward);
    TakeText(obj, "opt_fwd_on", &cfNumber);
    TakeText(obj, "opt_fwd_off", &cfNumberOff);
    // Tested after both keys are read so that it wins over "opt_fwd_auto": with 1 there and "0" as
    // the number, forwarding ends up off with an empty number.
    if (cfNumber == QLatin1String("0")) {
        cfNumber.clear();
        autoCallForward = false;
    }
    ui->AutoCallForward->setChecked(autoCallForward);
    ui->number->setText(cfNumber);
    ui->numberoff->setText(cfNumberOff);
    // setChecked emits toggled only when the state changes, so the slot is called directly to
    // bring the form in line in either case.
    on_AutoCallForward_toggled(autoCallForward);
    Put("Options/AutoCallForward", autoCallForward);
    Put("Options/CFNumber", cfNumber);
    Put("Options/CFNumberOff", cfNumberOff);
}

// Stamp, one write of the store, the form brought up to date, and the system told.
void Options::stampAndFinish() {
    // The stamp is set before the store is saved so that it goes out in the same write as the
    // values it describes.
    configLoaded = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    Put("Options/ConfigLoaded", configLoaded);
    const bool stored = SyncStore();
    // The form is refilled before the label is set, so the outcome of the write is what the label
    // shows in the end.
    if (isVisible()) fillForm();
    ui->config_lastloaded->setTextFormat(Qt::PlainText);
    if (stored) {
        ui->config_lastloaded->setText(lastLoadedText());
    } else {
        qCWarning(lcConfig) << "configuration applied, but the settings file could not be written";
        // A failed write does not undo anything: the new values stay in force in the members, and
        // NewOptions is still emitted below.
        ui->config_lastloaded->setText(
            lastLoadedText() + QLatin1Char('\n') +
            tr("The settings could not be written to %1.")
                .arg(inisettings != nullptr ? inisettings->fileName() : QString()));
    }
    emit NewOptions();
}

// Touches only the label; the settings in force stay and NewOptions is not emitted. Plain text
// format keeps markup characters in the reason from being rendered.
void Options::configFailed(QString reason) {
    ui->config_lastloaded->setTextFormat(Qt::PlainText);
    ui->config_lastloaded->setText(tr("Configuration not loaded: %1").arg(reason));
}

// ---- the two variants that nothing connects ------------------------------------------------------

void Options::updateWithJSON_KQ(QJsonObject obj) {
    if (obj.isEmpty()) {
        ui->config_lastloaded->setText(tr("No configuration available"));
        return;
    }
    TakeText(obj, "sip_srv", &defaultSipServer);
    takeSecret(obj, "sip_uri", "Options/eDefaultUser", &defaultUser);
    takeSecret(obj, "sip_pw", "Options/eDefaultPassword", &defaultPassword);
    // A missing, zero or unreadable port keeps the held text, a port list included.
    if (Number(obj, "sip_rtp_port") != 0) rtpPort = QString::number(Number(obj, "sip_rtp_port"));
    TakeText(obj, "sip_displayname", &sipDisplayname);
    ui->sipdisplayname->setText(sipDisplayname);
    TakeText(obj, "pb_url", &pbURL);
    // In this variant the phonebook shares the SIP account; "pb_user" and "pb_pw" are not read.
    // Ciphers kept for the old phonebook account are dropped because both values are replaced.
    pbUser = defaultUser;
    pbPassword = defaultPassword;
    keptCiphers.remove(QStringLiteral("Options/epbUser"));
    keptCiphers.remove(QStringLiteral("Options/epbPassword"));
    TakeFlag(obj, "opt_disp_jitter", &showConnectionQuality);
    TakeFlag(obj, "opt_autoload_rec", &autoLoadRecording);
    if (autoLoadRecording) autoPlayFile = false;
    TakeNumber(obj, "sip_dscp", &sipDscp);
    TakeNumber(obj, "rtp_dscp", &rtpDscp);
    TakeNumber(obj, "rtp_time_out", &rtpTimeOut);
    TakeNumber(obj, "sip_transport", &sipTransport);
    TakeNumber(obj, "sip_sessiontimer", &sipSessiontimer);
    TakeText(obj, "KQ_departments", &ftpDepartments);
    TakeText(obj, "KQ_defdep", &ftpDepartment);
    TakeText(obj, "KQ_userid", &ftpReporter);
    ui->FTP_reporter->setText(ftpReporter);
    TakeText(obj, "KQ_FTP_URL", &ftpURL);
    takeSecret(obj, "KQ_FTP_user", "Upload/FTP/User", &ftpUser);
    takeSecret(obj, "KQ_FTP_pw", "Upload/FTP/Password", &ftpPassword);

    Put("Options/DefaultSipServer", defaultSipServer);
    writeSecret("Options/eDefaultUser", defaultUser);
    writeSecret("Options/eDefaultPassword", defaultPassword);
    Put("Options/RTPPort", rtpPort);
    Put("Options/SipDisplayname", sipDisplayname);
    Put("Options/pbURL", pbURL);
    writeSecret("Options/epbUser", pbUser);
    writeSecret("Options/epbPassword", pbPassword);
    Put("Options/ShowConnectionQuality", showConnectionQuality);
    Put("Options/AutoLoadRecording", autoLoadRecording);
    Put("Options/SipDscp", sipDscp);
    Put("Options/RtpDscp", rtpDscp);
    Put("Options/RtpTimeOut", rtpTimeOut);
    Put("Options/SipTransport", sipTransport);
    Put("Options/SipSessiontimer", sipSessiontimer);
    Put("Upload/FTP/Departments", ftpDepartments);
    Put("Upload/FTP/Department", ftpDepartment);
    Put("Upload/FTP/Reporter", ftpReporter);
    // Runs before stampAndFinish so that the server records go out in the same write as the rest.
    storeKQServers(obj);
    Put("Upload/FTP/URL", ftpURL);
    writeSecret("Upload/FTP/User", ftpUser);
    writeSecret("Upload/FTP/Password", ftpPassword);
    // The directory is not taken from this object; the held one is written back.
    Put("Upload/FTP/Directory", ftpDirectory);
    stampAndFinish();
}

// The server record has no escaping: a "," inside a text would shift every later field, so such
// an element is left out.
void Options::storeKQServers(const QJsonObject& obj) {
    // A missing key or a value that is not an array gives an empty array, so the loop does not run
    // and earlier records, their count and the fixed flag all stay.
    const QJsonArray servers = obj.value(QLatin1String("KQ_FTP")).toArray();
    // Counts accepted elements, separately from i, so that the stored numbers have no gaps: if the
    // second of three elements is refused, the others become Server0 and Server1 and the count is
    // 2.
    int stored = 0;
    for (int i = 0; i < servers.size(); ++i) {
        const QJsonObject s = servers.at(i).toObject();
        const QString name = Text(s, "name"), url = Text(s, "URL");
        const QString user = Text(s, "user"), pw = Text(s, "pw");
        if (!servers.at(i).isObject() || (name + url + user + pw).contains(QLatin1Char(','))) {
            qCWarning(lcConfig) << "configuration: \"KQ_FTP\" element" << i
                                << "ignored (not an object, or a text holds \",\")";
            continue;
        }
        // Follows the five-field order of the server list: name, address, directory, user,
        // password. The directory is left empty, and an empty user or password stays an empty part
        // because encrypt returns empty for empty input.
        const QString record =
            QStringList{name, url, QString(), encrypt(user), encrypt(pw)}.join(QLatin1Char(','));
        if (inisettings != nullptr)
            inisettings->setValue(QStringLiteral("Upload/FTP/Server%1").arg(stored), record);
        ++stored;
        // The count is raised only after its record is in place. ServersFixed is set only once a
        // record was accepted; from then on the dialog hides its server list and no longer
        // overwrites these records.
        Put("Upload/FTP/NrServers", stored);
        Put("Upload/FTP/ServersFixed", true);
    }
}

void Options::updateWithJSON_Defaults(QJsonObject obj) {
    if (obj.isEmpty()) return;
    // A missing "SIP" gives an empty object, in which no key is present, so the lines below change
    // nothing.
    const QJsonObject sip = obj.value(QLatin1String("SIP")).toObject();
    TakeText(sip, "Server", &defaultSipServer);
    if (Has(sip, "User")) keptCiphers.remove(QStringLiteral("Options/eDefaultUser"));
    TakeText(sip, "User", &defaultUser);
    // Several elements are merged key by key and the last one holding a key wins: a first element
    // with Server and Path followed by one with only Server gives the second server with the first
    // path.
    for (const QJsonValue& v : obj.value(QLatin1String("FTP")).toArray()) {
        const QJsonObject ftp = v.toObject();
        TakeText(ftp, "Server", &ftpURL);
        if (Has(ftp, "Username")) keptCiphers.remove(QStringLiteral("Upload/FTP/User"));
        TakeText(ftp, "Username", &ftpUser);
        TakeText(ftp, "Path", &ftpDirectory);
    }
    const QJsonValue length = obj.value(QLatin1String("recordLength"));
    // This value is written on each run: an absent length, a text or 12.5 all store 20 over what
    // was there before.
    Put("Options/recordLength", IsWholeNumber(length) ? int(length.toDouble()) : 20);
    Put("Options/DefaultSipServer", defaultSipServer);
    writeSecret("Options/eDefaultUser", defaultUser);
    Put("Upload/FTP/URL", ftpURL);
    writeSecret("Upload/FTP/User", ftpUser);
    Put("Upload/FTP/Directory", ftpDirectory);
    if (!SyncStore())
        qCWarning(lcConfig) << "configuration applied, but the settings file could not be written";
    // Both lists are read again from the settings, so this follows the Put calls. Edits in the
    // fields that were not stored yet are dropped.
    if (isVisible()) {
        initSIPIdentitiesList();
        initFTPServerList();
    }
    emit NewOptions();
}

// ---- the Config tab's actions ---------------------------------------------------------------------

// The label is drawn before the source is asked, which may take a while to answer.
void Options::on_update_config_clicked() {
    ui->config_lastloaded->setText(tr("Loading..."));
    QThread::msleep(50);
    // Lets the label paint, but also handles other pending events, so other slots may run before
    // reloadConfig is emitted.
    QCoreApplication::processEvents();
    emit reloadConfig();
}

// Takes effect without OK: the chooser, asking for the account of this address, gets what was
// just typed.
void Options::on_LoadPhonebook_clicked() {
    const QString url = ui->pbURL->text();
    // The comparison needs the old pbURL, so it comes before the assignment. A changed address
    // makes the remembered last one obsolete.
    if (url != pbURL && inisettings != nullptr) inisettings->remove(QStringLiteral("Last phonebook URL"));
    pbURL = url;
    pbPassword = ui->pbpassword->text();
    pbUser = ui->pbuser->text();
    Put("Options/pbURL", pbURL);
    writeSecret("Options/epbUser", pbUser, ui->pbuser);
    writeSecret("Options/epbPassword", pbPassword, ui->pbpassword);
    // Emitted last, because a listener that asks GetPhonebookCredentials for this address gets the
    // account only if pbURL already equals it.
    emit NewPbURL(url);
}

void Options::setReloadOffered(bool on) {
    ui->configframe->setVisible(on);
}

void Options::SetUIforPlugins() {
    const struct {
        QWidget* tab;
        const char* title;
    } tabs[] = {{ui->tab_upload, "Upload"}, {ui->tab_Recording, "Recording"}, {ui->tab_SIP, "SIP"}};
    // The index test lets this method run more than once without adding a tab twice.
    for (const auto& t : tabs)
        if (ui->tabWidget->indexOf(t.tab) < 0) ui->tabWidget->addTab(t.tab, QLatin1String(t.title));
    ui->OMT->setChecked(omtOn);
    // The toggled slots are called directly here and below because setChecked emits nothing when
    // the box already has that state, and the fields would keep their old visibility.
    on_OMT_toggled(omtOn);
    ui->FTP->setChecked(ftpOn);
    on_FTP_toggled(ftpOn);
    ui->STORY_on->setChecked(storyOn);
    on_STORY_on_toggled(storyOn);
    ui->autoanswer->show();
    const QString theme = QStringLiteral("VESKLive");
    ui->radioTheme1->setIcon(QIcon(QStringLiteral(":/%1-grey/ScreenShot").arg(theme)));
    ui->radioTheme2->setIcon(QIcon(QStringLiteral(":/%1-gold/ScreenShot").arg(theme)));
    ui->radioTheme3->setIcon(QIcon(QStringLiteral(":/%1-grey3D/ScreenShot").arg(theme)));
    const int instance = ui->tabWidget->indexOf(ui->tab_instance);
    // removeTab takes the page out without deleting it, so the ui pointer stays valid; on a later
    // call indexOf gives -1 and this is skipped.
    if (instance >= 0) ui->tabWidget->removeTab(instance);
}
