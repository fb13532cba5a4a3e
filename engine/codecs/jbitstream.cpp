#include "jbitstream.h"

#include <cstring>

#include "mem.h"

namespace mp2enc {

void emitByte(BitWriter& bw, uint8_t byte) {
    if (bw.filled == bw.size) {
        const int out = bw.size - bw.minimum;
        if (bw.flush) bw.flush(bw.buf, out);
        std::memmove(bw.buf, bw.buf + out, (size_t)bw.minimum);
        bw.filled = bw.minimum;
    }
    bw.buf[bw.filled++] = byte;
}

void drainBytes(BitWriter& bw) {
    while (bw.accBits >= 8) {
        bw.accBits -= 8;
        emitByte(bw, (uint8_t)(bw.acc >> bw.accBits));
    }
}

int open_bit_stream_w(BitWriter& bw, int size, FlushFn flush) {
    close_bit_stream_w(bw);
    bw.buf = static_cast<uint8_t*>(mem_alloc((size_t)size));
    if (!bw.buf) return -1;
    bw.size = size;
    bw.filled = 0;
    bw.acc = 0;
    bw.accBits = 0;
    bw.totbit = 0;
    bw.flush = flush;
    return 0;
}

void close_bit_stream_w(BitWriter& bw) {
    if (!bw.buf) return;
    drainBytes(bw);
    if (bw.flush && bw.filled > 0) bw.flush(bw.buf, bw.filled);
    mem_free(bw.buf);
    bw.buf = nullptr;
    bw.filled = 0;
    bw.accBits = 0;
    bw.acc = 0;
}

}  // namespace mp2enc
