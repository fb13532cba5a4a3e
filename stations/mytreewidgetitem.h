// A station entry of the chooser's tree. Only the ordering differs from a plain item: names
// compare with letter case counted, and the last-used column compares as dates, so that sorting
// by "Last used" runs in time order in every language and never-used stations stay together.
#pragma once

#include <QDateTime>
#include <QTreeWidgetItem>

class myTreeWidgetItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override;

    // The last-used text of a moment: the short date and time of the default locale.
    static QString LastUsedText(const QDateTime& moment);
    // A last-used text as a date and time; invalid for an empty or unreadable text.
    static QDateTime LastUsedTime(const QString& text);
};
