// The main window's side of the live screen on the offscreen platform: the screen is built at
// index 0 and shown by the start-up completion, takes its settings (an unusable
// recording folder falls back to the music folder), receives the engine owner's call codes
// queued, closes only when the screen agrees, picks up calls through the microphone, shows the
// owner's recording warnings, and its "Buttons/" keys are written before the store goes.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QUdpSocket>
#include <memory>

#include "../control/OnAirSupport.h"
#include "../media/MediaTestSupport.h"
#include "AppTestSupport.h"
#include "SmallDisk.h"
#include "TimerThread.h"
#include "TmpfsMount.h"
#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
#include "recordfile.h"
#include "ui_livewindow.h"
#include "xplatform.h"

using namespace vesktest;

namespace {

struct Box {
    QString title, text;
};

struct MainLive : ::testing::Test {
    std::vector<Box> boxes;
    QString answer;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ShellApp();
        QFile::remove(QSettings().fileName());
        commandline = {QByteArray("vesk-kordanel")};
        LiveBase::messageBoxHook = [this](QMessageBox* b) {
            boxes.push_back({b->windowTitle(), b->text()});
            for (QAbstractButton* button : b->buttons())
                if (!answer.isEmpty() && button->text() == answer) button->click();
        };
    }
    void TearDown() override {
        window.reset();
        LiveBase::messageBoxHook = nullptr;
    }
    // Settings written before the window reads them.
    void Store(const QString& key, const QVariant& value) {
        QSettings s;
        s.setValue(key, value);
    }
    MainWindow* Start() {
        window = std::make_unique<MainWindow>();
        window->show();
        EXPECT_TRUE(WaitFor([this] { return window->firstStart == 0; }));
        return window.get();
    }
    bool HasBox(const QString& title) const {
        for (const Box& b : boxes)
            if (b.title == title) return true;
        return false;
    }
};

TEST_F(MainLive, BuiltShownAndSetFromTheStore) {
    Store("Options/ButtonGuard", true);
    Store("Options/MicSliderLock", true);
    Store("Options/ShowClock", true);
    Store("Options/MicMuteNotCue", true);
    Store("Options/DefaultRecordingFolder", "/");  // one character: unusable
    Store("Buttons/MicLevel", 27);
    MainWindow* w = Start();
    LiveWindow* live = w->liveWindow;
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(w->stack->currentWidget(), live);
    EXPECT_TRUE(live->isVisible());
    EXPECT_TRUE(live->buttonGuard);
    EXPECT_FALSE(live->form()->MicLevel->isEnabled());
    EXPECT_TRUE(live->form()->rt_clock->isVisible());
    EXPECT_TRUE(live->micMuteNotCue);
    EXPECT_EQ(live->form()->MicLevel->value(), 27);
    EXPECT_EQ(live->recordingFolder, platform.WritableLocation(LocationKind::Music, QString()));
    EXPECT_EQ(live->form()->RecordFile->text(), "Recording_(001)") << "set up in the music folder";
    // A setting changed in the settings dialog arrives with the next hand-over.
    ASSERT_NE(w->options, nullptr);
    w->options->showClock = false;
    w->options->displayTheme = 2;
    w->NewOptions();
    EXPECT_FALSE(live->form()->rt_clock->isVisible());
    EXPECT_EQ(live->displayColour, "#9f8c6e");
    // The fader position is written before the store goes with the window.
    live->form()->MicLevel->setValue(33);
    window.reset();
    EXPECT_EQ(QSettings().value("Buttons/MicLevel").toInt(), 33);
}

TEST_F(MainLive, CallCodesArriveQueuedAndTheCloseAsksTheScreen) {
    PacedAlsa dev(OnAirDevice());
    Store("Options/DefaultRecordingFolder", QString::fromStdString(QtTestHome()->file("rec")));
    MainWindow* w = Start();
    LiveWindow* live = w->liveWindow;
    QUdpSocket far;
    ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
    UseLocalRtpStation(live, far.localPort());
    // Code 15 checks the connect button, once the event loop delivers it.
    emit ControlLiveLib->UpdateCall(QString(), CallCode::CheckConnect);
    EXPECT_FALSE(live->form()->ConnectButton->isChecked());
    ASSERT_TRUE(WaitFor([&] { return live->form()->ConnectButton->isChecked(); }));
    // The platform's pick-up switches the microphone on.
    emit platform.Pickup(QString());
    ASSERT_TRUE(WaitFor([&] { return ControlLiveLib->talking.load(); })) << boxes.size();
    EXPECT_TRUE(live->form()->MicButton->isChecked());
    // Sending while talking: closing asks, and "No" keeps the window.
    answer = "No";
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(HasBox("Button Guard"));
    EXPECT_TRUE(w->isVisible());
    // A recording warning of the owner is shown, as plain text, in a box that waits for no answer.
    emit ControlLiveLib->RecordWarning("The recording could not keep up <b>x</b>");
    QMessageBox* warning = w->findChild<QMessageBox*>("recordWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->windowTitle(), "Recording");
    EXPECT_EQ(warning->text(), "The recording could not keep up <b>x</b>");
    EXPECT_EQ(warning->textFormat(), Qt::PlainText);
    warning->close();
    // Recording, then "Yes": the window closes and the recording is complete.
    QTest::mouseClick(live->form()->RecordButton, Qt::LeftButton);
    ASSERT_TRUE(ControlLiveLib->recording.load());
    WaitFor([] { return false; }, 1000);
    boxes.clear();
    answer = "Yes";
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(HasBox("Button Guard"));
    window.reset();
    const QDir folder(QString::fromStdString(QtTestHome()->file("rec")));
    const QStringList files = folder.entryList({"*.wav"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const std::vector<uint8_t> bytes = readFile(folder.filePath(files[0]).toStdString());
    ASSERT_GT(bytes.size(), 44u);
    const uint32_t riff = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (uint32_t(bytes[7]) << 24);
    EXPECT_EQ(riff, bytes.size() - 8) << "the header covers the whole file";
}

// Files of the names prepared for the next recording are put into the recording folder while the
// program runs. The recorder never opens a name that exists and takes the next free number; the
// live screen names the file the recording really goes into, while it runs and for the next one,
// and the two files of the two-file mode keep one number. Before, the screen kept the number
// prepared at the set-up ("Recording_(001)" during a recording into Recording_003.wav).
TEST_F(MainLive, TheRecordingNameShownIsTheFileRecordedInto) {
    const struct {
        const char* what;
        int source;
        std::vector<const char*> putFirst, putSecond;  // put in before the first and second recording
        std::vector<const char*> suffixes;
    } cases[] = {
        {"one file",
         0,
         {"Recording_001.wav", "Recording_002.wav"},
         {"Recording_004.wav", "Recording_005.wav"},
         {".wav"}},
        {"two files",
         5,
         {"Recording_001.out.wav", "Recording_002.in.wav"},
         {"Recording_004.in.wav", "Recording_005.out.wav"},
         {".out.wav", ".in.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PacedAlsa dev(OnAirDevice());
        const QString folder = QString::fromStdString(QtTestHome()->file(std::string("names") + c.what));
        Store("Options/DefaultRecordingFolder", folder);
        Store("Options/ReturnStreamRecording", c.source);
        Store("Files/RecordNr", -1);
        MainWindow* w = Start();
        LiveWindow* live = w->liveWindow;
        Ui::LiveWindow* ui = live->form();
        QUdpSocket far;
        ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
        UseLocalRtpStation(live, far.localPort());
        QTest::mouseClick(ui->ConnectButton, Qt::LeftButton);
        QTest::mouseClick(ui->MicButton, Qt::LeftButton);
        ASSERT_TRUE(ControlLiveLib->talking.load());
        EXPECT_EQ(ui->RecordFile->text(), "Recording_(001)");

        auto put = [&](const std::vector<const char*>& names) {
            for (const char* name : names)
                ASSERT_TRUE(writeFile(QDir(folder).filePath(name).toStdString(), "keep", 4)) << name;
        };
        auto recordInto = [&](const QString& shown, const QString& next) {
            QSignalSpy calls(ControlLiveLib, &CLiveLib::UpdateCall);
            QTest::mouseClick(ui->RecordButton, Qt::LeftButton);
            ASSERT_TRUE(ControlLiveLib->recording.load());
            EXPECT_EQ(ui->RecordFile->text(), "Recording_(" + shown + ")") << "while it runs";
            EXPECT_EQ(QSettings().value("Files/RecordNr").toInt(), shown.toInt());
            ASSERT_TRUE(WaitFor([&] { return calls.count() > 0; }));
            EXPECT_EQ(calls.at(0).at(0).toString(), "Recording_(" + shown + ")");
            EXPECT_EQ(calls.at(0).at(1).toInt(), CallCode::RecordingStarted);
            ASSERT_TRUE(WaitFor([] { return ControlLiveLib->recordSeconds >= 1; }));
            QTest::mouseClick(ui->RecordButton, Qt::LeftButton);
            ASSERT_FALSE(ControlLiveLib->recording.load());
            for (const char* suffix : c.suffixes) {
                const QString file = QDir(folder).filePath("Recording_" + shown + suffix);
                EXPECT_GT(QFileInfo(file).size(), 656) << file.toStdString();
            }
            EXPECT_EQ(ui->RecordFile->text(), "Recording_(" + next + ")") << "for the next one";
        };
        put(c.putFirst);
        ASSERT_NO_FATAL_FAILURE(recordInto("003", "004"));
        put(c.putSecond);
        ASSERT_NO_FATAL_FAILURE(recordInto("006", "007"));
        // The files put in are untouched.
        for (const auto* names : {&c.putFirst, &c.putSecond})
            for (const char* name : *names)
                EXPECT_EQ(QFileInfo(QDir(folder).filePath(name)).size(), 4) << name;
        QTest::mouseClick(ui->MicButton, Qt::LeftButton);
        QTest::mouseClick(ui->ConnectButton, Qt::LeftButton);
        window.reset();
    }
}

// The recording folder's disk fills while a recording runs: the recording stops at once (Record
// off, its light out, the counter back at 0:00), the user is told once, in a box that waits for
// no answer and keeps clear of the live screen's controls, and what reached the disk is a whole
// file whose header sizes agree with its data. Before, the box came once per record tick that
// failed, each over Record, Play, the microphone and Connect, and the recording ran on. A
// recording that automatic recording started is not started again during the call: every start
// would fail the same way (the disk check is told here that there is room, as it would be by a
// device that fails or a quota).
TEST_F(MainLive, AFullDiskStopsTheRecordingAndSaysSoOnce) {
    const std::string disk = smallDisk();
    if (disk.empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small disk of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(1024)) << "the test did not pass on its small disk";
        return;
    }
    // Answers any modal box, so that one the program should not have shown cannot stop the test.
    QStringList modal;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&modal] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            modal << m->windowTitle();
            m->close();
        }
    });
    answerer.start(50);
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "started by automatic recording" : "started with Record");
        const std::string top = disk + (automatic ? "/auto" : "/record");
        TmpfsMount room(top, 2048);
        ASSERT_TRUE(room.mounted());
        const QString folder = QString::fromStdString(top + "/rec");
        PacedAlsa dev(OnAirDevice());
        Store("Options/DefaultRecordingFolder", folder);
        Store("Options/RecordNrBits", 16);
        Store("Options/AutoRecordOn", automatic);
        boxes.clear();
        modal.clear();
        MainWindow* w = Start();
        LiveWindow* live = w->liveWindow;
        Ui::LiveWindow* ui = live->form();
        // The disk had room for far more than the shortest recording allowed when it started.
        ControlLiveLib->freeSpaceHook = [](const QString&) { return qint64(1) << 40; };
        QUdpSocket far;
        ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
        UseLocalRtpStation(live, far.localPort());
        QTest::mouseClick(ui->ConnectButton, Qt::LeftButton);
        QTest::mouseClick(ui->MicButton, Qt::LeftButton);
        ASSERT_TRUE(ControlLiveLib->talking.load()) << boxes.size();
        if (!automatic) QTest::mouseClick(ui->RecordButton, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([] { return ControlLiveLib->recording.load(); }));
        const std::string path = ControlLiveLib->recorder->FullFileName().toStdString();
        ASSERT_TRUE(WaitFor([] { return ControlLiveLib->recorder->FramesWritten() >= 48000; }));
        const int64_t beforeFull = ControlLiveLib->recorder->FramesWritten();
        ASSERT_TRUE(TmpfsMount::fill(top, "filler"));

        auto warnings = [w] {
            QList<QMessageBox*> shown;
            for (QMessageBox* b : w->findChildren<QMessageBox*>())
                if (b->isVisible() && b->windowTitle() == "Recording") shown << b;
            return shown;
        };
        ASSERT_TRUE(WaitFor([&] { return !ControlLiveLib->recording.load(); }))
            << "the recording runs on: " << boxes.size() << " boxes";
        ASSERT_TRUE(WaitFor([&] { return warnings().size() == 1; })) << boxes.size();
        const QMessageBox* box = warnings().first();
        EXPECT_EQ(box->text(), "The recording could not be written completely to " + folder + ".");
        EXPECT_EQ(box->windowModality(), Qt::NonModal);
        for (const QWidget* control :
             {static_cast<QWidget*>(ui->RecordButton), static_cast<QWidget*>(ui->PlayButton),
              static_cast<QWidget*>(ui->MicButton), static_cast<QWidget*>(ui->ConnectButton)}) {
            const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_FALSE(box->frameGeometry().intersects(at)) << control->objectName().toStdString();
        }
        // The box is still unanswered and the screen already shows the recording stopped.
        EXPECT_FALSE(ui->RecordButton->isChecked());
        EXPECT_EQ(live->activeFlags & LiveBase::Recording, 0u);
        EXPECT_EQ(ui->DisplayRecord->styleSheet(), "QPushButton{image: url(:/DisplayRecordOff);}");
        EXPECT_EQ(ui->recordcounter->text(), "0:00");
        EXPECT_TRUE(WaitFor([live] { return !live->recordTick->isRunning(); })) << "the record tick ends";
        // Two seconds of connection ticks later (each one looks at automatic recording), the
        // recording is still stopped and the one box is all that was said.
        const int64_t stoppedAt = ControlLiveLib->connectionTimeMs;
        ASSERT_TRUE(WaitFor([&] { return ControlLiveLib->connectionTimeMs >= stoppedAt + 2000; }));
        EXPECT_FALSE(ControlLiveLib->recording.load());
        EXPECT_EQ(warnings().size(), 1);
        EXPECT_TRUE(modal.isEmpty()) << modal.join(", ").toStdString();
        for (const Box& b : boxes) ADD_FAILURE() << b.title.toStdString() << ": " << b.text.toStdString();

        // What reached the disk is a whole file: the header's sizes agree with the data.
        const std::vector<uint8_t> bytes = readFile(path);
        ASSERT_GT(bytes.size(), 656u);
        const auto chunks = mediatest::riffChunks(bytes);
        EXPECT_EQ(chunks.at("RIFF").size, bytes.size() - 8) << "the RIFF size covers the file";
        ASSERT_TRUE(chunks.count("data") && chunks.count("fmt "));
        const mediatest::Chunk data = chunks.at("data");
        const uint32_t frameBytes = bytes[chunks.at("fmt ").offset + 12];
        ASSERT_GT(frameBytes, 0u);
        EXPECT_LE(data.offset + data.size, bytes.size());
        EXPECT_EQ(data.size % frameBytes, 0u) << "whole frames only";
        EXPECT_GE(data.size, beforeFull * frameBytes) << "what was on the disk before it filled";
        if (chunks.count("levl")) EXPECT_LE(chunks.at("levl").offset + chunks.at("levl").size, bytes.size());
        if (haveProgram("sox")) EXPECT_EQ(mediatest::soxInfo(path).samples, data.size / frameBytes);

        QTest::mouseClick(ui->MicButton, Qt::LeftButton);
        QTest::mouseClick(ui->ConnectButton, Qt::LeftButton);
        ControlLiveLib->freeSpaceHook = nullptr;
        window.reset();
    }
}

}  // namespace
