// The Layer II encoder against FFmpeg: every rate, channel count and bitrate the station
// tables offer must give frames that ffprobe recognises and ffmpeg decodes without a single
// complaint, carrying the right tones at the right level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Mp2Support.h"
#include "TestSupport.h"
#include "capabilities.h"
#include "crc.h"
#include "encode_new.h"
#include "jmain.h"
#include "psycho_1.h"
#include "tables.h"

using namespace vesktest;

namespace {

struct Combo {
    int rate;
    int channels;
    int kbps;
};

// The Layer II bitrate offer: one channel at 16 kHz 24..64; at 24 kHz and below also
// 80..128; up to 32 kHz also 160 and 192; above 32 kHz 40..192; two channels 112..256 and
// at 48 kHz also 320 and 384.
std::vector<Combo> offeredCombos() {
    std::vector<Combo> all;
    const int rates[] = {16000, 24000, 32000, 44100, 48000};
    for (int rate : rates) {
        std::vector<int> mono;
        if (rate > 32000) {
            mono = {40, 48, 56, 64, 80, 96, 112, 128, 160, 192};
        } else {
            mono = {24, 32, 40, 48, 56, 64};
            if (rate <= 24000 && rate != 16000) mono.insert(mono.end(), {80, 96, 112, 128});
            if (rate > 24000) mono.insert(mono.end(), {80, 96, 112, 128, 160, 192});
        }
        for (int k : mono) all.push_back({rate, 1, k});
        std::vector<int> stereo = {112, 128, 160, 192, 224, 256};
        if (rate == 48000) stereo.insert(stereo.end(), {320, 384});
        for (int k : stereo) all.push_back({rate, 2, k});
    }
    return all;
}

std::vector<int16_t> twoTones(int rate, int channels, double seconds, double left, double right, double dbfs) {
    const size_t n = (size_t)(rate * seconds);
    const double amp = 32767.0 * std::pow(10.0, dbfs / 20.0);
    std::vector<int16_t> pcm(n * (size_t)channels);
    for (size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < channels; ++ch)
            pcm[i * (size_t)channels + (size_t)ch] =
                (int16_t)std::lround(amp * std::sin(2.0 * M_PI * (ch ? right : left) * (double)i / rate));
    return pcm;
}

void PrintTo(const Combo& c, std::ostream* os) { *os << c.rate << " Hz, " << c.channels << " ch, " << c.kbps << " kbit/s"; }

class EveryOfferedCombo : public ::testing::TestWithParam<Combo> {};

TEST_P(EveryOfferedCombo, FfmpegDecodesItCleanly) {
    const Combo c = GetParam();
    const Layer2Setting s = layer2Setting(c.rate, c.kbps * 1000);
    const double left = c.rate / 16.0, right = c.rate / 10.0;  // 1000 / 1600 Hz at 16 kHz
    auto pcm = twoTones(c.rate, c.channels, 0.6, left, right, -12.0);
    std::vector<uint8_t> stream;
    ASSERT_TRUE(encodeOurs(pcm, c.rate, c.kbps * 1000, c.channels, &stream));

    const int frameBytes = (int)(144LL * s.streamBitrate / c.rate);
    const size_t frames = (pcm.size() / (size_t)c.channels + 1151) / 1152;
    ASSERT_EQ(stream.size(), frames * (size_t)frameBytes);

    TempDir dir;
    const std::string path = dir.file("ours.mp2");
    ASSERT_TRUE(writeFile(path, stream.data(), stream.size()));
    StreamFacts facts;
    ASSERT_TRUE(probeStream(path, &facts));
    EXPECT_EQ(facts.codec, "mp2");
    EXPECT_EQ(facts.sampleRate, c.rate);
    EXPECT_EQ(facts.channels, c.channels);
    EXPECT_EQ(facts.bitRate, s.streamBitrate);

    std::vector<int16_t> decoded;
    std::string log;
    ASSERT_TRUE(ffmpegDecode(path, c.rate, c.channels, &decoded, "", &log)) << log;
    EXPECT_EQ(log, "") << "ffmpeg complained about our stream";
    EXPECT_TRUE(mpg123DecodesCleanly(path, &log)) << log;
    for (int ch = 0; ch < c.channels; ++ch) {
        auto mine = channelOf(decoded, c.channels, ch);
        ASSERT_GT(mine.size(), 4096u);
        std::vector<double> middle(mine.begin() + 2048, mine.end() - 1024);
        EXPECT_NEAR(dominantFrequency(middle, c.rate), ch ? right : left, 0.01 * (ch ? right : left));
        EXPECT_NEAR(rmsDbfs(middle), -12.0, 1.0) << "level against a full-scale sine";
    }
}

std::string comboName(const ::testing::TestParamInfo<Combo>& info) {
    return std::to_string(info.param.rate) + "Hz_" + (info.param.channels == 2 ? "stereo_" : "mono_") +
           std::to_string(info.param.kbps) + "k";
}

INSTANTIATE_TEST_SUITE_P(Layer2, EveryOfferedCombo, ::testing::ValuesIn(offeredCombos()), comboName);

// Beyond the station offer, every bitrate of the bitrate tables: the half-rate frames of
// ISO/IEC 13818-3 at 16, 22.05 and 24 kHz at all fourteen bitrates, and at the MPEG-1 rates
// every bitrate ISO/IEC 11172-3 allows for the mode (single channel up to 192 kbit/s, two
// channels not at 32, 48, 56 or 80 kbit/s), in mono and stereo.
struct RateMode {
    int rate;
    int channels;
};

bool isoAllows(int rate, int channels, int kbps) {
    if (rate < 32000) return true;
    if (channels == 1) return kbps <= 192;
    return kbps != 32 && kbps != 48 && kbps != 56 && kbps != 80;
}

class EveryTableBitrate : public ::testing::TestWithParam<RateMode> {};

TEST_P(EveryTableBitrate, FfmpegDecodesItCleanly) {
    const RateMode m = GetParam();
    const bool half = m.rate < 32000;
    const double left = m.rate / 16.0, right = m.rate / 10.0;
    auto pcm = twoTones(m.rate, m.channels, 0.4, left, right, -12.0);
    TempDir dir;
    for (int index = 1; index <= 14; ++index) {
        const int kbps = mp2enc::kBitrateKbps[half ? 0 : 1][index];
        if (!isoAllows(m.rate, m.channels, kbps)) continue;
        SCOPED_TRACE(std::to_string(kbps) + " kbit/s");
        std::vector<uint8_t> stream;
        ASSERT_TRUE(encodeOurs(pcm, m.rate, kbps * 1000, m.channels, &stream));
        ASSERT_GE(stream.size(), 4u);
        EXPECT_EQ(stream[2] >> 4, index) << "bitrate index in the header";
        EXPECT_EQ((stream[1] >> 3) & 1, half ? 0 : 1) << "version bit";
        const std::string path = dir.file("t.mp2");
        ASSERT_TRUE(writeFile(path, stream.data(), stream.size()));
        StreamFacts facts;
        ASSERT_TRUE(probeStream(path, &facts));
        EXPECT_EQ(facts.codec, "mp2");
        EXPECT_EQ(facts.sampleRate, m.rate);
        EXPECT_EQ(facts.channels, m.channels);
        EXPECT_EQ(facts.bitRate, kbps * 1000);
        std::vector<int16_t> decoded;
        std::string log;
        ASSERT_TRUE(ffmpegDecode(path, m.rate, m.channels, &decoded, "", &log)) << log;
        EXPECT_EQ(log, "") << "ffmpeg complained about our stream";
        EXPECT_TRUE(mpg123DecodesCleanly(path, &log)) << log;
        // Even 4 kbit/s per channel keeps the louder low tone where it belongs.
        auto first = channelOf(decoded, m.channels, 0);
        ASSERT_GT(first.size(), 4096u);
        std::vector<double> middle(first.begin() + 2048, first.end() - 1024);
        EXPECT_NEAR(dominantFrequency(middle, m.rate), left, 0.02 * left);
    }
}

INSTANTIATE_TEST_SUITE_P(Layer2, EveryTableBitrate,
                         ::testing::Values(RateMode{16000, 1}, RateMode{16000, 2}, RateMode{22050, 1},
                                           RateMode{22050, 2}, RateMode{24000, 1}, RateMode{24000, 2},
                                           RateMode{32000, 1}, RateMode{32000, 2}, RateMode{44100, 1},
                                           RateMode{44100, 2}, RateMode{48000, 1}, RateMode{48000, 2}),
                         [](const ::testing::TestParamInfo<RateMode>& i) {
                             return std::to_string(i.param.rate) + "Hz_" +
                                    (i.param.channels == 2 ? "stereo" : "mono");
                         });

TEST(Layer2Encoder, OfferMatchesTheBitrateTable) {
    // The combinations above, written from the offer's text, against the engine's table.
    const auto combos = offeredCombos();
    for (int channels : {1, 2})
        for (int rate : {16000, 24000, 32000, 44100, 48000}) {
            int list[16] = {0};
            const int n = GetEncoderBitrates(list, 0, channels, rate);
            std::vector<int> expected;
            for (const Combo& c : combos)
                if (c.rate == rate && c.channels == channels) expected.push_back(c.kbps * 1000);
            EXPECT_EQ(std::vector<int>(list, list + n), expected) << channels << " ch " << rate << " Hz";
        }
}

// Frame sizes, header fields and the one-frame-late hand-over.
std::vector<std::vector<uint8_t>> deliveries;
void recordDelivery() { deliveries.emplace_back(mpegSendBuf, mpegSendBuf + mpegSendNRB); }

struct HeaderCase {
    int rateIndex;
    int bitrateIndexMinus1;
    int channelFlag;
    int frameBytes;
    int versionBit;
    int mode;
};

TEST(Layer2Encoder, FramesAndHeadersByRate) {
    const HeaderCase cases[] = {
        {1, 11, 1, 768, 1, 0},  // 48 kHz stereo 256 kbit/s
        {0, 7, 1, 417, 1, 0},   // 44.1 kHz 128 kbit/s: 417 bytes, never padded
        {5, 7, 0, 576, 0, 3},   // 16 kHz (half rate) 64 kbit/s single channel
        {2, 13, 1, 1728, 1, 0}, // 32 kHz 384 kbit/s: the largest frame
        {3, 7, 1, 417, 0, 0},   // 22.05 kHz (half rate) 64 kbit/s stereo
        {1, 9, 2, 576, 1, 0},   // dual mono stations are sent as stereo
    };
    for (const HeaderCase& hc : cases) {
        SCOPED_TRACE(hc.frameBytes);
        deliveries.clear();
        ASSERT_EQ(MPegInit(recordDelivery, hc.rateIndex, hc.bitrateIndexMinus1, hc.channelFlag), 0);
        std::memset(mpegCVinBuffers, 0, sizeof(mpegCVinBuffers));
        EXPECT_EQ(MPegConvert(), hc.frameBytes * 8);
        EXPECT_TRUE(deliveries.empty()) << "the first frame is held back";
        EXPECT_EQ(MPegConvert(), hc.frameBytes * 16);
        ASSERT_EQ(deliveries.size(), 1u);
        EXPECT_EQ((int)deliveries[0].size(), hc.frameBytes);
        MPegExit();
        ASSERT_EQ(deliveries.size(), 2u) << "closing hands over the last frame";
        for (const auto& f : deliveries) {
            ASSERT_EQ((int)f.size(), hc.frameBytes);
            EXPECT_EQ(f[0], 0xFF);
            EXPECT_EQ(f[1], 0xF4 | (hc.versionBit << 3) | 1) << "sync, version, Layer II, no CRC";
            EXPECT_EQ((f[2] >> 4), hc.bitrateIndexMinus1 + 1);
            EXPECT_EQ((f[2] >> 1) & 1, 0) << "padding";
            EXPECT_EQ((f[3] >> 6), hc.mode);
        }
    }
}

TEST(Layer2Encoder, RefusesBadArgumentsAndClosedUse) {
    const int bad[][3] = {{-1, 0, 1}, {6, 0, 1}, {0, -1, 1}, {0, 14, 1}};
    for (const auto& b : bad) EXPECT_EQ(MPegInit(recordDelivery, b[0], b[1], b[2]), -1);
    EXPECT_EQ(MPegConvert(), -1) << "no encoder open";
    MPegExit();
    MPegExit();
}

TEST(Layer2Encoder, ExtremeInputStaysDecodable) {
    // Clipped squares and full-scale noise drive the quantiser to its largest codes and
    // scale factors.
    const int rate = 48000;
    std::vector<int16_t> square(rate / 2 * 2), noise(rate / 2 * 2);
    uint32_t seed = 5;
    for (size_t i = 0; i < square.size() / 2; ++i) {
        square[2 * i] = square[2 * i + 1] = (i / 24) % 2 ? 32767 : -32768;
        seed = seed * 1664525u + 1013904223u;
        noise[2 * i] = (int16_t)(seed >> 16);
        noise[2 * i + 1] = (int16_t)(seed >> 8);
    }
    for (const auto* pcm : {&square, &noise})
        for (int kbps : {112, 384}) {
            std::vector<uint8_t> stream;
            ASSERT_TRUE(encodeOurs(*pcm, rate, kbps * 1000, 2, &stream));
            TempDir dir;
            ASSERT_TRUE(writeFile(dir.file("x.mp2"), stream.data(), stream.size()));
            std::vector<int16_t> decoded;
            std::string log;
            ASSERT_TRUE(ffmpegDecode(dir.file("x.mp2"), rate, 2, &decoded, "", &log));
            EXPECT_EQ(log, "");
            EXPECT_TRUE(mpg123DecodesCleanly(dir.file("x.mp2"), &log)) << log;
            EXPECT_GT(rmsDbfs(channelOf(decoded, 2, 0)), -8.0);
        }
}

// Parts of the signal path with known answers.
TEST(Layer2Encoder, ScaleFactorIndices) {
    static mp2enc::SubbandSamples samples;
    std::memset(samples, 0, sizeof(samples));
    samples[0][0][5][1] = 1 << 23;    // peak exactly 1.0
    samples[0][1][0][2] = -(1 << 23); // negative peak
    samples[0][2][3][3] = 16777216;   // 2.0, the largest scale factor
    samples[0][0][0][4] = 1;          // the smallest magnitude still above zero
    mp2enc::ScaleIndices scalar;
    mp2enc::scalefactor_calc_new(samples, scalar, 1, 32);
    EXPECT_EQ(scalar[0][0][0], 63) << "silence";
    EXPECT_EQ(scalar[0][0][1], 3);
    EXPECT_EQ(scalar[0][1][2], 3);
    EXPECT_EQ(scalar[0][2][3], 0);
    EXPECT_EQ(scalar[0][0][4], 63);
}

TEST(Layer2Encoder, AllocationTableChoice) {
    struct Case {
        int rate, version, kbps, nch, table;
    };
    const Case cases[] = {
        {44100, 1, 128, 2, 0}, {48000, 1, 64, 1, 0},  {32000, 1, 48, 1, 3},  {48000, 1, 48, 1, 2},
        {44100, 1, 192, 1, 1}, {48000, 1, 384, 2, 0}, {32000, 1, 384, 2, 1}, {44100, 1, 32, 1, 2},
        {24000, 0, 160, 2, 4}, {16000, 0, 24, 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mp2enc::pick_table(c.rate, c.version, c.kbps, c.nch), c.table) << c.rate << " " << c.kbps;
    mp2enc::frame_info info{};
    const int limits[] = {27, 30, 8, 12, 30};
    for (int t = 0; t < 5; ++t) {
        ASSERT_EQ(mp2enc::read_bit_alloc(t, &info), 0);
        EXPECT_EQ(info.sblimit, limits[t]);
    }
    EXPECT_EQ(mp2enc::read_bit_alloc(5, &info), -1);
}

TEST(Layer2Encoder, FrameCrcIsCrc16WithStartAllOnes) {
    // Polynomial 0x8005, start 0xFFFF, no reflection: "123456789" gives 0xAEE7.
    uint16_t crc = 0xFFFF;
    for (const char* p = "123456789"; *p; ++p) mp2enc::update_CRC((uint8_t)*p, 8, &crc);
    EXPECT_EQ(crc, 0xAEE7);
    uint16_t bits = 0xFFFF;  // fed in pieces of other widths, the same
    mp2enc::update_CRC(0x313, 12, &bits);
    mp2enc::update_CRC(0x2, 4, &bits);
    uint16_t bytes = 0xFFFF;
    mp2enc::update_CRC(0x31, 8, &bytes);
    mp2enc::update_CRC(0x32, 8, &bytes);
    EXPECT_EQ(bits, bytes);
}

TEST(Layer2Encoder, LevelArithmetic) {
    ASSERT_EQ(mp2enc::Initpsycho_1(48000, 128), 0);
    EXPECT_EQ(mp2enc::plog10i(0), mp2enc::kNoLevel);
    EXPECT_EQ(mp2enc::plog10i(1), mp2enc::kNoLevel);
    EXPECT_EQ(mp2enc::plog10i(2), 301);
    EXPECT_EQ(mp2enc::plog10i(1024), 3010);
    EXPECT_NEAR(mp2enc::plog10i(1000000), 6000, 30);
    EXPECT_EQ(mp2enc::add_dbi(5000, 5000), 5301) << "equal powers add 3 dB";
    EXPECT_EQ(mp2enc::add_dbi(5000, -20000), 5000);
    EXPECT_EQ(mp2enc::add_dbi(-20000, -20000), mp2enc::kNoLevel);
    EXPECT_EQ(mp2enc::add_dbi(9000, 1000), 9000) << "far below adds a negligible amount";
    EXPECT_EQ(mp2enc::Initpsycho_1(11025, 64), -1);
}

}  // namespace
