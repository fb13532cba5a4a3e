// Feeds arbitrary bytes as a WAV/BWF file to the reader: header scan, level computation and
// append, chunk delivery with channel conversion, and the part rewrite.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzTempFile.h"
#include "readwavefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzTempFile("readwavefile_fuzz", ".wav", data, size);
    if (path.empty()) return 0;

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
