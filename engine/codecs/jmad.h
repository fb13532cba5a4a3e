// MPEG-1 / MPEG-2 (half sample rate) Layer II frame decoder over libmad's fixed-point decoder
// and synthesis. The caller copies one frame, followed by the next frame's four header bytes,
// into the decoder's input buffer and decodes it; the frame header is parsed here and handed to
// libmad, which then reads only the frame body.
//
// Every MPDecoder is an independent stream. The module-level functions (MPDecInit, DoMPDec,
// MPDecExit) drive one shared instance for the network receiver; the file decoder owns its own
// instance, so an import never disturbs a running call. An instance used by two threads at once
// refuses the second caller instead of corrupting its state (counted as "busy").
#pragma once

#include <atomic>
#include <cstdint>

// Input buffer size: the largest Layer II frame (1729 bytes) and the next header, with room
// for everything a damaged frame's allocation could make the decoder read behind it.
constexpr int kMPDecInputSize = 8192;
// Longest frame accepted: 384 kbit/s at 32 kHz with padding.
constexpr int kMPDecMaxFrame = 1729;

struct MPDecCounts {
    uint32_t frames;    // frames decoded
    uint32_t errors;    // frames libmad could not decode
    uint32_t rejected;  // headers that are not Layer II (Layer I, Layer III, reserved values)
    uint32_t busy;      // calls refused because another thread was inside
    int lastError;      // libmad's code of the last error
};

struct MPDecState;  // libmad's objects

class MPDecoder {
public:
    // Uses `buffer` (kMPDecInputSize bytes) as input, or an own buffer when null.
    explicit MPDecoder(unsigned char* buffer = nullptr);
    ~MPDecoder();
    MPDecoder(const MPDecoder&) = delete;
    MPDecoder& operator=(const MPDecoder&) = delete;

    // Opens a stream on a frame header: 0 opened, 1 already open (nothing changes), -1 the
    // header is not a Layer II header or the bitrate is unset.
    int Init(const unsigned char* header);
    // Decodes the frame at the start of the input into 1152 samples per channel (interleaved
    // for two channels); returns the next frame's length, or -1 when no samples were produced.
    int Decode(short* out);
    void Exit();
    // Frame length of the header at the start of the input; also takes its mode, CRC flag,
    // mode extension, emphasis and rate. A header that is not Layer II changes nothing.
    int GetMfb();
    // Writes the error counts to the log when they changed (never from the audio thread).
    void ReportErrors(const char* name);

    unsigned char* input() { return buf_; }
    bool initialised() const { return initialised_; }
    MPDecCounts counts() const;

    int bitrateHz = 0;     // the stream's bitrate, set by the caller before Init and Decode
    int frameBytes = 0;    // length of the frame in the input
    int stereoMode = 0;    // libmad's numbering: 3 stereo, 2 joint, 1 dual channel, 0 single
    int modeExtension = 0;
    int emphasis = 0;
    bool crc = false;
    int sampleRate = 48000;
    int lastChannels = 0;  // channels of the last decoded frame

private:
    bool headerOk(const unsigned char* h) const;
    int decodeLocked(short* out);

    unsigned char* buf_;
    bool ownBuffer_;
    MPDecState* state_;
    bool initialised_ = false;
    std::atomic<bool> inside_{false};
    std::atomic<uint32_t> frames_{0}, errors_{0}, rejected_{0}, busy_{0};
    std::atomic<int> lastError_{0};
    MPDecCounts reported_{};
};

// The shared instance of the network receiver and its module-level view.
extern unsigned char mpdecinbuf[kMPDecInputSize];
extern int mp2framenrbyte;  // length of the frame in mpdecinbuf
extern int mp2bitratehz;    // the stream's bitrate, set by the caller before decoding
MPDecoder& MPDecShared();
int MPDecInit(const unsigned char* header);
int DoMPDec(short* out);
void MPDecExit();
int GetMfb();
// Writes the shared decoder's error counts to the log when they changed.
void MPDecReportErrors();

// Decoder log "mp2dec.txt": in `folder`, or by default in $XDG_STATE_HOME/vesk-kordanel
// (~/.local/state/vesk-kordanel), never in the working folder. At most 10 lines a minute, and
// the file is started afresh (the old one kept as "mp2dec.txt.1") when it reaches 256 KiB.
// Never call these from the audio thread.
void MPDecSetLogFolder(const char* folder);
void jlog(const char* format, ...) __attribute__((format(printf, 1, 2)));
