// The real program binary on the offscreen platform, each run with its own HOME, XDG and
// temporary folders: a second start hands over exactly its first argument and exits 0, a start
// after the first instance was killed becomes the first instance, and a start folder holding
// broken plug-ins does not stop the program from finding Qt's own.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <memory>

#include "TestSupport.h"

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

}  // namespace
