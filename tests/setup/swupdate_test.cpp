// The update check against a local HTTPS server (Python's standard library) with a certificate
// made by openssl at test start and trusted through this process's TLS configuration: version
// comparison, the versions file, when checks run, what a reply changes, the dialog's texts and
// buttons, and replies that must change nothing (untrusted certificate, redirect to http,
// oversized file, failed request).
#include "swupdate.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTextEdit>
#include <QUrl>
#include <memory>

#include "SetupTestSupport.h"
#include "ui_swupdate.h"
#include "versionsfile.h"

using namespace vesktest;

namespace {

// The space is part of the name: the tests expect it unescaped both in versionsUrl().toString()
// and in the server's request log.
const char kFileName[] = "VESK Kordanel_Linux_versions.txt";

// Records what the desktop would be asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by the name "open" at run time, so the class needs Q_OBJECT
    // and the moc include at the end of the file.
    void open(const QUrl& url) { opened << url; }
};

// Two HTTPS servers on 127.0.0.1: one with a certificate this process trusts, one without.
class Servers {
public:
    // The servers start on the first call, so tests that never ask for them need neither openssl
    // nor Python. The constructor can't return a failure; callers have to assert ok before they
    // use a port.
    static Servers& get() {
        static Servers s;  // stopped when the program ends
        return s;
    }
    // Stays false if either certificate could not be made or either server did not start
    // listening.
    bool ok = false;
    int port = 0;
    int untrustedPort = 0;
    std::string root() const { return dir.file("root"); }
    // Both servers write to this one log, and it grows over the whole run. A test should therefore
    // look for its own folder name in it.
    std::string log() const { return dir.file("requests.log"); }
    // Writes a versions file under a case folder and returns the base address that serves it.
    QString serve(const std::string& folder, const QByteArray& text, int onPort = 0) const {
        // A second call with the same folder replaces the text, which is how a test publishes a
        // later version. The file is closed when f goes out of scope, so the full text is on disk
        // before the caller gets the address.
        QDir().mkpath(QString::fromStdString(root() + "/" + folder));
        QFile f(QString::fromStdString(root() + "/" + folder + "/" + kFileName));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return QStringLiteral("https://127.0.0.1:%1/%2/")
            .arg(onPort != 0 ? onPort : port)
            .arg(QString::fromStdString(folder));
    }
    QByteArray requests() const {
        QFile f(QString::fromStdString(log()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    Servers() {
        SetupApp();
        QDir().mkpath(QString::fromStdString(root()));
        // The certificates must exist before one of them is added to the TLS configuration and
        // before the servers load them.
        for (const char* name : {"trusted", "untrusted"}) {
            const std::string cmd =
                "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                dir.file(std::string(name) + ".key") + " -out " + dir.file(std::string(name) + ".pem") +
                " 2>/dev/null";
            if (runCommand(cmd) != 0) return;
        }
        // Only trusted.pem is added. The default configuration holds for the whole process and
        // reaches network requests that set none of their own, so the dialog needs no special test
        // setting.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QString::fromStdString(dir.file("trusted.pem")));
        QSslConfiguration::setDefaultConfiguration(tls);
        port = freeTcpPort();
        untrustedPort = freeTcpPort();
        ok = start(trusted, port, "trusted") && start(untrusted, untrustedPort, "untrusted");
    }
    bool start(ChildProcess& child, int onPort, const std::string& cert) {
        const std::string script = std::string(VESK_SOURCE_DIR) + "/tests/setup/update_server.py";
        // True only once the port accepts connections; without that wait the first request could
        // come before the server listens. The limit is 20 seconds.
        return child.start(
                   {"python3", script, "--port", std::to_string(onPort), "--cert", dir.file(cert + ".pem"),
                    "--key", dir.file(cert + ".key"), "--root", root(), "--log", log()},
                   dir.file(cert + ".out")) &&
               waitForTcpPort(onPort, 20000);
    }
    // Declared before the processes: members are destroyed in reverse order, so the children go
    // before the folder with their keys, log and served files.
    TempDir dir;
    ChildProcess trusted, untrusted;
};

// A start of the program as far as the update check goes: its settings and the dialog.
struct Start {
    // Declared before the dialog so that it outlives it.
    TestStore store;
    std::unique_ptr<swupdate> dialog;
    // Fixes the running version at 5.3.0, whatever the build says, because the expected
    // comparisons, histories and label texts depend on it. The base address is stored before
    // make() creates the dialog; an empty base leaves the setting unset.
    explicit Start(const QString& base = QString()) {
        version[0] = '\0';
        qstrcpy(version, "5.3.0");
        if (!base.isEmpty()) (*store).setValue("Network/UpdateBaseURL", base);
    }
    swupdate* make(bool autoCheck = true) {
        // The new dialog is constructed before reset() deletes the old one. A test that imitates a
        // restart should reset dialog itself first, or both exist for a moment.
        dialog.reset(new swupdate(nullptr, autoCheck));
        return dialog.get();
    }
    // Starts a check and waits for its end.
    void check() {
        dialog->CheckForUpdates();
        // A timeout is recorded as a failure but does not stop the test. The event round
        // afterwards lets work queued at the end of the request run before the caller looks at the
        // dialog or the settings.
        EXPECT_TRUE(WaitFor([this] { return !dialog->requestPending(); }, 30000));
        QCoreApplication::processEvents();
    }
    QString stored(const char* key) const { return (*store).value(QLatin1String(key)).toString(); }
};

// The 5.2.0 entry is older than the running 5.3.0, so the expected history is just "5.3.1Fixes.":
// the version followed directly by its text.
const QByteArray kNewer =
    "version=\"5.3.1\"\ndownload=\"https://www.example.org/vesk\"\n"
    "history_5.3.1=\"Fixes.\"\nhistory_5.2.0=\"Old.\"\n";

}  // namespace

// The first differing part decides, as a number: 5.10 beats 5.3.0 because 10 > 3. Missing, empty
// and non-numeric parts count as 0, so 5.3 equals 5.3.0 and 5.x.1 equals 5.0.1. A part too large
// for the number type does not win either: twenty nines rank below 1.
TEST(UpdateCheck, VersionsCompareNumberByNumberFromTheLeft) {
    struct Case {
        const char *newv, *oldv;
        int want;
    } cases[] = {
        {"5.3.1", "5.3.0", 1}, {"5.10", "5.3.0", 1},  {"5.3.0.1", "6.0.0", -1},
        {"5.3", "5.3", 0},     {"5.3", "5.3.0", 0},   {"5.3.0", "5.3.0.1", -1},
        {"6", "5.99.99", 1},   {"5.x.1", "5.0.1", 0}, {"", "", 0},
        {"", "5.3.0", -1},     {"5..3", "5.0.3", 0},  {"99999999999999999999", "1", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareVersions(c.newv, c.oldv), c.want) << c.newv << " vs " << c.oldv;
}

// A value counts only between two quotes, and the first occurrence of a key wins. History texts
// are joined in file order without a separator, as in "6.0A5.4B". A history key at the very start
// of the file suppresses the whole history, which is why the case with a valueless entry starts
// with an x.
TEST(UpdateCheck, VersionsFileEntries) {
    struct Case {
        const char* what;
        QByteArray text;
        bool hasVersion, hasDownload, hasInstructions;
        QString version, download, instructions, history;
    } cases[] = {
        {"the usual file", kNewer, true, true, false, "5.3.1", "https://www.example.org/vesk", "",
         "5.3.1Fixes."},
        {"first occurrence counts, values in UTF-8",
         "x version=\"6.0\" version=\"7.0\" instructions=\"\xc3\xa9t\xc3\xa9\" history_6.0=\"A\" "
         "history_5.4=\"B\"",
         true, false, true, "6.0", "", QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "6.0A5.4B"},
        {"a file that begins with a history entry has no history", "history_6.0=\"A\" history_7.0=\"B\"",
         false, false, false, "", "", "", ""},
        {"unterminated values count as missing", "version=\"5.9 download=", false, false, false, "", "", "",
         ""},
        {"a history entry without a value adds nothing", "x history_6.0= history_7.0=\"B\"", false, false,
         false, "", "", "", "7.0B"},
        {"no keys at all", "<html>not found</html>", false, false, false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const VersionsFile f = ParseVersionsFile(c.text, "5.3.0");
        EXPECT_EQ(f.hasVersion, c.hasVersion) << c.what;
        EXPECT_EQ(f.hasDownload, c.hasDownload) << c.what;
        EXPECT_EQ(f.hasInstructions, c.hasInstructions) << c.what;
        EXPECT_EQ(f.version, c.version) << c.what;
        EXPECT_EQ(f.download, c.download) << c.what;
        EXPECT_EQ(f.instructions, c.instructions) << c.what;
        EXPECT_EQ(f.history, c.history) << c.what;
    }
}

TEST(UpdateCheck, WhenAStartChecks) {
    Servers& s = Servers::get();
    ASSERT_TRUE(s.ok);
    const QString base = s.serve("when", kNewer);
    // The limit lies between one and two days: yesterday is still recent enough, two days ago is
    // not. A future date also triggers a check, so a clock that once ran ahead can't block checks
    // until that day comes.
    struct Case {
        const char* what;
        QDate last;  // invalid: never checked
        bool autoCheck;
        bool wantRequest;
    } cases[] = {
        {"first start: stores today, no request", QDate(), true, false},
        {"checked today", QDate::currentDate(), true, false},
        {"checked yesterday", QDate::currentDate().addDays(-1), true, false},
        {"two days ago", QDate::currentDate().addDays(-2), true, true},
        {"a date in the future", QDate::currentDate().addDays(3), true, true},
        {"automatic checks off", QDate::currentDate().addDays(-30), false, false},
    };
    for (const Case& c : cases) {
        Start start(base);
        if (c.last.isValid()) (*start.store).setValue("Update check/last", c.last);
        swupdate* d = start.make(c.autoCheck);
        // The request is already pending when the constructor returns; no event loop has to run
        // first.
        EXPECT_EQ(d->requestPending(), c.wantRequest) << c.what;
        // The date moves to today when a request goes out and on the very first start. Otherwise
        // the stored date must stay as it was, or daily starts would keep pushing the next check
        // away.
        if (c.wantRequest || !c.last.isValid())
            EXPECT_EQ((*start.store).value("Update check/last").toDate(), QDate::currentDate()) << c.what;
        else
            EXPECT_EQ((*start.store).value("Update check/last").toDate(), c.last) << c.what;
        // Lets the request finish before start and its settings are destroyed at the end of the
        // round.
        EXPECT_TRUE(WaitFor([d] { return !d->requestPending(); }, 30000));
        // With automatic checks on, the dialog may rightly be open by now, since the served file
        // names a newer version. Only the case with checks off must stay hidden.
        EXPECT_FALSE(d->isVisible() && !c.autoCheck) << c.what;
    }
    // A base address that is not https is never asked.
    Start plain(QStringLiteral("http://127.0.0.1:%1/when/").arg(s.port));
    swupdate* d = plain.make(false);
    EXPECT_FALSE(d->versionsUrl().isValid());
    d->CheckForUpdates();
    EXPECT_FALSE(d->requestPending());
}

TEST(UpdateCheck, ANewerVersionIsCachedAndOffered) {
    Servers& s = Servers::get();
    ASSERT_TRUE(s.ok);
    Start start(s.serve("newer", kNewer));
    // With automatic checks off the constructor sends nothing, so the request made by check() is
    // the only one.
    swupdate* d = start.make(false);
    EXPECT_EQ(d->versionsUrl().toString(),
              QStringLiteral("https://127.0.0.1:%1/newer/%2").arg(s.port).arg(kFileName));
    start.check();
    EXPECT_EQ(start.stored("Update check/lastversion"), "5.3.1");
    EXPECT_EQ(start.stored("Update check/lastdownload"), "https://www.example.org/vesk");
    EXPECT_EQ(start.stored("Update check/lasthistory"), "5.3.1Fixes.");
    // The served file has no instructions, so the built-in sentence is stored in their place.
    EXPECT_EQ(start.stored("Update check/lastinstructions"),
              "After downloading, just install the new version over the old one.");
    ASSERT_TRUE(WaitFor([d] { return d->isVisible(); }));
    EXPECT_EQ(d->form()->label->text(),
              "A newer version of VESK Kordanel is available: 5.3.1\nAfter downloading, just install the new "
              "version over the old one.\nVersion history since your version 5.3.0:");
    EXPECT_EQ(d->form()->historyText->toPlainText(), "5.3.1Fixes.");
    EXPECT_TRUE(d->form()->Download->isVisible());
    EXPECT_EQ(d->windowTitle(), "Update");
    // The request carried the web user agent.
    EXPECT_TRUE(s.requests().contains(QByteArray("/newer/") + kFileName + "\t" + WebUserAgent));

    // Download opens the page and asks the program to close.
    UrlRecorder recorder;
    // The handler has to be in place before the click, or a real browser would open. It is removed
    // again because recorder lives only as long as this test.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QSignalSpy quits(d, &swupdate::quitmain);
    QTest::mouseClick(d->form()->Download, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(recorder.opened, QList<QUrl>({QUrl("https://www.example.org/vesk")}));
    EXPECT_EQ(quits.count(), 1);
}

TEST(UpdateCheck, SkippedVersionIsNotOfferedFromTheNextStartOn) {
    Servers& s = Servers::get();
    ASSERT_TRUE(s.ok);
    const QString base = s.serve("skip", kNewer);
    // With today as the last check date, make(true) sends no request. What the dialog shows at
    // start can then come only from the three cached values.
    Start start(base);
    (*start.store).setValue("Update check/last", QDate::currentDate());
    (*start.store).setValue("Update check/lastversion", "5.3.1");
    (*start.store).setValue("Update check/lastdownload", "https://www.example.org/vesk");
    swupdate* d = start.make(true);
    ASSERT_TRUE(d->isVisible());  // the cached answer is shown at start
    QSignalSpy hides(d, &swupdate::hideme);
    QTest::mouseClick(d->form()->Skip, Qt::LeftButton);
    EXPECT_EQ(hides.count(), 1);
    EXPECT_EQ(start.stored("Update check/skipversion"), "5.3.1");
    // The next start shows nothing for 5.3.1 ...
    start.dialog.reset();
    // The same store is used again, so the new dialog finds the skipped version there. The cache
    // still names 5.3.1, newer than 5.3.0, and only the skip entry keeps the dialog hidden.
    d = start.make(true);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->TestAndShow());
    // ... but shows the dialog again once the file names 5.3.2.
    s.serve("skip", "version=\"5.3.2\" download=\"https://www.example.org/vesk\" history_5.3.2=\"More.\"");
    // Skipping holds for one version only: 5.3.2 differs from the stored 5.3.1 and is offered.
    start.check();
    EXPECT_TRUE(WaitFor([d] { return d->isVisible(); }));
    EXPECT_EQ(d->form()->historyText->toPlainText(), "5.3.2More.");
}

TEST(UpdateCheck, ASlowReplyOnlyRefreshesTheCache) {
    Servers& s = Servers::get();
    ASSERT_TRUE(s.ok);
    s.serve("late", kNewer);
    // The address is built by hand because /slow/ has to precede the folder that serve() filled.
    Start start(QStringLiteral("https://127.0.0.1:%1/slow/late/").arg(s.port));
    swupdate* d = start.make(false);
    start.check();
    EXPECT_EQ(start.stored("Update check/lastversion"), "5.3.1");
    // 5.3.1 is newer than the running version and is now cached, so only the lateness of the reply
    // keeps the dialog closed.
    EXPECT_FALSE(d->isVisible());
}

TEST(UpdateCheck, RepliesThatChangeNothing) {
    Servers& s = Servers::get();
    ASSERT_TRUE(s.ok);
    // The first two cases lead to this valid file. If its reply were accepted, the cached version
    // would become 5.3.1, so an unchanged 5.0.0 shows that it was refused.
    s.serve("nochange", kNewer);
    struct Case {
        const char* what;
        QString base;
    } cases[] = {
        {"untrusted certificate", s.serve("nochange", kNewer, s.untrustedPort)},
        {"redirect to http", QStringLiteral("https://127.0.0.1:%1/redirect-http/nochange/").arg(s.port)},
        {"10 MB reply", QStringLiteral("https://127.0.0.1:%1/big/").arg(s.port)},
        {"not found", QStringLiteral("https://127.0.0.1:%1/missing/").arg(s.port)},
        {"nobody listens", QStringLiteral("https://127.0.0.1:%1/").arg(freeTcpPort())},
    };
    for (const Case& c : cases) {
        Start start(c.base);
        (*start.store).setValue("Update check/lastversion", "5.0.0");
        (*start.store).setValue("Update check/lasthistory", "kept");
        swupdate* d = start.make(false);
        start.check();
        EXPECT_EQ(start.stored("Update check/lastversion"), "5.0.0") << c.what;
        EXPECT_EQ(start.stored("Update check/lasthistory"), "kept") << c.what;
        EXPECT_EQ(d->lastversion, "5.0.0") << c.what;
        EXPECT_FALSE(d->isVisible()) << c.what;
        // The dialog must also keep the reason when the certificate was the cause.
        if (QLatin1String(c.what) == QLatin1String("untrusted certificate"))
            EXPECT_FALSE(d->sslErrorText.isEmpty());
    }
    // A redirect that stays on https is followed.
    Start start(QStringLiteral("https://127.0.0.1:%1/redirect/nochange/").arg(s.port));
    start.make(false);
    start.check();
    EXPECT_EQ(start.stored("Update check/lastversion"), "5.3.1");
}

TEST(UpdateCheck, OnlyHttpsDownloadsAreOfferedAndOutsideTextIsPlain) {
    Servers& s = Servers::get();
    ASSERT_TRUE(s.ok);
    struct Case {
        const char* download;
        bool offered;
    } cases[] = {
        {"https://www.example.org/get", true},
        {"http://www.example.org/get", false},
        {"file:///bin/sh", false},
        {"", false},
        {"https://", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        const QByteArray text =
            QByteArray("version=\"5.4\" download=\"") + c.download +
            "\" instructions=\"<b>Bold</b> &amp;\" history_5.4=\"<h1>Big</h1><img src=x>\"";
        Start start(s.serve("offer", text));
        swupdate* d = start.make(false);
        start.check();
        ASSERT_TRUE(WaitFor([d] { return d->isVisible(); })) << c.download;
        EXPECT_EQ(d->form()->Download->isVisible(), c.offered) << c.download;
        EXPECT_EQ(d->form()->label->textFormat(), Qt::PlainText);
        // The tags and the entity must come back character for character, which shows that nothing
        // interpreted them as markup.
        EXPECT_TRUE(d->form()->label->text().contains("<b>Bold</b> &amp;"));
        EXPECT_EQ(d->form()->historyText->toPlainText(), "5.4<h1>Big</h1><img src=x>");
        UrlRecorder recorder;
        // The refused schemes are captured as well, so an address opened by mistake is counted
        // here instead of reaching the desktop.
        for (const char* scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        QSignalSpy quits(d, &swupdate::quitmain);
        // The slot is called directly because a hidden button can't be clicked. The slot itself
        // must refuse the address and must not ask the program to close.
        d->on_Download_clicked();
        for (const char* scheme : {"https", "http", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
        EXPECT_EQ(recorder.opened.size(), c.offered ? 1 : 0) << c.download;
        EXPECT_EQ(quits.count(), c.offered ? 1 : 0) << c.download;
    }
}

TEST(UpdateCheck, AnEmptyCacheNeverShowsTheDialog) {
    Start start;
    // On an empty store the first start only notes today's date, so no request is sent although
    // automatic checks are on.
    swupdate* d = start.make(true);
    EXPECT_FALSE(d->TestAndShow());
    EXPECT_FALSE(d->isVisible());
    // Set directly on the dialog, so TestAndShow() judges this value without any request. Equal
    // and older versions both count as nothing to offer.
    d->lastversion = "5.3.0";  // the running version is not newer than itself
    EXPECT_FALSE(d->TestAndShow());
    d->lastversion = "5.2.9";
    EXPECT_FALSE(d->TestAndShow());
}

#include "swupdate_test.moc"
