// The engine owner's connection tick: receive state, the far end's format and flags, the
// connection time, and the polling of SIP and SRT stations with their call handling.
#include <QMutexLocker>
#include <QSettings>

#include <cstring>

#include "CallParameters.h"
#include "SocketLock.h"
#include "TimerThread.h"
#include "capabilities.h"
#include "clivelib.h"
#include "jmad.h"
#include "programwide.h"
#include "xplatform.h"
#include "Live2Lib.h"
#include "signalling/ShoutLib.h"
#include "signalling/nacip.h"

// Poll counter of the ringing and calling blink.
int blinkcnt = 0;

namespace {

constexpr int kNoEvent = 65535;
constexpr int kCallCountdownMs = 20000;
constexpr int kNotifyProtocol = 34;

bool FollowsFarEnd(int protocol)
{
    static const int kFollowing[] = {32, 35, 36, 37, 38, 40, 41, 42, 43};
    for (int p : kFollowing)
        if (p == protocol)
            return true;
    return false;
}

} // namespace

void CLiveLib::InitTimer(int tick)
{
    tickMs = tick;
    countdownMs = 0;
    connectionTimeMs = 0;
}

void CLiveLib::ConnectionTimer()
{
    CheckRecievedRemoteRTPFlags();
    TestUDPError(false);

    const bool decoding = (initLive.streamState & 1) != 0;
    if (decoding && !decodingSeen) {
        emit UpdateCall(QString(), CallCode::StreamIdentified);
        if (FollowsFarEnd(station.Protocol) && station.Encoder == ENC_FOLLOW_CALLER) TakeOverFarFormat();
        emit UpdateCall(QString(), CallCode::FormatTakenOver);
    }
    decodingSeen = decoding;

    const int state = connectionState;
    if (receiveOnly || serverMode) {
        if (state == ConnState::Sending)
            connectionTimeMs += tickMs;
    } else if (state == ConnState::Sending) {
        if (talking || playing)
            connectionTimeMs += tickMs;
    } else {
        connectionTimeMs = 0;
    }

    // The network Layer II decoder only counts its errors (the audio thread may not write a
    // log); they reach "mp2dec.txt" from here. Nothing is written while the counts stay the
    // same, and the log limits itself to a few lines a minute.
    MPDecReportErrors();

    if (IsStreamingProtocol(initLive.protocol))
        CheckStream();
    else if (IsSipProtocol(initLive.protocol))
        NACIPTimer();
    else if (initLive.protocol == PROTO_SRT_SEND || initLive.protocol == PROTO_SRT_RECEIVE)
        SRTTimer();
}

namespace {

QString CodecName(int encoderType) {
    const EncoderCapabilities* row = GetEncoderCapabilities(encoderType, 0);
    const QString name =
        QString::fromLatin1(row->shortName, int(strnlen(row->shortName, sizeof row->shortName)));
    return name.isEmpty() ? QString::number(encoderType) : name;
}

}  // namespace

// A "Follow caller" station sends in the far end's format once its stream is identified. A
// codec this build cannot send (or whose encoder does not open) is not taken: the station goes
// on sending what it sends, or, having sent nothing yet, the default codec, and says so.
void CLiveLib::TakeOverFarFormat() {
    const int far = initLive.farEncoderType;
    const int kept[4] = {initLive.encoderType, initLive.bitrate, initLive.channels, initLive.networkRate};
    if (EncoderAvailable(far)) {
        initLive.encoderType = far;
        initLive.bitrate = initLive.farBitrate;
        initLive.channels = initLive.farChannels;
        // G.711 and G.722 run at 8 or 16 kHz on the wire; the engine's rate stays 48000.
        initLive.networkRate =
            (far == ENC_G711_A || far == ENC_G711_U || far == ENC_G722) ? 48000 : initLive.farRate;
        Startlivelib(2);
        if (EncoderRefusal().isEmpty()) return;
        initLive.encoderType = kept[0];
        initLive.bitrate = kept[1];
        initLive.channels = kept[2];
        initLive.networkRate = kept[3];
        Startlivelib(2);
    }
    if (initLive.encoderType == ENC_FOLLOW_CALLER || !EncoderRefusal().isEmpty()) {
        initLive.encoderType = kDefaultSendCodec.encoder;
        initLive.bitrate = kDefaultSendCodec.bitrate;
        initLive.channels = kDefaultSendCodec.channels;
        initLive.networkRate = kDefaultSendCodec.sampleRate;
        Startlivelib(2);
    }
    emit UpdateCall(tr("Sending %2: the caller's %1 can not be sent.")
                        .arg(CodecName(far), CodecName(initLive.encoderType)),
                    CallCode::FormatNotFollowed);
}

// A streaming server that went away, refused more data or closed the connection ends the
// stream: the user is told once per connection (Connect clears the flag), and the live screen
// takes the connection off.
void CLiveLib::CheckStream()
{
    if (connectionState != ConnState::Sending) {
        streamLostReported = false;
        return;
    }
    if (streamLostReported || engine == nullptr || engine->Core() == nullptr || engine->Core()->streamer == nullptr)
        return;
    if (engine->Core()->streamer->ShoutStatus() >= 0)
        return;
    streamLostReported = true;
    emit DrawLED(4);
    emit UpdateCall(QString::fromUtf8(initLive.server != nullptr ? initLive.server : ""), CallCode::CannotConnect);
    emit UpdateCall(QString(), CallCode::UncheckConnect);
}

int CLiveLib::PollSipStatus(char* name, char* text, char* user)
{
    if (sipPollForTest)
        return sipPollForTest(name, text, user);
    return engine->GetStatus(name, text, user);
}

void CLiveLib::NACIPTimer()
{
    const int state0 = connectionState;
    if (state0 == ConnState::Idle || state0 == ConnState::Connecting || engine == nullptr)
        return;
    char nameBuffer[256] = "";
    char textBuffer[256] = "";
    char userBuffer[256] = "";
    const int result = PollSipStatus(nameBuffer, textBuffer, userBuffer);
    nameBuffer[255] = 0;
    const int event = result & 0xFFFF;
    const int status = result >> 16;
    if (event != kNoEvent && status != 0)
        lastSipStatus = status;
    const QString remote = QString::fromUtf8(nameBuffer);

    SipBlink(remote);
    SipCountdown(remote);
    if (event > SipEvent::SubscriptionNotify && event < kNoEvent)
        return;
    SipDispatch(event, status, remote);
}

// The ringing and calling blink: every fifth poll.
void CLiveLib::SipBlink(const QString& remote)
{
    const int state = connectionState;
    if (state == ConnState::Ringing) {
        if (++blinkcnt > 4) {
            emit UpdateCall(remote, CallCode::Incoming);
            blinkcnt = 0;
            platform.CallStatus(2, remote, kNotifyProtocol);
        }
    } else if (state == ConnState::Calling) {
        if (++blinkcnt > 4) {
            emit UpdateCall(remote, CallCode::CallingBlink);
            blinkcnt = 0;
        }
    }
}

// Runs the registration or call countdown. A registration countdown without counted failures
// is neither shown nor acted on.
void CLiveLib::SipCountdown(const QString& remote)
{
    if (countdownMs <= 0)
        return;
    countdownMs -= tickMs;
    const int state = connectionState;
    if (state == ConnState::Registering) {
        if (registerRetries < 1)
            return;
        const QString left = countdownMs <= 5000
                                 ? QStringLiteral("00:%1").arg(qMax(0, countdownMs) / 1000, 2, 10, QLatin1Char('0'))
                                 : QStringLiteral("  ");
        emit UpdateCall(left, CallCode::SipRegistering);
    }
    if (countdownMs > 0)
        return;
    if (state == ConnState::Calling) {
        emit UpdateCall(remote, CallCode::NoAnswer);
    } else if (state == ConnState::Registering) {
        lastSipStatus = -2;
        RegistrationNoAnswer(lastSipStatus);
    }
}

// Registration without an answer: once from IPv6 to IPv4, otherwise reported as a server that
// cannot be found (no answer at all) or as a failed registration.
void CLiveLib::RegistrationNoAnswer(int status)
{
    const QString server = QString::fromUtf8(initLive.sipServer != nullptr ? initLive.sipServer : "");
    if (useIpv6 != 0) {
        useIpv6 = 0;
        emit UpdateCall(server, CallCode::Reconnect);
        lastSipStatus = 0;
        emit UpdateCall(QString(), CallCode::SipRegistering);
        return;
    }
    if (status == -1) {
        lastSipStatus = 503;
        emit UpdateCall(server, CallCode::ServerNotFound);
    } else {
        lastSipStatus = 504;
        emit UpdateCall(server, CallCode::RegistrationFailed);
    }
    if (inisettings != nullptr)
        useIpv6 = inisettings->value(QStringLiteral("Options/EnableIPV6"), useIpv6).toInt();
    emit UpdateCall(QString(), CallCode::SipRegistering);
}

void CLiveLib::SipDispatch(int event, int status, const QString& remote)
{
    switch (event) {
    case SipEvent::RegistrationSuccess:
        registerFailures = 0;
        if (connectionState != ConnState::Registering)
            return;
        emit UpdateCall(QString(), CallCode::SipRegistering);
        connectionState = ConnState::Ready;
        emit UpdateCall(remote, CallCode::Connected);
        if (talking) {
            const QString server = QString::fromUtf8(initLive.server != nullptr ? initLive.server : "");
            if (server.compare(QLatin1String("autoanswer"), Qt::CaseInsensitive) == 0 ||
                server.compare(QLatin1String("waitforcall"), Qt::CaseInsensitive) == 0)
                emit UpdateCall(QString(), CallCode::UncheckMic);
            else
                SendInvite();
        }
        return;
    case SipEvent::RegistrationFailure:
        RegistrationFailed(status, remote);
        return;
    case SipEvent::CallInvite:
        if (connectionState != ConnState::Ready)
            return;
        callParty = remote;
        blinkcnt = 0;
        connectionState = ConnState::Ringing;
        if (autoAnswer) {
            emit UpdateCall(remote, CallCode::TakenAutomatically);
        } else {
            platform.CallStatus(1, remote, kNotifyProtocol);
            emit UpdateCall(remote, CallCode::Incoming);
            emit UpdateCall(remote, CallCode::IncomingSecondNotice);
        }
        return;
    case SipEvent::CallReinvite:
        FollowReinvite();
        FollowFormatChange();
        FollowDirectionChange();
        return;
    case SipEvent::CallAnswered:
        emit UpdateCall(remote, CallCode::Answered);
        StartSendingUDP(SipEvent::CallAnswered);
        return;
    case SipEvent::CallRequestFailure: {
        if (ReportRefusedOffer(remote)) return;
        const int code = CallCodeForRequestFailure(status);
        if (code >= 0)
            emit UpdateCall(remote, code);
        return;
    }
    case SipEvent::CallGlobalFailure:
        if (status == 606) {
            emit UpdateCall(callParties.isEmpty() ? QString() : callParties.first(), CallCode::FormatRefused);
        } else if (status == 603) {
            // A decline is a final answer of the 6xx class: the callee said no, which the user
            // is told as such; the microphone going off then ends the attempt.
            emit UpdateCall(remote, CallCode::CalleeDeclined);
        } else {
            CallEnded(remote, CallCode::Ended);
        }
        return;
    case SipEvent::CallAck:
        // The ACK of an answer that came after the call was hung up (a re-INVITE's, say) takes
        // nothing on air again.
        if (connectionState <= ConnState::Ready) return;
        emit UpdateCall(remote, CallCode::MicOn);
        StartSendingUDP(SipEvent::CallAck);
        return;
    case SipEvent::CallCancelled:
        CallEnded(remote, CallCode::Ended);
        return;
    case SipEvent::CallClosed:
        connectionState = ConnState::Ready;
        emit UpdateCall(remote, CallCode::ClosedByFarEnd);
        platform.CallStatus(0, remote, kNotifyProtocol);
        initLive.farEncoderType = -1;
        return;
    case SipEvent::SubscriptionNotify:
    case kNoEvent:
        PresenceHandOver();
        return;
    default:
        return;
    }
}

void CLiveLib::RegistrationFailed(int status, const QString& remote)
{
    if (registerRetries < 0)
        return;
    if (status < 0) {
        RegistrationNoAnswer(status);
        return;
    }
    switch (status) {
    case 401:
        return;     // the stack answers the challenge itself
    case 403:
    case 404:
        emit UpdateCall(remote, CallCode::WrongCredentials);
        return;
    case 500:
        emit UpdateCall(QString::fromUtf8(initLive.sipServer != nullptr ? initLive.sipServer : ""), CallCode::ServerDown);
        return;
    default:
        if (connectionState != ConnState::Registering)
            return;
        if (++registerFailures >= registerRetries)
            emit UpdateCall(remote, CallCode::RegistrationFailed);
        return;
    }
}

void CLiveLib::CallEnded(const QString& remote, int code)
{
    connectionState = ConnState::Ready;
    callParty.clear();
    emit UpdateCall(remote, code);
    platform.CallStatus(0, remote, kNotifyProtocol);
    initLive.farEncoderType = -1;
}

// A re-INVITE that moves the far end's media: every socket follows it and the decoder restarts.
void CLiveLib::FollowReinvite()
{
    const QHostAddress remoteAddress(QString::fromUtf8(initLive.remoteMediaText != nullptr ? initLive.remoteMediaText : ""));
    const bool portMoved = !mediaPorts.isEmpty() && mediaPorts.first() != initLive.sendAddress[0];
    const bool hostMoved = !destination.isEqual(remoteAddress, QHostAddress::TolerantConversion);
    if (!portMoved && !hostMoved)
        return;
    mediaPorts.clear();
    for (int i = 0; i < 8 && initLive.sendAddress[i] != 0; i++)
        mediaPorts.append(initLive.sendAddress[i]);
    destination = remoteAddress;
    ChangeSIPDestination();
    Startlivelib(1);
}

// A re-INVITE the agent answered in another format: the encoder sends and the receiver
// decodes the new one from now on, or the far end would get audio it cannot play.
void CLiveLib::FollowFormatChange()
{
    if (engine == nullptr || engine->Core() == nullptr || engine->Core()->sipAgent == nullptr)
        return;
    if (!engine->Core()->sipAgent->TakeCodecChange())
        return;
    Startlivelib(2);
    Startlivelib(1);
    const QString refusal = SipSendRefusal();
    if (!refusal.isEmpty()) EndCallNotOnAir(refusal);
}

// Whether the SIP call sends, as its answer says (a call we placed always does).
bool CLiveLib::SipCallSends()
{
    if (engine == nullptr || engine->Core() == nullptr || engine->Core()->sipAgent == nullptr)
        return true;
    return (engine->Core()->sipAgent->MediaDirection() & kMediaSends) != 0;
}

// Whether the SIP call receives, as its answer says (a call we placed always does).
bool CLiveLib::SipCallReceives()
{
    if (engine == nullptr || engine->Core() == nullptr || engine->Core()->sipAgent == nullptr)
        return true;
    return (engine->Core()->sipAgent->MediaDirection() & kMediaReceives) != 0;
}

// A re-INVITE that turned the call (on hold and back): the media sockets stop or start sending.
void CLiveLib::FollowDirectionChange()
{
    if (engine == nullptr || engine->Core() == nullptr || engine->Core()->sipAgent == nullptr)
        return;
    if (!engine->Core()->sipAgent->TakeDirectionChange() || sockets.isEmpty())
        return;
    {
        SocketLock locker(workerPending != nullptr ? workerPending->mutex : nullptr);
        sipCallSends = SipCallSends();
        PublishSockets();
    }
    if (!sipCallSends.load())
        TellListeningOnly();
    else
        emit UpdateCall(callParty, CallCode::MicOn);
}

// The microphone shows on, but nothing goes out while the far end takes no audio: the station
// line says so, so that nobody believes to be on air. A call that carries audio neither way is
// on hold, which the line says instead.
void CLiveLib::TellListeningOnly()
{
    const bool onHold = !SipCallReceives();
    const QString text = onHold ? tr("On hold: %1 has put the call on hold.").arg(callParty)
                                : tr("Listening only: %1 takes no audio from here.").arg(callParty);
    emit UpdateCall(text, CallCode::ListeningOnly);
}

// An incoming call the SIP agent refused with 488 because nothing it offered can be sent, or it
// offered no audio the call could use: the user learns who called and why, as for a missed call.
bool CLiveLib::ReportRefusedOffer(const QString& caller) {
    if (engine == nullptr || engine->Core() == nullptr || engine->Core()->sipAgent == nullptr) return false;
    char codecs[128] = "";
    OfferRefusal reason = OfferRefusal::NoAudio;
    if (!engine->Core()->sipAgent->TakeOfferRefusal(codecs, sizeof codecs, &reason)) return false;
    const QString text =
        reason == OfferRefusal::TooManyLines ? tr("A call from %1 was refused: its offer has more than %2 "
                                                  "media lines, more than this version can answer.")
                                                   .arg(caller, QString::number(kNacipOfferedLines))
        : codecs[0] != 0
            ? tr("A call from %1 was refused: it offers only %2, which this version can not send.")
                  .arg(caller, QString::fromUtf8(codecs))
            : tr("A call from %1 was refused: it offers no audio this version can use.").arg(caller);
    emit UpdateCall(text, CallCode::NotSendable);
    return true;
}

// Empty when the encoder a SIP call sends with works; otherwise why the call can not go on air
// (nothing taken over for a "Follow caller" station, or an encoder that did not open).
QString CLiveLib::SipSendRefusal() {
    if (initLive.encoderType == ENC_FOLLOW_CALLER)
        return tr("No Codec format set.\nIt's set at \"Follow Caller\"");
    return EncoderRefusal();
}

// A call that can send nothing any more is hung up, and the user told why; the live screen
// switches the microphone off.
void CLiveLib::EndCallNotOnAir(const QString& why) {
    if (engine != nullptr) engine->CallOff();
    DoNACIPSocket(false, -1);
    connectionState = ConnState::Ready;
    platform.CallStatus(0, QString(), kNotifyProtocol);
    emit UpdateCall(why, CallCode::NotSendable);
}

void CLiveLib::PresenceHandOver()
{
    if (engine == nullptr)
        return;
    presence* list = nullptr;
    const int count = engine->getPresence(&list);
    if (count != 0 && list != nullptr)
        emit displayPresence(list, count);
}

void CLiveLib::SRTTimer()
{
    if (engine == nullptr || connectionState == ConnState::Idle)
        return;
    char nameBuffer[256] = "";
    char textBuffer[256] = "";
    const int result = engine->GetStatus(nameBuffer, textBuffer, nullptr);
    nameBuffer[255] = 0;
    if (result != 0) {
        connectionState = ConnState::Sending;
    } else if (connectionState == ConnState::Sending) {
        if (initLive.protocol == PROTO_SRT_SEND)
            emit UpdateCall(QString::fromUtf8(nameBuffer), CallCode::UncheckConnect);
        else
            connectionState = ConnState::Receiving;
    }
}

int CLiveLib::SendInvite()
{
    emit UpdateCall(QString(), CallCode::Inviting);
    connectionState = ConnState::Calling;
    callParty = callParties.isEmpty() ? QString() : callParties.first();
    countdownMs = kCallCountdownMs;
    const int r = engine != nullptr ? engine->Connect() : -1;
    if (r == 0)
        return 0;
    if (engine != nullptr)
        engine->ConnectOff();
    DoNACIPSocket(false, -1);
    connectionState = ConnState::Ready;
    return r;
}

int CLiveLib::CheckNACIP()
{
    if (!IsSipProtocol(station.Protocol) || connectionState != ConnState::Ready)
        return 0;
    if (initLive.sipServer == nullptr || initLive.sipServer[0] == 0)
        return 0;
    return (initLive.user == nullptr || initLive.user[0] == 0) ? 1 : 0;
}

void CLiveLib::CallDismiss()
{
    if (engine != nullptr)
        engine->CallDecline();
    connectionState = ConnState::Ready;
    emit UpdateCall(QString(), CallCode::Ended);
    platform.CallStatus(0, QString(), kNotifyProtocol);
}

void CLiveLib::RedialTimeout()
{
    emit UpdateCall(QString(), CallCode::CheckMic);
}

void CLiveLib::ChangeSIPDestination()
{
    const int port = mediaPorts.isEmpty() ? 0 : mediaPorts.first();
    QMutexLocker locker(workerPending != nullptr ? workerPending->mutex : nullptr);
    for (rtpSocket& s : sockets)
        for (DestinationAddress& d : s.destinations) {
            d.address = destination;
            d.port = port;
        }
    PublishSockets();
}

// ---------------------------------------------------------------------------------------------
// Flags reported to and received from the far end
// ---------------------------------------------------------------------------------------------

void CLiveLib::InitRemoteRTPFlags()
{
    SendRemoteRTPFlag(0, 0);
}

void CLiveLib::SendRemoteRTPFlag(int kind, int value)
{
    if (kind == 0) {
        memset(initLive.flagsOut, 0, sizeof initLive.flagsOut);
        memset(initLive.flagsIn, 0, sizeof initLive.flagsIn);
    }
    if (engine == nullptr)
        return;
    if (kind == 4) {
        initLive.flagsOut[0] |= 4;
        initLive.flagsOut[3] = static_cast<uint8_t>((initLive.flagsOut[3] & 0x0F) | ((value & 0x0F) << 4));
    } else if (kind == 8) {
        initLive.flagsOut[0] |= 8;
        const int32_t v = value;
        memcpy(&initLive.flagsOut[4], &v, sizeof v);
    }
}

void CLiveLib::CheckRecievedRemoteRTPFlags()
{
    if ((initLive.flagsIn[0] & 4) != 0)
        farFlag4Value = initLive.flagsIn[3] >> 4;
}

// ---------------------------------------------------------------------------------------------
// Callee of a SIP station
// ---------------------------------------------------------------------------------------------

void CLiveLib::setCallUser(QString user)
{
    if (user.isEmpty() || !IsSipProtocol(station.Protocol) || connectionState != ConnState::Ready)
        return;
    callParties = user.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    if (callParties.isEmpty())
        return;
    CopyUtf8Truncated(station.Server, sizeof station.Server, callParties.first().toUtf8());
    initLive.server = station.Server;
    if (engine != nullptr)
        engine->ReInit();
}

void CLiveLib::unsetCallUser()
{
    const QByteArray current(initLive.server != nullptr ? initLive.server : "");
    if (serverText.isEmpty() || serverText.toUtf8() == current)
        return;
    callParties = serverText.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    CopyUtf8Truncated(station.Server, sizeof station.Server, serverText.toUtf8());
    initLive.server = station.Server;
    if (connectionState != ConnState::Idle && engine != nullptr)
        engine->ReInit();
}
