/*
 * Lists the sound files and play lists of the chosen folder beside a table of pinned files, and
 * turns presses, keys and buttons into play and stop requests. Picking a row announces its path
 * through NewPlayFile; newfileselected then makes a path the play file, `current`, and selects its
 * row. Playback is asked for by signals and reported back through PlayerStarted, PlayerStopped,
 * ClipHandedOver and newPlayingSample, which share `playing` and `position`. Containers and pins
 * are kept in the settings as well as in the tables, and a pin's setting keeps that file out of
 * the folder list.
 */
#include "player.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScopedValueRollback>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "clivelib.h"
#include "filefollower.h"
#include "playeritem.h"
#include "programwide.h"
#include "ui_player.h"
#include "uihelpers.h"
#include "xplatform.h"

namespace {
// The rows' items carry their names only for sorting; the row widget shows the name. The item's own
// text is drawn transparent, selected or not ("::item" is the item; a selected item is drawn in
// the selection colour, so that is made transparent too).
const QString kTableStyle = QStringLiteral(
    "QLabel { min-height: 1.0em; margin: 0;}QAbstractItemView::item { color: transparent; selection-color: "
    "transparent; }QLineEdit { min-height: 1.0em; font-size: 11px;}");
const QString kPlayLook = QStringLiteral("image: url(:/EditPlay);");
const QString kPauseLook = QStringLiteral("image: url(:/EditPause);");

// One colour of the row menu: the untranslated text, which retranslate looks up, and the colour
// name, which the action carries as its data.
struct ColourTag {
    const char* text;
    const char* colour;
};
// The colour names stay as stored (rows keep their tags), the texts follow the language.
const ColourTag kColourTags[] = {
    {QT_TRANSLATE_NOOP("Player", "None"), "transparent"},
    {QT_TRANSLATE_NOOP("Player", "Khaki"), "DarkKhaki"},
    {QT_TRANSLATE_NOOP("Player", "Sienna"), "Sienna"},
    {QT_TRANSLATE_NOOP("Player", "Indianred"), "indianred"},
    {QT_TRANSLATE_NOOP("Player", "DarkRed"), "DarkRed"},
    {QT_TRANSLATE_NOOP("Player", "Olive"), "DarkOliveGreen "},
    {QT_TRANSLATE_NOOP("Player", "Teal"), "Teal"},
    {QT_TRANSLATE_NOOP("Player", "SteelBlue"), "SteelBlue"},
};

// The hot spot is the image's top left corner, so the picture's tip has to be there.
QCursor PointerCursor(const QString& image) {
    return QCursor(QPixmap(image).scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 0, 0);
}

// Tells file rows from other items by the item's type number, which makes the static cast valid.
// Null for an empty cell or an item of another type.
playerWidgetItem* RowItem(QTableWidgetItem* item) {
    return item != nullptr && item->type() == playerWidgetItem::ItemType
               ? static_cast<playerWidgetItem*>(item)
               : nullptr;
}

// The row's path, or an empty text for an item that is no file row.
QString RowPath(QTableWidgetItem* item) {
    playerWidgetItem* row = RowItem(item);
    return row != nullptr ? row->widget()->path() : QString();
}
}  // namespace

Player::Player(QWidget* parent) : QDialog(parent), ui(new Ui_Player) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    levelLabel = new QLabel(this);
    levelLabel->setGeometry(0, 0, 50, 28);
    levelLabel->setAlignment(Qt::AlignCenter);
    levelLabel->hide();
    // The actions come first: createMenus puts them into the menus, and retranslate and
    // readSettings set their texts and check marks.
    createActions();
    createMenus();
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &Player::on_dirContentsChanged);
    follower = new FileFollower(this);
    connect(follower, &FileFollower::grew, this, [this](const QString& path, qint64 ms, qint64 bytes) {
        showFollowedLength(path, ms, bytes, false);
    });
    connect(follower, &FileFollower::finished, this, &Player::showFollowedLength);

    ui->PlayerTable->setStyleSheet(kTableStyle);
    ui->splitterV->setCollapsible(1, true);
    ui->splitterV->setSizes({1000, 1});
    ui->splitterH->setSizes({10, 1000});
    ui->PinnedTable->hide();
    ui->PinnedTable->setStyleSheet(kTableStyle);

    retranslate();
    readSettings();
    playing = false;
    // -1 stands for no position: a start passes it on as it is, and the counter shows it as
    // 0:00.000.
    position = -1;
    // Without a stored container the list opens on the play file's folder: "/music/a.wav" gives
    // "/music". A path without a slash has the index -1, which is raised to 0 and leaves an empty
    // text, so the recording folder is taken.
    if (ui->ContainerTable->rowCount() == 0 && ControlLiveLib != nullptr) {
        QString folder = ControlLiveLib->playFile.left(qMax(0, ControlLiveLib->playFile.lastIndexOf('/')));
        if (folder.isEmpty()) folder = ControlLiveLib->recordFolder;
        if (!folder.isEmpty()) addContainer(folder);
    }
    // Connected only after readSettings has filled the tables, so that a row that becomes current
    // during the filling is not announced as a play file.
    for (QTableWidget* table : {ui->PlayerTable, ui->PinnedTable}) {
        connect(table, &QTableWidget::currentItemChanged, this, &Player::on_currentPlayerItemChanged);
        connect(table, &QTableWidget::itemPressed, this, &Player::on_itemPlayerPressed);
        connect(table, &QTableWidget::itemDoubleClicked, this, &Player::on_itemPlayerDoublePressed);
        connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                &Player::on_ItemNameChanged);
        // Without the focus the tables take no key presses for their own navigation; the current
        // row is moved by stepRow.
        table->setFocusPolicy(Qt::NoFocus);
    }
    playCursor = PointerCursor(QStringLiteral(":/PlayPointer"));
    stopCursor = PointerCursor(QStringLiteral(":/StopPointer"));
    setCursors();
    ui->PlayLevel->setFocusPolicy(Qt::NoFocus);
    ui->PlayerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
}

Player::~Player() {
    saveSettings();
    // The menu pointer is shared by the row widgets, and rowMenu dies with this dialog as its
    // child. It is cleared only while it still points to this player's menu, so that another
    // player's stays in place.
    if (playerWidget::itemMenu == rowMenu) playerWidget::itemMenu = nullptr;
    delete ui;
}

// ---- settings ------------------------------------------------------------------------------

QString Player::containerSettingsGroup() {
    return QStringLiteral("Player/Containers");
}

QString Player::pinnedSettingsGroup() {
    return QStringLiteral("Player/Pinned");
}

// The settings name must hold no "/": childKeys, which reads the list back, returns only the keys
// directly inside the group. The folder itself is stored as the value, and only the value is read
// back.
QString Player::containerSettingsKey(const QString& folder) {
    return containerSettingsGroup() + QLatin1Char('/') + playerWidget::settingsName(folder);
}

QString Player::pinnedSettingsKey(const QString& file) {
    return pinnedSettingsGroup() + QLatin1Char('/') + playerWidget::settingsName(file);
}

void Player::saveSettings() {
    if (inisettings == nullptr) return;
    QSettings& s = *inisettings;
    s.setValue(QStringLiteral("Geometry/Player"), getWindowPosition(this));
    s.setValue(QStringLiteral("Player/SplitterH"), ui->splitterH->saveState());
    s.setValue(QStringLiteral("Player/SplitterV"), ui->splitterV->saveState());
    s.setValue(QStringLiteral("Player/SortFiles"), sortFlags);
    s.setValue(QStringLiteral("Player/Playmode"), int(mode));
    if (ControlLiveLib != nullptr) {
        s.setValue(QStringLiteral("Buttons/PlayLevel"), ControlLiveLib->playLevelDb);
        s.setValue(QStringLiteral("Buttons/Solo"), ControlLiveLib->playFlag);
    }
}

void Player::readSettings() {
    QRect fallback(QPoint(0, 0), size());
    if (parentWidget() != nullptr) {
        const QRect main = parentWidget()->frameGeometry();
        // Places a window without a stored position just right of the parent. A parent frame at x
        // 100 with width 400 has its right() at 499, so the player starts at x 504.
        fallback.moveTopLeft(QPoint(main.right() + 5, main.top()));
    }
    windowRect = inisettings != nullptr
                     ? inisettings->value(QStringLiteral("Geometry/Player"), fallback).toRect()
                     : fallback;
    AdjustWindowPosition(this, &windowRect);
    if (inisettings != nullptr) {
        const QByteArray v = inisettings->value(QStringLiteral("Player/SplitterV")).toByteArray();
        const QByteArray h = inisettings->value(QStringLiteral("Player/SplitterH")).toByteArray();
        if (!v.isEmpty()) ui->splitterV->restoreState(v);
        if (!h.isEmpty()) ui->splitterH->restoreState(h);
        // Keeps only the bits for Time (1), Size (2) and Reversed (8), the ones the sort menu can
        // set; a stored 12 comes back as 8.
        sortFlags = inisettings->value(QStringLiteral("Player/SortFiles"), 0).toInt() & 0xb;
    }
    actSortSize->setChecked(sortFlags & QDir::Size);
    actSortTime->setChecked(sortFlags & QDir::Time);
    actSortReversed->setChecked(sortFlags & QDir::Reversed);
    const int stored =
        inisettings != nullptr ? inisettings->value(QStringLiteral("Player/Playmode"), 0).toInt() : 0;
    // The number also indexes actModes, so a value outside the known modes has to be replaced
    // before it is used.
    const int chosen = stored >= PlayStop && stored <= LoopStop ? stored : DoubleClick;
    actModes[chosen]->setChecked(true);
    // Checking an action from code does not emit the group's triggered signal, so the mode is set
    // by hand.
    setPlayMode(e_playmode(chosen));
    if (ControlLiveLib != nullptr) {
        ui->PlayLevel->setValue(int(ControlLiveLib->playLevelDb));
        ui->SoloButton->setChecked(ControlLiveLib->playFlag);
        // The slider may not have moved (same value): the owner still gets the clamped level.
        on_PlayLevel_valueChanged(ui->PlayLevel->value());
    }
    ui->MonitorButton->hide();
    readSettingsContainer();
    readSettingsPinned();
}

void Player::readSettingsContainer() {
    if (inisettings == nullptr) return;
    // With the signals held, adding the stored folders one after another does not list each of
    // them in turn.
    const QSignalBlocker blocker(ui->ContainerTable);
    inisettings->beginGroup(containerSettingsGroup());
    const QStringList keys = inisettings->childKeys();
    QStringList folders;
    for (const QString& key : keys) folders << inisettings->value(key).toString();
    // The group is closed before the folders are added: addContainer writes with the full key,
    // which an open group would prefix a second time.
    inisettings->endGroup();
    for (const QString& folder : folders)
        if (!folder.isEmpty()) addContainer(folder);
}

void Player::readSettingsPinned() {
    ui->PinnedTable->setRowCount(0);
    if (inisettings != nullptr) {
        inisettings->beginGroup(pinnedSettingsGroup());
        const QStringList keys = inisettings->childKeys();
        QStringList files;
        for (const QString& key : keys) files << inisettings->value(key).toString();
        inisettings->endGroup();
        for (const QString& path : files) {
            QFileInfo file(path);
            // A pin whose file is missing gets no row here, but its setting stays, so the row is
            // back when the pins are read again with the file present.
            if (!path.isEmpty()) addPinedItem(file);
        }
    }
    showPinnedByCount();
    sortPinned();
}

// ---- containers ----------------------------------------------------------------------------

QTableWidgetItem* Player::addContainer(const QString& folder) {
    // A folder that has a row already is made current instead of getting a second one. The paths
    // are compared as plain text, so two spellings of one folder count as two.
    for (int row = 0; row < ui->ContainerTable->rowCount(); ++row) {
        QTableWidgetItem* item = ui->ContainerTable->item(row, 0);
        if (item != nullptr && item->data(Qt::UserRole).toString() == folder) {
            ui->ContainerTable->setCurrentItem(item);
            return item;
        }
    }
    const QString greetings = platform.WritableLocation(1, QStringLiteral("Greetings"));
    // Refused folders give null and leave both the table and the settings as they were.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || folder.contains(greetings)) return nullptr;
    QDir walk(folder);
    // Climbs to the nearest folder whose name contains "Music" or "Drive", or to the root, and
    // borrows its icon. "/home/u/Music/live/set1" is shown as "set1" with the icon of
    // "/home/u/Music".
    while (!walk.isRoot() && !walk.dirName().contains(QLatin1String("Music")) &&
           !walk.dirName().contains(QLatin1String("Drive")) && walk.cdUp()) {
    }
    auto* item = new QTableWidgetItem(QFileInfo(folder).fileName());
    item->setData(Qt::UserRole, folder);
    item->setIcon(QFileIconProvider().icon(QFileInfo(walk.absolutePath())));
    const int row = ui->ContainerTable->rowCount();
    ui->ContainerTable->insertRow(row);
    ui->ContainerTable->setItem(row, 0, item);
    // Making the row current is what lists the folder, through
    // on_ContainerTable_currentItemChanged, unless the table's signals are blocked.
    ui->ContainerTable->setCurrentItem(item);
    // The remove action needs at least two containers, so the user cannot take away the last one
    // with it.
    actRemoveContainer->setEnabled(ui->ContainerTable->rowCount() >= 2);
    if (inisettings != nullptr) inisettings->setValue(containerSettingsKey(folder), folder);
    return item;
}

void Player::on_ContainerTable_currentItemChanged(QTableWidgetItem* item, QTableWidgetItem*) {
    // Without an item the current container is meant, which is how listCurrentContainer lists it
    // anew.
    if (item == nullptr) item = ui->ContainerTable->currentItem();
    if (item == nullptr) return;
    // Only the container on show is watched. The old paths are removed first, and not with an
    // empty list, which Qt answers with a warning.
    const QStringList watched = watcher->directories() + watcher->files();
    if (!watched.isEmpty()) watcher->removePaths(watched);
    const QString folder = item->data(Qt::UserRole).toString();
    initPlayerTable(folder, item);
    if (QFileInfo(folder).isDir()) watcher->addPath(folder);
}

void Player::on_ContainerTable_itemDoubleClicked(QTableWidgetItem* item) {
    if (item != nullptr) QDesktopServices::openUrl(containerUrl(item->data(Qt::UserRole).toString()));
}

QUrl Player::containerUrl(const QString& folder) {
    return QUrl::fromLocalFile(folder);
}

void Player::on_AddContainer() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Add a wav file container"));
    if (!folder.isEmpty()) addContainer(folder);
}

// The setting goes before the row, because removeRow deletes the item that holds the folder's
// path.
void Player::removeContainerRow(int row) {
    QTableWidgetItem* item = ui->ContainerTable->item(row, 0);
    if (item != nullptr && inisettings != nullptr)
        inisettings->remove(containerSettingsKey(item->data(Qt::UserRole).toString()));
    ui->ContainerTable->removeRow(row);
    actRemoveContainer->setEnabled(ui->ContainerTable->rowCount() >= 2);
}

void Player::on_RemoveContainer() {
    const int row = ui->ContainerTable->currentRow();
    if (row >= 0) removeContainerRow(row);
}

void Player::listCurrentContainer() {
    on_ContainerTable_currentItemChanged(nullptr, nullptr);
}

// ---- listing -------------------------------------------------------------------------------

QFileInfoList Player::listFolder(const QString& folder) const {
    QDir dir(folder);
    dir.setFilter(QDir::Files);
    dir.setNameFilters(QStringLiteral("*.wav;*.bwf;*.lpl").split(QLatin1Char(';')));
    // For time and size this order is the one that is shown: the rows are added in it, and
    // sortTable leaves them alone. For names the table sorts the rows itself afterwards.
    dir.setSorting(QDir::SortFlags(sortFlags) | QDir::IgnoreCase);
    return dir.entryInfoList();
}

void Player::initPlayerTable(const QString& folder, QTableWidgetItem*) {
    ui->PlayerTable->setRowCount(0);
    if (!QFileInfo(folder).isDir()) return;
    // Set after the early return, so that each override is matched by the restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFileInfoList files = listFolder(folder);
    for (QFileInfo& file : files) addPlayerItem(file);
    sortTable();
    // Has to wait until the new rows stand, since it drops a followed file that has no row in
    // either table.
    forgetRowlessFiles();
    QApplication::restoreOverrideCursor();
}

void Player::addPlayerItem(QFileInfo& file) {
    if (!file.exists()) return;
    const QString path = file.absoluteFilePath();
    // A pinned file is shown in the pinned table only. The stored value must equal the path; that
    // the key exists is not enough to hide a file.
    if (inisettings != nullptr && inisettings->value(pinnedSettingsKey(path)).toString() == path) return;
    // The play file's new row becomes current again. That does not disturb playback, because
    // on_currentPlayerItemChanged ignores the path that is already `current`.
    addPlayerItemToTable(ui->PlayerTable, new playerWidgetItem(file, true), path == current);
    // A file that has just appeared may still be written: its size now says nothing of its length.
    follower->followIfRecent(file);
}

void Player::addPinedItem(QFileInfo& file) {
    if (!file.exists()) return;
    addPlayerItemToTable(ui->PinnedTable, new playerWidgetItem(file, true),
                         file.absoluteFilePath() == current);
    follower->followIfRecent(file);
}

// The row has to exist before the item and its widget can be put into it; from then on the table
// owns both. With makeCurrent, a path other than `current` is announced as a new play file if the
// table's signals are connected and not blocked.
void Player::addPlayerItemToTable(QTableWidget* table, playerWidgetItem* item, bool makeCurrent) {
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, item);
    table->setCellWidget(row, 0, item->widget());
    if (makeCurrent) table->setCurrentItem(item);
}

// Sorts the rows by name, or returns false when the order is by time or size, which the items do
// not carry. A caller that needs that order then lists the folder again.
bool Player::sortTable() {
    if (sortFlags & (QDir::Time | QDir::Size)) return false;
    ui->PlayerTable->sortItems(0, (sortFlags & QDir::Reversed) ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (ui->PlayerTable->currentItem() != nullptr)
        ui->PlayerTable->scrollToItem(ui->PlayerTable->currentItem());
    return true;
}

// Pinned files are kept in ascending order of name, whatever the sort menu says.
void Player::sortPinned() {
    ui->PinnedTable->sortItems(0, Qt::AscendingOrder);
    if (ui->PinnedTable->currentItem() != nullptr)
        ui->PinnedTable->scrollToItem(ui->PinnedTable->currentItem());
}

// A changed sort indicator only leads back to the player's own order: the column and order it
// names are ignored, and the sender tells which table to sort.
void Player::on_ItemNameChanged(int, Qt::SortOrder) {
    auto* header = qobject_cast<QHeaderView*>(sender());
    if (header == ui->PinnedTable->horizontalHeader())
        sortPinned();
    else
        sortTable();
}

// Sets or clears one bit and brings the list into the new order. With Reversed (8) set, switching
// Time on gives 9 and the folder is listed again; switching it off gives 8 and the rows are sorted
// by name, descending.
void Player::setSortBit(int bit, bool on) {
    sortFlags = on ? (sortFlags | bit) : (sortFlags & ~bit);
    if (!sortTable()) listCurrentContainer();
}

void Player::selectSortTime(bool on) {
    setSortBit(QDir::Time, on);
}

void Player::selectSortSize(bool on) {
    setSortBit(QDir::Size, on);
}

void Player::selectSortReversed(bool on) {
    setSortBit(QDir::Reversed, on);
}

void Player::on_dirContentsChanged(const QString& path) {
    QTableWidgetItem* item = ui->ContainerTable->currentItem();
    // Only a change in the container on show matters; a late notice about a folder shown earlier
    // is dropped.
    if (item == nullptr || item->data(Qt::UserRole).toString() != path) return;
    if (QFileInfo(path).isDir()) {
        updatePlayerTable();
        return;
    }
    // The folder itself is gone, so its container goes too, along with its setting. The loop runs
    // from the last row up, because a removal shifts the rows below it.
    for (int row = ui->ContainerTable->rowCount() - 1; row >= 0; --row) {
        QTableWidgetItem* c = ui->ContainerTable->item(row, 0);
        if (c != nullptr && c->data(Qt::UserRole).toString() == path) {
            ui->ContainerTable->setCurrentItem(c);
            removeContainerRow(row);
        }
    }
}

// Brings the rows in line with the folder without emptying the table, unlike initPlayerTable: a
// row whose file is still listed keeps its widget. Vanished rows go first, then files without a
// row are added.
void Player::updatePlayerTable() {
    QTableWidgetItem* container = ui->ContainerTable->currentItem();
    if (container == nullptr) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFileInfoList listed = listFolder(container->data(Qt::UserRole).toString());
    // Same path or same canonical path, looked up in sets: a folder of thousands of files is
    // refreshed for every file a recording adds.
    QSet<QString> listedPaths;
    for (const QFileInfo& file : listed) listedPaths << file.absoluteFilePath() << file.canonicalFilePath();
    // A file that cannot be resolved, such as a link to nothing, has an empty canonical path. Left
    // in the set, that empty text would match every other path that cannot be resolved.
    listedPaths.remove(QString());
    auto isListed = [&listedPaths](const QString& path) {
        const QFileInfo shown(path);
        return listedPaths.contains(shown.absoluteFilePath()) ||
               (!shown.canonicalFilePath().isEmpty() && listedPaths.contains(shown.canonicalFilePath()));
    };
    QSet<QString> shown;
    // Pinned clips from other folders stay pinned: only a file that is gone loses its pin.
    for (int row = ui->PinnedTable->rowCount() - 1; row >= 0; --row) {
        const QString path = RowPath(ui->PinnedTable->item(row, 0));
        if (QFileInfo::exists(path)) {
            shown << path;
            continue;
        }
        // The pin's setting goes with the row; otherwise a new file at the same path would be kept
        // out of the folder list without standing in the pinned one.
        if (inisettings != nullptr) inisettings->remove(pinnedSettingsKey(path));
        removeVanishedRow(ui->PinnedTable, row);
    }
    for (int row = ui->PlayerTable->rowCount() - 1; row >= 0; --row) {
        const QString path = RowPath(ui->PlayerTable->item(row, 0));
        if (isListed(path)) {
            shown << path;
            continue;
        }
        removeVanishedRow(ui->PlayerTable, row);
    }
    // Adds the files behind links, so that a link to a file that already has a row gets no row of
    // its own in a refresh. The loop walks over a copy because it inserts into the set.
    for (const QString& path : QSet<QString>(shown)) shown << QFileInfo(path).canonicalFilePath();
    for (QFileInfo& file : listed)
        if (!shown.contains(file.absoluteFilePath()) && !shown.contains(file.canonicalFilePath()))
            addPlayerItem(file);
    // In the order of time or size this changes nothing, and the rows just added stay at the end
    // until the folder is listed anew.
    sortTable();
    forgetRowlessFiles();
    QApplication::restoreOverrideCursor();
}

// A row whose file went away goes without a word to anyone: only the user chooses the play
// file. Removed with the table's signals live, the current row would move on to a neighbour,
// which would then be announced as the play file and put on air in place of the one chosen.
// A vanished current row leaves no row current, so any row the user picks next is taken.
void Player::removeVanishedRow(QTableWidget* table, int row) {
    const QSignalBlocker quiet(table);
    if (table->currentRow() == row) table->setCurrentItem(nullptr);
    table->removeRow(row);
}

// Files whose rows have gone are no longer followed.
void Player::forgetRowlessFiles() {
    for (const QString& path : follower->followed())
        if (rowOf(ui->PlayerTable, path) == nullptr && rowOf(ui->PinnedTable, path) == nullptr)
            follower->forget(path);
}

// A followed file's row shows the audio the file holds so far and, once its writer has finished
// the header, the exact length, which is kept like a play file's. A file whose header tells
// nothing shows the estimate from its size.
void Player::showFollowedLength(const QString& path, qint64 ms, qint64 bytes, bool complete) {
    bool shown = false;
    for (QTableWidget* table : {ui->PlayerTable, ui->PinnedTable}) {
        playerWidgetItem* item = rowOf(table, path);
        if (item == nullptr) continue;
        shown = true;
        playerWidget* row = item->widget();
        // The flag tells what the number means: with true it is a length in ms, with false a size
        // in bytes. A length that may still grow is handed over as finished text instead.
        if (complete)
            row->setFileLenght(static_cast<unsigned long>(ms), true);
        else if (ms >= 0)
            row->setFileLenght(playerWidget::formatLength(static_cast<unsigned long>(ms), true));
        else
            row->setFileLenght(static_cast<unsigned long>(bytes), false);
    }
    // Neither table has a row for the file any more, so further reports about it would be of no
    // use.
    if (!shown) follower->forget(path);
}

// ---- pinning -------------------------------------------------------------------------------

void Player::showPinnedByCount() {
    ui->PinnedTable->setVisible(ui->PinnedTable->rowCount() > 0);
}

void Player::on_AddPinned() {
    const QString path = RowPath(ui->PlayerTable->currentItem());
    if (path.isEmpty()) return;
    // Written before the row moves, since addPlayerItem goes by this setting when it decides
    // whether the folder list shows the file.
    if (inisettings != nullptr) inisettings->setValue(pinnedSettingsKey(path), path);
    swapItemInTables(ui->PlayerTable, ui->PinnedTable);
    showPinnedByCount();
    sortPinned();
}

void Player::on_RemovePinned() {
    const QString path = RowPath(ui->PinnedTable->currentItem());
    if (path.isEmpty()) return;
    // The setting has to be gone before the folder is listed again below, or addPlayerItem would
    // still take the file for a pinned one and leave it out.
    if (inisettings != nullptr) inisettings->remove(pinnedSettingsKey(path));
    swapItemInTables(ui->PinnedTable, ui->PlayerTable);
    showPinnedByCount();
    // The row was appended at the end; when the order is by time or size, only a new listing puts
    // it in its place.
    if (!sortTable()) listCurrentContainer();
}

// Moves the current row by building a new item for the same path, as removing the old row deletes
// its item and widget.
void Player::swapItemInTables(QTableWidget* from, QTableWidget* to) {
    const QString path = RowPath(from->currentItem());
    if (path.isEmpty()) return;
    {
        // With the signals live, taking the row out would make a neighbour current and announce
        // that one as the play file.
        const QSignalBlocker blocker(from);
        const int row = from->currentRow();
        from->setCurrentItem(nullptr);
        from->removeRow(row);
    }
    // With no current file the moved row counts as a new choice: a running clip is stopped and
    // NewPlayFile goes out again for the same path.
    clearCurrentFile();
    QFileInfo file(path);
    addPlayerItemToTable(to, new playerWidgetItem(file, true), true);
}

void Player::clearCurrentFile() {
    current.clear();
    currentLengthMs = 0;
}

// Reacts to a row that became current by the user's choice or by code. A null item and the path
// that is already `current` are ignored, which lets other methods reselect the play file's row
// quietly. `current` is not changed here: newfileselected does that.
void Player::on_currentPlayerItemChanged(QTableWidgetItem* item, QTableWidgetItem*) {
    const QString path = RowPath(item);
    if (path.isEmpty() || path == current) return;
    // The old clip is stopped before the new file is announced, and the position is reset so that
    // the new one does not start where the old one stood.
    if (playing) emit PlayerStop();
    playing = false;
    newPlayingSample(-1);
    setPlayButtonLook();
    emit NewPlayFile(path);
}

playerWidgetItem* Player::rowOf(QTableWidget* table, const QString& path) {
    for (int row = 0; row < table->rowCount(); ++row) {
        playerWidgetItem* item = RowItem(table->item(row, 0));
        if (item != nullptr && item->widget()->path() == path) return item;
    }
    return nullptr;
}

QTableWidgetItem* Player::selectPlayerItem(const QString& path) {
    // A pinned row is preferred to one in the folder list. The row gets the exact length only if
    // it is the play file's, as currentLengthMs belongs to that file.
    for (QTableWidget* table : {ui->PinnedTable, ui->PlayerTable}) {
        playerWidgetItem* item = rowOf(table, path);
        if (item == nullptr) continue;
        table->setCurrentItem(item);
        if (path == current) item->widget()->setFileLenght(static_cast<unsigned long>(currentLengthMs), true);
        return item;
    }
    return nullptr;
}

// The length in ms of the item the owner is to play, or 0 when there is no owner, no list or no
// valid index. At 44100 Hz, 44101 samples give 1001 ms, where plain division would give 1000.
qint64 Player::playJobLength() {
    if (ControlLiveLib == nullptr) return 0;
    const initpublish& job = ControlLiveLib->PlayJob();
    const int index = ControlLiveLib->playItem;
    if (job.files == nullptr || index < 0 || index >= job.fileCount) return 0;
    const FileToPublish& record = job.files[index];
    const qint64 samples = ControlLiveLib->ItemLength(index);
    // A record the engine could not read has no rate: no length rather than a division by zero.
    // Rounded up, as the count-down rounds: a part that ends a few frames into a second is
    // shown with that second in both places.
    return record.sampleRate > 0 ? (samples * 1000 + record.sampleRate - 1) / record.sampleRate : 0;
}

// Takes over the play file, whoever chose it, and shows it. Its row is looked for in the tables
// first, then after making its folder a container, and last after a refresh of the list. An empty
// or missing path leaves no play file and no row selected.
void Player::newfileselected(QString path, int) {
    if (path == current) return;
    clearCurrentFile();
    for (QTableWidget* table : {ui->PlayerTable, ui->PinnedTable}) {
        // Both tables are cleared in silence, so that at most one of them has a current row
        // afterwards and the clearing does not reach the slots.
        const QSignalBlocker blocker(table);
        table->setCurrentItem(nullptr);
    }
    QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) return;
    // Set before a row is selected: selectPlayerItem makes the row current, and
    // on_currentPlayerItemChanged would otherwise announce this same path as a new choice.
    current = file.absoluteFilePath();
    // Remembered so that followPlayFileLength can tell when the owner has moved on to another
    // item, whose length is not this file's.
    currentItem = ControlLiveLib != nullptr ? ControlLiveLib->playItem : 0;
    currentLengthMs = playJobLength();
    QTableWidgetItem* row = selectPlayerItem(current);
    // For a pinned file the container on show stays as it is; the folder list is filled only if it
    // is still empty.
    if (row != nullptr && row->tableWidget() == ui->PinnedTable) {
        if (ui->PlayerTable->rowCount() == 0) listCurrentContainer();
        return;
    }
    addContainer(file.absolutePath());
    if (selectPlayerItem(current) != nullptr) return;
    // The container was current already and its list may be older than the file, so the list is
    // brought up to date before the last try.
    if (ui->PlayerTable->rowCount() > 0)
        updatePlayerTable();
    else
        listCurrentContainer();
    selectPlayerItem(current);
}

// ---- window --------------------------------------------------------------------------------

void Player::closeWindow() {
    saveSettings();
    emit hideme();
}

void Player::closeEvent(QCloseEvent* event) {
    closeWindow();
    event->accept();
}

void Player::movePlayer(QPoint& delta) {
    move(pos() + delta);
}

// ---- actions and menus ---------------------------------------------------------------------

void Player::createActions() {
    // The actions are made without texts; retranslate gives them theirs, at the start and after a
    // change of language.
    actAddContainer = new QAction(QIcon(QStringLiteral(":/Plus")), QString(), this);
    actRemoveContainer = new QAction(QIcon(QStringLiteral(":/Minus")), QString(), this);
    actAddPinned = new QAction(QIcon(QStringLiteral(":/Plus")), QString(), this);
    actRemovePinned = new QAction(QIcon(QStringLiteral(":/Minus")), QString(), this);
    // Stays disabled until addContainer counts two rows.
    actRemoveContainer->setEnabled(false);
    connect(actAddContainer, &QAction::triggered, this, [this] { on_AddContainer(); });
    connect(actRemoveContainer, &QAction::triggered, this, [this] { on_RemoveContainer(); });
    connect(actAddPinned, &QAction::triggered, this, [this] { on_AddPinned(); });
    connect(actRemovePinned, &QAction::triggered, this, [this] { on_RemovePinned(); });
    ui->toolAddContainer->setDefaultAction(actAddContainer);
    ui->toolRemoveContainer->setDefaultAction(actRemoveContainer);
    ui->toolAddPinned->setDefaultAction(actAddPinned);
    ui->toolRemovePinned->setDefaultAction(actRemovePinned);

    actSortTime = new QAction(this);
    actSortSize = new QAction(this);
    actSortReversed = new QAction(this);
    for (QAction* a : {actSortTime, actSortSize, actSortReversed}) a->setCheckable(true);
    // Connected to triggered, which a setChecked from code does not emit: readSettings can set the
    // check marks without sorting the list.
    connect(actSortTime, &QAction::triggered, this, &Player::selectSortTime);
    connect(actSortSize, &QAction::triggered, this, &Player::selectSortSize);
    connect(actSortReversed, &QAction::triggered, this, &Player::selectSortReversed);

    playModeGroup = new QActionGroup(this);
    playModeGroup->setExclusive(true);
    // An action's index and its data are both the mode's number, which readSettings and
    // selectPlayMode rely on.
    for (int m = 0; m < 4; ++m) {
        actModes[m] = new QAction(playModeGroup);
        actModes[m]->setCheckable(true);
        actModes[m]->setData(m);
    }
    connect(playModeGroup, &QActionGroup::triggered, this, &Player::selectPlayMode);

    colourGroup = new QActionGroup(this);
    colourGroup->setExclusive(true);
    // The actions keep the order of kColourTags, because retranslate finds each action's text by
    // its index.
    for (const ColourTag& tag : kColourTags) {
        QAction* a = new QAction(colourGroup);
        a->setCheckable(true);
        setColorItem(a, QLatin1String(tag.colour));
        colourActions << a;
    }
    // A heading for the colours below it in the menu, so it can never be chosen.
    actSetLabel = new QAction(this);
    actSetLabel->setEnabled(false);
    actAlias = new QAction(this);
    // This action and the next carry a number as their data, where the colour actions carry a
    // colour name.
    actAlias->setData(0);
    actShortkey = new QAction(this);
    actShortkey->setData(1);
}

void Player::setColorItem(QAction* action, const QString& colour) {
    action->setData(colour);
    // No colour, no swatch: without an icon the menu marks the entry as checked in its own way.
    if (colour == QLatin1String("transparent")) return;
    // One of the stored names ends in a space. It is cut for the fill only; the action's data
    // keeps the name as stored.
    const QColor fill(colour.trimmed());
    QPixmap swatch(16, 16);
    swatch.fill(fill);
    QPainter painter(&swatch);
    painter.setPen(fill);
    painter.drawRect(0, 0, 15, 15);
    painter.end();
    QIcon icon(swatch);
    // A menu entry with an icon shows that it is checked through its icon alone (the looks draw
    // no mark beside it): the checked swatch carries a tick in the colour that stands out on it.
    QPixmap ticked = swatch;
    painter.begin(&ticked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(QColor(playerWidget::textColourOn(colour)), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(6.5, 11.5), QPointF(12.5, 4.5)}));
    painter.end();
    icon.addPixmap(ticked, QIcon::Normal, QIcon::On);
    action->setIcon(icon);
}

void Player::createMenus() {
    sortMenu = new QMenu(this);
    sortMenu->addActions({actSortTime, actSortSize, actSortReversed});
    ui->toolSort->setMenu(sortMenu);
    playMenu = new QMenu(this);
    playMenu->addActions(playModeGroup->actions());
    ui->toolPlay->setMenu(playMenu);
    rowMenu = new QMenu(this);
    rowMenu->addAction(actSetLabel);
    rowMenu->addSeparator();
    rowMenu->addActions(colourActions);
    rowMenu->addSeparator();
    rowMenu->addAction(actAlias);
    rowMenu->addAction(actShortkey);
    playerWidget::itemMenu = rowMenu;
}

// Any bit other than Time and Size gives the action for the reversed order.
QAction* Player::sortAction(int bit) const {
    return bit == QDir::Time ? actSortTime : bit == QDir::Size ? actSortSize : actSortReversed;
}

QAction* Player::playModeAction(int m) const {
    return m >= 0 && m < 4 ? actModes[m] : nullptr;
}

// Tooltip, accessible name and description of a widget; an empty text leaves that one alone.
static void SetTexts(QWidget* w, const QString& tip, const QString& name,
                     const QString& description = QString()) {
    if (!tip.isEmpty()) w->setToolTip(tip);
    if (!name.isEmpty()) w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

void Player::retranslate() {
    // The form's own texts come first, since they would overwrite the ones set below.
    ui->retranslateUi(this);
    actAddContainer->setToolTip(tr("Add Folder, Drive or Cloud"));
    actRemoveContainer->setToolTip(tr("Remove Container"));
    actAddPinned->setToolTip(tr("Add to Pinned list"));
    actRemovePinned->setToolTip(tr("Remove from Pinned list"));
    SetTexts(ui->toolAddContainer, QString(), tr("Add container"));
    SetTexts(ui->toolRemoveContainer, QString(), tr("Remove Container"));
    SetTexts(ui->ContainerTable, QString(), tr("Favorite Containers list"));
    ui->toolSort->setText(tr("Sort List"));
    SetTexts(ui->toolSort, tr("Sorting options"), tr("Sorting options"));
    ui->toolPlay->setText(tr("Play mode"));
    SetTexts(ui->toolPlay, tr("File playing options"), tr("File playing options"));
    SetTexts(ui->PlayerTable, QString(), tr("Sound File list"));
    SetTexts(ui->toolAddPinned, QString(), tr("Add to Pinned list"));
    SetTexts(ui->toolRemovePinned, QString(), tr("Remove from Pinned list"));
    SetTexts(ui->PinnedTable, tr("Pinned File list"), tr("Pinned File list"));
    SetTexts(ui->SoloButton, tr("Switch Solo On/Off : Only the file is heard"), tr("Switch Solo On Off"),
             tr("Switch Solo On Off"));
    SetTexts(ui->MonitorButton, tr("Switch Monitor On/Off"), tr("Monitor"), tr("Switch Monitor On/Off"));
    SetTexts(ui->PlayLevel, tr("Play level"), tr("Play level"), tr("Play level"));
    SetTexts(ui->StopButton, tr("Stop"), tr("Stop"), tr("Stop"));
    SetTexts(ui->PlayButton, tr("Play"), tr("Play"), tr("Play"));
    ui->PlayButton->setShortcut(QKeySequence(tr("Space")));
    sortMenu->setTitle(tr("Sort List"));
    actSortTime->setText(tr("by Time"));
    actSortSize->setText(tr("by Size"));
    actSortReversed->setText(tr("Reversed"));
    playMenu->setTitle(tr("Play Mode"));
    const QString modes[4] = {tr("Double click"), tr("Play - Stop"), tr("Play on Hit"), tr("Loop - Stop")};
    for (int m = 0; m < 4; ++m) actModes[m]->setText(modes[m]);
    actSetLabel->setText(tr("Set:"));
    for (int i = 0; i < colourActions.size(); ++i) colourActions[i]->setText(tr(kColourTags[i].text));
    actAlias->setText(tr("Set Alias"));
    actShortkey->setText(tr("Set Shortkey"));
    // Comes after the slider's plain tool tip was set above, which it replaces with one that names
    // the level.
    ShowPlayLevelTip();
}

// ---- playing -------------------------------------------------------------------------------

void Player::setPlayButtonLook() {
    ui->PlayButton->setStyleSheet(playing ? kPauseLook : kPlayLook);
}

// Starts from the stored position when stopped, stops when playing.
void Player::toggle() {
    // The flag turns before the signal goes out. A start refused during the call then finds
    // `playing` true in PlayerStopped and is undone there; a stop reported during the call finds
    // it false, so that no loop starts again.
    playing = !playing;
    if (playing)
        askToPlay();
    else
        emit PlayerStop();
}

// A stop reported while the live screen still answers the request is its refusal (the sound
// devices did not open, say), not the end of a clip: no loop restarts on it.
void Player::askToPlay() {
    const QScopedValueRollback<bool> asking(askingToPlay, true);
    emit PlayerPlay(position);
}

// Carries out one press in the way the mode asks. PlayStop and LoopStop start from the beginning
// or stop, PlayOnHit starts over at each press, PlayPause stops and resumes, and DoubleClick does
// nothing for a single press.
void Player::PlayCurrent(e_playmode how) {
    switch (how) {
        case PlayStop:
        case LoopStop:
            // Reset before the toggle, because askToPlay passes `position` on and a start should
            // not resume an old one.
            newPlayingSample(-1);
            toggle();
            break;
        case PlayOnHit:
            // Set rather than toggled, so a press during playback starts the clip again instead of
            // stopping it.
            playing = true;
            newPlayingSample(-1);
            askToPlay();
            break;
        case PlayPause:
            // Keeps the position: a start resumes where the last report stood.
            toggle();
            break;
        case DoubleClick:
            break;
    }
    setPlayButtonLook();
    // While the play button is the sender it is left alone: the click that follows toggles it, and
    // on_PlayButton_clicked then sets it to the true state.
    if (sender() != ui->PlayButton) ui->PlayButton->setChecked(playing);
}

// Qt makes the pressed row current before it reports the press, so a newly picked file has been
// announced by the time playback is asked for.
void Player::on_itemPlayerPressed(QTableWidgetItem*) {
    PlayCurrent(mode);
    setCursors();
}

void Player::on_itemPlayerDoublePressed(QTableWidgetItem*) {
    // In the double click mode this is the press that counts, and it starts or stops like
    // PlayStop. In the other modes Qt reports the second press of a quick pair here, so it acts as
    // one more press.
    PlayCurrent(mode == DoubleClick ? PlayStop : mode);
    setCursors();
}

void Player::on_PlayButton_pressed() {
    PlayCurrent(PlayPause);
    setCursors();
}

// The click has toggled the button; it shows whether playback runs, also after a refusal.
void Player::on_PlayButton_clicked() {
    ui->PlayButton->setChecked(playing);
}

void Player::on_StopButton_pressed() {
    if (playing) PlayCurrent(PlayStop);
    // Also when nothing plays: the position kept by a pause is dropped, and the next start begins
    // at the front.
    newPlayingSample(-1);
    setCursors();
}

// Brings the button and the flag in line with a start that did not come from this window; after
// one of its own, `playing` is true already.
void Player::PlayerStarted() {
    if (!playing) {
        ui->PlayButton->setStyleSheet(kPauseLook);
        ui->PlayButton->setChecked(true);
        playing = true;
    }
    setCursors();
}

void Player::PlayerStopped() {
    if (playing) {
        newPlayingSample(-1);
        ui->PlayButton->setStyleSheet(kPlayLook);
        ui->PlayButton->setChecked(false);
        // Cleared before the loop goes on, because PlayCurrent toggles: with the flag still set it
        // would ask for a stop instead of the next round.
        playing = false;
        // A hidden window ends the loop, as nobody could see or stop it there.
        if (mode == LoopStop && isVisible() && !askingToPlay) PlayCurrent(LoopStop);
    }
    setCursors();
}

// "Loop - Stop" starts its next round as soon as the last one has gone to the device, behind what
// is still queued there: waiting for the clip's end (its tail heard, the devices closed and opened
// again) put a pause between the rounds. A start refused now ends the loop, as in PlayerStopped.
void Player::ClipHandedOver() {
    if (!playing || mode != LoopStop || !isVisible() || askingToPlay) return;
    // `playing` stays true from one round to the next, so the start is asked for directly; a
    // toggle would stop the clip.
    newPlayingSample(-1);
    askToPlay();
    setPlayButtonLook();
    // A refusal during the request has cleared `playing`, and the button then shows the stopped
    // state.
    ui->PlayButton->setChecked(playing);
    setCursors();
}

// Takes a position report, or -1 to forget the position. Once stopped with -1, a late report
// changes nothing, so the counter does not jump back from zero.
void Player::newPlayingSample(int ms) {
    if (playing || position != -1) position = ms;
    redrawPlay();
}

// Shows minutes, seconds and thousandths: 83456 ms becomes 1:23.456.
void Player::redrawPlay() {
    followPlayFileLength();
    const qint64 at = qMax<qint64>(0, position);
    ui->playcounter->setText(QStringLiteral("%1:%2.%3")
                                 .arg(at / 60000)
                                 .arg((at / 1000) % 60, 2, 10, QLatin1Char('0'))
                                 .arg(at % 1000, 3, 10, QLatin1Char('0')));
}

// The owner reads a play file that changed on disk again before it plays: the file's row shows
// the length it has now, as the count-down does.
void Player::followPlayFileLength() {
    // The owner's length is used only while it still stands on the item and the file this player
    // shows; otherwise it would be written into the wrong row.
    if (current.isEmpty() || ControlLiveLib == nullptr || ControlLiveLib->playItem != currentItem) return;
    if (QFileInfo(ControlLiveLib->playFile).absoluteFilePath() != current) return;
    const qint64 ms = playJobLength();
    // A length of 0 means that none could be told, and the row then keeps the last one.
    if (ms <= 0 || ms == currentLengthMs) return;
    currentLengthMs = ms;
    for (QTableWidget* table : {ui->PlayerTable, ui->PinnedTable}) {
        playerWidgetItem* row = rowOf(table, current);
        if (row != nullptr) row->widget()->setFileLenght(static_cast<unsigned long>(ms), true);
    }
}

void Player::setPlayMode(e_playmode m) {
    mode = m;
    setCursors();
}

void Player::selectPlayMode(QAction* action) {
    // Without an action the present mode is applied again, which only renews the cursors.
    if (action != nullptr) {
        const int m = action->data().toInt();
        setPlayMode(m >= PlayStop && m <= LoopStop ? e_playmode(m) : DoubleClick);
    } else {
        setPlayMode(mode);
    }
}

// The pointer shows what a press on a row would do: start or stop. In PlayOnHit each press starts,
// so the play pointer stays during playback; in the double click mode a single press does nothing
// and the table has its usual pointer.
void Player::setCursors() {
    for (QTableWidget* table : {ui->PlayerTable, ui->PinnedTable}) {
        if (mode == DoubleClick)
            table->unsetCursor();
        else if (mode == PlayOnHit || !playing)
            table->setCursor(playCursor);
        else
            table->setCursor(stopCursor);
    }
}

// ---- level ---------------------------------------------------------------------------------

void Player::on_PlayLevel_valueChanged(int value) {
    // Level and solo go to the owner together, which is why on_SoloButton_stateChanged and
    // readSettings come through here too. Without an engine the owner still keeps both values.
    if (ControlLiveLib != nullptr) {
        ControlLiveLib->playFlag = ui->SoloButton->isChecked();
        ControlLiveLib->playLevelDb = value;
        if (ControlLiveLib->engine != nullptr)
            ControlLiveLib->engine->SetPlayLevel(value, value, ControlLiveLib->playFlag);
    }
    ShowPlayLevelTip();
    setValueLabel(ui->PlayLevel, levelLabel, value);
}

// The level's tool tip names the level, which the form's own tool tip lacks.
void Player::ShowPlayLevelTip() {
    ui->PlayLevel->setToolTip(tr("Play level\n%1 dB").arg(ui->PlayLevel->value(), 3));
}

void Player::on_SoloButton_stateChanged(int) {
    on_PlayLevel_valueChanged(ui->PlayLevel->value());
}

// Places the value beside the slider's handle, for an upright slider with its maximum at the top.
// At height 100 the handle travels 82 pixels; with a range of -40 to 0 the middle is -20, so a
// handle at -10 puts the label 10 * 82 / 40 = 20 pixels above the centre.
void Player::setValueLabel(QSlider* slider, QLabel* label, double value) {
    // A whole value is shown without decimals, others with one: "-6 dB", but "-6.5 dB".
    const bool whole = value == double(qint64(value));
    label->setText(QStringLiteral("%1 dB").arg(value, 0, 'f', whole ? 0 : 1));
    QPoint at = slider->mapToGlobal(QPoint(0, 0));
    at += QPoint((slider->width() - label->width()) / 2, (slider->height() - label->height()) / 2);
    const int range = slider->maximum() - slider->minimum();
    const int mid = slider->minimum() + range / 2;
    const int travel = int(float(slider->height()) * 0.82f);
    // An empty range is skipped, as it would divide by zero.
    if (range > 0) at.ry() -= (slider->sliderPosition() - mid) * travel / range;
    label->setStyleSheet(
        QStringLiteral("color: black; font-size: %1px; background-color:none; border: none; ")
            .arg(int(float(label->height()) * 0.4f)) +
        QStringLiteral("image: url(:/sliderValueUp);"));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Lifts the label clear of the handle: by 39 pixels at its height of 28.
    at.ry() -= int(label->height() * 1.4);
    // The position is in screen coordinates here, so this is the top of the screen. The label is
    // held there and moved left by its own width, so that it does not cover the handle.
    if (at.y() < 0) {
        at.setY(0);
        at.rx() -= label->width();
    }
    label->move(label->parentWidget()->mapFromGlobal(at));
    showValueLabel(label);
}

void Player::showValueLabel(QLabel* label) {
    // Setting the slider while the window is hidden, as the constructor does, brings up no label.
    if (!isVisible()) return;
    // The timer is made once and hides the label of the first call, so it serves a single label.
    if (hideTimer == nullptr) {
        hideTimer = new QTimer(this);
        hideTimer->setSingleShot(true);
        connect(hideTimer, &QTimer::timeout, label, &QLabel::hide);
    }
    label->raise();
    label->show();
    // Starting it again with each change keeps the label up until 1.5 seconds after the last one.
    hideTimer->start(1500);
}

// ---- keys ----------------------------------------------------------------------------------

void Player::stepRow(int delta) {
    // The folder list goes before the pinned one when both have a current row. At either end the
    // step is dropped rather than wrapped round; a step that succeeds changes the current row and
    // so announces a new play file.
    QTableWidget* table = ui->PlayerTable->currentItem() != nullptr   ? ui->PlayerTable
                          : ui->PinnedTable->currentItem() != nullptr ? ui->PinnedTable
                                                                      : nullptr;
    if (table == nullptr) return;
    const int row = table->currentRow() + delta;
    if (row >= 0 && row < table->rowCount()) table->setCurrentCell(row, 0);
}

bool Player::rowShortcut(QKeyEvent* event) {
    if (event == nullptr) return false;
    // Only the key itself is compared, without its modifiers, and the first row that matches takes
    // it, those of the folder list before the pinned ones.
    const QKeySequence pressed(event->key());
    for (QTableWidget* table : {ui->PlayerTable, ui->PinnedTable}) {
        for (int row = 0; row < table->rowCount(); ++row) {
            playerWidgetItem* item = RowItem(table->item(row, 0));
            if (item != nullptr && !item->widget()->key().isEmpty() &&
                item->widget()->keySequence() == pressed) {
                item->widget()->on_iconButton();
                return true;
            }
        }
    }
    return false;
}

// Answers 1 for a key that was used, 0 for one that was not, and -1 while a text field has the
// focus, so that typing a name does not start or stop playback.
int Player::KeyCmdEvent(KeyCmd command, QKeyEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit != nullptr && !edit->isHidden()) return -1;
    switch (command) {
        case KeyCmds::PlayPause:
        case KeyCmds::PlayStop:
            // Both commands act like the play button, so a start resumes from a kept position.
            on_PlayButton_pressed();
            return 1;
        case KeyCmds::Stop:
            on_StopButton_pressed();
            return 1;
        case KeyCmds::PlayVolumeUp:
        case KeyCmds::PlayVolumeDown:
            // The slider holds the value within its range, and its change signal passes the new
            // level on.
            ui->PlayLevel->setValue(ui->PlayLevel->value() + (command == KeyCmds::PlayVolumeUp ? 1 : -1));
            return 1;
        case KeyCmds::Previous:
        case KeyCmds::Next:
            stepRow(command == KeyCmds::Previous ? -1 : 1);
            return 1;
        default:
            return rowShortcut(event) ? 1 : 0;
    }
}

// Escape pressed in a row's text field belongs to the field (its release undoes the edit); it
// must not reach the dialog, which would hide the window in the middle of the editing.
void Player::keyPressEvent(QKeyEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (event->key() == Qt::Key_Escape && edit != nullptr && isAncestorOf(edit)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Escape outside a text field closes the window the way its close button does.
void Player::reject() {
    closeWindow();
}

void Player::keyReleaseEvent(QKeyEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Only fields inside this window count; an edit elsewhere keeps its own handling of Escape.
    if (event->key() == Qt::Key_Escape && edit != nullptr && isAncestorOf(edit)) {
        edit->undo();
        // Emitted by hand, as undo alone does not end the edit: listeners to the field then see
        // the text as undone.
        emit edit->editingFinished();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
