// G.711 A-law and µ-law at 8000 Hz, fed from the engine's 48000 Hz, 32-bit samples.
#pragma once

#include <cstdint>

// Encoder context shared by the G.711 and G.722 encoders: a circular history of `length`
// 16-bit input values for the decimation filter (51 for G.711, 27 for G.722). Each value is
// stored twice, `length` apart, so the filter reads the history oldest first in one run.
struct G7xxContext {
    int writeIndex;
    int length;
    int32_t buffer[2 * 51];
};

// Appends one rounded value to the history.
inline void G7xxPush(G7xxContext* c, int32_t value) {
    c->buffer[c->writeIndex] = value;
    c->buffer[c->writeIndex + c->length] = value;
    if (++c->writeIndex == c->length) c->writeIndex = 0;
}
// Oldest value first: the run starting at the next write position.
inline const int32_t* G7xxHistory(const G7xxContext* c) { return c->buffer + c->writeIndex; }

// Coding laws as the callers pass them.
enum { G711_ALAW = 0, G711_ULAW = 1 };

extern const int G711firtab[51];

// Context for G711Encode; the law argument is ignored (each G711Encode names its law).
G7xxContext* G711Init(int law);
// Decimates `count` 48000 Hz samples by 6 and codes them; the count / 6 bytes are written
// over the start of `samples`. Returns the byte count (0 for no context or an unknown law).
int G711Encode(int law, int* samples, int count, G7xxContext* context);
// Frees a G.711 or G.722 encoder context (nothing happens for none).
void G711Exit(G7xxContext* context);
// Expands `count` bytes into `count` 32-bit samples (16-bit value in the top half).
// Returns the sample count, 0 for an unknown law or no data.
int DoG711Dec(int* out, int count, const uint8_t* data, int law);

// The coding rules on single 16-bit values.
uint8_t G711LinearToALaw(int16_t value);
uint8_t G711LinearToULaw(int16_t value);
int16_t G711ALawToLinear(uint8_t code);
int16_t G711ULawToLinear(uint8_t code);

// Rounds a left-justified 32-bit sample to 16 bits, saturating at positive full scale
// (adding the rounding half to INT32_MAX would otherwise wrap to a negative value).
inline int32_t G7xxRound16(int32_t sample) {
    int64_t v = (static_cast<int64_t>(sample) + 32768) >> 16;
    return v > 32767 ? 32767 : static_cast<int32_t>(v);
}
