// Connecting a station: server text to destinations (DNS SRV, literal addresses, host names),
// the sockets per protocol family, local interfaces, and the texts of connect errors.
#include <netinet/in.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QDnsLookup>
#include <QHostInfo>
#include <QMutexLocker>
#include <QThread>
#include <QUdpSocket>

#include <chrono>
#include <cstring>
#include <thread>

#include "Live2Lib.h"
#include "LiveMic.h"
#include "SocketLock.h"
#include "TimerThread.h"
#include "capabilities.h"
#include "clivelib.h"
#include "signalling/ShoutLib.h"
#include "xplatform.h"

namespace {

constexpr int kDefaultMediaPort = 5004;
constexpr int kOwnProtocolPort = 5052;
constexpr int kVideoSendBuffer = 131072;
constexpr int kRegisterCountdownMs = 10000;
// The SRV wait: rounds of 50 ms.
constexpr int kSrvRounds = 100;
constexpr int kSrvRoundMs = 50;

bool IsRtpFamily(int p)
{
    return p == PROTO_RTP || p == PROTO_RTP_MC_RECEIVER || p == PROTO_RTP_MC_SOURCE || p == PROTO_SC_RTP ||
           p == PROTO_AV_RTP || p == PROTO_AV_SC_RTP;
}

// Bare UDP carries the encoded frames without an RTP header, but over the same kind of unicast
// socket as plain RTP: without one such a station would say "connected" and move nothing.
bool HasRtpStyleSocket(int p)
{
    return IsRtpFamily(p) || p == PROTO_UDP;
}

bool IsIpv6(const QHostAddress& a)
{
    return a.protocol() == QAbstractSocket::IPv6Protocol;
}

bool IsIpv4(const QHostAddress& a)
{
    return a.protocol() == QAbstractSocket::IPv4Protocol;
}

// A port text: a number from 0 to 65535; anything else gives 0.
int PortFromText(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && port >= 0 && port <= 65535 ? port : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Connect on and off
// ---------------------------------------------------------------------------------------------

bool EncoderOffered(int type)
{
    if (type == 32 || type == 33)
        return true;
    return type >= 0 && type <= 33 && GetEncoderCapabilities(type, 0)->channels[0] != 0;
}

QString CLiveLib::Connect(bool on)
{
    // The name look-up processes events while it waits; anything those events start must not
    // run a second Connect over the half-built connection.
    if (connectRunning)
        return tr("A connection is being set up. Please wait.");
    connectRunning = true;
    QString result;
    {
        SocketLock lock(workerPending != nullptr ? workerPending->mutex : nullptr);
        result = on ? ConnectOn() : ConnectOff();
    }
    connectRunning = false;
    return result;
}

QString CLiveLib::ConnectOn()
{
    serverMode = false;
    receiveOnly = false;
    // Every connection reports its own loss and its own far-end stream: the live screen stops
    // its tick with Connect off, so no tick clears these between two connections.
    decodingSeen = false;
    streamLostReported = false;
    TestUDPError(true);
    if (!talking && !playing && callForwardOn && !callForwardOnText.isEmpty())
        platform.CallForward(callForwardOnText);
    localIpv4Addresses.clear();
    localIpv6Addresses.clear();
    clearSockets();
    if (!stationChosen)
        return NoStationMessage();
    // A phonebook may name a codec this build does not have (read as -1) or one the editor
    // does not offer; such a station can be chosen and edited, never connected.
    if (!stationCodecOffered)
        return tr("The codec of station %1 is not supported by this version.\nPlease choose another codec "
                  "for this station.")
            .arg(QString::fromUtf8(station.name, int(strnlen(station.name, sizeof station.name))));
    // Every Connect starts from the chosen station, also when the last connection's engine
    // outlived a station chosen during that connection.
    if (engine != nullptr && engineForLastStation) RebuildEngine();
    if (engine == nullptr) Startlivelib(0);
    if (initLive.server == nullptr || initLive.server[0] == 0)
        return QStringLiteral("No server address filled in.\nPlease fill in the URL or ip-address at the server field.");
    const int p = initLive.protocol;
    if (p == PROTO_SRT_SEND || p == PROTO_SRT_RECEIVE)
        return tr("SRT connections are not available in this version.\nStation: %1")
            .arg(QString::fromUtf8(station.name));
    // A station that sends must have a working encoder, or it would be on air with silence; a
    // SIP station too, before it registers or calls (its own calls go out in its codec). A
    // multicast receiver sends nothing; a codec no streaming server takes gets its own text
    // from the engine's refusal.
    const bool unstreamable = IsStreamingProtocol(p) && shoutlib::StreamFormat(initLive.encoderType) < 0;
    if (p != PROTO_RTP_MC_RECEIVER && !unstreamable) {
        const QString refusal = EncoderRefusal();
        if (!refusal.isEmpty())
            return refusal;
    }
    if (p == PROTO_VESK)
        return ConnectOwnProtocol();
    if (IsSipProtocol(p))
        return ConnectSip();
    if (HasRtpStyleSocket(p))
        return ConnectRtp(p);
    // The sound devices first; a codec that no server takes gets the engine's own refusal.
    QString message;
    if (!unstreamable && !setAVOn(message)) return message;
    // Streaming servers open their own connection inside the engine.
    const int r = engine->Connect();
    if (r != 0)
        return GetLibConnectError(r, QString::fromUtf8(station.name));
    emit UpdateCall(QString(), CallCode::Connected);
    connectionState = ConnState::Sending;
    return QString();
}

QString CLiveLib::ConnectOwnProtocol()
{
    if (ownUser.isEmpty())
        return QString();
    QString message;
    if (!setAVOn(message)) return message;
    initLive.user = ownUser.constData();
    QList<DestinationAddress> list = GetIPAndPort(QString::fromUtf8(rendezvousServer));
    localPort = kOwnProtocolPort;
    mediaPorts = {kOwnProtocolPort};
    for (DestinationAddress& d : list)
        d.port = kOwnProtocolPort;
    destination = list.isEmpty() ? QHostAddress() : list.first().address;
    if (destination.isNull())
        return tr("Can not find server: ") + QString::fromUtf8(station.name);
    if (BindforSC(list, 0) != 0)
        return tr("No free local port for the connection.");
    connectionState = ConnState::Ready;
    emit UpdateCall(QString(), CallCode::Connected);
    return QString();
}

QString CLiveLib::ConnectRtp(int p)
{
    connectionState = ConnState::Connecting;
    serverText = QString::fromUtf8(initLive.server);
    callParties = serverText.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    localPort = kDefaultMediaPort;
    if (serverText.startsWith(QLatin1Char(':')))
        return tr("<p>The server address <b>%1</b> names only a port.</p>"
                  "<p>Listening as an RTP server is not available in this version.</p>")
            .arg(serverText.toHtmlEscaped());
    // A station that sends is on air only with its sound devices open; the multicast receiver
    // opens them once it has joined its group.
    if (p != PROTO_RTP_MC_RECEIVER) {
        QString message;
        if (!setAVOn(message)) return message;
    }
    const QList<DestinationAddress> list = GetIPAndPort(serverText);
    const QString name = QString::fromUtf8(station.name);
    if (list.isEmpty())
        return tr("Can not find server: ") + name;

    if (p == PROTO_RTP_MC_RECEIVER || p == PROTO_RTP || p == PROTO_AV_RTP || p == PROTO_UDP) {
        int picked = -1;
        for (int i = connectIndex; i < list.size() && picked < 0; i++)
            if (IsIpv6(list.at(i).address))
                picked = i;
        for (int i = connectIndex; i < list.size() && picked < 0; i++)
            if (IsIpv4(list.at(i).address))
                picked = i;
        if (picked < 0)
            return tr("Can not find any free server\nPlease try again later?");
        const DestinationAddress entry = list.at(picked);
        destination = entry.address;
        localPort = entry.port;
        mediaPorts = {entry.port};
        const QHostAddress& local = IsIpv6(destination) ? bindAddress6 : bindAddress4;
        if (p == PROTO_RTP_MC_RECEIVER) {
            QString error = JoinMulticast(local, entry);
            if (!error.isEmpty())
                return error;
            QString message;
            if (!setAVOn(message))
                return message;
            const int r = engine->Connect();
            if (r != 0)
                return GetLibConnectError(r, name);
            emit UpdateCall(QString(), CallCode::Connected);
            receiveOnly = true;
            connectionState = ConnState::Receiving;
        } else {
            auto* socket = new QUdpSocket();
            const int first = localPort;
            if (BindUpwards(socket, local, &localPort, 4) != 0) {
                delete socket;
                return tr("No free local port for the connection (ports %1 to %2 are taken).")
                    .arg(first).arg(localPort);
            }
            SetQOS(socket, destination);
            AppendSocket(socket, {DestinationAddress{destination, entry.port}});
            if (p == PROTO_AV_RTP)
                AddVideoSocket(local);
        }
    } else {
        // Multicast source and SC-RTP: every destination from every local address.
        if (BindforSC(list, localPort) != 0)
            return tr("No free local port for the connection from port %1 on.").arg(localPort);
    }
    StartSendingUDP(-1);
    emit UpdateCall(QString(), CallCode::Connected);
    if (initLive.mayahMode == 3 && !talking)
        emit UpdateCall(QString(), CallCode::CheckMic);
    return QString();
}

// The receiver of a multicast group: a shared port, the group joined, never sending and not
// looping its own packets back. Empty on success, else the message.
QString CLiveLib::JoinMulticast(const QHostAddress& local, const DestinationAddress& group)
{
    const QString failure = tr("Can not join multicast group ");
    QUdpSocket* socket = NewBoundSocket(local, group.port, true);
    if (socket == nullptr)
        return failure;
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 0);
    if (!socket->joinMulticastGroup(group.address)) {
        delete socket;
        return failure;
    }
    AppendSocket(socket, {group}, true);
    return QString();
}

void CLiveLib::AddVideoSocket(const QHostAddress& local)
{
    QUdpSocket* video = NewBoundSocket(local, 0, false);
    if (video == nullptr)
        return;
    SetQOS(video, destination);
    video->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kVideoSendBuffer);
    rtpSocket r;
    r.socket = video;
    r.fd = int(video->socketDescriptor());
    r.destinations = {DestinationAddress{destination, mediaPorts.first() + 2}};
    videoSockets.append(r);
}

QString CLiveLib::ConnectSip()
{
    connectionState = ConnState::Connecting;
    serverText = QString::fromUtf8(initLive.server);
    callParties = serverText.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    localPort = kDefaultMediaPort;
    QString message;
    if (!setAVOn(message))
        return message;
    // The first free RTP ports from the configured ones on, in steps of 2. They stay bound:
    // the SIP agent advertises them, and the call's sockets are these.
    if (ReserveMediaPorts(false) != 0) {
        ReleaseReservedMedia();
        return tr("No free local port for the connection from port %1 on.")
            .arg(rtpPorts.isEmpty() ? kDefaultMediaPort : rtpPorts.first());
    }
    initLive.sipPort = 0;
    initLive.sdpExtra = nullptr;
    mediaPorts.clear();
    connectionState = ConnState::Registering;
    // A user name is enough to register: an account may have an empty password.
    const bool account = initLive.user != nullptr && initLive.user[0] != 0;
    if (account) {
        emit UpdateCall(QString(), CallCode::RegistrationStarted);
        const int r = engine->Register();
        registerFailures = 0;
        if (r != 0)
            return GetLibConnectError(r, QString());
        countdownMs = kRegisterCountdownMs;
        return QString();
    }
    connectionState = ConnState::Ready;
    if (talking)
        SendInvite();
    else
        emit UpdateCall(QString(), CallCode::Connected);
    // Placing the call from here gives the far end less time than a call from the microphone.
    countdownMs = kRegisterCountdownMs;
    return QString();
}

QString CLiveLib::ConnectOff()
{
    QMutexLocker hangup(&hangupMutex);
    EndStreamAudio();
    if (!talking && !playing && callForwardOn && !callForwardOffText.isEmpty())
        platform.CallForward(callForwardOffText);
    const int p = initLive.protocol;
    const int state = connectionState;
    if (p == PROTO_VESK) {
        if (state >= ConnState::Ready) {
            platform.CallStatus(0, QString(), 34);
            EndEngineStream();
        }
        connectionState = ConnState::Idle;
    } else if (HasRtpStyleSocket(p)) {
        if (state > ConnState::Registering) EndEngineStream();
        connectionState = ConnState::Idle;
    } else if (IsSipProtocol(p)) {
        if (state > ConnState::Registering) {
            connectionState = ConnState::Registering;
            EndEngineStream();
            lastSipStatus = 0;
        }
        connectionState = ConnState::Idle;
        platform.CallStatus(0, QString(), 34);
        ensureSIPServer(false);
    } else {
        connectionState = ConnState::Idle;
        EndEngineStream();
    }
    DoNACIPSocket(false, -1);
    setAVlivelibOff();
    // A microphone that was only muted (compatibility mode 3) is still open: it goes off with
    // the connection.
    if (inputMuted)
        Mic(false);
    streamEnding.store(false);
    return QString();
}

void CLiveLib::EndEngineStream() {
    if (engine == nullptr) return;
    engine->ConnectOff();
    const AudioPathHooks* hooks = pathHooks.load();
    if (hooks != nullptr && hooks->streamEnded != nullptr) hooks->streamEnded(hooks->context);
}

// A period that the audio thread began as sending could hand the engine a frame after the stop
// packet has gone. The audio thread keeps running (a recording goes on); Connect off only waits
// until the period in progress, if any, is over: every later one sees `streamEnding`. The audio
// thread marks itself inside before it reads the flag, and this thread raises the flag before
// it looks at the mark, so one of the two always sees the other.
void CLiveLib::EndStreamAudio()
{
    streamEnding.store(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (audioInside.load() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

// ---------------------------------------------------------------------------------------------
// Server text to destinations
// ---------------------------------------------------------------------------------------------

// Replaces an SRV name by "target:port" of its first record. *failed when the look-up reported
// an error. The wait processes events but no user input, and Connect refuses to nest.
QString CLiveLib::ResolveSrv(QString& part, bool* failed)
{
    *failed = false;
    auto* lookup = new QDnsLookup(QDnsLookup::SRV, part, this);
    lookup->lookup();
    for (int i = 0; i < kSrvRounds && !lookup->isFinished(); i++) {
        QThread::msleep(kSrvRoundMs);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (lookup->isFinished()) {
        if (lookup->error() != QDnsLookup::NoError) {
            *failed = true;
        } else if (!lookup->serviceRecords().isEmpty()) {
            const QDnsServiceRecord r = lookup->serviceRecords().first();
            QString target = r.target();
            if (target.endsWith(QLatin1Char('.')))
                target.chop(1);
            part = QStringLiteral("%1:%2").arg(target).arg(r.port());
        }
    }
    lookup->deleteLater();
    return part;
}

namespace {

// A part that is an IPv6 address without brackets cannot carry a port: it is taken whole.
bool TakeIpv6Literal(const QString& part, QList<DestinationAddress>& list)
{
    QHostAddress a;
    if (!a.setAddress(part) || !IsIpv6(a))
        return false;
    list.append(DestinationAddress{a, kDefaultMediaPort});
    return true;
}

}  // namespace

QList<DestinationAddress> ParseServerText(const QString& text, const ServerTextResolver& resolver)
{
    QList<DestinationAddress> list;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString part : parts) {
        if (part.startsWith(QLatin1String("SRV:"))) {
            part = part.mid(4);
            if (!part.isEmpty() && !resolver.srv(part))
                return list;
        }
        if (part.contains(QLatin1Char(']'))) {
            const QStringList pieces = part.split(QLatin1String("]:"), Qt::SkipEmptyParts);
            DestinationAddress d;
            d.port = kDefaultMediaPort;
            QString address = pieces.isEmpty() ? QString() : pieces.first().mid(1);
            if (pieces.size() == 2)
                d.port = PortFromText(pieces.at(1));
            else
                address.chop(1);
            d.address.setAddress(address);
            list.append(d);
            continue;
        }
        if (TakeIpv6Literal(part, list))
            continue;
        const QStringList pieces = part.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (pieces.isEmpty())
            continue;
        DestinationAddress d;
        d.port = pieces.size() == 2 ? PortFromText(pieces.at(1)) : kDefaultMediaPort;
        if (!d.address.setAddress(pieces.first())) {
            d.address = resolver.host(pieces.first());
            if (d.address.isNull())
                return list;
        }
        list.append(d);
    }
    return list;
}

QList<DestinationAddress> CLiveLib::GetIPAndPort(QString server)
{
    ServerTextResolver resolver;
    resolver.srv = [this](QString& part) {
        bool failed = false;
        ResolveSrv(part, &failed);
        return !failed;
    };
    resolver.host = [](const QString& name) {
        const QList<QHostAddress> found = QHostInfo::fromName(name).addresses();
        return found.isEmpty() ? QHostAddress() : found.first();
    };
    return ParseServerText(server, resolver);
}

// ---------------------------------------------------------------------------------------------
// Local interfaces
// ---------------------------------------------------------------------------------------------

void CLiveLib::FillInterfaces()
{
    localIpv4Addresses.clear();
    localIpv6Addresses.clear();
    const auto all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : all) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) ||
            (f & QNetworkInterface::IsLoopBack) || (f & QNetworkInterface::IsPointToPoint))
            continue;
        bool have4 = false;
        bool have6 = false;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            const QHostAddress a = e.ip();
            if (IsIpv4(a)) {
                localIpv4Addresses.append(a);
                have4 = true;
            } else if (IsIpv6(a)) {
                localIpv6Addresses.append(a);
                have6 = true;
            }
            if (have4 && have6)
                break;
        }
    }
}

int CLiveLib::BindforSC(QList<DestinationAddress> destinations, int port)
{
    FillInterfaces();
    for (const DestinationAddress& d : destinations) {
        const QList<QHostAddress>& locals = IsIpv6(d.address) ? localIpv6Addresses
                                            : IsIpv4(d.address) ? localIpv4Addresses
                                                                : QList<QHostAddress>();
        for (const QHostAddress& local : locals) {
            auto* socket = new QUdpSocket();
            if (BindUpwards(socket, local, &port, 2) != 0) {
                delete socket;
                return -1;
            }
            SetQOS(socket, d.address);
            AppendSocket(socket, {d});
        }
    }
    return 0;
}

void CLiveLib::SetNIC(int index, bool)
{
    if (index < 0)
        index = 0;
    const auto all = QNetworkInterface::allInterfaces();
    const QNetworkInterface chosen = all.value(index);
    if (chosen.isValid() && nic.isValid() && chosen.humanReadableName() == nic.humanReadableName())
        return;
    bindAddress6 = QHostAddress(QHostAddress::AnyIPv6);
    bindAddress4 = QHostAddress(QHostAddress::AnyIPv4);
    localIpv4Text.clear();
    localIpv6Text.clear();
    const QList<QNetworkAddressEntry> entries = chosen.addressEntries();
    if (entries.isEmpty()) {
        nic = all.value(0);
        return;
    }
    nic = chosen;
    bool v6Settled = false;
    for (const QNetworkAddressEntry& e : entries) {
        const QHostAddress a = e.ip();
        if (IsIpv6(a)) {
            if (!v6Settled && e.dnsEligibility() != QNetworkAddressEntry::DnsEligible &&
                !a.toString().startsWith(QLatin1Char('f'))) {
                bindAddress6 = a;
                localIpv6Text = a.toString().toLatin1();
                v6Settled = true;
            }
        } else if (IsIpv4(a)) {
            bindAddress4 = a;
            localIpv4Text = a.toString().toLatin1();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Texts and small helpers
// ---------------------------------------------------------------------------------------------

// Empty when the engine's encoder opened for the station's codec, else why not and what to do.
QString CLiveLib::EncoderRefusal()
{
    if (engine == nullptr || engine->Core() == nullptr || engine->Core()->encoder == nullptr)
        return QString();
    const livemic* encoder = engine->Core()->encoder;
    if (encoder->EncoderOpen())
        return QString();
    const EncoderCapabilities* row = GetEncoderCapabilities(initLive.encoderType, initLive.variantCode);
    const QString codec = QString::fromLatin1(row->shortName, int(strnlen(row->shortName, sizeof row->shortName)));
    return tr("The %1 encoder can not be opened: %2.\nPlease choose another codec for station %3.")
        .arg(codec.isEmpty() ? QString::number(initLive.encoderType) : codec,
             QString::fromUtf8(encoder->EncoderFailure()),
             QString::fromUtf8(station.name, int(strnlen(station.name, sizeof station.name))));
}

QString CLiveLib::GetLibConnectError(int result, QString name)
{
    const int p = initLive.protocol;
    if (p != PROTO_ICECAST && p != PROTO_SHOUTCAST) {
        switch (result) {
        case -8: return tr("Codec busy.");
        case -7: return tr("Codec refused.");
        case -6: return tr("No response from server: ") + name;
        case -5: return tr("Can not Register to SIP server.\nUsername or password wrong ?");
        case -4: return tr("No answer.");
        default: return tr("Connect error: ") + QString::number(result);
        }
    }
    // A server would take the login and then get nothing a listener could play.
    if (shoutlib::StreamFormat(initLive.encoderType) < 0)
        return tr("The codec of %1 can not be streamed to a streaming server.\nPlease choose one of these "
                  "codecs for this station: %2")
            .arg(name, StreamableCodecNames().join(QStringLiteral(", ")));
    switch (result) {
    case -19: return tr("Unsupported settings.");
    case -16: return tr("Error in metadata.");
    case -15: return tr("Not enough memory.");
    case -14:
    case -13:
        return tr("Can not logon to: ") + name + tr("\nError nr:") + QString::number(result) +
               ServerAnswerNote();
    case -11: return tr("Wrong parameter in server settings.");
    default: return tr("Connect error: ") + QString::number(result);
    }
}

// The server's own first answer line beside the number, so that a wrong password (401) and a
// mount in use (403) can be told apart; the streaming client has already cleaned it of control
// characters and capped it.
QString CLiveLib::ServerAnswerNote() const {
    if (engine == nullptr || engine->Core() == nullptr || engine->Core()->streamer == nullptr)
        return QString();
    const QString line = QString::fromUtf8(engine->Core()->streamer->LoginAnswer());
    return line.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(line);
}

// What the streaming client can send and this build can encode, by the names the station
// editor shows.
QStringList StreamableCodecNames() {
    QStringList names;
    for (int type = 0; type < ENC_FOLLOW_CALLER; type++) {
        if (shoutlib::StreamFormat(type) < 0 || !EncoderAvailable(type) || !EncoderOffered(type)) continue;
        const EncoderCapabilities* row = GetEncoderCapabilities(type, 0);
        names.append(
            QString::fromLatin1(row->shortName, int(strnlen(row->shortName, sizeof row->shortName))));
    }
    return names;
}

void CLiveLib::ensureSIPServer(bool on)
{
    if (on) {
        if (!IsSipProtocol(station.Protocol)) {
            rememberedProtocol = station.Protocol;
            rememberedUser = QByteArray(station.User);
            station.Protocol = PROTO_SIP;
            strcpy_qrn(station.User, "Default user", sizeof station.User);
        }
        return;
    }
    if (!rememberedUser.isNull())
        strcpy_qrn(station.User, rememberedUser.constData(), sizeof station.User);
    if (rememberedProtocol != 255)
        station.Protocol = rememberedProtocol;
    rememberedUser = QByteArray();
    rememberedProtocol = 255;
}

bool CLiveLib::isCurrentStationProfile(StationProfile* other)
{
    return other != nullptr && memcmp(other->Server, station.Server, sizeof station.Server) == 0 &&
           other->Protocol == station.Protocol && other->Bitrate == station.Bitrate;
}
