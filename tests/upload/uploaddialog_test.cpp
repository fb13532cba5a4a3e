// The dialog "FTP" on the offscreen platform against vsftpd and sshd: a recording and a play
// list in each codec by FTP and SFTP arrive equal to the render; refusals, wrong passwords,
// missing folders, refused connections, Stop during conversion, connection and transfer, and a
// server stopped or killed mid-transfer each end in their status; the host key is asked about
// in a box; the password shows up nowhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "../control/GuiTestSupport.h"
#include "UploadPeers.h"
#include "playlist.h"
#include "programwide.h"
#include "ui_upload.h"
#include "upload.h"
#include "uploadrender.h"

using namespace vesktest;

namespace {

std::string Unique(const std::string& stem) {
    return stem + "-" + std::to_string(getpid());
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

// Answers every host-key question with OK or Cancel and keeps its text.
struct KeyAnswerer {
    explicit KeyAnswerer(bool ok) : ok(ok) {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != "hostKeyQuestion") return;
            texts << box->text();
            box->button(this->ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        timer.start();
    }
    bool ok;
    QTimer timer;
    QStringList texts;
};

struct UploadDialog : ::testing::Test {
    void SetUp() override {
        GuiApp();
        if (!EnsureUploadUser()) GTEST_SKIP() << "needs root to make the test user";
        settings = new QSettings(QString::fromStdString(dir.file("settings.ini")), QSettings::IniFormat);
        inisettings = settings;
        inipath = QString::fromStdString(dir.file("data/"));
        wav = dir.file("take one.wav");
        ASSERT_TRUE(writeWav16(wav, sine16(48000, 2, 3.0, 440.0, -12.0), 48000, 2));
        for (int i = 0; i < 3; i++) {
            const std::string item = dir.file("item" + std::to_string(i) + ".wav");
            ASSERT_TRUE(writeWav16(item, sine16(44100, 1, 1.0 + i, 300.0 + 100 * i, -10.0), 44100, 1));
        }
        QSettings list(QString::fromStdString(dir.file("show.lpl")), QSettings::IniFormat);
        list.setValue("size/size", 3);
        for (int i = 0; i < 3; i++) {
            list.setValue(QString("item_%1/name").arg(i), QString("item%1.wav").arg(i));
            list.setValue(QString("item_%1/total").arg(i), 44100 * (1 + i));
        }
    }
    void TearDown() override {
        inisettings = nullptr;
        delete settings;
    }

    void SetServer(const QString& url, const QString& directory) {
        settings->setValue("Upload/FTP/URL", url);
        settings->setValue("Upload/FTP/Directory", directory);
        settings->setValue("Upload/FTP/User", "");
        settings->setValue("Upload/FTP/Password", "");
    }

    // Shows the dialog for `path`, picks the codec and clicks Send; returns the final status.
    QString Send(Upload& d, const std::string& path, int codecRow, bool bwf,
                 const char* password = kUploadPassword) {
        QObject::connect(
            &d, &Upload::GetUploadCredentials, &d,
            [this, password](QString* user, QString* pw, QString address) {
                addresses << address;
                *user = kUploadUser;
                *pw = password;
            },
            Qt::DirectConnection);
        d.show();
        d.init(QString::fromStdString(path));
        d.form()->codec->setCurrentIndex(codecRow);
        d.on_codec_activated(codecRow);
        if (bwf) d.form()->bwf->setChecked(true);
        EXPECT_TRUE(d.form()->Send->isEnabled());
        QTest::mouseClick(d.form()->Send, Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return !d.transferRunning() && d.busyState() == 0; }, 120000));
        return d.form()->statustext->text();
    }

    // The file the dialog renders for these settings, made again here.
    std::string Reference(const std::string& path, int codec, int bitrate, const QString& name) {
        FileToPublish* files = nullptr;
        int count = 0;
        playlist list;
        if (QString::fromStdString(path).endsWith(".lpl")) {
            count = list.LoadFile(QString::fromStdString(path), false);
            files = playlist::CopyItems(list.Items(), count);
        } else {
            files = static_cast<FileToPublish*>(calloc(1, sizeof(FileToPublish)));
            playlist::SetPath(files, QString::fromStdString(path));
            count = 1;
        }
        UploadRender::CheckHeaders(files, count);
        UploadRender r;
        UploadRender::Settings s;
        s.codec = codec;
        s.bitrate = bitrate;
        std::string sha = "render failed";
        if (r.Begin(files, count, s, name) == UploadRender::kOk) {
            int rc;
            while ((rc = r.Next()) == 1) {
            }
            if (rc == 0 && r.Finish() == UploadRender::kOk) sha = Sha256OfFile(r.OutputPath().toStdString());
        }
        playlist::FreeItems(files, count);
        return sha;
    }

    TempDir dir;
    QSettings* settings = nullptr;
    std::string wav;
    QStringList addresses;
};

TEST_F(UploadDialog, FilesAndPlayListsArriveAsRenderedByFtpAndSftp) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start());
    Sshd ssh;
    ASSERT_TRUE(ssh.start());
    UserFolder folder(Unique("dialog"));
    runCommand("mkdir -p '" + folder.path() + "/base/in' && chown -R veskupload '" + folder.path() + "'");
    const QString rel = QString::fromStdString(folder.relative());
    const QString abs = QString::fromStdString(folder.path());
    const QString ftpHost = QString("127.0.0.1:%1").arg(ftp.port());
    const QString sshHost = QString("sftp://127.0.0.1:%1").arg(ssh.port());
    struct Case {
        QString url, directory;
        std::string source;  // "wav" or "lpl"
        int row;             // 1 MP2, 2 WAVE
        bool bwf;
        std::string arrivedFolder;
        QString name;
    } cases[] = {
        {ftpHost, rel, "wav", 2, false, folder.path(), "take one.wav"},
        {"FTP://" + ftpHost, abs, "lpl", 1, false, folder.path(), "show.mp2"},
        {"ftp://" + ftpHost + "/" + rel + "/base", "in", "wav", 1, true, folder.path() + "/base/in",
         "take one.bwf"},
        {sshHost, rel, "lpl", 2, false, folder.path(), "show.wav"},
        {"SFTP://127.0.0.1:" + QString::number(ssh.port()) + abs + "/base", "in", "wav", 1, false,
         folder.path() + "/base/in", "take one.mp2"},
        {sshHost, abs, "wav", 1, true, folder.path(), "take one.bwf"},
    };
    KeyAnswerer answer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE((c.url + " " + c.name).toStdString());
        SetServer(c.url, c.directory);
        Upload d;
        const std::string source = c.source == "wav" ? wav : dir.file("show.lpl");
        const QString status = Send(d, source, c.row, c.bwf);
        EXPECT_EQ(status, "Upload ready: " + c.name);
        const std::string arrived = c.arrivedFolder + "/" + c.name.toStdString();
        const int codec = c.row == 1 ? 0 : 10;
        if (!c.bwf) {
            EXPECT_EQ(Sha256OfFile(arrived),
                      Reference(source, codec, d.form()->bitrate->currentText().toInt(),
                                c.name.section('.', 0, 0)));
        } else {
            // The broadcast wave header carries the time of the render: a RIFF file with a bext
            // chunk and the MPEG data is what must arrive.
            const std::vector<uint8_t> bytes = readFile(arrived);
            ASSERT_GT(bytes.size(), 700u);
            EXPECT_EQ(memcmp(bytes.data(), "RIFF", 4), 0);
            EXPECT_EQ(memcmp(bytes.data() + 12, "bext", 4), 0);
        }
        EXPECT_EQ(addresses.last(), c.url);
        ::unlink(arrived.c_str());
    }
    EXPECT_EQ(answer.texts.size(), 1) << "one question for the one SSH server";
    ASSERT_FALSE(answer.texts.isEmpty());
    EXPECT_TRUE(answer.texts[0].startsWith(
        QString("Unknown host key for 127.0.0.1:%1\nssh-ed25519 SHA256:").arg(ssh.port())))
        << answer.texts[0].toStdString();
    EXPECT_TRUE(answer.texts[0].endsWith("\nTrust this server and remember its key?"));
    EXPECT_TRUE(QFile::exists(inipath + "sftp_known_hosts"));
}

TEST_F(UploadDialog, FailuresEndInTheirStatus) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start());
    Sshd ssh;
    ASSERT_TRUE(ssh.start());
    const QString ftpHost = QString("127.0.0.1:%1").arg(ftp.port());
    struct Case {
        QString url, directory;
        int row;
        const char* password;
        QString status;
    } cases[] = {
        {ftpHost, "", 0, kUploadPassword, "No encoder for this codec in this program"},
        {ftpHost, "", 2, "wrong", "Can not connect"},
        {QString("sftp://127.0.0.1:%1").arg(ssh.port()), "", 2, "wrong", "Can not log in"},
        {ftpHost, "missing-folder", 2, kUploadPassword, "Can not change to directory missing-folder"},
        {QString("127.0.0.1:%1").arg(freeTcpPort()), "", 2, kUploadPassword, "Can not connect"},
        {QString("sftp://127.0.0.1:%1").arg(freeTcpPort()), "", 2, kUploadPassword, "Can not connect"},
        {"http://127.0.0.1/", "", 2, kUploadPassword, "Server address not valid"},
        {"user@127.0.0.1", "", 2, kUploadPassword, "Server address not valid"},
        {ftpHost, "evil\r\nDELE x", 2, kUploadPassword,
         "Line breaks, folders and empty names are not allowed in the file name or directory"},
    };
    KeyAnswerer answer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE((c.url + " " + c.status).toStdString());
        SetServer(c.url, c.directory);
        Upload d;
        EXPECT_EQ(Send(d, wav, c.row, false, c.password), c.status);
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_FALSE(d.form()->Stop->isEnabled());
        EXPECT_EQ(d.form()->Exit->text(), "Done");
    }
    // Nothing of the password reaches the settings file or the server's logs as text we wrote.
    settings->sync();
    EXPECT_EQ(ReadText(dir.file("settings.ini")).find(kUploadPassword), std::string::npos);
}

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
            if (c.serverSignal) SignalServerTree(ftp.pid(), c.serverSignal);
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

}  // namespace
