#include "curltransfer.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// libcurl's process-wide set-up must run once before any handle exists.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Session {
    const CurlTransfer::Request* request = nullptr;
    TransferControl* control = nullptr;
    FILE* file = nullptr;
    int lastPercent = -1;
};

curl_socket_t OpenSocketHook(void* user, curlsocktype, struct curl_sockaddr* address) {
    auto* s = static_cast<Session*>(user);
    const int fd = s->control->OpenSocket(address->family, address->socktype, address->protocol);
    return fd < 0 ? CURL_SOCKET_BAD : fd;
}

int CloseSocketHook(void* user, curl_socket_t fd) {
    return static_cast<Session*>(user)->control->CloseSocket(fd);
}

int ProgressHook(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
    auto* s = static_cast<Session*>(user);
    if (s->control->Cancelled()) return 1;
    if (s->request->percent && ultotal > 0) {
        const int pct = int(ulnow * 100 / ultotal);
        if (pct != s->lastPercent) {
            s->lastPercent = pct;
            s->request->percent(pct);
        }
    }
    return 0;
}

size_t ReadHook(char* buffer, size_t size, size_t count, void* user) {
    auto* s = static_cast<Session*>(user);
    if (s->control->Cancelled()) return CURL_READFUNC_ABORT;
    const size_t n = fread(buffer, size, count, s->file);
    if (n == 0 && ferror(s->file)) return CURL_READFUNC_ABORT;
    return n;
}

size_t DiscardHook(char*, size_t size, size_t count, void*) {
    return size * count;
}

int HostKeyHook(void* user, int, const char* key, size_t length) {
    auto* s = static_cast<Session*>(user);
    if (!s->request->hostKey || s->control->Cancelled()) return CURLKHMATCH_MISMATCH;
    const QByteArray blob(key, int(length));
    return s->request->hostKey(blob) ? CURLKHMATCH_OK : CURLKHMATCH_MISMATCH;
}

std::string EscapeSegments(CURL* curl, const QString& path) {
    std::string out;
    const QStringList parts = path.split('/');
    for (int i = 0; i < parts.size(); i++) {
        if (i > 0) out += '/';
        const QByteArray raw = parts[i].toUtf8();
        char* e = curl_easy_escape(curl, raw.constData(), raw.size());
        if (e) out += e;
        curl_free(e);
    }
    return out;
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

void TransferControl::Cancel() {
    cancelled_ = true;
    CloseAll();
}

void TransferControl::CloseAll() {
    std::lock_guard<std::mutex> hold(lock_);
    closed_ = true;
    for (int fd : sockets_) ::shutdown(fd, SHUT_RDWR);
}

int TransferControl::OpenSocket(int domain, int type, int protocol) {
    std::lock_guard<std::mutex> hold(lock_);
    if (closed_) return -1;
    const int fd = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    if (fd >= 0) sockets_.insert(fd);
    return fd;
}

int TransferControl::CloseSocket(int fd) {
    std::lock_guard<std::mutex> hold(lock_);
    sockets_.erase(fd);
    return ::close(fd);
}

CurlTransfer::Request CurlTransfer::MakeRequest(bool sftp, const QString& host, int port, const QString& user,
                                                const QString& password, int connectMs, int idleMs) {
    Request request;
    request.sftp = sftp;
    request.host = host;
    request.port = port;
    request.user = user;
    request.password = password;
    request.connectTimeoutMs = connectMs;
    request.idleTimeoutS = (idleMs + 999) / 1000;
    return request;
}

bool CurlTransfer::IsLoginDenied(int code) {
    return code == CURLE_LOGIN_DENIED;
}

std::string CurlTransfer::BuildUrl(const Request& request) {
    GlobalInit();
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    std::string url = request.sftp ? "sftp://" : "ftp://";
    const QByteArray host = request.host.toUtf8();
    url += request.host.contains(':') ? "[" + host.toStdString() + "]" : host.toStdString();
    url += ":" + std::to_string(request.port);
    QString path = request.remotePath;
    if (request.kind == kDirectory && !path.isEmpty() && !path.endsWith('/')) path += '/';
    if (path.startsWith('/')) {
        // An FTP URL names an absolute folder with an encoded first slash.
        url += request.sftp ? "" : "/%2F";
        url += EscapeSegments(curl.get(), request.sftp ? path : path.mid(1));
    } else {
        url += request.sftp ? "/~/" : "/";
        url += EscapeSegments(curl.get(), path);
    }
    return url;
}

int CurlTransfer::Run(const Request& request, TransferControl* control, std::string* error) {
    GlobalInit();
    error->clear();
    if (control->Cancelled()) return CURLE_ABORTED_BY_CALLBACK;
    std::unique_ptr<CURL, EasyDeleter> holder(curl_easy_init());
    CURL* c = holder.get();
    if (!c) return CURLE_OUT_OF_MEMORY;

    Session s;
    s.request = &request;
    s.control = control;
    char message[CURL_ERROR_SIZE] = {0};
    const std::string url = BuildUrl(request);
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, request.sftp ? "sftp" : "ftp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    // A server that stops answering ends the session instead of holding it forever.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, request.idleTimeoutS);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, OpenSocketHook);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &s);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, CloseSocketHook);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &s);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ProgressHook);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &s);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DiscardHook);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    if (request.kind != kHostProbe) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    if (request.sftp) {
        curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD));
        curl_easy_setopt(c, CURLOPT_SSH_HOSTKEYFUNCTION, HostKeyHook);
        curl_easy_setopt(c, CURLOPT_SSH_HOSTKEYDATA, &s);
    } else {
        curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, request.idleTimeoutS);
    }

    switch (request.kind) {
        case kLogin:
        case kHostProbe:
            curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
            break;
        case kDirectory:
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
            break;
        case kUpload: {
            s.file = fopen(QFile::encodeName(request.localPath).constData(), "rbe");
            if (!s.file) {
                *error = "cannot open the local file";
                return CURLE_READ_ERROR;
            }
            fseeko(s.file, 0, SEEK_END);
            const curl_off_t size = ftello(s.file);
            fseeko(s.file, 0, SEEK_SET);
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadHook);
            curl_easy_setopt(c, CURLOPT_READDATA, &s);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, size);
            break;
        }
    }

    CURLcode rc = curl_easy_perform(c);
    if (control->Cancelled() && rc != CURLE_OK) rc = CURLE_ABORTED_BY_CALLBACK;
    *error = message[0] ? message : curl_easy_strerror(rc);
    // A failed session may sit on a server that no longer answers: its sockets are shut down
    // so that closing it cannot wait on the server.
    if (rc != CURLE_OK) control->CloseAll();
    holder.reset();
    if (s.file) fclose(s.file);
    return rc;
}

int CurlTransfer::RunResponsive(const Request& request, TransferControl* control, std::string* error) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return Run(request, control, error);
    std::atomic<bool> done{false};
    int rc = 0;
    std::thread worker([&] {
        rc = Run(request, control, error);
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done.load()) loop.quit();
    });
    poll.start(20);
    if (!done.load()) loop.exec();
    // The loop also ends when the application quits: the step then ends at once.
    if (!done.load()) control->Cancel();
    worker.join();
    return rc;
}
