// AAC decoder adapter: one decoder for the process behind the engine's init/decode/exit
// calls, over FFmpeg's libavcodec ("aac" for ADTS and raw access units, "aac_latm" for
// LOAS). Decodes every profile libavcodec knows: LC, HE, HEv2, LD, ELD. The rate, channel
// count and object type it reports are the decoder's own, so a low-rate AAC-LC stream is
// reported as LC at its real rate.
#pragma once

// Decoder modes of FdkAACDecLibInit.
enum {
    FDKAAC_DEC_ADTS = 0,
    FDKAAC_DEC_LOAS = 1,
    FDKAAC_DEC_RAW = 2,
};

// Flags of FdkAACDecLibDec.
enum {
    FDKAAC_DEC_FLUSH = 1,    // forget the history before this payload (a new stream)
    FDKAAC_DEC_CONCEAL = 2,  // no data: put out one silent frame in place of a lost one
};

// Flags of the stream information.
enum {
    AAC_FLAG_PS = 32768,     // parametric stereo present
    AAC_FLAG_MPS = 0x40000,  // MPEG Surround present
};

// Error codes kept in aac_dec_err. Codes of 0x4000 and above are frame errors whose
// (concealed) output is still used; below that nothing was decoded.
enum {
    AACDEC_OK = 0,
    AACDEC_ERR_FILL = 0x0100,             // a frame larger than the input buffer
    AACDEC_ERR_NOT_ENOUGH_BITS = 0x1002,  // a frame cut short, or no frame at all
    AACDEC_ERR_SYNC = 0x2001,             // bytes without a frame header skipped
    AACDEC_ERR_FORMAT = 0x2003,           // more than 8 channels, or no room for the output
    AACDEC_ERR_DECODE = 0x2004,           // the library refused the frame
    AACDEC_ERR_FORMAT_CHANGE = 0x4001,    // later frames of a payload changed rate or channels
};

// The stream information, as the last decoded frame left it.
struct AacStreamInfo {
    int sampleRate;   // output rate in Hz (after SBR)
    int frameSize;    // samples per channel of the last frame
    int numChannels;  // output channels (2 for parametric stereo)
    int aot;          // audio object type: 2 LC, 5 HE (SBR), 29 HEv2 (PS), 23 LD, 39 ELD...
    int bitRate;      // of the last frame, from its size, in bit/s
    int flags;        // AAC_FLAG_PS, AAC_FLAG_MPS
};

// Output room the callers give FdkAACDecLibDec, in 32-bit samples; frames of a payload
// beyond it are not put out.
constexpr int kAacDecOutputSamples = 32768;

extern AacStreamInfo* fdk_dec_info;  // null while closed
extern int aac_dec_err;              // last non-zero error, kept until another replaces it

// Opens the decoder: 0 success, non-zero failure (a mode above 2 is returned as it is).
// In raw mode `config` is the AudioSpecificConfig as hexadecimal text (two digits per
// byte, at most 64 digits); an odd count, another character or a config the library
// refuses gives 1.
int FdkAACDecLibInit(int mode, const char* config);
// Decodes every frame of `data` into `output` (room for kAacDecOutputSamples samples,
// 32-bit, the 16-bit signal in the top bits, frames following each other). Returns frames
// per channel, 0 when nothing was decoded (also without decoder or data), -1 when the
// input could not be taken, -2 when it held no complete frame, -3 on another error.
int FdkAACDecLibDec(int* output, const unsigned char* data, int length, int flag);
// Reports the stream information; `flags` may be null. Returns aac_dec_err. Nothing is
// written without an open decoder.
int FdkAACDecGetInfo(int* channels, int* sampleRate, int* aot, int* flags, int* bitrate);
void FdkAACDecLibExit();
