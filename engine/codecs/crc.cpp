#include "crc.h"

namespace mp2enc {

void update_CRC(uint32_t value, int n, uint16_t* crc) {
    for (int i = n - 1; i >= 0; --i) {
        const bool carry = ((*crc >> 15) & 1) != ((value >> i) & 1);
        *crc = (uint16_t)(*crc << 1);
        if (carry) *crc ^= 0x8005;
    }
}

}  // namespace mp2enc
