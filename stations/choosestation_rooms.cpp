// Room lists of the hosted room service (JSON) as phonebooks: one station per room, with the
// room's running or last scheduled period. The list is read whole before any phonebook is
// emptied or made, so a broken answer costs nothing.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <climits>
#include <cstring>

#include "choosestation.h"
#include "phonebook.h"
#include "programwide.h"

namespace {

void CopyText(char* field, unsigned long size, const QJsonValue& value) {
    strcpy_qrn(field, value.isString() ? value.toString().toUtf8().constData() : "", size);
}

// A whole number an int holds, else the fallback: a number from outside may be 1e300, and
// converting a double beyond the int range is undefined.
int IntOr(const QJsonValue& value, int fallback) {
    const double d = value.toDouble(0.5);
    if (!value.isDouble() || !(d >= INT_MIN && d <= INT_MAX)) return fallback;
    return d == static_cast<double>(static_cast<int>(d)) ? static_cast<int>(d) : fallback;
}

StationProfile RoomDefaults() {
    StationProfile s;
    memset(&s, 0, sizeof s);
    s.Protocol = 38;
    s.Encoder = 12;
    s.Mode = 1;
    s.SampleRate = 48000;
    s.Bitrate = 252000;
    s.ReqCodec = 255;
    s.AnswerMode = 255;
    s.QOS = 128;
    s.Frames = 1;
    s.Locked = 1;
    return s;
}

// Walks the schedule; the period that holds `now` ends the walk, else the last entry stays.
void ReadSchedule(StationProfile* s, const QJsonArray& schedule, const QString& zone, const QDateTime& now) {
    for (const QJsonValue& v : schedule) {
        const QJsonObject entry = v.toObject();
        const QString text =
            QStringLiteral("%1T%2%3").arg(entry.value(QLatin1String("date")).toString(),
                                          entry.value(QLatin1String("time")).toString(), zone);
        const QDateTime start = QDateTime::fromString(text, Qt::ISODate);
        strcpy_qrn(s->StartTime, start.toString(Qt::ISODate).toUtf8().constData(), sizeof s->StartTime);
        QDateTime end = start;
        if (entry.contains(QLatin1String("days"))) {
            const int days = IntOr(entry.value(QLatin1String("days")), 0);
            strcpy_qrn(s->Duration, QByteArray::number(days).constData(), sizeof s->Duration);
            end = start.addDays(days);
        }
        if (entry.contains(QLatin1String("channels"))) {
            // A room carries mono or stereo; anything else would set up a codec it cannot run.
            const int channels = IntOr(entry.value(QLatin1String("channels")), 1);
            if (channels == 1 || channels == 2) s->Mode = static_cast<int8_t>(channels);
            if (s->Mode == 2) s->Bitrate = 492000;
        }
        if (start.isValid() && end.isValid() && now >= start && now <= end) return;
    }
}

StationProfile ReadRoom(const QJsonObject& room, const QDateTime& now) {
    StationProfile s = RoomDefaults();
    const QString name = room.value(QLatin1String("name")).toString();
    strcpy_qrn(s.name, name.toUtf8().constData(), sizeof s.name);
    strcpy_qrn(s.RecName, QStringLiteral("Rec %1").arg(name).toUtf8().constData(), sizeof s.RecName);
    if (room.contains(QLatin1String("code"))) CopyText(s.SecureSeed, sizeof s.SecureSeed, room.value("code"));
    if (room.contains(QLatin1String("admincode")))
        CopyText(s.Hostcode, sizeof s.Hostcode, room.value("admincode"));
    if (room.contains(QLatin1String("server"))) {
        const QString server = QStringLiteral("%1:%2").arg(room.value(QLatin1String("server")).toString(),
                                                           QString::number(IntOr(room.value("port"), 0)));
        strcpy_qrn(s.Server, server.toUtf8().constData(), sizeof s.Server);
    }
    if (room.contains(QLatin1String("image")))
        CopyText(s.StreamIcon, sizeof s.StreamIcon, room.value("image"));
    if (room.contains(QLatin1String("jitter"))) {
        const uint32_t word = static_cast<uint32_t>(IntOr(room.value(QLatin1String("jitter")), 150));
        s.ExtraJitter = static_cast<uint16_t>(word & 0xffff);
        s.DynamicJitter = static_cast<int16_t>(word >> 16);
    }
    if (room.contains(QLatin1String("hidden"))) {
        const QJsonValue h = room.value(QLatin1String("hidden"));
        s.Hidden = h.isString() && h.toString() != QLatin1String("no") ? 1 : 0;
    }
    if (room.contains(QLatin1String("timezone")) && room.contains(QLatin1String("scheduled")))
        ReadSchedule(&s, room.value(QLatin1String("scheduled")).toArray(),
                     room.value(QLatin1String("timezone")).toString(), now);
    return s;
}

}  // namespace

bool choosestation::ParseRoomList(const QByteArray& data, const QDateTime& now,
                                  std::vector<StationProfile>* rooms) {
    rooms->clear();
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject()) return false;
    for (const QJsonValue& v : doc.object().value(QLatin1String("vantos")).toArray()) {
        const QJsonObject room = v.toObject();
        if (!room.contains(QLatin1String("name"))) continue;
        rooms->push_back(ReadRoom(room, now));
        if (rooms->size() >= static_cast<size_t>(PhoneBook::kMaxStations)) break;
    }
    return true;
}

void choosestation::writephonebookfromjson(const QByteArray& data, const QString& fileName, bool all) {
    std::vector<StationProfile> rooms;
    if (!ParseRoomList(data, QDateTime::currentDateTimeUtc(), &rooms)) return;
    // Never the local phonebook, the web links or a name that leaves the phonebook folder.
    if (fileName.isEmpty() || DownloadFileName(fileName) != fileName) return;
    int index = -1;
    for (int i = 1; i < nrPhonebooks; ++i)
        if (phonebooks[i]->fileName == fileName) index = i;
    if (index < 0) {
        if (nrPhonebooks >= kMaxPhonebooks) return;
        AddNode(new PhoneBook(fileName, currentUrl, QString()));
        index = nrPhonebooks - 1;
    } else if (all) {
        phonebooks[index]->EmptyPhonebook();
    }
    PhoneBook* node = phonebooks[index];
    for (StationProfile& room : rooms) {
        // A room is the station of the same name: stations made from rooms carry the room's name.
        const int match = all ? -1 : node->FindProfile(QString::fromUtf8(room.name));
        if (match < 0) {
            node->AddProfile(&room);
            continue;
        }
        node->ReplaceProfile(match, room);
        if (room.Hostcode[0] != 0) unHideProfile(index, match);
    }
    HandOverCurrent(index);
    if (node->count == 0) return;
    WritePhonebook(index);
    InitStationList(true);
    if (inisettings != nullptr) inisettings->setValue(QStringLiteral("Phonebooks/") + fileName, currentUrl);
}

// The current station's record changed under it: it is chosen again only while nothing is live;
// a running connection keeps the record it was started with.
void choosestation::HandOverCurrent(int index) {
    if (index != currentPhonebook || liveOn) return;
    const int station = phonebooks[index]->FindProfile(QString::fromUtf8(currentProfile.name));
    if (station >= 0) SetProfile(index, station);
}
