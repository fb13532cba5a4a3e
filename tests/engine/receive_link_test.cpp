// Engine to engine over loopback: one engine encodes a tone and sends it as the owner would,
// the other receives it through its datagram worker and plays it out period by period in real
// time. For every encoder type the project encodes, the decoded tone must have the sent
// frequency and level, the stream's channel count must be detected, and the receive latency
// must lie inside the configured window.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "LiveLink.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

struct LinkCase {
    const char* name;
    int type;
    int channels;
    int rate;
    double levelTolDb;
    int framesPerPacket = 1;
};

const LinkCase kCases[] = {
    {"Mp2Stereo", ENC_MP2, 2, 48000, 1.0},
    {"Mp2MonoHalfRate", ENC_MP2, 1, 24000, 1.0},
    {"Mp2DualMono", ENC_MP2_DM, 2, 48000, 1.0},
    // 44.1 kHz frames differ by the padding byte: two to a packet, each read at its own length.
    {"Mp2TwoFramesPerPacket44k", ENC_MP2, 2, 44100, 1.0, 2},
    {"G722ThreeFramesPerPacket", ENC_G722, 1, 48000, 1.0, 3},
    {"G711A", ENC_G711_A, 1, 48000, 1.0},
    {"G711U", ENC_G711_U, 1, 48000, 1.0},
    {"G722", ENC_G722, 1, 48000, 1.0},
    {"L16Stereo48k", ENC_L16, 2, 48000, 0.2},
    {"L16Mono44k", ENC_L16, 1, 44100, 0.3},
    {"L16Stereo44k", ENC_L16, 2, 44100, 0.3},
    {"L16Surround", ENC_L16_SURR, 6, 48000, 0.2},
    {"UlccStereo", ENC_ULCC, 2, 48000, 0.5},
    {"Ulcc24Stereo", ENC_ULCC24, 2, 48000, 0.5},
    {"Ulcc24FourChannels", ENC_ULCC24, 4, 48000, 0.5},
    {"Ulcc24Surround", ENC_ULCC24_SURR, 6, 48000, 0.5},
    {"UlccSpeech", ENC_ULCC_S, 1, 48000, 1.0},
    {"OpusLowDelay", ENC_OPUS_LOW_DELAY, 1, 48000, 1.5},
    {"OpusAudio", ENC_OPUS_AUDIO, 2, 48000, 1.5},
    {"L24Stereo", ENC_L24, 2, 48000, 0.2},
    {"L24Stereo96k", ENC_L24, 2, 96000, 0.3},
    {"AacLcStereo", ENC_AAC_LC, 2, 48000, 1.5},
    {"AacLcMono44k", ENC_AAC_LC, 1, 44100, 1.5},
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class EngineToEngine : public ::testing::TestWithParam<LinkCase> {};

double Db(double amplitude) { return 20.0 * std::log10(amplitude > 1e-12 ? amplitude : 1e-12); }

TEST_P(EngineToEngine, ToneArrivesWithinTheLatencyWindow) {
    const LinkCase& c = GetParam();
    ReceivingEngine::Config rc;
    rc.outputChannels = c.channels > 2 ? c.channels : 2;
    rc.minLatencyMs = 60;
    rc.maxLatencyMs = 200;
    ReceivingEngine rx(rc);
    ASSERT_TRUE(rx.start());

    SendingEngine::Config sc;
    sc.encoderType = c.type;
    sc.channels = c.channels;
    sc.networkRate = c.rate;
    sc.toneDbfs = -12.0;
    sc.framesPerPacket = c.framesPerPacket;
    SendingEngine tx(sc, rx.port());
    ASSERT_TRUE(tx.start()) << "encoder set-up refused: " << tx.setup.statusText;
    // A sender held up by a busy machine longer than the buffer would run the playout dry and
    // count its late packets as missing: the playout waits for them instead.
    const int framesPerPacket = sc.framesPerPacket > 1 ? sc.framesPerPacket : 1;
    rx.playoutFollowsArrivals(double(tx.setup.frameSize) * framesPerPacket * rc.outputRate / c.rate);

    // After a second of output, while the link settles, a second and a half is taken: both
    // waited for by the frames played rather than by the clock. Its buffer figure is a snapshot that swings by a
    // packet around the target while the latency control works, further on a busy machine: it is
    // watched until it lies in the window.
    EXPECT_TRUE(waitUntil([&] { return rx.output().size() >= size_t(48000 * rc.outputChannels); }, 20000));
    rx.clearOutput();
    EXPECT_TRUE(waitUntil([&] { return rx.output().size() >= size_t(72000 * rc.outputChannels); }, 20000));
    ConnectionQuality q = rx.quality();
    const auto bufferInWindow = [&] {
        q = rx.quality();
        return q.bufferMs >= rc.minLatencyMs && q.bufferMs <= rc.minLatencyMs + rc.maxLatencyMs + 100;
    };
    const bool bufferSettled = waitUntil(bufferInWindow, 20000);
    const std::vector<int32_t> out = rx.output();
    tx.stop();
    rx.stop();

    ASSERT_GT(tx.sent(), 10);
    SCOPED_TRACE(::testing::Message() << "sent " << tx.sent() << " lost " << q.missingPackets << " pps "
                                      << q.packetsPerSecond << " buffer " << q.bufferMs << " concealed "
                                      << rx.receiver()->Concealed() << " malformed " << rx.receiver()->Malformed());
    EXPECT_EQ(rx.receiver()->StreamChannels(), c.channels);
    EXPECT_EQ(rx.setup.farChannels, c.channels);
    const int detected = rx.receiver()->DetectedType();
    if (c.type == ENC_OPUS_LOW_DELAY || c.type == ENC_OPUS_AUDIO)
        EXPECT_EQ(detected, ENC_OPUS_AUDIO);  // one payload form for every Opus application
    else if (c.type == ENC_MP2_DM)
        EXPECT_EQ(detected, ENC_MP2);  // dual mono travels as stereo frames
    else
        EXPECT_EQ(detected, c.type);
    EXPECT_EQ(rx.setup.farEncoderType, detected);
    EXPECT_EQ(rx.setup.streamState & 1, 1);

    ASSERT_GT(out.size(), size_t(48000));
    for (int ch = 0; ch < rc.outputChannels; ++ch) {
        // A one-channel stream fills both outputs.
        std::vector<double> x = channelOf32(out, rc.outputChannels, ch);
        EXPECT_NEAR(dominantFrequency(x, 48000), 1000.0, 3.0) << "channel " << ch;
        const double level = Db(medianToneAmplitude(x, 48000, 1000.0, 4800));
        EXPECT_NEAR(level, -12.0, c.levelTolDb) << "channel " << ch;
    }
    EXPECT_EQ(q.missingPackets, 0);
    // The sender's link report arrived: its receiver has seen nothing, so nothing is missing.
    // (The receiving engine sends nothing itself, so the facade would not show it.)
    ConnectionQuality farReport{};
    rx.receiver()->Quality(&farReport, nullptr);
    EXPECT_EQ(farReport.jitterPercent, 0);
    EXPECT_EQ(farReport.sequenceErrors, 0);
    EXPECT_GE(q.latencyMs, rc.minLatencyMs);
    EXPECT_LE(q.latencyMs, rc.minLatencyMs + rc.maxLatencyMs);
    EXPECT_TRUE(bufferSettled) << "buffer " << q.bufferMs << " ms";
    EXPECT_GT(q.packetsPerSecond, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryEncoder, EngineToEngine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LinkCase>& i) { return std::string(i.param.name); });

}  // namespace
