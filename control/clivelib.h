// The engine owner: creates, configures, restarts and destroys the audio engine from the chosen
// station and the settings, owns the ALSA devices and the audio thread, moves audio between the
// devices and the engine, and reports to the windows through signals.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <cstdint>

#include "CAudioL.h"
#include "LiveLib.h"
#include "stations/StationProfile.h"

class QMessageBox;
class QSettings;
class TimerThread;
class recordfile;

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
    CannotConnect = 8,          // reserved: handled by the live screen, emitted by nothing
    CalleeOffline = 9,
    CalleeDeclined = 10,
    CalleeBusy = 11,
    FormatRefused = 12,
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
    Inviting = 25,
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

// Text Connect shows when no station has been chosen.
QString NoStationMessage();

// Test seams on the audio path: what reached the engine's input and a stand-in for the engine's
// output while the engine mixes nothing of its own. Called on the audio thread; must not block.
struct AudioPathHooks {
    void* context = nullptr;
    void (*engineInput)(void* context, const int* samples, int frames, int channels) = nullptr;
    void (*engineOutput)(void* context, int* samples, int frames, int channels) = nullptr;
};

// Figures of the audio loop, written by the audio thread and read by anyone.
struct AudioLoopStats {
    std::atomic<int64_t> periods{0};
    std::atomic<int64_t> framesRead{0};
    std::atomic<int64_t> captureXruns{0};
    std::atomic<int64_t> playbackXruns{0};
    std::atomic<int64_t> droppedFrames{0};      // playback frames the device would not take
    std::atomic<int64_t> lastXrunPeriod{-1};    // period count at the last xrun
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

    // ---- test seams -----------------------------------------------------------------------
    void setAudioPathHooks(const AudioPathHooks* hooks) { pathHooks.store(hooks); }
    const AudioLoopStats& audioStats() const { return stats; }
    // The audio loop; runs on the AudioThread.
    void RunAudioLoop();

    // ---- microphone, recording and playback (clivefiles.cpp) ------------------------------
    QString Mic(bool on);
    int Record(bool on);
    int Play(int startMs, bool oneItem);
    void TestAutoRecord();
    QString getRecordRemainTime(QString folder, int channels, int bits, bool showBox);
    int SetRecordFile(QString folder, QString name, int number, QString format);
    QString GetRecordName();
    int SetPlayFile(QString file);
    QString GetPlayName();
    QString ConvertFile(QString file);
    int CheckChannels(FileToPublish* files, int count);
    void updateRecordFile(QString name);
    void checkAutoPlayFile() {}
    void initShowPlay() {}
    void deinitShowPlay() {}
    void MidiOut() {}
    // The play list's item count and the render job record that holds it.
    int playItemCount() const { return playPublish.fileCount; }
    const initpublish& PlayJob() const { return playPublish; }

    // Message boxes go through here: a test replaces the dialog by a function that answers it
    // by clicking one of its buttons.
    static void (*messageBoxHook)(QMessageBox* box);
    // Free bytes of a folder's volume; tests replace it. Null asks the file system.
    qint64 (*freeSpaceHook)(const QString& folder) = nullptr;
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
    QString playFile;
    bool playOneItem = false;
    bool playEnded = false;

    // ---- engine and set-up ---------------------------------------------------------------
    livelib* engine = nullptr;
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
    int playItem = 0;
    int playedSamples = 0;
    int remainingSamples = 0;
    int playStartSample = 0;
    int playSeconds = 0;
    int playMinutes = 0;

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
    void OnAudioError(int error);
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
    void ApplyEngineOptions();
    void TapRecorder(recordfile* file, const int* samples, int frames, int channels);
    void AdvancePlayPosition(int frames);
    QStringList BuildStatusLines(const ConnectionQuality& receive) const;
    void RaiseBusy();
    void LowerBusy();
    int OpenAudioDevices();
    void PrepareRoutes();
    bool RecoverPcm(snd_pcm_t* pcm, int error, bool capture);
    void WritePlayback(const char* data, int frames);
    void FinishPeriod(int64_t startNs);
    // Recording and play-list helpers (clivefiles.cpp).
    QVariant Setting(const char* key, const QVariant& fallback) const;
    void ClearRecordCounters();
    void FreePlayList();
    int ItemLength(int index) const;
    void ShowPlayTime();
    void StopRecorders();
    void ReleaseFilesOnExit();
    int RunBox(QMessageBox* box);
    void ReportRecorderTrouble();

    bool stationChosen = false;
    int gateDepth = 0;
    std::atomic<int> audioInside{0};
    std::atomic<int> workerInside{0};
    const char** extraIdentityArray = nullptr;
    QByteArray builtInPassword;
    QByteArray builtInServer;
    QByteArray builtInUser;
    QByteArray builtInDescription;
    QByteArray userAgent;

    TimerThread* workerPending = nullptr;
    unsigned char* datagramBuffers[2] = {nullptr, nullptr};

    AudioThread* pthread = nullptr;
    char* inputSamples = nullptr;
    char* outputSamples = nullptr;
    int routeIn[kMaxEngineChannels] = {};
    int routeOut[kMaxEngineChannels] = {};
    int routeInCount = 0;
    int routeOutCount = 0;
    int maxPeriodFrames = 0;
    std::atomic<int> audioError{0};
    std::atomic<const AudioPathHooks*> pathHooks{nullptr};
    AudioLoopStats stats;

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
};

// The one engine owner of the program.
extern CLiveLib* ControlLiveLib;

// Does nothing: kept for the callers that expect it.
void TestReverb(int* samples, int length);
