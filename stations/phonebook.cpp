/*
 * Keeps a node's stations in three parallel arrays, profiles, lastUsed and presence, where one
 * index means one station and count marks the end. Adding, removing or replacing a station
 * therefore updates all three together. The records are heap copies which the node deletes itself,
 * so callers keep ownership of what they pass in. Inserting or removing shifts the later stations,
 * so an index held elsewhere must be adjusted by its holder.
 */
#include "phonebook.h"

#include <QPixmap>

QMap<QString, QIcon> PhoneBook::mappedIcons;

namespace {

bool SipFamily(int protocol) {
    return protocol == 34 || protocol == 39 || protocol == 44;
}

}  // namespace

PhoneBook::PhoneBook(QString fileName_, QString source_, QString displayName_)
    : source(std::move(source_)), fileName(std::move(fileName_)), displayName(std::move(displayName_)) {
    // Only a file name loses its suffix: a folder named "News 1.5" is shown whole.
    if (displayName.isEmpty()) {
        displayName = fileName;
        int dot = displayName.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) displayName.truncate(dot);
    }
    // Tested after the suffix is gone, so a file "known.csv" without a given display name counts
    // as known too.
    known = displayName == QLatin1String("known");
    for (int& p : presence) p = kNotWatched;
}

PhoneBook::~PhoneBook() {
    EmptyPhonebook();
}

int PhoneBook::AddProfile(StationProfile* profile) {
    if (count >= kMaxStations || profile == nullptr) return 1;
    profile->AnswerMode = 255;
    profiles[count] = new StationProfile(*profile);
    lastUsed[count].clear();
    presence[count] = kNotWatched;
    ++count;
    return 0;
}

int PhoneBook::RemoveProfile(int index) {
    if (index < 0 || index >= count) return 0;
    delete profiles[index];
    for (int i = index; i + 1 < count; ++i) {
        profiles[i] = profiles[i + 1];
        lastUsed[i] = lastUsed[i + 1];
        presence[i] = presence[i + 1];
    }
    --count;
    // After the shift this slot still holds a pointer that was moved down or deleted; it is
    // cleared so that no record appears twice.
    profiles[count] = nullptr;
    lastUsed[count].clear();
    presence[count] = kNotWatched;
    return 0;
}

int PhoneBook::InsertProfile(int index, const StationProfile& profile, const QString& used, int state) {
    if (count >= kMaxStations || index < 0 || index > count) return 1;
    // Runs from the end down so that no entry is overwritten before it has moved: with count 3 and
    // index 1, slot 2 goes to 3, then 1 to 2.
    for (int i = count; i > index; --i) {
        profiles[i] = profiles[i - 1];
        lastUsed[i] = lastUsed[i - 1];
        presence[i] = presence[i - 1];
    }
    profiles[index] = new StationProfile(profile);
    lastUsed[index] = used;
    presence[index] = state;
    ++count;
    return 0;
}

int PhoneBook::ReplaceProfile(int index, StationProfile profile) {
    if (index < 0 || index >= count) return 0;
    *profiles[index] = profile;
    // The record was overwritten in place, so pointers to it stay valid, but these two values
    // described the former station.
    lastUsed[index].clear();
    presence[index] = kNotWatched;
    return 0;
}

void PhoneBook::EmptyPhonebook() {
    for (int i = 0; i < count; ++i) {
        delete profiles[i];
        profiles[i] = nullptr;
        lastUsed[i].clear();
        presence[i] = kNotWatched;
    }
    count = 0;
}

int PhoneBook::FindProfile(const QString& name) const {
    for (int i = 0; i < count; ++i)
        if (QString::fromUtf8(profiles[i]->name) == name) return i;
    return -1;
}

QString PhoneBook::profileNameKey(int index) const {
    if (index < 0 || index >= count) return QString();
    return QString::fromUtf8(profiles[index]->name);
}

bool PhoneBook::testProfileNameKey(int index, const QString& name) const {
    return index >= 0 && index < count && QString::fromUtf8(profiles[index]->name) == name;
}

// The first station containing the text wins; an empty text matches station 0 if there is one.
int PhoneBook::FindProfileServer(const QString& text) const {
    for (int i = 0; i < count; ++i)
        if (QString::fromUtf8(profiles[i]->Server).contains(text, Qt::CaseInsensitive)) return i;
    return -1;
}

QList<int> PhoneBook::setPresenceFromSIPDestination(const QString& destination, const QString& domain,
                                                    int state) {
    QList<int> changed;
    for (int i = 0; i < count; ++i) {
        if (!SipFamily(profiles[i]->Protocol)) continue;
        QString address = QString::fromUtf8(profiles[i]->Server);
        int colon = address.indexOf(QLatin1Char(':'));
        if (colon > 0) address.truncate(colon);
        if (!address.contains(QLatin1Char('@'))) address += QLatin1Char('@') + domain;
        if (address == destination) {
            presence[i] = state;
            changed.append(i);
        }
    }
    return changed;
}

QIcon PhoneBook::getIcon(const QString& name) {
    if (name.isEmpty()) return QIcon();
    // An unknown name yields a null icon and adds no entry to the map.
    return mappedIcons.value(name);
}

void PhoneBook::addIcon(const QString& path) {
    int cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0) cut = path.lastIndexOf(QLatin1Char('/'));
    // Read now: the unpacked file is deleted right after it was registered.
    mappedIcons.insert(path.mid(cut + 1), QIcon(QPixmap(path)));
}
