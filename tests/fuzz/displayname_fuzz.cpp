// Caller display names as a From header may carry them, into the unquoting that makes them
// readable: the output ends within its buffer at every buffer size and is never longer than
// the name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "naciptext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t outSize = data[0] % 64 + 1;
    const std::string name(reinterpret_cast<const char*>(data + 1), size - 1);
    char out[80];
    memset(out, 0x5A, sizeof out);
    UnquoteDisplayName(out, outSize, name.c_str());
    const size_t length = strnlen(out, outSize);
    if (length >= outSize || out[outSize] != 0x5A || length > strlen(name.c_str())) abort();
    return 0;
}
