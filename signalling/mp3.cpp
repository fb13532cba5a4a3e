#include "mp3.h"

#include <cstdlib>
#include <cstring>

#include "shout.h"
#include "shout_private.h"

namespace {

// Bit rates in kbit/s by version (MPEG-1, MPEG-2, MPEG-2.5), layer (I, II, III) and index;
// 0 marks the free-format index and the forbidden index 15.
const uint32_t kBitrates[3][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};

// Sample rates in Hz by version and index.
const uint32_t kSampleRates[3][4] = {
    {44100, 48000, 32000, 0},
    {22050, 24000, 16000, 0},
    {11025, 8000, 8000, 0},
};

// AAC sampling frequencies by index; the reserved indices 13 to 15 are taken as 48000 Hz.
const uint32_t ADTS_FsTabs[16] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050,
                                  16000, 12000, 11025, 8000,  7350,  48000, 48000, 48000};

// The smallest ADTS frame is its 7-byte header; anything shorter would never advance.
const uint32_t kAdtsMinFrame = 7;

bool read_mpeg(uint32_t h, int version, mp3_header* out)
{
    int layer = 3 - static_cast<int>((h >> 17) & 3);   // 0 Layer I, 1 Layer II, 2 Layer III
    uint32_t bitrate = kBitrates[version][layer][(h >> 12) & 15];
    uint32_t rate = kSampleRates[version][(h >> 10) & 3];
    uint32_t padding = (h >> 9) & 1;
    out->channels = ((h >> 6) & 3) == 3 ? 1 : 2;
    out->rate = static_cast<int>(rate);
    if (bitrate == 0 || rate == 0) return false;
    if (layer == 0) {
        // Layer I counts in 4-byte slots of 384 samples.
        out->samples = 384;
        out->size = (12u * bitrate * 1000u / rate + padding) * 4u;
    } else {
        out->samples = (layer == 2 && version != 0) ? 576 : 1152;
        out->size = (static_cast<uint32_t>(out->samples) * bitrate * 1000u / rate) / 8u + padding;
    }
    return out->size >= MP3_HEADER_BYTES;
}

bool read_adts(uint32_t h, const unsigned char* p, mp3_header* out)
{
    out->adts = 1;
    out->samples = 1024;
    out->channels = ((h >> 6) & 3) == 1 ? 1 : 2;
    uint32_t rate = ADTS_FsTabs[(h >> 10) & 15];
    if (rate < 32000) {
        // A low core rate means implicit SBR: twice the rate, twice the samples.
        out->samples = 2048;
        rate *= 2;
    }
    out->rate = static_cast<int>(rate);
    out->size = ((h & 3) << 11) | (static_cast<uint32_t>(p[4]) << 3) | (p[5] >> 5);
    return out->size >= kAdtsMinFrame;
}

void count_frame(mp3_state* state, uint64_t* sent_us)
{
    state->frames++;
    if (state->frame_rate > 0)
        *sent_us += static_cast<uint64_t>(static_cast<double>(state->frame_samples) * 1000000.0 /
                                          state->frame_rate);
}

int write_run(mp3_run_sink sink, void* context, const unsigned char* data, size_t begin, size_t end)
{
    if (end <= begin) return 0;
    return sink(context, data + begin, end - begin);
}

}  // namespace

int mp3_read_header(const unsigned char* p, size_t avail, mp3_header* header)
{
    memset(header, 0, sizeof *header);
    if (p == nullptr || avail < MP3_HEADER_BYTES) return 0;
    uint32_t h = (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                 (static_cast<uint32_t>(p[2]) << 8) | p[3];
    if (((h >> 20) & 0xFFE) != 0xFFE) return 0;
    int version = (h & (1u << 20)) ? ((h & (1u << 19)) ? 0 : 1) : 2;
    bool ok;
    if (((h >> 17) & 3) != 0) {
        ok = read_mpeg(h, version, header);
    } else {
        if (avail < ADTS_HEADER_BYTES) return -1;
        ok = read_adts(h, p, header);
    }
    header->valid = ok ? 1 : 0;
    return header->valid;
}

int mp3_pace(mp3_state* state, const unsigned char* data, size_t length, mp3_run_sink sink,
             void* context, uint64_t* sent_us)
{
    if (state == nullptr || data == nullptr || length == 0) return 0;
    size_t pos = 0;

    // The rest of a frame that began in an earlier buffer.
    if (state->frame_left != 0) {
        if (state->frame_left > length) {
            state->frame_left -= static_cast<uint32_t>(length);
            pos = length;
        } else {
            pos = state->frame_left;
            state->frame_left = 0;
            count_frame(state, sent_us);
        }
    }

    // A header cut by the end of the previous buffer continues in this one.
    unsigned char* joined = nullptr;
    if (state->bridged > 0) {
        size_t carried = static_cast<size_t>(state->bridged);
        joined = static_cast<unsigned char*>(malloc(carried + length));
        if (joined == nullptr) return SHOUTERR_MALLOC;
        memcpy(joined, state->bridge, carried);
        memcpy(joined + carried, data, length);
        data = joined;
        length += carried;
        state->bridged = 0;
    }

    size_t run_start = 0;
    size_t run_end = length;
    bool in_error = false;
    while (pos + MP3_HEADER_BYTES <= length) {
        mp3_header header;
        int found = mp3_read_header(data + pos, length - pos, &header);
        if (found < 0) break;   // an ADTS header whose length bytes come with the next buffer
        if (found == 1) {
            if (in_error) {
                run_start = pos;
                in_error = false;
            }
            state->frame_samples = header.samples;
            state->frame_rate = header.rate;
            if (header.size <= length - pos) {
                count_frame(state, sent_us);
                pos += header.size;
            } else {
                state->frame_left = header.size - static_cast<uint32_t>(length - pos);
                pos = length;
            }
            continue;
        }
        if (!in_error) {
            int result = write_run(sink, context, data, run_start, pos);
            if (result != 0) {
                free(joined);
                return result;
            }
            in_error = true;
        }
        ++pos;
    }

    if (pos < length) {
        // At most five bytes: too few to tell a header yet.
        run_end = pos;
        state->bridged = static_cast<int32_t>(length - pos);
        memcpy(state->bridge, data + pos, length - pos);
    }

    int result = 0;
    if (!in_error) result = write_run(sink, context, data, run_start, run_end);
    free(joined);
    return result;
}

namespace {

int run_to_socket(void* context, const unsigned char* data, size_t length)
{
    shout_t* self = static_cast<shout_t*>(context);
    ssize_t sent = shout_send_raw(self, data, length);
    if (sent == static_cast<ssize_t>(length)) return 0;
    return sent < 0 ? static_cast<int>(sent) : SHOUTERR_SOCKET;
}

int send_mp3(shout_t* self, const unsigned char* data, size_t length)
{
    mp3_state* state = static_cast<mp3_state*>(self->format_data);
    return self->error = mp3_pace(state, data, length, run_to_socket, self, &self->senttime);
}

void close_mp3(shout_t* self)
{
    free(self->format_data);
    self->format_data = nullptr;
}

}  // namespace

int shout_open_mp3(shout_t* self)
{
    mp3_state* state = static_cast<mp3_state*>(calloc(1, sizeof(mp3_state)));
    if (state == nullptr) return SHOUTERR_MALLOC;
    self->format_data = state;
    self->send = send_mp3;
    self->close = close_mp3;
    return SHOUTERR_SUCCESS;
}
