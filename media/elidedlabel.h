// A label for a file's name under the editor's waveform. A name may take all the 255 bytes the
// system allows, far wider than any screen: the label is drawn with the middle of such a name
// left out ("…", the start and the end, which tells takes apart, stay) and shows the whole name
// in its tool tip. It never asks its window for more room than a short part of the name needs,
// so a long name never widens the window.
#pragma once

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole name; text() is the name as drawn. These hide QLabel's own, which would leave the
    // whole name behind: call them through an ElidedLabel.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    QString fullText() const { return m_full; }
    bool isElided() const { return text() != m_full; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFitted();

    QString m_full;
};
