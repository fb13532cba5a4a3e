// WAV/BWF reader: files from sox and ffmpeg, chunk scan with odd chunks and pad bytes,
// sample conversion, level data appended safely, parts from cue/plst and their rewrite,
// and hostile headers.
#include "readwavefile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "AllocationCounter.h"
#include "TestSupport.h"
#include "WavFiles.h"

using namespace vesktest;

namespace {

std::vector<int16_t> ramp16(int frames, int channels) {
    std::vector<int16_t> s((size_t)frames * channels);
    for (int i = 0; i < frames; i++)
        for (int c = 0; c < channels; c++) s[(size_t)i * channels + c] = (int16_t)(i * 7 + c * 1000);
    return s;
}

// All frames of the file through GetBuf, cut to the file's length.
std::vector<int32_t> readAll(readwavefile& r, int channels) {
    std::vector<int32_t> out;
    EXPECT_EQ(0, r.StartFile(false));
    const int ch = channels ? channels : r.channels();
    while ((int64_t)(out.size() / ch) < r.length()) {
        WavBuf* b = r.GetBuf(channels);
        if (!b) break;
        out.insert(out.end(), b->samples, b->samples + (size_t)b->frameCount * ch);
        b->state = 0;
    }
    out.resize((size_t)r.length() * ch);
    r.StopFile();
    return out;
}

}  // namespace

// Files made by the outside tools are read with the right format and samples: each one is
// compared with ffmpeg's own decode of the same file.
TEST(ReadWaveFile, ReadsFilesWrittenBySoxAndFfmpeg) {
    ASSERT_TRUE(haveProgram("sox") && haveProgram("ffmpeg"));
    struct Case {
        const char* name;
        std::string command;  // %s is the output path
        int channels, rate, bits;
        long long frames;
    };
    const Case cases[] = {
        {"sox16", "sox -n -r 48000 -c 2 -b 16 %s synth 1.5 sine 440 sine 1000 vol 0.5", 2, 48000, 16, 72000},
        {"sox24ext", "sox -n -r 44100 -c 2 -b 24 %s synth 1 sine 300 vol 0.7", 2, 44100, 24, 44100},
        {"sox8", "sox -n -r 22050 -c 1 -b 8 -e unsigned-integer %s synth 0.5 sine 500 vol 0.5", 1, 22050, 8, 11025},
        {"soxfloat", "sox -n -r 48000 -c 1 -b 32 -e floating-point %s synth 0.5 sine 700 vol 0.5", 1, 48000, 32, 24000},
        {"sox32", "sox -n -r 96000 -c 1 -b 32 %s synth 0.25 sine 900 vol 0.5", 1, 96000, 32, 24000},
        {"ffmpeglist", "ffmpeg -nostdin -v error -f lavfi -i sine=frequency=440:sample_rate=48000:duration=1 "
                       "-ac 2 -metadata title=Odd -metadata artist=Somebody -c:a pcm_s16le %s",
         2, 48000, 16, 48000},
        {"ffmpeg6ch", "ffmpeg -nostdin -v error -f lavfi -i sine=frequency=440:sample_rate=48000:duration=0.5 "
                      "-af 'pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0' -c:a pcm_s24le %s",
         6, 48000, 24, 24000},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(std::string(c.name) + ".wav");
        char cmd[1024];
        snprintf(cmd, sizeof cmd, c.command.c_str(), ("'" + path + "'").c_str());
        std::string log;
        ASSERT_EQ(0, runCommand(cmd, &log)) << log;
        readwavefile r(path.c_str());
        ASSERT_EQ(0, r.errorCode());
        EXPECT_EQ(c.channels, r.channels());
        EXPECT_EQ(c.rate, r.sampleRate());
        EXPECT_EQ(c.bits, r.bitsPerSample());
        EXPECT_EQ(c.frames, r.length());
        ASSERT_EQ(1, r.partCount());
        EXPECT_EQ(0, r.parts()[0].start);
        EXPECT_EQ(c.frames, r.parts()[0].end);

        std::vector<int32_t> ours = readAll(r, 0);
        std::vector<int16_t> theirs;
        ASSERT_TRUE(ffmpegDecode(path, c.rate, c.channels, &theirs));
        ASSERT_GE(theirs.size(), ours.size());
        int worst = 0;
        for (size_t i = 0; i < ours.size(); i++) {
            int d = std::abs((int)(ours[i] >> 16) - (int)theirs[i]);
            if (d > worst) worst = d;
        }
        EXPECT_LE(worst, 1) << "largest difference against ffmpeg";
        // The level chunk went on the end and the file is still whole for the outside tools.
        EXPECT_EQ(c.frames, soxSamples(path));
        readwavefile again(path.c_str());
        EXPECT_EQ(c.frames / 256 + 1, again.levelCount());
    }
}

// Chunk scan: odd-sized chunks with and without pad byte, LIST and unknown chunks before
// and after the data, a second data-free chunk after the data.
TEST(ReadWaveFile, ChunkScanHonoursPadBytesAndSkipsOtherChunks) {
    const auto samples = ramp16(1000, 2);
    struct Case {
        const char* name;
        RiffBuilder file;
    };
    std::vector<Case> cases;
    cases.push_back({"odd chunk with pad",
                     RiffBuilder().chunk("JUNK", {1, 2, 3}, true).fmt(1, 2, 48000, 16).data16(samples)});
    cases.push_back({"odd chunk without pad",
                     RiffBuilder().chunk("JUNK", {1, 2, 3}, false).fmt(1, 2, 48000, 16).data16(samples)});
    cases.push_back({"odd LIST after data with pad",
                     RiffBuilder().fmt(1, 2, 48000, 16).data16(samples).chunk("LIST", {'I', 'N', 'F', 'O', 'x'})});
    cases.push_back({"unknown chunk zero bytes and odd fmt",
                     RiffBuilder().chunk("abcd", {}).fmt(1, 2, 48000, 16).data16(samples).chunk("zzzz", {0, 0, 0})});
    TempDir dir;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file("f.wav");
        ASSERT_TRUE(c.file.write(path));
        readwavefile r(path.c_str());
        ASSERT_EQ(0, r.errorCode());
        EXPECT_EQ(1000, r.length());
        auto got = readAll(r, 0);
        for (size_t i = 0; i < got.size(); i++) ASSERT_EQ((int32_t)samples[i] << 16, got[i]) << i;
        EXPECT_EQ(1000 / 256 + 1, readwavefile(path.c_str()).levelCount());
    }
}

// A 16-bit stereo file of 1000 frames: one chunk of 1000 frames, then 256 silent frames;
// channel conversion to mono and from mono to two channels.
TEST(ReadWaveFile, ChunksAndChannelConversion) {
    TempDir dir;
    std::string st = dir.file("st.wav"), mo = dir.file("mo.wav");
    const auto s = ramp16(1000, 2);
    ASSERT_TRUE(writeWav16(st, s, 48000, 2));
    readwavefile r(st.c_str());
    ASSERT_EQ(0, r.StartFile(false));
    WavBuf* b = r.GetBuf(0);
    ASSERT_TRUE(b);
    EXPECT_EQ(1000u, b->frameCount);
    EXPECT_EQ(1u, b->state.load());
    b = r.GetBuf(0);
    ASSERT_TRUE(b);
    EXPECT_EQ(256u, b->frameCount);
    for (int i = 0; i < 512; i++) EXPECT_EQ(0, b->samples[i]);
    r.StopFile();

    auto m = readAll(r, 1);
    for (int i = 0; i < 1000; i++)
        ASSERT_EQ(((int32_t)s[2 * i] << 16 >> 1) + ((int32_t)s[2 * i + 1] << 16 >> 1), m[i]);

    const auto ms = ramp16(600, 1);
    ASSERT_TRUE(writeWav16(mo, ms, 48000, 1));
    readwavefile rm(mo.c_str());
    auto two = readAll(rm, 2);
    for (int i = 0; i < 600; i++) {
        ASSERT_EQ((int32_t)ms[i] << 16, two[2 * i]);
        ASSERT_EQ((int32_t)ms[i] << 16, two[2 * i + 1]);
    }
}

// Every slot in use: the reader hands out nothing until one is freed.
TEST(ReadWaveFile, FullSlotsGiveNoChunk) {
    TempDir dir;
    std::string p = dir.file("a.wav");
    ASSERT_TRUE(writeWav16(p, ramp16(300, 1), 8000, 1));
    readwavefile r(p.c_str());
    ASSERT_EQ(0, r.StartFile(false));
    WavBuf* first = nullptr;
    for (int i = 0; i < readwavefile::kSlots; i++) {
        WavBuf* b = r.GetBuf(0);
        ASSERT_TRUE(b);
        if (!first) first = b;
    }
    EXPECT_EQ(nullptr, r.GetBuf(0));
    first->state = 0;
    EXPECT_EQ(first, r.GetBuf(0));
}

// A reader keeps to as much memory as it has chunks out at once: one that holds three and hands
// each back for the next, as a player's queue does, allocates no more than those three slots
// however long the file (the slots came one after the other from all 128, 16 MiB of stereo and
// 64 MiB of eight channels for any clip over 44 s).
TEST(ReadWaveFile, OnlyTheSlotsHeldAtOnceGetMemory) {
    if (!AllocationCounter::available) GTEST_SKIP() << "needs the AddressSanitizer build";
    TempDir dir;
    std::string p = dir.file("long.wav");
    ASSERT_TRUE(writeWav16(p, ramp16(200 * 256, 2), 48000, 2));
    readwavefile r(p.c_str());
    ASSERT_EQ(0, r.StartFile(false));
    AllocationCounter allocations;
    allocations.begin();
    WavBuf* held[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3 * readwavefile::kSlots; i++) {
        WavBuf*& oldest = held[i % 3];
        if (oldest) oldest->state = 0;
        oldest = r.GetBuf(0);
        ASSERT_TRUE(oldest) << "chunk " << i;
        r.GoToSample(0);
    }
    allocations.end();
    EXPECT_LE(allocations.count(), 4);
}

// Level bytes: appended once with the RIFF size grown; peaks by block; full-scale negative
// counts as full scale.
TEST(ReadWaveFile, LevelChunkAppendedOnceAndPeaksPerBlock) {
    TempDir dir;
    std::string p = dir.file("lv.wav");
    std::vector<int16_t> s(600 * 2, 0);
    s[10 * 2] = 16384;            // block 0 left: 0x40000000 >> 23 = 128
    s[300 * 2 + 1] = -32768;      // block 1 right: full-scale negative -> 255
    s[599 * 2] = 256;             // block 2 left: 0x01000000 >> 23 = 2
    ASSERT_TRUE(writeWav16(p, s, 48000, 2));
    const auto before = readFile(p);
    {
        readwavefile r(p.c_str());
        ASSERT_EQ(0, r.errorCode());
        ASSERT_EQ(3, r.levelCount());
        const unsigned char want[6] = {128, 0, 0, 255, 2, 0};
        for (int i = 0; i < 6; i++) EXPECT_EQ(want[i], r.levels()[i]) << i;
    }
    const auto after = readFile(p);
    ASSERT_EQ(before.size() + 128 + 6, after.size());
    EXPECT_EQ(after.size() - 8, le32(after, 4));
    EXPECT_EQ(0, memcmp(&after[before.size()], "levl", 4));
    EXPECT_EQ(126u, le32(after, before.size() + 4));
    EXPECT_EQ(256u, le32(after, before.size() + 20));
    EXPECT_EQ(2u, le32(after, before.size() + 24));
    EXPECT_EQ(3u, le32(after, before.size() + 28));
    EXPECT_EQ(0xFFFFFFFFu, le32(after, before.size() + 32));
    // Second parse finds the chunk and leaves the file alone.
    readwavefile again(p.c_str());
    EXPECT_EQ(3, again.levelCount());
    EXPECT_EQ(after, readFile(p));
    EXPECT_EQ(600, soxSamples(p));
}

// A level chunk of 120 bytes counts as none; an odd-length file gets a pad byte before the
// appended chunk so that the chunk is word-aligned for other tools.
TEST(ReadWaveFile, EmptyLevelChunkAndOddFileLength) {
    TempDir dir;
    std::string p = dir.file("odd.wav");
    std::vector<uint8_t> pcm(3 * 5, 0x10);  // 24-bit mono, 5 frames: odd data size
    std::vector<uint8_t> levl(120, 0);
    ASSERT_TRUE(RiffBuilder().fmt(1, 1, 48000, 24).chunk("data", pcm, false).chunk("levl", levl).write(p));
    const auto before = readFile(p);
    ASSERT_EQ(1u, before.size() & 1);
    readwavefile r(p.c_str());
    ASSERT_EQ(0, r.errorCode());
    EXPECT_EQ(1, r.levelCount());
    const auto after = readFile(p);
    ASSERT_EQ(before.size() + 1 + 128 + 1 + 1, after.size()) << "pad, header, one value, pad";
    EXPECT_EQ(0, after.back());
    EXPECT_EQ(0, after[before.size()]);
    EXPECT_EQ(0, memcmp(&after[before.size() + 1], "levl", 4));
    EXPECT_EQ(after.size() - 8, le32(after, 4));
    readwavefile again(p.c_str());
    EXPECT_EQ(1, again.levelCount());
    EXPECT_EQ(5, again.length());
}

// A write that fails while appending the level chunk is reported and leaves the file
// exactly as it was.
TEST(ReadWaveFile, FailedLevelAppendLeavesFileUntouched) {
    TempDir dir;
    std::string p = dir.file("full.wav");
    ASSERT_TRUE(writeWav16(p, ramp16(2000, 2), 48000, 2));
    const auto before = readFile(p);
    struct rlimit old;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    struct rlimit small = old;
    small.rlim_cur = before.size();
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    readwavefile r;
    EXPECT_EQ(0, r.parseheader(p.c_str()));  // the append inside fails quietly
    EXPECT_EQ(2000 / 256 + 1, r.levelCount());
    EXPECT_EQ(before, readFile(p));
    EXPECT_EQ(-1, r.WriteLevels());  // and is reported when asked for directly
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(before, readFile(p));
    readwavefile r3(p.c_str());
    EXPECT_EQ(2000 / 256 + 1, r3.levelCount());
    EXPECT_GT(readFile(p).size(), before.size());

    // Parts that cannot be appended: reported, and the file stays as it was.
    const auto withLevels = readFile(p);
    FilePart part{10, 20};
    FileToPublish rec{};
    strcpy(rec.path, p.c_str());
    rec.partCount = 1;
    rec.parts = &part;
    small.rlim_cur = withLevels.size();
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    readwavefile w;
    const int partsRc = w.WriteNewParts(&rec);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(-1, partsRc);
    EXPECT_EQ(withLevels, readFile(p));
}

// Parts from cue points and play-list segments.
TEST(ReadWaveFile, PartsFromCueAndPlaylist) {
    const auto s = ramp16(10000, 1);
    struct Case {
        const char* name;
        RiffBuilder file;
        std::vector<FilePart> parts;
    };
    std::vector<Case> cases;
    cases.push_back({"two parts", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
                                      .cue({{1, 100}, {2, 900}, {3, 2000}, {4, 3000}})
                                      .plst({{1, 800}, {3, 1000}}),
                     {{100, 900}, {2000, 3000}}});
    cases.push_back({"segment without cue point", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
                                                      .cue({{1, 100}, {2, 900}})
                                                      .plst({{1, 800}, {7, 1000}}),
                     {{100, 900}}});
    cases.push_back({"no plst", RiffBuilder().fmt(1, 1, 48000, 16).data16(s).cue({{1, 100}}), {{0, 10000}}});
    cases.push_back({"part beyond the data is clamped", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
                                                            .cue({{1, 9000}, {2, 50000}})
                                                            .plst({{1, 0xFFFFFFF0u}, {2, 5}}),
                     {{9000, 10000}}});
    TempDir dir;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string p = dir.file("p.wav");
        ASSERT_TRUE(c.file.write(p));
        readwavefile r(p.c_str());
        ASSERT_EQ(0, r.errorCode());
        ASSERT_EQ((int)c.parts.size(), r.partCount());
        for (size_t i = 0; i < c.parts.size(); i++) {
            EXPECT_EQ(c.parts[i].start, r.parts()[i].start);
            EXPECT_EQ(c.parts[i].end, r.parts()[i].end);
        }
    }
}

// Writing parts back: in place when the chunks have room (file length unchanged), appended
// otherwise; the file reads back with exactly the new parts and stays valid for sox.
TEST(ReadWaveFile, WriteNewPartsRoundTrips) {
    const auto s = ramp16(20000, 1);
    struct Case {
        const char* name;
        RiffBuilder file;
        bool sameLength;
    };
    std::vector<Case> cases;
    cases.push_back({"three parts over six cues in place", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
        .cue({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}).plst({{1, 1}, {3, 1}, {5, 1}}), true});
    cases.push_back({"no cue chunk", RiffBuilder().fmt(1, 1, 48000, 16).data16(s), false});
    cases.push_back({"cue without plst", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
        .cue({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}), false});
    cases.push_back({"chunks too small", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
        .cue({{1, 1}, {2, 2}}).plst({{1, 1}}), false});
    cases.push_back({"foreign cue ids", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
        .cue({{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}}).plst({{10, 1}, {30, 1}, {50, 1}}), true});
    FilePart want[3] = {{100, 1100}, {5000, 5001}, {19000, 20000}};
    FileToPublish rec{};
    rec.partCount = 3;
    rec.parts = want;
    TempDir dir;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string p = dir.file("w.wav");
        ASSERT_TRUE(c.file.write(p));
        { readwavefile levels(p.c_str()); }  // the level chunk goes on first
        const size_t before = readFile(p).size();
        strcpy(rec.path, p.c_str());
        readwavefile r;
        ASSERT_EQ(0, r.WriteNewParts(&rec));
        const auto after = readFile(p);
        if (c.sameLength) EXPECT_EQ(before, after.size());
        EXPECT_EQ(after.size() - 8, le32(after, 4));
        readwavefile back(p.c_str());
        ASSERT_EQ(3, back.partCount());
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(want[i].start, back.parts()[i].start);
            EXPECT_EQ(want[i].end, back.parts()[i].end);
        }
        EXPECT_EQ(20000, soxSamples(p));
    }
}

// Parts handed in with their ends swapped or outside the data are stored clamped.
TEST(ReadWaveFile, WriteNewPartsValidatesParts) {
    TempDir dir;
    std::string p = dir.file("v.wav");
    ASSERT_TRUE(writeWav16(p, ramp16(1000, 1), 48000, 1));
    FilePart bad[2] = {{800, 200}, {-50, 5000}};
    FileToPublish rec{};
    strcpy(rec.path, p.c_str());
    rec.partCount = 2;
    rec.parts = bad;
    readwavefile r;
    ASSERT_EQ(0, r.WriteNewParts(&rec));
    readwavefile back(p.c_str());
    ASSERT_EQ(2, back.partCount());
    EXPECT_EQ(200, back.parts()[0].start);
    EXPECT_EQ(800, back.parts()[0].end);
    EXPECT_EQ(0, back.parts()[1].start);
    EXPECT_EQ(1000, back.parts()[1].end);
}

// Hostile or unsupported headers are refused with their error code and never read out of
// bounds (the sanitizers watch the reads).
TEST(ReadWaveFile, RefusesBadHeaders) {
    const auto s = ramp16(100, 1);
    std::vector<uint8_t> pcm(200, 1);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int error;
    };
    std::vector<Case> cases = {
        {"no channels", RiffBuilder().fmt(1, 0, 48000, 16, 2).data16(s).bytes(), readwavefile::kErrChannels},
        {"nine channels", RiffBuilder().fmt(1, 9, 48000, 16).data16(s).bytes(), readwavefile::kErrChannels},
        {"4-bit samples", RiffBuilder().fmt(1, 1, 48000, 4, 1).data16(s).bytes(), readwavefile::kErrWidth},
        {"40-bit samples", RiffBuilder().fmt(1, 1, 48000, 40).data16(s).bytes(), readwavefile::kErrWidth},
        {"16-bit float", RiffBuilder().fmt(3, 1, 48000, 16).data16(s).bytes(), readwavefile::kErrWidth},
        {"rate too low", RiffBuilder().fmt(1, 1, 7999, 16).data16(s).bytes(), readwavefile::kErrRate},
        {"rate too high", RiffBuilder().fmt(1, 1, 192001, 16).data16(s).bytes(), readwavefile::kErrRate},
        {"no format", RiffBuilder().data16(s).bytes(), readwavefile::kErrRate},
        {"no data", RiffBuilder().fmt(1, 1, 48000, 16).bytes(), readwavefile::kErrEmptyData},
        {"empty data", RiffBuilder().fmt(1, 1, 48000, 16).chunk("data", {}).bytes(), readwavefile::kErrEmptyData},
        {"data beyond file", RiffBuilder().fmt(1, 1, 48000, 16).rawChunk("data", 0x7FFFFFF0, pcm).bytes(),
         readwavefile::kErrDataBeyondFile},
        {"MPEG format tag", RiffBuilder().fmt(0x50, 1, 48000, 16).data16(s).bytes(), 0x50},
        {"short fmt chunk", RiffBuilder().chunk("fmt ", {1, 0, 1, 0}).data16(s).bytes(), readwavefile::kErrRate},
    };
    // Chunks that claim far more than the file holds are clamped, not trusted.
    cases.push_back({"absurd cue count", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
                                             .rawChunk("cue ", 0xFFFFFFF0, {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}).bytes(), 0});
    cases.push_back({"absurd plst count", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
                                              .rawChunk("plst", 0xFFFFFFF0, {0xFF, 0xFF, 0xFF, 0x7F, 1}).bytes(), 0});
    cases.push_back({"absurd level size", RiffBuilder().fmt(1, 1, 48000, 16).data16(s)
                                              .rawChunk("levl", 0xFFFFFFF0, std::vector<uint8_t>(130, 7)).bytes(), 0});
    cases.push_back({"truncated tag", std::vector<uint8_t>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm'},
                     readwavefile::kErrRate});
    TempDir dir;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string p = dir.file("bad.wav");
        ASSERT_TRUE(writeFile(p, c.bytes.data(), c.bytes.size()));
        readwavefile r(p.c_str());
        EXPECT_EQ(c.error, r.errorCode());
        if (c.error != 0) {
            EXPECT_EQ(0, r.length());
            EXPECT_EQ(c.bytes, readFile(p)) << "a refused file is never changed";
        } else {
            EXPECT_EQ(100, r.length());
            auto all = readAll(r, 0);
            EXPECT_EQ(100u, all.size());
        }
    }
}

// A file anywhere the system keeps one (a path past 255 bytes, up to PATH_MAX - 1) is parsed,
// read, measured and has its parts written back.
TEST(ReadWaveFile, EveryPathTheSystemTakes) {
    TempDir dir;
    for (size_t bytes : {size_t(256), size_t(282), size_t(PATH_MAX - 1)}) {
        SCOPED_TRACE(bytes);
        const std::string path = longPath(dir.path(), bytes, "ramp.wav");
        ASSERT_EQ(path.size(), bytes);
        ASSERT_TRUE(RiffBuilder().fmt(1, 2, 48000, 16).data16(ramp16(1000, 2)).write(path));
        readwavefile r(path.c_str());
        EXPECT_STREQ(r.path(), path.c_str());
        ASSERT_EQ(0, r.errorCode());
        ASSERT_EQ(1000, r.length());
        EXPECT_GT(r.levelBytes(), 0);
        const std::vector<int32_t> all = readAll(r, 2);
        ASSERT_EQ(all.size(), 2000u);
        EXPECT_EQ(all[2 * 999], int32_t(int16_t(999 * 7)) * 65536);
        FileToPublish record;
        memset(&record, 0, sizeof record);
        strcpy_qrn(record.path, path.c_str(), sizeof record.path);
        FilePart part = {100, 900};
        record.partCount = 1;
        record.parts = &part;
        EXPECT_EQ(0, r.WriteNewParts(&record));
        readwavefile again(path.c_str());
        ASSERT_EQ(1, again.partCount());
        EXPECT_EQ(100, again.parts()[0].start);
        EXPECT_EQ(900, again.parts()[0].end);
    }
}

// Missing, empty and over-long paths: error 0 and length 0, nothing opened.
TEST(ReadWaveFile, MissingEmptyAndLongPaths) {
    TempDir dir;
    std::string empty = dir.file("empty.wav");
    ASSERT_TRUE(writeFile(empty, "", 0));
    const std::string tooLong = "/" + std::string(PATH_MAX, 'x');
    for (const std::string& p : {dir.file("missing.wav"), empty, std::string(300, 'x'), tooLong}) {
        readwavefile r(p.c_str());
        EXPECT_EQ(0, r.errorCode());
        EXPECT_EQ(0, r.length());
        EXPECT_EQ(-1, r.StartFile(false));
        EXPECT_EQ(nullptr, r.GetBuf(0));
    }
}
