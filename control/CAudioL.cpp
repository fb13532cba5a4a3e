// ALSA devices and the audio thread: the device walk with its display names, probing, the
// opening and configuration of capture and playback, and the loop that moves each captured
// period through the engine owner to the playback device.
#include "CAudioL.h"

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "clivelib.h"

VeskAudioDevice LAudioInput;
VeskAudioDevice LAudioOutput;

const char kSystemDefaultName[] = "System default";

QString ShownDeviceName(const QString& name) {
    if (name != QLatin1String(kSystemDefaultName)) return name;
    return QCoreApplication::translate("VeskAudioDevice", "System default");
}
const int kProbedRates[9] = {16000, 24000, 32000, 44100, 48000, 88200, 96000, 176400, 192000};

namespace {

// One period as read from and written to the devices, all opened channels interleaved.
constexpr int kDeviceBufferBytes = 1048576;
// The used channels only, in the engine's order.
constexpr int kAsioBufferBytes = 524288;
alignas(16) char asiobuff[kAsioBufferBytes];

constexpr int kDisplayNameMax = 255;
// Real-time priority the audio thread asks for; without the right to it, it keeps the priority
// it inherited.
constexpr int kAudioThreadPriority = 40;

int64_t MonotonicNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void SleepMs(int ms) {
    if (ms <= 0) return;
    timespec pause = {ms / 1000, long(ms % 1000) * 1000000};
    nanosleep(&pause, nullptr);
}

// Asks for the real-time slot audio programs run their audio in. Refused (no right to it), the
// thread keeps the priority it has.
void AskForAudioPriority()
{
    sched_param param;
    memset(&param, 0, sizeof param);
    param.sched_priority = kAudioThreadPriority;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

// Closes a PCM opened only to look at it, and frees ALSA's configuration cache once the walk
// has finished with it.
struct ProbeHandle {
    snd_pcm_t* pcm = nullptr;
    ~ProbeHandle()
    {
        if (pcm != nullptr)
            snd_pcm_close(pcm);
    }
};

} // namespace

VeskAudioDevice::VeskAudioDevice(bool systemDefault)
{
    if (!systemDefault)
        return;
    name = QString::fromLatin1(kSystemDefaultName);
    channels.append(VeskAudioChannel{0, QStringLiteral("L")});
    channels.append(VeskAudioChannel{1, QStringLiteral("R")});
}

// ---------------------------------------------------------------------------------------------
// Walking the machine's devices
// ---------------------------------------------------------------------------------------------

AlsaPcmEntry AlsaEntryName(const char* cardName, const char* pcmName, int card, int device,
                           int subdevice, int subdeviceCount, const char* subdeviceName)
{
    char devstr[64];
    char display[kDisplayNameMax + 1];
    if (subdeviceCount <= 1) {
        snprintf(devstr, sizeof devstr, "hw:%d,%d", card, device);
        snprintf(display, sizeof display, "%s: %s (%s)", cardName ? cardName : "", pcmName ? pcmName : "", devstr);
    } else {
        snprintf(devstr, sizeof devstr, "hw:%d,%d,%d", card, device, subdevice);
        snprintf(display, sizeof display, "%s: %s (%s) {%s}", cardName ? cardName : "",
                 pcmName ? pcmName : "", devstr, subdeviceName ? subdeviceName : "");
    }
    AlsaPcmEntry e;
    e.display = QString::fromUtf8(display);
    e.deviceString = QByteArray(devstr);
    return e;
}

namespace {

// The sub-devices of one PCM device of an open card control.
void WalkPcmDevice(snd_ctl_t* ctl, int card, int device, const char* cardName, QList<AlsaPcmEntry>* out)
{
    snd_pcm_info_t* info;
    snd_pcm_info_alloca(&info);
    bool capture = false;
    bool playback = false;
    int count = 1;
    for (int s = 0; s < count; s++) {
        const char* pcmName = "";
        const char* subName = "";
        snd_pcm_info_set_device(info, unsigned(device));
        snd_pcm_info_set_subdevice(info, unsigned(s));
        snd_pcm_info_set_stream(info, SND_PCM_STREAM_CAPTURE);
        int rc = snd_ctl_pcm_info(ctl, info);
        if (rc >= 0) {
            capture = true;
            if (s == 0) {
                int c = int(snd_pcm_info_get_subdevices_count(info));
                count = c > 0 ? c : 1;
            }
        }
        // The names are read per stream answer, before the next query overwrites them.
        QByteArray pcmNameBytes, subNameBytes;
        if (rc >= 0) {
            pcmNameBytes = snd_pcm_info_get_name(info);
            subNameBytes = snd_pcm_info_get_subdevice_name(info);
        }
        snd_pcm_info_set_stream(info, SND_PCM_STREAM_PLAYBACK);
        int rp = snd_ctl_pcm_info(ctl, info);
        if (rp >= 0) {
            playback = true;
            if (s == 0 && rc < 0) {
                int c = int(snd_pcm_info_get_subdevices_count(info));
                count = c > 0 ? c : 1;
            }
            if (rc < 0) {
                pcmNameBytes = snd_pcm_info_get_name(info);
                subNameBytes = snd_pcm_info_get_subdevice_name(info);
            }
        }
        if (!capture && !playback)
            continue;
        pcmName = pcmNameBytes.constData();
        subName = subNameBytes.constData();
        AlsaPcmEntry e = AlsaEntryName(cardName, pcmName, card, device, s, count, subName);
        e.capture = capture;
        e.playback = playback;
        out->append(e);
    }
}

} // namespace

QList<AlsaPcmEntry> WalkAlsaDevices()
{
    QList<AlsaPcmEntry> out;
    int card = -1;
    while (snd_card_next(&card) >= 0 && card >= 0) {
        char name[32];
        snprintf(name, sizeof name, "hw:%d", card);
        snd_ctl_t* ctl = nullptr;
        if (snd_ctl_open(&ctl, name, 0) < 0)
            continue;
        snd_ctl_card_info_t* cardInfo;
        snd_ctl_card_info_alloca(&cardInfo);
        if (snd_ctl_card_info(ctl, cardInfo) < 0) {
            snd_ctl_close(ctl);
            continue;
        }
        QByteArray cardName = snd_ctl_card_info_get_name(cardInfo);
        int device = -1;
        while (snd_ctl_pcm_next_device(ctl, &device) >= 0 && device >= 0)
            WalkPcmDevice(ctl, card, device, cardName.constData(), &out);
        snd_ctl_close(ctl);
    }
    snd_config_update_free_global();
    return out;
}

QString FindAlsaName(const QString& name)
{
    const QList<AlsaPcmEntry> all = WalkAlsaDevices();
    for (const AlsaPcmEntry& e : all)
        if (e.display == name)
            return QString::fromLatin1(e.deviceString);
    return QStringLiteral("default");
}

int ProbeAlsaDevice(const QByteArray& deviceString, int direction, QList<int>* rates)
{
    ProbeHandle h;
    snd_pcm_stream_t stream = direction == 0 ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK;
    if (snd_pcm_open(&h.pcm, deviceString.constData(), stream, SND_PCM_NONBLOCK) < 0) {
        h.pcm = nullptr;
        return -1;
    }
    snd_pcm_hw_params_t* hw;
    snd_pcm_hw_params_alloca(&hw);
    if (snd_pcm_hw_params_any(h.pcm, hw) < 0)
        return -1;
    if (direction == 0 && rates != nullptr) {
        for (int r : kProbedRates)
            if (snd_pcm_hw_params_test_rate(h.pcm, hw, unsigned(r), 0) == 0)
                rates->append(r);
    }
    unsigned maxChannels = 0;
    if (snd_pcm_hw_params_get_channels_max(hw, &maxChannels) < 0)
        return -1;
    return maxChannels > unsigned(kMaxDeviceChannels) ? kMaxDeviceChannels : int(maxChannels);
}

int RoutedDeviceChannels(const QList<VeskAudioChannel>& channels)
{
    int highest = -1;
    for (const VeskAudioChannel& c : channels) {
        if (c.number < 0 || c.number >= kMaxDeviceChannels)
            return -1;
        if (c.number > highest)
            highest = c.number;
    }
    return highest + 1;
}

// ---------------------------------------------------------------------------------------------
// Device configuration
// ---------------------------------------------------------------------------------------------

int ConfigureAlsaPcm(snd_pcm_t* pcm, bool playback, AlsaSideConfig* c)
{
    snd_pcm_hw_params_t* hw;
    snd_pcm_hw_params_alloca(&hw);
    int err;
    if ((err = snd_pcm_hw_params_any(pcm, hw)) < 0)
        return err;
    if ((err = snd_pcm_hw_params_set_rate_resample(pcm, hw, 0)) < 0)
        return err;
    if ((err = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED)) < 0)
        return err;
    // Only the channels the routing uses: a device may claim thousands it cannot carry.
    unsigned minChannels = 0;
    if ((err = snd_pcm_hw_params_get_channels_min(hw, &minChannels)) < 0)
        return err;
    unsigned channels = c->channels > minChannels ? c->channels : minChannels;
    if (channels < 1 || channels > unsigned(kMaxDeviceChannels))
        return -EINVAL;
    if ((err = snd_pcm_hw_params_set_channels(pcm, hw, channels)) < 0)
        return err;
    unsigned rate = c->rate;
    if ((err = snd_pcm_hw_params_set_rate_near(pcm, hw, &rate, nullptr)) < 0)
        return err;
    snd_pcm_format_t format = SND_PCM_FORMAT_S16_LE;
    if (c->bits != 16 && snd_pcm_hw_params_test_format(pcm, hw, SND_PCM_FORMAT_S32_LE) == 0)
        format = SND_PCM_FORMAT_S32_LE;
    if ((err = snd_pcm_hw_params_set_format(pcm, hw, format)) < 0)
        return err;
    snd_pcm_uframes_t buffer = c->bufferFrames;
    if ((err = snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer)) < 0)
        return err;
    snd_pcm_uframes_t period = c->periodFrames;
    if ((err = snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, nullptr)) < 0)
        return err;
    if ((err = snd_pcm_hw_params(pcm, hw)) < 0)
        return err;
    // What the device settled on, read back rather than assumed.
    snd_pcm_format_t got = SND_PCM_FORMAT_UNKNOWN;
    if ((err = snd_pcm_hw_params_get_format(hw, &got)) < 0)
        return err;
    if (got != SND_PCM_FORMAT_S16_LE && got != SND_PCM_FORMAT_S32_LE)
        return -EINVAL;
    if ((err = snd_pcm_hw_params_get_rate(hw, &c->obtainedRate, nullptr)) < 0)
        return err;
    if ((err = snd_pcm_hw_params_get_channels(hw, &c->obtainedChannels)) < 0)
        return err;
    if ((err = snd_pcm_get_params(pcm, &c->obtainedBuffer, &c->obtainedPeriod)) < 0)
        return err;
    c->obtainedBits = got == SND_PCM_FORMAT_S16_LE ? 16 : 32;
    if (!playback)
        return 0;
    snd_pcm_sw_params_t* sw;
    snd_pcm_sw_params_alloca(&sw);
    if ((err = snd_pcm_sw_params_current(pcm, sw)) < 0)
        return err;
    if ((err = snd_pcm_sw_params_set_start_threshold(pcm, sw, 512)) < 0)
        return err;
    if ((err = snd_pcm_sw_params_set_avail_min(pcm, sw, 4)) < 0)
        return err;
    return snd_pcm_sw_params(pcm, sw);
}

// ---------------------------------------------------------------------------------------------
// The engine owner's device operations
// ---------------------------------------------------------------------------------------------

QList<VeskAudioDevice> CLiveLib::availableDevices(int direction, QString, QString device)
{
    QList<VeskAudioDevice> result;
    if (device.isEmpty())
        result.append(VeskAudioDevice(true));
    if (device == QLatin1String(kSystemDefaultName)) {
        VeskAudioDevice left(true), right(true);
        left.channels.removeLast();
        right.channels.removeFirst();
        result << left << right;
        return result;
    }
    if (direction != 0 && direction != 1)
        return result;
    const QList<AlsaPcmEntry> all = WalkAlsaDevices();
    for (const AlsaPcmEntry& e : all) {
        if (!device.isEmpty() && e.display != device)
            continue;
        if ((direction == 0 && !e.capture) || (direction == 1 && !e.playback))
            continue;
        QList<int> rates;
        int maxChannels = ProbeAlsaDevice(e.deviceString, direction, direction == 0 ? &rates : nullptr);
        if (maxChannels <= 0)
            continue;
        if (device.isEmpty()) {
            VeskAudioDevice d;
            d.name = e.display;
            d.rates = rates;
            result.append(d);
            continue;
        }
        // One entry per device channel, so that the routing matrix shows every channel.
        for (int ch = 0; ch < maxChannels; ch++) {
            VeskAudioDevice d;
            d.name = e.display;
            d.rates = rates;
            d.channels.append(VeskAudioChannel{ch, QString::number(ch + 1)});
            result.append(d);
        }
    }
    snd_config_update_free_global();
    return result;
}

void CLiveLib::NewAudioIO(QString driver, VeskAudioDevice Input, VeskAudioDevice Output, int MonoInput,
                          int MonoOutput, int wlatency)
{
    audioDriver = driver;
    audioInput = Input;
    audioOutput = Output;
    monoInput = MonoInput;
    monoOutput = MonoOutput;
    wasapiLatency = wlatency;
    if (!AudioIsOn) {
        int rate = station.SampleRate >= 44100 ? station.SampleRate : 48000;
        initLive.inputRate = rate;
        initLive.outputRate = rate;
    }
    setAndTestAudioFormat();
}

int CLiveLib::setAndTestAudioFormat()
{
    if (AudioIsOn)
        return 0;
    inputBits = 32;
    outputBits = 32;
    LAudioInput = audioInput;
    LAudioOutput = audioOutput;
    // The engine takes at most eight channels each way; further routed channels are left out.
    while (LAudioInput.channels.size() > kMaxEngineChannels)
        LAudioInput.channels.removeLast();
    while (LAudioOutput.channels.size() > kMaxEngineChannels)
        LAudioOutput.channels.removeLast();
    initLive.inputChannels = LAudioInput.channels.isEmpty() ? 2 : LAudioInput.channels.size();
    initLive.outputChannels = LAudioOutput.channels.isEmpty() ? 1 : LAudioOutput.channels.size();
    return 0;
}

void CLiveLib::PrepareRoutes()
{
    routeInCount = 0;
    for (const VeskAudioChannel& c : LAudioInput.channels)
        routeIn[routeInCount++] = c.number;
    routeOutCount = 0;
    for (const VeskAudioChannel& c : LAudioOutput.channels)
        routeOut[routeOutCount++] = c.number;
}

namespace {

// A sound card's own device (hw, plughw) names its card; a sound server's plug-in (pulse,
// pipewire, jack) names none.
bool IsSoundCard(snd_pcm_t* pcm) {
    snd_pcm_info_t* info;
    snd_pcm_info_alloca(&info);
    return snd_pcm_info(pcm, info) == 0 && snd_pcm_info_get_card(info) >= 0;
}

// A sound server's ALSA plug-in (PulseAudio's, PipeWire's, JACK's) names its server in its
// description, and ALSA tells it no other way: to ALSA it is a plug-in like any other, ALSA's
// "null" or a test's device.
bool IsSoundServer(snd_pcm_t* pcm) {
    snd_output_t* out = nullptr;
    if (snd_output_buffer_open(&out) < 0) return false;
    bool server = false;
    if (snd_pcm_dump(pcm, out) == 0) {
        char* text = nullptr;
        const size_t length = snd_output_buffer_string(out, &text);
        const QByteArray first = QByteArray(text, int(length)).split('\n').value(0);
        server = first.contains("PulseAudio") || first.contains("PipeWire") || first.contains("JACK");
    }
    snd_output_close(out);
    return server;
}

// Configures one side for `channels` routed device channels at the rate and width asked for;
// the rate, width and frame size the device settled on replace the asked ones. A sound server is
// asked for its own cycle as the period, never a shorter one, and playback for a buffer that
// holds four of them twice over (see PlaybackMargin); any other device gets short periods. Capture
// keeps a buffer of a few periods (the loop reads as soon as a period has come, so nothing waits
// longer for input); playback asks for room to keep more than a sound server takes in one cycle.
bool ConfigureSide(snd_pcm_t* pcm, bool playback, int channels, int32_t* rate, int* bits, int* bytesPerFrame,
                   int* bufferFrames)
{
    AlsaSideConfig c;
    const bool server = IsSoundServer(pcm);
    c.periodFrames = server ? PlaybackMargin::kServerPeriodFrames : PlaybackMargin::kLoopPeriodFrames;
    if (playback) c.bufferFrames = server ? PlaybackMargin::kServerBufferFrames : PlaybackMargin::kBufferFrames;
    if (!playback && server) c.bufferFrames = 4 * PlaybackMargin::kServerPeriodFrames;
    c.channels = unsigned(channels > 0 ? channels : 1);
    c.rate = unsigned(*rate > 0 ? *rate : 48000);
    c.bits = *bits;
    if (ConfigureAlsaPcm(pcm, playback, &c) < 0)
        return false;
    *rate = int32_t(c.obtainedRate);
    *bits = c.obtainedBits;
    *bytesPerFrame = c.obtainedBits / 8 * int(c.obtainedChannels);
    *bufferFrames = int(c.obtainedBuffer);
    return true;
}

struct PcmOpening {
    snd_pcm_t** pcm;
    const char* name;
    snd_pcm_stream_t stream;
    int result;
};

void* OpenAtAudioPriority(void* arg)
{
    auto* o = static_cast<PcmOpening*>(arg);
    AskForAudioPriority();
    o->result = snd_pcm_open(o->pcm, o->name, o->stream, SND_PCM_NONBLOCK);
    return nullptr;
}

// Opens a PCM for the audio loop from a thread that has asked for the audio thread's priority.
// A plug-in that feeds its device from threads of its own (ALSA's pulse plug-in, in front of
// PulseAudio or PipeWire) starts them while it opens, and they inherit the opening thread's
// priority. At normal priority a busy desktop holds them up for 50-100 ms at a time, and the
// loop, which waits on them for its capture and for room to play, lets the playback run dry.
int OpenPcmForTheLoop(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream)
{
    PcmOpening o = {pcm, name, stream, 0};
    pthread_t opener;
    if (pthread_create(&opener, nullptr, OpenAtAudioPriority, &o) != 0)
        return snd_pcm_open(pcm, name, stream, SND_PCM_NONBLOCK);
    pthread_join(opener, nullptr);
    return o.result;
}

} // namespace

// Opens and configures both devices. 0, or 5 (capture), 6 (playback), 7 (both) on failure,
// with both handles closed.
int CLiveLib::OpenAudioDevices()
{
    rec_handle = nullptr;
    play_handle = nullptr;
    QByteArray inName = FindAlsaName(LAudioInput.name).toLatin1();
    QByteArray outName = FindAlsaName(LAudioOutput.name).toLatin1();
    int inChannels = RoutedDeviceChannels(LAudioInput.channels);
    int outChannels = RoutedDeviceChannels(LAudioOutput.channels);
    bool inFailed = inChannels < 0;
    bool outFailed = outChannels < 0;
    if (!inFailed) {
        rtn = OpenPcmForTheLoop(&rec_handle, inName.constData(), SND_PCM_STREAM_CAPTURE);
        inFailed = rtn < 0;
    }
    if (!outFailed) {
        rtn = OpenPcmForTheLoop(&play_handle, outName.constData(), SND_PCM_STREAM_PLAYBACK);
        outFailed = rtn < 0;
    }
    int inBuffer = 0;
    int outBuffer = 0;
    if (!inFailed)
        inFailed = !ConfigureSide(rec_handle, false, inChannels, &initLive.inputRate, &inputBits,
                                  &inbytesperframe, &inBuffer);
    if (!outFailed)
        outFailed = !ConfigureSide(play_handle, true, outChannels, &initLive.outputRate, &outputBits,
                                   &outbytesperframe, &outBuffer);
    maxPeriodFrames = inBuffer;
    if (!inFailed && !outFailed) {
        playbackOnCard = IsSoundCard(play_handle);
        return 0;
    }
    DeInitAudio();
    return inFailed && outFailed ? 7 : (inFailed ? 5 : 6);
}

int CLiveLib::AudioOn()
{
    if (AudioIsOn)
        return 0;
    // A run that a device error ended is still open until the GUI thread's notice joins it: end
    // it here, so its thread and handles are not overwritten (AudioOff still reports its error).
    if (pthread != nullptr) AudioOff();
    // A receive fault shown before belongs to the last run; the indicator starts afresh.
    TestUDPError(true);
    TakeStationDeviceRate();
    setAndTestAudioFormat();
    int r = OpenAudioDevices();
    if (r != 0)
        return r;
    // An engine that outlived the last run (a connection kept it) was set up for the rate the
    // devices ran at then: its player, rate converters and meters follow the rate they open at.
    if (engine != nullptr && engineRate != initLive.inputRate) ReInitKeepingClip();
    PrepareRoutes();
    // A read may never hold more frames than the device buffers, the used-channel buffer or
    // the engine's conversion buffers take.
    int bytesPerFrame = inbytesperframe > outbytesperframe ? inbytesperframe : outbytesperframe;
    int cap = kDeviceBufferBytes / (bytesPerFrame > 0 ? bytesPerFrame : 1);
    int engineChannels = routeInCount > routeOutCount ? routeInCount : routeOutCount;
    int asioCap = kAsioBufferBytes / (4 * (engineChannels > 0 ? engineChannels : 1));
    if (asioCap < cap)
        cap = asioCap;
    if (maxPeriodFrames <= 0 || maxPeriodFrames > cap)
        maxPeriodFrames = cap;
    // The engine produces at most 20 ms of output per call (the monitor delay limit); a loop that
    // has fallen behind catches up in reads of at most that length instead of playing silence.
    int slower = initLive.inputRate < initLive.outputRate ? initLive.inputRate : initLive.outputRate;
    if (slower / 50 > 0 && maxPeriodFrames > slower / 50)
        maxPeriodFrames = slower / 50;
    delete pthread;
    pthread = nullptr;
    delete[] inputSamples;
    delete[] outputSamples;
    inputSamples = new char[kDeviceBufferBytes]();
    outputSamples = new char[kDeviceBufferBytes]();
    memset(asiobuff, 0, sizeof asiobuff);
    stats.Reset();
    longestCaptureGapNs = 0;
    stats.playbackDrySpells = 0;
    heldFront = heldFrames = heldWithoutClip = 0;
    droppedReported = underrunsReported = drySpellsReported = 0;
    audioError = 0;
    AudioIsOn = true;
    pthread = new AudioThread(this);
    pthread->start(QThread::InheritPriority);
    // The notice timer also tells the log when playback ran dry.
    connect(noticeTimer, &QTimer::timeout, this, &CLiveLib::ReportPlaybackGaps, Qt::UniqueConnection);
    noticeTimer->start();
    return 0;
}

int CLiveLib::AudioOff()
{
    if (pthread == nullptr && !AudioIsOn)
        return 0;
    AudioIsOn = false;
    if (pthread != nullptr) {
        pthread->wait();
        delete pthread;
        pthread = nullptr;
    }
    // A device that failed since the last notice tick is still told, whatever closed the devices
    // first (a clip's end, the microphone, a call ending): the next run would clear it.
    const int error = audioError.exchange(0);
    if (error != 0) {
        const int side = audioErrorSide;
        QMetaObject::invokeMethod(
            this, [this, side] { emit OnAudioError(side); }, Qt::QueuedConnection);
    }
    delete[] inputSamples;
    delete[] outputSamples;
    inputSamples = nullptr;
    outputSamples = nullptr;
    noticeTimer->stop();
    ReportDroppedFrames();
    ReportPlaybackGaps();
    DeInitAudio();
    TakeStationDeviceRate();
    return 0;
}

// A station chosen while the devices ran left them at their rate; once they are closed, the next
// engine (built before the devices open again) is set up for the station's.
void CLiveLib::TakeStationDeviceRate()
{
    if (stationDeviceRate <= 0)
        return;
    initLive.inputRate = initLive.outputRate = stationDeviceRate;
    stationDeviceRate = 0;
}

// Both devices are dropped, not drained: a drain on a non-blocking or unplugged device would
// either return at once or never.
void CLiveLib::DeInitAudio()
{
    if (rec_handle != nullptr) {
        snd_pcm_drop(rec_handle);
        snd_pcm_close(rec_handle);
        rec_handle = nullptr;
    }
    if (play_handle != nullptr) {
        snd_pcm_drop(play_handle);
        snd_pcm_close(play_handle);
        play_handle = nullptr;
    }
    emit DrawLED(1);
}

// ---------------------------------------------------------------------------------------------
// The audio loop
// ---------------------------------------------------------------------------------------------

void AudioThread::run()
{
    // A desktop busy with other work must not starve the sound card: ask for a real-time slot
    // as audio programs do. Refused (no right to it), the loop runs at the inherited priority.
    AskForAudioPriority();
    owner_->RunAudioLoop();
}

// Puts an xrun or a suspended device right. False when the device cannot be brought back
// (unplugged, for example): the loop then ends.
bool CLiveLib::RecoverPcm(snd_pcm_t* pcm, int error, bool capture)
{
    if (error == -EPIPE) {
        if (capture) {
            stats.captureXruns++;
        } else {
            stats.playbackXruns++;
            if (playMargin.Underrun()) NoteMarginChange();
            // What was queued is gone; the clock starts again with the next write.
            lastWriteNs = 0;
            queueSeenNs = 0;
            playClock.Restart();
        }
        stats.lastXrunPeriod = stats.periods.load();
    }
    if (snd_pcm_recover(pcm, error, 1) < 0)
        return false;
    if (capture && snd_pcm_start(pcm) < 0)
        return false;
    if (capture) captureClock.Start(MonotonicNs(), initLive.inputRate);
    return true;
}

// Writes one period; a short write waits briefly for room once, and what still does not fit is
// dropped (counted) rather than letting the loop fall behind the capture clock.
void CLiveLib::WritePlayback(const char* data, int frames)
{
    int done = 0;
    int waits = 0;
    bool retried = false;
    while (done < frames && AudioIsOn) {
        snd_pcm_sframes_t w = snd_pcm_writei(play_handle, data + size_t(done) * size_t(outbytesperframe),
                                             snd_pcm_uframes_t(frames - done));
        if (w > 0) {
            done += int(w);
            continue;
        }
        if (w == -EAGAIN || w == 0) {
            if (waits++ >= 2)
                break;
            snd_pcm_wait(play_handle, 10);
            continue;
        }
        if (retried || !RecoverPcm(play_handle, int(w), false)) {
            if (!retried) FailAudio(0, int(w));
            break;
        }
        retried = true;
    }
    if (done < frames && AudioIsOn)
        stats.droppedFrames += frames - done;
    const snd_pcm_sframes_t room = snd_pcm_avail_update(play_handle);
    const bool known = room >= 0 && room <= playBufferFrames;
    const int deviceFill = known ? playBufferFrames - int(room) : 0;
    if (known && deviceFill > stats.fullestPlayback.load()) stats.fullestPlayback = deviceFill;
    if (done <= 0) return;
    roomAwaited = false;
    // Not started yet, below its start threshold after running dry: nothing plays meanwhile, so
    // the clock does not run, the device's own count is exact, and the next pass tops it up.
    if (snd_pcm_state(play_handle) == SND_PCM_STATE_PREPARED) {
        playClock.Restart();
        lastWriteNs = 0;
        queueSeenNs = 0;
        waitedToStart = true;
        return;
    }
    const int64_t now = MonotonicNs();
    // Started by this write after waiting: all the device counts was queued while nothing played,
    // the writes before this one too, which the clock (started again at each) does not know of.
    playClock.Wrote(waitedToStart && known && deviceFill > done ? deviceFill : done, deviceFill, now);
    waitedToStart = false;
    if (!known) return;
    lastWriteNs = now;
    lastWriteFill = playClock.Queued(deviceFill, now);
    queueSeenNs = lastWriteNs;
    queueSeenFill = lastWriteFill;
}

// The fill target's worth of silence ahead of the first output: playback starts at once and
// then stays at that fill, so it has slack against scheduling delays and against a sound
// server's cycles, at the cost of that much output latency (21.3 ms on a sound card, 85.3 ms
// through a sound server, at 48 kHz; see PlaybackMargin).
void CLiveLib::PrimePlayback()
{
    snd_pcm_uframes_t buffer = 0, period = 0;
    if (snd_pcm_get_params(play_handle, &buffer, &period) != 0 || buffer == 0) {
        buffer = snd_pcm_uframes_t(PlaybackMargin::kBufferFrames);
        period = 256;
    }
    playBufferFrames = int(buffer);
    const int rate = initLive.outputRate > 0 ? initLive.outputRate : 48000;
    playPeriodMs = int((int64_t(period > 0 ? period : 256) * 1000 + rate - 1) / rate);
    roomAwaited = false;
    lastLookShort = false;
    waitedToStart = false;
    playMargin.Start(playBufferFrames, int(period), playbackOnCard, initLive.outputRate);
    playClock.Start(initLive.outputRate, playBufferFrames);
    lastWriteNs = 0;
    queueSeenNs = 0;
    stats.playbackBuffer = playBufferFrames;
    stats.playbackTarget = playMargin.Target();
    const int prime = playMargin.Target();
    StartPlaybackAt(prime);
    if (period > 0 && prime >= int(period)) {
        memset(outputSamples, 0, size_t(prime) * size_t(outbytesperframe));
        WritePlayback(outputSamples, prime);
    }
}

// The device starts playing (at the first write, and again after it ran dry) only once `frames`
// are queued. Started with less, a sound server's plug-in runs dry at once: the server takes a
// whole cycle or more at its start, the plug-in reports an underrun and rebuilds its stream, and
// the loop, refilling a period at a time from the capture that piled up meanwhile, started each
// new stream with a period again, so that one hold-up went on as dozens of underruns and lost
// half a second of a clip.
void CLiveLib::StartPlaybackAt(int frames) {
    snd_pcm_sw_params_t* sw;
    snd_pcm_sw_params_alloca(&sw);
    if (frames <= 0 || snd_pcm_sw_params_current(play_handle, sw) != 0) return;
    const snd_pcm_uframes_t at = snd_pcm_uframes_t(frames < playBufferFrames ? frames : playBufferFrames);
    if (snd_pcm_sw_params_set_start_threshold(play_handle, sw, at) == 0) snd_pcm_sw_params(play_handle, sw);
}

// The first failure of a run is the one told: its side (1 the input, 0 the output) is in place
// before the error that the GUI thread looks for.
void CLiveLib::FailAudio(int side, int error) {
    if (audioError.load() != 0) return;
    audioErrorSide = side;
    audioError = error;
}

void CLiveLib::NoteMarginChange() {
    stats.playbackTarget = playMargin.Target();
    stats.playbackRises = playMargin.Rises();
    stats.playbackDrySpells = playMargin.DrySpells();
}

// A clip has ended by itself: its last frames may still wait on the playback device, behind
// the fill the loop keeps there (85.3 ms through a sound server), and ending it now (Play off, the
// devices closed) would drop them. The player runs on into silence behind them, Play stays lit and
// the count-down at 0:00; the end is told once the audio thread's note says they have been heard,
// or after a buffer and a server cycle (and the loop's longest read) should the loop not come
// round, or at once when the devices have closed.
void CLiveLib::PlayOutThenEnd() {
    if (!AudioIsOn) {
        EndPlayOut();
        return;
    }
    playOutAskedNs = MonotonicNs();
    playOutUntilNs.store(-1, std::memory_order_release);
    playOutTimer->start();
}

void CLiveLib::PlayOutTick() {
    // A device that failed meanwhile ended the run: its notice ends the play-out and tells the
    // user. Closing here first would stop the notice tick, and the failure would go untold.
    if (audioError.load() != 0) {
        deliverAudioNotices();
        return;
    }
    const int64_t until = playOutUntilNs.load(std::memory_order_acquire);
    const int64_t now = MonotonicNs();
    const int rate = initLive.outputRate > 0 ? initLive.outputRate : 48000;
    const int64_t capFrames =
        PlaybackMargin::PlayOutCapFrames(int(stats.playbackBuffer.load())) + maxPeriodFrames;
    const bool heard =
        !AudioIsOn || (until > 0 && now >= until) || now - playOutAskedNs >= capFrames * 1000000000 / rate;
    if (heard) EndPlayOut();
}

void CLiveLib::EndPlayOut() {
    CancelPlayOut();
    ReportClipEnd();
}

void CLiveLib::CancelPlayOut() {
    playOutTimer->stop();
    playOutUntilNs.store(0, std::memory_order_release);
}

// On the audio thread, after a write: once the GUI thread waits for a play-out, notes when what
// is queued now (the clip's last frames among it) will have been heard. The device's own delay
// counts where it says more than the fill: a card's includes what its hardware holds, a sound
// server's what the server holds unplayed (when it is right; the margin covers it when not).
void CLiveLib::StampPlayOut() {
    const snd_pcm_sframes_t room = snd_pcm_avail_update(play_handle);
    int queued = room >= 0 && room <= playBufferFrames
                     ? playClock.Queued(playBufferFrames - int(room), MonotonicNs())
                     : playBufferFrames;
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(play_handle, &delay) == 0 && delay > queued)
        queued = int(delay < playBufferFrames ? delay : playBufferFrames);
    const int rate = initLive.outputRate > 0 ? initLive.outputRate : 48000;
    const int64_t until = MonotonicNs() + int64_t(playMargin.PlayOutFrames(queued)) * 1000000000 / rate;
    int64_t asked = -1;
    playOutUntilNs.compare_exchange_strong(asked, until, std::memory_order_acq_rel);
}

// The frames the device has played, by the loop's own clock, since the last write; 0 before the
// first write and after a recovery, when the clock starts again. (The plug-in's own delay is no
// help here: PipeWire's runs a cycle behind or ahead of what it holds.)
int CLiveLib::PlayedSinceWrite() const {
    if (lastWriteNs <= 0) return 0;
    const int64_t played = (MonotonicNs() - lastWriteNs) * initLive.outputRate / 1000000000;
    return played > playBufferFrames * 16 ? playBufferFrames * 16 : int(played);
}

// Each time playback ran dry is a gap in what is heard, though often no frame is lost: the log
// is told of every new underrun the device reported and every new time the output queued for a
// sound server ran out by the loop's clock, with the run's counts, at most once per notice tick.
// What a sound server itself discards when the stream is put right cannot be seen from here and
// is not counted.
void CLiveLib::ReportPlaybackGaps() {
    const int64_t underruns = stats.playbackXruns.load();
    const int64_t dry = stats.playbackDrySpells.load();
    if (underruns == underrunsReported && dry == drySpellsReported) return;
    if (underruns > underrunsReported || dry > drySpellsReported)
        qWarning(
            "Audio: playback ran dry since the audio started: %lld underruns reported by the device, %lld "
            "times the queue ran out before the next write",
            static_cast<long long>(underruns), static_cast<long long>(dry));
    underrunsReported = underruns;
    drySpellsReported = dry;
}

// How many frames of output to take from the engine for `captured` frames of input. Normally
// the same number; but sound servers deliver capture in bursts (a backlog at start, then
// chunks of several periods) while playback drains at its own pace, and output written for
// every captured frame would then overflow the playback buffer. When the fill would leave its
// band, the output brings it back to the target instead: never more than playback takes now,
// and never faster than it plays. The receiver's latency control absorbs the difference.
int CLiveLib::PlaybackFramesFor(int captured)
{
    snd_pcm_sframes_t room = snd_pcm_avail(play_handle);
    if (room < 0) {
        if (!RecoverPcm(play_handle, int(room), false)) {
            FailAudio(0, int(room));
            return 0;
        }
        room = snd_pcm_avail(play_handle);
        if (room < 0)
            return 0;
    }
    if (room > playBufferFrames)
        room = playBufferFrames;
    // What the device holds by its own count, or by the loop's clock where the device takes
    // everything at once and counts nothing as queued.
    const int fill = playClock.Queued(playBufferFrames - int(room), MonotonicNs());
    lastLookFill = fill;
    if (playMargin.Look(fill)) NoteMarginChange();
    // A look without capture (PlayWithoutCapture) that finds the device has taken nothing since
    // the last write, as a sound server that has not started the stream again after running dry,
    // says nothing of a queue run out, however long the clock says it has played.
    const bool tookNothing = captured == 0 && lastWriteNs > 0 && fill >= lastWriteFill;
    if (!playbackOnCard && !tookNothing &&
        playMargin.Returned(lastWriteNs > 0 ? lastWriteFill : -1, PlayedSinceWrite(), captured))
        NoteMarginChange();
    const int target = playMargin.Target();
    const int slack = playMargin.Slack();
    int want = captured;
    // Without capture the queue is topped up to the target; with it, it follows the capture unless
    // that takes the fill out of its band.
    if (captured == 0 || fill + want > target + slack || fill + want < target - slack) want = target - fill;
    lastLookShort = want > int(room);
    if (want > int(room))
        want = int(room);
    if (want > maxPeriodFrames)
        want = maxPeriodFrames;
    return want > 0 ? want : 0;
}

// The engine's output for `frames` frames, scattered onto the routed device channels in
// outputSamples.
void CLiveLib::TakeOutput(int frames) {
    const int ob = outputBits / 8;
    const int oc = outbytesperframe / ob;
    const int m = routeOutCount;
    const int want = ob * m * frames;
    int filled = want > 0 ? AudioOutputBuffer(reinterpret_cast<int*>(asiobuff), want) : 0;
    if (filled < 0) filled = 0;
    if (filled < want) memset(asiobuff + filled, 0, size_t(want - filled));
    for (int j = 0; j < m; j++) {
        const int dst = routeOut[j];
        for (int f = 0; f < frames; f++)
            memcpy(outputSamples + size_t(f * oc + dst) * ob, asiobuff + size_t(f * m + j) * ob, size_t(ob));
    }
}

// How long capture took to come since it last came tells whether it comes in blocks longer than
// the playback queue (PlaybackMargin::LowWater).
void CLiveLib::NoteCaptureCame() {
    const int64_t now = MonotonicNs();
    if (lastCaptureNs > 0) {
        const int64_t rate = initLive.outputRate > 0 ? initLive.outputRate : 48000;
        const int64_t gap = (now - lastCaptureNs) * rate / 1000000000;
        playMargin.CaptureCame(gap < INT32_MAX ? int(gap) : INT32_MAX);
    }
    // The wait for the first capture counts too: a device that delivers in blocks may bring its
    // first only a block after the start.
    const int64_t since = lastCaptureNs > 0 ? lastCaptureNs : loopStartNs;
    if (since > 0 && now - since > longestCaptureGapNs.load(std::memory_order_relaxed))
        longestCaptureGapNs.store(now - since, std::memory_order_relaxed);
    lastCaptureNs = now;
}

// When the first of `frames` frames just read was captured: what the device still holds after
// them (its delay) and they themselves lie that far back. A device that delivers in blocks says
// how old its block is; where the delay cannot be had, what is ready to read stands for it.
int64_t CLiveLib::CapturedAtNs(int frames) const {
    snd_pcm_sframes_t left = 0;
    if (snd_pcm_delay(rec_handle, &left) < 0 || left < 0) {
        left = snd_pcm_avail_update(rec_handle);
        if (left < 0) left = 0;
    }
    const int64_t rate = initLive.inputRate > 0 ? initLive.inputRate : 48000;
    return MonotonicNs() - (int64_t(left) + frames) * 1000000000 / rate;
}

// How long the loop waits for capture: as long as what it queued for playback lasts above its low
// water (PlaybackMargin::LowWater), by its own clock. A capture device clocks the loop, but one that
// hands out its audio in blocks (a sound server whose source delivers seconds at a time, such
// as PulseAudio's sine source) would leave playback without anything to play between blocks,
// and a clip would advance by no more than the target per block, silent, with Play lit.
int CLiveLib::CaptureWaitMs() const {
    constexpr int kLongestWaitMs = 1000;
    // Nothing known queued (the device was just put right after running dry): top it up now.
    if (queueSeenNs <= 0) return 0;
    const int64_t rate = initLive.outputRate > 0 ? initLive.outputRate : 48000;
    const int64_t played = (MonotonicNs() - queueSeenNs) * rate / 1000000000;
    const int64_t above = queueSeenFill - played - playMargin.LowWater();
    if (above <= 0) return 0;
    const int64_t ms = above * 1000 / rate;
    return ms < kLongestWaitMs ? int(ms) : kLongestWaitMs;
}

// Waits up to `timeoutMs` for capture to be ready, and with `forRoom` also for the playback
// device to show room: 1 capture is ready, 2 playback has room, 0 neither within the time, or a
// negative ALSA error of capture. snd_pcm_wait would not do: it waits afresh each time the device
// wakes it with nothing to read, as a plug-in does every period between its blocks. Room is
// watched only while the loop waits for it (it found the device without room to top up): a device
// with room shows it all the time, and watching it then would spin the loop. A device that wakes
// the wait for room without showing any is not watched again in this wait.
int CLiveLib::WaitForDevices(int timeoutMs, bool forRoom) {
    constexpr int kMostDescriptors = 8;
    pollfd fds[2 * kMostDescriptors];
    const int count = snd_pcm_poll_descriptors_count(rec_handle);
    if (count <= 0 || count > kMostDescriptors ||
        snd_pcm_poll_descriptors(rec_handle, fds, unsigned(count)) != count)
        return snd_pcm_wait(rec_handle, timeoutMs);
    int roomCount = forRoom ? snd_pcm_poll_descriptors_count(play_handle) : 0;
    if (roomCount <= 0 || roomCount > kMostDescriptors ||
        snd_pcm_poll_descriptors(play_handle, fds + count, unsigned(roomCount)) != roomCount)
        roomCount = 0;
    const snd_pcm_sframes_t ready = snd_pcm_avail_update(rec_handle);
    if (ready < 0 || ready >= captureAvailMin) return ready < 0 ? int(ready) : 1;
    if (roomCount > 0 && snd_pcm_avail_update(play_handle) > 0) return 2;
    const int64_t end = MonotonicNs() + int64_t(timeoutMs) * 1000000;
    for (;;) {
        const int64_t leftMs = (end - MonotonicNs() + 999999) / 1000000;
        const int r = poll(fds, nfds_t(count + roomCount), leftMs > 0 ? int(leftMs) : 0);
        if (r < 0 && errno != EINTR) return -errno;
        if (r == 0) return 0;
        if (r < 0) continue;
        unsigned short revents = 0;
        const int e = snd_pcm_poll_descriptors_revents(rec_handle, fds, unsigned(count), &revents);
        if (e < 0) return e;
        if ((revents & (POLLERR | POLLNVAL)) != 0) {
            const snd_pcm_state_t state = snd_pcm_state(rec_handle);
            if (state == SND_PCM_STATE_XRUN) return -EPIPE;
            if (state == SND_PCM_STATE_SUSPENDED) return -ESTRPIPE;
            return state == SND_PCM_STATE_DISCONNECTED ? -ENODEV : -EIO;
        }
        if ((revents & POLLIN) != 0) return 1;
        if (roomCount > 0 && RoomShown(fds + count, roomCount)) return 2;
        // Woken by playback without room: it is looked at again after this wait.
        for (int i = 0; i < roomCount; i++)
            if (fds[count + i].revents != 0) roomCount = 0;
    }
}

int CLiveLib::WaitForRoom(int timeoutMs, bool forRoom) {
    constexpr int kMostDescriptors = 8;
    pollfd fds[kMostDescriptors];
    const int count = forRoom ? snd_pcm_poll_descriptors_count(play_handle) : 0;
    if (count <= 0 || count > kMostDescriptors ||
        snd_pcm_poll_descriptors(play_handle, fds, unsigned(count)) != count) {
        SleepMs(timeoutMs);
        return 0;
    }
    if (snd_pcm_avail_update(play_handle) > 0) return 2;
    const int64_t end = MonotonicNs() + int64_t(timeoutMs) * 1000000;
    for (;;) {
        const int64_t leftMs = (end - MonotonicNs() + 999999) / 1000000;
        if (leftMs <= 0) return 0;
        const int r = poll(fds, nfds_t(count), int(leftMs));
        if (r < 0 && errno != EINTR) {
            SleepMs(int(leftMs));
            return 0;
        }
        if (r <= 0) continue;
        if (RoomShown(fds, count)) return 2;
        // Woken without room: the rest of the time on the clock alone.
        SleepMs(int((end - MonotonicNs() + 999999) / 1000000));
        return 0;
    }
}

// Whether the playback device's descriptors, as poll left them, say it has room now; a failure
// counts, so that the write that follows meets and handles it.
bool CLiveLib::RoomShown(pollfd* fds, int count) {
    unsigned short revents = 0;
    if (snd_pcm_poll_descriptors_revents(play_handle, fds, unsigned(count), &revents) < 0) return true;
    if ((revents & (POLLERR | POLLNVAL)) != 0) return true;
    return (revents & POLLOUT) != 0 && snd_pcm_avail_update(play_handle) > 0;
}

// Capture has not come while the playback queue ran low: playback is topped up to its target
// from the engine's output alone. What capture brings later is answered as always, and then
// finds the fill at its target, so the two stay on the capture device's clock in the long run.
bool CLiveLib::PlayWithoutCapture() {
    // Up to the target, in as many pieces as one read allows.
    int frames = PlaybackFramesFor(0);
    const bool wrote = frames > 0;
    for (int piece = 0; frames > 0 && piece < 4 && audioError == 0; piece++) {
        TakeOutput(frames);
        WritePlayback(outputSamples, frames);
        if (piece < 3) frames = PlaybackFramesFor(0);
    }
    // A device without room for what the queue lacks (stopped, corked, suspended, its sink being
    // moved, all without an error) takes nothing however low the clock says its queue is: the
    // loop waits for its room, with capture, instead of coming back at once. A look that found
    // room enough for what is lacking now (the target stepped back meanwhile) ends the wait.
    roomAwaited = lastLookShort;
    if (!wrote) {
        // Enough queued after all (the device played slower than the clock said): the wait
        // starts again from what it holds now.
        queueSeenNs = MonotonicNs();
        queueSeenFill = lastLookFill;
    }
    if (playOutUntilNs.load(std::memory_order_acquire) < 0) StampPlayOut();
    return wrote;
}

void CLiveLib::FinishPeriod(int64_t startNs)
{
    int64_t ns = MonotonicNs() - startNs;
    stats.callbackNsTotal += ns;
    if (ns > stats.callbackNsWorst.load())
        stats.callbackNsWorst = ns;
    stats.periods++;
}

void CLiveLib::RunAudioLoop()
{
    if (rec_handle == nullptr || play_handle == nullptr)
        return;
    PrimePlayback();
    // What capture must hold before a wait for it ends, as snd_pcm_wait has it.
    captureAvailMin = 1;
    snd_pcm_sw_params_t* sw;
    snd_pcm_sw_params_alloca(&sw);
    snd_pcm_uframes_t availMin = 0;
    if (snd_pcm_sw_params_current(rec_handle, sw) == 0 &&
        snd_pcm_sw_params_get_avail_min(sw, &availMin) == 0 && availMin > 0)
        captureAvailMin = snd_pcm_sframes_t(availMin);
    int error = snd_pcm_start(rec_handle);
    captureClock.Start(MonotonicNs(), initLive.inputRate);
    lastCaptureNs = 0;
    loopStartNs = MonotonicNs();
    int emptyPasses = 0;
    while (AudioIsOn && error == 0) {
        // A device that reports data ready and then has none would spin this loop; after a few
        // such passes each one also sleeps a millisecond.
        if (emptyPasses > 8) SleepMs(1);
        emptyPasses++;
        // Waiting for room, the loop comes back no sooner than a period unless the device shows it.
        const bool forRoom = roomAwaited;
        int waitMs = CaptureWaitMs();
        if (forRoom && waitMs < playPeriodMs) waitMs = playPeriodMs;
        const int aheadMs = captureClock.AheadMs(MonotonicNs());
        if (aheadMs > 0) {
            // Capture has come faster than time passes: it waits for the clock, and playback is
            // topped up when its queue runs low.
            const int w = WaitForRoom(aheadMs < waitMs ? aheadMs : waitMs, forRoom);
            const bool wrote = (waitMs <= aheadMs || w == 2) && PlayWithoutCapture();
            emptyPasses = w == 2 && !wrote ? emptyPasses : 0;
            if (audioError != 0) break;
            continue;
        }
        int w = WaitForDevices(waitMs, forRoom);
        if (w < 0) {
            if (!RecoverPcm(rec_handle, w, true))
                error = w;
            continue;
        }
        if (w == 0 || w == 2) {
            // Capture is late: playback does not wait for it. Room shown that then took nothing
            // counts as an empty pass, so that a device showing room it does not have is not asked
            // again and again at once.
            const bool wrote = PlayWithoutCapture();
            emptyPasses = w == 2 && !wrote ? emptyPasses : 0;
            if (audioError != 0) break;
            continue;
        }
        snd_pcm_sframes_t n = snd_pcm_avail(rec_handle);
        if (n < 0) {
            if (!RecoverPcm(rec_handle, int(n), true))
                error = int(n);
            continue;
        }
        if (n == 0)
            continue;
        if (n > maxPeriodFrames)
            n = maxPeriodFrames;
        snd_pcm_sframes_t got = snd_pcm_readi(rec_handle, inputSamples, snd_pcm_uframes_t(n));
        if (got == -EAGAIN || got == 0)
            continue;
        if (got < 0) {
            if (!RecoverPcm(rec_handle, int(got), true))
                error = int(got);
            continue;
        }
        const int frames = int(got);
        const int64_t capturedNs = CapturedAtNs(frames);
        captureClock.Took(frames);
        NoteCaptureCame();
        if (frames > stats.largestRead.load())
            stats.largestRead = frames;
        emptyPasses = 0;
        stats.framesRead += frames;
        const int64_t start = MonotonicNs();

        // Gather the routed capture channels in engine order.
        const int b = inputBits / 8;
        const int c = inbytesperframe / b;
        const int k = routeInCount;
        for (int i = 0; i < k; i++) {
            const int src = routeIn[i];
            for (int f = 0; f < frames; f++)
                memcpy(asiobuff + size_t(f * k + i) * b, inputSamples + size_t(f * c + src) * b, size_t(b));
        }
        AudioInputBuffer(reinterpret_cast<int*>(asiobuff), b * frames * k, capturedNs);

        // The playback audio for as many frames as keep playback near its fill target (normally
        // the frames just captured).
        const int outFrames = PlaybackFramesFor(frames);
        TakeOutput(outFrames);
        FinishPeriod(start);
        if (outFrames > 0)
            WritePlayback(outputSamples, outFrames);
        if (playOutUntilNs.load(std::memory_order_acquire) < 0) StampPlayOut();
        if (audioError != 0)
            break;
    }
    if (error != 0) FailAudio(1, error);
    // A failed device ends the run: the flag stops the engine owner's callbacks at once and the
    // GUI thread joins this thread, closes the devices and reports the error.
    if (audioError != 0)
        AudioIsOn = false;
}
