// The rows of the editor's play list: one item per play-list entry, showing the entry's friendly
// name (or its file name) and carrying the file's path, so that the editor can match its file
// records to the rows after the user reorders, renames or drops entries.
#pragma once

#include <QStandardItemModel>

class PlaylistModel : public QStandardItemModel {
    Q_OBJECT
public:
    // The item data role that holds the entry's file path.
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit PlaylistModel(QObject* parent = nullptr);

    // The tool tip of a row is its text.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Only moves: rows dragged inside the list change places, nothing is copied.
    Qt::DropActions supportedDropActions() const override;

    // The first row whose path is `path`, else -1.
    int findPath(const QString& path) const;
    // The first row whose display text is `name`, else -1.
    int findFriendlyName(const QString& name) const;

    // `name` when no row shows it, else "1_" + name, "2_" + name, ... (the first free one).
    QString uniqueName(const QString& name) const;
    // Appends a row showing `text` for the file `path`; rows take no drops onto themselves, so
    // that dropped rows land between rows. Returns the new row's number.
    int appendEntry(const QString& text, const QString& path);

    QString pathAt(int row) const;
    QString textAt(int row) const;
};
