// The settings dialog: construction, show, OK, Cancel and the slots of the General, Config,
// Recording and SIP tabs. The two record lists and the credential slots are in optionslists.cpp.
#include "options.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocumentFragment>

#include "clivelib.h"
#include "programwide.h"
#include "settingsstore.h"
#include "ui_options.h"
#include "uihelpers.h"
#include "xplatform.h"

namespace {

// Without a settings object, reads give the fallback and the write helpers below do nothing, so
// the dialog runs on its defaults and callers need no null check. A key that is present but empty
// gives its empty value, not the fallback.
QVariant Stored(const char* key, const QVariant& fallback) {
    return inisettings != nullptr ? inisettings->value(QLatin1String(key), fallback) : fallback;
}
QString StoredText(const char* key, const QString& fallback = QString()) {
    return Stored(key, fallback).toString();
}
void Store(const char* key, const QVariant& value) {
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(key), value);
}
bool StoreHas(const char* key) {
    return inisettings != nullptr && inisettings->contains(QLatin1String(key));
}
void StoreRemove(const char* key) {
    if (inisettings != nullptr) inisettings->remove(QLatin1String(key));
}

// Recording modes in the order of the list: item data and text.
struct RecordMode {
    // The number stored under "Options/ReturnStreamRecording". It is not the row: row 0 carries 6
    // and row 1 carries 0, so lookups go through findData.
    int data;
    // The untranslated source text. It is passed through tr at each use, so a change of language
    // can rename the row.
    const char* text;
};
// Rows may be reordered freely, but a row's number must stay, since stored settings refer to it.
const RecordMode kRecordModes[] = {
    {6, QT_TRANSLATE_NOOP("Options", "Audio input direct")},
    {0, QT_TRANSLATE_NOOP("Options", "OUT stream")},
    {2, QT_TRANSLATE_NOOP("Options", "IN stream")},
    {1, QT_TRANSLATE_NOOP("Options", "OUT and IN stream Mix")},
    {4, QT_TRANSLATE_NOOP("Options", "OUT and IN stream as separate channels")},
    {5, QT_TRANSLATE_NOOP("Options", "OUT and IN stream as separate files")},
};

// A value that no entry carries leaves the current choice as it is.
void SelectData(QComboBox* box, int data) {
    const int i = box->findData(data);
    if (i >= 0) box->setCurrentIndex(i);
}

// The remaining recording time arrives as rich text in a green or red that reads on neither
// look's page. It is shown as plain text, and the label's property "low" lets each look colour
// it in a green or on a red ground that reads there. A text without colour ("no size info")
// keeps the look's own text colour.
void ShowRemainingTime(QLabel* label, const QString& text) {
    const bool rich = Qt::mightBeRichText(text);
    label->setTextFormat(Qt::PlainText);
    label->setText(rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
    // Three states: true for a text marked red, false for another rich text, and for plain text an
    // invalid QVariant, which removes the property so that no style rule on it matches.
    label->setProperty("low", rich ? QVariant(text.contains(QLatin1String("color:red;"))) : QVariant());
    // Style sheet rules that test a property are evaluated when a widget is polished, so the new
    // value would not show without this pair of calls.
    label->style()->unpolish(label);
    label->style()->polish(label);
}

}  // namespace

// The order matters: setupUi makes the widgets, the readers fill the members from the store, and
// fixConstructionValues then overrides some of them. The form as a whole is filled later, by
// fillForm at each show.
Options::Options(QWidget* parent) : QDialog(parent), ui(new Ui_Options) {
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
    placeWindow();
    for (QLineEdit* e : {ui->FTP_uploadPassword, ui->Password, ui->uploadPassword, ui->pbpassword,
                         ui->DIRA_password, ui->extra_id_Password})
        e->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    ui->OMT->setText(QStringLiteral("DigaMailbox"));

    readGeneral();
    fillLanguageList();
    readConfig();
    readRecording();
    readSip();
    readUpload();
    fixConstructionValues();

    // These slot names do not follow the object-and-signal pattern that Qt connects by itself, so
    // they are connected by hand. clicked fires for the user only, not for setChecked; code that
    // sets one of these buttons must call on_RecordingFormatChanged itself.
    for (QRadioButton* b :
         {ui->checkMono, ui->checkStereo, ui->checkAsStation, ui->check16bit, ui->check24bit})
        connect(b, &QAbstractButton::clicked, this, &Options::on_RecordingFormatChanged);
    connect(ui->comboRecord, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Options::on_RecordingComboChanged);
    grabGesture(Qt::TapAndHoldGesture);
    // Has to follow all the readers, because it stores again the credentials they put into the
    // members.
    restoreSecrets();

    themeStyle = Stored("Options/ThemeStyle", 1).toInt();
    displayTheme = Stored("Options/DisplayTheme", displayTheme).toInt();
    // The icons grow with the font: a font size of 10 gives 60 by 120 pixels.
    const QSize themeIcon(int(6 * fontsize), int(12 * fontsize));
    for (QRadioButton* r : {ui->radioTheme0, ui->radioTheme1, ui->radioTheme2, ui->radioTheme3})
        r->setIconSize(themeIcon);
    tavoDIntegration = Stored("Options/TavoDIntegration", false).toBool();
    ui->frameTAVOCNTRL->hide();
}

Options::~Options() {
    delete ui;
}

// Centred on the parent by default; a stored top edge above 20 would hide the title bar.
void Options::placeWindow() {
    QRect r = geometry();
    if (parentWidget() != nullptr) {
        const QRect p = parentWidget()->geometry();
        // Centre minus half the size gives the corner. With a parent covering 0 to 999 by 0 to 799
        // and a dialog of 400 by 300, the centre is 499, 399, the halves are 199 and 149, and the
        // dialog lands at 300, 250.
        const int cx = (p.left() + p.right()) / 2;
        const int cy = (p.top() + p.bottom()) / 2;
        const int hw = (r.right() - r.left()) / 2;
        const int hh = (r.bottom() - r.top()) / 2;
        r.moveTo(cx - hw, cy - hh);
    }
    // A missing key gives the centred rectangle. A value that is no rectangle reads as an invalid
    // one and is replaced below.
    windowRect = Stored("Geometry/Options", r).toRect();
    // A damaged rectangle would overflow every later sum over its edges.
    const int kFar = 1 << 20;
    const QRect sane(-kFar, -kFar, 2 * kFar, 2 * kFar);
    if (!windowRect.isValid() || !sane.contains(windowRect)) windowRect = r;
    // Done last, so that the centred fallback is held to the same limit. A top of 5 becomes 20 and
    // the height stays.
    if (windowRect.top() < 20) windowRect.moveTop(20);
}

// ---- reading the store ---------------------------------------------------------------------

// A stored enciphered text that does not decipher here is remembered, so that no later write
// replaces it with the cipher of an empty text.
QString Options::readSecret(const char* key) {
    const QString stored = StoredText(key);
    const QString plain = decrypt(stored);
    // The mark is what writeSecret looks at. An empty stored text is not marked, as there is
    // nothing to lose by writing over it.
    if (!stored.isEmpty() && plain.isEmpty()) keptCiphers.insert(QLatin1String(key));
    return plain;
}

void Options::writeSecret(const char* key, const QString& plain, const QLineEdit* field) {
    const QString name = QLatin1String(key);
    // isModified turns true when the user edits the field, and setText clears it again, so filling
    // the form does not lift the mark. Example: a password that can not be deciphered shows as
    // empty; OK without typing leaves the stored text alone, while typing a new one removes the
    // mark and stores it. Callers without a field never lift a mark.
    if (field != nullptr && field->isModified()) keptCiphers.remove(name);
    if (keptCiphers.contains(name)) return;
    Store(key, encrypt(plain));
}

// Credentials of earlier versions were stored in the clear.
void Options::convertPlainPair(const char* plainUser, const char* plainPw, const char* eUser, const char* ePw,
                               QString* user, QString* pw) {
    // The plain user key alone decides for both values. While it exists, the plain pair wins over
    // an enciphered pair that may also be stored.
    if (!StoreHas(plainUser)) {
        *user = readSecret(eUser);
        *pw = readSecret(ePw);
        return;
    }
    *user = StoredText(plainUser);
    *pw = StoredText(plainPw);
    // The enciphered pair is written before the plain one is removed, so at no step does the store
    // lack the credentials. With the plain user key gone, the next start takes the branch above.
    Store(eUser, encrypt(*user));
    Store(ePw, encrypt(*pw));
    StoreRemove(plainUser);
    StoreRemove(plainPw);
}

void Options::readGeneral() {
    showClock = Stored("Options/ShowClock", false).toBool();
    micSliderLock = Stored("Options/MicSliderLock", false).toBool();
    micFaderAsLevel = Stored("Options/MicFaderAsLevel", false).toBool();
    micMuteNotCue = Stored("Options/MicMuteNotCue", false).toBool();
    buttonGuard = Stored("Options/ButtonGuard", false).toBool();
    showConnectionQuality = Stored("Options/ShowConnectionQuality", true).toBool();
    rtpTimeOutAlarm = Stored("Options/RtpTimeOutAlarm", 0).toInt();
    // -1 is the data of the "Default" entry in initNICList; other values are interface indexes of
    // the system.
    nic = Stored("Options/Nic", -1).toInt();
    autoDND = Stored("Options/AutoDND", false).toBool();
    keepScreenOn = Stored("Options/KeepScreenOn", true).toBool();
    screenProxLock = Stored("Options/ScreenProxLock", true).toBool();
    xTalkCompensation = Stored("Options/XTalkCompensation", false).toBool();
}

void Options::readConfig() {
    // 31 is the data of the English entry in fillLanguageList, so a new installation starts in
    // English; 0 is the system's locale.
    languageSet = Stored("Options/LanguageSet", 31).toInt();
    autoCheckUpdates = Stored("Options/AutoCheckUpdates", true).toBool();
    pbURL = StoredText("Options/pbURL");
    convertPlainPair("Options/pbUser", "Options/pbPassword", "Options/epbUser", "Options/epbPassword",
                     &pbUser, &pbPassword);
    pbAutoLoad = Stored("Options/pbAutoLoad", false).toBool();
    configLoaded = StoredText("Options/ConfigLoaded", QStringLiteral("Not yet loaded"));
}

void Options::readRecording() {
    const QString folder = StoredText("Options/DefaultRecordingFolder");
    // mkpath also succeeds when the folder exists already. A one-character path such as "/" or a
    // folder that can not be made gives way to the music folder, which is then what the form shows
    // and OK stores.
    defaultRecordingFolder = folder.size() > 1 && QDir().mkpath(folder)
                                 ? folder
                                 : platform.WritableLocation(LocationKind::Music, QString());
    returnStreamRecording = Stored("Options/ReturnStreamRecording", 0).toInt();
    recordNrChannels = Stored("Options/RecordNrChannels", 0).toInt();
    recordNrBits = Stored("Options/RecordNrBits", 16).toInt();
    autoRecordOn = Stored("Options/AutoRecordOn", false).toBool();
    autoLoadRecording = Stored("Options/AutoLoadRecording", true).toBool();
    // Loading a recording automatically rules out playing it automatically, so the stored play
    // setting is not even read while loading is on.
    autoPlayFile = autoLoadRecording ? false : Stored("Options/AutoPlayFile", false).toBool();
    // Only the upper end is bounded here; fillForm copes with a negative value by showing no
    // choice.
    fadeType = qMin(Stored("Options/FadeType", 0).toInt(), 2);
}

void Options::readSip() {
    defaultSipServer = StoredText("Options/DefaultSipServer");
    convertPlainPair("Options/DefaultUser", "Options/DefaultPassword", "Options/eDefaultUser",
                     "Options/eDefaultPassword", &defaultUser, &defaultPassword);
    sipDisplayname = StoredText("Options/SipDisplayname");
    veskUser = readSecret("Options/eDefaultVeskUser");
    veskPassword = readSecret("Options/eDefaultVeskPassword");
    veskDisplayname = StoredText("Options/VeskDisplayname");
    // A value set through the API may be a number; one read from the file is always text.
    const QVariant port = Stored("Options/RTPPort", QVariant());
    // A stored text is kept as it is and a missing key gives "5004". A number is turned into text,
    // so that the rest of the dialog handles the port in one form.
    if (!port.isValid() || port.type() == QVariant::String)
        rtpPort = StoredText("Options/RTPPort", QStringLiteral("5004"));
    else
        rtpPort = QString::number(Stored("Options/RTPPort", 5004).toInt());
    enableIPV6 = Stored("Options/EnableIPV6", 0).toInt();
    autoAnswer = Stored("Options/AutoAnswer", 0).toBool();
    rtpTimeOut = Stored("Options/RtpTimeOut", 0).toInt();
    sipTransport = Stored("Options/SipTransport", 0).toInt();
    sipSessiontimer = Stored("Options/SipSessiontimer", 0).toInt();
    sipDscp = Stored("Options/SipDscp", 34).toInt();
    rtpDscp = Stored("Options/RtpDscp", 34).toInt();
    extraIDOn = 0;
    initSIPIdentitiesList();
}

void Options::readUpload() {
    ftpOn = Stored("Upload/FTP/On", true).toBool();
    ui->FTP->setChecked(ftpOn);
    // setChecked emits toggled only when the state changes, so the slot is called directly to run
    // even if the box was already in that state.
    on_FTP_toggled(ftpOn);
    ftpURL = StoredText("Upload/FTP/URL");
    ftpDirectory = StoredText("Upload/FTP/Directory");
    ftpUser = readSecret("Upload/FTP/User");
    ftpPassword = readSecret("Upload/FTP/Password");
    ftpReporter = StoredText("Upload/FTP/Reporter");
    ftpCountry = StoredText("Upload/FTP/Country");
    ftpOrganisation = StoredText("Upload/FTP/Organisation");
    ftpDepartments = StoredText("Upload/FTP/Departments");
    ftpDepartment = StoredText("Upload/FTP/Department");
    // The four destination keys always exist afterwards, in the current cipher's form.
    Store("Upload/FTP/On", ftpOn);
    Store("Upload/FTP/URL", ftpURL);
    Store("Upload/FTP/Directory", ftpDirectory);
    // Goes through writeSecret, so a text that readSecret could not decipher just above stays in
    // the store untouched.
    writeSecret("Upload/FTP/Password", ftpPassword);
    writeSecret("Upload/FTP/User", ftpUser);

    uploadURL = StoredText("Upload/URL");
    convertPlainPair("Upload/user", "Upload/password", "Upload/euser", "Upload/epassword", &uploadUser,
                     &uploadPassword);
    reporter = StoredText("Options/Reporter");
    organisation = StoredText("Options/Organisation");
    diraURL = StoredText("Upload/DIRA/URL");
    diraUser = readSecret("Upload/DIRA/user");
    diraPassword = readSecret("Upload/DIRA/password");
    diraAuthor = StoredText("Upload/DIRA/author");
    diraOrganisation = StoredText("Upload/DIRA/organisation");
    storyOutput = Stored("Upload/STORY/Output", 0).toInt();
    storyCloud = StoredText("Upload/STORY/Cloud");
    storyAuthor = StoredText("Upload/STORY/Author");
    storyOrganisation = StoredText("Upload/STORY/Organisation");
}

// This system offers none of these functions: their values stay off and their widgets hidden.
void Options::fixConstructionValues() {
    // Runs after the readers so that they can not switch these back on. The hidden widgets are
    // still filled by fillForm and read back by takeValues, so values such as storyOn and diraOn
    // pass through the form unchanged and are stored as off.
    ftOn = false;
    // takeValues needs a password before it sets ftOn, so the empty one keeps that off as well.
    ftPassword.clear();
    storyOn = false;
    extraIDOn = 0;
    diraOn = false;
    autoConnectAtStartup = false;
    omtOn = false;
    omtDisable = true;
    presenceOn = false;
    presenceLimit = 0;
    autoCallForward = false;
    loggingLevel = 0;
    showStatusLight = false;
    emberNameAsTitle = false;
    emberNameAsTag = false;
    enablePhoneUI = false;
    controllerBell = false;
    // The element type is spelled out because the widgets are of different classes, from which the
    // loop could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->FT_group, ui->STORY_group, ui->extra_id_on_frame, ui->pushTestPort, ui->DIRA_exportgroup,
             ui->AutoConnect_frame, ui->OMT_exportgroup, ui->presenceframe, ui->callforwardframe,
             ui->AutoCallForward, ui->configframe, ui->frameLogging, ui->statuslight_frame, ui->autoplayfile,
             ui->rtp_timeout_label, ui->rtp_timeout, ui->phoneUI, ui->frameTAVOCNTRL})
        w->hide();
    // removeTab does not delete the page, so the widgets on it stay valid for the code that fills
    // and reads them. Tabs behind it move down by one, which is why positions are looked up and
    // not written as numbers.
    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tab_network));
    on_DIRA_on_toggled(false);
    // The row order is fixed: fillForm and on_OK_clicked treat row 0 as a limit of 5 and the other
    // row as no limit, held as 0.
    ui->presencemax->clear();
    ui->presencemax->addItem(tr("Last 5 Connected"));
    ui->presencemax->addItem(tr("All"));
    ui->presence->setChecked(false);
}

// After a read of the older digit form, every enciphered key is stored again in the current form.
void Options::restoreSecrets() {
    if (!resaveIniSettings) return;
    // No field is passed here, so a key marked as undecipherable keeps its old text instead of
    // being overwritten with an empty one.
    writeSecret("Upload/FTP/Password", ftpPassword);
    writeSecret("Upload/FTP/User", ftpUser);
    writeSecret("Upload/DIRA/user", diraUser);
    writeSecret("Upload/DIRA/password", diraPassword);
    writeSecret("Upload/euser", uploadUser);
    writeSecret("Upload/epassword", uploadPassword);
    writeSecret("Options/eDefaultUser", defaultUser);
    writeSecret("Options/eDefaultPassword", defaultPassword);
    writeSecret("Options/epbUser", pbUser);
    writeSecret("Options/epbPassword", pbPassword);
    writeSecret("Options/eDefaultVeskUser", veskUser);
    writeSecret("Options/eDefaultVeskPassword", veskPassword);
    // Cleared so that one older read leads to one rewrite.
    resaveIniSettings = false;
}

void Options::fillLanguageList() {
    QComboBox* box = ui->LanguageSet;
    box->clear();
    // The data of each entry is what "Options/LanguageSet" stores: a QLocale language number, or 0
    // for the system's locale. Entries can be moved, but their data must stay.
    box->addItem(QLocale::languageToString(QLocale::English), 31);
    box->addItem(systemLocaleLabel(QLocale::system()), 0);
    for (int language : {42, 111, 37, 58, 30, 91}) {
        QString name = QLocale(static_cast<QLocale::Language>(language)).nativeLanguageName();
        // Only the first word is kept: a name like "español de España" is listed as "Español".
        // value(0) and the check below make an empty name harmless.
        name = name.split(QLatin1Char(' ')).value(0);
        if (!name.isEmpty()) name[0] = name[0].toUpper();
        box->addItem(name, language);
    }
}

QString Options::systemLocaleLabel(const QLocale& system) {
    const QString name = system.nativeLanguageName();
    return name.isEmpty() ? tr("System Locale") : tr("System Locale (%1)").arg(name);
}

// ---- the public operations -------------------------------------------------------------------

// The entries and texts the dialog fills itself follow too; every choice and typed value stays.
void Options::retranslate() {
    // Puts back the texts from the form's design, so everything the code had set on top of them
    // must be set again afterwards.
    ui->retranslateUi(this);
    const int system = ui->LanguageSet->findData(0);
    if (system >= 0) ui->LanguageSet->setItemText(system, systemLocaleLabel(QLocale::system()));
    ui->OMT->setText(QStringLiteral("DigaMailbox"));
    // Only the entry's text changes. Calling initNICList instead would rebuild the list and lose a
    // choice not yet confirmed with OK.
    const int defaultNic = ui->nic_combo->findData(-1);
    if (defaultNic >= 0) ui->nic_combo->setItemText(defaultNic, tr("Default"));
    // The rows are renamed in place and not refilled, so the selected mode stays and no index
    // change is signalled.
    for (const RecordMode& m : kRecordModes) {
        const int i = ui->comboRecord->findData(m.data);
        if (i >= 0) ui->comboRecord->setItemText(i, tr(m.text));
    }
    ui->config_lastloaded->setText(lastLoadedText());
    // The remaining time is fetched as ready-made text, so it has to be asked for again.
    on_RecordingFormatChanged();
}

int Options::ixTabRecording() const {
    // Looked up at each call because removing the network tab may have shifted it. A page that is
    // not in the bar gives -1, which showTab ignores.
    return ui->tabWidget->indexOf(ui->tab_Recording);
}

void Options::showTab(int index, QString text) {
    Q_UNUSED(text);
    if (index >= 0 && index < ui->tabWidget->count()) ui->tabWidget->setCurrentIndex(index);
}

void Options::setRecordinglocation(QString folder) {
    ui->recordinglocation->setText(folder);
}

QString Options::recordinglocation() const {
    return ui->recordinglocation->text();
}

void Options::changeEmberName(QString name, int groupTag) {
    // Stored at once and not at OK. The field in the form follows at the next fillForm.
    emberName = name;
    emberGroupTag = groupTag;
    Store("Options/Ember/Name", emberName);
    Store("Options/Ember/GroupTag", emberGroupTag);
}

// Only interfaces that are up and running, neither loopback nor point-to-point.
void Options::initNICList() {
    QComboBox* box = ui->nic_combo;
    // Rebuilt at each show, since interfaces come and go. "Default" is chosen first, so if the
    // stored interface is no longer there, the choice falls back to it and OK then stores -1.
    box->clear();
    box->addItem(tr("Default"), -1);
    box->setCurrentIndex(0);
    // The flags that decide. Others, such as broadcast or multicast, are masked out so that they
    // can not make the comparison below fail.
    const QNetworkInterface::InterfaceFlags watched = QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                                                      QNetworkInterface::IsLoopBack |
                                                      QNetworkInterface::IsPointToPoint;
    for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces()) {
        QString suffix;
        switch (nif.type()) {
            case QNetworkInterface::Virtual:
                suffix = QStringLiteral(" , Virtual");
                break;
            case QNetworkInterface::Ethernet:
                suffix = QStringLiteral(" , LAN");
                break;
            case QNetworkInterface::Wifi:
                suffix = QStringLiteral(" , WIFI");
                break;
            case QNetworkInterface::Ieee80216:
                suffix = QStringLiteral(" , WiMAX");
                break;
            case QNetworkInterface::Ieee1394:
                suffix = QStringLiteral(" , FireWire");
                break;
            case QNetworkInterface::Ppp:
                // This continues the loop over the interfaces, so a PPP link is skipped
                // altogether; types without a case of their own are listed without a suffix.
                continue;
            default:
                break;
        }
        if (nif.addressEntries().isEmpty()) continue;
        // Up and running must be set, while loopback and point-to-point must be clear. An
        // interface with all of up, running and loopback differs from the wanted pair and is left
        // out.
        if ((nif.flags() & watched) != (QNetworkInterface::IsUp | QNetworkInterface::IsRunning)) continue;
        box->addItem(nif.humanReadableName() + suffix, nif.index());
        // The entry just added is the last one, so count minus one is its row.
        if (nif.index() == nic) box->setCurrentIndex(box->count() - 1);
    }
}

// ---- show, OK, Cancel, hide -------------------------------------------------------------------

void Options::showEvent(QShowEvent* event) {
    // Refilling at each show is what makes Cancel work: edits that OK did not take are overwritten
    // here with the held values.
    fillForm();
    QDialog::showEvent(event);
}

// Every held value into its widget.
void Options::fillForm() {
    initNICList();
    ui->extra_id_on->setChecked(extraIDOn != 0);
    // setChecked does not emit clicked, so the slot is run by hand to bring the dependent widgets
    // in line.
    on_extra_id_on_clicked(extraIDOn != 0);
    initSIPIdentitiesList();
    initFTPServerList();
    showUpload();
    showValues();
    setFocus(Qt::OtherFocusReason);
    AdjustWindowPosition(this, &windowRect);
    ui->presencemax->setVisible(presenceOn);
    ui->presencemax_label->setVisible(presenceOn);
    ui->presencemax->setCurrentIndex(presenceLimit == 5 ? 0 : 1);
    // A value outside the list, such as a stored -1, shows as no choice at all.
    if (fadeType >= 0 && fadeType < ui->editFadeType->count())
        ui->editFadeType->setCurrentIndex(fadeType);
    else
        ui->editFadeType->setCurrentIndex(-1);
    ui->autoRecord->setChecked(autoRecordOn);
    (recordNrBits > 19 ? ui->check24bit : ui->check16bit)->setChecked(true);
    (recordNrChannels == 1   ? ui->checkMono
     : recordNrChannels == 2 ? ui->checkStereo
                             : ui->checkAsStation)
        ->setChecked(true);
    // The buttons above were set by code, which emits no clicked, so the remaining time is
    // refreshed here.
    on_RecordingFormatChanged();
    ui->phoneUI->setChecked(enablePhoneUI);
    CheckFT();
    showLook();
}

void Options::showUpload() {
    ui->FTP_country->setText(ftpCountry);
    ui->FTP_organisation->setText(ftpOrganisation);
    ui->FTP_reporter->setText(ftpReporter);
    ui->FTP->setChecked(ftpOn);
    ui->DIRA_URL->setText(diraURL);
    ui->DIRA_user->setText(diraUser);
    ui->DIRA_password->setText(diraPassword);
    ui->DIRA_author->setText(diraAuthor);
    ui->DIRA_id->setText(diraOrganisation);
    ui->DIRA_on->setChecked(diraOn);
    // No member holds these three; they go straight from the store to the fields, and writeValues
    // takes them from the fields again.
    ui->FTgivenname->setText(StoredText("Upload/FT/GivenName"));
    ui->FTsurname->setText(StoredText("Upload/FT/FamilyName"));
    ui->FTtelphone->setText(StoredText("Upload/FT/TelephoneNumber"));
    ui->FT->setChecked(ftOn);
    (storyOutput != 0 ? ui->STORY_FTP_on : ui->STORY_Cloud_on)->setChecked(true);
    ui->STORY_Cloud_dest->setText(storyCloud);
    ui->STORY_author->setText(storyAuthor);
    ui->STORY_organisation->setText(storyOrganisation);
    ui->STORY_on->setChecked(storyOn);
    ui->uploadURL->setText(uploadURL);
    ui->reporter->setText(reporter);
    ui->organisation->setText(organisation);
    ui->uploadUser->setText(uploadUser);
    ui->uploadPassword->setText(uploadPassword);
}

void Options::showValues() {
    // setText also resets the field's modified flag. writeSecret relies on this to tell a value
    // the user typed from one merely shown.
    ui->Password->setText(defaultPassword);
    ui->User->setText(defaultUser);
    ui->sipdisplayname->setText(sipDisplayname);
    ui->sipserveredit->setText(defaultSipServer);
    ui->rtpportedit->setText(rtpPort);
    ui->ipv6->setChecked(enableIPV6 != 0);
    ui->autoanswer->setChecked(autoAnswer);
    ui->pbURL->setText(pbURL);
    ui->pbuser->setText(pbUser);
    ui->pbpassword->setText(pbPassword);
    ui->AutoLoadPhonebook->setChecked(pbAutoLoad);
    ui->AutoConnectAtStartup->setChecked(autoConnectAtStartup);
    ui->MicMuteNotCue->setChecked(micMuteNotCue);
    setRecordinglocation(defaultRecordingFolder);
    ui->AutoUpdateCheck->setChecked(autoCheckUpdates);
    ui->connectionquality->setChecked(showConnectionQuality);
    {
        // Clearing and refilling the list changes its current index, and each change would run
        // on_RecordingComboChanged on a half-filled list. It is called once below, when the list
        // is complete.
        const QSignalBlocker block(ui->comboRecord);
        ui->comboRecord->clear();
        for (const RecordMode& m : kRecordModes) ui->comboRecord->addItem(tr(m.text), m.data);
        // A stored mode that no row carries gives -1, hence no selection.
        ui->comboRecord->setCurrentIndex(ui->comboRecord->findData(returnStreamRecording));
        // Some languages give these choices texts longer than the list was first sized for.
        KeepComboItemsWhole(ui->comboRecord);
    }
    on_RecordingComboChanged(ui->comboRecord->currentIndex());
    ui->autoloadrec->setChecked(autoLoadRecording);
    ui->buttonguard->setChecked(buttonGuard);
    ui->micFaderAsLevel->setChecked(micFaderAsLevel);
    ui->micsliderlock->setChecked(micSliderLock);
    ui->AutoCallForward->setChecked(autoCallForward);
    ui->rt_clock->setChecked(showClock);
    ui->number->setText(cfNumber);
    ui->numberoff->setText(cfNumberOff);
    on_AutoCallForward_toggled(autoCallForward);
    ui->config_lastloaded->setText(lastLoadedText());
    ui->LoggingLevel->setCurrentIndex(loggingLevel);
    ui->LoggingDays->setCurrentIndex(loggingDays);
    ui->logfilelocation->setText(logDir);
    ui->emberport->setText(QString::number(emberPort));
    ui->embername->setText(emberName);
    ui->emberastitle->setChecked(emberNameAsTitle);
    ui->emberastag->setChecked(emberNameAsTag);
    ui->EmberTagColor->setStyleSheet(QStringLiteral("QFrame{background-color: %1}").arg(EmberTagColor()));
    ui->statuslight->setChecked(showStatusLight);
    ui->autoplayfile->setChecked(autoPlayFile);
    ui->checkAutoGrid->setChecked(autoGrid >= 1);
    // 0 means that the grid is off; the column field then keeps its text instead of showing a 0.
    if (autoGrid != 0) ui->poscolumns->setText(QString::number(autoGrid));
    SelectData(ui->LanguageSet, languageSet);
    ui->rtp_alarm->setCurrentIndex(rtpTimeOutAlarm);
}

void Options::showLook() {
    (themeStyle == 0   ? ui->radioLightTheme
     : themeStyle == 1 ? ui->radioDarkTheme
                       : ui->radioSystemTheme)
        ->setChecked(true);
    QRadioButton* const themes[] = {ui->radioTheme0, ui->radioTheme1, ui->radioTheme2, ui->radioTheme3};
    // Values 0 to 2 pick their own button and everything else the fourth, so a damaged setting
    // still leaves one button chosen.
    themes[displayTheme >= 0 && displayTheme <= 2 ? displayTheme : 3]->setChecked(true);
    ui->TavoDIntegration->setChecked(tavoDIntegration);
}

void Options::on_OK_clicked() {
    // Remembered before takeValues overwrites it: the update check is requested only when this OK
    // turned the option on, not at each OK.
    const bool updatesBefore = autoCheckUpdates;
    extraIDOn = ui->extra_id_on->isChecked() ? 1 : 0;
    presenceOn = ui->presence->isChecked();
    presenceLimit = ui->presencemax->currentIndex() == 0 ? 5 : 0;
    // From here on the data goes one way: form to members, members to the settings object, and
    // that object to the disk in SettingsStore::save. takeValues has to precede writeValues, or
    // the previous values would be stored.
    getFTPServers();
    saveSIPIdentities();
    takeValues();
    writeValues();
    StoreRemove("Options/TavoDIntergration");
    // Stored the other way round: a bell that is off is written as muted, true.
    Store("Buttons/MuteBell", !controllerBell);
    const int notSaved = SettingsStore::save(inisettings);
    if (autoCheckUpdates && !updatesBefore) emit CheckForUpdates();
    raise();
    // Sent before the warning, because the box blocks until it is answered and the new values
    // should not wait for that.
    emit NewOptions();
    // The values are in use either way; the user learns that they are not on the disk yet.
    if (notSaved != 0) {
        QMessageBox box(QMessageBox::Warning, tr("Settings"), SettingsStore::refusal(inisettings, notSaved),
                        QMessageBox::Ok, this);
        // Plain text, so that characters of a file name in the message are not taken for markup.
        box.setTextFormat(Qt::PlainText);
        CenterBox(&box);
        box.exec();
    }
    // The dialog does not hide itself; it asks whoever is connected to this signal. It comes after
    // the box, whose parent is this dialog.
    emit hideme();
}

void Options::on_Cancel_clicked() {
    // Neither the members nor the store have taken over the form's fields, so there is nothing to
    // undo.
    emit hideme();
}

void Options::takeValues() {
    const QRadioButton* const themes[] = {ui->radioTheme0, ui->radioTheme1, ui->radioTheme2, ui->radioTheme3};
    // Stays -1 if no button is chosen; showLook would then pick the fourth one.
    displayTheme = -1;
    for (int i = 0; i < 4; ++i)
        if (themes[i]->isChecked()) displayTheme = i;
    // The system look is held as -1, and showLook reads any value other than 0 and 1 that way.
    themeStyle = ui->radioLightTheme->isChecked() ? 0 : ui->radioDarkTheme->isChecked() ? 1 : -1;
    showClock = ui->rt_clock->isChecked();
    showStatusLight = ui->statuslight->isChecked();
    micSliderLock = ui->micsliderlock->isChecked();
    micFaderAsLevel = ui->micFaderAsLevel->isChecked();
    micMuteNotCue = ui->MicMuteNotCue->isChecked();
    buttonGuard = ui->buttonguard->isChecked();
    showConnectionQuality = ui->connectionquality->isChecked();
    rtpTimeOutAlarm = ui->rtp_alarm->currentIndex();
    nic = ui->nic_combo->currentData().toInt();
    autoConnectAtStartup = ui->AutoConnectAtStartup->isChecked();
    autoCallForward = ui->AutoCallForward->isChecked();
    cfNumber = ui->number->text();
    cfNumberOff = ui->numberoff->text();
    loggingLevel = ui->LoggingLevel->currentIndex();
    loggingDays = ui->LoggingDays->currentIndex();
    logDir = ui->logfilelocation->text();

    languageSet = ui->LanguageSet->currentData().toInt();
    autoCheckUpdates = ui->AutoUpdateCheck->isChecked();
    // Compared before the next line overwrites the held address. Another phonebook address makes
    // the remembered last one out of date, while an unchanged one keeps it.
    if (ui->pbURL->text() != pbURL) StoreRemove("Last phonebook URL");
    pbURL = ui->pbURL->text();
    pbUser = ui->pbuser->text();
    pbPassword = ui->pbpassword->text();
    pbAutoLoad = ui->AutoLoadPhonebook->isChecked();

    if (recordinglocation() != defaultRecordingFolder) defaultRecordingFolder = recordinglocation();
    returnStreamRecording = ui->comboRecord->currentData().toInt();
    // 1 is mono, 2 is stereo and 0 leaves the number of channels to the station; fillForm maps
    // them back the same way.
    recordNrChannels = ui->checkMono->isChecked() ? 1 : ui->checkStereo->isChecked() ? 2 : 0;
    recordNrBits = ui->check16bit->isChecked() ? 16 : 24;
    autoRecordOn = ui->autoRecord->isChecked();
    autoLoadRecording = ui->autoloadrec->isChecked();
    autoPlayFile = ui->autoplayfile->isChecked();
    fadeType = ui->editFadeType->currentIndex();

    defaultSipServer = ui->sipserveredit->text();
    defaultUser = ui->User->text();
    defaultPassword = ui->Password->text();
    sipDisplayname = ui->sipdisplayname->text();
    // An emptied field falls back to the default port, so the stored text is never empty.
    rtpPort = ui->rtpportedit->text().isEmpty() ? QStringLiteral("5004") : ui->rtpportedit->text();
    enableIPV6 = ui->ipv6->isChecked() ? 1 : 0;
    autoAnswer = ui->autoanswer->isChecked();
    enablePhoneUI = ui->phoneUI->isChecked();

    ftpOn = ui->FTP->isChecked();
    ftpReporter = ui->FTP_reporter->text();
    ftpCountry = ui->FTP_country->text();
    ftpOrganisation = ui->FTP_organisation->text();
    omtOn = ui->OMT->isChecked();
    uploadURL = ui->uploadURL->text();
    uploadUser = ui->uploadUser->text();
    uploadPassword = ui->uploadPassword->text();
    reporter = ui->reporter->text();
    organisation = ui->organisation->text();
    diraOn = ui->DIRA_on->isChecked();
    diraURL = ui->DIRA_URL->text();
    diraUser = ui->DIRA_user->text();
    diraPassword = ui->DIRA_password->text();
    diraAuthor = ui->DIRA_author->text();
    diraOrganisation = ui->DIRA_id->text();
    ftOn = ui->FT->isChecked() && !ftPassword.isEmpty();
    storyOn = ui->STORY_on->isChecked();
    storyOutput = ui->STORY_FTP_on->isChecked() ? 1 : 0;
    storyCloud = ui->STORY_Cloud_dest->text();
    storyAuthor = ui->STORY_author->text();
    storyOrganisation = ui->STORY_organisation->text();

    emberName = ui->embername->text();
    // An empty name is replaced by the settings file's name up to its first dot: "studio.2.ini"
    // gives "studio". Without a settings object it stays empty.
    if (emberName.isEmpty()) {
        const QString file = inisettings != nullptr ? inisettings->fileName() : QString();
        emberName = QFileInfo(file).fileName().section(QLatin1Char('.'), 0, 0);
    }
    bool ok = false;
    const int port = ui->emberport->text().toInt(&ok);
    // A text that is no number, or a number out of range such as 70000, leaves the previous port
    // in force.
    if (ok && port >= 1 && port <= 65535) emberPort = port;
    emberNameAsTitle = ui->emberastitle->isChecked();
    emberNameAsTag = ui->emberastag->isChecked();
    const int columns = ui->poscolumns->text().toInt(&ok);
    // Everything unusable ends as 0, the grid switched off: with the box checked, 12 gives 12,
    // while 120, a word or an empty field gives 0. `ok` here belongs to the column field, not to
    // the port above.
    autoGrid = ui->checkAutoGrid->isChecked() && ok && columns >= 0 && columns <= 99 ? columns : 0;
}

void Options::writeValues() {
    // These writes only reach the settings object; on_OK_clicked saves it to the disk afterwards.
    Store("Options/DisplayTheme", displayTheme);
    Store("Options/ThemeStyle", themeStyle);
    Store("Options/ShowClock", showClock);
    Store("Options/ShowStatusLight", showStatusLight);
    Store("Options/MicSliderLock", micSliderLock);
    Store("Options/MicFaderAsLevel", micFaderAsLevel);
    Store("Options/MicMuteNotCue", micMuteNotCue);
    Store("Options/ButtonGuard", buttonGuard);
    Store("Options/ShowConnectionQuality", showConnectionQuality);
    Store("Options/RtpTimeOutAlarm", rtpTimeOutAlarm);
    Store("Options/Nic", nic);
    Store("Options/AutoConnectAtStartup", autoConnectAtStartup);
    Store("Options/AutoCallForward", autoCallForward);
    Store("Options/CFNumber", cfNumber);
    Store("Options/CFNumberOff", cfNumberOff);
    // takeValues does not touch this value or the next three, so they are written back as the
    // members hold them.
    Store("Options/AutoDND", autoDND);
    Store("Options/KeepScreenOn", keepScreenOn);
    Store("Options/ScreenProxLock", screenProxLock);
    Store("Options/XTalkCompensation", xTalkCompensation);
    Store("Options/LoggingLevel", loggingLevel);
    Store("Options/LoggingDays", loggingDays);
    Store("Options/LogDir", logDir);

    Store("Options/LanguageSet", languageSet);
    Store("Options/AutoCheckUpdates", autoCheckUpdates);
    Store("Options/pbURL", pbURL);
    // The field is passed along so that a value the user typed may replace a stored text that
    // could not be deciphered.
    writeSecret("Options/epbUser", pbUser, ui->pbuser);
    writeSecret("Options/epbPassword", pbPassword, ui->pbpassword);
    Store("Options/pbAutoLoad", pbAutoLoad);

    Store("Options/DefaultRecordingFolder", defaultRecordingFolder);
    Store("Options/ReturnStreamRecording", returnStreamRecording);
    Store("Options/RecordNrChannels", recordNrChannels);
    Store("Options/RecordNrBits", recordNrBits);
    Store("Options/AutoRecordOn", autoRecordOn);
    Store("Options/AutoLoadRecording", autoLoadRecording);
    Store("Options/AutoPlayFile", autoPlayFile);
    Store("Options/FadeType", fadeType);

    Store("Options/DefaultSipServer", defaultSipServer);
    writeSecret("Options/eDefaultUser", defaultUser, ui->User);
    writeSecret("Options/eDefaultPassword", defaultPassword, ui->Password);
    Store("Options/SipDisplayname", sipDisplayname);
    // These two have no field in the form, so OK never replaces a stored text of theirs that could
    // not be deciphered.
    writeSecret("Options/eDefaultVeskUser", veskUser);
    writeSecret("Options/eDefaultVeskPassword", veskPassword);
    Store("Options/VeskDisplayname", veskDisplayname);
    Store("Options/RTPPort", rtpPort);
    Store("Options/EnableIPV6", enableIPV6);
    Store("Options/AutoAnswer", autoAnswer);
    Store("Options/EnablePhoneUI", enablePhoneUI);
    Store("Options/RtpTimeOut", rtpTimeOut);
    Store("Options/SIP/ExtraIDOn", extraIDOn != 0);

    Store("Upload/FTP/On", ftpOn);
    Store("Upload/FTP/Reporter", ftpReporter);
    Store("Upload/FTP/Country", ftpCountry);
    Store("Upload/FTP/Organisation", ftpOrganisation);
    Store("Options/OMT", omtOn);
    Store("Upload/URL", uploadURL);
    writeSecret("Upload/euser", uploadUser, ui->uploadUser);
    writeSecret("Upload/epassword", uploadPassword, ui->uploadPassword);
    Store("Options/Reporter", reporter);
    Store("Options/Organisation", organisation);
    Store("Upload/DIRA/On", diraOn);
    Store("Upload/DIRA/URL", diraURL);
    writeSecret("Upload/DIRA/user", diraUser, ui->DIRA_user);
    writeSecret("Upload/DIRA/password", diraPassword, ui->DIRA_password);
    Store("Upload/DIRA/author", diraAuthor);
    Store("Upload/DIRA/organisation", diraOrganisation);
    Store("Options/FT", ftOn);
    // Taken from the fields directly, the counterpart of showUpload reading them directly from the
    // store.
    Store("Upload/FT/FamilyName", ui->FTsurname->text());
    Store("Upload/FT/GivenName", ui->FTgivenname->text());
    Store("Upload/FT/TelephoneNumber", ui->FTtelphone->text());
    Store("Options/STORY", storyOn);
    Store("Upload/STORY/Output", storyOutput);
    Store("Upload/STORY/Cloud", storyCloud);
    Store("Upload/STORY/Author", storyAuthor);
    Store("Upload/STORY/Organisation", storyOrganisation);

    Store("Options/Ember/Name", emberName);
    Store("Options/Ember/Port", emberPort);
    Store("Options/Ember/NameAsTitle", emberNameAsTitle);
    Store("Options/Ember/NameAsTag", emberNameAsTag);
    Store("Options/Ember/GroupTag", emberGroupTag);
    Store("Options/AutoGrid", autoGrid);
}

void Options::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
}

void Options::closeEvent(QCloseEvent* event) {
    // Also called by hideEvent with a null event just to record the position, so nothing before
    // the check below may use `event`.
    windowRect = getWindowPosition(this);
    Store("Geometry/Options", windowRect);
    if (event != nullptr) QDialog::closeEvent(event);
}

void Options::hideEvent(QHideEvent* event) {
    // Hiding a dialog sends no close event, and OK and Cancel only ask for hiding; without this
    // call the position would be lost on those ways out.
    closeEvent(nullptr);
    QDialog::hideEvent(event);
}

// ---- slots of the General, Config, Recording and SIP tabs -------------------------------------------

void Options::chooseFolder(QString title, QLineEdit* field) {
    const QString folder =
        QFileDialog::getExistingDirectory(this, title, field->text(), QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty text and leaves the field alone. A chosen folder is
    // only in the form until OK.
    if (!folder.isEmpty()) field->setText(folder);
}

void Options::on_ChooseLocation_Log_clicked() {
    chooseFolder(tr("Choose Log files base location for all Instances"), ui->logfilelocation);
}

void Options::on_AutoCallForward_toggled(bool on) {
    // showValues calls this directly too, because setChecked emits nothing when the box already
    // has the wanted state.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->number_label, ui->number, ui->numberoff_label, ui->numberoff})
        w->setVisible(on);
}

void Options::on_ChooseLocation_clicked() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose location to record to"),
                                                             recordinglocation(), QFileDialog::ShowDirsOnly);
    // Unlike the log folder, this one goes through NewDefaultFolder, so that it is tested and the
    // remaining time is refreshed.
    if (!folder.isEmpty()) NewDefaultFolder(folder);
}

// The check never touches the engine's recording target: that changes only when OK's values
// are applied.
void Options::NewDefaultFolder(QString folder) {
    // Has to come before the folder is set: showing runs fillForm, which writes the held folder
    // into the field and would overwrite the new one.
    if (!isVisible()) show();
    activateWindow();
    raise();
    setFocus();
    // Without a folder the call just brings the dialog to the front.
    if (folder.isEmpty()) return;
    setRecordinglocation(folder);
    if (ControlLiveLib != nullptr) ControlLiveLib->TestRecordFolder(folder);
    // The remaining time depends on the folder, so it is asked for again.
    on_RecordingFormatChanged();
}

void Options::on_RecordingFormatChanged() {
    // Works on what the form shows and not on the held members, so the remaining time follows a
    // choice before OK confirms it.
    const int bits = ui->check16bit->isChecked() ? 16 : 24;
    int channels = ui->checkMono->isChecked() ? 1 : ui->checkStereo->isChecked() ? 2 : 0;
    // For direct recording of the audio input the channel buttons are hidden and their state does
    // not count, so the library is given -2 in place of a channel number.
    if (ui->comboRecord->currentData().toInt() == 6 && ui->comboRecord->currentIndex() >= 0) channels = -2;
    if (ControlLiveLib != nullptr)
        ShowRemainingTime(ui->labelRecRemain,
                          ControlLiveLib->getRecordRemainTime(recordinglocation(), channels, bits, false));
}

void Options::on_RecordingComboChanged(int index) {
    Q_UNUSED(index);
    // Without a selection the data would read as 0, which is a real mode, the OUT stream; -1 keeps
    // the two apart.
    const int mode = ui->comboRecord->currentIndex() >= 0 ? ui->comboRecord->currentData().toInt() : -1;
    if (mode == 4) {
        ui->groupChannels_label->hide();
        ui->groupChannels->hide();
        // Two streams on separate channels need two channels, so stereo is forced. Since
        // setChecked emits no clicked, the remaining time is refreshed by hand below.
        ui->checkStereo->setChecked(true);
        ui->checkMono->hide();
        ui->checkAsStation->hide();
        on_RecordingFormatChanged();
    } else if (mode == 6) {
        ui->groupChannels_label->hide();
        ui->groupChannels->hide();
    } else {
        ui->groupChannels_label->show();
        ui->groupChannels->show();
        // Mode 4 hides these two buttons individually, and a child hidden that way stays hidden
        // when its group is shown again, so each is shown here.
        ui->checkMono->show();
        ui->checkAsStation->show();
    }
}

void Options::on_presence_toggled(bool on) {
    // The member follows at once and not only at OK; fillForm uses it to decide the visibility of
    // the same two widgets.
    presenceOn = on;
    ui->presencemax->setVisible(on);
    ui->presencemax_label->setVisible(on);
}

