// Base64 (RFC 4648, with padding), as used by HTTP Basic authorization.
#pragma once

#include <cstddef>
#include <string>

std::string base64_encode(const unsigned char* data, size_t length);
inline std::string base64_encode(const std::string& text)
{
    return base64_encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}
