// Copies into a folder under a name that is never replaced: two copies of one name at once (the
// second started from inside the first's progress, as an import handed over while another one
// runs) each arrive whole under their own name and never touch each other's half-made file; every
// name the file system takes is copied, again and again, its "_2" shortened by whole characters.
#include "filemove.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <cstring>
#include <memory>

#include "MediaTestSupport.h"
#include "WithoutFileOverride.h"
#include "namefit.h"

namespace {

using mediatest::fileSha256;

// A file of `bytes` bytes whose content depends on `seed`.
QString makeFile(const QString& path, qint64 bytes, quint32 seed) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray block(1 << 16, 0);
    for (qint64 done = 0; done < bytes; done += block.size()) {
        for (int i = 0; i < block.size(); i++) {
            seed = seed * 1664525u + 1013904223u;
            block[i] = char(seed >> 24);
        }
        f.write(block.constData(), qMin<qint64>(block.size(), bytes - done));
    }
    return path;
}

TEST(FileMoveTest, TwoCopiesOfOneNameAtOnceBothArriveWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.path() + "/a");
    QDir().mkpath(dir.path() + "/b");
    const QString folder = dir.path() + "/rec";
    // Several megabytes, so that the copy reports progress between its chunks.
    const QString first = makeFile(dir.path() + "/a/take.wav", 6 << 20, 1);
    const QString second = makeFile(dir.path() + "/b/take.wav", 3 << 20, 2);
    const QByteArray firstSha = fileSha256(first), secondSha = fileSha256(second);

    QString inner;
    int innerError = -1;
    bool started = false;
    int outerError = -1;
    const QString outer = FileMove::copyInto(first, folder, "take.wav", &outerError, [&](int) {
        if (started) return;
        started = true;
        inner = FileMove::copyInto(second, folder, "take.wav", &innerError);
    });
    ASSERT_TRUE(started) << "the copy reported no progress";
    EXPECT_EQ(outerError, 0);
    EXPECT_EQ(innerError, 0);
    EXPECT_EQ(inner, folder + "/take.wav");
    EXPECT_EQ(outer, folder + "/take_2.wav");
    EXPECT_EQ(fileSha256(inner), secondSha);
    EXPECT_EQ(fileSha256(outer), firstSha);
    EXPECT_EQ(fileSha256(first), firstSha);
    EXPECT_EQ(fileSha256(second), secondSha);
    // No hidden half-made copy is left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"take.wav", "take_2.wav"}));
}

// Bytes of a name as the file system stores it.
int bytesOf(const QString& name) {
    return QFile::encodeName(name).size();
}

QString times(const char* text, int count) {
    return QString::fromUtf8(text).repeated(count);
}

TEST(FileMoveTest, NamesAreShortenedByWholeCharactersToTheLimit) {
    struct Case {
        const char* what;
        QString stem, tail;
        int limit;
        QString fitted;
    } cases[] = {
        {"fits as it is", "take", "_2.wav", 255, "take_2.wav"},
        {"fits exactly", times("a", 249), "_2.wav", 255, times("a", 249) + "_2.wav"},
        {"ASCII shortened", times("a", 251), "_2.wav", 255, times("a", 249) + "_2.wav"},
        {"three-byte characters", "a" + times("\xe2\x82\xac", 83), "_2.wav", 255,
         "a" + times("\xe2\x82\xac", 82) + "_2.wav"},
        {"four-byte characters", "ab" + times("\xf0\x9f\x8e\xb5", 62), "_2.wav", 255,
         "ab" + times("\xf0\x9f\x8e\xb5", 61) + "_2.wav"},
        // A letter and its combining accent go together.
        {"combining accents", times("e\xcc\x81", 83), ".wav", 252, times("e\xcc\x81", 82) + ".wav"},
        {"a small file system", times("\xc3\xa4", 100), ".import", 143, times("\xc3\xa4", 68) + ".import"},
        {"nothing of the stem fits", "abc", ".import", 7, ".import"},
        {"the tail alone is too long", "abc", ".import", 5, ".import"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString fitted = NameFit::fit(c.stem, c.tail, c.limit);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_EQ(QString::fromUtf8(fitted.toUtf8()), fitted) << "not whole characters";
    }
    QTemporaryDir dir;
    EXPECT_EQ(NameFit::maxBytes(dir.path()), 255);
    EXPECT_EQ(NameFit::maxBytes(dir.path() + "/not there"), 255);
}

// Every name the file system takes imports, and again as "_2" and "_3": the hidden name of the copy
// and the numbered names give way by whole characters, never past 255 bytes, and stay UTF-8.
TEST(FileMoveTest, EveryValidNameIsCopiedAgainAndAgain) {
    struct Case {
        const char* what;
        QString name;
        QString base;  // of the numbered names
        QString suffix;
    } cases[] = {
        {"253 bytes", times("a", 249) + ".wav", times("a", 249), ".wav"},
        {"255 bytes", times("b", 251) + ".wav", times("b", 249), ".wav"},
        {"79 three-byte characters (241 bytes)", times("\xe2\x82\xac", 79) + ".wav",
         times("\xe2\x82\xac", 79), ".wav"},
        {"a three-byte character at the cut", "c" + times("\xe2\x82\xac", 83) + ".wav",
         "c" + times("\xe2\x82\xac", 82), ".wav"},
        {"a four-byte character at the cut", "dd" + times("\xf0\x9f\x8e\xb5", 62) + ".bwf",
         "dd" + times("\xf0\x9f\x8e\xb5", 61), ".bwf"},
        {"255 bytes without a suffix", times("e", 255), times("e", 253), ""},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/rec";
    const QString source = makeFile(dir.path() + "/source.wav", 100000, 3);
    const QByteArray sha = fileSha256(source);
    QStringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(bytesOf(c.name), 255);
        const QStringList names = {c.name, c.base + "_2" + c.suffix, c.base + "_3" + c.suffix};
        for (const QString& name : names) {
            int error = -1;
            const QString copy = FileMove::copyInto(source, folder, c.name, &error);
            EXPECT_EQ(error, 0) << strerror(error);
            EXPECT_EQ(copy, folder + "/" + name);
            EXPECT_LE(bytesOf(name), 255);
            EXPECT_EQ(fileSha256(copy), sha);
            expected << name;
        }
    }
    // Valid names only, and no hidden half-made copy left behind.
    QStringList there = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    there.sort();
    expected.sort();
    EXPECT_EQ(there.join('\n').toStdString(), expected.join('\n').toStdString());
    for (const QString& name : there) EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name);
}

// A file is imported into a folder at every depth the system takes: under its own name at a path
// of 4,095 bytes (a 255-byte name too), its hidden copy made from the folder beside it; a
// numbered name that would pass the limit, or a folder that may not be written, is refused with
// its reason, and nothing is left behind.
TEST(FileMoveTest, EveryPathTheSystemTakesIsCopiedInto) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = makeFile(dir.path() + "/source.wav", 100000, 4);
    const QByteArray sha = fileSha256(source);
    const auto deepFolder = [&](const QString& name) {
        const std::string path =
            vesktest::longPath(dir.path().toStdString(), PATH_MAX - 1, name.toStdString());
        return QFileInfo(QString::fromStdString(path)).absolutePath();
    };
    const QString name255 = times("i", 251) + ".wav";
    const struct {
        const char* what;
        QString folder, name;
        QStringList placed;  // one name per copy, in turn
        int error;           // of the copy after them; 0: none is tried
        bool asUser;
    } cases[] = {
        {"a name ending a path of 4,095 bytes",
         deepFolder("take.wav"),
         "take.wav",
         {"take.wav"},
         ENAMETOOLONG,
         false},
        // Its numbered names are shortened to the name's limit, so the path keeps its length.
        {"a 255-byte name ending a path of 4,095 bytes",
         deepFolder(name255),
         name255,
         {name255, times("i", 249) + "_2.wav"},
         0,
         false},
        {"a folder at the limit that may not be written",
         deepFolder("other.wav"),
         "other.wav",
         {},
         EACCES,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.folder.isEmpty());
        ASSERT_EQ(bytesOf(c.folder + "/" + c.name), PATH_MAX - 1);
        const QByteArray folderName = QFile::encodeName(c.folder);
        if (c.asUser) ASSERT_EQ(chmod(folderName.constData(), 0555), 0);
        // Each name is taken once, then the numbered one may be past the limit.
        for (int copies = 0; copies < c.placed.size() + (c.error != 0 ? 1 : 0); ++copies) {
            int error = -1;
            QString copy;
            {
                std::unique_ptr<vesktest::WithoutFileOverride> asUser(
                    c.asUser ? new vesktest::WithoutFileOverride : nullptr);
                if (asUser) ASSERT_TRUE(asUser->holds());
                copy = FileMove::copyInto(source, c.folder, c.name, &error);
            }
            if (copies < c.placed.size()) {
                EXPECT_EQ(error, 0) << strerror(error);
                EXPECT_EQ(copy, c.folder + "/" + c.placed[copies]);
                EXPECT_EQ(fileSha256(copy), sha);
            } else {
                EXPECT_EQ(error, c.error) << strerror(error);
                EXPECT_TRUE(copy.isEmpty());
            }
        }
        if (c.asUser) ASSERT_EQ(chmod(folderName.constData(), 0755), 0);
        QStringList there = QDir(c.folder).entryList(QDir::Files | QDir::Hidden), want = c.placed;
        there.sort();
        want.sort();
        EXPECT_EQ(there, want);
        for (const QString& name : c.placed) QFile::remove(c.folder + "/" + name);
    }
}

}  // namespace
