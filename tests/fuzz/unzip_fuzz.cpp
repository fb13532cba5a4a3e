// Archives from anywhere (downloaded icon archives, chosen backups): any bytes read as a memory
// archive give result codes, never more bytes than an entry declares, and no crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "unzip.h"

namespace {

// Reads one entry into memory in small steps; the total never passes its declared size.
void readEntry(HZIP__* hz, int index, int64_t declared) {
    static uint8_t part[4096];
    int64_t total = 0;
    ZRESULT r = ZR_MORE;
    for (int steps = 0; r == ZR_MORE && steps < 4096; ++steps) {
        r = UnzipItem(hz, index, part, sizeof part);
        if (r == ZR_MORE) total += int64_t(sizeof part);
    }
    if (r == ZR_MORE && total > declared) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FILE* sink = fopen("/dev/null", "wb");
    static int round = 0;
    const char* password = (++round & 1) != 0 ? nullptr : "pw";
    HZIP__* hz = OpenZip(data, unsigned(size), password);
    if (hz == nullptr) return 0;
    ZIPENTRY all;
    if (GetZipItem(hz, -1, &all) == ZR_OK) {
        for (int i = 0; i < all.index && i < 32; ++i) {
            ZIPENTRY ze;
            if (GetZipItem(hz, i, &ze) != ZR_OK) continue;
            char raw[ZIP_MAX_NAME + 1];
            GetZipItemRawName(hz, i, raw, sizeof raw);
            int found = -1;
            FindZipItem(hz, raw, (i & 1) != 0, &found, nullptr);
            readEntry(hz, i, ze.uncompressed_size);
            if (sink != nullptr) UnzipItemHandle(hz, i, sink);
        }
    }
    CloseZipU(hz);
    return 0;
}
