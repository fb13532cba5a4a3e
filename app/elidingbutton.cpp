#include "elidingbutton.h"

#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

QString ElidingButton::shownText() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect box = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    return fontMetrics().elidedText(text(), Qt::ElideRight, box.width(), Qt::TextShowMnemonic);
}

bool ElidingButton::isElided() const {
    return shownText() != text();
}

QString ElidingButton::toolTipText() const {
    if (!isElided()) return toolTip();
    QString whole = text();
    return whole.replace(QLatin1String("&&"), QLatin1String("&"));
}

void ElidingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text = shownText();
    painter.drawControl(QStyle::CE_PushButton, opt);
}

bool ElidingButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTipText(), this);
        return true;
    }
    return QPushButton::event(event);
}
