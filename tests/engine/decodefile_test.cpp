// The MPEG file decoder on files from FFmpeg, twolame and our encoder: every frame (the last
// one included) comes out, matching the frame decoder; junk before the stream, other layers,
// truncation and WAV files are handled.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "DecodeFile.h"
#include "Mp2Support.h"
#include "TestSupport.h"
#include "jmad.h"

using namespace vesktest;

namespace {
// Decoding problems of damaged test files are not logged into the user's state folder.
const bool kNoLog = (MPDecSetLogFolder(""), true);
}  // namespace

namespace {

// Returns interleaved 16-bit sines with a peak of 8000. Channel 0 carries 500 Hz and channel 1
// carries 800 Hz, so swapped or mixed channels show up in a comparison. 0.5 s at 48000 Hz gives
// 24000 samples per channel.
std::vector<int16_t> tones(int rate, int channels, double seconds) {
    const size_t n = (size_t)(rate * seconds);
    std::vector<int16_t> pcm(n * (size_t)channels);
    for (size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < channels; ++ch)
            pcm[i * (size_t)channels + (size_t)ch] =
                (int16_t)std::lround(8000 * std::sin(2 * M_PI * (500.0 + 300 * ch) * (double)i / rate));
    return pcm;
}

// Counts whole frames by hopping from header to header, so the stream must begin on a frame. The
// walk ends at the first position without a usable header or whose frame would run past the end; a
// cut last frame is not counted.
int countFrames(const std::vector<uint8_t>& s) {
    int frames = 0;
    for (size_t pos = 0; pos + 4 <= s.size();) {
        const int len = mpegFrameLength(&s[pos]);
        if (len <= 0 || pos + (size_t)len > s.size()) break;
        ++frames;
        pos += (size_t)len;
    }
    return frames;
}

// Everything a DecodeFile hands out, as 16-bit samples.
std::vector<int16_t> drain(DecodeFile& d, int* calls, std::vector<unsigned>* progress = nullptr) {
    std::vector<int16_t> out;
    *calls = 0;
    // Reading ends at a null buffer or at one with no frames. The limit on calls further down ends
    // the loop if the decoder never reports its end.
    for (;;) {
        WavBuf* b = d.GetData();
        if (!b || b->frameCount == 0) break;
        ++*calls;
        // A Layer II frame holds 1152 samples per channel at every rate, so one call stands for
        // one MPEG frame and the call count can be compared with countFrames().
        EXPECT_EQ(b->frameCount, 1152u);
        for (uint32_t i = 0; i < b->frameCount * (uint32_t)d.channels; ++i) {
            // The 16-bit sample sits in the upper half of a 32-bit word. The lower half must be
            // zero, or the shift below would silently lose precision.
            EXPECT_EQ(b->samples[i] & 0xFFFF, 0);
            out.push_back((int16_t)(b->samples[i] >> 16));
        }
        // Taken after the block has been handed out, so the last entry is the progress with the
        // final frame consumed.
        if (progress) progress->push_back(d.Progress());
        if (*calls > 100000) break;
    }
    return out;
}

struct FileCase {
    const char* name;
    int rate, channels, kbps, encoder;  // 0 ffmpeg, 1 twolame, 2 ours
};

class FromEncoders : public ::testing::TestWithParam<FileCase> {};

// Compares one decoded file with three things: the frame count of the encoded stream, the samples
// of the frame decoder (exactly) and FFmpeg's output (by signal-to-noise ratio, since two decoders
// may round differently).
TEST_P(FromEncoders, EveryFrameIncludingTheLast) {
    const FileCase c = GetParam();
    auto pcm = tones(c.rate, c.channels, 1.0);
    std::vector<uint8_t> s;
    // The rate in the table is in kbit/s. Our encoder takes bit/s, hence the factor of 1000 in its
    // branch only.
    ASSERT_TRUE(c.encoder == 0   ? encodeFfmpeg(pcm, c.rate, c.kbps, c.channels, &s)
                : c.encoder == 1 ? encodeTwolame(pcm, c.rate, c.kbps, c.channels, false, &s)
                                 : encodeOurs(pcm, c.rate, c.kbps * 1000, c.channels, &s));
    TempDir dir;
    const std::string path = dir.file("clip.mp2");
    ASSERT_TRUE(writeFile(path, s.data(), s.size()));
    DecodeFile d(path.c_str());
    EXPECT_FALSE(d.isWav);
    ASSERT_EQ(d.channels, c.channels);
    ASSERT_EQ(d.sampleRate, c.rate);
    int calls = 0;
    std::vector<unsigned> progress;
    auto out = drain(d, &calls, &progress);
    EXPECT_EQ(calls, countFrames(s)) << "the frame that ends the file is decoded too";
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100u);

    std::vector<int16_t> reference;
    int ch = 0, rate = 0;
    ASSERT_TRUE(decodeOurs(s, &reference, &ch, &rate));
    EXPECT_EQ(out, reference) << "same samples as the frame decoder";
    std::vector<int16_t> theirs;
    ASSERT_TRUE(ffmpegDecode(path, c.rate, c.channels, &theirs));
    // When FFmpeg returns fewer samples, the surplus is dropped from the front of our output so
    // that both end on the same sample. If ours is not longer, nothing is dropped.
    const size_t skip = out.size() > theirs.size() ? out.size() - theirs.size() : 0;
    std::vector<int16_t> aligned(out.begin() + (long)skip, out.end());
    for (int k = 0; k < c.channels; ++k)
        EXPECT_GT(alignedSnrDb(channelOf(theirs, c.channels, k), channelOf(aligned, c.channels, k), 0, 1152), 60.0);
}

// At 44.1 kHz and 128 kbit/s a frame is 144 * 128000 / 44100 = 417.96 bytes, so padded frames of
// 418 bytes mix with frames of 417. The other rows divide evenly, into frames of 576, 576 and 1728
// bytes. The 16 kHz row is an MPEG-2 stream.
const FileCase kFiles[] = {
    {"ffmpeg_48k_192_stereo", 48000, 2, 192, 0},
    {"twolame_44k_128_stereo_padded", 44100, 2, 128, 1},
    {"ours_16k_64_mono", 16000, 1, 64, 2},
    {"ours_32k_384_stereo", 32000, 2, 384, 2},
};
// The row's name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layer2, FromEncoders, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<FileCase>& i) { return std::string(i.param.name); });

// Half a second of stereo at 192 kbit/s, about 12000 bytes. Each frame is 144 * 192000 / 48000 =
// 576 bytes without padding, a size the tests below use to find frame boundaries.
std::vector<uint8_t> stream48k() {
    std::vector<uint8_t> s;
    encodeOurs(tones(48000, 2, 0.5), 48000, 192000, 2, &s);
    return s;
}

TEST(DecodeFileTest, FindsTheStreamBehindJunk) {
    const auto s = stream48k();
    const int frames = countFrames(s);
    struct Case {
        const char* what;
        size_t junk;
        bool fakeSync;
    };
    const Case cases[] = {
        {"no junk", 0, false},
        {"odd offset", 333, false},
        {"tag larger than a window", 5000, true},
        {"tag of several windows with sync-like bytes", 20000, true},
    };
    // The decoded count must equal that of the bare stream: a fake header taken as a frame, or a
    // real first frame skipped, would change it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file(c.junk, 0x49);
        if (c.fakeSync)
            for (size_t i = 100; i + 4 < c.junk; i += 700) {
                // An MP3 header and a lone Layer II header that no frame follows.
                const uint8_t mp3[4] = {0xFF, 0xFB, 0x90, 0x64}, l2[4] = {0xFF, 0xFD, 0xA4, 0x00};
                // The two fakes alternate, starting with Layer II at offset 100. That header
                // announces 576 bytes and so points to offset 676, which holds filler, as the next
                // fake only starts at 800. A search that checks for a following frame therefore
                // rejects it.
                std::memcpy(&file[i], (i / 700) % 2 ? mp3 : l2, 4);
            }
        file.insert(file.end(), s.begin(), s.end());
        TempDir dir;
        ASSERT_TRUE(writeFile(dir.file("x.mp2"), file.data(), file.size()));
        DecodeFile d(dir.file("x.mp2").c_str());
        ASSERT_EQ(d.channels, 2);
        int calls = 0;
        drain(d, &calls);
        EXPECT_EQ(calls, frames);
    }
}

// A file of a single frame (also behind junk) has no follower to confirm its sync: the frame
// that ends exactly at the end of the file is taken and decoded. One byte short, it is not.
TEST(DecodeFileTest, SingleFrameFile) {
    const auto s = stream48k();
    const size_t frameBytes = 576;
    ASSERT_GE(s.size(), 2 * frameBytes);
    // The second frame of the stream, bytes 576 to 1151, cut out at its exact boundaries.
    const std::vector<uint8_t> frame(s.begin() + (long)frameBytes, s.begin() + 2 * (long)frameBytes);
    struct Case {
        const char* what;
        size_t junk;
        size_t cut;
        int expected;
    };
    const Case cases[] = {
        {"the frame alone", 0, 0, 1},
        {"behind junk", 777, 0, 1},
        {"behind junk larger than a window", 6000, 0, 1},
        {"one byte short", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file(c.junk, 0x20);
        // With a cut of 1 the file holds 575 bytes while its header announces 576, so the frame no
        // longer ends at the end of the file.
        file.insert(file.end(), frame.begin(), frame.end() - (long)c.cut);
        TempDir dir;
        ASSERT_TRUE(writeFile(dir.file("x.mp2"), file.data(), file.size()));
        DecodeFile d(dir.file("x.mp2").c_str());
        // A channel count of 0 is how DecodeFile shows that it found no stream.
        EXPECT_EQ(d.channels, c.expected ? 2 : 0);
        int calls = 0;
        auto out = drain(d, &calls);
        EXPECT_EQ(calls, c.expected);
        if (c.expected) {
            std::vector<int16_t> reference;
            int ch = 0, rate = 0;
            // The reference is decoded from this frame alone as well, so neither side carries
            // filter state over from an earlier frame.
            ASSERT_TRUE(decodeOurs(frame, &reference, &ch, &rate));
            EXPECT_EQ(out, reference);
            EXPECT_EQ(d.Progress(), 100u);
        }
    }
}

TEST(DecodeFileTest, TruncatedAndDamagedFilesEndCleanly) {
    const auto s = stream48k();
    const int frames = countFrames(s);
    const size_t frameBytes = 576;
    struct Case {
        const char* what;
        size_t cut;        // bytes removed from the end
        size_t corruptAt;  // a sync byte destroyed there (0: none)
        int expected;
    };
    // A frame counts only if another header follows it or it ends exactly at the end of the file.
    // Four leftover bytes are enough to confirm the frame before them, which gives frames - 1.
    // With the sync at 5 * 576 = 2880 destroyed, frames 0 to 4 are intact, but frame 4 has lost
    // its follower, so 4 come out. Decoding does not pick up again at the intact frames behind the
    // damage.
    const Case cases[] = {
        {"last frame cut short", 100, 0, frames - 1},
        {"only a header left of the last frame", frameBytes - 4, 0, frames - 1},
        {"sync of frame 5 destroyed", 0, 5 * frameBytes, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file(s.begin(), s.end() - (long)c.cut);
        if (c.corruptAt) file[c.corruptAt] = 0x00;
        TempDir dir;
        ASSERT_TRUE(writeFile(dir.file("x.mp2"), file.data(), file.size()));
        DecodeFile d(dir.file("x.mp2").c_str());
        int calls = 0;
        drain(d, &calls);
        EXPECT_EQ(calls, c.expected);
        // Past the end GetData() still returns a buffer, with a frame count of 0, and repeated
        // calls do not start the file again.
        EXPECT_EQ(d.GetData()->frameCount, 0u) << "stays at the end";
    }
}

// Files without an MPEG audio stream open nothing; an MP3 (Layer III) opens its stream, whatever
// the name says.
TEST(DecodeFileTest, FilesWithoutAnMpegStreamAndLayer3) {
    TempDir dir;
    std::vector<int16_t> pcm = tones(44100, 2, 0.5);
    ASSERT_TRUE(writeWav16(dir.file("in.wav"), pcm, 44100, 2));
    ASSERT_EQ(runCommand("ffmpeg -nostdin -v error -y -i '" + dir.file("in.wav") + "' -c:a libmp3lame -b:a 128k '" +
                         dir.file("song.mp3") + "'"),
              0);
    std::vector<uint8_t> random(30000);
    // A fixed seed gives the same bytes on each run with the same C library, so a chance sync
    // pattern cannot make the test fail only now and then.
    srand(3);
    for (auto& b : random) b = (uint8_t)rand();
    ASSERT_TRUE(writeFile(dir.file("noise.mp2"), random.data(), random.size()));
    ASSERT_TRUE(writeFile(dir.file("empty.mp2"), "", 0));
    struct Case {
        std::string path;
        bool wav;
    };
    // isWav depends on more than the name: a missing file ending in .wav must leave it false. The
    // path "a.b" covers a name with an extension of a single letter.
    const Case cases[] = {
        {dir.file("noise.mp2"), false}, {dir.file("empty.mp2"), false},
        {dir.file("missing.mp2"), false}, {dir.file("missing.wav"), false}, {"a.b", false},
        {dir.file("in.wav"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DecodeFile d(c.path.c_str());
        EXPECT_EQ(d.isWav, c.wav);
        if (!c.wav) {
            EXPECT_EQ(d.channels, 0);
            EXPECT_EQ(d.GetData()->frameCount, 0u);
            EXPECT_EQ(d.Progress(), d.Progress());
        }
    }
    // The second name is a byte-for-byte copy of the first file, so equal results show that the
    // extension does not choose the layer.
    for (const char* name : {"song.mp3", "song.mp2"}) {
        SCOPED_TRACE(name);
        if (std::string(name) == "song.mp2")
            ASSERT_EQ(runCommand("cp '" + dir.file("song.mp3") + "' '" + dir.file(name) + "'"), 0);
        DecodeFile d(dir.file(name).c_str());
        EXPECT_FALSE(d.isWav);
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.sampleRate, 44100);
        long frames = 0;
        // drain() does not fit here because it expects 1152 frames in each block. The clip has
        // 44100 * 0.5 = 22050 frames per channel, which is no multiple of 1152, so trimming has to
        // shorten the output within a block.
        for (WavBuf* b = d.GetData(); b->frameCount > 0; b = d.GetData()) frames += long(b->frameCount);
        EXPECT_EQ(frames, long(pcm.size() / 2)) << "the encoder's delay and padding are trimmed";
        EXPECT_EQ(d.Progress(), 100u);
    }
}

TEST(DecodeFileTest, ProgressOverFourGibibytes) {
    // A stream followed by a (sparse) gap that takes the file just past 4 GiB: a length kept
    // in 32 bits would wrap to a few kilobytes and make the progress jump.
    const auto s = stream48k();
    TempDir dir;
    const std::string path = dir.file("long.mp2");
    ASSERT_TRUE(writeFile(path, s.data(), s.size()));
    const long long size = (1LL << 32) + 60000;
    // Extending the file with truncate() makes the added range read as zeros without writing 4 GiB
    // of data.
    ASSERT_EQ(truncate(path.c_str(), (off_t)size), 0);
    DecodeFile d(path.c_str());
    ASSERT_EQ(d.channels, 2);
    int calls = 0;
    std::vector<unsigned> progress;
    drain(d, &calls, &progress);
    EXPECT_EQ(calls, countFrames(s) - 1) << "the last frame is followed by the gap, not by a frame";
    ASSERT_FALSE(progress.empty());
    // About 12000 bytes of 4 GiB round down to 0 percent. Measured against a length wrapped to
    // 60000, the same position would give about 20.
    EXPECT_EQ(progress.back(), 0u) << "a few kilobytes of 4 GiB";
}

// The content decides, not the upper-case .WAV extension: without a WAV file inside, the MPEG
// search runs and must find all frames, the last one included.
TEST(DecodeFileTest, MisnamedWavIsTriedAsMpeg) {
    const auto s = stream48k();
    TempDir dir;
    ASSERT_TRUE(writeFile(dir.file("really_mp2.WAV"), s.data(), s.size()));
    DecodeFile d(dir.file("really_mp2.WAV").c_str());
    EXPECT_FALSE(d.isWav);
    EXPECT_EQ(d.channels, 2);
    int calls = 0;
    drain(d, &calls);
    EXPECT_EQ(calls, countFrames(s));
}

// Layer II length is 144 * bit rate / sample rate, rounded down, plus one byte if padded: 144 *
// 64000 / 16000 = 576, and 144 * 128000 / 44100 = 417.96 gives 417. A length of 0 marks a header
// that is not accepted, so callers must not advance by it.
TEST(DecodeFileTest, HeaderLengths) {
    DecodeFile d("");
    struct Case {
        uint8_t b1, b2;
        int length;
    };
    const Case cases[] = {
        {0xFD, 0xA4, 576},  // MPEG-1 Layer II 192 kbit/s 48 kHz
        {0xFD, 0xA6, 577},  // padded
        {0xF5, 0x88, 576},  // MPEG-2 64 kbit/s 16 kHz
        {0xFB, 0x90, 417},  // Layer III 128 kbit/s 44.1 kHz: the length the formula gives
        {0xFD, 0x0C, 0},    // free format
        {0xFD, 0xF4, 0},    // bad bitrate index
        {0xFD, 0xAC, 0},    // reserved rate
        {0xE5, 0xA4, 0},    // MPEG 2.5
    };
    for (const Case& c : cases) {
        // b1 holds the rest of the sync, the version and the layer; b2 holds the bit rate index,
        // the sample rate index and the padding bit. The length depends on these two, so the
        // fourth byte stays 0.
        const uint8_t h[4] = {0xFF, c.b1, c.b2, 0};
        EXPECT_EQ(d.GetMfb(h), c.length) << std::hex << (int)c.b1 << " " << (int)c.b2;
    }
}

}  // namespace
