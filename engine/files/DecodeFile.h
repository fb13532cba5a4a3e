// Takes an MPEG audio file apart for the file import: finds the first frame, decodes one frame
// per call into 32-bit samples and reports progress. Layer II frames go one at a time through
// the Layer II frame decoder; a Layer III stream (MPEG-1, 2 and 2.5) goes through LayerIIIFile,
// since its frames depend on earlier ones. ID3v2 tags at the start and ID3v1 and APE tags at
// the end are never searched for frames. For a ".wav" or ".bwf" name it only tells whether the
// file is a usable WAV file, which the import takes unchanged.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "LayerIIIFile.h"
#include "LiveLib.h"
#include "jmad.h"

class DecodeFile {
public:
    explicit DecodeFile(const char* path);
    ~DecodeFile();
    DecodeFile(const DecodeFile&) = delete;
    DecodeFile& operator=(const DecodeFile&) = delete;

    // The next decoded frame (Layer II: 1152 frames; Layer III: 1152 or 576, fewer where the
    // encoder's delay and padding are trimmed; channels interleaved, 16-bit values shifted left
    // by 16); a frame count of 0 means the end (also for a file that opened no stream).
    WavBuf* GetData();
    // File position x 100 / file length (0 for an empty file); 100 once the stream has ended.
    unsigned Progress();
    // Searches the window (and the file behind it, 2048 bytes at a time) for a Layer II or
    // Layer III frame that is followed by another one of its kind; true when found.
    bool FindStart(int unused = 0);
    // Frame length in bytes of a header (0 when it is not an MPEG audio header it accepts).
    int GetMfb(const unsigned char* header);

    // Length in bytes of a Layer III frame header (MPEG-1, 2 or 2.5), 0 for any other header.
    static int Layer3Length(const unsigned char* header);

    int32_t channels = 0;
    int32_t sampleRate = 48000;
    bool isWav = false;

private:
    static const int kWindow = 4096;
    void topUp();       // reads the file into the free end of the window
    void shift(int n);  // drops n bytes from the front, then tops up
    bool isLayer2(const unsigned char* h) const;
    bool atFileEnd() const;  // the window holds the end of the audio
    void skipTags();         // finds where the audio starts and ends
    bool acceptable(const unsigned char* h, int available, bool* layer3);
    void openLayer3();
    WavBuf* getLayer2();

    FILE* file_ = nullptr;
    int64_t fileLength_ = 0;
    int64_t audioEnd_ = 0;  // where tags at the end of the file begin
    bool ended_ = false;    // GetData has reported the end
    std::unique_ptr<LayerIIIFile> layer3_;
    unsigned char window_[kWindow];
    int valid_ = 0;  // bytes of the window that came from the file
    unsigned char header_[4] = {0, 0, 0, 0};
    int frameLength_ = 0;
    MPDecoder decoder_;
    int32_t* output_ = nullptr;
    short pcm_[1152 * 2];
    WavBuf record_;
};
