// The FTP client of the upload dialog (passive mode, user and password, no TLS) over libcurl.
// Connect and the change of folder run on a worker while the caller keeps processing events;
// the upload runs as a task on its own worker thread.
#pragma once

#include <QString>
#include <mutex>

#include "curlstep.h"
#include "curltransfer.h"

class CkFtp2Progress;
class CkTask;

class CkFtp2 {
public:
    CkFtp2() = default;
    ~CkFtp2();
    CkFtp2(const CkFtp2&) = delete;
    CkFtp2& operator=(const CkFtp2&) = delete;

    void put_Utf8(bool utf8) { utf8_ = utf8; }
    // Receives percent notifications on the worker thread; must outlive every task.
    void put_EventCallbackObject(CkFtp2Progress* progress) { progress_ = progress; }
    void put_Hostname(const QString& host) { host_ = host; }
    void put_Port(int port) { port_ = port; }
    void put_Username(const QString& user) { user_ = user; }
    void put_Password(const QString& password) { password_ = password; }
    void put_ConnectTimeoutMs(int ms) { connectMs_ = ms; }
    void put_IdleTimeoutMs(int ms) { idleMs_ = ms; }

    // Connects and logs in; true on success.
    bool Connect();
    // Makes `dir` (relative to the login folder, or absolute) the folder of later uploads;
    // true when the server changed into it.
    bool ChangeRemoteDir(const QString& dir);
    // A task that uploads the local file under `remoteName` into the current folder; the
    // caller owns it. Null when not connected.
    CkTask* PutFileAsync(const QString& localPath, const QString& remoteName);
    // Forgets the connection and the password.
    void Disconnect() {
        connected_ = false;
        password_.clear();
    }
    bool get_IsConnected() const { return connected_; }

    // Ends a running Connect or ChangeRemoteDir from the GUI thread (the Stop button).
    void AbortCurrent();
    // libcurl's message about the last failure; never holds the password.
    const QString& LastErrorText() const { return lastError_; }

private:
    CurlTransfer::Request BaseRequest() const;
    int Step(const CurlTransfer::Request& request);

    bool utf8_ = true;
    CkFtp2Progress* progress_ = nullptr;
    QString host_;
    int port_ = 21;
    QString user_;
    QString password_;
    int connectMs_ = 15000;
    int idleMs_ = 15000;
    QString folder_;
    bool connected_ = false;
    QString lastError_;
    CurlStep step_;
};
