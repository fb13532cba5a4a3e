#include "readwavefile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>


namespace {

// Limits on what an outside header may make us allocate: far above anything an editor
// writes, far below what a hostile size field could ask for.
const int kMaxCuePoints = 65536;
const int kMaxSegments = 65536;
const int64_t kMaxLevelBytes = 256 * 1024 * 1024;

bool ReadAt(FILE* f, int64_t pos, void* dst, size_t n) {
    if (fseeko(f, pos, SEEK_SET) != 0) return false;
    return fread(dst, 1, n, f) == n;
}

bool WriteAt(FILE* f, int64_t pos, const void* src, size_t n) {
    if (fseeko(f, pos, SEEK_SET) != 0) return false;
    return fwrite(src, 1, n, f) == n;
}

bool Flush(FILE* f) { return fflush(f) == 0 && fdatasync(fileno(f)) == 0; }

int64_t FileSize(FILE* f) {
    struct stat st;
    if (fstat(fileno(f), &st) != 0) return -1;
    return st.st_size;
}

// Appends bytes at the end of the file; on failure cuts the file back to its former length.
bool AppendBytes(FILE* f, int64_t oldLength, const unsigned char* data, size_t n) {
    if (WriteAt(f, oldLength, data, n) && Flush(f)) return true;
    clearerr(f);
    fflush(f);
    if (ftruncate(fileno(f), oldLength) != 0) return false;
    return false;
}

// Sets the RIFF size to the file's length - 8 when the file starts with "RIFF".
bool PatchRiffSize(FILE* f, int64_t newLength) {
    unsigned char head[4];
    if (!ReadAt(f, 0, head, 4)) return false;
    if (memcmp(head, "RIFF", 4) != 0) return true;
    unsigned char size[4];
    readwavefile::Put32(size, (uint32_t)(newLength - 8));
    return WriteAt(f, 4, size, 4) && Flush(f);
}

}  // namespace

readwavefile::readwavefile(const char* path) {
    for (int i = 0; i < kSlots; i++) {
        slots_[i].state = 0;
        slots_[i].samples = nullptr;
        slots_[i].frameCount = 0;
        slots_[i].readOffset = 0;
    }
    if (path) parseheader(path);
}

// A slot's memory comes with its first chunk (a reader that only parses headers, as the editor
// does on every change of its list, never needs any; one that only computes levels needs one),
// and grows when a wider layout is asked for. It is only ever replaced while the slot is free,
// so a chunk handed out keeps its memory.
bool readwavefile::SlotFor(int slot, int samples) {
    if (areaSamples_[slot] >= samples) return true;
    int32_t* area = (int32_t*)calloc((size_t)samples + 1, sizeof(int32_t));
    if (area == nullptr) return false;
    free(areas_[slot]);
    areas_[slot] = area;
    areaSamples_[slot] = samples;
    slots_[slot].samples = area;
    return true;
}

readwavefile::~readwavefile() {
    StopFile();
    Forget();
    for (int i = 0; i < kSlots; i++) free(areas_[i]);
}

void readwavefile::Forget() {
    StopFile();
    error_ = 0;
    formatTag_ = channels_ = bits_ = bytesPerSample_ = rate_ = bytesPerFrame_ = 0;
    float_ = haveFormat_ = haveData_ = false;
    length_ = dataPos_ = dataSize_ = 0;
    free(levels_);
    levels_ = nullptr;
    levelBytes_ = levelCount_ = 0;
    levelsInFile_ = false;
    free(cues_);
    cues_ = nullptr;
    cueCount_ = 0;
    cuePos_ = -1;
    free(segs_);
    segs_ = nullptr;
    segCount_ = 0;
    plstPos_ = -1;
    free(parts_);
    parts_ = nullptr;
    partCount_ = 0;
}

int readwavefile::parseheader(const char* path) {
    Forget();
    path_[0] = 0;
    if (path && strlen(path) < sizeof(path_)) strcpy(path_, path);
    FILE* f = path_[0] ? fopen(path_, "rb") : nullptr;
    if (!f) return error_;
    int64_t size = FileSize(f);
    if (size <= 0) {
        fclose(f);
        return error_;
    }
    bool ok = ScanChunks(f, size);
    fclose(f);
    if (!ok) {
        error_ = kErrRead;
        return error_;
    }
    error_ = CheckFormat(size);
    if (error_ != 0) return error_;
    length_ = dataSize_ / bytesPerFrame_;
    if (levelBytes_ > 0) levelCount_ = levelBytes_ / channels_;
    BuildParts();
    WriteLevels();
    return error_;
}

// Walks the chunk list. Sizes from the file are clamped to what the file holds; an odd-sized
// chunk followed by a zero byte has a RIFF pad byte, which is skipped (our own older files
// have none and continue with the next tag directly).
bool readwavefile::ScanChunks(FILE* f, int64_t fileSize) {
    int64_t pos = 0;
    unsigned char hdr[8];
    while (pos + 4 <= fileSize) {
        if (!ReadAt(f, pos, hdr, 4)) return false;
        if (memcmp(hdr, "WAVE", 4) == 0) {
            pos += 4;
            continue;
        }
        if (pos + 8 > fileSize) break;
        if (!ReadAt(f, pos + 4, hdr + 4, 4)) return false;
        const int64_t size = readwavefile::Get32(hdr + 4);
        const int64_t body = pos + 8;
        const int64_t avail = fileSize - body;
        if (memcmp(hdr, "RIFF", 4) == 0) {
            pos = body;
            continue;
        }
        if (memcmp(hdr, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {0};
            int64_t n = size < 40 ? size : 40;
            if (n > avail) n = avail;
            if (n >= 16) {
                if (!ReadAt(f, body, fmt, (size_t)n)) return false;
                formatTag_ = readwavefile::Get16(fmt);
                channels_ = readwavefile::Get16(fmt + 2);
                rate_ = (int)readwavefile::Get32(fmt + 4);
                bits_ = readwavefile::Get16(fmt + 14);
                // WAVE_FORMAT_EXTENSIBLE: the real format is the sub-format's first word.
                if (formatTag_ == 0xFFFE && n >= 26 && readwavefile::Get16(fmt + 16) >= 10)
                    formatTag_ = readwavefile::Get16(fmt + 24);
                haveFormat_ = true;
            }
        } else if (memcmp(hdr, "data", 4) == 0) {
            dataPos_ = body;
            dataSize_ = size;
            haveData_ = true;
        } else if (memcmp(hdr, "cue ", 4) == 0) {
            cuePos_ = pos;
            free(cues_);
            cues_ = nullptr;
            cueCount_ = 0;
            if (size >= 5 && avail >= 4) {
                unsigned char cnt[4];
                if (!ReadAt(f, body, cnt, 4)) return false;
                int64_t n = (size - 4) / 24;
                if ((avail - 4) / 24 < n) n = (avail - 4) / 24;
                if ((int64_t)readwavefile::Get32(cnt) < n) n = readwavefile::Get32(cnt);
                if (n > kMaxCuePoints) n = kMaxCuePoints;
                if (n > 0) {
                    std::vector<unsigned char> raw((size_t)n * 24);
                    if (!ReadAt(f, body + 4, raw.data(), raw.size())) return false;
                    cues_ = (CuePoint*)calloc((size_t)n, sizeof(CuePoint));
                    for (int64_t i = 0; i < n; i++) {
                        const unsigned char* r = &raw[(size_t)i * 24];
                        cues_[i] = {readwavefile::Get32(r),      readwavefile::Get32(r + 4),
                                    readwavefile::Get32(r + 8),  readwavefile::Get32(r + 12),
                                    readwavefile::Get32(r + 16), readwavefile::Get32(r + 20)};
                    }
                    cueCount_ = (int)n;
                }
            }
        } else if (memcmp(hdr, "plst", 4) == 0) {
            plstPos_ = pos;
            free(segs_);
            segs_ = nullptr;
            segCount_ = 0;
            if (size >= 5 && avail >= 4) {
                unsigned char cnt[4];
                if (!ReadAt(f, body, cnt, 4)) return false;
                int64_t n = (size - 4) / 12;
                if ((avail - 4) / 12 < n) n = (avail - 4) / 12;
                if ((int64_t)readwavefile::Get32(cnt) < n) n = readwavefile::Get32(cnt);
                if (n > kMaxSegments) n = kMaxSegments;
                if (n > 0) {
                    std::vector<unsigned char> raw((size_t)n * 12);
                    if (!ReadAt(f, body + 4, raw.data(), raw.size())) return false;
                    segs_ = (Segment*)calloc((size_t)n, sizeof(Segment));
                    for (int64_t i = 0; i < n; i++) {
                        const unsigned char* r = &raw[(size_t)i * 12];
                        segs_[i] = {readwavefile::Get32(r), readwavefile::Get32(r + 4),
                                    readwavefile::Get32(r + 8)};
                    }
                    segCount_ = (int)n;
                }
            }
        } else if (memcmp(hdr, "levl", 4) == 0) {
            if (size >= 121 && avail > 120) {
                int64_t n = size - 120;
                if (n > avail - 120) n = avail - 120;
                if (n > kMaxLevelBytes) n = kMaxLevelBytes;
                unsigned char* lv = (unsigned char*)malloc((size_t)n + 4);
                if (!lv) return false;
                if (!ReadAt(f, body + 120, lv, (size_t)n)) {
                    free(lv);
                    return false;
                }
                free(levels_);
                levels_ = lv;
                levelBytes_ = (int)n;
                levelsInFile_ = true;
            }
        }
        int64_t next = body + size;
        if ((size & 1) && next < fileSize) {
            unsigned char pad;
            if (ReadAt(f, next, &pad, 1) && pad == 0) next++;
        }
        pos = next;
    }
    return true;
}

int readwavefile::CheckFormat(int64_t fileSize) {
    if (formatTag_ >= 4) return formatTag_;
    if (!haveFormat_ || rate_ < 8000 || rate_ > 192000) return kErrRate;
    if (bits_ < 8 || bits_ > 32) return kErrWidth;
    if (formatTag_ == 3 && bits_ != 32) return kErrWidth;
    if (channels_ < 1 || channels_ > kMaxChannels) return kErrChannels;
    if (!haveData_ || dataSize_ == 0) return kErrEmptyData;
    if (dataSize_ > fileSize - dataPos_) return kErrDataBeyondFile;
    float_ = formatTag_ == 3;
    bytesPerSample_ = (bits_ + 7) / 8;
    bytesPerFrame_ = bytesPerSample_ * channels_;
    if (dataSize_ < bytesPerFrame_) return kErrEmptyData;
    return kErrNone;
}

// One part per play-list segment whose cue point exists; every part is kept inside the data
// and has start <= end. Without usable segments the whole file is one part.
void readwavefile::BuildParts() {
    free(parts_);
    parts_ = nullptr;
    partCount_ = 0;
    parts_ = (FilePart*)calloc((size_t)(segCount_ > 0 ? segCount_ : 1), sizeof(FilePart));
    for (int s = 0; s < segCount_; s++) {
        const CuePoint* cue = nullptr;
        for (int c = 0; c < cueCount_ && !cue; c++)
            if (cues_[c].id == segs_[s].cueId) cue = &cues_[c];
        if (!cue) continue;
        int64_t start = cue->sampleOffset;
        int64_t end = start + (int64_t)segs_[s].length;
        if (start > length_) start = length_;
        if (end > length_) end = length_;
        if (start >= length_) continue;
        FilePart& p = parts_[partCount_++];
        p.start = start;
        p.end = end;
    }
    if (partCount_ == 0) {
        parts_[0].start = 0;
        parts_[0].end = length_;
        partCount_ = 1;
    }
}

int readwavefile::StartFile(bool forWriting, bool keepChunks) {
    if (!keepChunks) {
        for (int i = 0; i < kSlots; i++) slots_[i].state = 0;
        nextSlot_ = 0;
    }
    if (error_ != 0 || length_ == 0 || bytesPerFrame_ == 0) return -1;  // nothing playable
    if (!file_ && path_[0]) file_ = fopen(path_, forWriting ? "rb+" : "rb");
    if (!file_) return -1;
    readPos_ = dataPos_;
    return 0;
}

void readwavefile::StopFile() {
    if (file_) fclose(file_);
    file_ = nullptr;
}

int readwavefile::GoToSample(int64_t sample) {
    if (!file_) return -1;
    if (sample < 0) sample = 0;
    if (sample > length_) sample = length_;
    readPos_ = dataPos_ + sample * bytesPerFrame_;
    return 0;
}

int readwavefile::ChunkFrames(int fileChannels, int outChannels) {
    (void)fileChannels;
    (void)outChannels;
    static_assert(kMaxChunkFrames % kLevelBlock == 0, "a chunk holds whole level blocks");
    return kMaxChunkFrames;
}

// Converts `samples` stored samples (bytesPerSample_ each) to left-justified 32-bit values.
// Works from the end so that raw bytes and output may share memory.
void readwavefile::ConvertSamples(unsigned char* raw, int32_t* out, int samples) const {
    const int b = bytesPerSample_;
    for (int i = samples - 1; i >= 0; i--) {
        const unsigned char* p = raw + (size_t)i * b;
        int32_t v;
        if (float_) {
            float x;
            memcpy(&x, p, 4);
            double d = (double)x * 2147483648.0;
            if (!(d == d)) v = 0;  // NaN
            else if (d >= 2147483647.0) v = INT32_MAX;
            else if (d <= -2147483648.0) v = INT32_MIN;
            else v = (int32_t)d;
        } else if (b == 1) {
            v = (int32_t)((uint32_t)(p[0] ^ 0x80) << 24);
        } else {
            uint32_t u = 0;
            for (int k = 0; k < b; k++) u |= (uint32_t)p[k] << (8 * (4 - b + k));
            v = (int32_t)u;
        }
        out[i] = v;
    }
}

void readwavefile::ConvertChannels(int32_t* s, int frames, int from, int to) {
    if (to == 0 || to == from) return;
    if (from == 1 && to == 2) {
        for (int i = frames - 1; i >= 0; i--) s[2 * i] = s[2 * i + 1] = s[i];
    } else if (from == 2 && to == 1) {
        for (int i = 0; i < frames; i++) s[i] = (s[2 * i] >> 1) + (s[2 * i + 1] >> 1);
    } else if (to < from) {
        const float div = (float)(int)((float)from / (float)to + 0.5f);
        for (int i = 0; i < frames; i++) {
            const int32_t* in = s + (size_t)i * from;
            int32_t outv[kMaxChannels];
            for (int j = 0; j < to; j++) {
                float acc = 0.0f;
                for (int c = j; c < from; c += to) acc += (float)in[c] / div;
                if (acc >= 2147483647.0f) outv[j] = INT32_MAX;
                else if (acc <= -2147483648.0f) outv[j] = INT32_MIN;
                else outv[j] = (int32_t)acc;
            }
            memcpy(s + (size_t)i * to, outv, sizeof(int32_t) * to);
        }
    } else {
        // Any other widening: the file's channels first, the others silent, so the caller
        // always gets the layout it asked for.
        for (int i = frames - 1; i >= 0; i--) {
            int32_t in[kMaxChannels];
            memcpy(in, s + (size_t)i * from, sizeof(int32_t) * from);
            for (int c = 0; c < to; c++) s[(size_t)i * to + c] = c < from ? in[c] : 0;
        }
    }
}

WavBuf* readwavefile::GetBuf(int channels) {
    if (!file_ || channels < 0 || channels > kMaxChannels) return nullptr;
    // A slot not used yet is left for later while the one before is free again: a reader whose
    // chunks are done with at once (a render, the level scan) keeps to one slot's memory.
    int at = nextSlot_;
    const int before = (at + kSlots - 1) % kSlots;
    if (areaSamples_[at] == 0 && areaSamples_[before] > 0 && slots_[before].state == 0) at = before;
    WavBuf* slot = &slots_[at];
    if (slot->state != 0) return nullptr;
    const int chunk = ChunkFrames(channels_, channels);
    const int widest = channels_ > channels ? channels_ : channels;
    if (!SlotFor(at, chunk * (widest > 0 ? widest : 1))) return nullptr;
    int32_t* area = areas_[at];
    int64_t left = (DataEnd() - readPos_) / bytesPerFrame_;
    if (left < 0) left = 0;
    int want = left < chunk ? (int)left : chunk;
    int got = 0;
    if (want > 0 && fseeko(file_, readPos_, SEEK_SET) == 0) {
        size_t bytes = fread(area, 1, (size_t)want * bytesPerFrame_, file_);
        got = (int)(bytes / bytesPerFrame_);
    }
    readPos_ += (int64_t)got * bytesPerFrame_;
    ConvertSamples((unsigned char*)area, area, got * channels_);
    int frames = got;
    if (frames < kLevelBlock) {
        memset(area + (size_t)got * channels_, 0, sizeof(int32_t) * (kLevelBlock - got) * channels_);
        frames = kLevelBlock;
    }
    ConvertChannels(area, frames, channels_, channels);
    slot->frameCount = (unsigned)frames;
    slot->readOffset = 0;
    slot->state = 1;
    nextSlot_ = (at + 1) % kSlots;
    return slot;
}

int readwavefile::MakeLevels() {
    if (!file_ || channels_ < 1) return -1;
    const int64_t count = length_ / kLevelBlock + 1;
    if (count * channels_ > kMaxLevelBytes) return -1;
    unsigned char* lv = (unsigned char*)calloc((size_t)(count * channels_ + 4), 1);
    if (!lv) return -1;
    int64_t done = 0;
    while (done < count) {
        WavBuf* b = GetBuf(0);
        if (!b) break;
        const int32_t* s = b->samples;
        const int frames = (int)b->frameCount;
        const int blocks = (frames + kLevelBlock - 1) / kLevelBlock;  // the last may be partial
        for (int k = 0; k < blocks && done < count; k++, done++) {
            const int inBlock = frames - k * kLevelBlock < kLevelBlock ? frames - k * kLevelBlock : kLevelBlock;
            for (int c = 0; c < channels_; c++) {
                uint32_t peak = 0;
                const int32_t* p = s + (size_t)k * kLevelBlock * channels_ + c;
                for (int i = 0; i < inBlock; i++, p += channels_) {
                    uint32_t a = Magnitude(*p);
                    if (a > peak) peak = a;
                }
                lv[done * channels_ + c] = (unsigned char)(peak >> 23);
            }
        }
        b->state = 0;
        if (blocks == 0) break;
    }
    free(levels_);
    levels_ = lv;
    levelCount_ = (int)count;
    levelBytes_ = (int)(count * channels_);
    return 0;
}

int readwavefile::WriteLevels() {
    if (error_ != 0 || levelsInFile_ || length_ == 0) return 0;
    bool writable = StartFile(true) == 0;
    if (!writable && StartFile(false) != 0) return 0;
    int rc = 0;
    if (MakeLevels() == 0 && writable) rc = AppendLevelChunk();
    StopFile();
    return rc;
}

// Appends the "levl" chunk (with a pad byte first when the file has odd length, and one
// after an odd-sized body), then patches the RIFF size. A failed write cuts the file back to where it was.
int readwavefile::AppendLevelChunk() {
    const int64_t old = FileSize(file_);
    if (old < 0) return -1;
    const int pad = (int)(old & 1);
    const int tail = levelBytes_ & 1;  // an odd chunk body is followed by a pad byte
    const size_t total = pad + kLevlHeader + (size_t)levelBytes_ + tail;
    if (old + (int64_t)total - 8 > (int64_t)UINT32_MAX) return 0;  // RIFF cannot grow further
    std::vector<unsigned char> buf(total, 0);
    PutLevlHeader(buf.data() + pad, channels_, (uint32_t)levelCount_);
    memcpy(buf.data() + pad + kLevlHeader, levels_, (size_t)levelBytes_);
    if (!AppendBytes(file_, old, buf.data(), buf.size())) return -1;
    if (!PatchRiffSize(file_, old + (int64_t)total)) return -1;
    levelsInFile_ = true;
    return 0;
}

int readwavefile::WriteNewParts(const FileToPublish* file) {
    if (!file) return -1;
    if (parseheader(file->path) != 0 || length_ == 0) return -1;
    FILE* f = fopen(path_, "rb+");
    if (!f) return -1;
    // Validated copy of the record's parts: inside the data, start <= end, 32-bit positions.
    const int n = file->partCount > 0 && file->parts ? file->partCount : 0;
    std::vector<FilePart> parts((size_t)n);
    for (int k = 0; k < n; k++) {
        int64_t s = file->parts[k].start, e = file->parts[k].end;
        if (s > e) std::swap(s, e);
        if (s < 0) s = 0;
        if (e > length_) e = length_;
        if (s > e) s = e;
        parts[k].start = s;
        parts[k].end = e;
    }
    int rc = 0;
    if (n == 0) {
        rc = 0;
    } else if (partCount_ == n && n <= cueCount_ / 2 && n <= segCount_) {
        rc = RewritePartsInPlace(f, parts.data(), n, true);
    } else if (segCount_ == 0 && cueCount_ >= 2 * n) {
        rc = RewritePartsInPlace(f, parts.data(), n, false);
        if (rc == 0) rc = AppendPartChunks(f, parts.data(), n, false, true);
    } else {
        rc = AppendPartChunks(f, parts.data(), n, true, true);
    }
    if (fclose(f) != 0) rc = -1;
    return rc;
}

// Overwrites the first 2n cue points (ids 2k+1 and 2k+2, so the segments find them again)
// and, with withPlst, the first n segments, each chunk body in one write.
int readwavefile::RewritePartsInPlace(FILE* f, const FilePart* parts, int n, bool withPlst) {
    std::vector<unsigned char> cue((size_t)n * 48);
    for (int k = 0; k < n; k++) {
        CuePoint a = cues_[2 * k], b = cues_[2 * k + 1];
        a.id = 2 * k + 1;
        a.position = a.sampleOffset = (uint32_t)parts[k].start;
        b.id = 2 * k + 2;
        b.position = b.sampleOffset = (uint32_t)parts[k].end;
        PutCue(&cue[(size_t)k * 48], a.id, a.position, a.chunkTag, a.chunkStart,
                           a.blockStart, a.sampleOffset);
        PutCue(&cue[(size_t)k * 48 + 24], b.id, b.position, b.chunkTag, b.chunkStart,
                           b.blockStart, b.sampleOffset);
    }
    if (!WriteAt(f, cuePos_ + 12, cue.data(), cue.size())) return -1;
    if (withPlst) {
        std::vector<unsigned char> seg((size_t)n * 12);
        for (int k = 0; k < n; k++)
            PutSegment(&seg[(size_t)k * 12], 2 * k + 1,
                                   (uint32_t)(parts[k].end - parts[k].start), segs_[k].loops);
        if (!WriteAt(f, plstPos_ + 12, seg.data(), seg.size())) return -1;
    }
    return Flush(f) ? 0 : -1;
}

// Appends new "cue " and/or "plst" chunks, patches the RIFF size, and only then retires
// the chunks they replace by renaming them "JUNK". At every step the file reads as a
// valid WAV file (a reader takes the last chunk of each kind).
int readwavefile::AppendPartChunks(FILE* f, const FilePart* parts, int n, bool withCue,
                                    bool withPlst) {
    const int64_t old = FileSize(f);
    if (old < 0) return -1;
    std::vector<unsigned char> buf((size_t)(old & 1));
    if (withCue) AppendCueChunk(buf, parts, n);
    if (withPlst) AppendPlstChunk(buf, parts, n);
    if (old + (int64_t)buf.size() - 8 > (int64_t)UINT32_MAX) return -1;
    if (!AppendBytes(f, old, buf.data(), buf.size())) return -1;
    if (!PatchRiffSize(f, old + (int64_t)buf.size())) return -1;
    static const char junk[4] = {'J', 'U', 'N', 'K'};
    if (withCue && cuePos_ >= 0 && !WriteAt(f, cuePos_, junk, 4)) return -1;
    if (withPlst && plstPos_ >= 0 && !WriteAt(f, plstPos_, junk, 4)) return -1;
    return Flush(f) ? 0 : -1;
}

uint32_t readwavefile::Get32(const unsigned char* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

int readwavefile::Get16(const unsigned char* p) { return p[0] | (p[1] << 8); }

void readwavefile::Put32(unsigned char* p, uint32_t v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    p[2] = (unsigned char)(v >> 16);
    p[3] = (unsigned char)(v >> 24);
}

void readwavefile::Put16(unsigned char* p, unsigned v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
}

void readwavefile::PutTag(unsigned char* p, const char* tag) { memcpy(p, tag, 4); }

// The 128-byte peak envelope header: one unsigned byte per value, positive peaks only,
// 256 frames per value, peak of peaks not computed.
void readwavefile::PutLevlHeader(unsigned char* p, int channels, uint32_t count) {
    memset(p, 0, kLevlHeader);
    PutTag(p, "levl");
    Put32(p + 4, (uint32_t)channels * count + 120);
    Put32(p + 8, 0);
    Put32(p + 12, 1);
    Put32(p + 16, 1);
    Put32(p + 20, kLevelBlock);
    Put32(p + 24, (uint32_t)channels);
    Put32(p + 28, count);
    Put32(p + 32, 0xFFFFFFFFu);
    Put32(p + 36, kLevlHeader);
}

void readwavefile::PutCue(unsigned char* p, uint32_t id, uint32_t position, uint32_t chunkTag,
                          uint32_t chunkStart, uint32_t blockStart, uint32_t sampleOffset) {
    Put32(p, id);
    Put32(p + 4, position);
    Put32(p + 8, chunkTag);
    Put32(p + 12, chunkStart);
    Put32(p + 16, blockStart);
    Put32(p + 20, sampleOffset);
}

void readwavefile::PutSegment(unsigned char* p, uint32_t cueId, uint32_t length, uint32_t loops) {
    Put32(p, cueId);
    Put32(p + 4, length);
    Put32(p + 8, loops);
}

// Two cue points per part (ids 2k+1 at the start, 2k+2 at the end), all in the data chunk.
void readwavefile::AppendCueChunk(std::vector<unsigned char>& out, const FilePart* parts, int n) {
    size_t at = out.size();
    out.resize(at + 12 + (size_t)n * 48);
    unsigned char* p = &out[at];
    PutTag(p, "cue ");
    Put32(p + 4, (uint32_t)(48 * n + 4));
    Put32(p + 8, (uint32_t)(2 * n));
    const uint32_t data = Get32((const unsigned char*)"data");
    for (int k = 0; k < n; k++) {
        const uint32_t s = (uint32_t)parts[k].start, e = (uint32_t)parts[k].end;
        PutCue(p + 12 + 48 * k, 2 * k + 1, s, data, 0, 0, s);
        PutCue(p + 12 + 48 * k + 24, 2 * k + 2, e, data, 0, 0, e);
    }
}

void readwavefile::AppendPlstChunk(std::vector<unsigned char>& out, const FilePart* parts, int n) {
    size_t at = out.size();
    out.resize(at + 12 + (size_t)n * 12);
    unsigned char* p = &out[at];
    PutTag(p, "plst");
    Put32(p + 4, (uint32_t)(12 * n + 4));
    Put32(p + 8, (uint32_t)n);
    for (int k = 0; k < n; k++)
        PutSegment(p + 12 + 12 * k, 2 * k + 1, (uint32_t)(parts[k].end - parts[k].start), 0);
}
