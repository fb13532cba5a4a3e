// The editor's waveform view: the peak curve of the shown file(s), the selection (the first part
// of the shown record) and the cursor, all measured in points of 20 ms. A press places the
// cursor, a left-button drag selects.
#pragma once

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "engine/core/LiveLib.h"

class Envelope : public QFrame {
    Q_OBJECT
public:
    // Drawing margin on every side of the widget, in pixels.
    static constexpr int kMargin = 6;
    // More points than this (a month of audio) is no real recording: such a record shows empty
    // instead of asking for gigabytes of level memory.
    static constexpr qint64 kMaxPoints = qint64(1) << 27;

    explicit Envelope(QWidget* parent = nullptr);
    ~Envelope() override;

    // Shows one record (index in range), or all `count` records (count 0 or index negative).
    // A shown record without parts gets one part over all its whole points; the records and
    // their parts must outlive the view's use of them.
    void SetFile(FileToPublish* records, int count, int index);
    qint64 PointtoTime(QPoint position) const;
    qint64 TimetoPoint(qint64 point) const;
    void SetCurrentTime(qint64 ms);
    void NewCurrentTime(qint64 ms);
    void KickTime(int step);
    void MoveToChg(int direction);
    // direction > 0 zooms in, < 0 zooms out.
    void setZoom(int direction);
    void setDisplayStart(qint64 start);
    void FileSelectionChanged(const QList<QModelIndex>& indexes);
    // The transport's Set start and Set end: the mouse's start and end rules at the cursor.
    void SetStartAtCursor();
    void SetEndAtCursor();

    static qint64 framesPerPoint(const FileToPublish& record);
    static qint64 pointsOf(const FileToPublish& record);

    qint64 cursor() const { return m_cursor; }
    qint64 selectionStart() const { return m_selStart; }
    qint64 selectionEnd() const { return m_selEnd; }
    qint64 total() const { return m_total; }
    qint64 zoom() const { return m_zoom; }
    qint64 displayStart() const { return m_displayStart; }
    bool clipped() const { return m_clip; }
    int levelAt(qint64 point) const;
    const QList<int>& selectedRows() const { return m_selectedRows; }
    // True from the first move that changes the selection until the left button is let go: the
    // selection is still moving, so the editor stores it only at the end.
    bool dragging() const { return m_selecting; }
    int span() const;
    int drawHeight() const;

public slots:
    bool SetLevel(double dB);

signals:
    void Clicked(qint64 ms);
    void NewTime();
    void NewLength(qint64 ms);
    void NewZoomDisplay(qint64 start, qint64 total, qint64 zoom);
    // A drag that changed the selection has ended.
    void DragFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillLevels();
    void takeSelectionFromRecords();
    void keepCursorVisible();
    void finishDrag();
    void applyStartRule(qint64 c);
    void applyEndRule(qint64 c);
    int shownDb(int level, qint64 point) const;
    FilePart* firstPart() const;
    void paintStretches(class QPainter& painter, int S, int H) const;
    void paintCurve(class QPainter& painter, int S, int H) const;
    void paintMarks(class QPainter& painter, int S, int H) const;

    bool m_clip = false;
    double m_factor = 1.0;
    std::vector<uint16_t> m_levels;
    std::vector<qint64> m_offsets;
    qint64 m_total = 0;
    QPoint m_press;
    qint64 m_cursor = 0;
    qint64 m_selStart = 0;
    qint64 m_selEnd = 0;
    FileToPublish* m_files = nullptr;
    int m_shown = 0;
    qint64 m_zoom = 0;
    qint64 m_displayStart = 0;
    QList<int> m_selectedRows;
    QTimer* m_repaintTimer = nullptr;
    bool m_drag = false;
    bool m_selecting = false;
};
