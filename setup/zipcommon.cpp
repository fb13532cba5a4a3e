/*
 * Turns result codes into their texts and runs the key schedule of the cipher that reader and
 * writer share. formatZipMessage looks a text up through messageText and copies what fits. A
 * ZipCryptKeys object is seeded by passing the password through update, which then runs once for
 * every byte encoded or decoded.
 */
#include "zipcommon.h"

#include <zlib.h>

#include <cstring>

namespace {

struct ZipMessage {
    ZRESULT code;
    const char* text;
};

const ZipMessage kMessages[] = {
    {ZR_OK, "Success"},
    {ZR_NODUPH, "Culdn't duplicate handle"},
    {ZR_NOFILE, "Couldn't create/open file"},
    {ZR_NOALLOC, "Failed to allocate memory"},
    {ZR_WRITE, "Error writing to file"},
    {ZR_NOTFOUND, "File not found in the zipfile"},
    {ZR_MORE, "Still more data to unzip"},
    {ZR_CORRUPT, "Zipfile is corrupt or not a zipfile"},
    {ZR_READ, "Error reading file"},
    {ZR_PASSWORD, "Correct password required"},
    {ZR_ARGS, "Caller: faulty arguments"},
    {ZR_NOTMMAP, "Caller: can only get memory of a memory zipfile"},
    {ZR_MEMSIZE, "Caller: not enough space allocated for memory zipfile"},
    {ZR_FAILED, "Caller: there was a previous error"},
    {ZR_ENDED, "Caller: additions to the zip have already been ended"},
    {ZR_MISSIZE, "Zip-bug: the anticipated size turned out wrong"},
    {ZR_PARTIALUNZ, "Caller: the file had already been partially unzipped"},
    {ZR_ZMODE, "Caller: mixing creation and opening of zip"},
    {ZR_NOTINITED, "Zip-bug: internal initialisation not completed"},
    {ZR_SEEK, "Zip-bug: trying to seek the unseekable"},
    {ZR_NOCHANGE, "Zip-bug: tried to change mind, but not allowed"},
    {ZR_FLATE, "Zip-bug: an internal error during flation"},
};

const char* messageText(ZRESULT code, bool readerTable) {
    if (code == ZR_PASSWORD && !readerTable) return "unknown zip result code";
    for (const ZipMessage& m : kMessages)
        if (m.code == code) return m.text;
    return "unknown zip result code";
}

}  // namespace

unsigned int formatZipMessage(ZRESULT code, bool readerTable, char* buf, unsigned int len) {
    const char* text = messageText(code, readerTable);
    const unsigned int whole = unsigned(strlen(text));
    if (buf == nullptr || len == 0) return whole;
    // One byte is kept for the terminator. With len 8, "Error reading file" is cut to "Error r"
    // and 18 is returned, so a result of len or more tells the caller that the text was cut.
    const unsigned int n = whole < len - 1 ? whole : len - 1;
    memcpy(buf, text, n);
    buf[n] = '\0';
    return whole;
}

ZipCryptKeys::ZipCryptKeys(const char* password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
    // A null or empty password leaves the three starting values as they are.
    for (const char* p = password; p != nullptr && *p != '\0'; ++p) update(uint8_t(*p));
}

// The order matters: the new first key feeds the second, and the top byte of the new second key
// feeds the third. `c` must be the plain byte on both sides, or the keys of writer and reader
// drift apart.
void ZipCryptKeys::update(uint8_t c) {
    static const z_crc_t* table = get_crc_table();
    keys_[0] = table[(keys_[0] ^ c) & 0xFF] ^ (keys_[0] >> 8);
    keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
    const uint32_t k1 = keys_[1] >> 24;
    keys_[2] = table[(keys_[2] ^ k1) & 0xFF] ^ (keys_[2] >> 8);
}
