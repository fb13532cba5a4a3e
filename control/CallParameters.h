// Call parameters handed over as JSON members ("A" codec, "D" destination, "P" protocol,
// "M" channel mode, "S" sample rate, "B" bitrate), read without judging them yet.
#pragma once

#include <QByteArray>
#include <QString>

struct CallParameters {
    QString codec;
    QString destination;
    QString protocol;
    QString mode;
    QString rate;
    QString bitrate;
};

// Reads the members of the object "{" + text + "}". Text that is not such an object, and
// members that are not strings, give empty members. Never fails otherwise.
CallParameters ParseCallParameters(const QByteArray& text);

// The channel count a channel-mode text names: "S..." 2, "4-..." 4, "5.1"/"6-..." 6,
// "7.1"/"8-..." 8, anything else 1.
int ChannelsFromModeText(const QString& mode);

// The protocol code a protocol text names (any case): "sip" and "sc-sip" 34, "rtp" 32, "sc-rtp"
// 38; -1 for an empty or unknown text, which keeps the station's protocol.
int ProtocolFromText(const QString& protocol);

// The first encoder type whose short or long name is exactly `name`; -1 when none.
int EncoderTypeFromName(const QString& name);

// The SIP reason text of a status: "" below 1, "<code> <phrase>" for a registered code, else the
// number alone.
QString SipReasonText(int status);

// Copies UTF-8 text into a fixed field, cut to at most size - 1 bytes on a character boundary.
void CopyUtf8Truncated(char* field, int size, const QByteArray& utf8);
