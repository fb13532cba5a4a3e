#include "choosestation.h"

#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <cstring>

#include "clivelib.h"
#include "mytreewidgetitem.h"
#include "phonebook.h"
#include "programwide.h"
#include "ui_choosestation.h"
#include "uihelpers.h"

namespace {

const char kGeometryKey[] = "Geometry/ChooseStation";
const char kLastPhonebookKey[] = "Stations/lastphonebook";
const char kLastStationKey[] = "Stations/laststation";

void RememberChoice(const QString& source, const QString& name) {
    if (inisettings == nullptr) return;
    inisettings->setValue(QLatin1String(kLastPhonebookKey), source);
    inisettings->setValue(QLatin1String(kLastStationKey), name);
}

// Every key below the group, sub-groups included: a station name holding "/" is stored as a
// key of a sub-group.
QStringList AllKeysOf(const QString& group) {
    inisettings->beginGroup(group);
    const QStringList keys = inisettings->allKeys();
    inisettings->endGroup();
    return keys;
}

}  // namespace

choosestation::choosestation(QWidget* parent) : QDialog(parent), ui(new Ui_choosestation) {
    LoadThemeIcons();
    iconPinCoded = QIcon(QStringLiteral(":/PinCoded"));
    iconCross = QIcon(QStringLiteral(":/Cross"));
    iconOffline = QIcon(QStringLiteral(":/PresenceOffline"));
    iconAvailable = QIcon(QStringLiteral(":/PresenceAvailable"));
    iconAway = QIcon(QStringLiteral(":/PresenceAway"));
    iconBusy = QIcon(QStringLiteral(":/PresenceBusy"));
    iconOnThePhone = QIcon(QStringLiteral(":/PresenceOnthephone"));
    memset(&currentProfile, 0, sizeof currentProfile);
    phonebookFolder = inipath + QStringLiteral("Phonebooks/");
    EnsureFolder();
    ui->setupUi(this);
    ui->DefaultButton->hide();
    ui->StationList->viewport()->installEventFilter(this);
    // A width the user drags the name column to is the width the names then want.
    connect(ui->StationList->header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (column == 0 && !fittingColumns) nameWidth = size;
    });
    setWindowFlags(windowType() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    const QRect fallback(QPoint(0, 20), QPoint(480, 600));
    windowRect = inisettings != nullptr ? inisettings->value(QLatin1String(kGeometryKey), fallback).toRect()
                                        : fallback;
    // Keeps the title bar below the desktop's top panel.
    if (windowRect.top() < 20) windowRect.setTop(20);
    SetStationIconLookup(&PhoneBook::getIcon);
    CreateNetwork();
    initPhonebooks();
}

choosestation::~choosestation() {
    AbortDownloads();
    DeletePhonebooks();
    delete ui;
}

bool choosestation::ValidPhonebook(int index) const {
    return index >= 0 && index < nrPhonebooks && phonebooks[index] != nullptr;
}

void choosestation::SetProfile(int phonebook, int station) {
    if (!ValidPhonebook(phonebook) || station < 0 || station >= phonebooks[phonebook]->count) {
        phonebook = 0;
        station = 0;
    }
    PhoneBook* node = phonebooks[phonebook];
    if (node == nullptr || node->count == 0) return;
    currentPhonebook = phonebook;
    currentStation = station;
    currentProfile = *node->profiles[station];
    SetEditButtons(currentProfile.Locked != 0);
    // The engine gets what it can play: a multicast receiver encodes nothing, and the
    // audio/video protocols carry their audio as plain RTP without the picture's size and rate.
    // A codec this build does not know stays as it is, so that the engine owner refuses to
    // connect the station whatever its protocol.
    if (currentProfile.Protocol == 35 && EncoderOffered(currentProfile.Encoder))
        currentProfile.Encoder = 33;
    else if (currentProfile.Protocol >= 39 && currentProfile.Protocol <= 41)
        currentProfile.Protocol = 32;
    currentProfile.VideoHeight = 0;
    currentProfile.VideoWidth = 0;
    currentProfile.VideoFramerate = 0;
    if (ControlLiveLib != nullptr) ControlLiveLib->NewProfile(&currentProfile);
    emit NewProfile(&currentProfile, node->presence[station]);
}

void choosestation::NewSelection(int phonebook, int station) {
    if (!ValidPhonebook(phonebook)) return;
    // Noted before the hand-over: a receiver of NewProfile may reload the phonebooks.
    const QString source = phonebooks[phonebook]->source;
    const QString name = phonebooks[phonebook]->profileNameKey(station);
    SetProfile(phonebook, station);
    RememberChoice(source, name);
}

void choosestation::AddLocalStation(StationProfile np, int phonebook, int index) {
    AddStation(phonebook, np, index);
    if (storeRefusal.isEmpty()) return;
    emit StationNotStored();
    ShowBox(QMessageBox::Warning, tr("Phonebook"), storeRefusal);
}

void choosestation::EditRefused() {
    editRefused = true;
}

void choosestation::AddStation(int pbnr, StationProfile np, int index) {
    // The editor hands back the numbers it was opened with; phonebooks may have been reloaded
    // or stations removed since, so the station noted then is looked up again.
    const bool noted =
        index >= 0 && editNoted.isSet() && editNoted.phonebook == pbnr && editNoted.station == index;
    storeRefusal.clear();
    if (!noted && (pbnr < 0 || pbnr >= nrPhonebooks)) return;
    const NotedStation asked = editNoted;
    if (index >= 0) {
        int pb = pbnr, st = index;
        const bool found =
            noted ? FindNoted(editNoted, &pb, &st) : ValidPhonebook(pb) && st < phonebooks[pb]->count;
        editNoted = NotedStation();
        if (found) return StoreEdited(pb, st, np, asked);
        // The station is gone: the user's edit is kept as a new local station.
        pbnr = 0;
    }
    PhoneBook* node = phonebooks[pbnr];
    // A full phonebook takes no more: the record stays with the caller, nothing else is chosen.
    if (node->AddProfile(&np) != 0) return NotStored(FullPhonebook(node->displayName), asked);
    const QString why = StoreChange(pbnr, [node] { node->RemoveProfile(node->count - 1); });
    if (!why.isEmpty()) return NotStored(why, asked);
    NewSelection(pbnr, node->count - 1);
    InitStationList(true);
}

void choosestation::StoreEdited(int pb, int st, const StationProfile& np, const NotedStation& asked) {
    PhoneBook* node = phonebooks[pb];
    const StationProfile old = *node->profiles[st];
    const QString used = node->lastUsed[st];
    const int state = node->presence[st];
    node->ReplaceProfile(st, np);
    const QString why = StoreChange(pb, [=] {
        node->ReplaceProfile(st, old);
        node->lastUsed[st] = used;
        node->presence[st] = state;
    });
    if (!why.isEmpty()) return NotStored(why, asked);
    InitStationList(true);
    NewSelection(pb, st);
    InitStationList(true);
}

QString choosestation::FullPhonebook(const QString& name) {
    return tr("The phonebook \"%1\" holds the most stations it can (%2), so the station was not added. "
              "Please remove stations from it first.")
        .arg(name, QString::number(PhoneBook::kMaxStations));
}

// The station the editor was opened on stays noted for another OK; the caller tells why.
void choosestation::NotStored(const QString& why, const NotedStation& asked) {
    editNoted = asked;
    storeRefusal = why;
}

int choosestation::selectProfilebyName(QString name, int currentphonebook, bool) {
    int found = -1, index = -1;
    const int first = currentphonebook < 0 ? 0 : currentphonebook;
    const int last = currentphonebook < 0 ? nrPhonebooks - 1 : currentphonebook;
    for (int i = first; i <= last && i < nrPhonebooks; ++i) {
        if (phonebooks[i] == nullptr) continue;
        int j = phonebooks[i]->FindProfile(name);
        if (j >= 0 && phonebooks[i]->profiles[j]->Encoder >= 0) {
            found = i;
            index = j;
        }
    }
    if (found < 0) return -1;
    RememberChoice(phonebooks[found]->source, name);
    SetProfile(found, index);
    return index;
}

void choosestation::SetStation(const QString& phonebook, const QString& station) {
    currentPhonebook = -1;
    if (phonebook.isEmpty() || station.isEmpty()) return SetProfile(0, 0);
    for (int i = 0; i < nrPhonebooks; ++i) {
        if (phonebooks[i] == nullptr || phonebooks[i]->source != phonebook) continue;
        int j = selectProfilebyName(station, i);
        if (j >= 0) {
            phonebooks[i]->expanded = true;
            currentPhonebook = i;
            currentStation = j;
            return;
        }
    }
    SetProfile(0, 0);
}

void choosestation::updateLastStation() {
    updatePhoneBookFromHistory();
    if (inisettings == nullptr) return SetStation(QString(), QString());
    SetStation(inisettings->value(QLatin1String(kLastPhonebookKey)).toString(),
               inisettings->value(QLatin1String(kLastStationKey)).toString());
}

void choosestation::UpdateLastUsed() {
    // Recorded whether or not the filter shows the station: the connection was made.
    if (!ValidPhonebook(currentPhonebook)) return;
    PhoneBook* node = phonebooks[currentPhonebook];
    if (currentStation < 0 || currentStation >= node->count) return;
    const QString text = myTreeWidgetItem::LastUsedText(QDateTime::currentDateTime());
    if (QTreeWidgetItem* item = getItem(currentPhonebook, currentStation)) item->setText(2, text);
    node->lastUsed[currentStation] = text;
    const QString name = node->profileNameKey(currentStation);
    if (inisettings != nullptr && !name.isEmpty())
        inisettings->setValue(QStringLiteral("LastUsed/") + name, text);
}

void choosestation::updatePhoneBookFromHistory() {
    if (inisettings == nullptr) return;
    auto holds = [this](const QString& name) {
        for (int i = 0; i < nrPhonebooks; ++i)
            if (phonebooks[i] != nullptr && phonebooks[i]->FindProfile(name) >= 0) return true;
        return false;
    };
    const QString accessGroup = QStringLiteral("LastAccessEn/");
    for (const QString& key : AllKeysOf(QStringLiteral("LastAccessEn")))
        if (!holds(key)) inisettings->remove(accessGroup + key);
    const QString usedGroup = QStringLiteral("LastUsed/");
    for (const QString& key : AllKeysOf(QStringLiteral("LastUsed"))) {
        const QString text = inisettings->value(usedGroup + key).toString();
        bool kept = false;
        for (int i = 0; i < nrPhonebooks; ++i) {
            int j = phonebooks[i] != nullptr ? phonebooks[i]->FindProfile(key) : -1;
            if (j >= 0) {
                phonebooks[i]->lastUsed[j] = text;
                kept = true;
            }
        }
        if (!kept) inisettings->remove(usedGroup + key);
    }
}

// Icon archives arrive with phonebooks from URLs; a phonebook file alone carries none.

bool choosestation::SingleStation() const {
    return nrPhonebooks == 1 && phonebooks[0] != nullptr && phonebooks[0]->count == 1;
}

void choosestation::setSipServer(QString srv, QString user) {
    sipServer = srv;
    sipUser = user;
}

void choosestation::setPresence(bool on, int max) {
    presenceOn = on;
    maxPresence = max;
}
