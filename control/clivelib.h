// The engine owner: creates, configures, restarts and destroys the audio engine from the chosen
// station and the settings, owns the ALSA devices and the audio thread, moves audio between the
// devices and the engine, and reports to the windows through signals.
#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QFileInfo>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "CAudioL.h"
#include "CaptureClock.h"
#include "LiveLib.h"
#include "PlaybackClock.h"
#include "PlaybackMargin.h"
#include "SocketSet.h"
#include "engine/core/StationProfile.h"
#include "filestamp.h"
#include "wavprobe.h"

struct pollfd;
class QMessageBox;
class QSettings;
class QUdpSocket;
class TimerThread;
class recordfile;
class KeptTap;

// Connection state of the engine owner; values above 9 mean live.
namespace ConnState {
enum : int {
    Idle = 0,
    Connecting = 1,
    Registering = 2,
    Ready = 3,
    Ringing = 4,
    Calling = 5,
    Receiving = 9,
    Sending = 10,
};
}

// One destination of the media: address and port.
struct DestinationAddress {
    QHostAddress address;
    int port = 0;
};

// A media socket (owned; used only on the GUI thread) with its descriptor, which the worker
// and the send path use, and the destinations each datagram goes to.
struct rtpSocket {
    QUdpSocket* socket = nullptr;
    int fd = -1;
    bool receiveOnly = false;       // a multicast receiver: never sends
    QList<DestinationAddress> destinations;
};

// The name look-ups a server text may need.
struct ServerTextResolver {
    // Replaces an SRV name by "target:port" of its first record (or leaves it when there is
    // none); false when the look-up failed, which ends the list.
    std::function<bool(QString& part)> srv;
    // The first address of a host name; a null address, which ends the list, when there is none.
    std::function<QHostAddress(const QString& name)> host;
};

// A station's server text to destinations: parts separated by ";", each an "SRV:" name, a
// bracketed IPv6 address with an optional "]:port", a bare IPv6 address, or a host or IPv4
// address with an optional ":port" (5004 when none; a port text that is no port gives 0).
QList<DestinationAddress> ParseServerText(const QString& text, const ServerTextResolver& resolver);

// Figures of the datagram worker, written by the worker and read by anyone.
struct WorkerStats {
    std::atomic<int64_t> ticks{0};
    std::atomic<int64_t> handed{0};         // given to the engine
    std::atomic<int64_t> stored{0};         // of those, taken by the engine (result 0)
    std::atomic<int64_t> foreign{0};        // dropped: not from the connection's peer
    std::atomic<int64_t> unheard{0};        // dropped: nobody listens (mic off, nothing plays)
    std::atomic<int64_t> noEngine{0};       // dropped: no engine
    std::atomic<int64_t> cpuNs{0};          // the worker thread's CPU time at its last tick
    std::atomic<int64_t> worstTickNs{0};    // longest tick (drain and hand-over)
    std::atomic<int64_t> worstGapNs{0};     // longest time from one drain to the next
};

// Call status codes of UpdateCall(QString, int).
namespace CallCode {
enum : int {
    Ended = 0,
    Incoming = 1,
    Connected = 2,
    WrongCredentials = 3,
    MicOn = 4,
    Answered = 5,
    NoAnswer = 6,
    CallingBlink = 7,
    CannotConnect = 8,          // a streaming server went away (text: the server)
    CalleeOffline = 9,
    CalleeDeclined = 10,
    CalleeBusy = 11,
    FormatRefused = 12,
    NotSendable = 13,           // a call refused or ended: nothing it could send works; text says why
    CalleeUnknown = 14,
    CheckConnect = 15,
    RefusedByServer = 16,
    MalformedResponse = 17,
    ServerDown = 18,
    TakenAutomatically = 19,
    ReceiveTimeout = 20,
    UncheckConnect = 21,
    CheckMic = 22,
    UncheckMic = 23,
    FormatNotFollowed = 24,     // the far end's codec can not be sent: text says what is sent instead
    Inviting = 25,
    ListeningOnly = 26,         // a SIP call whose far end takes no audio: text says so
    NoAudioClock = 40,          // reserved
    NoAudioClock2 = 41,         // reserved
    SendingStarted = 50,
    SipSocketsClosed = 51,
    FormatTakenOver = 52,
    IncomingSecondNotice = 53,
    RecordingStarted = 54,
    RecordingStopped = 55,
    PlaybackStarted = 56,
    PlaybackStopped = 57,
    PlaybackFailed = 58,        // a clip could not go on and was stopped (text: why)
    ClosedByFarEnd = 101,
    SipRegistering = 110,
    SwitchFromText = 151,       // reserved
    Reconnect = 180,
    ServerNotFound = 181,
    RegistrationFailed = 182,
    AutoPlayDue = 191,
    RegistrationStarted = 201,
    StreamIdentified = 202,
    StopRecording = 300,
    StartRecording = 301,
};
}

// SIP stack event numbers the call codes are derived from.
namespace SipEvent {
enum : int {
    RegistrationSuccess = 0,
    RegistrationFailure = 1,
    CallInvite = 2,
    CallReinvite = 3,
    CallAnswered = 7,
    CallRequestFailure = 9,
    CallGlobalFailure = 11,
    CallAck = 12,
    CallCancelled = 13,
    CallClosed = 21,
    SubscriptionNotify = 37,
};
}

// The call code of a call request failure (SIP event 9) by its SIP status; -1 for a status
// that emits nothing.
int CallCodeForRequestFailure(int sipStatus);

// Settings that replace built-in credentials, with the built-in values as their defaults.
extern const char kDefaultStreamPasswordKey[];  // "Options/DefaultStreamPassword"
extern const char kBuiltInStreamPassword[];     // "wembrax"
extern const char kEchoServerKey[];             // "Options/EchoServer"
extern const char kBuiltInEchoServer[];
extern const char kRendezvousServerKey[];       // "Options/RendezvousServer"
extern const char kBuiltInRendezvousServer[];
extern const char kRoomServiceHostKey[];        // "Options/RoomServiceHost"
extern const char kBuiltInRoomServiceHost[];

// The encoder types a station may be connected with: those the capability table offers, and
// "Follow caller" (32) and "No encoding" (33).
bool EncoderOffered(int type);

// The codecs a streaming station can be connected with in this build (their short names, as the
// station editor lists them): those the streaming client can send and this build can encode.
QStringList StreamableCodecNames();

// Text Connect shows when no station has been chosen.
QString NoStationMessage();

// Test seams on the audio path: what reached the engine's input and a stand-in for the engine's
// output while the engine mixes nothing of its own. Called on the audio thread; must not block.
struct AudioPathHooks {
    void* context = nullptr;
    void (*engineInput)(void* context, const int* samples, int frames, int channels) = nullptr;
    void (*engineOutput)(void* context, int* samples, int frames, int channels) = nullptr;
    // Connect off, on its own thread, right after the engine has ended the stream (its stop
    // packets sent) and before the connection leaves its live state.
    void (*streamEnded)(void* context) = nullptr;
};

// Figures of the audio loop, written by the audio thread and read by anyone.
struct AudioLoopStats {
    std::atomic<int64_t> periods{0};
    std::atomic<int64_t> framesRead{0};
    std::atomic<int64_t> captureXruns{0};
    std::atomic<int64_t> playbackXruns{0};
    std::atomic<int64_t> droppedFrames{0};      // playback frames the device would not take
    std::atomic<int64_t> lastXrunPeriod{-1};    // period count at the last xrun
    std::atomic<int64_t> largestRead{0};        // most frames one capture read returned
    std::atomic<int64_t> fullestPlayback{0};    // most frames queued for playback after a write
    std::atomic<int64_t> playbackBuffer{0};     // the playback device's buffer, in frames
    std::atomic<int64_t> playbackTarget{0};     // the fill the loop keeps to now, in frames
    std::atomic<int64_t> playbackRises{0};      // how often that target has risen in this run
    std::atomic<int64_t> playbackDrySpells{0};  // a server's queue run out by the loop's clock
    std::atomic<int64_t> callbackNsTotal{0};    // engine owner's two callbacks, per period
    std::atomic<int64_t> callbackNsWorst{0};
    void Reset();
};

class CLiveLib : public QObject {
    Q_OBJECT
public:
    explicit CLiveLib(QObject* parent = nullptr);
    ~CLiveLib() override;
    CLiveLib(const CLiveLib&) = delete;
    CLiveLib& operator=(const CLiveLib&) = delete;

    // ---- engine life cycle -------------------------------------------------------------
    void Startlivelib(int mode);
    void Stoplivelib();
    bool setAVOn(QString& message);
    // Opens the devices for a recording or a playback. A failure closes them again by the close
    // rule, so the engine of a live connection stays; `message` gets the text setAVOn gives.
    bool OpenAudioForFiles(QString& message);
    bool setAVlivelibOff();
    // Reads the settings that replace built-in values (password, echo server).
    void ReadBuiltInSettings(QSettings& settings);
    // True once a station has been chosen; Connect refuses to run before.
    bool HasStation() const { return stationChosen; }

    // ---- audio devices -----------------------------------------------------------------
    QList<VeskAudioDevice> availableDevices(int direction, QString driver, QString device);
    int setAndTestAudioFormat();
    int AudioOn();
    int AudioOff();
    void DeInitAudio();
    void InitAudioFirstTime() {}

    // ---- audio between devices and engine (audio thread) ------------------------------
    // `timestamp`: when the block's first frame was captured (monotonic ns, as the device's delay
    // tells), or 0 when not known.
    int AudioInputBuffer(int* samples, int length, qint64 timestamp);
    int AudioOutputBuffer(int* samples, int length);
    void CheckMonoOutput(int* samples, int frames);

    // ---- queries and switches (GUI thread) --------------------------------------------
    bool GetLevels(level* input, level* ret);
    void GetConnectionQuality(ConnectionQuality* send, ConnectionQuality* receive);
    void setLoCut(bool on);
    void setCueOn(bool on);
    void setFixedCue(bool on);
    void setCueLevel(int db);
    bool isCueOn() const { return cueOn; }
    bool isFixedCue() const { return fixedCue; }
    int cueLevel() const { return cueLevelDb; }
    void updateCue();
    QString GetAudioInputName(bool withDevice) const;
    QString GetAudioOutputName(bool withDevice) const;

    // ---- datagram worker ----------------------------------------------------------------
    void setWorkerPendingThread(bool on);
    TimerThread* worker() const { return workerPending; }
    const WorkerStats& workerStats() const { return workerFigures; }
    const DatagramRing::Stats& ringStats() const { return datagramRing.stats(); }

    // ---- connect, destinations and sockets (GUI thread) -------------------------------
    QString Connect(bool on);
    QList<DestinationAddress> GetIPAndPort(QString server);
    void FillInterfaces();
    // 0 when every socket is bound, -1 when no free port was found.
    int BindforSC(QList<DestinationAddress> destinations, int port);
    void SetNIC(int index, bool unused);
    QString GetLibConnectError(int result, QString name);
    // " (<the streaming server's answer line>)" after a refused login, else empty.
    QString ServerAnswerNote() const;
    void ensureSIPServer(bool on);
    bool isCurrentStationProfile(StationProfile* other);
    void clearSockets();
    void StartSendingUDP(int event);
    void DoNACIPSocket(bool on, int event);
    void SendStop(QHostAddress address, int port);
    void StopServerReturnStream();
    void TestUDPError(bool reset);
    void SetQOS(QUdpSocket* socket, QHostAddress address);
    void StopQOS() {}
    // The send function: writes one datagram on every socket to every destination. Runs on the
    // encoder or audio thread; takes no lock and allocates nothing.
    int SendUDP(const unsigned char* data, int length);
    // The media sockets as they stand (GUI thread).
    const QList<rtpSocket>& mediaSockets() const { return sockets; }
    const QList<rtpSocket>& mediaVideoSockets() const { return videoSockets; }

    // ---- connection tick and SIP station polling ------------------------------------------
    // The tick interval of the live screen's connection timer; clears countdown and time.
    void InitTimer(int tick);
    // The connection tick (GUI thread): far-end flags, receive state, far-end format,
    // connection time, and the SIP or SRT poll.
    void ConnectionTimer();
    void NACIPTimer();
    void SRTTimer();
    // Starts an outgoing SIP call; the engine's connect result (0 on success).
    int SendInvite();
    // 1 when a registered SIP-family station has a SIP server and no user of its own.
    int CheckNACIP();
    // Points every destination of every socket at (destination, first media port).
    void ChangeSIPDestination();
    void InitRemoteRTPFlags();
    void SendRemoteRTPFlag(int kind, int value);
    void CheckRecievedRemoteRTPFlags();
    void InitRedial() {}
    void setCallUser(QString user);
    void unsetCallUser();

    int tickMs = 100;
    int countdownMs = 0;
    int64_t connectionTimeMs = 0;
    int lastSipStatus = 0;          // -1, -2: no answer (-2 the countdown ran out)
    int registerFailures = 0;
    int registerRetries = 3;        // -1: registration failures are not counted
    QString callParty;
    bool autoAnswer = false;
    int farFlag4Value = 0;          // the far end's flag-4 value; kept, used by nothing
    bool streamLostReported = false;
    // Test seam: answers the SIP poll in place of the engine when set.
    std::function<int(char* name, char* text, char* user)> sipPollForTest;

    // ---- remote call parameters, SIP reason texts, room links -------------------------------
    // Applies call parameters handed over as JSON members and drives the live screen through
    // the call codes (disconnect, reconnect, call).
    void SetCallParametersFromRemote(const char* text);
    // The SIP reason text of the last SIP status.
    QString getLastSIPresponce() const;
    // Links of the hosted room service, built from the kept station; station texts are
    // percent-encoded so that they cannot add to or change what the link asks for.
    QString getGuestInviteLink() const;
    QString getMixingConsoleLink() const;
    QString getManagerLink() const;
    QByteArray guestName;
    QByteArray accessCode;
    // Pause between the steps of SetCallParametersFromRemote, in ms.
    int remoteStepPauseMs = 100;

    // ---- test seams -----------------------------------------------------------------------
    void setAudioPathHooks(const AudioPathHooks* hooks) { pathHooks.store(hooks); }
    const AudioLoopStats& audioStats() const { return stats; }
    // The audio loop; runs on the AudioThread.
    void RunAudioLoop();

    // ---- microphone, recording and playback (clivefiles.cpp) ------------------------------
    QString Mic(bool on);
    // A start that fails because the sound devices do not open (or, for Play, because no file
    // to play is chosen) puts the reason into `message`. Record also puts a notice there when
    // it works but takes nothing: started with the microphone off, or stopped with nothing
    // recorded (the empty file removed).
    int Record(bool on, QString* message = nullptr);
    int Play(int startMs, bool oneItem, QString* message = nullptr);
    void TestAutoRecord();
    QString getRecordRemainTime(QString folder, int channels, int bits, bool showBox);
    int SetRecordFile(QString folder, QString name, int number, QString format);
    // Whether a recording could be made in the folder: builds a writer there and discards it,
    // leaving the recording target alone. Emits DefaultRecordingFolderError on failure; 0 or 1.
    int TestRecordFolder(QString folder);
    QString GetRecordName();
    int SetPlayFile(QString file);
    // What SetPlayFile would answer for `file`, found without changing the play list.
    static int ProbePlayFile(const QString& file);
    QString GetPlayName();
    // The companion video of a sound file: same folder and complete base name, suffix ".mp4".
    static QFileInfo VideoFileInfo(QFileInfo& file);
    // Imports an audio file into the recording folder: MPEG audio is decoded into a new WAV, a
    // PCM WAV or BWF file is copied (a file lying there already is taken as it is). A name that
    // is taken gets "_2", "_3", ...; nothing is replaced and the source is only read. Returns
    // the imported file, or the source when nothing was imported; ConvertError() then says why.
    QString ConvertFile(QString file);
    // The same with the reason of this call alone in `error` (empty after an import). One import
    // runs at a time: its progress lets events run, and a call made from one of them meanwhile is
    // refused with its reason instead of working over the running import's files.
    QString ConvertFile(const QString& file, QString* error);
    // Why the last ConvertFile imported nothing; empty after an import.
    const QString& ConvertError() const { return convertError; }
    bool Converting() const { return converting; }
    int CheckChannels(FileToPublish* files, int count);
    void updateRecordFile(QString name);
    void checkAutoPlayFile() {}
    void initShowPlay() {}
    void deinitShowPlay() {}
    void MidiOut() {}
    // The play list's item count and the render job record that holds it.
    int playItemCount() const { return playPublish.fileCount; }
    const initpublish& PlayJob() const { return playPublish; }
    // Frames of a play-list item as the play counter shows them: its first part within the
    // file, or the whole file; 0 for no such item.
    int ItemLength(int index) const;
    // -- editing --
    // The files the recording in progress writes (none while not recording): the editor never
    // changes them. Safe on the GUI thread while the record tick opens the next file.
    QStringList RecordingFiles();
    // -- end editing --

    // Message boxes go through here: a test replaces the dialog by a function that answers it
    // by clicking one of its buttons.
    static void (*messageBoxHook)(QMessageBox* box);
    // Free bytes of a folder's volume; tests replace it. Null asks the file system.
    qint64 (*freeSpaceHook)(const QString& folder) = nullptr;
    // Run once the render engine has read the play list's headers, before the owner looks at
    // what it found: tests stand in here for another program that writes a file meanwhile.
    std::function<void()> playHeadersReadHook;
    // The settings store the recording and playback read; null reads the defaults.
    QSettings* settings = nullptr;

    // Recording and play-list set-up.
    bool micAndCue = false;
    bool callForwardOn = false;
    bool autoRecord = false;
    bool autoLoadRecording = false;
    QString callForwardOnText;
    QString callForwardOffText;
    QString recordFolder;
    QString recordName;
    QString recordTemplate;
    int recordFileNumber = 1;
    QString convertError;
    bool converting = false;
    QString playFile;
    bool playOneItem = false;
    bool playEnded = false;

    // ---- engine and set-up ---------------------------------------------------------------
    livelib* engine = nullptr;
    // How many engines this owner has built: a rebuild shows here, where an address would not
    // (a freed engine's memory is handed to the next one).
    std::atomic<int> enginesBuilt{0};
    std::atomic<bool> busy{false};
    initlive initLive;
    StationProfile station;
    QStringList statusList;
    uint8_t redialFlag = 0;
    bool decodingSeen = false;

    // Levels and processing, in dB; written directly by the live screen, player and editor.
    InputEQ inputEQ;
    OutputProcessing outputProcessing = 0;
    double inputGainDb = 0.0;
    double returnLevelDb = 0.0;
    double playLevelDb = 0.0;
    bool inputMuted = false;
    int returnMuted = 0;
    bool playFlag = true;

    // Audio devices as chosen.
    QString audioDriver;
    VeskAudioDevice audioInput;
    VeskAudioDevice audioOutput;
    int monoInput = 0;
    std::atomic<int> monoOutput{0};
    int inputBits = 32;
    int outputBits = 32;
    int wasapiLatency = 0;

    // State flags, shared with the audio thread and the worker.
    std::atomic<bool> talking{false};
    std::atomic<bool> playing{false};
    std::atomic<bool> recording{false};
    std::atomic<bool> receiveOnly{false};
    std::atomic<int> connectionState{ConnState::Idle};
    // False while a SIP call's answer says this end does not send (the far end's offer was
    // send-only or inactive): its media sockets then only receive.
    std::atomic<bool> sipCallSends{true};

    // Accounts and SIP texts.
    QByteArray defaultUser, defaultPassword, defaultDisplayName;
    QByteArray ownUser, ownPassword, ownDisplayName;
    QByteArray sipRegistrar, sipServerCopy;
    QList<QByteArray> extraSipIdentities;
    QByteArray localIpv4Text, localIpv6Text;
    QList<int> rtpPorts;

    // Option values pushed by the settings hand-over, applied at each engine creation.
    int sipTransport = 0;
    int useIpv6 = 0;
    int sipDscp = 0;
    int sipSessionTimer = 0;
    int rtpTimeout = 0;
    int recordSource = 0;
    int rtpTimeoutAlarm = 0;
    bool presenceOn = false;
    PresenceStatus presenceState = PRESENCE_AVAILABLE;

    // Connection and sockets.
    QString serverText;
    QStringList callParties;
    QHostAddress destination;
    int localPort = 5004;
    // Bound local RTP sockets of a SIP station waiting for its call, by media stream.
    QList<QUdpSocket*> reservedMedia;
    QList<int> mediaPorts;
    QList<QHostAddress> localIpv4Addresses;
    QList<QHostAddress> localIpv6Addresses;
    QNetworkInterface nic;
    QHostAddress bindAddress4{QHostAddress::AnyIPv4};
    QHostAddress bindAddress6{QHostAddress::AnyIPv6};
    bool serverMode = false;
    QString returnStreamText;
    int connectIndex = 0;
    bool dndWhileLive = false;
    int lasterr = 1;
    int scheduledRTPStop = -1;

    // Cue, quality and status.
    bool cueOn = false;
    bool fixedCue = false;
    int cueLevelDb = 0;
    bool qualityOn = false;
    ConnectionQuality lastReceiveQuality = {};
    ConnectionQuality lastSendQuality = {};

    // Recording and playback counters (audio thread).
    recordfile* recorder = nullptr;
    recordfile* returnRecorder = nullptr;
    int recorderRate = 48000;       // sample rate of the recording in progress
    int recordFrames = 0;
    int recordSeconds = 0;
    int recordMinutes = 0;
    FileToPublish* playItems = nullptr;
    // What each item's file was on disk just before its header was read (GUI thread): a file
    // written while it was read differs from its stamp, and is read again before it plays.
    std::vector<FileStamp> playStamps;
    int playItem = 0;
    int playedSamples = 0;
    int remainingSamples = 0;
    int playStartSample = 0;
    int playSeconds = 0;
    int playMinutes = 0;
    // Item frames per device period do not divide evenly when the rates differ: what the
    // division leaves over is carried into the next period, so the count keeps pace with the
    // player and reaches 0:00 at the item's end.
    int64_t playAdvanceCarry = 0;
    // The whole seconds a count-down shows for `frames` left at `rate`: rounded up, 0 for none.
    static int ShownSeconds(int64_t frames, int rate);

    // Audio back end.
    std::atomic<bool> AudioIsOn{false};
    snd_pcm_t* rec_handle = nullptr;
    snd_pcm_t* play_handle = nullptr;
    int inbytesperframe = 0;
    int outbytesperframe = 0;
    int rtn = 0;

signals:
    void UpdateStatusLabel(QStringList lines);
    void UpdateCall(QString text, int code);
    void LiveActive(bool on);
    void getSubscriptionNames(QStringList* names, QString server);
    void StopPlay();
    void redrawPlay();
    void newPlayingSample(int ms);
    void NewPlayFileEditor(QString path, int index);
    void PlayListFileNrUpdated(int index);
    // The clip's last frame has gone to the playback device; what is queued there is still to be
    // heard before its end is told. Once per clip: a repeating player starts its next round
    // here, behind that tail, on the open devices.
    void ClipHandedOver();
    void StartStopTimer(int which, int ms);
    void redrawRecord();
    void RecordFileIncremented(int number);
    void DefaultRecordingFolderError(QString folder);
    void displayPresence(presence* list, int count);
    void DrawLED(int state);
    void convertProgress(int percent);
    // A recording problem the user must hear about (lost audio, a failed write), raised on the
    // GUI thread whoever noticed it.
    void RecordWarning(QString text);
    void MidiMessage(QByteArray message);
    // A sound device failed and both were closed: 1 the input was lost, 0 the output.
    void OnAudioError(int side);
    void reloadCurrentStation();

public slots:
    void NewProfile(StationProfile* chosen);
    void SetDefaultUser(QString user, QString password, QString displayname);
    void SetDefaultVeskUser(QString user, QString password, QString displayname);
    void NewAudioIO(QString driver, VeskAudioDevice Input, VeskAudioDevice Output, int MonoInput,
                    int MonoOutput, int wlatency);
    void VeskAudioInputDevice() {}
    void VeskAudioOutputDevice() {}
    void SetXTalkCompensation(bool on);
    // The datagram worker's tick: drains the sockets into the engine under the worker's mutex.
    void readPendingDatagrams();
    // Socket errors are not acted on: a failed write loses one datagram, nothing more.
    void udperror(QAbstractSocket::SocketError) {}
    void CallDismiss();
    void RedialTimeout();
    void NewGuestName(QString name);
    void setAccessCode(QString code);
    // The play and record ticks; they run directly on the tick threads.
    bool myplayTimer();
    void myplayFileEnd();
    void myrecordTimer();
    void NewPlaylistStart(int nr);
    void PlayShow(qint64 ms);
    void onMidiMessage() {}

private slots:
    // Hands what the audio thread noted to the GUI thread: redraws, play position, device loss.
    void deliverAudioNotices();
    // The record tick's periodic disk-space check, queued to the GUI thread.
    void checkRecordSpace();
    void reportRecordTrouble();

private:
    friend class EngineGate;
    friend class AudioGate;
    void ProcessingRefresh();
    void ApplyProcessing();
    void BuildEngine();
    void RebuildEngine();
    void ReInitKeepingClip();
    // True when the engine holds the player that Play has set up, and will play it.
    bool PlayerReady();
    QString UnplayableItem() const;
    static FileToPublish* ReadPlayItems(const QString& chosen, bool list, int* count);
    static void ReadPlayHeaders(initpublish* publish, FileToPublish* items, int count, bool list);
    void TakeStationDeviceRate();
    void StopClipThatCannotGoOn();
    void ApplyEngineOptions();
    // The text for the user when AudioOn answered `result`, naming the devices it tried.
    QString AudioStartMessage(int result) const;
    void TapRecorder(recordfile* file, const int* samples, int frames, int channels);
    int HoldInput(const int* samples, int frames, int channels, int64_t capturedNs);
    void ReplayHeldInput(int channels, bool send, int most);
    void FeedEngineInput(int* samples, int frames, int channels, bool send, bool withClip, int64_t capturedNs);
    void FeedPart(int* samples, int frames, int channels, bool send, int clip, int64_t capturedNs);
    void CountRecorded(int frames);
    void TapCounted(const int* samples, int frames, int channels);
    void KeepBeforeRecording(const RecordBuffer* tap, int frames, int64_t capturedNs);
    void TapCapturedSincePress();
    // What the return file does with the output made now.
    enum { kReturnNone, kReturnKept, kReturnTaken };
    int ReturnTapNow();
    void TapReturn(int returnTap, const int* rec, int frames, int channels, int rate);
    void TapMadeSincePress();
    // The frames of a block captured from `capturedNs` on that belong in the recording: from
    // `*first` on, `*count` of them. False when none do.
    bool RecordedPart(int frames, int64_t capturedNs, int* first, int* count);
    // Record off: waits until the audio captured before now has reached the recording, however
    // late a device that delivers in blocks hands it over.
    void TakeCaptureUpToNow();
    bool SendsNow() const;
    bool InputLeadsClip() const;
    void TapSilenceWhileRebuilding(int bytes);
    // The count-down and the play position follow the side the clip keeps the pace of: `frames`
    // of it went out at `rate`.
    void AdvancePlayPosition(int frames, int rate);
    QStringList BuildStatusLines(const ConnectionQuality& receive) const;
    void RaiseBusy();
    void LowerBusy();
    int OpenAudioDevices();
    void PrepareRoutes();
    bool RecoverPcm(snd_pcm_t* pcm, int error, bool capture);
    void FailAudio(int side, int error);
    void WritePlayback(const char* data, int frames);
    void PrimePlayback();
    void StartPlaybackAt(int frames);
    int PlaybackFramesFor(int captured);
    void TakeOutput(int frames);
    void NoteCaptureCame();
    int64_t CapturedAtNs(int frames) const;
    int CaptureWaitMs() const;
    int WaitForDevices(int timeoutMs, bool forRoom);
    // Sleeps `timeoutMs` on the loop's own clock, or with `forRoom` until the playback device shows
    // room: 2 room, 0 the time passed.
    int WaitForRoom(int timeoutMs, bool forRoom);
    bool RoomShown(pollfd* fds, int count);
    // Tops playback up without capture; true when it wrote.
    bool PlayWithoutCapture();
    // A clip's end is told (StopPlay, the list moving on) once what the loop had queued on the
    // playback device has been heard. The audio thread notes when that will be (StampPlayOut);
    // playOutTimer checks on the GUI thread (PlayOutTick). Stop or a new Play meanwhile cuts at
    // once and ends the wait (CancelPlayOut); devices that close end it at once.
    void PlayOutThenEnd();
    void PlayOutTick();
    void EndPlayOut();
    void ReportClipEnd();
    void TellClipHandedOver();
    void MoveListOn();
    void CancelPlayOut();
    void StampPlayOut();
    // Publishes a changed playback target in the loop's figures.
    void NoteMarginChange();
    // Frames played since the last write by the loop's clock, for PlaybackMargin::Returned.
    int PlayedSinceWrite() const;
    void ReportDroppedFrames();
    void ReportPlaybackGaps();
    void FinishPeriod(int64_t startNs);
    // Local RTP ports of a SIP station, bound before they are advertised.
    int ReserveMediaPorts(bool samePorts);
    bool PortReserved(int port) const;
    QUdpSocket* TakeReservedMedia(int i, const QHostAddress& local);
    void ReleaseReservedMedia();
    void CheckStream();
    // SIP poll steps of NACIPTimer.
    int PollSipStatus(char* name, char* text, char* user);
    void SipBlink(const QString& remote);
    void SipCountdown(const QString& remote);
    void RegistrationNoAnswer(int status);
    void SipDispatch(int event, int status, const QString& remote);
    void RegistrationFailed(int status, const QString& remote);
    void CallEnded(const QString& remote, int code);
    void FollowReinvite();
    void FollowFormatChange();
    void FollowDirectionChange();
    void TellListeningOnly();
    bool SipCallSends();
    bool SipCallReceives();
    bool ReportRefusedOffer(const QString& caller);
    void TakeOverFarFormat();
    QString SipSendRefusal();
    void EndCallNotOnAir(const QString& why);
    void PresenceHandOver();
    // Recording and play-list helpers (clivefiles.cpp).
    QVariant Setting(const char* key, const QVariant& fallback) const;
    void ClearRecordCounters();
    void FreePlayList();
    void StopPlayer(bool freeList);
    void ShowPlayTime();
    // What each file of `items` is on disk now; taken before their headers are read.
    static std::vector<FileStamp> StampsOf(const FileToPublish* items, int count);
    void RereadChangedItems();
    // Why the current item gives nothing to play from startMs, or empty when startMs lies at or
    // past the end of a file that plays.
    QString NothingToPlayFrom(int startMs) const;
    void StopRecorders();
    void ReleaseFilesOnExit();
    int RunBox(QMessageBox* box);
    void ReportRecorderTrouble();
    // How one writer ended a recording.
    struct StoppedFile {
        bool kept = false;  // the file stays: it holds audio
        int64_t taken = 0;  // frames the writer took
        QString name;       // the file's name
    };
    static StoppedFile StopWriter(recordfile* writer);
    QString EmptyRecordingNotice(const StoppedFile& main, const StoppedFile* second) const;
    // The two files of the two-file recording mode get one number, the first at or after both
    // writers' numbers at which neither name is taken.
    static void PairRecorderNumbers(recordfile* main, recordfile* second, const QString& folder,
                                    const QString& name, const QString& format);
    // The number of the file the recording went into, when the writer had to take another one
    // because a file of the prepared name had come into the folder: the owner and the live
    // screen follow it.
    void FollowRecorderNumber();
    // The two ways of ConvertFile: a RIFF file of PCM samples is copied, MPEG audio decoded.
    QString ImportWave(const QString& file, const WavProbe::Result& wave, QString* error);
    QString WaveRefusal(const WavProbe::Result& wave) const;
    QString DecodeMpeg(const QString& file, QString* error);
    void ReportConvertProgress(int percent);

    bool stationChosen = false;
    // A station was chosen while a connection stood: the engine still serves the last one, and
    // the next Connect builds it anew for the chosen one.
    bool engineForLastStation = false;
    // False when the chosen station names a codec this build cannot encode with.
    bool stationCodecOffered = true;
    // The chosen station's device rate, asked for at the next AudioOn: a station chosen while
    // the devices run leaves them at their rate. 0 for none.
    int stationDeviceRate = 0;
    // Set while a clip that the rebuilt engine could not take waits to be stopped and told.
    bool clipFailed = false;
    // The device rate the engine was last set up for.
    int engineRate = 0;
    int gateDepth = 0;
    std::atomic<int> audioInside{0};
    std::atomic<int> workerInside{0};
    // Raised while Connect off ends the stream: the audio thread hands the engine no frame to
    // send, so the engine's stop packet stays the stream's last packet.
    std::atomic<bool> streamEnding{false};
    const char** extraIdentityArray = nullptr;
    QByteArray builtInPassword;
    QByteArray builtInServer;
    QByteArray rendezvousServer;
    QByteArray builtInUser;
    QByteArray builtInDescription;
    QByteArray roomServiceHost;
    QByteArray userAgent;

    TimerThread* workerPending = nullptr;
    // Socket handling.
    QUdpSocket* NewBoundSocket(const QHostAddress& address, int port, bool share);
    int BindUpwards(QUdpSocket* socket, const QHostAddress& address, int* port, int step);
    void AppendSocket(QUdpSocket* socket, const QList<DestinationAddress>& destinations,
                      bool receiveOnly = false);
    void PublishSockets();
    void DrainSockets(bool engineThere);
    void HandOver(DatagramRing::Slot& slot, const SocketSet& set);
    void PollSrt();
    void NoteWorkerCpu(int64_t tickStartNs);
    void ServerModeReceived(int result, const DatagramRing::Slot& slot);
    QString ConnectOn();
    QString ConnectOff();
    void EndStreamAudio();
    void EndEngineStream();
    QString ConnectRtp(int protocol);
    QString ConnectOwnProtocol();
    QString ConnectSip();
    QString EncoderRefusal();
    QString JoinMulticast(const QHostAddress& local, const DestinationAddress& group);
    void AddVideoSocket(const QHostAddress& local);
    QString ResolveSrv(QString& part, bool* failed);
    QList<rtpSocket> sockets;
    QList<rtpSocket> videoSockets;
    SocketSlot socketSlot;
    DatagramRing datagramRing;
    WorkerStats workerFigures;
    // The host a receive-only or listening station took its first valid datagram from.
    sockaddr_storage latchedSource{};
    bool sourceLatched = false;
    int64_t lastDrainNs = 0;
    // Set while Connect runs: the name look-up processes events, which must not start another.
    bool connectRunning = false;
    QMutex hangupMutex;
    int rememberedProtocol = 255;
    QByteArray rememberedUser;
    unsigned char* datagramBuffers[2] = {nullptr, nullptr};

    AudioThread* pthread = nullptr;
    char* inputSamples = nullptr;
    char* outputSamples = nullptr;
    int routeIn[kMaxEngineChannels] = {};
    int routeOut[kMaxEngineChannels] = {};
    int routeInCount = 0;
    int routeOutCount = 0;
    int maxPeriodFrames = 0;
    // The playback device's buffer, and the fill the loop keeps there.
    int playBufferFrames = 0;
    bool playbackOnCard = false;
    PlaybackMargin playMargin;
    PlaybackClock playClock;
    CaptureClock captureClock;
    // When the loop last handed output to the device (monotonic ns, 0 for not yet), and the fill
    // that left queued.
    int64_t lastWriteNs = 0;
    int lastWriteFill = 0;
    // The fill found at the last look at the device, and the last time the loop knew what the
    // playback queue held (a write, or a look that found enough queued): how long the loop may
    // wait for capture is reckoned from there.
    int lastLookFill = 0;
    // When capture last came (0: not since the loop started).
    int64_t lastCaptureNs = 0;
    int64_t loopStartNs = 0;
    snd_pcm_sframes_t captureAvailMin = 1;
    int64_t queueSeenNs = 0;
    int queueSeenFill = 0;
    // The last look at the playback device found less room than the queue lacked; after a top-up
    // that met that, the loop waits for room (a period at least, or until the device shows it),
    // and any write ends that wait.
    bool lastLookShort = false;
    bool roomAwaited = false;
    bool waitedToStart = false;  // the last write left playback below its start threshold
    int playPeriodMs = 6;
    // The play-out of a clip's end: 0 when none; -1 while the GUI thread waits for the audio
    // thread to note it; then the monotonic time (ns) by which everything the loop had written
    // at its first write after the clip's end has been heard.
    std::atomic<int64_t> playOutUntilNs{0};
    int64_t playOutAskedNs = 0;
    QTimer* playOutTimer = nullptr;
    // Set while StopPlay reports a clip that ended by itself: the stop that follows leaves the
    // count-down at 0:00.
    bool clipAtItsEnd = false;
    // Each clip Play starts is a new round (GUI thread). The audio thread notes the round whose
    // count ran out a period before (the count may lead the player by a period at a start or a
    // hand-over, and a rate converter holds back the clip's last few frames); the notice tick
    // tells it (ClipHandedOver), or the play tick's end does where the input leads the clip.
    std::atomic<int> playRound{0};
    std::atomic<int> clipOutRound{-1};
    // The current clip's last frame has gone to the device (told). A play list moves on from it
    // once, at its end or at a Play during its tail, unless an item, a file or a Stop was chosen
    // since.
    bool clipOut = false;
    bool listMovedOn = false;
    bool choiceSinceOut = false;
    int64_t droppedReported = 0;
    // The underruns and dry spells already told in the log.
    int64_t underrunsReported = 0;
    int64_t drySpellsReported = 0;
    std::atomic<int> audioError{0};
    // The side that failed, as OnAudioError reports it: 1 the input, 0 the output.
    std::atomic<int> audioErrorSide{1};
    std::atomic<const AudioPathHooks*> pathHooks{nullptr};
    AudioLoopStats stats;
    // Input captured while the engine is being built anew (engine channel order, 32-bit): the
    // audio thread keeps it here and hands it to the engine, in order, before the next period
    // it passes on. Allocated once with the owner; used by the audio thread alone. Frames that
    // did not fit while a recording ran are counted as lost from it.
    static constexpr int kHeldInputSamples = 1 << 20;
    int32_t* heldInput = nullptr;
    // A ring of frames at the device's input channel count: `heldFrames` from `heldFront` on,
    // the first `heldWithoutClip` of them captured while the clip stood still.
    int heldFront = 0;
    int heldFrames = 0;
    int heldWithoutClip = 0;
    std::atomic<int64_t> heldLostFrames{0};
    // When the held ring's first frame was captured (0: not known).
    int64_t heldFrontNs = 0;
    // The record tap's and the return file's last seconds while nothing is recorded, kept by the
    // audio thread alone for a recording being set up. `tapTaken`, `returnTapTaken`: the last
    // block went into the recording.
    static constexpr int kKeptTapSamples = 1 << 20;
    KeptTap* keptInput = nullptr;
    KeptTap* keptReturn = nullptr;
    bool tapTaken = false;
    bool returnTapTaken = false;
    // A recording holds what was captured from Record on (recordFromNs) up to Record off
    // (recordUntilNs, 0 while it runs), by the capture's own time: a device that delivers in
    // blocks hands over seconds later what was said before either press. recordCaughtUp is raised
    // by the audio thread once capture from recordUntilNs on has come.
    std::atomic<int64_t> recordFromNs{0};
    // When Play last started a clip that did not play before (monotonic ns).
    std::atomic<int64_t> clipFromNs{0};
    std::atomic<int64_t> recordUntilNs{0};
    std::atomic<bool> recordCaughtUp{false};
    // The longest wait for capture in this run of the devices, in ns (audio thread writes).
    std::atomic<int64_t> longestCaptureGapNs{0};

    // Notices from the audio thread, delivered by noticeTimer on the GUI thread.
    std::atomic<bool> redrawRecordPending{false};
    std::atomic<bool> redrawPlayPending{false};
    std::atomic<int> playPositionPending{-1};
    QTimer* noticeTimer = nullptr;

    // Recording and playback (clivefiles.cpp). recordMutex keeps the record tick and the
    // writers' replacement and finishing apart; playMutex the play tick and the play list.
    initpublish playPublish = {};
    QMutex recordMutex;
    QMutex playMutex;
    int recordTicks = 0;
    std::atomic<int64_t> lastLost{0};
    std::atomic<int64_t> lastFailed{0};
    int64_t reportedOverruns = 0;
    int64_t reportedWriteErrors = 0;
    bool lowDiskEpisode = false;
    // The last recording was stopped by a failed write; automatic recording waits for the next call.
    bool stoppedByWriteFailure = false;
};

// The one engine owner of the program.
extern CLiveLib* ControlLiveLib;

// Poll counter of the ringing and calling blink.
extern int blinkcnt;

// CLOCK_MONOTONIC in ns, for the worker's figures.
int64_t WorkerClockNs();

// The TOS or IPv6 traffic-class byte of a station's QoS value.
int QosTosByte(int q);

// The send function placed in the engine's set-up record: SendUDP of ControlLiveLib.
int SSendUDP(const unsigned char* data, int length);

// Does nothing: kept for the callers that expect it.
void TestReverb(int* samples, int length);
