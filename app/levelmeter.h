// The live screen's horizontal segment meter: the microphone levels on top, the return feed at
// the bottom, a printed scale between them and a five-step connection-quality indicator at the
// left of each strip. It polls the engine owner every 30 ms and asks for a repaint of the two
// strips only; the scale band is drawn again only by a full repaint. Its tool tip counts the
// microphone's frames dropped before sending during the connection.
#pragma once

#include <QBrush>
#include <QFont>
#include <QRect>
#include <QVector>
#include <QWidget>

#include "LiveLib.h"

class QTimer;

class LevelMeter : public QWidget {
    Q_OBJECT
public:
    explicit LevelMeter(QWidget* parent = nullptr);
    ~LevelMeter() override;

    static constexpr int kSegments = 60;
    static constexpr int kMaxChannels = 8;
    static constexpr int kPollMs = 30;

    // Channel counts of the return feed and the microphone; a count of 0 or less leaves that
    // strip alone, a count above 8 is taken as 8.
    void SetChannels(int returnChannels, int micChannels);
    // Top, unlit (and indicator ground), lit and scale colours by name.
    void setColors(const QString& top, const QString& unlit, const QString& lit, const QString& scale);
    // Takes one reading as the poll does, without the engine owner (for tests and benchmarks).
    void TakeReading(const level& mic, const level& ret, const ConnectionQuality& send,
                     const ConnectionQuality& receive);

    // One strip as drawn: channel count, lit and peak segment counts, clip flags, quality steps.
    struct Strip {
        int channels = 2;
        int lit[kMaxChannels] = {};
        int peak[kMaxChannels] = {};
        int clip[kMaxChannels] = {};
        int steps = -1;
        QRect segments[kMaxChannels][kSegments + 2];
        int height = 0;
        int top = 0;
    };
    const Strip& micStrip() const { return mic; }
    // The dropped-frame count the tool tip shows; -1 while there is no sending connection.
    int droppedFrames() const { return dropped; }
    const Strip& returnStrip() const { return ret; }
    int fullRepaintCountdown() const { return fullRepaints; }

    // A scale label as the meter draws it at its size of the last paint: its text, where the
    // text is drawn from (top left of its line) and the rectangle its ink covers.
    struct ScaleLabel {
        QString text;
        QPoint at;
        QRect ink;
    };
    QVector<ScaleLabel> scaleLabels() const;
    const QFont& scaleLabelFont() const { return scaleFont; }

    // Lit segments for a meter position (0 full scale, 79 silence).
    static int SegmentsFor(int position);
    // Indicator steps for a quality figure and the figure per step (25 or 250).
    static int StepsFor(int figure, int perStep);

signals:
    void TestLED();

public slots:
    void myTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout(int w, int h);
    void ComputeSegments(Strip& strip) const;
    void PaintScale(QPainter& p);
    void PaintStrip(QPainter& p, const Strip& strip, bool micSide);
    void PaintIndicator(QPainter& p, const Strip& strip);
    void RequestStrips();
    void ShowDropped(int frames);

    Strip mic;
    Strip ret;
    int lastW = 0;
    int lastH = 0;
    int leftMargin = 14;
    int pitch = 0;
    int segWidth = 0;
    int gap = 0;
    int scaleHeight = 0;
    int fullRepaints = 0;
    int dropped = -1;
    QFont scaleFont;
    QBrush litBrush;
    QBrush clipBrush;
    QBrush topBrush;
    QBrush goodBrush;
    QBrush unlitBrush;
    QBrush unlitBrush2;
    QBrush groundBrush;
    QBrush scaleBrush;
    QTimer* timer = nullptr;
};
