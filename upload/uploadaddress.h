// A server address as the user types it into the upload settings: "sftp://host[:port][/path]",
// "ftp://host[:port][/path]" (schemes in any letter case) or a bare "host[:port][/path]",
// with IPv6 hosts in brackets. Parsed once here so that no client ever receives the whole
// text as a host name.
#pragma once

#include <QString>

class UploadAddress {
public:
    enum Result {
        kOk = 0,
        kEmpty = -1,      // nothing but blanks
        kBadScheme = -2,  // a scheme other than ftp or sftp
        kBadHost = -3,    // missing host, stray characters, unclosed bracket
        kBadPort = -4,    // not a number from 1 to 65535
        kUserInfo = -5,   // "user@" in the address: credentials belong in their own fields
        kControl = -6,    // control characters (CR, LF, ...) anywhere
    };

    // Parses `text`; on success fills the fields, otherwise leaves them empty.
    int Parse(const QString& text);

    bool IsSftp() const { return sftp_; }
    const QString& Host() const { return host_; }
    // The given port, or 22 for SFTP and 21 for FTP.
    int Port() const { return port_; }
    bool HasPort() const { return hasPort_; }
    // The URL's path, percent-decoded, starting with "/"; empty when there is none.
    const QString& Path() const { return path_; }

    // Joins a folder and a sub-folder with one "/" between them; either may be empty.
    static QString JoinPath(const QString& first, const QString& second);
    // The folder the file goes into: the URL's path followed by the configured directory.
    // It begins with "/" when absolute; otherwise it is relative to the login folder. An FTP
    // URL's path is relative to the login folder unless it starts with "%2F"; an SFTP URL's
    // path is absolute unless it starts with "/~/".
    QString RemoteFolder(const QString& directory) const;

    // The text of a result code, for logs.
    static const char* ResultText(int result);

private:
    int ParseAuthority(const QString& authority);
    void Clear();

    bool sftp_ = false;
    QString host_;
    int port_ = 0;
    bool hasPort_ = false;
    QString path_;
};
