// The network receiver's shared Layer II decoder and a file import decode at the same time
// without touching each other's state; one decoder used by two threads at once refuses the
// second caller instead of racing.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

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

std::vector<uint8_t> stream(int rate, int channels, int kbps, double hz) {
    const size_t n = (size_t)rate;  // one second
    std::vector<int16_t> pcm(n * (size_t)channels);
    for (size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < channels; ++ch)
            pcm[i * (size_t)channels + (size_t)ch] = (int16_t)std::lround(9000 * std::sin(2 * M_PI * hz * (double)i / rate));
    std::vector<uint8_t> s;
    encodeOurs(pcm, rate, kbps * 1000, channels, &s);
    return s;
}

std::vector<int16_t> receiverDecode(const std::vector<uint8_t>& s, int frameBytes, int bitrate) {
    std::vector<int16_t> out;
    short pcm[2304];
    mp2bitratehz = bitrate;
    if (MPDecInit(s.data()) != 0) return out;
    for (size_t pos = 0; pos + (size_t)frameBytes <= s.size(); pos += (size_t)frameBytes) {
        std::memset(mpdecinbuf, 0, 8);
        std::memcpy(mpdecinbuf, &s[pos], (size_t)frameBytes);
        if (pos + (size_t)frameBytes + 4 <= s.size()) std::memcpy(mpdecinbuf + frameBytes, &s[pos + frameBytes], 4);
        if (DoMPDec(pcm) >= 0) out.insert(out.end(), pcm, pcm + 2304);
    }
    MPDecExit();
    return out;
}

std::vector<int32_t> importDecode(const std::string& path) {
    std::vector<int32_t> out;
    DecodeFile d(path.c_str());
    for (WavBuf* b = d.GetData(); b && b->frameCount; b = d.GetData())
        out.insert(out.end(), b->samples, b->samples + b->frameCount * (uint32_t)d.channels);
    return out;
}

TEST(Layer2DecoderThreads, ReceiverAndImportRunTogether) {
    const auto net = stream(48000, 2, 256, 700);
    const auto file = stream(44100, 1, 96, 1200);
    TempDir dir;
    ASSERT_TRUE(writeFile(dir.file("import.mp2"), file.data(), file.size()));
    const auto netAlone = receiverDecode(net, 768, 256000);
    const auto fileAlone = importDecode(dir.file("import.mp2"));
    ASSERT_FALSE(netAlone.empty());
    ASSERT_FALSE(fileAlone.empty());

    std::vector<int16_t> netTogether;
    std::vector<int32_t> fileTogether;
    std::thread receiver([&] { netTogether = receiverDecode(net, 768, 256000); });
    std::thread importer([&] { fileTogether = importDecode(dir.file("import.mp2")); });
    receiver.join();
    importer.join();
    EXPECT_EQ(netTogether, netAlone);
    EXPECT_EQ(fileTogether, fileAlone);
}

TEST(Layer2DecoderThreads, OneDecoderTwoThreadsRefusesTheSecond) {
    const auto s = stream(48000, 2, 192, 500);
    MPDecoder dec;
    dec.bitrateHz = 192000;
    ASSERT_EQ(dec.Init(s.data()), 0);
    std::memcpy(dec.input(), s.data(), 576 + 4);
    std::atomic<int> calls{0};
    auto hammer = [&] {
        short pcm[2304];
        for (int i = 0; i < 300; ++i) {
            dec.Decode(pcm);
            calls.fetch_add(1);
        }
    };
    std::thread a(hammer), b(hammer);
    a.join();
    b.join();
    const MPDecCounts c = dec.counts();
    EXPECT_EQ(c.frames + c.errors + c.rejected + c.busy, (uint32_t)calls.load());
    dec.Exit();
}

}  // namespace
