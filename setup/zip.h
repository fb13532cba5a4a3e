// The ZIP writer: archives to a file, a stdio stream or a caller's memory buffer, entries from
// files, streams, memory blocks or empty folders, deflated or stored, optionally with the
// traditional PKWARE encryption. Plain code: integer results, no exceptions, no Qt.
#pragma once

#include <sys/types.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "zipcommon.h"

// The most recent result of any writer function that takes a handle.
extern ZRESULT lasterrorZ;

HZIP__* CreateZip(const char* fn, const char* password);
HZIP__* CreateZipHandle(FILE* f, const char* password);
HZIP__* CreateZip(void* buf, unsigned int len, const char* password);
ZRESULT ZipAdd(HZIP__* hz, const char* dstzn, const char* fn);
ZRESULT ZipAdd(HZIP__* hz, const char* dstzn, const void* src, unsigned int len);
ZRESULT ZipAddHandle(HZIP__* hz, const char* dstzn, FILE* f);
ZRESULT ZipAddHandle(HZIP__* hz, const char* dstzn, FILE* f, unsigned int len);
ZRESULT ZipAddFolder(HZIP__* hz, const char* dstzn);
ZRESULT ZipGetMemory(HZIP__* hz, void** pbuf, unsigned long* plen);
ZRESULT CloseZipZ(HZIP__* hz);
bool IsZipHandleZ(HZIP__* hz);
unsigned int FormatZipMessageZ(ZRESULT code, char* buf, unsigned int len);

// Source and target kinds.
constexpr int ZIP_HANDLE = 1;
constexpr int ZIP_FILENAME = 2;
constexpr int ZIP_MEMORY = 3;
constexpr int ZIP_FOLDER = 4;

// One entry as it goes into the central directory.
struct zlist {
    uint16_t vem = 0, ver = 0, flg = 0, how = 0;
    uint32_t tim = 0;
    uint32_t crc = 0, siz = 0, len = 0;
    uint16_t nam = 0, ext = 0, cext = 0, com = 0;
    uint16_t dsk = 0, att = 0, lflg = 0;
    uint32_t atx = 0, off = 0;
    char iname[ZIP_MAX_NAME + 1] = {};
    uint8_t extra[17] = {};
    uint8_t cextra[9] = {};
};

class TZip {
public:
    explicit TZip(const char* password);
    ~TZip();
    TZip(const TZip&) = delete;
    TZip& operator=(const TZip&) = delete;

    ZRESULT Create(void* z, unsigned int len, int flags);
    ZRESULT Add(const char* name, const void* src, unsigned int len, int flags);
    ZRESULT GetMemory(void** pbuf, unsigned long* plen);
    ZRESULT Close();

private:
    // Input of the entry being added.
    struct Input {
        int kind = 0;
        FILE* stream = nullptr;
        bool ownsStream = false;
        const uint8_t* mem = nullptr;
        uint64_t memLen = 0, memPos = 0;
        bool sizeKnown = false;
        uint64_t expected = 0;
        uint64_t limit = UINT64_MAX;  // a caller's stream is read up to its given length
        uint64_t read = 0;
        uint32_t crc = 0;
        uint32_t attr = 0;
        time_t atime = 0, mtime = 0, ctime = 0;
    };

    ZRESULT openInput(const void* src, unsigned int len, int flags);
    void closeInput();
    // Reads up to `size` bytes of the input, keeping its CRC-32 and count; -1 on a read failure.
    long readInput(uint8_t* buf, unsigned size);

    ZRESULT fillRecord(zlist& z, const char* name);
    ZRESULT writeCryptHeader(const zlist& z);
    ZRESULT storeData();
    ZRESULT deflateData();
    ZRESULT finishRecord(zlist& z);
    ZRESULT ending();

    // Low-level output. `write` answers the bytes written; a failure sets the sticky error.
    unsigned write(const void* buf, unsigned size);
    bool seek(uint64_t pos);
    // Counts output towards the archive's offsets; false when they no longer fit 32 bits.
    bool count(uint64_t n);

    bool putlocal(const zlist& z);
    bool putextended(const zlist& z);
    bool putcentral(const zlist& z);
    bool putend(uint64_t entries, uint64_t size, uint64_t offset);

    char* password_ = nullptr;
    FILE* hfout_ = nullptr;
    bool mustClose_ = false;
    uint8_t* obuf_ = nullptr;
    uint64_t opos_ = 0, mapsize_ = 0;
    uint64_t ooffset_ = 0;
    bool ocanseek_ = false;
    ZRESULT oerr_ = ZR_OK;
    uint64_t writ_ = 0;
    bool hasputcen_ = false;
    bool encrypting_ = false;
    std::unique_ptr<ZipCryptKeys> keys_;
    std::vector<uint8_t> encbuf_;
    std::vector<zlist> zfis_;
    z_stream* deflater_ = nullptr;
    Input in_;
    uint64_t csize_ = 0;
    bool tooLarge_ = false;
    uint8_t buf_[16384];
    uint8_t inbuf_[16384];
};
