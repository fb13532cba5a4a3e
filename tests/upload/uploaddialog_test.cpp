// The dialog "FTP" on the offscreen platform against vsftpd and sshd: a recording and a play
// list in each codec (and a recording of a long name in deep folders) by FTP and SFTP arrive
// equal to the render; refused renders, wrong
// passwords, missing folders, a file refused at STOR, refused connections and bad addresses end
// in their status; the host key is asked about in a box; the password shows up nowhere.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QScreen>
#include <QStandardItemModel>

#include "../control/GuiTestSupport.h"
#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "UploadDialogFixture.h"
#include "WithoutFileOverride.h"

using namespace vesktest;

namespace {

// A file name as the status line shows it: one too long for a line by its first and last 24
// UTF-16 units (one less where that would split a character), so that a name of 255 bytes never
// widens the dialog past the screen.
QString Shown(const QString& name) {
    if (name.size() <= 49) return name;
    const int head = name.at(23).isHighSurrogate() ? 23 : 24;
    const int tail = name.at(name.size() - 24).isLowSurrogate() ? 23 : 24;
    return name.left(head) + QChar(0x2026) + name.right(tail);
}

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
    // A recording with a 241-byte name in deep folders (a path of 600 bytes) goes as one codec.
    const std::string longName = "take " + std::string(232, 'l');
    const std::string longWav = longPath(dir.path(), 600, longName + ".wav");
    ASSERT_TRUE(writeWav16(longWav, sine16(48000, 2, 3.0, 440.0, -12.0), 48000, 2));
    int round = 0;
    for (bool sftp : {false, true}) {
        for (const std::string source : {"wav", "lpl", "long"}) {
            struct Codec {
                int row;
                bool bwf;
                const char* extension;
            } codecs[] = {{1, false, ".mp2"}, {1, true, ".bwf"}, {2, false, ".wav"}, {3, false, ".aac"}};
            for (const Codec& codec : codecs) {
                if (source == "long" && codec.row != 2) continue;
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
                QString base = source == "wav"   ? QString("take one")
                               : source == "lpl" ? QString("show")
                                                 : QString::fromStdString(longName);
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
                const std::string path = source == "wav"   ? wav
                                         : source == "lpl" ? dir.file("show.lpl")
                                                           : longWav;
                EXPECT_EQ(Send(d, path, codec.row, codec.bwf, kUploadPassword, typed),
                          "Upload ready: " + Shown(name));
                const std::string arrived = where + "/" + name.toStdString();
                if (!codec.bwf) {
                    EXPECT_EQ(Sha256OfFile(arrived),
                              Reference(path,
                                        codec.row == 1   ? 0
                                        : codec.row == 3 ? 25
                                                         : 10,
                                        d.form()->bitrate->currentText().toInt(), base));
                } else {
                    // The broadcast wave header carries the time of the render: a RIFF file with a
                    // bext chunk and the MPEG data is what must arrive.
                    const std::vector<uint8_t> bytes = readFile(arrived);
                    ASSERT_GT(bytes.size(), 700u);
                    EXPECT_EQ(memcmp(bytes.data(), "RIFF", 4), 0);
                    EXPECT_EQ(memcmp(bytes.data() + 12, "bext", 4), 0);
                }
                if (codec.row == 3) {
                    // What arrives is AAC-LC in ADTS that ffmpeg plays, as long as the source.
                    const std::string probe =
                        "ffprobe -v error -show_entries stream=codec_name,profile,sample_rate "
                        "-of csv=p=0 '" +
                        arrived + "'";
                    std::string out;
                    EXPECT_EQ(runCommand(probe, &out), 0);
                    EXPECT_EQ(out, "aac,LC,48000\n");
                    std::vector<int16_t> decoded;
                    ASSERT_TRUE(ffmpegDecode(arrived, 48000, 2, &decoded));
                    const double seconds = double(decoded.size()) / 2 / 48000;
                    EXPECT_NEAR(seconds, source == "lpl" ? 6.0 : 3.0, 0.1);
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

// A new installation: the codec offered first is one this build can send, so the first Send of
// a recording arrives without the codec being touched. AAC-HE is listed, disabled, with a tooltip.
TEST_F(UploadDialog, TheFirstSendOfANewInstallationArrivesWithTheDefaultCodec) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start());
    SetServer(QString("127.0.0.1:%1").arg(ftp.port()), "");
    ASSERT_FALSE(settings->contains("Upload/FTP/codec"));
    Upload d;
    QObject::connect(
        &d, &Upload::GetUploadCredentials, &d,
        [](QString* user, QString* pw, QString) {
            *user = kUploadUser;
            *pw = kUploadPassword;
        },
        Qt::DirectConnection);
    d.show();
    d.init(QString::fromStdString(wav));
    QComboBox* codec = d.form()->codec;
    EXPECT_EQ(codec->currentText(), "AAC-LC");
    auto* model = qobject_cast<QStandardItemModel*>(codec->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(0)->isEnabled());
    EXPECT_EQ(codec->itemText(0), "AAC-HE");
    EXPECT_EQ(codec->itemData(0, Qt::ToolTipRole).toString(), "AAC-HE cannot be sent by this build");
    for (int row = 1; row < codec->count(); row++) EXPECT_TRUE(model->item(row)->isEnabled()) << row;
    d.form()->filename->setText("first-" + QString::number(getpid()));
    QTest::mouseClick(d.form()->Send, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return !d.transferRunning() && d.busyState() == 0; }, 120000));
    const QString name = "first-" + QString::number(getpid()) + ".aac";
    EXPECT_EQ(d.form()->statustext->text(), "Upload ready: " + name);
    const std::string arrived = std::string(kUploadHome) + "/" + name.toStdString();
    EXPECT_GT(readFile(arrived).size(), 1000u);
    ::unlink(arrived.c_str());
    d.hide();
    EXPECT_EQ(settings->value("Upload/FTP/codec").toInt(), 25);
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
        // The status names the codec, and goes when another codec is chosen.
        Upload d;
        EXPECT_EQ(Send(d, wav, 0, false), "No encoder for AAC-HE in this program");
        d.form()->codec->setCurrentIndex(1);
        d.on_codec_activated(1);
        EXPECT_EQ(d.form()->statustext->text(), "");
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

// A name typed in the dialog goes to the server as it is, up to the system's 255 bytes with its
// extension in any script and with dots: the render writes it in its private folder and FTP and
// SFTP store it under that name, with no temporary name of their own beside it on the server.
// A name one byte longer is refused before anything is rendered or sent, and the status says
// why, with both lengths.
TEST_F(UploadDialog, NamesOfUpTo255BytesArriveAndALongerOneIsToldWhy) {
    Vsftpd ftp;
    ASSERT_TRUE(ftp.start());
    Sshd ssh;
    ASSERT_TRUE(ssh.start());
    UserFolder folder(Unique("dialog-long-names"));
    KeyAnswerer answer(true);
    const QString euro = QString::fromUtf8("\u20ac"), mic = QString::fromUtf8("\U0001F399");
    const struct {
        const char* what;
        QString typed;  // the render adds ".wav"
        bool fits;
    } cases[] = {
        {"255 bytes", QString(251, 'a'), true},
        {"255 bytes of three-byte characters", euro.repeated(83) + "xx", true},
        {"255 bytes of four-byte characters", mic.repeated(62) + "xxx", true},
        {"255 bytes with dots", "take.1." + QString(244, 'b'), true},
        {"256 bytes", QString(252, 'a'), false},
        {"256 bytes of three-byte characters", euro.repeated(84), false},
    };
    for (const bool sftp : {false, true}) {
        const QString host = QString("127.0.0.1:%1").arg(sftp ? ssh.port() : ftp.port());
        SetServer(sftp ? "sftp://" + host : host, QString::fromStdString(folder.relative()));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(sftp ? "SFTP, " : "FTP, ") + c.what);
            const QString name = c.typed + ".wav";
            const int bytes = QFile::encodeName(name).size();
            ASSERT_EQ(bytes, c.fits ? 255 : 256);
            Upload d;
            const QString status = Send(d, wav, 2, false, kUploadPassword, c.typed);
            EXPECT_LE(d.minimumSizeHint().width(), d.screen()->availableGeometry().width());
            const std::string arrived = folder.path() + "/" + name.toStdString();
            if (c.fits) {
                EXPECT_EQ(status, "Upload ready: " + Shown(name));
                EXPECT_EQ(Sha256OfFile(arrived),
                          Reference(wav, 10, d.form()->bitrate->currentText().toInt(), c.typed));
            } else {
                EXPECT_EQ(status, "Can not create the file to transfer\nThe name \"" + Shown(name) +
                                      "\" is 256 bytes long; the system takes names of at most 255 bytes.");
                EXPECT_TRUE(d.form()->Send->isEnabled());
            }
            // Nothing else reached the server: no temporary or partial name beside the file.
            std::string listing;
            runCommand("ls -A '" + folder.path() + "'", &listing);
            EXPECT_EQ(listing, c.fits ? name.toStdString() + "\n" : std::string()) << listing;
            ::unlink(arrived.c_str());
        }
    }
    EXPECT_EQ(ftp.log().find("STOR " + std::string(252, 'a')), std::string::npos)
        << "a refused name was sent";
}

// A render that cannot write the file it sends says why, and nothing is sent or left behind: its
// private folder on a full disk or a read-only one (small file systems of the test's own in a
// private mount namespace, as root), in a folder that may not be written or is not there.
TEST_F(UploadDialog, ARenderThatCannotWriteItsFileSaysWhy) {
    // The small disk is the full one; the read-only one is mounted beside it.
    const std::string full = smallDisk();
    if (full.empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for small disks of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64));
        return;
    }
    SetServer(QString("127.0.0.1:%1").arg(freeTcpPort()), "");
    TmpfsMount readOnly(dir.file("ro"), 1024);
    ASSERT_TRUE(readOnly.mounted());
    ASSERT_TRUE(TmpfsMount::setReadOnly(dir.file("ro"), true));
    const std::string closed = dir.file("closed");
    ASSERT_EQ(runCommand("mkdir -p '" + closed + "' && chmod 555 '" + closed + "'"), 0);
    const struct {
        const char* what;
        std::string folder;
        QString status;
        bool asUser;
    } cases[] = {
        {"a full disk", full, "Can not write the file to transfer\nThe disk is full.", false},
        {"a read-only disk", dir.file("ro"), "Can not create the file to transfer\nThe disk is read-only.",
         false},
        {"a folder that may not be written", closed,
         "Can not create the file to transfer\nPermission denied: the folder may not be written.", true},
        {"a folder that is not there", dir.file("gone"),
         "Can not create the file to transfer\nThe folder does not exist.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QString::fromStdString(c.folder);
        UploadRender::folderHook = [folder] { return folder; };
        Upload d;
        {
            std::unique_ptr<WithoutFileOverride> asUser(c.asUser ? new WithoutFileOverride : nullptr);
            if (asUser) ASSERT_TRUE(asUser->holds());
            EXPECT_EQ(Send(d, wav, 2, false), c.status);
        }
        UploadRender::folderHook = nullptr;
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_FALSE(d.form()->Stop->isEnabled());
        EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

// A server that refuses the file at STOR says why in the status line, in its own words made fit
// for one line; the dialog is ready for the next Send.
TEST_F(UploadDialog, ARefusalAtStorShowsTheServersWords) {
    struct Case {
        const char* what;
        std::string reply;  // the scripted server's; empty: vsftpd into a folder the user may not write
        QString status;
    } cases[] = {
        {"550", "550 Permission denied.", "FTP error: 550 Permission denied."},
        {"452", "452 Insufficient storage space.", "FTP error: 452 Insufficient storage space."},
        {"control characters and multi-byte text", "553 Name \x1b[7m\xc3\xa4\x07\tnot allowed",
         QString::fromUtf8("FTP error: 553 Name  [7m\xc3\xa4  not allowed")},
        {"vsftpd, a folder the account may not write", "", "FTP error: 553 Could not create file."},
    };
    UserFolder folder(Unique("dialog-stor-refused"));
    const std::string closed = folder.path() + "/closed";
    ASSERT_EQ(
        runCommand("mkdir -p '" + closed + "' && chown root '" + closed + "' && chmod 755 '" + closed + "'"),
        0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vsftpd real;
        RefusingFtp scripted;
        if (c.reply.empty()) {
            ASSERT_TRUE(real.start());
            SetServer(QString("127.0.0.1:%1").arg(real.port()),
                      QString::fromStdString(folder.relative() + "/closed"));
        } else {
            ASSERT_TRUE(scripted.startRefusingStor(c.reply));
            SetServer(QString("127.0.0.1:%1").arg(scripted.port()), QString());
        }
        Upload d;
        EXPECT_EQ(Send(d, wav, 2, false), c.status);
        EXPECT_TRUE(d.form()->Send->isEnabled());
        EXPECT_FALSE(d.form()->Stop->isEnabled());
        EXPECT_EQ(d.form()->Exit->text(), "Done");
        EXPECT_FALSE(d.form()->statustext->text().contains(kUploadPassword));
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(closed + "/take one.wav")));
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
         "Line breaks and empty names are not allowed in the file name or directory"},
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

}  // namespace
