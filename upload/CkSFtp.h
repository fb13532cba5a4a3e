// The SFTP client of the upload dialog (password log-in) over libcurl and libssh2. The
// server's key is checked against the program's own known-hosts file before any user name or
// password is sent: Connect asks the user about an unknown key, a changed key is refused.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <mutex>

#include "curlstep.h"
#include "curltransfer.h"

class CkTask;

class CkSFtp {
public:
    enum HostKeyResult {
        kKeyNone = 0,       // no key was offered (no connection)
        kKeyTrusted = 1,    // stored, or accepted by the user and stored now
        kKeyDeclined = 2,   // unknown and the user said no
        kKeyChanged = 3,    // differs from the stored one
        kKeyFileError = 4,  // the known-hosts file cannot be read or written
    };

    // Asked on the thread that called Connect: host, port, key type and fingerprint; true
    // trusts the key.
    using AskHostKey =
        std::function<bool(const QString& host, int port, const QString& type, const QString& fingerprint)>;

    CkSFtp() = default;
    ~CkSFtp();
    CkSFtp(const CkSFtp&) = delete;
    CkSFtp& operator=(const CkSFtp&) = delete;

    void put_ConnectTimeoutMs(int ms) { connectMs_ = ms; }
    void put_IdleTimeoutMs(int ms) { idleMs_ = ms; }
    void put_Utf8(bool utf8) { utf8_ = utf8; }
    void put_KnownHostsPath(const QString& path) { knownHosts_ = path; }
    void put_AskHostKey(AskHostKey ask) { ask_ = std::move(ask); }

    // Reaches the server and settles its key; true when the key is trusted.
    bool Connect(const QString& host, int port);
    // Logs in with the password; false when the server refused the log-in.
    bool AuthenticatePw(const QString& user, const QString& password);
    // True when the SFTP session could be opened after the log-in.
    bool InitializeSftp();
    // A task that uploads the local file to `remotePath` (absolute, or relative to the login
    // folder); the caller owns it. Null before a successful InitializeSftp.
    CkTask* UploadFileByNameAsync(const QString& remotePath, const QString& localPath);
    void Disconnect();

    void AbortCurrent();
    int get_HostKeyResult() const { return keyResult_; }
    const QString& LastErrorText() const { return lastError_; }

private:
    CurlTransfer::Request BaseRequest() const;
    int Step(const CurlTransfer::Request& request);
    // Judges the key inside a session; with `ask` an unknown key goes to the user.
    bool JudgeKey(const QByteArray& key, bool ask);
    bool AskOnGuiThread(const QString& type, const QString& fingerprint, TransferControl* control);

    int connectMs_ = 15000;
    int idleMs_ = 15000;
    bool utf8_ = true;
    QString knownHosts_;
    AskHostKey ask_;
    QString host_;
    int port_ = 22;
    QString user_;
    QString password_;
    bool connected_ = false;
    bool authenticated_ = false;
    int sessionResult_ = -1;
    int keyResult_ = kKeyNone;
    QString lastError_;
    CurlStep step_;
};
