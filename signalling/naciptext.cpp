// Text helpers of the SIP agent.
#include "naciptext.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void CopyText(char* dst, size_t size, const char* src)
{
    if (dst == nullptr || size == 0)
        return;
    // Counting stops at size, so a long src is not read beyond that many bytes. A null src is
    // given the length size and so takes the same branch as a text that does not fit.
    size_t len = src != nullptr ? strnlen(src, size) : size;
    if (len >= size) {
        dst[0] = 0;
        return;
    }
    memmove(dst, src, len);
    dst[len] = 0;
}

bool HeaderSafe(const char* text)
{
    if (text == nullptr)
        return true;
    // Bytes are read as unsigned so that UTF-8 bytes from 0x80 up pass; as negative signed chars
    // they would fail the 0x20 test.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p)
        if (*p < 0x20 || *p == 0x7F)
            return false;
    return true;
}

void QuoteDisplayName(char* out, size_t size, const char* name)
{
    if (out == nullptr || size == 0)
        return;
    out[0] = 0;
    if (name == nullptr || !HeaderSafe(name))
        return;
    size_t n = 0;
    if (n + 1 >= size)
        return;
    out[n++] = '"';
    for (const char* p = name; *p != 0; ++p) {
        bool escape = *p == '"' || *p == '\\';
        // Two bytes stay reserved for the closing quote and the terminator. With size 5, the name
        // ab fits, since 2 + 1 + 2 is 5 at its last character, while abc reaches 6 and is dropped.
        if (n + (escape ? 2 : 1) + 2 > size) {
            out[0] = 0;  // too long: no display name rather than a cut one
            return;
        }
        if (escape)
            out[n++] = '\\';
        out[n++] = *p;
    }
    out[n++] = '"';
    out[n] = 0;
}

void UnquoteDisplayName(char* out, size_t size, const char* display)
{
    if (out == nullptr || size == 0)
        return;
    out[0] = 0;
    if (display == nullptr)
        return;
    const char* p = display;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != '"') {
        CopyText(out, size, p);  // a token name stands as it is
        return;
    }
    size_t n = 0;
    // Text after the closing quote is ignored, and a missing closing quote ends the name at the
    // terminator.
    for (++p; *p != 0 && *p != '"'; ++p) {
        if (*p == '\\' && p[1] != 0)
            ++p;  // a quoted pair stands for its second character
        if (n + 1 >= size) {
            out[0] = 0;  // too long: no name rather than a cut one
            return;
        }
        out[n++] = *p;
    }
    out[n] = 0;
}

void NacipTrace(const char* format, ...)
{
    // The environment is read once, at the first call; setting the variable later has no effect.
    static const bool on = getenv("VESK_SIP_TRACE") != nullptr;
    if (!on)
        return;
    va_list args;
    va_start(args, format);
    fputs("nacip: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
}
