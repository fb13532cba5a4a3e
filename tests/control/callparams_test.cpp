// Call parameters handed over as JSON, the SIP reason texts and the hosted-room links.
#include <gtest/gtest.h>

#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <vector>

#include "CallParameters.h"
#include "ControlTestSupport.h"

using namespace vesktest;

namespace {

struct Owner {
    QtAppFirst app;     // before the owner's worker thread starts
    CLiveLib owner;
    std::vector<int> codes;
    explicit Owner(int protocol = PROTO_RTP, int encoder = ENC_L16)
    {
        QtApp();
        owner.remoteStepPauseMs = 0;
        StationProfile s = MakeStation(protocol, encoder, 48000, 2);
        owner.NewProfile(&s);
        QObject::connect(&owner, &CLiveLib::UpdateCall, [this](QString, int code) { codes.push_back(code); });
    }
};

TEST(CallParameters, BadTextGivesEmptyMembers)
{
    const char* bad[] = {"", "\"D\":", "\"D\":1", "\"D\":[\"x\"]", "}{", "\"D\":\"x\"}, {\"A\":\"G722\"",
                         "\xff\xfe\"D\":\"x\"", "\"D\":{\"D\":\"x\"}"};
    for (const char* text : bad) {
        const CallParameters p = ParseCallParameters(QByteArray(text));
        EXPECT_TRUE(p.destination.isEmpty()) << text;
        EXPECT_TRUE(p.codec.isEmpty()) << text;
    }
    // A lone surrogate is replaced, not trusted.
    EXPECT_EQ(ParseCallParameters("\"D\":\"\\ud800\"").destination.size(), 1);
    const CallParameters p =
        ParseCallParameters("\"A\":\"G722\",\"D\":\"studio@127.0.0.1\",\"P\":\"SIP\",\"M\":\"Mono\",\"S\":\"48000\",\"B\":\"64000\"");
    EXPECT_EQ(p.codec, "G722");
    EXPECT_EQ(p.destination, "studio@127.0.0.1");
    EXPECT_EQ(p.protocol, "SIP");
    EXPECT_EQ(p.mode, "Mono");
    EXPECT_EQ(p.rate, "48000");
    EXPECT_EQ(p.bitrate, "64000");
}

TEST(CallParameters, ModeProtocolAndCodecTexts)
{
    struct Mode {
        const char* text;
        int channels;
    } modes[] = {{"Stereo", 2}, {"S", 2}, {"stereo", 1}, {"Mono", 1}, {"4-channel", 4}, {"5.1", 6},
                 {"6-ch", 6},   {"7.1", 8}, {"8-ch", 8},  {"", 1},     {"5.1 ", 1}};
    for (const Mode& m : modes)
        EXPECT_EQ(ChannelsFromModeText(m.text), m.channels) << m.text;
    struct Proto {
        const char* text;
        int code;
    } protos[] = {{"sip", 34}, {"SIP", 34}, {"Sc-Sip", 34}, {"rtp", 32}, {"SC-RTP", 38}, {"", -1}, {"udp", -1}};
    for (const Proto& p : protos)
        EXPECT_EQ(ProtocolFromText(p.text), p.code) << p.text;
    EXPECT_EQ(EncoderTypeFromName("G722"), ENC_G722);
    EXPECT_EQ(EncoderTypeFromName("AAC-LC"), 25);
    EXPECT_EQ(EncoderTypeFromName("g722"), -1) << "names compare exactly";
    EXPECT_EQ(EncoderTypeFromName(""), -1);
}

TEST(CallParameters, EmptyDestinationChangesNothing)
{
    Owner o;
    const StationProfile before = o.owner.station;
    o.owner.SetCallParametersFromRemote("\"A\":\"G722\",\"D\":\"\",\"P\":\"sip\",\"S\":\"48000\",\"B\":\"64000\"");
    o.owner.SetCallParametersFromRemote("not json at all {{{");
    o.owner.SetCallParametersFromRemote(nullptr);
    EXPECT_EQ(memcmp(&before, &o.owner.station, sizeof before), 0);
    EXPECT_TRUE(o.codes.empty());
}

TEST(CallParameters, AppliedParametersAndTheCallCodes)
{
    struct Case {
        const char* what;
        const char* json;
        int protocol, encoder;
        bool connected, talking;
        std::vector<int> codes;
        int wantProtocol, wantEncoder, wantRate, wantChannels, wantBitrate;
    } cases[] = {
        {"idle RTP station calls", "\"A\":\"G722\",\"D\":\"127.0.0.1:5004\",\"M\":\"Mono\",\"S\":\"48000\",\"B\":\"64000\"",
         PROTO_RTP, ENC_L16, false, false, {15, 22}, PROTO_RTP, ENC_G722, 48000, 1, 64000},
        {"connected, new protocol: disconnect first", "\"A\":\"Opus Audio\",\"D\":\"b@127.0.0.1\",\"P\":\"sip\",\"M\":\"Stereo\",\"B\":\"128000\"",
         PROTO_RTP, ENC_L16, true, false, {21, 15, 22}, PROTO_SIP, 22, 48000, 2, 128000},
        // Without "M" the mode means one channel.
        {"SIP stays SIP: no reconnect, microphone off", "\"D\":\"c@127.0.0.1\",\"P\":\"SIP\"",
         PROTO_SIP, ENC_G722, true, true, {23, 15, 22}, PROTO_SIP, ENC_G722, 48000, 1, 128000},
        {"waiting destination: no call", "\"D\":\"autoanswer\"",
         PROTO_RTP, ENC_L16, false, false, {15}, PROTO_RTP, ENC_L16, 48000, 1, 128000},
        {"destination that listens", "\"D\":\":5004\"", PROTO_RTP, ENC_L16, false, false, {15}, PROTO_RTP, ENC_L16, 48000, 1, 128000},
        {"follow caller becomes G.722", "\"D\":\"127.0.0.1\"", PROTO_RTP, ENC_FOLLOW_CALLER, false, false, {15, 22},
         PROTO_RTP, ENC_G722, 48000, 1, 64000},
        {"values the codec does not offer are ignored", "\"A\":\"G722\",\"D\":\"127.0.0.1\",\"M\":\"Stereo\",\"S\":\"8000\",\"B\":\"1\"",
         PROTO_RTP, ENC_L16, false, false, {15, 22}, PROTO_RTP, ENC_G722, 48000, 2, 128000},
    };
    for (const Case& c : cases) {
        Owner o(c.protocol, c.encoder);
        if (c.connected)
            o.owner.connectionState = ConnState::Ready;
        o.owner.talking = c.talking;
        o.owner.SetCallParametersFromRemote(c.json);
        QCoreApplication::processEvents();
        EXPECT_EQ(o.codes, c.codes) << c.what;
        EXPECT_EQ(o.owner.station.Protocol, c.wantProtocol) << c.what;
        EXPECT_EQ(o.owner.station.Encoder, c.wantEncoder) << c.what;
        EXPECT_EQ(o.owner.initLive.encoderType, c.wantEncoder) << c.what;
        EXPECT_EQ(o.owner.station.SampleRate, c.wantRate) << c.what;
        EXPECT_EQ(o.owner.station.Mode, c.wantChannels) << c.what;
        EXPECT_EQ(o.owner.station.Bitrate, c.wantBitrate) << c.what;
        EXPECT_EQ(o.owner.initLive.server, o.owner.station.Server) << c.what;
        o.owner.talking = false;
        o.owner.connectionState = ConnState::Idle;
    }
}

TEST(CallParameters, SipStationUsesTheDefaultAccountAndLongDestinationsAreCut)
{
    Owner o(PROTO_RTP, ENC_G722);
    std::string longDest(300, 'x');
    longDest.replace(250, 2, "\xc3\xa9");   // an é across the cut
    const std::string json = "\"D\":\"" + longDest + "\",\"P\":\"sip\"";
    o.owner.SetCallParametersFromRemote(json.c_str());
    EXPECT_STREQ(o.owner.station.User, "Default user");
    EXPECT_EQ(strlen(o.owner.station.Server), 255u);
    EXPECT_TRUE(QString::fromUtf8(o.owner.station.Server).startsWith(QString(250, 'x') + QChar(0xE9)));
}

TEST(SipReasons, TextsForTheLastStatus)
{
    struct Case {
        int status;
        const char* text;
    } cases[] = {{0, ""},
                 {-2, ""},
                 {100, "100 Trying"},
                 {180, "180 Ringing"},
                 {200, "200 OK"},
                 {302, "302 Moved Temporarily"},
                 {401, "401 Unauthorized"},
                 {480, "480 Temporarily Unavailable"},
                 {486, "486 Busy Here"},
                 {504, "504 Server Time-out"},
                 {580, "580 Precondition Failure"},
                 {603, "603 Decline"},
                 {608, "608 Rejected"},
                 {701, "701 Party Hangs Up"},
                 {999, "999"},
                 {499, "499"}};
    Owner o;
    for (const Case& c : cases) {
        o.owner.lastSipStatus = c.status;
        EXPECT_EQ(o.owner.getLastSIPresponce(), QString::fromLatin1(c.text)) << c.status;
    }
}

TEST(RoomLinks, StationTextsCannotChangeWhatTheLinkAsks)
{
    Owner o;
    strcpy_qrn(o.owner.station.name, "Studio 'A' & B?x=1#top\nline", sizeof o.owner.station.name);
    strcpy_qrn(o.owner.station.SecureSeed, "room/../42&c=evil", sizeof o.owner.station.SecureSeed);
    strcpy_qrn(o.owner.station.Hostcode, "h&c=1 2", sizeof o.owner.station.Hostcode);

    const QUrl console(o.owner.getMixingConsoleLink());
    EXPECT_EQ(console.scheme(), "https");
    EXPECT_EQ(console.host(), "rooms.veskkordanel.net");
    EXPECT_EQ(console.path(), "/live/livecontrol.php");
    const QUrlQuery q(console);
    EXPECT_EQ(q.queryItems().size(), 2);
    EXPECT_EQ(q.queryItemValue("name", QUrl::FullyDecoded), QString::fromUtf8(o.owner.station.name));
    EXPECT_EQ(q.queryItemValue("code", QUrl::FullyDecoded), "h&c=1 2");
    EXPECT_TRUE(console.fragment().isEmpty());

    const QUrl manager(o.owner.getManagerLink());
    EXPECT_EQ(manager.path(), "/my-room/");
    EXPECT_EQ(QUrlQuery(manager).queryItems().size(), 1);
    EXPECT_EQ(QUrlQuery(manager).queryItemValue("c", QUrl::FullyDecoded), "h&c=1 2");

    const QString mail = o.owner.getGuestInviteLink();
    ASSERT_TRUE(mail.startsWith("mailto:?SUBJECT="));
    EXPECT_FALSE(mail.contains('\n'));
    EXPECT_FALSE(mail.contains(' '));
    const QUrlQuery m(mail.mid(QStringLiteral("mailto:?").size()));
    EXPECT_EQ(m.queryItems().size(), 2) << "a station name adds no mail fields";
    EXPECT_EQ(m.queryItemValue("SUBJECT", QUrl::FullyDecoded), "Join '" + QString::fromUtf8(o.owner.station.name) + "'");
    const QString body = m.queryItemValue("BODY", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith("You have been invited to join '"));
    EXPECT_TRUE(body.contains("\n\nClick the link below\n\n"));
    const QUrl guest(body.section("\n\n", -1));
    EXPECT_EQ(guest.host(), "rooms.veskkordanel.net");
    EXPECT_EQ(guest.path(), "/connect-to/");
    EXPECT_EQ(QUrlQuery(guest).queryItems().size(), 1);
    EXPECT_EQ(QUrlQuery(guest).queryItemValue("c", QUrl::FullyDecoded), "room/../42&c=evil");
}

TEST(RoomLinks, HostIsASetting)
{
    Owner o;
    TempDir d;
    QSettings s(QString::fromStdString(d.file("s.ini")), QSettings::IniFormat);
    s.setValue("Options/RoomServiceHost", "127.0.0.1:8443");
    o.owner.ReadBuiltInSettings(s);
    EXPECT_TRUE(o.owner.getManagerLink().startsWith("https://127.0.0.1:8443/my-room/?c="));
    o.owner.guestName.clear();
    o.owner.NewGuestName(QString::fromUtf8("G\xc3\xa4st"));
    EXPECT_EQ(o.owner.guestName, QByteArray("G\xc3\xa4st"));
    o.owner.setAccessCode("1234");
    EXPECT_EQ(o.owner.accessCode, "1234");
}

}  // namespace
