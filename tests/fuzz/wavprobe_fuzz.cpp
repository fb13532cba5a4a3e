// WAV headers of files the player finds in its folders, read while their writers may still be at
// work: any bytes give a result, and a complete header always comes with a length.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "wavprobe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = [data, size](qint64 offset, char* buffer, qint64 count) -> qint64 {
        if (offset < 0 || count < 0 || static_cast<quint64>(offset) > size) return -1;
        const qint64 n = qMin<qint64>(count, static_cast<qint64>(size) - offset);
        memcpy(buffer, data + offset, static_cast<size_t>(n));
        return n;
    };
    const WavProbe::Result r = WavProbe::ofReader(read, static_cast<qint64>(size));
    if (r.complete && (!r.format || r.ms < 0)) abort();
    if (!r.format && r.ms != -1) abort();
    if (r.bytes != static_cast<qint64>(size)) abort();
    return 0;
}
