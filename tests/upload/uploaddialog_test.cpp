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
#include "publish.h"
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
    // `typed`, when given, is typed into the file-name field after the file is chosen.
    QString Send(Upload& d, const std::string& path, int codecRow, bool bwf,
                 const char* password = kUploadPassword, const QString& typed = QString()) {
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
        if (!typed.isEmpty()) {
            // QTest types ASCII only; the field takes the whole text as a paste would.
            d.form()->filename->clear();
            d.form()->filename->insert(typed);
        }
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

// Every codec the build encodes, for a recording and a play list, by both protocols, into
// relative, absolute and empty directories and through URL paths.
TEST_F(UploadDialog, FilesAndPlayListsArriveAsRenderedByFtpAndSftp) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start());
    Sshd ssh;
    ASSERT_TRUE(ssh.start());
    UserFolder folder(Unique("dialog"));
    runCommand("mkdir -p '" + folder.path() + "/base/in' && chown -R veskupload '" + folder.path() + "'");
    const QString rel = QString::fromStdString(folder.relative());
    const QString abs = QString::fromStdString(folder.path());
    KeyAnswerer answer(true);
    int round = 0;
    for (bool sftp : {false, true}) {
        for (const char* source : {"wav", "lpl"}) {
            struct Codec {
                int row;
                bool bwf;
                const char* extension;
            } codecs[] = {{1, false, ".mp2"}, {1, true, ".bwf"}, {2, false, ".wav"}};
            for (const Codec& codec : codecs) {
                const int variant = round++ % 4;
                const QString host = QString("127.0.0.1:%1").arg(sftp ? ssh.port() : ftp.port());
                QString url = sftp ? "sftp://" + host : (variant == 1 ? "FTP://" + host : host);
                QString directory = variant == 0 ? rel : (variant == 1 ? abs : (variant == 2 ? "in" : ""));
                std::string where = variant == 2 ? folder.path() + "/base/in" : folder.path();
                if (variant == 2)
                    url = sftp ? "SFTP://" + host + abs + "/base" : "ftp://" + host + "/" + rel + "/base";
                // Into the login folder itself under a typed name that is unique to this run; the
                // typed folder part is dropped, spaces and "#%?" and UTF-8 stay.
                QString typed;
                QString base = std::string(source) == "wav" ? "take one" : "show";
                if (variant == 3) {
                    base = QString::fromUtf8("x y#%?\xc3\xbc-") + QString::number(getpid()) + "-" +
                           QString::number(round);
                    typed = "../sub/" + base;
                    where = kUploadHome;
                }
                const QString name = base + codec.extension;
                SCOPED_TRACE((url + " [" + directory + "] " + name).toStdString());
                SetServer(url, directory);
                Upload d;
                const std::string path = std::string(source) == "wav" ? wav : dir.file("show.lpl");
                EXPECT_EQ(Send(d, path, codec.row, codec.bwf, kUploadPassword, typed),
                          "Upload ready: " + name);
                const std::string arrived = where + "/" + name.toStdString();
                if (!codec.bwf) {
                    EXPECT_EQ(Sha256OfFile(arrived),
                              Reference(path, codec.row == 1 ? 0 : 10,
                                        d.form()->bitrate->currentText().toInt(), base));
                } else {
                    // The broadcast wave header carries the time of the render: a RIFF file with a
                    // bext chunk and the MPEG data is what must arrive.
                    const std::vector<uint8_t> bytes = readFile(arrived);
                    ASSERT_GT(bytes.size(), 700u);
                    EXPECT_EQ(memcmp(bytes.data(), "RIFF", 4), 0);
                    EXPECT_EQ(memcmp(bytes.data() + 12, "bext", 4), 0);
                }
                EXPECT_EQ(addresses.last(), url) << "the credentials are asked for the chosen address";
                EXPECT_TRUE(QDir(QDir::tempPath()).entryList({name}).isEmpty());
                ::unlink(arrived.c_str());
            }
        }
    }
    ASSERT_EQ(answer.texts.size(), 1) << "one question for the one SSH server";
    EXPECT_TRUE(answer.texts[0].startsWith(
        QString("Unknown host key for 127.0.0.1:%1\nssh-ed25519 SHA256:").arg(ssh.port())))
        << answer.texts[0].toStdString();
    EXPECT_TRUE(answer.texts[0].endsWith("\nTrust this server and remember its key?"));
    EXPECT_TRUE(QFile::exists(inipath + "sftp_known_hosts"));
}

TEST_F(UploadDialog, HostKeyRefusalsEndInTheirStatus) {
    Sshd ssh;
    ASSERT_TRUE(ssh.start());
    SetServer(QString("sftp://127.0.0.1:%1").arg(ssh.port()), "");
    const QString store = inipath + "sftp_known_hosts";
    {
        KeyAnswerer answer(false);
        Upload d;
        EXPECT_EQ(Send(d, wav, 2, false), "Host key not accepted");
        EXPECT_EQ(answer.texts.size(), 1);
        EXPECT_EQ(QFileInfo(store).size(), 0);
    }
    {
        KeyAnswerer answer(true);
        Upload d;
        EXPECT_EQ(Send(d, wav, 2, false, kUploadPassword, "key-" + QString::number(getpid())),
                  "Upload ready: key-" + QString::number(getpid()) + ".wav");
        ::unlink((std::string(kUploadHome) + "/key-" + std::to_string(getpid()) + ".wav").c_str());
        EXPECT_EQ(answer.texts.size(), 1);
    }
    ASSERT_TRUE(ssh.restart(true));
    const size_t logBefore = ssh.log().size();
    {
        KeyAnswerer answer(true);
        Upload d;
        EXPECT_EQ(Send(d, wav, 2, false), "Host key of 127.0.0.1 has changed: not connected");
        EXPECT_TRUE(answer.texts.isEmpty()) << "a changed key is refused without asking";
    }
    QThread::msleep(300);
    EXPECT_EQ(ssh.log().substr(logBefore).find(kUploadUser), std::string::npos) << "no log-in attempt";
}

TEST_F(UploadDialog, RefusedRendersUploadNothing) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start());
    SetServer(QString("127.0.0.1:%1").arg(ftp.port()), "");
    {
        Upload d;
        EXPECT_EQ(Send(d, wav, 0, false), "No encoder for this codec in this program");
    }
    {
        // The live stream holds the one Layer II encoder.
        ASSERT_TRUE(publish::ClaimLayerII(publish::kLayerIILive));
        Upload d;
        EXPECT_EQ(Send(d, wav, 1, false), "MP2 is in use by the live stream");
        publish::ReleaseLayerII(publish::kLayerIILive);
    }
    {
        // A play list whose file is missing loads nothing: Send stays off and refuses.
        QSettings list(QString::fromStdString(dir.file("broken.lpl")), QSettings::IniFormat);
        list.setValue("size/size", 1);
        list.setValue("item_0/name", "gone.wav");
        list.sync();
        Upload d;
        d.show();
        d.init(QString::fromStdString(dir.file("broken.lpl")));
        EXPECT_FALSE(d.form()->Send->isEnabled());
        d.on_Send_clicked();
        EXPECT_EQ(d.form()->statustext->text(), "Nothing to render");
    }
    {
        const std::string empty = dir.file("empty.wav");
        ASSERT_TRUE(writeWav16(empty, {}, 48000, 2));
        Upload d;
        EXPECT_EQ(Send(d, empty, 2, false), "Can not read the audio file");
    }
    EXPECT_EQ(ftp.log().find("STOR"), std::string::npos) << ftp.log();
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
        {ftpHost, "", 2, "not-the-password", "Can not connect"},
        {QString("sftp://127.0.0.1:%1").arg(ssh.port()), "", 2, "not-the-password", "Can not log in"},
        {ftpHost, "missing-folder", 2, kUploadPassword, "Can not change to directory missing-folder"},
        {QString("127.0.0.1:%1").arg(freeTcpPort()), "", 2, kUploadPassword, "Can not connect"},
        {QString("sftp://127.0.0.1:%1").arg(freeTcpPort()), "", 2, kUploadPassword, "Can not connect"},
        {"http://127.0.0.1/", "", 2, kUploadPassword, "Server address not valid"},
        {"user@127.0.0.1", "", 2, kUploadPassword, "Server address not valid"},
        {ftpHost, "evil\r\nDELE x", 2, kUploadPassword,
         "Line breaks, folders and empty names are not allowed in the file name or directory"},
    };
    KeyAnswerer answer(true);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.url + " " + c.status).toStdString());
        SetServer(c.url, c.directory);
        Upload d;
        EXPECT_EQ(Send(d, wav, c.row, false, c.password), c.status);
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_FALSE(d.form()->Stop->isEnabled());
        EXPECT_EQ(d.form()->Exit->text(), "Done");
    }
    const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find(kUploadPassword), std::string::npos);
    EXPECT_EQ(out.find("not-the-password"), std::string::npos);
    // Nothing of the password reaches the settings file either.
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

}  // namespace

namespace {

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
    // The server saw the transfer end before the file was complete (it still reads what its
    // socket had buffered).
    ASSERT_TRUE(WaitUntil([&] { return ftp.log().find(" UPLOAD: ") != std::string::npos; }, 60000)) << ftp.log();
    EXPECT_LT(QFileInfo(QString::fromStdString(folder.path() + "/long.wav")).size(), 20 * 48000 * 4 + 44);
}

}  // namespace
