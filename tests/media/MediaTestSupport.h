// Helpers of the recording and play-list tests: a known test signal, what ffprobe, ffmpeg and
// sox say about a file, and a plain walk over a file's RIFF chunks.
#pragma once

#include <sys/resource.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace mediatest {

// Holds the process's file size limit below a size for one scope: writes beyond it fail with
// EFBIG as they would on a full disk, without needing a small file system.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

// The SHA-256 of a file's bytes; empty when it cannot be read.
inline QByteArray fileSha256(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

// A sample of the test signal: a different sine per channel with busy low bits, so that
// packing, channel order and truncation all show in the decoded file.
inline int32_t signalSample(int64_t frame, int channel, int rate)
{
    const double hz = 220.0 * (channel + 1) + 17.0;
    const double v = std::sin(2.0 * M_PI * hz * static_cast<double>(frame) / rate) * 0.7;
    const uint32_t low = static_cast<uint32_t>((frame * 2654435761u + static_cast<uint32_t>(channel) * 40503u) & 0xFFFF);
    return static_cast<int32_t>(std::lround(v * 2147483647.0)) ^ static_cast<int32_t>(low);
}

inline std::vector<int32_t> signalBlock(int64_t firstFrame, int frames, int channels, int rate)
{
    std::vector<int32_t> block(static_cast<size_t>(frames) * channels);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) block[static_cast<size_t>(f) * channels + c] = signalSample(firstFrame + f, c, rate);
    return block;
}

// The value a file of `bits` keeps of a 32-bit sample, as ffmpeg returns it in s32.
inline int32_t truncated(int32_t sample, int bits)
{
    return bits == 24 ? static_cast<int32_t>(static_cast<uint32_t>(sample) & 0xFFFFFF00u)
                      : static_cast<int32_t>(static_cast<uint32_t>(sample) & 0xFFFF0000u);
}

// ffprobe's view of the first stream and the format, as JSON objects.
struct Probe {
    bool ok = false;
    QJsonObject stream;
    QJsonObject format;
};

inline Probe ffprobe(const std::string& path)
{
    Probe p;
    std::string out;
    // Only ffprobe's standard output: its messages would spoil the JSON.
    if (vesktest::runCommand("(ffprobe -v error -show_streams -show_format -of json '" + path + "' 2>/dev/null)", &out) != 0)
        return p;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    const auto streams = root.value(QStringLiteral("streams")).toArray();
    if (streams.isEmpty()) return p;
    p.stream = streams.at(0).toObject();
    p.format = root.value(QStringLiteral("format")).toObject();
    p.ok = true;
    return p;
}

// Every sample ffmpeg decodes from the file, as s32 (16 and 24-bit samples left-justified).
inline bool ffmpegSamples32(const std::string& path, std::vector<int32_t>* out, const std::string& tmpRaw)
{
    if (!vesktest::ffmpegConvert("", path, "-c:a pcm_s32le -f s32le", tmpRaw)) return false;
    const std::vector<uint8_t> raw = vesktest::readFile(tmpRaw);
    out->resize(raw.size() / 4);
    if (!raw.empty()) memcpy(out->data(), raw.data(), out->size() * 4);
    return true;
}

// `sox --i` figures: channels, rate, samples per channel; -1 when sox refused the file.
struct SoxInfo {
    int channels = -1;
    int rate = -1;
    long long samples = -1;
};

inline SoxInfo soxInfo(const std::string& path)
{
    SoxInfo info;
    std::string out;
    if (vesktest::runCommand("sox --i -c '" + path + "'", &out) == 0) info.channels = std::atoi(out.c_str());
    out.clear();
    if (vesktest::runCommand("sox --i -r '" + path + "'", &out) == 0) info.rate = std::atoi(out.c_str());
    out.clear();
    if (vesktest::runCommand("sox --i -s '" + path + "'", &out) == 0) info.samples = std::atoll(out.c_str());
    return info;
}

inline uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// The chunks of a RIFF file by identifier: offset of the body and its size (RIFF pad bytes after
// odd chunks honoured). The RIFF size itself under "RIFF".
struct Chunk {
    size_t offset = 0;
    uint32_t size = 0;
};

inline std::map<std::string, Chunk> riffChunks(const std::vector<uint8_t>& file)
{
    std::map<std::string, Chunk> chunks;
    if (file.size() < 12) return chunks;
    chunks["RIFF"] = Chunk{8, le32(&file[4])};
    size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::string id(reinterpret_cast<const char*>(&file[at]), 4);
        const uint32_t size = le32(&file[at + 4]);
        chunks[id] = Chunk{at + 8, size};
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return chunks;
}

// Peak-envelope values a recording should carry for the decoded samples: per complete block of
// 256 frames, per channel, the largest magnitude >> 23.
inline std::vector<uint8_t> expectedLevels(const std::vector<int32_t>& samples, int channels)
{
    std::vector<uint8_t> levels;
    const size_t frames = samples.size() / channels;
    for (size_t block = 0; block + 1 <= frames / 256; ++block) {
        for (int c = 0; c < channels; ++c) {
            int32_t peak = 0;
            for (size_t f = block * 256; f < block * 256 + 256; ++f) {
                const int32_t s = samples[f * channels + c];
                if (s == INT32_MIN) continue;
                peak = std::max(peak, s < 0 ? -s : s);
            }
            levels.push_back(static_cast<uint8_t>(peak >> 23));
        }
    }
    return levels;
}

}  // namespace mediatest
