// The real program binary on the offscreen platform, each run with its own HOME, XDG and
// temporary folders: a second start hands over exactly its first argument and exits 0 (a file
// named by a relative path as a path in the folder it was started in), waits for a program still
// starting and says so when none answers, a start after the first
// instance was killed becomes the first instance, the first start keeps a relative file as a
// path in its folder, and a start folder holding broken plug-ins does not stop the program from
// finding Qt's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSharedMemory>
#include <QThread>
#include <memory>

#include "TestSupport.h"
#include "handedargument.h"
#include "singleinstance.h"

using namespace vesktest;

namespace {

const char kProgram[] = VESK_BINARY_DIR "/bin/vesk-kordanel";
const int kDeadlineMs = 60000;

struct Program : ::testing::Test {
    TempDir dir;
    QString home;
    std::vector<std::unique_ptr<QProcess>> started;

    void SetUp() override {
        home = QString::fromStdString(dir.path());
        for (const char* sub : {"config", "data", "runtime", "tmp", "start"}) QDir().mkpath(home + "/" + sub);
        QFile::setPermissions(home + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override {
        for (auto& p : started) {
            if (p->state() == QProcess::NotRunning) continue;
            // Ended as a desktop logout would end it, so its segment is released.
            p->terminate();
            if (!p->waitForFinished(kDeadlineMs)) {
                p->kill();
                p->waitForFinished(kDeadlineMs);
            }
        }
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_RUNTIME_DIR", home + "/runtime");
        env.insert("TMPDIR", home + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "vesk.instance.info=true");
        env.insert("LC_ALL", "C.UTF-8");
        // The sanitizer build's leak report is about fontconfig's caches, not the program.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        env.remove("QT_PLUGIN_PATH");
        return env;
    }
    QProcess* Start(const QStringList& arguments) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(Environment());
        p->setWorkingDirectory(home + "/start");
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QString::fromLatin1(kProgram), arguments);
        EXPECT_TRUE(p->waitForStarted(kDeadlineMs));
        started.push_back(std::move(p));
        return started.back().get();
    }
    // Waits until the process reports that it listens as the first instance.
    static bool WaitForServer(QProcess* first, QByteArray* seen) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kDeadlineMs && first->state() == QProcess::Running) {
            first->waitForReadyRead(100);
            *seen += first->readAllStandardError();
            if (seen->contains("listening as the first instance")) return true;
        }
        return false;
    }
    // Hands the arguments over from a second start, which must end by itself with 0.
    void HandOver(const QStringList& arguments) {
        QProcess* second = Start(arguments);
        ASSERT_TRUE(second->waitForFinished(kDeadlineMs));
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 0);
    }
    // A second start as a shell starts it: in `folder` (below HOME) with one argument, both
    // given as bytes, which need not be UTF-8.
    void HandOverFrom(const QByteArray& folder, const QByteArray& argument) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(Environment());
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        // The shell turns the escapes back into the bytes, which QProcess's texts cannot carry.
        p->start("bash", {"-c", "cd \"$(printf '%b' \"$1\")\" && exec \"$2\" \"$(printf '%b' \"$3\")\"",
                          "bash", Escaped(QFile::encodeName(home) + "/" + folder),
                          QString::fromLatin1(kProgram), Escaped(argument)});
        ASSERT_TRUE(p->waitForFinished(kDeadlineMs));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    static QString Escaped(const QByteArray& bytes) {
        QString text;
        for (const char c : bytes) text += QString::asprintf("\\x%02x", static_cast<unsigned char>(c));
        return text;
    }
    // Waits until the first instance reports a message with the digest of these bytes.
    static bool Received(QProcess* first, QByteArray* seen, const QByteArray& bytes) {
        const QByteArray line = "handed-over message: " + QByteArray::number(bytes.size()) +
                                " bytes, sha256 " +
                                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kDeadlineMs) {
            first->waitForReadyRead(100);
            *seen += first->readAllStandardError();
            if (seen->contains(line)) return true;
        }
        return false;
    }
};

TEST_F(Program, SecondStartHandsOverItsFirstArgumentOnly) {
    // Broken plug-ins in the start folder must not be picked up.
    for (const char* sub : {"start/plugins/platforms", "start/platforms"}) {
        QDir().mkpath(home + "/" + sub);
        QFile f(home + "/" + sub + "/libqoffscreen.so");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a plug-in");
    }
    QProcess* first = Start({});
    QByteArray seen;
    ASSERT_TRUE(WaitForServer(first, &seen)) << seen.constData();

    HandOver({});
    const QByteArray argument = "/home/rep/Aufnahmen/Studio Eins – Übergabe 1.wav";
    HandOver({QString::fromUtf8(argument), "a second argument is never sent"});
    EXPECT_TRUE(Received(first, &seen, argument)) << seen.constData();
    EXPECT_EQ(seen.count("handed-over message"), 1) << "the start without an argument sends nothing";
    EXPECT_FALSE(seen.contains("could not load the Qt platform plugin")) << seen.constData();
    EXPECT_EQ(first->state(), QProcess::Running);

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(kDeadlineMs));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(QFile::exists(home + "/config/Quarnell/VESK Kordanel.conf"));
}

TEST_F(Program, StartAfterTheFirstWasKilledBecomesTheFirst) {
    QProcess* first = Start({});
    QByteArray seen;
    ASSERT_TRUE(WaitForServer(first, &seen)) << seen.constData();
    first->kill();
    ASSERT_TRUE(first->waitForFinished(kDeadlineMs));

    // Segment and socket of the killed instance are still there; the next start frees them.
    QProcess* next = Start({});
    seen.clear();
    ASSERT_TRUE(WaitForServer(next, &seen)) << seen.constData();
    const QByteArray argument = "vesk://call?name=After a crash";
    HandOver({QString::fromUtf8(argument)});
    EXPECT_TRUE(Received(next, &seen, argument)) << seen.constData();
}

// A second start while the program holds its place but does not listen yet (it is still starting)
// waits for it and hands over its argument once it listens; one that no program answers says so
// on its error output and ends with 1; and when the program holding the place ends meanwhile, the
// start takes its place. (It ended with 0 at once, and the link was lost unsaid.) This test holds
// the place itself, in the folder where the program looks for it.
TEST_F(Program, ASecondStartWaitsForAProgramStillStartingAndSaysSoWhenNoneAnswers) {
    // The listener's notifier wants an application object on this thread.
    static int argc = 1;
    static char name[] = "app_program_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    struct TempFolder {
        const bool had = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray old = qgetenv("TMPDIR");
        explicit TempFolder(const QString& folder) { qputenv("TMPDIR", QFile::encodeName(folder)); }
        ~TempFolder() { had ? qputenv("TMPDIR", old) : qunsetenv("TMPDIR"); }
    } temp(home + "/tmp");
    QSharedMemory held;
    SingleInstance::ClaimFirst(held);
    ASSERT_TRUE(held.isAttached()) << held.errorString().toStdString();

    const QByteArray link = "vesk://127.0.0.1:5012?Name=Late studio";
    QProcess* second = Start({QString::fromUtf8(link)});
    // Longer than the start itself takes, so that the start meets no listener first.
    QThread::msleep(2500);
    QLocalServer server;
    ASSERT_TRUE(SingleInstance::Listen(&server));
    ASSERT_TRUE(server.waitForNewConnection(kDeadlineMs));
    QLocalSocket* sender = server.nextPendingConnection();
    QByteArray got;
    while (sender->state() == QLocalSocket::ConnectedState && sender->waitForReadyRead(kDeadlineMs))
        got += sender->readAll();
    got += sender->readAll();
    EXPECT_EQ(got, HandedArgument::Message(link));
    ASSERT_TRUE(second->waitForFinished(kDeadlineMs));
    EXPECT_EQ(second->exitCode(), 0);
    server.close();

    QProcess* unanswered = Start({QString::fromUtf8(link)});
    ASSERT_TRUE(unanswered->waitForFinished(kDeadlineMs));
    EXPECT_EQ(unanswered->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(unanswered->exitCode(), 1);
    const QByteArray said = unanswered->readAllStandardError();
    EXPECT_TRUE(said.contains("did not answer: the link or file was not handed over")) << said.constData();
    EXPECT_FALSE(said.contains("Late studio")) << "the argument is not repeated";

    QProcess* next = Start({QString::fromUtf8(link)});
    QThread::msleep(1000);
    held.detach();
    QByteArray seen;
    EXPECT_TRUE(WaitForServer(next, &seen)) << "the start did not take the place of the program that ended: "
                                            << seen.constData();
}

// A file named by a relative path is the file in the folder where the second start was given
// it: the running program gets that folder, "/" and the argument, byte for byte (names in
// another encoding than UTF-8, "..", a colon, blanks). What the program takes as a station link
// or an address, and an absolute path, reach it exactly as they were given.
TEST_F(Program, ASecondStartHandsOverARelativeFileAsAPathInItsOwnFolder) {
    QProcess* first = Start({});
    QByteArray seen;
    ASSERT_TRUE(WaitForServer(first, &seen)) << seen.constData();
    const QByteArray base = QFile::encodeName(QDir(home).canonicalPath());
    const QByteArray latin1Folder = "caf\xe9";
    ASSERT_EQ(mkdir((QFile::encodeName(home) + "/" + latin1Folder).constData(), 0700), 0);
    QDir().mkpath(home + "/elsewhere/takes");
    // A name with a colon is a file where one of that name exists; elsewhere it is an address.
    QFile colon(home + "/elsewhere/take:1.wav");
    ASSERT_TRUE(colon.open(QIODevice::WriteOnly));
    colon.close();
    const struct {
        const char* what;
        QByteArray folder, argument;
        bool madeAbsolute;
    } cases[] = {
        {"a file in a folder below", "elsewhere", "takes/t2copy.wav", true},
        {"a file beside, with blanks", "elsewhere",
         "Studio Eins \xe2\x80\x93 \xc3\x9c"
         "bergabe.csv",
         true},
        {"a path through the folder above", "elsewhere", "../start/show.lpl", true},
        {"a name with a colon that exists", "elsewhere", "take:1.wav", true},
        {"names that are not UTF-8", latin1Folder, "pr\xe9sentation.wav", true},
        {"a station link", "elsewhere",
         "vesk:studio?Name=\xc3\x9c"
         "bergabe",
         false},
        {"a station link in capitals", "elsewhere", "VESK://127.0.0.1:5004", false},
        {"a phonebook on the web", "elsewhere", "https://files.example/list.csv", false},
        {"a file address", "elsewhere", "file:///srv/takes/t2.wav", false},
        {"an absolute path", "elsewhere", "/srv/takes/../t2.wav", false},
        {"a name with a colon that names no file", "elsewhere", "take:2.wav", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HandOverFrom(c.folder, c.argument);
        const QByteArray expected = c.madeAbsolute ? base + "/" + c.folder + "/" + c.argument : c.argument;
        EXPECT_TRUE(Received(first, &seen, expected)) << expected.constData() << "\n" << seen.constData();
    }
}

// The first start takes a relative file as a path in the folder it was started in, so the play
// list it was given is kept as that file, wherever the program is started next.
TEST_F(Program, TheFirstStartKeepsARelativeFileAsAPathInItsFolder) {
    // A short mono WAV and a play list that names it.
    QByteArray wav(
        "RIFF\x24\x10\0\0WAVEfmt "
        "\x10\0\0\0\x01\0\x01\0\x80\xbb\0\0\0\x77\x01\0\x02\0\x10\0data\0\x10\0\0",
        44);
    wav.append(QByteArray(4096, 0));
    QFile clip(home + "/start/Jingle.wav");
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write(wav);
    clip.close();
    {
        QSettings list(home + "/start/show.lpl", QSettings::IniFormat);
        list.setValue("size/size", 1);
        list.setValue("item_0/name", "Jingle.wav");
    }
    QProcess* first = Start({"show.lpl"});
    QByteArray seen;
    ASSERT_TRUE(WaitForServer(first, &seen)) << seen.constData();
    const QString expected = QDir(home).canonicalPath() + "/start/show.lpl";
    const QString store = home + "/config/Quarnell/VESK Kordanel.conf";
    QString kept;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kDeadlineMs && first->state() == QProcess::Running) {
        kept = QSettings(store, QSettings::IniFormat).value("Files/Play").toString();
        if (!kept.isEmpty()) break;
        QThread::msleep(100);
    }
    EXPECT_EQ(kept.toStdString(), expected.toStdString());
}

}  // namespace
