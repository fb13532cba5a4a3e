/*
 * Lays one or more records end to end on a single axis of points and draws them as a curve with a
 * selection and a cursor on top. SetFile has to run first: it builds the offsets and levels and
 * resets cursor, selection, zoom and level change. Mouse, transport and stepping methods then
 * change that shared state, write a changed mark back into the record's first part as frames, and
 * report it by signals in milliseconds. Painting only reads the state, turning points into pixels
 * through m_displayStart and m_zoom.
 */
#include "envelope.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "getdb.h"

namespace {

const QColor kFileColour(158, 152, 128);
const QColor kCurveColour(78, 76, 63);
const QColor kCursorColour(232, 52, 35);
const QColor kSelectionColour(255, 255, 255, 40);
const QColor kClipColour(255, 0, 0, 40);

// Points closer than this to the end (start) of the file make a drag select the whole file.
constexpr qint64 kWholeFromEnd = 24;
// The start rule tests with >= and the end rule with <, so both reach 24 points: in a file of 1000
// points a start at 976 or later, or an end at 24 or earlier, selects everything.
constexpr qint64 kWholeFromStart = 25;
// In pixels, sideways only: a press that wanders by one or two pixels stays a click.
constexpr int kDragThreshold = 3;

// Narrows a pixel position to int. Anything a million pixels away is far outside the widget, so
// the clamp changes nothing that is seen.
int clampToInt(qint64 v) {
    return static_cast<int>(std::clamp<qint64>(v, -1000000, 1000000));
}

}  // namespace

Envelope::Envelope(QWidget* parent) : QFrame(parent), m_repaintTimer(new QTimer(this)) {
    GetdB(0);
    m_repaintTimer->setSingleShot(true);
    connect(m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::repaint));
}

Envelope::~Envelope() = default;

// At 44100 Hz a point is 882 frames. A rate below 50 gives 0, which pointsOf turns into a record
// without points instead of dividing by it.
qint64 Envelope::framesPerPoint(const FileToPublish& record) {
    return record.sampleRate >= 50 ? record.sampleRate / 50 : 0;
}

// Counts whole points only: 100000 frames at 44100 Hz make 113 points, and the last 334 frames
// have none.
qint64 Envelope::pointsOf(const FileToPublish& record) {
    const qint64 fpp = framesPerPoint(record);
    return fpp == 0 ? 0 : static_cast<qint64>(record.sampleCount) / fpp;
}

// At least 1, because PointtoTime divides by it even when the widget is narrower than its margins.
int Envelope::span() const {
    return std::max(1, width() - 2 * kMargin);
}
int Envelope::drawHeight() const {
    return std::max(1, height() - 2 * kMargin);
}

int Envelope::levelAt(qint64 point) const {
    return point >= 0 && point < static_cast<qint64>(m_levels.size()) ? m_levels[static_cast<size_t>(point)]
                                                                      : 0;
}

FilePart* Envelope::firstPart() const {
    if (m_shown < 1 || m_files == nullptr || m_files[0].partCount < 1) return nullptr;
    return m_files[0].parts;
}

void Envelope::SetFile(FileToPublish* records, int count, int index) {
    // New records end a drag over the old ones; the editor has stored what it changed.
    m_drag = m_selecting = false;
    m_selectedRows.clear();
    m_clip = false;
    m_cursor = 0;
    m_factor = 1.0;
    if (records == nullptr || count <= 0) {
        m_files = records;
        m_shown = 0;
    } else if (index < 0) {
        m_files = records;
        m_shown = count;
    } else {
        m_files = &records[index < count ? index : 0];
        m_shown = 1;
    }
    m_levels.clear();
    m_offsets.clear();
    m_total = m_selStart = m_selEnd = 0;
    for (int i = 0; i < m_shown; ++i) {
        m_offsets.push_back(m_total);
        m_total += pointsOf(m_files[i]);
    }
    // One entry more than there are records, so that the length of the last one is also a
    // difference of two neighbours.
    m_offsets.push_back(m_total);
    if (m_total > kMaxPoints) m_total = 0;
    if (m_total != 0) {
        fillLevels();
        takeSelectionFromRecords();
    } else {
        emit NewLength(0);
    }
    // The whole length is in view at first. For an empty view this makes the zoom 0, which
    // TimetoPoint and paintEvent test before anything is divided by it.
    m_displayStart = 0;
    m_zoom = m_total;
    emit NewZoomDisplay(0, m_total, m_total);
    update();
}

// Each point shows the loudest level byte of its share of the record's bytes; a record with
// fewer bytes than points leaves the points without a byte at 0.
void Envelope::fillLevels() {
    m_levels.assign(static_cast<size_t>(m_total), 0);
    for (int i = 0; i < m_shown; ++i) {
        FileToPublish& record = m_files[i];
        const qint64 P = pointsOf(record);
        if (record.partCount <= 0 || record.parts == nullptr) {
            // The record keeps this part and the view does not free it; being from malloc, it
            // needs free, not delete. If the allocation fails the record stays without a part, and
            // firstPart then returns null.
            auto* part = static_cast<FilePart*>(malloc(sizeof(FilePart)));
            if (part != nullptr) {
                *part = FilePart{0, P * framesPerPoint(record)};
                record.parts = part;
                record.partCount = 1;
            }
        }
        const qint64 N = record.levels != nullptr ? std::max<qint64>(record.levelCount, 0) : 0;
        uint16_t* out = m_levels.data() + m_offsets[static_cast<size_t>(i)];
        for (qint64 k = 1; k <= P && N > 0; ++k) {
            // The shares join without gap or overlap: 10 bytes over 4 points give 0-2, 2-5, 5-7
            // and 7-10, the upper bound excluded. With 2 bytes over 4 points the first and third
            // shares are empty.
            const qint64 from = (k - 1) * N / P;
            const qint64 to = k * N / P;
            unsigned char peak = 0;
            for (qint64 b = from; b < to; ++b) peak = std::max(peak, record.levels[b]);
            out[k - 1] = peak;
        }
    }
}

void Envelope::takeSelectionFromRecords() {
    const FilePart* part = firstPart();
    if (m_shown == 1 && part != nullptr) {
        // Not 0 here: SetFile calls this only with a nonzero total, which a single record has only
        // if its points have frames.
        const qint64 fpp = framesPerPoint(m_files[0]);
        // Parts come from files and play lists: hold them inside the file so that a bad one
        // cannot push the marks off the curve.
        m_selStart = std::clamp<qint64>(part->start / fpp, 0, m_total);
        // Clamped from the start mark upwards, so a part that ends before it starts becomes an
        // empty selection, not a reversed one.
        m_selEnd = std::clamp<qint64>(part->end / fpp, m_selStart, m_total);
    } else {
        m_selStart = 0;
        m_selEnd = m_total;
    }
    // Negative on purpose of telling apart: edits report a positive length, a selection just
    // loaded a negative one. 150 points go out as -3000.
    emit NewLength(-(m_selEnd - m_selStart) * 20);
}

// Returns a point, not milliseconds; callers multiply by 20. With a span of 1000, a zoom of 5000
// and a display start of 2000, x = 106 gives 2000 + 100 * 5000 / 1000 = 2500.
qint64 Envelope::PointtoTime(QPoint position) const {
    if (m_shown < 1 || position.x() < kMargin + 1) return 0;
    return std::min(m_displayStart + qint64(position.x() - kMargin) * m_zoom / span(), m_total);
}

// The way back from PointtoTime, but without the margin: point 2500 of that example gives 100.
// Points outside the view land on its nearer edge.
qint64 Envelope::TimetoPoint(qint64 point) const {
    if (point < m_displayStart) return 0;
    if (point > m_displayStart + m_zoom || m_zoom == 0) return span();
    return (point - m_displayStart) * span() / m_zoom;
}

void Envelope::keepCursorVisible() {
    // A cursor left of the view is brought to its middle, one right of it to its first quarter,
    // which leaves most of the view ahead. With a zoom of 400 and the cursor at 1000 the view then
    // starts at 800 or 900, before it is held inside the file.
    if (m_displayStart > m_cursor) m_displayStart = m_cursor - m_zoom / 2;
    if (m_displayStart + m_zoom < m_cursor) m_displayStart = m_cursor - m_zoom / 4;
    if (m_displayStart < 0) m_displayStart = 0;
    if (m_displayStart + m_zoom > m_total) m_displayStart = std::max<qint64>(0, m_total - m_zoom);
    emit NewZoomDisplay(m_displayStart, m_total, m_zoom);
    update();
}

void Envelope::SetCurrentTime(qint64 ms) {
    const qint64 point = std::clamp<qint64>(ms / 20, 0, m_total);
    if (point == m_cursor) return;
    m_cursor = point;
    // A hidden view only stores the cursor and does not scroll.
    if (!isVisible()) return;
    if (m_displayStart <= m_cursor && m_cursor < m_displayStart + m_zoom)
        update();
    else
        keepCursorVisible();
}

void Envelope::NewCurrentTime(qint64 ms) {
    const qint64 point = std::min<qint64>(std::max<qint64>(ms, 0) / 20, m_total);
    if (point == m_cursor) return;
    const qint64 old = m_cursor;
    m_cursor = point;
    if (!isVisible()) return;
    if (m_displayStart <= m_cursor && m_cursor < m_displayStart + m_zoom) {
        // Only the strip the cursor crossed: playback moves it fifty times a second.
        const int a = clampToInt(TimetoPoint(old)), b = clampToInt(TimetoPoint(m_cursor));
        // The margin is added because painting is shifted by it, and the extra pixel takes in the
        // cursor line at the far end.
        update(std::min(a, b) + kMargin, 0, std::abs(b - a) + 1, height());
    } else {
        keepCursorVisible();
    }
}

// With 100 to 300 selected out of 1000 points, a start at 200 keeps the end, one at 500 selects
// 500 to 1000, and one at 980 selects everything. An end moved to the file's end is stored as the
// sample count, which keeps the frames after the last whole point.
void Envelope::applyStartRule(qint64 c) {
    FilePart* part = firstPart();
    const qint64 P = pointsOf(m_files[0]);
    const qint64 fpp = framesPerPoint(m_files[0]);
    m_selStart = c;
    if (c >= P - kWholeFromEnd) {
        m_selStart = 0;
        m_selEnd = P;
        if (part) part->end = m_files[0].sampleCount;
    } else if (c >= m_selEnd) {
        m_selEnd = P;
        if (part) part->end = m_files[0].sampleCount;
    }
    update();
    // Written last, since the rule above may have put the start back to 0.
    if (part) part->start = m_selStart * fpp;
    emit NewLength((m_selEnd - m_selStart) * 20);
}

// The mirror of the start rule: with 100 to 300 selected, an end at 50 selects 0 to 50 and one at
// 20 the whole file.
void Envelope::applyEndRule(qint64 c) {
    FilePart* part = firstPart();
    const qint64 P = pointsOf(m_files[0]);
    const qint64 fpp = framesPerPoint(m_files[0]);
    m_selEnd = c;
    if (c < kWholeFromStart) {
        m_selStart = 0;
        m_selEnd = P;
        if (part) part->start = 0;
    } else if (c <= m_selStart) {
        m_selStart = 0;
        if (part) part->start = 0;
    }
    update();
    if (part) part->end = m_selEnd * fpp;
    emit NewLength((m_selEnd - m_selStart) * 20);
}

// The rules read the first shown record, so they must not run when there is none.
void Envelope::SetStartAtCursor() {
    if (m_shown > 0 && m_total > 0) applyStartRule(m_cursor);
}

void Envelope::SetEndAtCursor() {
    if (m_shown > 0 && m_total > 0) applyEndRule(m_cursor);
}

void Envelope::mousePressEvent(QMouseEvent* event) {
    // A drag whose release went elsewhere (a window that took the mouse) ends here.
    finishDrag();
    m_press = event->pos();
    m_cursor = PointtoTime(event->pos());
    emit Clicked(m_cursor * 20);
    update();
    m_drag = true;
}

void Envelope::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::LeftButton) return;
    if (m_drag) {
        if (std::abs(event->pos().x() - m_press.x()) < kDragThreshold) return;
        // Set before the marks move, so that dragging() is already true when NewLength reaches its
        // receivers.
        m_selecting = m_shown > 0 && m_total > 0;
        // The cursor placed by the press becomes the start; every later move only sets the end.
        // Dragging left of the start therefore selects from 0 to the mouse, by the end rule.
        SetStartAtCursor();
        m_drag = false;
    }
    m_cursor = PointtoTime(event->pos());
    SetEndAtCursor();
}

void Envelope::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) finishDrag();
}

void Envelope::hideEvent(QHideEvent* event) {
    // A hidden widget may not get the release, and the editor waits for DragFinished to store the
    // selection.
    finishDrag();
    QFrame::hideEvent(event);
}

void Envelope::finishDrag() {
    m_drag = false;
    if (!m_selecting) return;
    // Cleared before the signal, so receivers see the drag as over and a second call emits
    // nothing.
    m_selecting = false;
    emit DragFinished();
}

void Envelope::KickTime(int step) {
    if (step == 0) {
        emit NewTime();
        return;
    }
    const qint64 n = std::clamp<qint64>(m_cursor + step, 0, m_total);
    // With several records shown, a step changes the view's selection but no part.
    FilePart* part = m_shown == 1 ? firstPart() : nullptr;
    const qint64 fpp = m_shown == 1 ? framesPerPoint(m_files[0]) : 0;
    if (m_cursor == m_selStart) {
        m_selStart = n;
        if (n > m_selEnd) m_selEnd = n;
        if (part) part->start = n * fpp;
        emit NewLength((m_selEnd - m_selStart) * 20);
    } else if (m_cursor == m_selEnd) {
        m_selEnd = n;
        if (n < m_selStart) m_selStart = n;
        if (part) part->end = n * fpp;
        emit NewLength((m_selEnd - m_selStart) * 20);
    }
    m_cursor = n;
    emit NewTime();
    update();
}

// Stops at the file's start, both marks and the file's end. With 100 to 300 of 1000 selected,
// going forward from 0 gives 100, 300, 1000; direction 0 goes to the start mark.
void Envelope::MoveToChg(int direction) {
    if (direction > 0)
        m_cursor = m_cursor < m_selStart ? m_selStart : m_cursor < m_selEnd ? m_selEnd : m_total;
    else if (direction < 0)
        m_cursor = m_cursor > m_selEnd ? m_selEnd : m_cursor > m_selStart ? m_selStart : 0;
    else
        m_cursor = m_selStart;
    keepCursorVisible();
    emit NewTime();
}

void Envelope::setZoom(int direction) {
    if (m_total == 0) return;
    const qint64 S = span();
    // Has to be taken before the zoom changes. Span 800, zoom 1600, display start 200 and cursor
    // 1000 give pixel 400; zooming in to 800 then starts the view at 600, and the cursor is at
    // pixel 400 again.
    const qint64 pixel = TimetoPoint(m_cursor);
    if (direction < 0)
        m_zoom *= 2;
    else if (m_zoom > S / 4)
        m_zoom /= 2;
    // Zooming in ends at about eight pixels a point.
    m_zoom = std::max<qint64>({m_zoom, S / 8, 1});
    // The cursor stays under the same pixel.
    m_displayStart = std::max<qint64>(0, m_cursor - pixel * m_zoom / S);
    if (m_displayStart + m_zoom > m_total) {
        m_displayStart = m_total - m_zoom;
        if (m_displayStart < 0) {
            m_displayStart = 0;
            m_zoom = m_total;
        }
    }
    keepCursorVisible();
}

void Envelope::setDisplayStart(qint64 start) {
    m_displayStart = std::clamp<qint64>(start, 0, std::max<qint64>(0, m_total - m_zoom));
    // A running timer is left alone, so a burst of scroll steps shares one repaint at most 20 ms
    // after the first.
    if (!m_repaintTimer->isActive()) m_repaintTimer->start(20);
}

bool Envelope::SetLevel(double dB) {
    if (dB != 0.0) {
        m_factor = std::pow(10.0, dB / 20.0);
        m_clip = false;
        // One point that reaches the limit is enough, so the search ends there. The stored levels
        // stay as they are; only the factor used for drawing changes.
        for (qint64 p = m_selStart; p < m_selEnd && !m_clip; ++p)
            m_clip = GetdB(static_cast<int>(levelAt(p) * m_factor)) >= -1;
    } else {
        m_factor = 1.0;
        m_clip = false;
    }
    update();
    return m_clip;
}

void Envelope::FileSelectionChanged(const QList<QModelIndex>& indexes) {
    m_selectedRows.clear();
    for (const QModelIndex& index : indexes) m_selectedRows.append(index.row());
    update();
}

// The dB value drawn for a level: a point inside the selection shows the pending level change.
int Envelope::shownDb(int level, qint64 point) const {
    if (m_factor != 1.0 && m_selStart < point && point < m_selEnd)
        return std::min(0, GetdB(static_cast<int>(level * m_factor)));
    return GetdB(level);
}

void Envelope::paintStretches(QPainter& painter, int S, int H) const {
    for (int i = 0; i < m_shown; ++i) {
        const qint64 first = m_offsets[static_cast<size_t>(i)];
        const qint64 points = m_offsets[static_cast<size_t>(i) + 1] - first;
        // Negative for a record that begins before the view; the painter's clip cuts off that
        // piece.
        const int x = clampToInt((first - m_displayStart) * S / m_zoom);
        painter.fillRect(x, 0, clampToInt(points * S / m_zoom), H, kFileColour);
    }
}

void Envelope::paintCurve(QPainter& painter, int S, int H) const {
    const int bottom = GetdB(0);
    auto y = [&](int dB) { return static_cast<double>(qint64(dB) * H / bottom); };
    QPainterPath path;
    const qint64 visible = std::min(m_zoom, m_total - m_displayStart);
    // With no more points than pixels each point is a corner of the curve; otherwise each pixel
    // column shows the loudest of its points, so short peaks are not lost.
    if (m_zoom <= S) {
        for (qint64 k = 0; k < visible; ++k) {
            const qint64 p = m_displayStart + k;
            const QPointF at(static_cast<double>(k * S / m_zoom), y(shownDb(levelAt(p), p)));
            k == 0 ? path.moveTo(at) : path.lineTo(at);
        }
    } else {
        path.moveTo(0, y(shownDb(levelAt(m_displayStart), m_displayStart)));
        qint64 from = 1;
        for (int x = 1; x < S && from < visible; ++x) {
            // Each column takes at least one point. With a zoom of 801 on 800 pixels, column 1
            // would otherwise run from 1 to 1 and be empty.
            const qint64 to = std::min(std::max(m_zoom * x / S, from + 1), visible);
            int peak = 0;
            for (qint64 k = from; k < to; ++k) peak = std::max(peak, levelAt(m_displayStart + k));
            path.lineTo(x, y(shownDb(peak, m_displayStart + from)));
            from = to;
        }
    }
    // Down to the lower corners, so that the area under the curve can be filled.
    path.lineTo(S, H);
    path.lineTo(0, H);
    path.closeSubpath();
    painter.setPen(kCurveColour);
    painter.setBrush(kCurveColour);
    painter.drawPath(path);
}

void Envelope::paintMarks(QPainter& painter, int S, int H) const {
    const int a = clampToInt(TimetoPoint(m_selStart));
    const int b = clampToInt(TimetoPoint(m_selEnd)) - 1;
    // At least one pixel wide, so that an empty selection still shows where it is.
    painter.fillRect(a, 0, std::max(b - a + 1, 1), H, m_clip ? kClipColour : kSelectionColour);
    // A cursor at the very end of the view maps to S, just outside the clip, and is drawn in the
    // last column instead.
    const int x = std::min(clampToInt(TimetoPoint(m_cursor)), S - 1);
    if (x >= 0) {
        painter.setPen(kCursorColour);
        painter.drawLine(x, 0, x, H);
    }
}

void Envelope::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_zoom == 0) return;
    const int S = span(), H = drawHeight();
    QPainter painter(this);
    painter.translate(kMargin, kMargin);
    painter.setClipRect(0, 0, S, H);
    // Back to front: the curve covers the file colour, and the half-transparent selection has to
    // come after both.
    paintStretches(painter, S, H);
    if (m_total == 0) return;
    paintCurve(painter, S, H);
    paintMarks(painter, S, H);
}
