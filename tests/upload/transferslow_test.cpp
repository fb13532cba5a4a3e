// Uploads over a slow link (vsftpd limited to 150 KB/s, sshd behind a relay of that pace): the
// result is the server's answer, reported only once the server holds the whole file, and the
// percent follows what the server has taken, not what was handed to the socket. A server that
// stops while the last bytes are still on their way still ends the upload in an error.
#include <gtest/gtest.h>

#include "SlowLink.h"
#include "TransferFixture.h"

namespace {

constexpr int kRate = 150000;  // bytes per second, a mobile uplink

// The FTP or SFTP upload of `data` through the slow link, as the dialog makes it. `idleMs` is
// meant for the transfer: the set-up steps keep the clients' own waits, which a loaded server on
// a busy machine may need.
struct SlowUpload {
    SlowUpload(bool sftp, const TempDir& local, const UserFolder& folder, const std::string& data, int idleMs)
        : sftp(sftp), remote(folder.path() + "/slow.bin") {
        if (sftp) {
            EXPECT_TRUE(sshd.start());
            link = std::make_unique<SlowLink>(sshd.port(), kRate);
            EXPECT_TRUE(link->start());
            ssh = SftpClient(local, &asks, true);
            EXPECT_TRUE(ssh->Connect("127.0.0.1", link->port()));
            EXPECT_TRUE(ssh->AuthenticatePw(kUploadUser, kUploadPassword));
            ssh->put_IdleTimeoutMs(idleMs);
            task.reset(
                ssh->UploadFileByNameAsync(QString::fromStdString(remote), QString::fromStdString(data)));
        } else {
            EXPECT_TRUE(vsftpd.start(kRate));
            ftp = FtpClient(vsftpd.port());
            EXPECT_TRUE(ftp->Connect());
            EXPECT_TRUE(ftp->ChangeRemoteDir(QString::fromStdString(folder.relative())));
            ftp->put_IdleTimeoutMs(idleMs);
            task.reset(ftp->PutFileAsync(QString::fromStdString(data), "slow.bin"));
        }
    }
    qint64 Arrived() const { return QFileInfo(QString::fromStdString(remote)).size(); }
    PeerServer& server() { return sftp ? static_cast<PeerServer&>(sshd) : vsftpd; }

    bool sftp;
    std::string remote;
    Vsftpd vsftpd;
    Sshd sshd;
    std::unique_ptr<SlowLink> link;
    std::atomic<int> asks{0};
    std::unique_ptr<CkFtp2> ftp;
    std::unique_ptr<CkSFtp> ssh;
    std::unique_ptr<CkTask> task;
};

// With the clients' own 15 s limits: before, the FTP upload of a file that fits the socket
// buffers showed 100 % at once and ended in "FTP response timeout" 15 s later, while the server
// still took the file in and kept it whole.
TEST_F(Transfer, SlowLinkUploadsAreReportedWhenTheServerHasThem) {
    struct Case {
        const char* what;
        bool sftp;
        qint64 bytes;  // more than the socket buffers hold, so that it lasts beyond 15 s
    } cases[] = {
        {"ftp", false, 2500 * 1000},
        {"sftp", true, 1500 * 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserFolder folder(Unique((std::string("slow-") + c.what).c_str()));
        const std::string data = MakeFile(local, "slow.bin", c.bytes);
        SlowUpload up(c.sftp, local, folder, data, 15000);
        ASSERT_TRUE(up.task && up.task->Run());
        // The percent never runs ahead of what the server has taken in (written, or waiting in
        // its sockets) by more than the server reads at once.
        qint64 ahead = 0;
        while (!up.task->get_Finished()) {
            const qint64 shown = up.task->get_PercentDone() * c.bytes / 100;
            ahead = std::max(ahead, shown - up.server().unreadBytes() - up.Arrived());
            QThread::msleep(100);
        }
        EXPECT_EQ(up.task->get_StatusInt(), CkTask::kCompleted) << up.task->ResultErrorText().toStdString();
        EXPECT_EQ(up.Arrived(), c.bytes) << "reported before the server had the whole file";
        EXPECT_EQ(Sha256OfFile(up.remote), Sha256OfFile(data));
        EXPECT_LT(ahead, 256 * 1024) << "the percent ran ahead of the server by " << ahead << " bytes";
        std::printf("%s: the percent ran ahead of the server by at most %lld bytes\n", c.what,
                    (long long)ahead);
    }
}

// Once a fifth of the file has arrived, the server stops or the user presses Stop: by then the
// FTP client has handed the whole file to its socket and waits for it to leave. A stopped server
// ends the upload in an error within the idle time and a margin; after Stop the server does not
// go on to receive the rest of the file.
TEST_F(Transfer, StoppedServersAndStopWhileTheFileIsOnItsWayEndUnfinished) {
    struct Case {
        const char* what;
        bool sftp;
        bool cancel;  // else the server is stopped
        int status;
    } cases[] = {
        {"ftp server stopped", false, false, CkTask::kFailed},
        {"sftp server stopped", true, false, CkTask::kFailed},
        {"ftp stop", false, true, CkTask::kCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserFolder folder(Unique(c.sftp     ? "slow-stopped-sftp"
                                 : c.cancel ? "slow-cancel"
                                            : "slow-stopped-ftp"));
        const qint64 bytes = 2500 * 1000;
        const std::string data = MakeFile(local, "slow.bin", bytes);
        SlowUpload up(c.sftp, local, folder, data, 3000);
        ASSERT_TRUE(up.task && up.task->Run());
        ASSERT_TRUE(waitUntil([&] { return up.Arrived() >= bytes / 5 || up.task->get_Finished(); }, 60000));
        ASSERT_FALSE(up.task->get_Finished()) << up.task->ResultErrorText().toStdString();
        QElapsedTimer t;
        t.start();
        // What has reached the server's socket by then is the server's: it reads it all before
        // it sees the connection broken off (how much that is depends on its socket buffer).
        const qint64 takenAtStop = up.Arrived() + up.server().unreadBytes();
        if (c.cancel)
            up.task->Cancel();
        else
            up.server().signal(SIGSTOP);
        ASSERT_TRUE(WaitFinished(up.task.get(), 60000));
        EXPECT_EQ(up.task->get_StatusInt(), c.status);
        EXPECT_LT(t.elapsed(), 20000) << "the end came late";
        EXPECT_LT(up.task->get_PercentDone(), 100);
        std::printf("%s: ended after %lld ms: %s\n", c.what, (long long)t.elapsed(),
                    up.task->ResultErrorText().toStdString().c_str());
        if (!c.cancel) continue;
        // The server saw the data connection break off ("426 Failure reading network stream");
        // little more than it had taken in came, the rest of the file never.
        ASSERT_TRUE(waitUntil([&] { return up.vsftpd.log().find("\"426 ") != std::string::npos; }, 30000))
            << up.vsftpd.log();
        std::printf("%s: %lld bytes taken in by the server at Stop, %lld in the end\n", c.what,
                    (long long)takenAtStop, (long long)up.Arrived());
        EXPECT_LT(up.Arrived(), bytes);
        EXPECT_LE(up.Arrived(), takenAtStop + 256 * 1024) << "the server went on receiving after Stop";
    }
}

}  // namespace
