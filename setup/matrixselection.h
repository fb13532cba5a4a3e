// The routing matrix of one side of the audio device dialog: rows are the channels of the chosen
// device, columns the channels of the stream. A routed cell is a selected item; each stream
// channel takes at most one device channel, and on the output side a device channel carries at
// most one stream channel.
#pragma once

#include <QItemSelection>
#include <QPixmap>
#include <QStringList>
#include <QTableWidget>

#include "CAudioL.h"

class matrixSelection : public QTableWidget {
    Q_OBJECT
public:
    explicit matrixSelection(QWidget* parent = nullptr);
    ~matrixSelection() override;
    matrixSelection(const matrixSelection&) = delete;
    matrixSelection& operator=(const matrixSelection&) = delete;

    int direction() const { return IorO; }
    // Removes every item and cell label; row and column counts stay.
    void RemoveCells();
    // Whether the cell is routed (has an item that is selected).
    bool isRouted(int row, int column) const;
    // Number of routed cells.
    int routedCount() const;
    // Whether the cell's label shows the check mark.
    bool showsCheckMark(int row, int column) const;

public slots:
    void InitAudioIO(QStringList AudioChannels, VeskAudioDevice selected, int IorO);
    void check(int row, int column);
    void newselection(QItemSelection selected, QItemSelection deselected);

signals:
    void newSelectionAccepted();

private:
    void MakeCell(int row, int column, bool routed);
    void Mark(int row, int column, bool routed);

    QPixmap checkMark;
    QPixmap blank;
    int IorO = 0;
};
