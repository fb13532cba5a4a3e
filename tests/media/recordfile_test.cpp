// The recording file writer: names that never replace a file, folders it cannot use, files that
// ffprobe, ffmpeg and sox read back sample for sample with bext and levl, the ring under a
// stalled disk, a recording killed mid-way, the RIFF size limit, and keeping up in real time.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "AllocationCounter.h"
#include "MediaTestSupport.h"
#include "SmallDisk.h"
#include "TmpfsMount.h"
#include "recordfile.h"

using namespace mediatest;
using vesktest::TempDir;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

void touch(const TempDir& dir, const std::string& name, const std::string& content = "keep")
{
    ASSERT_TRUE(vesktest::writeFile(dir.file(name), content.data(), content.size()));
}

initplay format(int channels, int rate, int bits)
{
    initplay p = {};
    p.channels = channels;
    p.sampleRate = rate;
    p.bitsPerSample = bits;
    return p;
}

// Feeds `frames` frames of the test signal in blocks, writing the ring out every `tickBlocks`
// blocks as the record tick would. Returns the frames handed over.
int64_t feed(recordfile& rec, int64_t firstFrame, int64_t frames, int sourceChannels, int rate, int block = 256,
             int tickBlocks = 8)
{
    int64_t done = 0;
    int blocks = 0;
    while (done < frames) {
        const int n = static_cast<int>(std::min<int64_t>(block, frames - done));
        const std::vector<int32_t> samples = signalBlock(firstFrame + done, n, sourceChannels, rate);
        rec.newdata(samples.data(), n, sourceChannels);
        done += n;
        if (++blocks % tickBlocks == 0) rec.writeBuff();
    }
    return done;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------

struct NameCase {
    const char* format;
    const char* name;
    int number;
    std::vector<std::string> existing;
    const char* expected;       // file name after StartFile; a regular expression when it starts with ^
};

TEST(RecordFileNames, TemplateAndNextFreeNumber)
{
    const NameCase cases[] = {
        {"%b_%n", "show", -1, {}, "show_001.wav"},
        {"%b_%n", "show", -1, {"show_001.wav", "show_007.wav"}, "show_008.wav"},
        {"%b_%n", "show", 100, {}, "show_100.wav"},
        {"%b_%n", "show", 1000, {}, "show_1000.wav"},
        // Numbers compare as numbers: 1000 follows 999, and 1001 follows 1000.
        {"%b_%n", "show", -1, {"show_999.wav"}, "show_1000.wav"},
        {"%b_%n", "show", -1, {"show_999.wav", "show_1000.wav", "show_0998.wav"}, "show_1001.wav"},
        // A taken number moves on instead of replacing the file.
        {"%b_%n", "show", 5, {"show_005.wav", "show_006.wav"}, "show_007.wav"},
        // Other names and other templates do not count.
        {"%b_%n", "show", -1, {"showx_050.wav", "show_050.mp3", "show_abc.wav"}, "show_001.wav"},
        // Look-alikes count neither: a name must be the template's whole name, ".wav" at its end.
        {"%b_%n", "show", -1, {"show_001.wav.bak", "show_002.wav~", "show_003.wave", "old show_004.wav"}, "show_001.wav"},
        {"%b_%n", "show", -1, {"show_001.wav", "show_009.wav.bak", "my show_020.wav"}, "show_002.wav"},
        // Separators inside the name no longer confuse the search.
        {"%b_%n", "my show_x.y", -1, {"my show_x.y_004.wav"}, "my show_x.y_005.wav"},
        // Characters that mean something in a pattern are only themselves.
        {"%b_%n", "x.y", -1, {"xzy_050.wav"}, "x.y_001.wav"},
        {"%b_%n", "a+b", -1, {"a+b_004.wav", "aab_050.wav"}, "a+b_005.wav"},
        {"%b_%n", "take (1)", -1, {"take (1)_004.wav", "take 1_050.wav"}, "take (1)_005.wav"},
        {"%n [%b]", "c++", -1, {"003 [c++].wav", "009 c.wav"}, "004 [c++].wav"},
        {"%n-%b", "take", -1, {"002-take.wav", "010-take.wav"}, "011-take.wav"},
        {"%b %s", "show", -1, {}, "^show \\d{6}-\\d{6}\\.wav$"},
        {"%b_%t_%n", "show", -1, {"show_000_000.wav"}, "^show_\\d\\d-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d_001\\.wav$"},
        {"a:b?c*%b", "x", 3, {}, "abcx.wav"},
        {"  %b   %n  ", "x", 2, {}, "x 002.wav"},
        {"%b_%n", "..\\/../etc", -1, {}, "....etc_001.wav"},
        {"%b", "", 1, {}, "recording.wav"},
        // Without a number a taken name gets a suffix: an import never replaces a file.
        {"%b", "song", -1, {"song.wav"}, "song_2.wav"},
        {"%b", "song", -1, {"song.wav", "song_2.wav"}, "song_3.wav"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " / " + c.name);
        TempDir dir;
        for (const auto& e : c.existing) touch(dir, e);
        recordfile rec(q(dir.path()), QString::fromUtf8(c.name), c.number, QString::fromUtf8(c.format));
        ASSERT_FALSE(rec.error);
        initplay p = format(1, 48000, 16);
        ASSERT_EQ(rec.StartFile(&p), 0);
        const QFileInfo info(rec.FullFileName());
        EXPECT_EQ(info.absolutePath(), QDir(q(dir.path())).absolutePath());
        if (c.expected[0] == '^') {
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.expected)).match(info.fileName()).hasMatch())
                << info.fileName().toStdString();
        } else {
            EXPECT_EQ(info.fileName().toStdString(), c.expected);
        }
        feed(rec, 0, 512, 1, 48000);
        EXPECT_EQ(rec.StopFile(), 1);
        for (const auto& e : c.existing) {
            const auto bytes = vesktest::readFile(dir.file(e));
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep") << e << " was touched";
        }
    }
}

TEST(RecordFileNames, ExpandedNumberAndStamps)
{
    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(recordfile::ExpandTemplate("Morning", 7, "%b_%n", at), "Morning_007");
    EXPECT_EQ(recordfile::ExpandTemplate("Morning", 99, "%n", at), "099");
    EXPECT_EQ(recordfile::ExpandTemplate("M", 1, "%b %s", at), "M 260304-050607");
    EXPECT_EQ(recordfile::ExpandTemplate("M", 1, "%t", at), "26-03-04 05-06-07");
    EXPECT_EQ(recordfile::ExpandTemplate("M", 0, "%b%s%t", at), "M000000");
    EXPECT_EQ(recordfile::ExpandTemplate("id", 1, "%i|%d", at), "idid");
}

TEST(RecordFileNames, FolderMadeOrRefused)
{
    TempDir dir;
    // A missing folder is made with its parents.
    recordfile made(q(dir.file("a/b/c")), "x", -1, "%b_%n");
    EXPECT_FALSE(made.error);
    EXPECT_TRUE(QDir(q(dir.file("a/b/c"))).exists());
    // A folder that cannot exist (a file is in the way) sets the error flag, and such a writer
    // refuses to start.
    touch(dir, "plainfile");
    recordfile refused(q(dir.file("plainfile/sub")), "x", -1, "%b_%n");
    EXPECT_TRUE(refused.error);
    initplay p = format(2, 48000, 16);
    EXPECT_EQ(refused.StartFile(&p), -1);
    refused.newdata(signalBlock(0, 256, 2, 48000).data(), 256, 2);
    EXPECT_EQ(refused.StopFile(), 0);
    // The writability probe never touches a user's file of any name.
    touch(dir, "testical.wav");
    recordfile probe(q(dir.path()), "x", -1, "%b_%n");
    EXPECT_FALSE(probe.error);
    const auto bytes = vesktest::readFile(dir.file("testical.wav"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep");
    EXPECT_EQ(QDir(q(dir.path())).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(RecordFileNames, FailedOpenIsReported)
{
    TempDir dir;
    recordfile rec(q(dir.path()), "x", -1, "%b_%n");
    ASSERT_FALSE(rec.error);
    // The folder vanishes between preparing and starting.
    ASSERT_EQ(vesktest::runCommand("rm -rf '" + dir.path() + "'"), 0);
    initplay p = format(2, 48000, 16);
    EXPECT_EQ(rec.StartFile(&p), -1);
    EXPECT_FALSE(rec.Started());
    EXPECT_EQ(rec.StopFile(), 0);
    // Formats the writer cannot hold are refused rather than guessed.
    TempDir other;
    recordfile bad(q(other.path()), "x", -1, "%b_%n");
    for (initplay f : {format(0, 48000, 16), format(2, 0, 16), format(2, -5, 24), format(2, 1000000, 24)})
        EXPECT_EQ(bad.StartFile(&f), -1);
    EXPECT_TRUE(QDir(q(other.path())).entryList(QDir::Files).isEmpty());
}

// An import keeps its source's name, which may be as long as the file system allows: the ".wav",
// the "_2" of a taken name and the "_part2" of a continuation lose whole characters at the end of
// the name instead of passing 255 bytes.
TEST(RecordFileNames, LongNamesKeepTheirSuffixesWithinTheLongestName) {
    TempDir dir;
    const QString euro = QString::fromUtf8("\xe2\x82\xac");
    const QString name = "c" + euro.repeated(83);  // 250 bytes
    initplay p = format(2, 48000, 16);
    recordfile first(q(dir.path()), name, -1, "%b");
    first.SetFileSizeLimit(300000);
    ASSERT_EQ(first.StartFile(&p), 0);
    feed(first, 0, 48000 * 2, 2, 48000);
    ASSERT_EQ(first.StopFile(), 1);
    recordfile second(q(dir.path()), name, -1, "%b");
    ASSERT_EQ(second.StartFile(&p), 0);
    feed(second, 0, 4800, 2, 48000);
    ASSERT_EQ(second.StopFile(), 1);
    const QStringList files = first.FileNames();
    ASSERT_GE(files.size(), 2);
    EXPECT_EQ(QFileInfo(files[0]).fileName(), name + ".wav");
    EXPECT_EQ(QFileInfo(files[1]).fileName(), "c" + euro.repeated(81) + "_part2.wav");
    EXPECT_EQ(QFileInfo(second.FullFileName()).fileName(), "c" + euro.repeated(82) + "_2.wav");
    for (const QString& made : QDir(q(dir.path())).entryList(QDir::Files | QDir::Hidden)) {
        EXPECT_LE(QFile::encodeName(made).size(), 255);
        EXPECT_EQ(QString::fromUtf8(made.toUtf8()), made);
    }
}

// ---------------------------------------------------------------------------------------------
// Files as outside readers see them
// ---------------------------------------------------------------------------------------------

struct FormatCase {
    int fileChannels;
    int sourceChannels;
    int rate;
    int bits;
    int64_t frames;
    int block;
};

// What the file must hold for a source frame: the channel mapping of the writer.
int32_t mappedSample(int64_t frame, int fileChannel, int fileChannels, int sourceChannels, int rate)
{
    if (sourceChannels == 2 && fileChannels == 1)
        return (signalSample(frame, 0, rate) >> 1) + (signalSample(frame, 1, rate) >> 1);
    return signalSample(frame, fileChannel % sourceChannels, rate);
}

TEST(RecordFileFormat, OutsideReadersAgreeSampleForSample)
{
    const FormatCase cases[] = {
        {2, 2, 48000, 16, 48000 + 100, 256},
        {2, 2, 48000, 24, 24000 + 13, 1024},
        {1, 1, 44100, 24, 4411, 128},       // odd frames, odd data size: pad byte before levl
        {1, 2, 48000, 16, 9600, 256},       // stereo into mono: halved sum
        {2, 1, 32000, 24, 6400, 240},       // mono into stereo: the same sample on both
        {2, 4, 48000, 16, 4800, 256},       // surplus source channels dropped
        {8, 8, 96000, 24, 19200, 512},
        {6, 6, 192000, 16, 38400, 2048},
        {1, 1, 48000, 16, 255, 255},        // kept, with no level values
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fileChannels << "ch from " << c.sourceChannels << " " << c.rate << " Hz "
                                        << c.bits << " bit, " << c.frames << " frames");
        TempDir dir;
        recordfile rec(q(dir.path()), "take", -1, "%b_%n");
        ASSERT_FALSE(rec.error);
        initplay p = format(c.fileChannels, c.rate, c.bits);
        const QDateTime before = QDateTime::currentDateTime();
        ASSERT_EQ(rec.StartFile(&p), 0);
        feed(rec, 0, c.frames, c.sourceChannels, c.rate, c.block);
        ASSERT_EQ(rec.StopFile(), 1);
        EXPECT_EQ(rec.Overruns(), 0);
        const std::string path = rec.FullFileName().toStdString();

        const Probe probe = ffprobe(path);
        ASSERT_TRUE(probe.ok);
        EXPECT_EQ(probe.stream["codec_name"].toString().toStdString(), c.bits == 24 ? "pcm_s24le" : "pcm_s16le");
        EXPECT_EQ(probe.stream["channels"].toInt(), c.fileChannels);
        EXPECT_EQ(probe.stream["sample_rate"].toString().toInt(), c.rate);
        EXPECT_EQ(probe.stream["duration_ts"].toVariant().toLongLong(), c.frames);
        // bext as ffmpeg reads it ("date" and "creation_time" are its names for the origination
        // date and time): the start's local date and time and the time reference.
        const QJsonObject tags = probe.format["tags"].toObject();
        EXPECT_EQ(tags["date"].toString(), before.date().toString("yyyy-MM-dd"));
        const QTime started = QTime::fromString(tags["creation_time"].toString(), "hh:mm:ss");
        ASSERT_TRUE(started.isValid());
        EXPECT_LE(std::abs(started.secsTo(before.time())), 2);
        const long long reference = tags["time_reference"].toString().toLongLong();
        EXPECT_NEAR(static_cast<double>(reference) / c.rate, started.msecsSinceStartOfDay() / 1000.0, 1.01);

        const SoxInfo sox = soxInfo(path);
        EXPECT_EQ(sox.channels, c.fileChannels);
        EXPECT_EQ(sox.rate, c.rate);
        EXPECT_EQ(sox.samples, c.frames);

        std::vector<int32_t> decoded;
        ASSERT_TRUE(ffmpegSamples32(path, &decoded, dir.file("raw.s32")));
        ASSERT_EQ(decoded.size(), static_cast<size_t>(c.frames * c.fileChannels));
        int64_t wrong = 0;
        for (int64_t f = 0; f < c.frames; ++f)
            for (int ch = 0; ch < c.fileChannels; ++ch)
                wrong += decoded[f * c.fileChannels + ch] !=
                         truncated(mappedSample(f, ch, c.fileChannels, c.sourceChannels, c.rate), c.bits);
        EXPECT_EQ(wrong, 0);

        // The layout: 656-byte header, the sizes patched, levl after the audio with the values
        // of the decoded audio.
        const std::vector<uint8_t> bytes = vesktest::readFile(path);
        auto chunks = riffChunks(bytes);
        EXPECT_EQ(chunks["RIFF"].size, bytes.size() - 8);
        EXPECT_EQ(chunks["bext"].offset, 20u);
        EXPECT_EQ(chunks["bext"].size, 604u);
        EXPECT_EQ(chunks["data"].offset, 656u);
        EXPECT_EQ(chunks["data"].size, static_cast<uint32_t>(c.frames * c.fileChannels * c.bits / 8));
        ASSERT_TRUE(chunks.count("levl"));
        const Chunk levl = chunks["levl"];
        const uint8_t* h = &bytes[levl.offset - 8];
        const std::vector<uint8_t> expected = expectedLevels(decoded, c.fileChannels);
        EXPECT_EQ(levl.size, 120 + expected.size());
        EXPECT_EQ(le32(h + 20), 256u);
        EXPECT_EQ(le32(h + 24), static_cast<uint32_t>(c.fileChannels));
        EXPECT_EQ(le32(h + 28), expected.size() / c.fileChannels);
        EXPECT_EQ(le32(h + 36), 128u);
        EXPECT_TRUE(QRegularExpression("^\\d{4}:\\d\\d:\\d\\d:\\d\\d:\\d\\d:\\d\\d:\\d{3}$")
                        .match(QString::fromLatin1(reinterpret_cast<const char*>(h + 40), 23)).hasMatch());
        EXPECT_EQ(std::count(h + 63, h + 128, 0), 65) << "time stamp zero-filled, reserved bytes zero";
        const uint8_t* values = &bytes[levl.offset + 120];
        int worst = 0;
        for (size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::abs(values[i] - expected[i]));
        EXPECT_LE(worst, 1) << "level values against the decoded audio";
        // The peak of peaks: the first value holding the largest level.
        const uint8_t* largest = std::max_element(values, values + expected.size());
        EXPECT_EQ(le32(h + 32), expected.empty() ? 0u : static_cast<uint32_t>(largest - values));
    }
}

TEST(RecordFileFormat, EmptyRecordingIsDeleted)
{
    TempDir dir;
    recordfile rec(q(dir.path()), "take", -1, "%b_%n");
    initplay p = format(2, 48000, 16);
    ASSERT_EQ(rec.StartFile(&p), 0);
    EXPECT_TRUE(QFile::exists(rec.FullFileName()));
    EXPECT_EQ(rec.StopFile(), 0);
    EXPECT_FALSE(QFile::exists(rec.FullFileName()));
    // The name is free again for the next recording.
    recordfile next(q(dir.path()), "take", -1, "%b_%n");
    EXPECT_EQ(QFileInfo(next.FullFileName()).fileName(), "take_001.wav");
}

TEST(RecordFileFormat, HeaderIsCurrentWhileRecordingAndWriterFinishesOnDestruction)
{
    TempDir dir;
    std::string path;
    {
        recordfile rec(q(dir.path()), "take", -1, "%b_%n");
        initplay p = format(2, 48000, 24);
        ASSERT_EQ(rec.StartFile(&p), 0);
        path = rec.FullFileName().toStdString();
        feed(rec, 0, 48000, 2, 48000);
        rec.writeBuff();
        // Mid-recording: the sizes match what is on disk, so any reader takes it as it is.
        const SoxInfo sox = soxInfo(path);
        EXPECT_EQ(sox.samples, rec.FramesWritten());
        EXPECT_GT(sox.samples, 40000);
        const std::vector<uint8_t> bytes = vesktest::readFile(path);
        ASSERT_GE(bytes.size(), 656u);
        EXPECT_EQ(le32(&bytes[652]), static_cast<uint32_t>(rec.FramesWritten() * 6)) << "data size";
        EXPECT_EQ(le32(&bytes[4]), bytes.size() - 8) << "RIFF size";
        feed(rec, 48000, 1000, 2, 48000);
    }
    const Probe probe = ffprobe(path);
    ASSERT_TRUE(probe.ok);
    EXPECT_EQ(probe.stream["duration_ts"].toVariant().toLongLong(), 49000);
    const std::vector<uint8_t> bytes = vesktest::readFile(path);
    auto chunks = riffChunks(bytes);
    EXPECT_TRUE(chunks.count("levl"));
    // Finished: every frame counted, and the RIFF size covers the whole file.
    ASSERT_GE(bytes.size(), 656u);
    EXPECT_EQ(le32(&bytes[652]), 49000u * 6) << "data size";
    EXPECT_EQ(le32(&bytes[4]), bytes.size() - 8) << "RIFF size";
}

// The disk fills during a recording: the writes that fail are counted, and the file is finished
// whole with what reached the disk, its header sizes agreeing with the audio it holds. A long
// recording has more peak-envelope values than the last page of its audio has room for, so the
// envelope cannot follow the audio on the full disk; a short one's fits.
TEST(RecordFileFormat, AFullDiskLeavesAWholeFile)
{
    const std::string disk = vesktest::smallDisk();
    if (disk.empty()) {
        if (!vesktest::canMakeSmallDisk()) GTEST_SKIP() << "needs root with unshare for a small disk of its own";
        EXPECT_TRUE(vesktest::runCurrentTestOnSmallDisk(16 * 1024)) << "the test did not pass on its small disk";
        return;
    }
    const struct {
        const char* what;
        int channels;
        int bits;
        int64_t seconds;
    } cases[] = {
        {"40 s mono 16-bit, an envelope of 7,500 values", 1, 16, 40},
        {"20 s stereo 24-bit, an envelope of 7,500 values", 2, 24, 20},
        {"1 s stereo 16-bit, an envelope of 374 values", 2, 16, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = disk + "/rec";
        vesktest::TmpfsMount room(folder, 12 * 1024);
        ASSERT_TRUE(room.mounted());
        std::string path;
        int64_t onDisk = 0;
        {
            recordfile rec(q(folder), "take", -1, "%b_%n");
            initplay p = format(c.channels, 48000, c.bits);
            ASSERT_EQ(rec.StartFile(&p), 0);
            path = rec.FullFileName().toStdString();
            feed(rec, 0, c.seconds * 48000, c.channels, 48000);
            rec.writeBuff();
            ASSERT_EQ(rec.WriteErrors(), 0);
            onDisk = rec.FramesWritten();
            ASSERT_TRUE(vesktest::TmpfsMount::fill(folder, "filler"));
            feed(rec, c.seconds * 48000, 48000, c.channels, 48000);
            rec.writeBuff();
            EXPECT_GT(rec.WriteErrors(), 0);
            EXPECT_EQ(rec.StopFile(), 1);
            EXPECT_GE(rec.FramesWritten(), onDisk) << "what was on the disk before it filled stays";
            onDisk = rec.FramesWritten();
        }
        const std::vector<uint8_t> bytes = vesktest::readFile(path);
        ASSERT_GT(bytes.size(), 656u);
        const auto chunks = riffChunks(bytes);
        EXPECT_EQ(chunks.at("RIFF").size, bytes.size() - 8) << "the RIFF size is the file's";
        ASSERT_TRUE(chunks.count("data"));
        const Chunk data = chunks.at("data");
        const uint32_t frameBytes = static_cast<uint32_t>(c.channels * c.bits / 8);
        EXPECT_LE(data.offset + data.size, bytes.size());
        EXPECT_EQ(data.size % frameBytes, 0u);
        EXPECT_EQ(data.size, onDisk * frameBytes);
        for (const auto& chunk : chunks)
            EXPECT_LE(chunk.second.offset + chunk.second.size, bytes.size()) << chunk.first << " ends in the file";
        EXPECT_EQ(soxInfo(path).samples, data.size / frameBytes);
        const Probe probe = ffprobe(path);
        ASSERT_TRUE(probe.ok);
        EXPECT_EQ(probe.stream["duration_ts"].toVariant().toLongLong(), data.size / frameBytes);
    }
}

// ---------------------------------------------------------------------------------------------
// The ring
// ---------------------------------------------------------------------------------------------

TEST(RecordFileRing, StalledDiskDropsWholeBlocksAndCountsThem)
{
    TempDir dir;
    recordfile rec(q(dir.path()), "take", -1, "%b_%n");
    initplay p = format(2, 48000, 16);
    ASSERT_EQ(rec.StartFile(&p), 0);
    // No tick at all: the ring fills, and blocks beyond it are refused whole.
    std::vector<int64_t> accepted;
    int64_t frame = 0;
    for (int i = 0; i < 1200; ++i) {
        const int64_t before = rec.FramesTaken();
        const auto block = signalBlock(frame, 256, 2, 48000);
        rec.newdata(block.data(), 256, 2);
        if (rec.FramesTaken() > before) accepted.push_back(frame);
        frame += 256;
    }
    EXPECT_GT(rec.Overruns(), 0);
    EXPECT_EQ(rec.DroppedFrames(), rec.Overruns() * 256);
    // The ring holds at least one second before anything is dropped.
    EXPECT_GE(static_cast<int64_t>(accepted.size()) * 256, 48000);
    // The tick catches up and the recording goes on.
    rec.writeBuff();
    for (int i = 0; i < 10; ++i) {
        const auto block = signalBlock(frame, 256, 2, 48000);
        const int64_t before = rec.FramesTaken();
        rec.newdata(block.data(), 256, 2);
        ASSERT_GT(rec.FramesTaken(), before);
        accepted.push_back(frame);
        frame += 256;
    }
    ASSERT_EQ(rec.StopFile(), 1);
    std::vector<int32_t> decoded;
    ASSERT_TRUE(ffmpegSamples32(rec.FullFileName().toStdString(), &decoded, dir.file("raw")));
    ASSERT_EQ(decoded.size(), accepted.size() * 256 * 2);
    int64_t wrong = 0;
    for (size_t b = 0; b < accepted.size(); ++b)
        for (int f = 0; f < 256; ++f)
            for (int c = 0; c < 2; ++c)
                wrong += decoded[(b * 256 + f) * 2 + c] != truncated(signalSample(accepted[b] + f, c, 48000), 16);
    EXPECT_EQ(wrong, 0) << "every kept block intact and in order";
}

TEST(RecordFileRing, BlocksThatAreNotAudioAreIgnored)
{
    TempDir dir;
    recordfile rec(q(dir.path()), "take", -1, "%b_%n");
    initplay p = format(2, 48000, 16);
    ASSERT_EQ(rec.StartFile(&p), 0);
    std::vector<int32_t> big(size_t(300000), 1 << 20);
    const struct {
        const int* samples;
        int frames;
        int channels;
    } cases[] = {{nullptr, 256, 2}, {big.data(), 0, 2}, {big.data(), -5, 2}, {big.data(), 256, 0},
                 {big.data(), 256, -2}, {big.data(), 1, 100000}, {big.data(), 2, 1000}};
    for (const auto& c : cases) rec.newdata(c.samples, c.frames, c.channels);
    EXPECT_EQ(rec.FramesTaken(), 0);
    // A block larger than the conversion buffer is taken in pieces.
    rec.newdata(big.data(), 150000, 2);
    EXPECT_EQ(rec.FramesTaken(), 150000);
    ASSERT_EQ(rec.StopFile(), 1);
    EXPECT_EQ(soxInfo(rec.FullFileName().toStdString()).samples, 150000);
}

TEST(RecordFileRing, LargestFormatHasOneSecondOfSlack)
{
    TempDir dir;
    recordfile rec(q(dir.path()), "take", -1, "%b_%n");
    initplay p = format(8, 192000, 24);
    ASSERT_EQ(rec.StartFile(&p), 0);
    const auto block = signalBlock(0, 256, 8, 192000);
    int64_t frames = 0;
    while (rec.Overruns() == 0 && frames < 10 * 192000) {
        rec.newdata(block.data(), 256, 8);
        frames += 256;
    }
    EXPECT_GE(rec.FramesTaken(), 192000);
    rec.StopFile();
}

TEST(RecordFileRing, SplitBeforeTheRiffLimitKeepsEveryFrame)
{
    TempDir dir;
    recordfile rec(q(dir.path()), "take", -1, "%b_%n");
    // A small limit stands in for 4 GiB: the file is closed complete and continued.
    rec.SetFileSizeLimit(300000);
    initplay p = format(2, 48000, 24);
    ASSERT_EQ(rec.StartFile(&p), 0);
    const int64_t total = 48000 * 3 + 77;
    feed(rec, 0, total, 2, 48000);
    ASSERT_EQ(rec.StopFile(), 1);
    const QStringList files = rec.FileNames();
    ASSERT_GE(files.size(), 3);
    EXPECT_EQ(files.first(), rec.FullFileName());
    int64_t frame = 0;
    int64_t wrong = 0;
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const std::string path = f.toStdString();
        const auto bytes = vesktest::readFile(path);
        EXPECT_LE(bytes.size(), 300008u);
        auto chunks = riffChunks(bytes);
        EXPECT_EQ(chunks["RIFF"].size, bytes.size() - 8);
        EXPECT_TRUE(chunks.count("levl"));
        EXPECT_EQ(chunks["levl"].size - 120, chunks["data"].size / 6 / 256 * 2);
        std::vector<int32_t> decoded;
        ASSERT_TRUE(ffmpegSamples32(path, &decoded, dir.file("raw")));
        for (size_t i = 0; i < decoded.size(); i += 2, ++frame)
            for (int c = 0; c < 2; ++c) wrong += decoded[i + c] != truncated(signalSample(frame, c, 48000), 24);
        // Continuations carry their own start time.
        EXPECT_TRUE(ffprobe(path).format["tags"].toObject().contains("time_reference"));
    }
    EXPECT_EQ(frame, total);
    EXPECT_EQ(wrong, 0);
    // A later recording does not take a continuation's name, nor the number of the split one.
    recordfile next(q(dir.path()), "take", -1, "%b_%n");
    EXPECT_EQ(QFileInfo(next.FullFileName()).fileName(), "take_002.wav");
}

// A child records and reports how many frames reached the disk; it is killed mid-recording
// without any chance to finish the file.
TEST(RecordFileRing, KilledRecordingStaysReadableToTheLastBufferWritten)
{
    TempDir dir;
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFd[0]);
        recordfile rec(q(dir.path()), "take", -1, "%b_%n");
        initplay p = format(2, 48000, 16);
        if (rec.StartFile(&p) != 0) _exit(2);
        int64_t frame = 0;
        for (;;) {
            for (int i = 0; i < 19; ++i) {
                const auto block = signalBlock(frame, 256, 2, 48000);
                rec.newdata(block.data(), 256, 2);
                frame += 256;
            }
            rec.writeBuff();
            const int64_t onDisk = rec.FramesWritten();
            if (write(pipeFd[1], &onDisk, sizeof onDisk) != sizeof onDisk) _exit(3);
            usleep(2000);
        }
    }
    close(pipeFd[1]);
    int64_t onDisk = 0;
    for (int reports = 0; reports < 40; ++reports)
        ASSERT_EQ(read(pipeFd[0], &onDisk, sizeof onDisk), static_cast<ssize_t>(sizeof onDisk));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFd[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    const QStringList files = QDir(q(dir.path())).entryList({"*.wav"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const std::string path = dir.file(files.first().toStdString());
    std::vector<int32_t> decoded;
    ASSERT_TRUE(ffmpegSamples32(path, &decoded, dir.file("raw")));
    const int64_t frames = static_cast<int64_t>(decoded.size() / 2);
    EXPECT_GE(frames, onDisk);
    int64_t wrong = 0;
    for (int64_t f = 0; f < frames; ++f)
        for (int c = 0; c < 2; ++c) wrong += decoded[f * 2 + c] != truncated(signalSample(f, c, 48000), 16);
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(soxInfo(path).samples, onDisk);
    // The sizes in the header are those of the last buffer written: whole frames, all on disk,
    // and the RIFF size exactly the header's 648 bytes after its size field plus the data.
    const std::vector<uint8_t> bytes = vesktest::readFile(path);
    ASSERT_GE(bytes.size(), 656u);
    const uint32_t data = le32(&bytes[652]);
    EXPECT_EQ(data % 4, 0u);
    EXPECT_GE(data / 4, static_cast<uint32_t>(onDisk));
    EXPECT_LE(656u + data, bytes.size());
    EXPECT_EQ(le32(&bytes[4]), 648u + data) << "RIFF size";
}

// The writer keeps up with 8 channels at 96 kHz, 24 bits, fed in real time from one thread and
// written by a 100 ms tick on another. VESK_RECORD_KEEPUP_SECONDS lengthens it (600 for the
// ten-minute run).
TEST(RecordFileRing, KeepsUpWithEightChannels96k24BitInRealTime)
{
    const char* env = getenv("VESK_RECORD_KEEPUP_SECONDS");
    const int seconds = env != nullptr ? std::max(1, atoi(env)) : 3;
    TempDir dir;
    recordfile rec(q(dir.path()), "take", -1, "%b_%n");
    initplay p = format(8, 96000, 24);
    ASSERT_EQ(rec.StartFile(&p), 0);
    std::atomic<bool> running{true};
    std::thread tick([&] {
        while (running.load()) {
            rec.writeBuff();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const int period = 256;
    const auto block = signalBlock(0, period, 8, 96000);
    const int64_t periods = static_cast<int64_t>(seconds) * 96000 / period;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < periods; ++i) {
        std::this_thread::sleep_until(start + std::chrono::nanoseconds(i * period * 1000000000LL / 96000));
        rec.newdata(block.data(), period, 8);
    }
    running.store(false);
    tick.join();
    EXPECT_EQ(rec.Overruns(), 0);
    EXPECT_EQ(rec.WriteErrors(), 0);
    ASSERT_EQ(rec.StopFile(), 1);
    EXPECT_EQ(rec.FramesWritten(), periods * period);
    const std::string path = rec.FullFileName().toStdString();
    EXPECT_EQ(ffprobe(path).stream["duration_ts"].toVariant().toLongLong(), periods * period);
    EXPECT_EQ(soxInfo(path).samples, periods * period);
}

// The audio thread's half allocates nothing, whatever the channel mapping and block size.
TEST(RecordFileRing, NewdataDoesNotAllocate)
{
    if (!vesktest::AllocationCounter::available) GTEST_SKIP() << "allocation hooks need the AddressSanitizer build";
    TempDir dir;
    recordfile rec(q(dir.path()), "take", -1, "%b_%n");
    initplay p = format(2, 48000, 24);
    ASSERT_EQ(rec.StartFile(&p), 0);
    std::vector<std::pair<int, std::vector<int32_t>>> blocks;
    for (int channels : {1, 2, 4})
        for (int frames : {64, 256, 4096}) blocks.emplace_back(channels, signalBlock(0, frames, channels, 48000));
    vesktest::AllocationCounter allocations;
    for (int round = 0; round < 20; round++) {
        for (const auto& [channels, b] : blocks) {
            allocations.begin();
            rec.newdata(b.data(), static_cast<int>(b.size()) / channels, channels);
            allocations.end();
        }
        rec.writeBuff();
    }
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(rec.FramesTaken(), 0);
    rec.StopFile();
}
