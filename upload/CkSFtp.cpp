/*
 * Settles a server's host key, logs in with a password and builds upload tasks, each step in a
 * libcurl session of its own. Connect runs a probe whose key callback calls JudgeKey on the
 * session's thread; the verdict comes back in keyResult_. AuthenticatePw then keeps libcurl's
 * result in sessionResult_, which InitializeSftp reads and UploadFileByNameAsync relies on. The
 * calls must come in that order, and Connect starts by running Disconnect, which resets the log-in
 * state.
 */
#include "CkSFtp.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <memory>

#include "CkTask.h"
#include "knownhosts.h"

CkSFtp::~CkSFtp() {
    AbortCurrent();
}

CurlTransfer::Request CkSFtp::BaseRequest() const {
    return CurlTransfer::MakeRequest(true, host_, port_, user_, password_, connectMs_, idleMs_);
}

int CkSFtp::Step(const CurlTransfer::Request& request) {
    CurlTransfer::Request s = request;
    if (s.kind == CurlTransfer::kHostProbe) {
        // The probe ends at the key either way: no user name or password goes out.
        s.hostKey = [this](const QByteArray& key) {
            JudgeKey(key, true);
            return false;
        };
    }
    return step_.Run(s, &lastError_);
}

void CkSFtp::AbortCurrent() {
    step_.Abort();
}

bool CkSFtp::JudgeKey(const QByteArray& key, bool ask) {
    KnownHosts store(knownHosts_);
    switch (store.Check(host_, port_, key)) {
        case KnownHosts::kKnown:
            keyResult_ = kKeyTrusted;
            return true;
        case KnownHosts::kChanged:
            keyResult_ = kKeyChanged;
            return false;
        case KnownHosts::kUnknown:
            break;
        default:
            keyResult_ = kKeyFileError;
            return false;
    }
    // Without a question an unknown key counts as declined, for example when it left the file
    // between Connect and the log-in.
    if (!ask) {
        keyResult_ = kKeyDeclined;
        return false;
    }
    TransferControl* control = step_.Current();
    if (!AskOnGuiThread(KnownHosts::KeyType(key), KnownHosts::Fingerprint(key), control)) {
        keyResult_ = kKeyDeclined;
        return false;
    }
    // A yes is not enough: later sessions look the key up in the file without asking, so a key
    // that cannot be stored is not trusted.
    if (!store.Add(host_, port_, key)) {
        keyResult_ = kKeyFileError;
        return false;
    }
    keyResult_ = kKeyTrusted;
    return true;
}

// The session waits on its worker while the question is open on the GUI thread; a Stop in
// the meantime ends the wait, and the answer then goes nowhere.
bool CkSFtp::AskOnGuiThread(const QString& type, const QString& fingerprint, TransferControl* control) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!ask_ || !app) return false;
    struct Answer {
        std::mutex lock;
        std::condition_variable done;
        bool given = false;
        bool yes = false;
    };
    // Shared by both threads because either may finish last: after a Stop the worker returns while
    // the question is still open.
    auto answer = std::make_shared<Answer>();
    AskHostKey ask = ask_;
    const QString host = host_;
    const int port = port_;
    QMetaObject::invokeMethod(
        app,
        [answer, ask, host, port, type, fingerprint] {
            // Asked outside the lock, so the waiting worker can wake and look for a Stop.
            const bool yes = ask(host, port, type, fingerprint);
            std::lock_guard<std::mutex> hold(answer->lock);
            answer->yes = yes;
            answer->given = true;
            answer->done.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> hold(answer->lock);
    // Cancel does not signal this condition, so the wait wakes every 100 ms to check for it; the
    // loop also covers spurious wake-ups.
    while (!answer->given) {
        if (control && control->Cancelled()) return false;
        answer->done.wait_for(hold, std::chrono::milliseconds(100));
    }
    return answer->yes;
}

bool CkSFtp::Connect(const QString& host, int port) {
    Disconnect();
    host_ = host;
    port_ = port > 0 ? port : 22;
    keyResult_ = kKeyNone;
    // Without the file the key could not be remembered; it exists before the first session.
    if (!KnownHosts(knownHosts_).Ensure()) {
        keyResult_ = kKeyFileError;
        lastError_ = QStringLiteral("the known-hosts file cannot be created");
        return false;
    }
    CurlTransfer::Request request = BaseRequest();
    request.kind = CurlTransfer::kHostProbe;
    // The result is ignored because the probe's callback refuses every key to end the session;
    // only keyResult_ tells how it went.
    Step(request);
    connected_ = keyResult_ == kKeyTrusted;
    return connected_;
}

bool CkSFtp::AuthenticatePw(const QString& user, const QString& password) {
    if (!connected_) return false;
    user_ = user;
    password_ = password;
    CurlTransfer::Request request = BaseRequest();
    request.kind = CurlTransfer::kLogin;
    request.hostKey = [this](const QByteArray& key) { return JudgeKey(key, false); };
    sessionResult_ = Step(request);
    // Only a denied log-in or an untrusted key fails here. Another error, such as a timeout, can
    // leave this true with a nonzero sessionResult_, and InitializeSftp then returns false.
    authenticated_ = !CurlTransfer::IsLoginDenied(sessionResult_) && keyResult_ == kKeyTrusted;
    return authenticated_;
}

// Opens nothing itself: it reads what the log-in session left behind.
bool CkSFtp::InitializeSftp() {
    return authenticated_ && sessionResult_ == 0;
}

CkTask* CkSFtp::UploadFileByNameAsync(const QString& remotePath, const QString& localPath) {
    if (!InitializeSftp() || remotePath.isEmpty() || remotePath.endsWith('/') || remotePath.contains('\r') ||
        remotePath.contains('\n'))
        return nullptr;
    CurlTransfer::Request request = BaseRequest();
    request.kind = CurlTransfer::kUpload;
    request.remotePath = remotePath;
    request.localPath = localPath;
    // Copied so that the callback, which runs on the task's worker, does not touch the client.
    const QString path = knownHosts_;
    const QString host = host_;
    const int port = port_;
    // The worker judges the key without asking: it was settled by Connect.
    request.hostKey = [path, host, port](const QByteArray& key) {
        return KnownHosts(path).Check(host, port, key) == KnownHosts::kKnown;
    };
    return new CkTask([request](CkTask* task, TransferControl* control) mutable {
        request.percent = [task](int pct) { task->SetPercent(pct); };
        std::string error;
        const int rc = CurlTransfer::Run(request, control, &error);
        if (rc != 0) task->SetError(QString::fromUtf8(error.c_str()));
        return rc;
    });
}

void CkSFtp::Disconnect() {
    connected_ = false;
    authenticated_ = false;
    sessionResult_ = -1;
    user_.clear();
    password_.clear();
}
