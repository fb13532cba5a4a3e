// The engine owner's remote call parameters, SIP reason texts and hosted-room links.
#include <QCoreApplication>
#include <QThread>
#include <QUrl>

#include <cstring>

#include "CallParameters.h"
#include "capabilities.h"
#include "clivelib.h"

namespace {

bool RowLists(const int32_t* list, int value)
{
    for (int i = 0; i < 32 && list[i] != 0; i++)
        if (list[i] == value)
            return true;
    return false;
}

// A station text field as a link component; fields need not be terminated.
template <size_t N>
QString Encoded(const char (&field)[N])
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(field, static_cast<int>(strnlen(field, N)))));
}

template <size_t N>
QString Text(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, N)));
}

} // namespace

// Pause in which queued codes reach the live screen; user input waits until the end.
static void PauseForScreen(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CLiveLib::SetCallParametersFromRemote(const char* text)
{
    if (text == nullptr)
        return;
    const CallParameters p = ParseCallParameters(QByteArray(text));
    if (p.destination.isEmpty())
        return;

    const int codec = EncoderTypeFromName(p.codec);
    if (codec >= 0) {
        station.Encoder = static_cast<int8_t>(codec);
        initLive.encoderType = codec;
    }

    const int oldProtocol = station.Protocol;
    const int wanted = ProtocolFromText(p.protocol);
    if (wanted >= 0 && wanted != oldProtocol) {
        station.Protocol = wanted;
        if (IsSipProtocol(wanted))
            strcpy_qrn(station.User, "Default user", sizeof station.User);
    }
    const bool reconnect = !(station.Protocol == oldProtocol && IsSipProtocol(station.Protocol));

    CopyUtf8Truncated(station.Server, sizeof station.Server, p.destination.toUtf8());
    initLive.server = station.Server;
    const bool waits = p.destination.startsWith(QLatin1Char(':')) ||
                       p.destination.contains(QLatin1String("autoanswer")) ||
                       p.destination.contains(QLatin1String("waitforcall"));

    const EncoderCapabilities* row = GetEncoderCapabilities(station.Encoder, 37);
    const int rate = p.rate.toInt();
    if (row != nullptr && rate > 0 && RowLists(row->samplerates, rate)) {
        station.SampleRate = rate;
        initLive.networkRate = rate;
    }
    const int channels = ChannelsFromModeText(p.mode);
    if (row != nullptr && RowLists(row->channels, channels)) {
        station.Mode = static_cast<int8_t>(channels);
        initLive.channels = channels;
    }
    const int bitrate = p.bitrate.toInt();
    if (bitrate > 0) {
        int list[kMaxEncoderBitrates + 1] = {};
        const int n = GetEncoderBitrates(list, station.Encoder, station.Mode, station.SampleRate);
        for (int i = 0; i < n && i <= kMaxEncoderBitrates; i++)
            if (list[i] == bitrate) {
                station.Bitrate = bitrate;
                initLive.bitrate = bitrate;
            }
    }

    if (connectionState.load() != ConnState::Idle && reconnect) {
        emit UpdateCall(QString(), CallCode::UncheckConnect);
        PauseForScreen(remoteStepPauseMs);
    }
    if (talking.load()) {
        emit UpdateCall(QString(), CallCode::UncheckMic);
        PauseForScreen(remoteStepPauseMs);
    }
    emit UpdateCall(QString(), CallCode::CheckConnect);
    PauseForScreen(remoteStepPauseMs);
    if (waits)
        return;
    if (initLive.encoderType == ENC_FOLLOW_CALLER || initLive.encoderType == ENC_NO_ENCODING) {
        station.Encoder = ENC_G722;
        station.Bitrate = 64000;
        station.SampleRate = 48000;
        station.Mode = 1;
        initLive.encoderType = ENC_G722;
        initLive.bitrate = 64000;
        initLive.networkRate = 48000;
        initLive.channels = 1;
    }
    emit UpdateCall(QString(), CallCode::CheckMic);
    PauseForScreen(remoteStepPauseMs);
}

QString CLiveLib::getLastSIPresponce() const
{
    return SipReasonText(lastSipStatus);
}

void CLiveLib::NewGuestName(QString name)
{
    guestName = name.toUtf8();
}

void CLiveLib::setAccessCode(QString code)
{
    accessCode = code.toUtf8();
}

QString CLiveLib::getGuestInviteLink() const
{
    const QString name = Text(station.name);
    const QString host = QString::fromUtf8(roomServiceHost);
    const QString roomLink = QStringLiteral("https://%1/connect-to/?c=%2").arg(host, Encoded(station.SecureSeed));
    const QString subject = QStringLiteral("Join '%1'").arg(name);
    const QString body = QStringLiteral("You have been invited to join '%1'\n\nClick the link below\n\n%2").arg(name, roomLink);
    // The subject and body are encoded whole: a station name cannot add mail fields.
    return QStringLiteral("mailto:?SUBJECT=%1&BODY=%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(subject)), QString::fromLatin1(QUrl::toPercentEncoding(body)));
}

QString CLiveLib::getMixingConsoleLink() const
{
    return QStringLiteral("https://%1/live/livecontrol.php?name=%2&code=%3")
        .arg(QString::fromUtf8(roomServiceHost), Encoded(station.name), Encoded(station.Hostcode));
}

QString CLiveLib::getManagerLink() const
{
    return QStringLiteral("https://%1/my-room/?c=%2").arg(QString::fromUtf8(roomServiceHost), Encoded(station.Hostcode));
}
