// The main window's side of the live screen on the offscreen platform: the screen is built at
// index 0 and shown by the start-up completion, takes its settings (an unusable
// recording folder falls back to the music folder), receives the engine owner's call codes
// queued, closes only when the screen agrees, picks up calls through the microphone, shows the
// owner's recording warnings, and its "Buttons/" keys are written before the store goes.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUdpSocket>
#include <memory>

#include "../control/OnAirSupport.h"
#include "AppTestSupport.h"
#include "clivelib.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "options.h"
#include "programwide.h"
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
    // A recording warning of the owner is shown.
    emit ControlLiveLib->RecordWarning("The recording could not keep up <b>x</b>");
    EXPECT_TRUE(HasBox("Recording"));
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

}  // namespace
