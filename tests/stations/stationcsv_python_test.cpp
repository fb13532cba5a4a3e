// Station CSV against Python's csv module: it reads our 1000-station phonebooks with hostile
// texts to the same values, and we read what it writes (minimal and full quoting, a UTF-8
// byte-order mark, CRLF line ends) back to the same stations.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <random>
#include <string>
#include <vector>

#include "StationTestSupport.h"
#include "TestSupport.h"

using namespace stationtest;

namespace {

// read FILE: prints the rows (blank ones left out) as JSON.
// rewrite FILE OUT all|minimal: reads FILE and writes its rows to OUT as utf-8-sig with CRLF.
const char kPeer[] = R"(import csv, json, sys
def rows(path):
    with open(path, newline='', encoding='utf-8') as f:
        return [r for r in csv.reader(f) if r]
if sys.argv[1] == 'read':
    json.dump(rows(sys.argv[2]), sys.stdout)
else:
    quoting = csv.QUOTE_ALL if sys.argv[4] == 'all' else csv.QUOTE_MINIMAL
    with open(sys.argv[3], 'w', newline='', encoding='utf-8-sig') as f:
        csv.writer(f, quoting=quoting).writerows(rows(sys.argv[2]))
)";

struct PythonCsv : ::testing::Test {
    void SetUp() override
    {
        if (!vesktest::haveProgram("python3"))
            GTEST_SKIP() << "python3 missing";
        script = dir.file("peer.py");
        ASSERT_TRUE(vesktest::writeFile(script, kPeer, sizeof kPeer - 1));
        std::mt19937 rng(22);
        for (int i = 0; i < 1000; ++i)
            stations.push_back(CanonicalStation(rng));
        written = WriteCsv(stations);
        ours = dir.file("ours.csv");
        ASSERT_TRUE(vesktest::writeFile(ours, written.data(), written.size()));
    }

    std::string Python(const std::string& args)
    {
        std::string out;
        EXPECT_EQ(vesktest::runCommand("python3 " + script + " " + args + " 2>&1", &out), 0) << out;
        return out;
    }

    vesktest::TempDir dir;
    std::string script, ours, written;
    std::vector<StationProfile> stations;
};

std::string Cell(const QJsonArray& row, int column)
{
    return row.at(column).toString().toStdString();
}

}  // namespace

TEST_F(PythonCsv, PythonReadsOurPhonebooksToTheSameValues)
{
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(Python("read " + ours))).array();
    ASSERT_EQ(rows.size(), 1 + 1000);
    const QJsonArray header = rows.at(0).toArray();
    ASSERT_EQ(header.size(), 43 + 6 + 1) << "the trailing comma ends an empty last name";
    EXPECT_EQ(Cell(header, 0), "profile");
    EXPECT_EQ(Cell(header, 48), "Hostcode");
    auto column = [&header](const char* name) {
        for (int i = 0; i < header.size(); ++i)
            if (header.at(i).toString() == QLatin1String(name))
                return i;
        return -1;
    };
    for (int i = 0; i < 1000; ++i) {
        const QJsonArray row = rows.at(i + 1).toArray();
        const StationProfile& s = stations[i];
        ASSERT_EQ(row.size(), header.size()) << "row " << i;
        const std::pair<const char*, const char*> texts[] = {
            {"profile", s.name},         {"Server", s.Server},         {"User", s.User},
            {"Password", s.Password},    {"Mount", s.Mount},           {"Description", s.Description},
            {"Stream Title", s.StreamTitle}, {"STUN server", s.StunServer}, {"Folder", s.Folder},
            {"Secure Seed", s.SecureSeed}, {"StreamIcon", s.StreamIcon}, {"RecName", s.RecName},
            {"StartTime", s.StartTime},  {"Duration", s.Duration},     {"Hostcode", s.Hostcode}};
        for (const auto& t : texts)
            ASSERT_EQ(Cell(row, column(t.first)), t.second) << "row " << i << " " << t.first;
        EXPECT_EQ(Cell(row, column("Bitrate")), std::to_string(s.Bitrate)) << "row " << i;
        EXPECT_EQ(Cell(row, column("Dynamic jitter buffer")), std::to_string(s.DynamicJitter));
    }
}

TEST_F(PythonCsv, WeReadWhatPythonWritesInBothQuotingModes)
{
    for (const char* quoting : {"minimal", "all"}) {
        const std::string theirs = dir.file(std::string("theirs-") + quoting + ".csv");
        Python("rewrite " + ours + " " + theirs + " " + quoting);
        std::vector<uint8_t> bytes = vesktest::readFile(theirs);
        std::string text(bytes.begin(), bytes.end());
        ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << quoting;
        ASSERT_NE(text.find("\r\n"), std::string::npos);
        std::vector<StationProfile> back = ReadCsv(text);
        ASSERT_EQ(back.size(), stations.size()) << quoting;
        EXPECT_TRUE(StationListComplete());
        for (size_t i = 0; i < back.size(); ++i) {
            ExpectSameStation(back[i], stations[i], std::string(quoting) + " row " + std::to_string(i));
            if (::testing::Test::HasFailure())
                return;
        }
    }
}
