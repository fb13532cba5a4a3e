// The snapshot stack behind the editor's undo, redo, clipboard and scratch file: naming, the
// undo/redo dance over sox-made versions of a recording, the fall-backs when snapshots are missing
// or a copy fails, and that the edited file and the snapshots are only ever replaced whole.
#include "filestack.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MediaTestSupport.h"
#include "WithoutFileOverride.h"
#include "pathaccess.h"

// The calls that put a file in place, take one away and put a folder on the disk, as the program
// makes them (Qt's and the program's alike), seen in their order while a test traces them.
namespace traced {

std::atomic<bool> on{false};
std::atomic<bool> modesRefused{false};
std::mutex lock;
std::vector<std::string> calls;

std::string pathOf(int fd) {
    char link[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1);
    return n > 0 ? std::string(link, size_t(n)) : std::string();
}

std::string at(int folder, const char* path) {
    if (path[0] == '/' || folder == AT_FDCWD) return path;
    return pathOf(folder) + "/" + path;
}

void note(const std::string& call, const std::string& path) {
    if (!on) return;
    const std::lock_guard<std::mutex> hold(lock);
    calls.push_back(call + " " + path);
}

template <typename Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// Runs `step` with the calls traced; returns them.
std::vector<std::string> during(const std::function<void()>& step) {
    {
        const std::lock_guard<std::mutex> hold(lock);
        calls.clear();
    }
    on = true;
    step();
    on = false;
    const std::lock_guard<std::mutex> hold(lock);
    return calls;
}

}  // namespace traced

extern "C" {

int fsync(int fd) {
    static const auto call = traced::real<int (*)(int)>("fsync");
    const int rc = call(fd);
    const int saved = errno;
    if (rc == 0 && traced::on) traced::note("fsync", traced::pathOf(fd));
    errno = saved;
    return rc;
}

int rename(const char* from, const char* to) {
    static const auto call = traced::real<int (*)(const char*, const char*)>("rename");
    const int rc = call(from, to);
    const int saved = errno;
    if (rc == 0 && traced::on) traced::note("rename", to);
    errno = saved;
    return rc;
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto call = traced::real<int (*)(int, const char*, int, const char*)>("renameat");
    const int rc = call(fromFolder, from, toFolder, to);
    const int saved = errno;
    if (rc == 0 && traced::on) traced::note("rename", traced::at(toFolder, to));
    errno = saved;
    return rc;
}

int unlink(const char* path) {
    static const auto call = traced::real<int (*)(const char*)>("unlink");
    const int rc = call(path);
    const int saved = errno;
    if (rc == 0 && traced::on) traced::note("unlink", path);
    errno = saved;
    return rc;
}

// Refused while `traced::modesRefused` is set, as a FAT volume mounted for another user (or
// without "quiet") refuses any change of a file's mode: the file system keeps modes of its own.
int fchmod(int fd, mode_t mode) {
    static const auto call = traced::real<int (*)(int, mode_t)>("fchmod");
    if (traced::modesRefused) {
        errno = EPERM;
        return -1;
    }
    return call(fd, mode);
}

int unlinkat(int folder, const char* path, int flags) {
    static const auto call = traced::real<int (*)(int, const char*, int)>("unlinkat");
    const int rc = call(folder, path, flags);
    const int saved = errno;
    if (rc == 0 && traced::on) traced::note("unlink", traced::at(folder, path));
    errno = saved;
    return rc;
}

}  // extern "C"

namespace {

using mediatest::fileSha256;
using mediatest::FileSizeLimit;

void writeBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Undo's and Revert's steps on a stack, as the editor takes them.
bool undoStep(FileStack& stack) {
    int error = 0;
    return stack.restoreTop(&error);
}

bool revertStep(FileStack& stack) {
    int error = 0;
    return stack.restoreBottom(&error);
}

QStringList folderFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class FileStackTest : public ::testing::Test {
protected:
    QString work() const { return m_dir.path() + QStringLiteral("/data/VeskShared"); }
    QString edited() const { return m_dir.path() + QStringLiteral("/take.wav"); }

    // A stack over the edited file, holding one snapshot per given content (oldest first).
    void fill(FileStack& stack, const QList<QByteArray>& versions) {
        stack.setCurrentFile(edited());
        for (const QByteArray& v : versions) {
            writeBytes(edited(), v);
            stack.push();
        }
    }

    // Each step that puts another file in the edited file's place, on a stack filled with "v0"
    // and "v1", and what the file holds afterwards.
    struct Replacing {
        const char* what;
        std::function<bool(FileStack&)> step;
        QByteArray after;
    };
    std::vector<Replacing> replacingSteps() {
        return {
            {"undo", undoStep, "v1"},
            {"revert", revertStep, "v0"},
            {"a pop", [](FileStack& s) { return s.pop(); }, "v1"},
            {"a copy over it",
             [this](FileStack& s) {
                 writeBytes(m_dir.path() + "/copied", "copied");
                 return FileStack::replaceWithCopy(m_dir.path() + "/copied", s.currentFile());
             },
             "copied"},
            {"an edit renamed over it",
             [this](FileStack& s) {
                 FileStack temp(work(), QStringLiteral("temp.wav"));
                 temp.setCurrentFile(s.currentFile());
                 QFile scratch;
                 temp.getNewFile(scratch);
                 writeBytes(scratch.fileName(), "rendered");
                 return temp.moveTopToCurrent();
             },
             "rendered"},
        };
    }

    QTemporaryDir m_dir;
};

TEST_F(FileStackTest, NamesEntriesByDepthAndCreatesTheFolder) {
    struct Case {
        QString pattern;
        QStringList names;
        QStringList left;
    };
    const Case cases[] = {
        {QStringLiteral("undo_%1.wav"),
         {"undo_0.wav", "undo_1.wav", "undo_2.wav"},
         {"undo_0.wav", "undo_1.wav", "undo_2.wav"}},
        {QStringLiteral("copy.wav"), {"copy.wav", "copy.wav", "copy.wav"}, {"copy.wav"}},
        {QString(), {"temp_0.bin", "temp_1.bin", "temp_2.bin"}, {"temp_0.bin", "temp_1.bin", "temp_2.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        {
            FileStack stack(work(), c.pattern);
            ASSERT_TRUE(QDir(work()).exists());
            for (int i = 0; i < c.names.size(); ++i) {
                QFile f;
                stack.getNewFile(f);
                EXPECT_EQ(f.fileName(), QDir(work()).absolutePath() + "/" + c.names[i]);
                // A name used again starts from nothing: the previous entry's file is gone.
                EXPECT_FALSE(f.exists());
                writeBytes(f.fileName(), QByteArray::number(i));
            }
            EXPECT_EQ(stack.depth(), 3);
            EXPECT_EQ(folderFiles(work()), c.left);
        }
        // The stack owns its files and leaves none behind.
        EXPECT_TRUE(folderFiles(work()).isEmpty());
    }
}

// An edit snapshots twice (bottom = the unedited file), sox writes the new version; Undo and Redo
// then move between the versions, each restored file byte for byte what it stands for.
TEST_F(FileStackTest, UndoAndRedoRestoreSoxVersionsExactly) {
    if (!vesktest::haveProgram("sox") || !vesktest::haveProgram("ffprobe"))
        GTEST_SKIP() << "needs sox and ffprobe";
    const std::string path = edited().toStdString();
    ASSERT_EQ(vesktest::runCommand("sox -n -r 48000 -c 2 -b 16 '" + path + "' synth 3 sine 440 gain -6"), 0);
    const QByteArray original = fileSha256(edited());
    FileStack undo(work(), QStringLiteral("undo_%1.wav"));
    FileStack redo(work(), QStringLiteral("redo_%1.wav"));
    undo.setCurrentFile(edited());
    redo.setCurrentFile(edited());

    undo.push();
    undo.push();
    const std::string tmp = m_dir.path().toStdString() + "/edit.wav";
    ASSERT_EQ(vesktest::runCommand("sox '" + path + "' '" + tmp + "' trim 0.5 gain -3 && mv '" + tmp + "' '" +
                                   path + "'"),
              0);
    const QByteArray editedHash = fileSha256(edited());
    ASSERT_NE(editedHash, original);
    EXPECT_EQ(undo.depth(), 2);

    redo.push();
    EXPECT_TRUE(undo.pop());
    EXPECT_EQ(fileSha256(edited()), original);
    EXPECT_TRUE(mediatest::ffprobe(path).ok);
    EXPECT_EQ(undo.depth(), 1);
    EXPECT_EQ(redo.depth(), 1);

    undo.push();
    EXPECT_TRUE(redo.pop());
    EXPECT_EQ(fileSha256(edited()), editedHash);
    EXPECT_TRUE(mediatest::ffprobe(path).ok);
    EXPECT_EQ(undo.depth(), 2);
    EXPECT_EQ(redo.depth(), 0);

    EXPECT_TRUE(undo.revert());
    EXPECT_EQ(fileSha256(edited()), original);
    EXPECT_EQ(undo.depth(), 0);
    EXPECT_TRUE(folderFiles(work()).isEmpty());
}

TEST_F(FileStackTest, EmptyStackPopAndRevertTouchNothing) {
    FileStack stack(work(), QStringLiteral("undo_%1.wav"));
    stack.setCurrentFile(edited());
    writeBytes(edited(), "present");
    EXPECT_FALSE(stack.pop());
    EXPECT_FALSE(stack.revert());
    EXPECT_EQ(readBytes(edited()), QByteArray("present"));
    EXPECT_TRUE(stack.errorText().isEmpty());
}

TEST_F(FileStackTest, MissingTopSnapshotDropsOnlyThatEntryUntilCleared) {
    FileStack stack(work(), QStringLiteral("undo_%1.wav"));
    fill(stack, {"v0", "v1", "v2"});
    writeBytes(edited(), "now");
    QFile::remove(work() + "/undo_2.wav");

    EXPECT_FALSE(stack.pop());
    EXPECT_EQ(stack.errorText(), QStringLiteral("copy top stack item none existing file"));
    EXPECT_EQ(readBytes(edited()), QByteArray("now"));
    EXPECT_EQ(stack.depth(), 2);
    // The recorded error keeps every later pop reporting failure, though the copy itself works.
    EXPECT_FALSE(stack.pop());
    EXPECT_EQ(readBytes(edited()), QByteArray("v1"));
    stack.clear();
    EXPECT_TRUE(stack.errorText().isEmpty());
    EXPECT_TRUE(folderFiles(work()).isEmpty());
}

TEST_F(FileStackTest, RevertRestoresTheBottomOrStopsAtAMissingTop) {
    {
        FileStack stack(work(), QStringLiteral("undo_%1.wav"));
        fill(stack, {"v0", "v1", "v2", "v3"});
        writeBytes(edited(), "now");
        EXPECT_TRUE(stack.revert());
        EXPECT_EQ(readBytes(edited()), QByteArray("v0"));
        EXPECT_EQ(stack.depth(), 0);
        EXPECT_TRUE(folderFiles(work()).isEmpty());
    }
    FileStack stack(work(), QStringLiteral("undo_%1.wav"));
    fill(stack, {"v0", "v1", "v2", "v3"});
    writeBytes(edited(), "now");
    QFile::remove(work() + "/undo_3.wav");
    EXPECT_TRUE(stack.revert());
    EXPECT_EQ(readBytes(edited()), QByteArray("now"));
    EXPECT_EQ(stack.depth(), 3);
    EXPECT_EQ(folderFiles(work()), QStringList({"undo_0.wav", "undo_1.wav", "undo_2.wav"}));
}

// Copies that cannot be written completely (here: larger than the file size limit, as on a full
// disk) fail visibly and never leave the edited file missing or cut.
TEST_F(FileStackTest, FailedCopiesLeaveTheEditedFileWhole) {
    const QByteArray small(1000, 's');
    const QByteArray large(300000, 'L');
    const QByteArray larger(400000, 'X');
    enum Op { Push, Pop, Revert };
    struct Case {
        const char* name;
        QList<QByteArray> snapshots;  // oldest first
        QByteArray edited;
        Op op;
        bool result;  // of pop and revert
        QString error;
        QByteArray editedAfter;
        int depth;
        QStringList left;  // files in the work folder afterwards
    };
    const Case cases[] = {
        {"push", {small}, large, Push, false, "push current failed", large, 1, {"undo_0.wav"}},
        // The snapshot that could not be restored stays in the folder.
        {"pop falls back to an older snapshot",
         {small, large},
         "now",
         Pop,
         false,
         "copy top stack item to the current failed",
         small,
         0,
         {"undo_1.wav"}},
        {"pop with nothing copyable",
         {large},
         "now",
         Pop,
         false,
         "copy top stack item to the current failed",
         "now",
         0,
         {"undo_0.wav"}},
        // The original cannot be copied back: the file keeps its edits and no snapshot goes, so
        // the original is not lost and a later revert can bring it back.
        {"revert that cannot restore the original changes nothing",
         {larger, small, large},
         "now",
         Revert,
         false,
         "copy last stack item to the current failed",
         "now",
         3,
         {"undo_0.wav", "undo_1.wav", "undo_2.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileStack stack(work(), QStringLiteral("undo_%1.wav"));
        fill(stack, c.snapshots);
        writeBytes(edited(), c.edited);
        bool result = false;
        {
            FileSizeLimit limit(100000);
            if (c.op == Push)
                stack.push();
            else
                result = c.op == Pop ? stack.pop() : stack.revert();
        }
        if (c.op != Push) EXPECT_EQ(result, c.result);
        EXPECT_EQ(stack.errorText(), c.error);
        EXPECT_EQ(readBytes(edited()), c.editedAfter);
        EXPECT_EQ(stack.depth(), c.depth);
        EXPECT_EQ(folderFiles(work()), c.left);
        if (c.op == Revert) {
            // With room again the revert is made (the recorded error still gives false).
            stack.revert();
            EXPECT_EQ(readBytes(edited()), c.snapshots.first());
            EXPECT_EQ(stack.depth(), 0);
            EXPECT_TRUE(folderFiles(work()).isEmpty());
        }
        stack.clear();
        for (const QString& name : folderFiles(work())) QFile::remove(work() + "/" + name);
    }
}

// Undo, Redo and Revert take a step whole or not at all: a snapshot that cannot be written adds
// nothing, a restore that cannot be written keeps the file and every entry; each gives the errno
// and leaves the recorded error alone (so later pops are not failed by it).
TEST_F(FileStackTest, SnapshotAndRestoreTopChangeNothingWhenTheyFail) {
    const QByteArray small(1000, 's');
    const QByteArray large(300000, 'L');
    enum Op { Snapshot, RestoreTop, RestoreBottom };
    struct Case {
        const char* name;
        QList<QByteArray> snapshots;  // oldest first
        QByteArray edited;
        Op op;
        int error;
        QByteArray editedAfter;
        QStringList left;  // files in the work folder afterwards
    };
    const Case cases[] = {
        {"a snapshot that fits", {small}, small, Snapshot, 0, small, {"undo_0.wav", "undo_1.wav"}},
        {"a snapshot past the size limit", {small}, large, Snapshot, EFBIG, large, {"undo_0.wav"}},
        {"a restore that fits", {large, small}, "now", RestoreTop, 0, small, {"undo_0.wav"}},
        {"a restore past the size limit",
         {small, large},
         "now",
         RestoreTop,
         EFBIG,
         "now",
         {"undo_0.wav", "undo_1.wav"}},
        {"a restore from nothing", {}, "now", RestoreTop, ENOENT, "now", {}},
        {"the original restored", {small, large, large}, "now", RestoreBottom, 0, small, {}},
        {"the original past the size limit",
         {large, small, small},
         "now",
         RestoreBottom,
         EFBIG,
         "now",
         {"undo_0.wav", "undo_1.wav", "undo_2.wav"}},
        {"the original from nothing", {}, "now", RestoreBottom, ENOENT, "now", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileStack stack(work(), QStringLiteral("undo_%1.wav"));
        fill(stack, c.snapshots);
        writeBytes(edited(), c.edited);
        int error = -1;
        bool done = false;
        {
            FileSizeLimit limit(100000);
            done = c.op == Snapshot     ? stack.snapshot(&error)
                   : c.op == RestoreTop ? stack.restoreTop(&error)
                                        : stack.restoreBottom(&error);
        }
        EXPECT_EQ(done, c.error == 0);
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(stack.errorText().isEmpty());
        EXPECT_EQ(readBytes(edited()), c.editedAfter);
        EXPECT_EQ(stack.depth(), c.left.size());
        EXPECT_EQ(folderFiles(work()), c.left);
        // What stayed is what was snapshotted.
        if (c.op != Snapshot && c.error != 0 && !c.snapshots.isEmpty()) {
            EXPECT_EQ(readBytes(stack.topFile()), c.snapshots.last());
            EXPECT_EQ(readBytes(stack.bottomFile()), c.snapshots.first());
        }
        stack.clear();
    }
}

// A file is replaced whole under every name the system takes, up to its 255 bytes in any script,
// and at every path up to the system's 4,095 bytes (the copy's hidden name gives way to the name's
// limit and is reached from its folder, never by a longer path); one the system refuses is told by
// its errno, and a refusal at the limit by its own reason. No copy is left behind either way.
TEST_F(FileStackTest, ReplaceWithCopyTakesEveryNameAndTellsARefusal) {
    const QByteArray data(70000, 'd');
    writeBytes(m_dir.path() + "/source", data);
    const QString euro = QString::fromUtf8("\u20ac"), mic = QString::fromUtf8("\U0001F399");
    const auto deep = [this](size_t bytes, const QString& name) {
        return QString::fromStdString(
            vesktest::longPath(m_dir.path().toStdString(), bytes, name.toStdString()));
    };
    const QString name255 = QString(251, 'a') + ".wav";
    const struct {
        const char* what;
        QString target;
        bool existing;
        int error;
        bool asUser;  // held to the folder's mode, as root is not
    } cases[] = {
        {"5 bytes", m_dir.path() + "/a.wav", false, 0, false},
        {"250 bytes over a file", m_dir.path() + "/" + QString(246, 'a') + ".wav", true, 0, false},
        {"251 bytes", m_dir.path() + "/" + QString(247, 'a') + ".wav", false, 0, false},
        {"255 bytes over a file", m_dir.path() + "/" + name255, true, 0, false},
        {"255 bytes of three-byte characters", m_dir.path() + "/" + euro.repeated(83) + "xx.wav", true, 0,
         false},
        {"255 bytes of four-byte characters", m_dir.path() + "/" + mic.repeated(62) + "xxx.wav", false, 0,
         false},
        {"a path of 4,095 bytes", deep(PATH_MAX - 1, "a.wav"), false, 0, false},
        {"a path of 4,095 bytes over a file", deep(PATH_MAX - 1, "b.wav"), true, 0, false},
        {"a 255-byte name ending a path of 4,095 bytes", deep(PATH_MAX - 1, name255), true, 0, false},
        {"256 bytes", m_dir.path() + "/" + QString(252, 'a') + ".wav", false, ENAMETOOLONG, false},
        {"a path of 4,096 bytes", deep(PATH_MAX, "c.wav"), false, ENAMETOOLONG, false},
        {"a folder that is not there", m_dir.path() + "/gone/a.wav", false, ENOENT, false},
        {"a folder at the limit that may not be written", deep(PATH_MAX - 1, "d.wav"), true, EACCES, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.target.isEmpty());
        const QString folder = QFileInfo(c.target).absolutePath();
        if (c.existing) writeBytes(c.target, "old");
        const QByteArray before = readBytes(c.target);
        const QByteArray folderName = QFile::encodeName(folder);
        if (c.asUser) ASSERT_EQ(chmod(folderName.constData(), 0555), 0);
        int error = -1;
        bool replaced = false;
        {
            std::unique_ptr<vesktest::WithoutFileOverride> asUser(c.asUser ? new vesktest::WithoutFileOverride
                                                                           : nullptr);
            if (asUser) ASSERT_TRUE(asUser->holds());
            replaced = FileStack::replaceWithCopy(m_dir.path() + "/source", c.target, {}, &error);
        }
        if (c.asUser) ASSERT_EQ(chmod(folderName.constData(), 0755), 0);
        EXPECT_EQ(replaced, c.error == 0);
        EXPECT_EQ(error, c.error) << strerror(error);
        EXPECT_TRUE(readBytes(c.target) == (c.error == 0 ? data : before)) << "not the file it should be";
        if (c.error == EACCES)
            EXPECT_EQ(PathAccess::writeReason(error, c.target),
                      "Permission denied: the folder may not be written.");
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("source");
        const bool kept = c.error == 0 || c.existing;
        EXPECT_EQ(left.join('|').toStdString(), kept ? QFileInfo(c.target).fileName().toStdString() : "");
        QFile::remove(c.target);
    }
}

// Undo, Revert and a pop put a snapshot's copy in the edited file's place and then remove
// snapshots. Where the work folder lies on another file system than the file, a power loss could
// keep those removals and lose the rename: so the file's folder is put on the disk after the
// rename and before the first snapshot goes.
TEST_F(FileStackTest, TheFilesFolderIsOnTheDiskBeforeASnapshotGoes) {
    const std::string folder = QFileInfo(m_dir.path()).canonicalFilePath().toStdString();
    const std::string file = folder + "/take.wav";
    const struct {
        const char* what;
        std::function<bool(FileStack&)> step;
        QByteArray restored;
    } cases[] = {
        {"undo", undoStep, "v2"},
        {"revert", revertStep, "v0"},
        {"a pop", [](FileStack& s) { return s.pop(); }, "v2"},
        {"a revert by the old path", [](FileStack& s) { return s.revert(); }, "v0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileStack stack(work(), QStringLiteral("undo_%1.wav"));
        fill(stack, {"v0", "v1", "v2"});
        writeBytes(edited(), "now");
        const std::string snapshots = QFileInfo(work()).canonicalFilePath().toStdString() + "/undo_";
        bool done = false;
        const std::vector<std::string> calls = traced::during([&] { done = c.step(stack); });
        ASSERT_TRUE(done);
        EXPECT_EQ(readBytes(edited()), c.restored);
        size_t renamed = calls.size(), synced = calls.size(), removed = calls.size();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (renamed == calls.size() && calls[i] == "rename " + file) renamed = i;
            if (synced == calls.size() && renamed < i && calls[i] == "fsync " + folder) synced = i;
            if (removed == calls.size() && calls[i].rfind("unlink " + snapshots, 0) == 0) removed = i;
        }
        std::string seen;
        for (const std::string& call : calls) seen += call + "\n";
        ASSERT_LT(renamed, calls.size()) << seen;
        ASSERT_LT(removed, calls.size()) << seen;
        EXPECT_LT(synced, removed) << "a snapshot went before the file's folder was on the disk:\n" << seen;
        stack.clear();
    }
}

// A file the user made read-only (0440, readable by its group) stays so whatever takes its place:
// an Undo's, a Revert's or a pop's copy, a copy over it, an edit renamed over it. A file that was
// not there is made as before, readable by others less the umask.
TEST_F(FileStackTest, AReplacedFileKeepsItsMode) {
    const mode_t mask = umask(022);
    const auto mode = [](const QString& path) {
        struct stat st;
        return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    for (const auto& c : replacingSteps()) {
        SCOPED_TRACE(c.what);
        FileStack stack(work(), QStringLiteral("undo_%1.wav"));
        fill(stack, {"v0", "v1"});
        writeBytes(edited(), "now");
        ASSERT_EQ(chmod(QFile::encodeName(edited()).constData(), 0440), 0);
        EXPECT_TRUE(c.step(stack));
        EXPECT_EQ(readBytes(edited()), c.after);
        EXPECT_EQ(mode(edited()), 0440);
        stack.clear();
        QFile::remove(edited());
    }
    const QString fresh = m_dir.path() + "/fresh.wav";
    writeBytes(m_dir.path() + "/copied", "copied");
    EXPECT_TRUE(FileStack::replaceWithCopy(m_dir.path() + "/copied", fresh));
    EXPECT_EQ(mode(fresh), 0644);
    umask(mask);
}

// Where the file system cannot take a mode (it refuses every change of one), the mode cannot be
// kept, and nothing else changes: each step still puts its file in place, as it did before
// modes were kept.
TEST_F(FileStackTest, AFileSystemThatRefusesModesStillTakesEveryStep) {
    for (const auto& c : replacingSteps()) {
        SCOPED_TRACE(c.what);
        FileStack stack(work(), QStringLiteral("undo_%1.wav"));
        fill(stack, {"v0", "v1"});
        writeBytes(edited(), "now");
        traced::modesRefused = true;
        EXPECT_TRUE(c.step(stack));
        traced::modesRefused = false;
        EXPECT_EQ(readBytes(edited()), c.after);
        stack.clear();
        QFile::remove(edited());
    }
}

// A push killed at any moment leaves either no "undo_0.wav" or a complete one.
TEST_F(FileStackTest, KilledPushLeavesNoPartialSnapshot) {
    const QByteArray big(64 << 20, 'k');
    writeBytes(edited(), big);
    const QByteArray want = fileSha256(edited());
    const QString snapshot = work() + "/undo_0.wav";
    // The copy is written under a hidden name of its own beside the snapshot.
    const auto copying = [this] {
        return !QDir(work()).entryList({".undo_0.wav.*.part"}, QDir::Files | QDir::Hidden).isEmpty();
    };
    QDir().mkpath(work());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (;;) {
            FileStack stack(work(), QStringLiteral("undo_%1.wav"));
            stack.setCurrentFile(edited());
            stack.push();
            stack.clear();
        }
    }
    // Kill it while a copy is under way: wait (generously) for the temporary file to appear.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool caught = false;
    while (!(caught = copying()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(caught) << "no copy was seen under way";
    if (QFile::exists(snapshot)) EXPECT_EQ(fileSha256(snapshot), want);
    // Whatever the kill left, a new stack over the folder still makes a complete snapshot.
    FileStack stack(work(), QStringLiteral("undo_%1.wav"));
    stack.setCurrentFile(edited());
    stack.push();
    EXPECT_TRUE(stack.errorText().isEmpty());
    EXPECT_EQ(fileSha256(snapshot), want);
}

// A file reached through a relative symbolic link in another folder (today/take.wav ->
// ../take.wav): every snapshot holds the file's data (a second name for the link itself would
// point nowhere from the work folder), and every step that replaces the file replaces the file
// the link points to, so the link stays a link.
TEST_F(FileStackTest, ALinkedFileStaysALinkThroughEveryStep) {
    const QString today = m_dir.path() + "/today", link = today + "/take.wav";
    ASSERT_TRUE(QDir().mkpath(today));
    const struct {
        const char* what;
        std::function<bool(FileStack&)> step;
        QByteArray after;
    } cases[] = {
        {"undo", undoStep, "v1"},
        {"revert", revertStep, "v0"},
        {"a pop", [](FileStack& s) { return s.pop(); }, "v1"},
        {"an edit: a linked snapshot, then the render moved over the file",
         [&](FileStack& s) {
             s.pushLinked();
             if (readBytes(s.topFile()) != "now") return false;
             FileStack temp(work(), QStringLiteral("temp.wav"));
             temp.setCurrentFile(link);
             QFile scratch;
             temp.getNewFile(scratch);
             writeBytes(scratch.fileName(), "rendered");
             return temp.moveTopToCurrent() && readBytes(s.topFile()) == "now";
         },
         "rendered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(link);
        ASSERT_EQ(symlink("../take.wav", QFile::encodeName(link).constData()), 0);
        writeBytes(edited(), "v0");
        FileStack stack(work(), QStringLiteral("undo_%1.wav"));
        stack.setCurrentFile(link);
        for (const QByteArray& v : {QByteArray("v0"), QByteArray("v1")}) {
            writeBytes(link, v);
            stack.push();
        }
        writeBytes(link, "now");
        EXPECT_EQ(readBytes(stack.bottomFile()), "v0");
        EXPECT_TRUE(c.step(stack));
        char text[64] = {};
        EXPECT_EQ(readlink(QFile::encodeName(link).constData(), text, sizeof text - 1), 11)
            << "the link was replaced by a file";
        EXPECT_STREQ(text, "../take.wav");
        EXPECT_EQ(readBytes(edited()), c.after);
        stack.clear();
        QFile::remove(edited());
    }
}

}  // namespace
