// Where a field, a list or an open drop-down list ends must be seen: along each of its sides, a
// line of its rim (a border, or its own fill) stands at least 3:1 against what lies next to it
// (WCAG 2 contrast for the boundary of a control). A field is judged against the ground just
// outside it; an open list, which may lie over any field (of the same colour as its own rows),
// against its own rows. Each fault is one readable line.
#pragma once

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

#include "WindowContrast.h"
#include "WindowFit.h"

namespace vesktest {

class WindowEdges {
public:
    explicit WindowEdges(QString where) : place(std::move(where)) {}

    static constexpr double kEdge = 3.0;
    static constexpr int kSides = 4;

    QStringList faults;
    int measured = 0;  // fields and lists whose edges were measured

    // Every visible field and list of the window.
    void Check(QWidget* window) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window || !IsField(w) || InsideList(w)) continue;
            if (ShownRect(window, w).size() != w->size()) continue;  // scrolled partly out of sight
            Judge(w, FieldEdges(window, w));
        }
    }

    // The open list of a combo box, judged against its own rows.
    void CheckPopup(QComboBox* combo) {
        QWidget* popup = combo->view()->window();
        const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QWidget* port = combo->view()->viewport();
        const QRect rows(port->mapTo(popup, QPoint(0, 0)), port->size());
        const QRgb inside = Dominant(image, rows);
        double weakest = 1e9;
        for (int side = 0; side < kSides; side++) {
            double best = 1.0;
            for (int depth = 0; depth < 2; depth++)
                best = std::max(best, Contrast(Dominant(image, Line(image.rect(), side, depth)), inside));
            weakest = std::min(weakest, best);
        }
        measured++;
        if (weakest < kEdge)
            faults << QStringLiteral("%1: open list of %2: its edge stands %3:1 against its rows, needs %4:1")
                          .arg(place, WidgetName(combo))
                          .arg(weakest, 0, 'f', 2)
                          .arg(kEdge);
    }

private:
    QString place;

    // A cell of a list (a drop-down list in a grid) lies against its neighbours: the list's own
    // edge and grid lines mark it.
    static bool InsideList(QWidget* w) {
        for (QWidget* at = w->parentWidget(); at != nullptr; at = at->parentWidget())
            if (qobject_cast<QAbstractItemView*>(at) != nullptr) return true;
        return false;
    }

    // Fields and lists; not the field inside a combo or spin box (the box is judged), not a
    // combo box's own list (judged when it is open), not header sections.
    static bool IsField(QWidget* w) {
        if (qobject_cast<QHeaderView*>(w) != nullptr) return false;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr &&
                   qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr;
        if (qobject_cast<QAbstractItemView*>(w) != nullptr)
            return qobject_cast<QComboBox*>(w->window()->parentWidget()) == nullptr;
        return qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr ||
               qobject_cast<QTextEdit*>(w) != nullptr || qobject_cast<QPlainTextEdit*>(w) != nullptr;
    }

    // The middle of one side of a rectangle, `depth` pixels inside it (negative: outside), one
    // pixel thick: the corners, which styles round, are left out.
    static QRect Line(const QRect& r, int side, int depth) {
        const int h = r.width() / 5, v = r.height() / 5;
        switch (side) {
            case 0:
                return QRect(r.left() + h, r.top() + depth, r.width() - 2 * h, 1);
            case 1:
                return QRect(r.left() + h, r.bottom() - depth, r.width() - 2 * h, 1);
            case 2:
                return QRect(r.left() + depth, r.top() + v, 1, r.height() - 2 * v);
            default:
                return QRect(r.right() - depth, r.top() + v, 1, r.height() - 2 * v);
        }
    }

    // For each side, the strongest of its rim's first lines (border and fill) against the
    // ground two pixels outside it.
    static QVector<double> FieldEdges(QWidget* window, QWidget* w) {
        const int pad = 3;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        const QImage image =
            window->grab(at.adjusted(-pad, -pad, pad, pad)).toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r(pad, pad, w->width(), w->height());
        QVector<double> sides;
        for (int side = 0; side < kSides; side++) {
            const QRgb ground = Dominant(image, Line(r, side, -2));
            double best = 1.0;
            for (int depth = 0; depth < 3; depth++)
                best = std::max(best, Contrast(Dominant(image, Line(r, side, depth)), ground));
            sides << best;
        }
        return sides;
    }

    void Judge(QWidget* w, const QVector<double>& sides) {
        static const char* const names[kSides] = {"top", "bottom", "left", "right"};
        measured++;
        QStringList weak;
        for (int side = 0; side < kSides; side++)
            if (sides[side] < kEdge)
                weak << QStringLiteral("%1 %2:1").arg(QLatin1String(names[side])).arg(sides[side], 0, 'f', 2);
        if (!weak.isEmpty())
            faults << QStringLiteral("%1: %2: edge not seen (%3), needs %4:1")
                          .arg(place, WidgetName(w), weak.join(QStringLiteral(", ")))
                          .arg(kEdge);
    }
};

}  // namespace vesktest
