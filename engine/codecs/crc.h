// CRC-16 of a Layer II frame (polynomial 0x8005, start 0xFFFF) over the header's last 16 bits,
// the allocation and the selection information.
#pragma once

#include <cstdint>

namespace mp2enc {

// Feeds the low `n` bits of `value` (most significant first) into `crc`.
void update_CRC(uint32_t value, int n, uint16_t* crc);

}  // namespace mp2enc
