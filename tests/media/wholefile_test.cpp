// A small file replaced whole: only data that reached the disk takes the old file's place. On a
// full disk, past a file size limit or on a read-only disk the save fails with the system's
// reason, the old file stays byte for byte and no staging file is left beside it.
#include "wholefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <memory>

#include "SmallDisk.h"
#include "TestSupport.h"
#include "TmpfsMount.h"
#include "pathaccess.h"

using namespace vesktest;

namespace {

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

int Mode(const QString& path) {
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

}  // namespace

TEST(WholeFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    const std::string disk = smallDisk();
    if (disk.empty()) {
        if (!canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small file system of its own";
        EXPECT_TRUE(runCurrentTestOnSmallDisk(256)) << "the test did not pass on its small file system";
        return;
    }
    TempDir dir;
    const QString full = QString::fromStdString(disk) + "/full";
    const QString limited = QString::fromStdString(dir.file("limited"));
    const QString readOnly = QString::fromStdString(dir.file("ro"));
    TmpfsMount readOnlyDisk(readOnly.toStdString(), 256);
    ASSERT_TRUE(readOnlyDisk.mounted());
    const QByteArray old = "the user's stations\n";
    for (const QString& folder : {full, limited, readOnly}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(WholeFile::replace(folder + "/local.csv", old), 0);
    }
    ASSERT_TRUE(TmpfsMount::fill(disk, "filler"));
    ASSERT_TRUE(TmpfsMount::setReadOnly(readOnly.toStdString(), true));

    const QByteArray small = "a few more stations\n";
    const QByteArray large(100 * 1024, 'x');
    const struct {
        const char* what;
        QString folder;
        QByteArray data;
        int code;
        std::function<std::unique_ptr<FileSizeLimit>()> limit;
    } cases[] = {
        // A text this small stays in a buffer until the file is closed.
        {"a full disk, a small text", full, small, ENOSPC, nullptr},
        {"a full disk, a large text", full, large, ENOSPC, nullptr},
        {"a file size limit", limited, large, EFBIG, [] { return std::make_unique<FileSizeLimit>(65536); }},
        {"a read-only disk", readOnly, small, EROFS, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int code = 0;
        {
            auto limit = c.limit ? c.limit() : nullptr;
            code = WholeFile::replace(c.folder + "/local.csv", c.data);
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Bytes(c.folder + "/local.csv"), old);
        EXPECT_EQ(Names(c.folder), QStringList{"local.csv"}) << "no staging file left";
    }

    // With room again the same text takes the file's place.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(disk) + "/filler"));
    EXPECT_EQ(WholeFile::replace(full + "/local.csv", large), 0);
    EXPECT_EQ(Bytes(full + "/local.csv"), large);
    EXPECT_EQ(Names(full), QStringList{"local.csv"});
    ASSERT_TRUE(TmpfsMount::setReadOnly(readOnly.toStdString(), false));
}

// A new file is readable by its user only; one that replaces a file keeps that file's mode. A link
// at the name keeps pointing to its file, which takes the new text. A name as long as the file
// system takes is replaced too: the staging name gives way, not the user's.
TEST(WholeFile, TheNewFileIsPrivateAndALinkKeepsItsFile) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    ASSERT_EQ(WholeFile::replace(folder + "/new.id", "0123456789abcdef"), 0);
    EXPECT_EQ(Bytes(folder + "/new.id"), "0123456789abcdef");
    EXPECT_EQ(Mode(folder + "/new.id"), 0600);

    ASSERT_TRUE(writeFile(dir.file("real.csv"), "old", 3));
    ASSERT_EQ(chmod(dir.file("real.csv").c_str(), 0644), 0);
    ASSERT_EQ(symlink("real.csv", dir.file("link.csv").c_str()), 0);
    ASSERT_EQ(WholeFile::replace(folder + "/link.csv", "new"), 0);
    EXPECT_TRUE(QFileInfo(folder + "/link.csv").isSymLink());
    EXPECT_EQ(Bytes(folder + "/real.csv"), "new");
    EXPECT_EQ(Mode(folder + "/real.csv"), 0644);
    EXPECT_EQ(Names(folder), (QStringList{"link.csv", "new.id", "real.csv"}));

    EXPECT_EQ(WholeFile::replace(folder + "/no/such/folder/file", "x"), ENOENT);

    const QString longest = folder + "/" + QString(251, QLatin1Char('n')) + ".csv";
    ASSERT_TRUE(writeFile(QFile::encodeName(longest).toStdString(), "old", 3));
    EXPECT_EQ(WholeFile::replace(longest, "new"), 0);
    EXPECT_EQ(Bytes(longest), "new");
    EXPECT_EQ(Names(folder).size(), 4) << "no staging file left";
}

// Each file keeps the mode its user gave it, and a file the user made read-only is not replaced
// (as a save through Qt refused it), whoever runs the program: its text and mode stay, the
// refusal is EACCES and is told as the file's. A new file gets the mode asked for (less the
// umask); a key is readable by its user only, whatever the file it replaces allowed.
TEST(WholeFile, AFileKeepsItsModeAndAReadOnlyOneIsNotReplaced) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    const mode_t mask = umask(022);
    const struct {
        const char* what;
        int before;  // -1: no file
        std::function<int(const QString&)> save;
        int code, after;
    } cases[] = {
        {"a new private file", -1, [](const QString& p) { return WholeFile::replace(p, "new"); }, 0, 0600},
        {"a new shared file", -1,
         [](const QString& p) { return WholeFile::replace(p, "new", WholeFile::kShared); }, 0, 0644},
        {"a file others may read", 0644, [](const QString& p) { return WholeFile::replace(p, "new"); }, 0,
         0644},
        {"a file its group may write", 0660, [](const QString& p) { return WholeFile::replace(p, "new"); }, 0,
         0660},
        {"a private file made shared", 0600,
         [](const QString& p) { return WholeFile::replace(p, "new", WholeFile::kShared); }, 0, 0600},
        {"a read-only file", 0444, [](const QString& p) { return WholeFile::replace(p, "new"); }, EACCES,
         0444},
        {"a file only its user may read", 0400, [](const QString& p) { return WholeFile::replace(p, "new"); },
         EACCES, 0400},
        {"a key others could read", 0644, [](const QString& p) { return WholeFile::replaceSecret(p, "new"); },
         0, 0600},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder + QStringLiteral("/file%1.csv").arg(n++);
        if (c.before >= 0) {
            ASSERT_TRUE(writeFile(QFile::encodeName(path).toStdString(), "old", 3));
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode_t(c.before)), 0);
        }
        EXPECT_EQ(c.save(path), c.code);
        EXPECT_EQ(Bytes(path), c.code == 0 ? "new" : "old");
        EXPECT_EQ(Mode(path), c.after);
    }
    umask(mask);
    EXPECT_EQ(Names(folder).size(), n) << "no staging file left";
    EXPECT_EQ(PathAccess::writeReason(EACCES, folder + "/file5.csv"),
              "Permission denied: the file is read-only.");
}
