// The system's own keyed scrambler: turns a byte string into one four bytes longer (version byte,
// random byte, CRC-16 check value, every output byte chained into the next) and back, refusing
// input whose check value does not match. Used for stream authentication and stored credentials.
#pragma once

#include <cstdint>
#include <vector>

class SCrypt {
public:
    SCrypt();
    ~SCrypt();
    SCrypt(const SCrypt&) = delete;
    SCrypt& operator=(const SCrypt&) = delete;

    // The key becomes the Base64 text of `count` bytes, at most 24 characters.
    void setKey(const unsigned char* bytes, unsigned long count);
    // The key becomes the first characters of `text`, at most 24.
    void setKey(const char* text);

    // `length` + 4 bytes in the object's buffer, or null without key or data.
    char* encrypt(const char* data, unsigned int length);
    // `length` - 4 plain bytes followed by a zero byte, or null when refused.
    char* decrypt(const char* data, unsigned int length);
    char* decrypt(const char* data, unsigned int length, int* plainLength);

    // CRC-16/CCITT-FALSE: polynomial 0x1021, start 0xFFFF, no reflection, no final XOR.
    static uint16_t crc16citt(const char* data, unsigned int length);

    void newBuffer(unsigned int size);

    unsigned int keyLength() const { return keyLen; }
    const unsigned char* keyBytes() const { return key; }

private:
    unsigned char KeyAt(unsigned long index) const { return key[index % keyLen]; }
    char* Refuse(int* plainLength);
    const char* OwnCopy(const char* data, unsigned int length, std::vector<char>& copy) const;

    unsigned char key[24] = {};
    unsigned int keyLen = 0;
    char* buffer = nullptr;
    unsigned int bufferSize = 0;
};
