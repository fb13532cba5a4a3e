#define _FILE_OFFSET_BITS 64  // 64-bit file positions on every platform
#include "DecodeFile.h"

#include <strings.h>

#include <cstring>

#include "common.h"
#include "readwavefile.h"

namespace {

const int kLayer1[15] = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
const int kLayer3[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};

int bitrateOf(const unsigned char* h) {
    const int index = h[2] >> 4;
    if (index < 1 || index > 14) return 0;
    if ((h[1] & 0x18) == 0x18) {
        switch (h[1] & 6) {
            case 6: return kLayer1[index] * 1000;
            case 4: return mp2enc::kBitrateKbps[1][index] * 1000;
            case 2: return kLayer3[index] * 1000;
            default: return 0;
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
    fseeko(file_, 0, SEEK_SET);
    valid_ = 0;
    topUp();
    if (!FindStart(0)) return;
    decoder_.bitrateHz = bitrateOf(header_);
    if (decoder_.Init(header_) != 0) return;
    channels = decoder_.stereoMode == 0 ? 1 : 2;
    sampleRate = decoder_.sampleRate;
    frameLength_ = decoder_.frameBytes;
    output_ = new int32_t[8192]();
    record_.samples = output_;
}

DecodeFile::~DecodeFile() {
    delete[] output_;
    if (file_) {
        fclose(file_);
        decoder_.Exit();
        decoder_.ReportErrors("file decoder");
    }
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
    const size_t got = file_ ? fread(window_ + valid_, 1, (size_t)(kWindow - valid_), file_) : 0;
    valid_ += (int)got;
    std::memset(window_ + valid_, 0, (size_t)(kWindow - valid_));
}

bool DecodeFile::atFileEnd() const {
    // The window ends where the file does when the last read came up short or reached the end.
    return valid_ < kWindow || (file_ && (int64_t)ftello(file_) >= fileLength_);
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
            // Only Layer II frames can be decoded here; other layers are passed over.
            if (!isLayer2(window_ + p)) continue;
            const int length = GetMfb(window_ + p);
            if (length <= 0 || p + length > valid_) continue;
            // A frame that ends exactly where the file ends needs no follower: a file may
            // hold a single frame.
            const bool last = p + length == valid_ && atFileEnd();
            if (!last && p + length + 3 > valid_) continue;
            const unsigned char* next = window_ + p + length;
            // The padding and private bits may differ from frame to frame.
            if (!last && (next[0] != window_[p] || next[1] != window_[p + 1] ||
                          (next[2] & 0xFC) != (window_[p + 2] & 0xFC)))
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
    if (!file_ || fileLength_ <= 0) return 0;
    const int64_t pos = (int64_t)ftello(file_);
    if (pos <= 0) return 0;
    return (unsigned)((uint64_t)pos * 100 / (uint64_t)fileLength_);
}
