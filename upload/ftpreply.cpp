#include "ftpreply.h"

#include <QByteArray>
#include <QString>
#include <cctype>

bool FtpReply::IsFinalLine(const std::string& line) {
    return line.size() >= 4 && std::isdigit((unsigned char)line[0]) && std::isdigit((unsigned char)line[1]) &&
           std::isdigit((unsigned char)line[2]) && line[3] == ' ';
}

bool FtpReply::IsPreliminary(const std::string& line) {
    return !line.empty() && line[0] == '1';
}

bool FtpReply::IsRefusal(const std::string& reply) {
    return !reply.empty() && (reply[0] == '4' || reply[0] == '5');
}

std::string FtpReply::ShownText(const std::string& reply, size_t maxBytes) {
    // A reply is the server's text: a terminal's escape sequences or a bell mean nothing in a
    // label, and a tab or a line break would break its one line.
    QString text = QString::fromUtf8(reply.data(), int(reply.size()));
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    }
    QByteArray shown = text.toUtf8();
    if (size_t(shown.size()) > maxBytes) {
        int cut = int(maxBytes);
        // Back over the continuation bytes (10xxxxxx) of a character that does not fit.
        while (cut > 0 && (uchar(shown[cut]) & 0xC0) == 0x80) --cut;
        shown.truncate(cut);
    }
    return shown.toStdString();
}
