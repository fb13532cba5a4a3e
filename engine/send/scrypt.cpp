/*
 * Scrambles a byte string with a repeating key of at most 24 characters and restores it, checking
 * a CRC-16 of the plain bytes. A key has to be set first, since both directions return null while
 * it is empty. Results live in one buffer owned by the object, so a later encrypt or decrypt may
 * overwrite or free what an earlier call returned.
 */
#include "scrypt.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned int kMaxKey = 24;
constexpr unsigned int kHeader = 4;

} // namespace

// Input that lies in the object's own buffer (a previous result passed back in) is copied first,
// because the buffer is about to be replaced.
const char* SCrypt::OwnCopy(const char* data, unsigned int length, std::vector<char>& copy) const
{
    // The caller's vector holds the copy, so it must outlive every use of the returned pointer.
    if (buffer == nullptr || data < buffer || data >= buffer + bufferSize)
        return data;
    copy.assign(data, data + length);
    return copy.data();
}

SCrypt::SCrypt()
{
    srand(static_cast<unsigned>(time(nullptr)));
}

SCrypt::~SCrypt()
{
    if (buffer != nullptr)
        memset(buffer, 0, bufferSize);
    delete[] buffer;
    memset(key, 0, sizeof key);
}

void SCrypt::setKey(const unsigned char* bytes, unsigned long count)
{
    memset(key, 0, sizeof key);
    keyLen = 0;
    if (bytes == nullptr)
        return;
    // Only the first 18 bytes can reach the 24 kept characters.
    for (unsigned long i = 0; i < count && keyLen < kMaxKey; i += 3) {
        unsigned long left = count - i;
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (left > 1)
            v |= uint32_t(bytes[i + 1]) << 8;
        if (left > 2)
            v |= bytes[i + 2];
        char quad[4] = {kBase64[(v >> 18) & 63], kBase64[(v >> 12) & 63],
                        left > 1 ? kBase64[(v >> 6) & 63] : '=', left > 2 ? kBase64[v & 63] : '='};
        for (char c : quad)
            if (keyLen < kMaxKey)
                key[keyLen++] = static_cast<unsigned char>(c);
    }
    // The padding of an uneven count ends the kept text even when the text was cut.
    unsigned int pad = count % 3 == 1 ? 2 : count % 3 == 2 ? 1 : 0;
    // For 20 bytes the loop stops after 18 with 24 characters and no padding; 20 % 3 is 2, so the
    // last character is replaced by one '='.
    for (unsigned int i = 0; i < pad && i < keyLen; i++)
        key[keyLen - 1 - i] = '=';
}

void SCrypt::setKey(const char* text)
{
    memset(key, 0, sizeof key);
    keyLen = 0;
    if (text == nullptr)
        return;
    keyLen = static_cast<unsigned int>(strnlen(text, kMaxKey));
    memcpy(key, text, keyLen);
}

uint16_t SCrypt::crc16citt(const char* data, unsigned int length)
{
    uint16_t c = 0xFFFF;
    if (data == nullptr)
        return c;
    for (unsigned int i = 0; i < length; i++) {
        c ^= uint16_t(static_cast<unsigned char>(data[i]) << 8);
        for (int b = 0; b < 8; b++)
            c = (c & 0x8000) ? uint16_t((c << 1) ^ 0x1021) : uint16_t(c << 1);
    }
    return c;
}

void SCrypt::newBuffer(unsigned int size)
{
    // A buffer of the same size is kept with its old contents, so callers must fill every byte.
    if (size == bufferSize && buffer != nullptr)
        return;
    if (buffer != nullptr)
        memset(buffer, 0, bufferSize);
    delete[] buffer;
    buffer = nullptr;
    bufferSize = 0;
    if (size > 0) {
        buffer = new char[size];
        bufferSize = size;
    }
}

char* SCrypt::encrypt(const char* data, unsigned int length)
{
    // The last test keeps length + 4 from wrapping round. A refusal here leaves the previous
    // result untouched.
    if (keyLen == 0 || data == nullptr || length == 0 || length > 0xFFFFFFFFu - kHeader)
        return nullptr;
    std::vector<char> copy;
    data = OwnCopy(data, length, copy);
    const unsigned char* d = reinterpret_cast<const unsigned char*>(data);
    unsigned char r = static_cast<unsigned char>(rand() & 0xFF);
    uint16_t c = crc16citt(data, length);
    newBuffer(length + kHeader);
    unsigned char* out = reinterpret_cast<unsigned char*>(buffer);
    out[0] = 1;
    out[1] = r ^ key[0];
    // Key bytes beyond a short key are zero, so the fixed indexes 1 and 2 hold for any key length.
    // Chaining in out[1] carries the random byte into everything that follows.
    out[2] = key[1] ^ out[1] ^ (c & 0xFF);
    out[3] = static_cast<unsigned char>((c >> 8) ^ key[2] ^ out[2]);
    // The key position depends on the length: 12 bytes under a 24-character key start at key[12],
    // and the index wraps after key[23].
    const unsigned long start = length % keyLen;
    for (unsigned int i = 0; i < length; i++)
        out[4 + i] = KeyAt(start + i) ^ d[i] ^ out[3 + i];
    return buffer;
}

char* SCrypt::Refuse(int* plainLength)
{
    // Nothing of a refused result stays readable.
    if (buffer != nullptr)
        memset(buffer, 0, bufferSize);
    if (plainLength != nullptr)
        *plainLength = 0;
    return nullptr;
}

char* SCrypt::decrypt(const char* data, unsigned int length)
{
    return decrypt(data, length, nullptr);
}

char* SCrypt::decrypt(const char* data, unsigned int length, int* plainLength)
{
    // Four bytes or fewer hold no payload, matching encrypt, which refuses empty input.
    if (keyLen == 0 || data == nullptr || length <= kHeader || data[0] != 1)
        return Refuse(plainLength);
    std::vector<char> copy;
    data = OwnCopy(data, length, copy);
    const unsigned char* e = reinterpret_cast<const unsigned char*>(data);
    const unsigned int n = length - kHeader;
    // One byte more than the plain text, for the closing zero that plainLength leaves out.
    newBuffer(n + 1);
    unsigned char* p = reinterpret_cast<unsigned char*>(buffer);
    const unsigned long start = n % keyLen;
    // Each step needs only the received bytes i + 3 and i + 4, so the random byte is never
    // recovered.
    for (unsigned int i = 0; i < n; i++)
        p[i] = KeyAt(start + i) ^ e[4 + i] ^ e[3 + i];
    p[n] = 0;
    // Undoes the header chain: e[1] ^ e[2] ^ key[1] leaves the low CRC byte and e[2] ^ e[3] ^
    // key[2] the high one.
    unsigned int expected = unsigned(e[1] ^ e[2] ^ key[1]) + 256u * unsigned(e[2] ^ e[3] ^ key[2]);
    if (crc16citt(buffer, n) != expected)
        return Refuse(plainLength);
    if (plainLength != nullptr)
        *plainLength = static_cast<int>(n);
    return buffer;
}
