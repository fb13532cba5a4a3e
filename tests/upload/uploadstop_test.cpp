// The dialog "FTP" while it works: Stop during conversion, connection and transfer, a server
// stopped or killed mid-transfer or refusing the file it took, a transfer that goes on while the
// dialog is hidden and ends with the dialog.
#include <gtest/gtest.h>

#include "../control/GuiTestSupport.h"
#include "UploadDialogFixture.h"

using namespace vesktest;

namespace {

TEST_F(UploadDialog, StopAndDeadServersEndInTheirStatus) {
    UserFolder folder(Unique("dialog-stop"));
    const std::string longWav = dir.file("long.wav");
    ASSERT_TRUE(writeWav16(longWav, sine16(48000, 2, 20.0, 440.0, -12.0), 48000, 2));
    struct Case {
        const char* what;
        int signalAt;      // 0 Stop while converting, 1 at connecting, 2 during the transfer
        int serverSignal;  // sent to the server tree at that moment; 0 none
        bool stop;         // click Stop then
        QString status;
    } cases[] = {
        {"stop in conversion", 0, 0, true, "Stopped"},
        {"stop while connecting to a stopped server", 1, SIGSTOP, true, "Stopped"},
        {"stop during the transfer", 2, 0, true, "FTP cancelled"},
        {"server killed during the transfer", 2, SIGKILL, false, "FTP error"},
        {"server stopped during the transfer", 2, SIGSTOP, false, "FTP error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vsftpd ftp;
        ASSERT_TRUE(ftp.start(300000));  // about 13 s for the file
        SetServer(QString("127.0.0.1:%1").arg(ftp.port()), QString::fromStdString(folder.relative()));
        Upload d;
        bool acted = false;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const QString s = d.form()->statustext->text();
            const bool now = (c.signalAt == 0 && d.busyState() == 1) ||
                             (c.signalAt == 1 && s == "Connecting...") ||
                             (c.signalAt == 2 && d.transferRunning() && d.form()->progressBar->value() > 0);
            if (acted || !now) return;
            acted = true;
            if (c.serverSignal) ftp.signal(c.serverSignal);
            if (c.stop) QTest::mouseClick(d.form()->Stop, Qt::LeftButton);
        });
        watch.start();
        const QString status = Send(d, longWav, 2, false);
        watch.stop();
        EXPECT_TRUE(acted);
        EXPECT_EQ(status, c.status);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.path() + "/long.wav")) && c.signalAt < 2);
        ::unlink((folder.path() + "/long.wav").c_str());
    }
}

// A server behind a slow link (150 KB/s, as a mobile uplink) takes the rendered file longer than
// the 15 s the client waits for an answer after handing over its last byte: the dialog says the
// upload is ready once the server has it all, and its bar never runs ahead of the server.
TEST_F(UploadDialog, SlowServerReportsTheUploadReadyWhenItHasTheFile) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start(150000));
    UserFolder folder(Unique("dialog-slow"));
    SetServer(QString("127.0.0.1:%1").arg(ftp.port()), QString::fromStdString(folder.relative()));
    const std::string slowWav = dir.file("slow.wav");
    ASSERT_TRUE(writeWav16(slowWav, sine16(48000, 2, 13.0, 440.0, -12.0), 48000, 2));
    const std::string arrived = folder.path() + "/slow.wav";
    const qint64 bytes = 13 * 48000 * 4 + 44;
    Upload d;
    long long ahead = 0;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!d.transferRunning()) return;
        const long long shown = d.form()->progressBar->value() * bytes / d.form()->progressBar->maximum();
        const long long taken = QFileInfo(QString::fromStdString(arrived)).size() + ftp.unreadBytes();
        ahead = std::max(ahead, shown - taken);
    });
    watch.start();
    EXPECT_EQ(Send(d, slowWav, 2, false), "Upload ready: slow.wav");
    watch.stop();
    EXPECT_EQ(QFileInfo(QString::fromStdString(arrived)).size(), bytes);
    EXPECT_LT(ahead, 256 * 1024) << "the bar ran ahead of the server by " << ahead << " bytes";
}

// A server that takes the file and then refuses it (disk or quota full) resets the data connection
// and answers: the dialog shows that answer at once, also when part of the file was still queued
// in the client's socket, instead of an error after the 15 s the client waits on a stalled end.
// A server that keeps the file still ends in "Upload ready".
TEST_F(UploadDialog, ARefusedFileIsReportedAtOnceInTheServersWords) {
    struct Case {
        const char* what;
        const char* reply;  // the refusing server's; none: vsftpd keeps the file
        long long take;     // what the refusing server reads of the 576 KB file
        bool keepOpen;
    } cases[] = {
        {"552 with the file's end still queued", "552 Exceeded storage allocation", 100 * 1000, false},
        {"426 with the file's end still queued", "426 Connection closed; transfer aborted.", 100 * 1000,
         false},
        {"552 after the whole file", "552 Exceeded storage allocation", -1, false},
        {"552 with the data connection left open", "552 Exceeded storage allocation", 100 * 1000, true},
        {"kept by vsftpd", nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefusingFtp refusing;
        Vsftpd keeping;
        UserFolder folder(Unique("dialog-refused"));
        if (c.reply) {
            ASSERT_TRUE(refusing.start(c.reply, c.take, 1.0, c.keepOpen));
            SetServer(QString("127.0.0.1:%1").arg(refusing.port()), QString());
        } else {
            ASSERT_TRUE(keeping.start());
            SetServer(QString("127.0.0.1:%1").arg(keeping.port()), QString::fromStdString(folder.relative()));
        }
        Upload d;
        QElapsedTimer sending;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (d.transferRunning() && !sending.isValid()) sending.start();
        });
        watch.start();
        const QString status = Send(d, wav, 2, false);
        watch.stop();
        ASSERT_TRUE(sending.isValid());
        EXPECT_LT(sending.elapsed(), 10000) << status.toStdString();
        EXPECT_EQ(status, c.reply ? "FTP error: " + QString(c.reply) : QString("Upload ready: take one.wav"));
        if (!c.reply)
            EXPECT_EQ(Sha256OfFile(folder.path() + "/take one.wav"),
                      Reference(wav, 10, d.form()->bitrate->currentText().toInt(), "take one"));
    }
}

// Hidden, the dialog goes on uploading; destroyed, it cancels the transfer and waits for it.
TEST_F(UploadDialog, TransferGoesOnHiddenAndEndsWithTheDialog) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start(300000));
    UserFolder folder(Unique("dialog-hide"));
    SetServer(QString("127.0.0.1:%1").arg(ftp.port()), QString::fromStdString(folder.relative()));
    const std::string longWav = dir.file("long.wav");
    ASSERT_TRUE(writeWav16(longWav, sine16(48000, 2, 20.0, 440.0, -12.0), 48000, 2));
    auto* d = new Upload;
    QObject::connect(d, &Upload::hideme, d, &QWidget::hide, Qt::QueuedConnection);
    QObject::connect(
        d, &Upload::GetUploadCredentials, d,
        [](QString* user, QString* pw, QString) {
            *user = kUploadUser;
            *pw = kUploadPassword;
        },
        Qt::DirectConnection);
    d->show();
    d->init(QString::fromStdString(longWav));
    d->form()->codec->setCurrentIndex(2);
    d->on_codec_activated(2);
    QTest::mouseClick(d->form()->Send, Qt::LeftButton);
    ASSERT_TRUE(d->transferRunning());
    EXPECT_EQ(d->form()->Exit->text(), "Hide");
    EXPECT_FALSE(d->form()->Send->isEnabled());
    QTest::mouseClick(d->form()->Exit, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !d->isVisible(); }, 10000));
    ASSERT_TRUE(WaitUntil([&] { return d->form()->progressBar->value() >= 10; }, 60000));
    EXPECT_TRUE(d->transferRunning());
    EXPECT_EQ(d->form()->statustext->text(), "Uploading: long.wav");
    delete d;
    // The server saw the transfer break off ("426 Failure reading network stream") before the
    // file was complete: what had not left was dropped, not sent after the end.
    ASSERT_TRUE(WaitUntil([&] { return ftp.log().find("\"426 ") != std::string::npos; }, 60000)) << ftp.log();
    EXPECT_LT(QFileInfo(QString::fromStdString(folder.path() + "/long.wav")).size(), 20 * 48000 * 4 + 44);
}

}  // namespace
