// The engine owner's recording, playback and import: the recording writers and their tick, the
// play list and its tick, the disk-space watch, MPEG import and the names the live screen shows.
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStorageInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DecodeFile.h"
#include "SocketLock.h"
#include "StationFormat.h"
#include "TimerThread.h"
#include "clivelib.h"
#include "filemove.h"
#include "filepublish.h"
#include "pathaccess.h"
#include "playlist.h"
#include "readwavefile.h"
#include "recordfile.h"
#include "uihelpers.h"
#include "xplatform.h"

void (*CLiveLib::messageBoxHook)(QMessageBox* box) = nullptr;

namespace {

// Below this much recording time a recording is refused or stopped.
constexpr qint64 kLowDiskSeconds = 660;
// The record tick checks the disk every this many ticks (about 30 s).
constexpr int kSpaceCheckTicks = 301;
// How far the two files of a recording look for a number free for both.
constexpr int kMaxPairTries = 100000;
// One decoded MPEG audio frame: at most 1152 frames of 2 channels.
constexpr int kImportBlockSamples = 16384 / 4;
const char kNoFile[] = "nonexistentfile.wav";
const char kMissingFile[] = "nonextistentfile.wav";
// The protocol number the incoming-call notice is withdrawn with.
constexpr int kNoticeProtocol = 34;

// Takes down the incoming-call notice and stops its looping ringtone.
void WithdrawCallNotice()
{
    platform.CallStatus(0, QString(), kNoticeProtocol);
}

// WAVE format tags of MPEG audio (Layer I/II and Layer III).
bool IsMpegCoding(int tag)
{
    return tag == 0x50 || tag == 0x55;
}

// What the engine's WAV reader plays: integer PCM of 8 to 32 bits or 32-bit float, 8 to 192 kHz,
// up to its channel count.
bool PlayableWave(const WavProbe::Result& wave)
{
    const bool integer = wave.tag == 1 && wave.bits >= 8 && wave.bits <= 32;
    const bool floating = wave.tag == 3 && wave.bits == 32;
    return wave.format && (integer || floating) && wave.rate >= 8000 && wave.rate <= 192000 &&
           wave.channels >= 1 && wave.channels <= readwavefile::kMaxChannels;
}

bool IsMpegName(const QString& suffix)
{
    return suffix == QLatin1String("mp3") || suffix == QLatin1String("mp2") || suffix == QLatin1String("mus");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------

QVariant CLiveLib::Setting(const char* key, const QVariant& fallback) const
{
    return settings != nullptr ? settings->value(QLatin1String(key), fallback) : fallback;
}

int CLiveLib::RunBox(QMessageBox* box)
{
    CenterBox(box);
    if (messageBoxHook != nullptr) {
        messageBoxHook(box);
        return 0;
    }
    return box->exec();
}

void CLiveLib::ClearRecordCounters()
{
    recordFrames = 0;
    recordSeconds = 0;
    recordMinutes = 0;
}

int CLiveLib::ItemLength(int index) const
{
    const int count = playPublish.fileCount;
    if (playItems == nullptr || index < 0 || index >= count)
        return 0;
    if (count == 1)
        return playPublish.length;
    const FileToPublish& item = playItems[index];
    if (item.partCount > 0 && item.parts != nullptr) {
        // A part saved in a play list plays no further than its file reaches now.
        int64_t end = item.parts[0].end;
        if (item.sampleCount > 0 && end > int64_t(item.sampleCount)) end = int64_t(item.sampleCount);
        return int(std::max<int64_t>(0, end - item.parts[0].start));
    }
    return int(item.sampleCount);
}

// A count-down of whole seconds shows the time left rounded up: a clip of exactly 90 s starts at
// 1:30, every second is shown for a whole second, and 0:00 comes when nothing is left to play.
int CLiveLib::ShownSeconds(int64_t frames, int rate)
{
    if (frames <= 0 || rate <= 0)
        return 0;
    return int((frames + rate - 1) / rate);
}

void CLiveLib::ShowPlayTime()
{
    int seconds = 0;
    if (playItems != nullptr && playItem < playPublish.fileCount) {
        const int rate = playItems[playItem].sampleRate > 0 ? playItems[playItem].sampleRate : 48000;
        seconds = ShownSeconds(remainingSamples, rate);
    }
    playMinutes = seconds / 60;
    playSeconds = seconds % 60;
}

// Empties the play list. Neither the audio thread nor the engine's player may still read the
// records when they go: playback stops, the audio thread is waited for and the player dropped.
void CLiveLib::FreePlayList() {
    StopPlayer(true);
}

// Playback stops and the engine's player drops its job, with the audio thread waited for: nothing
// reads the play list's records afterwards. The list itself goes only when `freeList`.
void CLiveLib::StopPlayer(bool freeList) {
    const bool wasPlaying = playing;
    {
        QMutexLocker lock(&playMutex);
        playing = false;
        RaiseBusy();
        if (engine != nullptr) {
            engine->PlayRun(false);
            initplay none;
            memset(&none, 0, sizeof none);
            engine->PlayInit(none);
        }
        LowerBusy();
        if (freeList) {
            playlist::FreeItems(playItems, playPublish.fileCount);
            playItems = nullptr;
            playPublish.files = nullptr;
            playPublish.fileCount = 0;
            playPublish.length = 0;
        }
    }
    if (wasPlaying) {
        emit StartStopTimer(3, 0);
        emit UpdateCall(GetPlayName(), CallCode::PlaybackStopped);
    }
}

// Run by the destructor before the devices close: a recording in progress is finished (its
// header complete) and the play list is released from the player.
void CLiveLib::ReleaseFilesOnExit()
{
    recording = false;
    playing = false;
    RaiseBusy();
    if (engine != nullptr) {
        engine->setOption(OPT_RECORDING, 0);
        engine->PlayRun(false);
        initplay none;
        memset(&none, 0, sizeof none);
        engine->PlayInit(none);
    }
    LowerBusy();
    {
        QMutexLocker lock(&recordMutex);
        StopRecorders();
        delete returnRecorder;
        delete recorder;
        returnRecorder = nullptr;
        recorder = nullptr;
    }
    QMutexLocker lock(&playMutex);
    playlist::FreeItems(playItems, playPublish.fileCount);
    playItems = nullptr;
    playPublish.files = nullptr;
    playPublish.fileCount = 0;
}

// With recordMutex held: the second writer first, then the main one.
void CLiveLib::StopRecorders()
{
    if (returnRecorder != nullptr)
        returnRecorder->StopFile();
    if (recorder != nullptr)
        recorder->StopFile();
}

// Lost audio is told to the user each time it grows (GUI thread: the writers are replaced only
// there, and their figures are atomic). A write that failed (a full disk, a device gone) stops
// the recording at once, through the live screen as the low-disk check stops it, so that the
// screen never shows a recording running that no longer reaches the disk; it is told once per
// recording, however many writes failed before the stop and while the file was finished.
void CLiveLib::ReportRecorderTrouble()
{
    int64_t lost = heldLostFrames.load();
    int64_t failed = 0;
    int rate = recorderRate > 0 ? recorderRate : 48000;
    for (recordfile* r : {recorder, returnRecorder}) {
        if (r == nullptr)
            continue;
        lost += r->DroppedFrames();
        failed += r->WriteErrors();
        rate = r->SampleRate();
    }
    if (lost > reportedOverruns) {
        reportedOverruns = lost;
        emit RecordWarning(tr("The recording could not keep up with the audio: %1 ms were lost.")
                               .arg(lost * 1000 / rate));
    }
    if (failed > reportedWriteErrors) {
        const bool firstFailure = reportedWriteErrors == 0;
        reportedWriteErrors = failed;
        if (recording) {
            emit UpdateCall(QString(), CallCode::StopRecording);
            stoppedByWriteFailure = true;
        }
        if (firstFailure)
            emit RecordWarning(tr("The recording could not be written completely to %1.").arg(recordFolder));
    }
}

// ---------------------------------------------------------------------------------------------
// Microphone
// ---------------------------------------------------------------------------------------------

QString CLiveLib::Mic(bool on)
{
    const int protocol = initLive.protocol;
    const bool sip = IsSipProtocol(protocol);
    const int state = connectionState;
    // Compatibility mode 3 keeps a connected microphone open and only mutes it.
    const bool muteOnly = initLive.mayahMode == 3 && state != ConnState::Idle;
    if (!on) {
        if (muteOnly && talking) {
            inputMuted = true;
            if (engine != nullptr)
                engine->SetInputGain(-100.0, -100.0);
            return QString();
        }
        if (state == ConnState::Idle && !playing && callForwardOn && !callForwardOffText.isEmpty())
            platform.CallForward(callForwardOffText);
        if (protocol == PROTO_VESK) {
            emit LiveActive(false);
            if (state > ConnState::Ready) {
                connectionState = ConnState::Ready;
                WithdrawCallNotice();
                if (engine != nullptr)
                    engine->CallOff();
            }
        }
        if (sip && state >= ConnState::Ready) {
            if (engine != nullptr)
                engine->CallOff();
            // The call's sockets go; the station's advertised ports stay bound for the next call.
            DoNACIPSocket(false, -1);
            connectionState = ConnState::Ready;
            emit UpdateCall(tr("Mic off"), CallCode::Ended);
            WithdrawCallNotice();
        }
        talking = false;
        setAVlivelibOff();
        inputMuted = false;
        if (engine != nullptr) {
            engine->SetInputGain(inputGainDb, inputGainDb);
            if (connectionState == ConnState::Receiving || connectionState == ConnState::Ready)
                Startlivelib(1);
        }
        return QString();
    }

    if (muteOnly && talking) {
        inputMuted = false;
        if (engine != nullptr)
            engine->SetInputGain(inputGainDb, inputGainDb);
        emit UpdateCall(QString(), CallCode::MicOn);
        return QString();
    }
    if (!muteOnly && talking)
        return QString();
    if (state == ConnState::Idle && !playing && callForwardOn && !callForwardOnText.isEmpty())
        platform.CallForward(callForwardOnText);
    if (sip) {
        // Switching the microphone on answers or places the call: the ringing notice goes.
        WithdrawCallNotice();
        const QString server = QString::fromUtf8(station.Server, int(strnlen(station.Server, sizeof station.Server)));
        if (engine == nullptr) {
            Startlivelib(0);
        } else if (state > ConnState::Ready) {
            Startlivelib(2);
        } else if (server.compare(QLatin1String("waitforcall"), Qt::CaseInsensitive) == 0 ||
                   server.compare(QLatin1String("autoanswer"), Qt::CaseInsensitive) == 0) {
            return QStringLiteral("SilentOff");
        } else {
            // A call placed from Ready goes out in the station's own format, whatever the last
            // call took over from its caller (its packet time and jitter word too).
            if (state == ConnState::Ready) TakeStationFormat(&initLive);
            Startlivelib(2);
        }
        // A call goes on air only with an encoder that works: a ringing call is refused (the
        // caller hears the decline), none is placed, and the user is told why. A call that only
        // receives needs none.
        const QString refusal = state == ConnState::Ringing ? (SipCallSends() ? SipSendRefusal() : QString())
                                : state == ConnState::Ready ? EncoderRefusal()
                                                            : QString();
        if (!refusal.isEmpty()) {
            if (state == ConnState::Ringing) CallDismiss();
            return refusal;
        }
    } else {
        Startlivelib(engine != nullptr ? 2 : 0);
    }
    QString message;
    if (!setAVOn(message))
        return message;
    talking = true;
    // A SIP station that has a registrar but no user name cannot call: the live screen switches
    // the microphone off again.
    if (CheckNACIP() == 1)
        return QStringLiteral("MicOff");

    if (protocol == PROTO_VESK) {
        emit LiveActive(true);
        if (state <= ConnState::Registering || micAndCue) {
            emit UpdateCall(QString(), CallCode::MicOn);
        } else if (state == ConnState::Ringing) {
            // The microphone answers the call: sending starts and the ringing notice goes.
            StartSendingUDP(-1);
            WithdrawCallNotice();
            emit UpdateCall(QString(), CallCode::MicOn);
        } else {
            connectionState = ConnState::Calling;
        }
        if (engine != nullptr)
            Startlivelib(0);
        return QString();
    }
    if (!sip || state <= ConnState::Registering) {
        emit UpdateCall(QString(), CallCode::MicOn);
        return QString();
    }
    if (state == ConnState::Ringing) {
        const int result = engine != nullptr ? engine->TakeCall() : -1;
        return result == 0 ? QString()
                           : GetLibConnectError(result, QString::fromUtf8(station.name,
                                                                          int(strnlen(station.name, sizeof station.name))));
    }
    if (state == ConnState::Ready) {
        const QByteArray server(initLive.server != nullptr ? initLive.server : "");
        const QByteArray callee = server.contains('@') ? server.left(server.indexOf('@')) : server;
        if (initLive.user != nullptr && callee == QByteArray(initLive.user))
            return tr("You can not call yourself");
        if (initLive.encoderType == ENC_FOLLOW_CALLER)
            return tr("No Codec format set.\nIt's set at \"Follow Caller\"");
        const int result = SendInvite();
        if (result != 0)
            return GetLibConnectError(result, QString::fromUtf8(station.name, int(strnlen(station.name, sizeof station.name))));
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------
// Recording set-up and names
// ---------------------------------------------------------------------------------------------

int CLiveLib::TestRecordFolder(QString folder)
{
    recordfile probe(folder, QStringLiteral("testikel"), -1, QStringLiteral("%b_%n"));
    if (!probe.error)
        return 0;
    emit DefaultRecordingFolderError(folder);
    return 1;
}

int CLiveLib::SetRecordFile(QString folder, QString name, int number, QString format)
{
    if (recording)
        return 0;
    ClearRecordCounters();
    if (format.isEmpty()) {
        format = QStringLiteral("%b_%n");
        number = -1;
    }
    if (format.contains(QLatin1String("%d"))) {
        name = QString::fromUtf8(station.name, int(strnlen(station.name, sizeof station.name)));
        number = -1;
    }
    const bool separate = recordSource == 5;
    auto* main = new recordfile(folder, name, number, separate ? format + QStringLiteral(".out") : format);
    if (main->error) {
        emit DefaultRecordingFolderError(folder);
        delete main;
        return 1;
    }
    recordfile* second = nullptr;
    if (separate) {
        second = new recordfile(folder, name, number, format + QStringLiteral(".in"));
        if (second->error) {
            delete second;
            second = nullptr;
        }
        PairRecorderNumbers(main, second, folder, name, format);
    }
    recordFolder = folder;
    recordName = name;
    recordTemplate = format;
    recordFileNumber = main->Number();
    {
        QMutexLocker lock(&recordMutex);
        delete recorder;
        delete returnRecorder;
        recorder = main;
        returnRecorder = second;
    }
    ClearRecordCounters();
    return 0;
}

void CLiveLib::PairRecorderNumbers(recordfile* main, recordfile* second, const QString& folder,
                                   const QString& name, const QString& format) {
    if (main == nullptr || second == nullptr || !format.contains(QLatin1String("%n"))) return;
    const QString mainFormat = format + QStringLiteral(".out");
    const QString secondFormat = format + QStringLiteral(".in");
    int number = std::max(main->Number(), second->Number());
    for (int tries = 0; tries < kMaxPairTries && number < INT_MAX - 1; ++tries, ++number) {
        main->ConstructFilename(folder, name, number, mainFormat);
        second->ConstructFilename(folder, name, number, secondFormat);
        if (!QFileInfo::exists(main->FullFileName()) && !QFileInfo::exists(second->FullFileName())) return;
    }
}

CLiveLib::StoppedFile CLiveLib::StopWriter(recordfile* writer) {
    StoppedFile file;
    file.kept = writer->StopFile() == 1;
    file.taken = writer->FramesTaken();
    file.name = QFileInfo(writer->FullFileName()).fileName();
    return file;
}

// The record tap runs only while the microphone is on: a recording file that took no audio is
// removed, and the user learns which and why. A file whose audio could not be written is told
// by its write failure instead. In the two-file mode one file may take audio while the other
// takes none: the one removed is named beside the one kept.
QString CLiveLib::EmptyRecordingNotice(const StoppedFile& main, const StoppedFile* second) const {
    const bool mainEmpty = !main.kept && main.taken == 0;
    const bool secondEmpty = second != nullptr && !second->kept && second->taken == 0;
    if (mainEmpty && (second == nullptr || secondEmpty)) {
        return (talking ? tr("Nothing was recorded: Record was stopped before any audio arrived.")
                        : tr("Nothing was recorded: the microphone was off while Record was on, and "
                             "a recording takes audio only while the microphone is on.")) +
               QLatin1Char('\n') +
               (second == nullptr
                    ? tr("The empty recording %1 was removed.").arg(main.name)
                    : tr("The empty recordings %1 and %2 were removed.").arg(main.name, second->name));
    }
    if (second == nullptr) return QString();
    if (secondEmpty && main.kept)
        return tr("Nothing of the return audio was recorded: none reached the recording while Record was "
                  "on.") +
               QLatin1Char('\n') +
               tr("The empty recording %1 was removed; %2 keeps the sent audio.")
                   .arg(second->name, main.name);
    if (mainEmpty && second->kept)
        return tr("Nothing of the sent audio was recorded: none reached the recording while Record was on.") +
               QLatin1Char('\n') +
               tr("The empty recording %1 was removed; %2 keeps the return audio.")
                   .arg(main.name, second->name);
    return QString();
}

void CLiveLib::FollowRecorderNumber() {
    if (recorder == nullptr || recorder->Number() == recordFileNumber) return;
    recordFileNumber = recorder->Number();
    emit RecordFileIncremented(recordFileNumber);
}

QString CLiveLib::GetRecordName()
{
    QString text = recordTemplate;
    text.replace(QLatin1String("%t"), QLatin1String("(..)"));
    text.replace(QLatin1String("%s"), QLatin1String("(..)"));
    text.replace(QLatin1String("%n"), QLatin1String("(%n)"));
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString number = recordFileNumber <= 99
                               ? QStringLiteral("%1").arg(recordFileNumber, 3, 10, QLatin1Char('0'))
                               : QString::number(recordFileNumber);
    text.replace(QLatin1String("%n"), number);
    text.replace(QLatin1String("%b"), recordName);
    text.replace(QLatin1String("%i"), recordName);
    text.replace(QLatin1String("%d"), QString::fromUtf8(station.name, int(strnlen(station.name, sizeof station.name))));
    return text;
}

void CLiveLib::updateRecordFile(QString name)
{
    if (recordName.isEmpty())
        return;
    const bool caller = recordTemplate.contains(QLatin1String("%i"));
    const bool numbered = recordTemplate.contains(QLatin1String("%n"));
    if (!caller && !numbered)
        return;
    if (numbered && !recordTemplate.contains(QLatin1String("%s")))
        recordFileNumber = -1;
    if (!name.isEmpty() && caller) {
        QString id = name.section(QLatin1Char('@'), 0, 0);
        id.remove(QLatin1String(":0000"));
        id.replace(QLatin1Char('.'), QLatin1Char('-'));
        recordName = id;
    }
    SetRecordFile(recordFolder, recordName, recordFileNumber, recordTemplate);
}

// ---------------------------------------------------------------------------------------------
// Recording
// ---------------------------------------------------------------------------------------------

int CLiveLib::Record(bool on, QString* message) {
    if (recorder == nullptr)
        return 1;
    if (!on) {
        if (!recording)
            return 0;
        TakeCaptureUpToNow();
        if (engine != nullptr)
            engine->setOption(OPT_RECORDING, 0);
        recording = false;
        // The audio thread leaves its callback before the writers finish: no block arrives
        // while the last slots are written. Only then do the edges go: a block that saw the
        // recording still on is cut at Record off.
        RaiseBusy();
        LowerBusy();
        recordUntilNs = 0;
        recordFromNs = 0;
        setAVlivelibOff();
        emit StartStopTimer(1, 0);
        emit UpdateCall(GetRecordName(), CallCode::RecordingStopped);
        StoppedFile main, second;
        const bool separate = returnRecorder != nullptr;
        {
            // Waits for a record tick that is writing, so the writers finish alone.
            QMutexLocker lock(&recordMutex);
            if (separate) second = StopWriter(returnRecorder);
            main = StopWriter(recorder);
        }
        const QString done = recorder->FullFileName();
        const int used = recorder->Number();
        ReportRecorderTrouble();
        if (message != nullptr) *message = EmptyRecordingNotice(main, separate ? &second : nullptr);
        if (!main.kept && !second.kept) {
            ClearRecordCounters();
            emit RecordFileIncremented(recordFileNumber);
            return 0;
        }
        if (main.kept && !playing && autoLoadRecording) SetPlayFile(done);
        // The writer may have moved past a taken number: the next one follows the number used,
        // also when only the return file of the two was kept (it carries that number).
        recordFileNumber = used + 1;
        SetRecordFile(recordFolder, recordName, recordFileNumber, recordTemplate);
        emit RecordFileIncremented(recordFileNumber);
        return 0;
    }
    if (recording)
        return 0;
    // What was captured before this press is not the recording's, though a device that delivers
    // in blocks may hand it over later.
    const int64_t pressed = WorkerClockNs();
    if (engine == nullptr)
        Startlivelib(0);
    int channels;
    if (recordSource == 4) {
        channels = 2;
    } else if (recordSource == 6) {
        channels = initLive.inputChannels;
    } else {
        channels = Setting("Options/RecordNrChannels", 0).toInt();
        if (channels == 0)
            channels = initLive.channels;
    }
    const int bits = Setting("Options/RecordNrBits", 16).toInt();
    if (getRecordRemainTime(recordFolder, channels, bits, true).isEmpty())
        return 1;
    // Without working devices nothing would ever reach the file: the start fails before the
    // file exists. Opened first, the devices also settle the rate the file is written at.
    QString audioError;
    if (!OpenAudioForFiles(audioError)) {
        if (message != nullptr) *message = audioError;
        return 1;
    }
    initplay format;
    memset(&format, 0, sizeof format);
    format.channels = channels;
    format.sampleRate = initLive.inputRate;
    format.bitsPerSample = bits;
    format.fileCount = 0;
    {
        QMutexLocker lock(&recordMutex);
        // Files may have come into the folder since the set-up: the pair stays one number.
        PairRecorderNumbers(recorder, returnRecorder, recordFolder, recordName, recordTemplate);
        // A file that cannot be opened is reported and never counts as a recording.
        bool started = recorder->StartFile(&format) == 0;
        if (started && returnRecorder != nullptr && returnRecorder->StartFile(&format) != 0) {
            recorder->StopFile();
            started = false;
        }
        if (!started) {
            lock.unlock();
            setAVlivelibOff();
            emit DefaultRecordingFolderError(recordFolder);
            return 1;
        }
        recordTicks = 0;
        lastLost = 0;
        lastFailed = 0;
    }
    reportedOverruns = 0;
    reportedWriteErrors = 0;
    stoppedByWriteFailure = false;
    heldLostFrames = 0;
    recorderRate = recorder->SampleRate();
    ClearRecordCounters();
    FollowRecorderNumber();
    recordUntilNs = 0;
    recordFromNs = pressed;
    recording = true;
    if (engine != nullptr)
        engine->setOption(OPT_RECORDING, 1);
    emit StartStopTimer(0, 100);
    emit UpdateCall(GetRecordName(), CallCode::RecordingStarted);
    // Armed with the microphone off, the recording stays empty until it goes on (whatever the
    // recording source: the tap takes the return audio only while talking, too).
    if (message != nullptr && !talking)
        *message =
            tr("Record is on, but nothing is recorded while the microphone is off.\n"
               "The recording begins when the microphone is switched on.");
    return 0;
}

// Capture that was due before now may still be on its way: a device that delivers in blocks (a
// sound server whose source hands out seconds at a time) brings what was said before the press up
// to a block later. The audio thread says when capture from the press on has come; the wait is no
// longer than twice the longest time capture has taken to come in this run (and at most a few
// seconds: a device that stopped delivering loses only what it never gave). On a sound card it
// lasts a period or two.
void CLiveLib::TakeCaptureUpToNow() {
    recordCaughtUp.store(false, std::memory_order_release);
    const int64_t start = WorkerClockNs();
    recordUntilNs.store(start, std::memory_order_release);
    if (!AudioIsOn || !talking || pthread == nullptr) return;
    constexpr int64_t kMs = 1000000;
    const int64_t most = std::min<int64_t>(2 * longestCaptureGapNs.load() + 200 * kMs, 5200 * kMs);
    while (!recordCaughtUp.load(std::memory_order_acquire) && AudioIsOn && WorkerClockNs() - start < most)
        QThread::usleep(1000);
}

// The record tick, on its own thread: moves the buffered audio to disk. The disk-space check
// and every message go to the GUI thread.
void CLiveLib::myrecordTimer()
{
    QMutexLocker lock(&recordMutex);
    if (recorder != nullptr)
        recorder->writeBuff();
    if (returnRecorder != nullptr)
        returnRecorder->writeBuff();
    if (recorder == nullptr)
        return;
    if (++recordTicks % kSpaceCheckTicks == 0)
        QMetaObject::invokeMethod(this, "checkRecordSpace", Qt::QueuedConnection);
    const int64_t lost = recorder->DroppedFrames() +
                         (returnRecorder != nullptr ? returnRecorder->DroppedFrames() : 0) +
                         heldLostFrames.load();
    const int64_t failed = recorder->WriteErrors() + (returnRecorder != nullptr ? returnRecorder->WriteErrors() : 0);
    if (lost != lastLost.exchange(lost) || failed != lastFailed.exchange(failed))
        QMetaObject::invokeMethod(this, "reportRecordTrouble", Qt::QueuedConnection);
}

void CLiveLib::checkRecordSpace()
{
    if (recorder != nullptr && recording)
        getRecordRemainTime(QString(), -1, -1, false);
}

void CLiveLib::reportRecordTrouble()
{
    ReportRecorderTrouble();
}

void CLiveLib::TestAutoRecord()
{
    if (!autoRecord)
        return;
    const bool wanted = talking && connectionState == ConnState::Sending;
    // A recording stopped because its writes failed is not started again during the same call:
    // each new start would fail the same way (the disk check need not see a failing device or
    // a quota).
    if (!wanted) stoppedByWriteFailure = false;
    if (recording == wanted)
        return;
    const QString free = getRecordRemainTime(QString(), -1, -1, false);
    if (free.isEmpty())
        return;
    // While the disk is low a start request would only raise the refusal box on every tick.
    if (wanted && (lowDiskEpisode || stoppedByWriteFailure)) return;
    emit UpdateCall(QString(), wanted ? CallCode::StartRecording : CallCode::StopRecording);
}

QString CLiveLib::getRecordRemainTime(QString folder, int channels, int bits, bool showBox)
{
    if (folder.isEmpty())
        folder = recordFolder;
    const qint64 freeBytes = freeSpaceHook != nullptr ? freeSpaceHook(folder) : QStorageInfo(folder).bytesAvailable();
    if (freeBytes < 0)
        return tr("no size info");
    const bool periodic = channels == -1;
    QString label;
    if (periodic) {
        label = tr("Free");
        if (Setting("Options/ReturnStreamRecording", 0).toInt() == 6) {
            channels = initLive.inputChannels;
        } else {
            channels = Setting("Options/RecordNrChannels", 0).toInt();
            if (channels == 0)
                channels = initLive.channels;
        }
    } else {
        label = tr("Remaining");
        if (channels == 0)
            channels = initLive.channels;
        else if (channels == -2)
            channels = initLive.inputChannels;
    }
    if (bits == -1)
        bits = Setting("Options/RecordNrBits", 16).toInt();
    const qint64 bytesPerSample = bits >= 8 ? bits / 8 : 2;
    const qint64 rate = initLive.inputRate > 0 ? initLive.inputRate : 48000;
    qint64 seconds = freeBytes;
    if (channels > 1)
        seconds /= channels;
    seconds = seconds / bytesPerSample / rate;
    const qint64 minutes = seconds / 60;
    const bool low = seconds < kLowDiskSeconds;
    const QString html =
        QStringLiteral("<html><head/><body><p><span style=\" color:%4;\">%1: %2h:%3m</span></p></body></html>")
            .arg(label)
            .arg(minutes / 60)
            .arg(minutes % 60)
            .arg(low ? QStringLiteral("red") : QStringLiteral("#00b000"));
    if (!low) {
        if (periodic)
            lowDiskEpisode = false;
        return html;
    }
    emit UpdateCall(QString(), CallCode::StopRecording);
    const QString message = tr("Disk space reached lower limit of %1m").arg(minutes);
    bool box = showBox;
    if (periodic) {
        // One alarm per low-disk episode, not one per check.
        box = !lowDiskEpisode;
        if (box && engine != nullptr)
            engine->StartDTMFTone(1, 800);
        lowDiskEpisode = true;
    }
    if (!box)
        return html;
    QMessageBox stop(QMessageBox::Critical, tr("Stop"), message, QMessageBox::Ok);
    RunBox(&stop);
    return QString();
}

// ---------------------------------------------------------------------------------------------
// Play list and playback
// ---------------------------------------------------------------------------------------------

// The items of a play list file, or the one item of a WAV or BWF file; null with a count of 0
// when there is nothing to play in it.
FileToPublish* CLiveLib::ReadPlayItems(const QString& chosen, bool list, int* count) {
    *count = 0;
    if (list) {
        playlist reader;
        const int n = reader.LoadFile(chosen, false);
        FileToPublish* items = n > 0 ? playlist::CopyItems(reader.Items(), n) : nullptr;
        *count = items != nullptr ? n : 0;
        return items;
    }
    if (!QFileInfo::exists(chosen)) return nullptr;
    auto* item = static_cast<FileToPublish*>(calloc(1, sizeof(FileToPublish)));
    if (item == nullptr) return nullptr;
    playlist::SetPath(item, chosen);
    *count = 1;
    return item;
}

// The render engine reads every item's header: rates, channels, lengths and levels, the list's
// total length and its result code.
void CLiveLib::ReadPlayHeaders(initpublish* publish, FileToPublish* items, int count, bool list) {
    memset(publish, 0, sizeof *publish);
    publish->outputKind = -1;
    publish->startItem = list ? -1 : 0;
    publish->startPosition = -1;
    publish->fileCount = count;
    publish->files = items;
    if (count > 0) filepublish reader(publish);
}

// What SetPlayFile would answer for `file`, found without touching the play list: 0 when it
// plays; 1 when it names nothing to play; otherwise the render engine's result.
int CLiveLib::ProbePlayFile(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    const bool list = suffix == QLatin1String("lpl");
    if (!list && suffix != QLatin1String("wav") && suffix != QLatin1String("bwf")) return 1;
    int count = 0;
    FileToPublish* items = ReadPlayItems(file, list, &count);
    initpublish probe;
    ReadPlayHeaders(&probe, items, count, list);
    const int result = probe.errorCode != 0 ? probe.errorCode : (count == 0 || probe.length == 0 ? 1 : 0);
    playlist::FreeItems(items, count);
    return result;
}

int CLiveLib::SetPlayFile(QString file)
{
    if (!file.isEmpty()) {
        playItem = 0;
        choiceSinceOut = true;
        if (!QFileInfo::exists(file))
            return 1;
    }
    const QString chosen = file.isEmpty() ? playFile : file;
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    FreePlayList();
    if (!file.isEmpty() && IsMpegName(suffix))
        return 33;
    const bool list = suffix == QLatin1String("lpl");
    const bool single = suffix == QLatin1String("wav") || suffix == QLatin1String("bwf");
    if (!file.isEmpty() && !list && !single)
        return 1;
    if (playFile.isEmpty() && file.isEmpty())
        return 1;

    int count = 0;
    FileToPublish* items = ReadPlayItems(chosen, list, &count);
    if (list ? count > 0 : single && QFileInfo::exists(chosen)) playFile = chosen;
    if (playFile.isEmpty() || !QFileInfo::exists(playFile)) {
        playlist::FreeItems(items, count);
        emit NewPlayFileEditor(QString::fromLatin1(kMissingFile), 0);
        playFile.clear();
        return 1;
    }
    std::vector<FileStamp> stamps = StampsOf(items, count);
    ReadPlayHeaders(&playPublish, items, count, list);
    {
        QMutexLocker lock(&playMutex);
        playItems = items;
    }
    if (playHeadersReadHook) playHeadersReadHook();
    playStamps = std::move(stamps);
    if (count == 0 || playPublish.length == 0 || playPublish.errorCode != 0) {
        const int result = playPublish.errorCode != 0 ? playPublish.errorCode : 1;
        emit NewPlayFileEditor(QString::fromLatin1(kNoFile), 0);
        playFile.clear();
        FreePlayList();
        return result;
    }
    if (playItem >= count)
        playItem = 0;
    remainingSamples = count > 1 ? ItemLength(playItem) : playPublish.length;
    ShowPlayTime();
    if (!file.isEmpty())
        emit NewPlayFileEditor(playFile, playItem);
    return 0;
}

// Taken before the headers are read, never after: reading an item's levels reads its whole file,
// and a file another program finished meanwhile would otherwise bear the stamp of a length never
// read, and play at the old one.
std::vector<FileStamp> CLiveLib::StampsOf(const FileToPublish* items, int count) {
    std::vector<FileStamp> stamps;
    for (int i = 0; items != nullptr && i < count; i++) stamps.push_back(FileStamp::of(items[i].path));
    return stamps;
}

// A file of the list rewritten, replaced or gone since its header was read plays as it is now:
// its header is read again before Play starts, so that the player, the count-down and the
// player's row take its length and rate. A single file takes its parts and levels from the file
// anew; an item of a play list keeps the parts the list holds (the player plays nothing of them
// past the file's end) and takes only its levels anew.
void CLiveLib::RereadChangedItems() {
    const int count = playItems != nullptr ? playPublish.fileCount : 0;
    std::vector<FileStamp> now;
    bool changed = playStamps.size() != size_t(count);
    for (int i = 0; i < count; i++) {
        now.push_back(FileStamp::of(playItems[i].path));
        changed = changed || size_t(i) >= playStamps.size() || now.back() != playStamps[size_t(i)];
    }
    if (!changed || count <= 0) return;
    const bool list = QFileInfo(playFile).suffix().compare(QLatin1String("lpl"), Qt::CaseInsensitive) == 0;
    {
        // The play tick's player may read the records meanwhile.
        QMutexLocker lock(&playMutex);
        for (int i = 0; i < count; i++) {
            if (size_t(i) < playStamps.size() && now[size_t(i)] == playStamps[size_t(i)]) continue;
            FileToPublish& item = playItems[i];
            free(item.levels);
            item.levels = nullptr;
            item.levelCount = 0;
            if (!list) {
                free(item.parts);
                item.parts = nullptr;
                item.partCount = 0;
            }
        }
        ReadPlayHeaders(&playPublish, playItems, count, list);
    }
    if (playHeadersReadHook) playHeadersReadHook();
    playStamps = std::move(now);
}

// The player found nothing to play in the current item from startMs.
QString CLiveLib::NothingToPlayFrom(int startMs) const {
    const FileToPublish& item = playItems[playItem];
    const QString name =
        PathAccess::shownName(QFileInfo(playlist::Path(&item)).fileName()) + QLatin1Char('\n');
    readwavefile reader;
    if (reader.parseheader(item.path) != 0 || reader.length() <= 0 || reader.sampleRate() <= 0)
        return name + tr("It holds no audio this program can play.");
    if (startMs >= 0 && int64_t(reader.sampleRate()) * startMs / 1000 >= reader.length()) return QString();
    return name + tr("The part of it to play lies past the end of the file.");
}

QFileInfo CLiveLib::VideoFileInfo(QFileInfo& file)
{
    return QFileInfo(file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".mp4"));
}

QString CLiveLib::GetPlayName()
{
    QString name = QFileInfo(playFile).completeBaseName();
    if (playItems != nullptr && playPublish.fileCount > 1 && playItem < playPublish.fileCount)
        name += QLatin1Char('/') + playlist::FriendlyName(&playItems[playItem]);
    return name;
}

int CLiveLib::Play(int startMs, bool oneItem, QString* message) {
    if (playItems == nullptr || playPublish.fileCount <= 0) {
        if (startMs != -2 && message != nullptr)
            *message = tr("No file to play is chosen.\nPlease choose a file to play first.");
        return 1;
    }
    if (startMs == -2) {
        // A clip that ended by itself is told so once its last frames have been heard; any stop
        // cuts at once, the wait for those frames too.
        const bool atItsEnd = clipAtItsEnd;
        clipAtItsEnd = false;
        if (!atItsEnd) choiceSinceOut = true;
        playing = false;
        CancelPlayOut();
        if (engine == nullptr)
            return 1;
        emit StartStopTimer(3, 0);
        {
            QMutexLocker lock(&playMutex);
            engine->PlayRun(false);
        }
        // A clip that ended by itself has nothing left: the count-down stays at 0:00 until the
        // next Play or another file. A stop shows the length a Play starts from.
        remainingSamples = atItsEnd ? 0 : ItemLength(playItem);
        ShowPlayTime();
        emit redrawPlay();
        setAVlivelibOff();
        emit UpdateCall(GetPlayName(), CallCode::PlaybackStopped);
        return 0;
    }
    // What was captured before this press carries no part of a clip that starts now, also when it
    // follows one whose last frame has gone out (its tail may still be heard).
    const int64_t pressed = WorkerClockNs();
    const bool afterAnEnd = clipOut || playEnded || playOutTimer->isActive();
    // A new start while the last clip's tail is still heard: that clip's end is not told, but a
    // play list moves on from it as that end would have.
    CancelPlayOut();
    if (clipOut && !choiceSinceOut && !listMovedOn) MoveListOn();
    clipOut = false;
    if (playing)
        emit StartStopTimer(3, 0);
    playEnded = false;
    playOneItem = oneItem;
    if (engine == nullptr)
        Startlivelib(0);
    if (playItem < 0 || playItem >= playPublish.fileCount)
        playItem = 0;
    RereadChangedItems();
    const FileToPublish& item = playItems[playItem];
    initplay request;
    memset(&request, 0, sizeof request);
    request.startItem = playItem;
    request.startPosition = startMs;
    request.channels = initLive.channels;
    request.sampleRate = item.sampleRate;
    request.fileCount = playPublish.fileCount;
    request.files = playItems;
    initplay* status = nullptr;
    {
        QMutexLocker lock(&playMutex);
        engine->PlayInit(request);
        status = engine->PlayStatus();
    }
    if (status == nullptr) {
        QString why = UnplayableItem();
        if (why.isEmpty()) why = NothingToPlayFrom(startMs);
        if (why.isEmpty()) {
            // Asked to start at its very end (the editor's last point, a pause at the end of a
            // clip that got shorter): nothing is left to play from there, so the clip stops as
            // at its end, and the list stays.
            Play(-2, false);
            return 1;
        }
        // Its file went away or cannot be read since it was chosen (gone, or only a header while
        // another program writes it). Told, and the devices and the engine follow the close rule;
        // it stays the play file the screen names, and the next Play reads it anew once it changed
        // (it is back, or complete).
        StopPlayer(false);
        emit redrawPlay();
        setAVlivelibOff();
        if (message != nullptr) *message = tr("The clip could not be started.") + QLatin1Char('\n') + why;
        return 1;
    }
    remainingSamples = status->length >= 1 ? status->length : ItemLength(playItem);
    // After the count it belongs to: the audio thread reads the round first.
    playRound.fetch_add(1, std::memory_order_release);
    ShowPlayTime();
    emit redrawPlay();
    const int rate = item.sampleRate > 0 ? item.sampleRate : 48000;
    if (startMs < 0)
        playStartSample = (item.partCount > 0 && item.parts != nullptr) ? int(item.parts[0].start) : 0;
    else
        playStartSample = int(int64_t(rate) * startMs / 1000);
    playedSamples = playStartSample;
    playAdvanceCarry = 0;
    QString audioError;
    if (!OpenAudioForFiles(audioError)) {
        if (message != nullptr) *message = audioError;
        return 1;
    }
    // Devices that opened at another rate than the engine was built for set it up again; an
    // engine that then cannot take the player would leave Play lit over silence.
    if (!PlayerReady()) {
        setAVlivelibOff();
        if (message != nullptr)
            *message =
                tr("The clip could not be started: the sound could not be set up for the chosen station.\n"
                   "Please check its channels and sample rate.");
        return 1;
    }
    if (!playing || afterAnEnd) clipFromNs = pressed;
    playing = true;
    emit StartStopTimer(2, 50);
    {
        QMutexLocker lock(&playMutex);
        if (engine != nullptr)
            engine->PlayRun(true);
    }
    emit UpdateCall(GetPlayName(), CallCode::PlaybackStarted);
    return 0;
}

// The current item's name and the system's reason when its file does not open, else empty.
// Play renders only that item, so a later one is not the reason.
QString CLiveLib::UnplayableItem() const {
    if (playItems == nullptr || playItem < 0 || playItem >= playPublish.fileCount) return QString();
    const QString path = playlist::Path(&playItems[playItem]);
    const QString refusal = PathAccess::readRefusal(path);
    if (refusal.isEmpty()) return QString();
    return PathAccess::shownName(QFileInfo(path).fileName()) + QLatin1Char('\n') + refusal;
}

bool CLiveLib::PlayerReady() {
    QMutexLocker lock(&playMutex);
    return engine != nullptr && engine->PlayerReady();
}

// The play tick, on its own thread: keeps the player fed. The play list and the engine stay
// put meanwhile (playMutex, and the worker's mutex that every engine rebuild takes).
bool CLiveLib::myplayTimer()
{
    QMutexLocker lock(&playMutex);
    // Taken as every engine rebuild takes it, so a race checker sees the two kept apart too.
    SocketLock engineLock(workerPending != nullptr ? workerPending->mutex : nullptr);
    if (engine != nullptr && engine->PlayCheck(false) == 0) {
        playEnded = true;
        return false;
    }
    playEnded = false;
    return true;
}

void CLiveLib::myplayFileEnd()
{
    // A clip the new engine could not take has not ended: it is stopped and told as failed.
    if (engine == nullptr || !playEnded || clipFailed || playOutTimer->isActive())
        return;
    listMovedOn = false;
    TellClipHandedOver();
    // A repeating player has started its next round behind this one's tail.
    if (engine == nullptr || !playEnded || clipFailed || playOutTimer->isActive())
        return;
    PlayOutThenEnd();
}

// Once per clip, as soon as its last frame has gone to the device: by the output side's count
// while only the outputs play the clip, by the player's end where the input leads it (what is sent
// may still hold the clip's end when the outputs' count runs out).
void CLiveLib::TellClipHandedOver()
{
    if (clipOut)
        return;
    clipOut = true;
    choiceSinceOut = false;
    listMovedOn = false;
    emit ClipHandedOver();
}

// The list goes on with its next item, or its first after the last.
void CLiveLib::MoveListOn()
{
    listMovedOn = true;
    const int count = playPublish.fileCount;
    if (count <= 1 || playOneItem)
        return;
    playItem = playItem + 1 >= count ? 0 : playItem + 1;
    remainingSamples = ItemLength(playItem);
    ShowPlayTime();
    emit PlayListFileNrUpdated(playItem);
}

// The clip's last frames have been heard: Play goes off, and a play list moves on.
void CLiveLib::ReportClipEnd()
{
    if (engine == nullptr || !playEnded || clipFailed)
        return;
    clipAtItsEnd = true;
    emit StopPlay();
    clipAtItsEnd = false;
    // Unless a Play inside the stop has moved the list on already, or an item was chosen.
    if (!choiceSinceOut && !listMovedOn)
        MoveListOn();
    playEnded = false;
}

void CLiveLib::NewPlaylistStart(int nr)
{
    if (nr >= 0 && nr < playPublish.fileCount) {
        playItem = nr;
        choiceSinceOut = true;
    }
    remainingSamples = ItemLength(playItem);
    ShowPlayTime();
    emit PlayListFileNrUpdated(playItem);
}

void CLiveLib::PlayShow(qint64 ms)
{
    if (ms < 0)
        deinitShowPlay();
    else
        initShowPlay();
}

// ---------------------------------------------------------------------------------------------
// Import and rendering questions
// ---------------------------------------------------------------------------------------------

QString CLiveLib::ConvertFile(QString file)
{
    QString error;
    const QString result = ConvertFile(file, &error);
    convertError = error;
    return result;
}

QString CLiveLib::ConvertFile(const QString& file, QString* error)
{
    error->clear();
    if (converting) {
        *error = tr("Another file is being imported. Import this one when it is done.");
        return file;
    }
    converting = true;
    const WavProbe::Result wave = WavProbe::ofFile(file);
    // A RIFF file holding MPEG audio is decoded like any MPEG file; the decoder's own WAV test
    // refuses such a coding without writing to it.
    const QString result = wave.riff && !IsMpegCoding(wave.tag) ? ImportWave(file, wave, error)
                                                                : DecodeMpeg(file, error);
    converting = false;
    return result;
}

void CLiveLib::ReportConvertProgress(int percent)
{
    emit convertProgress(percent);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Only what the engine's reader plays is worth a copy: why a RIFF file is not, or nothing.
QString CLiveLib::WaveRefusal(const WavProbe::Result& wave) const
{
    const bool pcm = wave.tag == 1 || wave.tag == 3;
    if (wave.format ? !PlayableWave(wave) : wave.tag != 0 && !pcm)
        return tr("The WAV file holds audio this program cannot play (channels: %1, bits: %2, "
                  "rate: %3 Hz, format: %4).")
            .arg(wave.channels)
            .arg(wave.bits)
            .arg(wave.rate)
            .arg(wave.tag);
    if (!wave.format)
        return tr("The file holds no audio this program can import.");
    if (!wave.complete)
        return tr("The WAV file is not finished: its header does not agree with its length.");
    return QString();
}

// The file is only read here (the engine's reader would append level data to it).
QString CLiveLib::ImportWave(const QString& file, const WavProbe::Result& wave, QString* error)
{
    *error = WaveRefusal(wave);
    if (!error->isEmpty())
        return file;
    const QFileInfo source(file);
    // The copy keeps the file's name; a WAV named otherwise (such as ".mp2") gets ".wav", which
    // the player and the editor list.
    const QString suffix = source.suffix().toLower();
    const QString name = suffix == QLatin1String("wav") || suffix == QLatin1String("bwf")
                             ? source.fileName()
                             : source.completeBaseName() + QStringLiteral(".wav");
    if (!recordFolder.isEmpty() && name == source.fileName() &&
        source.canonicalPath() == QFileInfo(recordFolder).canonicalFilePath())
        return source.absoluteFilePath();
    // Events run during the copy: what it reports names the folder it was made for.
    const QString folder = recordFolder;
    int code = 0;
    const QString copy = folder.isEmpty()
                             ? QString()
                             : FileMove::copyInto(source.absoluteFilePath(), folder, name, &code,
                                                  [this](int percent) { ReportConvertProgress(percent); });
    if (copy.isEmpty()) {
        *error = tr("The recording folder %1 cannot be written: %2")
                     .arg(folder, QString::fromLocal8Bit(strerror(code != 0 ? code : EACCES)));
        return file;
    }
    ReportConvertProgress(100);
    return copy;
}

QString CLiveLib::DecodeMpeg(const QString& file, QString* error)
{
    if (!QFileInfo(file).isReadable()) {
        *error = tr("The file cannot be read.");
        return file;
    }
    const QString noAudio = tr("The file holds no audio this program can import.");
    const QString unwritable = tr("The recording folder %1 cannot be written: %2");
    DecodeFile decoder(file.toUtf8().constData());
    if (decoder.isWav || decoder.channels <= 0) {
        *error = noAudio;
        return file;
    }
    // The "%b" template never replaces a file: a taken name gets a suffix. Events run between
    // blocks: what the import reports names the folder it writes to.
    const QString folder = recordFolder;
    recordfile writer(folder, QFileInfo(file).baseName(), -1, QStringLiteral("%b"));
    initplay format;
    memset(&format, 0, sizeof format);
    format.channels = decoder.channels;
    format.sampleRate = decoder.sampleRate;
    format.bitsPerSample = 16;
    if (writer.error || writer.StartFile(&format) != 0) {
        *error = unwritable.arg(folder, QString::fromLocal8Bit(strerror(EACCES)));
        return file;
    }
    std::vector<int> copy(kImportBlockSamples);
    for (;;) {
        WavBuf* block = decoder.GetData();
        if (block == nullptr || block->frameCount == 0 || block->samples == nullptr)
            break;
        int samples = int(block->frameCount) * decoder.channels;
        if (samples > kImportBlockSamples)
            samples = kImportBlockSamples - kImportBlockSamples % decoder.channels;
        memcpy(copy.data(), block->samples, sizeof(int) * size_t(samples));
        writer.newdata(copy.data(), samples / decoder.channels, decoder.channels);
        writer.writeBuff();
        if (writer.WriteErrors() > 0 || writer.Overruns() > 0)
            break;
        ReportConvertProgress(int(decoder.Progress()));
    }
    // The end of the stream: the decoder says 100 even when tags after the audio were never read.
    emit convertProgress(int(decoder.Progress()));
    // A decode that gave no audio leaves no file (the writer deletes an empty one): the caller
    // gets its own path back rather than the name of a file that is not there.
    const bool kept = writer.StopFile() != 0;
    if (writer.WriteErrors() > 0 || writer.Overruns() > 0) {
        // A disk that filled up or failed part-way leaves a cut-off copy: it is removed (only
        // the files this writer made; the source is never touched) and the import has failed.
        for (const QString& made : writer.FileNames())
            QFile::remove(made);
        *error = unwritable.arg(folder, QString::fromLocal8Bit(strerror(EIO)));
        return file;
    }
    if (!kept) {
        *error = noAudio;
        return file;
    }
    return writer.FullFileName();
}

int CLiveLib::CheckChannels(FileToPublish* files, int count)
{
    if (files == nullptr || count <= 0)
        return 0;
    bool same = true;
    for (int i = 1; i < count; i++)
        same = same && files[i].channels == files[0].channels;
    if (same)
        return files[0].channels;
    QMessageBox box(QMessageBox::Question, tr("Mixed mono/stereo"),
                    tr("Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?"));
    QPushButton* mono = box.addButton(tr("Mono"), QMessageBox::AcceptRole);
    QPushButton* stereo = box.addButton(tr("Stereo"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    RunBox(&box);
    if (box.clickedButton() == mono)
        return 1;
    if (box.clickedButton() == stereo)
        return 2;
    return 0;
}
