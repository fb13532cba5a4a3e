// Reads one RIFF/WAVE or Broadcast Wave file at a time: chunk scan, format, parts from the
// "cue " and "plst" chunks, level bytes from the "levl" chunk, and the audio in chunks of
// 32-bit left-justified samples. Also appends missing level data and writes edited parts
// back into the file, always in an order that leaves a readable file behind.
#pragma once

#include <cstdint>
#include <climits>
#include <cstdio>
#include <vector>

#include "LiveLib.h"

class readwavefile {
public:
    // Error codes of parseheader. Codes 4 and up double as the unsupported format tag.
    enum {
        kErrNone = 0,
        kErrRead = 1,
        kErrRate = 2,
        kErrWidth = 3,
        kErrEmptyData = 4,
        kErrDataBeyondFile = 5,
        kErrChannels = 6,
    };
    // A player keeps seconds queued ahead of what is heard (LivePlay.h): the slots hold that much
    // even at the highest rate.
    static const int kSlots = 128;
    // Frames of one chunk, whatever the channel count; a slot's memory follows the widest layout
    // it has been asked for.
    static const int kMaxChunkFrames = 16384;
    static const int kMaxChannels = 8;
    static const int kLevelBlock = 256;

    struct CuePoint {
        uint32_t id;
        uint32_t position;
        uint32_t chunkTag;
        uint32_t chunkStart;
        uint32_t blockStart;
        uint32_t sampleOffset;
    };
    struct Segment {
        uint32_t cueId;
        uint32_t length;
        uint32_t loops;
    };

    explicit readwavefile(const char* path = nullptr);
    ~readwavefile();
    readwavefile(const readwavefile&) = delete;
    readwavefile& operator=(const readwavefile&) = delete;

    // Forgets the previous file and parses this one; returns the error code (also kept).
    int parseheader(const char* path);
    // Frees every slot and opens the file (when closed) positioned at the first sample.
    // 0 when open, -1 when it could not be opened. With `keepChunks` the chunks handed out stay
    // with their holders and the next chunk comes from the next free slot: a play list's next
    // item is read while the last item's chunks still wait to be played.
    int StartFile(bool forWriting, bool keepChunks = false);
    void StopFile();
    // Positions the next chunk at this frame (clamped to the data); 0 ok, -1 when closed.
    int GoToSample(int64_t sample);
    // The next chunk with `channels` channels (0: the file's own; fewer are mixed down, more
    // get the file's channels first and silence after), or null when no file is open or the
    // slot is still in use. The caller frees it by setting its state to 0.
    WavBuf* GetBuf(int channels);
    // Computes the level bytes from the current position on; 0 ok, -1 nothing measured.
    int MakeLevels();
    // For a file without level bytes: computes them and appends a "levl" chunk when the file
    // is writable. 0 ok (or nothing to do), -1 when a write failed (the file is left as it was).
    int WriteLevels();
    // Stores the record's parts in its file's "cue " and "plst" chunks. 0 ok, -1 on failure.
    int WriteNewParts(const FileToPublish* file);

    int errorCode() const { return error_; }
    int channels() const { return channels_; }
    int bitsPerSample() const { return bits_; }
    int sampleRate() const { return rate_; }
    int bytesPerFrame() const { return bytesPerFrame_; }
    bool isFloat() const { return float_; }
    int64_t length() const { return length_; }
    const char* path() const { return path_; }
    bool isOpen() const { return file_ != nullptr; }

    int partCount() const { return partCount_; }
    const FilePart* parts() const { return parts_; }
    int levelCount() const { return levelCount_; }  // level values per channel
    const unsigned char* levels() const { return levels_; }
    int levelBytes() const { return levelBytes_; }
    int cueCount() const { return cueCount_; }
    const CuePoint* cuePoints() const { return cues_; }
    int segmentCount() const { return segCount_; }
    const Segment* segments() const { return segs_; }

    // Little-endian field access and the chunk layouts this system writes.
    static const int kLevlHeader = 128;
    static uint32_t Get32(const unsigned char* p);
    static int Get16(const unsigned char* p);
    static void Put32(unsigned char* p, uint32_t v);
    static void Put16(unsigned char* p, unsigned v);
    static void PutTag(unsigned char* p, const char* tag);
    static void PutLevlHeader(unsigned char* p, int channels, uint32_t count);
    static void PutCue(unsigned char* p, uint32_t id, uint32_t position, uint32_t chunkTag,
                       uint32_t chunkStart, uint32_t blockStart, uint32_t sampleOffset);
    static void PutSegment(unsigned char* p, uint32_t cueId, uint32_t length, uint32_t loops);
    static void AppendCueChunk(std::vector<unsigned char>& out, const FilePart* parts, int n);
    static void AppendPlstChunk(std::vector<unsigned char>& out, const FilePart* parts, int n);
    // Peak magnitude of a sample; full-scale negative counts as full scale (level byte 255).
    static uint32_t Magnitude(int32_t s) {
        return s == INT32_MIN ? 0x7FFFFFFFu : (uint32_t)(s < 0 ? -s : s);
    }

    // Frames one slot holds for a file of `fileChannels` delivered with `outChannels`.
    static int ChunkFrames(int fileChannels, int outChannels);

private:
    void Forget();
    bool ScanChunks(FILE* f, int64_t fileSize);
    void BuildParts();
    int CheckFormat(int64_t fileSize);
    void ConvertSamples(unsigned char* raw, int32_t* out, int samples) const;
    static void ConvertChannels(int32_t* s, int frames, int from, int to);
    int AppendLevelChunk();
    int AppendPartChunks(FILE* f, const FilePart* parts, int n, bool withCue, bool withPlst);
    int RewritePartsInPlace(FILE* f, const FilePart* parts, int n, bool withPlst);
    int64_t DataEnd() const { return dataPos_ + dataSize_; }
    bool SlotFor(int slot, int samples);

    FILE* file_ = nullptr;
    char path_[PATH_MAX] = {0};  // as FileToPublish::path; empty when the path is longer
    int error_ = 0;

    WavBuf slots_[kSlots];
    int32_t* areas_[kSlots] = {nullptr};
    int areaSamples_[kSlots] = {0};
    int nextSlot_ = 0;
    int64_t readPos_ = 0;  // file offset of the next sample byte

    int formatTag_ = 0;
    int channels_ = 0;
    int bits_ = 0;
    int bytesPerSample_ = 0;
    int rate_ = 0;
    int bytesPerFrame_ = 0;
    bool float_ = false;
    bool haveFormat_ = false;
    int64_t length_ = 0;
    int64_t dataPos_ = 0;
    int64_t dataSize_ = 0;
    bool haveData_ = false;

    unsigned char* levels_ = nullptr;
    int levelBytes_ = 0;
    int levelCount_ = 0;
    bool levelsInFile_ = false;

    CuePoint* cues_ = nullptr;
    int cueCount_ = 0;
    int64_t cuePos_ = -1;
    Segment* segs_ = nullptr;
    int segCount_ = 0;
    int64_t plstPos_ = -1;

    FilePart* parts_ = nullptr;
    int partCount_ = 0;
};
