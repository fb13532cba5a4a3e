// A message that arrives unasked while the live screen is worked (a file handed over that is not
// opened, a recording that takes nothing): a box that waits for no answer, takes no keyboard
// from the window it tells about, shows text from outside as plain text, deletes itself when
// closed, and stands where it covers none of that window's controls, so that a click meant for
// Record or the microphone never lands on it.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class NoticeBox : public QMessageBox {
    Q_OBJECT
public:
    // The box belongs to `parent`'s window; `name` is its object name.
    NoticeBox(const QString& name, QWidget* parent);

    // The box `kept` points to while it is shown, else a new one kept there. A closed box is on
    // its way out (it deletes itself once the event loop runs): it is never shown again.
    static NoticeBox* Open(QPointer<NoticeBox>& kept, const QString& name, QWidget* parent);

    // Shows the box in front with this title and text, placed anew for its new size.
    void Tell(QMessageBox::Icon icon, const QString& title, const QString& text);

    // A box placed as a notice is, that waits for OK: for what the user waits to read after
    // answering the program (where an import went). It takes the keyboard, so Enter closes it.
    static void TellAndWait(QWidget* parent, const QString& name, QMessageBox::Icon icon,
                            const QString& title, const QString& text);

    // Where the top-left corner of a box whose frame is `frame` large goes on `screen`: beside
    // `window` (right, left, below, above) where it fits on the screen and meets nothing of
    // `keepClear`; otherwise the place on the screen nearest the window's centre that meets
    // nothing of `keepClear`; otherwise the place that covers the least of it.
    static QPoint Place(const QSize& frame, const QRect& window, const QRect& screen,
                        const QList<QRect>& keepClear);

    // The controls of `window` in global coordinates, widened by a small margin: every visible
    // button, slider, menu bar and level meter, and every other visible window of the program
    // but `self`.
    static QList<QRect> ControlsOf(const QWidget* window, const QWidget* self);

    // The screen area a box is placed in; null takes the available area of the window's
    // screen. A test gives a screen of the size it needs (the offscreen platform has one size).
    static std::function<QRect(const QWidget* window)> screenAreaHook;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PlaceClearOfControls();
};
