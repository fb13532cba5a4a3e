// The fixture of the upload dialog tests: its own settings file and data folder, a recording
// and a three-file play list, a way to send through the dialog and wait for its end, and a
// render made again for comparison. Include after GuiTestSupport.h.
#pragma once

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

#include "UploadPeers.h"
#include "UploadWait.h"
#include "playlist.h"
#include "programwide.h"
#include "publish.h"
#include "ui_upload.h"
#include "upload.h"
#include "uploadrender.h"

namespace vesktest {

inline std::string Unique(const std::string& stem) {
    return stem + "-" + std::to_string(getpid());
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

}  // namespace vesktest
