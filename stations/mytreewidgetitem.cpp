#include "mytreewidgetitem.h"

#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>

QString myTreeWidgetItem::LastUsedText(const QDateTime& moment) {
    return QLocale().toString(moment, QLocale::ShortFormat);
}

QDateTime myTreeWidgetItem::LastUsedTime(const QString& text) {
    if (text.isEmpty()) return QDateTime();
    return QLocale().toDateTime(text, QLocale::ShortFormat);
}

bool myTreeWidgetItem::operator<(const QTreeWidgetItem& other) const {
    const QTreeWidget* tree = treeWidget();
    const int column = tree != nullptr ? tree->sortColumn() : 0;
    const QString own = text(column), theirs = other.text(column);
    if (column == 0) return QString::compare(own, theirs, Qt::CaseSensitive) < 0;
    const bool ascending = tree == nullptr || tree->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    const QDateTime a = LastUsedTime(own), b = LastUsedTime(theirs);
    // An empty or unreadable text is a station never used: below the used ones when ascending,
    // the oldest of all when descending.
    if (ascending) {
        if (!a.isValid()) return false;
        if (!b.isValid()) return true;
        return a < b;
    }
    if (!a.isValid()) return b.isValid();
    return b.isValid() && a < b;
}
