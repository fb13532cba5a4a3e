// Opus adapter: encoder flags, in-place packets, decoder set-up and errors, and proof
// against FFmpeg in both directions (our packets in Ogg decoded by ffmpeg; ffmpeg's
// libopus packets decoded by us).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "OpusEncDec.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

// One 48 kHz frame of `frames` x `channels` samples cut from a 32-bit signal.
std::vector<int> frameAt(const std::vector<int32_t>& signal, int index, int frames, int channels) {
    const size_t start = static_cast<size_t>(index) * frames * channels;
    std::vector<int> f(static_cast<size_t>(frames) * channels, 0);
    for (size_t i = 0; i < f.size() && start + i < signal.size(); ++i) f[i] = signal[start + i];
    return f;
}

// Encodes `signal` frame by frame; every result must be a length, never an error.
std::vector<std::vector<uint8_t>> encodeAll(const std::vector<int32_t>& signal, int frames, int channels) {
    std::vector<std::vector<uint8_t>> packets;
    const int count = static_cast<int>(signal.size() / (static_cast<size_t>(frames) * channels));
    for (int i = 0; i < count; ++i) {
        auto f = frameAt(signal, i, frames, channels);
        const int n = OpusEncode(f.data(), frames, channels);
        EXPECT_GT(n, 0) << "frame " << i;
        if (n <= 0) break;
        const auto* bytes = reinterpret_cast<const uint8_t*>(f.data());
        packets.emplace_back(bytes, bytes + n);
    }
    return packets;
}

// Decodes packets with our decoder into 16-bit interleaved samples.
std::vector<int16_t> decodeAll(const std::vector<std::vector<uint8_t>>& packets, int* channelsOut) {
    std::vector<int16_t> pcm;
    if (packets.empty()) return pcm;
    const int channels = OpusDecInit(packets[0].data(), static_cast<int>(packets[0].size()));
    *channelsOut = channels;
    if (channels <= 0) return pcm;
    std::vector<int> out(kOpusMaxSamples);
    for (const auto& p : packets) {
        const int frames = OpusDecode(out.data(), static_cast<int>(p.size()), channels, p.data());
        for (int i = 0; i < frames * channels; ++i) pcm.push_back(static_cast<int16_t>(out[i] >> 16));
    }
    return pcm;
}

// OpusHead of an Ogg Opus stream (RFC 7845): version 1, channel mapping family 0.
std::vector<uint8_t> opusHead(int channels, int preSkip, int inputRate) {
    std::vector<uint8_t> h = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, static_cast<uint8_t>(channels)};
    h.push_back(preSkip & 0xFF);
    h.push_back(preSkip >> 8);
    for (int i = 0; i < 4; ++i) h.push_back((inputRate >> (8 * i)) & 0xFF);
    h.push_back(0);
    h.push_back(0);
    h.push_back(0);
    return h;
}

int tocConfig(const std::vector<uint8_t>& p) { return p.empty() ? -1 : p[0] >> 3; }

class OpusAdapter : public ::testing::Test {
protected:
    void TearDown() override {
        OpusExit();
        OpusDecExit();
    }
};

}  // namespace

// The flag word chooses application, DTX, loss and constant bitrate. What each does is
// visible in the packets: CELT-only configurations for restricted low delay, SILK for
// VoIP at a speech bitrate, constant sizes with CBR, tiny packets for silence with DTX.
TEST_F(OpusAdapter, FlagWordShapesThePackets) {
    struct Case {
        const char* name;
        int flags;
        int bitrate;
        int channels;
        bool celtOnly, silkOnly, cbr, dtx;
    } cases[] = {
        {"low delay, DTX, CBR (0x404)", 0x404, 64000, 1, true, false, true, true},
        {"low delay, VBR", 0x000, 64000, 2, true, false, false, false},
        {"VoIP at 12 kbit/s", 0x001, 12000, 1, false, true, false, false},
        {"audio, CBR, 10% loss", 0x402 | (10 << 3), 96000, 2, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(OpusInit(48000, c.bitrate, c.channels, c.flags), 0);
        // Half a second of tone, then half a second of digital silence.
        auto tone = sine32(48000, c.channels, 0.5, 440, -12);
        std::vector<int32_t> signal = tone;
        signal.resize(tone.size() * 2, 0);
        auto packets = encodeAll(signal, 960, c.channels);
        ASSERT_EQ(packets.size(), 50u);
        const size_t toneSize = packets[10].size();
        const size_t silentSize = packets.back().size();
        for (const auto& p : packets) {
            if (c.celtOnly) EXPECT_GE(tocConfig(p), 16);
            if (c.silkOnly) EXPECT_LT(tocConfig(p), 12);
        }
        if (c.cbr) {
            for (int i = 0; i < 25; ++i) EXPECT_EQ(packets[i].size(), toneSize) << "packet " << i;
        }
        if (c.dtx) {
            EXPECT_LE(silentSize, 2u);
        } else if (c.cbr) {
            EXPECT_EQ(silentSize, toneSize);
        } else {
            EXPECT_LT(silentSize, toneSize / 2);
        }
        OpusExit();
    }
}

// Packets land on the caller's frame and never outgrow it: 1276 bytes for a 20 ms
// stereo frame, the frame's own 480 bytes for 2.5 ms of mono at the highest bitrate.
TEST_F(OpusAdapter, PacketStaysInsideTheFrame) {
    struct Case {
        int frames, channels, bitrate;
        size_t limit;
    } cases[] = {{960, 2, 510000, 1276}, {120, 1, 510000, 480}, {2880, 2, 256000, 1276}};
    for (const auto& c : cases) {
        ASSERT_EQ(OpusInit(48000, c.bitrate, c.channels, 0x402), 0);
        auto signal = sine32(48000, c.channels, 0.1, 1000, -3);
        std::vector<int> frame(static_cast<size_t>(c.frames) * c.channels + 64, 0x5A5A5A5A);
        std::copy(signal.begin(), signal.begin() + c.frames * c.channels, frame.begin());
        const int n = OpusEncode(frame.data(), c.frames, c.channels);
        EXPECT_GT(n, 0);
        EXPECT_LE(static_cast<size_t>(n), c.limit);
        // The guard area behind the frame is untouched.
        for (size_t i = static_cast<size_t>(c.frames) * c.channels; i < frame.size(); ++i) {
            ASSERT_EQ(frame[i], 0x5A5A5A5A);
        }
        OpusExit();
    }
}

// Every failure is a negative libopus code or 0 for "nothing", never a length.
TEST_F(OpusAdapter, ErrorsAreNeverLengths) {
    std::vector<int> frame(11520 * 2, 0);
    EXPECT_EQ(OpusEncode(frame.data(), 960, 2), 0) << "no encoder";
    EXPECT_LT(OpusInit(44100, 64000, 2, 2), 0) << "libopus has no 44100 Hz";
    EXPECT_EQ(OpusEncode(frame.data(), 960, 2), 0) << "failed set-up leaves no encoder";
    EXPECT_LT(OpusInit(48000, 64000, 3, 2), 0);
    ASSERT_EQ(OpusInit(48000, 64000, 2, 2), 0);
    EXPECT_LT(OpusEncode(frame.data(), 100, 2), 0) << "not an Opus frame length";
    EXPECT_LT(OpusEncode(frame.data(), 960, 1), 0) << "channel count of another encoder";
    EXPECT_LT(OpusEncode(frame.data(), 11520, 2), 0) << "beyond the staging buffer";
    EXPECT_LT(OpusEncode(nullptr, 960, 2), 0);

    const unsigned char toc = 0xFC;  // CELT, stereo
    EXPECT_LT(OpusDecInit(nullptr, 10), 0);
    EXPECT_LT(OpusDecInit(&toc, 0), 0);
    std::vector<int> out(kOpusMaxSamples);
    EXPECT_EQ(OpusDecode(out.data(), 1, 2, &toc), 0) << "no decoder";
}

TEST_F(OpusAdapter, DecoderTakesChannelsFromThePacketAndSurvivesCorruption) {
    struct Case {
        int channels, flags;
    } cases[] = {{1, 0}, {2, 2}, {1, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(OpusInit(48000, 64000, c.channels, c.flags), 0);
        auto packets = encodeAll(sine32(48000, c.channels, 0.2, 1000, -12), 960, c.channels);
        ASSERT_FALSE(packets.empty());
        EXPECT_EQ(OpusDecInit(packets[0].data(), static_cast<int>(packets[0].size())), c.channels);
        std::vector<int> out(kOpusMaxSamples);
        EXPECT_EQ(OpusDecode(out.data(), static_cast<int>(packets[1].size()), c.channels, packets[1].data()),
                  960);
        EXPECT_EQ(OpusDecode(out.data(), static_cast<int>(packets[1].size()), c.channels + 1,
                             packets[1].data()),
                  0)
            << "channel count of another decoder";
        // A code-3 packet announcing more frames than it holds is invalid.
        const unsigned char corrupt[] = {static_cast<unsigned char>(packets[1][0] | 3), 0xBF, 1, 2};
        EXPECT_EQ(OpusDecode(out.data(), sizeof corrupt, c.channels, corrupt), 0);
        EXPECT_EQ(OpusDecode(out.data(), 0, c.channels, packets[1].data()), 0);
        OpusExit();
        OpusDecExit();
    }
}

// ffmpeg decodes our packets (in Ogg, our OpusHead) to the tone we sent, at its level.
TEST_F(OpusAdapter, FfmpegDecodesOurPackets) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    struct Case {
        int flags, channels, frames, bitrate;
    } cases[] = {{0x000, 1, 480, 64000}, {0x001, 1, 480, 32000}, {0x002, 2, 960, 128000},
                 {0x402, 2, 960, 96000}, {0x002, 1, 1920, 64000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " ch " << c.channels << " frames " << c.frames);
        ASSERT_EQ(OpusInit(48000, c.bitrate, c.channels, c.flags), 0);
        auto packets = encodeAll(sine32(48000, c.channels, 1.0, 1000, -12), c.frames, c.channels);
        TempDir dir;
        const std::string path = dir.file("ours.opus");
        ASSERT_TRUE(muxAudioPackets(path, "ogg", "opus", 48000, c.channels, opusHead(c.channels, 312, 48000),
                                    packets, c.frames));
        std::vector<int16_t> pcm;
        std::string log;
        ASSERT_TRUE(ffmpegDecode(path, 48000, c.channels, &pcm, "", &log)) << log;
        ASSERT_GT(pcm.size(), 48000u * c.channels / 2);
        for (int ch = 0; ch < c.channels; ++ch) {
            auto s = channelOf(pcm, c.channels, ch);
            std::vector<double> mid(s.begin() + 4800, s.end() - 4800);
            EXPECT_NEAR(dominantFrequency(mid, 48000), 1000.0, 2.0);
            EXPECT_NEAR(rmsDbfs(mid), -12.0, 1.0);
        }
        OpusExit();
    }
}

// ffmpeg's libopus packets from sources at every rate the engine meets decode here at
// the right speed (48000 frames per second of input), to the right tone and level.
TEST_F(OpusAdapter, WeDecodeFfmpegPackets) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    const int rates[] = {16000, 24000, 32000, 44100, 48000};
    for (int rate : rates) {
        for (int channels = 1; channels <= 2; ++channels) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, " << channels << " ch");
            TempDir dir;
            const std::string path = dir.file("peer.opus");
            std::string log;
            const std::string cmd = "ffmpeg -nostdin -hide_banner -v error -y " +
                                    ffmpegToneInput(rate, channels, 700, 1.0, -12) +
                                    " -c:a libopus -b:a 96k '" + path + "'";
            ASSERT_EQ(runCommand(cmd, &log), 0) << log;
            MediaPackets media;
            ASSERT_TRUE(demuxAudioPackets(path, &media));
            int decodedChannels = 0;
            auto pcm = decodeAll(media.packets, &decodedChannels);
            EXPECT_EQ(decodedChannels, channels);
            ASSERT_GT(decodedChannels, 0);
            const double seconds = static_cast<double>(pcm.size()) / decodedChannels / 48000.0;
            EXPECT_NEAR(seconds, 1.0, 0.03);  // encoder look-ahead and the last frame's padding
            for (int ch = 0; ch < decodedChannels; ++ch) {
                auto s = channelOf(pcm, decodedChannels, ch);
                std::vector<double> mid(s.begin() + 4800, s.end() - 4800);
                EXPECT_NEAR(dominantFrequency(mid, 48000), 700.0, 2.0);
                EXPECT_NEAR(rmsDbfs(mid), -12.0, 1.0);
            }
            OpusDecExit();
        }
    }
}
