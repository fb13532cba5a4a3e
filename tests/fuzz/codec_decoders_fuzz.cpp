// Random and truncated packets and configurations into the AAC and Opus decoders.
// Input layout: byte 0 picks the decoder (0 ADTS, 1 LOAS, 2 raw AAC, 3 Opus); for raw
// AAC byte 1 gives the length of a configuration text that follows; the rest is a list
// of packets, each with a length (AAC: two bytes, the first one's top bits asking for
// the flush or conceal flag; Opus: one byte) and that many bytes, cut short wherever the
// input ends.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "OpusEncDec.h"
#include "fdkaacdeclib.h"

namespace {
int output[kAacDecOutputSamples];

void fuzzAac(int mode, const uint8_t* data, size_t size) {
    char config[300] = "";
    if (mode == FDKAAC_DEC_RAW && size > 0) {
        size_t n = data[0];
        ++data;
        --size;
        if (n > size) n = size;
        memcpy(config, data, n);
        config[n] = '\0';
        data += n;
        size -= n;
    }
    if (FdkAACDecLibInit(mode, config) != 0) return;
    while (size >= 2) {
        const int flag = (data[0] & 0x80) ? FDKAAC_DEC_FLUSH : ((data[0] & 0x40) ? FDKAAC_DEC_CONCEAL : 0);
        size_t n = static_cast<size_t>((data[0] & 0x3F) << 8 | data[1]);
        data += 2;
        size -= 2;
        if (n > size) n = size;
        FdkAACDecLibDec(output, data, static_cast<int>(n), flag);
        int ch, rate, aot, flags, bitrate;
        FdkAACDecGetInfo(&ch, &rate, &aot, &flags, &bitrate);
        data += n;
        size -= n;
    }
    FdkAACDecLibExit();
}

void fuzzOpus(const uint8_t* data, size_t size) {
    bool open = false;
    int channels = 0;
    while (size > 0) {
        size_t n = data[0];
        ++data;
        --size;
        if (n > size) n = size;
        if (!open) {
            channels = OpusDecInit(data, static_cast<int>(n));
            open = channels > 0;
        } else {
            OpusDecode(output, static_cast<int>(n), channels, data);
        }
        data += n;
        size -= n;
    }
    OpusDecExit();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int which = data[0] & 3;
    if (which == 3) {
        fuzzOpus(data + 1, size - 1);
    } else {
        fuzzAac(which, data + 1, size - 1);
    }
    return 0;
}
