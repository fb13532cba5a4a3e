// Files that appear in the player's folder while they are still being written: the program's own
// recording writer, sox writing from a pipe, and a writer that pauses longer than the player
// waits before it writes its data and fixes the header. Each row ends with the file's length.
#include <QFile>
#include <QProcess>

#include "PlayerTestSupport.h"
#include "filefollower.h"
#include "recordfile.h"

using namespace vesktest;

namespace {

class GrowingFileTest : public PlayerFixture {
protected:
    QString shownLength(const QString& path) {
        playerWidget* row = rowWidget(player->form()->PlayerTable, path);
        return row != nullptr ? row->lengthText() : QStringLiteral("(no row)");
    }
    QString storedLength(const QString& path) {
        return inisettings
            ->value(QStringLiteral("Player/Files/") + playerWidget::settingsName(path) +
                    QStringLiteral("/size"))
            .toString();
    }
    // The row shows `text` and the file is no longer checked.
    void expectSettledAt(const QString& path, const QString& text) {
        EXPECT_TRUE(waitFor([&] {
            return !player->fileFollower()->isChecking(path) && shownLength(path) == text;
        })) << "shown "
            << shownLength(path).toStdString() << ", checked " << player->fileFollower()->isChecking(path);
    }
    static void feed(recordfile& rec, int64_t from, int64_t frames) {
        for (int64_t done = 0; done < frames; done += 480) {
            std::vector<int32_t> block(480 * 2, (from + done) % 2 == 0 ? 1 << 20 : -(1 << 20));
            rec.newdata(block.data(), 480, 2);
            if (done % 4800 == 0) rec.writeBuff();
        }
        rec.writeBuff();
    }
};

// 48 kHz stereo at 24 bits: the estimate from the size would be half as long again as the file.
TEST_F(GrowingFileTest, OwnRecordingGrowsInItsRowAndEndsWithItsExactLength) {
    Player* p = makePlayer();
    recordfile rec(music, QStringLiteral("take"), -1, QStringLiteral("%b_%n"));
    initplay format = {};
    format.channels = 2;
    format.sampleRate = 48000;
    format.bitsPerSample = 24;
    ASSERT_EQ(rec.StartFile(&format), 0);
    const QString path = rec.FullFileName();
    ASSERT_TRUE(waitFor([&] { return rowPaths(p->form()->PlayerTable).contains(path); }));
    EXPECT_EQ(shownLength(path), QStringLiteral("0:00"));

    // The writer keeps its last part of a slot until the next one: a little more than two seconds
    // are out, shown rounded up.
    feed(rec, 0, 48000 * 2 + 4800);
    EXPECT_TRUE(waitFor([&] { return shownLength(path) == QStringLiteral("0:03"); }))
        << shownLength(path).toStdString();
    feed(rec, 48000 * 2 + 4800, 48000 * 5 - 4800);
    ASSERT_EQ(rec.StopFile(), 1);
    expectSettledAt(path, QStringLiteral("0:07"));
    EXPECT_EQ(storedLength(path), QStringLiteral("0:07"));
    EXPECT_FALSE(p->fileFollower()->isChecking());
}

// sox does not know the length of what it reads from a pipe: it writes placeholder sizes and
// fixes them when its input ends.
TEST_F(GrowingFileTest, SoxWritingFromAPipe) {
    if (!haveProgram("sox")) GTEST_SKIP() << "needs sox";
    Player* p = makePlayer();
    const QString path = music + QStringLiteral("/piped.wav");
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {"-t", "raw", "-r", "48000", "-e", "signed", "-b", "16", "-c", "1", "-", path});
    ASSERT_TRUE(sox.waitForStarted(kWaitMs));
    const QByteArray second(96000, '\x02');
    sox.write(second);
    sox.write(second);
    ASSERT_TRUE(waitFor([&] { return rowPaths(p->form()->PlayerTable).contains(path); }));
    for (int i = 0; i < 3; ++i) {
        sox.write(second);
        QTest::qWait(200);
    }
    sox.closeWriteChannel();
    ASSERT_TRUE(sox.waitForFinished(kWaitMs));
    ASSERT_EQ(sox.exitCode(), 0);
    // 48 kHz mono at 16 bits: the estimate from the size would say 0:02.
    expectSettledAt(path, QStringLiteral("0:05"));
    EXPECT_EQ(storedLength(path), QStringLiteral("0:05"));
}

// The header first, then nothing for longer than the player waits, then the data and the fixed
// header: the row stops checking in between and takes the file up again when it changes.
TEST_F(GrowingFileTest, WriterThatPausesBeforeItsDataIsTakenUpAgain) {
    Player* p = makePlayer();
    const QString path = music + QStringLiteral("/slow.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    auto le32 = [](quint32 v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return b;
    };
    const QByteArray fmt = QByteArray("fmt ", 4) + le32(16) + QByteArray("\x01\x00\x01\x00", 4) +
                           le32(48000) + le32(96000) + QByteArray("\x02\x00\x10\x00", 4);
    file.write(QByteArray("RIFF") + le32(36) + QByteArray("WAVE") + fmt + QByteArray("data") + le32(0));
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(waitFor([&] { return rowPaths(p->form()->PlayerTable).contains(path); }));
    ASSERT_TRUE(waitFor([&] { return !p->fileFollower()->isChecking(path); }));
    EXPECT_EQ(shownLength(path), QStringLiteral("0:00"));
    EXPECT_TRUE(p->fileFollower()->isFollowing(path));

    const quint32 data = 96000 * 4;
    file.write(QByteArray(static_cast<int>(data), '\x03'));
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.seek(40));
    file.write(le32(data));
    ASSERT_TRUE(file.seek(4));
    file.write(le32(36 + data));
    file.close();
    expectSettledAt(path, QStringLiteral("0:04"));
}

}  // namespace
