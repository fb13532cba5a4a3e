// The live screen: construction, looks and sizes, and the controls.
#include "livewindow.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "clivelib.h"
#include "livestore.h"
#include "micpopup.h"
#include "noticebox.h"
#include "ui_livewindow.h"
#include "uihelpers.h"
#include "xplatform.h"

// Where the main buttons lie in the window, for tools that drive the program from outside
// (off unless the category's info level is switched on).
Q_LOGGING_CATEGORY(lcLiveScreen, "vesk.livescreen", QtWarningMsg)

QString LiveWindow::meterLitColour = QStringLiteral("black");
// The two meter colours are static, so they are shared by the class and not held per screen. Their
// starting values are those of the first row of kThemes, which keeps the meter drawable when
// reloadTheme(-1) runs before a theme number has been given.
QString LiveWindow::meterTopColour = QStringLiteral("#ff9400");
// When set, PlayFileClicked hands its prepared dialog to this function instead of running it
// modally. The returned path is treated like a user's choice, and an empty string counts as a
// cancelled dialog.
std::function<QString(QFileDialog*)> LiveWindow::fileDialogHook;

namespace {

// The values are indexes into recordConnectStyles and playMicStyles, which ApplyStyles fills in
// this same order. Changing a value here means changing the order of the looks there.
enum Look { Off = 0, On = 1, Trying = 2 };

// What is stored under the two fader keys is the slider position, not the level in dB. A
// microphone position therefore has a meaning only together with the fader type kept under
// kFaderAsLevelKey.
const char kMicLevelKey[] = "Buttons/MicLevel";
const char kHPLevelKey[] = "Buttons/HPLevel";
const char kPlayLevelKey[] = "Buttons/PlayLevel";
const char kSoloKey[] = "Buttons/Solo";
const char kFaderAsLevelKey[] = "Options/MicFaderAsLevel";
const char kLedGray[] = "QPushButton{image: url(:/LEDGray);}";
// A refused operation stays in its trying look this long before the button goes up again.
const unsigned long kRefusalPauseMs = 100;
// How long on_MicAndCue waits between muting the headphones and switching the microphone. The wait
// blocks the GUI thread, so it has to stay short.
const unsigned long kCueTestPauseMs = 50;
// The meter's names are never drawn smaller than this, in pixels.
const int kSmallestPixels = 7;

// Each member is a colour as a style sheet writes it. The display and text colours go into style
// sheets, while the others are handed to the level meter.
struct ThemeColours {
    const char* display;
    const char* text;
    const char* meter;
    const char* lit;
    const char* top;
};

// The row number is the theme number that reloadTheme takes, so rows may be appended but not
// reordered without changing what a given number selects.
const ThemeColours kThemes[] = {
    {"#9d987f", "black", "#817d68", "black", "#ff9400"},
    {"#838c93", "black", "#70787e", "#f38b00", "#fedd00"},
    {"#9f8c6e", "black", "#89785f", "#f38b00", "#fedd00"},
    {"rgb(255,255,255,50)", "#cccccc", "#70787e", "#f38b00", "#fedd00"},
};

int Scaled(double size, float s) {
    return static_cast<int>(size * s);
}

void FixSize(QWidget* w, int width, int height) {
    w->setFixedSize(width, height);
}

}  // namespace

// setupUi connects the slots named on_object_signal by name, and the controls whose slots are
// named otherwise are connected by hand below. setupWindow comes last because setting the faders
// already runs their handlers, which place the dB labels, and these must have their final parent
// by then.
LiveWindow::LiveWindow(QWidget* parent) : LiveBase(parent), ui(new Ui::LiveWindow) {
    ui->setupUi(this);
    ui->pushInfo->hide();
    ui->Settings->hide();
    ui->CueButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->CueButton, &QWidget::customContextMenuRequested, this, &LiveBase::on_micContextMenu);
    // These float above the layout: the dB labels are placed beside the fader handles.
    ui->horizontalLayoutButtons->removeWidget(ui->pushMuteBell);
    // A widget must leave its layout before it gets a new parent, or the layout would go on
    // placing it. Changing the parent also hides a widget, and the explicit hide() calls below
    // keep these from appearing together with the window.
    ui->leftColumn->removeWidget(ui->labelHPdB);
    ui->rightColumn->removeWidget(ui->labelMicDB);
    for (QWidget* w : {static_cast<QWidget*>(ui->pushMuteBell), static_cast<QWidget*>(ui->labelHPdB),
                       static_cast<QWidget*>(ui->labelMicDB)})
        w->setParent(ui->BackGround);
    ui->stationPresence->hide();
    ui->rt_clock->hide();
    ui->labelHPdB->hide();
    ui->labelMicDB->hide();
    ui->labelHPdB->setTextInteractionFlags(Qt::NoTextInteraction);
    ui->labelMicDB->setTextInteractionFlags(Qt::NoTextInteraction);
    ui->labelMh->hide();
    ui->labelMm->hide();
    // Server and status texts come from outside.
    ui->status_label->setTextFormat(Qt::PlainText);
    ui->connectTime->setTextFormat(Qt::PlainText);
    connect(ui->PlayFile, &QPushButton::clicked, this, &LiveWindow::PlayFileClicked);
    connect(ui->RecordFile, &QPushButton::clicked, this, &LiveWindow::RecordFileClicked);
    connect(ui->CueButton, &QPushButton::toggled, this, &LiveWindow::CueButtonToggled);
    setupWindow();
}

// The faders are read before the form object goes, since StoreFaders reaches them through ui.
// Deleting ui frees only that holder of pointers; the widgets are children of this window and go
// with it.
LiveWindow::~LiveWindow() {
    StoreFaders();
    delete ui;
}

// Restores the controls from the settings store. The fader type is settled before the stored
// microphone position is set, because a slider clamps a value to its range: a position such as 300
// fits the 0 to 400 scale but not the 0 to 40 one.
void LiveWindow::setupWindow() {
    CLiveLib* owner = ControlLiveLib;
    ui->DirButton->hide();
    ui->pushMuteBell->hide();
    ui->playcounter->setText(QStringLiteral("0:00"));
    ui->recordcounter->setText(QStringLiteral("0:00"));
    setMicFaderType();
    ui->MicLevel->setValue(StoredValue(kMicLevelKey, 20).toInt());
    ui->HeadPhoneLevel->setValue(StoredValue(kHPLevelKey, 20).toInt());
    // Called by hand because setValue emits valueChanged only when the value really changes. With
    // a stored position equal to the one the form starts with, the owner would otherwise never be
    // given the headphone level.
    on_HeadPhoneLevel_valueChanged(ui->HeadPhoneLevel->value());
    ui->HeadPhoneButton->setChecked(owner->returnMuted != 0);
    owner->playLevelDb = StoredValue(kPlayLevelKey, owner->playLevelDb).toDouble();
    owner->playFlag = StoredValue(kSoloKey, owner->playFlag).toBool();
    // Without an engine the levels simply stay in the owner's fields, which are set either way.
    if (owner->engine != nullptr)
        owner->engine->SetPlayLevel(owner->playLevelDb, owner->playLevelDb, owner->playFlag);
    pushToTalk = false;
    ui->PushToTalk->hide();
    ui->pushPhoneUI->hide();
}

void LiveWindow::StoreFaders() {
    StoreValue(kMicLevelKey, ui->MicLevel->value());
    StoreValue(kHPLevelKey, ui->HeadPhoneLevel->value());
}

// ---------------------------------------------------------------------------------------------
// Showing, sizes and looks
// ---------------------------------------------------------------------------------------------

void LiveWindow::ShowIdle() {
    // With anything running the screen must not be set up again, since UpdatePlayRecFile hands the
    // play and record files to the owner anew. The names are filled in before newsize, because
    // that fits the fonts of the station and file buttons to the text they hold.
    if (activeFlags != 0) return;
    UpdateStationName(stationName);
    UpdatePlayRecFile();
    redrawPlay();
    redrawRecord();
    newsize(geometry());
    CheckDisplayIndicators();
}

void LiveWindow::showEvent(QShowEvent* event) {
    ShowIdle();
    LiveBase::showEvent(event);
    // The zero timer puts the logging off until control is back in the event loop, after this show
    // event has been handled. Logged earlier, the places could be those from before the layout was
    // applied.
    if (lcLiveScreen().isInfoEnabled()) QTimer::singleShot(0, this, &LiveWindow::LogButtonPlaces);
}

void LiveWindow::LogButtonPlaces() {
    for (QWidget* b : {static_cast<QWidget*>(ui->ConnectButton), static_cast<QWidget*>(ui->MicButton),
                       static_cast<QWidget*>(ui->RecordButton), static_cast<QWidget*>(ui->PlayButton)}) {
        // The centre is mapped to the top-level window, so the logged numbers do not depend on how
        // deep the button is nested in the form.
        const QPoint centre = b->mapTo(window(), b->rect().center());
        qCInfo(lcLiveScreen, "%s at %d %d", qPrintable(b->objectName()), centre.x(), centre.y());
    }
}

void LiveWindow::hideEvent(QHideEvent* event) {
    // Storing on hiding as well as in the destructor means the positions are already kept when the
    // program leaves this screen for another.
    StoreFaders();
    LiveBase::hideEvent(event);
}

void LiveWindow::retranslate() {
    LiveBase::retranslate();
    // retranslateUi writes the form's own texts again, tool tips included, so the fader tips and
    // the cue button's tip must be put back after it. A screen that is idle and hidden needs
    // nothing more here, because showEvent calls ShowIdle when it appears.
    ui->retranslateUi(this);
    ShowFaderTips();
    updateCueButton();
    // The form puts its placeholders back into the play and record lines. While something runs
    // the screen does not set itself up again (that would touch the owner's files), so the names
    // are put back as they were.
    if (activeFlags != 0)
        ShowRunningNames();
    else if (isVisible())
        ShowIdle();
}

void LiveWindow::ShowRunningNames() {
    // An empty name is skipped, which leaves the form's placeholder standing as the prompt.
    const QString play = PlayLabelText();
    if (!play.isEmpty()) UpdatePlayFileName(play);
    if (!ControlLiveLib->recordName.isEmpty()) UpdateRecFileName(ControlLiveLib->GetRecordName());
}

// The scale is the smaller of the two ratios to the minimum size, so the content fits both ways.
// With a minimum of 320 by 460, a window of 400 by 690 gives min(1.5, 1.25) = 1.25. In landscape
// the two minimums change places, so 920 by 640 gives 2, as 640 by 920 does.
void LiveWindow::newsize(QRect rect) {
    const int w = rect.width();
    const int h = rect.height();
    checkLandscapeView(QSize(w, h));
    const float minW = static_cast<float>(minimumWidth() > 0 ? minimumWidth() : 320);
    const float minH = static_cast<float>(minimumHeight() > 0 ? minimumHeight() : 460);
    if (h >= w)
        scale = std::min(h / minH, w / minW);
    else
        scale = std::min(h / minW, w / minH);
    // Minus one keeps the present colours and applies only the sizes and styles for the new scale.
    // The fonts are fitted afterwards, because they depend on the styles and heights set here.
    reloadTheme(-1);
    AutoSizeFont(ui->Station);
    AutoSizeFont(ui->PlayFile);
    AutoSizeFont(ui->RecordFile);
}

// The stretch of row 2 doubles as the record of the present arrangement: 0 is landscape and 2 is
// portrait. Each branch therefore runs once per change of direction and not on each resize. A
// square window matches neither branch and keeps the arrangement it has.
void LiveWindow::checkLandscapeView(QSize size) {
    QGridLayout* grid = ui->gridLayout;
    if (grid->rowStretch(2) != 0 && size.width() > size.height()) {
        grid->removeWidget(ui->sliderswidget);
        grid->addWidget(ui->sliderswidget, 0, 1, 2, 1);
        ui->buttonFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(0, 1);
        grid->setRowStretch(1, 1);
        grid->setRowStretch(2, 0);
    } else if (grid->rowStretch(2) != 2 && size.height() > size.width()) {
        // The sliders are taken out before they are added again, since they move from column 1
        // across rows 0 and 1 to a row of their own under the display and the buttons.
        grid->removeWidget(ui->sliderswidget);
        grid->addWidget(ui->sliderswidget, 2, 0);
        ui->buttonFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        grid->setColumnStretch(0, 0);
        grid->setColumnStretch(1, 0);
        grid->setRowStretch(0, 1);
        grid->setRowStretch(1, 1);
        grid->setRowStretch(2, 2);
    }
}

// A theme number outside the table, such as -1, leaves the colours as they are and redoes the
// rest. The order matters: ApplySizes uses sliderScale, ApplyStyles measures widgets that
// ApplySizes has sized and fills the style arrays, and ApplyButtonLooks reads those arrays.
void LiveWindow::reloadTheme(int theme) {
    if (theme >= 0 && theme < static_cast<int>(sizeof kThemes / sizeof kThemes[0])) {
        const ThemeColours& c = kThemes[theme];
        displayColour = QLatin1String(c.display);
        textColour = QLatin1String(c.text);
        meterColour = QLatin1String(c.meter);
        meterLitColour = QLatin1String(c.lit);
        meterTopColour = QLatin1String(c.top);
    }
    ui->_LevelMeter->setColors(meterTopColour, meterColour, meterLitColour, textColour);
    // The sliders scale with their own height rather than with the window: at 297 pixels the
    // factor is 1.5, which makes them 45 pixels wide and their knobs 54 high.
    sliderScale = ui->HeadPhoneLevel->height() / 198.0f;
    ApplySizes(scale);
    ApplyStyles(scale);
    ApplyButtonLooks();
    if (isVisible()) CheckDisplayIndicators();
}

void LiveWindow::ApplySizes(float s) {
    ui->gridLayoutDisplay->setContentsMargins(Scaled(9, s), Scaled(4, s), Scaled(9, s), Scaled(4, s));
    ui->gridLayoutDisplay->setSpacing(Scaled(4, s));
    const int indicator = Scaled(20, s);
    for (QWidget* w : {ui->DisplayAntenna, ui->DisplayRecord, ui->DisplayPlay, ui->stationPresence})
        FixSize(w, indicator, indicator);
    ui->stationPresence->setIconSize(QSize(indicator, indicator));
    FixSize(ui->pushMuteBell, indicator, indicator);
    ui->pushMuteBell->setIconSize(QSize(indicator, indicator));
    ui->status_label->setFixedWidth(Scaled(13, s));
    ui->_LevelMeter->setFixedHeight(Scaled(40, s));
    const int sliderWidth = static_cast<int>(30 * sliderScale);
    ui->HeadPhoneLevel->setFixedWidth(sliderWidth);
    ui->MicLevel->setFixedWidth(sliderWidth);
    FixSize(ui->HeadPhoneButton, Scaled(40, s), Scaled(40, s));
    FixSize(ui->CueButton, Scaled(40, s), Scaled(40, s));
    FixSize(ui->About, Scaled(75, s), Scaled(100, s));
    FixSize(ui->PushToTalk, Scaled(67, s), Scaled(40, s));
    FixSize(ui->Settings, Scaled(35, s), Scaled(35, s));
    FixSize(ui->pushPhoneUI, Scaled(24, s), Scaled(40, s));
    ui->horizontalLayoutButtons->setContentsMargins(Scaled(9, s), Scaled(9, s), Scaled(9, s), 0);
    // Button and icon sizes in pixels at scale 1. Both go through Scaled, so a button keeps its
    // proportions as the window grows.
    struct Sized {
        QToolButton* button;
        int size;
        int icon;
    } const buttons[] = {{ui->RecordButton, 47, 18},
                         {ui->PlayButton, 70, 32},
                         {ui->MicButton, 70, 36},
                         {ui->ConnectButton, 47, 23},
                         {ui->DirButton, 47, 23}};
    for (const Sized& b : buttons) {
        FixSize(b.button, Scaled(b.size, s), Scaled(b.size, s));
        b.button->setIconSize(QSize(Scaled(b.icon, s), Scaled(b.icon, s)));
    }
    FixSize(ui->_LED, Scaled(14, s), Scaled(14, s));
    // The width multiplies before it divides: a height of 28 gives 224 / 3 = 74, whereas dividing
    // first would lose a fraction eight times over and give 72.
    const int labelHeight = Scaled(28, s);
    // Wide enough for the longest value ("-59.7 dB") with room on both sides inside the bubble,
    // which has this shape.
    for (QLabel* l : {ui->labelHPdB, ui->labelMicDB}) FixSize(l, labelHeight * 8 / 3, labelHeight);
    // Only the bottom margin follows the scale; the other three are read back and set again as
    // they were.
    QMargins m = ui->slidersLayout->contentsMargins();
    m.setBottom(Scaled(4, s));
    ui->slidersLayout->setContentsMargins(m);
}

void LiveWindow::ApplyStyles(float s) {
    // Each arg() call replaces the lowest-numbered marker still left, so the pixel size comes
    // first and the colour second although %2 stands earlier in the text. The sheet also reaches
    // the child widgets, so the font set here is the one the measuring calls below find.
    ui->BackGround->setStyleSheet(
        QStringLiteral("QWidget { border: none; border-image:none; color:%2; font: normal %1px; "
                       "font-family: \"Arial\";  background-color: transparent; }"
                       "QAbstractButton{ Text-align:left; }"
                       "QFrame#BackGround{ border-image: url(theme:BackGround); }")
            .arg(Scaled(18, s))
            .arg(textColour));
    ui->DisplayFrame->setStyleSheet(
        QStringLiteral("QFrame#DisplayFrame{ background-color: %2; border-bottom: %1px solid black; }")
            .arg(Scaled(1, s))
            .arg(displayColour));
    const QString small = QStringLiteral("QLabel { font: bold %1px; } ");
    ui->label->setStyleSheet(small.arg(MeterNamesPixels(s)));
    ui->status_label->setStyleSheet(small.arg(Scaled(11, s)));
    // Both calls measure fonts, so they must follow the style sheets set above. Measured before,
    // they would give the widths and line heights of the previous scale.
    KeepLedBesideIn(s);
    FitDisplayLines(s);
    ui->Settings->setStyleSheet(
        QStringLiteral("QPushButton{ image: url(theme:Settings);} QPushButton:disabled{ image: none;}"));
    // The gray is given only to an LED that has no sheet yet. A resize or theme change during a
    // connection thus leaves the state it shows untouched.
    if (ui->_LED->styleSheet().isEmpty()) ui->_LED->setStyleSheet(QLatin1String(kLedGray));
    // In the order of Look: off, on, trying. The two groups of buttons get equal copies, but the
    // code below picks the array by button, so the groups could be given different looks.
    const QString looks[3] = {QStringLiteral("QToolButton{image: url(theme:ButtonOff);}"),
                              QStringLiteral("QToolButton{image: url(theme:ButtonOn);}"),
                              QStringLiteral("QToolButton{image: url(theme:ButtonTrying);}")};
    for (int i = 0; i < 3; i++) {
        recordConnectStyles[i] = looks[i];
        playMicStyles[i] = looks[i];
    }
    // Entry 0 is off and entry 1 is full, and the numbered pictures 0 to 4 follow at entries 2 to
    // 6. A picture number therefore needs 2 added to become an index.
    antennaStyles[0] = QStringLiteral("QPushButton{image: url(:/DisplayAntenna-Off);}");
    antennaStyles[1] = QStringLiteral("QPushButton{image: url(:/DisplayAntenna-Full);}");
    for (int i = 0; i < 5; i++)
        antennaStyles[2 + i] = QStringLiteral("QPushButton{image: url(:/DisplayAntenna-%1);}").arg(i);
    headphoneStyle = QStringLiteral(
        "QPushButton{image: url(theme:HeadPhoneOn);} QPushButton:checked{ image: url(theme:HeadPhoneOff); }");
    // Entries 0 and 1 serve the button as a cue switch, with the microphone open or muted. Entries
    // 2 and 3 serve it as a mute switch, with cue on or off. updateCueButton picks among them by
    // the state that the checked look does not show.
    cueStyles[0] = QStringLiteral(
        "QPushButton{image: url(theme:CueOff);} QPushButton:checked{ image: url(theme:CueOn); }");
    cueStyles[1] = QStringLiteral(
        "QPushButton{image: url(theme:CueOffMute);} QPushButton:checked{ image: url(theme:CueOnMute); }");
    cueStyles[2] = QStringLiteral(
        "QPushButton{image: url(theme:CueOn);} QPushButton:checked{ image: url(theme:CueOnMute); }");
    cueStyles[3] = QStringLiteral(
        "QPushButton{image: url(theme:CueOff);} QPushButton:checked{ image: url(theme:CueOffMute); }");
    const QString sliderStyle =
        QStringLiteral(
            "QSlider::groove:vertical { border-image:url(theme:SliderGroove); }"
            "QSlider::handle:vertical { border: 0; height: %1px; image:url(theme:SliderKnob); }"
            "QSlider::handle:vertical:disabled {image:url(theme:SliderKnobLock);}")
            .arg(static_cast<int>(36 * sliderScale));
    ui->HeadPhoneLevel->setStyleSheet(sliderStyle);
    ui->MicLevel->setStyleSheet(sliderStyle);
}

// The meter's names stand on three lines ("OUT", an empty one, "IN") beside its two strips, so
// the three must fit in the meter's height. The fonts desktops give for "Arial" differ in their
// line: Arial's is 1.117 of its size, URW's Nimbus Sans's 1.44 with letters as large. The names
// keep their size where the lines fit, else take the largest size whose lines do.
int LiveWindow::MeterNamesPixels(float s) const {
    const int room = Scaled(40, s);
    QFont font = ui->label->font();
    font.setBold(true);
    int pixels = std::max(Scaled(11, s), 1);
    // At scale 1 the room is 40 pixels and the search starts at 11. Arial needs about 37 for three
    // lines and stays at 11, while a line of 1.44 needs about 48 and has to shrink. The loop ends
    // at the smallest size even if the lines still do not fit, and a start already at or below
    // that size is returned unchanged.
    for (; pixels > kSmallestPixels; pixels--) {
        font.setPixelSize(pixels);
        const QRect need =
            QFontMetrics(font).boundingRect(QRect(0, 0, room * 4, room * 4), 0, ui->label->text());
        if (need.height() <= room) break;
    }
    return pixels;
}

// Each line of the display holds a line of the display's font: a station name short enough to
// be drawn at full size must not be cut at its foot. The display was drawn for Arial, whose
// line is 2288/2048 of its size (ascent and descent); a font with a taller line brings that
// much room of its own above and below its letters, and the gaps between the lines give way by
// as much, so that the display keeps its height and the meter its place.
void LiveWindow::FitDisplayLines(float s) {
    // Polishing applies the style sheet at once, which otherwise waits until the widget is first
    // shown. Without it the font measured here could be the one from before the sheet.
    ui->recordcounter->ensurePolished();
    const QFont font = ui->recordcounter->font();
    const int line = QFontMetrics(font).height();
    const int pixels = QFontInfo(font).pixelSize();
    // Adding 2047 makes the division round up: 18 pixels give 41184 / 2048, about 20.1, so 21. A
    // font whose line is 23 is then 2 too tall, and a gap of 4 shrinks to 2. An excess greater
    // than the gap leaves it at 0, never negative.
    const int arialLine = (pixels * 2288 + 2047) / 2048;
    ui->gridLayoutDisplay->setVerticalSpacing(std::max(Scaled(4, s) - std::max(line - arialLine, 0), 0));
    for (QWidget* w : {ui->Station, ui->RecordFile, ui->PlayFile}) w->setMinimumHeight(line);
}

// The LED sits at the bottom left of the cell in which the meter's names stand at the right, so
// it shares a line with "IN": the cell is made wide enough for the two side by side.
void LiveWindow::KeepLedBesideIn(float s) {
    ui->label->ensurePolished();
    const QString lastLine = ui->label->text().section(QLatin1Char('\n'), -1);
    // The space between LED and text follows the scale but does not fall below 2 pixels. At scale
    // 1 the LED takes 14 and the space 3, so the cell is at least 17 pixels plus the width of the
    // last line, or wider if the label itself asks for more.
    const int apart = std::max(Scaled(3, s), 2);
    const int beside = ui->_LED->width() + apart + ui->label->fontMetrics().horizontalAdvance(lastLine);
    ui->label->setMinimumWidth(std::max(beside, ui->label->minimumSizeHint().width()));
}

void LiveWindow::ApplyButtonLooks() {
    struct Main {
        QToolButton* button;
        const char* icon;
        const QString* styles;
    } const buttons[] = {{ui->RecordButton, ":/RecordButton", recordConnectStyles},
                         {ui->PlayButton, ":/PlayButton", playMicStyles},
                         {ui->MicButton, ":/MicButton", playMicStyles},
                         {ui->ConnectButton, ":/ConnectButton", recordConnectStyles},
                         {ui->DirButton, ":/DirButton", recordConnectStyles}};
    for (const Main& b : buttons) {
        b.button->setIcon(QIcon(QLatin1String(b.icon)));
        // The look is taken from the checked state, so a button that shows the trying look during
        // a theme or size change falls back to on or off.
        SetLook(b.button, b.styles, b.button->isChecked() ? On : Off);
    }
    ui->HeadPhoneButton->setStyleSheet(headphoneStyle);
    ui->CueButton->setStyleSheet(cueStyles[0]);
}

void LiveWindow::SetLook(QToolButton* button, const QString* styles, int look) {
    button->setStyleSheet(styles[look]);
}

// The look is painted synchronously, so the user sees it before the engine owner's call runs.
void LiveWindow::ShowTrying(QToolButton* button, const QString* styles) {
    SetLook(button, styles, Trying);
    button->repaint();
}

// The checked state changes without its toggled slot running. A switch-off that the guard refused
// depends on this: a plain setChecked(true) would enter the switch-on path and connect or open the
// microphone a second time.
void LiveWindow::SetCheckedQuietly(QAbstractButton* button, bool on) {
    const QSignalBlocker block(button);
    button->setChecked(on);
}

void LiveWindow::setShowClock(bool show) {
    showClock = show;
    // The two being equal means that the clock's state differs from the wish: hidden but wanted,
    // or shown but unwanted. isHidden() tells only about the label's own setting, whereas
    // isVisible() would also be false while the whole screen is hidden.
    if (ui->rt_clock->isHidden() == show) startShowClock(show);
}

void LiveWindow::startShowClock(bool on) {
    LiveBase::startShowClock(on);
    ui->rt_clock->setVisible(on);
}

bool LiveWindow::askClose() {
    return testButtonGuard(0);
}

// ---------------------------------------------------------------------------------------------
// Connect, microphone, record, play
// ---------------------------------------------------------------------------------------------

void LiveWindow::on_ConnectButton_toggled(bool on) {
    // Presses, keys and calls from code meet in this slot, because they change the button's
    // checked state. setChecked with the state the button already has emits nothing, so a repeated
    // request does no harm.
    if (on)
        ConnectOn();
    else
        ConnectOff();
}

// Connect answers with an empty string on success and a reason otherwise. The reason "MicOff"
// still counts as connected: the screen waits for a call with the microphone off. Other reasons,
// and a refused pin code, raise the button again.
void LiveWindow::ConnectOn() {
    ShowTrying(ui->ConnectButton, recordConnectStyles);
    StartStopLibTimer(100);
    QString e;
    // A station without a seed is not asked for a code, since the condition stops at its first
    // part. The signal's return value is the answer of the slot connected to it. A refusal leaves
    // a text in e, so Connect is not called at all.
    if (!stationSeed.isEmpty() && !emit CheckStationPinCode(stationName, stationSeed, stationIcon))
        e = tr("Pincode incorrect");
    if (e.isEmpty()) e = ControlLiveLib->Connect(true);
    if (e == QLatin1String("MicOff")) {
        SetLook(ui->ConnectButton, recordConnectStyles, On);
        activeFlags |= Connected;
        ui->MicButton->setChecked(false);
        ShowBox(QMessageBox::Information, tr("Transmit warning"),
                tr("There is no codec destination set.\nWaiting for a call..."));
    } else if (!e.isEmpty()) {
        QThread::msleep(kRefusalPauseMs);
        // Unchecking runs this button's toggled slot again and so ConnectOff, which stops the
        // timer started above and restores the off look. The box comes after that, so the screen
        // is already back at rest while the user reads it.
        ui->ConnectButton->setChecked(false);
        ShowBox(QMessageBox::Critical, tr("Connect error"), e);
    } else {
        emit UpdateLastUsed();
        activeFlags |= Connected;
    }
    CheckDisplayIndicators();
}

// The guard and the trying look of a switch-off; false when the guard keeps the button on.
bool LiveWindow::BeginSwitchOff(QToolButton* button, const QString* styles, unsigned flag) {
    // The button is already up when this runs, because toggled follows the change. When the guard
    // says no it is put down again quietly, and the caller must return without touching the owner.
    if (!testButtonGuard(flag)) {
        SetCheckedQuietly(button, true);
        return false;
    }
    ShowTrying(button, styles);
    return true;
}

void LiveWindow::ConnectOff() {
    // Nothing below may run when the guard keeps the connection. Otherwise the owner disconnects
    // first and the library timer stops afterwards, so the timer still runs during the disconnect.
    if (!BeginSwitchOff(ui->ConnectButton, recordConnectStyles, Connected)) return;
    ControlLiveLib->Connect(false);
    StartStopLibTimer(0);
    SetLook(ui->ConnectButton, recordConnectStyles, Off);
    activeFlags &= ~Connected;
    CheckDisplayIndicators();
    ui->_LED->setStyleSheet(QLatin1String(kLedGray));
    UpdateStationName(stationName);
}

void LiveWindow::on_MicButton_toggled(bool on) {
    if (on)
        MicOnStart(true);
    else
        MicOff();
}

void LiveWindow::ReportMicRefusal(const QString& e) {
    // "MicOff" and "SilentOff" are agreed words of the owner, not texts for the user. The first is
    // explained in a plain notice, the second gets no box, and anything else is shown as it came.
    if (e == QLatin1String("MicOff"))
        ShowBox(QMessageBox::Information, tr("Transmit warning"),
                tr("There is no codec destination set.\nWaiting for a call..."));
    else if (e != QLatin1String("SilentOff"))
        ShowBox(QMessageBox::Critical, tr("Mic error"), e);
}

// Runs for the button and, with trying false, for AutoAnswer, which skips the trying look. On a
// refusal the button is unchecked, which runs MicOff if it was down and does nothing if it was
// already up.
void LiveWindow::MicOnStart(bool trying) {
    if (trying) ShowTrying(ui->MicButton, playMicStyles);
    const QString e = ControlLiveLib->Mic(true);
    if (e.isEmpty()) {
        activeFlags |= MicOn;
        emit SetOnThePhone(true);
        // The recording that waited for the microphone takes audio now.
        if (ControlLiveLib->talking) EndRecordWait();
    } else {
        QThread::msleep(kRefusalPauseMs);
        ui->MicButton->setChecked(false);
        ReportMicRefusal(e);
    }
    CheckDisplayIndicators();
}

void LiveWindow::MicOff() {
    if (!BeginSwitchOff(ui->MicButton, playMicStyles, MicOn)) return;
    ControlLiveLib->Mic(false);
    SetLook(ui->MicButton, playMicStyles, Off);
    activeFlags &= ~MicOn;
    emit SetOnThePhone(false);
    CheckDisplayIndicators();
    UpdateStationName(stationName);
}

void LiveWindow::AutoAnswer() {
    MicOnStart(false);
}

void LiveWindow::on_RecordButton_toggled(bool on) {
    if (on) {
        ShowTrying(ui->RecordButton, recordConnectStyles);
        QString e;
        // Three outcomes are told apart: zero means recording, perhaps with a notice; a failure
        // without a text only raises the button; a failure with a text is also shown in a box.
        // Raising the button runs the other branch of this slot, which calls Record(false) and
        // clears the flag.
        if (ControlLiveLib->Record(true, &e) == 0) {
            SetLook(ui->RecordButton, recordConnectStyles, On);
            activeFlags |= Recording;
            // Started with the microphone off: the owner says that nothing is recorded yet.
            if (!e.isEmpty()) TellRecordNotice(e, true);
        } else if (e.isEmpty()) {
            ui->RecordButton->setChecked(false);
        } else {
            // The sound devices refused: said in words, as the microphone says it.
            QThread::msleep(kRefusalPauseMs);
            ui->RecordButton->setChecked(false);
            ShowBox(QMessageBox::Critical, tr("Record error"), e);
        }
    } else {
        QString notice;
        ControlLiveLib->Record(false, &notice);
        SetLook(ui->RecordButton, recordConnectStyles, Off);
        activeFlags &= ~Recording;
        // A recording that took nothing was removed, and the owner says why; otherwise a
        // notice that it waited for the microphone is over.
        if (!notice.isEmpty())
            TellRecordNotice(notice, false);
        else
            EndRecordWait();
    }
    CheckDisplayIndicators();
}

// Non-modal and clear of the screen's controls: it comes while the user may be on air, and the
// buttons and keys stay in reach. One box, reused for the next notice.
void LiveWindow::TellRecordNotice(const QString& text, bool waiting) {
    NoticeBox::Open(recordNotice, QStringLiteral("recordNotice"), this)
        ->Tell(QMessageBox::Information, tr("Recording"), text);
    // Remembers whether the shown notice is about waiting, since the one box serves for both kinds
    // and EndRecordWait may close only that kind.
    recordNoticeWaits = waiting;
}

void LiveWindow::EndRecordWait() {
    // A notice that a recording was removed stays open when the microphone is switched on later,
    // because its waiting mark is false. The pointer is checked since no notice may have been
    // opened yet.
    if (recordNotice != nullptr && recordNoticeWaits) recordNotice->close();
    recordNoticeWaits = false;
}

void LiveWindow::on_PlayButton_toggled(bool on) {
    if (!on) {
        StopPath();
        return;
    }
    // A playback begun by the player or the editor sets the Playing flag without checking this
    // button, so a press can arrive as "on" while something already plays. Unchecking then leads
    // back into this slot with "off" and on to StopPath.
    if ((activeFlags & Playing) == 0) {
        ShowTrying(ui->PlayButton, playMicStyles);
        StartPlay(-1);
        // Only a playback that runs holds the player and the editor; a refused one has already
        // reported its stop.
        if ((activeFlags & Playing) != 0) emit DisableEditWindow();
    } else {
        // Playback started by the player or the editor: the press stops it.
        ui->PlayButton->setChecked(false);
    }
    CheckDisplayIndicators();
}

// The one place where playback is ended on the screen's side: the owner is stopped, the look and
// flag are cleared, and StopEditPlay is emitted last, when the screen already counts as stopped.
// It also runs after a refused start, when nothing was playing.
void LiveWindow::StopPath() {
    ShowTrying(ui->PlayButton, playMicStyles);
    ControlLiveLib->Play(-2, false);
    SetLook(ui->PlayButton, playMicStyles, Off);
    activeFlags &= ~Playing;
    CheckDisplayIndicators();
    emit StopEditPlay();
}

void LiveWindow::StartPlay(qint64 ms) {
    StartOwnerPlay(ms, false);
}

void LiveWindow::StartEditPlay(qint64 ms) {
    StartOwnerPlay(ms, true);
}

// Play returns 0 when playback runs. On a refusal StopPath runs once either way: through the
// toggled slot if the button is down, or directly if it is up and unchecking it would emit
// nothing. The position is narrowed to int, which holds about 24.8 days in milliseconds.
void LiveWindow::StartOwnerPlay(qint64 ms, bool editor) {
    QString e;
    if (ControlLiveLib->Play(static_cast<int>(ms), editor, &e) == 0) {
        SetLook(ui->PlayButton, playMicStyles, On);
        activeFlags |= Playing;
    } else if (ui->PlayButton->isChecked()) {
        ui->PlayButton->setChecked(false);
    } else {
        // Asked by the player or the editor, whose buttons already show playing: the stop path
        // reports the stop to both, so they return to stopped.
        StopPath();
    }
    if (!e.isEmpty()) ReportPlayRefusal(e);
    CheckDisplayIndicators();
}

// The player and the editor ask from inside a button press: the box waits until that press has
// ended, so no button stays held down under it.
void LiveWindow::ReportPlayRefusal(const QString& e) {
    // The text is captured by copy because the caller's string is gone when the timer fires.
    // Naming this object as the context drops the call if the screen is destroyed first.
    QTimer::singleShot(0, this, [this, e] { ShowBox(QMessageBox::Critical, tr("Play error"), e); });
}

void LiveWindow::StopPlay() {
    if (ui->PlayButton->isChecked())
        ui->PlayButton->setChecked(false);
    else
        StopPath();
}

// The request goes through the button rather than straight to the owner, so the guard, the looks
// and the flags are handled as for a press.
void LiveWindow::StartStopMic(bool on) {
    ui->MicButton->setChecked(on);
}

void LiveWindow::StartStopMicConnect(bool on) {
    ui->ConnectButton->setChecked(on);
    // A refused connect has said why in its box; the microphone of a call that did not happen
    // stays off instead of refusing a second time.
    if (on && !ui->ConnectButton->isChecked()) return;
    ui->MicButton->setChecked(on);
}

void LiveWindow::StartStopRecording(bool on) {
    ui->RecordButton->setChecked(on);
}

// The microphone goes first here, the reverse of StartStopMicConnect, and the connect follows even
// if the microphone was refused. If Connect then answers "MicOff", ConnectOn switches the
// microphone off again.
void LiveWindow::AutoConnectOnStart() {
    ui->MicButton->setChecked(true);
    ui->ConnectButton->setChecked(true);
}

void LiveWindow::AlwaysConnectedCheck() {
    if (ownProtocol && !ui->ConnectButton->isChecked()) ui->ConnectButton->setChecked(true);
}

// A play file changed while something plays stops that playback first, whoever started it.
void LiveWindow::NewPlayName(QString file) {
    // This also covers an empty name, which NewRecordName passes through this override after a new
    // recording name is accepted. Stopping comes first because the base hands the file to the
    // owner straight away.
    if ((activeFlags & Playing) != 0) StopPlay();
    LiveBase::NewPlayName(file);
}

void LiveWindow::NewProfile(StationProfile* station, int presence) {
    if (station == nullptr) return;
    LiveBase::NewProfile(station, presence);
    UpdatePlayRecFile();
    SetPushButtonIcon(ui->About, QIcon(QStringLiteral("product:ButtonAbout")));
    pushToTalk = station->Pushtotalk != 0;
    // Comes last because it may start connecting at once, and by then the station's values and the
    // files must be in place.
    AlwaysConnectedCheck();
}

void LiveWindow::RequestAudioAccess() {
    platform.RequestAudioAccess();
}

// ---------------------------------------------------------------------------------------------
// Faders, headphones, cue and talkback
// ---------------------------------------------------------------------------------------------

void LiveWindow::on_MicLevel_valueChanged(int v) {
    CLiveLib* owner = ControlLiveLib;
    const double dB = MicValuetodB(v);
    // The owner keeps the fader's gain even while the input is muted, and only the engine is given
    // -100. The level to return to is thus still known when the mute ends, and the fader can be
    // moved meanwhile without opening the microphone.
    owner->inputGainDb = dB;
    if (owner->engine != nullptr) {
        const double g = owner->inputMuted ? -100.0 : dB;
        owner->engine->SetInputGain(g, g);
    }
    ShowFaderTips();
    setValueLabel(ui->MicLevel, ui->labelMicDB, dB);
}

// The faders' tool tips name their level, which the form's own tool tips lack.
void LiveWindow::ShowFaderTips() {
    // Both tips are written again whichever fader moved, so callers need not say which. The
    // microphone's position is converted by the fader type, whereas the headphone's is a plain
    // offset.
    const double mic = MicValuetodB(ui->MicLevel->value());
    if (static_cast<int>(mic) < -59)
        ui->MicLevel->setToolTip(tr("Mic level\n-8 dB"));
    else
        ui->MicLevel->setToolTip(tr("Mic level\n%1 dB").arg(mic, 3, 'f', 1));
    const double headphone = ui->HeadPhoneLevel->value() - 20;
    ui->HeadPhoneLevel->setToolTip(tr("Headphone level\n%1 dB").arg(headphone, 3, 'f', 0));
}

// Sets both channels in the engine and deliberately leaves the owner's returnLevelDb alone, so
// that a mute to -100 does not overwrite the level to go back to.
void LiveWindow::SetReturnLevel(double dB) {
    if (ControlLiveLib->engine != nullptr) ControlLiveLib->engine->SetReturnLevel(dB, dB);
}

void LiveWindow::on_HeadPhoneLevel_valueChanged(int v) {
    CLiveLib* owner = ControlLiveLib;
    // Position 20 is 0 dB and each step is 1 dB, so position 0 gives -20 and position 26 gives 6.
    const double dB = v - 20;
    owner->returnLevelDb = dB;
    SetReturnLevel(owner->returnMuted != 0 ? -100.0 : dB);
    ShowFaderTips();
    setValueLabel(ui->HeadPhoneLevel, ui->labelHPdB, dB);
}

void LiveWindow::on_HeadPhoneButton_toggled(bool on) {
    // A checked button means muted headphones, the opposite of what a lit switch suggests;
    // headphoneStyle draws the checked state with the "off" picture.
    ControlLiveLib->returnMuted = on ? 1 : 0;
    SetReturnLevel(on ? -100.0 : ControlLiveLib->returnLevelDb);
}

void LiveWindow::setMicSliderLock(bool on) {
    ui->MicLevel->setEnabled(!on);
}

void LiveWindow::setMicFaderType() {
    const int type = StoredValue(kFaderAsLevelKey, false).toBool() ? 1 : 0;
    if (type == micFaderType) return;
    // The gain is read on the old scale before the type changes, then turned back into a position
    // on the new one, so the level survives the change as nearly as the new steps allow.
    const double dB = MicValuetodB(ui->MicLevel->value());
    micFaderType = type;
    {
        // Setting the range can clamp the old position and emit it, and the handler would read
        // that passing value on the new scale and send a wrong gain to the engine. Signals are
        // therefore held back, and the handler is called once with the final position.
        const QSignalBlocker block(ui->MicLevel);
        ui->MicLevel->setRange(0, type == 0 ? 40 : 400);
        ui->MicLevel->setValue(MicdBtoValue(dB));
    }
    on_MicLevel_valueChanged(ui->MicLevel->value());
}

void LiveWindow::updateCueButton() {
    CLiveLib* owner = ControlLiveLib;
    QPushButton* cue = ui->CueButton;
    const QString tip = micMuteNotCue ? tr("Mic Mute On/Off") : tr("Switch Cue On/Off");
    cue->setToolTip(tip);
    cue->setAccessibleName(tip);
    cue->setAccessibleDescription(tip);
    bool checked;
    // The button has two roles. As a cue switch its checked state is the cue and its style tells
    // of the mute; as a mute switch it is the other way round.
    if (!micMuteNotCue) {
        cue->setStyleSheet(cueStyles[owner->inputMuted ? 1 : 0]);
        checked = owner->isCueOn();
    } else {
        cue->setStyleSheet(cueStyles[owner->isCueOn() ? 2 : 3]);
        checked = owner->inputMuted;
    }
    // Quietly, because this only shows the owner's state. A toggled signal would pass it on to
    // CueButtonToggled as if the user had pressed the button.
    if (cue->isChecked() != checked) SetCheckedQuietly(cue, checked);
}

// Headphones are muted through their button first, and the microphone and cue change only after
// the pause; at the end the button is raised and sound returns. The result tells whether the cue
// reached the wanted state, so a refused microphone, for which the cue is not requested, is
// reported by comparing with the owner.
bool LiveWindow::on_MicAndCue(bool on) {
    CLiveLib* owner = ControlLiveLib;
    if (on) {
        // While the microphone switches, changes to the connect button must not run its slot, or
        // they would connect or disconnect in the middle of this sequence.
        ui->ConnectButton->blockSignals(true);
        if (ownProtocol) owner->micAndCue = true;
        ui->HeadPhoneButton->setChecked(true);
        QThread::msleep(kCueTestPauseMs);
        ui->MicButton->setChecked(true);
        ui->ConnectButton->blockSignals(false);
        if ((activeFlags & MicOn) != 0) on_Cue(true);
    } else {
        ui->HeadPhoneButton->setChecked(true);
        QThread::msleep(kCueTestPauseMs);
        ui->MicButton->setChecked(false);
        ui->ConnectButton->blockSignals(false);
        if (ownProtocol) owner->micAndCue = false;
        on_Cue(false);
    }
    ui->HeadPhoneButton->setChecked(false);
    return owner->isCueOn() == on;
}

void LiveWindow::setPushToTalk(bool show, bool talk) {
    // Does nothing for a station without push-to-talk, so hiding the button through this method
    // has to happen while the flag is still set.
    if (!pushToTalk) return;
    CLiveLib* owner = ControlLiveLib;
    const QString onImage = QStringLiteral("image: url(:/TalkBackOn);");
    const QString offImage = QStringLiteral("image: url(:/TalkBackOff);");
    // Talking opens the microphone and mutes the return; shown but not talking does the reverse;
    // not shown opens both. The owner's field and the engine level are set directly as well as
    // through the button, because setChecked emits nothing when the button is already in that
    // state.
    if (show && talk) {
        on_Mute(false);
        owner->returnMuted = 1;
        SetReturnLevel(-100.0);
        ui->HeadPhoneButton->setChecked(true);
    } else if (show) {
        on_Mute(true);
        // The return comes back 300 ms after the microphone is muted. If it was not muted there is
        // nothing to undo, and no timer is started.
        if (ui->HeadPhoneButton->isChecked()) QTimer::singleShot(300, this, &LiveWindow::unTalkDelayed);
    } else {
        on_Mute(false);
        owner->returnMuted = 0;
        SetReturnLevel(owner->returnLevelDb);
        ui->HeadPhoneButton->setChecked(false);
    }
    // While push-to-talk is shown it decides over mute and return, so the two buttons that could
    // change them by hand are disabled.
    ui->CueButton->setEnabled(!show);
    ui->HeadPhoneButton->setEnabled(!show);
    ui->PushToTalk->setStyleSheet(talk ? onImage : offImage);
    ui->PushToTalk->setVisible(show);
}

void LiveWindow::PushToTalk_toggle() {
    // The present mute decides the direction: a muted microphone means the next press talks. No
    // separate talking flag has to be kept in step.
    if (pushToTalk) setPushToTalk(true, ControlLiveLib->inputMuted);
}

void LiveWindow::on_PushToTalk_pressed() {
    PushToTalk_toggle();
}

void LiveWindow::unTalkDelayed() {
    ControlLiveLib->returnMuted = 0;
    SetReturnLevel(ControlLiveLib->returnLevelDb);
    ui->HeadPhoneButton->setChecked(false);
}

// ---------------------------------------------------------------------------------------------
// Keys, files, station, settings and folder
// ---------------------------------------------------------------------------------------------

bool LiveWindow::KeyCmdEvent(KeyCmd cmd, QKeyEvent*) {
    // A button hidden by setupWindow or the form cannot be worked by its key, though the key still
    // counts as handled. isHidden() looks at the button's own setting, so the keys keep working
    // when just a parent is hidden.
    auto toggle = [](QAbstractButton* b) {
        if (!b->isHidden()) b->toggle();
    };
    // The slider clamps at the ends of its range, so no limit is checked here. One microphone step
    // is one position, whose size in dB depends on the fader type.
    auto step = [](QSlider* s, int by) { s->setValue(s->value() + by); };
    switch (cmd) {
        case KeyCmds::PlayStop:
            toggle(ui->PlayButton);
            return true;
        case KeyCmds::Stop:
            // Toggling stops playback whichever state the button is in: if it is down it goes up
            // and stops, and if the player or editor started the playback, on_PlayButton_toggled
            // turns the press into a stop.
            if ((activeFlags & Playing) != 0) toggle(ui->PlayButton);
            return true;
        case KeyCmds::Mic:
            if (ui->PushToTalk->isVisible())
                PushToTalk_toggle();
            else
                ui->MicButton->toggle();
            return true;
        case KeyCmds::Connect:
            toggle(ui->ConnectButton);
            return true;
        case KeyCmds::Record:
            toggle(ui->RecordButton);
            return true;
        case KeyCmds::MicVolumeUp:
        case KeyCmds::MicVolumeDown:
            step(ui->MicLevel, cmd == KeyCmds::MicVolumeUp ? 1 : -1);
            return true;
        case KeyCmds::HPVolumeUp:
        case KeyCmds::HPVolumeDown:
            step(ui->HeadPhoneLevel, cmd == KeyCmds::HPVolumeUp ? 1 : -1);
            return true;
        case KeyCmds::RecordingsList:
            toggle(ui->DirButton);
            return true;
        default:
            return false;
    }
}

void LiveWindow::PlayFileClicked() {
    if ((activeFlags & Playing) != 0) return;
    const QString playFile = ControlLiveLib->playFile;
    // The dialog opens in the folder of the present play file: "/a/b/c.wav" gives "/a/b". With no
    // play file, or a name without a slash, it opens in the recording folder.
    const int slash = playFile.lastIndexOf(QLatin1Char('/'));
    const QString folder =
        !playFile.isEmpty() && slash >= 0 ? playFile.left(slash) : recordingFolder + QLatin1Char('/');
    QFileDialog dialog(
        this, tr("Open file for playing"), folder,
        tr("All supported files (*.wav *.bwf *.lpl);;Audio files (*.wav *.bwf);;Playlist (*.lpl)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!playFile.isEmpty()) dialog.selectFile(playFile);
    QString chosen;
    if (fileDialogHook)
        chosen = fileDialogHook(&dialog);
    else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().first();
    // The dialog runs its own event loop, so playback may have begun since the check at the top;
    // NewPlayName stops it before the file changes.
    if (!chosen.isEmpty()) NewPlayName(chosen);
}

void LiveWindow::RecordFileClicked() {
    if ((activeFlags & Recording) != 0) return;
    // The text is what Qt's SLOT macro would produce, with a leading 1 marking a slot. It must
    // match the slot's name and argument types exactly, because Qt looks it up at run time and the
    // compiler does not check it.
    emit ChooseName(this, "1NewRecordName(QString,QString)", tr("Choose file to record to..."),
                    tr("Project Name"), tr("Construct a name for your new recordings:"),
                    ControlLiveLib->recordName, ControlLiveLib->recordTemplate);
}

void LiveWindow::on_Station_clicked() {
    // Normally the station can be changed only while nothing runs; with ownProtocol the choice is
    // open at other times too.
    if (ownProtocol || activeFlags == 0) emit ChooseStations();
}

void LiveWindow::on_Settings_clicked() {
    // Each pos() is relative to the widget's parent, so the sum climbs from the button through the
    // slider area and background to the coordinates of this screen's parent.
    const QPoint at = ui->Settings->pos() + ui->sliderswidget->pos() + pos() + ui->BackGround->pos();
    emit SettingsClicked(QRect(at, ui->Settings->size()));
}

void LiveWindow::on_DirButton_toggled(bool) {
    // The new state is ignored, so switching the button off opens the folder just as switching it
    // on does.
    QDesktopServices::openUrl(QUrl::fromLocalFile(recordingFolder));
}
