// ULCC decoders (16-bit, 24-bit and speech; mono and stereo) on arbitrary payloads. The first
// byte picks the decoder and the piece size; the payload is decoded piece by piece with an
// output buffer of exactly the announced size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ULCCEncDec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    int kind = data[0] % 5;
    int piece = (data[0] >> 3) * 7 + 1;
    ulccdecoder* dec = kind == 4 ? ULCCSpchDecInit() : ULCCDecInit(kind % 2 + 1, kind < 2 ? 16 : 24);
    size_t off = 1;
    while (off < size) {
        int len = static_cast<int>(size - off < size_t(piece) ? size - off : piece);
        int want = ULCCDecodedSamples(len, dec);
        int frames;
        if (kind == 2 || kind == 3) {
            std::vector<int32_t> out(want);
            frames = ULCC24Decode(data + off, out.data(), len, dec);
            for (int32_t v : out)
                if (v > 0x7FFF000 || v < -0x7FFF000) __builtin_trap();
        } else if (kind == 4) {
            std::vector<int16_t> out(want);
            frames = ULCCSpchDecode(data + off, out.data(), len, dec);
        } else {
            std::vector<int16_t> out(want);
            frames = ULCCDecode(data + off, out.data(), len, dec);
        }
        if (frames * dec->channels != want) __builtin_trap();
        off += len;
    }
    ULCCDecExit(dec);
    return 0;
}
