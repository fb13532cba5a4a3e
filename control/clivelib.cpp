// The engine owner: construction defaults, engine life cycle, station hand-over, the open and
// close rule of the audio devices, and the audio between devices and engine.
#include "clivelib.h"

#include <QSettings>
#include <QVector>

#include <chrono>
#include <cstring>
#include <thread>

#include "KeptTap.h"
#include "SocketLock.h"
#include "TimerThread.h"
#include "recordfile.h"

CLiveLib* ControlLiveLib = nullptr;

const char kDefaultStreamPasswordKey[] = "Options/DefaultStreamPassword";
const char kBuiltInStreamPassword[] = "wembrax";
const char kEchoServerKey[] = "Options/EchoServer";
const char kBuiltInEchoServer[] = "echo.veskkordanel.net:5042";
const char kRendezvousServerKey[] = "Options/RendezvousServer";
const char kBuiltInRendezvousServer[] = "rendezvous.veskkordanel.net";
const char kRoomServiceHostKey[] = "Options/RoomServiceHost";
const char kBuiltInRoomServiceHost[] = "rooms.veskkordanel.net";

namespace {

const char kBuiltInUser[] = "vesk";
const char kBuiltInDescription[] = "VESK Kordanel live";
const char kStreamTitle[] = "hello PC";
// The web user agent with the program version; the SIP layer sends it too.
const char kUserAgent[] = "VESK Kordanel(_5.3.0_)Linux";
const char kDefaultUserName[] = "Default user";

constexpr int kDatagramBufferSize = 1700;
// Conversion buffers between device samples and the engine: 524288 bytes each.
constexpr int kConvBytes = 524288;
constexpr int kConvSamples = kConvBytes / 4;
int buff1632[kConvSamples];
int buff3216[kConvSamples];

bool SameNoCase(const char* a, const char* b)
{
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Channel text of the status label: "S", "M", "%dC", or "5.1"/"7.1" for the surround types.
QString ChannelText(int encoderType, int channels, bool farEnd)
{
    switch (encoderType) {
    case ENC_L16_SURR:
    case ENC_ULCC24_SURR:
    case ENC_L24_SURR:
    case ENC_AAC_LD_SURR:
    case ENC_AAC_ELD_SURR:
        if (channels == 8)
            return QStringLiteral("7.1");
        if (channels == 6)
            return QStringLiteral("5.1");
        return QString();
    default:
        break;
    }
    if (farEnd && channels == 0)
        return QStringLiteral(" ");
    if (channels == 2)
        return QStringLiteral("S");
    if (channels == 1)
        return QStringLiteral("M");
    return QStringLiteral("%1C").arg(channels);
}

void SilentLevel(level* l, int channels)
{
    for (int i = 0; i < 8; i++) {
        l->level[i] = 79;
        l->peak[i] = 79;
    }
    l->channels = channels;
}

} // namespace

int CallCodeForRequestFailure(int sipStatus)
{
    switch (sipStatus) {
    case 480: return CallCode::CalleeOffline;
    case 603: return CallCode::CalleeDeclined;
    case 486: return CallCode::CalleeBusy;
    case 488:
    case 406:
    case 606: return CallCode::FormatRefused;
    case 404: return CallCode::CalleeUnknown;
    case 403: return CallCode::RefusedByServer;
    case 400: return CallCode::MalformedResponse;
    default: return -1;
    }
}

QString NoStationMessage()
{
    return QObject::tr("No station is selected.\nPlease choose a station first.");
}

void TestReverb(int*, int) {}

void AudioLoopStats::Reset()
{
    periods = 0;
    framesRead = 0;
    captureXruns = 0;
    playbackXruns = 0;
    droppedFrames = 0;
    lastXrunPeriod = -1;
    largestRead = 0;
    fullestPlayback = 0;
    playbackBuffer = 0;
    playbackTarget = 0;
    playbackRises = 0;
    callbackNsTotal = 0;
    callbackNsWorst = 0;
}

// ---------------------------------------------------------------------------------------------
// Keeping the engine and its users apart
// ---------------------------------------------------------------------------------------------

// Raised by whoever creates, re-initialises or destroys the engine: takes the datagram worker's
// mutex (the worker holds it while it drains the sockets into the engine), raises `busy` and
// waits until the audio thread has left its callback. Nests.
class EngineGate {
public:
    explicit EngineGate(CLiveLib* owner) : owner_(owner) { owner_->RaiseBusy(); }
    ~EngineGate() { owner_->LowerBusy(); }
    EngineGate(const EngineGate&) = delete;
    EngineGate& operator=(const EngineGate&) = delete;

private:
    CLiveLib* owner_;
};

// Held by the audio thread for the length of one callback, and by the datagram worker while it
// drains the sockets into the engine. Marks the thread as inside first and looks at `busy`
// afterwards; the gate raises `busy` first and looks at the marks afterwards, so one of the two
// always sees the other.
class AudioGate {
public:
    AudioGate(CLiveLib* owner, std::atomic<int>& inside) : inside_(inside)
    {
        inside_.store(1);
        busy_ = owner->busy.load();
        entered_ = !busy_ && owner->engine != nullptr;
    }
    ~AudioGate() { inside_.store(0); }
    AudioGate(const AudioGate&) = delete;
    AudioGate& operator=(const AudioGate&) = delete;
    bool entered() const { return entered_; }
    // Kept out because the engine is being built, re-initialised or destroyed (not for want of
    // an engine).
    bool busySeen() const { return busy_; }

private:
    std::atomic<int>& inside_;
    bool busy_ = false;
    bool entered_ = false;
};

void CLiveLib::RaiseBusy()
{
    if (workerPending != nullptr)
        LockSocketMutex(workerPending->mutex);
    if (gateDepth++ == 0) {
        busy.store(true);
        // The worker may rebuild the engine from inside its own tick; it does not wait for itself.
        const bool onWorker = QThread::currentThread() == workerPending;
        while (audioInside.load() != 0 || (!onWorker && workerInside.load() != 0))
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

void CLiveLib::LowerBusy()
{
    if (--gateDepth == 0)
        busy.store(false);
    if (workerPending != nullptr)
        UnlockSocketMutex(workerPending->mutex);
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------------------------

CLiveLib::CLiveLib(QObject* parent)
    : QObject(parent),
      builtInPassword(kBuiltInStreamPassword),
      builtInServer(kBuiltInEchoServer),
      rendezvousServer(kBuiltInRendezvousServer),
      builtInUser(kBuiltInUser),
      builtInDescription(kBuiltInDescription),
      roomServiceHost(kBuiltInRoomServiceHost),
      userAgent(kUserAgent)
{
    qRegisterMetaType<VeskAudioDevice>("VeskAudioDevice");
    memset(&station, 0, sizeof station);
    rtpPorts.append(5004);

    memset(&initLive, 0, sizeof initLive);
    initLive.encoderType = ENC_MP2;
    initLive.bitrate = 64000;
    initLive.protocol = PROTO_RTP;
    initLive.server = builtInServer.constData();
    initLive.user = builtInUser.constData();
    initLive.password = builtInPassword.constData();
    initLive.mount = builtInPassword.constData();
    initLive.description = builtInDescription.constData();
    initLive.streamTitle = kStreamTitle;
    initLive.networkRate = 44100;
    initLive.channels = 1;
    initLive.latency = 100;
    initLive.inputRate = 48000;
    initLive.outputRate = 48000;
    initLive.inputChannels = 0;
    initLive.outputChannels = 2;
    initLive.sendDatagram = SSendUDP;
    initLive.stateBits = 1;

    memset(&inputEQ, 0, sizeof inputEQ);
    inputEQ.frequency[0] = 80;
    inputEQ.gain[0] = 0;
    inputEQ.q[0] = 1;
    inputEQ.frequency[2] = 100;
    inputEQ.gain[2] = 205;
    inputEQ.q[2] = 60;
    inputEQ.eqGainDb = 0;
    inputEQ.eqOn = 0;
    inputEQ.processOn = 1;
    outputProcessing = 0;

    AudioIsOn = false;
    InitAudioFirstTime();

    noticeTimer = new QTimer(this);
    noticeTimer->setInterval(20);
    connect(noticeTimer, &QTimer::timeout, this, &CLiveLib::deliverAudioNotices);
    playOutTimer = new QTimer(this);
    playOutTimer->setInterval(5);
    connect(playOutTimer, &QTimer::timeout, this, &CLiveLib::PlayOutTick);

    // Untouched until a rebuild needs it, so it costs no memory before.
    heldInput = new int32_t[kHeldInputSamples];
    keptInput = new KeptTap(kKeptTapSamples);
    keptReturn = new KeptTap(kKeptTapSamples);
    datagramBuffers[0] = new unsigned char[kDatagramBufferSize]();
    datagramBuffers[1] = new unsigned char[kDatagramBufferSize]();
    workerPending = new TimerThread(nullptr);
    workerPending->setObjectName(QStringLiteral("workerPending"));
    connect(workerPending, &TimerThread::timeout, this, &CLiveLib::readPendingDatagrams,
            Qt::DirectConnection);
    setWorkerPendingThread(true);
}

// Recording and playback stop first, then the worker and the audio thread are stopped and
// waited for, and only then are the devices closed and the engine freed.
CLiveLib::~CLiveLib()
{
    ReleaseFilesOnExit();
    recording = false;
    playing = false;
    talking = false;
    setWorkerPendingThread(false);
    clearSockets();
    ReleaseReservedMedia();
    AudioOff();
    DeInitAudio();
    if (engine != nullptr) {
        EngineGate gate(this);
        engine->PlayRun(false);
        delete engine;
        engine = nullptr;
    }
    delete workerPending;
    workerPending = nullptr;
    delete[] datagramBuffers[0];
    delete[] datagramBuffers[1];
    delete[] heldInput;
    delete keptInput;
    delete keptReturn;
    delete[] extraIdentityArray;
    if (ControlLiveLib == this)
        ControlLiveLib = nullptr;
}

void CLiveLib::ReadBuiltInSettings(QSettings& settings)
{
    EngineGate gate(this);
    builtInPassword = settings.value(kDefaultStreamPasswordKey, QString::fromLatin1(kBuiltInStreamPassword))
                          .toString().toUtf8();
    builtInServer = settings.value(kEchoServerKey, QString::fromLatin1(kBuiltInEchoServer)).toString().toUtf8();
    rendezvousServer = settings.value(kRendezvousServerKey, QString::fromLatin1(kBuiltInRendezvousServer))
                           .toString().toUtf8();
    roomServiceHost =
        settings.value(kRoomServiceHostKey, QString::fromLatin1(kBuiltInRoomServiceHost)).toString().toUtf8();
    if (!stationChosen) {
        initLive.server = builtInServer.constData();
        initLive.password = builtInPassword.constData();
        initLive.mount = builtInPassword.constData();
    }
}

// ---------------------------------------------------------------------------------------------
// Datagram worker
// ---------------------------------------------------------------------------------------------

void CLiveLib::setWorkerPendingThread(bool on)
{
    if (workerPending == nullptr)
        return;
    if (on) {
        workerPending->start(10);
    } else {
        workerPending->stop();
        workerPending->wait();
    }
}

// One tick: the sockets are drained whether or not an engine exists, so they never back up;
// the engine is only used while the gate is entered (rebuilds hold this mutex and wait).
void CLiveLib::readPendingDatagrams()
{
    SocketLock lock(workerPending->mutex);
    const int64_t start = WorkerClockNs();
    workerFigures.ticks.fetch_add(1, std::memory_order_relaxed);
    if (initLive.protocol == PROTO_SRT_SEND || initLive.protocol == PROTO_SRT_RECEIVE) {
        AudioGate gate(this, workerInside);
        if (gate.entered())
            PollSrt();
        return;
    }
    {
        AudioGate gate(this, workerInside);
        DrainSockets(gate.entered());
    }
    NoteWorkerCpu(start);
}

// ---------------------------------------------------------------------------------------------
// Engine life cycle
// ---------------------------------------------------------------------------------------------

void CLiveLib::ProcessingRefresh()
{
    if (engine != nullptr)
        engine->SetProcessing(inputEQ, 0.0, 0.0, outputProcessing);
    updateCue();
    if (engine == nullptr)
        return;
    double g = inputMuted ? -100.0 : inputGainDb;
    engine->SetInputGain(g, g);
    double r = returnMuted != 0 ? -100.0 : returnLevelDb;
    engine->SetReturnLevel(r, r);
    engine->SetPlayLevel(playLevelDb, playLevelDb, playFlag);
}

void CLiveLib::Startlivelib(int mode)
{
    EngineGate gate(this);
    initLive.stateBits = 1;
    const int p = station.Protocol;
    if (mode == 1 && engine != nullptr) {
        decodingSeen = false;
        static const int kFollowing[] = {32, 35, 36, 37, 38, 40, 41, 42, 43};
        for (int f : kFollowing)
            if (p == f && station.Encoder == ENC_FOLLOW_CALLER)
                initLive.encoderType = ENC_FOLLOW_CALLER;
        engine->setOption(OPT_RECEIVE_TIMEOUT, IsSipProtocol(initLive.protocol) ? rtpTimeout : 2);
        engine->RestartDecoder();
        return;
    }
    if (mode == 2 && engine != nullptr) {
        engine->RestartEncoder();
        ProcessingRefresh();
        return;
    }
    statusList.clear();
    emit UpdateStatusLabel(statusList);
    inputMuted = false;
    if (engine != nullptr) {
        engine->SetInputGain(inputGainDb, inputGainDb);
        // Streaming stations too: their client keeps the server, account, mount and codec of
        // the station it was made for, and an engine kept alive by the microphone would
        // otherwise connect the next station's Connect to the last station's server.
        ReInitKeepingClip();
        ProcessingRefresh();
        return;
    }
    BuildEngine();
}

void CLiveLib::BuildEngine()
{
    InitRemoteRTPFlags();
    const int p = station.Protocol;
    initLive.monoMode = monoInput;
    initLive.monitorDelayed = 20;
    initLive.variantCode = 37;
    initLive.userAgent = userAgent.constData();
    initLive.stationNameText = nullptr;
    initLive.keyText = nullptr;
    if (p == PROTO_VESK) {
        initLive.user = ownUser.constData();
        initLive.password = ownPassword.constData();
        initLive.displayName = ownDisplayName.constData();
    } else if (IsSipProtocol(p)) {
        memset(initLive.localMedia, 0, sizeof initLive.localMedia);
        for (int i = 0; i < rtpPorts.size() && i < 8; i++)
            initLive.localMedia[i] = rtpPorts.at(i);
        initLive.displayName = defaultDisplayName.constData();
        // The engine may empty its SIP server text; the setting itself stays intact.
        sipServerCopy = sipRegistrar;
        sipServerCopy.detach();
        initLive.sipServer = sipServerCopy.data();
        initLive.user = defaultUser.constData();
        initLive.password = defaultPassword.constData();
        initLive.extraIdentityCount = extraSipIdentities.size();
        delete[] extraIdentityArray;
        extraIdentityArray = nullptr;
        if (!extraSipIdentities.isEmpty()) {
            extraIdentityArray = new const char*[extraSipIdentities.size()];
            for (int i = 0; i < extraSipIdentities.size(); i++)
                extraIdentityArray[i] = extraSipIdentities.at(i).constData();
        }
        initLive.extraIdentities = extraIdentityArray;
    } else {
        initLive.user = defaultUser.constData();
        initLive.password = defaultPassword.constData();
    }
    initLive.localAddress6 = (useIpv6 != 0 && !localIpv6Text.isEmpty()) ? localIpv6Text.constData() : nullptr;
    initLive.localAddress = localIpv4Text.constData();
    redialFlag = station.Redial;
    initLive.announceJitter = 0;
    initLive.meterAttackMs = 0;
    initLive.meterReleaseMs = 300;

    engine = new livelib();
    enginesBuilt++;
    engineForLastStation = false;
    engine->Init(&initLive);
    engineRate = initLive.inputRate;
    ApplyEngineOptions();
    if (workerPending != nullptr)
        workerPending->interval =
            (initLive.encoderType == ENC_ULCC && initLive.framesPerPacket > 1) ? 2 : 10;
    ProcessingRefresh();

    if (IsSipProtocol(initLive.protocol) && presenceOn) {
        QStringList names;
        emit getSubscriptionNames(&names, QString::fromUtf8(initLive.server != nullptr ? initLive.server : ""));
        if (!names.isEmpty()) {
            QList<QByteArray> copies;
            for (const QString& n : names)
                copies.append(n.toUtf8());
            QVector<char*> array;
            for (QByteArray& c : copies)
                array.append(c.data());
            array.append(nullptr);
            engine->setPresence(presenceState);
            engine->SetSubscriptionNames(array.data(), nullptr);
        }
    }
    if (p != PROTO_VESK)
        emit LiveActive(true);
}

void CLiveLib::ApplyEngineOptions()
{
    engine->setOption(OPT_IPV6, useIpv6);
    engine->setOption(OPT_SIP_2, 1);
    engine->setOption(OPT_CLEAR_MODE, station.ClearMode);
    engine->setOption(OPT_SIP_TRANSPORT, sipTransport);
    engine->setOption(OPT_SIP_DSCP, sipDscp);
    engine->setOption(OPT_SESSION_EXPIRES, sipSessionTimer);
    engine->setOption(OPT_LINK_REPORT, 2);
    if (initLive.protocol == PROTO_SRT_SEND || initLive.protocol == PROTO_SRT_RECEIVE)
        engine->setOption(OPT_LINK_REPORT, 0);
    engine->setOption(OPT_RECEIVE_TIMEOUT, IsSipProtocol(initLive.protocol) ? rtpTimeout : 2);
    // Recording source 5 (separate files) is the owner's business; the engine records source 0.
    engine->setOption(OPT_RECORD_SOURCE, recordSource == 5 ? 0 : recordSource);
    engine->setOption(OPT_ALERT_TIME, rtpTimeoutAlarm);
    engine->setOption(OPT_MONITOR_DELAY, 0);
}

void CLiveLib::Stoplivelib()
{
    {
        EngineGate gate(this);
        delete engine;
        engine = nullptr;
        initLive.stateBits = 1;
    }
    statusList.clear();
    emit UpdateStatusLabel(statusList);
    emit LiveActive(false);
    if (workerPending != nullptr)
        workerPending->interval = 10;
}

bool CLiveLib::setAVOn(QString& message)
{
    int r = AudioOn();
    if (r == 0)
        return true;
    AudioOff();
    Stoplivelib();
    message = AudioStartMessage(r);
    return false;
}

// Unlike setAVOn's failure, which ends everything, this one leaves a live connection standing:
// a recording or a clip that cannot sound must not cut the stream that is on air.
bool CLiveLib::OpenAudioForFiles(QString& message) {
    const int r = AudioOn();
    if (r == 0) return true;
    AudioOff();
    setAVlivelibOff();
    message = AudioStartMessage(r);
    return false;
}

QString CLiveLib::AudioStartMessage(int result) const {
    const QString in = ShownDeviceName(audioInput.name);
    const QString out = ShownDeviceName(audioOutput.name);
    if (result == 5)
        return tr("Can not start audio Input. Maybe busy?\nPlease check also the sample-rate or "
                  "connections.\nInput: %1")
            .arg(in);
    if (result == 6)
        return tr("Can not start audio Output. Maybe busy?\nPlease check also the sample-rate or "
                  "connections.\nOutput: %2")
            .arg(out);
    return tr("Can not start audio I/O.\nPlease check the sample-rate or connections.\nInput: "
              "%1\nOutput: %2")
        .arg(in, out);
}

// Every connection opens the sound devices at Connect, so they stay open until it ends. The
// tail of a clip that ended by itself keeps them too, until it has been heard: only Stop cuts it
// (it ends the play-out first), not the microphone, a recording or a call ending meanwhile.
bool CLiveLib::setAVlivelibOff()
{
    bool keep =
        talking || playing || recording || connectionState != ConnState::Idle || playOutTimer->isActive();
    if (!keep) {
        AudioOff();
        if (connectionState == ConnState::Idle && engine != nullptr)
            Stoplivelib();
    }
    return AudioIsOn;
}

// ---------------------------------------------------------------------------------------------
// Station and accounts
// ---------------------------------------------------------------------------------------------

void CLiveLib::NewProfile(StationProfile* chosen)
{
    if (chosen == nullptr)
        return;
    {
        EngineGate gate(this);
        station = *chosen;
        stationChosen = true;
        // Judged on the record as chosen, before the own protocol puts its fixed codec in.
        stationCodecOffered = EncoderOffered(chosen->Encoder);
        if (station.Protocol == PROTO_VESK) {
            station.Encoder = ENC_ULCC;
            station.ExtraJitter = 100;
            station.DynamicJitter = 100;
            station.Bitrate = 48000;
            station.SampleRate = 48000;
            station.Frames = 1;
            station.CompMode = 0;
            strcpy_qrn(station.User, kDefaultUserName, sizeof station.User);
            initLive.user = ownUser.constData();
        } else if (SameNoCase(station.User, kDefaultUserName)) {
            initLive.user = defaultUser.constData();
            initLive.password = defaultPassword.constData();
            initLive.displayName = defaultDisplayName.constData();
        } else {
            initLive.displayName = nullptr;
        }
        initLive.profile = &station;
        int rate = station.SampleRate >= 44100 ? station.SampleRate : 48000;
        // Running devices keep their rate, and the engine must know the rate its audio comes at
        // (a clip, a recording or the microphone runs on through the choice): the station's rate
        // is asked for when the devices open next.
        if (AudioIsOn) {
            stationDeviceRate = rate;
        } else {
            initLive.inputRate = rate;
            initLive.outputRate = rate;
            stationDeviceRate = 0;
        }
        initLive.encoderType = station.Encoder;
        initLive.bitrate = station.Bitrate;
        initLive.networkRate = station.SampleRate;
        initLive.channels = station.Mode;
        setAndTestAudioFormat();
    }
    if (engine == nullptr) return;
    // An engine kept alive by the microphone, a recording or a clip was built for the last
    // station: its protocol decides whether it holds a streaming client or a SIP agent, and its
    // set-up copied that station's account, packets, QoS and latency. With nothing connected it
    // is built anew, so that the next Connect speaks the chosen station's protocol to its server.
    if (connectionState == ConnState::Idle) {
        RebuildEngine();
        return;
    }
    engineForLastStation = true;
    Startlivelib(0);
}

// Builds the engine anew for the chosen station while the sound runs on. One gate covers the
// whole rebuild: the audio thread keeps what it captures meanwhile and hands it to the new
// engine (Audio between devices and engine, below), and the play tick waits on the worker's
// mutex, so it never finds an engine without the clip. The clip's player leaves the old engine
// as it stands and goes on in the new one from the frame where it was.
void CLiveLib::RebuildEngine()
{
    bool clipGoesOn = true;
    {
        EngineGate gate(this);
        liveplay* clip = playing && engine != nullptr ? engine->ReleasePlayer() : nullptr;
        Stoplivelib();
        Startlivelib(0);
        // The far end still learns that we record.
        if (recording) engine->setOption(OPT_RECORDING, 1);
        if (playing) clipGoesOn = engine->AdoptPlayer(clip);
        // Before the gate opens: the play tick then finds no player, and that is no end.
        if (!clipGoesOn) clipFailed = true;
    }
    if (!clipGoesOn) QMetaObject::invokeMethod(this, &CLiveLib::StopClipThatCannotGoOn, Qt::QueuedConnection);
}

// A refresh of the running engine for the station: the clip's player is kept through it. So is
// a player that Play has just made and not yet started: the devices open after it, and when they
// open at another rate than the engine was built for, the engine is set up again here.
void CLiveLib::ReInitKeepingClip() {
    EngineGate gate(this);
    liveplay* clip = engine->ReleasePlayer();
    engine->ReInit();
    engineRate = initLive.inputRate;
    if (clip != nullptr && !engine->AdoptPlayer(clip) && playing) {
        clipFailed = true;
        QMetaObject::invokeMethod(this, &CLiveLib::StopClipThatCannotGoOn, Qt::QueuedConnection);
    }
}

// Never silent with Play lit: a clip the new engine cannot play stops, and the live screen says
// why.
// Told even when Stop came first: the clip ended because it could not go on, not by Stop.
void CLiveLib::StopClipThatCannotGoOn() {
    // Without an engine Play(-2) only lowers the flag: the play tick is stopped here then.
    if (playing && Play(-2, false) != 0) emit StartStopTimer(3, 0);
    playEnded = false;
    clipFailed = false;
    emit StopPlay();
    emit UpdateCall(tr("The clip was stopped: the sound could not be set up for the chosen station.\n"
                       "Please check its channels and sample rate."),
                    CallCode::PlaybackFailed);
}

void CLiveLib::SetDefaultUser(QString user, QString password, QString displayname)
{
    EngineGate gate(this);
    defaultUser = user.toUtf8();
    defaultPassword = password.toUtf8();
    defaultDisplayName = displayname.toUtf8();
    if (SameNoCase(station.User, kDefaultUserName)) {
        initLive.user = defaultUser.constData();
        initLive.password = defaultPassword.constData();
        initLive.displayName = defaultDisplayName.constData();
    }
}

void CLiveLib::SetDefaultVeskUser(QString user, QString password, QString displayname)
{
    EngineGate gate(this);
    ownUser = user.toUtf8();
    ownPassword = password.toUtf8();
    ownDisplayName = displayname.toUtf8();
    initLive.user = ownUser.constData();
    initLive.password = ownPassword.constData();
    initLive.displayName = ownDisplayName.constData();
}

// ---------------------------------------------------------------------------------------------
// Audio between devices and engine (audio thread)
// ---------------------------------------------------------------------------------------------

int CLiveLib::AudioInputBuffer(int* samples, int length, qint64 timestamp)
{
    AudioGate gate(this, audioInside);
    if (!gate.entered() && !gate.busySeen()) {
        // No engine: nothing will ever take what was held.
        heldFrames = 0;
        heldWithoutClip = 0;
        return length;
    }
    if (!AudioIsOn) return gate.entered() ? 0 : length;
    const int bits = inputBits == 16 ? 16 : 32;
    int count = length > 0 ? int(int64_t(length) * 8 / bits) : 0;
    if (count > kConvSamples)
        count = kConvSamples;
    // The engine hears silence whenever the microphone is off.
    if (!talking) {
        memset(buff1632, 0, sizeof(int) * size_t(count));
    } else if (bits == 16) {
        const int16_t* in = reinterpret_cast<const int16_t*>(samples);
        for (int i = 0; i < count; i++)
            buff1632[i] = int(uint32_t(int32_t(in[i])) << 16);
    } else {
        memcpy(buff1632, samples, sizeof(int) * size_t(count));
    }
    const int channels = initLive.inputChannels > 0 ? initLive.inputChannels : 1;
    const int frames = count / channels;
    if (!gate.entered()) {
        // The clip stands still meanwhile (the output side plays silence): what is held now
        // goes to the engine without it.
        heldWithoutClip += HoldInput(buff1632, frames, channels, timestamp);
        return length;
    }
    const bool send = SendsNow();
    engine->SetClipLead(InputLeadsClip());
    if (heldFrames == 0) {
        FeedEngineInput(buff1632, frames, channels, send, true, timestamp);
        return length;
    }
    // To the engine the rebuild was a stall of the audio loop: what was captured meanwhile
    // comes first, as a loop catching up would hand it over, a few periods per call so that
    // the call stays short; this period waits behind it.
    HoldInput(buff1632, frames, channels, timestamp);
    ReplayHeldInput(channels, send, std::max(frames * 4, initLive.inputRate / 10));
    return length;
}

// What the input carries goes out now.
bool CLiveLib::SendsNow() const {
    return connectionState > 9 && !streamEnding.load() && (talking || playing || receiveOnly);
}

// While what the input carries goes out or into a recording, the clip keeps the input's pace
// there, every frame once, and the outputs follow it; otherwise it plays at the output device's.
bool CLiveLib::InputLeadsClip() const {
    return SendsNow() || (recording && talking);
}

// Hands up to `most` frames from the front of the held input to the engine, in the loop's
// usual read lengths.
void CLiveLib::ReplayHeldInput(int channels, bool send, int most) {
    const int ringFrames = kHeldInputSamples / channels;
    const int step = maxPeriodFrames > 0 && maxPeriodFrames <= 4096 ? maxPeriodFrames : 1024;
    int left = std::min(most, heldFrames);
    while (left > 0) {
        // Up to the ring's end at most, so that every block is contiguous.
        int n = std::min({step, left, ringFrames - heldFront});
        const bool withClip = heldWithoutClip == 0;
        if (!withClip) n = std::min(n, heldWithoutClip);
        FeedEngineInput(heldInput + size_t(heldFront) * size_t(channels), n, channels, send, withClip, heldFrontNs);
        if (!withClip) heldWithoutClip -= n;
        if (heldFrontNs > 0) heldFrontNs += int64_t(n) * 1000000000 / std::max(1, int(initLive.inputRate));
        heldFront = (heldFront + n) % ringFrames;
        heldFrames -= n;
        left -= n;
    }
    if (heldFrames == 0) heldFront = 0;
}

// Captured input while the engine is being built anew is kept, in order, for the engine that
// follows. What the ring cannot take is lost; from a recording it is counted and told. Answers
// the frames kept.
int CLiveLib::HoldInput(const int* samples, int frames, int channels, int64_t capturedNs) {
    const int ringFrames = kHeldInputSamples / channels;
    // Held frames follow each other as captured: the first one's time gives every other's.
    if (heldFrames == 0) heldFrontNs = capturedNs;
    const int n = std::min(frames, ringFrames - heldFrames);
    for (int done = 0; done < n;) {
        const int at = (heldFront + heldFrames) % ringFrames;
        const int piece = std::min(n - done, ringFrames - at);
        memcpy(heldInput + size_t(at) * size_t(channels), samples + size_t(done) * size_t(channels),
               sizeof(int) * size_t(piece) * size_t(channels));
        heldFrames += piece;
        done += piece;
    }
    if (n < frames && recording && talking) heldLostFrames.fetch_add(frames - n, std::memory_order_relaxed);
    return std::max(n, 0);
}

// One block of input through the engine, and its record tap into the recording. A clip starts
// at the first frame captured after Play: what a device that delivers in blocks hands over after
// the press but was said before it is the microphone's.
void CLiveLib::FeedEngineInput(int* samples, int frames, int channels, bool send, bool withClip,
                               int64_t capturedNs) {
    const int64_t rate = initLive.inputRate > 0 ? initLive.inputRate : 48000;
    const int64_t startedNs = clipFromNs.load(std::memory_order_acquire);
    int before = 0;
    if (withClip && capturedNs > 0 && startedNs > capturedNs)
        before = int(std::min<int64_t>(frames, ((startedNs - capturedNs) * rate + 999999999) / 1000000000));
    if (before > 0) FeedPart(samples, before, channels, send, kClipNotYet, capturedNs);
    if (before < frames)
        FeedPart(samples + size_t(before) * size_t(channels), frames - before, channels, send,
                 withClip ? kClipGoesOn : kClipStandsStill,
                 capturedNs > 0 ? capturedNs + int64_t(before) * 1000000000 / rate : 0);
}

void CLiveLib::FeedPart(int* samples, int frames, int channels, bool send, int clip, int64_t capturedNs) {
    RecordBuffer* tap = engine->ASIOAudioIn(samples, frames, send, clip);
    if (clip == kClipGoesOn && playing && playItems != nullptr && InputLeadsClip())
        AdvancePlayPosition(frames, initLive.inputRate);
    const AudioPathHooks* hooks = pathHooks.load();
    if (hooks != nullptr && hooks->engineInput != nullptr)
        hooks->engineInput(hooks->context, samples, frames, channels);
    const bool takesNow = recording && recorder != nullptr && talking;
    if (takesNow && !tapTaken) TapCapturedSincePress();
    tapTaken = takesNow;
    if (!takesNow) {
        KeepBeforeRecording(tap, frames, capturedNs);
        return;
    }
    int first = 0, count = 0;
    if (!RecordedPart(frames, capturedNs, &first, &count)) return;
    if (tap != nullptr && tap->samples != nullptr && count <= tap->frames)
        TapCounted(tap->samples + size_t(first) * size_t(tap->channels), count, tap->channels);
    else
        CountRecorded(count);
}

void CLiveLib::CountRecorded(int frames) {
    recordFrames += frames;
    int seconds = recorderRate > 0 ? recordFrames / recorderRate : 0;
    recordMinutes = seconds / 60;
    if (seconds % 60 != recordSeconds) {
        recordSeconds = seconds % 60;
        redrawRecordPending = true;
    }
}

void CLiveLib::TapCounted(const int* samples, int frames, int channels) {
    CountRecorded(frames);
    TapRecorder(recorder, samples, frames, channels);
}

// While nothing is recorded, the record tap's last seconds are kept with their capture time, for
// a recording being set up.
void CLiveLib::KeepBeforeRecording(const RecordBuffer* tap, int frames, int64_t capturedNs) {
    const int64_t rate = initLive.inputRate > 0 ? initLive.inputRate : 48000;
    if (!talking || tap == nullptr || tap->samples == nullptr || tap->frames < frames || capturedNs <= 0) {
        keptInput->Clear();
        return;
    }
    keptInput->Keep(tap->samples, frames, tap->channels, int(rate), capturedNs);
}

// The kept frames captured from the press on go into the recording first, in order, ahead of the
// block that found the recording set up.
void CLiveLib::TapCapturedSincePress() {
    keptInput->TakeFrom(recordFromNs.load(std::memory_order_acquire),
                        [this](const int* samples, int frames, int channels) { TapCounted(samples, frames, channels); });
}

// Frame i of a block captured from `capturedNs` on was captured i frames of the rate later; one
// captured before Record was pressed, or at or after Record off, is not the recording's. Once a
// frame from Record off on has come, the audio captured before it has all been taken. Without a
// capture time every frame counts, as before either edge was known.
bool CLiveLib::RecordedPart(int frames, int64_t capturedNs, int* first, int* count) {
    *first = 0;
    *count = frames;
    const int64_t from = recordFromNs.load(std::memory_order_acquire);
    const int64_t until = recordUntilNs.load(std::memory_order_acquire);
    const int64_t rate = initLive.inputRate > 0 ? initLive.inputRate : 48000;
    if (capturedNs <= 0 || frames <= 0) return frames > 0;
    // The frame at or after a time: rounded up.
    const auto frameAt = [&](int64_t ns) {
        const int64_t at = ns <= capturedNs ? 0 : ((ns - capturedNs) * rate + 999999999) / 1000000000;
        return int(std::min<int64_t>(at, frames));
    };
    const int begin = from > 0 ? frameAt(from) : 0;
    int end = frames;
    if (until > 0) {
        end = frameAt(until);
        if (end < frames) recordCaughtUp.store(true, std::memory_order_release);
    }
    *first = begin;
    *count = end > begin ? end - begin : 0;
    return *count > 0;
}

// The recording writer takes the block into its ring; it neither blocks nor allocates.
void CLiveLib::TapRecorder(recordfile* file, const int* samples, int frames, int channels)
{
    if (file != nullptr && samples != nullptr)
        file->newdata(samples, frames, channels);
}

int CLiveLib::AudioOutputBuffer(int* samples, int length)
{
    AudioGate gate(this, audioInside);
    const int capped = length < 0 ? 0 : (length > kConvBytes ? kConvBytes : length);
    // Whatever the engine does not fill is silence: the buffer still holds this period's input.
    if (!gate.entered() || !AudioIsOn) {
        if (samples != nullptr && capped > 0)
            memset(samples, 0, size_t(capped));
        if (gate.busySeen() && AudioIsOn) TapSilenceWhileRebuilding(capped);
        if (busy.load() || length == 0)
            return length;
        return 0;
    }
    if (length == 0)
        return length;
    engine->SetClipLead(InputLeadsClip());
    if (initLive.outputChannels == 0)
        initLive.outputChannels = 1;
    if (initLive.outputRate == 0)
        initLive.outputRate = 48000;
    const int channels = initLive.outputChannels;
    const int rate = initLive.outputRate;
    // The return file, written as the output is made, ends at Record off itself.
    const int returnTap = ReturnTapNow();
    const AudioPathHooks* hooks = pathHooks.load();
    int produced = capped;
    int frames = 0;
    if (outputBits != 16) {
        if (initLive.monitorDelayed != 0) {
            int64_t limit = int64_t(initLive.monitorDelayed) * channels * rate / 250;
            if (produced > limit)
                produced = int(limit);
        }
        frames = produced / channels / 4;
        int* rec = engine->ASIOAudioOut(samples, frames);
        if (hooks != nullptr && hooks->engineOutput != nullptr)
            hooks->engineOutput(hooks->context, samples, frames, channels);
        TapReturn(returnTap, rec, frames, channels, rate);
        CheckMonoOutput(samples, frames);
        const int filled = frames * channels * 4;
        if (capped > filled)
            memset(reinterpret_cast<char*>(samples) + filled, 0, size_t(capped - filled));
    } else {
        frames = produced / channels / 2;
        if (frames * channels > kConvSamples)
            frames = kConvSamples / channels;
        int* rec = engine->ASIOAudioOut(buff3216, frames);
        if (hooks != nullptr && hooks->engineOutput != nullptr)
            hooks->engineOutput(hooks->context, buff3216, frames, channels);
        TapReturn(returnTap, rec, frames, channels, rate);
        CheckMonoOutput(buff3216, frames);
        int16_t* out = reinterpret_cast<int16_t*>(samples);
        const int n = frames * channels;
        for (int i = 0; i < n; i++)
            out[i] = int16_t(buff3216[i] >> 16);
        const int filled = n * 2;
        if (capped > filled)
            memset(reinterpret_cast<char*>(samples) + filled, 0, size_t(capped - filled));
        produced = length;
    }
    if (playing && playItems != nullptr && !InputLeadsClip())
        AdvancePlayPosition(frames, initLive.outputRate);
    return produced;
}

// The return file takes the output as it is made; while nothing is recorded its last seconds are
// kept, with the time they were made, so that the file begins at the press as the outgoing one
// does (in the two-file mode). Read once a block: a press while the block is made finds it kept.
int CLiveLib::ReturnTapNow() {
    const bool on = recording.load();
    if (returnRecorder == nullptr || !talking) {
        returnTapTaken = false;
        return kReturnNone;
    }
    if (on && recordUntilNs.load() == 0) {
        if (!returnTapTaken) TapMadeSincePress();
        returnTapTaken = true;
        return kReturnTaken;
    }
    returnTapTaken = false;
    return on ? kReturnNone : kReturnKept;
}

void CLiveLib::TapReturn(int returnTap, const int* rec, int frames, int channels, int rate) {
    if (returnTap == kReturnTaken) {
        TapRecorder(returnRecorder, rec, frames, channels);
    } else if (returnTap == kReturnKept && rec != nullptr && rate > 0) {
        keptReturn->Keep(rec, frames, channels, rate, WorkerClockNs() - int64_t(frames) * 1000000000 / rate);
    } else {
        keptReturn->Clear();
    }
}

void CLiveLib::TapMadeSincePress() {
    keptReturn->TakeFrom(recordFromNs.load(std::memory_order_acquire),
                         [this](const int* samples, int frames, int channels) {
                             TapRecorder(returnRecorder, samples, frames, channels);
                         });
}

// While the engine is rebuilt the output is silence, and so is the return recording: it stays
// as long as the outgoing one, which gets every captured frame afterwards.
void CLiveLib::TapSilenceWhileRebuilding(int bytes) {
    const int returnTap = ReturnTapNow();
    if (returnTap == kReturnNone) {
        keptReturn->Clear();
        return;
    }
    const int channels = initLive.outputChannels > 0 ? initLive.outputChannels : 1;
    int frames = bytes / channels / (outputBits == 16 ? 2 : 4);
    if (frames * channels > kConvSamples) frames = kConvSamples / channels;
    memset(buff3216, 0, sizeof(int) * size_t(frames) * size_t(channels));
    TapReturn(returnTap, buff3216, frames, channels, initLive.outputRate > 0 ? initLive.outputRate : 48000);
}

void CLiveLib::AdvancePlayPosition(int frames, int rate)
{
    const FileToPublish& item = playItems[playItem];
    const int itemRate = item.sampleRate;
    if (itemRate == 0 || rate <= 0)
        return;
    const int round = playRound.load(std::memory_order_acquire);
    const int64_t scaled = int64_t(itemRate) * frames + playAdvanceCarry;
    const int advance = int(scaled / rate);
    playAdvanceCarry = scaled % rate;
    playedSamples += advance;
    if (remainingSamples > 0) {
        remainingSamples -= advance;
        if (remainingSamples < 0) {
            playedSamples += remainingSamples;
            remainingSamples = 0;
        }
    } else {
        // A pass after the one that counted the clip's last frame: it has gone to the device.
        clipOutRound.store(round, std::memory_order_release);
    }
    const int seconds = ShownSeconds(remainingSamples, itemRate);
    playMinutes = seconds / 60;
    if (seconds % 60 != playSeconds) {
        playSeconds = seconds % 60;
        redrawPlayPending = true;
    }
    const int64_t ms = int64_t(playedSamples) * 1000 / itemRate;
    if (playStartSample < playedSamples - 20 * itemRate / 1000 && ms > 20)
        playPositionPending = int(ms - 20);
}

void CLiveLib::CheckMonoOutput(int* samples, int frames)
{
    if (initLive.outputChannels != 2 || frames < 1 || samples == nullptr)
        return;
    const int mono = monoOutput;
    if (mono == 1) {
        for (int f = 0; f < frames; f++)
            samples[2 * f + 1] = 0;
    } else if (mono == 2) {
        for (int f = 0; f < frames; f++)
            samples[2 * f] = 0;
    }
}

// Playback frames the device would not take are lost from the air: each new loss is told in the
// log, with the run's total so far, at most once per notice tick.
void CLiveLib::ReportDroppedFrames()
{
    const int64_t dropped = stats.droppedFrames.load();
    if (dropped == droppedReported)
        return;
    if (dropped > droppedReported)
        qWarning("Audio: %lld playback frames dropped since the audio started (%lld playback and %lld capture "
                 "xruns)",
                 static_cast<long long>(dropped), static_cast<long long>(stats.playbackXruns.load()),
                 static_cast<long long>(stats.captureXruns.load()));
    droppedReported = dropped;
}

// Signals the audio thread may not send itself (a queued signal allocates) go out from here.
void CLiveLib::deliverAudioNotices()
{
    if (redrawRecordPending.exchange(false))
        emit redrawRecord();
    if (redrawPlayPending.exchange(false))
        emit redrawPlay();
    int ms = playPositionPending.exchange(-1);
    if (ms >= 0)
        emit newPlayingSample(ms);
    // The clip's last frame has gone out; while the input leads, the player's end tells it.
    if (playing && audioError.load() == 0 && !InputLeadsClip() &&
        clipOutRound.load(std::memory_order_acquire) == playRound.load(std::memory_order_relaxed))
        TellClipHandedOver();
    ReportDroppedFrames();
    if (audioError.load() != 0) {
        // The loop has ended by itself: join it and close the devices before telling the GUI (the
        // close tells it, once). A clip's tail that was still being played out is over with them:
        // the player stops and the close rule runs, as at the tail's end, before the box that may
        // wait for the user.
        const bool tailWaiting = playOutTimer->isActive();
        AudioOff();
        if (tailWaiting) EndPlayOut();
    }
}

// ---------------------------------------------------------------------------------------------
// Queries and switches (GUI thread)
// ---------------------------------------------------------------------------------------------

bool CLiveLib::GetLevels(level* input, level* ret)
{
    if (engine == nullptr) {
        SilentLevel(input, -1);
        SilentLevel(ret, -1);
        return false;
    }
    const int p = station.Protocol;
    if ((IsSipProtocol(p) && connectionState <= 9) || p == PROTO_SRT_SEND || p == PROTO_RTP_MC_SOURCE)
        SilentLevel(ret, 0);
    else
        engine->GetNetLevel(ret->peak, ret->level);
    if (p == PROTO_RTP_MC_RECEIVER || p == PROTO_SRT_RECEIVE || !(talking || playing))
        SilentLevel(input, 0);
    else
        engine->GetMicLevel(input->peak, input->level, 0);
    input->channels = initLive.channels;
    ret->channels = initLive.outputChannels;
    return true;
}

QStringList CLiveLib::BuildStatusLines(const ConnectionQuality& receive) const
{
    QStringList lines;
    lines << ChannelText(initLive.encoderType, initLive.channels, false);
    lines << QStringLiteral("\n");
    lines << (receive.duplicates != 0 ? QStringLiteral("SC") : QStringLiteral("  "));
    lines << QStringLiteral("\n");
    lines << ChannelText(initLive.farEncoderType, initLive.farChannels, true);
    return lines;
}

void CLiveLib::GetConnectionQuality(ConnectionQuality* send, ConnectionQuality* receive)
{
    // Send figure 6 is the connection's dropped-frame count; -1 while there is none.
    send->missingPackets = -1;
    if (engine == nullptr || !qualityOn) {
        send->jitterPercent = -1;
        send->sequenceErrors = 0;
        receive->jitterPercent = -1;
        receive->sequenceErrors = 0;
        lastReceiveQuality = ConnectionQuality{};
        lastSendQuality = ConnectionQuality{};
        return;
    }
    if (IsSipProtocol(station.Protocol) && connectionState <= 9) {
        send->jitterPercent = -1;
        receive->jitterPercent = -1;
        receive->duplicates = 0;
        lastReceiveQuality = ConnectionQuality{};
        lastSendQuality = ConnectionQuality{};
        return;
    }
    engine->GetConnectionQuality(send, receive);
    // Only a connection that sends has frames to drop.
    if (connectionState < ConnState::Sending)
        send->missingPackets = -1;
    lastReceiveQuality = *receive;
    lastSendQuality = *send;
    QStringList lines = BuildStatusLines(*receive);
    if (lines != statusList) {
        statusList = lines;
        emit UpdateStatusLabel(statusList);
    }
}

void CLiveLib::updateCue()
{
    double db = fixedCue ? double(cueLevelDb) : -200.0;
    if (!cueOn)
        db = -100.0;
    if (engine != nullptr)
        engine->SetCUELevel(db);
}

void CLiveLib::setCueOn(bool on)
{
    cueOn = on;
    updateCue();
}

void CLiveLib::setFixedCue(bool on)
{
    fixedCue = on;
    updateCue();
}

void CLiveLib::setCueLevel(int db)
{
    cueLevelDb = db;
    updateCue();
}

// The equaliser, cross-talk and input gain as they stand, into a running engine.
void CLiveLib::ApplyProcessing()
{
    if (engine == nullptr)
        return;
    engine->SetProcessing(inputEQ, 0.0, 0.0, outputProcessing);
    double g = inputMuted ? -100.0 : inputGainDb;
    engine->SetInputGain(g, g);
}

void CLiveLib::setLoCut(bool on)
{
    inputEQ.eqOn = on ? 1 : 0;
    inputEQ.type[0] = on ? 10 : 0;
    ApplyProcessing();
}

void CLiveLib::SetXTalkCompensation(bool on)
{
    outputProcessing = on ? 1 : 0;
    ApplyProcessing();
}

namespace {
QString DeviceChannelNames(const VeskAudioDevice& d, bool withDevice)
{
    QStringList names;
    for (const VeskAudioChannel& c : d.channels)
        names << c.name;
    QString s = withDevice ? d.name + QStringLiteral(": ") : QString();
    return s + names.join(QStringLiteral(", "));
}
} // namespace

QString CLiveLib::GetAudioInputName(bool withDevice) const { return DeviceChannelNames(audioInput, withDevice); }
QString CLiveLib::GetAudioOutputName(bool withDevice) const { return DeviceChannelNames(audioOutput, withDevice); }
