/*
 * Turns raw JSON reply bodies into strings, flags and lists without keeping state between calls.
 * Each body reader goes through one shared parsing gate, which limits the size and demands
 * well-formed JSON, and then tests the type of what it picks out. The list readers clear their
 * output first, so a failed call leaves an empty list.
 */
#include "dirareplies.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

bool Parse(const QByteArray& body, QJsonDocument* doc) {
    // The limit is inclusive: a body of exactly 4194304 bytes is still parsed, one byte more is
    // turned away before the parser runs.
    if (body.isEmpty() || body.size() > DiraReplies::kMaxBytes) return false;
    QJsonParseError error;
    *doc = QJsonDocument::fromJson(body, &error);
    return error.error == QJsonParseError::NoError;
}

bool ObjectOf(const QByteArray& body, QJsonObject* out) {
    QJsonDocument doc;
    if (!Parse(body, &doc) || !doc.isObject()) return false;
    *out = doc.object();
    return true;
}

// A member that is missing reads as empty; one of another type makes the element unusable.
bool TextMember(const QJsonObject& object, const char* key, QString* out) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
        out->clear();
        return true;
    }
    if (!value.isString()) return false;
    *out = value.toString();
    return true;
}

}  // namespace

QString DiraReplies::Id(const QByteArray& body) {
    QJsonObject object;
    if (!ObjectOf(body, &object)) return QString();
    const QJsonValue id = object.value(QLatin1String("id"));
    return id.isString() ? id.toString() : QString();
}

bool DiraReplies::Result(const QByteArray& body) {
    QJsonObject object;
    if (!ObjectOf(body, &object)) return false;
    const QJsonValue result = object.value(QLatin1String("result"));
    // No conversion takes place: {"result": 1} and {"result": "true"} both give false.
    return result.isBool() && result.toBool();
}

bool DiraReplies::Destinations(const QByteArray& body, QList<Destination>* out) {
    out->clear();
    QJsonDocument doc;
    if (!Parse(body, &doc) || !doc.isArray()) return false;
    for (const QJsonValue& element : doc.array()) {
        if (!element.isObject()) continue;
        const QJsonObject object = element.toObject();
        const QJsonValue name = object.value(QLatin1String("name"));
        const QJsonValue flag = object.value(QLatin1String("default"));
        if (!name.isString() || name.toString().isEmpty()) continue;
        // A missing flag is accepted and reads as false below; a null or a number drops the
        // element.
        if (!flag.isUndefined() && !flag.isBool()) continue;
        out->append({name.toString(), flag.toBool(false)});
    }
    return true;
}

bool DiraReplies::History(const QByteArray& body, QList<Box>* out) {
    out->clear();
    QJsonObject object;
    if (!ObjectOf(body, &object)) return false;
    const QJsonValue boxes = object.value(QLatin1String("boxes"));
    // An object without a usable "boxes" array counts as success with no rows.
    if (!boxes.isArray()) return true;
    for (const QJsonValue& element : boxes.toArray()) {
        const QJsonValue inner = element.toObject().value(QLatin1String("box"));
        if (!inner.isObject()) continue;
        const QJsonObject box = inner.toObject();
        Box row;
        // The row is filled locally and appended only when all three members pass, so a half-read
        // box never reaches the list.
        if (!TextMember(box, "name", &row.name) ||
            !TextMember(box, "userLastModificationTime", &row.modified) ||
            !TextMember(box, "uploadStatus", &row.status))
            continue;
        out->append(row);
    }
    return true;
}

QString DiraReplies::LocalTime(const QString& utc) {
    QDateTime time = QDateTime::fromString(utc, QStringLiteral("yyyy-MM-ddThh:mm:ss.zzzZ"));
    if (!time.isValid()) return QString();
    // Parsing took the "Z" as plain text and the clock reading as local. This relabels the reading
    // as UTC without shifting it, so that toLocalTime can convert: 10:00 becomes 12:00 at UTC+2.
    time.setTimeSpec(Qt::UTC);
    return QLocale::system().toString(time.toLocalTime(), QLocale::ShortFormat);
}
