// The main window's backup and restore slots on the offscreen platform: the boxes they show and
// act on, the archive and settings they change, and the restart after a restore: a new process of
// the program without arguments, started only after the single-instance key was given up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QMessageBox>
#include <QSharedMemory>
#include <QTimer>
#include <memory>

#include "AppTestSupport.h"
#include "mainwindow.h"
#include "programwide.h"
#include "singleinstance.h"
#include "unzip.h"
#include "zip.h"

using namespace vesktest;

namespace {

// The restart starts this test program again. Started with the probe variable set, it writes its
// argument count and whether another instance still holds the key, and ends before any test runs.
// Without it, this is the test program: it names its restarted copy's record file in a private
// folder, in its own environment now, before main(), while no thread of it exists (a thread
// reading the environment while it is written may read freed memory).
std::string restartRecord;

struct RestartFolder {
    std::string path;
    pid_t owner = getpid();
    ~RestartFolder() {
        if (path.empty() || getpid() != owner) return;
        unlink((path + "/restarted").c_str());
        rmdir(path.c_str());
    }
};
RestartFolder restartFolder;

const int kRestartProbe = [] {
    const char* record = getenv("VESK_TEST_RESTART_RECORD");
    if (record == nullptr) {
        const char* tmp = getenv("TMPDIR");
        std::string name = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vesk-restart.XXXXXX";
        if (mkdtemp(&name[0]) == nullptr) return 0;
        restartFolder.path = name;
        restartRecord = name + "/restarted";
        setenv("VESK_TEST_RESTART_RECORD", restartRecord.c_str(), 1);
        return 0;
    }
    FILE* cmd = fopen("/proc/self/cmdline", "rb");
    int args = 0;
    for (int c; cmd != nullptr && (c = fgetc(cmd)) != EOF;) args += c == '\0';
    if (cmd != nullptr) fclose(cmd);
    QSharedMemory probe;
    const bool other = SingleInstance::OtherInstanceRuns(probe);
    const std::string part = std::string(record) + ".part";
    FILE* out = fopen(part.c_str(), "w");
    if (out != nullptr) {
        fprintf(out, "arguments %d, other instance %d\n", args, other ? 1 : 0);
        fclose(out);
        rename(part.c_str(), record);
    }
    _exit(0);
}();

// Answers every modal message box with `answer` and keeps the titles and texts in order.
struct BoxAnswers {
    QStringList titles, texts;
    int answer;
    QTimer timer;
    explicit BoxAnswers(int reply) : answer(reply) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            titles << box->windowTitle();
            texts << box->text();
            box->done(box->standardButtons().testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok);
        });
        timer.start(20);
    }
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct BackupShell : ::testing::Test {
    void SetUp() override {
        ShellApp();
        QFile::remove(QSettings().fileName());
        // The stand-in phonebook of an earlier test holds no station the program reads: a start
        // would set it aside and say so in a box that no test answers.
        QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/VeskKordanel/Phonebooks")
            .removeRecursively();
        commandline = {QByteArray("vesk-kordanel")};
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(WaitFor([this] { return window->firstStart == 0; }));
        WriteAll(inipath + "Phonebooks/local.csv", "\"Name\"\n\"Studio A\"\n");
        inisettings->setValue("Options/Probe", "kept");
        folder = QString::fromStdString(home.path());
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<MainWindow> window;
    TempDir home;
    QString folder;
};

}  // namespace

TEST_F(BackupShell, BackupReportsWhereItSavedOrWhyNot) {
    const QString archive = folder + "/docs/VESK Kordanel-Backup-2024-05-06.zip";
    {
        BoxAnswers boxes(QMessageBox::Ok);
        window->doBackupData(QString());
        EXPECT_TRUE(boxes.titles.isEmpty()) << "an empty path does nothing";
        window->doBackupData(archive);
        EXPECT_EQ(boxes.titles, QStringList({"Backup data done"}));
        EXPECT_EQ(boxes.texts, QStringList({"All Data Saved to:\n" + archive}));
    }
    HZIP__* hz = OpenZip(QFile::encodeName(archive).constData(), nullptr);
    ASSERT_NE(hz, nullptr);
    int index = -1;
    EXPECT_EQ(FindZipItem(hz, "Phonebooks/local.csv", false, &index, nullptr), ZR_OK);
    EXPECT_EQ(FindZipItem(hz, "settings.ini.bak", false, &index, nullptr), ZR_OK);
    CloseZipU(hz);

    WriteAll(folder + "/plainfile", "x");
    BoxAnswers boxes(QMessageBox::Ok);
    window->doBackupData(folder + "/plainfile/inside.zip");
    EXPECT_EQ(boxes.titles, QStringList({"Backup data error"}));
    EXPECT_EQ(boxes.texts, QStringList({"Cannot create archive " + folder + "/plainfile/inside.zip"}));
}

TEST_F(BackupShell, RestoreAsksFirstAndReportsRefusals) {
    const QString archive = folder + "/Backup.zip";
    {
        BoxAnswers boxes(QMessageBox::Ok);
        window->doBackupData(archive);
        ASSERT_EQ(boxes.titles, QStringList({"Backup data done"}));
    }
    WriteAll(inipath + "Phonebooks/local.csv", "changed");
    {
        BoxAnswers boxes(QMessageBox::No);
        window->doRestoreData(archive);
        EXPECT_EQ(boxes.titles, QStringList({"Restore data"}));
        EXPECT_EQ(boxes.texts, QStringList({"Are you sure to restore all data from:\n" + archive}));
    }
    EXPECT_EQ(ReadAll(inipath + "Phonebooks/local.csv"), "changed") << "No changes nothing";

    const QString foreign = folder + "/Other-Backup.zip";
    HZIP__* hz = CreateZip(QFile::encodeName(foreign).constData(), nullptr);
    ASSERT_EQ(ZipAdd(hz, "notes.ini", "[a]\nb=1\n", 8), ZR_OK);
    ASSERT_EQ(CloseZipZ(hz), ZR_OK);
    BoxAnswers boxes(QMessageBox::Yes);
    window->doRestoreData(foreign);
    EXPECT_EQ(boxes.titles, QStringList({"Restore data", "Restore data error"}));
    EXPECT_EQ(boxes.texts.value(1), "Not a vesk backup archive !");
    EXPECT_EQ(inisettings->value("Options/Probe").toString(), "kept");
    EXPECT_TRUE(window->localServer->isListening()) << "no restart after a refusal";
}

TEST_F(BackupShell, RestoreRestartsWithoutArgumentsAfterGivingUpTheKey) {
    const QString archive = folder + "/Backup.zip";
    {
        BoxAnswers boxes(QMessageBox::Ok);
        window->doBackupData(archive);
        ASSERT_EQ(boxes.titles, QStringList({"Backup data done"}));
    }
    WriteAll(inipath + "Phonebooks/local.csv", "changed");
    inisettings->setValue("Options/Probe", "changed");
    SingleInstance::ClaimFirst(smem);
    ASSERT_TRUE(smem.isAttached());
    ASSERT_FALSE(restartRecord.empty());
    const QString record = QFile::decodeName(restartRecord.c_str());
    QFile::remove(record);
    {
        BoxAnswers boxes(QMessageBox::Yes);
        window->doRestoreData(archive);
        EXPECT_EQ(boxes.titles, QStringList({"Restore data", "Restore data done"}));
        EXPECT_EQ(boxes.texts.value(1), "All Data Restored\n\nApplication needs to restart");
    }
    EXPECT_EQ(inisettings->value("Options/Probe").toString(), "kept");
    EXPECT_EQ(ReadAll(inipath + "Phonebooks/local.csv"), "\"Name\"\n\"Studio A\"\n");
    EXPECT_FALSE(smem.isAttached());
    EXPECT_FALSE(window->localServer->isListening());
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(record); }, 60000)) << "the program did not start again";
    EXPECT_EQ(ReadAll(record), "arguments 1, other instance 0\n");
}
