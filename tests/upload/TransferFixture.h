// The set-up of the transfer tests: the test user, a local folder, big files with a changing
// pattern, and FTP and SFTP clients for the test servers. Include once per test program: it
// also holds the program's leak-check suppressions.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>

#include "../control/ControlTestSupport.h"
#include "CkFtp2.h"
#include "CkFtp2Progress.h"
#include "CkSFtp.h"
#include "CkTask.h"
#include "UploadPeers.h"
#include "knownhosts.h"

using namespace vesktest;

// libcurl leaves the libssh2 session of an SFTP connection that died under it (a stopped or
// killed server, a cancelled transfer) unfreed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libssh2.so\nleak:libcurl.so\n";
}

namespace vesktest {

inline std::string Unique(const char* stem) {
    return std::string(stem) + "-" + std::to_string(getpid());
}

// A file of `bytes` bytes with a pattern that changes along it.
inline std::string MakeFile(const TempDir& dir, const std::string& name, qint64 bytes) {
    const std::string path = dir.file(name);
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, 0);
    quint32 x = 12345;
    for (qint64 done = 0; done < bytes;) {
        for (int i = 0; i < block.size(); i += 4) {
            x = x * 1664525u + 1013904223u;
            memcpy(block.data() + i, &x, 4);
        }
        const qint64 n = std::min<qint64>(block.size(), bytes - done);
        f.write(block.constData(), n);
        done += n;
    }
    return path;
}

inline bool WaitFinished(CkTask* task, int ms) {
    return task->Wait(ms);
}

struct Counter : CkFtp2Progress {
    std::atomic<int> calls{0};
    std::atomic<int> last{-1};
    void PercentDone(int pct, bool* abort) override {
        calls++;
        last = pct;
        *abort = false;
    }
    void ProgressInfo(const char*, const char*) override {}
};

struct Transfer : ::testing::Test {
    void SetUp() override {
        QtApp();
        if (!EnsureUploadUser()) GTEST_SKIP() << "needs root to make the test user";
    }
    TempDir local;
};

inline std::unique_ptr<CkFtp2> FtpClient(int port, const char* password = kUploadPassword) {
    auto ftp = std::make_unique<CkFtp2>();
    ftp->put_Hostname("127.0.0.1");
    ftp->put_Port(port);
    ftp->put_Username(kUploadUser);
    ftp->put_Password(password);
    return ftp;
}

inline std::unique_ptr<CkSFtp> SftpClient(const TempDir& dir, std::atomic<int>* asks, bool answer) {
    auto sftp = std::make_unique<CkSFtp>();
    sftp->put_KnownHostsPath(QString::fromStdString(dir.file("data/sftp_known_hosts")));
    sftp->put_AskHostKey([asks, answer](const QString&, int, const QString& type, const QString& fp) {
        (*asks)++;
        EXPECT_FALSE(type.isEmpty());
        EXPECT_TRUE(fp.startsWith("SHA256:"));
        return answer;
    });
    return sftp;
}

}  // namespace vesktest
