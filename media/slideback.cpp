#include "slideback.h"

#include <QPainter>

slideback::slideback(QWidget* parent) : QWidget(parent) {}

void slideback::setMarks(int startPerMille, int widthPerMille, int cursorPerMille) {
    m_start = startPerMille;
    m_width = widthPerMille;
    m_cursor = cursorPerMille;
    update();
}

void slideback::setProgress(int total, int done) {
    m_progressTotal = total;
    m_progressDone = done;
    update();
}

void slideback::paintEvent(QPaintEvent*) {
    const qint64 w = width();
    const int h = height();
    QPainter p(this);
    // The scroll bar over the strip is see-through: its handle and arrows are made to stand on
    // this ground, also while no file is shown (on the window's own grey they hardly read).
    p.fillRect(rect(), QColor(158, 152, 128));
    if (m_width == 0) return;
    const int x = static_cast<int>(m_start * w / 1000);
    const int band = static_cast<int>(m_width * w / 1000);
    p.fillRect(x, 0, band, h, QColor(255, 255, 255, 40));
    const int cx = static_cast<int>(m_cursor * w / 1000);
    if (cx >= 0) {
        p.setPen(QColor(232, 52, 35));
        p.drawLine(cx, 0, cx, h);
    }
    if (m_progressTotal != 0) {
        const int done = static_cast<int>(qint64(m_progressDone) * w / m_progressTotal);
        p.fillRect(0, 0, done, h, QColor(49, 122, 255, 180));
    }
}
