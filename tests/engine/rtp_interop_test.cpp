// Our streams received by outside receivers: rtpsend plays a tone through the engine's encoder
// side to a local port where ffmpeg (or GStreamer for L24) reads the SDP that rtpsdp wrote; the
// decoded file must have the stream's rate and channel count, the tone's length, frequency and
// level. Several cases carry our header extensions, which a standard receiver must skip.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"

using namespace vesktest;

namespace {

enum Receiver { FFMPEG, GSTREAMER };

struct Case {
    const char* name;
    const char* type;
    const char* protocol;
    int channels;
    int rate;         // stream rate
    int wavRate;      // input rate (converted by the engine when it differs)
    int pt;           // negotiated payload type, -1 none
    bool extensions;  // authentication, station name and flags extensions on the stream
    int wantRate;     // what the receiver decodes
    Receiver receiver;
    double levelTolerance;
};

const Case kCases[] = {
    {"PCMU", "g711u", "rtp", 1, 48000, 48000, -1, true, 8000, FFMPEG, 0.6},
    {"PCMA", "g711a", "rtp", 1, 48000, 48000, -1, false, 8000, FFMPEG, 0.6},
    {"G722", "g722", "rtp", 1, 48000, 48000, -1, true, 16000, FFMPEG, 0.8},
    {"L16_PT11_mono_44k", "l16", "rtp", 1, 44100, 44100, -1, false, 44100, FFMPEG, 0.3},
    {"L16_PT10_stereo_44k", "l16", "rtp", 2, 44100, 44100, -1, true, 44100, FFMPEG, 0.3},
    {"L16_dynamic_48k", "l16", "sip", 2, 48000, 48000, 96, true, 48000, FFMPEG, 0.3},
    {"L16_dynamic_48k_from_44k_input", "l16", "sip", 2, 48000, 44100, 98, false, 48000, FFMPEG, 0.3},
    {"MPA_PT14", "mp2", "rtp", 2, 48000, 48000, -1, true, 48000, FFMPEG, 0.8},
    {"Opus", "opus-audio", "sip", 2, 48000, 48000, 101, true, 48000, FFMPEG, 1.0},
    {"AAC_LC", "aac-lc", "sip", 2, 48000, 48000, 96, true, 48000, FFMPEG, 1.0},
    {"L24_gstreamer", "l24", "sip", 2, 48000, 48000, 96, true, 48000, GSTREAMER, 0.3},
};

constexpr double kToneHz = 1000.0;
constexpr double kToneDb = -12.0;
constexpr double kSeconds = 2.0;
// What ffmpeg writes: the tone and part of the silence that rtpsend sends after it.
const char* const kReceiveSeconds = "2.25";

std::string Tool(const char* name) { return std::string(VESK_BINARY_DIR) + "/bin/" + name; }

std::string StationArgs(const Case& c, int port)
{
    std::string a = " --port " + std::to_string(port) + " --type " + c.type + " --protocol " + c.protocol +
                    " --channels " + std::to_string(c.channels) + " --rate " + std::to_string(c.rate);
    if (c.pt >= 0)
        a += " --pt " + std::to_string(c.pt);
    if (c.extensions)
        a += " --key interop-key --station-name 'Interop Studio' --flags 4";
    return a;
}

std::vector<std::string> GstPipeline(const Case& c, int port, const std::string& out)
{
    std::string caps = "application/x-rtp,media=(string)audio,clock-rate=(int)" + std::to_string(c.rate) +
                       ",encoding-name=(string)L24,channels=(int)" + std::to_string(c.channels) +
                       ",payload=(int)" + std::to_string(c.pt);
    return {"gst-launch-1.0", "-q", "-e", "udpsrc", "address=127.0.0.1", "port=" + std::to_string(port), "caps=" + caps,
            "!", "rtpL24depay", "!", "audioconvert", "!", "audio/x-raw,format=S16LE", "!", "wavenc", "!",
            "filesink", "location=" + out};
}

// Length of the sounding part: from the first to the last 10 ms block above -30 dBFS.
double ToneSeconds(const std::vector<double>& s, int rate)
{
    const size_t block = size_t(rate / 100);
    long first = -1, last = -1;
    for (size_t b = 0; (b + 1) * block <= s.size(); ++b) {
        std::vector<double> part(s.begin() + long(b * block), s.begin() + long((b + 1) * block));
        if (rmsDbfs(part) > -30.0) {
            if (first < 0)
                first = long(b);
            last = long(b);
        }
    }
    return first < 0 ? 0.0 : double(last - first + 1) / 100.0;
}

class RtpInterop : public ::testing::TestWithParam<Case> {};

TEST_P(RtpInterop, ReceiverDecodesTheTone)
{
    const Case& c = GetParam();
    ASSERT_TRUE(haveProgram(c.receiver == FFMPEG ? "ffmpeg" : "gst-launch-1.0")) << "scripts/deps.sh test installs it";
    TempDir dir;
    const std::string wav = dir.file("tone.wav"), sdp = dir.file("stream.sdp"), out = dir.file("received.wav");
    ASSERT_TRUE(writeWav16(wav, sine16(c.wavRate, c.channels, kSeconds, kToneHz, kToneDb), c.wavRate, c.channels));
    // ffmpeg binds the stream's port and the next one (RTCP). Other tests bind ports of the same
    // range at any moment, so a receiver that could not bind and ended is started again on
    // another pair: only that step depends on what else runs on the machine.
    int port = 0;
    std::string log;
    ChildProcess receiver;
    bool bound = false;
    for (int attempt = 0; attempt < 3 && !bound; ++attempt) {
        port = freeUdpPortPair();
        ASSERT_GT(port, 0);
        ASSERT_EQ(runCommand(Tool("rtpsdp") + StationArgs(c, port) + " --out " + sdp, &log), 0) << log;
        if (c.receiver == FFMPEG)
            ASSERT_TRUE(receiver.start({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "warning", "-protocol_whitelist",
                                        "file,udp,rtp", "-localaddr", "127.0.0.1", "-i", sdp, "-t", kReceiveSeconds, "-y", out},
                                       dir.file("receiver.log")));
        else
            ASSERT_TRUE(receiver.start(GstPipeline(c, port, out), dir.file("receiver.log")));
        bound = waitUntil([&] { return udpPortBound(port) || !receiver.running(); }, 15000) && receiver.running() &&
                udpPortBound(port);
        if (!bound) receiver.stop();
    }
    ASSERT_TRUE(bound) << "receiver did not bind its port: " << [&] {
        const std::vector<uint8_t> text = readFile(dir.file("receiver.log"));
        return std::string(text.begin(), text.end());
    }();
    ASSERT_EQ(runCommand(Tool("rtpsend") + StationArgs(c, port) + " --wav " + wav, &log), 0) << log;
    if (c.receiver == FFMPEG) {
        // ffmpeg ends by itself once it has written the length it was given.
        EXPECT_GE(receiver.wait(15000), 0) << "ffmpeg did not end";
    } else {
        usleep(700 * 1000);
        kill(receiver.pid(), SIGINT);  // with -e GStreamer finishes the WAV header
        EXPECT_GE(receiver.wait(10000), 0) << "gst-launch did not end";
    }
    std::string receiverLog(reinterpret_cast<const char*>(readFile(dir.file("receiver.log")).data()),
                            readFile(dir.file("receiver.log")).size());

    std::string probe;
    ASSERT_EQ(runCommand("ffprobe -v error -show_entries stream=sample_rate,channels -of csv=p=0 " + out, &probe), 0)
        << receiverLog;
    EXPECT_EQ(probe.substr(0, probe.find('\n')), std::to_string(c.wantRate) + "," + std::to_string(c.channels))
        << receiverLog;

    std::vector<int16_t> pcm;
    ASSERT_TRUE(ffmpegDecode(out, c.wantRate, c.channels, &pcm)) << receiverLog;
    const double seconds = double(pcm.size()) / c.channels / c.wantRate;
    ASSERT_GT(seconds, kSeconds - 0.1) << receiverLog;
    EXPECT_LT(seconds, kSeconds + 1.0) << receiverLog;
    for (int ch = 0; ch < c.channels; ++ch) {
        std::vector<double> s = channelOf(pcm, c.channels, ch);
        EXPECT_NEAR(ToneSeconds(s, c.wantRate), kSeconds, 0.06) << "tone length, channel " << ch;
        // The steady middle of the tone: the receiver may start or end a little apart from us.
        std::vector<double> middle;
        for (double t = 0.5; t < 1.5; t += 1.0 / c.wantRate)
            middle.push_back(s[size_t(t * c.wantRate)]);
        EXPECT_NEAR(dominantFrequency(middle, c.wantRate), kToneHz, 2.0) << ch;
        EXPECT_NEAR(rmsDbfs(middle), kToneDb, c.levelTolerance) << ch;
        EXPECT_GT(snrDb(middle, c.wantRate, kToneHz), 25.0) << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Codecs, RtpInterop, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Streams whose payloads a standard receiver would decode as noise get no SDP at all: the
// tool says why and leaves no file behind.
TEST(RtpSdp, StreamsStandardReceiversCannotDecodeGetNoSdp)
{
    struct Refused {
        const char* name;
        const char* args;
        const char* reason;
    } cases[] = {
        {"L16 48 kHz under plain RTP (PT 22)", "--type l16 --protocol rtp --rate 48000", "format byte"},
        {"L24 under plain RTP (PT 22)", "--type l24 --protocol rtp", "format byte"},
        {"Opus under plain RTP (PT 21)", "--type opus-audio --protocol rtp", "bitrate byte"},
        {"Opus negotiated on 21", "--type opus-audio --protocol sip --pt 21", "bitrate byte"},
        {"ULCC under SIP", "--type ulcc --protocol sip --pt 96", "ULCC"},
        {"MPEG audio on a dynamic type", "--type mp2 --protocol sip --pt 96", "RFC 2250"},
        {"AAC under plain RTP", "--type aac-lc --protocol rtp", "AU headers"},
    };
    TempDir dir;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sdp = dir.file("refused.sdp");
        std::string log;
        EXPECT_EQ(2, runCommand(Tool("rtpsdp") + " --port 5004 " + c.args + " --out " + sdp + " 2>&1", &log)) << log;
        EXPECT_NE(std::string::npos, log.find("no SDP written")) << log;
        EXPECT_NE(std::string::npos, log.find(c.reason)) << log;
        EXPECT_TRUE(readFile(sdp).empty()) << "an SDP was written";
    }
    // The same codecs in a form standard receivers decode are described.
    for (const char* args : {"--type l16 --protocol rtp --rate 44100 --channels 1", "--type l16 --protocol sip --pt 96",
                             "--type opus-audio --protocol sip --pt 101", "--type mp2 --protocol rtp"}) {
        SCOPED_TRACE(args);
        std::string log;
        EXPECT_EQ(0, runCommand(Tool("rtpsdp") + " --port 5004 " + args + " 2>&1", &log)) << log;
        EXPECT_NE(std::string::npos, log.find("m=audio 5004 RTP/AVP ")) << log;
    }
}

}  // namespace
