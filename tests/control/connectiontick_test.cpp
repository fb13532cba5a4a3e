// The connection tick and the SIP station poll, driven by scripted SIP events: registration
// countdown texts and the IPv6-to-IPv4 fallback, registration and call failure codes, ringing
// with the notice and its blink, automatic answering, hang-ups, re-INVITEs that move the media,
// the far end's format for "Follow caller" stations, the connection time and the flags.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

#include "GuiTestSupport.h"
#include "Live2Lib.h"
#include "LiveMic.h"
#include "callwarning.h"
#include "jmad.h"
#include "programwide.h"
#include "ui_callwarning.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

// One UpdateCall signal as recorded by SipOwner. The signal passes the text first and the code
// second; here the code comes first, so expected lists read by code.
struct Code {
    int code;
    QString text;
    bool operator==(const Code& o) const { return code == o.code && text == o.text; }
};

// Lets GoogleTest print a Code in a failed comparison. It has to stand in the same namespace as
// Code to be found by argument lookup.
std::ostream& operator<<(std::ostream& os, const Code& c)
{
    return os << "{" << c.code << ", \"" << c.text.toStdString() << "\"}";
}

constexpr int kNone = -1;   // the poll word of no event

// Packs a poll word: status in the upper 16 bits, event in the lower 16. Event 1 with status 401
// (0x191) gives 0x01910001. The shift is done unsigned so that status -1 works too, giving
// 0xFFFF0001.
int Word(int event, int status)
{
    return static_cast<int>((static_cast<uint32_t>(status) << 16) | static_cast<uint32_t>(event & 0xFFFF));
}

// The widget application (and the environment it sets) exists before the owner starts its
// worker thread, which reads the environment.
struct GuiAppFirst {
    GuiAppFirst() { GuiApp(); }
};

// A SIP station's owner with an engine whose SIP poll answers from a script.
struct SipOwner {
    // Must remain the first member: it is built before the owner, which starts the worker thread.
    GuiAppFirst app;
    CLiveLib owner;
    std::vector<Code> codes;
    // The poll takes one entry per call from the front; an empty script answers with no event.
    std::deque<std::pair<int, QString>> script;     // poll word, remote name
    // A member and not a temporary, because initLive.sipServer is given a pointer into its bytes.
    QByteArray sipServer = "127.0.0.1:5090";

    explicit SipOwner(int protocol = PROTO_SIP, int encoder = ENC_G722)
    {
        GuiApp();
        // platform is one global object shared by all tests, so its call state is reset here and
        // again in the destructor; otherwise one test's call could reach into the next.
        platform.CallStatus(0, QString(), 34);
        StationProfile s = MakeStation(protocol, encoder, 48000, 1);
        strcpy_qrn(s.Server, "studio@127.0.0.1", sizeof s.Server);
        owner.NewProfile(&s);
        owner.Startlivelib(0);
        owner.initLive.sipServer = sipServer.data();
        owner.callParties = QStringList({"studio", "127.0.0.1"});
        // 100 is the length of one poll in milliseconds: a countdown of 10000 lasts 100 polls in
        // the tests below.
        owner.InitTimer(100);
        // A global blink counter. It starts from zero for each owner, or the place of the first
        // blink would depend on the tests that ran before.
        blinkcnt = 0;
        // Takes the place of the engine's SIP poll. It captures this object's address, so a
        // SipOwner must not be copied or moved.
        owner.sipPollForTest = [this](char* name, char*, char*) {
            if (script.empty())
                return kNone;
            auto next = script.front();
            script.pop_front();
            const QByteArray n = next.second.toUtf8();
            // Cuts the name to 255 bytes plus the closing zero. With an empty script the name
            // buffer is left alone.
            qstrncpy(name, n.constData(), 256);
            return next.first;
        };
        // Connected without a receiver object, so the lambda runs directly when the signal is
        // sent. The codes of a poll are therefore complete when NACIPTimer returns.
        QObject::connect(&owner, &CLiveLib::UpdateCall, [this](QString text, int code) { codes.push_back({code, text}); });
    }
    ~SipOwner() { platform.CallStatus(0, QString(), 34); }

    // Queues one event and polls once. With an empty script before it, the event is handled by the
    // time this returns.
    void Event(int event, int status, const QString& name = QStringLiteral("Studio"))
    {
        script.push_back({Word(event, status), name});
        owner.NACIPTimer();
    }
    // Polls that only let time pass: nothing is queued, so countdowns and blinks are all that can
    // act.
    void Polls(int n)
    {
        for (int i = 0; i < n; i++)
            owner.NACIPTimer();
    }
    bool NoticeShown() const { return platform.notice() != nullptr && platform.notice()->isVisible(); }
};

TEST(SipPoll, RegistrationCountdownFallsBackToIpv4ThenFails)
{
    SipOwner o;
    // A count of 3 turns the countdown and the failure reports on; with -1, as in the next test,
    // both are silent.
    o.owner.registerRetries = 3;
    o.owner.useIpv6 = 1;
    o.owner.connectionState = ConnState::Registering;
    o.owner.countdownMs = 10000;
    o.Polls(100);

    std::vector<Code> expected;
    // Polls 1 to 49 take the countdown from 9900 down to 5100, shown as two blanks. Poll 50
    // reaches 5000 and shows the first time, 00:05.
    for (int i = 0; i < 49; i++)
        expected.push_back({110, "  "});
    expected.push_back({110, "00:05"});
    // The seconds are cut off, not rounded: 4900 down to 4000 show 00:04 for ten polls, and 900
    // down to 0 show 00:00. Together with the 50 before, that makes 100 polls.
    for (int s = 4; s >= 0; s--)
        for (int i = 0; i < 10; i++)
            expected.push_back({110, QStringLiteral("00:0%1").arg(s)});
    // Running out over IPv6 is not yet a failure: code 180 announces the change, useIpv6 drops to
    // 0 and lastSipStatus stays 0. The empty 110 clears the countdown text.
    expected.push_back({180, "127.0.0.1:5090"});
    expected.push_back({110, ""});
    EXPECT_EQ(o.codes, expected);
    EXPECT_EQ(o.owner.useIpv6, 0);
    EXPECT_EQ(o.owner.lastSipStatus, 0);

    // The live screen connects again, now over IPv4; nobody answers either.
    o.codes.clear();
    // The second run starts with useIpv6 already 0, so the same silence now ends in code 182 and a
    // status of 504.
    o.owner.countdownMs = 10000;
    o.Polls(100);
    ASSERT_GE(o.codes.size(), 2u);
    EXPECT_EQ(o.codes[o.codes.size() - 2], (Code{182, "127.0.0.1:5090"}));
    EXPECT_EQ(o.codes.back(), (Code{110, ""}));
    EXPECT_EQ(o.owner.lastSipStatus, 504);
    EXPECT_EQ(o.owner.connectionState, ConnState::Registering) << "polling goes on";
    o.codes.clear();
    // Two more seconds of polling: a finished countdown must not report its end a second time.
    o.Polls(20);
    EXPECT_TRUE(o.codes.empty()) << "the countdown has run out";
}

TEST(SipPoll, RegistrationCountdownIsNotShownWithoutCountedFailures)
{
    SipOwner o;
    o.owner.registerRetries = -1;
    o.owner.connectionState = ConnState::Registering;
    o.owner.countdownMs = 10000;
    // 120 polls are 12 seconds, two more than the countdown, so the moment it runs out is covered
    // as well.
    o.Polls(120);
    EXPECT_TRUE(o.codes.empty());
    o.Event(SipEvent::RegistrationFailure, 408);
    o.Event(SipEvent::RegistrationFailure, -1);
    EXPECT_TRUE(o.codes.empty()) << "failures are ignored entirely";
}

TEST(SipPoll, RegistrationAnswers)
{
    struct Case {
        const char* what;
        // Events are given in order and each gets its own poll, so a row can show how an earlier
        // answer affects a later one.
        std::vector<std::pair<int, int>> events;    // event, status
        int ipv6;
        std::vector<Code> codes;
        int state;
    } cases[] = {
        {"challenge", {{1, 401}}, 0, {}, ConnState::Registering},
        {"forbidden", {{1, 403}}, 0, {{3, "Studio"}}, ConnState::Registering},
        {"not found", {{1, 404}}, 0, {{3, "Studio"}}, ConnState::Registering},
        {"server error", {{1, 500}}, 0, {{18, "127.0.0.1:5090"}}, ConnState::Registering},
        {"three other failures", {{1, 408}, {1, 408}, {1, 408}, {1, 480}}, 0,
         {{182, "Studio"}, {182, "Studio"}}, ConnState::Registering},
        {"no answer at all", {{1, -1}}, 0, {{181, "127.0.0.1:5090"}, {110, ""}}, ConnState::Registering},
        {"no answer over IPv6", {{1, -1}}, 1, {{180, "127.0.0.1:5090"}, {110, ""}}, ConnState::Registering},
        {"registered", {{0, 200}}, 0, {{110, ""}, {2, "Studio"}}, ConnState::Ready},
        {"failure after a challenge, then success", {{1, 401}, {0, 200}}, 0, {{110, ""}, {2, "Studio"}}, ConnState::Ready},
    };
    for (const Case& c : cases) {
        SipOwner o;
        o.owner.registerRetries = 3;
        o.owner.useIpv6 = c.ipv6;
        // Failures leave the station in this state, so a later success can still be taken; just a
        // success moves it to Ready.
        o.owner.connectionState = ConnState::Registering;
        for (auto e : c.events)
            o.Event(e.first, e.second);
        EXPECT_EQ(o.codes, c.codes) << c.what;
        EXPECT_EQ(o.owner.connectionState, c.state) << c.what;
    }
}

TEST(SipPoll, RegisteredWhileTalkingToAWaitingServerSwitchesTheMicOff)
{
    SipOwner o;
    // The server name is replaced in the owner's station after set-up, and the next line makes
    // initLive point to the same buffer.
    strcpy_qrn(o.owner.station.Server, "WaitForCall", sizeof o.owner.station.Server);
    o.owner.initLive.server = o.owner.station.Server;
    o.owner.connectionState = ConnState::Registering;
    o.owner.talking = true;
    o.Event(SipEvent::RegistrationSuccess, 200);
    o.owner.talking = false;
    // Code 23 comes after the usual pair of a successful registration, 110 and 2. The row
    // "registered" above, without talking and with another server, ends at 2.
    EXPECT_EQ(o.codes, (std::vector<Code>{{110, ""}, {2, "Studio"}, {23, ""}}));
}

TEST(SipPoll, IncomingCallRingsWithTheNoticeAndBlinks)
{
    SipOwner o;
    o.owner.connectionState = ConnState::Ready;
    // The name holds markup on purpose: it comes from the far end, so the notice must show the
    // characters as they are and not as bold text.
    o.Event(SipEvent::CallInvite, 0, "<b>Caller</b>");
    EXPECT_EQ(o.owner.connectionState, ConnState::Ringing);
    EXPECT_EQ(o.owner.callParty, "<b>Caller</b>");
    EXPECT_TRUE(o.NoticeShown());
    EXPECT_EQ(platform.notice()->form()->label->textFormat(), Qt::PlainText);
    EXPECT_NE(platform.loopingSound(), nullptr);
    // Code 1 is the one each blink repeats; 53 is sent once, when the call arrives.
    EXPECT_EQ(o.codes, (std::vector<Code>{{1, "<b>Caller</b>"}, {53, "<b>Caller</b>"}}));

    o.codes.clear();
    for (int poll = 1; poll <= 15; poll++) {
        // A poll without an event still hands over the caller's name, which the blink needs for
        // its text.
        o.script.push_back({kNone, "<b>Caller</b>"});
        o.owner.NACIPTimer();
        // A blink falls on every fifth poll, so 15 polls give three: at 5, 10 and 15, or each half
        // second.
        const bool blink = poll % 5 == 0;
        EXPECT_EQ(o.codes.size(), size_t(poll / 5)) << poll;
        if (blink)
            EXPECT_EQ(o.codes.back(), (Code{1, "<b>Caller</b>"}));
    }
    EXPECT_TRUE(o.NoticeShown()) << "the blink keeps the notice up";

    o.codes.clear();
    // The state is already Ringing, so the new name must neither replace the caller nor start a
    // second notice.
    o.Event(SipEvent::CallInvite, 0, "Second");
    EXPECT_TRUE(o.codes.empty()) << "a further INVITE while ringing is not a new call";
    // Cancelling takes away the notice, the sound and the ringing state together and leaves the
    // station registered, ready for the next call.
    o.Event(SipEvent::CallCancelled, 0, "<b>Caller</b>");
    EXPECT_EQ(o.codes, (std::vector<Code>{{0, "<b>Caller</b>"}}));
    EXPECT_EQ(o.owner.connectionState, ConnState::Ready);
    EXPECT_FALSE(o.NoticeShown());
    EXPECT_EQ(platform.loopingSound(), nullptr);
}

TEST(SipPoll, AutomaticAnswerRaisesNoNotice)
{
    SipOwner o;
    // Set before the INVITE arrives, because the choice between answering and ringing is made when
    // that event is handled.
    o.owner.autoAnswer = true;
    o.owner.connectionState = ConnState::Ready;
    o.Event(SipEvent::CallInvite, 0, "Caller");
    // Code 19 replaces the pair 1 and 53 of a normal call. The state is still Ringing, since the
    // far end's ACK is what puts a call on air.
    EXPECT_EQ(o.codes, (std::vector<Code>{{19, "Caller"}}));
    EXPECT_EQ(o.owner.connectionState, ConnState::Ringing);
    EXPECT_FALSE(o.NoticeShown());
    EXPECT_EQ(platform.loopingSound(), nullptr);
}

TEST(SipPoll, RejectFromTheNoticeDeclines)
{
    SipOwner o;
    // This test makes the link from the notice to the owner itself and removes it again below, as
    // platform outlives the owner.
    QObject::connect(&platform, &xplatform::Dismiss, &o.owner, &CLiveLib::CallDismiss);
    o.owner.connectionState = ConnState::Ready;
    o.Event(SipEvent::CallInvite, 0, "Caller");
    o.codes.clear();
    // Stands for a press of the reject button. The signal goes through platform's Dismiss to
    // CallDismiss, which ends the ringing.
    emit platform.notice()->cwbutton("reject");
    QObject::disconnect(&platform, &xplatform::Dismiss, &o.owner, &CLiveLib::CallDismiss);
    // The text is empty here, while a cancel by the caller carries the caller's name.
    EXPECT_EQ(o.codes, (std::vector<Code>{{0, ""}}));
    EXPECT_EQ(o.owner.connectionState, ConnState::Ready);
    EXPECT_FALSE(o.NoticeShown());
}

TEST(SipPoll, CallFailuresByStatus)
{
    struct Case {
        int event, status;
        std::vector<Code> codes;
        int state;
    } cases[] = {
        {9, 480, {{9, "Studio"}}, ConnState::Calling},   {9, 603, {{10, "Studio"}}, ConnState::Calling},
        {9, 486, {{11, "Studio"}}, ConnState::Calling},  {9, 488, {{12, "Studio"}}, ConnState::Calling},
        {9, 406, {{12, "Studio"}}, ConnState::Calling},  {9, 606, {{12, "Studio"}}, ConnState::Calling},
        {9, 404, {{14, "Studio"}}, ConnState::Calling},  {9, 403, {{16, "Studio"}}, ConnState::Calling},
        {9, 400, {{17, "Studio"}}, ConnState::Calling},  {9, 500, {}, ConnState::Calling},
        {11, 606, {{12, "studio"}}, ConnState::Calling}, {11, 600, {{0, "Studio"}}, ConnState::Ready},
        {11, 603, {{10, "Studio"}}, ConnState::Calling},
        {13, 0, {{0, "Studio"}}, ConnState::Ready},      {21, 0, {{101, "Studio"}}, ConnState::Ready},
        {40, 0, {}, ConnState::Calling},                 {5, 0, {}, ConnState::Calling},
    };
    for (const Case& c : cases) {
        SipOwner o;
        o.owner.connectionState = ConnState::Calling;
        // Given a valid type first, so that the -1 expected after a return to Ready shows that the
        // far end's format was forgotten.
        o.owner.initLive.farEncoderType = ENC_G722;
        o.Event(c.event, c.status);
        EXPECT_EQ(o.codes, c.codes) << c.event << "/" << c.status;
        EXPECT_EQ(o.owner.connectionState, c.state) << c.event << "/" << c.status;
        if (c.state == ConnState::Ready)
            EXPECT_EQ(o.owner.initLive.farEncoderType, -1);
        // The status is kept even when it has no code, as for 500, so it can be looked up after a
        // silent failure.
        EXPECT_EQ(o.owner.lastSipStatus, c.status == 0 ? 0 : c.status);
    }
}

TEST(SipPoll, UnansweredCallBlinksAndTimesOut)
{
    SipOwner o;
    o.owner.connectionState = ConnState::Calling;
    // 20000 ms at 100 ms per poll run out at poll 200, the last one of the loop.
    o.owner.countdownMs = 20000;
    for (int poll = 1; poll <= 200; poll++) {
        o.script.push_back({kNone, "Studio"});
        o.owner.NACIPTimer();
    }
    std::vector<Code> expected;
    for (int i = 1; i <= 40; i++) {
        // A blink each five polls makes 40 in 200. At the last one the blink comes first and the
        // time-out, code 6, follows in the same poll.
        expected.push_back({7, "Studio"});
        if (i == 40)
            expected.push_back({6, "Studio"});
    }
    EXPECT_EQ(o.codes, expected);
    EXPECT_EQ(o.owner.connectionState, ConnState::Calling) << "the live screen ends the attempt";
}

TEST(SipPoll, AnsweredAndAcknowledgedCallsGoLive)
{
    for (int event : {SipEvent::CallAnswered, SipEvent::CallAck}) {
        SipOwner o;
        // Each event is tested from the state it belongs to: the caller's side waits in Calling
        // for an answer, the called side in Ringing for the ACK.
        o.owner.connectionState = event == SipEvent::CallAnswered ? ConnState::Calling : ConnState::Ringing;
        // The far end's media port as the SIP exchange would have left it. With the second entry
        // 0, one destination is expected.
        o.owner.initLive.sendAddress[0] = 41000;
        o.owner.initLive.sendAddress[1] = 0;
        o.owner.initLive.remoteMediaText = "127.0.0.1";
        o.Event(event, 200);
        // Needed before front and back are used. What is sent between the two is left open; code
        // 50 has to be the last.
        ASSERT_GE(o.codes.size(), 2u);
        EXPECT_EQ(o.codes.front(), (Code{event == SipEvent::CallAnswered ? 5 : 4, "Studio"}));
        EXPECT_EQ(o.codes.back(), (Code{50, ""}));
        EXPECT_EQ(o.owner.connectionState, ConnState::Sending);
        ASSERT_EQ(o.owner.mediaSockets().size(), 1);
        ASSERT_EQ(o.owner.mediaSockets().first().destinations.size(), 1);
        EXPECT_EQ(o.owner.mediaSockets().first().destinations.first().port, 41000);
        o.owner.DoNACIPSocket(false, -1);
    }
    // An ACK that arrives after the call was hung up (a re-INVITE's) takes nothing on air.
    SipOwner o;
    // Apart from the state and the status the set-up matches the loop above, so it shows that an
    // ACK after the hang-up opens no socket.
    o.owner.connectionState = ConnState::Ready;
    o.owner.initLive.sendAddress[0] = 41000;
    o.owner.initLive.remoteMediaText = "127.0.0.1";
    o.Event(SipEvent::CallAck, 0);
    EXPECT_TRUE(o.codes.empty());
    EXPECT_EQ(o.owner.connectionState, ConnState::Ready);
    EXPECT_TRUE(o.owner.mediaSockets().isEmpty());
}

TEST(SipPoll, ReinviteMovesTheMediaOnlyWhenItChanged)
{
    SipOwner o;
    o.owner.connectionState = ConnState::Ringing;
    o.owner.initLive.sendAddress[0] = 41000;
    o.owner.initLive.sendAddress[1] = 0;
    o.owner.initLive.remoteMediaText = "127.0.0.1";
    // Brings the call on air first, as a re-INVITE is compared with the destination in use.
    o.Event(SipEvent::CallAck, 200);
    ASSERT_EQ(o.owner.mediaSockets().size(), 1);
    struct Case {
        const char* what;
        int port;
        const char* address;
        bool moved;
        int wantPort;
    } cases[] = {
        {"nothing changed", 41000, "127.0.0.1", false, 41000},
        {"mapped form of the same address", 41000, "::ffff:127.0.0.1", false, 41000},
        {"new port", 41002, "127.0.0.1", true, 41002},
        {"new host", 41002, "127.0.0.2", true, 41002},
    };
    // The rows build on each other: "new host" keeps port 41002 from the row before, so the
    // address is the one difference.
    for (const Case& c : cases) {
        o.owner.initLive.sendAddress[0] = c.port;
        o.owner.initLive.remoteMediaText = c.address;
        o.owner.decodingSeen = true;    // a decoder restart clears it
        o.Event(SipEvent::CallReinvite, 0);
        // Stays true when nothing moved. A needless decoder restart would be heard as a gap.
        EXPECT_EQ(o.owner.decodingSeen, !c.moved) << c.what;
        const DestinationAddress d = o.owner.mediaSockets().first().destinations.first();
        EXPECT_EQ(d.port, c.wantPort) << c.what;
        if (c.moved)
            EXPECT_EQ(d.address, QHostAddress(QString::fromLatin1(c.address))) << c.what;
    }
    o.owner.DoNACIPSocket(false, -1);
}

TEST(ConnectionTick, FollowCallerTakesTheFarEndsFormat)
{
    // A far end's codec this build cannot send (or whose encoder does not open) is not taken:
    // a station that has sent nothing yet sends the default codec, and the status says so.
    const char* notFollowed = "Sending AAC-LC: the caller's %1 can not be sent.";
    struct Case {
        const char* what;
        int protocol, encoder, farType, farRate;
        // The format the station must send after the tick. G.722 arrives with a rate of 16000 and
        // G.711 with 8000, yet both set 48000; AAC at 44100 keeps its own rate.
        int wantType, wantRate;
        const char* status;  // the text of code 24; null: none
    } cases[] = {
        {"G.722 runs at 48000", PROTO_RTP, ENC_FOLLOW_CALLER, ENC_G722, 16000, ENC_G722, 48000, nullptr},
        {"G.711 runs at 48000", PROTO_RTP, ENC_FOLLOW_CALLER, ENC_G711_A, 8000, ENC_G711_A, 48000, nullptr},
        {"AAC keeps its rate", PROTO_RTP, ENC_FOLLOW_CALLER, 25, 44100, 25, 44100, nullptr},
        {"own encoder stays", PROTO_RTP, ENC_L16, ENC_G722, 16000, ENC_L16, 48000, nullptr},
        {"SIP stations do not follow", PROTO_SIP, ENC_FOLLOW_CALLER, ENC_G722, 16000, ENC_FOLLOW_CALLER,
         48000, nullptr},
        {"AAC-HE is not taken", PROTO_RTP, ENC_FOLLOW_CALLER, ENC_AAC_HE, 48000, ENC_AAC_LC, 48000, "AAC-HE"},
        {"AAC-ELD is not taken", PROTO_SC_RTP, ENC_FOLLOW_CALLER, ENC_AAC_ELD, 48000, ENC_AAC_LC, 48000,
         "AAC-ELD"},
        {"AAC-LC at 32 kHz does not open", PROTO_RTP, ENC_FOLLOW_CALLER, 25, 32000, ENC_AAC_LC, 48000,
         "AAC-LC"},
    };
    for (const Case& c : cases) {
        SipOwner o(c.protocol, c.encoder);
        // The tick compares this with what it saw before. Going to 1 is the start of decoding, the
        // moment at which the far end's format is looked at.
        o.owner.initLive.streamState = 1;
        o.owner.initLive.farEncoderType = c.farType;
        o.owner.initLive.farRate = c.farRate;
        o.owner.initLive.farBitrate = 64000;
        o.owner.initLive.farChannels = 1;
        o.owner.ConnectionTimer();
        std::vector<int> codes;
        for (const Code& k : o.codes)
            codes.push_back(k.code);
        if (c.status == nullptr) {
            // 202 and 52 come at each start of decoding, even for stations that do not follow.
            // Code 24 stands between them when the format was refused.
            EXPECT_EQ(codes, (std::vector<int>{202, 52})) << c.what;
        } else {
            EXPECT_EQ(codes, (std::vector<int>{202, 24, 52})) << c.what;
            EXPECT_EQ(o.codes[1].text, QString::fromLatin1(notFollowed).arg(QLatin1String(c.status)))
                << c.what;
        }
        EXPECT_EQ(o.owner.initLive.encoderType, c.wantType) << c.what;
        EXPECT_EQ(o.owner.initLive.networkRate, c.wantRate) << c.what;
        // The SIP row keeps ENC_FOLLOW_CALLER as its type, so it has no codec whose encoder could
        // be open.
        if (c.wantType != ENC_FOLLOW_CALLER)
            EXPECT_TRUE(o.owner.engine->Core()->encoder->EncoderOpen()) << c.what << ": the station sends";
        o.codes.clear();
        // streamState is still 1, so this tick sees no change. Otherwise the encoder would be set
        // up again on each tick.
        o.owner.ConnectionTimer();
        EXPECT_TRUE(o.codes.empty()) << c.what << ": only when decoding starts";
    }
}

// A station that follows a caller goes on sending the format it took when the far end moves to
// a codec this build cannot send.
TEST(ConnectionTick, FollowCallerKeepsItsFormatWhenTheNextOneCannotBeSent) {
    SipOwner o(PROTO_RTP, ENC_FOLLOW_CALLER);
    // Plays one new stream from the far end. The tick with state 0 ends the stream before it, so
    // the next tick sees a fresh start; the codes are cleared in between to keep just those of the
    // start.
    auto stream = [&](int type, int rate, int channels) {
        o.owner.initLive.streamState = 0;
        o.owner.ConnectionTimer();
        o.owner.initLive.streamState = 1;
        o.owner.initLive.farEncoderType = type;
        o.owner.initLive.farRate = rate;
        o.owner.initLive.farBitrate = 96000;
        o.owner.initLive.farChannels = channels;
        o.codes.clear();
        o.owner.ConnectionTimer();
    };
    // The first format can be sent and is taken: AAC-LC at 44100 with two channels.
    stream(ENC_AAC_LC, 44100, 2);
    ASSERT_EQ(o.owner.initLive.encoderType, ENC_AAC_LC);
    stream(ENC_AAC_LD, 48000, 1);
    EXPECT_EQ(o.owner.initLive.encoderType, ENC_AAC_LC);
    // 44100 and two channels are the values taken before. A station that had taken nothing would
    // be at the default 48000, as in the test above, so this tells keeping from falling back.
    EXPECT_EQ(o.owner.initLive.networkRate, 44100);
    EXPECT_EQ(o.owner.initLive.channels, 2);
    EXPECT_TRUE(o.owner.engine->Core()->encoder->EncoderOpen());
    ASSERT_EQ(o.codes.size(), 3u);
    EXPECT_EQ(o.codes[1],
              (Code{24, "Sending AAC-LC: the caller's AAC-LD can not be sent."}));
}

TEST(ConnectionTick, ConnectionTimeCountsWhileLive)
{
    struct Case {
        const char* what;
        int state;
        bool talking, receiveOnly;
        // Three ticks of 100 ms add 300 while the state is Sending and the station talks or is
        // receive-only. Silence on air holds the time at 500, Ready sets it to 0, and Receiving
        // holds it at 200.
        int64_t start, after;
    } cases[] = {
        {"talking live", ConnState::Sending, true, false, 0, 300},
        {"live but silent", ConnState::Sending, false, false, 500, 500},
        {"not live resets", ConnState::Ready, true, false, 500, 0},
        {"receive only counts", ConnState::Sending, false, true, 0, 300},
        {"receive only, waiting", ConnState::Receiving, false, true, 200, 200},
    };
    for (const Case& c : cases) {
        SipOwner o(PROTO_RTP, ENC_L16);
        o.owner.connectionTimeMs = c.start;
        o.owner.connectionState = c.state;
        o.owner.talking = c.talking;
        o.owner.receiveOnly = c.receiveOnly;
        for (int i = 0; i < 3; i++)
            o.owner.ConnectionTimer();
        EXPECT_EQ(o.owner.connectionTimeMs, c.after) << c.what;
        // The flags were set without a real connection, so they are put back before the owner is
        // destroyed.
        o.owner.talking = false;
        o.owner.receiveOnly = false;
        o.owner.connectionState = ConnState::Idle;
    }
}

// The receive state reaches the LED only when it changes and only while live; a receive
// time-out is reported when the station redials or a receive time-out is set.
TEST(ConnectionTick, ReceiveStateDrivesTheLedAndTheTimeout)
{
    SipOwner o(PROTO_RTP, ENC_L16);
    QSignalSpy led(&o.owner, &CLiveLib::DrawLED);
    o.owner.AudioIsOn = true;
    // Puts the remembered state to 1. The first row then sends the same 1 and expects no signal.
    o.owner.TestUDPError(true);
    struct Case {
        // The rows run on one owner and depend on their order: each is compared with the state the
        // row before left in lasterr.
        const char* what;
        int state, stateBits, rtpTimeout;
        int led;            // -1: none
        bool timeoutCode;
        int lasterr;
    } cases[] = {
        {"reset shows 1", ConnState::Sending, 1, 0, -1, false, 1},
        {"receiving", ConnState::Sending, 0, 0, 0, false, 0},
        {"unchanged: nothing", ConnState::Sending, 0, 0, -1, false, 0},
        {"concealed loss", ConnState::Sending, 2, 0, 2, false, 2},
        {"time-out without the setting", ConnState::Sending, 4, 0, 4, false, 4},
        {"receiving again", ConnState::Sending, 0, 0, 0, false, 0},
        {"time-out with the setting", ConnState::Sending, 4, 5, 4, true, 4},
        {"not live shows 1", ConnState::Ready, 3, 0, 1, false, 1},
    };
    for (const Case& c : cases) {
        o.owner.connectionState = c.state;
        // State 4 is the time-out. Without rtpTimeout it reaches the LED only; with it the
        // ReceiveTimeout code is sent as well. Out of a live state the LED gets 1 whatever is
        // reported, here 3.
        o.owner.initLive.stateBits = c.stateBits;
        o.owner.rtpTimeout = c.rtpTimeout;
        led.clear();
        o.codes.clear();
        o.owner.ConnectionTimer();
        if (c.led < 0) {
            EXPECT_EQ(led.count(), 0) << c.what;
        } else {
            ASSERT_EQ(led.count(), 1) << c.what;
            EXPECT_EQ(led.at(0).at(0).toInt(), c.led) << c.what;
        }
        bool timeout = false;
        for (const Code& k : o.codes)
            timeout = timeout || k.code == CallCode::ReceiveTimeout;
        EXPECT_EQ(timeout, c.timeoutCode) << c.what;
        // The reported time-out is taken back to 1, so the same one is not reported on each
        // following tick. lasterr still holds the 4 that was shown.
        if (c.timeoutCode)
            EXPECT_EQ(o.owner.initLive.stateBits, 1) << c.what;
        EXPECT_EQ(o.owner.lasterr, c.lasterr) << c.what;
    }
    o.owner.rtpTimeout = 0;
    o.owner.AudioIsOn = false;
    o.owner.connectionState = ConnState::Idle;
}

qint64 PlentyOfSpace(const QString&)
{
    // 2 to the power of 40 bytes, so recording does not depend on the disk of the test machine.
    // The 1 is widened first, because an int cannot be shifted by 40.
    return qint64(1) << 40;
}

// Automatic recording follows talking live on every connection tick, with or without audio.
TEST(ConnectionTick, AutomaticRecordingFollowsTalkingLive)
{
    SipOwner o(PROTO_RTP, ENC_L16);
    o.owner.freeSpaceHook = &PlentyOfSpace;
    o.owner.autoRecord = true;
    struct Case {
        const char* what;
        // Talking and Sending together without a recording ask for a start; a recording with
        // either of them missing asks for a stop. The audio flag must change nothing.
        bool audio, talking, recording;
        int state;
        int code;           // 0: none
    } cases[] = {
        {"talking live starts", true, true, false, ConnState::Sending, CallCode::StartRecording},
        {"recording already", true, true, true, ConnState::Sending, 0},
        {"mic off stops", true, false, true, ConnState::Sending, CallCode::StopRecording},
        {"not live stops", false, true, true, ConnState::Ready, CallCode::StopRecording},
        {"without audio it starts too", false, true, false, ConnState::Sending, CallCode::StartRecording},
        {"idle and not recording", false, false, false, ConnState::Idle, 0},
    };
    for (const Case& c : cases) {
        o.owner.AudioIsOn = c.audio;
        o.owner.talking = c.talking;
        // Set for each row, because the codes are just collected here and nobody starts or stops a
        // recorder in answer to them.
        o.owner.recording = c.recording;
        o.owner.connectionState = c.state;
        o.codes.clear();
        o.owner.ConnectionTimer();
        // Other codes may fall on the same tick, so just the two recording codes are kept and
        // compared.
        std::vector<int> record;
        for (const Code& k : o.codes)
            if (k.code == CallCode::StartRecording || k.code == CallCode::StopRecording)
                record.push_back(k.code);
        EXPECT_EQ(record, c.code == 0 ? std::vector<int>{} : std::vector<int>{c.code}) << c.what;
    }
    o.owner.autoRecord = false;
    o.owner.recording = false;
    o.owner.talking = false;
    o.owner.AudioIsOn = false;
    o.owner.connectionState = ConnState::Idle;
}

TEST(ConnectionTick, SrtStationsStaySendingOnTheEnginesAnswer)
{
    for (int protocol : {PROTO_SRT_SEND, PROTO_SRT_RECEIVE}) {
        SipOwner o(protocol, ENC_L16);
        // Begins one step short of live; a single tick must bring both directions to Sending,
        // without a packet from the far end.
        o.owner.connectionState = ConnState::Receiving;
        o.owner.ConnectionTimer();
        EXPECT_EQ(o.owner.connectionState, ConnState::Sending) << protocol;
        o.owner.connectionState = ConnState::Idle;
    }
}

TEST(ConnectionTick, FlagsReportedToTheFarEnd)
{
    SipOwner o(PROTO_RTP, ENC_L16);
    struct Case {
        int kind, value;
        // The rows add up in one buffer. Kind 4 sets bit 4 in byte 0 and puts the low four bits of
        // the value into the top of byte 3: 0x1A gives 0xA0. Kind 8 adds bit 8, making 12, and
        // stores the value lowest byte first. Kind 5 changes nothing and kind 0 clears all.
        uint8_t out[8];
    } cases[] = {
        {4, 0x1A, {4, 0, 0, 0xA0, 0, 0, 0, 0}},
        {8, 0x01020304, {12, 0, 0, 0xA0, 4, 3, 2, 1}},
        {5, 99, {12, 0, 0, 0xA0, 4, 3, 2, 1}},
        {0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    memset(o.owner.initLive.flagsOut, 0, 8);
    // The low half of byte 3 starts as 5, so kind 4 must give 0xA5; a plain write would lose the
    // 5.
    o.owner.initLive.flagsOut[3] = 0x05;
    for (const Case& c : cases) {
        o.owner.SendRemoteRTPFlag(c.kind, c.value);
        if (c.kind == 4)
            EXPECT_EQ(o.owner.initLive.flagsOut[3], 0xA5) << "the low nibble stays";
        else
            EXPECT_EQ(memcmp(o.owner.initLive.flagsOut, c.out, 8), 0) << c.kind;
        // Takes the 5 out again so that the following rows can compare all eight bytes with the
        // table.
        if (c.kind == 4)
            o.owner.initLive.flagsOut[3] = 0xA0;
    }
    o.owner.initLive.flagsIn[0] = 4;
    // The receiving side reads the same layout: bit 4 in byte 0 says that the value is there, and
    // the top half of 0x70 gives 7.
    o.owner.initLive.flagsIn[3] = 0x70;
    o.owner.CheckRecievedRemoteRTPFlags();
    EXPECT_EQ(o.owner.farFlag4Value, 7);
    o.owner.InitRemoteRTPFlags();
    EXPECT_EQ(o.owner.initLive.flagsIn[0], 0);
}

TEST(ConnectionTick, DirectCallCheck)
{
    struct Case {
        int protocol, state;
        const char* sipServer;
        const char* user;
        // 1 needs all four at once: a SIP station, the Ready state, a server, and no user. A null
        // user counts like an empty one.
        int expected;
    } cases[] = {
        {PROTO_SIP, ConnState::Ready, "127.0.0.1", "", 1},     {PROTO_SIP, ConnState::Ready, "127.0.0.1", nullptr, 1},
        {PROTO_SIP, ConnState::Ready, "127.0.0.1", "alice", 0}, {PROTO_SIP, ConnState::Ready, "", "", 0},
        {PROTO_SIP, ConnState::Sending, "127.0.0.1", "", 0},    {PROTO_RTP, ConnState::Ready, "127.0.0.1", "", 0},
    };
    for (const Case& c : cases) {
        SipOwner o(c.protocol, ENC_G722);
        // Kept in a variable because initLive just gets a pointer. It is set to null at the end of
        // the row, before these bytes go.
        QByteArray server(c.sipServer);
        o.owner.initLive.sipServer = server.data();
        o.owner.initLive.user = c.user;
        o.owner.connectionState = c.state;
        EXPECT_EQ(o.owner.CheckNACIP(), c.expected) << c.protocol << " " << c.state << " " << c.sipServer;
        o.owner.connectionState = ConnState::Idle;
        o.owner.initLive.sipServer = nullptr;
    }
}

// The network Layer II decoder's error counts reach "mp2dec.txt" in its default folder from the
// connection tick: one line when they change, none while they stay the same.
TEST(ConnectionTick, Layer2DecoderErrorsReachTheLog)
{
    SipOwner o(PROTO_RTP, ENC_L16);
    // The environment is read, never written: the owner's threads run. Without XDG_STATE_HOME the
    // default folder lies in the test program's own HOME; a runner's own state folder is never
    // written, the test names a folder of its own then.
    TempDir state;
    std::string folder = state.file("vesk-kordanel");
    if (getenv("XDG_STATE_HOME") == nullptr) {
        folder = std::string(getenv("HOME")) + "/.local/state/vesk-kordanel";
        // A log left by an earlier run would add to the line counts below, so it is removed first.
        std::remove((folder + "/mp2dec.txt").c_str());
        MPDecSetLogFolder(nullptr);
    } else {
        MPDecSetLogFolder(folder.c_str());
    }
    const std::string log = folder + "/mp2dec.txt";
    // Counts finished lines only: text without its closing line feed is not returned.
    auto lines = [&log]() {
        std::vector<std::string> out;
        const std::vector<uint8_t> bytes = readFile(log);
        std::string line;
        for (uint8_t b : bytes) {
            if (b == '\n') {
                out.push_back(line);
                line.clear();
            } else {
                line += char(b);
            }
        }
        return out;
    };

    // MPEG-1 Layer II, 256 kbit/s, 48 kHz, stereo: the receiver's decoder takes it.
    const unsigned char layer2[4] = {0xFF, 0xFD, 0xC4, 0x00};
    // The same with Layer III: refused, counted.
    const unsigned char layer3[4] = {0xFF, 0xFB, 0xC4, 0x00};
    mp2bitratehz = 256000;
    ASSERT_GE(MPDecInit(layer2), 0);
    // Room for one Layer II frame: 1152 samples for each of two channels.
    short pcm[2304];

    o.owner.ConnectionTimer();
    EXPECT_TRUE(lines().empty()) << "nothing to report yet";
    // The decoder is shared by the whole program and may have counted before, so the test works
    // with the difference from here on.
    const uint32_t before = MPDecShared().counts().rejected;
    // Puts the refused header where DoMPDec reads its next input; the call returns -1 and raises
    // the count by one.
    memcpy(mpdecinbuf, layer3, sizeof layer3);
    EXPECT_EQ(DoMPDec(pcm), -1);
    ASSERT_EQ(MPDecShared().counts().rejected, before + 1);
    o.owner.ConnectionTimer();
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].find("network decoder"), std::string::npos) << got[0];
    // The line carries the running total, not the number since the last line, so the second error
    // below reads before + 2.
    EXPECT_NE(got[0].find(std::to_string(before + 1) + " refused headers"), std::string::npos) << got[0];
    for (int i = 0; i < 3; i++)
        o.owner.ConnectionTimer();
    EXPECT_EQ(lines().size(), 1u) << "unchanged counts write nothing";
    // Written again so that this call also begins with a refused header, whatever the first one
    // left in the buffer.
    memcpy(mpdecinbuf, layer3, sizeof layer3);
    DoMPDec(pcm);
    o.owner.ConnectionTimer();
    got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[1].find(std::to_string(before + 2) + " refused headers"), std::string::npos) << got[1];

    // The decoder and its log folder belong to the whole program, so both are released for the
    // tests that follow.
    MPDecExit();
    MPDecSetLogFolder(nullptr);
}

}  // namespace
