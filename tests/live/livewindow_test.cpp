// The live screen on the offscreen platform with the real engine owner: fader and time
// conversions, the level meter's layout, readings and safe painting, the long-press button,
// the microphone pop-up and its settings, every call status code, the button guard, the
// keyboard commands, the play and record file set-up, the looks in both orientations, and the
// mends (a closed screen finishes its recording, a lost device switches the microphone off,
// a failed play set-up clears the play file through the owner, outside text stays plain).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <functional>

#include "../app/WindowFit.h"
#include "../control/NetworkTestSupport.h"
#include "../control/OnAirSupport.h"
#include "ButtonLongPress.h"
#include "LiveScreenSupport.h"
#include "TimerThread.h"
#include "WavFiles.h"
#include "levelmeter.h"
#include "micpopup.h"
#include "playlist.h"
#include "readwavefile.h"
#include "ui_micpopup.h"

using namespace vesktest;

namespace {

StationProfile RtpStation(int port) {
    StationProfile s = MakeStation(PROTO_RTP, ENC_G722, 48000, 1);
    const std::string server = "127.0.0.1:" + std::to_string(port);
    strcpy_qrn(s.Server, server.c_str(), sizeof s.Server);
    strcpy_qrn(s.name, "Studio & Co", sizeof s.name);
    return s;
}

TEST(LiveConversions, MicFaderPositionsAndGains) {
    LiveScreen t;
    LiveWindow& w = *t.screen;
    struct Case {
        int type;
        int position;
        double dB;
    } cases[] = {{1, 200, 0.0}, {1, 199, -0.3}, {1, 201, 0.1},  {1, -10, -60.0},
                 {1, 0, -60.0}, {1, 400, 20.0}, {1, 999, 20.0}, {0, 20, 0.0},
                 {0, 0, -20.0}, {0, 40, 20.0},  {0, -5, -20.0}, {0, 77, 20.0}};
    for (const Case& c : cases) {
        w.micFaderType = c.type;
        EXPECT_NEAR(w.MicValuetodB(c.position), c.dB, 1e-9) << c.type << "/" << c.position;
    }
    struct Back {
        int type;
        double dB;
        int position;
    } back[] = {{0, -100, 0}, {1, -100, 0}, {0, 25, 40}, {1, 25, 400}, {1, 0, 200}, {0, -0.5, 19}};
    for (const Back& b : back) {
        w.micFaderType = b.type;
        EXPECT_EQ(w.MicdBtoValue(b.dB), b.position) << b.type << "/" << b.dB;
    }
    // Truncation loses a step on these positions of the level fader; the 1 dB fader keeps all.
    w.micFaderType = 1;
    for (int p : {73, 78, 83, 88, 93}) EXPECT_EQ(w.MicdBtoValue(w.MicValuetodB(p)), p - 1) << p;
    w.micFaderType = 0;
    for (int p = 0; p <= 40; p++) EXPECT_EQ(w.MicdBtoValue(w.MicValuetodB(p)), p);
}

TEST(LiveConversions, ConnectionTimeAndAntennaFrames) {
    struct Case {
        quint64 ms;
        const char* text;
    } cases[] = {{0, "00:00"},
                 {59 * 60000 + 59000, "59:59"},
                 {3600000, "1:00:00"},
                 {86399999, "23:59:59"},
                 {25 * 3600000 + 60000, "1 d 1:01:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(LiveWindow::ConnectionTimeText(c.ms), QString::fromLatin1(c.text)) << c.ms;
    struct Frame {
        quint64 ms;
        int frame;
    } frames[] = {{0, 0}, {1, 1}, {399, 1}, {400, 2}, {2399, 6}, {2400, 1}};
    for (const Frame& f : frames) EXPECT_EQ(LiveWindow::AntennaFrame(f.ms), f.frame) << f.ms;
}

TEST(LevelMeterWidget, SegmentsStepsAndChannelCounts) {
    GuiApp();
    struct Seg {
        int position;
        int lit;
    } segs[] = {{0, 60}, {79, 0}, {8, 53}, {1, 60}, {-50, 60}, {100000, 0}};
    for (const Seg& s : segs) EXPECT_EQ(LevelMeter::SegmentsFor(s.position), s.lit) << s.position;
    struct Step {
        int figure;
        int per;
        int steps;
    } steps[] = {{-1, 25, 0}, {0, 25, 1},    {49, 25, 2},   {50, 25, 3},   {100, 25, 5},  {5000, 25, 5},
                 {0, 250, 1}, {250, 250, 2}, {500, 250, 3}, {750, 250, 4}, {1000, 250, 5}};
    for (const Step& s : steps)
        EXPECT_EQ(LevelMeter::StepsFor(s.figure, s.per), s.steps) << s.figure << "/" << s.per;

    LevelMeter meter;
    meter.resize(300, 198);
    meter.grab();  // one paint: the layout of a 198 pixel high meter
    EXPECT_EQ(meter.micStrip().height, 66);
    EXPECT_EQ(meter.returnStrip().top, 198 - 66);
    level mic = {};
    level ret = {};
    mic.channels = 2;
    ret.channels = 1;
    mic.peak[0] = 0x10000 + 3;
    mic.peak[1] = 1;
    mic.level[0] = 8;
    mic.level[1] = 79;
    ret.level[0] = 0;
    ConnectionQuality send = {};
    ConnectionQuality receive = {};
    send.jitterPercent = -1;
    receive.jitterPercent = 49;
    meter.TakeReading(mic, ret, send, receive);
    EXPECT_EQ(meter.micStrip().lit[0], 53);
    EXPECT_EQ(meter.micStrip().lit[1], 0);
    EXPECT_EQ(meter.micStrip().clip[0], 1);
    EXPECT_EQ(meter.micStrip().peak[0], 58);  // marker at segments 56 and 57
    EXPECT_EQ(meter.micStrip().peak[1], 60);  // marker at 58 and 59, in the top colour
    EXPECT_EQ(meter.micStrip().steps, 0);
    EXPECT_EQ(meter.returnStrip().steps, 2);
    EXPECT_EQ(meter.returnStrip().channels, 1);
    EXPECT_EQ(meter.fullRepaintCountdown(), 4) << "2 -> 1 return channels repaints everything";
    // The single row takes the whole strip height.
    EXPECT_EQ(meter.returnStrip().segments[0][0].height(), 66);
    // Counts above 8 are taken as 8; 0 and negative counts leave the strip alone.
    ret.channels = 9;
    mic.channels = -1;
    meter.TakeReading(mic, ret, send, receive);
    EXPECT_EQ(meter.returnStrip().channels, 8);
    EXPECT_EQ(meter.micStrip().channels, 2);
    ret.channels = 1000000;
    mic.channels = 0;
    meter.TakeReading(mic, ret, send, receive);
    EXPECT_EQ(meter.returnStrip().channels, 8);
    EXPECT_EQ(meter.micStrip().channels, 2);
    // Four paints count the full repaints down.
    for (int i = 0; i < 5; i++) meter.grab();
    EXPECT_EQ(meter.fullRepaintCountdown(), 0);
}

// The meter's tool tip counts the microphone's frames dropped before sending (send figure 6),
// only while a connection sends; the engine owner gives -1 while there is no engine.
TEST(LevelMeterWidget, ToolTipCountsTheFramesDroppedBeforeSending) {
    GuiApp();
    LevelMeter meter;
    level quiet = {};
    ConnectionQuality receive = {};
    struct Case {
        int figure;
        const char* tip;
    } cases[] = {{-1, ""},
                 {0, "Frames dropped before sending: 0"},
                 {148, "Frames dropped before sending: 148"},
                 {-5, ""},
                 {7, "Frames dropped before sending: 7"}};
    for (const Case& c : cases) {
        ConnectionQuality send = {};
        send.jitterPercent = -1;
        send.missingPackets = c.figure;
        meter.TakeReading(quiet, quiet, send, receive);
        EXPECT_EQ(meter.toolTip(), QString::fromLatin1(c.tip)) << c.figure;
    }
    // A language change writes the tip again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&meter, &change);
    EXPECT_EQ(meter.toolTip(), QStringLiteral("Frames dropped before sending: 7"));

    CLiveLib owner;
    owner.qualityOn = true;
    ConnectionQuality send = {};
    send.missingPackets = 12;
    owner.GetConnectionQuality(&send, &receive);
    EXPECT_EQ(send.missingPackets, -1) << "no engine, no figure";
}

TEST(LevelMeterWidget, PaintsSafelyAtAnySize) {
    GuiApp();
    LevelMeter meter;
    level full = {};
    full.channels = 8;
    ConnectionQuality q = {};
    q.jitterPercent = 100000;
    const QSize sizes[] = {{0, 0},    {1, 1},    {13, 1},   {1, 500}, {60, 3},
                           {320, 40}, {3000, 7}, {74, 600}, {2, 2000}};
    for (const QSize& s : sizes) {
        meter.resize(s);
        meter.TakeReading(full, full, q, q);
        const QImage image = meter.grab().toImage();
        EXPECT_EQ(image.size(), s.expandedTo(QSize(0, 0))) << s.width() << "x" << s.height();
    }
}

// The scale labels the meter reports are where their ink is painted, stand at least a space
// apart, and the top of the scale is always labelled; a meter wide enough shows every label.
TEST(LevelMeterWidget, ScaleLabelsStandApartWhereTheyArePainted) {
    GuiApp();
    LevelMeter meter;
    meter.setColors("orange", "grey", "black", "blue");
    const QSize sizes[] = {{140, 30}, {185, 40}, {200, 40}, {260, 55}, {400, 40}, {600, 80}, {1200, 120}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        meter.resize(size);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        meter.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QVector<LevelMeter::ScaleLabel> labels = meter.scaleLabels();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.last().text, QStringLiteral(" 0"));
        const int space = QFontMetrics(meter.scaleLabelFont()).horizontalAdvance(QLatin1Char(' '));
        for (int i = 1; i < labels.size(); i++)
            EXPECT_GT(labels[i].ink.left() - labels[i - 1].ink.right(), space)
                << labels[i - 1].text.toStdString() << " and " << labels[i].text.toStdString();
        // Between the ticks under the top strip and those over the bottom one only labels are
        // painted: every blue pixel there lies in a reported label, and every label has ink.
        const int gap = ((size.height() + 20) / 20) & ~1;
        const int top = meter.micStrip().height + gap;
        const int bottom = meter.returnStrip().top - gap;
        QVector<int> inked(labels.size(), 0);
        for (int y = top; y < bottom; y++)
            for (int x = 0; x < size.width(); x++) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() - c.red() < 64) continue;
                int in = -1;
                for (int i = 0; i < labels.size() && in < 0; i++)
                    if (labels[i].ink.adjusted(-1, -1, 1, 1).contains(x, y)) in = i;
                ASSERT_GE(in, 0) << "ink at " << x << "," << y << " outside every label";
                inked[in]++;
            }
        for (int i = 0; i < labels.size(); i++) EXPECT_GT(inked[i], 0) << labels[i].text.toStdString();
        if (size.width() >= 1200) EXPECT_EQ(labels.size(), 9);
    }
}

TEST(LongPressButton, ShortPressClicksLongPressCancels) {
    GuiApp();
    ButtonLongPress b;
    b.setCheckable(true);
    b.show();
    QSignalSpy longs(&b, &ButtonLongPress::longpressed);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(longs.count(), 0);
    QTest::mousePress(&b, Qt::LeftButton);
    ASSERT_TRUE(longs.wait(5000));
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_TRUE(b.isChecked()) << "a long press toggles nothing";
    EXPECT_EQ(longs.count(), 1);
}

TEST(LiveScreenForm, BuiltAsDesigned) {
    LiveScreen t;
    Ui::LiveWindow* ui = t.ui();
    EXPECT_EQ(t.screen->minimumSize(), QSize(320, 460));
    EXPECT_EQ(t.screen->windowTitle(), "Vesk Live");
    for (QWidget* hidden : {static_cast<QWidget*>(ui->pushInfo), static_cast<QWidget*>(ui->Settings),
                            static_cast<QWidget*>(ui->stationPresence), static_cast<QWidget*>(ui->rt_clock),
                            static_cast<QWidget*>(ui->labelHPdB), static_cast<QWidget*>(ui->labelMicDB),
                            static_cast<QWidget*>(ui->DirButton), static_cast<QWidget*>(ui->pushMuteBell),
                            static_cast<QWidget*>(ui->PushToTalk), static_cast<QWidget*>(ui->pushPhoneUI)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(ui->labelMicDB->parentWidget(), ui->BackGround);
    EXPECT_EQ(ui->RecordFile->text(), "Record to... press me");
    EXPECT_EQ(ui->PlayFile->text(), "Play from... press me");
    EXPECT_EQ(ui->HeadPhoneLevel->maximum(), 40);
    EXPECT_EQ(ui->MicLevel->value(), 20);
    EXPECT_EQ(ui->ConnectButton->styleSheet(), t.screen->recordConnectStyles[0]);
    EXPECT_FALSE(t.screen->recordConnectStyles[0].isEmpty());
}

TEST(LiveScreenForm, OrientationScaleAndThemes) {
    LiveScreen t;
    LiveWindow& w = *t.screen;
    QGridLayout* grid = t.ui()->gridLayout;
    w.resize(640, 460);
    QCoreApplication::processEvents();
    EXPECT_NEAR(w.scale, 640.0 / 460.0, 1e-4);
    int row, col, rs, cs;
    grid->getItemPosition(grid->indexOf(t.ui()->sliderswidget), &row, &col, &rs, &cs);
    EXPECT_EQ(QVector<int>({row, col, rs}), QVector<int>({0, 1, 2})) << "faders right of display and buttons";
    w.resize(320, 920);
    QCoreApplication::processEvents();
    EXPECT_NEAR(w.scale, 1.0, 1e-6);
    grid->getItemPosition(grid->indexOf(t.ui()->sliderswidget), &row, &col, &rs, &cs);
    EXPECT_EQ(QVector<int>({row, col}), QVector<int>({2, 0})) << "faders below";
    EXPECT_EQ(grid->rowStretch(2), 2);
    struct Theme {
        int index;
        const char* display;
        const char* text;
    } themes[] = {{0, "#9d987f", "black"},
                  {1, "#838c93", "black"},
                  {2, "#9f8c6e", "black"},
                  {3, "rgb(255,255,255,50)", "#cccccc"},
                  {7, "rgb(255,255,255,50)", "#cccccc"}};
    for (const Theme& th : themes) {
        w.reloadTheme(th.index);
        EXPECT_EQ(w.displayColour, th.display) << th.index;
        EXPECT_EQ(w.textColour, th.text) << th.index;
        EXPECT_TRUE(t.ui()->DisplayFrame->styleSheet().contains(th.display)) << th.index;
    }
}

TEST(LiveScreenSettings, FadersAndLevelsFromTheStore) {
    LiveScreen t(false);
    t.store->setValue("Buttons/MicLevel", 31);
    t.store->setValue("Buttons/HPLevel", 9);
    t.store->setValue("Buttons/PlayLevel", -6.5);
    t.store->setValue("Buttons/Solo", false);
    t.Make();
    EXPECT_EQ(t.ui()->MicLevel->value(), 31);
    EXPECT_NEAR(t.owner->inputGainDb, 11.0, 1e-9);
    EXPECT_NEAR(t.owner->returnLevelDb, -11.0, 1e-9);
    EXPECT_NEAR(t.owner->playLevelDb, -6.5, 1e-9);
    EXPECT_FALSE(t.owner->playFlag);
    EXPECT_EQ(t.ui()->HeadPhoneLevel->toolTip(), "Headphone level\n-11 dB");
    t.ui()->HeadPhoneLevel->setValue(20);
    EXPECT_EQ(t.ui()->HeadPhoneLevel->toolTip(), "Headphone level\n  0 dB");
    t.ui()->MicLevel->setValue(12);
    t.screen->hide();
    EXPECT_EQ(t.store->value("Buttons/MicLevel").toInt(), 12);
    EXPECT_EQ(t.store->value("Buttons/HPLevel").toInt(), 20);
    // The level fader: the gain survives the change of fader type.
    t.store->setValue("Options/MicFaderAsLevel", true);
    t.screen->setMicFaderType();
    EXPECT_EQ(t.ui()->MicLevel->maximum(), 400);
    EXPECT_NEAR(t.owner->inputGainDb, -8.0, 0.31);
    t.ui()->MicLevel->setValue(0);
    EXPECT_EQ(t.ui()->MicLevel->toolTip(), "Mic level\n-8 dB");
    t.screen->show();
    t.ui()->MicLevel->setValue(150);
    t.screen.reset();
    EXPECT_EQ(t.store->value("Buttons/MicLevel").toInt(), 150);
}

// Moving a fader many times leaves one connection of the shared hide timer per label.
TEST(LiveScreenSettings, ValueLabelTimerIsConnectedOncePerLabel) {
    // The receiver count, read through a pointer to the protected member.
    struct Peek : QObject {
        static int count(const QObject* o, const char* signal) { return (o->*(&Peek::receivers))(signal); }
    };
    LiveScreen t;
    for (int i = 0; i < 40; i++) {
        t.ui()->MicLevel->setValue(i % 40);
        t.ui()->HeadPhoneLevel->setValue((i * 7) % 40);
    }
    EXPECT_TRUE(t.ui()->labelMicDB->isVisible());
    EXPECT_EQ(t.ui()->labelMicDB->text(), "19 dB");
    EXPECT_EQ(Peek::count(LiveBase::valueLabelTimer(), SIGNAL(timeout())), 2);
}

TEST(MicPopupPanel, FirstStartStoredCueLevelAndMute) {
    LiveScreen t;
    MicPopup* popup = t.screen->micPopup;
    ASSERT_NE(popup, nullptr);
    Ui::MicPopup* ui = popup->form();
    EXPECT_FALSE(ui->LoCut->isChecked());
    EXPECT_FALSE(ui->FixedCue->isChecked());
    EXPECT_FALSE(ui->frameMon->isEnabled());
    EXPECT_FALSE(t.owner->isFixedCue());
    EXPECT_EQ(t.owner->cueLevel(), 0);
    // The context-menu request on the cue button opens it.
    emit t.ui()->CueButton->customContextMenuRequested(QPoint(1, 1));
    EXPECT_TRUE(popup->isVisible());
    ui->FixedCue->setChecked(true);
    EXPECT_TRUE(ui->frameMon->isEnabled());
    ui->dialMonitor->setValue(-12);
    EXPECT_EQ(ui->editMonitor->text(), "-12");
    EXPECT_EQ(t.owner->cueLevel(), -12);
    popup->hide();
    EXPECT_EQ(t.store->value("Buttons/CueLevel").toInt(), -12);
    // Without fixed cue the level is not stored.
    popup->show();
    ui->dialMonitor->setValue(-30);
    ui->FixedCue->setChecked(false);
    popup->hide();
    EXPECT_EQ(t.store->value("Buttons/CueLevel").toInt(), -12);
    // Mute goes through the screen, which sets the owner and the check box and the cue look.
    ui->MicMute->setChecked(true);
    EXPECT_TRUE(t.owner->inputMuted);
    EXPECT_EQ(t.ui()->CueButton->styleSheet(), t.screen->cueStyles[1]);
    ui->MicCue->setChecked(true);
    EXPECT_TRUE(t.owner->isCueOn());
    EXPECT_TRUE(t.ui()->CueButton->isChecked());
    // The next start gives the stored level to the owner.
    t.screen.reset();
    t.owner->setCueLevel(0);
    t.Make();
    EXPECT_EQ(t.owner->cueLevel(), -12);
    // A resize closes an open pop-up.
    t.screen->micPopup->show();
    t.screen->resize(400, 600);
    EXPECT_FALSE(t.screen->micPopup->isVisible());
}

TEST(LiveScreenConnect, WithoutAStationTheOwnersRefusalIsShown) {
    LiveScreen t;
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    EXPECT_FALSE(t.ui()->ConnectButton->isChecked());
    ASSERT_EQ(t.boxes.size(), 1u) << t.BoxTexts().toStdString();
    EXPECT_EQ(t.boxes[0].title, "Connect error");
    EXPECT_EQ(t.boxes[0].text, NoStationMessage());
    EXPECT_EQ(t.boxes[0].format, Qt::PlainText);
    EXPECT_EQ(t.ui()->ConnectButton->styleSheet(), t.screen->recordConnectStyles[0]);
    EXPECT_EQ(t.screen->activeFlags, 0u);
}

TEST(LiveScreenConnect, SeededStationAsksForItsCode) {
    PacedAlsa dev(OnAirDevice());  // the station's sound devices open once the code is right
    LiveScreen t;
    StationProfile s = RtpStation(freeUdpPort());
    strcpy_qrn(s.SecureSeed, "pincode_1234", sizeof s.SecureSeed);
    int asked = 0;
    bool answer = false;
    QObject::connect(t.screen.get(), &LiveBase::CheckStationPinCode, [&](QString, QString seed, QString) {
        asked++;
        EXPECT_EQ(seed, "pincode_1234");
        return answer;
    });
    t.Choose(s);
    EXPECT_EQ(asked, 1) << "asked as soon as the station is selected";
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(t.ui()->ConnectButton->isChecked());
    ASSERT_FALSE(t.boxes.empty());
    EXPECT_EQ(t.boxes.back().text, "Pincode incorrect");
    EXPECT_EQ(t.owner->connectionState, ConnState::Idle);
    answer = true;
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    EXPECT_TRUE(t.ui()->ConnectButton->isChecked()) << t.BoxTexts().toStdString();
    EXPECT_EQ(t.owner->connectionState, ConnState::Sending);
    EXPECT_TRUE(t.screen->connectionTimer->isActive());
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    EXPECT_FALSE(t.screen->connectionTimer->isActive());
    EXPECT_EQ(t.ui()->_LED->styleSheet(), "QPushButton{image: url(:/LEDGray);}");
}

struct CodeCase {
    int code;
    const char* text;
    bool connectBefore, micBefore;
    bool connectAfter, micAfter;
    const char* station;  // what the station button shows afterwards; null: not checked
    const char* box;      // the message; null: none
    QMessageBox::Icon icon;
};

// Every call status code from a known state: the buttons, the station text and the message.
TEST(LiveScreenCalls, EveryCallStatusCode) {
    PacedAlsa dev(OnAirDevice());
    const QMessageBox::Icon C = QMessageBox::Critical, W = QMessageBox::Warning, N = QMessageBox::NoIcon;
    const CodeCase cases[] = {
        {0, "", true, true, true, false, "Studio && Co", nullptr, N},
        {101, "far", true, true, true, false, "Studio && Co", nullptr, N},
        {2, "", true, false, true, false, nullptr, nullptr, N},
        {3, "x", true, false, false, false, nullptr, "Wrong user name or password.", C},
        {4, "Caller", true, true, true, true, "Caller", nullptr, N},
        {5, "x", true, true, true, true, nullptr, nullptr, N},
        {6, "x", true, true, true, false, nullptr, "No answer", C},
        {8, "far.example", true, false, false, false, nullptr, "Can not connect to:\nfar.example", C},
        {9, "bob", true, true, true, false, nullptr, "Tried to call bob\nBut that user is not online.", W},
        {10, "bob", true, true, true, false, nullptr, "Tried to call bob\nBut that user cancelled the call.",
         W},
        {11, "bob", true, true, true, false, nullptr, "Tried to call bob\nBut that user is busy.", W},
        {12, "bob", true, true, true, false, nullptr,
         "Tried to call bob\nBut that user refused the requested format.", W},
        {13, "A call from bob was refused: it offers only AAC-HE, which this version can not send.", true,
         false, true, false, "Studio && Co",
         "A call from bob was refused: it offers only AAC-HE, which this version can not send.", W},
        {13, "The AAC-LC encoder can not be opened: x.", true, true, true, false, "Studio && Co",
         "The AAC-LC encoder can not be opened: x.", W},
        {14, "bob", true, true, true, false, nullptr,
         "Tried to call bob\nBut that user does not seem to exist.", W},
        {15, "", false, false, true, false, nullptr, nullptr, N},
        {16, "x", true, true, true, false, nullptr,
         "Call refused by SIP server.\nMaybe you're not registered ?", W},
        {17, "x", true, true, true, false, nullptr, "Malformed response received.", W},
        {18, "sip", true, false, false, false, nullptr, "SIP Server down.", W},
        {19, "Auto <b>caller</b>", true, false, true, true, "Auto <b>caller</b>", nullptr, N},
        {20, "", true, true, true, false, nullptr, "Time out.\nNo input stream anymore.", W},
        {21, "", true, false, false, false, nullptr, nullptr, N},
        {22, "", true, false, true, true, nullptr, nullptr, N},
        {23, "", true, true, true, false, nullptr, nullptr, N},
        {24, "Sending AAC-LC: the caller's AAC-HE can not be sent.", true, true, true, true,
         "Sending AAC-LC: the caller's AAC-HE can not be sent.", nullptr, N},
        {26, "Listening only: bob takes no audio from here.", true, true, true, true,
         "Listening only: bob takes no audio from here.", nullptr, N},
        {40, "", true, true, true, false, nullptr,
         "! No Audio clock from Audioinput !<br>Check Digital Input", C},
        {41, "", true, false, false, false, nullptr,
         "! No Audio clock from Audioinput !<br>Check Digital Input", C},
        {110, "00:05", true, false, true, false, "SIP registering...", nullptr, N},
        {110, "", true, false, true, false, "Studio && Co", nullptr, N},
        {180, "sip", true, true, true, true, nullptr, nullptr, N},
        {181, "sip", true, false, false, false, nullptr, "SIP Server not known,", C},
        {182, "sip", true, false, false, false, nullptr,
         "Can not register.\nMaybe username or password wrong ?", C},
    };
    const int ignored[] = {25, 50, 51, 52, 53, 54, 55, 56, 57, 191, 201, 202, 999, -1};
    LiveScreen t;
    UdpPeer far("127.0.0.1", 0);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(RtpStation(far.port));
    // The guard is on and the station sends while talking: a code never asks it.
    t.screen->buttonGuard = true;
    auto setState = [&](bool c, bool m) {
        t.ui()->ConnectButton->setChecked(c);
        t.ui()->MicButton->setChecked(m);
        EXPECT_EQ(t.ui()->ConnectButton->isChecked(), c);
        EXPECT_EQ(t.ui()->MicButton->isChecked(), m);
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.text);
        t.screen->buttonGuard = false;
        setState(c.connectBefore, c.micBefore);
        t.screen->buttonGuard = true;
        t.boxes.clear();
        t.screen->UpdateCall(QString::fromUtf8(c.text), c.code);
        EXPECT_EQ(t.ui()->ConnectButton->isChecked(), c.connectAfter);
        EXPECT_EQ(t.ui()->MicButton->isChecked(), c.micAfter);
        EXPECT_EQ(t.owner->talking.load(), c.micAfter);
        EXPECT_TRUE(t.screen->buttonGuard) << "restored afterwards";
        if (c.station != nullptr) EXPECT_EQ(t.ui()->Station->text(), QString::fromUtf8(c.station));
        EXPECT_FALSE(t.HasBox("Button Guard")) << t.BoxTexts().toStdString();
        if (c.box == nullptr) {
            EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
            continue;
        }
        ASSERT_EQ(t.boxes.size(), 1u) << t.BoxTexts().toStdString();
        EXPECT_EQ(t.boxes[0].title, "Connect error");
        EXPECT_EQ(t.boxes[0].text, QString::fromUtf8(c.box));
        EXPECT_EQ(t.boxes[0].icon, c.icon);
    }
    // Looks: 2 and 4 put the on looks up, 5 both and the antenna follows the connection time.
    t.screen->buttonGuard = false;
    setState(true, true);
    t.screen->UpdateCall(QString(), 5);
    EXPECT_EQ(t.ui()->MicButton->styleSheet(), t.screen->playMicStyles[1]);
    EXPECT_EQ(t.ui()->ConnectButton->styleSheet(), t.screen->recordConnectStyles[1]);
    // 1 blinks the caller's name with and without the prefix.
    const QString expected[] = {"Incoming call from: Bob", "Bob", "Incoming call from: Bob"};
    for (const QString& e : expected) {
        t.screen->UpdateCall("Bob", 1);
        EXPECT_EQ(t.ui()->Station->text(), e);
    }
    // 7 flips the antenna between its full and off frames.
    t.screen->UpdateCall(QString(), 7);
    const QString first = t.ui()->DisplayAntenna->styleSheet();
    t.screen->UpdateCall(QString(), 7);
    EXPECT_NE(t.ui()->DisplayAntenna->styleSheet(), first);
    EXPECT_TRUE(first == t.screen->antennaStyles[0] || first == t.screen->antennaStyles[1]);
    // Ignored codes change nothing.
    for (int code : ignored) {
        t.boxes.clear();
        const QString station = t.ui()->Station->text();
        t.screen->UpdateCall("x", code);
        EXPECT_TRUE(t.ui()->ConnectButton->isChecked()) << code;
        EXPECT_TRUE(t.ui()->MicButton->isChecked()) << code;
        EXPECT_EQ(t.ui()->Station->text(), station) << code;
        EXPECT_TRUE(t.boxes.empty()) << code;
    }
    setState(false, false);
}

// Code 180 connects again over IPv4. When that connect is refused (here the sound device has
// gone meanwhile), the refusal is told and both buttons go off, as after a refused Connect.
TEST(LiveScreenCalls, ReconnectThatIsRefusedIsToldAndSwitchesOff) {
    auto dev = std::make_unique<PacedAlsa>(OnAirDevice());
    LiveScreen t;
    UdpPeer far("127.0.0.1", 0);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(RtpStation(far.port));
    t.ui()->ConnectButton->setChecked(true);
    ASSERT_EQ(t.owner->connectionState, ConnState::Sending) << t.BoxTexts().toStdString();
    dev.reset();
    PacedAlsa none(NoSoundCard());
    t.screen->UpdateCall("sip", CallCode::Reconnect);
    EXPECT_FALSE(t.ui()->ConnectButton->isChecked());
    EXPECT_FALSE(t.ui()->MicButton->isChecked());
    EXPECT_EQ(t.owner->connectionState, ConnState::Idle);
    EXPECT_FALSE(t.screen->connectionTimer->isActive());
    ASSERT_EQ(t.boxes.size(), 1u) << t.BoxTexts().toStdString();
    EXPECT_EQ(t.boxes[0].title, "Connect error");
    EXPECT_FALSE(t.boxes[0].text.isEmpty());
    EXPECT_EQ(t.ui()->ConnectButton->styleSheet(), t.screen->recordConnectStyles[0]);
}

TEST(LiveScreenCalls, RecordingCodesAndAutomaticRecording) {
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    t.screen->SetDefaultRecordingFolder(QString::fromStdString(t.dir.file("rec")));
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(RtpStation(freeUdpPort()));
    ASSERT_NE(t.owner->recorder, nullptr);
    struct Case {
        int code;
        const char* text;
        bool recording;
    } cases[] = {{301, "", true}, {300, "", false}, {151, "oN", true}, {151, "off", false}};
    for (const Case& c : cases) {
        t.screen->UpdateCall(QString::fromLatin1(c.text), c.code);
        EXPECT_EQ(t.ui()->RecordButton->isChecked(), c.recording) << c.code << c.text;
        EXPECT_EQ(t.owner->recording.load(), c.recording) << c.code << c.text;
    }
}

TEST(LiveScreenCalls, ButtonGuardQuestion) {
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    UdpPeer far("127.0.0.1", 0);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(RtpStation(far.port));
    // Not sending: never asks.
    t.screen->buttonGuard = true;
    EXPECT_TRUE(t.screen->testButtonGuard(LiveBase::Connected));
    EXPECT_TRUE(t.boxes.empty());
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
    ASSERT_TRUE(t.owner->talking);
    ASSERT_EQ(t.owner->connectionState, ConnState::Sending);
    struct Case {
        bool guard;
        bool compat3;
        unsigned what;
        const char* answer;
        bool asked;
        bool result;
    } cases[] = {
        {false, false, LiveBase::Connected, "Yes", false, true},
        {false, false, LiveBase::MicOn, "Yes", false, true},
        {false, false, 0, "Yes", true, true},
        {false, false, 0, "No", true, false},
        {false, false, 0, "", true, false},
        {true, false, LiveBase::Connected, "No", true, false},
        {true, false, LiveBase::MicOn, "Yes", true, true},
        {true, true, LiveBase::MicOn, "No", false, true},
        {true, true, LiveBase::Connected, "No", true, false},
    };
    for (const Case& c : cases) {
        t.screen->buttonGuard = c.guard;
        t.screen->compatMode3 = c.compat3;
        t.answer = QString::fromLatin1(c.answer);
        t.boxes.clear();
        EXPECT_EQ(t.screen->testButtonGuard(c.what), c.result) << c.guard << c.compat3 << c.what << c.answer;
        EXPECT_EQ(t.HasBox("Button Guard"), c.asked) << c.guard << c.compat3 << c.what << c.answer;
    }
    // Refused with the button: the microphone stays on, silently re-checked.
    t.screen->compatMode3 = false;
    t.screen->buttonGuard = true;
    t.answer = "No";
    QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
    EXPECT_TRUE(t.ui()->MicButton->isChecked());
    EXPECT_TRUE(t.owner->talking);
    EXPECT_FALSE(t.screen->askClose());
    t.answer = "Yes";
    QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
    EXPECT_FALSE(t.ui()->MicButton->isChecked());
    EXPECT_FALSE(t.owner->talking);
    EXPECT_TRUE(t.screen->askClose());
    t.screen->buttonGuard = false;
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
}

TEST(LiveScreenKeys, KeyboardCommands) {
    LiveScreen t;
    Ui::LiveWindow* ui = t.ui();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    struct Case {
        int cmd;
        bool handled;
    } cases[] = {{0, false},  {1, false},  {2, false},  {12, false}, {13, false}, {14, false},
                 {15, false}, {17, false}, {99, false}, {3, true},   {4, true},   {16, true}};
    for (const Case& c : cases) EXPECT_EQ(t.screen->KeyCmdEvent(c.cmd, &key), c.handled) << c.cmd;
    const int mic = ui->MicLevel->value();
    const int hp = ui->HeadPhoneLevel->value();
    EXPECT_TRUE(t.screen->KeyCmdEvent(KeyCmds::MicVolumeUp, &key));
    EXPECT_TRUE(t.screen->KeyCmdEvent(KeyCmds::HPVolumeDown, &key));
    EXPECT_EQ(ui->MicLevel->value(), mic + 1);
    EXPECT_EQ(ui->HeadPhoneLevel->value(), hp - 1);
    ui->MicLevel->setValue(ui->MicLevel->maximum());
    t.screen->KeyCmdEvent(KeyCmds::MicVolumeUp, &key);
    EXPECT_EQ(ui->MicLevel->value(), ui->MicLevel->maximum()) << "within its range";
    // Without a station the connect key tries and the owner refuses.
    EXPECT_TRUE(t.screen->KeyCmdEvent(KeyCmds::Connect, &key));
    EXPECT_TRUE(t.HasBox("Connect error"));
    EXPECT_FALSE(ui->ConnectButton->isChecked());
}

TEST(LiveScreenFiles, PlayAndRecordSetUpAndFailures) {
    LiveScreen t(false);
    const QString folder = QString::fromStdString(t.dir.file("recordings"));
    const std::string good = t.dir.file("clip.wav");
    ASSERT_TRUE(writeWav16(good, sine16(48000, 2, 1.0, 440, -12), 48000, 2));
    t.store->setValue("Files/Play", QString::fromStdString(t.dir.file("gone.wav")));
    t.store->setValue("Files/RecordNr", 7);
    t.store->setValue("Files/Record", "Morning");
    t.Make();
    t.screen->SetDefaultRecordingFolder(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    t.screen->UpdatePlayRecFile();
    // A missing play file is cleared and its stored recording number not used.
    EXPECT_EQ(t.store->value("Files/Play").toString(), "");
    EXPECT_EQ(t.ui()->PlayFile->text(), "Play from... press me");
    EXPECT_EQ(t.ui()->RecordFile->text(), "Morning_(001)");
    EXPECT_EQ(t.store->value("Files/RecordNr").toInt(), 1);
    // A good file is taken and stored.
    QSignalSpy upload(t.screen.get(), &LiveBase::UpdateUploadFile);
    t.screen->NewPlayName(QString::fromStdString(good));
    EXPECT_EQ(t.ui()->PlayFile->text(), "clip");
    EXPECT_EQ(t.store->value("Files/Play").toString(), QString::fromStdString(good));
    EXPECT_EQ(t.owner->playItemCount(), 1);
    EXPECT_EQ(t.ui()->playcounter->text(), "0:01") << "a clip of 1.000 s counts down from 0:01";
    // Failures show their box by the name's ending and clear the play file through the owner.
    const std::string junk = t.dir.file("junk.wav");
    ASSERT_TRUE(writeFile(junk, "not a wave file at all", 22));
    struct Case {
        std::string file;
        const char* title;
        const char* text;
    } cases[] = {
        {t.dir.file("missing.wav"), "Can not load file", "File not found"},
        {junk, "Can not load file", nullptr},
        {t.dir.file("missing.lpl"), "Can not load playlist", "Maybe a referred file doesn't exist?"},
        {t.dir.file("missing.ogg"), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        t.screen->NewPlayName(QString::fromStdString(good));
        ASSERT_EQ(t.owner->playItemCount(), 1);
        t.boxes.clear();
        QSignalSpy editor(t.owner.get(), &CLiveLib::NewPlayFileEditor);
        t.screen->NewPlayName(QString::fromStdString(c.file));
        EXPECT_EQ(t.owner->playItemCount(), 0) << c.file;
        EXPECT_TRUE(t.owner->playFile.isEmpty()) << c.file;
        EXPECT_EQ(t.ui()->PlayFile->text(), "Play from... press me");
        EXPECT_EQ(t.store->value("Files/Play").toString(), "");
        EXPECT_EQ(upload.last().at(0).toString(), "");
        ASSERT_GE(editor.count(), 1);
        EXPECT_EQ(editor.last().at(0).toString(), "nonextistentfile.wav");
        if (c.title == nullptr) {
            EXPECT_TRUE(t.boxes.empty()) << c.file;
            continue;
        }
        ASSERT_EQ(t.boxes.size(), 1u) << c.file;
        EXPECT_EQ(t.boxes[0].title, c.title);
        EXPECT_EQ(t.boxes[0].icon, QMessageBox::Critical);
        if (c.text != nullptr) EXPECT_EQ(t.boxes[0].text, c.text);
    }
    // A new recording name is set up and stored; the same name again changes nothing.
    t.screen->NewRecordName("Evening", "%b_%n");
    EXPECT_EQ(t.ui()->RecordFile->text(), "Evening_(001)");
    EXPECT_EQ(t.store->value("Files/Record").toString(), "Evening");
    t.store->remove("Files/Record");
    t.screen->NewRecordName("Evening", "%b_%n");
    EXPECT_FALSE(t.store->contains("Files/Record"));
    t.screen->NewRecordName("", "%b_%n");
    EXPECT_EQ(t.owner->recordName, "Evening");
    QJsonObject config;
    config.insert("opt_rec_name", "Night");
    t.screen->updateWithJSON(config);
    EXPECT_EQ(t.owner->recordName, "Night");
    config.insert("opt_rec_name", 5);
    t.screen->updateWithJSON(config);
    EXPECT_EQ(t.owner->recordName, "Night");
    // The same folder again does nothing, not even create it.
    const QString before = t.screen->recordingFolder;
    QDir(folder).removeRecursively();
    t.screen->SetDefaultRecordingFolder(before);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A play file at a long path is taken; a path the system refuses is told with the system's
// reason in words (not "File error 1") in a box wide enough for the desktop to show its whole
// title, and the play file is cleared as for any failure.
TEST(LiveScreenFiles, APathTheSystemRefusesIsToldWithItsReason) {
    LiveScreen t;
    std::vector<int> widths;
    LiveBase::messageBoxHook = [&](QMessageBox* b) {
        t.Record(b);
        b->show();
        QCoreApplication::processEvents();
        widths.push_back(b->width());
        b->hide();
    };
    const std::string good = longPath(t.dir.path(), 282, "clip.wav");
    ASSERT_TRUE(writeWav16(good, sine16(48000, 2, 1.0, 440, -12), 48000, 2));
    t.screen->NewPlayName(QString::fromStdString(good));
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
    EXPECT_EQ(t.ui()->PlayFile->text(), "clip");
    EXPECT_EQ(t.ui()->playcounter->text(), "0:01");

    std::string tooLong = t.dir.path();
    while (tooLong.size() < PATH_MAX) tooLong += "/" + std::string(200, 'd');
    tooLong += "/clip.wav";
    const std::string longName = std::string(300, 'n') + ".wav";
    const std::string notAFolder = t.dir.file("notes.txt");
    ASSERT_TRUE(writeFile(notAFolder, "x", 1));
    ASSERT_EQ(symlink("loop.wav", t.dir.file("loop.wav").c_str()), 0);
    const std::string list = t.dir.file("show.lpl");
    {
        QSettings l(QString::fromStdString(list), QSettings::IniFormat);
        l.setValue("size/size", 1);
        l.setValue("item_0/name", QString::fromStdString(longPath(t.dir.path(), 300, "gone.wav")));
    }
    const struct {
        const char* what;
        std::string file;
        QString title;
        QString text;
    } cases[] = {
        {"a path longer than the system takes", tooLong, "Can not load file",
         QString("The path is %1 bytes long; the system takes paths of at most %2 bytes.")
             .arg(tooLong.size())
             .arg(PATH_MAX - 1)},
        {"a name longer than the file system takes", t.dir.file(longName), "Can not load file",
         QString::fromUtf8(
             "The name \"%1\u2026%2\" is 304 bytes long; the system takes names of at most 255 bytes.")
             .arg(QString(24, 'n'), QString(20, 'n') + ".wav")},
        {"a missing file in deep folders", longPath(t.dir.path(), 300, "gone.wav"), "Can not load file",
         "File not found"},
        {"a file below a file", notAFolder + "/clip.wav", "Can not load file",
         "A part of the path is not a folder."},
        {"a link to itself", t.dir.file("loop.wav"), "Can not load file",
         "The path holds too many symbolic links, or a link that leads to itself."},
        {"a folder named like a clip", longPath(t.dir.path(), 290, "folder.wav"), "Can not load file",
         "This is a folder, not a file."},
        {"a play list naming a missing file", list, "Can not load playlist",
         "The play list names a file that cannot be opened:\ngone.wav\nFile not found"},
    };
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(cases[5].file)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.screen->NewPlayName(QString::fromStdString(good));
        ASSERT_EQ(t.owner->playItemCount(), 1);
        t.boxes.clear();
        widths.clear();
        t.screen->NewPlayName(QString::fromStdString(c.file));
        EXPECT_EQ(t.owner->playItemCount(), 0);
        EXPECT_EQ(t.ui()->PlayFile->text(), "Play from... press me");
        ASSERT_EQ(t.boxes.size(), 1u);
        EXPECT_EQ(t.boxes[0].title, c.title);
        EXPECT_EQ(t.boxes[0].text, c.text);
        // The desktop draws the title in a bold title font beside the window's icon and three
        // buttons, each about two lines of that font wide.
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        const QFontMetrics metrics(font);
        ASSERT_EQ(widths.size(), 1u);
        EXPECT_GE(widths[0], metrics.horizontalAdvance(c.title) + 8 * metrics.height());
    }
}

// A play list naming a file whose name takes the system's 255 bytes or more, in any script: the
// box names it by its start and end, so that its line fits the box (a name has no space to wrap
// at) and nothing of it is cut at the box's edge.
// Play from a position of a clip that cannot be played, asked by the editor's Play at its cursor
// or by the player's play button after a pause, says why in the "Play error" box and leaves
// Play off; a start at the clip's very end stops without a box.
TEST(LiveScreenFiles, PlayFromAPositionOfAClipThatCannotPlayIsTold) {
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(MakeStation(PROTO_RTP, ENC_L16, 48000, 2));
    const std::string clip = t.dir.file("clip.wav");
    const struct {
        const char* what;
        bool broken;
        std::function<void()> play;
    } cases[] = {
        {"the editor's Play", true, [&t] { t.screen->StartEditPlay(1000); }},
        {"the player's resume", true, [&t] { t.screen->StartPlay(1000); }},
        {"the editor's Play at the very end", false, [&t] { t.screen->StartEditPlay(2000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWav16(clip, sine16(48000, 2, 2.0, 440, -12), 48000, 2));
        t.screen->NewPlayName(QString::fromStdString(clip));
        ASSERT_EQ(t.owner->playItemCount(), 1);
        if (c.broken) ASSERT_TRUE(writeFile(clip, "RIFF", 4));
        t.boxes.clear();
        c.play();
        if (c.broken) {
            ASSERT_TRUE(WaitUntil([&t] { return !t.boxes.empty(); }, 20000)) << "nothing was told";
            EXPECT_EQ(t.boxes[0].title, "Play error");
            EXPECT_TRUE(t.boxes[0].text.contains("clip.wav") && t.boxes[0].text.contains("It holds no audio"))
                << t.boxes[0].text.toStdString();
        } else {
            WaitUntil([] { return false; }, 300);
            EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
            EXPECT_EQ(t.owner->playItemCount(), 1);
        }
        EXPECT_FALSE(t.owner->playing.load());
        EXPECT_FALSE(t.ui()->PlayButton->isChecked());
    }
}

// A clip played with the Play button that ends by itself, wired as the main window wires the
// screen: Play goes off at the clip's end, and the device plays every frame of the clip before
// the devices close. (Closing them at once dropped up to its last 1792 frames.)
TEST(LiveScreenFiles, AClipThatEndsByItselfGoesOffAndIsHeardToItsEnd) {
    PacedAlsaOptions o = OnAirDevice();
    o.levelDb = -120;  // a silent microphone: what the device plays is the clip
    PacedAlsa dev(o);
    LiveScreen t;
    QObject::connect(t.owner.get(), &CLiveLib::StopPlay, t.screen.get(), &LiveBase::StopPlay);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    UdpPeer far("127.0.0.1", 0);
    StationProfile station = MakeStation(PROTO_RTP, ENC_L16, 48000, 2);
    strcpy_qrn(station.Server, ("127.0.0.1:" + std::to_string(far.port)).c_str(), sizeof station.Server);
    t.Choose(station);
    // Every frame of a clip sounds on the right channel at 8000; the device's silence does not.
    // Clips a third of a play tick apart in length: wherever the tick falls, most end soon after
    // it, while their last frames still wait on the device.
    const auto heard = [&](size_t from) {
        const std::vector<uint8_t> raw = readFile(dev.playbackFile());
        int frames = 0;
        for (size_t f = from; f < raw.size() / 8; f++) {
            int32_t right;
            memcpy(&right, raw.data() + f * 8 + 4, 4);
            if ((right >> 16) == 8000) frames++;
        }
        return frames;
    };
    for (const int length : {40000, 40800, 41600}) {
        SCOPED_TRACE(std::to_string(length) + " frames");
        const std::string clip = t.dir.file("clip" + std::to_string(length) + ".wav");
        ASSERT_TRUE(RiffBuilder()
                        .fmt(1, 2, 48000, 16)
                        .data16(std::vector<int16_t>(size_t(length) * 2, 8000))
                        .write(clip));
        t.screen->NewPlayName(QString::fromStdString(clip));
        ASSERT_EQ(t.owner->playItemCount(), 1);
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
        ASSERT_TRUE(t.ui()->PlayButton->isChecked()) << t.BoxTexts().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return !t.ui()->PlayButton->isChecked(); }, 20000)) << "Play stayed on";
        EXPECT_EQ(t.screen->activeFlags & LiveBase::Playing, 0u);
        EXPECT_TRUE(WaitUntil([&] { return !t.owner->AudioIsOn.load(); }, 10000))
            << "the devices stayed open";
        EXPECT_EQ(heard(from), length);
    }
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
}

// The paced device with a silent microphone: what it plays is the clip.
PacedAlsaOptions SilentCapture() {
    PacedAlsaOptions o = OnAirDevice();
    o.levelDb = -120;
    return o;
}

// The screen's play path as the main window wires it (a clip's end stops Play, the count-down is
// redrawn, a play list moves on), the owner on the paced device and a stereo L16 station at 48 kHz.
void WirePlayAsTheMainWindowDoes(LiveScreen& t) {
    QObject::connect(t.owner.get(), &CLiveLib::StopPlay, t.screen.get(), &LiveBase::StopPlay);
    QObject::connect(t.owner.get(), &CLiveLib::redrawPlay, t.screen.get(), &LiveBase::redrawPlay);
    QObject::connect(t.owner.get(), &CLiveLib::PlayListFileNrUpdated, t.screen.get(),
                     &LiveBase::PlayListFileNrUpdated);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(MakeStation(PROTO_RTP, ENC_L16, 48000, 2));
}

// A play file that another program finishes while this one reads it (a recorder that writes its
// header's length as it goes; reading the levels reads the whole file) plays whole at the next
// Play, as the Play button plays it: the stamp the file is judged by is the one taken before the
// read, so the change is seen. Finished while it was chosen, and while Play read it anew (that
// Play plays what it read).
TEST(LiveScreenFiles, AFileFinishedWhileItWasReadPlaysWhole) {
    PacedAlsa dev(SilentCapture());
    LiveScreen t;
    WirePlayAsTheMainWindowDoes(t);
    const auto write = [](const std::string& file, int frames) {
        return RiffBuilder()
            .fmt(1, 2, 48000, 16)
            .data16(std::vector<int16_t>(size_t(frames) * 2, 8000))
            .write(file);
    };
    // The finished file ends with its level chunk, as a recorder finishes it: no reader adds one
    // afterwards (which would change the file again and hide a stamp taken too late).
    const std::string finished = t.dir.file("finished.wav");
    ASSERT_TRUE(write(finished, 144000));
    ASSERT_EQ(readwavefile(finished.c_str()).errorCode(), 0);
    const std::vector<uint8_t> whole = readFile(finished);
    const std::string clip = t.dir.file("take.wav");
    bool finishing = false;
    t.owner->playHeadersReadHook = [&] {
        if (finishing) ASSERT_TRUE(writeFile(clip, whole.data(), whole.size()));
        finishing = false;
    };
    // Plays the clip with the Play button until it ends by itself and the devices close; the
    // frames the device played of it.
    const auto play = [&] {
        const size_t from = readFile(dev.playbackFile()).size() / 8;
        QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
        EXPECT_TRUE(t.ui()->PlayButton->isChecked()) << t.BoxTexts().toStdString();
        EXPECT_TRUE(WaitUntil([&] { return !t.ui()->PlayButton->isChecked(); }, 20000)) << "Play stayed on";
        EXPECT_TRUE(WaitUntil([&] { return !t.owner->AudioIsOn.load(); }, 10000))
            << "the devices stayed open";
        return AudibleFrames(dev, from);
    };
    for (const bool whileChosen : {true, false}) {
        SCOPED_TRACE(whileChosen ? "finished while it was chosen" : "finished while Play read it anew");
        if (!whileChosen) {
            ASSERT_TRUE(write(clip, 24000));
            t.screen->NewPlayName(QString::fromStdString(clip));
            ASSERT_TRUE(write(clip, 48000));
            finishing = true;
            play();
        } else {
            ASSERT_TRUE(write(clip, 48000));
            finishing = true;
            t.screen->NewPlayName(QString::fromStdString(clip));
            EXPECT_EQ(t.ui()->playcounter->text(), "0:01") << "the length read";
        }
        ASSERT_FALSE(finishing);
        ASSERT_EQ(t.owner->playItemCount(), 1);
        EXPECT_EQ(play(), 144000);
        QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
        EXPECT_EQ(t.ui()->playcounter->text(), "0:03") << "the count-down starts at the whole length";
        QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
    }
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
}

// The count-down of a clip played with the Play button, wired as the main window wires the
// screen: it starts at the clip's length, counts only down, and shows 0:00 once the clip has ended
// by itself, also after its tail has played out and the devices closed, until the next Play starts
// it at the length again. A Stop shows the length a Play starts from.
TEST(LiveScreenFiles, TheCountDownShowsZeroOnceAClipHasEnded) {
    PacedAlsa dev(SilentCapture());
    LiveScreen t;
    WirePlayAsTheMainWindowDoes(t);
    const std::string clip = t.dir.file("clip.wav");
    ASSERT_TRUE(writeWav16(clip, sine16(48000, 2, 1.5, 440, -12), 48000, 2));
    t.screen->NewPlayName(QString::fromStdString(clip));
    QLabel* counter = t.ui()->playcounter;
    EXPECT_EQ(counter->text(), "0:02");
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE("Play " + std::to_string(round + 1));
        QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
        ASSERT_TRUE(t.ui()->PlayButton->isChecked()) << t.BoxTexts().toStdString();
        QStringList shown{counter->text()};
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (counter->text() != shown.last()) shown << counter->text();
                return !t.ui()->PlayButton->isChecked();
            },
            20000))
            << "Play stayed on";
        EXPECT_EQ(shown.first(), "0:02");
        EXPECT_EQ(counter->text(), "0:00") << "shown: " << shown.join(' ').toStdString();
        QStringList down = shown;
        std::sort(down.begin(), down.end(), std::greater<QString>());
        EXPECT_EQ(shown, down) << "counts only down";
        ASSERT_TRUE(WaitUntil([&] { return !t.owner->AudioIsOn.load(); }, 10000))
            << "the devices stayed open";
        QCoreApplication::processEvents();
        EXPECT_EQ(counter->text(), "0:00") << "after the tail played out";
    }
    QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return t.owner->playedSamples >= 4800; }, 20000));
    QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
    EXPECT_FALSE(t.owner->playing.load());
    EXPECT_EQ(counter->text(), "0:02") << "after Stop";
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
}

// A play list played with the Play button, wired as the main window wires the screen: once an item
// has ended by itself, the screen names the list's next item and shows that item's length, after
// the last item the first one's, also after the tail has played out and the devices closed. Before,
// the end of the last item showed the first one's name at 0:00.
TEST(LiveScreenFiles, AfterEachItemOfAListTheNextItemIsShownWithItsLength) {
    PacedAlsa dev(SilentCapture());
    LiveScreen t;
    WirePlayAsTheMainWindowDoes(t);
    // A list as the program saves it: each item with its name and length.
    const double seconds[] = {2.0, 1.0};
    FileToPublish items[2];
    memset(items, 0, sizeof items);
    for (int i = 0; i < 2; i++) {
        const std::string wav = t.dir.file("pl" + std::to_string(i) + ".wav");
        ASSERT_TRUE(writeWav16(wav, sine16(48000, 2, seconds[i], 440, -12), 48000, 2));
        playlist::SetPath(&items[i], QString::fromStdString(wav));
        playlist::SetFriendlyName(&items[i], QStringLiteral("pl%1.wav").arg(i));
        items[i].sampleCount = uint32_t(48000 * seconds[i]);
    }
    const std::string list = t.dir.file("mylist.lpl");
    playlist saved;
    ASSERT_EQ(saved.NewFile(QString::fromStdString(list), 2, items), 0);
    t.screen->NewPlayName(QString::fromStdString(list));
    ASSERT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
    const auto* name = t.ui()->PlayFile;
    QLabel* counter = t.ui()->playcounter;
    EXPECT_EQ(name->text(), "mylist/pl0.wav");
    EXPECT_EQ(counter->text(), "0:02");
    const struct {
        const char* name;
        const char* length;
    } shownAfter[] = {{"mylist/pl1.wav", "0:01"}, {"mylist/pl0.wav", "0:02"}};
    for (const auto& next : shownAfter) {
        SCOPED_TRACE(std::string("before ") + next.name);
        QTest::mouseClick(t.ui()->PlayButton, Qt::LeftButton);
        ASSERT_TRUE(t.ui()->PlayButton->isChecked()) << t.BoxTexts().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return !t.ui()->PlayButton->isChecked(); }, 20000)) << "Play stayed on";
        EXPECT_EQ(name->text(), next.name);
        EXPECT_EQ(counter->text(), next.length);
        ASSERT_TRUE(WaitUntil([&] { return !t.owner->AudioIsOn.load(); }, 10000))
            << "the devices stayed open";
        QCoreApplication::processEvents();
        EXPECT_EQ(name->text(), next.name) << "after the tail played out";
        EXPECT_EQ(counter->text(), next.length) << "after the tail played out";
    }
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
}

TEST(LiveScreenFiles, ALongNameInThePlayFileBoxFitsItsLine) {
    LiveScreen t;
    QStringList faults;
    LiveBase::messageBoxHook = [&](QMessageBox* b) {
        t.Record(b);
        b->show();
        QCoreApplication::processEvents();
        WindowFit fit(QStringLiteral("play-file box"));
        fit.Check(b);
        faults << fit.faults;
        b->hide();
    };
    const QString euro = QString::fromUtf8("\u20ac"), mic = QString::fromUtf8("\U0001F399");
    const struct {
        const char* what;
        QString name;  // of the file the list names
        QString reason;
    } cases[] = {
        {"a missing file of 255 bytes", QString(251, 'm') + ".wav", "File not found"},
        {"a name of 256 bytes", QString(252, 'n') + ".wav",
         QString::fromUtf8(
             "The name \"%1\u2026%2\" is 256 bytes long; the system takes names of at most 255 bytes.")
             .arg(QString(24, 'n'), QString(20, 'n') + ".wav")},
        {"a name of 256 bytes of three-byte characters", euro.repeated(84) + ".wav", QString()},
        {"a name of 256 bytes of four-byte characters", mic.repeated(63) + ".wav", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = t.dir.file("show.lpl");
        {
            QSettings l(QString::fromStdString(list), QSettings::IniFormat);
            l.setValue("size/size", 1);
            l.setValue("item_0/name", c.name);
        }
        t.boxes.clear();
        faults.clear();
        t.screen->NewPlayName(QString::fromStdString(list));
        ASSERT_EQ(t.boxes.size(), 1u);
        EXPECT_EQ(t.boxes[0].title, "Can not load playlist");
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        const QStringList lines = t.boxes[0].text.split('\n');
        ASSERT_EQ(lines.size(), 3) << t.boxes[0].text.toStdString();
        EXPECT_EQ(lines[0], "The play list names a file that cannot be opened:");
        // Its start and its end, whole characters.
        const int cut = lines[1].indexOf(QChar(0x2026));
        ASSERT_GT(cut, 0) << lines[1].toStdString();
        EXPECT_TRUE(c.name.startsWith(lines[1].left(cut)));
        EXPECT_TRUE(c.name.endsWith(lines[1].mid(cut + 1)));
        EXPECT_TRUE(lines[1].isValidUtf16());
        EXPECT_GE(lines[1].size(), 40);
        if (!c.reason.isEmpty()) EXPECT_EQ(lines[2], c.reason);
    }
}

TEST(LiveScreenText, OutsideTextIsShownPlain) {
    LiveScreen t;
    const QString html = "<img src=x><a href='http://127.0.0.1/'>studio</a>";
    t.screen->UpdateStatusLabel({html, "<b>2</b>"});
    EXPECT_EQ(t.ui()->status_label->textFormat(), Qt::PlainText);
    EXPECT_EQ(t.ui()->status_label->text(), html + "<b>2</b>");
    t.screen->UpdateCall(html, 110);
    EXPECT_EQ(t.ui()->connectTime->textFormat(), Qt::PlainText);
    t.screen->UpdateCall(html, 11);
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0].format, Qt::PlainText);
    EXPECT_TRUE(t.boxes[0].text.contains(html));
}

// The owner closes both devices when one fails: the microphone goes off and the box names
// the side that was lost.
TEST(LiveScreenAudio, ALostDeviceSwitchesTheMicrophoneOff) {
    PacedAlsaOptions o = OnAirDevice();
    o.failAfterMs = 1500;
    PacedAlsa dev(o);
    LiveScreen t;
    UdpPeer far("127.0.0.1", 0);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    QObject::connect(t.owner.get(), &CLiveLib::OnAudioError, t.screen.get(), &LiveBase::OnAudioError);
    t.Choose(RtpStation(far.port));
    t.screen->buttonGuard = true;
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
    ASSERT_TRUE(t.owner->talking);
    ASSERT_TRUE(WaitUntil([&] { return t.HasBox("Audio Disconnected"); }, 20000))
        << t.BoxTexts().toStdString();
    EXPECT_FALSE(t.ui()->MicButton->isChecked());
    EXPECT_FALSE(t.owner->talking);
    EXPECT_EQ(t.screen->activeFlags & LiveBase::MicOn, 0u);
    EXPECT_FALSE(t.HasBox("Button Guard"));
    ASSERT_EQ(t.boxes.size(), 1u) << t.BoxTexts().toStdString();
    EXPECT_TRUE(t.boxes[0].text == "The used audio input device is disconnected" ||
                t.boxes[0].text == "The used audio output device is disconnected")
        << t.boxes[0].text.toStdString();
    // Values that name no side are ignored.
    t.boxes.clear();
    t.screen->OnAudioError(-19);
    EXPECT_TRUE(t.boxes.empty());
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
}

// Closing the screen while recording finishes the file: the ticks are stopped and waited for
// after the recording was stopped through the owner.
TEST(LiveScreenAudio, ClosingWhileRecordingLeavesACompleteFile) {
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    const QString folder = QString::fromStdString(t.dir.file("rec"));
    t.screen->SetDefaultRecordingFolder(folder);
    UdpPeer far("127.0.0.1", 0);
    t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
    t.Choose(RtpStation(far.port));
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
    QTest::mouseClick(t.ui()->RecordButton, Qt::LeftButton);
    ASSERT_TRUE(t.owner->recording);
    ASSERT_TRUE(t.screen->recordTick->isRunning());
    ASSERT_TRUE(WaitUntil([&] { return t.owner->recordSeconds >= 2; }, 20000));
    t.screen.reset();
    EXPECT_FALSE(t.owner->recording);
    const QStringList files = QDir(folder).entryList({"*.wav"}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(",").toStdString();
    const std::string path = QDir(folder).filePath(files[0]).toStdString();
    // The header is complete: the RIFF size covers the whole file.
    const std::vector<uint8_t> bytes = readFile(path);
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(le32(bytes, 4), bytes.size() - 8);
    if (haveProgram("ffprobe")) {
        std::string log;
        const auto fields = ffprobeFields(path, &log);
        ASSERT_TRUE(fields.count("duration")) << log;
        EXPECT_GE(atof(fields.at("duration").c_str()), 2.0) << log;
    }
}

// The record tap takes audio only while the microphone is on. Record pressed with the
// microphone off says so at once in a box that waits for no answer, whatever the recording
// source (the return audio too is taken only while talking), and goes once the microphone is
// on; a recording that got nothing is removed at Stop and the box says so and why. With the
// microphone on, or once it was switched on, nothing is said and the file stays.
TEST(LiveScreenAudio, RecordSaysWhenItTakesNothing) {
    PacedAlsa dev(OnAirDevice());
    const QString waiting =
        "Record is on, but nothing is recorded while the microphone is off.\n"
        "The recording begins when the microphone is switched on.";
    const QString removed =
        "Nothing was recorded: the microphone was off while Record was on, and a recording takes audio only "
        "while the microphone is on.\n";
    const struct {
        const char* what;
        int source;
        bool micBefore;   // the microphone is on when Record is pressed
        bool micWhileOn;  // it is switched on while Record is on
    } cases[] = {
        {"microphone off, the sent audio", 0, false, false},
        {"microphone off, the return audio", 2, false, false},
        {"microphone off, both in stereo", 4, false, false},
        {"microphone off, both in two files", 5, false, false},
        {"microphone off, the input channels", 6, false, false},
        {"microphone on", 0, true, false},
        {"microphone switched on while Record is on", 5, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LiveScreen t;
        const QString folder = QString::fromStdString(t.dir.file("rec"));
        t.screen->SetDefaultRecordingFolder(folder);
        t.owner->recordSource = c.source;
        UdpPeer far("127.0.0.1", 0);
        t.owner->NewAudioIO("", VeskAudioDevice(true), VeskAudioDevice(true), 0, 0, -10);
        t.Choose(RtpStation(far.port));
        auto notice = [&t]() -> QMessageBox* {
            for (QMessageBox* box : t.screen->findChildren<QMessageBox*>(QStringLiteral("recordNotice")))
                if (box->isVisible()) return box;
            return nullptr;
        };
        auto micOn = [&t] {
            QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
            QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
            ASSERT_TRUE(t.owner->talking);
        };
        if (c.micBefore) micOn();
        QTest::mouseClick(t.ui()->RecordButton, Qt::LeftButton);
        ASSERT_TRUE(t.owner->recording);
        EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
        const bool off = !c.micBefore;
        if (off) {
            ASSERT_TRUE(WaitUntil([&] { return notice() != nullptr; }, 20000));
            EXPECT_EQ(notice()->text(), waiting);
            EXPECT_EQ(notice()->windowModality(), Qt::NonModal);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        } else {
            EXPECT_EQ(notice(), nullptr);
        }
        if (c.micWhileOn) {
            micOn();
            EXPECT_TRUE(WaitUntil([&] { return notice() == nullptr; }, 20000)) << "the microphone is on now";
        }
        if (off && !c.micWhileOn) {
            // A second of audio goes through the devices; none of it reaches the file.
            const int64_t from = t.owner->audioStats().framesRead.load();
            ASSERT_TRUE(
                WaitUntil([&] { return t.owner->audioStats().framesRead.load() - from >= 48000; }, 20000));
            EXPECT_EQ(t.owner->recordSeconds, 0);
        } else {
            ASSERT_TRUE(WaitUntil([&] { return t.owner->recordSeconds >= 1; }, 20000));
        }
        QTest::mouseClick(t.ui()->RecordButton, Qt::LeftButton);
        ASSERT_FALSE(t.owner->recording);
        const QStringList files = QDir(folder).entryList({"*.wav"}, QDir::Files);
        if (off && !c.micWhileOn) {
            EXPECT_TRUE(files.isEmpty()) << files.join(", ").toStdString();
            ASSERT_NE(notice(), nullptr);
            // Both files of the two-file source are named.
            const QString gone =
                c.source == 5
                    ? "The empty recordings Recording_001.out.wav and Recording_001.in.wav were removed."
                    : "The empty recording Recording_001.wav was removed.";
            EXPECT_EQ(notice()->text(), removed + gone);
            EXPECT_EQ(notice()->windowTitle(), "Recording");
        } else {
            EXPECT_EQ(files.size(), c.source == 5 ? 2 : 1) << files.join(", ").toStdString();
            EXPECT_EQ(notice(), nullptr);
        }
        EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
        if (t.owner->talking) QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
        if (t.ui()->ConnectButton->isChecked()) QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    }
}

// The two-file recording mode with an output device that has no channel chosen: the sent audio
// is recorded, the return feed gets nothing. Its empty file is removed and the notice says so as
// it says it of an empty recording, naming the file kept beside it; the kept file's number goes
// to the next recording. Before, the empty return file went without a word.
TEST(LiveScreenAudio, RecordSaysWhenTheReturnFileTookNothing) {
    PacedAlsa dev(OnAirDevice());
    LiveScreen t;
    QObject::connect(t.owner.get(), &CLiveLib::RecordFileIncremented, t.screen.get(),
                     &LiveBase::RecordFileIncremented);
    const QString folder = QString::fromStdString(t.dir.file("rec"));
    t.screen->SetDefaultRecordingFolder(folder);
    t.owner->recordSource = 5;
    UdpPeer far("127.0.0.1", 0);
    VeskAudioDevice output(true);
    output.channels.clear();
    t.owner->NewAudioIO("", VeskAudioDevice(true), output, 0, 0, -10);
    t.Choose(RtpStation(far.port));
    t.screen->UpdatePlayRecFile();
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
    QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
    ASSERT_TRUE(t.owner->talking);
    QTest::mouseClick(t.ui()->RecordButton, Qt::LeftButton);
    ASSERT_TRUE(t.owner->recording);
    ASSERT_TRUE(WaitUntil([&] { return t.owner->recordSeconds >= 1; }, 20000));
    QTest::mouseClick(t.ui()->RecordButton, Qt::LeftButton);
    ASSERT_FALSE(t.owner->recording);
    EXPECT_EQ(QDir(folder).entryList({"*.wav"}, QDir::Files), QStringList{"Recording_001.out.wav"});
    QMessageBox* notice = nullptr;
    for (QMessageBox* box : t.screen->findChildren<QMessageBox*>(QStringLiteral("recordNotice")))
        if (box->isVisible()) notice = box;
    ASSERT_NE(notice, nullptr) << "the removal is told";
    EXPECT_EQ(
        notice->text(),
        "Nothing of the return audio was recorded: none reached the recording while Record was on.\n"
        "The empty recording Recording_001.in.wav was removed; Recording_001.out.wav keeps the sent audio.");
    EXPECT_EQ(notice->windowTitle(), "Recording");
    EXPECT_EQ(notice->windowModality(), Qt::NonModal);
    EXPECT_TRUE(t.boxes.empty()) << t.BoxTexts().toStdString();
    EXPECT_EQ(t.ui()->RecordFile->text(), "Recording_(002)");
    QTest::mouseClick(t.ui()->MicButton, Qt::LeftButton);
    QTest::mouseClick(t.ui()->ConnectButton, Qt::LeftButton);
}

}  // namespace
