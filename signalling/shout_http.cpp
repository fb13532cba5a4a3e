#include "shout_http.h"

#include <cstring>

bool http_headers_complete(const char* data, size_t length)
{
    if (data == nullptr) return false;
    // Searched from the end: the most recent bytes decide as soon as they arrive.
    size_t i = length;
    while (i > 0) {
        --i;
        if (data[i] != '\n') continue;
        size_t j = i;
        while (j > 0 && data[j - 1] == '\r') --j;
        if (j > 0 && data[j - 1] == '\n') return true;
    }
    return false;
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

int http_parse_status(const char* data, size_t length)
{
    if (data == nullptr || length < 12) return -1;
    const char prefix[] = "HTTP/";
    for (size_t i = 0; i < 5; ++i)
        if (data[i] != prefix[i]) return -1;
    size_t p = 5;
    if (!is_digit(data[p])) return -1;
    while (p < length && is_digit(data[p])) ++p;
    if (p >= length || data[p] != '.') return -1;
    ++p;
    if (p >= length || !is_digit(data[p])) return -1;
    while (p < length && is_digit(data[p])) ++p;
    if (p >= length || data[p] != ' ') return -1;
    while (p < length && data[p] == ' ') ++p;
    if (p + 3 > length) return -1;
    if (!is_digit(data[p]) || !is_digit(data[p + 1]) || !is_digit(data[p + 2])) return -1;
    if (p + 3 < length && data[p + 3] != ' ' && data[p + 3] != '\r' && data[p + 3] != '\n') return -1;
    int code = (data[p] - '0') * 100 + (data[p + 1] - '0') * 10 + (data[p + 2] - '0');
    return code >= 100 ? code : -1;
}

namespace {

// Bytes of the UTF-8 character that starts with `lead`; 0 for a byte no character starts with.
size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool is_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

size_t http_status_line(const char* data, size_t length, char* out, size_t size) {
    if (out == nullptr || size == 0) return 0;
    out[0] = 0;
    if (data == nullptr) return 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(data);
    size_t end = 0;
    while (end < length && in[end] != '\r' && in[end] != '\n') ++end;
    size_t used = 0;
    size_t i = 0;
    while (i < end) {
        size_t n = utf8_length(in[i]);
        bool whole = n > 0 && i + n <= end;
        for (size_t k = 1; whole && k < n; ++k) whole = is_continuation(in[i + k]);
        const bool control = n == 1 && (in[i] < 0x20 || in[i] == 0x7F);
        const bool c1 = n == 2 && whole && in[i] == 0xC2 && in[i + 1] < 0xA0;
        if (!whole || control || c1) {
            // A control character, or a broken sequence with its stray continuation bytes,
            // shows as one blank.
            if (used + 1 >= size) break;
            out[used++] = ' ';
            if (whole) {
                i += n;
                continue;
            }
            ++i;
            while (i < end && is_continuation(in[i])) ++i;
            continue;
        }
        if (used + n >= size) break;
        for (size_t k = 0; k < n; ++k) out[used++] = static_cast<char>(in[i + k]);
        i += n;
    }
    while (used > 0 && out[used - 1] == ' ') --used;
    size_t start = 0;
    while (start < used && out[start] == ' ') ++start;
    if (start > 0) memmove(out, out + start, used - start);
    used -= start;
    out[used] = 0;
    return used;
}
