#include "zipentrydata.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>

EntryData::EntryData(void* uf, const EntryFacts& facts) : uf_(uf), facts_(facts) {}

EntryData::~EntryData() {
    if (inflating_) inflateEnd(&strm_);
    unzCloseCurrentFile(uf_);
}

ZRESULT EntryData::start(const char* password) {
    rawLeft_ = facts_.compressed;
    remaining_ = facts_.uncompressed;
    if ((facts_.flag & 1) != 0) {
        if (password == nullptr) return ZR_PASSWORD;
        keys_.reset(new ZipCryptKeys(password));
        uint8_t header[ZIP_CRYPT_HEADER];
        if (rawLeft_ < ZIP_CRYPT_HEADER ||
            unzReadCurrentFile(uf_, header, ZIP_CRYPT_HEADER) != int(ZIP_CRYPT_HEADER))
            return ZR_FLATE;
        rawLeft_ -= ZIP_CRYPT_HEADER;
        for (uint8_t& b : header) b = keys_->decode(b);
        // With the sizes behind the data the writer cannot know the CRC-32 in advance and
        // checks against the DOS time instead.
        const uint8_t check =
            (facts_.flag & 8) != 0 ? uint8_t((facts_.dosDate >> 8) & 0xFF) : uint8_t(facts_.crc >> 24);
        if (header[ZIP_CRYPT_HEADER - 1] != check) return ZR_PASSWORD;
    }
    if (facts_.method == Z_DEFLATED) {
        if (inflateInit2(&strm_, -MAX_WBITS) != Z_OK) return ZR_FLATE;
        inflating_ = true;
    } else if (facts_.method != 0) {
        return ZR_FLATE;
    }
    return ZR_OK;
}

ZRESULT EntryData::fillInput() {
    if (strm_.avail_in > 0 || rawLeft_ == 0) return ZR_OK;
    const unsigned want = unsigned(std::min<uint64_t>(rawLeft_, sizeof raw_));
    const int n = unzReadCurrentFile(uf_, raw_, want);
    if (n <= 0) return ZR_FLATE;
    if (keys_)
        for (int i = 0; i < n; ++i) raw_[i] = keys_->decode(raw_[i]);
    rawLeft_ -= unsigned(n);
    strm_.next_in = raw_;
    strm_.avail_in = unsigned(n);
    return ZR_OK;
}

ZRESULT EntryData::inflateInto(uint8_t* out, unsigned want, unsigned* got) {
    *got = 0;
    while (*got < want) {
        if (fillInput() != ZR_OK) return ZR_FLATE;
        if (!inflating_) {
            if (strm_.avail_in == 0) return ZR_FLATE;  // the data ends before its size
            const unsigned n = std::min(strm_.avail_in, want - *got);
            memcpy(out + *got, strm_.next_in, n);
            strm_.next_in += n;
            strm_.avail_in -= n;
            *got += n;
            continue;
        }
        if (streamEnded_) return ZR_FLATE;
        strm_.next_out = out + *got;
        strm_.avail_out = want - *got;
        const unsigned before = *got;
        const int ret = inflate(&strm_, Z_NO_FLUSH);
        *got = want - strm_.avail_out;
        const bool stuck = *got == before && strm_.avail_in == 0 && rawLeft_ == 0;
        if (ret == Z_STREAM_END)
            streamEnded_ = true;
        else if ((ret != Z_OK && ret != Z_BUF_ERROR) || stuck) {
            return ZR_FLATE;
        }
    }
    return ZR_OK;
}

ZRESULT EntryData::checkEnd() {
    if (inflating_) {
        // The declared size has been handed out: the stream must end here, without one more byte.
        while (!streamEnded_) {
            if (fillInput() != ZR_OK) return ZR_FLATE;
            uint8_t extra = 0;
            strm_.next_out = &extra;
            strm_.avail_out = 1;
            const int ret = inflate(&strm_, Z_NO_FLUSH);
            if (strm_.avail_out == 0) return ZR_FLATE;
            if (ret == Z_STREAM_END)
                streamEnded_ = true;
            else if (ret != Z_OK || (strm_.avail_in == 0 && rawLeft_ == 0))
                return ZR_FLATE;
        }
    } else if (strm_.avail_in > 0 || rawLeft_ > 0) {
        return ZR_FLATE;
    }
    if (crc_ != facts_.crc) return ZR_CORRUPT;
    checked_ = true;
    return ZR_OK;
}

ZRESULT EntryData::read(uint8_t* out, unsigned cap, unsigned* got) {
    *got = 0;
    const unsigned want = unsigned(std::min<uint64_t>(cap, remaining_));
    if (want > 0) {
        const ZRESULT r = inflateInto(out, want, got);
        crc_ = uint32_t(crc32(crc_, out, *got));
        remaining_ -= *got;
        if (r != ZR_OK) return r;
    }
    if (remaining_ == 0 && !checked_) return checkEnd();
    return ZR_OK;
}
