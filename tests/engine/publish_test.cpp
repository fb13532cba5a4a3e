// Render engine: WAV and Broadcast Wave results checked by ffprobe and sox, totals over
// parts and items, gain limiter, fade tables, level bytes, header fields, refusals, and
// 64-bit positions on a file longer than 2^31 frames.
#include "publish.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "TestSupport.h"
#include "WavFiles.h"
#include "filepublish.h"
#include "readwavefile.h"

using namespace vesktest;

namespace {

// A job record over `files`, cleared like every builder of the system does.
initpublish makeJob(FileToPublish* files, int count, int codec, int outputRate) {
    initpublish j;
    memset(&j, 0, sizeof j);
    j.codec = codec;
    j.bitrate = 128000;
    j.outputRate = outputRate;
    j.inputRate = outputRate;
    j.startItem = -1;
    j.startPosition = -1;
    j.fileCount = count;
    j.files = files;
    return j;
}

// All plain samples of a codec-34 job.
std::vector<int32_t> renderPlain(initpublish* job, bool levels = false, publish** keep = nullptr) {
    publish* p = new publish(job);
    std::vector<int32_t> out;
    EXPECT_EQ(0, p->Start());
    while (WavBuf* b = p->GetDataForFiles(levels)) {
        out.insert(out.end(), b->samples, b->samples + (size_t)b->frameCount * p->Channels());
    }
    if (keep)
        *keep = p;
    else
        delete p;
    return out;
}

}  // namespace

// Results in each PCM layout are read by ffprobe and sox with the expected codec, rate,
// channels and exact frame count; the RIFF and data sizes agree with the file.
TEST(Publish, PcmRendersReadByFfprobeAndSox) {
    ASSERT_TRUE(haveProgram("sox") && haveProgram("ffprobe"));
    struct Case {
        const char* name;
        const char* source;  // sox command making the input, %s the path
        int codec, outputRate, outputKind;
        bool levels;
        const char* codecName;
        int channels;
        long long frames;
    };
    const Case cases[] = {
        {"16-bit stereo", "sox -n -r 48000 -c 2 -b 16 %s synth 2 sine 440 vol 0.5", 10, 48000, 0, false,
         "pcm_s16le", 2, 96000},
        {"24-bit source, codec by width", "sox -n -r 48000 -c 2 -b 24 %s synth 1 sine 440 vol 0.5", -1, 48000,
         0, true, "pcm_s24le", 2, 48000},
        {"44.1 kHz mono to 48 kHz", "sox -n -r 44100 -c 1 -b 16 %s synth 1 sine 1000 vol 0.5", 10, 48000, 0,
         true, "pcm_s16le", 1, 48000},
        {"48 kHz to 16 kHz", "sox -n -r 48000 -c 2 -b 16 %s synth 0.75 sine 1000 vol 0.5", 10, 16000, 0,
         false, "pcm_s16le", 2, 12000},
        {"24-bit mono odd length", "sox -n -r 48000 -c 1 -b 24 %s synth 1001s sine 440 vol 0.5", 23, 48000, 0,
         true, "pcm_s24le", 1, 1001},
        {"PCM Broadcast Wave", "sox -n -r 48000 -c 2 -b 16 %s synth 1 sine 440 vol 0.5", 10, 48000, 1, true,
         "pcm_s16le", 2, 48000},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string in = dir.file("in.wav"), out = dir.file("out.wav");
        char cmd[512];
        snprintf(cmd, sizeof cmd, c.source, ("'" + in + "'").c_str());
        ASSERT_EQ(0, runCommand(cmd));
        FileToPublish f = fileRecord(in);
        initpublish job = makeJob(&f, 1, c.codec, c.outputRate);
        job.outputKind = c.outputKind;
        {
            filepublish fp(&job);
            ASSERT_EQ(0, job.errorCode);
            ASSERT_GT(job.length, 0);
            EXPECT_EQ(c.outputRate, job.inputRate) << "the output rate is written back";
            EXPECT_EQ(c.channels, job.channels);
            ASSERT_EQ(0, fp.WriteFile(out.c_str(), c.levels));
        }
        std::string log;
        auto probe = ffprobeFields(out, &log);
        ASSERT_FALSE(probe.empty()) << log;
        EXPECT_EQ(c.codecName, probe["codec_name"]);
        EXPECT_EQ(std::to_string(c.outputRate), probe["sample_rate"]);
        EXPECT_EQ(std::to_string(c.channels), probe["channels"]);
        EXPECT_EQ(std::to_string(c.frames), probe["duration_ts"]);
        EXPECT_EQ(c.frames, soxSamples(out));
        const auto bytes = readFile(out);
        EXPECT_EQ(bytes.size() - 8, le32(bytes, 4));
        EXPECT_EQ(0u, bytes.size() & 1) << "every odd chunk is followed by its pad byte";
        readwavefile back(out.c_str());
        EXPECT_EQ(0, back.errorCode());
        EXPECT_EQ(c.frames, back.length());
        if (c.levels) EXPECT_GT(back.levelCount(), 0);
        freeRecords(&f, 1);
    }
}

// A 0 dB render is bit-exact; ffmpeg decodes the result to the same samples; a rate
// change keeps the tone's frequency and level.
TEST(Publish, SamplesSurviveAndRateConversionKeepsTheTone) {
    TempDir dir;
    std::string in = dir.file("in.wav"), out = dir.file("out.wav"), up = dir.file("up.wav");
    const auto src = sine16(44100, 2, 1.0, 997, -6);
    ASSERT_TRUE(writeWav16(in, src, 44100, 2));
    FileToPublish f = fileRecord(in);
    initpublish job = makeJob(&f, 1, 10, 44100);
    {
        filepublish fp(&job);
        ASSERT_EQ(0, fp.WriteFile(out.c_str(), false));
    }
    std::vector<int16_t> theirs;
    ASSERT_TRUE(ffmpegDecode(out, 44100, 2, &theirs));
    ASSERT_EQ(src.size(), theirs.size());
    EXPECT_EQ(src, theirs);

    job = makeJob(&f, 1, 10, 48000);
    {
        filepublish fp(&job);
        ASSERT_EQ(0, fp.WriteFile(up.c_str(), false));
    }
    ASSERT_TRUE(ffmpegDecode(up, 48000, 2, &theirs));
    EXPECT_EQ(48000u * 2, theirs.size());
    auto left = channelOf(theirs, 2, 0);
    std::vector<double> mid(left.begin() + 4800, left.end() - 4800);
    EXPECT_NEAR(997.0, dominantFrequency(mid, 48000), 1.0);
    EXPECT_NEAR(-6.0, rmsDbfs(mid), 0.3);
    freeRecords(&f, 1);
}

// Totals over items and parts, start item and start position, part validation.
TEST(Publish, TotalsPartsAndStartPositions) {
    TempDir dir;
    std::string a = dir.file("a.wav"), b = dir.file("b.wav");
    std::vector<int16_t> sa(10000), sb(5000);
    for (size_t i = 0; i < sa.size(); i++) sa[i] = (int16_t)i;
    for (size_t i = 0; i < sb.size(); i++) sb[i] = (int16_t)(-1 - (int)i);
    ASSERT_TRUE(writeWav16(a, sa, 8000, 1));
    ASSERT_TRUE(writeWav16(b, sb, 8000, 1));
    struct Case {
        const char* name;
        std::vector<FilePart> partsA;  // empty: from the file
        int startItem, startPosition;
        std::vector<int> expectFirst;  // first samples (16-bit)
        int64_t total;
    };
    const Case cases[] = {
        {"whole list", {}, -1, -1, {0, 1, 2}, 15000},
        {"parts of a then b", {{100, 200}, {300, 301}}, -1, -1, {100, 101}, 100 + 1 + 5000},
        {"equal ends are one frame", {{300, 300}}, -1, -1, {300, -1}, 1 + 5000},
        {"swapped and out of range parts", {{200, 100}, {9990, 20000}}, -1, -1, {100}, 100 + 10 + 5000},
        {"start item alone", {}, 0, -1, {0}, 10000},
        {"start position inside a part", {{1000, 3000}, {5000, 6000}}, 0, 250, {2000, 2001}, 1000},
        {"start position between parts", {{1000, 3000}, {5000, 6000}}, 0, 500, {4000}, 2000},
        {"start position after the parts", {{1000, 3000}}, 0, 1000, {8000}, 2000},
        {"second item", {}, 1, 0, {-1, -2}, 5000},
        {"start position beyond the first item", {}, -1, 2000, {-1, -2}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileToPublish files[2] = {fileRecord(a), fileRecord(b)};
        std::vector<FilePart> parts = c.partsA;
        if (!parts.empty()) {
            files[0].partCount = (int)parts.size();
            files[0].parts = parts.data();
        }
        initpublish job = makeJob(files, 2, 34, 8000);
        job.startItem = c.startItem;
        job.startPosition = c.startPosition;
        auto out = renderPlain(&job);
        EXPECT_EQ(c.total, job.length);
        EXPECT_EQ((size_t)c.total, out.size());
        for (size_t i = 0; i < c.expectFirst.size() && i < out.size(); i++)
            EXPECT_EQ(c.expectFirst[i], out[i] >> 16) << i;
        if (c.startItem <= 0) {  // items before the start item are not read
            EXPECT_EQ(10000u, files[0].sampleCount);
            EXPECT_EQ(8000, files[0].sampleRate);
        }
        EXPECT_EQ(1, files[1].channels);
        if (parts.empty()) free(files[0].parts);
        free(files[0].levels);
        freeRecords(files + 1, 1);
    }
}

// A header-only job fills the records and the counts and produces no audio; a list of
// unreadable files reports the first error from the last item down and has length 0.
TEST(Publish, HeaderOnlyJobsAndErrors) {
    TempDir dir;
    std::string a = dir.file("a.wav"), bad = dir.file("bad.wav");
    ASSERT_TRUE(writeWav16(a, std::vector<int16_t>(2000 * 2, 5), 32000, 2));
    ASSERT_TRUE(RiffBuilder().fmt(1, 1, 4000, 16).data16({1, 2, 3}).write(bad));
    FileToPublish files[3] = {fileRecord(a), fileRecord(dir.file("missing.wav")), fileRecord(bad)};
    initpublish job = makeJob(files, 3, 10, 32000);
    job.outputKind = -1;
    {
        publish p(&job);
        EXPECT_EQ(readwavefile::kErrRate, job.errorCode);
        EXPECT_EQ(2000, job.length);
        EXPECT_EQ(2, job.channels);
        EXPECT_EQ(1, files[0].partCount);
        EXPECT_EQ(2000, files[0].parts[0].end);
        EXPECT_EQ(2000 / 256 + 1, files[0].levelCount / 2);
        EXPECT_EQ(nullptr, p.GetDataForFiles(0));
    }
    freeRecords(files, 3);
    FileToPublish none[1] = {fileRecord(bad)};
    initpublish empty = makeJob(none, 1, 10, 48000);
    filepublish fp(&empty);
    EXPECT_EQ(0, empty.length);
    int len = -1;
    char ext[8] = {0};
    EXPECT_EQ(nullptr, fp.GetHeaderForFiles(&len, ext, false));
    EXPECT_EQ(0, len);
    EXPECT_EQ(nullptr, fp.GetDataForFiles(0));
}

// Codecs this build cannot render are refused with a clear error, never encoded silently
// as something else.
TEST(Publish, RefusesCodecsItCannotRender) {
    TempDir dir;
    std::string a = dir.file("a.wav");
    ASSERT_TRUE(writeWav16(a, std::vector<int16_t>(4800, 5), 48000, 1));
    struct Case {
        int codec, rate, channels, error;
    };
    const Case cases[] = {
        {3, 48000, 0, publish::kErrCodec},  {4, 48000, 0, publish::kErrCodec},
        {7, 48000, 0, publish::kErrCodec},  {22, 48000, 0, publish::kErrCodec},
        {10, 4000, 0, publish::kErrFormat}, {10, 48000, 9, publish::kErrFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codec);
        FileToPublish f = fileRecord(a);
        initpublish job = makeJob(&f, 1, c.codec, c.rate);
        job.channels = c.channels;
        filepublish fp(&job);
        EXPECT_EQ(c.error, job.errorCode);
        EXPECT_EQ(0, job.length);
        EXPECT_EQ(nullptr, fp.GetDataForFiles(0));
        EXPECT_EQ(-1, fp.WriteFile(dir.file("x.wav").c_str(), false));
        freeRecords(&f, 1);
    }
}

// Gain: 0 dB leaves samples untouched; +6 dB on a full-scale signal is held near
// 2113929216 by the limiter; -6 dB halves.
TEST(Publish, GainAndLimiter) {
    TempDir dir;
    std::string a = dir.file("a.wav");
    std::vector<int16_t> s(48000);
    for (size_t i = 0; i < s.size(); i++) s[i] = (i / 24) % 2 ? 32767 : -32767;
    ASSERT_TRUE(writeWav16(a, s, 48000, 1));
    struct Case {
        int db;
        double lo, hi;  // bounds of the largest magnitude after the first 1000 frames
    };
    // The limiter's release lets a peak pass the ceiling by at most 1/8192.
    const Case cases[] = {{0, 32767.0 * 65536, 32767.0 * 65536},
                          {6, 2.1e9, 2113929216.0 * (1 + 1 / 8191.0)},
                          {-6, 1.07e9, 1.08e9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.db);
        FileToPublish f = fileRecord(a);
        initpublish job = makeJob(&f, 1, 34, 48000);
        job.gainDb = c.db;
        auto out = renderPlain(&job);
        ASSERT_EQ(s.size(), out.size());
        double peak = 0;
        for (size_t i = 1000; i < out.size(); i++) peak = std::max(peak, std::fabs((double)out[i]));
        EXPECT_GE(peak, c.lo);
        EXPECT_LE(peak, c.hi);
        if (c.db == 0)
            for (size_t i = 0; i < s.size(); i++) ASSERT_EQ((int32_t)s[i] * 65536, out[i]);
        freeRecords(&f, 1);
    }
}

// Fade tables have ((L - 1) >> s) + 1 entries with the smallest shift that keeps them
// within 65536, and the last index always fits.
TEST(Publish, FadeTableSizes) {
    struct Case {
        int64_t length;
        int shift;
        size_t entries;
    };
    const Case cases[] = {{1, 0, 1},          {65535, 0, 65535},        {65536, 1, 32768},
                          {96000, 1, 48000},  {96001, 1, 48001},        {131071, 1, 65536},
                          {131072, 2, 32768}, {3221225472LL, 16, 49152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<uint32_t> t;
        int shift = -1;
        publish::BuildFadeTable(c.length, 0, &t, &shift);
        EXPECT_EQ(c.shift, shift);
        EXPECT_EQ(c.entries, t.size());
        EXPECT_LT((size_t)((c.length - 1) >> shift), t.size());
        EXPECT_EQ((uint32_t)(c.length - 1), t.back());
    }
    std::vector<uint32_t> q, l;
    int s;
    publish::BuildFadeTable(1000, 1, &q, &s);
    EXPECT_EQ(250u, q[500]);  // i^2 / L
    EXPECT_EQ(998u, q[999]);
    publish::BuildFadeTable(1000, 2, &l, &s);
    EXPECT_EQ(1u, l[0]);      // -60 dB of 1000
    EXPECT_EQ(31u, l[500]);   // -30 dB
    EXPECT_EQ(993u, l[999]);  // -0.06 dB
}

// A 2-second linear fade-out at 48 kHz ends in silence; a fade-in rises from silence;
// the quadratic and logarithmic shapes sit below the linear one half-way.
TEST(Publish, FadesOverARender) {
    TempDir dir;
    std::string a = dir.file("a.wav");
    ASSERT_TRUE(writeWav16(a, std::vector<int16_t>(48000 * 4, 16384), 48000, 1));
    struct Case {
        uint32_t in, out;
        double atHalfIn;  // gain half-way through the fade-in
        double atStart;   // gain of the first frame
    };
    const Case cases[] = {{0, 2000, -1, 1},
                          {1000, 0, 0.5, 0},
                          {(1u << 24) | 1000, 0, 0.25, 0},
                          {(2u << 24) | 1000, 0, 0.0316, 0.001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        FileToPublish f = fileRecord(a);
        initpublish job = makeJob(&f, 1, 34, 48000);
        job.fadeIn = c.in;
        job.fadeOut = c.out;
        auto out = renderPlain(&job);
        ASSERT_EQ(192000u, out.size());
        const double full = 16384.0 * 65536;
        if (c.out) {
            EXPECT_EQ((int32_t)full, out[96000 - 1]);
            EXPECT_NEAR(0.5, out[96000 + 48000] / full, 0.001);
            EXPECT_NEAR(19.0 / 96000, out[192000 - 20] / full, 0.000001);  // entry 9 holds f(19)
            EXPECT_EQ(0, out[192000 - 1] >> 16) << "the last frame uses table entry 0";
        }
        if (c.in) {
            EXPECT_NEAR(c.atStart, out[0] / full, 0.00001);
            EXPECT_NEAR(c.atHalfIn, out[24000] / full, 0.002);
            EXPECT_EQ((int32_t)full, out[48000]);
        }
        freeRecords(&f, 1);
    }
}

// Level bytes: one per channel per 256 frames, left and right peaks apart; full-scale
// negative gives 255; the chunk follows the data and other tools still read the file.
TEST(Publish, LevelBytesAndChunk) {
    TempDir dir;
    std::string a = dir.file("a.wav"), out = dir.file("out.wav");
    std::vector<int16_t> s(1024 * 2, 0);
    s[5 * 2] = 16384;         // block 0 left 128
    s[300 * 2 + 1] = -32768;  // block 1 right 255
    s[700 * 2 + 1] = 1024;    // block 2 right 8
    ASSERT_TRUE(writeWav16(a, s, 48000, 2));
    FileToPublish f = fileRecord(a);
    initpublish job = makeJob(&f, 1, 10, 48000);
    {
        filepublish fp(&job);
        ASSERT_EQ(0, fp.WriteFile(out.c_str(), true));
    }
    const auto bytes = readFile(out);
    ASSERT_EQ(44u + 4096 + 128 + 8, bytes.size());
    EXPECT_EQ(0, memcmp(&bytes[44 + 4096], "levl", 4));
    EXPECT_EQ(128u, le32(bytes, 44 + 4096 + 4));
    EXPECT_EQ(4u, le32(bytes, 44 + 4096 + 28));
    const unsigned char want[8] = {128, 0, 0, 255, 0, 8, 0, 0};
    EXPECT_EQ(0, memcmp(want, &bytes[44 + 4096 + 128], 8));
    EXPECT_EQ(1024, soxSamples(out));
    readwavefile back(out.c_str());
    EXPECT_EQ(4, back.levelCount());
    EXPECT_EQ(bytes, readFile(out)) << "the reader found the level chunk and added none";
    freeRecords(&f, 1);
}

// Broadcast Wave fields as ffprobe shows them, the UMID bytes and the text limits.
TEST(Publish, BroadcastWaveFieldsShownByFfprobe) {
    TempDir dir;
    std::string a = dir.file("a.wav"), out = dir.file("out.bwf");
    ASSERT_TRUE(writeWav16(a, std::vector<int16_t>(48000 * 2, 100), 48000, 2));
    FileToPublish f = fileRecord(a);
    initpublish job = makeJob(&f, 1, 10, 48000);
    job.outputKind = 1;
    job.description = "Interview at the town hall";
    job.originator = "Reporter One";
    job.countryCode = "CHE";
    job.organisationCode = "SRGX";
    memcpy(job.serialNumber, "SERIAL123456", 12);
    const uint8_t when[6] = {23, 59, 59, 26, 12, 12};
    memcpy(job.originationTime, when, 6);
    {
        filepublish fp(&job);
        ASSERT_EQ(0, fp.WriteFile(out.c_str(), false));
    }
    std::string log;
    auto p = ffprobeFields(out, &log);
    // ffprobe names the bext description "comment", the originator "encoded_by", the
    // origination date "date" and the time "creation_time".
    EXPECT_EQ("Interview at the town hall", p["TAG:comment"]);
    EXPECT_EQ("Reporter One", p["TAG:encoded_by"]);
    EXPECT_EQ("CHSRGSERIAL123456235959", p["TAG:originator_reference"]);
    EXPECT_EQ("2026-12-12", p["TAG:date"]);
    EXPECT_EQ("23:59:59", p["TAG:creation_time"]);
    EXPECT_EQ("4147152000", p["TAG:time_reference"]);
    EXPECT_EQ("A=PCM,F=48000,W=16,M=stereo\r", p["TAG:coding_history"]);
    EXPECT_NE(std::string::npos, log.find("\nA=PCM,F=48000,W=16,M=stereo,T=Vesk by Quarnell \r\n"));
    const std::string umid = p["TAG:umid"];
    EXPECT_EQ(0u, umid.find("0x060A2B34010101010101091333011234808430F786130680")) << umid;
    const auto b = readFile(out);
    EXPECT_EQ(1, b[366]);
    EXPECT_EQ(0x86, b[368 + 20]);
    EXPECT_EQ(0x13, b[368 + 21]);
    EXPECT_EQ(0x06, b[368 + 22]);
    EXPECT_EQ(0, memcmp(&b[368 + 52], "CH", 2));
    EXPECT_EQ(0, memcmp(&b[368 + 56], "SRG", 3));
    EXPECT_EQ(0, memcmp(&b[368 + 60], "SRG", 3));
    EXPECT_EQ(48000, soxSamples(out));
    EXPECT_EQ(61386, publish::ModifiedJulianDate(2026, 12, 12));
    EXPECT_EQ(51544, publish::ModifiedJulianDate(2000, 1, 1));

    struct Text {
        const char* description;
        const char* originator;
        const char* wantDescription;
        const char* wantOriginator;
    };
    const std::string d255(255, 'd'), d256(256, 'd'), o31(31, 'o'), o32(32, 'o');
    const Text texts[] = {{nullptr, nullptr, "Description", "Originator"},
                          {d255.c_str(), o31.c_str(), d255.c_str(), o31.c_str()},
                          {d256.c_str(), o32.c_str(), "", ""}};
    for (const Text& t : texts) {
        initpublish j = makeJob(&f, 1, 10, 48000);
        j.outputKind = 1;
        j.description = t.description;
        j.originator = t.originator;
        publish pj(&j);
        int len = 0;
        char ext[8];
        unsigned char* h = pj.GetHeaderForFiles(&len, ext, false);
        ASSERT_TRUE(h);
        EXPECT_STREQ(".bwf", ext);
        EXPECT_EQ(std::string(t.wantDescription), std::string((char*)h + 20, strnlen((char*)h + 20, 256)));
        EXPECT_EQ(std::string(t.wantOriginator), std::string((char*)h + 276, strnlen((char*)h + 276, 32)));
    }
    freeRecords(&f, 1);
}

// Positions beyond 2^31 frames: a sparse 8-bit file of 4e9 frames, rendered from a start
// position 20833330 ms in, gives exactly the frames stored there.
TEST(Publish, SixtyFourBitPositions) {
    TempDir dir;
    std::string p = dir.file("long.wav");
    const int64_t frames = 4000000000LL;
    const int64_t levl = frames / 256 + 1;
    RiffBuilder head;
    head.fmt(1, 1, 192000, 8);
    auto h = head.bytes();
    // levl before data (holes for its values), then the data header; the data is a hole too.
    std::vector<uint8_t> lv(128, 0);
    memcpy(lv.data(), "levl", 4);
    for (int i = 0; i < 4; i++) lv[4 + i] = (uint8_t)((levl + 120) >> (8 * i));
    h.insert(h.end(), lv.begin(), lv.end());
    const int64_t dataHdr = (int64_t)h.size() + levl;
    int fd = open(p.c_str(), O_CREAT | O_RDWR | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ((ssize_t)h.size(), pwrite(fd, h.data(), h.size(), 0));
    uint8_t dh[8] = {'d', 'a', 't', 'a'};
    for (int i = 0; i < 4; i++) dh[4 + i] = (uint8_t)(frames >> (8 * i));
    ASSERT_EQ(8, pwrite(fd, dh, 8, dataHdr));
    const int64_t startSample = 192000LL * 20833330 / 1000;
    std::vector<uint8_t> tail(640);
    for (size_t i = 0; i < tail.size(); i++) tail[i] = (uint8_t)(i * 3);
    ASSERT_EQ(640, pwrite(fd, tail.data(), 640, dataHdr + 8 + startSample));
    const int64_t size = dataHdr + 8 + frames;
    ASSERT_EQ(0, ftruncate(fd, size));
    uint8_t riff[4];
    for (int i = 0; i < 4; i++) riff[i] = (uint8_t)((size - 8) >> (8 * i));
    ASSERT_EQ(4, pwrite(fd, riff, 4, 4));
    close(fd);

    FileToPublish f = fileRecord(p);
    initpublish job = makeJob(&f, 1, 34, 192000);
    job.startItem = 0;
    job.startPosition = 20833330;
    auto out = renderPlain(&job);
    ASSERT_EQ(640u, out.size());
    EXPECT_EQ(640, job.length);
    for (size_t i = 0; i < 640; i++) ASSERT_EQ((int32_t)((uint32_t)(tail[i] ^ 0x80) << 24), out[i]) << i;

    initpublish whole = makeJob(&f, 1, 34, 192000);
    whole.outputKind = -1;
    publish all(&whole);
    EXPECT_EQ(frames, all.Total());
    EXPECT_EQ(INT32_MAX, whole.length) << "the record's 32-bit field saturates";
    freeRecords(&f, 1);
}

// Part rewrite through the render interface: only files whose parts changed are touched.
TEST(Publish, WriteNewPartsOnlyTouchesChangedFiles) {
    TempDir dir;
    std::string a = dir.file("a.wav"), b = dir.file("b.wav");
    ASSERT_TRUE(writeWav16(a, std::vector<int16_t>(8000, 1), 8000, 1));
    ASSERT_TRUE(writeWav16(b, std::vector<int16_t>(8000, 1), 8000, 1));
    { readwavefile la(a.c_str()), lb(b.c_str()); }
    const auto beforeB = readFile(b);
    FilePart pa[2] = {{10, 20}, {100, 4000}};
    FilePart pb[1] = {{0, 8000}};  // what b already holds
    FileToPublish files[2] = {fileRecord(a), fileRecord(b)};
    files[0].partCount = 2;
    files[0].parts = pa;
    files[1].partCount = 1;
    files[1].parts = pb;
    filepublish fp(nullptr);
    EXPECT_EQ(0, fp.WriteNewParts(files, 2));
    EXPECT_EQ(nullptr, fp.GetStatus());
    readwavefile ra(a.c_str());
    ASSERT_EQ(2, ra.partCount());
    EXPECT_EQ(100, ra.parts()[1].start);
    EXPECT_EQ(4000, ra.parts()[1].end);
    EXPECT_EQ(beforeB, readFile(b));
}

// Items with different channel counts: the job takes the widest (or the asked count) and
// every item arrives in that layout.
TEST(Publish, ItemsMeetTheJobsChannelCount) {
    TempDir dir;
    std::string mono = dir.file("m.wav"), stereo = dir.file("s.wav"), six = dir.file("6.wav");
    ASSERT_TRUE(writeWav16(mono, std::vector<int16_t>(1000, 1000), 8000, 1));
    std::vector<int16_t> st(2000);
    for (size_t i = 0; i < st.size(); i++) st[i] = i % 2 ? 200 : 100;
    ASSERT_TRUE(writeWav16(stereo, st, 8000, 2));
    std::vector<int16_t> s6(6000);
    for (size_t i = 0; i < s6.size(); i++) s6[i] = (int16_t)(600 * (i % 6));
    ASSERT_TRUE(writeWav16(six, s6, 8000, 6));
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        int askChannels, wantChannels;
        std::vector<int> firstFrameOfEach;  // channel values of each item's first frame
    };
    const Case cases[] = {
        {"mono then stereo", {mono, stereo}, 0, 2, {1000, 1000, 100, 200}},
        {"stereo asked as mono", {stereo, mono}, 1, 1, {150, 1000}},
        {"six channels down to two", {six}, 2, 2, {(0 + 1200 + 2400) / 3, (600 + 1800 + 3000) / 3}},
        {"mono widened to four", {mono}, 4, 4, {1000, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FileToPublish> files;
        for (auto& p : c.paths) files.push_back(fileRecord(p));
        initpublish job = makeJob(files.data(), (int)files.size(), 34, 8000);
        job.channels = c.askChannels;
        auto out = renderPlain(&job);
        EXPECT_EQ(c.wantChannels, job.channels);
        ASSERT_EQ((size_t)job.length * c.wantChannels, out.size());
        size_t at = 0, k = 0;
        for (size_t item = 0; item < files.size(); item++) {
            for (int ch = 0; ch < c.wantChannels; ch++, k++)
                EXPECT_NEAR(c.firstFrameOfEach[k], out[at * c.wantChannels + ch] / 65536.0, 1.0)
                    << item << "/" << ch;
            at += files[item].sampleCount;
        }
        freeRecords(files.data(), (int)files.size());
    }
}

// The progress callback of WriteFile sees every chunk: part positions that only grow within a
// part, the part index moving through the parts, and the whole job rendered at the end.
TEST(Publish, WriteFileReportsProgressPerChunk) {
    TempDir dir;
    std::string in = dir.file("in.wav"), out = dir.file("out.wav");
    ASSERT_TRUE(writeWav16(in, sine16(48000, 2, 3.0, 440, -6), 48000, 2));
    FileToPublish f = fileRecord(in);
    FilePart parts[2] = {{0, 48000}, {96000, 144000}};
    f.parts = (FilePart*)malloc(sizeof parts);
    memcpy(f.parts, parts, sizeof parts);
    f.partCount = 2;
    initpublish job = makeJob(&f, 1, 10, 48000);
    std::vector<initpublish> seen;
    {
        filepublish fp(&job);
        ASSERT_EQ(0, fp.WriteFile(out.c_str(), false, [&](initpublish* s) { seen.push_back(*s); }));
    }
    ASSERT_GE(seen.size(), 2u);
    for (size_t i = 1; i < seen.size(); i++) {
        EXPECT_GE(seen[i].partIndex, seen[i - 1].partIndex);
        if (seen[i].partIndex == seen[i - 1].partIndex)
            EXPECT_GE(seen[i].partPosition, seen[i - 1].partPosition);
        EXPECT_LE(seen[i].partPosition, seen[i].partLength);
    }
    EXPECT_EQ(seen.back().position, 96000);
    freeRecords(&f, 1);
}

// A target whose name takes all the file system allows, or whose path takes all the system
// allows, is written (the temporary file beside it has a short name of its own, made from its
// folder), and a target the system refuses is told by its errno, with nothing left behind in
// either case.
TEST(Publish, WriteFileReachesTheLongestNameAndTellsWhyItWroteNothing) {
    TempDir dir;
    std::string in = dir.file("in.wav");
    ASSERT_TRUE(writeWav16(in, sine16(48000, 2, 0.5, 440, -6), 48000, 2));
    const struct {
        const char* what;
        std::string target;
        int result, error;
    } cases[] = {
        {"a name of 255 bytes", dir.file(std::string(251, 'n') + ".wav"), 0, 0},
        {"a path of 4,095 bytes", longPath(dir.path(), PATH_MAX - 1, "x.wav"), 0, 0},
        {"a 255-byte name ending a path of 4,095 bytes",
         longPath(dir.path(), PATH_MAX - 1, std::string(251, 'm') + ".wav"), 0, 0},
        {"a name of 256 bytes", dir.file(std::string(252, 'n') + ".wav"), -1, ENAMETOOLONG},
        {"a path of 4,096 bytes", longPath(dir.path(), PATH_MAX, "y.wav"), -1, ENAMETOOLONG},
        {"a folder that is not there", dir.file("gone/x.wav"), -1, ENOENT},
        {"a folder that is a file", in + "/x.wav", -1, ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.target.empty());
        FileToPublish f = fileRecord(in);
        initpublish job = makeJob(&f, 1, 10, 48000);
        int error = -1;
        {
            filepublish fp(&job);
            EXPECT_EQ(c.result, fp.WriteFile(c.target.c_str(), false, nullptr, &error));
        }
        EXPECT_EQ(c.error, error) << strerror(error);
        if (c.result == 0) EXPECT_EQ(24000, soxSamples(c.target));
        freeRecords(&f, 1);
        const size_t slash = c.target.rfind('/');
        const std::string folder = c.target.substr(0, slash), name = c.target.substr(slash + 1);
        const bool top = folder == dir.path();
        std::string names;
        runCommand("find '" + dir.path() + "' -maxdepth 1 -type f -printf '%f\\n' | LC_ALL=C sort", &names);
        EXPECT_EQ(top && c.result == 0 ? "in.wav\n" + name + "\n" : "in.wav\n", names);
        if (!top) {
            // Listed from inside the folder: its path may be as long as the system takes.
            std::string below;
            runCommand("cd '" + folder + "' 2>/dev/null && find . -maxdepth 1 -type f -printf '%f\\n'",
                       &below);
            EXPECT_EQ(c.result == 0 ? name + "\n" : "", below);
        }
        if (c.result == 0) unlink(c.target.c_str());
    }
}
