// A render job: turns a list of WAV files, each cut into parts, into one continuous stream
// with gain, limiter, fades and level bytes, handed out as plain 32-bit samples or encoded
// (16/24-bit PCM, MPEG Layer II, AAC-LC), with the matching WAV or Broadcast Wave header.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <memory>

#include "AacLcFileEncoder.h"
#include "LiveLib.h"
#include "RateConv.h"
#include "readwavefile.h"

class publish {
public:
    // Job errors written into errorCode besides the reader's codes (which are >= 0).
    enum {
        kErrCodec = -2,       // the codec cannot be rendered by this build
        kErrCodecBusy = -3,   // the codec's module is in use by the live stream
        kErrFormat = -4,      // rates or channels the job cannot produce
    };
    static const int kCodecMp2 = 0;
    static const int kCodecAacHe = 3;
    static const int kCodecAacHev2 = 4;
    static const int kCodecL16 = 10;
    static const int kCodecL24 = 23;
    static const int kCodecAacLc = 25;
    static const int kCodecPlain = 34;
    static const int kMaxJobChannels = 8;

    explicit publish(initpublish* job);
    ~publish();
    publish(const publish&) = delete;
    publish& operator=(const publish&) = delete;

    unsigned char* GetHeader(int* length, char* extension, bool withLevels);
    unsigned char* GetHeaderForFiles(int* length, char* extension, bool withLevels);
    WavBuf* GetDataForFiles(int withLevels);
    initpublish* GetStatus();
    unsigned char* GetLastChunks(int* length);
    int WriteNewParts(FileToPublish* files, int count);
    int Convert(WavBuf* chunk);
    int ConvertAppendLast(WavBuf* chunk);
    WavBuf* GetZeroData();

    // Opens the start item and seeks to where rendering begins (GetHeaderForFiles does it).
    int Start();
    // True once every item has been rendered (GetDataForFiles then gives null for good).
    bool Ended() const { return itemsLeft_ == 0 && padLeft_ == 0; }
    int64_t Total() const { return total_; }
    int Channels() const { return channels_; }
    int Codec() const { return job_.codec; }
    bool Usable() const { return usable_; }
    // Bytes of the data chunk declared in the header (PCM and MPEG outputs).
    int64_t DeclaredDataBytes() const { return declaredBytes_; }

    // True when the job stopped short (the live stream took the Layer II encoder): what it
    // handed out so far is not a complete result.
    bool Failed() const { return failed_; }

    // The process has one Layer II encoder (LayerIIOwner). While the live side holds it, an
    // MP2 render is refused with kErrCodecBusy; when the live side takes it from a running
    // render, the render fails (Failed, errorCode kErrCodecBusy in its status).
    static const int kLayerIILive = 1;
    static const int kLayerIIRender = 2;
    static bool ClaimLayerII(int owner);
    static void ReleaseLayerII(int owner);
    static int MpegRateIndex(int rate);
    static int MpegBitrate(int rate, int bitrate, int* chosen);

    // Fade table of a fade of `length` frames and `shape` (1 quadratic, 2 logarithmic,
    // else linear): ((length - 1) >> shift) + 1 entries.
    static void BuildFadeTable(int64_t length, int shape, std::vector<uint32_t>* table, int* shift);
    // Modified Julian Date of a calendar date.
    static int ModifiedJulianDate(int year, int month, int day);

private:
    struct Item {
        std::vector<FilePart> parts;  // validated copy: inside the file, start < end
    };

    void ReadItems();
    void TakeItem(int index, readwavefile& reader);
    void SetUp();
    void Refuse(int err);
    int CheckFormat();
    int SetUpOutput();
    int SetUpEncoder();
    void BuildWavHeader();
    void BuildBwfHeader();
    void BuildMpegBlock(unsigned char* block);
    void ApplyGain(int32_t* s, int samples);
    void ApplyFades(int32_t* s, int frames, int64_t positionBefore);
    void MeasureLevels(const int32_t* s, int frames);
    bool NextPart();
    void SeekPart();
    WavBuf* Finish(WavBuf* chunk);
    void CutToDeclared(WavBuf* chunk);
    void AppendPad(WavBuf* chunk);
    WavBuf* PadChunk();
    int Emit(const int32_t* s, int frames, unsigned char* out);
    int EncodePcm(const int32_t* s, int frames, unsigned char* out);
    int Resample(const int32_t* s, int frames, bool last, size_t already);
    int MpegOpen();
    void LoseLayerII();
    void MpegFrame(unsigned char* out, int* bytes);
    int MpegEncode(const int32_t* s, int frames, unsigned char* out);
    int MpegFlush(unsigned char* out);
    void MpegClose();

    initpublish job_;
    initpublish* caller_;
    bool usable_ = false;
    bool failed_ = false;
    readwavefile* reader_ = nullptr;
    bool started_ = false;
    std::vector<Item> items_;
    int channels_ = 1;
    int inputRate_ = 0;
    int bitsOfStart_ = 16;
    int64_t total_ = 0;
    int64_t startSample_ = -1;  // start position of the start item in frames, -1 none

    // Progress.
    int currentItem_ = 0;
    int currentPart_ = 0;
    int64_t partLength_ = 0;
    int64_t partPosition_ = 0;
    int64_t position_ = 0;
    int itemsLeft_ = 0;

    // Gain and limiter.
    bool gainOn_ = false;
    double gain_ = 1.0;
    double envelope_ = 0.0;

    // Fades.
    std::vector<uint32_t> fadeInTable_, fadeOutTable_;
    int fadeInShift_ = 0, fadeOutShift_ = 0;
    int64_t fadeInLength_ = 0, fadeOutLength_ = 0;
    int64_t fadeInCounter_ = 0, fadeOutCounter_ = 0;
    int64_t fadeOutStart_ = 0;
    bool fadeOutRunning_ = false;

    // Levels: 128-byte chunk header, then the values.
    std::vector<unsigned char> levels_;
    int64_t levelCount_ = 0;
    size_t levelWrite_ = 0;

    // Output.
    unsigned char wavHeader_[44] = {0};
    std::vector<unsigned char> bwfHeader_;
    std::vector<unsigned char> headerCopy_;
    bool cutToDeclared_ = false;
    int64_t declaredBytes_ = 0;
    int64_t declaredLeft_ = 0;
    int64_t padLeft_ = 0;       // silence still owed to the declared data size
    bool padByte_ = false;       // odd data size: one pad byte follows the data
    int bytesPerSample_ = 2;
    int64_t outCapFrames_ = 0;
    std::vector<unsigned char> out_;
    WavBuf outChunk_;
    WavBuf chunkIn_;
    std::vector<int32_t> silence_;
    WavBuf zeroChunk_;

    // Rate conversion of PCM outputs.
    bool convert_ = false;
    srcconvinst* src_ = nullptr;
    std::vector<int32_t> srcIn_;   // pending input frames
    int srcFill_ = 0;
    std::vector<int32_t> srcOut_;
    int64_t outFramesLeft_ = 0;   // output frames still due

    // AAC-LC: the job's own encoder, never the live stream's.
    std::unique_ptr<AacLcFileEncoder> aac_;

    // MPEG Layer II.
    bool mpegOpen_ = false;
    int frameFill_ = 0;
    short pcm_[2][1152] = {};   // the frame being gathered, handed to the encoder in MpegFrame
    int64_t mpegFrames_ = 0;  // frames the whole job gives
    int frameBytes_ = 0;
    int mpegBitrate_ = 0;
    unsigned ditherSeed_ = 1;
};
