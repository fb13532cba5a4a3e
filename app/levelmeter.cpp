/*
 * Each poll turns meter positions into segment counts held in two Strip records, and painting
 * reads nothing but those records and the stored geometry. The geometry comes from Layout, which
 * paintEvent runs first, so until the first paint the segment rectangles are still empty. Whenever
 * the channel counts or the widget's size may have changed, SetChannels has ComputeSegments build
 * the rectangles again. fullRepaints links the two sides: a new channel count sets it, Layout
 * counts it down once per paint, and RequestStrips asks for the whole widget while it is not zero.
 */
#include "levelmeter.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVector>
#include <algorithm>

#include "clivelib.h"

namespace {

struct ScaleMark {
    const char* text;
    // Counted from 0 at the left and multiplied by pitch as in ComputeSegments, so a mark lines up
    // with the strip segment of the same index.
    int segment;
};

// Drawing order of the scale labels and the segment each belongs to.
const ScaleMark kScale[] = {{"-50", 1},  {"-30", 7}, {"-25", 15}, {"-20", 24}, {"-15", 32},
                            {"-10", 40}, {"-6", 47}, {"-3", 53},  {" 0", 58}};

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

LevelMeter::LevelMeter(QWidget* parent)
    : QWidget(parent),
      litBrush(Qt::black),
      clipBrush(QColor(232, 52, 35)),
      topBrush(QColor(255, 148, 0)),
      goodBrush(QColor(20, 216, 20)),
      unlitBrush(QColor(135, 130, 108)),
      unlitBrush2(QColor(135, 130, 108)),
      groundBrush(QColor(116, 110, 86)),
      scaleBrush(Qt::black) {
    // The paint covers what it needs; nothing is erased beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    scaleFont.setFamily(QStringLiteral("Arial"));
    timer = new QTimer(this);
    timer->setInterval(kPollMs);
    connect(timer, &QTimer::timeout, this, &LevelMeter::myTimer);
    // Polling begins with construction and does not depend on the widget being shown.
    timer->start();
}

LevelMeter::~LevelMeter() {
    delete timer;
}

// A smaller position is louder: 0 lights 60 segments, 40 gives 60 - 35 = 25, and from 69 on the
// result is 0. Negative positions are held at 60.
int LevelMeter::SegmentsFor(int position) {
    // Positions outside 0..79 (a damaged record) still give a count inside the strip.
    return Clamp(kSegments - (position * 7 / 8), 0, kSegments);
}

// With 25 per step, 0 to 24 give 1, 60 gives 3, and 100 or more gives 5. A negative figure gives
// 0, for which PaintIndicator draws nothing.
int LevelMeter::StepsFor(int figure, int perStep) {
    if (figure < 0) return 0;
    return std::min(figure / perStep + 1, 5);
}

// The rectangles are rebuilt even when both counts are skipped. Layout relies on this and passes
// -1 twice after a change of size. The cap at kMaxChannels keeps every loop over a strip's
// channels inside its arrays.
void LevelMeter::SetChannels(int returnChannels, int micChannels) {
    auto take = [this](Strip& strip, int count) {
        if (count <= 0) return;
        count = std::min(count, kMaxChannels);
        if (count != strip.channels) {
            strip.channels = count;
            fullRepaints = 4;
        }
    };
    take(ret, returnChannels);
    take(mic, micChannels);
    ComputeSegments(ret);
    ComputeSegments(mic);
}

void LevelMeter::setColors(const QString& top, const QString& unlit, const QString& lit,
                           const QString& scale) {
    // A name that is no colour keeps the colour that was there.
    auto set = [](QBrush& brush, const QString& name) {
        QColor c;
        c.setNamedColor(name);
        if (c.isValid()) brush.setColor(c);
    };
    set(topBrush, top);
    set(unlitBrush, unlit);
    set(unlitBrush2, unlit);
    set(groundBrush, unlit);
    set(litBrush, lit);
    set(scaleBrush, scale);
    // The whole widget is asked for, because the scale colour also shows in the band that
    // RequestStrips normally leaves out.
    update();
}

// Without an engine owner the strips keep their last reading.
void LevelMeter::myTimer() {
    if (ControlLiveLib == nullptr) return;
    level micLevel;
    level retLevel;
    ControlLiveLib->GetLevels(&micLevel, &retLevel);
    ConnectionQuality send = {};
    ConnectionQuality receive = {};
    ControlLiveLib->GetConnectionQuality(&send, &receive);
    TakeReading(micLevel, retLevel, send, receive);
}

void LevelMeter::TakeReading(const level& micLevel, const level& retLevel, const ConnectionQuality& send,
                             const ConnectionQuality& receive) {
    // This must come before the loops, which run to the stored, capped counts and not to those in
    // the reading. A count of 0 in the reading keeps the earlier number of channels.
    SetChannels(retLevel.channels, micLevel.channels);
    // The two directions use different scales: a figure of 300 gives 300 / 250 + 1 = 2 steps for
    // sending, but the full 5 for receiving.
    mic.steps = StepsFor(send.jitterPercent, 250);
    ret.steps = StepsFor(receive.jitterPercent, 25);
    for (int c = 0; c < mic.channels; c++) {
        const int p = micLevel.peak[c];
        // Bit 16 of a microphone peak is the clip flag and the low 16 bits are the position.
        // 0x10008 sets the flag and gives position 8, which is 60 - 7 = 53 segments.
        mic.clip[c] = (p & 0x10000) != 0 ? 1 : 0;
        mic.lit[c] = SegmentsFor(micLevel.level[c]);
        mic.peak[c] = SegmentsFor(p & 0xFFFF);
    }
    for (int c = 0; c < ret.channels; c++) {
        ret.lit[c] = SegmentsFor(retLevel.level[c]);
        ret.peak[c] = SegmentsFor(retLevel.peak[c] & 0xFFFF);
    }
    ShowDropped(send.missingPackets);
    RequestStrips();
}

// The tip is set only when the count changes, not at every poll.
void LevelMeter::ShowDropped(int frames) {
    // All negative counts become -1, so moving between them does not touch the tip.
    if (frames < -1) frames = -1;
    if (frames == dropped) return;
    dropped = frames;
    setToolTip(frames < 0 ? QString() : tr("Frames dropped before sending: %1").arg(frames));
}

void LevelMeter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        const int frames = dropped;
        // ShowDropped never stores -2, so its comparison with the old count cannot match and the
        // tip is built again in the new language.
        dropped = -2;
        ShowDropped(frames);
    }
    QWidget::changeEvent(event);
}

// Only asks: the repaint runs when the event loop comes to it, merged with any other request.
void LevelMeter::RequestStrips() {
    if (fullRepaints != 0) {
        update();
        return;
    }
    update(QRect(0, mic.top, width(), mic.height));
    update(QRect(0, ret.top, width(), ret.height));
}

// Clearing the lowest bit keeps gap and strip even, so half a gap is a whole number of pixels. For
// 632 x 100, gap is 6, strip 32, scaleHeight 24, leftMargin 32, pitch 600 / 60 = 10 and segWidth
// 7, with the return strip starting at 68.
void LevelMeter::Layout(int w, int h) {
    gap = ((h + 20) / 20) & ~1;
    const int strip = (h / 3) & ~1;
    mic.height = strip;
    ret.height = strip;
    scaleHeight = h - 2 * (strip + gap);
    leftMargin = std::max(strip, 14);
    pitch = std::max((w - leftMargin) / kSegments, 0);
    segWidth = std::max(pitch - gap / 2, 0);
    mic.top = 0;
    ret.top = h - strip;
    // The font and the rectangles depend on the size alone here, so an unchanged size skips them.
    // The new strip heights and pitch must already be set, since SetChannels computes from them.
    if (w != lastW || h != lastH) {
        scaleFont.setPixelSize(std::max(scaleHeight, 1));
        lastW = w;
        lastH = h;
        SetChannels(-1, -1);
    }
    if (fullRepaints > 0) fullRepaints--;
}

// The rectangles are relative to the top of their strip, and PaintStrip moves the painter there.
// Rows are whole pixels: three channels in a height of 32 get 10 each.
void LevelMeter::ComputeSegments(Strip& strip) const {
    const int row = strip.height / std::max(strip.channels, 1);
    for (int k = 0; k < strip.channels; k++)
        for (int j = 0; j < kSegments + 2; j++)
            strip.segments[k][j] = QRect(pitch * j + leftMargin, k * row, segWidth, row);
}

void LevelMeter::paintEvent(QPaintEvent* event) {
    // Layout sets the strip tops and heights that the area tests below use, so it has to run
    // before them.
    Layout(width(), height());
    if (segWidth <= 0 || mic.height <= 0) return;
    QPainter p(this);
    p.setPen(Qt::NoPen);
    const QRect area = event->rect();
    const QRect scaleBand(0, mic.height, width(), ret.top - mic.height);
    if (area.intersects(scaleBand)) PaintScale(p);
    if (area.intersects(QRect(0, mic.top, width(), mic.height))) PaintStrip(p, mic, true);
    if (area.intersects(QRect(0, ret.top, width(), ret.height))) PaintStrip(p, ret, false);
}

// On a narrow meter the labels of neighbouring marks would run into each other ("-50-30"). From
// the top of the scale down, a label is drawn only where its ink keeps a space's width from the
// labels already placed and lies inside the meter; the ticks mark every position still.
QVector<LevelMeter::ScaleLabel> LevelMeter::scaleLabels() const {
    const QFontMetrics fm(scaleFont);
    const int textTop = height() / 2 - fm.height() / 2;
    const int apart = std::max(fm.horizontalAdvance(QLatin1Char(' ')), 2);
    QVector<ScaleLabel> labels;
    // The walk goes from the right end to the left, so a new label only has to clear the left
    // edges of those placed. Prepending returns them in left-to-right order.
    for (int i = static_cast<int>(sizeof kScale / sizeof kScale[0]) - 1; i >= 0; i--) {
        ScaleLabel label;
        label.text = QString::fromLatin1(kScale[i].text);
        const int x =
            pitch * kScale[i].segment + leftMargin + segWidth / 2 - fm.horizontalAdvance(label.text) / 2;
        label.at = QPoint(x, textTop);
        // tightBoundingRect measures from the baseline, while textTop is the top of the line;
        // adding the ascent brings the two together.
        label.ink = fm.tightBoundingRect(label.text).translated(x, textTop + fm.ascent());
        bool free = label.ink.left() >= 0 && label.ink.right() < width();
        for (const ScaleLabel& placed : labels) free = free && label.ink.right() + apart < placed.ink.left();
        if (free) labels.prepend(label);
    }
    return labels;
}

void LevelMeter::PaintScale(QPainter& p) {
    const int h = mic.height;
    const int H = height();
    p.setFont(scaleFont);
    p.setPen(QPen(scaleBrush.color()));
    const QFontMetrics fm(scaleFont);
    for (const ScaleLabel& label : scaleLabels())
        p.drawText(QRect(label.at, QSize(fm.horizontalAdvance(label.text), fm.height())),
                   Qt::AlignLeft | Qt::AlignTop, label.text);
    p.setPen(Qt::NoPen);
    // Below a height of 20 the gap is 0, which leaves no room for ticks, though the labels are
    // still drawn.
    if (gap / 2 <= 0) return;
    QVector<QRect> ticks;
    for (const ScaleMark& m : kScale) {
        // Ticks stand in the space just right of their segment. With a height of 100 one row
        // covers 32 to 37, directly under the microphone strip, and the other 62 to 67, directly
        // above the return strip.
        const int x = pitch * m.segment + leftMargin + segWidth;
        ticks.append(QRect(x, h, gap / 2, gap));
        ticks.append(QRect(x, (H - h) - gap, gap / 2, gap));
    }
    p.setBrush(scaleBrush);
    p.drawRects(ticks);
}

// Two steps are green, the next two take the top colour and the fifth the clip colour. With
// leftMargin 32 and gap 6 the width is 26 and a step 5, so four steps fill 20 pixels. The fifth
// takes the remaining 6, so the rounding leaves no uncovered edge.
void LevelMeter::PaintIndicator(QPainter& p, const Strip& strip) {
    const int width = leftMargin - gap;
    const int step = width / 5;
    if (strip.steps <= 0 || width <= 0) return;
    p.fillRect(QRect(0, 0, width, strip.height), groundBrush);
    p.fillRect(QRect(0, 0, std::min(strip.steps, 2) * step, strip.height), goodBrush);
    if (strip.steps > 2)
        p.fillRect(QRect(2 * step, 0, (std::min(strip.steps, 4) - 2) * step, strip.height), topBrush);
    if (strip.steps == 5) p.fillRect(QRect(4 * step, 0, width - 4 * step, strip.height), clipBrush);
}

void LevelMeter::PaintStrip(QPainter& p, const Strip& strip, bool micSide) {
    p.save();
    p.translate(0, strip.top);
    PaintIndicator(p, strip);
    QVector<QRect> unlit, unlit2, lit, top, clip;
    for (int k = 0; k < strip.channels; k++) {
        const int n = strip.lit[k];
        QVector<QRect>& ground = (strip.channels > 2 && (k & 1) != 0) ? unlit2 : unlit;
        for (int j = n; j < kSegments; j++) ground.append(strip.segments[k][j]);
        for (int j = 0; j < n; j++) lit.append(strip.segments[k][j]);
        const int peak = strip.peak[k];
        // The marker covers segments peak - 2 and peak - 1, so a peak of 1 would reach index -1. A
        // peak of 53 marks segments 51 and 52.
        if (peak <= 1) continue;
        // Only the microphone strip changes the marker's colour: the clip flag wins, then a peak
        // at full scale, and otherwise it looks like a lit segment. On the return strip it is
        // always lit.
        QVector<QRect>& marker =
            !micSide ? lit : (strip.clip[k] != 0 ? clip : (peak == kSegments ? top : lit));
        marker.append(strip.segments[k][peak - 2]);
        marker.append(strip.segments[k][peak - 1]);
    }
    // The order matters: the peak marker's segments are usually in an unlit list as well, so the
    // unlit runs must be drawn first for the marker to stay visible.
    const std::pair<QVector<QRect>*, const QBrush*> runs[] = {{&unlit, &unlitBrush},
                                                              {&unlit2, &unlitBrush2},
                                                              {&lit, &litBrush},
                                                              {&top, &topBrush},
                                                              {&clip, &clipBrush}};
    for (const auto& run : runs) {
        if (run.first->isEmpty()) continue;
        p.setBrush(*run.second);
        p.drawRects(*run.first);
    }
    p.restore();
}
