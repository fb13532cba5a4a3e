// G.722 at 64 kbit/s (mode 1), decoder side: octets to 16000 Hz, 32-bit samples.
#pragma once

#include <cstdint>

// Resets the decoder state for a new stream.
void G722DecInit();
// Decodes `count` octets into 2 * count samples (16000 Hz), each limited to 15 bits and
// shifted left by 17. Returns the sample count (0 for no data).
int DoG722Dec(int* out, int count, const uint8_t* data);
