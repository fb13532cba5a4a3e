#include "wavprobe.h"

#include <QFile>
#include <cstring>

namespace {

// A header worth following has its "data" chunk among the first few chunks; a file that makes
// the walk go on longer is not one a writer is making for us.
constexpr int kMaxChunks = 64;
constexpr int kMaxChannels = 64;
constexpr int kMaxBits = 64;
constexpr qint64 kMaxRate = 1000000;

quint32 get32(const unsigned char* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 get16(const unsigned char* p) {
    return quint16(p[0] | p[1] << 8);
}

bool readAll(const WavProbe::Reader& read, qint64 offset, unsigned char* buffer, qint64 count) {
    return read(offset, reinterpret_cast<char*>(buffer), count) == count;
}

struct Format {
    int tag = 0;
    int channels = 0;
    int bits = 0;
    qint64 rate = 0;
    // PCM or float samples only: the length of any other coding does not follow from its byte
    // count.
    bool usable() const {
        return (tag == 1 || tag == 3) && channels >= 1 && channels <= kMaxChannels && bits >= 8 &&
               bits <= kMaxBits && rate >= 1 && rate <= kMaxRate;
    }
    qint64 frameBytes() const { return qint64(channels) * ((bits + 7) / 8); }
};

bool readFormat(const WavProbe::Reader& read, qint64 body, qint64 size, Format* format) {
    *format = Format();
    unsigned char fmt[26] = {0};
    const qint64 n = qMin<qint64>(size, sizeof fmt);
    if (n < 16 || !readAll(read, body, fmt, n)) return false;
    format->tag = get16(fmt);
    if (format->tag == 0xFFFE && n >= 26 && get16(fmt + 16) >= 10) format->tag = get16(fmt + 24);
    format->channels = get16(fmt + 2);
    format->rate = get32(fmt + 4);
    format->bits = get16(fmt + 14);
    return format->usable();
}

}  // namespace

WavProbe::Result WavProbe::ofFile(const QString& path) {
    QFile file(path);
    Result none;
    if (!file.open(QIODevice::ReadOnly)) return none;
    const Reader read = [&file](qint64 offset, char* buffer, qint64 count) -> qint64 {
        return file.seek(offset) ? file.read(buffer, count) : -1;
    };
    return ofReader(read, file.size());
}

WavProbe::Result WavProbe::ofReader(const Reader& read, qint64 size) {
    Result result;
    result.bytes = qMax<qint64>(size, 0);
    unsigned char head[12];
    if (size < 12 || !readAll(read, 0, head, 12)) return result;
    if (memcmp(head, "RIFF", 4) != 0 || memcmp(head + 8, "WAVE", 4) != 0) return result;
    result.riff = true;
    const qint64 riffEnd = qint64(get32(head + 4)) + 8;
    Format format;
    bool haveFormat = false;
    qint64 pos = 12;
    for (int chunk = 0; chunk < kMaxChunks && pos + 8 <= size; ++chunk) {
        unsigned char hdr[8];
        if (!readAll(read, pos, hdr, 8)) return result;
        const qint64 body = pos + 8;
        const qint64 chunkSize = get32(hdr + 4);
        if (memcmp(hdr, "fmt ", 4) == 0) {
            haveFormat = readFormat(read, body, qMin(chunkSize, size - body), &format);
            result.tag = format.tag;
            result.channels = format.channels;
            result.bits = format.bits;
            result.rate = format.rate;
        } else if (memcmp(hdr, "data", 4) == 0) {
            if (!haveFormat) return result;
            const qint64 present = size - body;
            const qint64 dataEnd = body + chunkSize;
            result.format = true;
            result.complete =
                chunkSize > 0 && dataEnd <= size && dataEnd <= riffEnd + 1 && riffEnd <= size + 1;
            const qint64 bytes = chunkSize > 0 && chunkSize <= present ? chunkSize : present;
            // Rounded up: a length of a few frames past a whole second counts that second, as
            // the play counter does.
            result.ms = (bytes / format.frameBytes() * 1000 + format.rate - 1) / format.rate;
            return result;
        }
        pos = body + chunkSize;
        // A RIFF pad byte after an odd-sized chunk; our own older files have none.
        unsigned char pad = 1;
        if ((chunkSize & 1) != 0 && pos < size && readAll(read, pos, &pad, 1) && pad == 0) ++pos;
    }
    return result;
}
