// The data of one archive entry, opened raw by minizip: decrypted (traditional PKWARE),
// inflated or copied, held to the size the directory declares, and checked against its CRC-32.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <memory>

#include "zipcommon.h"

struct EntryFacts {
    uint16_t method = 0;
    uint16_t flag = 0;
    uint32_t crc = 0;
    uint32_t dosDate = 0;
    uint64_t compressed = 0;
    uint64_t uncompressed = 0;
};

class EntryData {
public:
    // `uf` is the minizip archive whose current entry has been opened raw; it is closed again
    // when this object goes.
    EntryData(void* uf, const EntryFacts& facts);
    ~EntryData();
    EntryData(const EntryData&) = delete;
    EntryData& operator=(const EntryData&) = delete;

    // Reads the encryption header and sets up inflation: ZR_PASSWORD for a wrong or missing
    // password, ZR_FLATE for a method this reader does not know.
    ZRESULT start(const char* password);
    // Hands out up to `cap` bytes. When the declared size has been handed out the entry's end
    // and its CRC-32 are checked: more data than declared, data that ends early or a wrong
    // CRC-32 all fail (ZR_FLATE, or ZR_CORRUPT for the CRC-32).
    ZRESULT read(uint8_t* out, unsigned cap, unsigned* got);
    bool finished() const { return remaining_ == 0 && checked_; }

private:
    ZRESULT fillInput();
    ZRESULT inflateInto(uint8_t* out, unsigned want, unsigned* got);
    ZRESULT checkEnd();

    void* uf_;
    EntryFacts facts_;
    std::unique_ptr<ZipCryptKeys> keys_;
    z_stream strm_{};
    bool inflating_ = false;
    bool streamEnded_ = false;
    uint64_t rawLeft_ = 0;
    uint64_t remaining_ = 0;
    uint32_t crc_ = 0;
    bool checked_ = false;
    uint8_t raw_[16384];
};
