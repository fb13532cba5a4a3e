// An Icecast station through the engine owner on the paced sound device, with the connection
// tick running as the live screen runs it: ten seconds of MPEG audio to icecast2 that a
// listener (ffprobe) reads back, the mount gone after Connect off, and a server that goes away
// while streaming reported as lost once, every time in one program run.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <vector>

#include "../signalling/ShoutTestSupport.h"
#include "ControlTestSupport.h"
#include "OnAirSupport.h"

using namespace vesktest;

namespace {

struct StreamStation {
    PacedAlsa dev;
    std::unique_ptr<CLiveLib> owner;
    std::vector<std::pair<int, QString>> codes;
    std::vector<int> leds;

    StreamStation(int port, const std::string& password) : dev(OnAirDevice())
    {
        QtApp();
        owner = std::make_unique<CLiveLib>();
        ControlLiveLib = owner.get();
        owner->SetDefaultUser("source", QString::fromStdString(password), "");
        Choose(port);
        owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        QObject::connect(owner.get(), &CLiveLib::UpdateCall, [this](QString text, int code) { codes.push_back({code, text}); });
        QObject::connect(owner.get(), &CLiveLib::DrawLED, [this](int v) { leds.push_back(v); });
    }
    ~StreamStation()
    {
        owner->Mic(false);
        owner->Connect(false);
        ControlLiveLib = nullptr;
        owner.reset();
    }
    // The station as the chooser hands it over: MPEG Layer II to the server on `port`.
    void Choose(int port)
    {
        StationProfile s = MakeStation(PROTO_ICECAST, ENC_MP2, 48000, 2, "Default user");
        strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(port)).c_str(), sizeof s.Server);
        s.Bitrate = 128000;
        strcpy_qrn(s.Mount, "live", sizeof s.Mount);
        owner->NewProfile(&s);
    }
    QString GoLive()
    {
        owner->InitTimer(100);
        const QString r = owner->Connect(true);
        if (!r.isEmpty())
            return r;
        return owner->Mic(true);
    }
    bool Tick(int ms, const std::function<bool()>& done = nullptr) { return RunConnectionTicks(*owner, ms, done); }
    int Count(int code) const
    {
        int n = 0;
        for (const auto& c : codes)
            n += c.first == code ? 1 : 0;
        return n;
    }
};

const char kMount[] = "/live";

TEST(StreamStationPeers, TenSecondsToIcecastThenOff)
{
    if (!haveProgram("icecast2") || !haveProgram("ffprobe"))
        GTEST_SKIP() << "icecast2 or ffprobe missing";
    shouttest::Icecast ice(true, "hackme");
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;
    StreamStation st(ice.port(), "hackme");
    ASSERT_TRUE(st.GoLive().isEmpty()) << ice.log();
    EXPECT_EQ(st.owner->connectionState, ConnState::Sending);
    EXPECT_EQ(st.Count(CallCode::Connected), 1);

    st.Tick(5000);
    ASSERT_FALSE(ice.mountStatus(kMount).empty()) << ice.log();
    // A listener reads the stream back: MPEG audio Layer II, stereo, 48 kHz, 128 kbit/s.
    std::string probe;
    ASSERT_EQ(runCommand("timeout 20 ffprobe -v error -show_entries stream=codec_name,sample_rate,channels,bit_rate "
                         "-of compact=p=0:nk=1 " + ice.url(kMount), &probe), 0) << probe;
    EXPECT_NE(probe.find("mp2|48000|2|128000"), std::string::npos) << probe;
    st.Tick(5000);
    EXPECT_EQ(st.Count(CallCode::CannotConnect), 0) << "a standing stream is not reported";
    EXPECT_GT(st.owner->connectionTimeMs, 8000);

    st.owner->Mic(false);
    st.owner->Connect(false);
    EXPECT_EQ(st.owner->connectionState, ConnState::Idle);
    QElapsedTimer t;
    t.start();
    while (!ice.mountStatus(kMount).empty() && t.elapsed() < 5000)
        QThread::msleep(100);
    EXPECT_TRUE(ice.mountStatus(kMount).empty()) << "the source left the server";
}

TEST(StreamStationPeers, ServerThatGoesAwayIsReportedOnce)
{
    if (!haveProgram("icecast2"))
        GTEST_SKIP() << "icecast2 missing";
    shouttest::Icecast ice(true, "hackme");
    std::string why;
    ASSERT_TRUE(ice.start(&why)) << why;
    StreamStation st(ice.port(), "hackme");
    ASSERT_TRUE(st.GoLive().isEmpty()) << ice.log();
    st.Tick(2000);
    ASSERT_FALSE(ice.mountStatus(kMount).empty()) << ice.log();
    ice.stop();
    st.Tick(15000, [&] { return st.Count(CallCode::UncheckConnect) > 0; });
    ASSERT_EQ(st.Count(CallCode::CannotConnect), 1);
    EXPECT_EQ(st.Count(CallCode::UncheckConnect), 1);
    for (const auto& c : st.codes)
        if (c.first == CallCode::CannotConnect)
            EXPECT_EQ(c.second, QStringLiteral("127.0.0.1:%1").arg(ice.port()));
    ASSERT_FALSE(st.leds.empty());
    EXPECT_EQ(st.leds.back(), 4);
    st.Tick(1000);
    EXPECT_EQ(st.Count(CallCode::CannotConnect), 1) << "told once";
}

// One program run as the live screen drives it: a loss is told with code 8, the screen answers
// with Connect off and stops its tick (no tick runs between two connections), the user connects
// again and switches the microphone on. Every server lost in the run is told once, however it
// went: ended, killed, or dropping a source that sent nothing for its source time-out. Each
// server is a station of its own, chosen while the microphone keeps the engine alive: Connect
// goes to the station chosen, not to the last one's server.
TEST(StreamStationPeers, EveryLostServerInARunIsToldOnce)
{
    if (!haveProgram("icecast2"))
        GTEST_SKIP() << "icecast2 missing";
    struct Loss {
        const char* how;
        int signal;  // 0: the server drops the silent source
    };
    const Loss losses[] = {{"SIGTERM", 15}, {"SIGKILL", 9}, {"source time-out", 0}, {"SIGTERM again", 15}};
    std::unique_ptr<StreamStation> st;
    int told = 0;
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.how);
        shouttest::Icecast ice(true, "hackme");
        ice.sourceTimeoutSeconds = loss.signal == 0 ? 2 : 10;
        std::string why;
        ASSERT_TRUE(ice.start(&why)) << why;
        if (!st)
            st = std::make_unique<StreamStation>(ice.port(), "hackme");
        else
            st->Choose(ice.port());
        // Connect, then the microphone, except where the source is to stay silent.
        st->owner->InitTimer(100);
        ASSERT_TRUE(st->owner->Connect(true).isEmpty()) << ice.log();
        if (loss.signal != 0)
            ASSERT_TRUE(st->owner->Mic(true).isEmpty());
        else
            st->owner->Mic(false);
        ASSERT_TRUE(st->Tick(20000, [&] { return !ice.mountStatus(kMount).empty(); })) << ice.log();
        if (loss.signal != 0)
            ice.stop(loss.signal);
        ASSERT_TRUE(st->Tick(30000, [&] { return st->Count(CallCode::CannotConnect) > told; }))
            << "the loss is told; codes so far: " << st->codes.size();
        told++;
        st->Tick(1000);
        EXPECT_EQ(st->Count(CallCode::CannotConnect), told) << "told once";
        EXPECT_EQ(st->Count(CallCode::UncheckConnect), told);
        // The screen takes the connection off and stops its tick: no tick runs until the next
        // Connect. The microphone pressed meanwhile puts nothing on air, and stays on into the
        // next connection, as the screen leaves it.
        st->owner->Connect(false);
        EXPECT_EQ(st->owner->connectionState, ConnState::Idle);
        st->owner->Mic(false);
        ASSERT_TRUE(st->owner->Mic(true).isEmpty());
        EXPECT_EQ(st->owner->connectionState, ConnState::Idle);
    }
}

}  // namespace
