#include "choosestation.h"

#include <QSettings>
#include <cstring>

#include "clivelib.h"
#include "phonebook.h"
#include "programwide.h"
#include "uihelpers.h"

choosestation::choosestation(QWidget* parent) : QDialog(parent) {
    memset(&currentProfile, 0, sizeof currentProfile);
    phonebookFolder = inipath + QStringLiteral("Phonebooks/");
    EnsureFolder();
    SetStationIconLookup(&PhoneBook::getIcon);
    initPhonebooks();
}

choosestation::~choosestation() {
    DeletePhonebooks();
}

void choosestation::SetProfile(int phonebook, int station) {
    if (phonebook < 0 || phonebook >= nrPhonebooks || phonebooks[phonebook] == nullptr || station < 0 ||
        station >= phonebooks[phonebook]->count) {
        phonebook = 0;
        station = 0;
    }
    PhoneBook* node = phonebooks[phonebook];
    if (node == nullptr || node->count == 0) return;
    currentPhonebook = phonebook;
    currentStation = station;
    currentProfile = *node->profiles[station];
    // The engine gets what it can play: a multicast receiver encodes nothing, and the
    // audio/video protocols carry their audio as plain RTP without the picture's size and rate.
    if (currentProfile.Protocol == 35)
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
    if (phonebook < 0 || phonebook >= nrPhonebooks || phonebooks[phonebook] == nullptr) return;
    SetProfile(phonebook, station);
    if (inisettings == nullptr) return;
    inisettings->setValue(QStringLiteral("Stations/lastphonebook"), phonebooks[phonebook]->source);
    inisettings->setValue(QStringLiteral("Stations/laststation"),
                          phonebooks[phonebook]->profileNameKey(station));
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
    if (inisettings != nullptr) {
        inisettings->setValue(QStringLiteral("Stations/lastphonebook"), phonebooks[found]->source);
        inisettings->setValue(QStringLiteral("Stations/laststation"), name);
    }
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
    SetStation(inisettings->value(QStringLiteral("Stations/lastphonebook")).toString(),
               inisettings->value(QStringLiteral("Stations/laststation")).toString());
}

void choosestation::updatePhoneBookFromHistory() {
    if (inisettings == nullptr) return;
    auto holds = [this](const QString& name) {
        for (int i = 0; i < nrPhonebooks; ++i)
            if (phonebooks[i] != nullptr && phonebooks[i]->FindProfile(name) >= 0) return true;
        return false;
    };
    inisettings->beginGroup(QStringLiteral("LastAccessEn"));
    for (const QString& key : inisettings->childKeys())
        if (!holds(key)) inisettings->remove(key);
    inisettings->endGroup();
    inisettings->beginGroup(QStringLiteral("LastUsed"));
    for (const QString& key : inisettings->childKeys()) {
        const QString text = inisettings->value(key).toString();
        bool kept = false;
        for (int i = 0; i < nrPhonebooks; ++i) {
            int j = phonebooks[i] != nullptr ? phonebooks[i]->FindProfile(key) : -1;
            if (j >= 0) {
                phonebooks[i]->lastUsed[j] = text;
                kept = true;
            }
        }
        if (!kept) inisettings->remove(key);
    }
    inisettings->endGroup();
}

// The station tree arrives with the chooser's window; until then there is nothing to rebuild.
void choosestation::InitStationList(bool) {}

// Icon archives arrive with phonebooks from URLs; a phonebook file alone carries none.
void choosestation::LoadIcons(const QString&) {}

bool choosestation::SingleStation() const {
    return nrPhonebooks == 1 && phonebooks[0] != nullptr && phonebooks[0]->count == 1;
}
