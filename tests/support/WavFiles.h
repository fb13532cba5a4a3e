// Test helpers for audio files: a builder for RIFF/WAVE files with any chunk list (odd sizes,
// pad bytes, hostile size fields), and ffprobe's view of a file as key/value pairs.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LiveLib.h"
#include "TestSupport.h"

namespace vesktest {

class RiffBuilder {
public:
    // Appends a chunk; `pad` adds the RIFF pad byte after an odd-sized body.
    RiffBuilder& chunk(const char* tag, const std::vector<uint8_t>& body, bool pad = true) {
        return rawChunk(tag, (uint32_t)body.size(), body, pad);
    }
    // A chunk whose size field says `size` whatever the body holds.
    RiffBuilder& rawChunk(const char* tag, uint32_t size, const std::vector<uint8_t>& body,
                          bool pad = true) {
        bytes_.insert(bytes_.end(), tag, tag + 4);
        put32(bytes_, size);
        bytes_.insert(bytes_.end(), body.begin(), body.end());
        if (pad && (body.size() & 1)) bytes_.push_back(0);
        return *this;
    }
    RiffBuilder& fmt(int tag, int channels, int rate, int bits, int blockAlign = 0) {
        if (blockAlign == 0) blockAlign = channels * ((bits + 7) / 8);
        std::vector<uint8_t> b;
        put16(b, tag);
        put16(b, channels);
        put32(b, rate);
        put32(b, rate * blockAlign);
        put16(b, blockAlign);
        put16(b, bits);
        return chunk("fmt ", b);
    }
    RiffBuilder& data16(const std::vector<int16_t>& s, bool pad = true) {
        std::vector<uint8_t> b(s.size() * 2);
        if (!s.empty()) memcpy(b.data(), s.data(), b.size());
        return chunk("data", b, pad);
    }
    // "cue " with points {id, sample offset} and "plst" with segments {cue id, length}.
    RiffBuilder& cue(const std::vector<std::pair<uint32_t, uint32_t>>& points) {
        std::vector<uint8_t> b;
        put32(b, (uint32_t)points.size());
        for (auto& p : points) {
            put32(b, p.first);
            put32(b, p.second);
            b.insert(b.end(), {'d', 'a', 't', 'a'});
            put32(b, 0);
            put32(b, 0);
            put32(b, p.second);
        }
        return chunk("cue ", b);
    }
    RiffBuilder& plst(const std::vector<std::pair<uint32_t, uint32_t>>& segments) {
        std::vector<uint8_t> b;
        put32(b, (uint32_t)segments.size());
        for (auto& s : segments) {
            put32(b, s.first);
            put32(b, s.second);
            put32(b, 0);
        }
        return chunk("plst", b);
    }
    // The whole file: "RIFF", size, "WAVE", chunks.
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
        put32(out, (uint32_t)(bytes_.size() + 4));
        out.insert(out.end(), {'W', 'A', 'V', 'E'});
        out.insert(out.end(), bytes_.begin(), bytes_.end());
        return out;
    }
    bool write(const std::string& path) const {
        auto b = bytes();
        return writeFile(path, b.data(), b.size());
    }

    static void put16(std::vector<uint8_t>& v, uint32_t x) {
        v.push_back((uint8_t)x);
        v.push_back((uint8_t)(x >> 8));
    }
    static void put32(std::vector<uint8_t>& v, uint32_t x) {
        for (int i = 0; i < 4; i++) v.push_back((uint8_t)(x >> (8 * i)));
    }

private:
    std::vector<uint8_t> bytes_;
};

inline uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t)b[at] | ((uint32_t)b[at + 1] << 8) | ((uint32_t)b[at + 2] << 16) |
           ((uint32_t)b[at + 3] << 24);
}

// "key=value" lines of ffprobe for the first audio stream and the format, plus its stream
// tags, keyed like "codec_name", "sample_rate", "duration_ts", "TAG:description".
inline std::map<std::string, std::string> ffprobeFields(const std::string& path,
                                                        std::string* log = nullptr) {
    std::string out;
    std::map<std::string, std::string> fields;
    int rc = runCommand("ffprobe -v error -select_streams a:0 -show_streams -show_format "
                        "-of default=noprint_wrappers=1 '" + path + "'",
                        &out);
    if (log) *log = out;
    if (rc != 0) return fields;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq != std::string::npos && !fields.count(line.substr(0, eq)))
            fields[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return fields;
}

// Number of sample frames sox counts in a file ("soxi -s"); -1 when sox refuses it.
inline long long soxSamples(const std::string& path) {
    std::string out;
    if (runCommand("soxi -s '" + path + "'", &out) != 0) return -1;
    return atoll(out.c_str());
}

// A play-list record for one file, cleared like every builder of the system does.
inline FileToPublish fileRecord(const std::string& path) {
    FileToPublish f;
    memset(&f, 0, sizeof f);
    if (path.size() < sizeof f.path) memcpy(f.path, path.c_str(), path.size() + 1);
    return f;
}

// Frees the parts and levels a render job filled into records (allocated with malloc).
inline void freeRecords(FileToPublish* files, int count) {
    for (int i = 0; i < count; i++) {
        free(files[i].parts);
        free(files[i].levels);
        files[i].parts = nullptr;
        files[i].levels = nullptr;
    }
}

}  // namespace vesktest
