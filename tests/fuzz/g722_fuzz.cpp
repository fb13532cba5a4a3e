// G.722 decoder on arbitrary payloads, fed in pieces whose sizes come from the input so the
// decoder state runs across calls as it does between RTP packets.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "G722dec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    G722DecInit();
    int piece = data[0] + 1;
    size_t off = 1;
    std::vector<int> out;
    while (off < size) {
        int count = static_cast<int>(size - off < size_t(piece) ? size - off : piece);
        out.assign(2 * count, 0);
        if (DoG722Dec(out.data(), count, data + off) != 2 * count) __builtin_trap();
        for (int v : out)
            if (v & 0x1FFFF) __builtin_trap();
        off += count;
    }
    return 0;
}
