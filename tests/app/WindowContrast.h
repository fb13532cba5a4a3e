// Readable, measured on the rendered pixels of a window as a person sees them: every shown text of
// an enabled control stands at least 4.5:1 against the ground under it (WCAG 2 contrast), and a
// scroll bar's handle and arrows at least 3:1 against their ground. A text is found by rendering
// its place twice, with the text and without it: the pixels that change are the text's, the
// pixels of the second rendering the ground under them. Each fault is one readable line.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "WindowFit.h"

namespace vesktest {

// WCAG 2 relative luminance of an sRGB colour.
inline double Luminance(QRgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// WCAG 2 contrast ratio of two colours, 1 to 21.
inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QString ColourName(QRgb c) {
    return QColor(c).name();
}

// The colour most pixels of a rectangle of an image have: the ground of a flat area.
inline QRgb Dominant(const QImage& image, const QRect& rect) {
    std::map<QRgb, int> counts;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++) counts[image.pixel(x, y) | 0xff000000u]++;
    QRgb best = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) best = colour, most = n;
    return best;
}

// How the ink of a text stands against its ground.
struct Ink {
    bool drawn = false;     // some pixel carries ink
    double contrast = 1.0;  // of the weakest ink: its strongest pixel against the ground under it
    QRgb ink = 0, ground = 0;
    QString Describe() const {
        return QStringLiteral("%1 on %2 (%3:1)")
            .arg(ColourName(ink), ColourName(ground))
            .arg(contrast, 0, 'f', 2);
    }
};

// The pixels in which two renderings of one place differ, grouped by the direction in which their
// colour moved away from the ground, which is the same for every pixel of one ink (one colour of
// a text or of a picture), edges included.
struct InkGroup {
    double dx, dy, dz;  // unit direction of the change
    int pixels = 0;
    double best = 1.0;  // the group's strongest pixel against the ground under it
    QRgb ink = 0, ground = 0;
};

inline std::vector<InkGroup> InkGroups(const QImage& withInk, const QImage& withoutInk) {
    std::vector<InkGroup> groups;
    const QImage a = withInk.convertToFormat(QImage::Format_RGB32);
    const QImage b = withoutInk.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const double dx = qRed(p) - qRed(q), dy = qGreen(p) - qGreen(q), dz = qBlue(p) - qBlue(q);
            const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (length < 6) continue;
            InkGroup* into = nullptr;
            for (InkGroup& g : groups)
                if ((g.dx * dx + g.dy * dy + g.dz * dz) / length > 0.97) {
                    into = &g;
                    break;
                }
            if (into == nullptr) {
                groups.push_back(InkGroup{dx / length, dy / length, dz / length});
                into = &groups.back();
            }
            into->pixels++;
            const double c = Contrast(p, q);
            if (c > into->best) into->best = c, into->ink = p, into->ground = q;
        }
    return groups;
}

// Compares two renderings of one place, with the text (`with`) and without it (`without`). A
// text may hold inks of several colours (a red mark after a white word): each ink is judged by
// its strongest pixel, and the weakest ink is the text's contrast. Groups of a few pixels (a stray
// edge) count only when there is nothing else.
inline Ink CompareInk(const QImage& withText, const QImage& withoutText) {
    const std::vector<InkGroup> groups = InkGroups(withText, withoutText);
    Ink result;
    if (groups.empty()) return result;
    result.drawn = true;
    int largest = 0;
    for (const InkGroup& g : groups) largest = std::max(largest, g.pixels);
    const int enough = std::min(largest, 8);
    result.contrast = 1e9;
    for (const InkGroup& g : groups) {
        if (g.pixels < enough || g.best >= result.contrast) continue;
        result.contrast = g.best;
        result.ink = g.ink;
        result.ground = g.ground;
    }
    return result;
}

// The same for a picture that carries meaning (WCAG non-text contrast): a picture is seen by the
// part of it that stands out most, such as the outline of a page whose white face lies on a white
// ground, or the rim around a light glyph on a light ground. That part must be a real share of the
// picture (a fifth of its changed pixels, or 64 pixels of a large one's outline), not a few pixels
// of an edge.
inline Ink ComparePicture(const QImage& withPicture, const QImage& withoutPicture) {
    const std::vector<InkGroup> groups = InkGroups(withPicture, withoutPicture);
    Ink result;
    int total = 0;
    for (const InkGroup& g : groups) total += g.pixels;
    const int enough = std::max(8, std::min(total / 5, 64));
    for (const InkGroup& g : groups) {
        if (g.pixels < enough || g.best <= result.contrast) continue;
        result.drawn = true;
        result.contrast = g.best;
        result.ink = g.ink;
        result.ground = g.ground;
    }
    return result;
}

// The part of a widget inside all its parents (a list's viewport scrolls a row partly out of
// sight), in the coordinates of its window. Siblings drawn over it are part of what is seen.
inline QRect ShownRect(QWidget* window, QWidget* widget) {
    QRect r = widget->rect();
    for (QWidget* w = widget; w != window && w->parentWidget() != nullptr; w = w->parentWidget())
        r = r.translated(w->pos()).intersected(w->parentWidget()->rect());
    return r;
}

// Renders the window at a place twice, as it is and after `hide(true)` has taken the text away
// (`hide(false)` puts it back), and compares the two.
inline Ink MeasureText(QWidget* window, const QRect& place, const std::function<void(bool)>& hide,
                       Ink (*compare)(const QImage&, const QImage&) = CompareInk) {
    if (place.isEmpty()) return Ink();
    const QImage with = window->grab(place).toImage();
    hide(true);
    const QImage without = window->grab(place).toImage();
    hide(false);
    return compare(with, without);
}

// The colour most pixels of a rectangle have, leaving out the pixels inside `skip`; the
// rectangle's own colour when nothing is left.
inline QRgb DominantAround(const QImage& image, const QRect& rect, const QRect& skip) {
    std::map<QRgb, int> counts;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++)
            if (!skip.contains(x, y)) counts[image.pixel(x, y) | 0xff000000u]++;
    if (counts.empty()) return Dominant(image, rect);
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The ground under a text that cannot be taken away without its place changing its layout (tabs,
// header sections, rows of a list): `text` holds the text, `ground` the place around it (a row,
// a section), whose own colour is flat or runs in a gradient along one direction. The ground of
// a pixel is read from the pixels of its column around the text (or of its row, or of the whole
// place); of the three, the one that leaves the fewest pixels unexplained is the ground.
inline Ink InkOnGround(const QImage& image, const QRect& text, const QRect& ground,
                       Ink (*compare)(const QImage&, const QImage&) = CompareInk) {
    const QRect t = text.intersected(image.rect());
    const QRect g = ground.intersected(image.rect()).united(t);
    if (t.isEmpty()) return Ink();
    QImage flat(t.size(), QImage::Format_RGB32), columns(t.size(), QImage::Format_RGB32),
        rows(t.size(), QImage::Format_RGB32);
    flat.fill(DominantAround(image, g, t));
    for (int x = t.left(); x <= t.right(); x++) {
        const QRgb c = DominantAround(image, QRect(x, g.top(), 1, g.height()), t);
        for (int y = 0; y < t.height(); y++) columns.setPixel(x - t.left(), y, c);
    }
    for (int y = t.top(); y <= t.bottom(); y++) {
        const QRgb c = DominantAround(image, QRect(g.left(), y, g.width(), 1), t);
        for (int x = 0; x < t.width(); x++) rows.setPixel(x, y - t.top(), c);
    }
    const QImage shown = image.copy(t).convertToFormat(QImage::Format_RGB32);
    auto unexplained = [&shown](const QImage& model) {
        int n = 0;
        for (int y = 0; y < shown.height(); y++)
            for (int x = 0; x < shown.width(); x++) n += shown.pixel(x, y) != model.pixel(x, y);
        return n;
    };
    const QImage* best = &flat;
    for (const QImage* model : {&columns, &rows})
        if (unexplained(*model) < unexplained(*best)) best = model;
    return compare(shown, *best);
}

// A scroll bar's parts as its style (style sheet included) places them.
inline QStyleOptionSlider ScrollBarOption(QScrollBar* bar) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return opt;
}

// How a scroll bar's handle and arrows stand against their ground; 0 for a part not drawn.
struct BarContrast {
    double handle = 0;  // the handle's main colour against the groove's
    double arrows = 0;  // the weaker arrow: its mark against the button it sits on
    QRgb handleColour = 0, grooveColour = 0;
};

inline BarContrast MeasureScrollBar(QWidget* window, QScrollBar* bar) {
    BarContrast result;
    const QImage image = window->grab(QRect(bar->mapTo(window, QPoint(0, 0)), bar->size())).toImage();
    const QStyleOptionSlider opt = ScrollBarOption(bar);
    auto part = [&](QStyle::SubControl sc) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, bar);
    };
    const QRect slider = part(QStyle::SC_ScrollBarSlider);
    QRect page = part(QStyle::SC_ScrollBarAddPage);
    if (page.width() * page.height() <
        part(QStyle::SC_ScrollBarSubPage).width() * part(QStyle::SC_ScrollBarSubPage).height())
        page = part(QStyle::SC_ScrollBarSubPage);
    if (slider.width() > 4 && slider.height() > 4 && page.width() > 2 && page.height() > 2) {
        // The handle's middle: its outline and rounded ends are not its colour.
        const QRect middle = slider.adjusted(slider.width() / 4, slider.height() / 4, -slider.width() / 4,
                                             -slider.height() / 4);
        result.handleColour = Dominant(image, middle);
        result.grooveColour = Dominant(image, page);
        result.handle = Contrast(result.handleColour, result.grooveColour);
    }
    double weakest = 0;
    for (QStyle::SubControl sc : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine}) {
        const QRect button = part(sc);
        if (button.width() < 4 || button.height() < 4) continue;
        // The mark sits in the button's middle; its edges belong to the button's frame.
        const QRect middle = button.adjusted(button.width() / 5, button.height() / 5, -button.width() / 5,
                                             -button.height() / 5);
        const Ink mark = InkOnGround(image, middle, button);
        const double c = mark.drawn ? mark.contrast : 1.0;
        weakest = weakest == 0 ? c : std::min(weakest, c);
    }
    result.arrows = weakest;
    return result;
}

// Runs the measures over every window a test opens.
class WindowContrast {
public:
    explicit WindowContrast(QString where) : place(std::move(where)) {}

    static constexpr double kText = 4.5;
    static constexpr double kScrollBar = 3.0;
    static constexpr double kPicture = 3.0;

    QStringList faults;
    int scrollBarsMeasured = 0;  // scroll bars whose handle could be measured against a groove
    int picturesMeasured = 0;    // pictures of labels, buttons and list rows that were drawn

    void Check(QWidget* window) {
        QList<QWidget*> all = window->findChildren<QWidget*>();
        all.prepend(window);
        for (QWidget* w : all) {
            if (!w->isVisible() || w->window() != window) continue;
            // A widget scrolled partly out of sight shows a part of its text, or none.
            if (ShownRect(window, w).size() != w->size()) continue;
            if (auto* bar = qobject_cast<QScrollBar*>(w)) {
                CheckScrollBar(window, bar);
                continue;
            }
            if (!w->isEnabled()) continue;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                CheckLabel(window, label);
                CheckLabelPicture(window, label);
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                CheckButton(window, button);
                CheckButtonIcon(window, button);
            } else if (auto* combo = qobject_cast<QComboBox*>(w))
                CheckCombo(window, combo);
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                CheckLineEdit(window, edit);
            else if (auto* progress = qobject_cast<QProgressBar*>(w))
                CheckProgress(window, progress);
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                CheckTabs(window, tabs);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                CheckHeader(window, header);
            else if (auto* view = qobject_cast<QAbstractItemView*>(w))
                CheckRows(window, view);
        }
    }

    // The text a combo box shows for its current item.
    static Ink ComboText(QWidget* window, QComboBox* combo) {
        const int row = combo->currentIndex();
        const QString text = combo->itemText(row);
        return MeasureText(window, ShownRect(window, combo), [combo, row, text](bool hide) {
            const QSignalBlocker quiet(combo);
            combo->setItemText(row, hide ? QString() : text);
        });
    }

    // The text of one row of a list, such as a combo box's open list.
    static Ink RowText(QAbstractItemView* view, const QModelIndex& index) {
        QWidget* port = view->viewport();
        const QRect rect = view->visualRect(index).intersected(port->rect());
        QAbstractItemModel* model = view->model();
        const QVariant text = index.data(Qt::DisplayRole);
        return MeasureText(port, rect, [model, index, text](bool hide) {
            const QSignalBlocker quiet(model);
            model->setData(index, hide ? QVariant(QString()) : text, Qt::DisplayRole);
        });
    }

private:
    QString place;

    static QString Name(const QWidget* w) { return WidgetName(w); }
    void Judge(const QWidget* w, const QString& text, const Ink& ink) {
        if (!ink.drawn)
            faults << QStringLiteral("%1: %2 \"%3\": the text is not drawn (same colour as its ground?)")
                          .arg(place, Name(w), text.left(60));
        else if (ink.contrast < kText)
            faults << QStringLiteral("%1: %2 \"%3\": text %4, needs %5:1")
                          .arg(place, Name(w), text.left(60), ink.Describe())
                          .arg(kText);
    }

    // A picture that was not drawn at all is no fault here: an empty label shows nothing. Qt's own
    // parts of a window (a message box's standard icon, "qt_" names) are not the program's pictures.
    void JudgePicture(const QWidget* w, const QString& what, const Ink& ink) {
        if (!ink.drawn || w->objectName().startsWith(QLatin1String("qt_"))) return;
        picturesMeasured++;
        if (ink.contrast < kPicture)
            faults << QStringLiteral("%1: %2 %3: picture %4, needs %5:1")
                          .arg(place, Name(w), what, ink.Describe())
                          .arg(kPicture);
    }

    // A label without text may show a picture: its pixmap, or an image its style sheet names.
    void CheckLabelPicture(QWidget* window, QLabel* label) {
        if (!label->text().trimmed().isEmpty()) return;
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        const QString sheet = label->styleSheet();
        JudgePicture(label, QStringLiteral("(picture)"),
                     MeasureText(
                         window, ShownRect(window, label),
                         [label, pixmap, sheet](bool hide) {
                             if (!pixmap.isNull()) {
                                 label->setPixmap(hide ? QPixmap() : pixmap);
                             } else {
                                 label->setStyleSheet(hide ? WithoutImage(sheet) : sheet);
                             }
                         },
                         ComparePicture));
    }

    // A button's icon, alone on the button: the text is taken away in both renderings, so that
    // removing the icon moves nothing else.
    void CheckButtonIcon(QWidget* window, QAbstractButton* button) {
        const QIcon icon = button->icon();
        if (icon.isNull()) return;
        const QString text = button->text();
        button->setText(QString());
        JudgePicture(
            button, QStringLiteral("(icon)"),
            MeasureText(
                window, ShownRect(window, button),
                [button, icon](bool hide) { button->setIcon(hide ? QIcon() : icon); }, ComparePicture));
        button->setText(text);
    }

    // A style sheet with "image: none" added, for the widget itself.
    static QString WithoutImage(const QString& sheet) {
        if (sheet.contains(QLatin1Char('{'))) return sheet + QStringLiteral("\n* { image: none; }");
        QString plain = sheet.trimmed();
        if (!plain.isEmpty() && !plain.endsWith(QLatin1Char(';'))) plain += QLatin1Char(';');
        return plain + QStringLiteral(" image: none;");
    }

    void CheckLabel(QWidget* window, QLabel* label) {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()) return;
        Judge(label, text, MeasureText(window, ShownRect(window, label), [label, text](bool hide) {
                  label->setText(hide ? QString() : text);
              }));
    }

    void CheckButton(QWidget* window, QAbstractButton* button) {
        const QString text = button->text();
        if (text.trimmed().isEmpty()) return;
        auto* tool = qobject_cast<QToolButton*>(button);
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())
            return;
        // Without its icon in both renderings, so that taking the text away moves nothing else.
        const QIcon icon = button->icon();
        button->setIcon(QIcon());
        Judge(button, text, MeasureText(window, ShownRect(window, button), [button, text](bool hide) {
                  button->setText(hide ? QString() : text);
              }));
        button->setIcon(icon);
    }

    void CheckCombo(QWidget* window, QComboBox* combo) {
        // An editable box shows its text in its line edit, which is checked on its own.
        if (combo->isEditable() || combo->currentIndex() < 0 || combo->currentText().trimmed().isEmpty())
            return;
        // A current item that cannot be chosen is drawn as disabled on purpose.
        const QModelIndex index =
            combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
        if (!(combo->model()->flags(index) & Qt::ItemIsEnabled)) return;
        Judge(combo, combo->currentText(), ComboText(window, combo));
    }

    void CheckLineEdit(QWidget* window, QLineEdit* edit) {
        const QString text = edit->text();
        if (text.trimmed().isEmpty()) return;
        // Measured against the field: a selection shows in the colours that the lists' selected
        // rows show, which are measured there.
        const QSignalBlocker quiet(edit);
        const int start = edit->selectionStart(), length = edit->selectedText().size();
        const int cursor = edit->cursorPosition();
        const bool modified = edit->isModified();
        edit->deselect();
        Judge(edit, text, MeasureText(window, ShownRect(window, edit), [edit, text](bool hide) {
                  edit->setText(hide ? QString() : text);
              }));
        if (start >= 0) edit->setSelection(start, length);
        if (start < 0) edit->setCursorPosition(cursor);
        edit->setModified(modified);
    }

    void CheckProgress(QWidget* window, QProgressBar* bar) {
        if (!bar->isTextVisible() || bar->text().isEmpty()) return;
        Judge(bar, bar->text(),
              MeasureText(window, ShownRect(window, bar), [bar](bool hide) { bar->setTextVisible(!hide); }));
    }

    void CheckTabs(QWidget* window, QTabBar* tabs) {
        const QImage image = window->grab(QRect(tabs->mapTo(window, QPoint(0, 0)), tabs->size())).toImage();
        for (int i = 0; i < tabs->count(); i++) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i) || tabs->tabText(i).isEmpty()) continue;
            QStyleOptionTab opt;
            opt.initFrom(tabs);
            opt.rect = tabs->tabRect(i);
            opt.text = tabs->tabText(i);
            opt.shape = tabs->shape();
            const QRect box = tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, tabs);
            Judge(tabs, tabs->tabText(i),
                  InkOnGround(image, TextBox(tabs->fontMetrics(), box, opt.text), box));
        }
    }

    void CheckHeader(QWidget* window, QHeaderView* header) {
        if (header->orientation() != Qt::Horizontal || header->model() == nullptr) return;
        QWidget* port = header->viewport();
        const QImage image = window->grab(QRect(port->mapTo(window, QPoint(0, 0)), port->size())).toImage();
        for (int i = 0; i < header->count(); i++) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty()) continue;
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.rect = QRect(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height());
            opt.text = text;
            opt.section = i;
            const QRect box = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
            const int align =
                header->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).isValid()
                    ? header->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt()
                    : int(header->defaultAlignment());
            Judge(header, text,
                  InkOnGround(image, TextBox(header->fontMetrics(), box, text, Qt::Alignment(align)), box));
        }
    }

    // The rows a list shows: each row's text against the row's own ground.
    void CheckRows(QWidget* window, QAbstractItemView* view) {
        if (view->model() == nullptr) return;
        QWidget* port = view->viewport();
        const QImage image = window->grab(QRect(port->mapTo(window, QPoint(0, 0)), port->size())).toImage();
        for (const QModelIndex& index : ShownItems(view)) CheckRow(view, image, index);
    }

    void CheckRow(QAbstractItemView* view, const QImage& image, const QModelIndex& index) {
        if (view->indexWidget(index) != nullptr) return;  // checked as a widget of its own
        if (!(index.flags() & Qt::ItemIsEnabled)) return;
        const QStyleOptionViewItem opt = ItemOption(view, index);
        if (opt.text.trimmed().isEmpty()) return;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        // A row the viewport cuts at its top or bottom is judged once it is scrolled into view.
        if (box.top() < 0 || box.bottom() >= view->viewport()->height()) return;
        const QString shown = opt.fontMetrics.elidedText(opt.text, view->textElideMode(), box.width());
        Judge(view, opt.text,
              InkOnGround(image, TextBox(opt.fontMetrics, box, shown, opt.displayAlignment), box));
    }

    // The rectangle the ink of a one-line text covers inside a box, as it is aligned there, with
    // a pixel around it for the smoothed edges; the rest of the box is the text's ground.
    static QRect TextBox(const QFontMetrics& metrics, const QRect& box, const QString& text,
                         Qt::Alignment align = Qt::AlignCenter) {
        const QRect line = metrics.boundingRect(box, int(align) | Qt::TextShowMnemonic, text);
        const QRect ink = metrics.tightBoundingRect(text);
        const QRect at(line.left() + ink.left(), line.top() + metrics.ascent() + ink.top(), ink.width(),
                       ink.height());
        return at.adjusted(-1, -1, 1, 1).intersected(box);
    }

    void CheckScrollBar(QWidget* window, QScrollBar* bar) {
        if (bar->width() < 4 || bar->height() < 4) return;
        const BarContrast c = MeasureScrollBar(window, bar);
        QWidget* owner = bar->parentWidget();
        while (owner != nullptr && owner != window && qobject_cast<QAbstractScrollArea*>(owner) == nullptr)
            owner = owner->parentWidget();
        const QString what =
            QStringLiteral("%1: scroll bar of %2").arg(place, Name(owner != nullptr ? owner : bar));
        if (c.handle > 0) {
            scrollBarsMeasured++;
            if (c.handle < kScrollBar)
                faults << QStringLiteral("%1: handle %2 on groove %3 (%4:1), needs %5:1")
                              .arg(what, ColourName(c.handleColour), ColourName(c.grooveColour))
                              .arg(c.handle, 0, 'f', 2)
                              .arg(kScrollBar);
        }
        if (c.arrows > 0 && c.arrows < kScrollBar)
            faults << QStringLiteral("%1: arrows %2:1, need %3:1")
                          .arg(what)
                          .arg(c.arrows, 0, 'f', 2)
                          .arg(kScrollBar);
    }
};

}  // namespace vesktest
