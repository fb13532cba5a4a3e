// Room lists of the hosted room service turned into phonebooks: the record of a room, the
// schedule walk, updates that match rooms by name, hostile lists, and the current station.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "VeskResources.h"
#include "choosestation.h"
#include "installationid.h"
#include "phonebook.h"
#include "programwide.h"

using namespace vesktest;

Q_DECLARE_METATYPE(StationProfile*)

namespace {

QByteArray Rooms(const QString& rooms) {
    return QStringLiteral("{\"other\": 1, \"vantos\": [%1]}").arg(rooms).toUtf8();
}

std::vector<StationProfile> Parse(const QByteArray& json,
                                  const QDateTime& now = QDateTime::currentDateTimeUtc()) {
    std::vector<StationProfile> rooms;
    EXPECT_TRUE(choosestation::ParseRoomList(json, now, &rooms)) << json.constData();
    return rooms;
}

TEST(RoomList, RecordOfARoom) {
    const auto rooms = Parse(Rooms(R"({"name": "Studio A", "server": "studio", "port": 5004, "code": "c0de",
        "admincode": "adm", "image": "a.png", "jitter": 196758, "hidden": "yes"},
        {"name": "Second", "jitter": "many", "hidden": true, "port": 1.5, "server": "s"},
        {"server": "nameless"}, 7, "text",
        {"name": "Huge", "jitter": 1e300, "port": -5.5e12, "server": "h"})"));
    ASSERT_EQ(rooms.size(), 3u);
    const StationProfile& a = rooms[0];
    EXPECT_STREQ(a.name, "Studio A");
    EXPECT_STREQ(a.Server, "studio:5004");
    EXPECT_STREQ(a.RecName, "Rec Studio A");
    EXPECT_STREQ(a.SecureSeed, "c0de");
    EXPECT_STREQ(a.Hostcode, "adm");
    EXPECT_STREQ(a.StreamIcon, "a.png");
    EXPECT_EQ(a.Protocol, 38);
    EXPECT_EQ(a.Encoder, 12);
    EXPECT_EQ(a.Bitrate, 252000);
    EXPECT_EQ(a.Locked, 1);
    EXPECT_EQ(a.ExtraJitter, 150);
    EXPECT_EQ(a.DynamicJitter, 3);
    EXPECT_EQ(a.Hidden, 1);
    const StationProfile& b = rooms[1];
    EXPECT_EQ(b.ExtraJitter, 150);
    EXPECT_EQ(b.DynamicJitter, 0);
    EXPECT_EQ(b.Hidden, 0);
    EXPECT_STREQ(b.Server, "s:0");
    // Numbers beyond an int count as no number.
    const StationProfile& huge = rooms[2];
    EXPECT_EQ(huge.ExtraJitter, 150);
    EXPECT_EQ(huge.DynamicJitter, 0);
    EXPECT_STREQ(huge.Server, "h:0");
}

TEST(RoomList, ScheduleWalk) {
    const QDateTime now(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);
    struct Case {
        const char* what;
        const char* schedule;
        const char* start;
        int mode, bitrate;
    } cases[] = {
        {"running period ends the walk",
         R"([{"date": "2026-12-13", "time": "10:00:00", "days": 2, "channels": 2},
             {"date": "2027-01-01", "time": "10:00:00", "days": 1, "channels": 1}])",
         "2026-12-13T10:00:00Z", 2, 492000},
        {"none running: the last entry stays, stereo stays",
         R"([{"date": "2026-01-01", "time": "10:00:00", "days": 1, "channels": 2},
             {"date": "2027-01-01", "time": "10:00:00", "days": 3, "channels": 1}])",
         "2027-01-01T10:00:00Z", 1, 492000},
        {"odd channel counts ignored",
         R"([{"date": "2026-12-14", "time": "11:00:00", "days": 1, "channels": 6}])", "2026-12-14T11:00:00Z",
         1, 252000},
        {"negative channels ignored", R"([{"date": "2026-12-14", "time": "11:00:00", "channels": -1}])",
         "2026-12-14T11:00:00Z", 1, 252000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rooms = Parse(
            Rooms(QStringLiteral(R"({"name": "R", "timezone": "Z", "scheduled": %1})").arg(c.schedule)), now);
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_STREQ(rooms[0].StartTime, c.start);
        EXPECT_EQ(rooms[0].Mode, c.mode);
        EXPECT_EQ(rooms[0].Bitrate, c.bitrate);
    }
}

TEST(RoomList, HostileDocuments) {
    std::vector<StationProfile> rooms;
    for (const char* bad : {"", "[]", "nonsense", "{\"vantos\": ", "\"x\""})
        EXPECT_FALSE(choosestation::ParseRoomList(bad, QDateTime::currentDateTimeUtc(), &rooms)) << bad;
    EXPECT_TRUE(Parse("{\"vantos\": 5}").empty());
    const QString longName(300, QChar('x'));
    const auto cut = Parse(Rooms(QStringLiteral("{\"name\": \"%1\"}").arg(longName)));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_STREQ(cut[0].name, "");  // too long: left empty, never cut
}

struct RoomChooser : ::testing::Test {
    void SetUp() override {
        GuiApp();
        VeskInitResources();
        qRegisterMetaType<StationProfile*>("StationProfile*");
        dir = std::make_unique<TempDir>();
        inipath = QString::fromStdString(dir->path()) + "/";
        settings = std::make_unique<QSettings>(inipath + "settings.ini", QSettings::IniFormat);
        inisettings = settings.get();
        ASSERT_TRUE(LoadInstallationId(inipath));
        QDir().mkpath(inipath + "Phonebooks");
        chooser = std::make_unique<choosestation>();
        chooser->LoadAllPhonebooks();
        chooser->currentUrl = "https://rooms.example/api/rooms.json?all=1";
    }
    void TearDown() override {
        chooser.reset();
        inisettings = nullptr;
    }
    int Book(const QString& file) {
        for (int i = 1; i < chooser->nrPhonebooks; ++i)
            if (chooser->phonebooks[i]->fileName == file) return i;
        return -1;
    }
    QStringList Names(int book) {
        QStringList names;
        for (int i = 0; i < chooser->phonebooks[book]->count; ++i)
            names << chooser->phonebooks[book]->profiles[i]->name;
        return names;
    }
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<choosestation> chooser;
};

TEST_F(RoomChooser, UpdatesMatchRoomsByNameAndHandOverTheCurrentStation) {
    chooser->writephonebookfromjson(Rooms(R"({"name": "A", "server": "s", "port": 1}, {"name": "B"})"),
                                    "rooms.csv", true);
    const int book = Book("rooms.csv");
    ASSERT_GT(book, 0);
    EXPECT_EQ(Names(book), QStringList({"A", "B"}));
    EXPECT_TRUE(QFile::exists(inipath + "Phonebooks/rooms.csv"));
    EXPECT_EQ(settings->value("Phonebooks/rooms.csv").toString(), chooser->currentUrl);
    chooser->SetProfile(book, 0);
    QSignalSpy changed(chooser.get(), &choosestation::NewProfile);
    // An update twice: the rooms are replaced, never added again.
    for (int k = 0; k < 2; ++k)
        chooser->writephonebookfromjson(Rooms(R"({"name": "A", "server": "new", "port": 2}, {"name": "C"})"),
                                        "rooms.csv", false);
    EXPECT_EQ(Names(book), QStringList({"A", "B", "C"}));
    EXPECT_STREQ(chooser->currentProfile.Server, "new:2");
    EXPECT_GE(changed.count(), 1);
    // While live the running record stays.
    chooser->setState(true);
    chooser->writephonebookfromjson(Rooms(R"({"name": "A", "server": "live", "port": 3})"), "rooms.csv",
                                    false);
    EXPECT_STREQ(chooser->currentProfile.Server, "new:2");
    EXPECT_STREQ(chooser->phonebooks[book]->profiles[0]->Server, "live:3");
    chooser->setState(false);
    // A complete list rebuilds the phonebook.
    chooser->writephonebookfromjson(Rooms(R"({"name": "Z"})"), "rooms.csv", true);
    EXPECT_EQ(Names(book), QStringList({"Z"}));
}

TEST_F(RoomChooser, BrokenListsAndReservedNamesChangeNothing) {
    chooser->writephonebookfromjson(Rooms(R"({"name": "A"})"), "rooms.csv", true);
    const int book = Book("rooms.csv");
    ASSERT_GT(book, 0);
    QFile f(inipath + "Phonebooks/rooms.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    chooser->writephonebookfromjson("<html>", "rooms.csv", true);
    EXPECT_EQ(Names(book), QStringList({"A"}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    const int books = chooser->nrPhonebooks;
    for (const char* name : {"local.csv", "URI.csv", "../x.csv", ""})
        chooser->writephonebookfromjson(Rooms(R"({"name": "Evil"})"), name, true);
    EXPECT_EQ(chooser->nrPhonebooks, books);
    for (int i = 0; i < chooser->nrPhonebooks; ++i)
        for (int j = 0; j < chooser->phonebooks[i]->count; ++j)
            EXPECT_STRNE(chooser->phonebooks[i]->profiles[j]->name, "Evil");
}

}  // namespace
