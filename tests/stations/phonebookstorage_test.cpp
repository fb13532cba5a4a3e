// The chooser's phonebook storage on a real phonebook folder: the first start, loading every
// phonebook named in the settings, folders as nodes, enciphered downloads, adding and removing,
// and the rules that keep every stored station: whole-file writes through a temporary file, no
// write-back of a file that did not load whole, never replacing a file on adding.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "../control/GuiTestSupport.h"
#include "GetServerList.h"
#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "WithoutFileOverride.h"
#include "capabilities.h"
#include "choosestation.h"
#include "clivelib.h"
#include "installationid.h"
#include "phonebook.h"
#include "programwide.h"

using namespace vesktest;

namespace {

const char kHeader[] = "profile,Server,User,Protocol,Encoder,Locked,Folder\r\n";

struct Storage : ::testing::Test {
    void SetUp() override {
        GuiApp();
        dir = std::make_unique<TempDir>();
        inipath = QString::fromStdString(dir->path()) + "/";
        settings = std::make_unique<QSettings>(inipath + "settings.ini", QSettings::IniFormat);
        inisettings = settings.get();
        ASSERT_TRUE(LoadInstallationId(inipath));
        chooser = std::make_unique<choosestation>();
        // What the chooser tells the user, in order (a real box would wait for a click).
        chooser->showBox = [this](int, const QString& title, const QString& text) {
            boxes << title + ": " + text;
        };
        folder = inipath + "Phonebooks/";
    }
    void TearDown() override {
        chooser.reset();
        inisettings = nullptr;
        settings.reset();
    }

    void Put(const QString& name, const QByteArray& data) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray Get(const QString& name) {
        QFile f(folder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int Mode(const QString& path) {
        struct stat st;
        return stat(path.toLocal8Bit().constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
    PhoneBook* Node(int i) { return chooser->phonebooks[i]; }
    QStringList Names(int i) {
        QStringList names;
        for (int j = 0; j < Node(i)->count; ++j) names << Node(i)->profileNameKey(j);
        return names;
    }
    int IndexOfFile(const QString& file) {
        for (int i = 0; i < chooser->nrPhonebooks; ++i)
            if (Node(i)->fileName == file) return i;
        return -1;
    }

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<choosestation> chooser;
    QString folder;
    QStringList boxes;
};

QByteArray Rows(int n, const char* prefix, const char* folderText = "", const char* locked = "no") {
    QByteArray data = kHeader;
    for (int i = 0; i < n; ++i)
        data += QByteArray(prefix) + QByteArray::number(i) + ",h:5004,u,rtp,G722," + locked + ",\"" +
                folderText + "\"\r\n";
    return data;
}

}  // namespace

TEST_F(Storage, FirstStartMakesTheDefaultLocalPhonebookReadableByTheUserOnly) {
    EXPECT_EQ(chooser->nrPhonebooks, 1);
    EXPECT_EQ(Names(0), QStringList{"..."}) << "the placeholder before the first load";
    EXPECT_EQ(chooser->currentProfile.Locked, 1);

    settings->setValue("Options/EchoServer", "echo.test:5042");
    chooser->LoadAllPhonebooks();
    ASSERT_EQ(chooser->nrPhonebooks, 2);
    EXPECT_EQ(Names(0), (QStringList{"Echo server", "Call the Vesk office"}));
    EXPECT_STREQ(Node(0)->profiles[0]->Server, "echo.test:5042");
    // Both are sent in a codec this build has, at a bit rate that codec offers for their
    // channels and rate (the office would take AAC-HE, which this build cannot send).
    for (int i = 0; i < 2; ++i) {
        const StationProfile* s = Node(0)->profiles[i];
        SCOPED_TRACE(s->name);
        EXPECT_TRUE(EncoderAvailable(s->Encoder));
        int list[kMaxEncoderBitrates + 1] = {};
        const int n = GetEncoderBitrates(list, s->Encoder, s->Mode, s->SampleRate);
        EXPECT_NE(std::find(list, list + n, s->Bitrate), list + n) << s->Bitrate;
        EXPECT_NE(GetEncoderCapabilities(s->Encoder, 0)->channels[0], 0);
    }
    EXPECT_EQ(Node(0)->profiles[1]->Encoder, kDefaultSendCodec.encoder);
    EXPECT_EQ(Node(0)->profiles[1]->Bitrate, kDefaultSendCodec.bitrate);
    EXPECT_EQ(Node(1)->displayName, "Web links");
    EXPECT_EQ(Node(1)->count, 0);
    EXPECT_FALSE(QFile::exists(folder + "URI.csv"));
    const QByteArray local = Get("local.csv");
    EXPECT_EQ(local.count("\n\r"), 3) << "a header line and two rows";
    EXPECT_TRUE(local.contains(",AAC-LC,")) << local.constData();
    EXPECT_FALSE(local.contains("AAC-HE")) << local.constData();
    EXPECT_EQ(Mode(folder + "local.csv"), 0600);
    EXPECT_EQ(Mode(folder), 0700);
    EXPECT_EQ(Mode(inipath + kInstallationIdFile), 0600);
    EXPECT_EQ(chooser->currentPhonebook, 0);
    EXPECT_STREQ(chooser->currentProfile.name, "Echo server");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"local.csv"})) << "no temporary file left";
}

// The first start's "Echo server" and the engine owner's server without a station are one
// setting with one default.
TEST_F(Storage, EchoServerOfTheFirstStartIsTheEngineOwnersDefault) {
    for (const char* stored : {"", "echo.example.org:5042"}) {
        SCOPED_TRACE(stored);
        QFile::remove(folder + "local.csv");
        if (*stored)
            settings->setValue(kEchoServerKey, stored);
        else
            settings->remove(kEchoServerKey);
        chooser->LoadAllPhonebooks();
        ASSERT_EQ(Names(0).value(0), "Echo server");
        CLiveLib owner;
        owner.ReadBuiltInSettings(*settings);
        EXPECT_STREQ(Node(0)->profiles[0]->Server, owner.initLive.server);
        EXPECT_TRUE(Get("local.csv").contains(QByteArray(",") + owner.initLive.server + ","));
        EXPECT_STREQ(owner.initLive.server, *stored ? stored : kBuiltInEchoServer);
    }
}

// Node 1 is shown as "Web links" however it was made: empty, read from a file with stations,
// or read again.
TEST_F(Storage, WebLinksKeepsItsNameWithStations) {
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(Node(1)->displayName, "Web links");
    Put("URI.csv", Rows(2, "W"));
    chooser->LoadAllPhonebooks();
    ASSERT_EQ(Node(1)->fileName, "URI.csv");
    EXPECT_EQ(Node(1)->count, 2);
    EXPECT_EQ(Node(1)->displayName, "Web links");
    EXPECT_EQ(chooser->ReloadPhonebook(1), 2);
    EXPECT_EQ(Node(1)->displayName, "Web links");
    // A folder of the web-links file keeps the folder's name; other files their file name.
    Put("URI.csv", Rows(1, "F", "Sports"));
    Put("mine.csv", Rows(1, "M"));
    settings->setValue("Phonebooks/mine.csv", "/imported/mine.csv");
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(Node(1)->displayName, "Sports");
    EXPECT_EQ(Node(IndexOfFile("mine.csv"))->displayName, "mine");
}

// A station stored with a codec this build cannot send keeps it: only new installations get
// AAC-LC in its place.
TEST_F(Storage, AStoredStationWithACodecThisBuildCannotSendIsWrittenBackUnchanged) {
    Put("local.csv", QByteArray(kHeader) + "office,h:5010,u,rtp,AAC-HE,no,\"\"\r\n");
    chooser->LoadAllPhonebooks();
    ASSERT_EQ(Names(0), QStringList{"office"});
    EXPECT_EQ(Node(0)->profiles[0]->Encoder, 3);
    chooser->WritePhonebook(0);
    EXPECT_TRUE(Get("local.csv").contains(",AAC-HE,")) << Get("local.csv").constData();
}

TEST_F(Storage, AnUnreadableLocalPhonebookIsKeptAsideBeforeItIsReplaced) {
    const QByteArray unreadable = "PROFILE,SERVER,USER\nmine,h,u\n";
    Put("local.csv", unreadable);
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(Names(0), (QStringList{"Echo server", "Call the Vesk office"}));
    EXPECT_EQ(Get("local.csv.bak"), unreadable);
    EXPECT_EQ(
        boxes,
        QStringList{"Phonebook: The local phonebook " + folder +
                    "local.csv could not be read, so it starts again with the default stations. "
                    "The file is kept as local.csv.bak.\nThe file holds no station this program can read."});

    // Nothing to keep in a lone header or an empty file, but the user learns that the stations
    // shown are not the ones the file was meant to hold.
    for (const QByteArray& empty : {QByteArray("profile,Server\r\n"), QByteArray()}) {
        boxes.clear();
        Put("local.csv", empty);
        chooser->LoadAllPhonebooks();
        EXPECT_EQ(Names(0), (QStringList{"Echo server", "Call the Vesk office"}));
        EXPECT_FALSE(QFile::exists(folder + "local.csv.1.bak")) << "a lone header holds no station";
        EXPECT_EQ(boxes,
                  QStringList{"Phonebook: The local phonebook " + folder +
                              "local.csv held no station, so it starts again with the default stations."});
    }
    boxes.clear();
    chooser->LoadAllPhonebooks();
    EXPECT_TRUE(boxes.isEmpty()) << "a start with its phonebooks whole says nothing";
}

// A phonebook that cannot even be moved aside is never written over: the defaults shown are
// not stored, and the user learns why.
TEST_F(Storage, ALocalPhonebookThatCannotBeKeptAsideIsNeverReplaced) {
    const QByteArray mine = Rows(2, "Mine");
    Put("local.csv", mine);
    ASSERT_EQ(chmod(QFile::encodeName(folder + "local.csv").constData(), 0), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0500), 0);
    {
        WithoutFileOverride asUser;
        ASSERT_TRUE(asUser.holds());
        chooser->LoadAllPhonebooks();
    }
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder + "local.csv").constData(), 0600), 0);
    EXPECT_EQ(Get("local.csv"), mine);
    EXPECT_EQ(Names(0), (QStringList{"Echo server", "Call the Vesk office"}));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Phonebook: The phonebook " + folder +
                                    "local.csv could not be read, and it could not be kept aside.\n"))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].endsWith("It is left as it is, and changes to its stations are not stored."));
    EXPECT_FALSE(chooser->WritePhonebook(0));
    EXPECT_EQ(Get("local.csv"), mine);
}

TEST_F(Storage, SettingsKeysNameThePhonebooksToLoad) {
    Put("local.csv", Rows(2, "L"));
    Put("URI.csv", Rows(1, "W"));
    Put("list.csv", kHeader + QByteArray("Studio,h,u,rtp,G722\r\n"));
    Put("uri.CSV", Rows(1, "X"));
    settings->setValue("Phonebooks/list.csv", "/home/me/list.csv");
    settings->setValue("Phonebooks/gone.csv", "/home/me/gone.csv");
    settings->setValue("Phonebooks/evil.csv", "/tmp/LOCAL.CSV");
    settings->setValue("Phonebooks/uri.CSV", "/tmp/x.csv");
    chooser->LoadAllPhonebooks();
    ASSERT_EQ(chooser->nrPhonebooks, 3);
    EXPECT_EQ(Names(1), QStringList{"W0"});
    EXPECT_EQ(Node(0)->profiles[0]->Locked, 0);
    EXPECT_EQ(Node(2)->profiles[0]->Locked, 1) << "later phonebooks are locked unless they say";
    EXPECT_EQ(Node(2)->source, "/home/me/list.csv");
    settings->beginGroup("Phonebooks");
    EXPECT_EQ(settings->childKeys(), QStringList{"list.csv"});
    settings->endGroup();
}

TEST_F(Storage, FoldersBecomeNodesAndAWriteKeepsEveryNodeOfTheFile) {
    Put("local.csv", Rows(1, "L", "Ignored"));
    QByteArray split = kHeader;
    split += "A1,h,u,rtp,G722,no,\"News 1.5\"\r\nP1,h,u,rtp,G722,no,\r\n";
    split += "B1,h,u,rtp,G722,no,Sport\r\nA2,h,u,rtp,G722,no,News 1.5\r\nP2,h,u,rtp,G722,no,\r\n";
    Put("split.csv", split);
    Put("other.csv", kHeader + QByteArray("O1,h,u,rtp,G722,no,Sport\r\n"));
    settings->setValue("Phonebooks/other.csv", "/x/other.csv");
    settings->setValue("Phonebooks/split.csv", "/x/split.csv");
    chooser->LoadAllPhonebooks();
    EXPECT_STREQ(Node(0)->profiles[0]->Folder, "") << "the local phonebook has no folders";
    const int first = IndexOfFile("split.csv");
    ASSERT_GE(first, 2);
    ASSERT_EQ(chooser->nrPhonebooks, first + 3);
    EXPECT_EQ(Node(first)->displayName, "News 1.5");
    EXPECT_EQ(Names(first), (QStringList{"A1", "A2"}));
    EXPECT_EQ(Node(first + 1)->displayName, "split");
    EXPECT_EQ(Names(first + 1), (QStringList{"P1", "P2"}));
    EXPECT_EQ(Names(first + 2), QStringList{"B1"}) << "another file's folder of the same name stays apart";
    EXPECT_EQ(Names(IndexOfFile("other.csv")), QStringList{"O1"});

    const int mode = Mode(folder + "split.csv");
    chooser->RemovePhonebookEntry(first + 1, 0);
    std::string text = Get("split.csv").toStdString();
    int count = 0;
    StationProfile** rows = ParseStationList(text.data(), int(text.size()), &count, 1);
    ASSERT_EQ(count, 4) << text;
    EXPECT_STREQ(rows[0]->name, "A1");
    EXPECT_STREQ(rows[0]->Folder, "News 1.5");
    EXPECT_STREQ(rows[2]->name, "P2");
    EXPECT_STREQ(rows[2]->Folder, "");
    EXPECT_STREQ(rows[3]->Folder, "Sport");
    EXPECT_EQ(Mode(folder + "split.csv"), mode) << "a phonebook keeps its mode";

    chooser->RemovePhonebook(first + 2);
    EXPECT_FALSE(QFile::exists(folder + "split.csv"));
    EXPECT_EQ(IndexOfFile("split.csv"), -1) << "every node of the file goes";
    EXPECT_GE(IndexOfFile("other.csv"), 0);
}

TEST_F(Storage, FilesThatDidNotLoadWholeAreNeverWrittenBack) {
    Put("local.csv", Rows(1, "L"));
    struct Case {
        const char* file;
        QByteArray data;
    } cases[] = {
        {"rows.csv", Rows(4097, "R")},
        {"node.csv", Rows(1001, "N")},
    };
    QByteArray folders = kHeader;
    for (int i = 0; i < 120; ++i)
        folders += "F" + QByteArray::number(i) + ",h,u,rtp,G722,no,Folder " + QByteArray::number(i) + "\r\n";
    for (const Case& c : cases) {
        Put(c.file, c.data);
        settings->setValue(QString("Phonebooks/") + c.file, QString("/x/") + c.file);
    }
    Put("wide.csv", folders);
    settings->setValue("Phonebooks/wide.csv", "/x/wide.csv");
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(chooser->nrPhonebooks, choosestation::kMaxPhonebooks);
    for (const char* file : {"rows.csv", "node.csv", "wide.csv"}) {
        const QByteArray before = Get(file);
        const int i = IndexOfFile(file);
        ASSERT_GE(i, 0) << file;
        EXPECT_FALSE(chooser->canWriteBack(file)) << file;
        chooser->RemovePhonebookEntry(i, 0);
        EXPECT_FALSE(chooser->WritePhonebook(i)) << file;
        EXPECT_EQ(Get(file), before) << file << " keeps every station";
    }
    EXPECT_TRUE(chooser->WritePhonebook(0));
}

TEST_F(Storage, DownloadedPhonebooksAreStoredEnciphered) {
    chooser->LoadAllPhonebooks();
    const QByteArray csv = Rows(3, "D");
    ASSERT_EQ(chooser->LoadPhonebookFromData(csv, "web.csv", "https://example.org/web.csv"), 3);
    const int i = IndexOfFile("web.csv");
    ASSERT_TRUE(chooser->WritePhonebook(i));
    const QByteArray stored = Get("web.csv");
    ASSERT_TRUE(stored.startsWith("encrypted,"));
    EXPECT_FALSE(stored.contains("h:5004")) << "no plain row";
    EXPECT_FALSE(stored.contains('\n'));
    const QByteArray local = Get("local.csv");
    EXPECT_FALSE(chooser->WritePhonebookFile("LOCAL.csv", "https://example.org/local.csv", csv));
    EXPECT_FALSE(chooser->WritePhonebookFile("Uri.csv", "https://example.org/Uri.csv", csv));
    EXPECT_EQ(Get("local.csv"), local);
    EXPECT_FALSE(QFile::exists(folder + "Uri.csv"));

    if (haveProgram("python3")) {
        const std::string py = dir->file("b64.py");
        const std::string code =
            "import base64,sys\nd=open(sys.argv[1],'rb').read()\nb=base64.b64decode(d[10:],validate=True)\n"
            "print(len(b), b[0])\n";
        ASSERT_TRUE(writeFile(py, code.data(), code.size()));
        std::string out;
        ASSERT_EQ(runCommand("python3 " + py + " " + (folder + "web.csv").toStdString(), &out), 0) << out;
        const std::string plain = choosestation::DecryptPhonebookData(stored).toStdString();
        EXPECT_EQ(out, std::to_string(plain.size() + 4) + " 1\n");
    }

    settings->setValue("Phonebooks/web.csv", "https://example.org/web.csv");
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(Names(IndexOfFile("web.csv")), (QStringList{"D0", "D1", "D2"}));
    EXPECT_FALSE(Get("local.csv").startsWith("encrypted,"));

    UUIDbuf[0] ^= 0xFF;  // another installation
    EXPECT_TRUE(choosestation::DecryptPhonebookData(stored).isEmpty());
    UUIDbuf[0] ^= 0xFF;
}

TEST_F(Storage, AddingAFileNeverReplacesOneAndAvoidsTheFixedNames) {
    chooser->LoadAllPhonebooks();
    TempDir outside;
    // A name as long as the system takes: its second copy is shortened before "_0".
    const QString longest = QString(251, 'n');
    struct Case {
        QString name;
        QStringList targets;
    } cases[] = {
        {"list.csv", {"list.csv", "list_0.csv"}},
        {"Local.CSV", {"Local_0.CSV", "Local_1.CSV"}},
        {"URI.csv", {"URI_0.csv", "URI_1.csv"}},
        {"book", {"book", "book_0"}},
        {longest + ".csv", {longest + ".csv", longest.left(249) + "_0.csv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.left(20).toStdString());
        const QString path = QString::fromStdString(outside.file(c.name.toStdString()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Rows(1, "S"));
        f.close();
        EXPECT_EQ(chooser->AddPhonebookFromFile(path), QString());
        EXPECT_EQ(chooser->AddPhonebookFromFile(path), QString());
        for (const QString& t : c.targets) {
            EXPECT_TRUE(QFile::exists(folder + t)) << t.toStdString();
            EXPECT_EQ(settings->value("Phonebooks/" + t).toString(), path) << t.toStdString();
            EXPECT_EQ(Mode(folder + t), 0600);
        }
    }
    EXPECT_EQ(Get("local.csv").count("Echo server"), 1) << "the local phonebook was not replaced";
    EXPECT_FALSE(QFile::exists(folder + "book."));
}

// A phonebook file that cannot be added says why, in words, and leaves the phonebooks as they
// were: no copy in the folder (not even half of one), no name in the settings, no new node. As
// root the test thread gives up root's power over file modes where a mode is the reason.
TEST_F(Storage, AFileThatCannotBeAddedSaysWhyAndChangesNothing) {
    chooser->LoadAllPhonebooks();
    TempDir outside;
    const QString source = QString::fromStdString(outside.file("list.csv"));
    Put("kept.csv", Rows(2, "K"));
    settings->setValue("Phonebooks/kept.csv", "/elsewhere/kept.csv");
    chooser->LoadAllPhonebooks();
    const QString deepFolder = QString::fromStdString(longPath(dir->path(), PATH_MAX - 4, "x"));
    ASSERT_FALSE(deepFolder.isEmpty());
    const QString deepTarget = QFileInfo(deepFolder).absolutePath() + "/list.csv";
    const QString denied = "Permission denied: the folder may not be written.";
    const struct {
        const char* what;
        QByteArray contents;
        std::function<void()> prepare, undo;
        QString firstLine, reason;
        bool rootOnly;
    } cases[] = {
        {"a missing file",
         {},
         [&] { QFile::remove(source); },
         [] {},
         "File not found",
         "File not found",
         false},
        {"a file that may not be read", Rows(1, "A"),
         [&] { QFile::setPermissions(source, QFileDevice::Permissions()); },
         [&] { QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner); },
         "Permission denied: the file or a folder on its path may not be read.",
         "Permission denied: the file or a folder on its path may not be read.", false},
        {"a file without stations", kHeader, [] {}, [] {}, "The file holds no station this program can read.",
         "The file holds no station this program can read.", false},
        {"a phonebook folder that may not be written", Rows(1, "A"),
         [&] { ASSERT_EQ(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0); },
         [&] { ASSERT_EQ(chown(QFile::encodeName(folder).constData(), getuid(), getgid()), 0); },
         "Its copy in " + folder + " could not be written.", denied, true},
        {"a phonebook folder that cannot be made", Rows(1, "A"),
         [&] {
             ASSERT_EQ(chmod(QFile::encodeName(inipath).constData(), 0500), 0);
             chooser->phonebookFolder = inipath + "More/";
         },
         [&] {
             ASSERT_EQ(chmod(QFile::encodeName(inipath).constData(), 0700), 0);
             chooser->phonebookFolder = folder;
         },
         "Its copy in " + inipath + "More/ could not be written.", denied, false},
        {"a copy past the path limit", Rows(1, "A"),
         [&] { chooser->phonebookFolder = QFileInfo(deepFolder).absolutePath() + "/"; },
         [&] { chooser->phonebookFolder = folder; }, "Its copy in ",
         QString("The path is %1 bytes long; the system takes paths of at most %2 bytes.")
             .arg(QFile::encodeName(deepTarget).size())
             .arg(PATH_MAX - 1),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The program makes its own folder private again on each add (a mode it may change is
        // no refusal): only another owner's folder stays closed, and only root can make one.
        if (c.rootOnly && geteuid() != 0) continue;
        if (!c.contents.isNull())
            ASSERT_TRUE(writeFile(source.toStdString(), c.contents.data(), c.contents.size()));
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        const QStringList keys = settings->allKeys();
        const int nodes = chooser->nrPhonebooks;
        QString why;
        c.prepare();
        {
            const WithoutFileOverride asUser;
            ASSERT_TRUE(asUser.holds());
            why = chooser->AddPhonebookFromFile(source);
        }
        c.undo();
        const QStringList lines = why.split('\n');
        EXPECT_TRUE(lines.value(0).startsWith(c.firstLine)) << why.toStdString();
        EXPECT_EQ(lines.last(), c.reason) << why.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        EXPECT_EQ(settings->allKeys(), keys);
        EXPECT_EQ(chooser->nrPhonebooks, nodes);
        EXPECT_EQ(IndexOfFile("list.csv"), -1);
        EXPECT_EQ(Names(IndexOfFile("kept.csv")), (QStringList{"K0", "K1"}));
    }
    EXPECT_TRUE(QDir(QFileInfo(deepFolder).absolutePath()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(chooser->AddPhonebookFromFile(QString()), QString()) << "no file chosen: nothing to tell";
}

// A disk that fills up while the copy is written: the reason is told and no part of the copy is
// left (a small file system of the test's own, as root; skipped otherwise).
TEST_F(Storage, AFullDiskLeavesNoPartOfTheCopy) {
    const std::string disk = smallDisk();
    if (disk.empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(64)) << "the test did not pass on its small file system";
        return;
    }
    chooser->LoadAllPhonebooks();
    const QString full = QString::fromStdString(disk) + "/Phonebooks/";
    chooser->phonebookFolder = full;
    TempDir outside;
    const QString source = QString::fromStdString(outside.file("big.csv"));
    const QByteArray big = Rows(4000, "Station with a long name ");
    ASSERT_GT(big.size(), 128 * 1024);
    ASSERT_TRUE(writeFile(source.toStdString(), big.data(), big.size()));
    const int nodes = chooser->nrPhonebooks;
    const QString why = chooser->AddPhonebookFromFile(source);
    EXPECT_EQ(why, "Its copy in " + full + " could not be written.\nThe disk is full.");
    EXPECT_TRUE(QDir(full).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(settings->contains("Phonebooks/big.csv"));
    EXPECT_EQ(chooser->nrPhonebooks, nodes);
}

// On a full disk nothing the user does to the stations empties or cuts a phonebook (a small
// file written through a buffer met the full disk only after it could still refuse, and an empty
// local.csv took the place of the user's stations). Each change that cannot be written is told
// with its reason and taken back, so that the list shows what the files hold; a phonebook or an
// icon archive from a server keeps the one stored. Once there is room the change is stored and
// read again at the next start.
TEST_F(Storage, AFullDiskKeepsEveryPhonebookAndTheListShowsWhatIsStored) {
    const std::string disk = smallDisk();
    if (disk.empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(256)) << "the test did not pass on its small file system";
        return;
    }
    folder = QString::fromStdString(disk) + "/Phonebooks/";
    chooser->phonebookFolder = folder;
    ASSERT_TRUE(QDir().mkpath(folder));
    Put("local.csv", Rows(3, "Mine"));
    Put("URI.csv", Rows(2, "Link"));
    const QString source = "https://example.org/book.csv";
    ASSERT_TRUE(chooser->WritePhonebookFile("book.csv", source, Rows(2, "Book")));
    settings->setValue("Phonebooks/book.csv", source);
    const QString zip = QString::fromStdString(dir->file("icons.zip"));
    ASSERT_EQ(
        runCommand("cd '" + dir->path() + "' && echo a > a.png && python3 -m zipfile -c icons.zip a.png"), 0);
    QFile zipFile(zip);
    ASSERT_TRUE(zipFile.open(QIODevice::ReadOnly));
    const QByteArray archive = zipFile.readAll();
    Put("book-icons.zip", "the archive there before");
    chooser->LoadAllPhonebooks();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join("\n").toStdString();
    const QByteArray local = Get("local.csv"), links = Get("URI.csv"), book = Get("book.csv"),
                     icons = Get("book-icons.zip");
    const QStringList mine{"Mine0", "Mine1", "Mine2"}, linked{"Link0", "Link1"};
    ASSERT_EQ(Names(0), mine);
    const int bookNode = IndexOfFile("book.csv");
    ASSERT_EQ(Names(bookNode), (QStringList{"Book0", "Book1"}));
    const auto told = [this](const char* file, const char* title = "Phonebook") {
        return QString(title) + ": The phonebook " + folder + file +
               " could not be written, so it keeps the stations it had.\nThe disk is full.";
    };
    const auto stored = [&] {
        EXPECT_EQ(Get("local.csv"), local);
        EXPECT_EQ(Get("URI.csv"), links);
        EXPECT_EQ(Get("book.csv"), book);
        EXPECT_EQ(Get("book-icons.zip"), icons);
        EXPECT_EQ(Names(0), mine);
        EXPECT_EQ(Names(1), linked);
        EXPECT_STREQ(chooser->currentProfile.name, "Mine0");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"book-icons.zip", "book.csv", "local.csv", "URI.csv"}))
            << "no staging file left";
    };
    ASSERT_TRUE(TmpfsMount::fill(disk, "filler"));

    QSignalSpy refused(chooser.get(), &choosestation::StationNotStored);
    StationProfile added = *Node(0)->profiles[0];
    strcpy_qrn(added.name, "Added", sizeof added.name);
    StationProfile edited = *Node(0)->profiles[1];
    strcpy_qrn(edited.name, "Edited", sizeof edited.name);
    const struct {
        const char* what;
        std::function<void()> act;
        QString box;
        int refusals;
    } cases[] = {
        {"adding a station", [&] { chooser->AddLocalStation(added, 0, -1); }, told("local.csv"), 1},
        {"editing a station",
         [&] {
             chooser->EditPhonebookEntry(0, 1);
             chooser->AddLocalStation(edited, 0, 1);
         },
         told("local.csv"), 1},
        {"removing a station", [&] { chooser->RemovePhonebookEntry(0, 0); }, told("local.csv"), 0},
        {"emptying the web links", [&] { chooser->RemovePhonebook(1); }, told("URI.csv"), 0},
        {"a phonebook from a server",
         [&] { chooser->StoreDownloadedPhonebook(Rows(200, "New book station "), "book.csv", source); },
         told("book.csv", "Download error"), 0},
        {"an icon archive from a server", [&] { chooser->WriteIconsFile("book.csv", archive); }, QString(),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        refused.clear();
        c.act();
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(refused.count(), c.refusals);
        stored();
        EXPECT_EQ(Names(IndexOfFile("book.csv")), (QStringList{"Book0", "Book1"}));
    }
    // A station link is refused in words of its own, which the main window shows.
    boxes.clear();
    EXPECT_FALSE(chooser->AddStationFromURI("vesk://127.0.0.1:5099?Name=Linked"));
    EXPECT_EQ("Phonebook: " + chooser->LinkRefusal(), told("URI.csv"));
    EXPECT_TRUE(boxes.isEmpty());
    stored();

    // With room again the same OK stores the station, and the next start reads it.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(disk) + "/filler"));
    boxes.clear();
    chooser->AddLocalStation(added, 0, -1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("\n").toStdString();
    EXPECT_STREQ(chooser->currentProfile.name, "Added");
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(Names(0), (QStringList{"Mine0", "Mine1", "Mine2", "Added"}));
    EXPECT_EQ(Names(1), linked);
}

TEST_F(Storage, RemovingKeepsTheFixedPhonebooksAndLockedStations) {
    Put("local.csv", Rows(1, "L"));
    Put("URI.csv", Rows(2, "W"));
    Put("locked.csv", Rows(2, "K", "", "yes"));
    settings->setValue("Phonebooks/locked.csv", "/x/locked.csv");
    chooser->LoadAllPhonebooks();
    QSignalSpy edits(chooser.get(), &choosestation::EditStation);

    chooser->RemovePhonebookEntry(0, 0);
    EXPECT_EQ(Names(0), QStringList{"L0"}) << "the last local station stays";
    chooser->RemovePhonebookEntry(2, 0);
    chooser->EditPhonebookEntry(2, 0);
    EXPECT_EQ(Names(2), (QStringList{"K0", "K1"})) << "a locked station stays";
    EXPECT_EQ(edits.count(), 0);
    chooser->EditPhonebookEntry(1, 1);
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits[0][2].toInt(), 1);

    chooser->NewSelection(1, 1);
    chooser->RemovePhonebook(1);
    EXPECT_EQ(chooser->nrPhonebooks, 3);
    EXPECT_EQ(Node(1)->count, 0);
    EXPECT_EQ(chooser->currentPhonebook, 0);
    std::string uri = Get("URI.csv").toStdString();
    EXPECT_EQ(std::count(uri.begin(), uri.end(), '\n'), 1) << "only the header line";
    chooser->RemovePhonebook(0);
    EXPECT_EQ(Names(0), QStringList{"L0"});
}

TEST_F(Storage, ServerListsLoadButAreNotRewrittenAsCsv) {
    chooser->LoadAllPhonebooks();
    const QByteArray xml =
        "<profiles><profile name=\"G\"><sdp>m=audio 1 RTP/AVP 9\na=rtpmap:9 G722/8000\n</sdp></profile>"
        "</profiles><user-agents><user-agent sip-id=\"A&lt;sip:a@x&gt;\"><profile-rec>"
        "<profile-ref name=\"G\"/></profile-rec></user-agent></user-agents>";
    Put("list.xml", xml);
    ASSERT_EQ(chooser->LoadPhonebook("list.xml", "https://example.org/list"), 1);
    EXPECT_FALSE(chooser->WritePhonebook(IndexOfFile("list.xml")));
    EXPECT_EQ(Get("list.xml"), xml);
    EXPECT_EQ(chooser->LoadPhonebook("../settings.ini", "x"), 0) << "names stay inside the folder";
}

TEST_F(Storage, SelectionHandsOverAnAdaptedCopyAndIsRemembered) {
    QByteArray data =
        "profile,Server,Protocol,Encoder,Video resolution,Video bitrate,Video Framerate\r\n"
        "Video,h,avrtp,G722,1280x720,2000,25\r\nMulti,h,mc-rcv,G722,,,\r\n";
    Put("local.csv", data);
    chooser->LoadAllPhonebooks();
    QSignalSpy chosen(chooser.get(), &choosestation::NewProfile);
    chooser->NewSelection(0, 0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chooser->currentProfile.Protocol, 32);
    EXPECT_EQ(chooser->currentProfile.VideoWidth, 0);
    EXPECT_EQ(chooser->currentProfile.VideoFramerate, 0);
    EXPECT_EQ(chooser->currentProfile.VideoBitrate, 2000);
    EXPECT_EQ(Node(0)->profiles[0]->Protocol, 40) << "the phonebook keeps its record";
    EXPECT_EQ(settings->value("Stations/laststation").toString(), "Video");
    chooser->SetProfile(0, 1);
    EXPECT_EQ(chooser->currentProfile.Encoder, 33);
    chooser->SetProfile(7, 3);
    EXPECT_EQ(chooser->currentPhonebook, 0);
    EXPECT_EQ(chooser->currentStation, 0);

    settings->setValue("Stations/laststation", "Multi");
    settings->setValue("LastUsed/Multi", "01/02/26 10:00");
    settings->setValue("LastUsed/Gone", "01/02/26 10:00");
    chooser->LoadAllPhonebooks();
    EXPECT_EQ(chooser->currentStation, 1);
    EXPECT_EQ(Node(0)->lastUsed[1], "01/02/26 10:00");
    EXPECT_FALSE(settings->contains("LastUsed/Gone"));
}

TEST_F(Storage, ReloadingReplacesAWholeNodeAndUnhidingNeedsAHostCode) {
    Put("local.csv",
        "profile,Server,Protocol,Hidden,Hostcode\r\nRoom,h,rtp,yes,1234\r\nPlain,h,rtp,yes,\r\n");
    Put("book.csv", Rows(2, "B"));
    Put("split.csv", Rows(1, "S", "Folder") + "T0,h,u,rtp,G722,no,\r\n");
    settings->setValue("Phonebooks/book.csv", "/x/book.csv");
    settings->setValue("Phonebooks/split.csv", "/x/split.csv");
    chooser->LoadAllPhonebooks();
    chooser->unHideProfile(0, 0);
    chooser->unHideProfile(0, 1);
    chooser->unHideProfile(0, 2);
    EXPECT_EQ(Node(0)->profiles[0]->Hidden, 0);
    EXPECT_EQ(Node(0)->profiles[1]->Hidden, 1) << "no host code, stays hidden";

    const int book = IndexOfFile("book.csv");
    EXPECT_EQ(chooser->UpdatePhonebook("not,a,phonebook\n", book), 0);
    EXPECT_EQ(Names(book), (QStringList{"B0", "B1"}));
    Put("book.csv", Rows(3, "C"));
    EXPECT_EQ(chooser->ReloadPhonebook(book), 3);
    EXPECT_EQ(Names(book), (QStringList{"C0", "C1", "C2"}));
    EXPECT_EQ(Node(book)->source, "/x/book.csv");
    EXPECT_EQ(chooser->UpdatePhonebook(Rows(1, "X"), IndexOfFile("split.csv")), 0)
        << "a file split into folders is not folded into one node";
}

// A phonebook is replaced whole or not at all: a write cut short (a full disk, a file size
// limit) fails the save and keeps the file that was there, with no temporary file left.
TEST_F(Storage, AShortWriteFailsTheSaveAndKeepsTheOldFile) {
    chooser->LoadAllPhonebooks();
    const QByteArray before = Get("local.csv");
    ASSERT_FALSE(before.isEmpty());
    const QByteArray big = Rows(4000, "Big");
    ASSERT_GT(big.size(), 100000);
    {
        FileSizeLimit limit(65536);
        EXPECT_FALSE(chooser->WritePhonebookFile("local.csv", QString(), big));
    }
    EXPECT_EQ(Get("local.csv"), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"local.csv"})) << "no temporary file left";
    EXPECT_TRUE(chooser->WritePhonebookFile("local.csv", QString(), big));
    EXPECT_EQ(Get("local.csv"), big);
}
