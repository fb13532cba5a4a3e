// Transfers that do not end by themselves: Cancel on a running or stalled transfer, and
// servers stopped or killed mid-transfer end the task with their status instead of a hang.
#include <gtest/gtest.h>

#include "TransferFixture.h"

namespace {

// The idle time the interrupted transfer meets. It is set only once the client is connected and
// in its folder: the set-up steps keep the clients' own generous waits, which a loaded server
// on a busy machine may need.
constexpr int kInterruptedIdleMs = 3000;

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
            ASSERT_TRUE(sftp->Connect("127.0.0.1", sshServer.port()));
            ASSERT_TRUE(sftp->AuthenticatePw(kUploadUser, kUploadPassword));
            ASSERT_TRUE(sftp->InitializeSftp());
            sftp->put_IdleTimeoutMs(kInterruptedIdleMs);
            task.reset(sftp->UploadFileByNameAsync(QString::fromStdString(folder.path() + "/" + name),
                                                   QString::fromStdString(data)));
        } else {
            ASSERT_TRUE(ftpServer.start());
            server = &ftpServer;
            ftp = FtpClient(ftpServer.port());
            ASSERT_TRUE(ftp->Connect());
            ASSERT_TRUE(ftp->ChangeRemoteDir(QString::fromStdString(folder.relative())));
            ftp->put_IdleTimeoutMs(kInterruptedIdleMs);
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

}  // namespace
