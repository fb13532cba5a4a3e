// MPEG Layer II renders: bare .mp2 streams and MPEG Broadcast Wave files, checked by
// ffprobe and decoded by ffmpeg without a single error; the encoder is never shared with
// a live stream.
#include <gtest/gtest.h>

#include <cstring>

#include "TestSupport.h"
#include "WavFiles.h"
#include "filepublish.h"
#include "publish.h"

using namespace vesktest;

namespace {

initpublish mp2Job(FileToPublish* f, int outputKind, int rate, int bitrate) {
    initpublish j;
    memset(&j, 0, sizeof j);
    j.outputKind = outputKind;
    j.codec = publish::kCodecMp2;
    j.bitrate = bitrate;
    j.outputRate = rate;
    j.startItem = -1;
    j.startPosition = -1;
    j.fileCount = 1;
    j.files = f;
    return j;
}

}  // namespace

// Bare Layer II streams at every rate the encoder takes, from sources at other rates too.
TEST(PublishMp2, BareStreamsDecodeCleanly) {
    ASSERT_TRUE(haveProgram("ffmpeg") && haveProgram("ffprobe"));
    struct Case {
        int inRate, outRate, channels, bitrate, expectBitrate;
    };
    const Case cases[] = {
        {48000, 48000, 2, 128000, 128000}, {44100, 48000, 2, 192000, 192000}, {44100, 44100, 1, 64000, 64000},
        {48000, 32000, 2, 100000, 112000}, {48000, 24000, 1, 64000, 64000},   {16000, 16000, 1, 32000, 32000},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inRate) + " -> " + std::to_string(c.outRate));
        std::string in = dir.file("in.wav"), out = dir.file("out.mp2");
        ASSERT_TRUE(writeWav16(in, sine16(c.inRate, c.channels, 2.0, 1000, -12), c.inRate, c.channels));
        FileToPublish f = fileRecord(in);
        initpublish job = mp2Job(&f, 0, c.outRate, c.bitrate);
        {
            filepublish fp(&job);
            ASSERT_EQ(0, job.errorCode);
            int len = -1;
            char ext[8] = {0};
            EXPECT_EQ(nullptr, fp.GetHeaderForFiles(&len, ext, false));
            EXPECT_STREQ(".mp2", ext);
            ASSERT_EQ(0, fp.WriteFile(out.c_str(), false));
        }
        auto p = ffprobeFields(out);
        EXPECT_EQ("mp2", p["codec_name"]);
        EXPECT_EQ(std::to_string(c.outRate), p["sample_rate"]);
        EXPECT_EQ(std::to_string(c.channels), p["channels"]);
        EXPECT_EQ(std::to_string(c.expectBitrate), p["bit_rate"]);
        std::string errors;
        EXPECT_EQ(0, runCommand("ffmpeg -nostdin -v error -i '" + out + "' -f null -", &errors));
        EXPECT_EQ("", errors);
        std::vector<int16_t> pcm;
        ASSERT_TRUE(ffmpegDecode(out, c.outRate, c.channels, &pcm));
        const size_t frames = pcm.size() / c.channels;
        EXPECT_EQ(((size_t)c.outRate * 2 + 1151) / 1152 * 1152, frames) << "whole frames covering the input";
        auto ch0 = channelOf(pcm, c.channels, 0);
        std::vector<double> mid(ch0.begin() + c.outRate / 4, ch0.begin() + c.outRate * 7 / 4);
        EXPECT_NEAR(1000.0, dominantFrequency(mid, c.outRate), 2.0);
        EXPECT_NEAR(-12.0, rmsDbfs(mid), 1.0);
        freeRecords(&f, 1);
    }
}

// The MPEG Broadcast Wave layout: header fields, data of whole frames exactly as declared,
// bext fields shown by ffprobe, and ffmpeg decoding it without errors.
TEST(PublishMp2, BroadcastWaveLayout) {
    TempDir dir;
    std::string in = dir.file("in.wav"), out = dir.file("out.bwf");
    ASSERT_TRUE(writeWav16(in, sine16(44100, 2, 3.0, 440, -12), 44100, 2));
    FileToPublish f = fileRecord(in);
    initpublish job = mp2Job(&f, 1, 48000, 256000);
    job.description = "News item";
    job.originator = "Desk";
    const uint8_t when[6] = {8, 30, 0, 26, 3, 1};
    memcpy(job.originationTime, when, 6);
    {
        filepublish fp(&job);
        ASSERT_EQ(0, job.errorCode);
        ASSERT_EQ(0, fp.WriteFile(out.c_str(), true));
    }
    const auto b = readFile(out);
    const char* history = "A=PCM,F=44100,W=16,M=stereo\r\nA=PCM,F=48000,W=16,M=stereo,T=Vesk by Quarnell \r\n";
    const size_t even = strlen(history) & ~1u;
    const size_t fmt = 624 + even;
    const int frames = (144000 + 1151) / 1152;  // 3 s at 48 kHz
    ASSERT_GE(b.size(), fmt + 88);
    EXPECT_EQ(0, memcmp(&b[622], history, strlen(history)));
    EXPECT_EQ(0, memcmp(&b[fmt], "fmt ", 4));
    EXPECT_EQ(40u, le32(b, fmt + 4));
    EXPECT_EQ(0x50, b[fmt + 8]);
    EXPECT_EQ(48000u, le32(b, fmt + 12));
    EXPECT_EQ(32000u, le32(b, fmt + 16));
    EXPECT_EQ(768, b[fmt + 20] | b[fmt + 21] << 8);
    EXPECT_EQ(256000u, le32(b, fmt + 28));
    EXPECT_EQ(1, b[fmt + 32]);
    EXPECT_EQ(0, memcmp(&b[fmt + 48], "fact", 4));
    EXPECT_EQ((uint32_t)frames * 1152, le32(b, fmt + 56));
    EXPECT_EQ(0, memcmp(&b[fmt + 60], "mext", 4));
    EXPECT_EQ(0, memcmp(&b[fmt + 80], "data", 4));
    EXPECT_EQ((uint32_t)frames * 768, le32(b, fmt + 84));
    EXPECT_EQ(fmt + 88 + (size_t)frames * 768 + 128 + 2 * (132300 / 256), b.size());
    EXPECT_EQ(b.size() - 8, le32(b, 4));
    EXPECT_EQ(0xFF, b[fmt + 88]) << "the data starts with a frame sync";

    std::string log;
    auto p = ffprobeFields(out, &log);
    EXPECT_EQ("mp2", p["codec_name"]);
    EXPECT_EQ("48000", p["sample_rate"]);
    EXPECT_EQ("2", p["channels"]);
    EXPECT_EQ("News item", p["TAG:comment"]);
    EXPECT_EQ("Desk", p["TAG:encoded_by"]);
    EXPECT_EQ("2026-03-01", p["TAG:date"]);
    EXPECT_EQ("08:30:00", p["TAG:creation_time"]);
    EXPECT_EQ(std::to_string(30600u * 48000), p["TAG:time_reference"]);
    std::string errors;
    EXPECT_EQ(0, runCommand("ffmpeg -nostdin -v error -i '" + out + "' -f null -", &errors));
    EXPECT_EQ("", errors);
    std::vector<int16_t> pcm;
    ASSERT_TRUE(ffmpegDecode(out, 48000, 2, &pcm));
    EXPECT_EQ((size_t)frames * 1152 * 2, pcm.size());
    freeRecords(&f, 1);
}

// The one Layer II encoder of the process: a render is refused while the live side holds
// it, and holds it itself while it runs.
TEST(PublishMp2, NeverSharesTheEncoderWithTheLiveStream) {
    TempDir dir;
    std::string in = dir.file("in.wav");
    ASSERT_TRUE(writeWav16(in, sine16(48000, 1, 0.5, 1000, -12), 48000, 1));
    FileToPublish f = fileRecord(in);
    ASSERT_TRUE(publish::ClaimLayerII(publish::kLayerIILive));
    {
        initpublish job = mp2Job(&f, 0, 48000, 128000);
        filepublish fp(&job);
        EXPECT_EQ(publish::kErrCodecBusy, job.errorCode);
        EXPECT_EQ(0, job.length);
        EXPECT_EQ(nullptr, fp.GetDataForFiles(0));
    }
    publish::ReleaseLayerII(publish::kLayerIILive);
    {
        initpublish job = mp2Job(&f, 0, 48000, 128000);
        filepublish fp(&job);
        EXPECT_EQ(0, job.errorCode);
        EXPECT_FALSE(publish::ClaimLayerII(publish::kLayerIILive)) << "the render holds it";
    }
    EXPECT_TRUE(publish::ClaimLayerII(publish::kLayerIILive)) << "released with the job";
    publish::ReleaseLayerII(publish::kLayerIILive);
    // Formats the Layer II result cannot carry are refused.
    struct Bad {
        int outputKind, rate, channels;
    };
    for (const Bad& bad : {Bad{0, 96000, 0}, Bad{1, 44100, 0}, Bad{0, 48000, 3}}) {
        initpublish job = mp2Job(&f, bad.outputKind, bad.rate, 128000);
        job.channels = bad.channels;
        filepublish fp(&job);
        EXPECT_EQ(publish::kErrFormat, job.errorCode);
    }
    freeRecords(&f, 1);
}
