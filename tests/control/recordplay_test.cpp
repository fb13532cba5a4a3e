// The engine owner's recording, play list and import: recording names and folders, a recording
// on the paced device read back by ffprobe, ffmpeg and sox, the disk-space watch and its boxes,
// play lists through the engine's player, MPEG import against ffmpeg's decode, the
// mono/stereo question, and recording and playing without a sound device.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include "../media/MediaTestSupport.h"
#include "AudioThreadCpu.h"
#include "ControlTestSupport.h"
#include "Live2Lib.h"
#include "LivePlay.h"
#include "OnAirSupport.h"
#include "PacedAlsa.h"
#include "PlayTick.h"
#include "TimerThread.h"
#include "WaitFor.h"
#include "WavFiles.h"
#include "playlist.h"
#include "readwavefile.h"
#include "recordfile.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

// Message boxes need a widget application; it gets its own HOME and the offscreen platform.
QApplication* WidgetApp()
{
    static QApplication* app = nullptr;
    if (app == nullptr) {
        static TempDir* home = new TempDir();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home->file("config").c_str(), 1);
        setenv("XDG_DATA_HOME", home->file("data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home->path().c_str(), 1);
        static int argc = 1;
        static char name[] = "recordplay_test";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    }
    return app;
}

// Boxes the owner raised: title, text and the button the test clicked.
struct BoxLog {
    QStringList titles;
    QStringList texts;
    QStringList buttons;
    QString answer;     // text of the button to click; empty clicks the first one
};
BoxLog* boxLog = nullptr;

void AnswerBox(QMessageBox* box)
{
    boxLog->titles << box->windowTitle();
    boxLog->texts << box->text();
    QStringList names;
    QAbstractButton* chosen = nullptr;
    for (QAbstractButton* b : box->buttons()) {
        names << b->text();
        if (chosen == nullptr && (boxLog->answer.isEmpty() || b->text().remove('&') == boxLog->answer))
            chosen = b;
    }
    boxLog->buttons << names.join(QLatin1Char(','));
    if (chosen != nullptr)
        chosen->click();
}

struct BoxScope {
    BoxLog log;
    BoxScope()
    {
        boxLog = &log;
        CLiveLib::messageBoxHook = AnswerBox;
    }
    ~BoxScope()
    {
        CLiveLib::messageBoxHook = nullptr;
        boxLog = nullptr;
    }
};

qint64 freeBytes = 0;

// Qt's font set-up keeps a few bytes of fontconfig for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
qint64 FixedFreeSpace(const QString&) { return freeBytes; }

QString q(const std::string& s) { return QString::fromStdString(s); }

// The record and play ticks as the live screen runs them: threads started and stopped by
// StartStopTimer, whose slots run directly on them.
struct Ticks {
    TimerThread record;
    TimerThread play;
    explicit Ticks(CLiveLib* owner)
    {
        QObject::connect(&record, &TimerThread::timeout, owner, &CLiveLib::myrecordTimer, Qt::DirectConnection);
        QObject::connect(&play, &TimerThread::timeout, owner, [owner] { owner->myplayTimer(); },
                         Qt::DirectConnection);
        QObject::connect(owner, &CLiveLib::StartStopTimer, owner, [this](int which, int ms) {
            TimerThread* t = (which == 0 || which == 1) ? &record : &play;
            if (which == 0 || which == 2) {
                t->start(ms);
            } else {
                t->stop();
                t->wait();
            }
        });
    }
    ~Ticks()
    {
        record.stop();
        play.stop();
        record.wait();
        play.wait();
    }
};

void Pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The microphone switched on as the live screen switches it: the engine built, the devices open.
void MicOn(CLiveLib& owner) {
    owner.Startlivelib(0);
    owner.talking = true;
    QString message;
    ASSERT_TRUE(owner.setAVOn(message)) << message.toStdString();
}

// A 2-channel 48 kHz RTP station on the paced device with the microphone's audio running and
// recordings prepared in `folder`.
void OnAir(CLiveLib& owner, const std::string& folder, const char* name, int recordSource)
{
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&s);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    owner.recordSource = recordSource;
    ASSERT_EQ(owner.SetRecordFile(q(folder), name, -1, "%b_%n"), 0);
    MicOn(owner);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Names and folders
// ---------------------------------------------------------------------------------------------

TEST(RecordSetUp, NamesFoldersAndSeparateFiles)
{
    WidgetApp();
    TempDir dir;
    CLiveLib owner;
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    strcpy_qrn(s.name, "Studio A", sizeof s.name);
    owner.NewProfile(&s);

    struct Case {
        const char* format;
        const char* name;
        int number;
        const char* file;       // the file the writer will write
        const char* shown;      // GetRecordName
    };
    const Case cases[] = {
        {"", "Morning", 7, "Morning_001.wav", "Morning_(001)"},       // empty: "%b_%n" and the next free number
        {"%b_%n", "Morning", 7, "Morning_007.wav", "Morning_(007)"},
        {"my show %n", "x", 120, "my show 120.wav", "my_show_(120)"},
        {"%d_%n", "ignored", 5, "Studio A_001.wav", "Studio A_(001)"},  // the station's name, next free
        {"%b %s", "News", 3, nullptr, "News_(..)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_EQ(owner.SetRecordFile(q(dir.path()), c.name, c.number, c.format), 0);
        ASSERT_NE(owner.recorder, nullptr);
        if (c.file != nullptr)
            EXPECT_EQ(QFileInfo(owner.recorder->FullFileName()).fileName().toStdString(), c.file);
        EXPECT_EQ(owner.GetRecordName().toStdString(), c.shown);
        EXPECT_EQ(owner.recordFolder.toStdString(), dir.path());
    }

    // A folder that cannot be used is reported and the previous writer stays.
    const QString before = owner.recorder->FullFileName();
    QSignalSpy folderError(&owner, &CLiveLib::DefaultRecordingFolderError);
    ASSERT_TRUE(writeFile(dir.file("blocker"), "x", 1));
    EXPECT_EQ(owner.SetRecordFile(q(dir.file("blocker/sub")), "x", -1, "%b_%n"), 1);
    ASSERT_EQ(folderError.count(), 1);
    EXPECT_EQ(folderError.at(0).at(0).toString(), q(dir.file("blocker/sub")));
    ASSERT_NE(owner.recorder, nullptr);
    EXPECT_EQ(owner.recorder->FullFileName(), before);
    EXPECT_EQ(owner.recordFolder.toStdString(), dir.path());

    // Separate files for the outgoing and the return audio.
    owner.recordSource = 5;
    ASSERT_EQ(owner.SetRecordFile(q(dir.path()), "Call", -1, "%b_%n"), 0);
    ASSERT_NE(owner.returnRecorder, nullptr);
    EXPECT_EQ(QFileInfo(owner.recorder->FullFileName()).fileName(), "Call_001.out.wav");
    EXPECT_EQ(QFileInfo(owner.returnRecorder->FullFileName()).fileName(), "Call_001.in.wav");
}

// ---------------------------------------------------------------------------------------------
// A recording on the paced device
// ---------------------------------------------------------------------------------------------

// The microphone is on and the engine sends; the recording takes the outgoing audio into one
// file and the return into another. VESK_RECORD_CALL_SECONDS lengthens the call (60 as on air).
// The engine hands its outgoing record tap over once its receiver exists; until then the
// outgoing file stays empty and is removed, and the return file carries the proof.
TEST(RecordOnAir, OutgoingAndReturnFilesOnThePacedDevice)
{
    WidgetApp();
    const char* env = getenv("VESK_RECORD_CALL_SECONDS");
    const int seconds = env != nullptr ? std::max(2, atoi(env)) : 6;
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.frequency = 1000;
    o.levelDb = -6;
    PacedAlsa dev(o);
    TempDir dir;

    std::string outPath, inPath;
    int64_t tapped = 0;
    // The time between the two presses, as the test saw it from outside (in frames).
    double shortest = 0, longest = 0;
    int64_t xrunsBefore = 0, xrunsAfter = 0;
    bool outgoingTap = false;
    {
        CLiveLib owner;
        Ticks ticks(&owner);
        QSettings settings(q(dir.file("settings.ini")), QSettings::IniFormat);
        settings.setValue("Options/RecordNrBits", 24);
        owner.settings = &settings;
        ASSERT_NO_FATAL_FAILURE(OnAir(owner, dir.file("rec"), "Call", 5));
        outgoingTap = owner.engine->Core()->receiver != nullptr;
        owner.connectionState = ConnState::Sending;
        Pump(300);
        QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
        QSignalSpy numbers(&owner, &CLiveLib::RecordFileIncremented);
        QSignalSpy warnings(&owner, &CLiveLib::RecordWarning);
        xrunsBefore = owner.audioStats().captureXruns.load();
        const auto beforeOn = std::chrono::steady_clock::now();
        ASSERT_EQ(owner.Record(true), 0);
        const auto afterOn = std::chrono::steady_clock::now();
        ASSERT_TRUE(owner.recording);
        outPath = owner.recorder->FullFileName().toStdString();
        inPath = owner.returnRecorder->FullFileName().toStdString();
        Pump(seconds * 1000);
        tapped = owner.recordFrames;
        const auto off = std::chrono::steady_clock::now();
        ASSERT_EQ(owner.Record(false), 0);
        xrunsAfter = owner.audioStats().captureXruns.load();
        const auto inFrames = [](std::chrono::steady_clock::duration d) {
            return std::chrono::duration<double>(d).count() * 48000.0;
        };
        shortest = inFrames(off - afterOn);
        longest = inFrames(off - beforeOn);
        EXPECT_FALSE(owner.recording);
        EXPECT_EQ(warnings.count(), 0) << "no audio lost, no failed write";
        ASSERT_GE(calls.count(), 2);
        EXPECT_EQ(calls.at(0).at(1).toInt(), CallCode::RecordingStarted);
        EXPECT_EQ(calls.at(0).at(0).toString(), "Call_(001)");
        EXPECT_EQ(calls.at(1).at(1).toInt(), CallCode::RecordingStopped);
        ASSERT_EQ(numbers.count(), 1);
        if (outgoingTap) {
            // The next recording is prepared with the next number.
            EXPECT_EQ(numbers.at(0).at(0).toInt(), 2);
            EXPECT_EQ(QFileInfo(owner.recorder->FullFileName()).fileName(), "Call_002.out.wav");
        } else {
            // An empty recording keeps its number and leaves no file.
            EXPECT_EQ(numbers.at(0).at(0).toInt(), 1);
            EXPECT_FALSE(QFileInfo::exists(q(outPath)));
        }
        owner.talking = false;
        owner.setAVlivelibOff();
        owner.settings = nullptr;
    }
    ASSERT_GT(tapped, 0);
    std::vector<std::string> files = {inPath};
    if (outgoingTap)
        files.push_back(outPath);
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const mediatest::Probe probe = mediatest::ffprobe(path);
        ASSERT_TRUE(probe.ok);
        EXPECT_EQ(probe.stream["codec_name"].toString(), "pcm_s24le");
        EXPECT_EQ(probe.stream["channels"].toInt(), 2);
        EXPECT_EQ(probe.stream["sample_rate"].toString(), "48000");
        const long long frames = probe.stream["duration_ts"].toVariant().toLongLong();
        if (path == outPath) {
            // Every frame counted while recording is in the outgoing file, and what was captured
            // before Record off but read after it (a loaded machine may hold the loop up for
            // many periods): the file spans the time between the presses by the capture's own
            // clock, to a period, unless the capture device overran meanwhile.
            EXPECT_GE(frames, tapped);
            EXPECT_LE(frames, longest + 1024.0);
            if (xrunsBefore == xrunsAfter) EXPECT_GE(frames, shortest - 1024.0);
        } else {
            // The return file is tapped as the output is made, from Record on to Record off: the
            // playback side runs up to its buffer (2048 frames) and a period ahead of capture, or
            // behind it when the loop was held up just before a press.
            EXPECT_GE(frames, tapped - 2048 - 1024);
            EXPECT_LE(frames, longest + 2048.0 + 1024.0);
        }
        EXPECT_NEAR(frames / 48000.0, seconds, 0.5);
        EXPECT_EQ(mediatest::soxInfo(path).samples, frames);
        auto chunks = mediatest::riffChunks(readFile(path));
        EXPECT_TRUE(chunks.count("bext"));
        EXPECT_TRUE(chunks.count("levl"));
    }
    if (outgoingTap) {
        // The outgoing file carries the microphone's tone.
        std::vector<int16_t> pcm;
        ASSERT_TRUE(ffmpegDecode(outPath, 48000, 2, &pcm));
        const std::vector<double> left = channelOf(std::vector<int16_t>(pcm.begin() + 48000, pcm.end()), 2, 0);
        EXPECT_NEAR(dominantFrequency(left, 48000), 1000.0, 2.0);
        EXPECT_NEAR(rmsDbfs(left), -6.0, 1.0);
    }
}

namespace {

// Busy threads on every core for as long as it lives: a loaded machine, on which building the
// engine anew takes much longer than on an idle one. They run at the lowest priority, so that
// tests running beside this one on a shared machine are not starved.
class MachineLoad {
public:
    MachineLoad() {
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; i++)
            threads_.emplace_back([this] {
                setpriority(PRIO_PROCESS, pid_t(gettid()), 19);  // this thread alone
                volatile uint64_t x = 0;
                while (!stop_.load(std::memory_order_relaxed)) x = x + 1;
            });
    }
    ~MachineLoad() {
        stop_ = true;
        for (std::thread& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

}  // namespace

// A recording runs with the microphone on while three stations are chosen, each rebuilding the
// engine. The device captures a sine that repeats every 97 frames, a length no device period or
// read is a multiple of: a recording that lost or repeated frames anywhere would break that
// period. So the file must repeat every 97 frames throughout, and hold every frame the audio
// loop captured while it ran and no more, on an idle and on a loaded machine.
TEST(RecordOnAir, EveryCapturedFrameIsKeptWhenStationsAreChosen) {
    WidgetApp();
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded machine" : "idle machine");
        PacedAlsaOptions o;
        o.defaultPcm = "paced";
        o.frequency = 48000.0 / 97.0;
        o.levelDb = -6;
        PacedAlsa dev(o);
        TempDir dir;
        std::string path;
        int64_t atLeast = 0, atMost = 0;
        int64_t captureXruns = 0;
        {
            CLiveLib owner;
            Ticks ticks(&owner);
            QSettings settings(q(dir.file("settings.ini")), QSettings::IniFormat);
            settings.setValue("Options/RecordNrBits", 24);
            owner.settings = &settings;
            // Without the input processing the engine passes the captured samples on as they
            // are (a new engine's DC filter would otherwise start from rest at each choice).
            owner.inputEQ.processOn = 0;
            ASSERT_NO_FATAL_FAILURE(OnAir(owner, dir.file("rec"), "Choice", 0));
            QSignalSpy warnings(&owner, &CLiveLib::RecordWarning);
            std::unique_ptr<MachineLoad> load;
            if (loaded) load.reset(new MachineLoad());
            Pump(300);
            const int64_t xrunsBefore = owner.audioStats().captureXruns.load();
            // Frames read before the start and after the stop bound what may be recorded; those
            // read after the start returned and before the stop was asked must all be recorded.
            const int64_t beforeStart = owner.audioStats().framesRead.load();
            ASSERT_EQ(owner.Record(true), 0);
            const int64_t afterStart = owner.audioStats().framesRead.load();
            path = owner.recorder->FullFileName().toStdString();
            StationProfile stations[] = {MakeStation(PROTO_ICECAST, ENC_MP2, 48000, 2),
                                         MakeStation(PROTO_RTP, ENC_L24, 48000, 2),
                                         MakeStation(PROTO_ICECAST, ENC_MP2, 48000, 2)};
            for (StationProfile& s : stations) {
                Pump(400);
                const int built = owner.enginesBuilt;
                owner.NewProfile(&s);
                ASSERT_NE(owner.engine, nullptr);
                EXPECT_EQ(owner.enginesBuilt, built + 1) << "the engine was not built anew";
            }
            Pump(400);
            const int64_t beforeStop = owner.audioStats().framesRead.load();
            ASSERT_EQ(owner.Record(false), 0);
            atMost = owner.audioStats().framesRead.load() - beforeStart;
            // A read still on its way through the callback when the stop came may miss it.
            atLeast = beforeStop - afterStart - owner.audioStats().largestRead.load();
            captureXruns = owner.audioStats().captureXruns.load() - xrunsBefore;
            EXPECT_EQ(warnings.count(), 0) << warnings.at(0).at(0).toString().toStdString();
            load.reset();
            owner.talking = false;
            owner.setAVlivelibOff();
            owner.settings = nullptr;
        }
        std::vector<int16_t> pcm;
        ASSERT_TRUE(ffmpegDecode(path, 48000, 2, &pcm));
        const int64_t frames = int64_t(pcm.size() / 2);
        EXPECT_GE(frames, atLeast) << "frames captured while recording are missing";
        EXPECT_LE(frames, atMost) << "the recording holds more than was captured";
        // Frames the device itself lost (an overrun on a starved machine) never reached the
        // program; only a run without one shows the sine whole.
        if (captureXruns == 0) {
            int64_t breaks = 0, first = -1;
            for (int64_t i = 0; i + 97 < frames; i++)
                for (int ch = 0; ch < 2; ch++)
                    if (std::abs(pcm[size_t(i + 97) * 2 + ch] - pcm[size_t(i) * 2 + ch]) > 2) {
                        breaks++;
                        if (first < 0) first = i;
                    }
            EXPECT_EQ(breaks, 0) << "the recording's sine breaks first at frame " << first << " of "
                                 << frames;
        }
        EXPECT_GT(frames, 48000);
    }
}

// Closing the program while recording finishes the file: the sizes are patched and the level
// chunk written, so every reader takes it whole.
TEST(RecordOnAir, OwnerDestroyedWhileRecordingFinishesTheFile)
{
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    TempDir dir;
    std::string path;
    {
        CLiveLib owner;
        Ticks ticks(&owner);
        ASSERT_NO_FATAL_FAILURE(OnAir(owner, dir.path(), "Late", 5));
        ASSERT_EQ(owner.Record(true), 0);
        path = owner.returnRecorder->FullFileName().toStdString();
        Pump(1500);
    }
    const auto bytes = readFile(path);
    auto chunks = mediatest::riffChunks(bytes);
    EXPECT_EQ(chunks["RIFF"].size, bytes.size() - 8);
    ASSERT_TRUE(chunks.count("levl"));
    const mediatest::Probe probe = mediatest::ffprobe(path);
    ASSERT_TRUE(probe.ok);
    EXPECT_GT(probe.stream["duration_ts"].toVariant().toLongLong(), 48000);
}

// Quick starts and stops while the tick and the audio thread run: each stop waits for the tick
// and the audio thread, so every file is finished whole and numbered in turn.
TEST(RecordOnAir, RepeatedStartsAndStopsFinishEveryFile)
{
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    TempDir dir;
    CLiveLib owner;
    Ticks ticks(&owner);
    ASSERT_NO_FATAL_FAILURE(OnAir(owner, dir.path(), "Take", 5));
    std::vector<std::string> files;
    for (int i = 0; i < 6; i++) {
        ASSERT_EQ(owner.Record(true), 0);
        files.push_back(owner.returnRecorder->FullFileName().toStdString());
        Pump(150 + 70 * i);
        ASSERT_EQ(owner.Record(false), 0);
    }
    owner.talking = false;
    owner.setAVlivelibOff();
    for (size_t i = 0; i < files.size(); i++) {
        SCOPED_TRACE(files[i]);
        EXPECT_EQ(QFileInfo(q(files[i])).fileName(), QStringLiteral("Take_%1.in.wav").arg(i + 1, 3, 10, QLatin1Char('0')));
        const auto bytes = readFile(files[i]);
        auto chunks = mediatest::riffChunks(bytes);
        EXPECT_EQ(chunks["RIFF"].size, bytes.size() - 8);
        EXPECT_TRUE(chunks.count("levl"));
        EXPECT_GT(chunks["data"].size, 0u);
    }
}

// ---------------------------------------------------------------------------------------------
// Disk space
// ---------------------------------------------------------------------------------------------

TEST(RecordDiskSpace, LimitBoxesOncePerEpisodeAndNoAutoStartWhileLow)
{
    WidgetApp();
    BoxScope boxes;
    TempDir dir;
    CLiveLib owner;
    owner.freeSpaceHook = FixedFreeSpace;
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&s);
    ASSERT_EQ(owner.SetRecordFile(q(dir.path()), "x", -1, "%b_%n"), 0);
    const qint64 perSecond = 48000LL * 2 * 2;    // 2 channels, 16 bits

    // 10 minutes left: refused after a box; exactly 660 seconds: green and allowed.
    freeBytes = perSecond * 600;
    EXPECT_EQ(owner.Record(true), 1);
    ASSERT_EQ(boxes.log.titles.size(), 1);
    EXPECT_EQ(boxes.log.titles.at(0), "Stop");
    EXPECT_EQ(boxes.log.texts.at(0), "Disk space reached lower limit of 10m");
    EXPECT_FALSE(owner.recording);
    freeBytes = perSecond * 660;
    EXPECT_EQ(owner.getRecordRemainTime(q(dir.path()), 2, 16, true),
              "<html><head/><body><p><span style=\" color:#00b000;\">Remaining: 0h:11m</span></p></body></html>");
    freeBytes = perSecond * 659;
    EXPECT_EQ(owner.getRecordRemainTime(q(dir.path()), 2, 16, false),
              "<html><head/><body><p><span style=\" color:red;\">Remaining: 0h:10m</span></p></body></html>");
    EXPECT_EQ(boxes.log.titles.size(), 1);

    // The periodic check: one box per low-disk episode, however often it runs.
    QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
    for (int i = 0; i < 5; i++)
        owner.getRecordRemainTime(QString(), -1, -1, false);
    EXPECT_EQ(boxes.log.titles.size(), 2);
    EXPECT_EQ(calls.count(), 5);    // each asks the live screen to stop recording
    // Automatic recording does not ask to start while the disk is low.
    owner.autoRecord = true;
    owner.talking = true;
    owner.connectionState = ConnState::Sending;
    calls.clear();
    for (int i = 0; i < 5; i++)
        owner.TestAutoRecord();
    for (const auto& c : calls)
        EXPECT_NE(c.at(1).toInt(), CallCode::StartRecording);
    EXPECT_EQ(boxes.log.titles.size(), 2);
    // Space comes back: the episode ends, automatic recording asks to start, and a later
    // shortage warns again.
    freeBytes = perSecond * 3600;
    calls.clear();
    owner.TestAutoRecord();
    ASSERT_EQ(calls.count(), 1);
    EXPECT_EQ(calls.at(0).at(1).toInt(), CallCode::StartRecording);
    freeBytes = perSecond * 30;
    owner.getRecordRemainTime(QString(), -1, -1, false);
    EXPECT_EQ(boxes.log.titles.size(), 3);
    freeBytes = -1;
    EXPECT_EQ(owner.getRecordRemainTime(QString(), -1, -1, false), "no size info");
    owner.talking = false;
}

// ---------------------------------------------------------------------------------------------
// Play lists
// ---------------------------------------------------------------------------------------------

namespace {

struct PlayFixture {
    TempDir dir;
    std::vector<std::string> wavs;
    PlayFixture()
    {
        // Three files of different tones and lengths, made by sox.
        const int tones[] = {300, 700, 1500};
        const double lengths[] = {1.0, 0.8, 0.6};
        for (int i = 0; i < 3; i++) {
            std::string path = dir.file("tone" + std::to_string(i) + ".wav");
            std::string cmd = "sox -n -r 48000 -c 2 -b 16 '" + path + "' synth " + std::to_string(lengths[i]) +
                              " sine " + std::to_string(tones[i]) + " vol 0.5";
            EXPECT_EQ(runCommand(cmd), 0) << cmd;
            wavs.push_back(path);
        }
    }
    // A list of the three with parts: item 0 frames [4800, 28800), item 1 whole, item 2 [0, 9600).
    std::string writeList()
    {
        FilePart p0 = {4800, 28800};
        FilePart p2 = {0, 9600};
        FileToPublish items[3];
        memset(items, 0, sizeof items);
        for (int i = 0; i < 3; i++) {
            playlist::SetPath(&items[i], q(wavs[i]));
            playlist::SetFriendlyName(&items[i], QStringLiteral("Tone %1").arg(i));
        }
        items[0].partCount = 1;
        items[0].parts = &p0;
        items[0].sampleCount = 48000;
        items[1].sampleCount = 38400;
        items[2].partCount = 1;
        items[2].parts = &p2;
        items[2].sampleCount = 28800;
        playlist list;
        EXPECT_EQ(list.NewFile(q(dir.file("show.lpl")), 3, items), 0);
        return dir.file("show.lpl");
    }
};

}  // namespace

TEST(PlayFiles, SetPlayFileAnswers)
{
    WidgetApp();
    PlayFixture f;
    CLiveLib owner;
    QSignalSpy shown(&owner, &CLiveLib::NewPlayFileEditor);
    ASSERT_TRUE(writeFile(f.dir.file("song.MP3"), "x", 1));
    ASSERT_TRUE(writeFile(f.dir.file("notes.txt"), "x", 1));
    ASSERT_EQ(runCommand("cp '" + f.wavs[0] + "' '" + f.dir.file("LOUD.WAV") + "'"), 0);
    EXPECT_EQ(owner.SetPlayFile(q(f.dir.file("song.MP3"))), 33);
    EXPECT_EQ(owner.SetPlayFile(q(f.dir.file("absent.wav"))), 1);
    EXPECT_EQ(owner.SetPlayFile(q(f.dir.file("notes.txt"))), 1);
    ASSERT_EQ(owner.SetPlayFile(q(f.dir.file("LOUD.WAV"))), 0);
    EXPECT_EQ(owner.playItemCount(), 1);
    EXPECT_EQ(owner.PlayJob().length, 48000);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), q(f.dir.file("LOUD.WAV")));
    EXPECT_EQ(owner.GetPlayName(), "LOUD");

    ASSERT_EQ(owner.SetPlayFile(q(f.writeList())), 0);
    ASSERT_EQ(owner.playItemCount(), 3);
    EXPECT_EQ(owner.GetPlayName(), "show/Tone 0");
    EXPECT_EQ(owner.remainingSamples, 24000);   // the first item's part
    const FileToPublish* items = owner.PlayJob().files;
    EXPECT_EQ(items[0].parts[0].start, 4800);
    EXPECT_EQ(items[2].parts[0].end, 9600);
    EXPECT_EQ(items[1].sampleRate, 48000);
    EXPECT_EQ(items[1].channels, 2);
    // An empty name reads the current list again.
    EXPECT_EQ(owner.SetPlayFile(QString()), 0);
    EXPECT_EQ(owner.playItemCount(), 3);

    // A list whose files are all gone: the list is emptied and a placeholder shown.
    for (const auto& w : f.wavs)
        ASSERT_EQ(unlink(w.c_str()), 0);
    shown.clear();
    ASSERT_TRUE(writeFile(f.dir.file("gone.lpl"), "", 0));
    ASSERT_EQ(runCommand("cp '" + f.dir.file("show.lpl") + "' '" + f.dir.file("gone.lpl") + "'"), 0);
    EXPECT_EQ(owner.SetPlayFile(q(f.dir.file("gone.lpl"))), 1);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "nonexistentfile.wav");
    EXPECT_EQ(owner.playItemCount(), 0);
    EXPECT_EQ(owner.Play(-1, false), 1);
}

// The list plays through the engine's file player in order with each item's parts, heard on
// the paced device: the engine's output side takes the player's audio and writes it to the
// device, whose playback the test reads back.
TEST(PlayFiles, ThreeItemsPlayInOrderWithTheirParts)
{
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.levelDb = -120;  // a near-silent microphone: the device's playback holds the player alone
    PacedAlsa dev(o);
    PlayFixture f;
    CLiveLib owner;
    Ticks ticks(&owner);
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&s);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(owner.SetPlayFile(q(f.writeList())), 0);
    QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
    const size_t before = readFile(dev.playbackFile()).size() / 8;
    ASSERT_EQ(owner.Play(-1, false), 0);
    ASSERT_TRUE(owner.playing);
    EXPECT_EQ(calls.last().at(1).toInt(), CallCode::PlaybackStarted);
    QSignalSpy index(&owner, &CLiveLib::PlayListFileNrUpdated);
    // Each item plays on its own; its end moves the list on and the next Play takes it up.
    const struct {
        int item;
        int frames;
        double hz;
    } expected[] = {{0, 24000, 300}, {1, 38400, 700}, {2, 9600, 1500}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.item);
        ASSERT_EQ(owner.playItem, e.item);
        // Where this item's playback begins in the device's stream (stereo, 32-bit).
        size_t from = before;
        if (e.item > 0) {
            from = readFile(dev.playbackFile()).size() / 8;
            ASSERT_EQ(owner.Play(-1, false), 0);
        }
        ASSERT_NE(owner.engine->Core()->player, nullptr);
        // The play tick keeps the player fed until it reports the end; by then the output side
        // has taken every frame of the item.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000 && owner.myplayTimer())
            QThread::msleep(10);
        ASSERT_TRUE(owner.playEnded);
        QThread::msleep(100);  // the last periods reach the device
        const std::vector<uint8_t> raw = readFile(dev.playbackFile());
        ASSERT_GT(raw.size() / 8, from);
        std::vector<int32_t> out((raw.size() / 8 - from) * 2);
        memcpy(out.data(), raw.data() + from * 8, out.size() * 4);
        // The item is one stretch of tone, exactly as long as its part.
        int64_t first = -1, last = -1;
        for (size_t i = 0; i < out.size(); i++)
            if (std::abs(out[i] / 2147483648.0) > 0.01) {
                if (first < 0)
                    first = int64_t(i / 2);
                last = int64_t(i / 2);
            }
        ASSERT_GE(first, 0);
        EXPECT_NEAR(double(last - first + 1), double(e.frames), 16.0);
        ASSERT_GE(out.size(), size_t(first + e.frames) * 2);
        std::vector<int32_t> tone(out.begin() + (first + 480) * 2, out.begin() + (first + e.frames - 480) * 2);
        const std::vector<double> x = channelOf32(tone, 2, 0);
        EXPECT_NEAR(dominantFrequency(x, 48000), e.hz, 2.0);
        EXPECT_NEAR(rmsDbfs(x), -6.0, 0.5);
        ASSERT_TRUE(EndOfClipTold(owner));
        ASSERT_EQ(index.count(), e.item + 1);
    }
    // After the last item the list wraps to the first.
    EXPECT_EQ(owner.playItem, 0);
    EXPECT_EQ(owner.Play(-2, false), 0);
    EXPECT_FALSE(owner.playing);
    // Choosing another play file while playing stops the player before the list goes.
    ASSERT_EQ(owner.Play(-1, true), 0);
    ASSERT_EQ(owner.SetPlayFile(q(f.wavs[1])), 0);
    EXPECT_FALSE(owner.playing);
    EXPECT_EQ(owner.playItemCount(), 1);
}

namespace {

// A clip whose every frame names its place in the file: the left channel counts the frame's
// low 14 bits in steps of two around zero, the right channel holds 1000 times one more than its
// upper bits. The output side passes the player's 16-bit samples through unchanged, so every
// frame on the device's playback names the file frame it came from; a frame with a silent
// right channel is none of the file's.
void WriteNumberedClip(const std::string& path, int frames) {
    std::vector<int16_t> pcm(size_t(frames) * 2);
    for (int f = 0; f < frames; f++) {
        pcm[size_t(f) * 2] = int16_t(2 * ((f & 0x3FFF) - 8192));
        pcm[size_t(f) * 2 + 1] = int16_t(1000 * (1 + (f >> 14)));
    }
    ASSERT_TRUE(RiffBuilder().fmt(1, 2, 48000, 16).data16(pcm).write(path));
}

// The file frames the device played from sample frame `from` on, in playing order.
std::vector<int> PlayedClipFrames(const PacedAlsa& dev, size_t from) {
    const std::vector<uint8_t> raw = readFile(dev.playbackFile());
    std::vector<int> frames;
    for (size_t i = from; i + 1 <= raw.size() / 8; i++) {
        int32_t s[2];
        memcpy(s, raw.data() + i * 8, 8);
        const int left = s[0] >> 16, right = s[1] >> 16;
        if (right != 0) frames.push_back((right / 1000 - 1) * 16384 + left / 2 + 8192);
    }
    return frames;
}

// The silent frames the device played between the clip's first and last frame, from sample
// frame `from` on.
int SilentFramesWithinClip(const PacedAlsa& dev, size_t from) {
    const std::vector<uint8_t> raw = readFile(dev.playbackFile());
    long first = -1, last = -1, clipFrames = 0;
    for (size_t i = from; i + 1 <= raw.size() / 8; i++) {
        int32_t s[2];
        memcpy(s, raw.data() + i * 8, 8);
        if ((s[1] >> 16) == 0) continue;
        if (first < 0) first = long(i);
        last = long(i);
        clipFrames++;
    }
    return first < 0 ? 0 : int(last - first + 1 - clipFrames);
}

// Where a run of frames first leaves the expected ones, for the failure message.
std::string FirstDifference(const std::vector<int>& got, const std::vector<int>& want) {
    for (size_t i = 0; i < std::max(got.size(), want.size()); i++) {
        if (i >= got.size() || i >= want.size() || got[i] != want[i]) {
            std::ostringstream text;
            text << "at played frame " << i << ": got "
                 << (i < got.size() ? std::to_string(got[i]) : "nothing") << ", want "
                 << (i < want.size() ? std::to_string(want[i]) : "nothing") << " (" << got.size()
                 << " frames played, " << want.size() << " due)";
            return text.str();
        }
    }
    return std::string();
}

std::vector<int> FramesOf(std::initializer_list<FilePart> parts) {
    std::vector<int> frames;
    for (const FilePart& p : parts)
        for (int64_t f = p.start; f < p.end; f++) frames.push_back(int(f));
    return frames;
}

// The paced device capturing silence: only what the program plays is heard on its playback.
PacedAlsaOptions QuietDevice() {
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.levelDb = -120;
    return o;
}

// The owner on a stereo 48 kHz RTP station, sounding through the default device.
void OnAStereoRtpStation(CLiveLib& owner) {
    StationProfile rtp = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&rtp);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
}

}  // namespace

// A station chosen while a clip plays (a link, File "Add Station..."), idle or during a
// connection, in the first part or in the second: the clip goes on from the very frame of the
// very part where it was, to its end, and the list goes on to its next item. The device's
// playback holds every frame of both parts once, in order, and nothing of the file between them.
TEST(PlayFiles, AClipPlaysOnWhenAStationIsChosen) {
    WidgetApp();
    const struct {
        const char* name;
        int chosenAfter;  // frames played
        bool connected;
    } cases[] = {
        {"idle, in the first part", 6000, false},
        {"idle, in the second part", 30000, false},
        {"during a connection, in the first part", 6000, true},
        {"during a connection, in the second part", 30000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacedAlsa dev(QuietDevice());
        TempDir dir;
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(dir.file("clip.wav"), 96000));
        // The clip of two parts, then a short item.
        FilePart clipParts[2] = {{0, 24000}, {48000, 72000}};
        FilePart nextPart = {80000, 84000};
        FileToPublish items[2];
        memset(items, 0, sizeof items);
        for (FileToPublish& item : items) {
            playlist::SetPath(&item, q(dir.file("clip.wav")));
            item.sampleCount = 96000;
        }
        items[0].partCount = 2;
        items[0].parts = clipParts;
        items[1].partCount = 1;
        items[1].parts = &nextPart;
        playlist list;
        ASSERT_EQ(list.NewFile(q(dir.file("show.lpl")), 2, items), 0);

        CLiveLib owner;
        Ticks ticks(&owner);
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(dir.file("show.lpl"))), 0);
        if (c.connected) owner.connectionState = ConnState::Sending;
        QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
        const size_t before = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= c.chosenAfter; }));
        // A station of another rate: the devices run on at theirs, and the engine knows it.
        StationProfile icecast = MakeStation(PROTO_ICECAST, ENC_MP2, 44100, 2);
        owner.NewProfile(&icecast);
        ASSERT_NE(owner.engine, nullptr);
        if (!c.connected) EXPECT_EQ(owner.engine->Core()->setup->protocol, PROTO_ICECAST);
        EXPECT_EQ(owner.initLive.inputRate, 48000);
        EXPECT_EQ(owner.initLive.outputRate, 48000);
        EXPECT_TRUE(owner.playing);
        ASSERT_TRUE(WaitFor([&] { return owner.playEnded; }));
        const std::vector<int> due = FramesOf({clipParts[0], clipParts[1]});
        // The last periods reach the device.
        WaitFor([&] { return PlayedClipFrames(dev, before).size() >= due.size(); }, 10000);
        const std::vector<int> played = PlayedClipFrames(dev, before);
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
        for (int i = 0; i < calls.count(); i++)
            EXPECT_NE(calls.at(i).at(1).toInt(), int(CallCode::PlaybackFailed))
                << calls.at(i).at(0).toString().toStdString();

        // The list goes on to the next item, which plays whole.
        ASSERT_TRUE(EndOfClipTold(owner));
        ASSERT_EQ(owner.playItem, 1);
        const size_t next = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playEnded; }));
        WaitFor([&] { return PlayedClipFrames(dev, next).size() >= FramesOf({nextPart}).size(); }, 10000);
        const std::vector<int> nextPlayed = PlayedClipFrames(dev, next);
        EXPECT_TRUE(nextPlayed == FramesOf({nextPart})) << FirstDifference(nextPlayed, FramesOf({nextPart}));
        owner.connectionState = ConnState::Idle;
        EXPECT_EQ(owner.Play(-2, false), 0);
        // Opened again, the devices run at the chosen station's rate.
        ASSERT_FALSE(owner.AudioIsOn.load());
        ASSERT_EQ(owner.Play(-1, false), 0);
        EXPECT_EQ(owner.initLive.inputRate, 44100);
        EXPECT_EQ(owner.Play(-2, false), 0);
    }
}

namespace {

// A numbered clip of two seconds at 48 kHz, chosen as the play file on a stereo RTP station with
// the paced device quiet: where the Play tests below start.
struct NumberedClipChosen {
    PacedAlsa dev{QuietDevice()};
    TempDir dir;
    CLiveLib owner;
    Ticks ticks{&owner};
    std::string clip;
    explicit NumberedClipChosen(const std::string& name) : clip(dir.file(name)) {}
    void choose() {
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, 96000));
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
    }
};

}  // namespace

// A station the sound cannot be set up for (more channels than the engine takes): the clip
// cannot go on, so it stops and the live screen is told why, never silent with Play lit.
TEST(PlayFiles, AClipThatCannotGoOnStopsAndSaysWhy) {
    WidgetApp();
    NumberedClipChosen chosen("clip.wav");
    ASSERT_NO_FATAL_FAILURE(chosen.choose());
    CLiveLib& owner = chosen.owner;
    QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
    QSignalSpy stops(&owner, &CLiveLib::StopPlay);
    ASSERT_EQ(owner.Play(-1, false), 0);
    ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= 4800; }));
    StationProfile wide = MakeStation(PROTO_RTP, ENC_L16, 48000, 9);
    owner.NewProfile(&wide);
    ASSERT_TRUE(WaitFor([&] { return !owner.playing; }, 5000)) << "the clip still shows as playing";
    EXPECT_GE(stops.count(), 1);
    QString told;
    for (int i = 0; i < calls.count(); i++)
        if (calls.at(i).at(1).toInt() == CallCode::PlaybackFailed) told = calls.at(i).at(0).toString();
    EXPECT_TRUE(told.contains("chosen station")) << told.toStdString();
}

// The same failure when the play tick or Stop comes between the rebuild and the stop that
// follows it: the tick finds no player, which is no end of the clip (the list stays on its
// item), and a Stop pressed first does not keep the failure from being told.
TEST(PlayFiles, AClipThatCannotGoOnIsToldWhateverComesFirst) {
    WidgetApp();
    for (const bool stopFirst : {false, true}) {
        SCOPED_TRACE(stopFirst ? "Stop first" : "play tick first");
        PacedAlsa dev(QuietDevice());
        TempDir dir;
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(dir.file("clip.wav"), 96000));
        FilePart parts[2] = {{0, 48000}, {48000, 96000}};
        FileToPublish items[2];
        memset(items, 0, sizeof items);
        for (int i = 0; i < 2; i++) {
            playlist::SetPath(&items[i], q(dir.file("clip.wav")));
            items[i].sampleCount = 96000;
            items[i].partCount = 1;
            items[i].parts = &parts[i];
        }
        playlist list;
        ASSERT_EQ(list.NewFile(q(dir.file("show.lpl")), 2, items), 0);
        CLiveLib owner;
        Ticks ticks(&owner);
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(dir.file("show.lpl"))), 0);
        QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= 4800; }));
        StationProfile wide = MakeStation(PROTO_RTP, ENC_L16, 48000, 9);
        owner.NewProfile(&wide);
        // Before the queued stop runs.
        if (stopFirst) {
            owner.Play(-2, false);
        } else {
            owner.myplayTimer();
            owner.myplayFileEnd();
        }
        ASSERT_TRUE(WaitFor(
            [&] {
                for (int i = 0; i < calls.count(); i++)
                    if (calls.at(i).at(1).toInt() == CallCode::PlaybackFailed) return true;
                return false;
            },
            5000))
            << "the failure was not told";
        EXPECT_FALSE(owner.playing);
        EXPECT_EQ(owner.playItem, 0) << "the list moved on as if the clip had ended";
    }
}

// The microphone runs at 48 kHz when a 44.1 kHz station is chosen: the devices keep their
// rate. Once everything stops, the next clip's engine is built before the devices open again,
// and it must be built for the rate they open at: a 48 kHz clip of 96000 frames comes out as
// 88200 frames at 44.1 kHz, not 96000 frames played 8.8% slow.
TEST(PlayFiles, AClipAfterAStationChoiceIsPlayedAtTheDevicesNewRate) {
    WidgetApp();
    PacedAlsa dev(QuietDevice());
    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(dir.file("clip.wav"), 96000));
    CLiveLib owner;
    Ticks ticks(&owner);
    OnAStereoRtpStation(owner);
    ASSERT_NO_FATAL_FAILURE(MicOn(owner));
    Pump(200);
    StationProfile icecast = MakeStation(PROTO_ICECAST, ENC_MP2, 44100, 2);
    owner.NewProfile(&icecast);
    EXPECT_EQ(owner.initLive.inputRate, 48000);
    Pump(200);
    owner.talking = false;
    owner.setAVlivelibOff();
    ASSERT_FALSE(owner.AudioIsOn.load());
    ASSERT_EQ(owner.SetPlayFile(q(dir.file("clip.wav"))), 0);
    const size_t before = readFile(dev.playbackFile()).size() / 8;
    ASSERT_EQ(owner.Play(-1, false), 0);
    EXPECT_EQ(owner.initLive.inputRate, 44100);
    ASSERT_TRUE(WaitFor([&] { return owner.playEnded; }));
    // Frames of the clip carry a right channel that is never silent.
    const auto clipFrames = [&] { return AudibleFrames(dev, before); };
    WaitFor([&] { return clipFrames() >= 88000; }, 5000);
    EXPECT_NEAR(clipFrames(), 88200, 200);
    EXPECT_EQ(owner.Play(-2, false), 0);
}

namespace {

// A 44.1 kHz clip whose right channel is never silent: what the device plays of it at 48 kHz
// can be counted, though the rate conversion leaves no frame as it was.
void WriteSteadyClip(const std::string& path, int frames, int rate) {
    std::vector<int16_t> pcm(size_t(frames) * 2);
    for (int f = 0; f < frames; f++) {
        pcm[size_t(f) * 2] = int16_t(8000 * std::sin(2 * M_PI * 440.0 * f / rate));
        pcm[size_t(f) * 2 + 1] = 8000;
    }
    ASSERT_TRUE(RiffBuilder().fmt(1, 2, rate, 16).data16(pcm).write(path));
}

}  // namespace

// Many USB headsets run at 48 kHz only. A 44.1 kHz station chosen with the devices closed
// builds the engine at 44.1 kHz; the devices then open at 48 kHz and the engine is set up again
// for that rate. The clip's player, made for the list before the devices opened, must come
// through that and play at the rate they opened at: every Play, the first and the later ones,
// after a station choice or a device setting, plays the clip whole at its own speed. A 48 kHz
// clip plays frame for frame; a 44.1 kHz one as 48/44.1 as many frames.
TEST(PlayFiles, EveryPlayIsHeardWholeOnADeviceThatLacksTheStationsRate) {
    WidgetApp();
    const struct {
        const char* name;
        StationProfile station;
    } stations[] = {
        {"an MP2 stream station at 44.1 kHz", MakeStation(PROTO_ICECAST, ENC_MP2, 44100, 2)},
        {"an L16 RTP station at 44.1 kHz", MakeStation(PROTO_RTP, ENC_L16, 44100, 2)},
    };
    for (const auto& s : stations) {
        SCOPED_TRACE(s.name);
        PacedAlsaOptions only48 = QuietDevice();
        only48.rate = 48000;
        PacedAlsa dev(only48);
        TempDir dir;
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(dir.file("clip48.wav"), 24000));
        ASSERT_NO_FATAL_FAILURE(WriteSteadyClip(dir.file("clip44.wav"), 22050, 44100));
        CLiveLib owner;
        Ticks ticks(&owner);
        OnAStereoRtpStation(owner);
        StationProfile station = s.station;
        owner.NewProfile(&station);
        ASSERT_FALSE(owner.AudioIsOn.load());
        QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
        const struct {
            const char* when;
            const char* clip;
            bool newDevices;  // the devices set again before this Play
        } plays[] = {
            {"the first Play", "clip48.wav", false},
            {"the second Play", "clip48.wav", false},
            {"a Play after the devices were set", "clip48.wav", true},
            {"a 44.1 kHz clip", "clip44.wav", false},
        };
        for (const auto& p : plays) {
            SCOPED_TRACE(p.when);
            if (p.newDevices) owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
            ASSERT_EQ(owner.SetPlayFile(q(dir.file(p.clip))), 0);
            const size_t before = readFile(dev.playbackFile()).size() / 8;
            ASSERT_EQ(owner.Play(-1, false), 0);
            EXPECT_EQ(owner.initLive.inputRate, 48000);
            ASSERT_TRUE(WaitFor([&] { return owner.playEnded || !owner.playing; }));
            EXPECT_TRUE(owner.playing) << "Play went off by itself";
            if (std::string(p.clip) == "clip48.wav") {
                const std::vector<int> due = FramesOf({{0, 24000}});
                WaitFor([&] { return PlayedClipFrames(dev, before).size() >= due.size(); }, 5000);
                const std::vector<int> played = PlayedClipFrames(dev, before);
                EXPECT_TRUE(played == due) << FirstDifference(played, due);
            } else {
                WaitFor([&] { return AudibleFrames(dev, before) >= 23900; }, 5000);
                EXPECT_NEAR(AudibleFrames(dev, before), 24000, 100);
            }
            owner.myplayFileEnd();
            EXPECT_EQ(owner.Play(-2, false), 0);
            ASSERT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }));
        }
        for (int i = 0; i < calls.count(); i++)
            EXPECT_NE(calls.at(i).at(1).toInt(), int(CallCode::PlaybackFailed))
                << calls.at(i).at(0).toString().toStdString();
    }
}

namespace {

// Where the paced device's playback stands, in frames (stereo, 32-bit).
size_t PlaybackFrames(const PacedAlsa& dev)
{
    return readFile(dev.playbackFile()).size() / 8;
}

// The stretch of the device's playback from `from` on that carries sound: its first and last
// frame, or -1 and -1 for silence.
std::pair<int64_t, int64_t> SoundSpan(const PacedAlsa& dev, size_t from)
{
    const std::vector<uint8_t> raw = readFile(dev.playbackFile());
    int64_t first = -1, last = -1;
    for (size_t frame = from; frame < raw.size() / 8; frame++) {
        int32_t s[2];
        memcpy(s, raw.data() + frame * 8, 8);
        if (std::abs(s[0] / 2147483648.0) > 0.01 || std::abs(s[1] / 2147483648.0) > 0.01) {
            if (first < 0)
                first = int64_t(frame - from);
            last = int64_t(frame - from);
        }
    }
    return {first, last};
}

// Plays the owner's current item once, with the play tick run here, until the player reports
// its end.
bool PlayToTheEnd(CLiveLib& owner)
{
    if (owner.Play(-1, true) != 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000 && owner.myplayTimer())
        QThread::msleep(10);
    return owner.playEnded;
}

}  // namespace

// A file is played from wherever the system keeps it: a path past 255 bytes (a long name
// imported into the music folder, a network share's deep folders) up to the system's limit,
// alone and named by a play list, plays whole.
TEST(PlayFiles, EveryPathTheSystemTakesPlaysWhole)
{
    WidgetApp();
    PacedAlsa dev(QuietDevice());
    TempDir dir;
    const std::string name241 = std::string(237, 'n') + ".wav";
    const std::string deepList = longPath(dir.path(), 3000, "show.lpl");
    ASSERT_FALSE(deepList.empty());
    const std::string listed = deepList.substr(0, deepList.rfind('/') + 1) + name241;
    const struct {
        const char* what;
        std::string file;   // the audio file
        std::string chosen; // what is chosen as play file: the file, or a list naming it
    } cases[] = {
        {"a path of 282 bytes", longPath(dir.path(), 282, "clip.wav"), ""},
        {"a name of 241 bytes", dir.file(name241), ""},
        {"a path of PATH_MAX - 1 bytes in deep folders", longPath(dir.path(), PATH_MAX - 1, "clip.wav"), ""},
        {"a play list in deep folders naming a file with a 241-byte name", listed, deepList},
    };
    const std::vector<int16_t> tone = sine16(48000, 2, 0.5, 1000, -6);
    CLiveLib owner;
    OnAStereoRtpStation(owner);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.file.size(), 256u);
        ASSERT_TRUE(writeWav16(c.file, tone, 48000, 2));
        std::string chosen = c.file;
        if (!c.chosen.empty()) {
            FileToPublish item;
            memset(&item, 0, sizeof item);
            ASSERT_TRUE(playlist::SetPath(&item, q(c.file)));
            item.sampleCount = 24000;
            playlist list;
            ASSERT_EQ(list.NewFile(q(c.chosen), 1, &item), 0);
            chosen = c.chosen;
        }
        ASSERT_EQ(owner.SetPlayFile(q(chosen)), 0);
        EXPECT_EQ(owner.playFile, q(chosen));
        ASSERT_EQ(owner.playItemCount(), 1);
        EXPECT_EQ(playlist::Path(&owner.PlayJob().files[0]), q(c.file));
        const size_t before = PlaybackFrames(dev);
        ASSERT_TRUE(PlayToTheEnd(owner));
        // The last periods reach the device.
        WaitFor(
            [&] {
                const auto s = SoundSpan(dev, before);
                return s.first >= 0 && s.second - s.first + 1 >= 24000 - 16;
            },
            10000);
        const auto span = SoundSpan(dev, before);
        ASSERT_GE(span.first, 0);
        EXPECT_NEAR(double(span.second - span.first + 1), 24000.0, 16.0);
        owner.myplayFileEnd();
        EXPECT_EQ(owner.Play(-2, false), 0);
    }
}

// The count-down of a clip starts at its length and ends at 0:00 with its last frame, also when
// the clip's rate is not the device's: a 3.000 s clip at 44.1 kHz on a 48 kHz device counts
// down from 0:03 to 0:00 (a busy machine may let the test see fewer of the steps between).
TEST(PlayFiles, TheCountDownStartsAtTheLengthAndEndsAtZero)
{
    WidgetApp();
    PacedAlsa dev(QuietDevice());
    TempDir dir;
    const std::string clip = dir.file("three.wav");
    ASSERT_TRUE(writeWav16(clip, sine16(44100, 1, 3.0, 1000, -6), 44100, 1));
    CLiveLib owner;
    OnAStereoRtpStation(owner);
    ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
    EXPECT_EQ(owner.playMinutes * 60 + owner.playSeconds, 3) << "before playing";
    ASSERT_EQ(owner.Play(-1, true), 0);
    std::vector<int> shown{owner.playMinutes * 60 + owner.playSeconds};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000 && owner.myplayTimer()) {
        const int now = owner.playMinutes * 60 + owner.playSeconds;
        if (now != shown.back())
            shown.push_back(now);
        QThread::msleep(10);
    }
    ASSERT_TRUE(owner.playEnded);
    // The player has taken the clip's last frame; the device plays what it took before it.
    EXPECT_TRUE(waitUntil([&] { return owner.remainingSamples == 0; }, 2000));
    const int last = owner.playMinutes * 60 + owner.playSeconds;
    if (last != shown.back())
        shown.push_back(last);
    EXPECT_EQ(shown.front(), 3);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "counts only down";
    owner.myplayFileEnd();
    EXPECT_EQ(owner.Play(-2, false), 0);
}

// A recording folder of a long path records, and the recording becomes the play file.
TEST(RecordOnAir, ARecordingFolderOfALongPathRecordsAndBecomesThePlayFile)
{
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    TempDir dir;
    const std::string marker = longPath(dir.path(), PATH_MAX - 40, "x");
    ASSERT_FALSE(marker.empty());
    const std::string folder = marker.substr(0, marker.size() - 2);
    CLiveLib owner;
    Ticks ticks(&owner);
    owner.autoLoadRecording = true;
    ASSERT_NO_FATAL_FAILURE(OnAir(owner, folder, "Take", 1));
    ASSERT_EQ(owner.Record(true), 0);
    const QString recording = owner.recorder->FullFileName();
    EXPECT_TRUE(waitUntil([&] { return owner.recordFrames >= 48000; }, 20000));
    ASSERT_EQ(owner.Record(false), 0);
    EXPECT_EQ(recording, q(folder + "/Take_001.wav"));
    readwavefile reader(QFile::encodeName(recording).constData());
    EXPECT_EQ(reader.errorCode(), 0);
    EXPECT_GE(reader.length(), 48000);
    EXPECT_EQ(owner.playFile, recording);
    EXPECT_EQ(owner.playItemCount(), 1);
    owner.talking = false;
    owner.setAVlivelibOff();
}

TEST(PlayFiles, ItemEndsWalkTheListAndWrap)
{
    WidgetApp();
    PlayFixture f;
    CLiveLib owner;
    owner.Startlivelib(0);
    ASSERT_EQ(owner.SetPlayFile(q(f.writeList())), 0);
    QSignalSpy index(&owner, &CLiveLib::PlayListFileNrUpdated);
    for (int i = 0; i < 4; i++) {
        owner.playEnded = true;
        owner.myplayFileEnd();
    }
    ASSERT_EQ(index.count(), 4);
    EXPECT_EQ(index.at(0).at(0).toInt(), 1);
    EXPECT_EQ(index.at(1).at(0).toInt(), 2);
    EXPECT_EQ(index.at(2).at(0).toInt(), 0);
    EXPECT_EQ(index.at(3).at(0).toInt(), 1);
    // One item only: the list stays where it is.
    owner.playOneItem = true;
    owner.playEnded = true;
    owner.myplayFileEnd();
    EXPECT_EQ(index.count(), 4);
    owner.NewPlaylistStart(2);
    EXPECT_EQ(owner.playItem, 2);
    EXPECT_EQ(owner.remainingSamples, 9600);
    owner.NewPlaylistStart(7);
    EXPECT_EQ(owner.playItem, 2);
}

// ---------------------------------------------------------------------------------------------
// Import and the channel question
// ---------------------------------------------------------------------------------------------

TEST(ImportFiles, Mp2DecodesLikeFfmpegAndNeverReplacesAFile)
{
    WidgetApp();
    TempDir dir;
    CLiveLib owner;
    ASSERT_EQ(owner.SetRecordFile(q(dir.file("rec")), "x", -1, "%b_%n"), 0);
    const std::string mp2 = dir.file("clip.mp2");
    ASSERT_EQ(runCommand("ffmpeg -nostdin -v error -y " + ffmpegToneInput(48000, 2, 440, 3.0, -12) +
                         " -c:a mp2 -b:a 192k '" + mp2 + "'"),
              0);
    QSignalSpy progress(&owner, &CLiveLib::convertProgress);
    const QString wav = owner.ConvertFile(q(mp2));
    EXPECT_EQ(wav, q(dir.file("rec/clip.wav")));
    ASSERT_GT(progress.count(), 10);
    EXPECT_EQ(progress.last().at(0).toInt(), 100);
    for (int i = 1; i < progress.count(); i++)
        EXPECT_GE(progress.at(i).at(0).toInt(), progress.at(i - 1).at(0).toInt());

    const mediatest::Probe probe = mediatest::ffprobe(wav.toStdString());
    ASSERT_TRUE(probe.ok);
    EXPECT_EQ(probe.stream["codec_name"].toString(), "pcm_s16le");
    std::vector<int16_t> ours, theirs;
    ASSERT_TRUE(ffmpegDecode(wav.toStdString(), 48000, 2, &ours));
    ASSERT_TRUE(ffmpegDecode(mp2, 48000, 2, &theirs));
    // Same length within one frame, and the same samples within a few LSB.
    ASSERT_NEAR(double(ours.size()), double(theirs.size()), 1152 * 2);
    const size_t n = std::min(ours.size(), theirs.size());
    int worst = 0;
    for (size_t i = 0; i < n; i++)
        worst = std::max(worst, std::abs(int(ours[i]) - int(theirs[i])));
    EXPECT_LE(worst, 4);

    // A second import of the same name takes a new file; the first stays as it was.
    const auto first = readFile(wav.toStdString());
    const QString again = owner.ConvertFile(q(mp2));
    EXPECT_EQ(again, q(dir.file("rec/clip_2.wav")));
    EXPECT_EQ(readFile(wav.toStdString()), first);

    // A WAV file and a file no decoder takes come back as given.
    EXPECT_EQ(owner.ConvertFile(wav), wav);
    ASSERT_TRUE(writeFile(dir.file("junk.mp2"), "not audio at all", 16));
    EXPECT_EQ(owner.ConvertFile(q(dir.file("junk.mp2"))), q(dir.file("junk.mp2")));
    EXPECT_EQ(owner.ConvertFile(q(dir.file("missing.mp2"))), q(dir.file("missing.mp2")));

    // A file with a frame header but not one whole frame decodes to nothing: no file is offered
    // for playing, the caller gets its own path back.
    const auto whole = readFile(mp2);
    ASSERT_GT(whole.size(), 200u);
    ASSERT_TRUE(writeFile(dir.file("cut.mp2"), whole.data(), 200));
    EXPECT_EQ(owner.ConvertFile(q(dir.file("cut.mp2"))), q(dir.file("cut.mp2")));
    EXPECT_FALSE(QFileInfo::exists(q(dir.file("rec/cut.wav"))));
}

// A disk that fills up part-way through an import (here a file-size limit, with SIGXFSZ ignored
// so the write fails with EFBIG), of an MP2 being decoded and of a WAV being copied, is a failed
// import: the caller gets its own path back and the reason, no file (not even the hidden one a
// copy is written under) is left in the recording folder, and the source is as it was. With room
// again the same import works.
TEST(ImportFiles, AnImportCutShortLeavesNothingSaysWhyAndWorksWithRoomAgain)
{
    WidgetApp();
    const struct {
        const char* name;
        std::string make;  // the command that makes the source; %s its path
        const char* imported;
    } cases[] = {
        {"clip.mp2", "ffmpeg -nostdin -v error -y " + ffmpegToneInput(48000, 2, 440, 3.0, -12) + " -c:a mp2 -b:a 192k '%s'",
         "clip.wav"},
        {"take.wav", "sox -n -r 48000 -c 2 -b 16 '%s' synth 2 sine 440", "take.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        CLiveLib owner;
        const QString rec = q(dir.file("rec"));
        ASSERT_EQ(owner.SetRecordFile(rec, "x", -1, "%b_%n"), 0);
        const std::string file = dir.file(c.name);
        std::string make = c.make;
        make.replace(make.find("%s"), 2, file);
        ASSERT_EQ(runCommand(make), 0);
        const auto source = readFile(file);

        struct rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 64 * 1024;     // a tenth of the audio
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString result = owner.ConvertFile(q(file));
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(result.toStdString(), file);
        EXPECT_TRUE(owner.ConvertError().startsWith("The recording folder " + rec + " cannot be written: "))
            << owner.ConvertError().toStdString();
        EXPECT_TRUE(QDir(rec).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << QDir(rec).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        EXPECT_EQ(readFile(file), source);

        EXPECT_EQ(owner.ConvertFile(q(file)).toStdString(), dir.file("rec/") + c.imported);
        EXPECT_TRUE(owner.ConvertError().isEmpty());
    }
}

TEST(ImportFiles, MixedChannelCountsAskMonoOrStereo)
{
    WidgetApp();
    BoxScope boxes;
    CLiveLib owner;
    FileToPublish files[3];
    memset(files, 0, sizeof files);
    for (auto& file : files)
        file.channels = 2;
    EXPECT_EQ(owner.CheckChannels(nullptr, 3), 0);
    EXPECT_EQ(owner.CheckChannels(files, 0), 0);
    EXPECT_EQ(owner.CheckChannels(files, 3), 2);
    files[1].channels = 1;
    EXPECT_EQ(owner.CheckChannels(files, 1), 2);
    EXPECT_TRUE(boxes.log.titles.isEmpty());
    const struct {
        const char* answer;
        int result;
    } answers[] = {{"Mono", 1}, {"Stereo", 2}, {"Cancel", 0}};
    for (const auto& a : answers) {
        boxes.log.answer = a.answer;
        EXPECT_EQ(owner.CheckChannels(files, 3), a.result) << a.answer;
    }
    ASSERT_EQ(boxes.log.titles.size(), 3);
    EXPECT_EQ(boxes.log.titles.at(0), "Mixed mono/stereo");
    EXPECT_EQ(boxes.log.texts.at(0),
              "Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?");
    EXPECT_EQ(boxes.log.buttons.at(0), "Mono,Stereo,Cancel");
}

// ---------------------------------------------------------------------------------------------
// Microphone
// ---------------------------------------------------------------------------------------------

TEST(Microphone, SwitchesTalkingAndTheAudio)
{
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    CLiveLib owner;
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&s);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
    EXPECT_EQ(owner.Mic(true), "");
    EXPECT_TRUE(owner.talking);
    EXPECT_TRUE(owner.AudioIsOn);
    ASSERT_EQ(calls.count(), 1);
    EXPECT_EQ(calls.at(0).at(1).toInt(), CallCode::MicOn);
    EXPECT_EQ(owner.Mic(true), "") << "a second switch-on does nothing";
    EXPECT_EQ(calls.count(), 1);
    EXPECT_EQ(owner.Mic(false), "");
    EXPECT_FALSE(owner.talking);
    EXPECT_FALSE(owner.AudioIsOn) << "nothing else needs the audio";
    EXPECT_EQ(owner.engine, nullptr);

    // Compatibility mode 3 while connected: the microphone is muted and opened, not switched.
    EXPECT_EQ(owner.Mic(true), "");
    owner.initLive.mayahMode = 3;
    owner.connectionState = ConnState::Sending;
    EXPECT_EQ(owner.Mic(false), "");
    EXPECT_TRUE(owner.talking);
    EXPECT_TRUE(owner.inputMuted);
    calls.clear();
    EXPECT_EQ(owner.Mic(true), "");
    EXPECT_FALSE(owner.inputMuted);
    ASSERT_EQ(calls.count(), 1);
    EXPECT_EQ(calls.at(0).at(1).toInt(), CallCode::MicOn);
    owner.initLive.mayahMode = 0;
    owner.connectionState = ConnState::Idle;
    owner.Mic(false);
}

TEST(Microphone, SipStationsThatMustNotCall)
{
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    struct Case {
        const char* server;
        const char* user;
        int encoder;
        const char* answer;
    };
    const Case cases[] = {
        {"WaitForCall", "me", ENC_G722, "SilentOff"},
        {"autoANSWER", "me", ENC_G722, "SilentOff"},
        {"alice@127.0.0.1", "alice", ENC_G722, "You can not call yourself"},
        {"alice", "alice", ENC_G722, "You can not call yourself"},
        {"bob@127.0.0.1", "alice", ENC_FOLLOW_CALLER, "No Codec format set.\nIt's set at \"Follow Caller\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        CLiveLib owner;
        StationProfile s = MakeStation(PROTO_SIP, c.encoder, 48000, 1, c.user);
        strcpy_qrn(s.Server, c.server, sizeof s.Server);
        owner.NewProfile(&s);
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        owner.Startlivelib(0);
        owner.connectionState = ConnState::Ready;
        const QByteArray server(c.server), user(c.user);
        owner.initLive.server = server.constData();
        owner.initLive.user = user.constData();
        EXPECT_EQ(owner.Mic(true).toStdString(), c.answer);
        owner.connectionState = ConnState::Idle;
        owner.Mic(false);
    }
}

// A ringing call shows the incoming-call notice with its looping ringtone. The microphone
// answers or refuses the call, and either way the notice goes; an own-protocol call answered
// with the microphone starts sending.
TEST(Microphone, AnsweringOrRefusingTakesTheRingingNoticeDown)
{
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    const struct {
        int protocol;
        bool on;
        int state;           // the connection state afterwards
        const char* answer;  // what the microphone switch answers
    } cases[] = {
        // Answered through the agent, which has no call here: its refusal is told.
        {PROTO_SIP, true, ConnState::Ringing, "Connect error: -1"},
        {PROTO_SIP, false, ConnState::Ready, ""},
        {PROTO_VESK, true, ConnState::Sending, ""},
        {PROTO_VESK, false, ConnState::Ready, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.protocol) + (c.on ? " on" : " off"));
        CLiveLib owner;
        StationProfile s = MakeStation(c.protocol, ENC_G722, 48000, 1, "me");
        strcpy_qrn(s.Server, "studio@127.0.0.1", sizeof s.Server);
        owner.NewProfile(&s);
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        owner.Startlivelib(0);
        owner.connectionState = ConnState::Ringing;
        platform.CallStatus(1, QStringLiteral("studio"), 34);
        ASSERT_EQ(laststatus, 1);
        ASSERT_NE(platform.loopingSound(), nullptr);
        EXPECT_EQ(owner.Mic(c.on).toStdString(), c.answer);
        EXPECT_EQ(laststatus, 0);
        EXPECT_EQ(platform.loopingSound(), nullptr) << "the ringtone still loops";
        EXPECT_EQ(owner.connectionState, c.state);
        owner.connectionState = ConnState::Idle;
        owner.Mic(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Without a sound device
// ---------------------------------------------------------------------------------------------

// ALSA's "default" leads to a card that does not exist, as on a machine without a sound card.
// Recording and playing then fail with the text the microphone gives, before a file exists, and
// a connection that is on air keeps its engine.
TEST(NoSoundDevice, RecordAndPlayFailWithTheMicrophonesTextAndLeaveNoFile) {
    WidgetApp();
    PacedAlsa dev(NoSoundCard());
    PlayFixture f;
    const std::string folder = f.dir.file("rec");
    struct Case {
        const char* what;
        bool live;
    } cases[] = {{"record", false}, {"record", true}, {"play", false}, {"play", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.live ? " on air" : " idle"));
        CLiveLib owner;
        Ticks ticks(&owner);
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
        owner.NewProfile(&s);
        owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        ASSERT_EQ(owner.SetRecordFile(q(folder), "Take", -1, "%b_%n"), 0);
        ASSERT_EQ(owner.SetPlayFile(q(f.wavs[0])), 0);
        const QString micText = owner.Mic(true);
        ASSERT_TRUE(micText.startsWith("Can not start audio I/O")) << micText.toStdString();
        EXPECT_TRUE(micText.endsWith("Input: System default\nOutput: System default"))
            << micText.toStdString();
        owner.Mic(false);
        if (c.live) {
            // An RTP station sends without opening the devices until something needs them.
            owner.Startlivelib(0);
            owner.connectionState = ConnState::Sending;
        }
        const int number = owner.recordFileNumber;
        QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
        QString message;
        const bool record = std::string(c.what) == "record";
        EXPECT_EQ(record ? owner.Record(true, &message) : owner.Play(-1, false, &message), 1);
        EXPECT_EQ(message, micText);
        EXPECT_FALSE(owner.recording.load());
        EXPECT_FALSE(owner.playing.load());
        EXPECT_FALSE(owner.AudioIsOn.load());
        EXPECT_EQ(owner.rec_handle, nullptr);
        EXPECT_EQ(owner.engine != nullptr, c.live) << "the live connection keeps its engine";
        EXPECT_EQ(owner.connectionState, c.live ? ConnState::Sending : ConnState::Idle);
        for (const QList<QVariant>& call : calls) {
            EXPECT_NE(call.at(1).toInt(), CallCode::RecordingStarted);
            EXPECT_NE(call.at(1).toInt(), CallCode::PlaybackStarted);
        }
        EXPECT_TRUE(QDir(q(folder)).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(owner.recordFileNumber, number);
        owner.connectionState = ConnState::Idle;
        owner.setAVlivelibOff();
    }
}

// With working devices a recording opens them even while the microphone is off, and its stop
// closes them again when nothing else needs them. With the microphone off nothing reaches the
// file: the start says so, and the stop removes the empty file and says why.
TEST(NoSoundDevice, ARecordingHoldsTheDevicesUntilItStops) {
    WidgetApp();
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    PacedAlsa dev(o);
    TempDir dir;
    CLiveLib owner;
    Ticks ticks(&owner);
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    owner.NewProfile(&s);
    owner.NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    ASSERT_EQ(owner.SetRecordFile(q(dir.path()), "Take", -1, "%b_%n"), 0);
    QString message;
    ASSERT_EQ(owner.Record(true, &message), 0) << message.toStdString();
    EXPECT_EQ(message,
              "Record is on, but nothing is recorded while the microphone is off.\n"
              "The recording begins when the microphone is switched on.");
    EXPECT_TRUE(owner.AudioIsOn.load());
    message.clear();
    ASSERT_EQ(owner.Record(false, &message), 0);
    EXPECT_EQ(message,
              "Nothing was recorded: the microphone was off while Record was on, and a recording takes audio "
              "only while the microphone is on.\nThe empty recording Take_001.wav was removed.");
    EXPECT_TRUE(QDir(q(dir.path())).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(owner.AudioIsOn.load());
    EXPECT_EQ(owner.engine, nullptr);
}

// A station the sound cannot be set up for (more channels than the engine takes), whether or
// not the devices run at its rate: Play says so and stays off, the devices close, and the play
// list stays for a station that can play it. Never Play lit over silence.
TEST(PlayFiles, AClipThatCannotBeSetUpIsRefusedWithItsReason) {
    WidgetApp();
    for (const int rate : {0, 48000}) {
        SCOPED_TRACE(rate == 0 ? "a device of every rate" : "a device of 48 kHz only");
        PacedAlsaOptions o = QuietDevice();
        o.rate = rate;
        PacedAlsa dev(o);
        TempDir dir;
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(dir.file("clip.wav"), 24000));
        CLiveLib owner;
        Ticks ticks(&owner);
        OnAStereoRtpStation(owner);
        StationProfile wide = MakeStation(PROTO_RTP, ENC_L16, 44100, 9);
        owner.NewProfile(&wide);
        ASSERT_EQ(owner.SetPlayFile(q(dir.file("clip.wav"))), 0);
        QString message;
        EXPECT_EQ(owner.Play(-1, false, &message), 1);
        EXPECT_TRUE(message.contains("could not be set up")) << message.toStdString();
        EXPECT_FALSE(owner.playing);
        EXPECT_FALSE(owner.AudioIsOn.load());
        EXPECT_EQ(owner.playItemCount(), 1);

        StationProfile stereo = MakeStation(PROTO_RTP, ENC_L16, 44100, 2);
        owner.NewProfile(&stereo);
        const size_t before = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playEnded; }));
        WaitFor([&] { return !PlayedClipFrames(dev, before).empty(); }, 5000);
        EXPECT_FALSE(PlayedClipFrames(dev, before).empty()) << "the next station's Play was not heard";
        EXPECT_EQ(owner.Play(-2, false), 0);
    }
}

// The play file goes away after it was chosen (deleted, its disk unplugged): Play says why and
// stays off, from idle and when pressed again while the clip plays, and the devices close by the
// close rule instead of staying open with nothing to play. The file stays the play file, and the
// next Play once it is back plays it.
TEST(PlayFiles, AClipWhoseFileWentAwayIsToldAndTheDevicesClose) {
    WidgetApp();
    for (const bool playingFirst : {false, true}) {
        SCOPED_TRACE(playingFirst ? "Play pressed again while it plays" : "Play from idle");
        NumberedClipChosen chosen("gone.wav");
        ASSERT_NO_FATAL_FAILURE(chosen.choose());
        CLiveLib& owner = chosen.owner;
        if (playingFirst) {
            ASSERT_EQ(owner.Play(-1, false), 0);
            ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= 4800; }));
        }
        ASSERT_EQ(unlink(chosen.clip.c_str()), 0);
        QString message;
        EXPECT_EQ(owner.Play(-1, false, &message), 1);
        EXPECT_TRUE(message.contains("gone.wav") && message.contains("File not found"))
            << message.toStdString();
        EXPECT_FALSE(owner.playing);
        EXPECT_FALSE(owner.AudioIsOn.load()) << "the devices stayed open with nothing to play";
        EXPECT_EQ(owner.engine, nullptr) << "the engine stayed with nothing to play";
        EXPECT_EQ(owner.Play(-2, false), 1) << "nothing is left to stop";
        // It stays the play file, and plays once it is back.
        EXPECT_EQ(owner.playItemCount(), 1) << "the play file was dropped";
        EXPECT_EQ(owner.playFile, q(chosen.clip));
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(chosen.clip, 24000));
        EXPECT_EQ(owner.Play(-1, false, &message), 0) << message.toStdString();
        EXPECT_TRUE(owner.playing);
        owner.Play(-2, false);
    }
}

// Play asked to start at a clip's very end (the editor's last point on the wave) finds nothing
// left there: the clip stops as at its end, with no box, and the play file stays to be played
// again. A list whose current item cannot be played names that item's trouble, never a later
// item's.
TEST(PlayFiles, PlayAtTheEndStopsQuietlyAndAFailureNamesTheCurrentItem) {
    WidgetApp();
    {
        SCOPED_TRACE("Play at the very end");
        NumberedClipChosen chosen("whole.wav");
        ASSERT_NO_FATAL_FAILURE(chosen.choose());
        CLiveLib& owner = chosen.owner;
        QString message;
        EXPECT_EQ(owner.Play(2000, true, &message), 1);
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        EXPECT_FALSE(owner.playing);
        EXPECT_FALSE(owner.AudioIsOn.load());
        EXPECT_EQ(owner.playItemCount(), 1) << "the play file was dropped";
        ASSERT_EQ(owner.Play(1000, true, &message), 0) << message.toStdString();
        EXPECT_TRUE(WaitFor([&] { return owner.playedSamples >= 48000 + 4800; }));
        owner.Play(-2, false);
    }
    {
        SCOPED_TRACE("the current item holds no audio, a later one is gone");
        PlayFixture f;
        CLiveLib owner;
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(f.writeList())), 0);
        ASSERT_TRUE(writeFile(f.wavs[0], "RIFF", 4));
        ASSERT_EQ(unlink(f.wavs[2].c_str()), 0);
        QString message;
        EXPECT_EQ(owner.Play(-1, false, &message), 1);
        EXPECT_TRUE(message.contains("It holds no audio")) << message.toStdString();
        EXPECT_FALSE(message.contains("tone2")) << message.toStdString();
    }
}

// A clip chosen and played, then replaced on disk under its name (written over in place, or
// another file moved over it), plays as it is now at the next Play: the count-down starts at its
// new length and every frame of the new file reaches the device, in order and nothing more (a
// longer file is not cut at the old end, a shorter one does not play on past its own).
TEST(PlayFiles, AClipReplacedOnDiskPlaysAsItIsNow) {
    WidgetApp();
    const struct {
        const char* how;
        int frames;
        bool movedOver;
    } cases[] = {
        {"written over in place by a longer clip", 144000, false},
        {"replaced by a shorter clip moved over it", 24000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        NumberedClipChosen chosen("tone.wav");
        ASSERT_NO_FATAL_FAILURE(chosen.choose());
        CLiveLib& owner = chosen.owner;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= 4800; }));
        ASSERT_EQ(owner.Play(-2, false), 0);
        if (c.movedOver) {
            const std::string other = chosen.dir.file("other.wav");
            ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(other, c.frames));
            ASSERT_EQ(rename(other.c_str(), chosen.clip.c_str()), 0);
        } else {
            ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(chosen.clip, c.frames));
        }
        const size_t before = PlaybackFrames(chosen.dev);
        QString message;
        ASSERT_EQ(owner.Play(-1, false, &message), 0) << message.toStdString();
        EXPECT_EQ(owner.playMinutes * 60 + owner.playSeconds, CLiveLib::ShownSeconds(c.frames, 48000));
        ASSERT_TRUE(WaitFor([&] { return owner.playEnded || !owner.playing; }));
        const std::vector<int> due = FramesOf({{0, c.frames}});
        WaitFor([&] { return PlayedClipFrames(chosen.dev, before).size() >= due.size(); }, 10000);
        const std::vector<int> played = PlayedClipFrames(chosen.dev, before);
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
        owner.myplayFileEnd();
        EXPECT_EQ(owner.Play(-2, false), 0);
        EXPECT_EQ(owner.playMinutes * 60 + owner.playSeconds, CLiveLib::ShownSeconds(c.frames, 48000))
            << "after the stop";
    }
}

// The parts a play list holds stay when an item's file changes on disk: a file that grew plays
// the saved part exactly; one that is now shorter than the part plays to its own end and stops
// there, and the count-down counts what is left of the part.
TEST(PlayFiles, APlayListKeepsItsPartsOfAFileThatChanged) {
    WidgetApp();
    const struct {
        const char* how;
        int frames;  // of the file as it is now
        FilePart part;
        FilePart due;
    } cases[] = {
        {"the file grew", 144000, {4800, 28800}, {4800, 28800}},
        {"the file is now shorter than the part", 36000, {4800, 72000}, {4800, 36000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        PacedAlsa dev(QuietDevice());
        TempDir dir;
        const std::string clip = dir.file("clip.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, 96000));
        FilePart parts[2] = {c.part, {0, 4800}};
        FileToPublish items[2];
        memset(items, 0, sizeof items);
        for (int i = 0; i < 2; i++) {
            playlist::SetPath(&items[i], q(clip));
            items[i].sampleCount = 96000;
            items[i].partCount = 1;
            items[i].parts = &parts[i];
        }
        playlist list;
        ASSERT_EQ(list.NewFile(q(dir.file("show.lpl")), 2, items), 0);
        CLiveLib owner;
        Ticks ticks(&owner);
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(dir.file("show.lpl"))), 0);
        ASSERT_EQ(owner.Play(-1, true), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= c.part.start + 4800; }));
        ASSERT_EQ(owner.Play(-2, false), 0);

        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, c.frames));
        const int dueFrames = int(c.due.end - c.due.start);
        const size_t before = PlaybackFrames(dev);
        ASSERT_EQ(owner.Play(-1, true), 0);
        EXPECT_EQ(owner.playMinutes * 60 + owner.playSeconds, CLiveLib::ShownSeconds(dueFrames, 48000));
        ASSERT_TRUE(WaitFor([&] { return owner.playEnded || !owner.playing; }));
        const std::vector<int> due = FramesOf({c.due});
        WaitFor([&] { return PlayedClipFrames(dev, before).size() >= due.size(); }, 10000);
        const std::vector<int> played = PlayedClipFrames(dev, before);
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
        owner.myplayFileEnd();
        EXPECT_EQ(owner.Play(-2, false), 0);
        EXPECT_EQ(owner.playMinutes * 60 + owner.playSeconds, CLiveLib::ShownSeconds(dueFrames, 48000))
            << "after the stop";
        EXPECT_EQ(owner.PlayJob().files[0].parts[0].start, c.part.start);
        EXPECT_EQ(owner.PlayJob().files[0].parts[0].end, c.part.end) << "the list's part was changed";
    }
}

// Play from a position (the player's resume, the editor's Play at its cursor) of a clip that
// cannot be played is told with its reason, like Play from the start; only a start at the very
// end of a clip that plays, or past the end of one that got shorter, stops quietly.
TEST(PlayFiles, PlayFromAPositionOfAClipThatCannotPlayIsTold) {
    WidgetApp();
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
        int startMs;
        const char* told;  // null: a quiet stop
    } cases[] = {
        {"a clip cut down to \"RIFF\"", [](const std::string& clip) { writeFile(clip, "RIFF", 4); }, 1000,
         "It holds no audio"},
        {"a clip cut down to \"RIFF\", from its start",
         [](const std::string& clip) { writeFile(clip, "RIFF", 4); }, 0, "It holds no audio"},
        {"a clip whose data went", [](const std::string& clip) { truncate(clip.c_str(), 44); }, 1000,
         "It holds no audio"},
        {"a clip gone", [](const std::string& clip) { unlink(clip.c_str()); }, 1000, "File not found"},
        {"a clip now shorter than where it paused",
         [](const std::string& clip) { WriteNumberedClip(clip, 24000); }, 1000, nullptr},
        {"the very end of the clip", [](const std::string&) {}, 2000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NumberedClipChosen chosen("clip.wav");
        ASSERT_NO_FATAL_FAILURE(chosen.choose());
        CLiveLib& owner = chosen.owner;
        // Paused at a second in.
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= 48000; }));
        ASSERT_EQ(owner.Play(-2, false), 0);
        c.change(chosen.clip);
        QString message;
        EXPECT_EQ(owner.Play(c.startMs, false, &message), 1);
        EXPECT_FALSE(owner.playing);
        EXPECT_FALSE(owner.AudioIsOn.load());
        if (c.told == nullptr) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            EXPECT_EQ(owner.playItemCount(), 1) << "the play file was dropped";
            continue;
        }
        EXPECT_TRUE(message.contains("could not be started") && message.contains("clip.wav") &&
                    message.contains(c.told))
            << message.toStdString();
    }
}

namespace {

// Clips of more than two of the player's chunks (its end is then seen at the next play tick),
// a third of that tick apart: wherever the tick falls, most of them end soon after it, while
// what the loop queued last still waits on the device.
constexpr int kEndingLengths[] = {40000, 40800, 41600};
constexpr int kLengths = int(sizeof kEndingLengths / sizeof kEndingLengths[0]);
constexpr int kListClipFrames = 45000 * kLengths;

// A play list of items of a numbered clip's frames, one of each length, with gaps between.
std::string WriteListOfLengths(const TempDir& dir, const std::string& clip, std::vector<FilePart>* parts) {
    FileToPublish items[kLengths];
    memset(items, 0, sizeof items);
    parts->clear();
    for (int i = 0; i < kLengths; i++)
        parts->push_back({int64_t(i) * 45000, int64_t(i) * 45000 + kEndingLengths[i]});
    for (int i = 0; i < kLengths; i++) {
        playlist::SetPath(&items[i], q(clip));
        items[i].sampleCount = kListClipFrames;
        items[i].partCount = 1;
        items[i].parts = &(*parts)[size_t(i)];
    }
    playlist list;
    EXPECT_EQ(list.NewFile(q(dir.file("show.lpl")), kLengths, items), 0);
    return dir.file("show.lpl");
}

}  // namespace

// A clip that ends by itself is heard to its last frame before its end is told: what the loop
// had queued on the device when the player ran out is played, and only then does Play go off
// (StopPlay) and the devices close, where closing at once dropped up to the clip's last 1792
// frames and Play went off while they were still queued. The end takes the live screen's path:
// the tick that finds the player done, its thread's end, StopPlay and the live screen's stop. The
// screen shows the clip stopped and the list on its next item at once. With the microphone on the
// devices stay open, and the clip's tail goes out all the same. Each clip and each item of a list
// ends so, the last at the end of the list.
TEST(PlayFiles, AClipThatEndsByItselfIsHeardToItsLastFrame) {
    WidgetApp();
    const struct {
        const char* name;
        bool list;
        bool microphone;
    } cases[] = {
        {"clips", false, false},
        {"clips with the microphone on", false, true},
        {"a play list to its end", true, false},
        {"a play list to its end with the microphone on", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacedAlsa dev(QuietDevice());
        TempDir dir;
        // Clips of each length, or one list of four items.
        std::vector<std::string> chosen;
        std::vector<std::vector<int>> due;
        if (c.list) {
            const std::string clip = dir.file("clip.wav");
            ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, kListClipFrames));
            std::vector<FilePart> parts;
            chosen.push_back(WriteListOfLengths(dir, clip, &parts));
            for (const FilePart& p : parts) due.push_back(FramesOf({p}));
        } else {
            for (const int length : kEndingLengths) {
                chosen.push_back(dir.file("clip" + std::to_string(length) + ".wav"));
                ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(chosen.back(), length));
                due.push_back(FramesOf({{0, length}}));
            }
        }
        CLiveLib owner;
        TimerThread tick;
        // What the device had played of the clip when Play went off (it writes a period at a
        // time), before the live screen's stop closes it.
        size_t from = 0, heardWhenOff = 0;
        QObject::connect(&owner, &CLiveLib::StopPlay, &owner,
                         [&] { heardWhenOff = PlayedClipFrames(dev, from).size(); });
        // Nothing is left to play out once the live screen's stop has run: it closes the devices.
        bool closedWithStop = false;
        WireClipEnd(owner, tick, [&] { closedWithStop = !owner.AudioIsOn.load(); });
        OnAStereoRtpStation(owner);
        if (c.microphone) {
            ASSERT_NO_FATAL_FAILURE(MicOn(owner));
        }
        QSignalSpy stops(&owner, &CLiveLib::StopPlay);
        QSignalSpy calls(&owner, &CLiveLib::UpdateCall);
        for (size_t item = 0; item < due.size(); item++) {
            SCOPED_TRACE("item " + std::to_string(item));
            if (!c.list) ASSERT_EQ(owner.SetPlayFile(q(chosen[item])), 0);
            if (c.list && item == 0) ASSERT_EQ(owner.SetPlayFile(q(chosen[0])), 0);
            from = readFile(dev.playbackFile()).size() / 8;
            ASSERT_EQ(owner.Play(-1, false), 0);
            ASSERT_TRUE(WaitFor([&] { return stops.count() == int(item) + 1; })) << "the clip did not end";
            EXPECT_GE(heardWhenOff + 256, due[item].size()) << "Play went off before the clip was heard";
            if (!c.microphone) EXPECT_TRUE(closedWithStop) << "the devices stayed open after the stop";
            EXPECT_FALSE(owner.playing);
            EXPECT_EQ(calls.last().at(1).toInt(), CallCode::PlaybackStopped);
            if (c.list)
                EXPECT_EQ(owner.playItem, int(item + 1) % int(due.size())) << "the list did not move on";
            if (c.microphone) {
                WaitFor([&] { return PlayedClipFrames(dev, from).size() >= due[item].size(); }, 10000);
                EXPECT_TRUE(owner.AudioIsOn.load()) << "the microphone's devices closed";
            } else {
                EXPECT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }, 10000))
                    << "the devices stayed open";
                EXPECT_EQ(owner.engine, nullptr);
            }
            const std::vector<int> played = PlayedClipFrames(dev, from);
            EXPECT_TRUE(played == due[item]) << FirstDifference(played, due[item]);
        }
        if (c.microphone) {
            owner.talking = false;
            owner.setAVlivelibOff();
        }
        tick.stop();
        tick.wait();
    }
}

// Stop cuts at once: while the clip plays, and while the tail of a clip that ended by itself is
// still being played out (Play is still lit then); the clip's end is then never told. Play pressed
// again while that tail plays (from the player, say) keeps the devices open: the tail and the next
// clip are heard whole, one after the other, and only the second clip's end is told.
TEST(PlayFiles, StopCutsAtOnceAndPlayDuringTheTailKeepsIt) {
    WidgetApp();
    PacedAlsa dev(QuietDevice());
    TempDir dir;
    const std::string clip = dir.file("clip.wav");
    ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, 24000));
    const std::vector<int> whole = FramesOf({{0, 24000}});
    CLiveLib owner;
    TimerThread tick;
    WireClipEnd(owner, tick);
    enum { Nothing, Stop, PlayAgain } next = Nothing;
    bool closedAtOnce = false, playingWhenStopped = false;
    int playedAgain = -1, stoppedAt = -1;
    WireTailStep(owner, tick, [&] {
        if (next == Stop) {
            playingWhenStopped = owner.playing;
            stoppedAt = owner.playedSamples;
            owner.Play(-2, false);
            closedAtOnce = !owner.AudioIsOn.load();
        } else if (next == PlayAgain) {
            playedAgain = owner.Play(-1, false);
        }
        next = Nothing;
    });
    OnAStereoRtpStation(owner);
    ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
    QSignalSpy stops(&owner, &CLiveLib::StopPlay);

    {
        SCOPED_TRACE("Stop while the clip plays");
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= 4800; }));
        EXPECT_EQ(owner.Play(-2, false), 0);
        EXPECT_FALSE(owner.AudioIsOn.load()) << "Stop did not close the devices at once";
        const std::vector<int> played = PlayedClipFrames(dev, from);
        EXPECT_LT(played.size(), whole.size());
        EXPECT_TRUE(std::equal(played.begin(), played.end(), whole.begin()))
            << FirstDifference(played, whole);
        // The tick's end after this Stop reaches the owner before the next clip starts.
        ASSERT_TRUE(tick.wait(5000));
        QCoreApplication::sendPostedEvents();
    }
    {
        SCOPED_TRACE("Stop while the tail plays out");
        next = Stop;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return next == Nothing; })) << "the clip did not end";
        EXPECT_TRUE(playingWhenStopped) << "Play went off before the tail was heard";
        EXPECT_GE(stoppedAt, 24000) << "stopped before the clip's end, not during its tail";
        EXPECT_TRUE(closedAtOnce) << "Stop did not close the devices at once";
        EXPECT_FALSE(owner.playing);
        Pump(300);
        EXPECT_EQ(stops.count(), 0) << "the end of a clip that was stopped was told";
    }
    {
        SCOPED_TRACE("Play while the tail plays out");
        next = PlayAgain;
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return next == Nothing; })) << "the clip did not end";
        EXPECT_EQ(playedAgain, 0);
        ASSERT_TRUE(WaitFor([&] { return stops.count() == 1; })) << "the second clip did not end";
        EXPECT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }, 10000)) << "the devices stayed open";
        Pump(300);
        EXPECT_EQ(stops.count(), 1) << "the end of the clip that Play replaced was told";
        std::vector<int> due = whole;
        due.insert(due.end(), whole.begin(), whole.end());
        const std::vector<int> played = PlayedClipFrames(dev, from);
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
    }
    tick.stop();
    tick.wait();
}

// A Play during the tail of a play-list item that ended by itself (from the player, say) plays the
// list's next item, as a Play after the tail would: the item and the next one are heard whole, one
// after the other, on the open devices. An item or a file chosen during the tail is the one that
// plays, at that Play or at the next one after the end. Before, such a Play played the ended item
// again, and an item chosen during the tail was passed over by the list moving on at the end.
TEST(PlayFiles, PlayDuringAnItemsTailPlaysTheNextItemOrTheOneChosen) {
    WidgetApp();
    constexpr int kOtherFile = -1;
    const struct {
        const char* what;
        int chosenItem;    // chosen during the tail (NewPlaylistStart), or -1
        bool otherFile;    // a single clip made the play file during the tail
        bool playInTail;   // Play during the tail, else once the end has been told
        int heardNext;     // the item heard after the first, or kOtherFile
        int itemAfterEnd;  // where the list stands once that one has ended
    } cases[] = {
        {"Play during the tail", -1, false, true, 1, 2},
        {"an item chosen during the tail, then Play", 2, false, true, 2, 0},
        {"the ended item chosen during the tail, then Play", 0, false, true, 0, 1},
        {"an item chosen during the tail, Play after the end", 2, false, false, 2, 0},
        {"another file chosen during the tail, then Play", -1, true, true, kOtherFile, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PacedAlsa dev(QuietDevice());
        TempDir dir;
        const std::string clip = dir.file("clip.wav"), other = dir.file("other.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, kListClipFrames));
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(other, 24000));
        std::vector<FilePart> parts;
        const std::string list = WriteListOfLengths(dir, clip, &parts);
        CLiveLib owner;
        TimerThread tick;
        WireClipEnd(owner, tick);
        bool stepped = false, playingAtStep = false;
        int playedInTail = -1;
        WireTailStep(owner, tick, [&] {
            if (stepped) return;  // the first item's tail only
            stepped = true;
            playingAtStep = owner.playing;
            if (c.chosenItem >= 0) owner.NewPlaylistStart(c.chosenItem);
            if (c.otherFile) EXPECT_EQ(owner.SetPlayFile(q(other)), 0);
            if (c.playInTail) playedInTail = owner.Play(-1, false);
        });
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(list)), 0);
        QSignalSpy stops(&owner, &CLiveLib::StopPlay);
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return stepped; })) << "the first item did not end";
        EXPECT_TRUE(playingAtStep) << "the step came after the tail";
        if (c.playInTail) {
            EXPECT_EQ(playedInTail, 0);
        } else {
            ASSERT_TRUE(WaitFor([&] { return stops.count() == 1; })) << "the first item's end was not told";
            EXPECT_EQ(owner.playItem, c.heardNext) << "the list did not stay at the chosen item";
            ASSERT_EQ(owner.Play(-1, false), 0);
        }
        const int ends = c.playInTail ? 1 : 2;
        ASSERT_TRUE(WaitFor([&] { return stops.count() == ends; })) << "the next item did not end";
        EXPECT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }, 10000)) << "the devices stayed open";
        Pump(300);
        EXPECT_EQ(stops.count(), ends) << "the end of the item that Play replaced was told";
        EXPECT_EQ(owner.playItem, c.itemAfterEnd);
        std::vector<int> due = FramesOf({parts[0]});
        const std::vector<int> next =
            c.heardNext == kOtherFile ? FramesOf({{0, 24000}}) : FramesOf({parts[size_t(c.heardNext)]});
        due.insert(due.end(), next.begin(), next.end());
        const std::vector<int> played = PlayedClipFrames(dev, from);
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
        tick.stop();
        tick.wait();
    }
}

// What kept the devices open may end while the tail of a clip that ended by itself is still
// being played out: the microphone goes off, the recording stops. That is no Stop of the clip:
// the tail is heard to its last frame, then the end is told and the devices close.
TEST(PlayFiles, TheTailOutlastsWhatKeptTheDevicesOpen) {
    WidgetApp();
    const struct {
        const char* what;
        bool recording;
    } cases[] = {
        {"the microphone goes off", false},
        {"the recording stops", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PacedAlsa dev(QuietDevice());
        TempDir dir;
        const std::string clip = dir.file("clip.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, 40000));
        const std::vector<int> due = FramesOf({{0, 40000}});
        CLiveLib owner;
        TimerThread tick;
        WireClipEnd(owner, tick);
        bool stepped = false, playingAtStep = false;
        WireTailStep(owner, tick, [&] {
            playingAtStep = owner.playing;
            if (c.recording)
                owner.Record(false);
            else
                owner.Mic(false);
            stepped = true;
        });
        OnAStereoRtpStation(owner);
        ASSERT_NO_FATAL_FAILURE(MicOn(owner));
        if (c.recording) {
            owner.talking = false;
            ASSERT_EQ(owner.SetRecordFile(q(dir.path()), "take", -1, "%b_%n"), 0);
            ASSERT_EQ(owner.Record(true), 0);
        }
        ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
        QSignalSpy stops(&owner, &CLiveLib::StopPlay);
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return stops.count() == 1; })) << "the clip did not end";
        EXPECT_TRUE(stepped);
        EXPECT_TRUE(playingAtStep) << "Play went off before the tail was heard";
        EXPECT_FALSE(owner.recording);
        EXPECT_FALSE(owner.talking);
        EXPECT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }, 10000)) << "the devices stayed open";
        EXPECT_EQ(owner.engine, nullptr);
        const std::vector<int> played = PlayedClipFrames(dev, from);
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
        tick.stop();
        tick.wait();
    }
}

// A device that fails around a clip's natural end is told, once, after the player has stopped
// and the devices and the engine have gone: the GUI thread is held up (a busy desktop) until the
// device has failed, with the notice tick just past, either while the clip's tail is played out
// (the tail's next check comes before the notice does, as it mostly does: it looks every 5 ms,
// the notice every 20 ms) or before the end has reached the owner at all (the end then finds the
// devices gone and closes them itself). Before, those paths closed the devices without the
// notice, and the failure was never told.
TEST(PlayFiles, ADeviceThatFailsAroundAClipsEndIsTold) {
    WidgetApp();
    // The owner's two GUI-thread timers, told apart by their pace.
    const auto timerOf = [](CLiveLib& owner, int ms) -> QTimer* {
        for (QTimer* t : owner.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            if (t->interval() == ms) return t;
        return nullptr;
    };
    for (const bool duringTail : {true, false}) {
        SCOPED_TRACE(duringTail ? "the device fails while the tail is played out"
                                : "the device fails before the end reaches the owner");
        PacedAlsaOptions o = QuietDevice();
        o.failAfterMs = 3000;
        PacedAlsa dev(o);
        TempDir dir;
        const std::string clip = dir.file("clip.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, 4800));
        CLiveLib owner;
        QTimer* playOut = timerOf(owner, 5);
        QTimer* notice = timerOf(owner, 20);
        ASSERT_NE(playOut, nullptr);
        ASSERT_NE(notice, nullptr);
        TimerThread tick;
        bool tailWaiting = false, failedMeanwhile = false;
        const auto holdUntilTheDeviceFails = [&] {
            tailWaiting = playOut->isActive();
            notice->start();
            QElapsedTimer held;
            held.start();
            while (owner.AudioIsOn.load() && held.elapsed() < 20000) QThread::msleep(2);
            failedMeanwhile = !owner.AudioIsOn.load();
        };
        // Queued on the tick's end before the owner's own step, or after it.
        if (!duringTail) WireTailStep(owner, tick, holdUntilTheDeviceFails);
        WireClipEnd(owner, tick);
        if (duringTail) WireTailStep(owner, tick, holdUntilTheDeviceFails);
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
        QSignalSpy stops(&owner, &CLiveLib::StopPlay);
        int told = 0;
        bool closedBeforeTold = false;
        QObject::connect(&owner, &CLiveLib::OnAudioError, &owner, [&] {
            ++told;
            closedBeforeTold = !owner.AudioIsOn.load() && owner.play_handle == nullptr && owner.engine == nullptr;
        });
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return stops.count() == 1; })) << "the clip's end was not told";
        EXPECT_EQ(tailWaiting, duringTail);
        ASSERT_TRUE(failedMeanwhile) << "the device did not fail";
        EXPECT_TRUE(WaitFor([&] { return told > 0; }, 10000)) << "the failed device was not told";
        EXPECT_TRUE(closedBeforeTold) << "told before the devices and the engine were closed";
        EXPECT_FALSE(playOut->isActive());
        EXPECT_FALSE(owner.playing);
        EXPECT_EQ(owner.play_handle, nullptr);
        EXPECT_EQ(owner.engine, nullptr);
        // The notice that comes later does not tell it again.
        Pump(200);
        EXPECT_EQ(told, 1);
        tick.stop();
        tick.wait();
    }
}

// A capture device that hands out its audio in blocks of two seconds (PulseAudio's sine source
// does, as the default source of a desktop set up for testing) clocks the audio loop only when
// a block comes. Playback must not wait for it: a clip, alone or with the microphone on, plays
// to its end at its own pace, every frame once and in order. Before, the loop answered each
// block with no more than its playback target: the clip advanced by some 60 ms per block (its
// three seconds would have taken minutes), and Play stayed lit over silence with only "ran dry"
// in the log.
TEST(PlayFiles, AClipPlaysAtItsPaceWhenCaptureComesInBlocks) {
    WidgetApp();
    for (const bool microphone : {false, true}) {
        SCOPED_TRACE(microphone ? "microphone on" : "microphone off");
        PacedAlsaOptions o = QuietDevice();
        o.burstMs = 2000;
        PacedAlsa dev(o);
        TempDir dir;
        const std::string clip = dir.file("clip.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, 3 * 48000));
        CLiveLib owner;
        TimerThread tick;
        WireClipEnd(owner, tick);
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
        if (microphone) {
            ASSERT_NO_FATAL_FAILURE(MicOn(owner));
        }
        QSignalSpy stops(&owner, &CLiveLib::StopPlay);
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        ASSERT_EQ(owner.Play(-1, false), 0);
        // Three seconds of clip; far less than the minutes it took before.
        EXPECT_TRUE(WaitFor([&] { return stops.count() == 1; }, 20000)) << "the clip did not come to its end";
        const std::vector<int> due = FramesOf({{0, 3 * 48000}});
        if (microphone) {
            // The clip's tail goes out while the microphone keeps the devices open.
            WaitFor([&] { return PlayedClipFrames(dev, from).size() >= due.size(); }, 10000);
            owner.talking = false;
            owner.setAVlivelibOff();
        }
        EXPECT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }, 10000));
        const std::vector<int> played = PlayedClipFrames(dev, from);
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
        tick.stop();
        tick.wait();
    }
}

namespace {

// The greedy device's record of its writes: (microseconds since it started, frames so far).
std::vector<std::pair<int64_t, int64_t>> Timeline(const PacedAlsa& dev) {
    std::vector<std::pair<int64_t, int64_t>> lines;
    std::istringstream text([&] {
        const std::vector<uint8_t> raw = readFile(dev.timelineFile());
        return std::string(raw.begin(), raw.end());
    }());
    long long us = 0, frames = 0;
    while (text >> us >> frames) lines.emplace_back(us, frames);
    return lines;
}

}  // namespace

// A playback device that takes everything at once and counts nothing as queued (ALSA's "null",
// an "asym" whose playback side is one, or the paced device made so) is fed at the pace of the
// time that passed: a clip of three seconds takes three seconds, every frame once and in order,
// and the loop sleeps between its writes. Capture too may come as fast as it is read (ALSA's
// "null" on both sides); the loop then waits on its own clock instead of spinning. Before, the
// loop wrote as fast as the engine produced: a 3 s clip ended 0.48 s after Play, with the loop
// at 103 % of a core.
TEST(PlayFiles, AClipIsFedAtItsPaceToAPlaybackDeviceThatTakesEverythingAtOnce) {
    WidgetApp();
    const struct {
        const char* name;
        bool greedy;
        int burstMs;
        const char* asymPlayback;
        const char* plainDefault;
    } cases[] = {
        {"the paced device taking everything at once", true, 0, "", ""},
        {"the same with capture in blocks of two seconds", true, 2000, "", ""},
        {"ALSA's null for playback behind an asym", false, 0, "null", ""},
        {"ALSA's null for both sides", false, 0, "", "null"},
    };
    constexpr int kFrames = 3 * 48000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacedAlsaOptions o = QuietDevice();
        o.greedy = c.greedy;
        o.burstMs = c.burstMs;
        o.asymPlayback = c.asymPlayback;
        if (c.plainDefault[0] != '\0') o.defaultPcm = c.plainDefault;
        PacedAlsa dev(o);
        TempDir dir;
        const std::string clip = dir.file("clip.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, kFrames));
        CLiveLib owner;
        TimerThread tick;
        QElapsedTimer lit;
        int64_t litMs = -1, cpuMs = -1;
        // Taken as Play goes off, while the audio thread still runs.
        QObject::connect(&owner, &CLiveLib::StopPlay, &owner, [&] {
            litMs = lit.elapsed();
            cpuMs = AudioThreadCpuMs();
        });
        WireClipEnd(owner, tick);
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        lit.start();
        ASSERT_EQ(owner.Play(-1, false), 0);
        ASSERT_TRUE(WaitFor([&] { return litMs >= 0; }, 20000)) << "the clip did not end";
        EXPECT_TRUE(WaitFor([&] { return !owner.AudioIsOn.load(); }, 10000));
        EXPECT_GE(litMs, kFrames / 48 - 100) << "the clip was fed faster than it plays";
        EXPECT_LE(litMs, kFrames / 48 + 3000) << "the clip was fed slower than it plays";
        EXPECT_LT(cpuMs, litMs / 4) << "the loop spun: " << cpuMs << " ms of CPU in " << litMs << " ms";
        if (!c.greedy) continue;
        const std::vector<int> played = PlayedClipFrames(dev, from);
        const std::vector<int> due = FramesOf({{0, kFrames}});
        EXPECT_TRUE(played == due) << FirstDifference(played, due);
        // Never more ahead of the time that passed than the queue the loop keeps (its target and a
        // buffer's reach, a read and the clock's thousandth).
        for (const auto& [us, frames] : Timeline(dev))
            ASSERT_LE(frames, us * 48 / 1000 * 1002 / 1000 + 8192) << "at " << us / 1000 << " ms";
    }
}

// The two files of a recording on air each keep the time that passed, whatever the playback
// device takes: on one that takes everything at once, two seconds of recording are two seconds
// in each file. (The return file, written as the output is made, got 89 s in 2 s.)
TEST(RecordOnAir, BothFilesKeepThePaceOnAPlaybackDeviceThatTakesEverythingAtOnce) {
    WidgetApp();
    PacedAlsaOptions o = OnAirDevice();
    o.greedy = true;
    PacedAlsa dev(o);
    TempDir dir;
    CLiveLib owner;
    Ticks ticks(&owner);
    ASSERT_NO_FATAL_FAILURE(OnAir(owner, dir.file("rec"), "Call", 5));
    owner.connectionState = ConnState::Sending;
    Pump(300);
    ASSERT_EQ(owner.Record(true), 0);
    const std::string outPath = owner.recorder->FullFileName().toStdString();
    const std::string inPath = owner.returnRecorder->FullFileName().toStdString();
    QElapsedTimer t;
    t.start();
    Pump(2000);
    ASSERT_EQ(owner.Record(false), 0);
    const double seconds = t.elapsed() / 1000.0;
    owner.connectionState = ConnState::Idle;
    owner.talking = false;
    owner.setAVlivelibOff();
    for (const std::string& path : {outPath, inPath}) {
        SCOPED_TRACE(path);
        const mediatest::Probe probe = mediatest::ffprobe(path);
        ASSERT_TRUE(probe.ok);
        const double frames = probe.stream["duration_ts"].toVariant().toLongLong();
        EXPECT_NEAR(frames / 48000.0, seconds, 0.3);
    }
}

// When Record is slow to set up (a take with the next number is there already, and the window
// takes its time to show the number moved on, as a busy machine or a slow share would make it),
// both files of a recording on air begin at the press and stay as long as each other: what was
// captured and what was made for the return meanwhile is theirs. (Both lost the set-up time.)
TEST(RecordOnAir, BothFilesBeginAtThePressWhenRecordIsSlowToSetUp) {
    WidgetApp();
    PacedAlsa dev(OnAirDevice());
    TempDir dir;
    CLiveLib owner;
    Ticks ticks(&owner);
    ASSERT_NO_FATAL_FAILURE(OnAir(owner, dir.file("rec"), "Call", 5));
    owner.connectionState = ConnState::Sending;
    Pump(1500);
    writeFile(owner.recorder->FullFileName().toStdString(), "", 0);
    const QMetaObject::Connection slow =
        QObject::connect(&owner, &CLiveLib::RecordFileIncremented, [] { QThread::msleep(400); });
    const int64_t pressed = WorkerClockNs();
    ASSERT_EQ(owner.Record(true), 0);
    QObject::disconnect(slow);
    ASSERT_GE(WorkerClockNs() - pressed, 400 * 1000000LL);
    const std::string outPath = owner.recorder->FullFileName().toStdString();
    const std::string inPath = owner.returnRecorder->FullFileName().toStdString();
    Pump(2000);
    const int64_t released = WorkerClockNs();
    ASSERT_EQ(owner.Record(false), 0);
    const double due = double(released - pressed) / 1e9;
    owner.connectionState = ConnState::Idle;
    owner.talking = false;
    owner.setAVlivelibOff();
    double seconds[2] = {};
    for (int i = 0; i < 2; i++) {
        const std::string& path = i == 0 ? outPath : inPath;
        SCOPED_TRACE(path);
        const mediatest::Probe probe = mediatest::ffprobe(path);
        ASSERT_TRUE(probe.ok);
        seconds[i] = probe.stream["duration_ts"].toVariant().toLongLong() / 48000.0;
    }
    // The outgoing file by the capture's time; the return file as the output is made, which runs
    // up to the playback buffer and a period (3072 frames) ahead of capture or behind it, and
    // more where an underrun on a busy machine made the loop keep more queued.
    EXPECT_NEAR(seconds[0], due, 0.03);
    EXPECT_NEAR(seconds[1], due, 0.15);
    EXPECT_NEAR(seconds[1], seconds[0], 0.15);
}

namespace {

// The paced device capturing a faint tone (-60 dBFS, far below the numbered clip's right channel
// and never silent for more than a frame): what a recording holds of the microphone is told apart
// from the clip and from digital silence.
PacedAlsaOptions FaintMicrophone(int burstMs) {
    PacedAlsaOptions o;
    o.defaultPcm = "paced";
    o.levelDb = -60;
    o.burstMs = burstMs;
    return o;
}

// What a 48 kHz stereo recording holds of a numbered clip between the faint microphone's frames.
struct RecordedClip {
    int64_t frames = 0;                  // the recording's length
    int64_t firstAt = -1, lastAt = -1;   // where the clip's first and last frame lie in it
    int64_t first = -1, last = -1;       // which clip frames those are
    int64_t clipFrames = 0;              // clip frames in all
    int64_t breaks = 0;                  // steps from one clip frame to the next that are not +1
    int64_t otherInside = 0;             // frames between the first and the last that are not the clip's
    int64_t longestSilence = 0;          // the longest run of digital silence anywhere, in frames
    std::string Describe() const {
        std::ostringstream t;
        t << frames << " frames recorded; clip frames " << first << " to " << last << " at " << firstAt << " to "
          << lastAt << ", " << clipFrames << " of them, " << breaks << " breaks, " << otherInside
          << " other frames inside, longest digital silence " << longestSilence << " frames";
        return t.str();
    }
};

RecordedClip ReadRecordedClip(const std::string& path) {
    RecordedClip r;
    std::vector<int16_t> pcm;
    EXPECT_TRUE(ffmpegDecode(path, 48000, 2, &pcm));
    r.frames = int64_t(pcm.size() / 2);
    int64_t silence = 0, previous = -1;
    for (int64_t i = 0; i < r.frames; i++) {
        const int left = pcm[size_t(i) * 2], right = pcm[size_t(i) * 2 + 1];
        silence = left == 0 && right == 0 ? silence + 1 : 0;
        r.longestSilence = std::max(r.longestSilence, silence);
        if (std::abs(right) < 500) continue;
        const int64_t number = (right / 1000 - 1) * 16384 + left / 2 + 8192;
        if (r.firstAt < 0) {
            r.firstAt = i;
            r.first = number;
        } else if (number != previous + 1) {
            r.breaks++;
        }
        r.otherInside += r.lastAt >= 0 ? i - r.lastAt - 1 : 0;
        r.lastAt = i;
        r.last = previous = number;
        r.clipFrames++;
    }
    return r;
}

// The owner on a stereo station with the microphone on and a recording prepared, its record
// tick running and a clip's end taken as the live screen takes it.
struct RecordingOwner {
    CLiveLib owner;
    TimerThread playTick, recordTick;
    explicit RecordingOwner(const std::string& folder) {
        WireClipEnd(owner, playTick);
        QObject::connect(&recordTick, &TimerThread::timeout, &owner, &CLiveLib::myrecordTimer,
                         Qt::DirectConnection);
        QObject::connect(&owner, &CLiveLib::StartStopTimer, &owner, [this](int which, int ms) {
            if (which == 0) recordTick.start(ms);
            if (which == 1) {
                recordTick.stop();
                recordTick.wait();
            }
        });
        OnAStereoRtpStation(owner);
        MicOn(owner);
        EXPECT_EQ(owner.SetRecordFile(q(folder), "take", -1, "%b_%n"), 0);
    }
    ~RecordingOwner() {
        if (owner.playing) owner.Play(-2, false);
        owner.Record(false);
        owner.talking = false;
        owner.setAVlivelibOff();
        playTick.stop();
        playTick.wait();
    }
};

}  // namespace

// While what is captured goes into a recording (or out on air), the clip keeps the capture's
// pace there, also when capture comes in blocks (a sound server whose source hands out audio a
// block at a time: PulseAudio's sine source, 2 s; or up to the 5 s the loop lets capture run
// ahead): the recording holds the clip once, in order, at its own length, with nothing but the
// clip between its first and its last frame, and the microphone right before and after it,
// without digital silence; also when Record is pressed while the clip plays. Before, the player
// kept 0.68 s of the clip queued: each 2 s block held 0.68 s of the clip and 1.3 s of silence,
// a 5 s clip stretched over 14.2 s; and the microphone came back only after the clip's end had
// been heard on the local device (104-157 ms of silence on air, 1.9 s with blocks). The device
// the clip is heard on falls silent while capture is late and comes back in step with it, never
// playing a frame twice; capture in a server's largest cycle (43 ms) is not late: there the clip
// is heard whole, without a gap.
TEST(PlayFiles, WhileRecordedAClipKeepsTheCapturesPaceWhenCaptureComesInBlocks) {
    WidgetApp();
    const struct {
        int burstMs;
        bool recordMidClip;
        bool heardWhole;
        int setUpMs;  // Record takes this long to set up
    } cases[] = {{2000, false, false, 0}, {2000, true, false, 0}, {1370, false, false, 0},
                 {700, true, false, 0},   {43, false, true, 0},   {0, true, false, 400}};
    constexpr int kFrames = 4 * 48000;
    for (const auto& c : cases) {
        SCOPED_TRACE("capture in blocks of " + std::to_string(c.burstMs) + " ms" +
                     (c.recordMidClip ? ", Record pressed while the clip plays" : "") +
                     (c.setUpMs > 0 ? ", set up in " + std::to_string(c.setUpMs) + " ms" : ""));
        PacedAlsa dev(FaintMicrophone(c.burstMs));
        TempDir dir;
        const std::string clip = dir.file("clip.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, kFrames));
        RecordingOwner r(dir.path());
        CLiveLib& owner = r.owner;
        ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
        QSignalSpy stops(&owner, &CLiveLib::StopPlay);
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        if (!c.recordMidClip) ASSERT_EQ(owner.Record(true), 0);
        Pump(300);
        ASSERT_EQ(owner.Play(-1, false), 0);
        int64_t atPress = 0;
        if (c.recordMidClip) {
            ASSERT_TRUE(WaitFor([&] { return owner.playedSamples >= 48000; }, 10000));
            // A take with the next number is there already, and the window takes its time to
            // show the number moved on.
            QMetaObject::Connection slow;
            if (c.setUpMs > 0) {
                writeFile(owner.recorder->FullFileName().toStdString(), "", 0);
                slow = QObject::connect(&owner, &CLiveLib::RecordFileIncremented,
                                        [&] { QThread::msleep(unsigned(c.setUpMs)); });
            }
            atPress = owner.playedSamples;
            ASSERT_EQ(owner.Record(true), 0);
            QObject::disconnect(slow);
        }
        const std::string recording = owner.recorder->FullFileName().toStdString();
        ASSERT_TRUE(WaitFor([&] { return stops.count() == 1; }, 30000)) << "the clip did not end";
        EXPECT_EQ(owner.remainingSamples, 0);
        // The microphone after the clip, captured before Record off, reaches the recording.
        Pump(400);
        ASSERT_EQ(owner.Record(false), 0);

        const RecordedClip got = ReadRecordedClip(recording);
        SCOPED_TRACE(got.Describe());
        if (c.recordMidClip) {
            // The rest of the clip from where it was heard when the press's block came.
            EXPECT_EQ(got.firstAt, 0);
            EXPECT_LT(got.first, 48000 + c.burstMs * 48 + 24000);
            // Steady capture: from the clip's frame at the press on, also what came during the
            // set-up (a frame captured but not yet taken at the press is later than atPress).
            if (c.setUpMs > 0) {
                EXPECT_GE(got.first, atPress - 2400);
                EXPECT_LT(got.first, atPress + 9600);
            }
        } else {
            EXPECT_EQ(got.first, 0);
            EXPECT_GT(got.firstAt, 0) << "no microphone before the clip";
        }
        EXPECT_EQ(got.last, kFrames - 1);
        EXPECT_EQ(got.breaks, 0);
        EXPECT_EQ(got.otherInside, 0) << "silence or the microphone inside the clip";
        EXPECT_EQ(got.lastAt - got.firstAt + 1, kFrames - got.first) << "the clip at another length";
        EXPECT_LT(got.lastAt, got.frames - 4800) << "no microphone after the clip";
        EXPECT_LT(got.longestSilence, 16) << "digital silence in the recording";

        // Heard locally: each block's part in step with the capture, never a frame twice or back.
        const std::vector<int> heard = PlayedClipFrames(dev, from);
        ASSERT_FALSE(heard.empty());
        for (size_t i = 1; i < heard.size(); i++) ASSERT_GT(heard[i], heard[i - 1]) << "heard frame " << i;
        if (c.heardWhole) {
            const std::vector<int> due = FramesOf({{0, kFrames}});
            EXPECT_TRUE(heard == due) << FirstDifference(heard, due);
            EXPECT_EQ(SilentFramesWithinClip(dev, from), 0);
        }
    }
}

// A recording holds what was captured between Record and Record off, by the capture's own
// time, also when capture comes in blocks of two seconds: nothing from before the first press
// (the block that brings it comes after the press) and nothing said before the second press lost
// (the block that brings it is waited for). Before, such a recording held up to 2 s from before
// Record and lost up to 2 s before Record off (lengths off by -1.40 to +1.42 s). Also when
// Record takes a while to set up: what was captured meanwhile is the recording's (it was lost:
// 400 ms missing from its start).
TEST(RecordOnAir, ARecordingHoldsWhatWasCapturedBetweenThePresses) {
    WidgetApp();
    for (const int burstMs : {0, 2000}) {
        SCOPED_TRACE("capture in blocks of " + std::to_string(burstMs) + " ms");
        PacedAlsa dev(FaintMicrophone(burstMs));
        TempDir dir;
        RecordingOwner r(dir.path());
        CLiveLib& owner = r.owner;
        const struct {
            int pauseMs;
            int setUpMs;
        } presses[] = {{1100, 0}, {2700, 0}, {900, 400}};
        for (const auto& p : presses) {
            SCOPED_TRACE("Record pressed " + std::to_string(p.pauseMs) + " ms into the run, set up in " +
                         std::to_string(p.setUpMs) + " ms more");
            Pump(p.pauseMs);
            // A take with the next number is there already: the recording moves on to the number
            // after it, and the window takes its time to show that (a busy machine).
            QMetaObject::Connection slow;
            if (p.setUpMs > 0) {
                writeFile(owner.recorder->FullFileName().toStdString(), "", 0);
                slow = QObject::connect(&owner, &CLiveLib::RecordFileIncremented,
                                        [&] { QThread::msleep(unsigned(p.setUpMs)); });
            }
            const int64_t pressed = WorkerClockNs();
            ASSERT_EQ(owner.Record(true), 0);
            QObject::disconnect(slow);
            EXPECT_GE(WorkerClockNs() - pressed, int64_t(p.setUpMs) * 1000000);
            const std::string recording = owner.recorder->FullFileName().toStdString();
            Pump(2300);
            const int64_t released = WorkerClockNs();
            ASSERT_EQ(owner.Record(false), 0);
            const RecordedClip got = ReadRecordedClip(recording);
            const double due = double(released - pressed) / 1e9;
            EXPECT_NEAR(double(got.frames) / 48000.0, due, 0.03) << got.Describe();
            EXPECT_LT(got.longestSilence, 16) << got.Describe();
        }
    }
}

// A playback device that stops for good while a clip is recorded (as a sound server's stream that
// it no longer plays) does not stop the recording: the recording gets the whole clip at its pace
// and the clip's end is told at its length. (The output side that stopped reading held its chunk
// until the player's ring was full: the recording held 12.3 s of a 20 s clip and then only the
// microphone, and the clip's end was never told.)
TEST(PlayFiles, APlaybackDeviceThatStopsForGoodDoesNotStopTheRecording) {
    WidgetApp();
    PacedAlsaOptions o = FaintMicrophone(0);
    o.stallAfterMs = 1500;
    PacedAlsa dev(o);
    TempDir dir;
    constexpr int kFrames = 5 * 48000;
    const std::string clip = dir.file("clip.wav");
    ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, kFrames));
    RecordingOwner r(dir.path());
    CLiveLib& owner = r.owner;
    ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
    QSignalSpy stops(&owner, &CLiveLib::StopPlay);
    ASSERT_EQ(owner.Record(true), 0);
    const std::string recording = owner.recorder->FullFileName().toStdString();
    QElapsedTimer lit;
    lit.start();
    ASSERT_EQ(owner.Play(-1, false), 0);
    ASSERT_TRUE(WaitFor([&] { return stops.count() == 1; }, 30000)) << "the clip's end was not told";
    EXPECT_LT(lit.elapsed(), kFrames / 48 + 1500) << "told late";
    Pump(400);
    ASSERT_EQ(owner.Record(false), 0);
    const RecordedClip got = ReadRecordedClip(recording);
    SCOPED_TRACE(got.Describe());
    EXPECT_EQ(got.first, 0);
    EXPECT_EQ(got.last, kFrames - 1);
    EXPECT_EQ(got.breaks + got.otherInside, 0);
    EXPECT_EQ(got.lastAt - got.firstAt + 1, kFrames);
}

// A playback device that stops taking audio without an error (a sound server's stream that it no
// longer plays: corked, suspended, its sink being moved) makes the loop wait on the devices, with
// capture still read: it uses a few per cent of a core while the device takes nothing, the
// recording keeps every captured frame meanwhile, and when the device takes audio again a clip
// heard alone goes on from where it stood, every frame once. (The loop polled without waiting:
// 1,950-1,990 ms of CPU in 2,006 ms, at real-time priority where that is granted.)
TEST(PlayFiles, TheLoopWaitsWhileThePlaybackDeviceTakesNothing) {
    WidgetApp();
    const struct {
        const char* name;
        bool clip, microphone, record;
    } cases[] = {
        {"a clip playing alone", true, false, false},
        {"the microphone on", false, true, false},
        {"a clip recorded with the microphone", true, true, true},
    };
    constexpr int kStallFromMs = 800, kStallMs = 2500, kFrames = 6 * 48000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacedAlsaOptions o = FaintMicrophone(0);
        o.stallAfterMs = kStallFromMs;
        o.stallForMs = kStallMs;
        PacedAlsa dev(o);
        TempDir dir;
        const std::string clip = dir.file("clip.wav");
        ASSERT_NO_FATAL_FAILURE(WriteNumberedClip(clip, kFrames));
        CLiveLib owner;
        TimerThread tick, recordTick;
        WireClipEnd(owner, tick);
        QObject::connect(&recordTick, &TimerThread::timeout, &owner, &CLiveLib::myrecordTimer,
                         Qt::DirectConnection);
        QObject::connect(&owner, &CLiveLib::StartStopTimer, &owner, [&](int which, int ms) {
            if (which == 0) recordTick.start(ms);
            if (which == 1) {
                recordTick.stop();
                recordTick.wait();
            }
        });
        OnAStereoRtpStation(owner);
        ASSERT_EQ(owner.SetPlayFile(q(clip)), 0);
        ASSERT_EQ(owner.SetRecordFile(q(dir.path()), "take", -1, "%b_%n"), 0);
        QSignalSpy stops(&owner, &CLiveLib::StopPlay);
        QElapsedTimer run;
        run.start();
        if (c.microphone) ASSERT_NO_FATAL_FAILURE(MicOn(owner));
        // The recording holds what was captured between the presses: the time between them as
        // this thread saw it, the shortest (from after Record to before Record off) and the
        // longest (from before Record to after Record off).
        QElapsedTimer pressed;
        pressed.start();
        if (c.record) ASSERT_EQ(owner.Record(true), 0);
        const int64_t pressedIn = pressed.elapsed();
        const std::string recording = c.record ? owner.recorder->FullFileName().toStdString() : "";
        if (c.clip) ASSERT_EQ(owner.Play(-1, false), 0);
        // Measured well inside the stall.
        Pump(kStallFromMs + 300 - int(run.elapsed()));
        ASSERT_TRUE(owner.AudioIsOn.load());
        const int64_t cpuBefore = AudioThreadCpuMs(), readBefore = owner.audioStats().framesRead.load();
        QElapsedTimer wall;
        wall.start();
        Pump(kStallMs - 600);
        const int64_t cpuMs = AudioThreadCpuMs() - cpuBefore, wallMs = wall.elapsed();
        const int64_t read = owner.audioStats().framesRead.load() - readBefore;
        std::printf("%s: %lld ms of CPU in %lld ms while playback took nothing\n", c.name,
                    static_cast<long long>(cpuMs), static_cast<long long>(wallMs));
        EXPECT_TRUE(owner.AudioIsOn.load());
        EXPECT_LE(cpuMs, wallMs / 8) << "the loop spun: " << cpuMs << " ms of CPU in " << wallMs << " ms";
        EXPECT_NEAR(double(read), wallMs * 48.0, 48.0 * 200) << "capture was not read meanwhile";
        if (c.clip) {
            ASSERT_TRUE(WaitFor([&] { return stops.count() == 1; }, 30000)) << "the clip did not end";
            if (!c.record) {
                // Heard alone, the clip waited for the device and went on from where it stood.
                const std::vector<int> heard = PlayedClipFrames(dev, 0);
                const std::vector<int> due = FramesOf({{0, kFrames}});
                EXPECT_TRUE(heard == due) << FirstDifference(heard, due);
            }
        }
        if (c.record) {
            const int64_t shortest = pressed.elapsed() - pressedIn;
            ASSERT_EQ(owner.Record(false), 0);
            const int64_t longest = pressed.elapsed();
            const RecordedClip got = ReadRecordedClip(recording);
            EXPECT_EQ(got.first, 0) << got.Describe();
            EXPECT_EQ(got.last, kFrames - 1) << got.Describe();
            EXPECT_EQ(got.breaks + got.otherInside, 0) << got.Describe();
            EXPECT_LT(got.longestSilence, 16) << got.Describe();
            EXPECT_GE(double(got.frames) / 48.0, double(shortest) - 400.0) << got.Describe();
            EXPECT_LE(double(got.frames) / 48.0, double(longest) + 400.0) << got.Describe();
        }
        if (owner.playing) owner.Play(-2, false);
        owner.talking = false;
        owner.setAVlivelibOff();
        tick.stop();
        tick.wait();
    }
}

// A playback device that fails while capture works is told as the output, and the other way
// round: the box names the side that was lost. (The output's failure found while topping the
// queue up was told as the input's.)
TEST(AudioDevices, TheSideThatFailedIsTheSideTold) {
    WidgetApp();
    for (const int failing : {1, 2}) {
        SCOPED_TRACE(failing == 1 ? "capture fails" : "playback fails");
        PacedAlsaOptions o = QuietDevice();
        o.failAfterMs = 400;
        o.failStream = failing;
        PacedAlsa dev(o);
        CLiveLib owner;
        OnAStereoRtpStation(owner);
        QSignalSpy errors(&owner, &CLiveLib::OnAudioError);
        ASSERT_NO_FATAL_FAILURE(MicOn(owner));
        ASSERT_TRUE(WaitFor([&] { return errors.count() > 0; }, 10000)) << "the failure was not told";
        Pump(100);
        ASSERT_EQ(errors.count(), 1);
        // OnAudioError's side: 1 the input, 0 the output.
        EXPECT_EQ(errors.at(0).at(0).toInt(), failing == 1 ? 1 : 0);
        EXPECT_FALSE(owner.AudioIsOn.load());
        owner.talking = false;
        owner.setAVlivelibOff();
    }
}
