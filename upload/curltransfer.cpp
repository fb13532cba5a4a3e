#include "curltransfer.h"

#include <curl/curl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "ftpreply.h"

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
    curl_off_t size = 0;
    curl_off_t read = 0;
    bool readAll = false;  // the whole local file went to libcurl
    bool stalled = false;  // its last bytes stopped leaving: the server takes nothing more
    bool settled = false;  // a socket closed with bytes the server never took: the percent stays
    bool reset = false;    // the server reset the data connection
    bool spoke = false;    // the server answered while the file was still being handed over
    int lastPercent = -1;
    int controlFd = -1;  // FTP: the control connection, the session's first socket
    std::string verb;    // FTP: the command last sent ("STOR"), never its argument
    std::string answer;  // FTP: the final reply to that command, as it is shown
};

// A server that gives up on a file may answer before the client has closed the data connection,
// and a reset breaks off the send before libcurl reads that answer: it is waited for this long.
constexpr int kLateAnswerMs = 2000;
// A status line has room for a reply, not for a page of it.
constexpr size_t kLongestAnswer = 300;

// Replies that are no answer to a step of the transfer: the greeting, the log-in (which the
// dialog reports in its own words) and the good-bye after the session has ended.
bool KeepsNoAnswer(const std::string& verb) {
    return verb.empty() || verb == "USER" || verb == "PASS" || verb == "ACCT" || verb == "QUIT";
}

// Notes the command libcurl sends: only its verb is kept, so that no argument (the password
// after PASS) is ever held here. Each command but QUIT waits for an answer of its own.
void NoteCommand(Session* s, const char* data, size_t size) {
    std::string verb;
    for (size_t i = 0; i < size && i < 8 && std::isalpha((unsigned char)data[i]); i++)
        verb += char(std::toupper((unsigned char)data[i]));
    s->verb = verb;
    if (verb != "QUIT") s->answer.clear();
}

// The first final line in `text` that is not a preliminary reply ("150"), without its line end;
// empty when there is none.
std::string FinalReplyIn(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (FtpReply::IsFinalLine(line) && !FtpReply::IsPreliminary(line)) return line;
        start = end + 1;
    }
    return std::string();
}

// Keeps the final reply to the last command (its last line, "553 Could not create file."): a
// refusal at STOR, or the server's word on the file after the data. A preliminary "150" is not
// it, and the answer to QUIT after a failure does not replace it.
void TakeAnswer(Session* s, const char* data, size_t size) {
    if (!s->answer.empty() || KeepsNoAnswer(s->verb)) return;
    const std::string line = FinalReplyIn(std::string(data, size));
    if (!line.empty()) s->answer = FtpReply::ShownText(line, kLongestAnswer);
}

// The share of the file the server has taken: what was handed over less what still waits in
// the sockets' queues. Counting what was handed over would show 100 % while megabytes still
// wait to leave over a slow link.
void ReportArrived(Session* s, curl_off_t arrived, curl_off_t total) {
    if (!s->request->percent || total <= 0 || s->settled) return;
    const int pct = int(std::clamp<curl_off_t>(arrived, 0, total) * 100 / total);
    if (pct == s->lastPercent) return;
    s->lastPercent = pct;
    s->request->percent(pct);
}

// The server has given up on the file: it reset the data connection (whose queue then never
// empties: what was unacknowledged stays counted) or it has answered on the control connection.
bool ServerGaveUp(Session* s, int fd) {
    if (TransferControl::WasReset(fd)) s->reset = true;
    return s->reset || TransferControl::ReadableOn(s->controlFd) > 0;
}

// libcurl closes the data connection once it has handed over the last byte, then waits only the
// server-response time for the server's answer. Over a slow link much of the file may still be
// queued then, and the answer can only come after it has left: the close waits for the queue to
// empty while it keeps moving. A queue that stops moving for the idle time ends the session with
// an error, as a stalled transfer does; a server that has given up on the file ends it at once.
void DrainBeforeClose(Session* s, int fd) {
    using Clock = std::chrono::steady_clock;
    long long queued = TransferControl::UnacknowledgedOn(fd);
    Clock::time_point moved = Clock::now();
    while (queued > 0 && s->readAll && !s->control->Cancelled() && !ServerGaveUp(s, fd)) {
        if (Clock::now() - moved > std::chrono::seconds(s->request->idleTimeoutS)) {
            s->stalled = true;
            // The wait for the server's answer on the control connection ends at once too.
            s->control->CloseAll();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long long left = TransferControl::UnacknowledgedOn(fd);
        if (left < queued) moved = Clock::now();
        queued = left;
        ReportArrived(s, s->size - s->control->Unacknowledged(), s->size);
    }
    // What has not left when the session ends otherwise (Stop, a failure, a stall) is dropped:
    // the server must not go on receiving a file that was given up, and perhaps take it whole.
    if (TransferControl::UnacknowledgedOn(fd) > 0) TransferControl::DropOnClose(fd);
}

curl_socket_t OpenSocketHook(void* user, curlsocktype, struct curl_sockaddr* address) {
    auto* s = static_cast<Session*>(user);
    const int fd = s->control->OpenSocket(address->family, address->socktype, address->protocol);
    if (s->controlFd < 0) s->controlFd = fd;
    return fd < 0 ? CURL_SOCKET_BAD : fd;
}

// Everything written to `fd` reached the peer, and the connection was not reset.
bool Delivered(int fd) {
    struct tcp_info info = {};
    socklen_t length = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return false;
    return TransferControl::UnacknowledgedOn(fd) == 0 &&
           (info.tcpi_state == TCP_ESTABLISHED || info.tcpi_state == TCP_CLOSE_WAIT);
}

// After a reset that broke off the send, or an answer that ended the session while the file was
// still being handed over, libcurl closes the control connection without reading the server's
// answer, which says why: it is read here, waiting a little for it.
void ReadLateAnswer(Session* s, int fd) {
    if (!(s->reset || s->spoke) || !s->answer.empty() || s->control->Cancelled()) return;
    struct pollfd wait = {fd, POLLIN, 0};
    std::string text;
    char buffer[512];
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kLateAnswerMs);
    while (s->answer.empty() && text.size() < 4096) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0 || ::poll(&wait, 1, int(left)) <= 0) return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) return;
        text.append(buffer, size_t(n));
        // Only whole lines count: a reply cut off in the middle waits for its end.
        TakeAnswer(s, text.data(), text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    }
}

int CloseSocketHook(void* user, curl_socket_t fd) {
    auto* s = static_cast<Session*>(user);
    // Once the file flows, a socket that closes is the data connection at its end or on a
    // failure, or the control connection after it.
    if (s->request->kind == CurlTransfer::kUpload && !s->request->sftp && s->read > 0) {
        if (fd == s->controlFd) {
            ReadLateAnswer(s, fd);
            return s->control->CloseSocket(fd);
        }
        if (TransferControl::WasReset(fd)) s->reset = true;
        DrainBeforeClose(s, fd);
        // libcurl may go on reporting what it handed over, and the queue that held the rest is
        // gone with the socket: what never arrived stays out of the percent.
        if (!Delivered(fd)) s->settled = true;
    }
    return s->control->CloseSocket(fd);
}

// libcurl hands FTP commands and replies to the debug hook line by line.
int DebugHook(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto* s = static_cast<Session*>(user);
    if (type == CURLINFO_HEADER_OUT) NoteCommand(s, data, size);
    if (type == CURLINFO_HEADER_IN) TakeAnswer(s, data, size);
    return 0;
}

// The whole lines waiting on `fd`, left there for libcurl to read.
std::string PeekLines(int fd) {
    char buffer[1024];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_PEEK | MSG_DONTWAIT);
    if (n <= 0) return std::string();
    const std::string text(buffer, size_t(n));
    const size_t end = text.rfind('\n');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Once the server has said "150" its next final reply is its last word on the file. One that
// comes while the file is still being handed over is a refusal: the server may leave the data
// connection open and unread, and libcurl, which watches only that, would wait out the idle time
// and call the link too slow. The session ends then, and the close hook reads that reply.
bool AnsweredMidFile(Session* s) {
    return s->request->kind == CurlTransfer::kUpload && !s->request->sftp && s->read > 0 && !s->readAll &&
           TransferControl::ReadableOn(s->controlFd) > 0 && !FinalReplyIn(PeekLines(s->controlFd)).empty();
}

int ProgressHook(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
    auto* s = static_cast<Session*>(user);
    if (s->control->Cancelled()) return 1;
    if (AnsweredMidFile(s)) {
        s->spoke = true;
        return 1;
    }
    // libssh2 counts an SFTP write once the server has acknowledged it; libcurl counts FTP data
    // once it is in the socket.
    ReportArrived(s, s->request->sftp ? ulnow : ulnow - s->control->Unacknowledged(), ultotal);
    return 0;
}

size_t ReadHook(char* buffer, size_t size, size_t count, void* user) {
    auto* s = static_cast<Session*>(user);
    if (s->control->Cancelled()) return CURL_READFUNC_ABORT;
    const size_t n = fread(buffer, size, count, s->file);
    if (n == 0 && ferror(s->file)) return CURL_READFUNC_ABORT;
    s->read += curl_off_t(n * size);
    // libcurl stops asking at the size it was given, so the end may never be read as such.
    if (n == 0 || s->read >= s->size) s->readAll = true;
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

long long TransferControl::UnacknowledgedOn(int fd) {
    int queued = 0;
    return ::ioctl(fd, SIOCOUTQ, &queued) == 0 && queued > 0 ? queued : 0;
}

long long TransferControl::ReadableOn(int fd) {
    int waiting = 0;
    return fd >= 0 && ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0 ? waiting : 0;
}

bool TransferControl::WasReset(int fd) {
    struct tcp_info info = {};
    socklen_t length = sizeof info;
    return ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_state == TCP_CLOSE;
}

long long TransferControl::Unacknowledged() {
    std::lock_guard<std::mutex> hold(lock_);
    long long sum = 0;
    for (int fd : sockets_) sum += UnacknowledgedOn(fd);
    return sum;
}

void TransferControl::DropOnClose(int fd) {
    const struct linger now = {1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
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

int CurlTransfer::Run(const Request& request, TransferControl* control, std::string* error,
                      std::string* answer) {
    GlobalInit();
    error->clear();
    if (answer != nullptr) answer->clear();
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
        // The server's own words on a refused file ("553 Could not create file.") are kept for
        // the user.
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, DebugHook);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &s);
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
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
            s.size = size;
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadHook);
            curl_easy_setopt(c, CURLOPT_READDATA, &s);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, size);
            break;
        }
    }

    CURLcode rc = curl_easy_perform(c);
    if (control->Cancelled() && rc != CURLE_OK) rc = CURLE_ABORTED_BY_CALLBACK;
    // The server's own words when it refused the file: at STOR ("553 Could not create file.") or
    // after the data ("552 Exceeded storage allocation").
    const bool refused = rc != CURLE_OK && request.kind == kUpload && FtpReply::IsRefusal(s.answer);
    if (refused)
        *error = s.answer;
    else if (s.spoke && !s.answer.empty())
        *error = "the server answered before it had the file: " + s.answer;
    else if (s.stalled)
        *error = "the last bytes of the file stopped leaving: the server takes nothing more";
    else
        *error = message[0] ? message : curl_easy_strerror(rc);
    if (s.stalled && rc == CURLE_OK) rc = CURLE_SEND_ERROR;
    if (answer != nullptr) *answer = refused ? s.answer : std::string();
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
