// Readers of the box service's JSON replies. Every reader checks size, form and member types
// before it takes anything: a reply that is not what the step expects yields nothing usable,
// and a list drops the elements it cannot use.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class DiraReplies {
public:
    // Replies above this size are refused unread.
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

    struct Destination {
        QString name;  // the service's own name, what a box is addressed to
        bool isDefault = false;
    };
    struct Box {
        QString name;
        QString modified;  // as the service wrote it (UTC)
        QString status;
    };

    // "id" of a box or file reply; empty unless the body is an object whose "id" is a
    // non-empty string.
    static QString Id(const QByteArray& body);
    // "result" of a chunk or finish reply: true only for an object whose "result" is true.
    static bool Result(const QByteArray& body);
    // The destinations; false when the body is not an array.
    static bool Destinations(const QByteArray& body, QList<Destination>* out);
    // The boxes sent so far; false when the body is not an object.
    static bool History(const QByteArray& body, QList<Box>* out);
    // A service time ("yyyy-MM-ddThh:mm:ss.zzzZ", UTC) in the local time zone in the system
    // locale's short form; empty when it does not parse.
    static QString LocalTime(const QString& utc);
};
