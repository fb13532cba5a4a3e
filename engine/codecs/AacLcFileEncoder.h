// AAC-LC encoder for renders into files: ADTS frames of 1024 samples from FFmpeg's AAC encoder.
// Each render owns its instance, so a render never touches the live stream's AAC encoder (which
// keeps its state at module level, one per process).
#pragma once

#include <cstdint>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class AacLcFileEncoder {
public:
    AacLcFileEncoder() = default;
    ~AacLcFileEncoder();
    AacLcFileEncoder(const AacLcFileEncoder&) = delete;
    AacLcFileEncoder& operator=(const AacLcFileEncoder&) = delete;

    // 0 when the encoder opened for the rate (with an ADTS rate index), one or two channels
    // and the bitrate; -1 otherwise.
    int Open(int sampleRate, int channels, int bitrate);
    // Encodes interleaved 32-bit samples (signal in the upper bits) and writes the ADTS frames
    // that are ready to `out` (at most `room` bytes); returns the byte count.
    int Encode(const int32_t* samples, int frames, unsigned char* out, int room);
    // Pads the last frame with silence and writes everything the encoder still holds.
    int Flush(unsigned char* out, int room);
    void Close();

private:
    int sendFrame();
    int drain(unsigned char* out, int room);

    AVCodecContext* ctx_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int channels_ = 0;
    int rateIndex_ = -1;
    int fill_ = 0;  // frames waiting in frame_
    int64_t pts_ = 0;
};
