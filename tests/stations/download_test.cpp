// Phonebooks loaded from web addresses against Python's http.server over HTTP and HTTPS on
// 127.0.0.1 (tests/tools/phonebook_server.py, certificate made by openssl at test start): the
// phonebook account, redirects, names from the server, answers that are no phonebook, a server
// that never answers, a second load and the chooser's deletion during the wait.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

#include "../control/GuiTestSupport.h"
#include "LocalWebServer.h"
#include "VeskResources.h"
#include "choosestation.h"
#include "installationid.h"
#include "phonebook.h"
#include "programwide.h"

using namespace vesktest;

Q_DECLARE_METATYPE(StationProfile*)

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QByteArray kPhonebook =
    "profile,Server,Protocol,Encoder\r\nStudio A,10.0.0.1:5004,rtp,G722\r\n"
    "Studio B,10.0.0.2:5004,rtp,G722\r\n";
const QByteArray kChanged = "profile,Server,Protocol,Encoder\r\nStudio C,10.0.0.3:5004,rtp,G722\r\n";

bool WaitFor(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(20);
    return done();
}

struct Box {
    int icon;
    QString title, text;
};

struct Download : ::testing::Test {
    void SetUp() override {
        GuiApp();
        VeskInitResources();
        static const QSslConfiguration systemDefault = QSslConfiguration::defaultConfiguration();
        untrusted = systemDefault;
        QSslConfiguration::setDefaultConfiguration(systemDefault);
        if (!haveProgram("python3") || !haveProgram("openssl")) GTEST_SKIP() << "python3 or openssl missing";
        dir = std::make_unique<TempDir>();
        ASSERT_NO_FATAL_FAILURE(UseDataFolder(*dir, &settings));
        Serve("stations.csv", kPhonebook);
        std::string error;
        ASSERT_TRUE(web.start(QString::fromStdString(dir->path()), "pbuser", "pä:ss", &error)) << error;
        state = web.state;
        http = web.http;
        https = web.https;
        Trust(true);
        MakeChooser();
    }
    void TearDown() override {
        chooser.reset();
        web.stop();
        inisettings = nullptr;
        settings.reset();
    }

    void Serve(const QString& name, const QByteArray& body) {
        QFile f(inipath + "www/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    // Serves an icon archive <zip> holding one plain-coloured 16 x 16 picture <png>.
    void ServeIconArchive(const QString& zip, const QString& png, QColor colour) {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(colour);
        ASSERT_TRUE(icon.save(inipath + "www/" + png));
        QFile::remove(inipath + "www/" + zip);
        std::string out;
        ASSERT_EQ(runCommand("cd " + dir->file("www") + " && python3 -m zipfile -c " + zip.toStdString() +
                                 " " + png.toStdString() + " 2>&1",
                             &out),
                  0)
            << out;
    }
    bool Asked(const QString& path) {
        for (const QJsonObject& r : Requests())
            if (r["path"].toString() == path) return true;
        return false;
    }
    void Trust(bool on) {
        QSslConfiguration conf = untrusted;
        if (on) conf.addCaCertificates(QSslCertificate::fromPath(inipath + "cert.pem"));
        QSslConfiguration::setDefaultConfiguration(conf);
    }
    void MakeChooser() {
        chooser = std::make_unique<choosestation>();
        chooser->LoadAllPhonebooks();
        chooser->showBox = [this](int icon, const QString& title, const QString& text) {
            boxes.push_back({icon, title, text});
        };
        // As the settings dialog answers: the account only for its own phonebook address.
        QObject::connect(chooser.get(), &choosestation::GetPhonebookCredentials, chooser.get(),
                         [this](QString& url, QString* user, QString* pw) {
                             if (!url.isEmpty() && url != accountUrl) return;
                             *user = "pbuser";
                             *pw = "pä:ss";
                         });
    }
    QList<QJsonObject> Requests() { return web.requests(); }
    static QString Header(const QJsonObject& request, const char* name) {
        return LocalWebServer::header(request, name);
    }
    int Book(const QString& file) {
        for (int i = 0; i < chooser->nrPhonebooks; ++i)
            if (chooser->phonebooks[i]->fileName == file) return i;
        return -1;
    }
    QByteArray Stored(const QString& file) {
        QFile f(inipath + "Phonebooks/" + file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::string LastBox() {
        return boxes.empty() ? std::string() : (boxes.back().title + ": " + boxes.back().text).toStdString();
    }

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    LocalWebServer web;
    std::unique_ptr<choosestation> chooser;
    std::vector<Box> boxes;
    QSslConfiguration untrusted;
    QString state, http, https, accountUrl = "-";
};

TEST_F(Download, StoresEncipheredOverHttpAndHttpsAndTellsUnchangedText) {
    for (const QString& base : {http, https}) {
        SCOPED_TRACE(base.toStdString());
        QFile::remove(inipath + "Phonebooks/stations.csv");
        MakeChooser();
        QSignalSpy ok(chooser.get(), &choosestation::PhonebookFromInternetOk);
        const QString url = base + "/files/stations.csv";
        EXPECT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadStored) << LastBox();
        ASSERT_GE(Book("stations.csv"), 0);
        EXPECT_EQ(chooser->phonebooks[Book("stations.csv")]->count, 2);
        EXPECT_EQ(chooser->phonebooks[Book("stations.csv")]->source, url);
        EXPECT_TRUE(Stored("stations.csv").startsWith("encrypted,"));
        EXPECT_EQ(choosestation::DecryptPhonebookData(Stored("stations.csv")), kPhonebook);
        EXPECT_EQ(settings->value("Phonebooks/stations.csv").toString(), url);
        EXPECT_EQ(ok.count(), 1);
        const QJsonObject last = Requests().back();
        EXPECT_EQ(Header(last, "User-Agent"), QString(WebUserAgent));
        EXPECT_TRUE(Header(last, "Authorization").isEmpty());
        // The same text again: nothing rewritten.
        const QByteArray before = Stored("stations.csv");
        EXPECT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadUnchanged);
        EXPECT_EQ(Stored("stations.csv"), before);
        EXPECT_EQ(ok.count(), 1);
        EXPECT_TRUE(boxes.empty()) << LastBox();
    }
    // Changed text replaces the stored phonebook.
    Serve("stations.csv", kChanged);
    EXPECT_EQ(chooser->AddPhonebookFromInternet(https + "/files/stations.csv"), choosestation::kLoadStored);
    EXPECT_EQ(choosestation::DecryptPhonebookData(Stored("stations.csv")), kChanged);
    EXPECT_EQ(chooser->phonebooks[Book("stations.csv")]->count, 1);
}

TEST_F(Download, AccountGoesOnlyWithTheSettingsAddress) {
    const QString url = https + "/auth/stations.csv";
    EXPECT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadFailed);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Download error");
    EXPECT_TRUE(Header(Requests().back(), "Authorization").isEmpty());
    accountUrl = url;
    boxes.clear();
    EXPECT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadStored) << LastBox();
    EXPECT_EQ(Header(Requests().back(), "Authorization"),
              "Basic " + QString(QByteArray("pbuser:pä:ss").toBase64()));
}

TEST_F(Download, RedirectsKeepTheAccountOnTheOriginAndAreBounded) {
    const QString target = "/files/stations.csv";
    struct Case {
        const char* what;
        QString start, to;
        int result;
        bool account;  // on the first hop (the start always carries it)
        int requests;
    } cases[] = {
        {"same origin, three hops", https + "/redirect/2", https + target, choosestation::kLoadStored, true,
         4},
        {"another port", http + "/redirect/0", https + target, choosestation::kLoadStored, false, 2},
        {"https to http", https + "/redirect/0", http + target, choosestation::kLoadStored, false, 2},
        {"eleven hops", https + "/redirect/10", https + target, choosestation::kLoadFailed, true, 11},
        {"ftp target", http + "/redirect/0", "ftp://127.0.0.1/x.csv", choosestation::kLoadFailed, true, 1},
        {"file target", http + "/redirect/0", "file:///etc/passwd.csv", choosestation::kLoadFailed, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(inipath + "Phonebooks/stations.csv");
        QFile::remove(state + ".log");
        MakeChooser();
        boxes.clear();
        const QString start = c.start + "?to=" + QUrl::toPercentEncoding(c.to);
        accountUrl = start;
        EXPECT_EQ(chooser->AddPhonebookFromInternet(start), c.result) << LastBox();
        QList<QJsonObject> seen;
        for (const QJsonObject& r : Requests())
            if (!r["path"].toString().contains("-icons.zip")) seen << r;
        ASSERT_EQ(seen.size(), c.requests);
        EXPECT_FALSE(Header(seen[0], "Authorization").isEmpty());
        // A later hop has an address of its own, which is not the settings' address.
        for (int i = 1; i < seen.size(); ++i)
            EXPECT_EQ(!Header(seen[i], "Authorization").isEmpty(), i == 1 && c.account) << i;
        if (c.result == choosestation::kLoadStored) {
            // Name and source come from the final address.
            ASSERT_GE(Book("stations.csv"), 0);
            EXPECT_EQ(chooser->phonebooks[Book("stations.csv")]->source, c.to);
        } else {
            EXPECT_EQ(boxes.back().title, "Download error");
        }
    }
}

TEST_F(Download, NamesFromContentDisposition) {
    Serve("local.csv", kPhonebook);
    const QByteArray localBefore = Stored("local.csv");
    struct Case {
        const char* header;
        const char* stored;  // empty: refused
        const char* box;
    } cases[] = {
        {"attachment; filename=\"books.csv\"", "books.csv", ""},
        {"attachment; filename=plain.txt; size=3", "plain.txt", ""},
        {"attachment; filename=\"../../../escape.csv\"", "escape.csv", ""},
        {"attachment; filename = spaced.csv", "", "Incorrect Phonebook type"},
        {"attachment; filename*=UTF-8''ext.csv", "", "Incorrect Phonebook type"},
        {"attachment; filename=\"LOCAL.CSV\"", "", "Incorrect Phonebook type"},
        {"attachment; filename=\"Local.csv\"", "",
         "Can not overwrite local phonebook.\nPlease rename it on your webserver."},
        {"attachment; filename=\"uri.csv\"", "",
         "Can not overwrite local phonebook.\nPlease rename it on your webserver."},
        {"attachment; filename=\"..\"", "", "Incorrect Phonebook type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        boxes.clear();
        const QString url = http + "/cd/list.php?file=stations.csv&cd=" + QUrl::toPercentEncoding(c.header);
        const int result = chooser->AddPhonebookFromInternet(url);
        if (*c.stored) {
            EXPECT_EQ(result, choosestation::kLoadStored) << LastBox();
            EXPECT_GE(Book(c.stored), 0);
            EXPECT_TRUE(QFile::exists(inipath + "Phonebooks/" + c.stored));
        } else {
            EXPECT_EQ(result, choosestation::kLoadFailed);
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back().text, QString(c.box));
        }
    }
    EXPECT_FALSE(QFile::exists(inipath + "escape.csv"));
    EXPECT_EQ(Stored("local.csv"), localBefore);
}

TEST_F(Download, AnswersThatAreNoPhonebookKeepTheStoredOne) {
    const QString url = http + "/files/stations.csv";
    ASSERT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadStored) << LastBox();
    const QByteArray before = Stored("stations.csv");
    struct Case {
        const char* what;
        QByteArray body;
    } cases[] = {{"html page", "<html><body>Login</body></html>"},
                 {"empty", ""},
                 {"header only", "profile,Server\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve("stations.csv", c.body);
        boxes.clear();
        EXPECT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadFailed);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().title, "Download error");
        EXPECT_EQ(Stored("stations.csv"), before);
        ASSERT_GE(Book("stations.csv"), 0);
        EXPECT_EQ(chooser->phonebooks[Book("stations.csv")]->count, 2);
    }
    // A failure's box names the address, but never a password typed into it.
    boxes.clear();
    QString withPassword = http + "/files/missing.csv";
    withPassword.replace("http://", "http://reader:s3cret@");
    EXPECT_EQ(chooser->AddPhonebookFromInternet(withPassword), choosestation::kLoadFailed);
    ASSERT_FALSE(boxes.empty());
    EXPECT_FALSE(boxes.back().text.contains("s3cret")) << LastBox();
    EXPECT_TRUE(boxes.back().text.contains(http + "/files/missing.csv")) << LastBox();
    boxes.clear();
    EXPECT_EQ(chooser->AddPhonebookFromInternet(http + "/big/17000000.csv"), choosestation::kLoadFailed);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.contains("16 MiB")) << LastBox();
    EXPECT_EQ(Book("17000000.csv"), -1);
}

TEST_F(Download, UntrustedCertificateShowsTheSslTexts) {
    Trust(false);
    MakeChooser();
    EXPECT_EQ(chooser->AddPhonebookFromInternet(https + "/files/stations.csv"), choosestation::kLoadFailed);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Download error");
    EXPECT_TRUE(boxes.back().text.contains("\nCheck SSL libs\nSupport SSL:  true\nLib Version: "))
        << LastBox();
    EXPECT_EQ(Book("stations.csv"), -1);
}

TEST_F(Download, LocalPathsAndCapitalSchemes) {
    EXPECT_EQ(chooser->AddPhonebookFromInternet(inipath + "www/stations.csv"), choosestation::kLoadStored);
    EXPECT_EQ(Stored("stations.csv"), kPhonebook);  // a local source is stored plain
    for (const QString& bad :
         {inipath + "www/missing.csv", QString("HTTPS://127.0.0.1/files/stations.csv")}) {
        boxes.clear();
        EXPECT_EQ(chooser->AddPhonebookFromInternet(bad), choosestation::kLoadFailed);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, "Can not load phonebook\n" + bad);
    }
    EXPECT_EQ(chooser->AddPhonebookFromInternet(QString()), choosestation::kLoadFailed);
}

// A server that never answers: a second load is refused at once, and deleting the chooser
// during the wait ends it safely.
TEST_F(Download, SecondLoadRefusedAndDeletionDuringTheWait) {
    int second = -1;
    QTimer::singleShot(300, [&] {
        second = chooser->AddPhonebookFromInternet(http + "/files/stations.csv");
        chooser.reset();
    });
    choosestation* raw = chooser.get();
    EXPECT_EQ(raw->AddPhonebookFromInternet(http + "/silent"), choosestation::kLoadFailed);
    EXPECT_EQ(second, choosestation::kLoadFailed);
    EXPECT_EQ(chooser, nullptr);
}

TEST_F(Download, SilentServerEndsAfterThirtySeconds) {
    EXPECT_EQ(chooser->AddPhonebookFromInternet(https + "/silent"), choosestation::kLoadFailed);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "No answer for 30 seconds.");
}

// Python's zipfile writes the archive: pictures the test paints, around hostile entries.
const char kZipWriter[] = R"PY(
import sys, zipfile
out, png, big = sys.argv[1:4]
with zipfile.ZipFile(out, "w") as z:
    z.write(png, "a.png")
    z.write(png, "sub/dir/s.png")
    z.write(png, "../up.png")
    z.write(png, "/abs.png")
    z.writestr("notimage.png", b"this is text, not a picture")
    z.writestr("huge.png", b"\x89PNG" + b"\0" * (2 << 20))
    z.write(big, "wide.png")
    z.writestr("folder/", b"")
)PY";

TEST_F(Download, IconArchiveRegistersPicturesByBaseName) {
    QImage small(32, 32, QImage::Format_ARGB32), wide(2000, 4, QImage::Format_ARGB32);
    small.fill(Qt::red);
    wide.fill(Qt::blue);
    ASSERT_TRUE(small.save(inipath + "small.png"));
    ASSERT_TRUE(wide.save(inipath + "wide.png"));
    QFile script(inipath + "zip.py");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kZipWriter);
    script.close();
    std::string out;
    ASSERT_EQ(runCommand("python3 " + dir->file("zip.py") + " " + dir->file("www/stations-icons.zip") + " " +
                             dir->file("small.png") + " " + dir->file("wide.png") + " 2>&1",
                         &out),
              0)
        << out;
    PhoneBook::mappedIcons.clear();
    accountUrl = https + "/files/stations.csv";
    ASSERT_EQ(chooser->AddPhonebookFromInternet(accountUrl), choosestation::kLoadStored) << LastBox();
    const QString archive = inipath + "Phonebooks/stations-icons.zip";
    QElapsedTimer t;
    t.start();
    while (!PhoneBook::mappedIcons.contains("a.png") && t.elapsed() < 30000) QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(archive));
    QStringList names = PhoneBook::mappedIcons.keys();
    names.sort();
    EXPECT_EQ(names, QStringList({"a.png", "abs.png", "s.png", "up.png"}));
    // The archive request carried the account like its phonebook.
    const QJsonObject last = Requests().back();
    EXPECT_EQ(last["path"].toString(), QString("/files/stations-icons.zip"));
    EXPECT_FALSE(Header(last, "Authorization").isEmpty());
    // Loading the phonebook file again reads the stored archive.
    PhoneBook::mappedIcons.clear();
    MakeChooser();
    EXPECT_TRUE(PhoneBook::mappedIcons.contains("s.png"));

    // An answer that is no archive keeps the stored one.
    const QByteArray before = Stored("stations-icons.zip");
    Serve("stations-icons.zip", "<html>not found</html>");
    Serve("stations.csv", kChanged);
    const int requests = Requests().size();
    ASSERT_EQ(chooser->AddPhonebookFromInternet(accountUrl), choosestation::kLoadStored);
    t.restart();
    while (Requests().size() < requests + 2 && t.elapsed() < 30000) QTest::qWait(50);
    QTest::qWait(200);
    EXPECT_EQ(Stored("stations-icons.zip"), before);
    EXPECT_EQ(choosestation::RegisterIcons("PK\3\4 broken"), 0);
}

// Every load asks for the archive, also one whose phonebook text is unchanged: a picture changed
// on the server reaches the station's tree entry and, through NewProfile, the live screen.
TEST_F(Download, UnchangedReloadAsksForTheArchiveAndShowsItsNewPicture) {
    const auto archive = [this](QColor colour) { ServeIconArchive("pictured-icons.zip", "pic.png", colour); };
    const auto asks = [this] {
        int n = 0;
        for (const QJsonObject& r : Requests()) n += r["path"].toString() == "/files/pictured-icons.zip";
        return n;
    };
    const auto shows = [this](QColor colour) {
        const int book = Book("pictured.csv");
        if (book < 0) return false;
        const QTreeWidgetItem* entry = chooser->getItem(book, 0);
        const QImage shown = entry != nullptr ? entry->icon(0).pixmap(16).toImage() : QImage();
        return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == colour;
    };
    Serve("pictured.csv",
          "profile,Server,Protocol,Encoder,StreamIcon\r\nPictured,10.0.0.9:5004,rtp,G722,pic.png\r\n");
    archive(Qt::red);
    const QString url = https + "/files/pictured.csv";
    ASSERT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadStored) << LastBox();
    ASSERT_TRUE(WaitFor([&] { return shows(Qt::red); }));
    EXPECT_EQ(asks(), 1);

    archive(Qt::blue);
    qRegisterMetaType<StationProfile*>("StationProfile*");
    chooser->SetProfile(Book("pictured.csv"), 0);
    QSignalSpy profiles(chooser.get(), &choosestation::NewProfile);
    EXPECT_EQ(chooser->AddPhonebookFromInternet(url), choosestation::kLoadUnchanged) << LastBox();
    EXPECT_TRUE(WaitFor([&] { return asks() == 2; })) << "the unchanged reload asked for no archive";
    EXPECT_TRUE(WaitFor([&] { return shows(Qt::blue); })) << "the new picture is not shown";
    EXPECT_TRUE(WaitFor([&] { return !profiles.isEmpty(); }));
    EXPECT_STREQ(profiles.last().at(0).value<StationProfile*>()->StreamIcon, "pic.png");
    EXPECT_TRUE(boxes.empty()) << LastBox();
}

// A refused name ("Filename error") and a text without stations still ask for the archive, as
// every load does; an archive under the local phonebook's name is never stored.
TEST_F(Download, RefusedAndEmptyLoadsAskForTheArchiveButStoreNone) {
    ServeIconArchive("local-icons.zip", "y.png", Qt::yellow);
    Serve("local.csv", kPhonebook);
    Serve("empty.csv", "profile,Server\r\n");
    PhoneBook::mappedIcons.clear();
    EXPECT_EQ(chooser->AddPhonebookFromInternet(http + "/files/local.csv"), choosestation::kLoadFailed);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Filename error");
    EXPECT_TRUE(WaitFor([&] { return Asked("/files/local-icons.zip"); }));
    // The answer is a valid archive: give it time to be (wrongly) stored before looking.
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(inipath + "Phonebooks/local-icons.zip"));
    EXPECT_FALSE(PhoneBook::mappedIcons.contains("y.png"));

    EXPECT_NE(chooser->AddPhonebookFromInternet(http + "/files/empty.csv"), choosestation::kLoadStored);
    EXPECT_TRUE(WaitFor([&] { return Asked("/files/empty-icons.zip"); }));
}

// A load while the previous phonebook's archive is still on its way gives that request up and asks
// for its own archive; nothing is handled through the slot the given-up request emptied.
TEST_F(Download, LoadWhileAnArchiveIsOnItsWayReplacesThatRequest) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { warnings << m; });
    Serve("first.csv", kPhonebook);
    Serve("second.csv", kChanged);
    ServeIconArchive("second-icons.zip", "g.png", Qt::green);
    PhoneBook::mappedIcons.clear();
    ASSERT_EQ(chooser->AddPhonebookFromInternet(http + "/slowicons/first.csv"), choosestation::kLoadStored);
    QElapsedTimer t;
    t.start();
    while (!Asked("/slowicons/first-icons.zip") && t.elapsed() < 30000) QTest::qWait(50);
    ASSERT_TRUE(Asked("/slowicons/first-icons.zip"));
    ASSERT_EQ(chooser->AddPhonebookFromInternet(http + "/files/second.csv"), choosestation::kLoadStored);
    t.restart();
    while (!PhoneBook::mappedIcons.contains("g.png") && t.elapsed() < 30000) QTest::qWait(50);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(PhoneBook::mappedIcons.contains("g.png"));
    EXPECT_TRUE(QFile::exists(inipath + "Phonebooks/second-icons.zip"));
    EXPECT_FALSE(QFile::exists(inipath + "Phonebooks/first-icons.zip"));
    for (const QString& w : warnings) EXPECT_FALSE(w.contains("null receiver")) << w.toStdString();
}

TEST_F(Download, TextPhonebookGetsNoArchiveRequest) {
    Serve("plain.txt", kPhonebook);
    ASSERT_EQ(chooser->AddPhonebookFromInternet(http + "/files/plain.txt"), choosestation::kLoadStored);
    QTest::qWait(300);
    for (const QJsonObject& r : Requests()) EXPECT_FALSE(r["path"].toString().contains("icons"));
    EXPECT_EQ(choosestation::csv2icons("a.csv.csv"), QString("a-icons.zip-icons.zip"));
}

// The discovery against the scripted server: the filter list, one request per value in list
// order, each stored as a server-list phonebook; the account percent-encoded; the settings'
// server only.
TEST_F(Download, DiscoveryWalksEveryFilterValue) {
    Serve("filters.xml",
          "<filters>\n<filter name=\"Region\">\n<option name=\"North/East\"/>\n<option name=\"South\"/>\n"
          "</filter>\n<filter name=\"Codec\">\n<option name=\"..\"/>\n<option "
          "name=\"Opus\"/>\n</filter>\n</filters>\n");
    Serve("list.csv", kPhonebook);
    settings->setValue("Options/DefaultSipServer", "sip.example");
    // Another server's address: nothing is sent there.
    settings->setValue("Options/pbURL", "https://elsewhere.example/list.csv");
    accountUrl = "";
    chooser->currentUrl = http + "/pb";
    chooser->show();
    const int before = Requests().size();
    chooser->AddPhonebookFromKQDiscovery();
    QTest::qWait(300);
    EXPECT_EQ(Requests().size(), before);

    settings->setValue("Options/pbURL", http + "/files/list.csv");
    chooser->AddPhonebookFromKQDiscovery();
    QElapsedTimer t;
    t.start();
    while (Book("Opus.xml") < 0 && t.elapsed() < 30000) QTest::qWait(50);
    QStringList bodies;
    for (const QJsonObject& r : Requests())
        if (r["method"].toString() == "POST") bodies << r["path"].toString() + " " + r["body"].toString();
    const QString account = "username=pbuser@sip.example&pwdhash=p%C3%A4%3Ass";
    EXPECT_EQ(
        bodies,
        QStringList({"/pb/filters " + account, "/pb/useragents " + account + "&Region=North%2FEast",
                     "/pb/useragents " + account + "&Region=South", "/pb/useragents " + account + "&Codec=..",
                     "/pb/useragents " + account + "&Codec=Opus"}));
    for (const char* name : {"North_East.xml", "South.xml", "Opus.xml"}) {
        ASSERT_GE(Book(name), 0) << name;
        EXPECT_EQ(chooser->phonebooks[Book(name)]->count, 1);
        EXPECT_TRUE(QFile::exists(inipath + "Phonebooks/" + name));
    }
    // ".." + ".xml" is a plain name; a value that was only dots before it would not be.
    EXPECT_GE(Book("...xml"), 0);
    EXPECT_TRUE(QFile::exists(inipath + "kqfilters.xml"));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/kqfilters.xml"));
}

TEST(DownloadNames, PlainBaseNamesOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"a.csv", "a.csv"},
                 {"/x/../b.csv", "b.csv"},
                 {"..\\..\\c.csv", "c.csv"},
                 {"..", ""},
                 {".", ""},
                 {"", ""},
                 {"dir/", ""},
                 {"Local.Csv", ""},
                 {"uri.CSV", ""},
                 {"a\x01.csv", ""},
                 {"a\x7f.csv", ""},
                 {"tab\t.csv", ""}};
    for (const auto& c : cases) EXPECT_EQ(choosestation::DownloadFileName(c.in), QString(c.out)) << c.in;
    const struct {
        const char* header;
        const char* name;
    } cd[] = {{"attachment; filename=\"a.csv\"", "a.csv"},
              {"filename=a.csv; filename=b.txt", "b.txt"},
              {"FileName=x.csv", "x.csv"},
              {"filename=x.CSV", ""},
              {"filename=a=b.csv", ""},
              {"", ""},
              {";;;", ""}};
    for (const auto& c : cd)
        EXPECT_EQ(choosestation::ContentDispositionName(c.header), QString(c.name)) << c.header;
}

}  // namespace
