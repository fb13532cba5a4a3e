// Decodes the MPEG audio Layer III stream of a file for the file import. Layer III frames lean
// on earlier frames (the bit reservoir), so they cannot be decoded one at a time like Layer II:
// FFmpeg's demuxer and decoder read the whole stream. Only the byte range that the caller found
// to hold the frames is shown to them (tags before and after it stay out of reach); the demuxer
// reads a Xing/Info frame as stream information, not as audio, and trims the encoder's delay
// and padding when that frame says how long they are. Damaged frames are passed over.
#pragma once

#include <cstdint>
#include <cstdio>

struct AVFormatContext;
struct AVCodecContext;
struct AVIOContext;
struct AVPacket;
struct AVFrame;

class LayerIIIFile {
public:
    LayerIIIFile() = default;
    ~LayerIIIFile();
    LayerIIIFile(const LayerIIIFile&) = delete;
    LayerIIIFile& operator=(const LayerIIIFile&) = delete;

    // Opens the stream held by bytes [start, end) of `file` (which stays the caller's) with
    // `channels` as the output's channel count; 0 when it opened, -1 otherwise.
    int Open(FILE* file, int64_t start, int64_t end, int channels);
    // Writes the next decoded frame (at most `maxFrames` frames, channels interleaved, 16-bit
    // values in the upper half of each 32-bit sample) and returns its frame count; 0 at the end.
    int Next(int32_t* out, int maxFrames);
    // The byte range's end has been read and every frame handed out.
    bool Finished() const { return finished_; }

    // Read callbacks of the demuxer's I/O context.
    int Read(uint8_t* buffer, int size);
    int64_t Seek(int64_t offset, int whence);

private:
    bool receive();  // takes the next frame from the decoder, feeding it packets as needed
    void close();

    FILE* file_ = nullptr;
    int64_t start_ = 0;
    int64_t end_ = 0;
    int64_t position_ = 0;  // relative to start_
    int channels_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
    int offset_ = 0;  // frames of frame_ already handed out
    bool haveFrame_ = false;
    bool draining_ = false;
    int errorsInARow_ = 0;
    bool finished_ = false;
};
