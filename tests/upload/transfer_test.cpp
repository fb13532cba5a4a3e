// The FTP and SFTP clients against vsftpd and OpenSSH's sshd on 127.0.0.1: files arrive byte
// for byte under awkward names and folders, failures are told apart, and the SFTP server key is
// asked about once, remembered, and refused when it changes.
#include <gtest/gtest.h>

#include "TransferFixture.h"

namespace {

// Each test starts its own server process, builds clients with FtpClient or SftpClient, and judges
// the outcome from return values, the task's status and the files on disk. An upload keeps a fixed
// order: connect, for SFTP also authenticate and initialise, then ask the client for a task, which
// the test owns, starts with Run and waits for with a time limit. Problems met before a task
// exists show as false or null, later ones as kFailed. The SFTP clients of one test share an
// `asks` counter and the key store under `local`, so a later client meets what an earlier one
// accepted.
TEST_F(Transfer, FtpFilesArriveByteForByteInEveryKindOfFolder) {
    Vsftpd server;
    ASSERT_TRUE(server.start());
    UserFolder folder(Unique("ftp-names"));
    // The quotes keep the blank in "sub dir" together. The new folder belongs to whoever runs the
    // test, so ownership passes to the upload account, which could not write there otherwise.
    runCommand("mkdir -p '" + folder.path() + "/sub dir' && chown -R veskupload '" + folder.path() + "'");
    // 3,000,007 bytes is an odd size, so the last block is a short one; a dropped or padded tail
    // would change the hash.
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
        // Declared before the client and the task, so it is destroyed after both: the client is
        // given a bare pointer to it.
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
        // toStdString gives UTF-8, so "ü" is looked for as the bytes c3 bc; a name sent in another
        // encoding would land under a different file name.
        const std::string arrived = c.where + "/" + c.name.toStdString();
        EXPECT_EQ(Sha256OfFile(arrived), Sha256OfFile(data));
        // The login folder lies outside the UserFolder, so this file is removed by hand.
        if (c.dir.isEmpty()) ::unlink(arrived.c_str());
    }
}

TEST_F(Transfer, FtpFailuresAreToldApart) {
    Vsftpd server;
    ASSERT_TRUE(server.start());
    auto wrong = FtpClient(server.port(), "not-the-password");
    EXPECT_FALSE(wrong->Connect());
    // Nothing listens on a free port, so this fails at the TCP connection, before any login.
    auto refused = FtpClient(freeTcpPort());
    EXPECT_FALSE(refused->Connect());
    auto ok = FtpClient(server.port());
    ASSERT_TRUE(ok->Connect());
    EXPECT_FALSE(ok->ChangeRemoteDir("no-such-folder-here"));
    // A line break inside the folder name would end the FTP command early and make "DELE x" a
    // second command.
    EXPECT_FALSE(ok->ChangeRemoteDir("bad\r\nDELE x"));
    // Here the failure is a null pointer and not a task that fails later, so callers must check it
    // before Run.
    EXPECT_EQ(ok->PutFileAsync("/nonexistent", "a\nb"), nullptr);
    for (const QString& text : {wrong->LastErrorText(), ok->LastErrorText()})
        EXPECT_FALSE(text.contains(kUploadPassword));
}

TEST_F(Transfer, SftpUploadsIntoRelativeAndAbsoluteFolders) {
    Sshd server;
    ASSERT_TRUE(server.start());
    UserFolder folder(Unique("sftp-names"));
    const std::string data = MakeFile(local, "source.bin", 2 * 1000 * 1000 + 3);
    std::atomic<int> asks{0};
    auto sftp = SftpClient(local, &asks, true);
    ASSERT_TRUE(sftp->Connect("127.0.0.1", server.port()));
    // The store holds no key for this server yet, so the first connection asks exactly once.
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
        // The remote path comes first here and the local file second, the reverse of PutFileAsync.
        // The folder is part of the remote path, as SFTP has no ChangeRemoteDir step.
        std::unique_ptr<CkTask> task(sftp->UploadFileByNameAsync(c.remote, QString::fromStdString(data)));
        ASSERT_TRUE(task && task->Run());
        ASSERT_TRUE(WaitFinished(task.get(), 60000));
        EXPECT_EQ(task->get_StatusInt(), CkTask::kCompleted) << task->ResultErrorText().toStdString();
        EXPECT_EQ(Sha256OfFile(c.arrived), Sha256OfFile(data));
    }
    // A missing remote folder is not noticed when the task is made: it still starts, and the error
    // arrives as its final status.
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
    // The connection ended before the server could present a key, so there was nothing to ask
    // about.
    EXPECT_EQ(refused->get_HostKeyResult(), CkSFtp::kKeyNone);
    EXPECT_EQ(asks.load(), 0);
    auto wrong = SftpClient(local, &asks, true);
    // The host key is settled before the login, so Connect succeeds and only the password step
    // fails.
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
    // Declining leaves the store empty but present, readable and writable by its owner alone.
    struct stat st {};
    ASSERT_EQ(::stat(store.toLocal8Bit().constData(), &st), 0) << "made before the first connection";
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(store).size(), 0);

    auto first = SftpClient(local, &asks, true);
    ASSERT_TRUE(first->Connect("127.0.0.1", server.port()));
    // The declined key was not remembered, so the same server is asked about again: 1 becomes 2.
    EXPECT_EQ(asks.load(), 2);
    const std::string line = ReadText(store.toStdString());
    // rfind with position 0 matches only at the start, so 0 means the line begins with this host,
    // port and key type.
    EXPECT_EQ(line.rfind("[127.0.0.1]:" + std::to_string(server.port()) + " ssh-ed25519 ", 0), 0u) << line;

    auto second = SftpClient(local, &asks, true);
    ASSERT_TRUE(second->Connect("127.0.0.1", server.port()));
    EXPECT_EQ(asks.load(), 2) << "a known key is not asked about again";
    ASSERT_TRUE(second->AuthenticatePw(kUploadUser, kUploadPassword));

    ASSERT_TRUE(server.restart(true));
    // Taken after the restart and the earlier login, so that only lines caused by the next client
    // are searched.
    const size_t logBefore = server.log().size();
    auto changed = SftpClient(local, &asks, true);
    EXPECT_FALSE(changed->Connect("127.0.0.1", server.port()));
    EXPECT_EQ(changed->get_HostKeyResult(), CkSFtp::kKeyChanged);
    EXPECT_FALSE(changed->AuthenticatePw(kUploadUser, kUploadPassword));
    EXPECT_EQ(asks.load(), 2) << "a changed key is refused without asking";
    // The checks below look for absent text, so they would pass too easily if the server had not
    // yet written its log.
    QThread::msleep(300);
    const std::string after = server.log().substr(logBefore);
    EXPECT_EQ(after.find("password"), std::string::npos) << after;
    EXPECT_EQ(after.find(kUploadUser), std::string::npos) << after;
}

}  // namespace
