// The one Layer II encoder across threads: a render encodes on one thread while the live
// stream opens its encoder on another. The live stream must take the encoder without ever
// running alongside a render frame, and the render must either finish before or stop cleanly.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "LiveMic.h"
#include "Mp2Support.h"
#include "TestSupport.h"
#include "WavFiles.h"
#include "filepublish.h"
#include "publish.h"

using namespace vesktest;

namespace {

std::atomic<int> liveDatagrams{0};
std::atomic<int> liveBadDatagrams{0};

int CountLive(const unsigned char* data, int length) {
    liveDatagrams++;
    if (length != 12 + 4 + 384 || data[16] != 0xFF || (data[17] & 0xFE) != 0xFC) liveBadDatagrams++;
    return length;
}

}  // namespace

TEST(LayerIIClaimThreads, LiveTakesTheEncoderFromARenderOnAnotherThread) {
    TempDir dir;
    std::string in = dir.file("in.wav");
    ASSERT_TRUE(writeWav16(in, sine16(48000, 2, 60.0, 1000, -12), 48000, 2));
    FileToPublish f = fileRecord(in);
    initpublish job;
    memset(&job, 0, sizeof job);
    job.codec = publish::kCodecMp2;
    job.bitrate = 128000;
    job.outputRate = 48000;
    job.startItem = -1;
    job.startPosition = -1;
    job.fileCount = 1;
    job.files = &f;
    filepublish fp(&job);
    ASSERT_EQ(0, job.errorCode);
    int len = 0;
    char ext[8] = {0};
    fp.GetHeaderForFiles(&len, ext, false);

    std::atomic<bool> rendering{false};
    std::atomic<int> chunks{0};
    std::thread render([&] {
        while (fp.GetDataForFiles(0) != nullptr) {
            chunks++;
            rendering = true;
        }
        rendering = true;
    });
    while (!rendering) std::this_thread::yield();

    initlive s;
    char status[256] = {};
    vesktest::liveMp2Station(&s, status, CountLive);
    std::unique_ptr<livemic> mic(new livemic());
    ASSERT_EQ(0, mic->Init(&s));
    render.join();
    // A minute of render is far from done after its first chunk: the live stream stopped it.
    EXPECT_TRUE(fp.Job()->Failed());
    std::vector<int> frame((size_t)s.frameSize * 2 + 16, 0);
    for (int i = 0; i < 20; i++) mic->ReceiveAudio(frame.data());
    EXPECT_GE(liveDatagrams.load(), 18);
    EXPECT_EQ(0, liveBadDatagrams.load());
    mic->Exit();
    freeRecords(&f, 1);
}
