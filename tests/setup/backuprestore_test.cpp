// Backup of a data folder and its settings into an archive, and the checked restore from one:
// what goes in, what comes back, and that a refused archive changes nothing anywhere.
#include "backuprestore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <climits>
#include <iostream>
#include <map>
#include <memory>

#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "ZipTestSupport.h"
#include "unzip.h"
#include "zip.h"

using namespace ziptest;

namespace {

// The tests read the returned status the shell way, with 0 as success. The output reaches the
// caller through `out` when a pointer is given.
int run(const std::string& cmd, std::string* out = nullptr) {
    return vesktest::runCommand(cmd, out);
}

// The folder chain is made first, because QFile creates a file but not its folders. The ASSERT
// ends this helper alone: the failure is recorded, yet the calling test runs on. An existing file
// is emptied before the write.
void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty file, so comparing with
// non-empty bytes also proves that the file is there.
QByteArray get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A data folder, the settings store and a folder outside both, all in one private place.
struct Installation {
    // Order matters here. The paths below are built from `dir` in their initialisers, so it has to
    // come first. `store` comes last and is therefore destroyed first, which lets QSettings write
    // its pending changes while the folder object still exists. `data` and `outside` end in a
    // slash, so the tests append names to them directly.
    vesktest::TempDir dir;
    QString top = QString::fromStdString(dir.path());
    QString data = top + "/config/VeskKordanel/";
    QString outside = top + "/outside/";
    std::unique_ptr<QSettings> store;

    // qtApp() runs before the files and the store are made, so that HOME, the XDG folders and
    // TMPDIR already point to a private place. The values set here are the baseline that the tests
    // compare with: Theme 2, station "Studio A", two phonebooks and x.ini.
    Installation() {
        qtApp();
        QDir().mkpath(data);
        QDir().mkpath(outside);
        put(outside + "keep.txt", "outside");
        store.reset(new QSettings(top + "/settings.ini", QSettings::IniFormat));
        store->setValue("Options/Theme", 2);
        store->setValue("Stations/laststation", "Studio A");
        store->sync();
        put(data + "Phonebooks/local.csv", "\"Name\"\n\"Studio A\"\n");
        put(data + "Phonebooks/URI.csv", "\"Name\",\"URL\"\n");
        put(data + "x.ini", "[x]\na=1\n");
    }
    // Gives a fresh tool, so no error text or flag carries over from an earlier call. The tool
    // gets a plain pointer to the store, which stays owned by the Installation: a test that swaps
    // the store has to do so before calling this. Both fields have to be set, as backupTo() and
    // restoreFrom() refuse to work without them.
    std::unique_ptr<BackupRestore> tool() {
        auto b = std::make_unique<BackupRestore>("*.ini;*.csv;");
        b->actpath = data;
        b->inisettings = store.get();
        return b;
    }
    // Everything below the private place: files with their bytes, links with their targets.
    std::map<QString, QByteArray> snapshot() {
        // Pending settings are written out first. Otherwise a later write of the same values could
        // show up as a difference between two snapshots.
        store->sync();
        std::map<QString, QByteArray> all;
        // Hidden and System make the listing include dot files, dangling links, pipes and devices,
        // so a stray one would show in a comparison. Links are not followed, so a link to a parent
        // folder cannot make the walk endless.
        QDirIterator it(top, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            // The link check has to come first, because isDir() looks through a link. A link to a
            // folder would otherwise be recorded as "folder" and a changed target would go
            // unnoticed.
            if (info.isSymLink())
                all[path] = "link:" + info.symLinkTarget().toUtf8();
            else if (info.isDir())
                all[path] = "folder";
            else
                all[path] = get(path);
        }
        return all;
    }
    // Lists the entry names in archive order, which the tests rely on to see that the settings
    // come last. EXPECT is used because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    QStringList entries(const QString& archive) {
        QStringList names;
        HZIP__* hz = OpenZip(QFile::encodeName(archive).constData(), nullptr);
        EXPECT_NE(hz, nullptr);
        ZIPENTRY ze;
        // Index -1 asks for the archive as a whole, and ze.index then holds the number of entries.
        // It is copied into `n` before the loop, since each further call overwrites `ze`.
        GetZipItem(hz, -1, &ze);
        for (int i = 0, n = ze.index; i < n; ++i)
            if (GetZipItem(hz, i, &ze) == ZR_OK) names << ze.name;
        CloseZipU(hz);
        return names;
    }
};

}  // namespace

TEST(BackupRestore, BackupHoldsTheMatchingFilesAndThenTheSettings) {
    // These files probe the "*.ini;*.csv;" filter. NOTES.INI goes in, so case does not matter, and
    // local.csv.bak goes in although it matches no pattern, because it lies in Phonebooks. The
    // text file, the hidden file, the hidden folder and the wav file stay out.
    Installation in;
    put(in.data + "NOTES.INI", "[n]\n");
    put(in.data + "notes.txt", "no");
    put(in.data + "Phonebooks/local.csv.bak", "old");
    put(in.data + ".hidden.ini", "[h]\n");
    put(in.data + ".hiddenfolder/a.ini", "[h]\n");
    put(in.data + "VeskShared/undo_1.wav", "RIFF");
    // A link back up the tree is walked once, not round and round.
    ASSERT_EQ(symlink("..", (in.data + "Phonebooks/loop").toLocal8Bit().constData()), 0);
    const QString archive = in.top + "/docs/VESK Kordanel-Backup-2024-05-06.zip";
    auto tool = in.tool();
    ASSERT_TRUE(tool->backupTo(archive)) << tool->errorText().toStdString();
    EXPECT_TRUE(tool->errorText().isEmpty());

    const QStringList names = in.entries(archive);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), "settings.ini.bak");
    const QStringList phonebooks = names.mid(0, 3);
    for (const char* name : {"Phonebooks/local.csv", "Phonebooks/URI.csv", "Phonebooks/local.csv.bak"})
        EXPECT_TRUE(phonebooks.contains(name)) << name;
    // Six names are expected: three phonebooks, two top-level files and the settings. mid(3, 6 -
    // 4) takes the two in the middle, and an unexpected extra entry would make this list longer
    // and fail the comparison. They are sorted because their order in the archive is not part of
    // the check.
    QStringList top = names.mid(3, names.size() - 4);
    top.sort();
    EXPECT_EQ(top, QStringList({"NOTES.INI", "x.ini"}));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(archive).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Nothing left beside the archive, and no settings copy in the temporary folder.
    EXPECT_EQ(QDir(in.top + "/docs").entryList(QDir::Files | QDir::Hidden),
              QStringList({QFileInfo(archive).fileName()}));
    // QDir::tempPath() follows TMPDIR, which qtApp() points to a private folder, so a file of this
    // name left by another program cannot disturb the check.
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/settings.ini.bak"));

    // The system's unzip serves as a second reader, independent of the OpenZip code used above.
    // Its -t option unpacks each entry and checks its CRC.
    std::string out;
    EXPECT_EQ(run("unzip -tq " + quote(archive.toStdString()), &out), 0) << out;
    EXPECT_EQ(run("unzip -p " + quote(archive.toStdString()) + " settings.ini.bak", &out), 0);
    EXPECT_NE(out.find("laststation=Studio A"), std::string::npos) << out;
}

TEST(BackupRestore, FailedBackupKeepsTheArchiveThatWasThere) {
    Installation in;
    const QString archive = in.top + "/backup.zip";
    put(archive, "an older archive");
    auto tool = in.tool();
    // The first backup replaces a file that is not even an archive. Its bytes are kept in `good`
    // as the state that the failing backup further down has to preserve.
    ASSERT_TRUE(tool->backupTo(archive));
    const QByteArray good = get(archive);
    EXPECT_TRUE(good.startsWith("PK\x03\x04"));

    in.store->clear();
    EXPECT_FALSE(tool->backupTo(archive));
    // The empty settings copy is not there to be added: the add's failure is what the text ends with.
    EXPECT_TRUE(tool->errorText().startsWith("Archive error 512, Cannot backup "))
        << tool->errorText().toStdString();
    EXPECT_EQ(get(archive), good);
    // The pattern has a star on both sides, so a leftover working file with something before or
    // after "backup.zip" in its name would be listed too, hidden or not.
    EXPECT_EQ(QDir(in.top).entryList({"*backup.zip*"}, QDir::Files | QDir::Hidden),
              QStringList({"backup.zip"}));

    // With neither actpath nor inisettings set, both calls stop at their precondition, each with
    // its own text. The archive at that path is a good one, so the refusal does not come from its
    // contents.
    BackupRestore bare("*.ini;*.csv;");
    EXPECT_FALSE(bare.backupTo(archive));
    EXPECT_EQ(bare.errorText(), "SET inisettings actpath FIRST");
    EXPECT_FALSE(bare.restoreFrom(archive));
    EXPECT_EQ(bare.errorText(), "SET inisettings datapath actpath FIRST");
}

// An archive is written under every name and at every path the system takes: a 255-byte name,
// a path of 4,095 bytes, a 255-byte name at that limit. The archive grows under a hidden name
// made from its folder, readable by the user only, and nothing is left beside it.
TEST(BackupRestore, BackupReachesEveryNameAndPathTheSystemTakes) {
    Installation in;
    const auto deep = [&](size_t bytes, const QString& name) {
        return QString::fromStdString(
            vesktest::longPath(in.top.toStdString() + "/deep", bytes, name.toStdString()));
    };
    // 251 letters and the 4 characters of ".zip" make 255 bytes, the usual Linux limit for one
    // name. Appending even a single character for a working file would exceed it. PATH_MAX counts
    // the terminating null, hence the PATH_MAX - 1 for the longest path below.
    const QString name255 = QString(251, 'z') + ".zip";
    const struct {
        const char* what;
        QString archive;
        bool existing;
    } cases[] = {
        {"a name of 255 bytes", in.top + "/" + name255, false},
        {"a name of 255 bytes over an archive", in.top + "/" + name255, true},
        {"a path of 4,095 bytes", deep(PATH_MAX - 1, "b.zip"), false},
        {"a 255-byte name ending a path of 4,095 bytes", deep(PATH_MAX - 1, name255), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.archive.isEmpty());
        // Plain text is put in place first, so the "PK" signature checked below proves that this
        // run replaced the file rather than found an archive from the case before.
        if (c.existing) put(c.archive, "an older archive");
        auto tool = in.tool();
        const bool made = tool->backupTo(c.archive);
        EXPECT_TRUE(made) << tool->errorText().toStdString();
        EXPECT_TRUE(get(c.archive).startsWith("PK\x03\x04"));
        // The archive is opened for listing only if the backup succeeded. After a failure the list
        // stays empty and the next check reports it.
        const QStringList names = made ? in.entries(c.archive) : QStringList();
        EXPECT_TRUE(!names.isEmpty() && names.last() == "settings.ini.bak") << names.join(' ').toStdString();
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(c.archive).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        const QString folder = QFileInfo(c.archive).absolutePath();
        QStringList zips = QDir(folder).entryList({"*.zip*"}, QDir::Files | QDir::Hidden);
        EXPECT_EQ(zips, QStringList{QFileInfo(c.archive).fileName()}) << zips.join(' ').toStdString();
    }
}

TEST(BackupRestore, RestoreBringsFilesAndSettingsBack) {
    Installation in;
    const QString archive = in.top + "/Backup.zip";
    ASSERT_TRUE(in.tool()->backupTo(archive));
    const QByteArray local = get(in.data + "Phonebooks/local.csv");

    // Each change tests a different rule: a changed file is overwritten, a deleted one comes back,
    // and one unknown to the archive stays. Settings are handled differently: they are replaced as
    // a whole, so the key added here has to be gone afterwards.
    put(in.data + "Phonebooks/local.csv", "changed");
    QFile::remove(in.data + "x.ini");
    put(in.data + "Phonebooks/extra.csv", "kept");
    in.store->setValue("Options/Theme", 5);
    in.store->setValue("Options/Added", true);

    auto tool = in.tool();
    ASSERT_TRUE(tool->restoreFrom(archive)) << tool->errorText().toStdString();
    EXPECT_EQ(get(in.data + "Phonebooks/local.csv"), local);
    EXPECT_EQ(get(in.data + "x.ini"), "[x]\na=1\n");
    EXPECT_EQ(get(in.data + "Phonebooks/extra.csv"), "kept");
    // The settings entry is meant for the store and must not be left as a file among the user's
    // data.
    EXPECT_FALSE(QFile::exists(in.data + "settings.ini.bak"));
    EXPECT_EQ(in.store->value("Options/Theme").toInt(), 2);
    EXPECT_EQ(in.store->value("Stations/laststation").toString(), "Studio A");
    EXPECT_FALSE(in.store->contains("Options/Added"));
}

// A restore whose settings do not fit on a nearly full disk (a page is left, enough for the store's
// lock file) says so and leaves the settings file as it was. The store alone wrote the emptied
// store first and then the part of the restored one that fitted, and reported success.
TEST(BackupRestore, ARestoreOnAFullDiskKeepsTheSettingsFileWhole) {
    // This body runs in two roles. Without a small disk it starts this same test again on one and
    // returns with that result. In the inner run smallDisk() is not empty and the real check
    // follows.
    const std::string disk = vesktest::smallDisk();
    if (disk.empty()) {
        if (!vesktest::canMakeSmallDisk())
            GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(256))
            << "the test did not pass on its small file system";
        return;
    }
    Installation in;
    // The 20,000 characters make the archived settings need five pages of 4,096 bytes, while a
    // single page will be free during the restore.
    in.store->setValue("Options/Notes", QString(20000, QLatin1Char('n')));
    const QString archive = in.top + "/Backup.zip";
    ASSERT_TRUE(in.tool()->backupTo(archive));
    const QString settings = QString::fromStdString(disk) + "/settings.ini";
    // Only the store moves to the small disk. The data folder and the archive stay where there is
    // room, so it is the settings write that fails. The swap comes before in.tool(), which copies
    // the store's pointer.
    in.store.reset(new QSettings(settings, QSettings::IniFormat));
    in.store->setValue("Options/Theme", 5);
    in.store->setValue("Options/Mine", "kept");
    in.store->sync();
    const QByteArray before = get(settings);
    ASSERT_TRUE(before.contains("Mine=kept"));
    // One page is reserved, the rest of the disk is filled, and then the page is given back.
    // Filling first and freeing afterwards leaves a known amount of space.
    const std::string page = disk + "/page";
    ASSERT_TRUE(vesktest::writeFile(page, std::string(4096, 'p').data(), 4096));
    ASSERT_TRUE(vesktest::TmpfsMount::fill(disk, "filler"));
    ASSERT_EQ(unlink(page.c_str()), 0);

    auto tool = in.tool();
    EXPECT_FALSE(tool->restoreFrom(archive));
    EXPECT_EQ(tool->errorText(), "Cannot restore settings from " + archive);
    EXPECT_EQ(get(settings), before);
}

TEST(BackupRestore, ArchivesMadeByInfoZipRestore) {
    if (!vesktest::haveProgram("zip")) GTEST_SKIP() << "no Info-ZIP zip";
    Installation source;
    // The settings entry is placed in the data folder so that zip packs it with the rest. Theme 7
    // differs from the 2 that a new Installation starts with, so finding 7 in the target proves it
    // came from the archive. The archive is written outside the packed folder and so does not
    // include itself.
    put(source.data + "settings.ini.bak", "[Options]\nTheme=7\n");
    const std::string archive = source.dir.file("izip-Backup.zip");
    ASSERT_EQ(run("cd " + quote(source.data.toStdString()) + " && zip -q -r " + quote(archive) + " ."), 0);
    Installation target;
    QFile::remove(target.data + "x.ini");
    auto tool = target.tool();
    ASSERT_TRUE(tool->restoreFrom(QString::fromStdString(archive))) << tool->errorText().toStdString();
    EXPECT_EQ(get(target.data + "x.ini"), "[x]\na=1\n");
    EXPECT_EQ(target.store->value("Options/Theme").toInt(), 7);
}

// Every refusal names its reason and leaves the data folder, the settings and everything outside
// exactly as they were.
TEST(BackupRestore, RefusedArchivesChangeNothing) {
    Installation in;
    struct Case {
        std::string kind;
        QString message;  // the start of the error text
    };
    std::vector<Case> cases = {
        {"no-phonebooks", "Not a vesk backup archive !"},    {"no-settings", "Cannot restore settings from "},
        {"empty-settings", "Cannot restore settings from "}, {"not-a-zip", "Not a vesk backup archive !"},
        {"empty-archive", "Not a vesk backup archive !"},
    };
    for (const char* hostile : {"dotdot", "deep_dotdot", "backslash_dotdot", "absolute", "drive", "symlink",
                                "fifo", "device", "foreign"})
        cases.push_back({hostile, "Unsafe entry in archive: "});
    for (const char* damaged : {"bomb", "bad_crc", "damaged_directory"})
        cases.push_back({damaged, "Corrupt zip archive"});
    cases.push_back({"truncated", "Not a vesk backup archive !"});

    // Two kinds of snapshot are used. `before` covers the whole test, while `ready` is taken in
    // each round after the archive is written, so that the new archive does not count as a change
    // made by the restore.
    const auto before = in.snapshot();
    const auto keys = in.store->allKeys();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString archive = QString::fromStdString(in.dir.file("cases/" + c.kind + "-Backup.zip"));
        QDir().mkpath(QFileInfo(archive).path());
        // These four kinds are well-formed archives with a part missing: settings without
        // phonebooks, phonebooks without settings, both with a settings file holding just a
        // newline, and no entries at all. The remaining kinds need malformed bytes or odd entries
        // and come from the Python tool.
        if (c.kind == "no-phonebooks" || c.kind == "no-settings" || c.kind == "empty-settings" ||
            c.kind == "empty-archive") {
            HZIP__* hz = CreateZip(QFile::encodeName(archive).constData(), nullptr);
            if (c.kind != "no-phonebooks" && c.kind != "empty-archive")
                ASSERT_EQ(ZipAdd(hz, "Phonebooks/local.csv", "\"Name\"\n", 7), ZR_OK);
            if (c.kind == "no-phonebooks") ASSERT_EQ(ZipAdd(hz, "settings.ini.bak", "[a]\nb=1\n", 8), ZR_OK);
            if (c.kind == "empty-settings") ASSERT_EQ(ZipAdd(hz, "settings.ini.bak", "\n", 1), ZR_OK);
            ASSERT_EQ(CloseZipZ(hz), ZR_OK);
        } else if (c.kind == "not-a-zip") {
            put(archive, "plain text");
        } else {
            ASSERT_EQ(
                run("python3 " + quote(hostileTool()) + " " + c.kind + " " + quote(archive.toStdString())),
                0);
        }
        const auto ready = in.snapshot();
        auto tool = in.tool();
        EXPECT_FALSE(tool->restoreFrom(archive));
        EXPECT_TRUE(tool->errorText().startsWith(c.message)) << tool->errorText().toStdString();
        EXPECT_EQ(in.snapshot(), ready);
        // The keys are asked from the store object itself, so a change held in memory is noticed
        // as well as one in the file.
        EXPECT_EQ(in.store->allKeys(), keys);
    }
    // This path lies outside the private folder, where snapshot() does not look, so it needs a
    // check of its own.
    EXPECT_FALSE(QFile::exists("/tmp/evil-absolute.ini"));
    // The archives made by the loop are new since `before`, so everything under "/cases" is
    // dropped before comparing. erase() returns the following element, which keeps the iterator
    // valid while entries are removed.
    auto after = in.snapshot();
    for (auto it = after.begin(); it != after.end();)
        it = it->first.contains("/cases") ? after.erase(it) : std::next(it);
    EXPECT_EQ(after, before);
}

TEST(BackupRestore, LinksInTheDataFolderAreReplacedOrRefused) {
    Installation in;
    const QString archive = in.top + "/Backup.zip";
    ASSERT_TRUE(in.tool()->backupTo(archive));
    const QByteArray local = get(in.data + "Phonebooks/local.csv");
    {
        SCOPED_TRACE("a link at a target");
        // The link takes the place of a file to be restored. Writing through it would overwrite
        // keep.txt outside the data folder, so the restore has to put a regular file in place of
        // the link and leave its target alone.
        QFile::remove(in.data + "Phonebooks/local.csv");
        ASSERT_EQ(symlink((in.outside + "keep.txt").toLocal8Bit().constData(),
                          (in.data + "Phonebooks/local.csv").toLocal8Bit().constData()),
                  0);
        auto tool = in.tool();
        ASSERT_TRUE(tool->restoreFrom(archive)) << tool->errorText().toStdString();
        EXPECT_EQ(get(in.outside + "keep.txt"), "outside");
        EXPECT_FALSE(QFileInfo(in.data + "Phonebooks/local.csv").isSymLink());
        EXPECT_EQ(get(in.data + "Phonebooks/local.csv"), local);
    }
    {
        SCOPED_TRACE("a folder that leads outside");
        // Here the link stands for the folder above the target, so replacing the last path element
        // would not help: local.csv would still land outside. The whole restore is refused and the
        // snapshot has to stay equal.
        QDir(in.data + "Phonebooks").removeRecursively();
        ASSERT_EQ(
            symlink(in.outside.toLocal8Bit().constData(), (in.data + "Phonebooks").toLocal8Bit().constData()),
            0);
        const auto before = in.snapshot();
        auto tool = in.tool();
        EXPECT_FALSE(tool->restoreFrom(archive));
        EXPECT_TRUE(tool->errorText().startsWith("Unsafe entry in archive: "))
            << tool->errorText().toStdString();
        EXPECT_EQ(in.snapshot(), before);
    }
    {
        // "VeskKordanel-x" begins with the data folder's name but is not inside it.
        SCOPED_TRACE("a folder that leads to a sibling of the data folder");
        // Removing a link takes away the link alone and leaves the folder it leads to, which frees
        // the name for the next link.
        ASSERT_TRUE(QFile::remove(in.data + "Phonebooks"));
        const QString sibling = in.top + "/config/VeskKordanel-x";
        put(sibling + "/local.csv", "sibling");
        ASSERT_EQ(
            symlink(sibling.toLocal8Bit().constData(), (in.data + "Phonebooks").toLocal8Bit().constData()),
            0);
        const auto before = in.snapshot();
        auto tool = in.tool();
        EXPECT_FALSE(tool->restoreFrom(archive));
        EXPECT_TRUE(tool->errorText().startsWith("Unsafe entry in archive: "))
            << tool->errorText().toStdString();
        EXPECT_EQ(in.snapshot(), before);
        EXPECT_EQ(get(sibling + "/local.csv"), "sibling");
    }
}

// A disk that fills up during a restore: the files that were there stay as they were, and no
// half-written copy is left beside them. The data folder sits on a 256 KiB file system of its
// own, made for the test in a private mount namespace (as root; skipped otherwise).
TEST(BackupRestore, RestoreOntoAFullDiskChangesNothing) {
    // The variable tells the two runs apart. Unset means the outer run, which starts this program
    // again with the variable naming the mounted folder; set means the inner run, which skips this
    // block and does the test.
    const char* small = getenv("VESK_SMALL_FS");
    if (small == nullptr) {
        if (geteuid() != 0 || !vesktest::haveProgram("unshare"))
            GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        vesktest::TempDir mountPoint;
        char self[4096];
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        ASSERT_GT(n, 0);
        // readlink() adds no terminating null, which is why one byte of the buffer was held back
        // for it.
        self[n] = 0;
        std::string out;
        // Quoting is nested: the paths are quoted for the inner shell, then the whole command for
        // the outer one. The mount happens inside the new mount namespace, so the rest of the
        // system does not see it.
        const int status =
            run("unshare -m sh -c " +
                    quote("mount -t tmpfs -o size=256k tmpfs " + quote(mountPoint.path()) +
                          " && exec env VESK_SMALL_FS=" + quote(mountPoint.path()) + " " + quote(self) +
                          " --gtest_filter=BackupRestore.RestoreOntoAFullDiskChangesNothing"),
                &out);
        std::cout << out;
        EXPECT_EQ(status, 0) << "the test failed on its small file system";
        // A zero status is not enough, since gtest also returns 0 when the filter matches no test
        // or the test is skipped. The "1 test" line shows that it really ran.
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << "the test did not run";
        return;
    }
    Installation in;
    // One file only, too big for the disk: nothing after it fails and hides its failure. Whole
    // 64 KiB blocks, so that no part of it waits in a buffer for the final flush to fail.
    QByteArray big;
    // The file is 10 * 65,536 = 655,360 bytes against a disk of 262,144, so it cannot fit. The
    // loop overshoots by part of a line and truncate() cuts it to whole blocks.
    for (int i = 0; big.size() < 10 * 65536; ++i) big += "\"Station " + QByteArray::number(i * 7919) + "\"\n";
    big.truncate(10 * 65536);
    const QString archive = in.top + "/Backup.zip";
    HZIP__* hz = CreateZip(QFile::encodeName(archive).constData(), nullptr);
    ASSERT_EQ(ZipAdd(hz, "Phonebooks/local.csv", big.constData(), static_cast<unsigned>(big.size())), ZR_OK);
    ASSERT_EQ(ZipAdd(hz, "settings.ini.bak", "[Options]\nTheme=7\n", 18), ZR_OK);
    ASSERT_EQ(CloseZipZ(hz), ZR_OK);

    const QString data = QString::fromLocal8Bit(small) + "/VeskKordanel/";
    put(data + "Phonebooks/local.csv", "\"Name\"\n\"kept\"\n");
    put(data + "x.ini", "[x]\na=kept\n");
    auto tool = in.tool();
    // Only the data folder is moved to the small disk. The archive and the settings store keep
    // their room, so the failure comes from writing the data file.
    tool->actpath = data;
    EXPECT_FALSE(tool->restoreFrom(archive));
    EXPECT_TRUE(tool->errorText().startsWith("Cannot restore ")) << tool->errorText().toStdString();
    EXPECT_EQ(get(data + "Phonebooks/local.csv"), "\"Name\"\n\"kept\"\n");
    EXPECT_EQ(get(data + "x.ini"), "[x]\na=kept\n");
    EXPECT_EQ(QDir(data + "Phonebooks").entryList(QDir::Files | QDir::Hidden), QStringList{"local.csv"});
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden), QStringList{"x.ini"});
}

TEST(BackupRestore, RestartStartsTheProgramWithoutArgumentsAfterGivingUpTheKey) {
    qtApp();
    vesktest::TempDir dir;
    const std::string script = dir.file("program.sh");
    const std::string marker = dir.file("key-released");
    const std::string out = dir.file("started");
    // The script reports whether the marker existed when it started and how many arguments it got;
    // "after 0" is the expected answer. It writes to a .part file and renames it, so the waiting
    // loop below cannot read a half-written result.
    writeText(script, "#!/bin/sh\nif [ -e " + quote(marker) +
                          " ]; then s=after; else s=before; fi\necho \"$s $#\" > " + quote(out) +
                          ".part && mv " + quote(out) + ".part " + quote(out) + "\n");
    chmod(script.c_str(), 0755);
    bool released = false;
    ASSERT_TRUE(BackupRestore::restartProgram(QString::fromStdString(script), [&] {
        released = true;
        writeText(marker, "");
    }));
    EXPECT_TRUE(released);
    // The started program runs on its own after restartProgram() returns, so its result is polled
    // for, up to 30 seconds, instead of being expected at once.
    QElapsedTimer waited;
    waited.start();
    while (access(out.c_str(), F_OK) != 0 && waited.elapsed() < 30000) QThread::msleep(20);
    EXPECT_EQ(get(QString::fromStdString(out)), "after 0\n");

    EXPECT_FALSE(BackupRestore::restartProgram(QString::fromStdString(dir.file("no-such-program")), nullptr));
}

// A copy cut short (a full disk, a file size limit) is a failed copy.
TEST(BackupRestore, CopiesCutShortFail) {
    Installation in;
    auto tool = in.tool();
    put(in.data + "big.ini", QByteArray(300000, 'x'));
    const QString copy = in.top + "/copy/";
    QDir().mkpath(copy);
    {
        // The limit of 65,536 bytes applies within this block, and big.ini has 300,000, so both
        // the single copy and the folder copy are cut short. The same copy after the block has to
        // succeed, and comparing its bytes rules out a remnant of the first attempt.
        vesktest::FileSizeLimit limit(65536);
        EXPECT_FALSE(tool->copyFile(in.data + "big.ini", copy + "big.ini"));
        EXPECT_FALSE(tool->CopyDirContents(in.data, in.top + "/all/"));
    }
    EXPECT_FALSE(tool->errorText().isEmpty());
    EXPECT_TRUE(tool->copyFile(in.data + "big.ini", copy + "big.ini"));
    EXPECT_EQ(get(copy + "big.ini"), QByteArray(300000, 'x'));
}

TEST(BackupRestore, CopyHelpers) {
    Installation in;
    auto tool = in.tool();
    const QString copy = in.top + "/copy/";
    // Source and target are the same file here. That counts as success, and the later comparison
    // with x.ini's original text shows that the file was not emptied on the way.
    EXPECT_TRUE(tool->copyFile(in.data + "x.ini", in.data + "x.ini"));
    EXPECT_TRUE(tool->CopyDirContents(in.data, copy));
    EXPECT_EQ(get(copy + "Phonebooks/local.csv"), get(in.data + "Phonebooks/local.csv"));
    EXPECT_EQ(get(copy + "x.ini"), "[x]\na=1\n");

    put(copy + "x.ini", "mine");
    // With keepExisting set, a target that is already there is left alone and the copy still
    // reports success, so true does not mean that bytes were written. The flag is cleared again
    // because the migration below is expected to overwrite.
    tool->keepExisting = true;
    EXPECT_TRUE(tool->copyFile(in.data + "x.ini", copy + "x.ini"));
    EXPECT_EQ(get(copy + "x.ini"), "mine");
    tool->keepExisting = false;
    EXPECT_TRUE(tool->doMigrate(in.data, copy));
    EXPECT_EQ(get(copy + "x.ini"), "[x]\na=1\n");
    // A missing source folder, or one that is also the target, means there is nothing to migrate
    // and is no error. A missing single file, as tried next with copyFile(), is a failure.
    EXPECT_TRUE(tool->doMigrate(in.top + "/absent/", copy));
    EXPECT_TRUE(tool->doMigrate(copy, copy));

    EXPECT_FALSE(tool->copyFile(in.top + "/absent.ini", copy + "y.ini"));
    EXPECT_TRUE(tool->errorText().contains('\n'));

    // InstanceTo() is given the path of the new settings file, not a folder. The data files arrive
    // in the folder around it, as x.ini shows, and the store's values in the named file.
    const QString instance = in.top + "/instance/settings.ini";
    EXPECT_TRUE(tool->InstanceTo(instance)) << tool->errorText().toStdString();
    EXPECT_EQ(get(in.top + "/instance/x.ini"), "[x]\na=1\n");
    EXPECT_TRUE(get(instance).contains("laststation=Studio A"));
}
