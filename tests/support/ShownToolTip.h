// What a tool tip shows, for tests of windows: Qt renders a tip that looks like markup
// (Qt::mightBeRichText) as rich text, any other as it is. A name that must show as it is
// compares equal to this.
#pragma once

#include <QString>
#include <QTextDocument>

namespace vesktest {

inline QString shownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument rendered;
    rendered.setHtml(tip);
    return rendered.toPlainText();
}

}  // namespace vesktest
