// Play-list files: every part of every item with 64-bit positions, paths relative to the list,
// missing files, stale keys of a longer list, and damaged files that must load nothing.
#include "playlist.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "SmallDisk.h"
#include "TestSupport.h"
#include "TmpfsMount.h"
#include "pathaccess.h"

using vesktest::TempDir;

namespace {

// Set while a test stands for a file system that keeps no modes of files (FAT, mounted for
// another user): it refuses any change of a mode.
std::atomic<bool> modesRefused{false};

}  // namespace

extern "C" int fchmod(int fd, mode_t mode) {
    static const auto call = reinterpret_cast<int (*)(int, mode_t)>(dlsym(RTLD_NEXT, "fchmod"));
    if (modesRefused) {
        errno = EPERM;
        return -1;
    }
    return call(fd, mode);
}

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

struct ItemSpec {
    std::string file;
    QString friendly;
    uint32_t total;
    std::vector<FilePart> parts;
};

std::vector<FileToPublish> makeItems(const TempDir& dir, const std::vector<ItemSpec>& specs) {
    std::vector<FileToPublish> items(specs.size());
    for (size_t i = 0; i < specs.size(); ++i) {
        memset(&items[i], 0, sizeof items[i]);
        playlist::SetPath(&items[i], q(dir.file(specs[i].file)));
        playlist::SetFriendlyName(&items[i], specs[i].friendly);
        items[i].sampleCount = specs[i].total;
        items[i].partCount = static_cast<int32_t>(specs[i].parts.size());
        items[i].parts = const_cast<FilePart*>(specs[i].parts.data());
    }
    return items;
}

void touch(const std::string& path) {
    ASSERT_TRUE(vesktest::writeFile(path, "x", 1));
}

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every name in the folder, a hidden folder too.
QStringList names(const std::string& folder) {
    return QDir(q(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                     QDir::Name);
}

}  // namespace

TEST(PlayList, EveryPartOfEveryItemRoundTrips) {
    TempDir dir;
    QDir().mkpath(q(dir.file("audio")));
    const std::vector<ItemSpec> specs = {
        {"audio/a.wav",
         QString::fromUtf8("Jingle \xc3\xa9\xf0\x9f\x8e\xb5"),
         480000,
         {{0, 1000}, {5000, 6000}, {9000, 9001}}},
        // Positions past 32 bits survive (a long file at a high rate).
        {"audio/b.wav", "Long", 4000000000u, {{3000000000LL, 3999999999LL}, {5000000000LL, 6000000000LL}}},
        {"c.wav", "", 100, {{10, 20}}},
    };
    for (const auto& s : specs) touch(dir.file(s.file));
    std::vector<FileToPublish> items = makeItems(dir, specs);
    {
        playlist list;
        ASSERT_EQ(list.NewFile(q(dir.file("show.lpl")), 3, items.data()), 0);
    }
    // Names are stored relative to the list, in the INI layout other tools of the system read.
    QSettings raw(q(dir.file("show.lpl")), QSettings::IniFormat);
    EXPECT_EQ(raw.value("size/size").toInt(), 3);
    EXPECT_EQ(raw.value("item_0/name").toString(), "audio/a.wav");
    EXPECT_EQ(raw.value("item_2/name").toString(), "c.wav");
    EXPECT_EQ(raw.value("item_1/part_1/end").toLongLong(), 6000000000LL);

    // Moving the list together with its files keeps it valid.
    const std::string d = "'" + dir.path();
    ASSERT_EQ(vesktest::runCommand("mkdir " + d + "/moved' && mv " + d + "/audio' " + d + "/c.wav' " + d +
                                   "/show.lpl' " + d + "/moved/'"),
              0);
    playlist list;
    ASSERT_EQ(list.LoadFile(q(dir.file("moved/show.lpl")), false), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const FileToPublish& item = list.Items()[i];
        EXPECT_EQ(playlist::Path(&item), QDir::cleanPath(q(dir.file("moved/" + specs[i].file))));
        EXPECT_EQ(playlist::FriendlyName(&item), specs[i].friendly);
        EXPECT_EQ(item.sampleCount, specs[i].total);
        ASSERT_EQ(item.partCount, static_cast<int>(specs[i].parts.size()));
        for (size_t j = 0; j < specs[i].parts.size(); ++j) {
            EXPECT_EQ(item.parts[j].start, specs[i].parts[j].start);
            EXPECT_EQ(item.parts[j].end, specs[i].parts[j].end);
        }
    }
}

TEST(PlayList, ShorterListSavedOverALongerOneLeavesNothingBehind) {
    TempDir dir;
    const std::vector<ItemSpec> three = {{"a.wav", "A", 100, {{0, 10}, {20, 30}, {40, 50}}},
                                         {"b.wav", "B", 100, {{0, 100}}},
                                         {"c.wav", "C", 100, {{1, 2}}}};
    const std::vector<ItemSpec> two = {{"b.wav", "B", 100, {{5, 6}}}, {"a.wav", "A", 100, {}}};
    for (const auto& s : three) touch(dir.file(s.file));
    auto threeItems = makeItems(dir, three);
    auto twoItems = makeItems(dir, two);
    playlist list;
    ASSERT_EQ(list.NewFile(q(dir.file("l.lpl")), 3, threeItems.data()), 0);
    ASSERT_EQ(list.WriteNewParts(twoItems.data(), 2), 0);
    playlist again;
    ASSERT_EQ(again.LoadFile(q(dir.file("l.lpl")), false), 2);
    // Item 0 had three parts: only the new one is read back.
    ASSERT_EQ(again.Items()[0].partCount, 1);
    EXPECT_EQ(again.Items()[0].parts[0].start, 5);
    // An item saved without parts plays from frame 0 to its length.
    ASSERT_EQ(again.Items()[1].partCount, 1);
    EXPECT_EQ(again.Items()[1].parts[0].start, 0);
    EXPECT_EQ(again.Items()[1].parts[0].end, 100);
    EXPECT_FALSE(QSettings(q(dir.file("l.lpl")), QSettings::IniFormat).contains("item_2/name"));
}

struct LoadCase {
    const char* what;
    const char* text;  // the file; "$" stands for an existing file's name
    bool keepMissing;
    int items;
    int64_t start0;
    int64_t end0;
};

TEST(PlayList, FilesAsFoundOnDisk) {
    const LoadCase cases[] = {
        {"no size", "[item_0]\nname=$\n", false, 0, 0, 0},
        {"second file missing", "[size]\nsize=2\n[item_0]\nname=$\ntotal=50\n[item_1]\nname=gone.wav\n",
         false, 0, 0, 0},
        {"missing kept for renaming", "[size]\nsize=2\n[item_0]\nname=$\ntotal=50\n[item_1]\nname=gone.wav\n",
         true, 2, 0, 50},
        {"empty name before the count", "[size]\nsize=2\n[item_0]\nname=$\n[item_1]\nname=\n", false, 0, 0,
         0},
        {"no parts", "[size]\nsize=1\n[item_0]\nname=$\ntotal=700\n", false, 1, 0, 700},
        {"negative start, zero end",
         "[size]\nsize=1\n[item_0]\nname=$\ntotal=700\npart_0\\start=-5\npart_0\\end=0\n", false, 1, 0, 700},
        {"64-bit part",
         "[size]\nsize=1\n[item_0]\nname=$\ntotal=9\npart_0\\start=4294967296\npart_0\\end=8589934592\n",
         false, 1, 4294967296LL, 8589934592LL},
        {"huge count", "[size]\nsize=2000000000\n[item_0]\nname=$\n", false, 0, 0, 0},
        {"negative count", "[size]\nsize=-3\n[item_0]\nname=$\n", false, 0, 0, 0},
        {"text count", "[size]\nsize=three\n", false, 0, 0, 0},
        {"binary junk", "\x01\x02[\xff\xfe]]]=\n\n==\x00size", false, 0, 0, 0},
        {"text positions", "[size]\nsize=1\n[item_0]\nname=$\ntotal=abc\npart_0\\start=x\npart_0\\end=y\n",
         false, 1, 0, 0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        touch(dir.file("here.wav"));
        std::string text = c.text;
        for (size_t at; (at = text.find('$')) != std::string::npos;) text.replace(at, 1, "here.wav");
        ASSERT_TRUE(vesktest::writeFile(dir.file("l.lpl"), text.data(), text.size()));
        playlist list;
        ASSERT_EQ(list.LoadFile(q(dir.file("l.lpl")), c.keepMissing), c.items);
        EXPECT_EQ(list.Count(), c.items);
        if (c.items > 0) {
            EXPECT_EQ(list.Items()[0].parts[0].start, c.start0);
            EXPECT_EQ(list.Items()[0].parts[0].end, c.end0);
        } else {
            EXPECT_EQ(list.Items(), nullptr);
        }
    }
    playlist none;
    EXPECT_EQ(none.LoadFile(q("/nonexistent/folder/l.lpl"), false), 0);
}

TEST(PlayList, PathsFriendlyNamesContainsAndRename) {
    FileToPublish item = {};
    // Every path the system can open fits; a longer one is stored empty, never cut.
    const struct {
        size_t bytes;
        bool fits;
    } paths[] = {{255, true}, {256, true}, {282, true}, {PATH_MAX - 1, true}, {PATH_MAX, false}};
    for (const auto& p : paths) {
        const std::string path = "/" + std::string(p.bytes - 1, 'p');
        EXPECT_EQ(playlist::SetPath(&item, q(path)), p.fits) << p.bytes;
        EXPECT_EQ(playlist::Path(&item), p.fits ? q(path) : QString()) << p.bytes;
    }
    // 256 characters fill the field without a terminator; longer names are cut.
    playlist::SetFriendlyName(&item, QString(300, QChar(0x263A)));
    EXPECT_EQ(playlist::FriendlyName(&item), QString(256, QChar(0x263A)));

    TempDir dir;
    touch(dir.file("a.wav"));
    touch(dir.file("b.wav"));
    const std::vector<ItemSpec> specs = {
        {"a.wav", "A", 10, {}}, {"b.wav", "B", 10, {}}, {"a.wav", "A2", 10, {}}};
    auto items = makeItems(dir, specs);
    playlist list;
    ASSERT_EQ(list.NewFile(q(dir.file("l.lpl")), 3, items.data()), 0);
    EXPECT_TRUE(list.Contains(q(dir.file("b.wav"))));
    EXPECT_FALSE(list.Contains(q(dir.file("c.wav"))));
    EXPECT_TRUE(list.Rename(q(dir.file("a.wav")), q(dir.file("z.wav"))));
    EXPECT_FALSE(list.Rename(q(dir.file("nothing.wav")), q(dir.file("y.wav"))));
    EXPECT_EQ(playlist::Path(&list.Items()[0]), q(dir.file("z.wav")));
    EXPECT_EQ(playlist::Path(&list.Items()[2]), q(dir.file("z.wav")));
    EXPECT_EQ(playlist::Path(&list.Items()[1]), q(dir.file("b.wav")));
}

TEST(PlayList, UnwritableFileIsReported) {
    TempDir dir;
    const std::vector<ItemSpec> specs = {{"a.wav", "A", 10, {}}};
    auto items = makeItems(dir, specs);
    playlist list;
    // The list's folder does not exist and cannot be made (a file is in the way).
    touch(dir.file("f"));
    EXPECT_EQ(list.NewFile(q(dir.file("f/sub/l.lpl")), 1, items.data()), -1);
}

// A list whose name takes up to the system's 255 bytes, in any script, or whose path takes all
// the system's 4,095 bytes, is written, saved again with other items and parts over itself, and
// read back as saved; no temporary file is left beside it, and its items are named relative to
// its own folder.
TEST(PlayList, EveryNameLengthIsWrittenSavedAgainAndReadBack) {
    TempDir dir;
    const QString euro = QString::fromUtf8("\u20ac");
    // A name that ends a path of 4,095 bytes, relative to `dir`.
    const auto deep = [&](const std::string& name) {
        return q(vesktest::longPath(dir.path(), PATH_MAX - 1, name)).mid(q(dir.path()).size() + 1);
    };
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"5 bytes", "l.lpl"},
        {"248 bytes", QString(244, 'l') + ".lpl"},
        {"249 bytes", QString(245, 'l') + ".lpl"},
        {"255 bytes", QString(251, 'l') + ".lpl"},
        {"255 bytes of three-byte characters", euro.repeated(83) + "ll.lpl"},
        {"a path of 4,095 bytes", deep("l.lpl")},
        {"a 255-byte name ending a path of 4,095 bytes", deep(std::string(251, 'l') + ".lpl")},
    };
    const std::vector<ItemSpec> first = {{"a.wav", "A", 100, {{0, 10}, {20, 30}}}, {"b.wav", "B", 100, {}}};
    const std::vector<ItemSpec> second = {{"b.wav", "B", 100, {{5, 6}}}};
    for (const auto& s : first) touch(dir.file(s.file));
    auto firstItems = makeItems(dir, first);
    auto secondItems = makeItems(dir, second);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = q(dir.path()) + "/" + c.name;
        {
            playlist list;
            ASSERT_EQ(list.NewFile(path, 2, firstItems.data()), 0);
            playlist back;
            ASSERT_EQ(back.LoadFile(path, false), 2);
            EXPECT_EQ(back.Items()[0].partCount, 2);
            ASSERT_EQ(list.WriteNewParts(secondItems.data(), 1), 0);
        }
        playlist back;
        ASSERT_EQ(back.LoadFile(path, false), 1);
        EXPECT_EQ(playlist::Path(&back.Items()[0]), q(dir.file("b.wav")));
        ASSERT_EQ(back.Items()[0].partCount, 1);
        EXPECT_EQ(back.Items()[0].parts[0].start, 5);
        const QDir folder = QFileInfo(path).absoluteDir();
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("item_0/name").toString(),
                  folder.relativeFilePath(q(dir.file("b.wav"))));
        QStringList want{QFileInfo(path).fileName()};
        if (folder == QDir(q(dir.path()))) want = QStringList{"a.wav", "b.wav", c.name};
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name).join('|').toStdString(),
                  want.join('|').toStdString());
        EXPECT_EQ(folder.entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << "a hidden file or folder was left beside the list";
        QFile::remove(path);
    }
}

// A list saved on a nearly full disk: Qt's own writer puts an empty or cut file in the list's
// place there and reports nothing. With a page of room left and with none on the list's disk,
// the save fails with the disk's reason, the list keeps its bytes and nothing is left beside it
// or in the temporary folder. A full temporary folder does not matter: the list is written on
// its own disk only. With room it is saved, in Qt's format as before, and keeps its permissions.
TEST(PlayList, ANearlyFullDiskLeavesTheListAsItWasAndSaysWhy) {
    const std::string disk = vesktest::smallDisk();
    if (disk.empty()) {
        if (!vesktest::canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system";
        EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(256, true))
            << "the test did not pass on its small disk";
        return;
    }
    const std::string temp = disk + "/tmp";
    ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(q(temp)).canonicalPath());
    // The list on a disk of its own, beside the small disk that holds the temporary folder.
    const std::string lists = disk + "/lists";
    vesktest::TmpfsMount listDisk(lists, 256);
    ASSERT_TRUE(listDisk.mounted());
    const QString path = q(lists + "/show.lpl");
    const auto itemsOf = [&](int n, std::vector<FilePart>* parts) {
        std::vector<FileToPublish> items(static_cast<size_t>(n));
        parts->assign(2, FilePart{0, 0});
        (*parts)[0] = {0, 48000};
        (*parts)[1] = {96000, 144000};
        for (int i = 0; i < n; ++i) {
            memset(&items[i], 0, sizeof items[i]);
            playlist::SetPath(&items[i], q(lists) + QStringLiteral("/take %1.wav").arg(i));
            playlist::SetFriendlyName(&items[i], QStringLiteral("Morning show, part %1 \u20ac ").arg(i) +
                                                     QString(100, QLatin1Char('x')));
            items[i].sampleCount = 480000;
            items[i].partCount = 2;
            items[i].parts = parts->data();
        }
        return items;
    };
    std::vector<FilePart> parts;
    auto three = itemsOf(3, &parts);
    auto sixty = itemsOf(60, &parts);
    {
        playlist first;
        ASSERT_EQ(first.NewFile(path, 3, three.data()), 0);
    }
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    const QByteArray before = bytes(path);
    ASSERT_TRUE(before.contains("take 2.wav"));

    const struct {
        const char* what;
        std::string top;
        bool pageLeft;
        int code;
    } cases[] = {
        {"the list's disk with a page left", lists, true, ENOSPC},
        {"the list's disk full", lists, false, ENOSPC},
        {"the temporary folder's disk with a page left", disk, true, 0},
        {"the temporary folder's disk full", disk, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string page = c.top + "/page";
        ASSERT_TRUE(vesktest::writeFile(page, std::string(4096, 'p').data(), 4096));
        ASSERT_TRUE(vesktest::TmpfsMount::fill(c.top, "filler"));
        if (c.pageLeft) ASSERT_EQ(unlink(page.c_str()), 0);
        playlist list;
        ASSERT_EQ(list.LoadFile(path, true), 3);
        int error = -1;
        EXPECT_EQ(list.WriteNewParts(sixty.data(), 60, &error), c.code == 0 ? 0 : -1);
        EXPECT_EQ(error, c.code);
        if (c.code == 0) {
            EXPECT_EQ(playlist::FileNames(path).size(), 60);
            // The next case starts from the three items again.
            ASSERT_EQ(list.WriteNewParts(three.data(), 3, &error), 0);
        }
        EXPECT_EQ(bytes(path), before);
        unlink((c.top + "/filler").c_str());
        unlink(page.c_str());
        EXPECT_EQ(names(lists), QStringList{"show.lpl"}) << "a file was left beside the list";
        EXPECT_EQ(QDir(q(temp)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << "a file was left in the temporary folder";
    }

    playlist list;
    ASSERT_EQ(list.LoadFile(path, true), 3);
    int error = -1;
    ASSERT_EQ(list.WriteNewParts(sixty.data(), 60, &error), 0);
    EXPECT_EQ(error, 0);
    playlist back;
    ASSERT_EQ(back.LoadFile(path, true), 60);
    EXPECT_EQ(playlist::FriendlyName(&back.Items()[59]), playlist::FriendlyName(&sixty[59]));
    EXPECT_EQ(back.Items()[59].parts[0].end, 48000);
    // Qt's format: keys in sections, each part of each item, read by Qt as it wrote them.
    const QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value("size/size").toInt(), 60);
    EXPECT_EQ(ini.value("item_59/part_1/start").toLongLong(), 96000);
    EXPECT_TRUE(bytes(path).contains("[item_59]\nfriendly-name="));
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A list reached through a link is saved into the file the link points to: the link stays.
TEST(PlayList, AListReachedThroughALinkStaysALink) {
    TempDir dir;
    touch(dir.file("a.wav"));
    ASSERT_TRUE(QDir().mkpath(q(dir.file("kept"))));
    const std::vector<ItemSpec> specs = {{"a.wav", "A", 100, {{0, 10}}}};
    auto items = makeItems(dir, specs);
    touch(dir.file("kept/show.lpl"));
    ASSERT_EQ(symlink("kept/show.lpl", dir.file("show.lpl").c_str()), 0);
    {
        playlist list;
        ASSERT_EQ(list.NewFile(q(dir.file("show.lpl")), 1, items.data()), 0);
    }
    playlist list;
    ASSERT_EQ(list.LoadFile(q(dir.file("show.lpl")), false), 1);
    ASSERT_EQ(list.SaveFile(), 0);
    EXPECT_TRUE(QFileInfo(q(dir.file("show.lpl"))).isSymLink());
    // Names stay relative to the folder the list was opened from.
    EXPECT_EQ(QSettings(q(dir.file("kept/show.lpl")), QSettings::IniFormat).value("item_0/name").toString(),
              "a.wav");
    playlist back;
    ASSERT_EQ(back.LoadFile(q(dir.file("show.lpl")), false), 1);
    EXPECT_EQ(playlist::Path(&back.Items()[0]), q(dir.file("a.wav")));
}

// Each list keeps the mode its user gave it, and one the user made read-only is not replaced (as
// Qt's own save refused it), whoever runs the program: the save fails with EACCES, told as the
// file's, and the list keeps its bytes. A new list is made as before: readable by others, less
// the umask.
TEST(PlayList, AListKeepsItsModeAndAReadOnlyListIsNotReplaced) {
    TempDir dir;
    touch(dir.file("a.wav"));
    const std::vector<ItemSpec> specs = {{"a.wav", "A", 100, {{0, 10}}}};
    auto items = makeItems(dir, specs);
    const mode_t mask = umask(022);
    const struct {
        const char* what;
        int before;  // -1: no list yet
        int code, after;
    } cases[] = {
        {"a new list", -1, 0, 0644},
        {"a private list", 0600, 0, 0600},
        {"a list its group may write", 0664, 0, 0664},
        {"a read-only list", 0444, EACCES, 0444},
        {"a list only its user may read", 0400, EACCES, 0400},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = q(dir.file("list" + std::to_string(n++) + ".lpl"));
        if (c.before >= 0) {
            ASSERT_TRUE(vesktest::writeFile(path.toStdString(), "[size]\nsize=0\n", 14));
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode_t(c.before)), 0);
        }
        const QByteArray old = bytes(path);
        playlist list;
        int error = -1;
        EXPECT_EQ(list.NewFile(path, 1, items.data(), &error), c.code == 0 ? 0 : -1);
        EXPECT_EQ(error, c.code);
        if (c.code == 0)
            EXPECT_EQ(playlist::FileNames(path), QStringList{q(dir.file("a.wav"))});
        else
            EXPECT_EQ(bytes(path), old);
        if (c.code == EACCES)
            EXPECT_EQ(PathAccess::writeReason(error, path), "Permission denied: the file is read-only.");
        struct stat st;
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(int(st.st_mode & 0777), c.after);
    }
    umask(mask);
    EXPECT_EQ(names(dir.path()).size(), n + 1) << "a file was left beside the lists";
}
// On a file system that keeps no modes of files, where a list's mode cannot be kept, the list is
// still saved: its new items are what it holds, as they were before modes were kept.
TEST(PlayList, AListIsSavedWhereTheFileSystemRefusesModes) {
    TempDir dir;
    touch(dir.file("a.wav"));
    touch(dir.file("b.wav"));
    const std::vector<ItemSpec> first = {{"a.wav", "A", 100, {{0, 10}}}};
    const std::vector<ItemSpec> second = {{"b.wav", "B", 100, {{0, 10}}}};
    auto one = makeItems(dir, first);
    auto two = makeItems(dir, second);
    const QString path = q(dir.file("show.lpl"));
    playlist list;
    ASSERT_EQ(list.NewFile(path, 1, one.data()), 0);
    int error = -1;
    modesRefused = true;
    const int saved = list.NewFile(path, 1, two.data(), &error);
    modesRefused = false;
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(playlist::FileNames(path), QStringList{q(dir.file("b.wav"))});
    EXPECT_EQ(names(dir.path()).size(), 3) << "a file was left beside the list";
}
