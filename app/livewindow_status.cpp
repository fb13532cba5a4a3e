// The live screen's display: the reactions to the engine owner's call status codes, the LED,
// the status line, the connection time with the antenna, the counters, the indicators, the
// clock and the presence icon.
#include <QTime>

#include "clivelib.h"
#include "livewindow.h"
#include "ui_livewindow.h"

namespace {

// The incoming-call blink counter and the calling blink switch, for the whole program.
int incomingBlink = 0;
int callingBlink = 0;

// 24 × 60 × 60 × 1000 milliseconds. Both ConnectionTimeText tests compare against it, so the day
// count appears from exactly this value on.
const quint64 kDayMs = 86400000ULL;

}  // namespace

// Turns milliseconds into text by whole-number division, so parts of a second are dropped: 59999
// gives "00:59", 3661000 gives "1:01:01" and 90061000 gives "1 d 1:01:01".
QString LiveWindow::ConnectionTimeText(quint64 t) {
    const quint64 s = t / 1000, m = s / 60, h = m / 60, d = h / 24;
    // The day test is needed beside the hour test: at exactly 24 hours h % 24 is 0 again, and
    // without it 86400000 would show as "00:00" instead of "1 d 0:00:00".
    if (t < kDayMs && h % 24 == 0) return QString::asprintf("%02llu:%02llu", m % 60, s % 60);
    if (t < kDayMs) return QString::asprintf("%llu:%02llu:%02llu", h % 24, m % 60, s % 60);
    return QString::asprintf("%llu d %llu:%02llu:%02llu", d, h % 24, m % 60, s % 60);
}

// Time 0 has frame 0 to itself. Any other time runs through frames 1 to 6, 400 ms each, and starts
// over every 2400 ms: 1000 gives 1 + 1000 / 400 = 3, and 2400 gives 1 again. antennaStyles is
// indexed with the result, so it needs at least seven entries.
int LiveWindow::AntennaFrame(quint64 t) {
    return t == 0 ? 0 : static_cast<int>(1 + (t % 2400) / 400);
}

int LiveWindow::StationProtocol() const {
    return ControlLiveLib->station.Protocol;
}

// The box is a local object and is gone when this method returns, so RunBox has to be finished
// with it by then. Plain text format makes a text that came with a status code appear literally,
// even if it holds something that looks like markup.
void LiveWindow::CallMessage(QMessageBox::Icon icon, const QString& text, bool activate) {
    QMessageBox box(icon, tr("Connect error"), text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    if (activate) box.activateWindow();
    RunBox(&box);
}

// The caller marks the second part with QT_TR_NOOP, which leaves the literal as it is but lets the
// translation tools collect it; tr() looks it up here at run time. A literal passed without that
// mark would stay untranslated. For the name "Studio" and the busy code the box reads "Tried to
// call Studio", then on a new line "But that user is busy."
void LiveWindow::CallRefused(const QString& text, const char* second) {
    ui->MicButton->setChecked(false);
    CallMessage(QMessageBox::Warning, tr("Tried to call ") + text + tr(second));
}

// What text means depends on the code: a name, a label for the station button, a time, a complete
// message or "On"; several cases ignore it. A code without a case changes nothing.
void LiveWindow::UpdateCall(QString text, int code) {
    // Buttons switched off here never ask the "Button Guard" question.
    const bool guard = buttonGuard;
    // The old value comes back after the switch, so a case has to leave with break: a return would
    // keep the guard off for good. If a call nests inside another, the inner one saves and
    // restores false and the outer one brings back the original.
    buttonGuard = false;
    QPushButton* station = ui->Station;
    switch (code) {
        case CallCode::Ended:
        case CallCode::ClosedByFarEnd:
            // Puts the station's own name back over whatever the call had shown on the button.
            UpdateStationName(stationName);
            if (ui->MicButton->isChecked()) ui->MicButton->setChecked(false);
            break;
        case CallCode::Incoming:
            // Each arrival of this code flips the text once: at 0 the prefixed form is shown and
            // the counter goes to 1, at 1 the bare text is shown and it returns to 0. The blinking
            // therefore lasts only as long as the code keeps coming.
            if (incomingBlink == 1) {
                setButtonText(station, text);
                incomingBlink = 0;
            } else {
                incomingBlink++;
                setButtonText(station, tr("Incoming call from: ") + text);
            }
            break;
        case CallCode::Connected:
            SetLook(ui->ConnectButton, recordConnectStyles, 1);
            break;
        case CallCode::WrongCredentials:
            // Switched off before the message, so the button already shows the outcome while the
            // box is open. Most failure cases below keep this order.
            ui->ConnectButton->setChecked(false);
            CallMessage(QMessageBox::Critical, tr("Wrong user name or password."));
            break;
        case CallCode::MicOn:
            SetLook(ui->MicButton, playMicStyles, 1);
            // An empty text means there is no new name, and the label stays as it is.
            if (!text.isEmpty()) UpdateStationName(text);
            break;
        case CallCode::Answered:
            SetLook(ui->MicButton, playMicStyles, 1);
            SetLook(ui->ConnectButton, recordConnectStyles, 1);
            // The frame comes from the running time, so the antenna joins the cycle
            // redrawConnectionTime draws; with a time of 0 it is frame 0.
            ui->DisplayAntenna->setStyleSheet(antennaStyles[AntennaFrame(ControlLiveLib->connectionTimeMs)]);
            break;
        case CallCode::NoAnswer:
            ui->MicButton->setChecked(false);
            CallMessage(QMessageBox::Critical, tr("No answer"));
            break;
        case CallCode::CallingBlink:
            // Exclusive or flips the switch between 0 and 1, so repeated codes alternate frames 1
            // and 0.
            callingBlink ^= 1;
            ui->DisplayAntenna->setStyleSheet(antennaStyles[callingBlink == 1 ? 1 : 0]);
            break;
        case CallCode::CannotConnect:
            ui->ConnectButton->setChecked(false);
            CallMessage(QMessageBox::Critical, tr("Can not connect to:\n") + text, true);
            break;
        case CallCode::CalleeOffline:
            CallRefused(text, QT_TR_NOOP("\nBut that user is not online."));
            break;
        case CallCode::CalleeDeclined:
            CallRefused(text, QT_TR_NOOP("\nBut that user cancelled the call."));
            break;
        case CallCode::CalleeBusy:
            CallRefused(text, QT_TR_NOOP("\nBut that user is busy."));
            break;
        case CallCode::FormatRefused:
            CallRefused(text, QT_TR_NOOP("\nBut that user refused the requested format."));
            break;
        case CallCode::NotSendable:
            // A call refused or hung up because nothing it could send works: never on air silent.
            UpdateStationName(stationName);
            if (ui->MicButton->isChecked()) ui->MicButton->setChecked(false);
            // The text is the whole message here, without the "Tried to call" wording that
            // CallRefused adds.
            CallMessage(QMessageBox::Warning, text);
            break;
        case CallCode::FormatNotFollowed:
        case CallCode::ListeningOnly:
            // Only the label changes and the call goes on; stationName is untouched, so a later
            // Ended code can put it back.
            UpdateStationName(text);
            break;
        case CallCode::CalleeUnknown:
            CallRefused(text, QT_TR_NOOP("\nBut that user does not seem to exist."));
            break;
        case CallCode::CheckConnect:
            // setChecked emits toggled only when the state really changes, so a repeated code
            // raises no second signal.
            ui->ConnectButton->setChecked(true);
            break;
        case CallCode::RefusedByServer:
            ui->MicButton->setChecked(false);
            CallMessage(QMessageBox::Warning,
                        tr("Call refused by SIP server.\nMaybe you're not registered ?"));
            break;
        case CallCode::MalformedResponse:
            ui->MicButton->setChecked(false);
            CallMessage(QMessageBox::Warning, tr("Malformed response received."));
            break;
        case CallCode::ServerDown:
            ui->ConnectButton->setChecked(false);
            CallMessage(QMessageBox::Warning, tr("SIP Server down."));
            break;
        case CallCode::TakenAutomatically:
            // The label is set first because setChecked runs directly connected slots before it
            // returns; they find the new text in place.
            UpdateStationName(text);
            ui->MicButton->setChecked(true);
            break;
        case CallCode::ReceiveTimeout:
            ui->MicButton->setChecked(false);
            CallMessage(QMessageBox::Warning, tr("Time out.\nNo input stream anymore."));
            break;
        case CallCode::UncheckConnect:
            ui->ConnectButton->setChecked(false);
            break;
        case CallCode::CheckMic:
            ui->MicButton->setChecked(true);
            break;
        case CallCode::UncheckMic:
            ui->MicButton->setChecked(false);
            break;
        case CallCode::NoAudioClock:
        case CallCode::NoAudioClock2: {
            // Built here and not through CallMessage, whose plain text format would show the <br>
            // literally.
            QMessageBox box(QMessageBox::Critical, tr("Connect error"),
                            tr("! No Audio clock from Audioinput !<br>Check Digital Input"),
                            QMessageBox::NoButton, this);
            RunBox(&box);
            // Both codes share the message and differ only in the button that goes off, which
            // happens after RunBox has returned.
            if (code == CallCode::NoAudioClock)
                ui->MicButton->setChecked(false);
            else
                ui->ConnectButton->setChecked(false);
            break;
        }
        case CallCode::SipRegistering:
            // A text means registration is under way and goes in the time field. An empty one ends
            // that state: the station name returns and the field is cleared.
            if (!text.isEmpty()) {
                UpdateStationName(tr("SIP registering..."));
                ui->connectTime->setText(text);
            } else {
                UpdateStationName(stationName);
                ui->connectTime->clear();
            }
            break;
        case CallCode::SwitchFromText:
            // "On" in any letter case checks the button; every other text, an empty one included,
            // unchecks it.
            ui->RecordButton->setChecked(text.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0);
            break;
        case CallCode::Reconnect:
            ReconnectOverIpv4();
            break;
        case CallCode::ServerNotFound:
            ui->ConnectButton->setChecked(false);
            CallMessage(QMessageBox::Critical, tr("SIP Server not known,"));
            break;
        case CallCode::RegistrationFailed:
            ui->ConnectButton->setChecked(false);
            CallMessage(QMessageBox::Critical, tr("Can not register.\nMaybe username or password wrong ?"));
            break;
        case CallCode::PlaybackFailed:
            // A clip that could not go on has been stopped: Play goes off and the box says why.
            if (ui->PlayButton->isChecked()) ui->PlayButton->setChecked(false);
            ReportPlayRefusal(text);
            break;
        case CallCode::StopRecording:
            StartStopRecording(false);
            break;
        case CallCode::StartRecording:
            StartStopRecording(true);
            break;
        default:
            break;
    }
    buttonGuard = guard;
}

// Registration over IPv6 got no answer: the owner connects again over IPv4. The buttons stay as
// they are while it does; a connect it refuses is told, and both buttons go off, as a refused
// Connect leaves them.
void LiveWindow::ReconnectOverIpv4() {
    // The result of this first call is not looked at. Only the text from Connect(true) counts, and
    // an empty one means success.
    ControlLiveLib->Connect(false);
    const QString e = ControlLiveLib->Connect(true);
    if (e.isEmpty()) return;
    // When this runs from UpdateCall, buttonGuard is off, so neither button asks its question
    // here.
    if (ui->MicButton->isChecked()) ui->MicButton->setChecked(false);
    ui->ConnectButton->setChecked(false);
    ShowBox(QMessageBox::Critical, tr("Connect error"), e);
}

void LiveWindow::DrawLED(int state) {
    QString style;
    // Below protocol 32 the state argument is ignored and the colour comes from the flags alone:
    // state 3 is red at protocol 32 but green or gray at 31. As the flags are read only here, a
    // change in them shows at the next call.
    if (StationProtocol() < 32) {
        const bool live = (activeFlags & Connected) != 0 && (activeFlags & MicOn) != 0;
        style = live ? QStringLiteral("QPushButton{image: url(:/LEDGreen);}")
                     : QStringLiteral("QPushButton{image: url(:/LEDGray);}");
    } else if (state == 0) {
        style = QStringLiteral("QPushButton{image: url(:/LEDGreen);}");
    } else if (state == 2 || state == 6) {
        style = QStringLiteral("QPushButton{image: url(:/LEDAmber);}");
    } else if (state == 3) {
        style = QStringLiteral("QPushButton{image: url(:/LEDRed);}");
    } else {
        style = QStringLiteral("QPushButton{image: url(:/LEDGray);}");
    }
    ui->_LED->setStyleSheet(style);
}

void LiveWindow::UpdateStatusLabel(QStringList lines) {
    // Joined with nothing in between, so the entries must bring their own line breaks.
    ui->status_label->setText(lines.join(QString()));
}

void LiveWindow::UpdateStationName(const QString& text) {
    setButtonText(ui->Station, text);
}

void LiveWindow::UpdatePlayFileName(const QString& text) {
    setButtonText(ui->PlayFile, text);
}

void LiveWindow::UpdateRecFileName(const QString& text) {
    setButtonText(ui->RecordFile, text);
}

void LiveWindow::redrawConnectionTime() {
    const quint64 t = static_cast<quint64>(ControlLiveLib->connectionTimeMs);
    ui->connectTime->setText(ConnectionTimeText(t));
    // Relies on the order of the ConnState values: Sending and those above it move the antenna,
    // lower ones hold frame 0. The time text is drawn in either case.
    const bool sending = ControlLiveLib->connectionState >= ConnState::Sending;
    ui->DisplayAntenna->setStyleSheet(antennaStyles[sending ? AntennaFrame(t) : 0]);
}

void LiveWindow::redrawPlay() {
    CLiveLib* owner = ControlLiveLib;
    // With no items the counter is blank, not "0:00". Minutes are not split into hours: 75 minutes
    // and 5 seconds read "75:05".
    if (owner->playItemCount() > 0)
        ui->playcounter->setText(QString::asprintf("%d:%02d", owner->playMinutes, owner->playSeconds));
    else
        ui->playcounter->clear();
}

void LiveWindow::redrawRecord() {
    CLiveLib* owner = ControlLiveLib;
    if (owner->recorder != nullptr)
        ui->recordcounter->setText(QString::asprintf("%d:%02d", owner->recordMinutes, owner->recordSeconds));
    else
        ui->recordcounter->setText(QStringLiteral("0:00"));
}

void LiveWindow::RecordFileIncremented(int number) {
    // The base class acts first, so the counter is drawn from the state it leaves.
    LiveBase::RecordFileIncremented(number);
    redrawRecord();
}

// Derives the indicators from activeFlags and the play list, so it has to run again after either
// changes.
void LiveWindow::CheckDisplayIndicators() {
    CLiveLib* owner = ControlLiveLib;
    const bool playing = (activeFlags & Playing) != 0;
    const bool connected = (activeFlags & Connected) != 0;
    const bool micOn = (activeFlags & MicOn) != 0;
    if (!connected) ui->connectTime->clear();
    // One item or none takes the single-file picture and two or more the playlist one, whether
    // playing or not; "items < 2" and "items > 1" below draw the same border.
    const int items = owner->playItemCount();
    if (playing)
        ui->DisplayPlay->setStyleSheet(items < 2
                                           ? QStringLiteral("QPushButton{image: url(:/DisplayPlay);}")
                                           : QStringLiteral("QPushButton{image: url(:/DisplayPlaylist);}"));
    else
        ui->DisplayPlay->setStyleSheet(items > 1
                                           ? QStringLiteral("QPushButton{image: url(:/DisplayPlaylistOff);}")
                                           : QStringLiteral("QPushButton{image: url(:/DisplayPlayOff);}"));
    // The Recording flag alone does not light the indicator; the microphone must be on too.
    const bool recordShown = (activeFlags & Recording) != 0 && micOn;
    ui->DisplayRecord->setStyleSheet(recordShown
                                         ? QStringLiteral("QPushButton{image: url(:/DisplayRecord);}")
                                         : QStringLiteral("QPushButton{image: url(:/DisplayRecordOff);}"));
    // A still picture, frame 0 or 1, which stands until redrawConnectionTime or a call code sets
    // another.
    ui->DisplayAntenna->setStyleSheet(antennaStyles[connected && (playing || micOn) ? 1 : 0]);
    // With ownProtocol set, a connection by itself does not block About; playing or an open
    // microphone still does.
    const bool connectCounts = connected && !ownProtocol;
    ui->About->setEnabled(!playing && !connectCounts && !micOn);
    // isEnabled() is also false while a parent widget is disabled, so the menus follow the
    // button's effective state and not just the value set above.
    emit EnableMenu(ui->About->isEnabled());
    setPushToTalk(connected && micOn, false);
    updateCueButton();
}

void LiveWindow::showTime() {
    const QString style =
        QStringLiteral("QLabel{ color: #eeeeee; font: normal %1px; font-family: \"Arial\";}")
            .arg(static_cast<int>(scale * 24));
    // Setting a style sheet makes Qt work out the label's style again, so it is done only when
    // scale has changed the font size. The size is cut to whole pixels: scale 1.5 gives 36, 1.3
    // gives 31.
    if (ui->rt_clock->styleSheet() != style) ui->rt_clock->setStyleSheet(style);
    ui->rt_clock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

void LiveWindow::setPresenceLiveWindow(int state) {
    const char* icon = nullptr;
    switch (state) {
        case 0:
        case 7:
        case 9:
        case 10:
            icon = ":/PresenceOffline";
            break;
        case 1:
            icon = ":/PresenceAvailable";
            break;
        case 2:
            icon = ":/PresenceBusy";
            break;
        case 3:
        case 4:
            icon = ":/PresenceAway";
            break;
        case 5:
            icon = ":/PresenceOnthephone";
            break;
        case 6:
        case 8:
            // These two states leave the icon as it was, shown or hidden, while an unknown state
            // hides it.
            return;
        default:
            ui->stationPresence->hide();
            return;
    }
    // icon is set on every path that gets here, since the other cases return. A new case that ends
    // with break must set it too.
    ui->stationPresence->setIcon(QIcon(QLatin1String(icon)));
    ui->stationPresence->show();
}
