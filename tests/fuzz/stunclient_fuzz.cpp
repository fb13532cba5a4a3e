// Feeds raw datagrams to the STUN client's response parser. The first 16 bytes of the input
// double as the expected transaction id, so matching answers are reached too.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "StunClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t tid[16] = {0};
    if (size >= 20) std::memcpy(tid, data + 4, 16);
    StunAddress4 mapped{}, changed{};
    stunParseResponse(data, size, tid, &mapped, &changed);
    return 0;
}
