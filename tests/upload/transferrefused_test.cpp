// A server that refuses an upload after taking it (its disk or quota is full) resets the data
// connection and answers on the control connection: the upload ends at once with that answer,
// also when the client had handed the whole file to its socket and part of it never left.
#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "UploadWait.h"

namespace {

// Well below the 15 s the client waits on a data connection that stopped moving.
constexpr qint64 kPromptMs = 10000;

TEST_F(Transfer, AServerThatRefusesTheFileEndsTheUploadAtOnceWithItsAnswer) {
    struct Case {
        const char* what;
        bool vsftpd;     // else the scripted server
        qint64 bytes;    // the file
        long long take;  // scripted: what the server reads before it resets (-1 all); vsftpd: its file limit
        double pauseS;   // scripted: the wait before the reset
        const char* reply;
        bool keepOpen;  // scripted: answers without resetting the data connection
    } cases[] = {
        {"552 once the whole file arrived", false, 600 * 1000, 600 * 1000, 0,
         "552 Exceeded storage allocation", false},
        {"552 with the file's end still queued", false, 1200 * 1000, 400 * 1000, 1.0,
         "552 Exceeded storage allocation", false},
        {"426 with the file's end still queued", false, 1200 * 1000, 400 * 1000, 1.0,
         "426 Connection closed; transfer aborted.", false},
        {"552 while the data connection stays open", false, 1200 * 1000, 400 * 1000, 1.0,
         "552 Exceeded storage allocation", true},
        // More than any send queue holds: the client is still handing the file over.
        {"552 while the data connection stays open and most of the file is still to send", false,
         24 * 1000 * 1000, 400 * 1000, 1.0, "552 Exceeded storage allocation", true},
        // vsftpd itself, over its file size limit: it stops reading, closes the data connection
        // with what it has not read (a reset) and answers 451.
        {"vsftpd full, the file handed over", true, 400 * 1000, 64 * 1024, 0,
         "451 Failure writing to local file.", false},
        {"vsftpd full while the file is still sent", true, 16 * 1000 * 1000, 64 * 1024, 0,
         "451 Failure writing to local file.", false},
    };
    UserFolder folder(Unique("refused"));
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string data = MakeFile(local, "file" + std::to_string(round++) + ".bin", c.bytes);
        Vsftpd real;
        RefusingFtp scripted;
        int port = 0;
        if (c.vsftpd) {
            ASSERT_TRUE(real.start(0, c.take));
            port = real.port();
        } else {
            ASSERT_TRUE(scripted.start(c.reply, c.take, c.pauseS, c.keepOpen));
            port = scripted.port();
        }
        std::unique_ptr<CkFtp2> ftp = FtpClient(port);
        ASSERT_TRUE(ftp->Connect()) << ftp->LastErrorText().toStdString();
        if (c.vsftpd) ASSERT_TRUE(ftp->ChangeRemoteDir(QString::fromStdString(folder.relative())));
        std::unique_ptr<CkTask> task(ftp->PutFileAsync(QString::fromStdString(data), "refused.bin"));
        ASSERT_TRUE(task);
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(task->Run());
        ASSERT_TRUE(WaitFinished(task.get(), 60000));
        const qint64 took = t.elapsed();
        EXPECT_LT(took, kPromptMs) << task->ResultErrorText().toStdString();
        EXPECT_EQ(task->get_StatusInt(), CkTask::kFailed);
        EXPECT_EQ(task->ResultErrorText(), QString(c.reply));
        EXPECT_EQ(task->ServerAnswer(), QString(c.reply));
        std::printf("%s: ended after %lld ms: %s\n", c.what, (long long)took,
                    task->ResultErrorText().toStdString().c_str());
        // vsftpd logs the failed upload only after it has answered.
        if (c.vsftpd)
            EXPECT_TRUE(WaitUntil([&] { return real.log().find("FAIL UPLOAD") != std::string::npos; }, 30000))
                << real.log();
    }
}

}  // namespace

// A server that refuses the file at STOR (a folder the account may not write, no room) answers
// before any data: the upload ends with that reply, made fit for a status line (control
// characters become blanks, invalid UTF-8 a replacement character, at most 300 bytes cut before a
// character that would not fit), and neither a command nor the password is ever part of it.
TEST_F(Transfer, ARefusalAtStorEndsTheUploadWithTheServersWords) {
    const std::string euros = [] {
        std::string text;
        for (int i = 0; i < 150; i++) text += "\xe2\x82\xac";  // "€", three bytes
        return text;
    }();
    struct Case {
        const char* what;
        std::string reply;  // as the scripted server sends it; empty: vsftpd into a folder of root's
        std::string shown;
    } cases[] = {
        {"550", "550 Permission denied.", "550 Permission denied."},
        {"452", "452 Insufficient storage space.", "452 Insufficient storage space."},
        {"553", "553 Could not create file.", "553 Could not create file."},
        {"multi-line reply", "553-This folder\n553 is not yours.", "553 is not yours."},
        {"control characters", "550 Bad\x1b[31m name\x07\there\x7f!", "550 Bad [31m name  here !"},
        {"C1 control character",
         "550 a\xc2\x9b"
         "2Jb",
         "550 a 2Jb"},
        {"no UTF-8", "550 caf\xe9 ferm\xe9", "550 caf\xef\xbf\xbd ferm\xef\xbf\xbd"},
        {"long multi-byte text", "452 " + euros, "452 " + euros.substr(0, 98 * 3)},
        {"vsftpd, a folder the account may not write", "", "553 Could not create file."},
    };
    UserFolder folder(Unique("stor-refused"));
    // The user may enter the folder but not write in it.
    const std::string closed = folder.path() + "/closed";
    ASSERT_EQ(
        runCommand("mkdir -p '" + closed + "' && chown root '" + closed + "' && chmod 755 '" + closed + "'"),
        0);
    const std::string data = MakeFile(local, "refused.bin", 200 * 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vsftpd real;
        RefusingFtp scripted;
        const bool vsftpd = c.reply.empty();
        if (vsftpd)
            ASSERT_TRUE(real.start());
        else
            ASSERT_TRUE(scripted.startRefusingStor(c.reply));
        std::unique_ptr<CkFtp2> ftp = FtpClient(vsftpd ? real.port() : scripted.port());
        ASSERT_TRUE(ftp->Connect()) << ftp->LastErrorText().toStdString();
        if (vsftpd) ASSERT_TRUE(ftp->ChangeRemoteDir(QString::fromStdString(folder.relative() + "/closed")));
        std::unique_ptr<CkTask> task(ftp->PutFileAsync(QString::fromStdString(data), "refused.bin"));
        ASSERT_TRUE(task);
        ASSERT_TRUE(task->Run());
        ASSERT_TRUE(WaitFinished(task.get(), 60000));
        EXPECT_EQ(task->get_StatusInt(), CkTask::kFailed);
        EXPECT_EQ(task->ServerAnswer().toStdString(), c.shown);
        EXPECT_EQ(task->ResultErrorText().toStdString(), c.shown);
        EXPECT_LE(task->ServerAnswer().toUtf8().size(), 300);
        EXPECT_FALSE(task->ServerAnswer().contains(kUploadPassword));
        EXPECT_FALSE(task->ServerAnswer().contains("STOR"));
        if (vsftpd) EXPECT_FALSE(QFile::exists(QString::fromStdString(closed + "/refused.bin")));
    }
}
