// The file servers of the upload tests, started on 127.0.0.1 and stopped by the test: vsftpd
// and OpenSSH's sshd (internal SFTP), both with one local test user whose files land in its
// home folder. Each test works in its own sub-folder there.
#pragma once

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstring>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

// Readable texts in failure messages (a test that has this already from another helper defines
// VESK_PRINTS_QSTRING before including this one).
#ifndef VESK_PRINTS_QSTRING
#define VESK_PRINTS_QSTRING
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
#endif

namespace vesktest {

constexpr const char* kUploadUser = "veskupload";
// A marker: the tests look for it in everything the program writes.
constexpr const char* kUploadPassword = "Mk7-upload-marker";
constexpr const char* kUploadHome = "/home/veskupload";

// Makes the test user (shell listed in /etc/shells, as vsftpd wants) and sets its password.
// False when not running as root or the tools are missing.
inline bool EnsureUploadUser() {
    if (geteuid() != 0) return false;
    if (runCommand(std::string("id -u ") + kUploadUser + " >/dev/null 2>&1") != 0 &&
        runCommand(std::string("useradd -m -d ") + kUploadHome + " -s /bin/bash " + kUploadUser) != 0)
        return false;
    return runCommand(std::string("echo '") + kUploadUser + ":" + kUploadPassword + "' | chpasswd") == 0;
}

// A folder in the user's home that the user owns; removed at the end.
class UserFolder {
public:
    explicit UserFolder(const std::string& name) : path_(std::string(kUploadHome) + "/" + name) {
        runCommand("rm -rf '" + path_ + "' && mkdir -p '" + path_ + "' && chown " + kUploadUser + " '" +
                   path_ + "'");
    }
    ~UserFolder() { runCommand("rm -rf '" + path_ + "'"); }
    const std::string& path() const { return path_; }
    // The name relative to the user's home.
    std::string relative() const { return path_.substr(std::string(kUploadHome).size() + 1); }

private:
    std::string path_;
};

inline std::string Sha256OfFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "missing";
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex().toStdString();
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every process below pid (the servers fork one per connection).
inline std::vector<int> Descendants(int pid) {
    std::vector<int> out;
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    int child = 0;
    while (in >> child) {
        out.push_back(child);
        for (int d : Descendants(child)) out.push_back(d);
    }
    return out;
}

// The start time of a process (clock ticks since boot); empty when it is gone.
inline std::string StartTime(int pid) {
    const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return "";
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 0; i < 20 && (fields >> field); i++) {
    }
    return field;
}

// A server started by a test (through setpriv, so that it dies with a test that crashes)
// together with the connection processes it forks. Every process
// seen below it is remembered (by id and start time), so that the end of the test also ends
// sessions that a killed server left behind, and never a process that merely reused an id.
class PeerServer {
public:
    // Signals the server and its connection processes.
    void signal(int sig) {
        remember();
        for (const auto& p : seen_) {
            if (StartTime(p.first) == p.second) ::kill(p.first, sig);
        }
    }
    void stop() {
        signal(SIGCONT);
        signal(SIGKILL);
        process_.stop();
        seen_.clear();
    }
    // Bytes that reached the server's sockets and that it has not read yet: on loopback a server
    // that reads slowly holds much of an upload there, beyond what the client can see.
    long long unreadBytes() {
        std::set<std::string> sockets;
        std::vector<int> all = Descendants(process_.pid());
        all.push_back(process_.pid());
        for (int pid : all) {
            const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
            DIR* d = ::opendir(fds.c_str());
            for (dirent* e = d ? ::readdir(d) : nullptr; e != nullptr; e = ::readdir(d)) {
                char target[64] = {0};
                const std::string link = fds + "/" + e->d_name;
                if (::readlink(link.c_str(), target, sizeof target - 1) > 8 &&
                    std::strncmp(target, "socket:[", 8) == 0)
                    sockets.insert(std::string(target + 8, std::strlen(target) - 9));
            }
            if (d) ::closedir(d);
        }
        long long unread = 0;
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            std::ifstream in(table);
            std::string line;
            std::getline(in, line);  // the column names
            while (std::getline(in, line)) {
                std::istringstream f(line);
                std::string slot, local, remote, state, queues, timer, retransmits, uid, timeouts, inode;
                f >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeouts >>
                    inode;
                const size_t colon = queues.find(':');
                if (colon != std::string::npos && sockets.count(inode))
                    unread += std::stoll(queues.substr(colon + 1), nullptr, 16);
            }
        }
        return unread;
    }
    virtual ~PeerServer() = default;

protected:
    void remember() {
        if (process_.pid() <= 0) return;
        std::vector<int> all = Descendants(process_.pid());
        all.insert(all.begin(), process_.pid());
        for (int p : all) {
            const std::string start = StartTime(p);
            if (!start.empty()) seen_.emplace_back(p, start);
        }
    }

    TempDir dir_;
    ChildProcess process_;
    int port_ = 0;

private:
    std::vector<std::pair<int, std::string>> seen_;
};

class Vsftpd : public PeerServer {
public:
    // maxRate: bytes per second per transfer, 0 unlimited. fileLimit: the largest file the server
    // may write (RLIMIT_FSIZE, with SIGXFSZ ignored so that a write past it fails as on a full
    // disk), 0 none.
    bool start(int maxRate = 0, long long fileLimit = 0) {
        port_ = freeTcpPort();
        const std::string conf = dir_.file("vsftpd.conf");
        std::ofstream c(conf);
        c << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << port_
          << "\npasv_address=127.0.0.1\nbackground=NO\nseccomp_sandbox=NO\nlocal_enable=YES\nwrite_enable="
             "YES\n"
             "anonymous_enable=NO\nlocal_umask=022\nsecure_chroot_dir="
          << dir_.path() << "\nxferlog_enable=YES\nvsftpd_log_file=" << dir_.file("vsftpd.log")
          << "\nlog_ftp_protocol=YES\nconnect_from_port_20=NO\nidle_session_timeout=120\ndata_connection_"
             "timeout=60\nlocal_max_rate="
          << maxRate << "\n";
        c.close();
        std::vector<std::string> argv = {"setpriv", "--pdeathsig", "KILL", "/usr/sbin/vsftpd", conf};
        if (fileLimit > 0)
            argv = {
                "sh", "-c",
                "trap '' XFSZ; exec setpriv --pdeathsig KILL prlimit --fsize=\"$0\" /usr/sbin/vsftpd \"$1\"",
                std::to_string(fileLimit), conf};
        if (!process_.start(argv, dir_.file("vsftpd.out"))) return false;
        return waitForTcpPort(port_, 10000);
    }
    int port() const { return port_; }
    std::string log() const { return ReadText(dir_.file("vsftpd.log")) + ReadText(dir_.file("vsftpd.out")); }
    ~Vsftpd() { stop(); }
};

// The scripted FTP server of tests/tools/ftp_refusing.py: it takes `take` bytes of every upload
// (all of it when negative), waits `pauseS` seconds, resets the data connection (or, with
// `keepOpen`, leaves it open and unread) and answers `reply`.
class RefusingFtp {
public:
    // Refuses the STOR itself with `reply` ("\n" between the lines of a multi-line reply).
    bool startRefusingStor(const std::string& reply) { return start(reply, -1, 0, false, true); }

    bool start(const std::string& reply, long long take, double pauseS, bool keepOpen = false,
               bool atStor = false) {
        const std::string out = dir_.file("ftp.out");
        std::vector<std::string> argv = {"python3", VESK_SOURCE_DIR "/tests/tools/ftp_refusing.py",
                                         "--reply", reply,
                                         "--take",  std::to_string(take),
                                         "--pause", std::to_string(pauseS)};
        if (keepOpen) argv.push_back("--keep-open");
        if (atStor) argv.push_back("--at-stor");
        if (!process_.start(argv, out)) return false;
        for (int i = 0; i < 600 && port_ == 0 && process_.running(); i++) {
            const std::string text = ReadText(out);
            if (text.rfind("PORT ", 0) == 0 && text.find('\n') != std::string::npos)
                port_ = std::stoi(text.substr(5));
            if (port_ == 0) ::usleep(50000);
        }
        return port_ > 0;
    }
    int port() const { return port_; }

private:
    TempDir dir_;
    ChildProcess process_;
    int port_ = 0;
};

class Sshd : public PeerServer {
public:
    bool start(bool newKey = true) {
        ::mkdir("/run/sshd", 0755);
        if (newKey || !QFile::exists(QString::fromStdString(dir_.file("hostkey")))) {
            runCommand("rm -f '" + dir_.file("hostkey") + "' '" + dir_.file("hostkey.pub") + "'");
            if (runCommand("ssh-keygen -q -t ed25519 -N '' -f '" + dir_.file("hostkey") + "'") != 0)
                return false;
        }
        if (port_ == 0) port_ = freeTcpPort();
        const std::string conf = dir_.file("sshd.conf");
        std::ofstream c(conf);
        c << "ListenAddress 127.0.0.1\nPort " << port_ << "\nHostKey " << dir_.file("hostkey")
          << "\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\nUsePAM no\nPubkeyAuthentication "
             "no\n"
             "Subsystem sftp internal-sftp\nPidFile none\nAllowUsers "
          << kUploadUser << "\nLogLevel VERBOSE\nMaxStartups 50\n";
        c.close();
        if (!process_.start({"setpriv", "--pdeathsig", "KILL", "/usr/sbin/sshd", "-D", "-e", "-f", conf},
                            dir_.file("sshd.log")))
            return false;
        return waitForTcpPort(port_, 10000);
    }
    // Restarts on the same port, with a fresh host key when asked.
    bool restart(bool newKey) {
        stop();
        return start(newKey);
    }
    int port() const { return port_; }
    std::string log() const { return ReadText(dir_.file("sshd.log")); }
    ~Sshd() { stop(); }
};

}  // namespace vesktest
