// What a window shows, checked as a person would see it: every shown text fits the rectangle its
// widget draws it in (measured with the font it is drawn in; an elided text with "…" fits by
// construction), every picture button has its picture at the size it was given, and tabs and
// header sections show their titles whole. Each fault is one readable line.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

#include "elidingbutton.h"

namespace vesktest {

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
        }
    }

private:
    QString place;

    static QString Name(const QWidget* w) {
        QString name = w->objectName();
        if (name.isEmpty()) name = QStringLiteral("(%1)").arg(QLatin1String(w->metaObject()->className()));
        return name;
    }
    void Fault(const QWidget* w, const QString& text, const QString& why) {
        faults << QStringLiteral("%1: %2 \"%3\": %4").arg(place, Name(w), text.left(60), why);
    }
    // Needed against available, both in pixels, one pixel of rounding allowed.
    static bool Fits(int needed, int available) { return needed <= available + 1; }
    static QString Size(int w, int h) { return QStringLiteral("%1x%2").arg(w).arg(h); }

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
    }

    void CheckButton(QAbstractButton* button) {
        auto* eliding = qobject_cast<ElidingButton*>(button);
        const QString text = ShownText(eliding != nullptr ? eliding->shownText() : button->text());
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
};

}  // namespace vesktest
