// A server that refuses an upload after taking it (its disk or quota is full) resets the data
// connection and answers on the control connection: the upload ends at once with that answer,
// also when the client had handed the whole file to its socket and part of it never left.
#include <gtest/gtest.h>

#include "TransferFixture.h"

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
        if (c.vsftpd) EXPECT_NE(real.log().find("FAIL UPLOAD"), std::string::npos);
    }
}

}  // namespace
