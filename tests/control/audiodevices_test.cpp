// The sound devices through the real ALSA library, on the paced test device: probing, opening
// with only the routed channels, the channel mapping both ways, 16-bit devices, the rate the
// device settles on, absurd channel counts of "null" and "plug", and an unplugged device.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "ControlTestSupport.h"
#include "PacedAlsa.h"

using namespace vesktest;

namespace {

// Collects what reached the engine's input and writes a known signal as the engine's output.
// Runs on the audio thread: fixed storage, no allocation.
struct AudioTap {
    std::vector<int> input = std::vector<int>(48000 * 8);
    std::atomic<int> inputFill{0};
    std::atomic<int> inputChannels{0};
    int outputValue[8] = {};    // constant per engine channel
    AudioPathHooks hooks;
    AudioTap()
    {
        hooks.context = this;
        hooks.engineInput = [](void* c, const int* s, int frames, int channels) {
            auto* t = static_cast<AudioTap*>(c);
            t->inputChannels = channels;
            int fill = t->inputFill;
            int n = frames * channels;
            if (fill + n > static_cast<int>(t->input.size()))
                return;
            memcpy(&t->input[fill], s, sizeof(int) * n);
            t->inputFill = fill + n;
        };
        hooks.engineOutput = [](void* c, int* s, int frames, int channels) {
            auto* t = static_cast<AudioTap*>(c);
            for (int f = 0; f < frames; f++)
                for (int ch = 0; ch < channels && ch < 8; ch++)
                    s[f * channels + ch] = t->outputValue[ch];
        };
    }
    // One engine channel of what arrived, as 16-bit values for the measurement helpers.
    std::vector<double> channel(int ch) const
    {
        std::vector<int16_t> v;
        int k = inputChannels;
        for (int i = ch; i + k <= inputFill; i += k)
            v.push_back(static_cast<int16_t>(input[i] >> 16));
        return channelOf(v, 1, 0);
    }
};

VeskAudioDevice Routed(std::initializer_list<int> numbers)
{
    VeskAudioDevice d(true);  // "System default": the test's ALSA "default" PCM
    d.channels.clear();
    for (int n : numbers)
        d.channels.append(VeskAudioChannel{n, QString::number(n + 1)});
    return d;
}

std::vector<int32_t> ReadPlayback(const PacedAlsa& dev)
{
    std::vector<uint8_t> raw = readFile(dev.playbackFile());
    std::vector<int32_t> s(raw.size() / 4);
    if (!s.empty())
        memcpy(s.data(), raw.data(), s.size() * 4);
    return s;
}

// An owner with an engine and a station at `rate`, its devices chosen, ready for AudioOn.
struct Rig {
    QtAppFirst qt;
    CLiveLib owner;
    AudioTap tap;
    Rig(const VeskAudioDevice& in, const VeskAudioDevice& out, int rate = 48000)
    {
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, rate, in.channels.isEmpty() ? 2 : in.channels.size());
        owner.NewProfile(&s);
        owner.NewAudioIO("", in, out, 0, 0, -10);
        owner.Startlivelib(0);
        owner.talking = true;
        owner.setAudioPathHooks(&tap.hooks);
    }
    ~Rig()
    {
        owner.AudioOff();
        owner.setAudioPathHooks(nullptr);
    }
    void runFor(int ms)
    {
        QSignalSpy never(&owner, &CLiveLib::reloadCurrentStation);
        never.wait(ms);  // keeps the event loop turning while the audio runs
    }
};

}  // namespace

TEST(AudioDevices, ProbeListsAcceptedRatesAndBoundsTheChannelCount)
{
    QtApp();
    struct Case {
        int rate, channelsMax;
        const char* pcm;
        int direction;
        QList<int> wantRates;
        int wantChannels;
    } cases[] = {
        {0, 8, "vesk_paced", 0, {16000, 24000, 32000, 44100, 48000, 88200, 96000, 176400, 192000}, 8},
        {44100, 2, "vesk_paced", 0, {44100}, 2},
        {48000, 6, "vesk_paced", 1, {}, 6},               // playback rates are not probed
        {0, 8, "null", 0, {}, kMaxDeviceChannels},         // claims over a billion channels
        {0, 8, "null", 1, {}, kMaxDeviceChannels},
        {0, 8, "plug:vesk_paced", 1, {}, kMaxDeviceChannels},  // claims 10000
        {0, 8, "no_such_pcm", 0, {}, -1},
    };
    for (const Case& c : cases) {
        PacedAlsaOptions o;
        o.rate = c.rate;
        o.channelsMax = c.channelsMax;
        PacedAlsa dev(o);
        QList<int> rates;
        int channels = ProbeAlsaDevice(c.pcm, c.direction, &rates);
        EXPECT_EQ(channels, c.wantChannels) << c.pcm;
        if (std::strcmp(c.pcm, "null") != 0)
            EXPECT_EQ(rates, c.wantRates) << c.pcm;
    }
}

TEST(AudioDevices, OpenRunAndCloseThroughTheDefaultDevice)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    Rig rig(VeskAudioDevice(true), VeskAudioDevice(true));
    QSignalSpy led(&rig.owner, &CLiveLib::DrawLED);
    rig.owner.lasterr = 4;  // the last run ended with the input stream lost
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    // Opening resets the receive indicator.
    EXPECT_EQ(rig.owner.lasterr, 1);
    ASSERT_EQ(led.count(), 1);
    EXPECT_EQ(led.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(rig.owner.AudioIsOn.load());
    EXPECT_NE(rig.owner.rec_handle, nullptr);
    EXPECT_NE(rig.owner.play_handle, nullptr);
    EXPECT_EQ(rig.owner.AudioOn(), 0);  // already on: nothing happens
    rig.runFor(400);
    EXPECT_GT(rig.owner.audioStats().periods.load(), 20);
    rig.owner.AudioOff();
    EXPECT_FALSE(rig.owner.AudioIsOn.load());
    EXPECT_EQ(rig.owner.rec_handle, nullptr);
    EXPECT_EQ(rig.owner.play_handle, nullptr);
    ASSERT_EQ(led.count(), 2);  // and closing sets it back
    EXPECT_EQ(led.at(1).at(0).toInt(), 1);
    EXPECT_EQ(rig.owner.AudioOff(), 0);  // closing twice is harmless
    // Stereo at 32 bits: whole frames reached the file.
    std::vector<int32_t> played = ReadPlayback(dev);
    EXPECT_GT(played.size(), 2u * 4800);
    EXPECT_EQ(played.size() % 2, 0u);
}

TEST(AudioDevices, OnlyRoutedChannelsAreOpenedAndMappedBothWays)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.frequency = 500;
    o.channelStepHz = 500;  // device channel c carries 500 * (c + 1) Hz
    o.levelDb = -12;
    PacedAlsa dev(o);
    // Input: only the right channel, as engine channel 0. Output: engine channels to device
    // channels 2 and 3 of a four-channel device; 0 and 1 stay silent.
    Rig rig(Routed({1}), Routed({2, 3}));
    rig.tap.outputValue[0] = 0x10000000;
    rig.tap.outputValue[1] = -0x20000000;
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    EXPECT_EQ(rig.owner.inbytesperframe, 4 * 2);   // channels 0 and 1 opened for channel 1
    EXPECT_EQ(rig.owner.outbytesperframe, 4 * 4);
    rig.runFor(500);
    rig.owner.AudioOff();
    EXPECT_EQ(rig.tap.inputChannels.load(), 1);
    std::vector<double> ch0 = rig.tap.channel(0);
    ASSERT_GT(ch0.size(), 4800u);
    EXPECT_NEAR(dominantFrequency(ch0, 48000), 1000.0, 5.0);
    EXPECT_NEAR(rmsDbfs(ch0), -12.0, 0.5);
    std::vector<int32_t> played = ReadPlayback(dev);
    ASSERT_GT(played.size(), 4u * 4800);
    ASSERT_EQ(played.size() % 4, 0u);
    for (size_t f = 0; f < played.size() / 4; f++) {
        ASSERT_EQ(played[f * 4 + 0], 0) << f;
        ASSERT_EQ(played[f * 4 + 1], 0) << f;
    }
    // The paced device starts playback after two periods; after that every frame carries it.
    size_t last = played.size() / 4 - 1;
    EXPECT_EQ(played[last * 4 + 2], 0x10000000);
    EXPECT_EQ(played[last * 4 + 3], -0x20000000);
}

TEST(AudioDevices, SixteenBitOnlyDeviceRunsWith16BitSamples)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.s16Only = true;
    o.frequency = 1000;
    o.levelDb = -6;
    PacedAlsa dev(o);
    Rig rig(VeskAudioDevice(true), VeskAudioDevice(true));
    rig.tap.outputValue[0] = 0x12345678;
    rig.tap.outputValue[1] = -0x12345678;
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    EXPECT_EQ(rig.owner.inputBits, 16);
    EXPECT_EQ(rig.owner.outputBits, 16);
    rig.runFor(400);
    rig.owner.AudioOff();
    std::vector<double> left = rig.tap.channel(0);
    ASSERT_GT(left.size(), 4800u);
    EXPECT_NEAR(dominantFrequency(left, 48000), 1000.0, 5.0);
    EXPECT_NEAR(rmsDbfs(left), -6.0, 0.3);
    // The engine sees 16-bit samples in the upper half with the lower half zero.
    for (int i = 0; i < rig.tap.inputFill; i++)
        ASSERT_EQ(rig.tap.input[i] & 0xFFFF, 0) << i;
    std::vector<int32_t> played = ReadPlayback(dev);
    ASSERT_GT(played.size(), 2u * 4800);
    EXPECT_EQ(played[played.size() - 2], 0x12340000);
    EXPECT_EQ(played[played.size() - 1], int32_t(uint32_t(int16_t(-0x12345678 >> 16)) << 16));
}

TEST(AudioDevices, TheRateTheDeviceSettlesOnIsReadBack)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.rate = 48000;  // the device offers nothing else
    PacedAlsa dev(o);
    Rig rig(VeskAudioDevice(true), VeskAudioDevice(true), 44100);
    ASSERT_EQ(rig.owner.initLive.inputRate, 44100);
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    EXPECT_EQ(rig.owner.initLive.inputRate, 48000);
    EXPECT_EQ(rig.owner.initLive.outputRate, 48000);
}

TEST(AudioDevices, ImpossibleRoutingsFailWithTheSideThatFailed)
{
    QtApp();
    struct Case {
        QList<int> in, out;
        int want;
    } cases[] = {
        {{0, 5}, {0, 1}, 5},                    // the device has 2 channels
        {{0, 1}, {7}, 6},
        {{9}, {9}, 7},
        {{0, kMaxDeviceChannels}, {0, 1}, 5},   // beyond any device
        {{0, 1}, {-1}, 6},
    };
    for (const Case& c : cases) {
        PacedAlsaOptions o;
        o.defaultPcm = "paced";
        o.channelsMax = 2;
        PacedAlsa dev(o);
        VeskAudioDevice in(true), out(true);
        in.channels.clear();
        out.channels.clear();
        for (int n : c.in)
            in.channels.append(VeskAudioChannel{n, "x"});
        for (int n : c.out)
            out.channels.append(VeskAudioChannel{n, "x"});
        Rig rig(in, out);
        EXPECT_EQ(rig.owner.AudioOn(), c.want);
        EXPECT_FALSE(rig.owner.AudioIsOn.load());
        EXPECT_EQ(rig.owner.rec_handle, nullptr);
        EXPECT_EQ(rig.owner.play_handle, nullptr);
        // Through setAVOn the user gets the text for the failing side and the engine is gone.
        QString message;
        EXPECT_FALSE(rig.owner.setAVOn(message));
        EXPECT_EQ(rig.owner.engine, nullptr);
        const char* start = c.want == 5 ? "Can not start audio Input" : c.want == 6 ? "Can not start audio Output"
                                                                                     : "Can not start audio I/O";
        EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
    }
}

TEST(AudioDevices, NullAndPlugDevicesRunWithBoundedChannelsAndReads)
{
    // "null" is not paced at all and takes any amount; a "plug" claims 10000 channels.
    for (const char* target : {"null", "vesk_paced"}) {
        PacedAlsaOptions o;
        o.defaultPcm = target;  // "default" becomes a plug over this PCM
        PacedAlsa dev(o);
        Rig rig(VeskAudioDevice(true), VeskAudioDevice(true));
        ASSERT_EQ(rig.owner.AudioOn(), 0) << target;
        EXPECT_EQ(rig.owner.inbytesperframe, 8) << target;
        EXPECT_EQ(rig.owner.outbytesperframe, 8) << target;
        rig.runFor(100);
        rig.owner.AudioOff();
        EXPECT_GT(rig.owner.audioStats().periods.load(), 0) << target;
        // Every read stayed within the buffers.
        EXPECT_LE(rig.owner.audioStats().framesRead.load(),
                  rig.owner.audioStats().periods.load() * 2048) << target;
    }
}

TEST(AudioDevices, AnUnpluggedDeviceEndsTheLoopClosesTheDevicesAndReportsTheError)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.failAfterMs = 300;
    PacedAlsa dev(o);
    Rig rig(VeskAudioDevice(true), VeskAudioDevice(true));
    QSignalSpy error(&rig.owner, &CLiveLib::OnAudioError);
    QSignalSpy led(&rig.owner, &CLiveLib::DrawLED);
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    ASSERT_TRUE(error.wait(5000));
    ASSERT_EQ(error.count(), 1);
    // The side that was lost: 1 the input, 0 the output.
    EXPECT_TRUE(error.at(0).at(0).toInt() == 0 || error.at(0).at(0).toInt() == 1) << error.at(0).at(0).toInt();
    EXPECT_FALSE(rig.owner.AudioIsOn.load());
    EXPECT_EQ(rig.owner.rec_handle, nullptr);
    EXPECT_EQ(rig.owner.play_handle, nullptr);
    EXPECT_EQ(led.count(), 2);  // reset at the open, then the close
    // The loop did not spin: about 300 ms of 256-frame periods, not millions of passes.
    EXPECT_LT(rig.owner.audioStats().periods.load(), 200);
    // The engine stays for the live screen to decide; opening again works on a fresh device.
    EXPECT_NE(rig.owner.engine, nullptr);
}

// Opening again right after a device error ended the loop, before the GUI thread's notice has
// joined that run: the old run is ended and closed first (no thread or handle overwritten) and its
// error still reaches the GUI, at once, while the new run goes on.
TEST(AudioDevices, OpeningAgainRightAfterADeviceErrorEndsTheOldRunFirst)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.failAfterMs = 300;
    PacedAlsa dev(o);
    Rig rig(VeskAudioDevice(true), VeskAudioDevice(true));
    QSignalSpy error(&rig.owner, &CLiveLib::OnAudioError);
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    // No event processing here: the notice timer cannot run before the second open.
    QElapsedTimer t;
    t.start();
    while (rig.owner.AudioIsOn.load() && t.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_FALSE(rig.owner.AudioIsOn.load());
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    EXPECT_TRUE(rig.owner.AudioIsOn.load());
    // The first run's error arrives long before the new run's device can fail (300 ms).
    ASSERT_TRUE(error.wait(200));
    ASSERT_EQ(error.count(), 1);
    // The side that was lost: 1 the input, 0 the output.
    EXPECT_TRUE(error.at(0).at(0).toInt() == 0 || error.at(0).at(0).toInt() == 1) << error.at(0).at(0).toInt();
    EXPECT_TRUE(rig.owner.AudioIsOn.load());
    EXPECT_NE(rig.owner.rec_handle, nullptr);
    rig.owner.AudioOff();
    EXPECT_EQ(rig.owner.rec_handle, nullptr);
}

// A loop that stalls for longer than the engine's 20 ms output limit catches up in reads of at
// most 20 ms, so no output is cut short into silence and no frame is lost or repeated.
TEST(AudioDevices, ALateLoopCatchesUpWithoutCuttingTheOutput)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    struct Counter {
        int64_t next = 1;
        std::atomic<int> largest{0};
        bool stalled = false;
        AudioPathHooks hooks;
    } counter;
    counter.hooks.context = &counter;
    counter.hooks.engineOutput = [](void* c, int* s, int frames, int channels) {
        auto* k = static_cast<Counter*>(c);
        if (frames > k->largest)
            k->largest = frames;
        for (int f = 0; f < frames; f++, k->next++)
            for (int ch = 0; ch < channels; ch++)
                s[f * channels + ch] = static_cast<int>(k->next);
        if (!k->stalled && k->next > 9600) {
            k->stalled = true;
            QThread::msleep(30);
        }
    };
    Rig rig(VeskAudioDevice(true), VeskAudioDevice(true));
    rig.owner.setAudioPathHooks(&counter.hooks);
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    rig.runFor(400);
    rig.owner.AudioOff();
    EXPECT_TRUE(counter.stalled);
    EXPECT_LE(counter.largest.load(), 960);
    std::vector<int32_t> played = ReadPlayback(dev);
    ASSERT_GT(played.size(), 2u * 9600);
    size_t f = 0;
    while (f < played.size() / 2 && played[f * 2] == 0)
        f++;
    int32_t expect = 1;
    for (; f < played.size() / 2; f++, expect++)
        ASSERT_EQ(played[f * 2], expect) << "frame " << f;
}

// An overrun (the loop held up longer than the capture buffer lasts) is put right and the run
// goes on; only a device that cannot be brought back ends it.
TEST(AudioDevices, AnXrunIsRecoveredAndTheRunGoesOn)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    struct Staller {
        std::atomic<int> calls{0};
        AudioPathHooks hooks;
    } staller;
    staller.hooks.context = &staller;
    staller.hooks.engineOutput = [](void* c, int*, int, int) {
        auto* k = static_cast<Staller*>(c);
        if (++k->calls == 20)
            QThread::msleep(80);  // 2048 frames last 43 ms at 48 kHz
    };
    Rig rig(VeskAudioDevice(true), VeskAudioDevice(true));
    rig.owner.setAudioPathHooks(&staller.hooks);
    QSignalSpy error(&rig.owner, &CLiveLib::OnAudioError);
    ASSERT_EQ(rig.owner.AudioOn(), 0);
    rig.runFor(300);
    const int64_t xruns = rig.owner.audioStats().captureXruns.load();
    const int64_t periodsBefore = rig.owner.audioStats().periods.load();
    rig.runFor(200);
    EXPECT_GE(xruns, 1);
    EXPECT_GT(rig.owner.audioStats().periods.load(), periodsBefore + 20);
    EXPECT_TRUE(rig.owner.AudioIsOn.load());
    EXPECT_EQ(error.count(), 0);
}

// Closing the program while the audio runs: the owner stops the worker and the audio thread and
// closes the devices before it frees the engine and the buffers the thread uses.
TEST(AudioDevices, DestroyingTheOwnerWhileTheAudioRunsStopsEverythingFirst)
{
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    QtApp();
    for (int round = 0; round < 3; round++) {
        auto* owner = new CLiveLib();
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
        owner->NewProfile(&s);
        owner->Startlivelib(0);
        owner->talking = true;
        owner->playing = true;
        ASSERT_EQ(owner->AudioOn(), 0);
        // The audio runs when the owner goes: sixteen periods of 256 frames, twice the 2048
        // frames of silence it starts with, so the device has played some of them (waited for
        // by count: the thread may start late on a busy machine).
        ASSERT_TRUE(waitUntil([&] { return owner->audioStats().periods.load() >= 16; }, 20000));
        delete owner;
    }
    // The device was closed each time: the playback file holds whole frames only.
    EXPECT_EQ(readFile(dev.playbackFile()).size() % 8, 0u);
    EXPECT_GT(readFile(dev.playbackFile()).size(), 3u * 8 * 1024);
}
