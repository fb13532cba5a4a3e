// Feeds arbitrary bytes as an .mp2 file to the MPEG file decoder: sync search, frame lengths,
// frame-by-frame decoding to the end, progress.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DecodeFile.h"

namespace {

std::string TempPath() {
    static std::string path;
    if (path.empty()) {
        const char* base = getenv("TMPDIR");
        char tmpl[512];
        snprintf(tmpl, sizeof tmpl, "%s/decodefile_fuzz.XXXXXX.mp2", base && *base ? base : "/tmp");
        int fd = mkstemps(tmpl, 4);
        if (fd >= 0) close(fd);
        path = tmpl;
        atexit([] { unlink(path.c_str()); });
    }
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = TempPath();
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return 0;
    fwrite(data, 1, size, f);
    fclose(f);

    MPDecSetLogFolder("");  // no decoder log while fuzzing
    DecodeFile d(path.c_str());
    for (int i = 0; i < 10000; ++i) {
        WavBuf* b = d.GetData();
        if (!b || b->frameCount == 0) break;
        (void)d.Progress();
    }
    return 0;
}
