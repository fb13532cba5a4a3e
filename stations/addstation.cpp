#include "addstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include "capabilities.h"
#include "programwide.h"
#include "ui_addstation.h"
#include "uihelpers.h"

namespace {
const char kGeometryKey[] = "Geometry/EditStation";
const char kDefaultUser[] = "Default user";
constexpr int kTextBytes = 255;  // a record's text field holds 255 bytes and its terminator

void CopyField(char* field, unsigned long size, const QString& text) {
    strcpy_qrn(field, text.toUtf8().constData(), size);
}

QByteArray StoredName(const StationProfile& station) {
    return QByteArray(station.name, static_cast<int>(qstrnlen(station.name, sizeof station.name)));
}

// The longest start of `text` whose UTF-8 form fits, never splitting a character.
QString FittingText(QString text) {
    while (text.toUtf8().size() > kTextBytes) {
        text.chop(1);
        if (!text.isEmpty() && QChar(text.back()).isHighSurrogate()) text.chop(1);
    }
    return text;
}
}  // namespace

addstation::addstation(QWidget* parent) : QDialog(parent), ui(new Ui_addstation) {
    ui->setupUi(this);
    windowRect = geometry();
    if (inisettings != nullptr)
        windowRect = inisettings->value(QLatin1String(kGeometryKey), windowRect).toRect();
    SetDefaultRecord();
    openedProfile = editProfile;
    ui->Password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    ui->AnswerFormat->addItem(tr("Force format"));
    ui->AnswerFormat->addItem(tr("Follow caller"));
    ui->AnswerFormat->setCurrentIndex(0);
    FollowUnavailableItems(ui->Format);
    ResetFormats();
    ResetSamplerates();
    ResetBitrates();
    ui->autorecord->hide();
    ui->checkVideoOn->hide();
    on_checkVideoOn_stateChanged(0);
    ui->Redial->hide();
    grabGesture(Qt::TapAndHoldGesture);
    LimitTextLengths();
    NoteUserInput();
}

// Only what the user does marks the form: its own fills and the field rules change the same
// widgets without these signals.
void addstation::NoteUserInput() {
    const auto mark = [this] { userInput = true; };
    for (QLineEdit* edit : findChildren<QLineEdit*>()) connect(edit, &QLineEdit::textEdited, this, mark);
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, QOverload<int>::of(&QComboBox::activated), this, mark);
    for (QCheckBox* box : findChildren<QCheckBox*>()) connect(box, &QCheckBox::clicked, this, mark);
}

bool addstation::HoldsInput() const {
    return isVisible() && userInput;
}

bool addstation::ShowsEditOf(const StationProfile* station, int phonebook, int index) const {
    return isVisible() && editMode == 1 && station != nullptr && phonebookIndex == phonebook &&
           stationIndex == index && editedName == StoredName(*station);
}

addstation::~addstation() {
    delete ui;
}

void addstation::SetDefaultRecord() {
    memset(&editProfile, 0, sizeof editProfile);
    strcpy_qrn(editProfile.name, "Untitled", sizeof editProfile.name);
    editProfile.Protocol = 32;
    editProfile.Encoder = 0;
    editProfile.Mode = 1;
    editProfile.SampleRate = 48000;
    editProfile.ExtraJitter = 100;
    editProfile.Bitrate = 64000;
}

// A text the record cannot hold would be stored as an empty field; it is cut while typed.
void addstation::LimitTextLengths() {
    for (QLineEdit* edit :
         {ui->Name, ui->Server, ui->Stun, ui->Title, ui->User, ui->Password, ui->Mount, ui->Description}) {
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
            if (text.toUtf8().size() > kTextBytes) edit->setText(FittingText(text));
        });
    }
}

void addstation::ShowActionIsAdd(StationProfile* templ) {
    setWindowTitle(tr("Add a station"));
    editMode = 0;
    stationIndex = -1;
    phonebookIndex = 0;
    if (templ != nullptr) editProfile = *templ;
    editProfile.name[0] = '\0';
    editProfile.Folder[0] = '\0';
    editProfile.SecureSeed[0] = '\0';
    editProfile.Locked = 0;
    editProfile.VideoHeight = 0;
    editProfile.VideoWidth = 0;
    editProfile.VideoFramerate = 0;
    editProfile.VideoBitrate = 2000;
    editProfile.VideoFFInterval = 500;
    ui->Name->setFocus();
    // A form left open without input takes the new request at once (no show event comes).
    if (isVisible()) update(true);
}

void addstation::retranslate() {
    const QString oldDefaultUser = DefaultUserText();
    ui->retranslateUi(this);
    setWindowTitle(editMode == 0 ? tr("Add a station") : tr("Edit station"));
    ui->AnswerFormat->setItemText(0, tr("Force format"));
    ui->AnswerFormat->setItemText(1, tr("Follow caller"));
    RetranslateLists();
    // The user field shows the composed default-user text while the box is checked.
    if (useDefaultUser && ui->User->text() == oldDefaultUser) ui->User->setText(DefaultUserText());
    if (isVisible()) KeepRoomForEveryStation();
}

void addstation::ShowActionIsEdit(StationProfile* station, int phonebook, int index) {
    setWindowTitle(tr("Edit station"));
    editMode = 1;
    phonebookIndex = phonebook;
    stationIndex = index;
    if (station != nullptr) editProfile = *station;
    editedName = StoredName(editProfile);
    if (isVisible()) update(true);
}

void addstation::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EnableOk();
    update(true);
    KeepRoomForEveryStation();
    AdjustWindowPosition(this, &windowRect);
    raise();
}

// The room a station's fields need differs between protocols and codecs; a dialog that grew to
// the needs of each station it showed would be stored wider at every hide and open wider the next
// time. Its smallest size is that of the fullest form instead (or more, for a stored value such as
// a bit rate no codec offers, whose frames texts are longer than any offered one).
void addstation::KeepRoomForEveryStation() {
    setMinimumSize(EveryStationMinimum().expandedTo(layout()->totalMinimumSize()));
}

void addstation::hideEvent(QHideEvent* event) {
    windowRect = geometry();
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kGeometryKey), windowRect);
    QDialog::hideEvent(event);
}

void addstation::update(bool full) {
    if (full) {
        ResetFormats();
        // The table knows the types 0 to 33 only; anything else opens as a plain G722 station.
        if (editProfile.Encoder < 0 || editProfile.Encoder > 33) {
            editProfile.SampleRate = 48000;
            editProfile.Encoder = 9;
            editProfile.Mode = 1;
            editProfile.Bitrate = 64000;
        }
        openedProfile = editProfile;
        const EncoderCapabilities* row = GetEncoderCapabilities(editProfile.Encoder, 0);
        const QString shortName = QString::fromLatin1(row->shortName);
        checkFollow(row);
        on_Format_currentIndexChanged(shortName);
        const int item = ui->Format->findText(shortName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0) ui->Format->setCurrentIndex(item);
        FillTexts();
        ui->AnswerFormat->setCurrentIndex(editProfile.AnswerMode != 0 ? 1 : 0);
        useDefaultUser =
            QString::fromUtf8(editProfile.User).compare(QLatin1String(kDefaultUser), Qt::CaseInsensitive) ==
            0;
        ui->UseDefaultUser->setChecked(useDefaultUser);
        ui->Jitterbuffer->setText(QString::number(editProfile.ExtraJitter));
        ui->dynjitterbuffer->setText(QString::number(editProfile.DynamicJitter));
        FillProtocols();
        ui->pushtotalk->setChecked(editProfile.Pushtotalk != 0);
        RememberShownTexts();
        userInput = false;
    }
    updateframes();
    EnableDisableProtocolFields();
    const int frame = editProfile.Frames > 0 ? editProfile.Frames - 1 : 0;
    ui->frames->setCurrentIndex(frame < ui->frames->count() ? frame : 0);
    ui->autorecord->setChecked(editProfile.AutoRecord != 0);
}

void addstation::FillTexts() {
    const auto put = [](QLineEdit* edit, const char* text) { edit->setText(QString::fromUtf8(text)); };
    put(ui->Name, editProfile.name);
    put(ui->Server, editProfile.Server);
    put(ui->Stun, editProfile.StunServer);
    put(ui->Title, editProfile.StreamTitle);
    put(ui->Description, editProfile.Description);
    put(ui->Mount, editProfile.Mount);
    put(ui->Password, editProfile.Password);
    put(ui->User, editProfile.User);
}

void addstation::RememberShownTexts() {
    shownTexts.clear();
    for (QLineEdit* edit : {ui->Name, ui->Server, ui->Stun, ui->Title, ui->Description, ui->Mount,
                            ui->Password, ui->User, ui->Jitterbuffer, ui->dynjitterbuffer})
        shownTexts.append({edit, edit->text()});
}

bool addstation::TextChanged(const QLineEdit* edit) const {
    for (const auto& shown : shownTexts)
        if (shown.first == edit) return shown.second != edit->text();
    return true;
}

void addstation::StoreText(char* field, unsigned long size, const QLineEdit* edit) const {
    if (TextChanged(edit)) CopyField(field, size, edit->text());
}

void addstation::EnableOk() {
    ui->OK->setEnabled(!ui->Name->text().isEmpty() && !ui->Server->text().isEmpty());
}

void addstation::on_Name_textChanged(const QString&) {
    EnableOk();
}

void addstation::on_Server_textChanged(const QString&) {
    EnableOk();
    testIsServer();
}

// The reachability test has no server to ask; its button stays hidden.
void addstation::testIsServer() {
    ui->pushTestPort->hide();
}

void addstation::on_pushTestPort_clicked() {}

QString addstation::DefaultUserText() const {
    return ui->UseDefaultUser->text() + QLatin1Char(' ') + ui->label_user->text();
}

void addstation::on_UseDefaultUser_stateChanged(int state) {
    const QString text = DefaultUserText();
    if (state == Qt::Checked) {
        ui->User->setText(text);
        useDefaultUser = true;
    } else {
        useDefaultUser = false;
        if (ui->User->text() == text) ui->User->clear();
        setFocus();
    }
    EnableDisableProtocolFields();
}

void addstation::on_AnswerFormat_activated(const QString&) {
    raise();
}

void addstation::on_frames_currentIndexChanged(int index) {
    editProfile.Frames = static_cast<uint8_t>(index + 1);
}

void addstation::on_OK_clicked() {
    ui->label_protocol->setFocus();
    if (ui->Name->text().isEmpty() || ui->Server->text().isEmpty()) {
        emit hideme();
        return;
    }
    StationProfile& s = editProfile;
    // Texts left as they were keep the stored bytes: a name stored in another encoding would
    // otherwise come back with replacement characters.
    StoreText(s.name, sizeof s.name, ui->Name);
    StoreText(s.Server, sizeof s.Server, ui->Server);
    StoreText(s.StunServer, sizeof s.StunServer, ui->Stun);
    StoreText(s.StreamTitle, sizeof s.StreamTitle, ui->Title);
    StoreText(s.Description, sizeof s.Description, ui->Description);
    StoreText(s.Mount, sizeof s.Mount, ui->Mount);
    if (useDefaultUser)
        CopyField(s.User, sizeof s.User, QString::fromLatin1(kDefaultUser));
    else
        StoreText(s.User, sizeof s.User, ui->User);
    StoreText(s.Password, sizeof s.Password, ui->Password);
    // Jitter fields left as shown keep the stored word, also a value outside what they take.
    if (TextChanged(ui->Jitterbuffer) || TextChanged(ui->dynjitterbuffer)) {
        const int jitter = ui->Jitterbuffer->text().toInt();
        if (jitter >= 0 && jitter <= 9999) {
            s.ExtraJitter = static_cast<uint16_t>(jitter);
            s.DynamicJitter = 0;
        }
        // The dynamic jitter is the word's high half: it replaces what was there.
        const int dynamic = ui->dynjitterbuffer->text().toInt();
        if (dynamic >= 0 && dynamic <= 9999) s.DynamicJitter = static_cast<int16_t>(dynamic);
    }
    s.Bitrate = ui->Bitrate->currentText().toInt();
    s.SampleRate = ui->Samplerate->currentText().toInt();
    s.AnswerMode = ui->AnswerFormat->isHidden() || ui->AnswerFormat->currentIndex() != 0 ? 255 : 0;
    s.AutoRecord = ui->autorecord->isChecked() ? 1 : 0;
    // A stored 0 (one frame per packet, as 1 is) shows as the first item and stays 0 until
    // another item is picked.
    const int frame = ui->frames->currentIndex();
    if (ui->frames->count() == 0)
        s.Frames = 0;
    else if (s.Frames != 0 || frame != 0)
        s.Frames = static_cast<uint8_t>(frame + 1);
    s.Pushtotalk = !ui->pushtotalk->isHidden() && ui->pushtotalk->isChecked() ? 1 : 0;
    storeRefused = false;
    emit AddLocalStation(editProfile, phonebookIndex, editMode == 1 ? stationIndex : -1);
    // What could not be stored stays in the form for another OK (the user has been told why).
    if (storeRefused) return raise();
    emit hideme();
}

void addstation::StoreRefused() {
    storeRefused = true;
    // What the form holds is not stored: it stays the user's until Ok or Cancel.
    userInput = true;
}

void addstation::on_Cancel_clicked() {
    emit hideme();
}
