// The chooser's window: showing and hiding, the station tree, its filter and its sorting.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QShowEvent>
#include <QTreeWidget>
#include <cstring>

#include "capabilities.h"
#include "choosestation.h"
#include "mytreewidgetitem.h"
#include "phonebook.h"
#include "programwide.h"
#include "ui_choosestation.h"
#include "uihelpers.h"

namespace {

const char kGeometryKey[] = "Geometry/ChooseStation";

// A multicast receiver sends nothing and the own protocol sends in its fixed codec; every other
// station sends in its own codec.
bool CanSend(const StationProfile& s) {
    return s.Protocol == 35 || s.Protocol == 37 || EncoderAvailable(s.Encoder);
}

QString CodecName(int encoder) {
    const EncoderCapabilities* row = GetEncoderCapabilities(encoder, 0);
    return QString::fromLatin1(row->shortName, int(strnlen(row->shortName, sizeof row->shortName)));
}
const char kSortKey[] = "Stations/Sort";
const char kSortColumnKey[] = "Stations/SortColumn";
const char kSortOrderKey[] = "Stations/SortOrder";

int StoredInt(const char* key) {
    return inisettings != nullptr ? inisettings->value(QLatin1String(key), 0).toInt() : 0;
}

}  // namespace

QString choosestation::SendRefusal(const StationProfile& station) {
    if (station.Encoder < 0) return tr("Unsupported codec");
    if (CanSend(station)) return QString();
    return tr("%1 cannot be sent by this build").arg(CodecName(station.Encoder));
}

void choosestation::LoadThemeIcons() {
    iconAddressBook = QIcon(QStringLiteral("theme:AddressBook"));
    iconGeneric = QIcon(QStringLiteral("theme:Generic"));
    iconWebLinks = QIcon(QStringLiteral("theme:URI"));
}

void choosestation::reloadTheme(int) {
    LoadThemeIcons();
}

// What the user typed into the filter stays, and the list keeps showing what it showed; its
// headers and the texts the chooser puts into it are told again.
void choosestation::retranslate() {
    ui->retranslateUi(this);
    if (!isVisible()) return;
    ui->StationList->setHeaderLabels({tr("Name"), QString(), tr("Last used")});
    InitStationList(false);
}

void choosestation::ApplySortSettings() {
    const int column = qBound(0, StoredInt(kSortColumnKey), 2);
    const Qt::SortOrder order = StoredInt(kSortOrderKey) == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    ui->StationList->sortByColumn(column, order);
    sortOn = StoredInt(kSortKey) != 0 ? 1 : 0;
    ui->Sort->setChecked(sortOn != 0);
}

void choosestation::showEvent(QShowEvent* event) {
    if (event != nullptr) QDialog::showEvent(event);
    ui->StationList->setHeaderLabels({tr("Name"), QString(), tr("Last used")});
    setWindowState(Qt::WindowNoState);
    AdjustWindowPosition(this, &windowRect);
    ui->labelSIPurl->hide();
    const int column = qBound(0, StoredInt(kSortColumnKey), 2);
    ui->StationList->sortByColumn(column,
                                  StoredInt(kSortOrderKey) == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    ui->editFilter->clear();
    InitStationList(true);
    ui->StationList->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void choosestation::MeasureColumns(bool names) {
    QTreeWidget* tree = ui->StationList;
    QAbstractItemView* view = tree;  // the tree's own measure, which QTreeView keeps protected
    for (int column = names ? 0 : 1; column < 3; ++column) {
        const int need = qMax(view->sizeHintForColumn(column), tree->header()->sectionSizeHint(column));
        if (column == 0)
            nameWidth = need;
        else
            columnNeeds[column] = need;
    }
}

// A long station name must not push the other columns out of sight: the name column gives way
// (its names then end in "…", and each shows whole in its tool tip), and takes its width back
// when the list grows again. The last column stretches over what is left.
void choosestation::FitColumns() {
    QTreeWidget* tree = ui->StationList;
    const int room = tree->viewport()->width() - columnNeeds[1] - columnNeeds[2];
    const int least = tree->fontMetrics().averageCharWidth() * 12;
    fittingColumns = true;
    tree->setColumnWidth(0, nameWidth > room ? qMax(room, least) : nameWidth);
    tree->setColumnWidth(1, columnNeeds[1]);
    tree->setColumnWidth(2, columnNeeds[2]);
    fittingColumns = false;
}

bool choosestation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && ui != nullptr && watched == ui->StationList->viewport())
        FitColumns();
    return QDialog::eventFilter(watched, event);
}

void choosestation::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FitColumns();
}

void choosestation::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!isMaximized()) windowRect = getWindowPosition(this);
    if (inisettings == nullptr) return;
    inisettings->setValue(QLatin1String(kGeometryKey), windowRect);
    inisettings->setValue(QLatin1String(kSortColumnKey), ui->StationList->sortColumn());
    inisettings->setValue(QLatin1String(kSortOrderKey),
                          static_cast<int>(ui->StationList->header()->sortIndicatorOrder()));
}

void choosestation::InitStationList(bool resize) {
    QTreeWidget* tree = ui->StationList;
    tree->setUpdatesEnabled(false);
    // Expanding entries here is not the user's doing: the expanded flags are set below where
    // they change, and fitting the columns once at the end is enough.
    const bool blocked = tree->blockSignals(true);
    tree->clear();
    tree->setSortingEnabled(false);
    const QString filter = ui->editFilter->text();
    const QIcon logo = QFile::exists(QStringLiteral(":/Logo")) ? QIcon(QStringLiteral(":/Logo")) : QIcon();
    QTreeWidgetItem* only = nullptr;
    int counted = 0;
    for (int i = 0; i < nrPhonebooks; ++i) {
        PhoneBook* node = phonebooks[i];
        if (node == nullptr || node->count == 0 || node->known) continue;
        auto* entry = new QTreeWidgetItem(QStringList(node->displayName));
        entry->setData(0, Qt::UserRole, i);
        tree->addTopLevelItem(entry);
        entry->setIcon(0, i == 0                                     ? iconGeneric
                          : node->source == QLatin1String("URI.csv") ? iconWebLinks
                                                                     : iconAddressBook);
        QTreeWidgetItem* current = nullptr;
        QList<QTreeWidgetItem*> children;
        for (int j = 0; j < node->count; ++j) {
            const StationProfile* s = node->profiles[j];
            const QString name = QString::fromUtf8(s->name);
            if (!name.contains(filter, Qt::CaseInsensitive)) continue;
            auto* item = new myTreeWidgetItem(QStringList{name, QString(), node->lastUsed[j]});
            // Names come from phonebooks, downloaded ones too: shown as they are, never as markup.
            item->setToolTip(0, PlainToolTip(name));
            item->setData(0, Qt::UserRole, i * 65536 + j);
            if (s->StreamIcon[0] != 0)
                item->setIcon(0, PhoneBook::getIcon(QString::fromUtf8(s->StreamIcon)));
            else
                item->setIcon(0, logo);
            if (s->SecureSeed[0] != 0) item->setIcon(1, iconPinCoded);
            setPresenceIcon(item, node->presence[j]);
            if (s->Encoder < 0) {
                item->setText(2, tr("Unsupported codec"));
                item->setIcon(1, iconCross);
            } else if (!CanSend(*s)) {
                // Selecting it stays possible (Connect names the codec); the mark says why
                // it will not connect before the user tries.
                const QString why = SendRefusal(*s);
                item->setIcon(1, iconCross);
                // The name column keeps the whole name (it may be shown cut) above the reason.
                item->setToolTip(0, PlainToolTip(name + QLatin1Char('\n') + why));
                for (int column = 1; column < 3; ++column) item->setToolTip(column, why);
            }
            children.append(item);
            only = item;
            ++counted;
            if (i == currentPhonebook && j == currentStation) current = item;
        }
        entry->addChildren(children);
        // Only an item in a tree can be hidden.
        for (QTreeWidgetItem* item : children)
            item->setHidden(node->profiles[item->data(0, Qt::UserRole).toInt() & 0xffff]->Hidden != 0);
        if (node->expanded) entry->setExpanded(true);
        if (current != nullptr) {
            tree->scrollToItem(current);
            current->setSelected(true);
            tree->setCurrentItem(current);
            if (!tree->isEnabled())
                SetEditButtons(true);
            else
                SetEditButtons(node->profiles[currentStation]->Locked != 0);
            entry->setExpanded(true);
            node->expanded = true;
        }
        if (!filter.isEmpty()) {
            // Shown open while filtering, without changing what the user chose to open.
            if (children.isEmpty())
                delete entry;
            else
                entry->setExpanded(true);
        }
    }
    if (sortOn != 0) tree->setSortingEnabled(true);
    MeasureColumns(resize);
    FitColumns();
    if (counted == 1) tree->setCurrentItem(only);
    if (liveOn) ApplyLiveRestriction();
    tree->blockSignals(blocked);
    tree->setUpdatesEnabled(true);
}

QTreeWidgetItem* choosestation::getItem(int phonebook, int station) const {
    const QVariant wanted(phonebook * 65536 + station);
    QTreeWidget* tree = ui->StationList;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = tree->topLevelItem(i);
        if (entry->data(0, Qt::UserRole).toInt() != phonebook) continue;
        for (int j = 0; j < entry->childCount(); ++j)
            if (entry->child(j)->data(0, Qt::UserRole) == wanted) return entry->child(j);
    }
    return nullptr;
}

void choosestation::on_Sort_clicked(bool checked) {
    sortOn = checked ? 1 : 0;
    ui->StationList->setSortingEnabled(checked);
    if (!checked) InitStationList(true);
    if (inisettings != nullptr) inisettings->setValue(QLatin1String(kSortKey), sortOn);
}

void choosestation::on_editFilter_textEdited(const QString&) {
    InitStationList(false);
}

void choosestation::on_pushClear_clicked() {
    if (ui->editFilter->text().isEmpty()) return;
    ui->editFilter->clear();
    InitStationList(false);
    ui->editFilter->setFocus(Qt::OtherFocusReason);
}

// The user opened or closed a phonebook: a later rebuild shows it the same way.
void choosestation::ExpandedByUser(QTreeWidgetItem* item, bool open) {
    MeasureColumns(true);
    FitColumns();
    if (item == nullptr || item->parent() != nullptr) return;
    const int index = item->data(0, Qt::UserRole).toInt();
    if (ValidPhonebook(index)) phonebooks[index]->expanded = open;
}

void choosestation::on_StationList_itemExpanded(QTreeWidgetItem* item) {
    ExpandedByUser(item, true);
}

void choosestation::on_StationList_itemCollapsed(QTreeWidgetItem* item) {
    ExpandedByUser(item, false);
}
