#include "G711.h"

// 51-tap symmetric low-pass for 48000 -> 8000 Hz, DC gain 31270 / 32768.
const int G711firtab[51] = {
    -257, -395, -452, -410, -268, -49,  204,  437,  596,  633,  525,  276,  -76,
    -469, -821, -1041, -1054, -805, -281, 489, 1439, 2464, 3441, 4248, 4779, 4964,
    4779, 4248, 3441, 2464, 1439, 489,  -281, -805, -1054, -1041, -821, -469, -76,
    276,  525,  633,  596,  437,  204,  -49,  -268, -410, -452, -395, -257};

G7xxContext* G711Init(int /*law*/) {
    G7xxContext* c = new G7xxContext();
    c->writeIndex = 0;
    c->length = 51;
    return c;
}

void G711Exit(G7xxContext* context) { delete context; }

uint8_t G711LinearToALaw(int16_t value) {
    // Negative values are coded from their ones' complement, so -1 and 0 share a magnitude.
    int sign = value >= 0 ? 0x80 : 0;
    int v = value >= 0 ? value : ~value;
    int seg = 0;
    while (seg < 7 && v >= (256 << seg)) ++seg;
    int mantissa = seg == 0 ? (v >> 4) : ((v >> (seg + 3)) & 0x0F);
    return static_cast<uint8_t>((sign | (seg << 4) | mantissa) ^ 0x55);
}

uint8_t G711LinearToULaw(int16_t value) {
    int v = value >= 0 ? value : ~value;
    int mask = value >= 0 ? 0xEF : 0x6F;
    int t = v + 132;
    if (t > 32512) t = 32512;
    int c = t >> 3;
    if (t > 2047) {
        c = t >> 7;
        mask ^= 0x40;
    }
    if (c > 63) {
        c >>= 2;
        mask ^= 0x20;
    }
    if (c > 31) {
        c >>= 1;
        mask ^= 0x10;
    }
    return static_cast<uint8_t>(c ^ mask);
}

int16_t G711ALawToLinear(uint8_t code) {
    int a = code ^ 0x55;
    int seg = (a >> 4) & 7;
    int t = (a & 0x0F) << 4;
    if (seg == 0) {
        t += 8;
    } else {
        t += 0x108;
        t <<= seg - 1;
    }
    return static_cast<int16_t>((a & 0x80) ? t : -t);
}

int16_t G711ULawToLinear(uint8_t code) {
    int u = ~code & 0xFF;
    int seg = (u >> 4) & 7;
    int t = (((u & 0x0F) << 3) + 132) << seg;
    return static_cast<int16_t>((u & 0x80) ? 132 - t : t - 132);
}

// One 8000 Hz value from the history, oldest value first.
static int32_t decimate(const G7xxContext* c) {
    int32_t sum = 0;  // |value| <= 32768 and the taps' magnitudes add to 57 000: no overflow
    const int32_t* h = G7xxHistory(c);
    for (int k = 0; k < 51; ++k) sum += h[k] * G711firtab[k];
    int32_t v = sum >> 15;
    return v > 32767 ? 32767 : (v < -32768 ? -32768 : v);
}

int G711Encode(int law, int* samples, int count, G7xxContext* context) {
    if (!context || context->length != 51 || !samples || (law != G711_ALAW && law != G711_ULAW) || count < 6)
        return 0;
    int n = count / 6;
    // The filtered values go over the already consumed input, then become bytes.
    for (int g = 0; g < n; ++g) {
        for (int i = 0; i < 6; ++i) G7xxPush(context, G7xxRound16(samples[6 * g + i]));
        samples[g] = decimate(context);
    }
    uint8_t* out = reinterpret_cast<uint8_t*>(samples);
    for (int g = 0; g < n; ++g) {
        int16_t v = static_cast<int16_t>(samples[g]);
        out[g] = law == G711_ALAW ? G711LinearToALaw(v) : G711LinearToULaw(v);
    }
    return n;
}

int DoG711Dec(int* out, int count, const uint8_t* data, int law) {
    if (!out || !data || count <= 0 || (law != G711_ALAW && law != G711_ULAW)) return 0;
    for (int i = 0; i < count; ++i) {
        int16_t v = law == G711_ALAW ? G711ALawToLinear(data[i]) : G711ULawToLinear(data[i]);
        out[i] = static_cast<int>(static_cast<uint32_t>(static_cast<int32_t>(v)) << 16);
    }
    return count;
}
