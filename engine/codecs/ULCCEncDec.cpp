#include "ULCCEncDec.h"

#include <cstring>
#include <new>

namespace {

const int kMaxN = 96;         // samples per block per channel (speech)
const int kMaxBlockBytes = 64;

// Field widths and limits of one block layout.
struct Layout {
    int startBits;   // start value s, signed
    int stepBits;    // step minus one D', unsigned
    int stepLimit;   // largest D' the encoder writes
    int codeBits;    // 4, speech 5
};

Layout layoutOf(int bits, int channels, int speech) {
    if (speech) return {20, 12, 4095, 5};
    if (bits == 24) return channels == 2 ? Layout{28, 24, 0xFFFF00, 4} : Layout{30, 26, 0x3FFFC00, 4};
    return channels == 2 ? Layout{20, 16, 65535, 4} : Layout{24, 16, 65535, 4};
}

int blockBytes(int bits, int channels, int speech) {
    if (speech) return 64;
    if (bits == 24) return channels == 2 ? 45 : 23;
    return channels == 2 ? 41 : 21;
}

// One channel's share of a block.
struct ChannelBlock {
    int32_t start;
    int32_t stepMinus1;
    int mode;
    int codes[kMaxN - 1];
};

inline int64_t clamp64(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int64_t abs64(int64_t v) { return v < 0 ? -v : v; }

// Chooses the pre-emphasis mode from the block's largest magnitude and largest step.
int chooseMode(const ulccencoder* enc, int previous, const int32_t* x) {
    int64_t a = 0, b = 0;
    for (int i = 0; i + 1 < enc->n; ++i) {
        if (abs64(x[i]) > a) a = abs64(x[i]);
        if (abs64(int64_t(x[i]) - x[i + 1]) > b) b = abs64(int64_t(x[i]) - x[i + 1]);
    }
    if (enc->speech) {
        float f = previous == 0 ? 1.25f : 0.75f;
        return float(b) * f > float(a) ? 0 : 7;
    }
    if (previous == 0) b *= 10;
    return a < b ? 0 : 7;
}

// Codes one channel of one block. The intermediates run in 64 bits: with 24-bit input,
// pre-emphasis and error feedback they can pass 32 bits. A start value is limited to its
// field rather than wrapped, which would throw the decoder off by a whole field range.
void codeChannel(ulccencoder* enc, int c, const int32_t* x, const Layout& lay, ChannelBlock* out) {
    const int n = enc->n;
    int m = chooseMode(enc, enc->mode[c], x);
    enc->mode[c] = m;

    int64_t y[kMaxN];
    int64_t prev = enc->last[c];
    for (int i = 0; i < n; ++i) {
        y[i] = x[i] + int64_t(m) * (x[i] - prev);
        prev = x[i];
    }
    enc->last[c] = x[n - 1];

    const int64_t startMax = (int64_t(1) << (lay.startBits - 1)) - 1;
    int64_t s = clamp64(y[0] + enc->error[c], -startMax - 1, startMax);
    int64_t e = 0;

    int64_t big = abs64(y[1] - s);
    for (int i = 2; i < n; ++i) big = abs64(y[i] - y[i - 1]) > big ? abs64(y[i] - y[i - 1]) : big;
    int64_t dp = enc->speech ? big / 16 + (m == 7 ? big / 64 : big / 32) : big / 8 + (m == 7 ? big / 32 : big / 16);
    if (dp > lay.stepLimit) dp = lay.stepLimit;
    const int64_t d = dp + 1;

    const int64_t qMax = (1 << (lay.codeBits - 1)) - 1;
    int64_t r = s;
    for (int k = 1; k < n; ++k) {
        int64_t q = clamp64(((e >> 1) + y[k] + e - r + d / 2) / d, -qMax - 1, qMax);
        r += q * d;
        e += y[k] - r;
        out->codes[k - 1] = static_cast<int>(q);
    }
    enc->error[c] = static_cast<int32_t>(clamp64(e, INT32_MIN, INT32_MAX));
    out->start = static_cast<int32_t>(s);
    out->stepMinus1 = static_cast<int32_t>(dp);
    out->mode = m;
}

// Big-endian bit fields, most significant bit first.
struct BitWriter {
    uint8_t* p;
    int pos = 0;
    void put(uint32_t v, int bits) {
        for (int i = bits - 1; i >= 0; --i, ++pos)
            if ((v >> i) & 1) p[pos >> 3] |= static_cast<uint8_t>(0x80 >> (pos & 7));
    }
};
struct BitReader {
    const uint8_t* p;
    int pos = 0;
    uint32_t get(int bits) {
        uint32_t v = 0;
        for (int i = 0; i < bits; ++i, ++pos) v = (v << 1) | ((p[pos >> 3] >> (7 - (pos & 7))) & 1);
        return v;
    }
    int32_t getSigned(int bits) {
        int64_t v = get(bits);
        if (v & (int64_t(1) << (bits - 1))) v -= int64_t(1) << bits;
        return static_cast<int32_t>(v);
    }
};
inline uint32_t field(int64_t v, int bits) { return static_cast<uint32_t>(v & ((int64_t(1) << bits) - 1)); }

void packBlock(const ulccencoder* enc, const Layout& lay, const ChannelBlock* ch, uint8_t* out) {
    std::memset(out, 0, kMaxBlockBytes);
    BitWriter w{out};
    const int n = enc->n;
    if (enc->speech) {
        w.put(field(ch[0].start, 20), 20);
        w.put(field(ch[0].stepMinus1, 12), 12);
        w.put(ch[0].mode & 7, 3);
        w.put(field(ch[0].codes[0], 5), 5);
        // The remaining codes fill a continuous stream least significant bit first.
        int pos = 0;
        for (int k = 1; k < n - 1; ++k)
            for (int b = 0; b < 5; ++b, ++pos)
                if ((ch[0].codes[k] >> b) & 1) out[5 + (pos >> 3)] |= static_cast<uint8_t>(1 << (pos & 7));
        return;
    }
    if (enc->channels == 1) {
        w.put(field(ch[0].start, lay.startBits), lay.startBits);
        w.put(field(ch[0].stepMinus1, lay.stepBits), lay.stepBits);
        w.put(ch[0].mode & 15, 4);
        for (int k = 0; k < n - 1; ++k) w.put(field(ch[0].codes[k], 4), 4);
        return;
    }
    w.put(field(ch[0].start, lay.startBits), lay.startBits);
    w.put(field(ch[1].start, lay.startBits), lay.startBits);
    w.put(field(ch[0].stepMinus1, lay.stepBits), lay.stepBits);
    w.put(field(ch[1].stepMinus1, lay.stepBits), lay.stepBits);
    // The mode byte: left in the low nibble for 16-bit blocks, in the high nibble for 24-bit.
    int first = enc->bits == 24 ? 0 : 1;
    w.put(ch[first].mode & 15, 4);
    w.put(ch[1 - first].mode & 15, 4);
    for (int k = 0; k < n - 1; ++k) {
        w.put(field(ch[0].codes[k], 4), 4);
        w.put(field(ch[1].codes[k], 4), 4);
    }
}

void unpackBlock(const ulccdecoder* dec, const Layout& lay, const uint8_t* in, ChannelBlock* ch) {
    BitReader r{in};
    const int n = dec->n;
    if (dec->speech) {
        ch[0].start = r.getSigned(20);
        ch[0].stepMinus1 = static_cast<int32_t>(r.get(12));
        ch[0].mode = static_cast<int>(r.get(3));
        ch[0].codes[0] = r.getSigned(5);
        int pos = 0;
        for (int k = 1; k < n - 1; ++k) {
            int v = 0;
            for (int b = 0; b < 5; ++b, ++pos) v |= ((in[5 + (pos >> 3)] >> (pos & 7)) & 1) << b;
            ch[0].codes[k] = v >= 16 ? v - 32 : v;
        }
        return;
    }
    if (dec->channels == 1) {
        ch[0].start = r.getSigned(lay.startBits);
        ch[0].stepMinus1 = static_cast<int32_t>(r.get(lay.stepBits));
        ch[0].mode = static_cast<int>(r.get(4));
        for (int k = 0; k < n - 1; ++k) ch[0].codes[k] = r.getSigned(4);
        return;
    }
    ch[0].start = r.getSigned(lay.startBits);
    ch[1].start = r.getSigned(lay.startBits);
    ch[0].stepMinus1 = static_cast<int32_t>(r.get(lay.stepBits));
    ch[1].stepMinus1 = static_cast<int32_t>(r.get(lay.stepBits));
    int first = dec->bits == 24 ? 0 : 1;
    ch[first].mode = static_cast<int>(r.get(4));
    ch[1 - first].mode = static_cast<int>(r.get(4));
    for (int k = 0; k < n - 1; ++k) {
        ch[0].codes[k] = r.getSigned(4);
        ch[1].codes[k] = r.getSigned(4);
    }
}

// Codes the blocks of `count` interleaved samples read through `load` (sample index ->
// value) and writes them from `out` on, at most `capacity` bytes. Each block's input is
// gathered before its bytes are written, so `out` may be the start of the input itself: a
// whole block's bytes are fewer than its samples', but a zero-padded final block of only a
// few samples may not fit in their space and is then left out.
template <typename Load>
int encodeBlocks(ulccencoder* enc, int count, uint8_t* out, long capacity, Load load) {
    if (count <= 0) return 0;
    const Layout lay = layoutOf(enc->bits, enc->channels, enc->speech);
    const int perBlock = enc->n * enc->channels;
    int blocks = count / perBlock + (count % perBlock != 0);
    if (long(blocks) * enc->bytesPerBlock > capacity) blocks = count / perBlock;
    int32_t x[2][kMaxN];
    ChannelBlock ch[2];
    uint8_t block[kMaxBlockBytes];
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < perBlock; ++i) {
            int idx = b * perBlock + i;
            x[i % enc->channels][i / enc->channels] = idx < count ? load(idx) : 0;
        }
        for (int c = 0; c < enc->channels; ++c) codeChannel(enc, c, x[c], lay, &ch[c]);
        packBlock(enc, lay, ch, block);
        std::memcpy(out + b * enc->bytesPerBlock, block, enc->bytesPerBlock);
    }
    return blocks * enc->bytesPerBlock;
}

// Decodes blocks while a block's start offset is below length - 1, handing each output value
// (interleaved index, value) to `store`. A short final block is read with zeros appended.
template <typename Store>
int decodeBlocks(ulccdecoder* dec, const uint8_t* data, int length, Store store) {
    if (!data || length < 2) return 0;
    const Layout lay = layoutOf(dec->bits, dec->channels, dec->speech);
    const int bpb = dec->bytesPerBlock;
    const int c215 = dec->speech ? 255 : 215;
    uint8_t block[kMaxBlockBytes];
    ChannelBlock ch[2];
    int frames = 0;
    for (int off = 0; off < length - 1; off += bpb) {
        int avail = length - off < bpb ? length - off : bpb;
        std::memset(block, 0, sizeof block);
        std::memcpy(block, data + off, avail);
        unpackBlock(dec, lay, block, ch);
        for (int c = 0; c < dec->channels; ++c) {
            const int64_t d = int64_t(ch[c].stepMinus1) + 1;
            const int64_t div = ch[c].mode + 1;
            int64_t r = ch[c].start;
            int64_t& z = dec->z[c];
            int64_t& w = dec->w[c];
            for (int k = 0; k < dec->n; ++k) {
                if (k > 0) r += ch[c].codes[k - 1] * d;
                int32_t value;
                if (dec->bits == 24) {
                    z += (r - z) / div;
                    w = clamp64(w + ((215 * (z - (w >> 4))) >> 4), -0x7FFF000, 0x7FFF000);
                    value = static_cast<int32_t>(w);
                } else {
                    z += (16 * r - z) / div;
                    w = clamp64(w + c215 * (z - (w >> 8)), -0x7FFF000, 0x7FFF000);
                    value = static_cast<int32_t>((w + 2048) >> 12);
                }
                store((frames + k) * dec->channels + c, value);
            }
        }
        frames += dec->n;
    }
    return frames;
}

ulccencoder* newEncoder(int channels, int bits, int speech) {
    ulccencoder* e = new (std::nothrow) ulccencoder();
    if (!e) return nullptr;
    e->channels = speech ? 1 : (channels == 2 ? 2 : 1);
    e->bits = bits;
    e->speech = speech;
    e->n = speech ? 96 : 32;
    e->bytesPerBlock = blockBytes(bits, e->channels, speech);
    for (int c = 0; c < 2; ++c) {
        e->mode[c] = 1;
        e->peak[c] = 0x7FEFF0;
    }
    return e;
}

ulccdecoder* newDecoder(int channels, int bits, int speech) {
    ulccdecoder* d = new (std::nothrow) ulccdecoder();
    if (!d) return nullptr;
    d->channels = speech ? 1 : (channels == 2 ? 2 : 1);
    d->bits = bits;
    d->speech = speech;
    d->n = speech ? 96 : 32;
    d->bytesPerBlock = blockBytes(bits, d->channels, speech);
    return d;
}

inline bool isPlain16(const ulccencoder* e) { return e && !e->speech && e->bits == 16; }
inline bool isPlain16(const ulccdecoder* d) { return d && !d->speech && d->bits == 16; }

}  // namespace

ulccencoder* ULCCEncInit(int channels, int bits) {
    return bits == 16 || bits == 24 ? newEncoder(channels, bits, 0) : nullptr;
}
ulccencoder* ULCCSpchEncInit() { return newEncoder(1, 16, 1); }
void ULCCEncExit(ulccencoder* encoder) { delete encoder; }

ulccdecoder* ULCCDecInit(int channels, int bits) {
    return bits == 16 || bits == 24 ? newDecoder(channels, bits, 0) : nullptr;
}
ulccdecoder* ULCCSpchDecInit() { return newDecoder(1, 16, 1); }
void ULCCDecExit(ulccdecoder* decoder) { delete decoder; }

int ULCCEncode(int16_t* samples, int count, ulccencoder* encoder) {
    if (!isPlain16(encoder) || !samples) return 0;
    return encodeBlocks(encoder, count, reinterpret_cast<uint8_t*>(samples), 2L * count,
                        [&](int i) { return int32_t(samples[i]); });
}

int ULCC24Encode(int32_t* samples, int count, ulccencoder* encoder) {
    if (!encoder || encoder->speech || encoder->bits != 24 || !samples) return 0;
    return encodeBlocks(encoder, count, reinterpret_cast<uint8_t*>(samples), 4L * count,
                        [&](int i) { return samples[i] >> 8; });
}

int ULCCSpchEncode(int16_t* samples, int count, ulccencoder* encoder) {
    if (!encoder || !encoder->speech || !samples) return 0;
    return encodeBlocks(encoder, count, reinterpret_cast<uint8_t*>(samples), 2L * count,
                        [&](int i) { return int32_t(samples[i]); });
}

int MonoSpchCompress(const int16_t* in, uint8_t* out, ulccencoder* encoder) {
    if (!encoder || !encoder->speech || !in || !out) return 0;
    return encodeBlocks(encoder, 96, out, 64, [&](int i) { return int32_t(in[i]); });
}

int ULCCEncode(int32_t* samples, int count, ulccencoder* encoder) {
    if (!isPlain16(encoder) || !samples) return 0;
    // Words beyond 16 bits are scaled back under full scale by a peak follower that jumps to
    // a new peak and otherwise relaxes by 1/4096 per sample.
    auto load = [&](int i) {
        int c = i % encoder->channels;
        int64_t v = samples[i];
        int64_t mag = abs64(v) * 256;
        int32_t& peak = encoder->peak[c];
        if (mag > peak)
            peak = static_cast<int32_t>(clamp64(mag, 0, INT32_MAX));
        else
            peak += (0x7FEFF0 - peak) / 4096;
        if (mag > 0x7FFFF0) v = ((0x7FFFF0 / (peak >> 8)) * v) >> 8;
        return static_cast<int32_t>(clamp64(v, -32768, 32767));
    };
    return encodeBlocks(encoder, count, reinterpret_cast<uint8_t*>(samples), 4L * count, load);
}

int ULCCDecodedSamples(int length, const ulccdecoder* decoder) {
    if (!decoder || length < 2) return 0;
    int blocks = (length - 2) / decoder->bytesPerBlock + 1;
    return blocks * decoder->n * decoder->channels;
}

int ULCCDecode(const uint8_t* data, int16_t* out, int length, ulccdecoder* decoder) {
    if (!isPlain16(decoder) || !out) return 0;
    return decodeBlocks(decoder, data, length, [&](int i, int32_t v) { out[i] = static_cast<int16_t>(v); });
}

int ULCC24Decode(const uint8_t* data, int32_t* out, int length, ulccdecoder* decoder) {
    if (!decoder || decoder->speech || decoder->bits != 24 || !out) return 0;
    return decodeBlocks(decoder, data, length, [&](int i, int32_t v) { out[i] = v; });
}

int ULCCSpchDecode(const uint8_t* data, int16_t* out, int length, ulccdecoder* decoder) {
    if (!decoder || !decoder->speech || !out) return 0;
    return decodeBlocks(decoder, data, length, [&](int i, int32_t v) { out[i] = static_cast<int16_t>(v); });
}

int ULCCDecode(const uint8_t* data, int32_t* out, int length, ulccdecoder* decoder) {
    if (!isPlain16(decoder) || !out) return 0;
    return decodeBlocks(decoder, data, length, [&](int i, int32_t v) { out[i] = v; });
}
