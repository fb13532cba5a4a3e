// Frame pacer of MPEG audio and ADTS streams: any bytes, cut into any pieces, never make it read
// outside the buffers, loop without end, or forward more than it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "mp3.h"

namespace {

struct Sink {
    size_t forwarded = 0;
    uint8_t checksum = 0;
};

int countingSink(void* context, const unsigned char* data, size_t length)
{
    Sink* sink = static_cast<Sink*>(context);
    // Touch every byte so the sanitizer sees reads outside the buffers.
    for (size_t i = 0; i < length; ++i) sink->checksum ^= data[i];
    sink->forwarded += length;
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte chooses how the rest is cut into buffers.
    const size_t cut = 1 + data[0] % 97;
    data++;
    size--;
    mp3_state state{};
    Sink sink;
    uint64_t sentUs = 0;
    size_t pos = 0, given = 0;
    for (size_t i = 0; pos < size; ++i) {
        size_t n = cut + (i * 13) % 29;
        if (n > size - pos) n = size - pos;
        // An exact copy per call, so reads past a buffer's end are caught.
        std::vector<uint8_t> piece(data + pos, data + pos + n);
        if (mp3_pace(&state, piece.data(), piece.size(), countingSink, &sink, &sentUs) != 0) abort();
        pos += n;
        given += n;
        if (sink.forwarded > given) abort();
        if (state.bridged < 0 || state.bridged > 5) abort();
    }
    for (size_t p = 0; p < size; ++p) {
        mp3_header header;
        mp3_read_header(data + p, size - p, &header);
        if (header.valid && header.size < 4) abort();
    }
    return 0;
}
