// What a server answers to a source login (HTTP status line, end of the header block) and the
// server texts of stations: any bytes give a result or a refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ShoutLib.h"
#include "shout.h"
#include "shout_http.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact copy, so reads past the end are caught.
    std::vector<char> bytes(data, data + size);
    const char* p = bytes.empty() ? nullptr : bytes.data();
    int status = http_parse_status(p, bytes.size());
    if (status != -1 && (status < 100 || status > 999)) abort();
    http_headers_complete(p, bytes.size());
    // The answer line shown to a user: within its room, without control characters.
    char line[SHOUT_RESPONSE_LINE_SIZE];
    size_t n = http_status_line(p, bytes.size(), line, sizeof line);
    if (n >= sizeof line || line[n] != 0) abort();
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(line[i]) < 0x20 || line[i] == 0x7F) abort();

    std::string text(bytes.begin(), bytes.end());
    std::string host;
    int port = 0;
    if (shoutlib::ParseServer(text.c_str(), &host, &port) == 0 && (port < 1 || port > 65535)) abort();
    return 0;
}
