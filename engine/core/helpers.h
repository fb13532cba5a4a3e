// Small sample and byte helpers shared by the engine: channel conversion and mixing of
// interleaved 32-bit blocks, byte-order swaps, CRC-32 and a millisecond sleep.
#pragma once

#include <cstdint>

// Copies `frames` interleaved frames, converting the channel count.
void CopyAudio(int* dst, int dstChannels, int* src, int srcChannels, int frames);
// dst = (a >> 1) + (b >> 1) for channels x frames samples.
void MixAudio(int* dst, int* a, int* b, int channels, int frames);
// Two-channel result: left is `a` mixed down to one channel, right is `b` mixed down.
void MixAudio2(int* dst, int* a, int aChannels, int* b, int bChannels, int frames);

unsigned int xchg32(unsigned int v);
unsigned int xchg16(unsigned int v);

// CRC-32 as zlib and PNG compute it (reflected 0xEDB88320, all-ones start, final complement).
void make_crc_table();
unsigned long update_crc(unsigned long crc, unsigned char* data, int length);
unsigned int crc(unsigned char* data, int length);

// Waits `ms` milliseconds.
void mysleep(int ms);
