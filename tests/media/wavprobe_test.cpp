// Reading a WAV header without writing: the states a writer leaves a file in (header first with
// no sizes, sox's placeholder sizes, a known length written ahead of the data, sizes fixed at the
// end) made by hand, by sox through a pipe and by the program's own recording writer.
#include "wavprobe.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <cstring>
#include <string>

#include "MediaTestSupport.h"
#include "recordfile.h"

using vesktest::TempDir;

namespace {

void put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

QByteArray fmtChunk(int tag, int channels, int rate, int bits, int subTag = 0) {
    QByteArray f("fmt ");
    const int frame = channels * ((bits + 7) / 8);
    QByteArray body;
    put16(body, static_cast<quint16>(tag));
    put16(body, static_cast<quint16>(channels));
    put32(body, static_cast<quint32>(rate));
    put32(body, static_cast<quint32>(rate * frame));
    put16(body, static_cast<quint16>(frame));
    put16(body, static_cast<quint16>(bits));
    if (subTag != 0) {
        put16(body, 22);
        put16(body, static_cast<quint16>(bits));
        put32(body, 3);
        put16(body, static_cast<quint16>(subTag));
        body.append(QByteArray(14, '\x01'));
    }
    put32(f, static_cast<quint32>(body.size()));
    return f + body;
}

// RIFF header, the chunks before the data, the data chunk's header with `dataSize` and
// `present` bytes of audio, and what follows the data. `riffSize` < 0: the true size.
QByteArray wav(const QByteArray& before, quint32 dataSize, int present, const QByteArray& after = {},
               qint64 riffSize = -1) {
    QByteArray body("WAVE");
    body += before;
    body += "data";
    put32(body, dataSize);
    body += QByteArray(present, '\x10');
    body += after;
    QByteArray file("RIFF");
    put32(file, riffSize < 0 ? static_cast<quint32>(body.size()) : static_cast<quint32>(riffSize));
    return file + body;
}

WavProbe::Result probeBytes(const QByteArray& bytes) {
    return WavProbe::ofReader(
        [&bytes](qint64 offset, char* buffer, qint64 count) -> qint64 {
            if (offset < 0 || offset > bytes.size()) return -1;
            const qint64 n = qMin<qint64>(count, bytes.size() - offset);
            memcpy(buffer, bytes.constData() + offset, static_cast<size_t>(n));
            return n;
        },
        bytes.size());
}

TEST(WavProbe, WriterStatesAndHostileHeaders) {
    const QByteArray stereo44 = fmtChunk(1, 2, 44100, 16);
    const QByteArray mono48 = fmtChunk(1, 1, 48000, 16);
    QByteArray oddJunk("JUNK");
    put32(oddJunk, 3);
    oddJunk += QByteArray("abc") + QByteArray(1, '\0');
    QByteArray levl("levl");
    put32(levl, 8);
    levl += QByteArray(8, '\x7f');
    const struct {
        const char* what;
        QByteArray file;
        bool format, complete;
        qint64 ms;
    } cases[] = {
        {"finished 44.1 kHz stereo", wav(stereo44, 176400, 176400), true, true, 1000},
        {"finished, level chunk behind the data", wav(mono48, 96000, 96000, levl), true, true, 1000},
        {"header only, no sizes yet", wav(mono48, 0, 0, {}, 36), true, false, 0},
        {"data behind a header without sizes", wav(mono48, 0, 96000, {}, 36), true, false, 1000},
        {"sox's placeholder sizes", wav(mono48, 0x7FFFF000u, 96000, {}, 0x7FFFF024), true, false, 1000},
        {"a known length written ahead of the data", wav(mono48, 192000, 96000, {}, 36 + 192000), true, false,
         1000},
        {"data size fixed, RIFF size not yet", wav(mono48, 96000, 96000, {}, 36), true, false, 1000},
        {"odd chunk with its pad byte", wav(oddJunk + stereo44, 176400, 176400), true, true, 1000},
        {"24-bit stereo at 48 kHz", wav(fmtChunk(1, 2, 48000, 24), 288000 * 2, 288000 * 2), true, true, 2000},
        {"extensible PCM", wav(fmtChunk(0xFFFE, 2, 48000, 16, 1), 192000, 192000), true, true, 1000},
        {"float", wav(fmtChunk(3, 1, 48000, 32), 192000, 192000), true, true, 1000},
        {"less than a millisecond of audio: rounded up", wav(mono48, 0, 95, {}, 36), true, false, 1},
        {"a frame past a whole second: rounded up", wav(mono48, 96002, 96002), true, true, 1001},
        {"MPEG audio in a WAV", wav(fmtChunk(0x55, 2, 44100, 16), 1000, 1000), false, false, -1},
        {"no channels", wav(fmtChunk(1, 0, 48000, 16), 1000, 1000), false, false, -1},
        {"no rate", wav(fmtChunk(1, 1, 0, 16), 1000, 1000), false, false, -1},
        {"no format before the data", wav({}, 1000, 1000), false, false, -1},
        {"RIFF but no WAVE", QByteArray("RIFF\x10\0\0\0AVI LIST\0\0\0\0", 20), false, false, -1},
        {"cut inside the first header", QByteArray("RIFF\x10\0\0", 7), false, false, -1},
        {"empty", QByteArray(), false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WavProbe::Result r = probeBytes(c.file);
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(r.complete, c.complete);
        EXPECT_EQ(r.ms, c.ms);
        EXPECT_EQ(r.bytes, c.file.size());
    }
    // A chunk that claims to run past the end of the file ends the walk without a format.
    QByteArray huge("RIFF\0\0\0\0WAVEJUNK", 16);
    put32(huge, 0xFFFFFFF0u);
    EXPECT_FALSE(probeBytes(huge).format);
}

// What sox writes while it does not know the length (placeholders), and after it closed.
TEST(WavProbe, SoxWritingFromAPipe) {
    if (!vesktest::haveProgram("sox")) GTEST_SKIP() << "needs sox";
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("piped.wav"));
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {"-t", "raw", "-r", "48000", "-e", "signed", "-b", "16", "-c", "1", "-", path});
    ASSERT_TRUE(sox.waitForStarted(20000));
    const QByteArray second(96000, '\x01');
    sox.write(second);
    sox.write(second);
    ASSERT_TRUE(sox.waitForBytesWritten(20000));
    // sox writes its buffers as they fill: some audio lies behind a header that claims 2 GB.
    ASSERT_TRUE(vesktest::waitUntil([&] { return QFile(path).size() > 50000; }, 20000));
    const WavProbe::Result writing = WavProbe::ofFile(path);
    EXPECT_TRUE(writing.format);
    EXPECT_FALSE(writing.complete);
    EXPECT_GE(writing.ms, 0);
    EXPECT_LE(writing.ms, 2000);
    sox.write(second);
    sox.closeWriteChannel();
    ASSERT_TRUE(sox.waitForFinished(20000));
    ASSERT_EQ(sox.exitCode(), 0);
    const WavProbe::Result done = WavProbe::ofFile(path);
    EXPECT_TRUE(done.format);
    EXPECT_TRUE(done.complete);
    EXPECT_EQ(done.ms, 3000);
    EXPECT_EQ(mediatest::soxInfo(path.toStdString()).samples, 3 * 48000);
}

// The program's own recording writer: a header without sizes first, sizes kept up to date as
// the data goes out, the level chunk and the final sizes at the end. Reading never changes it.
TEST(WavProbe, OwnRecordingAtEachStep) {
    TempDir dir;
    recordfile rec(QString::fromStdString(dir.path()), QStringLiteral("take"), -1, QStringLiteral("%b_%n"));
    initplay format = {};
    format.channels = 2;
    format.sampleRate = 48000;
    format.bitsPerSample = 24;
    ASSERT_EQ(rec.StartFile(&format), 0);
    const QString path = rec.FullFileName();
    WavProbe::Result r = WavProbe::ofFile(path);
    EXPECT_TRUE(r.format);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.ms, 0);
    EXPECT_EQ(r.bytes, recordfile::kHeaderBytes);

    for (int64_t frame = 0; frame < 48000 * 3; frame += 480) {
        const std::vector<int32_t> block = mediatest::signalBlock(frame, 480, 2, 48000);
        rec.newdata(block.data(), 480, 2);
        if (frame % 4800 == 0) rec.writeBuff();
    }
    rec.writeBuff();
    const QByteArray before = mediatest::fileSha256(path);
    r = WavProbe::ofFile(path);
    EXPECT_TRUE(r.format);
    EXPECT_GT(r.ms, 0);
    EXPECT_LE(r.ms, 3000);
    EXPECT_EQ(mediatest::fileSha256(path), before);

    ASSERT_EQ(rec.StopFile(), 1);
    r = WavProbe::ofFile(path);
    EXPECT_TRUE(r.format);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.ms, 3000);
    EXPECT_EQ(r.bytes, QFile(path).size());
    EXPECT_EQ(mediatest::soxInfo(path.toStdString()).samples, 3 * 48000);
}

}  // namespace
