// Phonebook nodes: adding, removing and replacing stations, display names, presence matching
// and the program-wide icon map.
#include "phonebook.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cstring>

#include "../control/GuiTestSupport.h"
#include "uihelpers.h"

namespace {

StationProfile Named(const char* name, int protocol = 32, const char* server = "") {
    StationProfile s;
    memset(&s, 0, sizeof s);
    strcpy_qrn(s.name, name, sizeof s.name);
    strcpy_qrn(s.Server, server, sizeof s.Server);
    s.Protocol = protocol;
    return s;
}

}  // namespace

TEST(PhoneBook, AddingRemovingAndReplacingKeepTheTablesTogether) {
    PhoneBook node("a.csv", "a.csv", "");
    StationProfile forced = Named("zero");
    forced.AnswerMode = 0;
    ASSERT_EQ(node.AddProfile(&forced), 0);
    EXPECT_EQ(node.profiles[0]->AnswerMode, 255) << "a node answers symmetrically";
    StationProfile one = Named("one"), two = Named("two");
    node.AddProfile(&one);
    node.AddProfile(&two);
    node.lastUsed[1] = "yesterday";
    node.presence[2] = 3;
    ASSERT_EQ(node.RemoveProfile(0), 0);
    ASSERT_EQ(node.count, 2);
    EXPECT_EQ(node.profileNameKey(0), "one");
    EXPECT_EQ(node.lastUsed[0], "yesterday");
    EXPECT_EQ(node.presence[1], 3);
    EXPECT_EQ(node.profiles[2], nullptr);
    EXPECT_TRUE(node.profileNameKey(2).isNull());

    StationProfile replacement = Named("new");
    replacement.AnswerMode = 0;
    node.ReplaceProfile(1, replacement);
    EXPECT_EQ(node.profiles[1]->AnswerMode, 0) << "a replaced station keeps its own Answer mode";
    EXPECT_EQ(node.presence[1], PhoneBook::kNotWatched);
    EXPECT_EQ(node.FindProfile("new"), 1);
    EXPECT_EQ(node.FindProfile("New"), -1);
    EXPECT_TRUE(node.testProfileNameKey(0, "one"));
    EXPECT_FALSE(node.testProfileNameKey(5, "one"));

    PhoneBook full("f.csv", "f.csv", "");
    StationProfile s = Named("s");
    for (int i = 0; i < PhoneBook::kMaxStations; ++i) ASSERT_EQ(full.AddProfile(&s), 0);
    EXPECT_EQ(full.AddProfile(&s), 1);
    EXPECT_EQ(full.count, PhoneBook::kMaxStations);
    full.EmptyPhonebook();
    EXPECT_EQ(full.count, 0);
}

TEST(PhoneBook, DisplayNamesCutOnlyAFileNamesSuffix) {
    struct Case {
        const char* file;
        const char* given;
        const char* shown;
        bool known;
    } cases[] = {
        {"local.csv", "", "local", false}, {"my.list.csv", "", "my.list", false},
        {"book", "", "book", false},       {"x.csv", "News 1.5", "News 1.5", false},
        {"known.csv", "", "known", true},  {"x.csv", "Known", "Known", false},
    };
    for (const Case& c : cases) {
        PhoneBook node(c.file, "src", c.given);
        EXPECT_EQ(node.displayName, QString::fromUtf8(c.shown)) << c.file << " / " << c.given;
        EXPECT_EQ(node.known, c.known) << c.file << " / " << c.given;
    }
}

TEST(PhoneBook, PresenceMatchesSipStationsByAddress) {
    PhoneBook node("a.csv", "a.csv", "");
    StationProfile withPort = Named("p", 34, "anna@example.org:5060");
    StationProfile bare = Named("b", 44, "anna");
    StationProfile scheme = Named("s", 39, "sip:anna@example.org");
    StationProfile rtp = Named("r", 32, "anna@example.org");
    for (StationProfile* s : {&withPort, &bare, &scheme, &rtp}) node.AddProfile(s);
    QList<int> changed = node.setPresenceFromSIPDestination("anna@example.org", "example.org", 1);
    EXPECT_EQ(changed, (QList<int>{0, 1}));
    EXPECT_EQ(node.presence[0], 1);
    EXPECT_EQ(node.presence[2], PhoneBook::kNotWatched);
    EXPECT_EQ(node.FindProfileServer("EXAMPLE"), 0);
}

TEST(PhoneBook, IconsAreRegisteredUnderTheirFileName) {
    vesktest::GuiApp();
    vesktest::TempDir dir;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QString path = QString::fromStdString(dir.file("a.png"));
    ASSERT_TRUE(image.save(path));
    PhoneBook::addIcon(path);
    QFile::remove(path);
    EXPECT_FALSE(PhoneBook::getIcon("a.png").isNull()) << "the icon outlives its unpacked file";
    EXPECT_TRUE(PhoneBook::getIcon("b.png").isNull());
    EXPECT_TRUE(PhoneBook::getIcon("").isNull());
    PhoneBook::addIcon("C:\\icons\\w.png");
    EXPECT_TRUE(PhoneBook::mappedIcons.contains("w.png"));
    PhoneBook::mappedIcons.clear();
}
