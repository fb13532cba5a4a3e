// SIP stations through the engine owner against real peers on 127.0.0.1, on the paced sound
// device, with the connection tick running every 100 ms as the live screen runs it: kamailio
// as registrar (registration codes, the countdown of an unanswered registration, refusals of
// calls with 486, 603 and 480) and baresip as the far end (an outgoing call with audio both
// ways while the configured RTP port is taken, hang-ups from either side, an incoming call
// that rings with the notice and is picked up, rejected or answered automatically, and a stray
// stream of another payload type from the far end's host during a call).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "../signalling/BaresipPeer.h"
#include "../signalling/KamailioPeer.h"
#include "Live2Lib.h"
#include "LiveUDP.h"
#include "SipStationSupport.h"
#include "callwarning.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

struct Kamailio : siptest::KamailioPeer {
    bool start() { return startRegistrar(); }
};

bool HavePeers(bool kamailio, bool baresip)
{
    return (!kamailio || haveProgram("kamailio")) && (!baresip || haveProgram("baresip"));
}

TEST(SipStationPeers, KamailioRegistrationCodes)
{
    if (!HavePeers(true, false))
        GTEST_SKIP() << "kamailio missing";
    Kamailio k;
    ASSERT_TRUE(k.start()) << k.log();
    const std::string registrar = "127.0.0.1:" + std::to_string(k.port);
    struct Case {
        const char* user;
        const char* password;
        int code;
        int state;
    } cases[] = {
        {"alice", "alice-secret", CallCode::Connected, ConnState::Ready},
        {"alice", "wrong", CallCode::WrongCredentials, ConnState::Registering},
        {"nobody", "x", CallCode::WrongCredentials, ConnState::Registering},
        // A user name without a password registers too (and is refused here).
        {"alice", "", CallCode::WrongCredentials, ConnState::Registering},
    };
    for (const Case& c : cases) {
        SipStation st("studio", registrar, c.user, c.password, freeUdpPort());
        ASSERT_TRUE(st.Connect().isEmpty()) << c.user;
        EXPECT_TRUE(st.Has(CallCode::RegistrationStarted)) << c.user;
        // A busy machine can hold kamailio's answers back for seconds: a generous deadline, and
        // the registrar's log when it runs out.
        EXPECT_TRUE(st.WaitCode(c.code, 30000))
            << c.user << "/" << c.password << ": " << st.CodeList() << "\n" << k.log();
        EXPECT_EQ(st.owner->connectionState, c.state) << c.user << "/" << c.password;
        EXPECT_FALSE(st.Has(CallCode::RegistrationFailed)) << st.CodeList();
    }
}

TEST(SipStationPeers, UnansweredRegistrationCountsDownAndFails)
{
    // A registrar that takes the datagrams and never answers.
    QUdpSocket silent;
    ASSERT_TRUE(silent.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const std::string registrar = "127.0.0.1:" + std::to_string(silent.localPort());
    SipStation st("studio", registrar, "alice", "alice-secret", freeUdpPort());
    st.owner->registerRetries = 3;
    st.owner->useIpv6 = 0;
    ASSERT_TRUE(st.Connect().isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::RegistrationFailed, 15000)) << st.CodeList();
    std::vector<QString> countdown;
    for (const Code& c : st.codes)
        if (c.code == CallCode::SipRegistering)
            countdown.push_back(c.text);
    ASSERT_GE(countdown.size(), 60u);
    EXPECT_EQ(countdown.front(), "  ");
    const auto first = std::find(countdown.begin(), countdown.end(), QStringLiteral("00:05"));
    ASSERT_NE(first, countdown.end()) << "the last five seconds are shown";
    EXPECT_EQ(std::count(countdown.begin(), countdown.end(), QStringLiteral("00:03")), 10);
    EXPECT_EQ(st.TextOf(CallCode::RegistrationFailed), QString::fromStdString(registrar));
    EXPECT_EQ(st.owner->lastSipStatus, 504);
    EXPECT_EQ(st.owner->getLastSIPresponce(), "504 Server Time-out");
    EXPECT_GT(silent.pendingDatagramSize(), 0) << "the REGISTER went out";
}

TEST(SipStationPeers, CallsRefusedByTheFarEnd)
{
    if (!HavePeers(true, false))
        GTEST_SKIP() << "kamailio missing";
    Kamailio k;
    ASSERT_TRUE(k.start()) << k.log();
    const std::string registrar = "127.0.0.1:" + std::to_string(k.port);
    struct Case {
        const char* callee;
        int code;
    } cases[] = {{"busy", CallCode::CalleeBusy}, {"decline", CallCode::CalleeDeclined}, {"offline", CallCode::CalleeOffline}};
    for (const Case& c : cases) {
        SipStation st(c.callee, registrar, "alice", "alice-secret", freeUdpPort());
        ASSERT_TRUE(st.Connect().isEmpty());
        ASSERT_TRUE(st.WaitCode(CallCode::Connected, 30000)) << st.CodeList() << k.log();
        EXPECT_TRUE(st.owner->Mic(true).isEmpty());
        EXPECT_TRUE(st.Has(CallCode::Inviting));
        EXPECT_EQ(st.owner->connectionState, ConnState::Calling);
        EXPECT_TRUE(st.WaitCode(c.code, 30000)) << c.callee << ": " << st.CodeList();
        // The live screen answers a refusal by switching the microphone off.
        st.owner->Mic(false);
        EXPECT_EQ(st.owner->connectionState, ConnState::Ready) << c.callee;
    }
}

TEST(SipStationPeers, OutgoingCallWithAudioBothWaysOnTheAdvertisedPort)
{
    if (!HavePeers(false, true))
        GTEST_SKIP() << "baresip missing";
    siptest::Baresip b;
    b.extraConfig = "module sndfile.so\nsnd_path " + b.dir.path() + "\n";
    b.codecModules = "module g722.so\n";
    b.toneSeconds = 30;
    ASSERT_TRUE(b.start()) << b.log();
    // Another program holds the configured RTP port: the next one is bound, advertised and used.
    QUdpSocket squatter;
    int configured = 0;
    for (int i = 0; i < 20 && configured == 0; i++) {
        const int p = freeUdpPort() & ~1;
        if (squatter.bind(QHostAddress::LocalHost, quint16(p), QAbstractSocket::DontShareAddress))
            configured = p;
    }
    ASSERT_NE(configured, 0);
    SipStation st("b@127.0.0.1:" + std::to_string(b.sipPort), "", "", "", configured);
    ASSERT_TRUE(st.Connect().isEmpty());
    EXPECT_EQ(st.owner->connectionState, ConnState::Ready);
    const int advertised = st.owner->initLive.localMedia[0];
    EXPECT_GT(advertised, configured);
    {
        QUdpSocket probe;
        EXPECT_FALSE(probe.bind(QHostAddress::LocalHost, quint16(advertised), QAbstractSocket::DontShareAddress))
            << "the advertised port stays bound until the call";
    }
    ASSERT_TRUE(st.owner->Mic(true).isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::Answered, 30000)) << st.CodeList() << b.log();
    EXPECT_EQ(st.owner->connectionState, ConnState::Sending) << b.log();
    ASSERT_EQ(st.owner->mediaSockets().size(), 1);
    EXPECT_EQ(st.owner->mediaSockets().first().socket->localPort(), advertised);

    // Baresip's 440 Hz comes back through the engine to the paced playback.
    EXPECT_TRUE(st.WaitCode(CallCode::StreamIdentified, 30000)) << st.CodeList();
    st.TickUntil(3000, nullptr);
    EXPECT_NEAR(PlaybackFrequency(st.dev, 1.0), 440.0, 10.0) << b.log();

    // The far end hangs up: back to registered (Ready) with the notice withdrawn.
    b.command("hangup");
    ASSERT_TRUE(st.WaitCode(CallCode::ClosedByFarEnd, 30000)) << st.CodeList();
    EXPECT_EQ(st.owner->connectionState, ConnState::Ready);
    // Our 1000 Hz reached baresip: its recording of the call holds the capture tone.
    QThread::msleep(500);
    QDir dir(QString::fromStdString(b.dir.path()));
    const QStringList dumps = dir.entryList({"dump-*-dec.wav"});
    ASSERT_FALSE(dumps.isEmpty()) << b.log();
    std::vector<int16_t> pcm;
    ASSERT_TRUE(ffmpegDecode(dir.filePath(dumps.first()).toStdString(), 16000, 1, &pcm)) << b.log();
    ASSERT_GT(pcm.size(), 16000u) << b.log();
    std::vector<double> tail = channelOf(std::vector<int16_t>(pcm.end() - 16000, pcm.end()), 1, 0);
    EXPECT_NEAR(dominantFrequency(tail, 16000), 1000.0, 10.0);

    // A second call on the same connection is hung up from this side.
    st.codes.clear();
    st.owner->Mic(false);
    ASSERT_TRUE(st.owner->Mic(true).isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::Answered, 30000)) << st.CodeList() << b.log();
    EXPECT_EQ(st.owner->mediaSockets().first().socket->localPort(), advertised) << "the port is kept between calls";
    st.owner->Mic(false);
    EXPECT_EQ(st.owner->connectionState, ConnState::Ready);
    st.TickUntil(1500, nullptr);
    EXPECT_EQ(b.command("listcalls").find("sip:"), std::string::npos) << b.command("listcalls");
    {
        QUdpSocket probe;
        EXPECT_FALSE(probe.bind(QHostAddress::LocalHost, quint16(advertised), QAbstractSocket::DontShareAddress))
            << "still connected: the port stays ours";
    }
    st.owner->Connect(false);
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress::LocalHost, quint16(advertised), QAbstractSocket::DontShareAddress))
        << "Connect off gives the port back";
}

// A stray stream from the far end's host into the call's media port: PT 8 (A-law noise, a
// sequence and SSRC of its own) at 100 packets a second, sent by a Python script. The call
// settled G.722, so the receiver drops and counts those datagrams; the far end's tone on the
// paced playback keeps its level and its signal-to-noise ratio.
TEST(SipStationPeers, StrayPayloadTypeFromTheFarEndsHostLeavesTheToneClean)
{
    if (!HavePeers(false, true) || !haveProgram("python3"))
        GTEST_SKIP() << "baresip or python3 missing";
    siptest::Baresip b;
    b.codecModules = "module g722.so\n";
    b.toneSeconds = 30;
    ASSERT_TRUE(b.start()) << b.log();
    SipStation st("b@127.0.0.1:" + std::to_string(b.sipPort), "", "", "", freeUdpPort() & ~1);
    ASSERT_TRUE(st.Connect().isEmpty());
    ASSERT_TRUE(st.owner->Mic(true).isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::Answered, 30000)) << st.CodeList() << b.log();
    ASSERT_TRUE(st.WaitCode(CallCode::StreamIdentified, 30000)) << st.CodeList();
    st.TickUntil(2500, nullptr);
    auto lastSecond = [&] {
        const std::vector<uint8_t> raw = readFile(st.dev.playbackFile());
        std::vector<int32_t> samples(raw.size() / 4);
        memcpy(samples.data(), raw.data(), samples.size() * 4);
        const size_t want = 48000 * 2;
        std::vector<int32_t> tail(samples.end() - static_cast<long>(std::min(want, samples.size())), samples.end());
        return channelOf32(tail, 2, 0);
    };
    const std::vector<double> clean = lastSecond();
    const double cleanLevel = rmsDbfs(clean), cleanSnr = snrDb(clean, 48000, 440.0);
    ASSERT_GT(cleanLevel, -40.0) << "no tone before the stray stream";

    TempDir dir;
    const std::string script = dir.file("stray.py");
    std::ofstream(script) << "import os, socket, struct, sys, time\n"
                             "port = int(sys.argv[1])\n"
                             "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                             "s.bind(('127.0.0.1', 0))\n"
                             "start = time.monotonic()\n"
                             "for n in range(800):\n"
                             "    head = struct.pack('!BBHII', 0x80, 8, (n * 7) & 0xFFFF, n * 160, 0x5eed)\n"
                             "    s.sendto(head + os.urandom(160), ('127.0.0.1', port))\n"
                             "    time.sleep(max(0.0, start + (n + 1) / 100.0 - time.monotonic()))\n"
                             "    if n == 200:\n"
                             "        print('200 sent', flush=True)\n"
                             "print('all sent', flush=True)\n";
    const int mediaPort = st.owner->mediaSockets().first().socket->localPort();
    ChildProcess stray;
    ASSERT_TRUE(stray.start({"python3", script, std::to_string(mediaPort)}, dir.file("stray.log")));
    liveudp* receiver = st.owner->engine->Core()->receiver;
    auto strayLog = [&] {
        const std::vector<uint8_t> log = readFile(dir.file("stray.log"));
        return std::string(log.begin(), log.end());
    };
    // Two seconds into the stray stream, the last second of playback is measured.
    ASSERT_TRUE(st.TickUntil(20000, [&] { return strayLog().find("200 sent") != std::string::npos; }))
        << "the stray stream did not run";
    // The script has sent them; the engine's worker takes them at its own pace.
    EXPECT_TRUE(st.TickUntil(20000, [&] { return receiver->StrayPayloads() >= 200; }))
        << receiver->StrayPayloads();
    // The far end's tone is a real peer's stream, paced by baresip: on a busy machine a window
    // may hold a gap of its own that no stray packet caused. Only this measurement is taken
    // again, a second later, at most three times, while the stray stream still runs (it lasts
    // eight seconds; a fault of ours would spoil every window alike).
    std::vector<double> hit;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            st.TickUntil(1000, nullptr);
        hit = lastSecond();
        if (std::abs(rmsDbfs(hit) - cleanLevel) <= 1.0 && snrDb(hit, 48000, 440.0) > cleanSnr - 3.0)
            break;
    }
    EXPECT_EQ(strayLog().find("all sent"), std::string::npos) << "the window was measured after the stray stream";
    EXPECT_NEAR(rmsDbfs(hit), cleanLevel, 1.0);
    EXPECT_GT(snrDb(hit, 48000, 440.0), cleanSnr - 3.0) << "clean " << cleanSnr;
    EXPECT_NEAR(dominantFrequency(hit, 48000), 440.0, 10.0);
    EXPECT_GE(stray.wait(20000), 0);
    EXPECT_EQ(st.owner->connectionState, ConnState::Sending);
}

struct IncomingCase {
    const char* what;
    bool autoAnswer;
    const char* button;     // the notice's button; null for automatic answering
};

class IncomingCall : public ::testing::TestWithParam<IncomingCase> {};

TEST_P(IncomingCall, RingsAndIsAnsweredOrDeclined)
{
    if (!HavePeers(true, true))
        GTEST_SKIP() << "kamailio or baresip missing";
    const IncomingCase& c = GetParam();
    Kamailio k;
    ASSERT_TRUE(k.start()) << k.log();
    siptest::Baresip b;
    b.accountParams = ";regint=0;answermode=manual";
    b.codecModules = "module g722.so\n";
    b.toneSeconds = 30;
    ASSERT_TRUE(b.start()) << b.log();
    SipStation st("studio", "127.0.0.1:" + std::to_string(k.port), "alice", "alice-secret", freeUdpPort());
    st.owner->autoAnswer = c.autoAnswer;
    // What the main window and the live screen do with the notice and with code 19.
    QObject::connect(&platform, &xplatform::Pickup, st.owner.get(), [&](QString) { st.owner->Mic(true); });
    QObject::connect(&platform, &xplatform::Dismiss, st.owner.get(), &CLiveLib::CallDismiss);
    QObject::connect(st.owner.get(), &CLiveLib::UpdateCall, st.owner.get(), [&](QString, int code) {
        if (code == CallCode::TakenAutomatically)
            QTimer::singleShot(0, st.owner.get(), [&] { st.owner->Mic(true); });
    });
    ASSERT_TRUE(st.Connect().isEmpty());
    ASSERT_TRUE(st.WaitCode(CallCode::Connected, 30000)) << st.CodeList() << k.log();

    b.command("dial", "sip:alice@127.0.0.1:" + std::to_string(k.port));
    if (c.autoAnswer) {
        ASSERT_TRUE(st.WaitCode(CallCode::TakenAutomatically, 30000)) << st.CodeList() << k.log();
        EXPECT_FALSE(platform.notice() != nullptr && platform.notice()->isVisible());
        ASSERT_TRUE(st.WaitCode(CallCode::MicOn, 30000)) << st.CodeList();
        EXPECT_TRUE(st.TickUntil(3000, [&] { return st.owner->connectionState == ConnState::Sending; })) << st.CodeList() << b.log();
        st.owner->Mic(false);
        EXPECT_EQ(st.owner->connectionState, ConnState::Ready);
        return;
    }
    ASSERT_TRUE(st.WaitCode(CallCode::Incoming, 30000)) << st.CodeList() << k.log();
    EXPECT_TRUE(st.Has(CallCode::IncomingSecondNotice));
    ASSERT_NE(platform.notice(), nullptr);
    EXPECT_TRUE(platform.notice()->isVisible());
    EXPECT_NE(platform.loopingSound(), nullptr);
    EXPECT_EQ(st.owner->connectionState, ConnState::Ringing);
    emit platform.notice()->cwbutton(QString::fromLatin1(c.button));
    EXPECT_FALSE(platform.notice()->isVisible());
    EXPECT_EQ(platform.loopingSound(), nullptr);
    if (QLatin1String(c.button) == QLatin1String("pickup")) {
        ASSERT_TRUE(st.WaitCode(CallCode::MicOn, 30000)) << st.CodeList() << b.log();
        EXPECT_EQ(st.owner->connectionState, ConnState::Sending);
        st.TickUntil(1000, nullptr);
        // The caller hangs up: back to registered.
        b.command("hangup");
        ASSERT_TRUE(st.WaitCode(CallCode::ClosedByFarEnd, 30000)) << st.CodeList();
        EXPECT_EQ(st.owner->connectionState, ConnState::Ready);
    } else {
        EXPECT_EQ(st.owner->connectionState, ConnState::Ready);
        EXPECT_TRUE(st.TickUntil(3000, [&] { return b.log().find("603") != std::string::npos; })) << b.log();
    }
    QObject::disconnect(&platform, nullptr, st.owner.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Notice, IncomingCall,
                         ::testing::Values(IncomingCase{"pickup", false, "pickup"}, IncomingCase{"reject", false, "reject"},
                                           IncomingCase{"auto", true, nullptr}),
                         [](const ::testing::TestParamInfo<IncomingCase>& i) { return std::string(i.param.what); });

}  // namespace
