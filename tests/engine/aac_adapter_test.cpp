// AAC adapters: encoder set-up rules, our AAC-LC (ADTS and raw with its config) decoded
// by FFmpeg, FFmpeg's AAC-LC (ADTS, LATM, raw access units with a config) decoded by us at
// every rate the engine meets, payloads of several frames, bad input, and the stand-in
// encoder for the profiles without a real one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "aacframing.h"
#include "fdkaacdeclib.h"
#include "fdkaacenclib.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

using namespace vesktest;

namespace {

const int kRates[] = {16000, 24000, 32000, 44100, 48000};

class AacAdapter : public ::testing::Test {
protected:
    void TearDown() override {
        FdkAACEncLibExit();
        FdkAACEncSetFake(false);
        FdkAACDecLibExit();
    }
};

// Our encoder over a 16-bit signal, one 1024-frame call at a time, as the engine calls it.
std::vector<std::vector<uint8_t>> encodeAll(const std::vector<int16_t>& signal, int channels) {
    std::vector<std::vector<uint8_t>> out;
    const size_t frame = 1024u * channels;
    std::vector<int16_t> in(frame);
    std::vector<uint8_t> buf(frame);
    for (size_t pos = 0; pos + frame <= signal.size() + 3 * frame; pos += frame) {
        for (size_t i = 0; i < frame; ++i) in[i] = pos + i < signal.size() ? signal[pos + i] : 0;
        const int n = FdkAACEncLibEnc(in.data(), static_cast<int>(frame), buf.data());
        EXPECT_GE(n, 0);
        if (n > 0) out.emplace_back(buf.begin(), buf.begin() + n);
    }
    return out;
}

std::vector<uint8_t> join(const std::vector<std::vector<uint8_t>>& parts) {
    std::vector<uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Splits an ADTS or LOAS stream into its frames.
std::vector<std::vector<uint8_t>> splitFrames(const std::vector<uint8_t>& s, bool loas) {
    std::vector<std::vector<uint8_t>> frames;
    size_t pos = 0;
    while (pos < s.size()) {
        const int n = loas ? AacLoasFrameLength(&s[pos], s.size() - pos) : AacAdtsFrameLength(&s[pos], s.size() - pos);
        if (n <= 0 || pos + n > s.size()) break;
        frames.emplace_back(s.begin() + pos, s.begin() + pos + n);
        pos += n;
    }
    return frames;
}

struct Decoded {
    std::vector<int16_t> pcm;
    int calls = 0, rate = 0, channels = 0, aot = 0, errors = 0;
};

// Feeds each payload to our decoder and keeps what comes out.
Decoded decodeAll(const std::vector<std::vector<uint8_t>>& payloads) {
    Decoded d;
    std::vector<int> out(kAacDecOutputSamples);
    for (const auto& p : payloads) {
        const int frames = FdkAACDecLibDec(out.data(), p.data(), static_cast<int>(p.size()), 0);
        ++d.calls;
        if (frames < 0) ++d.errors;
        if (frames <= 0) continue;
        int ch = 0, rate = 0, aot = 0, bitrate = 0;
        FdkAACDecGetInfo(&ch, &rate, &aot, nullptr, &bitrate);
        d.channels = ch;
        d.rate = rate;
        d.aot = aot;
        for (int i = 0; i < frames * ch; ++i) d.pcm.push_back(static_cast<int16_t>(out[i] >> 16));
    }
    return d;
}

void expectTone(const std::vector<int16_t>& pcm, int channels, int rate, double hz, double dbfs) {
    ASSERT_GT(pcm.size(), static_cast<size_t>(rate / 2 * channels));
    for (int ch = 0; ch < channels; ++ch) {
        auto s = channelOf(pcm, channels, ch);
        std::vector<double> mid(s.begin() + rate / 10, s.end() - rate / 10);
        EXPECT_NEAR(dominantFrequency(mid, rate), hz, 2.0) << "channel " << ch;
        EXPECT_NEAR(rmsDbfs(mid), dbfs, 1.0) << "channel " << ch;
        EXPECT_GT(snrDb(mid, rate, hz), 30.0) << "channel " << ch;
    }
}

}  // namespace

// Only AAC-LC has an encoder here; every other profile, and every bad argument, fails at
// set-up with 1 and a reason, and leaves no encoder behind.
TEST_F(AacAdapter, EncoderSetUpRules) {
    struct Case {
        int rate, selector, channels, granule, expect;
        const char* reasonPart;
    } cases[] = {
        {48000, 0, 2, 0, 0, ""},
        {44100, 0, 1, 1024, 0, ""},
        {16000, 0, 6, 0, 0, ""},
        {48000, 1, 2, 512, 1, "AAC-LD"},
        {48000, 2, 2, 0, 1, "AAC-HE"},
        {48000, 3, 2, 0, 1, "AAC-HEv2"},
        {48000, 4, 2, 480, 1, "AAC-ELD"},
        {48000, 5, 2, 512, 1, "MPEG Surround"},
        {48000, 6, 2, 0, 1, "selector"},
        {48000, -1, 2, 0, 1, "selector"},
        {48000, 0, 0, 0, 1, "channels"},
        {48000, 0, 7, 0, 1, "channels"},
        {12345, 0, 2, 0, 1, "rate"},
        {48000, 0, 2, 480, 1, "1024"},
    };
    std::vector<int16_t> in(2048, 0);
    std::vector<uint8_t> out(2048);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selector " << c.selector << " rate " << c.rate << " ch " << c.channels);
        EXPECT_EQ(FdkAACEncLibInit(c.rate, c.selector, c.channels, 128000, c.granule, 0), c.expect);
        EXPECT_NE(std::string(FdkAACEncLibError()).find(c.reasonPart), std::string::npos)
            << FdkAACEncLibError();
        unsigned char* asc = nullptr;
        if (c.expect != 0) {
            EXPECT_EQ(FdkAACEncGetASC(&asc), 0);
            EXPECT_EQ(FdkAACEncLibEnc(in.data(), 2048, out.data()), 0);
        } else {
            EXPECT_GT(FdkAACEncGetASC(&asc), 0);
            EXPECT_EQ(fdk_enc_info.frameLength, 1024);
        }
        FdkAACEncLibExit();
    }
}

// The AudioSpecificConfig is the plain two-byte LC config the SDP offers.
TEST_F(AacAdapter, ConfigMatchesTheOfferedTexts) {
    struct Case {
        int rate, channels;
        const char* hex;
    } cases[] = {{48000, 1, "1188"}, {48000, 2, "1190"}, {44100, 2, "1210"},
                 {32000, 1, "1288"}, {32000, 2, "1290"}, {24000, 2, "1310"}};
    for (const auto& c : cases) {
        ASSERT_EQ(FdkAACEncLibInit(c.rate, 0, c.channels, 96000, 0, 1), 0);
        unsigned char* asc = nullptr;
        const int n = FdkAACEncGetASC(&asc);
        EXPECT_EQ(hexText(asc, n), c.hex) << c.rate << " " << c.channels;
        FdkAACEncLibExit();
    }
}

// ffmpeg reads our ADTS stream as AAC-LC at our rate and channel count and decodes the
// tone we sent, at its level and length.
TEST_F(AacAdapter, FfmpegDecodesOurAdts) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    for (int rate : kRates) {
        for (int channels = 1; channels <= 2; ++channels) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, " << channels << " ch");
            ASSERT_EQ(FdkAACEncLibInit(rate, 0, channels, 64000 * channels, 0, 0), 0);
            auto frames = encodeAll(sine16(rate, channels, 1.0, 1000, -12), channels);
            FdkAACEncLibExit();
            for (const auto& f : frames) {
                ASSERT_EQ(AacAdtsFrameLength(f.data(), f.size()), static_cast<int>(f.size()));
            }
            TempDir dir;
            const std::string path = dir.file("ours.aac");
            const auto stream = join(frames);
            ASSERT_TRUE(writeFile(path, stream.data(), stream.size()));
            std::string probe;
            ASSERT_EQ(runCommand("ffprobe -v error -show_entries stream=codec_name,profile,sample_rate,channels "
                                 "-of default=nw=1 '" + path + "'", &probe), 0) << probe;
            EXPECT_NE(probe.find("codec_name=aac"), std::string::npos) << probe;
            EXPECT_NE(probe.find("profile=LC"), std::string::npos) << probe;
            EXPECT_NE(probe.find("sample_rate=" + std::to_string(rate)), std::string::npos) << probe;
            EXPECT_NE(probe.find("channels=" + std::to_string(channels)), std::string::npos) << probe;
            std::vector<int16_t> pcm;
            std::string log;
            ASSERT_TRUE(ffmpegDecode(path, rate, channels, &pcm, "", &log)) << log;
            const double seconds = static_cast<double>(pcm.size()) / channels / rate;
            EXPECT_NEAR(seconds, 1.0, 4096.0 / rate + 0.01);
            expectTone(pcm, channels, rate, 1000, -12);
        }
    }
}

// Our raw access units in RFC 3640 packets (AU-header section of one 16-bit header:
// 13-bit size, 3-bit index), described by an SDP whose config is our AudioSpecificConfig,
// are received and decoded by ffmpeg on 127.0.0.1.
TEST_F(AacAdapter, FfmpegReceivesOurRfc3640Stream) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    const int rate = 48000, channels = 2;
    ASSERT_EQ(FdkAACEncLibInit(rate, 0, channels, 128000, 0, 1), 0);
    unsigned char* asc = nullptr;
    const int ascSize = FdkAACEncGetASC(&asc);
    const std::string config = hexText(asc, ascSize);
    const auto units = encodeAll(sine16(rate, channels, 3.0, 1000, -12), channels);
    ASSERT_GT(units.size(), 100u);

    TempDir dir;
    const int port = freeUdpPort();
    const std::string sdp = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=aac\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                            "m=audio " + std::to_string(port) + " RTP/AVP 97\r\n"
                            "a=rtpmap:97 mpeg4-generic/48000/2\r\n"
                            "a=fmtp:97 streamtype=5; profile-level-id=41; config=" + config +
                            "; mode=AAC-hbr; sizeLength=13; indexLength=3; indexDeltaLength=3; "
                            "constantDuration=1024\r\n";
    ASSERT_TRUE(writeFile(dir.file("in.sdp"), sdp.data(), sdp.size()));
    ChildProcess ffmpeg;
    ASSERT_TRUE(ffmpeg.start({"ffmpeg", "-nostdin", "-v", "error", "-protocol_whitelist", "file,udp,rtp",
                              "-localaddr", "127.0.0.1", "-i", dir.file("in.sdp"), "-t", "2", "-f", "s16le",
                              "-ar", "48000", "-ac", "2", dir.file("out.raw")},
                             dir.file("ffmpeg.log")));
    ASSERT_TRUE(waitForUdpPort(port, 10000));
    uint16_t seq = 1;
    uint32_t timestamp = 0;
    for (const auto& au : units) {
        std::vector<uint8_t> pkt = {0x80, 97, static_cast<uint8_t>(seq >> 8), static_cast<uint8_t>(seq),
                                    static_cast<uint8_t>(timestamp >> 24), static_cast<uint8_t>(timestamp >> 16),
                                    static_cast<uint8_t>(timestamp >> 8), static_cast<uint8_t>(timestamp),
                                    0x12, 0x34, 0x56, 0x78,
                                    0x00, 0x10, static_cast<uint8_t>(au.size() >> 5),
                                    static_cast<uint8_t>((au.size() << 3) & 0xFF)};
        pkt.insert(pkt.end(), au.begin(), au.end());
        ASSERT_TRUE(sendUdp(port, pkt.data(), pkt.size()));
        ++seq;
        timestamp += 1024;
        usleep(3000);
    }
    EXPECT_EQ(ffmpeg.wait(15000), 0) << std::string(readFile(dir.file("ffmpeg.log")).begin(),
                                                    readFile(dir.file("ffmpeg.log")).end());
    const auto bytes = readFile(dir.file("out.raw"));
    std::vector<int16_t> pcm(bytes.size() / 2);
    if (!pcm.empty()) memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    EXPECT_NEAR(static_cast<double>(pcm.size()) / channels / rate, 2.0, 0.05);
    expectTone(pcm, channels, rate, 1000, -12);
}

// Multichannel input in WAV order (L R C LFE Ls Rs) comes out of ffmpeg in the same
// order: a different tone on each channel lands on the same channel.
TEST_F(AacAdapter, FfmpegKeepsOurMultichannelOrder) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    const int rate = 48000;
    for (int channels = 3; channels <= 6; ++channels) {
        SCOPED_TRACE(testing::Message() << channels << " channels");
        std::vector<double> tones;
        for (int c = 0; c < channels; ++c) tones.push_back(channels == 6 && c == 3 ? 60.0 : 400.0 + 300.0 * c);
        std::vector<int16_t> signal(static_cast<size_t>(rate) * channels);
        for (int c = 0; c < channels; ++c) {
            auto one = sine16(rate, 1, 1.0, tones[c], -12);
            for (int i = 0; i < rate; ++i) signal[static_cast<size_t>(i) * channels + c] = one[i];
        }
        ASSERT_EQ(FdkAACEncLibInit(rate, 0, channels, 64000 * channels, 0, 0), 0);
        const auto stream = join(encodeAll(signal, channels));
        FdkAACEncLibExit();
        TempDir dir;
        ASSERT_TRUE(writeFile(dir.file("multi.aac"), stream.data(), stream.size()));
        // No -ac: ffmpeg keeps the decoder's own layout instead of remixing to its default.
        std::string log;
        ASSERT_EQ(runCommand("ffmpeg -nostdin -v error -y -i '" + dir.file("multi.aac") +
                             "' -f s16le -acodec pcm_s16le '" + dir.file("multi.raw") + "'", &log), 0) << log;
        const auto bytes = readFile(dir.file("multi.raw"));
        std::vector<int16_t> pcm(bytes.size() / 2);
        if (!pcm.empty()) memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
        for (int c = 0; c < channels; ++c) {
            auto s = channelOf(pcm, channels, c);
            std::vector<double> mid(s.begin() + rate / 10, s.end() - rate / 10);
            EXPECT_NEAR(dominantFrequency(mid, rate), tones[c], 3.0) << "channel " << c;
        }
    }
}

// Raw access units with our AudioSpecificConfig decode in libavcodec's own decoder.
TEST_F(AacAdapter, LibavcodecDecodesOurRawUnitsWithTheirConfig) {
    const int rate = 48000, channels = 2;
    ASSERT_EQ(FdkAACEncLibInit(rate, 0, channels, 128000, 0, 1), 0);
    unsigned char* asc = nullptr;
    const int ascSize = FdkAACEncGetASC(&asc);
    ASSERT_EQ(ascSize, 2);
    auto units = encodeAll(sine16(rate, channels, 1.0, 1500, -12), channels);
    ASSERT_FALSE(units.empty());
    EXPECT_NE(units[0][0], 0xFF) << "raw units carry no ADTS header";

    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->extradata = static_cast<uint8_t*>(av_mallocz(ascSize + AV_INPUT_BUFFER_PADDING_SIZE));
    memcpy(ctx->extradata, asc, ascSize);
    ctx->extradata_size = ascSize;
    ASSERT_EQ(avcodec_open2(ctx, codec, nullptr), 0);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<int16_t> pcm;
    for (const auto& u : units) {
        ASSERT_EQ(av_new_packet(pkt, static_cast<int>(u.size())), 0);
        memcpy(pkt->data, u.data(), u.size());
        ASSERT_EQ(avcodec_send_packet(ctx, pkt), 0);
        av_packet_unref(pkt);
        while (avcodec_receive_frame(ctx, frame) == 0) {
            EXPECT_EQ(frame->sample_rate, rate);
            EXPECT_EQ(frame->ch_layout.nb_channels, channels);
            for (int i = 0; i < frame->nb_samples; ++i) {
                for (int c = 0; c < channels; ++c) {
                    pcm.push_back(static_cast<int16_t>(reinterpret_cast<float*>(frame->extended_data[c])[i] * 32767));
                }
            }
            av_frame_unref(frame);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    expectTone(pcm, channels, rate, 1500, -12);
}

// ffmpeg's AAC-LC in ADTS, in LOAS/LATM and as raw access units with their config
// decodes here at the source's own rate (low rates are not mistaken for HE-AAC), with
// the right channel count and object type, at the right speed, to the right tone.
TEST_F(AacAdapter, WeDecodeFfmpegAacAtEveryRate) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    for (int rate : kRates) {
        for (int channels = 1; channels <= 2; ++channels) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, " << channels << " ch");
            TempDir dir;
            const std::string adts = dir.file("p.aac"), latm = dir.file("p.latm"), mp4 = dir.file("p.m4a");
            const std::string enc = " -c:a aac -b:a " + std::to_string(96 * channels) + "k ";
            std::string log;
            ASSERT_EQ(runCommand("ffmpeg -nostdin -hide_banner -v error -y " +
                                 ffmpegToneInput(rate, channels, 800, 2.0, -12) + enc + "-f adts '" + adts + "'" +
                                 enc + "-f latm '" + latm + "'" + enc + "'" + mp4 + "'", &log), 0) << log;
            MediaPackets raw;
            ASSERT_TRUE(demuxAudioPackets(mp4, &raw));
            struct Mode {
                const char* name;
                int mode;
                std::string config;
                std::vector<std::vector<uint8_t>> payloads;
            } modes[] = {
                {"ADTS", FDKAAC_DEC_ADTS, "", splitFrames(readFile(adts), false)},
                {"LATM", FDKAAC_DEC_LOAS, "", splitFrames(readFile(latm), true)},
                {"raw", FDKAAC_DEC_RAW, hexText(raw.extradata.data(), raw.extradata.size()), raw.packets},
            };
            for (auto& m : modes) {
                SCOPED_TRACE(m.name);
                ASSERT_GT(m.payloads.size(), 2u * rate / 1024);
                ASSERT_EQ(FdkAACDecLibInit(m.mode, m.config.c_str()), 0);
                auto d = decodeAll(m.payloads);
                EXPECT_EQ(d.rate, rate);
                EXPECT_EQ(d.channels, channels);
                EXPECT_EQ(d.aot, 2);
                EXPECT_EQ(d.errors, 0);
                // Two seconds plus the encoder's priming and the last frame's padding.
                const double frames = static_cast<double>(d.pcm.size()) / channels;
                EXPECT_GE(frames, 2.0 * rate);
                EXPECT_LE(frames, 2.0 * rate + 3 * 1024);
                expectTone(d.pcm, channels, rate, 800, -12);
                FdkAACDecLibExit();
            }
        }
    }
}

// The stream information follows the configuration: an explicitly signalled SBR layer
// (HE-AAC) doubles the output rate and frame, parametric stereo (HEv2) gives its flag;
// a plain config over the same units stays LC at the core rate. (A mono HE stream comes
// out as two equal channels, ready for parametric stereo, as the engine expects.)
TEST_F(AacAdapter, StreamInformationFollowsTheSignalledProfile) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    std::string log;
    ASSERT_EQ(runCommand("ffmpeg -nostdin -hide_banner -v error -y " + ffmpegToneInput(24000, 1, 600, 1.0, -12) +
                         " -c:a aac -b:a 48k '" + dir.file("core.m4a") + "'", &log), 0) << log;
    MediaPackets core;
    ASSERT_TRUE(demuxAudioPackets(dir.file("core.m4a"), &core));
    struct Case {
        const char* config;
        int rate, channels, aot, flags, frame;
    } cases[] = {
        {"1308", 24000, 1, 2, 0, 1024},
        {"2B098800", 48000, 2, 5, 0, 2048},
        {"EB098800", 48000, 2, 29, AAC_FLAG_PS, 2048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        ASSERT_EQ(FdkAACDecLibInit(FDKAAC_DEC_RAW, c.config), 0);
        std::vector<int> out(kAacDecOutputSamples);
        int frames = 0;
        for (size_t i = 0; i < 10 && i < core.packets.size(); ++i) {
            frames = FdkAACDecLibDec(out.data(), core.packets[i].data(), static_cast<int>(core.packets[i].size()), 0);
        }
        EXPECT_EQ(frames, c.frame);
        int ch = 0, rate = 0, aot = 0, flags = -1, bitrate = 0;
        FdkAACDecGetInfo(&ch, &rate, &aot, &flags, &bitrate);
        EXPECT_EQ(rate, c.rate);
        EXPECT_EQ(ch, c.channels);
        EXPECT_EQ(aot, c.aot);
        EXPECT_EQ(flags, c.flags);
        FdkAACDecLibExit();
    }
}

// A payload that carries several frames gives all of them, one after the other, the same
// as feeding them one by one; in every framing.
TEST_F(AacAdapter, EveryFrameOfAPayloadIsDecoded) {
    if (!haveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg missing";
    TempDir dir;
    const std::string adts = dir.file("p.aac"), latm = dir.file("p.latm");
    std::string log;
    ASSERT_EQ(runCommand("ffmpeg -nostdin -hide_banner -v error -y " + ffmpegToneInput(48000, 2, 440, 0.5, -6) +
                         " -c:a aac -b:a 128k -f adts '" + adts + "' -c:a aac -b:a 128k -f latm '" + latm + "'",
                         &log), 0) << log;
    struct Case {
        int mode;
        std::vector<std::vector<uint8_t>> frames;
    } cases[] = {{FDKAAC_DEC_ADTS, splitFrames(readFile(adts), false)},
                 {FDKAAC_DEC_LOAS, splitFrames(readFile(latm), true)}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_GT(c.frames.size(), 10u);
        ASSERT_EQ(FdkAACDecLibInit(c.mode, nullptr), 0);
        auto single = decodeAll(c.frames);
        ASSERT_EQ(FdkAACDecLibInit(c.mode, nullptr), 0);
        std::vector<std::vector<uint8_t>> groups;
        for (size_t i = 0; i < c.frames.size(); i += 3) {
            std::vector<std::vector<uint8_t>> part(c.frames.begin() + i,
                                                  c.frames.begin() + std::min(i + 3, c.frames.size()));
            groups.push_back(join(part));
        }
        auto grouped = decodeAll(groups);
        EXPECT_EQ(grouped.pcm.size(), single.pcm.size());
        EXPECT_TRUE(grouped.pcm == single.pcm);
        // One payload of three frames returns three frames' worth (LATM sends its
        // configuration only now and then, so a fresh decoder starts at the beginning).
        ASSERT_EQ(FdkAACDecLibInit(c.mode, nullptr), 0);
        std::vector<int> out(kAacDecOutputSamples);
        const auto three = groups[0];
        EXPECT_EQ(FdkAACDecLibDec(out.data(), three.data(), static_cast<int>(three.size()), 0), 3 * 1024);
    }
}

// Configuration texts: hexadecimal pairs up to 64 digits; anything else is refused
// before it reaches the library, and the library refuses configs it cannot use.
TEST_F(AacAdapter, DecoderConfigurationTexts) {
    struct Case {
        int mode;
        const char* config;
        int expect;
    } cases[] = {
        {FDKAAC_DEC_RAW, "1190", 0},
        {FDKAAC_DEC_RAW, "1188", 0},
        {FDKAAC_DEC_RAW, "2b098800", 0},  // HE-AAC, eight digits: four bytes
        {FDKAAC_DEC_RAW, "119056E500", 0},
        {FDKAAC_DEC_RAW, "119", 1},
        {FDKAAC_DEC_RAW, "11 0", 1},
        {FDKAAC_DEC_RAW, "zz90", 1},
        {FDKAAC_DEC_RAW, "11901190119011901190119011901190119011901190119011901190119011901", 1},
        {FDKAAC_DEC_RAW, "1190119011901190119011901190119011901190119011901190119011901190", 0},
        {FDKAAC_DEC_RAW, "0000", 1},  // object type 0 does not exist
        {FDKAAC_DEC_RAW, nullptr, 0},
        {FDKAAC_DEC_ADTS, "garbage is ignored outside raw mode", 0},
        {FDKAAC_DEC_LOAS, nullptr, 0},
        {3, nullptr, 3},
        {7, "1190", 7},
        {-1, nullptr, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FdkAACDecLibInit(c.mode, c.config), c.expect) << c.mode << " " << (c.config ? c.config : "-");
        FdkAACDecLibExit();
    }
}

// The edge cases of the decode call: nothing open, nothing given, short and broken
// frames, concealment, and the information record before and after.
TEST_F(AacAdapter, DecoderEdgeCases) {
    std::vector<int> out(kAacDecOutputSamples, 7);
    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(FdkAACDecLibDec(out.data(), junk, sizeof junk, 0), 0) << "no decoder";
    int ch = -1;
    FdkAACDecGetInfo(&ch, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(ch, -1) << "nothing written without decoder";

    ASSERT_EQ(FdkAACEncLibInit(48000, 0, 2, 128000, 0, 0), 0);
    auto frames = encodeAll(sine16(48000, 2, 0.3, 1000, -12), 2);
    ASSERT_GT(frames.size(), 4u);
    ASSERT_EQ(FdkAACDecLibInit(FDKAAC_DEC_ADTS, nullptr), 0);
    EXPECT_EQ(FdkAACDecLibDec(out.data(), frames[0].data(), 0, 0), 0) << "length 0";
    EXPECT_EQ(FdkAACDecLibDec(out.data(), frames[1].data(), 5, 0), -2) << "shorter than a header";
    EXPECT_EQ(FdkAACDecLibDec(out.data(), frames[1].data(), static_cast<int>(frames[1].size()) - 1, 0), -2)
        << "frame cut short";
    EXPECT_EQ(FdkAACDecLibDec(out.data(), junk, sizeof junk, 0), -3) << "no header at all";
    EXPECT_EQ(FdkAACDecLibDec(out.data(), frames[2].data(), static_cast<int>(frames[2].size()), 0), 1024);
    int rate = 0, aot = 0, flags = -1, bitrate = 0;
    FdkAACDecGetInfo(&ch, &rate, &aot, &flags, &bitrate);
    EXPECT_EQ(ch, 2);
    EXPECT_EQ(rate, 48000);
    EXPECT_EQ(aot, 2);
    EXPECT_EQ(flags, 0);
    EXPECT_GT(bitrate, 0);
    // Garbage in front of a frame is skipped up to the frame.
    std::vector<uint8_t> dirty(junk, junk + sizeof junk);
    dirty.insert(dirty.end(), frames[3].begin(), frames[3].end());
    EXPECT_EQ(FdkAACDecLibDec(out.data(), dirty.data(), static_cast<int>(dirty.size()), 0), 1024);
    // Concealment puts out one silent frame of the stream's shape; flushing keeps decoding.
    std::fill(out.begin(), out.end(), 7);
    EXPECT_EQ(FdkAACDecLibDec(out.data(), junk, 1, FDKAAC_DEC_CONCEAL), 1024);
    for (int i = 0; i < 2048; ++i) ASSERT_EQ(out[i], 0);
    EXPECT_EQ(FdkAACDecLibDec(out.data(), frames[4].data(), static_cast<int>(frames[4].size()), FDKAAC_DEC_FLUSH),
              1024);
    // A raw unit bigger than any AAC frame cannot be taken.
    FdkAACDecLibExit();
    ASSERT_EQ(FdkAACDecLibInit(FDKAAC_DEC_RAW, "1190"), 0);
    std::vector<uint8_t> huge(9000, 0x55);
    EXPECT_EQ(FdkAACDecLibDec(out.data(), huge.data(), static_cast<int>(huge.size()), 0), -1);
}

// The stand-in encoder: the profiles without a real encoder open while it is on, with
// the configuration and frame length of the profile, and frame their units as the
// engine expects (ADTS with the core rate for HE, LOAS for LD and ELD), reproducibly.
TEST_F(AacAdapter, StandInEncoderForMissingProfiles) {
    struct Case {
        int rate, selector, channels, granule;
        const char* ascHex;  // prefix of the expected config
        int frameLength;
        int framing;  // 0 ADTS, 1 LOAS
    } cases[] = {
        {48000, 2, 1, 0, "2B098800", 2048, 0},
        {48000, 2, 2, 0, "2B118800", 2048, 0},
        {32000, 2, 1, 0, "2C0A8800", 2048, 0},
        {48000, 3, 2, 0, "EB098800", 2048, 0},
        {48000, 1, 2, 512, "B99100", 512, 1},
        {48000, 1, 1, 480, "B98D00", 480, 1},
        {48000, 4, 2, 480, "F8", 480, 1},
        {48000, 5, 2, 512, "F8", 512, 1},
    };
    FdkAACEncSetFake(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selector " << c.selector << " ch " << c.channels);
        std::vector<std::vector<uint8_t>> runs[2];
        for (auto& run : runs) {
            ASSERT_EQ(FdkAACEncLibInit(c.rate, c.selector, c.channels, 64000, c.granule, 0), 0);
            unsigned char* asc = nullptr;
            const int n = FdkAACEncGetASC(&asc);
            EXPECT_EQ(hexText(asc, n).rfind(c.ascHex, 0), 0u) << hexText(asc, n);
            EXPECT_EQ(fdk_enc_info.frameLength, c.frameLength);
            std::vector<int16_t> in(static_cast<size_t>(c.frameLength) * c.channels, 0);
            std::vector<uint8_t> out(in.size());
            for (int i = 0; i < 3; ++i) {
                const int bytes = FdkAACEncLibEnc(in.data(), static_cast<int>(in.size()), out.data());
                ASSERT_GT(bytes, 8);
                run.emplace_back(out.begin(), out.begin() + bytes);
            }
            FdkAACEncLibExit();
        }
        EXPECT_TRUE(runs[0] == runs[1]) << "deterministic";
        EXPECT_FALSE(runs[0][0] == runs[0][1]) << "frames differ";
        const auto& f = runs[0][0];
        if (c.framing == 0) {
            EXPECT_EQ(AacAdtsFrameLength(f.data(), f.size()), static_cast<int>(f.size()));
            EXPECT_EQ(AacIndexRate((f[2] >> 2) & 15), c.rate / 2) << "ADTS carries the core rate";
        } else {
            EXPECT_EQ(AacLoasFrameLength(f.data(), f.size()), static_cast<int>(f.size()));
        }
        // Raw mode: the unit alone.
        ASSERT_EQ(FdkAACEncLibInit(c.rate, c.selector, c.channels, 64000, c.granule, 1), 0);
        std::vector<int16_t> in(static_cast<size_t>(c.frameLength) * c.channels, 0);
        std::vector<uint8_t> out(in.size());
        const int bytes = FdkAACEncLibEnc(in.data(), static_cast<int>(in.size()), out.data());
        EXPECT_EQ(bytes, static_cast<int>(f.size()) - (c.framing == 0 ? 7 : 3));
        FdkAACEncLibExit();
    }
    FdkAACEncSetFake(false);
    EXPECT_EQ(FdkAACEncLibInit(48000, 2, 2, 64000, 0, 0), 1) << "switched off again";
}
