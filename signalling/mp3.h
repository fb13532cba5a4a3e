// Frame-aware sender of MPEG audio and ADTS streams: forwards whole runs of frames unchanged,
// drops bytes between frames that do not form a header, carries headers cut by the end of a
// buffer over to the next call, and counts the playing time of what was sent.
#pragma once

#include <cstddef>
#include <cstdint>

struct shout_t;

// One frame header as read from the stream.
struct mp3_header {
    int valid;          // 1 when the bytes form a usable header
    int adts;           // 1 for ADTS, 0 for MPEG audio
    int samples;        // samples per channel of the frame
    int rate;           // sample rate in Hz
    int channels;
    uint32_t size;      // whole frame in bytes, header included
};

// Bytes a header needs before it can be read: MPEG audio 4, ADTS 6 (the frame length ends in
// the sixth byte).
enum { MP3_HEADER_BYTES = 4, ADTS_HEADER_BYTES = 6 };

// Reads the header at p, which has `avail` bytes; never reads beyond them. Returns 1 when a
// valid header was read, 0 when the bytes are no header, and -1 when they start an ADTS header
// but fewer than ADTS_HEADER_BYTES are available.
int mp3_read_header(const unsigned char* p, size_t avail, mp3_header* header);

// The sender's state, owned by the connection as its format data.
struct mp3_state {
    uint32_t frames;          // frames counted
    int32_t frame_samples;    // samples per channel of the current frame
    int32_t frame_rate;       // sample rate of the current frame
    uint32_t frame_left;      // bytes of a frame begun in an earlier call still to come
    int32_t bridged;          // bytes of a header carried over to the next call (0 to 5)
    unsigned char bridge[8];  // the carried-over header bytes
};

// Where the runs go: returns 0 when the whole run was taken, else a negative error.
typedef int (*mp3_run_sink)(void* context, const unsigned char* data, size_t length);

// Walks one buffer: runs of frames go to sink, the playing time of every whole frame is added
// to *sent_us. Returns 0, -5 (no memory for a bridged buffer) or the sink's error.
int mp3_pace(mp3_state* state, const unsigned char* data, size_t length, mp3_run_sink sink,
             void* context, uint64_t* sent_us);

// Attaches the sender to a connection (format data, send and close functions): 0 or -5.
int shout_open_mp3(shout_t* self);
