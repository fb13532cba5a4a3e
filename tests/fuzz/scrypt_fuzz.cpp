// Enciphered settings values and phonebook files come from disk and downloads: decrypting any
// byte string must refuse or succeed without reading or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the key length, so short and long keys are both exercised.
    unsigned long keyBytes = data[0] % 20;
    static const unsigned char keySource[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    SCrypt s;
    s.setKey(keySource, keyBytes);
    const char* body = reinterpret_cast<const char*>(data + 1);
    unsigned int length = static_cast<unsigned int>(size - 1);
    int plain = -1;
    const char* d = s.decrypt(body, length, &plain);
    if (d != nullptr && (plain != static_cast<int>(length) - 4 || d[plain] != 0))
        __builtin_trap();
    const char* e = s.encrypt(body, length);
    if (e != nullptr) {
        const char* back = s.decrypt(e, length + 4);
        if (back == nullptr || memcmp(back, body, length) != 0)
            __builtin_trap();
    }
    return 0;
}
