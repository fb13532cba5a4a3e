// Station links handed to the chooser: links percent-encoded by Python's urllib.parse, the
// Part's defaults and rewritings, the items it reads and the links it refuses, replacement by
// name, a full web-links phonebook, and a station that survives a restart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <algorithm>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "capabilities.h"
#include "choosestation.h"
#include "installationid.h"
#include "phonebook.h"
#include "programwide.h"

using namespace vesktest;

Q_DECLARE_METATYPE(StationProfile*)

namespace {

struct Links : ::testing::Test {
    void SetUp() override {
        GuiApp();
        qRegisterMetaType<StationProfile*>("StationProfile*");
        dir = std::make_unique<TempDir>();
        inipath = QString::fromStdString(dir->path()) + "/";
        settings = std::make_unique<QSettings>(inipath + "settings.ini", QSettings::IniFormat);
        inisettings = settings.get();
        ASSERT_TRUE(LoadInstallationId(inipath));
        QDir().mkpath(inipath + "Phonebooks");
        Make();
    }
    void TearDown() override {
        chooser.reset();
        inisettings = nullptr;
        settings.reset();
    }
    void Make() {
        chooser.reset();
        chooser = std::make_unique<choosestation>();
        chooser->LoadAllPhonebooks();
        ASSERT_GE(chooser->nrPhonebooks, 2);
    }
    PhoneBook* Web() { return chooser->phonebooks[1]; }
    const StationProfile* Find(const QString& name) {
        const int i = Web()->FindProfile(name);
        return i < 0 ? nullptr : Web()->profiles[i];
    }
    QString Current() { return QString::fromUtf8(chooser->currentProfile.name); }

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<choosestation> chooser;
};

TEST_F(Links, DefaultsRewritingsAndItems) {
    struct Case {
        const char* link;
        bool connect;
        const char* name;
        const char* server;
        int protocol, encoder, bitrate, mode, rate, extra, dynamic;
        const char* user;
        const char* password;
        const char* seed;
    };
    const Case cases[] = {
        {"vesk://studio:5004", false, "studio:5004", "studio:5004", 32, 25, 64000, 1, 48000, 100, 0, "", "",
         ""},
        {"VESK://Studio", false, "studio", "studio", 32, 25, 64000, 1, 48000, 100, 0, "", "", ""},
        {"vesk:sip1?Protocol=34", false, "sip1", "sip1", 34, 9, 64000, 1, 48000, 100, 0, "", "", ""},
        {"vesk:sip2?Protocol=34&Codec=22", false, "sip2", "sip2", 34, 22, 64000, 1, 48000, 100, 0, "", "",
         ""},
        {"vesk:/st3?Protocol=sip&Codec=aac", false, "st3", "st3", 0, 0, 64000, 1, 48000, 100, 0, "", "", ""},
        {"vesk://st4?protocol=34&Samplerate=32000&Channels=stereo", false, "st4", "st4", 32, 25, 64000, 1,
         48000, 100, 0, "", "", ""},
        {"vesk://st5?Samplerate=44100&Channels=2&Bitrate=128&Jitterbuffer=250&Connect=1", true, "st5", "st5",
         32, 25, 128, 2, 44100, 250, 0, "", "", ""},
        {"vesk://st6?Jitterbuffer=13107450&connect=1", true, "st6", "st6", 32, 25, 64000, 1, 48000, 250, 200,
         "", "", ""},
        {"vesk://st7?Connect=yes", false, "st7", "st7", 32, 25, 64000, 1, 48000, 100, 0, "", "", ""},
        {"vesk://al%20ice:p%40ss@host8:7000?Name=Eight", false, "Eight", "host8:7000", 32, 25, 64000, 1,
         48000, 100, 0, "al ice", "p@ss", ""},
        {"vesk://u:p@host9?Username=bob&Password=pw&Seed=s33d", false, "host9", "host9", 32, 25, 64000, 1,
         48000, 100, 0, "bob", "pw", "s33d"},
        {"vesk://?Host=srv:sip.example&Name=Ten", false, "Ten", "srv:sip.example", 32, 25, 64000, 1, 48000,
         100, 0, "", "", ""},
        {"vesk:/h11?Name=a:/b", false, "a://b", "h11", 32, 25, 64000, 1, 48000, 100, 0, "", "", ""},
        {"vesk://h12?Codec=32&Protocol=44", false, "h12", "h12", 44, 32, 64000, 1, 48000, 100, 0, "", "", ""},
    };
    EXPECT_FALSE(chooser->AddStationFromURI("vesk://"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        QSignalSpy ask(chooser.get(), &choosestation::AskToCall);
        EXPECT_EQ(chooser->AddStationFromURI(c.link), c.connect);
        EXPECT_TRUE(chooser->LinkRefusal().isEmpty()) << "a stored link leaves no reason behind";
        ASSERT_EQ(ask.count(), c.connect ? 0 : 1);
        if (!c.connect) EXPECT_EQ(ask.at(0).at(0).toString(), c.name);
        const StationProfile* s = Find(c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->Server, c.server);
        EXPECT_EQ(s->Protocol, c.protocol);
        EXPECT_EQ(s->Encoder, c.encoder);
        EXPECT_EQ(s->Bitrate, c.bitrate);
        EXPECT_EQ(s->Mode, c.mode);
        EXPECT_EQ(s->SampleRate, c.rate);
        EXPECT_EQ(s->ExtraJitter, c.extra);
        EXPECT_EQ(s->DynamicJitter, c.dynamic);
        EXPECT_STREQ(s->User, c.user);
        EXPECT_STREQ(s->Password, c.password);
        EXPECT_STREQ(s->SecureSeed, c.seed);
        EXPECT_EQ(Current(), c.name);
        EXPECT_EQ(chooser->currentPhonebook, 1);
    }
}

TEST_F(Links, RefusedLinksStoreNothingAndSayWhy) {
    struct Refused {
        QString link;
        QString why;  // a part of the reason the chooser gives
    };
    std::vector<Refused> refused = {{"veskstudio", "not a station link"},
                                    {"veskx://studio", "not a station link"},
                                    {"http://studio", "not a station link"},
                                    {"vesk://", "names no server"},
                                    {"vesk://?Name=x", "names no server"},
                                    {"vesk://a?Protocol=1", "protocol 1,"},
                                    {"vesk://a?Protocol=31", "protocol 31,"},
                                    {"vesk://s9?Protocol=99", "protocol 99,"},
                                    {"vesk://a?Codec=-1", "codec -1,"},
                                    {"vesk://a?Codec=34", "codec 34,"},
                                    {"vesk://a?Codec=259", "codec 259,"},
                                    {"vesk://Default%20User@a", "default account"},
                                    {"vesk://a?Username=default%20user", "default account"},
                                    {"vesk://u@a?Username=DEFAULT USER&Connect=1", "default account"},
                                    {"vesk://" + QString(200, 'h'), "names no server"}};
    // Encoder types the table does not offer.
    for (int t = 0; t < 32; ++t)
        if (GetEncoderCapabilities(t, 0)->channels[0] == 0)
            refused.push_back({QString("vesk://a?Codec=%1").arg(t), QString("codec %1,").arg(t)});
    const StationProfile before = chooser->currentProfile;
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.link.toStdString());
        QSignalSpy ask(chooser.get(), &choosestation::AskToCall);
        EXPECT_FALSE(chooser->AddStationFromURI(r.link));
        EXPECT_TRUE(chooser->LinkRefusal().contains(r.why)) << chooser->LinkRefusal().toStdString();
        EXPECT_EQ(ask.count(), 0);
        EXPECT_EQ(Web()->count, 0);
        EXPECT_EQ(memcmp(&before, &chooser->currentProfile, sizeof before), 0);
    }
    EXPECT_FALSE(QFile::exists(inipath + "Phonebooks/URI.csv") && Web()->count > 0);

    // Before the phonebooks are loaded nothing is stored.
    chooser = std::make_unique<choosestation>();
    QSignalSpy ask(chooser.get(), &choosestation::AskToCall);
    EXPECT_FALSE(chooser->AddStationFromURI("vesk://early"));
    EXPECT_TRUE(chooser->LinkRefusal().contains("not loaded yet"));
    EXPECT_EQ(ask.count(), 0);
}

// A link that names no codec is stored with one this build can send, read back from URI.csv
// after a restart; one that names a codec this build cannot send is stored as it came, and the
// chooser says why it cannot be called.
TEST_F(Links, ALinkWithoutACodecGetsOneThisBuildCanSend) {
    const struct {
        const char* link;
        const char* name;
        int encoder;
    } cases[] = {{"vesk://studio:5004", "studio:5004", kDefaultSendCodec.encoder},
                 {"vesk://wide?Channels=2&Samplerate=44100", "wide", kDefaultSendCodec.encoder},
                 {"vesk:sip?Protocol=34", "sip", 9},
                 {"vesk://he?Codec=3", "he", 3}};
    for (const auto& c : cases) ASSERT_FALSE(chooser->AddStationFromURI(c.link)) << c.link;
    Make();
    QFile file(inipath + "Phonebooks/URI.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_EQ(stored.count(",AAC-LC,"), 2) << stored.constData();
    EXPECT_EQ(stored.count(",AAC-HE,"), 1) << stored.constData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const StationProfile* s = Find(c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Encoder, c.encoder);
        EXPECT_EQ(EncoderAvailable(s->Encoder), c.encoder != 3);
        EXPECT_EQ(choosestation::SendRefusal(*s).isEmpty(), c.encoder != 3);
        int list[kMaxEncoderBitrates + 1] = {};
        const int n = GetEncoderBitrates(list, s->Encoder, s->Mode, s->SampleRate);
        EXPECT_NE(std::find(list, list + n, s->Bitrate), list + n) << s->Bitrate;
    }
    EXPECT_EQ(choosestation::SendRefusal(*Find("he")), "AAC-HE cannot be sent by this build");
}

TEST_F(Links, SameNameReplacesInPlaceAndSurvivesARestart) {
    ASSERT_FALSE(chooser->AddStationFromURI("vesk://one?Name=First"));
    ASSERT_FALSE(chooser->AddStationFromURI("vesk://two?Name=Second"));
    ASSERT_FALSE(chooser->AddStationFromURI("vesk://three?Name=first"));
    ASSERT_FALSE(chooser->AddStationFromURI("vesk://changed:6000?Name=First&Bitrate=96000"));
    ASSERT_EQ(Web()->count, 3);
    EXPECT_STREQ(Web()->profiles[0]->Server, "changed:6000");
    EXPECT_EQ(Web()->profiles[0]->Bitrate, 96000);
    EXPECT_STREQ(Web()->profiles[2]->Server, "three");
    EXPECT_EQ(Current(), "First");

    ASSERT_FALSE(chooser->AddStationFromURI("vesk://multi?Name=Line%0Aone%0D%0Atwo,%22q%22"));
    Make();
    ASSERT_EQ(Web()->count, 4);
    const StationProfile* s = Find("Line\none\r\ntwo,\"q\"");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->Server, "multi");
}

TEST_F(Links, PythonEncodedLinks) {
    if (!haveProgram("python3")) GTEST_SKIP() << "python3 missing";
    const std::string script = dir->path() + "/links.py";
    QFile f(QString::fromStdString(script));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"PY(
from urllib.parse import quote, urlencode
names = ["Studio Ä & Ö", "a=b&c", "new\nline", "百花 🎙", "plus+sign", "semi;colon#hash", "50% off"]
for i, n in enumerate(names):
    q = urlencode({"Name": n, "Password": "p w&%d" % i, "Codec": "9", "Protocol": "39"}, quote_via=quote)
    print("vesk://%s@host%d.example:%d?%s" % (quote("us er/" + str(i), safe=""), i, 5000 + i, q))
)PY");
    f.close();
    std::string out;
    ASSERT_EQ(runCommand("python3 " + script, &out), 0) << out;
    const QStringList names = {"Studio Ä & Ö", "a=b&c",           "new\nline", "百花 🎙",
                               "plus+sign",    "semi;colon#hash", "50% off"};
    const QStringList links = QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(links.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(links[i].toStdString());
        EXPECT_FALSE(chooser->AddStationFromURI(links[i]));
    }
    Make();
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const StationProfile* s = Find(names[i]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(QString::fromUtf8(s->Server), QString("host%1.example:%2").arg(i).arg(5000 + i));
        EXPECT_EQ(QString::fromUtf8(s->User), QString("us er/%1").arg(i));
        EXPECT_EQ(QString::fromUtf8(s->Password), QString("p w&%1").arg(i));
        EXPECT_EQ(s->Protocol, 39);
        EXPECT_EQ(s->Encoder, 9);
    }
}

TEST_F(Links, FullWebLinksPhonebookRefusesANewName) {
    for (int i = 0; i < PhoneBook::kMaxStations; ++i) {
        StationProfile s;
        memset(&s, 0, sizeof s);
        snprintf(s.name, sizeof s.name, "Filler %d", i);
        snprintf(s.Server, sizeof s.Server, "10.0.%d.%d", i / 250, i % 250);
        s.Protocol = 32;
        ASSERT_EQ(Web()->AddProfile(&s), 0);
    }
    chooser->NewSelection(0, 0);
    const QString before = Current();
    QSignalSpy ask(chooser.get(), &choosestation::AskToCall);
    EXPECT_FALSE(chooser->AddStationFromURI("vesk://newcomer?Connect=1"));
    EXPECT_FALSE(chooser->AddStationFromURI("vesk://newcomer"));
    EXPECT_TRUE(chooser->LinkRefusal().contains("is full")) << chooser->LinkRefusal().toStdString();
    EXPECT_EQ(ask.count(), 0);
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(chooser->currentPhonebook, 0);
    // A station of the same name is still replaced.
    EXPECT_TRUE(chooser->AddStationFromURI("vesk://replaced?Name=Filler%20999&Connect=1"));
    EXPECT_EQ(Current(), "Filler 999");
    EXPECT_STREQ(Web()->profiles[999]->Server, "replaced");
}

}  // namespace
