#define _FILE_OFFSET_BITS 64  // 64-bit file positions on every platform
#include "DecodeFile.h"

#include <strings.h>

#include <cstring>

#include "common.h"
#include "readwavefile.h"

namespace {

const int kLayer1[15] = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
const int kLayer3[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
// Layer III of MPEG-2 and MPEG-2.5 (the half and quarter sample rates).
const int kLayer3Low[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
// By version bits (3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5) and rate index.
int layer3Rate(const unsigned char* h) {
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    const int version = (h[1] >> 3) & 3;
    const int index = (h[2] >> 2) & 3;
    if (version == 1 || index == 3) return 0;
    return kRates[version == 3 ? 0 : version == 2 ? 1 : 2][index];
}

uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24);
}

int bitrateOf(const unsigned char* h) {
    const int index = h[2] >> 4;
    if (index < 1 || index > 14) return 0;
    if ((h[1] & 0x18) == 0x18) {
        switch (h[1] & 6) {
            case 6:
                return kLayer1[index] * 1000;
            case 4:
                return mp2enc::kBitrateKbps[1][index] * 1000;
            case 2:
                return kLayer3[index] * 1000;
            default:
                return 0;
        }
    }
    if ((h[1] & 0x18) == 0x10) return mp2enc::kBitrateKbps[0][index] * 1000;  // Layers II and III
    return 0;
}

int rateOf(const unsigned char* h) {
    const int code = h[2] & 0x0C;
    if (code == 0x0C) return 0;  // reserved
    if ((h[1] & 0x18) == 0x18) return code == 0 ? 44100 : code == 8 ? 32000 : 48000;
    if ((h[1] & 0x18) == 0x10) return code == 0 ? 22050 : code == 8 ? 16000 : 24000;
    return 0;
}

}  // namespace

DecodeFile::DecodeFile(const char* path) {
    record_.state = 0;
    record_.samples = nullptr;
    record_.frameCount = 0;
    record_.readOffset = 0;
    std::memset(window_, 0, sizeof(window_));
    if (!path) return;
    const size_t n = std::strlen(path);
    if (n < 5) return;
    const char* ext = path + n - 4;
    if (strcasecmp(ext, ".wav") == 0 || strcasecmp(ext, ".bwf") == 0) {
        readwavefile wav(nullptr);
        // Only a file with audio in it can be taken unchanged.
        if (wav.parseheader(path) == 0 && wav.length() > 0) {
            isWav = true;
            return;
        }
    }
    isWav = false;
    channels = 0;
    sampleRate = 48000;
    file_ = fopen(path, "rb");
    if (!file_) return;
    if (fseeko(file_, 0, SEEK_END) == 0) fileLength_ = (int64_t)ftello(file_);
    if (fileLength_ < 0) fileLength_ = 0;
    skipTags();
    valid_ = 0;
    topUp();
    if (!FindStart(0)) return;
    if (Layer3Length(header_) > 0) {
        openLayer3();
        return;
    }
    decoder_.bitrateHz = bitrateOf(header_);
    if (decoder_.Init(header_) != 0) return;
    channels = decoder_.stereoMode == 0 ? 1 : 2;
    sampleRate = decoder_.sampleRate;
    frameLength_ = decoder_.frameBytes;
    output_ = new int32_t[8192]();
    record_.samples = output_;
}

DecodeFile::~DecodeFile() {
    layer3_.reset();  // before the file it reads is closed
    delete[] output_;
    if (file_) {
        fclose(file_);
        decoder_.Exit();
        decoder_.ReportErrors("file decoder");
    }
}

int DecodeFile::Layer3Length(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || (h[1] & 6) != 2) return 0;
    const int index = h[2] >> 4;
    const int rate = layer3Rate(h);
    if (index < 1 || index > 14 || rate <= 0) return 0;
    const bool mpeg1 = (h[1] & 0x18) == 0x18;
    const int bitrate = (mpeg1 ? kLayer3[index] : kLayer3Low[index]) * 1000;
    // 1152 samples per MPEG-1 frame, 576 for the lower rates.
    return (int)((mpeg1 ? 144LL : 72LL) * bitrate / rate) + ((h[2] & 2) ? 1 : 0);
}

// ID3v2 tags (one or more) at the start are stepped over: their pictures and texts could hold
// bytes that look like frames. ID3v1 ("TAG", 128 bytes) and APE tags at the end are cut off.
void DecodeFile::skipTags() {
    int64_t start = 0;
    unsigned char h[32];
    for (int tags = 0; tags < 16; ++tags) {
        if (fseeko(file_, start, SEEK_SET) != 0 || fread(h, 1, 10, file_) != 10) break;
        if (std::memcmp(h, "ID3", 3) != 0 || h[3] == 0xFF || h[4] == 0xFF ||
            ((h[6] | h[7] | h[8] | h[9]) & 0x80) != 0)
            break;
        const int64_t size = ((int64_t)h[6] << 21) | (h[7] << 14) | (h[8] << 7) | h[9];
        start += 10 + size + ((h[5] & 0x10) ? 10 : 0);  // a footer repeats the header
    }
    if (start > fileLength_) start = fileLength_;
    audioEnd_ = fileLength_;
    if (audioEnd_ - start >= 128 && fseeko(file_, audioEnd_ - 128, SEEK_SET) == 0 &&
        fread(h, 1, 3, file_) == 3 && std::memcmp(h, "TAG", 3) == 0)
        audioEnd_ -= 128;
    // An APE tag ends in a 32-byte footer; its size counts the items and the footer, and a
    // header in front of them when flag bit 31 says there is one.
    if (audioEnd_ - start >= 32 && fseeko(file_, audioEnd_ - 32, SEEK_SET) == 0 &&
        fread(h, 1, 32, file_) == 32 && std::memcmp(h, "APETAGEX", 8) == 0) {
        const int64_t size = (int64_t)le32(h + 12) + ((le32(h + 20) & 0x80000000u) ? 32 : 0);
        if (size >= 32 && size <= audioEnd_ - start) audioEnd_ -= size;
    }
    fseeko(file_, start, SEEK_SET);
}

void DecodeFile::openLayer3() {
    const int64_t at = (int64_t)ftello(file_) - valid_;  // where the window's first frame lies
    channels = (header_[3] >> 6) == 3 ? 1 : 2;
    sampleRate = layer3Rate(header_);
    layer3_.reset(new LayerIIIFile);
    if (at < 0 || layer3_->Open(file_, at, audioEnd_, channels) != 0) {
        layer3_.reset();
        channels = 0;
        return;
    }
    output_ = new int32_t[8192]();
    record_.samples = output_;
}

int DecodeFile::GetMfb(const unsigned char* h) {
    const int bitrate = bitrateOf(h);
    const int rate = rateOf(h);
    if (bitrate <= 0 || rate <= 0) return 0;
    return (int)(144LL * bitrate / rate) + ((h[2] & 2) ? 1 : 0);
}

bool DecodeFile::isLayer2(const unsigned char* h) const {
    return h[0] == 0xFF && ((h[1] & 0xFE) == 0xFC || (h[1] & 0xFE) == 0xF4);
}

void DecodeFile::topUp() {
    int64_t room = kWindow - valid_;
    if (file_) {
        const int64_t left = audioEnd_ - (int64_t)ftello(file_);
        if (room > left) room = left > 0 ? left : 0;
    }
    const size_t got = file_ && room > 0 ? fread(window_ + valid_, 1, (size_t)room, file_) : 0;
    valid_ += (int)got;
    std::memset(window_ + valid_, 0, (size_t)(kWindow - valid_));
}

bool DecodeFile::atFileEnd() const {
    // The window ends where the audio does when the last read came up short or reached its end.
    return valid_ < kWindow || (file_ && (int64_t)ftello(file_) >= audioEnd_);
}

void DecodeFile::shift(int n) {
    std::memmove(window_, window_ + n, (size_t)(kWindow - n));
    valid_ = valid_ > n ? valid_ - n : 0;
    topUp();
}

bool DecodeFile::FindStart(int) {
    for (;;) {
        const int limit = valid_ - 1 < kWindow / 2 ? valid_ - 1 : kWindow / 2;
        for (int p = 0; p < limit; ++p) {
            if (window_[p] != 0xFF || (window_[p + 1] & 0xE0) != 0xE0) continue;
            // Layer II and Layer III can be decoded; Layer I is passed over.
            const bool layer2 = isLayer2(window_ + p);
            const int length = layer2 ? GetMfb(window_ + p) : Layer3Length(window_ + p);
            if (length <= 0 || p + length > valid_) continue;
            // A frame that ends exactly where the file ends needs no follower: a file may
            // hold a single frame.
            const bool last = p + length == valid_ && atFileEnd();
            if (!last && p + length + 3 > valid_) continue;
            const unsigned char* next = window_ + p + length;
            // The padding and private bits may differ from frame to frame; a Layer III stream
            // may change its bitrate too (VBR), and its CRC bit.
            if (!last && layer2 &&
                (next[0] != window_[p] || next[1] != window_[p + 1] ||
                 (next[2] & 0xFC) != (window_[p + 2] & 0xFC)))
                continue;
            if (!last && !layer2 &&
                (next[0] != 0xFF || (next[1] & 0xFE) != (window_[p + 1] & 0xFE) ||
                 (next[2] & 0x0C) != (window_[p + 2] & 0x0C)))
                continue;
            std::memcpy(header_, window_ + p, 4);
            if (p > 0) shift(p);
            return true;
        }
        // Searched to the end of the file: no stream. Otherwise move on by half a window;
        // a short last piece is still searched once.
        if (valid_ < kWindow) return false;
        shift(kWindow / 2);
    }
}

WavBuf* DecodeFile::GetData() {
    record_.frameCount = 0;
    if (layer3_) {
        if (output_ && channels > 0) record_.frameCount = (uint32_t)layer3_->Next(output_, 8192 / channels);
        record_.readOffset = 0;
        ended_ = record_.frameCount == 0;
        return &record_;
    }
    WavBuf* block = getLayer2();
    ended_ = block->frameCount == 0;
    return block;
}

WavBuf* DecodeFile::getLayer2() {
    if (!output_ || window_[0] != header_[0] || window_[1] != header_[1]) return &record_;
    const int length = GetMfb(window_);
    if (length <= 0 || length > kMPDecMaxFrame || length + 6 > kWindow || length > valid_) return &record_;
    // A frame ends the stream unless another frame follows it; the last frame of the file is
    // decoded when it ends exactly at the end of the file.
    const bool last = length == valid_;
    if (!last && (window_[length] != window_[0] || window_[length + 1] != window_[1])) return &record_;

    unsigned char* in = decoder_.input();
    std::memcpy(in, window_, (size_t)length + 6);
    // Each frame's own bitrate: a file may change it from frame to frame.
    decoder_.bitrateHz = bitrateOf(window_);
    const bool decoded = decoder_.Decode(pcm_) >= 0;
    const int frameChannels = decoder_.lastChannels > 0 ? decoder_.lastChannels : 1;
    // A frame that could not be decoded becomes silence, so the timing stays right.
    for (int i = 0; i < 1152; ++i)
        for (int ch = 0; ch < channels; ++ch) {
            const int32_t v = decoded ? pcm_[i * frameChannels + (ch < frameChannels ? ch : 0)] : 0;
            output_[i * channels + ch] = (int32_t)((uint32_t)v << 16);
        }
    record_.frameCount = 1152;
    record_.readOffset = 0;
    shift(length);
    return &record_;
}

unsigned DecodeFile::Progress() {
    if (ended_ && output_) return 100;
    if (!file_ || fileLength_ <= 0) return 0;
    const int64_t pos = (int64_t)ftello(file_);
    if (pos <= 0) return 0;
    return (unsigned)((uint64_t)pos * 100 / (uint64_t)fileLength_);
}
