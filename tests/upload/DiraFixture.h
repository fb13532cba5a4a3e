// The fixture of the box-service dialog tests: its own HOME, XDG folders, temporary folder and
// settings file, the scripted mock service (tests/tools/dira_mock.py) on 127.0.0.1, recordings
// and a play list, and the requests the mock recorded.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <functional>

#include "TestSupport.h"
#include "UploadWait.h"
#include "playlist.h"
#include "programwide.h"
#include "ui_uploaddira.h"
#include "uploaddira.h"
#include "uploadrender.h"

namespace vesktest {

inline bool WaitFor(const std::function<bool()>& done, int ms = 60000) {
    return WaitUntil(done, ms);
}

// The test program's own HOME, XDG folders and temporary folder, set once, by the first test
// before anything of Qt runs: the environment is never written while threads may read it (Qt's
// network thread stays from test to test). Returns the temporary folder.
inline QString DiraProgramFolders() {
    static TempDir* folders = nullptr;
    if (folders == nullptr) {
        folders = new TempDir();  // never removed: later tests of the program keep using it
        const QString top = QString::fromStdString(folders->path());
        for (const char* sub : {"home", "config", "data", "cache", "tmp"}) QDir(top).mkpath(sub);
        qputenv("HOME", (top + "/home").toUtf8());
        qputenv("XDG_CONFIG_HOME", (top + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (top + "/data").toUtf8());
        qputenv("XDG_CACHE_HOME", (top + "/cache").toUtf8());
        qputenv("TMPDIR", (top + "/tmp").toUtf8());
    }
    return QString::fromStdString(folders->path()) + "/tmp";
}

struct DiraTest : ::testing::Test {
    void SetUp() override {
        root = QString::fromStdString(dir.path());
        ASSERT_FALSE(root.isEmpty());
        QDir(root).mkpath("media");
        GuiApp();
        settings = new QSettings(root + "/settings.ini", QSettings::IniFormat);
        inisettings = settings;
        WebUserAgent = "VESK Kordanel(_5.3.0_)Linux";
        uploadDIRA::setIdleTimeout(60000);
        StartMock();
        settings->setValue("Upload/DIRA/URL", QString("http://127.0.0.1:%1/api").arg(port));
        Script(R"({"prefix":"/api"})");
    }
    void TearDown() override {
        if (mock.state() != QProcess::NotRunning) {
            mock.kill();
            mock.waitForFinished(10000);
        }
        inisettings = nullptr;
        delete settings;
    }

    void StartMock() {
        mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mock.start("python3", {VESK_SOURCE_DIR "/tests/tools/dira_mock.py", root});
        ASSERT_TRUE(mock.waitForStarted(20000));
        ASSERT_TRUE(WaitFor([&] { return mock.canReadLine(); }, 30000)) << "mock did not start";
        port = mock.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
    }

    void Script(const QByteArray& json) {
        QFile f(root + "/script.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    }

    // The requests recorded so far, oldest first; clears the record.
    QList<QJsonObject> Requests(bool clear = true) {
        QList<QJsonObject> out;
        QFile f(root + "/requests.jsonl");
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.isEmpty()) out << QJsonDocument::fromJson(line).object();
        f.close();
        if (clear) f.remove();
        return out;
    }
    static QStringList Steps(const QList<QJsonObject>& requests) {
        QStringList out;
        for (const QJsonObject& r : requests) out << r["step"].toString();
        return out;
    }
    // How many requests of a step the mock has received so far.
    int Received(const QString& step) {
        int seen = 0;
        for (const QJsonObject& r : Requests(false)) seen += r["step"].toString() == step;
        return seen;
    }

    // A mono 48 kHz WAV whose WAVE conversion has exactly `bytes` bytes (even, 44 or more).
    QString Recording(const QString& name, qint64 bytes) {
        const QString path = root + "/media/" + name;
        const int frames = int((bytes - 44) / 2);
        std::vector<int16_t> samples(frames);
        for (int i = 0; i < frames; i++) samples[i] = int16_t((qint64(i) * 7919) % 20011 - 10005);
        EXPECT_TRUE(writeWav16(path.toStdString(), samples, 48000, 1));
        return path;
    }

    QString PlayList() {
        QSettings list(root + "/media/show.lpl", QSettings::IniFormat);
        list.setValue("size/size", 2);
        for (int i = 0; i < 2; i++) {
            Recording(QString("item%1.wav").arg(i), 300044 + 2000 * i);
            list.setValue(QString("item_%1/name").arg(i), QString("item%1.wav").arg(i));
            list.setValue(QString("item_%1/total").arg(i), 150000 + 1000 * i);
        }
        list.sync();
        return root + "/media/show.lpl";
    }

    // The WAVE conversion of `path` made again here.
    QByteArray Reference(const QString& path) {
        int count = 0;
        FileToPublish* files = UploadRender::LoadRecords(path, &count);
        UploadRender::CheckHeaders(files, count);
        UploadRender r;
        UploadRender::Settings s;
        s.codec = 10;
        QByteArray out;
        if (r.Begin(files, count, s, "reference") == UploadRender::kOk) {
            int rc;
            while ((rc = r.Next()) == 1) {
            }
            QFile f(r.OutputPath());
            if (rc == 0 && r.Finish() == UploadRender::kOk && f.open(QIODevice::ReadOnly)) out = f.readAll();
        }
        playlist::FreeItems(files, count);
        return out;
    }

    // The chunks the mock stored, put together in "Content-Range" order.
    QByteArray Assembled(int chunks) {
        QByteArray out;
        for (int i = 0; i < chunks; i++) {
            QFile f(root + QString("/chunk-%1.bin").arg(i));
            if (!f.open(QIODevice::ReadOnly)) return "missing chunk";
            out += f.readAll();
            f.close();
            f.remove();
        }
        return out;
    }

    // Converted files left in the temporary folder (the test's own folder lies there too).
    QStringList LeftOver() {
        QStringList out;
        QDirIterator it(programTmp, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(root + "/")) out << file;
        }
        return out;
    }

    void Credentials(uploadDIRA& d, const QString& user, const QString& password) {
        QObject::connect(
            &d, &uploadDIRA::GetUploadCredentials, &d,
            [user, password](QString* u, QString* p) {
                *u = user;
                *p = password;
            },
            Qt::DirectConnection);
    }

    // Shows the dialog with `path` as WAVE, clicks Send and waits for the end; the status.
    QString Send(uploadDIRA& d, const QString& path, int codecRow = 2) {
        if (!d.isVisible()) d.show();
        d.init(path);
        d.form()->codec->setCurrentIndex(codecRow);
        d.on_codec_activated(codecRow);
        EXPECT_TRUE(d.form()->Send->isEnabled());
        QTest::mouseClick(d.form()->Send, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle(d));
        return d.form()->statustext->text();
    }
    static bool WaitIdle(uploadDIRA& d, int ms = 120000) {
        return WaitFor([&] { return d.state() == 0 && !d.uploadRequestOutstanding(); }, ms);
    }

    // The program's folders first: the test's own folder is made in its temporary folder.
    const QString programTmp = DiraProgramFolders();
    TempDir dir;
    QString root;
    QSettings* settings = nullptr;
    QProcess mock;
    int port = 0;
};

}  // namespace vesktest
