// What the user's clicks, buttons and context menu do in the chooser, how it restricts itself
// while a connection is live, and the presence of SIP stations.
//
// A question box or a menu runs a nested event loop, during which a download or a reload may
// replace the phonebooks: every handler notes its entry by file, folder and name before it
// asks and finds it again afterwards, and does nothing when it is gone.
#include <QDateTime>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidget>

#include "LiveLib.h"
#include "choosestation.h"
#include "mytreewidgetitem.h"
#include "phonebook.h"
#include "ui_choosestation.h"
#include "uihelpers.h"

namespace {

// Both the live restriction and the presence list rest on this one test. A protocol number added
// here makes its stations eligible for watching and lets watched ones stay clickable during a live
// connection.
bool SipFamily(int protocol) {
    return protocol == 34 || protocol == 39 || protocol == 44;
}

// The tree has two levels, phonebooks on top and stations below, and the number in Qt::UserRole is
// read differently for each. A phonebook entry holds its plain index. A station entry holds the
// phonebook in the upper bits and the station in the lower 16, so 131077 is phonebook 2, station
// 5. Ask this before decoding the number.
bool IsStationEntry(const QTreeWidgetItem* entry) {
    return entry->parent() != nullptr;
}

bool Enabled(const QTreeWidgetItem* entry) {
    return entry != nullptr && (entry->flags() & Qt::ItemIsEnabled);
}

// The local and web-links phonebooks are the program's own files, not copies of a source that
// could be fetched again.
bool ProgramFile(const QString& fileName) {
    return fileName == QLatin1String("local.csv") || fileName == QLatin1String("URI.csv");
}

// A domain or address up to its port; a text that starts with ":" is kept whole.
QString CutAtPort(const QString& text) {
    const int colon = text.indexOf(QLatin1Char(':'));
    // "example.org:5060" gives "example.org". The test is > 0 so that both a missing colon (-1)
    // and a leading one (0) return the text unchanged.
    return colon > 0 ? text.left(colon) : text;
}

// Later last use first in the sense of the watch list: an unreadable or empty text counts as
// never used, which is older than any date.
bool UsedLater(const QDateTime& a, const QDateTime& b) {
    return a.isValid() && (!b.isValid() || a > b);
}

}  // namespace

// Pass -1 as the station to note a phonebook alone. An invalid phonebook index gives back an
// untouched note, and FindNoted refuses a note that is not set.
NotedStation choosestation::NoteStation(int phonebook, int station) const {
    NotedStation noted;
    if (!ValidPhonebook(phonebook)) return noted;
    noted.fileName = phonebooks[phonebook]->fileName;
    noted.folder = phonebooks[phonebook]->folder;
    noted.phonebook = phonebook;
    if (station >= 0 && station < phonebooks[phonebook]->count) {
        noted.station = station;
        noted.name = phonebooks[phonebook]->profileNameKey(station);
    }
    return noted;
}

// The two results are written only on success, so callers may start them at -1 and must look at
// the return value first. A note of a phonebook alone succeeds with station -1.
bool choosestation::FindNoted(const NotedStation& noted, int* phonebook, int* station) const {
    if (!noted.isSet()) return false;
    auto same = [this, &noted](int i) {
        return ValidPhonebook(i) && phonebooks[i]->fileName == noted.fileName &&
               phonebooks[i]->folder == noted.folder;
    };
    // The old index is tried first and the tables are searched only if another phonebook sits
    // there now, for instance after one before it was removed and the rest moved down.
    int pb = same(noted.phonebook) ? noted.phonebook : -1;
    for (int i = 0; pb < 0 && i < nrPhonebooks; ++i)
        if (same(i)) pb = i;
    if (pb < 0) return false;
    int st = -1;
    if (noted.station >= 0) {
        const PhoneBook* node = phonebooks[pb];
        // The noted position wins while it still carries the noted name, so with two stations of
        // equal name the one the user pointed at is kept. Only when the position no longer fits is
        // the name searched for in the whole phonebook.
        st = node->testProfileNameKey(noted.station, noted.name) ? noted.station
                                                                 : node->FindProfile(noted.name);
        if (st < 0) return false;
    }
    *phonebook = pb;
    *station = st;
    return true;
}

void choosestation::SetEditButtons(bool locked) {
    if (ui == nullptr) return;
    ui->Edit->setEnabled(!locked);
    ui->Trashcan->setEnabled(!locked);
}

void choosestation::ToggleExpanded(QTreeWidgetItem* entry) {
    const int index = entry->data(0, Qt::UserRole).toInt();
    if (!ValidPhonebook(index)) return;
    // The phonebook's own flag decides, not the state of the tree entry, which is only set to
    // match. Changing one without the other would make the next click seem to do nothing.
    const bool open = !phonebooks[index]->expanded;
    phonebooks[index]->expanded = open;
    entry->setExpanded(open);
}

void choosestation::on_StationList_itemClicked(QTreeWidgetItem* item, int) {
    if (!Enabled(item)) return;
    const int data = item->data(0, Qt::UserRole).toInt();
    if (IsStationEntry(item)) {
        const int pb = data >> 16, st = data & 0xffff;
        // The number was stored when the entry was made, so it is checked against the present
        // tables before profiles is indexed with it.
        if (!ValidPhonebook(pb) || st >= phonebooks[pb]->count) return;
        SetEditButtons(phonebooks[pb]->profiles[st]->Locked != 0);
        NewSelection(pb, st);
        return;
    }
    ui->Edit->setEnabled(false);
    ToggleExpanded(item);
    // Phonebook 0 can not be removed, so the button stays off for it; PhonebookMenu likewise
    // offers nothing there.
    ui->Trashcan->setEnabled(data != 0);
}

void choosestation::on_StationList_itemDoubleClicked(QTreeWidgetItem* item, int) {
    // A phonebook with stations is left to the single click, which already folds it; acting here
    // as well would close the chooser on a quick second click. An empty phonebook has nothing to
    // unfold and falls through to hideme.
    if (!Enabled(item) || item->childCount() > 0) return;
    if (IsStationEntry(item)) {
        const int data = item->data(0, Qt::UserRole).toInt();
        NewSelection(data >> 16, data & 0xffff);
    }
    emit hideme();
}

void choosestation::on_StationList_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*) {}

void choosestation::on_StationList_itemActivated(QTreeWidgetItem*, int) {}

void choosestation::on_AddNew_clicked() {
    emit AddNewStation();
}

void choosestation::on_Edit_clicked() {
    QTreeWidgetItem* entry = ui->StationList->currentItem();
    if (entry == nullptr) return;
    if (IsStationEntry(entry)) return EditPhonebookEntry(currentPhonebook, currentStation);
    const int index = entry->data(0, Qt::UserRole).toInt();
    if (ValidPhonebook(index) && phonebooks[index]->source.startsWith(QLatin1String("http")))
        emit PhonebookFromInternet(phonebooks[index]->source);
}

void choosestation::on_Trashcan_clicked() {
    QTreeWidgetItem* entry = ui->StationList->currentItem();
    if (entry == nullptr) return;
    const bool station = IsStationEntry(entry);
    const int data = entry->data(0, Qt::UserRole).toInt();
    // What is needed from the entry is read before the box opens. A rebuild of the tree during the
    // question may delete the entry, so it must not be touched after exec returns; from there on
    // only the note is used.
    const NotedStation noted = station ? NoteStation(data >> 16, data & 0xffff) : NoteStation(data, -1);
    QMessageBox box(QMessageBox::Warning, tr("Delete Station"),
                    tr("Removing \"%1\",\nAre you sure ?").arg(entry->text(0)),
                    QMessageBox::Yes | QMessageBox::No, nullptr);
    // Names come from phonebook files and web servers.
    box.setTextFormat(Qt::PlainText);
    CenterBox(&box);
    if (box.exec() != QMessageBox::Yes) return;
    int pb = -1, st = -1;
    if (!FindNoted(noted, &pb, &st)) return;
    if (station)
        RemovePhonebookEntry(pb, st);
    else
        RemovePhonebook(pb);
    InitStationList(true);
}

void choosestation::on_done_clicked() {
    emit hideme();
}

void choosestation::on_DefaultButton_clicked() {
    QTreeWidgetItem* entry = ui->StationList->currentItem();
    if (entry != nullptr && entry->childCount() > 0)
        ToggleExpanded(entry);
    else
        emit hideme();
}

void choosestation::on_StationList_customContextMenuRequested(const QPoint& pos) {
    QTreeWidgetItem* entry = ui->StationList->itemAt(pos);
    if (entry == nullptr) return;
    // The position of this signal counts from the viewport, not from the tree widget. Mapping it
    // through the tree itself would shift the menu by the frame and the header.
    const QPoint global = ui->StationList->viewport()->mapToGlobal(pos);
    if (IsStationEntry(entry))
        StationMenu(entry, global);
    else
        PhonebookMenu(entry, global);
}

void choosestation::StationMenu(QTreeWidgetItem* entry, const QPoint& global) {
    const int data = entry->data(0, Qt::UserRole).toInt();
    // Only stations of phonebook 0 have a menu; a right click on a station of another phonebook
    // ends here.
    if ((data >> 16) != 0 || !ValidPhonebook(0)) return;
    const NotedStation noted = NoteStation(0, data & 0xffff);
    QMenu menu;
    QAction* edit = menu.addAction(tr("Edit"));
    QAction* remove = nullptr;
    // The menu does not offer to remove the last station of phonebook 0.
    if (phonebooks[0]->count > 1) {
        menu.addSeparator();
        remove = menu.addAction(tr("Remove"));
    }
    QAction* chosen = runMenu ? runMenu(&menu, global) : menu.exec(global);
    int pb = -1, st = -1;
    if (chosen == nullptr || !FindNoted(noted, &pb, &st)) return;
    // remove stays null when that item was not offered. This can not match by accident, because a
    // null choice has already returned above.
    if (chosen == remove)
        RemovePhonebookEntry(pb, st);
    else if (chosen == edit)
        EditPhonebookEntry(pb, st);
}

void choosestation::PhonebookMenu(QTreeWidgetItem* entry, const QPoint& global) {
    const int index = entry->data(0, Qt::UserRole).toInt();
    if (index == 0 || !ValidPhonebook(index)) return;
    // Copied before the menu runs, as the phonebook object may be replaced meanwhile. An update
    // then loads the address that was shown in the tree when the menu opened.
    const QString source = phonebooks[index]->source;
    const NotedStation noted = NoteStation(index, -1);
    QMenu menu;
    QAction* update = nullptr;
    if (!source.isEmpty() && !source.endsWith(QLatin1String(".php")) &&
        !ProgramFile(phonebooks[index]->fileName)) {
        update = menu.addAction(tr("Update"));
        menu.addSeparator();
    }
    QAction* remove = menu.addAction(tr("Remove"));
    QAction* chosen = runMenu ? runMenu(&menu, global) : menu.exec(global);
    int pb = -1, st = -1;
    if (chosen == nullptr || !FindNoted(noted, &pb, &st)) return;
    if (chosen == remove) {
        RemovePhonebook(pb);
        InitStationList(true);
    } else if (chosen == update) {
        UpdateFromSource(source);
    }
}

void choosestation::UpdateFromSource(const QString& source) {
    // For a web address this returns only when the load has ended, with events handled meanwhile,
    // so callers should not rely on entries or indexes afterwards. While another load is running
    // the call returns at once without loading.
    AddPhonebookFromInternet(source);
}

// ---- live state ---------------------------------------------------------------------------

void choosestation::ApplyLiveRestriction() {
    QTreeWidget* tree = ui->StationList;
    // With presence on, the tree itself stays enabled and single stations are switched off, so
    // that watched ones can still be picked during a SIP connection. When the live protocol is not
    // a SIP one, every station entry is disabled. Without presence the whole tree is locked.
    if (presenceOn) {
        const bool sipLive = SipFamily(currentProfile.Protocol);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* entry = tree->topLevelItem(i);
            for (int j = 0; j < entry->childCount(); ++j) {
                QTreeWidgetItem* item = entry->child(j);
                const int data = item->data(0, Qt::UserRole).toInt();
                const int pb = data >> 16, st = data & 0xffff;
                const bool watched = ValidPhonebook(pb) && st < phonebooks[pb]->count &&
                                     phonebooks[pb]->presence[st] != PhoneBook::kNotWatched;
                item->setDisabled(!(sipLive && watched));
            }
        }
    } else {
        tree->setEnabled(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->Sort), static_cast<QWidget*>(ui->Edit),
                       static_cast<QWidget*>(ui->Trashcan), static_cast<QWidget*>(ui->AddNew)})
        w->setEnabled(false);
}

// Going off line undoes what ApplyLiveRestriction did by the same presenceOn branch. The flag must
// therefore not change while live, or the wrong half is undone and the tree or its stations stay
// disabled.
void choosestation::setState(bool live) {
    liveOn = live;
    if (live) return ApplyLiveRestriction();
    QTreeWidget* tree = ui->StationList;
    if (presenceOn) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                tree->topLevelItem(i)->child(j)->setDisabled(false);
    } else {
        tree->setEnabled(true);
    }
    ui->Sort->setEnabled(true);
    ui->AddNew->setEnabled(true);
    SetEditButtons(testlock());
}

// True means that Edit and Trashcan are to be off. That holds for a phonebook entry, a locked
// station and an entry whose number no longer fits the tables; no current entry counts as not
// locked.
bool choosestation::testlock() const {
    const QTreeWidgetItem* entry = ui->StationList->currentItem();
    if (entry == nullptr) return false;
    if (!IsStationEntry(entry)) return true;
    const int data = entry->data(0, Qt::UserRole).toInt();
    const int pb = data >> 16, st = data & 0xffff;
    return !ValidPhonebook(pb) || st >= phonebooks[pb]->count || phonebooks[pb]->profiles[st]->Locked != 0;
}

void choosestation::SetSelection(int phonebook, int station) {
    // This moves the highlight only. Setting the current item does not raise itemClicked, so
    // NewSelection is not called from here. A station without an entry leaves the highlight where
    // it is.
    if (QTreeWidgetItem* item = getItem(phonebook, station)) ui->StationList->setCurrentItem(item);
}

// ---- presence -----------------------------------------------------------------------------

void choosestation::setPresenceIcon(QTreeWidgetItem* item, int state) {
    if (item == nullptr) return;
    const QIcon* icon = nullptr;
    switch (state) {
        case 0:
        case 9:
        case 10:
            icon = &iconOffline;
            break;
        case 1:
            icon = &iconAvailable;
            break;
        case 2:
            icon = &iconBusy;
            break;
        case 3:
        case 4:
            icon = &iconAway;
            break;
        case 5:
            icon = &iconOnThePhone;
            break;
        default:
            return;  // meal and unknown states leave the icon as it is
    }
    item->setData(1, Qt::DecorationRole, *icon);
}

// Fills the list with addresses to watch, oldest use first, and marks each station's presence on
// the way. The list should arrive empty: insert positions are counted in dates, which starts
// empty, and the two must stay in step. With maxPresence 2 and three addresses, the one at the
// front, used longest ago, is dropped.
void choosestation::getSubscriptionNames(QStringList* list, QString destination) {
    if (list == nullptr) return;
    const QString defaultDomain = CutAtPort(sipServer);
    const QStringList parts = destination.split(QLatin1Char('@'));
    const QString ownDomain = CutAtPort(parts.size() >= 2 ? parts.at(1) : defaultDomain);
    QList<QDateTime> dates;
    const QString now = myTreeWidgetItem::LastUsedText(QDateTime::currentDateTime());
    for (int i = 0; i < nrPhonebooks; ++i) {
        PhoneBook* node = phonebooks[i];
        if (node == nullptr) continue;
        for (int j = 0; j < node->count; ++j) {
            const StationProfile* s = node->profiles[j];
            // Reset before any test, so a station that no longer qualifies loses the mark of an
            // earlier pass.
            node->presence[j] = PhoneBook::kNotWatched;
            if (!SipFamily(s->Protocol)) continue;
            const QString server = QString::fromUtf8(s->Server);
            const QStringList split = server.split(QLatin1Char('@'));
            const bool current = i == currentPhonebook && j == currentStation;
            // The current station counts as used just now, whatever its stored date, so it sorts
            // to the end and survives the cut to maxPresence.
            const QString dateText = current ? now : node->lastUsed[j];
            QString name;
            if (split.size() == 2 && split.at(1).contains(ownDomain))
                name = server;
            else if (split.size() != 2 && defaultDomain == ownDomain)
                name = split.at(0) + QLatin1Char('@') + defaultDomain;
            name = CutAtPort(name);
            if (name.isEmpty()) continue;
            // Watched, but with no state known yet. This comes before the checks for date and
            // duplicates, so a second station with an address already listed is marked too.
            node->presence[j] = -1;
            // Under a limit, stations never used are not listed at all; maxPresence 0 means no
            // limit and lets them in, sorted to the front.
            if ((dateText.isEmpty() && maxPresence != 0) || list->contains(name)) continue;
            const QDateTime used = myTreeWidgetItem::LastUsedTime(dateText);
            int at = 0;
            while (at < dates.size() && !UsedLater(dates.at(at), used)) ++at;
            // With uses in March and May listed, one from April passes March, stops at May and
            // goes in at 1. Equal dates are passed as well, so they keep the order in which they
            // were found.
            list->insert(at, name);
            dates.insert(at, used);
        }
    }
    // The most recently used ones are kept.
    while (maxPresence != 0 && list->size() > maxPresence) list->removeFirst();
}

void choosestation::displayPresence(presence* ps, int count) {
    if (ps == nullptr) return;
    const QString domain = CutAtPort(sipServer);
    for (int k = 0; k < count; ++k) {
        const QString destination =
            ps[k].destination != nullptr ? QString::fromLatin1(ps[k].destination) : QString();
        const int state = ps[k].presenceState;
        for (int i = 0; i < nrPhonebooks; ++i) {
            if (phonebooks[i] == nullptr) continue;
            // One destination may belong to several stations, also in different phonebooks, so the
            // search goes on after a hit. The live window is told only about the current station,
            // while each hit gets its icon if the tree has an entry for it.
            for (int j : phonebooks[i]->setPresenceFromSIPDestination(destination, domain, state)) {
                if (i == currentPhonebook && j == currentStation) emit setPresenceLiveWindow(state);
                setPresenceIcon(getItem(i, j), state);
            }
        }
    }
}
