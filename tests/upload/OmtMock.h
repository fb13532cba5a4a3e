// The scripted OMT service (tests/tools/omt_mock.py) started on 127.0.0.1 for one test, with
// its script, its request log and the files it reassembled; and the fixture of the OMT dialog
// tests: own settings file and data folder, a recording and a three-file play list.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <functional>

#include "TestSupport.h"
#include "UploadWait.h"
#include "programwide.h"

namespace vesktest {

inline bool WaitFor(const std::function<bool()>& done, int ms = 60000) {
    return WaitUntil(done, ms);
}

class OmtMock {
public:
    explicit OmtMock(bool tls = false) {
        QStringList args{QStringLiteral(VESK_SOURCE_DIR "/tests/tools/omt_mock.py"), folder()};
        if (tls) {
            const std::string cmd =
                "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout '" +
                dir_.file("key.pem") + "' -out '" + dir_.file("cert.pem") + "' 2>/dev/null";
            if (runCommand(cmd) != 0) return;
            args << "--cert" << QString::fromStdString(dir_.file("cert.pem")) << "--key"
                 << QString::fromStdString(dir_.file("key.pem"));
        }
        process_.start("python3", args);
        if (!process_.waitForStarted(30000)) return;
        WaitFor([this] { return process_.canReadLine() || process_.state() != QProcess::Running; }, 30000);
        const QByteArray line = process_.readLine().trimmed();
        if (line.startsWith("PORT ")) port_ = line.mid(5).toInt();
        base_ = QString("%1://127.0.0.1:%2/omt").arg(tls ? "https" : "http").arg(port_);
    }
    ~OmtMock() {
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool running() const { return port_ > 0; }
    const QString& base() const { return base_; }
    QString folder() const { return QString::fromStdString(dir_.path()); }

    void script(const QJsonObject& s) {
        QFile f(folder() + "/script.json.new");
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(s).toJson());
        f.close();
        // Replaced whole, so the server never reads half a script.
        ::rename((folder() + "/script.json.new").toUtf8().constData(),
                 (folder() + "/script.json").toUtf8().constData());
    }

    QList<QJsonObject> requests(const QString& step = QString()) const {
        QList<QJsonObject> out;
        QFile f(folder() + "/requests.jsonl");
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (step.isEmpty() || o.value("step").toString() == step) out << o;
        }
        return out;
    }
    // Forgets the requests and the files received so far.
    void clearLog() {
        QFile::remove(folder() + "/requests.jsonl");
        for (const QString& name : QDir(folder()).entryList({"upload-*.bin"}))
            QFile::remove(folder() + "/" + name);
    }
    QByteArray uploaded(const QString& transaction) const {
        QFile f(folder() + "/upload-" + transaction + ".bin");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    TempDir dir_;
    QProcess process_;
    int port_ = 0;
    QString base_;
};

// A catalogue the service answers with: every list the dialog fills.
inline QJsonObject Catalogue() {
    QJsonObject defs{
        {"Table", QJsonArray{"default", "Alle Sender", "Bilateral", "Sport"}},
        {"Type", QJsonArray{"Bericht", "O-Ton"}},
        {"Theme", QJsonArray{"Politik", "Kultur"}},
        {"Priority", QJsonArray{"normal", "hoch"}},
        {"Language", QJsonArray{"de", "en"}},
        {"Department", QJsonArray{"Aktuell", "Sport"}},
        {"Replicator", QJsonArray{"R0", "Zentral"}},
        {"ReplicationTargets", QJsonObject{{"Zentral", QJsonArray{"ARD-Netz", "Pool Nord", "Studio B"}}}}};
    return QJsonObject{{"user", "reporter"},
                       {"password", "s3cret"},
                       {"loginId", "L 1/&?"},
                       {"transactionId", "T1"},
                       {"definitions", defs}};
}

struct OmtDialogFixture : ::testing::Test {
    void SetUp() override {
        settings = new QSettings(QString::fromStdString(dir.file("settings.ini")), QSettings::IniFormat);
        inisettings = settings;
        inipath = QString::fromStdString(dir.file("data/"));
        settings->setValue("Upload/OMT/Namespace", "urn:vesk-test:omt");
        settings->setValue("Upload/OMT/NetworkReplicator", "ARD-Netz");
        settings->setValue("Upload/OMT/AllStationsTable", "Alle Sender");
        settings->setValue("Upload/OMT/BilateralTable", "Bilateral");
        settings->setValue("Upload/codec", 10);
        wav = dir.file("take one.wav");
        ASSERT_TRUE(writeWav16(wav, sine16(48000, 2, 1.5, 440.0, -12.0), 48000, 2));
        for (int i = 0; i < 3; i++) {
            const std::string item = dir.file("item" + std::to_string(i) + ".wav");
            ASSERT_TRUE(writeWav16(item, sine16(44100, 1, 0.5 + i, 300.0 + 100 * i, -10.0), 44100, 1));
        }
        QSettings list(QString::fromStdString(dir.file("show.LPL")), QSettings::IniFormat);
        list.setValue("size/size", 3);
        for (int i = 0; i < 3; i++) {
            list.setValue(QString("item_%1/name").arg(i), QString("item%1.wav").arg(i));
            list.setValue(QString("item_%1/total").arg(i), int(44100 * (0.5 + i)));
        }
    }
    void TearDown() override {
        inisettings = nullptr;
        delete settings;
    }

    static QString Sha(const QByteArray& data) {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    }

    TempDir dir;
    QSettings* settings = nullptr;
    std::string wav;
};

}  // namespace vesktest
