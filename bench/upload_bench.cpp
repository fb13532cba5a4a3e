// Upload throughput of the FTP and SFTP clients against the curl command line, both sending
// the same 1 GB file to the same vsftpd and sshd on 127.0.0.1 in the same run, and the peak
// resident memory growth while the client uploads (the file is streamed, never read whole).
// Needs root (a local test user "veskupload" is made) and vsftpd, sshd, ssh-keygen, curl.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "CkFtp2.h"
#include "CkSFtp.h"
#include "CkTask.h"

namespace {

const char* kUser = "veskupload";
const char* kPassword = "Mk7-upload-marker";
const qint64 kBytes = 1000LL * 1000 * 1000;

struct Peers {
    QTemporaryDir dir;
    pid_t ftp = -1, ssh = -1;
    int ftpPort = 47621, sshPort = 47622;
    std::string file;
    bool ok = false;

    static pid_t Spawn(const std::vector<std::string>& argv) {
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execv(args[0], args.data());
            _exit(127);
        }
        return pid;
    }

    Peers() {
        if (geteuid() != 0) return;
        const std::string d = dir.path().toStdString();
        if (system("id -u veskupload >/dev/null 2>&1 || useradd -m -d /home/veskupload -s /bin/bash "
                   "veskupload") != 0)
            return;
        system("echo 'veskupload:Mk7-upload-marker' | chpasswd; mkdir -p /run/sshd");
        system(("ssh-keygen -q -t ed25519 -N '' -f " + d + "/hk").c_str());
        std::ofstream(d + "/vs.conf")
            << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << ftpPort
            << "\npasv_address=127.0.0.1\nbackground=NO\nseccomp_sandbox=NO\n"
               "local_enable=YES\nwrite_enable=YES\nanonymous_enable=NO\nsecure_chroot_dir="
            << d << "\n";
        std::ofstream(d + "/sshd.conf") << "ListenAddress 127.0.0.1\nPort " << sshPort << "\nHostKey " << d
                                        << "/hk\nPasswordAuthentication yes\nUsePAM no\n"
                                           "Subsystem sftp internal-sftp\nPidFile none\n";
        // The client trusts the server's key from the start: no one is there to answer a question.
        system(("printf '[127.0.0.1]:" + std::to_string(sshPort) + " ' > " + d + "/known_hosts; cat " + d +
                "/hk.pub >> " + d + "/known_hosts")
                   .c_str());
        ftp = Spawn({"/usr/sbin/vsftpd", d + "/vs.conf"});
        ssh = Spawn({"/usr/sbin/sshd", "-D", "-e", "-f", d + "/sshd.conf"});
        file = d + "/upload.bin";
        system(("head -c " + std::to_string(kBytes) + " /dev/urandom > " + file).c_str());
        sleep(1);
        ok = true;
    }
    ~Peers() {
        for (pid_t p : {ftp, ssh}) {
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
        }
        unlink("/home/veskupload/bench-upload.bin");
    }
};

Peers& ThePeers() {
    static Peers peers;
    return peers;
}

long PeakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

double Seconds(const std::function<bool()>& run, bool* ok) {
    const auto start = std::chrono::steady_clock::now();
    *ok = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool OwnUpload(bool sftp) {
    Peers& p = ThePeers();
    std::unique_ptr<CkTask> task;
    CkFtp2 ftp;
    CkSFtp ssh;
    if (sftp) {
        ssh.put_KnownHostsPath(p.dir.path() + "/known_hosts");
        ssh.put_AskHostKey([](const QString&, int, const QString&, const QString&) { return true; });
        if (!ssh.Connect("127.0.0.1", p.sshPort) || !ssh.AuthenticatePw(kUser, kPassword) ||
            !ssh.InitializeSftp())
            return false;
        task.reset(ssh.UploadFileByNameAsync("bench-upload.bin", QString::fromStdString(p.file)));
    } else {
        ftp.put_Hostname("127.0.0.1");
        ftp.put_Port(p.ftpPort);
        ftp.put_Username(kUser);
        ftp.put_Password(kPassword);
        if (!ftp.Connect()) return false;
        task.reset(ftp.PutFileAsync(QString::fromStdString(p.file), "bench-upload.bin"));
    }
    if (!task || !task->Run()) return false;
    while (!task->Wait(1000)) {
    }
    return task->get_StatusInt() == CkTask::kCompleted;
}

bool CurlUpload(bool sftp) {
    Peers& p = ThePeers();
    const std::string url = sftp ? "sftp://127.0.0.1:" + std::to_string(p.sshPort) + "/~/bench-upload.bin"
                                 : "ftp://127.0.0.1:" + std::to_string(p.ftpPort) + "/bench-upload.bin";
    const std::string cmd =
        "curl -sS --insecure -u veskupload:Mk7-upload-marker -T " + p.file + " '" + url + "'";
    return system(cmd.c_str()) == 0;
}

void Upload(benchmark::State& state) {
    const bool sftp = state.range(0) == 1;
    if (!ThePeers().ok) {
        state.SkipWithError("needs root, vsftpd and sshd");
        return;
    }
    for (auto _ : state) {
        bool ownOk = false, curlOk = false;
        const long before = PeakKb();
        const double own = Seconds([&] { return OwnUpload(sftp); }, &ownOk);
        const long growth = PeakKb() - before;
        const double peer = Seconds([&] { return CurlUpload(sftp); }, &curlOk);
        if (!ownOk || !curlOk) {
            state.SkipWithError("an upload failed");
            return;
        }
        state.counters["own_MBps"] = kBytes / 1e6 / own;
        state.counters["curl_MBps"] = kBytes / 1e6 / peer;
        state.counters["ratio_own_to_curl"] = peer / own;
        state.counters["peak_rss_growth_MB"] = growth / 1024.0;
    }
}
BENCHMARK(Upload)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
