// What the ZIP writer and the ZIP reader share: the handle that every archive function takes,
// the result codes with their fixed texts, and the traditional PKWARE cipher.
#pragma once

#include <cstdint>

class TZip;
class TUnzip;

// A 32-bit result; 0 is success.
typedef uint32_t ZRESULT;

constexpr ZRESULT ZR_OK = 0x00000000;
// Given to a message function: stands for the most recent result of that side.
constexpr ZRESULT ZR_RECENT = 0x00000001;
constexpr ZRESULT ZR_NODUPH = 0x00000100;
constexpr ZRESULT ZR_NOFILE = 0x00000200;
constexpr ZRESULT ZR_NOALLOC = 0x00000300;
constexpr ZRESULT ZR_WRITE = 0x00000400;
constexpr ZRESULT ZR_NOTFOUND = 0x00000500;
constexpr ZRESULT ZR_MORE = 0x00000600;
constexpr ZRESULT ZR_CORRUPT = 0x00000700;
constexpr ZRESULT ZR_READ = 0x00000800;
constexpr ZRESULT ZR_PASSWORD = 0x00001000;
constexpr ZRESULT ZR_ARGS = 0x00010000;
constexpr ZRESULT ZR_NOTMMAP = 0x00020000;
constexpr ZRESULT ZR_MEMSIZE = 0x00030000;
constexpr ZRESULT ZR_FAILED = 0x00040000;
constexpr ZRESULT ZR_ENDED = 0x00050000;
constexpr ZRESULT ZR_MISSIZE = 0x00060000;
constexpr ZRESULT ZR_PARTIALUNZ = 0x00070000;
constexpr ZRESULT ZR_ZMODE = 0x00080000;
constexpr ZRESULT ZR_NOTINITED = 0x01000000;
constexpr ZRESULT ZR_SEEK = 0x02000000;
constexpr ZRESULT ZR_NOCHANGE = 0x04000000;
constexpr ZRESULT ZR_FLATE = 0x05000000;

// Handle kinds.
constexpr int ZIP_HANDLE_READER = 1;
constexpr int ZIP_HANDLE_WRITER = 2;

// An open archive: a reader or a writer. The caller owns it from its creation to the matching
// close, which frees it.
struct HZIP__ {
    int flag = 0;
    TZip* zip = nullptr;
    TUnzip* unz = nullptr;
    void hold(TZip* writer) {
        flag = ZIP_HANDLE_WRITER;
        zip = writer;
    }
    void hold(TUnzip* reader) {
        flag = ZIP_HANDLE_READER;
        unz = reader;
    }
};

// A handle for a new reader or writer once `start` has set it up, else null with the object freed.
// The result of `start` lands in `*last`.
template <typename T, typename Start>
HZIP__* newHandle(T* object, ZRESULT* last, Start start) {
    *last = start(object);
    if (*last != ZR_OK) {
        delete object;
        return nullptr;
    }
    HZIP__* hz = new HZIP__;
    hz->hold(object);
    return hz;
}

// Copies the text of `code` into `buf` (cut to len - 1 characters and terminated) and returns the
// length of the whole text. Only the reader's table knows ZR_PASSWORD.
unsigned int formatZipMessage(ZRESULT code, bool readerTable, char* buf, unsigned int len);

// The three keys of the traditional PKWARE cipher. The same key schedule encrypts (writer) and
// decrypts (reader).
class ZipCryptKeys {
public:
    explicit ZipCryptKeys(const char* password);
    uint8_t encode(uint8_t plain) {
        const uint8_t out = plain ^ streamByte();
        update(plain);
        return out;
    }
    uint8_t decode(uint8_t cipher) {
        const uint8_t plain = cipher ^ streamByte();
        update(plain);
        return plain;
    }

private:
    uint8_t streamByte() const {
        const uint32_t t = (keys_[2] & 0xFFFF) | 2;
        return uint8_t(((t * (t ^ 1)) >> 8) & 0xFF);
    }
    void update(uint8_t c);

    uint32_t keys_[3];
};

// The 12-byte encryption header in front of every encrypted entry's data.
constexpr unsigned ZIP_CRYPT_HEADER = 12;

// The largest values the archive's 16-bit count and 32-bit size and offset fields can hold.
constexpr uint64_t ZIP_MAX_ENTRIES = 0xFFFF;
constexpr uint64_t ZIP_MAX_32 = 0xFFFFFFFFull;
// Names are kept in a 1024-byte field with its terminator.
constexpr unsigned ZIP_MAX_NAME = 1023;
