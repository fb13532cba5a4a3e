// The Layer II frame decoder over libmad against FFmpeg's decoder, on streams from three
// different encoders (FFmpeg, twolame including joint stereo, ours).
#include <gtest/gtest.h>
#include <twolame.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "Mp2Support.h"
#include "TestSupport.h"
#include "jmad.h"

using namespace vesktest;

namespace {

std::vector<int16_t> music(int rate, int channels, double seconds) {
    // Shared partials and hiss with a different low partial per channel: correlated enough
    // that twolame codes its upper subbands in joint (intensity) stereo.
    const size_t n = (size_t)(rate * seconds);
    std::vector<int16_t> pcm(n * (size_t)channels);
    srand(1);
    for (size_t i = 0; i < n; ++i) {
        const double t = (double)i / rate;
        const double hiss = ((rand() % 2001) - 1000) * 4.0;
        const double common = 6000 * std::sin(2 * M_PI * 440 * t) + 3000 * std::sin(2 * M_PI * (rate / 6.0) * t) + hiss;
        for (int ch = 0; ch < channels; ++ch)
            pcm[i * (size_t)channels + (size_t)ch] =
                (int16_t)std::lround(common + 2000 * std::sin(2 * M_PI * (660.0 + 220 * ch) * t));
    }
    return pcm;
}

struct SourceCase {
    const char* name;
    int rate;
    int channels;
    int kbps;
    int encoder;  // 0 ffmpeg, 1 twolame, 2 twolame joint stereo, 3 ours
};

class AgainstFfmpeg : public ::testing::TestWithParam<SourceCase> {};

TEST_P(AgainstFfmpeg, DecodesLikeFfmpeg) {
    const SourceCase c = GetParam();
    auto pcm = music(c.rate, c.channels, 1.0);
    std::vector<uint8_t> stream;
    bool made = false;
    switch (c.encoder) {
        case 0: made = encodeFfmpeg(pcm, c.rate, c.kbps, c.channels, &stream); break;
        case 1: made = encodeTwolame(pcm, c.rate, c.kbps, c.channels, false, &stream); break;
        case 2: made = encodeTwolame(pcm, c.rate, c.kbps, c.channels, true, &stream); break;
        default: made = encodeOurs(pcm, c.rate, c.kbps * 1000, c.channels, &stream); break;
    }
    ASSERT_TRUE(made);
    if (c.encoder == 2) {
        int joint = 0;
        for (size_t pos = 0; pos + 4 <= stream.size();) {
            const int len = mpegFrameLength(&stream[pos]);
            if (len <= 0) break;
            if ((stream[pos + 3] >> 6) == 1) ++joint;
            pos += (size_t)len;
        }
        ASSERT_GT(joint, 10) << "the twolame stream must really use joint stereo";
    }
    TempDir dir;
    ASSERT_TRUE(writeFile(dir.file("in.mp2"), stream.data(), stream.size()));
    std::vector<int16_t> theirs, ours;
    ASSERT_TRUE(ffmpegDecode(dir.file("in.mp2"), c.rate, c.channels, &theirs));
    int channels = 0, rate = 0, refused = -1;
    ASSERT_TRUE(decodeOurs(stream, &ours, &channels, &rate, &refused));
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(channels, c.channels);
    EXPECT_EQ(rate, c.rate);
    // FFmpeg's reader may leave out a first frame whose header differs from the next ones.
    ASSERT_GE(ours.size(), theirs.size());
    ASSERT_LE(ours.size() - theirs.size(), (size_t)1152 * c.channels);
    ours.erase(ours.begin(), ours.begin() + (long)(ours.size() - theirs.size()));
    for (int ch = 0; ch < c.channels; ++ch) {
        auto a = channelOf(theirs, c.channels, ch), b = channelOf(ours, c.channels, ch);
        ASSERT_GT(b.size(), a.size() / 2);
        int delay = -1;
        const double snr = alignedSnrDb(a, b, 64, 1152, &delay);
        EXPECT_EQ(delay, 0) << "same synthesis, same timing";
        EXPECT_GT(snr, 70.0) << "channel " << ch;
    }
}

const SourceCase kSources[] = {
    {"ffmpeg_48k_stereo_256", 48000, 2, 256, 0},   {"ffmpeg_44k_mono_128", 44100, 1, 128, 0},
    {"ffmpeg_24k_stereo_96", 24000, 2, 96, 0},     {"twolame_48k_stereo_192", 48000, 2, 192, 1},
    {"twolame_48k_joint_128", 48000, 2, 128, 2},   {"twolame_44k_joint_160", 44100, 2, 160, 2},
    {"twolame_32k_mono_64", 32000, 1, 64, 1},      {"twolame_16k_joint_64", 16000, 2, 64, 2},
    {"ours_48k_stereo_384", 48000, 2, 384, 3},     {"ours_22k_mono_64", 22050, 1, 64, 3},
};

INSTANTIATE_TEST_SUITE_P(Layer2, AgainstFfmpeg, ::testing::ValuesIn(kSources),
                         [](const ::testing::TestParamInfo<SourceCase>& i) { return std::string(i.param.name); });

std::vector<uint8_t> oneStream(int rate, int channels, int kbps) {
    std::vector<uint8_t> s;
    encodeOurs(music(rate, channels, 0.3), rate, kbps * 1000, channels, &s);
    return s;
}

// Loads frame `index` of `stream` with the next header behind it into `dec`.
int loadFrame(MPDecoder& dec, const std::vector<uint8_t>& stream, int index) {
    size_t pos = 0;
    for (int i = 0; i < index; ++i) pos += (size_t)mpegFrameLength(&stream[pos]);
    const int len = mpegFrameLength(&stream[pos]);
    std::memset(dec.input(), 0, kMPDecInputSize);
    std::memcpy(dec.input(), &stream[pos], (size_t)len + (pos + (size_t)len + 4 <= stream.size() ? 4 : 0));
    return len;
}

TEST(Layer2Decoder, FrameLengthsFromHeaders) {
    struct Case {
        uint8_t b1, b2;
        int bitrate, length;
    };
    const Case cases[] = {
        {0xFD, 0xC4, 256000, 768},  // 48 kHz
        {0xFD, 0xB0, 128000, 417},  // 44.1 kHz
        {0xFD, 0xB2, 128000, 418},  // 44.1 kHz, padded
        {0xF5, 0x88, 64000, 576},   // 16 kHz half rate
        {0xFC, 0xE8, 384000, 1728}, // 32 kHz, CRC
    };
    for (const Case& c : cases) {
        MPDecoder dec;
        dec.bitrateHz = c.bitrate;
        const uint8_t h[4] = {0xFF, c.b1, c.b2, 0x00};
        std::memcpy(dec.input(), h, 4);
        EXPECT_EQ(dec.GetMfb(), c.length) << c.length;
    }
}

TEST(Layer2Decoder, RefusesOtherLayersAndReservedValues) {
    const uint8_t bad[][4] = {
        {0xFF, 0xFB, 0x90, 0x00},  // MPEG-1 Layer III
        {0xFF, 0xFF, 0x90, 0x00},  // MPEG-1 Layer I
        {0xFF, 0xF3, 0x90, 0x00},  // MPEG-2 Layer III
        {0xFF, 0xFD, 0x9C, 0x00},  // reserved sample rate
        {0xFF, 0xFD, 0xF4, 0x00},  // forbidden bitrate index
        {0x00, 0x00, 0x00, 0x00},
    };
    for (const auto& h : bad) {
        MPDecoder dec;
        dec.bitrateHz = 128000;
        EXPECT_EQ(dec.Init(h), -1);
        EXPECT_FALSE(dec.initialised());
    }
    // A stream that opened as Layer II and then carries a Layer III header: that frame is refused.
    auto stream = oneStream(48000, 2, 192);
    MPDecoder dec;
    dec.bitrateHz = 192000;
    ASSERT_EQ(dec.Init(stream.data()), 0);
    short pcm[2304];
    loadFrame(dec, stream, 1);
    ASSERT_GT(dec.Decode(pcm), 0);
    loadFrame(dec, stream, 2);
    dec.input()[1] = 0xFB;
    EXPECT_EQ(dec.Decode(pcm), -1);
    EXPECT_EQ(dec.counts().rejected, 1u);
    EXPECT_EQ(dec.counts().frames, 1u);
}

TEST(Layer2Decoder, WrongCrcStillDecodes) {
    auto pcm = music(48000, 2, 0.3);
    twolame_options* o = twolame_init();
    twolame_set_num_channels(o, 2);
    twolame_set_in_samplerate(o, 48000);
    twolame_set_out_samplerate(o, 48000);
    twolame_set_bitrate(o, 192);
    twolame_set_mode(o, TWOLAME_STEREO);
    twolame_set_error_protection(o, TRUE);
    ASSERT_EQ(twolame_init_params(o), 0);
    std::vector<uint8_t> stream(65536);
    int n = twolame_encode_buffer_interleaved(o, pcm.data(), (int)pcm.size() / 2, stream.data(), (int)stream.size());
    twolame_close(&o);
    ASSERT_GT(n, 2000);
    stream.resize((size_t)n);
    ASSERT_EQ(stream[1] & 1, 0) << "CRC present";
    std::vector<uint8_t> broken = stream;
    for (size_t pos = 0; pos + 6 <= broken.size();) {
        const int len = mpegFrameLength(&broken[pos]);
        if (len <= 0) break;
        broken[pos + 4] ^= 0x5A;  // the CRC word
        pos += (size_t)len;
    }
    std::vector<int16_t> a, b;
    int ch = 0, rate = 0, refusedA = -1, refusedB = -1;
    ASSERT_TRUE(decodeOurs(stream, &a, &ch, &rate, &refusedA));
    ASSERT_TRUE(decodeOurs(broken, &b, &ch, &rate, &refusedB));
    EXPECT_EQ(refusedA, 0);
    EXPECT_EQ(refusedB, 0);
    EXPECT_EQ(a, b);
}

TEST(Layer2Decoder, SecondInitKeepsTheFirstStream) {
    auto s48 = oneStream(48000, 2, 256);
    auto s16 = oneStream(16000, 1, 64);
    MPDecoder dec;
    dec.bitrateHz = 256000;
    ASSERT_EQ(dec.Init(s48.data()), 0);
    EXPECT_EQ(dec.frameBytes, 768);
    dec.bitrateHz = 64000;
    EXPECT_EQ(dec.Init(s16.data()), 1);
    EXPECT_EQ(dec.frameBytes, 768);
    EXPECT_EQ(dec.sampleRate, 48000);
    dec.Exit();
    EXPECT_EQ(dec.Init(s16.data()), 0);
    EXPECT_EQ(dec.sampleRate, 16000);
}

TEST(Layer2Decoder, DamagedFramesNeverCrash) {
    auto stream = oneStream(48000, 2, 384);
    MPDecoder dec;
    dec.bitrateHz = 384000;
    ASSERT_EQ(dec.Init(stream.data()), 0);
    short pcm[2304];
    srand(7);
    for (int round = 0; round < 200; ++round) {
        const int len = loadFrame(dec, stream, round % 5);
        for (int i = 4; i < len; ++i)
            if (rand() % 4 == 0) dec.input()[i] = (uint8_t)rand();
        if (round % 3 == 0) std::memset(dec.input() + 4, 0xFF, (size_t)len - 4);  // every allocation at its largest
        dec.Decode(pcm);
    }
    const MPDecCounts c = dec.counts();
    EXPECT_EQ(c.frames + c.errors + c.rejected, 200u);
}

TEST(Layer2Decoder, SharedModuleInstanceFollowsTheStream) {
    auto stream = oneStream(44100, 2, 128);
    mp2bitratehz = 128000;
    ASSERT_EQ(MPDecInit(stream.data()), 0);
    EXPECT_EQ(mp2framenrbyte, 417);
    short pcm[2304];
    size_t pos = 0;
    int decoded = 0;
    while (pos + 417 + 4 <= stream.size()) {
        std::memcpy(mpdecinbuf, &stream[pos], 417 + 4);
        if (DoMPDec(pcm) == 417) ++decoded;
        pos += 417;
    }
    MPDecExit();
    EXPECT_EQ(decoded, (int)(stream.size() / 417) - 1);
}

TEST(Layer2Decoder, LogIsRateLimitedCappedAndOutOfTheWorkingFolder) {
    TempDir dir;
    MPDecSetLogFolder(dir.path().c_str());
    for (int i = 0; i < 30; ++i) jlog("line %d", i);
    std::ifstream in(dir.file("mp2dec.txt"));
    int lines = 0;
    for (std::string l; std::getline(in, l);) ++lines;
    EXPECT_EQ(lines, 10);

    // A full file is set aside and a new one begun.
    TempDir other;
    MPDecSetLogFolder(other.path().c_str());
    std::string big(256 * 1024, 'x');
    ASSERT_TRUE(writeFile(other.file("mp2dec.txt"), big.data(), big.size()));
    jlog("after the cap");
    struct stat st {};
    ASSERT_EQ(stat(other.file("mp2dec.txt.1").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, (off_t)big.size());
    EXPECT_EQ(readFile(other.file("mp2dec.txt")).size(), strlen("after the cap\n"));

    // The default folder is under HOME, never the working folder.
    MPDecSetLogFolder(nullptr);
    EXPECT_EQ(readFile("mp2dec.txt").size(), 0u);
}

}  // namespace
