// The live screen clicked on the paced sound device against real peers on 127.0.0.1: ffmpeg
// decodes an RTP G.722 station's stream from our SDP while meters, antenna, connection time and
// LED follow and the record button makes a file ffprobe reads; kamailio as registrar with
// baresip as the far end: an incoming call shown and picked up with audio both ways, automatic
// answering and the far end's hang-up; IPv6 towards a registrar that only listens on IPv4: the
// registration countdown, the reconnect (code 180) that keeps both buttons, then the call; an
// Icecast server lost twice in one run, told both times; stations of another protocol chosen
// while the microphone keeps the engine alive, on air only when their server has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUdpSocket>

#include "../control/NetworkTestSupport.h"
#include "../control/OnAirSupport.h"
#include "../signalling/BaresipPeer.h"
#include "../signalling/KamailioPeer.h"
#include "../signalling/ShoutTestSupport.h"
#include "LiveScreenSupport.h"
#include "TimerThread.h"
#include "WavFiles.h"
#include "callwarning.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

// What the main window wires between the engine owner, the platform and the screen.
void WireAsTheMainWindow(LiveScreen& t) {
    LiveWindow* w = t.screen.get();
    CLiveLib* owner = t.owner.get();
    QObject::connect(owner, &CLiveLib::UpdateCall, w, &LiveWindow::UpdateCall, Qt::QueuedConnection);
    QObject::connect(owner, &CLiveLib::OnAudioError, w, &LiveBase::OnAudioError);
    QObject::connect(owner, &CLiveLib::StopPlay, w, &LiveWindow::StopPlay);
    QObject::connect(owner, &CLiveLib::redrawPlay, w, &LiveWindow::redrawPlay);
    QObject::connect(owner, &CLiveLib::redrawRecord, w, &LiveWindow::redrawRecord);
    QObject::connect(owner, &CLiveLib::RecordFileIncremented, w, &LiveWindow::RecordFileIncremented);
    QObject::connect(&platform, &xplatform::Dismiss, owner, &CLiveLib::CallDismiss);
    QObject::connect(
        &platform, &xplatform::Pickup, w, [w](QString) { w->StartStopMic(true); }, Qt::QueuedConnection);
}

// A SIP station on the screen: G.722 mono, the default account, answering in the offered format.
void ChooseSipStation(LiveScreen& t, const std::string& callee, const std::string& registrar, int rtpPort) {
    CLiveLib* owner = t.owner.get();
    owner->localIpv4Text = "127.0.0.1";
    owner->bindAddress4 = QHostAddress(QHostAddress::LocalHost);
    owner->rtpPorts = {rtpPort};
    owner->sipRegistrar = QByteArray::fromStdString(registrar);
    owner->SetDefaultUser("alice", "alice-secret", "Alice");
    owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    StationProfile s = MakeStation(PROTO_SIP, ENC_G722, 48000, 1, "Default user");
    strcpy_qrn(s.Server, callee.c_str(), sizeof s.Server);
    strcpy_qrn(s.name, "SIP studio", sizeof s.name);
    s.AnswerMode = 255;
    t.Choose(s);
}

// The dominant frequency of the last seconds of the paced device's playback (32-bit stereo).
double PlaybackFrequency(const PacedAlsa& dev, double seconds) {
    const std::vector<uint8_t> raw = readFile(dev.playbackFile());
    std::vector<int32_t> samples(raw.size() / 4);
    memcpy(samples.data(), raw.data(), samples.size() * 4);
    const size_t want = static_cast<size_t>(seconds * 48000) * 2;
    if (samples.size() < want) return 0;
    std::vector<int32_t> tail(samples.end() - static_cast<long>(want), samples.end());
    std::vector<double> left = channelOf32(tail, 2, 0);
    return rmsDbfs(left) < -60 ? 0 : dominantFrequency(left, 48000);
}

bool Click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    return b->isChecked();
}

TEST(LiveScreenPeers, RtpStationToFfmpegWithMetersAndRecording) {
    if (!haveProgram("ffmpeg") || !haveProgram("ffprobe")) GTEST_SKIP() << "ffmpeg or ffprobe missing";
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    WireAsTheMainWindow(t);
    const QString folder = QString::fromStdString(t.dir.file("rec"));
    t.screen->SetDefaultRecordingFolder(folder);
    // ffmpeg reads our stream's description: G.722 as payload type 9.
    const int port = freeUdpPort();
    const std::string sdp = t.dir.file("stream.sdp");
    const std::string text =
        "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=vesk\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
        "m=audio " +
        std::to_string(port) + " RTP/AVP 9\r\na=rtpmap:9 G722/8000\r\n";
    ASSERT_TRUE(writeFile(sdp, text.data(), text.size()));
    const std::string raw = t.dir.file("decoded.raw");
    ChildProcess ffmpeg;
    ASSERT_TRUE(ffmpeg.start({"ffmpeg",
                              "-nostdin",
                              "-y",
                              "-loglevel",
                              "error",
                              "-protocol_whitelist",
                              "file,udp,rtp",
                              "-localaddr",
                              "127.0.0.1",
                              "-i",
                              sdp,
                              "-t",
                              "3",
                              "-f",
                              "s16le",
                              "-ac",
                              "1",
                              "-ar",
                              "16000",
                              raw},
                             t.dir.file("ffmpeg.log")));
    ASSERT_TRUE(waitForUdpPort(port, 10000));
    StationProfile s = MakeStation(PROTO_RTP, ENC_G722, 48000, 1);
    strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(port)).c_str(), sizeof s.Server);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(s);
    Ui::LiveWindow* ui = t.ui();
    ASSERT_TRUE(Click(ui->ConnectButton)) << t.BoxTexts().toStdString();
    ASSERT_TRUE(Click(ui->MicButton)) << t.BoxTexts().toStdString();
    ASSERT_EQ(t.owner->connectionState, ConnState::Sending);
    // Codes 2 and 4 put the on looks up.
    EXPECT_TRUE(WaitUntil([&] { return ui->MicButton->styleSheet() == t.screen->playMicStyles[1]; }, 5000));
    EXPECT_EQ(ui->ConnectButton->styleSheet(), t.screen->recordConnectStyles[1]);
    // The meter shows the device's tone, the connection time runs and the antenna animates.
    EXPECT_TRUE(WaitUntil([&] { return ui->_LevelMeter->micStrip().lit[0] > 20; }, 5000))
        << ui->_LevelMeter->micStrip().lit[0];
    EXPECT_TRUE(WaitUntil([&] { return ui->connectTime->text() == "00:02"; }, 10000))
        << ui->connectTime->text().toStdString();
    bool frameSeen = false;
    WaitUntil(
        [&] {
            for (int i = 2; i < 7; i++)
                frameSeen = frameSeen || ui->DisplayAntenna->styleSheet() == t.screen->antennaStyles[i];
            return frameSeen;
        },
        5000);
    EXPECT_TRUE(frameSeen) << ui->DisplayAntenna->styleSheet().toStdString();
    EXPECT_TRUE(ui->_LED->styleSheet().startsWith("QPushButton{image: url(:/LED"));
    ASSERT_EQ(ffmpeg.wait(20000), 0) << "ffmpeg did not finish";
    std::vector<uint8_t> bytes = readFile(raw);
    std::vector<int16_t> pcm(bytes.size() / 2);
    memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    ASSERT_GT(pcm.size(), 16000u * 2);
    const std::vector<double> steady = channelOf(std::vector<int16_t>(pcm.begin() + 8000, pcm.end()), 1, 0);
    EXPECT_NEAR(dominantFrequency(steady, 16000), 1000.0, 5.0);

    // The record button makes a file.
    ASSERT_TRUE(Click(ui->RecordButton));
    EXPECT_EQ(ui->RecordButton->styleSheet(), t.screen->recordConnectStyles[1]);
    EXPECT_TRUE(WaitUntil([&] { return ui->recordcounter->text() == "0:02"; }, 10000))
        << ui->recordcounter->text().toStdString();
    EXPECT_FALSE(Click(ui->RecordButton));
    const QStringList files = QDir(folder).entryList({"*.wav"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    std::string log;
    const auto fields = ffprobeFields(QDir(folder).filePath(files[0]).toStdString(), &log);
    ASSERT_TRUE(fields.count("duration")) << log;
    EXPECT_GE(atof(fields.at("duration").c_str()), 1.5) << log;
    EXPECT_EQ(fields.at("codec_name"), "pcm_s16le");
    EXPECT_FALSE(Click(ui->MicButton));
    EXPECT_FALSE(Click(ui->ConnectButton));
    EXPECT_EQ(t.owner->connectionState, ConnState::Idle);
}

struct IncomingCase {
    const char* what;
    bool autoAnswer;
};

class LiveScreenIncoming : public ::testing::TestWithParam<IncomingCase> {};

TEST_P(LiveScreenIncoming, ShownAnsweredAndHungUpByTheFarEnd) {
    if (!haveProgram("kamailio") || !haveProgram("baresip")) GTEST_SKIP() << "kamailio or baresip missing";
    const IncomingCase& c = GetParam();
    siptest::KamailioPeer k;
    ASSERT_TRUE(k.startRegistrar()) << k.log();
    siptest::Baresip b;
    b.accountParams = ";regint=0;answermode=manual";
    b.codecModules = "module g722.so\n";
    b.extraConfig = "module sndfile.so\nsnd_path " + b.dir.path() + "\n";
    b.toneSeconds = 30;
    ASSERT_TRUE(b.start()) << b.log();
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    WireAsTheMainWindow(t);
    platform.CallStatus(0, QString(), 34);
    ChooseSipStation(t, "studio", "127.0.0.1:" + std::to_string(k.port), freeUdpPort());
    t.owner->autoAnswer = c.autoAnswer;
    Ui::LiveWindow* ui = t.ui();
    ASSERT_TRUE(Click(ui->ConnectButton)) << t.BoxTexts().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return t.owner->connectionState == ConnState::Ready; }, 10000)) << k.log();
    EXPECT_TRUE(
        WaitUntil([&] { return ui->ConnectButton->styleSheet() == t.screen->recordConnectStyles[1]; }, 5000));

    b.command("dial", "sip:alice@127.0.0.1:" + std::to_string(k.port));
    if (!c.autoAnswer) {
        ASSERT_TRUE(WaitUntil([&] { return ui->Station->text().startsWith("Incoming call from: "); }, 10000))
            << ui->Station->text().toStdString();
        ASSERT_NE(platform.notice(), nullptr);
        EXPECT_TRUE(platform.notice()->isVisible());
        EXPECT_FALSE(ui->MicButton->isChecked());
        emit platform.notice()->cwbutton("pickup");
    }
    // Picked up from the notice, or switched on by code 19: the microphone answers.
    ASSERT_TRUE(WaitUntil([&] { return ui->MicButton->isChecked(); }, 10000)) << t.BoxTexts().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return t.owner->connectionState == ConnState::Sending; }, 10000)) << b.log();
    EXPECT_TRUE(WaitUntil([&] { return ui->MicButton->styleSheet() == t.screen->playMicStyles[1]; }, 5000));
    EXPECT_TRUE(t.screen->activeFlags & LiveBase::MicOn);
    // Baresip's 440 Hz plays here.
    EXPECT_TRUE(WaitUntil([&] { return std::abs(PlaybackFrequency(dev, 1.0) - 440.0) < 10.0; }, 10000))
        << PlaybackFrequency(dev, 1.0);
    // A second of the call, then the far end hangs up: the microphone goes off, the connection stays.
    WaitUntil([] { return false; }, 1500);
    b.command("hangup");
    ASSERT_TRUE(WaitUntil([&] { return !ui->MicButton->isChecked(); }, 10000));
    EXPECT_TRUE(ui->ConnectButton->isChecked());
    EXPECT_EQ(t.owner->connectionState, ConnState::Ready);
    EXPECT_EQ(t.screen->activeFlags & LiveBase::MicOn, 0u);
    EXPECT_FALSE(t.HasBox("Button Guard"));
    // Our 1000 Hz reached baresip, whose recording of the call is finished at the hang-up.
    QDir dir(QString::fromStdString(b.dir.path()));
    std::vector<int16_t> pcm;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QStringList dumps = dir.entryList({"dump-*-dec.wav"});
            return !dumps.isEmpty() &&
                   ffmpegDecode(dir.filePath(dumps.first()).toStdString(), 16000, 1, &pcm) &&
                   pcm.size() > 16000u;
        },
        10000))
        << [&] {
               std::string sizes;
               for (const QFileInfo& f : dir.entryInfoList({"dump-*"}))
                   sizes += f.fileName().toStdString() + "=" + std::to_string(f.size()) + " ";
               return sizes;
           }();
    ASSERT_GT(pcm.size(), 16000u);
    const std::vector<double> tail = channelOf(std::vector<int16_t>(pcm.end() - 16000, pcm.end()), 1, 0);
    EXPECT_NEAR(dominantFrequency(tail, 16000), 1000.0, 10.0);
    EXPECT_FALSE(Click(ui->ConnectButton));
    QObject::disconnect(&platform, nullptr, t.screen.get(), nullptr);
    QObject::disconnect(&platform, nullptr, t.owner.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Notice, LiveScreenIncoming,
                         ::testing::Values(IncomingCase{"pickup", false}, IncomingCase{"auto", true}),
                         [](const ::testing::TestParamInfo<IncomingCase>& i) {
                             return std::string(i.param.what);
                         });

// A registrar that never answers: the screen shows "SIP registering..." and counts the last five
// seconds down in place of the connection time, then the registration fails with its message.
TEST(LiveScreenPeers, RegistrationCountdown) {
    QUdpSocket silent;
    ASSERT_TRUE(silent.bind(QHostAddress(QHostAddress::LocalHost), 0));
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    WireAsTheMainWindow(t);
    ChooseSipStation(t, "studio", "127.0.0.1:" + std::to_string(silent.localPort()), freeUdpPort());
    t.owner->useIpv6 = 0;
    Ui::LiveWindow* ui = t.ui();
    ASSERT_TRUE(Click(ui->ConnectButton)) << t.BoxTexts().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return ui->connectTime->text() == "00:03"; }, 30000))
        << ui->connectTime->text().toStdString();
    EXPECT_EQ(ui->Station->text(), "SIP registering...");
    ASSERT_TRUE(WaitUntil([&] { return !ui->ConnectButton->isChecked(); }, 30000));
    EXPECT_EQ(ui->Station->text(), "SIP studio");
    ASSERT_FALSE(t.boxes.empty());
    EXPECT_EQ(t.boxes.back().text, "Can not register.\nMaybe username or password wrong ?");
    EXPECT_GT(silent.pendingDatagramSize(), 0) << "the REGISTER went out";
}

// The registrar is named "localhost" and listens on IPv4 only, while IPv6 is on: the screen
// counts the registration down, reconnects on code 180 with both buttons kept, registers over
// IPv4 and calls carol, who answers.
TEST(LiveScreenPeers, Ipv6RegistrationFallsBackToIpv4KeepingBothButtons) {
    if (!haveProgram("kamailio") || !haveProgram("baresip")) GTEST_SKIP() << "kamailio or baresip missing";
    siptest::KamailioPeer k;
    ASSERT_TRUE(k.startRegistrar()) << k.log();
    siptest::Baresip b;
    b.registrar = "127.0.0.1:" + std::to_string(k.port);
    b.accountParams = ";regint=60;answermode=auto";
    b.codecModules = "module g722.so\n";
    b.toneSeconds = 60;
    ASSERT_TRUE(b.start()) << b.log();
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    WireAsTheMainWindow(t);
    ChooseSipStation(t, "carol", "localhost:" + std::to_string(k.port), freeUdpPort());
    t.owner->useIpv6 = 1;
    t.owner->localIpv6Text = "::1";
    std::vector<int> codes;
    std::string seen;
    QObject::connect(t.owner.get(), &CLiveLib::UpdateCall, [&](QString text, int code) {
        codes.push_back(code);
        if (code != CallCode::SipRegistering || seen.size() < 2000)
            seen += std::to_string(code) + ":" + text.toStdString() + " ";
    });
    Ui::LiveWindow* ui = t.ui();
    ASSERT_TRUE(Click(ui->ConnectButton)) << t.BoxTexts().toStdString();
    // The countdown of the last five seconds is shown in place of the connection time.
    ASSERT_TRUE(WaitUntil(
        [&] { return std::count(codes.begin(), codes.end(), int(CallCode::Reconnect)) == 1; }, 20000));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(ui->ConnectButton->isChecked());
    EXPECT_EQ(t.owner->useIpv6, 0);
    ASSERT_TRUE(WaitUntil([&] { return t.owner->connectionState == ConnState::Ready; }, 20000))
        << t.BoxTexts().toStdString() << seen << k.log();
    // Registered over IPv4: the microphone calls carol, who answers.
    ASSERT_TRUE(Click(ui->MicButton)) << t.BoxTexts().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return t.owner->connectionState == ConnState::Sending; }, 20000))
        << t.BoxTexts().toStdString() << seen << b.log();
    EXPECT_TRUE(std::count(codes.begin(), codes.end(), int(CallCode::Connected)) >= 1);
    EXPECT_TRUE(ui->ConnectButton->isChecked());
    EXPECT_TRUE(ui->MicButton->isChecked());
    EXPECT_TRUE(WaitUntil([&] { return ui->MicButton->styleSheet() == t.screen->playMicStyles[1]; }, 5000));
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
    EXPECT_FALSE(Click(ui->MicButton));
    EXPECT_FALSE(Click(ui->ConnectButton));
}

// An Icecast station on air from the screen, its server lost twice in one run (ended, then
// killed): each loss is told in its box and takes the connection off; the microphone pressed
// afterwards shows nothing on air (no connection time, antenna off, the connect button off).
TEST(LiveScreenPeers, EveryLostStreamServerIsToldAndNothingStaysOnAir) {
    if (!haveProgram("icecast2")) GTEST_SKIP() << "icecast2 missing";
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    WireAsTheMainWindow(t);
    t.owner->SetDefaultUser("source", "hackme", "");
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    Ui::LiveWindow* ui = t.ui();
    const int kills[] = {15, 9};
    for (int signal : kills) {
        SCOPED_TRACE(signal);
        shouttest::Icecast ice(true, "hackme");
        std::string why;
        ASSERT_TRUE(ice.start(&why)) << why;
        StationProfile s = MakeStation(PROTO_ICECAST, ENC_MP2, 48000, 2, "Default user");
        const std::string server = "127.0.0.1:" + std::to_string(ice.port());
        strcpy_qrn(s.Server, server.c_str(), sizeof s.Server);
        strcpy_qrn(s.name, "Stream", sizeof s.name);
        strcpy_qrn(s.Mount, "live", sizeof s.Mount);
        s.Bitrate = 128000;
        t.Choose(s);
        t.boxes.clear();
        ASSERT_TRUE(Click(ui->ConnectButton)) << t.BoxTexts().toStdString();
        if (!ui->MicButton->isChecked()) ASSERT_TRUE(Click(ui->MicButton)) << t.BoxTexts().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return t.owner->connectionTimeMs > 0; }, 20000));
        ASSERT_TRUE(WaitUntil([&] { return !ice.mountStatus("/live").empty(); }, 20000)) << ice.log();
        ice.stop(signal);
        ASSERT_TRUE(WaitUntil([&] { return !t.boxes.empty(); }, 30000)) << "the loss is told";
        EXPECT_EQ(t.boxes[0].text, QString::fromStdString("Can not connect to:\n" + server));
        EXPECT_FALSE(ui->ConnectButton->isChecked());
        EXPECT_FALSE(t.screen->connectionTimer->isActive());
        EXPECT_EQ(t.owner->connectionState, ConnState::Idle);
        // The microphone pressed after the loss: nothing goes on air, no time is counted (the
        // screen keeps showing how long the lost connection lasted).
        const int64_t lasted = t.owner->connectionTimeMs;
        const QString shown = ui->connectTime->text();
        EXPECT_FALSE(Click(ui->MicButton));
        EXPECT_TRUE(Click(ui->MicButton)) << t.BoxTexts().toStdString();
        WaitUntil([] { return false; }, 500);
        EXPECT_EQ(t.owner->connectionTimeMs, lasted);
        EXPECT_EQ(ui->connectTime->text(), shown);
        EXPECT_EQ(ui->DisplayAntenna->styleSheet(), t.screen->antennaStyles[0]);
        EXPECT_FALSE(ui->ConnectButton->isChecked());
        EXPECT_EQ(t.boxes.size(), 1u) << t.BoxTexts().toStdString();
    }
    EXPECT_FALSE(Click(ui->MicButton));
}

// An RTP station, Connect off with the microphone on, then an Icecast station chosen (as a
// link or "Add Station..." chooses it) and Connect: the screen is on air once the server has
// the mount, and no RTP datagram goes to the server's port. With a wrong password the screen
// is not on air: the box names the server's refusal and Connect goes back off.
TEST(LiveScreenPeers, StationChosenWithTheMicrophoneOnIsOnAirOnlyWhenItsServerHasIt) {
    if (!haveProgram("icecast2")) GTEST_SKIP() << "icecast2 missing";
    PacedAlsa dev(OnAirDevice());
    shouttest::Icecast ice(true, "hackme");
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;
    UdpPeer rtpPeer("127.0.0.1", 0);
    UdpPeer atIcecast("127.0.0.1", ice.port());
    ASSERT_TRUE(atIcecast.bound);
    LiveScreen t;
    WireAsTheMainWindow(t);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    Ui::LiveWindow* ui = t.ui();
    struct Case {
        const char* name;
        const char* password;
        bool onAir;
    } cases[] = {{"right password", "hackme", true}, {"wrong password", "wrong", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.owner->SetDefaultUser("source", c.password, "");
        StationProfile rtp = MakeStation(PROTO_RTP, ENC_MP2, 48000, 2);
        strcpy_qrn(rtp.Server, ("127.0.0.1:" + std::to_string(rtpPeer.port)).c_str(), sizeof rtp.Server);
        t.Choose(rtp);
        t.boxes.clear();
        ASSERT_TRUE(Click(ui->ConnectButton)) << t.BoxTexts().toStdString();
        if (!ui->MicButton->isChecked()) ASSERT_TRUE(Click(ui->MicButton)) << t.BoxTexts().toStdString();
        // Audio, not the 12-byte packets that ended the last round's connection.
        std::vector<unsigned char> datagram;
        ASSERT_TRUE(WaitUntil([&] { return rtpPeer.Receive(&datagram, 100) > 12; }, 20000));
        EXPECT_FALSE(Click(ui->ConnectButton));
        ASSERT_TRUE(ui->MicButton->isChecked());
        ASSERT_NE(t.owner->engine, nullptr) << "the microphone keeps the engine";

        StationProfile ice2 = MakeStation(PROTO_ICECAST, ENC_MP2, 48000, 2, "Default user");
        strcpy_qrn(ice2.Server, ("127.0.0.1:" + std::to_string(ice.port())).c_str(), sizeof ice2.Server);
        strcpy_qrn(ice2.name, "Stream", sizeof ice2.name);
        strcpy_qrn(ice2.Mount, "live", sizeof ice2.Mount);
        t.Choose(ice2);
        t.boxes.clear();
        const bool connected = Click(ui->ConnectButton);
        if (c.onAir) {
            ASSERT_TRUE(connected) << t.BoxTexts().toStdString();
            ASSERT_TRUE(WaitUntil([&] { return !ice.mountStatus("/live").empty(); }, 20000)) << ice.log();
            ASSERT_TRUE(WaitUntil([&] { return t.owner->connectionTimeMs > 0; }, 20000));
            EXPECT_TRUE(ui->MicButton->isChecked());
            EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
            EXPECT_LT(atIcecast.Receive(&datagram, 0), 0) << "no RTP at the server's port";
            EXPECT_FALSE(Click(ui->ConnectButton));
            ASSERT_TRUE(WaitUntil([&] { return ice.mountStatus("/live").empty(); }, 20000));
        } else {
            EXPECT_FALSE(connected);
            ASSERT_TRUE(WaitUntil([&] { return !t.boxes.empty(); }, 20000));
            const std::string shown = t.boxes[0].text.toStdString();
            EXPECT_EQ(shown.rfind("Can not logon to: Stream\nError nr:-13 (HTTP/1.", 0), 0u) << shown;
            EXPECT_NE(shown.find(" 401 "), std::string::npos) << shown;
            EXPECT_EQ(t.owner->connectionState, ConnState::Idle);
            EXPECT_FALSE(ui->ConnectButton->isChecked());
            EXPECT_FALSE(t.screen->connectionTimer->isActive());
            EXPECT_EQ(ui->DisplayAntenna->styleSheet(), t.screen->antennaStyles[0]) << "nothing on air";
            EXPECT_TRUE(ice.mountStatus("/live").empty());
        }
        EXPECT_FALSE(Click(ui->MicButton));
    }
}

}  // namespace
