// The station editor on the offscreen platform: every protocol's field table, every offered
// codec's channel, rate, bitrate and frames lists against the engine's capability and bitrate
// tables, and what OK hands to the chooser (add and edit, jitter, default account, long texts,
// encoder types the table does not know).
#include "addstation.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "../control/GuiTestSupport.h"
#include "StationTestSupport.h"
#include "capabilities.h"
#include "installationid.h"
#include "programwide.h"

using namespace vesktest;

Q_DECLARE_METATYPE(StationProfile)

QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << "x" << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
QT_END_NAMESPACE

namespace {

StationProfile Station(int protocol, int encoder, int rate = 48000, int mode = 1, int bitrate = 64000) {
    StationProfile s;
    memset(&s, 0, sizeof s);
    strcpy(s.name, "Studio");
    strcpy(s.Server, "192.0.2.1:5004");
    s.Protocol = protocol;
    s.Encoder = static_cast<int8_t>(encoder);
    s.SampleRate = rate;
    s.Mode = static_cast<int8_t>(mode);
    s.Bitrate = bitrate;
    s.ExtraJitter = 100;
    s.Frames = 1;
    return s;
}

QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

struct Editor : ::testing::Test {
    void SetUp() override {
        GuiApp();
        qRegisterMetaType<StationProfile>("StationProfile");
        dir = std::make_unique<TempDir>();
        const QString folder = QString::fromStdString(dir->path()) + "/";
        settings = std::make_unique<QSettings>(folder + "settings.ini", QSettings::IniFormat);
        inisettings = settings.get();
        ASSERT_TRUE(LoadInstallationId(folder));
        editor = std::make_unique<addstation>();
    }
    void TearDown() override {
        editor.reset();
        inisettings = nullptr;
        settings.reset();
    }
    void Edit(StationProfile s, int phonebook = 3, int index = 7) {
        editor->hide();
        editor->ShowActionIsEdit(&s, phonebook, index);
        editor->show();
    }
    template <class T = QWidget>
    T* W(const char* name) {
        T* w = editor->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    bool Shown(const char* name) { return !W(name)->isHidden(); }
    // OK pressed; the record handed on (the test fails when none was).
    StationProfile Ok(int* phonebook = nullptr, int* index = nullptr) {
        QSignalSpy spy(editor.get(), &addstation::AddLocalStation);
        QTest::mouseClick(W<QPushButton>("OK"), Qt::LeftButton);
        EXPECT_EQ(spy.count(), 1);
        if (spy.count() != 1) return StationProfile{};
        if (phonebook) *phonebook = spy.at(0).at(1).toInt();
        if (index) *index = spy.at(0).at(2).toInt();
        return spy.at(0).at(0).value<StationProfile>();
    }
    void Choose(const char* box, const QString& text) {
        auto* c = W<QComboBox>(box);
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << box << " " << text.toStdString();
        c->setCurrentIndex(i);
    }
    void Type(const char* field, const QString& text) {
        auto* e = W<QLineEdit>(field);
        e->clear();
        QTest::keyClicks(e, text);
    }

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<addstation> editor;
};

TEST_F(Editor, EveryProtocolShowsItsFields) {
    // Groups: jitter, format, title, stun, password, user, mount, description, answer format.
    const char* groups[] = {"Jitterbuffer", "Format", "Title",       "Stun",        "Password",
                            "User",         "Mount",  "Description", "AnswerFormat"};
    const std::map<int, const char*> table = {
        {0, "SSSHSSSSH"},  {2, "SSSHSHSSH"},  {32, "SSHHHHHHH"}, {38, "SSHHHHHHH"}, {40, "SSHHHHHHH"},
        {41, "SSHHHHHHH"}, {34, "SSHSSSHHH"}, {39, "SSHSSSHHH"}, {44, "SSHSSSHHH"}, {35, "SHHHHHHHH"},
        {36, "HSHHHHHHH"}, {42, "HSHHHHHHH"}, {43, "HSHHHHHHH"}, {37, "HHHHHHHHH"}};
    for (const auto& [protocol, shown] : table) {
        SCOPED_TRACE(protocol);
        Edit(Station(protocol, 9));
        for (int g = 0; g < 9; ++g) EXPECT_EQ(Shown(groups[g]), shown[g] == 'S') << groups[g];
        const bool talkBack =
            protocol == 32 || protocol == 34 || protocol == 37 || protocol == 38 || protocol == 44;
        EXPECT_EQ(Shown("pushtotalk"), talkBack);
        for (const char* never : {"checkVideoOn", "ClearMode", "Redial", "autorecord", "pushTestPort"})
            EXPECT_FALSE(Shown(never)) << never;
        EXPECT_EQ(Shown("UseDefaultUser"), Shown("User"));
        // The protocol list shows the station's protocol; for 40 and 41 the entry before them;
        // for a code it does not list, its first entry.
        const std::map<int, int> shownAs = {{32, 32}, {38, 38}, {34, 34}, {40, 34}, {41, 34},
                                            {35, 35}, {36, 36}, {2, 2},   {0, 0}};
        const auto listed = shownAs.find(protocol);
        EXPECT_EQ(W<QComboBox>("Protocol")->currentData().toInt(),
                  listed != shownAs.end() ? listed->second : 32);
        EXPECT_EQ(editor->editProfile.Protocol, protocol);
    }
}

TEST_F(Editor, EveryOfferedCodecOffersWhatTheTablesAllow) {
    QStringList offered;
    for (int t = 0; t <= 33; ++t)
        if (GetEncoderCapabilities(t, 0)->channels[0] != 0)
            offered << GetEncoderCapabilities(t, 0)->shortName;
    Edit(Station(32, 9));
    QStringList sorted = offered;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(Items(W<QComboBox>("Format")), sorted);
    auto* channels = W<QComboBox>("channels");
    auto* rates = W<QComboBox>("Samplerate");
    auto* bitrates = W<QComboBox>("Bitrate");
    int combinations = 0;
    for (int t = 0; t <= 31; ++t) {
        const EncoderCapabilities* row = GetEncoderCapabilities(t, 0);
        if (row->channels[0] == 0) continue;
        // A short name shared by two rows stands for the lower type.
        if (offered.indexOf(row->shortName) != offered.lastIndexOf(row->shortName) &&
            offered.indexOf(row->shortName) != t)
            continue;
        SCOPED_TRACE(row->shortName);
        Choose("Format", row->shortName);
        EXPECT_EQ(editor->editProfile.Encoder, t);
        QList<int> counts;
        for (int i = 0; i < channels->count(); ++i) counts << channels->itemData(i).toInt();
        QList<int> expectedCounts;
        for (int i = 0; row->channels[i] != 0; ++i) expectedCounts << row->channels[i];
        EXPECT_EQ(counts, expectedCounts);
        QStringList expectedRates;
        for (int i = 0; row->samplerates[i] != 0; ++i) expectedRates << QString::number(row->samplerates[i]);
        EXPECT_EQ(Items(rates), expectedRates);
        for (int c = 0; c < channels->count(); ++c) {
            if (!channels->isEnabled()) channels->setEnabled(true);
            channels->setCurrentIndex(c);
            for (int r = 0; r < rates->count(); ++r) {
                rates->setCurrentIndex(r);
                const int rate = rates->currentText().toInt();
                if (t == 0 && rate < 32000) {
                    EXPECT_FALSE(channels->isEnabled());
                    EXPECT_EQ(editor->editProfile.Mode, 1);
                }
                int list[40] = {};
                const int n = GetEncoderBitrates(list, t, editor->editProfile.Mode, rate);
                QStringList expected;
                for (int i = 0; i < n; ++i) expected << QString::number(list[i]);
                EXPECT_EQ(Items(bitrates), expected) << "rate " << rate;
                EXPECT_EQ(editor->editProfile.SampleRate, rate);
                EXPECT_EQ(editor->editProfile.Bitrate, bitrates->currentText().toInt());
                const bool framed = t <= 5 || t == 12;
                EXPECT_EQ(Shown("frames"), framed);
                EXPECT_EQ(W<QComboBox>("frames")->count(), 4);
                ++combinations;
            }
        }
    }
    EXPECT_GT(combinations, 60);
}

// The codecs this build cannot send stay in the list, disabled with a tooltip, so that they
// cannot be picked; a stored station that uses one still opens showing it.
TEST_F(Editor, CodecsThisBuildCannotSendAreListedDisabled) {
    Edit(Station(32, 9));
    auto* format = W<QComboBox>("Format");
    auto* model = qobject_cast<QStandardItemModel*>(format->model());
    ASSERT_NE(model, nullptr);
    QStringList disabled;
    for (int i = 0; i < format->count(); ++i) {
        const bool enabled = model->item(i)->isEnabled();
        const QString tip = format->itemData(i, Qt::ToolTipRole).toString();
        if (!enabled) disabled << format->itemText(i);
        EXPECT_EQ(tip.isEmpty(), enabled) << format->itemText(i).toStdString();
        if (!enabled) EXPECT_EQ(tip, format->itemText(i) + " cannot be sent by this build");
    }
    for (const char* codec : {"AAC-HE", "AAC-HEv2", "AAC-LD", "AAC-ELD"})
        EXPECT_TRUE(disabled.contains(codec)) << codec;
    for (const char* codec : {"AAC-LC", "MP2", "G722", "Opus Audio", "L16"})
        EXPECT_FALSE(disabled.contains(codec)) << codec;

    // A click in the open list does not pick a disabled entry.
    format->showPopup();
    QAbstractItemView* view = format->view();
    const QModelIndex he = model->index(format->findText("AAC-HE"), 0);
    view->scrollTo(he);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(he).center());
    format->hidePopup();
    EXPECT_EQ(format->currentText(), "G722");
    EXPECT_EQ(editor->editProfile.Encoder, 9);

    StationProfile stored = Station(32, 3);
    Edit(stored);
    EXPECT_EQ(format->currentText(), "AAC-HE");
    EXPECT_EQ(Ok().Encoder, 3);
}

TEST_F(Editor, FramesShowTheGrossBitrateAndPacketRate) {
    Edit(Station(32, 0, 48000, 1, 128000));
    EXPECT_EQ(Items(W<QComboBox>("frames")), QStringList({"1 Rb=143744 p/s=41", "2 Rb=135872 p/s=20",
                                                          "3 Rb=133248 p/s=13", "4 Rb=131936 p/s=10"}));
    Edit(Station(32, 12, 48000, 2, 492000));
    ASSERT_EQ(W<QComboBox>("Bitrate")->currentText(), "492000");
    EXPECT_EQ(Items(W<QComboBox>("frames")), QStringList({"1 Rb=528000 p/s=93", "2 Rb=588000 p/s=250",
                                                          "3 Rb=684000 p/s=500", "4 Rb=780000 p/s=750"}));
    // The stored choice is shown and stored again.
    StationProfile s = Station(32, 0, 48000, 2, 128000);
    s.Frames = 3;
    Edit(s);
    EXPECT_EQ(W<QComboBox>("frames")->currentIndex(), 2);
    EXPECT_EQ(Ok().Frames, 3);
}

TEST_F(Editor, ProtocolChangesSetTheirCodecs) {
    Edit(Station(32, 9));
    Choose("Protocol", "RTP Multicast receiver");
    EXPECT_EQ(editor->editProfile.Encoder, 33);
    for (const char* hidden : {"Format", "Samplerate", "Bitrate", "frames", "User", "Password", "Title"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("Jitterbuffer"));
    Choose("Protocol", "RTP");
    EXPECT_EQ(editor->editProfile.Encoder, 25);
    EXPECT_EQ(editor->editProfile.SampleRate, 48000);
    EXPECT_EQ(editor->editProfile.Bitrate, 64000);
    for (const char* shown : {"Samplerate", "Bitrate", "channels", "Format"})
        EXPECT_TRUE(Shown(shown)) << shown;

    // The own protocol's codec is the sendable default (its own would be AAC-HE).
    Edit(Station(37, 9));
    EXPECT_EQ(editor->editProfile.Encoder, kDefaultSendCodec.encoder);
    EXPECT_TRUE(EncoderAvailable(editor->editProfile.Encoder));
    EXPECT_EQ(editor->editProfile.Bitrate, kDefaultSendCodec.bitrate);
    EXPECT_EQ(editor->editProfile.SampleRate, kDefaultSendCodec.sampleRate);
    EXPECT_TRUE(Shown("channels"));
    EXPECT_EQ(Ok().Protocol, 37);
}

// Stations whose forms differ most: fields of every protocol column, a frames list with long
// texts, the default account, a codec without lists.
std::vector<std::pair<const char*, StationProfile>> StationsOfEveryShape() {
    StationProfile withDefault = Station(34, 9);
    strcpy(withDefault.User, "Default user");
    return {{"RTP G722", Station(32, 9)},
            {"SIP MP2 128 kbit/s", Station(34, 0, 48000, 2, 128000)},
            {"Icecast MP2", Station(0, 0, 44100, 2, 192000)},
            {"own protocol", Station(37, 9)},
            {"multicast receiver", Station(35, 9)},
            {"SIP default account", withDefault},
            {"RTP ULCC", Station(32, 12, 48000, 2, 0)}};
}

// Every field the form shows gets the room it asks for: the dialog's one size is no squeeze.
void ExpectRoomForEveryField(addstation* editor, const char* station) {
    for (QWidget* w : editor->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->parentWidget() == nullptr || w->parentWidget()->objectName() != "frame")
            continue;
        EXPECT_GE(w->width(), w->minimumSizeHint().width())
            << station << ": " << w->objectName().toStdString();
        EXPECT_GE(w->width(), w->minimumWidth()) << station << ": " << w->objectName().toStdString();
    }
}

TEST_F(Editor, OpensAtOneSizeWhicheverStationItShows) {
    QSize first;
    for (int round = 0; round < 2; ++round)
        for (const auto& [name, station] : StationsOfEveryShape()) {
            Edit(station);
            QCoreApplication::processEvents();
            if (!first.isValid()) first = editor->size();
            EXPECT_EQ(editor->size(), first) << name << ", opening " << round + 1;
            ExpectRoomForEveryField(editor.get(), name);
        }
    // A protocol or codec chosen while the editor is open leaves its size alone, and so does the
    // next opening.
    Edit(Station(32, 9));
    for (const char* protocol : {"SIP", "Icecast", "RTP"}) {
        Choose("Protocol", protocol);
        Choose("Format", "MP2");
        Choose("Bitrate", W<QComboBox>("Bitrate")->itemText(W<QComboBox>("Bitrate")->count() - 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->size(), first) << protocol;
        ExpectRoomForEveryField(editor.get(), protocol);
    }
    Edit(Station(32, 9));
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->size(), first);
    EXPECT_EQ(settings->value("Geometry/EditStation").toRect().size(), first);
}

TEST_F(Editor, OpensAtItsStoredGeometry) {
    // A small font, so that the form fits well inside the test platform's 800 x 600 screen.
    const QRect stored(16, 12, 740, 560);
    settings->setValue("Geometry/EditStation", stored);
    editor = std::make_unique<addstation>();
    editor->setFont(QFont(editor->font().family(), 6));
    for (const auto& [name, station] : StationsOfEveryShape()) {
        Edit(station);
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->geometry(), stored) << name;
    }
    // The size the user gives it is the one it opens at next time.
    const QRect moved(30, 20, 700, 540);
    editor->setGeometry(moved);
    QCoreApplication::processEvents();
    editor->hide();
    EXPECT_EQ(settings->value("Geometry/EditStation").toRect(), moved);
    Edit(Station(34, 0, 48000, 2, 128000));
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->geometry(), moved);
}

TEST_F(Editor, OkHandsOnTheRecord) {
    StationProfile templ = Station(34, 9);
    strcpy(templ.SecureSeed, "seed");
    strcpy(templ.Folder, "News");
    strcpy(templ.StreamIcon, "icon.png");
    templ.Locked = 1;
    editor->ShowActionIsAdd(&templ);
    editor->show();
    EXPECT_EQ(editor->windowTitle(), "Add a station");
    EXPECT_FALSE(W<QPushButton>("OK")->isEnabled());
    Type("Name", "New one");
    EXPECT_TRUE(W<QPushButton>("OK")->isEnabled());
    Type("Jitterbuffer", "150");
    Type("dynjitterbuffer", "40");
    int phonebook = -1, index = 0;
    StationProfile s = Ok(&phonebook, &index);
    EXPECT_EQ(phonebook, 0);
    EXPECT_EQ(index, -1);
    EXPECT_STREQ(s.name, "New one");
    EXPECT_STREQ(s.Server, "192.0.2.1:5004");
    EXPECT_STREQ(s.SecureSeed, "");
    EXPECT_STREQ(s.Folder, "");
    EXPECT_STREQ(s.StreamIcon, "icon.png");
    EXPECT_EQ(s.Locked, 0);
    EXPECT_EQ(s.VideoBitrate, 2000);
    EXPECT_EQ(s.VideoFFInterval, 500);
    EXPECT_EQ(StationLatencyWord(s), 150u + 40u * 65536u);
    EXPECT_EQ(s.AnswerMode, 255);

    // A jitter out of range keeps the low half; the dynamic jitter replaces the high half.
    StationProfile old = Station(32, 9);
    old.ExtraJitter = 200;
    old.DynamicJitter = 200;
    Edit(old, 4, 9);
    EXPECT_EQ(editor->windowTitle(), "Edit station");
    Type("Jitterbuffer", "12000");
    Type("dynjitterbuffer", "40");
    s = Ok(&phonebook, &index);
    EXPECT_EQ(phonebook, 4);
    EXPECT_EQ(index, 9);
    EXPECT_EQ(s.ExtraJitter, 200);
    EXPECT_EQ(s.DynamicJitter, 40);

    // Clearing the name disables OK; Cancel hands nothing on.
    Edit(Station(32, 9));
    Type("Name", "");
    EXPECT_FALSE(W<QPushButton>("OK")->isEnabled());
    QSignalSpy added(editor.get(), &addstation::AddLocalStation);
    QSignalSpy hidden(editor.get(), &addstation::hideme);
    QTest::mouseClick(W<QPushButton>("Cancel"), Qt::LeftButton);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(hidden.count(), 1);
}

TEST_F(Editor, DefaultAccountBox) {
    StationProfile s = Station(34, 9);
    strcpy(s.User, "DEFAULT USER");
    strcpy(s.Password, "secret");
    Edit(s);
    EXPECT_TRUE(W<QCheckBox>("UseDefaultUser")->isChecked());
    EXPECT_FALSE(W<QLineEdit>("User")->isEnabled());
    EXPECT_FALSE(Shown("Password"));
    EXPECT_STREQ(Ok().User, "Default user");

    Edit(Station(34, 9));
    Type("User", "me");
    W<QCheckBox>("UseDefaultUser")->setChecked(true);
    EXPECT_EQ(W<QLineEdit>("User")->text(), "Default user");
    W<QCheckBox>("UseDefaultUser")->setChecked(false);
    EXPECT_EQ(W<QLineEdit>("User")->text(), "");
    EXPECT_TRUE(Shown("Password"));
    Type("User", "me");
    EXPECT_STREQ(Ok().User, "me");
}

TEST_F(Editor, LongTextsAreCutWhileTypedAndNeverStoredEmpty) {
    Edit(Station(0, 25));
    const QString name = QString(254, 'a') + QString::fromUtf8("é");  // 256 bytes
    W<QLineEdit>("Name")->setText(name);
    W<QLineEdit>("Password")->setText(QString(300, 'p'));
    W<QLineEdit>("Mount")->setText(QString(85, QChar(0x65E5)));  // 255 bytes: kept whole
    const StationProfile s = Ok();
    EXPECT_EQ(QString::fromUtf8(s.name), QString(254, 'a'));
    EXPECT_EQ(strlen(s.Password), 255u);
    EXPECT_EQ(QString::fromUtf8(s.Mount), QString(85, QChar(0x65E5)));
}

TEST_F(Editor, UnknownEncoderTypesOpenAsG722) {
    for (int type : {-1, -128, 34, 100, 127}) {
        SCOPED_TRACE(type);
        Edit(Station(32, type, 44100, 2, 256000));
        EXPECT_EQ(editor->editProfile.Encoder, 9);
        EXPECT_EQ(W<QComboBox>("Format")->currentText(), "G722");
        const StationProfile s = Ok();
        EXPECT_EQ(s.Encoder, 9);
        EXPECT_EQ(s.SampleRate, 48000);
        EXPECT_EQ(s.Mode, 1);
    }
}

TEST_F(Editor, Mp2BelowThirtyTwoKilohertzIsMono) {
    Edit(Station(32, 0, 48000, 2, 128000));
    EXPECT_TRUE(W<QComboBox>("channels")->isEnabled());
    Choose("Samplerate", "24000");
    EXPECT_FALSE(W<QComboBox>("channels")->isEnabled());
    EXPECT_EQ(Ok().Mode, 1);
    Edit(Station(32, 0, 24000, 1, 64000));
    Choose("Samplerate", "48000");
    EXPECT_TRUE(W<QComboBox>("channels")->isEnabled());
    // A codec that lacks the rate takes its middle entry.
    Edit(Station(32, 0, 16000, 1, 64000));
    Choose("Format", "AAC-LC");
    EXPECT_EQ(editor->editProfile.SampleRate, 48000);
    EXPECT_EQ(Items(W<QComboBox>("Samplerate")), QStringList({"44100", "48000"}));
}

// Edit, then OK without a change, hands on the stored record: a bit rate, sample rate or channel
// mode that the codec's lists lack is shown (with a tooltip saying so) and kept, as are a
// frames value of 0, texts in another encoding and jitter values the fields do not take.
TEST_F(Editor, OkWithoutAChangeKeepsWhatTheListsLack) {
    struct Case {
        const char* what;
        int protocol, encoder, rate, mode, bitrate;
        const char* list;   // the list that shows a stored value it does not offer
        const char* shown;  // that value's text, current in the list
    };
    const Case cases[] = {
        {"AAC-LC below its bit rates", 32, 25, 48000, 1, 32000, "Bitrate", "32000"},
        {"AAC-LC at a rate it lacks", 34, 25, 32000, 1, 64000, "Samplerate", "32000"},
        {"G722 in stereo", 32, 9, 48000, 2, 64000, "channels", "Stereo"},
        {"Opus at a bit rate between two", 38, 22, 48000, 1, 20000, "Bitrate", "20000"},
        {"MP2 with an odd channel count", 0, 0, 48000, 3, 64000, "channels", "3"},
        {"Follow caller", 32, 32, 44100, 2, 96000, "Bitrate", "96000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationProfile stored = Station(c.protocol, c.encoder, c.rate, c.mode, c.bitrate);
        stored.AnswerMode = 255;
        stored.Frames = 0;
        Edit(stored);
        auto* list = W<QComboBox>(c.list);
        EXPECT_EQ(list->currentText(), c.shown);
        EXPECT_EQ(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString(),
                  "As stored with the station; the codec does not offer it");
        stationtest::ExpectSameStation(Ok(), stored, c.what);
    }

    // Texts in another encoding and jitter values outside what the fields take.
    StationProfile odd = Station(34, 9);
    odd.AnswerMode = 255;
    strcpy(odd.name, "Caf\xe9 Studio");
    strcpy(odd.Password, "p\xe4ss");
    odd.ExtraJitter = 12000;
    odd.DynamicJitter = -5;
    Edit(odd);
    stationtest::ExpectSameStation(Ok(), odd, "texts and jitter");
}

// Once the user changes what a list depends on, the list offers only what the codec allows;
// going back shows the stored value again. A value the user picks is stored.
TEST_F(Editor, AStoredValueTheListLacksGoesWhenTheUserChangesIt) {
    Edit(Station(32, 25, 48000, 1, 32000));
    auto* bitrates = W<QComboBox>("Bitrate");
    EXPECT_EQ(Items(bitrates).first(), "32000");
    Choose("channels", "Stereo");
    EXPECT_FALSE(Items(bitrates).contains("32000"));
    EXPECT_EQ(editor->editProfile.Bitrate, 256000) << "the middle of the stereo list";
    Choose("channels", "Mono");
    EXPECT_EQ(Items(bitrates).first(), "32000") << "shown again with the stored channels";
    EXPECT_EQ(bitrates->currentText(), "256000") << "the user's choice stays current";
    Choose("Bitrate", "32000");
    EXPECT_EQ(Ok().Bitrate, 32000);

    Edit(Station(32, 25, 48000, 1, 32000));
    Choose("Bitrate", "64000");
    EXPECT_EQ(Ok().Bitrate, 64000);

    StationProfile frames = Station(32, 0, 48000, 1, 64000);
    frames.Frames = 0;
    Edit(frames);
    EXPECT_EQ(W<QComboBox>("frames")->currentIndex(), 0);
    Choose("frames", W<QComboBox>("frames")->itemText(1));
    Choose("frames", W<QComboBox>("frames")->itemText(0));
    EXPECT_EQ(Ok().Frames, 1) << "picked";
}

// Random records of every kind the station files hold: Edit and OK change only what the field
// table decides for fields the form does not show (answer mode, push-to-talk).
TEST_F(Editor, OkWithoutAChangeKeepsRandomRecords) {
    std::mt19937 rng(50);
    int checked = 0;
    while (checked < 150) {
        StationProfile stored = stationtest::CanonicalStation(rng);
        // Records the editor rewrites by rule whatever was stored: the own protocol's fixed codec,
        // "No encoding" outside a multicast receiver, a codec the table does not know.
        if (stored.Protocol == 37 || stored.Encoder == 33 || stored.Encoder < 0) continue;
        const std::string where = std::to_string(checked) + " protocol " + std::to_string(stored.Protocol) +
                                  " encoder " + std::to_string(stored.Encoder);
        Edit(stored);
        StationProfile expected = stored;
        expected.AnswerMode = 255;
        const int p = stored.Protocol;
        if (!(p == 32 || p == 34 || p == 38 || p == 44)) expected.Pushtotalk = 0;
        stationtest::ExpectSameStation(Ok(), expected, where);
        ++checked;
    }
}

}  // namespace
