// Reading a server's answer to a source login: where the header block ends and the HTTP status.
#pragma once

#include <cstddef>

// True when the bytes hold the blank line that ends a header block: two line feeds with
// nothing but carriage returns between them.
bool http_headers_complete(const char* data, size_t length);

// Parses the status line "HTTP/<major>.<minor> <code> [reason]" at the start of the bytes
// (which need not be zero-terminated). Returns the status code (100 to 999), or -1 when the
// bytes do not start with such a line.
int http_parse_status(const char* data, size_t length);

// The first line of a server's answer as a user may read it: at most `size` - 1 bytes, cut at a
// whole UTF-8 character, control characters (also C1 controls and DEL) as blanks, blanks at
// both ends trimmed. Writes the zero-terminated text into `out` and returns its length.
size_t http_status_line(const char* data, size_t length, char* out, size_t size);
