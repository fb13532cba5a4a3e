// Feeds arbitrary bytes as a WAV/BWF file to the reader: header scan, level computation and
// append, chunk delivery with channel conversion, and the part rewrite; then renders the
// file (parts and levels as the file holds them) with gain and fades for a few chunks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzTempFile.h"
#include "filepublish.h"
#include "publish.h"
#include "readwavefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Small files straight from memory: the disk would make this the slowest target.
    if (size > 65536) return 0;
    const std::string path = FuzzMemoryFile("readwavefile_fuzz", ".wav", data, size);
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
    FileToPublish item{};
    strcpy(item.path, path.c_str());
    initpublish job{};
    job.codec = size > 1 && (data[1] & 1) ? publish::kCodecL24 : publish::kCodecL16;
    job.outputRate = size > 2 && (data[2] & 1) ? 44100 : 48000;
    job.gainDb = size > 3 ? (int)(data[3] % 13) - 6 : 0;
    job.fadeIn = (2u << 24) | 10;
    job.fadeOut = (1u << 24) | 10;
    job.startItem = -1;
    job.startPosition = size > 4 && (data[4] & 1) ? 5 : -1;
    job.fileCount = 1;
    job.files = &item;
    {
        filepublish render(&job);
        int length = 0;
        char extension[8] = {0};
        render.GetHeaderForFiles(&length, extension, true);
        for (int i = 0; i < 4 && render.GetDataForFiles(1) != nullptr; i++) {
        }
        render.GetLastChunks(&length);
    }
    free(item.parts);
    free(item.levels);
    return 0;
}
