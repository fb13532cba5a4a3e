// Helpers for the Layer II tests: our encoder, the outside encoders we compare against
// (libtwolame, FFmpeg's mp2 encoder), stream facts from ffprobe and aligned SNR.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct initlive;

namespace vesktest {

// Fills `s` as the engine's owner sets up a live 128 kbit/s stereo Layer II stream at 48 kHz
// over RTP, sending through `send`; `status` (256 bytes) takes the set-up's reason.
void liveMp2Station(initlive* s, char* status, int (*send)(const unsigned char*, int));

// How the engine turns a station's rate and bitrate into the encoder's arguments: rate index,
// bitrate index - 1 (the first table bitrate at least as high, else the highest), and the
// bitrate (bit/s) the stream then carries.
struct Layer2Setting {
    int rateIndex;
    int bitrateIndexMinus1;
    int streamBitrate;
};
Layer2Setting layer2Setting(int rate, int bitrate);

// Encodes interleaved 16-bit PCM (1 or 2 channels) with our encoder; the last partial frame
// is padded with silence. Returns false when the encoder refused.
bool encodeOurs(const std::vector<int16_t>& pcm, int rate, int bitrate, int channels, std::vector<uint8_t>* out);
// The same with libtwolame (stereo or mono, no joint stereo unless asked).
bool encodeTwolame(const std::vector<int16_t>& pcm, int rate, int kbps, int channels, bool jointStereo,
                   std::vector<uint8_t>* out);
// The same with FFmpeg's mp2 encoder through the ffmpeg program.
bool encodeFfmpeg(const std::vector<int16_t>& pcm, int rate, int kbps, int channels, std::vector<uint8_t>* out);

// Walks a Layer II stream frame by frame (lengths from each header) and decodes it with our
// frame decoder; `channels` and `rate` come from the first header. Returns false when the
// stream does not start with a Layer II header.
bool decodeOurs(const std::vector<uint8_t>& stream, std::vector<int16_t>* out, int* channels, int* rate,
                int* refusedFrames = nullptr);
// Length in bytes of the frame whose header is at `h` (any layer, MPEG-1 or half rate), 0 when invalid.
int mpegFrameLength(const uint8_t* h);

// ffprobe's view of the first audio stream.
struct StreamFacts {
    std::string codec;
    int sampleRate = 0;
    int channels = 0;
    long bitRate = 0;
};
bool probeStream(const std::string& path, StreamFacts* facts);

// Decodes a file with mpg123 in test mode (`mpg123 -t`); true when it finished without a
// note, warning or error. `log` takes what mpg123 printed.
bool mpg123DecodesCleanly(const std::string& path, std::string* log);

// SNR in dB of `test` against `ref` (one channel each) at the delay (0..maxDelay samples of
// `test` behind `ref`) that fits best; the first `skip` samples are left out.
double alignedSnrDb(const std::vector<double>& ref, const std::vector<double>& test, int maxDelay, int skip,
                    int* delay = nullptr);

}  // namespace vesktest
