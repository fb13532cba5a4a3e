// Settings handed over by the main window reach real peers on 127.0.0.1: with
// "Options/SipTransport" 1 kamailio sees the registration over TCP, and with
// "Options/AutoAnswer" on a call from baresip is taken at once. The default account comes from
// the store in its enciphered form.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <memory>

#include "../control/ControlTestSupport.h"
#include "../control/OnAirSupport.h"
#include "../signalling/BaresipPeer.h"
#include "../signalling/KamailioPeer.h"
#include "AppTestSupport.h"
#include "LiveLib.h"
#include "clivelib.h"
#include "installationid.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"

using namespace vesktest;

namespace {

struct Kamailio : siptest::KamailioPeer {
    bool start() { return startRegistrar(); }
};

}  // namespace

TEST(MenusPeers, StoredSipSettingsRegisterOverTcpAndAnswerAutomatically) {
    if (!haveProgram("kamailio") || !haveProgram("baresip")) GTEST_SKIP() << "kamailio or baresip missing";
    PacedAlsa dev(OnAirDevice());
    ShellApp();
    QFile::remove(QSettings().fileName());
    commandline = {QByteArray("vesk-kordanel")};
    Kamailio k;
    ASSERT_TRUE(k.start()) << k.log();
    siptest::Baresip b;
    b.accountParams = ";regint=0;answermode=manual";
    b.codecModules = "module g722.so\n";
    b.toneSeconds = 30;
    ASSERT_TRUE(b.start()) << b.log();

    // The user's stored settings, as the settings dialog reads them at start.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/VeskKordanel/";
    QDir().mkpath(data);
    ASSERT_TRUE(LoadInstallationId(data));
    {
        QSettings store;
        store.setValue("Options/SipTransport", 1);
        store.setValue("Options/AutoAnswer", true);
        store.setValue("Options/DefaultSipServer", QString("127.0.0.1:%1").arg(k.port));
        store.setValue("Options/eDefaultUser", Options::encrypt(QStringLiteral("alice")));
        store.setValue("Options/eDefaultPassword", Options::encrypt(QStringLiteral("alice-secret")));
        store.setValue("Options/RTPPort", QString::number(freeUdpPort()));
    }
    auto window = std::make_unique<MainWindow>();

    CLiveLib* owner = ControlLiveLib;
    owner->localIpv4Text = "127.0.0.1";
    owner->bindAddress4 = QHostAddress(QHostAddress::LocalHost);
    QList<int> codes;
    QObject::connect(owner, &CLiveLib::UpdateCall, [&codes](QString, int code) { codes << code; });
    // What the live screen does with code 19: the microphone goes on for the taken call.
    QObject::connect(owner, &CLiveLib::UpdateCall, owner, [owner](QString, int code) {
        if (code == CallCode::TakenAutomatically) QTimer::singleShot(0, owner, [owner] { owner->Mic(true); });
    });
    StationProfile s = MakeStation(PROTO_SIP, ENC_G722, 48000, 1, "Default user");
    strcpy_qrn(s.Server, "studio", sizeof s.Server);
    s.AnswerMode = 255;
    owner->NewProfile(&s);
    owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner->InitTimer(100);
    ASSERT_TRUE(owner->Connect(true).isEmpty());
    ASSERT_TRUE(RunConnectionTicks(*owner, 10000, [&] { return codes.contains(CallCode::Connected); }))
        << k.log();
    EXPECT_NE(k.log().find("REGISTER from alice over tcp"), std::string::npos) << k.log();
    EXPECT_EQ(k.log().find("over udp"), std::string::npos) << k.log();

    b.command("dial", "sip:alice@127.0.0.1:" + std::to_string(k.port));
    EXPECT_TRUE(
        RunConnectionTicks(*owner, 10000, [&] { return codes.contains(CallCode::TakenAutomatically); }))
        << k.log() << b.log();
    EXPECT_FALSE(codes.contains(CallCode::Incoming)) << "answered without ringing";
    EXPECT_TRUE(
        RunConnectionTicks(*owner, 5000, [&] { return owner->connectionState == ConnState::Sending; }));
    owner->Mic(false);
    owner->Connect(false);
    window.reset();
}
