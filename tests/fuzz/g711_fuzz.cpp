// G.711 decoder on arbitrary payloads: the first byte picks the law (any value, unknown ones
// included), the rest is the payload.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "G711.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    int law = data[0] % 4;
    int count = static_cast<int>(size - 1);
    std::vector<int> out(count + 1);
    int n = DoG711Dec(out.data(), count, data + 1, law);
    if (n < 0 || n > count) __builtin_trap();
    return 0;
}
