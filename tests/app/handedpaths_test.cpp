// Files named by a relative path in a later start of the program, as a user types them in a
// terminal in another folder than the running program's: the real program binary hands them over
// to the main window running here, which takes the file in the folder the user was in (an audio
// file to import, a phonebook, a play list), never a file of the same name in its own folder. A
// path too long for the system is told as too long, and a file named in a folder that is gone is
// told so and looked for nowhere else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <climits>
#include <utility>

#include "AppTestSupport.h"
#include "choosestation.h"
#include "clivelib.h"
#include "importfile.h"
#include "mainwindow.h"
#include "programwide.h"
#include "singleinstance.h"
#include "ui_importfile.h"

using namespace vesktest;

namespace {

const char kProgram[] = VESK_BINARY_DIR "/bin/vesk-kordanel";
const int kDeadlineMs = 60000;

// A short mono WAV whose samples are all `fill`, so that two files of one name differ.
QByteArray Wav(char fill) {
    QByteArray bytes(
        "RIFF\x24\x10\0\0WAVEfmt "
        "\x10\0\0\0\x01\0\x01\0\x80\xbb\0\0\0\x77\x01\0\x02\0\x10\0data\0\x10\0\0",
        44);
    bytes.append(QByteArray(4096, fill));
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Sha(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Makes the folders of `relative` below `folder` one at a time and a file at its end: folder and
// relative path together may be longer than a path the system takes.
bool WriteBelow(const QString& folder, const QByteArray& relative, const QByteArray& bytes) {
    int at = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QList<QByteArray> names = relative.split('/');
    for (int i = 0; at >= 0 && i + 1 < names.size(); ++i) {
        ::mkdirat(at, names.at(i).constData(), 0700);
        const int next = ::openat(at, names.at(i).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    if (at < 0) return false;
    const int fd = ::openat(at, names.last().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::close(at);
    if (fd < 0) return false;
    const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return whole;
}

QMessageBox* NotTakenBox(MainWindow* w) {
    for (QMessageBox* box : w->findChildren<QMessageBox*>(QStringLiteral("notTakenBox")))
        if (box->isVisible()) return box;
    return nullptr;
}

// A person at the screen: the import question is answered with "Import to Recordings", a
// question with Yes and a message with OK; each question and message is kept.
struct Person {
    QStringList asked;
    int imports = 0;
    QTimer timer;
    Person() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            if (auto* import = qobject_cast<ImportFile*>(modal)) {
                imports++;
                import->form()->pushButton_PLAYEDIT->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked << box->text();
                QAbstractButton* b = box->button(QMessageBox::Yes);
                if (b == nullptr) b = box->button(QMessageBox::Ok);
                if (b != nullptr) b->click();
            }
        });
        timer.start(20);
    }
};

// The running program is this test's main window, in its own folder ("here"); the user works in
// another one ("there").
struct SecondStart : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        base = QDir(QString::fromStdString(root.path())).canonicalPath();
        here = base + "/here";
        there = base + "/there";
        recordings = base + "/recordings";
        for (const QString& folder : {here, there, recordings}) ASSERT_TRUE(QDir().mkpath(folder));
        QSettings().setValue("Options/DefaultRecordingFolder", recordings);
        before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(here));
        // As the program's first start does, so that the binary started below hands over.
        SingleInstance::ClaimFirst(smem);
        ASSERT_TRUE(smem.isAttached());
    }
    void TearDown() override {
        QDir::setCurrent(before);
        WindowTest::TearDown();
    }
    // Runs `program` with `arguments` in `folder` and waits until it has ended by itself with 0.
    static void Run(const QString& program, const QStringList& arguments, const QString& folder) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.setWorkingDirectory(folder);
        p.start(program, arguments);
        ASSERT_TRUE(p.waitForFinished(kDeadlineMs));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
    // The program started again by the user, in `folder`, with a file named relative to it.
    static void StartAgain(const QString& folder, const QString& argument) {
        Run(QString::fromLatin1(kProgram), {argument}, folder);
    }
    TempDir root;
    QString base, here, there, recordings, before;
};

TEST_F(SecondStart, ARelativeFileIsTheFileInTheFolderItWasNamedIn) {
    MainWindow* w = Make();
    CLiveLib* owner = ControlLiveLib;
    // Each file exists in both folders, with other contents.
    for (const auto& [folder, fill] : {std::pair{here, 'h'}, std::pair{there, 't'}}) {
        ASSERT_TRUE(Write(folder + "/takes/t2copy.wav", Wav(fill)));
        ASSERT_TRUE(Write(folder + "/list.csv", "profile,Server,Protocol,Encoder\r\nStudio " +
                                                    QByteArray(1, fill) + ",127.0.0.1:5004,rtp,G722\r\n"));
        ASSERT_TRUE(Write(folder + "/" + fill + ".wav", Wav(fill)));
        QSettings list(folder + "/show.lpl", QSettings::IniFormat);
        list.setValue("size/size", 1);
        list.setValue("item_0/name", QString(QLatin1Char(fill)) + ".wav");
    }
    Person person;

    {
        SCOPED_TRACE("an audio file to import");
        StartAgain(there, "takes/t2copy.wav");
        ASSERT_TRUE(WaitFor([&] {
            return QFile::exists(recordings + "/t2copy.wav") && !person.asked.isEmpty();
        })) << "nothing was imported";
        EXPECT_EQ(Sha(recordings + "/t2copy.wav").toStdString(),
                  Sha(there + "/takes/t2copy.wav").toStdString())
            << "the file of the running program's folder was imported";
        EXPECT_EQ(person.imports, 1);
        EXPECT_EQ(person.asked.takeFirst(),
                  "The file was imported into the recording folder as:\n" + recordings + "/t2copy.wav");
    }
    {
        SCOPED_TRACE("a phonebook");
        StartAgain(there, "list.csv");
        ASSERT_TRUE(WaitFor([&] { return inisettings->contains("Phonebooks/list.csv"); }))
            << person.asked.join('\n').toStdString();
        EXPECT_EQ(person.asked.value(0), "Load as Phonebook: " + there + "/list.csv");
        EXPECT_EQ(inisettings->value("Phonebooks/list.csv").toString(), there + "/list.csv")
            << "its source must name it from any folder";
        QFile copy(w->chooseStation->phonebookFolder + "list.csv");
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_TRUE(copy.readAll().contains("Studio t"));
        person.asked.clear();
    }
    {
        SCOPED_TRACE("a play list");
        StartAgain(there, "show.lpl");
        ASSERT_TRUE(WaitFor([&] { return !owner->playFile.isEmpty(); }));
        EXPECT_EQ(owner->playFile, there + "/show.lpl");
        EXPECT_EQ(NotTakenBox(w), nullptr);
    }
    EXPECT_TRUE(person.asked.isEmpty()) << person.asked.join('\n').toStdString();
    EXPECT_EQ(person.imports, 1);
}

// Named from a folder whose path leaves no room for it, the file is out of the system's reach by
// its path: the box says how long the path is and what the system takes, not that it is missing.
TEST_F(SecondStart, APathTooLongForTheSystemIsToldAsTooLong) {
    MainWindow* w = Make();
    // The folder itself is a path the system takes; with the file's relative path it is not.
    const std::string deepFile = longPath(there.toStdString(), 1900, "x");
    ASSERT_FALSE(deepFile.empty());
    const QString folder = QFileInfo(QString::fromStdString(deepFile)).absolutePath();
    QByteArray relative;
    for (int i = 0; i < 12; ++i) relative += QByteArray(200, char('c' + i)) + "/";
    relative += "take.wav";
    ASSERT_TRUE(WriteBelow(folder, relative, Wav('t')));
    const int bytes = QFile::encodeName(folder).size() + 1 + relative.size();
    ASSERT_GE(bytes, PATH_MAX);
    ASSERT_LT(QFile::encodeName(folder).size(), PATH_MAX);
    Person person;

    StartAgain(folder, QString::fromLatin1(relative));
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
    EXPECT_EQ(NotTakenBox(w)->text(),
              QString("The file was not opened.\nThe path is %1 bytes long; the system "
                      "takes paths of at most %2 bytes.\n\ntake.wav")
                  .arg(bytes)
                  .arg(PATH_MAX - 1));
    EXPECT_EQ(person.imports, 0);
}

// A file that is not where it was named is told with the whole path it was looked for at, so
// that the user sees the folder: the one the later start was given in, not the running program's
// own, where a file of that name lies.
TEST_F(SecondStart, AFileNotFoundIsToldWithTheFolderItWasLookedForIn) {
    MainWindow* w = Make();
    ASSERT_TRUE(Write(here + "/take.wav", Wav('h')));
    ASSERT_TRUE(Write(here + "/takes/Interview Teil 2.wav", Wav('h')));
    Person person;
    const std::pair<QString, QString> cases[] = {
        {"take.wav", there + "/take.wav"},
        {"takes/Interview Teil 2.wav", there + "/takes/Interview Teil 2.wav"},
        {"./takes/../take.wav", there + "/take.wav"},
        {here + "/gone/take.wav", here + "/gone/take.wav"},
    };
    for (const auto& [argument, lookedFor] : cases) {
        SCOPED_TRACE(argument.toStdString());
        StartAgain(there, argument);
        ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
        EXPECT_EQ(NotTakenBox(w)->text(), "The file was not opened.\nFile not found\n\n" + lookedFor);
        NotTakenBox(w)->close();
        ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) == nullptr; }));
    }
    EXPECT_EQ(person.imports, 0) << "the running program's own file was offered";
    EXPECT_TRUE(person.asked.isEmpty()) << person.asked.join('\n').toStdString();
}

// A folder deleted under the user's terminal holds no file: the box says so, and a file of the
// same name in the running program's folder is not offered instead.
TEST_F(SecondStart, AFileNamedInAFolderThatIsGoneIsNotLookedForElsewhere) {
    MainWindow* w = Make();
    ASSERT_TRUE(Write(here + "/take.wav", Wav('h')));
    const QString gone = base + "/gone";
    ASSERT_TRUE(QDir().mkpath(gone));
    Person person;

    Run("bash", {"-c", "cd \"$1\" && rmdir \"$1\" && exec \"$2\" take.wav", "bash", gone, kProgram}, base);
    ASSERT_FALSE(QFileInfo::exists(gone));
    ASSERT_TRUE(WaitFor([w] { return NotTakenBox(w) != nullptr; }));
    EXPECT_EQ(NotTakenBox(w)->text(),
              "The file was not opened.\nThe file was named relative to a folder that no longer exists."
              "\n\ntake.wav");
    QTest::qWait(200);
    EXPECT_EQ(person.imports, 0) << "the running program's own take.wav was offered";
    EXPECT_TRUE(QDir(recordings).isEmpty());
}

}  // namespace
