// A 500 MB file reaches vsftpd and sshd whole: the clients stream it.
#include <gtest/gtest.h>

#include "TransferFixture.h"

namespace {

// One source file goes through FTP and then SFTP into the same remote folder, and the hash of each
// arrived copy is compared with that of the source. Both servers run throughout, while each pass
// builds both clients but connects only the one it tests.
TEST_F(Transfer, LargeFileIsStreamedWholeByBothProtocols) {
    Vsftpd ftpServer;
    ASSERT_TRUE(ftpServer.start());
    Sshd sshServer;
    ASSERT_TRUE(sshServer.start());
    UserFolder folder(Unique("large"));
    const std::string data = MakeFile(local, "large.bin", 500LL * 1000 * 1000);
    // Hashed once up front, as the source stays the same for both passes.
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
        // Five minutes, as 500 MB needs about 1.7 MB/s to finish in that time.
        ASSERT_TRUE(WaitFinished(task.get(), 300000));
        EXPECT_EQ(task->get_StatusInt(), CkTask::kCompleted) << task->ResultErrorText().toStdString();
        // The copy is deleted after this check; otherwise the FTP copy could satisfy the SFTP
        // pass.
        EXPECT_EQ(Sha256OfFile(folder.path() + "/large.bin"), sum);
        ::unlink((folder.path() + "/large.bin").c_str());
    }
}

}  // namespace
