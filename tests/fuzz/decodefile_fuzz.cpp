// Feeds arbitrary bytes as an .mp2 file to the MPEG file decoder: tags at both ends, sync
// search, frame lengths, Layer II frame-by-frame decoding and the Layer III stream decoder (the
// layer is taken from the frames, not the name; the corpus holds MPEG-1, 2 and 2.5 Layer III
// seeds), progress.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzTempFile.h"
#include "DecodeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzTempFile("decodefile_fuzz", ".mp2", data, size);
    if (path.empty()) return 0;

    MPDecSetLogFolder("");  // no decoder log while fuzzing
    DecodeFile d(path.c_str());
    for (int i = 0; i < 10000; ++i) {
        WavBuf* b = d.GetData();
        if (!b || b->frameCount == 0) break;
        (void)d.Progress();
    }
    return 0;
}
