// Copies into a folder under a name that is never replaced: two copies of one name at once (the
// second started from inside the first's progress, as an import handed over while another one
// runs) each arrive whole under their own name and never touch each other's half-made file.
#include "filemove.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "MediaTestSupport.h"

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

}  // namespace
