#include "uihelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTreeView>
#include <QWidget>
#include <algorithm>

#include "programwide.h"

namespace {

std::function<QIcon(const QString&)>& StationIconLookup() {
    static std::function<QIcon(const QString&)> lookup;
    return lookup;
}

const char kIconStyleSheet[] =
    "QAbstractButton{ border-image: none; image: none; border: none; background: none; }";

}  // namespace

namespace {

void MarkUnavailable(QComboBox* combo) {
    const QAbstractItemModel* model = combo->model();
    const QModelIndex current =
        model->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
    const bool unavailable = current.isValid() && !(model->flags(current) & Qt::ItemIsEnabled);
    const QVariant was = combo->property("unavailable");
    if (was.isValid() && was.toBool() == unavailable) return;
    combo->setProperty("unavailable", unavailable);
    // A style sheet reads dynamic properties only when the widget is polished again.
    combo->style()->unpolish(combo);
    combo->style()->polish(combo);
    combo->update();
}

}  // namespace

void FollowUnavailableItems(QComboBox* combo) {
    if (combo == nullptr) return;
    QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), combo,
                     [combo] { MarkUnavailable(combo); });
    // Items are often disabled after they were added, while one of them is already current.
    QObject::connect(combo->model(), &QAbstractItemModel::dataChanged, combo,
                     [combo] { MarkUnavailable(combo); });
    MarkUnavailable(combo);
}

namespace {

// The width a box needs for the desktop's title bar to show its title whole (0 without a title).
int BoxTitleWidth(const QMessageBox* box) {
    if (box == nullptr || box->windowTitle().isEmpty()) return 0;
    // The desktop draws the title in its own, usually bold, title font beside the window's icon
    // and its buttons (close, maximise, minimise), each about two lines of that font wide, and
    // cuts a title that does not fit ("Ca... file"). Qt sizes a box for its text and leaves only
    // 50 pixels beside the title.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pointSizeF() < box->font().pointSizeF()) font.setPointSizeF(box->font().pointSizeF());
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(box->windowTitle()) + 10 * metrics.height();
}

}  // namespace

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) return QString();
    // "pre-wrap", not "pre": a tip that may not break runs off a screen narrower than the name.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void CenterBox(QMessageBox* box) {
    if (box == nullptr) return;
    if (box->buttons().isEmpty()) box->setStandardButtons(QMessageBox::Ok);
    for (QAbstractButton* b : box->buttons())
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The box takes the width of its layout when it is shown: an item as wide as the title
    // needs, laid over the first row, keeps the whole title readable.
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    const int title = BoxTitleWidth(box);
    if (grid == nullptr || title <= 0) return;
    const QMargins margins = grid->contentsMargins();
    const int room = title - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
                  std::max(grid->columnCount(), 1));
}

QRect getWindowPosition(QWidget* widget) {
    return widget->geometry();
}

void AdjustWindowPosition(QWidget* widget, QRect* rect) {
    if (widget == nullptr || rect == nullptr) return;
    QScreen* screen = QGuiApplication::screenAt(rect->topLeft());
    if (screen == nullptr) return;
    QRect r = *rect;
    if (r.width() < 10) r.setWidth(10);
    if (r.height() < 10) r.setHeight(10);
    const QRect s = screen->geometry();
    if (!s.contains(r, true)) {
        if (s.right() - s.left() < r.right() - r.left()) r.setRight(r.left() + (s.width() + 1) / 2 - 1);
        if (s.bottom() - s.top() < r.bottom() - r.top()) r.setBottom(r.top() + (s.height() + 1) / 2 - 1);
        const int w = r.right() - r.left();
        const int h = r.bottom() - r.top();
        r.moveLeft((s.left() + s.right()) / 2 - w / 2);
        r.moveTop((s.top() + s.bottom()) / 2 - h / 2);
    }
    widget->setGeometry(r);
    *rect = r;
}

void SetPushButtonIcon(QAbstractButton* button, QIcon icon) {
    if (button == nullptr || icon.isNull()) return;
    const QSize size = button->size();
    button->setText(QString());
    const QSize actual = icon.actualSize(size, QIcon::Normal, QIcon::Off);
    if (actual.width() >= size.width() && actual.height() >= size.height()) {
        icon.addPixmap(icon.pixmap(actual), QIcon::Disabled);
        button->setIcon(icon);
    } else {
        QPixmap scaled =
            icon.pixmap(size).scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QIcon own(scaled);
        own.addPixmap(scaled, QIcon::Disabled);
        button->setIcon(own);
    }
    button->setIconSize(size);
}

void SetStationIconLookup(std::function<QIcon(const QString&)> lookup) {
    StationIconLookup() = std::move(lookup);
}

void SetPushButtonIcon(QAbstractButton* button, QString iconName) {
    if (button == nullptr) return;
    QIcon icon;
    if (StationIconLookup()) icon = StationIconLookup()(iconName);
    if (!icon.isNull()) {
        if (button->whatsThis().isEmpty()) {
            button->setWhatsThis(button->styleSheet());
            button->setStyleSheet(QString::fromLatin1(kIconStyleSheet));
        }
        SetPushButtonIcon(button, icon);
        return;
    }
    if (!button->whatsThis().isEmpty()) {
        button->setIcon(QIcon());
        button->setStyleSheet(button->whatsThis());
        button->setWhatsThis(QString());
    }
}

void AddNetWorkProxy(QNetworkAccessManager* manager) {
    if (manager == nullptr || proxies.isEmpty()) return;
    if (proxies.first().type() == QNetworkProxy::NoProxy) return;
    manager->setProxy(proxies.first());
}

void TraceL(int, const char*, ...) {}

QNetworkReply* GetOverHttps(QNetworkAccessManager* manager, const QUrl& url, int maxRedirects, int idleMs,
                            qint64 limit) {
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", WebUserAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    if (idleMs > 0) request.setTransferTimeout(idleMs);
    QNetworkReply* reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (target.isValid() && target.scheme() == QLatin1String("https") && !target.host().isEmpty())
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
        if (received <= limit && reply->bytesAvailable() <= limit) return;
        reply->setProperty("veskTooLarge", true);
        reply->abort();
    });
    return reply;
}

int ComboWidthFor(QComboBox* box, const QStringList& texts, bool withIcon) {
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    opt.iconSize = box->iconSize();
    opt.subControls = QStyle::SC_All;
    // What the frame, padding and arrow take does not depend on the width; a wide box measures it
    // even before the box was first laid out.
    const int wide = 2000;
    opt.rect = QRect(0, 0, wide, qMax(box->height(), box->sizeHint().height()));
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (const QString& text : texts) widest = qMax(widest, metrics.horizontalAdvance(text));
    if (withIcon) widest += box->iconSize().width() + 4;
    // The closed text is drawn one pixel inside the field on either side.
    return widest + 2 + (wide - field.width());
}

void KeepComboItemsWhole(QComboBox* box) {
    QStringList plain, withIcon;
    for (int i = 0; i < box->count(); ++i) (box->itemIcon(i).isNull() ? plain : withIcon) << box->itemText(i);
    box->setMinimumWidth(
        qMax(ComboWidthFor(box, plain), withIcon.isEmpty() ? 0 : ComboWidthFor(box, withIcon, true)));
}

void FitFileDialogColumns(QWidget* dialog) {
    // What the file list shows at most in its size and date columns.
    const QString longestSize = QLocale().formattedDataSize(1023LL * 1024 * 1024 + 1000 * 1024);
    const QString longestDate =
        QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    for (QTreeView* list : dialog->findChildren<QTreeView*>()) {
        QHeaderView* header = list->header();
        if (header == nullptr || header->model() == nullptr) continue;
        const QFontMetrics metrics = list->fontMetrics();
        const int cellMargin =
            2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 8;
        for (int section = 1; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) continue;
            int needed = header->sectionSizeHint(section);
            if (section == 1) needed = qMax(needed, metrics.horizontalAdvance(longestSize) + cellMargin);
            if (section == 3) needed = qMax(needed, metrics.horizontalAdvance(longestDate) + cellMargin);
            if (header->sectionSize(section) < needed) header->resizeSection(section, needed);
        }
    }
    // The dialog grows (within its screen) until its detail list shows every column and its path
    // list the current folder whole.
    int grow = 0;
    for (QTreeView* list : dialog->findChildren<QTreeView*>())
        if (list->isVisibleTo(dialog) && list->header() != nullptr)
            grow = qMax(grow, list->header()->length() - list->viewport()->width());
    for (QComboBox* box : dialog->findChildren<QComboBox*>())
        if (box->isVisibleTo(dialog) && !box->isEditable())
            grow = qMax(grow, box->sizeHint().width() - box->width());
    const QScreen* screen = dialog->screen();
    const int room = screen != nullptr ? screen->availableGeometry().width() - dialog->width() : 0;
    grow = qMin(grow, room);
    if (grow > 0) dialog->resize(dialog->width() + grow, dialog->height());
}
