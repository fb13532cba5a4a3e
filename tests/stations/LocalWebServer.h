// Python's http.server over HTTP and HTTPS on 127.0.0.1 (tests/tools/phonebook_server.py) with a
// certificate that openssl makes at test start; the tests read back every request it saw.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <memory>
#include <string>

#include "../control/ControlTestSupport.h"
#include "installationid.h"
#include "programwide.h"

namespace vesktest {

// Makes `dir` the program's data folder: its settings file, installation identifier, phonebook
// folder and the web server's document folder "www"; the User-Agent is the program's.
inline void UseDataFolder(const TempDir& dir, std::unique_ptr<QSettings>* settings) {
    inipath = QString::fromStdString(dir.path()) + "/";
    *settings = std::make_unique<QSettings>(inipath + "settings.ini", QSettings::IniFormat);
    inisettings = settings->get();
    WebUserAgent = "VESK Kordanel(_5.3.0_)Linux";
    ASSERT_TRUE(LoadInstallationId(inipath));
    QDir().mkpath(inipath + "Phonebooks");
    QDir().mkpath(inipath + "www");
}

struct LocalWebServer {
    QString http, https, state;
    std::unique_ptr<QProcess> process;

    ~LocalWebServer() { stop(); }
    // Makes folder/cert.pem and folder/key.pem for 127.0.0.1 and serves folder/www; the Basic
    // account of the "/auth/" paths is user and password. False with the reason on failure.
    bool start(const QString& folder, const QString& user, const QString& password, std::string* error) {
        const std::string dir = folder.toStdString();
        if (runCommand("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                       "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                           dir + "/key.pem' -out '" + dir + "/cert.pem' 2>&1",
                       error) != 0)
            return false;
        process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        state = folder + "/ports";
        process->start("python3", {VESK_SOURCE_DIR "/tests/tools/phonebook_server.py", folder + "/www", state,
                                   folder + "/cert.pem", folder + "/key.pem", user, password});
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(state) && t.elapsed() < 30000) QTest::qWait(50);
        QFile f(state);
        const QList<QByteArray> ports =
            f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().split(' ') : QList<QByteArray>();
        if (ports.size() != 2) {
            *error = "the web server did not start";
            return false;
        }
        http = "http://127.0.0.1:" + QString(ports[0]);
        https = "https://127.0.0.1:" + QString(ports[1]);
        return true;
    }
    void stop() {
        if (!process) return;
        process->kill();
        process->waitForFinished(10000);
        process.reset();
    }
    // Every request the server saw, oldest first.
    QList<QJsonObject> requests() const {
        QList<QJsonObject> list;
        QFile f(state + ".log");
        if (!f.open(QIODevice::ReadOnly)) return list;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty()) list << QJsonDocument::fromJson(line).object();
        return list;
    }
    static QString header(const QJsonObject& request, const char* name) {
        return request["headers"].toObject()[name].toString();
    }
};

}  // namespace vesktest
