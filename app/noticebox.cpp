#include "noticebox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <climits>

#include "levelmeter.h"
#include "uihelpers.h"

std::function<QRect(const QWidget*)> NoticeBox::screenAreaHook;

namespace {

// Room between the box and what it keeps clear of.
constexpr int kGap = 8;
// The steps in which the screen is searched for a free place.
constexpr int kStep = 8;

qint64 Covered(const QRect& box, const QList<QRect>& keepClear) {
    qint64 area = 0;
    for (const QRect& r : keepClear) {
        const QRect both = box.intersected(r);
        if (!both.isEmpty()) area += qint64(both.width()) * both.height();
    }
    return area;
}

// The left or top edge that puts a length inside [low, low + room), as far as it fits.
int Inside(int at, int length, int low, int room) {
    return std::max(low, std::min(at, low + room - length));
}

qint64 Distance(const QRect& box, const QPoint& to) {
    const QPoint d = box.center() - to;
    return qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
}

QRect GlobalRect(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace

NoticeBox::NoticeBox(const QString& name, QWidget* parent)
    : QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::NoButton, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    // The keyboard stays with the window the user works in (the live screen's keys).
    setAttribute(Qt::WA_ShowWithoutActivating);
    CenterBox(this);
}

NoticeBox* NoticeBox::Open(QPointer<NoticeBox>& kept, const QString& name, QWidget* parent) {
    if (kept != nullptr && !kept->isVisible()) {
        kept->deleteLater();
        kept = nullptr;
    }
    if (kept == nullptr) kept = new NoticeBox(name, parent);
    return kept;
}

void NoticeBox::Tell(QMessageBox::Icon icon, const QString& title, const QString& text) {
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    if (isVisible()) {
        // The message box took the size of its new text: it is placed anew for it.
        PlaceClearOfControls();
    } else {
        show();
    }
    raise();
}

void NoticeBox::TellAndWait(QWidget* parent, const QString& name, QMessageBox::Icon icon,
                            const QString& title, const QString& text) {
    NoticeBox box(name, parent);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.setAttribute(Qt::WA_ShowWithoutActivating, false);
    box.setIcon(icon);
    box.setWindowTitle(title);
    box.setText(text);
    box.exec();
}

void NoticeBox::showEvent(QShowEvent* event) {
    // The message box takes its size here; only then can its place be chosen.
    QMessageBox::showEvent(event);
    PlaceClearOfControls();
}

QList<QRect> NoticeBox::ControlsOf(const QWidget* window, const QWidget* self) {
    QList<QRect> rects;
    const auto widen = [&rects](const QRect& r) {
        rects << r.adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2);
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // The window's own widgets only: a dialog it owns (this box too) is a window of its own.
        if (!w->isVisible() || w->window() != window) continue;
        if (qobject_cast<const QAbstractButton*>(w) != nullptr ||
            qobject_cast<const QAbstractSlider*>(w) != nullptr ||
            qobject_cast<const QMenuBar*>(w) != nullptr || qobject_cast<const LevelMeter*>(w) != nullptr)
            widen(GlobalRect(w));
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || other == self || !other->isVisible()) continue;
        const Qt::WindowType type = other->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
        widen(other->frameGeometry());
    }
    return rects;
}

QPoint NoticeBox::Place(const QSize& frame, const QRect& window, const QRect& screen,
                        const QList<QRect>& keepClear) {
    const int w = frame.width(), h = frame.height();
    const QPoint beside[] = {
        {window.right() + 1 + kGap, Inside(window.top(), h, screen.top(), screen.height())},
        {window.left() - kGap - w, Inside(window.top(), h, screen.top(), screen.height())},
        {Inside(window.left(), w, screen.left(), screen.width()), window.bottom() + 1 + kGap},
        {Inside(window.left(), w, screen.left(), screen.width()), window.top() - kGap - h},
    };
    for (const QPoint& at : beside) {
        const QRect box(at, frame);
        if (screen.contains(box) && !box.intersects(window) && Covered(box, keepClear) == 0) return at;
    }
    // No room beside the window (it fills the screen): a free place on the screen, as near the
    // window's middle as there is one; without any, the place that hides the least.
    const QPoint middle = window.center();
    QPoint best(Inside(window.left(), w, screen.left(), screen.width()),
                Inside(window.top(), h, screen.top(), screen.height()));
    qint64 bestCovered = LLONG_MAX, bestDistance = LLONG_MAX;
    const int lastX = screen.left() + std::max(0, screen.width() - w);
    const int lastY = screen.top() + std::max(0, screen.height() - h);
    for (int y = screen.top();; y = std::min(y + kStep, lastY)) {
        for (int x = screen.left();; x = std::min(x + kStep, lastX)) {
            const QRect box(QPoint(x, y), frame);
            const qint64 covered = Covered(box, keepClear);
            const qint64 distance = Distance(box, middle);
            if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
                best = box.topLeft();
                bestCovered = covered;
                bestDistance = distance;
            }
            if (x == lastX) break;
        }
        if (y == lastY) break;
    }
    return best;
}

// The window's own frame tells how much the desktop adds around the box (its title bar).
void NoticeBox::PlaceClearOfControls() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (owner == nullptr) return;
    QRect screen;
    if (screenAreaHook)
        screen = screenAreaHook(owner);
    else if (const QScreen* s = owner->screen())
        screen = s->availableGeometry();
    if (screen.isEmpty()) return;
    const QSize decoration = owner->frameGeometry().size() - owner->geometry().size();
    const QSize frame = size() + decoration.expandedTo(QSize(0, 0));
    move(Place(frame, owner->frameGeometry(), screen, ControlsOf(owner, this)));
}
