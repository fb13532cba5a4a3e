// Encodes raw interleaved signed 16-bit little-endian PCM into a Layer II file with the
// engine's encoder: mp2encode <in.raw> <out.mp2> <rate Hz> <bitrate kbit/s> <channels>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "jmain.h"

namespace {
FILE* output = nullptr;
void writeOut() {
    if (output) fwrite(mpegSendBuf, 1, (size_t)mpegSendNRB, output);
}
int rateIndexOf(int rate) {
    const int rates[6] = {44100, 48000, 32000, 22050, 24000, 16000};
    for (int i = 0; i < 6; ++i)
        if (rates[i] == rate) return i;
    return -1;
}
int bitrateIndexOf(int rateIndex, int kbps) {
    const int mpeg1[14] = {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    const int half[14] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    const int* table = rateIndex < 3 ? mpeg1 : half;
    for (int i = 0; i < 14; ++i)
        if (table[i] == kbps) return i;
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: %s in.raw out.mp2 rate kbps channels\n", argv[0]);
        return 2;
    }
    const int rateIndex = rateIndexOf(atoi(argv[3]));
    const int bitrateIndex = bitrateIndexOf(rateIndex, atoi(argv[4]));
    const int channels = atoi(argv[5]);
    FILE* in = fopen(argv[1], "rb");
    output = fopen(argv[2], "wb");
    if (!in || !output || rateIndex < 0 || bitrateIndex < 0 || channels < 1 || channels > 2) {
        fprintf(stderr, "bad arguments\n");
        return 2;
    }
    if (MPegInit(writeOut, rateIndex, bitrateIndex, channels - 1) != 0) {
        fprintf(stderr, "encoder set-up failed\n");
        return 1;
    }
    short frame[1152 * 2];
    for (;;) {
        size_t got = fread(frame, sizeof(short) * (size_t)channels, 1152, in);
        if (got == 0) break;
        if (got < 1152) memset(frame + got * (size_t)channels, 0, (1152 - got) * sizeof(short) * (size_t)channels);
        for (int i = 0; i < 1152; ++i)
            for (int ch = 0; ch < channels; ++ch) mpegCVinBuffers[ch][i] = frame[i * channels + ch];
        if (MPegConvert() < 0) {
            fprintf(stderr, "encoding failed\n");
            return 1;
        }
    }
    MPegExit();
    fclose(in);
    fclose(output);
    return 0;
}
