// AAC encoder adapter: one encoder for the process behind the engine's init/encode/exit
// calls. AAC-LC (selector 0) is encoded by FFmpeg's libavcodec with 1024-sample frames,
// framed as ADTS by our own header writer or handed out as raw access units together
// with the AudioSpecificConfig. The other selectors (HE, HEv2, LD, ELD, ELD with MPEG
// Surround) have no encoder in this build: their set-up fails with 1 and a reason in
// FdkAACEncLibError(); nothing is encoded as LC under another label.
#pragma once

#include <cstdint>

// Encoder selectors of FdkAACEncLibInit.
enum {
    FDKAAC_SEL_LC = 0,       // MPEG-2 AAC-LC, ADTS
    FDKAAC_SEL_LD = 1,       // AAC-LD, LOAS
    FDKAAC_SEL_HE = 2,       // HE-AAC (SBR), ADTS
    FDKAAC_SEL_HEV2 = 3,     // HE-AACv2 (parametric stereo), ADTS
    FDKAAC_SEL_ELD = 4,      // AAC-ELD, LOAS
    FDKAAC_SEL_ELD_MPS = 5,  // AAC-ELD with MPEG Surround 2-1-2, LOAS
};

// Audio object types and transports as the set-up record names them.
enum {
    AACENC_AOT_MP2_LC = 129,
    AACENC_AOT_ER_LD = 23,
    AACENC_AOT_SBR = 5,
    AACENC_AOT_PS = 29,
    AACENC_AOT_ER_ELD = 39,
    AACENC_TT_RAW = 0,
    AACENC_TT_ADTS = 2,
    AACENC_TT_LOAS = 10,
    AACENC_MODE_212 = 128,
};

// What the encoder tells after set-up.
struct AacEncInfo {
    int frameLength;          // input samples per channel and access unit
    int delay;                // codec delay in samples per channel
    unsigned char asc[64];    // AudioSpecificConfig
    int ascSize;
};

// Filled after a successful set-up, cleared on exit; read it, never write it.
extern AacEncInfo fdk_enc_info;

// Opens the encoder: 0 success, 1 failure (unknown selector, channels outside 1-6, a
// profile without encoder, an unsupported rate or granule length, a library error).
int FdkAACEncLibInit(int sampleRate, int selector, int channels, int bitrate, int granuleLength, int raw);
// Encodes `sampleCount` interleaved 16-bit samples (one frame of all channels) and writes
// at most `sampleCount` bytes: an ADTS frame, or a raw access unit in raw mode. Returns
// the byte count, 0 while the encoder fills its delay, on any error or without encoder.
int FdkAACEncLibEnc(int16_t* input, int sampleCount, unsigned char* output);
// Hands out the AudioSpecificConfig; returns its byte count, 0 without encoder.
int FdkAACEncGetASC(unsigned char** asc);
void FdkAACEncLibExit();
// Why the last FdkAACEncLibInit failed ("" after a success).
const char* FdkAACEncLibError();
// True when this build has a real encoder for the selector (only AAC-LC); the test stand-in
// below does not count.
bool FdkAACEncLibAvailable(int selector);

// Test seam. While switched on, the selectors that have no real encoder open a
// deterministic stand-in instead: the right AudioSpecificConfig and frame length for the
// profile, and per call one access unit of bitrate x frame length / rate / 8 bytes (at
// least 8) holding a running frame counter, framed as ADTS (HE, HEv2: header with the
// core rate) or LOAS (LD, ELD) unless raw, produced at once without delay. Its payload
// is no decodable AAC; it exercises the framing, packetising and signalling paths.
void FdkAACEncSetFake(bool on);
