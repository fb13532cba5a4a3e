// Feeds arbitrary bytes as a WAV/BWF file to the reader: header scan, level computation and
// append, chunk delivery with channel conversion, and the part rewrite.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "readwavefile.h"

namespace {

std::string TempPath() {
    static std::string path;
    if (path.empty()) {
        const char* base = getenv("TMPDIR");
        char tmpl[512];
        snprintf(tmpl, sizeof tmpl, "%s/readwavefile_fuzz.XXXXXX", base && *base ? base : "/tmp");
        int fd = mkstemp(tmpl);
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

    readwavefile r(path.c_str());
    if (r.errorCode() == 0 && r.length() > 0 && r.StartFile(false) == 0) {
        const int asks[] = {0, 1, 2, (int)(size % 9)};
        for (int ask : asks) {
            WavBuf* b = r.GetBuf(ask);
            if (!b) break;
            b->state = 0;
        }
        r.GoToSample(r.length() / 2);
        if (WavBuf* b = r.GetBuf(2)) b->state = 0;
        r.StopFile();
        if (size > 0 && (data[0] & 1)) {
            FilePart parts[2] = {{0, r.length() / 3}, {r.length() / 2, r.length() + 5}};
            FileToPublish rec{};
            strcpy(rec.path, path.c_str());
            rec.partCount = 1 + (data[size - 1] & 1);
            rec.parts = parts;
            r.WriteNewParts(&rec);
            readwavefile back(path.c_str());
        }
    }
    return 0;
}
