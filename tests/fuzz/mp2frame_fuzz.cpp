// Feeds arbitrary bytes to the Layer II frame decoder the way a receiver does: the first two
// bytes choose the stream bitrate, then frames are cut by the decoder's own length answers
// and decoded one by one, each followed by whatever the input has next.
#include <cstdint>
#include <cstring>

#include "jmad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    static MPDecoder decoder;
    static short pcm[1152 * 2];
    decoder.bitrateHz = 8000 * (1 + ((data[0] << 8 | data[1]) % 48));
    data += 2;
    size -= 2;
    if (decoder.Init(data) != 0) return 0;
    size_t pos = 0;
    for (int frames = 0; frames < 64 && pos + 4 <= size; ++frames) {
        int length = decoder.GetMfb();
        if (length <= 0 || length > kMPDecMaxFrame) length = 4;
        const size_t take = pos + (size_t)length + 4 <= size ? (size_t)length + 4 : size - pos;
        std::memset(decoder.input(), 0, kMPDecInputSize);
        std::memcpy(decoder.input(), data + pos, take);
        decoder.Decode(pcm);
        pos += (size_t)length;
    }
    decoder.Exit();
    return 0;
}
