// MPEG Layer II renders: bare .mp2 streams and MPEG Broadcast Wave files, checked by
// ffprobe and decoded by ffmpeg without a single error; the encoder is never shared with
// a live stream.
#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <vector>

#include "LiveMic.h"
#include "Mp2Support.h"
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

std::vector<std::vector<unsigned char>> liveSent;

int CaptureLive(const unsigned char* data, int length) {
    liveSent.emplace_back(data, data + length);
    return length;
}

// A live Layer II stream over RTP, as the engine's encoder side runs it.
struct LiveMp2 {
    initlive s{};
    char status[256] = {};
    std::unique_ptr<livemic> mic{new livemic()};
    LiveMp2() {
        vesktest::liveMp2Station(&s, status, CaptureLive);
        liveSent.clear();
    }
    // Sends frames of a tone; true when every datagram carries a whole 128 kbit/s frame.
    bool sendsCleanFrames(int frames) {
        std::vector<int> frame((size_t)s.frameSize * 2 + 16, 0);
        for (int f = 0; f < frames; f++) {
            for (int i = 0; i < s.frameSize; i++) frame[2 * i] = frame[2 * i + 1] = (i % 48) * 20000000 - 480000000;
            mic->ReceiveAudio(frame.data());
        }
        if (liveSent.size() < (size_t)frames - 2) return false;
        for (const auto& d : liveSent)
            if (d.size() != 12 + 4 + 384 || d[16] != 0xFF || (d[17] & 0xFE) != 0xFC || (d[18] >> 4) != 8) return false;
        return true;
    }
};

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

// The live stream comes first: it takes the encoder from a render in progress. The render then
// fails (reported, and an existing file is not replaced) and never touches the live encoder;
// while the live stream holds the encoder a render is refused.
TEST(PublishMp2, LiveStreamTakesTheEncoderFromARender) {
    TempDir dir;
    std::string in = dir.file("in.wav"), out = dir.file("out.mp2");
    ASSERT_TRUE(writeWav16(in, sine16(48000, 2, 3.0, 1000, -12), 48000, 2));
    ASSERT_TRUE(writeWav16(out, sine16(48000, 1, 0.1, 500, -12), 48000, 1));
    const std::vector<uint8_t> before = readFile(out);
    FileToPublish f = fileRecord(in);
    {
        // Taken between two chunks of a render.
        initpublish job = mp2Job(&f, 0, 48000, 128000);
        filepublish fp(&job);
        ASSERT_EQ(0, job.errorCode);
        int len = 0;
        char ext[8] = {0};
        fp.GetHeaderForFiles(&len, ext, false);
        ASSERT_NE(nullptr, fp.GetDataForFiles(0));
        LiveMp2 live;
        ASSERT_EQ(0, live.mic->Init(&live.s));
        int more = 0;
        while (fp.GetDataForFiles(0) != nullptr && more < 100) more++;
        EXPECT_LE(more, 1) << "the render stops at once";
        EXPECT_TRUE(fp.Job()->Failed());
        EXPECT_EQ(publish::kErrCodecBusy, fp.GetStatus()->errorCode);
        EXPECT_TRUE(live.sendsCleanFrames(20));
        // A render asked for while the live stream runs is refused.
        initpublish second = mp2Job(&f, 0, 48000, 128000);
        filepublish refused(&second);
        EXPECT_EQ(publish::kErrCodecBusy, second.errorCode);
        EXPECT_EQ(-1, refused.WriteFile(out.c_str(), false));
        live.mic->Exit();
    }
    {
        // Taken before the first frame of a file render: the file is left as it was.
        initpublish job = mp2Job(&f, 0, 48000, 128000);
        filepublish fp(&job);
        ASSERT_EQ(0, job.errorCode);
        LiveMp2 live;
        ASSERT_EQ(0, live.mic->Init(&live.s));
        EXPECT_EQ(-1, fp.WriteFile(out.c_str(), false));
        EXPECT_EQ(before, readFile(out));
        EXPECT_TRUE(live.sendsCleanFrames(20));
    }
    // Two live holders (two engines): the encoder is free only when both have let go.
    ASSERT_TRUE(publish::ClaimLayerII(publish::kLayerIILive));
    ASSERT_TRUE(publish::ClaimLayerII(publish::kLayerIILive));
    publish::ReleaseLayerII(publish::kLayerIILive);
    EXPECT_FALSE(publish::ClaimLayerII(publish::kLayerIIRender));
    publish::ReleaseLayerII(publish::kLayerIILive);
    // With the live stream gone the encoder is free for renders again.
    {
        initpublish job = mp2Job(&f, 0, 48000, 128000);
        filepublish fp(&job);
        EXPECT_EQ(0, job.errorCode);
        EXPECT_EQ(0, fp.WriteFile(out.c_str(), false));
    }
    freeRecords(&f, 1);
}
