#include "shout_http.h"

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
