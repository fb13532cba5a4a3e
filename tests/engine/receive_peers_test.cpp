// Outside senders into our receiver: ffmpeg (-f rtp) and GStreamer stream a tone in real time to
// a receiving engine on 127.0.0.1, which must detect the stream, decode it with the sent
// frequency and level and lose nothing. Dynamic payload types arrive as a SIP call would
// negotiate them (the media record the SIP agent fills from the SDP).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "LiveLink.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

struct PeerCase {
    const char* name;
    const char* tool;        // "ffmpeg" or "gst"
    std::string sendArgs;    // encoder options (ffmpeg) or caps and payloader (gst)
    const char* sdpName;     // non-empty: dynamic payload type taken from a negotiated media record
    int sdpRate, sdpChannels;
    int type, channels, rate;
    double levelTolDb;
    int rtpClock;  // the stream's RTP timestamp rate
};

void PrintTo(const PeerCase& c, std::ostream* os) { *os << c.name; }

const PeerCase kPeers[] = {
    {"FfmpegPcmu", "ffmpeg", "-c:a pcm_mulaw -ar 8000 -ac 1", "", 0, 0, ENC_G711_U, 1, 8000, 1.0, 8000},
    {"FfmpegPcma", "ffmpeg", "-c:a pcm_alaw -ar 8000 -ac 1", "", 0, 0, ENC_G711_A, 1, 8000, 1.0, 8000},
    {"FfmpegG722", "ffmpeg", "-c:a g722 -ar 16000 -ac 1", "", 0, 0, ENC_G722, 1, 16000, 1.5, 8000},
    {"FfmpegMp2", "ffmpeg", "-c:a mp2 -b:a 192k -ar 48000 -ac 2", "", 0, 0, ENC_MP2, 2, 48000, 1.0, 90000},
    {"FfmpegMp2Mono32k", "ffmpeg", "-c:a mp2 -b:a 64k -ar 32000 -ac 1", "", 0, 0, ENC_MP2, 1, 32000, 1.0, 90000},
    // At 44.1 kHz Layer II frames alternate between 417 and 418 bytes (the padding byte), and
    // ffmpeg packs three of them into each datagram.
    {"FfmpegMp2Padded44k", "ffmpeg", "-c:a mp2 -b:a 128k -ar 44100 -ac 2", "", 0, 0, ENC_MP2, 2, 44100, 1.0, 90000},
    {"FfmpegOpus", "ffmpeg", "-c:a libopus -b:a 96k -ar 48000 -ac 2", "OPUS", 48000, 2, ENC_OPUS_AUDIO, 2, 48000, 1.5, 48000},
    {"FfmpegAacLc", "ffmpeg", "-c:a aac -b:a 128k -ar 48000 -ac 2", "mpeg4-generic", 48000, 2, ENC_AAC_LC, 2, 48000, 1.5, 48000},
    {"GstL16Stereo44k", "gst", "audio/x-raw,format=S16BE,rate=44100,channels=2 ! rtpL16pay pt=10", "", 0, 0, ENC_L16, 2, 44100, 0.3, 44100},
    {"GstL16Mono44k", "gst", "audio/x-raw,format=S16BE,rate=44100,channels=1 ! rtpL16pay pt=11", "", 0, 0, ENC_L16, 1, 44100, 0.3, 44100},
    {"GstL16Stereo48k", "gst", "audio/x-raw,format=S16BE,rate=48000,channels=2 ! rtpL16pay", "L16", 48000, 2, ENC_L16, 2, 48000, 0.3, 48000},
    {"GstL24Stereo48k", "gst", "audio/x-raw,format=S24BE,rate=48000,channels=2 ! rtpL24pay", "L24", 48000, 2, ENC_L24, 2, 48000, 0.3, 48000},
};

class OutsideSender : public ::testing::TestWithParam<PeerCase> {};

double Db(double a) { return 20.0 * std::log10(a > 1e-12 ? a : 1e-12); }

// The payload type of ffmpeg's SDP ("m=audio PORT RTP/AVP 97"), -1 while none is written.
int PayloadTypeFromSdp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    std::string s = all.str();
    size_t at = s.find("RTP/AVP ");
    return at == std::string::npos ? -1 : atoi(s.c_str() + at + 8);
}

// The AudioSpecificConfig that ffmpeg wrote into its SDP ("config=1190").
std::string ConfigFromSdp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    std::string s = all.str();
    size_t at = s.find("config=");
    if (at == std::string::npos) return "";
    at += 7;
    size_t end = s.find_first_of("; \r\n", at);
    return s.substr(at, end - at);
}

bool StartSender(const PeerCase& c, int port, const TempDir& dir, ChildProcess* child) {
    char target[64];
    std::string cmd;
    if (std::string(c.tool) == "ffmpeg") {
        snprintf(target, sizeof target, "rtp://127.0.0.1:%d", port);
        cmd = "exec ffmpeg -hide_banner -loglevel error -re " + ffmpegToneInput(48000, 2, 1000.0, 8.0, -12.0) +
              " " + c.sendArgs + " -f rtp -sdp_file " + dir.file("peer.sdp") + " " + target;
    } else {
        snprintf(target, sizeof target, "udpsink host=127.0.0.1 port=%d", port);
        cmd = "exec gst-launch-1.0 -q audiotestsrc is-live=true freq=1000 volume=0.25 ! audioconvert ! " + c.sendArgs +
              " ! " + target;
    }
    return child->start({"sh", "-c", cmd}, dir.file("peer.log"));
}

TEST_P(OutsideSender, DecodesTheTone) {
    const PeerCase& c = GetParam();
    if (!haveProgram(std::string(c.tool) == "ffmpeg" ? "ffmpeg" : "gst-launch-1.0")) GTEST_SKIP() << "peer missing";
    TempDir dir;
    ReceivingEngine::Config rc;
    rc.protocol = c.sdpName[0] != 0 ? PROTO_SIP : PROTO_RTP;
    rc.minLatencyMs = 80;
    rc.maxLatencyMs = 200;
    ReceivingEngine rx(rc);
    // The level and the losses are the receiver's, not the machine's pace: a sender or the
    // receiving loop held up by a busy machine delays the playout instead of running it dry.
    rx.playoutFollowsTimestamps(c.rtpClock);
    SdpMedia media{};
    ASSERT_TRUE(rx.start());
    ChildProcess peer;
    ASSERT_TRUE(StartSender(c, rx.port(), dir, &peer));
    if (c.sdpName[0] != 0) {
        // What the SIP agent reads from the far end's SDP: ffmpeg names its own payload type.
        media.payloadType = 96;
        for (int i = 0; i < 250 && std::string(c.tool) == "ffmpeg" && PayloadTypeFromSdp(dir.file("peer.sdp")) < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::string(c.tool) == "ffmpeg") media.payloadType = PayloadTypeFromSdp(dir.file("peer.sdp"));
        media.rate = c.sdpRate;
        media.channels = c.sdpChannels;
        snprintf(media.name, sizeof media.name, "%s", c.sdpName);
        for (int i = 0; i < 100 && std::string(c.name) == "FfmpegAacLc" && media.config[0] == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            snprintf(media.config, sizeof media.config, "%s", ConfigFromSdp(dir.file("peer.sdp")).c_str());
        }
        rx.receiver()->SetNegotiatedMedia(&media, 0);
    }
    // The peer's stream has been recognised and has played for half a second, then two seconds
    // of output are taken: waited for by what arrived and played, not by the clock, as an outside
    // program may take seconds to start on a busy machine.
    EXPECT_TRUE(waitUntil([&] { return rx.receiver()->DetectedType() >= 0; }, 30000)) << "no stream recognised";
    const auto played = [&](size_t frames) {
        return waitUntil([&] { return rx.output().size() >= frames * 2; }, 30000);
    };
    EXPECT_TRUE(played(24000));
    rx.clearOutput();
    EXPECT_TRUE(played(96000));
    const ConnectionQuality q = rx.quality();
    const std::vector<int32_t> out = rx.output();
    peer.stop(2);
    rx.stop();

    EXPECT_EQ(rx.receiver()->DetectedType(), c.type);
    EXPECT_EQ(rx.receiver()->StreamChannels(), c.channels);
    EXPECT_EQ(rx.receiver()->StreamRate(), c.rate);
    ASSERT_GT(out.size(), size_t(48000));
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<double> x = channelOf32(out, 2, ch);
        EXPECT_NEAR(dominantFrequency(x, 48000), 1000.0, 3.0) << ch;
        EXPECT_NEAR(Db(medianToneAmplitude(x, 48000, 1000.0, 4800)), -12.0, c.levelTolDb) << ch;
    }
    EXPECT_EQ(q.missingPackets, 0);
    EXPECT_EQ(rx.receiver()->Malformed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Peers, OutsideSender, ::testing::ValuesIn(kPeers),
                         [](const ::testing::TestParamInfo<PeerCase>& i) { return std::string(i.param.name); });

// MP3 arrives as MPEG audio (payload type 14) like Layer II; it is refused cleanly: no decoder,
// no sound, no crash, and the stream is counted as received.
TEST(OutsideSenderRefused, Mp3StaysSilent) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    ReceivingEngine rx(ReceivingEngine::Config{});
    ASSERT_TRUE(rx.start());
    ChildProcess peer;
    PeerCase c{"FfmpegMp3", "ffmpeg", "-c:a libmp3lame -b:a 128k -ar 48000 -ac 2", "", 0, 0, -1, 0, 0, 0, 90000};
    ASSERT_TRUE(StartSender(c, rx.port(), dir, &peer));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const std::vector<int32_t> out = rx.output();
    peer.stop(2);
    rx.stop();
    EXPECT_EQ(rx.receiver()->DetectedType(), -1);
    EXPECT_EQ(rx.setup.farEncoderType, -1);
    EXPECT_EQ(rx.setup.streamState & 1, 0);
    ASSERT_FALSE(out.empty());
    for (int32_t v : out) ASSERT_EQ(v, 0);
}

}  // namespace
