/*
 * Logs in to an FTP server, settles the folder and builds upload tasks. No connection is kept
 * between calls: each step and each task runs a libcurl session of its own from the stored
 * settings. Connect therefore only records that a log-in worked, and folder_ carries the folder
 * from ChangeRemoteDir to PutFileAsync.
 */
#include "CkFtp2.h"

#include "CkFtp2Progress.h"
#include "CkTask.h"
#include "uploadaddress.h"

CkFtp2::~CkFtp2() {
    AbortCurrent();
}

CurlTransfer::Request CkFtp2::BaseRequest() const {
    return CurlTransfer::MakeRequest(false, host_, port_, user_, password_, connectMs_, idleMs_);
}

int CkFtp2::Step(const CurlTransfer::Request& request) {
    return step_.Run(request, &lastError_);
}

void CkFtp2::AbortCurrent() {
    step_.Abort();
}

bool CkFtp2::Connect() {
    folder_.clear();
    CurlTransfer::Request request = BaseRequest();
    request.kind = CurlTransfer::kLogin;
    connected_ = Step(request) == 0;
    return connected_;
}

bool CkFtp2::ChangeRemoteDir(const QString& dir) {
    if (!connected_) return false;
    if (dir.contains('\r') || dir.contains('\n')) {
        lastError_ = QStringLiteral("line breaks in a folder name");
        return false;
    }
    // A relative name is joined to the current folder, so a second relative change builds on the
    // first.
    const QString target = dir.startsWith('/') ? dir : UploadAddress::JoinPath(folder_, dir);
    CurlTransfer::Request request = BaseRequest();
    request.kind = CurlTransfer::kDirectory;
    request.remotePath = target;
    if (Step(request) != 0) return false;
    // Stored only after the server accepted it; a failed change leaves the earlier folder in
    // force.
    folder_ = target;
    return true;
}

CkTask* CkFtp2::PutFileAsync(const QString& localPath, const QString& remoteName) {
    if (!connected_ || remoteName.isEmpty() || remoteName.contains('/') || remoteName.contains('\r') ||
        remoteName.contains('\n'))
        return nullptr;
    CurlTransfer::Request request = BaseRequest();
    request.kind = CurlTransfer::kUpload;
    request.localPath = localPath;
    request.remotePath = UploadAddress::JoinPath(folder_, remoteName);
    // The task copies the request and this pointer but not the client, so later changes to the
    // client do not reach it.
    CkFtp2Progress* progress = progress_;
    return new CkTask([request, progress](CkTask* task, TransferControl* control) mutable {
        request.percent = [task, progress, control](int pct) {
            task->SetPercent(pct);
            bool abort = false;
            if (progress) progress->PercentDone(pct, &abort);
            if (abort) control->Cancel();
        };
        std::string error, answer;
        const int rc = CurlTransfer::Run(request, control, &error, &answer);
        if (rc != 0) task->SetError(QString::fromUtf8(error.c_str()), QString::fromUtf8(answer.c_str()));
        return rc;
    });
}
