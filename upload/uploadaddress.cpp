/*
 * Splits a server address typed by the user into protocol, host, port and path, and builds the
 * remote folder from them. Parse takes off the scheme and the path and leaves what stands between
 * them to ParseAuthority; a failure in either step leaves all fields empty, so a caller gets a
 * whole address or none. RemoteFolder works on the path the last Parse stored and adds the
 * configured directory through JoinPath.
 */
#include "uploadaddress.h"

#include <QByteArray>

namespace {

bool HasControl(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    }
    return false;
}

// Characters that end or break a host name in a URL.
bool BadHostChar(QChar c) {
    return c.isSpace() || c == '/' || c == '?' || c == '#' || c == '@' || c == '[' || c == ']' || c == '\\' ||
           c == '%';
}

}  // namespace

void UploadAddress::Clear() {
    sftp_ = false;
    host_.clear();
    port_ = 0;
    hasPort_ = false;
    path_.clear();
}

int UploadAddress::Parse(const QString& text) {
    // Cleared first because the early returns below do not touch the fields: a refused text would
    // otherwise keep the host of the previous address.
    Clear();
    const QString t = text.trimmed();
    if (t.isEmpty()) return kEmpty;
    if (HasControl(t)) return kControl;

    QString rest = t;
    bool sftp = false;
    const int sep = t.indexOf(QLatin1String("://"));
    if (sep >= 0) {
        const QString scheme = t.left(sep).toLower();
        if (scheme == QLatin1String("sftp")) {
            sftp = true;
        } else if (scheme != QLatin1String("ftp")) {
            return kBadScheme;
        }
        rest = t.mid(sep + 3);
    }

    const int slash = rest.indexOf('/');
    const QString authority = slash >= 0 ? rest.left(slash) : rest;
    const int rc = ParseAuthority(authority);
    if (rc != kOk) {
        Clear();
        return rc;
    }
    sftp_ = sftp;
    if (!hasPort_) port_ = sftp ? 22 : 21;
    if (slash >= 0) {
        // The path of a URL is percent-encoded; "?" and "#" carry no meaning for file servers
        // and stay part of it.
        const QByteArray raw = rest.mid(slash).toUtf8();
        path_ = QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
        // Checked a second time because "%0D%0A" passes the first check as plain characters and
        // becomes CR and LF only through the decoding.
        if (HasControl(path_)) {
            Clear();
            return kControl;
        }
    }
    return kOk;
}

int UploadAddress::ParseAuthority(const QString& authority) {
    if (authority.contains('@')) return kUserInfo;
    if (authority.isEmpty()) return kBadHost;
    QString host;
    QString port;
    if (authority.startsWith('[')) {
        const int close = authority.indexOf(']');
        if (close < 0) return kBadHost;
        host = authority.mid(1, close - 1);
        const QString after = authority.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(':')) return kBadHost;
            port = after.mid(1);
            if (port.isEmpty()) return kBadPort;
        }
        // Inside brackets only an IPv6 address (hex digits, ":" and ".") may stand.
        if (host.isEmpty()) return kBadHost;
        for (QChar c : host) {
            if (!(c.isDigit() || (c.toLower() >= 'a' && c.toLower() <= 'f') || c == ':' || c == '.'))
                return kBadHost;
        }
    } else if (authority.count(':') > 1) {
        // An IPv6 address without brackets cannot carry a port.
        host = authority;
        // "fe80::1:21" is therefore read as one address with the default port, not as port 21 of a
        // shorter one.
        for (QChar c : host) {
            if (!(c.isDigit() || (c.toLower() >= 'a' && c.toLower() <= 'f') || c == ':' || c == '.'))
                return kBadHost;
        }
    } else {
        const int colon = authority.indexOf(':');
        host = colon >= 0 ? authority.left(colon) : authority;
        if (colon >= 0) {
            port = authority.mid(colon + 1);
            if (port.isEmpty()) return kBadPort;
        }
        if (host.isEmpty()) return kBadHost;
        for (QChar c : host) {
            if (BadHostChar(c)) return kBadHost;
        }
    }
    if (!port.isEmpty()) {
        if (port.size() > 5) return kBadPort;
        bool ok = false;
        const int p = port.toInt(&ok, 10);
        // toInt alone is too lenient, since it takes a sign as in "+21". isDigit also accepts
        // digits of other scripts, which lie above '9' and are refused by the second test.
        for (QChar c : port) {
            if (!c.isDigit() || c.unicode() > '9') return kBadPort;
        }
        if (!ok || p < 1 || p > 65535) return kBadPort;
        port_ = p;
        hasPort_ = true;
    }
    host_ = host.toLower();
    return kOk;
}

// "in" and "day" give "in/day"; "in/" and "/day" give the same, because one of the two slashes is
// dropped.
QString UploadAddress::JoinPath(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    if (first.endsWith('/') || second.startsWith('/')) {
        if (first.endsWith('/') && second.startsWith('/')) return first + second.mid(1);
        return first + second;
    }
    return first + '/' + second;
}

QString UploadAddress::RemoteFolder(const QString& directory) const {
    QString base = path_;
    if (!sftp_) {
        // An FTP URL's path is relative to the login folder; "%2F" at its start (decoded to a
        // second slash) makes it absolute.
        base = base.mid(1);
    } else if (base == QLatin1String("/~") || base.startsWith(QLatin1String("/~/"))) {
        // "/~/" names the login folder, as other SFTP clients take it.
        base = base.mid(3);
    }
    return JoinPath(base, directory);
}

const char* UploadAddress::ResultText(int result) {
    switch (result) {
        case kOk:
            return "ok";
        case kEmpty:
            return "empty address";
        case kBadScheme:
            return "scheme is neither ftp nor sftp";
        case kBadHost:
            return "no valid host";
        case kBadPort:
            return "port is not a number from 1 to 65535";
        case kUserInfo:
            return "user name inside the address";
        case kControl:
            return "control characters in the address";
        default:
            return "unknown";
    }
}
