// The program's own list of trusted SFTP server keys, one OpenSSH "known_hosts" line per
// server ("host keytype base64" or "[host]:port keytype base64"). The file lives in the data
// folder, readable by the user only, and is created before the first connection.
#pragma once

#include <QByteArray>
#include <QString>

class KnownHosts {
public:
    enum Verdict {
        kKnown = 0,    // a stored key of this server equals the offered one
        kUnknown = 1,  // nothing stored for this server
        kChanged = 2,  // the server has stored keys, none equals the offered one
        kError = -1,   // the file cannot be read or the key is malformed
    };

    explicit KnownHosts(const QString& path);

    // Creates the file (mode 0600) when missing and makes an existing one user-only.
    bool Ensure() const;
    // `key` is the server's public key blob as it comes in the SSH handshake.
    int Check(const QString& host, int port, const QByteArray& key) const;
    // Appends the key for the server; false when the file cannot be written.
    bool Add(const QString& host, int port, const QByteArray& key) const;

    // The key type named inside the blob ("ssh-ed25519", "ecdsa-sha2-nistp256", ...); empty
    // when the blob is malformed.
    static QString KeyType(const QByteArray& key);
    // "SHA256:" and the unpadded Base64 of the blob's SHA-256, as OpenSSH prints it.
    static QString Fingerprint(const QByteArray& key);
    // The host field of a line: "host" on port 22, "[host]:port" otherwise.
    static QString HostField(const QString& host, int port);

    const QString& Path() const { return path_; }

private:
    static bool HostMatches(const QString& field, const QString& wanted);

    QString path_;
};
