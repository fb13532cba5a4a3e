// One node of the station chooser's phonebook table: the stations of one phonebook file, or of
// one folder of a file, with the last-used text and presence state shown beside each. The node
// owns heap copies of its records. The program-wide map of station icons lives here too.
#pragma once

#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>

#include "StationProfile.h"

class PhoneBook {
public:
    static constexpr int kMaxStations = 1000;
    // Presence state of a station nobody watches.
    static constexpr int kNotWatched = -2;

    // The display name is `displayName`, or the file name without its suffix when that is empty.
    // A given display name (a folder's name) is kept whole.
    PhoneBook(QString fileName, QString source, QString displayName);
    ~PhoneBook();
    PhoneBook(const PhoneBook&) = delete;
    PhoneBook& operator=(const PhoneBook&) = delete;

    // 0 when added (its Answer mode becomes symmetric, on the caller's record too), 1 when the
    // node is full.
    int AddProfile(StationProfile* profile);
    int RemoveProfile(int index);
    // The way back from RemoveProfile: a copy of `profile`, as it is, at `index` (0 to the count),
    // with its last-used text and presence state; the later stations move up by one. 0, or 1 when
    // the node is full or the index lies outside it.
    int InsertProfile(int index, const StationProfile& profile, const QString& used, int state);
    // Overwrites an existing station, keeping the given record's Answer mode.
    int ReplaceProfile(int index, StationProfile profile);
    void EmptyPhonebook();

    int FindProfile(const QString& name) const;
    QString profileNameKey(int index) const;
    bool testProfileNameKey(int index, const QString& name) const;
    int FindProfileServer(const QString& text) const;
    // Indices of the SIP-family stations whose address (own domain added to a bare user) is
    // `destination`; their presence state becomes `state`.
    QList<int> setPresenceFromSIPDestination(const QString& destination, const QString& domain, int state);

    static QIcon getIcon(const QString& name);
    // Registers the image at `path` under its file name, replacing an icon of that name.
    static void addIcon(const QString& path);

    QString source;       // URL, added path, or the file's own name for the two fixed phonebooks
    QString fileName;     // name in the phonebook folder, shared by the nodes of one file
    QString displayName;  // branch text in the station tree
    QString folder;       // the stations' folder when this node is a folder of its file, else empty
    int count = 0;
    QString lastUsed[kMaxStations];
    bool known = false;  // display name "known": loaded but never shown
    StationProfile* profiles[kMaxStations] = {};
    int presence[kMaxStations];
    bool expanded = false;

    static QMap<QString, QIcon> mappedIcons;
};
