/*
 * Common base of the live screen, standing between its widgets and the shared engine owner
 * ControlLiveLib, which must exist before a LiveBase is built and outlive it. The owner asks for
 * ticks through StartStopTimer; two TimerThread objects then drive playback and recording on their
 * own threads, while connectionTimer runs in the event loop. Direct connections carry work on the
 * emitting thread, and queued ones bring display changes back to the screen's thread. The rest
 * converts fader values, places value labels, fits button texts and puts every message box through
 * RunBox.
 */
#include "livebase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTimer>
#include <cmath>
#include <cstring>

#include "TimerThread.h"
#include "clivelib.h"
#include "micpopup.h"
#include "uihelpers.h"

// When set, RunBox calls this instead of exec, so the hook decides how the box is answered.
std::function<void(QMessageBox*)> LiveBase::messageBoxHook;
// One clock timer serves all screens. The QPointer turns null when the timer is deleted, also when
// that happens through its parent.
QPointer<QTimer> liveClockTimer;

namespace {

// A tick told to stop leaves its loop after its current sleep; a start in that moment would be
// ignored by QThread, so the start waits for the end first (at most one interval).
const unsigned long kTickEndWaitMs = 2000;
const int kValueLabelMs = 1500;

// The length is bounded by the field's size, so a field filled to its last byte without a
// terminator is not read past its end.
QString FieldText(const char* field, size_t size) {
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, size)));
}

}  // namespace

// All value labels share this timer, so moving one fader also prolongs the display of the others.
// It belongs to the application and not to a screen, and is created again if it has gone.
QTimer* LiveBase::valueLabelTimer() {
    static QPointer<QTimer> timer;
    if (timer.isNull()) {
        timer = new QTimer(qApp);
        timer->setInterval(kValueLabelMs);
    }
    return timer;
}

LiveBase::LiveBase(QWidget* parent) : QWidget(parent, Qt::WindowFlags()) {
    antennaStyles[0] = QStringLiteral("QPushButton{image: url(:/DisplayAntenna-Off);}");
    // The pop-up may belong to the outer widget, in which case it would not go with this screen;
    // the destructor therefore deletes it explicitly.
    micPopup = new MicPopup(parent != nullptr ? parent : this);
    connect(micPopup, &MicPopup::live_mute, this, &LiveBase::on_Mute);
    connect(micPopup, &MicPopup::live_cue, this, &LiveBase::on_Cue);
    Init();
}

void LiveBase::Init() {
    activeFlags = 0;
    recordingFolder.clear();
    recordFormat = QStringLiteral("%b_%n");
    playTick = new TimerThread(this);
    recordTick = new TimerThread(this);
    connect(playTick, &TimerThread::timeout, this, &LiveBase::myplayTimer, Qt::DirectConnection);
    // However the play thread ends, by a stop request or because myplayTimer ran out of work,
    // finished leads to myplayFileEnd. Being queued, that runs on the thread the owner lives in
    // and not on the ending one.
    connect(playTick, &QThread::finished, ControlLiveLib, &CLiveLib::myplayFileEnd, Qt::QueuedConnection);
    connect(recordTick, &TimerThread::timeout, ControlLiveLib, &CLiveLib::myrecordTimer,
            Qt::DirectConnection);
    // Direct, so the tick has been started or told to stop by the time the owner's emit returns.
    connect(ControlLiveLib, &CLiveLib::StartStopTimer, this, &LiveBase::StartStopTimer, Qt::DirectConnection);
    connect(ControlLiveLib, &CLiveLib::DrawLED, this, &LiveBase::DrawLED, Qt::QueuedConnection);
    connect(ControlLiveLib, &CLiveLib::UpdateStatusLabel, this, &LiveBase::UpdateStatusLabel,
            Qt::QueuedConnection);
    connectionTimer = new QTimer(this);
    connect(connectionTimer, &QTimer::timeout, this, &LiveBase::clibTimer);
}

// Closing the screen while recording must leave a complete file: the recording and playback
// are stopped through the engine owner first, then the ticks, which are waited for before the
// objects they use go.
LiveBase::~LiveBase() {
    // Blocking keeps the owner's signals from reaching a screen that is being taken down. It also
    // silences StartStopTimer, which is why both ticks are stopped by hand below. The earlier
    // blocking state is put back because the owner lives on.
    const bool wasBlocked = ControlLiveLib->blockSignals(true);
    StopEverything();
    ControlLiveLib->Mic(false);
    ControlLiveLib->Connect(false);
    StopTick(playTick);
    StopTick(recordTick);
    ControlLiveLib->blockSignals(wasBlocked);
    delete micPopup;
}

void LiveBase::StopEverything() {
    ControlLiveLib->Record(false);
    if (ControlLiveLib->playing) ControlLiveLib->Play(-2, false);
}

void LiveBase::StartTick(TimerThread* tick, int ms) {
    // An interval of 0 on a running thread marks a tick that was told to stop but has not left its
    // loop. Any other tick goes straight to start.
    if (tick->interval == 0 && tick->isRunning()) tick->wait(kTickEndWaitMs);
    tick->start(ms);
}

// This waits without a limit, so it must not be called from the tick's own thread; myplayTimer,
// which runs there, calls only stop.
void LiveBase::StopTick(TimerThread* tick) {
    tick->stop();
    tick->wait();
}

void LiveBase::retranslate() {
    if (micPopup) micPopup->retranslate();
}

// Codes 2 and 3 start and stop playback, 0 and 1 recording. Stopping does not wait here; a start
// that follows quickly is handled by StartTick.
void LiveBase::StartStopTimer(int which, int ms) {
    switch (which) {
        case 2:
            StartTick(playTick, ms);
            break;
        case 3:
            playTick->stop();
            break;
        case 0:
            StartTick(recordTick, ms);
            break;
        case 1:
            recordTick->stop();
            break;
        default:
            break;
    }
}

// Runs on the play tick thread.
void LiveBase::myplayTimer() {
    // A false result means there is nothing more to play. The loop then ends and finished brings
    // on myplayFileEnd.
    if (!ControlLiveLib->myplayTimer()) playTick->stop();
}

void LiveBase::StartStopLibTimer(int ms) {
    if (ms < 1) {
        connectionTimer->stop();
    } else {
        // The owner learns the interval before the first timeout can call its ConnectionTimer.
        ControlLiveLib->InitTimer(ms);
        connectionTimer->start(ms);
    }
    redrawConnectionTime();
}

void LiveBase::clibTimer() {
    ControlLiveLib->ConnectionTimer();
    redrawConnectionTime();
}

// Type 0 maps 0..40 to -20..20 dB in steps of 1. The other fader runs 0..400 with 0 dB at 200,
// using 0.1 dB a step above and 0.3 below: 300 gives 10 dB, 100 gives -30 dB and 0 gives -60 dB.
// Values outside the range are held at its ends.
double LiveBase::MicValuetodB(int v) const {
    const int p = v < 0 ? 0 : v;
    if (micFaderType == 0) return (p > 40 ? 40 : p) - 20.0;
    double d = (p > 400 ? 400 : p) - 200.0;
    if (v > 200) d *= 0.1;
    return d >= 0 ? d : d * 0.3;
}

// Reverses MicValuetodB, but truncates to a whole fader step, so a round trip can shift the
// figure: -10 dB becomes 166.67, then 166, which reads back as -10.2 dB.
int LiveBase::MicdBtoValue(double dB) const {
    if (micFaderType == 0) {
        if (dB < -20) return 0;
        if (dB > 20) return 40;
        return static_cast<int>(std::trunc(dB + 20));
    }
    if (dB < -60) dB = -60;
    if (dB > 20) return 400;
    if (dB > 0) return static_cast<int>(std::trunc(dB / 0.1 + 200));
    return static_cast<int>(std::trunc(dB / 0.3 + 200));
}

void LiveBase::setValueLabel(QSlider* slider, QLabel* label, double dB) {
    // Only about 82 % of the slider's height is counted as the handle's travel.
    const int travel = static_cast<int>(static_cast<float>(slider->height()) * 0.82f);
    const int lift = static_cast<int>(label->height() * 1.4);
    const bool fraction = dB != std::trunc(dB);
    label->setText(QStringLiteral("%1 dB").arg(dB, 0, 'f', fraction ? 1 : 0));
    QWidget* parent = label->parentWidget() != nullptr ? label->parentWidget() : label;
    // Going through global coordinates lets the slider and the label have different parents.
    const QPoint at = parent->mapFromGlobal(slider->mapToGlobal(QPoint(0, 0)));
    int x = at.x() + (slider->width() - label->width()) / 2;
    int y = at.y() + (slider->height() - label->height()) / 2;
    const int range = slider->maximum() - slider->minimum();
    if (range != 0) {
        const int mid = slider->minimum() + range / 2;
        // Starting from the slider's centre, the label follows the handle. With a height of 200, a
        // range of 0..400 and a value of 300, it moves up 100 * 164 / 400 = 41 pixels. Multiplying
        // first keeps the integer division from losing the movement.
        y -= (slider->value() - mid) * travel / range;
    }
    // The bubble covers the whole label; the text sits in the middle of its body, above its tip
    // (the lowest 24 % of the picture), with room on every side.
    label->setStyleSheet(
        QStringLiteral(
            "color: black; font-size: %1px; background-color:none; border: none; padding-bottom: %2px; ")
            .arg(static_cast<int>(label->height() * 0.5))
            .arg(static_cast<int>(label->height() * 0.24)) +
        QStringLiteral("border-image: url(:/sliderValueUp) 0 0 0 0 stretch stretch;"));
    label->setAlignment(Qt::AlignCenter);
    y -= lift;
    // Near the top there is no room above the handle, so the label stays at the edge and moves
    // left by its own width.
    if (y < 0) {
        y = 0;
        x -= label->width();
    }
    label->move(x, y);
    showValueLabel(label);
}

void LiveBase::showValueLabel(QLabel* label) {
    if (!isVisible()) return;
    label->raise();
    label->show();
    QTimer* timer = valueLabelTimer();
    // One connection per label, however often the fader moves.
    connect(timer, &QTimer::timeout, label, &QWidget::hide, Qt::UniqueConnection);
    // Starting a running timer begins its interval anew, so the label stays while the fader is
    // moving.
    timer->start();
}

// The text shrinks to fit the button, but not below two thirds of its size (seven pixels at
// least), where it would no longer be read; a text still too wide is drawn ending in "…" by the
// display line itself (ElidingButton), which shows it whole in its tool tip.
void LiveBase::AutoSizeFont(QPushButton* button) {
    if (button->text().isEmpty() || button->isHidden()) return;
    // An earlier call may have left a smaller font here. It has to go before measuring, or the
    // text would shrink from the reduced size and never grow back.
    if (!button->styleSheet().isEmpty()) button->setStyleSheet(QString());
    const QFont font = button->font();
    const int textWidth = QFontMetrics(font).horizontalAdvance(button->text());
    if (textWidth <= button->width() || textWidth <= 0) return;
    const int pixels = QFontInfo(font).pixelSize();
    // The ratio is in 256ths, and 1792 is 7 * 256. A 15-pixel text 100 wide on a button of 80
    // gives 204, so 15 * 204 / 256 = 11. At a width of 200 the ratio is 102 and the first figure
    // 7, but the two-thirds limit raises it to 10.
    const int ratio = button->width() * 256 / textWidth;
    const int size = qMax(pixels * ratio < 1792 ? 7 : pixels * ratio / 256, qMax(7, pixels * 2 / 3));
    if (size < pixels) button->setStyleSheet(QStringLiteral("QPushButton{font: normal %1px; } ").arg(size));
}

// An empty text leaves the button as it was. Qt reads a single & as a shortcut mark, so "Rock &
// Pop" is set as "Rock && Pop" to show correctly.
void LiveBase::setButtonText(QPushButton* button, const QString& text) {
    if (text.isEmpty()) return;
    QString shown = text;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    button->setText(shown);
    AutoSizeFont(button);
}

QAbstractButton* LiveBase::RunBox(QMessageBox* box) {
    CenterBox(box);
    if (messageBoxHook)
        messageBoxHook(box);
    else
        box->exec();
    return box->clickedButton();
}

void LiveBase::ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text, bool plainText) {
    QMessageBox box(icon, title, text, QMessageBox::NoButton, this);
    // Without this, Qt guesses the format and could render text that looks like markup as rich
    // text.
    if (plainText) box.setTextFormat(Qt::PlainText);
    RunBox(&box);
}

// True means the caller may go on. No question is asked below Sending, or when nothing is talking,
// playing, serving or receiving only. A request of 0 asks even with buttonGuard off; others depend
// on it, and MicOn passes freely in compatMode3. Anything but Yes counts as a refusal.
bool LiveBase::testButtonGuard(unsigned what) {
    CLiveLib* owner = ControlLiveLib;
    if (owner->connectionState < ConnState::Sending ||
        !(owner->talking || owner->playing || owner->serverMode || owner->receiveOnly))
        return true;
    if (what != 0) {
        if (!buttonGuard) return true;
        if (what == MicOn && compatMode3) return true;
    }
    QMessageBox box(QMessageBox::Question, tr("Button Guard"),
                    tr("This will stop the Live Stream.\n\nDisconnect ?"), QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::AcceptRole);
    box.addButton(tr("No"), QMessageBox::RejectRole);
    return RunBox(&box) == yes;
}

// The owner closes both devices on any failure, so whatever used them is switched off; the box
// names the side that was lost.
void LiveBase::OnAudioError(int inorout) {
    if (inorout != 0 && inorout != 1) return;
    const bool guard = buttonGuard;
    // With the guard off, testButtonGuard agrees to any non-zero request, so no question holds up
    // the switching off. The user's setting returns before the box opens, since the box may stay
    // open for long.
    buttonGuard = false;
    if (ControlLiveLib->talking || (activeFlags & MicOn) != 0) StartStopMic(false);
    if ((activeFlags & Playing) != 0) StopPlay();
    buttonGuard = guard;
    ShowBox(QMessageBox::Warning, tr("Audio Disconnected"),
            inorout == 1 ? tr("The used audio input device is disconnected")
                         : tr("The used audio output device is disconnected"));
}

void LiveBase::CueButtonToggled(bool on) {
    if (micMuteNotCue)
        on_Mute(on);
    else
        on_Cue(on);
}

// A null station keeps the previous profile. The flags and texts are all stored before
// UpdateStationName and the signal, so whoever reacts to them finds the new values. The pin check
// is requested only when the profile has a seed.
void LiveBase::NewProfile(StationProfile* station, int) {
    if (station == nullptr) return;
    compatMode3 = station->CompMode == 3;
    ownProtocol = station->Protocol == 37;
    stationName = FieldText(station->name, sizeof station->name);
    stationSeed = FieldText(station->SecureSeed, sizeof station->SecureSeed);
    stationIcon = FieldText(station->StreamIcon, sizeof station->StreamIcon);
    UpdateStationName(stationName);
    if (!stationSeed.isEmpty()) emit CheckStationPinCode(stationName, stationSeed, stationIcon);
}

// Muting sets the engine's input gain to -100 dB and leaves inputGainDb untouched, so unmuting
// restores the former level. Without an engine only the flag is kept.
void LiveBase::on_Mute(bool mute) {
    CLiveLib* owner = ControlLiveLib;
    owner->inputMuted = mute;
    if (owner->engine != nullptr) {
        const double g = mute ? -100.0 : owner->inputGainDb;
        owner->engine->SetInputGain(g, g);
    }
    if (micPopup) micPopup->updateButtons();
    updateCueButton();
}

void LiveBase::on_Cue(bool cue) {
    ControlLiveLib->setCueOn(cue);
    if (micPopup) micPopup->updateButtons();
    updateCueButton();
}

void LiveBase::CueButtonLongpressed() {
    if (micPopup && !micPopup->isVisible()) {
        micPopup->show();
        micPopup->raise();
    }
}

void LiveBase::on_micContextMenu(const QPoint&) {
    CueButtonLongpressed();
}

void LiveBase::on_About_clicked() {
    emit SwitchToABout();
}

void LiveBase::startShowClock(bool on) {
    if (!on) {
        // Deleting a null pointer is harmless, so stopping twice is fine. The QPointer clears
        // itself, which lets the next start create a new timer.
        delete liveClockTimer;
        return;
    }
    if (liveClockTimer.isNull()) {
        liveClockTimer = new QTimer(this);
        connect(liveClockTimer, &QTimer::timeout, this, &LiveBase::showTime);
        liveClockTimer->start(200);
    }
    // Shows the time at once instead of after the first 200 ms.
    showTime();
}

void LiveBase::resizeEvent(QResizeEvent* event) {
    // newsize receives the area from 0, 0 in the widget's own coordinates, not its place in the
    // parent.
    newsize(QRect(QPoint(0, 0), event->size()));
    if (micPopup && micPopup->isVisible()) micPopup->close();
    QWidget::resizeEvent(event);
}
