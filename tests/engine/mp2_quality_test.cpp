// Quality of our Layer II encoder side by side with twolame (libtwolame) and FFmpeg's mp2
// encoder at the same bitrate: each stream is decoded by ffmpeg and compared with the input
// (SNR at the best alignment, both channels averaged). Signals: two sines, a sweep, pink noise
// and a plucked, reverberant mix, all made by sox. The test prints the figures and fails when
// ours falls clearly below a peer.
#include <gtest/gtest.h>

#include <cstdio>

#include "Mp2Support.h"
#include "TestSupport.h"

using namespace vesktest;

namespace {

struct QualityCase {
    const char* signal;
    int kbps;
};

// sox commands that write the signal (48 kHz, stereo, 16 bit, 1.5 s) to the file given as %s.
std::string soxCommand(const std::string& signal, const std::string& dir, const std::string& out) {
    const std::string head = "sox -n -r 48000 -c 2 -b 16 ";
    if (signal == "sines") return head + "'" + out + "' synth 1.5 sine 1000 sine 1500 gain -6";
    if (signal == "sweep") return head + "'" + out + "' synth 1.5 sine 20-20000 gain -6";
    if (signal == "noise") return head + "'" + out + "' synth 1.5 pinknoise gain -n -12";
    // A short music-like mix: low and high plucks, tremolo, a little hiss, reverb.
    return head + "'" + dir + "/a.wav' synth 1.5 pluck A2 pluck E3 && " + head + "'" + dir +
           "/b.wav' synth 1.5 pluck C4 pluck A4 tremolo 5 40 && " + head + "'" + dir +
           "/c.wav' synth 1.5 pinknoise gain -30 && sox -m '" + dir + "/a.wav' '" + dir + "/b.wav' '" + dir +
           "/c.wav' '" + out + "' reverb 40 gain -n -3";
}

double snrAfterFfmpeg(const std::vector<int16_t>& ref, const std::vector<uint8_t>& stream, const TempDir& dir,
                      const std::string& name) {
    const std::string path = dir.file(name + ".mp2");
    if (!writeFile(path, stream.data(), stream.size())) return -100;
    std::vector<int16_t> decoded;
    std::string log;
    if (!ffmpegDecode(path, 48000, 2, &decoded, "", &log) || !log.empty()) return -100;
    double sum = 0;
    for (int ch = 0; ch < 2; ++ch)
        sum += alignedSnrDb(channelOf(ref, 2, ch), channelOf(decoded, 2, ch), 2000, 2304);
    return sum / 2;
}

class SideBySide : public ::testing::TestWithParam<QualityCase> {};

TEST_P(SideBySide, OursIsNotClearlyWorse) {
    const QualityCase c = GetParam();
    TempDir dir;
    const std::string wav = dir.file("signal.wav");
    ASSERT_EQ(runCommand(soxCommand(c.signal, dir.path(), wav)), 0);
    std::vector<int16_t> pcm;
    ASSERT_TRUE(ffmpegDecode(wav, 48000, 2, &pcm));
    std::vector<uint8_t> ours, twolame, ffmpeg;
    ASSERT_TRUE(encodeOurs(pcm, 48000, c.kbps * 1000, 2, &ours));
    ASSERT_TRUE(encodeTwolame(pcm, 48000, c.kbps, 2, false, &twolame));
    ASSERT_TRUE(encodeFfmpeg(pcm, 48000, c.kbps, 2, &ffmpeg));
    const double snrOurs = snrAfterFfmpeg(pcm, ours, dir, "ours");
    const double snrTwolame = snrAfterFfmpeg(pcm, twolame, dir, "twolame");
    const double snrFfmpeg = snrAfterFfmpeg(pcm, ffmpeg, dir, "ffmpeg");
    printf("%-6s %3d kbit/s  SNR ours %6.2f dB  twolame %6.2f dB  ffmpeg %6.2f dB\n", c.signal, c.kbps, snrOurs,
           snrTwolame, snrFfmpeg);
    ASSERT_GT(snrTwolame, -100);
    ASSERT_GT(snrFfmpeg, -100);
    // Measured here: ours lies within about 2 dB of twolame (above it on the sweep and the
    // mix at 256 kbit/s) and at or above FFmpeg's encoder everywhere.
    EXPECT_GE(snrOurs, snrFfmpeg - 1.0) << "clearly below FFmpeg's mp2 encoder";
    EXPECT_GE(snrOurs, snrTwolame - 4.0) << "clearly below twolame";
}

const QualityCase kCases[] = {
    {"sines", 128}, {"sines", 256}, {"sines", 384}, {"sweep", 128}, {"sweep", 256}, {"sweep", 384},
    {"noise", 128}, {"noise", 256}, {"noise", 384}, {"mix", 128},   {"mix", 256},   {"mix", 384},
};

INSTANTIATE_TEST_SUITE_P(Layer2, SideBySide, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QualityCase>& i) {
                             return std::string(i.param.signal) + "_" + std::to_string(i.param.kbps);
                         });

}  // namespace
