// A push button for the live screen's display lines (station, recording and play file): a text
// too wide for the button is drawn ending in "…" and shown whole in the tool tip. The button's
// text itself stays whole.
#pragma once

#include <QPushButton>

class ElidingButton : public QPushButton {
    Q_OBJECT
public:
    explicit ElidingButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    // The text as drawn: the whole text, or its start ending in "…".
    QString shownText() const;
    bool isElided() const;
    // The tool tip shown: the whole text while the text is elided, else the button's tool tip.
    QString toolTipText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
