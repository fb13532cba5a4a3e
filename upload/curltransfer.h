// One libcurl session on the calling (worker) thread: an FTP or SFTP connection check, a
// directory check or a streamed upload. Credentials go to libcurl in their own options and
// never into the URL; every socket the session opens is known, so that another thread can
// end a running or stalled session at once by shutting them down.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>

class TransferControl {
public:
    // Ends the session from any thread at the user's wish: no new socket is opened, open
    // ones are shut down.
    void Cancel();
    bool Cancelled() const { return cancelled_.load(); }
    // The same without the user's wish: the session failed and must not wait on its server.
    void CloseAll();

    // Called by libcurl's socket hooks.
    int OpenSocket(int domain, int type, int protocol);
    int CloseSocket(int fd);

    // Bytes written into the session's sockets that their peers have not acknowledged yet: on a
    // slow link most of what was handed over may still wait here.
    long long Unacknowledged();
    // The same for one socket.
    static long long UnacknowledgedOn(int fd);
    // Bytes that wait to be read on `fd` (none for -1).
    static long long ReadableOn(int fd);
    // The peer reset the connection on `fd`.
    static bool WasReset(int fd);
    // Makes closing `fd` drop what it has not sent (a reset) instead of sending it.
    static void DropOnClose(int fd);

private:
    std::atomic<bool> cancelled_{false};
    bool closed_ = false;
    std::mutex lock_;
    std::set<int> sockets_;
};

class CurlTransfer {
public:
    enum Kind {
        kLogin,      // connect and log in, then close (FTP login, SFTP login and session)
        kHostProbe,  // SFTP: connect and check the host key only; no user name or password is sent
        kDirectory,  // FTP: change into the folder and close
        kUpload,     // store the local file under the remote path
    };

    // How the server's key is judged: called on the worker thread with the key blob; true
    // lets the session go on.
    using HostKeyCheck = std::function<bool(const QByteArray& key)>;
    using Percent = std::function<void(int percent)>;

    struct Request {
        Kind kind = kLogin;
        bool sftp = false;
        QString host;
        int port = 21;
        QString remotePath;  // folder for kDirectory, file for kUpload; absolute when it starts with "/"
        QString localPath;   // kUpload
        QString user;
        QString password;
        HostKeyCheck hostKey;
        Percent percent;
        long connectTimeoutMs = 15000;
        long idleTimeoutS = 15;
    };

    // A session's settings for a client: timeouts in ms (the idle one rounded up to seconds).
    static Request MakeRequest(bool sftp, const QString& host, int port, const QString& user,
                               const QString& password, int connectMs, int idleMs);

    // Runs the session; returns the libcurl result (0 on success). `error` receives libcurl's
    // own message, which never holds the password, or the server's answer when it refused an
    // uploaded file; `answer`, when given, receives only that answer ("552 Quota exceeded").
    static int Run(const Request& request, TransferControl* control, std::string* error,
                   std::string* answer = nullptr);

    // Runs the session on a worker thread; a caller on the application's GUI thread keeps
    // processing events meanwhile, so windows paint and buttons work.
    static int RunResponsive(const Request& request, TransferControl* control, std::string* error);

    // The URL of a session (no credentials): host in brackets when it is IPv6, the path
    // percent-encoded segment by segment, relative paths under the login folder.
    static std::string BuildUrl(const Request& request);

    // libcurl results the dialog tells apart.
    static bool IsLoginDenied(int code);
};
