// The real main window on a machine without a working sound device (ALSA's "default" leads to
// a card that does not exist): Connect (from the button and from a link's call question),
// Record, the live screen's Play, the player's play and the editor's play each say so once,
// with the text the microphone gives, and return to where they were: not connected, "Last used"
// not recorded, no recording, no file, nothing shown as playing, every menu enabled. A
// connection whose devices were lost stays when Record or Play is refused; Play without a file
// says that none is chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QUdpSocket>
#include <memory>
#include <vector>

#include "../control/OnAirSupport.h"
#include "AppTestSupport.h"
#include "asktocall.h"
#include "choosestation.h"
#include "clivelib.h"
#include "edit.h"
#include "envelope.h"
#include "livewindow.h"
#include "mainwindow.h"
#include "phonebook.h"
#include "player.h"
#include "programwide.h"
#include "ui_asktocall.h"
#include "ui_edit.h"
#include "ui_livewindow.h"
#include "ui_player.h"

using namespace vesktest;

namespace {

struct Box {
    QString title, text;
};

struct NoDevice : WindowTest {
    std::unique_ptr<PacedAlsa> device;
    TempDir dir;
    QString recFolder;
    QString clip;
    std::vector<Box> boxes;
    QString micText;  // what the microphone button says without a device
    QStringList menusAtRest;
    MainWindow* w = nullptr;
    LiveWindow* live = nullptr;

    void SetUp() override {
        WindowTest::SetUp();
        if (!haveProgram("sox")) GTEST_SKIP() << "needs sox";
        device = std::make_unique<PacedAlsa>(NoSoundCard());
        recFolder = QString::fromStdString(dir.file("rec"));
        clip = QString::fromStdString(dir.file("clip.wav"));
        ASSERT_EQ(runCommand("sox -n -r 48000 -c 2 -b 16 '" + clip.toStdString() +
                             "' synth 3 sine 500 2>/dev/null"),
                  0);
        QSettings().setValue("Options/DefaultRecordingFolder", recFolder);
        LiveBase::messageBoxHook = [this](QMessageBox* b) { boxes.push_back({b->windowTitle(), b->text()}); };
        w = Make();
        live = w->liveWindow;
        ASSERT_NE(live, nullptr);
        ControlLiveLib->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
        strcpy_qrn(s.Server, "127.0.0.1:9", sizeof s.Server);
        ControlLiveLib->NewProfile(&s);
        live->NewProfile(&s, 0);
        live->NewPlayName(clip);
        ASSERT_EQ(ControlLiveLib->playFile, clip);
        ASSERT_NE(ControlLiveLib->recorder, nullptr);
        // The microphone's own refusal, the text every other button must give.
        QTest::mouseClick(live->form()->MicButton, Qt::LeftButton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Mic error");
        micText = boxes[0].text;
        menusAtRest = EnabledEntries();
        ASSERT_GT(menusAtRest.size(), 5);
        EXPECT_TRUE(micText.startsWith("Can not start audio I/O")) << micText.toStdString();
        EXPECT_TRUE(micText.contains("Input: System default")) << micText.toStdString();
        boxes.clear();
    }
    void TearDown() override {
        WindowTest::TearDown();
        LiveBase::messageBoxHook = nullptr;
        device.reset();
    }
    // Waits for the refusal's box, then lets every event already posted run: a second box of the
    // same press would be among them.
    void ExpectOneBox(const char* title) {
        ASSERT_TRUE(WaitFor([this] { return !boxes.empty(); })) << title;
        for (int i = 0; i < 5; i++) QCoreApplication::processEvents();
        ASSERT_EQ(boxes.size(), 1u) << title;
        EXPECT_EQ(boxes[0].title, title);
        EXPECT_EQ(boxes[0].text, micText);
        boxes.clear();
    }
    // The main window's menu entries that are enabled (some never are in this build).
    QStringList EnabledEntries() const {
        QStringList on;
        for (QMenu* menu : {w->fileMenu, w->toolsMenu})
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->isEnabled()) on << a->text();
        return on;
    }
    // Nothing plays, on the live screen, in the owner, or as the main window's menus show it
    // (which a connection alone also switches off): they are as they were at rest.
    void ExpectNothingPlays(bool menusOn = true) {
        Ui::LiveWindow* ui = live->form();
        EXPECT_FALSE(ui->PlayButton->isChecked());
        EXPECT_EQ(ui->PlayButton->styleSheet(), live->playMicStyles[0]);
        EXPECT_EQ(live->activeFlags & LiveBase::Playing, 0u);
        EXPECT_FALSE(ControlLiveLib->playing.load());
        EXPECT_FALSE(ControlLiveLib->AudioIsOn.load());
        if (menusOn) EXPECT_EQ(EnabledEntries(), menusAtRest);
    }
    // The connect button off, nothing live, no engine, and no "Last used" date anywhere.
    void ExpectNotConnected() {
        Ui::LiveWindow* ui = live->form();
        EXPECT_FALSE(ui->ConnectButton->isChecked());
        EXPECT_EQ(ui->ConnectButton->styleSheet(), live->recordConnectStyles[0]);
        EXPECT_EQ(live->activeFlags & LiveBase::Connected, 0u);
        EXPECT_EQ(ControlLiveLib->connectionState, ConnState::Idle);
        EXPECT_EQ(ControlLiveLib->engine, nullptr);
        EXPECT_FALSE(ControlLiveLib->AudioIsOn.load());
        for (const QString& key : inisettings->allKeys())
            EXPECT_FALSE(key.startsWith("LastUsed/")) << key.toStdString();
        if (w->chooseStation == nullptr) return;
        for (int p = 0; p < w->chooseStation->nrPhonebooks; p++)
            for (int i = 0; w->chooseStation->phonebooks[p] != nullptr && i < w->chooseStation->phonebooks[p]->count; i++)
                EXPECT_TRUE(w->chooseStation->phonebooks[p]->lastUsed[i].isEmpty()) << p << " " << i;
    }
    void ExpectEditorStopped(Edit* editor) {
        EXPECT_FALSE(editor->playing());
        EXPECT_TRUE(editor->form()->controlbuttons->isEnabled());
        EXPECT_TRUE(editor->form()->KickBack->isEnabled());
        EXPECT_TRUE(editor->form()->fileView->isEnabled());
        EXPECT_FALSE(editor->form()->Play->isChecked());
    }
};

TEST_F(NoDevice, RecordSaysSoAndEndsNotRecordingWithNoFile) {
    Ui::LiveWindow* ui = live->form();
    const QString counter = ui->recordcounter->text();
    QTest::mouseClick(ui->RecordButton, Qt::LeftButton);
    ExpectOneBox("Record error");
    EXPECT_FALSE(ui->RecordButton->isChecked());
    EXPECT_EQ(ui->RecordButton->styleSheet(), live->recordConnectStyles[0]);
    EXPECT_EQ(live->activeFlags & LiveBase::Recording, 0u);
    EXPECT_EQ(ui->recordcounter->text(), counter);
    EXPECT_FALSE(ControlLiveLib->recording.load());
    EXPECT_FALSE(ControlLiveLib->AudioIsOn.load());
    EXPECT_EQ(ControlLiveLib->engine, nullptr);
    EXPECT_TRUE(QDir(recFolder).entryList(QDir::Files).isEmpty());
    // The keyboard's Record takes the same way.
    live->StartStopRecording(true);
    ExpectOneBox("Record error");
    EXPECT_FALSE(ui->RecordButton->isChecked());
    EXPECT_TRUE(QDir(recFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(NoDevice, PlayFromTheLiveScreenThePlayerAndTheEditorReturnsToStopped) {
    w->ShowEditor();
    Edit* editor = w->editor;
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitFor([&] { return editor->currentFile() == clip && editor->recordCount() == 1; }));
    ASSERT_GT(editor->form()->env->total(), 0);

    // The live screen's own Play: the editor, open beside it, is not held as playing.
    QTest::mouseClick(live->form()->PlayButton, Qt::LeftButton);
    ExpectOneBox("Play error");
    ExpectNothingPlays();
    ExpectEditorStopped(editor);

    // The editor's Play, by mouse and by its Space command.
    QTest::mouseClick(editor->form()->Play, Qt::LeftButton);
    ExpectOneBox("Play error");
    ExpectNothingPlays();
    ExpectEditorStopped(editor);
    editor->on_PlayStopAction();
    ExpectOneBox("Play error");
    ExpectEditorStopped(editor);
    // Winding asks to play as well; refused, it winds no further.
    editor->form()->env->SetCurrentTime(2500);
    editor->on_Rew_clicked();
    ExpectOneBox("Play error");
    ExpectEditorStopped(editor);

    // The player's play button, in every play mode; "Loop - Stop" does not start again on the
    // refusal (one box, no loop).
    w->ShowPlayer();
    Player* p = w->player;
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([p] { return p->isVisible(); }));
    for (int mode : {Player::DoubleClick, Player::PlayStop, Player::PlayOnHit, Player::LoopStop}) {
        SCOPED_TRACE(mode);
        p->playModeAction(mode)->trigger();
        QTest::mouseClick(p->form()->PlayButton, Qt::LeftButton);
        ExpectOneBox("Play error");
        EXPECT_FALSE(p->isPlaying());
        EXPECT_FALSE(p->form()->PlayButton->isChecked());
        EXPECT_EQ(p->form()->PlayButton->styleSheet(), "image: url(:/EditPlay);");
        EXPECT_EQ(p->form()->playcounter->text(), "0:00.000");
        if (mode != Player::DoubleClick) {
            // A row press in the mode that starts playback.
            p->PlayCurrent(static_cast<Player::e_playmode>(mode));
            ExpectOneBox("Play error");
            EXPECT_FALSE(p->isPlaying());
            EXPECT_FALSE(p->form()->PlayButton->isChecked());
        }
        ExpectNothingPlays();
    }
    ExpectEditorStopped(editor);
}

// Every station that sends opens the sound devices at Connect: without them it says so and
// does not go on air, and the chooser does not record a connection that did not happen.
TEST_F(NoDevice, ConnectSaysSoAndDoesNotGoOnAir) {
    QUdpSocket far;
    ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const std::string server = "127.0.0.1:" + std::to_string(far.localPort());
    Ui::LiveWindow* ui = live->form();
    for (int protocol : {PROTO_RTP, PROTO_UDP, PROTO_ICECAST}) {
        SCOPED_TRACE(protocol);
        StationProfile s = MakeStation(protocol, protocol == PROTO_ICECAST ? ENC_MP2 : ENC_L16, 48000, 2);
        strcpy_qrn(s.Server, server.c_str(), sizeof s.Server);
        ControlLiveLib->NewProfile(&s);
        live->NewProfile(&s, 0);
        QTest::mouseClick(ui->ConnectButton, Qt::LeftButton);
        ExpectOneBox("Connect error");
        ExpectNotConnected();
    }
    EXPECT_FALSE(far.hasPendingDatagrams());
}

// A link's call question: Call says once that the sound devices do not open (the microphone
// does not refuse a second time) and leaves the live screen as it was.
TEST_F(NoDevice, ALinksCallSaysSoOnceAndLeavesNothingOn) {
    ASSERT_NE(w->chooseStation, nullptr);
    QUdpSocket far;
    ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
    w->onReceiveIntentInfo(QStringLiteral("vesk://127.0.0.1:%1?Name=Linked").arg(far.localPort()));
    ASSERT_NE(w->askToCall, nullptr);
    ASSERT_TRUE(WaitFor([this] { return w->askToCall->isVisible(); }));
    ASSERT_STREQ(w->chooseStation->currentProfile.name, "Linked");
    QTest::mouseClick(w->askToCall->form()->call, Qt::LeftButton);
    ExpectOneBox("Connect error");
    ExpectNotConnected();
    EXPECT_FALSE(live->form()->MicButton->isChecked());
    EXPECT_EQ(live->activeFlags & LiveBase::MicOn, 0u);
    EXPECT_FALSE(ControlLiveLib->talking.load());
    EXPECT_FALSE(far.hasPendingDatagrams());
}

// Play without a file to play says that none is chosen, and the button goes back.
TEST_F(NoDevice, PlayWithoutAFileSaysThatNoneIsChosen) {
    // A play file that has gone is said so and cleared: none is chosen afterwards.
    live->NewPlayName(QString::fromStdString(dir.file("gone.wav")));
    ASSERT_TRUE(ControlLiveLib->playFile.isEmpty());
    boxes.clear();
    QTest::mouseClick(live->form()->PlayButton, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([this] { return !boxes.empty(); }));
    for (int i = 0; i < 5; i++) QCoreApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Play error");
    EXPECT_TRUE(boxes[0].text.startsWith("No file to play is chosen.")) << boxes[0].text.toStdString();
    ExpectNothingPlays();
}

// A connection on air whose sound devices were lost stays on air when Record or Play cannot
// open them again.
TEST_F(NoDevice, AConnectionWhoseDevicesWereLostStaysWhenRecordOrPlayIsRefused) {
    QUdpSocket far;
    ASSERT_TRUE(far.bind(QHostAddress(QHostAddress::LocalHost), 0));
    StationProfile s = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    strcpy_qrn(s.Server, ("127.0.0.1:" + std::to_string(far.localPort())).c_str(), sizeof s.Server);
    ControlLiveLib->NewProfile(&s);
    live->NewProfile(&s, 0);
    Ui::LiveWindow* ui = live->form();
    {
        PacedAlsaOptions failing = OnAirDevice();
        failing.failAfterMs = 500;
        PacedAlsa lost(failing);
        QTest::mouseClick(ui->ConnectButton, Qt::LeftButton);
        ASSERT_TRUE(ui->ConnectButton->isChecked());
        ASSERT_EQ(ControlLiveLib->connectionState, ConnState::Sending);
        ASSERT_TRUE(WaitFor([this] { return !boxes.empty(); }));
        EXPECT_EQ(boxes[0].title, "Audio Disconnected");
        boxes.clear();
        ASSERT_FALSE(ControlLiveLib->AudioIsOn.load());
    }
    QTest::mouseClick(ui->RecordButton, Qt::LeftButton);
    ExpectOneBox("Record error");
    QTest::mouseClick(ui->PlayButton, Qt::LeftButton);
    ExpectOneBox("Play error");
    ExpectNothingPlays(false);
    EXPECT_FALSE(ui->RecordButton->isChecked());
    EXPECT_TRUE(ui->ConnectButton->isChecked());
    EXPECT_EQ(ControlLiveLib->connectionState, ConnState::Sending);
    EXPECT_NE(ControlLiveLib->engine, nullptr);
    EXPECT_NE(live->activeFlags & LiveBase::Connected, 0u);
    QTest::mouseClick(ui->ConnectButton, Qt::LeftButton);
    EXPECT_EQ(ControlLiveLib->engine, nullptr);
}

}  // namespace
