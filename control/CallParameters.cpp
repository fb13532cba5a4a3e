#include "CallParameters.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

#include "capabilities.h"

CallParameters ParseCallParameters(const QByteArray& text)
{
    CallParameters p;
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.append('{').append(text).append('}');
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped);
    if (!doc.isObject())
        return p;
    const QJsonObject o = doc.object();
    p.codec = o.value(QLatin1String("A")).toString();
    p.destination = o.value(QLatin1String("D")).toString();
    p.protocol = o.value(QLatin1String("P")).toString();
    p.mode = o.value(QLatin1String("M")).toString();
    p.rate = o.value(QLatin1String("S")).toString();
    p.bitrate = o.value(QLatin1String("B")).toString();
    return p;
}

int ChannelsFromModeText(const QString& mode)
{
    if (mode.startsWith(QLatin1Char('S')))
        return 2;
    if (mode.startsWith(QLatin1String("4-")))
        return 4;
    if (mode == QLatin1String("5.1") || mode.startsWith(QLatin1String("6-")))
        return 6;
    if (mode == QLatin1String("7.1") || mode.startsWith(QLatin1String("8-")))
        return 8;
    return 1;
}

int ProtocolFromText(const QString& protocol)
{
    const QString p = protocol.toLower();
    if (p == QLatin1String("sip") || p == QLatin1String("sc-sip"))
        return PROTO_SIP;
    if (p == QLatin1String("rtp"))
        return PROTO_RTP;
    if (p == QLatin1String("sc-rtp"))
        return PROTO_SC_RTP;
    return -1;
}

int EncoderTypeFromName(const QString& name)
{
    if (name.isEmpty())
        return -1;
    const QByteArray n = name.toUtf8();
    for (int type = 0; type <= 33; type++) {
        const EncoderCapabilities* row = GetEncoderCapabilities(type, 37);
        if (row == nullptr)
            continue;
        if (n == QByteArray(row->shortName, static_cast<int>(strnlen(row->shortName, sizeof row->shortName))) ||
            n == QByteArray(row->longName, static_cast<int>(strnlen(row->longName, sizeof row->longName))))
            return type;
    }
    return -1;
}

namespace {

struct Reason {
    int code;
    const char* phrase;
};

// The reason phrases of the IANA register of SIP response codes.
const Reason kReasons[] = {
    {100, "Trying"}, {180, "Ringing"}, {181, "Call Is Being Forwarded"}, {182, "Queued"},
    {183, "Session Progress"}, {200, "OK"}, {202, "Accepted"}, {204, "No Notification"},
    {300, "Multiple Choices"}, {301, "Moved Permanently"}, {302, "Moved Temporarily"},
    {305, "Use Proxy"}, {380, "Alternative Service"}, {400, "Bad Request"}, {401, "Unauthorized"},
    {402, "Payment Required"}, {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"},
    {406, "Not Acceptable"}, {407, "Proxy Authentication Required"}, {408, "Request Timeout"},
    {410, "Gone"}, {412, "Conditional Request Failed"}, {413, "Request Entity Too Large"},
    {414, "Request-URI Too Long"}, {415, "Unsupported Media Type"}, {416, "Unsupported URI Scheme"},
    {417, "Unknown Resource-Priority"}, {420, "Bad Extension"}, {421, "Extension Required"},
    {422, "Session Interval Too Small"}, {423, "Interval Too Brief"}, {428, "Use Identity Header"},
    {429, "Provide Referrer Identity"}, {430, "Flow Failed"}, {433, "Anonymity Disallowed"},
    {436, "Bad Identity-Info"}, {437, "Unsupported Certificate"}, {438, "Invalid Identity Header"},
    {439, "First Hop Lacks Outbound Support"}, {440, "Max-Breadth Exceeded"}, {469, "Bad Info Package"},
    {470, "Consent Needed"}, {480, "Temporarily Unavailable"}, {481, "Call/Transaction Does Not Exist"},
    {482, "Loop Detected"}, {483, "Too Many Hops"}, {484, "Address Incomplete"}, {485, "Ambiguous"},
    {486, "Busy Here"}, {487, "Request Terminated"}, {488, "Not Acceptable Here"}, {489, "Bad Event"},
    {491, "Request Pending"}, {493, "Undecipherable"}, {494, "Security Agreement Required"},
    {500, "Server Internal Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
    {503, "Service Unavailable"}, {504, "Server Time-out"}, {505, "Version Not Supported"},
    {513, "Message Too Large"}, {580, "Precondition Failure"}, {600, "Busy Everywhere"},
    {603, "Decline"}, {604, "Does Not Exist Anywhere"}, {606, "Not Acceptable"}, {607, "Unwanted"},
    {608, "Rejected"}, {701, "Party Hangs Up"},
};

} // namespace

QString SipReasonText(int status)
{
    if (status < 1)
        return QString();
    for (const Reason& r : kReasons)
        if (r.code == status)
            return QStringLiteral("%1 %2").arg(status).arg(QLatin1String(r.phrase));
    return QString::number(status);
}

void CopyUtf8Truncated(char* field, int size, const QByteArray& utf8)
{
    if (field == nullptr || size <= 0)
        return;
    int n = qMin(utf8.size(), size - 1);
    // Never cut inside a multi-byte character: step back over continuation bytes.
    if (n < utf8.size())
        while (n > 0 && (static_cast<unsigned char>(utf8.at(n)) & 0xC0) == 0x80)
            n--;
    memcpy(field, utf8.constData(), static_cast<size_t>(n));
    field[n] = 0;
}
