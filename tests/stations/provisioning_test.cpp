// Provisioning end to end against Python's http.server over HTTPS on 127.0.0.1 (certificate
// made by openssl at test start and trusted through the process's TLS configuration, never by
// ignoring errors): the configuration source fetches the object, the settings dialog takes the
// new phonebook account, and the station chooser loads "pb_url" with it and "pb_nelo_url"
// without. Also the source's refusals: redirects off https, untrusted servers, large answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <iostream>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "LocalWebServer.h"
#include "VeskResources.h"
#include "choosestation.h"
#include "configsource.h"
#include "installationid.h"
#include "options.h"
#include "phonebook.h"
#include "programwide.h"
#include "ui_options.h"

using namespace vesktest;

namespace {

const QByteArray kMain = "profile,Server,Protocol,Encoder\r\nStudio A,10.0.0.1:5004,rtp,G722\r\n";
const QByteArray kSecond = "profile,Server,Protocol,Encoder\r\nNews Desk,10.0.0.9:5004,rtp,G722\r\n";
constexpr int kDeadlineMs = 60000;

struct ProvisioningWeb : ::testing::Test {
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    LocalWebServer web;
    std::unique_ptr<Options> options;
    std::unique_ptr<choosestation> chooser;
    std::unique_ptr<ConfigSource> source;
    QStringList boxes;
    QString http, https;

    void SetUp() override {
        GuiApp();
        VeskInitResources();
        SystemDefault();
        if (!haveProgram("python3") || !haveProgram("openssl")) GTEST_SKIP() << "python3 or openssl missing";
        dir = std::make_unique<TempDir>();
        ASSERT_NO_FATAL_FAILURE(UseDataFolder(*dir, &settings));
        Serve("main.csv", kMain);
        Serve("second.csv", kSecond);
        std::string error;
        ASSERT_TRUE(web.start(QString::fromStdString(dir->path()), "pbuser", "pä:ss", &error)) << error;
        http = web.http;
        https = web.https;
        Trust(true);
        options = std::make_unique<Options>(nullptr);
        chooser = std::make_unique<choosestation>();
        chooser->LoadAllPhonebooks();
        chooser->showBox = [this](int, const QString& title, const QString& text) {
            boxes << title + ": " + text;
        };
        // As the main window wires them: the chooser asks the dialog for the account, directly.
        QObject::connect(chooser.get(), &choosestation::GetPhonebookCredentials, options.get(),
                         &Options::GetPhonebookCredentials, Qt::DirectConnection);
        MakeSource();
    }
    // As the main window wires it: dialog first, chooser second.
    void MakeSource() {
        source = std::make_unique<ConfigSource>();
        source->addReceiver([this](const QJsonObject& obj) { options->updateWithJSON(obj); });
        source->addReceiver([this](const QJsonObject& obj) { chooser->updateWithJSON(obj); });
        QObject::connect(source.get(), &ConfigSource::failed, options.get(), &Options::configFailed);
    }
    void TearDown() override {
        source.reset();
        chooser.reset();
        options.reset();
        web.stop();
        QSslConfiguration::setDefaultConfiguration(SystemDefault());
        inisettings = nullptr;
        settings.reset();
    }
    void Serve(const QString& name, const QByteArray& body) {
        QFile f(inipath + "www/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(body);
    }
    void ServeConfig(const QJsonObject& obj) { Serve("config.json", QJsonDocument(obj).toJson()); }
    static const QSslConfiguration& SystemDefault() {
        static const QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        return conf;
    }
    void Trust(bool on) {
        QSslConfiguration conf = SystemDefault();
        if (on) conf.addCaCertificates(QSslCertificate::fromPath(inipath + "cert.pem"));
        QSslConfiguration::setDefaultConfiguration(conf);
    }
    // Runs one reload to its end: true when the object was delivered, false when it failed.
    bool Reload(qint64* ms = nullptr) {
        QSignalSpy delivered(source.get(), &ConfigSource::delivered);
        QSignalSpy failed(source.get(), &ConfigSource::failed);
        QElapsedTimer t;
        t.start();
        source->reloadConfig();
        while (delivered.isEmpty() && failed.isEmpty() && t.elapsed() < kDeadlineMs) QTest::qWait(10);
        if (ms != nullptr) *ms = t.elapsed();
        EXPECT_FALSE(delivered.isEmpty() && failed.isEmpty()) << "no outcome within the deadline";
        return !delivered.isEmpty();
    }
    QList<QJsonObject> Requests(const QString& pathPart) {
        QList<QJsonObject> list;
        for (const QJsonObject& r : web.requests())
            if (r["path"].toString().contains(pathPart)) list << r;
        return list;
    }
    static QString Header(const QJsonObject& r, const char* name) { return LocalWebServer::header(r, name); }
    int Book(const QString& file) {
        for (int i = 0; i < chooser->nrPhonebooks; ++i)
            if (chooser->phonebooks[i]->fileName == file) return i;
        return -1;
    }
};

}  // namespace

TEST_F(ProvisioningWeb, ObjectSetsTheAccountThatTheFirstPhonebookIsFetchedWith) {
    ServeConfig({{"pb_url", https + "/auth/main.csv"},
                 {"pb_user", "pbuser"},
                 {"pb_pw", "pä:ss"},
                 {"pb_nelo_url", https + "/files/second.csv"},
                 {"sip_srv", "sip.example"}});
    settings->setValue("Options/ConfigURL", https + "/files/config.json");
    qint64 ms = 0;
    ASSERT_TRUE(Reload(&ms)) << options->form()->config_lastloaded->text().toStdString();
    std::cout << "[ figure ] reload round trip with two phonebooks over HTTPS: " << ms << " ms\n";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    const QList<QJsonObject> config = Requests("/files/config.json");
    ASSERT_EQ(config.size(), 1);
    EXPECT_TRUE(config[0]["tls"].toBool());
    EXPECT_EQ(Header(config[0], "User-Agent"), QString(WebUserAgent));
    EXPECT_TRUE(Header(config[0], "Authorization").isEmpty());
    const QList<QJsonObject> main = Requests("/auth/main.csv");
    ASSERT_EQ(main.size(), 1);
    EXPECT_EQ(Header(main[0], "Authorization"),
              "Basic " + QString::fromLatin1(QString("pbuser:pä:ss").toUtf8().toBase64()));
    const QList<QJsonObject> second = Requests("/files/second.csv");
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(Header(second[0], "Authorization").isEmpty());
    EXPECT_GE(Book("main.csv"), 0);
    EXPECT_GE(Book("second.csv"), 0);
    EXPECT_EQ(settings->value("Options/DefaultSipServer").toString(), "sip.example");
    EXPECT_TRUE(options->form()->config_lastloaded->text().startsWith("Last loaded: "));
}

TEST_F(ProvisioningWeb, AccountStaysOffARedirectToHttp) {
    ServeConfig({{"pb_url", https + "/redirect/0?to=" + QUrl::toPercentEncoding(http + "/auth/main.csv")},
                 {"pb_user", "pbuser"},
                 {"pb_pw", "pä:ss"}});
    settings->setValue("Options/ConfigURL", https + "/files/config.json");
    ASSERT_TRUE(Reload());
    const QList<QJsonObject> first = Requests("/redirect/0");
    ASSERT_EQ(first.size(), 1);
    EXPECT_FALSE(Header(first[0], "Authorization").isEmpty());
    const QList<QJsonObject> hop = Requests("/auth/main.csv");
    ASSERT_EQ(hop.size(), 1);
    EXPECT_FALSE(hop[0]["tls"].toBool());
    EXPECT_TRUE(Header(hop[0], "Authorization").isEmpty());
    EXPECT_LT(Book("main.csv"), 0);
}

TEST_F(ProvisioningWeb, SourceRefusesWhatItCannotTrust) {
    Serve("config.json", R"({"pb_url":"https://never.example/x.csv"})");
    const struct {
        const char* name;
        QString address;
        bool trusted;
        const char* reason;
    } cases[] = {
        // First, with a source of its own: Qt keeps connections (and their verdict) per manager.
        {"untrusted certificate", https + "/files/config.json", false, "could not be fetched"},
        {"redirect to http", https + "/redirect/0?to=" + QUrl::toPercentEncoding(http + "/files/config.json"),
         true, "could not be fetched"},
        {"plain http", http + "/files/config.json", true, "neither an https address"},
        {"missing", https + "/files/none.json", true, "404"},
        {"too large", https + "/big/3000000", true, "larger than"},
        {"too many hops", https + "/redirect/9?to=/files/config.json", true, "could not be fetched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trust(c.trusted);
        settings->setValue("Options/ConfigURL", c.address);
        EXPECT_FALSE(Reload());
        const QString label = options->form()->config_lastloaded->text();
        EXPECT_TRUE(label.startsWith("Configuration not loaded: ")) << label.toStdString();
        EXPECT_TRUE(label.contains(c.reason)) << label.toStdString();
        EXPECT_NE(options->pbURL, "https://never.example/x.csv");
        if (!c.trusted) MakeSource();
    }
    // Nothing went to the plain-http server for the configuration after the refused redirect.
    int plain = 0;
    for (const QJsonObject& r : Requests("/files/config.json")) plain += r["tls"].toBool() ? 0 : 1;
    EXPECT_EQ(plain, 0);
}
