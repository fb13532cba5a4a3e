/*
 * Keeps a routing table in which the item selection is the routing itself and the label in each
 * cell merely displays it. InitAudioIO rebuilds the cells for a device, and a press on a cell goes
 * through check, which moves or clears routes. Mark changes selection and picture together, so the
 * two stay in step. The column count is not set from the device here, so it must be in place
 * before InitAudioIO runs.
 */
#include "matrixselection.h"

#include <QHeaderView>
#include <QLabel>

matrixSelection::matrixSelection(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRowCount(0);
    setColumnCount(0);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
    connect(this, &QTableWidget::cellPressed, this, &matrixSelection::check);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &matrixSelection::newselection);
    setDropIndicatorShown(false);
    setIconSize(QSize(24, 24));
    checkMark = QPixmap(QStringLiteral("theme:Selected"))
                    .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blank = QPixmap(1, 1);
    blank.fill(Qt::transparent);
}

matrixSelection::~matrixSelection() = default;

bool matrixSelection::isRouted(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr && cell->isSelected();
}

int matrixSelection::routedCount() const {
    int n = 0;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) n += isRouted(r, c) ? 1 : 0;
    return n;
}

bool matrixSelection::showsCheckMark(int row, int column) const {
    const auto* label = qobject_cast<const QLabel*>(cellWidget(row, column));
    if (label == nullptr) return false;
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    // Tells the two pictures apart by size, 24x24 against the 1x1 blank; if the theme image did
    // not load, the answer is false even for a routed cell.
    return !shown.isNull() && shown.size() == checkMark.size() && !checkMark.isNull();
}

void matrixSelection::MakeCell(int row, int column, bool routed) {
    setItem(row, column, new QTableWidgetItem());
    auto* label = new QLabel();
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setCellWidget(row, column, label);
    if (routed) Mark(row, column, true);
}

void matrixSelection::Mark(int row, int column, bool routed) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) return;
    cell->setSelected(routed);
    if (auto* label = qobject_cast<QLabel*>(cellWidget(row, column)))
        label->setPixmap(routed ? checkMark : blank);
}

void matrixSelection::InitAudioIO(QStringList AudioChannels, VeskAudioDevice selected, int direction) {
    IorO = direction;
    // Clearing the contents also drops the old selection, which matters because MakeCell never
    // deselects a cell.
    RemoveCells();
    setRowCount(AudioChannels.size());
    setVerticalHeaderLabels(AudioChannels);
    // Two by two is wired straight through whatever the stored channels say. The other two cells
    // get no item, so check ignores presses on them.
    if (rowCount() == 2 && columnCount() == 2) {
        MakeCell(0, 0, true);
        MakeCell(1, 1, true);
        return;
    }
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            // Matches by name: with device channels A, B, C, D and stored channels A, C, the cells
            // (0,0) and (2,1) are routed. Columns past the stored list stay unrouted.
            const bool routed =
                c < selected.channels.size() && selected.channels.at(c).name == AudioChannels.at(r);
            MakeCell(r, c, routed);
        }
    }
}

void matrixSelection::RemoveCells() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) removeCellWidget(r, c);
    clearContents();
}

void matrixSelection::check(int row, int column) {
    QTableWidgetItem* pressed = item(row, column);
    if (pressed == nullptr) return;
    if (!pressed->isSelected()) {
        // With four rows, two columns and routes (0,0) and (1,1), pressing (0,1) clears (1,1). An
        // output then loses (0,0) too, while an input keeps it and feeds both columns from row 0.
        for (int r = 0; r < rowCount(); ++r) Mark(r, column, r == row);
        // An output device channel carries one stream channel; an input channel may feed several.
        if (IorO != 0)
            for (int c = 0; c < columnCount(); ++c)
                if (c != column) Mark(row, c, false);
    } else {
        Mark(row, column, false);
    }
    clearFocus();
    emit newSelectionAccepted();
}

void matrixSelection::newselection(QItemSelection, QItemSelection) {
    clearFocus();
}
