// Fixtures of the streaming-client tests: a real icecast2 on loopback with a config written into
// the test's folder, a small scripted TCP peer that captures a login and then reads, stalls or
// closes, and MP2/ADTS test streams made by ffmpeg.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "engine/core/LiveLib.h"
#include "shout_base64.h"

namespace shouttest {

using Clock = std::chrono::steady_clock;

inline int64_t msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

inline sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return a;
}

// A TCP connection to 127.0.0.1:port, or -1.
inline int connectLoopback(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(port);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// True when a TCP port on 127.0.0.1 can be bound right now.
inline bool tcpPortFree(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(port);
    bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// `count` neighbouring free TCP ports for a server that binds them itself. They are drawn below
// the kernel's ephemeral range, so that no port the kernel hands out meanwhile (to outgoing
// connections, or to sockets bound to port 0 in tests running alongside) can take them.
inline int freeServerPorts(int count)
{
    static std::mt19937 rng(static_cast<unsigned>(getpid()) * 2654435761u ^
                            static_cast<unsigned>(Clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> pick(20000, 32000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        int port = pick(rng);
        bool ok = true;
        for (int i = 0; i < count && ok; ++i) ok = tcpPortFree(port + i);
        if (ok) return port;
    }
    return -1;
}

// Two neighbouring free TCP ports (the ICY source port is the listen port + 1).
inline int freeTcpPortPair() { return freeServerPorts(2); }

// MPEG audio header: version bits 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5; layer field 3 Layer I,
// 2 Layer II, 1 Layer III.
inline std::vector<uint8_t> mpegHeader(int version, int layerField, int bitrateIndex, int rateIndex, int padding, int mode = 0)
{
    uint32_t h = 0xFFE00000u | (static_cast<uint32_t>(version) << 19) | (static_cast<uint32_t>(layerField) << 17) |
                 (1u << 16) | (static_cast<uint32_t>(bitrateIndex) << 12) | (static_cast<uint32_t>(rateIndex) << 10) |
                 (static_cast<uint32_t>(padding) << 9) | (static_cast<uint32_t>(mode) << 6);
    return {static_cast<uint8_t>(h >> 24), static_cast<uint8_t>(h >> 16), static_cast<uint8_t>(h >> 8),
            static_cast<uint8_t>(h)};
}

// ADTS header (7 bytes, no CRC) with the given sampling index, channel configuration and
// frame length.
inline std::vector<uint8_t> adtsHeader(int rateIndex, int channelConfig, uint32_t frameLength)
{
    return {0xFF,
            0xF1,
            static_cast<uint8_t>((1 << 6) | (rateIndex << 2) | (channelConfig >> 2)),
            static_cast<uint8_t>(((channelConfig & 3) << 6) | (frameLength >> 11)),
            static_cast<uint8_t>((frameLength >> 3) & 0xFF),
            static_cast<uint8_t>(((frameLength & 7) << 5) | 0x1F),
            0xFC};
}

// A whole frame: the header followed by zero payload up to size bytes.
inline std::vector<uint8_t> frame(const std::vector<uint8_t>& header, size_t size)
{
    std::vector<uint8_t> f = header;
    f.resize(size, 0);
    return f;
}

// A plain HTTP/1.0 GET on 127.0.0.1 (optionally with Basic credentials "user:password");
// returns the body, or empty on failure. Reads at most timeoutMs.
inline std::string httpGet(int port, const std::string& path, const std::string& basic = "", int timeoutMs = 5000)
{
    int fd = connectLoopback(port);
    if (fd < 0) return "";
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    std::string reply;
    {
        std::string get = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
        if (!basic.empty()) get += "Authorization: Basic " + base64_encode(basic) + "\r\n";
        get += "\r\n";
        send(fd, get.data(), get.size(), MSG_NOSIGNAL);
        auto start = Clock::now();
        char buf[8192];
        ssize_t n;
        while (msSince(start) < timeoutMs && (n = recv(fd, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? "" : reply.substr(body + 4);
}

// Test streams: a 1 kHz stereo tone at 48000 Hz, encoded by ffmpeg.
inline bool makeStream(const std::string& path, const std::string& codec, int kbits, double seconds,
                       int rate = 48000, int channels = 2)
{
    std::string format = codec == "aac" ? "adts" : "mp2";
    std::string cmd = "ffmpeg -nostdin -hide_banner -v error -y -f lavfi -i 'sine=frequency=1000:sample_rate=" +
                      std::to_string(rate) + ":duration=" + std::to_string(seconds) + "' -ac " +
                      std::to_string(channels) + " -c:a " + codec + " -b:a " + std::to_string(kbits) + "k -f " +
                      format + " '" + path + "'";
    return vesktest::runCommand(cmd) == 0;
}

// icecast2 on 127.0.0.1 (and ::1 when the machine has it): a normal listen socket on port(),
// a SHOUTcast listen socket on icyPort() whose ICY sources log in on icyPort() + 1 and land on
// the mount "/sc".
class Icecast {
public:
    explicit Icecast(bool burst = true, const std::string& password = "hackme")
        : password_(password), burst_(burst) {}

    // Starts icecast2 and checks that it is the one answering on its ports (a port taken by
    // something else between choosing and binding makes it exit: it is tried again elsewhere).
    // It returns once the server's statistics are set up: icecast2 2.4.4 crashes (a null value
    // copied in its statistics thread) when a source logs in before that thread has made its
    // counters, which on a busy machine comes well after the ports answer.
    bool start(std::string* why = nullptr)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            child_.stop();
            if (!startOnce(why)) continue;
            if (child_.running() && statisticsUp() &&
                httpGet(icyPort_, "/status-json.xsl").find("icestats") != std::string::npos)
                return true;
            if (why != nullptr) *why = "icecast2 did not answer: " + log();
        }
        child_.stop();
        return false;
    }

    // Ends the server with a signal (SIGTERM lets it close its connections, SIGKILL does not).
    void stop(int signal = 15) { child_.stop(signal); }
    // How long a source may send nothing before the server drops it; set before start().
    int sourceTimeoutSeconds = 10;
    // A mount whose whole stream the server writes to dumpFile(), as it took it from the source
    // (complete once the source has left); set before start().
    std::string dumpMount;
    std::string dumpFile() const { return dir_.file("log/dump.bin"); }

private:
    // The status lists the server's name and start time once the statistics thread runs.
    bool statisticsUp() const
    {
        return vesktest::waitUntil(
            [this] {
                const std::string json = httpGet(port_, "/status-json.xsl");
                return json.find("\"server_id\":") != std::string::npos &&
                       json.find("\"server_start\":") != std::string::npos;
            },
            20000);
    }

    bool startOnce(std::string* why)
    {
        port_ = freeServerPorts(1);
        icyPort_ = freeServerPorts(2);
        if (port_ <= 0 || icyPort_ <= 0 || port_ == icyPort_ || port_ == icyPort_ + 1) return fail(why, "no free ports");
        std::string logs = dir_.file("log");
        mkdir(logs.c_str(), 0777);
        // icecast2 refuses to run as root: it runs as nobody, who must reach the folder.
        chmod(dir_.path().c_str(), 0755);
        chmod(logs.c_str(), 0777);
        std::ofstream cfg(dir_.file("icecast.xml"));
        cfg << "<icecast><location>test</location><admin>test@localhost</admin>"
            << "<limits><clients>20</clients><sources>8</sources><queue-size>524288</queue-size>"
            << "<client-timeout>30</client-timeout><header-timeout>15</header-timeout>"
            << "<source-timeout>" << sourceTimeoutSeconds << "</source-timeout><burst-on-connect>" << (burst_ ? 1 : 0)
            << "</burst-on-connect><burst-size>" << (burst_ ? 65536 : 0) << "</burst-size></limits>"
            << "<authentication><source-password>" << password_ << "</source-password>"
            << "<admin-user>admin</admin-user><admin-password>adminpw</admin-password></authentication>"
            << "<hostname>127.0.0.1</hostname>"
            << "<listen-socket><port>" << port_ << "</port><bind-address>127.0.0.1</bind-address></listen-socket>"
            << "<listen-socket><port>" << icyPort_
            << "</port><bind-address>127.0.0.1</bind-address><shoutcast-mount>/sc</shoutcast-mount></listen-socket>";
        if (haveIpv6Loopback())
            cfg << "<listen-socket><port>" << port_ << "</port><bind-address>::1</bind-address></listen-socket>";
        if (!dumpMount.empty())
            cfg << "<mount><mount-name>" << dumpMount << "</mount-name><dump-file>" << dumpFile()
                << "</dump-file></mount>";
        cfg << "<fileserve>1</fileserve><paths><basedir>/usr/share/icecast2</basedir><logdir>" << logs
            << "</logdir><webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot>"
            << "</paths><logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog>"
            << "<loglevel>3</loglevel></logging></icecast>\n";
        cfg.close();
        std::vector<std::string> argv;
        if (geteuid() == 0) argv = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        argv.push_back("icecast2");
        argv.push_back("-c");
        argv.push_back(dir_.file("icecast.xml"));
        if (!child_.start(argv, dir_.file("icecast.out"))) return fail(why, "icecast2 did not start");
        if (!vesktest::waitForTcpPort(port_, 10000) || !vesktest::waitForTcpPort(icyPort_ + 1, 10000))
            return fail(why, "icecast2 does not listen: " + log());
        return true;
    }

public:
    int port() const { return port_; }
    int icyPort() const { return icyPort_; }
    const std::string& password() const { return password_; }
    std::string url(const std::string& mount) const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + mount;
    }
    std::string log() const
    {
        std::ifstream in(dir_.file("log/error.log"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
    }
    // GET with the admin account; the body, or empty on failure.
    std::string adminGet(const std::string& path) const { return httpGet(port_, path, "admin:adminpw"); }
    // The mount's entry of the server's JSON status (empty when the mount has no source).
    std::string mountStatus(const std::string& mount) const
    {
        std::string json = httpGet(port_, "/status-json.xsl");
        size_t at = json.find("\"listenurl\":\"http://127.0.0.1:" + std::to_string(port_) + mount + "\"");
        if (at == std::string::npos) return "";
        size_t begin = json.rfind('{', at);
        size_t end = json.find('}', at);
        return json.substr(begin, end - begin + 1);
    }
    static bool haveIpv6Loopback()
    {
        int fd = socket(AF_INET6, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        return ok;
    }

private:
    static bool fail(std::string* why, const std::string& text)
    {
        if (why != nullptr) *why = text;
        return false;
    }
    vesktest::TempDir dir_;
    vesktest::ChildProcess child_;
    std::string password_;
    bool burst_;
    int port_ = -1;
    int icyPort_ = -1;
};

// A scripted server for source connections on 127.0.0.1: captures each login up to its blank
// line, answers `reply` (nothing when empty), then reads everything (Read), stops reading until
// resume() (Stall) or closes (Close). It takes up to `accepts` connections, one after another.
class ScriptedServer {
public:
    enum Mode { Read, Stall, Close };

    ScriptedServer(const std::string& reply, Mode mode, bool icy = false, int accepts = 1)
        : reply_(reply), mode_(mode), accepts_(accepts)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        if (mode == Stall) {
            int small = 4096;
            setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in a = loopback(0);
        // An ICY source logs in on port + 1: listen there and report the port below it.
        for (int attempt = 0; attempt < 50; ++attempt) {
            int base = icy ? freeTcpPortPair() : 0;
            a.sin_port = htons(static_cast<uint16_t>(icy ? base + 1 : 0));
            if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) break;
        }
        socklen_t len = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port) - (icy ? 1 : 0);
        listen(listener_, 4);
        thread_ = std::thread([this] { run(); });
    }
    ~ScriptedServer()
    {
        done_ = true;
        shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(listener_);
    }
    // The port a client is given (for an ICY server, one below the port that listens).
    int port() const { return port_; }
    int connections() const { return connections_; }
    // A stalled server starts reading.
    void resume() { mode_ = Read; }
    // The last login captured.
    std::string request()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return request_;
    }
    // Everything received after the last login.
    std::vector<uint8_t> received()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    bool waitForBytes(size_t count, int timeoutMs)
    {
        auto start = Clock::now();
        while (msSince(start) < timeoutMs) {
            if (received().size() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    void run()
    {
        for (int i = 0; i < accepts_ && !done_; ++i) {
            int conn = accept(listener_, nullptr, nullptr);
            if (conn < 0) return;
            connections_++;
            serve(conn);
            close(conn);
        }
    }
    void serve(int conn)
    {
        timeval tv{0, 100000};
        setsockopt(conn, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        std::string head;
        std::vector<uint8_t> rest;
        while (!done_) {
            char buf[4096];
            ssize_t n = recv(conn, buf, sizeof buf, 0);
            if (n == 0) return;
            if (n < 0) continue;
            head.append(buf, static_cast<size_t>(n));
            size_t end = blankLine(head);
            if (end != std::string::npos) {
                rest.assign(head.begin() + static_cast<long>(end), head.end());
                head.resize(end);
                break;
            }
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            request_ = head;
            received_ = rest;
        }
        if (!reply_.empty()) send(conn, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        if (mode_ == Close) return;
        while (!done_) {
            if (mode_ == Stall) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            char buf[16384];
            ssize_t n = recv(conn, buf, sizeof buf, 0);
            if (n == 0) return;
            if (n < 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            received_.insert(received_.end(), buf, buf + n);
        }
    }
    // Index just past the blank line that ends a login (LF, CRs, LF), or npos.
    static size_t blankLine(const std::string& s)
    {
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] != '\n') continue;
            size_t j = i + 1;
            while (j < s.size() && s[j] == '\r') ++j;
            if (j < s.size() && s[j] == '\n') return j + 1;
        }
        return std::string::npos;
    }

    std::string reply_;
    std::atomic<Mode> mode_;
    int accepts_;
    int listener_ = -1;
    int port_ = -1;
    std::atomic<int> connections_{0};
    std::atomic<bool> done_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::string request_;
    std::vector<uint8_t> received_;
};

// A streaming station's set-up record; the texts live in the object.
struct Station {
    Station(int protocol, int encoderType, const std::string& server, const std::string& password,
            const std::string& mount = "live", int bitrate = 128000)
        : serverText(server), passwordText(password), mountText(mount)
    {
        record.protocol = protocol;
        record.encoderType = encoderType;
        record.bitrate = bitrate;
        record.networkRate = 48000;
        record.channels = 2;
        record.server = serverText.c_str();
        record.password = passwordText.c_str();
        record.mount = mountText.c_str();
    }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;
    initlive* get() { return &record; }

    std::string serverText, passwordText, mountText;
    initlive record{};
};

}  // namespace shouttest
