// The frame pacer of MPEG audio and ADTS streams: header reading, runs of whole frames, junk
// skipped, headers carried across buffers, playing time counted; proven on streams made by
// ffmpeg's MP2 and AAC encoders.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ShoutTestSupport.h"
#include "TestSupport.h"
#include "mp3.h"

namespace {

using Bytes = std::vector<uint8_t>;
using shouttest::adtsHeader;
using shouttest::frame;
using shouttest::mpegHeader;

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Capture {
    Bytes out;
    int failWith = 0;   // non-zero: the sink refuses with this error
};

int captureSink(void* context, const unsigned char* data, size_t length)
{
    Capture* c = static_cast<Capture*>(context);
    if (c->failWith != 0) return c->failWith;
    c->out.insert(c->out.end(), data, data + length);
    return 0;
}

// Runs buffers through one pacer; returns what reached the socket side.
struct Pacer {
    mp3_state state{};
    Capture capture;
    uint64_t sentUs = 0;
    int feed(const Bytes& data)
    {
        return mp3_pace(&state, data.data(), data.size(), captureSink, &capture, &sentUs);
    }
    void feedChunks(const Bytes& data, const std::vector<size_t>& sizes)
    {
        size_t pos = 0;
        for (size_t i = 0; pos < data.size(); ++i) {
            size_t n = std::min(sizes[i % sizes.size()], data.size() - pos);
            ASSERT_EQ(0, mp3_pace(&state, data.data() + pos, n, captureSink, &capture, &sentUs));
            pos += n;
        }
    }
};

struct HeaderCase {
    const char* name;
    Bytes bytes;
    int found;          // mp3_read_header result
    int adts;
    int samples;
    int rate;
    int channels;
    uint32_t size;
};

TEST(Mp3Header, ReadsSizesRatesAndSamples)
{
    const HeaderCase cases[] = {
        {"MPEG-1 Layer II 128k 48k", mpegHeader(3, 2, 8, 1, 0), 1, 0, 1152, 48000, 2, 384},
        {"MPEG-1 Layer II 128k 44.1k padded", mpegHeader(3, 2, 8, 0, 1), 1, 0, 1152, 44100, 2, 418},
        {"MPEG-2 Layer II 64k 24k", mpegHeader(2, 2, 8, 1, 0), 1, 0, 1152, 24000, 2, 384},
        {"MPEG-2 Layer II 8k 16k mono", mpegHeader(2, 2, 1, 2, 0, 3), 1, 0, 1152, 16000, 1, 72},
        {"MPEG-1 Layer III 320k 48k", mpegHeader(3, 1, 14, 1, 0), 1, 0, 1152, 48000, 2, 960},
        {"MPEG-2 Layer III 64k 24k", mpegHeader(2, 1, 8, 1, 0), 1, 0, 576, 24000, 2, 192},
        {"MPEG-2.5 Layer III 8k 8k (index 1)", mpegHeader(0, 1, 1, 1, 0), 1, 0, 576, 8000, 2, 72},
        {"MPEG-1 Layer I 32k 48k", mpegHeader(3, 3, 1, 1, 0), 1, 0, 384, 48000, 2, 32},
        {"MPEG-1 Layer I 448k 32k padded", mpegHeader(3, 3, 14, 2, 1), 1, 0, 384, 32000, 2, 676},
        {"free-format bit rate", mpegHeader(3, 2, 0, 1, 0), 0, 0, 0, 0, 0, 0},
        {"forbidden bit rate 15", mpegHeader(3, 2, 15, 1, 0), 0, 0, 0, 0, 0, 0},
        {"reserved sample rate", mpegHeader(3, 2, 8, 3, 0), 0, 0, 0, 0, 0, 0},
        {"no sync", {0x12, 0x34, 0x56, 0x78}, 0, 0, 0, 0, 0, 0},
        {"sync of 10 bits only", {0xFF, 0xC4, 0x80, 0x00}, 0, 0, 0, 0, 0, 0},
        {"ADTS 48k stereo", adtsHeader(3, 2, 371), 1, 1, 1024, 48000, 2, 371},
        {"ADTS 44.1k mono", adtsHeader(4, 1, 200), 1, 1, 1024, 44100, 1, 200},
        {"ADTS 24k is implicit SBR", adtsHeader(6, 2, 300), 1, 1, 2048, 48000, 2, 300},
        {"ADTS reserved index 13", adtsHeader(13, 2, 300), 1, 1, 1024, 48000, 2, 300},
        {"ADTS reserved index 15", adtsHeader(15, 2, 300), 1, 1, 1024, 48000, 2, 300},
        {"ADTS longest frame", adtsHeader(3, 2, 8191), 1, 1, 1024, 48000, 2, 8191},
        {"ADTS header-only frame", adtsHeader(3, 2, 7), 1, 1, 1024, 48000, 2, 7},
        {"ADTS length 6 is too short", adtsHeader(3, 2, 6), 0, 1, 1024, 48000, 2, 6},
        {"ADTS length 0", adtsHeader(3, 2, 0), 0, 1, 1024, 48000, 2, 0},
        {"ADTS with 5 bytes only", Bytes{0xFF, 0xF1, 0x4C, 0x80, 0x2E}, -1, 0, 0, 0, 0, 0},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        mp3_header h;
        ASSERT_EQ(c.found, mp3_read_header(c.bytes.data(), c.bytes.size(), &h));
        if (c.found < 0) continue;
        if (c.found == 0 && c.size == 0) continue;
        EXPECT_EQ(c.adts, h.adts);
        EXPECT_EQ(c.samples, h.samples);
        EXPECT_EQ(c.rate, h.rate);
        EXPECT_EQ(c.channels, h.channels);
        EXPECT_EQ(c.size, h.size);
    }
}

TEST(Mp3Header, NeverReadsPastTheBytesGiven)
{
    // Every prefix of a header, in a buffer of exactly that size (ASan guards the end).
    for (const Bytes& full : {mpegHeader(3, 2, 8, 1, 0), adtsHeader(3, 2, 371)}) {
        for (size_t n = 0; n <= full.size(); ++n) {
            std::vector<uint8_t> exact(full.begin(), full.begin() + static_cast<long>(n));
            mp3_header h;
            mp3_read_header(exact.empty() ? nullptr : exact.data(), n, &h);
        }
    }
}

struct PaceCase {
    const char* name;
    std::vector<Bytes> buffers;   // handed over one call each
    Bytes expectOut;              // what must reach the socket, in order
    uint64_t expectUs;            // playing time counted
    uint32_t expectFrames;
};

TEST(Mp3Pace, ForwardsWholeFramesAndDropsJunk)
{
    const Bytes l2 = frame(mpegHeader(3, 2, 8, 1, 0), 384);    // 24000 us
    const Bytes l2b = frame(mpegHeader(2, 2, 8, 1, 0), 384);   // MPEG-2: 48000 us
    const Bytes aac = frame(adtsHeader(3, 2, 300), 300);       // 21333 us
    const Bytes sbr = frame(adtsHeader(6, 2, 250), 250);       // 42666 us
    const Bytes junk = {0x11, 0x22, 0x33, 0xFF, 0x44};
    const Bytes tooShort = adtsHeader(3, 2, 3);                // claims 3 bytes: never a frame

    const PaceCase cases[] = {
        {"three frames in one buffer", {join({l2, l2, l2})}, join({l2, l2, l2}), 72000, 3},
        {"MPEG-2 Layer II", {join({l2b, l2b})}, join({l2b, l2b}), 96000, 2},
        {"ADTS 48k and implicit SBR", {join({aac, sbr, aac})}, join({aac, sbr, aac}), 85332, 3},
        {"junk between frames", {join({l2, junk, l2})}, join({l2, l2}), 48000, 2},
        {"junk before the first frame", {join({junk, junk, aac})}, aac, 21333, 1},
        {"junk alone", {junk}, {}, 0, 0},
        {"header cut two bytes in",
         {join({l2, Bytes(l2.begin(), l2.begin() + 2)}), Bytes(l2.begin() + 2, l2.end())},
         join({l2, l2}), 48000, 2},
        {"ADTS header cut after five bytes",
         {join({aac, Bytes(aac.begin(), aac.begin() + 5)}), Bytes(aac.begin() + 5, aac.end())},
         join({aac, aac}), 42666, 2},
        {"ADTS header cut after four bytes",
         {Bytes(aac.begin(), aac.begin() + 4), Bytes(aac.begin() + 4, aac.end())}, aac, 21333, 1},
        {"frame longer than the buffers",
         {Bytes(l2.begin(), l2.begin() + 100), Bytes(l2.begin() + 100, l2.begin() + 200),
          Bytes(l2.begin() + 200, l2.end()), l2},
         join({l2, l2}), 48000, 2},
        {"ADTS length below 7 is junk", {join({tooShort, aac})}, aac, 21333, 1},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pacer p;
        for (const Bytes& b : c.buffers) ASSERT_EQ(0, p.feed(b));
        EXPECT_EQ(c.expectOut, p.capture.out);
        EXPECT_EQ(c.expectUs, p.sentUs);
        EXPECT_EQ(c.expectFrames, p.state.frames);
    }

    SCOPED_TRACE("one byte at a time");
    Pacer p;
    Bytes stream = join({l2, junk, aac, sbr, l2});
    p.feedChunks(stream, {1});
    EXPECT_EQ(join({l2, aac, sbr, l2}), p.capture.out);
    EXPECT_EQ(24000u + 21333u + 42666u + 24000u, p.sentUs);
}

TEST(Mp3Pace, CarriesTheCutHeaderAndReportsSinkErrors)
{
    const Bytes l2 = frame(mpegHeader(3, 2, 8, 1, 0), 384);
    Pacer p;
    ASSERT_EQ(0, p.feed(join({l2, Bytes(l2.begin(), l2.begin() + 2)})));
    EXPECT_EQ(2, p.state.bridged);
    EXPECT_EQ(l2, p.capture.out);

    // The socket side refusing a run is passed on.
    p.capture.failWith = -4;
    EXPECT_EQ(-4, p.feed(Bytes(l2.begin() + 2, l2.end())));
    EXPECT_EQ(0, p.state.bridged);
}

struct StreamCase {
    const char* codec;
    int kbits;
    int rate;
    int channels;
    uint32_t frameUs;   // playing time of one frame
    const char* ext;
};

// Streams from ffmpeg's encoders, cut into uneven pieces, pass byte for byte, and the playing
// time counted equals the frames found times the frame time.
TEST(Mp3Pace, EncoderStreamsPassUnchangedInAnyCutting)
{
    const StreamCase cases[] = {
        {"mp2", 128, 48000, 2, 24000, "mp2"},
        {"mp2", 64, 24000, 1, 48000, "mp2"},
        {"mp2", 64, 22050, 2, 52244, "mp2"},
        {"mp2", 48, 16000, 1, 72000, "mp2"},
        {"mp2", 192, 44100, 2, 26122, "mp2"},
        {"aac", 128, 48000, 2, 21333, "aac"},
        {"aac", 96, 44100, 1, 23219, "aac"},
    };
    vesktest::TempDir dir;
    std::mt19937 rng(7);
    for (const StreamCase& c : cases) {
        std::string name = std::string(c.codec) + " " + std::to_string(c.rate) + " " + std::to_string(c.channels);
        SCOPED_TRACE(name);
        std::string path = dir.file("s." + std::string(c.ext));
        ASSERT_TRUE(shouttest::makeStream(path, c.codec, c.kbits, 2.0, c.rate, c.channels));
        Bytes stream = vesktest::readFile(path);
        ASSERT_GT(stream.size(), 1000u);
        std::vector<size_t> sizes;
        std::uniform_int_distribution<size_t> pick(1, 3000);
        for (int i = 0; i < 64; ++i) sizes.push_back(pick(rng));
        Pacer p;
        p.feedChunks(stream, sizes);
        EXPECT_EQ(stream, p.capture.out);
        EXPECT_GT(p.state.frames, 10u);
        EXPECT_EQ(static_cast<uint64_t>(p.state.frames) * c.frameUs, p.sentUs);
    }
}

}  // namespace
