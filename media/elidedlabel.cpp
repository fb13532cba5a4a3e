#include "elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>

#include "uihelpers.h"

namespace {

// Characters a shortened name keeps at the least: enough to tell it from its neighbours.
constexpr int kKeptCharacters = 24;

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // It takes whatever room its line has before the labels beside it, and can do with less.
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
}

void ElidedLabel::setText(const QString& text) {
    m_full = text;
    showFitted();
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QString least =
        m_full.size() <= kKeptCharacters ? m_full : m_full.left(kKeptCharacters) + QChar(0x2026);
    const QMargins margins = contentsMargins();
    const int width = metrics.horizontalAdvance(least) + 2 * margin() + margins.left() + margins.right();
    return QSize(width, QLabel::minimumSizeHint().height());
}

QSize ElidedLabel::sizeHint() const {
    return minimumSizeHint();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showFitted();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        showFitted();
        updateGeometry();
    }
}

void ElidedLabel::showFitted() {
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideMiddle, room);
    if (shown != QLabel::text()) QLabel::setText(shown);
    setToolTip(shown == m_full ? QString() : PlainToolTip(m_full));
    // A screen reader reads the whole name, not the shortened text nor the tool tip's markup (its
    // stand-in for a description that is not set).
    setAccessibleName(m_full);
    setAccessibleDescription(shown == m_full ? QString() : m_full);
}
