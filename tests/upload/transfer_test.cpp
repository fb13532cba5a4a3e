// The FTP and SFTP clients against vsftpd and OpenSSH's sshd on 127.0.0.1: files arrive byte
// for byte under awkward names and folders, failures are told apart, a running or stalled
// transfer ends on Cancel, a stopped or killed server ends in an error instead of a hang, and
// the SFTP server key is asked about once, remembered, and refused when it changes.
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

namespace {

std::string Unique(const char* stem) {
    return std::string(stem) + "-" + std::to_string(getpid());
}

// A file of `bytes` bytes with a pattern that changes along it.
std::string MakeFile(const TempDir& dir, const std::string& name, qint64 bytes) {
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

bool WaitFinished(CkTask* task, int ms) {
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

std::unique_ptr<CkFtp2> FtpClient(int port, const char* password = kUploadPassword) {
    auto ftp = std::make_unique<CkFtp2>();
    ftp->put_Hostname("127.0.0.1");
    ftp->put_Port(port);
    ftp->put_Username(kUploadUser);
    ftp->put_Password(password);
    return ftp;
}

std::unique_ptr<CkSFtp> SftpClient(const TempDir& dir, std::atomic<int>* asks, bool answer) {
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

TEST_F(Transfer, FtpFilesArriveByteForByteInEveryKindOfFolder) {
    Vsftpd server;
    ASSERT_TRUE(server.start());
    UserFolder folder(Unique("ftp-names"));
    runCommand("mkdir -p '" + folder.path() + "/sub dir' && chown -R veskupload '" + folder.path() + "'");
    const std::string data = MakeFile(local, "source.bin", 3 * 1000 * 1000 + 7);
    struct Case {
        QString dir;  // as handed to ChangeRemoteDir; empty: the login folder
        QString name;
        std::string where;  // folder on disk
    } cases[] = {
        {QString::fromStdString(folder.relative()), "plain.wav", folder.path()},
        {QString::fromStdString(folder.path()), "a b#%?.mp2", folder.path()},
        {QString::fromStdString(folder.relative() + "/sub dir"),
         QString::fromUtf8("S\xc3\xbc\xc3\x9f 100%.aac"), folder.path() + "/sub dir"},
        {"", QString::fromStdString(Unique("home-file")) + ".wav", kUploadHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Counter progress;
        auto ftp = FtpClient(server.port());
        ftp->put_EventCallbackObject(&progress);
        ASSERT_TRUE(ftp->Connect()) << ftp->LastErrorText().toStdString();
        if (!c.dir.isEmpty()) ASSERT_TRUE(ftp->ChangeRemoteDir(c.dir)) << ftp->LastErrorText().toStdString();
        std::unique_ptr<CkTask> task(ftp->PutFileAsync(QString::fromStdString(data), c.name));
        ASSERT_TRUE(task);
        ASSERT_TRUE(task->Run());
        ASSERT_TRUE(WaitFinished(task.get(), 60000));
        EXPECT_EQ(task->get_StatusInt(), CkTask::kCompleted) << task->ResultErrorText().toStdString();
        EXPECT_EQ(task->get_PercentDone(), 100);
        EXPECT_GT(progress.calls.load(), 0);
        const std::string arrived = c.where + "/" + c.name.toStdString();
        EXPECT_EQ(Sha256OfFile(arrived), Sha256OfFile(data));
        if (c.dir.isEmpty()) ::unlink(arrived.c_str());
    }
}

TEST_F(Transfer, FtpFailuresAreToldApart) {
    Vsftpd server;
    ASSERT_TRUE(server.start());
    auto wrong = FtpClient(server.port(), "not-the-password");
    EXPECT_FALSE(wrong->Connect());
    auto refused = FtpClient(freeTcpPort());
    EXPECT_FALSE(refused->Connect());
    auto ok = FtpClient(server.port());
    ASSERT_TRUE(ok->Connect());
    EXPECT_FALSE(ok->ChangeRemoteDir("no-such-folder-here"));
    EXPECT_FALSE(ok->ChangeRemoteDir("bad\r\nDELE x"));
    EXPECT_EQ(ok->PutFileAsync("/nonexistent", "a\nb"), nullptr);
    for (const QString& text : {wrong->LastErrorText(), ok->LastErrorText()})
        EXPECT_FALSE(text.contains(kUploadPassword));
}

TEST_F(Transfer, LargeFileIsStreamedWholeByBothProtocols) {
    Vsftpd ftpServer;
    ASSERT_TRUE(ftpServer.start());
    Sshd sshServer;
    ASSERT_TRUE(sshServer.start());
    UserFolder folder(Unique("large"));
    const std::string data = MakeFile(local, "large.bin", 500LL * 1000 * 1000);
    const std::string sum = Sha256OfFile(data);
    for (bool sftp : {false, true}) {
        SCOPED_TRACE(sftp ? "sftp" : "ftp");
        std::unique_ptr<CkTask> task;
        auto ftp = FtpClient(ftpServer.port());
        std::atomic<int> asks{0};
        auto ssh = SftpClient(local, &asks, true);
        if (sftp) {
            ASSERT_TRUE(ssh->Connect("127.0.0.1", sshServer.port()));
            ASSERT_TRUE(ssh->AuthenticatePw(kUploadUser, kUploadPassword));
            ASSERT_TRUE(ssh->InitializeSftp());
            task.reset(ssh->UploadFileByNameAsync(QString::fromStdString(folder.relative() + "/large.bin"),
                                                  QString::fromStdString(data)));
        } else {
            ASSERT_TRUE(ftp->Connect());
            ASSERT_TRUE(ftp->ChangeRemoteDir(QString::fromStdString(folder.relative())));
            task.reset(ftp->PutFileAsync(QString::fromStdString(data), "large.bin"));
        }
        ASSERT_TRUE(task && task->Run());
        ASSERT_TRUE(WaitFinished(task.get(), 300000));
        EXPECT_EQ(task->get_StatusInt(), CkTask::kCompleted) << task->ResultErrorText().toStdString();
        EXPECT_EQ(Sha256OfFile(folder.path() + "/large.bin"), sum);
        ::unlink((folder.path() + "/large.bin").c_str());
    }
}

// Runs an upload of a large file until it is under way, then does `act` to the server and the
// task; returns the task's final status.
template <typename Act>
int InterruptedUpload(CkTask* task, Act act) {
    EXPECT_TRUE(task->Run());
    QElapsedTimer t;
    t.start();
    while (task->get_PercentDone() < 1 && !task->get_Finished() && t.elapsed() < 60000) QThread::msleep(5);
    EXPECT_FALSE(task->get_Finished())
        << "the file went too fast to interrupt: " << task->ResultErrorText().toStdString();
    act();
    EXPECT_TRUE(WaitFinished(task, 90000));
    return task->get_StatusInt();
}

TEST_F(Transfer, CancelStalledOrKilledServersEndTheTask) {
    const std::string data = MakeFile(local, "big.bin", 400LL * 1000 * 1000);
    UserFolder folder(Unique("interrupted"));
    struct Case {
        const char* what;
        bool sftp;
        int signal;  // sent to the server first; 0 none
        bool cancel;
        int status;
    } cases[] = {
        {"ftp cancel on a stopped server", false, SIGSTOP, true, CkTask::kCancelled},
        {"sftp cancel on a stopped server", true, SIGSTOP, true, CkTask::kCancelled},
        {"ftp stopped server times out", false, SIGSTOP, false, CkTask::kFailed},
        {"sftp stopped server times out", true, SIGSTOP, false, CkTask::kFailed},
        {"ftp killed server", false, SIGKILL, false, CkTask::kFailed},
        {"sftp killed server", true, SIGKILL, false, CkTask::kFailed},
        {"ftp cancel while running", false, 0, true, CkTask::kCancelled},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A server process left from the round before may still hold its file.
        const std::string name = "big" + std::to_string(round++) + ".bin";
        Vsftpd ftpServer;
        Sshd sshServer;
        std::unique_ptr<CkTask> task;
        std::unique_ptr<CkFtp2> ftp;
        std::unique_ptr<CkSFtp> sftp;
        std::atomic<int> asks{0};
        PeerServer* server = nullptr;
        if (c.sftp) {
            ASSERT_TRUE(sshServer.start());
            server = &sshServer;
            sftp = SftpClient(local, &asks, true);
            sftp->put_IdleTimeoutMs(3000);
            ASSERT_TRUE(sftp->Connect("127.0.0.1", sshServer.port()));
            ASSERT_TRUE(sftp->AuthenticatePw(kUploadUser, kUploadPassword));
            ASSERT_TRUE(sftp->InitializeSftp());
            task.reset(sftp->UploadFileByNameAsync(QString::fromStdString(folder.path() + "/" + name),
                                                   QString::fromStdString(data)));
        } else {
            ASSERT_TRUE(ftpServer.start());
            server = &ftpServer;
            ftp = FtpClient(ftpServer.port());
            ftp->put_IdleTimeoutMs(3000);
            ASSERT_TRUE(ftp->Connect());
            ASSERT_TRUE(ftp->ChangeRemoteDir(QString::fromStdString(folder.relative())));
            task.reset(ftp->PutFileAsync(QString::fromStdString(data), QString::fromStdString(name)));
        }
        ASSERT_TRUE(task);
        qint64 cancelMs = -1;
        const int status = InterruptedUpload(task.get(), [&] {
            if (c.signal) server->signal(c.signal);
            if (c.cancel) {
                QElapsedTimer t;
                t.start();
                task->Cancel();
                task->Wait(30000);
                cancelMs = t.elapsed();
            }
        });
        EXPECT_EQ(status, c.status) << task->ResultErrorText().toStdString();
        if (cancelMs >= 0) std::printf("%s: cancel took %lld ms\n", c.what, (long long)cancelMs);
        for (const QString& line : task->ProgressLog()) EXPECT_FALSE(line.contains(kUploadPassword));
    }
}

TEST_F(Transfer, SftpUploadsIntoRelativeAndAbsoluteFolders) {
    Sshd server;
    ASSERT_TRUE(server.start());
    UserFolder folder(Unique("sftp-names"));
    const std::string data = MakeFile(local, "source.bin", 2 * 1000 * 1000 + 3);
    std::atomic<int> asks{0};
    auto sftp = SftpClient(local, &asks, true);
    ASSERT_TRUE(sftp->Connect("127.0.0.1", server.port()));
    EXPECT_EQ(asks.load(), 1);
    ASSERT_TRUE(sftp->AuthenticatePw(kUploadUser, kUploadPassword));
    ASSERT_TRUE(sftp->InitializeSftp());
    struct Case {
        QString remote;
        std::string arrived;
    } cases[] = {
        {QString::fromStdString(folder.relative() + "/rel a#%?.wav"), folder.path() + "/rel a#%?.wav"},
        {QString::fromStdString(folder.path()) + QString::fromUtf8("/abs \xc3\xa9t\xc3\xa9.mp2"),
         folder.path() + "/abs \xc3\xa9t\xc3\xa9.mp2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrived);
        std::unique_ptr<CkTask> task(sftp->UploadFileByNameAsync(c.remote, QString::fromStdString(data)));
        ASSERT_TRUE(task && task->Run());
        ASSERT_TRUE(WaitFinished(task.get(), 60000));
        EXPECT_EQ(task->get_StatusInt(), CkTask::kCompleted) << task->ResultErrorText().toStdString();
        EXPECT_EQ(Sha256OfFile(c.arrived), Sha256OfFile(data));
    }
    std::unique_ptr<CkTask> missing(
        sftp->UploadFileByNameAsync("no-such-folder-xyz/file.wav", QString::fromStdString(data)));
    ASSERT_TRUE(missing && missing->Run());
    ASSERT_TRUE(WaitFinished(missing.get(), 60000));
    EXPECT_EQ(missing->get_StatusInt(), CkTask::kFailed);
}

TEST_F(Transfer, SftpLoginFailuresAreToldApart) {
    Sshd server;
    ASSERT_TRUE(server.start());
    std::atomic<int> asks{0};
    auto refused = SftpClient(local, &asks, true);
    EXPECT_FALSE(refused->Connect("127.0.0.1", freeTcpPort()));
    EXPECT_EQ(refused->get_HostKeyResult(), CkSFtp::kKeyNone);
    EXPECT_EQ(asks.load(), 0);
    auto wrong = SftpClient(local, &asks, true);
    ASSERT_TRUE(wrong->Connect("127.0.0.1", server.port()));
    EXPECT_FALSE(wrong->AuthenticatePw(kUploadUser, "not-the-password"));
    EXPECT_FALSE(wrong->InitializeSftp());
    EXPECT_FALSE(wrong->LastErrorText().contains(kUploadPassword));
}

TEST_F(Transfer, SftpHostKeyIsAskedOnceRememberedAndRefusedWhenChanged) {
    Sshd server;
    ASSERT_TRUE(server.start());
    const QString store = QString::fromStdString(local.file("data/sftp_known_hosts"));
    std::atomic<int> asks{0};

    auto declined = SftpClient(local, &asks, false);
    EXPECT_FALSE(declined->Connect("127.0.0.1", server.port()));
    EXPECT_EQ(declined->get_HostKeyResult(), CkSFtp::kKeyDeclined);
    EXPECT_EQ(asks.load(), 1);
    struct stat st {};
    ASSERT_EQ(::stat(store.toLocal8Bit().constData(), &st), 0) << "made before the first connection";
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(store).size(), 0);

    auto first = SftpClient(local, &asks, true);
    ASSERT_TRUE(first->Connect("127.0.0.1", server.port()));
    EXPECT_EQ(asks.load(), 2);
    const std::string line = ReadText(store.toStdString());
    EXPECT_EQ(line.rfind("[127.0.0.1]:" + std::to_string(server.port()) + " ssh-ed25519 ", 0), 0u) << line;

    auto second = SftpClient(local, &asks, true);
    ASSERT_TRUE(second->Connect("127.0.0.1", server.port()));
    EXPECT_EQ(asks.load(), 2) << "a known key is not asked about again";
    ASSERT_TRUE(second->AuthenticatePw(kUploadUser, kUploadPassword));

    ASSERT_TRUE(server.restart(true));
    const size_t logBefore = server.log().size();
    auto changed = SftpClient(local, &asks, true);
    EXPECT_FALSE(changed->Connect("127.0.0.1", server.port()));
    EXPECT_EQ(changed->get_HostKeyResult(), CkSFtp::kKeyChanged);
    EXPECT_FALSE(changed->AuthenticatePw(kUploadUser, kUploadPassword));
    EXPECT_EQ(asks.load(), 2) << "a changed key is refused without asking";
    QThread::msleep(300);
    const std::string after = server.log().substr(logBefore);
    EXPECT_EQ(after.find("password"), std::string::npos) << after;
    EXPECT_EQ(after.find(kUploadUser), std::string::npos) << after;
}

}  // namespace
