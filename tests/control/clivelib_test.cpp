// The engine owner without sound devices: set-up defaults, station hand-over, engine life cycle,
// the open/close rule, the conversions between device samples and the engine, levels, link
// quality with the status label, cue, low cut, cross-talk and mono output.
#include <gtest/gtest.h>

#include <QSettings>

#include <vector>

#include "ControlTestSupport.h"
#include "Live2Lib.h"
#include "TimerThread.h"

using namespace vesktest;

namespace {

// What the engine input and a stand-in engine output saw on the audio path.
struct PathProbe {
    // Each engine call replaces this copy, so after several calls it shows the last buffer, while
    // calls keeps the running count.
    std::vector<int> input;
    int inputChannels = 0;
    int calls = 0;
    int outputValue = 0;    // written into every output sample when not 0
    AudioPathHooks hooks;
    PathProbe()
    {
        // The hook functions capture nothing and find the probe through this pointer. A copied
        // PathProbe would still write to the object it was copied from, so a probe has to stay
        // where it was built.
        hooks.context = this;
        hooks.engineInput = [](void* c, const int* s, int frames, int channels) {
            auto* p = static_cast<PathProbe*>(c);
            // The hook gets a frame count, while the buffer holds interleaved samples: 2 frames of
            // 2 channels are 4 ints.
            p->input.assign(s, s + frames * channels);
            p->inputChannels = channels;
            p->calls++;
        };
        hooks.engineOutput = [](void* c, int* s, int frames, int channels) {
            auto* p = static_cast<PathProbe*>(c);
            // With 0 the buffer is left as the engine filled it, so tests that do not care about
            // output need no set-up.
            if (p->outputValue != 0)
                for (int i = 0; i < frames * channels; i++)
                    s[i] = p->outputValue;
        };
    }
};

// An owner with an engine and the audio marked on, without devices or an audio thread.
struct LiveOwner {
    // Members are built in the order of declaration, so the Qt application exists before the
    // CLiveLib and outlives it.
    QtAppFirst qt;
    CLiveLib owner;
    // Declared after the owner and therefore destroyed before it. The owner must not keep the hook
    // pointer that long, which is why the destructor takes it back first.
    PathProbe probe;
    explicit LiveOwner(int protocol = PROTO_RTP, int channels = 2)
    {
        // The profile is a local that ends with this constructor. That works because NewProfile
        // leaves initLive pointing at the owner's own station, as the NewProfile test checks.
        StationProfile s = MakeStation(protocol, ENC_L16, 48000, channels);
        owner.NewProfile(&s);
        owner.Startlivelib(0);
        // Set by hand because no device is opened here. While it is false, both audio callbacks
        // return 0 without calling the engine.
        owner.AudioIsOn = true;
        owner.setAudioPathHooks(&probe.hooks);
    }
    ~LiveOwner()
    {
        // Runs before any member is destroyed, while both the owner and the probe still exist.
        owner.setAudioPathHooks(nullptr);
        owner.AudioIsOn = false;
    }
};

}  // namespace

TEST(CLiveLib, ConstructionFillsTheSetUpDefaultsAndStartsOnlyTheWorker)
{
    QtApp();
    CLiveLib o;
    const initlive& s = o.initLive;
    EXPECT_EQ(s.encoderType, 0);
    EXPECT_EQ(s.bitrate, 64000);
    EXPECT_EQ(s.protocol, 32);
    EXPECT_STREQ(s.password, "wembrax");
    EXPECT_STREQ(s.mount, "wembrax");
    EXPECT_STREQ(s.streamTitle, "hello PC");
    // Only the port at the end is pinned here; the full server text is compared in the built-in
    // settings test.
    EXPECT_TRUE(QByteArray(s.server).endsWith(":5042"));
    EXPECT_EQ(s.networkRate, 44100);
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.latency, 100u);
    EXPECT_EQ(s.inputRate, 48000);
    EXPECT_EQ(s.outputRate, 48000);
    EXPECT_EQ(s.inputChannels, 0);
    EXPECT_EQ(s.outputChannels, 2);
    EXPECT_EQ(s.stateBits, 1);
    EXPECT_EQ(o.inputEQ.frequency[0], 80);
    EXPECT_EQ(o.inputEQ.q[0], 1);
    EXPECT_EQ(o.inputEQ.frequency[2], 100);
    EXPECT_EQ(o.inputEQ.gain[2], 205);
    EXPECT_EQ(o.inputEQ.q[2], 60);
    EXPECT_EQ(o.inputEQ.type[0] + o.inputEQ.type[1] + o.inputEQ.type[2], 0);
    EXPECT_EQ(o.inputEQ.processOn, 1);
    EXPECT_EQ(o.presenceState, PRESENCE_AVAILABLE);
    EXPECT_TRUE(o.playFlag);
    EXPECT_EQ(o.rtpPorts, QList<int>{5004});
    // Construction builds no engine; Startlivelib does that. Code that uses the engine pointer
    // must expect null until then and again after Stoplivelib.
    EXPECT_EQ(o.engine, nullptr);
    EXPECT_FALSE(o.AudioIsOn.load());
    EXPECT_FALSE(o.HasStation());
    // An ASSERT, because the next two lines go through the pointer.
    ASSERT_NE(o.worker(), nullptr);
    EXPECT_TRUE(o.worker()->isRunning());
    // 10 is the resting interval of the worker. An engine with several ULCC frames per packet
    // lowers it to 2, and Stoplivelib brings it back to 10.
    EXPECT_EQ(o.worker()->interval.load(), 10);
}

TEST(CLiveLib, BuiltInPasswordAndServerAreSettingsWithTheBuiltInDefaults)
{
    QtApp();
    TempDir dir;
    struct Case {
        // False leaves the settings file without either key, so the defaults must come out; true
        // stores both values first.
        bool stored;
        const char* password;
        const char* server;
    } cases[] = {{false, "wembrax", kBuiltInEchoServer}, {true, "s3cret", "echo.example.org:5042"}};
    for (const Case& c : cases) {
        // The two rows use different file names, so values stored for one cannot be read by the
        // other.
        QSettings settings(QString::fromStdString(dir.file(c.stored ? "a.ini" : "b.ini")), QSettings::IniFormat);
        if (c.stored) {
            settings.setValue(kDefaultStreamPasswordKey, c.password);
            settings.setValue(kEchoServerKey, c.server);
        }
        CLiveLib o;
        o.ReadBuiltInSettings(settings);
        EXPECT_STREQ(o.initLive.password, c.password);
        // The mount has no setting of its own: the password setting fills both fields.
        EXPECT_STREQ(o.initLive.mount, c.password);
        EXPECT_STREQ(o.initLive.server, c.server);
    }
}

TEST(CLiveLib, NewProfileSetsRatesCodecAndAccounts)
{
    QtApp();
    struct Case {
        // rate is the station's network rate, while wantRate is the rate on the device side. 32000
        // gives 48000 on the device side and stays 32000 on the network; 44100 and 96000 are the
        // same on both sides.
        int protocol, encoder, rate, mode;
        const char* user;
        int wantRate, wantEncoder, wantBitrate, wantNetworkRate;
        const char* wantUser;
    } cases[] = {
        // A station with its own user: the engine takes user and password from the station.
        {PROTO_RTP, ENC_MP2, 32000, 2, "alice", 48000, ENC_MP2, 128000, 32000, nullptr},
        {PROTO_RTP, ENC_G722, 44100, 1, "alice", 44100, ENC_G722, 128000, 44100, nullptr},
        {PROTO_RTP, ENC_L24, 96000, 2, "DEFAULT USER", 96000, ENC_L24, 128000, 96000, "def"},
        // The own protocol is always ULCC at 48 kHz, 48 kbit/s, one frame, own account.
        {PROTO_VESK, ENC_MP2, 32000, 2, "bob", 48000, ENC_ULCC, 48000, 48000, "own"},
    };
    for (const Case& c : cases) {
        CLiveLib o;
        // The two default accounts have different names, so the expected user shows which one was
        // taken: "def" for a station marked DEFAULT USER, "own" for PROTO_VESK even though its
        // station names bob.
        o.SetDefaultUser("def", "defpw", "Def Name");
        o.SetDefaultVeskUser("own", "ownpw", "Own Name");
        StationProfile s = MakeStation(c.protocol, c.encoder, c.rate, c.mode, c.user);
        // Starts at 4 so that the drop to 1 for PROTO_VESK can be seen.
        s.Frames = 4;
        o.NewProfile(&s);
        EXPECT_TRUE(o.HasStation());
        EXPECT_EQ(o.initLive.inputRate, c.wantRate) << c.rate;
        EXPECT_EQ(o.initLive.outputRate, c.wantRate) << c.rate;
        EXPECT_EQ(o.initLive.encoderType, c.wantEncoder);
        EXPECT_EQ(o.initLive.bitrate, c.wantBitrate);
        EXPECT_EQ(o.initLive.networkRate, c.wantNetworkRate);
        EXPECT_EQ(o.initLive.channels, c.mode);
        // The engine set-up refers to the owner's copy, not to the caller's profile, so the caller
        // may let its own go after NewProfile.
        EXPECT_EQ(o.initLive.profile, &o.station);
        // A null wantUser marks a station with its own user. No default account is laid over it
        // then, and the display name stays null.
        if (c.wantUser != nullptr)
            EXPECT_STREQ(o.initLive.user, c.wantUser);
        else
            EXPECT_EQ(o.initLive.displayName, nullptr);
        if (c.protocol == PROTO_VESK) {
            EXPECT_EQ(o.station.Frames, 1);
            EXPECT_EQ(o.station.ExtraJitter, 100);
            EXPECT_EQ(o.station.DynamicJitter, 100);
        }
    }
}

TEST(CLiveLib, EngineStartAndStopSignalAndApplyOptions)
{
    QtApp();
    struct Case {
        int protocol;
        // The source and the option differ in one row: 5 comes out as option 0, while 1, 2 and 3
        // pass through unchanged.
        int recordSource;
        bool wantLiveActive;
        int wantRecordOption;
        // rtpTimeout is 17 in every row, but only the SIP row hands it to the engine; the RTP and
        // PROTO_VESK rows get 2.
        int wantTimeout;
    } cases[] = {{PROTO_RTP, 5, true, 0, 2}, {PROTO_RTP, 3, true, 3, 2}, {PROTO_VESK, 1, false, 1, 2},
                 {PROTO_SIP, 2, true, 2, 17}};
    for (const Case& c : cases) {
        CLiveLib o;
        // Both values are set before Startlivelib, since that call carries them into the engine's
        // options.
        o.recordSource = c.recordSource;
        o.rtpTimeout = 17;
        StationProfile s = MakeStation(c.protocol, ENC_MP2, 48000, 2);
        o.NewProfile(&s);
        // The spies are attached after NewProfile, so they count just what starting and stopping
        // the engine send out.
        QSignalSpy live(&o, &CLiveLib::LiveActive);
        QSignalSpy label(&o, &CLiveLib::UpdateStatusLabel);
        o.Startlivelib(0);
        ASSERT_NE(o.engine, nullptr);
        EXPECT_EQ(o.enginesBuilt, 1);
        EXPECT_FALSE(o.busy.load());
        EXPECT_EQ(live.count(), c.wantLiveActive ? 1 : 0);
        ASSERT_EQ(label.count(), 1);
        // The start clears the status label by sending an empty list. Later counts of this signal
        // have to allow for it.
        EXPECT_TRUE(label.at(0).at(0).toStringList().isEmpty());
        EXPECT_EQ(o.engine->Core()->Option(OPT_RECORD_SOURCE), c.wantRecordOption);
        EXPECT_EQ(o.engine->Core()->Option(OPT_RECEIVE_TIMEOUT), c.wantTimeout);
        // The start itself writes this 20. It later caps how much one output call delivers, which
        // the output limit test relies on.
        EXPECT_EQ(o.initLive.monitorDelayed, 20);
        EXPECT_EQ(o.initLive.variantCode, 37);
        o.Startlivelib(2);
        ASSERT_NE(o.engine, nullptr);
        EXPECT_EQ(o.enginesBuilt, 1) << "a restart keeps the engine object";
        o.Stoplivelib();
        EXPECT_EQ(o.engine, nullptr);
        // The PROTO_VESK row sent no LiveActive at the start, so a filled spy here proves that
        // stopping sends it for that protocol too, with false.
        ASSERT_FALSE(live.isEmpty());
        EXPECT_FALSE(live.last().at(0).toBool());
        EXPECT_EQ(o.worker()->interval.load(), 10);
    }
}

TEST(CLiveLib, UlccWithSeveralFramesPerPacketTicksTheWorkerEvery2ms)
{
    QtApp();
    CLiveLib o;
    StationProfile s = MakeStation(PROTO_RTP, ENC_ULCC, 48000, 2);
    // The frame count is set in the station and again in initLive below, before the engine starts,
    // because the start is what chooses the worker's interval.
    s.Frames = 3;
    o.NewProfile(&s);
    o.initLive.framesPerPacket = 3;
    o.Startlivelib(0);
    EXPECT_EQ(o.worker()->interval.load(), 2);
    o.Stoplivelib();
    // The short interval belongs to the running engine; without this return to 10 the worker would
    // go on ticking every 2 ms with nothing to serve.
    EXPECT_EQ(o.worker()->interval.load(), 10);
}

TEST(CLiveLib, CloseRuleKeepsTheEngineOnlyWhileSomethingNeedsIt)
{
    QtApp();
    struct Case {
        int protocol, state;
        // One flag is enough to keep the engine. The rows set them one at a time in the idle
        // state, so a lost condition shows up in its own row.
        bool talking, playing, recording;
        bool wantEngine;
    } cases[] = {
        {PROTO_RTP, ConnState::Idle, false, false, false, false},
        {PROTO_RTP, ConnState::Idle, true, false, false, true},
        {PROTO_RTP, ConnState::Idle, false, true, false, true},
        {PROTO_RTP, ConnState::Idle, false, false, true, true},
        {PROTO_RTP, ConnState::Sending, false, false, false, true},   // connected: engine stays
        {PROTO_SIP, ConnState::Ready, false, false, false, true},     // registered SIP station
        {PROTO_SIP, ConnState::Idle, false, false, false, false},
    };
    for (const Case& c : cases) {
        CLiveLib o;
        StationProfile s = MakeStation(c.protocol, ENC_MP2, 48000, 2);
        o.NewProfile(&s);
        o.Startlivelib(0);
        // The state is written directly, without a connection. PROTO_SIP keeps its engine in
        // Ready, where it can still be called, and loses it in Idle.
        o.connectionState = c.state;
        o.talking = c.talking;
        o.playing = c.playing;
        o.recording = c.recording;
        // The result is false whether the engine goes or stays, so a caller cannot learn the
        // outcome from it and has to look at the engine pointer.
        EXPECT_FALSE(o.setAVlivelibOff());
        EXPECT_EQ(o.engine != nullptr, c.wantEngine) << c.protocol << " " << c.state;
    }
}

TEST(CLiveLib, CaptureReachesTheEngineAs32BitSamplesAndSilenceWhileTheMicIsOff)
{
    struct Case {
        int bits;
        bool talking;
        std::vector<int> device;    // device samples as ints (16-bit values for 16-bit devices)
        // A 16-bit sample moves to the upper half of the 32-bit one: 0x1234 becomes 0x12340000 and
        // -2 becomes -2 * 65536 = -131072. 32-bit samples pass unchanged.
        std::vector<int> want;
    } cases[] = {
        {16, true, {0x1234, -2, 32767, -32768}, {0x12340000, -131072, 0x7FFF0000, INT32_MIN}},
        {32, true, {0x12345678, -5, INT32_MAX, INT32_MIN}, {0x12345678, -5, INT32_MAX, INT32_MIN}},
        {16, false, {0x1234, -2, 32767, -32768}, {0, 0, 0, 0}},
        {32, false, {0x12345678, -5, 1, 2}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        LiveOwner lo;
        lo.owner.inputBits = c.bits;
        lo.owner.initLive.inputChannels = 2;
        lo.owner.talking = c.talking;
        // Declared as 32-bit for both cases so the pointer is aligned for either width. Four
        // 16-bit samples use just its first 8 bytes.
        std::vector<int32_t> buf(8, 0);
        if (c.bits == 16) {
            auto* p = reinterpret_cast<int16_t*>(buf.data());
            for (size_t i = 0; i < c.device.size(); i++)
                p[i] = static_cast<int16_t>(c.device[i]);
        } else {
            for (size_t i = 0; i < c.device.size(); i++)
                buf[i] = c.device[i];
        }
        // The callback takes bytes: four samples are 8 bytes at 16 bits and 16 bytes at 32 bits,
        // two stereo frames in both cases.
        int length = static_cast<int>(c.device.size()) * c.bits / 8;
        EXPECT_EQ(lo.owner.AudioInputBuffer(buf.data(), length, 0), length);
        // With the microphone off the engine is still called once, with zeros of the same length,
        // so its input keeps running at the device's pace.
        ASSERT_EQ(lo.probe.calls, 1);
        EXPECT_EQ(lo.probe.inputChannels, 2);
        EXPECT_EQ(lo.probe.input, c.want) << c.bits << " talking " << c.talking;
    }
}

TEST(CLiveLib, AudioCallbacksAnswerAtOnceWithoutEngineWhileBusyOrWithAudioOff)
{
    LiveOwner lo;
    // Talking is on, so an untouched engine in these steps is due to the tested condition and not
    // to a closed microphone.
    lo.owner.talking = true;
    // A pattern other than zero, so that silence in the buffer has to be written by the callback.
    // 64 samples of 4 bytes give the 256 used below.
    std::vector<int32_t> buf(64, 0x5A5A5A5A);
    // Audio off: nothing consumed, nothing produced, and the output holds silence.
    lo.owner.AudioIsOn = false;
    // 0 here, but 256 in the busy and no-engine steps: the return value separates audio that is
    // off from input that is dropped.
    EXPECT_EQ(lo.owner.AudioInputBuffer(buf.data(), 256, 0), 0);
    EXPECT_EQ(lo.owner.AudioOutputBuffer(buf.data(), 256), 0);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(buf[63], 0);
    lo.owner.AudioIsOn = true;
    // Busy: reported as done, the engine untouched, the output silent.
    std::fill(buf.begin(), buf.end(), 0x5A5A5A5A);
    // busy stands for an engine being changed by another part of the owner. The callback must
    // return without waiting for it, or the device would stall.
    lo.owner.busy = true;
    EXPECT_EQ(lo.owner.AudioInputBuffer(buf.data(), 256, 0), 256);
    EXPECT_EQ(lo.owner.AudioOutputBuffer(buf.data(), 256), 256);
    EXPECT_EQ(buf[10], 0);
    lo.owner.busy = false;
    // Checked before the engine is removed, so it covers the first two steps: neither reached the
    // engine's input.
    EXPECT_EQ(lo.probe.calls, 0);
    // No engine: input reported as consumed, output 0 and silent.
    lo.owner.Stoplivelib();
    // The calls above zeroed the buffer, so the pattern is written again; otherwise old zeros
    // would pass for new silence.
    std::fill(buf.begin(), buf.end(), 0x5A5A5A5A);
    EXPECT_EQ(lo.owner.AudioInputBuffer(buf.data(), 256, 0), 256);
    EXPECT_EQ(lo.owner.AudioOutputBuffer(buf.data(), 256), 0);
    EXPECT_EQ(buf[20], 0);
    EXPECT_EQ(lo.probe.calls, 0);
}

TEST(CLiveLib, OutputIsLimitedToTheMonitorDelayAndSilentBeyondWhatTheEngineFilled)
{
    LiveOwner lo;
    lo.owner.initLive.outputChannels = 2;
    lo.owner.initLive.outputRate = 48000;
    // The byte count expected below is built on this value, so the test stops here if the engine
    // start sets another one.
    ASSERT_EQ(lo.owner.initLive.monitorDelayed, 20);
    lo.probe.outputValue = 0x01000000;
    // A late period of 2048 stereo frames that still holds the microphone's samples.
    std::vector<int32_t> buf(2048 * 2, 0x7EEEEEEE);
    int got = lo.owner.AudioOutputBuffer(buf.data(), static_cast<int>(buf.size() * 4));
    // Bytes: 20 ms * 2 channels * 48000 / 250 = 7680, where 250 is 1000 ms divided by 4 bytes per
    // sample. 960 stereo frames of 8 bytes give the same 7680.
    EXPECT_EQ(got, 20 * 2 * 48000 / 250);  // 20 ms: 960 frames
    const size_t filled = static_cast<size_t>(got) / 4;
    EXPECT_EQ(buf[0], 0x01000000);
    EXPECT_EQ(buf[filled - 1], 0x01000000);
    // 7680 bytes are samples 0 to 1919; the remaining ones up to 4095 must be zero, or the old
    // contents of the buffer would be heard.
    for (size_t i = filled; i < buf.size(); i++)
        ASSERT_EQ(buf[i], 0) << i;
}

TEST(CLiveLib, SixteenBitOutputTakesTheUpperHalfOfTheEngineSamples)
{
    LiveOwner lo;
    lo.owner.outputBits = 16;
    lo.owner.initLive.outputChannels = 2;
    // The low half differs from the high half, so taking the wrong one would give 0x5678 instead
    // of 0x1234.
    lo.probe.outputValue = 0x12345678;
    std::vector<int16_t> buf(512, 0x5A5A);
    // 1024 bytes are 256 stereo frames at 16 bits, about 5 ms at 48 kHz and so below the 20 ms
    // cap: the whole buffer is filled.
    EXPECT_EQ(lo.owner.AudioOutputBuffer(reinterpret_cast<int*>(buf.data()), 1024), 1024);
    for (int16_t s : buf)
        ASSERT_EQ(s, 0x1234);
}

TEST(CLiveLib, MonoOutputSilencesOneSideOfATwoChannelOutputOnly)
{
    QtApp();
    struct Case {
        // Mono 1 keeps the first sample of each pair and mono 2 the second: {1, 2, 3, 4} becomes
        // {1, 0, 3, 0} or {0, 2, 0, 4}. With one channel the setting has no effect.
        int channels, mono;
        std::vector<int> want;
    } cases[] = {
        {2, 0, {1, 2, 3, 4}}, {2, 1, {1, 0, 3, 0}}, {2, 2, {0, 2, 0, 4}}, {1, 1, {1, 2, 3, 4}}, {1, 2, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CLiveLib o;
        o.initLive.outputChannels = c.channels;
        o.monoOutput = c.mono;
        std::vector<int> s = {1, 2, 3, 4};
        // The second argument counts frames, so the four samples are 2 stereo frames or 4 mono
        // ones.
        o.CheckMonoOutput(s.data(), 4 / c.channels);
        EXPECT_EQ(s, c.want) << c.channels << "/" << c.mono;
    }
}

TEST(CLiveLib, LevelsAreSilentWhereNoSignalCanBe)
{
    QtApp();
    {
        // Without an engine the call returns false but still fills both structures: channels -1
        // and the silent position 79, so a meter can draw them without checking the result.
        CLiveLib o;
        level in, ret;
        EXPECT_FALSE(o.GetLevels(&in, &ret));
        EXPECT_EQ(in.channels, -1);
        EXPECT_EQ(ret.channels, -1);
        EXPECT_EQ(in.level[7], 79);
        EXPECT_EQ(ret.peak[0], 79);
    }
    struct Case {
        int protocol, state;
        bool talking;
    } cases[] = {{PROTO_RTP_MC_RECEIVER, ConnState::Sending, true}, {PROTO_SIP, ConnState::Ready, true},
                 {PROTO_RTP, ConnState::Sending, false}, {PROTO_RTP, ConnState::Sending, true}};
    for (const Case& c : cases) {
        LiveOwner lo(c.protocol, 2);
        lo.owner.connectionState = c.state;
        lo.owner.talking = c.talking;
        lo.owner.initLive.outputChannels = 2;
        level in, ret;
        // Both structures start with other bytes, so a 79 found below was written by GetLevels.
        memset(&in, 0x11, sizeof in);
        memset(&ret, 0x11, sizeof ret);
        EXPECT_TRUE(lo.owner.GetLevels(&in, &ret));
        EXPECT_EQ(in.channels, 2);
        EXPECT_EQ(ret.channels, 2);
        // The neutral engine meters silence too, so every value must be a valid position.
        for (int i = 0; i < 8; i++) {
            EXPECT_EQ(in.level[i], 79);
            EXPECT_EQ(ret.level[i], 79);
        }
    }
}

TEST(CLiveLib, ConnectionQualityBuildsTheStatusLinesAndSignalsOnlyChanges)
{
    QtApp();
    struct Case {
        // The line shows the station's own format, then a duplicate mark, then the far end's
        // format. Stereo is S, mono M, eight surround channels 7.1, six 5.1, and four or three
        // plain channels 4C or 3C. Zero far channels give a blank.
        int encoder, channels, farEncoder, farChannels, duplicates;
        QStringList want;
    } cases[] = {
        {ENC_MP2, 2, ENC_MP2, 1, 0, {"S", "\n", "  ", "\n", "M"}},
        {ENC_MP2, 2, ENC_MP2, 1, 4, {"S", "\n", "SC", "\n", "M"}},
        {ENC_L16_SURR, 8, ENC_AAC_LD_SURR, 6, 0, {"7.1", "\n", "  ", "\n", "5.1"}},
        {ENC_L24_SURR, 4, ENC_MP2, 0, 0, {"", "\n", "  ", "\n", " "}},
        {ENC_L16, 4, ENC_L16, 3, 0, {"4C", "\n", "  ", "\n", "3C"}},
    };
    for (const Case& c : cases) {
        LiveOwner lo(PROTO_RTP, c.channels);
        lo.owner.qualityOn = true;
        // The formats are put into initLive after the engine has started. The text is built from
        // these fields, so no surround engine has to run for the surround rows.
        lo.owner.initLive.encoderType = c.encoder;
        lo.owner.initLive.channels = c.channels;
        lo.owner.initLive.farEncoderType = c.farEncoder;
        lo.owner.initLive.farChannels = c.farChannels;
        // Attached after the owner was built, because the engine start has already sent an empty
        // list through the same signal.
        QSignalSpy spy(&lo.owner, &CLiveLib::UpdateStatusLabel);
        if (c.duplicates != 0) {
            // A packet, the same packet again, then the next one: the receiver reports the
            // duplicate of its last measuring period.
            for (int seq : {1, 1, 2}) {
                // A minimal RTP packet: version 2, payload type 96, the sequence number in the
                // fourth byte, a zero timestamp, a four-byte source and four payload bytes. Just
                // the sequence number changes.
                unsigned char p[16] = {0x80, 96, 0, static_cast<unsigned char>(seq), 0, 0, 0, 0, 1, 2, 3, 4, 9, 9, 9, 9};
                lo.owner.engine->ReceiveUDP(p, sizeof p);
            }
        }
        ConnectionQuality send{}, receive{};
        lo.owner.GetConnectionQuality(&send, &receive);
        EXPECT_EQ(lo.owner.statusList, c.want);
        ASSERT_EQ(spy.count(), 1);
        // The same figures give an equal list. Sending it again would redraw the label on each
        // poll.
        lo.owner.GetConnectionQuality(&send, &receive);
        EXPECT_EQ(spy.count(), 1);  // an equal list is not signalled again
    }
    // Without figures: -1 and 0, and a SIP station out of a call has no receive figures.
    LiveOwner off(PROTO_RTP, 2);
    // qualityOn is not set for this owner, so the percentages are expected as -1, which tells no
    // measurement apart from a measured 0.
    ConnectionQuality send{}, receive{};
    off.owner.GetConnectionQuality(&send, &receive);
    EXPECT_EQ(send.jitterPercent, -1);
    EXPECT_EQ(receive.jitterPercent, -1);
    EXPECT_EQ(receive.sequenceErrors, 0);
    LiveOwner sip(PROTO_SIP, 2);
    sip.owner.qualityOn = true;
    sip.owner.connectionState = ConnState::Ready;
    // A leftover from an earlier reading: it has to be cleared to 0, not just left alone, when the
    // SIP station is registered but not in a call.
    receive.duplicates = 9;
    sip.owner.GetConnectionQuality(&send, &receive);
    EXPECT_EQ(receive.jitterPercent, -1);
    EXPECT_EQ(receive.duplicates, 0);
}

TEST(CLiveLib, CueLowCutAndCrossTalkReachTheEngine)
{
    struct Case {
        bool on, fixed;
        int level;
        // On without fixed gives -1 whatever the level is; on with fixed gives the set level, here
        // -6 dB. Off gives -100 dB in both modes.
        int32_t want;
    } cases[] = {{true, false, -6, -1}, {false, true, -6, dBToInt(-100.0)}, {true, true, -6, dBToInt(-6.0)},
                 {false, false, 0, dBToInt(-100.0)}};
    for (const Case& c : cases) {
        LiveOwner lo;
        lo.owner.setCueLevel(c.level);
        lo.owner.setFixedCue(c.fixed);
        lo.owner.setCueOn(c.on);
        EXPECT_EQ(lo.owner.engine->Core()->cueLevel, c.want);
        EXPECT_EQ(lo.owner.isCueOn(), c.on);
        EXPECT_EQ(lo.owner.isFixedCue(), c.fixed);
        EXPECT_EQ(lo.owner.cueLevel(), c.level);
    }
    LiveOwner lo;
    lo.owner.setLoCut(true);
    // Low cut works by taking over the first equaliser band, as type 10 at its default 80, and
    // switching the equaliser on. Off puts the type and the switch back to 0.
    EXPECT_EQ(lo.owner.inputEQ.type[0], 10);
    EXPECT_EQ(lo.owner.inputEQ.eqOn, 1);
    EXPECT_EQ(lo.owner.inputEQ.frequency[0], 80);
    lo.owner.setLoCut(false);
    EXPECT_EQ(lo.owner.inputEQ.type[0], 0);
    EXPECT_EQ(lo.owner.inputEQ.eqOn, 0);
    lo.owner.SetXTalkCompensation(true);
    EXPECT_EQ(lo.owner.engine->Core()->outputProcessing, 1);
    // The switches live in the owner and survive an engine rebuild.
    lo.owner.Stoplivelib();
    // Set while there is no engine, so the value can reach the new one only through Startlivelib.
    // Fixed cue was never set here, hence the -1 below.
    lo.owner.setCueOn(true);
    lo.owner.Startlivelib(0);
    EXPECT_EQ(lo.owner.engine->Core()->outputProcessing, 1);
    EXPECT_EQ(lo.owner.engine->Core()->cueLevel, -1);
}

TEST(CLiveLib, RecordingTimeAdvancesOnlyWhileTalking)
{
    LiveOwner lo;
    lo.owner.initLive.inputChannels = 2;
    lo.owner.recording = true;
    lo.owner.recorder = reinterpret_cast<recordfile*>(&lo);  // present; the writer is not called here
    lo.owner.recorderRate = 48000;
    // 24000 stereo frames, half a second at 48 kHz, so three talking calls come to 72000 frames.
    std::vector<int32_t> buf(2 * 24000, 1);
    lo.owner.talking = false;
    lo.owner.AudioInputBuffer(buf.data(), static_cast<int>(buf.size() * 4), 0);
    EXPECT_EQ(lo.owner.recordFrames, 0);
    lo.owner.talking = true;
    for (int i = 0; i < 3; i++)
        lo.owner.AudioInputBuffer(buf.data(), static_cast<int>(buf.size() * 4), 0);
    EXPECT_EQ(lo.owner.recordFrames, 72000);
    // 72000 / 48000 is 1.5; the shown time counts whole seconds, so it stays at 1.
    EXPECT_EQ(lo.owner.recordSeconds, 1);
    QSignalSpy redraw(&lo.owner, &CLiveLib::redrawRecord);
    // The audio path leaves a notice and deliverAudioNotices sends the signal. The owner lives in
    // this thread, so the call runs at once; three buffers end in a single redraw.
    QMetaObject::invokeMethod(&lo.owner, "deliverAudioNotices");
    EXPECT_EQ(redraw.count(), 1);
    // The pointer above was the address of the fixture, not of a real recorder, so it must be gone
    // before the owner is destroyed.
    lo.owner.recorder = nullptr;
}

TEST(CLiveLib, PlayPositionFollowsTheItemRateAndTrailsBy20ms)
{
    LiveOwner lo;
    FileToPublish item;
    memset(&item, 0, sizeof item);
    item.sampleRate = 44100;
    lo.owner.playItems = &item;
    lo.owner.playItem = 0;
    lo.owner.playing = true;
    // Counted at the item's own 44100 Hz, not at the output rate.
    lo.owner.remainingSamples = 44100;  // one second left
    lo.owner.initLive.outputChannels = 2;
    lo.owner.initLive.outputRate = 48000;
    // With the 20 left by the engine start, a call of 4800 frames would be cut to 960, as the
    // output limit test shows.
    lo.owner.initLive.monitorDelayed = 0;
    std::vector<int32_t> buf(4800 * 2);
    QSignalSpy pos(&lo.owner, &CLiveLib::newPlayingSample);
    for (int i = 0; i < 5; i++)  // 0.5 s of 48 kHz output
        lo.owner.AudioOutputBuffer(buf.data(), static_cast<int>(buf.size() * 4));
    // 4800 output frames at 48000 are 0.1 s, which is 4800 * 44100 / 48000 = 4410 samples of the
    // item. Five calls make 22050.
    EXPECT_EQ(lo.owner.playedSamples, 5 * 4410);
    EXPECT_EQ(lo.owner.remainingSamples, 44100 - 5 * 4410);
    QMetaObject::invokeMethod(&lo.owner, "deliverAudioNotices");
    ASSERT_EQ(pos.count(), 1);
    // 22050 / 44100 is 500 ms; the reported position is 20 ms less, 480.
    EXPECT_EQ(pos.at(0).at(0).toInt(), 500 - 20);
    // A period that reaches past the end counts only up to the end.
    lo.owner.remainingSamples = 1000;
    const int before = lo.owner.playedSamples;
    lo.owner.AudioOutputBuffer(buf.data(), static_cast<int>(buf.size() * 4));
    EXPECT_EQ(lo.owner.remainingSamples, 0);
    // The call is worth 4410 item samples, but just 1000 were left. Taking the full amount would
    // drive the remainder below zero.
    EXPECT_EQ(lo.owner.playedSamples, before + 1000);
    // The item is a local of this test, so the owner must let go of its address first.
    lo.owner.playItems = nullptr;
}

TEST(CLiveLib, CallCodesOfARequestFailureFollowTheSipStatus)
{
    struct Case {
        // Three statuses, 488, 406 and 606, share code 12. -1 means that the status has no code of
        // its own, as for 401, which asks for credentials.
        int status, code;
    } cases[] = {{480, 9}, {603, 10}, {486, 11}, {488, 12}, {406, 12}, {606, 12}, {404, 14},
                 {403, 16}, {400, 17}, {500, -1}, {401, -1}, {0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CallCodeForRequestFailure(c.status), c.code) << c.status;
    // These two lines keep the state numbers on either side of 9: a renumbering must leave Sending
    // above it and Receiving at or below it.
    EXPECT_GT(ConnState::Sending, 9);
    EXPECT_LE(ConnState::Receiving, 9);
}

TEST(CLiveLib, DeviceNamesWithChannelsAndTheSystemDefaultEntries)
{
    QtApp();
    CLiveLib o;
    VeskAudioDevice in(true);
    VeskAudioDevice out;
    out.name = "Card: PCM (hw:1,0)";
    // number counts device channels from 0, while the name is the text shown to the user, counting
    // from 1: number 2 is shown as "3".
    out.channels = {VeskAudioChannel{2, "3"}, VeskAudioChannel{3, "4"}};
    o.NewAudioIO("Linux", in, out, 1, 2, -10);
    // True puts the device name in front of the channel names; false, as on the next line, gives
    // the channels alone.
    EXPECT_EQ(o.GetAudioInputName(true), QString("System default: L, R"));
    EXPECT_EQ(o.GetAudioOutputName(false), QString("3, 4"));
    EXPECT_EQ(o.initLive.inputChannels, 2);
    EXPECT_EQ(o.initLive.outputChannels, 2);
    EXPECT_EQ(o.monoInput, 1);
    EXPECT_EQ(o.monoOutput.load(), 2);
    for (int direction : {0, 1}) {
        // With a device name the list holds one entry per single channel of that device; with an
        // empty name, as further down, it holds whole devices, the system default first.
        QList<VeskAudioDevice> mono = o.availableDevices(direction, "", kSystemDefaultName);
        ASSERT_EQ(mono.size(), 2);
        ASSERT_EQ(mono[0].channels.size(), 1);
        ASSERT_EQ(mono[1].channels.size(), 1);
        EXPECT_EQ(mono[0].channels[0].number, 0);
        EXPECT_EQ(mono[0].channels[0].name, QString("L"));
        EXPECT_EQ(mono[1].channels[0].number, 1);
        EXPECT_EQ(mono[1].channels[0].name, QString("R"));
        QList<VeskAudioDevice> all = o.availableDevices(direction, "", "");
        ASSERT_FALSE(all.isEmpty());
        EXPECT_EQ(all[0].name, QString(kSystemDefaultName));
        EXPECT_EQ(all[0].channels.size(), 2);
    }
    EXPECT_TRUE(o.availableDevices(0, "", "No such card: x (hw:9,0)").isEmpty());
    EXPECT_EQ(FindAlsaName("System default"), QString("default"));
    // The two lookups treat an unknown card differently: the device list is empty, while the ALSA
    // name falls back to "default".
    EXPECT_EQ(FindAlsaName("No such card: x (hw:9,0)"), QString("default"));
}

TEST(CLiveLib, DisplayNamesOfOneAndOfSeveralSubDevices)
{
    struct Case {
        int subCount;
        const char* display;
        const char* device;
    } cases[] = {{1, "USB Audio: Main (hw:2,0)", "hw:2,0"}, {0, "USB Audio: Main (hw:2,0)", "hw:2,0"},
                 {4, "USB Audio: Main (hw:2,0,3) {subdevice #3}", "hw:2,0,3"}};
    for (const Case& c : cases) {
        // The subdevice number 3 and its text are passed in all rows, but they appear only when
        // the device has more than one subdevice, here 4.
        AlsaPcmEntry e = AlsaEntryName("USB Audio", "Main", 2, 0, 3, c.subCount, "subdevice #3");
        EXPECT_EQ(e.display, QString(c.display));
        EXPECT_EQ(e.deviceString, QByteArray(c.device));
    }
    std::string longName(400, 'x');
    AlsaPcmEntry e = AlsaEntryName(longName.c_str(), "Main", 0, 0, 0, 1, "");
    // The 400-character card name does not get through whole: the display text is cut to 255
    // characters.
    EXPECT_EQ(e.display.size(), 255);
}

TEST(CLiveLib, RoutedDeviceChannelsAreTheHighestPlusOneAndBounded)
{
    struct Case {
        QList<int> numbers;
        // A device is opened from channel 0 upwards, so the highest number decides: {3, 2} needs 4
        // channels and {1} alone needs 2. No channels give 0, a number out of range -1.
        int want;
    } cases[] = {{{}, 0}, {{0, 1}, 2}, {{1}, 2}, {{3, 2}, 4}, {{-1}, -1}, {{kMaxDeviceChannels}, -1},
                 {{kMaxDeviceChannels - 1}, kMaxDeviceChannels}};
    for (const Case& c : cases) {
        QList<VeskAudioChannel> list;
        for (int n : c.numbers)
            list.append(VeskAudioChannel{n, QString::number(n + 1)});
        EXPECT_EQ(RoutedDeviceChannels(list), c.want);
    }
}

TEST(CLiveLib, NoStationMessageIsNotEmpty)
{
    QtApp();
    EXPECT_FALSE(NoStationMessage().isEmpty());
}

// A streaming station whose codec has no frames a server could pass on is refused at Connect
// with a text that names the way out; nothing goes to the server and the state stays idle.
TEST(CLiveLib, StreamingStationWithACodecThatCannotStreamIsRefusedClearly)
{
    QtApp();
    struct Case {
        int protocol;
        int encoder;
    } cases[] = {{PROTO_ICECAST, ENC_G722}, {PROTO_ICECAST, ENC_OPUS_AUDIO}, {PROTO_SHOUTCAST, ENC_L16},
                 {PROTO_ICECAST, ENC_AAC_LD}};
    for (const Case& c : cases) {
        CLiveLib o;
        StationProfile s = MakeStation(c.protocol, c.encoder, 48000, 2);
        o.NewProfile(&s);
        // The refusal is the returned text, and the caller must show it, since the state stays
        // idle and gives no other sign.
        const QString text = o.Connect(true);
        EXPECT_TRUE(text.contains(QStringLiteral("can not be streamed")))
            << c.encoder << ": " << text.toStdString();
        // The codecs suggested are ones this build can both encode and stream.
        const QString suggested = text.section(QStringLiteral(": "), -1);
        // Compares the whole list including its order, so the message and StreamableCodecNames
        // must draw on the same source.
        EXPECT_EQ(suggested.split(QStringLiteral(", ")), StreamableCodecNames()) << text.toStdString();
        EXPECT_EQ(o.connectionState.load(), int(ConnState::Idle)) << c.encoder;
        o.Connect(false);
    }
    // This build encodes MP2 and AAC-LC; the HE profiles are received only, so never suggested.
    const QStringList names = StreamableCodecNames();
    EXPECT_TRUE(names.contains(QStringLiteral("MP2")) && names.contains(QStringLiteral("AAC-LC")))
        << names.join(',').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("AAC-HE")) || names.contains(QStringLiteral("AAC-HEv2")));
}
