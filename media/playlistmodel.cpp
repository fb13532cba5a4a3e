#include "playlistmodel.h"

#include "uihelpers.h"

PlaylistModel::PlaylistModel(QObject* parent) : QStandardItemModel(parent) {}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    // A name too long for the list shows whole in its tool tip, also after a rename. The names
    // come from play-list files, written by anyone: shown as they are, never as markup.
    if (role == Qt::ToolTipRole)
        return PlainToolTip(QStandardItemModel::data(index, Qt::DisplayRole).toString());
    return QStandardItemModel::data(index, role);
}

Qt::DropActions PlaylistModel::supportedDropActions() const {
    return Qt::MoveAction;
}

int PlaylistModel::findPath(const QString& path) const {
    for (int row = 0; row < rowCount(); ++row)
        if (pathAt(row) == path) return row;
    return -1;
}

int PlaylistModel::findFriendlyName(const QString& name) const {
    for (int row = 0; row < rowCount(); ++row)
        if (textAt(row) == name) return row;
    return -1;
}

QString PlaylistModel::uniqueName(const QString& name) const {
    if (findFriendlyName(name) < 0) return name;
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(n).arg(name);
        if (findFriendlyName(candidate) < 0) return candidate;
    }
}

int PlaylistModel::appendEntry(const QString& text, const QString& path) {
    auto* item = new QStandardItem(text);
    item->setData(path, PathRole);
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    appendRow(item);
    return item->row();
}

QString PlaylistModel::pathAt(int row) const {
    return data(index(row, 0), PathRole).toString();
}

QString PlaylistModel::textAt(int row) const {
    return data(index(row, 0), Qt::DisplayRole).toString();
}
