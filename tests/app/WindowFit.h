// What a window shows, checked as a person would see it: every shown text fits the rectangle its
// widget draws it in (measured with the font it is drawn in; an elided text with "…" fits by
// construction but must keep enough of the name to tell it apart), a list's rows are not cut
// while its other columns have room to spare, no other widget lies over a label's line, every
// item of a closed list box fits when chosen, the level meter's painted scale
// labels stand apart inside their band, every picture button has its picture at the size it was
// given, and tabs and header sections show their titles whole. Each fault is one readable line.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPair>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "elidingbutton.h"
#include "levelmeter.h"

namespace vesktest {

// How a fault names a widget: its object name, else its class in brackets.
inline QString WidgetName(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QStringLiteral("(%1)").arg(QLatin1String(w->metaObject()->className()));
    return name;
}

// The text a widget shows for a text with mnemonics: "&&" is an ampersand, a single "&" vanishes.
inline QString ShownText(QString text) {
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

// The picture a style sheet draws over the contents ("image: url(...)") or over the whole
// button ("border-image: url(...)"), or an empty text.
inline QString SheetImage(const QString& sheet, bool border = false) {
    static const QRegularExpression image(
        QStringLiteral("(?:^|[;{\\s])image\\s*:\\s*url\\(\\s*\"?([^\")]+)\"?\\s*\\)"));
    static const QRegularExpression borderImage(
        QStringLiteral("border-image\\s*:\\s*url\\(\\s*\"?([^\")]+)\"?\\s*\\)"));
    const QRegularExpressionMatch m = (border ? borderImage : image).match(sheet);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The rectangle a button draws its text or picture in, as its style (style sheet included)
// computes it.
inline QRect ContentsOf(QAbstractButton* button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (push->menu() != nullptr) opt.features |= QStyleOptionButton::HasMenu;
        if (push->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    }
    if (button->isChecked()) opt.state |= QStyle::State_On;
    const QStyle::SubElement part = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                    : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                          : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(part, &opt, button);
}

// How a list draws one item: the style's option for it, text, icon, check box and selection as
// they are; the rectangle its text goes in is the style's SE_ItemViewItemText of it.
inline QStyleOptionViewItem ItemOption(QAbstractItemView* view, const QModelIndex& index) {
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.rect = view->visualRect(index);
    opt.text = index.data(Qt::DisplayRole).toString();
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.font = view->font();
    opt.fontMetrics = view->fontMetrics();
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QVariant align = index.data(Qt::TextAlignmentRole);
    if (align.isValid()) opt.displayAlignment = Qt::Alignment(align.toInt());
    if (!index.data(Qt::DecorationRole).isNull()) {
        const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize);
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
    }
    if (index.data(Qt::CheckStateRole).isValid()) opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (view->selectionModel() != nullptr && view->selectionModel()->isSelected(index))
        opt.state |= QStyle::State_Selected;
    return opt;
}

// The items a list shows now, found where a person would see them.
inline QList<QModelIndex> ShownItems(QAbstractItemView* view) {
    QList<QModelIndex> shown;
    QSet<QModelIndex> seen;
    QWidget* port = view->viewport();
    for (int y = 1; y < port->height(); y += 3)
        for (int x = 1; x < port->width(); x += 6) {
            const QModelIndex index = view->indexAt(QPoint(x, y));
            if (!index.isValid() || seen.contains(index)) continue;
            seen.insert(index);
            shown << index;
        }
    return shown;
}

class WindowFit {
public:
    explicit WindowFit(QString where) : place(std::move(where)) {}

    QStringList faults;

    // Checks the window and every visible widget inside it.
    void Check(QWidget* window) {
        QList<QWidget*> all = window->findChildren<QWidget*>();
        all.prepend(window);
        for (QWidget* w : all) {
            // Windows of their own (a dialog over the main window) are checked on their own.
            if (!w->isVisible() || w->window() != window) continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                CheckLabel(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                CheckButton(button);
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                CheckTabs(tabs);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                CheckHeader(header);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                CheckCombo(combo);
            else if (auto* meter = qobject_cast<LevelMeter*>(w))
                CheckMeter(meter);
            else if (auto* view = qobject_cast<QAbstractItemView*>(w))
                CheckRows(view);
        }
    }

    // The rows a list shows: each cell's text whole, or ending in "…" with enough of it left to
    // tell it apart, and never cut while the list's other columns have the room it lacks.
    void CheckRows(QAbstractItemView* view) {
        if (!view->isVisible() || view->model() == nullptr) return;
        QHeaderView* header = nullptr;
        if (auto* tree = qobject_cast<QTreeView*>(view)) header = tree->header();
        if (auto* table = qobject_cast<QTableView*>(view)) header = table->horizontalHeader();
        QMap<int, int> spare;  // per column: the room its widest text (or its title) leaves
        QVector<QPair<QModelIndex, int>> cut;
        for (const QModelIndex& index : ShownItems(view)) {
            if (view->indexWidget(index) != nullptr) continue;  // a widget of its own
            const QStyleOptionViewItem opt = ItemOption(view, index);
            if (opt.text.trimmed().isEmpty()) continue;
            // The text starts where the style puts it (after an icon or a check box) and may run to
            // the cell's end, less a focus frame's margin and a pixel on either side.
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
            const int has = opt.rect.x() + opt.rect.width() - text.x() - 2 * margin;
            const int needs = opt.fontMetrics.horizontalAdvance(opt.text);
            const int column = index.column();
            spare[column] = std::min(spare.value(column, has), has - needs);
            if (needs <= has + 1) continue;
            cut.append({index, needs - has});
            CheckElided(view, opt.fontMetrics.elidedText(opt.text, view->textElideMode(), has));
        }
        if (header == nullptr) return;
        for (auto it = spare.begin(); it != spare.end(); ++it) {
            const int title = header->sectionSize(it.key()) - header->sectionSizeHint(it.key());
            it.value() = std::max(0, std::min(it.value(), title));
        }
        // Room worth giving: all the text lacks, or four characters of it.
        const int worth = 4 * view->fontMetrics().averageCharWidth();
        for (const auto& [index, lacks] : cut) {
            int room = 0;
            for (auto it = spare.cbegin(); it != spare.cend(); ++it)
                if (it.key() != index.column()) room += it.value();
            if (room >= std::min(lacks, worth))
                Fault(view, index.data().toString(),
                      QStringLiteral("cut by %1 pixels while the other columns have %2 to spare")
                          .arg(lacks)
                          .arg(room));
        }
    }

private:
    QString place;

    static QString Name(const QWidget* w) { return WidgetName(w); }
    void Fault(const QWidget* w, const QString& text, const QString& why) {
        faults << QStringLiteral("%1: %2 \"%3\": %4").arg(place, Name(w), text.left(60), why);
    }
    // Needed against available, both in pixels, one pixel of rounding allowed.
    static bool Fits(int needed, int available) { return needed <= available + 1; }
    static QString Size(int w, int h) { return QStringLiteral("%1x%2").arg(w).arg(h); }
    static QString Place(const QRect& r) {
        return QStringLiteral("%1+%2+%3").arg(Size(r.width(), r.height())).arg(r.x()).arg(r.y());
    }
    // Two words printed side by side read as two when their ink stands a space apart.
    static int ApartToRead(const QFont& font) {
        return std::max(2, QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));
    }

    void CheckLabel(QLabel* label) {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()) return;
        const int m = label->margin();
        QRect box = label->contentsRect().adjusted(m, m, -m, -m);
        if (label->indent() > 0) box.setWidth(box.width() - label->indent());
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        int needW, needH;
        if (rich) {
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            if (label->wordWrap()) doc.setTextWidth(box.width());
            needW = static_cast<int>(std::ceil(label->wordWrap() ? doc.size().width() : doc.idealWidth()));
            needH = static_cast<int>(std::ceil(doc.size().height()));
        } else {
            int flags = static_cast<int>(label->alignment());
            if (label->wordWrap()) flags |= Qt::TextWordWrap;
            const QString shown = label->buddy() != nullptr ? ShownText(text) : text;
            const QRect need = label->fontMetrics().boundingRect(box, flags, shown);
            needW = need.width();
            needH = need.height();
        }
        if (!Fits(needW, box.width()) || !Fits(needH, box.height()))
            Fault(
                label, text,
                QStringLiteral("needs %1, has %2").arg(Size(needW, needH), Size(box.width(), box.height())));
        if (!rich && !label->wordWrap()) CheckLinesUncovered(label, box);
        CheckElided(label, text);
    }

    // A name too long for its place is drawn ending in "…"; what is left of it must still tell it
    // from its neighbours, or its place is too narrow.
    static constexpr int kElidedKeeps = 20;
    void CheckElided(const QWidget* w, const QString& shown) {
        if (!shown.endsWith(QChar(0x2026))) return;
        const int kept = shown.trimmed().size() - 1;
        if (kept < kElidedKeeps)
            Fault(w, shown, QStringLiteral("elided to %1 characters, %2 wanted").arg(kept).arg(kElidedKeeps));
    }

    // Where each line of a plain label is drawn, in the label's own coordinates.
    static QVector<QPair<QString, QRect>> LinesOf(QLabel* label, const QRect& box) {
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        const QFontMetrics fm = label->fontMetrics();
        const int lineHeight = fm.height();
        const Qt::Alignment align = label->alignment();
        int top = box.top();
        if (align & Qt::AlignBottom)
            top = box.bottom() + 1 - lineHeight * lines.size();
        else if (align & Qt::AlignVCenter)
            top = box.top() + (box.height() - lineHeight * lines.size()) / 2;
        QVector<QPair<QString, QRect>> placed;
        for (int i = 0; i < lines.size(); i++) {
            const QString line = label->buddy() != nullptr ? ShownText(lines[i]) : lines[i];
            if (line.trimmed().isEmpty()) continue;
            const QRect slot(box.left(), top + i * lineHeight, box.width(), lineHeight);
            const int flags = static_cast<int>(align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            placed.append({line, fm.boundingRect(slot, flags, line)});
        }
        return placed;
    }

    // Whether `a` is painted after (over) `b`: siblings paint in the order of their parent's
    // children, a raised widget last, and a widget's children paint with it.
    static bool DrawnAbove(const QWidget* a, const QWidget* b) {
        for (const QWidget* pa = a; pa != nullptr; pa = pa->parentWidget()) {
            const QWidget* parent = pa->parentWidget();
            if (parent == nullptr) break;
            for (const QWidget* pb = b; pb != nullptr; pb = pb->parentWidget()) {
                if (pb->parentWidget() != parent) continue;
                const QObjectList& order = parent->children();
                return order.indexOf(const_cast<QWidget*>(pa)) > order.indexOf(const_cast<QWidget*>(pb));
            }
        }
        return true;
    }

    // No other widget of the window overlaps a line of a label: a widget placed in the same cell
    // of a layout, or floating above it, hides what it covers.
    void CheckLinesUncovered(QLabel* label, const QRect& box) {
        QWidget* window = label->window();
        const QList<QWidget*> others = window->findChildren<QWidget*>();
        for (const auto& [line, at] : LinesOf(label, box)) {
            const QRect shown(label->mapTo(window, at.topLeft()), at.size());
            for (QWidget* other : others) {
                if (other == label || !other->isVisible() || other->window() != window) continue;
                if (other->isAncestorOf(label) || label->isAncestorOf(other)) continue;
                // A label floating above a widget (a value shown beside a fader's handle) is
                // drawn over it and hides nothing of itself.
                if (!DrawnAbove(other, label)) continue;
                const QRect covers(other->mapTo(window, QPoint(0, 0)), other->size());
                if (covers.intersects(shown))
                    Fault(label, line, QStringLiteral("overlapped by %1").arg(Name(other)));
            }
        }
    }

    void CheckButton(QAbstractButton* button) {
        auto* eliding = qobject_cast<ElidingButton*>(button);
        const QString text = ShownText(eliding != nullptr ? eliding->shownText() : button->text());
        CheckElided(button, text);
        const QRect box = ContentsOf(button);
        auto* tool = qobject_cast<QToolButton*>(button);
        const bool textShown =
            !text.isEmpty() &&
            (tool == nullptr || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull());
        if (!textShown) {
            if (qobject_cast<QCheckBox*>(button) == nullptr && qobject_cast<QRadioButton*>(button) == nullptr)
                CheckPicture(button, box);
            return;
        }
        int needW = button->fontMetrics().horizontalAdvance(text);
        int needH = button->fontMetrics().height();
        const bool iconBeside = !button->icon().isNull() &&
                                (tool == nullptr || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ||
                                 tool->toolButtonStyle() == Qt::ToolButtonFollowStyle);
        if (iconBeside) needW += button->iconSize().width() + 4;
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            needH += button->iconSize().height();
        if (tool != nullptr && tool->menu() != nullptr && tool->popupMode() != QToolButton::MenuButtonPopup)
            needW += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        if (!Fits(needW, box.width()) || !Fits(needH, box.height()))
            Fault(
                button, text,
                QStringLiteral("needs %1, has %2").arg(Size(needW, needH), Size(box.width(), box.height())));
    }

    // A button without a text shows a picture: its icon at its icon size, or the image of its
    // own style sheet, drawn over (nearly) the whole button.
    void CheckPicture(QAbstractButton* button, const QRect& box) {
        const QString image = SheetImage(button->styleSheet());
        const QString face = SheetImage(button->styleSheet(), true);
        if (!button->icon().isNull()) {
            const QSize size = button->iconSize();
            if (button->icon().pixmap(size).isNull())
                Fault(button, QString(),
                      QStringLiteral("icon has no picture at %1").arg(Size(size.width(), size.height())));
            if (!Fits(size.width(), box.width()) || !Fits(size.height(), box.height()))
                Fault(button, QString(),
                      QStringLiteral("icon %1 drawn in %2")
                          .arg(Size(size.width(), size.height()), Size(box.width(), box.height())));
        } else if (image.isEmpty() && face.isEmpty()) {
            Fault(button, QString(), QStringLiteral("picture button without a picture"));
            return;
        }
        if (!face.isEmpty() && QPixmap(face).isNull())
            Fault(button, face, QStringLiteral("picture does not load"));
        if (image.isEmpty()) return;
        if (QPixmap(image).isNull()) Fault(button, image, QStringLiteral("picture does not load"));
        if (box.width() * 4 < button->width() * 3 || box.height() * 4 < button->height() * 3)
            Fault(button, image,
                  QStringLiteral("picture drawn in %1 of the button's %2")
                      .arg(Size(box.width(), box.height()), Size(button->width(), button->height())));
    }

    void CheckTabs(QTabBar* tabs) {
        for (int i = 0; i < tabs->count(); i++) {
            if (!tabs->isTabVisible(i)) continue;
            const QString text = ShownText(tabs->tabText(i));
            const QRect tab = tabs->tabRect(i);
            if (!tabs->rect().contains(tab)) {
                Fault(tabs, text, QStringLiteral("tab lies outside its bar (%1 wide)").arg(tabs->width()));
                continue;
            }
            if (tabs->elideMode() != Qt::ElideNone) continue;
            QStyleOptionTab opt;
            opt.initFrom(tabs);
            opt.rect = tab;
            opt.text = tabs->tabText(i);
            opt.icon = tabs->tabIcon(i);
            opt.iconSize = tabs->iconSize();
            opt.shape = tabs->shape();
            const QRect box = tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, tabs);
            const int need = tabs->fontMetrics().horizontalAdvance(text);
            if (!Fits(need, box.width()))
                Fault(tabs, text, QStringLiteral("needs %1, has %2").arg(need).arg(box.width()));
        }
    }

    // A section shows its title whole when it is as wide as its title needs in the font the
    // section is drawn in (the style's own measure).
    void CheckHeader(QHeaderView* header) {
        if (header->orientation() != Qt::Horizontal || header->model() == nullptr) return;
        for (int i = 0; i < header->count(); i++) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
            if (header->sectionViewportPosition(i) >= header->viewport()->width()) continue;
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty()) continue;
            const int need = header->sectionSizeHint(i);
            if (!Fits(need, header->sectionSize(i)))
                Fault(header, text, QStringLiteral("needs %1, has %2").arg(need).arg(header->sectionSize(i)));
            const int shown = header->viewport()->width() - header->sectionViewportPosition(i);
            if (!Fits(need, shown))
                Fault(header, text, QStringLiteral("runs out of the list (%1 shown)").arg(shown));
        }
    }

    // A closed list box shows whichever item is chosen: each must fit the field the box draws
    // its closed text in, not only the one chosen now.
    void CheckCombo(QComboBox* combo) {
        if (combo->isEditable()) return;
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = false;
        opt.frame = combo->hasFrame();
        opt.iconSize = combo->iconSize();
        opt.subControls = QStyle::SC_All;
        for (int i = 0; i < combo->count(); i++) {
            const QString text = combo->itemText(i);
            if (text.isEmpty()) continue;
            opt.currentText = text;
            opt.currentIcon = combo->itemIcon(i);
            const QRect box = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                             QStyle::SC_ComboBoxEditField, combo);
            int needW = combo->fontMetrics().horizontalAdvance(text) + 2;
            if (!opt.currentIcon.isNull()) needW += combo->iconSize().width() + 4;
            const int needH = combo->fontMetrics().height();
            if (!Fits(needW, box.width()) || !Fits(needH, box.height()))
                Fault(combo, text,
                      QStringLiteral("needs %1, has %2%3")
                          .arg(Size(needW, needH), Size(box.width(), box.height()),
                               i == combo->currentIndex() ? QString() : QStringLiteral(" when chosen")));
        }
    }

    // The level meter draws its scale itself: each label whole inside the band between the two
    // strips and the widget, and labels far enough apart to be read as two.
    void CheckMeter(LevelMeter* meter) {
        meter->grab();  // lays the meter out at its present size
        const QRect band(0, meter->micStrip().height, meter->width(),
                         meter->returnStrip().top - meter->micStrip().height);
        const QVector<LevelMeter::ScaleLabel> labels = meter->scaleLabels();
        const int apart = ApartToRead(meter->scaleLabelFont());
        for (int i = 0; i < labels.size(); i++) {
            const QRect& ink = labels[i].ink;
            if (!band.contains(ink))
                Fault(meter, labels[i].text,
                      QStringLiteral("drawn at %1 outside the scale band %2").arg(Place(ink), Place(band)));
            for (int j = i + 1; j < labels.size(); j++) {
                const QRect& other = labels[j].ink;
                const int between =
                    std::max(ink.left(), other.left()) - std::min(ink.right(), other.right()) - 1;
                if (between < apart)
                    Fault(
                        meter, labels[i].text + QLatin1Char('/') + labels[j].text,
                        QStringLiteral("run together (%1 pixels apart, %2 needed)").arg(between).arg(apart));
            }
        }
    }
};

}  // namespace vesktest
